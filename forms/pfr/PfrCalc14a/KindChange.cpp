#include "forms/pfr/PfrCalc14a/KindChange.h"

#include "forms/pfr/common/CalcHeadVar.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"

namespace pfrcalc14a {

namespace {

const std::vector<std::string> Section1Columns = {"2a", "3", "4", "5", "6", "7"};

std::vector<std::string> Section1Row(const std::string &Row) {
  return KindKeyGrid("1_", {Row}, "_", Section1Columns);
}

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> Parts) {
  std::vector<std::string> all;
  for (const std::vector<std::string> &p : Parts)
    all.insert(all.end(), p.begin(), p.end());
  return all;
}

const std::vector<std::string> Columns2 = {"3", "3b", "4", "5", "6"};

// What the 2014 form reads anew: sections 1 to 2.4, the 2013 section 3.1 and section 4.
std::vector<TKindStep> To2014Steps() {
  std::vector<TKindStep> steps = {KindSet({"NumKorrect"}, "0"),   KindSet({"Period"}, "03"),
                                  KindSet({"Year"}, "2014"),      KindSet({"Pach"}, ""),
                                  KindRemove(Section1Row("100")), KindEdit(Row100From150)};
  for (const char *row : {"110", "11B", "111", "112", "113", "114"}) {
    steps.push_back(KindRemove(Section1Row(row)));
    steps.push_back(KindSet({std::string("1_") + row + "_3", std::string("1_") + row + "_4"}, "Х"));
  }
  steps.push_back(KindRemove(Joined({Section1Row("120"), Section1Row("121")})));
  steps.push_back(KindSet({"1_121_4", "1_121_5", "1_121_6", "1_121_7"}, "Х"));
  std::vector<std::string> rest;
  for (const char *row : {"130", "140", "14B", "141", "142", "143", "144", "145", "150"})
    for (const std::string &key : Section1Row(row))
      rest.push_back(key);
  steps.push_back(KindRemove(rest));
  // The tariff codes go with their rows, so that the list starts empty as the edition reads it:
  // kept, each 2013 code would come back as a block without any of its rows (a plainly wrong
  // result).
  steps.push_back(KindRemove(Joined({{"Kod"},
                                     KindKeyGrid("R2S", KindNumbers(200, 276), "K", Columns2),
                                     KindKeyGrid("R22S", KindNumbers(220, 225), "K", Columns2),
                                     KindKeyGrid("R23S", KindNumbers(230, 235), "K", Columns2),
                                     {"R24Osn", "R24Rez"},
                                     KindKeyGrid("R24S", KindNumbers(240, 269), "K", Columns2)})));
  steps.push_back(KindRemove({"R31ok", "R31_Ф", "R31_И", "R31_О", "R31_Д1", "R31_Д2", "R31_У",
                              "R31_1", "R31_2", "R31_3", "R31_у"}));
  steps.push_back(
      KindRemove({"R4ok", "R4_Осн", "R4_Код", "R4_Г", "R4_М", "R4_ПФ", "R4_ПФп", "R4_ПФс",
                  "R4_ПФс568000", "R4_ПФн", "R4_ПФч1", "R4_ПФч2", "R4_ПФч21", "R4_ОМС"}));
  return steps;
}

} // namespace

bool Row100From150(TLxBInfo &Record) {
  const std::string balance = Record.FieldGet("1_150_3", "");
  // By its sign: a balance written "+1500.00" is no debt, where a plain text comparison would
  // put it into the debt column (a plainly wrong result mended).
  const bool debt = NumStrCompareSigned(balance, "0") < 0;
  Record.FieldSet("1_100_2a", debt ? balance : "");
  Record.FieldSet("1_100_3", debt ? "" : balance);
  for (const char *c : {"4", "5", "6", "7"})
    Record.FieldSet(std::string("1_100_") + c, Record.FieldGet(std::string("1_150_") + c, ""));
  return true;
}

TKindTable KindTable() {
  const TKindBox notConverted = {"Сообщение", "Продолжить",
                                 "\rДанные не были преобразованы,\rно \"Вид документа\" "
                                 "изменен.\r\rПроверьте правильность заполнения документа!\r"};
  return {
      .Lists = {{Kind13, {Kind14, Kind12}}, {Kind14, {Kind13}}},
      .Pairs =
          {
              {.From = Kind13,
               .To = Kind12,
               .Work = TKindWork::Refuse,
               .Notices = {{"Сообщение", "Отмена", "\rНедоступно!\r"}}},
              {.From = Kind14,
               .To = Kind13,
               .Work = TKindWork::Refuse,
               .Notices = {{"Сообщение", "Отмена", "\rВременно недоступно.\r"}}},
              // A document never saved has nothing to convert: the kind changes after the box.
              {.From = Kind13,
               .To = Kind14,
               .Steps = To2014Steps(),
               .NoCardKindOnly = true,
               .NoCardNotices = {notConverted}},
          },
  };
}

TKindHooks KindChangeHooks(pfr::TCalcHeadVar &Head) {
  return pfr::CalcKindHooks(KindTable(), Head);
}

} // namespace pfrcalc14a

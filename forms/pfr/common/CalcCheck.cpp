#include "forms/pfr/common/CalcCheck.h"

#include "forms/pfr/common/CalcForm.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"

#include <QLineEdit>

#include <set>
#include <tuple>

namespace pfr {

namespace {

using K = TCheckKind;

} // namespace

TCheckTarget CalcListAt(const char *Page, TSectionList &List, int Line) {
  return {.Pages = {Page}, .List = List.Master().ColLi, .Line = Line};
}

void CalcCheck21(TCheckRun &R, TCalcForm &F, int &Repeat) {
  Repeat = -1;
  const TRowStore &t = F.List21->Store();
  const std::vector<int> order = t.Order();
  if (order.empty()) {
    R.Report({.Text = "\r\"Раздел 2.1\" должен быть заполнен!\r",
              .Target = CalcListAt("TabSheetR2", *F.List21)});
    Repeat = -2;
    return;
  }
  std::set<std::string> seen;
  std::string repeated;
  for (size_t line = 0; line < order.size(); ++line) {
    const std::string code = t.Value(order[line], "Kod");
    if (!seen.insert(code).second && Repeat < 0) {
      Repeat = int(line);
      repeated = code;
    }
  }
  if (Repeat >= 0)
    R.Report({.Text = "\rДублируется \"Раздел 2.1\"\rс кодом тарифа \"" + repeated + "\"!\r",
              .Target = CalcListAt("TabSheetR2", *F.List21, Repeat)});
}

void CalcCheck22And23(TCheckRun &R, TCalcForm &F) {
  for (const auto &[section, payments, persons, focus, page] :
       {std::tuple{"R22", "220", "225", "EditR22s225k4", "TabSheetR22"},
        std::tuple{"R23", "230", "235", "EditR23s235k4", "TabSheetR23"}}) {
    if (!R.Ok())
      return;
    std::string parts;
    for (const char *c : {"4", "5", "6", "3"}) {
      const std::string s = std::string(section) + "s";
      if (NumStrIsZero(F.Cell(s + persons + "k" + c)) &&
          NumStrNonZero(F.Cell(s + payments + "k" + c)))
        parts += std::string(";\r") + "ошибка в графе " + c;
    }
    if (!parts.empty())
      R.Report({.Kind = K::Warning,
                .Text = "\rЕсли в строке \"" + std::string(payments) +
                        "\" есть значение,\rто строка \"" + persons +
                        "\" должна быть заполнена:" + parts.substr(1) + "!\r",
                .Target = CheckAt(page, focus)});
  }
}

void CalcCheck24(TCheckRun &R, TCalcForm &F) {
  if (!R.Ok())
    return;
  const TRowStore &b = F.List24->Store();
  const std::vector<int> order24 = b.Order();
  std::set<std::string> codes;
  for (size_t line = 0; line < order24.size(); ++line) {
    const std::string code = b.Value(order24[line], "R24Osn");
    if (!codes.insert(code).second) {
      R.Report({.Text = "\rДублируется \"Раздел 2.4\"\rс кодом основания \"" + code + "\"!\r",
                .Target = CalcListAt("TabSheetR24", *F.List24, int(line))});
      return;
    }
  }
}

int CalcRegisterPersons(TCalcForm &F, const char *Register) {
  TPackRegister *r = F.RegisterOf(Register);
  return r && r->Persons ? r->Persons() : 0;
}

int CalcRegisterLines(TCalcForm &F, const char *Register) {
  TPackRegister *r = F.RegisterOf(Register);
  return r && r->Lines ? r->Lines() : 0;
}

void CalcCheck25(TCheckRun &R, TCalcForm &F, bool Full) {
  if (!F.Ticked("R25ok"))
    return;
  const char *page = "TabSheetR25";
  if (Full &&
      CalcRegisterLines(F, "Ihod") + CalcRegisterLines(F, "Kard") + CalcRegisterLines(F, "Krkt") ==
          0)
    R.Report({.Kind = K::Warning,
              .Text = "\rУказано, что \"Раздел 2.5\" присутствует\rв отчете, но он не "
                      "заполнен!\r\rЛибо заполните его, либо снимите отметку\rв поле "
                      "\"Присутствует в отчете\".\r",
              .Target = CheckAt(page, "CheckBoxR25ok"),
              .Caption = "Внимание"});
  if (Full && R.Ok()) {
    const std::string field = TextTrimmedOf(F.Edit("EditZ_Face"));
    const int persons = CalcRegisterPersons(F, "Ihod");
    if (IntOfStr(field) != persons)
      R.Report({.Kind = K::Warning,
                .Text = "\rКоличество застрахованных на Титульном листе\rне равно количеству "
                        "сведений в Разделе 2.5.1!\r\r" +
                        field + " <> " + StrOfInt(persons) + "\r",
                .Target = CheckAt("TabSheetMain", "EditZ_Face"),
                .Caption = "Внимание"});
  }
  if (!R.Ok())
    return;
  const std::string name = TextTrimmedOf(F.Edit("EditNameShort"));
  if (name.empty())
    R.Report({.Text = "\rНе указано \"Короткое наименование\"!\r",
              .Target = CheckAt(page, "EditNameShort")});
  else if (name.size() > 50)
    R.Report({.Text = "\r\"Короткое наименование\"\rдолжно быть менее 50 символов!\r\rУказано "
                      "символов: " +
                      StrOfInt(int32_t(name.size())) + ".\r",
              .Target = CheckAt(page, "EditNameShort")});
}

} // namespace pfr

/*
 * Converts documents between the 2014 and 2015 kinds through a table of steps, and wraps the
 * change hook with a check of the main file. KindTable gives the targets and the steps for each
 * pair; the steps use the section 2.1 rewriters and the section 3 name list. KindChangeHooks
 * resolves the file names in Head first, then either leaves the data as it is or hands over to the
 * table's change.
 */
#include "forms/pfr/PfrCalc15a/KindChange.h"

#include "forms/common/RowStore.h"
#include "forms/pfr/PfrCalc15a/HeadVar.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"

#include <memory>

namespace pfrcalc15a {

namespace {

const std::vector<std::string> Columns = {"K3", "K3b", "K4", "K5", "K6"};

// Row 209 is left out, which gives 9 + 7 = 16 rows and, with five columns each and Kod, 81 names
// in the group.
std::vector<std::string> Section21Rows() {
  std::vector<std::string> rows = KindNumbers(200, 208);
  for (const std::string &row : KindNumbers(210, 216))
    rows.push_back(row);
  return rows;
}

// The names of a tariff in the order the tariff editor keeps them.
TRowGroup Section21Group() {
  TRowKeys keys = {{"Kod"}};
  for (const std::string &row : Section21Rows())
    for (const std::string &column : Columns)
      keys.push_back({"R2S" + row + column});
  return {.Keys = keys, .Trim = false};
}

// Walks the tariffs item by item and changes only their rows 213 and 216: the other items stay
// as they are, and a tariff lacking a changed name gets it appended.
bool Section21Change(TLxBInfo &Record, bool To2015) {
  // Each name ends in a zero character, which std::string keeps, so the whole list travels as one
  // string.
  std::string names;
  for (const TRowKey &key : Section21Group().Keys)
    names += key.Key + '\0';
  Record.TabsClear();
  Record.TabsDefine(names);
  if (Record.TabsLink())
    do {
      for (const std::string &column : Columns)
        Record.TabFieldSet("R2S213" + column, "");
      // Towards 2015 row 216 takes the trimmed row 207, with 0 as the default of the read; towards
      // 2014 it is emptied.
      for (const std::string &column : Columns)
        Record.TabFieldSet("R2S216" + column,
                           To2015 ? StrTrim(Record.TabFieldGet("R2S207" + column, "0")) : "");
    } while (Record.TabsLinkNext());
  Record.TabsClear();
  return true;
}

const std::string NotConverted = "\rДанные не были преобразованы,\rно \"Вид документа\" "
                                 "изменен.\r\rПроверьте правильность заполнения документа!\r";

} // namespace

std::vector<std::string> Section21Names() {
  std::vector<std::string> names;
  for (const TRowKey &key : Section21Group().Keys)
    names.push_back(key.Key);
  return names;
}

// The parts add up as 1 + 12 + 1 + 30 + 4 = 48, with names built like R32s321k3.
std::vector<std::string> Section3Names2014() {
  std::vector<std::string> names = {"R32ok"};
  for (const char *column : {"k3", "k4", "k5", "k6"})
    for (const char *row : {"321", "322", "323"})
      names.push_back(std::string("R32s") + row + column);
  names.push_back("R33ok");
  for (const std::string &name :
       KindKeyGrid("R33s", KindNumbers(331, 336), "k", {"3", "3b", "4", "5", "6"}))
    names.push_back(name);
  for (const char *name : {"R35ok", "R35_Н", "R35_Э", "R35_У"})
    names.push_back(name);
  return names;
}

bool Section21To2015(TLxBInfo &Record) { return Section21Change(Record, true); }

bool Section21To2014(TLxBInfo &Record) { return Section21Change(Record, false); }

TKindTable KindTable() {
  // Both directions run the same three steps and differ only in the section 2.1 rewriter.
  const auto convert = [](const char *From, const char *To, bool (*Section21)(TLxBInfo &)) {
    return TKindPair{.From = From,
                     .To = To,
                     .Steps = {KindSet({"NumKorrect"}, "0"), KindEdit(Section21),
                               KindRemove(Section3Names2014())}};
  };
  return {
      .Lists = {{Kind14, {Kind15, Kind13}}, {Kind15, {Kind14}}},
      .Pairs =
          {
              {.From = Kind14,
               .To = Kind13,
               .Work = TKindWork::Refuse,
               .Notices = {{"Сообщение", "Отмена", "\rВременно недоступно.\r"}}},
              convert(Kind14, Kind15, Section21To2015),
              convert(Kind15, Kind14, Section21To2014),
          },
  };
}

TKindHooks KindChangeHooks(THeadVar &Head) {
  TKindHooks hooks = KindHooks(KindTable(), Head);
  // The table's hook is copied before it is replaced; the wrapper would otherwise call itself
  // without end. Head is held by reference and must outlive the hooks.
  const TVeveChangeHook change = hooks.VeveChange;
  hooks.VeveChange = [&Head, change](const std::string &OldKind, const std::string &NewKind) {
    try {
      Head.CalcSystemFileNamesSet();
      Head.ARusFileNamesSet();
      Head.CalcFileNamesSet();
      const bool converts =
          (OldKind == Kind14 && NewKind == Kind15) || (OldKind == Kind15 && NewKind == Kind14);
      // Only the two converting pairs can stop here; 2014 to 2013 goes on to the table, which
      // refuses it.
      if (converts && !OsFileExists(Head.FileMain)) {
        MsgOKTextLast("Сообщение", "Продолжить", NotConverted);
        return true;
      }
      return change(OldKind, NewKind);
    } catch (...) {
      return false;
    }
  };
  return hooks;
}

} // namespace pfrcalc15a

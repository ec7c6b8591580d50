/*
 * Answers questions about a register of packs by walking its file from the first card to the last,
 * and appends to it. The uniformity checks and the append each open the file for themselves and
 * close it before returning, so no open base passes between calls; what outlives a call is the
 * shared TKardUse with its cache and seen stamp. The code tables tie a stored code to its place in
 * a list, so an index means something only with the table it came from.
 */
#include "forms/pfr-records/PersRecords4_06a/Packs.h"

#include "framework/modules/LxDllShared.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"

#include <array>

namespace persrecords4_06a {

namespace {

// clang-format off
constexpr pfrlegacy::TPackField Fields[] = {
    {"ПАЧ", "Пачка"}, {"КАТ", "Категория"}, {"ФРМ", "Форма"}, {"СВД", "Сведения"}};
// clang-format on

TLxDllShared<TKardUse> &Shared() {
  // Built on the first call, so it does not depend on the initialization order of other files'
  // globals.
  static TLxDllShared<TKardUse> shared;
  return shared;
}

// Every pack's Key equals Value.
bool PacksUniform(TKardUse &Use, const char *Key, const std::string &Value) {
  if (Use.FileName().empty() || !OsFileExists(Use.FileName()))
    return false;
  // A cache that cannot be brought up to date is dropped here, before the walk's stamp is stored
  // in StampSeen.
  if (Use.CacheActive() && Use.StampChanged() && !Use.FindCacheUpdate())
    Use.CacheClear();
  TLxBase base;
  base.FileNameSet(Use.FileName());
  if (!base.BaseOpen())
    return false;
  bool same = true;
  // Starts after the system records and ends at the first differing card. A card without the key
  // reads as empty and so differs from a non-empty Value.
  for (bool more = base.RecordGo(Use.SysRecordCount) && base.RecordNext(); more && same;
       more = base.RecordNext())
    if (base.View())
      same = base.FieldGet(Key, "") == Value;
  base.BaseClose();
  Use.StampSeen = base.Stamp;
  return same;
}

} // namespace

const std::vector<TPackCode> PackCategories = {{"НР", "Наемный работник"},
                                               {"СХ", "Сельхозработник"}};
const std::vector<TPackCode> PackForms = {
    {"АДВ-11", "АДВ-11"}, {"СЗВ-4-1", "СЗВ-4-1"}, {"СЗВ-4-2", "СЗВ-4-2"}};
// The padding indents the shown text only: "          -КОРР" is trimmed by PackCodeIndex and then
// matches the code of item 1.
const std::vector<TPackCode> PackInfoTypes = {
    {"ИСХД", "ИСХД"},           {"-КОРР", "          -КОРР"}, {"-ОТМН", "          -ОТМН"},
    {"ИСХД-КОРР", "ИСХД-КОРР"}, {"ИСХД-ОТМН", "ИСХД-ОТМН"},   {"ПЕНС", "ПЕНС"},
    {"ПЕНС-КОРР", "ПЕНС-КОРР"}, {"ПЕНС-ОТМН", "ПЕНС-ОТМН"},   {"", ""}};

// Empty text gives -1 before the search, so the empty item of PackInfoTypes is not found by its
// code; PackCodeOf still returns "" for its index 8.
int PackCodeIndex(const std::vector<TPackCode> &Codes, const std::string &Code, bool ByShown) {
  const std::string c = StrTrim(Code);
  if (c.empty())
    return -1;
  for (size_t i = 0; i < Codes.size(); ++i)
    if (c == Codes[i].Code || (ByShown && c == Codes[i].Shown))
      return int(i);
  return -1;
}

std::string PackCodeOf(const std::vector<TPackCode> &Codes, int Index) {
  return Index >= 0 && size_t(Index) < Codes.size() ? Codes[size_t(Index)].Code : "";
}

TKardUse::TKardUse() : pfrlegacy::TKardUse(Fields) {}

TKardUse *KardUseAlarm() { return Shared().Alarm(); }
void KardUseRetreat() { Shared().Retreat(); }
TKardUse *KardUse() { return Shared().Dll(); }

// No separator is inserted, so PathJob has to end with one. Number "12" gives "12Adv.LXB" for
// АДВ-11 and "12Spis.LXB" for any other form.
std::string PackFileName(const std::string &PathJob, const std::string &Number,
                         const std::string &Form) {
  return PathJob + Number + (Form == FormAdv ? "Adv.LXB" : "Spis.LXB");
}

bool PackCategoryCheck(TKardUse &Use, const std::string &Category) {
  return PacksUniform(Use, "КАТ", Category);
}

bool PackInfoTypeCheck(TKardUse &Use, const std::string &InfoType) {
  return PacksUniform(Use, "СВД", InfoType);
}

bool PackRecordAdd(TKardUse &Use, int32_t &Kind, std::string &Code, const std::string &Number,
                   const std::string &Category, const std::string &Form,
                   const std::string &InfoType) {
  if (Use.FileName().empty() || Number.empty() || Category.empty() || Form.empty() ||
      InfoType.empty() || !OsFileExists(Use.FileName()))
    return false;
  TLxBase base;
  base.FileNameSet(Use.FileName());
  if (!base.BaseOpen())
    return false;
  // One table serves both the comparison and the new card, which keeps the two on the same keys.
  const std::array<std::pair<const char *, const std::string *>, 4> same = {
      {{"ПАЧ", &Number}, {"КАТ", &Category}, {"ФРМ", &Form}, {"СВД", &InfoType}}};
  bool exists = false;
  for (bool more = base.RecordGo(Use.SysRecordCount) && base.RecordNext(); more && !exists;
       more = base.RecordNext()) {
    if (!base.View())
      continue;
    exists = true;
    for (const auto &[key, value] : same)
      exists = exists && base.FieldGet(key, "") == *value;
  }
  bool added = false;
  std::string code;
  // A walk that ended in an error adds nothing, as an equal pack could lie beyond that point.
  if (!exists && base.Error.Ok()) {
    code = Use.CodeNewGetCall(0, base);
    // The search left the position elsewhere, so it returns to the system records; ItemsClear then
    // drops items left from the last card viewed.
    if (!code.empty() && base.RecordGo(Use.SysRecordCount)) {
      base.ItemsClear();
      base.FieldSet("К", code);
      for (const auto &[key, value] : same)
        base.FieldSet(key, *value);
      added = base.Append();
    }
  }
  // The append counts only if the close succeeds too; otherwise Kind and Code keep the caller's
  // values.
  const bool closed = base.BaseClose();
  if (added && closed) {
    Kind = 0;
    Code = code;
  }
  return added && closed;
}

// A single dot passes, so "1.2" is accepted and "1..2" refused. An empty number passes as well;
// PackRecordAdd rejects that itself.
bool PackNumberSafe(const std::string &Number) {
  return Number.find_first_of("/\\:") == std::string::npos &&
         Number.find("..") == std::string::npos;
}

// Compares as numbers, not text: "9" and "12" give "12". Starting from 0 means negative numbers do
// not count.
std::string PackNumberMax(const std::vector<std::string> &Numbers) {
  int32_t max = 0;
  for (const std::string &n : Numbers)
    max = std::max(max, IntOfStr(n));
  return StrOfInt(max);
}

} // namespace persrecords4_06a

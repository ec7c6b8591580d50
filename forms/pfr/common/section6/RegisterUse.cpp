#include "forms/pfr/common/section6/RegisterUse.h"

#include "framework/storage/LxBase.h"
#include "platform/os/OsPath.h"

#include <utility>
#include <vector>

namespace pfr {

namespace {

// clang-format off
constexpr pfrlegacy::TPackField Ihod[] = {
    {"ПАЧ", "Пачка"}, {"СВД", "Сведения"}, {"ГОД", "Год"}, {"ПЕР", "Период"},
    {"СУМ", "Сумма дохода"}, {"НАЧ", "Начислено"}, {"КОЛ", "Количество"}};
constexpr pfrlegacy::TPackField Krkt[] = {
    {"ПАЧ", "Пачка"}, {"СВД", "Сведения"}, {"ГОД", "Год"}, {"ПЕР", "Период"},
    {"СУМ", "Сумма дохода"}, {"НАЧ", "Начислено"}, {"КОЛ", "Количество"},
    {"Ндо", "Доначислено"}, {"кРНР", "РНР (корр.)"}};
// clang-format on

bool PackRecordAdd(TRegisterUse &Use, int32_t &Kind, std::string &Code,
                   const std::string &CorrRegNumber, const std::string &Period,
                   const std::string &Year, int32_t Type, const std::string &PackNumber) {
  if (Use.FileName().empty() || Type < 0 || Type > 2 || PackNumber.empty() || Year.empty() ||
      Period.empty() || !OsFileExists(Use.FileName()))
    return false;
  // The values that tell two packs apart, in the order they are written.
  std::vector<std::pair<const char *, std::string>> values = {
      {"ПАЧ", PackNumber}, {"СВД", InfoTypeText(Type)}, {"ГОД", Year}, {"ПЕР", Period}};
  if (Use.Corrective)
    values.push_back({"кРНР", CorrRegNumber});
  TLxBase base;
  base.FileNameSet(Use.FileName());
  if (!base.BaseOpen())
    return false;
  bool same = false, added = false;
  for (bool more = base.RecordGo(Use.SysRecordCount) && base.RecordNext(); more && !same;
       more = base.RecordNext()) {
    if (!base.View())
      break;
    same = true;
    for (const auto &[key, value] : values) {
      // An empty value is stored as one blank, so it matches that blank (fault mended: taken
      // as typed, a pack without a corrected number was never found and was added again).
      const std::string stored = base.FieldGet(key, "");
      same = same && (stored == value || (value.empty() && stored == " "));
    }
    if (same) {
      Kind = 0;
      Code = base.FieldGet("К", "");
    }
  }
  if (!same && base.Error.Ok()) {
    Kind = 0;
    Code = Use.CodeNewGetCall(0, base);
    if (!Code.empty() && base.RecordGo(Use.SysRecordCount)) {
      base.ItemsClear();
      base.FieldSet("К", Code);
      for (const auto &[key, value] : values)
        base.FieldSet(key, value.empty() ? " " : value);
      added = base.Append();
    }
  }
  base.BaseClose();
  return added;
}

} // namespace

const TRegisterTable IhodTable = {false, Ihod};
const TRegisterTable KrktTable = {true, Krkt};

std::string InfoTypeText(int32_t Type) {
  return Type >= 0 && Type <= 2 ? pfrlegacy::PackKindTexts[Type] : "";
}

std::string TRegisterUse::WordFormGet(int32_t, int32_t form) {
  return pfrlegacy::PackWordForm(form);
}

std::string TRegisterUse::CardTitleGet(int32_t, TLxBInfo &record) {
  return "\"" + record.FieldGet("ПАЧ", "") + "\" Год=" + record.FieldGet("ГОД", "") +
         " Период=" + record.FieldGet("ПЕР", "");
}

bool IhodPackRecordAdd(TIhodUse &Use, int32_t &Kind, std::string &Code, const std::string &Period,
                       const std::string &Year, int32_t Type, const std::string &PackNumber) {
  return PackRecordAdd(Use, Kind, Code, "", Period, Year, Type, PackNumber);
}

bool KrktPackRecordAdd(TKrktUse &Use, int32_t &Kind, std::string &Code,
                       const std::string &CorrRegNumber, const std::string &Period,
                       const std::string &Year, int32_t Type, const std::string &PackNumber) {
  return PackRecordAdd(Use, Kind, Code, CorrRegNumber, Period, Year, Type, PackNumber);
}

} // namespace pfr

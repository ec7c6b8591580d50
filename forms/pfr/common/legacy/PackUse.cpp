/*
 * Sets up the object through which a pack's person cards are reached, and writes the pack's totals
 * back to the register. Two field lists are put together here and handed to the two Use classes,
 * each shared through its own TLxDllShared holder. PackContextSet fills a Use with file name,
 * form, period, kind and sums; the recalculation reads these, so it has to run first. It starts
 * from the report's values and lets the pack's header override them for a corrective pack.
 * PackTotalsWrite goes the other way, from the list's totals into the register.
 */
#include "forms/pfr/common/legacy/PackUse.h"

#include "forms/pfr/common/legacy/LegacyPeriod.h"
#include "forms/pfr/common/legacy/PersonFields.h"
#include "framework/modules/LxDllShared.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"

namespace pfrlegacy {

namespace {

// clang-format off
constexpr TPackField NovaContract[] = {{"ДГВ", "Договор"}};
// Goes into SpisKeys and NovaKeys alike, whereas NovaContract and NovaIncome go into NovaKeys
// alone.
constexpr TPackField PersonSums[] = {
    {"ССЧ", "Страховая часть"}, {"СНЧ", "Накопительная часть"},
    {"УСЧ", "Уплаченная стр.часть"}, {"УНЧ", "Уплаченная нак.часть"},
    {"ДСЧ", "Долг стр.часть"}, {"ДНЧ", "Долг нак.часть"},
    {"уСЧ", "Уплаченная текущая стр.часть"}, {"уНЧ", "Уплаченная текущая нак.часть"},
    {"дСЧ", "Уплаченный долг стр.часть"}, {"дНЧ", "Уплаченный долг нак.часть"},
    {"ыССЧ", "(старые) Страховая часть"}, {"ыСНЧ", "(старые) Накопительная часть"},
    {"ыУСЧ", "(старые) Уплаченная стр.часть"}, {"ыУНЧ", "(старые) Уплаченная нак.часть"},
    {"ыДСЧ", "(старые) Долг стр.часть"}, {"ыДНЧ", "(старые) Долг нак.часть"},
    {"ыуСЧ", "(старые) Уплаченная текущая стр.часть"},
    {"ыуНЧ", "(старые) Уплаченная текущая нак.часть"},
    {"ыдСЧ", "(старые) Уплаченный долг стр.часть"}, {"ыдНЧ", "(старые) Уплаченный долг нак.часть"},
    {"донС", "Доначислено страхов."}, {"донН", "Доначислено накопит."},
    {"доуС", "Доуплачено страхов."}, {"доуН", "Доуплачено накопит."},
};
constexpr TPackField QuarterIncome[] = {
    {"Ч1", "Сумма (1 месяц)"}, {"Ч2", "Сумма (2 месяц)"}, {"Ч3", "Сумма (3 месяц)"},
    {"ЧК", "Сумма (квартал)"},
};
constexpr TPackField NovaIncome[] = {
    {"ЧП", "Сумма (предыдущая)"}, {"ЧЯ", "Сумма (всего)"},
    {"Чд1", "Сумма до предела (1 месяц)"}, {"Чд2", "Сумма до предела (2 месяц)"},
    {"Чд3", "Сумма до предела (3 месяц)"}, {"ЧдК", "Сумма до предела (квартал)"},
    {"ЧдП", "Сумма до предела (предыдущая)"}, {"ЧдЯ", "Сумма до предела (всего)"},
    {"Чх1", "Сумма сверх предела (1 месяц)"}, {"Чх2", "Сумма сверх предела (2 месяц)"},
    {"Чх3", "Сумма сверх предела (3 месяц)"}, {"ЧхК", "Сумма сверх предела (квартал)"},
    {"ЧхП", "Сумма сверх предела (предыдущая)"}, {"ЧхЯ", "Сумма сверх предела (всего)"},
    {"Ч11", "Сумма часть 1 (1 месяц)"}, {"Ч12", "Сумма часть 1 (2 месяц)"},
    {"Ч13", "Сумма часть 1 (3 месяц)"}, {"Ч1К", "Сумма часть 1 (квартал)"},
    {"Ч1П", "Сумма часть 1 (предыдущая)"}, {"Ч1Я", "Сумма часть 1 (всего)"},
    {"Ч21", "Сумма часть 2 (1 месяц)"}, {"Ч22", "Сумма часть 2 (2 месяц)"},
    {"Ч23", "Сумма часть 2 (3 месяц)"}, {"Ч2К", "Сумма часть 2 (квартал)"},
    {"Ч2П", "Сумма часть 2 (предыдущая)"}, {"Ч2Я", "Сумма часть 2 (всего)"},
};
constexpr TPackField PersonTail[] = {
    {"Чс1", "Страховая (1 месяц)"}, {"Чс2", "Страховая (2 месяц)"},
    {"Чс3", "Страховая (3 месяц)"}, {"ЧсК", "Страховая (квартал)"},
    {"Чн1", "Накопительная (1 месяц)"}, {"Чн2", "Накопительная (2 месяц)"},
    {"Чн3", "Накопительная (3 месяц)"}, {"ЧнК", "Накопительная (квартал)"},
    {"Чя1", "Вся (1 месяц)"}, {"Чя2", "Вся (2 месяц)"}, {"Чя3", "Вся (3 месяц)"},
    {"ЧяК", "Вся (квартал)"},
};

// Forms of "сведения": the singular and the plural read alike.
constexpr std::array<const char *, 6> Words = {"сведения", "сведений", "сведениям", "сведения", "сведениями", "сведениях"};
// clang-format on

TLxDllShared<TSpisUse> &SpisShared() {
  // Created on the first call and the same object from then on, so Alarm, Retreat and Dll all work
  // on one holder.
  static TLxDllShared<TSpisUse> shared;
  return shared;
}

TLxDllShared<TNovaUse> &NovaShared() {
  static TLxDllShared<TNovaUse> shared;
  return shared;
}

} // namespace

std::span<const TPackField> SpisKeys() {
  // Joined once and kept for the whole run, because the returned span points into this vector and
  // would dangle over a local one.
  static const std::vector<TPackField> keys =
      FieldsJoined({PersonHeadFields, PersonSums, AddressFields, ServicePeriodFields, QuarterIncome,
                    PersonTail});
  return keys;
}

std::span<const TPackField> NovaKeys() {
  static const std::vector<TPackField> keys =
      FieldsJoined({PersonHeadFields, NovaContract, PersonSums, AddressFields, ServicePeriodFields,
                    QuarterIncome, NovaIncome, PersonTail});
  return keys;
}

std::string TPackUse::WordFormGet(int32_t, int32_t form) {
  // 256 is taken off once, so 257 reads as form 1; negative forms, 6 to 255, and 262 and above
  // give an empty text.
  if (form >= 256)
    form -= 256;
  return form >= 0 && form < 6 ? Words[size_t(form)] : "";
}

std::string TPackUse::CardTitleGet(int32_t, TLxBInfo &record) {
  return record.FieldGet("ТБН", "") + " " + record.FieldGet("ФАМ", "") + " " +
         record.FieldGet("ИМЯ", "") + " " + record.FieldGet("ОТЧ", "");
}

TSpisUse::TSpisUse() : TPackUse(SpisKeys()) {}
TNovaUse::TNovaUse() : TPackUse(NovaKeys()) {}

TSpisUse *SpisUseAlarm() { return SpisShared().Alarm(); }
void SpisUseRetreat() { SpisShared().Retreat(); }
TSpisUse *SpisUseShared() { return SpisShared().Dll(); }
TNovaUse *NovaUseAlarm() { return NovaShared().Alarm(); }
void NovaUseRetreat() { NovaShared().Retreat(); }
TNovaUse *NovaUseShared() { return NovaShared().Dll(); }

TPackUse *PackUseAlarm(bool Nova) {
  // The cast is needed because the two pointer types have no common type of their own; with one
  // branch as the base, the other converts to it.
  return Nova ? static_cast<TPackUse *>(NovaUseAlarm()) : SpisUseAlarm();
}

// Nova must be what PackUseAlarm was given, otherwise the call reaches the other holder.
void PackUseRetreat(bool Nova) {
  if (Nova)
    NovaUseRetreat();
  else
    SpisUseRetreat();
}

namespace {

// Reads PackYear and PackPeriod from the context, so both must be set before the call. The code
// can come out empty, which PackContextSet handles for corrective packs.
void PeriodSet(TPackContext &Context) {
  Context.PeriodCode = LegacyPeriodCode(Context.PackYear, Context.PackPeriod);
  Context.PeriodBegin = PeriodBeginOfCode(Context.PackYear, Context.PeriodCode);
  Context.PeriodEnd = PeriodEndOfCode(Context.PackYear, Context.PeriodCode);
}

} // namespace

void PackContextSet(TPackUse &Use, TLegacyEdition &Edition, const TPackRow &Row, TKardUse &Kard,
                    const std::string &Code) {
  const pfr::TPfrReport &report = Edition.Report();
  Use.FileNameSet(Edition.PathJob() + Row.PackNumber + "Spis.LXB");
  const bool full = Use.FormFullOf(Row.Form);
  Use.ServiceRecordMax = full ? -1 : 1;
  Use.FormFull = full;
  Use.PackCategory = Row.Category;
  Use.PackContract = Use.HasContract() ? Row.Contract : "";
  // Reset before the early returns below: Use can serve one pack after another, and such a return
  // would otherwise leave it with the last pack's kind and sums.
  Use.CorrRegNumber.clear();
  Use.PackKind = 0;
  Use.PackSums = {};
  Use.PackYear = report.ReportYear;
  Use.PackPeriod = report.ReportPeriod;
  PeriodSet(Use);
  // The report's own period where the edition keeps it (a person's whole year is period 0).
  std::string number, begin, end;
  // Replaces the code and dates just derived, while PackYear and PackPeriod stay the report's.
  if (Edition.ReportPeriodOf(number, begin, end)) {
    Use.PeriodCode = number;
    Use.PeriodBegin = begin;
    Use.PeriodEnd = end;
  }

  // The pack's header read once (a register run sets up every pack), each value from it.
  TLxBInfo header;
  // A header gone meanwhile leaves the list the report's period and no sums.
  if (!Kard.CardGet(0, Code, header))
    return;
  const auto value = [&](const char *Key, const std::string &Default) {
    return header.FieldGet(Key, Default);
  };
  // Under this rule a header without a type leaves the sums empty and PackKind 0; without the rule
  // a missing type is read as "исходные".
  if (Edition.Rules.UntypedPackSumsEmpty && StrTrim(value("СВД", "")).empty())
    return;
  const int32_t kind = PackKindOfText(value("СВД", "исходные"));
  if (kind == 0) {
    // The header's current sums are what the recalculation spreads; an initial pack has no
    // corrected report (fault mended: left empty, every paid share of the pack's cards, by
    // hand, on import or recalculated, came out 0.00 whatever its header holds).
    // The report's own sums where the edition keeps them, else the header's.
    for (size_t i = 0; i < PackSumKeys.size(); ++i) {
      // Set anew for each key, so a value from the key before cannot carry over; from index 8 on
      // it stays 0.00.
      std::string v = "0.00";
      if (i < 8 && !Edition.ReportSum(PackSumKeys[i], v))
        v = value(PackSumKeys[i], "0.00");
      Use.PackSums[i] = v;
    }
    return;
  }
  if (kind < 0)
    return;
  Use.PackKind = kind;
  if (Use.HasContract())
    Use.CorrRegNumber = value("РНРкп", report.ReportRegNumber);
  for (size_t i = 0; i < PackSumKeys.size(); ++i)
    Use.PackSums[i] = value(PackSumKeys[i], "0.00");
  // A header without a year counts as 2011. The padding keeps the four characters that the
  // YYYYMMDD dates built from this text need.
  Use.PackYear = StrPadLeft(StrOfInt(IntOfStr(value("ГОД", "2011"))), '0', 4);
  Use.PackPeriod = value("ПЕР", "3");
  // Kept aside because PeriodSet overwrites both, and the fallback below puts them back.
  const std::string listBegin = Use.PeriodBegin, listEnd = Use.PeriodEnd;
  PeriodSet(Use);
  if (Use.PeriodCode.empty()) {
    // A period the year has no dates for: its quotient, in the dates the list had.
    const int32_t months = IntOfStr(StrTrim(Use.PackPeriod));
    // Integer division: month 9 gives 3, and in 2010 month 12 gives 2.
    Use.PeriodCode = StrOfInt(IntOfStr(Use.PackYear) == 2010 ? months / 6 : months / 3);
    Use.PeriodBegin = listBegin;
    Use.PeriodEnd = listEnd;
  }
  // A person reporting for himself corrects whole years.
  if (Edition.SelfMode()) {
    // Comes last so that it overrides what was derived above; 2011 gives 20110101 to 20111231.
    Use.PackPeriod = "12";
    Use.PeriodCode = "0";
    Use.PeriodBegin = Use.PackYear + "0101";
    Use.PeriodEnd = Use.PackYear + "1231";
  }
}

bool PackTotalsWrite(TKardUse &Kard, const std::string &Code, bool Nova, int32_t PackKind,
                     bool ListLoaded, const TPackTotalOf &Total) {
  if (!ListLoaded || Code.empty() || !Kard.CardExists(0, Code))
    return false;
  struct TTarget {
    const char *Key;
    int Column;
  };
  std::vector<TTarget> targets;
  if (Nova)
    targets = {{"ЧК", 14}, {"ЧдК", 15}, {"ЧхК", 16}};
  // 0 selects the initial columns. Otherwise the four sums stand in a row from first, so НУП is
  // column 17, or 21 with Nova, where 14 to 16 are taken by the income totals.
  const int first = PackKind <= 0 ? 0 : Nova ? 18 : 14;
  const std::array<int, 4> initial = {7, 8, 11, 12};
  const std::array<const char *, 4> sums = {"СНЧ", "СУП", "ННЧ", "НУП"};
  for (size_t i = 0; i < sums.size(); ++i)
    targets.push_back({sums[i], first ? first + int(i) : initial[i]});
  // The register held once for all the totals, not opened and closed for each.
  bool ok = true;
  const bool held = Kard.HoldRun([&] {
    ok = Kard.CardValueUpdate(0, Code, "КОЛ", StrTrim(Total(1)));
    // The call stands before && ok, so a failure is remembered but the remaining totals are still
    // tried.
    for (const TTarget &t : targets)
      ok = Kard.CardValueUpdate(0, Code, t.Key,
                                StrTrim(StrOfFloat(2, FloatOfStr(Total(t.Column))))) &&
           ok;
    return ok;
  });
  // Both are needed: ok starts as true and says nothing when the hold itself failed.
  return held && ok;
}

} // namespace pfrlegacy

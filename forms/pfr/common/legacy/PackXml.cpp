/*
 * Lays out a pack's exchange file in two halves that meet by text keys: static element tables name
 * the elements and the key each one reads, and the BodyBuild methods fill a TXmlData with values
 * under those keys. A build starts the pack, collects the inventory's values, lets PersonsWrite
 * call back for each card to add its values and row groups, sets FileName, and passes envelope,
 * table and data to PackWrite. A key changed in a table has to change in the BodyBuild that fills
 * it, and the other way round. TPackXml also reads the pack context from its TPackUse, so that
 * context has to be set before the build.
 */
#include "forms/pfr/common/legacy/PackXml.h"

#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/LegacyPeriod.h"
#include "forms/pfr/common/legacy/PackList.h"
#include "forms/pfr/common/legacy/PackPeriods.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"

namespace pfrlegacy {

namespace {

using namespace pfr::xmlrows;
using pfr::PfrFlat;
using pfr::PfrFlatValuesIn;
using pfr::PfrNested;

const char *const DocSpis = "СВЕДЕНИЯ_О_СТРАХОВЫХ_ВЗНОСАХ_И_СТРАХОВОМ_СТАЖЕ_ЗЛ";
const char *const DocNova = "СВЕДЕНИЯ_О_СУММЕ_ВЫПЛАТ_О_СТРАХОВЫХ_ВЗНОСАХ_И_СТРАХОВОМ_СТАЖЕ_ЗЛ";
// Used both by Szv63Edition and by the repeated person node in Szv63XmlTable, which is built
// without PersonHead; the constant keeps the two on one name.
const char *const DocSzv63 = "СВЕДЕНИЯ_О_СУММЕ_ВЫПЛАТ_И_ВОЗНАГРАЖДЕНИЙ";
const char *const InventoryNova = "ВХОДЯЩАЯ_ОПИСЬ_ПО_СУММАМ_ВЫПЛАТ_И_ПО_СТРАХОВЫМ_ВЗНОСАМ";

// What the three files differ in within the blocks of the fund's pack files.
// clang-format off
const pfr::TPfrPackEdition SpisEdition = {
    .Inventory = "ВХОДЯЩАЯ_ОПИСЬ_ПО_СТРАХОВЫМ_ВЗНОСАМ",
    .Document = DocSpis,
    .Form = true,
    .KindsAtParent = false,
    .CountedServiceFirst = false};
const pfr::TPfrPackEdition NovaEdition = {
    .Inventory = InventoryNova,
    .Document = DocNova,
    .Form = true,
    .KindsAtParent = false,
    .CountedServiceFirst = false,
    .Lead = " ",
    .Log = pfr::TPfrPersonLog::QuotedEachTrimmed};
// The same, its log naming each person as the card holds the names.
const pfr::TPfrPackEdition NovaEditionNamesAsStored = [] {
  // Copies NovaEdition, so that edition must stay defined above: constants of one source file are
  // initialised from top to bottom, and the two may differ in nothing but the log.
  pfr::TPfrPackEdition e = NovaEdition;
  e.Log = pfr::TPfrPersonLog::QuotedNamesAsStored;
  return e;
}();
// InventoryAt is nested here, in step with the nested leaves and total row that Szv63XmlTable adds
// to the inventory by hand.
const pfr::TPfrPackEdition Szv63Edition = {
    .Inventory = "ВХОДЯЩАЯ_ОПИСЬ_ПО_СУММАМ_ВЫПЛАТ",
    .Document = DocSzv63,
    .InventoryAt = PfrNested,
    .Form = true,
    .KindsAtParent = true,
    .CountedServiceFirst = false};
// clang-format on

// The contributions of the inventory's totals and of a person's card.
constexpr pfr::TPfrContributionKeys InventoryTotals = {"СтрНачислено", "СтрУплачено",
                                                       "НакНачислено", "НакУплачено"};
// These names are at once the card's field keys and the keys of a person's values, which lets
// BodyBuild copy all four in one loop.
constexpr pfr::TPfrContributionKeys CardSums = {"ССЧ", "УСЧ", "СНЧ", "УНЧ"};

// The inventory up to its category.
void InventoryHead(TXmlTable &t, const pfr::TPfrPackEdition &Edition) {
  pfr::PfrInventoryHead(t, Edition);
  Append(t, {Leaf(Edition.InventoryAt, "ТипСведений", "ТипСведений"),
             Leaf(Edition.InventoryAt, "КодКатегории", "КодКатегории")});
}

// The inventory up to and with its corrected period.
void InventoryPeriods(TXmlTable &t, const pfr::TPfrPackEdition &Edition) {
  InventoryHead(t, Edition);
  pfr::PfrReportPeriod(t, PfrFlatValuesIn);
  pfr::PfrCorrectedPeriod(t, PfrFlatValuesIn);
}

// The person document up to and with its name.
void PersonHead(TXmlTable &t, const pfr::TPfrPackEdition &Edition, bool Nova) {
  // The repeated node opens the person's part of the table, so everything pushed before this call
  // belongs to the inventory and everything after it to a person's document.
  t.push_back(Each(Node(0, 0, Edition.Document), "ЗЛ"));
  t.push_back(Leaf(PfrNested, "НомерВпачке", "НомерВпачке"));
  // BodyBuild fills "ВидФормы" for either kind of pack; the SZV-6-4 table simply has no leaf that
  // reads it.
  if (!Nova)
    t.push_back(Leaf(PfrNested, "ВидФормы", "ВидФормы"));
  t.push_back(Leaf(PfrNested, "ТипСведений", "ТипСведений"));
  pfr::PfrPersonPayer(t, PfrNested);
  pfr::PfrReportPeriod(t, PfrNested);
  pfr::PfrCorrectedPeriod(t, PfrNested);
  if (Nova)
    t.push_back(Leaf(PfrNested, "РегистрационныйНомерКорректируемогоПериода", "РегНомерКор",
                     pfr::PfrCorrected));
  pfr::PfrInsured(t, PfrNested);
}

const char *const Income = "СуммаВыплатИвознагражденийВпользуЗЛ";
const char *const Extra = "СуммаВыплатИвознагражденийПоДопТарифу";
const char *const IncomeNames[] = {"СуммаВыплатВсего",
                                   "СуммаВыплатНачисленыСтраховыеВзносыНеПревышающие",
                                   "СуммаВыплатНачисленыСтраховыеВзносыПревышающие"};
const char *const ExtraNames[] = {"СуммаВыплатПоДопТарифу27-1", "СуммаВыплатПоДопТарифу27-2-18"};

// The card's keys of the income rows: by month j (1..3) and the total "К".
std::string IncomeKey(int Column, const std::string &Month) {
  // Column 1 with month "2" gives "Чд2", column 0 with "К" gives "ЧК". Column must be 0 to 2, the
  // extent of the stems.
  static const char *const stems[] = {"Ч", "Чд", "Чх"};
  return stems[Column] + Month;
}
// Here the digit in the stem is the column and the month follows it: column 0 in month 3 is "Ч13",
// column 1 of the total is "Ч2К". "Ч1" alone is an income key, month 1.
std::string ExtraKey(int Column, const std::string &Month) {
  return std::string(Column == 0 ? "Ч1" : "Ч2") + Month;
}

std::string Date(const std::string &YMD) { return pfr::PfrDate(YMD, ""); }

// The inventory's payments and contributions: every kind but a cancelling pack where the
// edition leaves them out there.
const TXmlWhen InventorySums = XmlIfText("ОписьСуммы");

// The payments of the SZV-6-3 documents.
const char *const Paid = "СуммаВыплатИвознаграждений";

} // namespace

// The match is exact, letter case included; BodyBuild upper-cases the result only when it writes
// the file.
std::string XmlInfoKindOf(const std::string &PackInfoKind) {
  static const std::pair<const char *, const char *> kinds[] = {
      {"исходные", "исходная"}, {"корректирующие", "корректирующая"}, {"отменяющие", "отменяющая"}};
  for (const auto &[pack, file] : kinds)
    if (PackInfoKind == pack)
      return file;
  return {};
}

// Returned by value, so that TSzv63Xml::BodyBuild can change the namespace and the indent on its
// own copy.
pfr::TPfrEnvelope PackEnvelopeOf(const TLegacyEdition &Edition) {
  return {.Program = Edition.XmlProgram,
          .Version = Edition.XmlVersion,
          .PackAttrs = pfr::PfrPackInFile,
          .Xmlns = Edition.Rules.XmlNamespace,
          .HeaderIndented = false,
          .Declaration = XmlDeclFunds};
}

// Built at the first call and kept for the program's run, so nothing in it may depend on the
// edition or the pack; those differences come in through the data. The date of filling stands
// before the service periods here, after them in the SZV-6-4 table.
const TXmlTable &SpisXmlTable() {
  static const TXmlTable table = [] {
    TXmlTable t;
    InventoryPeriods(t, SpisEdition);
    pfr::PfrContributions(t, PfrFlatValuesIn, InventoryTotals, pfr::PfrWithSums);
    PersonHead(t, SpisEdition, false);
    pfr::PfrAddress(t, 1, {.NameOrShort = false});
    pfr::PfrContributions(t, PfrFlat, CardSums, pfr::PfrWithSums);
    t.push_back(Leaf(PfrNested, "ДатаЗаполнения", "ДатаСоставления"));
    pfr::PfrServicePeriods(t, SpisEdition);
    return t;
  }();
  return table;
}

const TXmlTable &NovaXmlTable() {
  static const TXmlTable table = [] {
    TXmlTable t;
    InventoryPeriods(t, NovaEdition);
    t.push_back(Leaf(PfrFlat, "ТипДоговора", "ТипДоговора"));
    pfr::PfrPaymentRow(t, PfrFlatValuesIn, Income, "", InventorySums, "ИТОГ", false,
                       {{IncomeNames[0], "ВыплатВсего"},
                        {IncomeNames[1], "ВыплатДо"},
                        {IncomeNames[2], "ВыплатСверх"}});
    pfr::PfrContributions(t, PfrFlatValuesIn, InventoryTotals, InventorySums);
    PersonHead(t, NovaEdition, true);
    t.push_back(Leaf(PfrNested, "ТипДоговора", "ДГВ"));
    // "Ч0" to "Ч2" are column keys of one payment row, made in BodyBuild, and not the card's month
    // keys: "Ч1" here is the second column, whatever the month.
    const auto income = {std::pair{IncomeNames[0], "Ч0"}, std::pair{IncomeNames[1], "Ч1"},
                         std::pair{IncomeNames[2], "Ч2"}};
    const auto extra = {std::pair{ExtraNames[0], "Ч0"}, std::pair{ExtraNames[1], "Ч1"}};
    pfr::PfrPaymentRow(t, PfrNested, Income, "ВыплатыМес", {}, "МЕСЦ", true, income);
    pfr::PfrPaymentRow(t, PfrNested, Income, "ВыплатыИтог", {}, "ИТОГ", false, income);
    pfr::PfrPaymentRow(t, PfrNested, Extra, "ДопМес", {}, "МЕСЦ", true, extra);
    pfr::PfrPaymentRow(t, PfrNested, Extra, "ДопИтог", {}, "ИТОГ", false, extra);
    pfr::PfrContributions(t, {1, 0, 4}, CardSums, pfr::PfrWithSums);
    pfr::PfrServicePeriods(t, NovaEdition);
    t.push_back(Leaf(PfrNested, "ДатаЗаполнения", "ДатаСоставления"));
    return t;
  }();
  return table;
}

// Differs from the other two tables in more than names: it has a year instead of report and
// corrected periods, and the insured person comes before the payer, so PersonHead cannot serve it.
const TXmlTable &Szv63XmlTable() {
  static const TXmlTable table = [] {
    TXmlTable t;
    const auto sums = {std::pair{"СуммаВыплатВсего", "Всего"},
                       std::pair{"СуммаВыплатНачисленыСтраховыеВзносы", "Облагаемая"}};
    InventoryHead(t, Szv63Edition);
    Append(t,
           {Leaf(PfrNested, "ТипДоговора", "ТипДоговора"), Leaf(PfrNested, "ОтчетныйГод", "Год")});
    pfr::PfrPaymentRow(t, PfrNested, Paid, "", pfr::PfrWithSums, "ИТОГО ПО ПАЧКЕ", false, sums);
    Append(t, {Each(Node(0, 0, DocSzv63), "ЗЛ"), Leaf(PfrNested, "НомерВпачке", "НомерВпачке"),
               Leaf(PfrNested, "ТипСведений", "ТипСведений")});
    pfr::PfrInsured(t, PfrNested);
    pfr::PfrPersonPayer(t, PfrNested);
    Append(t, {Leaf(PfrNested, "ТипДоговора", "ТипДоговора"), Leaf(PfrNested, "ОтчетныйГод", "Год"),
               Leaf(PfrNested, "ДатаЗаполнения", "ДатаСоставления")});
    pfr::PfrPaymentRow(t, PfrNested, Paid, "Месяцы", {}, "МЕСЯЦ", true, sums);
    pfr::PfrPaymentRow(t, PfrNested, Paid, "Итог", {}, "ИТОГО", false, sums);
    return t;
  }();
  return table;
}

// The base class is built before the members, so the choice of edition rests on the constructor's
// parameters. Edition and Use are kept as references and must outlive this object.
TPackXml::TPackXml(TLegacyEdition &Edition, TPackUse &Use, bool Nova, QWidget *Owner)
    : pfr::TFormPfrPackXml(!Nova                                 ? SpisEdition
                           : Edition.Rules.Szv64LogNamesAsStored ? NovaEditionNamesAsStored
                                                                 : NovaEdition,
                           Owner),
      Edition(Edition), Use(Use), Nova(Nova) {
  setObjectName(Nova ? QStringLiteral("NovaXml") : QStringLiteral("SpisXml"));
  DocumentFolder = Edition.PathJob();
}

void TPackXml::BodyBuild() {
  const pfr::TPfrReport &report = Edition.Report();
  PackBegin(PackEdition.Lead);
  const int32_t kind = Use.PackKind;
  // Kind 0 has sums alone, kind 1 both, kind 2 the corrected period alone; an unset kind of -1 has
  // neither and gives a file without sums or service periods.
  const bool corrected = kind == 1 || kind == 2, sums = kind == 0 || kind == 1;
  const auto total = [this](int Column) { return pfr::PfrMoney(Total ? Total(Column) : ""); };
  const std::string number = StrTrim(PackNumber);
  std::string quarter = pfr::PfrPeriodCode(report.ReportYear, report.ReportPeriod), begin, end;
  Edition.ReportPeriodOf(quarter, begin, end);
  // A number of up to four characters is padded to five, "37" to "00037"; a longer one stays
  // whole. PfrPackFileName below gets the unpadded text.
  TXmlData d = pfr::PfrHeadData(pfr::PfrPayerOf(report),
                                number.size() <= 4 ? StrPadLeft(number, '0', 5) : number,
                                StrOfInt(LineCount), Date(report.ReportDate));
  d.Values.insert({
      {"ТипСведений", StrToUpper(InfoKind)},
      {"КодКатегории", StrToUpper(StrTrim(CategoryCode))},
      {"Квартал", quarter},
      {"Год", report.ReportYear},
      {"КорКвартал", Use.PeriodCode},
      {"КорГод", Use.PackYear},
      {"Кор", corrected ? "1" : ""},
      {"Суммы", sums ? "1" : ""},
      {"СтрНачислено", total(PackColInsAccrued)},
      {"СтрУплачено", total(PackColInsPaid)},
      {"НакНачислено", total(PackColFundAccrued)},
      {"НакУплачено", total(PackColFundPaid)},
  });
  if (Nova) {
    d.Values["ТипДоговора"] = StrToUpper(Use.PackContract);
    d.Values["ВыплатВсего"] = total(PackColNovaIncome);
    d.Values["ВыплатДо"] = total(PackColNovaIncome + 1);
    d.Values["ВыплатСверх"] = total(PackColNovaIncome + 2);
    d.Values["РегНомерКор"] = Use.CorrRegNumber;
    // Kept apart from "Суммы" because an edition may still want the inventory's totals in a
    // cancelling pack: kind 2 gives "1" unless CancelInventoryNoSums is set.
    d.Values["ОписьСуммы"] = sums || !Edition.Rules.CancelInventoryNoSums ? "1" : "";
  }

  PersonsWrite(d, [&](int, TLxBase &card, TXmlData &p) {
    const auto v = [&card](const char *Key) { return card.FieldGet(Key, ""); };
    p.Values["ВидФормы"] = FullForm ? "СЗВ-6-1" : "СЗВ-6-2";
    p.Values["ДГВ"] = StrToUpper(v("ДГВ"));
    pfr::PfrAddressValues(p, v, true);
    // A field missing from an SZV-6-1 or SZV-6-2 card is written as "0.00" and a present one as
    // stored, while SZV-6-4 sums all pass through PfrMoney.
    for (const char *k : CardSums)
      p.Values[k] = Nova ? pfr::PfrMoney(v(k)) : card.FieldGet(k, "0.00");
    if (Nova && sums) {
      // Fault mended where the quarter's rule (quarter x 3 + j - 3) names months outside the
      // pack's period: a whole year's report (code "0", months -2 to 0) takes its last quarter's
      // months; in 2010, reported by half-years, a corrected year (half-year 2, July to
      // December) takes July to September where the rule gives April to June.
      const int first = PeriodFirstMonth(Use.PackYear, Use.PackPeriod) - 1;
      // Fills one group, three rows by month or a single total row. For "ДопМес" and j = 1 it
      // reads "Ч11" and "Ч21" into "Ч0" and "Ч1". With a period that begins in July first is 6, so
      // the rows carry months 7 to 9. A row is kept when any column is not zero, its zero columns
      // included; the column counts passed below must not exceed the stems in IncomeKey and
      // ExtraKey.
      const auto rows = [&](const char *Group, int Columns, auto KeyOf, bool Month) {
        for (int j = 1; j <= (Month ? 3 : 1); ++j) {
          const std::string suffix = Month ? StrOfInt(j) : "К";
          TXmlData row;
          bool any = false;
          for (int c = 0; c < Columns; ++c) {
            const std::string sum = pfr::PfrMoney(v(KeyOf(c, suffix).c_str()));
            any = any || NumStrNonZero(sum);
            row.Values["Ч" + StrOfInt(c)] = sum;
          }
          row.Values["Месяц"] = StrOfInt(first + j);
          if (any)
            p.Groups[Group].push_back(std::move(row));
        }
      };
      rows("ВыплатыМес", 3, IncomeKey, true);
      rows("ВыплатыИтог", 3, IncomeKey, false);
      rows("ДопМес", 2, ExtraKey, true);
      rows("ДопИтог", 2, ExtraKey, false);
    }
    // Leaves the callback for this card alone; the build goes on with the next person, whose
    // document likewise has no service periods.
    if (!sums)
      return;
    const auto quoted = [this](const std::string &Date) {
      return Nova ? "\"" + Date + "\"" : Date;
    };
    const auto endLog = [&quoted](const std::string &From, const std::string &To) {
      LogWrite(0, "   Конец стажа " + quoted(From) + " заменен на " + quoted(To));
    };
    // Where the edition logs an empty end as it is replaced, before the period is tested.
    const bool endFirst = Nova && Edition.Rules.Szv64EmptyEndLoggedFirst;
    // An empty end is reported once at most. SZV-6-1 and SZV-6-2 packs never log it; SZV-6-4 packs
    // log it in the EmptyEnd call when endFirst is set, otherwise in the later call, where RawEnd
    // is still empty. A clipped start is logged for every kind.
    const auto logged = [&](const TPackPeriod &period, bool EmptyEnd) {
      if (EmptyEnd) {
        if (endFirst)
          endLog("", Use.PeriodEnd);
        return;
      }
      if (period.Start != period.RawStart)
        LogWrite(0, "   Начало стажа " + quoted(period.RawStart) + " заменено на " +
                        quoted(period.Start));
      if (period.End != period.RawEnd && (!period.RawEnd.empty() || (Nova && !endFirst)))
        endLog(period.RawEnd, period.End);
    };
    int32_t n = 0;
    // The fourth argument is true for SZV-6-2 alone, which limits it to its first period; FullForm
    // has no effect on an SZV-6-4 pack.
    for (const TPackPeriod &period :
         PackPeriodsOf(card, Use.PeriodBegin, Use.PeriodEnd, !(Nova || FullForm), logged)) {
      p.Groups["Стаж"].push_back(pfr::PfrServicePeriodData(
          ++n, period.Start, period.End, [&period](const char *Key) { return period.Value(Key); },
          Nova || FullForm));
    }
  });

  // The saved file's name and "ИмяФайла" are one text (fault mended: a pack number of six digits
  // named the file inside by all six, the saved file by its last five).
  FileName = pfr::PfrPackFileName(report.ReportYear, report.ReportRegNumber, number);
  // Comes last, since it needs the persons gathered in d and the file name set just above.
  PackWrite(PackEnvelopeOf(Edition), Nova ? NovaXmlTable() : SpisXmlTable(), d);
}

TSzv63Xml::TSzv63Xml(TLegacyEdition &Edition, QWidget *Owner)
    : pfr::TFormPfrPackXml(Szv63Edition, Owner), Edition(Edition) {
  setObjectName(QStringLiteral("SpisXml"));
  DocumentFolder = Edition.PathJob();
}

void TSzv63Xml::BodyBuild() {
  const pfr::TPfrReport &report = Edition.Report();
  PackBegin(PackEdition.Lead);
  // Padded at once, so the head data and the file name share the padded number.
  const std::string number = pfr::PackNumberPad(StrTrim(PackNumber));
  TXmlData d = pfr::PfrHeadData(pfr::PfrPayerOf(report), number, StrOfInt(LineCount),
                                Date(report.ReportDate));
  d.Values.insert({
      {"ТипСведений", StrToUpper(InfoKind)},
      {"КодКатегории", StrToUpper(StrTrim(Category))},
      {"ТипДоговора", CivilLaw ? "ГРАЖДАНСКО-ПРАВОВОЙ" : "ТРУДОВОЙ"},
      {"Год", Year},
      {"Суммы", Cancelling ? "" : "1"},
      {"Всего", pfr::PfrMoney(TotalAll)},
      {"Облагаемая", pfr::PfrMoney(TotalTaxable)},
  });
  // A cancelling pack still gets a document for each person; returning early just leaves its month
  // and year groups empty.
  PersonsWrite(d, [&](int, TLxBase &card, TXmlData &p) {
    if (Cancelling)
      return;
    const auto v = [&card](const std::string &Key) { return card.FieldGet(Key, ""); };
    const auto sums = [&p](const char *Group, const std::string &All, const std::string &Taxable,
                           const std::string &Month) {
      TXmlData row;
      row.Values = {
          {"Всего", pfr::PfrMoney(All)}, {"Облагаемая", pfr::PfrMoney(Taxable)}, {"Месяц", Month}};
      if (NumStrNonZero(row.Values["Всего"]) || NumStrNonZero(row.Values["Облагаемая"]))
        p.Groups[Group].push_back(std::move(row));
    };
    // The two keys of a month differ in letter case alone: July reads "У07" for the whole sum and
    // "у07" for the taxable one. The key has two digits, the month written to the file is the
    // plain 7.
    for (int m = 1; m <= 12; ++m) {
      const std::string mm = StrPadLeft(StrOfInt(m), '0', 2);
      sums("Месяцы", v("У" + mm), v("у" + mm), StrOfInt(m));
    }
    // The year's row comes from the card's own totals and is not added up from the months.
    sums("Итог", v("Сум"), v("Соб"), "");
  });
  FileName = pfr::PfrPackFileName(Year, report.ReportRegNumber, number);
  pfr::TPfrEnvelope envelope = PackEnvelopeOf(Edition);
  envelope.Xmlns = false;
  envelope.HeaderIndented = true;
  PackWrite(envelope, Szv63XmlTable(), d);
}

} // namespace pfrlegacy

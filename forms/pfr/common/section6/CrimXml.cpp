/*
 * Builds the XML pack file of section 6 from the cards of a pack. The work is split in two: a
 * fixed table says which elements exist, in which order and under which condition, and BodyBuild
 * supplies the values, flags and row groups that the table names by key. A key must therefore be
 * spelt alike on both sides. BodyBuild first fixes the file name and the head data, then fills the
 * data of each person in a callback, and writes the pack last.
 */
#include "forms/pfr/common/section6/CrimXml.h"

#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/section6/CrimPeriods.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "platform/ui/UiText.h"

#include <QDate>

namespace pfr {

using namespace pfr::xmlrows;
using pfr::PfrNested;

namespace {

// Used both in the pack edition and as the repeated node of the table, so the two cannot drift
// apart.
const char *const DocPerson = "СВЕДЕНИЯ_О_СУММЕ_ВЫПЛАТ_И_СТРАХОВОМ_СТАЖЕ_ЗЛ";

// What the section-6 file differs in within the blocks of the fund's pack files.
// clang-format off
const pfr::TPfrPackEdition Section6 = {
    .Inventory = "СВЕДЕНИЯ_ПО_ПАЧКЕ_ДОКУМЕНТОВ_РАЗДЕЛА_6",
    .Document = DocPerson,
    .InventoryAt = PfrNested,
    .Form = false,
    .KindsAtParent = false,
    .PeriodsAt = PfrNested,
    .CountedServiceFirst = true,
    .Lead = " ",
    .Log = pfr::TPfrPersonLog::Quoted,
    .InsuranceKey = "СНИЛС"};
// clang-format on

// Flags of the data: the pack is initial; its type is one of the three.
const TXmlWhen Initial = XmlIfText("Исходная");
const TXmlWhen Typed = XmlIfText("Типизирована");
// A correction's own row, not the total: its period is written as stored, empty or not.
const TXmlWhen Monthly = XmlIfText("ПоМесяцу");

// The four sums of a category row.
void CategorySums(TXmlTable &t, pfr::TPfrAt At, TXmlWhen When) {
  // These keys are filled from SumKeys in BodyBuild, for the total and for the month rows alike.
  t.push_back(Leaf(At, "СуммаВыплатИныхВознаграждений", "В", When));
  t.push_back(Leaf(At, "НеПревышающиеВсего", "Б", When));
  t.push_back(Leaf(At, "НеПревышающиеПоДоговорам", "Д", When));
  t.push_back(Leaf(At, "ПревышающиеПредельную", "Х", When));
}

// The order of the entries is the order of the elements, so the shared Pfr blocks are called
// exactly where their part belongs. Entries at "at" are direct parts of the document, those at
// "row" lie one level deeper, inside the repeated node before them.
TXmlTable TableMake() {
  TXmlTable t;
  const TXmlRule ifText = TXmlRule::IfText;
  const pfr::TPfrAt at = PfrNested, row = at.In();
  pfr::PfrInventoryHead(t, Section6);
  t.push_back(Leaf(at, "ТипСведений", "ТипСведений"));
  pfr::PfrReportPeriod(t, at);
  pfr::PfrCorrectedPeriod(t, at);
  // clang-format off
  Append(t, {
      Leaf(at, "БазаДляНачисленияСтраховыхВзносовНеПревышающаяПредельную", "ИтогБаза",
           pfr::PfrWithSums),
      Leaf(at, "СтраховыхВзносовОПС", "ИтогНачислено", pfr::PfrWithSums),

    Each(Node(0, 0, DocPerson), "ЗЛ"),
      Leaf(at, "НомерВпачке", "НомерВпачке"),
      Leaf(at, "ТипСведений", "ТипСведений"),
      Leaf(at, "РегистрационныйНомер", "РегистрационныйНомер"),
  });
  pfr::PfrInsured(t, at);
  // Written only when there is text; BodyBuild gives an empty string for a person without the
  // mark.
  t.push_back(Leaf(at, "СведенияОбУвольнении", "Уволен", {}, ifText));
  pfr::PfrReportPeriod(t, at);
  pfr::PfrCorrectedPeriod(t, at);
  Append(t, {
      Leaf(at, "РегистрационныйНомерКорректируемогоПериода", "КорРегНомер", pfr::PfrCorrected,
           ifText),
      Each(Node(at, "СведенияОсуммеВыплатИвознагражденийВпользуЗЛ", Typed), "Категории"),
        Leaf(row, "НомерСтроки", "НомерСтроки"),
        Leaf(row, "ТипСтроки", "ТипСтроки"),
        Leaf(row, "Месяц", "Месяц", {}, ifText),
        Leaf(row, "КодСтроки", "КодСтроки"),
        Leaf(row, "КодКатегории", "КАТ"),
  });
  CategorySums(t, row, pfr::PfrWithSums);
  // Corrections stand under the Initial flag. Their total row carries no ПоМесяцу, so it goes
  // without the quarter and year elements, while a correction's own row keeps them even when they
  // are empty.
  Append(t, {
      Leaf(at, "СуммаВзносовНаОПС", "НАЧ", pfr::PfrWithSums),
      Each(Node(at, "СведенияОкорректировках", Initial), "Корректировки"),
        Leaf(row, "НомерСтроки", "НомерСтроки"),
        Leaf(row, "ТипСтроки", "ТипСтроки"),
        Leaf(row, "Квартал", "коП", Monthly),
        Leaf(row, "Год", "коГ", Monthly),
        Leaf(row, "СуммаДоначисленныхВзносовОПС", "коУ"),
        Leaf(row, "СуммаДоначисленныхВзносовНаСтраховую", "коС"),
        Leaf(row, "СуммаДоначисленныхВзносовНаНакопительную", "коН"),
      Each(Node(at, "СведенияОсуммеВыплатИвознагражденийПоДопТарифу", pfr::PfrWithSums),
           "ДопТариф"),
        Leaf(row, "НомерСтроки", "НомерСтроки"),
        Leaf(row, "ТипСтроки", "ТипСтроки"),
        Leaf(row, "Месяц", "Месяц", {}, ifText),
        Leaf(row, "КодСтроки", "КодСтроки"),
        Leaf(row, "КодСпециальнойОценкиУсловийТруда", "Дк"),
        Leaf(row, "СуммаВыплатПоДопТарифу27-1", "Д1"),
        Leaf(row, "СуммаВыплатПоДопТарифу27-2-18", "Д2"),
  });
  // clang-format on
  pfr::PfrServicePeriods(t, Section6);
  // Stands after the service periods and closes the person's document.
  t.push_back(Leaf(at, "ДатаЗаполнения", "ДатаСоставления"));
  return t;
}

} // namespace

const TXmlTable &CrimXmlTable() {
  // Made once, at the first call, and shared by later builds; nothing in it depends on a pack.
  static const TXmlTable table = TableMake();
  return table;
}

TCrimXml::TCrimXml(pfr::TSection6Edition &Edition, const pfr::TCrimContext &Pack, QWidget *Owner)
    : pfr::TFormPfrPackXml(Section6, Owner), Edition(Edition), Pack(Pack) {
  setObjectName(QStringLiteral("CrimXml"));
  DocumentFolder = Edition.PathJob();
}

void TCrimXml::BodyBuild() {
  const pfr::TPfrReport &report = Edition.Report();
  PackBegin(PackEdition.Lead);
  // The padded number goes both into the file name and into the head data, so the two agree.
  const std::string number = pfr::PackNumberPad(StrTrim(Pack.PackNumber));
  FileName = pfr::PfrPackFileName(report.ReportYear, report.ReportRegNumber, number);

  const int32_t type = Pack.InfoType;
  // Types 0 and 1 carry sums, type 2 does not, and 1 and 2 name a corrected period. Type -1 sets
  // neither flag.
  const bool corrected = type == 1 || type == 2, sums = type == 0 || type == 1;
  static const char *const Types[] = {"ИСХОДНАЯ", "КОРРЕКТИРУЮЩАЯ", "ОТМЕНЯЮЩАЯ"};
  const std::string today = QtToCp(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
  // The payer's short name trimmed, its registration number as stored: twelve bare digits
  // were given their dashes where the calculation keeps it (house decision 10), as in the file
  // name above.
  pfr::TPfrPayer payer = pfr::PfrPayerOf(report);
  payer.ShortName = StrToUpper(StrTrim(report.ReportNameShort));
  payer.RegNumber = report.ReportRegNumber;
  TXmlData d =
      pfr::PfrHeadData(payer, number, StrOfInt(LineCount), pfr::PfrDate(report.ReportDate, today));
  // A flag is "1" or empty, which is what the table's conditions test. The insert adds only keys
  // that the head data has not set already.
  d.Values.insert({
      {"ТипСведений", type >= 0 && type <= 2 ? Types[type] : ""},
      {"Квартал", pfr::PfrPeriodForm(report.ReportPeriod)},
      {"Год", report.ReportYear},
      {"КорКвартал", pfr::PfrPeriodCode(Pack.PackYear, Pack.PackPeriod)},
      {"КорГод", Pack.PackYear},
      {"КорРегНомер", StrTrim(Pack.CorrRegNumber)},
      {"Кор", corrected ? "1" : ""},
      {"Суммы", sums ? "1" : ""},
      {"Исходная", type == 0 ? "1" : ""},
      {"Типизирована", type >= 0 && type <= 2 ? "1" : ""},
      {"ИтогБаза", pfr::PfrMoney(TotalBase)},
      {"ИтогНачислено", pfr::PfrMoney(TotalAccrued)},
  });
  // The dismissed mark exists from the half-year of 2015 on, judged by the period reported
  // or, in a corrective or cancelling pack, by the period corrected.
  const auto dismissedFrom = [](const std::string &Year, const std::string &Months) {
    // 2015 with period 3 gives false, 2015 with 6 gives true, and any period of 2016 gives true.
    const int year = IntOfStr(Year);
    return (year == 2015 && IntOfStr(Months) >= 6) || year > 2015;
  };
  const bool dismissed = !Edition.Table.Dismissed ? false
                         : type == 0 ? dismissedFrom(report.ReportYear, report.ReportPeriod)
                         : corrected ? dismissedFrom(Pack.PackYear, Pack.PackPeriod)
                                     : false;
  // The month before the quarter, despite its name, because k counts from 1: period 6 gives 3, and
  // month k = 1 becomes 4, April.
  const int firstMonth = IntOfStr(Pack.PackPeriod) - 3;
  PersonsWrite(d, [&](int, TLxBase &card, TXmlData &p) {
    const auto v = [&card](const char *Key) { return card.FieldGet(Key, ""); };
    // A mark of blanks alone counts as not dismissed.
    p.Values["Уволен"] = dismissed && !StrTrim(v("Ъув")).empty() ? "УВОЛЕН" : "";
    p.Values["НАЧ"] = pfr::PfrMoney(v("НАЧ"));

    // The row number runs on through all categories of a card, while base gives each category its
    // own ten codes: 400 to 403 for the first, 410 to 413 for the second.
    int row = 0;
    int base = 40;
    for (const std::vector<std::string> &c : pfr::CrimGroupsOf(card, pfr::CategoryKeys)) {
      // c: КАТ, then В Б Д Х of the earlier months, month 1, month 2, month 3.
      const auto sum = [&c](int Month, int Sum) { return c[1 + Month * 4 + Sum]; };
      TXmlData total;
      // The total comes before its months and takes the first number. A cancelling pack gets this
      // row too, for the category code, but no month rows.
      total.Values = {{"НомерСтроки", StrOfInt(++row)},
                      {"ТипСтроки", "ИТОГ"},
                      {"КодСтроки", StrOfInt(base) + "0"},
                      {"КАТ", c[0]}};
      static const char *const SumKeys[] = {"В", "Б", "Д", "Х"};
      // The total takes in the earlier months, so it can exceed the sum of the month rows that
      // follow.
      for (int s = 0; s < 4; ++s)
        total.Values[SumKeys[s]] =
            pfr::PfrMoney(NumStrSum4(sum(0, s), sum(1, s), sum(2, s), sum(3, s)));
      p.Groups["Категории"].push_back(std::move(total));
      for (int k = 1; k <= 3 && sums; ++k) {
        TXmlData month;
        bool any = false;
        for (int s = 0; s < 4; ++s) {
          month.Values[SumKeys[s]] = pfr::PfrMoney(sum(k, s));
          any = any || NumStrNonZero(month.Values[SumKeys[s]]);
        }
        // A month with four zero sums is dropped before it takes a number, but codes stay tied to
        // the month: if only month 2 has sums, the rows are 1 with code 400 and 2 with code 402.
        if (!any)
          continue;
        month.Values["НомерСтроки"] = StrOfInt(++row);
        month.Values["ТипСтроки"] = "МЕСЦ";
        month.Values["Месяц"] = StrOfInt(firstMonth + k);
        month.Values["КодСтроки"] = StrOfInt(base) + StrOfInt(k);
        month.Values["КАТ"] = c[0];
        p.Groups["Категории"].push_back(std::move(month));
      }
      // Raised for every category, whether or not it had month rows.
      ++base;
    }

    // Only an initial pack lists corrections; the table has the same condition through the Initial
    // flag.
    if (type == 0) {
      std::string u = "0.00", s = "0.00", n = "0.00";
      int k = 0;
      for (const std::vector<std::string> &c : pfr::CrimGroupsOf(card, pfr::KorrKeys)) {
        TXmlData r;
        // KorrKeys stores the year before the period, so c[0] is the year and c[1] the period, the
        // reverse of the element order.
        r.Values = {{"НомерСтроки", StrOfInt(++k)},
                    {"ТипСтроки", "МЕСЦ"},
                    {"ПоМесяцу", "1"},
                    {"коП", c[1]},
                    {"коГ", c[0]},
                    {"коУ", pfr::PfrMoney(c[2])},
                    {"коС", pfr::PfrMoney(c[3])},
                    {"коН", pfr::PfrMoney(c[4])}};
        // Adds the amounts as formatted for the row, so the total agrees with the rows above it.
        u = NumStrAdd(u, r.Values["коУ"]);
        s = NumStrAdd(s, r.Values["коС"]);
        n = NumStrAdd(n, r.Values["коН"]);
        p.Groups["Корректировки"].push_back(std::move(r));
      }
      // Without corrections there is no total row either. Otherwise it takes the number after the
      // last correction: three corrections give it number 4.
      if (k > 0) {
        TXmlData r;
        r.Values = {{"НомерСтроки", StrOfInt(k + 1)},
                    {"ТипСтроки", "ИТОГ"},
                    {"коУ", pfr::PfrMoney(u)},
                    {"коС", pfr::PfrMoney(s)},
                    {"коН", pfr::PfrMoney(n)}};
        p.Groups["Корректировки"].push_back(std::move(r));
      }
    }

    // A cancelling pack, or one without a type, gets neither tariff rows nor periods of service.
    if (sums) {
      // Rows count from 1 again, apart from the category rows, and codes start at 700.
      int tariffRow = 0, tariffBase = 70;
      for (const std::vector<std::string> &c : pfr::CrimGroupsOf(card, pfr::DoptarKeys)) {
        // c: Дк, then Д1 Д2 of the earlier months, month 1, month 2, month 3.
        const std::string code = StrTrim(c[0]);
        // The odd places of c are Д1 and the even ones Д2, each from the earlier months to month
        // 3, so the total covers the whole time since the year's start as the card stores it.
        TXmlData total;
        total.Values = {{"НомерСтроки", StrOfInt(++tariffRow)},
                        {"ТипСтроки", "ИТОГ"},
                        {"КодСтроки", StrOfInt(tariffBase) + "0"},
                        {"Дк", code},
                        {"Д1", pfr::PfrMoney(NumStrSum4(c[1], c[3], c[5], c[7]))},
                        {"Д2", pfr::PfrMoney(NumStrSum4(c[2], c[4], c[6], c[8]))}};
        p.Groups["ДопТариф"].push_back(std::move(total));
        for (int k = 1; k <= 3; ++k) {
          // Month 1 is c[3] and c[4], month 3 is c[7] and c[8]; k = 0 would be the earlier months,
          // which have no row of their own.
          const std::string &d1 = c[1 + k * 2], &d2 = c[2 + k * 2];
          // One amount that is not zero is enough to keep the month. A dropped month takes no
          // number, and the codes of the others do not move.
          if (!NumStrNonZero(d1) && !NumStrNonZero(d2))
            continue;
          // A month row takes the next number of the card's tariff rows, as a category's
          // month rows do: the fund's check refuses a row without its number.
          TXmlData month;
          month.Values = {{"НомерСтроки", StrOfInt(++tariffRow)},
                          {"ТипСтроки", "МЕСЦ"},
                          {"Месяц", StrOfInt(firstMonth + k)},
                          {"КодСтроки", StrOfInt(tariffBase) + StrOfInt(k)},
                          {"Дк", code},
                          {"Д1", pfr::PfrMoney(d1)},
                          {"Д2", pfr::PfrMoney(d2)}};
          p.Groups["ДопТариф"].push_back(std::move(month));
        }
        // The next assessment code gets 710 to 713, whatever months the last one had.
        ++tariffBase;
      }

      // Periods are numbered from 1 for each card and taken for the quarter in the pack's context,
      // so QuarterStart and QuarterEnd must be set before the build.
      int period = 0;
      for (const pfr::TCrimPeriod &c :
           pfr::CrimQuarterPeriods(card, Pack.QuarterStart, Pack.QuarterEnd))
        p.Groups["Стаж"].push_back(pfr::PfrServicePeriodData(
            ++period, c.Start, c.End, [&c](const char *Key) { return c.Value(Key); }, true));
    }
  });

  // Comes last, when the head data is complete. The table is the same for every edition; program,
  // version and namespace are what the edition supplies here.
  PackWrite({.Program = Edition.Base.XmlProgram,
             .Version = Edition.Base.XmlVersion,
             .PackAttrs = pfr::PfrPackInFile,
             .Xmlns = Edition.Table.XmlNamespace,
             .HeaderIndented = true,
             .Declaration = XmlDeclFunds},
            CrimXmlTable(), d);
}

} // namespace pfr

/*
 * Turns a section 6 pack into the values and row groups from which its exchange file is written. A
 * static element table fixes the order, nesting and conditions of the elements, and BodyBuild
 * fills a matching tree of texts under the same keys. The pack's type decides which flags are set,
 * and the table tests those flags to leave whole branches out. The owner sets LineCount, CardRead
 * and both totals before the build. Cards are read one by one, and PackWrite joins table and data
 * at the end.
 */
#include "forms/pfr/PfrCalc15a/section6/CrimXml.h"

#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/section6/CrimPeriods.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QProgressBar>
#include <stdexcept>

namespace pfrcalc15a {

using namespace pfr::xmlrows;

namespace {

// Serves both as the document type named in the inventory and as the element of each person, so
// the two cannot differ.
const char *const DocPerson = "СВЕДЕНИЯ_О_СУММЕ_ВЫПЛАТ_И_СТРАХОВОМ_СТАЖЕ_ЗЛ";

// Flags of the data: the pack names a corrected period; it carries sums; it is initial; its
// type is one of the three.
const TXmlWhen Corrected = XmlIfText("Кор");
const TXmlWhen WithSums = XmlIfText("Суммы");
const TXmlWhen Initial = XmlIfText("Исходная");
const TXmlWhen Typed = XmlIfText("Типизирована");

// The four sums of a category row, each at Level.
void CategorySums(TXmlTable &t, int Level, TXmlWhen When) {
  // The order of these lines is the order of the elements in the file. The one-letter keys are
  // those of SumKeys in BodyBuild, so a renamed key has to change in both places.
  t.push_back(Leaf(Level, Level, "СуммаВыплатИныхВознаграждений", "В", When));
  t.push_back(Leaf(Level, Level, "НеПревышающиеВсего", "Б", When));
  t.push_back(Leaf(Level, Level, "НеПревышающиеПоДоговорам", "Д", When));
  t.push_back(Leaf(Level, Level, "ПревышающиеПредельную", "Х", When));
}

// The numbers are nesting levels, and the indentation repeats them for the reader. The person's
// branch also reads keys such as Квартал, Год and Дата, which BodyBuild sets once for the pack and
// not for each person. ifText goes on leaves that may have no text, such as the month of a totals
// row.
TXmlTable TableMake() {
  TXmlTable t;
  const TXmlRule ifText = TXmlRule::IfText;
  // clang-format off
  t = {
    Node(0, 0, "СВЕДЕНИЯ_ПО_ПАЧКЕ_ДОКУМЕНТОВ_РАЗДЕЛА_6"),
      Fixed(2, 2, "НомерВпачке", "1"),
      Fixed(2, 2, "ТипВходящейОписи", "ОПИСЬ ПАЧКИ"),
      Node(2, 2, "СоставительПачки"),
        Node(4, 4, "НалоговыйНомер"),
          Leaf(6, 6, "ИНН", "ИНН"),
          Leaf(6, 6, "КПП", "КПП"),
        Leaf(4, 4, "НаименованиеОрганизации", "НаименованиеОрганизации"),
        Leaf(4, 4, "НаименованиеКраткое", "НаименованиеКраткое"),
        Leaf(4, 4, "РегистрационныйНомер", "РегистрационныйНомер"),
      Node(2, 2, "НомерПачки"),
        Leaf(4, 4, "Основной", "Основной"),
      Node(2, 2, "СоставДокументов"),
        Fixed(4, 4, "Количество", "1"),
        Node(4, 4, "НаличиеДокументов"),
          Fixed(6, 6, "ТипДокумента", DocPerson),
          Leaf(6, 6, "Количество", "Количество"),
      Leaf(2, 2, "ДатаСоставления", "Дата"),
      Leaf(2, 2, "ТипСведений", "ТипСведений"),
      Node(2, 2, "ОтчетныйПериод"),
        Leaf(4, 4, "Квартал", "Квартал"),
        Leaf(4, 4, "Год", "Год"),
      Node(2, 2, "КорректируемыйОтчетныйПериод", Corrected),
        Leaf(4, 4, "Квартал", "КорКвартал"),
        Leaf(4, 4, "Год", "КорГод"),
      Leaf(2, 2, "БазаДляНачисленияСтраховыхВзносовНеПревышающаяПредельную", "ИтогБаза", WithSums),
      Leaf(2, 2, "СтраховыхВзносовОПС", "ИтогНачислено", WithSums),

    Each(Node(0, 0, DocPerson), "ЗЛ"),
      Leaf(2, 2, "НомерВпачке", "НомерВпачке"),
      Leaf(2, 2, "ТипСведений", "ТипСведений"),
      Leaf(2, 2, "РегистрационныйНомер", "РегистрационныйНомер"),
      Leaf(2, 2, "СтраховойНомер", "СтраховойНомер"),
      Node(2, 2, "ФИО"),
        Leaf(4, 4, "Фамилия", "Фамилия"),
        Leaf(4, 4, "Имя", "Имя"),
        Leaf(4, 4, "Отчество", "Отчество"),
      Leaf(2, 2, "СведенияОбУвольнении", "Уволен", {}, ifText),
      Node(2, 2, "ОтчетныйПериод"),
        Leaf(4, 4, "Квартал", "Квартал"),
        Leaf(4, 4, "Год", "Год"),
      Node(2, 2, "КорректируемыйОтчетныйПериод", Corrected),
        Leaf(4, 4, "Квартал", "КорКвартал"),
        Leaf(4, 4, "Год", "КорГод"),
      Leaf(2, 2, "РегистрационныйНомерКорректируемогоПериода", "КорРегНомер", Corrected, ifText),
      Each(Node(2, 2, "СведенияОсуммеВыплатИвознагражденийВпользуЗЛ", Typed), "Категории"),
        Leaf(4, 4, "НомерСтроки", "НомерСтроки"),
        Leaf(4, 4, "ТипСтроки", "ТипСтроки"),
        Leaf(4, 4, "Месяц", "Месяц", {}, ifText),
        Leaf(4, 4, "КодСтроки", "КодСтроки"),
        Leaf(4, 4, "КодКатегории", "КАТ"),
  };
  // The sums stay at level 4 and so close the category row opened just above. They have their own
  // condition because a cancelling pack still lists its categories, but without sums.
  CategorySums(t, 4, WithSums);
  // The table goes on at level 2, back among the person's own elements. Rows of the groups below
  // take their keys from the vectors BodyBuild files under Корректировки, ДопТариф and Стаж.
  t.insert(t.end(), {
      Leaf(2, 2, "СуммаВзносовНаОПС", "НАЧ", WithSums),
      Each(Node(2, 2, "СведенияОкорректировках", Initial), "Корректировки"),
        Leaf(4, 4, "НомерСтроки", "НомерСтроки"),
        Leaf(4, 4, "ТипСтроки", "ТипСтроки"),
        Leaf(4, 4, "Квартал", "коП", {}, ifText),
        Leaf(4, 4, "Год", "коГ", {}, ifText),
        Leaf(4, 4, "СуммаДоначисленныхВзносовОПС", "коУ"),
        Leaf(4, 4, "СуммаДоначисленныхВзносовНаСтраховую", "коС"),
        Leaf(4, 4, "СуммаДоначисленныхВзносовНаНакопительную", "коН"),
      Each(Node(2, 2, "СведенияОсуммеВыплатИвознагражденийПоДопТарифу", WithSums), "ДопТариф"),
        Leaf(4, 4, "НомерСтроки", "НомерСтроки"),
        Leaf(4, 4, "ТипСтроки", "ТипСтроки"),
        Leaf(4, 4, "Месяц", "Месяц", {}, ifText),
        Leaf(4, 4, "КодСтроки", "КодСтроки"),
        Leaf(4, 4, "КодСпециальнойОценкиУсловийТруда", "Дк"),
        Leaf(4, 4, "СуммаВыплатПоДопТарифу27-1", "Д1"),
        Leaf(4, 4, "СуммаВыплатПоДопТарифу27-2-18", "Д2"),
      Each(Node(2, 2, "СтажевыйПериод", WithSums), "Стаж"),
        Leaf(4, 4, "НомерСтроки", "НомерСтроки"),
        Leaf(4, 4, "ДатаНачалаПериода", "Начало"),
        Leaf(4, 4, "ДатаКонцаПериода", "Конец"),
        Fixed(4, 4, "КоличествоЛьготныхСоставляющих", "1", XmlIfText("Льготы")),
        Node(4, 4, "ЛьготныйСтаж", XmlIfText("Льготы")),
          Fixed(6, 6, "НомерСтроки", "1"),
          Node(6, 6, "ОсобенностиУчета"),
            Node(8, 8, "ТерриториальныеУсловия", XmlIfText("СТ")),
              Leaf(10, 10, "ОснованиеТУ", "СТ"),
              Leaf(10, 10, "Коэффициент", "СДк"),
            Node(8, 8, "ОсобыеУсловияТруда", XmlIfText("СО")),
              Leaf(10, 10, "ОснованиеОУТ", "СО"),
              Leaf(10, 10, "ПозицияСписка", "СДк"),
            Node(8, 8, "ИсчисляемыйСтаж", XmlIfText("СС")),
              Leaf(10, 10, "ОснованиеИС", "СС"),
              Node(10, 10, "ВыработкаВчасах"),
                Leaf(12, 12, "Часы", "СС1"),
                Leaf(12, 12, "Минуты", "СС2"),
            Leaf(8, 8, "ДекретДети", "ССп", {}, ifText),
            Node(8, 8, "ВыслугаЛет", XmlIfText("СД")),
              Leaf(10, 10, "ОснованиеВЛ", "СД"),
              Node(10, 10, "ВыработкаВчасах"),
                Leaf(12, 12, "Часы", "СД1"),
                Leaf(12, 12, "Минуты", "СД2"),
              Leaf(10, 10, "ДоляСтавки", "СДс"),
      Leaf(2, 2, "ДатаЗаполнения", "Дата"),
  });
  // clang-format on
  return t;
}

// Passes an empty second argument, where the filling date in BodyBuild passes today's date.
std::string Dotted(const std::string &YMD) { return pfr::PfrDate(YMD, ""); }

} // namespace

// Built on the first call and shared by later ones, so the reference stays valid until the program
// ends.
const TXmlTable &CrimXmlTable() {
  static const TXmlTable table = TableMake();
  return table;
}

// Pack is copied into a constant member, so later changes to the caller's context do not reach the
// file. Edition is kept by reference and has to outlive the window.
TCrimXml::TCrimXml(pfr::TSection6Edition &Edition, const pfr::TCrimContext &Pack, QWidget *Owner)
    : pfr::TFormPfrXml(Owner), Edition(Edition), Pack(Pack) {
  setObjectName(QStringLiteral("CrimXml"));
  DocumentFolder = Edition.PathJob();
}

void TCrimXml::ProgressReset() {
  pfr::TFormPfrXml::ProgressReset();
  // One step more than there are cards: 25 cards give a maximum of 26. BodyBuild takes the extra
  // step once the header values are ready, so LineCount has to be set before the reset.
  GaugeProgress->setMaximum(LineCount + 1);
}

// Collects the header, then one entry for each card, and hands everything to PackWrite in one
// call. A card that cannot be read throws out of the loop, before that call is reached.
void TCrimXml::BodyBuild() {
  const pfr::TPfrReport &report = Edition.Report();
  LogWrite(0, " Формирование сведений...");
  // The padded number goes into both the file name and the inventory, which keeps the two in
  // agreement.
  const std::string number = pfr::PackNumberPad(StrTrim(Pack.PackNumber));
  FileName = pfr::PfrPackFileName(report.ReportYear, report.ReportRegNumber, number);
  LabelProgress->setText(CpToQt("Заголовок файла"));
  // Lets the window repaint its label before the work on the cards begins.
  QCoreApplication::processEvents();

  const int32_t type = Pack.InfoType;
  // Type 0 carries sums, type 1 carries sums and a corrected period, type 2 a corrected period
  // alone. Any other value sets neither flag, and its type text below stays empty.
  const bool corrected = type == 1 || type == 2, sums = type == 0 || type == 1;
  // Indexed by the pack type, so the order has to stay 0, 1, 2; the use below tests the range
  // first.
  static const char *const Types[] = {"ИСХОДНАЯ", "КОРРЕКТИРУЮЩАЯ", "ОТМЕНЯЮЩАЯ"};
  const std::string today = QtToCp(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
  TXmlData d;
  // Conditions travel as texts, "1" for set and empty for not set, because the table tests them
  // with XmlIfText. The reported period is taken modulo 12: 3, 6 and 9 stay as they are, and 12
  // becomes 0. The corrected period gets its code from PfrPeriodCode, which is also given the
  // year.
  d.Values = {
      {"ИНН", report.ReportINN},
      {"КПП", report.ReportKPP},
      {"НаименованиеОрганизации", StrToUpper(report.ReportFirmName)},
      {"НаименованиеКраткое", StrToUpper(StrTrim(report.ReportNameShort))},
      {"РегистрационныйНомер", report.ReportRegNumber},
      {"Основной", number},
      {"Количество", StrOfInt(LineCount)},
      {"Дата", pfr::PfrDate(report.ReportDate, today)},
      {"ТипСведений", type >= 0 && type <= 2 ? Types[type] : ""},
      {"Квартал", StrOfInt(IntOfStr(report.ReportPeriod) % 12)},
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
  };
  // The dismissed mark exists from the half-year of 2015 on, judged by the period reported
  // or, in a corrective or cancelling pack, by the period corrected.
  const auto dismissedFrom = [](const std::string &Year, const std::string &Months) {
    // Year 2015 with period 3 gives false, 2015 with 6 gives true, and 2016 with 3 gives true
    // because later years do not look at the months.
    const int year = IntOfStr(Year);
    return (year == 2015 && IntOfStr(Months) >= 6) || year > 2015;
  };
  const bool dismissed = type == 0   ? dismissedFrom(report.ReportYear, report.ReportPeriod)
                         : corrected ? dismissedFrom(Pack.PackYear, Pack.PackPeriod)
                                     : false;
  // The month before the quarter, to which k from 1 to 3 is added: period 6 gives 3, and so months
  // 4, 5 and 6.
  const int firstMonth = IntOfStr(Pack.PackPeriod) - 3;
  GaugeProgress->setValue(GaugeProgress->value() + 1);

  std::vector<TXmlData> &persons = d.Groups["ЗЛ"];
  // The index counts from zero in the order of the card list. A request to cancel is looked at
  // before each card.
  for (int line = 0; line < LineCount && !CancelRequested(); ++line) {
    TLxBase card;
    // The inventory counts every row: a file without one of its cards is not the pack's.
    if (!CardRead || !CardRead(line, card))
      throw std::runtime_error("Карточка строки " + StrOfInt(line + 1) + " не прочитана");
    const auto v = [&card](const char *Key) { return card.FieldGet(Key, ""); };
    LogWrite(0, "  " + StrPadLeft(StrOfInt(line + 1), '0', 3) + " (" + StrTrim(v("ТБН")) + ") \"" +
                    StrTrim(v("СНИЛС")) + "\" " +
                    StrTrim(StrToUpper(v("ФАМ")) + " " + StrToUpper(v("ИМЯ")) + " " +
                            StrToUpper(v("ОТЧ"))));
    TXmlData p;
    // The inventory has number 1 in the pack, so the card at index 0 gets number 2. The dismissed
    // text is written when the period allows it and the card's mark is not blank.
    p.Values = {{"НомерВпачке", StrOfInt(line + 2)},
                {"СтраховойНомер", v("СНИЛС")},
                {"Фамилия", StrToUpper(v("ФАМ"))},
                {"Имя", StrToUpper(v("ИМЯ"))},
                {"Отчество", StrToUpper(v("ОТЧ"))},
                {"Уволен", dismissed && !StrTrim(v("Ъув")).empty() ? "УВОЛЕН" : ""},
                {"НАЧ", pfr::PfrMoney(v("НАЧ"))}};

    // Row numbers run on through all the person's categories, while the line code starts at 40 and
    // moves up by one with each category. The first category has codes 400 to 403, the second 410
    // to 413.
    int row = 0;
    int base = 40;
    // The group has to hold 17 texts, the category and four times four sums. For month 2 and the
    // second sum the index is 1 + 2 * 4 + 1 = 10.
    for (const std::vector<std::string> &c : pfr::CrimGroupsOf(card, pfr::CategoryKeys)) {
      // c: КАТ, then В Б Д Х of the earlier months, month 1, month 2, month 3.
      const auto sum = [&c](int Month, int Sum) { return c[1 + Month * 4 + Sum]; };
      TXmlData total;
      total.Values = {{"НомерСтроки", StrOfInt(++row)},
                      {"ТипСтроки", "ИТОГ"},
                      {"КодСтроки", StrOfInt(base) + "0"},
                      {"КАТ", c[0]}};
      static const char *const SumKeys[] = {"В", "Б", "Д", "Х"};
      // The total also takes in part 0, the earlier months, which gets no row of its own. It can
      // therefore exceed the sum of the month rows that follow.
      for (int s = 0; s < 4; ++s)
        total.Values[SumKeys[s]] =
            pfr::PfrMoney(NumStrSum4(sum(0, s), sum(1, s), sum(2, s), sum(3, s)));
      p.Groups["Категории"].push_back(std::move(total));
      // Without sums, as in a cancelling pack, the totals row stands alone.
      for (int k = 1; k <= 3 && sums; ++k) {
        TXmlData month;
        bool any = false;
        for (int s = 0; s < 4; ++s) {
          month.Values[SumKeys[s]] = pfr::PfrMoney(sum(k, s));
          // The test reads the formatted text, the same one that would go into the file.
          any = any || NumStrNonZero(month.Values[SumKeys[s]]);
        }
        // A month with four zero sums is left out before the row number is raised. If month 2 is
        // empty, the rows are numbered 1, 2, 3 and have codes 400, 401 and 403: numbers stay
        // unbroken while codes keep to their month.
        if (!any)
          continue;
        month.Values["НомерСтроки"] = StrOfInt(++row);
        month.Values["ТипСтроки"] = "МЕСЦ";
        month.Values["Месяц"] = StrOfInt(firstMonth + k);
        month.Values["КодСтроки"] = StrOfInt(base) + StrOfInt(k);
        month.Values["КАТ"] = c[0];
        p.Groups["Категории"].push_back(std::move(month));
      }
      ++base;
    }

    // Corrections belong to the initial pack, which is also the condition on their branch in the
    // table.
    if (type == 0) {
      // The totals are kept as decimal texts and add up the formatted amounts, so they match the
      // rows as printed.
      std::string u = "0.00", s = "0.00", n = "0.00";
      int k = 0;
      for (const std::vector<std::string> &c : pfr::CrimGroupsOf(card, pfr::KorrKeys)) {
        TXmlData r;
        // The group gives the year first and the period second, the reverse of their order in the
        // file.
        r.Values = {{"НомерСтроки", StrOfInt(++k)},
                    {"ТипСтроки", "МЕСЦ"},
                    {"коП", c[1]},
                    {"коГ", c[0]},
                    {"коУ", pfr::PfrMoney(c[2])},
                    {"коС", pfr::PfrMoney(c[3])},
                    {"коН", pfr::PfrMoney(c[4])}};
        u = NumStrAdd(u, r.Values["коУ"]);
        s = NumStrAdd(s, r.Values["коС"]);
        n = NumStrAdd(n, r.Values["коН"]);
        p.Groups["Корректировки"].push_back(std::move(r));
      }
      // Here the total follows its rows, unlike the categories, where it leads. It takes the next
      // number and has no period or year, and a card without corrections gets no total.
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

    if (sums) {
      // These rows have their own numbering and their own codes, 700 to 703 for the first group
      // and 710 to 713 for the second.
      int tariffRow = 0, tariffBase = 70;
      for (const std::vector<std::string> &c : pfr::CrimGroupsOf(card, pfr::DoptarKeys)) {
        // c: Дк, then Д1 Д2 of the earlier months, month 1, month 2, month 3.
        const std::string code = StrTrim(c[0]);
        TXmlData total;
        // The two sums alternate in the group: odd indexes hold the first, even ones the second.
        // Each total spans the earlier months and the three of the quarter.
        total.Values = {{"НомерСтроки", StrOfInt(++tariffRow)},
                        {"ТипСтроки", "ИТОГ"},
                        {"КодСтроки", StrOfInt(tariffBase) + "0"},
                        {"Дк", code},
                        {"Д1", pfr::PfrMoney(NumStrSum4(c[1], c[3], c[5], c[7]))},
                        {"Д2", pfr::PfrMoney(NumStrSum4(c[2], c[4], c[6], c[8]))}};
        p.Groups["ДопТариф"].push_back(std::move(total));
        for (int k = 1; k <= 3; ++k) {
          // Index 0 holds the code and 1 and 2 the earlier months, so month 2 is read from 5 and
          // 6.
          const std::string &d1 = c[1 + k * 2], &d2 = c[2 + k * 2];
          // A month is left out when both amounts are zero; one that is not zero keeps it. The row
          // number is raised after this test and so has no gaps.
          if (!NumStrNonZero(d1) && !NumStrNonZero(d2))
            continue;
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
        ++tariffBase;
      }

      int period = 0;
      for (const pfr::TCrimPeriod &c :
           pfr::CrimQuarterPeriods(card, Pack.QuarterStart, Pack.QuarterEnd)) {
        const auto at = [&c](const char *Key) { return c.Value(Key); };
        const std::string &start = c.Start, &end = c.End;
        TXmlData s;
        // СДк is set once, but the table reads it in two places: as the coefficient beside СТ and
        // as the list position beside СО.
        s.Values = {{"НомерСтроки", StrOfInt(++period)},
                    {"Начало", Dotted(start)},
                    {"Конец", Dotted(end)},
                    {"СДк", at("СДк")},
                    {"СС1", pfr::PfrCount(at("СС1"))},
                    {"СС2", pfr::PfrCount(at("СС2"))},
                    {"СД1", pfr::PfrCount(at("СД1"))},
                    {"СД2", pfr::PfrCount(at("СД2"))},
                    {"СДс", pfr::PfrMoney(at("СДс"))}};
        // One filled mark is enough to set Льготы, which opens the branch of special conditions
        // and its count of 1. Hours, minutes or a rate without a mark do not open it.
        for (const char *k : {"СТ", "СО", "СС", "СД", "ССп"}) {
          s.Values[k] = StrToUpper(at(k));
          if (!s.Values[k].empty())
            s.Values["Льготы"] = "1";
        }
        p.Groups["Стаж"].push_back(std::move(s));
      }
    }
    persons.push_back(std::move(p));
    RowDone(line, LineCount);
  }

  pfr::TPfrEnvelope envelope;
  envelope.Program = Edition.Base.XmlProgram;
  envelope.Version = Edition.Base.XmlVersion;
  envelope.PackAttrs = pfr::PfrPackInFile;
  PackWrite(envelope, CrimXmlTable(), d);
  LogWrite(0, " Формирование сведений завершено");
}

} // namespace pfrcalc15a

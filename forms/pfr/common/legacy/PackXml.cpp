#include "forms/pfr/common/legacy/PackXml.h"

#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/LegacyPeriod.h"
#include "forms/pfr/common/legacy/PackList.h"
#include "forms/pfr/common/legacy/PackPeriods.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <stdexcept>

namespace pfrlegacy {

namespace {

using namespace pfr::xmlrows;

// A line of its own, written as the format spells it.
TXmlRow Line(int Depth, const char *Text, TXmlWhen When) {
  const std::string text = Text;
  return {.Level = Depth,
          .When = std::move(When),
          .Step = [text](TFormEFFile &Window, const TXmlScope &) { Window.LineAdd(text); }};
}
TXmlWhen IfEmpty(const char *Key) {
  return [k = std::string(Key)](const TXmlScope &s) { return s.Value(k).empty(); };
}

// Flags of the data: a corrective or cancelling pack names the corrected period, an initial or
// corrective one carries its sums, addresses and periods.
const TXmlWhen Corrected = XmlIfText("Кор");
const TXmlWhen WithSums = XmlIfText("Суммы");

const char *const DocSpis = "СВЕДЕНИЯ_О_СТРАХОВЫХ_ВЗНОСАХ_И_СТРАХОВОМ_СТАЖЕ_ЗЛ";
const char *const DocNova = "СВЕДЕНИЯ_О_СУММЕ_ВЫПЛАТ_О_СТРАХОВЫХ_ВЗНОСАХ_И_СТРАХОВОМ_СТАЖЕ_ЗЛ";

void Append(TXmlTable &Table, std::initializer_list<TXmlRow> Rows) {
  Table.insert(Table.end(), Rows.begin(), Rows.end());
}

// The inventory up to its category. Indented: with the blanks the SZV-6-3 file puts before
// the lines; the older files write none.
void InventoryHead(TXmlTable &t, const char *Root, const char *Doc, bool Indented) {
  const auto at = [Indented](int Indent) { return Indented ? Indent : 0; };
  // clang-format off
  Append(t, {
      Node(0, 0, Root),
        Fixed(1, at(2), "НомерВпачке", "1"),
        Fixed(1, at(2), "ТипВходящейОписи", "ОПИСЬ ПАЧКИ"),
        Node(1, at(2), "СоставительПачки"),
          Node(2, at(4), "НалоговыйНомер"),
            Leaf(3, at(6), "ИНН", "ИНН"),
            Leaf(3, at(6), "КПП", "КПП"),
          Leaf(2, at(4), "Форма", "Форма"),
          Leaf(2, at(4), "НаименованиеОрганизации", "НаименованиеОрганизации"),
          Leaf(2, at(4), "НаименованиеКраткое", "НаименованиеКраткое"),
          Leaf(2, at(4), "РегистрационныйНомер", "РегистрационныйНомер"),
        Node(1, at(2), "НомерПачки"),
          Leaf(2, at(4), "Основной", "Основной"),
        Node(1, at(2), "СоставДокументов"),
          Fixed(2, at(4), "Количество", "1"),
          Node(2, at(4), "НаличиеДокументов"),
            Fixed(3, at(4), "ТипДокумента", Doc),
            Leaf(3, at(4), "Количество", "Количество"),
        Leaf(1, at(2), "ДатаСоставления", "ДатаСоставления"),
        Leaf(1, at(2), "ТипСведений", "ТипСведений"),
        Leaf(1, at(2), "КодКатегории", "КодКатегории"),
  });
  // clang-format on
}

// The inventory up to and with its corrected period.
void InventoryHead(TXmlTable &t, const char *Root, const char *Doc) {
  InventoryHead(t, Root, Doc, false);
  // clang-format off
  Append(t, {
        Node(1, 0, "ОтчетныйПериод"),
          Leaf(2, 2, "Квартал", "Квартал"),
          Leaf(2, 2, "Год", "Год"),
        Node(1, 0, "КорректируемыйОтчетныйПериод", Corrected),
          Leaf(2, 2, "Квартал", "КорКвартал"),
          Leaf(2, 2, "Год", "КорГод"),
  });
  // clang-format on
}

// The contribution totals of the inventory; Indent of their values.
void InventorySums(TXmlTable &t, TXmlWhen When) {
  // clang-format off
  Append(t, {
        Node(1, 0, "СуммаВзносовНаСтраховую", When),
          Leaf(2, 2, "Начислено", "СтрНачислено"),
          Leaf(2, 2, "Уплачено", "СтрУплачено"),
        Node(1, 0, "СуммаВзносовНаНакопительную", When),
          Leaf(2, 2, "Начислено", "НакНачислено"),
          Leaf(2, 2, "Уплачено", "НакУплачено"),
  });
  // clang-format on
}

// The person document up to and with its name.
void PersonHead(TXmlTable &t, const char *Doc, bool Nova) {
  t.push_back(Each(Node(0, 0, Doc), "ЗЛ"));
  t.push_back(Leaf(1, 2, "НомерВпачке", "НомерВпачке"));
  if (!Nova)
    t.push_back(Leaf(1, 2, "ВидФормы", "ВидФормы"));
  // clang-format off
  Append(t, {
        Leaf(1, 2, "ТипСведений", "ТипСведений"),
        Leaf(1, 2, "РегистрационныйНомер", "РегистрационныйНомер"),
        Leaf(1, 2, "НаименованиеКраткое", "НаименованиеКраткое"),
        Node(1, 2, "НалоговыйНомер"),
          Leaf(2, 4, "ИНН", "ИНН"),
          Leaf(2, 4, "КПП", "КПП"),
        Leaf(1, 2, "КодКатегории", "КодКатегории"),
        Node(1, 2, "ОтчетныйПериод"),
          Leaf(2, 4, "Квартал", "Квартал"),
          Leaf(2, 4, "Год", "Год"),
        Node(1, 2, "КорректируемыйОтчетныйПериод", Corrected),
          Leaf(2, 4, "Квартал", "КорКвартал"),
          Leaf(2, 4, "Год", "КорГод"),
  });
  if (Nova)
    t.push_back(Leaf(1, 2, "РегистрационныйНомерКорректируемогоПериода", "РегНомерКор", Corrected));
  Append(t, {
        Leaf(1, 2, "СтраховойНомер", "СтраховойНомер"),
        Node(1, 2, "ФИО"),
          Leaf(2, 4, "Фамилия", "Фамилия"),
          Leaf(2, 4, "Имя", "Имя"),
          Leaf(2, 4, "Отчество", "Отчество"),
  });
  // clang-format on
}

// A place of the address: its name and abbreviation, or the empty element.
void AddressPlace(TXmlTable &t, const char *Name, const char *NameKey, const char *ShortKey,
                  const char *Empty) {
  t.push_back(Node(3, 0, Name, XmlIfText(NameKey)));
  t.push_back(Leaf(4, 0, "ГеографическоеНазвание", NameKey));
  t.push_back(Leaf(4, 0, "Сокращение", ShortKey));
  t.push_back(Line(3, Empty, IfEmpty(NameKey)));
}
// The house, building and flat: the fixed abbreviation and the number, or the empty element.
void AddressNumber(TXmlTable &t, const char *Name, const char *Short, const char *Key,
                   const char *Empty) {
  t.push_back(Node(3, 0, Name, XmlIfText(Key)));
  t.push_back(Fixed(4, 0, "Сокращение", Short));
  t.push_back(Leaf(4, 0, "Номер", Key));
  t.push_back(Line(3, Empty, IfEmpty(Key)));
}

void Address(TXmlTable &t) {
  // clang-format off
  Append(t, {
        Node(1, 0, "АдресЗЛ", WithSums),
          Fixed(2, 0, "ТипАдреса", "РОССИЙСКИЙ"),
          Leaf(2, 0, "Индекс", "РИ"),
          Node(2, 0, "РоссийскийАдрес"),
            Node(3, 0, "Регион"),
              Leaf(4, 0, "ГеографическоеНазвание", "РРН"),
              Leaf(4, 0, "Сокращение", "РРС"),
  });
  // clang-format on
  AddressPlace(t, "Район", "РЙН", "РЙС", "<Район />");
  AddressPlace(t, "Город", "РГН", "РГС", "<Город />");
  AddressPlace(t, "НаселенныйПункт", "РПН", "РПС", "<НаселенныйПункт />");
  AddressPlace(t, "Улица", "РУН", "РУС", "<Улица />");
  AddressNumber(t, "Дом", "Д", "РД", "<Дом />");
  AddressNumber(t, "Корпус", "КОРПУС", "РО", "<Корпус />");
  AddressNumber(t, "Квартира", "КВ", "РК", "<Квартира />");
}

void PersonSums(TXmlTable &t, int ValueIndent) {
  Append(t, {
                Node(1, 0, "СуммаВзносовНаСтраховую", WithSums),
                Leaf(2, ValueIndent, "Начислено", "ССЧ"),
                Leaf(2, ValueIndent, "Уплачено", "УСЧ"),
                Node(1, 0, "СуммаВзносовНаНакопительную", WithSums),
                Leaf(2, ValueIndent, "Начислено", "СНЧ"),
                Leaf(2, ValueIndent, "Уплачено", "УНЧ"),
            });
}

// The service periods of the group "Стаж", with their special conditions.
void Periods(TXmlTable &t) {
  const TXmlWhen special = XmlIfText("Льготы");
  // clang-format off
  Append(t, {
        Each(Node(1, 0, "СтажевыйПериод", WithSums), "Стаж"),
          Leaf(2, 0, "НомерСтроки", "НомерСтроки"),
          Leaf(2, 0, "ДатаНачалаПериода", "Начало"),
          Leaf(2, 0, "ДатаКонцаПериода", "Конец"),
          Fixed(2, 0, "КоличествоЛьготныхСоставляющих", "1", special),
          Node(2, 0, "ЛьготныйСтаж", special),
            Fixed(3, 0, "НомерСтроки", "1"),
            Node(3, 0, "ОсобенностиУчета"),
              Node(4, 0, "ТерриториальныеУсловия", XmlIfText("СТ")),
                Leaf(5, 0, "ОснованиеТУ", "СТ"),
                Leaf(5, 0, "Коэффициент", "СДк"),
              Node(4, 0, "ОсобыеУсловияТруда", XmlIfText("СО")),
                Leaf(5, 0, "ОснованиеОУТ", "СО"),
                Leaf(5, 0, "ПозицияСписка", "СДк"),
              Leaf(4, 0, "ДекретДети", "ССп", XmlIfText("ССп")),
              Node(4, 0, "ВыслугаЛет", XmlIfText("СД")),
                Leaf(5, 0, "ОснованиеВЛ", "СД"),
                Node(5, 0, "ВыработкаВчасах"),
                  Leaf(6, 0, "Часы", "СД1"),
                  Leaf(6, 0, "Минуты", "СД2"),
                Leaf(5, 0, "ДоляСтавки", "СДс"),
              Node(4, 0, "ИсчисляемыйСтаж", XmlIfText("СС")),
                Leaf(5, 0, "ОснованиеИС", "СС"),
                Node(5, 0, "ВыработкаВчасах"),
                  Leaf(6, 0, "Часы", "СС1"),
                  Leaf(6, 0, "Минуты", "СС2"),
  });
  // clang-format on
}

// A payment row of the SZV-6-4 document: by month (with "Месяц") or the total.
void PaymentRows(TXmlTable &t, const char *Name, const char *Group, const char *Type, bool Month,
                 std::initializer_list<std::pair<const char *, const char *>> Sums) {
  t.push_back(Each(Node(1, 2, Name), Group));
  t.push_back(Fixed(2, 4, "ТипСтроки", Type));
  if (Month)
    t.push_back(Leaf(2, 4, "Месяц", "Месяц"));
  for (const auto &[name, key] : Sums)
    t.push_back(Leaf(2, 4, name, key));
}

const char *const IncomeNames[] = {"СуммаВыплатВсего",
                                   "СуммаВыплатНачисленыСтраховыеВзносыНеПревышающие",
                                   "СуммаВыплатНачисленыСтраховыеВзносыПревышающие"};
const char *const ExtraNames[] = {"СуммаВыплатПоДопТарифу27-1", "СуммаВыплатПоДопТарифу27-2-18"};

// The card's keys of the income rows: by month j (1..3) and the total "К".
std::string IncomeKey(int Column, const std::string &Month) {
  static const char *const stems[] = {"Ч", "Чд", "Чх"};
  return stems[Column] + Month;
}
std::string ExtraKey(int Column, const std::string &Month) {
  return std::string(Column == 0 ? "Ч1" : "Ч2") + Month;
}

std::string Date(const std::string &YMD) { return YMDToDateTextSep(YMD, ".", ""); }

const char *const DocSzv63 = "СВЕДЕНИЯ_О_СУММЕ_ВЫПЛАТ_И_ВОЗНАГРАЖДЕНИЙ";

// The two sums of a line of "СуммаВыплатИвознаграждений".
void Szv63Sums(TXmlTable &t, int Depth, int Indent) {
  Append(t, {Leaf(Depth, Indent, "СуммаВыплатВсего", "Всего"),
             Leaf(Depth, Indent, "СуммаВыплатНачисленыСтраховыеВзносы", "Облагаемая")});
}

} // namespace

std::string XmlInfoKindOf(const std::string &PackInfoKind) {
  static const std::pair<const char *, const char *> kinds[] = {
      {"исходные", "исходная"}, {"корректирующие", "корректирующая"}, {"отменяющие", "отменяющая"}};
  for (const auto &[pack, file] : kinds)
    if (PackInfoKind == pack)
      return file;
  return {};
}

const TXmlTable &SpisXmlTable() {
  static const TXmlTable table = [] {
    TXmlTable t;
    InventoryHead(t, "ВХОДЯЩАЯ_ОПИСЬ_ПО_СТРАХОВЫМ_ВЗНОСАМ", DocSpis);
    InventorySums(t, WithSums);
    PersonHead(t, DocSpis, false);
    Address(t);
    PersonSums(t, 0);
    t.push_back(Leaf(1, 2, "ДатаЗаполнения", "ДатаСоставления"));
    Periods(t);
    return t;
  }();
  return table;
}

const TXmlTable &NovaXmlTable() {
  static const TXmlTable table = [] {
    TXmlTable t;
    InventoryHead(t, "ВХОДЯЩАЯ_ОПИСЬ_ПО_СУММАМ_ВЫПЛАТ_И_ПО_СТРАХОВЫМ_ВЗНОСАМ", DocNova);
    // clang-format off
    Append(t, {
        Leaf(1, 0, "ТипДоговора", "ТипДоговора"),
        Node(1, 0, "СуммаВыплатИвознагражденийВпользуЗЛ"),
          Fixed(2, 2, "ТипСтроки", "ИТОГ"),
          Leaf(2, 2, IncomeNames[0], "ВыплатВсего"),
          Leaf(2, 2, IncomeNames[1], "ВыплатДо"),
          Leaf(2, 2, IncomeNames[2], "ВыплатСверх"),
    });
    // clang-format on
    InventorySums(t, {});
    PersonHead(t, DocNova, true);
    t.push_back(Leaf(1, 2, "ТипДоговора", "ДГВ"));
    const auto income = {std::pair{IncomeNames[0], "Ч0"}, std::pair{IncomeNames[1], "Ч1"},
                         std::pair{IncomeNames[2], "Ч2"}};
    const auto extra = {std::pair{ExtraNames[0], "Ч0"}, std::pair{ExtraNames[1], "Ч1"}};
    PaymentRows(t, "СуммаВыплатИвознагражденийВпользуЗЛ", "ВыплатыМес", "МЕСЦ", true, income);
    PaymentRows(t, "СуммаВыплатИвознагражденийВпользуЗЛ", "ВыплатыИтог", "ИТОГ", false, income);
    PaymentRows(t, "СуммаВыплатИвознагражденийПоДопТарифу", "ДопМес", "МЕСЦ", true, extra);
    PaymentRows(t, "СуммаВыплатИвознагражденийПоДопТарифу", "ДопИтог", "ИТОГ", false, extra);
    PersonSums(t, 4);
    Periods(t);
    t.push_back(Leaf(1, 2, "ДатаЗаполнения", "ДатаСоставления"));
    return t;
  }();
  return table;
}

const TXmlTable &Szv63XmlTable() {
  static const TXmlTable table = [] {
    TXmlTable t;
    // clang-format off
    InventoryHead(t, "ВХОДЯЩАЯ_ОПИСЬ_ПО_СУММАМ_ВЫПЛАТ", DocSzv63, true);
    Append(t, {
          Leaf(1, 2, "ТипДоговора", "ТипДоговора"),
          Leaf(1, 2, "ОтчетныйГод", "Год"),
          Node(1, 2, "СуммаВыплатИвознаграждений", WithSums),
            Fixed(2, 4, "ТипСтроки", "ИТОГО ПО ПАЧКЕ"),
    });
    Szv63Sums(t, 2, 4);
    Append(t, {
        Each(Node(0, 0, DocSzv63), "ЗЛ"),
          Leaf(1, 2, "НомерВпачке", "НомерВпачке"),
          Leaf(1, 2, "ТипСведений", "ТипСведений"),
          Leaf(1, 2, "СтраховойНомер", "СтраховойНомер"),
          Node(1, 2, "ФИО"),
            Leaf(2, 4, "Фамилия", "Фамилия"),
            Leaf(2, 4, "Имя", "Имя"),
            Leaf(2, 4, "Отчество", "Отчество"),
          Leaf(1, 2, "РегистрационныйНомер", "РегистрационныйНомер"),
          Leaf(1, 2, "НаименованиеКраткое", "НаименованиеКраткое"),
          Node(1, 2, "НалоговыйНомер"),
            Leaf(2, 4, "ИНН", "ИНН"),
            Leaf(2, 4, "КПП", "КПП"),
          Leaf(1, 2, "КодКатегории", "КодКатегории"),
          Leaf(1, 2, "ТипДоговора", "ТипДоговора"),
          Leaf(1, 2, "ОтчетныйГод", "Год"),
          Leaf(1, 2, "ДатаЗаполнения", "ДатаСоставления"),
          Each(Node(1, 2, "СуммаВыплатИвознаграждений"), "Месяцы"),
            Fixed(2, 4, "ТипСтроки", "МЕСЯЦ"),
            Leaf(2, 4, "Месяц", "Месяц"),
    });
    Szv63Sums(t, 2, 4);
    Append(t, {
          Each(Node(1, 2, "СуммаВыплатИвознаграждений"), "Итог"),
            Fixed(2, 4, "ТипСтроки", "ИТОГО"),
    });
    Szv63Sums(t, 2, 4);
    // clang-format on
    return t;
  }();
  return table;
}

TPackXml::TPackXml(TLegacyEdition &Edition, TPackUse &Use, bool Nova, QWidget *Owner)
    : pfr::TFormPfrXml(Owner), Edition(Edition), Use(Use), Nova(Nova) {
  setObjectName(Nova ? QStringLiteral("NovaXml") : QStringLiteral("SpisXml"));
  DocumentFolder = Edition.PathJob();
}

void TPackXml::ProgressReset() {
  pfr::TFormPfrXml::ProgressReset();
  GaugeProgress->setMaximum(LineCount + 1);
}

void TPackXml::BodyBuild() {
  const pfr::TPfrReport &report = Edition.Report();
  const std::string lead = Nova ? " " : "  ";
  LogWrite(0, lead + "Формирование сведений...");
  LabelProgress->setText(CpToQt("Заголовок файла"));
  QCoreApplication::processEvents();

  const int32_t kind = Use.PackKind;
  const bool corrected = kind == 1 || kind == 2, sums = kind == 0 || kind == 1;
  TXmlData d;
  const auto total = [this](int Column) { return pfr::PfrMoney(Total ? Total(Column) : ""); };
  const std::string number = StrTrim(PackNumber);
  d.Values = {
      {"ИНН", report.ReportINN},
      {"КПП", report.ReportKPP},
      {"Форма", StrToUpper(report.ReportForma)},
      {"НаименованиеОрганизации", StrToUpper(report.ReportFirmName)},
      {"НаименованиеКраткое", StrToUpper(report.ReportNameShort)},
      {"РегистрационныйНомер", StrToUpper(report.ReportRegNumber)},
      {"Основной", number.size() <= 4 ? StrPadLeft(number, '0', 5) : number},
      {"Количество", StrOfInt(LineCount)},
      {"ДатаСоставления", Date(report.ReportDate)},
      {"ТипСведений", StrToUpper(InfoKind)},
      {"КодКатегории", StrToUpper(StrTrim(CategoryCode))},
      {"Квартал", pfr::PfrPeriodCode(report.ReportYear, report.ReportPeriod)},
      {"Год", report.ReportYear},
      {"КорКвартал", Use.PeriodCode},
      {"КорГод", Use.PackYear},
      {"Кор", corrected ? "1" : ""},
      {"Суммы", sums ? "1" : ""},
      {"СтрНачислено", total(PackColInsAccrued)},
      {"СтрУплачено", total(PackColInsPaid)},
      {"НакНачислено", total(PackColFundAccrued)},
      {"НакУплачено", total(PackColFundPaid)},
  };
  if (Nova) {
    d.Values["ТипДоговора"] = StrToUpper(Use.PackContract);
    d.Values["ВыплатВсего"] = total(PackColNovaIncome);
    d.Values["ВыплатДо"] = total(PackColNovaIncome + 1);
    d.Values["ВыплатСверх"] = total(PackColNovaIncome + 2);
    d.Values["РегНомерКор"] = Use.CorrRegNumber;
  }
  GaugeProgress->setValue(GaugeProgress->value() + 1);

  std::vector<TXmlData> &persons = d.Groups["ЗЛ"];
  for (int line = 0; line < LineCount && !CancelRequested(); ++line) {
    TLxBase card;
    // A card that cannot be read would still be counted by the inventory.
    if (!CardRead || !CardRead(line, card))
      throw std::runtime_error("Карточка строки " + StrOfInt(line + 1) + " не прочитана");
    const auto v = [&card](const char *Key) { return card.FieldGet(Key, ""); };
    const std::string names =
        StrToUpper(v("ФАМ")) + " " + StrToUpper(v("ИМЯ")) + " " + StrToUpper(v("ОТЧ"));
    const std::string no = StrPadLeft(StrOfInt(line + 1), '0', 3);
    if (Nova)
      LogWrite(0, "  " + no + " (" + StrTrim(v("ТБН")) + ") \"" + StrTrim(v("СРН")) + "\" " +
                      StrTrim(StrToUpper(StrTrim(v("ФАМ"))) + " " + StrToUpper(StrTrim(v("ИМЯ"))) +
                              " " + StrToUpper(StrTrim(v("ОТЧ")))));
    else
      LogWrite(0, "  " + no + " " + v("СРН") + " " + names);
    TXmlData p;
    p.Values = {{"НомерВпачке", StrOfInt(line + 2)}, {"ВидФормы", FullForm ? "СЗВ-6-1" : "СЗВ-6-2"},
                {"СтраховойНомер", v("СРН")},        {"Фамилия", StrToUpper(v("ФАМ"))},
                {"Имя", StrToUpper(v("ИМЯ"))},       {"Отчество", StrToUpper(v("ОТЧ"))},
                {"ДГВ", StrToUpper(v("ДГВ"))}};
    for (const char *k : {"РИ", "РРН", "РРС", "РЙН", "РЙС", "РГН", "РГС", "РПН", "РПС", "РУН",
                          "РУС", "РД", "РО", "РК"})
      p.Values[k] = StrToUpper(v(k));
    for (const char *k : {"ССЧ", "УСЧ", "СНЧ", "УНЧ"})
      p.Values[k] = Nova ? pfr::PfrMoney(v(k)) : card.FieldGet(k, "0.00");
    if (Nova && sums) {
      // A whole year's report (code "0") keeps the months of its last quarter.
      const int first = PeriodFirstMonth(Use.PackYear, Use.PackPeriod) - 1;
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
    if (sums) {
      int32_t n = 0;
      for (const TPackPeriod &period :
           PackPeriodsOf(card, Use.PeriodBegin, Use.PeriodEnd, !(Nova || FullForm))) {
        const auto quoted = [this](const std::string &Date) {
          return Nova ? "\"" + Date + "\"" : Date;
        };
        if (period.Start != period.RawStart)
          LogWrite(0, "   Начало стажа " + quoted(period.RawStart) + " заменено на " +
                          quoted(period.Start));
        if (period.End != period.RawEnd && (Nova || !period.RawEnd.empty()))
          LogWrite(0,
                   "   Конец стажа " + quoted(period.RawEnd) + " заменен на " + quoted(period.End));
        TXmlData s;
        s.Values = {{"НомерСтроки", StrOfInt(++n)},
                    {"Начало", Date(period.Start)},
                    {"Конец", Date(period.End)}};
        if (Nova || FullForm) {
          for (const char *k : {"СТ", "СО", "СС", "СД", "ССп"})
            s.Values[k] = StrToUpper(StrTrim(period.Value(k)));
          s.Values["СДк"] = StrTrim(period.Value("СДк"));
          for (const char *k : {"СД1", "СД2", "СС1", "СС2"})
            s.Values[k] = pfr::PfrCount(period.Value(k));
          s.Values["СДс"] = pfr::PfrMoney(period.Value("СДс"));
          for (const char *k : {"СТ", "СО", "СС", "СД", "ССп"})
            if (!s.Values[k].empty())
              s.Values["Льготы"] = "1";
        }
        p.Groups["Стаж"].push_back(std::move(s));
      }
    }
    persons.push_back(std::move(p));
    RowDone(line, LineCount);
  }

  // The saved file's name and "ИмяФайла" are one text.
  FileName = pfr::PfrPackFileName(report.ReportYear, report.ReportRegNumber, number);
  pfr::TPfrEnvelope envelope;
  envelope.Program = Edition.XmlProgram;
  envelope.Version = Edition.XmlVersion;
  envelope.Xmlns = Edition.XmlNamespace;
  envelope.PackAttrs = pfr::PfrPackInFile;
  envelope.HeaderIndented = false;
  PackWrite(envelope, Nova ? NovaXmlTable() : SpisXmlTable(), d);
  LogWrite(0, lead + "Формирование сведений завершено");
}

TSzv63Xml::TSzv63Xml(TLegacyEdition &Edition, QWidget *Owner)
    : pfr::TFormPfrXml(Owner), Edition(Edition) {
  setObjectName(QStringLiteral("SpisXml"));
  DocumentFolder = Edition.PathJob();
}

void TSzv63Xml::ProgressReset() {
  pfr::TFormPfrXml::ProgressReset();
  GaugeProgress->setMaximum(LineCount + 1);
}

void TSzv63Xml::BodyBuild() {
  const pfr::TPfrReport &report = Edition.Report();
  LogWrite(0, "  Формирование сведений...");
  LabelProgress->setText(CpToQt("Заголовок файла"));
  QCoreApplication::processEvents();
  const std::string number = pfr::PackNumberPad(StrTrim(PackNumber));
  TXmlData d;
  d.Values = {
      {"ИНН", report.ReportINN},
      {"КПП", report.ReportKPP},
      {"Форма", StrToUpper(report.ReportForma)},
      {"НаименованиеОрганизации", StrToUpper(report.ReportFirmName)},
      {"НаименованиеКраткое", StrToUpper(report.ReportNameShort)},
      {"РегистрационныйНомер", StrToUpper(report.ReportRegNumber)},
      {"Основной", number},
      {"Количество", StrOfInt(LineCount)},
      {"ДатаСоставления", Date(report.ReportDate)},
      {"ТипСведений", StrToUpper(InfoKind)},
      {"КодКатегории", StrToUpper(StrTrim(Category))},
      {"ТипДоговора", CivilLaw ? "ГРАЖДАНСКО-ПРАВОВОЙ" : "ТРУДОВОЙ"},
      {"Год", Year},
      {"Суммы", Cancelling ? "" : "1"},
      {"Всего", pfr::PfrMoney(TotalAll)},
      {"Облагаемая", pfr::PfrMoney(TotalTaxable)},
  };
  GaugeProgress->setValue(GaugeProgress->value() + 1);
  std::vector<TXmlData> &persons = d.Groups["ЗЛ"];
  for (int line = 0; line < LineCount && !CancelRequested(); ++line) {
    TLxBase card;
    // The inventory counts every line: an unread card would leave a gap in the numbers.
    if (!CardRead || !CardRead(line, card))
      throw std::runtime_error("Карточка строки " + StrOfInt(line + 1) + " не прочитана");
    const auto v = [&card](const std::string &Key) { return card.FieldGet(Key, ""); };
    LogWrite(0, "  " + StrPadLeft(StrOfInt(line + 1), '0', 3) + " " + v("СРН") + " " +
                    StrToUpper(v("ФАМ")) + " " + StrToUpper(v("ИМЯ")) + " " + StrToUpper(v("ОТЧ")));
    TXmlData p;
    p.Values = {{"НомерВпачке", StrOfInt(line + 2)},
                {"СтраховойНомер", v("СРН")},
                {"Фамилия", StrToUpper(v("ФАМ"))},
                {"Имя", StrToUpper(v("ИМЯ"))},
                {"Отчество", StrToUpper(v("ОТЧ"))}};
    const auto sums = [&p](const char *Group, const std::string &All, const std::string &Taxable,
                           const std::string &Month) {
      TXmlData row;
      row.Values = {
          {"Всего", pfr::PfrMoney(All)}, {"Облагаемая", pfr::PfrMoney(Taxable)}, {"Месяц", Month}};
      if (NumStrNonZero(row.Values["Всего"]) || NumStrNonZero(row.Values["Облагаемая"]))
        p.Groups[Group].push_back(std::move(row));
    };
    if (!Cancelling) {
      for (int m = 1; m <= 12; ++m) {
        const std::string mm = StrPadLeft(StrOfInt(m), '0', 2);
        sums("Месяцы", v("У" + mm), v("у" + mm), StrOfInt(m));
      }
      sums("Итог", v("Сум"), v("Соб"), "");
    }
    persons.push_back(std::move(p));
    RowDone(line, LineCount);
  }
  FileName = pfr::PfrPackFileName(Year, report.ReportRegNumber, number);
  pfr::TPfrEnvelope envelope;
  envelope.Program = Edition.XmlProgram;
  envelope.Version = Edition.XmlVersion;
  envelope.Xmlns = Edition.XmlNamespace;
  envelope.PackAttrs = pfr::PfrPackInFile;
  envelope.Xmlns = false;
  PackWrite(envelope, Szv63XmlTable(), d);
  LogWrite(0, "  Формирование сведений завершено");
}

} // namespace pfrlegacy

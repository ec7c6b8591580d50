/*
 * Turns one report into the XML document of the form. SzvsData flattens the report into named text
 * values, with a group item per person and, inside it, one per service period; SzvsTable lists the
 * elements as rows by nesting level that fetch those values by name. SzvsWrite hands both to
 * XmlFileWrite, and rows made by Progress move the file window's label and gauge on the way. The
 * two sides meet in the value and group names alone, so a name changed in one must be changed in
 * the other.
 */
#include "forms/pfr-records/ServiceRecords17a/SzvsFile.h"

#include "forms/pfr/common/ServicePeriodText.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QLabel>
#include <QProgressBar>
#include <algorithm>

namespace servicerecords17a {

using pfrrecords::ServicePeriodClip;
using pfrrecords::TPeriodClipped;
using pfrrecords::TYearBounds;

namespace {

const char *const GroupPersons = "ЗЛ";
const char *const GroupPeriods = "Периоды";

// Early-pension bases whose amounts are hours and minutes, not months and days.
const char *const HoursBases[] = {"РЕАКТИВН", "НОРМСП", "27-ПД",  "27-ПДРК", "САМОЛЕТ",
                                  "СПЕЦАВ",   "ИТСИСП", "ЛЕТИСП", "ИНСПЕКТ", "ИТСМАВ"};

std::string Yes(bool B) { return B ? "1" : ""; }
// Empty text stays empty, so that an IfText row can drop the element instead of writing a zero.
std::string Integer(const std::string &Text) {
  const std::string t = StrTrim(Text);
  return t.empty() ? t : StrOfInt(IntOfStr(t));
}

// The amounts of a basis: its two values, the block's kind ("Ч" hours, "К" calendar, none
// when both are empty).
void AmountPut(TXmlData &Item, const std::string &Prefix, const std::string &X,
               const std::string &Y, bool Hours) {
  // With X "7", Y empty and Hours true, Ч is "1", К is empty, X is "7" and Y stays empty. With
  // both amounts blank neither mark is set, and neither block is written.
  const bool any = !StrTrim(X).empty() || !StrTrim(Y).empty();
  Item.Values[Prefix + "Ч"] = Yes(any && Hours);
  Item.Values[Prefix + "К"] = Yes(any && !Hours);
  Item.Values[Prefix + "X"] = Integer(X);
  Item.Values[Prefix + "Y"] = Integer(Y);
}

// The copy is trimmed first, so a field of blanks counts as unfilled in the clipping and in the
// tests below. The marks ОУТ, ИС and ВЛ are set as soon as one field of their block is filled,
// even when the basis itself is empty.
TXmlData PeriodItem(const TServicePeriod &Raw, const TYearBounds &Year) {
  TServicePeriod p = Raw;
  for (std::string &v : p)
    v = StrTrim(v);
  const TPeriodClipped c = ServicePeriodClip(p, Year);
  TXmlData item;
  auto &v = item.Values;
  v["С"] = YMDDelimit(c.Start, "-");
  v["По"] = YMDDelimit(c.Finish, "-");
  // A dismissal is dated by the end of the clipped period, so it falls on the same day as По.
  v["ДатаУвольнения"] = c.Dismissed ? YMDDelimit(c.Finish, "-") : "";
  v["Особый"] = Yes(ServicePeriodSpecial(p));
  v["ТУ"] = p[spTer];
  v["ОУТ"] = Yes(!p[spWork].empty() || !p[spVysKod].empty());
  v["ОУТКод"] = p[spWork];
  v["ПозицияСписка"] = p[spVysKod];
  v["ИС"] = Yes(!p[spStav].empty() || !p[spStM].empty() || !p[spStD].empty());
  v["ИСОснование"] = p[spStav];
  AmountPut(item, "ИС", p[spStM], p[spStD], p[spStav] == "ВОДОЛАЗ");
  // Not counted in the ИС mark: it has an element of its own beside ИС, so filling it alone does
  // not open that block.
  v["ДопСведенияИС"] = p[spStPr];
  v["ВЛ"] =
      Yes(!p[spVys].empty() || !p[spVysM].empty() || !p[spVysD].empty() || !p[spVysSt].empty());
  v["ВЛОснование"] = p[spVys];
  AmountPut(item, "ВЛ", p[spVysM], p[spVysD],
            std::find(std::begin(HoursBases), std::end(HoursBases), p[spVys]) !=
                std::end(HoursBases));
  v["ДоляСтавки"] = p[spVysSt].empty() ? "" : StrOfFloat(2, FloatOfStr(p[spVysSt]));
  return item;
}

// The progress of the build: the part or person about to be written (none: the text stays), and
// the gauge Steps on for what was written.
TXmlRow Progress(int Level, std::function<std::string(const TXmlScope &)> Text, int Steps = 1) {
  // Text and Steps are captured by value because the row stays in the static table long after this
  // call. ProcessMessages lets the window repaint during the write.
  return {.Level = Level, .Step = [Text, Steps](TFormEFFile &W, const TXmlScope &S) {
            if (Text)
              W.LabelProgress->setText(CpToQt(Text(S)));
            W.GaugeProgress->setValue(W.GaugeProgress->value() + Steps);
            ProcessMessages();
          }};
}
auto Fixed(const char *Text) {
  return [Text](const TXmlScope &) { return std::string(Text); };
}

// The amount block of a basis at Level.
void AmountRows(TXmlTable &T, int Level, const std::string &Prefix) {
  using R = TXmlRule;
  // Both blocks read the same X and Y, so the marks alone decide whether X is hours or months and
  // Y minutes or days. AmountPut never sets both.
  T.push_back({.Level = Level, .Name = "ВС:ВыработкаВчасах", .When = XmlIfText(Prefix + "Ч")});
  T.push_back({Level + 2, "ВС:Часы", {}, {}, {}, Prefix + "X", R::IfText});
  T.push_back({Level + 2, "ВС:Минуты", {}, {}, {}, Prefix + "Y", R::IfText});
  T.push_back({.Level = Level, .Name = "ВС:ВыработкаКалендарная", .When = XmlIfText(Prefix + "К")});
  T.push_back({Level + 2, "ВС:ВсеМесяцы", {}, {}, {}, Prefix + "X", R::IfText});
  T.push_back({Level + 2, "ВС:ВсеДни", {}, {}, {}, Prefix + "Y", R::IfText});
}

// The insurer's four elements at level 6, in both parts.
void InsurerRows(TXmlTable &T) {
  using R = TXmlRule;
  T.push_back({4, "Страхователь"});
  T.push_back({6, "УТ:РегНомер", {}, {}, {}, "РегНомер"});
  T.push_back({6, "УТ:ИНН", {}, {}, {}, "ИНН"});
  // The КПП needs both an insurer of type "1" and a filled value; otherwise the element is left
  // out.
  T.push_back({6, "УТ:КПП", {}, XmlIfEquals("ТипСтрахователя", "1"), {}, "КПП", R::IfText});
  T.push_back({6, "ИС:Наименование", {}, {}, {}, "Наименование"});
}

void NameRows(TXmlTable &T, int Level, const std::string &Prefix) {
  using R = TXmlRule;
  T.push_back({Level, "УТ:Фамилия", {}, {}, {}, Prefix + "Фамилия", R::IfText});
  T.push_back({Level, "УТ:Имя", {}, {}, {}, Prefix + "Имя", R::IfText});
  T.push_back({Level, "УТ:Отчество", {}, {}, {}, Prefix + "Отчество", R::IfText});
}

} // namespace

const pfr::TEdPfrForm SzvsForm{{{"xmlns", "/ВС/СЗВ-СТАЖ/2017-01-01"},
                                {"xmlns:УТ", "/унифицированныеТипы/2014-01-01"},
                                {"xmlns:ВС", "/ВС/типы/2014-01-01"},
                                {"xmlns:РВ", "/ВС/типыРВ/2014-01-01"},
                                {"xmlns:ИС", "/ВС/типыИС/2017-01-01"},
                                {"xmlns:АФ", "/АФ"},
                                {"xmlns:АФ2", "/АФ/2016-06-21"},
                                {"xmlns:xs", XmlSchema, false}},
                               "СЗВ-СТАЖ"};

const TXmlTable &SzvsTable() {
  using R = TXmlRule;
  // Built on the first call and shared by later ones, so the rows must hold nothing of a
  // particular report; they reach its values through the scope given at writing.
  static const TXmlTable table = [] {
    TXmlTable t = {pfr::EdPfrRoot(SzvsForm)};
    for (TXmlRow &row : pfr::EdPfrServiceRows())
      t.push_back(std::move(row));
    // This row and the two progress rows reading СЗВ-СТАЖ each move the gauge by one and together
    // make up SzvsFileParts; a new part means changing that constant too.
    t.push_back(Progress(2, Fixed("ОДВ-1")));
    // clang-format off
    t.push_back({2, "ОДВ-1"});
    t.push_back({4, "Тип", {}, {}, {}, "ТипОДВ"});
    InsurerRows(t);
    t.insert(t.end(), {
        {4, "ОтчетныйПериод"},
        {6, "Код", {}, {}, {}, "Код"},
        {6, "Год", {}, {}, {}, "Год"},
        {4, "КоличествоЗЛ", {}, {}, {}, "КоличествоЗЛ"},
        {4, "Руководитель"},
        {6, "Должность", {}, {}, {}, "Должность"},
        {.Level = 6, .Name = "ФИО", .KeepOpen = true},
    });
    NameRows(t, 8, "Р");
    t.push_back({4, "ДатаЗаполнения", {}, {}, {}, "ДатаЗаполнения"});
    t.push_back(Progress(2, Fixed("СЗВ-СТАЖ")));
    t.push_back({2, "СЗВ-СТАЖ"});
    InsurerRows(t);
    // The row showing the person's number takes 0 steps: it changes the label before the person is
    // written and leaves the gauge where it is.
    t.insert(t.end(), {
        {4, "Тип", {}, {}, {}, "ТипСЗВ"},
        {4, "ОтчетныйПериод"},
        {6, "Код", {}, {}, {}, "Код"},
        {6, "Год", {}, {}, {}, "Год"},
        Progress(4, Fixed("СЗВ-СТАЖ")),
        {.Level = 4, .Name = "ЗЛ", .Each = GroupPersons},
        Progress(6, [](const TXmlScope &S) { return S.Value("НомерЗЛ"); }, 0),
        {.Level = 6, .Name = "ФИО", .KeepOpen = true},
    });
    NameRows(t, 8, "");
    // The row at level 5 has no name: it repeats the level 6 rows beneath it for each period
    // without an element of its own, so СтажевыйПериод and ДатаУвольнения stand side by side.
    t.insert(t.end(), {
        {6, "СНИЛС", {}, {}, {}, "СНИЛС"},
        {.Level = 5, .Each = GroupPeriods},
        {6, "СтажевыйПериод"},
        {8, "ИС:Период"},
        {10, "УТ:С", {}, {}, {}, "С"},
        {10, "УТ:По", {}, {}, {}, "По"},
        {8, "ИС:ЛьготныйСтаж", {}, XmlIfText("Особый")},
        {10, "ИС:ТУ", {}, XmlIfText("ТУ")},
        {12, "ИС:Основание", {}, {}, {}, "ТУ"},
        {10, "ИС:ОУТ", {}, XmlIfText("ОУТ")},
        {12, "ИС:Код", {}, {}, {}, "ОУТКод"},
        {12, "ИС:ПозицияСписка", {}, {}, {}, "ПозицияСписка", R::IfText},
        {10, "ИС:ИС", {}, XmlIfText("ИС")},
        {12, "ИС:Основание", {}, {}, {}, "ИСОснование", R::IfText},
    });
    AmountRows(t, 12, "ИС");
    t.insert(t.end(), {
        {10, "ИС:ДопСведенияИС", {}, {}, {}, "ДопСведенияИС", R::IfText},
        {10, "ИС:ВЛ", {}, XmlIfText("ВЛ")},
        {12, "ИС:Основание", {}, {}, {}, "ВЛОснование", R::IfText},
    });
    AmountRows(t, 12, "ВЛ");
    t.insert(t.end(), {
        {12, "ИС:ДоляСтавки", {}, {}, {}, "ДоляСтавки", R::IfText},
        {6, "ДатаУвольнения", {}, {}, {}, "ДатаУвольнения", R::IfText},
        Progress(6, {}),
    });
    // clang-format on
    return t;
  }();
  return table;
}

std::string TSzvsReport::OdvValue(const std::string &Key) const { return StrTrim(OdvShown(Key)); }

// A key missing from the map reads as empty; find is used because a const method cannot let the
// lookup add an entry.
std::string TSzvsReport::OdvShown(const std::string &Key) const {
  auto it = Odv.find(Key);
  return it == Odv.end() ? std::string() : it->second;
}

TXmlData SzvsData(const TSzvsReport &Report, const std::string &Module,
                  const std::string &Version) {
  TXmlData d;
  const std::string year = StrTrim(Report.Year);
  // Both parts of the document read the insurer and the period from here. КоличествоЗЛ comes from
  // the ODV-1 statement's own field, not from the size of Persons.
  d.Values = {{"ТипОДВ", Report.FormType},
              {"РегНомер", StrTrim(Report.RegNum)},
              {"ИНН", StrTrim(Report.Inn)},
              {"ТипСтрахователя", Report.InsurerType},
              {"КПП", StrTrim(Report.Kpp)},
              {"Наименование", StrTrim(Report.NameK)},
              {"Код", Report.Period},
              {"Год", year},
              {"КоличествоЗЛ", Report.OdvValue(KeySzvsCount)},
              {"Должность", StrTrim(Report.Manager[mgPosition])},
              {"РФамилия", StrToUpper(StrTrim(Report.Manager[mgSurname]))},
              {"РИмя", StrToUpper(StrTrim(Report.Manager[mgName]))},
              {"РОтчество", StrToUpper(StrTrim(Report.Manager[mgPatronymic]))},
              {"ДатаЗаполнения", pfr::EdPfrDate(Report.DateText)},
              {"ТипСЗВ", Report.SzvsFormType}};
  const TYearBounds bounds = pfrrecords::YearBoundsOf(year, false);
  std::vector<TXmlData> &persons = d.Groups[GroupPersons];
  persons.reserve(Report.Persons.size());
  const std::string count = StrOfInt(int(Report.Persons.size()));
  for (size_t i = 0; i < Report.Persons.size(); ++i) {
    const TPerson &p = Report.Persons[i];
    // With 25 persons the third one gets "3 / 25".
    TXmlData person{{{"НомерЗЛ", StrOfInt(int(i) + 1) + " / " + count},
                     // Without the list's marks (fault mended, SurnameUnmarked).
                     {"Фамилия", StrToUpper(pfrrecords::SurnameUnmarked(p[pfrrecords::pfSurname]))},
                     {"Имя", StrToUpper(StrTrim(p[pfrrecords::pfName]))},
                     {"Отчество", StrToUpper(StrTrim(p[pfrrecords::pfPatronymic]))},
                     {"СНИЛС", StrTrim(p[pfrrecords::pfSnils])}},
                    {}};
    // A reference into person, so the person is moved into the list only after its periods are in.
    // A person without periods keeps an empty group.
    std::vector<TXmlData> &periods = person.Groups[GroupPeriods];
    for (const TServicePeriod &period : pfrrecords::ServicePeriodsRead(p[pfPeriods]))
      periods.push_back(PeriodItem(period, bounds));
    persons.push_back(std::move(person));
  }
  // The service values and SzvsFileName take Guid and DateText from the same report, which ties
  // the document to its file name.
  pfr::EdPfrServicePut(d, {Report.Guid, Report.DateText, Report.Time, Module, Version});
  return d;
}

std::string SzvsFileName(const TSzvsReport &Report) {
  return pfr::EdPfrFileName(Report.RegNum, Report.PfrCode, SzvsForm.FilePart, Report.DateText,
                            Report.Guid);
}

void SzvsWrite(TFormEFFile &Window, const TSzvsReport &Report, const std::string &Module,
               const std::string &Version) {
  XmlFileWrite(Window, pfr::EdPfrStyle, SzvsTable(), SzvsData(Report, Module, Version));
  Window.LabelProgress->clear();
}

} // namespace servicerecords17a

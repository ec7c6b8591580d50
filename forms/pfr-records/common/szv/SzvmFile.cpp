/*
 * Builds the electronic document of a report from two halves that meet by key: SzvmTable gives the
 * elements, their nesting and conditions, and SzvmData gives the values and the person group.
 * SzvmWrite joins both and writes them into the window. A key renamed in one half must be renamed
 * in the other.
 */
#include "forms/pfr-records/common/szv/SzvmFile.h"

#include "framework/storage/LxStr.h"

namespace pfrrecords {

namespace {

const char *const GroupPersons = "ЗЛ";

// Governs the "СписокЗЛ" row: false for a report without persons.
bool PersonsListed(const TXmlScope &Scope) { return !Scope.Group(GroupPersons).empty(); }

} // namespace

const pfr::TEdPfrForm SzvmForm{{{"xmlns", "/ВС/СЗВ-М/2017-01-01"},
                                {"xmlns:УТ", "/унифицированныеТипы/2014-01-01"},
                                {"xmlns:АФ", "/АФ"},
                                {"xmlns:АФ2", "/АФ/2017-01-01"}},
                               "СЗВ-М"};

const TXmlTable &SzvmTable() {
  using R = TXmlRule;
  // Built on the first call and kept, so each caller gets a reference to the same table. The
  // service rows are appended last and so follow the report element.
  static const TXmlTable table = [] {
    // clang-format off
    TXmlTable t = {
        pfr::EdPfrRoot(SzvmForm),
        {2, "СЗВ-М"},
        {4, "ТипФормы", {}, {}, {}, "ТипФормы"},
        {4, "Страхователь"},
        {6, "РегНомер", {}, {}, {}, "РегНомер"},
        {6, "НаименованиеКраткое", {}, {}, {}, "НаименованиеКраткое"},
        {6, "ИНН", {}, {}, {}, "ИНН"},
        {6, "КПП", {}, XmlIfEquals("ТипСтрахователя", "1"), {}, "КПП", R::IfText},
        {4, "ОтчетныйПериод"},
        {6, "Месяц", {}, {}, {}, "Месяц"},
        {6, "КалендарныйГод", {}, {}, {}, "КалендарныйГод"},
        {4, "СписокЗЛ", {}, PersonsListed},
        {6, "ЗЛ", {{"НомерПП", "НомерПП"}}, {}, GroupPersons},
        {8, "ФИО", {}, {}, {}, {}, R::Text, true},
        {10, "УТ:Фамилия", {}, {}, {}, "Фамилия", R::IfText},
        {10, "УТ:Имя", {}, {}, {}, "Имя", R::IfText},
        {10, "УТ:Отчество", {}, {}, {}, "Отчество", R::IfText},
        {8, "СНИЛС", {}, {}, {}, "СНИЛС"},
        {8, "ИНН", {}, {}, {}, "ИННЗЛ", R::IfText},
        {4, "ДатаЗаполнения", {}, {}, {}, "ДатаЗаполнения"},
    };
    // clang-format on
    for (TXmlRow &row : pfr::EdPfrServiceRows())
      t.push_back(std::move(row));
    return t;
  }();
  return table;
}

TXmlData SzvmData(const TSzvmReport &Report, const std::string &Module,
                  const std::string &Version) {
  TXmlData d;
  // "ТипСтрахователя" is read by no element: it is here for the condition on the "КПП" row, which
  // asks for "1". The KPP itself is put in for any insurer type, and the table decides whether it
  // is used.
  d.Values = {{"ТипФормы", Report.FormType},
              {"РегНомер", StrTrim(Report.RegNum)},
              {"НаименованиеКраткое", StrTrim(Report.NameK)},
              {"ИНН", StrTrim(Report.Inn)},
              {"ТипСтрахователя", Report.InsurerType},
              {"КПП", StrTrim(Report.Kpp)},
              {"Месяц", Report.Period},
              {"КалендарныйГод", StrTrim(Report.Year)},
              {"ДатаЗаполнения", pfr::EdPfrDate(Report.DateText)}};
  // The subscript creates the group even when the report has no persons, so PersonsListed then
  // meets an empty group.
  std::vector<TXmlData> &persons = d.Groups[GroupPersons];
  persons.reserve(Report.Persons.size());
  for (size_t i = 0; i < Report.Persons.size(); ++i) {
    // Numbers run from 1 in list order: index 0 gives "1". The INN goes under "ИННЗЛ", apart from
    // the insurer's "ИНН".
    const TPerson &p = Report.Persons[i];
    // Without the list's marks: they are no part of the name (fault mended, SurnameUnmarked).
    persons.push_back({{{"НомерПП", StrOfInt(int(i) + 1)},
                        {"Фамилия", StrToUpper(SurnameUnmarked(p[pfSurname]))},
                        {"Имя", StrToUpper(StrTrim(p[pfName]))},
                        {"Отчество", StrToUpper(StrTrim(p[pfPatronymic]))},
                        {"СНИЛС", StrTrim(p[pfSnils])},
                        {"ИННЗЛ", StrTrim(p[pfInn])}},
                       {}});
  }
  pfr::EdPfrServicePut(d, {Report.Guid, Report.DateText, Report.Time, Module, Version});
  return d;
}

std::string SzvmFileName(const TSzvmReport &Report) {
  return pfr::EdPfrFileName(Report.RegNum, Report.PfrCode, SzvmForm.FilePart, Report.DateText,
                            Report.Guid);
}

void SzvmWrite(TFormEFFile &Window, const TSzvmReport &Report, const std::string &Module,
               const std::string &Version) {
  XmlFileWrite(Window, pfr::EdPfrStyle, SzvmTable(), SzvmData(Report, Module, Version));
}

} // namespace pfrrecords

// The SZV-M and SZV-STAZH report checks: the title page's findings as a table of cases over a
// window of the named fields, and the persons' report with its repeats found through the index.
#include "forms/pfr-records/common/szv/SzvCheck.h"
#include "forms/pfr-records/common/szv/SzvMain.h"
#include "framework/output/HeadVar.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/tests/LxMsgTest.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <functional>

namespace {

using namespace pfrrecords;

// Both persons are complete and differ in SNILS and INN, so together they give an empty persons'
// report. The cases rely on that when they change something else.
const TPerson Ivanov{"Иванов", "Иван", "Иванович", "112-233-445 95", "500100732259"};
const TPerson Petrova{"Петрова", "Анна", "Петровна", "123-456-789 64", "770123456703"};

// The title fields of the report window, named as the window names them.
class TTitleWindow : public QDialog {
public:
  // Builds the three pages and fills in a report that passes the checks, so a case needs to list
  // only what differs. The order matters: the fields must exist under their names before Set looks
  // them up.
  TTitleWindow() {
    auto *tabs = new QTabWidget(this);
    auto *title = new QWidget(tabs);
    title->setObjectName(QString::fromLatin1(PageTitle));
    auto *persons = new QWidget(tabs);
    persons->setObjectName(QString::fromLatin1(PagePersons));
    tabs->addTab(title, QStringLiteral("1"));
    tabs->addTab(persons, QStringLiteral("2"));
    auto *szvs = new QWidget(tabs);
    szvs->setObjectName(QString::fromLatin1(PageSzvsPersons));
    tabs->addTab(szvs, QStringLiteral("3"));
    // Children of the title page, found later by object name alone; Qt deletes them with their
    // parent.
    for (const char *name :
         {"EditNumPFR", "EditPFR", "EditNameK", "EditINN", "EditKPP", "EditYear", "EditDate",
          "EditBossJob", "EditBossName", "EditBossName1", "EditBossName2"}) {
      auto *edit = new QLineEdit(title);
      edit->setObjectName(QString::fromLatin1(name));
    }
    // Each item starts with its code, and Set selects by that code, not by the whole text. The
    // periods stop at April because no case needs a later month.
    Combo("ComboBoxType", {"1 - Юридическое лицо", "2 - Физическое лицо"});
    Combo("ComboBoxPeriod", {"01 - январь", "02 - февраль", "03 - март", "04 - апрель"});
    Combo("ComboBoxTipForm", {"1 - Исходная", "2 - Дополняющая", "3 - Отменяющая"});
    Combo("ComboBoxR2TipForm", {"0 - исходная", "1 - дополняющая", "2 - назначение пенсии"});
    persons->setObjectName(QString::fromLatin1(PagePersons));
    // Held by a member, so it is destroyed before the QDialog base deletes the page it was built
    // on.
    List = std::make_unique<TLxMaster>(persons);
    Set({{"EditNumPFR", "087-001-123456"},
         {"EditPFR", "087001"},
         {"ComboBoxType", "1"},
         {"EditNameK", "ООО Ромашка"},
         {"EditINN", "7707083893"},
         {"EditKPP", "770701001"},
         {"EditYear", "2017"},
         {"ComboBoxPeriod", "01"},
         {"ComboBoxTipForm", "1"},
         {"EditDate", "01.02.2018"},
         {"EditBossJob", "Директор"},
         {"EditBossName", "Сидоров"},
         {"EditBossName1", "Петр"},
         {"EditBossName2", "Ильич"},
         {"ComboBoxR2TipForm", "0"}});
    // What the check reads as persons comes from this vector through a callback, so a case
    // replaces the vector and leaves the list control alone.
    Persons = {Ivanov, Petrova};
  }
  // Looks up the title page by name, so that page must already be named and inside the window.
  void Combo(const char *Name, std::initializer_list<const char *> Items) {
    auto *combo = new QComboBox(findChild<QWidget *>(QString::fromLatin1(PageTitle)));
    combo->setObjectName(QString::fromLatin1(Name));
    for (const char *item : Items)
      combo->addItem(CpToQt(item));
  }
  // Each name must be one of the widgets made in the constructor: a wrong name gives a null
  // pointer that is not tested before use. Values not mentioned keep what they had, which lets a
  // case be laid over the defaults.
  void Set(const std::vector<std::pair<std::string, std::string>> &Values) {
    for (const auto &[name, value] : Values) {
      QWidget *w = findChild<QWidget *>(CpToQt(name));
      // For a combo box the value is the code, such as "04". The cases use "9", a code no item
      // has, to leave a form type unselected.
      if (auto *combo = qobject_cast<QComboBox *>(w))
        combo->setCurrentIndex(ComboCodeFind(combo, value));
      else
        static_cast<QLineEdit *>(w)->setText(CpToQt(value));
    }
  }
  std::string Text(const char *Name) {
    return QtToCp(findChild<QLineEdit *>(QString::fromLatin1(Name))->text());
  }
  // Gathers the window, the list and two callbacks for the check. The callbacks capture this,
  // which is sound because they are used with a window that outlives the call.
  bool Check() {
    TSzvCheckWindow w;
    w.Window = this;
    // Writes the normalised year back into the field, so the field itself changes during a check.
    // A case that sets a blank year expects the box about a year below 2016.
    w.YearNormalise = [this] {
      auto *year = findChild<QLineEdit *>(QStringLiteral("EditYear"));
      year->setText(CpToQt(YearNormalised(Text("EditYear"))));
    };
    w.List = List->ColLi;
    w.Persons = [this] { return Persons; };
    // The SZV-M check runs with the default arguments. The other one names its own persons page
    // and title checks and passes false last; in its cases a list without INNs and a list without
    // persons both pass with no box, where SZV-M asks.
    if (!Szvs)
      return SzvReportCheck(w);
    w.PersonsPage = PageSzvsPersons;
    return SzvReportCheck(w, SzvsTitleChecks(w), false);
  }
  bool Szvs = false; // the SZV-STAZH check, its persons' fifth value their periods
  std::unique_ptr<TLxMaster> List;
  std::vector<TPerson> Persons;
};

// One case: what differs from a report that passes, the box that comes (none: the check
// passes silently), the button taken and the answer of the check.
struct TTitleCase {
  const char *Name;
  // GoogleTest finds this friend by argument type and prints the case name instead of the bytes of
  // the struct.
  friend void PrintTo(const TTitleCase &Case, std::ostream *Out) { *Out << Case.Name; }
  std::vector<std::pair<std::string, std::string>> Values;
  // Selects the box to be answered by its window caption, so "Внимание" and "Внимание!" are
  // different boxes.
  const char *Caption; // nullptr: no box
  const char *Text;    // a part of the box's text, line breaks as "\n"
  // Handed to QDialog::done as the button's result; cases without a box give 0, which is not used.
  int Answer;
  bool Passes;
  // Cases that leave it out get the two complete persons, and a closing {} means an empty list.
  // The default is copied when a case is built, so both persons must be defined earlier in this
  // file.
  std::vector<TPerson> Persons = {Ivanov, Petrova};
};

// Run does the work for both reports; the two suites differ only in the flag they pass.
class SzvTitleCheckTest : public TLxMsgTest, public testing::WithParamInterface<TTitleCase> {
protected:
  void Run(bool Szvs);
};

TEST_P(SzvTitleCheckTest, StopsAtItsFindingOrPasses) { Run(false); }

// A suite of its own, because INSTANTIATE_TEST_SUITE_P ties a table of cases to a suite name and
// SZV-STAZH has a different table.
class SzvsTitleCheckTest : public SzvTitleCheckTest {};

TEST_P(SzvsTitleCheckTest, StopsAtItsFindingOrPasses) { Run(true); }

// Lays the case over the passing report, scripts the answer to the expected box, runs the check
// and compares its result. The script must be in place before Check, since the box is opened and
// answered inside that call.
void SzvTitleCheckTest::Run(bool Szvs) {
  const TTitleCase &c = GetParam();
  TTitleWindow window;
  window.Szvs = Szvs;
  if (Szvs)
    window.Set({{"ComboBoxPeriod", "01"}}); // the single "0 - год" stands first
  // Comes after the period is set above, so a case can still choose its own period.
  window.Set(c.Values);
  window.Persons = c.Persons;
  std::string shown;
  if (c.Caption) {
    // The lambda holds locals by reference; it runs during Check, while they still exist.
    TScriptedUser::Get().In(c.Caption).Then([&](QDialog *d) {
      auto *memo = d->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"));
      // The text is read from MemoMain where the box has one and otherwise from Label1, and it
      // must be read before done closes the box.
      shown = memo ? QtToCp(memo->toPlainText()) : LabelText(d, "Label1");
      d->done(c.Answer);
    });
  }
  EXPECT_EQ(window.Check(), c.Passes);
  if (c.Caption) {
    // Looks for a part of the text, so a case fixes only the words that tell its finding from
    // others.
    EXPECT_NE(shown.find(c.Text), std::string::npos) << CpToQt(shown).toStdString();
  }
}

// The INNs differ and both SNILS are empty: two empty SNILS count as a repeat, which makes the
// report an error and not a question.
const std::vector<TPerson> NoSnils{{"Иванов", "Иван", "Иванович", "", "500100732259"},
                                   {"Петрова", "Анна", "Петровна", "", "770123456703"}};
// The counterpart for the INN: two empty ones are each reported as missing but do not count as a
// repeat.
const std::vector<TPerson> NoInn{{"Иванов", "Иван", "Иванович", "112-233-445 95", ""},
                                 {"Петрова", "Анна", "Петровна", "123-456-789 64", ""}};

// Several cases work in pairs around a limit or an answer. March 2016 is stopped and April 2016
// passes. With code 087002 against a number that gives 087001, mrOK returns to the form and
// mrCancel keeps the typed code and passes. Insurer type 2 passes with a twelve-digit INN and no
// KPP, while type 1 is stopped for either.
INSTANTIATE_TEST_SUITE_P(
    Cases, SzvTitleCheckTest,
    testing::Values(
        TTitleCase{"Year2015",
                   {{"EditYear", "2015"}},
                   "Внимание!",
                   "\"Год\" не может быть меньше \"2016\"!",
                   mrOK,
                   false},
        TTitleCase{"YearEmptyIs0000",
                   {{"EditYear", " "}},
                   "Внимание!",
                   "\"Год\" не может быть меньше",
                   mrOK,
                   false},
        TTitleCase{"March2016",
                   {{"EditYear", "2016"}, {"ComboBoxPeriod", "03"}},
                   "Внимание",
                   "Для 2016 года \"Отчетный период\"\nне может быть меньше",
                   mrOK,
                   false},
        TTitleCase{
            "April2016", {{"EditYear", "2016"}, {"ComboBoxPeriod", "04"}}, nullptr, "", 0, true},
        TTitleCase{"PfrCodeAskedBack",
                   {{"EditPFR", "087002"}},
                   "Внимание",
                   "видимо, должен быть:\n\"087001\".",
                   mrOK,
                   false},
        TTitleCase{
            "PfrCodeKept", {{"EditPFR", "087002"}}, "Внимание", "\"087001\"", mrCancel, true},
        // Twelve digits typed without dashes give the same code; any other shape is refused.
        TTitleCase{"RegNumWithoutDashes", {{"EditNumPFR", "087001123456"}}, nullptr, "", 0, true},
        TTitleCase{"RegNumShortGroups",
                   {{"EditNumPFR", "87-1-5"}},
                   "Внимание",
                   "\"Регистрационный номер в ПФР\" указан неверно!",
                   mrOK,
                   false},
        TTitleCase{"RegNumDashesMisplaced",
                   {{"EditNumPFR", "0870-01-123456"}},
                   "Внимание",
                   "XXX-XXX-XXXXXX",
                   mrOK,
                   false},
        TTitleCase{"PfrCodeNotSix",
                   {{"EditPFR", "08700"}},
                   "Внимание",
                   "код должен состоять из шести цифр",
                   mrOK,
                   false},
        TTitleCase{"PersonWithoutKpp",
                   {{"ComboBoxType", "2"}, {"EditINN", "500100732259"}, {"EditKPP", ""}},
                   nullptr,
                   "",
                   0,
                   true},
        TTitleCase{"OrganisationWithoutKpp",
                   {{"EditKPP", ""}},
                   "Внимание",
                   "Не заполнено поле \"КПП\"!",
                   mrOK,
                   false},
        TTitleCase{"OrganisationWithTwelveDigits",
                   {{"EditINN", "500100732259"}},
                   "Внимание",
                   "Поле \"ИНН\" заполнено неверно!",
                   mrOK,
                   false},
        TTitleCase{"NoFormType",
                   {{"ComboBoxTipForm", "9"}},
                   "Внимание",
                   "Не указан \"Тип формы\"!",
                   mrOK,
                   false},
        TTitleCase{"EmptyListKept", {}, "Внимание!", "Раздел 2 не заполнен!", mrCancel, true, {}},
        TTitleCase{"EmptyListBack", {}, "Внимание!", "Раздел 2 не заполнен!", mrOK, false, {}},
        TTitleCase{"RepeatedEmptySnilsIsAnError",
                   {},
                   "Внимание! Ошибки!",
                   "\"СНИЛС\" совпадает со строкой 2: \"Петрова Анна Петровна\"",
                   mrOK,
                   false,
                   NoSnils},
        TTitleCase{"MissingInnsAreAQuestion",
                   {},
                   "Внимание!",
                   "\"ИНН\" не указан",
                   mrCancel,
                   true,
                   NoInn}),
    [](const testing::TestParamInfo<TTitleCase> &Info) { return std::string(Info.param.Name); });

// Both fifth values are the same periods text, which would be a repeat if it were read as an INN.
// The second person lacks a patronymic so that a box does come, and its caption then shows whether
// the report held an error.
const std::vector<TPerson> PeriodsNotInns{
    {"Иванов", "Иван", "Иванович", "112-233-445 95", "\r\tStart\t20170101"},
    {"Петрова", "Анна", "", "123-456-789 64", "\r\tStart\t20170101"}};

// The lowest year here is 2017, the default of the window, so 2016 is the nearest value refused.
// The position is set to a single space, which counts as not filled in. The case PeriodsAreNoInns
// expects the caption "Внимание!" without "Ошибки!", which shows that equal periods are not taken
// for equal INNs.
INSTANTIATE_TEST_SUITE_P(Cases, SzvsTitleCheckTest,
                         testing::Values(TTitleCase{"Passes", {}, nullptr, "", 0, true, NoInn},
                                         TTitleCase{"Year2016",
                                                    {{"EditYear", "2016"}},
                                                    "Внимание!",
                                                    "\"Год\" не может быть меньше \"2017\"!",
                                                    mrOK,
                                                    false},
                                         TTitleCase{"NoOdvFormType",
                                                    {{"ComboBoxTipForm", "9"}},
                                                    "Внимание",
                                                    "Не указан \"Тип формы\" ОДВ-1!",
                                                    mrOK,
                                                    false},
                                         TTitleCase{"NoPosition",
                                                    {{"EditBossJob", " "}},
                                                    "Внимание",
                                                    "Не заполнено поле \"Должность руководителя\"!",
                                                    mrOK,
                                                    false},
                                         TTitleCase{"NoManagersPatronymic",
                                                    {{"EditBossName2", ""}},
                                                    "Внимание",
                                                    "Не заполнено поле \"Отчество руководителя\"!",
                                                    mrOK,
                                                    false},
                                         TTitleCase{"NoSzvsFormType",
                                                    {{"ComboBoxR2TipForm", "9"}},
                                                    "Внимание",
                                                    "Не указан \"Тип формы\" СЗВ-СТАЖ!",
                                                    mrOK,
                                                    false},
                                         TTitleCase{"PensionFormNotOffered",
                                                    {{"ComboBoxR2TipForm", "2"}},
                                                    "Внимание",
                                                    "ФОРМА НАХОДИТСЯ В РАЗРАБОТКЕ!",
                                                    mrOK,
                                                    false},
                                         TTitleCase{"NoPersonsPass", {}, nullptr, "", 0, true, {}},
                                         TTitleCase{"PeriodsAreNoInns",
                                                    {},
                                                    "Внимание!",
                                                    "\"Отчество\" не указано",
                                                    mrCancel,
                                                    true,
                                                    PeriodsNotInns},
                                         TTitleCase{"RepeatedEmptySnilsIsAnError",
                                                    {},
                                                    "Внимание! Ошибки!",
                                                    "\"СНИЛС\" совпадает со строкой 2",
                                                    mrOK,
                                                    false,
                                                    NoSnils}),
                         [](const testing::TestParamInfo<TTitleCase> &Info) {
                           // GoogleTest builds the test name from this, so the case names must be
                           // unique within a table and hold no spaces or dashes.
                           return std::string(Info.param.Name);
                         });

// The code is made of the first two groups, three digits each. Short groups get leading zeros, so
// 87 and 1 give 087 and 001. Long ones keep their last three digits, so 12345 and 6789 give 345
// and 789. Twelve digits without dashes are cut by position, and an empty number gives zeros. The
// title check is stricter and refuses "87-1-5".
TEST(SzvPfrCodeTest, GroupsFilledOrCutToThree) {
  EXPECT_EQ(PfrCodeOfRegNum("087-001-123456"), "087001");
  EXPECT_EQ(PfrCodeOfRegNum(" 087101123456 "), "087101");
  EXPECT_EQ(PfrCodeOfRegNum("87-1-5"), "087001");
  EXPECT_EQ(PfrCodeOfRegNum("12345-6789-1"), "345789");
  EXPECT_EQ(PfrCodeOfRegNum(""), "000000");
}

// Goes through four lists in turn: missing SNILS, missing INNs, a bad surname with a repeated INN,
// and a complete pair.
TEST(SzvPersonsReportTest, FindingsErrorsAndRepeats) {
  // Without SNILS: each person says so and names the other.
  TPersonsReport r = PersonsReport(NoSnils);
  EXPECT_TRUE(r.Error);
  // An index from 0, while the text numbers the same person's row as 1.
  EXPECT_EQ(r.FirstError, 0);
  EXPECT_NE(r.Text.find("Строка 1: \"Иванов Иван Иванович\"\r  \"СНИЛС\" не указан\r"),
            std::string::npos);
  // Only the second person can name row 1, so this proves the repeat is reported from that side
  // too.
  EXPECT_NE(r.Text.find("  \"СНИЛС\" совпадает со строкой 1: \"Иванов Иван Иванович\"\r"),
            std::string::npos);
  EXPECT_EQ(r.Text.back(), '\r') << "one carriage return of the last row's end is taken off";

  // Missing INNs are findings, no error, and no repeat.
  r = PersonsReport(NoInn);
  // Any tells that there is something to show, Error that it includes an error. Missing INNs set
  // the first and not the second.
  EXPECT_TRUE(r.Any);
  EXPECT_FALSE(r.Error);
  EXPECT_EQ(r.Text.find("совпадает"), std::string::npos);

  // A surname of marks only is none; a repeated INN is an error on both.
  r = PersonsReport({{"-+", "Иван", "Иванович", "112-233-445 95", "500100732259"},
                     {"Петрова", "Анна", "Петровна", "123-456-789 64", "500100732259"}});
  // The marks are taken off before the test for emptiness, so "-+" leaves nothing and is reported
  // as a missing surname.
  EXPECT_NE(r.Text.find("\"Фамилия\" не указана"), std::string::npos);
  EXPECT_NE(r.Text.find("\"ИНН\" совпадает со строкой 1"), std::string::npos);
  EXPECT_NE(r.Text.find("\"ИНН\" совпадает со строкой 2"), std::string::npos);

  // Nothing to say: no finding.
  r = PersonsReport({Ivanov, Petrova});
  EXPECT_FALSE(r.Any);
  EXPECT_EQ(r.Text, "");
}

// Thirteen equal persons give the first one twelve repeats. Rows 2 to 11 get a line each, which
// makes ten, and rows 12 and 13 are only counted, hence the 2 in the closing line. The INNs are
// empty too, but they add no repeat lines to the count.
TEST(SzvPersonsReportTest, TenRepeatLinesOfAPersonThenTheirNumber) {
  std::vector<TPerson> same(13, TPerson{"Иванов", "Иван", "Иванович", "", ""});
  const TPersonsReport r = PersonsReport(same);
  // Cuts out the first person's part. The repeat lines say "строкой 2:", so the search for "Строка
  // 2:" stops only at the next person's heading.
  const std::string first = r.Text.substr(0, r.Text.find("Строка 2:"));
  size_t lines = 0;
  // Starts again one position after each hit, so every line is counted once. The closing line
  // reads "совпадает еще со строками" and does not match the phrase.
  for (size_t at = first.find("совпадает со строкой"); at != std::string::npos;
       at = first.find("совпадает со строкой", at + 1))
    ++lines;
  EXPECT_EQ(lines, 10u);
  EXPECT_NE(first.find("совпадает со строкой 11:"), std::string::npos);
  EXPECT_NE(first.find("\"СНИЛС\" совпадает еще со строками: 2\r"), std::string::npos) << first;
  EXPECT_EQ(first.find("совпадает со строкой 12:"), std::string::npos);
}

} // namespace

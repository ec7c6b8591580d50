// The check of a 2013 certificate: every rule of the form once with its weight, code and
// wording, the rules of the later forms it does not make, and where the first finding sends
// the user.
#include "forms/ndfl2/IncomeCert13a/Tables.h"
#include "forms/ndfl2/IncomeCert13a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/CardTables.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/tests/CheckFocus.h"
#include "forms/ndfl2/common/tests/OutsideModules.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxMaster.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QTabWidget>
#include <algorithm>

namespace incomecert13a {
namespace {

using ndfl2::TFormP050Job;

// Every test here starts from one certificate without findings and changes a few keys, so a
// finding can be traced to its change. The path is Load, which puts the card into an editor, then
// CertificateCheck on that editor. Person has to stay free of findings, or the expectations of the
// tests below shift together.
class CheckTest : public TDocumentFixture {
protected:
  // The body runs after the member initialisers, so Params, Use and Outside already exist when the
  // year is set. The file name has to be given before BaseControl, which works on that file. A
  // constructor cannot hold an ASSERT, so a failed BaseControl is reported and the test still runs
  // on.
  CheckTest() {
    TestHost().Globals().Year = "2014";
    Use.FileNameSet(Job + "People.LXB");
    EXPECT_TRUE(Use.BaseControl(false, false, false));
    Params.ParamsLoad();
  }
  ndfl2::THeadVarNdfl2 &Globals() { return TestHost().GlobalsAs<ndfl2::THeadVarNdfl2>(); }
  // The sound certificate below with Changes: an empty value leaves the key out.
  void Load(TFormP050Job &Editor, const TItems &Changes) {
    // The card lives only inside Load, while the check runs after it returns, so the findings come
    // from what the editor took over from the card.
    TLxBase card;
    for (const auto &[key, value] : Person)
      card.ItemAdd(key, value);
    // Changes come after Person so that they win over its values. They may also bring a key the
    // list below lacks, such as 0_СИфнс, or a second section's 1_НСк.
    for (const auto &[key, value] : Changes)
      card.FieldSet(key, value);
    Editor.RecordToForm(card);
  }
  ndfl2::TI050Use Params{ParamsTable};
  ndfl2::TP050Use Use{ndfl2::PeopleDictionary};
  // Its initialiser calls the member function Globals() while this object is still being built.
  // That works because the function needs only the base fixture, which is complete before the
  // first member.
  ndfl2::TOutsideModules Outside{Globals(), SysDll, App};

  // A resident of Khimki paid 1000.00 in January, taxed 130 and withheld.
  const TItems Person = ndfl2::WithKhimkiAddress({{"К", "3"},
                                                  {"ФН", "4"},
                                                  {"ФФ", "ОРЛОВ"},
                                                  {"ФИ", "ОЛЕГ"},
                                                  {"ФО", "ОЛЕГОВИЧ"},
                                                  {"ФИНН", "500100732259"},
                                                  {"ФДр", "19800115"},
                                                  {"ФМ", "21"},
                                                  {"ФМн", "45 01 123456"},

                                                  {"ФГ", "643"},
                                                  {"СтавКол", "1"},
                                                  {"0_НСк", "П"},
                                                  {"0_НС%", "13"},
                                                  {"0_НС%й", "Резиденты"},
                                                  {"0_ДВМ", "1"},
                                                  {"0_ДВК", "2000"},
                                                  {"0_ДВУ", "1000.00"},
                                                  {"0_ДВк", " "},
                                                  {"0_ДВу", " "},
                                                  {"0_УУ", "1000.00"},
                                                  {"0_СИУс", "0.00"},
                                                  {"0_СИУи", "0.00"},
                                                  {"0_СИУп", "0.00"},
                                                  {"0_УО", "1000.00"},
                                                  {"0_НИ", "130"},
                                                  {"0_НУ", "130"},
                                                  {"0_НП", "130"}});
};

// Drops the bool result of CertificateCheck and returns its lines; the two codes come back through
// the references. Callers must therefore call it before they compare error or warning.
std::vector<std::string> Findings(TFormP050Job &Editor, int &Error, int &Warning) {
  std::vector<std::string> lines;
  Editor.CertificateCheck(lines, Error, Warning);
  return lines;
}

// The baseline for the tests below: if this one fails, look at Person before the single rules. It
// also shows that the person's and the section's headings are not written when there is nothing to
// report under them.
TEST_F(CheckTest, ASoundCertificateHasNoFindings) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, {});
  // Starting from -1 proves that the check itself writes 0 into both codes; a check that left them
  // untouched would fail here.
  int error = -1, warning = -1;
  EXPECT_EQ(Findings(editor, error, warning), std::vector<std::string>{});
  EXPECT_EQ(error, 0);
  EXPECT_EQ(warning, 0);
}

// Each rule of the 2013 check once: the first error's and warning's codes, and the lines.
TEST_F(CheckTest, EachRuleWithItsCodeAndWording) {
  // The 1 is Person's 0_ДВМ. The two cases that set 0_ДВМ to 13 expect lines without this prefix.
  const std::string month = "  - Месяц (1) ";
  const std::string property = "  - Предоставлялись имущественный вычеты, необходимо указать "
                               "реквизиты уведомления о праве на эти вычеты.";
  // Error and Warning hold the code of the first finding of their kind, 0 when there is none.
  // Found lists lines that must appear, not the whole output: "no rate" expects warning 10 beside
  // error 3 but names only the error's line.
  struct TCase {
    const char *Name;
    TItems Changes;
    int Error, Warning;
    std::vector<std::string> Found;
  };
  // Errors and warnings are numbered separately: 2 is a missing name as an error and a bad INN as
  // a warning, and 10 occurs as both. When several warnings arise the first one's code stays:
  // deductions of 600.00 and 600.00 give three lines, the last for 1200.00 against 1000.00, under
  // code 12. The expected tax is 13% of 1000.00, that is 130, so an entered 120 differs by -10.
  // Sums are quoted as the card writes them, 1000 or 1000.00.
  const TCase cases[] = {
      {"no surname", {{"ФФ", ""}}, 1, 0, {"  ? Не указана фамилия физического лица"}},
      {"no name", {{"ФИ", ""}}, 2, 0, {"  ? Не указано имя физического лица"}},
      {"no patronymic", {{"ФО", ""}}, 0, 1, {"  - Не указано отчество физического лица"}},
      {"an INN of ten digits",
       {{"ФИНН", "5001007322"}},
       0,
       2,
       {"  - ИНН указан неверно (Неверная длина (должно быть 12 цифр).)"}},
      {"an INN with a letter",
       {{"ФИНН", "5001A0732259"}},
       0,
       2,
       {"  - ИНН указан неверно (Неверный символ \"A\" в позиции: 5)"}},
      {"eleven digits and a letter",
       {{"ФИНН", "50010073225A"}},
       0,
       2,
       {"  - ИНН указан неверно (Неверный символ \"A\" в позиции: 12)"}},
      {"no birth date",
       {{"ФДр", ""}},
       0,
       3,
       {"  - Дата рождения () указана неверно (неверен формат записи!)"}},
      {"the 31st of February",
       {{"ФДр", "19800231"}},
       0,
       3,
       {"  - Дата рождения (31.02.1980) указана неверно (неверно указан день!)"}},
      {"no document code", {{"ФМ", ""}}, 0, 4, {"  - Не указан код документа"}},
      {"an unknown document",
       {{"ФМ", "98"}},
       0,
       5,
       {"  - Нет такого кода документа в справочнике"}},
      {"four digits before the passport's first blank",
       {{"ФМн", "4501 123456"}},
       0,
       6,
       {"  - Серия и номер указаны неверно (Формат записи: \"99 99 999999\")"}},
      {"no citizenship", {{"ФГ", ""}}, 0, 7, {"  - Не указано гражданство"}},
      {"a wrong address",
       {{"РИ", "1010"}},
       0,
       19,
       {"  - Ошибки реквизита \"Адрес в России\"",
        "  -   Почтовый индекс \"1010\" должен состоять из 6 цифр."}},
      {"an unknown residence country without an address",
       {{"ЖС", "999"}},
       0,
       8,
       {"  - Не указана страна проживания", "  - Не указан адрес в стране проживания"}},
      {"no rate", {{"0_НСк", ""}}, 3, 10, {"  ? Ставка налога не указана"}},
      {"no income code",
       {{"0_ДВК", " "}},
       10,
       0,
       {"  ? Месяц (1) Не указан \"Код дохода\" для суммы 1000.00"}},
      {"dividends at the resident rate",
       {{"0_ДВК", "1010"}},
       0,
       10,
       {month + "Код дохода (1010) не соответствует ставке налога"}},
      {"a standard deduction against a wage, above it",
       {{"0_ДВк", "104"}, {"0_ДВу", "1500.00"}},
       0,
       10,
       {month + "Код вычета (104) не соответствует коду дохода (2000)",
        month + "Обнаружен вычет, сумма которого (1500.00) превышает сумму дохода (1000.00)",
        "  - Общая сумма доходов (1000.00) менше суммы вычетов (1500.00) на (500.00)"}},
      {"whole sums: the totals keep them",
       {{"0_ДВУ", "1000"}, {"0_ДВк", "104"}, {"0_ДВу", "1500"}},
       0,
       10,
       {"  - Общая сумма доходов (1000) менше суммы вычетов (1500) на (500)"}},
      {"a negative income",
       {{"0_ДВУ", "-100.00"}},
       0,
       10,
       {month + "Обнаружена отрицательная сумма дохода (-100.00)"}},
      {"a zero deduction of no month",
       {{"0_ДВМ", "13"}, {"0_ДВК", " "}, {"0_ДВк", "104"}, {"0_ДВу", "0.00"}},
       0,
       10,
       {"  - Обнаружен нулевой вычет"}},
      {"a property deduction above the income, without its notice",
       {{"0_ДВМ", "13"},
        {"0_ДВК", " "},
        {"0_ДВУ", "1000.00"},
        {"0_ДВк", "311"},
        {"0_ДВу", "1400.00"}},
       0,
       10,
       {"  - Общая сумма доходов (1000.00) менше суммы вычетов (1400.00) на (400.00)", property}},
      {"an income entered otherwise",
       {{"0_УУ", "900.00"}},
       0,
       11,
       {"  - Общая сумма дохода (900.00) отличается от расчетного значения (1000.00)"}},
      {"deductions above the income",
       {{"0_СИУс", "600.00"}, {"0_СИУп", "600.00"}},
       0,
       12,
       {"  - Сумма стандартных вычетов (600.00) отличается от расчетного значения (0.00)",
        "  - Сумма прочих вычетов (600.00) отличается от расчетного значения (0.00)",
        "  - Общая сумма вычетов (1200.00) превышает сумму дохода (1000.00)"}},
      {"a taxable sum with its decimals",
       {{"0_УО", "1000.50"}},
       0,
       14,
       {"  - Облагаемая сумма (1000.50) отличается от расчетного значения (1000.00) на (0.50)"}},
      {"a notice without property deductions",
       {{"0_СИфнс", "5047"}},
       0,
       15,
       {"  - Имущественный вычеты не предоставлялись, нет необходимости указывать реквизиты "
        "уведомления о праве на эти вычеты."}},
      {"a tax computed otherwise",
       {{"0_НИ", "120"}},
       0,
       17,
       {"  - Сумма исчисленного налога (120) отличается от расчетного значения (130) на (-10)"}},
      {"a tax withheld otherwise",
       {{"0_НУ", "100"}},
       0,
       18,
       {"  - Сумма удержанного налога (100) отличается от расчетного значения (130) на (-30)"}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    // A new editor for each case, so that no value or finding of the previous card can reach this
    // one.
    TFormP050Job editor(TestHost(), CertEditor, Params, Use);
    Load(editor, c.Changes);
    int error = -1, warning = -1;
    const std::vector<std::string> lines = Findings(editor, error, warning);
    EXPECT_EQ(error, c.Error);
    EXPECT_EQ(warning, c.Warning);
    // An ASSERT because the next line reads lines[0], which is undefined on an empty vector. It
    // leaves the whole test, so the cases after a failing one are not run.
    ASSERT_FALSE(lines.empty());
    // rfind with position 0 tests for a prefix. The 4 is Person's ФН, which none of the cases
    // changes.
    EXPECT_EQ(lines[0].rfind("(4) ", 0), 0u) << lines[0];
    // Whole lines are compared, indent included, and each must occur exactly once. Their order and
    // further lines are not checked here; the next test compares a complete output.
    for (const std::string &line : c.Found)
      EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1)
          << line << "\n"
          << QtToCp(QString()) << lines.back();
  }
}

// The person's heading once before all findings, each section's heading once before its own,
// the rate named by the rates book (not the card's remark).
TEST_F(CheckTest, HeadingsOncePerPersonAndSection) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  // One change concerns the person and two the section, so both headings are needed and the
  // section's has two findings to stand above. The emptied patronymic leaves a blank at the end of
  // the person's heading.
  Load(editor, {{"ФО", ""}, {"0_НИ", "120"}, {"0_НУ", "100"}});
  int error = 0, warning = 0;
  // The whole vector is compared, so a repeated heading or another order fails. Withheld 100 is
  // measured against the entered 120 and gives -20; in the table above, where 0_НИ stays 130, the
  // same 100 gives -30. The card's remark is "Резиденты", the heading says "Налоговые резиденты".
  EXPECT_EQ(Findings(editor, error, warning),
            (std::vector<std::string>{
                "(4) ОРЛОВ ОЛЕГ ", "  - Не указано отчество физического лица",
                "  Ставка 13% (Налоговые резиденты)",
                "  - Сумма исчисленного налога (120) отличается от расчетного значения (130) на "
                "(-10)",
                // The tax withheld is suggested as the tax entered as computed.
                "  - Сумма удержанного налога (100) отличается от расчетного значения (120) на "
                "(-20)"}));
}

// What the later forms refuse or note and the 2013 form does not: a zero number, no sections,
// two sections of one rate (the second without lines), taxes over- and underwithheld, and the
// tax figures of sign 2.
TEST_F(CheckTest, RulesOfTheLaterFormsAreNotMade) {
  // Each row is one set of changes to the sound certificate and must not be empty, since the trace
  // below reads its first pair.
  const TItems cases[] = {
      {{"ФН", "0"}},
      {{"СтавКол", "0"}},
      {{"СтавКол", "2"}, {"1_НСк", "П"}, {"1_НС%", "13"}},
      {{"0_НД-", "5"}, {"0_НД+", "7"}},
  };
  for (const TItems &c : cases) {
    SCOPED_TRACE(c[0].first + "=" + c[0].second);
    TFormP050Job editor(TestHost(), CertEditor, Params, Use);
    Load(editor, c);
    int error = 0, warning = 0;
    EXPECT_EQ(Findings(editor, error, warning), std::vector<std::string>{});
  }
  // Set after the loop, so that the four cases above run with the parameters as the constructor
  // loaded them, and before the editor is built. The card gets the same sign in ФPr. Person still
  // carries 130 in 0_НУ and 0_НП, and even so no finding is expected.
  Params.SetInt("Priznak", 2);
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, {{"ФPr", "2"}});
  int error = 0, warning = 0;
  EXPECT_EQ(Findings(editor, error, warning), std::vector<std::string>{});
}

// The first error, or the first warning after "Вернуться", chooses the page and the focus;
// "Оставить так" keeps the certificate.
TEST_F(CheckTest, FirstFindingChoosesPageAndFocus) {
  // Answer is what the user replies to the check's window: mrOK goes back to the finding, mrCancel
  // leaves the certificate as it is. Only the mrCancel row has no Page.
  struct TCase {
    TItems Changes;
    int Answer;
    const char *Page, *Focus; // none: the list of the sections
  };
  // The rows for ФИ and ФИНН both yield code 2, one as an error and one as a warning, and must
  // lead to different fields, EditName1 and EditINN. A choice of focus by the number alone would
  // fail one of them.
  const TCase cases[] = {
      {{{"ФИ", ""}}, mrOK, "TabSheetMain", "EditName1"},
      {{{"0_НСк", ""}}, mrOK, "TabSheetStav", nullptr},
      {{{"0_ДВК", " "}}, mrOK, "TabSheetStav", nullptr},
      {{{"ФИНН", "5001007322"}}, mrOK, "TabSheetMain", "EditINN"},
      {{{"РИ", "1010"}}, mrOK, "TabSheetMain", "ButtonARus"},
      {{{"ЖС", "999"}}, mrOK, "TabSheetMain", "ButtonAOtherCountry"},
      {{{"0_УО", "1000.50"}}, mrOK, "TabSheetStav", nullptr},
      {{{"ФО", ""}}, mrCancel, nullptr, nullptr},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Changes[0].first);
    TFormP050Job editor(TestHost(), CertEditor, Params, Use);
    // The editor is then put on the page opposite to the expected one, so a check that moves
    // nothing cannot pass. Page is tested for null before it becomes a std::string, which must not
    // be built from a null pointer; the row without a page starts on TabSheetMain.
    Load(editor, c.Changes);
    // Where the user stood before: another page.
    const ndfl2::TCheckFocus seen = ndfl2::CheckFocusOf(
        editor,
        c.Page && std::string(c.Page) == "TabSheetMain" ? editor.TabSheetStav : editor.TabSheetMain,
        c.Answer);
    // The sections' list box has no fixed name in the table, so it is handed over as a widget for
    // the rows whose Focus is null.
    ndfl2::CheckFocusExpect(seen, c.Page, c.Focus, editor.SectionList->ColLi->ListBox);
  }
}

} // namespace
} // namespace incomecert13a

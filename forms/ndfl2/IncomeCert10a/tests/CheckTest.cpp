// The check of a 2010 certificate after the person's: the rate, the lines with their codes'
// rate letters of the residency compared exactly, the values against their computed twins and
// the property notice; and the page and field the first finding sends the user to.
#include "forms/ndfl2/IncomeCert10a/tests/EditorFixture.h"
#include "forms/ndfl2/common/FormP050Job.h"
#include "forms/ndfl2/common/FormStavka.h"
#include "forms/ndfl2/common/tests/CheckFocus.h"
#include "framework/ui/LxColLi.h"
#include "platform/ui/UiModal.h"
#include "testkit/ScriptedUser.h"

#include <QTabWidget>
#include <functional>

namespace incomecert10a {
namespace {

using ndfl2::TFormP050Job;

// Base of both tests here: the editor, card and code books come from TEditorFixture, and this
// layer adds the scripted user who answers the dialogs.
struct Check10aTest : TEditorFixture {
  // Fails a test that ends with scripted answers still unused, so a dialog that was expected but
  // did not come up is noticed. It runs once after the whole test body, not after each case of a
  // table.
  ~Check10aTest() override { EXPECT_EQ(User().Pending(), 0u); }
  static TScriptedUser &User() { return TScriptedUser::Get(); }
};

// The card with the N-th item of a key (from 0) given another value; an empty one blanks it.
struct TChange {
  const char *Key;
  // Needed because a card repeats the keys of its income lines: in Person, ДВк holds a blank, 503,
  // 103 and 311, so {"ДВк", 3, "501"} replaces the 311.
  int Nth;
  const char *Value;
};
// Items comes by value, so Person stays as it is and each case starts from the same sound card.
// Items are neither added nor removed, which keeps the repeated line groups aligned; a key or
// number the card lacks changes nothing.
TItems Changed(TItems Items, const std::vector<TChange> &Changes) {
  for (const TChange &c : Changes) {
    // Starts again for each change, so the numbers in one case are independent of each other.
    int seen = 0;
    for (auto &[key, value] : Items)
      if (key == c.Key && seen++ == c.Nth)
        value = *c.Value ? c.Value : " ";
  }
  return Items;
}

// Error and Warning are not counts of lines: each tells the place of the first finding of its
// kind, and 0 means there is none. Without a rate there are seven lines, yet Error is 3 and
// Warning 10.
std::vector<std::string> Findings(TFormP050Job &Editor, int &Error, int &Warning) {
  std::vector<std::string> lines;
  Editor.CertificateCheck(lines, Error, Warning);
  return lines;
}

// Person agrees with itself: income 30000 + 5000 = 35000; less 4000 of material aid, 4800 standard
// and 20000 property it leaves 6200, and 13% of that is 806. Changing one of these figures
// therefore brings findings.
TEST_F(Check10aTest, ASoundCertificateHasNoFindings) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, Person);
  // Neither value is an expected result, so the zeros below must have been written by the check
  // itself.
  int error = -1, warning = -1;
  // The list is quite empty: the person's heading appears only when there is something to report.
  // This call also fills the two numbers tested next.
  EXPECT_EQ(Findings(editor, error, warning), std::vector<std::string>{});
  EXPECT_EQ(error, 0);
  EXPECT_EQ(warning, 0);
}

TEST_F(Check10aTest, EachRuleWithItsKindAndWording) {
  // Findings on a month's line carry its number; those on the year's deductions, held under month
  // 13, have no such prefix.
  const std::string jan = "  - Месяц (1) ", feb = "  - Месяц (2) ";
  struct TCase {
    const char *Name;
    std::vector<TChange> Changes;
    // Lines starting with "?" go with Error and those with "-" with Warning; a case may set both.
    int Error, Warning;
    std::vector<std::string> Found; // the findings after the person's heading
  };
  // Computed values build on the typed totals, so a mistake does not run through the whole chain.
  // With 34000 typed as the income, the taxable sum is expected to be 34000 - 4000 - 4800 - 20000
  // = 5200, while the tax is still compared with 13% of the typed 6200. Likewise the withheld tax
  // is compared with the typed 800, not with 806.
  const TCase cases[] = {
      // A letter among the check digits is named by its place, as a letter anywhere else.
      {"a letter in the taxpayer number's last place",
       {{"ФИНН", 0, "50010073225Ж"}},
       0,
       2,
       {"  - ИНН указан неверно (Неверный символ \"Ж\" в позиции: 12)"}},
      {"a letter in the taxpayer number's first check digit",
       {{"ФИНН", 0, "5001007322Ж9"}},
       0,
       2,
       {"  - ИНН указан неверно (Неверный символ \"Ж\" в позиции: 11)"}},
      {"a wrong check digit of the taxpayer number",
       {{"ФИНН", 0, "500100732250"}},
       0,
       2,
       {"  - ИНН указан неверно (Неверная контрольная сумма.)"}},
      {"a taxpayer number of ten digits",
       {{"ФИНН", 0, "5001007322"}},
       0,
       2,
       {"  - ИНН указан неверно (Неверная длина (должно быть 12 цифр).)"}},
      {"no rate",
       {{"НСк", 0, ""}},
       3,
       10,
       {"  ? Ставка налога не указана", jan + "Код дохода (2000) не соответствует ставке налога",
        feb + "Код дохода (2760) не соответствует ставке налога",
        feb + "Код вычета (503) не соответствует ставке налога",
        "  - Код вычета (103) не соответствует ставке налога",
        "  - Код вычета (311) не соответствует ставке налога",
        "  - Сумма исчисленного налога (806) отличается от расчетного значения (0) на (806)"}},
      {"no income code",
       {{"ДВК", 0, ""}},
       10,
       0,
       {"  ? Месяц (1) Не указан \"Код дохода\" для суммы 30000.00"}},
      {"dividends at the resident rate",
       {{"ДВК", 0, "1010"}},
       0,
       10,
       {jan + "Код дохода (1010) не соответствует ставке налога"}},
      {"a deduction of another rate and group",
       {{"ДВк", 0, "601"}, {"ДВу", 0, "100.00"}},
       0,
       10,
       {jan + "Код вычета (601) не соответствует ставке налога",
        jan + "Код вычета (601) не соответствует коду дохода (2000)",
        "  - Облагаемая сумма (6200.00) отличается от расчетного значения (6100.00) на (100)"}},
      // A non-resident's codes are compared by NDFLNOT, and no deduction goes with an income.
      {"a non-resident at the resident rate",
       {{"ФС", 0, "2"}},
       0,
       10,
       {jan + "Код дохода (2000) не соответствует ставке налога",
        feb + "Код дохода (2760) не соответствует ставке налога",
        feb + "Код вычета (503) не соответствует ставке налога",
        feb + "Код вычета (503) не соответствует коду дохода (2760)",
        "  - Код вычета (103) не соответствует ставке налога",
        "  - Код вычета (311) не соответствует ставке налога"}},
      {"negative sums and a zero deduction",
       {{"ДВУ", 0, "-100.00"}, {"ДВу", 1, "0.00"}, {"ДВу", 2, "-5.00"}},
       0,
       10,
       {jan + "Обнаружена отрицательная сумма дохода (-100.00)", feb + "Обнаружен нулевой вычет",
        "  - Обнаружена отрицательная сумма вычета (-5.00)",
        "  - Общая сумма дохода (35000.00) отличается от расчетного значения (4900.00)",
        "  - Сумма стандартных вычетов (4800.00) отличается от расчетного значения (0.00)",
        "  - Облагаемая сумма (6200.00) отличается от расчетного значения (10200.00) на (-4000)"}},
      {"a deduction above its income",
       {{"ДВу", 1, "5000.01"}},
       0,
       10,
       {feb + "Обнаружен вычет, сумма которого (5000.01) превышает сумму дохода (5000.00)",
        // The difference is of the whole roubles of both.
        "  - Облагаемая сумма (6200.00) отличается от расчетного значения (5199.99) на (1001)"}},
      {"a total income typed otherwise",
       {{"УУ", 0, "34000.00"}},
       0,
       11,
       {"  - Общая сумма дохода (34000.00) отличается от расчетного значения (35000.00)",
        "  - Облагаемая сумма (6200.00) отличается от расчетного значения (5200.00) на (1000)"}},
      {"deductions typed otherwise",
       {{"СИУс", 0, "4000.00"}, {"СИУи", 0, "0.00"}, {"СИУп", 0, "1.00"}},
       0,
       12,
       {"  - Сумма стандартных вычетов (4000.00) отличается от расчетного значения (4800.00)",
        "  - Сумма имущественных вычетов (0.00) отличается от расчетного значения (20000.00)",
        "  - Сумма прочих вычетов (1.00) отличается от расчетного значения (0.00)",
        "  - Облагаемая сумма (6200.00) отличается от расчетного значения (26999.00) на (-20799)"}},
      {"a property deduction without its notice",
       {{"СИн", 0, ""}},
       0,
       16,
       {"  - Предоставлялись имущественный вычеты, необходимо указать реквизиты уведомления о "
        "праве на эти вычеты."}},
      {"a notice without a property deduction",
       {{"ДВк", 3, "501"}, {"СИУи", 0, "0.00"}, {"СИУп", 0, "20000.00"}},
       0,
       15,
       {"  - Имущественный вычеты не предоставлялись, нет необходимости указывать реквизиты "
        "уведомления о праве на эти вычеты."}},
      {"taxes typed otherwise",
       {{"НИ", 0, "800"}},
       0,
       17,
       {"  - Сумма исчисленного налога (800) отличается от расчетного значения (806) на (-6)",
        "  - Сумма удержанного налога (806) отличается от расчетного значения (800) на (6)"}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TFormP050Job editor(TestHost(), CertEditor, Params, Use);
    Load(editor, Changed(Person, c.Changes));
    int error = -1, warning = -1;
    std::vector<std::string> found = Findings(editor, error, warning);
    // Stops before front() and erase() are applied to an empty list, which would be undefined; the
    // remaining cases are then not run.
    ASSERT_FALSE(found.empty());
    // The number in the heading is the card's ФН (4), not its К (3), followed by the three parts
    // of the name.
    EXPECT_EQ(found.front(), "(4) ОРЛОВ ОЛЕГ ОЛЕГОВИЧ");
    found.erase(found.begin());
    // The whole list is compared, so the order of the findings and the absence of extra ones count
    // too.
    EXPECT_EQ(found, c.Found);
    EXPECT_EQ(error, c.Error);
    EXPECT_EQ(warning, c.Warning);
  }
}

// "Вернуться" shows the page of the first finding and its field; a certificate with warnings
// only closes with "Оставить так".
TEST_F(Check10aTest, TheFirstFindingsPageAndField) {
  struct TCase {
    std::vector<TChange> Changes;
    // The button pressed in the findings dialog: mrOK goes back to the editor, mrCancel leaves the
    // certificate as it is.
    int Answer;
    // The closing row has a null Page, so it must be tested before a std::string is made of it.
    const char *Page, *Focus; // no page: it closes; no focus: the lines list
  };
  // Some changes bring several findings and the first decides: 34000 in УУ also upsets the taxable
  // sum, yet the focus goes to EditSumFull. The two НУ rows share one change and differ only in
  // the answer.
  const TCase cases[] = {
      {{{"НСк", 0, ""}}, mrOK, "TabSheetPD", "ButtonPDTax"},
      {{{"ДВК", 0, ""}}, mrOK, "TabSheetPD", nullptr},
      {{{"ДВК", 0, "1010"}}, mrOK, "TabSheetPD", nullptr},
      {{{"УУ", 0, "34000.00"}}, mrOK, "TabSheetSum", "EditSumFull"},
      {{{"СИУс", 0, "4000.00"}}, mrOK, "TabSheetSum", "EditSumStd"},
      {{{"СИУи", 0, "1.00"}}, mrOK, "TabSheetSum", "EditSumHouse"},
      {{{"СИУп", 0, "1.00"}}, mrOK, "TabSheetSum", "EditSumOther"},
      {{{"УО", 0, "6201.00"}}, mrOK, "TabSheetSum", "EditSum"},
      {{{"СИд", 0, ""}}, mrOK, "TabSheetSum", "EditRightDate"},
      {{{"ДВк", 3, "501"}, {"СИУи", 0, "0.00"}, {"СИУп", 0, "20000.00"}},
       mrOK,
       "TabSheetSum",
       "EditRightNum"},
      {{{"НИ", 0, "800"}}, mrOK, "TabSheetTax", "EditTaxCount"},
      {{{"НУ", 0, "800"}}, mrOK, "TabSheetTax", "EditTax"},
      {{{"ФО", 0, ""}}, mrOK, "TabSheetMain", "EditName2"},
      {{{"НУ", 0, "800"}}, mrCancel, nullptr, nullptr},
  };
  for (const TCase &c : cases) {
    // Every case needs at least one change for this label. The two НУ rows get the same label, so
    // the expected page tells them apart in a failure.
    SCOPED_TRACE(std::string(c.Changes[0].Key) + " " + c.Changes[0].Value);
    TFormP050Job editor(TestHost(), CertEditor, Params, Use);
    Load(editor, Changed(Person, c.Changes));
    // Where the user stood before: another page.
    const ndfl2::TCheckFocus seen = ndfl2::CheckFocusOf(
        editor,
        c.Page && std::string(c.Page) == "TabSheetMain" ? editor.OneRate->TabSheetTax
                                                        : editor.TabSheetMain,
        c.Answer);
    // The list box is passed for the rows that name a page but no field, where the finding
    // concerns an income line.
    ndfl2::CheckFocusExpect(seen, c.Page, c.Focus, editor.OneRate->PD->List->ListBox);
  }
}

} // namespace
} // namespace incomecert10a

/*
 * Walks the open certificate in its editor and questions the user about what looks wrong, until he
 * refuses a finding. CardCheck takes the main page's fields first, then the income lines, the
 * sums, the notice on the property deduction, the taxes and last the transfers. TCheck carries the
 * one shared state, Passed: once Back has cleared it, later findings stay silent because they test
 * it before asking. Trimming and recounting go on after a refusal, so the editor's texts can
 * change even when the answer is false.
 */
#include "forms/ndfl2/IncomeCert05a/Check.h"

#include "forms/ndfl2/common/FormP050Job.h"
#include "forms/ndfl2/common/FormStavka.h"
#include "forms/ndfl2/common/OneRatePages.h"
#include "forms/ndfl2/common/SingleRate.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <array>

namespace incomecert05a {

using ndfl2::TFormP050Job;

namespace {

const char *const Caution = "Внимание!";
const TLxNumRules &Rules = NumRulesHalfUpSigned;

// The page and control a refused finding sends the user to.
enum class TPage { Main, Lines, Sums, Taxes };

// Passed only goes from true to false, and only Back clears it. Stop and Ask do not test it
// themselves: the caller must, or a second question would follow a refusal.
struct TCheck {
  TFormP050Job &E;
  bool Passed = true;

  void Back(TPage Page, QWidget *Control) {
    // In the order of TPage's enumerators, since int(Page) is the index: TPage::Sums is 2 and
    // gives TabSheetSum. A new page has to take the same place in both.
    QWidget *const pages[] = {E.TabSheetMain, E.OneRate->TabSheetPD, E.OneRate->TabSheetSum,
                              E.OneRate->TabSheetTax};
    QWidget *page = pages[int(Page)];
    E.PageControl1->setCurrentWidget(page);
    if (Control)
      Control->setFocus();
    Passed = false;
  }
  // A stop: one button.
  void Stop(const std::string &Text, TPage Page, QWidget *Control) {
    MsgOK(Caution, Text, "Вернуться");
    Back(Page, Control);
  }
  // A question: "Вернуться" refuses, "Оставить так" goes on.
  void Ask(const std::string &Text, TPage Page, QWidget *Control) {
    // Button 1 is "Вернуться". Any other result counts as leaving the value, and Passed stays as
    // it was.
    if (MsgOKCancel(Caution, Text, "Вернуться", "Оставить так") == 1)
      Back(Page, Control);
  }
  // The edit's text trimmed in place, whatever the result so far.
  std::string Trimmed(const char *Name) {
    QLineEdit *e = E.Edit(Name);
    TextSet(e, TextTrimmedOf(e));
    return TextOf(e);
  }
};

// Empty when the date reads as the card will store it, whatever its two separators; else the
// lines of what the date object found wrong (it stops at the first wrong part: year, month, day).
std::string DateFindings(const std::string &Text) {
  TLxDate date;
  if (date.TextSet(Text))
    return {};
  // Each text opens with its own line break, so the lines of several set bits simply join. Errors
  // of 4 gives the day's line alone.
  const std::pair<uint8_t, const char *> bits[] = {{8, "\rНеверен формат записи!"},
                                                   {4, "\rНеверно указан день!"},
                                                   {2, "\rНеверно указан месяц!"},
                                                   {1, "\rНеверно указан год!"}};
  std::string lines;
  for (const auto &[bit, line] : bits)
    if (date.Errors & bit)
      lines += line;
  return lines;
}

// Title ends with an open bracket that is closed here. For 1500 entered and 1300 computed the text
// reads (1500), (1300), (200); the difference is entered minus computed, so it turns negative when
// too little was entered.
std::string Differs(const char *Title, const std::string &Actual, const std::string &Computed) {
  return std::string(Title) + Actual + ")\rотличается от расчетного значения (" + Computed +
         ")\rна (" + StrOfInt(IntOfStr(Actual) - IntOfStr(Computed)) + ")\r";
}

} // namespace

bool CardCheck(TFormP050Job &E) {
  TCheck c{E};
  // Stands to the right of Trimmed in the conditions below: && goes from left to right, so a field
  // is trimmed even when an earlier finding was refused.
  const auto active = [&c] { return c.Passed; };
  if (c.Trimmed("EditName").empty())
    c.Stop("\rНе указана фамилия физического лица!\r\rУкажите фамилию.\r", TPage::Main,
           E.Edit("EditName"));
  if (c.Trimmed("EditName1").empty() && active())
    c.Stop("\rНе указано имя физического лица!\r\rУкажите имя.\r", TPage::Main,
           E.Edit("EditName1"));
  if (c.Trimmed("EditName2").empty() && active())
    c.Ask("\rНе указано отчество физического лица!\r", TPage::Main, E.Edit("EditName2"));
  // An empty number passes without a question.
  if (const std::string inn = c.Trimmed("EditINN"); !inn.empty() && active())
    // A letter among the check digits is named by its place, as among the others.
    if (const int32_t code = INN12CheckEveryChar(inn); code != 0) {
      // A positive code is the place of the bad character counted from 1, so code 3 shows
      // inn.substr(2, 1).
      const std::string reason = code == -2 ? "Неверная контрольная сумма."
                                 : code == -1
                                     ? "Неверная длина (должно быть 12 цифр)."
                                     : "Неверный символ \"" + inn.substr(size_t(code - 1), 1) +
                                           "\" в позиции: " + StrOfInt(code);
      c.Ask("\rИНН указан неверно!\r\r" + reason + "\r", TPage::Main, E.Edit("EditINN"));
    }
  if (const std::string born = c.Trimmed("EditDateBorn"); active())
    if (const std::string wrong = DateFindings(born); !wrong.empty())
      c.Ask("\rДата рождения (" + born + ") указана неверно!\r" + wrong + "\r", TPage::Main,
            E.Edit("EditDateBorn"));
  // Read outside any condition, so the number is trimmed whatever the document code is; its form
  // is tested below for code 21 alone.
  const std::string docNum = c.Trimmed("EditDocNum");
  if (E.DocCode.empty() && active())
    c.Ask("\rНе указан кода документа!\r\rВыберите код документа из справочника!\r", TPage::Main,
          E.ButtonDoc);
  // A code is set but the box with its name is empty. This and the question above exclude each
  // other, so one missing document is asked about once.
  if (!E.DocCode.empty() && TextOf(E.EditDoc).empty() && active())
    c.Ask("\rНет такого кода документа в справочнике!\r\rВыберите код документа из "
          "справочника!\r",
          TPage::Main, E.ButtonDoc);
  if (E.DocCode == "21" && !ndfl2::PassportNumberValid(docNum) && active())
    c.Ask("\rСерия и номер указаны неверно!\r\rФормат записи: \"99 99 999999\"!\r", TPage::Main,
          E.Edit("EditDocNum"));
  if ((E.CitizenCode.empty() || TextOf(E.EditCitizen).empty()) && active())
    c.Ask("\rНе указано гражданство!\r\rВыберите код страны из справочника!\r", TPage::Main,
          E.ButtonCitizen);
  if (E.EditAOther)
    TextSet(E.EditAOther, TextTrimmedOf(E.EditAOther));
  // Both questions on the foreign address depend on a country of residence being set; without one
  // neither is asked.
  if (!E.ResidenceCountry.empty() && TextOf(E.EditAOtherCountry).empty() && active())
    c.Ask("\rНе указана страна проживания!\r\rВыберите код страны из справочника!\r", TPage::Main,
          E.ButtonAOtherCountry);
  if (!E.ResidenceCountry.empty() && TextOf(E.EditAOther).empty() && active())
    c.Ask("\rНе указан адрес в стране проживания!\r\rУкажите адрес (в произвольной форме)!\r",
          TPage::Main, E.EditAOther);

  // The rate's pages: the lines in row order, the first "Вернуться" ending the walk.
  ndfl2::TOneRatePages &p = *E.OneRate;
  // A finding on any line leads to this same list box; the line itself is not selected.
  QWidget *lines = p.PD->List->ListBox;
  for (const ndfl2::TSectionLine &l : p.Lines) {
    if (!active())
      break;
    const long double income = Rules.MoneyOfStr(l.IncomeSum),
                      deduction = Rules.MoneyOfStr(l.DeductionSum);
    // The sign is read from the text, so "-0" is asked about too, though its value is zero.
    if (!l.IncomeSum.empty() && l.IncomeSum[0] == '-')
      c.Ask("\rОбнаружена отрицательная сумма дохода (" + l.IncomeSum +
                ")!\r\rОтрицательных сумм быть не должно.\r",
            TPage::Lines, lines);
    if (active() && !l.DeductionSum.empty() && l.DeductionSum[0] == '-')
      c.Ask("\rОбнаружена отрицательная сумма вычета (" + l.DeductionSum +
                ")!\r\rОтрицательных сумм быть не должно.\r",
            TPage::Lines, lines);
    if (active() && !l.DeductionCode.empty() && deduction == 0)
      c.Ask("\rОбнаружен нулевой вычет!\r\rУкажите верную сумму или удалите вычет.\r", TPage::Lines,
            lines);
    // Month 13 holds the deductions of the whole year, which may exceed the income beside them:
    // 1400 against 1000 is asked about in month 5 but not in 13. The test for zero keeps a line
    // with a negative income and no deduction from a second question, as 0 > -500 would hold.
    if (active() && IntOfStr(l.Month) < 13 && deduction != 0 && deduction > income)
      c.Ask("\rОбнаружена вычет, сумма которого (" + l.DeductionSum +
                "),\rпревышает сумму дохода (" + l.IncomeSum +
                ")!\r\rУкажите верную сумму вычета.\r",
            TPage::Lines, lines);
  }

  // The actual sums and taxes against their computed twins beside them.
  const auto trimmed = [](QLineEdit *Edit) {
    TextSet(Edit, TextTrimmedOf(Edit));
    return TextOf(Edit);
  };
  // Recount runs before the computed box is read, so the twin is not a figure left from earlier.
  // Trimming and recounting happen after a refusal as well; only the question is held back.
  const auto compare = [&](TPage Page, const char *Title, const char *Key) {
    QLineEdit *actual = p.Entered(Key);
    const std::string text = trimmed(actual);
    p.Recount();
    const std::string computed = TextOf(p.ComputedEdit(Key));
    // Texts are compared, not amounts: "1500" and "1500.00" count as different.
    if (active() && text != computed)
      c.Ask(Differs(Title, text, computed), Page, actual);
  };
  const std::pair<const char *, const char *> sums[] = {{"\rОбщая сумма дохода (", "УУ"},
                                                        {"\rСумма стандартных вычетов (", "СИУс"},
                                                        {"\rСумма имущественных вычетов (", "СИУи"},
                                                        {"\rОблагаемая сумма (", "УО"}};
  for (const auto &[title, key] : sums)
    compare(TPage::Sums, title, key);
  // Trimmed before they are tested, so a box of blanks counts as empty.
  const std::array<QLineEdit *, 3> notice = {p.EditRightNum, p.EditRightDate, p.EditRightFNS};
  for (QLineEdit *e : notice)
    trimmed(e);
  // Decides which of two opposite rules on the notice applies below: a year's total of zero means
  // no property deduction was given.
  const bool property = Rules.MoneyOfStr(ndfl2::OneRateYearTotal(
                            p.Lines, p.Books(), ndfl2::OneRateProperty, Rules)) != 0;
  // The first of the notice's fields that is filled, or that is empty.
  const auto first = [&notice](bool Filled) -> QLineEdit * {
    // With Filled true this stops at the first box with text, with false at the first empty one.
    for (QLineEdit *e : notice)
      if (TextOf(e).empty() != Filled)
        return e;
    return nullptr;
  };
  // Without a property deduction all three boxes must be empty; the first filled one gets the
  // focus, and null means the rule is kept.
  if (QLineEdit *filled = first(true); active() && !property && filled)
    c.Ask("\rИмущественный вычеты не предоставлялись,\rнет необходимости указывать "
          "реквизиты\rуведомления о праве на эти вычеты.\r",
          TPage::Sums, filled);
  // With a property deduction all three are needed: number and date without the office still ask,
  // and lead to EditRightFNS.
  if (QLineEdit *empty = first(false); active() && property && empty)
    c.Ask("\rПредоставлялись имущественный вычеты,\rнеобходимо указать реквизиты "
          "уведомления\rо праве на эти вычеты.\r",
          TPage::Sums, empty);
  compare(TPage::Taxes, "\rСумма исчисленного налога (", "НИ");
  compare(TPage::Taxes, "\rСумма удержанного налога (", "НУ");
  // An editor without a transfer list is not asked about; an existing list is, when it has no
  // lines.
  if (active() && E.TransferList && E.TransferList->Lines().empty())
    c.Ask("\rНе указаны перечисления налога в бюджет!\r", TPage::Taxes, E.TransferList->ListBox);
  return c.Passed;
}

} // namespace incomecert05a

/*
 * Normalises one income and deduction line and lists the rules it breaks, with each edition's
 * choices held in a TLineRules row. LineFindings gathers the failing rules into one list, taking
 * rules 3 to 5 from CodeFindings, then copies out those the edition runs. The checks ask whether
 * codes and sums are empty, so the line has to go through LineNormalize first, or a "0" would
 * count as given. Findings only carry their text and the control to focus; showing them is left to
 * the caller.
 */
#include "forms/ndfl2/common/LineRules.h"

#include "framework/storage/LxStr.h"
#include "platform/ui/UiText.h"

#include <QFont>
#include <QString>
#include <QWidget>

namespace ndfl2 {

namespace {

const char *const Sure = "\rЕсли уверены в правильности,\rнажмите \"Оставить так\".\r";

} // namespace

// Rule 0 is not listed because rules 1 and 2 already catch a line with neither code: a month line
// fails 1 and a line of month "13" fails 2.
const TLineRules LineRulesHead = {.Rules = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                                  .NoMonthFilter = "СИФЦ",
                                  .NoMonthItem = nullptr,
                                  .MoveKeys = "+",
                                  .GridIncomeStar = false,
                                  .GridSlash = true,
                                  .AddOnSum = false,
                                  .GridHints = false,
                                  .GridButtonHints = false,
                                  .GridSized = false,
                                  .GridNamesGrey = false,
                                  .GridCodesOnly = false,
                                  .EditorHints = false,
                                  .MemoBothCodes = false,
                                  .TabsShort = false,
                                  .EditorSized = false,
                                  .GridFocusOnChoice = false,
                                  .GridLastLine = false,
                                  .GridOnScreen = true,
                                  .EditorOnScreen = true};
// Rule 0 stands in place of 1 and 2, so a month line with only a deduction code and its sum is not
// stopped for want of an income code, as it is under the head rules.
const TLineRules LineRules2013 = {.Rules = {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                                  .NoMonthFilter = "СИФ",
                                  .NoMonthItem = nullptr,
                                  .MoveKeys = "+",
                                  .GridIncomeStar = false,
                                  .GridSlash = true,
                                  .AddOnSum = false,
                                  .GridHints = false,
                                  .GridButtonHints = false,
                                  .GridSized = false,
                                  .GridNamesGrey = false,
                                  .GridCodesOnly = false,
                                  .EditorHints = false,
                                  .MemoBothCodes = false,
                                  .TabsShort = false,
                                  .EditorSized = true,
                                  .GridFocusOnChoice = false,
                                  .GridLastLine = false,
                                  .GridOnScreen = true,
                                  .EditorOnScreen = false};
TLineRules LineRules2010Of(bool GridLastLine) {
  return {.Rules = {0, 6, 7, 8, 9, 10, 11, 12},
          .NoMonthFilter = "СИ9",
          .NoMonthItem = "00 - Нет (для стандартных и имущественных вычетов)",
          .MoveKeys = "+`~Ёё",
          .GridIncomeStar = true,
          .GridSlash = false,
          .AddOnSum = true,
          .GridHints = true,
          .GridButtonHints = true,
          .GridSized = true,
          .GridNamesGrey = false,
          .GridCodesOnly = true,
          .EditorHints = true,
          .MemoBothCodes = true,
          .TabsShort = true,
          .EditorSized = true,
          .GridFocusOnChoice = true,
          .GridLastLine = GridLastLine,
          .GridOnScreen = false,
          .EditorOnScreen = false};
}
// Like the two rows above, it holds a vector and is filled at program start, so a static object of
// another source file can't count on finding it ready.
const TLineRules LineRules2010 = LineRules2010Of(false);

// The length is tested first because contains also accepts an empty text, which a key such as
// Shift gives, and a run of several listed keys.
bool LineMoveKey(const TLineRules &Rules, const QString &Text) {
  return Text.size() == 1 && CpToQt(Rules.MoveKeys).contains(Text);
}

// Only the integer survives: "12" in width 4 gives "0012". A zero becomes empty so that the rules
// read it as no code at all.
std::string CodeNormalize(const std::string &Text, int Width) {
  const int32_t n = IntOfStr(StrTrim(Text));
  return n == 0 ? std::string() : StrPadLeft(StrOfInt(n), '0', Width);
}

// The result is compared with zero as StrOfMoney writes it, so both functions must write zero
// alike. A sum of "0" thus becomes empty, and rule 6 or 9 reports it as not given.
std::string SumNormalize(const std::string &Text) {
  const std::string sum = StrOfFloat(2, FloatOfStr(StrTrim(Text)));
  return sum == StrOfMoney(0) ? std::string() : sum;
}

void LineNormalize(TSectionLine &Line) {
  Line.IncomeCode = CodeNormalize(Line.IncomeCode, 4);
  Line.DeductionCode = CodeNormalize(Line.DeductionCode, 3);
  Line.IncomeSum = SumNormalize(Line.IncomeSum);
  Line.DeductionSum = SumNormalize(Line.DeductionSum);
}

std::vector<TLineFinding> CodeFindings(const std::string &IncomeCode,
                                       const std::string &DeductionCode, const std::string &Rate,
                                       const TCodeBooks &Books) {
  std::vector<TLineFinding> out;
  const bool income = !IncomeCode.empty(), deduction = !DeductionCode.empty();
  // The book's text is searched for the rate's letters, not compared whole with them, so a code
  // may suit more than one rate.
  if (income && !StrHasAnyChar(Books.IncomeTax(IncomeCode), Rate))
    out.push_back({3, "\rКод дохода (" + IncomeCode + ")\rне соответствует ставке налога!\r" + Sure,
                   true, "ButtonPro"});
  if (deduction && !StrHasAnyChar(Books.DeductionTax(DeductionCode), Rate))
    out.push_back({4,
                   "\rКод вычета (" + DeductionCode + ")\rне соответствует ставке налога!\r" + Sure,
                   true, "ButtonDed"});
  if (income && deduction &&
      !StrHasAnyChar(Books.IncomeReduction(IncomeCode), Books.DeductionReduction(DeductionCode)))
    out.push_back({5,
                   "\rКод дохода (" + IncomeCode + ") и код вычета (" + DeductionCode +
                       ")\rне соответствуют друг другу!\r" + Sure,
                   true, "ButtonDed"});
  return out;
}

std::vector<TLineFinding> LineFindings(const TSectionLine &L, const std::string &Rate,
                                       const TCodeBooks &Books, const TLineRules &Rules) {
  std::vector<TLineFinding> all;
  // The text "13" marks a line of no month. Anything else counts as a month here, an empty text
  // too.
  const bool monthly = L.Month != "13";
  const bool income = !L.IncomeCode.empty(), deduction = !L.DeductionCode.empty();
  auto add = [&all](int Rule, std::string Text, bool Ask, const char *Focus) {
    all.push_back({Rule, std::move(Text), Ask, Focus});
  };
  // The income code's button is disabled on a line of no month.
  if (!income && !deduction)
    add(0, "\rНе указан код дохода или вычета!\r\rУкажите код или выберите его из справочника.\r",
        false, monthly ? "ButtonPro" : "ButtonDed");
  if (monthly && !income)
    add(1, "\rНе указан код дохода!\r\rЕсли указан месяц,\rто должен быть и код дохода.\r", false,
        "ButtonPro");
  if (!monthly && !deduction)
    add(2, "\rНе указан код вычета!\r\rЕсли месяц не указан,\rто должен быть и код вычета.\r",
        false, "ButtonDed");
  const std::vector<TLineFinding> codes = CodeFindings(L.IncomeCode, L.DeductionCode, Rate, Books);
  all.insert(all.end(), codes.begin(), codes.end());
  if (income && L.IncomeSum.empty())
    add(6, "\rНе указана сумма дохода!\r\rУкажите сумму дохода или удалите код.\r", false,
        "EditProSum");
  if (income && MoneyOfStr(L.IncomeSum) < 0)
    add(7, "\rУказана отрицательная сумма дохода!\r\rСумма дохода не может быть отрицательной.\r",
        true, "EditProSum");
  if (!income && !L.IncomeSum.empty())
    add(8, "\rНе указан код дохода!\r\rЕсли указана сумма дохода, \rто должен быть указан и код.\r",
        false, "ButtonPro");
  if (deduction && L.DeductionSum.empty())
    add(9, "\rНе указана сумма вычета!\r\rУкажите сумму вычета или удалите код.\r", false,
        "EditDedSum");
  if (deduction && MoneyOfStr(L.DeductionSum) < 0)
    add(10, "\rУказана отрицательная сумма вычета!\r\rСумма вычета не может быть отрицательной.\r",
        true, "EditDedSum");
  if (!deduction && !L.DeductionSum.empty())
    add(11,
        "\rНе указан код вычета!\r\rЕсли указана сумма вычета, \rто должен быть указан и код.\r",
        false, "ButtonDed");
  // Equal sums pass: a deduction of 1400 fails against an income of 1000 but not against 1400. A
  // deduction without an income code isn't compared.
  if (income && deduction && MoneyOfStr(L.DeductionSum) > MoneyOfStr(L.IncomeSum))
    add(12, "\rСумма вычета не может быть больше суммы дохода!\r\rУкажите суммы правильно.\r",
        false, "EditDedSum");
  // The edition's list both filters and orders. For a month line with neither code, rules 0 and 1
  // are both gathered; the head row lets only 1 through and the 2013 row only 0.
  std::vector<TLineFinding> out;
  for (int rule : Rules.Rules)
    for (const TLineFinding &f : all)
      if (f.Rule == rule)
        out.push_back(f);
  return out;
}

// Only the boldness is copied, while family and size stay the dialog's own. It is read from the
// owner's top window, as the parent may be a control inside it; a dialog without a parent is left
// as it is.
void OwnerFontStyleTake(QWidget &Dialog) {
  const QWidget *owner = Dialog.parentWidget();
  if (!owner)
    return;
  QFont font = Dialog.font();
  font.setBold(owner->window()->font().bold());
  Dialog.setFont(font);
}

} // namespace ndfl2

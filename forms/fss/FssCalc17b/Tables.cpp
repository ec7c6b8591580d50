// The 2017.07 form is the family's 2017 tables with the budget code and rows 1.1 and 14.1 of
// table 2; its own are the "8" button, the kind changes, the successor table and the version.
#include "forms/fss/FssCalc17b/Tables.h"

#include "forms/fss/FssCalc17b/Print.h"
#include "forms/fss/common/Fss2017.h"
#include "forms/fss/common/FssConvert.h"
#include "forms/fss/common/FssPages2017.h"

namespace fsscalc17b {

using fss::Plus;

namespace {

const fss::f2017::TForm Form = {
    .Budget = true, .Rows11 = true, .Table1 = true, .TablesFromOne = true};

} // namespace

const fss::TCellTable &Cells() {
  static const fss::TCellTable cells = fss::f2017::Cells(Form, fss::TCellKind::Amount);
  return cells;
}

const std::vector<TTitleKey> &TitleKeys() {
  static const std::vector<TTitleKey> keys = [] {
    std::vector<TTitleKey> k = fss::f2017::TitleKeys(Form);
    // The disabled persons' count as the title page captions it, on the window as in the print.
    // The number after the period stands after its "/" on the period's line.
    fss::TitleWordsSet(k, {{"ИНВ", "Численность работающих инвалидов"}, {"МЕЖ", "/"}});
    return k;
  }();
  return keys;
}

const std::vector<TTitleKey> &TickKeys() { return fss::f2017::TickKeys(); }

const std::vector<std::string> &AddressKeys() { return fss::f2017::AddressKeys(); }

std::vector<fss::TCellPage> Pages(const fss::TPageLayout &Layout) {
  // The column heads as the print words them from the same labels.
  std::vector<fss::TCellPage> pages = fss::f2017::Pages(Form, Cells(), Layout);
  fss::Fss2017PagesHeadedAsPrinted(pages, PrintPages());
  return pages;
}

const std::vector<fss::THeading> &Headings() { return fss::f2017::Headings(); }

namespace {

std::vector<fss::TRowOperand> Rows(std::initializer_list<const char *> Rows) {
  std::vector<fss::TRowOperand> o;
  for (const char *r : Rows)
    o.push_back(Plus(std::string("T7s") + r + "c3"));
  return o;
}

} // namespace

const fss::TRowCalcTable &RowCalcs() {
  // "8" and "18" each fill rows 8 and 18 at once.
  static const fss::TRowCalcTable t = [] {
    fss::TRowCalcTable own;
    for (const std::string b : {"ButtonR2T7s8c2", "ButtonR2T7s18c2"}) {
      own.push_back({.Button = b,
                     .Target = "T7s8c3",
                     .Operands = Rows({"1", "1_1", "2", "3", "4", "5", "6", "7"}),
                     .Hint = "Рассчитать стр.8 и 18"});
      own.push_back(
          {.Button = b, .Target = "T7s18c3", .Operands = Rows({"12", "14_1", "15", "16", "17"})});
    }
    return fss::f2017::RowCalcs(own);
  }();
  return t;
}

std::string RowCalcCaption(const std::string &Button) { return fss::f2017::RowCalcCaption(Button); }

const TKindTable &KindChanges() {
  static const TKindTable table = fss::FssChangeTable(
      {{"FssCalc17a", {"FssCalc17b", "FssCalc16b"}}, {"FssCalc17b", {"FssCalc17a"}}},
      fss::FssKindPairs(), fss::FssNothingConverted);
  return table;
}

const TNextPeriodEdition &NextPeriod() {
  static const TNextPeriodEdition e{
      .Steps = {{"", 0, 0, "03", 0},
                {"03", 0, 0, "06", 0},
                {"06", 0, 0, "09", 0},
                {"09", 0, 0, "12", 0},
                {"12", 0, 2018, "03", 1}},
      .Carry = fss::f2017::Carries(Form),
      .Wording = TPeriodWording::Items,
      .NoPeriodText = "Не указан текущий отчетный период!",
      .MessageCaption = "Сообщение",
      .MessageButton = "Вернуться",
      .Rules = NumRulesStandard,
  };
  return e;
}

const fss::TF4Edition &F4Edition() {
  // The file window's gauge counts five steps; the window repaints after each label and step.
  static const fss::TF4Edition e = fss::f2017::F4Edition("0.93", Form, 5, true);
  return e;
}

} // namespace fsscalc17b

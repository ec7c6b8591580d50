// The next period of the 2013 form over a window that is not shown: the periods it moves
// between within the year, the previous-period columns of section 1, the 2.1 blocks (row 261
// keeps its own), the 3.1 persons and section 3.3, the correction number kept.
#include "forms/pfr/PfrCalc13a/NextPeriod.h"
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrCalc13a/Edition.h"
#include "forms/pfr/PfrCalc13a/FormMain.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"

#include <QComboBox>
#include <QLineEdit>

namespace pfrcalc13a {
namespace {

// A function-local static, so the host exists from the first window on and outlives the windows.
// Edition takes the function because the host is still being made at that moment.
kit::THost &PeriodHost() {
  static kit::THost host(Edition(PeriodHost));
  return host;
}

class NextPeriodTest : public TKitFixture {
protected:
  // Installed before a window is made, because both tests answer the message boxes that
  // NextPeriodRun raises.
  NextPeriodTest() { LxMsgInstall(); }
  // A window of the period with figures in every carried place.
  std::unique_ptr<TFormMain> Window(const std::string &Period) {
    // Ini and Values are members of the fixture and so outlive the windows, which are locals of
    // the tests.
    auto f = std::make_unique<TFormMain>(PeriodHost(), Ini, Values);
    // The defaults come first; set later, they could replace the figures that follow.
    f->CalcDefaultsSet();
    TextSet(f->EditYear, "2013");
    f->ComboBoxPeriod->setCurrentIndex(ComboCodeFind(f->ComboBoxPeriod, Period));
    TextSet(f->EditNumKorrect, "002");
    // The target 1_11B_3 starts at 1.00 and its source 1_110_3 at 10.00, so a carried value can be
    // told from an untouched one. 1_111_3 and R22s280k3 are there to show what is not carried.
    for (const auto &[key, value] : std::map<std::string, std::string>{{"1_110_3", "10.00"},
                                                                       {"1_11B_3", "1.00"},
                                                                       {"1_140_7", "7.00"},
                                                                       {"1_111_3", "3.00"},
                                                                       {"R33s331k3", "4"},
                                                                       {"R33s336k3", "12.50000"},
                                                                       {"R22s280k3", "8.00"}})
      f->CellSet(key, value);
    // A row is a list of values by position, so it is built in the order of the store's keys. Rows
    // 260 and 261 both hold 5, but R2S261K3b already has 2: after the step 5 is expected for row
    // 260 and 2 still for row 261.
    TRowStore::TRow block;
    for (const TRowKey &k : f->List21->Store().Group().Keys)
      block.push_back(k.Key == "R2S260K3"    ? "5"
                      : k.Key == "R2S261K3"  ? "5"
                      : k.Key == "R2S261K3b" ? "2"
                      : k.Key == "R2S250K3"  ? "9.00"
                                             : k.Default);
    f->List21->Store().Add(block);
    // Also by position: 1000.00 is R31_У and 400.00 is R31_у, two keys that differ only in the
    // case of the letter.
    f->List31->Store().Add({"ИВАНОВ", "ИВАН", "", ";20130101", ";20131231", "1000.00", "400.00",
                            "200.00", "200.00", "200.00"});
    return f;
  }
  TLxIni Ini;
  TDocValues Values = {"РСВ-1", "", "2013", "09", "2", "20131015", "1"};
};

TEST_F(NextPeriodTest, WithinTheYearThePreviousPeriodTakesTheTotals) {
  for (const auto &[from, to] : {std::pair{"03", "06"}, {"06", "09"}, {"09", "12"}}) {
    SCOPED_TRACE(from);
    std::unique_ptr<TFormMain> f = Window(from);
    // A year typed short and not yet left keeps its text.
    TextSet(f->EditYear, "13");
    std::string text;
    // The answer is queued before the call, because the box opens inside NextPeriodRun. Pending()
    // at 0 afterwards proves that the box did come up.
    User().In("Внимание!").Then([&text](QDialog *d) {
      text = StrCharReplace(BoxText(d), '\n', '\r');
      d->done(mrOK);
    });
    EXPECT_TRUE(NextPeriodRun(*f));
    EXPECT_EQ(User().Pending(), 0u);
    EXPECT_NE(text.find(std::string("\"") + from + "\""), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("\"") + to + "\""), std::string::npos) << text;
    EXPECT_NE(text.find("Установить следущий период?"), std::string::npos) << text;
    EXPECT_EQ(f->PeriodCode(), to);
    EXPECT_EQ(TextOf(f->EditYear), "13");
    EXPECT_EQ(TextOf(f->EditNumKorrect), "002");
    // Totals go into the previous-period cells: 1_110_3 into 1_11B_3, replacing the 1.00, and
    // R33s331k3 into R33s331k3b. R22s280k3b stays empty though R22s280k3 holds 8.00.
    for (const auto &[key, value] : std::map<std::string, std::string>{{"1_11B_3", "10.00"},
                                                                       {"1_14B_7", "7.00"},
                                                                       {"1_111_3", "3.00"},
                                                                       {"R33s331k3b", "4"},
                                                                       {"R33s336k3b", "12.50000"},
                                                                       {"R22s280k3b", ""}})
      EXPECT_EQ(f->Cell(key), value) << key;
    const TRowStore &b = f->List21->Store();
    EXPECT_EQ(b.Value(0, "R2S250K3b"), "9.00");
    EXPECT_EQ(b.Value(0, "R2S260K3b"), "5");
    EXPECT_EQ(b.Value(0, "R2S261K3b"), "2");
    // The person's 400.00 gives way to the total of 1000.00, and the total itself stays.
    EXPECT_EQ(f->List31->Store().Value(0, "R31_у"), "1000.00");
    EXPECT_EQ(f->List31->Store().Value(0, "R31_У"), "1000.00");
    User().Reset();
  }
}

TEST_F(NextPeriodTest, NoNextPeriodOrNoneChosenOrCancelledChangesNothing) {
  const struct {
    const char *Period, *Caption, *Text;
    // The first two boxes are answered with OK and the step must still return false; only in the
    // third does the refusal come from the answer.
    int Answer;
  } cases[] = {{"12", "Сообщение", "\rНет следующего отчетного периода!\r", mrOK},
               {"", "Сообщение", "\rНе указан текущий отчетный период!\r", mrOK},
               {"06", "Внимание!", "\rУстановленный период: \"06\"", mrCancel}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Text);
    std::unique_ptr<TFormMain> f = Window(c.Period);
    std::string text;
    User().In(c.Caption).Then([&text, &c](QDialog *d) {
      text = StrCharReplace(BoxText(d), '\n', '\r');
      d->done(c.Answer);
    });
    EXPECT_FALSE(NextPeriodRun(*f));
    EXPECT_EQ(User().Pending(), 0u);
    // Tests for a beginning, not for equality, since the third text is just the start of a longer
    // question.
    EXPECT_EQ(text.rfind(c.Text, 0), 0u) << text;
    // With no period chosen PeriodCode() still answers "03", so that code alone does not tell an
    // empty choice from the first quarter.
    EXPECT_EQ(f->PeriodCode(), std::string(*c.Period ? c.Period : "03"));
    EXPECT_EQ(f->Cell("1_11B_3"), "1.00");
    EXPECT_EQ(f->List31->Store().Value(0, "R31_у"), "400.00");
    User().Reset();
  }
}

} // namespace
} // namespace pfrcalc13a

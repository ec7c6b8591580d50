// The cells of the Form-4 windows: the controls their keys name in both sections, the dash
// cells that are neither loaded nor stored beside the stored "X" cells, and the share buttons.
#include "forms/fss/common/FssCells.h"
#include "forms/fss/common/F4Report.h"
#include "forms/fss/common/FssCheck.h"
#include "forms/fss/common/FssRowCalc.h"
#include "framework/storage/LxBase.h"
#include "platform/ui/UiApp.h"

#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace fss {
namespace {

TEST(FssCells, ControlNamesOfBothSections) {
  for (const auto &[key, name] :
       std::vector<std::pair<std::string, std::string>>{{"T1s2c1d1", "EditR1T1s2c1d1"},
                                                        {"T41s3c4", "EditR1T41s3c4"},
                                                        {"T5s9c20", "EditR1T5s9c20"},
                                                        {"T2NS10", "EditNS10"},
                                                        {"T2s1c3", "EditR1T2s1c3"},
                                                        {"T6s1k3", "EditR2T6s1k3"},
                                                        {"T10s1k3", "EditR2T10s1k3"},
                                                        {"T7m1", "EditR2T7s2c1m1"},
                                                        {"T1m3", "EditR1T1s2c1m3"}})
    EXPECT_EQ(CellName(key), name) << key;
}

TEST(FssCells, DashCellsAreNeitherLoadedNorStored) {
  UiAppEnsure();
  QWidget w;
  const TCellTable table = {{"T2s3c3", TCellKind::Dash}, {"T8s9c3", TCellKind::FixedX}};
  for (const TCellKey &c : table)
    CellEditMake(&w, c);
  TLxBase record;
  record.FieldSet("T2s3c3", "5");
  record.FieldSet("T8s9c3", "7");
  CellsLoad(&w, table, record);
  EXPECT_EQ(CellText(&w, "T2s3c3"), "X");
  EXPECT_EQ(CellText(&w, "T8s9c3"), "7");
  TLxBase saved;
  CellsSave(&w, table, saved);
  EXPECT_EQ(saved.FieldGet("T2s3c3", "(absent)"), "(absent)");
  EXPECT_EQ(saved.FieldGet("T8s9c3", ""), "7");
}

TEST(FssRowCalc, ShareInPerCent) {
  const TRowCalc share{.Button = "ButtonR1T43s3c2",
                       .Target = "T43s3c3",
                       .Operands = {Plus("T43s2c3")},
                       .Denominator = {Plus("T43s1c3")}};
  struct TCase {
    const char *Part, *Whole, *Share;
  };
  for (const TCase &c : {TCase{"10.00", "", "100.00"}, TCase{"", "", "0.00"},
                         TCase{"50.00", "200.00", "25.00"}, TCase{"1", "3", "33.33"}}) {
    const std::map<std::string, std::string> v = {{"T43s2c3", c.Part}, {"T43s1c3", c.Whole}};
    EXPECT_EQ(RowCalcValue(share, [&v](const std::string &K) { return v.at(K); }), c.Share)
        << c.Part << "/" << c.Whole;
  }
}

// One typed text through the four places that read and write numbers by the edition's rules:
// the cell left, a row button, a tolerance ratio's bounds and an amount of the XML file.
TEST(FssNumRules, OneTextThroughCellRowCheckAndXml) {
  UiAppEnsure();
  struct TCase {
    const char *Rules;
    const TLxNumRules &Num;
    const char *Typed;
    const char *Cell, *Row, *Low, *Xml;
  };
  const TCase cases[] = {
      // Digits one by one: the blank and the comma are skipped, halves up, "-0.00" kept.
      {"digits signed", NumRulesDigitsSigned, "1 234,56", "123456.00", "123456.00", "123455",
       "123456.00"},
      {"digits signed", NumRulesDigitsSigned, "-0.001", "-0.00", "-0.00", "-1.001", "-0.00"},
      {"digits signed", NumRulesDigitsSigned, "0.125", "0.13", "0.13", "-0.875", "0.13"},
      {"digits", NumRulesDigits, "1 234,56", "123456.00", "123456.00", "123455", "123456.00"},
      {"digits", NumRulesDigits, "-0.001", "0.00", "0.00", "-1.001", "0.00"},
      // The standard reading stops at the blank and drops the minus of a rounded zero.
      {"standard", NumRulesStandard, "1 234,56", "1.00", "1.00", "0", "1.00"},
      {"standard", NumRulesStandard, "-0.001", "0.00", "0.00", "-1.001", "0.00"},
      {"standard", NumRulesStandard, "0.125", "0.13", "0.13", "-0.875", "0.13"},
  };
  const TRowCalc row{.Button = "ButtonR1T1s1c2",
                     .Target = "T1s1c3",
                     .Operands = {Plus("T1s1c4"), Plus("T1s1c5")},
                     .Float = true};
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::string(c.Rules) + " " + c.Typed);
    QWidget w;
    const TCellTable table = {{"T1s1c3", TCellKind::Amount}, {"T1s1c4", TCellKind::Amount}};
    for (const TCellKey &k : table)
      CellEditMake(&w, k, c.Num);
    CellEdit(&w, "T1s1c4")->setText(QString::fromUtf8(c.Typed)); // ASCII: same bytes
    EditsNormalize(&w, table, c.Num);
    EXPECT_EQ(CellText(&w, "T1s1c4"), c.Cell);

    const std::map<std::string, std::string> v = {{"T1s1c4", c.Typed}, {"T1s1c5", ""}};
    EXPECT_EQ(RowCalcValue(
                  row, [&v](const std::string &K) { return v.at(K); }, c.Num),
              c.Row);

    TRatioCheck check;
    RatioWithin(check, "0", c.Typed, "1", NumStrCompare, c.Num);
    ASSERT_EQ(check.Values.size(), 2u);
    EXPECT_EQ(check.Values[0].Expected, c.Low);

    const TF4NumRulesUse use(c.Num);
    const TXmlAttr sum = F4SumAlways("S", "K");
    TXmlData data;
    data.Values["K"] = c.Typed;
    std::string written;
    ASSERT_TRUE(sum.Of(TXmlScope(data), written));
    EXPECT_EQ(written, c.Xml);
  }
  // Outside a build the writers are the standard ones again.
  EXPECT_EQ(DecTextOf("-0.001", 2), "0.00");
}

} // namespace
} // namespace fss

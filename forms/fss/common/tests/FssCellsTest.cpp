// The cells of the Form-4 windows: the controls their keys name in both sections, the dash
// cells that are neither loaded nor stored beside the stored "X" cells, and the share buttons.
#include "forms/fss/common/FssCells.h"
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
                                                        {"T7m1", "EditR2T7m1"}})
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

} // namespace
} // namespace fss

// The legacy packs through PfrCalc15a's edition, as the calculation window uses them: the
// report values it stored, the counters chained across registers, a pack's context and its
// totals back in Pachki.LXB.
#include "forms/pfr/PfrCalc15a/Legacy.h"
#include "forms/pfr/common/legacy/KardView.h"
#include "forms/pfr/common/legacy/PackUse.h"
#include "forms/pfr/common/legacy/PackXml.h"
#include "forms/pfr/common/legacy/PechLib13.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QDialog>
#include <QWidget>
#include <gtest/gtest.h>

namespace pfrcalc15a {
namespace {

using namespace pfrlegacy;

TEST(Legacy15a, TheWindowsValuesReachAPackAndItsTotalsComeBack) {
  TTempFolder folder;
  THeadVar head;
  head.PathJobSet(folder.Path());
  head.CalcFileNamesSet();
  pfr::TPfrReport &report = pfr::PfrReport();
  report.Clear();
  // What the calculation window stores before it opens the register.
  report.ReportYearSet("2015");
  report.ReportPeriodSet("6");
  report.ReportRegNumber = "087-001-000001";
  report.PackNumberBase = "4";
  report.PackNumberMax = "9"; // from a section-6 register scanned before
  TLegacy15a edition(head);
  edition.PackNumberChain();
  EXPECT_EQ(report.PackNumberBase, "9");

  QWidget panel;
  TKardView view(&panel, edition);
  view.Use->FileNameSet(head.FilePachki);
  int32_t kind = -1;
  std::string code;
  ASSERT_TRUE(PackRecordAdd(*view.Use, kind, code,
                            {.Pach = "00012",
                             .Kat = "НР",
                             .Frm = "СЗВ-6-4",
                             .Svd = "корректирующие",
                             .God = "2013",
                             .Per = "6",
                             .Dgv = "трудовой"}));
  view.ColumnsDefine();
  view.ListLoad(false, true, true, true);
  view.PackNumberMaxSet();
  EXPECT_EQ(report.PackNumberMax, "12");

  TNovaUse *nova = NovaUseAlarm();
  const int row = view.ItemCode.EntryFind(0, code);
  ASSERT_GE(row, 0);
  PackContextSet(*nova, edition,
                 {view.Cell(KardColForm, row), view.Cell(KardColCategory, row),
                  view.Cell(KardColContract, row), view.Cell(KardColPack, row)},
                 *view.Use, code);
  EXPECT_EQ(nova->FileName(), folder.Path() + "00012Spis.LXB");
  EXPECT_EQ(nova->CorrRegNumber, "087-001-000001");
  EXPECT_EQ(nova->PackContract, "трудовой");
  EXPECT_EQ(nova->PeriodBegin, "20130401");
  EXPECT_EQ(nova->PeriodEnd, "20130630");
  NovaUseRetreat();

  ASSERT_TRUE(PackTotalsWrite(*view.Use, code, true, 1, true, [](int Column) {
    return Column == 1 ? std::string("2") : std::to_string(Column) + ".5";
  }));
  view.ListLoad(false, true, true, true);
  const int after = view.ItemCode.EntryFind(0, code);
  EXPECT_EQ(view.Cell(KardColCount, after), "2");
  EXPECT_EQ(view.Cell(KardColInsAccrued, after), "18.50");
  EXPECT_EQ(view.Cell(KardColFundAccrued, after), "20.50");
  EXPECT_EQ(view.Cell(KardColIncome, after), "14.50");
  report.Clear();
}

// The edition's own values: the program and version in the head of a pack's XML file, and the
// half-year marks of its 2010 reports.
TEST(Legacy15a, ThePacksFileNamesTheProgramAndTheMarksOf2010AreHalfYears) {
  TTempFolder folder;
  THeadVar head;
  head.PathJobSet(folder.Path());
  TLegacy15a edition(head);
  pfr::TPfrReport &report = pfr::PfrReport();
  report.Clear();
  report.ReportYearSet("2015");
  report.ReportPeriodSet("12");
  TSpisUse use;
  use.PackKind = 0;
  TSpisXml xml(edition, use);
  xml.PackNumber = "1";
  std::vector<std::string> lines;
  TScriptedUser::Get().In("SpisXml").Then([&lines](QDialog *d) {
    ASSERT_TRUE(EFFileBuiltWait(d));
    lines = static_cast<TSpisXml *>(d)->Lines;
    ClickButton(d, "BitBtnCancel");
  });
  xml.ModalShow();
  TScriptedUser::Get().Reset();
  ASSERT_GT(lines.size(), 9u);
  EXPECT_EQ(lines[7], "<НазваниеПрограммы>ТОЛМ: PFRCALC15A</НазваниеПрограммы>");
  EXPECT_EQ(lines[8], "<Версия>2017.02.15</Версия>");

  report.ReportYearSet("2010");
  report.ReportPeriodSet("12");
  const TReportMarks marks = ReportMarksOf(edition, "исходные", use);
  EXPECT_EQ(marks.Year2010, "X");
  EXPECT_EQ(marks.Year, " ");
  report.Clear();
}

} // namespace
} // namespace pfrcalc15a

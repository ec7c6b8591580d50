// The report parameters window of the packs: the payment distribution as a table, the next
// period, and the period the globals take after "Открыть отчет", run over a fresh Rekv.LXB.
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr-records/common/packs/ADV62Rtf.h"
#include "forms/pfr-records/common/packs/ADV62Xml.h"
#include "forms/pfr-records/common/packs/PacksHost.h"
#include "forms/pfr-records/common/packs/tests/PacksPluginFixture.h"
#include "forms/pfr-records/common/packs/tests/TestPlugin.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <algorithm>
#include <map>

namespace {

using namespace pfrpacks;

TEST(RekvSums, SumsMovePaysTheDebtFirstThenTheAccrual) {
  const struct {
    TSumsMove In, Out;
  } cases[] = {
      // Payment, debt accrued, debt paid, accrued, paid, overpaid, debt.
      {{"1000.00", "300", "", "500", "", "", ""},
       {"1000.00", "300.00", "300.00", "500.00", "500.00", "200.00", "0.00"}},
      {{"100", "300", "", "500", "", "", ""}, {"100", "300", "100", "500", "0", "0", "700"}},
      {{"0", "0", "", "0", "", "", ""}, {"0", "0", "0", "0", "0", "0", "0"}},
      // A payment of more decimals than the accruals rounds them half up.
      {{"10.005", "5", "", "2.5", "", "", ""},
       {"10.005", "5.000", "5.000", "2.500", "2.500", "2.505", "0.000"}},
  };
  for (const auto &c : cases) {
    TSumsMove s = c.In;
    SumsMove(s, NumRulesDigitsSigned);
    EXPECT_EQ(s.Payment, c.Out.Payment) << c.In.Payment;
    EXPECT_EQ(s.DebtAccrued, c.Out.DebtAccrued) << c.In.Payment;
    EXPECT_EQ(s.DebtPaid, c.Out.DebtPaid) << c.In.Payment;
    EXPECT_EQ(s.Accrued, c.Out.Accrued) << c.In.Payment;
    EXPECT_EQ(s.Paid, c.Out.Paid) << c.In.Payment;
    EXPECT_EQ(s.Over, c.Out.Over) << c.In.Payment;
    EXPECT_EQ(s.Debt, c.Out.Debt) << c.In.Payment;
  }
}

kit::THost &TestHost();
const TPacksPlugin &TestPlugin() {
  static const TPacksPlugin plugin = [] {
    TPacksPlugin p = test::LegacyTestPlugin();
    p.LogPrefix = "Rekv: ";
    return p;
  }();
  return plugin;
}
kit::THost &TestHost() {
  static const kit::THostRules rules = {
      .VersionLine = kit::TVersionLine::None,
      .LogClosing = '~',
      .LogOwn = true,
      .Orgs = kit::TOrgsGeneration::Current,
      .DllFirmDefault = "Orgs08a.dll",
      .DllFirmKept = true,
      .OrgsLoadLogged = false,
      .ModulesBeforeOrgs = false,
      .RecordFile = "Rekv.LXB",
      .SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate, dvNumber}};
  static kit::THost host(PacksHostEdition(TestPlugin(), rules, TestHost));
  return host;
}

class RekvWindow : public TKitFixture {
protected:
  RekvWindow() {
    LxMsgInstall();
    OsFolderCreate(Doc);
    HostGlobalsSet(TestHost().Globals(), Doc, "Orgs08a.dll");
    Ini = RekvPacksRecordMake(test::RekvTestEdition());
    Ini->FileNameSet(Doc + "Rekv.LXB");
    EXPECT_TRUE(Ini->BaseControl(true, true, true));
  }
  TPfrRecordsHead &Head() { return TestHost().GlobalsAs<TPfrRecordsHead>(); }
  std::unique_ptr<TFormRekv> Window(TRekvPacksEdition Edition = test::RekvTestEdition()) {
    return std::make_unique<TFormRekv>(TestHost(), static_cast<TLxIni &>(*Ini), Values, Head(),
                                       Edition);
  }
  const std::string Doc = Job + "SZV64_1/";
  std::unique_ptr<TLxBUse> Ini;
  TDocValues Values = {"", "", "2012", "12", "1", "20130115", "3"};
};

TEST_F(RekvWindow, NextPeriodCarriesTheDebtsAndPaymentsOn) {
  auto w = Window();
  w->TextPut("EditYear", "2012");
  w->PeriodTick(12);
  for (const auto &[edit, value] :
       std::vector<std::pair<const char *, const char *>>{{"EditOSN", "100"},
                                                          {"EditSN", "500.00"},
                                                          {"EditOSU", "50"},
                                                          {"EditSU", "400.00"},
                                                          {"EditOstS", "30.00"},
                                                          {"EditPerS", "7"},
                                                          {"EditUplS", "9"}})
    w->TextPut(edit, value);
  w->NextPeriod();
  EXPECT_EQ(w->Text("EditYear"), "2013");
  EXPECT_EQ(w->PeriodMonths(), 3);
  EXPECT_EQ(w->Text("EditOSN"), "150.00");
  for (const char *zero : {"EditOSU", "EditSN", "EditSU", "EditUplS", "EditOstS"})
    EXPECT_EQ(w->Text(zero), "0") << zero;
  EXPECT_EQ(w->Text("EditPerS"), "30.00");
  EXPECT_EQ(w->Text("EditSumS"), "30.00");
  EXPECT_EQ(w->Text("EditPach"), "00003");
  w->NextPeriod();
  EXPECT_EQ(w->PeriodMonths(), 6);

  // The year of the edition is its last: its year report has no next period.
  w->PeriodTick(12);
  TScriptedPrompt prompt;
  prompt.Answer(mrOK);
  w->NextPeriod();
  EXPECT_EQ(w->Text("EditYear"), "2013");
  ASSERT_EQ(prompt.Calls.size(), 1u);
  EXPECT_EQ(prompt.Calls[0].Text, "\rLate\r");
}

TEST_F(RekvWindow, TheHalfYearsOf2010) {
  auto w = Window();
  w->TextPut("EditYear", "2010");
  w->PeriodTick(0);
  w->CheckBoxPeriod[0]->click(); // "1 квартал" ticks the first half
  EXPECT_EQ(w->PeriodMonths(), 6);
  w->CheckBoxPeriod[2]->click(); // "9 месяцев" ticks the year
  EXPECT_EQ(w->PeriodMonths(), 12);
  w->CheckBoxPeriod[3]->click(); // unticked: no period
  EXPECT_EQ(w->PeriodMonths(), 0);
  w->PeriodTick(6);
  w->NextPeriod();
  EXPECT_EQ(w->PeriodMonths(), 12);
  EXPECT_EQ(w->Text("EditYear"), "2010");
  w->NextPeriod();
  EXPECT_EQ(w->PeriodMonths(), 3);
  EXPECT_EQ(w->Text("EditYear"), "2011");
}

// The ADV-6-2 print of a 2010 report marks its period in the row of the 2010 half-years only,
// as the parameters window ticks it.
TEST_F(RekvWindow, The2010PrintMarksOnlyTheHalfYearsRow) {
  const struct {
    int Months;
    std::vector<std::string> Row;
  } cases[] = {
      {6, {"Отчетный период 2010 года: I полугодие", "X", "год:"}},
      {12, {"Отчетный период 2010 года: I полугодие", "год:", "X"}},
  };
  auto w = Window();
  w->TextPut("EditYear", "2010");
  TAdv62Requisites req;
  req.Year = "2010";
  const std::string name = Doc + "ADV62.rtf";
  for (const auto &c : cases) {
    w->PeriodTick(c.Months);
    std::vector<int> unread;
    {
      TLxFile file;
      file.FileNameSet(name);
      file.Rewrite();
      file.Open();
      ADV62RtfWrite(TPacksLegacy(Head(), TestPlugin()), TAdv62List{}, file, req, Adv62MarksOf(*w),
                    unread);
      file.Close();
    }
    const std::vector<std::string> text = OfficeLines(TOffice::Text(name));
    EXPECT_EQ(OfficeRunsMissing(text, {c.Row}), "") << c.Months;
    // The row of the other years' periods stays empty.
    EXPECT_EQ(std::count(text.begin(), text.end(), "X"), 1) << c.Months;
  }
}

// The period the globals take after "Открыть отчет", by year, box and mode.
TEST_F(RekvWindow, TheReportPeriodOfTheGlobals) {
  const struct {
    int32_t Year;
    int Months;
    bool Self;
    const char *Period, *Number, *Begin, *End;
  } cases[] = {
      {2013, 3, false, "03", "1", "20130101", "20130331"},
      {2013, 6, false, "06", "2", "20130401", "20130630"},
      {2013, 9, false, "09", "3", "20130701", "20130930"},
      {2013, 12, false, "12", "4", "20131001", "20131231"},
      {2010, 6, false, "06", "1", "20100101", "20100630"},
      {2010, 12, false, "12", "2", "20100701", "20101231"},
      {2010, 12, true, "12", "0", "20100101", "20101231"},
  };
  const std::string ref = CardAdd("Ромашка");
  for (const auto &c : cases) {
    Values = {"", ref, StrOfInt(c.Year), "12", "1", "20130115", "3"};
    TRekvPacksEdition edition = test::RekvTestEdition();
    edition.Year = c.Year;
    auto w = Window(edition);
    std::string number, begin, end;
    w->OnListRun = [&](TFormRekv &) {
      number = Head().PeriodNumber;
      begin = Head().PeriodBegin;
      end = Head().PeriodEnd;
    };
    User().In("Внимание!").Answer(mrOK).In("FormRekv").Then([&c](QDialog *d) {
      auto &f = *static_cast<TFormRekv *>(d);
      f.PeriodTick(c.Months);
      (c.Self ? f.RadioButtonFLIP : f.RadioButtonFirm)->setChecked(true);
      // Outside Execute no catalogue is bound: the requisites are typed.
      f.TextPut("EditRNR", "087-001-012345");
      f.TextPut("EditINN", "7707083893");
      f.TextPut("EditKPP", "770101001");
      ClickButton(d, "BitBtnOK");
    });
    EXPECT_TRUE(w->Execute()) << c.Year << " " << c.Months;
    EXPECT_EQ(Values[dvPeriod], c.Period) << c.Year << " " << c.Months;
    EXPECT_EQ(number, c.Number) << c.Year << " " << c.Months;
    EXPECT_EQ(begin, c.Begin) << c.Year << " " << c.Months;
    EXPECT_EQ(end, c.End) << c.Year << " " << c.Months;
    EXPECT_EQ(Head().SelfMode, c.Self);
  }
}

} // namespace

namespace {

// The parameters window at its opening size, with one group of sums or three, and without the
// inventory's part: on a 1366 x 768 screen, the edits at their own height in a body that scrolls
// above the buttons, the check texts whole.
TEST_F(RekvWindow, TheWindowFitsTheScreenAndItsBodyScrolls) {
  TRekvPacksEdition three = test::RekvTestEdition(), plain = three;
  three.SumGroups = {"2", "3", "4"};
  three.DebtSums = false;
  plain.Adv62 = false;
  plain.PartCaptions = false;
  for (const TRekvPacksEdition &edition : {test::RekvTestEdition(), three, plain}) {
    auto w = Window(edition);
    std::string faults = "not shown";
    User().In("FormRekv").Then([&faults](QDialog *d) {
      faults = RekvWindowFaults(d);
      d->done(mrCancel);
    });
    UiModalShow(w.get());
    EXPECT_EQ(faults, "") << edition.SumGroups.size() << edition.Adv62;
  }
}

} // namespace

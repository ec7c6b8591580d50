// The 2013 personal records over the legacy packs, through the packs' edition as the plug-in
// builds it: the pack header's year checks, a person's whole-year report in an initial pack,
// and a restore of a saved pack of any period; beside each, what the legacy packs do.
#include "forms/pfr-records/common/packs/PacksHost.h"
#include "forms/pfr-records/common/packs/tests/TestPlugin.h"
#include "forms/pfr/common/legacy/PackCheck.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/legacy/PackUse.h"
#include "framework/storage/LxBase.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace {

using namespace pfrpacks;
using namespace pfrlegacy;

class Records2013Packs : public ::testing::Test {
protected:
  Records2013Packs() {
    Head.PathJob = Folder.Path();
    Head.PathLog = Folder.Path() + "Log/";
    OsFolderCreate(Head.PathLog);
    pfr::TPfrReport &r = Head.Report();
    r = {};
    r.ReportYearSet("2013");
    r.ReportPeriodSet("6");
    r.ReportRegNumber = "087-001-000001";
    r.PackNumberMax = "1";
    Kard.FileNameSet(Folder.Path() + "Pachki.LXB");
  }
  ~Records2013Packs() override { Head.Report() = {}; }
  // An initial SZV-6-4 pack of 2013 in the register; its code.
  std::string PackAdd(const char *Number, const char *Category, const char *Period) {
    int32_t kind = -1;
    std::string code;
    EXPECT_TRUE(PackRecordAdd(Kard, kind, code,
                              {.Pach = Number,
                               .Kat = Category,
                               .Frm = "СЗВ-6-4",
                               .Svd = "исходные",
                               .God = "2013",
                               .Per = Period,
                               .Dgv = "трудовой"}));
    return code;
  }

  TTempFolder Folder;
  TPfrRecordsHead Head;
  // The plug-in's rules, and the legacy packs' for comparison.
  TPacksPlugin Own = test::Records2013TestPlugin();
  TPacksPlugin Legacy = test::LegacyTestPlugin();
  TKardUse Kard;
  TScriptedPrompt Prompt;
};

TEST_F(Records2013Packs, ACorrectivePackIsBoundByTheReportsYearAndTheSelfModeAsksFirst) {
  const TCategoryValid valid = [](const std::string &, const std::string &) { return true; };
  const TPackHeader header = {.PackNumber = "00002",
                              .InfoType = "корректирующие",
                              .Year = "2014",
                              .Category = "НР",
                              .Form = "СЗВ-6-4",
                              .Contract = "трудовой",
                              .Period = 3};
  ASSERT_TRUE(Kard.BaseControl(false, false, false));
  TPacksLegacy own(Head, Own), legacy(Head, Legacy);
  const TPackCheckFailure later = PackHeaderCheck(header, own, Kard, valid);
  EXPECT_EQ(later.Text, "\rГод указан неверно: 2014!\r\r\"Корректирующие\" и \"Отменяющие\" "
                        "сведения\rмогут быть только за текущий или предыдущие годы!\r");
  EXPECT_EQ(later.Focus, "EditYear");
  EXPECT_EQ(PackHeaderCheck(header, legacy, Kard, valid).Text,
            "\rГод указан неверно: 2014!\r\rГод не может быть больше 2013!\r");

  // A person reporting for himself: his period is checked before the corrective rules.
  Head.SelfMode = true;
  const TPackCheckFailure self = PackHeaderCheck(header, own, Kard, valid);
  EXPECT_EQ(self.Text, "\rПериод указан неверно: \"03\"!\r\rЕсли режим отчетности \"ФЛ / ИП за "
                       "себя\",\rто период может быть только \"12\"!\r");
  EXPECT_EQ(self.Focus, "CheckBox12");
  TPackHeader yearly = header;
  yearly.Period = 12;
  EXPECT_EQ(PackHeaderCheck(yearly, own, Kard, valid).Focus, "EditYear");
  yearly.Year = "2012";
  EXPECT_EQ(PackHeaderCheck(yearly, own, Kard, valid).No, 10); // 2012 is no SZV-6-4 year
}

TEST_F(Records2013Packs, APersonsWholeYearReportIsTheInitialPacksPeriod) {
  const std::string code = PackAdd("00002", "ФЛ", "12");
  Head.Report().ReportPeriodSet("12");
  // What the parameters window sets for "ФЛ / ИП за себя" and the year.
  Head.SelfMode = true;
  Head.PeriodNumber = "0";
  Head.PeriodBegin = "20130101";
  Head.PeriodEnd = "20131231";
  const TPackRow row = {"СЗВ-6-4", "ФЛ", "трудовой", "00002"};
  TNovaUse use;
  TPacksLegacy own(Head, Own), legacy(Head, Legacy);
  PackContextSet(use, own, row, Kard, code);
  EXPECT_EQ(use.PackKind, 0);
  EXPECT_EQ(use.PackPeriod, "12");
  EXPECT_EQ(use.PeriodCode, "0");
  EXPECT_EQ(use.PeriodBegin, "20130101");
  EXPECT_EQ(use.PeriodEnd, "20131231");
  PackContextSet(use, legacy, row, Kard, code);
  EXPECT_EQ(use.PeriodCode, "4");
  EXPECT_EQ(use.PeriodBegin, "20131001");
}

TEST_F(Records2013Packs, ASavedPackOfTheReportsOwnPeriodIsRestored) {
  // A pack of this report's period, saved with its register and parameters.
  std::string code = PackAdd("00001", "НР", "6");
  for (const char *file : {"00001Spis.LXB", "Rekv.LXB"}) {
    TNovaUse use;
    use.FileNameSet(Folder / file);
    ASSERT_TRUE(use.BaseControl(false, false, false));
  }
  TPacksLegacy own(Head, Own), legacy(Head, Legacy);
  Prompt.Answer(mrOK); // "Продолжить" after the save
  ASSERT_TRUE(PackSave(own, "00001"));
  const std::string saved = PackSaveFolder(own) + "00001Spis.LXB";

  std::string number;
  Prompt.Answer(mrCancel);
  EXPECT_FALSE(PackRestore(Kard, legacy, saved, number));
  EXPECT_NE(Prompt.Calls.back().Text.find("может быть только за предыдущие периоды"),
            std::string::npos);

  // Corrective; the sums left; done; the saved pack kept.
  Prompt.Answer(mrYes).Answer(mrCancel).Answer(mrOK).Answer(mrCancel);
  ASSERT_TRUE(PackRestore(Kard, own, saved, number));
  EXPECT_EQ(number, "00002");
  EXPECT_EQ(Prompt.Pending(), 0u);
  std::string v;
  ASSERT_TRUE(Kard.CodeOfValueFind(0, "ПАЧ", "00002", code));
  Kard.CardValueDefGet(0, code, "СВД", "", v);
  EXPECT_EQ(v, "корректирующие");
  Kard.CardValueDefGet(0, code, "ПЕР", "", v);
  EXPECT_EQ(v, "6");
  EXPECT_TRUE(OsFileExists(Folder / "00002Spis.LXB"));
}

// A pack removed from the register after its row was shown opens as an initial pack of the
// report's period and without sums; a pack still there takes the report's.
TEST_F(Records2013Packs, APackRemovedMeanwhileOpensWithoutSums) {
  const std::string code = PackAdd("00002", "НР", "6");
  Head.ReportSums[4] = "500.00"; // СН
  Head.PeriodNumber = "2";
  Head.PeriodBegin = "20130401";
  Head.PeriodEnd = "20130630";
  const TPackRow row = {"СЗВ-6-4", "НР", "трудовой", "00002"};
  TNovaUse use;
  TPacksLegacy own(Head, Own);
  // The report's sums as its fields hold them, an emptied one too: never the pack card's.
  ASSERT_TRUE(Kard.CardValueUpdate(0, code, "СУ", "300.00"));
  PackContextSet(use, own, row, Kard, code);
  EXPECT_EQ(use.PackSums[0], "500.00");
  EXPECT_EQ(use.PackSums[1], "");
  ASSERT_TRUE(Kard.CardDelete(0, code));
  PackContextSet(use, own, row, Kard, code);
  EXPECT_EQ(use.PackKind, 0);
  EXPECT_EQ(use.PackYear, "2013");
  EXPECT_EQ(use.PeriodCode, "2");
  EXPECT_EQ(use.PeriodBegin, "20130401");
  EXPECT_EQ(use.PeriodEnd, "20130630");
  for (const std::string &sum : use.PackSums)
    EXPECT_EQ(sum, "");
}

} // namespace

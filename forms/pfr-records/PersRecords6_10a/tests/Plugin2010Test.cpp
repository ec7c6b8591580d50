// The 2010 form's packs as its plug-in row sets them up: the person list of a pack without an
// information type gets no sums, an initial pack's gets the report's.
#include "forms/pfr-records/PersRecords6_10a/Plugin2010.h"
#include "forms/pfr-records/PersRecords6_10a/Kard2010.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/legacy/PackUse.h"
#include "forms/pfr/common/legacy/Rates.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace persrecords6_10a {
namespace {

using namespace pfrlegacy;

TEST(PersRecords6_10aPlugin, AnUntypedPacksPersonListGetsNoSums) {
  TTempFolder folder;
  pfrpacks::TPfrRecordsHead head;
  head.PathJob = folder.Path();
  head.Report().Clear();
  head.Report().ReportYear = "2011";
  head.Report().ReportPeriod = "6";
  head.ReportSums[4] = "100.00"; // СН
  pfrpacks::TPacksLegacy edition(head, Plugin2010());
  TKardUse kard(PackFields2010(), PackAdd2010());
  kard.FileNameSet(folder / "Pachki.LXB");
  const struct {
    const char *Svd, *Sum0, *Sum8;
  } cases[] = {{"", "", ""}, {"исходные", "100.00", "0.00"}};
  int number = 0;
  for (const auto &c : cases) {
    int32_t kind = -1;
    std::string code;
    const std::string pack = "0000" + std::to_string(++number);
    ASSERT_TRUE(PackRecordAdd(kard, kind, code,
                              {.Pach = pack, .Kat = "НР", .Frm = "СЗВ-6-1", .Svd = c.Svd}));
    TSpisUse use;
    PackContextSet(use, edition, {"СЗВ-6-1", "НР", "", pack}, kard, code);
    EXPECT_EQ(use.PackKind, 0) << c.Svd;
    EXPECT_EQ(use.PackYear, "2011") << c.Svd;
    EXPECT_EQ(use.PackSums[0], c.Sum0) << c.Svd;
    EXPECT_EQ(use.PackSums[8], c.Sum8) << c.Svd;
  }
}

// The tariff codes of the 2010 form's cards and the codes its lists accept: in 2012 every
// category that begins "ВЖ" or "ВП" takes the "И", one missing from the table with the general
// code 01; none before 2012.
TEST(PersRecords6_10aPlugin, TheForeignWorkersTariffsOf2012) {
  pfrpacks::TPfrRecordsHead head;
  const pfrpacks::TPacksLegacy edition(head, Plugin2010());
  const struct {
    const char *Year, *Category, *Code;
    std::vector<std::pair<const char *, bool>> Fits;
  } cases[] = {
      {"2012", "ВЖЗЗ", "01И", {{"01И", true}, {"01", false}}},
      {"2012", "ВПЗЗ", "01И", {{"01И", true}, {"01", false}}},
      {"2012", "ВЖЭД", "07И", {{"07И", true}, {"071И", true}, {"07", false}}},
      {"2012", "ВПСХ", "02И", {{"02И", true}, {"02", false}}},
      {"2012", "ЗЗЗЗ", "01", {{"01", true}, {"01И", false}}},
      {"2011", "ВЖЗЗ", "01", {{"01", true}, {"01И", false}}},
  };
  for (const auto &c : cases) {
    TRates rates;
    ASSERT_TRUE(edition.RatesOf(c.Year, c.Category, rates)) << c.Category;
    EXPECT_EQ(rates.Code, c.Code) << c.Year << " " << c.Category;
    for (const auto &[tariff, fits] : c.Fits)
      EXPECT_EQ(edition.TariffFits(c.Year, tariff, c.Category), fits)
          << c.Year << " " << c.Category << " " << tariff;
  }
}

// A saved pack of the report's own period is restored: the 2010 form refuses no period.
TEST(PersRecords6_10aPlugin, ASavedPackOfTheReportsOwnPeriodIsRestored) {
  TTempFolder folder;
  pfrpacks::TPfrRecordsHead head;
  head.PathJob = folder.Path();
  head.PathLog = folder / "Log/";
  OsFolderCreate(head.PathLog);
  head.Report().Clear();
  head.Report().ReportYearSet("2011");
  head.Report().ReportPeriodSet("6");
  pfrpacks::TPacksLegacy edition(head, Plugin2010());
  TKardUse kard(PackFields2010(), PackAdd2010());
  kard.FileNameSet(folder / "Pachki.LXB");
  int32_t kind = -1;
  std::string code;
  ASSERT_TRUE(PackRecordAdd(kard, kind, code,
                            {.Pach = "00001", .Kat = "НР", .Frm = "СЗВ-6-1", .Svd = "исходные"}));
  ASSERT_TRUE(kard.CardValueUpdate(0, code, "ГОД", "2011"));
  ASSERT_TRUE(kard.CardValueUpdate(0, code, "ПЕР", "6"));
  for (const char *file : {"00001Spis.LXB", "Rekv.LXB"}) {
    TSpisUse use;
    use.FileNameSet(folder / file);
    ASSERT_TRUE(use.BaseControl(false, false, false));
  }
  TScriptedPrompt prompt;
  prompt.Answer(mrOK); // "Продолжить" after the save
  ASSERT_TRUE(PackSave(edition, "00001"));
  // Corrective; the sums left; done; the saved pack kept.
  prompt.Answer(mrYes).Answer(mrCancel).Answer(mrOK).Answer(mrCancel);
  std::string number;
  ASSERT_TRUE(PackRestore(kard, edition, PackSaveFolder(edition) + "00001Spis.LXB", number));
  EXPECT_EQ(number, "00002");
  ASSERT_GE(prompt.Calls.size(), 2u);
  EXPECT_EQ(prompt.Calls[1].Text, "\rВосстановить пачку в виде \"Корректирующей\"?\r");
  EXPECT_EQ(prompt.Pending(), 0u);
}

} // namespace
} // namespace persrecords6_10a

// The 2010 form's packs as its plug-in row sets them up: the person list of a pack without an
// information type gets no sums, an initial pack's gets the report's, a corrective or
// cancelling pack's its own with its own period.
#include "forms/pfr-records/PersRecords6_10a/Plugin2010.h"
#include "forms/pfr-records/PersRecords6_10a/Kard2010.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/legacy/PackUse.h"
#include "forms/pfr/common/legacy/Rates.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>
#include <map>

namespace persrecords6_10a {
namespace {

using namespace pfrlegacy;

// The 2010 edition over a report of Year and Months whose СН is 100.00, and its pack register.
struct TReport2010 {
  TReport2010(const char *Year, const char *Months) {
    head.PathJob = folder.Path();
    head.Report().Clear();
    head.Report().ReportYear = Year;
    head.Report().ReportPeriod = Months;
    head.ReportSums[4] = "100.00"; // СН
    kard.FileNameSet(folder / "Pachki.LXB");
  }
  // The next pack of the form and type with these fields; the person list's use set up for it.
  void Open(TSpisUse &Use, const std::string &Form, const std::string &Svd,
            const std::map<std::string, std::string> &Fields = {}) {
    int32_t kind = -1;
    std::string code;
    const std::string pack = "0000" + std::to_string(++packs);
    ASSERT_TRUE(
        PackRecordAdd(kard, kind, code, {.Pach = pack, .Kat = "НР", .Frm = Form, .Svd = Svd}));
    for (const auto &[key, value] : Fields)
      ASSERT_TRUE(value.empty() || kard.CardValueUpdate(0, code, key, value)) << key;
    PackContextSet(Use, edition, {Form, "НР", "", pack}, kard, code);
  }
  int packs = 0;
  TTempFolder folder;
  pfrpacks::TPfrRecordsHead head;
  pfrpacks::TPacksLegacy edition{head, Plugin2010()};
  TKardUse kard{PackFields2010(), PackAdd2010()};
};

TEST(PersRecords6_10aPlugin, AnUntypedPacksPersonListGetsNoSums) {
  TReport2010 r("2011", "6");
  const struct {
    const char *Svd, *Sum0, *Sum8;
  } cases[] = {{"", "", ""}, {"исходные", "100.00", "0.00"}};
  for (const auto &c : cases) {
    TSpisUse use;
    r.Open(use, "СЗВ-6-1", c.Svd);
    EXPECT_EQ(use.PackKind, 0) << c.Svd;
    EXPECT_EQ(use.PackYear, "2011") << c.Svd;
    EXPECT_EQ(use.PackSums[0], c.Sum0) << c.Svd;
    EXPECT_EQ(use.PackSums[8], c.Sum8) << c.Svd;
  }
}

// PersRecords6_10a's person list of a corrective or cancelling pack takes the pack's year
// (2011 when it has none) and months (3 when none); in 2010 the half-year its months fall in,
// the dates of that half; later years the quarter; months that are no period keep the report's
// dates with their quotient; the pack's own sums, "0.00" when it has none.
TEST(PersRecords6_10aPlugin, ACorrectedPacksPeriodAndSums) {
  TReport2010 r("2012", "12"); // its СН is not the pack's
  const struct {
    const char *Svd, *Year, *Months;
    int32_t Kind;
    const char *PackYear, *Code, *Begin, *End;
  } cases[] = {
      {"корректирующие", "2010", "6", 1, "2010", "1", "20100101", "20100630"},
      {"корректирующие", "2010", "9", 1, "2010", "2", "20100701", "20101231"},
      {"отменяющие", "2010", "12", 2, "2010", "2", "20100701", "20101231"},
      {"корректирующие", "2012", "9", 1, "2012", "3", "20120701", "20120930"},
      {"корректирующие", "", "", 1, "2011", "1", "20110101", "20110331"},
      {"отменяющие", "11", "5", 2, "0011", "1", "20121001", "20121231"},
  };
  for (const auto &c : cases) {
    TSpisUse use;
    r.Open(use, "СЗВ-6-2", c.Svd, {{"ГОД", c.Year}, {"ПЕР", c.Months}, {"ыСН", "7.5"}});
    const std::string at = std::string(c.Svd) + " " + c.Year + "/" + c.Months;
    EXPECT_EQ(use.PackKind, c.Kind) << at;
    EXPECT_EQ(use.PackYear, c.PackYear) << at;
    EXPECT_EQ(use.PeriodCode, c.Code) << at;
    EXPECT_EQ(use.PeriodBegin, c.Begin) << at;
    EXPECT_EQ(use.PeriodEnd, c.End) << at;
    EXPECT_EQ(use.PackSums[0], "0.00") << at;
    EXPECT_EQ(use.PackSums[8], "7.5") << at;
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

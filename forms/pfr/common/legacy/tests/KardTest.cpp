// The packs register: its period rules, the highest-number scan, the duplicate test of a new
// pack record and the list read from Pachki.LXB.
#include "forms/pfr/common/legacy/KardUse.h"
#include "forms/pfr/common/legacy/KardView.h"
#include "forms/pfr/common/legacy/LegacyPeriod.h"
#include "forms/pfr/common/legacy/tests/LegacyFixture.h"
#include "framework/storage/LxBase.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <map>

namespace pfrlegacy::test {
namespace {

// The computed code, not the expected one, is passed on to the date functions, so each row checks
// the chain from year and months to dates. In 2010 months 3 and 6 both give code 1, the first
// half-year; from 2011 on the codes are quarters, so 2012 with "06" gives 2 and 20120401 to
// 20120630. Month 5 ends no quarter: its code is empty, and an empty code gives empty dates.
TEST(LegacyPeriod, CodesAndDatesOfHalfYearsAndQuarters) {
  const struct {
    const char *Year, *Months, *Code, *Begin, *End;
  } cases[] = {
      {"2010", "3", "1", "20100101", "20100630"},
      {"2010", "6", "1", "20100101", "20100630"},
      {"2010", "9", "2", "20100701", "20101231"},
      {"2010", "12", "2", "20100701", "20101231"},
      {"2011", "3", "1", "20110101", "20110331"},
      {"2012", "06", "2", "20120401", "20120630"},
      {"2013", "9", "3", "20130701", "20130930"},
      {"2013", "12", "4", "20131001", "20131231"},
      // An initial pack takes the period of a 2015 report as its own quarter.
      {"2015", "03", "1", "20150101", "20150331"},
      {"2015", "12", "4", "20151001", "20151231"},
      {"2012", "5", "", "", ""},
      {"2012", "", "", "", ""},
  };
  for (const auto &c : cases) {
    const std::string code = LegacyPeriodCode(c.Year, c.Months);
    EXPECT_EQ(code, c.Code) << c.Year << "/" << c.Months;
    EXPECT_EQ(PeriodBeginOfCode(c.Year, code), c.Begin) << c.Year << "/" << c.Months;
    EXPECT_EQ(PeriodEndOfCode(c.Year, code), c.End) << c.Year << "/" << c.Months;
  }
  EXPECT_EQ(PeriodBeginOfCode("2010", "3"), ""); // 2010 has two periods only
  // 2011 has four quarters, so code 5 lies past the last one and gives an empty date.
  EXPECT_EQ(PeriodEndOfCode("2011", "5"), "");
}

// Numbers are compared by value and returned without leading zeros: "00007" over a base of 5 gives
// "7", and "Dolg12" beats "Dolg2", which a text comparison would rank the other way. The base is a
// floor for plain packs only. An empty base, or "Dolg" without digits, counts as zero.
TEST(KardScan, HighestPlainAndDebtNumbers) {
  const struct {
    std::vector<std::string> Numbers;
    const char *Base, *Max, *DebtMax;
  } cases[] = {
      {{}, "5", "5", "0"},
      {{"00007", "Dolg2", "Dolg12"}, "5", "7", "12"},
      {{"00003", "Dolg1"}, "9", "9", "1"}, // a higher base wins
      {{"dolg3", "DOLG4"}, "0", "0", "0"}, // other letter cases are plain packs
      {{"00012", "00004", "Dolg"}, "", "12", "0"},
  };
  for (const auto &c : cases) {
    pfr::TPfrReport report;
    report.PackNumberBase = c.Base;
    // A leftover above any expected result: the scan must start the debt maximum afresh, not raise
    // the value it finds.
    report.DebtPackNumberMax = "99";
    PackNumbersScan(c.Numbers, report);
    EXPECT_EQ(report.PackNumberMax, c.Max) << c.Numbers.size();
    EXPECT_EQ(report.DebtPackNumberMax, c.DebtMax) << c.Numbers.size();
  }
}

TEST(KardUse, WordsTitleAndSharedUse) {
  TKardUse use;
  EXPECT_EQ(use.WordFormGet(0, 2), "пачке");
  EXPECT_EQ(use.WordFormGet(0, 3), "пачку");
  EXPECT_EQ(use.WordFormGet(0, 256), "пачки");
  EXPECT_EQ(use.WordFormGet(0, 261), "пачках");
  // A form number without a word gives an empty string.
  EXPECT_EQ(use.WordFormGet(0, 6), "");
  TLxBInfo record;
  record.FieldSet("ПАЧ", "00012");
  record.FieldSet("ФРМ", "СЗВ-6-2");
  EXPECT_EQ(use.CardTitleGet(0, record), "00012 СЗВ-6-2");

  // The shared object is counted by its holders. Two calls of KardUseAlarm return one object, so
  // the first KardUseRetreat must leave it in place and only the second makes KardUseShared return
  // null.
  TKardUse *first = KardUseAlarm();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(KardUseAlarm(), first);
  KardUseRetreat();
  EXPECT_EQ(KardUseShared(), first);
  KardUseRetreat();
  EXPECT_EQ(KardUseShared(), nullptr);
  KardUseRetreat(); // a release too many changes nothing
  EXPECT_EQ(KardUseShared(), nullptr);
}

// The records of the register after the system record, each as the values of the keys that
// the tests read ("absent" for a missing field).
using TValues = std::map<std::string, std::string>;
// Reads the register through a base of its own, so the tests see what is stored in the file. A
// file that does not open gives an empty list, and a record that View refuses is left out of the
// count.
std::vector<TValues> PackRecords(const std::string &File) {
  std::vector<TValues> records;
  TLxBase base;
  base.FileNameSet(File);
  if (!base.BaseOpen())
    return records;
  // Record 1 is the system record: the walk goes there and steps on before the first read. If
  // either step fails, the loop body does not run.
  for (bool more = base.RecordGo(1) && base.RecordNext(); more; more = base.RecordNext())
    if (base.View()) {
      TValues &values = records.emplace_back();
      // Only these keys are filled in. Looking up another one in the returned map gives an empty
      // string, not "absent", so a test that needs a new field must add it here.
      for (const char *key : {"К", "ПАЧ", "СВД", "Долг", "НПП", "ДГВ", "КОЛ", "СНЧ", "СУП", "ННЧ",
                              "НУП", "ЧК", "ЧдК", "ЧхК"})
        values[key] = base.FieldGet(key, "absent");
    }
  base.BaseClose();
  return records;
}

// The sequence number is not compared: a second pack that differs only in Npp, 7 instead of 1, is
// refused as a duplicate.
TEST(PackRecordAdd, EightFieldsTellPacksApart) {
  const TPackRecordNew first = {.Pach = "00003",
                                .Kat = "НР",
                                .Frm = "СЗВ-6-1",
                                .Svd = "корректирующие",
                                .Npp = "1",
                                .God = "2012",
                                .Per = "12",
                                .Dgv = "трудовой"};
  // Works on a copy of the first pack, so a case differs from it in the one field it changes.
  const auto with = [&](auto change) {
    TPackRecordNew p = first;
    change(p);
    return p;
  };
  const struct {
    const char *Name;
    TPackRecordNew Second;
    bool Added;
  } cases[] = {
      {"same", first, false},
      {"other sequence number only", with([](auto &p) { p.Npp = "7"; }), false},
      {"other number", with([](auto &p) { p.Pach = "00004"; }), true},
      {"debt pack", with([](auto &p) { p.Debt = true; }), true},
      {"other period", with([](auto &p) { p.Per = "9"; }), true},
      {"no information type", with([](auto &p) { p.Svd.clear(); }), true},
  };
  for (const auto &c : cases) {
    // Made anew for each case: the first pack is expected to get code "0", which needs an empty
    // register.
    TTestEdition ed;
    TKardUse use;
    use.FileNameSet(ed.PathJob() + "Pachki.LXB");
    int32_t kind = -1;
    std::string code;
    ASSERT_TRUE(PackRecordAdd(use, kind, code, first)) << c.Name;
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(code, "0"); // the smallest free code
    // Emptied so that the "1" checked below can only come from the second call.
    code.clear();
    EXPECT_EQ(PackRecordAdd(use, kind, code, c.Second), c.Added) << c.Name;
    const auto records = PackRecords(use.FileName());
    ASSERT_EQ(records.size(), c.Added ? 2u : 1u) << c.Name;
    // After a refusal the code is not checked, so callers should go by the returned result.
    if (c.Added) {
      EXPECT_EQ(code, "1") << c.Name;
    }
  }
}

// Both refusals come before the first successful call, and the later count of two records shows
// that they stored nothing.
TEST(PackRecordAdd, StoredFieldsAndRefusals) {
  TTestEdition ed;
  TKardUse use;
  int32_t kind = -1;
  std::string code;
  const TPackRecordNew pack = {
      .Pach = "Dolg1", .Kat = "НР", .Frm = "СЗВ-6-2", .Debt = true, .God = "2011", .Per = "6"};
  EXPECT_FALSE(PackRecordAdd(use, kind, code, pack)); // no file name
  use.FileNameSet(ed.PathJob() + "Pachki.LXB");
  TPackRecordNew noYear = pack;
  noYear.God.clear();
  EXPECT_FALSE(PackRecordAdd(use, kind, code, noYear));

  ASSERT_TRUE(PackRecordAdd(use, kind, code, pack));
  // An empty contract is stored as one blank, which the next equal call does not match.
  EXPECT_TRUE(PackRecordAdd(use, kind, code, pack));
  const auto records = PackRecords(use.FileName());
  ASSERT_EQ(records.size(), 2u);
  // A copy, because operator[] of a map cannot be used on the const list.
  TValues r = records[0];
  EXPECT_EQ(r["К"], "0");
  EXPECT_EQ(r["Долг"], "1");
  // Empty fields are not all stored alike: the sequence number and the contract become one blank,
  // while an empty information type leaves no field at all.
  EXPECT_EQ(r["НПП"], " ");
  EXPECT_EQ(r["ДГВ"], " ");
  EXPECT_EQ(r["СВД"], "absent");

  // System record 1 carries the dictionary: К, the counters, then the pack fields.
  TLxBase base;
  // Opened directly, since PackRecords skips the system record.
  base.FileNameSet(use.FileName());
  ASSERT_TRUE(base.BaseOpen());
  ASSERT_TRUE(base.RecordGo(1) && base.View());
  // In record 1 a key holds the caption of its field, where a pack record holds the value.
  EXPECT_EQ(base.FieldGet("К", ""), "Код");
  EXPECT_EQ(base.FieldGet("ПАЧ", ""), "Пачка");
  EXPECT_EQ(base.FieldGet("ыдНп", ""), "(старый) Долг нак. (платеж)");
  base.BaseClose();
}

TEST(KardView, RowsFromTheRegisterAndTheScan) {
  TTestEdition ed;
  QWidget panel;
  // Locals are destroyed in reverse order, so the view goes before the panel and the edition it
  // was given.
  TKardView view(&panel, ed);
  view.Use->FileNameSet(ed.PathJob() + "Pachki.LXB");
  int32_t kind = -1;
  std::string code;
  const struct {
    const char *Pach, *Svd;
    // The packs get the codes "0" to "3" in this order, and the expected rows below refer to them
    // by code.
    bool Debt;
  } packs[] = {{"00007", "корректирующие", false},
               {"00002", "исходные", false},
               {"Dolg12", "отменяющие", true},
               {"00003", "", false}};
  for (const auto &p : packs)
    ASSERT_TRUE(PackRecordAdd(*view.Use, kind, code,
                              {.Pach = p.Pach,
                               .Kat = "НР",
                               .Frm = "СЗВ-6-1",
                               .Svd = p.Svd,
                               .Debt = p.Debt,
                               .God = "2012",
                               .Per = "12"}));
  // Written before ListLoad, so that the loaded cells can be checked for these values.
  ASSERT_TRUE(view.Use->CardValueUpdate(0, "0", "ННЧ", "12.50"));
  ASSERT_TRUE(view.Use->CardValueUpdate(0, "0", "КОЛ", "2"));
  view.ColumnsDefine();
  view.ListLoad(false, true, true, true);
  ASSERT_EQ(view.ItemCode.Count(), 4);

  const struct {
    const char *Code, *KindCell, *Initial, *Corrective, *Shown;
    // The kind cell holds a number, and the image is KardImageInitial plus that number: kind 2
    // gives KardImageInitial + 2. A cancelling pack is marked in the corrective column too. A pack
    // without a type has kind -1, no marks, no text and no image.
    int KindImage;
  } rows[] = {{"0", "1", " ", "1", "КОР", KardImageInitial + 1},
              {"1", "0", "1", " ", "ИСХ", KardImageInitial},
              {"2", "2", " ", "1", "ОТМ", KardImageInitial + 2},
              {"3", "-1", " ", " ", "", -1}};
  for (const auto &r : rows) {
    // Rows are found by code, so the test does not depend on the order in which the list shows the
    // packs.
    const int row = view.ItemCode.EntryFind(0, r.Code);
    ASSERT_GE(row, 0) << r.Code;
    EXPECT_EQ(view.Cell(KardColKind, row), r.KindCell) << r.Code;
    EXPECT_EQ(view.Cell(KardColInitial, row), r.Initial) << r.Code;
    EXPECT_EQ(view.Cell(KardColCorrective, row), r.Corrective) << r.Code;
    std::string shown;
    // The cell keeps the number, and the text shown is made from it on request: "1" is shown as
    // "КОР".
    view.CellTextGet(KardColKind, row, shown, "");
    EXPECT_EQ(shown, r.Shown) << r.Code;
    int image = -1;
    view.CellImageGet(KardColKind, row, image);
    EXPECT_EQ(image, r.KindImage) << r.Code;
  }
  const int first = view.ItemCode.EntryFind(0, "0");
  EXPECT_EQ(view.Cell(KardColFundAccrued, first), "12.50");
  EXPECT_EQ(view.Cell(KardColCount, first), "2");
  EXPECT_EQ(view.Cell(KardColForm, first), "СЗВ-6-1");
  int image = -1;
  view.CellImageGet(KardColDebt, view.ItemCode.EntryFind(0, "2"), image);
  EXPECT_EQ(image, KardImageDebt);

  // The result lands in the values of the edition the view was built with. The plain packs 7, 2
  // and 3 over a base of 5 give 7, and Dolg12 counts only towards the debt maximum.
  ed.Values.PackNumberBase = "5";
  view.PackNumberMaxSet();
  EXPECT_EQ(ed.Values.PackNumberMax, "7");
  EXPECT_EQ(ed.Values.DebtPackNumberMax, "12");
}

} // namespace
} // namespace pfrlegacy::test

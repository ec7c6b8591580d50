// The person card files of a pack: their dictionaries and counts, the pack context the
// register fills by type and form, and the person list's totals written back.
#include "forms/pfr/common/legacy/PackUse.h"
#include "forms/pfr/common/legacy/tests/LegacyFixture.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"

#include <gtest/gtest.h>
#include <map>

namespace pfrlegacy::test {
namespace {

// A missing key gives -1. The neighbour checks below add 1 to one side, so two missing keys
// compare -1 with 0 and still fail.
int KeyAt(std::span<const TPackField> Keys, const std::string &Key) {
  for (size_t i = 0; i < Keys.size(); ++i)
    if (Keys[i].Key == Key)
      return int(i);
  return -1;
}

TEST(PackUse, DictionariesWordsAndCardCount) {
  // The two dictionaries have fixed sizes and a fixed order. The checks after this hold the places
  // where they part: ДГВ is in the Nova one alone, right after СРН, and Чс1 follows Ч2Я there but
  // ЧК in the other.
  EXPECT_EQ(SpisKeys().size(), 79u);
  EXPECT_EQ(NovaKeys().size(), 106u);
  EXPECT_EQ(KeyAt(SpisKeys(), "ДГВ"), -1);
  EXPECT_EQ(KeyAt(NovaKeys(), "ДГВ"), KeyAt(NovaKeys(), "СРН") + 1);
  EXPECT_EQ(KeyAt(NovaKeys(), "ЧП"), KeyAt(NovaKeys(), "ЧК") + 1);
  EXPECT_EQ(KeyAt(NovaKeys(), "Чс1"), KeyAt(NovaKeys(), "Ч2Я") + 1);
  EXPECT_EQ(KeyAt(SpisKeys(), "Чс1"), KeyAt(SpisKeys(), "ЧК") + 1);

  TSpisUse use;
  // A form number without a word, such as 6 or 262, gives an empty string and not a neighbouring
  // form.
  const std::pair<int, const char *> words[] = {
      {0, "сведения"},    {3, "сведения"}, {257, "сведений"}, {258, "сведениям"},
      {261, "сведениях"}, {6, ""},         {262, ""}};
  for (const auto &[form, word] : words)
    EXPECT_EQ(use.WordFormGet(0, form), word) << form;
  TLxBInfo card;
  card.FieldSet("ТБН", "12");
  card.FieldSet("ФАМ", "ИВАНОВ");
  card.FieldSet("ОТЧ", "ИВАНОВИЧ");
  // The card has no ИМЯ, and its place stays as an empty string between two blanks, so the title
  // has a double blank.
  EXPECT_EQ(use.CardTitleGet(0, card), "12 ИВАНОВ  ИВАНОВИЧ");

  TTestEdition ed;
  EXPECT_EQ(use.CardCountGet(), 0); // no file name
  use.FileNameSet(ed.PathJob() + "00001Spis.LXB");
  EXPECT_EQ(use.CardCountGet(), 0); // no file, none made
  // This is the step that makes the file; counting did not. The new file holds one record, which
  // is not counted as a card.
  ASSERT_TRUE(use.BaseControl(false, false, false));
  EXPECT_EQ(use.CardCountGet(), 0); // the system record alone
  TLxBase base;
  base.FileNameSet(use.FileName());
  ASSERT_TRUE(base.BaseOpen());
  // Record 1 keeps the dictionary's titles under the field keys, so a card walk has to leave it
  // out.
  EXPECT_TRUE(base.RecordGo(1) && base.View());
  EXPECT_EQ(base.FieldGet("СДк", ""), "Стаж (досрочный)(код позиции списка)");
  for (const char *code : {"0", "1", "2"}) {
    // The base still holds the items read by View or set for the card before. Without the clearing
    // the new record would carry them too.
    base.ItemsClear();
    base.FieldSet("К", code);
    ASSERT_TRUE(base.Append());
  }
  base.BaseClose();
  EXPECT_EQ(use.CardCountGet(), 3);
  // Counting leaves the stamp of the counted file in StampSeen, equal here to the one the base had
  // after its last append.
  EXPECT_EQ(use.StampSeen.BytesGet(), base.Stamp.BytesGet());
}

// Each Alarm adds a holder of the one shared object and each Retreat takes one away; the object is
// gone after the last. The two kinds are counted apart.
TEST(PackUse, SharedObjectsAreCounted) {
  TSpisUse *spis = SpisUseAlarm();
  TNovaUse *nova = NovaUseAlarm();
  ASSERT_TRUE(spis && nova);
  // This call counts as a second holder, hence the two retreats below before the shared pointer is
  // null.
  EXPECT_EQ(SpisUseAlarm(), spis);
  SpisUseRetreat();
  SpisUseRetreat();
  EXPECT_EQ(SpisUseShared(), nullptr);
  EXPECT_EQ(NovaUseShared(), nova);
  NovaUseRetreat();
  EXPECT_EQ(NovaUseShared(), nullptr);
  // -1 is kept apart from 0, which means an initial pack, so an object nobody has filled can be
  // told from one.
  EXPECT_EQ(TSpisUse().PackKind, -1); // untouched by a register
}

// A register pack without ГОД and ПЕР, then with the record's items; its code, empty when
// it could not be made.
std::string PackOfRecord(TKardUse &Kard, const std::string &Number,
                         const std::vector<std::pair<const char *, const char *>> &Record) {
  const std::string code = RegisterPackAdd(Kard, Number);
  // Once a step fails, the && skips the remaining updates and the function returns an empty code.
  // ГОД and ПЕР are emptied before the record's items are written; the other way round would wipe
  // the values a case sets for them.
  bool ok = !code.empty();
  for (const char *key : {"ГОД", "ПЕР"})
    ok = ok && Kard.CardValueUpdate(0, code, key, "");
  for (const auto &[key, value] : Record)
    ok = ok && Kard.CardValueUpdate(0, code, key, value);
  return ok ? code : std::string();
}

// One pack header and the context expected from it. Sum0 and Sum8 are PackSums[0] and PackSums[8],
// the current СН and the previous ыСН. Row gives the form, the category, the contract and the pack
// number, in that order.
struct TContextCase {
  const char *Name;
  bool Nova;
  TPackRow Row;
  std::vector<std::pair<const char *, const char *>> Record;
  int32_t Kind, ServiceRecordMax;
  bool FormFull;
  const char *Year, *Period, *Code, *Begin, *End, *Sum0, *Sum8, *Contract, *CorrRegNumber;
};

// An initial pack takes the report's period whatever its header says; the other kinds take ГОД and
// ПЕР, with 2011 and 3 where these are missing. In 2010 period 6 is the half-year 20100101 to
// 20100630 with code 1, while in 2013 period 9 is the quarter 20130701 to 20130930 with code 3.
// Period 7 fits no quarter end: its code is 7 / 3 = 2, and the dates stay those of the report.
TEST(PackContext, ByTypeAndForm) {
  // clang-format off
  const TContextCase cases[] = {
      {"initial SZV-6-1 keeps the report's period", false, {"СЗВ-6-1", "НР", "", "00001"},
       {{"СВД", "исходные"}, {"ГОД", "2012"}, {"СН", "5.00"}},
       0, -1, true, "2015", "03", "1", "20150101", "20150331", "5.00", "0.00", "", ""},
      {"no information type reads as initial", false, {"СЗВ-6-2", "НР", "", "00002"}, {},
       0, 1, false, "2015", "03", "1", "20150101", "20150331", "0.00", "0.00", "", ""},
      {"corrective SZV-6-2 of 2010", false, {"СЗВ-6-2", "НР", "", "00003"},
       {{"СВД", "корректирующие"}, {"ГОД", "2010"}, {"ПЕР", "6"}, {"СН", "5.00"}, {"ыСН", "4.00"}},
       1, 1, false, "2010", "6", "1", "20100101", "20100630", "5.00", "4.00", "", ""},
      {"an empty form takes the SZV-6-2 settings", false, {"", "НР", "", "00004"},
       {{"СВД", "отменяющие"}},
       2, 1, false, "2011", "3", "1", "20110101", "20110331", "0.00", "0.00", "", ""},
      {"cancelling SZV-6-4 without its own registration number", true,
       {"СЗВ-6-4", "НР", "трудовой", "00005"}, {{"СВД", "отменяющие"}, {"ГОД", "13"}, {"ПЕР", "9"}},
       2, -1, true, "0013", "9", "3", "00130701", "00130930", "0.00", "0.00", "трудовой",
       "087-001-000001"},
      {"corrective SZV-6-4 of 2013", true, {"СЗВ-6-4", "НР", "гражданско-правовой", "00006"},
       {{"СВД", "корректирующие"}, {"ГОД", "2013"}, {"ПЕР", "12"}, {"РНРкп", "087-001-000009"}},
       1, -1, true, "2013", "12", "4", "20131001", "20131231", "0.00", "0.00",
       "гражданско-правовой", "087-001-000009"},
      {"a corrective period without its dates: the quotient in the report's dates", false,
       {"СЗВ-6-2", "НР", "", "00007"}, {{"СВД", "корректирующие"}, {"ГОД", "2012"}, {"ПЕР", "7"}},
       1, 1, false, "2012", "7", "2", "20150101", "20150331", "0.00", "0.00", "", ""},
  };
  // clang-format on
  for (const TContextCase &c : cases) {
    // A new edition for each case, so the register starts without the packs of the cases before.
    TTestEdition ed;
    ed.Values.ReportYear = "2015";
    ed.Values.ReportPeriod = "03";
    // Expected as the corrected registration number where a cancelling pack has no РНРкп of its
    // own.
    ed.Values.ReportRegNumber = "087-001-000001";
    TKardUse kard;
    kard.FileNameSet(ed.PathJob() + "Pachki.LXB");
    const std::string code = PackOfRecord(kard, c.Row.PackNumber, c.Record);
    ASSERT_FALSE(code.empty()) << c.Name;

    TSpisUse spis;
    TNovaUse nova;
    // Both kinds are filled through their common base. The cast gives the two branches of the
    // conditional one type, so it yields a reference to the object itself and not a copy.
    TPackUse &use = c.Nova ? static_cast<TPackUse &>(nova) : spis;
    PackContextSet(use, ed, c.Row, kard, code);
    // The card file is named after the pack number of the row, not after the register's code for
    // the record.
    EXPECT_EQ(use.FileName(), ed.PathJob() + c.Row.PackNumber + "Spis.LXB") << c.Name;
    EXPECT_EQ(use.PackKind, c.Kind) << c.Name;
    EXPECT_EQ(use.ServiceRecordMax, c.ServiceRecordMax) << c.Name;
    EXPECT_EQ(use.FormFull, c.FormFull) << c.Name;
    EXPECT_EQ(use.PackCategory, "НР") << c.Name;
    EXPECT_EQ(use.PackYear, c.Year) << c.Name;
    EXPECT_EQ(use.PackPeriod, c.Period) << c.Name;
    EXPECT_EQ(use.PeriodCode, c.Code) << c.Name;
    EXPECT_EQ(use.PeriodBegin, c.Begin) << c.Name;
    EXPECT_EQ(use.PeriodEnd, c.End) << c.Name;
    EXPECT_EQ(use.PackSums[0], c.Sum0) << c.Name;
    EXPECT_EQ(use.PackSums[8], c.Sum8) << c.Name;
    EXPECT_EQ(use.PackContract, c.Contract) << c.Name;
    EXPECT_EQ(use.CorrRegNumber, c.CorrRegNumber) << c.Name;
  }
}

// A pack header removed meanwhile: the list opens as initial, in the report's period, without
// sums.
TEST(PackContext, AHeaderThatCannotBeReadGivesNoSums) {
  TTestEdition ed;
  ed.Values.ReportYear = "2015";
  ed.Values.ReportPeriod = "03";
  TKardUse kard;
  kard.FileNameSet(ed.PathJob() + "Pachki.LXB");
  const std::string code = PackOfRecord(kard, "00001", {{"СВД", "корректирующие"}, {"СН", "5.00"}});
  ASSERT_FALSE(code.empty());
  // The code stays in hand while its record is gone, as when the pack is removed between the
  // choice in the list and its opening.
  ASSERT_TRUE(kard.CardDelete(0, code));
  TNovaUse use;
  // A sum left from an earlier pack, to show that the context does not let it through when the
  // header cannot be read.
  use.PackSums[0] = "1.00";
  PackContextSet(use, ed, {"СЗВ-6-4", "НР", "трудовой", "00001"}, kard, code);
  EXPECT_EQ(use.PackKind, 0);
  EXPECT_EQ(
      (std::vector<std::string>{use.PackYear, use.PeriodCode, use.PeriodBegin, use.PeriodEnd}),
      (std::vector<std::string>{"2015", "1", "20150101", "20150331"}));
  // Empty and not "0.00": a header that was read but has no sums gives "0.00", so the two outcomes
  // can be told apart.
  for (const std::string &sum : use.PackSums)
    EXPECT_EQ(sum, "");
}

// The personal records' edition: an initial pack takes the report's sums, a person reporting
// for himself corrects whole years, and 2010 packs are half-years.
TEST(PackContext, OfTheReportParametersAndTheSelfMode) {
  // Overrides the two hooks that PackContextSet has to follow here: the self mode, switched per
  // case, and the report's own sums.
  class TRecordsEdition : public TTestEdition {
  public:
    bool Self = false;
    bool SelfMode() const override { return Self; }
    // Returns true for an unknown key too, with an empty value. That counts as the report's
    // answer, so СУ comes out empty although the header has 3.00.
    bool ReportSum(const std::string &Key, std::string &Value) const override {
      const std::map<std::string, std::string> sums = {{"СН", "700.00"}, {"СНд", "70.00"}};
      const auto it = sums.find(Key);
      Value = it == sums.end() ? "" : it->second;
      return true;
    }
  };
  struct TCase {
    const char *Name;
    bool Self;
    // СВД has to stand first in each record: the last check of the test reads the pack's type from
    // Record[0].
    std::vector<std::pair<const char *, const char *>> Record;
    // Sum0 and Sum4 are compared with PackSums[0] and PackSums[4], which are СН and СНд: 700.00
    // and 70.00 for the initial pack.
    const char *Year, *Period, *Code, *Begin, *End, *Sum0, *Sum4;
  };
  // clang-format off
  const TCase cases[] = {
      {"initial: the report's sums over the header's", false,
       {{"СВД", "исходные"}, {"СН", "5.00"}, {"СУ", "3.00"}},
       "2013", "6", "2", "20130401", "20130630", "700.00", "70.00"},
      {"self mode: the corrected year whole", true,
       {{"СВД", "корректирующие"}, {"ГОД", "2012"}, {"ПЕР", "6"}, {"СН", "5.00"}},
       "2012", "12", "0", "20120101", "20121231", "5.00", "0.00"},
      {"self mode without ГОД or ПЕР", true, {{"СВД", "отменяющие"}},
       "2011", "12", "0", "20110101", "20111231", "0.00", "0.00"},
      {"2010 by half-years", false, {{"СВД", "корректирующие"}, {"ГОД", "2010"}, {"ПЕР", "9"}},
       "2010", "9", "2", "20100701", "20101231", "0.00", "0.00"},
  };
  // clang-format on
  for (const TCase &c : cases) {
    TRecordsEdition ed;
    ed.Self = c.Self;
    // Period 6 of 2013 is the second quarter, so the initial pack runs from 20130401 to 20130630.
    // The self mode puts the whole year over a header's ПЕР: 2012 with 6 becomes 12, code 0,
    // 20120101 to 20121231. For 2010 period 9 falls in the second half-year, so its code is 2 and
    // its dates run from July to December.
    ed.Values.ReportYear = "2013";
    ed.Values.ReportPeriod = "6";
    TKardUse kard;
    kard.FileNameSet(ed.PathJob() + "Pachki.LXB");
    const std::string code = PackOfRecord(kard, "00001", c.Record);
    ASSERT_FALSE(code.empty()) << c.Name;
    TSpisUse use;
    PackContextSet(use, ed, {"СЗВ-6-1", "ФЛ", "", "00001"}, kard, code);
    EXPECT_EQ(
        (std::vector<std::string>{use.PackYear, use.PackPeriod, use.PeriodCode, use.PeriodBegin,
                                  use.PeriodEnd, use.PackSums[0], use.PackSums[4]}),
        (std::vector<std::string>{c.Year, c.Period, c.Code, c.Begin, c.End, c.Sum0, c.Sum4}))
        << c.Name;
    // An initial pack takes the report's sums as they stand, an empty one too, never the
    // header's.
    EXPECT_EQ(use.PackSums[1], std::string(c.Record[0].second) == "исходные" ? "" : "0.00")
        << c.Name;
  }
}

// The kind and the form choose the list columns that go into the same five items of the header,
// and the number of cards goes into КОЛ.
TEST(PackTotals, WrittenBackByKindAndForm) {
  const struct {
    const char *Name;
    bool Nova;
    int32_t Kind;
    // Initial packs take columns 7, 8, 11 and 12. The corrective SZV-6-2 takes 14 to 17, the
    // cancelling SZV-6-4 18 to 21. Column 14 is thus a charge in one form and the payments in the
    // other, where it is written as ЧК for both kinds.
    const char *Snch, *Sup, *Nnch, *Nup, *Chk;
  } cases[] = {
      {"initial SZV-6-1", false, 0, "7.25", "8.25", "11.25", "12.25", "absent"},
      {"corrective SZV-6-2", false, 1, "14.25", "15.25", "16.25", "17.25", "absent"},
      {"initial SZV-6-4", true, 0, "7.25", "8.25", "11.25", "12.25", "14.25"},
      {"cancelling SZV-6-4", true, 2, "18.25", "19.25", "20.25", "21.25", "14.25"},
  };
  // Each column's total tells its column: 7 -> "7.249", written "7.25".
  const TPackTotalOf total = [](int Column) {
    // Column 1 is the number of cards, padded with blanks to show that it is stored trimmed and
    // without decimals.
    return Column == 1 ? std::string(" 3 ") : StrOfInt(Column) + ".249";
  };
  for (const auto &c : cases) {
    // A new register for each case, so КОЛ is really absent before the first write.
    TTestEdition ed;
    TKardUse kard;
    kard.FileNameSet(ed.PathJob() + "Pachki.LXB");
    const std::string code = RegisterPackAdd(kard, "00001");
    ASSERT_FALSE(code.empty());
    // The flag before the callback says whether the list was loaded. With false the call must
    // refuse, or an unfinished list would put wrong totals over the header's.
    EXPECT_FALSE(PackTotalsWrite(kard, code, c.Nova, c.Kind, false, total)) << c.Name;
    std::string v;
    EXPECT_TRUE(kard.CardValueDefGet(0, code, "КОЛ", "absent", v));
    EXPECT_EQ(v, "absent") << c.Name << ": a list that never loaded writes nothing";

    ASSERT_TRUE(PackTotalsWrite(kard, code, c.Nova, c.Kind, true, total)) << c.Name;
    const std::pair<const char *, const char *> expected[] = {{"КОЛ", "3"},   {"СНЧ", c.Snch},
                                                              {"СУП", c.Sup}, {"ННЧ", c.Nnch},
                                                              {"НУП", c.Nup}, {"ЧК", c.Chk}};
    for (const auto &[key, value] : expected) {
      // "absent" comes back when the pack has no such item, which is how a form without ЧК is
      // checked in the same loop as the others.
      kard.CardValueDefGet(0, code, key, "absent", v);
      EXPECT_EQ(v, value) << c.Name << " " << key;
    }
    EXPECT_FALSE(PackTotalsWrite(kard, "9", c.Nova, c.Kind, true, total)); // no such pack
  }
}

} // namespace
} // namespace pfrlegacy::test

// What the calculation windows and their section-6 registers read of the legacy packs: the
// register's list line by line (columns 3, 7, 9, 11, 12 with each pack's ГОД and ПЕР), its
// caption word, and the person cards' СРН, донС and донН in the file of a pack's number.
#include "forms/pfr/common/legacy/Kard.h"
#include "forms/pfr/common/legacy/PackUse.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"

namespace pfrlegacy::test {
namespace {

// Packs go in out of order, so the expected list proves the sorting as well as the cell texts. ГОД
// and ПЕР have no cell read here and come from the pack's card through the list entry's kind and
// code.
TEST(LegacyServices, TheRegisterIsReadLineByLineWithEachPacksPeriod) {
  TWindowEdition edition;
  edition.Values.PackNumberBase = "2";
  TFormKard window(edition);
  TKardUse &kard = *window.View->Use;
  kard.FileNameSet(edition.PathJob() + "Pachki.LXB");
  // Numbers 9, 4, 3, 2 are added in an order that differs from both the number order and the
  // expected one. The empty Nnch of 00004 checks that a missing sum stays empty and does not turn
  // into "0.00".
  const struct {
    const char *Pach, *Kat, *Frm, *Svd, *God, *Per, *Snch, *Nnch, *Kol;
  } packs[] = {
      {"00009", "НР", "СЗВ-6-4", "корректирующие", "2013", "6", "10.50", "1.00", "3"},
      {"00004", "НР", "СЗВ-6-1", "исходные", "2011", "3", "7.00", "", "1"},
      {"00003", "СХ", "СЗВ-6-2", "отменяющие", "2010", "12", "0.00", "2.00", "2"},
      {"00002", "НР", "СЗВ-6-1", "корректирующие", "2012", "9", "5.00", "5.00", "4"},
  };
  for (const auto &p : packs) {
    int32_t kind = -1;
    std::string code;
    // PackRecordAdd hands back the code of the new card, which the updates below need to reach the
    // same card; the sums and the count are written separately, after the record exists.
    ASSERT_TRUE(PackRecordAdd(kard, kind, code,
                              {.Pach = p.Pach,
                               .Kat = p.Kat,
                               .Frm = p.Frm,
                               .Svd = p.Svd,
                               .God = p.God,
                               .Per = p.Per,
                               .Dgv = "трудовой"}));
    for (const auto &[key, value] :
         {std::pair{"СНЧ", p.Snch}, std::pair{"ННЧ", p.Nnch}, std::pair{"КОЛ", p.Kol}})
      ASSERT_TRUE(kard.CardValueUpdate(0, code, key, value));
  }
  // The window was built before the file was named and filled, so its list has to be reloaded
  // before any line is read.
  ASSERT_TRUE(window.ListReload());
  // By category, initial before corrective and cancelling, then by number.
  std::vector<std::string> lines;
  for (int line = 0; line < window.View->ListBox->Lines.Count(); ++line) {
    // A list line is not a row index: RowOfLine translates it, and both Cell and ItemCode take the
    // row.
    const int row = window.View->RowOfLine(line);
    int32_t kind = -1;
    std::string code, year, period;
    ASSERT_TRUE(window.View->ItemCode.EntryGet(row, kind, code));
    kard.CardValueDefGet(kind, code, "ГОД", "", year);
    kard.CardValueDefGet(kind, code, "ПЕР", "", period);
    std::string l = year + "/" + period;
    for (const int col :
         {KardColForm, KardColInsAccrued, KardColFundAccrued, KardColCount, KardColPack})
      l += " " + window.View->Cell(col, row);
    lines.push_back(l);
  }
  // 00002 precedes 00009 by number within the corrective НР packs, and 00003 comes last because СХ
  // follows НР despite its earlier year. The two spaces after "7.00" are the empty ННЧ of 00004.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "2011/3 СЗВ-6-1 7.00  1 00004",
                       "2012/9 СЗВ-6-1 5.00 5.00 4 00002",
                       "2013/6 СЗВ-6-4 10.50 1.00 3 00009",
                       "2010/12 СЗВ-6-2 0.00 2.00 2 00003",
                   }));
  // The maximum is 9, from pack 00009, although the base is 2 and that pack is the first added and
  // third in the list.
  EXPECT_EQ(edition.Values.PackNumberMax, "9");
  EXPECT_EQ(kard.WordFormGet(0, 256), "пачки");
}

TEST(LegacyServices, PersonCardsOfAPackNumberGiveTheirInsuranceNumberAndAdditionalAccruals) {
  const std::map<std::string, std::string> captions = {
      {"СРН", "Страховой номер"},
      {"донС", "Доначислено страхов."},
      {"донН", "Доначислено накопит."},
  };
  // Both key lists must carry all three keys with the same captions: a missing key or a differing
  // caption makes the maps unequal, and the printed size tells which list failed.
  for (const auto keys : {SpisKeys(), NovaKeys()}) {
    std::map<std::string, std::string> found;
    for (const TPackField &f : keys)
      if (captions.count(f.Key))
        found[f.Key] = f.Caption;
    EXPECT_EQ(found, captions) << keys.size();
  }
  TWindowEdition edition;
  TKardUse kard;
  kard.FileNameSet(edition.PathJob() + "Pachki.LXB");
  const std::string code = RegisterPackAdd(kard, "00012");
  ASSERT_FALSE(code.empty());
  // Alarm and Retreat are a pair around the shared person file; the values are copied into strings
  // before the Retreat and compared after it.
  TSpisUse *spis = SpisUseAlarm();
  PackContextSet(*spis, edition, {"СЗВ-6-1", "НР", "", "00012"}, kard, code);
  EXPECT_EQ(spis->FileName(), edition.PathJob() + "00012Spis.LXB");
  // PersonCardsWrite numbers cards from 1, so the single card is read back below under code "1".
  PersonCardsWrite(*spis, {{{"СРН", "112-233-445 95"}, {"донС", "12.00"}, {"донН", "3.50"}}});
  std::string number, insurance, funded;
  spis->CardValueDefGet(0, "1", "СРН", "", number);
  spis->CardValueDefGet(0, "1", "донС", "", insurance);
  spis->CardValueDefGet(0, "1", "донН", "", funded);
  SpisUseRetreat();
  EXPECT_EQ(number + " " + insurance + " " + funded, "112-233-445 95 12.00 3.50");
}

} // namespace
} // namespace pfrlegacy::test

// The 2012 edition's outputs: FSS4.RTF with the 2012 form's pages by its ten switches, printed
// without a check, and the 0.4 file with one attribute a line, checked against its golden file.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/fss/FssCalc12a/Edition.h"
#include "forms/fss/FssCalc12a/Print.h"
#include "forms/fss/FssCalc12a/Xml.h"
#include "forms/fss/common/F4Report.h"
#include "forms/fss/common/Fss2012.h"
#include "forms/fss/common/FssPages2014.h"
#include "forms/fss/common/tests/F4GoldenFile.h"
#include "forms/fss/common/tests/FssOutputFixture.h"
#include "forms/fss/common/tests/FssPrinted.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace fsscalc12a {
namespace {

using fss::f2014::TPrintPage;
using enum fss::f2014::TPrintLead;
using TRows = std::vector<std::vector<std::string>>;

kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

const char *const AllTicks[] = {"R1T2ok",  "R1T31ok", "R1T4ok", "R1T41ok", "R1T42ok",
                                "R1T43ok", "R1T44ok", "R1T5ok", "R2T8ok",  "R2T9ok"};

// No switch: title, tables 1 and 3, tables 6 and 7 after the break of the absent table 5; all
// ten: thirteen pages, table 5 landscape before tables 6 and 7, tables 8 and 9 last.
TEST(FssCalc12aPrint, PageSequenceOfTheTenSwitches) {
  using P = TPrintPage;
  using S = std::vector<fss::f2014::TPrintStep>;
  const auto steps = [](std::set<std::string> Ticked) {
    return fss::f2014::PrintSequence([&](const std::string &K) { return Ticked.count(K) > 0; },
                                     PrintFlags());
  };
  EXPECT_EQ(steps({}), (S{{Nothing, P::Title},
                          {Break, P::Table1},
                          {Break, P::Table3},
                          {Break, P::None},
                          {Nothing, P::Tables6And7}}));
  EXPECT_EQ(steps(std::set<std::string>(std::begin(AllTicks), std::end(AllTicks))),
            (S{{Nothing, P::Title},
               {Break, P::Table1},
               {Break, P::Table2},
               {Break, P::Table3},
               {Break, P::Table31},
               {Break, P::Table4},
               {Break, P::Table41},
               {Break, P::Table42},
               {Break, P::Table43},
               {Break, P::Table44},
               {Landscape, P::Table5},
               {Nothing, P::Tables6And7},
               {Break, P::Tables8And9}}));
  // Either of tables 8 and 9 brings their page; table 4.5 of the later forms has none.
  EXPECT_EQ(steps({"R2T8ok"}).back(), (fss::f2014::TPrintStep{Break, P::Tables8And9}));
  EXPECT_EQ(steps({"R1T45ok"}).size(), 5u);
}

// All ten switches: thirteen pages numbered without gaps, the registration number's characters
// in every head, the order line as the form words it, the OKATO boxes, table 3's values to its
// row 7, the disabled person of table 3.1, table 5 alone in a landscape section, table 6 as the
// 2012 form heads it.
TEST(FssCalc12aPrint, PagesOfAllSwitches) {
  fss::f2014::TPrintValues values = {{"StrNum", "1234567890"}, {"ОБСП", "12"},
                                     {"DocDate", "20130120"},  {"OKATO", "45286555000"},
                                     {"T3s1c3", "30123.00"},   {"T3s7c3", "777.00"},
                                     {"T5s1c3", "5"}};
  for (const char *t : AllTicks)
    values[t] = "1";
  const fss::f2014::TPrintLists lists{
      .Rows31 = {{"ИВАНОВ", "ИВАН", "ИВАНОВИЧ", "20110315", "", "1500.00", "", "", "", ""}},
      .Rows45 = {},
      .Totals31 = {"", "", "", "", "", "1500.00", "", "", "", ""},
      .Totals45 = {}};
  TTempFolder folder;
  std::string flat;
  const std::string text = fss::FssDocumentPrinted(
      folder, [&](TRtfPage &Page) { fss::f2014::DocumentWrite(Page, PrintFlags(), values, lists); },
      &flat);
  const std::vector<std::string> lines = OfficeLines(text);
  std::vector<std::string> pages;
  for (int p = 1; p <= 13; ++p)
    pages.push_back(StrPadLeft(StrOfInt(p), '0', 3));
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3), pages);
  EXPECT_EQ(OfficeBoxesAfter(lines, "Регистрационный номер страхователя", 21),
            std::vector<std::string>(13, "1234567890/1200000000"));
  EXPECT_NE(text.find("Приложение 1 к Приказу Минздавсоцпазвития России от 28.02.2011 №156н"),
            std::string::npos);
  EXPECT_EQ(text.find("19.03.2013"), std::string::npos);
  EXPECT_EQ(OfficeBoxesAfter(lines, "Код по ОКАТО", 11), std::vector<std::string>{"45286555000"});
  for (const char *shown : {"30123.00", "777.00", "ИВАНОВ", "1500.00", "Таблица 3.1"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown;
  // Table 6 in roubles under the section's title; the OKVED code only on the title page.
  EXPECT_NE(text.find("(руб.)       Таблица 6"), std::string::npos);
  EXPECT_NE(text.find("Раздел II. РАСЧЕТ ПО НАЧИСЛЕННЫМ"), std::string::npos);
  EXPECT_EQ(text.find("Код по ОКВЕД"), std::string::npos);
  // The 2012 wording of tables 3, 3.1, 4, 4.1 and 8.
  for (const char *worded :
       {"(руб. )    Таблица 3", "физического лица-инвалида (руб.)",
        "Удельный вес, % (стр.2/стр.1)*100", "Удельный вес, % (стр.2 / стр.1) x 100",
        "пострадавшим на другом предприятии"})
    EXPECT_NE(text.find(worded), std::string::npos) << worded;
  EXPECT_EQ(text.find("пострадавшим в другой организации"), std::string::npos);
  EXPECT_EQ(text.find("Таблица 4.5"), std::string::npos);
  EXPECT_EQ(text.find("Таблица 10"), std::string::npos);
  EXPECT_EQ(OfficeLandscapeSections(flat), 1u);
  // Table 4.3's note in the 47 lines of the form's box, from its mark to the last activity, and
  // table 4.2's footnote as the form words it.
  const auto at = [&lines](const std::string &Line) {
    return std::find(lines.begin(), lines.end(), Line) - lines.begin();
  };
  const auto first =
      std::find_if(lines.begin(), lines.end(),
                   [](const std::string &L) {
                     return L.starts_with("<*> К плательщикам страховых взносов согласно");
                   }) -
      lines.begin();
  EXPECT_EQ(lines.at(size_t(first)).back(), '№');
  EXPECT_EQ(at("я.10) производство стальной проволоки (код ОКВЭД 27.34).") - first, 46);
  EXPECT_EQ(
      at("видов экономической деятельности ОК 029-2001 (КДЕС Ред.1) которых являются:") - first, 3);
  EXPECT_EQ(at("92.51);") - first, 37);
  EXPECT_NE(text.find("от 6 ноября 2007 г.№ 758 «О государственной аккредитации"),
            std::string::npos);
  EXPECT_NE(text.find("2009, № 12, ст. 1429; 2001, №3, ст.542)."), std::string::npos);
}

// Each page comes out on a sheet of its own: the four pages of a document without switches, all
// thirteen with every cell filled to its widest, and table 3.1 running onto one more sheet with
// 60 persons.
TEST(FssCalc12aPrint, EachPageOnASheetOfItsOwn) {
  TTempFolder folder;
  fss::f2014::TPrintValues values = {{"StrNum", "0101234567"}, {"DocDate", "20121015"}};
  const auto sheets = [&](const fss::f2014::TPrintLists &Lists) {
    fss::FssDocumentPrinted(folder, [&](TRtfPage &Page) {
      fss::f2014::DocumentWrite(Page, PrintFlags(), values, Lists);
    });
    return TOffice::Sheets(folder / "FSS4.RTF");
  };
  EXPECT_EQ(sheets({}), 4);
  fss::CellsFilled(values, fss::f2012::Cells(), AllTicks);
  EXPECT_EQ(sheets({}), 13);
  EXPECT_EQ(sheets({.Rows31 = fss::DisabledRows(60), .Rows45 = {}, .Totals31 = {}, .Totals45 = {}}),
            14);
}

// Every table of the 2012 form in its own cells: a head row and a data row of each, read by
// their least height and right edges; the title page's OKATO boxes at the right and its date
// boxes 284 and 283 wide by turns; table 1's lines 13 and 14 to the grid's right edge.
TEST(FssCalc12aPrint, TablesInTheirCells) {
  fss::f2014::TPrintValues values = {{"StrNum", "1234567890"}, {"DocDate", "20130120"}};
  for (const char *t : AllTicks)
    values[t] = "1";
  // A value of its own in the first value cell of the lines looked for.
  for (const char *key : {"T1s13c3", "T1s16c1pn1", "T1s6c1d1", "T1s10c3", "T2s1c3", "T3s1c3",
                          "T4s1c3", "T41s1c3", "T42s1c3", "T42s5c3", "T43s1c3", "T44s1c3", "T5s1c3",
                          "T6s1c3", "T6s3c3", "T7s1c3", "T7s12c1pn1", "T8s1c3", "T9s1c3"})
    values[key] = std::string("v") + key;
  const fss::f2014::TPrintLists lists{
      .Rows31 = {{"ИВАНОВ", "ИВАН", "", "20110315", "", "1500", "", "", "", ""}},
      .Rows45 = {},
      .Totals31 = {},
      .Totals45 = {}};
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  ASSERT_TRUE(RtfFileWrite(
      rtf, [&](TRtfPage &Page) { fss::f2014::DocumentWrite(Page, PrintFlags(), values, lists); }));
  const std::string text = FileBytes(rtf);
  const auto edges = [](int From, int Count, std::initializer_list<int> Steps) {
    std::string r;
    for (int c = 0; c < Count; ++c)
      r += " " + StrOfInt(From += std::data(Steps)[size_t(c) % Steps.size()]);
    return r;
  };
  const std::string t1 = "3119 3544 4678 4961 8080 8505 9639",
                    t6 = "1701 2126 3260 4394 5528 6379 7088 7797 8505 9639",
                    t5 = "1701 2098" + edges(2098, 18, {567, 567, 1134});
  const struct {
    const char *After, *Text;
    std::string Row;
  } cases[] = {
      {"\\rtf1", "Номер корректировки",
       "340: 1701 1985 2269 2553 5388 5672 5956 6240 6524 6808 8509 8793 9077 9361 9645"},
      {"\\rtf1", "Код по ОКАТО", "340: 5677 6527" + edges(6527, 11, {284})},
      {"\\rtf1", "ИНН",
       "340: 1134" + edges(1134, 12, {284}) + " 5677 6527" + edges(6527, 8, {284}) + " 9651"},
      {"\\rtf1", "Подпись", "0: 709 1560 2127" + edges(2127, 10, {284, 283}) + " 5103 9639"},
      {"\\rtf1", "Документ, подтверждающий полномочия",
       "0: 142 4962 5103 6804" + edges(6804, 10, {284, 283})},
      {"Таблица 1", "Наименование показателя", "0: " + t1},
      {"Таблица 1", "vT1s13c3", "0: 3119 3544 4678 4961 5670 8080 8505 9639"},
      {"Таблица 1", "vT1s16c1pn1", "0: 1985 3119 3544 4678 4961 6095 6946 8080 8505 9639"},
      {"Таблица 1", "vT1s6c1d1", "0: 1985 3119 3544 4678 9639"},
      {"Таблица 1", "vT1s10c3", "0: 709 3119 3544 4678 9639"},
      {"Таблица 1", "(Подпись)", "0: 2268 3969 5670 7371 9639"},
      {"Таблица 2", "Наименование статей", "0: 4536 5103 6237 9639"},
      {"Таблица 2", "vT2s1c3", "0: 4536 5103 6237 7938 9639"},
      {"Таблица 3", "Наименование показателя", "0: 2268 2835 4536 9639"},
      {"Таблица 3", "vT3s1c3", "0: 2268 2835 4536 6237 7938 9639"},
      {"Таблица 3.1", "N п/п", "0: 567 3402 5103 9639"},
      {"Таблица 3.1", "ИВАНОВ", "0: 567 3402 4253 5103 6237 7371 8505 9639"},
      {"Таблица 3.1", "Итого выплат", "0: 5103 6237 7371 8505 9639"},
      {"Таблица 4", "Наименование показателя", "284: 3402 3969 5387 9639"},
      {"Таблица 4", "vT4s1c3", "567: 3402 3969 5387 6804 8222 9639"},
      {"Таблица 4.1", "Наименование показателя", "284: 3402 3969 5387 9639"},
      {"Таблица 4.1", "vT41s1c3", "567: 3402 3969 5387 6804 8222 9639"},
      {"Таблица 4.2", "Наименование показателя", "284: 3402 3969 6804 9639"},
      {"Таблица 4.2", "vT42s1c3", "284: 3402 3969 6804 9639"},
      {"Таблица 4.2", "Дата записи в реестре", "284: 3402 3969 6804 9639"},
      {"Таблица 4.2", "vT42s5c3", "284: 3402 3969 6804 9639"},
      {"Таблица 4.3", "Наименование показателя", "284: 4536 5103 9639"},
      {"Таблица 4.3", "vT43s1c3", "284: 4536 5103 9639"},
      {"Таблица 4.4", "Наименование показателя", "284: 5670 6237 7938 9639"},
      {"Таблица 4.4", "vT44s1c3", "284: 5670 6237 7938 9639"},
      {"Таблица 5", "Наименование статей", "284: 1701 2098 4366 15706"},
      {"Таблица 5", "Чернобыльская АЭС", "284: 1701 2098 4366" + edges(4366, 5, {2268})},
      {"Таблица 5", "vT5s1c3", "567: " + t5},
      {"Таблица 5", "(Подпись)", "0: 5103 6804 8505 10206 15706"},
      {"Таблица 6", "Наименование показателя", "284: 1701 2126 5528 6379 7088 8505 9639"},
      {"Таблица 6", "vT6s1c3", "284: " + t6},
      {"Таблица 6", "vT6s3c3", "284: 567 " + t6},
      {"Таблица 7", "Наименование показателя", "284: " + t1},
      {"Таблица 7", "vT7s1c3", "284: " + t1},
      {"Таблица 7", "vT7s12c1pn1", "284: 3119 3544 4678 4961 6095 6946 8080 8505 9639"},
      {"Таблица 8", "Наименование статей", "284: 4820 5670 7371 9639"},
      {"Таблица 8", "vT8s1c3", "284: 4820 5670 7371 9639"},
      {"Таблица 9", "Наименование показателя", "284: 4820 5670 9639"},
      {"Таблица 9", "vT9s1c3", "284: 4820 5670 9639"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(fss::RowDefOf(text, c.After, c.Text), c.Row) << c.After << " / " << c.Text;
  // The page head of the landscape page stands as on the portrait ones.
  const std::string head = "340: 2268" + edges(2268, 21, {284}) + " 8799 9083 9367 9651";
  EXPECT_EQ(fss::RowDefOf(text, "\\rtf1", "Стр."), head);
  EXPECT_EQ(fss::RowDefOf(text, "\\lndscpsxn", "Стр."), head);
}

// The 2012 form's tables 1 and 6: table 1's lines of the same layout as the line before them
// under its row definition; table 6's row 5 under row 4's.
TEST(FssCalc12aPrint, Table1And6LinesOfSameLayoutUnderTheDefinitionBefore) {
  fss::Table1And6DefinedExpect(
      [](TRtfPage &Page, const fss::f2014::TPrintValues &Values) {
        fss::f2014::DocumentWrite(Page, PrintFlags(), Values, {});
      },
      true);
}

// Table 1's line 6 sub-line values stand at their edge 3119, at 1162 as the 2012 form declares
// them.
TEST(FssCalc12aPrint, Table1Line6ValuesDeclareTheirWidth) {
  fss::Table1Line6DeclaredExpect(
      [](TRtfPage &Page, const fss::f2014::TPrintValues &Values) {
        fss::f2014::DocumentWrite(Page, PrintFlags(), Values, {});
      },
      "1162");
}

// The 2012 form's table 7: the lines whose cells repeat the line before them go under its row
// definition, and LibreOffice still reads each sum merged down over its sub-lines.
TEST(FssCalc12aPrint, Table7LinesOfSameLayoutUnderTheDefinitionBefore) {
  fss::Table7LinesDefinedExpect(
      [](TRtfPage &Page, const fss::f2014::TPrintValues &Values) {
        fss::f2014::DocumentWrite(Page, PrintFlags(), Values, {});
      },
      "Таблица 7", fss::Table7LinesOfSameLayout2014, fss::Table7Spans2014);
}

// The 2012 form's tables 8 and 9: each table's rows under the one definition before its heads.
TEST(FssCalc12aPrint, Tables8And9EachUnderOneDefinition) {
  fss::Tables8And9DefinedExpect([](TRtfPage &Page, const fss::f2014::TPrintValues &Values) {
    fss::f2014::DocumentWrite(Page, PrintFlags(), Values, {});
  });
}

// The 2012 form's section I pages: table 2's lines under its numbers' definition; in tables 3
// to 4.4 a row of the cells of the row before it under that row's definition, table 4.2's register
// entry under one of its own.
TEST(FssCalc12aPrint, SectionOneTablesUnderTheDefinitionBefore) {
  EXPECT_EQ(fss::SectionOneRowsDefined([](TRtfPage &Page, const fss::f2014::TPrintValues &Values) {
              fss::f2014::DocumentWrite(Page, PrintFlags(), Values, {});
            }),
            (std::vector<std::string>{"+++============", "+++=======", "++++==", "++++=====",
                                      "+=====+=", "+====", "+======"}));
}

class FssCalc12aOutput : public fss::TFssOutputFixture {
protected:
  FssCalc12aOutput()
      : TFssOutputFixture(TestHost(), ReportEdition(),
                          {"4-ФСС", "", "2012", "12 / ", "0", "20130120", "1"}, F4Edition()) {}
};

// Печать ("Доку&мент") writes the window as it stands though the check would fail, and starts
// the viewer with the file: no switch gives title, tables 1, 3 and 6-7 on four pages.
TEST_F(FssCalc12aOutput, PrintRunsUncheckedAndStartsTheViewer) {
  const std::string rtf = Job + "FSS4.RTF";
  ASSERT_TRUE(Form->BitBtnPrint->isEnabled());
  EXPECT_EQ(QtToCp(Form->BitBtnPrint->text()), "Доку&мент");
  Titles({{"StrNum", "1234567890"}});
  // Table 3 row 5 without the disabled persons behind it: the check would refuse.
  Cells({{"T3s5c3", "2000.00"}});
  const std::string text = PrintedThrough("BitBtnRtf");
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(OfficeBoxesAfter(OfficeLines(text), "Стр.", 3),
            (std::vector<std::string>{"001", "002", "003", "004"}));
  EXPECT_NE(text.find("2000.00"), std::string::npos);
  EXPECT_EQ(OfficeLandscapeSections(TOffice::Flat(rtf)), 0u);
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_TRUE(Form->BitBtnPrint->isEnabled());
}

// Table 3.1's persons in the list's order, each sum with two decimals and the previous period
// left out; its totals row takes the list's bottom line under "ВСЕГО" and the three months.
TEST_F(FssCalc12aOutput, Table31PersonsAndTheListsTotals) {
  const std::string rtf =
      Table31Printed({{"ПЕТРОВ", "ПЕТР", "", "20110315", "", "1500", "7", "1.5", "", "3"},
                      {"АНОВ", "", "", "", "20121231", "0.25", "", "", "2", ""}});
  ASSERT_FALSE(rtf.empty());
  const auto row = [&rtf](const std::string &Text) {
    return fss::RowCellsOf(rtf, "Таблица 3.1\\par", Text);
  };
  EXPECT_EQ(row("АНОВ\\cell"), "1|АНОВ||31.12.2012|0.25|0.00|2.00|0.00|");
  EXPECT_EQ(row("ПЕТРОВ ПЕТР\\cell"), "2|ПЕТРОВ ПЕТР|15.03.2011||1500.00|1.50|0.00|3.00|");
  EXPECT_EQ(row("Итого выплат"), "Итого выплат|1500.25|1.50|2.00|3.00|");
}

// The payment order numbers of tables 1 and 7 and table 6's surcharge date print as their
// fields hold them, blanks kept.
TEST_F(FssCalc12aOutput, PaymentOrdersPrintedAsTyped) {
  fss::CellEdit(Form.get(), "T1s16c1pn1")->setText(QStringLiteral(" 12 "));
  fss::CellEdit(Form.get(), "T7s12c1pn1")->setText(QStringLiteral(" 7 "));
  fss::CellEdit(Form.get(), "T6s1c8")->setText(QStringLiteral(" 01.02.2012 "));
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  const std::string rtf = FileBytes(Job + "FSS4.RTF");
  EXPECT_NE(rtf.find(" 12 \\cell"), std::string::npos);
  EXPECT_NE(rtf.find(" 7 \\cell"), std::string::npos);
  EXPECT_NE(rtf.find(" 01.02.2012 \\cell"), std::string::npos);
}

// Table 8's days of rows 9 and 10 open as the Latin "X" the new card gives them, read-only; the
// print carries that letter, the 0.4 file neither cell. A stored text stands as stored.
TEST_F(FssCalc12aOutput, Table8FixedDaysLatinXInTheWindowAndThePrint) {
  const auto row = [this](const char *Caption) {
    return fss::RowCellsOf(FileBytes(Job + "FSS4.RTF"), "Таблица 8", Caption);
  };
  const std::string financing =
      "Финансирование предупредительных мер по сокращению производственного травматизма и "
      "профзаболеваний";
  TLxBase card;
  Form->LoadFields(card);
  Tick("CheckBoxR2T8ok");
  for (const char *key : {"T8s9c3", "T8s10c3"}) {
    EXPECT_EQ(QtToCp(fss::CellEdit(Form.get(), key)->text()), "\x58") << key;
    EXPECT_TRUE(fss::CellEdit(Form.get(), key)->isReadOnly()) << key;
  }
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  EXPECT_EQ(row(financing.c_str()), financing + "|9|\x58||");
  EXPECT_EQ(row("Всего расходов (сумма стр. 1, 4, 7, 9)"),
            "Всего расходов (сумма стр. 1, 4, 7, 9)|10|\x58||");
  for (const std::string &line : Built())
    EXPECT_EQ(line.find("\"\x58\""), std::string::npos) << line;

  card.FieldSet("T8s9c3", "Х");
  card.FieldSet("R2T8ok", "1");
  Form->LoadFields(card);
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  EXPECT_EQ(row(financing.c_str()), financing + "|9|Х||");
}

// The title page leaves a blank in each of the fund's two code boxes.
TEST_F(FssCalc12aOutput, TitleFundsCodeBoxesHoldABlankEach) {
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  EXPECT_EQ(fss::FundCodeBoxesOf(FileBytes(Job + "FSS4.RTF")),
            (std::vector<std::string>{" ", " "}));
}

// The grid pages through the print button: a line of the same cells as the line above it goes
// under that line's row definition (tables 3 to 4.4 and 5); table 4.2's register opens a
// definition of its own for its head, which its line 5 takes.
TEST_F(FssCalc12aOutput, GridLinesOfSameLayoutUnderTheDefinitionBefore) {
  for (const char *t : AllTicks)
    Tick((std::string("CheckBox") + t).c_str());
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  fss::PagesDefinedExpect(FileBytes(Job + "FSS4.RTF"), fss::GridPagesDefined2014);
}

// The progress panel as the build lets it repaint: each label as its part begins, the gauge one
// further once the part is written, and the first and last steps.
TEST_F(FssCalc12aOutput, ProgressStepsAfterEachPart) {
  EXPECT_EQ(ProgressShown(),
            (std::vector<std::string>{"Заголовок файла 0/5", "Заголовок файла 1/5", "Титул 1/5",
                                      "Раздел I 2/5", "Раздел II и таблица 5 3/5",
                                      "Самостоятельные классификационные единицы 4/5",
                                      "Самостоятельные классификационные единицы 5/5", " 5/5"}));
}

// The formats of the 0.4 file, a case a row: integer, sum, one decimal and the subordination
// code's first four characters.
TEST_F(FssCalc12aOutput, ValueFormats) {
  ValueCasesCheck({
      {"ПЕР", "03", "TITLE", "QUART_NUM", "3", true},
      {"Kod_Podch", "12345", "TITLE", "WRO", "1234", true},
      {"Kod_Podch", "", "TITLE", "WRO", "0", true},
      {"Kod_Podch", "", "TITLE", "KPS_NUM", "-", true},
      {"НКР", "000", "TITLE", "NumCorr", "-", true},
      {"НКР", "001", "TITLE", "NumCorr", "1", true},
      {"T4s1c3", "12 шт", "F4INF1", "IOO_C", "12", false},
      {"T4s1c3", "", "F4INF1", "IOO_C", "0", false},
      // The value as the window holds it, blanks around it left out.
      {"T4s1c3", " 12", "F4INF1", "IOO_C", "12", false},
      {"T1s1c3", "", "F4INF1", "S2R1", "0.00", false},
      {"T1s1c3", "1234.5", "F4INF1", "S2R1", "1234.50", false},
      // Digits read one by one, halves up.
      {"T1s1c3", "0.005", "F4INF1", "S2R1", "0.01", false},
      {"T1s1c3", "12,5", "F4INF1", "S2R1", "125.00", false},
      {"ПЕР", "12", "TITLE", "QUART_NUM", "12", true},
      {"T42s5c3", "", "F4INF1", "IT_ACC_DT", "-", false},
      {"T42s5c3", "05.03.2012", "F4INF1", "IT_ACC_DT", "2012-03-05", false},
      {"T6s1c6", "1.25", "F4INFO", "RATE_MIS", "1.3", false},
      {"T6s1c6", "", "F4INFO", "RATE_MIS", "0.0", false},
      {"T6s1c3", "", "F4INFO", "T1R3C2", "0.00", false},
      {"T5s1c8", "", "F4INFO", "T5R1C3", "0.00", false},
  });
  // An empty document date gives the two hyphens.
  Renew();
  Cells({{"T1s16c1pn1", "7"}});
  const std::vector<std::string> lines = Built();
  EXPECT_EQ(Attr(lines, "PAYM_ORDER", "DT"), "--");
  EXPECT_EQ(Attr(lines, "PAYM_ORDER", "SUM"), "0.00");
}

// A field holding only a blank counts as filled: its attribute is written, trimmed to nothing;
// an empty field writes none.
TEST_F(FssCalc12aOutput, BlankFieldsWriteTheirAttributes) {
  const struct {
    const char *Control, *Element, *Attr, *Blank;
  } cases[] = {
      {"EditTelIsp", "TITLE", "PHONE", ""},    {"EditOKVED", "TITLE", "OKVED", ""},
      {"EditShifr2", "TITLE", "TaxType2", ""}, {"EditKPP", "TITLE", "KPP", ""},
      {"EditPromRas", "TITLE", "NumDot", "0"}, {"T42s5c3", "F4INF1", "IT_ACC_DT", "--"},
      {"T6s1c8", "F4INFO", "INC_DATE", "--"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(Attr(TypedBuilt(c.Control, " "), c.Element, c.Attr), c.Blank) << c.Control;
    EXPECT_EQ(Attr(TypedBuilt(c.Control, ""), c.Element, c.Attr), "-") << c.Control;
  }
}

// F4INF1's children: an order with a number only, list rows whatever the switch of table 3.1,
// or neither (then "/>"); each child its "<" line, attributes two deeper and "/>".
TEST_F(FssCalc12aOutput, SectionOneChildren) {
  SectionOneChildrenCheck({"ИВАНОВ", "ИВАН", "", "20110101", "", "", "", "", "", ""},
                          {"    <F4INVAL", "      LNAME=\"ИВАНОВ\"", "      FNAME=\"ИВАН\"",
                           "      MNAME=\"\"", "      MSEDATE=\"2011-01-01\"", "    />"});
}

// The file of 2012's year: OKATO, two disabled persons (one without an end date), the dated
// orders of tables 1 and 7 (the undated one is a case of ValueFormats), "&", "<" and a double
// quote in the name; saved as the prescribed name, as xmllint reads it.
TEST_F(FssCalc12aOutput, XmlFileMatchesItsGoldenFile) {
  Titles({{"StrNum", "1234567890"},
          {"ОБСП", "0000000000"},
          {"Kod_Podch", "12011"},
          {"ГОД", "2012"},
          {"ПЕР", "12"},
          {"INN", "7707083893"},
          {"KPP", "773601001"},
          {"OGRN", "1027700132195"},
          {"OKATO", "45286555000"},
          {"TelIsp", "4951234567"},
          {"OKVED", "85.11.1"},
          {"Шифр1", "071"},
          {"Шифр2", "01"},
          {"Шифр3", "00"},
          {"ЧСЛ", "12"},
          {"ЖЕН", "5"},
          {"ИНВ", "2"},
          {"БОСС", "Петров Петр Петрович"}});
  Form->EditName->setText(CpToQt("ООО \"Ромашка\" & <Сын>"));
  Cells({{"T1s1c3", "1234.5"},
         {"T1s2c1d1", "580.00"},
         {"T1s2c1Sym1", "290.00"},
         {"T1s16c1d1", "580.00"},
         {"T1s16c1Sym1", "290.00"},
         {"T1s16c1pn1", "117"},
         {"T1s16c1pd1", "15.10.2012"},
         {"T2s1c1", "2"},
         {"T2s1c3", "14"},
         {"T2s1c4", "7000.00"},
         {"T3s1c3", "30000"},
         {"T3s1c4", "10000"},
         {"T3s5c3", "2000"},
         {"T4s1c3", "3"},
         {"T42s5c3", "05.03.2012"},
         {"T42s5c4", "77-1"},
         {"T5s1c6", "1"},
         {"T5s1c8", "5000"},
         {"T6s1c3", "30000"},
         {"T6s1c6", "0.2"},
         {"T6s1c8", "01.01.2012"},
         {"T6s3c3", "10000"},
         {"T7s2c1Sym1", "20.00"},
         {"T7s12c1Sym1", "20.00"},
         {"T7s12c1pd1", "14.05.2012"},
         {"T7s12c1pn1", "120"},
         {"T8s1c3", "1"},
         {"T8s1c4", "150.00"},
         {"T9s1c3", "4"}});
  for (const char *tick : {"CheckBoxR1T2ok", "CheckBoxR1T4ok", "CheckBoxR1T5ok"})
    Tick(tick);
  Form->RowList("R1T31")->Store.Add({"ИВАНОВ", "ИВАН", "ИВАНОВИЧ", "20110315", "20130315",
                                     "1000.00", "", "500.00", "500.00", ""});
  Form->RowList("R1T31")->Store.Add(
      {"СИДОРОВА", "АННА", "", "20100101", "", "1000.00", "", "", "500.00", "500.00"});
  fss::F4GoldenFileCheck(*Form, F4Edition(), Job, "1234567890_2012_12.xml",
                         "forms/fss/FssCalc12a/tests/data/");
}

// Закрыть while the file is built: the build runs to its end with the window on the screen, the
// notice tells it was given up, then the window closes by itself and nothing is saved.
TEST_F(FssCalc12aOutput, CloseDuringTheBuildNoticesAndCloses) {
  fss::TSpisXml file(nullptr, F4Edition(), fss::FssXmlDataOf(*Form), "1234567890_2012_12.xml", Job);
  std::string text;
  std::string last;
  bool shown = false;
  fss::CloseWhileTheFileIsBuilt(last, text, shown);
  EXPECT_EQ(file.ModalShow(), mrCancel);
  EXPECT_TRUE(shown);
  EXPECT_FALSE(file.isVisible());
  EXPECT_EQ(text, "\rФормирование сведений ОТМЕНЕНО!\r");
  EXPECT_EQ(last, "</F4REPORT>");
  EXPECT_FALSE(OsFileExists(Job + "1234567890_2012_12.xml"));
  EXPECT_EQ(User().Pending(), 0u);
}

// The 2012 form's "Доку&мент" stays off while the file window is open, and is on again after it;
// "XML-Фа&йл" itself stays on.
TEST_F(FssCalc12aOutput, PrintButtonOffWhileTheFileWindowIsOpen) {
  EXPECT_EQ(ButtonWhileXmlOpen("BitBtnRtf"), "off, on");
  EXPECT_EQ(ButtonWhileXmlOpen("BitBtnXml"), "on, on");
}

// The 2012 form's file window opens at 480x360 and goes no narrower than 400.
TEST_F(FssCalc12aOutput, FileWindowAsItsBuildSizesIt) {
  EXPECT_EQ(fss::FormXmlWindowSize(*Form), "480x360, at least 400x300");
}

// The table pages of the 2012 form as the form lays them out, printed through "Доку&мент" with
// every switch ticked: each piece's alignment, indent, size and bold, and each row's merges,
// vertical alignments, right edges and drawn sides; all text Arial by the document's default;
// values in the tables that print them as typed with their blanks, trimmed in tables 4 and 4.1;
// "Дата" centred beside the signature line of the title page.
TEST_F(FssCalc12aOutput, TablePagesLaidOutAsTheFormHasThem) {
  for (const char *t : AllTicks)
    Tick((std::string("CheckBox") + t).c_str());
  Cells({{"T2s1c1", "4"}, {"T2s7c1", "3"}});
  for (const auto &[key, typed] :
       std::vector<std::pair<const char *, const char *>>{{"T4s1c3", " 4321 "},
                                                          {"T41s1c3", " 4322 "},
                                                          {"T42s1c3", " 5.5 "},
                                                          {"T43s1c3", " 77 "},
                                                          {"T44s1c3", " 88 "},
                                                          {"T3s1c3", " 30123.00 "}})
    fss::CellEdit(Form.get(), key)->setText(CpToQt(typed));
  Form->RowList("R1T31")->Store.Add({"ИВАНОВ", "ИВАН", "", "20110315", "", "1500", "", "", "", ""});
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  const std::string rtf = FileBytes(Job + "FSS4.RTF");

  // No text picks a font: every paragraph starts plain, in the default font 1, Arial.
  EXPECT_NE(rtf.find("\\deff1"), std::string::npos);
  EXPECT_NE(rtf.find("{\\f1\\fswiss\\fcharset204\\fprq2{\\*\\panose 020b0604020202020204}Arial;}"),
            std::string::npos);
  const std::string body = rtf.substr(rtf.find("\\pard"));
  EXPECT_EQ(body.find("\\f0"), std::string::npos);
  EXPECT_EQ(body.find("\\f1"), std::string::npos);
  size_t pards = 0, plain = 0;
  for (size_t at = body.find("\\pard "); at != std::string::npos; at = body.find("\\pard ", at + 1))
    ++pards, plain += body.compare(at, 13, "\\pard \\plain ") == 0;
  EXPECT_EQ(plain, pards);
  EXPECT_EQ(fss::LookOf(rtf, "Подпись", "Дата"), "qc fs16");

  // Vertically centred cells of one merge mark and sides.
  const auto edges = [](const char *Mark, std::initializer_list<int> Edges, const char *Sides) {
    std::string r;
    for (int e : Edges)
      r += std::string(r.empty() ? "" : " ") + Mark + "c" + StrOfInt(e) + "/" + Sides;
    return r;
  };
  const std::string foot = "-c2268/- -c3969/b -c5670/- -c7371/b -c9639/-",
                    footLines = "-c2268/- -c3969/t -c5670/- -c7371/t -c9639/-";
  const struct {
    const char *After, *Text, *Look;
    std::string Cells;
  } cases[] = {
      // The page head and foot of every page; the foot's lines of the landscape page.
      {"\\rtf1", "Регистрационный номер страхователя", "qr fs16", ""},
      {"Таблица 2", "Достоверность и полноту сведений, указанных на данной", "qc fs20 b", ""},
      {"Таблица 2", "20.01.2013", "qc fs20 b", foot},
      {"Таблица 2", "(Подпись)", "qc fs12", footLines},
      {"Таблица 5", "(Подпись)", "qc fs12", "-c5103/- -c6804/t -c8505/- -c10206/t -c15706/-"},
      // Table 2: heads merged over the first three columns, names bold or indented, the
      // counts underlined, codes 8 pt, values 10 pt.
      {"Таблица 1", "РАСХОДЫ ПО ОБЯЗАТЕЛЬНОМУ СОЦИАЛЬНОМУ СТРАХОВАНИЮ НА СЛУЧАЙ", "qc fs20 b", ""},
      {"\\rtf1", "(руб. коп.)    Таблица 2", "qr fs16", ""},
      {"Таблица 2", "Наименование статей", "qc fs12",
       edges("f", {4536, 5103, 6237}, "tlbr") + " -c9639/tlbr"},
      {"Таблица 2", "всего", "qc fs12",
       edges("c", {4536, 5103, 6237}, "tlbr") + " " + edges("-", {7938, 9639}, "tlbr")},
      {"Таблица 2", "ВЫПЛАТА ПОСОБИЙ", "qc fs20",
       edges("-", {4536, 5103, 6237, 7938, 9639}, "tlbr")},
      {"Таблица 2", "По временной нетрудоспособности", "ql fs20 b", ""},
      {"Таблица 2", "по внешнему совместительству", "ql li284 fs20", ""},
      {"Таблица 2", "(число случаев {\\ul  4 })", "ql li284 fs20", ""},
      {"Таблица 2", "(количество получателей{\\ul  3 })", "ql li284 fs20", ""},
      {"Таблица 2", "Итого (сумма строк 1+3+5+6+7+10+11)", "ql fs20 b", ""},
      {"Итого (сумма строк 1+3+5+6+7+10+11)", "12\\cell", "qc fs16", ""},
      // Table 3: the months under the merged heads; caption and code 8 pt, values 10 pt as typed.
      {"\\rtf1", "(руб. )    Таблица 3", "qr fs16", ""},
      {"Таблица 3", "Наименование показателя", "qc fs12",
       edges("f", {2268, 2835, 4536}, "tlbr") + " -c9639/tlbr"},
      {"Таблица 3", "1 месяц", "qc fs12",
       edges("c", {2268, 2835, 4536}, "tlbr") + " " + edges("-", {6237, 7938, 9639}, "tlbr")},
      {"Таблица 3", "Итого база для начисления", "ql fs16", ""},
      {"Таблица 3", " 30123.00 \\cell", "qc fs20",
       edges("-", {2268, 2835, 4536, 6237, 7938, 9639}, "tlbr")},
      // Table 3.1: the certificate split under its head, the payments' totals bold on the right,
      // the footnote after the foot.
      {"Таблица 3.1", "всего с начала расчетного периода", "qc fs12",
       edges("c", {567, 3402, 5103}, "tlbr") + " fc6237/tlbr -c9639/tlbr"},
      {"Таблица 3.1", "дата выдачи", "qc fs12",
       "cc567/tlbr cc3402/tlbr -c4253/tlbr -c5103/tlbr cc6237/tlbr " +
           edges("-", {7371, 8505, 9639}, "tlbr")},
      {"Таблица 3.1", "ИВАНОВ ИВАН\\cell", "ql fs16", ""},
      {"Таблица 3.1", "15.03.2011", "qc fs16", ""},
      {"Таблица 3.1", "1500.00", "qr fs16", ""},
      {"Таблица 3.1", "Итого выплат", "qr fs16 b",
       edges("-", {5103, 6237, 7371, 8505, 9639}, "tlbr")},
      {"Таблица 3.1", "<*> Представляется плательщиками страховых взносов", "ql fs12", ""},
      // Tables 4 and 4.1: heads 284 high, lines 567 high in 9 pt, values trimmed.
      {"Таблица 4", "Наименование показателя", "qc fs12",
       edges("f", {3402, 3969, 5387}, "tlbr") + " -c9639/tlbr"},
      {"Таблица 4", "из них: численность ивалидов", "ql li284 fs18",
       edges("-", {3402, 3969, 5387, 6804, 8222, 9639}, "tlbr")},
      {"Таблица 4", "\r\n4321\\cell", "qc fs20", ""},
      {"Таблица 4", "<*> Представляется общественными организациями", "ql fs12", ""},
      {"<*> Представляется общественными", "Для организаций, уставной капитал", "qc fs20 b", ""},
      {"Таблица 4.1", "из него: заработная плата инвалидов (руб.)", "ql li284 fs18", ""},
      {"Таблица 4.1", "\r\n4322\\cell", "qc fs20", ""},
      // Tables 4.2 to 4.4: one head row, values as typed, line 5 of 4.2 under its own heads.
      {"Таблица 4.2", "Дата записи в реестре", "qc fs12",
       edges("-", {3402, 3969, 6804, 9639}, "tlbr")},
      {"Таблица 4.2", "Сведения из реестра аккредитованных", "ql fs16", ""},
      {"Таблица 4.2", "\r\n 5.5 \\cell", "qc fs20", ""},
      {"Таблица 4.3", "Код строк", "qc fs12", edges("-", {4536, 5103, 9639}, "tlbr")},
      {"Таблица 4.3", "из них: сумма доходов, определяемая в целях", "ql li284 fs16", ""},
      {"Таблица 4.3", "\r\n 77 \\cell", "qc fs20", ""},
      {"Таблица 4.3", "92.51);", "ql fs12", ""},
      {"Таблица 4.4", "По итогам текущего расчетного периода", "qc fs12",
       edges("-", {5670, 6237, 7938, 9639}, "tlbr")},
      {"Таблица 4.4", "\r\n 88 \\cell", "qc fs20", ""},
      // Table 5 on the landscape page: the code's head in 5 pt, the groups under "В том числе",
      // lines 567 high, the footnotes after the foot.
      {"\\rtf1", "(руб. коп.)       Таблица 5", "qr fs16", ""},
      {"Таблица 5", "Код строки", "qc fs10", "fc1701/tlbr fc2098/tlbr fc4366/tlbr -c15706/tlbr"},
      {"Таблица 5", "Чернобыльская АЭС", "qc fs12",
       edges("c", {1701, 2098, 4366}, "tlbr") + " " +
           edges("-", {6634, 8902, 11170, 13438, 15706}, "tlbr")},
      {"Таблица 5", "Социальное пособие на погребение <**>", "ql fs16", ""},
      {"Таблица 5", "X\\cell", "qc fs16", ""},
      {"Таблица 5", "<**> Социальное пособие на погребение или", "ql fs12", ""},
      // Table 6: the three head rows' merges, "В том числе:" over lines 3 to 5, the tariff's
      // columns of line 1 merged down; everything centred in 8 pt.
      {"\\rtf1", "(руб.)       Таблица 6", "qr fs16", ""},
      {"Таблица 6", "Наименование показателя", "qc fs12",
       "fc1701/tlbr fc2126/tlbr -c5528/tlbr " + edges("f", {6379, 7088, 8505, 9639}, "tlbr")},
      {"Таблица 6", "на которые начисляются", "qc fs12",
       "cc1701/tlbr cc2126/tlbr -c4394/tlbr fc5528/tlbr " +
           edges("c", {6379, 7088, 8505, 9639}, "tlbr")},
      {"Таблица 6", "дата установ", "qc fs12",
       "cc1701/tlbr cc2126/tlbr -c3260/tlbr -c4394/tlbr " + edges("c", {5528, 6379, 7088}, "tlbr") +
           " -c7797/tlbr -c8505/tlbr cc9639/tlbr"},
      {"Таблица 6", "Всего с начала расчетного периода", "qc fs16",
       edges("-", {1701, 2126, 3260, 4394, 5528}, "tlbr") + " " +
           edges("f", {6379, 7088, 7797, 8505, 9639}, "tlbr")},
      {"Таблица 6", "В том числе:", "qc fs16",
       "fc567/tlbr " + edges("-", {1701, 2126, 3260, 4394, 5528}, "tlbr") + " " +
           edges("c", {6379, 7088, 7797, 8505, 9639}, "tlbr")},
      // Table 7: two halves beside a gap drawn left and right only; names centred vertically,
      // codes and sums at the foot, where they continue a merge too; line 2's code and sum
      // merged over its sub-rows.
      {"Таблица 7", "Сумма (руб. коп.)", "qc fs12",
       edges("-", {3119, 3544, 4678}, "tlbr") + " -c4961/lr " +
           edges("-", {8080, 8505, 9639}, "tlbr")},
      {"Таблица 7", "Начислено страховых взносов", "ql fs16",
       "-c3119/tlbr fb3544/tlbr fb4678/tlbr -c4961/lr -c8080/tlbr fb8505/tlbr fb9639/tlbr"},
      {"Таблица 7", "2 месяц", "ql li284 fs16",
       "-c1985/tlbr -c3119/tlbr cb3544/tlbr cb4678/tlbr -c4961/lr -c6946/tlbr -c8080/tlbr "
       "cb8505/tlbr cb9639/tlbr"},
      {"Таблица 7", "№ плат. поруч.", "ql fs16",
       "cc3119/tlbr cb3544/tlbr cb4678/tlbr -c4961/lr -c6095/tlbr -c8080/tlbr cb8505/tlbr "
       "cb9639/tlbr"},
      {"Таблица 7", "Начислено взносов страхователем", "ql fs16",
       "fc3119/tlbr fb3544/tlbr fb4678/tlbr -c4961/lr -c6946/tlbr -c8080/tlbr cb8505/tlbr "
       "cb9639/tlbr"},
      // Tables 8 and 9: rows 284 high, the sum's head with its unit.
      {"Таблица 8", "Сумма (руб., коп.)", "qc fs12", edges("-", {4820, 5670, 7371, 9639}, "tlbr")},
      {"Таблица 8", "пострадавшим на другом предприятии", "ql li284 fs16", ""},
      {"Таблица 7", "В ОТЧЕТНОМ ПЕРИОДЕ \\par", "qc fs20 b", ""},
      {"Таблица 9", "из них: со смертельным исходом", "ql li284 fs16",
       edges("-", {4820, 5670, 9639}, "tlbr")},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(fss::LookOf(rtf, c.After, c.Text), c.Look) << c.After << " / " << c.Text;
    if (!c.Cells.empty()) {
      EXPECT_EQ(fss::CellDefsOf(rtf, c.After, c.Text), c.Cells) << c.After << " / " << c.Text;
    }
  }
  for (const auto &[after, text, height] :
       std::vector<std::tuple<const char *, const char *, const char *>>{
           {"Таблица 4", "Наименование показателя", "284"},
           {"Таблица 4", "из них: численность ивалидов", "567"},
           {"Таблица 5", "Социальное пособие на погребение <**>", "567"},
           {"Таблица 7", "№ плат. поруч.", "284"},
           {"Таблица 9", "из них: со смертельным исходом", "284"}})
    EXPECT_EQ(fss::RowHeightOf(rtf, after, text), height) << after << " / " << text;
  // The footnotes of tables 3.1, 4, 4.3 and 5 below their page's foot.
  for (const auto &[table, note] : std::vector<std::pair<const char *, const char *>>{
           {"Таблица 3.1", "<*> Представляется плательщиками"},
           {"Таблица 4", "<*> Представляется общественными"},
           {"Таблица 4.3", "<*> К плательщикам страховых взносов"},
           {"Таблица 5", "<*> Дополнительные выплаты"}})
    EXPECT_LT(rtf.find("(Подпись)", rtf.find(table)), rtf.find(note, rtf.find(table))) << table;
  // The empty line after the first title of tables 4.1 and 4.2 and after the second of 4.4.
  const auto pars = [&rtf](const std::string &From, const std::string &To) {
    size_t n = 0;
    const size_t from = rtf.find(From), to = rtf.find(To, from);
    for (size_t at = rtf.find("\\par ", from); at < to; at = rtf.find("\\par ", at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(pars("страховых взносов, указанными в пункте 3 части 1 статьи 58 Федерального закона "
                 "от 24 июля 2009 г. №212-ФЗ <*>",
                 "Для организаций, уставной"),
            2u);
  EXPECT_EQ(pars("указанными в пункте 6 части 1 статьи 58", "Для организаций, осуществляющих"), 2u);
  EXPECT_EQ(pars("и массового спорта (за исключением профессионального)", "Таблица 4.4"), 2u);
}

// The two head lines of tables 1 and 7 are 6 pt throughout, the empty gap between the halves
// included; the lines below them are 8 pt.
TEST_F(FssCalc12aOutput, HeadLinesAndTheirGapInSixPoints) {
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  const std::string rtf = FileBytes(Job + "FSS4.RTF");
  for (const char *table : {"Таблица 1", "Таблица 7"})
    EXPECT_TRUE(fss::HeadLinesInSixPoints(rtf, table)) << table;
}

// The title page's empty cells take the look of the texts beside them: a row of small texts
// stays as high as they are.
TEST_F(FssCalc12aOutput, TitleEmptyCellsInTheLookOfTheirRow) {
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  const std::string rtf = FileBytes(Job + "FSS4.RTF");
  using TLooks = std::vector<std::string>;
  const struct {
    const char *From, *To;
    TLooks Looks;
  } rows[] = {
      {"(000-исходная", "(03 - I кв.", TLooks(4, "qc fs12")},
      {"из них:", "с приложением подтверждающих", TLooks(5, "qr fs16")},
      {"М.П.", "Дата представления", {"qc fs16", "qc fs16", "qc fs16", "qr fs16", "qr fs16"}},
      {"(Ф.И.О.)\\cell", "(Подпись)", TLooks(6, "qc fs12")},
  };
  for (const auto &r : rows)
    EXPECT_EQ(fss::HeadLooksOf(rtf, "\\rtf1", r.From, r.To), r.Looks) << r.From;
}

// The head rows each one run at 6 pt, centred: the continued cells of the rows under the first
// as well as their texts (tables 2 to 5 and 6).
TEST_F(FssCalc12aOutput, HeadRowsOneRunAtTheirSize) {
  for (const char *t : AllTicks)
    Tick((std::string("CheckBox") + t).c_str());
  ASSERT_FALSE(PrintedThrough("BitBtnRtf").empty());
  fss::HeadLooksExpect(FileBytes(Job + "FSS4.RTF"), fss::HeadLooksOfTables2To6);
}

// Table 3.1's amounts read digit by digit and written with two decimals, as this form's numbers.
TEST_F(FssCalc12aOutput, Table31AmountsReadDigitByDigit) { Table31AmountsDigitByDigitExpect(); }

// The 2012 form's pages after a break open with their empty 1-pt line, as its break writes it,
// and each comes out on a sheet of its own.
TEST_F(FssCalc12aOutput, PagesAfterABreakOpenWithTheirOnePointLine) {
  EXPECT_EQ(BreaksPrinted({}), "pages 4, breaks 3, opened 3");
  // Every table in: table 5's landscape section in place of one break.
  EXPECT_EQ(BreaksPrinted({"CheckBoxR1T2ok", "CheckBoxR1T31ok", "CheckBoxR1T4ok", "CheckBoxR1T41ok",
                           "CheckBoxR1T42ok", "CheckBoxR1T43ok", "CheckBoxR1T44ok",
                           "CheckBoxR1T5ok", "CheckBoxR2T8ok", "CheckBoxR2T9ok"}),
            "pages 13, breaks 10, opened 10");
}

} // namespace
} // namespace fsscalc12a

// The declaration window of the 2013 form: a page through the 2013 page editor with its service
// codes, Sections 3 and 1 computed, saved under the 2013 keys and opened again; the check's
// year steps of the 2013 form, its page and Section 3 findings.
#include "forms/envd/ImputedDecl13a/tests/Fixture.h"
#include "forms/envd/common/D060Form13.h"
#include "forms/envd/common/Section2List13.h"
#include "forms/envd/common/Small.h"
#include "forms/envd/common/tests/D060Fixture13.h"
#include "forms/envd/common/tests/WindowLooks.h"
#include "framework/ui/LxText.h"
#include "testkit/MasterPictures.h"
#include "testkit/WindowDump.h"
#include "testkit/WindowFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace imputeddecl13a {
namespace {

class ImputedDecl13aWindowTest : public envd::TD060Fixture13 {
protected:
  ImputedDecl13aWindowTest() : TD060Fixture13(TestHost, "ENVD13/", "2013") {}
};

// Insert adds, Space edits and Delete deletes on each list, each through its window; with
// Ctrl, Shift or Alt held the keys do nothing.
TEST_F(ImputedDecl13aWindowTest, ListKeysAddEditAndDelete) {
  EXPECT_EQ(ListKeys(Values13(Person()), "П2_110"),
            (std::map<std::string, std::string>{{"PanelR1", "Раздел 1;Раздел 1;Внимание!;|1"},
                                                {"PanelR2", "Раздел 2;Раздел 2;Внимание!;|1"}}));
}

// Sections 1 and 2 write "Ожидайте..." over their lists while the columns are built.
TEST_F(ImputedDecl13aWindowTest, ListsWaitWhileTheirColumnsAreBuilt) {
  EXPECT_EQ(
      PaintedWhileFilled(Values13(Person()),
                         [](QDialog *D) {
                           auto &f = *static_cast<envd::TFormD060Of2013 *>(D);
                           return std::map<std::string, TLxMaster *>{{"R1", f.MasterR1.get()},
                                                                     {"R2", f.R2->Master.get()}};
                         }),
      (std::map<std::string, std::string>{{"R1", "[Ожидайте...]|[]"}, {"R2", "[Ожидайте...]|[]"}}));
}

// Under each list its totals line: the count of rows under the first column and the sums.
TEST_F(ImputedDecl13aWindowTest, ListsShowTheirTotalsLines) {
  EXPECT_EQ(TotalsLines(Values13(Person()), "П2_100", "П2_110"),
            (std::map<std::string, std::string>{{"PanelR1", "shown|2|1000"},
                                                {"PanelR2", "shown|2|12000|1800"}}));
}

TEST_F(ImputedDecl13aWindowTest, NewDeclarationFilledSavedAndReopened) {
  TDocValues values = Values13(Person());
  std::map<std::string, std::string> seen;
  User().In("FormD060").Then([&](QDialog *D) {
    envd::TFormD060Of2013 &f = Form13(D);
    seen["EditApp"] = Text(D, "EditApp");
    seen["EditFormatVer"] = Text(D, "EditFormatVer");
    for (int c = 1; TLxColLiItem *col = f.R2->Master->ColLi->ColumnGet(c); ++c)
      seen["columns"] += col->HeaderText + "|";
    PageEditorStep13("01", "012345\n\n016000", "45382000");
    f.R2->AddClick();
    TextSet(f.EditR3s030k3, "1000");
    f.ButtonR3Calc->click();
    f.ButtonR1Calc->click();
    f.BitBtnOK->click();
  });
  ASSERT_TRUE(Execute(values));
  EXPECT_EQ(seen["EditApp"], "ТОЛМ: ImputedDecl13a (2015.02.06)");
  EXPECT_EQ(seen["EditFormatVer"], "5.04");
  EXPECT_EQ(seen["columns"], " Код | ОКУН | Адрес | ОКТМО | К1 | К2 | Нал. база | Сумма |");
  std::map<std::string, std::string> card = MainCard();
  // 7500 x 1.569 = 11767.50 a month, 35302.50 the quarter: 35303, 15 % = 5295.
  const std::map<std::string, std::string> expected = {
      {"П2_010", "01"},       {"П2_015", "012345,016000"},
      {"П2_030", "45382000"}, {"П2_050м", "31"},
      {"П2_060м", "30"},      {"П2_070д", "31"},
      {"П2_080", "1.569"},    {"П2_100", "35303"},
      {"П2_110", "5295"},     {"П3_010", "35303"},
      {"П3_020", "5295"},     {"П3_050", "1000"},
      {"П3_060", "4295"},     {"П1_010", "0"},
      {"П1_020", "45382000"}, {"П1_030", "4295"},
      {"Ф_Тип", "2"},         {"Д_П", "24"}};
  for (const auto &[key, value] : expected)
    EXPECT_EQ(card[key], value) << key;
  // The form description's keys as the save wrote them, the date first.
  {
    TD060Use use;
    use.FileNameSet(Doc + "Main.LXB");
    ASSERT_TRUE(use.BaseControl(true, true, true));
    ASSERT_TRUE(use.MainLoad());
    for (const TLxBInfoList &item : use.MainRecord->Items())
      if (item.Name.starts_with("Д_"))
        seen["form keys"] += item.Name + "|";
  }
  EXPECT_EQ(seen["form keys"], "Д_Д|Д_П|Д_Г|Д_Н|Д_М|");

  User().In("FormD060").Then([&](QDialog *D) {
    envd::TFormD060Of2013 &f = Form13(D);
    const std::vector<envd::TPage13> pages = f.R2->Shown();
    seen["okun"] = pages.empty() ? "" : pages[0].Okun;
    seen["060"] = TextOf(f.EditR3s060k3);
    f.BitBtnOK->click();
  });
  ASSERT_TRUE(Execute(values));
  EXPECT_EQ(seen["okun"], "012345,016000");
  EXPECT_EQ(seen["060"], "4295");
  EXPECT_EQ(MainCard(), card);
}

// The window fits a 1366 x 768 screen with its bar: its tabs scroll. The sender's and the
// description's rows stand under the form's two heads, Sections 1 and 3 under its three.
TEST_F(ImputedDecl13aWindowTest, WindowFitsTheSmallScreenWithTheFormsHeads) {
  std::map<std::string, std::string> seen;
  User().In("FormD060").Then([&](QDialog *D) {
    seen["misfit"] = envd::SmallScreenMisfit(D);
    for (const char *tab : {"TabSheetFirm", "TabSheetForm"})
      seen[tab] = envd::TabHeads(D, tab);
    seen["R2"] = envd::PanelColumn(D, "PanelR2");
    for (int row = 0; row < 4; ++row) {
      seen["R1"] += envd::GridRow(D, "TabSheetR1", row) + " ";
      seen["R3"] += envd::GridRow(D, "TabSheetR3", row) + " ";
    }
    seen["R3 codes"] = envd::GridCodes(D, "TabSheetR3");
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = Values13(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["misfit"], "");
  EXPECT_EQ(seen["TabSheetFirm"], "Показатели|Значения показателей|");
  EXPECT_EQ(seen["TabSheetForm"], "Показатели|Значения показателей|");
  // Section 2: its recalculation button above the page list, with no title over them.
  EXPECT_EQ(seen["R2"], "Рас&чет всех разделов 2|PanelR2|");
  // Sections 1 and 3 under the form's numbered column heads, each line's code beside it.
  EXPECT_EQ(seen["R1"], " Показатели|Код строки|Значения показателей| 1|2|3| Код бюджетной "
                        "классификации|010| ");
  EXPECT_EQ(seen["R3"].substr(0, 80),
            std::string("(в рублях)| Показатели|Код строки|Значения показателей| 1|2|3| Налоговая "
                        "база, исчисленная по всем кодам ОКТМО")
                .substr(0, 80));
  // A line with buttons shows them in its code column, captioned with its code, not a label.
  EXPECT_EQ(seen["R3 codes"], "[010]|[020]|030|040|[050][100%]|[060]|");
}

// The page list shares its width as the form gives it: the code, OKTMO, K1 and K2 at their
// samples' widths, the service codes, address, base and tax by the weights 20, 50, 15 and 10.
TEST_F(ImputedDecl13aWindowTest, PageListColumnsShareTheWidthAsTheForm) {
  std::string misfit = "not shown";
  User().In("FormD060").Then([&](QDialog *D) {
    misfit = envd::ColumnWidthsMisfit(*Form13(D).R2->Master->ColLi, {{0, " Код "},
                                                                     {20, envd::Code11},
                                                                     {50, envd::Code11},
                                                                     {0, envd::Code11},
                                                                     {0, " 9.9999 "},
                                                                     {0, " 9.999 "},
                                                                     {15, envd::Amount9},
                                                                     {10, envd::Amount9}});
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = Values13(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(misfit, "");
}

// The 2013 Section 1 and page lists draw the card picture in the first column of their rows, and
// their Добавить, Исправить and Удалить carry their pictures.
TEST_F(ImputedDecl13aWindowTest, ListsCarryTheirRowAndButtonPictures) {
  std::vector<std::string> seen;
  User().In("FormD060").Then([&](QDialog *D) {
    for (TLxMaster *m : {Form13(D).MasterR1.get(), Form13(D).R2->Master.get()})
      seen.push_back(kit::MasterPicturesSeen(*m));
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = Values13(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, (std::vector<std::string>{"1111", "1111"}));
}

// The 2013 Section 1 list: both columns take half the width, never narrower than an OKTMO code
// and a sum; the row count at the right under the codes, the sum centred under the sums.
TEST_F(ImputedDecl13aWindowTest, Section1ListWidthsAndTotals) {
  std::string misfit = "not shown";
  std::vector<TLxAlign> totals;
  User().In("FormD060").Then([&](QDialog *D) {
    TLxColLi &l = *Form13(D).MasterR1->ColLi;
    misfit = envd::ColumnWidthsMisfit(l, {{50, envd::Code11}, {50, envd::Amount9}});
    for (int c : {1, 2})
      totals.push_back(l.ColumnGet(c)->TotalAlign);
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = Values13(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(misfit, "");
  EXPECT_EQ(totals, (std::vector<TLxAlign>{TLxAlign::Right, TLxAlign::Center}));
}

// A stored 2013 page shows its address as the list writes it (names first letter up, the kinds
// and the house words in lower case, the codes left out); the page count stands right, the
// sums right.
TEST_F(ImputedDecl13aWindowTest, PageListAddressAndTotals) {
  MainWrite({{"П2_010", "01"},
             {"П2_030", "45382000"},
             {"П2_РР", "50"},
             {"П2_РРН", "МОСКОВСКАЯ"},
             {"П2_РРС", "ОБЛ"},
             {"П2_РД", "5А"},
             {"П2_РК", " 12 "}});
  std::string address;
  std::vector<TLxAlign> totals;
  User().In("FormD060").Then([&](QDialog *D) {
    TLxColLi &l = *Form13(D).R2->Master->ColLi;
    address = "no page";
    if (Form13(D).R2->Store->Count() == 1)
      l.CellGet(3, 0, "", address);
    for (int c : {1, 7, 8})
      totals.push_back(l.ColumnGet(c)->TotalAlign);
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = Values13(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(address, "Московская обл, д. 5а, кв. 12");
  EXPECT_EQ(totals, (std::vector<TLxAlign>{TLxAlign::Right, TLxAlign::Right, TLxAlign::Right}));
}

// A new declaration takes its place from the card's taxpayer: "214" for an organisation, "120"
// for an entrepreneur.
TEST_F(ImputedDecl13aWindowTest, NewDeclarationTakesThePlaceOfItsTaxpayer) {
  EXPECT_EQ(OpenedPlace(Values13(CardAdd("Ромашка"))), "214");
  EXPECT_EQ(OpenedPlace(Values13(Person())), "120");
}

TEST_F(ImputedDecl13aWindowTest, CheckFindings) {
  const std::string where = "\rРаздел 2, страница: 1. Код вида деятельности: 01\r";
  // Line 020 typed as 101 against the pages' 5295, kept with "Оставить так".
  const std::string box020 = "\rСтрока 020 Раздела 3 должна быть равна\rсумме строк 110 всех "
                             "Разделов 2:\r\r101 <> 5295\r\rНажмите кнопку \"020\" для "
                             "автоматического расчета.\r";
  const auto line050 = [](envd::TFormD060Of2013 &f) {
    TextSet(f.EditR3s020k3, "101");
    TextSet(f.EditR3s030k3, "80");
    TextSet(f.EditR3s050k3, "51");
  };
  CheckCases13(
      {{"passing", [](envd::TFormD060Of2013 &) {}, {}, true},
       {"2013 in the third quarter",
        [](envd::TFormD060Of2013 &f) { f.Sender->CodeSet("ComboBoxPeriod", "23"); },
        {"\rДля \"2013\" года можно указать \rТОЛЬКО \"4 квартал\"!\r"},
        false},
       {"2013 at a reorganisation's fourth quarter",
        [](envd::TFormD060Of2013 &f) { f.Sender->CodeSet("ComboBoxPeriod", "56"); },
        {},
        true},
       {"2015",
        [](envd::TFormD060Of2013 &f) { TextSet(f.Sender->Fields.Edit("EditYear"), "2015"); },
        {"\r\"Отчетный год\" не может быть больше 2014!\r\rНачиная с 2015 года,\rприменяется "
         "другая форма декларации.\r\rПриказ ФНС России от 04.07.2014 №ММВ-7-3/353@.\r"},
        false},
       {"2012",
        [](envd::TFormD060Of2013 &f) { TextSet(f.Sender->Fields.Edit("EditYear"), "2012"); },
        {"\r\"Отчетный год\" не может быть меньше \"2013\"!\r"},
        false},
       {"no OKUN codes, a short OKTMO, K1 of another year",
        [](envd::TFormD060Of2013 &f) {
          envd::TPage13 p = f.R2->Page(0);
          p.Okun = "";
          p.Page[envd::pvOktmo] = "4538200";
          p.Page[envd::pvK1] = "1.672";
          f.R2->PageSet(0, p);
        },
        {"\rНе указаны \"Коды оказываемых услуг по ОКУН\"!\r" + where,
         "\r\"Код ОКТМО\" должен состоять из 8 знаков,\rа указано: \"4538200\"!\r" + where,
         "\rУказан К1=\"1.672\", а должен быть \"1.569\"!\r" + where,
         "\rНалоговая база=\"35303\", а должна быть \"37620\"!\r" + where},
        false},
       {"correction number 999",
        [](envd::TFormD060Of2013 &f) { TextSet(f.Sender->Fields.Edit("EditNum"), "999"); },
        {},
        true},
       {"correction number 1000",
        [](envd::TFormD060Of2013 &f) { TextSet(f.Sender->Fields.Edit("EditNum"), "1000"); },
        {"\r\"Номер корректировки\" должен быть от \"0\" до \"999\"!\r"},
        false},
       // The same figures pass line 050 for an entrepreneur; line 060 of 50 then meets Section 1.
       {"an entrepreneur's line 050 within line 020",
        [line050](envd::TFormD060Of2013 &f) {
          line050(f);
          TextSet(f.EditR3s060k3, "50");
        },
        {box020,
         "\rВ Разделе 1 сумма налога по всем ОКТМО\rдолжна быть равна строке 060 Раздела 3:\r\r"
         "4295 <> 50\r\rНажмите кнопку \"Расчет из Разделов 2 и 3\"\rдля автоматического "
         "расчета.\r"},
        false},
       {"line 050 above the entrepreneur's limit",
        [](envd::TFormD060Of2013 &f) { TextSet(f.EditR3s050k3, "6000"); },
        {"\rВ Разделе 3 строка 050 (6000) должна быть равна\rсумме строк 030 и 040 (1000+),\rно не "
         "превышать значения строки 020 (5295):\r\r6000 > 1000\r\rНажмите кнопку \"050\" или "
         "\"100%\" для автоматического расчета.\r"},
        false},
       // 020 = 101 kept as typed: an organisation may take half of it, 51 roubles, leaving 50
       // (last: the taxpayer's kind stays for the cases after it).
       {"an organisation's line 050 above half of line 020",
        [line050](envd::TFormD060Of2013 &f) {
          f.Sender->Fields.Combo("ComboBoxType")->setCurrentIndex(0);
          TextSet(f.Sender->Fields.Edit("EditNameUL"), "Ромашка");
          TextSet(f.Sender->Fields.Edit("EditINN"), "7707083893");
          TextSet(f.Sender->Fields.Edit("EditKPP"), "770701001");
          for (const char *n : {"EditPodpisantName0", "EditPodpisantName1", "EditPodpisantName2"})
            TextSet(f.Sender->Fields.Edit(n), "Петров");
          line050(f);
        },
        {box020,
         "\rВ Разделе 3 строка 050 (51) должна быть равна\rсумме строк 030 и 040 (80+),\rно не "
         "превышать 50% от значения строки 020 (51):\r\r51 <> 50\r\rНажмите кнопку \"050\" для "
         "автоматического расчета.\r"},
        false},
       // The 2013 build's KPP test has no rule against a leading "00".
       {"an organisation's KPP beginning with 00",
        [](envd::TFormD060Of2013 &f) { TextSet(f.Sender->Fields.Edit("EditKPP"), "007701001"); },
        {},
        true},
       {"an organisation's KPP of eight characters",
        [](envd::TFormD060Of2013 &f) { TextSet(f.Sender->Fields.Edit("EditKPP"), "77070100"); },
        {"\r\"КПП\" указан неверно!\r"},
        false}},
      "45382000", "1.569");
}

// A finding stops the check, yet the tax offices, the date, the year and the correction number
// are still trimmed; a field whose test is not reached keeps its blanks.
TEST_F(ImputedDecl13aWindowTest, CheckTrimsTheDescriptionAfterAFinding) {
  std::vector<std::string> boxes;
  std::map<std::string, std::string> seen;
  User().In("FormD060").Then([&](QDialog *D) {
    envd::TFormD060Of2013 &f = Form13(D);
    Passing(f, "45382000", "1.569");
    const std::map<std::string, std::string> typed = {{"EditFNSK", " "},
                                                      {"EditFNSA", " 7702 "},
                                                      {"EditOKVED", " 47.11 "},
                                                      {"EditTel", " 495-1234567"},
                                                      {"EditDate", " 20.12.2013 "},
                                                      {"EditYear", " 2013"},
                                                      {"EditNum", "0 "}};
    for (const auto &[name, text] : typed)
      TextSet(f.Sender->Fields.Edit(name), text);
    f.Modified = false;
    seen["check"] = f.CheckDeclaration() ? "passes" : "stops";
    for (const auto &[name, text] : typed)
      seen[name] = TextOf(f.Sender->Fields.Edit(name));
    seen["mark"] = f.Modified ? "1" : "";
    ClickButton(D, "BitBtnCancel");
  });
  User().In("Внимание!").Then(Note(boxes, mrOK));
  TDocValues values = Values13(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(boxes, std::vector<std::string>{"\rНе указан \"Налоговый орган-получатель\"!\r"});
  EXPECT_EQ(seen, (std::map<std::string, std::string>{{"check", "stops"},
                                                      {"EditFNSK", ""},
                                                      {"EditFNSA", "7702"},
                                                      {"EditOKVED", " 47.11 "},
                                                      {"EditTel", " 495-1234567"},
                                                      {"EditDate", "20.12.2013"},
                                                      {"EditYear", "2013"},
                                                      {"EditNum", "0"},
                                                      {"mark", ""}}));
}

// The 100 % reduction is an entrepreneur's from 2013: 030 above line 020 leaves nothing to pay.
TEST_F(ImputedDecl13aWindowTest, FullReductionOfAnEntrepreneur) {
  std::vector<std::string> boxes;
  std::string seen;
  User().In("FormD060").Then([&](QDialog *D) {
    envd::TFormD060Of2013 &f = Form13(D);
    Passing(f, "45382000", "1.569");
    TextSet(f.EditR3s030k3, "9000");
    f.ButtonR3s050k2_100->click();
    f.ButtonR3s060k2->click();
    seen = TextOf(f.EditR3s050k3) + "/" + TextOf(f.EditR3s060k3);
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  User().In("Внимание!").Then(Note(boxes, mrOK));
  TDocValues values = Values13(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, "5295/0");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].substr(0, 31), "\r100% налога могут сминусовать\r");
}

// A converted declaration opens with its pages, Section 3 and Section 1 computed, unmarked; the
// flag goes at the next save. A calculation button that changes a value marks it.
TEST_F(ImputedDecl13aWindowTest, FlaggedDeclarationOpensRecalculated) {
  std::vector<std::pair<std::string, std::string>> items = {
      {"П2_010", "01"}, {"П2_015", "012345"}, {"П2_030", "45382000"}, {"П2_090", "1"}};
  for (const char *m : {"050", "060", "070"})
    items.insert(items.end(), {{std::string("П2_") + m, "2"},
                               {std::string("П2_") + m + "д", "31"},
                               {std::string("П2_") + m + "м", "31"}});
  items.push_back({D060RecalcKey, "1"});
  MainWrite(items);
  std::map<std::string, std::string> seen;
  User().In("FormD060").Then([&](QDialog *D) {
    envd::TFormD060Of2013 &f = Form13(D);
    seen["base"] = f.R2->Page(0).Page[envd::pvBase];
    seen["060"] = TextOf(f.EditR3s060k3);
    seen["section 1"] = f.R1->Value(0, "П1_030");
    seen["mark"] = f.Modified ? "1" : "";
    // Unchanged sums leave the mark as it was; a changed one and typing into Section 3 mark.
    f.ButtonR3Calc->click();
    f.ButtonR1Calc->click();
    seen["mark after the same sums"] = f.Modified ? "1" : "";
    TextSet(f.EditR3s060k3, "");
    f.ButtonR3Calc->click();
    f.ButtonR1Calc->click();
    seen["060 again"] = TextOf(f.EditR3s060k3);
    seen["mark after the buttons"] = f.Modified ? "1" : "";
    f.Modified = false;
    QTest::keyClicks(f.EditR3s030k3, QStringLiteral("0"));
    seen["mark after typing"] = f.Modified ? "1" : "";
    TextSet(f.EditR3s030k3, "");
    f.BitBtnOK->click();
  });
  TDocValues values = Values13(Person());
  EXPECT_TRUE(Execute(values));
  EXPECT_EQ(seen["060 again"], "10591");
  EXPECT_EQ(seen["mark after the same sums"], "");
  EXPECT_EQ(seen["mark after the buttons"], "1");
  EXPECT_EQ(seen["mark after typing"], "1");
  // 7500 x 1.569 x 2 = 23535 a month, 70605 the quarter, 15 % = 10591 (10590.75); no
  // contributions, so all of it is payable.
  EXPECT_EQ(seen["base"], "70605");
  EXPECT_EQ(seen["060"], "10591");
  EXPECT_EQ(seen["section 1"], "10591");
  EXPECT_EQ(seen["mark"], "");
  EXPECT_EQ(MainCard().count(D060RecalcKey), 0u);
}

// The next period after the fourth quarter of 2013: the first of 2014 with the number reset and
// K1 of 2014 on the pages; none after 2014's fourth quarter.
TEST_F(ImputedDecl13aWindowTest, NextPeriodSetsK1) {
  std::vector<std::string> seen, boxes;
  User().In("FormD060").Then([&](QDialog *D) {
    envd::TFormD060Of2013 &f = Form13(D);
    Passing(f, "45382000", "1.569");
    TextSet(f.Sender->Fields.Edit("EditNum"), "2");
    for (int k = 0; k < 2; ++k) {
      f.BitBtnPeriod->click();
      seen.push_back(f.Year() + "/" + f.Period() + "/" + Text(D, "EditNum") + "/" +
                     f.R2->Page(0).Page[envd::pvK1]);
      f.Sender->CodeSet("ComboBoxPeriod", "24");
    }
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  User().In("Внимание!").Then(Note(boxes, mrOK)).In("Сообщение").Then(Note(boxes, mrOK));
  TDocValues values = Values13(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, (std::vector<std::string>{"2014/21/0/1.672", "2014/24/0/1.672"}));
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "\rУстановленный период: (24) \"4 квартал-2013\"\rСледующий возможный: (21) "
                      "\"1 квартал-2014\"\rУстановить следующий период?\r");
  EXPECT_EQ(boxes[1], "\rДля периода (24) \"4 квартал-2014\" нет следующего!\r");
}

// "Расчет из Разделов 2 и 3" without line 010 says so and leaves Section 1; "100%" is refused
// to an organisation.
TEST_F(ImputedDecl13aWindowTest, Section1WithoutLine010AndFullReductionRefused) {
  std::vector<std::string> boxes;
  std::string rows;
  User().In("FormD060").Then([&](QDialog *D) {
    envd::TFormD060Of2013 &f = Form13(D);
    Passing(f, "45382000", "1.569");
    TextSet(f.EditR3s010k3, "0");
    f.ButtonR1CalcClick();
    rows = f.R1->Value(0, "П1_030");
    f.Sender->Fields.Combo("ComboBoxType")->setCurrentIndex(0);
    const std::string before = TextOf(f.EditR3s050k3);
    f.ButtonR3s050k2_100->click();
    rows += "/" + std::string(TextOf(f.EditR3s050k3) == before ? "kept" : "changed");
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  User().In("Внимание").Then(Note(boxes, mrOK)).In("Внимание!").Then(Note(boxes, mrOK));
  TDocValues values = Values13(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(rows, "4295/kept");
  EXPECT_EQ(boxes, (std::vector<std::string>{
                       "\rРаздел 3 НЕ заполнен!\r",
                       "\rВычет 100% налога действует только:\r- для ИП;\r- для периодов, "
                       "начиная с 2013 года.\r"}));
}

// A stored declaration opens as it was stored: without "Ф_ПФЛ" the card's tick of the file's
// name does not come back, without "Д_М" there is no place. The two ticks are the
// representative's: they close while the taxpayer signs.
TEST_F(ImputedDecl13aWindowTest, StoredDeclarationKeepsItsTicksAndPlaceAndTheTicksFollowTheSigner) {
  const std::string ref = Person();
  CardFieldsSet(ref, {{"ПТ", "1"},
                      {"ПФ", "Петров"},
                      {"ПИ", "Петр"},
                      {"ПМ", "Доверенность"},
                      {"ПЪ", "1"},
                      {"ПИНН", "500100732259"}});
  MainWrite({{"Д_Д", "20131220"}, {"Д_П", "24"}, {"Д_Г", "2013"}, {"Ф_П", "2"}});
  std::map<std::string, std::string> seen;
  User().In("FormD060").Then([&](QDialog *D) {
    envd::TFormD060Of2013 &f = Form13(D);
    const auto ticks = [&] {
      std::string t;
      for (const char *name : {"CheckBoxFileINNKPP", "CheckBoxFileINN12"}) {
        QCheckBox *box = f.Sender->Fields.Check(name);
        t += std::string(box->isChecked() ? "ticked" : "unticked") +
             (box->isEnabled() ? " open" : " closed") + "|";
      }
      return t;
    };
    seen["opened"] = ticks();
    seen["place"] = StrOfInt(f.Sender->Fields.Combo("ComboBoxKodPlace")->currentIndex());
    f.Sender->CodeSet("ComboBoxPodpisant", "1");
    seen["taxpayer signs"] = ticks();
    f.Sender->CodeSet("ComboBoxPodpisant", "2");
    seen["representative signs"] = ticks();
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = Values13(ref);
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["opened"], "unticked open|unticked open|");
  EXPECT_EQ(seen["place"], "-1");
  EXPECT_EQ(seen["taxpayer signs"], "unticked closed|unticked closed|");
  EXPECT_EQ(seen["representative signs"], "unticked open|unticked open|");
}

// A stored declaration without "Ф_П" opens without a signer, as one without "Д_М" opens without
// a place. The numbers' indicators of the 2013 build: a KPP may begin with "00", the reorganised
// organisation's too; the file's KPP reads as correct until the legal entity's tick asks for
// it. The window opens on the sender tab with the focus on the tabs.
TEST_F(ImputedDecl13aWindowTest, StoredDeclarationWithoutSignerAndTheNumbersOfThe2013Build) {
  MainWrite({{"Д_Д", "20131220"},
             {"Д_П", "24"},
             {"Д_Г", "2013"},
             {"Д_М", "214"},
             {"Ф_Тип", "1"},
             {"Ф_КПП", "007701001"},
             {"Ф_Рео", "1"},
             {"Ф_РеоИНН", "7707083893"},
             {"Ф_РеоКПП", "007701001"},
             {"Ф_ПКПП", "123"}});
  std::map<std::string, std::string> seen;
  User().In("FormD060").Then([&](QDialog *D) {
    envd::TFormD060Of2013 &f = Form13(D);
    seen["tab"] = StrOfInt(f.PageControl1->currentIndex());
    // The tab control takes the focus through its tab bar.
    QWidget *focus = f.focusWidget();
    seen["focus"] = focus == f.PageControl1->tabBar() ? std::string("tabs")
                    : focus                           ? QtToCp(focus->objectName())
                                                      : std::string();
    seen["signer"] = StrOfInt(f.Sender->Fields.Combo("ComboBoxPodpisant")->currentIndex());
    for (const char *info : {"LabelKPPinfo", "LabelReorgKPPinfo", "LabelPodpisantKPPinfo"})
      seen[info] = LabelText(D, info);
    f.Sender->CodeSet("ComboBoxPodpisant", "2");
    f.Sender->Fields.Check("CheckBoxFileINNKPP")->setChecked(true);
    seen["ticked"] = LabelText(D, "LabelPodpisantKPPinfo");
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = Values13(CardAdd("Ромашка"));
  EXPECT_FALSE(Execute(values));
  const std::map<std::string, std::string> expected = {{"tab", "0"},
                                                       {"focus", "tabs"},
                                                       {"signer", "-1"},
                                                       {"LabelKPPinfo", "Ошибок нет"},
                                                       {"LabelReorgKPPinfo", "Ошибок нет"},
                                                       {"LabelPodpisantKPPinfo", "Ошибок нет"},
                                                       {"ticked", "Ошибка"}};
  EXPECT_EQ(seen, expected);
}

// A declaration stored with both file ticks opens with the legal entity's alone.
TEST_F(ImputedDecl13aWindowTest, BothFileTicksStoredOpenWithTheLegalEntitysOne) {
  MainWrite({{"Д_Д", "20131220"}, {"Ф_П", "2"}, {"Ф_ПЮЛ", "1"}, {"Ф_ПФЛ", "1"}});
  std::string ticks;
  User().In("FormD060").Then([&](QDialog *D) {
    envd::TFormD060Of2013 &f = Form13(D);
    for (const char *name : {"CheckBoxFileINNKPP", "CheckBoxFileINN12"})
      ticks += std::string(f.Sender->Fields.Check(name)->isChecked() ? "ticked" : "unticked") + "|";
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = Values13(CardAdd("Ромашка"));
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(ticks, "ticked|unticked|");
}

// The hint memos: entering the budget code shows it in full, the period's text goes to the
// description's memo; leaving a description field or a Section 3 line empties both. In the
// Section 1 line dialog the line code "030" beside the sum is a button that does nothing.
TEST_F(ImputedDecl13aWindowTest, HintMemosAndTheSection1SumButton) {
  std::vector<std::pair<std::string, std::string>> seen;
  std::string button;
  User().In("FormD060").Then([&](QDialog *D) {
    envd::TFormD060Of2013 &f = Form13(D);
    const auto note = [&](const char *Step) {
      seen.emplace_back(Step, QtToCp(f.Memo1->toPlainText()) + "|" +
                                  QtToCp(f.Sender->MemoForm->toPlainText()));
    };
    note("opened");
    // Focus moves only within the active window.
    D->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(D));
    f.PageControl1->setCurrentIndex(2);
    f.ComboBoxR1s010k3->setFocus();
    note("budget code entered");
    f.PageControl1->setCurrentIndex(1);
    f.Sender->Fields.Combo("ComboBoxPeriod")->setFocus();
    note("period entered");
    f.PageControl1->setCurrentIndex(4);
    f.EditR3s030k3->setFocus();
    note("Section 3 entered");
    f.PageControl1->setCurrentIndex(2);
    f.ComboBoxR1s010k3->setFocus();
    f.PageControl1->setCurrentIndex(1);
    f.Sender->Fields.Edit("EditYear")->setFocus();
    note("budget code left");
    User().In("FormSmall").Then([&](QDialog *S) {
      auto *sum = S->findChild<QPushButton *>(QStringLiteral("ButtonR1s030k2"));
      if (!sum)
        return S->reject();
      envd::TFormSmall &small = *static_cast<envd::TFormSmall *>(S);
      small.LineSet({"45382000", "100"});
      sum->click();
      button = QtToCp(sum->text()) + (S->isVisible() ? " stays" : " closed") + " " +
               QtToCp(small.EditR1s030k3->text());
      S->reject();
    });
    f.Section1Add();
    seen.emplace_back("rows after cancel", StrOfInt(f.R1->Count()));
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = Values13(Person());
  EXPECT_FALSE(Execute(values));
  const std::string kbk = envd::D060Kbk13;
  EXPECT_EQ(seen,
            (std::vector<std::pair<std::string, std::string>>{{"opened", "|"},
                                                              {"budget code entered", kbk + "|"},
                                                              {"period entered", "|24 - 4 квартал"},
                                                              {"Section 3 entered", "|"},
                                                              {"budget code left", "|"},
                                                              {"rows after cancel", "0"}}));
  EXPECT_EQ(button, "030 stays 100");
}

// At its opening size every caption, list and value of the window, the page editor and the
// Section 1 line dialog reads whole: the description's period and place lists keep to the
// window's width, each entry whole when dropped down, and the weekday beside the date stays on
// the screen; the page editor's lines keep to its width, the help button and the indicators of
// the months included.
TEST_F(ImputedDecl13aWindowTest, EveryTextReadsWholeAtTheOpeningSize) {
  EXPECT_EQ(CutsAtTheOpeningSize(Person()), std::vector<std::string>{});
}

// Every list of the window is drawn yellow while it is enabled: the sender's, the form
// description's and the budget code's; the reorganisation's takes the button face when the
// taxpayer becomes a person.
TEST_F(ImputedDecl13aWindowTest, ListsAreYellowWhileEnabled) {
  std::vector<std::string> seen;
  User().In("FormD060").Then([&](QDialog *D) {
    envd::TFormD060Of2013 &f = Form13(D);
    const auto colours = [&](const char *Step) {
      std::string line = Step;
      for (const char *name : {"ComboBoxType", "ComboBoxReorg", "ComboBoxPodpisant",
                               "ComboBoxPeriod", "ComboBoxKodPlace", "ComboBoxR1s010k3"}) {
        auto *c = D->findChild<QComboBox *>(QString::fromLatin1(name));
        const bool yellow = c->palette().color(QPalette::Button) == QColor(Qt::yellow) &&
                            c->palette().color(QPalette::Base) == QColor(Qt::yellow);
        line += std::string(" ") + name + (c->isEnabled() ? " open" : " closed") +
                (yellow ? " yellow" : " plain");
      }
      seen.push_back(line);
    };
    colours("organisation:");
    f.Sender->Fields.Combo("ComboBoxType")->setCurrentIndex(1);
    colours("person:");
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = Values13(CardAdd("Ромашка"));
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "organisation: ComboBoxType open yellow ComboBoxReorg open yellow "
                      "ComboBoxPodpisant open yellow ComboBoxPeriod open yellow ComboBoxKodPlace "
                      "open yellow ComboBoxR1s010k3 open yellow",
                      "person: ComboBoxType open yellow ComboBoxReorg closed plain "
                      "ComboBoxPodpisant open yellow ComboBoxPeriod open yellow ComboBoxKodPlace "
                      "open yellow ComboBoxR1s010k3 open yellow"}));
}

// The page editor opens on the activity code and Tab runs down its lines as the form reads, the
// address line's clear button beside it, then the bottom bar from "Рас&чет" to "Отменить"; the
// Section 1 line dialog opens on its code, its buttons after its lines. The declaration's own
// bar is crossed from "Ф&айл" and "След. &период" to "Сохранить" and "Отменить".
TEST_F(ImputedDecl13aWindowTest, LineDialogsTabDownTheirLinesToTheBar) {
  std::map<std::string, std::string> seen;
  const auto tabs = [&](QDialog *S) {
    S->activateWindow();
    if (!QTest::qWaitForWindowActive(S))
      return S->reject();
    const TWindowDump d = WindowDump(S);
    std::string line =
        QApplication::focusWidget() ? QtToCp(QApplication::focusWidget()->objectName()) : "";
    for (const std::string &name : d.TabOrder)
      line += " " + name;
    seen[QtToCp(S->objectName())] = line;
    auto *clear = S->findChild<QWidget *>(QStringLiteral("BitBtnARusClear"));
    auto *address = S->findChild<QWidget *>(QStringLiteral("EditARus"));
    if (clear && address)
      seen["clear beside the address line"] =
          clear->mapTo(S, QPoint(0, 0)).y() == address->mapTo(S, QPoint(0, 0)).y() ? "yes" : "no";
    S->reject();
  };
  User().In("FormD060").Then([&](QDialog *D) {
    envd::TFormD060Of2013 &f = Form13(D);
    const std::vector<std::string> order = WindowDump(D).TabOrder;
    for (size_t i = order.size() < 4 ? 0 : order.size() - 4; i < order.size(); ++i)
      seen["FormD060 bar"] += (seen["FormD060 bar"].empty() ? "" : " ") + order[i];
    User().In("FormStranica").Then(tabs);
    f.R2->AddClick();
    User().In("FormSmall").Then(tabs);
    f.Section1Add();
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = Values13(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, (std::map<std::string, std::string>{
                      {"FormStranica",
                       "ComboBoxR2s010k3 ComboBoxR2s010k3 MemoR2s015k3 ButtonOKUN ButtonARus "
                       "EditARus BitBtnARusClear ComboBoxR2s030k3 EditR2s040k3 ButtonR2s050k1 "
                       "EditR2s050day EditR2s050len EditR2s050k3 ButtonR2s060k1 EditR2s060day "
                       "EditR2s060len EditR2s060k3 ButtonR2s070k1 EditR2s070day EditR2s070len "
                       "EditR2s070k3 ButtonR2s080k2 EditR2s080k3 EditR2s090k3 ButtonR2s100k2 "
                       "EditR2s100k3 ButtonR2s110k2 EditR2s110k3 BitBtnCalc BitBtnOK BitBtnCancel"},
                      {"FormSmall", "ComboBoxR1s020k3 ComboBoxR1s020k3 ButtonR1s030k2 EditR1s030k3 "
                                    "BitBtnOK BitBtnCancel"},
                      {"clear beside the address line", "yes"},
                      {"FormD060 bar", "BitBtnFile BitBtnPeriod BitBtnOK BitBtnCancel"}}));
}

// The title page's and the dialog bars' hints the user meets.
TEST_F(ImputedDecl13aWindowTest, HintsOfTheTitlePageAndTheDialogBars) {
  EXPECT_EQ(BarAndTitleHints13(), BarAndTitleHints13Of2012And2013);
}

// The page editor and the Section 1 line dialog open centred on the screen, also when the
// declaration stands elsewhere.
TEST_F(ImputedDecl13aWindowTest, LineDialogsOpenCentredOnTheScreen) {
  const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
  std::map<std::string, std::string> seen;
  const auto where = [&](QDialog *S) {
    const QPoint at = S->geometry().center();
    seen[QtToCp(S->objectName())] =
        std::abs(at.x() - centre.x()) <= 2 && std::abs(at.y() - centre.y()) <= 2 ? "centred"
                                                                                 : "off centre";
    S->reject();
  };
  User().In("FormD060").Then([&](QDialog *D) {
    envd::TFormD060Of2013 &f = Form13(D);
    D->showNormal();
    D->setGeometry(40, 30, 500, 400);
    User().In("FormStranica").Then(where);
    f.R2->AddClick();
    User().In("FormSmall").Then(where);
    f.Section1Add();
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = Values13(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, (std::map<std::string, std::string>{{"FormSmall", "centred"},
                                                      {"FormStranica", "centred"}}));
}

} // namespace
} // namespace imputeddecl13a

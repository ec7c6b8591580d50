// The declaration window of the 2016 form: the 2015 window with line 105, the rate, in the
// page editor, the page list and the stored pages; the year gates and next periods of 2016; a
// 2015 declaration converted and opened recalculated at its rates.
#include "forms/envd/ImputedDecl16a/tests/Fixture.h"
#include "forms/envd/common/tests/WindowLooks.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"

#include <QTabWidget>

namespace imputeddecl16a {
namespace {

const char *const Window = "FormD060";

class ImputedDecl16aWindowTest : public TDeclFixture {
protected:
  // The passing declaration's page of the second quarter of 2016, at 7.5 %.
  static void Page16(envd::TFormD060 &F) {
    F.R2->Store->Clear();
    F.R2->Add(
        envd::PageMade(Declaration.Page, {"01", "45382000", "1", "", "7.5"}, "2016", "2", "1.798"));
  }
  // The declaration that passes the check: that page, feature 2, Sections 3 and 1 computed.
  static void Passing16(envd::TFormD060 &F) {
    Page16(F);
    Quarter2Filled(F, "2016", 1);
  }
};

// Insert adds, Space edits and Delete deletes on each list, each through its window; with
// Ctrl, Shift or Alt held the keys do nothing.
TEST_F(ImputedDecl16aWindowTest, ListKeysAddEditAndDelete) {
  EXPECT_EQ(ListKeys(ValuesOf(Person()), "П2_ЕН"),
            (std::map<std::string, std::string>{{"PanelR1", "Раздел 1;Раздел 1;Внимание!;|1"},
                                                {"PanelR2", "Раздел 2;Раздел 2;Внимание!;|1"}}));
}

// Under each list its totals line: the count of rows under the first column and the sums.
TEST_F(ImputedDecl16aWindowTest, ListsShowTheirTotalsLines) {
  EXPECT_EQ(TotalsLines(ValuesOf(Person()), "П2_БУ", "П2_ЕН"),
            (std::map<std::string, std::string>{{"PanelR1", "shown|2|1000"},
                                                {"PanelR2", "shown|2|12000|1800"}}));
}

TEST_F(ImputedDecl16aWindowTest, PagesWithTheirRatesSavedAndReopened) {
  const std::string ref = Person();
  TDocValues values = ValuesOf(ref);
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    seen["minimum"] = StrOfInt(D->minimumWidth()) + "x" + StrOfInt(D->minimumHeight());
    seen["EditApp"] = Text(D, "EditApp");
    seen["EditFormatVer"] = Text(D, "EditFormatVer");
    seen["kkt"] = D->findChild<QWidget *>(QStringLiteral("TabSheetKKT")) ? "1" : "";
    for (int c = 1; TLxColLiItem *col = f.R2->Master->ColLi->ColumnGet(c); ++c)
      seen["columns"] += col->HeaderText + "|";
    seen["address weight"] = StrOfInt(f.R2->Master->ColLi->ColumnGet(2)->Width);
    PageEditorStep(0);
    f.R2->AddClick();
    // The second page starts as a copy of the first, selected; another activity at 7.5 %.
    PageEditorStep(7, "7.5");
    f.R2->AddClick();
    f.Sender->CodeSet("ComboBoxKodPlace", "320");
    f.ComboBoxR3s005k3->setCurrentIndex(1);
    f.BitBtnR3Calc->click();
    f.BitBtnR1Calc->click();
    seen["010"] = TextOf(f.EditR3s010k3);
    f.BitBtnOK->click();
  });
  ASSERT_TRUE(Execute(values));
  EXPECT_EQ(seen["minimum"], "600x440");
  EXPECT_EQ(seen["EditApp"], "ТОЛМ: ImputedDecl16a (2016.12.20)");
  EXPECT_EQ(seen["EditFormatVer"], "5.06");
  EXPECT_EQ(seen["kkt"], "");
  EXPECT_EQ(seen["columns"], " Код | Адрес | ОКТМО | К1 | К2 | Нал. база | % | Сумма |");
  EXPECT_EQ(seen["address weight"], "75");
  // 7500 x 1.798 x 3 = 40455 at 15 % = 6068; 9000 x 1.798 x 3 = 48546 at 7.5 % = 3641.
  EXPECT_EQ(seen["010"], "9709");
  const std::string main = Doc + "Main.LXB";
  EXPECT_EQ(FixtureCardItems(main, "Основные", "П2_%"), (std::vector<std::string>{"15.0", "7.5"}));
  EXPECT_EQ(FixtureCardItems(main, "Основные", "П2_ЕН"),
            (std::vector<std::string>{"6068", "3641"}));
  EXPECT_EQ(MainCard().count("П3_ККТ1"), 0u);

  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    for (const envd::TPage &p : f.R2->Shown())
      seen["rates"] += p[envd::pvRate] + " ";
    ClickButton(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["rates"], "15.0 7.5 ");
}

// Line 040 of line 005 "2" is "0" at a zero difference too, whatever its decimals.
TEST_F(ImputedDecl16aWindowTest, Line040ZeroAtNoDifference) {
  EXPECT_EQ(Line040OfNoDifference(ValuesOf(Person())), (std::vector<std::string>{"0", "0"}));
}

// A 2015 declaration through the conversion: every page at "15.0", recalculated on opening,
// unmarked.
// The page list shares its width as the form gives it: the rate at the width of " 99.9 " between
// the base and the tax, the address taking the weight 75.
// The 2016 lists sort as the 2015 ones: a header click compares the sums as raw text.
TEST_F(ImputedDecl16aWindowTest, HeaderClickSortsTheListsSumsAsText) {
  EXPECT_EQ(
      SumsAfterHeaderClicks(ValuesOf(Person())),
      (std::map<std::string, std::string>{{"R1", "10000 800 9000 "}, {"R2", "10000 800 9000 "}}));
}

// The list writes the names with a capital first letter and the kinds in lower case; the
// house, block and flat stand as stored (trimmed).
TEST_F(ImputedDecl16aWindowTest, ListedAddressKeepsHouseAsStored) {
  EXPECT_EQ(ListedAddress(ValuesOf(Person())), "Московская обл, д. 5А, корп. Стр2, кв. 12б");
}

// As the 2015 form: a stored code selects its entry as it stands, the taxpayer's kind trimmed
// first; only a bare "1" ticks the representative's box.
// The signer's names open only for an organisation: with no taxpayer's kind chosen they close.
TEST_F(ImputedDecl16aWindowTest, SignerNamesClosedWithoutATaxpayerKind) {
  EXPECT_EQ(SignerNamesWithoutKind(ValuesOf(Person())), "closed");
}

TEST_F(ImputedDecl16aWindowTest, StoredCodesSelectAsTheyStand) {
  EXPECT_EQ(StoredCodesOpened(ValuesOf(Person())), StoredCodesFoundNone);
}

TEST_F(ImputedDecl16aWindowTest, PageListColumnsShareTheWidthAsTheForm) {
  std::string misfit = "not shown";
  User().In("FormD060").Then([&](QDialog *D) {
    misfit = envd::ColumnWidthsMisfit(*Form(D).R2->Master->ColLi, {{0, " Код "},
                                                                   {75, envd::Code11},
                                                                   {0, envd::Code11},
                                                                   {0, " 9.9999 "},
                                                                   {0, " 9.999 "},
                                                                   {15, envd::Amount9},
                                                                   {0, " 99.9 "},
                                                                   {10, envd::Amount9}});
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = ValuesOf(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(misfit, "");
}

TEST_F(ImputedDecl16aWindowTest, ConvertedDeclarationOpensRecalculated) {
  MainWrite(OnePage());
  ASSERT_TRUE(TestHost().VeveChange("ImputedDecl15a", "ImputedDecl16a"));
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    const envd::TPage p = f.R2->Page(0);
    seen["rate"] = p[envd::pvRate];
    seen["tax"] = p[envd::pvTax];
    seen["040"] = TextOf(f.EditR3s040k3);
    seen["mark"] = f.Modified ? "1" : "";
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = ValuesOf(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["rate"], "15.0");
  EXPECT_EQ(seen["tax"], "12137");
  EXPECT_EQ(seen["040"], "12137");
  EXPECT_EQ(seen["mark"], "");
}

// A page stored without its rate opens with an empty rate; recalculating all pages taxes it
// nothing, and saving stores the empty rate as one blank.
TEST_F(ImputedDecl16aWindowTest, PageWithoutRateRecalculatedToNoTax) {
  MainWrite(OnePage({{"П2_ЕН", "500"}}));
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    seen["rate"] = f.R2->Page(0)[envd::pvRate];
    f.BitBtnR2Calc->click();
    const envd::TPage p = f.R2->Page(0);
    seen["after"] = p[envd::pvRate] + "|" + p[envd::pvBase] + "|" + p[envd::pvTax];
    f.OnCheck = nullptr;
    ClickButton(D, "BitBtnOK");
  });
  TDocValues values = ValuesOf(Person());
  EXPECT_TRUE(Execute(values));
  EXPECT_EQ(seen["rate"], "");
  // 7500 x 1.798 x 2 x 3 months.
  EXPECT_EQ(seen["after"], "|80910|0");
  EXPECT_EQ(MainCard()["П2_%"], " ");
  EXPECT_EQ(MainCard()["П2_ЕН"], "0");
}

// A declaration of the first quarter of 2015 worked in full, converted and opened under the
// register's 2016 card: the recalculation counts the days of the document's own quarter
// (February 2015 has 28), so no month is taken as worked in part.
TEST_F(ImputedDecl16aWindowTest, ConvertedDeclarationRecalculatedInItsOwnQuarter) {
  MainWrite({{"Д_Г", "2015"},
             {"Д_П", "21"},
             {"П2_КВ", "01"},
             {"П2_ОКТМО", "45382000"},
             {"П2_К2", "1"},
             {"П2_П1", "2"},
             {"П2_П2", "2"},
             {"П2_П3", "2"},
             {"П2_Д1", "31"},
             {"П2_Д2", "28"},
             {"П2_Д3", "31"},
             {"П2_М1", "31"},
             {"П2_М2", "28"},
             {"П2_М3", "31"},
             {"П3_Пр", "2"}});
  ASSERT_TRUE(TestHost().VeveChange("ImputedDecl15a", "ImputedDecl16a"));
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    const envd::TPage p = f.R2->Page(0);
    for (int m = 0; m < 3; ++m)
      seen["days"] += p[size_t(envd::pvDays1 + m)] + "/" + p[size_t(envd::pvLen1 + m)] + " ";
    seen["tax"] = p[envd::pvTax];
    seen["040"] = TextOf(f.EditR3s040k3);
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = ValuesOf(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["days"], "31/31 28/28 31/31 ");
  // 7500 x 1.798 x 2 = 26970 a month, 80910 at 15 %.
  EXPECT_EQ(seen["tax"], "12137");
  EXPECT_EQ(seen["040"], "12137");
}

// A new declaration takes its place from the card's taxpayer: "214" for an organisation, "120"
// for an entrepreneur.
TEST_F(ImputedDecl16aWindowTest, NewDeclarationTakesThePlaceOfItsTaxpayer) {
  EXPECT_EQ(OpenedPlace(ValuesOf(CardAdd("Ромашка"))), "214");
  EXPECT_EQ(OpenedPlace(ValuesOf(Person())), "120");
}

// Section 3 coloured as the 2015 form: 010 and 040 green, 020 and 030 by whether they are open.
// Every list of the window stands out yellow while it is open and takes the button face when
// closed: the taxpayer, signer, period, place and line 005 lists as the window opens, the
// representative's kind once a representative signs.
TEST_F(ImputedDecl16aWindowTest, ListsYellowWhileOpen) {
  EXPECT_EQ(ListsOffYellow(ValuesOf(CardAdd("Ромашка"))), std::vector<std::string>());
}

// As in 2015: the recalculation keeps the days typed and taxes the page at its own rate.
TEST_F(ImputedDecl16aWindowTest, RecalculationKeepsTypedDaysOfActivity) {
  EXPECT_EQ(RecalculatedDaysStored(ValuesOf(Person()), {{"П2_%", "7.5"}}),
            "15/30/13485 31/31/26970 30/30/26970 67425 5057");
}

TEST_F(ImputedDecl16aWindowTest, Section3LinesColouredByLine005) {
  EXPECT_EQ(Section3Colours(ValuesOf(Person())),
            (std::vector<std::string>{
                "none: green face face green", "1, person: green white white green",
                "1, organisation: green white face green", "2: green face white green"}));
}

// As in the 2015 form: a typed Section 3 line is not dropped without Cancel's question.
TEST_F(ImputedDecl16aWindowTest, Section3TypingAsksBeforeCancel) {
  Section3TypedThenCancelled(ValuesOf(Person()));
}

TEST_F(ImputedDecl16aWindowTest, NextPeriods) { NextPeriodsOfOneYear(2016, "1.798"); }

// The check over a 2016 declaration that passes: the year gates and the tax of a page at its
// own rate.
TEST_F(ImputedDecl16aWindowTest, CheckFindings) {
  const auto edit = [](envd::TFormD060 &f, const char *Name, const std::string &Text) {
    TextSet(f.findChild<QLineEdit *>(QString::fromLatin1(Name)), Text);
  };
  const std::vector<TCheckCase> cases = {
      {"passes", [](envd::TFormD060 &) {}, {}, true},
      {"year before",
       [&](envd::TFormD060 &f) { edit(f, "EditYear", "2015"); },
       {"\r\"Отчетный год\" не может быть меньше \"2016\"!\r\rДанная форма применяется,\rначиная "
        "с отчетности за 1 квартал 2016 года!\r"},
       false},
      {"year after",
       [&](envd::TFormD060 &f) { edit(f, "EditYear", "2017"); },
       {"\r\"Отчетный год\" не может быть больше \"2016\"!\r\rНачиная с отчетности за 1 квартал "
        "2017 года\rприменяется новая форма декларации!\r\rПриказ ФНС России от 19.10.2016 "
        "№ММВ-7-3/574@.\r"},
       false},
      // 40455 at 7.5 % is 3034; with no rate the page owes nothing.
      {"tax at the page's rate",
       [](envd::TFormD060 &f) { f.R2->Store->ValueSet(0, envd::PageKeys[envd::pvTax], "6068"); },
       {"\rНалог=\"6068\", а должен быть \"3034\"!\r\rРаздел 2, страница: 1. Код вида "
        "деятельности: 01\r"},
       false},
      {"no rate",
       [](envd::TFormD060 &f) { f.R2->Store->ValueSet(0, envd::PageKeys[envd::pvRate], ""); },
       {"\rНалог=\"3034\", а должен быть \"0\"!\r\rРаздел 2, страница: 1. Код вида "
        "деятельности: 01\r"},
       false},
      // Amounts compare as unsigned texts, as in 2015.
      {"tax with its sign",
       [](envd::TFormD060 &f) { f.R2->Store->ValueSet(0, envd::PageKeys[envd::pvTax], "+3034"); },
       {"\rНалог=\"+3034\", а должен быть \"3034\"!\r\rРаздел 2, страница: 1. Код вида "
        "деятельности: 01\r"},
       false},
  };
  CheckCasesRun(cases, Passing16);
}

// As in 2015, the check trims Section 3's lines in place without marking the declaration.
TEST_F(ImputedDecl16aWindowTest, CheckTrimsSection3Lines) {
  EXPECT_EQ(Section3AfterCheck(Passing16), "passes|3034|||3034|unmarked");
}

} // namespace
} // namespace imputeddecl16a

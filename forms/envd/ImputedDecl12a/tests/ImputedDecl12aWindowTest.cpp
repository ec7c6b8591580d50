// The declaration window of the 2012 form over the 2013 editor: the municipal code named OKATO,
// no question about its length, K1 asked before the base yield, the year steps of 2012 and the
// fourth quarter of 2013 dated in 2014; the 2013 window's focus and file-number indicator.
#include "forms/envd/ImputedDecl12a/tests/Fixture.h"
#include "forms/envd/common/tests/D060Fixture13.h"
#include "forms/envd/common/tests/WindowLooks.h"
#include "framework/ui/LxText.h"
#include "testkit/WindowFit.h"

#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

namespace imputeddecl12a {
namespace {

class ImputedDecl12aWindowTest : public envd::TD060Fixture13 {
protected:
  ImputedDecl12aWindowTest() : TD060Fixture13(TestHost, "ENVD12/", "2013") {}
};

// Insert adds, Space edits and Delete deletes on each list, each through its window; with
// Ctrl, Shift or Alt held the keys do nothing.
TEST_F(ImputedDecl12aWindowTest, ListKeysAddEditAndDelete) {
  EXPECT_EQ(ListKeys(Values13(Person()), "П2_110"),
            (std::map<std::string, std::string>{{"PanelR1", "Раздел 1;Раздел 1;Внимание!;|1"},
                                                {"PanelR2", "Раздел 2;Раздел 2;Внимание!;|1"}}));
}

// Under each list its totals line: the count of rows under the first column and the sums.
TEST_F(ImputedDecl12aWindowTest, ListsShowTheirTotalsLines) {
  EXPECT_EQ(TotalsLines(Values13(Person()), "П2_100", "П2_110"),
            (std::map<std::string, std::string>{{"PanelR1", "shown|2|1000"},
                                                {"PanelR2", "shown|2|12000|1800"}}));
}

TEST_F(ImputedDecl12aWindowTest, OkatoTextsAndProgram) {
  TDocValues values = Values13(Person());
  std::map<std::string, std::string> seen;
  User().In("FormD060").Then([&](QDialog *D) {
    envd::TFormD060Of2013 &f = Form13(D);
    seen["EditApp"] = Text(D, "EditApp");
    seen["EditFormatVer"] = Text(D, "EditFormatVer");
    // As the 2013 window: the focus on the tabs, the file's KPP correct while no tick asks.
    seen["focus"] = f.focusWidget() == f.PageControl1->tabBar() ? "tabs" : "elsewhere";
    seen["file KPP"] = LabelText(D, "LabelPodpisantKPPinfo");
    seen["page list"] = f.R2->Master->ColLi->ColumnGet(4)->HeaderText;
    seen["section 1 list"] = f.MasterR1->ColLi->ColumnGet(1)->HeaderText;
    seen["section 2 tab"] = envd::PanelColumn(D, "PanelR2");
    // Its columns as the 2013 form's: half the width each, never narrower than code and sum.
    seen["section 1 widths"] =
        envd::ColumnWidthsMisfit(*f.MasterR1->ColLi, {{50, envd::Code11}, {50, envd::Amount9}});
    seen["section 1 count"] =
        f.MasterR1->ColLi->ColumnGet(1)->TotalAlign == TLxAlign::Right ? "right" : "not right";
    // A seven-digit OKATO code is asked nothing about in the page editor.
    PageEditorStep13("01", "012345", "4538200");
    f.R2->AddClick();
    seen["page"] = f.R2->Store->Count() == 1 ? f.R2->Page(0).Page[envd::pvK1] : "";
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["EditApp"], "ТОЛМ: ImputedDecl12a (2014.01.11)");
  EXPECT_EQ(seen["EditFormatVer"], "5.03");
  EXPECT_EQ(seen["focus"], "tabs");
  EXPECT_EQ(seen["file KPP"], "Ошибок нет");
  EXPECT_EQ(seen["page list"], " ОКАТО ");
  EXPECT_EQ(seen["section 1 list"], " ОКАТО ");
  // As in 2013, no title over the page list's button.
  EXPECT_EQ(seen["section 2 tab"], "Рас&чет всех разделов 2|PanelR2|");
  EXPECT_EQ(seen["section 1 widths"], "");
  EXPECT_EQ(seen["section 1 count"], "right");
  EXPECT_EQ(seen["page"], "1.569");
}

// The Section 1 line dialog shows an eleven-digit OKATO code of the selected line whole, as
// Add starts from a copy of it and Edit from the line itself.
TEST_F(ImputedDecl12aWindowTest, Section1LineShowsItsElevenDigitCodeWhole) {
  std::vector<std::string> seen;
  User().In("FormD060").Then([&](QDialog *D) {
    envd::TFormD060Of2013 &f = Form13(D);
    f.R1->Add({"45286555000", "1500"});
    f.MasterR1->ColLi->RowSelect(0);
    const auto look = [&](QDialog *S) {
      seen.push_back(
          QtToCp(S->findChild<QComboBox *>(QStringLiteral("ComboBoxR1s020k3"))->currentText()));
      for (const std::string &cut : CutEdits(S))
        seen.push_back("cut " + cut);
      S->reject();
    };
    User().In("FormSmall").Then(look);
    f.Section1Add();
    User().In("FormSmall").Then(look);
    f.Section1Edit();
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = Values13(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, (std::vector<std::string>{"45286555000", "45286555000"}));
}

// A new declaration takes its place from the card's taxpayer: "214" for an organisation, "120"
// for an entrepreneur.
TEST_F(ImputedDecl12aWindowTest, NewDeclarationTakesThePlaceOfItsTaxpayer) {
  EXPECT_EQ(OpenedPlace(Values13(CardAdd("Ромашка"))), "214");
  EXPECT_EQ(OpenedPlace(Values13(Person())), "120");
}

TEST_F(ImputedDecl12aWindowTest, CheckFindings) {
  const std::string where = "\rРаздел 2, страница: 1. Код вида деятельности: 01\r";
  const auto yearSet = [](const char *Year) {
    return [Year](envd::TFormD060Of2013 &f) { TextSet(f.Sender->Fields.Edit("EditYear"), Year); };
  };
  CheckCases13(
      {{"passing", [](envd::TFormD060Of2013 &) {}, {}, true},
       {"2011", yearSet("2011"), {"\r\"Отчетный год\" не может быть меньше \"2012\"!\r"}, false},
       {"2013 in the third quarter",
        [](envd::TFormD060Of2013 &f) { f.Sender->CodeSet("ComboBoxPeriod", "23"); },
        {},
        true},
       {"the fourth quarter of 2013 dated in 2014",
        [](envd::TFormD060Of2013 &f) { TextSet(f.Sender->Fields.Edit("EditDate"), "20.01.2014"); },
        {"\rДля отчетного периода \"2013 год, 4 квартал\"\rс 01.01.2014 применяется\rдругая "
         "форма декларации!\r"},
        false},
       {"2014 kept",
        [this](envd::TFormD060Of2013 &f) {
          TextSet(f.Sender->Fields.Edit("EditYear"), "2014");
          Passing(f, "4538200", "1.672");
        },
        {"\r\"Отчетный год\" не может быть больше 2013!\r\rНачиная с 2014 года,\rприменяется "
         "другая форма декларации!\r"},
        true,
        mrCancel},
       {"K1 before the base yield, no length question",
        [](envd::TFormD060Of2013 &f) {
          envd::TPage13 p = f.R2->Page(0);
          p.Page[envd::pvOktmo] = "4538200";
          p.Page[envd::pvK1] = "1.4942";
          p.Page[envd::pvBaseYield] = "7000";
          f.R2->PageSet(0, p);
        },
        {"\rУказан К1=\"1.4942\", а должен быть \"1.569\"!\r" + where,
         "\rБазовая доходность=\"7000\", а должна быть \"7500\"!\r" + where},
        false},
       {"Section 1 by OKATO",
        [](envd::TFormD060Of2013 &f) { f.R1->ValueSet(0, "П1_030", "1"); },
        {"\rВ Разделе 1 сумма налога по всем ОКАТО\rдолжна быть равна строке 060 Раздела "
         "3:\r\r1 <> 4295\r\rНажмите кнопку \"Расчет из Разделов 2 и 3\"\rдля автоматического "
         "расчета.\r"},
        false}},
      "4538200", "1.569");
}

// At its opening size every caption, list and value of the 2012 window, its page editor and its
// Section 1 line dialog reads whole, the OKATO texts included.
TEST_F(ImputedDecl12aWindowTest, EveryTextReadsWholeAtTheOpeningSize) {
  EXPECT_EQ(CutsAtTheOpeningSize(CardAdd("Ромашка")), std::vector<std::string>{});
}

// The title page's and the dialog bars' hints, as in the 2013 form.
TEST_F(ImputedDecl12aWindowTest, HintsOfTheTitlePageAndTheDialogBars) {
  EXPECT_EQ(BarAndTitleHints13(), BarAndTitleHints13Of2012And2013);
}

} // namespace
} // namespace imputeddecl12a

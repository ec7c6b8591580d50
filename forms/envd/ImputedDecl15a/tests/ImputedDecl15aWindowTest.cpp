// The declaration window of the 2015 form: no cash-register deduction, eight page columns, a
// page taxed at 15 % without line 105, line 040 of feature 1 without line 030, the busy mark
// on the organisation card, the year gates and next periods of 2015 and the checks that the
// 2017 form makes and this one does not.
#include "forms/envd/ImputedDecl15a/tests/Fixture.h"
#include "forms/envd/common/Small.h"
#include "forms/envd/common/tests/WindowLooks.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "testkit/WindowDump.h"
#include "testkit/WindowFit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

namespace imputeddecl15a {
namespace {

const char *const Window = "FormD060";

class ImputedDecl15aWindowTest : public TDeclFixture {
protected:
  // The passing declaration's page of the second quarter of 2015, 20 days of May worked.
  static void Page15(envd::TFormD060 &F) {
    F.R2->Store->Clear();
    F.R2->Add(
        envd::PageMade(Declaration.Page, {"01", "45382000", "1", "20"}, "2015", "2", "1.798"));
  }
  // The declaration that passes the check: that page, feature 1 with lines 020 and 030 typed,
  // Sections 3 and 1 computed.
  static void Passing15(envd::TFormD060 &F) {
    Page15(F);
    Quarter2Filled(F, "2015", 0, "1000", "500");
  }
};

// Insert adds, Space edits and Delete deletes on each list, each through its window; with
// Ctrl, Shift or Alt held the keys do nothing.
TEST_F(ImputedDecl15aWindowTest, ListKeysAddEditAndDelete) {
  EXPECT_EQ(ListKeys(ValuesOf(Person()), "П2_ЕН"),
            (std::map<std::string, std::string>{{"PanelR1", "Раздел 1;Раздел 1;Внимание!;|1"},
                                                {"PanelR2", "Раздел 2;Раздел 2;Внимание!;|1"}}));
}

// Sections 1 and 2 write "Ожидайте..." over their lists while the columns are built.
TEST_F(ImputedDecl15aWindowTest, ListsWaitWhileTheirColumnsAreBuilt) {
  EXPECT_EQ(
      PaintedWhileFilled(ValuesOf(Person()), FormLists),
      (std::map<std::string, std::string>{{"R1", "[Ожидайте...]|[]"}, {"R2", "[Ожидайте...]|[]"}}));
}

// Under each list its totals line: the count of rows under the first column and the sums.
TEST_F(ImputedDecl15aWindowTest, ListsShowTheirTotalsLines) {
  EXPECT_EQ(TotalsLines(ValuesOf(Person()), "П2_БУ", "П2_ЕН"),
            (std::map<std::string, std::string>{{"PanelR1", "shown|2|1000"},
                                                {"PanelR2", "shown|2|12000|1800"}}));
}

TEST_F(ImputedDecl15aWindowTest, NewDeclarationFilledSavedAndReopened) {
  const std::string ref = Person();
  TDocValues values = ValuesOf(ref);
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    seen["busy"] = Counter(ref, "З");
    seen["claim"] = Counter(ref, "В");
    seen["minimum"] = StrOfInt(D->minimumWidth()) + "x" + StrOfInt(D->minimumHeight());
    seen["EditApp"] = Text(D, "EditApp");
    seen["EditFormatVer"] = Text(D, "EditFormatVer");
    seen["tabs"] = StrOfInt(f.PageControl1->count());
    seen["kkt"] = D->findChild<QWidget *>(QStringLiteral("TabSheetKKT")) ? "1" : "";
    seen["note"] = D->findChild<QWidget *>(QStringLiteral("BitBtnKKTrtf")) ? "1" : "";
    for (int c = 1; TLxColLiItem *col = f.R2->Master->ColLi->ColumnGet(c); ++c)
      seen["columns"] += col->HeaderText + "|";
    seen["address weight"] = StrOfInt(f.R2->Master->ColLi->ColumnGet(2)->Width);
    PageEditorStep(0);
    f.R2->AddClick();
    f.Sender->CodeSet("ComboBoxKodPlace", "320");
    // Line 040 of feature 1 takes line 020 only: 1000 - 300, not 1000 - (300 + 200).
    f.ComboBoxR3s005k3->setCurrentIndex(0);
    TextSet(f.EditR3s010k3, "1000");
    TextSet(f.EditR3s020k3, "300");
    TextSet(f.EditR3s030k3, "200");
    f.ButtonR3s040k2->click();
    seen["040 of 1000"] = TextOf(f.EditR3s040k3);
    TextSet(f.EditR3s020k3, "3000");
    TextSet(f.EditR3s030k3, "1200");
    f.BitBtnR3Calc->click();
    f.BitBtnR1Calc->click();
    seen["040"] = TextOf(f.EditR3s040k3);
    f.BitBtnOK->click();
  });
  ASSERT_TRUE(Execute(values));
  EXPECT_EQ(seen["busy"], "1");
  EXPECT_NE(seen["claim"], "1");
  EXPECT_NE(Counter(ref, "З"), "1");
  EXPECT_EQ(seen["minimum"], "600x440");
  EXPECT_EQ(seen["EditApp"], "ТОЛМ: ImputedDecl15a (2016.03.25)");
  EXPECT_EQ(seen["EditFormatVer"], "5.05");
  EXPECT_EQ(seen["tabs"], "5");
  EXPECT_EQ(seen["kkt"], "");
  EXPECT_EQ(seen["note"], "");
  EXPECT_EQ(seen["columns"], " Код | Адрес | ОКТМО | К1 | К2 | Нал. база | Сумма |");
  EXPECT_EQ(seen["address weight"], "70");
  EXPECT_EQ(seen["040 of 1000"], "700");
  // 7500 x 1.798 = 13485 a month, 40455 the quarter, 15 % = 6068; 6068 - 3000 is above half.
  EXPECT_EQ(seen["040"], "3068");
  std::map<std::string, std::string> card = MainCard();
  EXPECT_EQ(card["П2_К1"], "1.798");
  EXPECT_EQ(card["П2_БУ"], "40455");
  EXPECT_EQ(card["П2_ЕН"], "6068");
  EXPECT_EQ(card["П3_У"], "3068");
  EXPECT_EQ(card["П1_030"], "3068");
  for (const char *none : {"П2_%", "П3_ККТ1", "П3_ККТ2", "П3_ККТ3"})
    EXPECT_EQ(card.count(none), 0u) << none;
  EXPECT_EQ(values[dvYear], "2015");

  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    const std::vector<envd::TPage> pages = f.R2->Shown();
    seen["pages"] = StrOfInt(int(pages.size()));
    seen["tax"] = pages.empty() ? "" : pages[0][envd::pvTax];
    seen["030"] = TextOf(f.EditR3s030k3);
    ClickButton(D, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["pages"], "1");
  EXPECT_EQ(seen["tax"], "6068");
  EXPECT_EQ(seen["030"], "1200");
}

// The sender of this form takes the organisation's ordinary KPP, not its imputed tax one, and
// the date field takes no "*" for today.
TEST_F(ImputedDecl15aWindowTest, SenderOptionsOfTheForm) {
  const std::string ref = CardAdd("Ромашка");
  CardFieldsSet(ref, {{"ЕНВДКПП", "770235001"}});
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    seen["kpp"] = Text(D, "EditKPP");
    QLineEdit *date = f.Sender->Fields.Edit("EditDate");
    TextSet(date, "");
    QTest::keyClick(date, '*');
    seen["date"] = TextOf(date);
    // Top to bottom the representative's kind comes before his organisation's name.
    seen["kind above"] =
        ChildNamed(D, "ComboBoxAgentType")->y() < ChildNamed(D, "EditAgentUL")->y() ? "1" : "";
    // ... and Tab takes them in that order.
    f.Sender->Fields.Combo("ComboBoxPodpisant")->setCurrentIndex(1);
    f.Sender->Fields.Combo("ComboBoxAgentType")->setCurrentIndex(0);
    const TWindowDump d = WindowDump(D);
    seen["tab"] = d.TabNext("EditAgentDoc") + " " + d.TabNext("ComboBoxAgentType");
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = ValuesOf(ref);
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["kpp"], "770101001");
  EXPECT_EQ(seen["date"], "");
  EXPECT_EQ(seen["kind above"], "1");
  EXPECT_EQ(seen["tab"], "ComboBoxAgentType EditAgentUL");
}

// The place code follows the taxpayer's kind, from the card and from the user; a stored
// declaration keeps its own.
TEST_F(ImputedDecl15aWindowTest, PlaceFollowsTheTaxpayersKind) {
  const std::string ref = Person();
  std::vector<std::string> seen;
  const auto look = [&](bool Switch) {
    User().In(Window).Then([&, Switch](QDialog *D) {
      envd::TFormD060 &f = Form(D);
      seen.push_back(f.Sender->Code("ComboBoxKodPlace"));
      if (Switch) {
        f.Sender->Fields.Combo("ComboBoxType")->setCurrentIndex(0);
        seen.push_back(f.Sender->Code("ComboBoxKodPlace"));
        f.Sender->Fields.Combo("ComboBoxType")->setCurrentIndex(1);
        seen.push_back(f.Sender->Code("ComboBoxKodPlace"));
      }
      f.Modified = false;
      ClickButton(D, "BitBtnCancel");
    });
    TDocValues values = ValuesOf(ref);
    EXPECT_FALSE(Execute(values));
  };
  look(true);
  MainWrite({{"Ф_Тип", "2"}, {"Д_М", "320"}});
  look(false);
  EXPECT_EQ(seen, (std::vector<std::string>{"120", "214", "120", "320"}));
}

// A new declaration of an organisation opens with its place "214", although the taxpayer's
// list already stood on the organisation.
TEST_F(ImputedDecl15aWindowTest, NewOrganisationsDeclarationTakesPlace214) {
  EXPECT_EQ(OpenedPlace(ValuesOf(CardAdd("Ромашка"))), "214");
}

// The tabs read as the form: the sender's and the description's rows under their two heads;
// Section 3 with its column heads numbered, "(в рублях)", and each line's code (or its buttons)
// between its caption and its value, the section's calculation right below line 005.
TEST_F(ImputedDecl15aWindowTest, TabsReadAsTheForm) {
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    // Opened on the sender tab with the focus on the tabs.
    seen["focus"] =
        f.focusWidget() == f.PageControl1->tabBar() && f.PageControl1->currentIndex() == 0
            ? "tabs"
            : "elsewhere";
    QWidget *r3 = D->findChild<QWidget *>(QStringLiteral("TabSheetR3"));
    auto *grid = r3->findChild<QGridLayout *>();
    const auto at = [grid](int Row, int Column) {
      QLayoutItem *item = grid->itemAtPosition(Row, Column);
      auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
      return label ? QtToCp(label->text()) : std::string();
    };
    seen["sum"] = at(0, 2);
    // Sections 1 and 2: the calculation in a strip between the heading and the list.
    for (const char *button : {"BitBtnR1Calc", "BitBtnR2Calc"}) {
      QLayout *strip =
          D->findChild<QWidget *>(QString::fromLatin1(button))->parentWidget()->layout();
      std::string order;
      for (int i = 0; i < strip->count(); ++i)
        if (QWidget *w = strip->itemAt(i)->widget())
          order += QtToCp(w->objectName()) + "|";
      seen[button] = order;
    }
    for (const char *tab : {"TabSheetFirm", "TabSheetForm"})
      seen[tab] = envd::TabHeads(D, tab);
    seen["heads"] = at(1, 0) + "|" + at(1, 1) + "|" + at(1, 2);
    seen["numbers"] = at(2, 0) + at(2, 1) + at(2, 2);
    // The lines' codes, the buttons of 010 and 040 standing in their code column.
    seen["codes"] = envd::GridCodes(D, "TabSheetR3");
    for (QWidget *e :
         {static_cast<QWidget *>(f.ComboBoxR3s005k3), static_cast<QWidget *>(f.EditR3s010k3),
          static_cast<QWidget *>(f.EditR3s040k3)}) {
      int row = -1, column = 0, rows = 0, columns = 0;
      for (int i = 0; i < grid->count() && row < 0; ++i) {
        QLayoutItem *item = grid->itemAt(i);
        if (item->widget() == e || (item->layout() && item->layout()->indexOf(e) >= 0))
          grid->getItemPosition(i, &row, &column, &rows, &columns);
      }
      seen[QtToCp(e->objectName())] = at(row, 1) + " at " + StrOfInt(column);
      if (e == f.ComboBoxR3s005k3) {
        QLayoutItem *below = grid->itemAtPosition(row + 1, 2);
        seen["below 005"] = below && below->widget() ? QtToCp(below->widget()->objectName()) : "";
      }
    }
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = ValuesOf(Person());
  EXPECT_FALSE(Execute(values));
  const std::map<std::string, std::string> expected = {
      {"sum", "(в рублях)"},
      {"focus", "tabs"},
      {"TabSheetFirm", "Показатели|Значения показателей|"},
      {"TabSheetForm", "Показатели|Значения показателей|"},
      {"heads", "Показатели|Код строки|Значения показателей"},
      {"numbers", "123"},
      {"ComboBoxR3s005k3", "005 at 2"},
      {"below 005", "BitBtnR3Calc"},
      {"BitBtnR1Calc", "|BitBtnR1Calc|PanelR1|"},
      {"BitBtnR2Calc", "|BitBtnR2Calc|PanelR2|"},
      {"codes", "005|[010]|020|030|[040]|"},
      {"EditR3s010k3", " at 2"},
      {"EditR3s040k3", " at 2"}};
  EXPECT_EQ(seen, expected);
}

// Section 3's colours: 010 and 040 money green; 020 and 030 white while open and button face
// while closed, by line 005 and the taxpayer's kind.
// Every list of the window stands out yellow while it is open and takes the button face when
// closed: the taxpayer, signer, period, place and line 005 lists as the window opens, the
// representative's kind once a representative signs.
TEST_F(ImputedDecl15aWindowTest, ListsYellowWhileOpen) {
  EXPECT_EQ(ListsOffYellow(ValuesOf(CardAdd("Ромашка"))), std::vector<std::string>());
}

// Recalculating all pages keeps the days of activity typed (a full month only where none or an
// impossible count stands): 7500 x 1.798 x 2 = 26970 a full month, half of it for 15 of
// April's 30 days.
TEST_F(ImputedDecl15aWindowTest, RecalculationKeepsTypedDaysOfActivity) {
  EXPECT_EQ(RecalculatedDaysStored(ValuesOf(Person())),
            "15/30/13485 31/31/26970 30/30/26970 67425 10114");
}

TEST_F(ImputedDecl15aWindowTest, Section3LinesColouredByLine005) {
  EXPECT_EQ(Section3Colours(ValuesOf(Person())),
            (std::vector<std::string>{
                "none: green face face green", "1, person: green white white green",
                "1, organisation: green white face green", "2: green face white green"}));
}

// The lists share their width as the form gives it: Section 2 with the code, OKTMO, K1 and K2
// at their samples' widths and the address, base and tax by the weights 70, 15 and 10;
// Section 1 half and half, never narrower than a code of 11 or an amount of 9 digits.
TEST_F(ImputedDecl15aWindowTest, ListColumnsShareTheWidthAsTheForm) {
  std::map<std::string, std::string> misfit = {{"shown", "no"}};
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    misfit = {{"R2", envd::ColumnWidthsMisfit(*f.R2->Master->ColLi, {{0, " Код "},
                                                                     {70, envd::Code11},
                                                                     {0, envd::Code11},
                                                                     {0, " 9.9999 "},
                                                                     {0, " 9.999 "},
                                                                     {15, envd::Amount9},
                                                                     {10, envd::Amount9}})},
              {"R1", envd::ColumnWidthsMisfit(*f.MasterR1->ColLi,
                                              {{50, envd::Code11}, {50, envd::Amount9}})}};
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = ValuesOf(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(misfit, (std::map<std::string, std::string>{{"R1", ""}, {"R2", ""}}));
}

// A converted declaration opens recalculated at 15 %, unmarked, its flag kept on Cancel.
TEST_F(ImputedDecl15aWindowTest, FlaggedDeclarationOpensRecalculated) {
  MainWrite(OnePage({{D060RecalcKey, "1"}}));
  std::map<std::string, std::string> seen;
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    seen["tax"] = f.R2->Page(0)[envd::pvTax];
    seen["040"] = TextOf(f.EditR3s040k3);
    seen["mark"] = f.Modified ? "1" : "";
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = ValuesOf(Person());
  EXPECT_FALSE(Execute(values));
  // 7500 x 1.798 x 2 x 3 months = 80910, 15 % = 12137 (12136.5 rounded up).
  EXPECT_EQ(seen["tax"], "12137");
  EXPECT_EQ(seen["040"], "12137");
  EXPECT_EQ(seen["mark"], "");
  EXPECT_EQ(MainCard()[D060RecalcKey], "1");
}

// Without pages line 010 stays empty: the recalculation of Section 1 says so while the window
// fills, and Section 1 stays empty.
TEST_F(ImputedDecl15aWindowTest, FlaggedDeclarationWithoutPagesNamesTheEmptySection3) {
  MainWrite({{"П3_Пр", "2"}, {D060RecalcKey, "1"}});
  std::vector<std::string> boxes;
  int lines = -1;
  User().In("Внимание").Then(Note(boxes, mrOK));
  User().In(Window).Then([&](QDialog *D) {
    lines = Form(D).R1->Count();
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = ValuesOf(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(boxes, std::vector<std::string>{"\rРаздел 3 НЕ заполнен!\r"});
  EXPECT_EQ(lines, 0);
}

// A header click compares the lists' sums as raw text: "10000" sorts before "800".
TEST_F(ImputedDecl15aWindowTest, HeaderClickSortsTheListsSumsAsText) {
  EXPECT_EQ(
      SumsAfterHeaderClicks(ValuesOf(Person())),
      (std::map<std::string, std::string>{{"R1", "10000 800 9000 "}, {"R2", "10000 800 9000 "}}));
}

// The list writes the names with a capital first letter and the kinds in lower case; the
// house, block and flat stand as stored (trimmed).
// A stored code selects its entry as it stands, the taxpayer's kind trimmed first; only a
// bare "1" ticks the representative's box.
// The signer's names open only for an organisation: with no taxpayer's kind chosen they close.
TEST_F(ImputedDecl15aWindowTest, SignerNamesClosedWithoutATaxpayerKind) {
  EXPECT_EQ(SignerNamesWithoutKind(ValuesOf(Person())), "closed");
}

TEST_F(ImputedDecl15aWindowTest, StoredCodesSelectAsTheyStand) {
  EXPECT_EQ(StoredCodesOpened(ValuesOf(Person())), StoredCodesFoundNone);
}

TEST_F(ImputedDecl15aWindowTest, ListedAddressKeepsHouseAsStored) {
  EXPECT_EQ(ListedAddress(ValuesOf(Person())), "Московская обл, д. 5А, корп. Стр2, кв. 12б");
}

// Typing a Section 3 line marks the declaration, so Cancel asks before the typed sum is
// dropped; the stored line stays as it was.
TEST_F(ImputedDecl15aWindowTest, Section3TypingAsksBeforeCancel) {
  Section3TypedThenCancelled(ValuesOf(Person()));
}

TEST_F(ImputedDecl15aWindowTest, NextPeriods) { NextPeriodsOfOneYear(2015, "1.798"); }

// The check over a 2015 declaration that passes, each case changing one thing.
TEST_F(ImputedDecl15aWindowTest, CheckFindings) {
  const auto edit = [](envd::TFormD060 &f, const char *Name, const std::string &Text) {
    TextSet(f.findChild<QLineEdit *>(QString::fromLatin1(Name)), Text);
  };
  const std::string press = "\rНажмите кнопку \"040\" для автоматического расчета.\r";
  const std::vector<TCheckCase> cases = {
      {"passes", [](envd::TFormD060 &) {}, {}, true},
      // The 2017 form's notices of a correction and of a reorganisation (the last case) are
      // not this form's.
      {"correction", [&](envd::TFormD060 &f) { edit(f, "EditNum", "3"); }, {}, true},
      {"year before",
       [&](envd::TFormD060 &f) { edit(f, "EditYear", "2014"); },
       {"\r\"Отчетный год\" не может быть меньше \"2015\"!\r\rДанная форма применяется\rТОЛЬКО "
        "для отчетности 2015 года!\r"},
       false},
      {"year after",
       [&](envd::TFormD060 &f) { edit(f, "EditYear", "2016"); },
       {"\r\"Отчетный год\" не может быть больше \"2015\"!\r\rНачиная с отчетности за 1 квартал "
        "2016 года,\rданная форма декларации НЕ ПРИМЕНЯЕТСЯ.\r\rПриказ ФНС России от 22.12.2015 "
        "№ММВ-7-3/590@.\r"},
       false},
      {"K1 as text",
       [](envd::TFormD060 &f) { f.R2->Store->ValueSet(0, envd::PageKeys[envd::pvK1], "1.7980"); },
       {"\rУказан К1=\"1.7980\", а должен быть \"1.798\"!\r\rРаздел 2, страница: 1. Код вида "
        "деятельности: 01\r"},
       false},
      // 13485 + 13485 x 20 / 31 + 13485 = 35670, 15 % = 5351.
      {"tax of the page at 15 %",
       [](envd::TFormD060 &f) { f.R2->Store->ValueSet(0, envd::PageKeys[envd::pvTax], "1"); },
       {"\rНалог=\"1\", а должен быть \"5351\"!\r\rРаздел 2, страница: 1. Код вида "
        "деятельности: 01\r"},
       false},
      {"line 040, feature 1",
       [&](envd::TFormD060 &f) { edit(f, "EditR3s040k3", "1"); },
       {"\rВ Разделе 3 строка 040 должна быть равна\rразности строк 010 и 020,\rно не превышать "
        "50% строки 010:\r\r1 <> 4351 (5351-1000)\r\r50% строки 010 = 2676\r" +
        press},
       false},
      // Amounts compare as unsigned texts: a plus sign the file would carry is asked about.
      {"line 010 with its sign",
       [&](envd::TFormD060 &f) { edit(f, "EditR3s010k3", "+5351"); },
       {"\rСтрока 010 Раздела 3 должна быть равна\rсумме строк 110 всех Разделов "
        "2:\r\r+5351 <> 5351\r\rНажмите кнопку \"010\" для автоматического расчета.\r"},
       false},
      {"line 040, feature 2",
       [&](envd::TFormD060 &f) {
         f.ComboBoxR3s005k3->setCurrentIndex(1);
         edit(f, "EditR3s030k3", "6000");
       },
       {"\rВ Разделе 3 строка 040 должна быть равна\rразности строк 010 и 030, но не "
        "превышать 0:\r\r4351 <> 0 (5351-6000)\r" +
        press},
       false},
      // The total as the Section 1 list's bottom line shows it: empty without lines.
      {"Section 1 without lines",
       [](envd::TFormD060 &f) { f.R1->Clear(); },
       {"\rВ Разделе 1 сумма налога по всем ОКТМО\rдолжна быть равна строке 040 Раздела "
        "3:\r\r <> 4351\r\rНажмите кнопку \"Расчет из Разделов 2 и 3\"\rдля автоматического "
        "расчета.\r"},
       false},
      // Last: the organisation stays for no case after it.
      {"reorganised organisation",
       [&](envd::TFormD060 &f) {
         f.Sender->CodeSet("ComboBoxType", "1");
         for (auto [name, value] : {std::pair{"EditNameUL", "ООО Ромашка"},
                                    {"EditINN", "7707083893"},
                                    {"EditKPP", "770735001"},
                                    {"EditReorgINN", "7702070139"},
                                    {"EditReorgKPP", "770201001"},
                                    {"EditPodpisantName0", "Петров"},
                                    {"EditPodpisantName1", "Петр"},
                                    {"EditPodpisantName2", "Петрович"}})
           edit(f, name, value);
         f.Sender->CodeSet("ComboBoxReorg", "5");
         f.Sender->CodeSet("ComboBoxKodPlace", "215");
         f.ComboBoxR3s005k3->setCurrentIndex(0);
         f.BitBtnR3CalcClick();
         f.BitBtnR1CalcClick();
       },
       {},
       true},
  };
  CheckCasesRun(cases, Passing15);
}

// The check trims Section 3's lines in place, as it trims the fields it tests, without
// marking the declaration; also when an earlier finding stops it.
TEST_F(ImputedDecl15aWindowTest, CheckTrimsSection3Lines) {
  EXPECT_EQ(Section3AfterCheck(Passing15), "passes|5351|1000|500|4351|unmarked");
  const auto yearBefore = [](envd::TFormD060 &F) {
    Passing15(F);
    TextSet(F.findChild<QLineEdit *>(QStringLiteral("EditYear")), "2014");
  };
  EXPECT_EQ(Section3AfterCheck(yearBefore, 1), "stops|5351|1000|500|4351|unmarked");
}

// The hint memos: a stored declaration opens with both empty; entering line 005 or choosing
// its entry shows the entry in full, entering the place shows the place; leaving a description
// field or a Section 3 line empties both. The Section 1 line dialog labels the sum's code.
TEST_F(ImputedDecl15aWindowTest, HintMemosOfTheDescriptionAndSection3) {
  MainWrite({{"Д_Д", "20150620"}, {"П3_Пр", "2"}});
  std::vector<std::pair<std::string, std::string>> seen;
  std::string sumCode;
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    const auto note = [&](const char *Step) {
      seen.emplace_back(Step, QtToCp(f.MemoR3->toPlainText()) + "|" +
                                  QtToCp(f.Sender->MemoForm->toPlainText()));
    };
    note("opened");
    D->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(D));
    f.PageControl1->setCurrentIndex(4);
    f.ComboBoxR3s005k3->setFocus();
    note("005 entered");
    f.ComboBoxR3s005k3->setCurrentIndex(0);
    note("005 chosen");
    f.EditR3s010k3->setFocus();
    note("005 left");
    f.PageControl1->setCurrentIndex(1);
    f.Sender->Fields.Combo("ComboBoxKodPlace")->setFocus();
    note("place entered");
    f.PageControl1->setCurrentIndex(4);
    f.EditR3s020k3->setFocus();
    note("place left");
    User().In("FormSmall").Then([&](QDialog *S) {
      sumCode = S->findChild<QPushButton *>(QStringLiteral("ButtonR1s030k2")) ? "button" : "label";
      S->reject();
    });
    f.Section1Add();
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = ValuesOf(Person());
  EXPECT_FALSE(Execute(values));
  const std::string f1 =
      "1 - Налогоплательщик, производящий выплаты и иные вознаграждения физическим лицам";
  const std::string f2 = "2 - Индивидуальный предприниматель, не производящий выплаты и иные "
                         "вознаграждения физическим лицам";
  EXPECT_EQ(seen,
            (std::vector<std::pair<std::string, std::string>>{
                {"opened", "|"},
                {"005 entered", f2 + "|"},
                {"005 chosen", f1 + "|"},
                {"005 left", "|"},
                {"place entered", "|120 - По месту жительства индивидуального предпринимателя"},
                {"place left", "|"}}));
  EXPECT_EQ(sumCode, "label");
}

// At its opening size every caption, list and value of the window reads whole: the tabs scroll
// only down, so their lists keep to the window's width, each entry whole when dropped down.
TEST_F(ImputedDecl15aWindowTest, EveryTextReadsWholeAtTheOpeningSize) {
  const std::string ref = CardAdd("Ромашка");
  TFitWatch watch;
  User().In(Window).Then([&](QDialog *D) {
    Form(D).Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = ValuesOf(ref);
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(watch.Cuts, std::vector<std::string>{});
}

// Every list of the window is yellow while it is enabled and takes the button face while it is
// not, for an organisation and for a person.
TEST_F(ImputedDecl15aWindowTest, ListsAreYellowWhileEnabled) {
  std::vector<std::string> odd;
  User().In(Window).Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    for (int type : {0, 1}) {
      f.Sender->Fields.Combo("ComboBoxType")->setCurrentIndex(type);
      for (QComboBox *c : D->findChildren<QComboBox *>()) {
        const bool yellow = c->palette().color(QPalette::Button) == QColor(Qt::yellow);
        if (yellow != c->isEnabled())
          odd.push_back(StrOfInt(type) + " " + QtToCp(c->objectName()));
      }
    }
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = ValuesOf(CardAdd("Ромашка"));
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(odd, std::vector<std::string>{});
}

} // namespace
} // namespace imputeddecl15a

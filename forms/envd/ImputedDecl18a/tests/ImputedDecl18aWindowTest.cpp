// The 2018 window through the kit's host: Section 3 in two steps and its buttons, the Section 4
// list switched by the taxpayer type with its export choice, the 2018 keys saved and read
// back, the register dialog's proposal and rules, the carry-over to the next period and the
// notices' single blink.
#include "forms/envd/ImputedDecl18a/tests/Fixture.h"
#include "forms/envd/common/KktItem.h"
#include "forms/envd/common/Section2List.h"
#include "forms/envd/common/tests/WindowLooks.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxMaster.h"
#include "testkit/Office.h"
#include "testkit/WindowDump.h"

#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>

namespace imputeddecl18a {
namespace {

class ImputedDecl18aWindowTest : public TDeclFixture {
protected:
  // Runs Step in a new entrepreneur's declaration and cancels it unmarked.
  void InWindow(const std::function<void(envd::TFormD060 &)> &Step) {
    User().In("FormD060").Then([&](QDialog *D) {
      envd::TFormD060 &f = Form(D);
      Step(f);
      f.Modified = false;
      ClickButton(D, "BitBtnCancel");
    });
    TDocValues values = NewValues(Person());
    EXPECT_FALSE(Execute(values));
  }
  static void TypeSet(envd::TFormD060 &F, const char *Type) {
    F.Sender->Fields.Combo("ComboBoxType")->setCurrentIndex(std::string(Type) == "1" ? 0 : 1);
  }
  static std::string Caption(QRadioButton *B) { return QtToCp(B->text()); }
};

// Insert adds, Space edits and Delete deletes on each list, each through its window; with
// Ctrl, Shift or Alt held the keys do nothing.
// As the 2017 form: a stop leaves the fields the check had not reached as typed.
// As in 2017, only a person's signer names close: with no taxpayer's kind chosen they stay open.
TEST_F(ImputedDecl18aWindowTest, SignerNamesOpenWithoutATaxpayerKind) {
  EXPECT_EQ(SignerNamesWithoutKind(NewValues(Person())), "open");
}

TEST_F(ImputedDecl18aWindowTest, StopLeavesTheFieldsAfterItUntrimmed) {
  EXPECT_EQ(FieldsAfterAStop(NewValues(Person())),
            (std::vector<std::string>{"\rНе указан \"Налоговый орган-получатель\"!\r", "",
                                      " 495-1234567 ", " 2018 "}));
}

TEST_F(ImputedDecl18aWindowTest, ListKeysAddEditAndDelete) {
  EXPECT_EQ(ListKeys(NewValues(Person()), "П2_ЕН"),
            (std::map<std::string, std::string>{
                {"PanelR1", "Раздел 1;Раздел 1;Внимание!;|1"},
                {"PanelR2", "Раздел 2;Раздел 2;Внимание!;|1"},
                {"PanelKKT", "Запись об экземпляре ККТ;Запись об экземпляре ККТ;Внимание!;|1"}}));
}

// Under each list its totals line: the count of rows under the first column and the sums.
TEST_F(ImputedDecl18aWindowTest, ListsShowTheirTotalsLines) {
  EXPECT_EQ(TotalsLines(NewValues(Person()), "П2_БУ", "П2_ЕН"),
            (std::map<std::string, std::string>{{"PanelR1", "shown|2|1000"},
                                                {"PanelR2", "shown|2|12000|1800"},
                                                {"PanelKKT", "shown|2|20500|0|0"}}));
}

// Each list writes "Ожидайте..." over itself while its columns are built, then shows its rows.
TEST_F(ImputedDecl18aWindowTest, ListsWaitWhileTheirColumnsAreBuilt) {
  EXPECT_EQ(PaintedWhileFilled(NewValues(Person()), FormLists),
            (std::map<std::string, std::string>{{"R1", "[Ожидайте...]|[]"},
                                                {"R2", "[Ожидайте...]|[]"},
                                                {"KKT", "[Ожидайте...]|[]"}}));
}

// The 2018 form spreads line 050: without line 010 a zero line 050 gives each code 0, one that
// would be multiplied by a page's tax leaves Section 1 as it was; the notice comes each time.
TEST_F(ImputedDecl18aWindowTest, Section1WithoutLine010) {
  MainWrite({{"П1_020", "46000000"},
             {"П1_030", "5"},
             {"П2_КВ", "01"},
             {"П2_ОКТМО", "45382000"},
             {"П2_ЕН", "600"},
             {"П3_У", "1000"}});
  std::vector<std::string> boxes, seen;
  User().In("FormD060").Then([&seen](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    for (const char *payable : {"1000", "0"}) {
      TextSet(f.EditR3s050k3, payable);
      f.BitBtnR1Calc->click();
      seen.push_back(f.R1->Value(0, "П1_020") + "=" + f.R1->Value(0, "П1_030"));
    }
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  User().In("Внимание").Then(Note(boxes, mrOK)).In("Внимание").Then(Note(boxes, mrOK));
  TDocValues values = NewValues(Person());
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen, (std::vector<std::string>{"46000000=5", "45382000=0"}));
  EXPECT_EQ(boxes,
            (std::vector<std::string>{"\rРаздел 3 НЕ заполнен!\r", "\rРаздел 3 НЕ заполнен!\r"}));
}

TEST_F(ImputedDecl18aWindowTest, Section3InTwoSteps) {
  struct TCase {
    const char *Type, *Feature, *L010, *L020, *L030, *L040;
    const char *Before, *L050;
  };
  const TCase cases[] = {
      // Half of 010 wins over 400; 030 is closed for an organisation.
      {"1", "1", "1000", "600", "", "", "500", "500"},
      {"1", "1", "1000", "100", "", "", "900", "900"},
      // Line 030 as typed for feature 2, the result not below 0.
      {"2", "2", "1000", "", "1200", "", "0", "0"},
      // An entrepreneur's expenses reduce the tax, not below 0; an organisation's do not count.
      {"2", "1", "1000", "100", "0", "1000", "900", "0"},
      {"2", "1", "1000", "100", "0", "400", "900", "500"},
      {"1", "1", "1000", "100", "", "1000", "900", "900"},
  };
  std::vector<std::string> seen, expected;
  InWindow([&](envd::TFormD060 &f) {
    for (const TCase &c : cases) {
      TypeSet(f, c.Type);
      f.ComboBoxR3s005k3->setCurrentIndex(c.Feature[0] == '1' ? 0 : 1);
      TextSet(f.EditR3s010k3, c.L010);
      TextSet(f.EditR3s020k3, c.L020);
      TextSet(f.EditR3s030k3, c.L030);
      TextSet(f.EditR3s040k3, c.L040);
      f.Modified = false;
      f.ButtonR3s050k2->click();
      const bool marked = f.Modified;
      f.Modified = false;
      f.ButtonR3s050k2->click();
      seen.push_back(TextOf(f.EditR3Befk3) + " " + TextOf(f.EditR3s050k3) +
                     (marked && !f.Modified ? " marked once" : " mark wrong") +
                     (f.EditR3s040k3->isEnabled() ? " 040 open" : ""));
      expected.push_back(std::string(c.Before) + " " + c.L050 + " marked once" +
                         (c.Type[0] == '2' ? " 040 open" : ""));
      TextSet(f.EditR3s050k3, "");
    }
  });
  EXPECT_EQ(seen, expected);
}

// The kind's rule ends with line 005's: entering or changing the taxpayer's kind shows line
// 005's item in Section 3's memo again, as the card's fill does.
TEST_F(ImputedDecl18aWindowTest, Section3MemoFollowsTheKindsRule) {
  EXPECT_EQ(FeatureMemoSeen(NewValues(Person())), (std::vector<std::string>{"", "2", "2", "2"}));
}

// Leaving the tax before the expenses empties both memos, as leaving any field of Section 3
// does.
TEST_F(ImputedDecl18aWindowTest, LeavingTheTaxBeforeTheExpensesEmptiesTheMemos) {
  std::vector<std::string> seen;
  InWindow([&](envd::TFormD060 &f) {
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.PageControl1->setCurrentIndex(4);
    f.EditR3Befk3->setFocus();
    f.MemoR3->setPlainText(QStringLiteral("3"));
    f.Sender->MemoForm->setPlainText(QStringLiteral("F"));
    f.ButtonR3s050k2->setFocus();
    seen.push_back(QtToCp(f.MemoR3->toPlainText()) + "|" +
                   QtToCp(f.Sender->MemoForm->toPlainText()));
  });
  EXPECT_EQ(seen, std::vector<std::string>{"|"});
}

// Every list of the window is yellow while open, button face while closed.
TEST_F(ImputedDecl18aWindowTest, ListsYellowWhileOpen) {
  EXPECT_EQ(ListsOffYellow(NewValues(CardAdd("Ромашка"))), std::vector<std::string>());
}

// The Section 3 fields' backgrounds read back from their palettes, one letter each for lines
// 010, 020, 030, the tax before the expenses, 040 and 050: G money green, W window, B button
// face; then the line codes 020, 030, the button 040 and the remark: + enabled, - greyed.
TEST_F(ImputedDecl18aWindowTest, Section3Colours) {
  struct TCase {
    const char *Type;
    int Feature; // the item of line 005, -1 none
    const char *Colours;
  };
  const TCase cases[] = {
      {"2", 0, "GWWBGG ++++"}, {"2", 1, "GBWBGG -+++"}, {"2", -1, "GBBBBG ----"},
      {"1", 0, "GWBBBG +---"}, {"1", 1, "GBBBBG ----"},
  };
  std::vector<std::string> seen, expected;
  InWindow([&](envd::TFormD060 &f) {
    const QPalette standard = f.style()->standardPalette();
    const auto letter = [&](const QLineEdit *E) {
      const QColor c = E->palette().color(QPalette::Base);
      return c == QColor(0xC0, 0xDC, 0xC0)           ? 'G'
             : c == standard.color(QPalette::Base)   ? 'W'
             : c == standard.color(QPalette::Button) ? 'B'
                                                     : '?';
    };
    for (const TCase &c : cases) {
      TypeSet(f, c.Type);
      f.ComboBoxR3s005k3->setCurrentIndex(c.Feature);
      std::string colours;
      for (const QLineEdit *e : {f.EditR3s010k3, f.EditR3s020k3, f.EditR3s030k3, f.EditR3Befk3,
                                 f.EditR3s040k3, f.EditR3s050k3})
        colours += letter(e);
      colours += ' ';
      for (const char *code : {"020", "030"})
        for (QLabel *l :
             f.findChild<QWidget *>(QStringLiteral("TabSheetR3"))->findChildren<QLabel *>())
          if (QtToCp(l->text()) == code)
            colours += l->isEnabled() ? '+' : '-';
      // Line 040's code is its button.
      colours += f.ButtonR3s040k2->isEnabled() ? '+' : '-';
      colours += f.LabelR3Remark->isEnabled() ? '+' : '-';
      seen.push_back(std::string(c.Type) + "/" + StrOfInt(c.Feature + 1) + " " + colours);
      expected.push_back(std::string(c.Type) + "/" + StrOfInt(c.Feature + 1) + " " + c.Colours);
    }
  });
  EXPECT_EQ(seen, expected);
}

// Add with a register selected opens the dialog filled from that row, its limit the tax before
// the expenses less the whole Section 4 total; the copy is added as a new row.
TEST_F(ImputedDecl18aWindowTest, AddStartsFromTheSelectedRow) {
  std::vector<std::string> filled, rows;
  std::string limit;
  InWindow([&](envd::TFormD060 &f) {
    TypeSet(f, "2");
    f.ComboBoxR3s005k3->setCurrentIndex(0);
    TextSet(f.EditR3s010k3, "9000");
    f.Kkt->Add({"А", "Москва", "11", "22", "20180101", "18000", "1000", "2000"});
    const int second = f.Kkt->Add({"Б", "ТВЕРЬ", "33", "44", "20180215", "15000", "0", "3000"});
    f.MasterKKT->ColLi->RowSelect(second);
    User().In("FormKKTitem").Then([&](QDialog *K) {
      for (const char *name : {"EditModel", "EditAddr", "EditNumZ", "EditNumR", "EditDateR",
                               "EditSum", "EditSumBef", "EditSumCur"})
        filled.push_back(TextOf(K->findChild<QLineEdit *>(QString::fromLatin1(name))));
      limit = QtToCp(K->findChild<QLabel *>(QStringLiteral("LabelRemK3"))->text());
      ClickButton(K, "BitBtnOK");
    });
    f.KktAdd();
    for (int row : f.Kkt->Order())
      rows.push_back(f.Kkt->Value(row, "ПККТ_М") + "/" + f.Kkt->Value(row, "ПККТ_Др") + "/" +
                     f.Kkt->Value(row, "ПККТ_Уи"));
  });
  EXPECT_EQ(filled, (std::vector<std::string>{"Б", "ТВЕРЬ", "33", "44", "15.02.2018", "15000", "0",
                                              "3000"}));
  EXPECT_EQ(limit, "(9000 - 5000) = 4000");
  EXPECT_EQ(rows,
            (std::vector<std::string>{"А/20180101/2000", "Б/20180215/3000", "Б/20180215/3000"}));
}

TEST_F(ImputedDecl18aWindowTest, Section4ByTypeAndExportChoice) {
  std::map<std::string, std::string> seen;
  InWindow([&](envd::TFormD060 &f) {
    TypeSet(f, "1");
    seen["org"] = std::string(f.PanelKKT->isHidden() ? "list hidden" : "list shown") +
                  (f.LabelKKTtop->isHidden() ? "" : ", notice");
    TypeSet(f, "2");
    seen["person"] = std::string(f.PanelKKT->isHidden() ? "list hidden" : "list shown") +
                     (f.LabelKKTtop->isHidden() ? "" : ", notice");
    seen["empty"] =
        Caption(f.RadioButtonKKTsum) +
        (f.RadioButtonKKTall->isEnabled() || f.BitBtnKKTrtf->isEnabled() ? " open" : " closed");
    for (const char *now : {"100", "0", "0.00"})
      f.Kkt->Add({"М", "А", "1", "2", "20180101", "15000", "0", now});
    f.KktChoiceShow();
    seen["three"] =
        Caption(f.RadioButtonKKTsum) +
        (f.RadioButtonKKTall->isEnabled() && f.BitBtnKKTrtf->isEnabled() ? " open" : " closed");
    // "040" takes the total used now.
    f.ComboBoxR3s005k3->setCurrentIndex(0);
    f.Modified = false;
    f.ButtonR3s040k2->click();
    seen["040"] = TextOf(f.EditR3s040k3) + (f.Modified ? " marked" : "");
  });
  EXPECT_EQ(seen["org"], "list hidden, notice");
  EXPECT_EQ(seen["person"], "list shown");
  EXPECT_EQ(seen["empty"], "ненулевая closed");
  EXPECT_EQ(seen["three"], "ненулевая (выгружаемых строк: 1) open");
  // The decimals of the longest operand stay.
  EXPECT_EQ(seen["040"], "100.00 marked");
}

// A record with the export choice, registers and the 2017 deduction keys: the choice and the
// rows come back, line 040 stays empty, the tax before the expenses is computed, and a save
// keeps the 2017 keys and the hidden OKVED code.
TEST_F(ImputedDecl18aWindowTest, KeysSavedAndReadBack) {
  struct TCase {
    const char *Stored; // nullptr: no item
    bool NonZeroOnly;
  };
  // Only the stored "1" itself chooses the rows used now; " 1" is another value.
  for (const TCase &c : {TCase{"1", true}, TCase{"0", false}, TCase{"7", false}, TCase{" 1", false},
                         TCase{nullptr, false}}) {
    std::vector<std::pair<std::string, std::string>> items = {
        {"Ф_ОКВЭД", "52.11"}, {"П3_Пр", "1"},      {"П3_ЕН", "1000"},   {"П3_Рб", "100"},
        {"П3_ККТ1", "18000"}, {"П3_ККТ2", "6000"}, {"П3_ККТ3", "2000"}, {"П3_У", "900"}};
    for (const char *model : {"Б", "А"})
      for (auto [k, v] : {std::pair{"ПККТ_М", model},
                          {"ПККТ_А", "Москва"},
                          {"ПККТ_Нз", " 1 "},
                          {"ПККТ_Нр", "2"},
                          {"ПККТ_Др", "20180101"},
                          {"ПККТ_У", "15000"},
                          {"ПККТ_Ур", "1000"},
                          {"ПККТ_Уи", "300"}})
        items.push_back({k, v});
    if (c.Stored)
      items.push_back({"П4Ъ", c.Stored});
    MainWrite(items);
    std::map<std::string, std::string> seen;
    User().In("FormD060").Then([&](QDialog *D) {
      envd::TFormD060 &f = Form(D);
      seen["sum"] = f.RadioButtonKKTsum->isChecked() ? "1" : "0";
      seen["all"] = f.RadioButtonKKTall->isChecked() ? "1" : "0";
      seen["040"] = TextOf(f.EditR3s040k3);
      seen["before"] = TextOf(f.EditR3Befk3);
      seen["okved"] =
          f.findChild<QWidget *>(QStringLiteral("EditOKVED"))->isHidden() ? "hidden" : "shown";
      seen["rows"] = StrOfInt(f.Kkt->Count());
      // The check has its own tests; this one is about the keys.
      f.OnCheck = [] { return true; };
      f.ModifiedForce();
      ClickButton(D, "BitBtnOK");
    });
    TDocValues values = NewValues(Person());
    ASSERT_TRUE(Execute(values));
    const std::string at = c.Stored ? c.Stored : "none";
    EXPECT_EQ(seen["sum"], c.NonZeroOnly ? "1" : "0") << at;
    EXPECT_EQ(seen["all"], c.NonZeroOnly ? "0" : "1") << at;
    EXPECT_EQ(seen["040"], "") << at;
    EXPECT_EQ(seen["before"], "900") << at;
    EXPECT_EQ(seen["okved"], "hidden") << at;
    EXPECT_EQ(seen["rows"], "2") << at;
    std::map<std::string, std::string> card = MainCard();
    EXPECT_EQ(card["П4Ъ"], c.NonZeroOnly ? "1" : "0") << at;
    EXPECT_EQ(card["П3_ККТ1"], "18000") << at;
    EXPECT_EQ(card["П3_ККТ3"], "2000") << at;
    EXPECT_EQ(card["Ф_ОКВЭД"], "52.11") << at;
    EXPECT_EQ(card["П3_У"], "900") << at;
    // The rows in the order the list shows them, their values trimmed.
    EXPECT_EQ(FixtureCardItems(Doc + "Main.LXB", "Основные", "ПККТ_М"),
              (std::vector<std::string>{"Б", "А"}))
        << at;
    EXPECT_EQ(FixtureCardItems(Doc + "Main.LXB", "Основные", "ПККТ_Нз"),
              (std::vector<std::string>{"1", "1"}))
        << at;
    EXPECT_EQ(FixtureCardItems(Doc + "Main.LXB", "Основные", "ПККТ_Уи"),
              (std::vector<std::string>{"300", "300"}))
        << at;
    OsFileDelete(Doc + "Main.LXB");
  }
}

TEST_F(ImputedDecl18aWindowTest, RegisterDialogProposesAndChecks) {
  struct TCase {
    const char *Tax, *Others, *Sum, *Before, *Limit, *Proposed;
  };
  const TCase cases[] = {
      {"5000", "4000", "20000", "0", "1000", "1000"},
      {"5000", "6000", "15000", "0", "0", "0"},
      {"50000", "0", "20000", "0", "50000", "18000"},
      {"3000", "0", "15000", "10000", "3000", "3000"},
  };
  std::vector<std::string> seen, expected, texts;
  InWindow([&](envd::TFormD060 &f) {
    for (const TCase &c : cases) {
      envd::TFormKKTitem d(&f, true);
      d.RowSet({"М", "А", "1", "2", "20180101", c.Sum, c.Before, ""});
      d.LimitSet(c.Tax, c.Others);
      d.ButtonSumCurClick();
      seen.push_back(QtToCp(d.LabelRemK3->text()) + " " + TextOf(d.EditSumCur));
      expected.push_back(std::string("(") + c.Tax + " - " + c.Others + ") = " + c.Limit + " " +
                         c.Proposed);
    }
    // Used earlier above the sum is asked first; kept, used now is held to a remainder of 0.
    envd::TFormKKTitem d(&f, true);
    d.RowSet({"М", "А", "1", "2", "20180101", "15000", "16000", "7000"});
    User().In("Внимание!").Then(Note(texts, mrCancel));
    User().In("Внимание!").Then(Note(texts, mrOK));
    seen.push_back(d.Validate() ? "passed" : "returned");
  });
  expected.push_back("returned");
  EXPECT_EQ(seen, expected);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "\r\"...ранее использованная сумма\"\rне может превышать \"Сумму "
                      "расходов...\"!\r\rУказано = \"16000\",\rа \"Сумма расходов...\" = "
                      "\"15000\"\r");
  EXPECT_EQ(texts[1], "\r\"...используется в отчетном периоде\"\rне может превышать "
                      "остаток\r\r(\"Сумма расходов...\" - \"...ранее исп.\")!\r\rУказано = "
                      "\"7000\",\rа Остаток = (15000 - 16000) = \"0\"\r");
}

// The register's sums are whole roubles: what the row holds is rewritten so as the dialog
// shows, and the sum fields take digits only.
TEST_F(ImputedDecl18aWindowTest, RegisterDialogSumsInWholeRoubles) {
  std::vector<std::string> seen;
  InWindow([&](envd::TFormD060 &f) {
    f.MasterKKT->ColLi->RowSelect(
        f.Kkt->Add({"М", "А", "1", "2", "20180101", "1500.50", " 100.4 ", ""}));
    User().In("FormKKTitem").Then([&](QDialog *K) {
      auto *d = static_cast<envd::TFormKKTitem *>(K);
      for (QLineEdit *e : {d->EditSum, d->EditSumBef, d->EditSumCur})
        seen.push_back(TextOf(e));
      d->EditSumCur->setFocus();
      d->EditSumCur->selectAll();
      QTest::keyClicks(d->EditSumCur, QStringLiteral("1.5-"));
      seen.push_back(TextOf(d->EditSumCur));
      K->reject();
    });
    f.KktEdit();
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"1501", "100", "0", "15"}));
}

// The 2018 register dialog: the part used earlier in button face, the part used now money
// green; the Section 4 list's two new columns as wide as the sum's sample.
TEST_F(ImputedDecl18aWindowTest, RegisterDialogColoursAndSection4Columns) {
  std::vector<std::string> seen;
  InWindow([&](envd::TFormD060 &f) {
    const QPalette standard = f.style()->standardPalette();
    envd::TFormKKTitem d(&f, true);
    for (const QLineEdit *e : {d.EditSum, d.EditSumBef, d.EditSumCur}) {
      const QColor c = e->palette().color(QPalette::Base);
      seen.push_back(c == QColor(0xC0, 0xDC, 0xC0)           ? "green"
                     : c == standard.color(QPalette::Button) ? "button face"
                     : c == standard.color(QPalette::Base)   ? "window"
                                                             : "other");
    }
    seen.push_back(envd::ListWidths(f.MasterKKT->ColLi));
  });
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "window", "button face", "green",
                      "16px|10>' 99999999999 '|75>' 99999999999 '|' 99999999999 '|"
                      "' 9999-9999-9999-9999 '|' 00.00.0000 '|' 9999999.99 '|' 9999999.99 '|"
                      "' 9999999.99 '|10px|"}));
}

// The 2018 explanatory note from its button: row "4" of a register's block is the part used
// now and the closing total line 040 as typed, laid out as the note is.
TEST_F(ImputedDecl18aWindowTest, ExplanatoryNoteTakesThePartsUsedNow) {
  HostOf().Globals().Print = "true";
  InWindow([&](envd::TFormD060 &f) {
    TypeSet(f, "2");
    f.ComboBoxR3s005k3->setCurrentIndex(0);
    f.Kkt->Add({"ККМ-1", "МОСКВА", "11", "22", "20180101", "18000", "1000", "2500"});
    f.Kkt->Add({"ККМ-2", "ТВЕРЬ", "33", "44", "20180215", "15000", "0", "3700"});
    TextSet(f.EditR3s040k3, "6100");
    TextSet(f.findChild<QLineEdit *>(QStringLiteral("EditYear")), " 2018 ");
    f.BitBtnKKTrtf->click();
  });
  const std::string rtf = Doc + "Poyasn.rtf";
  // The year as typed: the note runs without the check that trims it.
  EXPECT_NE(FileBytes(rtf).find("\\b\\fs20 \r\n 2018 \\cell }"), std::string::npos);
  const std::vector<std::string> lines = OfficeLines(TOffice::Text(rtf));
  const std::string sum = "Сумма расходов по приобретению экземпляра ККТ, уменьшающая ЕНВД "
                          "(сумма расходов на один экземпляр ККТ не может превышать 18 000 "
                          "рублей)",
                    total = "Общая сумма расходов по приобретению ККТ, уменьшающая общую сумму "
                            "ЕНВД, подлежащую уплате в бюджет за налоговый период";
  EXPECT_EQ(OfficeRunsMissing(lines, {{"1", "ККМ-1", "МОСКВА"},
                                      {"4", sum, "2500"},
                                      {"2", "ККМ-2", "ТВЕРЬ"},
                                      {"4", sum, "3700"},
                                      {total, "6100"}}),
            "");
  const std::string flat = TOffice::Flat(rtf);
  struct TStyled {
    std::string Text;
    const char *Property;
  };
  const std::vector<TStyled> styled = {
      {"Пояснительная записка", "fo:font-size=\"14pt\""},
      {"Пояснительная записка", "fo:text-align=\"center\""},
      {"для отдельных видов деятельности", "fo:font-size=\"12pt\""},
      {"Наименование модели контрольно-кассовой техники (ККТ)", "fo:font-size=\"5pt\""},
      {"ФИО Индивидуального предпринимателя", "fo:font-size=\"5pt\""},
      {"Налоговый период (код)", "fo:text-align=\"end\""},
      {"ККМ-1", "fo:text-align=\"center\""},
      {"2500", "fo:text-align=\"center\""}};
  for (const TStyled &s : styled)
    EXPECT_TRUE(OfficeRunStyled(flat, s.Text, s.Property)) << s.Text << " " << s.Property;
  // Left-aligned: neither centred nor to the right.
  for (const std::string &left : {std::string("Заводской номер модели ККТ"), total})
    for (const char *other : {"fo:text-align=\"center\"", "fo:text-align=\"end\""})
      EXPECT_FALSE(OfficeRunStyled(flat, left, other)) << left << " " << other;
  for (const std::string &bold : {std::string("ККМ-1"), std::string("2500"), total})
    EXPECT_TRUE(OfficeRunBold(flat, bold)) << bold;
  for (const std::string &plain : {std::string("Налоговый период (код)"), sum})
    EXPECT_FALSE(OfficeRunBold(flat, plain)) << plain;
  const std::vector<std::string> places = RtfRowPlaces(FileBytes(rtf));
  // The period row, the name and INN boxes with their captions, then each block's model row,
  // caption row and one definition for its four numbered rows; four blocks, then the closing
  // total.
  std::vector<std::string> expected = {"-56 28: 3969 4536 6804 7938 9639", "-56 28: 9639",
                                       "-56 28: 9639", "-56 28: 9639", "-56 28: 9639"};
  for (int block = 0; block < 4; ++block) {
    expected.insert(expected.end(), 2, "-56 28: 567 9639");
    expected.push_back("-56 28: 567 6804 9639");
  }
  expected.push_back("-56 28: 7371 9639");
  EXPECT_EQ(places, expected);
}

TEST_F(ImputedDecl18aWindowTest, NextPeriodCarriesTheRegistersOver) {
  std::vector<std::string> seen, boxes;
  InWindow([&](envd::TFormD060 &f) {
    f.Kkt->Add({"А", "", "1", "2", "20180101", "18000", "0", "6000"});
    f.Kkt->Add({"Б", "", "1", "2", "20180101", "10000", "8000", "5000"});
    TextSet(f.Sender->Fields.Edit("EditYear"), "2018");
    f.Sender->CodeSet("ComboBoxPeriod", "24");
    const auto note = [&] {
      for (int row : f.Kkt->Order())
        seen.push_back(f.Kkt->Value(row, "ПККТ_Ур") + "/" + f.Kkt->Value(row, "ПККТ_Уи"));
      seen.push_back(f.Year() + "/" + f.Period());
    };
    // Refused, nothing moves; confirmed, the registers carry over.
    User().In("Внимание!").Then(Note(boxes, mrCancel));
    f.BitBtnPeriod->click();
    note();
    User().In("Внимание!").Then(Note(boxes, mrOK));
    f.BitBtnPeriod->click();
    note();
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"0/6000", "8000/5000", "2018/24", "6000/12000",
                                            "10000/0", "2019/21"}));
  EXPECT_EQ(boxes.size(), 2u);
}

// The Section 4 list shows a register's stored YYYYMMDD date as DD.MM.YYYY and sorts it by the
// stored date.
TEST_F(ImputedDecl18aWindowTest, Section4ShowsDatesAsDayMonthYear) {
  EXPECT_EQ(KktDatesShown(NewValues(Person())),
            (std::vector<std::string>{"|01.01.2018||05.03.2017", "||05.03.2017|01.01.2018"}));
}

// The notices' colour tick by tick: red every third of 31 ticks.
constexpr const char *Blink = "..R..R..R..R..R..R..R..R..R..R.";

// The notices blink for 31 ticks after the first activation: window-text colour on two ticks,
// red on the third; then they stay still, and a later activation does not start them again.

TEST_F(ImputedDecl18aWindowTest, NoticesBlinkOnce) {
  std::vector<std::string> seen;
  InWindow([&](envd::TFormD060 &f) {
    ASSERT_EQ(f.LabelTop.size(), 2u);
    const auto red = [&f] {
      return f.LabelTop[1]->palette().color(QPalette::WindowText) == QColor(Qt::red);
    };
    // A loaded machine may have let the timer tick before the window came to the user: the
    // label shows the colour of the ticks so far, and the blink goes on from there.
    const bool on = f.Timer1->isActive();
    f.Timer1->stop();
    const size_t before = size_t(f.Timer1Tag);
    seen.push_back(std::string(red() == (before % 3 == 0) ? "red" : "plain") + (on ? " on" : ""));
    std::string ticks;
    for (size_t t = before; t < 31; ++t) {
      f.Timer1Timer();
      ticks += red() ? "R" : ".";
    }
    seen.push_back(std::string(Blink).substr(0, before) + ticks);
    seen.push_back(f.Timer1->isActive() ? "on" : "off");
    // A dialog opened and closed activates the window again.
    User().In("FormSmall").Then([](QDialog *S) { S->done(mrCancel); });
    f.Section1Add();
    seen.push_back(f.Timer1->isActive() ? "on" : "off");
    seen.push_back(QtToCp(f.LabelTop[1]->text()));
  });
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "red on", Blink, "off", "off",
                      "В зарегистрированном приказе указан формат 5.08, а ФНС требует указания "
                      "5.09!"}));
}

// Under the Section 4 list its bottom panel: the export choice above the note's button.
TEST_F(ImputedDecl18aWindowTest, Section4BottomPanelUnderTheList) {
  std::vector<std::string> seen;
  InWindow([&](envd::TFormD060 &f) {
    const TWindowDump d = WindowDump(&f);
    for (const char *name :
         {"LabelKKTbottom", "RadioButtonKKTall", "RadioButtonKKTsum", "BitBtnKKTrtf"})
      seen.push_back(std::string(name) + " in " + (d.Find(name) ? d.Find(name)->Parent : "-"));
    seen.push_back(d.Before("PanelKKT", "PanelKKTbottom") ? "list, bottom" : "out of order");
    seen.push_back(d.Before("LabelKKTbottom", "RadioButtonKKTall") &&
                           d.Before("RadioButtonKKTall", "RadioButtonKKTsum") &&
                           d.Before("RadioButtonKKTsum", "BitBtnKKTrtf")
                       ? "label, all, sum, note"
                       : "out of order");
  });
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "LabelKKTbottom in PanelKKTbottom", "RadioButtonKKTall in PanelKKTbottom",
                      "RadioButtonKKTsum in PanelKKTbottom", "BitBtnKKTrtf in PanelKKTbottom",
                      "list, bottom", "label, all, sum, note"}));
}

// For an organisation the list is hidden: its notice stands under the heading at the top of the
// page and the export choice stays at its foot.
TEST_F(ImputedDecl18aWindowTest, Section4NoticeAtTheTopForAnOrganisation) {
  std::vector<std::string> seen;
  InWindow([&](envd::TFormD060 &f) {
    f.PageControl1->setCurrentIndex(5);
    QCoreApplication::processEvents();
    QWidget *page = f.PageControl1->currentWidget();
    // The tab carries no heading of its own above the list or the notice.
    seen.push_back(envd::LabelsBeside(page, f.PanelKKT));
    TypeSet(f, "1");
    QCoreApplication::processEvents();
    seen.push_back(envd::LabelsBeside(page, f.PanelKKT));
    const auto top = [page](QWidget *W) { return W->mapTo(page, QPoint(0, 0)).y(); };
    seen.push_back(top(f.LabelKKTtop) < page->height() / 4 ? "notice at the top" : "notice lower");
    seen.push_back(top(f.PanelKKTbottom) + f.PanelKKTbottom->height() > page->height() * 3 / 4
                       ? "choice at the foot"
                       : "choice higher");
  });
  const std::string choice =
      "Выгружать в Файл строки, в которых используемая в отчетном периоде сумма расходов:|";
  EXPECT_EQ(seen,
            (std::vector<std::string>{choice,
                                      "Раздел 4 доступен для заполнения только индивидуальным "
                                      "предпринимателям!|" +
                                          choice,
                                      "notice at the top", "choice at the foot"}));
}

// At its opening size every caption, heading and value of the window reads whole, for an
// entrepreneur with a register and for an organisation, and so does the register dialog.
TEST_F(ImputedDecl18aWindowTest, EveryTextReadsWholeAtTheOpeningSize) {
  EXPECT_EQ(CutsWhileShown([this](envd::TFormD060 &f) {
              f.Kkt->Add({"МОДЕЛЬ", "АДРЕС", "1", "2", "20180101", "15000", "0", "100"});
              f.KktChoiceShow();
              User().In("FormKKTitem").Then([](QDialog *S) { S->reject(); });
              f.KktAdd();
            }),
            std::vector<std::string>{});
}

// The register dialog opens on the model, and Tab runs down its fields, through the "050"
// button, to the part used now before it reaches the dialog's buttons.
TEST_F(ImputedDecl18aWindowTest, RegisterDialogOpensOnTheModelAndTabsDownTheFields) {
  std::vector<std::string> seen;
  InWindow([&](envd::TFormD060 &f) {
    User().In("FormKKTitem").Then([&](QDialog *S) {
      QCoreApplication::processEvents();
      QWidget *w = S->focusWidget();
      seen.push_back(w ? QtToCp(w->objectName()) : "none");
      const TWindowDump d = WindowDump(S);
      std::string at = "EditModel";
      for (int n = 0; n < 10; ++n)
        seen.push_back(at = d.TabNext(at));
      S->reject();
    });
    f.KktAdd();
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"EditModel", "EditAddr", "EditNumZ", "EditNumR",
                                            "EditDateR", "EditSum", "EditSumBef", "ButtonSumCur",
                                            "EditSumCur", "BitBtnOK", "BitBtnCancel"}));
}

} // namespace
} // namespace imputeddecl18a

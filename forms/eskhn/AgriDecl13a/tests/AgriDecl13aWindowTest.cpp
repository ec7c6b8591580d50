// The 2013 declaration window through the kit's host over the real organisations catalogue: a
// new declaration filled from the card, computed and saved with its lists as positions; typed
// amounts that bring the close question; a converted declaration opening unchanged; the
// check's findings with their tab and focus.
#include "forms/fns/common/tests/TaxDeclFixture.h"
#include "forms/eskhn/AgriDecl13a/Edition.h"
#include "forms/eskhn/AgriDecl13a/Editor13.h"
#include "forms/eskhn/AgriDecl13a/tests/Golden13.h"
#include "forms/eskhn/common/tests/EshnFixture.h"

#include "framework/output/EFFile.h"
#include "framework/storage/LxStr.h"
#include "testkit/WindowDump.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <algorithm>

namespace agridecl13a {
namespace {

// The function itself, not its result, is passed to Edition. Calling TestHost() inside the
// initialiser would enter the static again while it is still being built. The tests share this one
// host for the life of the process, so its state carries over from one test to the next.
kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

class AgriDecl13aWindowTest : public eskhn::TEshnFixture {
protected:
  AgriDecl13aWindowTest() : TEshnFixture(TestHost, "ESHN13/") {}
  // The cast is unchecked: it holds only for a dialog that really is a TFormD060, which is why the
  // tests use it inside steps queued for "FormD060".
  static TFormD060 &Form13(QDialog *D) { return *static_cast<TFormD060 *>(D); }
};

TEST_F(AgriDecl13aWindowTest, NewDeclarationFilledComputedAndSaved) {
  const std::string ref = Organisation();
  TDocValues values = NewValues(ref, "2013");
  std::map<std::string, std::string> seen;
  // The step is queued here and runs only inside Execute, while the window is open. It captures
  // the locals by reference, so they must outlive that call. What it sees goes into a map, and the
  // expectations follow after the window has closed.
  User().In("FormD060").Then([&](QDialog *D) {
    TFormD060 &f = Form13(D);
    // Flags are kept as "1" or an empty string so that they fit in the same map as the texts.
    seen["print"] = f.BitBtnPrint->isEnabled() ? "1" : "";
    seen["002"] = QtToCp(f.ComboBox002->currentText());
    seen["place"] = QtToCp(f.Sender->Fields.Combo("ComboBoxKodPlace")->currentText()).substr(0, 3);
    seen["001"] = StrOfInt(f.ComboBox001->currentIndex());
    // Read before anything is typed: filling the new declaration from the card must not count as
    // the user's change.
    seen["mark"] = f.Modified ? "1" : "";
    // The Section 2.1 heading as the form words it, its misprint included.
    for (QLabel *l :
         D->findChild<QWidget *>(QStringLiteral("TabSheetR21"))->findChildren<QLabel *>())
      if (l->text().startsWith(QStringLiteral("Раздел 2.1.")))
        seen["heading"] = QtToCp(l->text());
    Type(D, "Edit2_010", "1000000");
    Type(D, "Edit2_020", "400000");
    Type(D, "Edit2_040", "50000");
    Type(D, "Edit003", "20000");
    Type(D, "EditYear020", "2011");
    Type(D, "Edit020", "100000");
    Type(D, "EditYear140", "2012");
    Type(D, "Edit140", "50000");
    Click(D, "ButtonAll");
    for (const char *n :
         {"Edit2_030", "Edit2_050", "Edit004", "Edit005", "Edit010", "Edit120", "Edit130"})
      seen[n] = Text(D, n);
    // Moving to the second code makes the list report a change, which puts that code's text into
    // Memo1. The first 26 characters are the code without its caption. The list then goes back to
    // the first entry, because its position is saved and "0" is expected in the record.
    f.ComboBox001->setCurrentIndex(1);
    seen["memo"] = QtToCp(f.Memo1->toPlainText()).substr(0, 26);
    f.ComboBox001->setCurrentIndex(0);
    f.BitBtnOK->click();
  });
  ASSERT_TRUE(Execute(values));
  EXPECT_EQ(seen["print"], "");
  EXPECT_EQ(seen["002"], "45382000");
  EXPECT_EQ(seen["place"], "210");
  EXPECT_EQ(seen["001"], "0");
  EXPECT_EQ(seen["mark"], "");
  EXPECT_EQ(seen["heading"],
            "Раздел 2.1. Расчет суммы убытка, уменьшающей налоговую базу по единому "
            "сельскохозяйственному налогу за налогоаый период");
  EXPECT_EQ(seen["Edit2_030"], "600000");
  EXPECT_EQ(seen["Edit2_050"], "33000");
  EXPECT_EQ(seen["Edit004"], "13000");
  EXPECT_EQ(seen["Edit005"], "0");
  EXPECT_EQ(seen["Edit010"], "100000");
  EXPECT_EQ(seen["Edit120"], "0");
  EXPECT_EQ(seen["Edit130"], "50000");
  EXPECT_EQ(seen["memo"], "182 1 05 03020 01 1000 110");
  std::map<std::string, std::string> card = MainCard();
  const std::map<std::string, std::string> expected = {
      {"Ф_Тип", "0"},         {"Ф_ИНН", "7707083893"}, {"Д_М", "1"},
      {"Д_П", "0"},           {"Д_Г", "2013"},         {"П1_001", "0"},
      {"П1_002", "45382000"}, {"П1_003", "20000"},     {"П1_004", "13000"},
      {"П2_030", "600000"},   {"П2_050", "33000"},     {"П2.1_010", "100000"},
      {"П2.1_020Г", "2011"},  {"П2.1_020", "100000"},  {"П2.1_140Г", "2012"},
      {"П2.1_140", "50000"},  {"П2.1_130", "50000"}};
  for (const auto &[key, value] : expected)
    EXPECT_EQ(card[key], value) << key;
  // Tested with count, since reading the key through the map's brackets would insert it.
  EXPECT_EQ(card.count("R3ok"), 0u);
  // The record holds the period as position "0", but the values returned to the caller carry its
  // code, "34", from the entry "34 - Год".
  EXPECT_EQ(values[dvPeriod], "34");
}

// Each line of Sections 1 and 2 as the form gives it: its number, then its caption, then its
// field, each on the line's row.
TEST_F(AgriDecl13aWindowTest, SectionLinesNumberedBesideTheirCaptions) {
  // Each tab's grid is written out row by row as "|number|caption|field|button", so one comparison
  // covers the wording, the order and the alignment. A row without widgets would add an empty
  // string, so the expected vectors also fix the number of rows.
  std::map<std::string, std::vector<std::string>> seen;
  User().In("FormD060").Then([&](QDialog *D) {
    for (const char *tab : {"TabSheetR1", "TabSheetR2"}) {
      QWidget *page = D->findChild<QWidget *>(QString::fromLatin1(tab));
      auto *grid = page->findChild<QGridLayout *>();
      for (int r = 0; r < grid->rowCount(); ++r) {
        std::string row;
        for (int c = 0; c < grid->columnCount(); ++c)
          if (QLayoutItem *item = grid->itemAtPosition(r, c); item && item->widget()) {
            auto *l = qobject_cast<QLabel *>(item->widget());
            // A label is represented by its text and any other widget by its object name, which is
            // how the fields and the line buttons appear in the expected rows.
            const std::string cell = l ? QtToCp(l->text()) : QtToCp(item->widget()->objectName());
            // A widget that spans several columns is returned for each of them, so a cell equal to
            // the last one written is skipped. A field across two columns thus gives "|Edit003"
            // once. The part after the last bar is the previous cell; an empty row has none and
            // takes its first cell unconditionally.
            if (row.empty() || row.substr(row.rfind('|') + 1) != cell)
              row += "|" + cell;
          }
        seen[tab].push_back(row);
      }
    }
    Click(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Organisation(), "2013");
  Execute(values);
  EXPECT_EQ(seen["TabSheetR1"],
            (std::vector<std::string>{
                "|001|Код бюджетной классификации|ComboBox001",
                "|002|Код по ОКАТО / ОКТМО (с 01.01.2014)|ComboBox002",
                "|003|Сумма авансового платежа по единому сельскохозяйственному налогу, "
                "исчисленная к уплате по итогам отчетного периода|Edit003",
                "|004|Сумма единого сельскохозяйственного налога, подлежащая уплате по итогам "
                "налогового периода (стр.050 Разд.2 - стр.003, если стр.050 Разд.2 > "
                "стр.003)|Edit004|Button004",
                "|005|Сумма единого сельскохозяйственного налога к уменьшению за налоговый "
                "период (стр.003 - стр.050 Разд.2, если стр.050 Разд.2 < стр.003)|Edit005|"
                "Button005"}));
  EXPECT_EQ(seen["TabSheetR2"],
            (std::vector<std::string>{
                "|010|Сумма доходов на налоговый период, учитываемых при определении налоговой "
                "базы по единому сельскохозяйственному налогу|Edit2_010",
                "|020|Сумма расходов на налоговый период, учитываемых при определении налоговой "
                "базы по единому сельскохозяйственному налогу|Edit2_020",
                "|030|Налоговая база по единому сельскохозяйственному налогу за налоговый период "
                "(стр.010 - стр.020, если стр.010 > стр.020)|Edit2_030|Button2_030",
                "|040|Сумма убытка, полученного в предыдущем (предыдущих) налоговом (налоговых) "
                "периоде (периодах), уменьшающая налоговую базу за налоговый период|Edit2_040",
                "|050|Сумма единого сельскохозяйственного налога, исчисленного за налоговый "
                "период ((стр.030 - стр.040) * 6 / 100)|Edit2_050|Button2_050"}));
}

// The record takes the lines in the form's order: Sections 1 and 2, the amounts of Section 2.1
// in line order, then its twenty years.
TEST_F(AgriDecl13aWindowTest, LinesSavedInTheFormsOrder) {
  const std::string ref = Organisation();
  std::vector<std::string> order = {"П1_001", "П1_002", "П1_003", "П1_004", "П1_005",
                                    "П2_010", "П2_020", "П2_030", "П2_040", "П2_050"};
  std::vector<std::string> years;
  for (int line = 10; line <= 230; line += 10) {
    const std::string key = "П2.1_" + StrPadLeft(StrOfInt(line), '0', 3);
    order.push_back(key);
    if (line != 10 && line != 120 && line != 130)
      years.push_back(key + "Г");
  }
  order.insert(order.end(), years.begin(), years.end());
  User().In("FormD060").Then([&](QDialog *D) {
    TFormD060 &f = Form13(D);
    for (const std::string &key : order)
      if (key != "П1_001" && key != "П1_002")
        Type(D, ControlName13(key), key.ends_with("Г") ? "2011" : "7");
    f.OnCheck = [] { return true; };
    f.BitBtnOK->click();
  });
  TDocValues values = NewValues(ref, "2013");
  ASSERT_TRUE(Execute(values));
  EXPECT_EQ(MainKeys("П"), order);
  // The description's keys as the 2013 simplified tax form orders them: the date first.
  std::vector<std::string> desc;
  const std::map<std::string, std::string> card = MainCard();
  // The expected order is filtered by what the record holds, so a key that was not saved would
  // drop out of both sides of the comparison unnoticed. The size of 5 checked at the end closes
  // that gap.
  for (const char *key : {"Д_Д", "Д_П", "Д_Г", "Д_Н", "Д_М"})
    if (card.count(key))
      desc.push_back(key);
  EXPECT_EQ(MainKeys("Д"), desc);
  EXPECT_EQ(desc.size(), 5u);
}

// A new declaration (no date stored) whose record holds a phone and line 002: the card fills
// first, so the stored values win over the card's; what the record lacks is the card's.
TEST_F(AgriDecl13aWindowTest, CardFillsFirstSoStoredSenderValuesWin) {
  const std::string ref = Organisation();
  // No "Д_Д" is written, so the declaration still counts as new and the card fills it. The stored
  // code 45382001 differs from the card's 45382000 in its last digit, which shows which of the two
  // the window ends up with.
  MainWrite({{"Ф_Тел", "111-22-33"}, {"П1_002", "45382001"}});
  std::map<std::string, std::string> seen;
  User().In("FormD060").Then([&](QDialog *D) {
    for (const char *n : {"EditTel", "EditNameUL", "ComboBox002", "ComboBoxKodPlace"})
      seen[n] = Text(D, n);
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(ref, "2013");
  Execute(values);
  EXPECT_EQ(seen["EditTel"], "111-22-33");
  EXPECT_EQ(seen["EditNameUL"], "ООО \"Поле & <Луг>\"");
  EXPECT_EQ(seen["ComboBox002"], "45382001");
  EXPECT_EQ(seen["ComboBoxKodPlace"], "210 - По месту нахождения российской организации");
}

// The 2013 form's hint memos: entering the budget code shows its text in Memo1, entering the
// period or the place list shows its text under the description tab; leaving the budget code,
// the OKATO code or any field of the description tab clears both memos.
TEST_F(AgriDecl13aWindowTest, HintMemosShownOnEnteringAndClearedOnLeaving) {
  const std::string ref = Organisation();
  std::vector<std::pair<std::string, std::string>> seen;
  User().In("FormD060").Then([&](QDialog *D) {
    TFormD060 &f = Form13(D);
    QPlainTextEdit *memoForm = f.Sender->MemoForm;
    const auto note = [&](const char *Step) {
      seen.emplace_back(Step,
                        QtToCp(f.Memo1->toPlainText()) + "|" + QtToCp(memoForm->toPlainText()));
    };
    // Focus moves only within the active window.
    D->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(D));
    // A field can take the focus only on the page that is showing, so the tab is switched before
    // each group of fields: index 2 holds the budget and OKATO codes, index 1 the description.
    f.PageControl1->setCurrentIndex(2);
    f.ComboBox001->setCurrentIndex(2);
    // Choosing an entry already writes its text into Memo1. Clearing the memo first makes sure
    // that the text noted next comes from entering the field.
    f.Memo1->clear();
    f.ComboBox001->setFocus();
    note("001 entered");
    f.ComboBox002->setFocus();
    note("001 left");
    // The "x" is a marker: Memo1 is already empty at this point, so only a text put there by hand
    // can show that leaving the OKATO code clears it.
    f.Memo1->setPlainText(QStringLiteral("x"));
    f.PageControl1->setCurrentIndex(1);
    f.Sender->Fields.Combo("ComboBoxPeriod")->setFocus();
    note("002 left, period entered");
    f.Memo1->setPlainText(QStringLiteral("x"));
    f.Sender->Fields.Edit("EditYear")->setFocus();
    note("period left");
    f.Sender->Fields.Combo("ComboBoxKodPlace")->setFocus();
    // The marker is set after the place list has the focus, so "place entered" reads "x" beside
    // the place's text. The next step then shows that leaving this one field clears both memos,
    // not only its own.
    f.Memo1->setPlainText(QStringLiteral("x"));
    note("place entered");
    f.Sender->Fields.Edit("EditNum")->setFocus();
    note("place left");
    // Choosing a budget code counted as a change. The mark is taken off so that Cancel closes the
    // window without the question about unsaved changes, for which no answer is queued. Other
    // tests here do the same before they cancel.
    f.Modified = false;
    Click(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(ref, "2013");
  Execute(values);
  const std::string place = "210 - По месту нахождения российской организации";
  const std::vector<std::pair<std::string, std::string>> expected = {
      // The card fills the new declaration before its record is loaded, and the load clears
      // both notes: the place the card's kind chose is not in the note.
      {"001 entered", "182 1 05 03000 01 1000 110 - Единый сельскохозяйственный налог|"},
      {"001 left", "|"},
      {"002 left, period entered", "|34 - Год"},
      {"period left", "|"},
      {"place entered", "x|" + place},
      {"place left", "|"}};
  EXPECT_EQ(seen, expected);
}

// Opening a list's drop-down does not leave the field: both notes stay while it is open.
TEST_F(AgriDecl13aWindowTest, NotesStayWhileTheListIsDroppedDown) {
  std::vector<std::string> seen;
  User().In("FormD060").Then([&](QDialog *D) {
    TFormD060 &f = Form13(D);
    D->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(D));
    f.PageControl1->setCurrentIndex(1);
    QComboBox *place = f.Sender->Fields.Combo("ComboBoxKodPlace");
    place->setFocus();
    f.Memo1->setPlainText(QStringLiteral("x"));
    // An open drop-down takes the keyboard focus from the list, which looks like leaving the
    // field. The events are processed before the notes are read, so a handler that wrongly cleared
    // them would have had its chance to run.
    place->showPopup();
    QApplication::processEvents();
    seen.push_back(QtToCp(f.Memo1->toPlainText()) + "|" +
                   QtToCp(f.Sender->MemoForm->toPlainText()));
    place->hidePopup();
    // The focus really moves on here, which shows that the notes are still cleared after a
    // drop-down was opened and closed.
    f.Sender->Fields.Edit("EditNum")->setFocus();
    seen.push_back(QtToCp(f.Memo1->toPlainText()) + "|" +
                   QtToCp(f.Sender->MemoForm->toPlainText()));
    f.Modified = false;
    Click(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Organisation(), "2013");
  Execute(values);
  EXPECT_EQ(seen,
            (std::vector<std::string>{"x|210 - По месту нахождения российской организации", "|"}));
}

// The taxpayer's kind sets the place as the user's choice of it would, also when the place
// already stood on the kind's entry: its text in the description's note, the change counted.
TEST_F(AgriDecl13aWindowTest, TheKindChoosesThePlaceWithItsNote) {
  const std::string ref = Organisation();
  std::vector<std::string> seen;
  User().In("FormD060").Then([&](QDialog *D) {
    TFormD060 &f = Form13(D);
    // The shared helper gives the first two entries, both with the person's place 120 and the
    // change mark. The steps after it add the way back, from a person to an organisation.
    seen = fns::KindChoosesPlaceSeen(f);
    // From a person at 331 to an organisation: 210.
    QComboBox *type = f.Sender->Fields.Combo("ComboBoxType");
    type->setCurrentIndex(1);
    f.Sender->Fields.Combo("ComboBoxKodPlace")->setCurrentIndex(3);
    // Setting the place to 331 wrote its own text into the note. It is cleared so that the text
    // read afterwards can come only from the change of kind.
    f.Sender->MemoForm->clear();
    type->setCurrentIndex(0);
    seen.push_back(QtToCp(f.Sender->MemoForm->toPlainText()));
    f.Modified = false;
    Click(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(ref, "2013");
  Execute(values);
  const std::string person = "120 - По месту жительства индивидуального предпринимателя marked";
  EXPECT_EQ(seen, (std::vector<std::string>{person, person,
                                            "210 - По месту нахождения российской организации"}));
}

// The card chosen again in the open window sets the place by the card's kind once more, over
// the user's choice and also where the place already stood on the kind's entry: each time the
// place's own handling runs, its entry in the description's note, the change counted.
TEST_F(AgriDecl13aWindowTest, CardChosenAgainSetsThePlaceOnceMore) {
  std::vector<std::string> seen;
  User()
      .In("FormD060")
      .Then([&](QDialog *D) {
        TFormD060 &f = Form13(D);
        QComboBox *place = f.Sender->Fields.Combo("ComboBoxKodPlace");
        // Position 3 is place 331, a choice that the card must override. Position 1 is 210,
        // already the right one for an organisation, where setting the same position again would
        // by itself report no change. Both turns must give the same result.
        for (int stood : {3, 1}) {
          place->setCurrentIndex(stood);
          // The note and the change mark are reset after the place is set, so what is recorded
          // next is the effect of choosing the card alone.
          f.Sender->MemoForm->clear();
          f.Modified = false;
          ClickButton(D, "BitBtnFirm");
          seen.push_back(QtToCp(place->currentText()).substr(0, 3) + "|" +
                         QtToCp(f.Sender->MemoForm->toPlainText()) + (f.Modified ? "|marked" : ""));
        }
        f.Modified = false;
        Click(D, "BitBtnCancel");
      })
      .In("ТОЛМ-Справочник организаций")
      .Press("BitBtnOK")
      .In("ТОЛМ-Справочник организаций")
      .Press("BitBtnOK");
  TDocValues values = NewValues(Organisation(), "2013");
  Execute(values);
  const std::string again = "210|210 - По месту нахождения российской организации|marked";
  EXPECT_EQ(seen, (std::vector<std::string>{again, again}));
}

// The sender's fields that the kind, the signer or the file's ticks close are disabled, out of
// Tab's way, as in the simplified tax window of the same year.
TEST_F(AgriDecl13aWindowTest, ClosedSenderFieldsAreDisabled) {
  TDocValues values = NewValues(Organisation(), "2013");
  std::string off, afterName;
  User().In("FormD060").Then([&](QDialog *D) {
    // The list mixes open and closed fields on purpose: EditNameUL, EditKPP and EditPodpisantName0
    // must stay out of the result for an organisation. The closed ones are joined in the order of
    // this list, which the expected text follows.
    for (const char *n :
         {"EditNameUL", "EditName0", "EditName1", "EditName2", "EditKPP", "EditPodpisantName0",
          "EditAgentDoc", "EditAgentUL", "EditPodpisantINN", "EditPodpisantKPP"})
      if (!ChildNamed(D, n)->isEnabled())
        off += std::string(off.empty() ? "" : " ") + n;
    // After the organisation's name, Tab must go straight to EditINN, past the three disabled name
    // fields of a person.
    afterName = WindowDump(D).TabNext("EditNameUL");
    Form13(D).Modified = false;
    Click(D, "BitBtnCancel");
  });
  // A cancelled window makes Execute return false; only a saved one returns true.
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(afterName, "EditINN");
  EXPECT_EQ(off, "EditName0 EditName1 EditName2 EditAgentDoc EditAgentUL EditPodpisantINN "
                 "EditPodpisantKPP");
}

// A card whose OKTMO carries blanks: a new declaration's load trims line 002 as it finds no
// stored code; a fill from the card in the open window takes the code as given.
TEST_F(AgriDecl13aWindowTest, Line002TakesTheCardsOktmoAsGiven) {
  const std::vector<std::string> seen = BlankOktmoRun(
      "2013", 1, [](QDialog *D) { return QtToCp(Form13(D).ComboBox002->currentText()); });
  EXPECT_EQ(seen, (std::vector<std::string>{"45382000", " 45382000 "}));
}

// Forgetting the organisation changes a sender field: the close question asks about it.
TEST_F(AgriDecl13aWindowTest, ForgettingTheOrganisationBringsTheCloseQuestion) {
  const std::string ref = Organisation();
  // The stored date makes this an existing declaration, not a new one that the card would fill.
  MainWrite({{"Д_Д", "20140320"}, {"Ф_ЮН", "ООО"}});
  std::vector<std::string> boxes;
  std::string firm = "(not seen)";
  User().In("FormD060").Then([&](QDialog *D) {
    Click(D, "BitBtnFirmClear");
    firm = Text(D, "EditFirm");
    // The answer is queued before the click on Cancel, because the question is modal and opens
    // inside that click; a step added afterwards would come too late. The line breaks are brought
    // to '\r' so that the text compares with the expected one.
    User().In("Внимание!").Then([&boxes](QDialog *B) {
      boxes.push_back(StrCharReplace(LabelText(B, "Label1"), '\n', '\r'));
      B->done(mrCancel);
    });
    Click(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(ref, "2013");
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(firm, "");
  EXPECT_EQ(boxes, std::vector<std::string>{"\rВ декларацию были внесены изменения!\rОтменить "
                                            "их или вернуться для сохранения?\r"});
}

// A converted declaration with every Section 2.1 amount and year: it opens with them as stored
// and nothing recalculated; saved and opened again, each is under its own key and the
// conversion's marker has left the record.
TEST_F(AgriDecl13aWindowTest, ConvertedLossListsSurviveASaveWithoutTheMarker) {
  const std::string ref = Organisation();
  // The totals 11, 12 and 13 are deliberately not the sums of their lists. Any recalculation at
  // load would replace them and show up as a difference.
  std::vector<std::pair<std::string, std::string>> stored = {
      {"Д_Д", "20140320"}, {"Д_Г", "2013"},    {"П2_010", "500"},
      {"П2.1_010", "11"},  {"П2.1_120", "12"}, {"П2.1_130", "13"}};
  int n = 100;
  for (int first : {20, 140})
    for (const std::string &k : eskhn::EshnLossKeys(first)) {
      // The amounts run from 101 to 120 and their years from 2001 to 2020, so no two lines share a
      // value. A line loaded or saved under a neighbour's key would be found at once.
      stored.emplace_back(k, StrOfInt(++n));
      stored.emplace_back(eskhn::EshnYearKey(k), StrOfInt(1900 + n));
    }
  // The marker goes only into the copy that is written. The original list stays the measure for
  // both openings and for the saved record, where the marker must no longer be.
  std::vector<std::pair<std::string, std::string>> withMarker = stored;
  withMarker.emplace_back(D060RecalcKey, "1");
  MainWrite(withMarker);
  // Returns the lines whose field differs from the stored value, so an empty list means that the
  // window shows the declaration as stored. Only keys of the sections are compared, since
  // ControlName13 names the controls of lines and not those of the description.
  const auto shown = [&stored](QDialog *D) {
    std::vector<std::string> differ;
    for (const auto &[key, value] : stored)
      if (key.starts_with("П") && Text(D, ControlName13(key)) != value)
        differ.push_back(key + "=" + Text(D, ControlName13(key)));
    if (!Text(D, "Edit2_030").empty())
      differ.push_back("Edit2_030=" + Text(D, "Edit2_030"));
    return differ;
  };
  std::vector<std::string> opened, reopened;
  User().In("FormD060").Then([&](QDialog *D) {
    opened = shown(D);
    // The odd totals would not pass the check, so it is replaced by one that agrees and the save
    // can go through.
    Form13(D).OnCheck = [] { return true; };
    Form13(D).BitBtnOK->click();
  });
  TDocValues values = NewValues(ref, "2013");
  ASSERT_TRUE(Execute(values));
  std::map<std::string, std::string> card = MainCard();
  EXPECT_EQ(card.count(D060RecalcKey), 0u);
  for (const auto &[key, value] : stored) {
    if (key.starts_with("П")) {
      EXPECT_EQ(card[key], value) << key;
    }
  }
  // The second opening reads the record that the first one saved, this time without the marker. It
  // must show the same values, and since nothing is changed, Cancel needs no answer to a question.
  User().In("FormD060").Then([&](QDialog *D) {
    reopened = shown(D);
    ClickButton(D, "BitBtnCancel");
  });
  Execute(values);
  EXPECT_EQ(opened, std::vector<std::string>{});
  EXPECT_EQ(reopened, std::vector<std::string>{});
}

// Typed amounts and a button's result bring the close question; the load does not.
TEST_F(AgriDecl13aWindowTest, TypedAmountsBringTheCloseQuestion) {
  const std::string ref = Organisation();
  MainWrite({{"Д_Д", "20140320"}, {"П2_010", "500"}, {D060RecalcKey, "1"}});
  std::map<std::string, std::string> seen;
  std::vector<std::string> boxes;
  User().In("FormD060").Then([&](QDialog *D) {
    TFormD060 &f = Form13(D);
    seen["loaded"] = f.Modified ? "1" : "";
    seen["030 of a converted one"] = Text(D, "Edit2_030");
    Type(D, "Edit2_020", "100");
    seen["typed"] = f.Modified ? "1" : "";
    f.Modified = false;
    Click(D, "Button2_030");
    seen["button"] = f.Modified ? "1" : "";
    User().In("Внимание!").Then([&boxes](QDialog *B) {
      boxes.push_back(StrCharReplace(LabelText(B, "Label1"), '\n', '\r'));
      B->done(mrCancel);
    });
    Click(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(ref, "2013");
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(seen["loaded"], "");
  EXPECT_EQ(seen["030 of a converted one"], "");
  EXPECT_EQ(seen["typed"], "1");
  EXPECT_EQ(seen["button"], "1");
  EXPECT_EQ(boxes, std::vector<std::string>{"\rВ декларацию были внесены изменения!\rОтменить "
                                            "их или вернуться для сохранения?\r"});
  // Closing without saving must leave the record as it was, with the marker still in it.
  EXPECT_EQ(MainCard()[D060RecalcKey], "1");
}

// Brings the open window to a declaration that passes the check. The cases of CheckFindings share
// one window, so this runs before each of them to undo the previous case's changes. A field that a
// new case alters must be reset here too, unless that case comes last.
void Passing(QDialog *D) {
  TFormD060 &f = *static_cast<TFormD060 *>(D);
  TextSet(f.Sender->Fields.Edit("EditDate"), "20.03.2014");
  TextSet(f.Sender->Fields.Edit("EditYear"), "2013");
  TextSet(f.Sender->Fields.Edit("EditPodpisantName2"), "Петрович");
  // The kind comes before the place, because choosing the kind sets the place itself. Position 0
  // is an organisation, and position 1 of the places is 210, which the check accepts for it.
  f.Sender->Fields.Combo("ComboBoxType")->setCurrentIndex(0);
  f.Sender->Fields.Combo("ComboBoxKodPlace")->setCurrentIndex(1);
  f.ComboBox001->setCurrentIndex(0);
  f.ComboBox002->setEditText(CpToQt("45382000"));
  for (const char *n : {"Edit004", "Edit2_030", "Edit2_050"})
    TextSet(ChildNamed(D, n), "0");
  TextSet(ChildNamed(D, "Edit005"), "");
  for (int first : {20, 140})
    for (const std::string &k : eskhn::EshnLossKeys(first)) {
      TextSet(ChildNamed(D, ControlName13(k)), "");
      TextSet(ChildNamed(D, ControlName13(eskhn::EshnYearKey(k))), "");
    }
  for (const char *n : {"Edit010", "Edit120", "Edit130"})
    TextSet(ChildNamed(D, n), "");
}

// The findings over a declaration that passes: step, kind (a warning answered "Оставить так"
// goes on), tab and focus.
TEST_F(AgriDecl13aWindowTest, CheckFindings) {
  const std::string ref = Organisation();
  using TChange = std::function<void(QDialog *)>;
  // The returned change keeps only the two pointers, which is enough because the names and values
  // given to it are string literals and live as long as the program.
  const auto type = [](const char *Name, const char *Value) -> TChange {
    return [Name, Value](QDialog *D) { TextSet(ChildNamed(D, Name), Value); };
  };
  const auto budget = [](int I) -> TChange {
    return [I](QDialog *D) { static_cast<TFormD060 *>(D)->ComboBox001->setCurrentIndex(I); };
  };
  // A case is a set of changes made in order to a passing declaration, the texts of the boxes it
  // must bring, and the outcome, written either as "passes" or as "stops on" a tab "at" a control.
  struct TCase {
    const char *Name;
    std::vector<TChange> Changes;
    std::vector<std::string> Boxes;
    int Answer; // of the last box
    std::string Outcome;
  };
  const std::string budget2010 =
      "\r\"Код бюджетной классификации\" для 2010 года\rдолжен быть другой!\r";
  // Some findings are warnings: the impossible date appears twice, once kept with mrCancel and
  // passing, once answered with mrOK and stopping at its field. The sums name the difference as
  // the total less its lines: 150000 - (100000 + 40000) = 10000. An amount typed as "10,5" is read
  // as 105, so 10 - 105 = -95.
  const std::vector<TCase> cases = {
      {"passes", {}, {}, mrOK, "passes"},
      {"a document date that is no date kept",
       {type("EditDate", "29.02.2014")},
       {"\r\"Дата формирования документа\"\rуказана неверно!\r"},
       mrCancel,
       "passes"},
      {"a document date that is no date",
       {type("EditDate", "29.02.2014")},
       {"\r\"Дата формирования документа\"\rуказана неверно!\r"},
       mrOK,
       "stops on TabSheetForm at EditDate"},
      {"2015",
       {type("EditYear", "2015")},
       {"\r\"Отчетный год\" не может быть больше 2014!\r\rНачиная с отчетности 2014 года,\rприменя"
        "ется другая форма декларации.\r\rПриказ ФНС России от 28.07.2014 №ММВ-7-3/384@.\r"},
       mrOK,
       "stops on TabSheetForm at EditYear"},
      {"2014 kept",
       {type("EditYear", "2014")},
       {"\rНачиная с отчетности 2014 года,\rприменяется другая форма декларации.\r\rПриказ ФНС "
        "России от 28.07.2014 №ММВ-7-3/384@.\r"},
       mrCancel,
       "passes"},
      {"an organisation at 120",
       {[](QDialog *D) {
         // Position 0 is place 120, which belongs to a person and is refused for an organisation.
         static_cast<TFormD060 *>(D)->Sender->Fields.Combo("ComboBoxKodPlace")->setCurrentIndex(0);
       }},
       {"\r\"Код места\" для \"Юридического лица\"\rдолжен быть \"210\", \"213\" или \"331\"!\r"},
       mrOK,
       "stops on TabSheetForm at ComboBoxKodPlace"},
      {"2010 with the code from 2011",
       {type("EditYear", "2010")},
       {budget2010},
       mrOK,
       "stops on TabSheetR1 at ComboBox001"},
      {"2010 with the code before 2011", {type("EditYear", "2010"), budget(1)}, {}, mrOK, "passes"},
      {"an organisation at 213",
       {[](QDialog *D) {
         // Position 2 is place 213, one of the three that an organisation may have, so no box is
         // expected.
         static_cast<TFormD060 *>(D)->Sender->Fields.Combo("ComboBoxKodPlace")->setCurrentIndex(2);
       }},
       {},
       mrOK,
       "passes"},
      {"2013 with the code before 2011",
       {budget(1)},
       {"\r\"Код бюджетной классификации\" для 2013 года\rдолжен быть другой!\r"},
       mrOK,
       "stops on TabSheetR1 at ComboBox001"},
      {"OKTMO with a trailing blank",
       {[](QDialog *D) {
         // The blank is not trimmed before the digits are counted, so the eight digits with a
         // blank after them are refused, and the message quotes the code with the blank.
         static_cast<TFormD060 *>(D)->ComboBox002->setEditText(CpToQt("45382000 "));
       }},
       {"\r\"Код по ОКТМО\" должен состоять из 8 цифр!\r\rА указан: \"45382000 \".\r"},
       mrOK,
       "stops on TabSheetR1 at ComboBox002"},
      {"004 and 005 empty",
       {type("Edit004", "")},
       {"\rНе указана \"Сумма налога к уплате\"!\r"},
       mrOK,
       "stops on TabSheetR1 at Edit004"},
      {"a year alone",
       {type("EditYear020", "2011")},
       {"\rТак как строки \"010\", \"120\", \"130\"\rне заполнены, считается, что \"Раздел 2.1\" "
        "пуст.\rВ этом случае все остальные строки\rтоже не должны быть заполнены!\r"},
       mrOK,
       "stops on TabSheetR21 at EditYear020"},
      {"010 not the sum",
       {type("Edit010", "150000"), type("EditYear020", "2011"), type("Edit020", "100000"),
        type("EditYear030", "2012"), type("Edit030", "40000")},
       {"\rСтрока \"010\" является суммой строк \"020\"..\"110\".\rА указано\rстрока 010 = "
        "150000\rсумма строк 020..110 = 140000\rразница = 10000!\r"},
       mrOK,
       "stops on TabSheetR21 at Button010"},
      // The sum is the "010" button's: every digit of the amount read, the comma skipped.
      {"010 against an amount typed with a comma",
       {type("Edit010", "10"), type("EditYear020", "2011"), type("Edit020", "10,5")},
       {"\rСтрока \"010\" является суммой строк \"020\"..\"110\".\rА указано\rстрока 010 = "
        "10\rсумма строк 020..110 = 105\rразница = -95!\r"},
       mrOK,
       "stops on TabSheetR21 at Button010"},
      {"an amount without its year",
       {type("Edit010", "40000"), type("Edit030", "40000"), type("Edit130", "")},
       {"\rЕсли указан \"Год\", должна быть и \"Сумма\".\rИ наоборот,\rЕсли указана \"Сумма\", "
        "то должен быть и \"Год\"!\r"},
       mrOK,
       "stops on TabSheetR21 at EditYear030"},
      {"no budget code",
       {budget(-1)},
       {"\rНе указан \"Код бюджетной классификации\"!\r"},
       mrOK,
       "stops on TabSheetR1 at ComboBox001"},
      {"no OKTMO",
       {[](QDialog *D) { static_cast<TFormD060 *>(D)->ComboBox002->setEditText(QString()); }},
       {"\rНе указан \"Код по ОКТМО\"!\r"},
       mrOK,
       "stops on TabSheetR1 at ComboBox002"},
      {"no tax base",
       {type("Edit2_030", "")},
       {"\rНе указана \"Налоговая база\"!\r"},
       mrOK,
       "stops on TabSheetR2 at Edit2_030"},
      {"a tax of blanks",
       {type("Edit2_050", "  ")},
       {"\rНе указана \"Сумма исчисленного налога\"!\r"},
       mrOK,
       "stops on TabSheetR2 at Edit2_050"},
      {"130 not the sum",
       {type("Edit130", "20000"), type("EditYear140", "2012"), type("Edit140", "15000")},
       {"\rСтрока \"130\" является суммой строк \"140\"..\"230\".\rА указано\rстрока 130 = "
        "20000\rсумма строк 140..230 = 15000\rразница = 5000!\r"},
       mrOK,
       "stops on TabSheetR21 at EditYear140"},
      {"a year of 130 without its amount",
       {type("Edit130", "20000"), type("EditYear140", "2012"), type("Edit140", "20000"),
        type("EditYear150", "2013")},
       {"\rЕсли указан \"Год\", должна быть и \"Сумма\".\rИ наоборот,\rЕсли указана \"Сумма\", "
        "то должен быть и \"Год\"!\r"},
       mrOK,
       "stops on TabSheetR21 at EditYear150"},
      // Last: the person's names stay in the window.
      {"a person at 213 kept",
       {[](QDialog *D) {
         // The order matters: choosing the person sets the place to 120 by itself, so 213 has to
         // be chosen last to bring the warning. The names are filled because a person's
         // declaration uses them in place of the organisation's name.
         TLxFieldRows &rows = static_cast<TFormD060 *>(D)->Sender->Fields;
         rows.Combo("ComboBoxType")->setCurrentIndex(1);
         TextSet(rows.Edit("EditName0"), "Иванов");
         TextSet(rows.Edit("EditName1"), "Иван");
         TextSet(rows.Edit("EditName2"), "Иванович");
         rows.Combo("ComboBoxKodPlace")->setCurrentIndex(2);
       }},
       {"\r\"Код места\" для \"Физического лица\"\rдолжен быть \"120\"!\r"},
       mrCancel,
       "passes"},
  };
  std::vector<std::string> outcomes, boxes, expectedOutcomes, expectedBoxes;
  User().In("FormD060").Then([&](QDialog *D) {
    TFormD060 &f = Form13(D);
    for (const TCase &c : cases) {
      Passing(D);
      for (const TChange &change : c.Changes)
        change(D);
      // The first tab is shown before every check, so the tab named in the outcome is the one the
      // check itself turned to.
      f.PageControl1->setCurrentIndex(0);
      const bool ok = f.CheckDeclaration();
      // The dialog's own record of its focus child is read, not the application's focus. It is
      // known even when the window is not the active one, so this test need not wait for
      // activation.
      const QWidget *focus = D->focusWidget();
      outcomes.push_back(std::string(c.Name) + ": " +
                         (ok ? "passes"
                             : "stops on " + QtToCp(f.PageControl1->currentWidget()->objectName()) +
                                   " at " + (focus ? QtToCp(focus->objectName()) : "")));
    }
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  for (const TCase &c : cases) {
    // One answer is queued per expected box, in the order of the cases, behind the step that
    // drives the form. The answers are taken one after another, so a box too many or too few
    // shifts the ones that follow. Should a case list several boxes, those before its last are
    // kept with mrCancel so that the check goes on.
    for (size_t i = 0; i < c.Boxes.size(); ++i)
      User().Then([&boxes, answer = i + 1 < c.Boxes.size() ? mrCancel : c.Answer](QDialog *B) {
        boxes.push_back(StrCharReplace(LabelText(B, "Label1"), '\n', '\r'));
        B->done(answer);
      });
    expectedBoxes.insert(expectedBoxes.end(), c.Boxes.begin(), c.Boxes.end());
    expectedOutcomes.push_back(std::string(c.Name) + ": " + c.Outcome);
  }
  TDocValues values = NewValues(ref, "2013");
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(boxes, expectedBoxes);
  EXPECT_EQ(outcomes, expectedOutcomes);
}

// "Ф&айл" writes what the window shows: the golden file of format 5.02 from the fields typed,
// the ticked legal entity's numbers in its name, the two missing names passed over.
TEST_F(AgriDecl13aWindowTest, TheFileButtonWritesTheWindowsFields) {
  const std::string ref = Organisation();
  std::vector<std::string> lines;
  User().In("FormD060").Then([&](QDialog *D) {
    TFormD060 &f = Form13(D);
    TLxFieldRows &rows = f.Sender->Fields;
    // The signer and the tick are set before the texts, since they decide whether the
    // representative's fields are open. With the card's own signer EditAgentDoc and the
    // representative's numbers are disabled.
    rows.Combo("ComboBoxPodpisant")->setCurrentIndex(1);
    rows.Check("CheckBoxFileINNKPP")->setChecked(true);
    // Position 1 is the second period, the same one the direct test of the XML file uses, as both
    // are compared with the same golden file.
    rows.Combo("ComboBoxPeriod")->setCurrentIndex(1);
    for (const auto &[name, value] :
         std::vector<std::pair<const char *, const char *>>{{"EditFNSK", "7707"},
                                                            {"EditFNSA", "7708"},
                                                            {"EditPodpisantName0", "Сидоров"},
                                                            {"EditPodpisantName1", "Семен"},
                                                            {"EditPodpisantName2", ""},
                                                            {"EditAgentDoc", "Доверенность № 7"},
                                                            {"EditAgentUL", ""},
                                                            {"EditPodpisantINN", "7728168971"},
                                                            {"EditPodpisantKPP", "772801001"},
                                                            {"EditDate", "20.03.2014"},
                                                            {"EditYear", "2013"},
                                                            {"EditNum", "0"}})
      TextSet(ChildNamed(D, name), value);
    f.ComboBox002->setEditText(CpToQt("45382000"));
    for (const auto &[key, value] : eskhn::GoldenAmounts13())
      TextSet(ChildNamed(D, ControlName13(key)), value);
    // The step for the file window is added before the click on BitBtnFile, because that window is
    // modal and opens inside the click.
    TScriptedUser::Get().In("FormEFFile").Then([&lines](QDialog *W) {
      auto *file = static_cast<TFormEFFile *>(W);
      // The file is built after its window has opened, so the lines are taken only once the build
      // is no longer pending, with a limit of ten seconds. Reading them earlier could give an
      // unfinished text.
      ASSERT_TRUE(QTest::qWaitFor(
          [file] { return file->BuildState() != TFormEFFile::TBuild::Pending; }, 10000));
      file->LinesGet(lines);
      W->reject();
    });
    Click(D, "BitBtnFile");
    f.Modified = false;
    Click(D, "BitBtnCancel");
  });
  // The empty EditPodpisantName2 and EditAgentUL each bring a warning before the file is built;
  // mrCancel passes over it. These two answers are queued before the window runs, so they stand
  // ahead of the step for the file window, which is added later from inside the form's step.
  for (int i = 0; i < 2; ++i)
    User().In("Внимание!").Then([](QDialog *B) { B->done(mrCancel); });
  TDocValues values = NewValues(ref, "2013");
  EXPECT_FALSE(Execute(values));
  // The lines come without their ends, so "\r\n" is put back after each one, the last included, to
  // compare with the golden file byte for byte.
  std::string text;
  for (const std::string &l : lines)
    text += l + "\r\n";
  EXPECT_EQ(text, FileBytes(SourceFolder() +
                            "/forms/eskhn/AgriDecl13a/tests/data/NO_ESHN_7708_7707_"
                            "7728168971772801001_20140320_" +
                            "0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0.xml"));
}

// The check trims a field only when it comes to test it: a refusal on the sender tab leaves
// the blanks typed around the Section 2 lines.
TEST_F(AgriDecl13aWindowTest, FieldsPastARefusalKeepTheirBlanks) {
  const std::string ref = Organisation();
  std::vector<std::string> boxes;
  std::map<std::string, std::string> seen;
  User().In("FormD060").Then([&](QDialog *D) {
    TFormD060 &f = Form13(D);
    Passing(D);
    // The rest of the declaration passes, so the empty recipient office is the only finding, and
    // it comes before the Section 2 lines are tested.
    TextSet(f.Sender->Fields.Edit("EditFNSK"), "");
    TextSet(ChildNamed(D, "Edit2_030"), " 5 ");
    TextSet(ChildNamed(D, "Edit2_050"), " 7 ");
    // The check is called directly, not through the OK button, so the window stays open and its
    // fields can be read after the refusal.
    seen["ok"] = f.CheckDeclaration() ? "1" : "";
    seen["030"] = Text(D, "Edit2_030");
    seen["050"] = Text(D, "Edit2_050");
    f.Modified = false;
    ClickButton(D, "BitBtnCancel");
  });
  User().Then([&boxes](QDialog *B) {
    boxes.push_back(StrCharReplace(LabelText(B, "Label1"), '\n', '\r'));
    B->done(mrOK);
  });
  TDocValues values = NewValues(ref, "2013");
  EXPECT_FALSE(Execute(values));
  EXPECT_EQ(boxes, std::vector<std::string>{"\rНе указан \"Налоговый орган-получатель\"!\r"});
  EXPECT_EQ(seen["ok"], "");
  EXPECT_EQ(seen["030"], " 5 ");
  EXPECT_EQ(seen["050"], " 7 ");
}

// AgriDecl13a: an impossible date refused where it is typed (house decision 11).
TEST_F(AgriDecl13aWindowTest, ImpossibleDateRefusedWhereTypedAndNeverReachesTheFile) {
  ImpossibleDateExpected("2013");
}

// The bar in the form's order, and a window that fits a 1366 x 768 screen with tabs that scroll,
// opening at 800 x 640 or the screen's size (the authority document's caption in two lines);
// Tab takes the recipient office before the intermediate one, as they stand.
TEST_F(AgriDecl13aWindowTest, BarInTheFormsOrderAndAWindowThatFitsTheSmallScreen) {
  const std::string ref = Organisation();
  TDocValues values = NewValues(ref, "2013");
  std::string bar, fixed, green;
  bool fits = false;
  QSize size, screen;
  std::string tabs3, barTabs;
  User().In("FormD060").Then([&](QDialog *D) {
    size = D->size();
    screen = D->screen()->size();
    const TWindowDump dump = WindowDump(D);
    tabs3 = dump.TabNext("BitBtnFirmClear") + " " + dump.TabNext("EditFNSK") + " " +
            dump.TabNext("EditFNSA");
    barTabs = dump.TabNext("BitBtnFile") + " " + dump.TabNext("ButtonAll");
    std::vector<std::pair<int, std::string>> order;
    // The names are listed from right to left, and sorting by the x position turns them round. The
    // expected order therefore comes from where the buttons stand and not from this list.
    for (const char *n : {"BitBtnCancel", "BitBtnOK", "ButtonAll", "BitBtnFile", "BitBtnPrint"})
      order.emplace_back(D->findChild<QPushButton *>(QString::fromLatin1(n))->x(), n);
    std::sort(order.begin(), order.end());
    for (const auto &[x, n] : order)
      bar += n + " ";
    // The smallest size the layout allows is measured, not the size the window opened with. This
    // is what tells whether it can be shrunk to fit the small screen.
    fits = D->minimumSizeHint().height() <= 768 && D->minimumSizeHint().width() <= 1366;
    // The first seven are computed lines and must have the green background; the last three are
    // typed by the user and must not appear in the result.
    for (const char *n : {"Edit004", "Edit005", "Edit2_030", "Edit2_050", "Edit010", "Edit120",
                          "Edit130", "Edit003", "Edit2_040", "Edit020"})
      if (D->findChild<QWidget *>(QString::fromLatin1(n))->palette().color(QPalette::Base) ==
          QColor(192, 220, 192))
        green += std::string(n) + " ";
    auto *tabs = D->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    // Collects the captions of tabs without a scroll area, so a failure names the tab. The
    // expected result is an empty text.
    for (int i = 0; i < tabs->count(); ++i)
      if (!tabs->widget(i)->findChild<QScrollArea *>())
        fixed += QtToCp(tabs->tabText(i)) + " ";
    ClickButton(D, "BitBtnCancel");
  });
  Execute(values);
  EXPECT_EQ(bar, "BitBtnPrint BitBtnFile ButtonAll BitBtnOK BitBtnCancel ");
  EXPECT_TRUE(fits);
  // On a 1366 x 768 screen this gives 800 x 640; on one of 800 x 600 the height is cut to 600.
  EXPECT_EQ(size, QSize(std::min(screen.width(), 800), std::min(screen.height(), 640)));
  EXPECT_EQ(tabs3, "EditFNSK EditFNSA ComboBoxType");
  EXPECT_EQ(barTabs, "ButtonAll BitBtnOK") << "Tab along the bar as its buttons stand";
  EXPECT_EQ(green, "Edit004 Edit005 Edit2_030 Edit2_050 Edit010 Edit120 Edit130 ")
      << "the computed lines on green, the typed ones not";
  EXPECT_EQ(fixed, "") << "tabs that do not scroll";
}

// The built AgriDecl13a: its version and its log's prefix, without a version or a closing line.
TEST_F(AgriDecl13aWindowTest, ModuleVersionAndLogLines) {
  ModuleLogExpected("AgriDecl13a", "20141226", "AgriDecl13a (20141226): ", false);
}

// The values name an existing organisation, so the refusal does not come from an empty reference.
TEST_F(AgriDecl13aWindowTest, WithoutTheOrganisationsModuleNothingOpensOrIsMade) {
  WithoutTheOrganisationsModuleRefused(NewValues(Organisation()));
}

} // namespace
} // namespace agridecl13a

// The certificate of the 2013 form in its editor: the status as the number of its item, no
// correction number and no foreign INN kept, the 2013 rate letters read and written as they
// stand, and a certificate with the number of another refused by the check, under a code of
// its own.
#include "forms/ndfl2/IncomeCert13a/Tables.h"
#include "forms/ndfl2/IncomeCert13a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/CardTables.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/tests/EditorButtons.h"
#include "forms/ndfl2/common/tests/NeighbourCertificates.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <algorithm>

namespace incomecert13a {
namespace {

using ndfl2::TFormP050Job;

class CertTest : public TDocumentFixture {
protected:
  CertTest() {
    TestHost().Globals().Year = "2014";
    Use.FileNameSet(Job + "People.LXB");
    EXPECT_TRUE(Use.BaseControl(false, false, false));
    Params.ParamsLoad();
  }
  static void CardOf(TLxBase &Card, const TItems &Items) {
    for (const auto &[name, value] : Items)
      Card.ItemAdd(name, value);
  }
  ndfl2::TI050Use Params{ParamsTable};
  ndfl2::TP050Use Use{ndfl2::PeopleDictionary};
};

const TItems Person = {{"К", "3"},          {"ФН", "4"},         {"ФФ", "ОРЛОВ"},
                       {"ФИ", "ОЛЕГ"},      {"ФО", "ОЛЕГОВИЧ"},  {"ФДр", "19800115"},
                       {"ФГ", "398"},       {"ФС", "3"},         {"Nk", "07"},
                       {"ЖИНН", "KZ-77"},   {"СтавКол", "2"},    {"0_НСк", "п"},
                       {"0_НС%", "13"},     {"0_УУ", "1000.00"}, {"1_НСк", "д"},
                       {"1_НС%", "9"},      {"1_СИн", "12"},     {"1_СИд", "20140301"},
                       {"1_СИфнс", "7701"}, {"1_НА", "50"},      {"1_СИУц", "100.00"}};

TEST_F(CertTest, TheCardAsThe2013FormKeepsIt) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, Person);
  editor.RecordToForm(card);
  QComboBox *status = editor.Combo("ComboBoxStatus");
  ASSERT_EQ(status->count(), 3);
  EXPECT_EQ(QtToCp(status->currentText()), "Нерезидент-высококвалифицированный специалист");
  EXPECT_TRUE(editor.Edit("EditKorr")->isHidden());
  EXPECT_TRUE(editor.Edit("EditINNOther")->isHidden());
  ASSERT_EQ(editor.Sections.size(), 2u);
  EXPECT_EQ(editor.Sections[0].RateCode, "п");
  EXPECT_EQ(editor.Sections[1].RateCode, "д");
  EXPECT_EQ(editor.Sections[1].Value("СИн"), "12");
  EXPECT_EQ(editor.Sections[1].Value("СИфнс"), "7701");

  status->setCurrentIndex(1);
  TLxBase saved;
  CardOf(saved, {{"К", "3"}, {"Nk", "07"}, {"ЖИНН", "KZ-77"}});
  editor.FormToRecord(saved);
  // The 2015 form's advance and social deductions, which this form does not show, go with
  // their section.
  const std::pair<const char *, const char *> kept[] = {
      {"ФС", "2"},    {"Nk", "07"},         {"ЖИНН", "KZ-77"},     {"0_НСк", "п"},
      {"1_НСк", "д"}, {"1_СИн", "12"},      {"1_СИд", "20140301"}, {"1_СИфнс", "7701"},
      {"1_НА", "50"}, {"1_СИУц", "100.00"}, {"0_УУ", "1000.00"},   {"СтавКол", "2"}};
  for (const auto &[key, value] : kept)
    EXPECT_EQ(saved.FieldGet(key, "none"), value) << key;
}

// A certificate of the 2015 form after the change of kind, opened and saved once in its card:
// the social deductions and the advance of a section, which this form does not keep, stay as
// they were, and so does every value it keeps.
TEST_F(CertTest, ACertificateOfThe2015FormSavedOnce) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, Person);
  editor.RecordToForm(card);
  editor.FormToRecord(card);
  for (const auto &[key, value] : Person)
    EXPECT_EQ(card.FieldGet(key, "none"), value) << key;
}

// The 2013 form: the retired keys НПв, НПз, НПу and Нфнс of a section disappear at the first
// save, while the 2015 form's values of the section stay.
TEST_F(CertTest, RetiredKeysGoAtTheFirstSaveOfThe2013Form) {
  TItems items = Person;
  const TItems retired = {{"0_НПв", "5"}, {"0_НПз", "6"}, {"1_НПу", "7"}, {"1_Нфнс", "8"}};
  items.insert(items.end(), retired.begin(), retired.end());
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, items);
  editor.RecordToForm(card);
  editor.FormToRecord(card);
  for (const auto &[key, value] : retired)
    EXPECT_EQ(card.FieldGet(key, "none"), "none") << key;
  for (const auto &[key, value] : Person)
    EXPECT_EQ(card.FieldGet(key, "none"), value) << key;
}

// A certificate of the 2011 form after the change of kind (the files as they were), opened and
// saved once: every value comes back as it was.
TEST_F(CertTest, ACertificateOfThe2011FormSavedOnce) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  ndfl2::ExpectNeighbourSavedOnce(editor, ndfl2::NeighbourCertificate(ndfl2::NeighbourSections));
}

// The 2013 save clears one section index beyond the card's count: a stale group there goes.
TEST_F(CertTest, ASaveClearsOneSectionBeyondTheCount) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, {{"К", "3"},
                {"ФН", "4"},
                {"ФФ", "ОРЛОВ"},
                {"СтавКол", "1"},
                {"0_НСк", "П"},
                {"0_НС%", "13"},
                {"1_НСк", "Д"},
                {"1_НИ", "77"},
                {"1_ДВМ", "5"},
                {"2_НИ", "88"}});
  editor.RecordToForm(card);
  editor.FormToRecord(card);
  EXPECT_EQ(card.FieldGet("СтавКол", ""), "1");
  EXPECT_EQ(card.FieldGet("0_НСк", ""), "П");
  for (const char *key : {"1_НСк", "1_НИ", "1_ДВМ"})
    EXPECT_EQ(card.FieldGet(key, "none"), "none") << key;
  EXPECT_EQ(card.FieldGet("2_НИ", "none"), "88") << "two beyond the count";
}

// The section table of the 2013 form: no social deductions or advance, the property notice.
TEST_F(CertTest, TheSectionTableOf2013) {
  std::vector<std::string> keys;
  for (const ndfl2::TSectionKey &k : SectionTable.Singles)
    keys.push_back(k.Key);
  for (const char *gone : {"СИУц", "НА"})
    EXPECT_EQ(std::count(keys.begin(), keys.end(), gone), 0) << gone;
  for (const char *own : {"СИн", "СИд", "СИфнс"})
    EXPECT_EQ(std::count(keys.begin(), keys.end(), own), 1) << own;
  EXPECT_FALSE(SectionTable.OldRateCodes);
  EXPECT_TRUE(ndfl2::SectionTable.OldRateCodes);
}

TEST_F(CertTest, ANumberOfAnotherCertificateIsAnError) {
  RecordsAppend(Job + "People.LXB", {{{"К", "1"}, {"ФН", "4"}, {"ФФ", "ИВАНОВ"}}});
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, Person);
  editor.RecordToForm(card);
  std::vector<std::string> lines;
  int error = 0, warning = 0;
  EXPECT_FALSE(editor.CertificateCheck(lines, error, warning));
  // Code 3 is the section's rate on this form: the number has its own, and its own field.
  EXPECT_EQ(error, 4);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "  ? Дублируется номер справки"), lines.end());
  std::string focus;
  User()
      .In("FormP050Job")
      .Then([&](QDialog *e) {
        ClickButton(e, "BitBtnOK");
        focus = e->focusWidget() ? QtToCp(e->focusWidget()->objectName()) : "";
        ClickButton(e, "BitBtnCancel");
      })
      .In("Результаты проверки")
      .Answer(mrOK);
  EXPECT_EQ(UiModalShow(&editor), 2);
  EXPECT_EQ(focus, "EditNumber");
}

// The 2013 editor gives the hints of the person's particulars, capitals in every edit of the
// main page and its own caption of the address abroad; it keeps no correction number.
TEST_F(CertTest, MainPageOfThe2013Editor) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  const auto hint = [&editor](const char *Name) {
    return QtToCp(ChildNamed(&editor, Name)->toolTip());
  };
  EXPECT_EQ(hint("EditName2"), "Отчество физического лица");
  EXPECT_EQ(hint("EditARus"), "Адрес физического лица в России");
  EXPECT_EQ(hint("EditTN"), "Номер карточки физического лица (определяется при \"Импорте\")");
  EXPECT_EQ(ChildNamed(&editor, "EditTN")->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(editor.minimumSize(), QSize(480, 440));
  // The whole page fits a 1366x768 screen with the window's buttons.
  EXPECT_LE(editor.sizeHint().height(), 768 - 40);
  EXPECT_LE(editor.sizeHint().width(), 1366);
  const auto labels = editor.findChildren<QLabel *>();
  EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                          [](QLabel *l) { return QtToCp(l->text()) == "Адрес про&жив."; }));
  for (const char *n : {"EditName", "EditDocNum", "EditINN"})
    EXPECT_EQ(ChildNamed(&editor, n)->font().capitalization(), QFont::AllUppercase) << n;
  // The personnel number is grey; the names are written in capitals.
  QWidget *tn = ChildNamed(&editor, "EditTN");
  EXPECT_EQ(tn->palette().color(QPalette::Base), tn->palette().color(QPalette::Button));
  for (const char *n : {"EditName", "EditName1", "EditName2"}) {
    editor.Edit(n)->setText(CpToQt("Аксенов"));
    EXPECT_EQ(QtToCp(editor.Edit(n)->text()), "АКСЕНОВ") << n;
  }
}

// The 2013 editor moves on with "+", "~", the back quote, "Ё" and "ё" and types none of them;
// from the address abroad they go on to the rate sections.
TEST_F(CertTest, MoveKeysOfThe2013Editor) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  editor.show();
  const auto type = [](QWidget *W, const char *Key) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, CpToQt(Key));
    QApplication::sendEvent(W, &key);
  };
  for (const char *typed : {"+", "~", "`", "Ё", "ё"}) {
    SCOPED_TRACE(typed);
    editor.PageControl1->setCurrentWidget(editor.TabSheetMain);
    QLineEdit *name = editor.Edit("EditName");
    name->setFocus();
    type(name, typed);
    EXPECT_EQ(editor.focusWidget(), editor.Edit("EditName1"));
    EXPECT_TRUE(name->text().isEmpty());
    editor.EditAOther->setFocus();
    type(editor.EditAOther, typed);
    EXPECT_EQ(editor.PageControl1->currentWidget(), editor.TabSheetStav);
    EXPECT_TRUE(editor.EditAOther->text().isEmpty());
  }
}

// The 2013 editor's sections list shows its totals line under the rows, and the sign's and the
// status's items and the document's name read whole at the window's opening size.
TEST_F(CertTest, SectionsTotalsLineAndWholeItems) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, Person);
  editor.RecordToForm(card);
  editor.show();
  editor.PageControl1->setCurrentWidget(editor.TabSheetStav);
  QWidget *totals = editor.SectionList->ColLi->HeaderDown;
  EXPECT_TRUE(totals->isVisible());
  EXPECT_TRUE(totals->isEnabled());
  editor.PageControl1->setCurrentWidget(editor.TabSheetMain);
  for (const char *name : {"ComboBoxPr", "ComboBoxStatus"}) {
    QComboBox *combo = editor.Combo(name);
    for (int i = 0; i < combo->count(); ++i)
      // The item's text beside the list's arrow.
      EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + 24, combo->width())
          << name << " " << QtToCp(combo->itemText(i));
  }
  // The longest name of the documents book's common entries beside its button.
  const QString passport = CpToQt("Паспорт гражданина Российской Федерации");
  EXPECT_LE(editor.EditDoc->fontMetrics().horizontalAdvance(passport) + 8, editor.EditDoc->width());
}

// The 2013 section window shows the rate's percent in capitals and keeps it so: the print's
// "по ставке" takes what the window holds.
TEST_F(CertTest, TheRateInCapitals) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, {{"К", "3"}, {"ФН", "4"}, {"СтавКол", "1"}, {"0_НСк", "П"}, {"0_НС%", "13п"}});
  editor.RecordToForm(card);
  std::string shown;
  User().In("FormStavka").Then([&](QDialog *w) {
    shown = QtToCp(static_cast<QLineEdit *>(ChildNamed(w, "EditPDTax"))->text());
    ClickButton(w, "BitBtnOK");
  });
  editor.SectionList->ColLi->RowSelect(0);
  editor.SectionList->BitBtnEdit->click();
  EXPECT_EQ(shown, "13П");
  const std::vector<ndfl2::TSection> sections = editor.PrintSections();
  ASSERT_EQ(sections.size(), 1u);
  EXPECT_EQ(sections[0].Value("НС%"), "13П");
}

// A certificate file the 2013 form makes names its keys as this form has them: the residence's
// address, a section's property notice, and none of the later forms' keys.
TEST(Card2013, TheDictionaryOfTheCertificateFile) {
  TTempFolder tmp;
  const std::string file = tmp / "People.LXB";
  ndfl2::TP050Use use{PeopleDictionary};
  use.FileNameSet(file);
  ASSERT_TRUE(use.BaseControl(true, true, true));
  const auto records = RecordsDump(file, true);
  ASSERT_EQ(records.size(), 1u);
  const std::string &d = records[0];
  for (const char *run : {"ФДр=Дата рождения ФГ=Гражданство РС=Страна (код)",
                          "РК=Квартира ЖС=Страна проживания (код) ЖА=Адрес в стране проживания "
                          "СтавКол=Количество ставок НСк=Налоговая ставка (код)",
                          "УО=Облагаемая сумма СИн=Вычеты (номер уведомления) СИд=Вычеты (дата "
                          "уведомления) СИфнс=Вычеты (ФНС уведомления) СИУс=Вычеты (сумма "
                          "стандартных)",
                          "СИУп=Вычеты (сумма прочих) НИ=Налог исчисленный НУ=Налог удержанный"})
    EXPECT_NE(d.find(run), std::string::npos) << run << "\n" << d;
  for (const char *absent : {" Nk=", " ЖИНН=", " СИУц=", " УВЕт=", " НА="})
    EXPECT_EQ(d.find(absent), std::string::npos) << absent;
  EXPECT_EQ(PeopleDictionary.size(), 57u);
}

// The section window that the editor's "Добавить" opens holds the sums and the taxes alone: the
// 2013 form has no memo of warnings under them, only the one that names a line's codes. The
// notice's number is kept in capitals; every suggested sum, the free income's too, is hinted.
TEST_F(CertTest, SectionPagesOfThe2013Form) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  std::vector<std::string> memos, pages, hints;
  std::string number;
  User().In("FormStavka").Then([&](QDialog *w) {
    auto *edit = static_cast<QLineEdit *>(ChildNamed(w, "EditRightNum"));
    edit->setText(CpToQt("уи-12ё"));
    number = QtToCp(edit->text());
    for (QPlainTextEdit *m : w->findChildren<QPlainTextEdit *>())
      memos.push_back(QtToCp(m->objectName()));
    for (const char *sum : {"Full", "Std", "House", "Other", "", "Free"}) {
      const std::string calc = std::string("EditSum") + sum + "Calc";
      hints.push_back(calc + "=" + QtToCp(ChildNamed(w, calc.c_str())->toolTip()));
    }
    auto *tabs = w->findChild<QTabWidget *>();
    for (int i = 0; i < tabs->count(); ++i)
      pages.push_back(QtToCp(tabs->tabText(i)));
    ClickButton(w, "BitBtnOK");
  });
  ClickButton(&editor, "PanelStavLxMasterBitBtnAdd");
  EXPECT_EQ(number, "УИ-12Ё");
  EXPECT_EQ(memos, std::vector<std::string>{"MemoPD"});
  EXPECT_EQ(pages, (std::vector<std::string>{"Доход&ы и вычеты", "Су&ммы", "Н&алоги"}));
  // Each suggested sum is hinted as such, the free income's too.
  for (const std::string &hint : hints)
    EXPECT_EQ(hint.substr(hint.find('=') + 1), "Сумма расчетная") << hint;
  EXPECT_EQ(hints.size(), 6u);
}

// Under sign 2 the 2013 section window greys the withheld and transferred taxes and makes them
// read-only, the overpayment keeping its look; under sign 1 both stay editable. "+" moves on as
// Tab does from the rate's button and from the lines list, the page staying, and the list
// stands in the tab order between the buttons above it and the memo under it; "*" does nothing
// in the memo and moves on from the overpayment, which has no suggestion to copy.
TEST_F(CertTest, SectionTaxesAndMovesOfThe2013Form) {
  for (const int sign : {1, 2}) {
    SCOPED_TRACE(sign);
    Params.SetInt("Priznak", sign);
    TFormP050Job editor(TestHost(), CertEditor, Params, Use);
    TLxBase card;
    CardOf(card, {{"К", "3"}, {"ФН", "4"}, {"ФPr", StrOfInt(sign)}});
    editor.RecordToForm(card);
    std::vector<std::string> barred, moves;
    bool minusAsCount = false;
    User().In("FormStavka").Then([&](QDialog *w) {
      const auto edit = [w](const char *Name) {
        return static_cast<QLineEdit *>(ChildNamed(w, Name));
      };
      const QColor plain = edit("EditTaxCount")->palette().color(QPalette::Base);
      for (const char *name : {"EditTax", "EditTaxPerech"})
        barred.push_back(std::string(name) + (edit(name)->isReadOnly() ? " read-only" : "") +
                         (edit(name)->palette().color(QPalette::Base) != plain ? " grey" : "") +
                         " " + QtToCp(edit(name)->text()));
      minusAsCount = edit("EditTaxMinus")->palette().color(QPalette::Base) == plain;
      auto *tabs = w->findChild<QTabWidget *>();
      const std::pair<const char *, const char *> keys[] = {{"ButtonPDTax", "+"},
                                                            {"BitBtnPDSave", "+"},
                                                            {"PanelPDLxColLiListBox", "+"},
                                                            {"MemoPD", "*"},
                                                            {"EditTaxMinus", "*"}};
      for (const auto &[from, typed] : keys) {
        tabs->setCurrentIndex(std::string(from) == "EditTaxMinus" ? 2 : 0);
        QWidget *control = ChildNamed(w, from);
        control->setFocus();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, CpToQt(typed));
        QApplication::sendEvent(control, &key);
        moves.push_back(std::string(from) + ">" + QtToCp(w->focusWidget()->objectName()) + "@" +
                        StrOfInt(tabs->currentIndex()));
      }
      ClickButton(w, "BitBtnOK");
    });
    ClickButton(&editor, "PanelStavLxMasterBitBtnAdd");
    if (sign == 2)
      EXPECT_EQ(barred, (std::vector<std::string>{"EditTax read-only grey 0",
                                                  "EditTaxPerech read-only grey 0"}));
    else
      EXPECT_EQ(barred, (std::vector<std::string>{"EditTax 0", "EditTaxPerech 0"}));
    EXPECT_TRUE(minusAsCount);
    EXPECT_EQ(moves, (std::vector<std::string>{"ButtonPDTax>EditPDTax@0",
                                               "BitBtnPDSave>PanelPDLxColLiListBox@0",
                                               "PanelPDLxColLiListBox>MemoPD@0", "MemoPD>MemoPD@0",
                                               "EditTaxMinus>ButtonPDTax@0"}));
  }
}

// The 2013 editor's buttons stand in its bottom panel, placed from its edges as the later
// forms place them.
TEST_F(CertTest, TheBottomPanelOfThe2013Editor) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  ndfl2::EditorButtonsExpect(editor, true);
}

} // namespace
} // namespace incomecert13a

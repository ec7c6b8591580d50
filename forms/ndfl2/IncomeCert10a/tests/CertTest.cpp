// The certificate of the 2010 form: one rate a card at the keys themselves in the editor and
// the list of fifteen columns, and a check that does not compare the numbers of certificates.
#include "forms/ndfl2/IncomeCert10a/Tables.h"
#include "forms/ndfl2/IncomeCert10a/tests/EditorFixture.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/P050Use.h"
#include "forms/ndfl2/common/tests/EditorButtons.h"
#include "forms/ndfl2/common/tests/NeighbourCertificates.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxKeys.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <tuple>

namespace incomecert10a {
namespace {

using ndfl2::TFormP050Job;

class Cert10aTest : public TEditorFixture {
protected:
  static void CardOf(TLxBase &Card, const TItems &Items) {
    for (const auto &[name, value] : Items)
      Card.ItemAdd(name, value);
  }
};

const TItems OneLine = {{"К", "3"},      {"ФН", "4"},         {"ФФ", "ОРЛОВ"},
                        {"ФИ", "ОЛЕГ"},  {"ФО", "ОЛЕГОВИЧ"},  {"ФДр", "19800115"},
                        {"НСк", "П"},    {"НС%", "13"},       {"ДВМ", "1"},
                        {"ДВК", "2000"}, {"ДВУ", "1000.00"},  {"ДВк", ""},
                        {"ДВу", "0.00"}, {"УУ", "1000.00"},   {"УО", "1000.00"},
                        {"СИн", "12"},   {"СИд", "20100301"}, {"СИфнс", "7701"},
                        {"НИ", "130"},   {"НУ", "130"},       {"НПв", "5"}};

TEST_F(Cert10aTest, OneRateAtTheKeysThemselves) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, OneLine);
  editor.RecordToForm(card);
  ASSERT_EQ(editor.Sections.size(), 1u);
  EXPECT_EQ(editor.Sections[0].RateCode, "П");
  EXPECT_EQ(editor.Sections[0].Value("СИн"), "12");
  EXPECT_EQ(editor.Sections[0].Value("НПв"), "5") << "the hidden values are kept";
  ASSERT_EQ(editor.Sections[0].Lines.size(), 1u);
  EXPECT_EQ(editor.Sections[0].Lines[0].IncomeSum, "1000.00");

  TLxBase saved;
  CardOf(saved, {{"К", "3"}, {"0_НСк", "Д"}});
  editor.FormToRecord(saved);
  const std::pair<const char *, const char *> kept[] = {
      {"НСк", "П"},      {"НС%", "13"},    {"ДВК", "2000"}, {"УУ", "1000.00"},
      {"СИн", "12"},     {"НИ", "130"},    {"НПв", "5"},    {"СтавКол", "none"},
      {"0_НС%", "none"}, {"0_УУ", "none"}, {"ФФ", "ОРЛОВ"}};
  for (const auto &[key, value] : kept)
    EXPECT_EQ(saved.FieldGet(key, "none"), value) << key;
}

// The editor's print takes the notice date as the window shows it, also one that is no date
// (the card would not keep it).
TEST_F(Cert10aTest, ThePrintTakesTheNoticeDateAsTheEditorShowsIt) {
  TOpenerStandIn opener;
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, OneLine);
  editor.RecordToForm(card);
  TypeInto(&editor, "EditRightDate", "31.02.2010");
  ClickButton(&editor, "BitBtnPrint");
  const std::string file = editor.Globals.PathJob + "NDFL2.rtf";
  ASSERT_TRUE(opener.WasOpened(file));
  const std::string text = TOffice::Text(file);
  const size_t label = text.find("Дата выдачи уведомления"), date = text.find("31.02.2010");
  ASSERT_NE(date, std::string::npos) << text;
  EXPECT_LT(label, date);
}

// The 2010 editor shows the sign each card carries, asks nothing and lets the user choose it
// in its list: the form's parameters hold no sign of their own.
TEST_F(Cert10aTest, EachCardKeepsItsOwnSign) {
  bool boxed = false;
  User().In("Внимание!").Then([&boxed](QDialog *B) {
    boxed = true;
    B->done(mrOK);
  });
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, OneLine);
  CardOf(card, {{"ФPr", "2"}});
  editor.RecordToForm(card);
  EXPECT_FALSE(boxed);
  User().Reset();
  EXPECT_EQ(editor.Combo("ComboBoxPr")->currentIndex(), 1);
  TLxBase saved;
  editor.FormToRecord(saved);
  EXPECT_EQ(saved.FieldGet("ФPr", ""), "2");
  // The user chooses it in the list: sign 1 is saved back.
  QComboBox *sign = editor.Combo("ComboBoxPr");
  EXPECT_TRUE(sign->isEnabled());
  QTest::keyClick(sign, Qt::Key_Up);
  editor.FormToRecord(saved);
  EXPECT_EQ(saved.FieldGet("ФPr", ""), "1");
}

// A stored sign outside the list opens on the nearest item and is saved as that item's, never
// as "0"; a card without one opens on the first.
TEST_F(Cert10aTest, ASignOutsideTheListTakesTheNearestItem) {
  const std::pair<const char *, const char *> cases[] = {
      {"0", "1"}, {"3", "2"}, {"-1", "1"}, {"", "1"}, {"2", "2"}};
  for (const auto &[stored, saved] : cases) {
    SCOPED_TRACE(stored);
    TFormP050Job editor(TestHost(), CertEditor, Params, Use);
    TLxBase card;
    CardOf(card, OneLine);
    card.FieldSet("ФPr", stored);
    editor.RecordToForm(card);
    EXPECT_EQ(editor.Combo("ComboBoxPr")->currentIndex(), IntOfStr(saved) - 1);
    TLxBase out;
    editor.FormToRecord(out);
    EXPECT_EQ(out.FieldGet("ФPr", ""), saved);
  }
}

// A certificate of the 2006 form after the change of kind, opened and saved once: the sex that
// this form does not keep stays, and every value it keeps comes back as it was.
TEST_F(Cert10aTest, ACertificateOfThe2006FormSavedOnce) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  TItems items = OneLine;
  items.emplace_back("ФП", "2");
  CardOf(card, items);
  editor.RecordToForm(card);
  editor.FormToRecord(card);
  // An empty cell of a line is kept as one blank.
  for (const auto &[key, value] : items)
    EXPECT_EQ(card.FieldGet(key, "none"), key == "ДВк" ? " " : value) << key;
}

// A certificate of the 2011 form taken over by this kind as it was, opened and saved once: its
// rate sections, which this form does not show, and every value it keeps come back as they
// were.
TEST_F(Cert10aTest, ACertificateOfThe2011FormSavedOnce) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  ndfl2::ExpectNeighbourSavedOnce(editor, ndfl2::NeighbourCertificate(ndfl2::NeighbourSections));
}

// The lines go back to the card in the order the list shows them, by month.
TEST_F(Cert10aTest, LinesStoredAsTheListShowsThem) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, {{"К", "3"},
                {"ФН", "4"},
                {"ФФ", "ОРЛОВ"},
                {"НСк", "П"},
                {"ДВМ", "2"},
                {"ДВК", "2000"},
                {"ДВУ", "2000.00"},
                {"ДВк", ""},
                {"ДВу", ""},
                {"ДВМ", "13"},
                {"ДВК", ""},
                {"ДВУ", ""},
                {"ДВк", "103"},
                {"ДВу", "400.00"},
                {"ДВМ", "1"},
                {"ДВК", "2000"},
                {"ДВУ", "1000.00"},
                {"ДВк", ""},
                {"ДВу", ""}});
  editor.RecordToForm(card);
  TLxBase saved;
  CardOf(saved, {{"К", "3"}});
  editor.FormToRecord(saved);
  std::vector<std::string> months, sums;
  for (const auto &item : saved.Items()) {
    if (item.Name == "ДВМ")
      months.push_back(item.Value);
    if (item.Name == "ДВУ")
      sums.push_back(item.Value);
  }
  EXPECT_EQ(months, (std::vector<std::string>{"1", "2", "13"}));
  EXPECT_EQ(sums, (std::vector<std::string>{"1000.00", "2000.00", " "}));
}

// A typed date the calendar does not have (of birth, of the property notice) is refused as its
// field is left, with the field's name, and cleared: the card keeps no such date. A real one and
// an empty one stay.
TEST_F(Cert10aTest, AnImpossibleDateRefusedAsItIsTyped) {
  const std::tuple<const char *, const char *, const char *, const char *, const char *> cases[] = {
      {"EditDateBorn", "Дата рождения", "ФДр", "31.02.1980", ""},
      {"EditDateBorn", "Дата рождения", "ФДр", "00.00.0000", ""},
      {"EditDateBorn", "Дата рождения", "ФДр", "15.03.1980", "19800315"},
      {"EditDateBorn", "Дата рождения", "ФДр", "", ""},
      {"EditRightDate", "Дата уведомления", "СИд", "30.02.2010", ""},
      {"EditRightDate", "Дата уведомления", "СИд", "01.03.2010", "20100301"}};
  for (const auto &[name, field, key, typed, stored] : cases) {
    TFormP050Job editor(TestHost(), CertEditor, Params, Use);
    Load(editor, Person);
    const bool refused = *typed && !*stored;
    std::string told;
    if (refused)
      User().In("Внимание!").Then([&told](QDialog *B) {
        told = BoxText(B);
        B->done(mrOK);
      });
    TypeInto(&editor, name, typed);
    EditExitRun(editor.findChild<QLineEdit *>(QString::fromLatin1(name)));
    EXPECT_EQ(User().Pending(), 0u) << typed;
    EXPECT_EQ(told, refused ? "\rДата указана неверно!\r\"" + std::string(field) + "\"\r" : "")
        << typed;
    TLxBase saved;
    editor.FormToRecord(saved);
    EXPECT_EQ(saved.FieldGet(key, ""), stored) << typed;
  }
}

// The 2010 editor opens 520 x 480, at least 480 x 440, as its form, but never smaller than its
// pages need (their fields would overlap), and it fits the screen.
TEST_F(Cert10aTest, TheWindowsSizeAndItsLeast) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  const QSize need = editor.minimumSizeHint();
  EXPECT_EQ(editor.minimumSize(), need.expandedTo(QSize(480, 440)));
  EXPECT_EQ(editor.size(), need.expandedTo(QSize(520, 480)));
  EXPECT_LE(editor.height(), 768);
}

// The weekdays beside the dates read whole at the window's opening size, the longest name too.
TEST_F(Cert10aTest, TheWeekdaysReadWhole) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  editor.show();
  auto *pages = editor.findChild<QTabWidget *>();
  for (const char *date : {"05.01.2020", "06.01.2020", "04.01.2020"})
    for (const auto &[edit, info, page] : {std::tuple{"EditDateBorn", "LabelDateBornInfo", 0},
                                           std::tuple{"EditRightDate", "LabelRightDateInfo", 2}}) {
      pages->setCurrentIndex(page);
      QApplication::processEvents();
      TypeInto(&editor, edit, date);
      auto *label = editor.findChild<QLabel *>(QString::fromLatin1(info));
      EXPECT_GE(label->width(), label->sizeHint().width()) << info << " " << QtToCp(label->text());
    }
}

// The taxpayer number's note names a wrong character by its place, a check digit's too, and
// reads whole.
TEST_F(Cert10aTest, TheINNsNoteNamesAWrongCharacter) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  editor.show();
  auto *label = editor.findChild<QLabel *>(QStringLiteral("LabelINNInfo"));
  const std::pair<const char *, const char *> cases[] = {
      {"500100732259", "12 - Ошибок нет"},
      {"500100732250", "12 - Неверная контрольная сумма"},
      {"5001007322", "10 - Неверная длина"},
      {"50010073225Ж", "12 - Неверный символ \"Ж\" в позиции: 12"},
      {"5Ж0100732259", "12 - Неверный символ \"Ж\" в позиции: 2"}};
  for (const auto &[inn, note] : cases) {
    Load(editor, {{"ФИНН", inn}});
    EXPECT_EQ(QtToCp(label->text()), note) << inn;
    EXPECT_GE(label->width(), label->sizeHint().width()) << inn;
  }
}

// The 2010 form keeps the address abroad as it is typed, not in capitals.
TEST_F(Cert10aTest, TheAddressAbroadAsTyped) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  QTest::keyClicks(editor.EditAOther, QStringLiteral("Almaty"));
  EXPECT_EQ(QtToCp(editor.EditAOther->text()), "Almaty");
}

// A new card holds no section; saved so, it has no rate and no lines, and its sums and taxes
// are zero.
TEST_F(Cert10aTest, ANewCardWithoutRate) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, {{"К", "5"}, {"ФФ", "ПЕТРОВ"}});
  editor.RecordToForm(card);
  EXPECT_TRUE(editor.Sections.empty());
  TLxBase saved;
  CardOf(saved, {{"К", "5"}, {"УУ", "1.00"}, {"НСк", "Д"}});
  editor.FormToRecord(saved);
  for (const char *key : {"НСк", "НС%", "ДВМ", "СтавКол"})
    EXPECT_EQ(saved.FieldGet(key, "none"), "none") << key;
  EXPECT_EQ(saved.FieldGet("УУ", "none"), "0.00");
  EXPECT_EQ(saved.FieldGet("НИ", "none"), "0");
}

// Another certificate of the same number is no finding of this form; a missing rate is.
TEST_F(Cert10aTest, TheCheckComparesNoNumbers) {
  RecordsAppend(Job + "People.LXB", {{{"К", "1"}, {"ФН", "4"}, {"ФФ", "ИВАНОВ"}}});
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  TLxBase card;
  CardOf(card, {{"К", "3"}, {"ФН", "4"}, {"ФФ", "ОРЛОВ"}, {"ФИ", "ОЛЕГ"}});
  editor.CardCode = "3";
  editor.RecordToForm(card);
  std::vector<std::string> lines;
  int error = 0, warning = 0;
  EXPECT_FALSE(editor.CertificateCheck(lines, error, warning));
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string &L) { return L.find("Дублируется") != L.npos; }),
            0);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "  ? Ставка налога не указана"), lines.end());
  EXPECT_EQ(error, 3);
}

enum : int {
  cState,
  cNumber,
  cSurname,
  cName,
  cBorn = 5,
  cRate = 8,
  cIncome,
  cTaxable,
  cComputed,
  cWithheld,
  cTN
};

struct List10aTest : ::testing::Test {
  List10aTest() {
    RecordsAppend(File, {{{"К", "Код"}},
                         {{"К", "1"},
                          {"ФФ", "Аксенов"},
                          {"ФН", "2"},
                          {"ФTN", "17"},
                          {"НС%", "13"},
                          {"УУ", "12000.50"},
                          {"УО", "11000.50"},
                          {"НИ", "1430"},
                          {"НУ", "1400"}},
                         {{"К", "2"}, {"ФФ", "Борисов"}, {"ФН", "1"}, {"И", "1"}}});
    View.Use().FileNameSet(File);
    View.ColumnsDefine();
    View.ListLoad(false, true, true, true);
  }
  std::string Cell(int Col, int Row) {
    std::string text;
    View.CellGet(Col, Row, "", text);
    return text;
  }
  TTempFolder Tmp;
  std::string File = Tmp / "People.LXB";
  QWidget Panel;
  ndfl2::TP050View View{&Panel, PeopleDictionary, nullptr, ListColumns};
};

TEST_F(List10aTest, FifteenColumnsOfOneRate) {
  struct TCol {
    const char *Header;
    int Weight;
  };
  const TCol cols[] = {{"", 0},
                       {"N", 0},
                       {"Фамилия", 25},
                       {"Имя", 20},
                       {"Отчество", 20},
                       {"Дата рождения", 0},
                       {"ИНН", 0},
                       {"Документ", 15},
                       {"%", 0},
                       {"Сумма", 15},
                       {"Облагаемая", 15},
                       {"Исчисленный", 10},
                       {"Удержанный", 10},
                       {"TN", 0},
                       {"", 0}};
  for (int col = 0; col < 15; ++col) {
    ASSERT_NE(View.ColumnGet(col), nullptr) << col;
    EXPECT_EQ(View.ColumnGet(col)->HeaderText, cols[col].Header) << col;
    if (cols[col].Weight != 0) {
      EXPECT_EQ(View.ColumnGet(col)->Width, cols[col].Weight) << col;
    }
  }
  EXPECT_EQ(View.ColumnGet(15), nullptr);

  ASSERT_EQ(View.ItemCode.Count(), 2) << "one row a card";
  struct TRow {
    const char *Rate, *Income, *Taxable, *Computed, *Withheld, *TN;
  };
  const TRow rows[] = {{"13%", "12000.50", "11000.50", "1430", "1400", "17"},
                       {"%", "", "", "", "", ""}};
  for (int row = 0; row < 2; ++row) {
    const TRow &r = rows[row];
    EXPECT_EQ(Cell(cRate, row), r.Rate) << row;
    EXPECT_EQ(Cell(cIncome, row), r.Income) << row;
    EXPECT_EQ(Cell(cTaxable, row), r.Taxable) << row;
    EXPECT_EQ(Cell(cComputed, row), r.Computed) << row;
    EXPECT_EQ(Cell(cWithheld, row), r.Withheld) << row;
    EXPECT_EQ(Cell(cTN, row), r.TN) << row;
  }
  int image = 0;
  View.CellImageGet(cState, 1, image);
  EXPECT_EQ(image, ndfl2::p5Edit);
  View.TotalsRecount();
  EXPECT_EQ(View.TotalGet(cNumber), "2");
}

// The editor's print ends as the form: 5.1 to 5.7 without a gap, one empty line before the
// agent's signature and one before the seal.
TEST_F(Cert10aTest, ThePrintsTotalsAndSignatureLines) {
  TOpenerStandIn opener;
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, Person);
  ClickButton(&editor, "BitBtnPrint");
  const std::string file = editor.Globals.PathJob + "NDFL2.rtf";
  ASSERT_TRUE(opener.WasOpened(file));
  std::vector<std::string> lines;
  std::istringstream in(TOffice::Text(file));
  for (std::string line; std::getline(in, line);)
    lines.push_back(StrTrim(line.substr(0, line.find('\t'))));
  const auto from = std::find(lines.begin(), lines.end(), "5.1.");
  ASSERT_NE(from, lines.end()) << ::testing::PrintToString(lines);
  EXPECT_EQ(std::vector<std::string>(from, lines.end()),
            (std::vector<std::string>{"5.1.", "5.2.", "5.3.", "5.4.", "5.5.", "5.6.", "5.7.", "",
                                      "Налоговый агент", "", "М.П."}));
}

// The 2010 editor's hints, and what is out of its tab order and in it.
TEST_F(Cert10aTest, TheEditorsHintsAndTabOrder) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  const std::pair<const char *, const char *> hints[] = {
      {"BitBtnPrint", "Формирование и просмотр справки о доходах"},
      {"BitBtnOK", "Сохранить изменения и завершить работу с карточкой"},
      {"BitBtnCancel", "Завершить работу с карточкой без сохранения изменений"},
      {"BitBtnAOtherCountryClear", "Убрать значение страны проживания"},
      {"EditTN", "Номер карточки физического лица (определяется при \"Импорте\")"},
      // The sums hinted computed and actual; the taxes not.
      {"EditSumFullCalc", "Сумма расчетная"},
      {"EditSumFull", "Сумма фактическая"},
      {"EditSumFreeCalc", "Сумма расчетная"},
      {"EditTaxCountCalc", ""},
      {"EditTaxCount", ""},
  };
  for (const auto &[name, hint] : hints)
    EXPECT_EQ(QtToCp(ChildNamed(&editor, name)->toolTip()), hint) << name;
  EXPECT_EQ(
      QtToCp(editor.PageControl1->tabToolTip(editor.PageControl1->indexOf(editor.TabSheetMain))),
      "Основные данные физического лица");
  for (const char *name : {"BitBtnMainLoad", "BitBtnMainSave"})
    EXPECT_EQ(ChildNamed(&editor, name)->focusPolicy(), Qt::ClickFocus) << name;
  // Both at the bottom of the 2010 main page, under the address abroad.
  editor.show();
  QApplication::processEvents();
  const auto y = [&editor](const char *Name) {
    return ChildNamed(&editor, Name)->mapTo(&editor, QPoint(0, 0)).y();
  };
  EXPECT_EQ(y("BitBtnMainLoad"), y("BitBtnMainSave"));
  EXPECT_GT(y("BitBtnMainLoad"), y("EditAOther"));
  // The lines page's buttons are in the tab order; the residence country's clear button is a
  // small one.
  for (const char *name : {"BitBtnPDLoad", "BitBtnPDLoadAdd", "BitBtnPDAdd", "BitBtnPDEdit",
                           "BitBtnPDDel", "BitBtnPDAddMonth", "BitBtnPDJoin", "BitBtnPDSave"})
    EXPECT_TRUE(ChildNamed(&editor, name)->focusPolicy() & Qt::TabFocus) << name;
  const QWidget *clear = ChildNamed(&editor, "BitBtnAOtherCountryClear");
  EXPECT_LE(clear->width(), clear->height() + 4);
}

// The line dialog as the 2010 editor's "Добавить" opens it: the month's caption is the label
// "LabelMonth" that takes the focus to the month list; the memo names both codes of the line
// selected, the empty deduction too.
TEST_F(Cert10aTest, TheLineDialogOfThe2010Editor) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  Load(editor, OneLine);
  EXPECT_EQ(QtToCp(static_cast<QPlainTextEdit *>(ChildNamed(&editor, "MemoPD"))->toPlainText()),
            "Доход: 2000 - Заработная плата\nВычет:  - ");
  std::string caption, buddy, item;
  TScriptedUser::Get().In("FormP050JPDJ").Then([&](QDialog *l) {
    auto *label = static_cast<QLabel *>(ChildNamed(l, "LabelMonth"));
    caption = QtToCp(label->text());
    buddy = label->buddy() ? QtToCp(label->buddy()->objectName()) : "";
    item = QtToCp(static_cast<QComboBox *>(ChildNamed(l, "ComboBoxMonth"))->itemText(12));
    ClickButton(l, "BitBtnCancel");
  });
  ClickButton(&editor, "BitBtnPDAdd");
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
  EXPECT_EQ(caption, "&6. Месяц");
  EXPECT_EQ(buddy, "ComboBoxMonth");
  EXPECT_EQ(item, "00 - Нет (для стандартных и имущественных вычетов)");
}

// The 2010 editor's buttons stand under its pages, in the window's own margins.
TEST_F(Cert10aTest, TheButtonsUnderThePagesOfThe2010Editor) {
  TFormP050Job editor(TestHost(), CertEditor, Params, Use);
  ndfl2::EditorButtonsExpect(editor, false);
}

} // namespace
} // namespace incomecert10a

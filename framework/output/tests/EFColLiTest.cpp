#include "framework/output/EFColLi.h"
#include "framework/ui/LxForm.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A field list that records its edit hooks, as the form plug-ins' lists pass them on.
struct TFieldList : TEFColLi {
  using TEFColLi::TEFColLi;
  std::vector<std::pair<char, int>> Hooks; // 'b' begin, 'e' end, with the row
  void ValueEditBegin(int Col, int Row) override {
    EXPECT_EQ(Col, 3);
    Hooks.emplace_back('b', Row);
  }
  void ValueEditEnd(int Col, int Row) override {
    EXPECT_EQ(Col, 3);
    Hooks.emplace_back('e', Row);
  }
};

struct TField {
  const char *Name, *Code, *Value;
  int Kind;
};

const TField kFields[] = {
    {"Наименование организации", "010", "ООО Ромашка", rkReadOnly},
    {"Адрес", "020", "abc", rkText},
    {"Раздел 2", "030", "", rkReadOnly},
    {"ИНН", "040", "7707083893", rkINN},
    {"Дата", "050", "31.02.2017", rkDate},
    {"Вид документа", "060", "9", rkChoice},
    {"КПП", "070", "7707ab001", rkKPP},
    {"Итого", "080", "", rkReadOnly},
    {"Подпись", "090", "", rkReadOnly},
};

struct TFieldWindow {
  QWidget Window;
  QWidget *Panel;
  std::unique_ptr<TFieldList> List;

  TFieldWindow() {
    Window.resize(520, 420);
    Panel = new QWidget(&Window);
    Panel->setObjectName(QStringLiteral("PanelMain0"));
    auto *lay = new QVBoxLayout(&Window);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(Panel);
    List = std::make_unique<TFieldList>(Panel);
    TFieldList &l = *List;
    l.ColumnsDefine();
    l.UpdateBegin();
    l.RowInfosClear();
    l.Clear();
    for (const TField &f : kFields) {
      const char *cells[] = {"", f.Name, f.Code, f.Value};
      for (int col = 0; col < 4; ++col)
        l.CellAdd(col, cells[col]);
      l.RowAdd();
      l.RowInfoAdd(f.Kind, std::string("Подсказка: ") + f.Name);
    }
    l.ChoiceAdd(5, "1", "Первичный");
    l.ChoiceAdd(5, "2", "Корректирующий");
    l.Sort();
    l.UpdateEnd();
    Window.show();
    Window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
    l.ListBox->setFocus();
  }

  std::string Value(int row) {
    std::string v;
    List->CellGet(3, row, "?", v);
    return v;
  }
  std::string Comment() { return QtToCp(List->CommentMemo->toPlainText()); }
  bool Editing() { return List->ValueEdit->isVisible(); }
};

void Press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), mods);
}

void Type(const std::string &text) {
  for (char c : text) {
    const QString t = CpToQt(std::string(1, c));
    QKeyEvent press(QEvent::KeyPress, t.at(0).toUpper().unicode(), Qt::NoModifier, t);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
  }
}

TEST(EFColLi, ColumnsAndRowsStandInCodeOrder) {
  QWidget panel;
  panel.resize(400, 300);
  QFont styled = panel.font();
  styled.setBold(true);
  styled.setItalic(true);
  styled.setUnderline(true);
  styled.setStrikeOut(true);
  panel.setFont(styled);
  TEFColLi l(&panel);
  l.ColumnsDefine();
  // The notes line and both memos take the panel's face without any of its styles.
  for (QWidget *w : std::initializer_list<QWidget *>{l.NotesPanel, l.CommentMemo, l.NameMemo}) {
    const QFont f = w->font();
    EXPECT_EQ(f.family(), styled.family());
    EXPECT_FALSE(f.bold() || f.italic() || f.underline() || f.strikeOut())
        << w->objectName().toStdString();
  }
  std::vector<std::string> headers;
  for (TLxColLiItem *c = l.Columns.Next; c; c = c->Next)
    headers.push_back(c->HeaderText);
  EXPECT_EQ(headers,
            (std::vector<std::string>{"", "Наименование показателя", "Код", "Значение", ""}));
  l.UpdateBegin();
  for (auto code : {"020", "010", "", "020", "005"}) {
    for (int col = 0; col < 5; ++col)
      l.CellAdd(col, col == 2 ? code : col == 3 ? std::string("v") + code : std::string());
    l.RowAdd();
    l.RowInfoAdd(rkText, "");
  }
  l.Sort();
  l.UpdateEnd();
  std::vector<int> rows;
  for (int i = 0; i < l.ListBox->Lines.Count(); ++i)
    rows.push_back(l.RowOfLine(i));
  EXPECT_EQ(rows, (std::vector<int>{2, 4, 1, 0, 3})); // equal codes in the order added
  std::string comment = "x";
  l.RowCommentGet(0, comment);
  EXPECT_EQ(comment, ""); // an empty comment stores none
  l.FieldTextSet(0, "Новый");
  l.RowCommentGet(0, comment);
  EXPECT_EQ(comment, "Новый");
  l.RowKindSet(0, 101);
  EXPECT_EQ(l.RowKindGet(0), rkText);
  l.RowKindSet(0, rkChoice);
  EXPECT_EQ(l.RowKindGet(0), rkChoice);
  EXPECT_EQ(l.RowKindGet(99), rkReadOnly);
  l.ChoiceAdd(99, "1", "none"); // a row without info takes nothing
  std::string name;
  l.ChoiceNameGet(99, "1", name, "def");
  EXPECT_EQ(name, "def");
}

TEST(EFColLi, EnterSkipsReadOnlyRowsAndEscStoresTheTypedValue) {
  TFieldWindow w;
  TFieldList &l = *w.List;
  l.LineSelect(0);
  Press(Qt::Key_Return);
  ASSERT_TRUE(w.Editing());
  EXPECT_EQ(l.EditRow, 1);
  EXPECT_EQ(l.LineSelected(), 1);
  EXPECT_EQ(QApplication::focusWidget(), l.ValueEdit);
  EXPECT_EQ(w.Comment(), "Подсказка: Адрес");
  // The editor stands over the value column of its line.
  EXPECT_EQ(l.ValueEdit->x(), l.HeaderTop->sectionPosition(3) + 2);
  EXPECT_EQ(l.ValueEdit->width(), l.HeaderTop->sectionSize(3));
  EXPECT_EQ(l.ValueEdit->mapTo(&w.Window, QPoint(0, 0)).y(),
            l.ListBox->viewport()->mapTo(&w.Window, l.ListBox->ItemRect(1).topLeft()).y() + 2);
  Type("Москва");
  EXPECT_EQ(QtToCp(l.NotesPanel->text()), "Количество символов: 6");
  Press(Qt::Key_Escape);
  EXPECT_FALSE(w.Editing());
  EXPECT_EQ(w.Value(1), "Москва");
  EXPECT_EQ(l.EditRow, -1);
  EXPECT_EQ(QApplication::focusWidget(), l.ListBox);
  EXPECT_TRUE(w.Window.isVisible());
  EXPECT_EQ(l.Hooks, (std::vector<std::pair<char, int>>{{'b', 1}, {'e', 1}}));
  SaveScreenshot(&w.Window, "EFColLi");
}

// Scrolled with the editor open, the editor stays on its line, and shows nowhere while its line
// is out of sight.
TEST(EFColLi, TheEditorFollowsItsLineAsTheListScrolls) {
  TFieldWindow w;
  TFieldList &l = *w.List;
  w.Window.resize(520, 200);
  QApplication::processEvents();
  ASSERT_LE(l.ListBox->VisibleCount(), int(std::size(kFields)) - 5);
  l.LineSelect(3);
  Press(Qt::Key_Return);
  ASSERT_EQ(l.EditRow, 3);
  const auto lineTop = [&l](int Line) {
    return l.ListBox->viewport()->mapToGlobal(l.ListBox->ItemRect(Line).topLeft()).y() + 2;
  };
  const auto shown = [&l] {
    return l.ValueEdit->mask().isEmpty() ? l.ValueEdit->rect()
                                         : l.ValueEdit->mask().boundingRect() & l.ValueEdit->rect();
  };
  for (int top : {1, 2, 3}) {
    l.ListBox->TopIndexSet(top);
    EXPECT_EQ(l.ValueEdit->mapToGlobal(QPoint()).y(), lineTop(3)) << top;
    EXPECT_FALSE(shown().isEmpty()) << top;
  }
  l.ListBox->TopIndexSet(5); // its line is above the list's first line now
  ASSERT_EQ(l.ListBox->TopIndex(), 5);
  EXPECT_TRUE(shown().isEmpty());
  EXPECT_TRUE(w.Editing());
  l.ListBox->TopIndexSet(3);
  EXPECT_EQ(shown(), l.ValueEdit->rect());
  Press(Qt::Key_Escape);
  EXPECT_FALSE(w.Editing());
}

TEST(EFColLiNavigation, EnterAndArrowsGoOnRowByRow) {
  TFieldWindow w;
  TFieldList &l = *w.List;
  l.LineSelect(1);
  Press(Qt::Key_Return);
  ASSERT_EQ(l.EditRow, 1);
  Press(Qt::Key_Return); // stores and goes on past the read-only row
  EXPECT_EQ(l.EditRow, 3);
  Type("12x3");
  EXPECT_EQ(QtToCp(l.ValueEdit->text()), "123"); // INN rows take digits only
  Press(Qt::Key_Down);
  EXPECT_EQ(w.Value(3), "123");
  EXPECT_EQ(l.EditRow, 4);
  EXPECT_EQ(w.Comment(), "31.02.2017 - ДД.ММ.ГГГГ");
  Press(Qt::Key_A);
  Type("01.09.2017");
  EXPECT_EQ(QtToCp(l.ValueEdit->text()), "01.09.2017");
  EXPECT_EQ(w.Comment(), "01.09.2017 - Пятница");
  Press(Qt::Key_Up); // stores, back to the nearest editable row above
  EXPECT_EQ(w.Value(4), "01.09.2017");
  EXPECT_EQ(l.EditRow, 3);
  Press(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(l.EditRow, 1);
  Press(Qt::Key_Up); // nothing editable above: the first line is selected, editing ends
  EXPECT_FALSE(w.Editing());
  EXPECT_EQ(l.LineSelected(), 0);
  // Each edit was begun and ended once.
  std::vector<std::pair<char, int>> hooks{{'b', 1}, {'e', 1}, {'b', 3}, {'e', 3}, {'b', 4},
                                          {'e', 4}, {'b', 3}, {'e', 3}, {'b', 1}, {'e', 1}};
  EXPECT_EQ(l.Hooks, hooks);
}

TEST(EFColLiNavigation, NothingToEditBelowAndShiftEnterWithoutSelection) {
  TFieldWindow w;
  TFieldList &l = *w.List;
  l.LineSelect(7);
  Press(Qt::Key_Return);
  EXPECT_FALSE(w.Editing());
  EXPECT_EQ(l.EditRow, -1);
  EXPECT_TRUE(l.Hooks.empty());
  l.LineSelect(-1);
  Press(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(l.LineSelected(), 0);
  EXPECT_FALSE(w.Editing());
}

TEST(EFColLiNavigation, AChoiceOfAnUnknownCodeOpensOnItsFirstChoice) {
  TFieldWindow w;
  TFieldList &l = *w.List;
  l.LineSelect(5);
  EXPECT_EQ(w.Comment(), "???");
  Press(Qt::Key_Return);
  ASSERT_TRUE(l.ValueCombo->isVisible());
  EXPECT_EQ(l.ValueCombo->count(), 2);
  EXPECT_EQ(l.ValueCombo->currentIndex(), 0);
  EXPECT_EQ(w.Comment(), "1 : Первичный");
  EXPECT_EQ(QtToCp(l.NotesPanel->text()), "Количество символов: 1");
  Press(Qt::Key_Down); // the combo's own key
  EXPECT_EQ(l.ValueCombo->currentIndex(), 1);
  EXPECT_EQ(w.Comment(), "2 : Корректирующий");
  Press(Qt::Key_Return);
  EXPECT_EQ(w.Value(5), "2");
  EXPECT_FALSE(l.ValueCombo->isVisible());
  EXPECT_EQ(l.EditRow, 6); // on to the KPP row
  Press(Qt::Key_Escape);
  l.LineSelect(5);
  EXPECT_EQ(w.Comment(), "Корректирующий");
  // A stored code among the choices opens on it.
  Press(Qt::Key_Return);
  EXPECT_EQ(l.ValueCombo->currentIndex(), 1);
}

TEST(EFColLi, CommentLinesCheckTheValues) {
  TFieldWindow w;
  TFieldList &l = *w.List;
  struct {
    int kind;
    const char *value, *comment;
  } rows[] = {
      {rkINN, "7707083893", "7707083893 - верный ИНН юридического лица"},
      {rkINN, "500123456750", "500123456750 - верный ИНН физического лица"},
      {rkINN, "7707083890",
       "7707083890 - ОШИБКА:\nИНН юридического лица (10 цифр): Неверная контрольная "
       "сумма\nИНН физического лица (12 цифр): Неверная длина"},
      {rkKPP, "770701001", "770701001 - верный КПП"},
      {rkKPP, "7707ab001", "7707ab001 - ОШИБКА:\nКПП: Неверный символ \"a\" в позиции: 5"},
      {rkDate, "01.09.2017", "01.09.2017 - Пятница"},
      {rkText, "abc", "abc"},
      {rkReadOnly, "x", "x"},
      {77, "x", ""},
  };
  for (auto &r : rows)
    EXPECT_EQ(l.ValueCheckText(r.kind, r.value, 3), r.comment) << r.value;
  l.LineSelect(6);
  EXPECT_EQ(w.Comment(), "7707ab001 - ОШИБКА:\nКПП: Неверный символ \"a\" в позиции: 5");
  EXPECT_EQ(QtToCp(l.NameMemo->toPlainText()), "КПП");
  EXPECT_EQ(QtToCp(l.NotesPanel->text()), "Количество символов: 9");
  // The notes line is a panel raised inside, lowered outside, like the list's search panel.
  EXPECT_EQ(l.NotesPanel->frameShape(), QFrame::Panel);
  EXPECT_EQ(l.NotesPanel->frameShadow(), QFrame::Raised);
}

TEST(EFColLi, ValueCellsTakeTheColourOfTheirKind) {
  TFieldWindow w;
  TFieldList &l = *w.List;
  l.LineSelect(-1);
  const QImage shot = l.ListBox->viewport()->grab().toImage();
  auto valueCell = [&](int line) {
    const QRect r = l.ListBox->ItemRect(line);
    return shot.pixelColor(l.HeaderTop->sectionPosition(3) + l.HeaderTop->sectionSize(3) - 4,
                           r.top() + 3);
  };
  EXPECT_EQ(valueCell(0), l.ListBox->palette().color(QPalette::Active, QPalette::Button));
  EXPECT_EQ(valueCell(1), QColor(Qt::white));
  EXPECT_EQ(valueCell(5), QColor(Qt::yellow));

  // A kind of no colour of its own keeps the selection's brush, yet its value is black.
  l.RowKindSet(1, 77);
  l.CellSet(3, 1, "WWWWWW");
  l.LineSelect(1);
  const QImage selected = l.ListBox->viewport()->grab().toImage();
  const QRect line = l.ListBox->ItemRect(1);
  const int left = l.HeaderTop->sectionPosition(3) + 3;
  int dark = 0;
  for (int x = left; x < left + l.HeaderTop->sectionSize(3) - 6; ++x)
    for (int y = line.top() + 3; y < line.bottom() - 2; ++y)
      dark += selected.pixelColor(x, y).lightness() < 60;
  EXPECT_GT(dark, 0);
}

// In a window with a default and a cancel button, Enter and Esc belong to the list and its
// editors while they take them: neither closes the window until Esc is pressed in the list.
TEST(EFColLiNavigation, EnterAndEscInAWindowStayWithTheListAndItsEditors) {
  TLxFormMain form;
  auto *lay = new QVBoxLayout(&form);
  auto *panel = new QWidget(&form);
  panel->setObjectName(QStringLiteral("PanelFirm"));
  lay->addWidget(panel, 1);
  QPushButton *ok = LxButtonAdd(&form, lay, "BitBtnOK", "Сохранить");
  QPushButton *cancel = LxButtonAdd(&form, lay, "BitBtnCancel", "Отменить");
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &form, [&form] { form.done(mrOK); });
  QObject::connect(cancel, &QPushButton::clicked, &form, [&form] { form.done(mrCancel); });
  form.resize(520, 420);
  TFieldList l(panel);
  l.ColumnsDefine();
  l.UpdateBegin();
  for (const TField &f : kFields) {
    const char *cells[] = {"", f.Name, f.Code, f.Value};
    for (int col = 0; col < 4; ++col)
      l.CellAdd(col, cells[col]);
    l.RowAdd();
    l.RowInfoAdd(f.Kind, "");
  }
  l.ChoiceAdd(5, "1", "Первичный");
  l.Sort();
  l.UpdateEnd();
  TScriptedUser::Get().Then([&](QDialog *d) {
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    l.ListBox->setFocus();
    l.LineSelect(0);
    Press(Qt::Key_Return); // edits the first editable row
    ASSERT_EQ(QApplication::focusWidget(), l.ValueEdit);
    Type("x");
    Press(Qt::Key_Return); // stores it and goes on to the INN row
    EXPECT_EQ(l.EditRow, 3);
    Press(Qt::Key_Escape); // stores; the window stays
    EXPECT_EQ(QApplication::focusWidget(), l.ListBox);
    l.LineSelect(5);
    Press(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), l.ValueCombo);
    Press(Qt::Key_Return); // the combo's Enter: stored, on to the KPP row
    EXPECT_EQ(l.EditRow, 6);
    Press(Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    Press(Qt::Key_Escape); // in the list: the window's cancel
  });
  EXPECT_EQ(UiModalShow(&form), mrCancel);
  std::string v;
  l.CellGet(3, 1, "", v);
  EXPECT_EQ(v, "x"); // typed over the value, which the edit selects as it opens
  l.CellGet(3, 5, "", v);
  EXPECT_EQ(v, "1");
  std::vector<std::pair<char, int>> hooks{{'b', 1}, {'e', 1}, {'b', 3}, {'e', 3},
                                          {'b', 5}, {'e', 5}, {'b', 6}, {'e', 6}};
  EXPECT_EQ(l.Hooks, hooks);
}

} // namespace

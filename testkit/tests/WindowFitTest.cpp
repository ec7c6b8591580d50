// The look at a window's fit: each kind of control given too little room is named with its
// text, and the same window with room enough is found whole.
#include "testkit/WindowFit.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A window of one control of each kind, all squeezed or all given their room.
struct TFitWindow {
  QWidget Window;
  QTableWidget *Table;
  QComboBox *Combo;
  QLineEdit *Value, *Low;
  QLabel *Hint;
  QWidget *Panel;
  std::unique_ptr<TLxColLi> List;

  explicit TFitWindow(bool Roomy) {
    auto *grid = new QGridLayout(&Window);
    Table = new QTableWidget(1, 2, &Window);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setHorizontalHeaderLabels({CpToQt("Код"), CpToQt("Наименование организации")});
    Table->horizontalHeader()->setStretchLastSection(false);
    Table->setColumnWidth(0, Roomy ? 80 : 20);
    Table->setColumnWidth(1, Roomy ? 300 : 60);
    Table->setMinimumWidth(420);
    grid->addWidget(Table, 0, 0, 1, 2);
    Combo = new QComboBox(&Window);
    Combo->setObjectName(QStringLiteral("ComboKind"));
    Combo->addItems({CpToQt("01"), CpToQt("21 - Паспорт гражданина Российской Федерации")});
    Combo->setFixedWidth(Roomy ? 420 : 120);
    grid->addWidget(Combo, 1, 0);
    Value = new QLineEdit(CpToQt("1021000.00"), &Window);
    Value->setObjectName(QStringLiteral("EditSum"));
    Value->setReadOnly(true);
    Value->setFixedWidth(Roomy ? 120 : 35);
    grid->addWidget(Value, 2, 0);
    Low = new QLineEdit(&Window);
    Low->setObjectName(QStringLiteral("EditNumber"));
    Low->setFixedHeight(Roomy ? Low->minimumSizeHint().height() : 5);
    grid->addWidget(Low, 3, 0);
    Hint = new QLabel(CpToQt("12 - Ошибок нет"), &Window);
    Hint->setObjectName(QStringLiteral("LabelINNInfo"));
    Hint->setFixedWidth(Roomy ? 200 : 50);
    grid->addWidget(Hint, 4, 0);
    Panel = new QWidget(&Window);
    Panel->setObjectName(QStringLiteral("PanelList"));
    Panel->setMinimumSize(420, 120);
    grid->addWidget(Panel, 5, 0, 1, 2);
    List = std::make_unique<TLxColLi>(Panel);
    List->ColumnsSet(
        {{.Width = Roomy ? 120 : 20, .HeaderText = "Месяц", .Storage = TLxStorage::Hooked},
         {.Width = 200, .HeaderText = "Сумма", .Storage = TLxStorage::Shown}});
    List->UpdateBegin();
    List->CellAdd(0, "Предыдущие");
    List->CellAdd(1, "10.00");
    List->RowAdd();
    List->UpdateEnd();
    Window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
    QApplication::processEvents();
    // The list keeps its headings whole; a user can still drag a section narrower.
    if (!Roomy)
      List->HeaderTop->resizeSection(0, 24);
    QApplication::processEvents();
  }
};

TEST(WindowFit, NamesEachControlGivenLessRoomThanItsText) {
  TFitWindow squeezed(false);
  std::vector<std::string> cut = CutTexts(&squeezed.Window);
  std::sort(cut.begin(), cut.end());
  EXPECT_EQ(cut, (std::vector<std::string>{
                     "ComboKind: 21 - Паспорт гражданина Российской Федерации",
                     "EditNumber:  ",
                     "EditSum: 1021000.00",
                     "LabelINNInfo: 12 - Ошибок нет",
                     "PanelListLxColLiHeaderTop: Месяц",
                     "PanelListLxColLiListBox: Предыдущие",
                     "Table: Код",
                     "Table: Наименование организации",
                 }));
  TFitWindow roomy(true);
  EXPECT_EQ(CutTexts(&roomy.Window), std::vector<std::string>());
}

// A page that scrolls up and down gives a field below its sight the width it gives every row:
// the one given less than its text is cut, the one given room is whole.
TEST(WindowFit, AFieldScrolledOutOfSightKeepsThePagesWidth) {
  QWidget window;
  auto *outer = new QVBoxLayout(&window);
  auto *area = new QScrollArea(&window);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setWidgetResizable(true);
  outer->addWidget(area);
  auto *page = new QWidget;
  auto *rows = new QVBoxLayout(page);
  auto *high = new QWidget(page);
  high->setFixedHeight(1000);
  rows->addWidget(high);
  auto *cut = new QLabel(CpToQt("Наименование организации-представителя"), page);
  cut->setObjectName(QStringLiteral("LabelAgentUL"));
  cut->setFixedWidth(60);
  rows->addWidget(cut);
  auto *whole = new QLabel(CpToQt("КПП представителя"), page);
  whole->setObjectName(QStringLiteral("LabelAgentKPP"));
  rows->addWidget(whole);
  area->setWidget(page);
  window.resize(400, 200);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::processEvents();
  ASSERT_TRUE(whole->visibleRegion().isEmpty());
  EXPECT_EQ(CutTexts(&window),
            std::vector<std::string>{"LabelAgentUL: Наименование организации-представителя"});
}

// A window wider than the screen is cut, whatever its controls have of it.
TEST(WindowFit, AWindowWiderThanTheScreenIsCut) {
  QWidget window;
  window.setObjectName(QStringLiteral("FormD060"));
  auto *rows = new QVBoxLayout(&window);
  rows->addWidget(new QLabel(CpToQt("Раздел 1"), &window));
  const QSize screen = window.screen()->availableGeometry().size();
  window.resize(screen.width() + 100, 200);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::processEvents();
  ASSERT_EQ(window.width(), screen.width() + 100);
  EXPECT_EQ(CutTexts(&window),
            std::vector<std::string>{"FormD060: " + std::to_string(screen.width() + 100) + "x200"});
  window.resize(screen.width(), 200);
  QApplication::processEvents();
  EXPECT_EQ(CutTexts(&window), std::vector<std::string>());
}

// A closed list narrower than its longest entry is cut, unless its entries read "code - meaning",
// its face shows every code whole and its drop-down is set to show every entry whole, or its
// entries are folders found on the machine and its drop-down shows each whole.
TEST(WindowFit, ALongCodeListReadsWholeOnlyThroughItsCodesAndItsDropDown) {
  const QStringList places = {
      CpToQt("120 - По месту жительства индивидуального предпринимателя"),
      CpToQt("331 - По месту осуществления деятельности иностранной организации через "
             "отделение иностранной организации")};
  const QString budget = CpToQt("182 1 05 03020 01 1000 110 - Единый сельскохозяйственный "
                                "налог (с 01.01.2011) за периоды до 01.01.2011");
  const QString plain = CpToQt("По месту осуществления деятельности иностранной организации через "
                               "отделение иностранной организации");
  QWidget window;
  auto *rows = new QVBoxLayout(&window);
  const QString folder = QStringLiteral("/home/accountant/Tolm/Особые базы данных/2017/Архив/");
  const auto list = [&](const char *Name, QStringList Items, int Width, bool Dropped,
                        bool Outside = false) {
    auto *c = new QComboBox(&window);
    c->setObjectName(QString::fromLatin1(Name));
    c->setProperty("itemsOutside", Outside);
    c->addItems(Items);
    c->setFixedWidth(Width);
    if (Dropped)
      ComboDropWhole(c);
    rows->addWidget(c);
    return c;
  };
  list("ComboBoxClosed", places, 200, false);
  list("ComboBoxCodeCut", {budget}, 90, true);
  list("ComboBoxNoCodes", {plain}, 200, true);
  list("ComboBoxFolderClosed", {folder}, 120, false, true);
  list("ComboBoxChDir", {folder}, 120, true, true);
  QComboBox *read = list("ComboBoxKodPlace", places, 200, true);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::processEvents();
  std::vector<std::string> cut = CutTexts(&window);
  std::sort(cut.begin(), cut.end());
  EXPECT_EQ(cut, (std::vector<std::string>{
                     "ComboBoxClosed: " + QtToCp(places[1]),
                     "ComboBoxCodeCut: " + QtToCp(budget),
                     "ComboBoxFolderClosed: " + QtToCp(folder),
                     "ComboBoxNoCodes: " + QtToCp(plain),
                 }));
  // A style that opens the drop-down no wider than the closed box still shows every entry
  // whole in it.
  std::unique_ptr<QStyle> narrow(QStyleFactory::create(QStringLiteral("Windows")));
  ASSERT_TRUE(narrow);
  ASSERT_FALSE(narrow->styleHint(QStyle::SH_ComboBox_Popup));
  read->setStyle(narrow.get());
  read->view()->setStyle(narrow.get());
  ComboDropWhole(read);
  read->showPopup();
  QApplication::processEvents();
  const int shown = read->view()->viewport()->width();
  read->hidePopup();
  QApplication::processEvents();
  EXPECT_GE(shown, read->fontMetrics().horizontalAdvance(places[1]) + 4) << shown;
  read->setStyle(nullptr);
}

} // namespace

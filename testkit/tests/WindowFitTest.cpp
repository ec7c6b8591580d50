// The look at a window's fit: each kind of control given too little room is named with its
// text, and the same window with room enough is found whole.
#include "testkit/WindowFit.h"
#include "framework/ui/LxColLi.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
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

} // namespace

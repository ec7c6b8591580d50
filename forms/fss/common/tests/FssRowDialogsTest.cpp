// The row dialogs of the foreign workers and patents as the user meets them: the refusals of
// the foreign worker's dialog in their order with the field they focus, its advisory taxpayer
// and insurance number indicators, the patent's dates, total and amounts, and the table 6.1
// dialog's captions whole as it opens.
#include "forms/fss/common/FssRowDialogs.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/fss/common/Razdel61.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/WindowFit.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace fss {
namespace {

class FssRowDialogs : public TKitFixture {
protected:
  FssRowDialogs() {
    UiAppEnsure();
    LxMsgInstall();
  }
  static std::string Label(QWidget *W, const char *Name) {
    return QtToCp(W->findChild<QLabel *>(QString::fromLatin1(Name))->text());
  }
};

TEST_F(FssRowDialogs, ForeignerRefusalsInTheirOrder) {
  struct TCase {
    const char *Name;
    std::vector<std::string> Values; // surname, name, patronymic, ИНН, СНИЛС, citizenship
    const char *Refusal;             // empty: Сохранить closes
    const char *Focus;
  };
  const TCase cases[] = {
      {"both names empty",
       {"  ", "", "", "", "", "643"},
       "\rНе заполнено поле \"Фамилия\"!\r",
       "EditName0"},
      {"name empty",
       {"Смит", "", "", "", "", "643"},
       "\rНе заполнено поле \"Имя\"!\r",
       "EditName1"},
      {"no citizenship",
       {"Смит", "Джон", "", "", "", ""},
       "\rНе заполнено поле \"Гражданство\"!\r",
       "EditGrazhdan"},
      {"two digits",
       {"Смит", "Джон", "", "", "", "64"},
       "\rВ поле \"Гражданство\"\rдолжен быть указан код страны (3 цифры)\rили \"999\", если "
       "нет гражданства!\r",
       "EditGrazhdan"},
      {"country", {" Смит ", "Джон", "", "123456789012", "", "643"}, "", ""},
      {"stateless", {"Смит", "Джон", "", "", "", "999"}, "", ""},
  };
  for (const TCase &c : cases) {
    TFormSmallForeigner d;
    d.ValuesSet(c.Values);
    if (*c.Refusal) {
      User().In("Внимание! Ошибка!").Then([&c](QDialog *b) {
        EXPECT_EQ(StrCharReplace(LabelText(b, "Label1"), '\n', '\r'), c.Refusal) << c.Name;
        b->done(mrOK);
      });
      EXPECT_FALSE(d.FieldsCheck()) << c.Name;
      EXPECT_EQ(QtToCp(d.focusWidget() ? d.focusWidget()->objectName() : QString()), c.Focus)
          << c.Name;
    } else {
      EXPECT_TRUE(d.FieldsCheck()) << c.Name;
      EXPECT_EQ(d.Values()[0], "СМИТ") << c.Name;
    }
    EXPECT_EQ(User().Pending(), 0u) << c.Name;
  }
}

TEST_F(FssRowDialogs, ForeignerCitizenshipKeepsItsDigitsAndNumbersAreAdvisory) {
  TFormSmallForeigner d;
  d.ValuesSet({"Смит", "Джон", "", "123456789012", "", "6a43"});
  User().In("FormSmall").Then([](QDialog *w) {
    // A wrong taxpayer number is shown in red, an empty insurance number by its length.
    EXPECT_EQ(Label(w, "LabelINNInfo"), "Ошибка");
    QLabel *inn = w->findChild<QLabel *>(QStringLiteral("LabelINN"));
    EXPECT_EQ(inn->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(inn->font(), inn->parentWidget()->font()) << "the dialog's own font";
    EXPECT_EQ(Label(w, "LabelSNILSinfo").substr(0, 4), "0 - ");
    ClickButton(w, "BitBtnOK");
  });
  EXPECT_TRUE(d.Execute());
  EXPECT_EQ(d.Values()[5], "643");
  d.ValuesSet({"Смит", "Джон", "", "500100732259", "112-233-445 95", "643"});
  d.EditINNChange();
  d.EditSNILSChange();
  EXPECT_NE(Label(&d, "LabelINNInfo"), "Ошибка");
  EXPECT_EQ(Label(&d, "LabelSNILSinfo"), "14 - Ошибок нет");
}

TEST_F(FssRowDialogs, PatentDatesTotalAndAmounts) {
  TFormPatent d("Раздел 4.3");
  EXPECT_EQ(QtToCp(d.windowTitle()), "Раздел 4.3");
  EXPECT_EQ(Label(&d, "LabelSDate1Info"), "___");
  d.ValuesSet(
      {"77001", "Услуги", "01", "01.07.2016", "31.02.2016", "", "", "100.00", "200.50", "0.25"});
  EXPECT_EQ(Label(&d, "LabelSDate1Info"), "Пятница");
  EXPECT_EQ(Label(&d, "LabelSDate2Info"), "ДД.ММ.ГГГГ");
  d.ButtonCalcClick();
  EXPECT_EQ(d.Values()[5], "300.75");
  User().In("FormPatent").Then([](QDialog *w) { ClickButton(w, "BitBtnOK"); });
  EXPECT_TRUE(d.Execute());
  EXPECT_EQ(d.Values()[6], "0.00");
  EXPECT_EQ(d.Values()[3], "01.07.2016");
  User().In("FormPatent").Then([](QDialog *w) { ClickButton(w, "BitBtnCancel"); });
  EXPECT_FALSE(d.Execute());
  // The three months stand under their heading, the previous period above it.
  d.show();
  QApplication::processEvents();
  QLabel *months = nullptr;
  for (QLabel *l : d.findChildren<QLabel *>())
    if (QtToCp(l->text()) == "в том числе за последние три месяца отчетного периода:")
      months = l;
  ASSERT_NE(months, nullptr);
  const auto y = [&d](QWidget *W) { return W->mapTo(&d, QPoint(0, 0)).y(); };
  EXPECT_LT(y(d.findChild<QWidget *>(QStringLiteral("EditBefore"))), y(months));
  EXPECT_LT(y(months), y(d.findChild<QWidget *>(QStringLiteral("EditMonth1"))));
}

// Both dialogs open at their design sizes in the middle of the screen, not over the window
// that owns them.
TEST_F(FssRowDialogs, DialogsOpenCentredOnTheScreen) {
  QWidget owner;
  owner.setGeometry(0, 0, 120, 90);
  owner.show();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const auto centred = [&screen](QDialog *W) {
    EXPECT_LE(std::abs(W->frameGeometry().center().x() - screen.center().x()), 2);
    EXPECT_LE(std::abs(W->frameGeometry().center().y() - screen.center().y()), 2);
    ClickButton(W, "BitBtnCancel");
  };
  TFormSmallForeigner small(&owner);
  EXPECT_EQ(small.size(), QSize(440, 260));
  User().In("FormSmall").Then(centred);
  EXPECT_FALSE(small.Execute());
  TFormPatent patent("Раздел 4.3", &owner);
  EXPECT_EQ(patent.size(), QSize(440, 340));
  User().In("FormPatent").Then(centred);
  EXPECT_FALSE(patent.Execute());
}

// "Таблица 6.1" opens 440 wide and as tall as its wrapped captions need to show every line.
TEST_F(FssRowDialogs, Table61DialogShowsItsWrappedCaptionsWhole) {
  TFormRazdel61 d;
  UiLeastSizeFit(&d);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  QTest::qWait(0);
  EXPECT_EQ(CutTexts(&d), std::vector<std::string>{});
  EXPECT_EQ(d.width(), 440);
  EXPECT_GE(d.height(), 420);
}

} // namespace
} // namespace fss

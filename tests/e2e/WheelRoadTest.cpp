// The mouse wheel in a form plug-in's window opened from the register: a notch over a list the
// user is not in leaves the declaration's codes and the user's place as they were.
#include "tests/e2e/EnvdOlderRoad.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace {

using namespace tolm::e2e;

class WheelRoadTest : public TEnvdOlderRoad {
protected:
  WheelRoadTest() : TEnvdOlderRoad("ImputedDecl16a", "ENVD16/", "2016", true) {}
};

TEST_F(WheelRoadTest, AWheelOverTheImputedTaxCodesLeavesThem) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose(Module));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  std::vector<std::string> seen;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In(Window).Then([&](QDialog *f) {
      auto *place = static_cast<QComboBox *>(ChildNamed(f, "ComboBoxKodPlace"));
      auto *period = static_cast<QComboBox *>(ChildNamed(f, "ComboBoxPeriod"));
      auto *number = static_cast<QLineEdit *>(ChildNamed(f, "EditNum"));
      auto *tabs = static_cast<QTabWidget *>(ChildNamed(f, "PageControl1"));
      for (int k = 0; k < tabs->count(); ++k)
        if (tabs->widget(k)->isAncestorOf(place))
          tabs->setCurrentIndex(k);
      EnvdChoose(f, "ComboBoxKodPlace", 1); // 214
      number->setFocus();
      QCoreApplication::processEvents();
      ASSERT_TRUE(place->isVisible() && period->isVisible());
      const auto codes = [&] {
        return std::vector<std::string>{QtToCp(place->currentText()),
                                        QtToCp(period->currentText())};
      };
      const std::vector<std::string> before = codes();
      for (QComboBox *combo : {place, period}) {
        WheelTurn(combo, -120);
        QCoreApplication::processEvents();
        EXPECT_EQ(codes(), before) << QtToCp(combo->objectName());
        EXPECT_TRUE(number->hasFocus()) << QtToCp(combo->objectName());
      }
      // In the list, the wheel moves it on.
      place->setFocus();
      QCoreApplication::processEvents();
      WheelTurn(place, -120);
      seen = codes();
      ClickButton(f, "BitBtnCancel");
    });
    User.In("Внимание!").Answer(mrCancel); // the changes given up
  }));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].substr(0, 3), "215");
}

} // namespace

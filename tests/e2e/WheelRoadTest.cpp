// The mouse wheel in the form plug-ins' windows opened from the register: a notch over a list,
// number or date control the user is not in leaves the value it shows and the user's place.
#include "tests/e2e/EnvdOlderRoad.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>

namespace {

using namespace tolm::e2e;

QString Shown(QWidget *w) {
  if (auto *combo = qobject_cast<QComboBox *>(w))
    return combo->currentText();
  return static_cast<QAbstractSpinBox *>(w)->text();
}

// Every list, number and date control of the window that the user can reach, its tabs shown
// and scrolled into view, under a notch of the wheel each way while it has no focus. Answers
// the names of those that changed or took the focus; Turned counts those the wheel went over.
std::vector<std::string> WheelSwept(QDialog *f, int &Turned) {
  std::vector<std::string> changed;
  Turned = 0;
  for (QWidget *w : f->findChildren<QWidget *>()) {
    if (!qobject_cast<QComboBox *>(w) && !qobject_cast<QAbstractSpinBox *>(w))
      continue;
    std::vector<QWidget *> outer; // its containers, the outermost first
    for (QWidget *p = w->parentWidget(); p && p != f; p = p->parentWidget())
      outer.insert(outer.begin(), p);
    for (QWidget *p : outer)
      if (auto *tabs = qobject_cast<QTabWidget *>(p)) {
        for (int k = 0; k < tabs->count(); ++k)
          if (tabs->widget(k)->isAncestorOf(w))
            tabs->setCurrentIndex(k);
      } else if (auto *area = qobject_cast<QScrollArea *>(p)) {
        area->ensureWidgetVisible(w);
      }
    QCoreApplication::processEvents();
    if (!w->isVisible() || !w->isEnabled() || w->visibleRegion().isEmpty())
      continue;
    if (w->hasFocus())
      w->clearFocus();
    const QString before = Shown(w);
    for (int delta : {-120, 120}) {
      WheelTurn(w, delta);
      QCoreApplication::processEvents();
      if (Shown(w) != before || w->hasFocus()) {
        changed.push_back(QtToCp(w->objectName()));
        break;
      }
    }
    ++Turned;
  }
  return changed;
}

struct TWheelWindow {
  const char *Kind, *DocName, *Window, *Year;
  bool Insurer; // the pension fund's forms need the insurer's registration number
};

class WheelRoadTest : public TRoadTest, public ::testing::WithParamInterface<TWheelWindow> {};

TEST_P(WheelRoadTest, AWheelOverAControlWithoutTheFocusLeavesItsValue) {
  const TWheelWindow &w = GetParam();
  if (*w.Year)
    DocTyped = {{"EditYear", w.Year}};
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose(w.Kind));
  if (w.Insurer)
    ASSERT_NO_FATAL_FAILURE(InsurerChoose("e2e-wheel-orgs"));
  else
    ASSERT_NO_FATAL_FAILURE(FirmChoose());
  int turned = 0;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(w.DocName, [&](TScriptedUser &User) {
    User.In(w.Window).Then([&](QDialog *f) {
      EXPECT_EQ(WheelSwept(f, turned), std::vector<std::string>{});
      ClickButton(f, "BitBtnCancel");
    });
  }));
  EXPECT_GT(turned, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WheelRoadTest,
    ::testing::Values(
        TWheelWindow{"ImputedDecl16a", "ЕНВД за 1 квартал 2016", "FormD060", "2016", false},
        TWheelWindow{"PfrCalc10a", "РСВ-1 за 2011 год", "FormMain", "2011", true},
        TWheelWindow{"FssCalc17b", "4-ФСС за 9 месяцев 2017 года", "FormMain", "", false},
        TWheelWindow{"AgriDecl13a", "ЕСХН за 2013 год", "FormD060", "2014", false}),
    [](const ::testing::TestParamInfo<TWheelWindow> &info) {
      return std::string(info.param.Kind);
    });

// In the list the user is in, the wheel moves it on.
class WheelInTheListRoadTest : public TEnvdOlderRoad {
protected:
  WheelInTheListRoadTest() : TEnvdOlderRoad("ImputedDecl16a", "ENVD16/", "2016", true) {}
};

TEST_F(WheelInTheListRoadTest, TheImputedTaxPlaceCodeMovesOnUnderTheWheelWithTheFocus) {
  ASSERT_NO_FATAL_FAILURE(StartFresh());
  ASSERT_NO_FATAL_FAILURE(StarterKindChoose(Module));
  ASSERT_NO_FATAL_FAILURE(FirmChoose());
  std::string seen;
  ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
    User.In(Window).Then([&](QDialog *f) {
      auto *place = static_cast<QComboBox *>(ChildNamed(f, "ComboBoxKodPlace"));
      auto *tabs = static_cast<QTabWidget *>(ChildNamed(f, "PageControl1"));
      for (int k = 0; k < tabs->count(); ++k)
        if (tabs->widget(k)->isAncestorOf(place))
          tabs->setCurrentIndex(k);
      EnvdChoose(f, "ComboBoxKodPlace", 1); // 214
      place->setFocus();
      QCoreApplication::processEvents();
      WheelTurn(place, -120);
      seen = QtToCp(place->currentText());
      ClickButton(f, "BitBtnCancel");
    });
    User.In("Внимание!").Answer(mrCancel); // the changes given up
  }));
  EXPECT_EQ(seen.substr(0, 3), "215");
}

} // namespace

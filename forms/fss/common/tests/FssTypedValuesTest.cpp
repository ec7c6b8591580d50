// The 2017.07 Form-4 plug-in of the installed tree, run through its exports: values that
// cannot be kept as typed are refused where they are typed, never stored altered.
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "platform/os/Cp1251.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

namespace {

class FssTypedValuesTest : public TKitFixture {
protected:
  void SetUp() override {
    TreeFormLoad("FssCalc17b");
    Ref = CardAdd("Ромашка");
  }
  void TearDown() override { User().Reset(); }
  // The cells typed key by key and left, then "Сохранить"; what they showed after leaving.
  std::vector<std::string>
  TypedAndSaved(const std::vector<std::pair<const char *, std::string>> &Typed) {
    std::vector<std::string> shown;
    User().Then([&](QDialog *d) {
      Watch();
      for (const auto &[name, text] : Typed) {
        auto *e = d->findChild<QLineEdit *>(QString::fromLatin1(name));
        ASSERT_NE(e, nullptr) << name;
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, CpToQt(text));
        // Left as the user leaves it, the window active or not.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e, &out);
        e->clearFocus();
        QTest::qWait(0);
        shown.push_back(QtToCp(e->text()));
      }
      ClickButton(d, "BitBtnOK");
    });
    TDocValues v = {"4-ФСС", Ref, "2017", "09 / ", "0", "20171015", "1"};
    EXPECT_TRUE(Form.Execute(v));
    User().Reset();
    return shown;
  }
  // Each box noted and answered OK.
  void Watch() {
    User().Then([this](QDialog *d) {
      Watch();
      Boxes.push_back(QtToCp(d->windowTitle()) + "|" + BoxText(d));
      d->done(mrOK);
    });
  }
  std::string Ref;
  std::vector<std::string> Boxes;
};

// An amount takes 15 whole digits, as many as the sums keep exactly: a 40-digit amount typed
// stops there and is stored as shown, not with its last digits turned to zeros.
TEST_F(FssTypedValuesTest, Form4_2017_07AnAmountTakesNoMoreDigitsThanTheSumsKeep) {
  const std::vector<std::string> shown =
      TypedAndSaved({{"EditR2T6s1k4", "1234567890123456789012345678901234567890"},
                     {"EditR2T6s1k5", "-98765.4321"}});
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], "123456789012345.00");
  EXPECT_EQ(shown[1], "-98765.43");
  const auto card = FixtureCardRead(Job + "Main.LXB", "Основные");
  EXPECT_EQ(card.at("T6s1k4"), "123456789012345.00");
  EXPECT_EQ(card.at("T6s1k5"), "-98765.43");
}

// A date the calendar does not have is refused as its cell is left, told with the cell it
// names, and never stored (nor written as INC_DATE="2017-02-31"); a real one is kept as typed.
TEST_F(FssTypedValuesTest, Form4_2017_07ADateTheCalendarLacksIsRefusedWhereTyped) {
  struct TCase {
    std::string Typed, Shown, Stored;
    bool Told;
  };
  for (const TCase &c :
       {TCase{"31.02.2017", "", "", true}, TCase{"29.02.2016", "29.02.2016", "29.02.2016", false},
        TCase{"29.02.2017", "", "", true},
        TCase{"28.02.2017", "28.02.2017", "28.02.2017", false}}) {
    SCOPED_TRACE(c.Typed);
    Boxes.clear();
    const std::vector<std::string> shown = TypedAndSaved({{"EditR2T6s8k3", c.Typed}});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], c.Shown);
    const bool told =
        std::find(Boxes.begin(), Boxes.end(),
                  "Внимание!|\rДата указана неверно!\r\"Таблица 1 строка 8 графа 3\"\r") !=
        Boxes.end();
    EXPECT_EQ(told, c.Told);
    const auto card = FixtureCardRead(Job + "Main.LXB", "Основные");
    const auto kept = card.find("T6s8k3");
    EXPECT_EQ(kept == card.end() ? "" : kept->second, c.Stored);
  }
}

} // namespace

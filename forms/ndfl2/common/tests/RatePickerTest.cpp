// The rate picker over IncomTax.mod, at its own size: the rates valid at the report year's
// first day shown as their percent and letter, the certificate's letter selected at the start,
// the chosen letter handed back; and a letter's percent, "?" when the book lacks it.
#include "forms/ndfl2/common/RatePicker.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace ndfl2 {
namespace {

using Strings = std::vector<std::string>;

class RatePickerTest : public ::testing::Test {
protected:
  void SetUp() override {
    LxMsgInstall();
    TDbfWriter t;
    for (const char *f : {"INFO", "TAXVAL", "START", "FINISH"})
      t.FieldAdd(f, 'C', 10);
    t.RowAdd({"П", "13", "20010101", ""});
    t.RowAdd({"В", "35", "20010101", ""});
    t.RowAdd({"Б", "30", "20010101", ""});
    t.RowAdd({"Ж", "15", "20070101", ""});
    t.RowAdd({"Ц", "6", "", "20041231"});
    ASSERT_TRUE(t.Write(File));
  }
  void TearDown() override { EXPECT_EQ(User().Pending(), 0u); }
  static TScriptedUser &User() { return TScriptedUser::Get(); }
  TTempFolder Tmp;
  const std::string File = Tmp / "IncomTax.mod";
};

TEST_F(RatePickerTest, TheRatesOfTheYearAndTheChosenLetter) {
  TFormDTax picker(File);
  picker.Table().ChosenCode = "В";
  Strings codes, cells;
  std::string selected, caption;
  QSize size;
  User().In("FormDTax").Then([&](QDialog *w) {
    caption = QtToCp(w->windowTitle());
    size = w->size();
    TDTaxView &l = picker.List();
    codes = l.Codes;
    for (int r = 0; r < int(codes.size()); ++r) {
      std::string a, b;
      l.CellGet(1, r, "", a);
      l.CellGet(2, r, "", b);
      cells.push_back(a + " " + b);
    }
    selected = l.Codes[size_t(l.RowSelected())];
    l.RowSelect(2);
    ClickButton(w, "BitBtnOK");
  });
  EXPECT_TRUE(picker.Execute("20050101"));
  EXPECT_EQ(codes, (Strings{"П", "В", "Б"}));
  EXPECT_EQ(cells, (Strings{"13% П", "35% В", "30% Б"}));
  EXPECT_EQ(selected, "В");
  EXPECT_EQ(picker.Table().ChosenCode, "Б");
  EXPECT_EQ(caption, "Ставки налога");
  // At its own size, narrower than the table picker's least width.
  EXPECT_EQ(size, QSize(360, 480));

  // Cancelled, the letter stays; a rate of a later year is listed for that year.
  User().In("FormDTax").Then([&](QDialog *w) {
    codes = picker.List().Codes;
    ClickButton(w, "BitBtnCancel");
  });
  EXPECT_FALSE(picker.Execute("20070101"));
  EXPECT_EQ(codes, (Strings{"П", "В", "Б", "Ж"}));
  EXPECT_EQ(picker.Table().ChosenCode, "Б");
}

TEST_F(RatePickerTest, APercentOfALetter) {
  EXPECT_EQ(RatePercentOf(File, "20050101", "П"), "13");
  EXPECT_EQ(RatePercentOf(File, "20050101", "Ж"), "?");
  EXPECT_EQ(RatePercentOf(File, "20040101", "Ц"), "6");
  EXPECT_EQ(RatePercentOf(File, "20050101", ""), "?");
}

} // namespace
} // namespace ndfl2

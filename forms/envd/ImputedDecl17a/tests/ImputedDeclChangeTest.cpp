// The kind conversions of the 2017 module and the recalculation they ask for: the kinds it
// offers, each listed pair with its notice, a pair it does not list and a record file that
// cannot be read, which change nothing, and a converted declaration opened recalculated
// without a mark, its flag kept on Cancel.
#include "forms/envd/ImputedDecl17a/tests/Fixture.h"
#include "forms/envd/common/Section2List.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxText.h"

#include <QLineEdit>

namespace imputeddecl17a {
namespace {

class ImputedDeclChangeTest : public TDeclFixture {
protected:
  // A 2016 declaration with three pages, each with its rate.
  void ThreePages() {
    std::vector<std::pair<std::string, std::string>> items = {{"Д_Г", "2016"},
                                                              {"Ф_ОКВЭД", "52.11"}};
    for (const char *oktmo : {"45382000", "45382000", "46000000"})
      for (auto [k, v] :
           {std::pair{"П2_КВ", "01"}, {"П2_ОКТМО", oktmo}, {"П2_%", "15.0"}, {"П2_БД", "7500"}})
        items.push_back({k, v});
    MainWrite(items);
  }
};

TEST_F(ImputedDeclChangeTest, KindsOffered) {
  std::string list = "untouched";
  EXPECT_TRUE(TestHost().VeveChangePossible("ImputedDecl16a", "\r", list));
  EXPECT_EQ(list, "ImputedDecl17a\rImputedDecl15a");
  EXPECT_TRUE(TestHost().VeveChangePossible("ImputedDecl17a", "\r", list));
  EXPECT_EQ(list, "ImputedDecl16a");
  list = "untouched";
  EXPECT_FALSE(TestHost().VeveChangePossible("ImputedDecl15a", "\r", list));
  EXPECT_EQ(list, "untouched");
}

TEST_F(ImputedDeclChangeTest, ListedPairsWithTheirNotices) {
  struct TCase {
    const char *From, *To;
    std::vector<std::string> Notices;
    size_t Rates;
  };
  const TCase cases[] = {
      {"ImputedDecl16a", "ImputedDecl15a", {}, 0},
      {"ImputedDecl16a",
       "ImputedDecl17a",
       {"\rПроверьте правильность заполнения ОКВЭД!\r\rС 2017 года применяется ОКВЭД2.\r"},
       3},
      {"ImputedDecl17a", "ImputedDecl16a", {"\rПроверьте правильность заполнения ОКВЭД!\r"}, 3},
  };
  for (const TCase &c : cases) {
    ThreePages();
    std::vector<std::string> notices;
    for (size_t i = 0; i < c.Notices.size(); ++i)
      User().In("Внимание!").Then(Note(notices, mrOK));
    EXPECT_TRUE(TestHost().VeveChange(c.From, c.To)) << c.To;
    EXPECT_EQ(notices, c.Notices) << c.To;
    EXPECT_EQ(FixtureCardItems(Doc + "Main.LXB", "Основные", "П2_%").size(), c.Rates) << c.To;
    EXPECT_EQ(FixtureCardItems(Doc + "Main.LXB", "Основные", "П2_ОКТМО").size(), 3u) << c.To;
    std::map<std::string, std::string> card = MainCard();
    EXPECT_EQ(card[D060RecalcKey], "1") << c.To;
    EXPECT_EQ(card["Ф_ОКВЭД"], "52.11") << c.To;
    OsFileDelete(Doc + "Main.LXB");
  }
}

TEST_F(ImputedDeclChangeTest, UnlistedPairOrUnreadableRecordChangesNothing) {
  ThreePages();
  const std::string before = FileBytes(Doc + "Main.LXB");
  EXPECT_FALSE(TestHost().VeveChange("ImputedDecl15a", "ImputedDecl16a"));
  EXPECT_FALSE(TestHost().VeveChange("ImputedDecl17a", "ImputedDecl18a"));
  EXPECT_EQ(FileBytes(Doc + "Main.LXB"), before);
  // A record file that is no record file.
  FileBytesWrite(Doc + "Main.LXB", "not a record file");
  User().Then([](QDialog *B) { B->done(mrCancel); });
  EXPECT_FALSE(TestHost().VeveChange("ImputedDecl16a", "ImputedDecl17a"));
  EXPECT_EQ(FileBytes(Doc + "Main.LXB"), "not a record file");
}

// The converted declaration opens recalculated, unmarked: Cancel asks nothing and the flag
// stays in the file until the declaration is saved.
TEST_F(ImputedDeclChangeTest, FlaggedDeclarationOpensRecalculated) {
  MainWrite(OnePage({{"П2_%", "15.0"}, {D060RecalcKey, "1"}}));
  std::map<std::string, std::string> seen;
  User().In("FormD060").Then([&](QDialog *D) {
    envd::TFormD060 &f = Form(D);
    const envd::TPage p = f.R2->Page(0);
    seen["K1"] = p[envd::pvK1];
    seen["base"] = p[envd::pvBase];
    seen["tax"] = p[envd::pvTax];
    seen["010"] = TextOf(f.EditR3s010k3);
    seen["040"] = TextOf(f.EditR3s040k3);
    seen["R1"] = f.R1->Value(0, "П1_030");
    seen["mark"] = f.Modified ? "1" : "";
    ClickButton(D, "BitBtnCancel");
  });
  TDocValues values = NewValues(Person());
  EXPECT_FALSE(Execute(values));
  // Second quarter of 2018: 7500 x 1.868 x 2 x 3 months = 84060, 15 % = 12609.
  EXPECT_EQ(seen["K1"], "1.868");
  EXPECT_EQ(seen["base"], "84060");
  EXPECT_EQ(seen["tax"], "12609");
  EXPECT_EQ(seen["010"], "12609");
  EXPECT_EQ(seen["040"], "12609");
  EXPECT_EQ(seen["R1"], "12609");
  EXPECT_EQ(seen["mark"], "");
  EXPECT_EQ(MainCard()[D060RecalcKey], "1");
}

} // namespace
} // namespace imputeddecl17a

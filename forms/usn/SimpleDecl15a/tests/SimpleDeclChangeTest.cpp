// The kind conversions of the 2015 plug-in, the change module of the 2014 and 2015 kinds: the
// kinds offered, each listed pair with its notices and its effect on the stored values, a
// document never saved, and a record file held by another opener.
#include "forms/usn/SimpleDecl15a/tests/Fixture.h"
#include "forms/usn/common/UsnKeys.h"
#include "framework/storage/LxBase.h"

namespace simpledecl15a {
namespace {

class SimpleDeclChangeTest : public TDeclFixture {};

TEST_F(SimpleDeclChangeTest, KindsOffered) {
  std::string list = "untouched";
  EXPECT_TRUE(TestHost().VeveChangePossible("SimpleDecl14a", "\r", list));
  EXPECT_EQ(list, "SimpleDecl15a\rSimpleDecl13a");
  EXPECT_TRUE(TestHost().VeveChangePossible("SimpleDecl15a", "\r", list));
  EXPECT_EQ(list, "SimpleDecl14a");
  list = "untouched";
  EXPECT_FALSE(TestHost().VeveChangePossible("SimpleDecl13a", "\r", list));
  EXPECT_EQ(list, "untouched");
}

TEST_F(SimpleDeclChangeTest, ListedPairsWithTheirNotices) {
  std::vector<std::pair<std::string, std::string>> items = {
      {"Д_Д", "20160101"},  {"R212s150k1", "50"}, {"R212s150k3", "50"},
      {"R21s121k3", "5.5"}, {"R212ok", "1"},      {"R21s110k3", "100"}};
  struct TCase {
    const char *From, *To;
    std::string Caption, Notice;
    bool Converted;
  };
  const std::vector<TCase> cases = {
      {"SimpleDecl14a", "SimpleDecl13a", "Внимание!",
       "\rИнформация в декларацию предыдущей версии\rНЕ ПЕРЕНОСИТСЯ!\r\rТребуется ручное "
       "заполнение!\r",
       false},
      {"SimpleDecl14a", "SimpleDecl15a", "Сообщение",
       "\rДанные преобразованы успешно,\rно некоторых сведений может недоставать\r(например, "
       "\"стр.121..123\" в \"Разделе 2.1.1\",\r\"Раздел 2.1.2\" и пр.)\r\rПроверьте "
       "правильность заполнения документа!\r",
       true},
      {"SimpleDecl15a", "SimpleDecl14a", "Сообщение",
       "\rДанные преобразованы успешно,\rно некоторых сведений может недоставать.\r\rПроверьте "
       "правильность заполнения документа!\r",
       true},
  };
  for (const TCase &c : cases) {
    MainWrite(items);
    std::vector<std::string> notices;
    User().In(c.Caption).Then(Note(notices, mrOK));
    EXPECT_TRUE(TestHost().VeveChange(c.From, c.To)) << c.To;
    EXPECT_EQ(notices, std::vector<std::string>{c.Notice}) << c.To;
    std::map<std::string, std::string> card = MainCard();
    EXPECT_EQ(card["R212s150k1"], "50") << c.To;
    EXPECT_EQ(card["R21s110k3"], "100") << c.To;
    EXPECT_EQ(card.count("R212s150k3"), c.Converted ? 0u : 1u) << c.To;
    EXPECT_EQ(card.count("R21s121k3"), c.Converted ? 0u : 1u) << c.To;
    EXPECT_EQ(card.count("R212ok"), c.Converted ? 0u : 1u) << c.To;
    EXPECT_EQ(card[D060RecalcKey], c.Converted ? "1" : "") << c.To;
    OsFileDelete(Doc + "Main.LXB");
  }
  EXPECT_EQ(usn::UsnChangeRemovedKeys().size(), 37u);
}

// A document never saved has nothing to convert: the kind changes with the notice that
// nothing was converted. An unlisted pair and a held record change nothing.
TEST_F(SimpleDeclChangeTest, NothingToConvertOrHeldRecord) {
  std::vector<std::string> notices;
  User().In("Сообщение").Then(Note(notices, mrOK));
  EXPECT_TRUE(TestHost().VeveChange("SimpleDecl14a", "SimpleDecl15a"));
  EXPECT_EQ(notices, std::vector<std::string>{"\rДанные не были преобразованы,\rно \"Вид "
                                              "документа\" изменен.\r\rПроверьте правильность "
                                              "заполнения документа!\r"});
  EXPECT_FALSE(TestHost().VeveChange("SimpleDecl15a", "SimpleDecl13a"));
  MainWrite({{"Д_Д", "20160101"}, {"R21s121k3", "5.5"}});
  const std::string before = FileBytes(Doc + "Main.LXB");
  {
    TLxBase holder;
    holder.FileNameSet(Doc + "Main.LXB");
    ASSERT_TRUE(holder.BaseOpen());
    User().Then([](QDialog *B) { B->done(mrCancel); });
    EXPECT_FALSE(TestHost().VeveChange("SimpleDecl15a", "SimpleDecl14a"));
  }
  EXPECT_EQ(FileBytes(Doc + "Main.LXB"), before);
}

} // namespace
} // namespace simpledecl15a

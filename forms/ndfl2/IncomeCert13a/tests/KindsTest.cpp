// The kind changes of the 2013 module: between the 2010, 2011 and 2013 kinds it changes the
// kind alone, after its notice or question; the stored files stay byte for byte.
#include "forms/ndfl2/IncomeCert13a/Edition.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsFile.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace incomecert13a {
namespace {

struct KindsTest : ::testing::Test {
  KindsTest() {
    RecordsAppend(People, {{{"К", "Код"}}, {{"К", "1"}, {"ФФ", "Иванов"}, {"0_НСк", "п"}}});
    RecordsAppend(Init, {{{"К", "Основные"}, {"ГО", "2013"}, {"ПОКАТО", "45286555000"}}});
  }
  TTempFolder Doc;
  std::string Main = Doc / "Main.LXB", People = Doc / "People.LXB", Init = Doc / "Init.LXB";
  TScriptedPrompt User;
  TKindConverter Converter{KindTable(), [this] { return Main; }};
};

TEST_F(KindsTest, KindsOffered) {
  struct TCase {
    const char *Kind;
    bool Possible;
    const char *List;
  };
  const TCase cases[] = {{"IncomeCert11a", true, "IncomeCert13a|IncomeCert10a"},
                         {"IncomeCert13a", true, "IncomeCert11a"},
                         {"incomecert11a", false, "untouched"},
                         {"IncomeCert10a", false, "untouched"},
                         {"IncomeCert15a", false, "untouched"}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Kind);
    std::string list = "untouched";
    EXPECT_EQ(Converter.VeveChangePossible(c.Kind, "|", list), c.Possible);
    EXPECT_EQ(list, c.List);
  }
}

TEST_F(KindsTest, EveryPairWithItsBoxAndNoStoredValueChanged) {
  struct TCase {
    const char *From, *To;
    int Answer;
    bool Changes;
    std::string Text, Button1, Button2;
  };
  const TCase cases[] = {
      {"IncomeCert11a", "IncomeCert10a", mrOK, true,
       "\rПреобразование будет выполнено\rс потерей сумм доходов, вычетов, налогов!\r", "Выполнить",
       "Отменить"},
      {"IncomeCert11a", "IncomeCert10a", mrCancel, false,
       "\rПреобразование будет выполнено\rс потерей сумм доходов, вычетов, налогов!\r", "Выполнить",
       "Отменить"},
      {"IncomeCert11a", "IncomeCert13a", mrOK, true, "\rНе забудьте определить код \"ОКТМО\"!\r",
       "Продолжить", ""},
      {"IncomeCert13a", "IncomeCert11a", mrOK, true, "\rНе забудьте определить код \"ОКАТО\"!\r",
       "Продолжить", ""},
  };
  const std::string people = FileBytes(People), init = FileBytes(Init);
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::string(c.From) + " " + c.To + " " + std::to_string(c.Answer));
    User.Calls.clear();
    User.Answer(c.Answer);
    EXPECT_EQ(Converter.VeveChange(c.From, c.To), c.Changes);
    ASSERT_EQ(User.Calls.size(), 1u) << User.Seen();
    EXPECT_EQ(User.Calls[0].Caption, "Внимание!");
    EXPECT_EQ(User.Calls[0].Text, c.Text);
    EXPECT_EQ(User.Calls[0].Button1, c.Button1);
    EXPECT_EQ(User.Calls[0].Button2, c.Button2);
    EXPECT_EQ(FileBytes(People), people);
    EXPECT_EQ(FileBytes(Init), init);
  }
}

TEST_F(KindsTest, OtherPairsRefusedUnasked) {
  for (const auto &[from, to] : {std::pair{"IncomeCert13a", "IncomeCert15a"},
                                 {"IncomeCert10a", "IncomeCert11a"},
                                 {"IncomeCert13a", "IncomeCert10a"},
                                 {"incomecert13a", "IncomeCert11a"}})
    EXPECT_FALSE(Converter.VeveChange(from, to)) << from << " " << to;
  EXPECT_TRUE(User.Calls.empty()) << User.Seen();
}

} // namespace
} // namespace incomecert13a

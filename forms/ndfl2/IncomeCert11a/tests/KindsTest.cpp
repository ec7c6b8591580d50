// The kind changes of the 2011 module, the change module of the 2010 kind: between the 2010
// and 2011 kinds it changes the kind alone once the loss of the sums is accepted, to the 2006
// kind without a question; the stored files stay byte for byte.
#include "forms/ndfl2/IncomeCert11a/Edition.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsFile.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace incomecert11a {
namespace {

struct KindsTest : ::testing::Test {
  KindsTest() {
    RecordsAppend(People, {{{"К", "Код"}}, {{"К", "1"}, {"ФФ", "Иванов"}, {"НСк", "П"}}});
    RecordsAppend(Init, {{{"К", "Основные"}, {"ГО", "2010"}, {"ПОКАТО", "45286555000"}}});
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
  const TCase cases[] = {{"IncomeCert10a", true, "IncomeCert11a|IncomeCert06a"},
                         {"IncomeCert11a", true, "IncomeCert10a"},
                         {"IncomeCert06a", false, "untouched"},
                         {"IncomeCert13a", false, "untouched"}};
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
    size_t Boxes;
  };
  const TCase cases[] = {{"IncomeCert10a", "IncomeCert11a", mrOK, true, 1},
                         {"IncomeCert10a", "IncomeCert11a", mrCancel, false, 1},
                         {"IncomeCert11a", "IncomeCert10a", mrOK, true, 1},
                         {"IncomeCert11a", "IncomeCert10a", mrCancel, false, 1},
                         {"IncomeCert10a", "IncomeCert06a", mrOK, true, 0},
                         {"IncomeCert11a", "IncomeCert13a", mrOK, false, 0},
                         {"IncomeCert06a", "IncomeCert10a", mrOK, false, 0}};
  const std::string people = FileBytes(People), init = FileBytes(Init);
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::string(c.From) + " " + c.To + " " + std::to_string(c.Answer));
    User.Calls.clear();
    if (c.Boxes)
      User.Answer(c.Answer);
    EXPECT_EQ(Converter.VeveChange(c.From, c.To), c.Changes);
    ASSERT_EQ(User.Calls.size(), c.Boxes) << User.Seen();
    if (c.Boxes) {
      EXPECT_EQ(User.Calls[0].Caption, "Внимание!");
      EXPECT_EQ(User.Calls[0].Text,
                "\rПреобразование будет выполнено\rс потерей сумм доходов, вычетов, налогов!\r");
      EXPECT_EQ(User.Calls[0].Button1, "Выполнить");
      EXPECT_EQ(User.Calls[0].Button2, "Отменить");
    }
    EXPECT_EQ(FileBytes(People), people);
    EXPECT_EQ(FileBytes(Init), init);
  }
}

} // namespace
} // namespace incomecert11a

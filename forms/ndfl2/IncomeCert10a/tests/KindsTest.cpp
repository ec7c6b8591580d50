// The kind changes of the 2010 module: between the 2006 and 2010 kinds, both ways, allowed
// without a question and without touching a stored file; nothing else is offered.
#include "forms/ndfl2/IncomeCert10a/Edition.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsFile.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace incomecert10a {
namespace {

struct Kinds10aTest : ::testing::Test {
  Kinds10aTest() {
    RecordsAppend(People, {{{"К", "Код"}}, {{"К", "1"}, {"ФФ", "Иванов"}, {"НСк", "П"}}});
    RecordsAppend(Init, {{{"К", "Основные"}, {"ГО", "2010"}, {"ПОКАТО", "45286555000"}}});
  }
  TTempFolder Doc;
  std::string Main = Doc / "Main.LXB", People = Doc / "People.LXB", Init = Doc / "Init.LXB";
  TScriptedPrompt User;
  TKindConverter Converter{KindTable(), [this] { return Main; }};
};

TEST_F(Kinds10aTest, KindsOffered) {
  struct TCase {
    const char *Kind;
    bool Possible;
    const char *List;
  };
  const TCase cases[] = {{"IncomeCert06a", true, "IncomeCert10a"},
                         {"IncomeCert10a", true, "IncomeCert06a"},
                         {"IncomeCert11a", false, "untouched"},
                         {"incomecert10a", false, "untouched"}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Kind);
    std::string list = "untouched";
    EXPECT_EQ(Converter.VeveChangePossible(c.Kind, "|", list), c.Possible);
    EXPECT_EQ(list, c.List);
  }
}

TEST_F(Kinds10aTest, ChangesUnaskedAndNoStoredValueTouched) {
  const std::string people = FileBytes(People), init = FileBytes(Init);
  struct TCase {
    const char *From, *To;
    bool Changes;
  };
  const TCase cases[] = {{"IncomeCert06a", "IncomeCert10a", true},
                         {"IncomeCert10a", "IncomeCert06a", true},
                         {"IncomeCert10a", "IncomeCert11a", false},
                         {"IncomeCert11a", "IncomeCert10a", false},
                         {"IncomeCert10a", "IncomeCert10a", false}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::string(c.From) + " " + c.To);
    EXPECT_EQ(Converter.VeveChange(c.From, c.To), c.Changes);
    EXPECT_EQ(FileBytes(People), people);
    EXPECT_EQ(FileBytes(Init), init);
  }
  EXPECT_TRUE(User.Calls.empty()) << User.Seen();
}

} // namespace
} // namespace incomecert10a

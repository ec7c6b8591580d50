// The road of a 2015 document through the host's Execute as its log tells it: the opening lines
// with their levels before the parameters file is made usable, the closing ones after, also
// when that file cannot be used.
#include "forms/ndfl2/IncomeCert15a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/tests/ListMenus.h"
#include "platform/prompt/Prompt.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace incomecert15a {
namespace {

class Execute15aTest : public TDocumentFixture {
protected:
  // The log's lines of the module, its prefix left out: "(level) text".
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(LogText());
    for (std::string line; std::getline(in, line);)
      if (const size_t at = line.find("IncomeCert15a: "); at != std::string::npos)
        lines.push_back(line.substr(at + 15, line.find_last_not_of('\r') + 1 - (at + 15)));
    return lines;
  }
  // Want, in its order, among Got (other lines may stand between).
  static void InOrderExpect(const std::vector<std::string> &Got,
                            const std::vector<std::string> &Want) {
    auto at = Got.begin();
    for (const std::string &line : Want) {
      at = std::find(at, Got.end(), line);
      ASSERT_NE(at, Got.end()) << "missing or out of order: " << line;
      ++at;
    }
  }
  std::vector<std::string> Values(const char *Head) const {
    return {std::string("(0) ") + Head,
            "(1) - Организация (G-код): " + Ref,
            "(1) - Организация (K-код): " + Ref.substr(Ref.rfind('\\') + 1),
            "(0) - Организация: ООО Ромашка",
            "(0) - Год: 2016",
            "(1) - Период: ",
            "(1) - Статус: ",
            "(0) - Дата (ГМД):20170215",
            "(1) - Номер: 1"};
  }
};

// The 2015 list has the 2017 list's commands: its Файл and Правка menus, pop-up and tool bar
// hold them one after another, without separators.
TEST_F(Execute15aTest, TheListsMenusWithoutSeparators) {
  std::map<std::string, std::string> seen;
  ndfl2::ListMenusScript(User(), Job + "People.LXB", "FormI050Job", seen);
  TDocValues values = NewValues();
  ASSERT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(seen["file"], "Сведения|Выход|");
  const std::pair<const char *, const char *> commands[] = {
      {"edit", "Добавить справку о доходах|"},
      {"popup", "Добавить справку о доходах|"},
      {"tools", "ToolButtonAdd|"}};
  for (const auto &[of, command] : commands) {
    EXPECT_NE(seen[of].find(command), std::string::npos) << of;
    EXPECT_EQ(seen[of].find("-|"), std::string::npos) << of << ": " << seen[of];
  }
}

// The document's values at their levels, the folders at level 1 after them, the steps of the
// parameters and the list, and the values again once it is closed.
TEST_F(Execute15aTest, TheLogOfTheDocument) {
  LogOfRun(NewValues(), 20);
  std::vector<std::string> want = Values("Отчет...");
  want.push_back("(1) PathJob=" + Job);
  for (const char *line : {"(0) Параметры отчета указаны", "(0) Работа с отчетом...",
                           "(0) Работа с отчетом завершена"})
    want.push_back(line);
  const std::vector<std::string> closing = Values("Отчет закрыт");
  want.insert(want.end(), closing.begin(), closing.end());
  const std::vector<std::string> got = Lines();
  InOrderExpect(got, want);
  size_t at = 0;
  for (const char *folder :
       {"PathApplication=", "PathSystem=", "PathARus=", "PathJob=", "PathLxsoft=", "PathMirvMain=",
        "PathMirvPeople=", "PathMirvTaxcard=", "PathOrdel=", "PathOrdelData="}) {
    const auto it = std::find_if(got.begin() + long(at), got.end(), [folder](const std::string &L) {
      return L.rfind(std::string("(1) ") + folder, 0) == 0;
    });
    ASSERT_NE(it, got.end()) << folder;
    at = size_t(it - got.begin());
  }
}

// A parameters file that cannot be used is told by the engine's box between the opening lines
// and the closing ones; the parameters window never opens and the values stay as they came.
TEST_F(Execute15aTest, AnUnusableParametersFileBetweenTheOpeningAndTheClosingLines) {
  const std::string damaged(600, 'X');
  FileBytesWrite(Job + "Init.LXB", damaged);
  TestHost().Globals().LogLevel = 1;
  TestHost().LogDefine();
  TestHost().LogEnable();
  User().In("Системная ошибка").Answer(mrCancel);
  const TDocValues given = NewValues();
  TDocValues values = given;
  EXPECT_FALSE(TestHost().Execute(values));
  TestHost().LogDisable();
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(values, given);
  EXPECT_EQ(FileBytes(Job + "Init.LXB"), damaged);
  std::vector<std::string> want = Values("Отчет...");
  const std::vector<std::string> closing = Values("Отчет закрыт");
  want.insert(want.end(), closing.begin(), closing.end());
  const std::vector<std::string> got = Lines();
  InOrderExpect(got, want);
  EXPECT_EQ(std::find(got.begin(), got.end(), "(0) Параметры отчета указаны"), got.end());
}

} // namespace
} // namespace incomecert15a

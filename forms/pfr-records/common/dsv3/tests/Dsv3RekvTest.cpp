// The DSV-3 parameters' rules: the period gate, the registration number's form and the move
// of the person file with a changed pack number.
#include "forms/pfr-records/common/dsv3/Dsv3Rekv.h"
#include "forms/pfr-records/common/older07/Rekv07.h"
#include "forms/pfr-records/common/personlist/tests/BoxesTest.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"

namespace {

using namespace pfrrecords;

using Dsv3RekvTest = TBoxesTest;

TEST_F(Dsv3RekvTest, PeriodsFromSeptember2016AreRefusedAndAugustIsAsked) {
  struct TCase {
    int Year, Month;
    const char *Button; // pressed in the box; none: no box
    bool Kept;
  };
  const TCase cases[] = {
      {2015, 11, nullptr, true},        {2016, 6, nullptr, true},
      {2016, 7, "Cancel2Button", true}, // "Оставить так"
      {2016, 7, "OK2Button", false},    // "Вернуться"
      {2016, 8, "OKButton", false},     {2016, 11, "OKButton", false},
      {2017, 0, "OKButton", false},     {2017, 6, "OKButton", false},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::to_string(c.Year) + "/" + std::to_string(c.Month));
    TScriptedUser &user = TScriptedUser::Get();
    if (c.Button)
      user.In("Внимание!").Press(c.Button);
    EXPECT_EQ(Dsv3PeriodCheck(c.Year, c.Month), c.Kept);
    EXPECT_EQ(user.Pending(), 0u);
    user.Reset();
  }
}

TEST_F(Dsv3RekvTest, RegistrationNumberIsFilledToItsThreeParts) {
  const std::pair<const char *, const char *> cases[] = {
      {"087-001-000123", "087-001-000123"},
      {"87-1-12345", "087-001-012345"},
      {"12345", "345-000-000000"},
      {"1-2", "001-002-000000"},
      {"1234-5678-1234567", "234-678-234567"},
      {"", "000-000-000000"},
  };
  for (const auto &[text, formatted] : cases)
    EXPECT_EQ(RegNumberFormat(text), formatted) << text;
}

TEST_F(Dsv3RekvTest, PersonFileMovesWithThePackNumberAndNeverReplacesAFile) {
  const std::string folder = Tmp / "";
  FileBytesWrite(Dsv3PersonFile(folder, "00001"), "one");
  // The same number, and no old number: nothing to move.
  EXPECT_TRUE(PersonFileRename(folder, "00001", "1"));
  EXPECT_TRUE(PersonFileRename(folder, "", "00002"));
  EXPECT_TRUE(PersonFileFree(folder, "00001", "00002"));
  EXPECT_TRUE(PersonFileRename(folder, "00001", "00002"));
  EXPECT_FALSE(OsFileExists(Dsv3PersonFile(folder, "00001")));
  EXPECT_EQ(FileBytes(Dsv3PersonFile(folder, "00002")), "one");

  // Another register's rows in the way: the check refuses the number, the rename too.
  FileBytesWrite(Dsv3PersonFile(folder, "00003"), "three");
  TScriptedUser &user = TScriptedUser::Get();
  user.In("Внимание!").Press("OKButton");
  EXPECT_FALSE(PersonFileFree(folder, "00002", "00003"));
  user.In("Внимание").Press("OKButton");
  EXPECT_FALSE(PersonFileRename(folder, "00002", "00003"));
  EXPECT_EQ(FileBytes(Dsv3PersonFile(folder, "00002")), "one");
  EXPECT_EQ(FileBytes(Dsv3PersonFile(folder, "00003")), "three");

  // No file under the old number: the new number simply starts empty.
  EXPECT_TRUE(PersonFileRename(folder, "00009", "00010"));
}

} // namespace

// The older address directory, AddrDir08a's window and check under the older interface,
// loaded from the built tree through the suite's wrapper.
#include "framework/modules/DllAddrDir07a.h"
#include "outside/tests/OutsideFixture.h"
#include "platform/prompt/Prompt.h"

#include <QLineEdit>

namespace {

class TAddrDir07aTest : public TOutsideFixture {
protected:
  void Activate() {
    Bind(Addr, "AddrDir07a.dll");
    ASSERT_EQ(Addr.Alarm(), 1);
  }
  TDllAddrDir07a Addr;
};

// The older names of the setters reach the module: its folders, its parameter, its log and
// its icon.
TEST_F(TAddrDir07aTest, SetupReachesTheModule) {
  Bind(Addr, "AddrDir07a.dll");
  Addr.ParamSet("Адреса");
  std::string param;
  Addr.ParamGet(param, 1024);
  EXPECT_EQ(param, "Адреса");
  // The module has the older names: PathLogSet and ApplicationDefineIcon.
  ASSERT_NO_FATAL_FAILURE(LogAndIconHandOver(Addr));
  Addr.PathApplicationSet(Tmp / "Tolm/");
  Addr.PathSystemSet(Tmp / "System/");
  Addr.PathARusSet(Tmp / "ARus/");
  Addr.PathSysDllSet(Tmp / "SysDll/");
  ASSERT_EQ(Addr.Alarm(), 1);
  QColor iconColour;
  IconSeen(iconColour);
  TAddressParts parts;
  EXPECT_FALSE(Addr.Execute("Адрес в России", "Адрес в России", Tmp / "Init.LXB", parts));
  EXPECT_EQ(iconColour, QColor(Qt::red));
  EXPECT_EQ(Addr.Retreat(), 1);
  Addr.LogDisable();

  const std::string log = LogText();
  for (const std::string &line :
       {"PathApplicationSet=" + Tmp / "Tolm/", "PathSystemSet=" + Tmp / "System/",
        "PathARusSet=" + Tmp / "ARus/", "PathSysDllSet=" + Tmp / "SysDll/",
        std::string("Alarm=True AlarmCount=1"), "Execute: " + Tmp / "Init.LXB",
        std::string("Retreat=True AlarmCount=0")})
    EXPECT_NE(log.find("AddrDir07a: (10) " + line + "\r\n"), std::string::npos) << line;
}

// The window shows the 21 parts; OK gives every part back with the edit, Cancel none. The
// settings file is the caller's and not shown.
TEST_F(TAddrDir07aTest, ExecuteCopiesBackOnlyOnTrue) {
  Activate();
  for (bool confirm : {true, false}) {
    SCOPED_TRACE(confirm);
    std::string extraShown;
    User.Then([&](QDialog *d) {
      extraShown = ChildNamed(d, "LabelExtra")->isVisible() ? "shown" : "hidden";
      TypeInto(d, "EditStreetName", "Советская");
      TypeInto(d, "EditFlat", "");
      ClickButton(d, confirm ? "BitBtnOK" : "BitBtnCancel");
    });
    TAddressParts parts = TulaAddress();
    EXPECT_EQ(Addr.Execute("Адрес физического лица", "Адрес в России", Tmp / "Init.LXB", parts),
              confirm);
    EXPECT_EQ(User.Captions.back(), "Адрес физического лица");
    EXPECT_EQ(extraShown, "hidden");
    TAddressParts expected = TulaAddress();
    if (confirm) {
      expected[16] = "Советская";
      expected[20] = "";
    }
    EXPECT_EQ(parts, expected);
  }
}

// The check's findings come back one a line, with a false answer; a finding longer than the
// buffer comes cut to its 16383 characters.
TEST_F(TAddrDir07aTest, VerifyGivesTheFindingsLineByLine) {
  Activate();
  auto with = [](std::vector<std::pair<int, std::string>> changes) {
    TAddressParts parts = TulaAddress();
    for (auto [i, text] : changes)
      parts[i] = text;
    return parts;
  };
  const std::string longCode(20000, '9');
  const struct {
    TAddressParts Parts;
    bool Sound;
    std::vector<std::string> Lines;
  } cases[] = {
      {TulaAddress(), true, {}},
      {TAddressParts(), true, {}},
      {with({{0, "999"}, {2, "3000"}}),
       false,
       {"Неизвестный код страны \"999\".", "Почтовый индекс \"3000\" должен состоять из 6 цифр."}},
      {with({{0, ""}, {2, "300041"}, {10, ""}}),
       false,
       {"Не указан ни город, ни населенный пункт."}},
      {with({{0, longCode}}), false, {("Неизвестный код страны \"" + longCode).substr(0, 16383)}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Parts[0].substr(0, 5) + "/" + c.Parts[2]);
    std::vector<std::string> lines = {"junk"};
    EXPECT_EQ(Addr.Verify(lines, c.Parts), c.Sound);
    EXPECT_EQ(lines, c.Lines);
  }
}

// Before the Alarm, and with the current generation's module under the older wrapper, nothing
// answers.
TEST_F(TAddrDir07aTest, OnlyAnActivatedOlderModuleAnswers) {
  Bind(Addr, "AddrDir07a.dll");
  TAddressParts parts = TulaAddress();
  std::vector<std::string> lines = {"junk"};
  EXPECT_FALSE(Addr.Verify(lines, TAddressParts()));
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(Addr.Execute("Адрес", "Адрес", "", parts));
  EXPECT_TRUE(User.Captions.empty());
  EXPECT_EQ(parts, TulaAddress());
  TDllAddrDir07a current;
  current.CandidatesSysAdd(TreeFolder() + "SysDll/", TreeFolder() + "Tolm/", "AddrDir08a.dll");
  EXPECT_FALSE(current.LoadQuiet());
}

} // namespace

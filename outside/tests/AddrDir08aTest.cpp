// The address directory stand-in, loaded from the built tree through the suite's wrapper.
#include "framework/modules/DllAddrDir08a.h"
#include "outside/tests/OutsideFixture.h"
#include "platform/prompt/Prompt.h"

#include <QLineEdit>

namespace {

// A missing child, or one that is not a QLineEdit, gives "(no edit)", so a comparison fails with a
// readable text instead of a null dereference.
std::string EditText(QDialog *d, const std::string &name) {
  auto *edit = qobject_cast<QLineEdit *>(ChildNamed(d, name));
  return edit ? QtToCp(edit->text()) : std::string("(no edit)");
}

class TAddrDirTest : public TOutsideFixture {
protected:
  // Used by the tests that need nothing but a loaded module at an alarm count of 1; the setup and
  // counting tests bind for themselves because they check what happens before the first Alarm.
  void Activate() {
    Bind(Addr, "AddrDir08a.dll");
    ASSERT_EQ(Addr.Alarm(), 1);
  }
  TDllAddrDir08a Addr;
};

TEST_F(TAddrDirTest, SetupReachesTheModule) {
  Bind(Addr, "AddrDir08a.dll");
  // An ASSERT that fails inside the helper ends only the helper, so this wrapper is what stops the
  // test. The log goes on before the paths are set and Alarm is called, because their lines are
  // looked for below.
  ASSERT_NO_FATAL_FAILURE(LogAndIconHandOver(Addr));
  Addr.PathAppSet(Tmp / "Tolm/");
  Addr.PathSystemSet(Tmp / "System/");
  Addr.PathARusSet(Tmp / "ARus/");
  Addr.PathSysDllSet(Tmp / "SysDll/");
  ASSERT_EQ(Addr.Alarm(), 1);

  QColor iconColour;
  // Only queues the step: iconColour is filled while Execute runs, and the same step cancels the
  // window, hence the false from Execute.
  IconSeen(iconColour);
  TAddressParts parts;
  EXPECT_FALSE(Addr.Execute("Адрес в России", "Адрес в России", "", parts));
  EXPECT_EQ(iconColour, QColor(Qt::red));
  EXPECT_EQ(Addr.Retreat(), 1);
  // Comes after Retreat, whose line is expected in the log too.
  Addr.LogDisable();

  const std::string log = LogText();
  // Log lines carry the instance number in brackets after the name, so instance 3 would write
  // "PathAppSet(3)=". Searching up to "\r\n" makes the whole value match, not just its beginning.
  const std::string n = "(" + std::to_string(Addr.Clone()) + ")";
  for (const std::string &line :
       {"PathAppSet" + n + "=" + Tmp / "Tolm/", "PathSystemSet" + n + "=" + Tmp / "System/",
        "PathARusSet" + n + "=" + Tmp / "ARus/", "PathSysDllSet" + n + "=" + Tmp / "SysDll/",
        "Alarm" + n + "=True AlarmCount" + n + "=1", "Retreat" + n + "=True AlarmCount" + n + "=0"})
    EXPECT_NE(log.find("AddrDir08a: (10) " + line + "\r\n"), std::string::npos) << line;
  EXPECT_EQ(log.find("Alarm" + n + "..."), std::string::npos) << "level 11 is above the level";
}

// Each caller's instance works between its first Alarm and its last Retreat; a window shows
// only then.
TEST_F(TAddrDirTest, ActivationIsCountedPerInstance) {
  Bind(Addr, "AddrDir08a.dll");
  TDllAddrDir08a other;
  Bind(other, "AddrDir08a.dll");
  ASSERT_NE(other.Clone(), Addr.Clone());
  TAddressParts parts = TulaAddress();
  std::string name;
  // Tells whether Execute opened a window by comparing the number of captions before and after. If
  // none opened, the queued Cancel is still waiting and must be dropped, or it would answer a
  // later window or fail the fixture's check for pending steps.
  auto windowShows = [&](TDllAddrDir08a &dll) {
    const size_t before = User.Captions.size();
    User.Answer(mrCancel);
    dll.Execute("Адрес в России", "Адрес в России", "", parts);
    if (User.Captions.size() == before) {
      User.Reset();
      return false;
    }
    return true;
  };

  EXPECT_FALSE(windowShows(Addr));
  EXPECT_EQ(Addr.Alarm(), 1);
  EXPECT_EQ(Addr.Alarm(), 1);
  EXPECT_EQ(Addr.Retreat(), 1);
  // Two Alarms less one Retreat leave a count of 1, so the window still shows; the next Retreat
  // brings it to 0.
  EXPECT_TRUE(windowShows(Addr));
  EXPECT_FALSE(windowShows(other));
  // The same lookup finds "РОССИЯ" once this instance is activated; until then even a known code
  // gives the fallback text.
  other.CountryNameOfKod("643", "нет", name);
  EXPECT_EQ(name, "нет");
  EXPECT_EQ(Addr.Retreat(), 1);
  EXPECT_FALSE(windowShows(Addr));
  EXPECT_EQ(Addr.Retreat(), 1); // one too many changes nothing
  EXPECT_EQ(Addr.Alarm(), 1);
  // Had the surplus Retreat taken the count to -1, the Alarm after it would reach only 0 and no
  // window would show.
  EXPECT_TRUE(windowShows(Addr));
  EXPECT_EQ(other.Alarm(), 1);
  other.CountryNameOfKod("643", "нет", name);
  EXPECT_EQ(name, "РОССИЯ");
  EXPECT_EQ(parts, TulaAddress());
}

// The window shows the 21 parts; OK gives every part back with the edit, Cancel none.
TEST_F(TAddrDirTest, ExecuteEditsTheParts) {
  Activate();
  for (bool confirm : {true, false}) {
    SCOPED_TRACE(confirm);
    std::string title, city, extraShown;
    // Runs inside Execute while the dialog is open, which is the only time its labels, edits and
    // visibility can be read. Both rounds type the same edits, so the Cancel round shows that they
    // are dropped.
    User.Then([&](QDialog *d) {
      title = LabelText(d, "LabelTitle");
      city = EditText(d, "EditCityName") + "|" + EditText(d, "EditCityAbbr");
      extraShown = ChildNamed(d, "LabelExtra")->isVisible() ? "shown" : "hidden";
      TypeInto(d, "EditStreetName", "Советская");
      TypeInto(d, "EditFlat", "");
      if (confirm)
        SaveScreenshot(d, "AddrDir08a-address");
      ClickButton(d, confirm ? "BitBtnOK" : "BitBtnCancel");
    });
    TAddressParts parts = TulaAddress();
    EXPECT_EQ(Addr.Execute("Адрес в России", "Адрес в России", "", parts), confirm);
    EXPECT_EQ(User.Captions.back(), "Адрес в России");
    EXPECT_EQ(title, "Адрес в России");
    EXPECT_EQ(city, "Тула|г");
    EXPECT_EQ(extraShown, "hidden");
    TAddressParts expected = TulaAddress();
    if (confirm) {
      // Parts are addressed by position: 16 is the street name ("Ленина" in the Tula address) and
      // 20 the flat ("12").
      expected[16] = "Советская";
      expected[20] = "";
    }
    EXPECT_EQ(parts, expected);
  }
}

// The country button of the address window opens the country list on the current country.
TEST_F(TAddrDirTest, CountryChosenFromTheList) {
  Activate();
  std::string openedOn, codeAfter, nameAfter;
  // Steps are queued in the order the windows open. This one belongs to the address window, and
  // its click on ButtonCountry opens the list, which the second step answers before the click
  // returns; the edits read next therefore hold the new country.
  User.Then([&](QDialog *d) {
    ClickButton(d, "ButtonCountry");
    codeAfter = EditText(d, "EditCountryCode");
    nameAfter = EditText(d, "EditCountryName");
    ClickButton(d, "BitBtnOK");
  });
  User.Then([&](QDialog *d) {
    openedOn = SelectedCode(d);
    TypeInto(d, "EditSearch", "каз");
    SaveScreenshot(d, "AddrDir08a-countries");
    ClickButton(d, "BitBtnOK");
  });
  TAddressParts parts = TulaAddress();
  ASSERT_TRUE(Addr.Execute("Адрес в России", "Адрес в России", "", parts));
  EXPECT_EQ(openedOn, "643");
  EXPECT_EQ(codeAfter, "398");
  EXPECT_EQ(nameAfter, "КАЗАХСТАН");
  TAddressParts expected = TulaAddress();
  expected[0] = "398";
  expected[1] = "КАЗАХСТАН";
  EXPECT_EQ(parts, expected);
}

TEST_F(TAddrDirTest, CountryChooser) {
  Activate();
  // The rows cover a code without a name, a name without a code (the name alone finds 276), a
  // cancelled choice that keeps both values, and a code that is not in the list.
  const struct {
    const char *Code, *Name; // going in
    const char *OpensOn;     // selected row when the window opens
    const char *Typed;       // typed into the search line; null: cancel
    bool Chosen;
    const char *CodeOut, *NameOut;
  } cases[] = {
      {"112", "", "112", "051", true, "051", "АРМЕНИЯ"},
      {"", "ГЕРМАНИЯ", "276", "сое", true, "840", "СОЕДИНЕННЫЕ ШТАТЫ"},
      {"112", "БЕЛАРУСЬ", "112", nullptr, false, "112", "БЕЛАРУСЬ"},
      {"999", "", "", nullptr, false, "999", ""}, // no row: nothing to choose
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.Code) + "/" + c.Name);
    std::string openedOn;
    bool okEnabled = false;
    User.Then([&](QDialog *d) {
      openedOn = SelectedCode(d);
      okEnabled = ChildNamed(d, "BitBtnOK")->isEnabled();
      if (c.Typed)
        TypeInto(d, "EditSearch", c.Typed);
      ClickButton(d, c.Typed ? "BitBtnOK" : "BitBtnCancel");
    });
    std::string code = c.Code, name = c.Name;
    EXPECT_EQ(Addr.CountryExecuteKod("Страны мира", code, name), c.Chosen);
    EXPECT_EQ(User.Captions.back(), "Страны мира");
    EXPECT_EQ(openedOn, c.OpensOn);
    // OK is enabled exactly when a row is selected on opening: for "999" OpensOn is empty, so the
    // button must be disabled.
    EXPECT_EQ(okEnabled, *c.OpensOn != '\0');
    EXPECT_EQ(code, c.CodeOut);
    EXPECT_EQ(name, c.NameOut);
  }
}

TEST_F(TAddrDirTest, CountryNames) {
  Activate();
  const struct {
    const char *Code, *Name;
  } cases[] = {{"643", "РОССИЯ"}, {"051", "АРМЕНИЯ"}, {"51", "нет"}, {"999", "нет"}, {"", "нет"}};
  for (const auto &c : cases) {
    // The old text must be overwritten even when the code is unknown. Codes match as whole
    // strings: "051" is found, "51" is not.
    std::string name = "старое";
    Addr.CountryNameOfKod(c.Code, "нет", name);
    EXPECT_EQ(name, c.Name) << c.Code;
  }
}

TEST_F(TAddrDirTest, AddressCheck) {
  Activate();
  // Builds a case from the Tula address by replacing parts by index: 0 country code, 2 postal
  // index, 10 city, 13 settlement.
  auto with = [](std::vector<std::pair<int, const char *>> changes) {
    TAddressParts parts = TulaAddress();
    for (auto [i, text] : changes)
      parts[i] = text;
    return parts;
  };
  // A wholly empty address is sound, and a settlement can stand in for the city. A missing place
  // is reported when the country code is empty, with " " counting as blank, but not for the
  // unknown code "999". Messages are compared in order.
  const struct {
    TAddressParts Parts;
    bool Sound;
    std::vector<std::string> Lines;
  } cases[] = {
      {TulaAddress(), true, {}},
      {TAddressParts(), true, {}},
      {with({{10, ""}, {13, "Ясная Поляна"}}), true, {}},
      {with({{0, "999"}, {2, "3000"}, {10, ""}}),
       false,
       {"Неизвестный код страны \"999\".", "Почтовый индекс \"3000\" должен состоять из 6 цифр."}},
      {with({{0, ""}, {2, "30004a"}, {10, " "}}),
       false,
       {"Почтовый индекс \"30004a\" должен состоять из 6 цифр.",
        "Не указан ни город, ни населенный пункт."}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Parts[0] + "/" + c.Parts[2]);
    // The junk line must be gone afterwards, also for a sound address: Verify replaces the list
    // and does not append to it.
    std::vector<std::string> lines = {"junk"};
    EXPECT_EQ(Addr.Verify(lines, c.Parts), c.Sound);
    EXPECT_EQ(lines, c.Lines);
  }
}

} // namespace

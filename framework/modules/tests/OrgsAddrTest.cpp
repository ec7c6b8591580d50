// The organisations and address directory wrappers against a module answering as both
// (OrgsProbe.cpp), and the address line.
#include "framework/modules/DllAddrDir08a.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/modules/tests/ModulesFixture.h"

using testing::ElementsAre;

namespace {

class TOrgsAddrTest : public TModulesFixture {
protected:
  template <class T> void Bind(T &dll) {
    dll.Candidates = {Probe("OrgsProbe")};
    ASSERT_TRUE(dll.LoadQuiet());
  }
  TDllOrgs08a Orgs;
  TDllAddrDir08a Addr;
};

TEST_F(TOrgsAddrTest, FirmName) {
  Bind(Orgs);
  const struct {
    const char *Code, *Name, *Cap;
  } cases[] = {
      {"1", "ИВАНОВ ПЕТРОВИЧ", "Иванов Петрович"},     // empty first name skipped
      {"2", "сидорова аННа", "Сидорова Анна"},         // type 01 is a person
      {"3", "ООО \"Ромашка\"  ", "ООО \"Ромашка\"  "}, // legal name not trimmed
      {"4", "АО Альфа", "АО Альфа"},                   // empty type: legal entity
      {"5", "Бета", "Бета"},                           // type 2 likewise
      {"99", "", ""},                                  // unknown card
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Code);
    std::string name = "старое", cap = "старое";
    Orgs.FindFirmNameOfCard(c.Code, name);
    Orgs.FindFirmNameCapOfCard(c.Code, cap);
    EXPECT_EQ(name, c.Name);
    EXPECT_EQ(cap, c.Cap);
  }
}

TEST_F(TOrgsAddrTest, GettersAnswerEmptyWhenNothingIsFound) {
  Bind(Orgs);
  std::string year = "старое";
  Orgs.FindBornYearOfCard("1", year);
  EXPECT_EQ(year, "1980");
  Orgs.FindBornYearOfCard("3", year); // no birth date
  EXPECT_EQ(year, "");
  std::string value = "старое";
  Orgs.FindUNameOfCard("99", value); // unknown card
  EXPECT_EQ(value, "");
  value = "старое";
  Orgs.FindKPPOfCard("3", value); // entry missing in the module
  EXPECT_EQ(value, "");
  value = "старое";
  EXPECT_FALSE(Orgs.FindTypeOfCard("\\ \\99", value));
  EXPECT_EQ(value, "старое");
  EXPECT_TRUE(Orgs.IsCardInGroup("\\ \\5", "G"));
  EXPECT_FALSE(Orgs.IsCardInGroup("\\ \\5", "H"));
}

TEST_F(TOrgsAddrTest, AddressOfCard) {
  TAddressParts parts;
  parts.fill("было");
  EXPECT_FALSE(Orgs.FindARusOfG("5", parts)); // not loaded
  EXPECT_EQ(parts[0], "было");
  Bind(Orgs);
  EXPECT_FALSE(Orgs.FindARusOfG("99", parts));
  EXPECT_EQ(parts[20], "было");
  ASSERT_TRUE(Orgs.FindARusOfG("5", parts));
  EXPECT_EQ(parts[2], "101000");
  EXPECT_EQ(parts[10], "Москва");
  EXPECT_EQ(parts[20], "7");
  EXPECT_EQ(parts[0], "");
  EXPECT_EQ(AddressLine(parts), "101000, Москва, КВ. 7");
}

TEST_F(TOrgsAddrTest, AddressWindow) {
  Bind(Addr);
  TAddressParts parts;
  for (int i = 0; i < AddressPartCount; ++i)
    parts[i] = "p" + std::to_string(i);
  parts[5] = std::string(2000, 'a');
  TAddressParts before = parts;
  EXPECT_FALSE(Addr.Execute("Адрес в России", "Адрес в России", "cancel", parts));
  EXPECT_EQ(parts, before);
  ASSERT_TRUE(Addr.Execute("Адрес в России", "Адрес в России", "", parts));
  EXPECT_EQ(parts[0], "Адрес в России/Адрес в России");
  EXPECT_EQ(parts[1], "p1*");
  EXPECT_EQ(parts[20], "p20*");
  EXPECT_EQ(parts[5], std::string(1023, 'a')); // went in cut to 1023 characters
}

TEST_F(TOrgsAddrTest, AddressCheck) {
  TAddressParts parts;
  std::vector<std::string> messages = {"junk"};
  EXPECT_FALSE(Addr.Verify(messages, parts)); // not loaded
  EXPECT_TRUE(messages.empty());
  Bind(Addr);
  const struct {
    const char *Text, *Answer;
    bool Ok;
    std::vector<std::string> Lines;
  } cases[] = {
      {"одна||две", "", false, {"одна", "", "две"}},
      {"одна|", "", false, {"одна"}},
      {"", "ok", true, {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Text);
    parts[18] = c.Text;
    parts[20] = c.Answer;
    messages = {"junk"};
    EXPECT_EQ(Addr.Verify(messages, parts), c.Ok);
    EXPECT_EQ(messages, c.Lines);
  }
}

TEST_F(TOrgsAddrTest, Countries) {
  std::string name;
  Addr.CountryNameOfKod("643", "по умолчанию", name); // not loaded
  EXPECT_EQ(name, "по умолчанию");
  Bind(Addr);
  Addr.CountryNameOfKod("643", "по умолчанию", name);
  EXPECT_EQ(name, "РОССИЯ");
  Addr.CountryNameOfKod("999", "по умолчанию", name);
  EXPECT_EQ(name, "по умолчанию");
  std::string code = "1", country = "x";
  EXPECT_TRUE(Addr.CountryExecuteKod("Страны", code, country));
  EXPECT_EQ(code, "643");
  EXPECT_EQ(country, "x->РОССИЯ");
}

// The suite's line of the 21 parts (indices: 2 index, 10..11 city name and abbreviation,
// 18 house, 20 flat).
TEST(AddressTextBuildTest, SuiteLine) {
  const struct {
    std::vector<std::pair<int, const char *>> Set;
    const char *Line;
  } cases[] = {
      {{}, ""},
      {{{2, "101000"}, {10, "Москва"}}, "101000, Москва"},
      {{{2, "101000"}, {10, " Москва "}, {11, "г"}}, "101000, Москва г"},
      {{{18, "5"}, {20, "7"}}, "Д. 5, КВ. 7"},
      {{{1, "РОССИЯ"}, {0, "643"}, {4, "Тульская"}, {5, "обл."}}, "РОССИЯ, Тульская обл."},
      {{{11, "г"}}, ""}, // an abbreviation alone is not shown: its value is empty
  };
  for (const auto &c : cases) {
    TAddressParts parts;
    for (auto [i, text] : c.Set)
      parts[i] = text;
    SCOPED_TRACE(c.Line);
    EXPECT_EQ(AddressLine(parts), c.Line);
  }
}

TEST(AddressTextBuildTest, PlacementsSlotsAndSeparators) {
  auto part = [](int position, int placement, const char *value, const char *abbrev) {
    return TAddressLinePart{true, position, placement, "целиком", value, abbrev};
  };
  const struct {
    bool KeepEmpty;
    std::array<TAddressLinePart, 10> Parts;
    const char *Line;
  } cases[] = {
      // a final point goes only with placements 3 and -3
      {false, {part(0, 3, "Тула", "г."), {}, part(1, 2, "Тула", "г.")}, "Тула г|Тула г."},
      {false, {part(0, -3, "Тула", " г. "), {}, part(1, -1, "Тула", " г. ")}, "г Тула|г. Тула"},
      // placement 0 is the whole text; an abbreviation without value keeps its blank
      {false, {part(0, 0, "x", "y"), {}, part(1, -2, "", "КВ.")}, "целиком|КВ. "},
      // parts of one slot join without a separator; the second part comes first and gives
      // only its value
      {false, {part(4, 1, "a", ""), {true, 4, 0, "w", " b ", "z"}, part(4, 1, "c", "")}, "bac"},
      // out-of-range positions and placements are clamped
      {false, {part(15, -7, "Тула", "г."), {}, part(-4, 9, "Ока", "р.")}, "Ока р|г Тула"},
      // KeepEmpty: every slot after the first is preceded by one separator
      {true, {part(9, 1, "x", "")}, "|||||||||x"},
      {true, {part(0, 1, "a", ""), {}, part(2, 1, "b", "")}, "a||b|||||||"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Line);
    std::string line = "старое";
    AddressTextBuild("|", c.KeepEmpty, c.Parts, line);
    EXPECT_EQ(line, c.Line);
  }
}

} // namespace

// The line buttons of the 2015 and 2014 forms over the fields' texts: each case gives the
// inputs, the button and the lines it must leave (an empty expected text: the line is empty).
#include "forms/usn/common/UsnLines.h"

#include <gtest/gtest.h>

namespace usn {
namespace {

// One button press: Button's rule runs over In, and the lines it leaves are compared with Out.
struct TLineCase {
  const char *Name;
  bool Of2015;
  const char *Button;
  TUsnValues In;
  // Only the lines listed here are checked, so a line the rule also writes but the case leaves out
  // goes unnoticed.
  TUsnValues Out;
  // Says only whether the rule must return a message; NoticesOfLine230NameTheLines compares the
  // wording.
  bool Notice = false;
};

// Hands back a reference to the table's own element, not a copy, so it is good only as long as
// that table lives.
const TUsnButton &ButtonOf(bool Of2015, const std::string &Name) {
  for (const TUsnButton &b : Of2015 ? UsnButtons2015() : UsnButtons2014())
    if (b.Name == Name)
      return b;
  // A misspelt button name ends the test here, and the cases after it do not run.
  throw std::runtime_error("no button " + Name);
}

TEST(UsnLinesTest, ButtonsComputeTheirLines) {
  // clang-format off
  const std::vector<TLineCase> cases = {
      {"income cumulates and rounds halves away from zero", true, "ButtonR21s110",
       {{"R21s110k1", "100.50"}, {"R21s111k1", "200"}, {"R21s112k1", ""}, {"R21s113k1", "-0.5"}},
       {{"R21s110k3", "101"}, {"R21s111k3", "301"}, {"R21s112k3", "301"}, {"R21s113k3", "300"}}},
      {"tax at the rate of each period", true, "ButtonR21s130",
       {{"R21s110k3", "12345"}, {"R21s120k3", "6.0"}, {"R21s111k3", "100"}, {"R21s121k3", "3.5"}},
       {{"R21s130k3", "741"}, {"R21s131k3", "4"}, {"R21s132k3", "0"}, {"R21s133k3", "0"}}},
      {"2014 takes the one rate of line 120", false, "ButtonR21s130",
       {{"R21s110k3", "1000"}, {"R21s111k3", "2000"}, {"R21s120k3", "6"}},
       {{"R21s130k3", "60"}, {"R21s131k3", "120"}}},
      {"sign 1: at most half, an odd tax the smaller half", true, "ButtonR21s140",
       {{"R21s102k3", "1"}, {"R21s130k3", "5"}, {"R21t0k3", "10"}, {"R21s131k3", "1001"}, {"R21t1k3", "600"},
        {"R21s132k3", "100"}, {"R21t2k3", "20"}},
       {{"R21s140k3", "2"}, {"R21s141k3", "500"}, {"R21s142k3", "20"}}},
      {"sign 2: at most the tax", true, "ButtonR21s140",
       {{"R21s102k3", "2"}, {"R21s130k3", "5"}, {"R21t0k3", "10"}, {"R21s131k3", "1001"}, {"R21t1k3", "600"}},
       {{"R21s140k3", "5"}, {"R21s141k3", "600"}}},
      {"no sign leaves lines 140 to 143", true, "ButtonR21s140",
       {{"R21s130k3", "5"}, {"R21t0k3", "10"}, {"R21s140k3", "77"}},
       {{"R21s140k3", "77"}}},
      {"trade fee reduces the tax by at most the fee and the other tax", true, "ButtonR212s160",
       {{"R212s130k3", "500"}, {"R212s140k3", "100"}, {"R212s150k3", "300"},
        {"R21s130k3", "1000"}, {"R21s140k3", "800"},
        {"R212s131k3", "500"}, {"R212s151k3", "1000"}, {"R21s131k3", "1000"}},
       {{"R212s160k3", "200"}, {"R212s161k3", "500"}}},
      {"1.1: the trade fee of a present 2.1.2 leaves a negative 020 empty", true, "ButtonR11s020",
       {{"R21s130k3", "300"}, {"R21s140k3", "200"}, {"R212ok", "1"}, {"R212s160k3", "150"},
        {"R21s131k3", "500"}, {"R21s141k3", "100"}},
       {{"R11s020k3", ""}, {"R11s040k3", "400"}, {"R11s050k3", ""}, {"R11s070k3", ""}, {"R11s080k3", "400"},
        {"R11s100k3", "0"}, {"R11s110k3", ""}}},
      {"1.1: an absent 2.1.2 counts no trade fee", true, "ButtonR11s020",
       {{"R21s130k3", "300"}, {"R21s140k3", "200"}, {"R212s160k3", "150"}},
       {{"R11s020k3", "100"}, {"R11s040k3", ""}, {"R11s050k3", "100"}}},
      {"1.1: a half year below the first quarter goes to line 050", true, "ButtonR11s020",
       {{"R21s130k3", "300"}, {"R21s131k3", "200"}, {"R21s132k3", "200"}, {"R21s133k3", "500"}},
       {{"R11s020k3", "300"}, {"R11s040k3", ""}, {"R11s050k3", "100"}, {"R11s070k3", "0"}, {"R11s100k3", "300"}}},
      {"2014: line 020 is written negative", false, "ButtonR11s020",
       {{"R21s130k3", "100"}, {"R21s140k3", "150"}},
       {{"R11s020k3", "-50"}, {"R11s040k3", "50"}}},
      {"2.2: loss of earlier years above the year's margin", true, "ButtonR22s240",
       {{"R22s213k3", "100"}, {"R22s223k3", "80"}, {"R22s230k3", "50"}, {"R22s210k3", "10"}, {"R22s220k3", "30"}},
       {{"R22s243k3", ""}, {"R22s253k3", ""}, {"R22s240k3", ""}, {"R22s250k3", "20"}}, true},
      {"2.2: a year's loss with line 230 explained", true, "ButtonR22s240",
       {{"R22s213k3", "80"}, {"R22s223k3", "100"}, {"R22s230k3", "10"}},
       {{"R22s243k3", ""}, {"R22s253k3", "20"}}, true},
      {"2.2: a year's loss without line 230", true, "ButtonR22s240",
       {{"R22s213k3", "80"}, {"R22s223k3", "100"}},
       {{"R22s243k3", ""}, {"R22s253k3", "20"}}},
      {"2014: no message about line 230", false, "ButtonR22s240",
       {{"R22s213k3", "1000"}, {"R22s223k3", "900"}, {"R22s230k3", "200"}},
       {{"R22s243k3", ""}, {"R22s253k3", ""}}},
      {"minimum tax is 1 % of the year's income", true, "ButtonR22s280",
       {{"R22s213k3", "123450"}}, {{"R22s280k3", "1235"}}},
      {"1.2: the minimum tax above the tax", true, "ButtonR12s020",
       {{"R22s273k3", "1000"}, {"R22s280k3", "1500"}},
       {{"R12s120k3", "1500"}, {"R12s100k3", ""}, {"R12s110k3", ""}}},
      {"1.2: a tax equal to the minimum", true, "ButtonR12s020",
       {{"R22s270k3", "500"}, {"R22s271k3", "1000"}, {"R22s272k3", "1200"}, {"R22s273k3", "1500"}, {"R22s280k3", "1500"}},
       {{"R12s020k3", "500"}, {"R12s040k3", "500"}, {"R12s070k3", "200"}, {"R12s100k3", "300"}, {"R12s120k3", ""}}},
  };
  // clang-format on
  for (const TLineCase &c : cases) {
    // The rule writes its results into the values it is given, so each case works on its own copy.
    TUsnValues v = c.In;
    const std::string notice = ButtonOf(c.Of2015, c.Button).Rule(v);
    // An expected empty text is also met by a line the rule never set, since looking up an absent
    // key yields an empty value.
    for (const auto &[key, expected] : c.Out)
      EXPECT_EQ(v[key], expected) << c.Name << ": " << key;
    // Fails both ways: on a missing message and on one the case does not expect.
    EXPECT_EQ(!notice.empty(), c.Notice) << c.Name << ": " << notice;
  }
}

TEST(UsnLinesTest, NoticesOfLine230NameTheLines) {
  TUsnValues v = {{"R22s213k3", "100"}, {"R22s223k3", "80"}, {"R22s230k3", "50"}};
  EXPECT_EQ(ButtonOf(true, "ButtonR22s240").Rule(v),
            "\r\"Сумма убытка в предыдущих периодах,\rуменьшающая налоговую базу за "
            "период\"\r(стр.230)=50\rпревышает разницу (стр.213-стр.223)\r100-80=20\rпоэтому "
            "стр.243 не заполняется\r(налоговой базы за период нет),\rно и стр.253 не "
            "заполняется (убытка тоже нет).\r\rВозможно нужно откорректировать стр.230.\r");
}

TEST(UsnLinesTest, TheTwoFormsDifferInTheirButtons) {
  const auto names = [](const std::vector<TUsnButton> &Buttons) {
    std::vector<std::string> n;
    for (const TUsnButton &b : Buttons)
      n.push_back(b.Name);
    return n;
  };
  const std::vector<std::string> n15 = names(UsnButtons2015()), n14 = names(UsnButtons2014());
  EXPECT_NE(std::find(n15.begin(), n15.end(), "ButtonR212s160"), n15.end());
  // Searches by prefix rather than by one name, so no button of Section 2.1.2 can slip into the
  // 2014 table.
  EXPECT_EQ(
      std::find_if(n14.begin(), n14.end(), [](auto &N) { return N.starts_with("ButtonR212"); }),
      n14.end());
  // 2014's "110" goes on to "130", 2015's to the rate of line 120.
  EXPECT_EQ(ButtonOf(false, "ButtonR21s110").Focus.front(), "ButtonR21s130");
  // Only the first entry of Focus is compared, and front() needs the list to be non-empty.
  EXPECT_EQ(ButtonOf(true, "ButtonR21s110").Focus.front(), "EditR21s120k3");
}

} // namespace
} // namespace usn

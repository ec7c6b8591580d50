// The wrappers of the periods module and the older address directory against modules that
// change their buffers whatever they answer (OutsideProbe.cpp): only a true answer gives the
// values back.
#include "framework/modules/DllAddrDir07a.h"
#include "framework/modules/DllServicePeriods08a.h"
#include "framework/modules/tests/ModulesFixture.h"

namespace {

class TOutsideWrappersTest : public TModulesFixture {
protected:
  template <class T> void Bind(T &dll, const char *probe) {
    dll.Candidates = {Probe(probe)};
    ASSERT_TRUE(dll.LoadQuiet());
  }
};

TEST_F(TOutsideWrappersTest, PeriodValuesComeBackOnlyOnTrue) {
  TDllServicePeriods08a periods;
  Bind(periods, "OutsidePeriodsProbe");
  TServicePeriod values = {"20170101", "20171231", "cancel"};
  const TServicePeriod came = values;
  EXPECT_FALSE(periods.Execute(values));
  EXPECT_EQ(values, came);
  values[2] = "РКС";
  values[12] = std::string(1500, 'k');
  ASSERT_TRUE(periods.Execute(values));
  EXPECT_EQ(values[0], "7"); // the instance the module handed out
  EXPECT_EQ(values[1], "");  // an open period
  EXPECT_EQ(values[2], "РКС*");
  EXPECT_EQ(values[12], std::string(1023, 'k')); // 1023 went in, the mark did not fit
  EXPECT_FALSE(periods.ExecuteSimpleExists());
  EXPECT_FALSE(periods.ExecuteSimple(values));
  EXPECT_EQ(values[2], "РКС*");
}

TEST_F(TOutsideWrappersTest, OlderAddressComesBackOnlyOnTrue) {
  TDllAddrDir07a addr;
  Bind(addr, "OutsideAddrOldProbe");
  TAddressParts parts;
  parts[10] = "Тула";
  EXPECT_FALSE(addr.Execute("Адрес", "Адрес в России", "cancel", parts));
  EXPECT_EQ(parts[0], "");
  EXPECT_EQ(parts[10], "Тула");
  ASSERT_TRUE(addr.Execute("Адрес", "Адрес в России", "Init.LXB", parts));
  EXPECT_EQ(parts[0], "Адрес/Адрес в России/Init.LXB");
  EXPECT_EQ(parts[10], "Тула*");
  EXPECT_EQ(parts[20], "*");
}

// The module's text split at each carriage return, whatever the answer; cut to the buffer.
TEST_F(TOutsideWrappersTest, OlderVerifySplitsTheFindings) {
  TDllAddrDir07a addr;
  const struct {
    const char *Text, *Answer;
    bool Ok;
    std::vector<std::string> Lines;
  } cases[] = {
      {"a|b", "no", false, {"a", "b"}},
      {"a||b", "no", false, {"a", "", "b"}},
      {"a|", "ok", true, {"a"}},
      {"", "no", false, {}},
      {"long", "no", false, {std::string(16383, 'x')}},
  };
  std::vector<std::string> lines = {"junk"};
  TAddressParts parts;
  EXPECT_FALSE(addr.Verify(lines, parts)); // not loaded
  EXPECT_TRUE(lines.empty());
  Bind(addr, "OutsideAddrOldProbe");
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Text);
    parts[18] = c.Text;
    parts[20] = c.Answer;
    lines = {"junk"};
    EXPECT_EQ(addr.Verify(lines, parts), c.Ok);
    EXPECT_EQ(lines, c.Lines);
  }
}

} // namespace

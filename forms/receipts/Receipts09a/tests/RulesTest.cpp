// The receipt window's rules as tables: the payer's status, field 107 from the document's
// date, the amount rewritten on leaving it and the amount as the print shows it.
#include "forms/receipts/Receipts09a/FormMain.h"
#include "forms/receipts/Receipts09a/KvitRtf.h"

#include <gtest/gtest.h>

namespace receipts09a {
namespace {

TEST(Receipts09aRules, Status) {
  const struct {
    std::optional<std::string> Type;
    bool BuiltIn;
    int Item;
    std::optional<std::string> Status;
  } cases[] = {
      {"1", false, 3, "09"}, // a person, templates
      {"1", true, 0, "09"},  // a person, a built-in tax kind
      {"1", true, 3, "14"},  // a person, the pension fund kinds without templates
      {"1", true, 4, "14"},
      {"1", true, -1, "09"},
      {"0", true, 3, "02"},                  // an organisation
      {"", false, 0, "02"},                  // any other answer
      {std::nullopt, true, 3, std::nullopt}, // no answer: the status stays
  };
  for (const auto &c : cases)
    EXPECT_EQ(StatusOf(c.Type, c.BuiltIn, c.Item), c.Status)
        << c.Type.value_or("none") << " " << c.BuiltIn << " " << c.Item;
}

TEST(Receipts09aRules, Period) {
  const std::pair<const char *, const char *> cases[] = {
      {"20150120", "КВ.04.2014"}, {"20150331", "КВ.04.2014"}, {"20150415", "КВ.01.2015"},
      {"20150701", "КВ.02.2015"}, {"20151231", "КВ.03.2015"}, {"20151331", "КВ.04.2015"},
      {"2015xx01", "КВ.04.2015"}, {"00050220", "КВ.04.0004"}, {"", "КВ.04."},
  };
  for (const auto &[date, period] : cases)
    EXPECT_EQ(PeriodOf(date), period) << date;
}

TEST(Receipts09aRules, AmountOnLeaving) {
  const std::pair<const char *, const char *> cases[] = {
      {"1212.4", "1212.40"}, {"12.345", "12.35"}, {"0.999", "1.00"}, {"1500", "1500.00"},
      {"-5.5", "-5.50"},     {"-0.004", "-0.00"}, {".5", "0.50"},    {"", ""},
  };
  for (const auto &[typed, shown] : cases)
    EXPECT_EQ(AmountRewrite(typed), shown) << typed;
}

TEST(Receipts09aRules, AmountPrinted) {
  const std::pair<const char *, const char *> cases[] = {
      {"1500.00", "1500="}, {"1500", "1500="},        {"606.20", "606.20"},
      {"606.00", "606="},   {" 1212.40 ", "1212.40"}, {"", ""},
  };
  for (const auto &[sum, printed] : cases)
    EXPECT_EQ(KvitAmount(sum), printed) << sum;
}

} // namespace
} // namespace receipts09a

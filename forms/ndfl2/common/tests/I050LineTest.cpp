#include "forms/ndfl2/common/I050Use.h"

#include <gtest/gtest.h>

namespace {

using ndfl2::TI050Line;

// A stored line is split at its own first character; missing fields are empty.
TEST(Ndfl2I050Line, StoredLinesRead) {
  const std::pair<const char *, TI050Line> cases[] = {
      {"\\13\\1\\2000\\100.00\\\\", {"13", "1", "2000", "100.00", "", ""}},
      {" |13|2|2010|5.00|126|1400.00 ", {"13", "2", "2010", "5.00", "126", "1400.00"}},
      {"\\13\\1", {"13", "1", "", "", "", ""}},
      {"", {}},
  };
  for (const auto &[text, line] : cases)
    EXPECT_EQ(ndfl2::I050LineOf(text), line) << text;
  const TI050Line line{"П", "13", "", "", "311", "5000.00"};
  EXPECT_EQ(ndfl2::I050LineText(line), "\\П\\13\\\\\\311\\5000.00");
  EXPECT_EQ(ndfl2::I050LineOf(ndfl2::I050LineText(line)), line);
}

} // namespace

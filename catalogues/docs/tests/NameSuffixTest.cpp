// The numbering suffix both registers make a name or a folder name free with.
#include "catalogues/docs/common/NameSuffix.h"

#include <gtest/gtest.h>

#include <utility>

TEST(NameSuffix, AppendsOrRaisesTheFinalNumber) {
  const std::pair<std::string, std::string> cases[] = {{"Отчет", "Отчет(1)"},
                                                       {"Отчет(1)", "Отчет(2)"},
                                                       {"RSV00007(9)", "RSV00007(10)"},
                                                       {"Docs\\RSV(3)", "Docs\\RSV(4)"},
                                                       {"", "(1)"},
                                                       {"А(б)", "А(1)"},
                                                       {"А)", "А)(1)"}};
  for (const auto &[from, to] : cases)
    EXPECT_EQ(docs::SuffixNext(from), to) << from;
}

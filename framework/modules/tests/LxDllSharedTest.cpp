// The shared wrapper of a module: one object from the first Alarm to the last Retreat.
#include "framework/modules/LxDllShared.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct TCounted {
  static inline int Made = 0;
  TCounted() { ++Made; }
};

// Wrapping to 0 would make the next Alarm build a second wrapper under the users of the first.
struct TNearTop : TLxDllShared<TCounted> {
  void CountSet(uint32_t Count) { FCount = Count; }
};

TEST(LxDllSharedTest, UseCountStopsAtItsMaximum) {
  TNearTop shared;
  constexpr uint32_t top = std::numeric_limits<uint32_t>::max();
  TCounted *first = shared.Alarm();
  ASSERT_NE(first, nullptr);
  shared.CountSet(top - 1);
  EXPECT_EQ(shared.Alarm(), first);
  EXPECT_EQ(shared.Count(), top);
  EXPECT_EQ(shared.Alarm(), first);
  EXPECT_EQ(shared.Count(), top);
  shared.Retreat();
  EXPECT_EQ(shared.Count(), top - 1);
  EXPECT_EQ(shared.Dll(), first);
  EXPECT_EQ(TCounted::Made, 1);
}

} // namespace

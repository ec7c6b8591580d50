#pragma once
// The kinds of business activity of the imputed income tax and the physical indicator of
// each, in the same order; the editors index both by the position chosen in the activity
// list, from 0.
#include <array>

inline constexpr int D060ActivityCount = 22;

extern const std::array<const char *, D060ActivityCount> D060Activities;
extern const std::array<const char *, D060ActivityCount> D060Indicators;

#pragma once
// The kinds of business activity of the imputed income tax and the physical indicator of
// each, in the same order; the editors index both by the position chosen in the activity
// list, from 0.
#include <array>

inline constexpr int D060ActivityCount = 22;

extern const std::array<const char *, D060ActivityCount> D060Activities;
extern const std::array<const char *, D060ActivityCount> D060Indicators;

// The 2012 and 2013 forms word four activities (codes 11, 12, 15 and 16) otherwise.
enum class TD060Wording { Of2015, Of2012 };
// The activity at the position from 0 in the wording of the form.
const char *D060Activity(int Index, TD060Wording Wording);

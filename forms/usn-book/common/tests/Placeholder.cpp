/*
 * Passes whenever it runs, showing that the test program builds.
 */
#include <gtest/gtest.h>
TEST(UsnBookPlaceholder, Builds) { SUCCEED(); }

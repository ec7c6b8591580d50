#pragma once
// The headers nearly every test source includes, compiled once per test program.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

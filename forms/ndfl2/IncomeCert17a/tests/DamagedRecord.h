#pragma once
// A certificate file with a record damaged as a broken write leaves it.
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace incomecert17a {

// The record at Pos gets a first slot that names a next slot past the end of the file. The list
// of records stays sound, so a walk goes on past it; the record must fill more than one slot.
inline void SlotChainBreak(const std::string &File, int32_t Pos) {
  std::fstream io(File, std::ios::in | std::ios::out | std::ios::binary);
  io.seekp(48 + Pos + 12);
  const uint32_t past = 1u << 30;
  const char bytes[4] = {char(past & 0xFF), char(past >> 8 & 0xFF), char(past >> 16 & 0xFF),
                         char(past >> 24 & 0xFF)};
  io.write(bytes, 4);
  ASSERT_TRUE(io.good());
}

} // namespace incomecert17a

#pragma once
// Card files with their index for the tests of the card store and the counters.
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIndUs.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>
#include <string>

// Builds the index of a card file from its records, as the file's creator does.
inline void IndexBuild(const std::string &name) {
  TLxBase base;
  base.FileNameSet(name);
  ASSERT_TRUE(base.BaseOpen());
  TLxIndUs index;
  index.BaseNameSet(name);
  ASSERT_TRUE(base.RecordGo(1));
  EXPECT_TRUE(index.IndxBuild(base));
  EXPECT_TRUE(base.BaseClose());
}

// The index carries the record file's stamp.
inline bool IndexMatches(const std::string &name) {
  TLxBase base;
  base.FileNameSet(name);
  TLxIndx index;
  index.BaseNameSet(name);
  EXPECT_TRUE(base.BaseStampRead());
  EXPECT_TRUE(index.IndxStampRead());
  return index.IndexStamp.Compare(base.Stamp) == 0;
}

// The lock byte of a record file, as a program that holds it (or ended holding it) leaves it;
// the stamp stays.
inline void LockByteSet(const std::string &name, char lock) {
  std::string bytes = FileBytes(name);
  bytes[47] = lock;
  FileBytesWrite(name, bytes);
}

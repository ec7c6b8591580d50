#pragma once
// Record files for the tests of the layers above the record engine, written with the engine
// itself, the way another program would change them, and their indexes.
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIndUs.h"
#include "framework/storage/LxLog.h"
#include "testkit/TestKit.h"

#include <chrono>
#include <climits>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using TItems = std::vector<std::pair<std::string, std::string>>;

// Stamps count milliseconds: a change made at once after another would carry its stamp.
inline void StampMoveOn() { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }

// Appends the records to the file (created first when missing); the records' positions.
inline std::vector<int32_t> RecordsAppend(const std::string &name,
                                          const std::vector<TItems> &records) {
  StampMoveOn();
  TLxBase base;
  base.FileNameSet(name);
  if (!base.Exists()) {
    EXPECT_TRUE(base.BaseCreate());
  }
  std::vector<int32_t> positions;
  EXPECT_TRUE(base.BaseOpen());
  for (const TItems &items : records) {
    base.ItemsClear();
    for (auto &[n, v] : items)
      base.ItemAdd(n, v);
    EXPECT_TRUE(base.Append());
    positions.push_back(base.Pos);
  }
  EXPECT_TRUE(base.BaseClose());
  return positions;
}

// A card file: the dictionary record, then one card of each code.
inline std::vector<int32_t> CardFileMake(const std::string &name,
                                         const std::vector<std::string> &codes) {
  std::vector<TItems> records{{{"К", "Код"}}};
  for (const std::string &code : codes)
    records.push_back({{"К", code}, {"Н", "Карточка " + code}});
  auto positions = RecordsAppend(name, records);
  positions.erase(positions.begin());
  return positions;
}

// Removes the record whose К is the code, as another program would.
inline void CardRemove(const std::string &name, const std::string &code) {
  StampMoveOn();
  TLxBase base;
  base.FileNameSet(name);
  ASSERT_TRUE(base.BaseOpen());
  ASSERT_TRUE(base.RecordGo(1) && base.RecordFind("К", code));
  EXPECT_TRUE(base.DeleteForward());
  EXPECT_TRUE(base.BaseClose());
}

// Sets a field of the record whose К is the code, as another program would.
inline void CardFieldSet(const std::string &name, const std::string &code, const std::string &field,
                         const std::string &value) {
  StampMoveOn();
  TLxBase base;
  base.FileNameSet(name);
  ASSERT_TRUE(base.BaseOpen());
  ASSERT_TRUE(base.RecordGo(1) && base.RecordFind("К", code) && base.Edit());
  base.FieldSet(field, value);
  EXPECT_TRUE(base.Update());
  EXPECT_TRUE(base.BaseClose());
}

// What this process has read: the read calls made, or with Bytes the bytes they read.
inline int64_t ReadCalls(bool Bytes = false) {
  std::ifstream io("/proc/self/io");
  std::string key;
  int64_t value = 0;
  while (io >> key >> value)
    if (key == (Bytes ? "rchar:" : "syscr:"))
      return value;
  return -1;
}

// Items as "name=value name=value".
inline std::string RecordText(const TLxBInfo &items) {
  std::string text;
  for (auto &item : items.Items())
    text += (text.empty() ? "" : " ") + item.Name + "=" + item.Value;
  return text;
}

// The items of every record, from the first data record or, with System, from record 1.
inline std::vector<std::string> RecordsDump(const std::string &name, bool system = false) {
  TLxBase base;
  base.FileNameSet(name);
  std::vector<std::string> out;
  EXPECT_TRUE(base.BaseOpen());
  bool more = system ? base.RecordFirst() : base.RecordGo(1) && base.RecordNext();
  for (; more; more = base.RecordNext()) {
    EXPECT_TRUE(base.View());
    out.push_back(RecordText(base));
  }
  EXPECT_TRUE(base.BaseClose());
  return out;
}

// Overwrites one byte of a file, such as a header's lock byte.
inline void FileByteSet(const std::string &name, size_t offset, char value) {
  std::string bytes = FileBytes(name);
  bytes[offset] = value;
  FileBytesWrite(name, bytes);
}

// The lock byte of a record file, as a program that holds it (or ended holding it) leaves it;
// the stamp stays.
inline void LockByteSet(const std::string &name, char lock) { FileByteSet(name, 47, lock); }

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

inline TD_Class StampOf(int year, int month, int day, int hour, int minute, int second, int msec) {
  TD_Class s;
  s.YearSet(year);
  s.MonthSet(month);
  s.DaySet(day);
  s.HourSet(hour);
  s.MinuteSet(minute);
  s.SecondSet(second);
  s.MSecSet(msec);
  return s;
}

// The messages of a log's lines, each without its time, prefix and level.
inline std::vector<std::string> LogMessages(const std::string &bytes) {
  std::vector<std::string> out;
  for (size_t at = 0, end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2) {
    const std::string line = bytes.substr(at, end - at);
    const size_t level = line.find(") ");
    out.push_back(level == std::string::npos ? line : line.substr(level + 2));
  }
  return out;
}

// The module's log on at level 20 while it lives, every line at one moment.
class TLogged {
public:
  TLogged() {
    LogClockSet([this] { return At; });
    LogFileDefine(Folder.Path(), "", 0, 20);
    LogFileEnable();
  }
  ~TLogged() {
    while (LogLevelCheck(INT_MIN))
      LogFileDisable();
    LogClockSet({});
  }
  // The messages written since the last call.
  std::vector<std::string> Taken() {
    const std::string bytes = FileBytes(LogFileName(At));
    const std::string fresh = bytes.substr(std::min(Read, bytes.size()));
    Read = bytes.size();
    return LogMessages(fresh);
  }

private:
  TTempFolder Folder;
  TD_Class At = StampOf(2017, 3, 5, 14, 3, 27, 86);
  size_t Read = 0;
};

// Four little-endian bytes.
inline std::string Int32Bytes(int32_t v) {
  uint32_t u = uint32_t(v);
  return std::string{char(u), char(u >> 8), char(u >> 16), char(u >> 24)};
}

// A main record "Основные" after what Name holds (a file made usable by its own declaration
// record), one whose first slot links out of the file, so it cannot be read; the file's bytes,
// and where that record starts.
inline std::pair<std::string, size_t> MainUnreadableAppend(const std::string &Name) {
  const std::vector<int32_t> pos =
      RecordsAppend(Name, {{{"К", "Основные"}, {"Ф_ЮН", std::string(300, 'x')}}});
  const size_t main = size_t(48 + pos[0]);
  std::string bytes = FileBytes(Name);
  bytes.replace(main + 12, 4, Int32Bytes(1 << 20));
  FileBytesWrite(Name, bytes);
  return {bytes, main};
}

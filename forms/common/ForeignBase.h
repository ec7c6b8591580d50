#pragma once
// Record files that the maker's other products write beside the suite (the funds product's
// DedUzav.LXB and Init.LXB, the personnel product's Main.LXB, the payroll product's totals
// and accrual kinds). They are read through the record engine and never created: a missing
// file is only reported as such, and record 1, the file's system record, is never taken for
// data.
#include "framework/storage/LxBInfo.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TLxBase;

// How a monthly field name carries its month: "ИТ03" or "ВС3".
enum class TMonthKey { TwoDigits, Bare };
std::string MonthKey(const std::string &Key, int Month, TMonthKey Form);

// The file Name in the year folder of a product's data folder; empty when the data folder
// is (the product is not installed).
std::string YearFile(const std::string &DataFolder, const std::string &Year,
                     const std::string &Name);

// One record of another product's file, kept after the file was closed.
class TForeignRecord {
public:
  TForeignRecord();
  TForeignRecord(const TForeignRecord &other);
  TForeignRecord &operator=(const TForeignRecord &other);
  TForeignRecord(TForeignRecord &&) noexcept = default;
  TForeignRecord &operator=(TForeignRecord &&) noexcept = default;
  ~TForeignRecord();

  void Take(const TLxBInfo &items);
  void Clear();
  bool Empty() const;

  // The first value of the name; Default when the record lacks it.
  std::string Field(const std::string &Name, const std::string &Default = "") const;
  std::string Month(const std::string &Key, int Month, TMonthKey Form,
                    const std::string &Default = "") const;
  // The twelve months' first values of a key (empty where missing), in one walk of the items.
  std::array<std::string, 12> Months(const std::string &Key, TMonthKey Form) const;
  // Repeated groups read in parallel through the record's tabs: row n holds the n-th value
  // of each name (empty where a name has fewer), while any name has an n-th value.
  std::vector<std::vector<std::string>> Groups(const std::vector<std::string> &Names) const;
  // Groups of a kind key with its monthly values: the kind, then months 1 to 12.
  std::vector<std::vector<std::string>>
  MonthGroups(const std::string &KindKey, const std::string &MonthKeyName, TMonthKey Form) const;
  // The item list itself, for windows that fill from it.
  TLxBInfo &Items() const { return *FItems; }

private:
  std::unique_ptr<TLxBInfo> FItems;
};

// A record file of another product, known by its name; each walk opens it, reads and closes.
class TForeignBase {
public:
  explicit TForeignBase(std::string FileName = "");
  virtual ~TForeignBase() = default;

  void FileNameSet(const std::string &FileName) { FFileName = FileName; }
  const std::string &FileName() const { return FFileName; }
  // The file is there to be read: tested without opening, so that an import can name a
  // missing source before it clears anything.
  bool Available() const;

  // Visits the data records in file order, from record 2; Visit answers false to stop. A
  // record that does not load is passed over and handed to Unread by its number (2 the first
  // data record). False when the file is missing or does not open, and when its record list
  // breaks off (a link out of the file or back into the list); a missing file brings up no box.
  bool ForEach(const std::function<bool(TLxBase &)> &Visit,
               const std::function<void(int Number)> &Unread = {}) const;
  // The first data record whose first value of Key is exactly Value.
  bool Find(const std::string &Key, const std::string &Value, TForeignRecord &Out) const;
  // Every data record.
  bool ReadAll(std::vector<TForeignRecord> &Out) const;
  // Record N of the file as it stands (1 the system record); false when there is none.
  bool RecordAt(int N, TForeignRecord &Out) const;
  // The number of records, system record included; -1 when the file does not open.
  int RecordCount() const;

private:
  std::string FFileName;
};

// The sources an import needs, tested before it clears its targets: Report gets the missing
// ones once, in the order given, and the answer is whether all are there.
bool SourcesReady(const std::vector<std::string> &Files,
                  const std::function<void(const std::vector<std::string> &)> &Report);

/*
 * Reads record files written by other products and copies out what callers need. TForeignBase
 * opens the file for one walk, hands each record that loads to a visitor and closes the file
 * again; Find and ReadAll are visitors on ForEach, while RecordAt and RecordCount open the file
 * for themselves. A TForeignRecord owns a copy of a record's items, so it stays usable after the
 * close. Monthly field names are written by MonthKey and read back by MonthOfSuffix, which have to
 * agree on both forms.
 */
#include "forms/common/ForeignBase.h"

#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"

#include <string_view>

std::string MonthKey(const std::string &Key, int Month, TMonthKey Form) {
  const std::string month = StrOfInt(Month);
  return Key + (Form == TMonthKey::TwoDigits ? StrPadLeft(month, '0', 2) : month);
}

std::string YearFile(const std::string &DataFolder, const std::string &Year,
                     const std::string &Name) {
  // An empty answer given to TForeignBase fails Available, so a product that is not installed
  // counts as a missing source.
  if (DataFolder.empty())
    return "";
  return PathSlashAdd(DataFolder) + Year + OsPathSep + Name;
}

// ---- TForeignRecord ---------------------------------------------------------------------------

TForeignRecord::TForeignRecord() : FItems(std::make_unique<TLxBInfo>()) {}

TForeignRecord::TForeignRecord(const TForeignRecord &other) : TForeignRecord() {
  FItems->ItemsCopyFrom(*other.FItems);
}

TForeignRecord &TForeignRecord::operator=(const TForeignRecord &other) {
  if (this != &other) {
    // A record that was moved from has lost its list and gets a new one before it is filled.
    if (!FItems)
      FItems = std::make_unique<TLxBInfo>();
    FItems->ItemsCopyFrom(*other.FItems);
  }
  return *this;
}

TForeignRecord::~TForeignRecord() = default;

void TForeignRecord::Take(const TLxBInfo &items) {
  if (!FItems)
    FItems = std::make_unique<TLxBInfo>();
  FItems->ItemsCopyFrom(items);
}

void TForeignRecord::Clear() {
  if (FItems)
    FItems->ItemsClear();
}

bool TForeignRecord::Empty() const { return !FItems || FItems->Items().empty(); }

std::string TForeignRecord::Field(const std::string &Name, const std::string &Default) const {
  return FItems ? FItems->FieldGet(Name, Default) : Default;
}

std::string TForeignRecord::Month(const std::string &Key, int Month, TMonthKey Form,
                                  const std::string &Default) const {
  return Field(MonthKey(Key, Month, Form), Default);
}

namespace {

// The month a key's suffix names, as MonthKey writes it (1..12 bare, 01..12 with two digits),
// else 0.
int MonthOfSuffix(std::string_view Suffix, TMonthKey Form) {
  if (Suffix.empty() || Suffix.size() > 2 || (Form == TMonthKey::TwoDigits && Suffix.size() != 2))
    return 0;
  // With bare numbers "3" is March and "03" is no month, in step with what MonthKey writes.
  if (Form == TMonthKey::Bare && Suffix[0] == '0')
    return 0;
  int month = 0;
  for (char c : Suffix) {
    if (c < '0' || c > '9')
      return 0;
    month = month * 10 + (c - '0');
  }
  return month >= 1 && month <= 12 ? month : 0;
}

} // namespace

std::array<std::string, 12> TForeignRecord::Months(const std::string &Key, TMonthKey Form) const {
  std::array<std::string, 12> months;
  if (!FItems)
    return months;
  // One walk, the month read off each name's suffix: the first item of each month's name holds.
  std::array<bool, 12> found{};
  for (const TLxBInfoList &item : FItems->Items()) {
    // The name must be longer than Key. A longer key that merely starts the same way gets this
    // far, and its suffix is then turned down by MonthOfSuffix.
    if (item.Name.size() <= Key.size() || item.Name.compare(0, Key.size(), Key) != 0)
      continue;
    const int m = MonthOfSuffix(std::string_view(item.Name).substr(Key.size()), Form);
    // A separate flag is needed because an empty first value must also keep out later items of the
    // same name.
    if (m > 0 && !found[size_t(m - 1)]) {
      months[size_t(m - 1)] = item.Value;
      found[size_t(m - 1)] = true;
    }
  }
  return months;
}

std::vector<std::vector<std::string>>
TForeignRecord::Groups(const std::vector<std::string> &Names) const {
  std::vector<std::vector<std::string>> rows;
  if (!FItems)
    return rows;
  // The tabs belong to the item list and this const method moves them, so a call to Groups ends
  // any other tab walk under way on the same record.
  TLxBInfo &items = *FItems;
  items.TabsClear();
  for (const std::string &name : Names)
    items.TabAdd(name);
  for (bool more = items.TabsLink(); more; more = items.TabsLinkNext()) {
    std::vector<std::string> row;
    row.reserve(Names.size());
    for (const std::string &name : Names)
      row.push_back(items.TabFieldGet(name, ""));
    rows.push_back(std::move(row));
  }
  items.TabsClear();
  return rows;
}

std::vector<std::vector<std::string>> TForeignRecord::MonthGroups(const std::string &KindKey,
                                                                  const std::string &MonthKeyName,
                                                                  TMonthKey Form) const {
  std::vector<std::string> names{KindKey};
  for (int m = 1; m <= 12; ++m)
    names.push_back(MonthKey(MonthKeyName, m, Form));
  return Groups(names);
}

// ---- TForeignBase -----------------------------------------------------------------------------

TForeignBase::TForeignBase(std::string FileName) : FFileName(std::move(FileName)) {}

bool TForeignBase::Available() const { return !FFileName.empty() && OsFileExists(FFileName); }

bool TForeignBase::ForEach(const std::function<bool(TLxBase &)> &Visit,
                           const std::function<void(int Number)> &Unread) const {
  if (!Available())
    return false;
  TLxBase base;
  base.FileNameSet(FFileName);
  if (!base.BaseOpen())
    return false;
  // The walk stands on record 1 first, so the first RecordNext reaches record 2 and number becomes
  // 2 before anything is loaded.
  int number = 1;
  if (base.RecordGo(1))
    while (base.RecordNext()) {
      ++number;
      // A record that does not load is passed over; the walk goes on from its links.
      base.PosSave();
      const bool loaded = base.View();
      base.PosRestore();
      if (!loaded) {
        // Without this a single record passed over would make the whole walk answer false below.
        base.Error.Clear();
        if (Unread)
          Unread(number);
      } else if (!Visit(base))
        break;
    }
  // A list that a damaged link broke off was not read to its end; the close clears the bits.
  const bool whole = base.Error.Ok();
  base.BaseClose();
  return whole;
}

bool TForeignBase::Find(const std::string &Key, const std::string &Value,
                        TForeignRecord &Out) const {
  bool found = false;
  ForEach([&](TLxBase &base) {
    // FieldGet gives "" for a missing field as well, so the count keeps a search for an empty
    // Value from matching records without Key.
    if (base.FieldGet(Key, "") != Value || base.FieldCount(Key) == 0)
      return true;
    Out.Take(base);
    found = true;
    return false;
  });
  return found;
}

// Adds to what Out already holds. When the list breaks off, the records read before the break are
// still in it.
bool TForeignBase::ReadAll(std::vector<TForeignRecord> &Out) const {
  return ForEach([&](TLxBase &base) {
    Out.emplace_back().Take(base);
    return true;
  });
}

bool TForeignBase::RecordAt(int N, TForeignRecord &Out) const {
  if (N < 1 || !Available())
    return false;
  TLxBase base;
  base.FileNameSet(FFileName);
  if (!base.BaseOpen())
    return false;
  const bool found = base.RecordGo(N) && base.View();
  if (found)
    Out.Take(base);
  base.BaseClose();
  return found;
}

int TForeignBase::RecordCount() const {
  if (!Available())
    return -1;
  TLxBase base;
  base.FileNameSet(FFileName);
  if (!base.BaseOpen())
    return -1;
  // Counting starts ahead of record 1, so a file with its system record and two data records gives
  // 3.
  int count = 0;
  if (base.SystemSlotGo())
    while (base.RecordNext())
      ++count;
  base.BaseClose();
  return count;
}

bool SourcesReady(const std::vector<std::string> &Files,
                  const std::function<void(const std::vector<std::string> &)> &Report) {
  std::vector<std::string> missing;
  for (const std::string &file : Files)
    if (!TForeignBase(file).Available())
      missing.push_back(file);
  if (!missing.empty() && Report)
    Report(missing);
  return missing.empty();
}

#include "forms/ndfl2/common/Classifier.h"

#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

namespace ndfl2 {

const TAdrLevel AdrRegion = {"000000000", 1, 2};
const TAdrLevel AdrDistrict = {"000000", 3, 3};
const TAdrLevel AdrCity = {"000", 6, 3};
const TAdrLevel AdrTown = {"", 9, 3};
const TAdrLevel AdrStreet = {"", 12, 4};

namespace {

// The first live record of Table for which Match holds; false when none, or when a record
// that cannot be read ends the walk first (the close tells it).
bool FirstLive(TRERuve &Table, const std::function<bool()> &Match) {
  bool found = false;
  TDBF_Use::LiveRecords(Table, [&] {
    found = Match();
    return !found;
  });
  return found;
}

// The key of the first live record whose field, upper-cased, equals Value upper-cased.
void UpperKeyOfField(TRERuve &Table, bool Opened, const std::string &KeyField,
                     const std::string &Field, const std::string &Value, std::string &Key,
                     const std::string &Default) {
  Key = Default;
  if (!Opened)
    return;
  const std::string value = StrToUpper(Value);
  if (FirstLive(Table, [&] { return StrToUpper(Table.FieldValue(Field)) == value; }))
    Key = Table.FieldValue(KeyField);
  Table.DbfClose();
}

} // namespace

void TDShtUse::FindKeyOfField(const std::string &Field, const std::string &Value, std::string &Key,
                              const std::string &Default) {
  TRERuve table;
  UpperKeyOfField(table, TableOpen(table), KeyField, Field, Value, Key, Default);
}

void TDShtUse::AbbrCodeFind(const std::string &Level, const std::string &Abbr, std::string &Code,
                            const std::string &Default) {
  Code = Default;
  TRERuve table;
  if (!TableOpen(table))
    return;
  if (FirstLive(table, [&] {
        return table.FieldValue("LEVEL") == Level && StrToUpper(table.FieldValue("SCNAME")) == Abbr;
      }))
    Code = table.FieldValue(KeyField);
  table.DbfClose();
}

void TADR_Use::FileNameSet(const std::string &Name) {
  TDBF_Use::FileNameSet(Name);
  FCacheCode.clear();
  FCacheName.clear();
  FCacheAbbr.clear();
  FCacheIndex.clear();
}

TDBF_Use::TRecord TADR_Use::Live(TRERuve &Table, int32_t N, int32_t CodeField, std::string &Code) {
  ++Probes;
  const TRecord record = RecordAt(Table, N);
  if (record == TRecord::Live)
    Table.FieldValueGet(CodeField, Code);
  return record;
}

int32_t TADR_Use::LiveNear(TRERuve &Table, int32_t Low, int32_t High, int32_t Mid,
                           int32_t CodeField, std::string &Code) {
  // A deleted record in the middle must not end the search (a fault mended: a code that is in
  // the table was not found beside a deleted one): the nearest live one inside the interval
  // stands for it. One that cannot be read ends it: it may be the one looked for.
  const auto probe = [&](int32_t N) {
    const TRecord record = Live(Table, N, CodeField, Code);
    return record == TRecord::Live ? N : record == TRecord::Unreadable ? -1 : 0;
  };
  for (int32_t d = 0; Mid + d < High || Mid - d > Low; ++d) {
    if (Mid + d < High)
      if (const int32_t at = probe(Mid + d))
        return at;
    if (d > 0 && Mid - d > Low)
      if (const int32_t at = probe(Mid - d))
        return at;
  }
  return 0;
}

bool TADR_Use::Lookup(const std::string &Code, const std::string &FieldName, std::string &FoundCode,
                      std::string &Name, std::string &Abbr, std::string &Index,
                      std::string &FieldValue) {
  Probes = 0;
  const std::string key = Code + "00";
  TRERuve table;
  if (FileName().empty() || !TableOpen(table))
    return false;
  const int32_t code = table.FieldNumberFind("CODE");
  int32_t match = 0;
  std::string c;
  const int32_t count = table.RecordCount;
  bool unreadable = false;
  const auto live = [&](int32_t N) {
    const TRecord record = Live(table, N, code, c);
    unreadable = record == TRecord::Unreadable;
    return record == TRecord::Live;
  };
  if (count > 0 && live(1) && c == key)
    match = 1;
  else if (!unreadable && count > 1 && live(count) && c == key)
    match = count;
  // Every live record at or below Low is below the key, every one at or above High above it.
  // A record that cannot be read ends the search without a match; the close tells it.
  for (int32_t low = 0, high = count + 1; !match && !unreadable && high - low > 1;) {
    const int32_t at = LiveNear(table, low, high, low + (high - low) / 2, code, c);
    ProcessMessages();
    if (at <= 0)
      break;
    if (c == key)
      match = at;
    else if (c > key)
      high = at;
    else
      low = at;
  }
  if (match) {
    FoundCode = key;
    Name = table.FieldValue("NAME");
    Abbr = table.FieldValue("SOCR");
    Index = table.FieldValue("INDEX");
    FieldValue = FieldName.empty() ? std::string() : table.FieldValue(FieldName);
  }
  const bool closed = table.DbfClose();
  return match && closed;
}

void TADR_Use::FindFieldOfKey(const std::string &Key, const std::string &Field, std::string &Text,
                              const std::string &Default) {
  const std::string key = Key + FLevel.KeyFill;
  if (Field == "CODE" || Field == "NAME" || Field == "SOCR" || Field == "INDEX") {
    if (FCacheCode != key + "00") {
      // A key that is not there leaves nothing of the one read before.
      FCacheCode.clear();
      FCacheName.clear();
      FCacheAbbr.clear();
      FCacheIndex.clear();
      std::string none;
      Lookup(key, "", FCacheCode, FCacheName, FCacheAbbr, FCacheIndex, none);
    }
    Text = Field == "CODE"   ? FCacheCode
           : Field == "NAME" ? FCacheName
           : Field == "SOCR" ? FCacheAbbr
                             : FCacheIndex;
    return;
  }
  std::string value;
  Text =
      Lookup(key, Field, FCacheCode, FCacheName, FCacheAbbr, FCacheIndex, value) ? value : Default;
}

void TADR_Use::FindKeyOfField(const std::string &Field, const std::string &Value, std::string &Key,
                              const std::string &Default) {
  TRERuve table;
  UpperKeyOfField(table, TableOpen(table), KeyField, Field, Value, Key, Default);
}

void TADR_Use::CodeOfName(const std::string &Prefix, const std::string &Name, std::string &Code,
                          const std::string &Default, const std::string &Abbr) {
  Code = Default;
  TRERuve table;
  if (FileName().empty() || !TableOpen(table))
    return;
  // The table's names are upper-cased, the given ones are compared as they come.
  std::string found;
  if (FirstLive(table, [&] {
        const std::string c = table.FieldValue("CODE");
        return c.compare(0, Prefix.size(), Prefix) == 0 &&
               StrToUpper(table.FieldValue("NAME")) == Name &&
               StrToUpper(table.FieldValue("SOCR")) == Abbr;
      }))
    found = table.FieldValue("CODE");
  table.DbfClose();
  // The level's own digits of a found code. The default stays as it was given: it comes in the
  // level's own form already, and cut as a whole code it would be lost.
  if (found.empty())
    return;
  Code = FLevel.CutLength == 0 ? found
         : found.size() >= static_cast<size_t>(FLevel.CutFrom - 1)
             ? found.substr(FLevel.CutFrom - 1, FLevel.CutLength)
             : std::string();
}

int32_t TADR_Use::Bound(TRERuve &Table, int32_t CodeField, const std::string &Prefix, bool Above) {
  std::string c;
  // Every live record at or below Low is before the bound, every one at or above High at it
  // or after it.
  int32_t low = 0, high = Table.RecordCount + 1;
  while (high - low > 1) {
    const int32_t at = LiveNear(Table, low, high, low + (high - low) / 2, CodeField, c);
    ProcessMessages();
    if (at < 0)
      return 0;
    if (at == 0)
      break;
    const int order = c.compare(0, Prefix.size(), Prefix);
    if (Above ? order > 0 : order >= 0)
      high = at;
    else
      low = at;
  }
  return high;
}

void TADR_Use::Scan() {
  Stop = false;
  Probes = 0;
  TRERuve table;
  table.FileNameSet(FileName());
  ScanBeginCall(table);
  if (!TableOpen(table))
    return;
  const int32_t code = table.FieldNumberFind("CODE");
  ScanOpenedCall(table);
  const int32_t count = table.RecordCount;
  int32_t first = 1, last = count;
  if (!FPrefix.empty()) {
    first = Bound(table, code, FPrefix, false);
    last = first > 0 ? Bound(table, code, FPrefix, true) - 1 : -1;
    // A prefix below the first code or above the last one offers every record, each dropped
    // by the list as outside it.
    if (first > last && (first == 1 || first == count + 1)) {
      first = 1;
      last = count;
    }
  }
  // A record that cannot be read ends the listing, told by the close.
  std::string c;
  for (int32_t n = first; n <= last; ++n) {
    const TRecord record = Live(table, n, code, c);
    if (record == TRecord::Unreadable)
      break;
    if (record == TRecord::Live)
      ScanRecordCall(table);
  }
  ScanEndCall(table);
  table.DbfClose();
  ScanClosedCall(table);
}

} // namespace ndfl2

// A dBASE III table of the payroll product: the reader's open, which refuses a file whose
// header does not describe it, every record read, the use layer's scan, lookups and key tests
// (the dated reference files' too), none of which writes; and on a copy the deletion of
// matching records, which writes only their deletion marks.
#include "forms/common/DbfUse.h"
#include "fuzz/FuzzKit.h"
#include "platform/os/OsFile.h"

#include <cstring>
#include <dirent.h>
#include <vector>

namespace {

using namespace fuzzkit;

uint32_t Le(const std::string &Bytes, size_t At, size_t Count) {
  uint32_t v = 0;
  for (size_t i = 0; i < Count; ++i)
    v |= uint32_t(uint8_t(Bytes[At + i])) << (8 * i);
  return v;
}

// Whether the header describes the file, as the reader must judge it before it reads a record:
// records of at least their deletion mark, as many as the file holds.
bool HeaderDescribes(const std::string &Bytes) {
  if (Bytes.size() < 12 || Bytes[0] != 3)
    return false;
  const int64_t count = int32_t(Le(Bytes, 4, 4)), header = Le(Bytes, 8, 2);
  const int64_t record = int32_t(Le(Bytes, 10, 4));
  const int64_t size = int64_t(Bytes.size()), expected = header + count * record;
  const bool last26 = Bytes.back() == 26;
  return count >= 0 && record >= 1 &&
         ((size == expected && !last26) || (size == expected + 1 && last26));
}

// The first field's values of the live records, as the reader gives them, up to a record that
// cannot be read.
std::vector<std::string> FirstValues(TRERuve &Table) {
  std::vector<std::string> values;
  TDBF_Use::LiveRecords(Table, [&] {
    std::string value;
    Table.FieldValueGet(1, value);
    values.push_back(value);
    for (int32_t f = 0; f <= int32_t(Table.Fields.size()) + 1; ++f)
      Table.FieldValueGet(f, value);
    return true;
  });
  return values;
}

// The descriptors the process holds: a leak of them fails an open only after many inputs.
int DescriptorsHeld() {
  int count = 0;
  if (DIR *dir = opendir("/proc/self/fd")) {
    while (const dirent *entry = readdir(dir))
      count += entry->d_name[0] != '.';
    closedir(dir);
  }
  return count;
}

// What a lookup gave against what the table holds, the boxes shown meanwhile and how the table
// opens now, exclusively as the reader opens it: a finding that does not repeat from its input
// alone tells so what was met.
std::string Given(const std::string &Got, const std::string &Held, const std::string &Name) {
  std::string text = "gave \"" + Got + "\" for \"" + Held + "\"";
  for (const TPromptCall &box : Boxes())
    text += "; box \"" + box.Caption + "\": " + box.Text;
  TOsFile file;
  const bool opens = file.OpenReadWrite(Name, TOsFile::TShare::Exclusive);
  text += std::string("; the table opens again: ") +
          (opens ? "yes" : std::string("no, ") + std::strerror(file.LastError())) +
          "; descriptors held: " + std::to_string(DescriptorsHeld());
  return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  const TInputFile input(Bytes(Data, Size), "Tax", ".dbf");
  const std::string &bytes = input.Bytes, &name = input.Name;

  TRERuve table;
  table.FileNameSet(name);
  const bool opened = table.DbfOpen();
  if (Size >= 14 && !HeaderDescribes(bytes))
    FUZZ_CHECK(!opened && BoxSeen("не является Базой Данных!"),
               "a table whose header does not describe it was not refused");
  std::vector<std::string> keys;
  std::string field;
  if (opened) {
    keys = FirstValues(table);
    if (!table.Fields.empty())
      field = table.Fields.front().Name;
  }
  table.DbfClose();
  Unchanged(name, bytes, "the table reader");
  if (!opened) {
    FUZZ_CHECK(!Boxes().empty(), "a table was refused without a box");
    return 0;
  }

  TDBF_Use use;
  use.FileNameSet(name);
  use.KeyFieldSet(field);
  int scanned = 0;
  use.OnScanRecord = [&](TRERuve &) { ++scanned; };
  use.Scan();
  FUZZ_CHECK(scanned == int(keys.size()), "the scan visited another set of records");
  TMOD_Use dated("20130101");
  dated.FileNameSet(name);
  dated.KeyFieldSet(field);
  for (size_t i = 0; i < keys.size() && i < 8; ++i) {
    std::string text, key;
    use.FindFieldOfKey(keys[i], field, text, "-");
    FUZZ_CHECK(text == keys[i],
               "the lookup of a key gave another record's value: " + Given(text, keys[i], name));
    use.FindKeyOfField(field, keys[i], key, "-");
    FUZZ_CHECK(key == keys[i],
               "the reverse lookup gave another record's key: " + Given(key, keys[i], name));
    TRERuve caller;
    FUZZ_CHECK(use.KeyExists(caller, keys[i]), "a key that the table holds was not found");
    use.KeyOfYearExists(caller, keys[i], "2013");
    dated.FindFieldOfKey(keys[i], "FINISH", text, "-");
  }
  Unchanged(name, bytes, "the table's use");

  // Deleting the records of the first key: only deletion marks change, to "*".
  if (!keys.empty()) {
    FUZZ_CHECK(use.RecordsOfFieldDelete(field, keys.front()), "the deletion failed");
    const std::string after = Read(name);
    const int64_t header = Le(bytes, 8, 2), record = int32_t(Le(bytes, 10, 4));
    FUZZ_CHECK(after.size() == bytes.size(), "the deletion changed the table's size");
    for (size_t at = 0; at < after.size(); ++at) {
      if (after[at] == bytes[at])
        continue;
      const int64_t off = int64_t(at) - header;
      FUZZ_CHECK(after[at] == '*' && off >= 0 && record > 0 && off % record == 0,
                 "the deletion wrote byte " + std::to_string(at) + ", no deletion mark");
    }
  }
  return 0;
}

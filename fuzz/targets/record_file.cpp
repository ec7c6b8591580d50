// The record file engine on a file of another program: the header checks, then a hold that
// walks the record list both ways, every record's slots, its fields and the search, read once
// through the read-ahead window and once straight from the file (the two must see the same),
// and on a copy the record operations that write. A damaged header is refused with its box; a
// hold that only reads leaves the file as it was.
#include "framework/storage/LxBase.h"
#include "fuzz/FuzzKit.h"

#include <algorithm>
#include <vector>

namespace {

using namespace fuzzkit;

std::string ItemsText(const TLxBInfo &Items) {
  std::string text;
  for (const TLxBInfoList &item : Items.Items())
    text += item.Name + '=' + item.Value + '\n';
  return text;
}

// What the walks of one hold saw, to compare the two ways of reading.
struct TSeen {
  bool Opened = false;
  std::vector<int32_t> Records, Backward, Free;
  std::vector<std::string> Views, Fields, Slots;
  std::vector<bool> Found;
  bool Failed = false;
  bool operator==(const TSeen &) const = default;
};

TSeen Walks(const std::string &Name, bool ReadAhead) {
  TSeen seen;
  TLxBase base;
  base.ReadAhead = ReadAhead;
  base.FileNameSet(Name);
  seen.Opened = base.BaseOpen();
  if (!seen.Opened)
    return seen;
  std::vector<std::string> codes;
  for (bool more = base.RecordFirst(); more; more = base.RecordNext()) {
    seen.Records.push_back(base.Pos);
    base.PosSave();
    seen.Views.push_back(base.View() ? ItemsText(base) : "-");
    codes.push_back(base.FieldGet("К", ""));
    base.PosRestore();
    std::string name, text;
    const bool first = base.FieldReadFirstOf(std::string("К") + '\0' + "Н" + '\0', name, text);
    seen.Fields.push_back(first ? name + '=' + text : "-");
    // The record's slots from its first one on.
    base.PosSave();
    std::string slots;
    if (base.SlotFirst())
      for (bool on = true; on; on = base.SlotNext())
        slots += std::to_string(base.Pos) + ' ';
    seen.Slots.push_back(slots);
    base.PosRestore();
  }
  seen.Failed = base.Error.Failed();
  base.Error.Clear();
  if (base.RecordLast())
    for (bool more = true; more; more = base.RecordPrior())
      seen.Backward.push_back(base.Pos);
  base.Error.Clear();
  // The search of the first codes: each one walks the list again.
  codes.resize(std::min<size_t>(codes.size(), 16));
  for (const std::string &code : codes) {
    const bool found = base.RecordGo(1) && base.RecordFind("К", code);
    seen.Found.push_back(found);
    std::string value;
    FUZZ_CHECK(!found || (base.FieldRead("К", value) && value == code),
               "the search stopped on a record of another code");
    base.Error.Clear();
  }
  base.FreeSlotsRead(seen.Free);
  base.Error.Clear();
  FUZZ_CHECK(base.BaseClose(), "a hold that only read did not close");
  return seen;
}

// The record operations on a damaged file: they may fail, but neither crash nor hang, and the
// file stays one that the engine can walk.
void Writes(const std::string &Name) {
  TLxBase base;
  base.FileNameSet(Name);
  if (!base.BaseOpen())
    return;
  if (base.RecordFirst() && base.Edit()) {
    base.FieldSet("Н", std::string(150, 'x'));
    base.Update();
  }
  base.Error.Clear();
  base.ItemsClear();
  base.ItemAdd("К", "новая");
  base.ItemAdd("Н", std::string(300, 'y'));
  base.Append();
  base.Error.Clear();
  if (base.RecordGo(2))
    base.Delete();
  base.Error.Clear();
  if (base.RecordGo(1) && base.Edit()) {
    base.ItemsClear();
    base.Update();
  }
  base.Error.Clear();
  base.BaseClose();
  Walks(Name, true);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  const TInputFile input(Bytes(Data, Size), "Base", ".LXB");
  const std::string &bytes = input.Bytes, &name = input.Name;
  uint8_t lock = 0;
  const bool good = RecordHeaderGood(bytes, &lock);
  TLxBase probe;
  probe.FileNameSet(name);
  const bool checked = probe.BaseCheckHeader();
  FUZZ_CHECK(!(bytes.size() >= size_t(LxBaseHeaderSize) && !good && checked),
             "the header check took a header the engine refuses");
  Unchanged(name, bytes, "BaseCheckHeader");

  const TSeen ahead = Walks(name, true);
  Unchanged(name, bytes, "a hold that only read");
  if (bytes.size() >= size_t(LxBaseHeaderSize)) {
    if (!good)
      FUZZ_CHECK(!ahead.Opened && BoxSeen("не является Базой Данных формата LxBase!"),
                 "a damaged header was not refused with its box");
    else
      FUZZ_CHECK(ahead.Opened == (lock == 0),
                 "a sound header with the lock byte " + std::to_string(lock) + " opened wrongly");
  } else {
    FUZZ_CHECK(!ahead.Opened, "a file shorter than the header opened");
  }
  if (ahead.Opened) {
    const TSeen direct = Walks(name, false);
    Unchanged(name, bytes, "a hold that only read, without read-ahead");
    FUZZ_CHECK(ahead == direct, "the read-ahead window saw another file than the direct reads");
    Writes(name);
  }
  return 0;
}

// The index file beside a card file, the input being the index: its header checks, the card
// lookups through it, the lookups of its loaded entries, and on a copy the control that builds
// it anew. A stale, damaged or foreign index never gives a wrong answer: a lookup finds the
// card of the code asked, or the search through the card file does; a lookup only reads.
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIndUs.h"
#include "fuzz/FuzzKit.h"

namespace {

using namespace fuzzkit;

// The card file that every input is the index of, made once.
const std::string &CardFile() {
  static const std::string bytes = [] {
    const std::string name = Folder() + "Cards.LXB";
    if (!FixedCardFileMake(name))
      Fail(__FILE__, __LINE__, "the card file was not made");
    return Read(name);
  }();
  return bytes;
}

// Every code of the card file is found on its own card, and the removed one and a code never
// written are not found.
void Lookups(const std::string &Base) {
  TLxBase base;
  base.FileNameSet(Base);
  FUZZ_CHECK(base.BaseOpen(), "the card file did not open");
  for (int code = 1; code <= FixedCardCount + 1; ++code) {
    const std::string text = std::to_string(code);
    const bool exists = code != 5 && code <= FixedCardCount;
    TLxIndUs index;
    index.BaseNameSet(Base);
    const bool found = index.RecordLocate(base, "К", text, 1);
    std::string value;
    FUZZ_CHECK(found == exists, "card " + text + (exists ? " was not found" : " was found"));
    FUZZ_CHECK(!found || (base.FieldRead("К", value) && value == text),
               "the lookup of card " + text + " stopped on card " + value);
    base.Error.Clear();
  }
  FUZZ_CHECK(base.BaseClose(), "the card file did not close");
}

// The entries' own lookup agrees with the search of the loaded lists.
void Entries(const std::string &Base) {
  TLxIndx index;
  index.BaseNameSet(Base);
  if (!index.IndxOpen())
    return;
  if (index.IndxLoad())
    for (int32_t i = 0; i < index.Count() && i < 64; ++i) {
      const size_t at = size_t(index.KeyFind(index.Key1[size_t(i)], index.Key2[size_t(i)]));
      int32_t value = 0;
      FUZZ_CHECK(at <= size_t(i), "an entry's own keys were not found before it");
      FUZZ_CHECK(index.ValueFind(index.Key1[size_t(i)], index.Key2[size_t(i)], value) &&
                     value == index.Values[0][at],
                 "the hashed lookup disagrees with the search of the entries");
    }
  FUZZ_CHECK(index.IndxClose(), "the index did not close");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  const std::string bytes = Bytes(Data, Size);
  const std::string &cards = CardFile();
  const std::string base = Put(FreshName("Cards", ".LXB"), cards);
  TLxIndx names;
  names.BaseNameSet(base);
  const std::string index = Put(names.FileName(), bytes);
  BoxesClear();

  TLxIndx probe;
  probe.BaseNameSet(base);
  const bool signature = bytes.compare(0, 16, LxIndxSignature) == 0;
  FUZZ_CHECK(probe.IndxHeaderCheck() == signature, "the header check misjudged the signature");
  FUZZ_CHECK(!probe.IndxStampRead() || (signature && bytes.size() >= size_t(LxIndxHeaderSize)),
             "a stamp was read from a file that is no index");
  Lookups(base);
  Entries(base);
  Unchanged(index, bytes, "the lookups through the index");
  Unchanged(base, cards, "the lookups through the index");

  // The control of the index as a card file's use makes it: a stale, damaged or foreign one is
  // made anew from the cards, and then serves the lookups.
  TLxBase file;
  file.FileNameSet(base);
  if (file.BaseOpen()) {
    TLxIndUs control;
    control.BaseNameSet(base);
    control.BaseStamp = file.Stamp;
    const bool ok = file.RecordGo(1) && control.IndxControl(true, true, true, false, file);
    file.BaseClose();
    FUZZ_CHECK(ok || BoxSeen("уже открыт") || BoxSeen("Закрыт доступ"),
               "the control could not make the index anew");
    if (ok) {
      Lookups(base);
      TLxIndx rebuilt;
      rebuilt.BaseNameSet(base);
      rebuilt.BaseStamp = control.BaseStamp;
      FUZZ_CHECK(rebuilt.IndxStampRead() && rebuilt.StampMatch(),
                 "the index made anew does not match the card file");
    }
  }
  Remove(index);
  Remove(base);
  return 0;
}

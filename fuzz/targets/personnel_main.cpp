// The personnel product's Main.LXB: every card read once, the cards found by code, the item
// groups of the periods (employment, insurance status, service) read in parallel, and the name
// parts as the pension fund is to get them. Nothing is written.
#include "forms/common/PersonnelReaders.h"
#include "fuzz/FuzzKit.h"

using namespace fuzzkit;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  const TInputFile input(Bytes(Data, Size), "Main", ".LXB");
  const std::string &bytes = input.Bytes, &name = input.Name;
  TPersonnelCards cards(name);
  const bool loaded = cards.Load();
  FUZZ_CHECK(loaded || cards.Cards().empty(), "cards were kept of a file that did not load");
  FUZZ_CHECK(!loaded || RecordListWhole(name), "a card file whose list breaks off was loaded");
  for (const TForeignRecord &card : cards.Cards()) {
    if (card.Items().FieldCount("К") != 0) {
      const TForeignRecord *found = cards.CardOf(card.Field("К"));
      FUZZ_CHECK(found && found->Field("К") == card.Field("К"), "a card's code finds another card");
    }
    for (const auto *group :
         {&PersonnelEmploymentGroup, &PersonnelInsuranceGroup, &PersonnelServiceGroup})
      for (const auto &row : card.Groups(*group))
        FUZZ_CHECK(row.size() == group->size(), "a period row without all its items");
    PersonnelCardText(card);
    std::string notice;
    PfrNamesTake([&](const std::string &Key) { return card.Field(Key); }, "  ", notice);
  }
  FUZZ_CHECK(!cards.CardOf(""), "an empty code found a card");
  Unchanged(name, bytes, "the personnel card reader");
  return 0;
}

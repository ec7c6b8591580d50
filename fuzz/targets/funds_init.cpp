// The funds product's Init.LXB: the rates card found by each of the three rules. A card that
// was not found gives no values; nothing is written.
#include "forms/common/FundsReaders.h"
#include "fuzz/FuzzKit.h"

using namespace fuzzkit;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  const TInputFile input(Bytes(Data, Size), "Init", ".LXB");
  const std::string &bytes = input.Bytes, &name = input.Name;
  for (TFundsSettingsRule rule : {TFundsSettingsRule::MainCard, TFundsSettingsRule::SecondRecord,
                                  TFundsSettingsRule::SecondOrOnly}) {
    TFundsSettings settings;
    const bool found = settings.Read(name, rule);
    if (!found)
      FUZZ_CHECK(settings.Value("СтНС").empty() && settings.Card().Empty(),
                 "a card that was not found gives values");
    else if (rule == TFundsSettingsRule::MainCard)
      FUZZ_CHECK(settings.Card().Field("К") == "Основные", "another card was taken for the main");
    Unchanged(name, bytes, "the funds settings reader");
  }
  return 0;
}

/*
 * Supplies the defaults an edition falls back on and opens its reference books for one use. A code
 * table set in the edition wins; an unset one is replaced by the shared function, so cards can ask
 * without testing the function objects.
 */
#include "forms/pfr/common/legacy/LegacyEdition.h"

#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/Rates.h"
#include "framework/modules/DllRefBooks10a.h"
#include "platform/prompt/Prompt.h"

#include "framework/output/HeadVar.h"

namespace pfrlegacy {

// The static set is built on the first call and shared by every edition without globals, so the
// returned reference stays valid after the call.
const THeadVar &TLegacyEdition::Globals() const {
  static const THeadVarFss plain;
  return plain;
}

TDllRefBooks10a *RefBooksAlarm(TLegacyEdition &Edition) {
  TDllRefBooks10a *books = Edition.RefBooks();
  if (!books || books->NotLoaded()) {
    // A wrapper that exists words its own message; without one the text is built from the file
    // name.
    if (books)
      books->MissingMessageShow();
    else
      MsgCancelTextLast("Внимание!", "Отмена", LxDllMissingText("RefBooks10a.dll"));
    return nullptr;
  }
  return books->Alarm() ? books : nullptr;
}

std::string TLegacyEdition::PensionBaseLimitOf(const std::string &Year) const {
  return BaseLimit ? BaseLimit(Year) : pfr::PensionBaseLimit(Year);
}

bool TLegacyEdition::TariffFits(const std::string &Year, const std::string &Tariff,
                                const std::string &Category) const {
  return TariffCheck ? TariffCheck(Year, Tariff, Category)
                     : pfr::TariffOfCategoryCheck(Year, Tariff, Category);
}

bool TLegacyEdition::RatesOf(const std::string &Year, const std::string &Category,
                             TRates &Out) const {
  return Rates ? Rates(Year, Category, Out) : RatesGet(Year, Category, Out);
}

} // namespace pfrlegacy

#include "forms/pfr/common/legacy/LegacyEdition.h"

#include "framework/modules/DllRefBooks10a.h"
#include "platform/prompt/Prompt.h"

#include "framework/output/HeadVar.h"

namespace pfrlegacy {

const THeadVar &TLegacyEdition::Globals() const {
  static const THeadVarFss plain;
  return plain;
}

TDllRefBooks10a *RefBooksAlarm(TLegacyEdition &Edition) {
  TDllRefBooks10a *books = Edition.RefBooks();
  if (!books || books->NotLoaded()) {
    if (books)
      books->MissingMessageShow();
    else
      MsgCancelTextLast("Внимание!", "Отмена", LxDllMissingText("RefBooks10a.dll"));
    return nullptr;
  }
  return books->Alarm() ? books : nullptr;
}

} // namespace pfrlegacy

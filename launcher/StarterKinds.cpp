#include "launcher/StarterKinds.h"

#include "framework/modules/DllKinds10a.h"
#include "framework/modules/LxDllUse.h"
#include "framework/storage/LxLog.h"

namespace tolm {

const std::vector<TStarterKind> StarterKinds = {};

namespace {

// The card values in the order of KindCardKeys; year, period, status and number are shown for
// editing.
TKindCardValues ValuesOf(const TStarterKind &k) {
  return {k.Name,
          k.Module,
          k.ModuleParam,
          k.DllFirm,
          k.DllFirmParam,
          k.DllChange,
          k.DllChangeParam,
          k.FolderPattern,
          "2",
          k.Year,
          "2",
          k.Period,
          "2",
          k.Status,
          "2",
          k.Comment,
          k.DocName,
          k.ValidFrom,
          k.ValidTo,
          k.OfficialName};
}

} // namespace

bool StarterKindsAdd(TDllKinds10a &Kinds, const std::vector<TStarterKind> &Rows) {
  if (Rows.empty())
    return true;
  bool all = true;
  {
    // The start has told of a missing module already.
    TLxDllUse use(&Kinds, true);
    if (!use)
      return false;
    LogWrite(0, "Установочный справочник видов документов...");
    for (const TStarterKind &row : Rows) {
      std::string code;
      const bool ok = Kinds.UpdateCardAny(" ", row.Code, ValuesOf(row), code);
      LogWrite(0, "  - " + row.Name + " (" + row.Code + ") " + (ok ? "" : "НЕ ") + "добавлен");
      all = all && ok;
    }
  }
  LogWrite(0, "Установочный справочник видов документов обработан");
  return all;
}

} // namespace tolm

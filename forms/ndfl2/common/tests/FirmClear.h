#pragma once
// The parameters window's organisation cleared over an entrepreneur whose names were typed: what
// the window then shows.
#include "forms/ndfl2/common/FormI050Job.h"
#include "framework/ui/LxText.h"

#include <string>

namespace ndfl2 {

struct TFirmCleared {
  std::string Firm, Names, Inn, Fns;
  int Face = -1;
};

// Makes the payer an entrepreneur named Typed three times, clears the organisation and reads
// the window back.
inline TFirmCleared FirmClearedOver(TFormI050Job &W, const std::string &Typed) {
  const char *const names[] = {"EditBusymanName", "EditBusymanName1", "EditBusymanName2"};
  W.Fields.Find("RadioGroupFace")->IndexSet(1);
  W.RefreshAll();
  for (const char *e : names)
    TextSet(W.Edit(e), Typed);
  W.BitBtnFirmClear->click();
  TFirmCleared c;
  c.Firm = TextOf(W.EditFirm);
  c.Inn = TextOf(W.Edit("EditINN"));
  c.Fns = TextOf(W.Edit("EditFNS"));
  for (const char *e : names)
    c.Names += TextOf(W.Edit(e));
  c.Face = W.Fields.Find("RadioGroupFace")->Index();
  return c;
}

} // namespace ndfl2

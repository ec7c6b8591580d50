#include "forms/pfr/PfrCalc15a/Run.h"

#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc15a/FormMain.h"
#include "forms/pfr/PfrCalc15a/HeadVar.h"
#include "forms/pfr/PfrCalc15a/Legacy.h"
#include "forms/pfr/common/legacy/Kard.h"
#include "forms/pfr/common/legacy/KardUse.h"
#include "forms/pfr/common/legacy/KardView.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxColLi.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"

namespace pfrcalc15a {

bool RunCalc(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  UiAppEnsure();
  THeadVar &head = Host.GlobalsAs<THeadVar>();
  head.CalcFileNamesSet();
  head.CalcSystemFileNamesSet();
  // The products' folders are only looked up; the imports say which one is missing.
  head.ProductFoldersSet();
  TFormMain form(Host, static_cast<TLxIni &>(Record), Values);
  form.setWindowTitle(CpToQt(CalcCaption));

  TLegacy15a legacy(head);
  pfrlegacy::TFormKard kard(legacy);
  kard.View->Use->FileNameSet(head.FilePachki);
  form.Registers.push_back({.Name = "Kard",
                            .ListReload = [&kard] { return kard.ListReload(); },
                            .PackNumberMaxSet = [&kard] { kard.View->PackNumberMaxSet(); },
                            .Lines = [&kard] { return kard.View->ItemCode.Count(); },
                            .Show = [&kard] { kard.ExecuteShow(true, false, true); }});
  return form.CalcRun();
}

} // namespace pfrcalc15a

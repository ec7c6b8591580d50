#include "forms/pfr/PfrCalc15a/Run.h"

#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc15a/Check.h"
#include "forms/pfr/PfrCalc15a/FormMain.h"
#include "forms/pfr/PfrCalc15a/HeadVar.h"
#include "forms/pfr/PfrCalc15a/Legacy.h"
#include "forms/pfr/PfrCalc15a/MainXml.h"
#include "forms/pfr/common/legacy/Kard.h"
#include "forms/pfr/common/legacy/KardUse.h"
#include "forms/pfr/common/legacy/KardView.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxColLi.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"

namespace pfrcalc15a {

namespace {

// The legacy register's packs in the list's order, the corrected period from each pack's card.
std::vector<TPackLine> LegacyPacks(pfrlegacy::TFormKard &Kard) {
  pfrlegacy::TKardView &v = *Kard.View;
  std::vector<TPackLine> packs;
  for (int line = 0; line < v.ListBox->Lines.Count(); ++line) {
    const int row = v.RowOfLine(line);
    if (row < 0)
      continue;
    TPackLine p;
    p.Pach = v.Cell(pfrlegacy::KardColPack, row);
    p.Kol = v.Cell(pfrlegacy::KardColCount, row);
    p.Snch = v.Cell(pfrlegacy::KardColInsAccrued, row);
    p.Nnch = v.Cell(pfrlegacy::KardColFundAccrued, row);
    int32_t kind = 0;
    std::string code;
    if (v.ItemCode.EntryGet(row, kind, code))
      v.Use->RecordRead("К", code, false, [&p](TLxBase &Card) {
        p.God = Card.FieldGet("ГОД", "");
        p.Per = Card.FieldGet("ПЕР", "");
      });
    packs.push_back(p);
  }
  return packs;
}

} // namespace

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
                            .Show = [&kard] { kard.ExecuteShow(true, false, true); },
                            .Packs = [&kard] { return LegacyPacks(kard); }});
  form.OnFile = BitBtnFileClick;
  form.Check = CheckReport;
  return form.CalcRun();
}

} // namespace pfrcalc15a

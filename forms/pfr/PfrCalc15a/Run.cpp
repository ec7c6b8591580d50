#include "forms/pfr/PfrCalc15a/Run.h"

#include "forms/common/Host.h"
#include "forms/pfr/PfrCalc15a/Check.h"
#include "forms/pfr/PfrCalc15a/FormMain.h"
#include "forms/pfr/PfrCalc15a/HeadVar.h"
#include "forms/pfr/PfrCalc15a/Legacy.h"
#include "forms/pfr/PfrCalc15a/MainXml.h"
#include "forms/pfr/PfrCalc15a/NextPeriod.h"
#include "forms/pfr/PfrCalc15a/Print.h"
#include "forms/pfr/PfrCalc15a/section6/Section6_15a.h"
#include "forms/pfr/common/legacy/Kard.h"
#include "forms/pfr/common/legacy/KardUse.h"
#include "forms/pfr/common/legacy/KardView.h"
#include "forms/pfr/common/section6/Register.h"
#include "forms/pfr/common/section6/RegisterUse.h"
#include "framework/modules/DllRefBooks10a.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"

namespace pfrcalc15a {

namespace {

// A pack field of the calculation file and the register's list column it is read from.
using TPackColumns = std::vector<std::pair<std::string TPackLine::*, int>>;

// A register's packs in the list's order, the corrected period from each pack's card.
template <class TView> std::vector<TPackLine> ListPacks(TView &View, const TPackColumns &Columns) {
  std::vector<TPackLine> packs;
  for (int line = 0; line < View.ListBox->Lines.Count(); ++line) {
    const int row = View.RowOfLine(line);
    if (row < 0)
      continue;
    TPackLine p;
    for (const auto &[field, column] : Columns)
      p.*field = View.Cell(column, row);
    int32_t kind = 0;
    std::string code;
    if (View.ItemCode.EntryGet(row, kind, code)) {
      View.Use->CardValueDefGet(kind, code, "ГОД", "", p.God);
      View.Use->CardValueDefGet(kind, code, "ПЕР", "", p.Per);
    }
    packs.push_back(p);
  }
  return packs;
}

const TPackColumns LegacyColumns = {{&TPackLine::Pach, pfrlegacy::KardColPack},
                                    {&TPackLine::Kol, pfrlegacy::KardColCount},
                                    {&TPackLine::Snch, pfrlegacy::KardColInsAccrued},
                                    {&TPackLine::Nnch, pfrlegacy::KardColFundAccrued}};

std::vector<TPackLine> RegisterPacks(pfr::TFormRegister &Form) {
  TPackColumns columns = {{&TPackLine::Pach, pfr::RegColPack},
                          {&TPackLine::Sum, pfr::RegColSum},
                          {&TPackLine::Nach, pfr::RegColAccrued},
                          {&TPackLine::Kol, pfr::RegColCount}};
  if (Form.Corrective())
    columns.push_back({&TPackLine::Ndo, pfr::RegColAdditional});
  return ListPacks(*Form.View, columns);
}

} // namespace

TPackRegister PackRegisterOf(const std::string &Name, pfr::TFormRegister &Form) {
  return {.Name = Name,
          .ListReload = [&Form] { return Form.ListReload(); },
          .PackNumberMaxSet = [&Form] { Form.View->PackNumberMaxSet(); },
          .Lines = [&Form] { return Form.View->ItemCode.Count(); },
          .Show = [&Form] { Form.PackSelect(true, true, true); },
          .Persons =
              [&Form] {
                int32_t persons = 0;
                for (const TPackLine &p : RegisterPacks(Form))
                  persons += IntOfStr(p.Kol);
                return int(persons);
              },
          .PagesBeforeSet = [&Form](int Pages) { Form.PagesBefore = Pages; },
          .Packs = [&Form] { return RegisterPacks(Form); }};
}

bool RunCalc(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  UiAppEnsure();
  THeadVar &head = Host.GlobalsAs<THeadVar>();
  head.CalcFileNamesSet();
  head.CalcSystemFileNamesSet();
  // The products' folders are only looked up; the imports say which one is missing.
  head.ProductFoldersSet();
  pfr::TCalcModulesHold modulesHold(head);
  TFormMain form(Host, static_cast<TLxIni &>(Record), Values);
  form.setWindowTitle(CpToQt(CalcCaption));

  TLegacy15a legacy(head);
  TSection6_15a section6(legacy);
  pfr::TFormIhod ihod(section6);
  pfrlegacy::TFormKard kard(legacy);
  pfr::TFormKrkt krkt(section6);
  ihod.View->Use->FileNameSet(head.FileIhod);
  kard.View->Use->FileNameSet(head.FilePachki);
  krkt.View->Use->FileNameSet(head.FileKrkt);
  ihod.KardForm = &kard;
  ihod.KrktForm = &krkt;
  form.Registers.push_back(PackRegisterOf("Ihod", ihod));
  form.Registers.push_back({.Name = "Kard",
                            .ListReload = [&kard] { return kard.ListReload(); },
                            .PackNumberMaxSet = [&kard] { kard.View->PackNumberMaxSet(); },
                            .Lines = [&kard] { return kard.View->ItemCode.Count(); },
                            .Show = [&kard] { kard.ExecuteChoose(true, true, true); },
                            .Packs = [&kard] { return ListPacks(*kard.View, LegacyColumns); }});
  form.Registers.push_back(PackRegisterOf("Krkt", krkt));
  form.OnFile = BitBtnFileClick;
  form.Check = CheckReport;
  form.OnPrint = BitBtnPrintClick;
  form.OnNextPeriod = [](TFormMain &F) { NextPeriodRun(F); };
  return form.CalcRun();
}

} // namespace pfrcalc15a

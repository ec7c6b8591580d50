/*
 * Runs two modules of the payroll product over the document's record. Both commands keep one
 * order: set the product's folders, add the places to look, load, hand over paths and period,
 * activate through TLxDllUse, and only then ask for a result. The record is written last, so a
 * failed load, a refused activation or an unusable result returns false with the record unchanged.
 */
#include "forms/common/tests/KitForm/OutsidePayroll.h"

#include "forms/common/DataRoots.h"
#include "forms/common/Host.h"
#include "framework/modules/DllPayTotals.h"
#include "framework/modules/LxDllUse.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"

namespace kitform {

namespace {

const char *const KeyYear = "Д_Г";
const char *const KeyDate = "Д_ДАТА";
const std::string Mirvan = "Mirvan";
// Must stay below the string it is built from: namespace-scope objects of one file are initialised
// in the order they are defined.
const std::string MirvanData = Mirvan + OsPathSep + "Data";

// The payroll product's folders, looked up anew for each command, never made.
void PayrollFoldersLook(THeadVar &g) { g.ProductFoldersSet({Mirvan, MirvanData}); }

// Asks for the product's folder, so PayrollFoldersLook has to run first.
void CandidatesAdd(THeadVar &g, TLxDll &Dll, const std::string &FileName) {
  ProductModuleCandidatesAdd(Dll, g.ProductFolder(Mirvan), g.PathApplication, Mirvan, FileName);
}

// The month of the document's date; December without one.
int32_t MonthOf(TLxBInfo &Record) {
  const std::string date = Record.FieldGet(KeyDate, "");
  // Characters 4 and 5 of a YYYYMMDD date: "20240315" gives 3. A date of another length gives 0,
  // which the range test below turns into 12, as it does a month of 13.
  const int32_t month = date.size() == 8 ? IntOfStr(date.substr(4, 2)) : 0;
  return month >= 1 && month <= 12 ? month : 12;
}

} // namespace

bool AccrualChoose(kit::THost &Host, TLxBInfo &Record) {
  THeadVar &g = Host.Globals();
  PayrollFoldersLook(g);
  TDllAccrualsDed12a dll;
  CandidatesAdd(g, dll, "AccrualsDed12a.dll");
  if (!dll.LoadWarn())
    return false;
  dll.AppIconDefine(g.IconPng);
  dll.PathAppSet(g.ProductFolder(Mirvan));
  dll.PathDataSet(g.ProductFolder(MirvanData));
  dll.FileNameSet("AccrualsDed");
  dll.YearSet(IntOfStr(Record.FieldGet(KeyYear, "")));
  dll.MonthSet(MonthOf(Record));
  bool chosen = false;
  // The use lives only as long as this if, so it has ended before LogDisable is called.
  if (TLxDllUse use(&dll, true); use) {
    // Starts as the stored code and is passed to the module; it goes back into the record only
    // when the module reports a choice.
    std::string code = Record.FieldGet(KeyAccrual, "");
    chosen = dll.ExecuteNU(code);
    if (chosen)
      Record.FieldSet(KeyAccrual, code);
  }
  dll.LogDisable();
  return chosen;
}

bool PayTotalsImport(kit::THost &Host, TLxBInfo &Record) {
  THeadVar &g = Host.Globals();
  PayrollFoldersLook(g);
  TDllPayTotals16a dll;
  CandidatesAdd(g, dll, "PayTotals16a.dll");
  if (!dll.LoadWarn()) {
    LogWrite(0, "   Невозможно, нет модуля \"PayTotals16a.dll\"");
    MsgCancelTextLast("Внимание!", "Отменить", "\rНевозможно, нет модуля \"PayTotals16a.dll\"\r");
    return false;
  }
  Host.ModuleLogHandOn(dll);
  // Appended to a folder that already ends in a separator, this names its parent.
  const std::string up = std::string("..") + OsPathSep;
  dll.PathLxBaseSet(g.PathApplication + up);
  for (auto set : {&TLordDll::PathBDSet, &TLordDll::PathSysSet, &TLordDll::PathExpSet})
    (dll.*set)(g.PathSystem + up);
  dll.PrnAppSet(g.Print);
  dll.YearSet(IntOfStr(Record.FieldGet(KeyYear, "")));
  // Fixed at December, whatever the document's date, unlike the month in AccrualChoose.
  dll.MonthSet(12);
  bool imported = false;
  if (TLxDllUse use(&dll, true); use) {
    std::string text;
    dll.NDFL616Result(text);
    const TNDFL616Tables t = NDFL616Parse(text);
    // The figures common to every OKTMO and KPP.
    int32_t common = -1;
    // Stops at the first header with both OKTMO and KPP empty. With headers ("45", "77") and ("",
    // ""), common becomes 1; with no such header it stays -1 and nothing is stored.
    for (size_t h = 0; common < 0 && h < t.Headers.size(); ++h)
      if (t.Headers[h].OKTMO.empty() && t.Headers[h].KPP.empty())
        common = int32_t(h);
    if (common < 0) {
      LogWrite(0, "   ОШИБКА! Импорт некорректен!");
      MsgCancelTextLast("Внимание!", "Отменить", "\rИмпорт НЕ выполнен!\r");
    } else {
      const TNDFL616Header &h = t.Headers[size_t(common)];
      const std::string *lines[] = {&h.L060, &h.L070, &h.L080, &h.L090};
      for (size_t k = 0; k < 4; ++k)
        Record.FieldSet(KeysHeader[k], *lines[k]);
      // The columns are emptied before items are added, so a repeated import replaces the old
      // rates instead of extending them.
      for (const char *key : {KeyRate, KeyRate020, KeyRate040})
        Record.FieldLimit(key, 0);
      for (const TNDFL616Rate &r : t.Rates)
        if (r.Header == common) {
          // Each matching rate adds one item to all three columns, so the same position in each
          // belongs to the same rate.
          Record.ItemAdd(KeyRate, r.Rate);
          Record.ItemAdd(KeyRate020, r.L020);
          Record.ItemAdd(KeyRate040, r.L040);
        }
      imported = true;
    }
  }
  dll.LogDisable();
  return imported;
}

} // namespace kitform

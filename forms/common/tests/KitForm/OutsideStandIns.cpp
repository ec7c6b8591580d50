/*
 * Lends a module to the document for a single use: a command reads its values from the record,
 * lets the module work on them and stores them only when the module answers true. ModuleUse
 * carries the shared sequence of loading, log settings, activation and unloading, and each command
 * supplies just its Setup and Work. No module is kept between uses, so every setting is handed
 * over again each time.
 */
#include "forms/common/tests/KitForm/OutsideStandIns.h"

#include "forms/common/Host.h"
#include "framework/modules/DllAddrDir07a.h"
#include "framework/modules/DllDbfAccess08a.h"
#include "framework/modules/DllServicePeriods08a.h"
#include "framework/modules/LxDllUse.h"
#include "framework/modules/LxModuleLog.h"
#include "framework/storage/LxBInfo.h"
#include "framework/ui/LxForm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <functional>

namespace kitform {

namespace {

// One use of module T: loaded from the system modules with its box when missing, set up by
// Setup, activated for Work and unloaded again; false when it is missing or refuses.
template <class T>
bool ModuleUse(kit::THost &Host, const char *FileName, const std::function<void(T &)> &Setup,
               const std::function<bool(T &)> &Work, bool Quiet = false) {
  const THeadVar &g = Host.Globals();
  T dll;
  dll.CandidatesSysAdd(g.PathSysDll, g.PathApplication, FileName);
  // Quiet is turned round here: the argument asks for the missing-module box, and false suppresses
  // it.
  if (!dll.Load(!Quiet))
    return false;
  TLxModuleLog log;
  log.LogPath = g.PathLog;
  log.LogLevel = g.LogLevel;
  log.IconPng = g.IconPng;
  log.HandOn(dll);
  // Runs before activation, so the folders and parameters are in place when Work starts.
  Setup(dll);
  bool done = false;
  {
    // The inner block ends the use before LogDisable and Unload; without it the use would be
    // released only after the module had been unloaded.
    TLxDllUse use(&dll, true);
    // When activation is refused Work is skipped and the result is false.
    done = use && Work(dll);
  }
  dll.LogDisable();
  dll.Unload();
  return done;
}

// Values of Keys from the record, and back into it.
template <size_t N> std::array<std::string, N> ValuesOf(TLxBInfo &Record, const char *const *Keys) {
  // Keys is a bare pointer, so its length is not checked: the caller must pass at least N keys, in
  // the order the module expects the values.
  std::array<std::string, N> values;
  for (size_t i = 0; i < N; ++i)
    values[i] = Record.FieldGet(Keys[i], "");
  return values;
}
// Writes all N values, the empty ones too, so a part cleared in the module's window is cleared in
// the record. Keys must be the list the values were read with.
template <size_t N>
void ValuesStore(TLxBInfo &Record, const char *const *Keys, const std::array<std::string, N> &V) {
  for (size_t i = 0; i < N; ++i)
    Record.FieldSet(Keys[i], V[i]);
}

std::string DocumentCod(kit::THost &Host) { return Host.Globals().PathSystem + "Document.cod"; }

} // namespace

// The year comes from the host's globals, not from the record. The callbacks capture locals by
// reference, which holds because ModuleUse calls them before it returns.
bool ServicePeriodEdit(kit::THost &Host, TLxBInfo &Record) {
  TServicePeriod period = ValuesOf<ServicePeriodValueCount>(Record, PeriodKeys);
  const std::string year = Host.Globals().Year;
  return ModuleUse<TDllServicePeriods08a>(
      Host, "ServicePeriods08a.dll",
      [&](TDllServicePeriods08a &d) {
        d.PathAppSet(Host.Globals().PathApplication);
        d.PathSystemSet(Host.Globals().PathSystem);
        d.PathSysDllSet(Host.Globals().PathSysDll);
        // "2024" becomes "20240101"; a year of any other length is passed as an empty period.
        d.PeriodSet(year.size() == 4 ? year + "0101" : "");
      },
      [&](TDllServicePeriods08a &d) {
        if (!d.Execute(period))
          return false;
        ValuesStore(Record, PeriodKeys, period);
        return true;
      });
}

bool AddressEdit(kit::THost &Host, TLxBInfo &Record) {
  TAddressParts parts = ValuesOf<AddressPartCount>(Record, AddressPartKeys.data());
  const THeadVar &g = Host.Globals();
  return ModuleUse<TDllAddrDir07a>(
      Host, "AddrDir07a.dll",
      [&](TDllAddrDir07a &d) {
        d.ParamSet("");
        d.PathApplicationSet(g.PathApplication);
        d.PathSystemSet(g.PathSystem);
        d.PathARusSet(g.PathARus);
        d.PathSysDllSet(g.PathSysDll);
      },
      [&](TDllAddrDir07a &d) {
        // The module edits parts in place, so on false the changes are dropped with the local
        // array.
        if (!d.Execute("Адрес физического лица", "Адрес в России", g.PathJob + "Init.LXB", parts))
          return false;
        ValuesStore(Record, AddressPartKeys.data(), parts);
        return true;
      });
}

bool DocKindChoose(kit::THost &Host, TLxBInfo &Record, std::string &Name) {
  std::string code = Record.FieldGet(KeyDocKind, "");
  const std::string file = DocumentCod(Host);
  return ModuleUse<TDllDbfAccess08a>(
      Host, "DbfAccess08a.dll", [](TDllDbfAccess08a &d) { d.CloneParamSet(""); },
      [&](TDllDbfAccess08a &d) {
        if (!d.DocumentCODCard(file, code))
          return false;
        Record.FieldSet(KeyDocKind, code);
        // Looked up after the code is stored, and its outcome does not affect the result. When no
        // kind is chosen, this line is not reached and Name is not assigned.
        d.DocumentCODFindName(file, code, Name, "");
        return true;
      });
}

// Each handler copies the Record function and calls it at the click, so it works on the record
// current then. Host is captured by reference and must outlive Window, whose destruction ends the
// connections.
void OutsideButtonsAdd(QWidget *Window, QHBoxLayout *Row, kit::THost &Host,
                       const std::function<TLxBInfo &()> &Record) {
  QObject::connect(LxButtonAdd(Window, Row, "BitBtnPeriod", "Стаж"), &QPushButton::clicked, Window,
                   [&Host, Record] { ServicePeriodEdit(Host, Record()); });
  QObject::connect(LxButtonAdd(Window, Row, "BitBtnAddress", "Адрес"), &QPushButton::clicked,
                   Window, [&Host, Record] { AddressEdit(Host, Record()); });
  QObject::connect(LxButtonAdd(Window, Row, "BitBtnDocKind", "Документ"), &QPushButton::clicked,
                   Window, [&Host, Record] {
                     // Only receives the name DocKindChoose gives back; the button does not use
                     // it.
                     std::string name;
                     DocKindChoose(Host, Record(), name);
                   });
}

} // namespace kitform

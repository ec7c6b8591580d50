#pragma once
// The host of a form plug-in: the whole family of entry points through which the documents
// register hands a plug-in its settings, opens a document in it and changes a document's kind,
// written once for every plug-in. A plug-in's Exports.cpp keeps one module-wide THost made
// from its edition table and exports the family with KIT_HOST_EXPORTS:
//
//   kit::THost &kitform::Host() {
//     static kit::THost host(kitform::Edition());
//     return host;
//   }
//   KIT_HOST_EXPORTS(kitform::Host())
//
// Every entry point catches what its body throws and answers false, 0 or nothing, leaving the
// caller's buffers as they came (house decision 1). Every form takes the system, address and
// system-modules folders too: the organisations module is handed them, and would otherwise get
// empty folders.
#include "forms/common/HostEdition.h"
#include "forms/common/OrgChoice.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/modules/LxExport.h"
#include "framework/output/HeadVar.h"

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class TDllOrgs07a;
class TDllOrgs08a;
class TLxDllFrm;

namespace kit {

class THost {
public:
  explicit THost(THostEdition Edition);
  ~THost();
  THost(const THost &) = delete;
  THost &operator=(const THost &) = delete;

  const THostEdition &Edition() const { return FEdition; }
  // The plug-in's globals: what the setters stored, the document values of the open document.
  THeadVar &Globals() { return *FGlobals; }
  template <class T> T &GlobalsAs() { return static_cast<T &>(*FGlobals); }

  // The entry points that do more than store a value.
  void VersionYYYYMMDD(char *Buf) const;
  void ParamGet(char *Buf) const;
  void LogDefine() const;
  void LogEnable() const;
  void LogDisable() const;
  void IconDefine(const char *Png, int32_t Size);
  // Opens the document: binds the modules, makes the record file usable, runs the edition's
  // window and gives back the edition's slots when it saved. Undoes what it did on every road.
  bool Execute(TDocValues &Values);
  bool VeveChangePossible(const std::string &Kind, const std::string &Separator, std::string &List);
  bool VeveChange(const std::string &OldKind, const std::string &NewKind);

  // While Execute runs. The organisations module of the edition's generation (null for the
  // other one), and a bound module by its file name (null when it is missing).
  TDllOrgs08a *Orgs08a() const;
  TDllOrgs07a *Orgs07a() const;
  TLxDllFrm *Module(const std::string &FileName) const;
  // The wrapper of a bound module whether or not it loaded, for a command that uses it through
  // the module guard (which shows a missing one's box); null when the edition binds none.
  TLxDllFrm *ModuleBound(const std::string &FileName) const;
  // The address line of Parts as a window shows it, built by Build between the address
  // directory's Alarm and Retreat. False, Line untouched, when the directory is missing (its
  // missing-module box is shown when the edition binds it) or does not activate.
  bool AddressLineMake(const TAddressParts &Parts, std::string &Line,
                       std::string (*Build)(const TAddressParts &) = AddressLine) const;
  // The organisations catalogue's card chooser, after it was handed the application icon;
  // Ref goes in ("\ \" for none) and is the chosen card's on true.
  bool OrgsExecuteCard(const std::string &Caption, std::string &Ref);
  // The same as the chooser of an organisation choice.
  TOrgChooser OrgsChooser() {
    return [this](const std::string &Caption, std::string &Ref) {
      return OrgsExecuteCard(Caption, Ref);
    };
  }
  // The name of the card Ref; empty when there is none or no module.
  std::string OrgsCardName(const std::string &Ref);
  // Hands a module that a window loads for a step the plug-in's log folder, level and icon,
  // and starts its log.
  void ModuleLogHandOn(TLxDllFrm &Dll) const;
  // The GUID of the document opened by this Execute: one per opened document, so every file
  // named after it names the same one.
  const std::string &DocumentGuid() const { return FGuid; }
  // The document's record file did not exist before this Execute made it.
  bool RecordWasNew() const { return FRecordNew; }

private:
  THostEdition FEdition;
  std::unique_ptr<THeadVar> FGlobals;
  TLxDllFrm *FOrgs = nullptr;
  std::vector<std::pair<std::string, std::unique_ptr<TLxDllFrm>>> FBound;
  std::string FGuid;
  bool FRecordNew = false;
};

// The log block of an opened document under Head: its organisation's reference and card code,
// with FirmName its name, year, period, status (at StatusLevel), date and number.
void DocValuesLog(const std::string &Head, const std::string &Ref, const std::string &Code,
                  const TDocValues &Values, const std::string *FirmName = nullptr,
                  int32_t StatusLevel = 1);

// The seven buffers of Execute as document values, and the values back into them.
TDocValues HostValuesOf(const std::array<char *, dvCount> &Bufs);
void HostValuesPut(const std::array<char *, dvCount> &Bufs, const TDocValues &Values);
// The exported Execute over its seven buffers: nothing escapes it, and on false (an exception
// inside included, logged) the buffers stay as they came.
TLxBool HostExecute(THost &Host, const std::array<char *, dvCount> &Bufs) noexcept;

} // namespace kit

// Exports the whole family of entry points over the plug-in's host (an expression giving its
// kit::THost). The log folder and icon setters carry the names of the plug-in's generation:
// PathLogSet and ApplicationDefineIcon, or LogPathSet and AppIconDefine.
#define KIT_HOST_EXPORTS(HostExpr) KIT_HOST_EXPORTS_AS(HostExpr, PathLogSet, ApplicationDefineIcon)

#define KIT_HOST_SETTER(HostExpr, Entry, Body)                                                     \
  LX_EXPORT void Entry(const char *S) {                                                            \
    LxGuard([&] {                                                                                  \
      THeadVar &g = (HostExpr).Globals();                                                          \
      const std::string s = LxText(S);                                                             \
      Body;                                                                                        \
    });                                                                                            \
  }

#define KIT_HOST_EXPORTS_AS(HostExpr, PathEntry, IconEntry)                                        \
  KIT_HOST_EXPORTS_OPEN(HostExpr, PathEntry, IconEntry);                                           \
  KIT_HOST_EXPORTS_CHANGE(HostExpr)

// The family without the kind change entries, for a plug-in that changes no kind (the
// register then finds no such entry point).
#define KIT_HOST_EXPORTS_NO_CHANGE(HostExpr)                                                       \
  KIT_HOST_EXPORTS_OPEN(HostExpr, PathLogSet, ApplicationDefineIcon)

// The same without the system modules folder's setter, for a plug-in that loads no module
// from there (the register's call of it finds nothing).
#define KIT_HOST_EXPORTS_NO_SYSDLL_NO_CHANGE(HostExpr)                                             \
  KIT_HOST_EXPORTS_CORE(HostExpr, PathLogSet, ApplicationDefineIcon);                              \
  KIT_HOST_SETTER(HostExpr, PathSystemSet, g.PathSystem = s)                                       \
  KIT_HOST_SETTER(HostExpr, PathARusSet, g.PathARus = s)                                           \
  KIT_HOST_SETTER(HostExpr, PathShablSet, g.PathShabl = s)                                         \
  static_assert(true)

// The older plug-ins know no templates folder: the register skips the setter they lack.
#define KIT_HOST_EXPORTS_NO_TEMPLATES(HostExpr)                                                    \
  KIT_HOST_EXPORTS_BASE(HostExpr, PathLogSet, ApplicationDefineIcon);                              \
  KIT_HOST_EXPORTS_CHANGE(HostExpr)

// The tax declarations of 2004 to 2010 on Orgs07a know no system, address data or system
// modules folders: the register's calls of those setters find nothing.
#define KIT_HOST_EXPORTS_ORGS07A(HostExpr)                                                         \
  KIT_HOST_EXPORTS_ORGS07A_NO_CHANGE(HostExpr);                                                    \
  KIT_HOST_EXPORTS_CHANGE(HostExpr)
#define KIT_HOST_EXPORTS_ORGS07A_NO_CHANGE(HostExpr)                                               \
  KIT_HOST_EXPORTS_CORE(HostExpr, PathLogSet, ApplicationDefineIcon);                              \
  KIT_HOST_SETTER(HostExpr, PathShablSet, g.PathShabl = s)                                         \
  static_assert(true)

#define KIT_HOST_EXPORTS_OPEN(HostExpr, PathEntry, IconEntry)                                      \
  KIT_HOST_EXPORTS_BASE(HostExpr, PathEntry, IconEntry);                                           \
  KIT_HOST_SETTER(HostExpr, PathShablSet, g.PathShabl = s)                                         \
  static_assert(true)

#define KIT_HOST_EXPORTS_BASE(HostExpr, PathEntry, IconEntry)                                      \
  KIT_HOST_EXPORTS_CORE(HostExpr, PathEntry, IconEntry);                                           \
  KIT_HOST_SETTER(HostExpr, PathSystemSet, g.PathSystem = s)                                       \
  KIT_HOST_SETTER(HostExpr, PathARusSet, g.PathARus = s)                                           \
  KIT_HOST_SETTER(HostExpr, PathSysDllSet, g.PathSysDll = s)                                       \
  static_assert(true)

#define KIT_HOST_EXPORTS_CORE(HostExpr, PathEntry, IconEntry)                                      \
  LX_EXPORT void VersionYYYYMMDD(char *Buf) {                                                      \
    LxGuard([&] { (HostExpr).VersionYYYYMMDD(Buf); });                                             \
  }                                                                                                \
  LX_EXPORT void ParamGet(char *Buf) {                                                             \
    LxGuard([&] { (HostExpr).ParamGet(Buf); });                                                    \
  }                                                                                                \
  LX_EXPORT void LogLevelSet(int32_t Level) {                                                      \
    LxGuard([&] { (HostExpr).Globals().LogLevel = Level; });                                       \
  }                                                                                                \
  LX_EXPORT void LogDefine() {                                                                     \
    LxGuard([&] { (HostExpr).LogDefine(); });                                                      \
  }                                                                                                \
  LX_EXPORT void LogEnable() {                                                                     \
    LxGuard([&] { (HostExpr).LogEnable(); });                                                      \
  }                                                                                                \
  LX_EXPORT void LogDisable() {                                                                    \
    LxGuard([&] { (HostExpr).LogDisable(); });                                                     \
  }                                                                                                \
  LX_EXPORT void IconEntry(const char *Png, int32_t Size) {                                        \
    LxGuard([&] { (HostExpr).IconDefine(Png, Size); });                                            \
  }                                                                                                \
  KIT_HOST_SETTER(HostExpr, ParamSet, g.ParamSet(s))                                               \
  KIT_HOST_SETTER(HostExpr, PathEntry, g.PathLog = s)                                              \
  KIT_HOST_SETTER(HostExpr, PathApplicationSet, g.PathApplication = s)                             \
  KIT_HOST_SETTER(HostExpr, FileFirmLxBSet, g.FileFirmLxB = s)                                     \
  KIT_HOST_SETTER(HostExpr, PathJobSet, g.PathJobSet(s))                                           \
  KIT_HOST_SETTER(HostExpr, DllFirmSet, g.DllFirmSet(s))                                           \
  KIT_HOST_SETTER(HostExpr, DllFirmParamSet, g.DllFirmParam = s)                                   \
  KIT_HOST_SETTER(HostExpr, PrintSet, g.Print = s)                                                 \
  LX_EXPORT TLxBool Execute(char *Name, char *Firm, char *Year, char *Period, char *Status,        \
                            char *Date, char *Number) {                                            \
    return kit::HostExecute((HostExpr), {Name, Firm, Year, Period, Status, Date, Number});         \
  }                                                                                                \
  static_assert(std::is_same_v<decltype(&Execute), TLxFormExecute>);                               \
  static_assert(std::is_same_v<decltype(&IconEntry), TLxIconDefine>)

#define KIT_HOST_EXPORTS_CHANGE(HostExpr)                                                          \
  LX_EXPORT TLxBool VeveChangePossible(const char *Kind, const char *Separator, char *Buf) {       \
    return LxGuard<TLxBool>(0, [&] {                                                               \
      std::string list;                                                                            \
      if (!(HostExpr).VeveChangePossible(LxText(Kind), LxText(Separator), list))                   \
        return TLxBool(0);                                                                         \
      LxBufPutPlain(Buf, 1023, list);                                                              \
      return TLxBool(1);                                                                           \
    });                                                                                            \
  }                                                                                                \
  LX_EXPORT int32_t VeveChange(const char *OldKind, const char *NewKind) {                         \
    return LxGuard<int32_t>(0, [&] {                                                               \
      return int32_t((HostExpr).VeveChange(LxText(OldKind), LxText(NewKind)) ? 1 : 0);             \
    });                                                                                            \
  }                                                                                                \
  static_assert(std::is_same_v<decltype(&VeveChangePossible), TLxFuncStr2Buf>);                    \
  static_assert(std::is_same_v<decltype(&VeveChange), TLxFuncStr2>)

#pragma once
// A form plug-in as the register binds it to open a document or to change its kind: the
// module that a kind card names, looked for under the application folder, handed its
// settings in the contract's order, and called without an instance index.
#include "framework/modules/LxDllFrm.h"

#include <array>
#include <cstdint>
#include <string>

// What a plug-in is handed before it runs.
struct TFormSettings {
  std::string Param; // the kind's parameter of this module
  std::string LogPath;
  int32_t LogLevel = 0;
  std::string IconPng;
  std::string PathApp, PathSystem, PathARus, PathSysDll;
  std::string FileFirm; // the organisations card file
  std::string PathJob;  // the document folder, with a trailing separator
  std::string DllFirm, DllFirmParam;
  std::string Print, PathShabl;
};

// What a plug-in is handed from a register's state (a slot, or the module-wide state): its
// folders, the organisations card file and module, the viewer and the templates folder.
template <class TState>
TFormSettings FormSettingsOf(const TState &State, const std::string &Param,
                             const std::string &LogPath, int32_t LogLevel,
                             const std::string &IconPng) {
  TFormSettings s;
  s.Param = Param;
  s.LogPath = LogPath;
  s.LogLevel = LogLevel;
  s.IconPng = IconPng;
  s.PathApp = State.PathApp;
  s.PathSystem = State.PathSystem;
  s.PathARus = State.PathARus;
  s.PathSysDll = State.PathSysDll;
  s.FileFirm = State.FileFirm;
  s.PathJob = State.DocFolderPath;
  s.DllFirm = State.DllFirm;
  s.DllFirmParam = State.DllFirmParam;
  s.Print = State.PrintProgram;
  s.PathShabl = State.PathShabl;
  return s;
}

// The seven document values in the order of Execute.
enum TDocValue { dvName, dvFirm, dvYear, dvPeriod, dvStatus, dvDate, dvNumber, dvCount };
using TDocValues = std::array<std::string, dvCount>;

class TMyDll : public TLxDllFrm {
public:
  // The form module of a kind: AppFolder + Module, + "Dll/" + Module, + "Dll/" + the kind's
  // code + "/" + Module. Names from data must be bare: a module that is not names none, a
  // kind code that is not drops its candidate.
  void CandidatesFormAdd(const std::string &AppFolder, const std::string &Module,
                         const std::string &KindCode);
  // The change module of a kind: the same, with the module's name without its extension as
  // the last subfolder.
  void CandidatesChangeAdd(const std::string &AppFolder, const std::string &Module);

#define DOCS_FORM_SETTER(Name)                                                                     \
  void Name(const std::string &S) { ProcStrCall(#Name, S); }
  DOCS_FORM_SETTER(PathApplicationSet)
  DOCS_FORM_SETTER(PathSystemSet)
  DOCS_FORM_SETTER(PathARusSet)
  DOCS_FORM_SETTER(PathSysDllSet)
  DOCS_FORM_SETTER(FileFirmLxBSet)
  DOCS_FORM_SETTER(PathJobSet)
  DOCS_FORM_SETTER(DllFirmSet)
  DOCS_FORM_SETTER(DllFirmParamSet)
  DOCS_FORM_SETTER(PrintSet)
  DOCS_FORM_SETTER(PathShablSet)
#undef DOCS_FORM_SETTER

  // Every setter of the contract, in its order: the parameter, the log, the icon, the
  // folders and files, the organisations module, the viewer and the templates folder.
  void SettingsHand(const TFormSettings &Settings);
  // Execute with the values in buffers of 1024 bytes, each cut to 1023 characters; on true
  // all seven come back. False, values untouched, without the entry point.
  bool Execute(TDocValues &Values);
  // The kinds a document of the kind may become, separated by Separator; List is taken back
  // only on true.
  bool VeveChangePossible(const std::string &Code, const std::string &Separator, std::string &List);
  // The document's files converted from one kind into the other.
  bool VeveChange(const std::string &OldCode, const std::string &NewCode);
};

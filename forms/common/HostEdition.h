#pragma once
// What one form plug-in's entry points differ in from every other's: a table that the
// plug-in's Exports.cpp fills and hands to the host (forms/common/Host.h). Everything not in
// the table is the same for every plug-in.
#include "framework/modules/MyDll.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class THeadVar;
class TLxBUse;
class TLxDllFrm;

namespace kit {

// The generation of the organisations catalogue the plug-in calls: the current Orgs08a
// (instance index, TDllOrgs08a, activated) or the older Orgs07a (TDllOrgs07a, no activation).
// A module of the other generation counts as missing.
enum class TOrgsGeneration { Current, Older };

// The lines LogEnable writes after enabling the log; with any of them LogDisable writes
// twenty of the edition's closing character before disabling it.
enum class TVersionLine {
  None,     // nothing is written
  Quoted,   // twenty "." and ` Версия="YYYYMMDD"` on one line
  Plain,    // twenty "." and " Версия=YYYYMMDD"
  TwoLines, // a line of twenty ".", then `Версия="YYYYMMDD"`
};

// An outside module that Execute binds for the time of the window, after the organisations
// module: loaded, handed the log settings, the icon and its folders, optionally activated.
struct THostModule {
  std::string FileName; // as the system names it: "AddrDir08a.dll"
  // Looked for among the system modules (SysDll), else below the application folder.
  bool System = true;
  // A missing module passes silently and the window works without it; otherwise its box is
  // shown and Execute answers false.
  bool Quiet = false;
  // Activated after its settings; a refusal makes Execute answer false.
  bool Alarm = false;
  // Loaded by Execute; false: its wrapper only lives through Execute, with its candidates, and
  // the command that needs the module loads it around each use (its box shows there).
  bool Loaded = true;
  // Its wrapper, and the folders it is handed.
  std::function<std::unique_ptr<TLxDllFrm>()> Make;
  std::function<void(TLxDllFrm &Dll, const THeadVar &Globals)> Paths;
};
// The two outside modules that editions bind, each handed the system, address data and
// system-modules folders.
THostModule HostAddrDir08a(bool Quiet, bool Alarm);
THostModule HostRefBooks10a(bool Quiet, bool Alarm);

// A document kept as the one settings card CardCode of its record file (a TLxIni), the
// dictionary record made with the file captioning the key groups: {"Ф_*", "..."}.
std::unique_ptr<TLxBUse>
SettingsRecordMake(const std::string &CardCode,
                   const std::vector<std::pair<std::string, std::string>> &Captions);

// The edition's window: runs the editor over the opened record store with the seven document
// values (Values[dvName] only read) and answers whether the document was saved. On true
// Values hold what the document gives back; on false nothing is given back.
using THostWindow = std::function<bool(TLxBUse &Record, TDocValues &Values)>;
// The record's check and the window, run by an edition's frame (THostEdition::Framed).
using THostRun = std::function<bool(TDocValues &Values)>;
// The kinds a document of Kind may become, joined by Separator into List; false (List
// untouched) for a kind the plug-in does not convert.
using THostChangeList =
    std::function<bool(const std::string &Kind, const std::string &Separator, std::string &List)>;
// Converts the document folder's files from one kind into the other; true only when the
// document is of the new kind.
using THostChange = std::function<bool(const std::string &OldKind, const std::string &NewKind)>;

// The rules of the entry points that each edition's Parts word: no defaults, so that every
// edition names each one in its own file (a designated initializer that leaves one out does
// not build, and the members being const, neither does a table made without them).
struct THostRules {
  const TVersionLine VersionLine;
  // The character of LogDisable's line.
  const char LogClosing;
  // Execute defines and enables the plug-in's own log writer before anything else and
  // disables it once everything else is undone.
  const bool LogOwn;
  // The organisations module: its generation, the name before DllFirmSet and whether
  // DllFirmSet keeps that name whatever it is given.
  const TOrgsGeneration Orgs;
  const std::string DllFirmDefault;
  const bool DllFirmKept;
  // Execute writes the organisations module's loading and unloading into the log, a line
  // before each and one after.
  const bool OrgsLoadLogged;
  // Execute loads the other modules (THostEdition::Modules) and hands them the log and their
  // folders before it takes the organisations module, and lets them go after it; otherwise
  // after it, and before. An edition with no other module sets false.
  const bool ModulesBeforeOrgs;
  // The record file of the document folder that Execute makes usable before the window, and
  // its store (THostEdition::RecordMake). Empty: the document has no record of its own (its
  // windows open theirs) and the window gets the store unopened.
  const std::string RecordFile;
  // The values given back after a save, each at most 1023 characters; the others go back as
  // they came.
  const std::vector<TDocValue> SlotsBack;
};

struct THostEdition {
  std::string Version;   // what VersionYYYYMMDD gives: "20181005"
  std::string LogPrefix; // heads the log lines: "ImputedDecl17a: "
  std::string PrintFile; // the document folder's print file: "Poyasn.rtf"
  THostRules Rules;

  // The modules bound by Execute after it, in the order of binding.
  std::vector<THostModule> Modules = {};
  // The other products' folders looked up by Execute and VeveChange (THeadVar names).
  std::vector<std::string> ProductFolders = {};

  // The store of the record file (Rules.RecordFile); no maker: the declaration record
  // (TD060Use).
  std::function<std::unique_ptr<TLxBUse>()> RecordMake = {};
  // The plug-in's globals of its family's variant; none: the common THeadVar. The edition's
  // print file and organisations module rule apply to either.
  std::function<std::unique_ptr<THeadVar>()> GlobalsMake = {};

  THostWindow Window = {};
  // What an edition writes around the record's check and the window (its log block), so that a
  // record that cannot be opened is framed as the window is; none: nothing.
  std::function<bool(TDocValues &Values, const THostRun &Run)> Framed = {};
  THostChangeList ChangeList = {};
  THostChange Change = {};
};

// The change between kinds whose documents keep the same files: VeveChangePossible offers the
// new kinds of Pairs (kind, new kind) for a kind, joined by the separator, and VeveChange
// answers true for a listed pair without converting anything.
void HostChangesSet(THostEdition &Edition,
                    const std::vector<std::pair<std::string, std::string>> &Pairs);

} // namespace kit

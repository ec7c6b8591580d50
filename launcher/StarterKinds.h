#pragma once
// The starter catalogue of document kinds: one kind for each form plug-in of this build, put
// into the kinds catalogue of a data folder that has none yet, so that a new user can create a
// document at once. Keep the table in step with the plug-ins as they are built.
#include <string>
#include <vector>

class TDllKinds10a;

namespace tolm {

struct TStarterKind {
  std::string Code;           // К: the code by which plug-ins name the kind
  std::string Name;           // Н
  std::string Module;         // МВ: the form plug-in
  std::string ModuleParam;    // Мв
  std::string DllFirm;        // МФ: the organisations module of the plug-in's generation
  std::string DllFirmParam;   // Мф
  std::string DllChange;      // МВи: the change module that converts the kind's documents
  std::string DllChangeParam; // Мви
  std::string FolderPattern;  // ШИП: subfolders, a backslash, a name prefix
  std::string Year;           // ДГ
  std::string Period;         // ДП
  std::string Status;         // ДС
  std::string DocName;        // НД: the name of a new document
  std::string ValidFrom;      // П1, YYYYMMDD
  std::string ValidTo;        // П2, YYYYMMDD
  std::string OfficialName;   // НО
  std::string Comment;        // НК
};

// The form plug-ins built so far.
extern const std::vector<TStarterKind> StarterKinds;

// Adds each kind at the root of the catalogue through the loaded kinds module (activated for
// the span of the call). True when every card was written.
bool StarterKindsAdd(TDllKinds10a &Kinds, const std::vector<TStarterKind> &Rows);

} // namespace tolm

#pragma once
// The log settings and the caller's icon that a module keeps module-wide (one copy per
// module, as each links its own), the entry points that set them (LX_MODULE_LOG_EXPORTS),
// and their hand-over to a module it loads.
#include "framework/modules/LxExport.h"

#include <cstdint>
#include <string>

class TLxDllFrm;

struct TLxModuleLog {
  std::string LogPath;
  int32_t LogLevel = 0;
  // The caller's application icon as PNG bytes.
  std::string IconPng;
  // The older generation's catalogues enable their log without a folder too: it is then
  // written into the process's current folder.
  bool LogWithoutFolder = false;

  // The log writer of the module on these values; Prefix heads its lines.
  void LogDefine(const std::string &Prefix) const;
  // Only once a log folder was given, unless LogWithoutFolder.
  void LogEnable() const;
  void LogDisable() const;
  // Size bytes at Png; none for a null pointer or a size below 1.
  void IconDefine(const char *Png, int32_t Size);
  // The loaded module gets the same log folder and level, starts its log and gets the icon.
  void HandOn(TLxDllFrm &Dll) const;
};

// The module-wide entry points of the log and the icon, exported by the module that expands
// it once; State is the module's TLxModuleLog and Prefix heads its log lines.
#define LX_MODULE_LOG_EXPORTS(State, Prefix)                                                       \
  LX_MODULE_LOG_EXPORTS_AS(State, Prefix, LogPathSet, AppIconDefine)

// The same under the older generation's names of the folder and icon setters.
#define LX_MODULE_LOG_EXPORTS_AS(State, Prefix, PathEntry, IconEntry)                              \
  LX_EXPORT void IconEntry(const char *Png, int32_t Size) {                                        \
    LxGuard([&] { State.IconDefine(Png, Size); });                                                 \
  }                                                                                                \
  LX_EXPORT void PathEntry(const char *Path) {                                                     \
    LxGuard([&] { State.LogPath = LxText(Path); });                                                \
  }                                                                                                \
  LX_EXPORT void LogLevelSet(int32_t Level) {                                                      \
    LxGuard([&] { State.LogLevel = Level; });                                                      \
  }                                                                                                \
  LX_EXPORT void LogDefine() {                                                                     \
    LxGuard([&] { State.LogDefine(Prefix); });                                                     \
  }                                                                                                \
  LX_EXPORT void LogEnable() {                                                                     \
    LxGuard([&] { State.LogEnable(); });                                                           \
  }                                                                                                \
  LX_EXPORT void LogDisable() {                                                                    \
    LxGuard([&] { State.LogDisable(); });                                                          \
  }

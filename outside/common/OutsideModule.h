#pragma once
// What every stand-in of an outside module shares: the table of its callers' instances, each
// with its activation count and the folders it was given, the module's log settings, the icon
// and button row of its windows, and the entry points of that protocol
// (OUTSIDE_MODULE_EXPORTS).
//
// An instance is ready for work between its first Alarm and its last Retreat, the time a
// module holds its data open; the working entry points of a stand-in refuse any other.
#include "framework/modules/LxExport.h"
#include "framework/modules/LxModuleLog.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace outside {

struct TCloneSlot {
  bool Taken = false;
  int32_t AlarmCount = 0;
  std::string PathApp, PathSystem, PathARus, PathSysDll;
  // What a stand-in keeps for the instance besides; it goes with the instance.
  std::shared_ptr<void> Own;
  // The reporting period the caller works in (PeriodSet), YYYYMMDD.
  std::string Period;
  // The older generation's module parameter (ParamSet, ParamGet).
  std::string Param;
};

// The slot of an index that CloneCreate handed out and CloneFree did not take back; null for
// any other index.
TCloneSlot *CloneSlot(int32_t Index);
// The same, only while the instance is activated.
TCloneSlot *CloneActive(int32_t Index);

void CloneCreate(int32_t *Index);
void CloneFree(int32_t Index);
// 1 when the instance is ready afterwards; 0 for an unknown index.
int32_t Alarm(int32_t Index);
// 1; a Retreat without Alarm does nothing.
int32_t Retreat(int32_t Index);
// Whether any instance of the module is activated: the state the entries without an index
// need.
bool ModuleActive();
// Stores a folder of the instance and logs it under the setter's name.
void PathSet(int32_t Index, std::string TCloneSlot::*Field, const char *Name, const char *Path);

// The older generation has no instance index: the module is its one instance, ready between
// its first Alarm and its last Retreat.
TCloneSlot *OlderActive();
int32_t OlderAlarm();
int32_t OlderRetreat();
void OlderPathSet(std::string TCloneSlot::*Field, const char *Name, const char *Path);
void OlderParamSet(const char *Param);
// The parameter into a plain buffer of 1024 bytes.
void OlderParamGet(char *Buf);

// The module's log settings and the caller's icon; the windows of the module carry the icon.
TLxModuleLog &ModuleLog();

// Makes sure the application and the module's message box exist, before any window is made.
void WindowsPrepare();
// Gives a window of the module the caller's icon.
void WindowSetup(QWidget *Window);
// The row of a window's two buttons, BitBtnOK (the default) and BitBtnCancel (which closes
// with Cancel), at its right end; the caller connects BitBtnOK.
QHBoxLayout *ButtonsRowMake(QDialog *Window, const std::string &OKCaption,
                            const std::string &OKHint, const std::string &CancelHint,
                            QPushButton *&OK, QPushButton *&Cancel);

// The first Len characters of a caller's plain buffer, up to its NUL.
std::string PlainText(const char *Buf, int32_t Len);

// The values of a caller's plain buffers of 1024 bytes for Edit; when it answers true they
// are written back, else the buffers stay as they came.
template <size_t N, class E> bool PlainBufsEdit(const std::array<char *, N> &Bufs, E &&Edit) {
  constexpr int32_t capacity = 1023;
  std::array<std::string, N> values;
  for (size_t i = 0; i < N; ++i)
    values[i] = PlainText(Bufs[i], capacity);
  if (!Edit(values))
    return false;
  for (size_t i = 0; i < N; ++i)
    LxBufPutPlain(Bufs[i], capacity, values[i]);
  return true;
}

} // namespace outside

// The entry points of the instance protocol, the log settings and the icon, exported by the
// module that expands it once; Prefix heads its log lines.
#define OUTSIDE_MODULE_EXPORTS(Prefix)                                                             \
  LX_EXPORT void CloneCreate(int32_t *Index) {                                                     \
    LxGuard([&] { outside::CloneCreate(Index); });                                                 \
  }                                                                                                \
  LX_EXPORT void CloneFree(int32_t Index) {                                                        \
    LxGuard([&] { outside::CloneFree(Index); });                                                   \
  }                                                                                                \
  LX_EXPORT int32_t Alarm(int32_t Index) {                                                         \
    return LxGuard(int32_t(0), [&] { return outside::Alarm(Index); });                             \
  }                                                                                                \
  LX_EXPORT int32_t Retreat(int32_t Index) {                                                       \
    return LxGuard(int32_t(0), [&] { return outside::Retreat(Index); });                           \
  }                                                                                                \
  LX_MODULE_LOG_EXPORTS(outside::ModuleLog(), Prefix)

// A folder setter of an instance: Name(index, folder) stores the folder in Field.
#define OUTSIDE_PATH_SETTER(Name, Field)                                                           \
  LX_EXPORT void Name(int32_t Index, const char *Path) {                                           \
    LxGuard([&] { outside::PathSet(Index, &outside::TCloneSlot::Field, #Name, Path); });           \
  }

// The older generation's protocol: Alarm and Retreat without an index, the module parameter,
// and the log and icon setters under their older names.
#define OUTSIDE_OLDER_MODULE_EXPORTS(Prefix)                                                       \
  LX_EXPORT int32_t Alarm() {                                                                      \
    return LxGuard(int32_t(0), [] { return outside::OlderAlarm(); });                              \
  }                                                                                                \
  LX_EXPORT int32_t Retreat() {                                                                    \
    return LxGuard(int32_t(0), [] { return outside::OlderRetreat(); });                            \
  }                                                                                                \
  LX_EXPORT void ParamSet(const char *Param) {                                                     \
    LxGuard([&] { outside::OlderParamSet(Param); });                                               \
  }                                                                                                \
  LX_EXPORT void ParamGet(char *Buf) {                                                             \
    LxGuard([&] { outside::OlderParamGet(Buf); });                                                 \
  }                                                                                                \
  LX_MODULE_LOG_EXPORTS_AS(outside::ModuleLog(), Prefix, PathLogSet, ApplicationDefineIcon)

// A folder setter of the older generation: Name(folder) stores the folder in Field.
#define OUTSIDE_OLDER_PATH_SETTER(Name, Field)                                                     \
  LX_EXPORT void Name(const char *Path) {                                                          \
    LxGuard([&] { outside::OlderPathSet(&outside::TCloneSlot::Field, #Name, Path); });             \
  }

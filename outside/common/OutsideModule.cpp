/*
 * Keeps the activation counts and settings of a module's instances, and prepares its windows. An
 * instance index is a position in Clones, while the older generation works on one separate slot;
 * both share AlarmOf, RetreatOf and FieldSet, differing only in the slot and the name logged. An
 * indexed caller goes through CloneCreate, Alarm, its work, Retreat and CloneFree.
 */
#include "outside/common/OutsideModule.h"

#include "framework/storage/LxLog.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxMsg.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiIcon.h"
#include "platform/ui/UiText.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <cstring>
#include <vector>

namespace outside {

namespace {
// Slots are never erased, so the indexes handed out keep their meaning. Growth may move the slots:
// a TCloneSlot pointer must not be kept across a CloneCreate.
std::vector<TCloneSlot> Clones;

std::string IndexText(int32_t Index) { return "(" + std::to_string(Index) + ")"; }

TCloneSlot &Older() {
  static TCloneSlot slot = [] {
    TCloneSlot s;
    s.Taken = true;
    return s;
  }();
  return slot;
}

// Index: how the log names the instance ("(3)"; empty for the older generation's one).
int32_t AlarmOf(TCloneSlot *Slot, const std::string &Index) {
  LogWrite(11, "Alarm" + Index + "...");
  if (!Slot)
    return 0;
  ++Slot->AlarmCount;
  LogWrite(10,
           "Alarm" + Index + "=True AlarmCount" + Index + "=" + std::to_string(Slot->AlarmCount));
  return 1;
}

int32_t RetreatOf(TCloneSlot *Slot, const std::string &Index) {
  LogWrite(11, "Retreat" + Index + "...");
  if (!Slot)
    return 0;
  // Activations nest: two Alarms need two Retreats. The count stops at zero, so a surplus Retreat
  // still answers 1 and the next Alarm brings the count to 1.
  if (Slot->AlarmCount > 0)
    --Slot->AlarmCount;
  LogWrite(10,
           "Retreat" + Index + "=True AlarmCount" + Index + "=" + std::to_string(Slot->AlarmCount));
  return 1;
}

void FieldSet(TCloneSlot &Slot, std::string TCloneSlot::*Field, const std::string &Name,
              const char *Path) {
  Slot.*Field = LxText(Path);
  LogWrite(10, Name + "=" + Slot.*Field);
}
} // namespace

TCloneSlot *CloneSlot(int32_t Index) {
  // The bounds come before the access, and Taken rules out an index that was freed.
  if (Index < 0 || size_t(Index) >= Clones.size() || !Clones[size_t(Index)].Taken)
    return nullptr;
  return &Clones[size_t(Index)];
}

TCloneSlot *CloneActive(int32_t Index) {
  TCloneSlot *slot = CloneSlot(Index);
  return slot && slot->AlarmCount > 0 ? slot : nullptr;
}

void CloneCreate(int32_t *Index) {
  if (!Index)
    return;
  size_t i = 0;
  // The lowest free slot is reused: with 0, 1 and 2 created and 1 freed, the next two calls give 1
  // and then 3.
  while (i < Clones.size() && Clones[i].Taken)
    ++i;
  if (i == Clones.size())
    Clones.emplace_back();
  Clones[i] = TCloneSlot();
  Clones[i].Taken = true;
  *Index = int32_t(i);
  LogWrite(10, "CloneCreate" + IndexText(*Index));
}

void CloneFree(int32_t Index) {
  // Overwriting the slot frees the index, drops the reference in Own and resets the count, even if
  // Alarms are still outstanding. An unknown index is ignored.
  if (TCloneSlot *slot = CloneSlot(Index)) {
    *slot = TCloneSlot();
    LogWrite(10, "CloneFree" + IndexText(Index));
  }
}

int32_t Alarm(int32_t Index) { return AlarmOf(CloneSlot(Index), IndexText(Index)); }

int32_t Retreat(int32_t Index) { return RetreatOf(CloneSlot(Index), IndexText(Index)); }

void PathSet(int32_t Index, std::string TCloneSlot::*Field, const char *Name, const char *Path) {
  if (TCloneSlot *slot = CloneSlot(Index))
    FieldSet(*slot, Field, Name + IndexText(Index), Path);
}

bool ModuleActive() {
  if (OlderActive())
    return true;
  for (const TCloneSlot &slot : Clones)
    if (slot.Taken && slot.AlarmCount > 0)
      return true;
  return false;
}

TCloneSlot *OlderActive() { return Older().AlarmCount > 0 ? &Older() : nullptr; }

int32_t OlderAlarm() { return AlarmOf(&Older(), ""); }

int32_t OlderRetreat() { return RetreatOf(&Older(), ""); }

void OlderPathSet(std::string TCloneSlot::*Field, const char *Name, const char *Path) {
  FieldSet(Older(), Field, Name, Path);
}

void OlderParamSet(const char *Param) { FieldSet(Older(), &TCloneSlot::Param, "ParamSet", Param); }

void OlderParamGet(char *Buf) { LxBufPutPlain(Buf, 1023, Older().Param); }

TLxModuleLog &ModuleLog() {
  static TLxModuleLog log;
  return log;
}

void WindowsPrepare() {
  static bool ready = false;
  // The message box is installed once per module, whereas UiAppEnsure runs on every call.
  if (!ready) {
    LxMsgInstall();
    ready = true;
  }
  UiAppEnsure();
}

void WindowSetup(QWidget *Window) {
  const std::string &png = ModuleLog().IconPng;
  QIcon icon = UiIconOfPng(png.data(), int32_t(png.size()));
  if (!icon.isNull())
    Window->setWindowIcon(icon);
}

// Both buttons are children of Window, which deletes them. The row has no parent until the caller
// adds it to a layout.
QHBoxLayout *ButtonsRowMake(QDialog *Window, const std::string &OKCaption,
                            const std::string &OKHint, const std::string &CancelHint,
                            QPushButton *&OK, QPushButton *&Cancel) {
  OK = new QPushButton(CpToQt(OKCaption), Window);
  OK->setObjectName(QStringLiteral("BitBtnOK"));
  OK->setDefault(true);
  HintSet(OK, OKHint);
  Cancel = new QPushButton(CpToQt("Отменить"), Window);
  Cancel->setObjectName(QStringLiteral("BitBtnCancel"));
  HintSet(Cancel, CancelHint);
  QObject::connect(Cancel, &QPushButton::clicked, Window, [Window] { Window->done(mrCancel); });
  auto *row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(OK);
  row->addWidget(Cancel);
  return row;
}

std::string PlainText(const char *Buf, int32_t Len) {
  // A null buffer or a negative length gives an empty string; cast directly, a negative length
  // would become a huge limit. For "abc", a Len of 2 gives "ab" and 10 gives "abc".
  return Buf ? std::string(Buf, strnlen(Buf, size_t(Len < 0 ? 0 : Len))) : std::string();
}

} // namespace outside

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
std::vector<TCloneSlot> Clones;

std::string IndexText(int32_t Index) { return "(" + std::to_string(Index) + ")"; }
} // namespace

TCloneSlot *CloneSlot(int32_t Index) {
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
  if (TCloneSlot *slot = CloneSlot(Index)) {
    *slot = TCloneSlot();
    LogWrite(10, "CloneFree" + IndexText(Index));
  }
}

int32_t Alarm(int32_t Index) {
  LogWrite(11, "Alarm" + IndexText(Index) + "...");
  TCloneSlot *slot = CloneSlot(Index);
  if (!slot)
    return 0;
  ++slot->AlarmCount;
  LogWrite(10, "Alarm" + IndexText(Index) + "=True AlarmCount" + IndexText(Index) + "=" +
                   std::to_string(slot->AlarmCount));
  return 1;
}

int32_t Retreat(int32_t Index) {
  LogWrite(11, "Retreat" + IndexText(Index) + "...");
  TCloneSlot *slot = CloneSlot(Index);
  if (!slot)
    return 0;
  if (slot->AlarmCount > 0)
    --slot->AlarmCount;
  LogWrite(10, "Retreat" + IndexText(Index) + "=True AlarmCount" + IndexText(Index) + "=" +
                   std::to_string(slot->AlarmCount));
  return 1;
}

void PathSet(int32_t Index, std::string TCloneSlot::*Field, const char *Name, const char *Path) {
  if (TCloneSlot *slot = CloneSlot(Index)) {
    slot->*Field = LxText(Path);
    LogWrite(10, std::string(Name) + IndexText(Index) + "=" + slot->*Field);
  }
}

TLxModuleLog &ModuleLog() {
  static TLxModuleLog log;
  return log;
}

void WindowsPrepare() {
  static bool ready = false;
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
  return Buf ? std::string(Buf, strnlen(Buf, size_t(Len < 0 ? 0 : Len))) : std::string();
}

} // namespace outside

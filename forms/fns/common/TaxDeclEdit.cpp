#include "forms/fns/common/TaxDeclEdit.h"

#include "forms/fns/common/TaxCardClose.h"

#include "forms/common/OrgChoice.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"

#include <QBoxLayout>
#include <QLayout>
#include <QPushButton>

#include <algorithm>

namespace fns {

bool TaxDeclRead(TD060Use &Use, bool &IsNew) {
  const TD060Use::TLoad state = Use.MainLoadState();
  if (state == TD060Use::TLoad::Failed) {
    MsgCancelTextLast("Внимание!", "Отмена",
                      "\rОшибка чтения декларации:\r\"" + Use.FileName() +
                          "\"!\r\rПовторите попытку после устранения причин.\r");
    return false;
  }
  IsNew = state != TD060Use::TLoad::Read || !Use.MainRecord->ItemFind("Д_Д");
  return true;
}

TTaxDeclEdit::TTaxDeclEdit(QWidget *Owner) : TLxFormMain(Owner) {}

bool TTaxDeclEdit::EditRun(kit::TOrgChoice &Firm) {
  FSaved = false;
  FActivated = false;
  Firm.Hold();
  UiModalShow(this);
  Firm.Release();
  return FSaved;
}

const TDeclButtonsPlace DeclButtonsByFile = {
    [](int BarWidth, int FileWidth) { return std::min(100, (BarWidth - FileWidth - 28) / 3); }, 8,
    4};
const TDeclButtonsPlace DeclButtonsHalves = {
    [](int BarWidth, int) { return std::min((BarWidth - 24) / 2, 110); }, 8, 8};

QPushButton *TTaxDeclEdit::DeclBarMake(QBoxLayout *Bar, std::function<void()> File) {
  QPushButton *file = LxButtonAdd(this, Bar, "BitBtnFile", "Ф&айл",
                                  "Формирование и запись файла на магнитный носитель");
  Bar->addStretch(1);
  BitBtnOK = LxButtonAdd(this, Bar, "BitBtnOK", "Сохранить", "Закрыть и сохранить все изменения");
  BitBtnCancel =
      LxButtonAdd(this, Bar, "BitBtnCancel", "Отменить", "Закрыть с отменой всех изменений");
  FBar = Bar;
  FFile = file;
  connect(file, &QPushButton::clicked, this, [File = std::move(File)] { File(); });
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { SaveClick(); });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { CancelClick(); });
  return file;
}

void TTaxDeclEdit::ButtonsPlaceSet(const TDeclButtonsPlace &Place) {
  if (!FBar)
    return;
  FPlace = &Place;
  FBar->removeWidget(BitBtnOK);
  FBar->removeWidget(BitBtnCancel);
  ButtonsArrange();
}

void TTaxDeclEdit::ButtonsArrange() {
  if (!FPlace)
    return;
  // The layout has given the bar its place by now; the two buttons take the file button's
  // top and height.
  if (layout())
    layout()->activate();
  const QRect bar = FBar->geometry();
  const int w = std::max(0, FPlace->Width(bar.width(), FFile->width()));
  const int cancel = bar.x() + bar.width() - w - FPlace->CancelGap;
  BitBtnCancel->setGeometry(cancel, FFile->y(), w, FFile->height());
  BitBtnOK->setGeometry(cancel - FPlace->OkGap - w, FFile->y(), w, FFile->height());
}

void TTaxDeclEdit::resizeEvent(QResizeEvent *Event) {
  TLxFormMain::resizeEvent(Event);
  ButtonsArrange();
}

void TTaxDeclEdit::showEvent(QShowEvent *Event) {
  TLxFormMain::showEvent(Event);
  ButtonsArrange();
  if (FActivated)
    return;
  FActivated = true;
  if (OnFirstActivate)
    OnFirstActivate();
  Modified = false;
}

void TTaxDeclEdit::SaveClick() {
  if (BitBtnOK)
    BitBtnOK->setFocus();
  if (OnCheck && !OnCheck())
    return;
  if (OnSave && !OnSave())
    return;
  FSaved = true;
  Modified = false;
  done(mrOK);
}

void TTaxDeclEdit::CancelClick() {
  if (BitBtnCancel)
    BitBtnCancel->setFocus();
  done(mrCancel);
}

void TTaxDeclEdit::done(int Result) {
  if (!TaxCloseKept(Result, Modified, BitBtnOK))
    TLxFormMain::done(Result);
}

void TTaxDeclEdit::reject() { CancelClick(); }

} // namespace fns

#include "forms/ndfl2/common/ImpProtocol.h"

#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/P050View.h"
#include "framework/output/Peop.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace ndfl2 {

TFormImpProtocol::TFormImpProtocol(TFormP050 &ListWindow, TFormPeop &Picker, TI050Use &Params,
                                   const char *Name)
    : TFormImpProtocol(ListWindow, Picker.ImportCodes, Params, Name) {
  this->Picker = &Picker;
  NoIncomeLoad = Picker.CheckBox13->isChecked();
}

TFormImpProtocol::TFormImpProtocol(TFormP050 &ListWindow, const std::vector<std::string> &Codes,
                                   TI050Use &Params, const char *Name)
    : TFormEFFile(&ListWindow), ListWindow(ListWindow), Picker(nullptr), Codes(Codes),
      Params(Params) {
  setObjectName(QString::fromLatin1(Name));
  setWindowTitle(CpToQt("Протокол импорта..."));
  HintSet(MemoFile, "Протокол импорта...");
  MemoFile->setReadOnly(true);
  for (QPushButton *b : {BitBtnSaveA, BitBtnSave}) {
    b->setEnabled(false);
    b->hide();
  }
  HintSet(BitBtnCancel, "Закрыть протокол");
}

// Closing the window while the persons run only asks them to stop, as its close button and Esc
// do; it closes once the run has ended. Closed at once, the run would go on unseen with no way
// to stop it and its protocol lost with it (fault mended).
void TFormImpProtocol::FormCloseQuery(bool &CanClose) { CanClose = Finished; }

void TFormImpProtocol::BitBtnCancelClick() {
  if (!Finished && Cancellable)
    AbortRequested = true;
}

int TFormImpProtocol::ModalShow() {
  ListWindow.View->TimerDisable();
  const int result = TFormEFFile::ModalShow();
  ListWindow.View->TimerEnable();
  return result;
}

void TFormImpProtocol::ProgressReset() {
  TFormEFFile::ProgressReset();
  GaugeProgress->setMaximum(int(Codes.size()));
}

void TFormImpProtocol::Show(const std::string &Line) {
  LineAdd(Line);
  MemoFile->appendPlainText(CpToQt(Line));
}

void TFormImpProtocol::RunBegin(bool CanCancel) {
  Cancellable = CanCancel;
  if (CanCancel) {
    BitBtnCancel->setText(CpToQt("Отменить"));
    HintSet(BitBtnCancel, "Отменить импорт");
  }
  Finished = false;
  AbortRequested = false;
  Added = NotAdded = 0;
}

void TFormImpProtocol::RunEnd() {
  Finished = true;
  BitBtnCancel->setText(CpToQt("&Закрыть"));
  HintSet(BitBtnCancel, "Закрыть протокол");
}

void TFormImpProtocol::PersonsRun(const std::function<void(size_t)> &Person) {
  const size_t count = Codes.size();
  for (size_t i = 0; i < count; ++i) {
    LabelProgress->setText(CpToQt(StrOfInt(int32_t(i + 1)) + "/" + StrOfInt(int32_t(count))));
    QCoreApplication::processEvents();
    if (AbortRequested)
      break;
    Person(i);
    GaugeProgress->setValue(int(i + 1));
    QCoreApplication::processEvents();
    if (AbortRequested)
      break;
  }
}

void TFormImpProtocol::Closing(const std::function<void(const std::string &)> &Say) {
  const std::string rule(44, '=');
  // A run that adds no certificate for want of persons or figures is done; one whose every
  // add failed says so (house decision 7).
  const char *outcome = AbortRequested               ? "Импорт ОТМЕНЕН!"
                        : Added == 0 && NotAdded > 0 ? "Импорт НЕ выполнен"
                                                     : "Импорт выполнен";
  for (const std::string &line : {rule, std::string(outcome), rule})
    Say(line);
}

void TFormImpProtocol::CertificateAdd(TLxBInfo &Record, TP050Editor &Editor, int32_t &Number,
                                      const std::function<void(const std::string &)> &Say) {
  TP050Job &job = ListWindow.View->CardJob();
  Record.FieldSet("ФН", StrOfInt(Number));
  job.SourceRecord = &Record;
  std::string card;
  int32_t error = 0;
  const bool added = job.ItemAddAuto(0, card, error, &Editor);
  job.SourceRecord = nullptr;
  job.ImportSourcesClear();
  // The number moves on after every add, a failed one too.
  ++Number;
  if (added) {
    ++Added;
  } else {
    // A failed add says so (house decision 7).
    ++NotAdded;
    Say("   справка НЕ добавлена");
  }
}

} // namespace ndfl2

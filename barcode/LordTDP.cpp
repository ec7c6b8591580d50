/*
 * Splits the command line into keys, shows a small frameless wait window and hands the keys to
 * TaxDocPrint on a timer tick. The constructor builds the widgets and starts a one-second timer,
 * so the event loop can paint the window before the print call blocks it. Timer1Timer then prints,
 * reports an error if there was one and closes the window in either case.
 */
#include "barcode/LordTDP.h"

#include "barcode/FNTaxDoc.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxMsg.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <exception>

namespace tolmtdp {

TTdpKeys TdpKeysRead(const std::vector<std::string> &Args) {
  TTdpKeys keys;
  for (const std::string &arg : Args) {
    // The length test comes first, so that arg[2] exists when it is read. "/F:" has three
    // characters and passes, giving an empty value.
    if (arg.size() <= 2 || arg[0] != '/' || arg[2] != ':')
      continue;
    std::string value = StrDelLeft(arg, 3);
    if (StrLeft(value, 1) == "\"" && StrRight(value, 1) == "\"")
      value = StrDelLeft(StrDelRight(value, 1), 1);
    // The letter's case is ignored, and a repeated key overwrites the earlier value: "/F:a" then
    // "/f:b" leaves F as "b".
    switch (CharToUpper(arg[1])) {
    case 'S':
      keys.S = value;
      break;
    case 'N':
      keys.N = value;
      break;
    case 'F':
      keys.F = value;
      break;
    default:
      break;
    }
  }
  return keys;
}

TForm1::TForm1(std::vector<std::string> args, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), Args(std::move(args)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(CpToQt("ТОЛМ: Печать со штрих-кодом"));
  setFixedSize(232, 37);
  auto *outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  outer->addWidget(Panel1);
  auto *row = new QHBoxLayout(Panel1);
  row->setContentsMargins(2, 2, 2, 2);
  Image1 = new QLabel(Panel1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedSize(32, 32);
  Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
  LabelWait = new QLabel(CpToQt("Ожидайте..."), Panel1);
  LabelWait->setObjectName(QStringLiteral("LabelWait"));
  LabelWait->setAlignment(Qt::AlignCenter);
  row->addWidget(Image1);
  row->addWidget(LabelWait, 1);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  FormCreate();
  Timer1->start();
}

void TForm1::FormCreate() {
  // Qt picks the Cyrillic glyphs of a family by itself; there is no character set to choose.
  LxFormFontSet(this);
  UiScreenCentre(this);
}

void TForm1::FormActivate() {
  // Activation comes back when the error box closes; the tick must still run only once.
  if (!Ticked && !Timer1->isActive())
    Timer1->start();
}

void TForm1::changeEvent(QEvent *event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    FormActivate();
  QWidget::changeEvent(event);
}

void TForm1::Timer1Timer() {
  // The timer is stopped and Ticked set before printing, because the error box runs its own event
  // loop: a live timer could fire again there, and FormActivate would restart a stopped one.
  Timer1->stop();
  Ticked = true;
  const TTdpKeys keys = TdpKeysRead(Args);
  std::string error;
  try {
    TaxDocPrint(keys.S, keys.N, keys.F);
  } catch (const std::exception &e) {
    error = e.what();
  } catch (...) {
    error = "Неизвестная ошибка.";
  }
  if (!error.empty()) {
    std::string lines;
    TextWrap(error, 40, " \\_", lines, "\r");
    MsgCancelTextLast("Системная ошибка!", "Отмена", "\r" + lines + "\r");
  }
  close();
}

} // namespace tolmtdp

#include "framework/ui/LxMsg.h"

#include "framework/ui/LxPictures.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <algorithm>

namespace {
constexpr int BoxWidth = 360;
constexpr int ButtonWidth = 120;
constexpr int ButtonHeight = 26;
constexpr int Spacing = 8;

const char *const RoleDefault = "LxDefault";
const char *const RoleCancel = "LxCancel";
const char *const RoleResult = "LxResult";
} // namespace

QString LxLinesText(const std::string &text) {
  std::string lines;
  lines.reserve(text.size());
  for (size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '\r') {
      lines += '\n';
      if (k + 1 < text.size() && text[k + 1] == '\n')
        ++k;
    } else {
      lines += text[k];
    }
  }
  return CpToQt(lines);
}

TFormLxMsg::TFormLxMsg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FormLxMsg"));
  // The box's own face at 13 pixels; where the system has no such face, its fallback shows.
  // The name is a heap copy: Qt's font cache outlives a plug-in that shows this box, and a
  // literal's characters go with the plug-in when it is unloaded.
  QFont f = font();
  f.setFamilies({QString::fromLatin1("System")});
  f.setPixelSize(13);
  setFont(f);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setTextFormat(Qt::PlainText);
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label1->setWordWrap(true);
  Label1->setMargin(0);
  OKButton = ButtonMake("OKButton", true, true, mrOK);
  CancelButton = ButtonMake("CancelButton", true, true, mrCancel);
  OK2Button = ButtonMake("OK2Button", true, false, mrOK);
  Cancel2Button = ButtonMake("Cancel2Button", false, true, mrCancel);
  YesButton = ButtonMake("YesButton", true, false, mrYes);
  NoButton = ButtonMake("NoButton", false, true, mrNo);
  RetryButton = ButtonMake("RetryButton", true, false, mrRetry);
  AbortButton = ButtonMake("AbortButton", false, true, mrAbort);
  const std::pair<QPushButton *, QStyle::StandardPixmap> glyphs[] = {
      {OKButton, QStyle::SP_DialogOkButton},       {CancelButton, QStyle::SP_DialogCancelButton},
      {OK2Button, QStyle::SP_DialogOkButton},      {Cancel2Button, QStyle::SP_DialogCancelButton},
      {YesButton, QStyle::SP_DialogYesButton},     {NoButton, QStyle::SP_DialogNoButton},
      {RetryButton, QStyle::SP_DialogRetryButton}, {AbortButton, QStyle::SP_DialogAbortButton}};
  // Styles without a retry or abort picture (Fusion) give the browser's reload and stop ones:
  // every button keeps a glyph.
  for (const auto &[button, pixmap] : glyphs) {
    const QIcon *icon = &LxStandardIcon(style(), pixmap);
    if (icon->isNull() && pixmap == QStyle::SP_DialogRetryButton)
      icon = &LxStandardIcon(style(), QStyle::SP_BrowserReload);
    if (icon->isNull() && pixmap == QStyle::SP_DialogAbortButton)
      icon = &LxStandardIcon(style(), QStyle::SP_BrowserStop);
    button->setIcon(*icon);
  }
  TimerMsg = new QTimer(this);
  TimerMsg->setObjectName(QStringLiteral("TimerMsg"));
  TimerMsg->setSingleShot(false);
  connect(TimerMsg, &QTimer::timeout, this, &TFormLxMsg::TimerMsgTimer);
}

QPushButton *TFormLxMsg::ButtonMake(const char *name, bool isDefault, bool isCancel, int result) {
  auto *b = new QPushButton(this);
  b->setObjectName(QString::fromLatin1(name));
  b->setProperty(RoleDefault, isDefault);
  b->setProperty(RoleCancel, isCancel);
  b->setProperty(RoleResult, result);
  b->setAutoDefault(true);
  b->resize(ButtonWidth, ButtonHeight);
  connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
  return b;
}

void TFormLxMsg::ButtonsClear() {
  AutoResult = 0;
  TimerMsg->stop();
  for (auto *b : findChildren<QPushButton *>(Qt::FindDirectChildrenOnly)) {
    b->setText(QString());
    b->hide();
    b->setEnabled(false);
    b->setDefault(false);
  }
}

void TFormLxMsg::ButtonPlace(QPushButton *button, int left, int top, const std::string &caption) {
  button->setGeometry(left, top, ButtonWidth, ButtonHeight);
  button->setText(CpToQt(caption));
  button->setDefault(button->property(RoleDefault).toBool());
  button->show();
  button->setEnabled(true);
}

void TFormLxMsg::Setup(const TPromptCall &call) {
  setWindowTitle(CpToQt(call.Caption));
  ButtonsClear();
  const int w = BoxWidth;
  // An empty text still takes one line.
  Label1->setText(call.Text.empty() ? QStringLiteral(" ") : LxLinesText(call.Text));
  const int labelHeight = Label1->heightForWidth(w);
  if (call.Text.empty())
    Label1->clear();
  Label1->setGeometry(0, 0, w, labelHeight);
  const int y = Label1->y() + Label1->height() + Spacing;

  QPushButton *first = nullptr, *second = nullptr;
  switch (call.Buttons) {
  case TPromptButtons::OK:
    first = OKButton;
    break;
  case TPromptButtons::Cancel:
    first = CancelButton;
    break;
  case TPromptButtons::OKCancel:
    first = OK2Button, second = Cancel2Button;
    break;
  case TPromptButtons::YesNo:
    first = YesButton, second = NoButton;
    break;
  case TPromptButtons::RetryAbort:
    first = RetryButton, second = AbortButton;
    break;
  }
  if (!second) {
    ButtonPlace(first, (w - first->width()) / 2, y, call.Button1);
  } else {
    const int gap = (w - OK2Button->width() - Cancel2Button->width()) / 3;
    ButtonPlace(first, gap, y, call.Button1);
    ButtonPlace(second, w - gap - second->width(), y, call.Button2);
  }
  setFixedSize(w, first->y() + first->height() + Spacing);
  if (QScreen *screen = QGuiApplication::primaryScreen()) {
    const QRect s = screen->geometry();
    move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
  }
  first->setFocus();
  if (call.IntervalMs > 0) {
    AutoResult = call.AutoResult;
    TimerMsg->setInterval(call.IntervalMs);
    TimerMsg->start();
  }
}

int TFormLxMsg::Execute(const TPromptCall &call) {
  Setup(call);
  return UiModalShow(this);
}

void TFormLxMsg::TimerMsgTimer() {
  TimerMsg->stop();
  done(AutoResult);
}

void TFormLxMsg::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    for (auto *b : findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
      if (b->isVisible() && b->isEnabled() && b->property(RoleCancel).toBool()) {
        b->click();
        return;
      }
  }
  QDialog::keyPressEvent(event);
}

void TFormLxMsg::reject() { done(mrCancel); }

void LxMsgInstall() {
  UiAppEnsure();
  PromptHandlerSet([](const TPromptCall &call) {
    TFormLxMsg box;
    return box.Execute(call);
  });
}

void TextWrap(const std::string &Text, int Width, const std::string &BreakChars,
              std::string &Result, const std::string &Separator) {
  const size_t width = static_cast<size_t>(std::max(Width, 1));
  Result.clear();
  std::string rest = Text;
  while (!rest.empty()) {
    if (!Result.empty())
      Result += Separator;
    std::string piece = rest.substr(0, width);
    rest.erase(0, piece.size());
    if (!rest.empty()) {
      size_t at = piece.find_last_of(BreakChars);
      if (at != std::string::npos) {
        rest.insert(0, piece, at + 1, std::string::npos);
        piece.erase(at + 1);
      }
    }
    Result += piece;
  }
}

void FileNameWrap(const std::string &Text, int Width, char BreakChar, std::string &Result,
                  const std::string &Separator) {
  TextWrap(Text, Width, std::string(1, BreakChar), Result, Separator);
}

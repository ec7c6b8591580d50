/*
 * Shows lines of text in a modal window and hands back the result of the button that closed it.
 * The free functions at the end all lead to InfoSizedShow or InfoSizedAsk, which build a window on
 * the stack, give it size, font and buttons, and pass it to Run. Run adds the lines, fits the
 * width and shows the window. The order matters: the fit measures the lines in the font that
 * SizeSet chose and works only when a font was named.
 */
#include "framework/ui/LxInfo.h"

#include "framework/storage/LxFile.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {
// Both the opening size and the minimum, so a caller can make the window larger than this but not
// smaller.
constexpr int DesignWidth = 480, DesignHeight = 300;
const char *const WideFont = "Courier New";

// The click ends the dialog with the given result, which is how the Ask functions learn the
// answer. Auto-default is off so that a button does not become the default just by taking the
// focus; ButtonsShow and ButtonsAsk choose the default one.
QPushButton *ButtonMake(QWidget *panel, const char *name, int result, QDialog *form) {
  auto *b = new QPushButton(panel);
  b->setObjectName(QString::fromLatin1(name));
  b->setFixedSize(120, 25);
  b->setAutoDefault(false);
  LxButtonTakesEnter(b);
  QObject::connect(b, &QPushButton::clicked, form, [form, result] { form->done(result); });
  return b;
}

// The lines must be in the memo before WidthFit, which measures the document's blocks.
int Run(TFormLxInfo &form, const std::string &caption, const std::vector<std::string> &lines) {
  form.setWindowTitle(CpToQt(caption));
  form.LinesAdd(lines);
  form.WidthFit();
  return UiModalShow(&form);
}
} // namespace

TFormLxInfo::TFormLxInfo(QWidget *Owner) : TLxFormMain(Owner) {
  setObjectName(QStringLiteral("FormLxInfo"));
  resize(DesignWidth, DesignHeight);
  setMinimumSize(DesignWidth, DesignHeight);
  setSizeGripEnabled(true);
  MemoMain = new QPlainTextEdit(this);
  MemoMain->setObjectName(QStringLiteral("MemoMain"));
  MemoMain->setReadOnly(true);
  // Nothing typed here is undone: the inserts keep no undo record of thousands of lines.
  MemoMain->setUndoRedoEnabled(false);
  MemoMain->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoMain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoMain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  PanelDown = new QWidget(this);
  PanelDown->setObjectName(QStringLiteral("PanelDown"));
  PanelDown->setFixedHeight(33);
  BitBtnOK = ButtonMake(PanelDown, "BitBtnOK", mrOK, this);
  BitBtnCancel = ButtonMake(PanelDown, "BitBtnCancel", mrCancel, this);
  auto *buttons = new QHBoxLayout(PanelDown);
  buttons->setContentsMargins(4, 4, 4, 4);
  buttons->addWidget(BitBtnOK, 0, Qt::AlignTop);
  buttons->addStretch(1);
  buttons->addWidget(BitBtnCancel, 0, Qt::AlignTop);
  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  lay->addWidget(MemoMain, 1);
  lay->addWidget(PanelDown);
}

// A zero keeps the present dimension, so 0 by 0 on a new form leaves 480 by 300. Call it before
// WidthFit, which starts from this width and this font.
void TFormLxInfo::SizeSet(int Width, int Height, const std::string &FontName) {
  resize(Width ? Width : width(), Height ? Height : height());
  if (!FontName.empty()) {
    QFont f = MemoMain->font();
    f.setFamilies({CpToQt(FontName)});
    // Where the named font is missing, a fixed-pitch one keeps columns of a Courier text.
    if (!QFontDatabase::hasFamily(CpToQt(FontName)) && StrFind(StrToUpper(FontName), "COURIER") > 0)
      f.setStyleHint(QFont::TypeWriter);
    MemoMain->setFont(f);
    // Unlocks WidthFit. A window left with the default font keeps its width, and long lines are
    // reached with the scroll bar.
    FontOwn = true;
  }
}

// Only the width is fitted; the height stays. With a window 620 wide, a memo that needs 700 and a
// screen of 1920, the window becomes 700; on a screen of 640 it stops at 640.
void TFormLxInfo::WidthFit() {
  if (!FontOwn)
    return;
  const QFontMetrics metrics(MemoMain->font());
  int widest = 0;
  for (QTextBlock b = MemoMain->document()->begin(); b.isValid(); b = b.next())
    widest = std::max(widest, metrics.horizontalAdvance(b.text()));
  // The memo's frame, the text's margins, the cursor and the vertical scroll bar.
  const int memo = widest + 2 * MemoMain->frameWidth() +
                   2 * int(MemoMain->document()->documentMargin()) + MemoMain->cursorWidth() + 2 +
                   MemoMain->verticalScrollBar()->sizeHint().width();
  // Without a screen there is no limit, so the needed width stands in for it.
  const int room = screen() ? screen()->availableGeometry().width() : memo;
  if (memo > width())
    resize(std::min(memo, room), height());
}

// The hidden OK button is disabled as well, so it cannot be triggered. Closing by the remaining
// button yields mrCancel, a result that InfoSizedShow drops.
void TFormLxInfo::ButtonsShow(const std::string &CloseCaption) {
  BitBtnOK->hide();
  BitBtnOK->setEnabled(false);
  BitBtnCancel->setText(CpToQt(CloseCaption));
  BitBtnCancel->setDefault(true);
}

// OK is made the default button, so the question leans towards consent when Enter is pressed.
void TFormLxInfo::ButtonsAsk(const std::string &OKCaption, const std::string &CancelCaption) {
  BitBtnOK->setText(CpToQt(OKCaption));
  BitBtnOK->setDefault(true);
  BitBtnCancel->setText(CpToQt(CancelCaption));
}

void TFormLxInfo::LinesAdd(const std::vector<std::string> &Lines) {
  // Every line in order, empty ones before the first text included; one insert for all, as
  // each insert of its own lays the document out again.
  if (!Lines.empty()) {
    std::string text;
    // The break goes before each line but the first: "a", "", "b" become "a\n\nb", which is three
    // blocks with no empty one at the end.
    for (size_t i = 0; i < Lines.size(); ++i)
      text += (i ? "\n" : "") + Lines[i];
    // A flag, not a look at the document, tells the first batch from later ones. A first batch of
    // one empty line leaves the document looking untouched, yet the next batch must start on the
    // second line.
    if (!std::exchange(Lined, true)) {
      MemoMain->setPlainText(CpToQt(text)); // the whole document at once, laid out once
    } else {
      QTextCursor cursor(MemoMain->document());
      cursor.movePosition(QTextCursor::End);
      // Closes the last line shown; without it the first new line would be joined to that one.
      cursor.insertBlock();
      cursor.insertText(CpToQt(text));
    }
  }
  // Brings the view back to the top, so the window opens at the first line however many were
  // added.
  MemoMain->moveCursor(QTextCursor::Start);
}

// The text brings its own separator: "|one|two" gives "one" and "two", and ";one;two" gives the
// same. An empty text, or one holding just the separator, gives no lines.
std::vector<std::string> InfoLinesOfText(const std::string &Text) {
  std::vector<std::string> lines;
  if (Text.empty())
    return lines;
  const char separator = Text[0];
  std::string rest = Text.substr(1), line;
  // StrSplitChar moves the next part into line and leaves the remainder in rest, so the loop ends
  // when rest is used up.
  while (!rest.empty()) {
    StrSplitChar(line, rest, separator);
    lines.push_back(line);
  }
  return lines;
}

void InfoShow(const std::string &Caption, const std::string &CloseCaption,
              const std::vector<std::string> &Lines) {
  // Zero sizes and an empty font name keep the designed window, and with no font of its own
  // WidthFit leaves it alone.
  InfoSizedShow(Caption, CloseCaption, 0, 0, {}, Lines);
}

int InfoAsk(const std::string &Caption, const std::string &OKCaption,
            const std::string &CancelCaption, const std::vector<std::string> &Lines) {
  return InfoSizedAsk(Caption, OKCaption, CancelCaption, 0, 0, {}, Lines);
}

void InfoTextShow(const std::string &Caption, const std::string &CloseCaption,
                  const std::string &Text) {
  InfoSizedShow(Caption, CloseCaption, 0, 0, {}, InfoLinesOfText(Text));
}

int InfoTextAsk(const std::string &Caption, const std::string &OKCaption,
                const std::string &CancelCaption, const std::string &Text) {
  return InfoSizedAsk(Caption, OKCaption, CancelCaption, 0, 0, {}, InfoLinesOfText(Text));
}

int InfoFileAsk(const std::string &Caption, const std::string &OKCaption,
                const std::string &CancelCaption, const std::string &FileName) {
  std::vector<std::string> lines;
  // The caller gets the same mrCancel for an unreadable file as for a refusal by the user, and
  // cannot tell them apart by the result.
  if (!FileLinesRead(FileName, lines))
    return mrCancel;
  return InfoSizedAsk(Caption, OKCaption, CancelCaption, 0, 0, {}, lines);
}

void InfoSizedShow(const std::string &Caption, const std::string &CloseCaption, int Width,
                   int Height, const std::string &FontName, const std::vector<std::string> &Lines) {
  // Each call has its own form, so no lines, font or captions carry over from an earlier window.
  TFormLxInfo form;
  form.SizeSet(Width, Height, FontName);
  form.ButtonsShow(CloseCaption);
  Run(form, Caption, Lines);
}

int InfoSizedAsk(const std::string &Caption, const std::string &OKCaption,
                 const std::string &CancelCaption, int Width, int Height,
                 const std::string &FontName, const std::vector<std::string> &Lines) {
  TFormLxInfo form;
  form.SizeSet(Width, Height, FontName);
  form.ButtonsAsk(OKCaption, CancelCaption);
  return Run(form, Caption, Lines);
}

void InfoSizedTextShow(const std::string &Caption, const std::string &CloseCaption, int Width,
                       int Height, const std::string &FontName, const std::string &Text) {
  InfoSizedShow(Caption, CloseCaption, Width, Height, FontName, InfoLinesOfText(Text));
}

int InfoSizedTextAsk(const std::string &Caption, const std::string &OKCaption,
                     const std::string &CancelCaption, int Width, int Height,
                     const std::string &FontName, const std::string &Text) {
  return InfoSizedAsk(Caption, OKCaption, CancelCaption, Width, Height, FontName,
                      InfoLinesOfText(Text));
}

void InfoWideShow(const std::string &Caption, const std::string &CloseCaption,
                  const std::vector<std::string> &Lines) {
  // Naming a font makes 620 a starting width: WidthFit may widen the window for a long line.
  InfoSizedShow(Caption, CloseCaption, 620, 400, WideFont, Lines);
}

int InfoWideAsk(const std::string &Caption, const std::string &OKCaption,
                const std::string &CancelCaption, const std::vector<std::string> &Lines) {
  return InfoSizedAsk(Caption, OKCaption, CancelCaption, 620, 400, WideFont, Lines);
}

int InfoWideAsk600(const std::string &Caption, const std::string &OKCaption,
                   const std::string &CancelCaption, const std::vector<std::string> &Lines) {
  return InfoSizedAsk(Caption, OKCaption, CancelCaption, 600, 400, WideFont, Lines);
}

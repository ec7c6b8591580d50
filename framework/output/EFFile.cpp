/*
 * Builds a text or XML file line by line in a window, shows it and saves it to a folder the user
 * picks. Showing the window starts a timer, which runs the build once: FileBuild fills Lines
 * through the line and tag methods, the result is searched for control characters, and only then
 * do the save buttons come on. Saving goes through a dialog that may change the folder but not the
 * name, and FileSave then refuses a failed build or replaces the old file whole. Build, Lines and
 * SaveDialog1 are the state these steps share. A variant for removable media supplies its own
 * lines and starting folder.
 */
#include "framework/output/EFFile.h"

#include "framework/storage/LxFile.h"
#include "framework/storage/LxRecode.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/Cp1251.h"
#include "platform/os/OsPath.h"
#include "platform/os/OsSystem.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace {
// Leads the object name of each volume's menu item, with the folder behind it. ActionDiskExecute
// cuts it off by its length of nine, so the two must change together: "PopupMenu/media/usb" gives
// "/media/usb".
const char *const DiskItemPrefix = "PopupMenu";

QPushButton *ButtonMake(QWidget *panel, const char *name, const std::string &caption,
                        const std::string &hint) {
  QPushButton *b = LxButtonMake(panel, name, caption, hint);
  b->setMinimumWidth(100);
  return b;
}

// These two work as a pair: a folder goes to the Qt dialog through the first, and the chosen file
// comes back through the second.
QString NativeQt(const std::string &name) { return QString::fromUtf8(OsNativePath(name).c_str()); }
std::string SuiteOfQt(const QString &name) { return OsSuitePath(name.toUtf8().toStdString()); }

// Runs a file dialog of the suite's own kind on Folder with the name Selected in its edit;
// the chosen file's full name on confirmation, nothing otherwise. The name is put in after
// the filters: choosing a filter rewrites the suffix of a name already there.
bool FileDialogRun(QFileDialog &Dialog, const std::string &Filter, const std::string &Folder,
                   const std::string &Selected, std::string &FileName) {
  Dialog.setOption(QFileDialog::DontUseNativeDialog);
  // The type list reads the filter's own descriptions; the patterns are already in them.
  Dialog.setOption(QFileDialog::HideNameFilterDetails);
  Dialog.setNameFilters(LxFileFilters(Filter));
  Dialog.setDirectory(NativeQt(Folder));
  if (!Selected.empty())
    Dialog.selectFile(CpToQt(Selected));
  // The list is tested too, because first() needs at least one entry. On either refusal FileName
  // keeps its old value.
  if (UiModalShow(&Dialog) != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
    return false;
  FileName = SuiteOfQt(Dialog.selectedFiles().first());
  return true;
}

// XML admits no character below a blank other than tab, line feed and carriage return: a file
// holding one is refused by every reader, so it is never reported as written (house
// decision 7: a file build that failed cannot be saved as if complete).
bool XmlForbidden(char c) {
  // Where char is signed, a Cyrillic letter in Cp1251 is negative and would count as lying below a
  // blank without this cast.
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

// Only the first line that holds more than blanks and tabs decides. A plain text file gives false
// and is then not searched for control characters at all.
bool XmlFileLines(const std::vector<std::string> &Lines) {
  for (const std::string &line : Lines) {
    const size_t at = line.find_first_not_of(" \t");
    if (at != std::string::npos)
      return line.compare(at, 5, "<?xml") == 0;
  }
  return false;
}

// The name of the element whose start tag stands last before Pos (in the line, else in the
// lines before it).
std::string XmlElementBefore(const std::vector<std::string> &Lines, size_t Line, size_t Pos) {
  for (size_t k = Line + 1; k-- > 0;) {
    const std::string &line = Lines[k];
    size_t end = k == Line ? Pos : line.size();
    // end is exclusive and moves back to each bracket that was rejected. It must stop at 0, where
    // end - 1 would wrap round.
    while (end > 0) {
      const size_t open = line.rfind('<', end - 1);
      if (open == std::string::npos)
        break;
      // Closing tags and the XML declaration are passed over, so after a closed sibling its
      // opening tag is what is found.
      if (open + 1 < line.size() && line[open + 1] != '/' && line[open + 1] != '?') {
        const size_t stop = line.find_first_of(" \t/>", open + 1);
        // The name ends at a blank, tab, slash or closing bracket, or else runs to the end of the
        // line.
        return line.substr(open + 1, stop == std::string::npos ? stop : stop - open - 1);
      }
      end = open;
    }
  }
  return {};
}

} // namespace

// Returns the message for the first forbidden character, or an empty text if there is none or the
// lines are not XML. Later ones are not listed, so once one value is mended another may be
// reported.
std::string XmlForbiddenCharFind(const std::vector<std::string> &Lines) {
  if (!XmlFileLines(Lines))
    return {};
  for (size_t k = 0; k < Lines.size(); ++k) {
    const std::string &line = Lines[k];
    size_t bad = 0;
    while (bad < line.size() && !XmlForbidden(line[bad]))
      ++bad;
    if (bad == line.size())
      continue;
    // Inside an attribute's value when an odd number of quotes stands before it.
    size_t quotes = 0, quote = std::string::npos;
    // The count starts afresh with each line, so it relies on an attribute's value opening and
    // closing on one line.
    for (size_t i = 0; i < bad; ++i)
      if (line[i] == '"') {
        ++quotes;
        quote = i;
      }
    std::string field, value;
    if (quotes % 2 == 1) {
      // Walks back from the opening quote over the equals sign and blanks to the end of the name,
      // then to the blank or bracket before it: Doc Name="AB" yields Name.
      size_t nameEnd = quote;
      while (nameEnd > 0 && (line[nameEnd - 1] == '=' || line[nameEnd - 1] == ' '))
        --nameEnd;
      size_t nameBegin = nameEnd;
      while (nameBegin > 0 && line[nameBegin - 1] != ' ' && line[nameBegin - 1] != '<')
        --nameBegin;
      field = line.substr(nameBegin, nameEnd - nameBegin);
      const size_t close = line.find('"', quote + 1);
      value = line.substr(quote + 1, close == std::string::npos ? close : close - quote - 1);
    } else {
      // The element's name may come from an earlier line, but the value shown is only the part of
      // this line between the brackets around the character.
      field = XmlElementBefore(Lines, k, bad);
      const size_t from = line.rfind('>', bad);
      const size_t to = line.find('<', bad);
      const size_t begin = from == std::string::npos ? 0 : from + 1;
      value = line.substr(begin, to == std::string::npos ? to : to - begin);
    }
    const int code = static_cast<unsigned char>(line[bad]);
    // A control character would upset the message box, so a question mark stands in for it.
    for (char &c : value)
      if (XmlForbidden(c))
        c = '?';
    // Cuts to 57 characters and three dots, 60 in all. The text is single-byte here, so no letter
    // is split.
    if (value.size() > 60)
      value = value.substr(0, 57) + "...";
    return "Значение \"" + field + "\" содержит управляющий символ (код " + StrOfInt(code) +
           "):\r\"" + value + "\"";
  }
  return {};
}

// Works in one pass, so the ampersands it puts in are not escaped again. Text that is already
// escaped must not be passed, as its ampersands would be escaped a second time. Without Quotes a
// quote stays as it is, which suits text between tags but not an attribute.
std::string XmlEscape(const std::string &Text, bool Quotes) {
  std::string r;
  r.reserve(Text.size());
  for (char c : Text) {
    switch (c) {
    case '&':
      r += "&amp;";
      break;
    case '<':
      r += "&lt;";
      break;
    case '>':
      r += "&gt;";
      break;
    case '"':
      r += Quotes ? "&quot;" : "\"";
      break;
    default:
      r += c;
    }
  }
  return r;
}

std::string QuotesRemove(const std::string &Text) { return StrCharsRemove(Text, "\""); }

// Lines are held in Cp1251 in memory and recoded only here, on their way to the disk. The UTF-8
// byte order mark may stand only at the very start of a file, hence First.
std::string EFFileLineCoded(const std::string &Line, TEFFileCodePage CodePage, bool First) {
  switch (CodePage) {
  case TEFFileCodePage::Utf8Bom:
    return (First ? "\xEF\xBB\xBF" : "") + Utf8OfCp1251(Line);
  case TEFFileCodePage::Cp866:
    return StrRecode(Line, 866, 1251);
  case TEFFileCodePage::Cp1251:
    break;
  }
  return Line;
}

bool TLxSaveDialog::Execute(QWidget *Parent) {
  QFileDialog dialog(Parent);
  dialog.setObjectName(QStringLiteral("SaveDialog1"));
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  if (!Title.empty())
    dialog.setWindowTitle(CpToQt(Title));
  dialog.setDefaultSuffix(CpToQt(DefaultExt));
  // With a separator put in front there is always one to find, so a bare name comes through whole
  // and a full path gives its last part.
  return FileDialogRun(dialog, Filter, InitialDir,
                       StrAfterLastChar(OsPathSep + FileName, OsPathSep), FileName);
}

bool TLxOpenDialog::Execute(QWidget *Parent) {
  QFileDialog dialog(Parent);
  dialog.setObjectName(QStringLiteral("OpenDialog1"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setWindowTitle(CpToQt(Title));
  dialog.setDefaultSuffix(CpToQt(DefaultExt));
  return FileDialogRun(dialog, Filter, InitialDir,
                       StrAfterLastChar(OsPathSep + FileName, OsPathSep), FileName);
}

TFormEFFile::TFormEFFile(QWidget *Owner) : TFormEFFile(Owner, TLineMode::Current) {}

TFormEFFile::TFormEFFile(QWidget *Owner, TLineMode Mode) : TLxFormMain(Owner), LineMode(Mode) {
  setObjectName(QStringLiteral("FormEFFile"));
  setWindowTitle(CpToQt("Сформированный файл"));
  resize(480, 360);
  setMinimumSize(440, 300);
  setSizeGripEnabled(true);

  MemoFile = new QPlainTextEdit(this);
  MemoFile->setObjectName(QStringLiteral("MemoFile"));
  MemoFile->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoFile->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoFile->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoFile->installEventFilter(this);
  HintSet(MemoFile, "Содержимое сформированного файла");
  // Two views share one place: this one draws lines while the build runs, and the memo gets the
  // whole text when it is over.
  MemoFileLines = new TEFFileLinesView(Lines, this);
  MemoFileLines->setObjectName(QStringLiteral("MemoFileLines"));
  MemoFileLines->setFont(MemoFile->font());
  HintSet(MemoFileLines, "Содержимое сформированного файла");
  MemoFileLines->hide();

  PanelProgress = new QWidget(this);
  PanelProgress->setObjectName(QStringLiteral("PanelProgress"));
  GaugeProgress = new QProgressBar(PanelProgress);
  GaugeProgress->setObjectName(QStringLiteral("GaugeProgress"));
  GaugeProgress->setFixedWidth(250);
  GaugeProgress->setTextVisible(false);
  GaugeProgress->setStyleSheet(
      QStringLiteral("QProgressBar::chunk { background-color: rgb(0, 0, 255); }"));
  LabelProgress = new QLabel(PanelProgress);
  LabelProgress->setObjectName(QStringLiteral("LabelProgress"));
  auto *progress = new QHBoxLayout(PanelProgress);
  progress->setContentsMargins(4, 2, 4, 2);
  progress->addWidget(GaugeProgress);
  progress->addWidget(LabelProgress, 1);
  PanelProgress->hide();
  PanelProgress->setEnabled(false);

  PanelDown = new QWidget(this);
  PanelDown->setObjectName(QStringLiteral("PanelDown"));
  BitBtnSaveA =
      ButtonMake(PanelDown, "BitBtnSaveA", "&На диск", "Записать сформированный файл на диск");
  BitBtnSave = ButtonMake(PanelDown, "BitBtnSave", "&Сохранить",
                          "Записать сформированный файл в папку (сохранить файл)");
  BitBtnFNTaxDoc = ButtonMake(PanelDown, "BitBtnFNTaxDoc", "Штрих-код",
                              "Просмотр и печать документа со штрих-кодом PDF417");
  BitBtnCancel =
      ButtonMake(PanelDown, "BitBtnCancel", "&Закрыть", "Отказаться от записи файла на диск");
  BitBtnSaveA->setDefault(true);
  BitBtnFNTaxDoc->hide();
  BitBtnFNTaxDoc->setEnabled(false);
  auto *buttons = new QHBoxLayout(PanelDown);
  buttons->setContentsMargins(4, 4, 4, 4);
  buttons->addWidget(BitBtnSaveA);
  buttons->addWidget(BitBtnSave);
  buttons->addWidget(BitBtnFNTaxDoc);
  buttons->addStretch(1);
  buttons->addWidget(BitBtnCancel);
  connect(BitBtnSaveA, &QPushButton::clicked, this, [this] { BitBtnSaveAClick(); });
  // The click goes through SaveRun, which keeps the button off while the dialog is open, so a
  // second save cannot start from it.
  connect(BitBtnSave, &QPushButton::clicked, this,
          [this] { SaveRun(BitBtnSave, [this] { BitBtnSaveClick(); }); });
  connect(BitBtnFNTaxDoc, &QPushButton::clicked, this, [this] { BitBtnFNTaxDocClick(); });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] {
    BitBtnCancelClick();
    done(mrCancel);
  });

  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  lay->addWidget(MemoFile, 1);
  lay->addWidget(MemoFileLines, 1);
  lay->addWidget(PanelProgress);
  lay->addWidget(PanelDown);

  TimerActivate = new QTimer(this);
  TimerActivate->setObjectName(QStringLiteral("TimerActivate"));
  TimerActivate->setInterval(100);
  connect(TimerActivate, &QTimer::timeout, this, &TFormEFFile::TimerActivateTimer);
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  PopupMenu1->setToolTipsVisible(true);
  // Nothing is saved before the file is built.
  SaveButtonsEnable(false);
}

TFormEFFile::~TFormEFFile() {
  CurrentLine.clear();
  Lines.clear();
}

void TFormEFFile::showEvent(QShowEvent *event) {
  // On the screen's middle at the size a descendant gave it, not over the window owning it.
  if (!event->spontaneous())
    UiScreenCentre(this);
  TLxFormMain::showEvent(event);
  FormShow();
}

// The build is not run from the show event itself: the timer gives the window time to appear. A
// later show starts the timer again, but the build does not repeat.
void TFormEFFile::FormShow() { TimerActivate->start(); }

void TFormEFFile::FormCloseQuery(bool &) {}

// Both ways of closing, the button and reject, pass through here, so a FormCloseQuery that sets
// its argument to false keeps the window open.
void TFormEFFile::done(int result) {
  bool canClose = true;
  FormCloseQuery(canClose);
  if (canClose)
    TLxFormMain::done(result);
}

// Escape in a Qt dialog arrives here. Going through the button gives the same steps as a click,
// and while the button is disabled Escape does nothing either.
void TFormEFFile::reject() { BitBtnCancel->click(); }

bool TFormEFFile::eventFilter(QObject *watched, QEvent *event) {
  // The memo adds no line on any Enter, the keypad's or with Shift; a plain one goes to the
  // window's default button.
  if (watched == MemoFile && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // The keypad's flag is masked off, so its Enter counts as a plain one; with Shift or Ctrl a
      // modifier remains and nothing is clicked.
      if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && BitBtnSaveA->isVisible() &&
          BitBtnSaveA->isEnabled())
        BitBtnSaveA->click();
      // Swallowed even when the button could not be clicked, so the memo's text never gets a new
      // line from it.
      return true;
    }
  }
  return TLxFormMain::eventFilter(watched, event);
}

void TFormEFFile::BitBtnCancelClick() {}

// Saves nothing itself: the menu's items do. They are filled in by ModalShow, so the window has to
// be opened through it.
void TFormEFFile::BitBtnSaveAClick() {
  PopupMenu1->popup(BitBtnSaveA->mapToGlobal(QPoint(0, BitBtnSaveA->height())));
}

void TFormEFFile::BitBtnSaveClick() {
  SaveDialogInit();
  FileSaveDialog();
}

void TFormEFFile::BitBtnFNTaxDocClick() {}

void TFormEFFile::ActionDiskExecute(QObject *Sender) {
  auto *item = qobject_cast<QAction *>(Sender);
  if (!item)
    return;
  const std::string name = QtToCp(item->objectName());
  if (StrLeft(name, 9) != DiskItemPrefix)
    return;
  // Must come before the folder is set, since it points InitialDir at the program's folder and
  // would undo the menu's choice.
  SaveDialogInit();
  SaveDialog1.InitialDir = StrDelLeft(name, 9);
  FileSaveDialog();
}

void TFormEFFile::SaveRun(QPushButton *Button, const std::function<void()> &Save) {
  const bool enabled = Button->isEnabled();
  Button->setEnabled(false);
  // Restoring in a destructor covers an exception from Save as well. The button gets back the
  // state it had, which need not be enabled.
  struct TAfter {
    QPushButton *Button;
    bool Enabled;
    ~TAfter() {
      Button->setEnabled(Enabled);
      Button->setFocus();
    }
  } after{Button, enabled};
  Save();
}

// The dialog save asks here for its lines, so an override can save something other than what is
// shown.
void TFormEFFile::LinesGet(std::vector<std::string> &Strings) { Strings = Lines; }

std::string TFormEFFile::FileNameShown(const std::string &Name) const {
  std::string shown;
  TextWrap(Name, 40, std::string(1, OsPathSep) + "_", shown, "\r");
  return shown;
}

std::string TFormEFFile::RestoredNameShown(const std::string &FullName, const std::string &) const {
  return FileNameShown(FullName);
}

// Returns true only once the finished file is in place. Each refusal has told the user its reason
// by then, whatever ShowDone says.
bool TFormEFFile::FileSave(const std::vector<std::string> &Strings, bool ShowDone) {
  const std::string shown = FileNameShown(SaveDialog1.FileName);
  // Only a failed build is refused here; while one is still pending, the disabled buttons keep the
  // user from saving.
  if (Build == TBuild::Failed) {
    MsgCancelTextLast("Внимание!", "Закрыть",
                      "\rФайл сформирован с ошибкой\rи не может быть записан:\r\"" + shown +
                          "\"\r");
    return false;
  }
  // Lines handed in by a writer of its own are looked at here too (decision 7).
  if (const std::string forbidden = XmlForbiddenCharFind(Strings); !forbidden.empty()) {
    MsgCancelTextLast("Внимание!", "Закрыть",
                      "\rФайл не может быть записан:\r\"" + shown + "\"\r\r" + forbidden + "\r");
    return false;
  }
  TLxFile file;
  file.FileNameSet(SaveDialog1.FileName);
  // Written whole beside the old file and then put in its place: a receiver never finds a
  // part of a file under its final name.
  file.RewriteAside();
  for (size_t k = 0; k < Strings.size(); ++k)
    file.StrWrite(EFFileLineCoded(Strings[k], FileCodePage, k == 0) + "\r\n");
  const bool ok = file.CloseReplace();
  if (!ok) {
    // The system's reason, where it gave one, on a line of its own, so the user can mend the
    // cause (fault mended: the box alone could not tell a full disk from a folder that is gone).
    MsgCancelTextLast("Внимание!", "Закрыть",
                      "\rПроизошла ошибка записи файла:\r\"" + shown + "\"!\r" + file.ReasonLine() +
                          "\rПовторите попытку после устранения причин.\r");
    return false;
  }
  if (ShowDone)
    MsgOKTextLast("Сообщение", "OK", "\rФайл:\r\"" + shown + "\"\rсохранен успешно.\r");
  return true;
}

void TFormEFFile::FileSaveDialog() {
  std::vector<std::string> strings;
  LinesGet(strings);
  // A file dialog can change the current folder of the whole process. The destructor puts it back
  // on every way out, cancelling included.
  struct TCurrentFolderKeep {
    QString Folder = QDir::currentPath();
    ~TCurrentFolderKeep() { QDir::setCurrent(Folder); }
  } keep;
  // Must be read before Execute, which overwrites FileName with the user's choice. So FileName has
  // to hold the prescribed name by the time this method is called.
  const std::string prescribed = StrAfterLastChar(OsPathSep + SaveDialog1.FileName, OsPathSep);
  if (!SaveDialog1.Execute(this))
    return;
  const std::string chosen = SaveDialog1.FileName;
  // Only the last parts are compared, so another folder is accepted while another name is not.
  if (StrAfterLastChar(OsPathSep + chosen, OsPathSep) != prescribed) {
    SaveDialog1.FileName =
        StrBeforeOrEmpty(chosen, std::string(1, OsPathSep)) + OsPathSep + prescribed;
    MsgOKTextLast("Внимание!", "Да",
                  "\rИмя файла не должно изменяться!\rБудет восстановлено предписанное имя:\r\"" +
                      RestoredNameShown(SaveDialog1.FileName, prescribed) + "\"\r");
  }
  FileSave(strings, true);
}

// Saves without a dialog, so InitialDir and FileName must be set beforehand. FileName must be a
// bare name on entry and holds the full path afterwards, so it has to be set again before another
// call. It takes Lines directly, not through LinesGet, and failures still open a message box.
bool TFormEFFile::FileSaveQuiet() {
  SaveDialog1.FileName = PathSlashAdd(SaveDialog1.InitialDir) + SaveDialog1.FileName;
  return FileSave(Lines, false);
}

void TFormEFFile::SaveDialogInit() {
  SaveDialog1.InitialDir = OsProgramFolder();
  SaveDialog1.FileName.clear();
}

void TFormEFFile::ProgressReset() {
  // A range of 0 to 0 makes Qt show a busy indicator, which stays until the build sets a real
  // range.
  GaugeProgress->setRange(0, 0);
  GaugeProgress->setValue(0);
  LabelProgress->clear();
}

// Empty here: a descendant writes its lines in it. A build fails by throwing or by leaving a
// reason in BuildRefused.
void TFormEFFile::FileBuild() {}

int TFormEFFile::ModalShow() {
  // The list is made anew at each opening, so volumes mounted since then appear and none is listed
  // twice.
  PopupMenu1->clear();
  // In place of the drive letters: the home folder and each mounted removable or network
  // volume, by name; the item's name and hint carry its folder.
  for (const TOsVolume &volume : OsVolumes()) {
    QString caption = volume.Home ? CpToQt("Домашняя папка") : CpToQt(volume.Name);
    // In a menu text a single ampersand marks the shortcut letter and is not shown, so a volume
    // named "A&B" needs it doubled.
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction *item = PopupMenu1->addAction(caption);
    item->setObjectName(CpToQt(DiskItemPrefix + volume.Folder));
    item->setStatusTip(CpToQt("Сохранение на диск " + volume.Folder));
    item->setToolTip(item->statusTip());
    item->setEnabled(true);
    connect(item, &QAction::triggered, this,
            [this, item] { SaveRun(BitBtnSaveA, [this, item] { ActionDiskExecute(item); }); });
  }
  return UiModalShow(this);
}

void TFormEFFile::TimerActivateTimer() {
  // The timer keeps running in this case and tries again at its next tick.
  if (!isVisible())
    return;
  // Stopped before the build: FileBuild may process events, and another tick would find Build
  // still pending and start a second build inside the first.
  TimerActivate->stop();
  if (Build != TBuild::Pending)
    return; // lines are built once
  ProgressReset();
  PanelProgress->setEnabled(true);
  PanelProgress->show();
  MemoFile->hide();
  MemoFileLines->ShownSet(Lines.size());
  MemoFileLines->show();
  // A build that failed is told and its part of a file cannot be saved (decision 7).
  std::string error;
  try {
    FileBuild();
    // A value with a control character fails the build (decision 7).
    if (BuildRefused.empty())
      BuildRefused = XmlForbiddenCharFind(Lines);
    Build = BuildRefused.empty() ? TBuild::Done : TBuild::Failed;
    error = BuildRefused;
  } catch (const std::exception &e) {
    Build = TBuild::Failed;
    error = e.what();
  } catch (...) {
    // Nothing can be read from such an exception, so error stays empty and the box shows just the
    // general text.
    Build = TBuild::Failed;
  }
  PanelProgress->hide();
  PanelProgress->setEnabled(false);
  ProgressReset();
  MemoFileLines->hide();
  // A failed build is shown as well, as far as it got; only saving is denied.
  MemoShow();
  MemoFile->show();
  MemoFile->moveCursor(QTextCursor::Start);
  MemoFile->setFocus();
  SaveButtonsEnable(Build == TBuild::Done);
  if (Build == TBuild::Failed)
    MsgOK("Внимание!",
          "\rОшибка формирования файла!\r" + (error.empty() ? std::string() : error + "\r"), "OK");
}

void TFormEFFile::SaveButtonsEnable(bool enabled) {
  BitBtnSaveA->setEnabled(enabled);
  BitBtnSave->setEnabled(enabled);
  // The barcode button counts only where a descendant shows it.
  if (!BitBtnFNTaxDoc->isHidden())
    BitBtnFNTaxDoc->setEnabled(enabled);
}

namespace {
// Asks Qt for a number of its own, so that customEvent can tell this event from others.
const QEvent::Type MemoCatchUpEvent = QEvent::Type(QEvent::registerEventType());
} // namespace

void TFormEFFile::LineFinish(const std::string &line) {
  Lines.push_back(line);
  // Delivered where the build next processes messages, with every line written until then.
  if (!MemoPending) {
    // Keeps at most one event in the queue: a thousand lines written between two rounds of
    // messages cost one refresh, not a thousand.
    MemoPending = true;
    // Qt owns a posted event and deletes it after delivery, so it must come from new and must not
    // be deleted here.
    QCoreApplication::postEvent(this, new QEvent(MemoCatchUpEvent));
  }
}

void TFormEFFile::customEvent(QEvent *event) {
  if (event->type() != MemoCatchUpEvent)
    return TLxFormMain::customEvent(event);
  // Cleared before the view is refreshed, so that the next line written posts a new event.
  MemoPending = false;
  MemoFileLines->ShownSet(Lines.size());
}

void TFormEFFile::MemoShow() {
  QStringList shown;
  shown.reserve(qsizetype(Lines.size()));
  for (const std::string &line : Lines)
    shown.append(CpToQt(line));
  // The whole text goes in with one call, which spares the memo a new layout for each line.
  MemoFile->setPlainText(shown.join(QLatin1Char('\n')));
}

TEFFileLinesView::TEFFileLinesView(const std::vector<std::string> &Lines, QWidget *Parent)
    : QAbstractScrollArea(Parent), FLines(Lines) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
}

void TEFFileLinesView::ShownSet(size_t Count) {
  Count = std::min(Count, FLines.size());
  // Only lines not yet measured are looked at: going from 100 to 103 measures 100, 101 and 102. If
  // the count has shrunk the search starts at 0, though FWidest itself never gets smaller.
  for (size_t i = Count < FShown ? 0 : FShown; i < Count; ++i)
    FWidest = std::max(FWidest, FLines[i].size());
  FShown = Count;
  RangesSet();
  // Comes after RangesSet, as the maximum must be the new one already; the view thus follows the
  // latest line.
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
  viewport()->update();
}

QString TEFFileLinesView::toPlainText() const {
  QStringList shown;
  for (size_t i = 0; i < FShown && i < FLines.size(); ++i)
    shown.append(CpToQt(FLines[i]));
  return shown.join(QLatin1Char('\n'));
}

void TEFFileLinesView::RangesSet() {
  const QFontMetrics metrics = fontMetrics();
  // At least one row, even in a viewport lower than a line, so that the page step is never 0.
  const int rows = std::max(1, viewport()->height() / metrics.lineSpacing());
  verticalScrollBar()->setPageStep(rows);
  // The vertical bar counts lines and its value is the topmost one: 100 lines with 30 fitting give
  // a range of 0 to 70.
  verticalScrollBar()->setRange(0, std::max(0, int(FShown) - rows));
  horizontalScrollBar()->setPageStep(viewport()->width());
  // The horizontal bar counts pixels. The width is an estimate from the longest line's length: 80
  // characters of 7 pixels in a viewport of 400 give a range of 0 to 160.
  horizontalScrollBar()->setRange(
      0, std::max(0, int(FWidest) * metrics.averageCharWidth() - viewport()->width()));
}

void TEFFileLinesView::resizeEvent(QResizeEvent *event) {
  QAbstractScrollArea::resizeEvent(event);
  RangesSet();
}

void TEFFileLinesView::paintEvent(QPaintEvent *) {
  QPainter painter(viewport());
  const QFontMetrics metrics = fontMetrics();
  const int step = metrics.lineSpacing();
  const int x = 4 - horizontalScrollBar()->value();
  // Drawing starts at the top visible line and stops at the lower edge, so its cost does not grow
  // with the file.
  size_t line = size_t(verticalScrollBar()->value());
  // Both limits are needed, because Lines can become shorter than the count last set. The ascent
  // is added below because drawText takes the baseline, not the top.
  for (int y = 0; y < viewport()->height() && line < FShown && line < FLines.size();
       y += step, ++line)
    painter.drawText(x, y + metrics.ascent(), CpToQt(FLines[line]));
}

// Ends the line that TagBegin and AttrAdd may have begun; with CurrentLine empty it simply adds
// Text.
void TFormEFFile::LineAdd(const std::string &Text) {
  LineFinish(CurrentLine + Text);
  CurrentLine.clear();
}

void TFormEFFile::TagAdd(int Level, const std::string &Tag, bool Closing) {
  LineAdd(StrOfChar(' ', Level) + "<" + (Closing ? "/" : "") + Tag + ">");
}

// Opens a tag's head, to be followed by AttrAdd calls and then TagEnd. In Current mode the head
// gathers in CurrentLine up to TagEnd; in the other modes it becomes a line at once, and each
// attribute gets its own.
void TFormEFFile::TagBegin(int Level, const std::string &Tag) {
  CurrentLine += StrOfChar(' ', Level) + "<" + Tag;
  HeadLevel = Level;
  if (LineMode != TLineMode::Current)
    LineAdd({});
}

// Attribute values here and element values below are escaped, as by every XML writer of the
// tree (decision 5).
void TFormEFFile::AttrAdd(int Level, const std::string &Name, const std::string &Value) {
  // Quotes in the value are dropped, not escaped: A"B is written as AB.
  const std::string attr = Name + "=\"" + XmlEscape(QuotesRemove(Value)) + "\"";
  // Level counts only in Own mode. In Current mode it is ignored, and in the remaining mode
  // attributes stand two blanks deeper than their tag: a tag at 4 puts them at 6.
  if (LineMode == TLineMode::Current)
    CurrentLine += " " + attr;
  else
    LineAdd(StrOfChar(' ', LineMode == TLineMode::Own ? Level : HeadLevel + 2) + attr);
}

// Text goes just before the closing bracket, so "/" ends an empty element. In Current mode there
// is no indent, as this continues a line already begun.
void TFormEFFile::TagEnd(int Level, const std::string &Text) {
  LineAdd((LineMode != TLineMode::Current ? StrOfChar(' ', Level) : std::string()) + Text + ">");
}

// Tag is written as given and only Value is escaped. LineAdd puts CurrentLine in front, so a head
// still open must be ended with TagEnd first.
void TFormEFFile::ElementAdd(int Level, const std::string &Tag, const std::string &Value) {
  LineAdd(StrOfChar(' ', Level) + "<" + Tag + ">" + XmlEscape(Value) + "</" + Tag + ">");
}

TFormEFFileOwnLines::TFormEFFileOwnLines(QWidget *Owner) : TFormEFFile(Owner, TLineMode::Own) {}

void EFFileFloppyButtonSet(TFormEFFile &Window) {
  Window.BitBtnSaveA->setText(CpToQt("&На дискету"));
  HintSet(Window.BitBtnSaveA, "Записать сформированный файл на дискету (магнитный носитель)");
  HintSet(Window.BitBtnSave, "Записать сформированный файл на диск (сохранить файл)");
}

// Drive letters do not exist here: drive A, the diskette, is the first removable mount the
// user can write to (the platform's stand-in for drives), and without one the home folder.
std::string EFFileFloppyFolder() {
  const std::vector<std::string> removable = OsRemovableMounts();
  return removable.empty() ? OsHomeFolder() : removable.front();
}

TFormEFFileFloppy::TFormEFFileFloppy(QWidget *Owner) : TFormEFFile(Owner) {
  EFFileFloppyButtonSet(*this);
}

// The folder is looked up at each save, so a medium put in after the window opened is found. It is
// set after SaveDialogInit, which would overwrite it.
void EFFileFloppySave(TFormEFFile &Window) {
  Window.SaveRun(Window.BitBtnSaveA, [&Window] {
    Window.SaveDialogInit();
    Window.SaveDialog1.InitialDir = EFFileFloppyFolder();
    Window.FileSaveDialog();
  });
}

void TFormEFFileFloppy::BitBtnSaveAClick() { EFFileFloppySave(*this); }

void TFormEFFileFloppy::LinesGet(std::vector<std::string> &Strings) {
  // What is saved comes from DoSavePrepare alone, not from the lines on screen. Its default adds
  // nothing, so a descendant has to fill the list.
  Strings.clear();
  DoSavePrepare(Strings);
}

void TFormEFFileFloppy::DoSavePrepare(std::vector<std::string> &) {}

// Leaves out the volume menu, since this window's button saves straight away and does not open it.
int TFormEFFileFloppy::ModalShow() { return UiModalShow(this); }

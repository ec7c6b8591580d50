#pragma once
// The electronic file window: builds a report file's lines once the window shows, shows them,
// and writes them under the prescribed file name into the program folder, onto a chosen
// mount point or into a folder chosen in the save dialog. Plug-ins derive from it and supply
// the name (SaveDialogInit) and the content (FileBuild).
#include "framework/ui/LxForm.h"

#include <QAbstractScrollArea>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

// "&", "<" and ">" as XML entities (house decision 5); with Quotes also the double quote.
std::string XmlEscape(const std::string &Text, bool Quotes = false);
// The text without its double-quote characters.
std::string QuotesRemove(const std::string &Text);
// For the lines of an XML file (its first line the declaration): what the boxes say of the
// first character that XML forbids (a control character other than tab and line ends), with
// the attribute or element that holds it and its value; empty when there is none.
std::string XmlForbiddenCharFind(const std::vector<std::string> &Lines);

// The code page a report file is written in: the lines are built and shown in windows-1251
// and recoded line by line when the file is saved.
enum class TEFFileCodePage {
  Cp1251,
  Utf8Bom, // UTF-8, the first line preceded by the byte-order mark
  Cp866,   // the DOS page of the flat exchange files
};
// One built line as the file holds it; First marks the first line of the file.
std::string EFFileLineCoded(const std::string &Line, TEFFileCodePage CodePage, bool First);

// The save dialog's target: initial folder and file name.
class TLxSaveDialog {
public:
  std::string Title;      // empty: the platform's own
  std::string DefaultExt; // added to a name typed without one
  std::string InitialDir;
  std::string FileName;
  std::string Filter = "(*.*) Все файлы|*.*";
  // Runs the dialog; on confirmation FileName is the chosen full name.
  bool Execute(QWidget *Parent);
};

// The open dialog of a text file to read: its title, filter, default extension, first folder
// and the name it offers (FileName, when set).
class TLxOpenDialog {
public:
  std::string Title;
  std::string InitialDir;
  std::string FileName;
  std::string Filter = "(*.*) Все файлы|*.*";
  std::string DefaultExt;
  // Runs the dialog; on confirmation FileName is the chosen existing file's full name.
  bool Execute(QWidget *Parent);
};

// What stands in the memo's place while a file is built: the lines written so far, of which
// only those on the screen are laid out, so that a large file lists its lines as they are
// written without its build waiting on the memo.
class TEFFileLinesView : public QAbstractScrollArea {
  Q_OBJECT
  Q_PROPERTY(QString plainText READ toPlainText)
public:
  TEFFileLinesView(const std::vector<std::string> &Lines, QWidget *Parent);
  // The first Count lines are shown, the last of them in view.
  void ShownSet(size_t Count);
  QString toPlainText() const;

protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

private:
  void RangesSet();
  const std::vector<std::string> &FLines;
  size_t FShown = 0;
  size_t FWidest = 0; // characters of the longest line shown
};

class TFormEFFile : public TLxFormMain {
  Q_OBJECT
public:
  explicit TFormEFFile(QWidget *Owner = nullptr);
  ~TFormEFFile() override;

  enum class TBuild { Pending, Done, Failed };
  TBuild BuildState() const { return Build; }
  // Current: tags and attributes gather on the current line. Own: every call writes a line
  // of its own, indented by its level (the older plug-ins' files). OwnUnderHead: the same,
  // each attribute two deeper than the head of its element, whatever level it is given.
  enum class TLineMode { Current, Own, OwnUnderHead };
  TLineMode LineModeGet() const { return LineMode; }

  // The code page the file is saved in; windows-1251 unless the writer sets another.
  TEFFileCodePage FileCodePage = TEFFileCodePage::Cp1251;

  std::string CurrentLine; // the line being assembled
  std::vector<std::string> Lines;
  TLxSaveDialog SaveDialog1;

  QPlainTextEdit *MemoFile;
  TEFFileLinesView *MemoFileLines; // in the memo's place while the file is built
  QWidget *PanelProgress;
  QProgressBar *GaugeProgress;
  QLabel *LabelProgress;
  QWidget *PanelDown;
  QPushButton *BitBtnSaveA, *BitBtnSave, *BitBtnFNTaxDoc, *BitBtnCancel;
  QTimer *TimerActivate;
  QMenu *PopupMenu1;

  virtual void FormShow();
  virtual void FormCloseQuery(bool &CanClose);
  virtual void BitBtnCancelClick();
  virtual void BitBtnSaveAClick();
  virtual void BitBtnSaveClick();
  virtual void BitBtnFNTaxDocClick();
  virtual void LinesGet(std::vector<std::string> &Strings);
  virtual bool FileSave(const std::vector<std::string> &Strings, bool ShowDone);
  virtual void FileSaveDialog();
  virtual void SaveDialogInit();
  virtual void ProgressReset();
  virtual void FileBuild();
  // Rebuilds the drive menu and shows the window modally; callers show the window so.
  virtual int ModalShow();

  // Writes the lines into the dialog's initial folder + file name, without messages of
  // success.
  bool FileSaveQuiet();
  void TimerActivateTimer();
  // Serves every item of the drive menu.
  void ActionDiskExecute(QObject *Sender);
  // Runs a save of Button's: the button is disabled meanwhile and takes the focus again after.
  void SaveRun(QPushButton *Button, const std::function<void()> &Save);

  // Line writers. Values are written as XML text: attribute values lose their double quotes.
  void LineAdd(const std::string &Text);
  void TagAdd(int Level, const std::string &Tag, bool Closing);
  void TagBegin(int Level, const std::string &Tag);
  void AttrAdd(int Level, const std::string &Name, const std::string &Value);
  void TagEnd(int Level, const std::string &Text);
  void ElementAdd(int Level, const std::string &Tag, const std::string &Value);

protected:
  TFormEFFile(QWidget *Owner, TLineMode Mode);
  // Set by a build that lost part of the file: the lines are shown but cannot be saved, and
  // the text says why.
  std::string BuildRefused;
  // A file name as the boxes of saving show it: lines of at most 40 characters broken after
  // a separator or "_".
  virtual std::string FileNameShown(const std::string &Name) const;
  // The name the box of a changed file name says is put back: the full name in the chosen
  // folder, as FileNameShown breaks it (a descendant may show the prescribed name alone).
  virtual std::string RestoredNameShown(const std::string &FullName,
                                        const std::string &Prescribed) const;

  void showEvent(QShowEvent *event) override;
  void done(int result) override;
  void reject() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void LineFinish(const std::string &line);
  // The memo shows the built lines at once when the build has ended; until then the lines
  // view in its place lists them as they are written, catching up whenever the build lets
  // messages through.
  void MemoShow();
  void customEvent(QEvent *event) override;
  void SaveButtonsEnable(bool enabled);
  TLineMode LineMode;
  int HeadLevel = 0;        // of the element head written last
  bool MemoPending = false; // a catch-up of the lines view is posted
  TBuild Build = TBuild::Pending;
};

// The older windows' "&На дискету" save button: its captions, and the folder its save dialog
// opens on (drive letters do not exist here: the first removable medium mounted, and without
// one the user's home folder).
void EFFileFloppyButtonSet(TFormEFFile &Window);
std::string EFFileFloppyFolder();
// What that button runs: the save dialog opened on the diskette's folder, no drive menu.
void EFFileFloppySave(TFormEFFile &Window);

// The window for plug-ins whose files have every tag, attribute and tag end on a line of its
// own: no current line is kept.
class TFormEFFileOwnLines : public TFormEFFile {
  Q_OBJECT
public:
  explicit TFormEFFileOwnLines(QWidget *Owner = nullptr);
};

// The older window of the pension fund's personal records plug-in: its save button writes to
// a diskette ("&На дискету", the save dialog opened on the root folder, no drive menu), the
// lines to save are what DoSavePrepare gives (nothing in this base: each writer supplies
// them), and its one line writer is LineAdd.
class TFormEFFileFloppy : public TFormEFFile {
  Q_OBJECT
public:
  explicit TFormEFFileFloppy(QWidget *Owner = nullptr);

  void BitBtnSaveAClick() override;
  void LinesGet(std::vector<std::string> &Strings) override;
  int ModalShow() override;
  // The lines the save dialog writes; empty in the base.
  virtual void DoSavePrepare(std::vector<std::string> &Strings);

private:
  using TFormEFFile::AttrAdd;
  using TFormEFFile::ElementAdd;
  using TFormEFFile::TagAdd;
  using TFormEFFile::TagBegin;
  using TFormEFFile::TagEnd;
};

/*
 * Runs report file windows from building their lines to saving them, and checks the text on
 * screen, the messages and the bytes on disk. ModalShow blocks, so tests that call it queue their
 * steps on TScriptedUser first; the steps run in queue order as dialogs appear, often nested: a
 * click in the first step opens the save dialog, which the next step answers, and then a message
 * for the step after. TReportFile supplies the lines, SaveDialogInit sets folder and name, and the
 * save writes there. Texts are cp1251, one byte a character, and the tests compare them as such.
 * The EFFileLines tests need no window and check the line writer and its helpers directly.
 */
#include "framework/output/EFFile.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/tests/LxMsgTest.h"
#include "platform/os/Cp1251.h"
#include "platform/os/OsPath.h"
#include "platform/os/OsSystem.h"
#include "platform/ui/UiText.h"
#include "testkit/DiskFault.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using EFFileTest = TLxMsgTest;

// As the first line of a list it makes the list count as XML: the control character check finds
// nothing in a list that starts with "ИНН=7707083893" instead, even with code 1 in it.
const char XmlDeclPlainForTest[] = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>";

// A report file window as a plug-in writes one.
class TReportFile : public TFormEFFile {
public:
  // The folder must end in "/", because DialogAnswer compares it with the dialog's directory plus
  // a slash.
  explicit TReportFile(std::string folder) : Folder(std::move(folder)) {}
  // The base runs first, so that the folder and name set here are the ones that stand. Tests
  // change Folder later and call this again to make the change count.
  void SaveDialogInit() override {
    TFormEFFile::SaveDialogInit();
    SaveDialog1.InitialDir = Folder;
    SaveDialog1.FileName = "NO_RASCHSV_7700_7700_7707083893770701001_20170401_A1B2.xml";
  }
  // Produces ExpectedLines. The number given to a tag or element is its indent in spaces, so level
  // 2 puts two spaces before "<Документ".
  void FileBuild() override {
    // Sampled during the build, since the panel is hidden again by the time a test step can look
    // at it.
    ProgressShown = PanelProgress->isVisible() && PanelProgress->isEnabled();
    // Leaves the gauge at 3 of 5 and a text in the label, so a test can tell that the window
    // clears them afterwards rather than finding them untouched.
    GaugeProgress->setRange(0, 5);
    GaugeProgress->setValue(3);
    LabelProgress->setText(CpToQt("Раздел 1"));
    // Fails after the progress is set but before the first LineAdd, so a failed build has no lines
    // yet still has progress to clear away.
    if (Fail)
      throw std::runtime_error("Нет данных раздела 1");
    LineAdd("<?xml version=\"1.0\" encoding=\"windows-1251\"?>");
    TagBegin(0, "Файл");
    AttrAdd(0, "ИдФайл", FileId);
    AttrAdd(0, "ВерсФорм", "5.01");
    // The second argument goes before the closing bracket: "" gives ">" and leaves the element
    // open, while "/" gives "/>" and ends it.
    TagEnd(0, "");
    TagBegin(2, "Документ");
    AttrAdd(2, "КНД", "1151111");
    AttrAdd(2, "ДатаДок", "01.04.2017");
    TagEnd(2, "/");
    // Element text keeps its quotes and has only &, < and > escaped; an attribute value loses its
    // quotes, as FileId shows.
    ElementAdd(2, "НаимОрг", "ООО \"Рога & Копыта\" <филиал>");
    TagAdd(0, "Файл", true);
  }
  // Saves without asking, so SaveDialogInit has to come first: FileSaveQuiet writes to the folder
  // and name which that sets.
  void BitBtnFNTaxDocClick() override {
    SaveDialogInit();
    BarcodeSaved = FileSaveQuiet();
  }
  std::string Folder;
  // Holds the characters that need care in an attribute: & < > are escaped and the quotes dropped,
  // giving A&amp;B &lt;C&gt;. One test puts control characters here to make the build fail.
  std::string FileId = "A&B <\"C\">";
  bool Fail = false;
  bool BarcodeSaved = false;
  bool ProgressShown = false;
};

// The memo is expected to show these lines joined by a line feed, the saved file to hold them with
// CR LF after each.
const std::vector<std::string> ExpectedLines = {
    "<?xml version=\"1.0\" encoding=\"windows-1251\"?>",
    "<Файл ИдФайл=\"A&amp;B &lt;C&gt;\" ВерсФорм=\"5.01\">",
    "  <Документ КНД=\"1151111\" ДатаДок=\"01.04.2017\"/>",
    "  <НаимОрг>ООО \"Рога &amp; Копыта\" &lt;филиал&gt;</НаимОрг>",
    "</Файл>",
};

// The last line gets its CR LF too, and an empty list gives an empty string.
std::string FileOfLines(const std::vector<std::string> &lines) {
  std::string bytes;
  for (const auto &l : lines)
    bytes += l + "\r\n";
  return bytes;
}

// Waits up to 5 seconds for the build to leave Pending, whether it ends as Done or Failed, so the
// caller must still check which. qWaitFor keeps processing events, which lets the build run, and
// lets a failure message appear and be answered inside this wait.
TFormEFFile *Built(QDialog *d) {
  auto *form = dynamic_cast<TFormEFFile *>(d);
  EXPECT_NE(form, nullptr);
  // The null test in the lambda turns a dialog of another type into a failed wait instead of a
  // crash.
  EXPECT_TRUE(QTest::qWaitFor(
      [form] { return form && form->BuildState() != TFormEFFile::TBuild::Pending; }, 5000));
  return form;
}

// The save dialog: checks where it opens and confirms the name typed in it.
TScriptedUser::TStep DialogAnswer(const std::string &folder, const std::string &prescribed,
                                  const std::string &typed) {
  // Captures by value because the step runs long after DialogAnswer has returned, when temporaries
  // such as dir.Path() no longer exist.
  return [=](QDialog *d) {
    auto *dialog = qobject_cast<QFileDialog *>(d);
    ASSERT_NE(dialog, nullptr);
    // absolutePath has no slash at the end while the folders passed in have one, hence the slash
    // added before comparing.
    EXPECT_EQ(OsSuitePath(dialog->directory().absolutePath().toUtf8().toStdString()) + "/", folder);
    // Guards the first() call below, which must not be made on an empty list.
    ASSERT_FALSE(dialog->selectedFiles().isEmpty());
    const std::string selected =
        OsSuitePath(dialog->selectedFiles().first().toUtf8().toStdString());
    EXPECT_EQ(StrAfterLastChar(selected, '/'), prescribed);
    // Either a bare name or a full path: a full path also moves the dialog to that folder, which
    // is how one test saves into a subfolder.
    dialog->selectFile(CpToQt(typed));
    static_cast<QDialog *>(dialog)->accept(); // QFileDialog's own is protected
  };
}

std::string Label(QDialog *d) { return LabelText(d, "Label1"); }
// Joins with a line feed between lines and none at the end, as toPlainText returns them. The
// separator depends on the text gathered so far, so the first line must not be empty.
std::string MemoOfLines(const std::vector<std::string> &lines) {
  std::string text;
  for (const auto &l : lines)
    text += (text.empty() ? "" : "\n") + l;
  return text;
}

// The main path. The first step checks the built window and clicks save; the steps for the save
// dialog and the success message run inside that click, so the file can be read right after it.
TEST_F(EFFileTest, BuildsAfterShowingEscapesValuesAndSavesUnderThePrescribedName) {
  TTempFolder dir;
  TReportFile form(dir.Path());
  const std::string name = "NO_RASCHSV_7700_7700_7707083893770701001_20170401_A1B2.xml";
  auto &user = TScriptedUser::Get();
  user.Then([&](QDialog *d) {
    EXPECT_EQ(QtToCp(d->windowTitle()), "Сформированный файл");
    EXPECT_TRUE(form.Lines.empty()); // nothing before the window shows
    Built(d);
    EXPECT_EQ(form.BuildState(), TFormEFFile::TBuild::Done);
    EXPECT_EQ(form.Lines, ExpectedLines);
    EXPECT_EQ(QtToCp(form.MemoFile->toPlainText()), MemoOfLines(ExpectedLines));
    EXPECT_TRUE(form.ProgressShown);
    EXPECT_FALSE(form.PanelProgress->isVisible());
    // FileBuild had set a maximum of 5 and a label text, so zero and empty here show that the
    // window resets its progress after a build.
    EXPECT_EQ(form.GaugeProgress->maximum(), 0);
    EXPECT_TRUE(form.LabelProgress->text().isEmpty());
    // Filling the memo must leave the cursor at the start, so that the user sees the head of the
    // file and not its end.
    EXPECT_EQ(form.MemoFile->textCursor().position(), 0);
    EXPECT_FALSE(form.BitBtnFNTaxDoc->isVisible());
    EXPECT_TRUE(form.BitBtnSave->isEnabled());
    SaveScreenshot(d, "EFFile");
    ClickButton(d, "BitBtnSave");
    EXPECT_EQ(FileBytes(dir / name), FileOfLines(ExpectedLines));
    ClickButton(d, "BitBtnCancel");
  });
  user.Then(DialogAnswer(dir.Path(), name, name));
  user.Then([&](QDialog *d) {
    EXPECT_EQ(QtToCp(d->windowTitle()), "Сообщение");
    std::string shown;
    // The expected wrapping is computed, not spelled out, because the length of the temporary
    // folder's path varies from run to run. The loop below then checks the limit of 40
    // independently.
    TextWrap(dir / name, 40, "/_", shown, "\n");
    EXPECT_EQ(Label(d), "\nФайл:\n\"" + shown + "\"\nсохранен успешно.\n");
    std::string rest = shown, piece;
    // The second condition keeps the loop going for the last piece, which has no line feed after
    // it; clearing the piece in the body is what lets the loop end.
    while (StrSplitChar(piece, rest, '\n') || !piece.empty()) {
      EXPECT_LE(piece.size(), 40u);
      piece.clear();
    }
    ClickButton(d, "OKButton");
  });
  EXPECT_EQ(form.ModalShow(), mrCancel);
  // Saving does not rebuild.
  EXPECT_EQ(form.Lines.size(), ExpectedLines.size());
}

// The user may choose the folder but not the name: typing "Отчеты/my.xml" saves into "Отчеты"
// under the prescribed name, after a warning that shows the full restored path.
TEST_F(EFFileTest, AnotherNameTypedInTheDialogIsPutBack) {
  TTempFolder dir;
  TReportFile form(dir.Path());
  const std::string name = "NO_RASCHSV_7700_7700_7707083893770701001_20170401_A1B2.xml";
  ASSERT_TRUE(OsFolderCreate(dir / "Отчеты"));
  auto &user = TScriptedUser::Get();
  user.Then([&](QDialog *d) {
    Built(d);
    ClickButton(d, "BitBtnSave");
    // Reached only after the click has run through the save dialog, the warning and the success
    // message; ends the modal window so that ModalShow returns.
    d->done(mrCancel);
  });
  user.Then(DialogAnswer(dir.Path(), name, dir / "Отчеты/my.xml"));
  user.Then([&](QDialog *d) {
    EXPECT_EQ(QtToCp(d->windowTitle()), "Внимание!");
    std::string shown;
    TextWrap(dir / "Отчеты/" + name, 40, "/_", shown, "\n");
    EXPECT_EQ(Label(d), "\nИмя файла не должно изменяться!\nБудет восстановлено предписанное "
                        "имя:\n\"" +
                            shown + "\"\n");
    EXPECT_EQ(QtToCp(d->findChild<QPushButton *>(QStringLiteral("OKButton"))->text()), "Да");
    ClickButton(d, "OKButton");
  });
  user.Press("OKButton"); // saved
  form.ModalShow();
  EXPECT_EQ(FileBytes(dir / "Отчеты/" + name), FileOfLines(ExpectedLines));
  EXPECT_FALSE(OsFileExists(dir / "Отчеты/my.xml"));
}

// "На диск" offers the home folder and the mounted flash drive and network share, by name,
// and saves into the one chosen.
TEST_F(EFFileTest, DriveMenuOffersTheHomeFolderAndTheVolumesAndSavesIntoTheChosenOne) {
  // Three folders keep the cases apart: dir is the report's usual folder, which the menu choice
  // must override, root stands for the file system of the mount table, and home is the home
  // folder.
  TTempFolder dir, root, home;
  const QByteArray homeWas = qgetenv("HOME");
  // Paths in the tests are cp1251 while the environment takes UTF-8, so the path is converted
  // first; the same holds for the mount table below.
  qputenv("HOME", QByteArray::fromStdString(Utf8OfCp1251(home.Path())));
  for (const char *folder : {"media", "media/anna", "media/anna/KINGSTON", "srv", "srv/docs"})
    ASSERT_TRUE(OsFolderCreate(root / folder));
  // The first two entries, proc and the root file system, must not be offered; the flash drive and
  // the network share must.
  FileBytesWrite(root / "mounts", "proc /proc proc rw 0 0\n"
                                  "/dev/vda / ext4 rw,relatime 0 0\n"
                                  "/dev/sdb1 /media/anna/KINGSTON vfat rw,nosuid 0 0\n"
                                  "//server/docs /srv/docs cifs rw 0 0\n");
  // The second argument is put before the mount points read from the table: /srv/docs becomes a
  // folder below root, so nothing on the real machine is touched.
  OsMountTableSet(Utf8OfCp1251(root / "mounts"), Utf8OfCp1251(root.Path()));
  // Undoes both global settings in its destructor, so they are restored even when an ASSERT leaves
  // the test early. Being declared before the form, it runs after the form is destroyed.
  struct TBack {
    QByteArray Home;
    ~TBack() {
      OsMountTableSet({}, {});
      qputenv("HOME", Home);
    }
  } back{homeWas};
  TReportFile form(dir.Path());
  const std::string name = "NO_RASCHSV_7700_7700_7707083893770701001_20170401_A1B2.xml";
  const std::string flash = root / "media/anna/KINGSTON/";
  auto &user = TScriptedUser::Get();
  user.Then([&](QDialog *d) {
    Built(d);
    const auto items = form.PopupMenu1->actions();
    // The home folder comes first, then the volumes in table order, each under the last part of
    // its mount point: /srv/docs is offered as "docs".
    const std::vector<std::pair<std::string, std::string>> offered = {
        {"Домашняя папка", home.Path()}, {"KINGSTON", flash}, {"docs", root / "srv/docs/"}};
    // An ASSERT, because the loop below indexes items by the expected count.
    ASSERT_EQ(items.size(), static_cast<qsizetype>(offered.size()));
    for (size_t k = 0; k < offered.size(); ++k) {
      EXPECT_EQ(QtToCp(items[k]->text()), offered[k].first);
      EXPECT_EQ(QtToCp(items[k]->objectName()), "PopupMenu" + offered[k].second);
      EXPECT_EQ(QtToCp(items[k]->statusTip()), "Сохранение на диск " + offered[k].second);
      EXPECT_TRUE(items[k]->isEnabled());
    }
    // The menu drops down under "На диск", left-aligned with it.
    ClickButton(d, "BitBtnSaveA");
    EXPECT_TRUE(form.PopupMenu1->isVisible());
    // The point (0, height) of the button is its lower left corner, and the menu's own position is
    // expected to be exactly there.
    EXPECT_EQ(form.PopupMenu1->pos(),
              form.BitBtnSaveA->mapToGlobal(QPoint(0, form.BitBtnSaveA->height())));
    // The flash drive chosen: the dialog opens there with the prescribed name.
    QTest::mouseClick(form.PopupMenu1, Qt::LeftButton, {},
                      form.PopupMenu1->actionGeometry(items[1]).center());
    EXPECT_FALSE(form.PopupMenu1->isVisible());
    // The click on the menu item has used up its save. A second dialog opened by this call would
    // upset the steps queued below.
    form.ActionDiskExecute(form.BitBtnSave); // not a menu item: nothing
    d->done(mrCancel);
  });
  // Expects the flash drive although SaveDialogInit sets dir as the initial folder: the folder of
  // the chosen menu item wins.
  user.Then(DialogAnswer(flash, name, name));
  user.Press("OKButton");
  form.ModalShow();
  EXPECT_EQ(FileBytes(flash + name), FileOfLines(ExpectedLines));
}

// Enter in the memo, from the main keys or the keypad, with or without Shift, never adds a
// line; without Shift it presses "На диск", which drops the drive menu down.
TEST_F(EFFileTest, EnterInTheMemoAddsNoLineAndPressesTheDefaultButton) {
  TTempFolder dir;
  TReportFile form(dir.Path());
  auto &user = TScriptedUser::Get();
  user.Then([&](QDialog *d) {
    Built(d);
    const QString memo = form.MemoFile->toPlainText();
    struct TCase {
      Qt::Key Key;
      Qt::KeyboardModifiers Shift;
      bool Presses;
    };
    // The keypad key arrives with KeypadModifier set, so a check for "no modifiers" alone would
    // miss it; the last case has both modifiers and must still count as Shift.
    for (const TCase &c : {TCase{Qt::Key_Return, Qt::NoModifier, true},
                           TCase{Qt::Key_Enter, Qt::KeypadModifier, true},
                           TCase{Qt::Key_Return, Qt::ShiftModifier, false},
                           TCase{Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier, false}}) {
      SCOPED_TRACE(int(c.Key) + int(c.Shift));
      form.MemoFile->setFocus();
      // From the end of the text an inserted line would show up as a trailing line feed in the
      // comparison below.
      form.MemoFile->moveCursor(QTextCursor::End);
      QTest::keyClick(form.MemoFile, c.Key, c.Shift);
      EXPECT_EQ(QtToCp(form.MemoFile->toPlainText()), QtToCp(memo));
      EXPECT_EQ(form.PopupMenu1->isVisible(), c.Presses);
      // Without this the menu opened by one case would still be visible in the next, and the Shift
      // cases, which expect no menu, would fail.
      form.PopupMenu1->hide();
    }
    d->done(mrCancel);
  });
  EXPECT_EQ(form.ModalShow(), mrCancel);
}

// Two quiet saves in one window: the first goes to a folder that does not exist and brings up the
// error box, the second goes to a real one and brings up nothing. Only one further step is queued,
// for the error box.
TEST_F(EFFileTest, AWriteErrorKeepsTheWindowOpenAndQuietSaveShowsNoSuccess) {
  TTempFolder dir;
  TReportFile form(dir / "Нет такой папки/");
  auto &user = TScriptedUser::Get();
  // Both start as the opposite of what is expected, so the test also fails if the step that sets
  // them never runs.
  bool failedSave = true, quietSave = false;
  user.Then([&](QDialog *d) {
    Built(d);
    form.SaveDialogInit();
    failedSave = form.FileSaveQuiet();
    EXPECT_TRUE(d->isVisible());
    form.Folder = dir.Path();
    // Needed again after Folder changes, because the save reads the dialog's settings and not
    // Folder itself.
    form.SaveDialogInit();
    quietSave = form.FileSaveQuiet();
    d->done(mrCancel);
  });
  user.Then([&](QDialog *d) {
    EXPECT_EQ(QtToCp(d->windowTitle()), "Внимание!");
    // The fixed beginning is 33 bytes long in cp1251, line feeds and the opening quote included.
    // The path after it varies, so the rest of the message is searched for separately.
    EXPECT_EQ(Label(d).substr(0, 33), "\nПроизошла ошибка записи файла:\n\"");
    EXPECT_NE(Label(d).find("\"!\nФайл или папка не найдены.\n\nПовторите попытку после "
                            "устранения причин.\n"),
              std::string::npos);
    EXPECT_EQ(QtToCp(d->findChild<QPushButton *>(QStringLiteral("CancelButton"))->text()),
              "Закрыть");
    ClickButton(d, "CancelButton");
  });
  form.ModalShow();
  EXPECT_FALSE(failedSave);
  EXPECT_TRUE(quietSave);
  // After a save FileName holds the full path, so it can be read back without adding the folder.
  EXPECT_EQ(FileBytes(form.SaveDialog1.FileName), FileOfLines(ExpectedLines));
}

// The small owner in the screen's corner tells the two placements apart: centred on an 800 by 600
// screen the window stands at (160, 120), while centred over the owner it would start left of the
// screen.
TEST_F(EFFileTest, TheWindowOpensCentredOnTheScreenNotOverItsOwner) {
  QWidget owner;
  owner.setGeometry(0, 0, 300, 200);
  owner.show();
  TFormEFFile form(&owner);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  auto &user = TScriptedUser::Get();
  user.Then([&](QDialog *d) {
    EXPECT_EQ(d->size(), QSize(480, 360));
    EXPECT_EQ(d->pos(), QPoint(screen.x() + (screen.width() - 480) / 2,
                               screen.y() + (screen.height() - 360) / 2));
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_EQ(form.ModalShow(), mrCancel);
}

// Every step of the save failing in turn, as a full or broken disk fails it: each failure is
// told, and the receiver's file under its final name is the earlier one, whole, or the new
// one; a file saved for the first time is not there at all until it is whole.
TEST_F(EFFileTest, AFailingDiskAtAnyStepOfTheSaveIsToldAndLeavesTheEarlierFileWhole) {
  // Repeats the save with a fault at one step after another, for three kinds of fault, both over
  // an earlier file and as a first save. After each fault it checks the message, the file under
  // its final name and that nothing else is left in the folder.
  TTempFolder dir;
  TReportFile form(dir.Path());
  const std::string name = dir / "NO_RASCHSV_7700_7700_7707083893770701001_20170401_A1B2.xml";
  // Differs from the new content, so a file half replaced or replaced too early cannot pass for
  // the earlier one.
  const std::string earlier = "<?xml version=\"1.0\"?>\r\n<Файл ИдФайл=\"прежний\"/>\r\n";
  TScriptedUser::Get().Then([&](QDialog *d) {
    Built(d);
    for (const bool before : {true, false})
      for (const auto kind :
           {TDiskFaultKind::NoSpace, TDiskFaultKind::IoError, TDiskFaultKind::ShortWrite}) {
        SCOPED_TRACE(std::string(before ? "over an earlier file, " : "first save, ") +
                     std::to_string(int(kind)));
        // Restores the starting state, since the round before ended with a successful save and
        // left the new file under this name.
        if (before)
          FileBytesWrite(name, earlier);
        else
          OsFileDelete(name);
        std::vector<TPromptCall> told;
        // Takes the place of the scripted user here, as the number of failures is not known
        // beforehand. It records each prompt and answers it by giving up; told belongs to this
        // round, so the next round must install its own handler.
        PromptHandlerSet([&told](const TPromptCall &call) {
          told.push_back(call);
          return PromptGivingUpResult(call);
        });
        bool saved = false;
        int faults = 0;
        // Runs the save again and again, with the fault one step further each time, and calls the
        // check after each run that failed. It ends with a run that no fault reached, which is why
        // saved must be true afterwards.
        DiskFault::EveryStep(
            kind,
            [&] {
              // Each attempt starts again from the prescribed folder and name, whatever the
              // attempt before left in the dialog.
              form.SaveDialogInit();
              saved = form.FileSaveQuiet();
            },
            [&](int k) {
              SCOPED_TRACE(k);
              ++faults;
              EXPECT_FALSE(saved);
              // One prompt for each failed run, no more and no fewer: after the third fault
              // exactly three have been recorded.
              ASSERT_EQ(told.size(), size_t(faults));
              // The raw prompt text uses a carriage return as its line break; the label that other
              // tests read shows a line feed in that place.
              EXPECT_EQ(told.back().Text.find("\rПроизошла ошибка записи файла:\r"), 0u);
              // A short write is reported in the same words as a full disk; only the input/output
              // error has a text of its own.
              EXPECT_NE(told.back().Text.find(kind == TDiskFaultKind::IoError
                                                  ? "\"!\rОшибка ввода-вывода: возможно, диск "
                                                    "неисправен.\r\r"
                                                  : "\"!\rНа диске нет свободного места.\r\r"),
                        std::string::npos)
                  << told.back().Text;
              if (before)
                EXPECT_EQ(FileBytes(name), earlier);
              else
                EXPECT_FALSE(OsFileExists(name));
              // Counts what lies in the folder, so a temporary file left behind by a failed save
              // is noticed: 2 instead of 1, or 1 instead of 0.
              EXPECT_EQ(OsFolderList(dir.Path(), false, true).size(), before ? 1u : 0u);
            });
        EXPECT_TRUE(saved);
        EXPECT_GE(faults, 5); // the lines' writes were reached, not only the opening steps
        EXPECT_EQ(told.size(), size_t(faults));
        EXPECT_EQ(FileBytes(name), FileOfLines(ExpectedLines));
      }
    // The last handler refers to a vector that has gone out of scope, so it must be removed before
    // another prompt can come.
    PromptHandlerSet({});
    d->done(mrCancel);
  });
  form.ModalShow();
}

// The failure message appears while Built waits and is answered by the second step. The save is
// then called directly, past the disabled buttons, to check that it refuses by itself; its message
// takes the third step.
TEST_F(EFFileTest, AFailedBuildCannotBeSaved) {
  TTempFolder dir;
  TReportFile form(dir.Path());
  form.Fail = true;
  // The button is hidden by default, so it is shown and enabled here; otherwise finding it
  // disabled after the failure would prove nothing.
  form.BitBtnFNTaxDoc->show();
  form.BitBtnFNTaxDoc->setEnabled(true);
  auto &user = TScriptedUser::Get();
  bool saved = true;
  user.Then([&](QDialog *d) {
    Built(d);
    EXPECT_EQ(form.BuildState(), TFormEFFile::TBuild::Failed);
    EXPECT_FALSE(form.BitBtnSave->isEnabled());
    EXPECT_FALSE(form.BitBtnSaveA->isEnabled());
    EXPECT_FALSE(form.BitBtnFNTaxDoc->isEnabled());
    EXPECT_FALSE(form.PanelProgress->isVisible());
    EXPECT_TRUE(form.LabelProgress->text().isEmpty());
    form.SaveDialogInit();
    saved = form.FileSaveQuiet();
    ClickButton(d, "BitBtnCancel");
  });
  user.Then([](QDialog *d) {
    EXPECT_EQ(Label(d), "\nОшибка формирования файла!\nНет данных раздела 1\n");
    ClickButton(d, "OKButton");
  });
  user.Press("CancelButton");
  EXPECT_EQ(form.ModalShow(), mrCancel);
  EXPECT_FALSE(saved);
  EXPECT_TRUE(OsFolderList(dir.Path(), false, true).empty());
}

TEST_F(EFFileTest, AValueWithAControlCharacterIsNamedAndNeverSaved) {
  TTempFolder dir;
  TReportFile form(dir.Path());
  // The literals are split because a hex escape takes as many hex digits as follow: "\x01B" would
  // be the one character 0x1B.
  form.FileId = "A\x01" "B\x07" "C\x1b" "E";
  auto &user = TScriptedUser::Get();
  bool saved = true;
  user.Then([&](QDialog *d) {
    Built(d);
    EXPECT_EQ(form.BuildState(), TFormEFFile::TBuild::Failed);
    EXPECT_FALSE(form.BitBtnSave->isEnabled());
    EXPECT_FALSE(form.BitBtnSaveA->isEnabled());
    form.SaveDialogInit();
    saved = form.FileSaveQuiet();
    ClickButton(d, "BitBtnCancel");
  });
  user.Then([](QDialog *d) {
    // Only the first offending character is named, by its decimal code, but each of the three
    // control characters is shown as a question mark.
    EXPECT_EQ(Label(d), "\nОшибка формирования файла!\nЗначение \"ИдФайл\" содержит управляющий "
                        "символ (код 1):\n\"A?B?C?E\"\n");
    ClickButton(d, "OKButton");
  });
  user.Then([](QDialog *d) {
    // The step for the refused save: its message must speak of the faulty build and must not
    // contain the word for success.
    EXPECT_NE(Label(d).find("сформирован с ошибкой"), std::string::npos);
    EXPECT_EQ(Label(d).find("успешно"), std::string::npos);
    ClickButton(d, "CancelButton");
  });
  EXPECT_EQ(form.ModalShow(), mrCancel);
  EXPECT_FALSE(saved);
  EXPECT_TRUE(OsFolderList(dir.Path(), false, true).empty());
}

// Lines handed to the save by a writer of its own (an older window's lines, a pack written
// without showing its window) are looked at there too: nothing is written, no success told.
TEST_F(EFFileTest, TheSaveRefusesLinesWithAControlCharacterWhoeverBuiltThem) {
  // Calls FileSave with lines of its own on a form that was never shown or built, so the refusal
  // cannot come from the build state. The scripted step answers the message without any ModalShow.
  TTempFolder dir;
  TReportFile form(dir.Path());
  form.SaveDialogInit();
  form.SaveDialog1.FileName = dir / "PFR-1.XML";
  TScriptedUser::Get().Then([](QDialog *d) {
    EXPECT_EQ(Label(d).substr(0, 29), "\nФайл не может быть записан:\n");
    EXPECT_NE(Label(d).find("Значение \"ФИО\" содержит управляющий символ (код 27):\n\"Ив?\""),
              std::string::npos);
    ClickButton(d, "CancelButton");
  });
  // The tag and its text stand on separate lines, so the check has to carry the field name over
  // from one line to the next to report "ФИО".
  EXPECT_FALSE(form.FileSave({XmlDeclPlainForTest, "<ФИО>", "Ив\x1b</ФИО>"}, true));
  EXPECT_TRUE(OsFolderList(dir.Path(), false, true).empty());
}

TEST(EFFileLines, ForbiddenCharactersAreFoundWithTheirFieldInEveryLineMode) {
  const std::string decl = XmlDeclPlainForTest;
  // Found is the message expected, or empty when the lines pass. The cases place the character in
  // an attribute on the tag's line, in an attribute on a line of its own, in element text on one
  // line, and in text below its tag; codes are decimal, so \x1f is reported as 31. The zero byte
  // is appended separately because a literal would end there.
  const struct {
    std::vector<std::string> Lines;
    std::string Found;
  } cases[] = {
      {{decl, "<Файл ИдФайл=\"1\" Имя=\"A\x01" "B\">"},
       "Значение \"Имя\" содержит управляющий символ (код 1):\r\"A?B\""},
      {{decl, "<Файл", "  Имя=\"X\x1f\"", ">"},
       "Значение \"Имя\" содержит управляющий символ (код 31):\r\"X?\""},
      {{decl, "  <Адрес Код=\"1\">ул.\x07 Ленина</Адрес>"},
       "Значение \"Адрес\" содержит управляющий символ (код 7):\r\"ул.? Ленина\""},
      {{decl, "<Сведения>", "<ФИО>", std::string("  Петров") + '\0', "</ФИО>"},
       std::string("Значение \"ФИО\" содержит управляющий символ (код 0):\r\"  Петров?\"")},
      // Tabs and line ends are XML's own; a flat file is not XML.
      {{decl, "<Имя>a\tb\rc</Имя>"}, ""},
      {{"ИНН=7707083893", "Имя=A\x01"}, ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(XmlForbiddenCharFind(c.Lines), c.Found) << c.Lines.back();
}

// The click must reach the override in TReportFile, which saves quietly: no further step is
// queued, and Escape then closes the window as a cancel.
TEST_F(EFFileTest, BarcodeButtonRunsTheDescendantsHook) {
  TTempFolder dir;
  TReportFile form(dir.Path());
  form.BitBtnFNTaxDoc->show();
  TScriptedUser::Get().Then([&](QDialog *d) {
    Built(d);
    EXPECT_TRUE(form.BitBtnFNTaxDoc->isEnabled());
    ClickButton(d, "BitBtnFNTaxDoc");
    KeyToFocus(d, Qt::Key_Escape);
  });
  EXPECT_EQ(form.ModalShow(), mrCancel);
  EXPECT_TRUE(form.BarcodeSaved);
  EXPECT_EQ(FileBytes(form.SaveDialog1.FileName), FileOfLines(ExpectedLines));
}

// The older window: a flat file writer that gives its lines through DoSavePrepare.
class TFlatFile : public TFormEFFileFloppy {
public:
  void SaveDialogInit() override {
    TFormEFFileFloppy::SaveDialogInit();
    SaveDialog1.FileName = "PFR-700-Y-2004.XML";
  }
  void FileBuild() override {
    LineAdd("ЗГЛ,1");
    LineAdd("КНЦ");
  }
  // What is put into Strings is what the file receives. When nothing is supplied the file comes
  // out empty, although Lines holds two lines.
  void DoSavePrepare(std::vector<std::string> &Strings) override {
    if (Supplies)
      Strings = Lines;
  }
  bool Supplies = true;
};

TEST_F(EFFileTest, OlderWindowSavesToTheDisketteWhatItsWriterSupplies) {
  TTempFolder dir, home;
  // Must stay alive while the dialogs are open, because the home folder is where the save dialog
  // starts when there is no removable medium.
  const THomeSet homeSet(home.Path());
  // The run without lines comes second and saves over the file of the first, so the empty content
  // at the end shows that the file was really rewritten.
  for (bool supplies : {true, false}) {
    TFlatFile form;
    form.Supplies = supplies;
    EXPECT_EQ(QtToCp(form.BitBtnSaveA->text()), "&На дискету");
    EXPECT_EQ(QtToCp(form.BitBtnSaveA->toolTip()),
              "Записать сформированный файл на дискету (магнитный носитель)");
    EXPECT_EQ(QtToCp(form.BitBtnSave->toolTip()),
              "Записать сформированный файл на диск (сохранить файл)");
    auto &user = TScriptedUser::Get();
    user.Then([&](QDialog *d) {
      Built(d);
      EXPECT_TRUE(form.PopupMenu1->actions().isEmpty()); // no drive menu
      ClickButton(d, "BitBtnSaveA");
      d->done(mrCancel);
    });
    // The diskette is the first removable medium, else the home folder; the file goes where
    // the user points.
    user.Then([&](QDialog *d) {
      auto *dialog = qobject_cast<QFileDialog *>(d);
      ASSERT_NE(dialog, nullptr);
      // Reads the mounts of the machine the test runs on, so the expected folder depends on it and
      // the test works with or without a removable medium.
      const std::vector<std::string> removable = OsRemovableMounts();
      EXPECT_EQ(QtToCp(dialog->directory().absolutePath()) + "/",
                removable.empty() ? QtToCp(QDir(CpToQt(home.Path())).absolutePath()) + "/"
                                  : removable.front());
      dialog->selectFile(CpToQt(dir / "PFR-700-Y-2004.XML"));
      static_cast<QDialog *>(dialog)->accept();
    });
    user.Press("OKButton");
    form.ModalShow();
    EXPECT_EQ(FileBytes(dir / "PFR-700-Y-2004.XML"), supplies ? "ЗГЛ,1\r\nКНЦ\r\n" : "");
  }
}

// In this mode the head, each attribute and the closing bracket get separate lines, and an
// attribute is indented by the level it is given: level 4 puts four spaces before name. Quotes
// inside a value are dropped here too.
TEST(EFFileLines, OwnLinesVariantWritesEveryPieceOnALineOfItsOwn) {
  TFormEFFileOwnLines form;
  form.LineAdd("<?xml version=\"1.0\" encoding=\"windows-1251\"?>");
  form.TagBegin(0, "F4REPORT");
  form.AttrAdd(2, "ver", "0.4 \"new\"");
  form.TagEnd(0, "");
  form.TagBegin(2, "TITLE");
  form.AttrAdd(4, "name", "Рога & Копыта <ООО>");
  form.TagEnd(2, "/");
  form.ElementAdd(2, "ADDR", "a<b");
  form.TagAdd(0, "F4REPORT", true);
  EXPECT_EQ(form.Lines, (std::vector<std::string>{
                            "<?xml version=\"1.0\" encoding=\"windows-1251\"?>",
                            "<F4REPORT",
                            "  ver=\"0.4 new\"",
                            ">",
                            "  <TITLE",
                            "    name=\"Рога &amp; Копыта &lt;ООО&gt;\"",
                            "  />",
                            "  <ADDR>a&lt;b</ADDR>",
                            "</F4REPORT>",
                        }));
  // The last tag must leave nothing pending, as text still in CurrentLine would be missing from
  // Lines.
  EXPECT_TRUE(form.CurrentLine.empty());
}

// Under its head: an attribute stands two deeper than its element, whatever level it is given.
TEST(EFFileLines, OwnUnderHeadPutsTheAttributesBelowTheirHead) {
  struct TUnderHead : TFormEFFile {
    TUnderHead() : TFormEFFile(nullptr, TLineMode::OwnUnderHead) {}
  } form;
  form.TagBegin(0, "Файл");
  form.AttrAdd(0, "ВерсФорм", "5.01");
  form.TagEnd(0, "");
  form.TagBegin(4, "СвЮЛ");
  // The level 0 given here is ignored: the head was opened at 4, so the attribute gets 4 + 2 = 6
  // spaces.
  form.AttrAdd(0, "ИННЮЛ", "7707083893");
  form.AttrAdd(0, "Наим", "\"Рога\" & <Копыта>");
  form.TagEnd(4, "/");
  form.TagAdd(0, "Файл", true);
  EXPECT_EQ(form.Lines, (std::vector<std::string>{"<Файл", "  ВерсФорм=\"5.01\"", ">", "    <СвЮЛ",
                                                  "      ИННЮЛ=\"7707083893\"",
                                                  "      Наим=\"Рога &amp; &lt;Копыта&gt;\"",
                                                  "    />", "</Файл>"}));
}

TEST(EFFileLines, EscapingHelpers) {
  EXPECT_EQ(XmlEscape("a&b<c>d\"e"), "a&amp;b&lt;c&gt;d\"e");
  // With the second argument true, quotes are escaped as well; by default they stay as they are.
  EXPECT_EQ(XmlEscape("a&b<c>d\"e", true), "a&amp;b&lt;c&gt;d&quot;e");
  // Removes the quotes wherever they stand, the doubled ones inside included.
  EXPECT_EQ(QuotesRemove("\"ООО \"\"Ромашка\""), "ООО Ромашка");
}

} // namespace

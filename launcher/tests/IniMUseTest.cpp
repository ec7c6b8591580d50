/*
 * Checks how the machine settings, a viewer program and a templates folder, get their defaults, go
 * to a card in Init.LXB and come back, and how the settings dialog edits them. Values are set on a
 * settings object, saved, and then read back by a separate reader of the file, so the checks see
 * what was really stored. The dialog tests queue their user steps before Execute, because a step
 * runs while its dialog is open. Each fixture test has two temporary folders, one for the file and
 * one standing in for the system root.
 */
#include "launcher/IniMUse.h"
#include "framework/storage/LxBase.h"
#include "launcher/HeadVar.h"
#include "launcher/Ini_Job.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

using namespace tolm;

void Touch(const std::string &file) {
  // The search starts one past the last hit, so a leading separator is stepped over: for "/a/b/c"
  // the folders made are "/a" and "/a/b".
  for (size_t at = 0; (at = file.find(OsPathSep, at + 1)) != std::string::npos;)
    OsFolderCreate(file.substr(0, at));
  FileBytesWrite(file, "#!/bin/sh\n");
}

// The rows fix an order of preference: usr/lib/libreoffice comes before opt/libreoffice,
// usr/bin/lowriter before usr/local/bin/lowriter, and a Writer program before a general launcher,
// even when the launcher lies in usr/bin.
TEST(IniMUseViewer, TheFirstLibreOfficeInstalledWriterFirstOrTheDesktopsOpenerByName) {
  struct TCase {
    std::vector<std::string> Installed;
    // Relative to the row's root; empty means that nothing was found and the bare name xdg-open is
    // expected, without the root in front.
    std::string Want;
  } cases[] = {
      {{}, ""},
      {{"opt/libreoffice/program/swriter"}, "opt/libreoffice/program/swriter"},
      {{"opt/libreoffice/program/swriter", "usr/lib/libreoffice/program/swriter"},
       "usr/lib/libreoffice/program/swriter"},
      {{"usr/local/bin/lowriter", "usr/bin/lowriter"}, "usr/bin/lowriter"},
      {{"usr/bin/swriter"}, ""}, // not one of the usual places
      // Debian's writer-nogui and core-nogui packages: no Writer name, only the launchers.
      {{"usr/bin/soffice", "usr/bin/loffice", "usr/bin/libreoffice",
        "usr/lib/libreoffice/program/soffice"},
       "usr/bin/libreoffice"},
      {{"usr/lib/libreoffice/program/soffice"}, "usr/lib/libreoffice/program/soffice"},
      {{"usr/bin/soffice", "usr/lib/libreoffice/program/swriter"},
       "usr/lib/libreoffice/program/swriter"},
  };
  for (const auto &c : cases) {
    // A new root for each row, or files of an earlier row would be found again.
    TTempFolder root;
    for (const auto &f : c.Installed)
      Touch(root / f);
    // The constructor does the search, so the files have to exist before this line.
    TIniMUse ini(root.Path());
    EXPECT_EQ(ini.ViewerProgram, c.Want.empty() ? std::string("xdg-open") : root / c.Want)
        << c.Want;
  }
}

class IniMUseTest : public ::testing::Test {
protected:
  // PathShabl is shared program state and the default for the templates folder, so it is set
  // before a test builds its settings object and cleared afterwards.
  void SetUp() override { PathShabl = Tmp / "Shabl/"; }
  void TearDown() override { PathShabl.clear(); }
  void Bind(TLxIni &ini) { ini.FileNameSet(File); }
  // The value of Key in the card whose К is Code; "-" when the card or the key is missing.
  std::string CardValue(const std::string &code, const std::string &key) {
    TLxBase base;
    base.FileNameSet(File);
    // The dash stays when the file does not open, the card is not found or the field is absent; a
    // stored blank comes back as " ", so a test can tell an empty value from a missing one.
    std::string value = "-";
    if (base.BaseOpen()) {
      if (base.RecordGo(1) && base.RecordFind("К", code) && base.View())
        value = base.FieldGet(key, "-");
      base.BaseClose();
    }
    return value;
  }
  // An older settings file: one card "Локальные" with the given values.
  void OlderCardWrite(const std::string &viewer, const std::string &folder) {
    TLxIni older;
    Bind(older);
    older.CardCode = "Локальные";
    // A plain TLxIni under the older code writes the card, so the values go in exactly as given,
    // without the trimming TIniMUse does.
    older.OnValuesWrite = [&](TLxIni &, TLxBase &r) {
      r.FieldSet("ПФ", viewer);
      r.FieldSet("ПШ", folder);
    };
    ASSERT_TRUE(older.CardSave());
  }

  // Declared before File, whose initialiser uses Tmp; members are built in order of declaration.
  TTempFolder Tmp, Root;
  std::string File = Tmp / "Init.LXB";
  TScriptedPrompt Prompt;
};

// With no file there, CardLoad answers false but still leaves a file behind, and the values set by
// the constructor stay untouched.
TEST_F(IniMUseTest, NewFileKeepsTheDefaultsAndNamesTheKeysInItsDictionary) {
  Touch(Root / "usr/bin/lowriter");
  TIniMUse ini(Root.Path());
  Bind(ini);
  EXPECT_FALSE(ini.CardLoad());
  EXPECT_EQ(ini.ViewerProgram, Root / "usr/bin/lowriter");
  EXPECT_EQ(ini.TemplatesFolder, Tmp / "Shabl/");
  TLxBase base;
  base.FileNameSet(File);
  ASSERT_TRUE(base.BaseOpen());
  // Record 1 is the dictionary: under each key it holds a description for people instead of a
  // value.
  ASSERT_TRUE(base.RecordGo(1) && base.View());
  EXPECT_EQ(base.FieldGet("ПФ", ""), "Просмотр и печать (файл)");
  EXPECT_EQ(base.FieldGet("ПШ", ""), "Папка шиблонов");
  base.BaseClose();
}

TEST_F(IniMUseTest, SavedValuesAreTrimmedAndAnEmptyViewerIsKeptAsOneBlank) {
  TIniMUse ini(Root.Path());
  Bind(ini);
  ini.ViewerProgram = "  /opt/x/viewer  ";
  ini.TemplatesFolder = " /t/Shabl/ ";
  ASSERT_TRUE(ini.CardSave());
  EXPECT_EQ(CardValue("Настройки машины", "ПФ"), "/opt/x/viewer");
  EXPECT_EQ(CardValue("Настройки машины", "ПШ"), "/t/Shabl/");

  // An empty viewer is a choice of its own, the desktop's opener. It is stored as one blank and
  // trimmed back to empty on loading.
  ini.ViewerProgram.clear();
  ASSERT_TRUE(ini.CardSave());
  EXPECT_EQ(CardValue("Настройки машины", "ПФ"), " ");
  TIniMUse again(Root.Path());
  Bind(again);
  again.ViewerProgram = "something found";
  ASSERT_TRUE(again.CardLoad());
  EXPECT_EQ(again.ViewerProgram, "") << "the desktop's default opener";
  EXPECT_EQ(again.TemplatesFolder, "/t/Shabl/");
}

// Loading falls back to the card "Локальные" when "Настройки машины" is missing, but does not add
// the current card; CardSave does that, with the trimmed values.
TEST_F(IniMUseTest, OlderCardIsReadAndTheFirstSaveAddsTheCurrentOne) {
  OlderCardWrite(" /old/viewer ", "/old/Shabl/");
  TIniMUse ini(Root.Path());
  Bind(ini);
  ASSERT_TRUE(ini.CardLoad());
  EXPECT_EQ(ini.ViewerProgram, "/old/viewer");
  EXPECT_EQ(ini.TemplatesFolder, "/old/Shabl/");
  EXPECT_EQ(CardValue("Настройки машины", "ПФ"), "-");
  ASSERT_TRUE(ini.CardSave());
  EXPECT_EQ(CardValue("Настройки машины", "ПФ"), "/old/viewer");
  EXPECT_EQ(CardValue("Локальные", "ПФ"), " /old/viewer ") << "the older card stays as it was";
}

TEST_F(IniMUseTest, OlderCardWithoutValuesGivesAnEmptyViewerAndTheDefaultFolder) {
  // Gives the constructor a viewer to find, so the empty result must come from the older card. An
  // empty folder is treated differently: it falls back to PathShabl.
  Touch(Root / "usr/bin/lowriter");
  OlderCardWrite("", "");
  TIniMUse ini(Root.Path());
  Bind(ini);
  ASSERT_TRUE(ini.CardLoad());
  EXPECT_EQ(ini.ViewerProgram, "");
  EXPECT_EQ(ini.TemplatesFolder, Tmp / "Shabl/");
}

class IniJobTest : public IniMUseTest {
protected:
  void TearDown() override {
    // The queued steps must all have been used up. The user script is one shared object, so it is
    // reset before the next test, where a leftover step would act on the wrong dialog.
    EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
    TScriptedUser::Get().Reset();
    IniMUseTest::TearDown();
  }
  std::string EditText(QDialog *d, const char *name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(d, name))->text());
  }
};

TEST_F(IniJobTest, SaveStoresTheTrimmedEditsAndCancelStoresNothing) {
  TIniMUse ini(Root.Path());
  Bind(ini);
  ini.ViewerProgram = "/usr/bin/lowriter";
  ASSERT_TRUE(ini.CardSave());
  std::string shown;
  QPoint placed(-1, -1); // the dialog's place less the middle of the screen
  TScriptedUser::Get().Then([&](QDialog *d) {
    const QRect area = QGuiApplication::primaryScreen()->geometry();
    // Subtracts the centred position: on an 800 by 600 screen a dialog of 400 by 300 belongs at
    // (200, 150) and gives (0, 0). The start value (-1, -1) fails the check if this step never
    // runs.
    placed = d->pos() - QPoint((area.width() - d->width()) / 2, (area.height() - d->height()) / 2);
    shown = EditText(d, "EditPrint") + "|" + EditText(d, "EditTDP");
    TypeInto(d, "EditPrint", "  /opt/v  ");
    TypeInto(d, "EditTDP", " /t/ ");
    ClickButton(d, "BitBtnOK");
  });
  {
    // An owner in the corner: the dialog still opens in the middle of the screen.
    QWidget owner;
    owner.setGeometry(0, 0, 200, 150);
    owner.show();
    TFormIni_Job job(ini, &owner);
    EXPECT_EQ(job.windowTitle(), CpToQt("Параметры"));
    EXPECT_TRUE(job.Execute());
  }
  EXPECT_EQ(shown, "/usr/bin/lowriter|" + Tmp / "Shabl/");
  EXPECT_EQ(placed, QPoint(0, 0)) << "centred on the screen";
  EXPECT_EQ(CardValue("Настройки машины", "ПФ"), "/opt/v");
  EXPECT_EQ(CardValue("Настройки машины", "ПШ"), "/t/");

  TScriptedUser::Get().Then([&](QDialog *d) {
    TypeInto(d, "EditPrint", "/other");
    ClickButton(d, "BitBtnCancel");
  });
  TFormIni_Job job(ini);
  EXPECT_FALSE(job.Execute());
  EXPECT_EQ(CardValue("Настройки машины", "ПФ"), "/opt/v");
}

TEST_F(IniJobTest, SearchSetsTheViewerAtOnceEvenWhenTheDialogIsCancelled) {
  TIniMUse ini(Root.Path());
  Bind(ini);
  ini.ViewerProgram = "/mine";
  ASSERT_TRUE(ini.CardSave());
  // Created after the settings object, so only the button's own search can find it.
  Touch(Root / "opt/libreoffice/program/swriter");
  std::string found;
  TScriptedUser::Get().Then([&](QDialog *d) {
    ClickButton(d, "ButtonPrintWord");
    found = EditText(d, "EditPrint");
    ClickButton(d, "BitBtnCancel");
  });
  TFormIni_Job job(ini);
  EXPECT_FALSE(job.Execute());
  EXPECT_EQ(found, Root / "opt/libreoffice/program/swriter");
  // The button changes the object in memory, and Cancel does not take that back; the card in the
  // file keeps "/mine".
  EXPECT_EQ(ini.ViewerProgram, found);
  EXPECT_EQ(CardValue("Настройки машины", "ПФ"), "/mine");
}

// The program's own folder and name start the dialog; programs here carry no ending, so it
// opens on every file rather than on "*.exe".
TEST_F(IniJobTest, BrowsingForTheViewerStartsAtTheEditAndTakesTheChosenProgram) {
  TIniMUse ini(Root.Path());
  Bind(ini);
  Touch(Tmp / "bin/old");
  Touch(Tmp / "bin/viewer");
  ini.ViewerProgram = Tmp / "bin/old";
  ASSERT_TRUE(ini.CardSave());
  std::string edit, title, selected, folder;
  QStringList filters;
  // The steps are taken in the order the dialogs open. The click in the first opens the file
  // dialog, which the second step serves, and returns only when that dialog is closed, so edit is
  // read after the choice.
  TScriptedUser::Get()
      .Then([&](QDialog *d) {
        ClickButton(d, "ButtonPrint");
        edit = EditText(d, "EditPrint");
        ClickButton(d, "BitBtnCancel");
      })
      .Then([&](QDialog *d) {
        auto *f = qobject_cast<QFileDialog *>(d);
        ASSERT_TRUE(f);
        title = QtToCp(f->windowTitle());
        filters = f->nameFilters();
        selected = QtToCp(f->selectedNameFilter());
        folder = OsSuitePath(f->directory().absolutePath().toStdString());
        f->selectFile(QString::fromUtf8(OsNativePath(Tmp / "bin/viewer")));
        d->accept();
      });
  TFormIni_Job job(ini);
  EXPECT_FALSE(job.Execute());
  EXPECT_EQ(title, "Программа просмотра и печати");
  EXPECT_EQ(folder + "/", Tmp / "bin/");
  std::vector<std::string> texts;
  for (const QString &f : filters)
    texts.push_back(QtToCp(f));
  EXPECT_EQ(texts,
            (std::vector<std::string>{"Все файлы (*)", "Приложения (*.com)", "Приложения (*.exe)",
                                      "Компоненты (*.dll)", "Исполняемые (*.bat)",
                                      "Исполняемые все(*.bat *.com *.exe *.dll)"}));
  EXPECT_EQ(selected, "Все файлы (*)");
  EXPECT_EQ(edit, Tmp / "bin/viewer");
  EXPECT_EQ(CardValue("Настройки машины", "ПФ"), Tmp / "bin/old") << "cancelled";
}

TEST_F(IniJobTest, BrowsingForTheTemplatesTakesTheFolderOfTheChosenFile) {
  TIniMUse ini(Root.Path());
  Bind(ini);
  OsFolderCreate(Tmp / "Шаблоны");
  FileBytesWrite(Tmp / "Шаблоны/form.tif", "II*");
  std::string edit, filter, title;
  TScriptedUser::Get()
      .Then([&](QDialog *d) {
        ClickButton(d, "ButtonTDP");
        edit = EditText(d, "EditTDP");
        ClickButton(d, "BitBtnOK");
      })
      .Then([&](QDialog *d) {
        auto *f = qobject_cast<QFileDialog *>(d);
        ASSERT_TRUE(f);
        title = QtToCp(f->windowTitle());
        filter = QtToCp(f->selectedNameFilter());
        f->selectFile(QString::fromUtf8(OsNativePath(Tmp / "Шаблоны/form.tif")));
        d->accept(); // the file dialog's own accept takes the file
      });
  TFormIni_Job job(ini);
  EXPECT_TRUE(job.Execute());
  EXPECT_EQ(title, "Папка шаблонов для TaxDocPrt (печать штрих-кода PDF417)");
  EXPECT_EQ(filter, "TIFF-файлы (*.tif)");
  // The file name is dropped and the separator kept: "Шаблоны/form.tif" becomes "Шаблоны/".
  EXPECT_EQ(edit, Tmp / "Шаблоны/");
  EXPECT_EQ(CardValue("Настройки машины", "ПШ"), Tmp / "Шаблоны/");
}

TEST_F(IniJobTest, HintSaysThatAnEmptyProgramMeansTheDefault) {
  TIniMUse ini(Root.Path());
  Bind(ini);
  // The hint is a message box answered by Prompt, not a step of the user script, and it comes up
  // in the middle of the step below, so its answer is queued first.
  Prompt.Answer(mrOK);
  TScriptedUser::Get().Then([&](QDialog *d) {
    ClickButton(d, "ButtonPrintRem");
    ClickButton(d, "BitBtnCancel");
  });
  TFormIni_Job job(ini);
  job.Execute();
  ASSERT_EQ(Prompt.Calls.size(), 1u);
  EXPECT_EQ(Prompt.Calls[0].Caption, "Подсказка");
  EXPECT_EQ(Prompt.Calls[0].Button1, "Да");
  EXPECT_NE(Prompt.Calls[0].Text.find("должно оставаться пустым"), std::string::npos);
}

} // namespace

namespace {

// The settings dialog over a settings file cut or overwritten: told, naming the file, and the
// dialog stays closed; a "OK" that cannot write says so and keeps the dialog with what was
// typed, and a later "OK" writes it.
TEST_F(IniJobTest, AnUnreadableSettingsCardIsToldAndAFailedSaveKeepsTheDialog) {
  TIniMUse ini(Root.Path());
  Bind(ini);
  ini.ViewerProgram = "/usr/bin/lowriter";
  ASSERT_TRUE(ini.CardSave());
  const std::string whole = FileBytes(File);
  // With more than 200 bytes the 100 overwritten from the middle lie inside the file, so its
  // length stays the same: in 201 bytes they are the bytes 100 to 199.
  ASSERT_GT(whole.size(), 200u);
  std::string overwritten = whole;
  overwritten.replace(whole.size() / 2, 100, 100, 'X');
  for (const std::string &bytes : {whole.substr(0, whole.size() / 2), overwritten}) {
    FileBytesWrite(File, bytes);
    TScriptedPrompt boxes;
    boxes.Answer(mrCancel).Answer(mrCancel);
    bool opened = false;
    // Runs only if the dialog opens after all, and then closes it so that Execute returns. Unused,
    // it is dropped by Reset below, or TearDown would count it as pending.
    TScriptedUser::Get().Then([&](QDialog *d) {
      opened = true;
      d->done(mrCancel);
    });
    TFormIni_Job job(ini);
    EXPECT_FALSE(job.Execute());
    EXPECT_FALSE(opened) << "the dialog opened";
    TScriptedUser::Get().Reset();
    ASSERT_FALSE(boxes.Calls.empty());
    EXPECT_NE(boxes.Calls.back().Text.find(File), std::string::npos) << boxes.Seen();
  }

  FileBytesWrite(File, whole);
  TOsFile holder; // another program holds the file meanwhile
  bool kept = false;
  TScriptedPrompt boxes;
  boxes.Answer(mrCancel).Answer(mrCancel).Answer(mrCancel);
  TScriptedUser::Get().Then([&](QDialog *d) {
    TypeInto(d, "EditPrint", "/opt/v");
    // The file is taken only now, after Execute has loaded the card, so it is the save that fails
    // and not the load.
    ASSERT_TRUE(holder.OpenReadWrite(File));
    ClickButton(d, "BitBtnOK");
    kept = d->isVisible() && EditText(d, "EditPrint") == "/opt/v";
    // Released before the second OK, which can then write and close the dialog.
    holder.Close();
    ClickButton(d, "BitBtnOK");
  });
  TFormIni_Job job(ini);
  EXPECT_TRUE(job.Execute());
  EXPECT_TRUE(kept);
  ASSERT_FALSE(boxes.Calls.empty());
  EXPECT_NE(boxes.Calls.back().Text.find("Ошибка записи файла:\r" + File), std::string::npos)
      << boxes.Seen();
  EXPECT_EQ(CardValue("Настройки машины", "ПФ"), "/opt/v");
}

} // namespace

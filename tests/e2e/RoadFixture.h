#pragma once
// The launcher's road as a new user meets it: the built installation copied into a fresh
// folder, the program started in an empty working folder, every folder question answered, the
// catalogue modules loaded from the Dll folder, a kind and an organisation added and chosen in
// the catalogues' own windows, and a document of them made in the register and opened in the
// kind's form plug-in. Each road test goes the road up to its stage; every step names its
// window. The test form plug-ins of the build stand in the Dll folder.
#include "framework/modules/DllDocs10a.h"
#include "framework/modules/DllKinds10a.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/output/EFFile.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxCollate.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "launcher/HeadVar.h"
#include "launcher/IniMUse.h"
#include "launcher/Lord.h"
#include "launcher/StarterKinds.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"
#include "testkit/WindowFit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <unistd.h>

namespace tolm::e2e {

// Every folder and file below Root, relative to it, folders ending with a separator.
inline std::set<std::string> Entries(const std::string &root, const std::string &sub = "") {
  std::set<std::string> all;
  for (const std::string &f : OsFolderList(root + sub, false, true))
    all.insert(sub + f);
  for (const std::string &d : OsFolderList(root + sub, true, false)) {
    all.insert(sub + d + "/");
    const auto below = Entries(root, sub + d + "/");
    all.insert(below.begin(), below.end());
  }
  return all;
}

inline std::string BoxText(QDialog *d) {
  auto *label = d->findChild<QLabel *>(QStringLiteral("Label1"));
  return label ? StrCharReplace(QtToCp(label->text()), '\n', '\r') : std::string();
}

// The windows of the road as their steps expect them: by caption, the plug-in by name.
inline const char *const FolderBox = "LxDir - Сообщение";
inline const char *const KindsWindow = "ТОЛМ-Справочник видов документов";
inline const char *const KindAdd = "Добавление вида документа";
inline const char *const OrgsWindow = "ТОЛМ-Справочник организаций";
inline const char *const OrgAdd = "Добавление организации";
inline const char *const Register = "ТОЛМ-Документы";
inline const char *const DocAdd = "Добавление документа";
inline const char *const DocEdit = "Исправление документа";

// The folders of the installation that a fresh start asks for, in the order of the folder
// rules; the System folder comes with the books the build laid into it.
inline const size_t FreshFolders = 5;

// The electronic file window once it has built its file: the barcode print, the file's name
// kept in FileName, the window closed.
inline TScriptedUser::TStep FileBarcodePrint(std::string &FileName) {
  return [&FileName](QDialog *w) {
    auto *file = static_cast<TFormEFFile *>(w);
    ASSERT_TRUE(QTest::qWaitFor(
        [file] { return file->BuildState() != TFormEFFile::TBuild::Pending; }, 10000));
    EXPECT_EQ(file->BuildState(), TFormEFFile::TBuild::Done);
    ClickButton(w, "BitBtnFNTaxDoc");
    FileName = file->SaveDialog1.FileName;
    ClickButton(w, "BitBtnCancel");
  };
}

// What xmllint answers for an XPath expression over an XML file, without its last line break.
inline std::string XmlPathOf(const std::string &File, const std::string &Path) {
  std::string value;
  ToolRun({"xmllint", "--xpath", Path, File}, value);
  return value.substr(0, value.find_last_not_of('\n') + 1);
}

class TRoadTest : public ::testing::Test {
protected:
  TFitWatch Fit;
  void SetUp() override {
    QApplication::setQuitOnLastWindowClosed(false);
    OsFolderCreate(Install);
    OsFolderCreate(Prog);
    for (const char *f : {"Tolm/Dll/", "SysDll/"})
      FolderShare(TreeFolder() + f, Install + f);
    FolderCopy(TreeFolder() + "System/", Install + "System/");
    for (const char *module : {"TestForm.so", "KitForm.so", "KitFormOld.so"})
      FileBytesWrite(Prog + "Dll/" + module, FileBytes(TestModuleFolder() + module));
    OsFolderCreate(Work);
    Saved = OsCurrentFolder();
    ASSERT_EQ(::chdir(OsNativePath(Work).c_str()), 0);
  }
  void TearDown() override {
    // Every window of the road showed its headings and values whole as it opened.
    std::string cuts;
    for (const std::string &line : Fit.Cuts)
      cuts += "\n  " + Utf8(line);
    EXPECT_TRUE(Fit.Cuts.empty()) << "cut at the opening size:" << cuts;
    Lord.reset();
    EXPECT_EQ(::chdir(OsNativePath(Saved).c_str()), 0);
    EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
    TScriptedUser::Get().Reset();
  }

  // A folder question: the folder named is recorded and created.
  TScriptedUser::TStep FolderCreate() {
    return [this](QDialog *d) {
      const std::string text = BoxText(d);
      const std::string head = "\rПапка (каталог):\r", tail = "\rне существует.\r";
      ASSERT_EQ(text.rfind(head, 0), 0u) << Utf8(text);
      std::string folder = StrBefore(StrDelLeft(text, int32_t(head.size())), tail);
      if (!folder.empty() && folder.back() == OsPathSep)
        folder.pop_back();
      Asked.push_back(folder);
      ClickButton(d, "OK2Button");
    };
  }
  static std::string Utf8(const std::string &cp) { return CpToQt(cp).toStdString(); }
  std::string Edit(const char *name) const {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(Lord.get(), name))->text());
  }
  static TScriptedUser &User() { return TScriptedUser::Get(); }
  // Every window of the stage came as its step expected and was answered.
  static bool AsScripted() { return !HasFailure() && User().Pending() == 0; }
  std::string Log() const { return FileBytes(Prog + "Log/" + YMDToday("") + ".txt"); }

  // The stages of the road, each a step of the user's: a failure names its stage.
  void StartFresh() {
    SCOPED_TRACE("stage: the start in a fresh installation");
    LxMsgInstall();
    Before = Entries(Install);
    for (size_t k = 0; k < FreshFolders; ++k)
      User().In(FolderBox).Then(FolderCreate());
    Lord = std::make_unique<TFormLord>([this] { return CommandLineRead({}, Prog); });
    ASSERT_FALSE(Lord->NotReady);
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
    Lord->show();
    QCoreApplication::processEvents();
    // Prints go to the desktop's opener (a test's stand-in), not to the LibreOffice that the
    // launcher's search found; the road of the real viewer searches again.
    Lord->IniMUse->ViewerProgram.clear();
  }

  // A catalogue's chooser run by Button: a card added in the catalogue's window through its
  // editor Card with these fields, and chosen.
  void CardAddAndChoose(const char *Window, const char *Card, const char *Shot,
                        const std::vector<std::pair<const char *, std::string>> &Fields,
                        const char *Button) {
    User()
        .In(Window)
        .Then([Shot](QDialog *w) {
          ClickButton(w, "BitBtnCardAdd");
          SaveScreenshot(w, Shot);
          ClickButton(w, "BitBtnOK");
        })
        .In(Card)
        .Then([Fields](QDialog *c) {
          for (const auto &[name, text] : Fields)
            TypeInto(c, name, text);
          ClickButton(c, "BitBtnOK");
        });
    ClickButton(Lord.get(), Button);
  }

  // A kind of a form plug-in, added in the kinds window and chosen; Extra are more fields of
  // its card (its change module, its parameter).
  void KindChoose(const std::string &Name, const std::string &Code, const std::string &Pattern,
                  const std::string &Module,
                  const std::vector<std::pair<const char *, std::string>> &Extra = {}) {
    SCOPED_TRACE("stage: a kind added and chosen in the kinds window");
    std::vector<std::pair<const char *, std::string>> fields = {
        {"EditName", Name}, {"EditCode", Code}, {"EditPMask", Pattern}, {"EditDllMain", Module}};
    fields.insert(fields.end(), Extra.begin(), Extra.end());
    CardAddAndChoose(KindsWindow, KindAdd, "e2e-kinds", fields, "BitBtnVeve");
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
    EXPECT_EQ(Lord->CardVeve, "\\ \\" + Code);
    EXPECT_EQ(Edit("EditVeve"), Name);
    EXPECT_EQ(Edit("EditVeveGroup"), "Виды документов");
  }

  // A kind chosen in the kinds window by its line: the window lists the starter kinds and the
  // kinds the road Added in the order of their names, so the kind's line is counted from the
  // end by the names after its own.
  void KindListChoose(const std::string &Code, const std::string &Name,
                      const std::vector<std::string> &Added = {}) {
    std::vector<std::string> names = Added;
    for (const TStarterKind &k : StarterKinds)
      names.push_back(k.Name);
    const long after =
        long(std::count_if(names.begin(), names.end(),
                           [&Name](const std::string &n) { return LxCollate(n, Name) > 0; }));
    User().In(KindsWindow).Then([after](QDialog *w) {
      QWidget *list = ChildNamed(w, "PanelMainLxColLiListBox");
      QTest::keyClick(list, Qt::Key_End);
      for (long i = 0; i < after; ++i)
        QTest::keyClick(list, Qt::Key_Up);
      ClickButton(w, "BitBtnOK");
    });
    ClickButton(Lord.get(), "BitBtnVeve");
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
    EXPECT_EQ(Lord->CardVeve, "\\ \\" + Code);
    EXPECT_EQ(Edit("EditVeve"), Name);
  }
  // A starter kind of the fresh catalogue chosen in the kinds window.
  void StarterKindChoose(const std::string &Code) {
    SCOPED_TRACE("stage: the starter kind chosen in the kinds window");
    const auto kind = std::find_if(StarterKinds.begin(), StarterKinds.end(),
                                   [&Code](const TStarterKind &k) { return k.Code == Code; });
    ASSERT_NE(kind, StarterKinds.end()) << Code;
    KindListChoose(Code, kind->Name);
  }

  // The folder of the first document below the kind's folder Kind ("SRED/") of the data
  // folder; empty when there is none.
  std::string DocFolderOf(const std::string &Kind) const {
    const auto docs = OsFolderList(Work + "Data/" + Kind, true, false);
    return docs.empty() ? std::string() : Work + "Data/" + Kind + docs[0] + "/";
  }
  // The barcode program laid into the program folder, as an installation holds it.
  void BarcodeProgramLay() const {
    FileBytesWrite(Prog + "TolmTDP", FileBytes(TreeFolder() + "Tolm/TolmTDP"));
    ::chmod(OsNativePath(Prog + "TolmTDP").c_str(), 0755);
  }

  // An organisation, added in the organisations window and chosen.
  void FirmChoose() {
    SCOPED_TRACE("stage: an organisation added and chosen in the organisations window");
    CardAddAndChoose(
        OrgsWindow, OrgAdd, "e2e-orgs",
        {{"EditName", "Ромашка"}, {"EditUName", "ООО Ромашка"}, {"EditINN", "7707083893"}},
        "BitBtnFirm");
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
    EXPECT_EQ(StrLeft(Lord->CardFirm, 3), "\\ \\");
    EXPECT_GT(Lord->CardFirm.size(), 3u);
    EXPECT_EQ(Edit("EditFirm"), "Ромашка");
    for (const char *f : {"Data/Veve.LXB", "Data/Firm.LXB"})
      EXPECT_TRUE(OsFileExists(Work + f)) << f;
  }

  // An insurer of the pension fund (its registration number on the card), added in the
  // organisations window and chosen.
  void InsurerChoose(const char *Shot) {
    SCOPED_TRACE("stage: the insurer added and chosen in the organisations window");
    CardAddAndChoose(OrgsWindow, OrgAdd, Shot,
                     {{"EditName", "Ромашка"},
                      {"EditUName", "ООО Ромашка"},
                      {"EditINN", "7707083893"},
                      {"EditKPP", "770701001"},
                      {"EditRNR", "087-001-123456"}},
                     "BitBtnFirm");
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  }

  // Открыть: in the register a new document of the kind and the organisation is made and
  // opened in the kind's form plug-in, where PlugIn scripts what the user does. The first
  // document of a kind also makes the kind's folder.
  // A DocDate (DD.MM.YYYY) dates the document in place of today.
  void DocumentOpen(const std::string &DocName, const std::function<void(TScriptedUser &)> &PlugIn,
                    bool FirstOfKind = true, const std::string &DocDate = "") {
    SCOPED_TRACE("stage: a document made in the register and opened in its plug-in");
    User().In(Register).Then([](QDialog *r) {
      SaveScreenshot(r, "e2e-register");
      ClickButton(r, "BitBtnCardAdd");
      ClickButton(r, "BitBtnItemEdit");
      ClickButton(r, "BitBtnCancel");
    });
    if (FirstOfKind)
      User().In(FolderBox).Then(FolderCreate());
    User()
        .In(DocAdd)
        .Then([DocName, DocDate, typed = DocTyped](QDialog *c) {
          SaveScreenshot(c, "e2e-card");
          TypeInto(c, "EditName", DocName);
          if (!DocDate.empty())
            TypeInto(c, "EditDate", DocDate);
          for (const auto &[name, text] : typed)
            TypeInto(c, name, text);
          ClickButton(c, "BitBtnOK");
        })
        .In(FolderBox)
        .Then(FolderCreate())
        .In(DocEdit)
        .Then([](QDialog *c) {
          ClickButton(c, "BitBtnOpen");
          ClickButton(c, "BitBtnOK");
        });
    PlugIn(User());
    ClickButton(Lord.get(), "BitBtnDoc");
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  }

  // A new document of the chosen kind and organisation made in the register and kept without
  // opening it.
  // A kind's later document finds the kind's folder made.
  void DocumentMake(const std::string &DocName, bool FirstOfKind = true) {
    SCOPED_TRACE("stage: a document made in the register");
    User().In(Register).Then([](QDialog *r) {
      ClickButton(r, "BitBtnCardAdd");
      ClickButton(r, "BitBtnCancel");
    });
    if (FirstOfKind)
      User().In(FolderBox).Then(FolderCreate());
    User()
        .In(DocAdd)
        .Then([DocName, typed = DocTyped](QDialog *c) {
          TypeInto(c, "EditName", DocName);
          for (const auto &[name, text] : typed)
            TypeInto(c, name, text);
          ClickButton(c, "BitBtnOK");
        })
        .In(FolderBox)
        .Then(FolderCreate());
    ClickButton(Lord.get(), "BitBtnDoc");
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  }

  // Открыть again: the register's only document opened from its card in its plug-in, where
  // PlugIn scripts what the user does.
  void DocumentAgain(const std::function<void(TScriptedUser &)> &PlugIn) {
    SCOPED_TRACE("stage: the document opened again from the register");
    DocumentCard([](QDialog *c) {
      ClickButton(c, "BitBtnOpen");
      ClickButton(c, "BitBtnOK");
    });
    PlugIn(User());
    ClickButton(Lord.get(), "BitBtnDoc");
    ASSERT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
  }
  // The register's card of its only document, where Card scripts what the user does.
  void DocumentCard(TScriptedUser::TStep Card) {
    User()
        .In(Register)
        .Then([](QDialog *r) {
          QTest::keyClick(ChildNamed(r, "PanelMainLxColLiListBox"), Qt::Key_End);
          ClickButton(r, "BitBtnItemEdit");
          ClickButton(r, "BitBtnCancel");
        })
        .In(DocEdit)
        .Then(std::move(Card));
  }

  // The pension fund's file window: its lines built and saved under the name the save dialog
  // proposes, in its folder (Path takes both), the notice after it answered.
  static void PfrFileSave(TScriptedUser &User, std::string &Path, const char *Window = "SpisXml") {
    User.In(Window)
        .Then([](QDialog *w) {
          EXPECT_TRUE(EFFileBuiltWait(w));
          ClickButton(w, "BitBtnSave");
          ClickButton(w, "BitBtnCancel");
        })
        .In("SaveDialog1")
        .Then([&Path](QDialog *d) {
          auto *dialog = static_cast<QFileDialog *>(d);
          Path = QtToCp(dialog->directory().absolutePath()) + "/" +
                 QtToCp(dialog->selectedFiles().value(0).section(QLatin1Char('/'), -1));
          d->accept();
        })
        .In("Сообщение")
        .Answer(mrOK);
  }

  // The register's kind change of its only document, agreed to: the text of the box that
  // tells how it went.
  std::string KindChange() {
    DocumentCard([](QDialog *c) {
      ClickButton(c, "BitBtnVeveChange");
      ClickButton(c, "BitBtnOK");
    });
    std::string answer;
    User().In("Внимание").Answer(mrYes).In("Сообщение").Then([&answer](QDialog *b) {
      answer = BoxText(b);
      b->done(mrOK);
    });
    ClickButton(Lord.get(), "BitBtnDoc");
    EXPECT_TRUE(AsScripted()) << User().Pending() << " step(s) left";
    return answer;
  }

  // A field of the register's card of the document named DocName; "-" when there is none.
  std::string DocCardField(const std::string &DocName, const std::string &Key) const {
    TLxBase docs;
    docs.FileNameSet(Work + "Data/Main.LXB");
    std::string value = "-";
    if (docs.BaseOpen()) {
      if (docs.RecordGo(1) && docs.RecordFind("Н", DocName) && docs.View())
        value = docs.FieldGet(Key, "-");
      docs.BaseClose();
    }
    return value;
  }

  // Boxes of the register's card that a new document gets typed (its year, when the road was
  // written for a later year than the kind's first).
  std::vector<std::pair<const char *, std::string>> DocTyped;
  TTempFolder Tmp;
  const std::string Install = Tmp / "Установка/", Prog = Install + "Tolm/", Work = Tmp / "Работа/";
  std::string Saved;
  std::set<std::string> Before; // the installation before the start
  std::vector<std::string> Asked;
  std::unique_ptr<TFormLord> Lord;
};

} // namespace tolm::e2e

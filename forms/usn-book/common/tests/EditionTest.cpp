// The two editions through their entry points, loaded as the register loads them: the year
// gates, the window each edition shows, what Execute gives back and the kind changes.
#include "forms/common/tests/KitFixture.h"
#include "forms/usn-book/common/BookMain.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiText.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Loads each edition of the book as a module and calls it through its entry points, as a host
// program would. A test loads a module with BookLoad, queues the user's answers, calls Execute or
// a kind-change entry, and unloads the module before loading another. The document values go in
// and come back through one TDocValues, which shows what the book changed. Shared state is the job
// folder and the firm's card added in the constructor.
class BookEditionTest : public TKitFixture {
protected:
  BookEditionTest() {
    LxMsgInstall();
    Firm = CardAdd("Ромашка");
  }
  // A single candidate path is set, so the edition under test is the one that loads. The settings
  // are handed over after loading, since they go to the loaded module.
  void BookLoad(const std::string &Module) {
    Form.Candidates = {TreeFolder() + "Tolm/Dll/" + Module + ".dll"};
    ASSERT_TRUE(Form.LoadQuiet()) << Module;
    Form.SettingsHand(Settings);
  }
  // The values are filled by position, so their order must follow the dv indexes. Only the year
  // differs between the tests.
  TDocValues ValuesOf(const std::string &Year) const {
    return {"Книга учета доходов и расходов", Firm, Year, "34", "0", "20170110", "5"};
  }
  static std::string BoxText(QDialog *d) {
    auto *label = d->findChild<QLabel *>(QStringLiteral("Label1"));
    return label ? StrCharReplace(QtToCp(label->text()), '\n', '\r') : std::string();
  }
  std::string Firm;
};

TEST_F(BookEditionTest, YearGatesOfTheTwoEditions) {
  const struct {
    const char *Module, *Year;
    // With no text here no answer is queued.
    const char *Box; // the gate's text; none: no box
    int Answer;
    bool Shown;
  } cases[] = {
      {"SimpleBook17a", "2016", usnbook::YearTextA, mrCancel, false},
      {"SimpleBook17a", "2017", nullptr, 0, true},
      {"SimpleBook17a", "2018", nullptr, 0, true},
      {"SimpleBook13a", "2018", usnbook::YearTextB, mrCancel, false},
      {"SimpleBook13a", "2018", usnbook::YearTextB, mrOK, true},
      {"SimpleBook13a", "2017", nullptr, 0, true},
      {"SimpleBook13a", "", nullptr, 0, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.Module) + " " + c.Year);
    BookLoad(c.Module);
    std::string box;
    if (c.Box)
      User().In("Внимание!").Then([&box, &c](QDialog *d) {
        box = BoxText(d);
        d->done(c.Answer);
      });
    // A step for the main window is queued only where it should open; one left unused is caught by
    // the Pending check at the end of the row.
    if (c.Shown)
      User().In("FormMain").Press("BitBtnCancel");
    TDocValues values = ValuesOf(c.Year);
    values[dvFirm] = "unchanged";
    // The result tells whether the window was shown, not how it was closed: Cancel in the main
    // window still gives true, and only a refusal at the gate gives false.
    EXPECT_EQ(Form.Execute(values), c.Shown);
    EXPECT_EQ(box, c.Box ? c.Box : "");
    EXPECT_EQ(values[dvFirm], "unchanged");
    Form.Unload();
    EXPECT_EQ(User().Pending(), 0u);
  }
  EXPECT_FALSE(OsFileExists(Job + "Main.LXB")) << "the book itself keeps no record";
}

TEST_F(BookEditionTest, EachEditionShowsItsOwnButtonsAndGivesTheValuesBack) {
  const struct {
    const char *Module, *Caption;
    bool Label, Torg;
  } cases[] = {
      {"SimpleBook17a", "Книга учета доходов и расходов (2017) (Версия 2017.05.30)", true, true},
      {"SimpleBook13a", "Книга учета доходов и расходов (2013) (Версия 2017.05.30)", false, false},
  };
  for (const auto &c : cases) {
    BookLoad(c.Module);
    std::string caption, label;
    bool torg = false;
    User().In("FormMain").Then([&](QDialog *f) {
      caption = QtToCp(f->windowTitle());
      // When the edition has no such label the text stays empty, which is what the 2013 row
      // expects.
      if (auto *l = f->findChild<QLabel *>(QStringLiteral("LabelYear")))
        label = QtToCp(l->text());
      torg = f->findChild<QPushButton *>(QStringLiteral("BitBtnTorg")) != nullptr;
      ClickButton(f, "BitBtnCancel");
    });
    TDocValues values = ValuesOf("2017");
    ASSERT_TRUE(Form.Execute(values));
    EXPECT_EQ(caption, c.Caption);
    EXPECT_EQ(label, c.Label ? "Рабочий год: 2017" : "");
    EXPECT_EQ(torg, c.Torg);
    EXPECT_EQ(values, ValuesOf("2017")) << "nothing changed, everything given back";
    std::string version;
    auto get = Form.Entry<void (*)(char *)>("VersionYYYYMMDD");
    // Eight digits and the closing zero; the module writes into the caller's buffer. The date is
    // the same one the caption shows as 2017.05.30.
    char buf[9] = {};
    ASSERT_TRUE(get);
    get(buf);
    version = buf;
    EXPECT_EQ(version, "20170530");
    Form.Unload();
  }
}

TEST_F(BookEditionTest, TheSystemFoldersReachTheOrganisationsModule) {
  // The organisations module hands them on to the address directory it loads from the
  // system modules' folder, whose log names each folder it was given.
  BookLoad("SimpleBook17a");
  User().In("FormMain").Press("BitBtnCancel");
  TDocValues values = ValuesOf("2017");
  ASSERT_TRUE(Form.Execute(values));
  Form.Unload();
  const std::string log = LogText();
  for (const std::string &line : {"PathSystemSet(0)=" + System, "PathSysDllSet(0)=" + SysDll})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

TEST_F(BookEditionTest, OnlyTheNewEditionChangesKindsAndConvertsNothing) {
  BookLoad("SimpleBook17a");
  // This is not a record file, so any attempt to convert it would be likely to show. The bytes are
  // compared after the kind changes, which must answer true without touching it.
  FileBytesWrite(Job + "Torg.LXB", "kept as it is");
  std::string list = "as it was";
  // A kind the book does not know is refused and the list is left alone. For a known one the list
  // is replaced, not extended, by the other edition's name.
  EXPECT_FALSE(Form.VeveChangePossible("SimpleDecl15a", "\r", list));
  EXPECT_EQ(list, "as it was");
  EXPECT_TRUE(Form.VeveChangePossible("SimpleBook13a", "\r", list));
  EXPECT_EQ(list, "SimpleBook17a");
  EXPECT_TRUE(Form.VeveChangePossible("SimpleBook17a", "\r", list));
  EXPECT_EQ(list, "SimpleBook13a");
  EXPECT_TRUE(Form.VeveChange("SimpleBook17a", "SimpleBook13a"));
  EXPECT_TRUE(Form.VeveChange("SimpleBook13a", "SimpleBook17a"));
  EXPECT_FALSE(Form.VeveChange("SimpleBook17a", "SimpleDecl15a"));
  EXPECT_EQ(FileBytes(Job + "Torg.LXB"), "kept as it is");
  Form.Unload();
  BookLoad("SimpleBook13a");
  // The 2013 edition does not export these two entries. The pointer type is a placeholder: the
  // address is only compared with null and never called.
  EXPECT_EQ(Form.Entry<void (*)()>("VeveChangePossible"), nullptr);
  EXPECT_EQ(Form.Entry<void (*)()>("VeveChange"), nullptr);
  EXPECT_NE(Form.Entry<void (*)()>("PathSysDllSet"), nullptr)
      << "the folders reach the organisations module through the host";
}

} // namespace

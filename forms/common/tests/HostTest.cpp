// The plug-in host through its test plug-in in both generations (KitForm, KitFormOld), loaded
// by the register's own wrapper into an installation of real modules.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxDate.h"
#include "framework/ui/LxColLi.h"
#include "platform/ui/UiText.h"

#include <QLabel>
#include <QLineEdit>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>

namespace {

// What stands in the program folder in place of the organisations or address module.
enum class TSetup {
  Complete,
  OrgsMissing,   // no module of the plug-in's organisations name
  OrgsOtherKind, // a module of that name, of the other generation
  AlarmRefused,  // the module that the plug-in activates refuses
};
enum class TUser { None, Ok, Cancel, Throw };

struct TCase {
  const char *Title;
  const char *Module;
  TSetup Setup;
  TUser User;
  bool Result;
  const char *Box;     // the missing-module box names this file; null: no box
  const char *Counter; // the card's counter the plug-in moves
  bool YearBack;       // the year is one of the edition's slots given back
};

const TCase Cases[] = {
    {"current: module missing", "KitForm", TSetup::OrgsMissing, TUser::None, false, "Orgs08a.dll",
     "В", true},
    {"current: older module under its name", "KitForm", TSetup::OrgsOtherKind, TUser::None, false,
     "Orgs08a.dll", "В", true},
    {"current: Alarm 0", "KitForm", TSetup::AlarmRefused, TUser::None, false, nullptr, "В", true},
    {"current: Cancel", "KitForm", TSetup::Complete, TUser::Cancel, false, nullptr, "В", true},
    {"current: OK", "KitForm", TSetup::Complete, TUser::Ok, true, nullptr, "В", true},
    {"current: the window throws", "KitForm", TSetup::Complete, TUser::Throw, false, nullptr, "В",
     true},
    {"older: module missing", "KitFormOld", TSetup::OrgsMissing, TUser::None, false, "Nope.dll",
     "З", false},
    {"older: current module under its name", "KitFormOld", TSetup::OrgsOtherKind, TUser::None,
     false, "Orgs08a.dll", "З", false},
    {"older: Alarm 0 of the address directory", "KitFormOld", TSetup::AlarmRefused, TUser::None,
     false, nullptr, "З", false},
    {"older: Cancel", "KitFormOld", TSetup::Complete, TUser::Cancel, false, nullptr, "З", false},
    {"older: OK", "KitFormOld", TSetup::Complete, TUser::Ok, true, nullptr, "З", false},
    {"older: the window throws", "KitFormOld", TSetup::Complete, TUser::Throw, false, nullptr, "З",
     false},
};

void PrintTo(const TCase &c, std::ostream *os) { *os << c.Title; }

// Each case in an installation of its own: a module file is never rewritten while loaded.
class THostTest : public TKitFixture, public testing::WithParamInterface<TCase> {
protected:
  void TearDown() override { ::unsetenv("PROBE_NO_ALARM"); }

  void Prepare(const TCase &c) {
    const bool older = std::string(c.Module) == "KitFormOld";
    Settings.DllFirm = older ? "Orgs07a.dll" : "Orgs08a.dll";
    switch (c.Setup) {
    case TSetup::Complete:
      break;
    case TSetup::OrgsMissing:
      if (older)
        Settings.DllFirm = "Nope.dll"; // the older edition takes the name it is given
      else
        OsFileDelete(App + "Dll/Orgs08a.so");
      break;
    case TSetup::OrgsOtherKind:
      if (older)
        Settings.DllFirm = "Orgs08a.dll";
      else
        ModuleCopy("Tolm/Dll/Orgs07a.so", App + "Dll/Orgs08a.so");
      break;
    case TSetup::AlarmRefused:
      FileBytesWrite(older ? SysDll + "AddrDir08a.so" : App + "Dll/Orgs08a.so",
                     FileBytes(TestModuleFolder() + "CatalogueProbe.so"));
      ::setenv("PROBE_NO_ALARM", "1", 1);
      break;
    }
    if (c.User == TUser::Throw)
      Settings.Param = "Throw";
  }
};

TEST_P(THostTest, Execute) {
  const TCase &c = GetParam();
  SCOPED_TRACE(c.Title);
  const std::string firm = CardAdd("ООО Ромашка");
  const TDocValues given = {"Отчет за 2018 год", firm, "2018", "22", "0", "20180930", "5"};
  Prepare(c);
  FormLoad(c.Module);
  if (c.Box)
    User().In("Внимание!").Then([&c](QDialog *d) {
      EXPECT_NE(LabelText(d, "Label1").find(std::string("\"") + c.Box + "\""), std::string::npos);
      d->done(2);
    });
  std::string during = "-";
  if (c.User != TUser::None && c.User != TUser::Throw)
    User().In("FormKitForm").Then([&](QDialog *f) {
      during = Counter(firm, c.Counter);
      EXPECT_EQ(QtToCp(f->windowTitle()), "KitForm: Отчет за 2018 год");
      EXPECT_EQ(QtToCp(static_cast<QLineEdit *>(ChildNamed(f, "EditFirm"))->text()), "ООО Ромашка");
      EXPECT_EQ(QtToCp(static_cast<QLineEdit *>(ChildNamed(f, "EditDate"))->text()), "30.09.2018");
      TypeInto(f, "EditName", "ООО Тест");
      TypeInto(f, "EditYear", "2019");
      TypeInto(f, "EditDate", "01.10.2019");
      TypeInto(f, "EditNumber", "8");
      ClickButton(f, c.User == TUser::Ok ? "BitBtnOK" : "BitBtnCancel");
    });
  TDocValues values = given;
  EXPECT_EQ(Form.Execute(values), c.Result);
  EXPECT_EQ(User().Pending(), 0u);
  User().Reset();
  // The card counts the document exactly while its window is open.
  if (c.User == TUser::Ok || c.User == TUser::Cancel) {
    EXPECT_EQ(during, "1");
  }
  EXPECT_EQ(Counter(firm, c.Counter), "");
  TDocValues expected = given;
  if (c.Result) {
    expected[dvDate] = "20191001";
    expected[dvNumber] = "8";
    if (c.YearBack)
      expected[dvYear] = "2019";
    TD060Use record;
    record.FileNameSet(Job + "Main.LXB");
    ASSERT_TRUE(record.MainLoad());
    // Each generation keeps the name under its own key.
    const char *nameKey = std::string(c.Module) == "KitFormOld" ? "Ф_НАЗВ" : "Ф_НАИМ";
    EXPECT_EQ(record.MainRecord->FieldGet(nameKey, ""), "ООО Тест");
    EXPECT_EQ(record.MainRecord->FieldGet("Д_ДАТА", ""), "20191001");
  }
  EXPECT_EQ(values, expected) << "Cancel and failures keep the buffers";
  // Only a road that reached the record makes the document's file.
  const bool reached = c.User != TUser::None;
  EXPECT_EQ(OsFileExists(Job + "Main.LXB"), reached);
  const std::string log = LogText();
  if (c.User == TUser::Throw) {
    EXPECT_NE(log.find("KitForm: the window failed"), std::string::npos);
  }
  // Only a missing module is not loaded by the plug-in.
  const std::string loader = std::string(c.Module) + ": (20) LxDll: ";
  size_t missing = 0;
  for (size_t at = log.find(loader); at != std::string::npos; at = log.find(loader, at + 1))
    missing += log.compare(log.find('\n', at) - 12, 11, "НЕ загружен") == 0;
  EXPECT_EQ(missing, c.Box ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Generations, THostTest, testing::ValuesIn(Cases));

} // namespace

namespace {

class THostEntryTest : public TKitFixture {
protected:
  // OK in the window after typing Name.
  void Save(const std::string &Name) {
    User().In("FormKitForm").Then([Name](QDialog *f) {
      TypeInto(f, "EditName", Name);
      ClickButton(f, "BitBtnOK");
    });
  }
  std::string MainField(const std::string &Key) {
    TD060Use record;
    record.FileNameSet(Job + "Main.LXB");
    return record.MainLoad() ? record.MainRecord->FieldGet(Key, "") : "-";
  }
};

TEST_F(THostEntryTest, SettersVersionAndLogLinesOfEachGeneration) {
  const struct {
    const char *Module, *Version, *Line;
  } editions[] = {
      {"KitForm", "20181005", "KitForm: (0) .................... Версия=\"20181005\""},
      {"KitFormOld", "20100629", "KitFormOld: (0) .................... Версия=20100629"},
  };
  for (const auto &e : editions) {
    SCOPED_TRACE(e.Module);
    Settings.Param = std::string(2000, 'ж');
    FormLoad(e.Module);
    EXPECT_EQ(Form.VersionGet(), e.Version);
    std::string param;
    Form.ParamGet(param, 1024);
    EXPECT_EQ(param, std::string(1023, 'ж'));
    Form.LogDisable();
    const std::string log = LogText();
    EXPECT_NE(log.find(e.Line), std::string::npos);
    EXPECT_NE(log.find(std::string(e.Module) + ": (0) " + std::string(20, '~')), std::string::npos);
    Form.Unload();
  }
}

// The organisations module gets its own parameter line back after its card file, before it is
// let go (Retreat); a module that refused the activation is let go without it.
TEST_F(THostEntryTest, OrgsParamGivenBackBeforeRetreatNotAfterARefusal) {
  const std::string journal = Tmp / "journal.txt";
  TProbeJournal env(journal);
  // The probe journals what reaches it; it has no ParamGet, so its own line reads empty.
  FileBytesWrite(App + "Dll/Orgs08a.so", FileBytes(TestModuleFolder() + "CatalogueProbe.so"));
  Settings.DllFirmParam = "Вид 7";
  FormLoad("KitForm");
  TDocValues values = {"Отчет", "", "2018", "22", "0", "20180930", "5"};
  User().In("FormKitForm").Press("BitBtnCancel");
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(env.Calls(), (std::vector<std::string>{"ParamSet 42 Вид 7", "Alarm 42", "ParamSet 42 ",
                                                   "Retreat 42"}));
  ::setenv("PROBE_NO_ALARM", "1", 1);
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(env.Calls(), (std::vector<std::string>{"ParamSet 42 Вид 7", "Alarm 42"}));
}

// LogEnable of a form plug-in turns its log on also when no log folder was given: its lines go
// to the daily file of the working folder.
TEST_F(THostEntryTest, LogEnabledWithoutALogFolder) {
  Settings.LogPath.clear();
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(Tmp.Path()));
  const auto daily = [this] {
    std::string text;
    for (const std::string &f : OsFolderList(Tmp.Path(), false, true))
      if (f.size() == 12 && f.ends_with(".txt")) {
        text += FileBytes(Tmp / f);
        OsFileDelete(Tmp / f);
      }
    return text;
  };
  FormLoad("KitForm");
  // The module may stay loaded from an earlier test: its log is off once disabled enough.
  for (int k = 0; k < 100; ++k)
    Form.LogDisable();
  daily();
  Form.LogEnable();
  Form.LogDisable();
  std::filesystem::current_path(was);
  const std::string text = daily();
  EXPECT_NE(text.find("KitForm: (0) .................... Версия=\"20181005\""), std::string::npos);
  EXPECT_NE(text.find("KitForm: (0) " + std::string(20, '~')), std::string::npos);
}

// The document's card wins for its values; a second opening of a saved document answers by
// its save again; the other products' folders are missing here and stop nothing.
TEST_F(THostEntryTest, ReopenedDocumentAnswersByItsSave) {
  const std::string firm = CardAdd("ООО Ромашка");
  FormLoad("KitForm");
  TDocValues values = {"Отчет", firm, "2018", "22", "0", "20180930", "5"};
  Save("Первое");
  ASSERT_TRUE(Form.Execute(values));
  Save("Второе");
  EXPECT_TRUE(Form.Execute(values));
  EXPECT_EQ(MainField("Ф_НАИМ"), "Второе");
  User().In("FormKitForm").Press("BitBtnCancel");
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(MainField("Ф_НАИМ"), "Второе");
}

// The list of the editor goes into the record row by row and comes back in order.
TEST_F(THostEntryTest, ListRowsAreSavedAndLoaded) {
  FormLoad("KitForm");
  TDocValues values = {"Отчет", "", "2018", "22", "0", "20180930", "5"};
  auto add = [](const char *Name, const char *Sum) {
    return [Name, Sum](QDialog *r) {
      TypeInto(r, "EditRowName", Name);
      TypeInto(r, "EditRowSum", Sum);
      ClickButton(r, "BitBtnOK");
    };
  };
  User()
      .In("FormKitForm")
      .Then([](QDialog *f) {
        ClickButton(f, "PanelRowsLxMasterBitBtnAdd");
        ClickButton(f, "PanelRowsLxMasterBitBtnAdd");
        ClickButton(f, "BitBtnOK");
      })
      .In("FormKitRow")
      .Then(add("Первая", "10.50"))
      .In("FormKitRow")
      .Then(add("Вторая", "7"));
  ASSERT_TRUE(Form.Execute(values));
  TD060Use record;
  record.FileNameSet(Job + "Main.LXB");
  ASSERT_TRUE(record.MainLoad());
  std::vector<std::string> names;
  TLxBInfo &main = *record.MainRecord;
  for (bool on = main.ItemFind("С_Н"); on; on = main.ItemFindNext("С_Н"))
    names.push_back(main.ItemValueGet());
  EXPECT_EQ(names, (std::vector<std::string>{"Первая", "Вторая"}));
  EXPECT_EQ(main.FieldCount("С_С"), 2);
  // Opened again, the list shows both rows.
  int lines = -1;
  User().In("FormKitForm").Then([&lines](QDialog *f) {
    auto *box = ChildNamed(f, "PanelRowsLxMasterPanelMainLxColLiListBox");
    lines = static_cast<TLxListBox *>(box)->Lines.Count();
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(lines, 2);
}

TEST_F(THostEntryTest, KindChangeRunsTheEditionsHooks) {
  FormLoad("KitForm");
  std::string list = "как было";
  EXPECT_FALSE(Form.VeveChangePossible("KitFormNew", "\r", list));
  EXPECT_EQ(list, "как было");
  EXPECT_TRUE(Form.VeveChangePossible("KitFormOld", "\r", list));
  EXPECT_EQ(list, "KitForm");
  // No main record yet: nothing to convert.
  EXPECT_FALSE(Form.VeveChange("KitFormOld", "KitForm"));
  TDocValues values = {"Отчет", "", "2018", "22", "0", "20180930", "5"};
  Save("Документ");
  ASSERT_TRUE(Form.Execute(values));
  // Into the older kind the name moves to its key, and the record is marked for recalculation.
  EXPECT_TRUE(Form.VeveChange("KitForm", "KitFormOld"));
  EXPECT_EQ(MainField("Д_ВИД"), "KitFormOld");
  EXPECT_EQ(MainField("Ф_НАЗВ"), "Документ");
  EXPECT_EQ(MainField("Ф_НАИМ"), "");
  EXPECT_EQ(MainField("~ПЕРЕРАСЧЕТ!"), "1");
  // Marked, it cannot change back: the file stays as it was.
  const std::string before = FileBytes(Job + "Main.LXB");
  EXPECT_FALSE(Form.VeveChange("KitFormOld", "KitForm"));
  EXPECT_EQ(FileBytes(Job + "Main.LXB"), before);
  // Saved again by the older kind's editor, it changes back.
  {
    TD060Use record;
    record.FileNameSet(Job + "Main.LXB");
    ASSERT_TRUE(record.MainLoad());
    record.MainRecord->FieldLimit("~ПЕРЕРАСЧЕТ!", 0);
    ASSERT_TRUE(record.MainSave());
  }
  EXPECT_TRUE(Form.VeveChange("KitFormOld", "KitForm"));
  EXPECT_EQ(MainField("Д_ВИД"), "KitForm");
  EXPECT_EQ(MainField("Ф_НАИМ"), "Документ");
  EXPECT_EQ(MainField("Ф_НАЗВ"), "");
}

// A plug-in whose edition has no conversion hooks converts nothing.
TEST(THostInProcess, WithoutHooksNoKindChanges) {
  kit::THost host(kit::THostEdition{
      .Version = "20181005", .LogPrefix = "HostTest: ", .PrintFile = {}, .Rules = TestHostRules()});
  std::string list = "x";
  EXPECT_FALSE(host.VeveChangePossible("A", "\r", list));
  EXPECT_EQ(list, "x");
  EXPECT_FALSE(host.VeveChange("A", "B"));
}

} // namespace

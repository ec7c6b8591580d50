// The entry points of the built module as the register calls them, and the parameters window
// through the host of this test program: the requisites from the organisation's card on the
// first opening and from Rekv.LXB afterwards, the checks of "Открыть отчет", and the card
// saved after the list whichever way it closed.
#include "forms/pfr-records/PersQuestionnaire06a/tests/Adv1Fixture.h"
#include "framework/modules/LxDll.h"
#include "platform/ui/UiText.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace adv1 {
namespace {

class ParametersTest : public TAdvFixture {
protected:
  static std::string Text(QWidget *f, const char *Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(f, Name))->text());
  }
  std::map<std::string, std::string> Card() const {
    return FixtureCardRead(Doc + "Rekv.LXB", "Реквизиты и параметры");
  }
};

TEST_F(ParametersTest, TheModuleExportsTheOlderFamilyAndGivesNothingBackWhenCancelled) {
  Form.Candidates = {TreeFolder() + "Tolm/Dll/PersQuestionnaire06a.dll"};
  ASSERT_TRUE(Form.LoadQuiet());
  // Exactly the 21 of the older family: no templates folder.
  EXPECT_EQ(EntriesDiffer(EntriesNoTemplates(), {"PathShablSet", "LogPathSet"}), "");
  Settings.PathJob = Doc;
  Settings.DllFirm = "Orgs07a.dll";
  Form.SettingsHand(Settings);
  std::string version;
  Form.VersionYYYYMMDD(version);
  EXPECT_EQ(version, "20090915");
  std::string list = "kept";
  EXPECT_FALSE(Form.VeveChangePossible("PersQuestionnaire06a", ";", list));
  EXPECT_EQ(list, "kept");

  const TDocValues values = NewValues("\\ \\");
  TDocValues given = values;
  User().In("FormRekv").Press("BitBtnCancel");
  EXPECT_FALSE(Form.Execute(given));
  EXPECT_EQ(given, values);
  // Cancelled: nothing saved, no list opened.
  EXPECT_TRUE(Card().empty());
  EXPECT_FALSE(OsFileExists(Doc + "Pachki.LXB"));
  // The organisations module's loading and unloading around the report, each at level 0.
  EXPECT_EQ(TextsMissingInOrder(
                LogText(),
                {"PersQuestionnaire06a: (0) Загрузка модуля \"Организации\"...",
                 "PersQuestionnaire06a: (0) Загрузка модуля \"Организации\" завершена",
                 "PersQuestionnaire06a: (0) Отчет...", "PersQuestionnaire06a: (0) Отчет закрыт",
                 "PersQuestionnaire06a: (0) Выгрузка модуля \"Организации\"...",
                 "PersQuestionnaire06a: (0) Выгрузка модуля \"Организации\" завершена"}),
            "");
}

// A settings file that cannot be used: no window, and the report's opening and closing are
// still logged with the document's values around the refusal.
TEST_F(ParametersTest, AnUnusableSettingsFileLogsTheReportAroundItsRefusal) {
  Settings.PathJob = Doc;
  Settings.DllFirm = "Orgs07a.dll";
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("PersQuestionnaire06a"));
  ASSERT_NO_FATAL_FAILURE(UnusableRecordRefused("Rekv.LXB", NewValues(Organisation())));
  const std::string log = LogText();
  EXPECT_EQ(TextsMissingInOrder(log, {"PersQuestionnaire06a: (0) Отчет...",
                                      "PersQuestionnaire06a: (0) - Номер: 12",
                                      "PersQuestionnaire06a: (0) Отчет закрыт",
                                      "PersQuestionnaire06a: (0) - Номер: 12",
                                      "PersQuestionnaire06a: (0) Выгрузка модуля \"Организации\" "
                                      "завершена"}),
            "")
      << log;
}

TEST_F(ParametersTest, FirstOpeningTakesTheCardThenTheStoredValuesWin) {
  const std::string ref = Organisation();
  TDocValues values = NewValues(ref);
  std::map<std::string, std::string> first, again;
  const auto read = [](std::map<std::string, std::string> &Into) {
    return [&Into](QDialog *f) {
      for (const char *name : {"EditYear", "EditPach", "EditRNR", "EditINN", "EditKPP", "EditName",
                               "EditBossJob", "EditBossName0", "EditFirm"})
        Into[name] = Text(f, name);
      Into["period"] = ChildNamed(f, "EditPeriod")->isVisible() ? "shown" : "hidden";
    };
  };
  User()
      .In("FormRekv")
      .Then([&](QDialog *f) {
        read(first)(f);
        TypeInto(f, "EditPach", "15");
        TypeInto(f, "EditName", "ооо ромашка и к");
        TypeInto(f, "EditBossJob", "");
        ClickButton(f, "BitBtnOK");
      })
      .In("FormKard")
      .Then([&first](QDialog *k) {
        first["list"] = QtToCp(k->windowTitle());
        ClickButton(k, "BitBtnCancel");
      });
  ASSERT_TRUE(TestHost().Execute(values));
  // The list is captioned with the plural of its word, capitalised.
  EXPECT_EQ(first["list"], "Анкеты");
  EXPECT_EQ(first["EditYear"], "2016");
  EXPECT_EQ(first["EditPach"], "12");
  EXPECT_EQ(first["EditRNR"], "087-001-123456");
  EXPECT_EQ(first["EditINN"], "7701234567");
  EXPECT_EQ(first["EditKPP"], "770101001");
  EXPECT_EQ(first["EditName"], "РОМАШКА");
  EXPECT_EQ(first["EditBossJob"], "ДИРЕКТОР");
  EXPECT_EQ(first["EditFirm"], "Ромашка");
  EXPECT_EQ(first["period"], "hidden");
  EXPECT_EQ(values[dvNumber], "15");
  EXPECT_EQ(values[dvFirm], ref);
  // The list's work closed in the log before the modules go.
  EXPECT_EQ(TextsMissingInOrder(LogText(), {"Работа с пачкой...", "Работа с пачкой завершена",
                                            "Выгрузка модулей..."}),
            "");
  const auto card = Card();
  EXPECT_EQ(card.at("ПАЧ"), "15");
  EXPECT_EQ(card.at("Н"), "ООО РОМАШКА И К");
  EXPECT_EQ(card.count("РД"), 0u);
  for (const char *key : {"ПЕР", "СТ1", "СТ2"})
    EXPECT_EQ(card.count(key), 0u) << key;

  // Reopened: the stored values win; the head's post emptied by the user comes from the card.
  values = NewValues(ref);
  User().In("FormRekv").Then([&](QDialog *f) {
    read(again)(f);
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(TestHost().Execute(values));
  EXPECT_EQ(again["EditPach"], "15");
  EXPECT_EQ(again["EditName"], "ООО РОМАШКА И К");
  EXPECT_EQ(again["EditBossJob"], "ДИРЕКТОР");
}

TEST_F(ParametersTest, TheChecksOfOpenReportEachWithItsBoxAndMend) {
  const std::string ref = Organisation();
  const struct {
    const char *Rnr, *Kpp;
    const char *Box;   // the text shown, "" none
    const char *Press; // the button pressed in it
    const char *RnrAfter, *KppAfter;
    bool Opens;
  } cases[] = {
      {"", "770101001", "\nНе указан регистрационный номер работодателя!\n", "OKButton", "",
       "770101001", false},
      {"87-1-123456", "770101001",
       "\nРегистрационный номер работодателя\nуказан некорректно!\n\nПравильный формат: "
       "\"999-999-999999\"\n",
       "OK2Button", "087-001-123456", "770101001", false},
      {"87-1-123456", "770101001",
       "\nРегистрационный номер работодателя\nуказан некорректно!\n"
       "\nПравильный формат: \"999-999-999999\"\n",
       "Cancel2Button", "87-1-123456", "770101001", true},
      {"087-001-123456", "", "\nНе указан КПП работодателя!\n", "OKButton", "087-001-123456", "0",
       false},
      {"087-001-123456", "000", "\nЕсли КПП работодателю не присвоен,\nнужно указать \"0\"!\n",
       "OKButton", "087-001-123456", "0", false},
      {"087-001-123456", "7701", "\nЕсли КПП должен состоять из 9 цифр!\n", "OKButton",
       "087-001-123456", "770100000", false},
      {"087-001-123456", "0", "", "", "087-001-123456", "0", true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.Rnr) + " / " + c.Kpp);
    TDocValues values = NewValues(ref);
    std::string rnr, kpp;
    bool opened = false;
    User().In("FormRekv").Then([&](QDialog *f) {
      TypeInto(f, "EditRNR", c.Rnr);
      TypeInto(f, "EditKPP", c.Kpp);
      if (*c.Box) {
        User().In("Внимание!").Then([&](QDialog *b) {
          EXPECT_EQ(LabelText(b, "Label1"), c.Box);
          ClickButton(b, c.Press);
        });
      }
      if (c.Opens)
        User().In("FormKard").Then([&](QDialog *k) {
          opened = true;
          ClickButton(k, "BitBtnCancel");
        });
      ClickButton(f, "BitBtnOK");
      rnr = Text(f, "EditRNR");
      kpp = Text(f, "EditKPP");
      if (!c.Opens)
        ClickButton(f, "BitBtnCancel");
    });
    EXPECT_EQ(TestHost().Execute(values), c.Opens);
    EXPECT_EQ(opened, c.Opens);
    if (!c.Opens) {
      EXPECT_EQ(rnr, c.RnrAfter);
      EXPECT_EQ(kpp, c.KppAfter);
    }
  }
}

TEST_F(ParametersTest, WithoutAnOrganisationOpenReportIsRefused) {
  TDocValues values = NewValues("\\ \\");
  User()
      .In("FormRekv")
      .Then([](QDialog *f) {
        TypeInto(f, "EditRNR", "087-001-123456");
        ClickButton(f, "BitBtnOK");
        ClickButton(f, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then([](QDialog *b) {
        EXPECT_EQ(LabelText(b, "Label1"),
                  "\nНе указана организация (или ИП)!\n\nВоспользуйтесь справочником.\n");
        ClickButton(b, "OKButton");
      });
  EXPECT_FALSE(TestHost().Execute(values));
}

// Either outside module missing: the list is not shown and the unloading is told complete.
TEST_F(ParametersTest, WithoutEitherListModuleTheUnloadingIsStillLoggedComplete) {
  for (const char *module : {"DbfAccess07a", "AddrDir07a"}) {
    SCOPED_TRACE(module);
    const std::string file = SysDll + module + ".so";
    const std::string bytes = FileBytes(file);
    ASSERT_TRUE(OsFileDelete(file));
    for (const std::string &f : OsFolderList(Log, false, true))
      OsFileDelete(Log + f);
    TDocValues values = NewValues(Organisation());
    std::string box;
    User()
        .In("FormRekv")
        .Then([](QDialog *f) { ClickButton(f, "BitBtnOK"); })
        .In("Внимание!")
        .Then([&box](QDialog *b) {
          box = LabelText(b, "Label1");
          b->done(mrOK);
        });
    // No list follows the box: the parameters are saved.
    EXPECT_TRUE(TestHost().Execute(values));
    EXPECT_EQ(User().Pending(), 0u);
    EXPECT_NE(box.find(std::string(module) + ".dll"), std::string::npos) << box;
    EXPECT_EQ(
        TextsMissingInOrder(LogText(), {"(0) Загрузка модулей...", "(0) Выгрузка модулей завершена",
                                        "(0) Работа со списком пачек завершена"}),
        "");
    FileBytesWrite(file, bytes);
  }
}

// The list opens at its size with the focus on its rows; its edit button opens the editor with
// the focus on the card's number; once the print window that the mouse opened has closed, the
// rows have the focus again, not the button.
TEST_F(ParametersTest, TheListFocusesItsRowsAndTheEditorItsNumber) {
  ASSERT_TRUE(ForeignFileMake(Doc + "Pachki.LXB",
                              {{{"К", "1"}, {"ТАБ", "12"}, {"ФАМ", "СИДОРОВ"}, {"ИМЯ", "СИДОР"}}}));
  TDocValues values = NewValues(Organisation());
  const auto focused = [](QWidget *Window) {
    QWidget *w = Window->focusWidget();
    return w ? QtToCp(w->objectName()) : std::string("none");
  };
  std::string list, editor, back;
  std::pair<int, int> size, least;
  QKeySequence editKey;
  User()
      .In("FormRekv")
      .Then([](QDialog *f) { ClickButton(f, "BitBtnOK"); })
      .In("FormKard")
      .Then([&](QDialog *k) {
        list = focused(k);
        size = {k->width(), k->height()};
        least = {k->minimumWidth(), k->minimumHeight()};
        User().In("FormKardJob").Then([&](QDialog *e) {
          editor = focused(e);
          ClickButton(e, "BitBtnCancel");
        });
        ClickButton(k, "BitBtnEdit");
        User().In("FormOut").Then([](QDialog *o) { ClickButton(o, "BitBtnCancel"); });
        QTest::mouseClick(ChildNamed(k, "BButtonRTF"), Qt::LeftButton);
        back = focused(k);
        editKey = k->findChild<QAction *>(QStringLiteral("MenuEditEdit"))->shortcut();
        ClickButton(k, "BitBtnCancel");
      });
  EXPECT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(size, std::pair(735, 393));
  EXPECT_EQ(least, std::pair(400, 200));
  EXPECT_EQ(list, "PanelMainLxColLiListBox");
  EXPECT_EQ(editor, "EditNumber");
  EXPECT_EQ(back, "PanelMainLxColLiListBox");
  // The list's keys are its own again.
  EXPECT_EQ(editKey, QKeySequence(Qt::Key_Space));
}

} // namespace
} // namespace adv1

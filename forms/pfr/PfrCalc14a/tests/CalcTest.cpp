// The RSV-1 2014 calculation through the real module and through a host of this test program:
// Execute's roads, the 2014 card with its reduced tariff's sections and the activity list, the
// section 3 buttons and the window after a section 2.5 register was shown.
#include "forms/common/Host.h"
#include "forms/common/RowStore.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/PfrCalc14a/Edition.h"
#include "forms/pfr/PfrCalc14a/FormMain.h"
#include "forms/pfr/PfrCalc14a/tests/Rows.h"
#include "forms/pfr/common/CalcHeadVar.h"
#include "forms/pfr/common/tests/CalcRunFixture.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <tuple>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

namespace pfrcalc14a {
namespace {

kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

const char *const Window = "FormMain";

TFormMain &Main(QDialog *d) { return *static_cast<TFormMain *>(d); }

std::string Text(QDialog *d, const std::string &Name) {
  QWidget *w = ChildNamed(d, Name);
  if (auto *c = qobject_cast<QComboBox *>(w))
    return QtToCp(c->currentText());
  if (qobject_cast<QLabel *>(w))
    return LabelText(d, Name);
  return TextOf(w);
}

class PfrCalc14aTest : public TKitFixture {
protected:
  PfrCalc14aTest() { HostGlobalsSet(TestHost().Globals(), Job); }
  bool Execute(TDocValues &Values) { return TestHost().Execute(Values); }
  TDocValues NewValues(const std::string &Ref) const {
    return {"РСВ-1", Ref, "2014", "6", "1", "20140715", "4"};
  }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(Job + "Main.LXB", "Основные");
  }
  std::vector<std::string> Items(const std::string &Name) const {
    return FixtureCardItems(Job + "Main.LXB", "Основные", Name);
  }
  void CardWrite(const std::vector<std::pair<std::string, std::string>> &Items) {
    TLxBUse base;
    base.FileNameSet(Job + "Main.LXB");
    ASSERT_TRUE(base.RecordWrite("К", "Основные", false, [&](TLxBase &r) {
      r.FieldSet("К", "Основные");
      for (const auto &[key, value] : Items)
        r.ItemAdd(key, value);
    }));
  }
  // The title page of a calculation that passes the check, under the organisation Firm.
  void PassingCardWrite(const std::string &Firm) {
    CardWrite({{"FirmName", Firm},
               {"NumPFR", "087-001-000123"},
               {"KorrTip", "1"},
               {"INN", "7701234567"},
               {"KPP", "770101001"},
               {"Tel", "1234567"},
               {"OKVED", "74.84"},
               {"Z_Face", "1"},
               {"Sr_Chisl", "1"},
               {"Page", "000003"},
               {"FIO1", "Петров"},
               {"Kod", "01"}});
  }
};

class PfrCalc14aRunTest : public pfr::test::TCalcRunFixture {
protected:
  PfrCalc14aRunTest() { HostGlobalsSet(TestHost().Globals(), Job); }
};

// A main file that cannot be used keeps the window shut; the log still tells the document's
// run, opened and closed.
TEST_F(PfrCalc14aRunTest, AMainFileThatCannotBeUsedIsLoggedAsARun) {
  UnusableMainFileLogged("PfrCalc14a",
                         {"РСВ-1", CardAdd("Рога и Копыта"), "2014", "06", "0", "20140715", "7"});
  // The period as the run takes it in: in two digits.
  UnusableMainFileLogged("PfrCalc14a",
                         {"РСВ-1", CardAdd("Ромашка"), "2014", "6", "0", "20140715", "7"}, "06");
}

// Through the module the register loads: the caption, the document values in and back, and no
// window without the organisations module.
TEST_F(PfrCalc14aTest, ExecuteRoads) {
  // The missing module first: once loaded, a module stays found by its name.
  const std::string firm = CardAdd("Рога & Копыта");
  OsFileDelete(App + "Dll/Orgs08a.so");
  TreeFormLoad("PfrCalc14a");
  User().In("Внимание!").Then([](QDialog *d) {
    EXPECT_NE(BoxText(d).find("\"Orgs08a.dll\""), std::string::npos) << BoxText(d);
    d->done(mrCancel);
  });
  TDocValues missing = NewValues(firm);
  const TDocValues given = missing;
  EXPECT_FALSE(Form.Execute(missing));
  EXPECT_EQ(missing, given);
  EXPECT_EQ(User().Pending(), 0u);
  ModuleCopy("Tolm/Dll/Orgs08a.so", App + "Dll/Orgs08a.so");
  Form.Unload();

  // A calculation that passes the check.
  PassingCardWrite("Рога & Копыта");
  TreeFormLoad("PfrCalc14a");
  // Whatever module the register names, the current catalogue is the one bound; the parameter
  // line is kept and given back cut to its buffer.
  Form.DllFirmSet("Orgs07a.dll");
  Form.ParamSet(std::string(2000, 'p'));
  std::string param;
  Form.ParamGet(param, 4096);
  EXPECT_EQ(param, std::string(1023, 'p'));
  User().In(Window).Then([](QDialog *d) {
    EXPECT_EQ(Text(d, "EditFirm"), "Рога & Копыта");
    EXPECT_EQ(QtToCp(d->windowTitle()), "ПФР Расчет (РСВ-1 ПФР) (2014) (Версия 2015.07.10)");
    // It opens maximised over the screen's free area, and restored keeps at least 600 x 480.
    EXPECT_TRUE(d->windowState() & Qt::WindowMaximized);
    EXPECT_GE(d->width(), d->screen()->availableGeometry().width() - 8);
    EXPECT_GE(d->height(), d->screen()->availableGeometry().height() - 8);
    EXPECT_EQ(d->minimumSize(), QSize(600, 480));
    EXPECT_EQ(Text(d, "ComboBoxPeriod"), "06");
    // The register's status and number as it gives them: no field is left yet.
    EXPECT_EQ(Text(d, "EditNumKorrect"), "1");
    EXPECT_EQ(Text(d, "EditPach"), "4");
    EXPECT_EQ(Text(d, "EditDate"), "15.07.2014");
    EXPECT_EQ(Text(d, "ComboBoxKorrTip"), "1 - уплата страховых взносов");
    EXPECT_EQ(qobject_cast<QTabWidget *>(ChildNamed(d, "PageControl1"))->count(), 16);
    EXPECT_FALSE(ChildNamed(d, "ButtonARus")->isEnabled());
    ClickButton(d, "BitBtnOK");
  });
  TDocValues v = NewValues(firm);
  ASSERT_TRUE(Form.Execute(v));
  EXPECT_EQ(v[dvPeriod], "06");
  // The correction number goes back as the field shows it.
  EXPECT_EQ(v[dvStatus], "1");
  EXPECT_EQ(v[dvNumber], "4");
  EXPECT_EQ(MainCard().at("Period"), "06");
  // Opening and closing lines of the run in the log, the folders at level 1.
  const std::string log = LogText();
  const size_t begin = log.rfind("PfrCalc14a: (0) Отчет...");
  ASSERT_NE(begin, std::string::npos);
  EXPECT_NE(log.find("PfrCalc14a: (1) PathMirvTaxcard=", begin), std::string::npos);
  const size_t end = log.find("PfrCalc14a: (0) Отчет закрыт", begin);
  ASSERT_NE(end, std::string::npos);
  EXPECT_NE(log.find("PfrCalc14a: (0) - Статус: 1", end), std::string::npos);
}

// Without the address directory and the reference books the editor still opens, and nothing is
// told: only a window that needs one of them says it is missing.
TEST_F(PfrCalc14aTest, WithoutTheOutsideModulesTheEditorOpensUntold) {
  OsFileDelete(SysDll + "AddrDir08a.so");
  OsFileDelete(SysDll + "RefBooks10a.so");
  TDocValues v = NewValues(CardAdd("Ромашка"));
  const pfr::TCalcHeadVar &head = TestHost().GlobalsAs<pfr::TCalcHeadVar>();
  bool opened = false;
  User().In(Window).Then([&](QDialog *d) {
    opened = true;
    ASSERT_NE(head.DllAddrDir08a(), nullptr);
    EXPECT_TRUE(head.DllAddrDir08a()->NotLoaded());
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(v));
  EXPECT_TRUE(opened);
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_TRUE(User().BoxLines().empty());
}

// The reference books are loaded once and handed their log and folders before the address
// directory is loaded; the directory is let go of before the reference books.
TEST_F(PfrCalc14aTest, EachOutsideModuleSetUpBeforeTheNextIsBound) {
  TestHost().Globals().LogLevel = 20;
  TestHost().LogDefine();
  TestHost().LogEnable();
  TDocValues v = NewValues(CardAdd("Рога и Копыта"));
  // The section 2.5 registers' card windows use the very wrappers the run bound and set up.
  const pfr::TCalcHeadVar &head = TestHost().GlobalsAs<pfr::TCalcHeadVar>();
  User().In(Window).Then([&head](QDialog *d) {
    ASSERT_NE(head.DllRefBooks10a(), nullptr);
    EXPECT_FALSE(head.DllRefBooks10a()->NotLoaded());
    EXPECT_EQ(head.DllRefBooks10a(), TestHost().ModuleBound("RefBooks10a.dll"));
    EXPECT_EQ(head.DllAddrDir08a(), TestHost().ModuleBound("AddrDir08a.dll"));
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(v));
  EXPECT_EQ(head.DllRefBooks10a(), nullptr);
  EXPECT_EQ(head.DllAddrDir08a(), nullptr);
  TestHost().LogDisable();
  const std::string log = LogText();
  // The plug-in loads the reference books once, not a second time for the windows.
  size_t ownLoads = 0;
  for (size_t at = log.find("/RefBooks10a.dll загружен"); at != std::string::npos;
       at = log.find("/RefBooks10a.dll загружен", at + 1))
    ownLoads += log.find("PfrCalc14a: (20) LxDll: ", log.rfind('\n', at) + 1) < at;
  EXPECT_EQ(ownLoads, 1u) << log;
  const size_t refBooksSet = log.find("RefBooks10a: (10) PathSysDllSet(0)=");
  // The plug-in's own line of the directory's load.
  const size_t addrDirLoaded = log.find("/AddrDir08a.dll загружен (1)");
  const size_t addrDirSet = log.find("AddrDir08a: (10) PathSysDllSet(0)=");
  ASSERT_NE(refBooksSet, std::string::npos) << log;
  ASSERT_NE(addrDirLoaded, std::string::npos) << log;
  EXPECT_LT(refBooksSet, addrDirLoaded) << log;
  EXPECT_LT(addrDirLoaded, addrDirSet) << log;
}

// A key the card lacks leaves its field with its own text trimmed, as a stored value is read:
// the signer's single blank of the form, a code with blanks around it, whose count follows.
TEST_F(PfrCalc14aTest, AKeyTheCardLacksLeavesItsFieldTrimmed) {
  TLxIni ini;
  TDocValues values = NewValues("");
  TFormMain form(TestHost(), ini, values);
  EXPECT_EQ(TextOf(form.Edit("EditFIO1")), " ");
  TextSet(form.Edit("EditTel"), " 1234567 ");
  TextSet(form.Edit("EditNameShort"), " Рога ");
  form.CalcDefaultsSet();
  EXPECT_EQ(TextOf(form.Edit("EditFIO1")), "");
  EXPECT_EQ(TextOf(form.Edit("EditTel")), "1234567");
  EXPECT_EQ(LabelText(&form, "LabelTelInfo"), "7");
  EXPECT_EQ(TextOf(form.Edit("EditNameShort")), "Рога");
  // A stored key wins, trimmed.
  TLxBase card;
  card.FieldSet("FIO1", " Петров ");
  form.CalcValuesRead(card);
  EXPECT_EQ(TextOf(form.Edit("EditFIO1")), "Петров");
}

// The 2014 card: the reduced tariff's sections under their own keys, the activity list with its
// shares, row 351 after the list; written back as read.
TEST_F(PfrCalc14aTest, TheReducedTariffSectionsReadAndWriteBack) {
  CardWrite({{"R32ok", "1"},
             {"R32s321k3", "40"},
             {"R32s322k6", "20"},
             {"R33ok", "1"},
             {"R33s334k3b", "5.00"},
             {"R35ok", "1"},
             {"R35_Н", "Издание"},
             {"R35_Э", "22.11"},
             {"R35_У", "300"},
             {"R35_Н", "Реклама"},
             {"R35_Э", "73.11"},
             {"R35_У", "100"},
             {"R35s351k3", "01.02.2013"},
             {"R35s351k4", "ЭЛ 77"},
             {"R36ok", ""},
             {"R36s361k3", "7"},
             {"R37s371c4", "8"},
             {"Kod", "03"},
             {"R2S213K3", "12.00"}});
  TDocValues v = NewValues(CardAdd("Ромашка"));
  User().In(Window).Then([](QDialog *d) {
    TFormMain &f = Main(d);
    EXPECT_EQ(f.Cell("R32s321k3"), "40");
    EXPECT_EQ(f.Cell("R32s322k6"), "20");
    EXPECT_EQ(f.Cell("R33s334k3b"), "5.00");
    EXPECT_EQ(f.Cell("R35s351k4"), "ЭЛ 77");
    EXPECT_EQ(f.Cell("R36s361k3"), "7");
    EXPECT_FALSE(ChildNamed(d, "PanelR35")->isHidden());
    EXPECT_TRUE(ChildNamed(d, "ScrollBoxR36")->isHidden());
    ASSERT_EQ(f.List34->Store().Count(), 2);
    // The share column is the list's fifth, after the picture column.
    for (const auto &[row, share] : {std::pair{0, "75.00000"}, std::pair{1, "25.00000"}}) {
      std::string shown;
      f.List34->Master().ColLi->CellGet(4, row, "", shown);
      EXPECT_EQ(shown, share) << row;
    }
    // The 2014 block keeps row 213.
    ASSERT_EQ(f.List21->Store().Count(), 1);
    EXPECT_EQ(f.List21->Store().Value(0, "R2S213K3"), "12.00");
    Main(d).Check = nullptr;
    ClickButton(d, "BitBtnOK");
  });
  ASSERT_TRUE(Execute(v));
  EXPECT_EQ(Items("R35_Н"), (std::vector<std::string>{"Издание", "Реклама"}));
  EXPECT_EQ(Items("R35_У"), (std::vector<std::string>{"300", "100"}));
  const auto card = MainCard();
  EXPECT_EQ(card.at("R32s322k6"), "20");
  EXPECT_EQ(card.at("R35s351k3"), "01.02.2013");
  EXPECT_EQ(card.at("R37s371c4"), "8");
  EXPECT_EQ(card.at("R2S213K3"), "12.00");
  EXPECT_FALSE(card.count("R36ok"));
  EXPECT_FALSE(card.count("R2S216K3"));
}

// Untouched, Отменить closes at once; once the organisation is cleared it asks first, and
// "Вернуться" keeps the window with the focus on Сохранить.
TEST_F(PfrCalc14aTest, ClosingAfterTheOrganisationWasClearedAsks) {
  TDocValues v = NewValues(CardAdd("Рога и Копыта"));
  User().In(Window).Then([](QDialog *d) { ClickButton(d, "BitBtnCancel"); });
  EXPECT_FALSE(Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
  bool stayed = false;
  std::string asked, focused;
  User()
      .In(Window)
      .Then([&](QDialog *d) {
        ClickButton(d, "BitBtnFirmClear");
        EXPECT_EQ(Text(d, "EditFirm"), "");
        ClickButton(d, "BitBtnCancel");
        stayed = d->isVisible();
        if (QWidget *w = d->focusWidget())
          focused = w->objectName().toStdString();
        ClickButton(d, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then([&asked](QDialog *b) {
        asked = BoxText(b);
        b->done(mrOK);
      })
      .In("Внимание!")
      .Answer(mrCancel);
  const TDocValues given = v;
  EXPECT_FALSE(Execute(v));
  EXPECT_EQ(v, given);
  EXPECT_TRUE(stayed);
  EXPECT_EQ(focused, "BitBtnOK");
  EXPECT_EQ(asked, "\rВ декларацию были внесены изменения!\rОтменить их или вернуться для "
                   "сохранения?\r");
  EXPECT_EQ(User().Pending(), 0u);
}

// The 2014 run brings the register's period to two digits before it chooses it: "6" of a new
// document shows "06".
TEST_F(PfrCalc14aTest, TheRegistersPeriodInTwoDigits) {
  TDocValues v = {"РСВ-1", CardAdd("Ромашка"), "2014", "6", "0", "20141020", "7"};
  User().In(Window).Then([](QDialog *d) {
    EXPECT_EQ(Text(d, "ComboBoxPeriod"), "06");
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
}

// A register whose file cannot be used keeps the window shut, but the registers after it are
// reloaded all the same: each unusable file is told, a missing one is made.
TEST_F(PfrCalc14aTest, EveryRegisterReloadedWhenOneCannotBeUsed) {
  for (const char *name : {"Ihod.LXB", "Krkt.LXB"}) {
    std::ofstream bad(OsNativePath(Job + name), std::ios::binary);
    bad << std::string(300, 'X');
  }
  std::vector<std::string> told;
  for (int i = 0; i < 2; ++i)
    User().In("Системная ошибка").Then([&](QDialog *d) {
      told.push_back(BoxText(d));
      d->done(mrCancel);
    });
  TDocValues v = NewValues(CardAdd("Ромашка"));
  const TDocValues received = v;
  EXPECT_FALSE(Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
  ASSERT_EQ(told.size(), 2u);
  EXPECT_NE(told[0].find("Ihod.LXB"), std::string::npos) << told[0];
  EXPECT_NE(told[1].find("Krkt.LXB"), std::string::npos) << told[1];
  EXPECT_TRUE(OsFileExists(Job + "Pachki.LXB"));
  EXPECT_EQ(v, received);
}

// A saved card's correction, period, year and pack win over slots 3 to 5 and 7, as stored; the
// date of slot 6 is put back after the load; slot 7 goes back as the highest pack number in use.
// Only the field being left is normalised on "Сохранить". A payer index out of the list's range
// leaves the list without an item and is written back as "-1"; a correction type or cessation
// code of no item (read as stored, " 1" too) leaves its list without one, written back as none.
TEST_F(PfrCalc14aTest, StoredValuesOverTheSlotsAndThePackNumberBack) {
  CardWrite({{"Plat", "5"},
             {"KorrTip", " 1"},
             {"Likvid", "Х"},
             {"NumKorrect", "3"},
             {"Period", "09"},
             {"Year", "2014"},
             {"Pach", "00020"},
             {"Date", "01.01.2014"}});
  TDocValues v = {"РСВ-1", CardAdd("Ромашка"), "2015", "3", "0", "20141020", "7"};
  User().In(Window).Then([](QDialog *d) {
    EXPECT_EQ(Text(d, "EditNumKorrect"), "3");
    EXPECT_EQ(Text(d, "ComboBoxPeriod"), "09");
    EXPECT_EQ(Text(d, "EditYear"), "2014");
    EXPECT_EQ(Text(d, "EditPach"), "00020");
    EXPECT_EQ(Text(d, "EditDate"), "20.10.2014");
    for (const char *list : {"ComboBoxPlat", "ComboBoxKorrTip", "ComboBoxLikvid"})
      EXPECT_EQ(qobject_cast<QComboBox *>(ChildNamed(d, list))->currentIndex(), -1) << list;
    Main(d).Check = nullptr;
    ClickButton(d, "BitBtnOK");
  });
  ASSERT_TRUE(Execute(v));
  EXPECT_EQ(v, (TDocValues{"РСВ-1", v[dvFirm], "2014", "09", "3", "20141020", "20"}));
  EXPECT_EQ(MainCard().at("NumKorrect"), "3");
  EXPECT_EQ(MainCard().at("Plat"), "-1");
  EXPECT_FALSE(MainCard().count("KorrTip"));
  EXPECT_FALSE(MainCard().count("Likvid"));
  // The correction number typed and left for the button: padded as it is left.
  User().In(Window).Then([](QDialog *d) {
    auto *edit = qobject_cast<QLineEdit *>(ChildNamed(d, "EditNumKorrect"));
    edit->setFocus();
    TextSet(edit, "2");
    EXPECT_EQ(Text(d, "EditYear"), "2014");
    Main(d).Check = nullptr;
    ClickButton(d, "BitBtnOK");
  });
  ASSERT_TRUE(Execute(v));
  EXPECT_EQ(v[dvStatus], "002");
  EXPECT_EQ(MainCard().at("NumKorrect"), "002");
}

// The 2014 card as stored: a new card starts with К and the title page's keys in their order,
// section 1 from "1_100_2a". The "Х" cells that another program wrote are never shown and are
// dropped on saving; a blank presence key reads unticked; a payer kind "2" reads as a person and
// goes back as "1".
TEST_F(PfrCalc14aTest, TheCardOf2014AsStored) {
  TDocValues v = NewValues(CardAdd("Ромашка"));
  User().In(Window).Then([](QDialog *d) {
    TextSet(Main(d).Edit("Edit1_100_2a"), "1.00");
    Main(d).Check = nullptr;
    ClickButton(d, "BitBtnOK");
  });
  ASSERT_TRUE(Execute(v));
  const std::vector<std::string> names = FixtureCardNames(Job + "Main.LXB", "Основные");
  ASSERT_GE(names.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
            (std::vector<std::string>{"К", "Firm", "FirmName", "ULFL"}));
  const auto first1 = std::find_if(names.begin(), names.end(),
                                   [](const std::string &N) { return N.rfind("1_", 0) == 0; });
  ASSERT_NE(first1, names.end());
  EXPECT_EQ(*first1, "1_100_2a");

  OsFileDelete(Job + "Main.LXB");
  CardWrite({{"ULFL", "2"}, {"R4ok", " "}, {"1_110_3", "5.00"}, {"1_121_7", "6.00"}});
  User().In(Window).Then([](QDialog *d) {
    EXPECT_EQ(Text(d, "Edit1_110_3"), "Х");
    EXPECT_EQ(Text(d, "Edit1_121_7"), "Х");
    EXPECT_TRUE(qobject_cast<QRadioButton *>(ChildNamed(d, "RadioButtonFL"))->isChecked());
    EXPECT_FALSE(qobject_cast<QCheckBox *>(ChildNamed(d, "CheckBoxR4ok"))->isChecked());
    Main(d).Check = nullptr;
    ClickButton(d, "BitBtnOK");
  });
  ASSERT_TRUE(Execute(v));
  const auto card = MainCard();
  EXPECT_EQ(card.at("ULFL"), "1");
  for (const char *key : {"1_110_3", "1_121_7", "R4ok"})
    EXPECT_FALSE(card.count(key)) << key;
}

// The row dialogs of the 2014 window: section 4 offers the grounds 1 to 3 only, section 2.4
// names its grounds by the law on labour pensions and heads its blocks by their classes.
TEST_F(PfrCalc14aTest, TheRowDialogsOf2014) {
  TDocValues v = NewValues(CardAdd("Ромашка"));
  int grounds = 0;
  std::string ground24, months24;
  std::vector<std::string> classes;
  User()
      .In(Window)
      .Then([](QDialog *d) {
        ClickButton(d, "CheckBoxR4ok");
        ClickButton(d, "PanelR4LxMasterBitBtnAdd");
        ClickButton(d, "PanelR24LxMasterBitBtnAdd");
        ClickButton(d, "BitBtnCancel");
      })
      .In("FormRazdel4")
      .Then([&grounds](QDialog *d) {
        grounds = qobject_cast<QComboBox *>(ChildNamed(d, "ComboBoxOsn"))->count();
        ClickButton(d, "BitBtnCancel");
      })
      .In("FormRazdel24")
      .Then([&ground24, &months24, &classes](QDialog *d) {
        ground24 = QtToCp(qobject_cast<QComboBox *>(ChildNamed(d, "ComboBoxOsn"))->itemText(0));
        months24 = LabelText(d, "LabelR24sAk456");
        for (const char *name :
             {"LabelR24K0", "LabelR24K1", "LabelR24K2", "LabelR24K3", "LabelR24K4"})
          classes.push_back(LabelText(d, name));
        ClickButton(d, "BitBtnCancel");
      })
      .In("Внимание!") // the change mark of the presence box
      .Answer(mrCancel);
  EXPECT_FALSE(Execute(v));
  EXPECT_EQ(grounds, 3);
  EXPECT_EQ(ground24, "1 - указанных пп.1 п.1 ст.27 ФЗ от 17.12.2001 N173-ФЗ \"О трудовых пенсиях "
                      "в Российской Федерации\";");
  EXPECT_EQ(months24, "В том числе за последние три месяца отчетного периода");
  // The classes of working conditions head their blocks on the labels the form names.
  EXPECT_EQ(classes, (std::vector<std::string>{
                         "Класс условий труда - опасный, подкласс условий труда - 4",
                         "Класс условий труда - вредный, подкласс условий труда - 3.4",
                         "Класс условий труда - вредный, подкласс условий труда - 3.3",
                         "Класс условий труда - вредный, подкласс условий труда - 3.2",
                         "Класс условий труда - вредный, подкласс условий труда - 3.1"}));
}

// The 2014 activity dialog of section 3.4: the name and code trimmed as they are left, the code
// in capitals with a typed comma as its point, the income in whole roubles; a name of blanks
// refused in a notice with its one button "Вернуться", the name then focused.
TEST_F(PfrCalc14aTest, TheActivityDialogOf2014TrimsAndCapitalisesAsItsFieldsAreLeft) {
  TDocValues v = NewValues(CardAdd("Ромашка"));
  std::map<std::string, std::string> left;
  std::vector<std::string> buttons;
  std::string refusal;
  bool nameFocused = false;
  User()
      .In(Window)
      .Then([](QDialog *d) {
        ClickButton(d, "CheckBoxR35ok");
        ClickButton(d, "PanelR35MasterLxMasterBitBtnAdd");
        ClickButton(d, "BitBtnCancel");
      })
      .In("FormRazdel35")
      .Then([&left, &nameFocused](QDialog *d) {
        const auto edit = [d](const char *Name) {
          return qobject_cast<QLineEdit *>(ChildNamed(d, Name));
        };
        // The name as pasted (the test keyboard has no Cyrillic keys), the rest typed.
        edit("EditName")->insert(CpToQt("  Радио  "));
        QTest::keyClicks(edit("EditOKVED"), QStringLiteral(" 92.20,ab "));
        QTest::keyClicks(edit("EditSum"), QStringLiteral("1234.56"));
        for (const char *name : {"EditName", "EditOKVED", "EditSum"}) {
          EditExitRun(edit(name));
          left[name] = TextOf(edit(name));
        }
        TextSet(edit("EditName"), "   ");
        ClickButton(d, "BitBtnOK");
        nameFocused = d->focusWidget() == edit("EditName");
        ClickButton(d, "BitBtnCancel");
      })
      .In("Внимание")
      .Then([&buttons, &refusal](QDialog *b) {
        refusal = BoxText(b);
        for (const QPushButton *p : b->findChildren<QPushButton *>())
          if (p->isVisibleTo(b))
            buttons.push_back(QtToCp(p->objectName()) + " " + QtToCp(p->text()));
        b->done(mrOK);
      })
      .In("Внимание!") // the change mark of the presence box
      .Answer(mrCancel);
  EXPECT_FALSE(Execute(v));
  EXPECT_EQ(left, (std::map<std::string, std::string>{
                      {"EditName", "Радио"}, {"EditOKVED", "92.20.AB"}, {"EditSum", "1235"}}));
  EXPECT_EQ(refusal, "\rЗначение поля \"Наименование\" не указано!\r\rНаименование вида "
                     "деятельности\rдолжно быть указано обязательно!\r");
  EXPECT_EQ(buttons, std::vector<std::string>{"OKButton Вернуться"});
  EXPECT_TRUE(nameFocused);
}

// The 2014 window's fields as the user types into them and leaves them: the money keys with a
// comma made a point and two decimals at most, the share keys without that limit, the digit
// keys, the date keys; on leaving, two or five decimals, whole roubles, integers, widths of 3,
// 4, 5 and 6, the register number trimmed; the sections 3.5 and 3.6 keep what their money keys
// let through.
TEST_F(PfrCalc14aTest, TheFieldsOf2014FilterTheirKeysAndNormaliseAsTheyAreLeft) {
  TLxIni ini;
  TDocValues values = NewValues("");
  TFormMain f(TestHost(), ini, values);
  f.CalcDefaultsSet();
  f.show();
  const struct {
    const char *Field, *Typed, *Keys, *Left;
  } cases[] = {
      {"Edit1_100_2a", "12,5a6-7", "12.56", "12.56"},
      {"Edit1_11B_7", "7", "7", "7.00"},
      {"EditR22s220k3b", "-3.14159", "-3.14", "-3.14"},
      {"EditR22s225k3", "-3.14159", "314159", "314159"},
      {"EditR32s321k3", "12,5", "125", "125"},
      {"EditR32s323k3", "12,567", "12.567", "12.56700"},
      {"EditR33s331k3b", "7a", "7", "7"},
      {"EditR33s336k6", "7", "7", "7.00000"},
      {"EditR34s341k3", "12.56", "12.56", "13"},
      {"EditR34s343k4", "1", "1", "1.00000"},
      {"EditR34s344k4", "1,5", "15", "15"},
      {"EditR34s345k3", "1a2.03,2014", "12.03.2014", "12.03.2014"},
      {"EditR35s351k4", " N 5 ", " N 5 ", "N 5"},
      {"EditR36s361k3", "1234,567", "1234.56", "1234.56"},
      {"EditR36s363k3", "7", "7", "7"},
      {"EditR37s375c4", "-0,5", "-0.5", "-0.5"},
      {"EditNumKorrect", "12a567", "12567", "567"},
      {"EditYear", "15", "15", "0015"},
      {"EditPach", "7", "7", "00007"},
      {"EditPage", "12a", "12a", "000012"},
      {"EditList", "", "", "000"},
      {"EditINN", "77-01a", "7701", "7701"},
      {"EditKPP", "1234aBcD5", "1234aB5", "1234aB5"},
      {"EditZ_Face", "a 1", "a 1", "a 1"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Field);
    auto *e = qobject_cast<QLineEdit *>(f.Control(c.Field));
    ASSERT_NE(e, nullptr);
    e->clear();
    e->setFocus();
    QTest::keyClicks(e, QString::fromLatin1(c.Typed));
    EXPECT_EQ(TextOf(e), c.Keys);
    EditExitRun(e);
    EXPECT_EQ(TextOf(e), c.Left);
  }
}
// The shares of sections 3.1 and 3.2: a zero base gives 0 or 100, the counts as integers.
TEST_F(PfrCalc14aTest, TheSection3ButtonsOf2014) {
  TLxIni ini;
  TDocValues values = NewValues("");
  TFormMain f(TestHost(), ini, values);
  f.CalcDefaultsSet();
  const struct {
    const char *Button;
    std::map<std::string, std::string> Cells, Expected;
  } cases[] = {
      {"ButtonR32s323k2",
       {{"R32s321k3", "40"}, {"R32s322k3", "20"}, {"R32s321k4", "0"}, {"R32s322k4", "5"}},
       {{"R32s323k3", "50.00000"}, {"R32s323k4", "100.00000"}, {"R32s323k5", "0.00000"}}},
      {"ButtonR33s333k2",
       {{"R33s331k3b", "3.7"}, {"R33s332k3b", "1"}},
       {{"R33s331k3b", "3"}, {"R33s333k3b", "33.33333"}, {"R33s333k6", "0.00000"}}},
      {"ButtonR33s336k2",
       {{"R33s334k4", "200"}, {"R33s335k4", "50"}},
       {{"R33s334k4", "200.00"}, {"R33s336k4", "25.00000"}}},
      {"ButtonR33s334k3b",
       {{"R33s334k3b", "1.00"}, {"R33s334k4", "2.00"}, {"R33s334k5", "3"}, {"R33s334k6", "4"}},
       {{"R33s334k3", "10.00"}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Button);
    for (const auto &[key, value] : c.Cells)
      f.CellSet(key, value);
    auto *b = qobject_cast<QPushButton *>(f.Control(c.Button));
    ASSERT_NE(b, nullptr);
    b->click();
    for (const auto &[key, value] : c.Expected)
      EXPECT_EQ(f.Cell(key), value) << key;
  }
}

// The 2014 sums of section 1 in two decimals, the caret moving on to the next button; and the
// shares of sections 3.3, 3.5 and 3.6 from their rows rounded to whole units.
TEST_F(PfrCalc14aTest, TheSumButtonsOf2014) {
  const struct {
    const char *Button;
    std::map<std::string, std::string> Cells, Expected;
    const char *Caret;
  } cases[] = {
      {"ButtonR1s114k2",
       {{"1_111_5", "1.5"}},
       {{"1_114_2a", "0.00"}, {"1_114_5", "1.50"}, {"1_114_7", "0.00"}, {"1_114_3", "Х"}},
       "ButtonR1s110k2"},
      {"ButtonR1s110k2",
       {{"1_114_6", "10"}, {"1_11B_6", "2.255"}},
       {{"1_110_6", "12.26"}, {"1_110_2a", "0.00"}},
       "ButtonR1s120k2"},
      {"ButtonR1s130k2",
       {{"1_100_4", "1"}, {"1_110_4", "Х"}, {"1_120_4", "2.5"}},
       {{"1_130_4", "3.50"}},
       "Edit1_14B_2a"},
      {"ButtonR1s144k2", {{"1_141_3", "7"}}, {{"1_144_3", "7.00"}}, "ButtonR1s140k2"},
      {"ButtonR1s140k2",
       {{"1_144_7", "1"}, {"1_14B_7", "1"}},
       {{"1_140_7", "2.00"}},
       "ButtonR1s150k2"},
      {"ButtonR1s150k2",
       {{"1_130_2a", "100.00"}, {"1_140_2a", "150.00"}},
       {{"1_150_2a", "-50.00"}},
       "ButtonR1s150k2"},
      {"ButtonR34s343k2",
       {{"R34s341k3", "40.4"}, {"R34s342k3", "19.6"}, {"R34s344k4", "7.9"}},
       {{"R34s341k3", "40"},
        {"R34s343k3", "50.00000"},
        {"R34s343k4", "0.00000"},
        {"R34s344k4", "7"}},
       nullptr},
      {"ButtonR36s363k2", {{"R36s362k3", "5"}}, {{"R36s361k3", "0"}, {"R36s363k3", ""}}, nullptr},
      {"ButtonR36s363k2",
       {{"R36s361k3", "200"}, {"R36s362k3", "149.6"}},
       {{"R36s362k3", "150"}, {"R36s363k3", "75.00000"}},
       nullptr},
      {"ButtonR37s375c2",
       {{"R37s371c3", "0"},
        {"R37s372c3", "1"},
        {"R37s371c4", "100"},
        {"R37s373c4", "25"},
        {"R37s374c4", "25"}},
       {{"R37s375c3", "100.00000"}, {"R37s375c4", "50.00000"}},
       nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Button);
    TLxIni ini;
    TDocValues values = NewValues("");
    TFormMain f(TestHost(), ini, values);
    f.CalcDefaultsSet();
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    for (const auto &[key, value] : c.Cells)
      f.CellSet(key, value);
    auto *b = qobject_cast<QPushButton *>(f.Control(c.Button));
    ASSERT_NE(b, nullptr);
    auto *pages = f.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    for (int i = 0; i < pages->count(); ++i)
      if (pages->widget(i)->isAncestorOf(b))
        pages->setCurrentIndex(i);
    b->setFocus();
    b->click();
    for (const auto &[key, value] : c.Expected)
      EXPECT_EQ(f.Cell(key), value) << key;
    if (c.Caret) {
      EXPECT_EQ(QApplication::focusWidget(), f.Control(c.Caret));
    }
  }
}

// The 2014 additional tariff's buttons by the year in its field: 224 at 6 percent in 2014 (a
// blank around it read past) and 9 in 2015, 234 at 2 percent in 2013 and 6 for a year of no
// number; "223" takes 220 less 221; the "<" of row 224 sums its own months, not row 223.
TEST_F(PfrCalc14aTest, TheAdditionalTariffButtonsOf2014ByYear) {
  const struct {
    const char *Year, *Button;
    std::map<std::string, std::string> Cells, Expected;
  } cases[] = {
      {"2014", "ButtonR22s224k2", {{"R22s223k4", "10000.55"}}, {{"R22s224k4", "600.03"}}},
      {"2015", "ButtonR22s224k2", {{"R22s223k4", "10000.55"}}, {{"R22s224k4", "900.05"}}},
      {" 2014 ", "ButtonR22s224k2", {{"R22s223k4", "10000.55"}}, {{"R22s224k4", "600.03"}}},
      {"2013", "ButtonR23s234k2", {{"R23s233k3", "1000"}}, {{"R23s234k3", "20.00"}}},
      {"",
       "ButtonR23s234k2",
       {{"R23s233k5", "1000"}},
       {{"R23s234k5", "60.00"}, {"R23s234k6", "0.00"}}},
      {"2014",
       "ButtonR22s223k2",
       {{"R22s220k3b", "100.50"}, {"R22s221k3b", "0.5"}},
       {{"R22s223k3b", "100.00"}, {"R22s223k6", "0"}}},
      {"2014",
       "ButtonR22s224k3b",
       {{"R22s223k4", "500"}, {"R22s224k3b", "1.00"}, {"R22s224k5", "2"}},
       {{"R22s224k3", "3.00"}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.Year) + " " + c.Button);
    TLxIni ini;
    TDocValues values = NewValues("");
    TFormMain f(TestHost(), ini, values);
    f.CalcDefaultsSet();
    TextSet(f.EditYear, c.Year);
    for (const auto &[key, value] : c.Cells)
      f.CellSet(key, value);
    auto *b = qobject_cast<QPushButton *>(f.Control(c.Button));
    ASSERT_NE(b, nullptr);
    b->click();
    for (const auto &[key, value] : c.Expected)
      EXPECT_EQ(f.Cell(key), value) << key;
  }
}

// The 2014 rows 120 and 121 from section 4 through their buttons: 120 from the list's totals only
// with the section ticked, each row's part 2.1 added to column 5 or 6 by its code; 121 from the
// excess totals either way; all in two decimals.
TEST_F(PfrCalc14aTest, Rows120And121Of2014FromSection4) {
  TLxIni ini;
  TDocValues values = NewValues("");
  TFormMain f(TestHost(), ini, values);
  f.CalcDefaultsSet();
  RowAdd(*f.List4, {{"R4_Код", "1"},
                    {"R4_ПФ", "10"},
                    {"R4_ПФп", "1.5"},
                    {"R4_ПФс", "20"},
                    {"R4_ПФс568000", "2"},
                    {"R4_ПФч1", "30"},
                    {"R4_ПФч21", "100"},
                    {"R4_ОМС", "7"}});
  RowAdd(*f.List4, {{"R4_Код", "2"}, {"R4_ПФч2", "40"}, {"R4_ПФч21", "5.5"}});
  RowAdd(*f.List4, {{"R4_Код", "3"}, {"R4_ПФч21", "1000"}});
  const auto click = [&f](const char *Name) {
    auto *b = qobject_cast<QPushButton *>(f.Control(Name));
    ASSERT_NE(b, nullptr) << Name;
    EXPECT_EQ(QtToCp(b->toolTip()), "Из Раздела 4");
    b->click();
  };
  const auto row = [&f](const char *Row, std::vector<const char *> Columns) {
    std::vector<std::string> v;
    for (const char *c : Columns)
      v.push_back(f.Cell(std::string("1_") + Row + "_" + c));
    return v;
  };
  f.CellSet("1_120_2a", "9");
  click("ButtonR1s120k2");
  EXPECT_EQ(row("120", {"2a", "3", "4", "5", "6", "7"}), (std::vector<std::string>(6, "0.00")));
  click("ButtonR1s121k2");
  EXPECT_EQ(row("121", {"2a", "3"}), (std::vector<std::string>{"1.50", "2.00"}));
  f.Box("CheckBoxR4ok")->setChecked(true);
  click("ButtonR1s120k2");
  EXPECT_EQ(row("120", {"2a", "3", "4", "5", "6", "7"}),
            (std::vector<std::string>{"10.00", "20.00", "0.00", "130.00", "45.50", "7.00"}));
}

// The cells the 2014 sum buttons fill stand money green and stay editable; typed ones do not.
// The confirming person of the 2014 title page, picked from its list: the payer itself empties and
// locks the representative's fields in the button face; a representative or a legal successor
// opens them in the window colour, their texts kept, whatever was emptied staying empty.
TEST_F(PfrCalc14aTest, TheConfirmingPersonOf2014OpensTheRepresentativesFields) {
  TLxIni ini;
  TDocValues values = NewValues("");
  TFormMain f(TestHost(), ini, values);
  f.CalcDefaultsSet();
  QLineEdit *const fields[] = {f.Edit("EditUpolnUL"), f.Edit("EditDoc")};
  const auto state = [&fields](const char *Text, bool Locked, QPalette::ColorRole Colour) {
    for (QLineEdit *e : fields) {
      SCOPED_TRACE(QtToCp(e->objectName()));
      EXPECT_EQ(TextOf(e), Text);
      EXPECT_EQ(e->isReadOnly(), Locked);
      EXPECT_EQ(e->palette().color(QPalette::Base), LxStandardColour(e, Colour));
    }
  };
  state("", true, QPalette::Button);
  f.ComboBoxPlat->setCurrentIndex(2);
  state("", false, QPalette::Base);
  for (QLineEdit *e : fields)
    TextSet(e, "ООО \"Поверенный\"");
  f.ComboBoxPlat->setCurrentIndex(1);
  state("ООО \"Поверенный\"", false, QPalette::Base);
  f.ComboBoxPlat->setCurrentIndex(0);
  state("", true, QPalette::Button);
  f.ComboBoxPlat->setCurrentIndex(1);
  state("", false, QPalette::Base);
  // Picking them marks nothing changed.
  EXPECT_FALSE(f.Modified);
}

TEST_F(PfrCalc14aTest, TheComputedCellsOf2014MoneyGreen) {
  TLxIni ini;
  TDocValues values = NewValues("");
  TFormMain f(TestHost(), ini, values);
  const QColor green(0xC0, 0xDC, 0xC0);
  for (const char *name : {"Edit1_110_2a", "Edit1_114_7", "Edit1_120_3", "Edit1_121_3",
                           "Edit1_130_4", "Edit1_150_7", "EditR32s323k6", "EditR33s333k3b",
                           "EditR33s334k3", "EditR34s343k4", "EditR36s363k3", "EditR37s375c4"}) {
    QLineEdit *e = f.Edit(name);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_EQ(e->palette().color(QPalette::Base), green) << name;
    EXPECT_FALSE(e->isReadOnly()) << name;
  }
  for (const char *name : {"Edit1_111_2a", "Edit1_121_4", "Edit1_110_3", "EditR33s334k4",
                           "EditR32s321k3", "EditR37s371c3"}) {
    QLineEdit *e = f.Edit(name);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_NE(e->palette().color(QPalette::Base), green) << name;
  }
}

// Once a section 2.5 register was shown its packs are written: the window is marked changed,
// "Отменить" is disabled and Esc saves.
TEST_F(PfrCalc14aTest, AfterARegisterTheWindowIsSavedNotDropped) {
  TDocValues v = NewValues(CardAdd("Ромашка"));
  bool shown = false;
  User().In(Window).Then([&shown](QDialog *d) {
    TFormMain &f = Main(d);
    f.Check = nullptr;
    f.Registers[0].Show = [&shown] { shown = true; };
    EXPECT_FALSE(f.Modified);
    EXPECT_TRUE(f.BitBtnCancel->isEnabled());
    ClickButton(d, "BitBtnR251");
    EXPECT_TRUE(shown);
    EXPECT_TRUE(f.Modified);
    EXPECT_FALSE(f.BitBtnCancel->isEnabled());
    QTest::keyClick(d, Qt::Key_Escape);
  });
  ASSERT_TRUE(Execute(v));
  EXPECT_TRUE(shown);
  EXPECT_EQ(User().Pending(), 0u);
}

// A register button takes the title page's year, period and date as the document's: dropped
// afterwards, the run logs them on closing.
TEST_F(PfrCalc14aTest, ARegisterButtonTakesTheDocumentsYearPeriodAndDate) {
  const std::string firm = CardAdd("Ромашка");
  PassingCardWrite("Ромашка");
  TreeFormLoad("PfrCalc14a");
  User()
      .In(Window)
      .Then([](QDialog *d) {
        qobject_cast<QLineEdit *>(ChildNamed(d, "EditYear"))->setText(QStringLiteral("2015"));
        qobject_cast<QComboBox *>(ChildNamed(d, "ComboBoxPeriod"))->setCurrentIndex(0);
        qobject_cast<QLineEdit *>(ChildNamed(d, "EditDate"))->setText(QStringLiteral("01.08.2014"));
        ClickButton(d, "BitBtnR251");
        d->done(mrCancel);
      })
      .In("FormIhod")
      .Answer(mrCancel)
      .In("Внимание!")
      .Answer(mrCancel);
  TDocValues v = NewValues(firm);
  const TDocValues before = v;
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_EQ(v, before);
  EXPECT_EQ(User().Pending(), 0u);
  const std::string log = LogText();
  const size_t end = log.rfind("PfrCalc14a: (0) Отчет закрыт");
  ASSERT_NE(end, std::string::npos);
  for (const char *line : {"(0) - Год: 2015", "(0) - Период: 03", "(0) - Дата (ГМД):20140801"})
    EXPECT_NE(log.find(line, end), std::string::npos) << line;
}

// A person's card in 2014: the person ticked, the name and the signer each part with a capital.
TEST_F(PfrCalc14aTest, APersonsCardOf2014WithCapitals) {
  TDocValues v = NewValues(CardAdd("ИП Иванов", {"ИВАНОВ", "ИВАН", "ИВАНОВИЧ"}));
  User().In(Window).Then([](QDialog *d) {
    EXPECT_TRUE(qobject_cast<QRadioButton *>(ChildNamed(d, "RadioButtonFL"))->isChecked());
    EXPECT_EQ(Text(d, "EditFirmName"), "Иванов Иван Иванович");
    EXPECT_EQ(Text(d, "EditFIO1"), "Иванов Иван Иванович");
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
}

// The 2014 window over a legal entity's card: the signer is the head, each part with a capital, a
// missing part left out with its blank.
TEST_F(PfrCalc14aTest, ALegalEntitysHeadSignsIn2014WithoutAMissingPart) {
  const std::string firm = CardAdd("Ромашка");
  CardFieldsSet(
      firm, {{"ДД", " генеральный ДИРЕКТОР "}, {"ДФ", "ПЕТРОВ"}, {"ДИ", ""}, {"ДО", "петрович "}});
  TDocValues v = NewValues(firm);
  User().In(Window).Then([](QDialog *d) {
    EXPECT_TRUE(qobject_cast<QRadioButton *>(ChildNamed(d, "RadioButtonUL"))->isChecked());
    EXPECT_EQ(Text(d, "EditFIO1"), "Петров Петрович");
    EXPECT_EQ(Text(d, "EditBossJob"), "Генеральный директор");
    EXPECT_EQ(Text(d, "EditBossName0"), "Петров");
    EXPECT_EQ(Text(d, "EditBossName1"), "");
    EXPECT_EQ(Text(d, "EditBossName2"), "Петрович");
    // Restored from maximised, the window keeps at least 600 by 480.
    EXPECT_EQ(d->minimumSize(), QSize(600, 480));
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
}

// The 2014 ground entries as stored: each key read item by item, a key run out giving its default
// ("1" for the code, which the list shows as "01"), a stored blank an empty text.
TEST_F(PfrCalc14aTest, TheGroundEntriesOf2014ReadEachKeyItemByItem) {
  CardWrite({{"R24Osn", "2"},
             {"R24Rez", " "},
             {"R24S240K3", "5.00"},
             {"R24S240K3", "7.00"},
             {"R24S245K3", "3"}});
  TDocValues v = NewValues(CardAdd("Ромашка"));
  User().In(Window).Then([](QDialog *d) {
    const TRowStore &s = Main(d).List24->Store();
    ASSERT_EQ(s.Count(), 2);
    const std::tuple<int, const char *, const char *> values[] = {
        {0, "R24Osn", "2"},       {0, "R24Rez", ""},     {0, "R24S240K3", "5.00"},
        {0, "R24S245K3", "3"},    {1, "R24Osn", "1"},    {1, "R24Rez", "1"},
        {1, "R24S240K3", "7.00"}, {1, "R24S245K3", "0"}, {1, "R24S244K3", "0.00"}};
    for (const auto &[row, key, value] : values)
      EXPECT_EQ(s.Value(row, key), value) << row << " " << key;
    TLxColLi &l = *Main(d).List24->Master().ColLi;
    std::vector<std::string> shown;
    for (int line = 0; line < 2; ++line) {
      std::string code;
      l.CellGet(1, l.RowOfLine(line), "", code);
      shown.push_back(code);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"01", "2"}));
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
}

// The 2014 bottom bar from the right: "Отменить", "Сохранить", then print, file and the next
// period, which stands leftmost.
TEST_F(PfrCalc14aTest, TheBottomBarOf2014RunsFromTheRight) {
  TDocValues v = NewValues(CardAdd("Ромашка"));
  User().In(Window).Then([](QDialog *d) {
    std::vector<int> lefts;
    for (const char *name :
         {"BitBtnNextPeriod", "BitBtnFile", "BitBtnPrint", "BitBtnOK", "BitBtnCancel"})
      lefts.push_back(ChildNamed(d, name)->mapTo(d, QPoint(0, 0)).x());
    EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.end()));
    EXPECT_EQ(std::adjacent_find(lefts.begin(), lefts.end()), lefts.end());
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
}

// Leaving a changed 2014 calculation without a save asks first: "Вернуться" keeps the window
// with the focus on "Сохранить", "Отменить" closes it and gives nothing back.
TEST_F(PfrCalc14aTest, LeavingAChanged2014CalculationAsksFirst) {
  TDocValues v = NewValues(CardAdd("Ромашка"));
  User().In(Window).Then([](QDialog *d) {
    QTest::keyClicks(ChildNamed(d, "EditTel"), QStringLiteral("4951234567"));
    ClickButton(d, "BitBtnCancel");
    EXPECT_EQ(d->focusWidget(), ChildNamed(d, "BitBtnOK"));
    ClickButton(d, "BitBtnCancel");
  });
  std::vector<std::string> buttons;
  User()
      .In("Внимание!")
      .Then([&buttons](QDialog *b) {
        EXPECT_EQ(BoxText(b), "\rВ декларацию были внесены изменения!\rОтменить их или вернуться "
                              "для сохранения?\r");
        for (QPushButton *p : b->findChildren<QPushButton *>())
          if (p->isVisibleTo(b) && !p->text().isEmpty())
            buttons.push_back(QtToCp(p->text()));
        b->done(mrOK);
      })
      .In("Внимание!")
      .Answer(mrCancel);
  const TDocValues before = v;
  EXPECT_FALSE(Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(buttons, (std::vector<std::string>{"Вернуться", "Отменить"}));
  EXPECT_EQ(v, before);
}

// The 2014 section 1 tab reads as the form: the heads over the columns they head, the names
// and codes beside the rows, the month rows under their shared name.
TEST_F(PfrCalc14aTest, TheSection1TabOf2014UnderItsHeads) {
  TLxIni ini;
  TDocValues values = NewValues("");
  TFormMain f(TestHost(), ini, values);
  // Line, first column and column span of a control in the tab's grid.
  const auto place = [&f](const char *Name) {
    auto *w = f.findChild<QWidget *>(CpToQt(Name));
    std::array<int, 3> at = {-1, -1, -1};
    if (!w)
      return at;
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
      if (auto *grid = qobject_cast<QGridLayout *>(p->layout()))
        if (const int i = grid->indexOf(w->parentWidget() == p ? w : w->parentWidget()); i >= 0) {
          int row = 0, column = 0, rows = 0, columns = 0;
          grid->getItemPosition(i, &row, &column, &rows, &columns);
          at = {row, column, columns};
          break;
        }
    return at;
  };
  const auto column = [&place](const char *Key) {
    return place((std::string("Edit1_100_") + Key).c_str())[1];
  };
  const struct {
    const char *Label, *Text, *First, *Last;
    int Line;
  } heads[] = {
      {"LabelR1sAk3", "Страховые взносы на обязательное пенсионное страхование", "2a", "6", 0},
      {"LabelR1sAk7", "Страховые взносы на обязательное медицинское страхование", "7", "7", 0},
      {"LabelR1sBk2a", "за периоды, начиная с 2014 г.", "2a", "2a", 1},
      {"LabelR1sBk34", "за периоды 2010-2013 гг.", "3", "4", 1},
      {"LabelR1sBk3", "страховая часть", "3", "3", 2},
      {"LabelR1sBk4", "накопительная часть", "4", "4", 2},
      {"LabelR1sCk5", "ст.27 п. 1 пп.1 <**>", "5", "5", 2},
      {"LabelR1sCk6", "ст.27 п. 1 пп.2-18 <***>", "6", "6", 2}};
  for (const auto &h : heads) {
    auto *l = f.findChild<QLabel *>(CpToQt(h.Label));
    ASSERT_NE(l, nullptr) << h.Label;
    EXPECT_EQ(QtToCp(l->text()), h.Text) << h.Label;
    const std::array<int, 3> at = place(h.Label);
    EXPECT_EQ(at[0], h.Line) << h.Label;
    EXPECT_EQ(at[1], column(h.First)) << h.Label;
    EXPECT_EQ(at[1] + at[2] - 1, column(h.Last)) << h.Label;
  }
  for (const auto &[label, text, over] :
       {std::tuple{"LabelR1sAk1", "Наименование показателя", "LabelR1s100k1"},
        std::tuple{"LabelR1sAk2", "Код строки", "ButtonR1s110k2"}}) {
    auto *l = f.findChild<QLabel *>(CpToQt(label));
    ASSERT_NE(l, nullptr) << label;
    EXPECT_EQ(QtToCp(l->text()), text);
    EXPECT_EQ(place(label)[1], place(over)[1]) << label;
  }
  // Each group's name once, on its first month.
  for (const char *row : {"111", "141"}) {
    auto *l = f.findChild<QLabel *>(CpToQt(std::string("LabelR1s") + row + "k1a"));
    ASSERT_NE(l, nullptr) << row;
    EXPECT_EQ(QtToCp(l->text()), "в том числе за последние три месяца отчетного периода");
  }
  EXPECT_EQ(f.findChild<QLabel *>(CpToQt("LabelR1s112k1a")), nullptr);
  auto *month = f.findChild<QLabel *>(CpToQt("LabelR1s143k1b"));
  ASSERT_NE(month, nullptr);
  EXPECT_EQ(QtToCp(month->text()), "3 месяц");
}

// The activity list of section 3.4 takes the room of its tab: row 351 under it keeps its own
// height, so that even a window of 800 x 800 shows three lines of the list.
TEST_F(PfrCalc14aTest, TheActivityListOf2014ShowsItsLinesInALowWindow) {
  TDocValues v = NewValues(CardAdd("Ромашка"));
  int lines = 0, spare = -1;
  User()
      .In(Window)
      .Then([&lines, &spare](QDialog *d) {
        ClickButton(d, "CheckBoxR35ok");
        d->findChild<QTabWidget *>(QStringLiteral("PageControl1"))
            ->setCurrentWidget(ChildNamed(d, "TabSheetR35"));
        d->resize(800, 800);
        QApplication::processEvents();
        const TLxListBox *list = Main(d).List34->Master().ColLi->ListBox;
        lines = list->viewport()->height() / list->ItemHeight;
        const QWidget *row351 = ChildNamed(d, "PanelR35Data");
        spare = row351->height() - row351->sizeHint().height();
        Main(d).Check = nullptr;
        ClickButton(d, "BitBtnCancel");
      })
      .In("Внимание!") // the change mark of the presence box
      .Answer(mrCancel);
  EXPECT_FALSE(Execute(v));
  EXPECT_GE(lines, 3);
  EXPECT_LE(spare, 0);
}

// A 2014 section tab with its box unticked shows its heading as tall as its lines, the box right
// under it; ticked, the body takes the room below.
TEST_F(PfrCalc14aTest, AnUntickedSectionOf2014KeepsItsHeadingShort) {
  TLxIni ini;
  TDocValues values = NewValues("");
  TFormMain f(TestHost(), ini, values);
  f.resize(1366, 700);
  f.show();
  auto *tabs = f.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
  for (const char *section : {"R25", "R4", "R5"}) {
    SCOPED_TRACE(section);
    QWidget *page = ChildNamed(&f, std::string("TabSheet") + section);
    tabs->setCurrentWidget(page);
    QApplication::processEvents();
    auto *head = f.findChild<QScrollArea *>(CpToQt(std::string("ScrollBoxHeadTabSheet") + section));
    auto *tick = f.findChild<QCheckBox *>(CpToQt(std::string("CheckBox") + section + "ok"));
    ASSERT_TRUE(head && tick);
    const int line = f.fontMetrics().height();
    EXPECT_LT(head->height(), 4 * line);
    EXPECT_LT(tick->mapTo(page, QPoint()).y() - head->mapTo(page, QPoint()).y(), 5 * line);
    tick->setChecked(true);
    QApplication::processEvents();
    QWidget *body = ChildNamed(&f, std::string("Panel") + section);
    EXPECT_TRUE(body->isVisible());
    EXPECT_GT(body->height(), page->height() / 2);
  }
}

// A year held with a blank (a record written elsewhere) still gives the block dialog its year:
// its rates, not the notice of a year without them.
TEST_F(PfrCalc14aTest, TheBlockDialogTakesAYearHeldWithABlank) {
  TLxIni ini;
  TDocValues values = NewValues("");
  TFormMain f(TestHost(), ini, values);
  f.CalcDefaultsSet();
  TextSet(f.EditYear, " 2014");
  std::string memo;
  User().In("Раздел 2.1").Then([&memo](QDialog *d) {
    memo =
        QtToCp(d->findChild<QPlainTextEdit *>(QStringLiteral("MemoKodTarifInfo"))->toPlainText());
    d->done(mrCancel);
  });
  f.List21->RowAdd();
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_NE(memo.find("ПФР (по 624000р.): 22%"), std::string::npos) << memo;
}

} // namespace
} // namespace pfrcalc14a

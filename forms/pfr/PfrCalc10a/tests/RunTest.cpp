// The RSV-1 2010 calculation through the real module the register loads: the nine pages, the
// card's keys of the title page, the sections and the 4.1 list (an empty cell as one blank),
// the tariff lists read by their text, the OKOPF and OKFS codes picked in the reference books, the
// sheet box of section 2 kept across a save, and no kind change of its own.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/PfrCalc10a/Edition.h"
#include "forms/pfr/common/CalcForm.h"
#include "forms/pfr/common/tests/CalcRunFixture.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <map>

namespace pfrcalc10a {
namespace {

kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

const char *const Window = "FormMain";

std::string Item(QDialog *d, const char *Combo) {
  return QtToCp(qobject_cast<QComboBox *>(ChildNamed(d, Combo))->currentText());
}

// What the organisation's card does not give and the check asks for.
void Requisites(QDialog *d) {
  for (const auto &[name, text] :
       std::vector<std::pair<const char *, const char *>>{{"EditNumPFR", "087-001-000123"},
                                                          {"EditNumTFOMS", "4500012345"},
                                                          {"EditOKATO", "45286555000"},
                                                          {"EditTel", "1234567"},
                                                          {"EditOKVED", "74.84"},
                                                          {"EditOKPO", "12345678"},
                                                          {"EditZ_Face", "1"},
                                                          {"EditSr_Chisl", "1"},
                                                          {"EditPage", "008"},
                                                          {"EditFIO1", "Петров"},
                                                          {"EditFIO2", "Сидорова"}})
    TypeInto(d, name, text);
}

class PfrCalc10aRunTest : public pfr::test::TCalcRunFixture {
protected:
  PfrCalc10aRunTest() { HostGlobalsSet(TestHost().Globals(), Job); }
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
};

TEST_F(PfrCalc10aRunTest, PagesAndCardKeys) {
  const std::string firm = CardAdd("Рога и Копыта");
  // A tariff not in the list reads as the first item; section 2's by its text.
  CardWrite({{"NumKorrect", "1"}, {"Year", "2009"}, {"Tarif", "99"}, {"Kod", "51"}});
  TreeFormLoad("PfrCalc10a");
  User()
      .In(Window)
      .Then([](QDialog *d) {
        EXPECT_EQ(QtToCp(d->windowTitle()), "РСВ-1");
        // Restored from maximised, the 2010 window keeps at least 600 by 480.
        EXPECT_EQ(d->minimumSize(), QSize(600, 480));
        auto *pages = qobject_cast<QTabWidget *>(ChildNamed(d, "PageControl1"));
        ASSERT_EQ(pages->count(), 9);
        const std::vector<std::pair<const char *, const char *>> tabs = {
            {"TabSheetMain", "Ти&тульный"},   {"TabSheet1", "Раздел &1"},
            {"TabSheet2", "Раздел &2"},       {"TabSheet3", "Раздел &3"},
            {"TabSheet4", "Раздел &4.1"},     {"TabSheet5", "Раздел 4.2 (&5)"},
            {"TabSheet7", "Раздел 4.3 (&6)"}, {"TabSheet8", "Раздел 4.4 (&7)"},
            {"TabSheet6", "Раздел 5 (&8)"}};
        for (int i = 0; i < pages->count(); ++i) {
          EXPECT_EQ(QtToCp(pages->widget(i)->objectName()), tabs[size_t(i)].first);
          EXPECT_EQ(QtToCp(pages->tabText(i)), tabs[size_t(i)].second);
        }
        // The organisation's row: a panel at the top of the title page.
        QWidget *firm = ChildNamed(d, "PanelFirmExt");
        ASSERT_NE(firm, nullptr);
        for (const char *name : {"BitBtnFirm", "EditFirm", "BitBtnFirmClear"})
          EXPECT_NE(firm->findChild<QWidget *>(QString::fromLatin1(name)), nullptr) << name;
        EXPECT_TRUE(qobject_cast<QLineEdit *>(ChildNamed(d, "EditFirm"))->isReadOnly());
        EXPECT_EQ(QtToCp(ChildNamed(d, "EditFirm")->toolTip()), "Наименование организации");
        EXPECT_EQ(Item(d, "ComboBoxTarif"), "01");
        EXPECT_EQ(Item(d, "ComboBoxKod"), "51");
        // The card's correction number; the year is the document's.
        EXPECT_EQ(TextOf(ChildNamed(d, "EditNumKorrect")), "1");
        EXPECT_EQ(TextOf(ChildNamed(d, "EditYear")), "2011");
        // Four columns in section 1; 4.3 has a second column only in row 434.
        EXPECT_NE(d->findChild<QLineEdit *>(QStringLiteral("Edit1_150_6")), nullptr);
        EXPECT_NE(d->findChild<QLineEdit *>(QStringLiteral("Edit4_3_434_4")), nullptr);
        EXPECT_EQ(d->findChild<QLineEdit *>(QStringLiteral("Edit4_3_433_4")), nullptr);
        EXPECT_EQ(d->findChild<QLineEdit *>(QStringLiteral("Edit4_4_437_B")), nullptr);
        EXPECT_TRUE(qobject_cast<QCheckBox *>(ChildNamed(d, "CheckBox2"))->isChecked());
        Requisites(d);
        ClickButton(d, "ButtonOKOPF");
        ClickButton(d, "ButtonOKFS");
        qobject_cast<QComboBox *>(ChildNamed(d, "ComboBoxKod"))->setCurrentIndex(0);
        for (const auto &[name, text] :
             std::vector<std::pair<const char *, const char *>>{{"Edit1_110_6", "12.50"},
                                                                {"Edit2_201_3", " 1000.00 "},
                                                                {"Edit2_201_B", "600.00"},
                                                                {"Edit3_394_6", "7.00"},
                                                                {"Edit4_429_B", "5.5"},
                                                                {"Edit4_3_434_3", "01.02.2011"},
                                                                {"Edit4_3_434_4", "12"},
                                                                {"Edit5_530_4", "3"}})
          TypeInto(d, name, text);
        // Section 2 on the same sheet: 8 pages.
        ClickButton(d, "CheckBox2");
        ClickButton(d, "Panel4_1LxMasterBitBtnAdd");
        ClickButton(d, "BitBtnOK");
      })
      .In("Общероссийский классификатор организационно-правовых форм")
      .Then([](QDialog *c) {
        TypeInto(c, "EditSearch", "50102");
        ClickButton(c, "BitBtnOK");
      })
      .In("Общероссийский классификатор форм собственности")
      .Then([](QDialog *c) {
        TypeInto(c, "EditSearch", "частн");
        ClickButton(c, "BitBtnOK");
      })
      .In("FormSmall")
      .Then([](QDialog *s) {
        EXPECT_EQ(QtToCp(s->windowTitle()), "Раздел 4.1");
        TypeInto(s, "EditName0", "сидоров");
        TypeInto(s, "EditSDate1", "10.01.2011");
        TypeInto(s, "EditMonth1", "5");
        ClickButton(s, "ButtonCalc");
        ClickButton(s, "BitBtnOK");
      });
  TDocValues v = {"РСВ-1", firm, "2011", "12", "0", "20120115", "0012"};
  ASSERT_TRUE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
  // The correction number goes back as its field shows it.
  EXPECT_EQ(v[dvStatus], "1");
  EXPECT_EQ(v[dvNumber], "12");
  const std::vector<std::pair<const char *, const char *>> stored = {{"Tarif", "01"},
                                                                     {"Kod", "01"},
                                                                     {"Year", "2011"},
                                                                     {"Page", "008"},
                                                                     {"1_110_6", "12.50"},
                                                                     {"2_201_3", "1000.00"},
                                                                     {"2_201_B", "600.00"},
                                                                     {"3_394_6", "7.00"},
                                                                     {"4_429_B", "5.5"},
                                                                     {"4_3_434_3", "01.02.2011"},
                                                                     {"4_3_434_4", "12"},
                                                                     {"5_530_4", "3"},
                                                                     {"List2", "0"},
                                                                     {"FIO2", "Сидорова"},
                                                                     {"NumTFOMS", "4500012345"},
                                                                     {"OKFS", "16"},
                                                                     {"П4_Ф", "СИДОРОВ"},
                                                                     {"П4_Д1", "20110110"},
                                                                     {"П4_У", "5.00"}};
  for (const auto &[key, value] : stored)
    EXPECT_EQ(Items(key), std::vector<std::string>{value}) << key;
  // The empty first name of the 4.1 row is one blank; an empty cell is no item.
  EXPECT_EQ(Items("П4_И"), std::vector<std::string>{" "});
  EXPECT_TRUE(Items("2_202_3").empty());

  // Opened again: the sheet box stays unticked, the 4.1 row comes back trimmed.
  User().In(Window).Then([](QDialog *d) {
    EXPECT_FALSE(qobject_cast<QCheckBox *>(ChildNamed(d, "CheckBox2"))->isChecked());
    EXPECT_EQ(TextOf(ChildNamed(d, "Edit2_201_B")), "600.00");
    ClickButton(d, "BitBtnCancel");
  });
  ASSERT_FALSE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
}

// A register date that is no date (month 13) shows today's date.
TEST_F(PfrCalc10aRunTest, ARegisterDateThatIsNoDateShowsToday) {
  const std::string firm = CardAdd("Рога и Копыта");
  TreeFormLoad("PfrCalc10a");
  User().In(Window).Then([](QDialog *d) {
    EXPECT_EQ(TextOf(ChildNamed(d, "EditDate")), DateTextToday(""));
    ClickButton(d, "BitBtnCancel");
  });
  TDocValues v = {"РСВ-1", firm, "2011", "12", "0", "20111315", "0012"};
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(v[dvDate], "20111315");
}

// The window opens maximised over the screen; restored by the user, it takes its designed
// 760 by 600.
TEST_F(PfrCalc10aRunTest, TheWindowRestoredTakesItsDesignedSize) {
  const std::string firm = CardAdd("Рога и Копыта");
  TreeFormLoad("PfrCalc10a");
  User().In(Window).Then([](QDialog *d) {
    pfr::test::ExpectRestoredAt(d, QSize(760, 600), QSize(600, 480));
    ClickButton(d, "BitBtnCancel");
  });
  TDocValues v = {"РСВ-1", firm, "2011", "12", "0", "20120115", "0012"};
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
}

// A legal entity's head signs: each part of the card's name trimmed, lower-cased with a capital,
// a missing part left out with its blank.
TEST_F(PfrCalc10aRunTest, TheHeadSignsWithItsPartsTrimmedAndCapitalised) {
  const std::string firm = CardAdd("Рога и Копыта");
  CardFieldsSet(firm, {{"ДФ", "  ИВАНОВ"}, {"ДИ", ""}, {"ДО", "ПЕТРОВИЧ  "}});
  TreeFormLoad("PfrCalc10a");
  User().In(Window).Then([](QDialog *d) {
    EXPECT_EQ(TextOf(ChildNamed(d, "EditFIO1")), "Иванов Петрович");
    ClickButton(d, "BitBtnCancel");
  });
  TDocValues v = {"РСВ-1", firm, "2011", "12", "0", "20120115", "0012"};
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
}

// The register's period goes into the list as it is passed: "6" is none of its items, so none
// is chosen; a stored period wins over the register's.
TEST_F(PfrCalc10aRunTest, TheRegistersPeriodAsPassedAndTheStoredOneWins) {
  const std::string firm = CardAdd("Рога и Копыта");
  TreeFormLoad("PfrCalc10a");
  User().In(Window).Then([](QDialog *d) {
    EXPECT_EQ(qobject_cast<QComboBox *>(ChildNamed(d, "ComboBoxPeriod"))->currentIndex(), -1);
    ClickButton(d, "BitBtnCancel");
  });
  TDocValues v = {"РСВ-1", firm, "2011", "6", "0", "20120115", "0012"};
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
  CardWrite({{"Period", "09"}});
  User().In(Window).Then([](QDialog *d) {
    EXPECT_EQ(Item(d, "ComboBoxPeriod"), "09");
    ClickButton(d, "BitBtnCancel");
  });
  v[dvPeriod] = "12";
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
}

// The bottom panel holds the commands from the left, "Сохранить" and "Отменить" at the right;
// the 4.1 list shows its bottom header; a stored signer's category of no item leaves the list
// unchosen, and "Сохранить" names it.
TEST_F(PfrCalc10aRunTest, TheBottomPanelAndAStoredCategoryOfNoItem) {
  const std::string firm = CardAdd("Рога и Копыта");
  CardWrite({{"Plat", "5"}});
  TreeFormLoad("PfrCalc10a");
  std::string finding;
  User()
      .In(Window)
      .Then([](QDialog *d) {
        QWidget *panel = ChildNamed(d, "PanelDown");
        ASSERT_NE(panel, nullptr);
        int left = -1;
        for (const char *name : {"BitBtnPrint", "BitBtnFile", "BitBtnImport", "ButtonRound",
                                 "BitBtnNextPeriod", "BitBtnOK", "BitBtnCancel"}) {
          auto *b = panel->findChild<QPushButton *>(QString::fromLatin1(name));
          ASSERT_NE(b, nullptr) << name;
          EXPECT_GT(b->mapTo(panel, QPoint()).x(), left) << name;
          left = b->mapTo(panel, QPoint()).x();
        }
        EXPECT_TRUE(panel->findChild<QPushButton *>(QStringLiteral("BitBtnOK"))->isDefault());
        EXPECT_EQ(QtToCp(qobject_cast<QPushButton *>(ChildNamed(d, "BitBtnFile"))->text()),
                  "Ф&айл");
        EXPECT_EQ(qobject_cast<QComboBox *>(ChildNamed(d, "ComboBoxPlat"))->currentIndex(), -1);
        // The 4.1 list's bottom header is shown and enabled.
        auto *f = dynamic_cast<pfr::TCalcForm *>(d);
        ASSERT_NE(f, nullptr);
        QWidget *foot = f->List31->Master().ColLi->HeaderDown;
        EXPECT_FALSE(foot->isHidden());
        EXPECT_TRUE(foot->isEnabled());
        Requisites(d);
        TypeInto(d, "EditOKOPF", "65");
        TypeInto(d, "EditOKFS", "16");
        ClickButton(d, "CheckBox2");
        ClickButton(d, "BitBtnOK");
        EXPECT_EQ(d->focusWidget(), ChildNamed(d, "ComboBoxPlat"));
        ClickButton(d, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then([&finding](QDialog *b) {
        finding = BoxText(b);
        b->done(mrOK);
      })
      // Typed values changed the calculation: leaving asks.
      .In("Внимание!")
      .Answer(2);
  TDocValues v = {"РСВ-1", firm, "2011", "12", "0", "20120115", "0012"};
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(finding, "\rНе указан \"Категория плательщика\"\r");
}

TEST_F(PfrCalc10aRunTest, ConvertsNoKind) {
  std::string list;
  EXPECT_FALSE(TestHost().VeveChangePossible("PfrCalc10a", ",", list));
  EXPECT_FALSE(TestHost().VeveChange("PfrCalc10a", "PfrCalc12a"));
}

// Leaving a 2010 title field: only the year and the sheet count are padded; the correction
// number, the pack number, the page count and the section 1 cells keep what was typed. An
// empty correction number is the check's finding, and a typed one goes back to the register
// and into the card as it stands.
TEST_F(PfrCalc10aRunTest, TheTitleAndSection1OnLeavingOf2010) {
  const std::string firm = CardAdd("Рога и Копыта");
  TreeFormLoad("PfrCalc10a");
  std::string finding;
  User()
      .In(Window)
      .Then([](QDialog *d) {
        const struct {
          const char *Name, *Typed, *Left;
        } cases[] = {{"EditYear", "10", "0010"},      {"EditYear", "20101", "0101"},
                     {"EditYear", "", "0000"},        {"EditYear", "2011", "2011"},
                     {"EditYear", " 2010", "2010"},   {"EditList", "7", "007"},
                     {"EditList", "0", "000"},        {"EditNumKorrect", "1", "1"},
                     {"EditNumKorrect", "", ""},      {"EditPach", "12", "12"},
                     {"EditPage", "8", "8"},          {"Edit1_100_3", "1500", "1500"},
                     {"Edit1_150_6", "12.5", "12.5"}, {"Edit2_201_3", "1500", "1500"}};
        for (const auto &c : cases) {
          auto *edit = qobject_cast<QLineEdit *>(ChildNamed(d, c.Name));
          ASSERT_NE(edit, nullptr) << c.Name;
          edit->setFocus();
          edit->setText(CpToQt(c.Typed));
          EditExitRun(edit);
          EXPECT_EQ(TextOf(edit), c.Left) << c.Name << " " << c.Typed;
        }
        Requisites(d);
        TypeInto(d, "EditOKOPF", "65");
        TypeInto(d, "EditOKFS", "16");
        // Section 2 on the same sheet: the 8 pages typed.
        ClickButton(d, "CheckBox2");
        ClickButton(d, "BitBtnOK");
        TypeInto(d, "EditNumKorrect", "7");
        ClickButton(d, "BitBtnOK");
      })
      .In("Внимание!")
      .Then([&finding](QDialog *b) {
        finding = BoxText(b);
        b->done(mrOK);
      });
  TDocValues v = {"РСВ-1", firm, "2011", "12", "0", "20120115", "0012"};
  ASSERT_TRUE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(finding, "\rНе указан \"Номер корректировки\"!\r");
  EXPECT_EQ(v[dvStatus], "7");
  for (const auto &[key, value] : std::vector<std::pair<const char *, const char *>>{
           {"NumKorrect", "7"}, {"1_100_3", "1500"}, {"1_150_6", "12.5"}, {"Page", "008"}})
    EXPECT_EQ(Items(key), std::vector<std::string>{value}) << key;
}

// The file button runs the check and the file window and gives nothing back: the document's
// period stays as the register passed it until the calculation is saved (the year is the
// check's, which takes the field's normalised text).
TEST_F(PfrCalc10aRunTest, TheFileWindowLeavesTheDocumentValuesOf2010) {
  const std::string firm = CardAdd("Рога и Копыта");
  TreeFormLoad("PfrCalc10a");
  std::string period;
  bool shown = false;
  User()
      .In(Window)
      .Then([&](QDialog *d) {
        Requisites(d);
        TypeInto(d, "EditOKOPF", "65");
        TypeInto(d, "EditOKFS", "16");
        ClickButton(d, "CheckBox2");
        TypeInto(d, "EditYear", "2011");
        qobject_cast<QComboBox *>(ChildNamed(d, "ComboBoxPeriod"))->setCurrentIndex(2);
        ClickButton(d, "BitBtnFile");
        auto *f = dynamic_cast<pfr::TCalcForm *>(d);
        ASSERT_NE(f, nullptr);
        period = f->Values[dvPeriod];
        ClickButton(d, "BitBtnCancel");
      })
      .In("SpisXml")
      .Then([&shown](QDialog *x) {
        shown = true;
        ClickButton(x, "BitBtnCancel");
      })
      .In("Внимание!")
      .Answer(2);
  TDocValues v = {"РСВ-1", firm, "2010", "12", "0", "20110115", "0012"};
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_TRUE(shown);
  EXPECT_EQ(period, "12");
}

// The notes beside the title page's codes count their characters as soon as the window opens,
// an empty code's "0" included; the telephone's and OKVED's too.
TEST_F(PfrCalc10aRunTest, TheCodeNotesOf2010CountedWhenTheWindowOpens) {
  const std::string firm = CardAdd("Рога и Копыта");
  CardWrite({{"OKATO", "45286555000"}, {"Tel", "1234567"}});
  TreeFormLoad("PfrCalc10a");
  std::map<std::string, std::string> notes;
  User().In(Window).Then([&notes](QDialog *d) {
    for (const char *name :
         {"LabelNumTFOMSInfo", "LabelOGRNInfo", "LabelOKATOInfo", "LabelOKVEDInfo", "LabelOKPOInfo",
          "LabelOKOPFInfo", "LabelOKFSInfo", "LabelTelInfo"})
      notes[name] = LabelText(d, name);
    ClickButton(d, "BitBtnCancel");
  });
  TDocValues v = {"РСВ-1", firm, "2011", "12", "0", "20120115", "0012"};
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_EQ(notes, (std::map<std::string, std::string>{{"LabelNumTFOMSInfo", "0"},
                                                       {"LabelOGRNInfo", "13"},
                                                       {"LabelOKATOInfo", "11"},
                                                       {"LabelOKVEDInfo", "0"},
                                                       {"LabelOKPOInfo", "0"},
                                                       {"LabelOKOPFInfo", "0"},
                                                       {"LabelOKFSInfo", "0"},
                                                       {"LabelTelInfo", "7"}}));
}

// The 2010 address line reads as its parts were typed in the address directory, not in
// capitals.
TEST_F(PfrCalc10aRunTest, TheAddressLineOf2010AsWritten) {
  const std::string firm = CardAdd("Рога и Копыта");
  TreeFormLoad("PfrCalc10a");
  std::string line;
  User().In(Window).Then([&line](QDialog *d) {
    User()
        .In("Адрес в России")
        .Then([](QDialog *a) {
          for (const auto &[edit, text] :
               std::vector<std::pair<const char *, const char *>>{{"EditRegionName", "Московская"},
                                                                  {"EditRegionAbbr", "обл"},
                                                                  {"EditCityName", "Химки"},
                                                                  {"EditCityAbbr", "г"},
                                                                  {"EditHouse", "5"},
                                                                  {"EditFlat", "12"}})
            TypeInto(a, edit, text);
          ClickButton(a, "BitBtnOK");
        })
        // The address changed the calculation: leaving asks.
        .In("Внимание!")
        .Answer(2);
    ClickButton(d, "ButtonARus");
    line = QtToCp(qobject_cast<QLineEdit *>(ChildNamed(d, "EditARus"))->text());
    ClickButton(d, "BitBtnCancel");
  });
  TDocValues v = {"РСВ-1", firm, "2011", "12", "0", "20120115", "0012"};
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(line, "Московская обл, Химки г, Д. 5, КВ. 12");
}

// Without the address directory each build of the 2010 address line shows the missing-module
// box, the one the loader runs included, and leaves the line as it was; the address button and
// the clear button say the same.
TEST_F(PfrCalc10aRunTest, WithoutTheAddressDirectoryTheAddressLineOf2010SaysSo) {
  const std::string firm = CardAdd("Рога и Копыта");
  const TAddressMissing seen = AddressMissingRun(
      "PfrCalc10a", Window, {"РСВ-1", firm, "2011", "12", "0", "20120115", "0012"});
  EXPECT_EQ(seen.Opened, 2); // the organisation's fill and the stored values
  EXPECT_EQ(seen.Missing, 4);
  EXPECT_EQ(seen.Line, "");
}

} // namespace
} // namespace pfrcalc10a

// The RSV-1 2013 calculation through the real module and through a host of this test program:
// Execute's roads with the title page's address, OGRN and OKATO, the 2013 card's keys and
// order, and the row buttons of sections 1 to 3.
#include "forms/pfr/PfrCalc13a/Calc.h"
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/ModulesOrder.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/PfrCalc13a/Edition.h"
#include "forms/pfr/PfrCalc13a/FormMain.h"
#include "forms/pfr/common/FormRazdel4.h"
#include "forms/pfr/common/SectionList.h"
#include "forms/pfr/common/tests/CalcRunFixture.h"
#include "forms/pfr/common/tests/EarlyWindowChecks.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsFile.h"
#include "platform/ui/UiText.h"
#include "testkit/ListWaitWatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>

namespace pfrcalc13a {
namespace {

kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

const char *const Window = "FormMain";

// What the organisation's card does not give and the check asks for.
void Requisites(QDialog *d, const char *Pages) {
  for (const auto &[name, text] :
       std::vector<std::pair<const char *, const char *>>{{"EditNumPFR", "087-001-000123"},
                                                          {"EditTel", "1234567"},
                                                          {"EditOKVED", "74.84"},
                                                          {"EditZ_Face", "1"},
                                                          {"EditSr_Chisl", "1"},
                                                          {"EditFIO1", "Петров"},
                                                          {"EditPage", Pages}})
    TypeInto(d, name, text);
  auto *period = qobject_cast<QComboBox *>(ChildNamed(d, "ComboBoxPeriod"));
  if (period->currentIndex() < 0)
    period->setCurrentIndex(0);
}

std::string Text(QDialog *d, const std::string &Name) {
  QWidget *w = ChildNamed(d, Name);
  if (auto *c = qobject_cast<QComboBox *>(w))
    return QtToCp(c->currentText());
  if (qobject_cast<QLabel *>(w))
    return LabelText(d, Name);
  return TextOf(w);
}

class PfrCalc13aTest : public TKitFixture {
protected:
  PfrCalc13aTest() { HostGlobalsSet(TestHost().Globals(), Job); }
  TDocValues NewValues(const std::string &Ref) const {
    return {"РСВ-1", Ref, "2013", "6", "1", "20130715", "4"};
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
  // The names of the card's items in their order, each once.
  std::vector<std::string> KeyOrder() const {
    return FixtureCardNames(Job + "Main.LXB", "Основные");
  }
};

class PfrCalc13aRunTest : public pfr::test::TCalcRunFixture {
protected:
  PfrCalc13aRunTest() { HostGlobalsSet(TestHost().Globals(), Job); }
};

// A main file that cannot be used keeps the window shut; the log still tells the document's
// run, opened and closed.
TEST_F(PfrCalc13aRunTest, AMainFileThatCannotBeUsedIsLoggedAsARun) {
  UnusableMainFileLogged("PfrCalc13a",
                         {"РСВ-1", CardAdd("Рога и Копыта"), "2013", "03", "0", "20130415", "7"});
}

// The file window writes from the window alone: the period chosen on the title page ("03"
// over the document's "6") is not taken into the document's values before Сохранить.
TEST_F(PfrCalc13aTest, TheFileWindowLeavesTheDocumentPeriod) {
  const std::string firm = CardAdd("Рога и Копыта");
  CardFieldsSet(firm, {{"ОКАТО", "45286555000"}});
  TreeFormLoad("PfrCalc13a");
  std::string period, year;
  bool shown = false;
  User()
      .In(Window)
      .Then([&](QDialog *d) {
        Requisites(d, "003");
        ClickButton(d, "BitBtnFile");
        auto *f = dynamic_cast<pfr::TCalcForm *>(d);
        ASSERT_NE(f, nullptr);
        period = f->Values[dvPeriod];
        year = f->Values[dvYear];
        ClickButton(d, "BitBtnCancel");
      })
      .In("Внимание")
      .Answer(mrOK)
      .In("SpisXml")
      .Then([&shown](QDialog *x) {
        shown = true;
        ClickButton(x, "BitBtnCancel");
      });
  TDocValues v = NewValues(firm);
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_TRUE(shown);
  EXPECT_EQ(period, "6");
  EXPECT_EQ(year, "2013");
  EXPECT_EQ(v[dvPeriod], "6");
  const std::string log = LogText();
  const size_t closed = log.rfind("PfrCalc13a: (0) Отчет закрыт");
  ASSERT_NE(closed, std::string::npos);
  EXPECT_NE(log.find("PfrCalc13a: (0) - Период: 6", closed), std::string::npos);
}

// A key the card lacks leaves its field with its own text trimmed, as a stored value is read.
TEST_F(PfrCalc13aTest, AKeyTheCardLacksLeavesItsFieldTrimmed) {
  EXPECT_EQ(
      pfr::test::FieldAfterDefaults<TFormMain>(TestHost(), NewValues(""), "EditTel", " 1234567 "),
      "1234567");
}

// A payer category stored with an index of no item opens unchosen.
TEST_F(PfrCalc13aTest, APayerIndexOfNoItemOpensUnchosen) {
  const std::string firm = CardAdd("Рога и Копыта");
  CardWrite({{"Plat", "-1"}});
  TreeFormLoad("PfrCalc13a");
  User().In(Window).Then([](QDialog *d) {
    EXPECT_EQ(qobject_cast<QComboBox *>(ChildNamed(d, "ComboBoxPlat"))->currentIndex(), -1);
    ClickButton(d, "BitBtnCancel");
  });
  TDocValues v = NewValues(firm);
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
}

// The check takes the title page's year into the run's year value before it refuses it: a
// window closed with Отменить afterwards logs that year, and gives nothing back.
TEST_F(PfrCalc13aTest, TheCheckTakesTheYearIntoTheRunsValues) {
  const std::string firm = CardAdd("Рога и Копыта");
  TreeFormLoad("PfrCalc13a");
  std::string refusal;
  User()
      .In(Window)
      .Then([](QDialog *d) {
        Requisites(d, "003");
        TypeInto(d, "EditYear", "2014");
        ClickButton(d, "BitBtnPrint");
        ClickButton(d, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then([&refusal](QDialog *b) {
        refusal = BoxText(b);
        b->done(mrOK);
      });
  TDocValues v = NewValues(firm);
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(refusal.rfind("\r\"Календарный год\" не может быть больше \"2013\"!\r", 0), 0u)
      << refusal;
  EXPECT_EQ(v[dvYear], "2013");
  const std::string log = LogText();
  const size_t closed = log.rfind("PfrCalc13a: (0) Отчет закрыт");
  ASSERT_NE(closed, std::string::npos);
  EXPECT_NE(log.find("PfrCalc13a: (0) - Год: 2014", closed), std::string::npos);
}

// An organisation cleared and the window closed with Отменить: the closing log shows the
// reference and code the window then held, both empty, and nothing goes back.
TEST_F(PfrCalc13aTest, TheClosingLogShowsTheOrganisationAsHeld) {
  const std::string firm = CardAdd("Рога и Копыта");
  TreeFormLoad("PfrCalc13a");
  User()
      .In(Window)
      .Then([](QDialog *d) {
        ClickButton(d, "BitBtnFirmClear");
        ClickButton(d, "BitBtnCancel");
      })
      .In("Внимание!")
      .Answer(mrCancel);
  TDocValues v = NewValues(firm);
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(v[dvFirm], firm);
  const std::string log = LogText();
  const size_t closed = log.rfind("PfrCalc13a: (0) Отчет закрыт");
  ASSERT_NE(closed, std::string::npos);
  EXPECT_NE(log.find("PfrCalc13a: (1) - Организация (G-код): \r", closed), std::string::npos)
      << log.substr(closed);
  EXPECT_NE(log.find("PfrCalc13a: (1) - Организация (K-код): \r", closed), std::string::npos);
}

// The section pages' heads stand over the cells they head, as the form prints them: the columns'
// heads (over the months a head of their own), and a register entry's two heads over its cells.
TEST_F(PfrCalc13aTest, TheSectionPagesHeadsStandOverTheirCells) {
  const std::string firm = CardAdd("Рога и Копыта");
  TreeFormLoad("PfrCalc13a");
  User().In(Window).Then([](QDialog *d) {
    auto *tabs = qobject_cast<QTabWidget *>(ChildNamed(d, "PageControl1"));
    const struct {
      const char *Page, *Head, *Cell;
    } cases[] = {
        {"R22", "LabelR22s000k1", "LabelR22s280k1"},  {"R22", "LabelR22s000k3", "EditR22s280k3"},
        {"R22", "LabelR22s000k3b", "EditR22s280k3b"}, {"R22", "LabelR22s000k4", "LabelR22s001k4"},
        {"R22", "LabelR22s000k4", "LabelR22s001k6"},  {"R22", "LabelR22s001k5", "LabelR22s010k5"},
        {"R22", "LabelR22s010k5", "EditR22s280k5"},   {"R22", "LabelR22s010k3", "EditR22s280k3"},
        {"R22", "LabelR22s010k1", "LabelR22s280k1"},  {"R23", "LabelR23s001k6", "LabelR23s010k6"},
        {"R23", "LabelR23s010k6", "EditR23s290k6"},   {"R32", "LabelR32s_k456", "LabelR32s_k4"},
        {"R32", "LabelR32s_k6", "EditR32s321k6"},     {"R33", "LabelR33s_k456", "LabelR33s_k5"},
        {"R34", "LabelR34s345k3", "EditR34s345k3"},   {"R34", "LabelR34s345k4", "EditR34s345k4"},
        {"R35", "LabelR35s351k3", "EditR35s351k3"},   {"R35", "LabelR35s351k4", "EditR35s351k4"},
        {"R36", "LabelR36sAk3", "EditR36s361k3"},     {"R38", "LabelR38sAc1", "LabelR38s381c1"},
        {"R38", "LabelR38sAc3", "EditR38s381c3"},     {"R38", "LabelR38s385c3", "EditR38s385c3"},
        {"R38", "LabelR38s385c4", "EditR38s385c4"}};
    for (const auto &c : cases) {
      const std::string page = std::string("TabSheet") + c.Page;
      tabs->setCurrentWidget(ChildNamed(d, page));
      if (auto *box = d->findChild<QCheckBox *>(CpToQt(std::string("CheckBox") + c.Page + "ok")))
        box->setChecked(true);
      QCoreApplication::processEvents();
      QWidget *head = ChildNamed(d, c.Head), *cell = ChildNamed(d, c.Cell);
      ASSERT_TRUE(head && cell);
      EXPECT_EQ(head->parentWidget(), cell->parentWidget()) << c.Head;
      const QRect h = head->geometry(), under = cell->geometry();
      EXPECT_LE(h.bottom(), under.top()) << c.Head << " over " << c.Cell;
      EXPECT_TRUE(h.left() <= under.center().x() && under.center().x() <= h.right())
          << c.Head << " over " << c.Cell;
    }
    // The form's column numbers under the heads, none over the window's previous period.
    EXPECT_EQ(LabelText(d, "LabelR22s010k3"), "3");
    EXPECT_EQ(LabelText(d, "LabelR23s010k6"), "6");
    EXPECT_EQ(d->findChild<QLabel *>(QStringLiteral("LabelR22s010k3b")), nullptr);
    ClickButton(d, "BitBtnCancel");
  });
  TDocValues v = NewValues(firm);
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
}

// Through the module the register loads: the window, the organisation's address and codes,
// year and pack number from the document over the card's, the values back.
TEST_F(PfrCalc13aTest, ExecuteRoads) {
  const std::string firm = CardAdd("Рога и Копыта");
  CardFieldsSet(firm, {{"РИ", "101000"},
                       {"РГН", "Москва"},
                       {"РГС", "г"},
                       {"РУН", "Ленина"},
                       {"РУС", "ул"},
                       {"РД", "1"},
                       {"РК", "5"},
                       {"ОКАТО", "45286555000"}});
  CardWrite({{"NumKorrect", "2"},
             {"Period", "05"},
             {"Year", "2012"},
             {"Pach", "9"},
             {"1_121_4", "7.00"},
             {"R36ok", " "},
             {"R22ok", "1"},
             {"Plat", "0"},
             {"UpolnUL", "Представитель"},
             {"OKVED", "74.84"},
             {"Likvid", " Л"}});
  TreeFormLoad("PfrCalc13a");
  User().In(Window).Then([](QDialog *d) {
    EXPECT_EQ(QtToCp(d->windowTitle()), "РСВ-1");
    EXPECT_EQ(qobject_cast<QTabWidget *>(ChildNamed(d, "PageControl1"))->count(), 15);
    // The card's correction number and period; year and pack number the document's, each as
    // it is held: no exit rule runs on loading.
    EXPECT_EQ(Text(d, "EditNumKorrect"), "2");
    EXPECT_EQ(qobject_cast<QComboBox *>(ChildNamed(d, "ComboBoxPeriod"))->currentIndex(), -1);
    // So does a cessation code of no item (read as stored), which is saved as none.
    EXPECT_EQ(qobject_cast<QComboBox *>(ChildNamed(d, "ComboBoxLikvid"))->currentIndex(), -1);
    EXPECT_EQ(Text(d, "EditYear"), "2013");
    EXPECT_EQ(Text(d, "EditPach"), "4");
    EXPECT_EQ(Text(d, "EditDate"), "15.07.2013");
    EXPECT_EQ(Text(d, "EditOGRN"), "1027700000001");
    EXPECT_EQ(Text(d, "LabelOGRNInfo"), "13");
    EXPECT_EQ(Text(d, "EditOKATO"), "45286555000");
    EXPECT_TRUE(ChildNamed(d, "ButtonARus")->isEnabled());
    EXPECT_EQ(Text(d, "EditARus"), "101000, МОСКВА Г, ЛЕНИНА УЛ, Д. 1, КВ. 5");
    EXPECT_EQ(Text(d, "Edit1_121_4"), "Х");
    EXPECT_EQ(Text(d, "EditUpolnUL"), "");
    EXPECT_FALSE(qobject_cast<QCheckBox *>(ChildNamed(d, "CheckBoxR36ok"))->isChecked());
    EXPECT_TRUE(qobject_cast<QCheckBox *>(ChildNamed(d, "CheckBoxR22ok"))->isChecked());
    EXPECT_TRUE(ChildNamed(d, "BitBtnPrint")->isEnabled());
    EXPECT_EQ(QtToCp(qobject_cast<QPushButton *>(ChildNamed(d, "BitBtnPrint"))->text()), "Пе&чать");
    EXPECT_TRUE(ChildNamed(d, "BitBtnFile")->isEnabled());
    EXPECT_EQ(QtToCp(qobject_cast<QPushButton *>(ChildNamed(d, "BitBtnFile"))->text()), "Ф&айл");
    // The section pages' captions by their controls' names, as the print reads them.
    EXPECT_EQ(Text(d, "LabelR1a"),
              "Раздел 1. Расчет по начисленным и уплаченным страховым взносам");
    EXPECT_EQ(Text(d, "LabelR38s385c4"), "№");
    EXPECT_EQ(QtToCp(ChildNamed(d, "ButtonR1s121k2")->toolTip()), "Из Раздела 4");
    EXPECT_EQ(QtToCp(qobject_cast<QPushButton *>(ChildNamed(d, "ButtonR1_R2"))->text()),
              "Взять начисления из Разделов 2");
    Requisites(d, "003");
    ClickButton(d, "BitBtnOK");
  });
  TDocValues v = NewValues(firm);
  ASSERT_TRUE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(v[dvPeriod], "03");
  // The correction number goes back as its field shows it.
  EXPECT_EQ(v[dvStatus], "2");
  EXPECT_EQ(v[dvYear], "2013");
  EXPECT_EQ(v[dvNumber], "4");
  // The run's log: the document as opened with its folders, then as closed.
  {
    const std::string log = LogText();
    const size_t open = log.rfind("PfrCalc13a: (0) Отчет...");
    ASSERT_NE(open, std::string::npos);
    const size_t closed = log.find("PfrCalc13a: (0) Отчет закрыт", open);
    ASSERT_NE(closed, std::string::npos);
    for (const char *line : {"(0) - Организация: Рога и Копыта", "(0) - Статус: 1",
                             "(1) PathJob=", "(1) PathOrdelData="})
      EXPECT_NE(log.find(std::string("PfrCalc13a: ") + line, open), std::string::npos) << line;
    EXPECT_NE(log.find("PfrCalc13a: (0) - Статус: 2", closed), std::string::npos);
  }
  EXPECT_EQ(Items("Period"), std::vector<std::string>{"03"});
  EXPECT_EQ(Items("Year"), std::vector<std::string>{"2013"});
  EXPECT_TRUE(Items("1_121_4").empty());
  EXPECT_TRUE(Items("UpolnUL").empty());
  EXPECT_TRUE(Items("Likvid").empty());
  EXPECT_EQ(Items("РГН"), std::vector<std::string>{"Москва"});
  EXPECT_EQ(Items("OKATO"), std::vector<std::string>{"45286555000"});
  // A new card: the title keys in the edition's order, the date after the signer.
  OsFileDelete(Job + "Main.LXB");
  TreeFormLoad("PfrCalc13a");
  User().In(Window).Then([](QDialog *d) {
    Requisites(d, "002");
    qobject_cast<QComboBox *>(ChildNamed(d, "ComboBoxPlat"))->setCurrentIndex(1);
    TypeInto(d, "EditUpolnUL", "Представитель");
    ClickButton(d, "BitBtnOK");
  });
  TDocValues fresh = NewValues(firm);
  ASSERT_TRUE(Form.Execute(fresh));
  // The title keys in the edition's order, the date after the signer.
  EXPECT_EQ(User().Pending(), 0u);
  const std::vector<std::string> order = KeyOrder();
  const auto at = [&order](const std::string &Key) {
    return std::find(order.begin(), order.end(), Key) - order.begin();
  };
  const char *const expected[] = {"INN",  "KPP",  "OGRN", "OKATO", "РИ",   "РГН",    "РК",
                                  "Page", "List", "Plat", "FIO1",  "Date", "UpolnUL"};
  for (size_t i = 1; i < std::size(expected); ++i)
    EXPECT_LT(at(expected[i - 1]), at(expected[i])) << expected[i];
  EXPECT_LT(at("UpolnUL"), std::ptrdiff_t(order.size()));
  Form.Unload();

  // Отменить gives nothing back.
  TreeFormLoad("PfrCalc13a");
  User().In(Window).Then([](QDialog *d) { ClickButton(d, "BitBtnCancel"); });
  TDocValues cancelled = NewValues(firm);
  const TDocValues given = cancelled;
  EXPECT_FALSE(Form.Execute(cancelled));
  EXPECT_EQ(cancelled, given);
}

// The 2013 run takes the register's period as passed: "6" chooses no period and is logged as it
// came, so "Сохранить" gives back the list's "03" once one is chosen.
TEST_F(PfrCalc13aTest, TheRegistersPeriodAsPassed) {
  const std::string firm = CardAdd("Рога и Копыта");
  TreeFormLoad("PfrCalc13a");
  User().In(Window).Then([](QDialog *d) {
    EXPECT_EQ(qobject_cast<QComboBox *>(ChildNamed(d, "ComboBoxPeriod"))->currentIndex(), -1);
    ClickButton(d, "BitBtnCancel");
  });
  TDocValues v = NewValues(firm);
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
  const std::string log = LogText();
  const size_t opened = log.rfind("PfrCalc13a: (0) Отчет...");
  ASSERT_NE(opened, std::string::npos);
  EXPECT_NE(log.find("PfrCalc13a: (0) - Период: 6\r\n", opened), std::string::npos);
}

// The payer index chooses its item; one out of the list's range chooses none, as the check
// and the title page's payer box then show, and one that is no number reads as the first.
TEST_F(PfrCalc13aTest, PayerIndexOutOfRangeChoosesNone) {
  const std::string firm = CardAdd("Рога и Копыта");
  for (const auto &[stored, shown] :
       std::vector<std::pair<const char *, int>>{{"2", 2}, {"7", -1}, {"-2", -1}, {"x", 0}}) {
    OsFileDelete(Job + "Main.LXB");
    CardWrite({{"Plat", stored}});
    TreeFormLoad("PfrCalc13a");
    User().In(Window).Then([shown = shown](QDialog *d) {
      EXPECT_EQ(qobject_cast<QComboBox *>(ChildNamed(d, "ComboBoxPlat"))->currentIndex(), shown);
      ClickButton(d, "BitBtnCancel");
    });
    TDocValues v = NewValues(firm);
    EXPECT_FALSE(Form.Execute(v)) << stored;
    EXPECT_EQ(User().Pending(), 0u);
    Form.Unload();
  }
}

// Leaving a title field: the correction number, year and sheet count padded, the pack number
// and the page count kept as typed.
TEST_F(PfrCalc13aTest, TitleFieldsOnLeaving) {
  const std::string firm = CardAdd("Рога и Копыта");
  TreeFormLoad("PfrCalc13a");
  User().In(Window).Then([](QDialog *d) {
    const struct {
      const char *Name, *Typed, *Left;
    } cases[] = {{"EditYear", "13", "0013"},   {"EditNumKorrect", "1", "001"},
                 {"EditList", "1234", "234"},  {"EditPach", "12", "12"},
                 {"EditPach", "0012", "0012"}, {"EditPage", "8", "8"},
                 {"EditPage", "12a", "12a"}};
    for (const auto &c : cases) {
      auto *edit = qobject_cast<QLineEdit *>(ChildNamed(d, c.Name));
      edit->setText(CpToQt(c.Typed));
      EditExitRun(edit);
      EXPECT_EQ(TextOf(edit), c.Left) << c.Name << " " << c.Typed;
    }
    ClickButton(d, "BitBtnCancel");
  });
  TDocValues v = NewValues(firm);
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
}

// A filling date the calendar does not have is told with its name as the field is left and
// cleared (house decision 11): the file's button then stops at the check's empty date, and no
// file window opens.
TEST_F(PfrCalc13aTest, AnImpossibleDateIsRefusedAsItIsLeft) {
  const std::string firm = CardAdd("Рога и Копыта");
  CardFieldsSet(firm, {{"ОКАТО", "45286555000"}});
  TreeFormLoad("PfrCalc13a");
  std::vector<std::string> boxes;
  std::string left, weekday;
  const auto told = [&boxes](QDialog *b) {
    boxes.push_back(BoxText(b));
    b->done(mrOK);
  };
  User()
      .In(Window)
      .Then([&](QDialog *d) {
        Requisites(d, "002");
        auto *date = qobject_cast<QLineEdit *>(ChildNamed(d, "EditDate"));
        date->setText(CpToQt("31.02.2013"));
        EditExitRun(date);
        left = TextOf(date);
        weekday = Text(d, "LabelDateInfo");
        ClickButton(d, "BitBtnFile");
        ClickButton(d, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then(told)
      .In("Внимание!")
      .Then(told);
  TDocValues v = NewValues(firm);
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(left, "");
  EXPECT_EQ(weekday, "ДД.ММ.ГГГГ");
  EXPECT_EQ(boxes, (std::vector<std::string>{"\r\"Дата\" указана неверно!\r",
                                             "\rНе указана \"Дата\"!\r"}));
}

// A person's card: the person ticked, the names with capitals, the KPP not checked.
TEST_F(PfrCalc13aTest, APersonsCard) {
  const std::string firm = CardAdd("ИП Иванов", {"ИВАНОВ", "ИВАН", "ИВАНОВИЧ"});
  TreeFormLoad("PfrCalc13a");
  User().In(Window).Then([](QDialog *d) {
    EXPECT_TRUE(qobject_cast<QRadioButton *>(ChildNamed(d, "RadioButtonFL"))->isChecked());
    EXPECT_EQ(Text(d, "EditFirmName"), "Иванов Иван Иванович");
    EXPECT_EQ(Text(d, "EditFIO1"), "Иванов Иван Иванович");
    EXPECT_EQ(Text(d, "LabelKPPInfo"), "");
    ClickButton(d, "BitBtnCancel");
  });
  TDocValues v = NewValues(firm);
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_EQ(User().Pending(), 0u);
}

// The row buttons over a window that is not shown.
class PfrCalc13aRowsTest : public TKitFixture {
protected:
  PfrCalc13aRowsTest() { LxMsgInstall(); }
  TLxIni Ini;
  TDocValues Values = {"РСВ-1", "", "2013", "03", "0", "20130415", "1"};
};

TEST_F(PfrCalc13aRowsTest, RowButtons) {
  using TCells = std::map<std::string, std::string>;
  const struct {
    const char *Title, *Year;
    TCells Cells;
    const char *Button;
    TCells Expected;
  } cases[] = {
      {"114 with two decimals",
       "2013",
       {{"1_111_3", "100"}, {"1_113_3", "0.5"}},
       "ButtonR1s114k2",
       {{"1_114_3", "100.50"}, {"1_114_7", "0.00"}}},
      {"150 below zero",
       "2013",
       {{"1_130_4", "100.00"}, {"1_140_4", "150.00"}},
       "ButtonR1s150k2",
       {{"1_150_4", "-50.00"}}},
      {"145 without a debt",
       "2013",
       {{"1_100_3", "0.00"}, {"1_140_3", "200.00"}},
       "ButtonR1s145k2",
       {{"1_145_3", "0.00"}}},
      {"145 the payments",
       "2013",
       {{"1_100_3", "300.00"}, {"1_140_3", "200.00"}},
       "ButtonR1s145k2",
       {{"1_145_3", "200.00"}}},
      {"145 the debt",
       "2013",
       {{"1_100_7", "200.00"}, {"1_140_7", "300.00"}},
       "ButtonR1s145k2",
       {{"1_145_7", "200.00"}}},
      {"283",
       "2013",
       {{"R22s280k4", "1000.00"}, {"R22s281k4", "100.00"}, {"R22s282k4", "50"}},
       "ButtonR22s283k2",
       {{"R22s283k4", "850.00"}}},
      {"284 in 2013",
       "2013",
       {{"R22s283k4", "1000.00"}},
       "ButtonR22s284k2",
       {{"R22s284k4", "40.00"}}},
      {"284 in 2015",
       "2015",
       {{"R22s283k4", "1000.00"}},
       "ButtonR22s284k2",
       {{"R22s284k4", "90.00"}}},
      {"294 in 2013",
       "2013",
       {{"R23s293k4", "1000.00"}},
       "ButtonR23s294k2",
       {{"R23s294k4", "20.00"}}},
      {"< of 281",
       "2013",
       {{"R22s281k3b", "10"}, {"R22s281k4", "1.5"}},
       "ButtonR22s281k3b",
       {{"R22s281k3", "11.5"}}},
      {"333 of none",
       "2013",
       {{"R33s331k3", "0"}, {"R33s332k3", "0"}},
       "ButtonR33s333k2",
       {{"R33s333k3", "0.00000"}}},
      {"333 of a zero base",
       "2013",
       {{"R33s331k3", "0"}, {"R33s332k3", "3"}},
       "ButtonR33s333k2",
       {{"R33s333k3", "100.00000"}}},
      {"333",
       "2013",
       {{"R33s331k3", "3"}, {"R33s332k3", "1"}},
       "ButtonR33s333k2",
       {{"R33s333k3", "33.33333"}}},
      {"363 of an empty total",
       "2013",
       {},
       "ButtonR36s363k2",
       {{"R36s361k3", "0"}, {"R36s363k3", ""}}},
      {"375 of an income under half a rouble: the share of a zero income",
       "2013",
       {{"R37s371c4", "-0.4"}, {"R37s372c4", "5"}},
       "ButtonR37s375c2",
       {{"R37s371c4", "0"}, {"R37s375c4", "100.00000"}}},
      {"375 in whole roubles",
       "2013",
       {{"R37s371c3", "1000.4"}, {"R37s372c3", "300.6"}},
       "ButtonR37s375c2",
       {{"R37s371c3", "1000"}, {"R37s372c3", "301"}, {"R37s375c3", "30.10000"}}},
      {"383",
       "2013",
       {{"R38s381c4", "0"}, {"R38s382c4", "5"}, {"R38s384c4", "2.6"}},
       "ButtonR38s383c2",
       {{"R38s383c4", "100.00000"}, {"R38s384c4", "3"}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Title);
    TFormMain f(TestHost(), Ini, Values);
    f.CalcDefaultsSet();
    TextSet(f.EditYear, c.Year);
    for (const auto &[key, value] : c.Cells)
      f.CellSet(key, value);
    EXPECT_TRUE(pfr::RowButtonRun(f, CalcRows(), c.Button));
    for (const auto &[key, value] : c.Expected)
      EXPECT_EQ(f.Cell(key), value) << key;
  }
}

// The 2013 buttons read a cell by its digits alone on either side of the first point: blanks,
// commas and letters are skipped, a first "-" makes it negative. Row 114 is written with two
// decimals, the "<" total of 2.2 with the decimals of its terms.
TEST_F(PfrCalc13aRowsTest, The2013ButtonsReadTheDigitsOfACell) {
  const struct {
    const char *Cell, *Row114, *Total281;
  } cases[] = {
      {"12.50", "12.50", "12.50"},
      {" 12", "12.00", "12"},
      {"1 200", "1200.00", "1200"},
      {"abc", "0.00", "0"},
      {"", "0.00", "0"},
      {"1,5", "15.00", "15"},
      {"-1 200.5", "-1200.50", "-1200.5"},
      {"1.2.3", "1.23", "1.230"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Cell);
    TFormMain f(TestHost(), Ini, Values);
    f.CalcDefaultsSet();
    f.CellSet("1_111_3", c.Cell);
    f.CellSet("R22s281k4", c.Cell);
    ClickButton(&f, "ButtonR1s114k2");
    ClickButton(&f, "ButtonR22s281k3b");
    EXPECT_EQ(f.Cell("1_114_3"), c.Row114);
    EXPECT_EQ(f.Cell("R22s281k3"), c.Total281);
  }
}

// Leaving a 2013 cell writes the digits it holds on either side of the first point: a section 1
// cell and an amount of 2.2 with two decimals; a count of 2.2 keeps its leading digits.
TEST_F(PfrCalc13aRowsTest, LeavingA2013CellReadsItsDigits) {
  const struct {
    const char *Cell, *Text, *Left;
  } cases[] = {
      {"1_111_3", "1 200", "1200.00"}, {"1_111_3", "-1,5", "-15.00"},
      {"1_111_3", "12a.3b4", "12.34"}, {"R22s281k4", "3 000.5", "3000.50"},
      {"R22s281k4", "x", "0.00"},      {"R22s285k4", "1 2", "1"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.Cell) + " " + c.Text);
    TFormMain f(TestHost(), Ini, Values);
    f.CalcDefaultsSet();
    f.CellSet(c.Cell, c.Text);
    EditExitRun(f.Edit(std::string("Edit") + c.Cell));
    EXPECT_EQ(f.Cell(c.Cell), c.Left);
  }
}

// The 2013 register dates of rows 345, 351 and 385, when the calendar lacks them, are told with
// their heads and cleared as they are left (house decision 11).
TEST_F(PfrCalc13aRowsTest, TheRegisterDatesOf2013RefuseAnImpossibleDate) {
  TFormMain f(TestHost(), Ini, Values);
  f.CalcDefaultsSet();
  pfr::test::ImpossibleDatesRefused(
      f, {{"EditR34s345k3", "Дата записи в реестре аккредитованных организаций"},
          {"EditR35s351k3", "Дата внесения в реестр СМИ"},
          {"EditR38s385c3", "Дата получения положительного заключения"}});
}

// Section 1 from the 2.1 blocks and rows 284 and 294; rows 120 and 121 from section 4.
TEST_F(PfrCalc13aRowsTest, AccrualsFromSectionsTwoAndFour) {
  TFormMain f(TestHost(), Ini, Values);
  f.CalcDefaultsSet();
  AccrualsFromSections2(f);
  for (const char *row : {"110", "11B", "111", "112", "113", "114"})
    for (const char *c : {"3", "4", "5", "6", "7"})
      EXPECT_EQ(f.Cell(std::string("1_") + row + "_" + c), "0.00") << row << c;
  for (int block = 0; block < 2; ++block) {
    TRowStore::TRow b;
    for (const TRowKey &k : f.List21->Store().Group().Keys)
      b.push_back(k.Key == "R2S250K4"   ? "10.00"
                  : k.Key == "R2S252K4" ? "1.00"
                  : k.Key == "R2S251K3" ? "3.00"
                  : k.Key == "R2S276K6" ? "2.50"
                                        : k.Default);
    f.List21->Store().Add(b);
  }
  f.CellSet("R22s284k5", "4.00");
  f.CellSet("R23s294k3b", "6.00");
  AccrualsFromSections2(f);
  const std::map<std::string, std::string> expected = {
      {"1_111_3", "22.00"}, {"1_110_4", "6.00"},  {"1_113_7", "5.00"}, {"1_112_5", "4.00"},
      {"1_11B_6", "6.00"},  {"1_114_3", "22.00"}, {"1_114_7", "5.00"}, {"1_114_5", "4.00"}};
  for (const auto &[key, value] : expected)
    EXPECT_EQ(f.Cell(key), value) << key;

  f.List4->Store().Add({"1", "2012", "05", "10.00", "1.00", "2.00", "3.00", "4.00", "5.00"});
  f.List4->Store().Add({"2", "2012", "06", "10.00", "1.00", "0", "0", "0", "0"});
  EXPECT_TRUE(pfr::RowButtonRun(f, CalcRows(), "ButtonR1s120k2"));
  EXPECT_TRUE(pfr::RowButtonRun(f, CalcRows(), "ButtonR1s121k2"));
  for (const auto &[key, value] : std::map<std::string, std::string>{{"1_120_3", "20.00"},
                                                                     {"1_120_4", "2.00"},
                                                                     {"1_120_5", "3.00"},
                                                                     {"1_120_6", "4.00"},
                                                                     {"1_120_7", "5.00"},
                                                                     {"1_121_3", "2.00"},
                                                                     {"1_121_4", "Х"}})
    EXPECT_EQ(f.Cell(key), value) << key;
}

// The 2013 lists show and write their rows in the form's order: the blocks by code, the
// disabled persons and the students by their names, section 4 by year and month, the register by
// date; the activities of 3.5 as added.
TEST_F(PfrCalc13aRowsTest, TheListsOrder) {
  TFormMain f(TestHost(), Ini, Values);
  f.CalcDefaultsSet();
  f.List21->Store().Add({"03"});
  f.List21->Store().Add({"01"});
  EXPECT_EQ(f.List21->Store().Order(), (std::vector<int>{1, 0}));
  const std::vector<TRowStore::TRow> persons = {{"СИДОРОВ", "ИВАН", ""},
                                                {"ИВАНОВ", "ПЕТР", ""},
                                                {"ИВАНОВ", "ИВАН", "Б"},
                                                {"ИВАНОВ", "ИВАН", "А"}};
  for (const TRowStore::TRow &r : persons) {
    f.List31->Store().Add(r);
    f.List5->Store().Add(r);
  }
  EXPECT_EQ(f.List31->Store().Order(), (std::vector<int>{3, 2, 1, 0}));
  EXPECT_EQ(f.List5->Store().Order(), (std::vector<int>{3, 2, 1, 0}));
  for (const TRowStore::TRow &r : std::vector<TRowStore::TRow>{
           {"2", "2012", "11"}, {"1", "2013", "2"}, {"1", "2012", "12"}, {"1", "2013", "10"}})
    f.List4->Store().Add(r);
  EXPECT_EQ(f.List4->Store().Order(), (std::vector<int>{0, 2, 1, 3}));
  for (const TRowStore::TRow &r :
       std::vector<TRowStore::TRow>{{"20130105", "7"}, {"20121231", "9"}, {"20130104", "1"}})
    f.List501->Store().Add(r);
  EXPECT_EQ(f.List501->Store().Order(), (std::vector<int>{1, 2, 0}));
  f.List34->Store().Add({"Я", "58.1", "1.00"});
  f.List34->Store().Add({"А", "22.1", "1.00"});
  EXPECT_EQ(f.List34->Store().Order(), (std::vector<int>{0, 1}));
  // The feet count the blocks, persons, rows and activities; the register has none.
  const auto foot = [](pfr::TSectionList &L) { return L.Master().ColLi->TotalGet(1); };
  EXPECT_EQ(foot(*f.List21), "2");
  EXPECT_EQ(foot(*f.List31), "4");
  EXPECT_EQ(foot(*f.List5), "4");
  EXPECT_EQ(foot(*f.List4), "4");
  EXPECT_EQ(f.List4->Master().ColLi->TotalGet(2), "4");
  EXPECT_EQ(foot(*f.List34), "2");
  EXPECT_EQ(foot(*f.List501), "");
  // Every list shows its feet.
  for (pfr::TSectionList *l : {f.List21.get(), f.List31.get(), f.List34.get(), f.List4.get(),
                               f.List5.get(), f.List501.get()})
    EXPECT_FALSE(l->Master().ColLi->HeaderDown->isHidden());
  TLxBase card;
  f.CalcValuesWrite(card);
  EXPECT_EQ(card.FieldGet("R31_О", ""), "А");
  EXPECT_EQ(card.FieldGet("R4_М", ""), "11");
  EXPECT_EQ(card.FieldGet("R501_Д", ""), "20121231");
}

// Each 2013 list writes "Ожидайте..." over itself while its columns are built, and enables
// "Исправить" and "Удалить" only with a row selected.
TEST_F(PfrCalc13aRowsTest, TheListsOf2013WaitWhileBuiltAndEditOnlyASelectedRow) {
  TFormMain f(TestHost(), Ini, Values);
  f.CalcDefaultsSet();
  for (QCheckBox *b : f.findChildren<QCheckBox *>())
    if (!b->isChecked())
      b->click();
  f.show();
  for (pfr::TSectionList *l : {f.List21.get(), f.List31.get(), f.List34.get(), f.List4.get(),
                               f.List5.get(), f.List501.get()}) {
    TLxMaster &m = l->Master();
    SCOPED_TRACE(QtToCp(m.BitBtnAdd->objectName()));
    EXPECT_TRUE(m.BitBtnAdd->isEnabled());
    EXPECT_FALSE(m.BitBtnEdit->isEnabled());
    EXPECT_FALSE(m.BitBtnDel->isEnabled());
    EXPECT_EQ(PaintedInFront(*m.ColLi, [&m] { m.Fill(); }), "[Ожидайте...]|[]");
  }
}

// The 2013 loader counts the characters of the title page's codes, an empty one's "0" too.
TEST_F(PfrCalc13aRowsTest, TheCodeNotesOf2013CountedByTheLoader) {
  TFormMain f(TestHost(), Ini, Values);
  TLxBase card;
  card.ItemAdd("OKATO", "45286555000");
  f.CalcValuesRead(card);
  for (const auto &[note, count] :
       std::vector<std::pair<const char *, const char *>>{{"LabelOGRNInfo", "0"},
                                                          {"LabelOKATOInfo", "11"},
                                                          {"LabelOKVEDInfo", "0"},
                                                          {"LabelTelInfo", "0"}})
    EXPECT_EQ(LabelText(&f, note), count) << note;
}

// The feet of the 2013 3.1, 3.5, section 4 and students lists sum each amount column with the
// most decimals among its values, as a stored "100" and "0.5" make "100.5".
TEST_F(PfrCalc13aRowsTest, TheFeetOf2013KeepTheDecimalsOfTheirValues) {
  TFormMain f(TestHost(), Ini, Values);
  f.CalcDefaultsSet();
  f.List31->Store().Add({"ИВАНОВ", "", "", ";", ";", "100", "1.125", "0.5", "7", ""});
  f.List31->Store().Add({"ПЕТРОВ", "", "", ";", ";", "0.5", "2", "1", "3.25", "4"});
  f.List34->Store().Add({"Издание", "58.1", "1000"});
  f.List34->Store().Add({"Вещание", "60.2", "2000"});
  f.List4->Store().Add({"1", "2013", "2", "10", "0.05", "3", "", "1.5", "2"});
  f.List4->Store().Add({"1", "2013", "3", "2.5", "1", "4", "", "1", "3"});
  f.List5->Store().Add({"ИВАНОВ", "", "", "", "", "", "", "100", "1.125", "0.5", "7", ""});
  f.List5->Store().Add({"ПЕТРОВ", "", "", "", "", "", "", "0.5", "2", "1", "3.25", "4"});
  const TLxColLi &persons = *f.List31->Master().ColLi;
  const TLxColLi &students = *f.List5->Master().ColLi;
  // The first column each list's amounts start at (column 0 is the picture).
  const std::tuple<const TLxColLi *, int, std::vector<std::string>> feet[] = {
      {&persons, 6, {"100.5", "3.125", "1.5", "10.25", "4"}},
      {f.List34->Master().ColLi, 3, {"3000"}},
      {f.List4->Master().ColLi, 4, {"12.5", "1.05", "7", "0", "2.5", "5"}},
      {&students, 8, {"100.5", "3.125", "1.5", "10.25", "4"}}};
  for (const auto &[list, first, totals] : feet)
    for (size_t i = 0; i < totals.size(); ++i)
      EXPECT_EQ(list->TotalGet(int(i) + first), totals[i]) << first << " " << i;
}

// The 2013 feet and the 3.5 shares read a stored text by its digits alone, as the form's
// cells do: "1 200" and "1,5" make 1215, not 2.
TEST_F(PfrCalc13aRowsTest, TheFeetOf2013ReadTheDigitsOfTheirValues) {
  TFormMain f(TestHost(), Ini, Values);
  f.CalcDefaultsSet();
  f.List31->Store().Add({"ИВАНОВ", "", "", ";", ";", "1 200", "", "", "", ""});
  f.List31->Store().Add({"ПЕТРОВ", "", "", ";", ";", "1,5", "", "", "", ""});
  f.List34->Store().Add({"Издание", "58.1", "1 000"});
  f.List34->Store().Add({"Вещание", "60.2", "300"});
  f.List4->Store().Add({"1", "2013", "2", "1 200", "", "", "", "", ""});
  f.List4->Store().Add({"1", "2013", "3", "1,5", "", "", "", "", ""});
  pfr::test::FeetAndFirstShareExpect(
      f, {{f.List31.get(), 6, "1215"}, {f.List4.get(), 4, "1215"}, {f.List34.get(), 3, "1300"}});
}

// The 2013 row dialogs read a stored amount by its digits: "1 200" is 1200, "-0.001" opens as
// "0.00"; the 3.5 income "1 000.6" is 1001 roubles, the students' "1 000" and "2" make 1002.
TEST_F(PfrCalc13aRowsTest, TheRowDialogsOf2013ReadTheDigitsOfAnAmount) {
  TFormMain f(TestHost(), Ini, Values);
  f.CalcDefaultsSet();
  pfr::test::RowDialogsRead(f, {.Section4 = "1200.00",
                                .Negative = "0.00",
                                .NegativeIsZero = true,
                                .Income = "1001",
                                .Students = "1002"});
}

// The 2013 section 3.8 takes the date of row 385 as a date, the count of 384 as digits.
TEST_F(PfrCalc13aRowsTest, Section38KeysOf2013) {
  TFormMain f(TestHost(), Ini, Values);
  f.CalcDefaultsSet();
  pfr::test::Section38Typed(f);
}

// A new 2013 block opens the dialog empty with a block selected; a new section 4 row starts as a
// copy of the selected one.
TEST_F(PfrCalc13aRowsTest, ANewBlockOf2013StartsEmptyAndANewRowAsACopy) {
  TFormMain f(TestHost(), Ini, Values);
  f.CalcDefaultsSet();
  pfr::test::NewBlockEmptyNewRowACopy(f, {"2", "2012", "11"}, "2012");
}

// The 2013 section 4 dialog words its ground and amounts as the 2013 form, without the notes of
// the later forms.
TEST_F(PfrCalc13aRowsTest, TheSection4DialogOf2013) {
  TFormMain window(TestHost(), Ini, Values);
  pfr::TFormRazdel4 f(window.Numbers(), false, pfr::Razdel4Edition2013, pfr::Razdel4Amounts2013);
  const auto text = [&f](const char *Name) {
    auto *l = f.findChild<QLabel *>(QString::fromLatin1(Name));
    return l ? QtToCp(l->text()) : std::string("(none)");
  };
  const std::pair<const char *, const char *> cases[] = {
      {"LabelOsn", "Основание для доначисления страховых взносов"},
      {"LabelSums", "Сумма доначисленных страховых взносов (руб. коп.)"},
      {"LabelPenS", "Страховая часть"},
      {"LabelPenS568000", "в том числе с сумм, превышающих предельную величину базы для "
                          "начисления страховых взносов"},
      {"LabelPenN", "Накопительная часть"},
      {"LabelExtra", "по дополнительному тарифу для отдельных категорий плательщиков страховых "
                     "взносов"},
      {"LabelPenD2", "в соответствии с частью 2 статьи 58.3 Федерального закона от 24 июля 2009 "
                     "г. №212-ФЗ"},
      {"LabelMed", "Медицинское страхование"},
      {"LabelNote1", "(none)"},
      {"LabelNote2", "(none)"},
  };
  for (const auto &[name, words] : cases)
    EXPECT_EQ(text(name), words) << name;
}

// The 2013 section 4 dialog leaves the status line alone when a ground is chosen.
TEST_F(PfrCalc13aRowsTest, TheSection4DialogOf2013ShowsNoGroundInItsStatusLine) {
  TFormMain f(TestHost(), Ini, Values);
  f.CalcDefaultsSet();
  bool seen = false;
  TScriptedUser::Get().In("FormRazdel4").Then([&seen](QDialog *d) {
    seen = true;
    auto *ground = static_cast<QComboBox *>(ChildNamed(d, "ComboBoxOsn"));
    auto *status = d->findChild<QStatusBar *>();
    ASSERT_NE(status, nullptr);
    ground->setCurrentIndex(1);
    emit ground->activated(1);
    EXPECT_EQ(QtToCp(status->currentMessage()), "");
    ClickButton(d, "BitBtnCancel");
  });
  ClickButton(&f, "PanelR4LxMasterBitBtnAdd");
  EXPECT_TRUE(seen);
}

// The 2013 "Раздел 1" reads as the form: the pension head over columns 3 to 6, the medical one
// over 7, the parts and the additional tariff's two articles under them, each row named.
TEST_F(PfrCalc13aRowsTest, Section1Of2013ReadsAsTheForm) {
  TFormMain f(TestHost(), Ini, Values);
  pfr::test::Section1ReadsAsTheForm(
      f,
      {{"LabelR1sAk3", "3", 4, "Страховые взносы на обязательное пенсионное страхование"},
       {"LabelR1sAk7", "7", 1, "Страховые взносы на обязательное медицинское страхование"},
       {"LabelR1sBk3", "3", 1, "страховая часть"},
       {"LabelR1sBk4", "4", 1, "накопительная часть"},
       {"LabelR1sBk5", "5", 2,
        "по дополнительному тарифу для отдельных категорий плательщиков страховых взносов"},
       {"LabelR1sCk5", "5", 1,
        "в соответствии с частью 1 статьи 58.3 Федерального закона от 24 июля 2009 г. №212-ФЗ"},
       {"LabelR1sCk6", "6", 1,
        "в соответствии с частью 2 статьи 58.3 Федерального закона от 24 июля 2009 г. №212-ФЗ"}},
      {{"LabelR1s110k1", "110", "Начислено страховых взносов с начала расчетного периода"},
       {"LabelR1s112k1b", "112", "2 месяц"},
       {"LabelR1s145k1", "145", "за предыдущие расчетные периоды"}});
  // The previous period's rows show those words in place of a code.
  for (const char *row : {"11B", "14B"})
    EXPECT_EQ(pfr::test::GridPlace(f.Control(row[1] == '1' ? "Label31" : "Label32"))[0],
              pfr::test::GridPlace(f.Edit(std::string("Edit1_") + row + "_3"))[0])
        << row;
}

// The 2013 block dialog opens maximised, its month cells wide enough for an amount.
TEST_F(PfrCalc13aRowsTest, TheBlockDialogOf2013OpensMaximised) {
  TFormMain f(TestHost(), Ini, Values);
  f.CalcDefaultsSet();
  pfr::test::BlockDialogMaximisedAmountsWhole(f, "201");
}

// The 2013 block dialog: its code list yellow, the totals of the amount rows money green, the
// previous period grey, and the rate memo under a splitter the user drags.
TEST_F(PfrCalc13aRowsTest, TheBlockDialogOf2013ColoursItsCellsAndSplitsItsMemo) {
  TFormMain f(TestHost(), Ini, Values);
  f.CalcDefaultsSet();
  bool seen = false;
  TScriptedUser::Get().In("FormRazdel2").Then([&seen](QDialog *d) {
    seen = true;
    const auto base = [d](const char *Name) {
      return ChildNamed(d, Name)->palette().color(QPalette::Base);
    };
    EXPECT_EQ(base("ComboBoxR2KodTarif"), QColor(Qt::yellow));
    const QColor green(0xC0, 0xDC, 0xC0);
    for (const char *row : {"201", "240", "276"})
      EXPECT_EQ(base(("EditR2s" + std::string(row) + "k3").c_str()), green) << row;
    for (const char *name : {"EditR2s260k3", "EditR2s261k3", "EditR2s201k3b", "EditR2s201k4"})
      EXPECT_NE(base(name), green) << name;
    EXPECT_NE(base("EditR2s201k3b"), base("EditR2s201k4"));
    QWidget *memo = ChildNamed(d, "MemoKodTarifInfo");
    auto *splitter = qobject_cast<QSplitter *>(memo->parentWidget());
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->orientation(), Qt::Vertical);
    EXPECT_EQ(splitter->indexOf(memo), 1);
    // Dragged up, the memo grows past its first lines.
    const int before = memo->height();
    splitter->setSizes({100, d->height()});
    EXPECT_GT(memo->height(), before + 100);
    ClickButton(d, "BitBtnCancel");
  });
  ClickButton(&f, "PanelR2LxMasterBitBtnAdd");
  EXPECT_TRUE(seen);
}

// The 2013 block dialog: each amount row's "<" right of its total, before the previous period;
// the total's head and number over the total.
TEST_F(PfrCalc13aRowsTest, TheBlockDialogOf2013HasItsSumButtonsRightOfTheTotal) {
  TFormMain f(TestHost(), Ini, Values);
  f.CalcDefaultsSet();
  bool seen = false;
  TScriptedUser::Get().In("FormRazdel2").Then([&seen](QDialog *d) {
    seen = true;
    const auto x = [d](const std::string &Name) {
      QWidget *w = ChildNamed(d, Name.c_str());
      return w->mapTo(d, QPoint(0, 0)).x();
    };
    for (const char *row : {"201", "240", "252", "276"}) {
      const std::string r = row;
      EXPECT_GT(x("ButtonR2s" + r), x("EditR2s" + r + "k3")) << row;
      EXPECT_LT(x("ButtonR2s" + r), x("EditR2s" + r + "k3b")) << row;
    }
    for (const char *head : {"LabelR2sA3", "LabelR2sC3"})
      EXPECT_EQ(x(head), x("EditR2s201k3")) << head;
    EXPECT_EQ(x("EditR2s260k3"), x("EditR2s201k3"));
    ClickButton(d, "BitBtnCancel");
  });
  ClickButton(&f, "PanelR2LxMasterBitBtnAdd");
  EXPECT_TRUE(seen);
}

// The 2013 block list: the image column, then the code across the rest of the width; its foot
// empty with no block, then the count of blocks added and deleted through its buttons.
TEST_F(PfrCalc13aRowsTest, TheBlockListOf2013CountsItsBlocksUnderTheCode) {
  TFormMain f(TestHost(), Ini, Values);
  f.CalcDefaultsSet();
  TLxColLi *list = f.List21->Master().ColLi;
  std::vector<TLxColLiItem *> columns;
  for (TLxColLiItem *c = list->Columns.Next; c; c = c->Next)
    columns.push_back(c);
  ASSERT_EQ(columns.size(), 2u);
  EXPECT_EQ(columns[0]->Width, 16);
  EXPECT_EQ(columns[0]->CellImage, 2);
  EXPECT_EQ(columns[1]->HeaderText, " Код тарифа ");
  EXPECT_EQ(columns[1]->HeaderAlign, TLxAlign::Center);
  EXPECT_EQ(columns[1]->WidthKind, TLxWidthKind::WeightOverCaption);
  EXPECT_EQ(columns[1]->Width, 15);
  EXPECT_EQ(columns[1]->Caption, " ШШШШШШШ ");
  EXPECT_EQ(columns[1]->TotalAlign, TLxAlign::Right);
  EXPECT_FALSE(list->HeaderDown->isHidden());
  EXPECT_EQ(list->TotalGet(1), "");
  TScriptedUser::Get().In("FormRazdel2").Then([](QDialog *d) { ClickButton(d, "BitBtnOK"); });
  ClickButton(&f, "PanelR2LxMasterBitBtnAdd");
  EXPECT_EQ(list->TotalGet(1), "1");
  list->LineSelect(0);
  TScriptedUser::Get().In("Внимание!").Answer(mrOK);
  ClickButton(&f, "PanelR2LxMasterBitBtnDel");
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
  EXPECT_EQ(f.List21->Store().Count(), 0);
  EXPECT_EQ(list->TotalGet(1), "0");
}

// The 2013 section 3.5 list heads its name and code with blanks around them; section 4 centres
// its basis, year and month, its amounts right-aligned.
TEST_F(PfrCalc13aRowsTest, TheListsOf2013HeadAndAlignTheirColumnsAsTheForm) {
  TFormMain f(TestHost(), Ini, Values);
  f.CalcDefaultsSet();
  const auto column = [](pfr::TSectionList &L, int Index) {
    TLxColLiItem *c = L.Master().ColLi->ColumnGet(Index);
    EXPECT_NE(c, nullptr) << Index;
    return c;
  };
  const char *heads35[] = {" Наименование ", " ОКВЭД ", "Доходы", "%"};
  for (int i = 0; i < 4; ++i) {
    TLxColLiItem *c = column(*f.List34, i + 1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->HeaderText, heads35[i]);
    EXPECT_EQ(c->HeaderAlign, TLxAlign::Center);
    EXPECT_EQ(c->CellAlign, i < 2 ? TLxAlign::Left : TLxAlign::Right) << i;
  }
  for (int i = 1; i <= 9; ++i) {
    TLxColLiItem *c = column(*f.List4, i);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->CellAlign, i <= 3 ? TLxAlign::Center : TLxAlign::Right) << i;
  }
}

// The 2013 payer kind's buttons have no handler.
// The 2013 window colours none of the cells its buttons fill (its block dialog does, above).
TEST_F(PfrCalc13aRowsTest, TheComputedCellsOf2013KeepTheirColour) {
  TFormMain f(TestHost(), Ini, Values);
  f.CalcDefaultsSet();
  pfr::test::ComputedCellsColoured(
      f, {}, {"Edit1_114_3", "Edit1_130_7", "Edit1_150_3", "EditR32s323k3", "EditR33s333k3"});
}

TEST_F(PfrCalc13aRowsTest, ThePayerKindOf2013HasNoHandler) {
  TFormMain f(TestHost(), Ini, Values);
  f.CalcDefaultsSet();
  pfr::test::PayerKindWithoutHandler(f);
}

// The 2013 section 3.5 dialog places "Отменить" and "Сохранить" 4 pixels apart at the right.
TEST_F(PfrCalc13aRowsTest, TheSection35DialogOf2013PlacesItsButtons) {
  TFormMain f(TestHost(), Ini, Values);
  f.CalcDefaultsSet();
  pfr::test::Section35ButtonsPlaced(f);
}

// The 2013 list pages: ticked, each list opens above the page's presence box.
TEST_F(PfrCalc13aRowsTest, TheListsOf2013StandAboveTheirPresenceBoxes) {
  TFormMain f(TestHost(), Ini, Values);
  f.CalcDefaultsSet();
  f.resize(1366, 740);
  f.show();
  const std::pair<const char *, const char *> pages[] = {{"R31", "PanelR31Master"},
                                                         {"R35", "PanelR35Master"},
                                                         {"R4", "PanelR4"},
                                                         {"R5", "PanelR5Master1"}};
  for (const auto &[section, list] : pages) {
    QWidget *page = f.Control(std::string("TabSheet") + section);
    f.PageControl1->setCurrentWidget(page);
    auto *box = qobject_cast<QCheckBox *>(f.Control(std::string("CheckBox") + section + "ok"));
    ASSERT_TRUE(box && page) << section;
    box->setChecked(true);
    QCoreApplication::processEvents();
    QWidget *l = f.Control(list);
    ASSERT_TRUE(l && l->isVisible()) << list;
    EXPECT_GE(box->mapTo(page, QPoint(0, 0)).y(), l->mapTo(page, QPoint(0, l->height())).y())
        << section;
    // Tab comes to the box from the lists.
    QWidget *before = box->previousInFocusChain();
    while (before != box && !(before->focusPolicy() & Qt::TabFocus))
      before = before->previousInFocusChain();
    EXPECT_TRUE(f.Control(std::string("Panel") + section)->isAncestorOf(before))
        << section << " " << before->objectName().toStdString();
  }
}

// The 2013 certificates dialog shows beside each date its weekday, "ДД.ММ.ГГГГ" while it holds
// none: on a new row, on a row opened with one certificate, and as a date is typed.
TEST_F(PfrCalc13aRowsTest, TheCertificatesDialogOf2013NamesTheWeekdayOfEachDate) {
  TFormMain f(TestHost(), Ini, Values);
  f.CalcDefaultsSet();
  const auto info = [](QDialog *D, int Pair, int Column) {
    const std::string name = "LabelSDate" + StrOfInt(Pair) + "Info" + StrOfInt(Column);
    return TextOf(ChildNamed(D, name.c_str()));
  };
  const std::string issued = WeekdayNameOfDate("01.02.2013", "ДД.ММ.ГГГГ");
  ASSERT_NE(issued, "ДД.ММ.ГГГГ");
  TScriptedUser::Get().In("FormSmall").Then([&](QDialog *d) {
    for (int pair = 1; pair <= 5; ++pair)
      for (int column = 1; column <= 2; ++column)
        EXPECT_EQ(info(d, pair, column), "ДД.ММ.ГГГГ") << pair << column;
    TextSet(ChildNamed(d, "EditSDate1k1"), "01.02.2013");
    EXPECT_EQ(info(d, 1, 1), issued);
    TextSet(ChildNamed(d, "EditSDate1k2"), "31.12.2013");
    TextSet(ChildNamed(d, "EditName0"), "ИВАНОВ");
    ClickButton(d, "BitBtnOK");
  });
  ClickButton(&f, "PanelR31MasterLxMasterBitBtnAdd");
  ASSERT_EQ(f.List31->Store().Count(), 1);
  f.List31->Master().ColLi->LineSelect(0);
  TScriptedUser::Get().In("FormSmall").Then([&](QDialog *d) {
    EXPECT_EQ(info(d, 1, 1), issued);
    EXPECT_EQ(info(d, 1, 2), WeekdayNameOfDate("31.12.2013", ""));
    EXPECT_EQ(info(d, 2, 1), "ДД.ММ.ГГГГ");
    ClickButton(d, "BitBtnCancel");
  });
  ClickButton(&f, "PanelR31MasterLxMasterBitBtnEdit");
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
}

// The 2013 section 5 tab names line 501 over its register entries.
TEST_F(PfrCalc13aRowsTest, Line501Of2013NamedOverItsEntries) {
  TFormMain f(TestHost(), Ini, Values);
  pfr::test::Line501NameOverItsEntries(f);
}

// The reference books and the address directory are bound before the catalogue, let go after.
TEST_F(PfrCalc13aTest, OutsideModulesAroundTheCatalogue) {
  kittest::OutsideBoundFirstExpect(TestHost(), User(), NewValues(CardAdd("Рога и Копыта")),
                                   "PfrCalc13a: ", [this] { return LogText(); },
                                   {"RefBooks10a.dll", "AddrDir08a.dll"});
}

} // namespace
} // namespace pfrcalc13a

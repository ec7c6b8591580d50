// The calculation window of PfrFarmCalc15a through the kit's host of this test program, over
// the real organisations catalogue and a test card file: the title from the card by the
// representative's kind, members added through "Рас&чет", a section 3 row, the row buttons,
// the card written and read back with the values given back, the yearly step, and the host's
// refusals through the built module.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/ModulesOrder.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/PfrFarmCalc15a/Edition.h"
#include "forms/pfr/PfrFarmCalc15a/Tables.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "forms/pfr/common/farm/tests/CardOrder.h"
#include "forms/pfr/common/farm/tests/GridShown.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"
#include "testkit/WindowFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <functional>

namespace pfrfarmcalc15a {
namespace {

using pfrfarm::TFarmMain;

kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

const char *const Window = "FormMain";

class PfrFarmWindowTest : public TKitFixture {
protected:
  PfrFarmWindowTest() { HostGlobalsSet(TestHost().Globals(), Job, "Orgs07a.dll"); }
  bool Execute(TDocValues &Values) { return TestHost().Execute(Values); }
  // Opens both row dialogs (a member's and, with its tick, a recalculation's) from a new
  // calculation, runs Each on each as it shows and cancels it, then cancels the window.
  bool RowDialogsRun(const std::function<void(QDialog *)> &Each) {
    TDocValues v = NewValues(Head());
    User().In(Window).Then([](QDialog *d) {
      ClickButton(d, "PanelR2LxMasterBitBtnAdd");
      ClickButton(d, "CheckBoxR3ok");
      ClickButton(d, "PanelR3LxMasterBitBtnAdd");
      ClickButton(d, "BitBtnCancel");
    });
    for (const char *dialog : {"FormSmallRaschet", "FormRazd3"})
      User().In(dialog).Then([&Each](QDialog *r) {
        Each(r);
        ClickButton(r, "BitBtnCancel");
      });
    User().In("Внимание!").Answer(mrCancel);
    return Execute(v);
  }
  // The head of the household as the catalogue keeps him.
  std::string Head(const std::string &AgentKind = "") {
    const std::string ref = CardAdd("Иванов", {"Иванов", "Иван", "Иванович"});
    CardFieldsSet(ref, {{"ИНН", "500100732259"},
                        {"ПФН", "112-233-445 95"},
                        {"РНИП", "087-001-000123"},
                        {"ОКВЭД", "01.11"},
                        {"ФДр", "19600515"},
                        {"ОТ", "8-495-1234567"},
                        {"ПфТ", AgentKind},
                        {"ПфЮ", "ООО Помощь"},
                        {"ПфФ", "Сидоров"},
                        {"ПфИ", "Семен"},
                        {"ПфО", "Семенович"}});
    return ref;
  }
  static TDocValues NewValues(const std::string &Ref) {
    return {"РСВ-2", Ref, "2016", "4", "7", "20170210", "1"};
  }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(Job + "Main.LXB", "Основные");
  }
  static TFarmMain &Main(QDialog *d) { return *static_cast<TFarmMain *>(d); }
  static std::string Text(QWidget *W, const std::string &Name) {
    return TextOf(ChildNamed(W, Name));
  }
  // Typed as the user types: focus, keys, then the field left.
  static void Type(QWidget *W, const std::string &Name, const std::string &Text) {
    auto *e = qobject_cast<QLineEdit *>(ChildNamed(W, Name));
    ASSERT_NE(e, nullptr) << Name;
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, CpToQt(Text));
    EditExitRun(e);
  }
  // A member typed in the row dialog; with Calc, "Рас&чет" fills the sums.
  void MemberTyped(const std::vector<std::string> &Fields, bool Calc) {
    User().In("FormSmallRaschet").Then([Fields, Calc](QDialog *d) {
      const char *names[] = {"EditName0",   "EditName1",    "EditName2",
                             "EditSNILS",   "EditYearBorn", "EditDateBegin",
                             "EditDateEnd", "EditStrahCh",  "EditFFOMS"};
      for (size_t i = 0; i < Fields.size(); ++i)
        TextSet(ChildNamed(d, names[i]), Fields[i]);
      if (Calc)
        ClickButton(d, "BitBtnCalc");
      ClickButton(d, "BitBtnOK");
    });
    if (Calc)
      User().In("Выполнен расчет...").Answer(mrOK);
  }
};

TEST_F(PfrFarmWindowTest, ANewCalculationIsFilledSavedAndReadBack) {
  const std::string ref = Head();
  TDocValues v = NewValues(ref);
  std::string busy;
  User().In(Window).Then([this, &busy, ref](QDialog *d) {
    TFarmMain &f = Main(d);
    busy = Counter(ref, "З");
    // The title from the card and the document values.
    const std::pair<const char *, const char *> shown[] = {{"EditNumPFR", "087-001-000123"},
                                                           {"EditPach", "00001"},
                                                           {"EditNumKorrect", "007"},
                                                           {"EditYear", "2016"},
                                                           {"EditDatePlat", "10.02.2017"},
                                                           {"EditINN", "500100732259"},
                                                           {"EditYearBorn", "1960"},
                                                           {"EditNamePlat0", "Иванов"},
                                                           {"EditR1s100k3", "0.00"},
                                                           {"EditR1s110k4", "X"},
                                                           {"EditPage", "4"}};
    for (const auto &[name, text] : shown)
      EXPECT_EQ(Text(d, name), text) << name;
    EXPECT_FALSE(f.Edit("EditUpolnDoc")->isEnabled() && !f.Edit("EditUpolnDoc")->isReadOnly());
    EXPECT_FALSE(f.Modified);
    Type(d, "EditYearBorn", "1961");
    EXPECT_TRUE(f.Modified);
    TextSet(f.Edit("EditD_Date"), "1.2.2016");
    TextSet(f.Edit("EditNumber"), "2");
    ClickButton(d, "PanelR2LxMasterBitBtnAdd");
    f.List(ListMembers).List().RowSelect(0);
    ClickButton(d, "PanelR2LxMasterBitBtnAdd");
    ClickButton(d, "CheckBoxR3ok");
    ClickButton(d, "PanelR3LxMasterBitBtnAdd");
    for (const char *row : {"110", "120", "130", "140", "150"})
      ClickButton(d, std::string("ButtonR1s") + row + "k2");
    EXPECT_EQ(f.Cell("110", "3"), "20356.48");
    EXPECT_EQ(f.Cell("110", "6"), "3996.85");
    EXPECT_EQ(f.Cell("120", "3"), "17328.48");
    EXPECT_EQ(f.Cell("130", "3"), "37684.96");
    EXPECT_EQ(f.Cell("150", "3"), "0.00");
    ClickButton(d, "BitBtnOK");
  });
  MemberTyped({"Иванов", "Иван", "Иванович", "112-233-445 95", "1960", "01.01.2016", "31.12.2016"},
              true);
  // The second member starts as a copy of the selected one.
  User().In("FormSmallRaschet").Then([](QDialog *d) {
    EXPECT_EQ(Text(d, "EditName0"), "Иванов");
    TextSet(ChildNamed(d, "EditName0"), "Петрова");
    TextSet(ChildNamed(d, "EditName1"), "Анна");
    TextSet(ChildNamed(d, "EditName2"), "Сергеевна");
    TextSet(ChildNamed(d, "EditDateBegin"), "15.03.2016");
    TextSet(ChildNamed(d, "EditStrahCh"), "1000");
    TextSet(ChildNamed(d, "EditFFOMS"), "200");
    ClickButton(d, "BitBtnOK");
  });
  User().In("FormRazd3").Then([](QDialog *d) {
    static_cast<QComboBox *>(ChildNamed(d, "ComboBoxOsn"))->setCurrentIndex(0);
    for (const auto &[name, text] :
         std::vector<std::pair<const char *, const char *>>{{"EditName0", "Сидоров"},
                                                            {"EditName1", "Семен"},
                                                            {"EditName2", "Семенович"},
                                                            {"EditSNILS", "123-456-789 64"},
                                                            {"EditYearBorn", "1970"},
                                                            {"EditDateBegin", "01.01.2014"},
                                                            {"EditDateEnd", "31.12.2014"}})
      TextSet(ChildNamed(d, name), text);
    ClickButton(d, "BitBtnCalc");
    EXPECT_EQ(Text(d, "EditPFR"), "17328.48");
    EXPECT_EQ(Text(d, "EditPenS"), "0.00");
    EXPECT_EQ(Text(d, "EditOMS"), "3399.05");
    ClickButton(d, "BitBtnOK");
  });
  User().In("Выполнен расчет...").Answer(mrOK);
  ASSERT_TRUE(Execute(v));
  EXPECT_EQ(busy, "1");
  EXPECT_EQ(Counter(ref, "З"), "");
  EXPECT_EQ(v, (TDocValues{"РСВ-2", ref, "2016", "", "7", "20170210", "1"}));
  auto card = MainCard();
  EXPECT_EQ(card["NumKorrect"], "007");
  EXPECT_EQ(card["Pach"], "00001");
  EXPECT_EQ(card["YearBorn"], "1961");
  EXPECT_EQ(card["R1s110k3"], "20356.48");
  EXPECT_EQ(card["R3ok"], "1");
  EXPECT_EQ(card["Plat"], "0");
  for (const char *absent : {"R1s110k4", "R1s110k5", "D_Date", "Likvid"})
    EXPECT_EQ(card.count(absent), 0u) << absent;
  // The new card holds the title's keys in the order the form saves them.
  const std::vector<std::string> saveOrder = {
      "Pach",      "NumPFR", "NumKorrect", "Year",      "Likvid",    "NamePlatF", "NamePlatI",
      "NamePlatO", "NumTel", "INN",        "SNILS",     "OKVED",     "Number",    "Page",
      "List",      "Plat",   "NamePlat0",  "NamePlat1", "NamePlat2", "DatePlat",  "D_Ser1",
      "D_Num",     "D_Date", "D_Vidan",    "UpolnUL",   "UpolnDoc",  "D_DMY1",    "D_DMY2"};
  const std::vector<std::string> held = pfrfarm::test::CardTitleOrder(Job + "Main.LXB", saveOrder);
  EXPECT_EQ(held, pfrfarm::test::HeldInOrder(saveOrder, held));
  EXPECT_GE(held.size(), 15u);
  EXPECT_EQ(FixtureCardItems(Job + "Main.LXB", "Основные", "П22_И0"),
            (std::vector<std::string>{"Иванов", "Петрова"}));
  EXPECT_EQ(FixtureCardItems(Job + "Main.LXB", "Основные", "П22_Д1"),
            (std::vector<std::string>{"20160101", "20160315"}));
  EXPECT_EQ(FixtureCardItems(Job + "Main.LXB", "Основные", "R3_ПФР"),
            (std::vector<std::string>{"17328.48"}));

  // Opened again: the stored values, the birth year typed included; closed unchanged.
  User().In(Window).Then([](QDialog *d) {
    TFarmMain &f = Main(d);
    EXPECT_EQ(Text(d, "EditYearBorn"), "1961");
    EXPECT_EQ(f.List(ListMembers).Store().Count(), 2);
    EXPECT_TRUE(static_cast<QCheckBox *>(ChildNamed(d, "CheckBoxR3ok"))->isChecked());
    EXPECT_EQ(f.Cell("120", "6"), "3399.05");
    EXPECT_EQ(f.List(ListMembers).Total(8), "20356.48");
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(v));
}

TEST_F(PfrFarmWindowTest, TheSignerFollowsTheRepresentativeKindOfTheCard) {
  const struct {
    const char *Kind;
    int Item;
    const char *Name0, *Firm, *Doc;
  } cases[] = {{"", 0, "Иванов", "", ""},
               {"0", 1, "Сидоров", "ООО Помощь", "Доверенность"},
               {"1", 1, "Сидоров", "", "Доверенность"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string("ПфТ ") + c.Kind);
    TDocValues v = NewValues(Head(c.Kind));
    User().In(Window).Then([&c](QDialog *d) {
      TFarmMain &f = Main(d);
      EXPECT_EQ(static_cast<QComboBox *>(ChildNamed(d, "ComboBoxPlat"))->currentIndex(), c.Item);
      EXPECT_EQ(Text(d, "EditNamePlat0"), c.Name0);
      EXPECT_EQ(Text(d, "EditUpolnUL"), c.Firm);
      EXPECT_EQ(Text(d, "EditUpolnDoc"), c.Doc);
      // The representative's fields can be typed into only for the representative.
      EXPECT_EQ(!f.Edit("EditD_Ser1")->isReadOnly() && f.Edit("EditD_Ser1")->isEnabled(),
                c.Item == 1);
      ClickButton(d, "BitBtnCancel");
    });
    EXPECT_FALSE(Execute(v));
  }
}

// The head signing himself takes his names as the card gives them, blanks kept, as his own
// fields do.
TEST_F(PfrFarmWindowTest, PfrFarmCalc15aTheHeadSigningTakesHisNamesAsTheCardGivesThem) {
  const std::string ref = Head();
  CardFieldsSet(ref, {{"ФФ", " Иванов "}});
  TDocValues v = NewValues(ref);
  User().In(Window).Then([](QDialog *d) {
    EXPECT_EQ(Text(d, "EditNamePlatF"), " Иванов ");
    EXPECT_EQ(Text(d, "EditNamePlat0"), " Иванов ");
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(v));
}

// Row 110 takes the member list's totals as the list shows them, not renormalised.
TEST_F(PfrFarmWindowTest, PfrFarmCalc15aRow110TakesTheMembersTotalsAsShown) {
  TDocValues v = NewValues(Head());
  v[dvYear] = "2015";
  User().In(Window).Then([](QDialog *d) {
    TFarmMain &f = Main(d);
    f.List(ListMembers)
        .Store()
        .Add({"Иванов", "Иван", "Иванович", "112-233-445 95", "1960", "20150101", "20151231",
              "1000.5", "30.25"});
    ClickButton(d, "ButtonR1s110k2");
    EXPECT_EQ(f.Cell("110", "3"), "1000.5");
    EXPECT_EQ(f.Cell("110", "6"), "30.25");
    ClickButton(d, "BitBtnCancel");
  });
  User().In("Внимание!").Answer(mrCancel);
  EXPECT_FALSE(Execute(v));
}

TEST_F(PfrFarmWindowTest, RowButtonsAndTheYearlyStep) {
  TDocValues v = NewValues(Head());
  v[dvYear] = "2015";
  User().In(Window).Then([](QDialog *d) {
    TFarmMain &f = Main(d);
    // No members: row 110 says so and keeps its values.
    f.CellPut("110", "3", "5.00");
    ClickButton(d, "ButtonR1s110k2");
    EXPECT_EQ(f.Cell("110", "3"), "5.00");
    EXPECT_FALSE(f.Modified);
    f.CellPut("100", "3", "1000.00");
    f.CellPut("110", "3", "18610.80");
    f.CellPut("120", "3", "-500.5");
    ClickButton(d, "ButtonR1s130k2");
    EXPECT_EQ(f.Cell("130", "3"), "19110.30");
    // Row 130 is always the sum of its three rows, the "X" of row 110 as 0: no operand copied
    // as it stands, none at all giving "0".
    const struct {
      const char *R100, *R110, *R120, *Column, *Sum;
    } sums[] = {{"", "", "", "3", "0"},
                {"05", "", "", "3", "5"},
                {"", "", "", "4", "0"},
                {"1.5", "X", "", "4", "1.5"},
                {"", "", "02.25", "6", "2.25"}};
    for (const auto &c : sums) {
      f.CellPut("100", c.Column, c.R100);
      if (std::string(c.Column) != "4")
        f.CellPut("110", c.Column, c.R110);
      f.CellPut("120", c.Column, c.R120);
      ClickButton(d, "ButtonR1s130k2");
      EXPECT_EQ(f.Cell("130", c.Column), c.Sum) << c.R100 << "+" << c.R110 << "+" << c.R120;
    }
    for (const char *c : {"3", "4", "5", "6"})
      for (const char *r : {"100", "120"})
        f.CellPut(r, c, "0.00");
    f.CellPut("110", "6", "0.00");
    f.CellPut("100", "3", "1000.00");
    f.CellPut("110", "3", "18610.80");
    f.CellPut("120", "3", "-500.5");
    ClickButton(d, "ButtonR1s130k2");
    ClickButton(d, "ButtonR1s140k2");
    ClickButton(d, "ButtonR1s150k2");
    for (const char *c : {"3", "4", "5", "6"})
      EXPECT_EQ(f.Cell("150", c), "0.00") << c;
    // A row button that filled its row is the user's change.
    EXPECT_TRUE(f.Modified);
    f.Modified = false;

    TRowStore &members = f.List(ListMembers).Store();
    members.Add({"Иванов", "Иван", "Иванович", "112-233-445 95", "1960", "20150101", "20151231",
                 "18610.80", "3650.58"});
    members.Add({"Петров", "Петр", "Петрович", "123-456-789 64", "1970", "20150101", "20150630",
                 "9000.00", "1800.00"});
    f.CellPut("150", "3", "100.00");
    f.CellPut("150", "4", "-30.00");
    f.CellPut("140", "5", "7.00");
    ClickButton(d, "BitBtnNextPeriod");
    EXPECT_EQ(f.Text("EditYear"), "2016");
    EXPECT_EQ(f.Text("EditNumKorrect"), "000");
    EXPECT_EQ(f.Cell("100", "3"), "70.00");
    EXPECT_EQ(f.Cell("100", "4"), "0.00");
    EXPECT_EQ(f.Cell("140", "5"), "0.00");
    EXPECT_EQ(members.Row(0),
              (TRowStore::TRow{"Иванов", "Иван", "Иванович", "112-233-445 95", "1960", "20160101",
                               "20161231", "19356.48", "3796.85"}));
    EXPECT_EQ(members.Value(1, "П22_Д2"), "20150630");
    EXPECT_EQ(members.Value(1, "П22_СЧ"), "9000.00");
    // So is the yearly step.
    EXPECT_TRUE(f.Modified);
    // From 2016 the step is refused.
    ClickButton(d, "BitBtnNextPeriod");
    EXPECT_EQ(f.Text("EditYear"), "2016");
    ClickButton(d, "BitBtnCancel");
  });
  User().In("Внимание!").Then([](QDialog *b) {
    EXPECT_EQ(BoxText(b), "\rДолжен быть заполнен Раздел 2!\r");
    b->done(mrOK);
  });
  User().In("Внимание!").Then([](QDialog *b) {
    EXPECT_EQ(BoxText(b), "\rПеревести расчет на следующий период:\r2016 год?\r");
    b->done(mrOK);
  });
  User().In("Внимание!").Then([](QDialog *b) {
    EXPECT_NE(BoxText(b).find("Невозможно перевести расчет"), std::string::npos);
    b->done(mrOK);
  });
  User().In("Внимание!").Then([](QDialog *b) {
    EXPECT_EQ(
        BoxText(b),
        "\rВ декларацию были внесены изменения!\rОтменить их или вернуться для сохранения?\r");
    b->done(mrCancel);
  });
  EXPECT_FALSE(Execute(v));
}

// Section 1 of the 2015 form reads as the form: its title, the pension heads over columns 3 to 5
// with the 2010-2013 ones over 4 and 5, the column numbers, the row captions and codes beside
// the cells; the window fits a 1366x768 screen.
TEST_F(PfrFarmWindowTest, SectionOneShowsTheFormsHeadsBesideItsCells) {
  TDocValues v = NewValues(Head());
  User().In(Window).Then([](QDialog *d) {
    TFarmMain &f = Main(d);
    EXPECT_EQ(pfrfarm::test::TextsNotShown(
                  f, "TabSheetR1",
                  {"Раздел 1. Расчет по начисленным и уплаченным страховым взносам",
                   "Наименование показателя", "Код строки",
                   "Страховые взносы на обязательное пенсионное страхование",
                   "за периоды 2010 - 2013 гг. <*>", "за периоды, начиная с 2014 г.",
                   "на страховую пенсию", "на накопительную пенсию",
                   "Страховые взносы на обязательное медицинское страхование", "1", "6", "100",
                   "Всего к уплате (с.100+с.110+с.120)"}),
              std::vector<std::string>());
    EXPECT_EQ(QtToCp(static_cast<QLabel *>(f.Control("LabelR1top0"))->text()),
              "Раздел 1. Расчет по начисленным и уплаченным страховым взносам");
    // The title page lists its fields in the order of the form.
    const char *order[] = {
        "EditNumPFR",     "EditPach",      "EditDatePlat", "EditNumKorrect", "EditYear",
        "ComboBoxLikvid", "EditNamePlatF", "EditINN",      "EditSNILS",      "EditOKVED",
        "EditYearBorn",   "EditTel",       "EditNumber",   "EditPage",       "EditList",
        "ComboBoxPlat",   "EditNamePlat0", "EditUpolnDoc", "EditD_Ser1",     "EditD_Num",
        "EditD_Date",     "EditD_Vidan",   "EditUpolnUL",  "EditD_DMY1",     "EditD_DMY2"};
    for (size_t i = 1; i < std::size(order); ++i)
      EXPECT_LT(f.Control(order[i - 1])->mapTo(&f, QPoint()).y(),
                f.Control(order[i])->mapTo(&f, QPoint()).y())
          << order[i];
    pfrfarm::test::CountsCaptioned(f);
    pfrfarm::test::ButtonsFollowTheSelection(f);
    pfrfarm::test::FitsTheScreen(f);
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(v));
}

// The title page's handlers as the 2015 user meets them: the window maximised, the numbers
// padded when left, a comma of the OKVED typed as a point, a ten-digit INN refused in its note
// with its message in the hint and on the status line, and the representative's fields enabled
// only for the signer of code 2.
TEST_F(PfrFarmWindowTest, PfrFarmCalc15aTitleHandlersAsTheUserTypes) {
  TDocValues v = NewValues(Head());
  User().In(Window).Then([](QDialog *d) {
    TFarmMain &f = Main(d);
    EXPECT_TRUE(d->windowState() & Qt::WindowMaximized);
    Type(d, "EditPach", "12");
    EXPECT_EQ(Text(d, "EditPach"), "00012");
    TextSet(f.Control("EditNumKorrect"), "");
    EditExitRun(f.Edit("EditNumKorrect"));
    EXPECT_EQ(Text(d, "EditNumKorrect"), "000");
    Type(d, "EditOKVED", "01,11");
    EXPECT_EQ(Text(d, "EditOKVED"), "01.11");
    Type(d, "EditNumber", "1a2");
    EXPECT_EQ(Text(d, "EditNumber"), "12");
    Type(d, "EditINN", "5001007322");
    EXPECT_EQ(Text(d, "LabelINNInfo"), "Ошибка");
    const std::string message = QtToCp(f.StatusBarLx->currentMessage());
    EXPECT_NE(message.find("Неверная длина"), std::string::npos) << message;
    EXPECT_EQ(QtToCp(f.Control("EditINN")->toolTip()), message);
    Type(d, "EditINN", "500100732259");
    EXPECT_EQ(QtToCp(f.Control("EditINN")->toolTip()), "Индивидуальный номер налогоплательщика");
    auto *signer = qobject_cast<QComboBox *>(f.Control("ComboBoxPlat"));
    const char *representative[] = {"EditUpolnDoc", "EditD_Ser1",  "EditD_Num",  "EditD_Date",
                                    "EditD_Vidan",  "EditUpolnUL", "EditD_DMY1", "EditD_DMY2"};
    // Enabled on the window's colour, or disabled on the button face.
    for (const bool agent : {true, false}) {
      signer->setCurrentIndex(agent ? 1 : 0);
      for (const char *name : representative) {
        QWidget *e = f.Control(name);
        EXPECT_EQ(e->isEnabled(), agent) << name;
        EXPECT_EQ(e->palette().color(QPalette::Base),
                  LxStandardColour(e, agent ? QPalette::Base : QPalette::Button))
            << name;
        // Only the edit: its caption stays as it is.
        EXPECT_TRUE(f.Control(std::string("Label") + (name + 4))->isEnabled()) << name;
      }
      for (const char *note : {"LabelD_DateInfo", "LabelD_DMY1info", "LabelD_DMY2info"})
        EXPECT_TRUE(f.Control(note)->isEnabled()) << note;
    }
    ClickButton(d, "BitBtnCancel");
  });
  User().In("Внимание!").Answer(mrCancel);
  EXPECT_FALSE(Execute(v));
}

// The registration number typed as twelve bare digits takes its dashes as it is left (house
// decision 10); a date the calendar does not have is told with its field's name as it is left
// and cleared, so that no file gets it (house decision 11).
TEST_F(PfrFarmWindowTest, PfrFarmCalc15aNumberAndDatesAsTheyAreLeft) {
  TDocValues v = NewValues(Head());
  std::vector<std::string> boxes;
  User().In(Window).Then([](QDialog *d) {
    TFarmMain &f = Main(d);
    Type(d, "EditNumPFR", "087001000123");
    EXPECT_EQ(Text(d, "EditNumPFR"), "087-001-000123");
    qobject_cast<QComboBox *>(f.Control("ComboBoxPlat"))->setCurrentIndex(1);
    for (const char *name : {"EditDatePlat", "EditD_Date", "EditD_DMY1", "EditD_DMY2"}) {
      Type(d, name, "31.02.2016");
      EXPECT_EQ(Text(d, name), "") << name;
    }
    // A real date stays.
    Type(d, "EditD_DMY2", "29.02.2016");
    EXPECT_EQ(Text(d, "EditD_DMY2"), "29.02.2016");
    ClickButton(d, "BitBtnCancel");
  });
  for (int i = 0; i < 4; ++i)
    User().In("Внимание!").Then([&boxes](QDialog *b) {
      boxes.push_back(BoxText(b));
      b->done(mrOK);
    });
  User().In("Внимание!").Answer(mrCancel);
  EXPECT_FALSE(Execute(v));
  EXPECT_EQ(boxes, (std::vector<std::string>{"\r\"Дата заполнения\" указана неверно!\r",
                                             "\r\"Дата выдачи\" указана неверно!\r",
                                             "\r\"Действует с\" указана неверно!\r",
                                             "\r\"Действует по\" указана неверно!\r"}));
}

TEST_F(PfrFarmWindowTest, CancelAfterAMemberWasAddedAsksFirst) {
  TDocValues v = NewValues(Head());
  User().In(Window).Then([](QDialog *d) {
    ClickButton(d, "PanelR2LxMasterBitBtnAdd");
    ClickButton(d, "BitBtnCancel");
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->focusWidget(), ChildNamed(d, "BitBtnOK"));
    ClickButton(d, "BitBtnCancel");
  });
  MemberTyped({"Иванов", "Иван", "Иванович", "112-233-445 95", "1960", "01.01.2016", "31.12.2016",
               "1.00", "1.00"},
              false);
  User().In("Внимание!").Answer(mrOK).In("Внимание!").Answer(mrCancel);
  EXPECT_FALSE(Execute(v));
  EXPECT_FALSE(OsFileExists(Job + "Main.LXB") &&
               FixtureCardRead(Job + "Main.LXB", "Основные").count("П22_И0") > 0);
}

// A click on a date column's header sorts the lines by the date kept ("YYYYMMDD"), not by the
// "DD.MM.YYYY" they show.
TEST_F(PfrFarmWindowTest, PfrFarmCalc15aDateColumnsSortByTheDateKept) {
  using V = std::vector<std::string>;
  TDocValues v = NewValues(Head());
  V members, recalcs;
  User().In(Window).Then([&](QDialog *d) {
    TFarmMain &f = Main(d);
    members = pfrfarm::test::DatesSortedByClick(f.List(ListMembers), "П22_Д1", 6,
                                                {"20160401", "20160315", "20160102"});
    ClickButton(d, "CheckBoxR3ok");
    recalcs =
        pfrfarm::test::DatesSortedByClick(f.List(ListRazd3), "R3_Д2", 8, {"20141130", "20140205"});
    ClickButton(d, "BitBtnCancel");
  });
  // The new calculation was filled from the card: leaving it unsaved is asked.
  User().In("Внимание!").Answer(mrCancel);
  EXPECT_FALSE(Execute(v));
  EXPECT_EQ(members, (V{"02.01.2016", "15.03.2016", "01.04.2016"}));
  EXPECT_EQ(recalcs, (V{"05.02.2014", "30.11.2014"}));
}

// Both row dialogs have Сохранить at the left edge of their bottom panel and Отменить at its
// right edge, 4 pixels in.
TEST_F(PfrFarmWindowTest, PfrFarmCalc15aRowDialogsSaveAtTheLeftCancelAtTheRight) {
  std::vector<std::pair<int, int>> edges;
  EXPECT_FALSE(RowDialogsRun([&edges](QDialog *r) {
    QWidget *ok = ChildNamed(r, "BitBtnOK"), *cancel = ChildNamed(r, "BitBtnCancel");
    edges.emplace_back(ok->geometry().left(),
                       cancel->parentWidget()->width() - 1 - cancel->geometry().right());
  }));
  EXPECT_EQ(edges, (std::vector<std::pair<int, int>>{{4, 4}, {4, 4}}));
}

// Both row dialogs open on the screen with every caption whole (the recalculation dialog opened
// over 1100 pixels wide, its sums' captions on one line each).
TEST_F(PfrFarmWindowTest, PfrFarmCalc15aRowDialogsOpenOnTheScreenWithTheirCaptionsWhole) {
  std::vector<std::string> cuts;
  EXPECT_FALSE(RowDialogsRun([&cuts](QDialog *r) {
    r->show();
    const std::vector<std::string> c = CutTexts(r);
    cuts.insert(cuts.end(), c.begin(), c.end());
  }));
  EXPECT_EQ(cuts, std::vector<std::string>{});
}

TEST_F(PfrFarmWindowTest, TheLiquidationComboOpensAtTheStoredCode) {
  const std::string ref = Head();
  pfrfarm::test::LikvidOpensAtTheStoredCode(Job + "Main.LXB", [this, &ref] {
    TDocValues v = NewValues(ref);
    return Execute(v);
  });
}

// A refused check on "Пе&чать" or "Ф&айл" brings the title page and its field to the front and
// leaves the focus there: nothing more happens, no file is written, the buttons stay usable.
TEST_F(PfrFarmWindowTest, PfrFarmCalc15aARefusedCheckLeavesTheFocusOnItsField) {
  TDocValues v = NewValues(Head());
  std::vector<std::string> boxes;
  pfrfarm::test::RefusalsLeaveTheFocusOn("EditNumPFR", Job + "RSV2.RTF", boxes);
  EXPECT_FALSE(Execute(v));
  EXPECT_EQ(boxes, std::vector<std::string>(2, "\rНе указан \"Регистрационный номер в ПФР\"!\r"));
}

// The run's log through the built module: the opening block names the organisation by its card,
// gives the status at level 0 and the run's folders; a run closed without saving logs only
// "Отчет закрыт".
TEST_F(PfrFarmWindowTest, PfrFarmCalc15aRunLogNamesTheHeadAndTheFolders) {
  TDocValues v = NewValues(Head());
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("PfrFarmCalc15a"));
  User().In(Window).Then([](QDialog *d) { ClickButton(d, "BitBtnCancel"); });
  EXPECT_FALSE(Form.Execute(v));
  const std::string log = LogText();
  const size_t open = log.rfind("PfrFarmCalc15a: (0) Отчет...");
  ASSERT_NE(open, std::string::npos) << log;
  const size_t closed = log.find("PfrFarmCalc15a: (0) Отчет закрыт", open);
  ASSERT_NE(closed, std::string::npos) << log;
  const std::string block = log.substr(open, closed - open);
  for (const char *line :
       {"(1) - Организация (K-код): ", "(0) - Организация: Иванов Иван Иванович\r\n",
        "(0) - Статус: 7\r\n",
        "(1) PathApplication=", "(1) PathJob=", "(1) PathLxsoft=", "(1) PathOrdelData="})
    EXPECT_NE(block.find(std::string("PfrFarmCalc15a: ") + line), std::string::npos) << line;
  const std::string after = log.substr(closed);
  EXPECT_EQ(after.find("- Год: "), std::string::npos) << after;
  EXPECT_EQ(after.find("PfrFarmCalc15a: (0) \r\n"), std::string::npos) << after;
}

// The built module's entry points: its version, in the log line too, the parameter line given
// back cut to 1023 characters, and the current catalogue run whatever DllFirmSet names (the one
// named is not even there).
TEST_F(PfrFarmWindowTest, PfrFarmCalc15aEntryPointsOfTheBuiltModule) {
  TDocValues v = NewValues(Head());
  OsFileDelete(App + "Dll/Orgs07a.so");
  Settings.DllFirm = "Orgs07a.dll";
  Settings.Param = std::string(2000, 'ж');
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("PfrFarmCalc15a"));
  EXPECT_EQ(Form.VersionGet(), "20170512");
  std::string param;
  Form.ParamGet(param, 1024);
  EXPECT_EQ(param, std::string(1023, 'ж'));
  bool shown = false;
  User().In(Window).Then([&shown](QDialog *d) {
    shown = true;
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(v));
  EXPECT_TRUE(shown);
  Form.LogDisable();
  const std::string log = LogText();
  EXPECT_NE(log.find("PfrFarmCalc15a: (0) .................... Версия=\"20170512\"\r\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("PfrFarmCalc15a: (0) " + std::string(20, '~')), std::string::npos);
}

// The host through the built module: a missing catalogue or one that refuses gives false and
// the buffers as they came.
TEST_F(PfrFarmWindowTest, WithoutItsCatalogueTheDocumentDoesNotOpen) {
  const std::string ref = Head();
  for (bool missing : {true, false}) {
    SCOPED_TRACE(missing ? "missing" : "Alarm 0");
    if (missing)
      OsFileDelete(App + "Dll/Orgs08a.so");
    else {
      FileBytesWrite(App + "Dll/Orgs08a.so", FileBytes(TestModuleFolder() + "CatalogueProbe.so"));
      ::setenv("PROBE_NO_ALARM", "1", 1);
    }
    ASSERT_NO_FATAL_FAILURE(TreeFormLoad("PfrFarmCalc15a"));
    if (missing)
      User().In("Внимание!").Then([](QDialog *b) {
        EXPECT_NE(BoxText(b).find("Необходим модуль \"Orgs08a.dll\""), std::string::npos);
        b->done(mrOK);
      });
    TDocValues v = NewValues(ref);
    EXPECT_FALSE(Form.Execute(v));
    EXPECT_EQ(v, NewValues(ref));
    Form.Unload();
  }
  ::unsetenv("PROBE_NO_ALARM");
}

// The address directory is bound before the catalogue and let go after it.
TEST_F(PfrFarmWindowTest, AddressDirectoryAroundTheCatalogue) {
  kittest::OutsideBoundFirstExpect(TestHost(), User(), NewValues(Head()),
                                   "PfrFarmCalc15a: ", [this] { return LogText(); },
                                   {"AddrDir08a.dll"});
}

} // namespace
} // namespace pfrfarmcalc15a

// The calculation window of PfrFarmCalc12a through the kit's host of this test program, over the
// real organisations catalogue and address directory: the title and address from the card, the
// signer by the representative's kind, an address chosen, members added through "Рас&чет", a
// section 3 year, the row buttons, the card written with the 21 address parts and the
// personal-record keys and read back, the largest pack number given back, the refused yearly
// step and the section 3 dialog's checks.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/PfrFarmCalc12a/Edition.h"
#include "forms/pfr/PfrFarmCalc12a/Razdel3.h"
#include "forms/pfr/PfrFarmCalc12a/Tables.h"
#include "forms/pfr/PfrFarmCalc12a/tests/FormFixture.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "forms/pfr/common/farm/tests/CardOrder.h"
#include "forms/pfr/common/farm/tests/DialogShrunk.h"
#include "forms/pfr/common/farm/tests/GridShown.h"
#include "forms/pfr/common/tests/CalcRunFixture.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"
#include "testkit/MasterPictures.h"
#include "testkit/WindowDump.h"
#include "testkit/WindowFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <filesystem>

namespace pfrfarmcalc12a {
namespace {

using pfrfarm::TFarmMain;

kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

const char *const Window = "FormMain";

class PfrFarm12aWindowTest : public TKitFixture {
protected:
  PfrFarm12aWindowTest() { HostGlobalsSet(TestHost().Globals(), Job, "Orgs07a.dll"); }
  bool Execute(TDocValues &Values) { return TestHost().Execute(Values); }
  // The head of the household as the catalogue keeps him, with his address.
  std::string Head(const std::string &AgentKind = "") {
    const std::string ref = CardAdd("Иванов", {"Иванов", "Иван", "Иванович"});
    CardFieldsSet(ref, {{"ИНН", "500100732259"},
                        {"ПФН", "112-233-445 95"},
                        {"РНИП", "087-001-000123"},
                        {"ОГРН", "304500116000157"},
                        {"ОКАТО", "46228501000"},
                        {"ОКВЭД", "01.11"},
                        {"ФДр", "19600515"},
                        {"ОТ", "8-495-1234567"},
                        {"РИ", "141400"},
                        {"РРН", "Московская"},
                        {"РРС", "обл"},
                        {"РГН", "Химки"},
                        {"РГС", "г"},
                        {"РУН", "Мира"},
                        {"РУС", "ул"},
                        {"РД", "3"},
                        {"ПфТ", AgentKind},
                        {"ПфЮ", "ООО Помощь"},
                        {"ПфФ", "Сидоров"},
                        {"ПфИ", "Семен"},
                        {"ПфО", "Семенович"},
                        {"ПфDoc", "ПАСПОРТ"},
                        {"ПфDoc1", "45"},
                        {"ПфDoc2", "01"},
                        {"ПфDocN", "123456"},
                        {"ПфDocD", "20050301"},
                        {"ПфDocF", "ОВД Химки"}});
    return ref;
  }
  static TDocValues NewValues(const std::string &Ref) {
    return {"РСВ-2", Ref, "2013", "", "2", "20140210", "1"};
  }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(Job + "Main.LXB", "Основные");
  }
  static TFarmMain &Main(QDialog *d) { return *static_cast<TFarmMain *>(d); }
  static std::string Text(QWidget *W, const std::string &Name) {
    return TextOf(ChildNamed(W, Name));
  }
};

TEST_F(PfrFarm12aWindowTest, ACalculationWithAnAddressIsFilledSavedAndReadBack) {
  const std::string ref = Head();
  TDocValues v = NewValues(ref);
  User().In(Window).Then([](QDialog *d) {
    TFarmMain &f = Main(d);
    const std::pair<const char *, const char *> shown[] = {
        {"EditNumPFR", "087-001-000123"},
        // The register's numbers as they came: only leaving a field pads it.
        {"EditPach", "1"},
        {"EditNumKorrect", "2"},
        {"EditYear", "2013"},
        {"EditDatePlat", "10.02.2014"},
        {"EditOGRNIP", "304500116000157"},
        {"EditOKATO", "46228501000"},
        {"EditNumTel", "8-495-1234567"},
        {"EditDoc", "ПАСПОРТ РОССИИ"},
        {"EditNamePlat0", "Иванов"},
        {"EditR1s145k4", "0.00"},
        {"EditARus", "141400, МОСКОВСКАЯ ОБЛ, ХИМКИ Г, МИРА УЛ, Д. 3"}};
    for (const auto &[name, text] : shown)
      EXPECT_EQ(Text(d, name), text) << name;
    EXPECT_FALSE(f.Modified);
    // The personal-record page is there, its panel hidden.
    EXPECT_FALSE(ChildNamed(d, "ScrollBox5")->isVisibleTo(d));
    ClickButton(d, "ButtonARus");
    EXPECT_TRUE(f.Modified);
    EXPECT_EQ(Text(d, "EditARus"), "141400, МОСКОВСКАЯ ОБЛ, ХИМКИ Г, МИРА УЛ, Д. 5");
    TextSet(f.Edit("EditNumber"), "2");
    TextSet(f.Edit("EditPachADV62"), "7");
    EditExitRun(f.Edit("EditPachADV62"));
    TextSet(f.Edit("EditSN"), "10.00");
    TextSet(f.Edit("EditSU"), "20.00");
    ClickButton(d, "PanelR3LxMasterBitBtnAdd");
    ClickButton(d, "CheckBoxR3ok");
    ClickButton(d, "Panel3LxMasterBitBtnAdd");
    f.List(ListMembers).List().RowSelect(0);
    ClickButton(d, "Panel3LxMasterBitBtnAdd");
    f.CellPut("100", "3", "1000.00");
    for (const char *row : {"110", "120", "130", "140", "145", "150"})
      ClickButton(d, std::string("ButtonR1s") + row + "k2");
    EXPECT_EQ(f.Cell("110", "3"), "33312.00");
    EXPECT_EQ(f.Cell("110", "4"), "9993.60");
    EXPECT_EQ(f.Cell("110", "5"), "4247.28");
    EXPECT_EQ(f.Cell("120", "3"), "100.00");
    EXPECT_EQ(f.Cell("130", "3"), "34412.00");
    EXPECT_EQ(f.Cell("145", "3"), "1000.00");
    EXPECT_EQ(f.Cell("145", "4"), "0.00");
    EXPECT_EQ(f.Cell("150", "3"), "0.00");
    ClickButton(d, "BitBtnOK");
  });
  User().In("Адрес в России").Then([](QDialog *a) {
    TextSet(ChildNamed(a, "EditHouse"), "5");
    ClickButton(a, "BitBtnOK");
  });
  User().In("FormRazdel3").Then([](QDialog *r) {
    // The section 3 dialog is set in bold, its fields too.
    EXPECT_TRUE(r->font().bold());
    EXPECT_TRUE(ChildNamed(r, "EditPenS")->font().bold());
    // Отменить 4 pixels from the bottom panel's right edge.
    QWidget *cancel = ChildNamed(r, "BitBtnCancel");
    EXPECT_EQ(cancel->parentWidget()->width() - 1 - cancel->geometry().right(), 4);
    TextSet(ChildNamed(r, "EditYear"), "2012");
    TextSet(ChildNamed(r, "EditPenS"), "100");
    ClickButton(r, "BitBtnOK");
  });
  User().In("FormSmallRaschet").Then([](QDialog *m) {
    const std::pair<const char *, const char *> typed[] = {
        {"EditName0", "Иванов"},         {"EditName1", "Иван"},    {"EditName2", "Иванович"},
        {"EditSNILS", "112-233-445 95"}, {"EditYearBorn", "1970"}, {"EditDateBegin", "01.01.2013"},
        {"EditDateEnd", "31.12.2013"}};
    for (const auto &[name, text] : typed)
      TextSet(ChildNamed(m, name), text);
    // A sum left as typed: the dialog gives it no decimals of its own.
    auto *sum = qobject_cast<QLineEdit *>(ChildNamed(m, "EditStrahCh"));
    TextSet(sum, "100");
    EditExitRun(sum);
    EXPECT_EQ(Text(m, "EditStrahCh"), "100");
    ClickButton(m, "BitBtnCalc");
    EXPECT_EQ(Text(m, "EditStrahCh"), "24984.00");
    EXPECT_EQ(Text(m, "EditNakopCh"), "7495.20");
    ClickButton(m, "BitBtnOK");
  });
  User().In("Выполнен расчет...").Answer(mrOK);
  // The second starts as a copy of the first: born before 1967, from April.
  User().In("FormSmallRaschet").Then([](QDialog *m) {
    EXPECT_EQ(Text(m, "EditName0"), "Иванов");
    TextSet(ChildNamed(m, "EditName0"), "Петрова");
    TextSet(ChildNamed(m, "EditName1"), "Анна");
    TextSet(ChildNamed(m, "EditYearBorn"), "1970");
    TextSet(ChildNamed(m, "EditDateBegin"), "01.05.2013");
    TextSet(ChildNamed(m, "EditDateEnd"), "31.08.2013");
    ClickButton(m, "BitBtnCalc");
    ClickButton(m, "BitBtnOK");
  });
  User().In("Выполнен расчет...").Answer(mrOK);
  ASSERT_TRUE(Execute(v));
  // The status as it stands, the largest pack number, no period.
  EXPECT_EQ(v, (TDocValues{"РСВ-2", ref, "2013", "", "2", "20140210", "7"}));
  auto card = MainCard();
  EXPECT_EQ(card["Pach"], "1");
  EXPECT_EQ(card["PachADV62"], "00007");
  EXPECT_EQ(card["SN"], "10.00");
  EXPECT_EQ(card["SU"], "20.00");
  // The check wrote the empty sums with two decimals.
  EXPECT_EQ(card["NN"], "0.00");
  EXPECT_EQ(card["Doc"], "ПАСПОРТ РОССИИ");
  EXPECT_EQ(card["R1s145k3"], "1000.00");
  EXPECT_EQ(card["R3ok"], "1");
  const std::pair<const char *, const char *> address[] = {
      {"РИ", "141400"}, {"РРН", "Московская"}, {"РГН", "Химки"}, {"РУС", "ул"}, {"РД", "5"}};
  for (const auto &[key, value] : address)
    EXPECT_EQ(card[key], value) << key;
  // The new card holds the title's keys in the order the form saves them.
  const std::vector<std::string> saveOrder = {
      "Pach",      "NumPFR",   "NumKorrect", "Year",   "Likvid", "NamePlatF", "NamePlatI",
      "NamePlatO", "OGRNIP",   "SNILS",      "NumTel", "INN",    "OKATO",     "OKVED",
      "YearBorn",  "Number",   "Page",       "List",   "Plat",   "NamePlat0", "NamePlat1",
      "NamePlat2", "DatePlat", "Doc",        "D_Ser1", "D_Ser2", "D_Num",     "D_Date",
      "D_Vidan",   "UpolnUL",  "UpolnDoc"};
  const std::vector<std::string> held = pfrfarm::test::CardTitleOrder(Job + "Main.LXB", saveOrder);
  // The keys stored empty are removed (Likvid and the document's).
  EXPECT_EQ(held, pfrfarm::test::HeldInOrder(saveOrder, held));
  EXPECT_EQ(held.size(), 23u);
  EXPECT_EQ(FixtureCardItems(Job + "Main.LXB", "Основные", "П22_НЧ"),
            (std::vector<std::string>{"7495.20", "2498.40"}));
  EXPECT_EQ(FixtureCardItems(Job + "Main.LXB", "Основные", "R3_Г"),
            (std::vector<std::string>{"2012"}));

  // Opened again: the stored address and pages; the register's date wins.
  v[dvDate] = "20140301";
  User().In(Window).Then([](QDialog *d) {
    TFarmMain &f = Main(d);
    EXPECT_EQ(f.Address[18], "5");
    EXPECT_EQ(Text(d, "EditARus"), "141400, МОСКОВСКАЯ ОБЛ, ХИМКИ Г, МИРА УЛ, Д. 5");
    EXPECT_EQ(Text(d, "EditPachADV62"), "00007");
    EXPECT_EQ(Text(d, "EditDatePlat"), "01.03.2014");
    EXPECT_EQ(f.List(ListMembers).Store().Count(), 2);
    EXPECT_EQ(f.Cell("145", "3"), "1000.00");
    ClickButton(d, "BitBtnARusClear");
    EXPECT_EQ(Text(d, "EditARus"), "");
    EXPECT_TRUE(f.Modified);
    ClickButton(d, "BitBtnCancel");
  });
  User().In("FormLxMsg").Answer(mrCancel);
  EXPECT_FALSE(Execute(v));
}

// A new card holds the title's keys in the order the form writes them, not in the order the
// title shows its fields.
TEST_F(PfrFarm12aWindowTest, PfrFarmCalc12aANewCardHoldsTheTitleKeysInTheFormsOrder) {
  TDocValues v = NewValues(Head("0"));
  User().In(Window).Then([](QDialog *d) {
    TFarmMain &f = Main(d);
    test::Passing(f);
    static_cast<QComboBox *>(f.Control("ComboBoxLikvid"))->setCurrentIndex(1);
    f.TextPut("EditUpolnDoc", "Доверенность 1");
    ClickButton(d, "BitBtnOK");
  });
  ASSERT_TRUE(Execute(v));
  const std::vector<std::string> order = {
      "Pach",      "NumPFR",    "NumKorrect", "Year",   "Likvid", "NamePlatF", "NamePlatI",
      "NamePlatO", "OGRNIP",    "SNILS",      "NumTel", "INN",    "OKATO",     "OKVED",
      "YearBorn",  "Number",    "Page",       "List",   "Plat",   "NamePlat0", "NamePlat1",
      "NamePlat2", "DatePlat",  "Doc",        "D_Ser1", "D_Ser2", "D_Num",     "D_Date",
      "D_Vidan",   "UpolnUL",   "UpolnDoc",   "РИ",     "РРН",    "R1s100k3",  "П22_И0",
      "SN",        "PachADV62", "PachSZV61"};
  std::vector<std::string> want = order;
  // The personal-record page's pack numbers are empty, so not stored.
  want.resize(want.size() - 2);
  EXPECT_EQ(pfrfarm::test::CardKeysInOrder(Job + "Main.LXB", "Основные", order), want);
}

// Section 1 of the 2012 form reads as the form: its title, the pension head over columns 3
// and 4, the column numbers 1 to 5, the row captions and codes beside the cells; the window fits
// a 1366x768 screen.
// The run's log through the built module: the closing block follows "Отчет закрыт" also after
// Отменить, the organisation named by its card and the status at level 0, with no empty line.
TEST_F(PfrFarm12aWindowTest, TheLiquidationComboOpensAtTheStoredCode) {
  const std::string ref = Head();
  pfrfarm::test::LikvidOpensAtTheStoredCode(Job + "Main.LXB", [this, &ref] {
    TDocValues v = NewValues(ref);
    return Execute(v);
  });
}

TEST_F(PfrFarm12aWindowTest, PfrFarmCalc12aRunLogClosesWithTheDocumentAlsoAfterCancel) {
  TDocValues v = NewValues(Head());
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("PfrFarmCalc12a"));
  User().In(Window).Then([](QDialog *d) { ClickButton(d, "BitBtnCancel"); });
  EXPECT_FALSE(Form.Execute(v));
  const std::string log = LogText();
  const size_t open = log.rfind("PfrFarmCalc12a: (0) Отчет...");
  ASSERT_NE(open, std::string::npos) << log;
  EXPECT_NE(log.find("PfrFarmCalc12a: (1) PathOrdelData=", open), std::string::npos) << log;
  const size_t closed = log.find("PfrFarmCalc12a: (0) Отчет закрыт\r\n", open);
  ASSERT_NE(closed, std::string::npos) << log;
  const std::string after = log.substr(closed);
  for (const char *line :
       {"(1) - Организация (G-код): ", "(0) - Организация: Иванов Иван Иванович\r\n",
        "(0) - Год: ", "(0) - Статус: ", "(0) - Номер: "})
    EXPECT_NE(after.find(std::string("PfrFarmCalc12a: ") + line), std::string::npos) << line;
  EXPECT_EQ(after.find("PfrFarmCalc12a: (0) \r\n"), std::string::npos) << after;
  EXPECT_EQ(after.find("PathJob="), std::string::npos) << after;
}

// The 2012 form loads as the 2010 one: a new document without an insurance number keeps the
// SNILS note "___" (the signer's change leaves it too) until the number is typed.
// The chosen address's line is built while the directory is still held (the activation count
// stands at two during the build), and the directory is released once, last.
TEST_F(PfrFarm12aWindowTest, PfrFarmCalc12aTheChosenAddressLineIsBuiltBeforeTheRelease) {
  TDocValues v = NewValues(Head());
  size_t from = 0;
  User().In(Window).Then([&](QDialog *d) {
    from = LogText().size();
    ClickButton(d, "ButtonARus");
    EXPECT_EQ(Text(d, "EditARus"), "141400, МОСКОВСКАЯ ОБЛ, ХИМКИ Г, МИРА УЛ, Д. 7");
    EXPECT_EQ(d->focusWidget(), ChildNamed(d, "EditNumber"));
    ClickButton(d, "BitBtnCancel");
  });
  User().In("Адрес в России").Then([](QDialog *a) {
    TextSet(ChildNamed(a, "EditHouse"), "7");
    ClickButton(a, "BitBtnOK");
  });
  User().In("FormLxMsg").Answer(mrCancel);
  EXPECT_FALSE(Execute(v));
  std::vector<std::string> counts;
  const std::string log = LogText().substr(from);
  for (size_t at = log.find("AddrDir08a: (10) "); at != std::string::npos;
       at = log.find("AddrDir08a: (10) ", at + 1)) {
    const std::string line = log.substr(at, log.find('\r', at) - at);
    const size_t count = line.rfind('=');
    if (line.find("AlarmCount") != std::string::npos)
      counts.push_back(line.substr(line.find(") ") + 2, 1) + line.substr(count + 1));
  }
  EXPECT_EQ(counts, (std::vector<std::string>{"A1", "A2", "R1", "R0"})) << log;
}

// A directory that refuses its activation is still released: the button opens no dialog,
// leaves the address line as it was, and the Retreat follows the refused Alarm.
TEST_F(PfrFarm12aWindowTest, PfrFarmCalc12aARefusedAddressDirectoryIsStillReleased) {
  TDocValues v = NewValues(Head());
  std::string log, line;
  User().In(Window).Then([&](QDialog *d) {
    TFarmMain &f = Main(d);
    line = Text(d, "EditARus");
    // Its instance gone, the directory answers every Alarm with 0.
    f.Host.Module("AddrDir08a.dll")->CloneFree();
    const size_t from = LogText().size();
    ClickButton(d, "ButtonARus");
    ClickButton(d, "BitBtnARusClear");
    log = LogText().substr(from);
    EXPECT_EQ(Text(d, "EditARus"), line);
    ClickButton(d, "BitBtnCancel");
  });
  User().In("FormLxMsg").Answer(mrCancel);
  EXPECT_FALSE(Execute(v));
  ASSERT_EQ(User().Pending(), 0u);
  EXPECT_FALSE(line.empty());
  std::vector<std::string> calls;
  for (size_t at = log.find("AddrDir08a: "); at != std::string::npos;
       at = log.find("AddrDir08a: ", at + 1)) {
    const std::string call = log.substr(at + 12, log.find('\r', at) - at - 12);
    if (call.find("Alarm") != std::string::npos || call.find("Retreat") != std::string::npos)
      calls.push_back(call.substr(0, call.find('(', 5)));
  }
  // The button's use, then the clear button's rebuild of the line.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"(11) Alarm", "(11) Retreat", "(11) Alarm", "(11) Retreat"}))
      << log;
}

TEST_F(PfrFarm12aWindowTest, PfrFarmCalc12aSnilsNoteUnsetUntilTheNumberChanges) {
  TDocValues v = NewValues("");
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("PfrFarmCalc12a"));
  std::vector<std::string> notes;
  User().In(Window).Then([&notes](QDialog *d) {
    const auto note = [&] { notes.push_back(Text(d, "LabelSNILSInfo")); };
    note();
    static_cast<QComboBox *>(ChildNamed(d, "ComboBoxPlat"))->setCurrentIndex(1);
    note();
    TextSet(ChildNamed(d, "EditSNILS"), "112-233-445 95");
    note();
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(v));
  ASSERT_EQ(User().Pending(), 0u);
  EXPECT_EQ(notes,
            (std::vector<std::string>{"___", "___", SNILSCheckMessage("112-233-445 95", 0)}));
}

TEST_F(PfrFarm12aWindowTest,
       SectionOneShowsTheFormsHeadsBesideItsCellsAndTheCessationListIsYellow) {
  TDocValues v = NewValues(Head());
  User().In(Window).Then([](QDialog *d) {
    TFarmMain &f = Main(d);
    EXPECT_EQ(
        pfrfarm::test::TextsNotShown(
            f, "TabSheetR1",
            {"Раздел 1. Расчет по начисленным и уплаченным страховым взносам",
             "Наименование показателя", "Код строки",
             "Страховые взносы на обязательное пенсионное страхование", "Страховая часть",
             "Накопительная часть", "Страховые взносы на обязательное медицинское страхование", "1",
             "5", "100", "в том числе за предыдущие расчетные периоды"}),
        std::vector<std::string>());
    EXPECT_EQ(f.Control("EditR1s100k6"), nullptr);
    // The cessation list stands out on the title page.
    EXPECT_EQ(f.Control("ComboBoxLikvid")->palette().color(QPalette::Button), QColor(Qt::yellow));
    // On a screen taller than 580 the window keeps its design height, not maximised.
    if (f.screen()->availableGeometry().height() > 580) {
      EXPECT_FALSE(f.windowState() & Qt::WindowMaximized);
      EXPECT_EQ(f.height(), 580);
    }
    pfrfarm::test::FitsTheScreen(f);
    pfrfarm::test::CountsCaptioned(f);
    pfrfarm::test::ButtonsFollowTheSelection(f);
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(v));
}

TEST_F(PfrFarm12aWindowTest, TheSignerAndDocumentFollowTheRepresentativeKindOfTheCard) {
  const struct {
    const char *Kind;
    int Item;
    const char *Name0, *Firm, *Doc, *Ser2, *Date;
  } cases[] = {{"", 0, "Иванов", "", "ПАСПОРТ РОССИИ", "", ""},
               {"0", 1, "Сидоров", "ООО Помощь", "ПАСПОРТ", "01", "01.03.2005"},
               {"1", 1, "Сидоров", "", "ПАСПОРТ", "01", "01.03.2005"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string("ПфТ ") + c.Kind);
    TDocValues v = NewValues(Head(c.Kind));
    User().In(Window).Then([&c](QDialog *d) {
      EXPECT_EQ(static_cast<QComboBox *>(ChildNamed(d, "ComboBoxPlat"))->currentIndex(), c.Item);
      EXPECT_EQ(Text(d, "EditNamePlat0"), c.Name0);
      EXPECT_EQ(Text(d, "EditUpolnUL"), c.Firm);
      EXPECT_EQ(Text(d, "EditDoc"), c.Doc);
      EXPECT_EQ(Text(d, "EditD_Ser2"), c.Ser2);
      EXPECT_EQ(Text(d, "EditD_Date"), c.Date);
      EXPECT_EQ(Text(d, "EditUpolnDoc"), "");
      ClickButton(d, "BitBtnCancel");
    });
    EXPECT_FALSE(Execute(v));
  }
}

// The fill from the card takes its values as the card gives them, blanks included; only the
// registration number is trimmed there. The check trims the rest before they are stored. The
// head signing himself gets his names as the card gave them too.
TEST_F(PfrFarm12aWindowTest, PfrFarmCalc12aTheCardFillsItsValuesUntrimmed) {
  const std::string ref = Head();
  CardFieldsSet(ref, {{"РНИП", " 087-001-000123 "},
                      {"ИНН", " 500100732259"},
                      {"ОКВЭД", "01.11 "},
                      {"ОТ", " 8-495-1234567"},
                      {"ФФ", " Иванов "}});
  TDocValues v = NewValues(ref);
  User().In(Window).Then([](QDialog *d) {
    EXPECT_EQ(Text(d, "EditNumPFR"), "087-001-000123");
    EXPECT_EQ(Text(d, "EditINN"), " 500100732259");
    EXPECT_EQ(Text(d, "EditOKVED"), "01.11 ");
    EXPECT_EQ(Text(d, "EditNumTel"), " 8-495-1234567");
    EXPECT_EQ(Text(d, "EditNamePlatF"), " Иванов ");
    EXPECT_EQ(Text(d, "EditNamePlat0"), " Иванов ");
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(v));
}

// Row 110 takes the member list's totals as the list shows them; row 120 the section 3 totals,
// each then set to two decimals.
TEST_F(PfrFarm12aWindowTest, PfrFarmCalc12aRow110TakesTheTotalsAsShownRow120Normalised) {
  TDocValues v = NewValues(Head());
  User().In(Window).Then([](QDialog *d) {
    TFarmMain &f = Main(d);
    f.List(ListMembers)
        .Store()
        .Add({"Петров", "Петр", "Петрович", "112-233-445 95", "1960", "20130101", "20131231",
              "1000.5", "200", "30.25"});
    f.List(ListRazdel3).Store().Add({"2012", "100.5", "", "7"});
    ClickButton(d, "ButtonR1s110k2");
    ClickButton(d, "ButtonR1s120k2");
    const struct {
      const char *Row, *Column, *Text;
    } cells[] = {{"110", "3", "1000.5"}, {"110", "4", "200"},  {"110", "5", "30.25"},
                 {"120", "3", "100.50"}, {"120", "4", "0.00"}, {"120", "5", "7.00"}};
    for (const auto &c : cells)
      EXPECT_EQ(f.Cell(c.Row, c.Column), c.Text) << c.Row << " " << c.Column;
    ClickButton(d, "BitBtnCancel");
  });
  User().In("Внимание!").Answer(mrCancel);
  EXPECT_FALSE(Execute(v));
}

TEST_F(PfrFarm12aWindowTest, TheNextPeriodIsRefusedForEveryYearOfTheForm) {
  TDocValues v = NewValues(Head());
  User().In(Window).Then([](QDialog *d) {
    TFarmMain &f = Main(d);
    f.CellPut("150", "3", "100.00");
    f.CellPut("140", "3", "5.00");
    ClickButton(d, "BitBtnNextPeriod");
    EXPECT_EQ(f.Text("EditYear"), "2013");
    EXPECT_EQ(f.Cell("100", "3"), "0.00");
    // An older calculation still steps on: 100 from 150, 140 and the paid sums emptied.
    f.TextPut("EditYear", "2011");
    f.TextPut("EditSU", "20.00");
    f.TextPut("EditSN", "10.00");
    ClickButton(d, "BitBtnNextPeriod");
    EXPECT_EQ(f.Text("EditYear"), "2012");
    EXPECT_EQ(f.Text("EditNumKorrect"), "000");
    EXPECT_EQ(f.Cell("100", "3"), "100.00");
    EXPECT_EQ(f.Cell("140", "3"), "");
    EXPECT_EQ(f.Cell("150", "3"), "100.00");
    EXPECT_EQ(f.Text("EditSU"), "");
    EXPECT_EQ(f.Text("EditSN"), "10.00");
    // The step is the user's change: leaving without a save asks about it.
    EXPECT_TRUE(f.Modified);
    ClickButton(d, "BitBtnCancel");
  });
  User().In("FormLxMsg").Answer(mrOK);
  User().In("FormLxMsg").Answer(mrOK);
  User().In("Внимание!").Then([](QDialog *b) {
    EXPECT_EQ(
        BoxText(b),
        "\rВ декларацию были внесены изменения!\rОтменить их или вернуться для сохранения?\r");
    b->done(mrCancel);
  });
  EXPECT_FALSE(Execute(v));
}

TEST_F(PfrFarm12aWindowTest, TheSection3DialogAsksAboutEarlyYearsAndRefusesNoSums) {
  const struct {
    const char *Year, *PenS, *Med;
    std::vector<int> Answers;
    bool Saved;
  } cases[] = {{"2009", "100", "0", {mrCancel}, true},
               {"2009", "100", "0", {mrOK}, false},
               {"2013", "0", "0", {mrOK}, false},
               {"2013", "0", "0.01", {}, true}};
  // The dialog's boxes are the suite's own, as in the window it belongs to.
  LxMsgInstall();
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.Year) + " " + c.PenS + " " + c.Med);
    TLxBase row;
    User().In("FormRazdel3").Then([&c](QDialog *r) {
      TextSet(ChildNamed(r, "EditYear"), c.Year);
      TextSet(ChildNamed(r, "EditPenS"), c.PenS);
      TextSet(ChildNamed(r, "EditMed"), c.Med);
      ClickButton(r, "BitBtnOK");
      if (!c.Saved)
        ClickButton(r, "BitBtnCancel");
    });
    for (int answer : c.Answers)
      User().In("FormLxMsg").Answer(answer);
    TFormRazdel3 d;
    EXPECT_EQ(d.Execute(row), c.Saved);
    if (c.Saved) {
      EXPECT_EQ(row.FieldGet("R3_Г", ""), c.Year);
    }
  }
}

// The 2012 form's lists stand sorted ascending from the start: the members by surname and then
// the next columns, section 3 by year, on loading and after an add; the card takes the rows in
// the order shown.
class PfrFarm12aListsTest : public test::TFormFixture {
protected:
  // The column-1 texts of the list's lines, in the order shown.
  std::vector<std::string> Shown(size_t List, const std::string &Key) {
    pfrfarm::TFarmList &list = Form->List(List);
    TLxColLi &l = list.List();
    std::vector<std::string> v;
    for (int line = 0; line < l.ListBox->Lines.Count(); ++line)
      v.push_back(list.Value(l.RowOfLine(line), Key));
    return v;
  }
  static std::vector<std::string> Items(TLxBase &Card, const std::string &Key) {
    std::vector<std::string> v;
    for (bool more = Card.ItemFirst(); more; more = Card.ItemNext())
      if (Card.ItemNameGet() == Key)
        v.push_back(StrTrim(Card.ItemValueGet()));
    return v;
  }
};

// The members and section 3 lists draw the card picture in the first column of their rows, and
// their Добавить, Исправить and Удалить carry their pictures.
TEST_F(PfrFarm12aListsTest, ListsCarryTheirRowAndButtonPictures) {
  std::vector<std::string> seen;
  for (size_t list : {ListMembers, ListRazdel3})
    seen.push_back(kit::MasterPicturesSeen(Form->List(list).Master()));
  EXPECT_EQ(seen, (std::vector<std::string>{"1111", "1111"}));
}

TEST_F(PfrFarm12aListsTest, PfrFarmCalc12aListsStandSortedAscendingAndAreSavedAsShown) {
  using V = std::vector<std::string>;
  TLxBase card;
  for (const auto &[surname, name] :
       {std::pair{"Петров", "Иван"}, std::pair{"Иванов", "Петр"}, std::pair{"Иванов", "Иван"}}) {
    card.ItemAdd("П22_И0", surname);
    card.ItemAdd("П22_И1", name);
  }
  card.FieldSet("R3ok", "1");
  for (const char *year : {"2013", "2012"})
    card.ItemAdd("R3_Г", year);
  Form->ValuesLoad(card);
  EXPECT_EQ(Shown(ListMembers, "П22_И0"), (V{"Иванов", "Иванов", "Петров"}));
  EXPECT_EQ(Shown(ListMembers, "П22_И1"), (V{"Иван", "Петр", "Иван"}));
  EXPECT_EQ(Shown(ListRazdel3, "R3_Г"), (V{"2012", "2013"}));
  // A year added last stands in its place.
  Form->List(ListRazdel3).Store().Add({"2011", "100.00", "0.00", "0.00"});
  EXPECT_EQ(Shown(ListRazdel3, "R3_Г"), (V{"2011", "2012", "2013"}));
  TLxBase saved;
  Form->ValuesSave(saved);
  EXPECT_EQ(Items(saved, "П22_И0"), (V{"Иванов", "Иванов", "Петров"}));
  EXPECT_EQ(Items(saved, "П22_И1"), (V{"Иван", "Петр", "Иван"}));
  EXPECT_EQ(Items(saved, "R3_Г"), (V{"2011", "2012", "2013"}));
}

// A click on the members' start column sorts them by the date kept, not by the text shown.
TEST_F(PfrFarm12aListsTest, PfrFarmCalc12aMembersSortByTheStartKept) {
  EXPECT_EQ(pfrfarm::test::DatesSortedByClick(Form->List(ListMembers), "П22_Д1", 6,
                                              {"20130401", "20130315", "20130102"}),
            (std::vector<std::string>{"02.01.2013", "15.03.2013", "01.04.2013"}));
}

// The member dialog's insurance-number note keeps "___" until the number changes: opened
// empty it stays so, a copied row shows the number's check, typing a short number the format.
TEST_F(PfrFarm12aListsTest, PfrFarmCalc12aMemberNoteUnsetUntilTheNumberChanges) {
  std::vector<std::string> notes;
  const auto note = [&notes](QDialog *d) {
    notes.push_back(QtToCp(static_cast<QLabel *>(ChildNamed(d, "LabelSNILSInfo"))->text()));
  };
  User().In("FormSmallRaschet").Then([&](QDialog *d) {
    note(d);
    TextSet(ChildNamed(d, "EditSNILS"), "112-233");
    note(d);
    ClickButton(d, "BitBtnCancel");
  });
  Form->List(ListMembers).RowAdd();
  Form->List(ListMembers).Store().Add(test::Member());
  Form->List(ListMembers).List().RowSelect(0);
  User().In("FormSmallRaschet").Then([&](QDialog *d) {
    note(d);
    ClickButton(d, "BitBtnCancel");
  });
  Form->List(ListMembers).RowAdd();
  EXPECT_EQ(notes, (std::vector<std::string>{"___", "999-999-999 99",
                                             SNILSCheckMessage("112-233-445 95", 0)}));
}

// The member dialog opens on the screen with every caption whole: its sums' long captions
// wrap (it opened 1073 pixels wide, over the screen); the section 3 dialog as well.
TEST_F(PfrFarm12aListsTest, PfrFarmCalc12aRowDialogsOpenOnTheScreenWithTheirCaptionsWhole) {
  TFitWatch fit;
  User().In("FormSmallRaschet").Then([](QDialog *d) { ClickButton(d, "BitBtnCancel"); });
  Form->List(ListMembers).RowAdd();
  User().In("FormRazdel3").Then([](QDialog *d) { ClickButton(d, "BitBtnCancel"); });
  Form->List(ListRazdel3).RowAdd();
  EXPECT_EQ(fit.Cuts, std::vector<std::string>{});
}

// The member dialog opens with every row in view; brought down to its minimum 400 x 420 its rows
// keep their height and captions and scroll under the buttons (they had been squeezed).
TEST_F(PfrFarm12aListsTest, PfrFarmCalc12aMemberDialogScrollsItsRowsAtItsMinimumSize) {
  std::vector<std::string> faults = {"not shown"};
  User().In("FormSmallRaschet").Then([&faults](QDialog *d) {
    d->show();
    faults = pfrfarm::test::ShrunkFaults(d, QSize(400, 420), "EditFFOMS");
    ClickButton(d, "BitBtnCancel");
  });
  Form->List(ListMembers).RowAdd();
  EXPECT_EQ(faults, std::vector<std::string>{});
}

// The member dialog's pension heading stands over the captions and edits of the sums it heads,
// not over the edit column alone.
TEST_F(PfrFarm12aListsTest, PfrFarmCalc12aMemberHeadingStandsOverItsSums) {
  std::vector<std::string> faults = {"not shown"};
  User().In("FormSmallRaschet").Then([&faults](QDialog *d) {
    d->show();
    faults = pfrfarm::test::HeadingFaults(d, {{"LabelPension", "EditStrahCh"}});
    ClickButton(d, "BitBtnCancel");
  });
  Form->List(ListMembers).RowAdd();
  EXPECT_EQ(faults, std::vector<std::string>{});
}

// The 2012 form's print and file refused by the check: the focus stays on the field it names.
TEST_F(PfrFarm12aWindowTest, PfrFarmCalc12aARefusedCheckLeavesTheFocusOnItsField) {
  TDocValues v = NewValues(Head());
  std::vector<std::string> boxes;
  pfrfarm::test::RefusalsLeaveTheFocusOn("EditNumPFR", Job + "RSV2.RTF", boxes);
  EXPECT_FALSE(Execute(v));
  EXPECT_EQ(boxes, std::vector<std::string>(2, "\rНе указан \"Регистрационный номер в ПФР\"!\r"));
}

// Сохранить is the 2012 window's default button: Enter in a title field runs the check.
TEST_F(PfrFarm12aWindowTest, PfrFarmCalc12aEnterInAFieldSaves) {
  TDocValues v = NewValues(Head());
  std::vector<std::string> boxes;
  pfrfarm::test::EnterInAFieldSaves("EditNumPFR", boxes);
  EXPECT_FALSE(Execute(v));
  EXPECT_EQ(boxes, std::vector<std::string>{"\rНе указан \"Регистрационный номер в ПФР\"!\r"});
}

// Without the address directory the 2012 form says so at every rebuild of the address line (the
// card's fill and the new document's load as it opens, the clear and the address buttons) and
// keeps the line as it was.
class PfrFarm12aAddressTest : public pfr::test::TCalcRunFixture {};

TEST_F(PfrFarm12aAddressTest, PfrFarmCalc12aWithoutTheAddressDirectoryTheAddressLineSaysSo) {
  const std::string head = CardAdd("Иванов", {"Иванов", "Иван", "Иванович"});
  CardFieldsSet(head, {{"РИ", "141400"}, {"РГН", "Химки"}, {"РГС", "г"}});
  const TAddressMissing seen = AddressMissingRun("PfrFarmCalc12a", Window,
                                                 {"РСВ-2", head, "2013", "", "0", "20140210", "1"});
  EXPECT_EQ(seen.Opened, 2);
  EXPECT_EQ(seen.Missing, 4);
  EXPECT_EQ(seen.Line, "");
}

// The SNILS label carries the field's hint, which the field shows again once the number is right;
// a wrong one puts its finding into the field's hint and the note.
class PfrFarm12aTitleTest : public test::TFormFixture {};

// The address row stands in the title where the form lists it, between the birth year and the
// number of members, and Tab goes through it in that order.
TEST_F(PfrFarm12aTitleTest, PfrFarmCalc12aAddressRowStandsBetweenTheBirthYearAndTheMembers) {
  Form->show();
  const TWindowDump dump = WindowDump(Form.get());
  const auto top = [this](const char *Name) {
    return ChildNamed(Form.get(), Name)->mapTo(Form.get(), QPoint()).y();
  };
  EXPECT_LT(top("EditYearBorn"), top("ButtonARus"));
  EXPECT_EQ(top("ButtonARus"), top("EditARus"));
  EXPECT_LT(top("EditARus"), top("EditNumber"));
  std::vector<std::string> chain = {"EditYearBorn"};
  for (int i = 0; i < 4; ++i)
    chain.push_back(dump.TabNext(chain.back()));
  EXPECT_EQ(chain, (std::vector<std::string>{"EditYearBorn", "ButtonARus", "EditARus",
                                             "BitBtnARusClear", "EditNumber"}));
}

// Each of the head's and the signer's three names shows a long name whole as it is typed.
TEST_F(PfrFarm12aTitleTest, PfrFarmCalc12aNameFieldsShowALongNameWhole) {
  Form->show();
  const std::string name = "Александровна";
  for (const char *edit : {"EditNamePlatF", "EditNamePlatI", "EditNamePlatO", "EditNamePlat0",
                           "EditNamePlat1", "EditNamePlat2"}) {
    QLineEdit *e = Form->Edit(edit);
    ASSERT_NE(e, nullptr) << edit;
    e->setText(CpToQt(name));
    EXPECT_GE(e->width() - 8, e->fontMetrics().horizontalAdvance(e->text()))
        << edit << " " << e->width();
  }
}

// The representative's authority document is captioned on two lines, as the form words it.
TEST_F(PfrFarm12aTitleTest, PfrFarmCalc12aAuthorityDocumentCaptionedOnTwoLines) {
  auto *label = static_cast<QLabel *>(Form->Control("LabelUpolnDoc"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(QtToCp(label->text()), "Документ, подтверждающий\nполномочия представителя");
}

TEST_F(PfrFarm12aTitleTest, PfrFarmCalc12aSnilsLabelKeepsTheFieldsHint) {
  const std::string hint = "Cтраховой номер индивидуального лицевого счета";
  QWidget *label = Form->Control("LabelSNILS");
  ASSERT_NE(label, nullptr);
  const struct {
    const char *Snils;
    bool Right;
  } cases[] = {{"112-233-445 95", true}, {"112-233-445 96", false}, {"112", false}};
  for (const auto &c : cases) {
    Form->TextPut("EditSNILS", c.Snils);
    EXPECT_EQ(QtToCp(label->toolTip()), hint) << c.Snils;
    const std::string note = QtToCp(static_cast<QLabel *>(Form->Control("LabelSNILSInfo"))->text());
    const std::string fieldHint = QtToCp(Form->Control("EditSNILS")->toolTip());
    if (c.Right)
      EXPECT_EQ(fieldHint, hint) << c.Snils;
    else {
      EXPECT_EQ(note, "Ошибка") << c.Snils;
      EXPECT_EQ(fieldHint, QtToCp(Form->Control("LabelSNILSInfo")->toolTip())) << c.Snils;
    }
  }
  // A wrong length names the form of the number.
  EXPECT_NE(QtToCp(Form->Control("EditSNILS")->toolTip()).find(". Формат : \"999-999-999 99\""),
            std::string::npos);
}

// As they are left: the number of twelve bare digits takes its dashes (house decision 10); a
// filling date the calendar does not have is told with its name and cleared (house decision 11).
TEST_F(PfrFarm12aTitleTest, PfrFarmCalc12aNumberAndDateAsTheyAreLeft) {
  Form->TextPut("EditNumPFR", "087001000123");
  EditExitRun(Form->Edit("EditNumPFR"));
  EXPECT_EQ(Form->Text("EditNumPFR"), "087-001-000123");
  std::string text;
  User().In("Внимание!").Then([&text](QDialog *b) {
    text = BoxText(b);
    b->done(mrOK);
  });
  Form->TextPut("EditDatePlat", "30.02.2014");
  EditExitRun(Form->Edit("EditDatePlat"));
  EXPECT_EQ(text, "\r\"Дата заполнения\" указана неверно!\r");
  EXPECT_EQ(Form->Text("EditDatePlat"), "");
  // The correction number, the year and the pack take the number they hold, filled with "0"
  // to three, four and five digits; a longer year keeps its last four.
  const struct {
    const char *Field, *Typed, *Left;
  } numbers[] = {{"EditNumKorrect", "", "000"},  {"EditNumKorrect", "0012", "012"},
                 {"EditNumKorrect", "5", "005"}, {"EditYear", "", "0000"},
                 {"EditYear", "13", "0013"},     {"EditYear", "02013", "2013"},
                 {"EditYear", "20131", "0131"},  {"EditPach", "000007", "00007"}};
  for (const auto &n : numbers) {
    Form->TextPut(n.Field, n.Typed);
    EditExitRun(Form->Edit(n.Field));
    EXPECT_EQ(Form->Text(n.Field), n.Left) << n.Field << " " << n.Typed;
  }
}

} // namespace
} // namespace pfrfarmcalc12a

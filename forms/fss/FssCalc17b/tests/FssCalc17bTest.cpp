// The 2017.07 edition of Form-4 through the kit's host of this test program, over the real
// organisations catalogue and a test card file: the settlement split, the cells' filters, the
// record round trip, the next period, the kind change and the XML file against its golden file
// and xmllint.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fss/FssCalc17b/Edition.h"
#include "forms/fss/FssCalc17b/FormMain.h"
#include "forms/fss/FssCalc17b/Print.h"
#include "forms/fss/FssCalc17b/Split.h"
#include "forms/fss/FssCalc17b/Tables.h"
#include "forms/fss/common/F4Report.h"
#include "forms/fss/common/Razdel61.h"
#include "forms/fss/common/tests/FssFormLook.h"
#include "forms/fss/common/tests/FssImportFixture.h"
#include "forms/fss/common/tests/FssOutputFixture.h"
#include "forms/fss/common/tests/FssPrinted.h"
#include "framework/output/HeadVar.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"
#include "testkit/Office.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

namespace fsscalc17b {
namespace {

kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

const char *const Window = "FormMain";

class FssCalc17bTest : public TKitFixture {
protected:
  FssCalc17bTest() {
    // Whatever the register names, Orgs08a.
    HostGlobalsSet(TestHost().Globals(), Job, "Orgs07a.dll");
  }
  bool Execute(TDocValues &Values) { return TestHost().Execute(Values); }
  static TDocValues NewValues(const std::string &Ref) {
    return {"4-ФСС", Ref, "2017", "09 / ", "0", "20171015", "1"};
  }
  std::string Organisation(const std::string &FssNumber = "0101234567") {
    const std::string ref = CardAdd("Ромашка");
    CardFieldsSet(ref, {{"ФсН", FssNumber},
                        {"ФсК", "01011"},
                        {"ДФ", "Петров"},
                        {"ДИ", "Петр"},
                        {"ДО", "Петрович"},
                        {"ОТ", "495-1234567"}});
    return ref;
  }
  std::map<std::string, std::string> MainCard() const {
    return FixtureCardRead(Job + "Main.LXB", "Основные");
  }
  static fss::TFssReport &Report(QDialog *d) { return *static_cast<fss::TFssReport *>(d); }
  // Typed as the user types: focus, keys, then the field left.
  static void Type(QWidget *W, const std::string &Name, const std::string &Text) {
    auto *e = W->findChild<QLineEdit *>(CpToQt(Name));
    ASSERT_NE(e, nullptr) << Name;
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, CpToQt(Text));
    e->clearFocus();
    QTest::qWait(0);
  }
  static std::string Golden(const std::string &Name) {
    return FileBytes(SourceFolder() + "/forms/fss/FssCalc17b/tests/data/" + Name);
  }
};

// The split over a few rows of table 2, the other rows empty.
struct TSplitCase {
  const char *Name;
  std::map<std::string, std::string> Rows;
  std::map<std::string, std::string> Expected; // rows 9, 10, 11, 19, 20 as shown
  std::vector<std::string> Messages;           // beginnings of the boxes' texts
};

TEST(FssCalc17bSplit, SplitsTheBalanceAsTheRowsGive) {
  const std::vector<TSplitCase> cases = {
      {"balanced",
       {{"T7s8c3", "500.00"}, {"T7s18c3", "500.00"}},
       {{"T7s9c3", "0.00"},
        {"T7s10c3", "0.00"},
        {"T7s11c3", "0.00"},
        {"T7s19c3", "0.00"},
        {"T7s20c3", "0.00"}},
       {}},
      {"insurer owes",
       {{"T7s8c3", "1000.00"}, {"T7s18c3", "600.00"}, {"T7s2c1Sym3", "150.00"}},
       {{"T7s9c3", "0.00"}, {"T7s19c3", "400.00"}, {"T7s20c3", "250.00"}},
       {}},
      {"arrears below zero",
       {{"T7s8c3", "1000.00"}, {"T7s18c3", "600.00"}, {"T7s2c1Sym3", "500.00"}},
       {{"T7s19c3", "400.00"}, {"T7s20c3", "0.00"}},
       {}},
      {"fund owes from expenses",
       {{"T7s8c3", "0.00"}, {"T7s18c3", "300.00"}, {"T7s13c3", "200.00"}},
       {{"T7s9c3", "300.00"}, {"T7s10c3", "200.00"}, {"T7s11c3", "0.00"}, {"T7s19c3", "0.00"}},
       {"\r\rСтр.9 не равна сумме стр.10+11!\r300.00 <> 200.00"}},
      // A carry through rows 2 and 7: the overpayment falls short, the expenses' part goes
      // below zero and the carry is taken off the paid contributions.
      {"carry through rows 2 and 7",
       {{"T7s8c3", "200.00"},
        {"T7s18c3", "500.00"},
        {"T7s13c3", "100.00"},
        {"T7s14c3", "50.00"},
        {"T7s1c3", "80.00"},
        {"T7s2c3", "90.00"},
        {"T7s16c3", "200.00"},
        {"T7s7c3", "10.00"}},
       {{"T7s9c3", "300.00"}, {"T7s10c3", "0.00"}, {"T7s11c3", "170.00"}},
       {"\r\rСтр.9 не равна сумме стр.10+11!\r300.00 <> 170.00"}},
  };
  for (const TSplitCase &c : cases) {
    const TSplit s = SettlementSplit([&c](const std::string &Key) {
      auto it = c.Rows.find(Key);
      return it == c.Rows.end() ? std::string() : it->second;
    });
    std::map<std::string, std::string> shown;
    for (const auto &[key, value] : s.Rows)
      shown[key] = fss::CellNormalized(fss::TCellKind::Amount, value);
    for (const auto &[key, value] : c.Expected)
      EXPECT_EQ(shown[key], value) << c.Name << " " << key;
    ASSERT_EQ(s.Messages.size(), c.Messages.size()) << c.Name;
    for (size_t i = 0; i < c.Messages.size(); ++i) {
      EXPECT_TRUE(s.Messages[i].starts_with(c.Messages[i])) << c.Name << ": " << s.Messages[i];
      EXPECT_TRUE(s.Messages[i].ends_with(")\r\r")) << c.Name << ": " << s.Messages[i];
    }
  }
}

TEST(FssCalc17bCells, TariffTakesOneDecimalAndAPoint) {
  struct TCase {
    const char *Typed, *Shown;
  };
  for (const TCase &c : {TCase{"1,25", "1.2"}, TCase{"-2.5", "-2.5"}, TCase{"1-2", "12"},
                         TCase{"3..4", "3.4"}, TCase{"a7", "7"}}) {
    std::string text;
    for (const char *p = c.Typed; *p; ++p) {
      char key = *p;
      fss::TariffKeyFilter(text, int(text.size()), 0, key);
      if (key)
        text += key;
    }
    EXPECT_EQ(text, c.Shown) << c.Typed;
  }
  EXPECT_EQ(fss::CellNormalized(fss::TCellKind::Tariff, "1.2"), "1.2");
  EXPECT_EQ(fss::CellNormalized(fss::TCellKind::Amount, "12.5"), "12.50");
  EXPECT_EQ(fss::CellNormalized(fss::TCellKind::Integer, ""), "0");
  EXPECT_EQ(fss::CellNormalized(fss::TCellKind::FixedX, ""), "X");
}

TEST_F(FssCalc17bTest, SavesTheTablesAndGivesThemBack) {
  const std::string ref = Organisation();
  TDocValues v = NewValues(ref);
  User().In(Window).Then([](QDialog *d) {
    fss::TFssReport &r = Report(d);
    // The title from the organisation's card; its sender, who names nobody, replaces the head
    // as the signer.
    EXPECT_EQ(TextOf(r.Control("EditStrNum")), "0101234567");
    EXPECT_EQ(TextOf(r.Control("EditNameRuk")), "");
    EXPECT_EQ(r.Title("ПЕР"), "09");
    EXPECT_FALSE(r.Modified);
    Type(d, "EditR2T6s5k3", "1,25");
    EXPECT_TRUE(r.Modified);
    EXPECT_EQ(r.Cell("T6s5k3"), "1.2");
    Type(d, "EditR2T6s1k4", "100");
    Type(d, "EditR2T6s1k5", "200,5");
    EXPECT_EQ(r.Cell("T6s1k5"), "200.50");
    Type(d, "EditR2T7s2c1Sym1", "10");
    Type(d, "EditR2T7s2c1Sym2", "20");
    Type(d, "EditR2T7s2c1Sym3", "30.25");
    ClickButton(d, "ButtonR2T7s2c1d2");
    EXPECT_EQ(r.Cell("T7s2c1d2"), "60.25");
    ClickButton(d, "ButtonR2T7s2c2");
    EXPECT_EQ(r.Cell("T7s2c3"), "60.25");
    ClickButton(d, "ButtonR2T6s1k3");
    EXPECT_EQ(r.Cell("T6s1k3"), "300.50");
    r.Razdel61->Store.Add({"0201234567", "7701234567", "01.11", "3", "1000"});
    r.ComboBoxLikvid->setCurrentIndex(1); // "Л"
    ClickButton(d, "BitBtnOK");
  });
  // The check before saving: the page count put right, then its errors passed over.
  User().In("Внимание").Answer(mrOK).In("Ошибки").Answer(mrOK);
  ASSERT_TRUE(Execute(v));
  EXPECT_EQ(v[dvPeriod], "09 / ");
  EXPECT_EQ(v[dvStatus], "0");
  const auto card = MainCard();
  EXPECT_EQ(card.at("T6s5k3"), "1.2");
  EXPECT_EQ(card.at("T6s1k3"), "300.50");
  EXPECT_EQ(card.at("T7s2c3"), "60.25");
  EXPECT_EQ(card.at("ПЕР"), "09");
  EXPECT_EQ(card.at("ГОД"), "2017");
  EXPECT_EQ(card.at("Year"), "2017");
  EXPECT_EQ(card.at("НКР"), "000");
  EXPECT_EQ(card.at("T8s9c3"), "X");
  EXPECT_EQ(card.at("П61_ФСС"), "0201234567");
  EXPECT_EQ(card.count("Budv"), 0u);
  EXPECT_EQ(card.at("LIKV"), "1");

  TDocValues again = NewValues(ref);
  again[dvStatus] = "2";
  User().In(Window).Then([](QDialog *d) {
    fss::TFssReport &r = Report(d);
    EXPECT_EQ(r.Cell("T6s1k3"), "300.50");
    EXPECT_EQ(r.Cell("T7s2c1Sym3"), "30.25");
    // The document card's correction number wins over the stored one.
    EXPECT_EQ(r.Title("НКР"), "002");
    ASSERT_EQ(r.Razdel61->Store.Count(), 1);
    EXPECT_EQ(r.Razdel61->Store.Value(0, "П61_У"), "1000.00");
    EXPECT_EQ(r.ComboBoxLikvid->currentIndex(), 1);
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(again));
}

// The budget code comes back as its item: none stored selects "--- === НЕТ === ---", whose
// code is empty, so choosing it again keeps the key out of the card.
TEST_F(FssCalc17bTest, BudgetCodeSelectsItsItem) {
  const std::string ref = Organisation();
  struct TCase {
    int Choose;
    const char *Stored; // nullptr: no key
  };
  int shown = 0;
  for (const TCase &c : {TCase{2, "2"}, TCase{0, nullptr}}) {
    TDocValues v = NewValues(ref);
    User().In(Window).Then([&c, &shown](QDialog *d) {
      auto *budget = static_cast<QComboBox *>(Report(d).Control("ComboBoxBudv"));
      EXPECT_EQ(budget->currentIndex(), shown) << c.Choose;
      budget->setCurrentIndex(c.Choose);
      ClickButton(d, "BitBtnOK");
    });
    // The check before saving: the page count put right the first time, its errors passed.
    if (shown == 0)
      User().In("Внимание").Answer(mrOK);
    User().In("Ошибки").Answer(mrOK);
    ASSERT_TRUE(Execute(v));
    const auto card = MainCard();
    if (c.Stored)
      EXPECT_EQ(card.at("Budv"), c.Stored);
    else
      EXPECT_EQ(card.count("Budv"), 0u);
    shown = c.Choose;
  }
  TDocValues v = NewValues(ref);
  User().In(Window).Then([](QDialog *d) {
    EXPECT_EQ(static_cast<QComboBox *>(Report(d).Control("ComboBoxBudv"))->currentIndex(), 0);
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(v));
}

// Without the address directory every build of the address line says that it is missing (the
// window's fill and its defaults, then the address button), and the line stays empty; the
// budget's tick of table 1 is closed.
TEST_F(FssCalc17bTest, WithoutTheAddressDirectoryTheAddressSaysSo) {
  const std::string ref = Organisation();
  int missing = 0;
  const auto box = fss::AddressDirectoryRemoved(SysDll, missing);
  User().In(Window).Then([&](QDialog *d) {
    EXPECT_EQ(missing, 2);
    EXPECT_EQ(TextOf(Report(d).EditARus), "");
    EXPECT_FALSE(Report(d).Control("CheckBoxR2T6Budjet")->isEnabled());
    User().In("Внимание!").Then(box);
    ClickButton(d, "ButtonARus");
    EXPECT_EQ(missing, 3);
    ClickButton(d, "BitBtnCancel");
  });
  TDocValues v = NewValues(ref);
  EXPECT_FALSE(Execute(v));
}

// The log holds the document's values and folders before the window, its closing after it, and
// after a save the values given back; a window left unsaved closes the log without them.
TEST_F(FssCalc17bTest, LogsTheDocumentAroundItsWindow) {
  const std::string ref = Organisation();
  TestHost().LogDefine();
  TestHost().LogEnable();
  TDocValues v = NewValues(ref);
  v[dvStatus] = "002";
  User().In(Window).Then([](QDialog *d) { ClickButton(d, "BitBtnOK"); });
  User().In("Внимание").Answer(mrOK).In("Внимание!").Answer(mrOK).In("Ошибки").Answer(mrOK);
  ASSERT_TRUE(Execute(v));
  User().In(Window).Then([](QDialog *d) { ClickButton(d, "BitBtnCancel"); });
  EXPECT_FALSE(Execute(v));
  TestHost().LogDisable();
  std::vector<std::string> lines;
  for (const std::string &line : LxSplit(LogText(), '\n')) {
    // The module's own lines of levels 0 and 1, without the line end.
    const size_t at = line.find("FssCalc17b: (");
    if (at == std::string::npos)
      continue;
    std::string own = line.substr(at + 13);
    if (!own.empty() && own.back() == '\r')
      own.pop_back();
    if (own.starts_with("0)") || own.starts_with("1)"))
      lines.push_back(own);
  }
  const std::string code = StrLastItem(ref);
  const std::vector<std::string> block = {"1) - Организация (G-код): " + ref,
                                          "1) - Организация (K-код): " + code,
                                          "0) - Организация: Ромашка",
                                          "0) - Год: 2017",
                                          "0) - Период: 09 / ",
                                          "0) - Статус: 002",
                                          "0) - Дата (ГМД):20171015",
                                          "0) - Номер: 1"};
  std::vector<std::string> expected = {"0) Отчет..."};
  expected.insert(expected.end(), block.begin(), block.end());
  for (const std::string &path : std::vector<std::string>{
           "PathApplication=" + App, "PathSystem=" + System, "PathARus=", "PathJob=" + Job,
           "PathLxsoft=", "PathMirvMain=", "PathMirvPeople=", "PathMirvTaxcard=", "PathOrdel=",
           "PathOrdelData="})
    expected.push_back("1) " + path);
  expected.push_back("0) Отчет закрыт");
  std::vector<std::string> back = block;
  back[5] = "0) - Статус: 2"; // the correction number given back
  expected.insert(expected.end(), back.begin(), back.end());
  const auto at = std::search(lines.begin(), lines.end(), expected.begin(), expected.end(),
                              [](const std::string &Line, const std::string &Expected) {
                                return Line.starts_with(Expected);
                              });
  std::string shown;
  for (const std::string &l : lines)
    shown += l + "\n";
  EXPECT_NE(at, lines.end()) << shown;
  const auto closed = std::find(lines.rbegin(), lines.rend(), "0) Отчет закрыт");
  ASSERT_NE(closed, lines.rend());
  EXPECT_TRUE(closed == lines.rbegin() || !closed[-1].starts_with("1) - Организация"))
      << "the values are logged again only after a save";
}

// The insurer's number is ten digits: a card that holds it with blanks or dashes between them
// and a number pasted so give the digits; another shape stays for the check to find.
TEST_F(FssCalc17bTest, TheRegistrationNumberIsItsTenDigits) {
  TDocValues v = NewValues(Organisation("01-01 234567"));
  std::vector<std::string> shown;
  User()
      .In(Window)
      .Then([&shown](QDialog *d) {
        auto *number = d->findChild<QLineEdit *>(QStringLiteral("EditStrNum"));
        ASSERT_NE(number, nullptr);
        shown.push_back(TextOf(number));
        for (const char *pasted : {"0202-345678", "12-345"}) {
          number->selectAll();
          number->insert(CpToQt(pasted)); // pasted: the digit filter sees no keys
          EditExitRun(number);            // the field left
          shown.push_back(TextOf(number));
        }
        ClickButton(d, "BitBtnCancel");
      })
      .In("Внимание!")
      .Answer(mrCancel);
  EXPECT_FALSE(Execute(v));
  EXPECT_EQ(shown, (std::vector<std::string>{"0101234567", "0202345678", "12-345"}));
}

// A document of the first half-year moved on opening to the next period can be left only by
// saving: Отменить is disabled and Escape presses Сохранить.
TEST_F(FssCalc17bTest, MovedOnOpeningItIsLeftOnlyBySaving) {
  TDocValues v = NewValues(Organisation());
  v[dvPeriod] = "06 / ";
  bool cancel = true;
  std::string gate;
  User().In("Внимание!").Then([&gate](QDialog *b) {
    gate = BoxText(b);
    b->done(mrOK); // "Выполнить"
  });
  User().In(Window).Then([&cancel](QDialog *d) {
    cancel = Report(d).BitBtnCancel->isEnabled();
    QTest::keyClick(d, Qt::Key_Escape);
  });
  User().In("Внимание").Answer(mrOK).In("Ошибки").Answer(mrOK);
  ASSERT_TRUE(Execute(v));
  EXPECT_FALSE(cancel);
  // The question of the first half-year, within the line breaks every box text of this form has.
  EXPECT_EQ(gate, "\rДанная форма применяется,\rначиная с отчетности за 3 квартал 2017 года!\r\r"
                  "В текущий момент установлен период: \r06 / 2017.\r"
                  "\rЕсли документ готовится на основе предыдущего"
                  "\r(использовалась команда \"Копировать документ\"),"
                  "\rто требуется установить следующий период"
                  "\rнажмите \"Выполнить\" (следующий период \rбудет установлен автоматически).\r"
                  "\rЕсли документ создается (новый документ)"
                  "\r(использовалась команда \"Добавить документ\"),"
                  "\rпросто нажмите \"Выполнить\".\r\r");
  EXPECT_EQ(v[dvPeriod], "09 / ");
  EXPECT_EQ(MainCard().at("ПЕР"), "09");
}

// A bottom button gives the focus back to where it was when its work ends (the print button
// keeps it), and the print's log lines frame a print that the check refused.
TEST_F(FssCalc17bTest, ButtonsGiveTheFocusBackAndThePrintLogsItsEnd) {
  TestHost().LogDefine();
  TestHost().LogEnable();
  TDocValues v = NewValues(Organisation());
  // The object name of the control with the focus.
  const auto focused = [](QWidget *Window) {
    QWidget *w = Window->focusWidget();
    return w ? QtToCp(w->objectName()) : std::string();
  };
  std::string afterImport, afterPrint;
  User().In(Window).Then([&](QDialog *d) {
    fss::TFssReport &r = Report(d);
    r.BitBtnImport->setFocus();
    ClickButton(d, "BitBtnImport");
    afterImport = focused(d);
    r.Control("EditR2T6s1k3")->setFocus();
    ClickButton(d, "BitBtnPrint");
    afterPrint = focused(d);
    ClickButton(d, "BitBtnCancel");
  });
  User().In("Внимание!").Answer(mrOK).In("Внимание!").Answer(mrCancel); // no funds data
  User().In("Внимание").Answer(mrOK).In("Ошибки").Answer(mrCancel);     // the check refuses
  EXPECT_FALSE(Execute(v));
  TestHost().LogDisable();
  EXPECT_EQ(afterImport, "BitBtnImport");
  EXPECT_EQ(afterPrint, "BitBtnPrint");
  EXPECT_FALSE(OsFileExists(Job + "FSS4.RTF"));
  const std::string log = LogText();
  const size_t begun = log.find("FssCalc17b: (0) Печать...");
  ASSERT_NE(begun, std::string::npos);
  EXPECT_NE(log.find("FssCalc17b: (0) Печать завершена", begun), std::string::npos);
}

TEST_F(FssCalc17bTest, CancelAsksAfterTyping) {
  TDocValues v = NewValues(Organisation());
  User()
      .In(Window)
      .Then([](QDialog *d) {
        Type(d, "EditR2T9s1c3", "4");
        ClickButton(d, "BitBtnCancel");
      })
      .In("Внимание!")
      .Answer(mrCancel); // "Отменить": the typed value goes
  EXPECT_FALSE(Execute(v));
  EXPECT_FALSE(OsFileExists(Job + "Main.LXB") && MainCard().count("T9s1c3"));
}

// Before it checks, the check rewrites the title's numbers, puts the page count right, names a
// correction, warns of a year past 2018, and refuses a period before the third quarter of 2017
// without checking.
TEST_F(FssCalc17bTest, CheckPreparesTheTitleAndWarnsBeforeChecking) {
  TDocValues v = NewValues(Organisation());
  std::vector<std::string> boxes, title;
  const auto box = [&boxes](QDialog *d) {
    boxes.push_back(BoxText(d));
    d->done(mrOK);
  };
  User().In(Window).Then([&](QDialog *d) {
    fss::TFssReport &r = Report(d);
    for (const char *tick :
         {"CheckBoxR2T61ok", "CheckBoxR2T8ok", "CheckBoxR2T9ok", "CheckBoxR2T10ok"})
      if (auto *c = d->findChild<QCheckBox *>(QString::fromLatin1(tick)))
        c->setChecked(std::string(tick) == "CheckBoxR2T8ok");
    Type(d, "EditNomKorr", "1");
    Type(d, "EditPromRas", "5");
    Type(d, "EditYear", "2019");
    Type(d, "EditKolRab", "012");
    Type(d, "EditStr", "9");
    ClickButton(d, "BitBtnCheck");
    for (const char *key : {"НКР", "МЕЖ", "ГОД", "ЧСЛ", "СТЦ"})
      title.push_back(r.Title(key));
    Type(d, "EditYear", "2017");
    r.ComboBoxPeriod->setCurrentIndex(2); // "06"
    ClickButton(d, "BitBtnCheck");
    ClickButton(d, "BitBtnCancel");
  });
  User().In("Внимание").Then(box).In("Внимание!").Then(box).In("Внимание!").Then(box);
  User().In("Ошибки").Answer(mrCancel);
  User().In("Внимание!").Then(box).In("Внимание!").Then(box); // no errors' window after it
  User().In("Внимание!").Answer(mrCancel);                    // leaving unsaved
  EXPECT_FALSE(Execute(v));
  EXPECT_EQ(title, (std::vector<std::string>{"001", "05", "2019", "12", "4"}));
  const std::string correction = "\rКОРРЕКТИРУЮЩАЯ ОТЧЕТНОСТЬ!\r\rНомер корректировки =\"001\".\r";
  EXPECT_EQ(boxes, (std::vector<std::string>{
                       "\rКоличество страниц установлено в \"4\"\r", correction,
                       "\rДля 2019 и последующих годов\rВОЗМОЖНО ТРЕБУЕТСЯ ОБНОВЛЕНИЕ!\r\r"
                       "Обратитесь к обслуживающему персоналу\rили поставщику программы.\r",
                       correction,
                       "\rДанная форма применяется,\rначиная с отчетности за 3 квартал 2017 "
                       "года!\r\rПриказ ФСС России от 07.06.2017 №275.\r"}));
}

// The print reads the address the document holds: the card's on a new document, parts and
// all, and after a save and a new opening the stored one.
TEST_F(FssCalc17bTest, PrintShowsTheDocumentsAddress) {
  const std::string ref = Organisation();
  CardFieldsSet(ref, {{"РИ", "101000"},
                      {"РГН", "Москва"},
                      {"РГС", "г"},
                      {"РУН", "Тверская"},
                      {"РУС", "ул"},
                      {"РД", "7"}});
  const auto printed = [this](fss::TFssReport &R) {
    const std::string file = Job + "FSS4.RTF";
    EXPECT_TRUE(RtfFileWrite(file, [&R](TRtfPage &Page) { Fss4Write(Page, R.ValuesByKey(), {}); }));
    std::string packed;
    for (char c : TOffice::Text(file))
      if (c != ' ' && c != '\r' && c != '\n' && c != '\t')
        packed += c;
    return packed;
  };
  TDocValues v = NewValues(ref);
  User().In(Window).Then([&](QDialog *d) {
    const std::string text = printed(Report(d));
    for (const char *part : {"101000Адресрегистрации", "городМоскваг", "улицаТверскаяул", "дом7"})
      EXPECT_NE(text.find(part), std::string::npos) << part;
    ClickButton(d, "BitBtnOK");
  });
  User().In("Внимание").Answer(mrOK).In("Ошибки").Answer(mrOK);
  ASSERT_TRUE(Execute(v));
  EXPECT_EQ(MainCard().at("РИ"), "101000");
  CardFieldsSet(ref, {{"РИ", "190000"}});
  TDocValues again = NewValues(ref);
  User().In(Window).Then([&](QDialog *d) {
    EXPECT_NE(printed(Report(d)).find("101000Адресрегистрации"), std::string::npos);
    ClickButton(d, "BitBtnCancel");
  });
  EXPECT_FALSE(Execute(again));
}

// A window over a record of its own, not shown: the next period and the XML data.
class FssCalc17bWindowTest : public FssCalc17bTest {
protected:
  // The window layer's message boxes, as the plug-in's window installs them.
  FssCalc17bWindowTest() : Record(RecordMake()) {
    UiAppEnsure();
    LxMsgInstall();
    Form = std::make_unique<fss::TFssReport>(TestHost(), ReportEdition(),
                                             static_cast<TLxIni &>(*Record), Values);
  }
  TDocValues Values = NewValues("");
  std::unique_ptr<TLxBUse> Record;
  std::unique_ptr<fss::TFssReport> Form;
};

// The table 1.1 list takes Insert, Space and Delete with no shift key held, a mouse button or
// not.
TEST_F(FssCalc17bWindowTest, ListKeysActWithAMouseButtonHeld) {
  fss::FormListKeysWithAMouseButtonExpect(*Form, {"FormRazdel61"}, false);
}

// Each row list of the window writes "Ожидайте..." over itself while its columns are built.
TEST_F(FssCalc17bWindowTest, RowListsWaitWhileTheirColumnsAreBuilt) {
  fss::FormListsWaitExpect(*Form);
}

// The KPP's verdict: a code beginning with "00" is refused as a wrong check sum, in the
// taxpayer number's words; a small letter and a short code fail too.
TEST_F(FssCalc17bWindowTest, KppBeginningWithZerosIsAWrongCheckSum) {
  fss::KppVerdictsExpect(*Form, {{"007701001", "Неверная контрольная сумма"},
                                 {"7701a1001", "Неверный символ \"a\" в позиции: 5"},
                                 {"77010100", "Неверная длина"},
                                 {"7701AB001", "Ошибок нет"}});
}

// Печать writes the tables' fields as the window shows them, the title page its codes trimmed.
TEST_F(FssCalc17bWindowTest, PrintWritesTheFieldsAsTheWindowShowsThem) {
  fss::Fss2017PrintAsShownExpect(*Form, Job, "BitBtnPrint", "09");
}

// The row buttons stand beside the rows they fill, and every table keeps to the window's width.
TEST_F(FssCalc17bWindowTest, RowButtonsBesideTheirRows) { fss::FormRowButtons2017Expect(*Form); }

// FssCalc17b: the row buttons by the names the window gives them, each doing its row's sum.
TEST_F(FssCalc17bWindowTest, RowButtonsNamedAsTheWindowNamesThem) {
  fss::FormRowButtonNames2017Expect(*Form, {});
  // "18" has the handler of "8": both rows at once.
  fss::TFssReport &r = *Form;
  r.CellPut("T7s2c3", "");
  r.CellPut("T7s12c3", "");
  r.CellPut("T7s1c3", "10.00");
  r.CellPut("T7s7c3", "0.50");
  r.CellPut("T7s14_1c3", "2.00");
  r.CellPut("T7s17c3", "1.25");
  ClickButton(&r, "ButtonR2T7s18c2");
  EXPECT_EQ(r.Cell("T7s8c3"), "10.50");
  EXPECT_EQ(r.Cell("T7s18c3"), "3.25");
}

// FssCalc17b, table 2's "9" and "19" through the window: a balance owed by the fund is split
// into rows 10 and 11, a row 9 its parts do not make up told in a "Внимание!" box with
// "Продолжить" while rows 10, 11, 19 and 20 stand emptied behind it and row 9 holds the
// balance; a balance owed by the insurer goes into rows 19 and 20; the rows left empty show
// "0.00". The buttons leave the change mark as it was.
TEST_F(FssCalc17bWindowTest, SettlementButtonsSplitTheBalanceInTheWindow) {
  fss::TFssReport &r = *Form;
  r.Modified = false;
  const struct {
    const char *Button;
    std::vector<std::pair<const char *, const char *>> Typed, Shown;
    std::string Told;
  } cases[] = {
      {"ButtonR2T7s19c2",
       {{"T7s8c3", "0.00"},
        {"T7s18c3", "300.00"},
        {"T7s13c3", "200.00"},
        {"T7s9c3", "5.00"},
        {"T7s10c3", "7.00"},
        {"T7s11c3", "8.00"},
        {"T7s19c3", "9.00"}},
       {{"T7s9c3", "300.00"},
        {"T7s10c3", "200.00"},
        {"T7s11c3", "0.00"},
        {"T7s19c3", "0.00"},
        {"T7s20c3", "0.00"}},
       "\r\rСтр.9 не равна сумме стр.10+11!\r300.00 <> 200.00"},
      {"ButtonR2T7s9c2",
       {{"T7s8c3", "1000.00"}, {"T7s18c3", "600.00"}, {"T7s13c3", ""}, {"T7s2c1Sym3", "150.00"}},
       {{"T7s9c3", "0.00"},
        {"T7s10c3", "0.00"},
        {"T7s11c3", "0.00"},
        {"T7s19c3", "400.00"},
        {"T7s20c3", "250.00"}},
       ""},
  };
  for (const auto &c : cases) {
    for (const auto &[key, value] : c.Typed)
      r.CellPut(key, value);
    std::string told, button, behind;
    if (!c.Told.empty())
      User().In("Внимание!").Then([&](QDialog *b) {
        told = BoxText(b);
        for (const char *key : {"T7s9c3", "T7s10c3", "T7s11c3", "T7s19c3", "T7s20c3"})
          behind += r.Cell(key) + "|";
        for (const QPushButton *p : b->findChildren<QPushButton *>())
          if (p->isVisibleTo(b) && !p->text().isEmpty())
            button += QtToCp(p->text());
        b->done(mrOK);
      });
    ClickButton(&r, c.Button);
    EXPECT_EQ(User().Pending(), 0u) << c.Button;
    EXPECT_TRUE(told.starts_with(c.Told)) << c.Button << ": " << told;
    EXPECT_EQ(button, c.Told.empty() ? "" : "Продолжить") << c.Button;
    EXPECT_EQ(behind, c.Told.empty() ? "" : "300.00|||||") << c.Button;
    for (const auto &[key, value] : c.Shown)
      EXPECT_EQ(r.Cell(key), value) << c.Button << " " << key;
    EXPECT_FALSE(r.Modified) << c.Button;
  }
}

// The months' names of table 2 stand read-only beside rows 2 and 15, row 15's showing row 2's;
// row 2's are stored.
TEST_F(FssCalc17bWindowTest, MonthNamesBesideRowsTwoAndFifteen) {
  fss::FormMonthNames2017Expect(*Form);
}

// Table 1.1's list heads its columns as the form words them, each column at least as wide as its
// sample.
TEST_F(FssCalc17bWindowTest, Table11ListHeadsAndSampleWidths) {
  fss::FormListHeadsExpect(*Form->Razdel61, fss::Razdel61Captions(),
                           {"0000000000", "000000000000", "99.99.99", "0000", "0000000.00",
                            "0000000.00", "0000000.00", "0000000.00", "0000000.00", "0000000.00",
                            "0000000.00", "0000000.00", "0000000.00", "0000000.00", "00.00%",
                            "00.00%"});
  EXPECT_EQ(fss::Razdel61Captions().front(), "Рег.№ ФСС организации");
  EXPECT_EQ(Form->Razdel61->Totals, nullptr);
}

// The 2017.07 window heads table 1's months, table 3's sum and table 5's counts as its print
// does from the same labels.
TEST_F(FssCalc17bWindowTest, TableHeadsWordedAsThePrint) {
  fss::FormHeadsAsPrinted2017Expect(
      *Form, "в том числе за последние три месяца отчетного периода",
      "Общее количество рабочих мест страхователя",
      "Количество рабочих мест, в отношении которых проведена специальная оценка условий труда "
      "(аттестация рабочих мест по условиям труда) *",
      "из них отнесенных к вредным и (или) опасным условиям труда",
      {"стр. 1  Специальная оценка условий труда", "стр. 2  Медицинские осмотры"});
}

// The 2017.07 list of table 1.1 opens with an empty column 0 of its own: 16 pixels, no head, no
// text and no picture in its rows, and no side head beside it.
TEST_F(FssCalc17bWindowTest, Table11ListLedByAnEmptyNarrowColumn) {
  fss::FormListRowMarksExpect(*Form, *Form->Razdel61,
                              {"0201234567", "7701234567", "01.11", "3", "1000.00"}, false);
  const QTableWidget *list = Form->Razdel61->List;
  EXPECT_TRUE(list->verticalHeader()->isHidden());
  ASSERT_EQ(list->columnCount(), 17);
  EXPECT_EQ(QtToCp(list->horizontalHeaderItem(1)->text()), "Рег.№ ФСС организации");
  EXPECT_EQ(QtToCp(list->item(0, 1)->text()), "0201234567");
}

// Table 5's places neither of its rows fills are a read-only "X", not stored; every column
// head of the tables stands whole, its wrapped lines all shown.
TEST_F(FssCalc17bWindowTest, TableFiveUnfilledPlacesFixedAndColumnHeadsWhole) {
  fss::FormFixedCellsExpect(*Form,
                            {"T10s1k7", "T10s1k8", "T10s2k3", "T10s2k4", "T10s2k5", "T10s2k6"});
  EXPECT_GT(fss::FormHeadsWholeExpect(*Form), 20);
}

// Each page's headings stand at its top, word-wrapped; after the window narrows and the page
// changes they take the height their text needs at the new width.
TEST_F(FssCalc17bWindowTest, HeadingsWrapToThePagesWidth) {
  fss::TFssReport &r = *Form;
  for (const fss::THeading &h : Headings()) {
    auto *page = r.PageControl1->findChild<QWidget *>(CpToQt(h.Page));
    ASSERT_NE(page, nullptr) << h.Page;
    auto *label = page->findChild<QLabel *>(CpToQt(h.Name));
    ASSERT_NE(label, nullptr) << h.Name;
    EXPECT_EQ(QtToCp(label->text()), h.Caption);
    EXPECT_TRUE(label->wordWrap());
  }
  const auto label = [&r](const char *Name) { return r.findChild<QLabel *>(CpToQt(Name)); };
  const auto page = [&r](const char *Name) {
    r.PageControl1->setCurrentWidget(r.findChild<QWidget *>(CpToQt(Name)));
    QTest::qWait(20);
  };
  r.resize(3600, 700);
  r.show();
  page("TabSheetT5");
  QLabel *note = label("LabelR2T10down0");
  const int wide = note->heightForWidth(note->width());
  EXPECT_GE(note->height(), wide);
  const int narrow = r.minimumSizeHint().width();
  r.resize(narrow, 700);
  QTest::qWait(20);
  EXPECT_LT(note->width(), narrow);
  // More lines at the narrow width, all of them shown.
  EXPECT_GT(note->heightForWidth(note->width()), wide);
  EXPECT_GE(note->height(), note->heightForWidth(note->width()));
  page("TabSheetR2T61");
  for (const char *name : {"LabelR2T61_Top0", "LabelR2T61_Top1"}) {
    QLabel *l = label(name);
    EXPECT_LT(l->width(), narrow) << name;
    EXPECT_GE(l->height(), l->heightForWidth(l->width())) << name;
  }
  r.hide();
}

// Table 1.1 unticked: its headings stand together under the presence mark, each as tall as its
// lines, the free space below them; ticked, the list takes that space.
TEST_F(FssCalc17bWindowTest, Table11HeadingsStayUnderTheMarkWhileTheListIsHidden) {
  fss::TFssReport &r = *Form;
  r.resize(1366, 708);
  r.show();
  r.PageControl1->setCurrentWidget(r.findChild<QWidget *>(QStringLiteral("TabSheetR2T61")));
  QTest::qWait(20);
  auto *tick = r.findChild<QCheckBox *>(QStringLiteral("CheckBoxR2T61ok"));
  ASSERT_FALSE(tick->isChecked());
  tick->click();
  tick->click();
  QTest::qWait(20);
  ASSERT_FALSE(r.findChild<QWidget *>(QStringLiteral("PanelR2T61"))->isVisible());
  int bottom = tick->geometry().bottom();
  for (const char *name : {"LabelR2T61_Top0", "LabelR2T61_Top1"}) {
    auto *l = r.findChild<QLabel *>(CpToQt(name));
    ASSERT_NE(l, nullptr) << name;
    EXPECT_LE(l->height(), l->heightForWidth(l->width()) + 4) << name;
    EXPECT_LE(l->geometry().top(), bottom + 20) << name;
    bottom = l->geometry().bottom();
  }
  tick->click();
  QTest::qWait(20);
  QWidget *panel = r.findChild<QWidget *>(QStringLiteral("PanelR2T61"));
  EXPECT_GT(panel->height(), r.PageControl1->currentWidget()->height() / 2);
  r.hide();
}

// The title page reads as the form: the tabs' captions, the lists' items, the tick's caption,
// the address clear button's hint, the name only filled from the card, and the
// representative's document line enabled only for the representative or no signer.
TEST_F(FssCalc17bWindowTest, TitlePageReadsAsTheForm) {
  fss::TFssReport &r = *Form;
  EXPECT_EQ(fss::FormTabs(r),
            (std::vector<std::string>{"Ти&тульный", "Таблица &1", "Таблица 1.1", "Таблица &2",
                                      "Таблица &3", "Таблица &4", "Таблица &5"}));
  const auto items = [&r](const char *Name) {
    std::vector<std::string> texts;
    auto *c = static_cast<QComboBox *>(r.Control(Name));
    for (int i = 0; i < c->count(); ++i)
      texts.push_back(QtToCp(c->itemText(i)));
    return texts;
  };
  EXPECT_EQ(items("ComboBoxBudv"),
            (std::vector<std::string>{"--- === НЕТ === ---", "1 - Федеральный бюджет",
                                      "2 - Бюджет субъекта Российской Федерации",
                                      "3 - Бюджет муниципального образования",
                                      "4 - Смешанное финансирование"}));
  EXPECT_EQ(
      items("ComboBoxUpoln"),
      (std::vector<std::string>{"1 - страхователь", "2 - уполномоченный представитель страхователя",
                                "3 - правопреемник"}));
  EXPECT_EQ(QtToCp(r.CheckBoxBefOK->text()),
            "Выполнять расчет полей \"Предыдущий период\" при автоматическом расчете (в т.ч. "
            "при \"Импорте\")");
  EXPECT_EQ(QtToCp(r.Control("BitBtnARusClear")->toolTip()), "Стереть адрес по КЛАДР");
  // The disabled persons' count captioned as the print captions it.
  EXPECT_EQ(fss::FormLabel(r, "LabelInval"), "Численность работающих инвалидов");
  EXPECT_TRUE(r.EditName->isReadOnly());
  auto *signer = static_cast<QComboBox *>(r.Control("ComboBoxUpoln"));
  for (const auto &[item, enabled] :
       std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}, {-1, true}}) {
    signer->setCurrentIndex(item);
    EXPECT_EQ(r.Control("EditDocUpoln")->isEnabled(), enabled) << item;
    EXPECT_EQ(r.Control("LabelDocUpoln")->isEnabled(), enabled) << item;
  }
}

// The title page from the top as the form lays it: the codes, the name, the period's line with
// its number after "/", the legal form, the address, the counts, the signer and the contacts;
// the Tab key walks the rows so.
TEST_F(FssCalc17bWindowTest, TitlePageRowsInTheFormsOrder) {
  fss::TFssReport &r = *Form;
  fss::FormLinesTopDownExpect(
      r, {"EditStrNum",    "EditStrNumObos", "EditKod_Podch", "EditINN",        "EditKPP",
          "EditOGRN",      "EditName",       "EditNomKorr",   "ComboBoxPeriod", "EditYear",
          "RadioButtonUL", "ComboBoxLikvid", "EditARus",      "EditKolRab",     "EditInval",
          "EditRabVred",   "EditR2OKVED",    "ComboBoxBudv",  "EditStr",        "EditKopDoc",
          "ComboBoxUpoln", "EditDocUpoln",   "EditNameRuk",   "EditTelIsp",     "EditEmail",
          "CheckBoxBefOK"});
  QWidget *period = r.Control("ComboBoxPeriod"), *number = r.Control("EditPromRas");
  EXPECT_TRUE(fss::SameLineBefore(period, number));
  QLabel *slash = nullptr;
  for (QLabel *l : r.PageControl1->widget(0)->findChildren<QLabel *>())
    if (QtToCp(l->text()) == "/")
      slash = l;
  ASSERT_NE(slash, nullptr);
  EXPECT_TRUE(fss::SameLineBefore(period, slash));
  EXPECT_TRUE(fss::SameLineBefore(slash, number));
  EXPECT_EQ(r.Control("EditKod_Podch")->nextInFocusChain(), r.Control("EditINN"));
  EXPECT_EQ(r.Control("EditKPP")->nextInFocusChain(), r.Control("EditOGRN"));
  r.hide();
}

// The address line is led by its directory button, "Адрес по КЛАДР", in the caption's place, its
// clear button beside it; no caption "Адрес".
TEST_F(FssCalc17bWindowTest, AddressLineLedByItsDirectoryButton) {
  fss::FormAddressLedByItsButtonExpect(*Form);
}

// The window fits a screen of 1366 by 768: its pages scroll, the bottom row stays on it.
TEST_F(FssCalc17bWindowTest, FitsTheSmallScreen) {
  const QSize least = Form->minimumSizeHint();
  EXPECT_LE(least.width(), 1366) << least.width();
  EXPECT_LE(least.height(), 768 - 60) << least.height(); // the window's frame and title
  // On such a screen the title page scrolls down, never sideways.
  Form->resize(1366, 708);
  Form->show();
  QTest::qWait(20);
  auto *title = Form->findChild<QScrollArea *>(QStringLiteral("ScrollBoxMain"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->horizontalScrollBar()->maximum(), 0);
  EXPECT_GT(title->verticalScrollBar()->maximum(), 0);
  EXPECT_TRUE(Form->BitBtnOK->isVisible());
  Form->hide();
}

// The tables' rows read as the form names them, and the calculation buttons carry their hints.
TEST_F(FssCalc17bWindowTest, RowsCaptionedAndButtonsHinted) {
  fss::TFssReport &r = *Form;
  const auto labelled = [&r](const char *Page, const std::string &Caption) {
    for (QLabel *l : r.Control(Page)->findChildren<QLabel *>())
      if (QtToCp(l->text()) == Caption)
        return true;
    return false;
  };
  for (const auto &[page, caption] : std::vector<std::pair<const char *, std::string>>{
           {"TabSheetT1", "стр. 1  Сумма выплат и иных вознаграждений"},
           {"TabSheetT1", "стр. 9  Размер страхового тарифа с учетом скидки (надбавки) (%)"},
           {"TabSheetT2", "стр. 1.1  Задолженность за территориальным органом Фонда на начало "
                          "расчетного периода"},
           {"TabSheetT2", "стр. 19  Задолженность за плательщиком на конец отчетного периода"},
           {"TabSheetT3", "стр. 2  из них: в пользу работающих по внешнему совместительству"},
           {"TabSheetT4", "стр. 4  Всего пострадавших (застрахованных)"},
           {"TabSheetT5", "стр. 2  Медицинские осмотры"},
           {"TabSheetT2", "Пред.\nза предыдущий отчетный период"}})
    EXPECT_TRUE(labelled(page, caption)) << caption;
  for (const auto &[button, hint] : std::vector<std::pair<const char *, std::string>>{
           {"ButtonR2T7s2c1d2", "Рассчитать сумму за отчетный квартал"},
           {"ButtonR2T7s8c2", "Рассчитать стр.8 и 18"},
           {"ButtonR2T7s18c2", "Рассчитать стр.8 и 18"},
           {"ButtonR2T7s9c2", "Расчет (стр.18-стр.8, если >=0) (а также стр.10, 11, 19, 20)"},
           {"ButtonR2T7s19c2", "Расчет (стр.8-стр.18, если >=0) (а также стр.9, 10, 11, 20)"},
           {"ButtonR2T8s10c2", "Рассчитать (стр.1+4+7+9)"},
           {"ButtonR2T9s4c2", "Рассчитать (стр.1+3)"}}) {
    QWidget *b = r.Control(button);
    ASSERT_NE(b, nullptr) << button;
    EXPECT_EQ(QtToCp(b->toolTip()), hint) << button;
  }
}

// Сл. период carries its hint and stays as it stands while its question is open; of the bottom
// row only it and the import have a hint.
TEST_F(FssCalc17bWindowTest, NextPeriodButtonHintedAndOpenWhileItAsks) {
  fss::TFssReport &r = *Form;
  for (QPushButton *b : {r.BitBtnCheck, r.BitBtnPrint, r.BitBtnXml, r.BitBtnOK, r.BitBtnCancel})
    EXPECT_TRUE(b->toolTip().isEmpty()) << QtToCp(b->objectName());
  EXPECT_EQ(QtToCp(r.BitBtnImport->toolTip()), "Импорт данных из программы \"Страхвес\"");
  EXPECT_EQ(QtToCp(r.BitBtnNext->toolTip()), "Установить следующий период");
  r.TitleSet("ГОД", "2017");
  r.TitleSet("ПЕР", "09");
  bool enabled = false;
  User().In("Внимание!").Then([&](QDialog *b) {
    enabled = r.BitBtnNext->isEnabled();
    b->done(mrCancel);
  });
  ClickButton(&r, "BitBtnNext");
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_TRUE(enabled);
  EXPECT_EQ(r.PeriodCode(), "09");
}

TEST_F(FssCalc17bWindowTest, NextPeriodCarriesWithinAndAcrossTheYear) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ГОД", "2017");
  r.TitleSet("ПЕР", "09");
  r.TitleSet("НКР", "003");
  r.CellPut("T6s1k3", "600.00");
  r.CellPut("T7s2c3", "150.00");
  r.CellPut("T7s19c3", "77.00");
  r.Razdel61->Store.Add({"1", "2", "3", "4", "500.00", "50.00"});
  User().In("Внимание!").Answer(mrOK);
  NextPeriodRun(r, false);
  EXPECT_EQ(r.PeriodCode(), "12");
  EXPECT_EQ(r.Title("НКР"), "0");
  EXPECT_EQ(r.Cell("T6s1kB"), "600.00");
  EXPECT_EQ(r.Cell("T7s2c1d1"), "150.00");
  EXPECT_EQ(r.Cell("T7s2B"), "150.00");
  EXPECT_EQ(r.Razdel61->Store.Value(0, "П61_у"), "500.00");

  r.TitleSet("ГОД", "2018");
  User().In("Внимание!").Answer(mrOK);
  NextPeriodRun(r, true); // the turn of the year is asked even so
  EXPECT_EQ(r.PeriodCode(), "03");
  EXPECT_EQ(r.Title("ГОД"), "2019");
  EXPECT_EQ(r.Cell("T6s1kB"), "0.00");
  EXPECT_EQ(r.Cell("T7s1c3"), "77.00");
  EXPECT_EQ(r.Cell("T7s1B"), "77.00");
  EXPECT_EQ(r.Cell("T7s2c1d1"), "0.00");
  EXPECT_EQ(r.Razdel61->Store.Value(0, "П61_у"), "");

  r.TitleSet("ПЕР", "12");
  User().In("Сообщение").Answer(mrOK); // "Нет следующего отчетного периода!"
  NextPeriodRun(r, false);
  EXPECT_EQ(r.PeriodCode(), "12");
  EXPECT_EQ(r.Title("ГОД"), "2019");
}

TEST_F(FssCalc17bWindowTest, XmlFileMatchesItsGoldenFile) {
  fss::TFssReport &r = *Form;
  for (const auto &[key, value] :
       std::vector<std::pair<std::string, std::string>>{{"StrNum", "1234567890"},
                                                        {"Kod_Podch", "12345"},
                                                        {"ГОД", "2017"},
                                                        {"ПЕР", "09"},
                                                        {"НКР", "000"},
                                                        {"INN", "7701234560"},
                                                        {"KPP", "770101001"},
                                                        {"OGRN", "1027700000008"},
                                                        {"ЧСЛ", "12"},
                                                        {"ИНВ", "1"},
                                                        {"Budv", "2"},
                                                        {"Upoln", "2"},
                                                        {"УЛЧ", "Доверенность № 1"},
                                                        {"БОСС", "Петров Петр Петрович"}})
    r.TitleSet(key, value);
  TextSet(r.EditName, "ООО \"Ромашка & <Сын>\"");
  for (const auto &[key, value] :
       std::vector<std::pair<std::string, std::string>>{{"T6s3k3", "1000"},
                                                        {"T6s3k4", "300"},
                                                        {"T6s5k3", "0.2"},
                                                        {"T6s9k3", "0.20"},
                                                        {"T7s2c1Sym1", "0.6"},
                                                        {"T7s16c1pn2", "17"},
                                                        {"T7s16c1pd2", "20.09.2017"},
                                                        {"T7s16c1Sym2", "0.60"},
                                                        {"T7s8c3", "-5"},
                                                        {"T8s1c3", "3"},
                                                        {"T8s1c4", "1500"},
                                                        {"T10s1k3", "10"},
                                                        {"T9s1c3", "2"}})
    r.CellPut(key, value);
  for (const char *tick : {"CheckBoxR2T8ok", "CheckBoxR2T10ok", "CheckBoxR2T61ok"})
    static_cast<QCheckBox *>(r.Control(tick))->setChecked(true);
  r.Razdel61->Store.Add(
      fss::Razdel61Normalized({"0201234567", "7701234560", "01.11", "3", "1000", "0", "", "", "100",
                               "", "", "", "", "", "1.5", "1.5"}));
  r.Razdel61->Store.Add(fss::Razdel61Normalized({"0301234567", "7801234564", "02.10", "1"}));
  fss::TSpisXml file(nullptr, F4Edition(), XmlDataOf(r), "1234567890_2017_09.xml", Job);
  file.FileBuild();
  file.SaveDialogInit();
  EXPECT_EQ(file.SaveDialog1.FileName, "1234567890_2017_09.xml");
  const std::string name = file.SaveDialog1.FileName;
  ASSERT_TRUE(file.FileSaveQuiet());
  EXPECT_EQ(FileBytes(Job + name), Golden(name));
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--noout", Job + "1234567890_2017_09.xml"}, out), 0) << out;

  // "&Закрыть" while the file is built: the file is completed, and the box says its text between
  // an empty line above and below, as every box of the form.
  EXPECT_EQ(fss::CancelledBuildBox(file), "\rФормирование сведений ОТМЕНЕНО!\r");
  EXPECT_EQ(file.Lines.back(), "</F4REPORT>");
}

// The signer's name pasted with control characters: the edit drops them, so the file goes out
// readable; a value that still holds one (from a card written elsewhere) fails the file's build
// and its save, and nothing is written.
TEST_F(FssCalc17bWindowTest, ControlCharactersPastedNeverReachTheFile) {
  fss::TFssReport &r = *Form;
  r.TitleSet("StrNum", "1234567890");
  r.show();
  auto *signer = qobject_cast<QLineEdit *>(r.Control("EditNameRuk"));
  ASSERT_NE(signer, nullptr);
  signer->setFocus();
  signer->clear();
  QGuiApplication::clipboard()->setText(QStringLiteral("A\x01"
                                                       "B\x07"
                                                       "C\x1b"
                                                       "E"));
  QTest::keyClick(signer, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(QtToCp(signer->text()), "ABCE");
  {
    fss::TSpisXml file(nullptr, F4Edition(), XmlDataOf(r), "pasted.xml", Job);
    file.FileBuild();
    file.SaveDialogInit();
    ASSERT_TRUE(file.FileSaveQuiet());
    EXPECT_NE(FileBytes(Job + "pasted.xml").find(" CEO=\"ABCE\""), std::string::npos);
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", Job + "pasted.xml"}, out), 0) << out;
  }
  r.hide();
  TXmlData data = XmlDataOf(r);
  data.Values["БОСС"] = "A\x01"
                        "B\x07"
                        "C\x1b"
                        "E";
  fss::TSpisXml file(nullptr, F4Edition(), data, "held.xml", Job);
  User().Then([&](QDialog *d) {
    EXPECT_TRUE(EFFileBuiltWait(d));
    EXPECT_FALSE(file.BitBtnSave->isEnabled());
    file.SaveDialogInit();
    EXPECT_FALSE(file.FileSaveQuiet());
    d->done(mrCancel);
  });
  User().Then([](QDialog *d) {
    EXPECT_NE(BoxText(d).find("Значение \"CEO\" содержит управляющий символ (код 1):"),
              std::string::npos);
    d->done(mrOK);
  });
  User().Then([](QDialog *d) {
    EXPECT_EQ(BoxText(d).find("успешно"), std::string::npos);
    d->done(mrCancel);
  });
  file.ModalShow();
  EXPECT_FALSE(std::filesystem::exists(Job + "held.xml"));
}

// The 2017.07 file's address line: a field of blanks writes CADDR empty, unlike OGRN, the phone,
// the e-mail and OKVED.
TEST_F(FssCalc17bWindowTest, XmlAddressLineLeftOutOnlyWhenItsFieldIsEmpty) {
  fss::FormXmlTitleBlanksExpect(*Form, F4Edition(), Job);
}

// The KPP goes into the file padded to nine digits, or as typed when it holds letters.
TEST_F(FssCalc17bWindowTest, XmlKppWrittenWithItsLetters) {
  fss::FormXmlKppExpect(*Form, F4Edition(), Job);
}

// The file's window shows its first label, "Заголовок файла", as the build starts.
TEST_F(FssCalc17bWindowTest, XmlWindowShowsTheHeaderLabelFirst) {
  EXPECT_EQ(fss::FormXmlFirstLabelShown(*Form, F4Edition(), Job), "Заголовок файла");
}

// The gauge steps once each part of the file is written, and the window shows every step as it
// is taken: after the head lines, the title, the calculation with its payment order, the units'
// label and the rows of table 1.1.
TEST_F(FssCalc17bWindowTest, XmlGaugeStepsAfterEachPartAndShowsIt) {
  fss::TFssReport &r = *Form;
  r.CellPut("T7s16c1pn1", "17");
  static_cast<QCheckBox *>(r.Control("CheckBoxR2T61ok"))->setChecked(true);
  r.Razdel61->Store.Add(fss::Razdel61Normalized({"0201234567", "7701234560", "01.11", "3"}));
  fss::FormXmlStepsExpect(r, F4Edition(), Job,
                          {{"Заголовок файла", "<?F4FORM", true},
                           {"Титул", "<TITLE", true},
                           {"Расчет", "</F4INFO>", true},
                           {"Самостоятельные классификационные единицы", "</F4INFO>", true},
                           {"Таблица 1.1", "<F4DOGOV", true}});
}

// The numbers, codes and counts of the title page take digits only, the KPP its own characters,
// the OKVED code a point for a comma; "XML-Фа&йл" stays off while the file's window is open.
TEST_F(FssCalc17bWindowTest, TitleFieldsFilteredAndTheXmlButtonOffWhileItsFileIsOpen) {
  fss::TFssReport &r = *Form;
  fss::FormTypingExpect(r, {{"EditINN", "77a0-1 2", "77012"},
                            {"EditOGRN", "10x2", "102"},
                            {"EditKod_Podch", "1/2", "12"},
                            {"EditStrNumObos", "0 1", "01"},
                            {"EditStr", "3a", "3"},
                            {"EditKopDoc", "-4", "4"},
                            {"EditKPP", "7701AB00x1", "7701AB001"},
                            {"EditR2OKVED", "01,11", "01.11"},
                            {"EditTelIsp", "8-800 a", "8-800 a"}});
  r.TitleSet("ГОД", "2017");
  r.TitleSet("ПЕР", "09");
  r.TitleSet("СТЦ", "3");
  EXPECT_EQ(fss::FormButtonWhileXmlOpen(r, "BitBtnXml"), "off, on");
}

TEST_F(FssCalc17bWindowTest, TableOneOneRowsAddedEditedAndDeleted) {
  fss::TFssReport &r = *Form;
  fss::TRazdel61 &t = *r.Razdel61;
  t.Store.Add({"0201234567", "7701234567", "01.11", "3", "100.00"});
  t.Show();
  // Delete with no row selected does nothing.
  t.List->clearSelection();
  t.Delete();
  EXPECT_EQ(t.Store.Count(), 1);
  t.List->selectRow(0);
  // Add starts from the selected row; Отменить leaves the list and the mark alone.
  User().In("FormRazdel61").Then([](QDialog *d) {
    EXPECT_EQ(TextOf(ChildNamed(d, "EditFSSNum")), "0201234567");
    EXPECT_NE(ChildNamed(d, "EditTarifItog"), nullptr);
    // Headed by the organisation; a base's disabled workers' part beside it in the same row.
    EXPECT_EQ(LabelText(d, "LabelTop"), "Сведения о принимающей организации");
    for (const auto &[base, part] :
         std::vector<std::pair<const char *, const char *>>{{"EditSumVsego", "EditInvVsego"},
                                                            {"EditBefore", "EditInvBefore"},
                                                            {"EditMonth3", "EditInv3"}}) {
      const QWidget *b = ChildNamed(d, base), *p = ChildNamed(d, part);
      EXPECT_EQ(b->y(), p->y()) << part;
      EXPECT_LT(b->x(), p->x()) << part;
    }
    ClickButton(d, "BitBtnCancel");
  });
  ClickButton(&r, "PanelR2T61LxMasterBitBtnAdd");
  EXPECT_EQ(t.Store.Count(), 1);
  EXPECT_FALSE(r.Modified);
  // The tariff typed with a comma keeps one decimal.
  User().In("FormRazdel61").Then([](QDialog *d) {
    Type(d, "EditTarif", "1,25");
    EXPECT_EQ(TextOf(ChildNamed(d, "EditTarif")), "1.2");
    ClickButton(d, "BitBtnOK");
  });
  ClickButton(&r, "PanelR2T61LxMasterBitBtnEdit");
  EXPECT_EQ(t.Store.Value(0, "П61_%"), "1.2");
  EXPECT_TRUE(r.Modified);
  User().In("Внимание!").Answer(mrOK);
  ClickButton(&r, "PanelR2T61LxMasterBitBtnDel");
  EXPECT_EQ(t.Store.Count(), 0);
}

TEST_F(FssCalc17bWindowTest, TableOneOneAddKeepsTheSelection) {
  fss::FormRazdel61AddKeepsTheSelectionExpect(*Form);
}

TEST(FssCalc17bXml, FileNamesAndConversions) {
  EXPECT_EQ(fss::F4FileName(" 1234567890 ", "2017", "09"), "1234567890_2017_09.xml");
  EXPECT_EQ(fss::F4FileName("1234567890", "2017", ""), "1234567890_2017_.xml");
  EXPECT_EQ(fss::IntTextPadOf("012345678", 9), "012345678");
  EXPECT_EQ(fss::DecTextOf("", 1), "0.0");
  EXPECT_EQ(fss::DecTextOf("-0.001", 2), "0.00");
  EXPECT_EQ(fss::IsoDateOfDMY(""), "--");
  EXPECT_EQ(fss::IsoDateOfDMY("05.10.2017"), "2017-10-05");
  EXPECT_EQ(fss::IsoDateOfYMD("20171015"), "2017-10-15");
}

// A Main.LXB with the card "Основные" holding Keys.
void MainWrite(const std::string &File,
               const std::vector<std::pair<std::string, std::string>> &Keys) {
  auto record = RecordMake();
  record->FileNameSet(File);
  auto &ini = static_cast<TLxIni &>(*record);
  ini.OnValuesWrite = [&Keys](TLxIni &, TLxBase &Card) {
    for (const auto &[k, v] : Keys)
      Card.FieldSet(k, v);
  };
  ASSERT_TRUE(ini.CardSaveCall());
}

TEST_F(FssCalc17bTest, KindChangeRemovesTheKeysTheOtherKindLacks) {
  std::string list;
  EXPECT_TRUE(TestHost().VeveChangePossible("FssCalc17a", "|", list));
  EXPECT_EQ(list, "FssCalc17b|FssCalc16b");
  EXPECT_TRUE(TestHost().VeveChangePossible("FssCalc17b", "|", list));
  EXPECT_EQ(list, "FssCalc17a");
  list = "as was";
  EXPECT_FALSE(TestHost().VeveChangePossible("FssCalc16b", "|", list));
  EXPECT_EQ(list, "as was");
  EXPECT_FALSE(TestHost().VeveChange("FssCalc17b", "FssCalc16b"));

  // No record yet: nothing to convert, the kind changes, and the box says nothing was converted.
  std::string notice;
  User().In("Сообщение").Then([&notice](QDialog *b) {
    notice = BoxText(b);
    b->done(mrOK);
  });
  EXPECT_TRUE(TestHost().VeveChange("FssCalc17b", "FssCalc17a"));
  EXPECT_EQ(notice, "\rДанные НЕ БЫЛИ преобразованы,\rно \"Вид документа\" изменен.\r\r"
                    "Проверьте правильность заполнения документа!\r");

  MainWrite(Job + "Main.LXB", {{"Budv", "1"},
                               {"T7s1_1c3", "1.00"},
                               {"T7s1_1B", "2.00"},
                               {"T7s14_1c3", "3.00"},
                               {"T7s14_1B", "4.00"},
                               {"T7s1c3", "5.00"}});
  {
    // Held by another user: the conversion fails and the file stays as it was.
    const std::string before = FileBytes(Job + "Main.LXB");
    TLxBase held;
    held.FileNameSet(Job + "Main.LXB");
    ASSERT_TRUE(held.BaseOpen());
    User().Answer(mrCancel); // the engine's retry box
    User().In("Сообщение").Answer(mrOK);
    EXPECT_FALSE(TestHost().VeveChange("FssCalc17b", "FssCalc17a"));
    held.BaseClose();
    EXPECT_EQ(FileBytes(Job + "Main.LXB"), before);
  }
  User().In("Сообщение").Then([&notice](QDialog *b) {
    notice = BoxText(b);
    b->done(mrOK);
  });
  EXPECT_TRUE(TestHost().VeveChange("FssCalc17b", "FssCalc17a"));
  EXPECT_EQ(notice, "\rДанные преобразованы успешно,\rно некоторых сведений может недоставать\r"
                    "или они могут быть некорректными\r(см. \"Таблица 2\", поля \"На "
                    "начало...\").\r\rПроверьте правильность заполнения документа!\r");
  const auto card = MainCard();
  for (const char *gone : {"Budv", "T7s1_1c3", "T7s1_1B", "T7s14_1c3", "T7s14_1B"})
    EXPECT_EQ(card.count(gone), 0u) << gone;
  EXPECT_EQ(card.at("T7s1c3"), "5.00");
}

} // namespace
} // namespace fsscalc17b

namespace fsscalc17b {
namespace {

// The import over the funds product's files of 2017 beside the installation.
class FssCalc17bImportTest : public FssCalc17bWindowTest {
protected:
  FssCalc17bImportTest() {
    std::filesystem::create_directories(OsNativePath(Year));
    std::filesystem::create_directories(OsNativePath(Staff));
    TestHost().Globals().ProductFoldersSet({"Ordel/Data", "Vesk10/Data"});
    Form->TitleSet("ГОД", "2017");
  }
  void Sources(const std::vector<TFundsPerson> &Persons) {
    ASSERT_TRUE(FundsInitMake(Year + "Init.LXB", {{"ФСС", "0.2"}, {"ФССИНВ", "60"}}));
    ASSERT_TRUE(DedUzavMake(Year + "DedUzav.LXB", Persons));
    ASSERT_TRUE(PersonnelMainMake(Staff + "Main.LXB",
                                  {{{"К", "1"}, {"ФН", "7"}, {"ФФ", "Иванов"}, {"ФИ", "Иван"}}}));
  }
  // The import with its boxes answered: the notice, the difference of row 2 when it comes,
  // then the end.
  void Import(bool Difference) {
    User().In("Внимание!").Answer(mrOK);
    if (Difference)
      User().In("Внимание!").Answer(mrOK);
    User().In("Сообщение").Answer(mrOK);
    ImportRun(*Form);
  }
  const std::string Year = Tmp / "Vesk10/Data/2017/", Staff = Tmp / "Ordel/Data/2017/";
};

std::vector<std::string> Monthly(const std::string &Value, int Months) {
  return std::vector<std::string>(size_t(Months), Value);
}

TFundsPerson Person(const std::string &Code, const std::string &Tariff,
                    std::vector<std::string> Pays, std::vector<TFixtureGroup> Groups = {}) {
  return {Code, Tariff, {{"ИТ", std::move(Pays)}}, std::move(Groups), {}};
}

TEST_F(FssCalc17bImportTest, SumsThePeriodsPaymentsAndTheirAccrual) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ПЕР", "06");
  Sources({Person("1", "01", Monthly("100", 6)),
           Person("2", "03", Monthly("50", 6), {{"ТРк", "2010", "ТР", {"0", "0", "0", "10"}}})});
  r.CheckBoxBefOK->setChecked(true);
  Import(false);
  EXPECT_EQ(r.Cell("T6s1k3"), "900.00");
  EXPECT_EQ(r.Cell("T6s1k4"), "150.00");
  EXPECT_EQ(r.Cell("T6s1kB"), "450.00");
  EXPECT_EQ(r.Cell("T6s2k4"), "10.00");
  EXPECT_EQ(r.Cell("T6s3k4"), "140.00");
  // Only the disabled person's base enters row 4.
  EXPECT_EQ(r.Cell("T6s4k3"), "290.00");
  EXPECT_EQ(r.Cell("T6s4k4"), "40.00");
  EXPECT_EQ(r.Cell("T6s5k3"), "0.2");
  // rnd(0.2 * (140 - 40 + 40 * 60 / 100) / 100) = 0.25
  EXPECT_EQ(r.Cell("T7s2c1Sym1"), "0.25");
  // Twice: the same, the targets emptied first.
  Import(false);
  EXPECT_EQ(r.Cell("T6s1k3"), "900.00");
  EXPECT_EQ(r.Cell("T6s4k3"), "290.00");
}

// With the tick off the previous-period fields stay as typed, and a start of row 2 that
// differs from its previous period is told.
TEST_F(FssCalc17bImportTest, WithoutTheTickThePreviousPeriodStays) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ПЕР", "06");
  Sources({Person("1", "01", Monthly("100", 6))});
  r.CheckBoxBefOK->setChecked(false);
  r.CellPut("T6s1kB", "7.00");
  r.CellPut("T7s2B", "1.00");
  // The difference's box, between the line breaks that frame every message.
  std::string told;
  User().In("Внимание!").Answer(mrOK);
  User().In("Внимание!").Then([&told](QDialog *b) {
    told = BoxText(b);
    b->done(mrOK);
  });
  User().In("Сообщение").Answer(mrOK);
  ImportRun(r);
  EXPECT_TRUE(told.starts_with("\r\rОбнаружено различие между значениями\rТаб.2 стр.2 \"на начало "
                               "отчетного периода\" и\rТаб.2 стр.2 \"Предыдущий период\"\r(0.60 "
                               "<> 1.00).\r\rТакое может быть только в том случае,"))
      << told;
  EXPECT_TRUE(told.ends_with("\rСейчас расчет полей \"Предыдущий период\" ОТКЛЮЧЕН!\r\r")) << told;
  EXPECT_EQ(r.Cell("T6s1k3"), "600.00");
  EXPECT_EQ(r.Cell("T6s1kB"), "7.00");
  EXPECT_EQ(r.Cell("T7s2B"), "1.00");
}

TEST_F(FssCalc17bImportTest, FirstMonthAccrualOfTheCase) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ПЕР", "09");
  std::vector<std::string> a(12, ""), b(12, "");
  a[6] = "900";
  b[6] = "100";
  // A person the personnel file lacks is named by the card code in the log.
  Sources({Person("1", "", a), Person("9", "03", b)});
  Import(false);
  EXPECT_EQ(r.Cell("T6s3k4"), "1000.00");
  EXPECT_EQ(r.Cell("T6s4k4"), "100.00");
  EXPECT_EQ(r.Cell("T7s2c1Sym1"), "1.92");
  // Rows 8 and 19 follow from the accrual.
  EXPECT_EQ(r.Cell("T7s8c3"), "1.92");
  EXPECT_EQ(r.Cell("T7s19c3"), "1.92");
}

// The 2017.07 import keeps its button disabled while its boxes are up, and enables it again at
// the end; with no period chosen no month is read (a person's groups of exempt sums included).
TEST_F(FssCalc17bImportTest, ButtonDisabledWhileRunningAndNoPeriodReadsNoMonth) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ПЕР", "");
  Sources({Person("1", "03", Monthly("100", 12), {{"ТРк", "2010", "ТР", Monthly("10", 12)}})});
  std::vector<bool> enabled;
  const auto seen = [&](QDialog *b) {
    enabled.push_back(r.BitBtnImport->isEnabled());
    b->done(mrOK);
  };
  User().In("Внимание!").Then(seen).In("Сообщение").Then(seen);
  ImportRun(r);
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(enabled, (std::vector<bool>{false, false}));
  EXPECT_TRUE(r.BitBtnImport->isEnabled());
  for (const char *key : {"T6s1k3", "T6s2k3", "T6s4k3", "T6s1k6", "T6s2k6"})
    EXPECT_EQ(FloatOfStr(r.Cell(key)), 0) << key << " " << r.Cell(key);
  EXPECT_EQ(r.Cell("T7s2c1Sym1"), "0.00");
  // Refused for a missing source, the button comes back too.
  std::filesystem::remove(OsNativePath(Year + "DedUzav.LXB"));
  enabled.clear();
  User().In("Внимание!").Then(seen).In("Внимание!").Then(seen);
  ImportRun(r);
  EXPECT_EQ(enabled, (std::vector<bool>{false, false}));
  EXPECT_TRUE(r.BitBtnImport->isEnabled());
}

// The closing box of FssCalc17b's import stands over the cells as the import wrote them: the
// tariff as the rates card gives it ("Заполни" without its item) and, with the previous period
// summed, row 4's previous period "0.00" without a disabled person; the fields' exits run after
// the box.
TEST_F(FssCalc17bImportTest, ClosingBoxStandsOverTheCellsAsImported) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ПЕР", "06");
  Sources({Person("1", "01", Monthly("100", 6))});
  ASSERT_TRUE(FundsInitMake(Year + "Init.LXB", {{"ФССИНВ", "60"}}));
  r.CheckBoxBefOK->setChecked(true);
  r.CellTextSet("T6s4kB", "5.00");
  std::string behind;
  User().In("Внимание!").Answer(mrOK);
  User().In("Сообщение").Then([&](QDialog *b) {
    behind = r.Cell("T6s5k3") + "|" + r.Cell("T6s4kB");
    b->done(mrOK);
  });
  ImportRun(r);
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(behind, "Заполни|0.00");
  EXPECT_EQ(r.Cell("T6s5k3"), "0");
  EXPECT_EQ(r.Cell("T6s4kB"), "0.00");
  EXPECT_EQ(r.Cell("T6s1kB"), "300.00");
}

// Without the persons' file or the personnel file the import refuses and the window stays as
// it was; without the rates it goes on, the tariff counting as 0.
// FssCalc17b's tariff cell ends as 0 without the rates card's item and without the file, as
// every field's exit runs at the import's end ("Заполни" normalised); the change mark stays as
// it was.
TEST_F(FssCalc17bImportTest, RateZeroWithoutItAndChangeMarkKept) {
  Form->TitleSet("ПЕР", "06");
  Sources({Person("1", "", Monthly("100", 4))});
  fss::ImportRateWithoutItExpect(
      *Form, Year + "Init.LXB", [this] { Import(false); }, "0", "0");
}

// A source that is there but held by another program is named in the import's box, not called
// missing, and the window stays as it was (FssCalc17b's import through its button's run).
TEST_F(FssCalc17bImportTest, HeldSourceNamedAndTheWindowLeftAsItWas) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ПЕР", "06");
  for (const std::string &held : {Year + "DedUzav.LXB", Staff + "Main.LXB"}) {
    Sources({Person("1", "", Monthly("100", 6))});
    r.CellPut("T6s1k3", "5.00");
    TLxBase holder;
    holder.FileNameSet(held);
    ASSERT_TRUE(holder.BaseOpen());
    std::string told;
    User().In("Внимание!").Answer(mrOK);
    User().In("LxBase - Сообщение").Answer(mrCancel); // the engine's retry box
    User().In("Внимание!").Then([&told](QDialog *b) {
      told = BoxText(b);
      b->done(mrCancel);
    });
    ImportRun(r);
    holder.BaseClose();
    EXPECT_EQ(User().Pending(), 0u) << held;
    EXPECT_NE(told.find("Не удалось открыть файл:"), std::string::npos) << held << ": " << told;
    EXPECT_NE(told.find(OsNativePath(held)), std::string::npos) << held << ": " << told;
    EXPECT_EQ(r.Cell("T6s1k3"), "5.00") << held;
  }
}

TEST_F(FssCalc17bImportTest, MissingSourceLeavesTheWindowAsItWas) {
  fss::TFssReport &r = *Form;
  r.TitleSet("ПЕР", "06");
  for (const std::string &missing : {Year + "DedUzav.LXB", Staff + "Main.LXB"}) {
    Sources({Person("1", "", Monthly("100", 6))});
    std::filesystem::remove(OsNativePath(missing));
    fss::ImportRefusedExpect(
        r, "T6s1k3", [&r] { ImportRun(r); }, missing);
  }
  Sources({Person("1", "", Monthly("100", 6))});
  std::filesystem::remove(OsNativePath(Year + "Init.LXB"));
  r.CellPut("T6s5k3", "0.2");
  Import(false);
  EXPECT_EQ(r.Cell("T6s1k3"), "600.00");
  EXPECT_EQ(IntOfStr(r.Cell("T6s5k3")), 0) << r.Cell("T6s5k3");
  EXPECT_EQ(r.Cell("T7s2c1Sym1"), "0.00");
}

} // namespace
} // namespace fsscalc17b

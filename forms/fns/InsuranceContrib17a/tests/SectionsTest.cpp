// The contributions on running bases, the appendix 1 editor's rows and control ratios, and the
// calculation buttons of section 1 and its appendices 2, 5 and 6.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/fns/InsuranceContrib17a/Calc.h"
#include "forms/fns/InsuranceContrib17a/Edition.h"
#include "forms/fns/InsuranceContrib17a/FormMain.h"
#include "forms/fns/InsuranceContrib17a/Raz1P1.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"
#include "testkit/WindowFit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <tuple>

namespace insurancecontrib17a {
namespace {

TEST(ContribCalc, MonthsAreDifferencesOfRoundedRunningSums) {
  struct TCase {
    const char *Rate, *Prev;
    std::array<std::string, 3> Months;
    TColumns Want;
  } cases[] = {
      {"22",
       "0",
       {"100.03", "100.03", "100.03"},
       {"0.00", "22.01", "22.00", "22.01", "66.02", "66.02"}},
      {"2.9",
       "0",
       {"333.33", "333.33", "333.33"},
       {"0.00", "9.67", "9.66", "9.67", "29.00", "29.00"}},
      {"2.9",
       "1000",
       {"1000", "1000", "1000"},
       {"29.00", "29.00", "29.00", "29.00", "87.00", "116.00"}},
      {"", "1000", {"1000", "", ""}, {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
  };
  for (const TCase &c : cases) {
    const TColumns got = RunningContrib(c.Rate, c.Prev, c.Months);
    const std::vector<std::string> g = {got.B, got.M1, got.M2, got.M3, got.Q, got.Y};
    const std::vector<std::string> w = {c.Want.B,  c.Want.M1, c.Want.M2,
                                        c.Want.M3, c.Want.Q,  c.Want.Y};
    EXPECT_EQ(g, w) << c.Rate << " " << c.Prev;
  }
}

class ContribEditorTest : public TKitFixture {
protected:
  static void Set(TFormRaz1P1 &E, int Sub, const char *Row, const char *Col, const char *V) {
    TextSet(E.Edit(Sub, Row, Col), V);
  }
  static std::string Get(TFormRaz1P1 &E, int Sub, const char *Row, const char *Col) {
    return TextOf(E.Edit(Sub, Row, Col));
  }
};

// The appendix 1 editor of InsuranceContrib17a opens maximised, with the focus on the tariff
// code when it is to be chosen, else on the code's button.
TEST_F(ContribEditorTest, OpensMaximisedWithTheFocusOnTheTariffCode) {
  for (const auto &[choose, focus] :
       {std::pair{true, "ComboBoxKodTarif"}, {false, "ButtonKodTarif"}}) {
    TFormRaz1P1 e;
    e.Year = "2017";
    std::string maximised, focused;
    User().In("FormRaz1P1").Then([&](QDialog *d) {
      maximised = d->isMaximized() ? "1" : "";
      focused = d->focusWidget() ? QtToCp(d->focusWidget()->objectName()) : "";
      d->done(mrCancel);
    });
    EXPECT_FALSE(e.Run(choose));
    EXPECT_EQ(maximised, "1");
    EXPECT_EQ(focused, focus);
  }
}

// Row 060 of subsection 1.2 on the running base; without the previous-period flag column b
// keeps its text, but the months still start from its base.
TEST_F(ContribEditorTest, Row060OnTheRunningBase) {
  TFormRaz1P1 e;
  e.Year = "2017";
  for (const char *col : {"m1", "m2", "m3"})
    Set(e, 2, "050", col, "100.00");
  Set(e, 2, "050", "b", "1000.00");
  Set(e, 2, "050", "y", "1300.00");
  Set(e, 2, "060", "b", "7.77");
  e.PrevComputed = false;
  e.Row060(2);
  EXPECT_EQ(Get(e, 2, "060", "b"), "7.77");
  EXPECT_EQ(Get(e, 2, "060", "m1"), "5.10"); // 56.10 - 51.00
  EXPECT_EQ(Get(e, 2, "060", "q"), "15.30");
  EXPECT_EQ(Get(e, 2, "060", "y"), "66.30");
  e.PrevComputed = true;
  e.Row060(2);
  EXPECT_EQ(Get(e, 2, "060", "b"), "51.00");

  // Subsection 1.1: row 062 from row 051 above the limit, row 061 from the rest, 060 both.
  for (const char *col : {"b", "m1", "m2", "m3"})
    Set(e, 1, "050", col, "1000.00");
  Set(e, 1, "050", "y", "4000.00");
  Set(e, 1, "051", "m3", "500.00");
  Set(e, 1, "051", "y", "500.00");
  e.Row060(1);
  EXPECT_EQ(Get(e, 1, "062", "m3"), "50.00");
  EXPECT_EQ(Get(e, 1, "061", "m3"), "110.00");
  EXPECT_EQ(Get(e, 1, "060", "m3"), "160.00");
  EXPECT_EQ(Get(e, 1, "060", "y"), "820.00");
}

// The appendix 1 editor of InsuranceContrib17a at its opening size: every heading, caption and
// row reads whole and every column shows a seven-digit sum whole. The longest tariff
// description is wider than the test's 800-pixel screen: it reads whole as the rates' last
// line, and the drop-down is as wide as it.
TEST_F(ContribEditorTest, ReadsWholeAtItsOpeningSize) {
  TFormRaz1P1 e;
  e.Year = "2017";
  for (const TP1Row &r : P1Rows)
    for (const char *col : P1Columns)
      Set(e, r.Sub, r.Code, col, r.Count ? "99999" : "9999999.99");
  e.ComboBoxKodTarif->setCurrentIndex(6); // "07 - ...", the longest
  std::vector<std::string> cut = {"not opened"};
  std::string rates;
  bool dropWhole = false;
  User().In("FormRaz1P1").Then([&](QDialog *d) {
    QApplication::processEvents();
    cut.clear();
    for (const std::string &c : CutTextsOfPages(d))
      if (c.rfind("ComboBoxKodTarif: ", 0) != 0)
        cut.push_back(c);
    for (const std::string &c : CutEdits(d))
      cut.push_back(c);
    rates = QtToCp(e.MemoKodTarifInfo->toPlainText());
    dropWhole = e.ComboBoxKodTarif->view()->minimumWidth() >= ComboDropWidth(e.ComboBoxKodTarif);
    d->done(mrCancel);
  });
  EXPECT_FALSE(e.Run(false));
  EXPECT_EQ(cut, std::vector<std::string>());
  const std::string item = QtToCp(e.ComboBoxKodTarif->itemText(6));
  EXPECT_EQ(rates.substr(rates.rfind('\n') + 1), item.substr(item.find(" - ") + 3));
  EXPECT_TRUE(dropWhole);
}

// The control ratios: their lines, the first finding's position and the field it focuses.
TEST_F(ContribEditorTest, ControlRatiosNameRowColumnAndFocus) {
  TFormRaz1P1 e;
  e.Year = "2017";
  int position = -1;
  std::string text = "\r";
  EXPECT_EQ(e.EntryCheck(position, text, 0), 1);
  EXPECT_EQ(text, "\r");
  Set(e, 2, "030", "m3", "10.00");
  Set(e, 2, "030", "q", "10.00");
  Set(e, 2, "030", "y", "10.00");
  text = "\r";
  EXPECT_EQ(e.EntryCheck(position, text, 4), -1);
  EXPECT_EQ(position, 2505); // subsection 2, row 050, column 5
  EXPECT_NE(text.find("\r    Подразд.1.2 гр.5 значение стр.050 = \"0.00\"\r"), std::string::npos)
      << text;
  EXPECT_NE(text.find("    Подразд.1.2 гр.1 значение стр.050"), std::string::npos);
  e.PositionFocus(position);
  EXPECT_EQ(e.PageControl1->currentIndex(), 1);
  EXPECT_EQ(e.focusWidget(), e.Edit(2, "050", "m3"));
  // A row 051 of 0 is never compared with row 050; a larger one is.
  TFormRaz1P1 f;
  Set(f, 1, "051", "y", "5.00");
  Set(f, 1, "051", "b", "5.00");
  text = "\r";
  EXPECT_EQ(f.EntryCheck(position, text, 0), -1);
  EXPECT_NE(text.find("Подразд.1.1 гр.1 значение стр.051 = \"5.00\"\r  НЕ МОЖЕТ БЫТЬ БОЛЬШЕ "
                      "стр.050 = \"0.00\"."),
            std::string::npos)
      << text;
}

kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

class ContribButtonsTest : public TKitFixture {
protected:
  ContribButtonsTest() {
    LxMsgInstall(); // the boxes of the windows made here go to the scripted user
    OsFolderCreate(Doc);
    HostGlobalsSet(TestHost().Globals(), Doc);
    Record = RecordMake();
  }
  TFormMain &Main() {
    if (!Form)
      Form = std::make_unique<TFormMain>(TestHost(), static_cast<TLxIni &>(*Record), Values);
    return *Form;
  }
  void Put(const char *Name, const std::string &V) { Main().FieldTextSet(Name, V); }
  std::string Get(const char *Name) { return Main().FieldText(Name); }
  void Sign(const char *Col, const char *Code) {
    auto *c = static_cast<QComboBox *>(Main().Field(std::string("ComboBoxR1P2s09A") + Col));
    c->setCurrentIndex(ComboCodeFind(c, Code));
  }
  std::string SignOf(const char *Col) {
    std::string code;
    ComboCodeGet(static_cast<QComboBox *>(Main().Field(std::string("ComboBoxR1P2s09A") + Col)), "",
                 code);
    return code;
  }

  const std::string Doc = Data + "RSV/B1/";
  std::unique_ptr<TLxBUse> Record;
  TDocValues Values = {"Расчет", "", "2017", "21", "0", "20170420", ""};
  std::unique_ptr<TFormMain> Form;
};

// Row 060 of appendix 2: the general rate on the base without rows 051 to 054, the rate of
// foreigners staying temporarily on row 054; the notice that the button is in development.
TEST_F(ContribButtonsTest, Appendix2Row060) {
  // A year the tariff table does not know still charges the form's 2.9, row 054 included.
  struct TCase {
    const char *Year, *M1, *M2, *M3, *F1;
    const char *W1, *W2, *W3, *Q;
  } cases[] = {
      {"2017", "1000.00", "1000.00", "1000.00", "0", "29.00", "29.00", "29.00", "87.00"},
      {"2017", "333.33", "333.33", "333.33", "0", "9.67", "9.66", "9.67", "29.00"},
      {"2017", "1000.00", "1000.00", "1000.00", "100.00", "27.90", "29.00", "29.00", "85.90"},
      {"2019", "1000.00", "1000.00", "1000.00", "0", "29.00", "29.00", "29.00", "87.00"},
      {"2019", "1000.00", "1000.00", "1000.00", "100.00", "29.00", "29.00", "29.00", "87.00"},
  };
  for (const TCase &c : cases) {
    TextSet(Main().Sender->Fields.Edit("EditYear"), c.Year);
    Put("EditR1P2s050m1", c.M1);
    Put("EditR1P2s050m2", c.M2);
    Put("EditR1P2s050m3", c.M3);
    Put("EditR1P2s054m1", c.F1);
    User().In("Сообщение").Answer(mrOK);
    Main().R1P2Row060();
    EXPECT_EQ(Get("EditR1P2s060m1"), c.W1) << c.Year << " " << c.M1 << " " << c.F1;
    EXPECT_EQ(Get("EditR1P2s060m2"), c.W2);
    EXPECT_EQ(Get("EditR1P2s060m3"), c.W3);
    EXPECT_EQ(Get("EditR1P2s060q"), c.Q);
    EXPECT_EQ(Get("EditR1P2s060y"), c.Q);
  }
}

// Row 090 keeps a magnitude and its sign; the social insurance rows follow the sign; the
// column sums add with signs; the shares of appendices 5 and 6.
TEST_F(ContribButtonsTest, Row090SignsSocialRowsAndShares) {
  Put("EditR1P2s060y", "100.00");
  Put("EditR1P2s070y", "150.00");
  Put("EditR1P2s080y", "20.00");
  Put("EditR1P2s060m1", "100.00");
  Main().R1P2Row090();
  EXPECT_EQ(Get("EditR1P2s090y"), "30.00");
  EXPECT_EQ(SignOf("y"), "2");
  EXPECT_EQ(Get("EditR1P2s090m1"), "100.00");
  EXPECT_EQ(SignOf("m1"), "1");
  Main().BitBtnR1_OSSClick();
  EXPECT_EQ(Get("EditR1s110"), "0.00");
  EXPECT_EQ(Get("EditR1s120"), "30.00");
  EXPECT_EQ(Get("EditR1s111"), "100.00");
  EXPECT_EQ(Get("EditR1s121"), "0.00");

  Put("EditR1P2s090b", "50.00");
  Sign("b", "1");
  Put("EditR1P2s090q", "80.00");
  Sign("q", "2");
  Main().R1P2ColumnY("090");
  EXPECT_EQ(Get("EditR1P2s090y"), "30.00");
  EXPECT_EQ(SignOf("y"), "2");

  struct TShare {
    const char *Base, *Part, *Share;
  } shares[] = {{"0", "0", "0.00"}, {"0.00", "5", "100.00"}, {"200", "50", "25.00"}};
  for (const TShare &s : shares) {
    Put("EditR1P5s020k3", s.Base);
    Put("EditR1P5s030k3", s.Part);
    Put("EditR1P6s060k2", s.Base);
    Put("EditR1P6s070k2", s.Part);
    Main().R1P5Share();
    Main().R1P6Share();
    EXPECT_EQ(Get("EditR1P5s040k3"), s.Share) << s.Base << " " << s.Part;
    EXPECT_EQ(Get("EditR1P6s080k2"), s.Share);
  }
  // With no appendix 1 entry the section's pension rows read "0.00".
  Main().BitBtnR1_OPSClick();
  EXPECT_EQ(Get("EditR1s030"), "0.00");
  EXPECT_EQ(Get("EditR1s033"), "0.00");
}

// A correction number other than 0 makes the help button flash red ten times; 0 does not.
TEST_F(ContribButtonsTest, HelpButtonBlinksForACorrection) {
  QLineEdit *num = Main().Sender->Fields.Edit("EditNum");
  TextSet(num, "0");
  EXPECT_FALSE(Main().TimerHelpBlink->isActive());
  TextSet(num, "1");
  ASSERT_TRUE(Main().TimerHelpBlink->isActive());
  int red = 0;
  for (int tick = 0; tick < 21; ++tick) {
    Main().TimerHelpBlinkTimer();
    red += Main().BitBtnHelp->styleSheet().contains(QStringLiteral("red")) ? 1 : 0;
  }
  EXPECT_EQ(red, 10);
  EXPECT_FALSE(Main().TimerHelpBlink->isActive());
  EXPECT_TRUE(Main().BitBtnHelp->styleSheet().isEmpty());
  std::string caption;
  User().Then([&caption](QDialog *d) {
    caption = QtToCp(d->windowTitle());
    d->done(mrOK);
  });
  Main().BitBtnHelp->click();
  EXPECT_EQ(caption, "Разъяснения");
}

// The next period: within a year the year-to-date columns become the previous period's; at
// the turn of the year the previous period starts from zero; a card's months move with the
// quarter; a period without successor says so and changes nothing.
// Appendix 2 of the 2017 calculation reads as its form: each row's own caption on the line of
// its code and cells, the column heads with the form's column numbers (the previous period has
// none) above the cells, all in its scroll box; the window still fits a 1366x768 screen.
TEST_F(ContribButtonsTest, Appendix2ShowsTheFormsWording) {
  QWidget *cell = Main().Field("EditR1P2s010y");
  auto *grid = static_cast<QGridLayout *>(cell->parentWidget()->layout());
  const auto at = [grid](QWidget *W) {
    int row = -1, column = -1, rows, columns;
    grid->getItemPosition(grid->indexOf(W), &row, &column, &rows, &columns);
    return std::pair{row, column};
  };
  const auto label = [this](const std::string &Name) {
    auto *l = Main().findChild<QLabel *>(CpToQt(Name));
    return l ? QtToCp(l->text()) : std::string("(none)");
  };
  const std::pair<const char *, const char *> rows[] = {
      {"010", "Количество застрахованных лиц, всего (чел.)"},
      {"040", "Сумма, превышающая предельную величину базы для исчисления страховых взносов"},
      {"070", "Произведено расходов на выплату страхового обеспечения"},
      {"080", "Возмещено ФСС расходов на выплату страхового обеспечения"},
      {"090", "Сумма страховых взносов, подлежащая уплате (сумма превышения произведенных "
              "расходов над исчисленными страховыми взносами)"}};
  for (const auto &[code, caption] : rows) {
    const std::string name = std::string("LabelR1P2s") + code;
    EXPECT_EQ(label(name), std::string(code) + " " + caption);
    QWidget *l = Main().findChild<QLabel *>(CpToQt(name));
    ASSERT_NE(l, nullptr) << code;
    EXPECT_EQ(at(l).first, at(Main().Field(std::string("EditR1P2s") + code + "m3")).first) << code;
  }
  EXPECT_EQ(label("LabelR1P2s051").rfind("051 из них: сумма выплат и иных вознаграждений, "
                                         "производимых аптечными организациями",
                                         0),
            0u);
  const std::tuple<const char *, const char *, const char *> columns[] = {
      {"y", "Всего с начала расчетного периода", "1"}, {"b", "Предыдущий период", ""},
      {"q", "Всего", "2"},                             {"m1", "1 месяц", "3"},
      {"m2", "2 месяц", "4"},                          {"m3", "3 месяц", "5"}};
  for (const auto &[col, head, number] : columns) {
    EXPECT_EQ(label(std::string("LabelR1P2Head") + col), head);
    EXPECT_EQ(label(std::string("LabelR1P2Col") + col), number);
    QWidget *h = Main().findChild<QLabel *>(CpToQt(std::string("LabelR1P2Head") + col));
    ASSERT_NE(h, nullptr) << col;
    EXPECT_EQ(at(h).second, at(Main().Field(std::string("EditR1P2s020") + col)).second) << col;
  }
  auto *box = Main().findChild<QScrollArea *>(QStringLiteral("ScrollBoxR1P2"));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isAncestorOf(cell));
  const QSize least = Main().minimumSizeHint().expandedTo(Main().minimumSize());
  EXPECT_LE(least.width(), 1366);
  EXPECT_LE(least.height(), 768);
}

// The lists of section 2 appendix 1 and of section 3 stand under the form's headings.
TEST_F(ContribButtonsTest, ListsOfSections2And3UnderTheirHeadings) {
  const std::tuple<const char *, const char *, const char *> heads[] = {
      {"LabelR2P1a",
       "Приложение &1 Расчет сумм страховых взносов, подлежащих уплате за главу и членов "
       "крестьянского (фермерского) хозяйства к разделу 2",
       "PanelR2"},
      {"LabelR3", "Раздел 3. Персонифицированные сведения о застрахованных лицах", "TabSheetR3"}};
  for (const auto &[name, text, parent] : heads) {
    auto *l = Main().findChild<QLabel *>(CpToQt(name));
    ASSERT_NE(l, nullptr) << name;
    EXPECT_EQ(QtToCp(l->text()), text);
    EXPECT_EQ(QtToCp(l->parentWidget()->objectName()), parent);
  }
}

TEST_F(ContribButtonsTest, NextPeriodCarriesTheColumns) {
  struct TCase {
    const char *Year, *Period, *NextYear, *NextPeriod;
    bool NewYear;
  } cases[] = {{"2018", "21", "2018", "31", false}, {"2017", "34", "2018", "21", true}};
  for (const TCase &c : cases) {
    Form.reset();
    TextSet(Main().Sender->Fields.Edit("EditYear"), c.Year);
    Main().Sender->CodeSet("ComboBoxPeriod", c.Period);
    TextSet(Main().Sender->Fields.Edit("EditNum"), "2");
    Put("EditR1P2s020y", "12.50");
    Put("EditR1P2s020q", "5.00");
    Put("EditR1P2s010y", "7");
    std::vector<std::string> a1(97);
    a1[0] = "01";
    const int sAllY = Main().ListsR1P1->KeyIndex("R1P11SAllY");
    const int kAllY = Main().ListsR1P1->KeyIndex("R1P11KAllY");
    a1[size_t(sAllY)] = "300.00";
    a1[size_t(sAllY) + 2] = "300.00"; // Q
    a1[size_t(kAllY)] = "4";
    Main().ListsR1P1->Add(a1);
    std::vector<std::string> card(27);
    card[0] = "0";
    card[2] = "20180420";
    // The last row, of a month outside the quarter, is the only one of its category.
    card[21] = c.NewYear ? "\t0\t10\t11\t12\t1\t7" : "\t0\t1\t2\t3\t7";
    card[22] = c.NewYear ? "\tНР\tНР\tНР\tНР\tНР\tВЖНР" : "\tНР\tНР\tНР\tНР\tВЖНР";
    card[23] = c.NewYear ? "\t0.00\t100.00\t110.00\t120.00\t5.00\t50.00"
                         : "\t0.00\t100.00\t110.00\t120.00\t50.00";
    Main().ListsR3->Add(card);
    // Appendix 5 marked present: its notice comes after appendices 1 and 2 have moved on.
    static_cast<QCheckBox *>(Main().Field("CheckBoxR1P5ok"))->setChecked(true);
    std::string ask, notice, atNotice;
    User()
        .In("Внимание!")
        .Then([&ask](QDialog *d) {
          ask = BoxText(d);
          d->done(mrOK);
        })
        .In("Внимание!")
        .Then([&](QDialog *d) {
          notice = BoxText(d);
          atNotice = Main().ListsR1P1->Value(0, "R1P11SAllY") + " " + Get("EditR1P2s020y");
          d->done(mrOK);
        });
    Main().BitBtnPeriodClick();
    EXPECT_EQ(notice, "\rРаздел 1. Приложение 5\rНЕ ИЗМЕНЕНО! Проверьте!\r");
    EXPECT_EQ(atNotice, c.NewYear ? "300.00 5.00" : "600.00 17.50");
    EXPECT_EQ(Main().Sender->Code("ComboBoxPeriod"), c.NextPeriod);
    EXPECT_EQ(Get("EditYear"), c.NextYear);
    EXPECT_EQ(Get("EditNum"), "0");
    EXPECT_NE(ask.find("Установить следующий период?"), std::string::npos) << ask;
    TRowStore &p1 = *Main().ListsR1P1;
    TRowStore &r3 = *Main().ListsR3;
    if (c.NewYear) {
      EXPECT_EQ(Get("EditR1P2s020b"), "0.00");
      EXPECT_EQ(Get("EditR1P2s010b"), "0");
      EXPECT_EQ(Get("EditR1P2s020y"), "5.00");
      EXPECT_EQ(p1.Value(0, "R1P11SAllB"), "0.00");
      EXPECT_EQ(p1.Value(0, "R1P11SAllY"), "300.00");
      EXPECT_EQ(p1.Value(0, "R1P11KAllB"), "0");
      // The fourth quarter's months become the first's; a month outside it brings no amounts,
      // but its category goes on.
      EXPECT_EQ(r3.Value(0, "R3_Q_Month"), "\t0\t1\t2\t3\t0\t1\t2\t3");
      EXPECT_EQ(r3.Value(0, "R3_Q_Ctgr"), "\tНР\tНР\tНР\tНР\tВЖНР\tВЖНР\tВЖНР\tВЖНР");
      EXPECT_EQ(r3.Value(0, "R3_Q_Sum"), "\t0.00\t100.00\t110.00\t120.00\t0\t\t\t");
    } else {
      EXPECT_EQ(Get("EditR1P2s020b"), "12.50");
      EXPECT_EQ(Get("EditR1P2s020y"), "17.50");
      EXPECT_EQ(Get("EditR1P2s010y"), "7"); // a count keeps its year
      EXPECT_EQ(p1.Value(0, "R1P11SAllB"), "300.00");
      EXPECT_EQ(p1.Value(0, "R1P11SAllY"), "600.00");
      EXPECT_EQ(p1.Value(0, "R1P11KAllY"), "4");
      EXPECT_EQ(r3.Value(0, "R3_Q_Month"), "\t0\t4\t5\t6\t0\t4\t5\t6");
      EXPECT_EQ(r3.Value(0, "R3_Q_Ctgr"), "\tНР\tНР\tНР\tНР\tВЖНР\tВЖНР\tВЖНР\tВЖНР");
      EXPECT_EQ(r3.Value(0, "R3_Q_Sum"), "\t330.00\t100.00\t110.00\t120.00\t0\t\t\t");
    }
    EXPECT_EQ(r3.Value(0, "R3_YMD"), ""); // a primary card takes the report's date
  }
  // A half year's card with a stale row of March: it brings nothing to the previous period.
  Form.reset();
  TextSet(Main().Sender->Fields.Edit("EditYear"), "2018");
  Main().Sender->CodeSet("ComboBoxPeriod", "31");
  std::vector<std::string> card(27);
  card[0] = "1";
  card[21] = "\t0\t3\t4\t5\t6";
  card[22] = "\tНР\tНР\tНР\tНР\tНР";
  card[23] = "\t500.00\t77.00\t10.00\t20.00\t30.00";
  Main().ListsR3->Add(card);
  User().In("Внимание!").Then([](QDialog *d) { d->done(mrOK); });
  Main().BitBtnPeriodClick();
  EXPECT_EQ(Main().ListsR3->Value(0, "R3_Q_Month"), "\t0\t7\t8\t9");
  EXPECT_EQ(Main().ListsR3->Value(0, "R3_Q_Sum"), "\t560.00\t10.00\t20.00\t30.00");
  Form.reset();
  TextSet(Main().Sender->Fields.Edit("EditYear"), "2018");
  Main().Sender->CodeSet("ComboBoxPeriod", "34");
  std::string none;
  User().In("Сообщение").Then([&none](QDialog *d) {
    none = BoxText(d);
    d->done(mrOK);
  });
  Main().BitBtnPeriodClick();
  EXPECT_NE(none.find("нет следующего!"), std::string::npos) << none;
  EXPECT_EQ(Main().Sender->Code("ComboBoxPeriod"), "34");
}

} // namespace
} // namespace insurancecontrib17a

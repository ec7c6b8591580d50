// The section 2.1 block of the 2014 form: its rates by year and code, the rate memo, the check,
// and the import with the medical excess row 213, the stays of foreign workers by year and a
// year without a base limit, from fixtures of the funds and personnel products.
#include "forms/pfr/PfrCalc14a/FormRazdel2.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/common/CalcHeadVar.h"
#include "forms/pfr/common/tests/ImportFocus.h"
#include "forms/pfr/common/tests/ImportLog.h"
#include "framework/storage/LxBase.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsFile.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace pfrcalc14a {
namespace {

using TCells = std::map<std::string, std::string>;

class FormRazdel2Test : public TKitFixture {
protected:
  FormRazdel2Test() {
    LxMsgInstall();
    Head.PathVesk10Data = Tmp / "Vesk10/Data/";
    Head.PathOrdelData = Tmp / "Ordel/Data/";
    for (const std::string &f : {Tmp / "Vesk10", Head.PathVesk10Data, Head.PathVesk10Data + "2014",
                                 Tmp / "Ordel", Head.PathOrdelData, Head.PathOrdelData + "2014"})
      OsFolderCreate(f);
  }
  void Sources(const std::vector<TFundsPerson> &Persons) {
    ASSERT_TRUE(DedUzavMake(Head.PathVesk10Data + "2014/DedUzav.LXB", Persons));
    ASSERT_TRUE(PersonnelMainMake(Head.PathOrdelData + "2014/Main.LXB",
                                  {{{"К", "1"}, {"ФН", "7"}, {"ФФ", "Иванов"}, {"ФИ", "Иван"}}}));
  }
  // The cells after the import of the first quarter of Year into a block of code 01.
  void Expect(const std::string &Year, const TCells &Expected) {
    TFormRazdel2 f(&Head);
    f.Year = Year;
    f.Period = "03";
    f.ComboBoxR2KodTarif->setCurrentIndex(0);
    User().In("Сообщение").Then([](QDialog *d) {
      EXPECT_NE(BoxText(d).find("Импорт данных завершен."), std::string::npos) << BoxText(d);
      d->done(mrOK);
    });
    f.BitBtnImportClick();
    EXPECT_EQ(User().Pending(), 0u);
    for (const auto &[cell, value] : Expected)
      EXPECT_EQ(f.Cell(cell.substr(0, 3), cell.substr(3)), value) << cell;
  }
  pfr::TCalcHeadVar Head;
};

TEST(PfrCalc14aRates, ByYearAndCode) {
  const struct {
    const char *Year, *Code;
    bool Known;
    const char *Pension, *Above, *Medical;
  } cases[] = {
      {"2014", "09", true, "23.2", "0", "3.9"}, {"2015", "09", true, "22", "10", "5.1"},
      {"2014", "03", true, "21", "0", "3.7"},   {"2014", "08", true, "8", "0", "4"},
      {"2014", "77", true, "22", "10", "5.1"},  {"2014", "15", true, "0", "0", "0"},
      {"2013", "01", false, "26", "10", "5.1"}, {"2016", "09", false, "26", "10", "5.1"},
  };
  for (const auto &c : cases) {
    pfr::TTariffRates r;
    EXPECT_EQ(TariffRatesOf(c.Year, c.Code, r), c.Known) << c.Year << c.Code;
    EXPECT_EQ(r.Pension, c.Pension) << c.Year << c.Code;
    EXPECT_EQ(r.Above, c.Above) << c.Year << c.Code;
    EXPECT_EQ(r.Medical, c.Medical) << c.Year << c.Code;
  }
}

TEST_F(FormRazdel2Test, TheMemoAndTheRateButtonsByYear) {
  TFormRazdel2 f;
  f.Year = "2014";
  f.ComboBoxR2KodTarif->setCurrentIndex(0);
  f.ComboBoxR2KodTarifChange();
  EXPECT_EQ(QtToCp(f.MemoKodTarifInfo->toPlainText()),
            "ПФР (по 624000р.): 22%, 0%\nПФР (свыше 624000р.): 10%, 0%\nФФОМС: 5.1%");
  f.Year = "2016";
  f.ComboBoxR2KodTarifChange();
  EXPECT_EQ(QtToCp(f.MemoKodTarifInfo->toPlainText()),
            "Для (2016) года определение тарифов временно ОТКЛЮЧЕНО!");
  // Another year: its box, then the row at the starting rate of 26 percent, not zeroed.
  f.Year = "2013";
  f.CellSet("204", "k4", "100.00");
  User().In("Сообщение").Then([](QDialog *d) {
    EXPECT_NE(BoxText(d).find("Для 2010-2013 годов применяется другая форма!"), std::string::npos)
        << BoxText(d);
    d->done(mrCancel);
  });
  f.RowButtonRun("ButtonR2s205k2");
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(f.Cell("205", "k4"), "26.00");
  // Row 213 is a row of its own: copied from 203 and taken off the medical base.
  f.Year = "2014";
  f.CellSet("203", "k4", "7.00");
  f.CellSet("200", "k4", "100.00");
  for (const char *b : {"ButtonR2s210k2", "ButtonR2s213k2", "ButtonR2s214k2"})
    EXPECT_TRUE(f.RowButtonRun(b)) << b;
  EXPECT_EQ(f.Cell("213", "k4"), "7.00");
  EXPECT_EQ(f.Cell("214", "k4"), "93.00");
  EXPECT_FALSE(f.RowButtonRun("ButtonR2s216k2"));
}

// "204" and "214" write their own row: the rows they read keep their texts as they stand.
TEST_F(FormRazdel2Test, TheBaseButtonsWriteTheirRowAlone) {
  TFormRazdel2 f;
  f.Year = "2014";
  f.CellSet("200", "k4", "100.5");
  f.CellSet("203", "k4", "0.5");
  f.CellSet("210", "k5", "7.125");
  for (const char *b : {"ButtonR2s204k2", "ButtonR2s214k2"})
    f.findChild<QPushButton *>(QString::fromLatin1(b))->click();
  EXPECT_EQ(f.Cell("204", "k4"), "100.00");
  EXPECT_EQ(f.Cell("214", "k5"), "7.125");
  EXPECT_EQ(f.Cell("200", "k4"), "100.5");
  EXPECT_EQ(f.Cell("203", "k4"), "0.5");
  EXPECT_EQ(f.Cell("210", "k5"), "7.125");
}

TEST_F(FormRazdel2Test, TheCheckWarnsOfCodesGivenUpIn2015Only) {
  const int code09 = 6;
  TFormRazdel2 f;
  f.ComboBoxR2KodTarif->setCurrentIndex(code09);
  ASSERT_EQ(QtToCp(f.ComboBoxR2KodTarif->currentText()), "09");
  f.Year = "2014";
  EXPECT_TRUE(f.ValuesCheck());
  f.Year = "2015";
  User().In("Внимание!").Then([](QDialog *d) {
    EXPECT_NE(BoxText(d).find("\"09\" с 2015 года НЕ действует!"), std::string::npos);
    d->done(mrOK); // "Вернуться"
  });
  EXPECT_FALSE(f.ValuesCheck());
  // The medical rows have no persons' count of their own to ask about.
  f.Year = "2014";
  f.CellSet("210", "k4", "10.00");
  EXPECT_TRUE(f.ValuesCheck());
  EXPECT_EQ(User().Pending(), 0u);
}

// The limit of 2014 reached in month 2: the pension and the medical excess alike, the persons
// counted in 207 and 208 only.
TEST_F(FormRazdel2Test, ImportTheMedicalExcessOf2014) {
  TFundsPerson p;
  p.Code = "1";
  p.Tariff = "01";
  p.Months["ИТ"] = {"400000", "400000", "100"};
  Sources({p});
  Expect("2014", {{"203k5", "176000.00"},
                  {"203k6", "100.00"},
                  {"203k3", "176100.00"},
                  {"213k4", "0.00"},
                  {"213k5", "176000.00"},
                  {"213k6", "100.00"},
                  {"213k3", "176100.00"},
                  {"214k5", "224000.00"},
                  {"207k4", "1"},
                  {"208k5", "1"},
                  {"208k3", "1"}});
}

// Each person read is logged by its description, and logged done whether taken or not: one
// with a card, one whose card is missing, one whose tariff does not fit the block and one
// without a card code, named by its tariff in capitals.
TEST_F(FormRazdel2Test, ImportLogsEveryPersonReadDone) {
  TFundsPerson taken, missing, other, uncoded;
  taken.Code = "1";
  taken.Tariff = "01";
  taken.Months["ИТ"] = {"1000"};
  missing = taken;
  missing.Code = "9";
  other = taken;
  other.Tariff = "03";
  uncoded.Tariff = " 03вж ";
  Sources({taken, missing, other, uncoded});
  const pfr::TImportLog import(Tmp / "Log/");
  // The third person is not taken: its tariff is not the block's.
  Expect("2014", {{"200k4", "2000.00"}});
  const std::string log = import.Text();
  EXPECT_EQ(
      pfr::TImportLog::Count(log, "(0)  Нет кода карточки программы \"Сотрин\"! [?:03ВЖ]\r\n"), 1u)
      << log;
  const auto lines = [&log](const std::string &Text) { return pfr::TImportLog::Count(log, Text); };
  for (const std::string d : {"(7) Иванов Иван ", "Кода (9) нет в БД программы \"Сотрин\"!"}) {
    EXPECT_EQ(lines("(0)  " + d + "\r\n"), d[0] == '(' ? 2u : 1u) << log;
    EXPECT_EQ(lines("(1)  " + d + " завершено\r\n"), d[0] == '(' ? 2u : 1u) << log;
  }
  EXPECT_EQ(log.find("(К="), std::string::npos) << log;
  // The 2014 import writes no line of its own start or end.
  EXPECT_EQ(log.find("Импорт..."), std::string::npos) << log;
  EXPECT_EQ(log.find("Импорт завершен"), std::string::npos) << log;
}

// Exemption codes are tested as the funds product holds them: one led by a blank is neither a
// deduction nor a listed medical exemption.
TEST_F(FormRazdel2Test, ImportTestsExemptionCodesAsHeld) {
  TFundsPerson p;
  p.Code = "1";
  p.Tariff = "01";
  p.Months["ИТ"] = {"1000", "0", "0"};
  p.Groups = {{"ПФРФк", " 8.1", "ПФРФ", {"10"}}, {"ФОк", " 9.1.1", "ФО", {"30"}}};
  Sources({p});
  TFormRazdel2 f(&Head);
  f.Year = "2014";
  f.Period = "03";
  f.ComboBoxR2KodTarif->setCurrentIndex(0);
  std::vector<std::string> boxes;
  for (const char *caption : {"Ошибка", "Сообщение"})
    User().In(caption).Then([&boxes](QDialog *d) {
      boxes.push_back(BoxText(d));
      d->done(mrOK);
    });
  f.BitBtnImportClick();
  EXPECT_EQ(User().Pending(), 0u);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[0].find("Льгота п.3 статьи 9"), std::string::npos) << boxes[0];
  for (const auto &[cell, value] : TCells{{"201k4", "10.00"},
                                          {"202k4", "0.00"},
                                          {"211k4", "0.00"},
                                          {"212k4", "0.00"},
                                          {"214k4", "1000.00"}})
    EXPECT_EQ(f.Cell(cell.substr(0, 3), cell.substr(3)), value) << cell;
}

// A foreign worker staying temporarily ("ВЖ") is exempt from medical insurance up to 2014.
TEST_F(FormRazdel2Test, ImportAStayingForeignWorkerIn2014) {
  TFundsPerson p;
  p.Code = "1";
  p.Tariff = "01ВЖ";
  p.Months["ИТ"] = {"1000", "0", "0"};
  p.Groups = {{"ФОк", "8.2", "ФО", {"100"}}};
  Sources({p});
  Expect("2014", {{"211k4", "900.00"}, {"212k4", "100.00"}, {"214k4", "0.00"}, {"215k4", "0.00"}});
}

// The 2014 block import ends with the focus on its button, wherever the focus stood before.
TEST_F(FormRazdel2Test, ImportLeavesTheFocusOnItsButton) {
  TFundsPerson p;
  p.Code = "1";
  p.Tariff = "01";
  p.Months["ИТ"] = {"1000"};
  Sources({p});
  TFormRazdel2 f(&Head);
  f.Year = "2014";
  f.Period = "03";
  const pfr::TImportFocus r = pfr::ImportFocusOf(f, "Сообщение");
  EXPECT_EQ(r.After, "BitBtnImport");
  EXPECT_TRUE(r.EnabledAfter);
  EXPECT_EQ(f.Cell("200", "k3"), "1000.00");
}

// A year without a base limit: the limit's box, then nothing is read and no cell is cleared.
TEST_F(FormRazdel2Test, ImportForAYearWithoutLimitReadsNothing) {
  TFormRazdel2 f(&Head);
  f.Year = "2016";
  f.CellSet("200", "k3", "5.00");
  User().In("Внимание!").Then([](QDialog *d) {
    EXPECT_NE(BoxText(d).find("Для 2016 и последующих годов"), std::string::npos) << BoxText(d);
    d->done(mrOK);
  });
  f.BitBtnImportClick();
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(f.Cell("200", "k3"), "5.00");
}

// A 2014 import with the funds product's file missing names it in one box and leaves the block
// as it was: no cell cleared, no completion (house decision 12).
TEST_F(FormRazdel2Test, ImportOf2014WithAFileMissingLeavesTheBlock) {
  ASSERT_TRUE(PersonnelMainMake(Head.PathOrdelData + "2014/Main.LXB",
                                {{{"К", "1"}, {"ФН", "7"}, {"ФФ", "Иванов"}, {"ФИ", "Иван"}}}));
  TFormRazdel2 f(&Head);
  f.Year = "2014";
  f.Period = "03";
  f.ComboBoxR2KodTarif->setCurrentIndex(0);
  f.CellSet("200", "k3", "5.00");
  f.CellSet("207", "k4", "2");
  std::string text;
  User().In("Внимание!").Then([&text](QDialog *d) {
    text = BoxText(d);
    d->done(mrCancel);
  });
  f.BitBtnImportClick();
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(text.rfind("\rНет Баз Данных программ\r\"Сотрин\" и \"Страхвес\"!\r", 0), 0u) << text;
  EXPECT_NE(text.find(Head.PathVesk10Data + "2014/DedUzav.LXB"), std::string::npos) << text;
  EXPECT_EQ(text.find("Main.LXB"), std::string::npos) << text;
  EXPECT_EQ(f.Cell("200", "k3"), "5.00");
  EXPECT_EQ(f.Cell("207", "k4"), "2");
}

// The 2014 block reads as the form: each row's caption on the line of its code and cells, the
// two group heads, the heading; its rows scroll so that the dialog fits a 1366x768 screen.
TEST_F(FormRazdel2Test, TheBlockShowsTheFormsWording) {
  TFormRazdel2 f(&Head);
  QGridLayout *grid = f.Fields.Grid(0);
  const auto lineOf = [grid](QWidget *W) {
    int row = -1, column, rows, columns;
    grid->getItemPosition(grid->indexOf(W), &row, &column, &rows, &columns);
    return row;
  };
  const struct {
    const char *Row, *Part, *Code;
  } cases[] = {
      {"200",
       "в соответствии со статьей 7 Федерального закона от 24 июля 2009 г. №212-ФЗ и в "
       "соответствии с международными договорами",
       nullptr},
      {"205",
       "с сумм, не превышающих предельную базу для начисления страховых взносов (с.204 * "
       "тариф)",
       "ButtonR2s205k2"},
      {"208", "в том числе количество физических лиц", nullptr},
      {"211", "в соответствии с частями 1, 2 статьи 9", "ButtonR2s211k2"},
      {"215", "Начислено страховых взносов на обязательное медицинское страхование (с.214*тариф)",
       "ButtonR2s215k2"},
  };
  for (const auto &c : cases) {
    auto *label = f.findChild<QLabel *>(CpToQt(std::string("LabelR2s") + c.Row + "k1"));
    ASSERT_NE(label, nullptr) << c.Row;
    EXPECT_NE(QtToCp(label->text()).find(c.Part), std::string::npos) << QtToCp(label->text());
    QWidget *cell = f.findChild<QLineEdit *>(CpToQt(std::string("EditR2s") + c.Row + "k3"));
    EXPECT_EQ(lineOf(label), lineOf(cell)) << c.Row;
    if (c.Code) {
      EXPECT_EQ(lineOf(f.findChild<QPushButton *>(QString::fromLatin1(c.Code))), lineOf(cell));
    }
  }
  std::vector<std::string> texts;
  for (QLabel *l : f.findChildren<QLabel *>())
    texts.push_back(QtToCp(l->text()));
  for (const char *text :
       {"2.1. Расчет страховых взносов по тарифу <*>", "На обязательное пенсионное страхование",
        "На обязательное медицинское страхование", "Наименование показателя", "Код строки",
        "В том числе за последние три месяца отчетного периода"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  // The code list's caption as the form words it, with no access key.
  EXPECT_EQ(QtToCp(f.findChild<QLabel *>(QStringLiteral("LabelKodTarif"))->text()), "Код тарифа");
  // The medical base's button tells what it is taken from.
  EXPECT_EQ(QtToCp(f.findChild<QPushButton *>(QStringLiteral("ButtonR2s210k2"))->toolTip()),
            "(с.200)");
  const QSize least = f.minimumSizeHint().expandedTo(f.minimumSize());
  EXPECT_LE(least.width(), 1366);
  EXPECT_LE(least.height(), 768);
}

// Each amount row's "<" stands after the row, right of its third month, on the row's line; the
// count rows have none.
TEST_F(FormRazdel2Test, EachAmountRowsSumButtonAfterItsLastMonth) {
  TFormRazdel2 f(&Head);
  QGridLayout *grid = f.Fields.Grid(0);
  const auto at = [grid](QWidget *W) {
    int row = -1, column = -1, rows, columns;
    grid->getItemPosition(grid->indexOf(W), &row, &column, &rows, &columns);
    return std::pair{row, column};
  };
  for (const char *row : {"200", "201", "202", "203", "204", "205", "206", "210", "211", "212",
                          "213", "214", "215"}) {
    auto *button = f.findChild<QPushButton *>(CpToQt(std::string("ButtonR2s") + row));
    ASSERT_NE(button, nullptr) << row;
    const auto [line, column] = at(button);
    const auto month3 = at(f.findChild<QLineEdit *>(CpToQt(std::string("EditR2s") + row + "k6")));
    const auto total = at(f.findChild<QLineEdit *>(CpToQt(std::string("EditR2s") + row + "k3")));
    EXPECT_EQ(line, month3.first) << row;
    EXPECT_GT(column, month3.second) << row;
    EXPECT_LT(total.second, month3.second) << row;
  }
  for (const char *row : {"207", "208"})
    EXPECT_EQ(f.findChild<QPushButton *>(CpToQt(std::string("ButtonR2s") + row)), nullptr);
}

// The 2014 block takes a row's sums as they are typed: Tab runs from its button through the
// previous period and the three months to its "<" button, then to the row's total, and on to
// the next row; a count row has no "<" of its own.
TEST_F(FormRazdel2Test, TabTakesEachRowsMonthsBeforeItsTotal) {
  TFormRazdel2 f(&Head);
  std::vector<std::string> order;
  QWidget *w = f.findChild<QLineEdit *>(QStringLiteral("EditR2s204k3b"));
  ASSERT_NE(w, nullptr);
  while (order.size() < 20) {
    if (w->focusPolicy() & Qt::TabFocus)
      order.push_back(w->objectName().toStdString());
    w = w->nextInFocusChain();
  }
  const std::vector<std::string> expected = {
      "EditR2s204k3b", "EditR2s204k4",   "EditR2s204k5",  "EditR2s204k6",   "ButtonR2s204",
      "EditR2s204k3",  "ButtonR2s205k2", "EditR2s205k3b", "EditR2s205k4",   "EditR2s205k5",
      "EditR2s205k6",  "ButtonR2s205",   "EditR2s205k3",  "ButtonR2s206k2", "EditR2s206k3b",
      "EditR2s206k4",  "EditR2s206k5",   "EditR2s206k6",  "ButtonR2s206",   "EditR2s206k3"};
  EXPECT_EQ(order, expected);
  order.clear();
  for (w = f.findChild<QLineEdit *>(QStringLiteral("EditR2s207k3b")); order.size() < 6;
       w = w->nextInFocusChain())
    if (w->focusPolicy() & Qt::TabFocus)
      order.push_back(w->objectName().toStdString());
  EXPECT_EQ(order, (std::vector<std::string>{"EditR2s207k3b", "EditR2s207k4", "EditR2s207k5",
                                             "EditR2s207k6", "EditR2s207k3", "EditR2s208k3b"}));
  // The code list leads to the import and the first row.
  order.clear();
  for (w = f.ComboBoxR2KodTarif; order.size() < 3; w = w->nextInFocusChain())
    if (w->focusPolicy() & Qt::TabFocus)
      order.push_back(w->objectName().toStdString());
  EXPECT_EQ(order,
            (std::vector<std::string>{"ComboBoxR2KodTarif", "BitBtnImport", "EditR2s200k3b"}));
}

// As it opens, the block's footnote stands under row 215 in the scrolled rows, and the rate
// memo runs across the bottom, the buttons right under it.
TEST_F(FormRazdel2Test, TheRateMemoAcrossTheBottomAboveTheButtons) {
  TFormRazdel2 f(&Head);
  f.Year = "2014";
  User().In("Раздел 2.1").Then([](QDialog *d) {
    const auto *scroll = d->findChild<QScrollArea *>(QStringLiteral("ScrollBoxMain"));
    QLabel *footnote = nullptr;
    for (QLabel *l : d->findChildren<QLabel *>())
      if (QtToCp(l->text()).starts_with("<*> Представляется плательщиками"))
        footnote = l;
    ASSERT_NE(footnote, nullptr);
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->widget()->isAncestorOf(footnote));
    const QWidget *row215 = d->findChild<QLabel *>(QStringLiteral("LabelR2s215k1"));
    EXPECT_GT(footnote->mapTo(d, QPoint()).y(), row215->mapTo(d, QPoint()).y());
    // Under the splitter of rows and memo comes the button panel, nothing between.
    QLayout *lay = d->layout();
    const int splitter = lay->indexOf(d->findChild<QWidget *>(QStringLiteral("Splitter1")));
    ASSERT_GE(splitter, 0);
    EXPECT_EQ(lay->itemAt(splitter + 1)->widget()->objectName(), QStringLiteral("PanelDown"));
    d->done(mrCancel);
  });
  TLxBase record;
  EXPECT_FALSE(f.Execute(record));
  EXPECT_EQ(User().Pending(), 0u);
}

// Maximised on a 1366x768 screen, the block's rows scroll up and down only: every column, the
// "<" buttons included, stands within the width.
TEST_F(FormRazdel2Test, TheRowsNeedNoSidewaysScrollOnTheHouseScreen) {
  TFormRazdel2 f(&Head);
  f.Year = "2014";
  User().In("Раздел 2.1").Then([](QDialog *d) {
    EXPECT_TRUE(d->windowState() & Qt::WindowMaximized);
    d->setWindowState(Qt::WindowNoState);
    d->resize(1366, 740);
    QCoreApplication::processEvents();
    const auto *scroll = d->findChild<QScrollArea *>(QStringLiteral("ScrollBoxMain"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(d->findChild<QWidget *>(QStringLiteral("PanelDown"))->isVisible());
    d->done(mrCancel);
  });
  TLxBase record;
  EXPECT_FALSE(f.Execute(record));
  EXPECT_EQ(User().Pending(), 0u);
}

} // namespace
} // namespace pfrcalc14a

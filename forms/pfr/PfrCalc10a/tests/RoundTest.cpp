// The whole-form commands of the 2010 calculation over a window that is not shown: rounding to
// whole roubles (shares and row 434 left alone, empty cells becoming "0", the 4.1 sums) and the
// next period within the year (column B from the totals, 4.2's head counts from the last month,
// the 4.1 list's previous period); the 4.1 list stored and added to from the selected row, and
// the title page's date of submission.
#include "forms/pfr/PfrCalc10a/Round.h"
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrCalc10a/Edition.h"
#include "forms/pfr/PfrCalc10a/FormMain.h"
#include "forms/pfr/PfrCalc10a/NextPeriod.h"
#include "forms/pfr/common/SectionList.h"
#include "forms/pfr/common/tests/EarlyWindowChecks.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"
#include "testkit/ListWaitWatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace pfrcalc10a {
namespace {

kit::THost &CommandHost() {
  static kit::THost host(Edition(CommandHost));
  return host;
}

// The label of a page that shows Text; none: null.
QWidget *LabelShowing(QWidget *Page, const std::string &Text) {
  for (QLabel *l : Page->findChildren<QLabel *>())
    if (TextOf(l) == Text)
      return l;
  return nullptr;
}

class PfrCalc10aCommandTest : public TKitFixture {
protected:
  PfrCalc10aCommandTest() { LxMsgInstall(); }
  TLxIni Ini;
  TDocValues Values = {"РСВ-1", "\\ \\1", "2011", "09", "0", "20111015", "1"};
  void Cells(TFormMain &F, const std::vector<std::pair<const char *, const char *>> &Texts) {
    for (const auto &[key, text] : Texts)
      F.CellSet(key, text);
  }
};

TEST(PfrCalc10aWholeRoublesTest, HalvesAwayFromZero) {
  const std::vector<std::pair<const char *, const char *>> cases = {
      {"1234.50", "1235"}, {"1234.49", "1234"}, {"-0.5", "-1"}, {"", "0"}, {"-0.4", "0"}};
  for (const auto &[text, whole] : cases)
    EXPECT_EQ(WholeRoublesText(text), whole) << text;
}

TEST_F(PfrCalc10aCommandTest, RoundingLeavesSharesAndRow434) {
  TFormMain f(CommandHost(), Ini, Values);
  f.CalcDefaultsSet();
  Cells(f, {{"1_110_3", "10.5"},
            {"2_201_B", "1.4"},
            {"3_394_6", "-0.5"},
            {"4_421_6", "2.5"},
            {"4_423_3", "33.33333"},
            {"4_3_432_3", "25.00000"},
            {"4_3_434_3", "01.02.2011"},
            {"4_3_434_4", "12.7"},
            {"4_4_437_3", "49.95005"},
            {"5_530_4", "7.5"}});
  f.List31->Store().Add({"ИВАНОВ", "", "", "20110101", "", "100.5", "", "", "", "0.49"});
  User().In("Внимание!").Answer(mrCancel);
  EXPECT_FALSE(ButtonRoundClick(f));
  EXPECT_EQ(f.Cell("1_110_3"), "10.5");
  User().In("Внимание!").Then([](QDialog *d) {
    EXPECT_EQ(BoxText(d), "\rВыполнить округление значений до целых рублей?\r");
    d->done(mrOK);
  });
  EXPECT_TRUE(ButtonRoundClick(f));
  const std::vector<std::pair<const char *, const char *>> after = {
      {"1_110_3", "11"},         {"1_150_6", "0"},
      {"2_201_B", "1"},          {"3_394_6", "-1"},
      {"4_421_6", "3"},          {"4_423_3", "33.33333"},
      {"4_3_432_3", "25.00000"}, {"4_3_434_3", "01.02.2011"},
      {"4_3_434_4", "12.7"},     {"4_4_437_3", "49.95005"},
      {"4_4_435_3", "0"},        {"5_530_4", "8"}};
  for (const auto &[key, text] : after)
    EXPECT_EQ(f.Cell(key), text) << key;
  const TRowStore &persons = f.List31->Store();
  EXPECT_EQ(persons.Value(0, "П4_У"), "101");
  EXPECT_EQ(persons.Value(0, "П4_у"), "0");
  EXPECT_EQ(persons.Value(0, "П4_3"), "0");
  EXPECT_EQ(persons.Value(0, "П4_Д1"), "20110101");
}

TEST_F(PfrCalc10aCommandTest, NextPeriodWithinTheYear) {
  TFormMain f(CommandHost(), Ini, Values);
  f.CalcDefaultsSet();
  f.ComboBoxPeriod->setCurrentIndex(2);
  // A year as the card held it stays as it stands.
  TextSet(f.EditYear, "10");
  Cells(f, {{"1_110_6", "5.00"},
            {"1_140_3", "4.00"},
            {"2_200_3", "900.00"},
            {"2_200_4", "300.00"},
            {"3_394_3", "7.00"},
            {"4_421_3", "10"},
            {"4_421_6", "3"},
            {"4_427_3", "1000.00"},
            {"4_427_6", "400.00"},
            {"4_3_430_3", "50"}});
  f.List31->Store().Add({"ИВАНОВ", "", "", "", "", "100.00", "40.00", "20.00", "20.00", "20.00"});
  User().In("Внимание!").Then([](QDialog *d) {
    EXPECT_EQ(BoxText(d), "\rУстановленный период: \"09\"\rСледующий возможный: \"12\"\rУстановить "
                          "следущий период?\r");
    d->done(mrOK);
  });
  EXPECT_TRUE(NextPeriodRun(f));
  EXPECT_EQ(QtToCp(f.ComboBoxPeriod->currentText()), "12");
  EXPECT_EQ(TextOf(f.EditYear), "10");
  const std::vector<std::pair<const char *, const char *>> after = {
      {"1_11B_6", "5.00"}, {"1_14B_3", "4.00"}, {"2_200_B", "900.00"},  {"2_200_4", "300.00"},
      {"3_394_B", "7.00"}, {"4_421_B", "3"},    {"4_427_B", "1000.00"}, {"4_3_430_3", "50"},
      {"1_110_6", "5.00"}, {"2_201_B", ""}};
  for (const auto &[key, text] : after)
    EXPECT_EQ(f.Cell(key), text) << key;
  EXPECT_EQ(f.List31->Store().Value(0, "П4_у"), "100.00");
  EXPECT_FALSE(f.Modified);

  // After the year's last period nothing moves.
  User().In("Сообщение").Then([](QDialog *d) {
    EXPECT_NE(BoxText(d).find("Нет следующего отчетного периода!"), std::string::npos)
        << BoxText(d);
    d->done(mrOK);
  });
  EXPECT_FALSE(NextPeriodRun(f));
  EXPECT_EQ(QtToCp(f.ComboBoxPeriod->currentText()), "12");

  // No period chosen moves to the first.
  f.ComboBoxPeriod->setCurrentIndex(-1);
  User().In("Внимание!").Answer(mrOK);
  EXPECT_TRUE(NextPeriodRun(f));
  EXPECT_EQ(QtToCp(f.ComboBoxPeriod->currentText()), "03");
  EXPECT_EQ(TextOf(f.EditYear), "10");
}

TEST_F(PfrCalc10aCommandTest, List41StoredByNamesWithBlanks) {
  TFormMain f(CommandHost(), Ini, Values);
  TLxBase card;
  // The second row has no surname item: the longest key makes the rows.
  for (const auto &[key, value] :
       std::vector<std::pair<const char *, const char *>>{{"П4_Ф", "ЯКОВЛЕВ "},
                                                          {"П4_И", "Яков"},
                                                          {"П4_У", "10.00"},
                                                          {"П4_И", "Андрей"},
                                                          {"П4_У", "20.00"},
                                                          {"List2", "0"}})
    card.ItemAdd(key, value);
  f.CalcValuesRead(card);
  const TRowStore &persons = f.List31->Store();
  ASSERT_EQ(persons.Count(), 2);
  // The foot counts the persons under the surnames and sums the payments.
  EXPECT_EQ(f.List31->Master().ColLi->TotalGet(1), "2");
  EXPECT_EQ(f.List31->Total("П4_У"), "30.00");
  EXPECT_FALSE(f.Box("CheckBox2")->isChecked());
  TLxBase out;
  f.CalcValuesWrite(out);
  // Sorted by surname: the row without one first, its empty cells as one blank.
  EXPECT_EQ(out.FieldGet("П4_Ф", ""), " ");
  EXPECT_EQ(out.FieldCount("П4_Ф"), 2);
  EXPECT_EQ(out.FieldCount("П4_Д2"), 2);
  EXPECT_EQ(out.FieldGet("П4_И", ""), "Андрей");
  EXPECT_EQ(out.FieldGet("List2", ""), "0");
  EXPECT_EQ(f.Modified, false);
}

// "Add" with a row selected starts from that row: the dialog shows it and saving it adds a
// second row with its values; without a selection the dialog starts empty.
TEST_F(PfrCalc10aCommandTest, List41AddStartsFromTheSelectedRow) {
  TFormMain f(CommandHost(), Ini, Values);
  TRowStore &persons = f.List31->Store();
  persons.Add({"ЯКОВЛЕВ", "ЯКОВ", "", "20110101", "20120101", "10.00", "", "", "", "10.00"});
  persons.Add({"АНДРЕЕВ", "АНДРЕЙ", "", "", "", "20.00", "", "", "", ""});
  // The list shows the rows by surname: its first line is the second row.
  f.List31->Master().ColLi->LineSelect(0);
  User().In("FormSmall").Then([](QDialog *s) {
    EXPECT_EQ(TextOf(ChildNamed(s, "EditName0")), "АНДРЕЕВ");
    EXPECT_EQ(TextOf(ChildNamed(s, "EditSumVsego")), "20.00");
    ClickButton(s, "BitBtnOK");
  });
  ClickButton(&f, "Panel4_1LxMasterBitBtnAdd");
  ASSERT_EQ(persons.Count(), 3);
  EXPECT_EQ(persons.Value(2, "П4_Ф"), "АНДРЕЕВ");
  EXPECT_EQ(persons.Value(2, "П4_И"), "АНДРЕЙ");
  EXPECT_EQ(persons.Value(2, "П4_У"), "20.00");
  EXPECT_TRUE(f.Modified);
  f.List31->Master().ColLi->RowSelect(-1);
  User().In("FormSmall").Then([](QDialog *s) {
    EXPECT_EQ(TextOf(ChildNamed(s, "EditName0")), "");
    ClickButton(s, "BitBtnCancel");
  });
  ClickButton(&f, "Panel4_1LxMasterBitBtnAdd");
  EXPECT_EQ(persons.Count(), 3);
  // Its foot counts the persons and sums their payments.
  TLxColLi &list = *f.List31->Master().ColLi;
  EXPECT_FALSE(list.HeaderDown->isHidden());
  EXPECT_EQ(list.TotalGet(1), "3");
  EXPECT_EQ(list.TotalGet(6), "50.00");
}

// The 4.1 list writes "Ожидайте..." over itself while its columns are built, then shows its
// rows.
TEST_F(PfrCalc10aCommandTest, List41WaitsWhileItsColumnsAreBuilt) {
  TFormMain f(CommandHost(), Ini, Values);
  f.show();
  EXPECT_EQ(PaintedWhileFilled(std::map<std::string, TLxMaster *>{{"4.1", &f.List31->Master()}}),
            (std::map<std::string, std::string>{{"4.1", "[Ожидайте...]|[]"}}));
}

// The 4.1 list's "Добавить" is always enabled, "Исправить" and "Удалить" only with a row
// selected.
TEST_F(PfrCalc10aCommandTest, List41EditAndDeleteFollowTheSelection) {
  TFormMain f(CommandHost(), Ini, Values);
  const auto enabled = [&f] {
    std::string seen;
    for (const char *b : {"Add", "Edit", "Del"})
      seen += ChildNamed(&f, std::string("Panel4_1LxMasterBitBtn") + b)->isEnabled() ? "1" : "0";
    return seen;
  };
  EXPECT_EQ(enabled(), "100");
  f.List31->Store().Add({"ЯКОВЛЕВ", "", "", "", "", "10.00", "", "", "", ""});
  f.List31->Master().ColLi->LineSelect(0);
  EXPECT_EQ(enabled(), "111");
  f.List31->Master().ColLi->RowSelect(-1);
  EXPECT_EQ(enabled(), "100");
}

// The 2010 4.1 list's columns: the surname, first name and sums take their shares of the width
// over their samples, the patronymic its share alone, the two dates exactly the width of one.
TEST_F(PfrCalc10aCommandTest, List41ColumnsOf2010TakeTheirWidths) {
  TFormMain f(CommandHost(), Ini, Values);
  std::vector<TLxColLiItem *> columns;
  for (TLxColLiItem *c = f.List31->Master().ColLi->Columns.Next; c; c = c->Next)
    columns.push_back(c);
  struct TWidth {
    TLxWidthKind Kind;
    int Width;
    const char *Sample;
  };
  const auto share = TLxWidthKind::WeightOverCaption;
  const TWidth widths[] = {{share, 15, " ШШШШШШШ "},
                           {share, 10, " ШШШШШШШШШ "},
                           {TLxWidthKind::Weight, 10, ""},
                           {TLxWidthKind::Caption, 0, " 00.00.0000 "},
                           {TLxWidthKind::Caption, 0, " 00.00.0000 "},
                           {share, 10, " 000000 "},
                           {share, 10, " 00000 "},
                           {share, 10, " 00000 "},
                           {share, 10, " 00000 "},
                           {share, 10, " 00000 "}};
  ASSERT_GE(columns.size(), std::size(widths) + 1);
  for (size_t i = 0; i < std::size(widths); ++i) {
    EXPECT_EQ(columns[i + 1]->WidthKind, widths[i].Kind) << i + 1;
    if (widths[i].Kind == share) {
      EXPECT_EQ(columns[i + 1]->Width, widths[i].Width) << i + 1;
    }
    EXPECT_EQ(columns[i + 1]->Caption, widths[i].Sample) << i + 1;
  }
  // In a narrow list the patronymic gives up its width, the first name keeps its sample's.
  const TLxMeasure chars = [](const std::string &Text) { return int(Text.size()) * 7; };
  const std::vector<int> narrow = LxWidthsCompute(columns[0], 300, chars, 16);
  EXPECT_LT(narrow[3], chars(" Отчество "));
  EXPECT_GE(narrow[2], chars(" ШШШШШШШШШ "));
}

// The date of submission takes date keys and shows its weekday as the signature date does.
TEST_F(PfrCalc10aCommandTest, DateOfSubmissionShowsItsWeekday) {
  TFormMain f(CommandHost(), Ini, Values);
  QLineEdit *date = f.Edit("EditDateRasch");
  ASSERT_NE(date, nullptr);
  QTest::keyClicks(date, QStringLiteral("31,12x.2010"));
  EXPECT_EQ(TextOf(date), "31.12.2010");
  TextSet(f.EditDate, "31.12.2010");
  const std::string weekday = LabelText(&f, "LabelDateInfo");
  EXPECT_NE(weekday, "ДД.ММ.ГГГГ");
  EXPECT_EQ(LabelText(&f, "LabelDateRaschInfo"), weekday);
  TextSet(date, "31.13.2010");
  EXPECT_EQ(LabelText(&f, "LabelDateRaschInfo"), "ДД.ММ.ГГГГ");
  // A blank beside the date, which the file would write too: no date.
  TextSet(f.EditDate, " 31.12.2010");
  EXPECT_EQ(LabelText(&f, "LabelDateInfo"), "ДД.ММ.ГГГГ");
}

// The 2010 title page's key filters: the fund's numbers and the codes digits only, the TFOMS
// number, the telephone and OKVED as typed.
TEST_F(PfrCalc10aCommandTest, TheTitleKeysOf2010) {
  TFormMain f(CommandHost(), Ini, Values);
  const struct {
    const char *Edit, *Typed, *Shown;
  } cases[] = {{"EditNumTFOMS", "45-0A1", "45-0A1"}, {"EditTel", "495-12", "495-12"},
               {"EditOKVED", "74.8a", "74.8a"},      {"EditOGRN", "10-2a7", "1027"},
               {"EditOKATO", "45 28", "4528"},       {"EditOKPO", "1.2", "12"},
               {"EditOKOPF", "6x5", "65"},           {"EditOKFS", "1-6", "16"},
               {"EditINN", "77a01", "7701"},         {"EditNumKorrect", "0-1", "01"},
               {"EditYear", "2o11", "211"},          {"EditPach", "1.2", "12"}};
  for (const auto &c : cases) {
    QLineEdit *e = f.Edit(c.Edit);
    ASSERT_NE(e, nullptr) << c.Edit;
    QTest::keyClicks(e, CpToQt(c.Typed));
    EXPECT_EQ(TextOf(e), c.Shown) << c.Edit;
  }
}

// The 2010 section pages read as the form: the heading, each row's name beside its code, the
// heads over their columns; in section 2 the previous period stands after the total, before
// the months, so the months a user types under "1 месяц" to "3 месяц" are the months the total
// adds up.
TEST_F(PfrCalc10aCommandTest, TheSectionPagesOf2010ReadAsTheForm) {
  TFormMain f(CommandHost(), Ini, Values);
  f.CalcDefaultsSet();
  QWidget *page2 = f.Control("TabSheet2");
  ASSERT_NE(page2, nullptr);
  using pfr::test::GridPlace;
  EXPECT_NE(LabelShowing(
                page2, "Раздел 2. Расчет страховых взносов по тарифу, установленному для "
                       "плательщика страховых взносов (без учета данных, отраженных в Разделе 3)"),
            nullptr);
  const struct {
    const char *Head, *Column;
  } heads[] = {{"Всего с начала расчетного периода", "3"},
               {"Предыдущий период", "B"},
               {"1 месяц", "4"},
               {"2 месяц", "5"},
               {"3 месяц", "6"}};
  // Sections 2, 3 and 4.2 under the same heads.
  for (const auto &[page, edit] :
       {std::pair{"TabSheet2", "Edit2_201_"}, std::pair{"TabSheet3", "Edit3_301_"},
        std::pair{"TabSheet5", "Edit4_427_"}})
    for (const auto &h : heads) {
      QWidget *head = LabelShowing(f.Control(page), h.Head);
      ASSERT_NE(head, nullptr) << page << " " << h.Head;
      EXPECT_EQ(GridPlace(head)[1], GridPlace(f.Edit(std::string(edit) + h.Column))[1])
          << page << " " << h.Head;
    }
  const struct {
    const char *Page, *Edit, *Name;
  } names[] = {{"TabSheet2", "Edit2_201_3", "1966 г. р. и старше"},
               {"TabSheet2", "Edit2_200_3",
                "Сумма выплат и иных вознаграждений, начисленных в пользу физических лиц, в "
                "соответствии со ст. 7 Федерального закона от 24 июля 2009 г. N 212-ФЗ Всего "
                "(с.201 +с.202)"},
               {"TabSheet3", "Edit3_344_3", "ТФОМС"},
               {"TabSheet3", "Edit3_343_3",
                "Начислено страховых взносов на обязательное медицинское страхование ФФОМС"},
               {"TabSheet5", "Edit4_427_3", "Фонд оплаты труда, всего (руб.)"},
               {"TabSheet1", "Edit1_112_3", "2 месяц"}};
  for (const auto &n : names) {
    QWidget *name = LabelShowing(f.Control(n.Page), n.Name);
    ASSERT_NE(name, nullptr) << n.Name;
    EXPECT_EQ(GridPlace(name)[0], GridPlace(f.Edit(n.Edit))[0]) << n.Name;
    EXPECT_EQ(GridPlace(name)[1], 0) << n.Name;
  }
  QWidget *insurance = LabelShowing(f.Control("TabSheet1"), "Страховая часть");
  ASSERT_NE(insurance, nullptr);
  EXPECT_EQ(GridPlace(insurance)[1], GridPlace(f.Edit("Edit1_100_3"))[1]);
  // Typed left to right after the total: the previous period, then the months.
  const std::vector<std::string> typed = {"1000", "100", "200", "300"};
  const char *columns[] = {"B", "4", "5", "6"};
  for (size_t i = 0; i < typed.size(); ++i) {
    QLineEdit *e = f.Edit(std::string("Edit2_201_") + columns[i]);
    QTest::keyClicks(e, QString::fromLatin1(typed[i].c_str()));
  }
  std::vector<std::pair<int, std::string>> byPlace;
  for (const char *c : columns)
    byPlace.push_back({GridPlace(f.Edit(std::string("Edit2_201_") + c))[1], c});
  std::sort(byPlace.begin(), byPlace.end());
  EXPECT_EQ(byPlace.front().second, "B");
  ClickButton(&f, "Button2_201");
  EXPECT_EQ(TextOf(f.Edit("Edit2_201_3")), "1600");
}

// Pages 4.1 and 4.3 to 5 read as the form: the headings above, each row's name beside its code,
// each head over its column (in 4.3 row 434's own heads on the line above it), 4.3's
// footnotes under its cells, 4.4's activities in its memo; the print writes the same texts.
TEST_F(PfrCalc10aCommandTest, TheLaterSectionPagesOf2010ReadAsTheForm) {
  TFormMain f(CommandHost(), Ini, Values);
  f.CalcDefaultsSet();
  using pfr::test::GridPlace;
  const char *const section4 = "Раздел 4. Основания для применения пониженного тарифа";
  const struct {
    const char *Page, *Heading;
  } headings[] = {
      {"TabSheet4", "4.1. Сведения, необходимые для применения пониженного тарифа, "
                    "установленного пунктом 2 части 2 "},
      {"TabSheet4", "статьи 57 и пунктом 4 части 1 статьи 58 Федерального закона от 24 июля "
                    "2009 г. N 212-ФЗ <*>"},
      {"TabSheet7", section4},
      {"TabSheet7", "4.3. Расчет соответствия условий на право применения пониженного тарифа "
                    "для уплаты страховых взносов,  установленного пунктом 4 части 2 статьи 57 "
                    "Федерального закона от 24 июля 2009 г. № 212-ФЗ"},
      {"TabSheet8", section4},
      {"TabSheet8", "4.4. Расчет соответствия условия на право применения плательщиками "
                    "страховых взносов <*> пониженного тарифа для уплаты страховых взносов, "
                    "установленного частью 3.2 статьи 58 Федерального закона от 24 июля 2009 г. "
                    "№ 212-ФЗ"},
      {"TabSheet6", "Раздел 5. Сведения о состоянии задолженности (переплаты) на обязательное "
                    "пенсионное страхование, образовавшейся по состоянию на 31 декабря 2009 года "
                    "<*>"}};
  for (const auto &h : headings) {
    QWidget *heading = LabelShowing(f.Control(h.Page), h.Heading);
    ASSERT_NE(heading, nullptr) << h.Heading;
    // Above the cells, not among them.
    EXPECT_EQ(GridPlace(heading)[0], -1) << h.Heading;
  }
  const struct {
    const char *Page, *Text, *Edit;
    int Line; // 0: the row's own line; -1: the line above it
  } heads[] = {
      {"TabSheet7", "Наименование показателя", nullptr, 0},
      {"TabSheet7", "Код строк", nullptr, 0},
      {"TabSheet7",
       "По итогам 9-ти месяцев года, предшествующего текущему расчетному периоду* /по итогам "
       "текущего отчетного (расчетного) периода**",
       "Edit4_3_430_3", 0},
      {"TabSheet7", "Дата записи в реестре аккредитованных организаций", "Edit4_3_434_3", -1},
      {"TabSheet7", "№ записи в реестре аккредитованных организаций", "Edit4_3_434_4", -1},
      {"TabSheet8", "С начала отчетного (расчетного) периода", "Edit4_4_435_3", 0},
      {"TabSheet6", "Код строки", nullptr, 0},
      {"TabSheet6", "На страховую часть пенсии", "Edit5_510_3", 0},
      {"TabSheet6", "На накопительную часть пенсии", "Edit5_510_4", 0}};
  for (const auto &h : heads) {
    QWidget *head = LabelShowing(f.Control(h.Page), h.Text);
    ASSERT_NE(head, nullptr) << h.Text;
    if (!h.Edit) {
      EXPECT_EQ(GridPlace(head)[0], 0) << h.Text;
      continue;
    }
    const std::array<int, 4> cell = GridPlace(f.Edit(h.Edit));
    EXPECT_EQ(GridPlace(head)[1], cell[1]) << h.Text;
    EXPECT_EQ(GridPlace(head)[0], h.Line ? cell[0] - 1 : 0) << h.Text;
  }
  const struct {
    const char *Page, *Edit, *Name;
  } names[] = {
      {"TabSheet7", "Edit4_3_430_3",
       "Сумма доходов, определяемая в соответствии со ст. 248 Налогового кодекса Российской "
       "Федерации, всего"},
      {"TabSheet7", "Edit4_3_433_3",
       "Средняя численность работников*/среднесписочная численность работников** (чел.)"},
      {"TabSheet7", "Edit4_3_434_3",
       "Сведения о выписке из реестра аккредитованных организаций, осуществляющих деятельность "
       "в области информационных технологий***"},
      {"TabSheet8", "Edit4_4_437_3",
       "Доля доходов, определяемая в целях применения ч. 1.4 ст. 58 Федерального закона от 24 "
       "июля 2009 г. № 212-ФЗ (стр.436 / стр. 435)х100 (%)"},
      {"TabSheet6", "Edit5_520_3", "Уплачено с начала расчетного периода"},
      {"TabSheet6", "Edit5_530_4",
       "Остаток задолженности на конец отчетного периода (+) задолженность, (-) переплата"}};
  for (const auto &n : names) {
    QWidget *name = LabelShowing(f.Control(n.Page), n.Name);
    ASSERT_NE(name, nullptr) << n.Name;
    EXPECT_EQ(GridPlace(name)[0], GridPlace(f.Edit(n.Edit))[0]) << n.Name;
    EXPECT_EQ(GridPlace(name)[1], 0) << n.Name;
  }
  // 4.3's footnotes under its cells.
  QWidget *page43 = f.Control("TabSheet7");
  auto *lay = qobject_cast<QVBoxLayout *>(page43->layout());
  ASSERT_NE(lay, nullptr);
  for (const char *note :
       {"*Представляется за расчетный период 2010 года организациями, соответствующими "
        "требованиям части 2.1 статьи 57 Федерального закона от 24 июля 2009 г. № 212-ФЗ.",
        "** Представляется за расчетный период 2010 года организациями, соответствующими "
        "требованиям части 2.2 статьи 57 Федерального закона от  24 июля 2009 г. № 212-ФЗ.",
        "*** В соответствии с пунктом 9 Положения о государственной аккредитации организаций, "
        "осуществляющих деятельность в области информационных технологий, утвержденного "
        "постановлением Правительства Российской Федерации от 6 ноября 2007г. № 758. (Собрание "
        "законодательства Российской Федерации, 2007, № 46, ст. 5597)."}) {
    QWidget *label = LabelShowing(page43, note);
    ASSERT_NE(label, nullptr) << note;
    EXPECT_GT(lay->indexOf(label), lay->indexOf(f.Control("ScrollBox7"))) << note;
  }
  auto *memo = f.findChild<QPlainTextEdit *>(QStringLiteral("Memo4_4"));
  ASSERT_NE(memo, nullptr);
  EXPECT_TRUE(memo->isReadOnly());
  const QStringList lines = memo->toPlainText().split(u'\n');
  ASSERT_EQ(lines.size(), 44);
  EXPECT_EQ(QtToCp(lines[5]), "а) производство пищевых продуктов (код ОКВЭД 15.1 - 15.8);");
  EXPECT_EQ(QtToCp(lines[43]), "статьи 58 Федерального закона от 24 июля 2009 г. № 212-ФЗ.");
}

// The 2010 payer kind's buttons have no handler.
// The 2010 filling date, the fund's date of presentation and the register date of row 434, when
// the calendar lacks them, are told and cleared as they are left.
TEST_F(PfrCalc10aCommandTest, AnImpossibleDateOf2010IsRefusedAsItIsLeft) {
  TFormMain f(CommandHost(), Ini, Values);
  f.CalcDefaultsSet();
  pfr::test::ImpossibleDatesRefused(
      f, {{"EditDate", "Дата"},
          {"EditDateRasch", "Дата представления"},
          {"Edit4_3_434_3", "Дата записи в реестре аккредитованных организаций"}});
}

// The 2010 window colours none of the cells its buttons fill.
TEST_F(PfrCalc10aCommandTest, TheComputedCellsOf2010KeepTheirColour) {
  TFormMain f(CommandHost(), Ini, Values);
  f.CalcDefaultsSet();
  pfr::test::ComputedCellsColoured(f, {},
                                   {"Edit1_114_3", "Edit1_130_6", "Edit2_200_3", "Edit3_320_3"});
}

// The 2010 window keeps no representative's organisation, and its signer's category locks
// nothing: the document stored or typed stays open for the payer itself as well.
TEST_F(PfrCalc10aCommandTest, TheSignerCategoryOf2010LeavesTheDocumentOpen) {
  TFormMain f(CommandHost(), Ini, Values);
  f.CalcDefaultsSet();
  EXPECT_EQ(f.Edit("EditUpolnUL"), nullptr);
  TLxBase card;
  card.ItemAdd("Plat", "0");
  card.ItemAdd("Doc", "Доверенность 5");
  f.CalcValuesRead(card);
  QLineEdit *doc = f.Edit("EditDoc");
  EXPECT_EQ(f.ComboBoxPlat->currentIndex(), 0);
  EXPECT_EQ(TextOf(doc), "Доверенность 5");
  f.ComboBoxPlat->setCurrentIndex(1);
  f.ComboBoxPlat->setCurrentIndex(0);
  EXPECT_EQ(TextOf(doc), "Доверенность 5");
  EXPECT_FALSE(doc->isReadOnly());
  doc->end(false);
  QTest::keyClicks(doc, QStringLiteral(" 7"));
  EXPECT_EQ(TextOf(doc), "Доверенность 5 7");
}

// The card's title values as the 2010 loader reads them: the payer kind by the integer of its
// text, a missing one leaving the button as it was; the signer's category by its index; values
// trimmed, the address parts as stored; a key the window does not write stays in the card.
TEST_F(PfrCalc10aCommandTest, TheStoredTitleValuesOf2010) {
  TFormMain f(CommandHost(), Ini, Values);
  f.CalcDefaultsSet();
  const struct {
    const char *Ulfl;
    bool Before, Person;
  } kinds[] = {{"2", false, true}, {"abc", true, false}, {nullptr, true, true}};
  for (const auto &k : kinds) {
    (k.Before ? f.RadioButtonFL : f.RadioButtonUL)->setChecked(true);
    TLxBase card;
    if (k.Ulfl)
      card.ItemAdd("ULFL", k.Ulfl);
    f.CalcValuesRead(card);
    EXPECT_EQ(f.RadioButtonFL->isChecked(), k.Person) << (k.Ulfl ? k.Ulfl : "missing");
  }
  TextSet(f.Edit("EditFIO1"), "Петров");
  TLxBase card;
  for (const auto &[key, value] : std::vector<std::pair<const char *, const char *>>{
           {"Plat", "1"}, {"Doc", " Доверенность 5 "}, {"РГН", " Химки "}, {"Other", "7"}})
    card.ItemAdd(key, value);
  f.CalcValuesRead(card);
  EXPECT_EQ(QtToCp(f.ComboBoxPlat->currentText()),
            "2 - представитель плательщика страховых взносов");
  EXPECT_EQ(TextOf(f.Edit("EditDoc")), "Доверенность 5");
  // A missing signer keeps the name the window held; a missing headcount is empty.
  EXPECT_EQ(TextOf(f.Edit("EditFIO1")), "Петров");
  EXPECT_EQ(TextOf(f.Edit("EditZ_Face")), "");
  const auto city = std::find_if(AddressPartKeys.begin(), AddressPartKeys.end(),
                                 [](const char *k) { return std::string(k) == "РГН"; });
  EXPECT_EQ(f.Address[size_t(city - AddressPartKeys.begin())], " Химки ");
  f.CalcValuesWrite(card);
  EXPECT_EQ(card.FieldGet("Plat", ""), "1");
  EXPECT_EQ(card.FieldGet("РГН", ""), "Химки");
  EXPECT_EQ(card.FieldGet("Other", ""), "7");
  EXPECT_EQ(card.FieldCount("Z_Face"), 0);
}

TEST_F(PfrCalc10aCommandTest, ThePayerKindOf2010HasNoHandler) {
  TFormMain f(CommandHost(), Ini, Values);
  f.CalcDefaultsSet();
  pfr::test::PayerKindWithoutHandler(f);
}

} // namespace
} // namespace pfrcalc10a

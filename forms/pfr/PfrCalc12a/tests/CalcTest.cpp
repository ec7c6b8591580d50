// The 2012 form's own rules over windows and dialogs that are not shown: the section 2 record's
// rates and rows, section 1 from the records, the next period, the section 4 row without a
// ground, and the two imports from fixtures of the funds and personnel products.
#include "forms/pfr/PfrCalc12a/Calc.h"
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/PfrCalc12a/Edition.h"
#include "forms/pfr/PfrCalc12a/FormMain.h"
#include "forms/pfr/PfrCalc12a/FormRazdel2.h"
#include "forms/pfr/PfrCalc12a/NextPeriod.h"
#include "forms/pfr/common/CalcHeadVar.h"
#include "forms/pfr/common/FormRazdel4.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/tests/ButtonsPlaced.h"
#include "forms/pfr/common/tests/EarlyWindowChecks.h"
#include "forms/pfr/common/tests/ImportFocus.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"
#include "testkit/MasterPictures.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <array>

namespace pfrcalc12a {
namespace {

using TCells = std::map<std::string, std::string>;

kit::THost &CalcHost() {
  static kit::THost host(Edition(CalcHost));
  return host;
}

TEST(PfrCalc12aRates, ByYearAndCode) {
  const struct {
    const char *Year, *Code;
    bool Known;
    pfr::TBlockRates Rates;
  } cases[] = {
      {"2012", "01", true, {"22", "0", "16", "6", "10", "0", "5.1"}},
      {"2012", "14", true, {"22", "0", "16", "6", "10", "0", "5.1"}},
      {"2012", "77", true, {"22", "0", "16", "6", "10", "0", "5.1"}},
      {"2012", "19", true, {"16", "0", "10", "6", "0", "0", "2.3"}},
      {"2012", "06", true, {"8", "0", "2", "6", "0", "0", "4"}},
      {"2012", "13", true, {"20", "0", "14", "6", "0", "0", "0"}},
      {"2012", "09", true, {"20.8", "0", "14.8", "6", "0", "0", "3.3"}},
      {"2012", "10", true, {"14", "0", "8", "6", "0", "0", "0"}},
      {"2012", "15", true, {"0", "0", "0", "0", "0", "0", "0"}},
      {"2013", "06", false, {"26", "0", "20", "6", "10", "0", "5.1"}},
  };
  for (const auto &c : cases) {
    pfr::TBlockRates r;
    EXPECT_EQ(Rates2012Of(c.Year, c.Code, r), c.Known) << c.Year << c.Code;
    EXPECT_EQ(r, c.Rates) << c.Year << c.Code;
  }
}

// The 2012 fit of a funds product's tariff to a code: 16 is not a code of 2012, a trailing "И"
// does not count, another year fits nothing.
TEST(PfrCalc12aRates, TheFundsTariffFitsItsCode) {
  const pfr::TCalcHeadVar head;
  const struct {
    const char *Year, *Funds, *Code;
    bool Fits;
  } cases[] = {
      {"2012", "01", "01", true},  {"2012", "01И", "52", true}, {"2012", "03И", "03", true},
      {"2012", "02", "19", true},  {"2012", "71", "13", true},  {"2012", "07", "16", false},
      {"2012", "08", "14", true},  {"2012", "05", "09", true},  {"2012", "01", "03", false},
      {"2013", "01", "01", false}, {"2011", "03", "03", false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(pfr::RsvOfTariffCheck2012(head, c.Year, c.Funds, c.Code), c.Fits)
        << c.Year << " " << c.Funds << " " << c.Code;
}

class PfrCalc12aTest : public TKitFixture {
protected:
  // The window's run keeps the document's year, as the module's Execute does.
  PfrCalc12aTest() {
    LxMsgInstall();
    CalcHost().Globals().Year = Values[dvYear];
  }
  void Press(TFormRazdel2 &F, const std::string &Code, const TCells &Cells,
             std::initializer_list<const char *> Buttons) {
    F.ComboBoxR2KodTarif->setCurrentIndex(F.ComboBoxR2KodTarif->findText(CpToQt(Code)));
    for (const auto &[cell, value] : Cells)
      F.CellSet(cell.substr(0, 3), cell.substr(3), value);
    for (const char *b : Buttons)
      ASSERT_TRUE(F.RowButtonRun(b)) << b;
  }
  void Expect(TFormRazdel2 &F, const TCells &Expected) {
    for (const auto &[cell, value] : Expected)
      EXPECT_EQ(F.Cell(cell.substr(0, 3), cell.substr(3)), value) << cell;
  }
  TLxIni Ini;
  TDocValues Values = {"РСВ-1", "", "2012", "03", "0", "20120415", "1"};
};

// The 2012 filling date and the dates of rows 345, 351 and 385, when the calendar lacks them, are
// told with their heads and cleared as they are left.
TEST_F(PfrCalc12aTest, AnImpossibleDateOf2012IsRefusedAsItIsLeft) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  pfr::test::ImpossibleDatesRefused(
      f, {{"EditDate", "Дата"},
          {"EditR34s345k3", "Дата записи в реестре аккредитованных организаций"},
          {"EditR35s351k3", "Дата внесения в реестр СМИ"},
          {"EditR38s385c3", "Дата получения положительного заключения"}});
}

// The 2012 window's bottom panel is 33 pixels high, its "Отменить" 4 pixels from the panel's
// right edge and "Сохранить" 4 left of it; the section 4 row's "Отменить" as far from its edge.
TEST_F(PfrCalc12aTest, TheWindowsButtonsOf2012) {
  TFormMain f(CalcHost(), Ini, Values);
  EXPECT_EQ(pfr::ButtonGapsOf(f), std::make_pair(4, 4));
  EXPECT_EQ(f.findChild<QWidget *>(QStringLiteral("PanelDown"))->height(), 33);
  // The section 4 row's "Отменить" stands 4 pixels from its panel's right edge too.
  pfr::TFormRazdel4 row(f.Numbers(), false, pfr::Razdel4Edition2012, pfr::Razdel4Amounts2012);
  EXPECT_EQ(pfr::ButtonGapsOf(row).first, 4);
}

// The 2012 record's "Отменить" stands 4 pixels from the panel's right edge, "Сохранить" 4 left of
// it.
TEST_F(PfrCalc12aTest, TheRecordsButtonsOf2012) {
  TFormRazdel2 f;
  EXPECT_EQ(pfr::ButtonGapsOf(f), std::make_pair(4, 4));
}

TEST_F(PfrCalc12aTest, TheRecordOf2012) {
  TFormRazdel2 f;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Раздел 2"));
  EXPECT_EQ(f.ComboBoxR2KodTarif->count(), 19);
  EXPECT_EQ(f.findChild<QLineEdit *>(QStringLiteral("EditR2s261k3")), nullptr);
  EXPECT_EQ(f.findChild<QPushButton *>(QStringLiteral("ButtonR2s273k2")), nullptr);
  // Every row but the person count has its "<".
  EXPECT_NE(f.findChild<QPushButton *>(QStringLiteral("ButtonR2s276")), nullptr);
  EXPECT_EQ(f.findChild<QPushButton *>(QStringLiteral("ButtonR2s260")), nullptr);
  f.Year = "2012";
  f.ComboBoxR2KodTarif->setCurrentIndex(f.ComboBoxR2KodTarif->findText(QStringLiteral("06")));
  f.ComboBoxR2KodTarifChange();
  EXPECT_EQ(QtToCp(f.MemoKodTarifInfo->toPlainText()),
            "ПФР для 1966 и старше: 8%, 0%\nПФР для 1967 и моложе: 2%, 6%\n"
            "ПФР при превышении базы: 0%, 0%\nФФОМС: 4%");
  const struct {
    const char *Title, *Code;
    TCells Cells;
    std::vector<const char *> Buttons;
    TCells Expected;
  } cases[] = {
      {"row 250: the months as growth of the rounded running amount",
       "01",
       {{"240k3b", "100000.00"}, {"240k4", "10000.00"}},
       {"ButtonR2s250k2"},
       {{"250k3b", "22000.00"}, {"250k4", "2200.00"}}},
      {"row 251 rounds the running base once",
       "01",
       {{"241k3b", "0.05"}, {"241k4", "0.05"}},
       {"ButtonR2s251k2"},
       {{"251k3b", "0.00"}, {"251k4", "0.01"}}},
      {"bases and medical rows, 273 and 274 typed",
       "03",
       {{"201k3", "100.00"},
        {"202k3", "200.00"},
        {"211k3", "1.00"},
        {"212k3", "2.00"},
        {"273k3", "4.00"},
        {"274k3", "5.00"}},
       {"ButtonR2s240k2", "ButtonR2s241k2", "ButtonR2s271k2", "ButtonR2s272k2", "ButtonR2s275k2",
        "ButtonR2s276k2"},
       {{"240k3", "99.00"},
        {"241k3", "198.00"},
        {"271k3", "300.00"},
        {"272k3", "3.00"},
        {"275k3", "288.00"},
        {"276k3", "6.62"}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Title);
    TFormRazdel2 r;
    r.Year = "2012";
    r.CellsClear();
    Press(r, c.Code, c.Cells, {});
    for (const char *b : c.Buttons)
      EXPECT_TRUE(r.RowButtonRun(b)) << b;
    Expect(r, c.Expected);
  }
}

TEST_F(PfrCalc12aTest, AnotherYearTellsAndComputesWithTheFallbackRates) {
  const struct {
    const char *Year, *Text;
  } cases[] = {{"2011", "\rДля 2010 и 2011 годов применяется другая форма!\r"},
               {"2013", "\rДля 2013 и последующих годов временно отключено!\r"}};
  for (const auto &c : cases) {
    TFormRazdel2 f;
    f.Year = c.Year;
    std::string text;
    User().In("Сообщение").Then([&text](QDialog *d) {
      text = StrCharReplace(BoxText(d), '\n', '\r');
      d->done(mrCancel);
    });
    Press(f, "01", {{"240k3", "1000.00"}, {"241k3", "1000.00"}}, {"ButtonR2s250k2"});
    EXPECT_EQ(User().Pending(), 0u);
    EXPECT_EQ(text, c.Text);
    EXPECT_EQ(f.Cell("250", "k3"), "460.00") << c.Year;
    User().Reset();
  }
}

// The 2012 section 3.5 tab: the activities' heads as the form writes them, and row 351 reading
// as the form, its name and code beside its two cells with the register's heads over them.
TEST_F(PfrCalc12aTest, TheActivitiesHeadsAndRow351) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  std::vector<std::string> heads;
  for (TLxColLiItem *c = f.List34->Master().ColLi->Columns.Next; c; c = c->Next)
    if (!c->HeaderText.empty())
      heads.push_back(c->HeaderText);
  EXPECT_EQ(heads, (std::vector<std::string>{" Наименование ", " ОКВЭД ", "Доходы", "%"}));
  const std::array<int, 4> date = pfr::test::GridPlace(f.Edit("EditR35s351k3")),
                           number = pfr::test::GridPlace(f.Edit("EditR35s351k4"));
  const struct {
    const char *Label, *Text;
    int Row, Column;
  } labels[] = {{"LabelR35s351k1", "Сведения из реестра СМИ <**>", date[0], 0},
                {"LabelR35s351k2", "351", date[0], 1},
                {"LabelR35s351k3", "Дата внесения в реестр СМИ", date[0] - 1, date[1]},
                {"LabelR35s351k4", "№ записи в реестре СМИ", date[0] - 1, number[1]}};
  for (const auto &l : labels) {
    auto *label = qobject_cast<QLabel *>(f.Control(l.Label));
    ASSERT_NE(label, nullptr) << l.Label;
    EXPECT_EQ(TextOf(label), l.Text) << l.Label;
    const std::array<int, 4> at = pfr::test::GridPlace(label);
    EXPECT_EQ(at[0], l.Row) << l.Label;
    EXPECT_EQ(at[1], l.Column) << l.Label;
  }
  // The register's heads stand once on the page, over their cells only.
  int heads351 = 0;
  for (QLabel *l : f.Control("TabSheetR35")->findChildren<QLabel *>())
    heads351 += TextOf(l) == "Дата внесения в реестр СМИ" ||
                TextOf(l).find("записи в реестре") != std::string::npos;
  EXPECT_EQ(heads351, 2);
}

TEST_F(PfrCalc12aTest, Section1FromTheRecords) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  f.List21->Store().Add({"01"});
  f.List21->Store().Add({"03"});
  for (int r = 0; r < 2; ++r) {
    f.List21->Store().ValueSet(r, "R2S250K3", "100.00");
    f.List21->Store().ValueSet(r, "R2S252K3", "1.00");
    f.List21->Store().ValueSet(r, "R2S251K4", "2.50");
    f.List21->Store().ValueSet(r, "R2S276K6", "3");
  }
  f.CellSet("1_100_3", "9.00");
  User().In("Внимание!").Answer(mrOK);
  pfr::ButtonR1_R2Click(f, CalcRows());
  const TCells expected = {{"1_110_3", "202.00"}, {"1_111_4", "5.00"}, {"1_113_5", "6"},
                           {"1_114_4", "5.00"},   {"1_114_5", "6"},    {"1_100_3", "9.00"},
                           {"1_130_3", ""}};
  for (const auto &[key, value] : expected)
    EXPECT_EQ(f.Cell(key), value) << key;
  // Without records the rows stay empty and row 114 is the sum of empty texts.
  TFormMain empty(CalcHost(), Ini, Values);
  empty.CalcDefaultsSet();
  User().In("Внимание!").Answer(mrOK);
  pfr::ButtonR1_R2Click(empty, CalcRows());
  EXPECT_EQ(empty.Cell("1_111_3"), "");
  EXPECT_EQ(empty.Cell("1_114_3"), "0");
}

// The sums of section 1 keep the decimals of their terms.
// The cells the 2012 sum and share buttons fill stand money green and stay editable; the typed
// ones and the earlier periods' do not.
TEST_F(PfrCalc12aTest, TheComputedCellsOf2012MoneyGreen) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  pfr::test::ComputedCellsColoured(
      f,
      {"Edit1_110_3", "Edit1_114_5", "Edit1_130_4", "Edit1_140_3", "Edit1_144_4", "Edit1_150_5",
       "EditR32s323k6", "EditR33s333k3b", "EditR33s334k3", "EditR33s336k6", "EditR34s343k4",
       "EditR36s363k3", "EditR37s375c4", "EditR38s383c3"},
      {"Edit1_100_3", "Edit1_11B_3", "Edit1_111_4", "Edit1_120_5", "Edit1_145_3", "EditR33s334k4",
       "EditR32s321k3", "EditR37s371c3", "EditR38s384c3"});
}

// The 2012 window shows the earlier periods' cells (rows 11B and 14B, column 3b of 3.3) in the
// button face and still editable; the months beside them, and the shares computed into 3b, not.
TEST_F(PfrCalc12aTest, TheEarlierPeriodsCellsOf2012InTheButtonFace) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  f.show();
  const QColor face = LxStandardColour(&f, QPalette::Button);
  ASSERT_NE(face, LxStandardColour(&f, QPalette::Base));
  for (const char *name :
       {"Edit1_11B_3", "Edit1_11B_5", "Edit1_14B_3", "Edit1_14B_4", "EditR33s331k3b",
        "EditR33s332k3b", "EditR33s334k3b", "EditR33s335k3b"}) {
    QLineEdit *e = f.Edit(name);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_EQ(e->palette().color(QPalette::Base), face) << name;
    EXPECT_FALSE(e->isReadOnly()) << name;
    QTest::keyClicks(e, QStringLiteral("12"));
    EXPECT_EQ(TextOf(e), "12") << name;
  }
  for (const char *name : {"Edit1_111_3", "Edit1_141_5", "Edit1_100_4", "EditR33s331k3",
                           "EditR33s331k4", "EditR33s333k3b", "EditR33s336k3b"})
    EXPECT_NE(f.Edit(name)->palette().color(QPalette::Base), face) << name;
}

// The 2012 tariff list shows the image and the code only, the code over the list's free width.
TEST_F(PfrCalc12aTest, TheTariffListOf2012IsItsCodeOverTheWidth) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  f.resize(1200, 700);
  f.show();
  f.PageControl1->setCurrentWidget(f.Control("TabSheetR2"));
  QCoreApplication::processEvents();
  const TLxColLi &list = *f.List21->Master().ColLi;
  ASSERT_EQ(list.HeaderTop->SectionCount(), 2);
  const int margin = list.ScrollBox->viewport()->width() - list.HeaderTop->sectionSize(0) -
                     list.HeaderTop->sectionSize(1);
  EXPECT_TRUE(margin >= 0 && margin < 8) << margin;
}

// A list's columns after the image column: header, width kind, weight (for a weighted column)
// and the text the width is measured on.
struct TListWidthOf {
  const char *Header;
  TLxWidthKind Kind;
  int Width;
  const char *Caption;
};

void ListWidthsExpect(pfr::TSectionList &List, const std::vector<TListWidthOf> &Expected) {
  std::vector<TLxColLiItem *> columns;
  for (TLxColLiItem *c = List.Master().ColLi->Columns.Next; c; c = c->Next)
    columns.push_back(c);
  ASSERT_GE(columns.size(), Expected.size() + 1);
  EXPECT_EQ(columns[0]->Width, 16);
  for (size_t i = 0; i < Expected.size(); ++i) {
    const TListWidthOf &e = Expected[i];
    const TLxColLiItem &c = *columns[i + 1];
    SCOPED_TRACE(e.Header);
    EXPECT_EQ(c.HeaderText, e.Header);
    EXPECT_EQ(c.WidthKind, e.Kind);
    if (e.Kind != TLxWidthKind::Caption) {
      EXPECT_EQ(c.Width, e.Width);
    }
    if (e.Caption) {
      EXPECT_EQ(c.Caption, e.Caption);
    }
  }
}

// The 2012 3.1 list's widths: the surname and first name by their weights over their samples,
// the patronymic by its weight alone, the two dates as wide as " 00.00.0000 ", the amounts by
// one weight over their samples.
TEST_F(PfrCalc12aTest, The31ListOf2012WidthsAsTheFormGivesThem) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  using W = TLxWidthKind;
  ListWidthsExpect(*f.List31, {{" Фамилия ", W::WeightOverCaption, 15, " ШШШШШШШ "},
                               {" Имя ", W::WeightOverCaption, 10, " ШШШШШШШШШ "},
                               {" Отчество ", W::Weight, 10, ""},
                               {"Дата выдачи", W::Caption, 0, " 00.00.0000 "},
                               {"Дата окончания", W::Caption, 0, " 00.00.0000 "},
                               {"ВСЕГО", W::WeightOverCaption, 10, " 000000 "},
                               {"Предыдущий", W::WeightOverCaption, 10, " 00000 "},
                               {"1 месяц", W::WeightOverCaption, 10, " 00000 "},
                               {"2 месяц", W::WeightOverCaption, 10, " 00000 "},
                               {"3 месяц", W::WeightOverCaption, 10, " 00000 "}});
}

// The 2012 section 4 list: the year and month centred by their weights over their samples, the
// three sums by the larger weight over " 000000.00 ", right-aligned.
TEST_F(PfrCalc12aTest, TheSection4ListOf2012WidthsAsTheFormGivesThem) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  using W = TLxWidthKind;
  ListWidthsExpect(*f.List4, {{" Год ", W::WeightOverCaption, 10, " 0000 "},
                              {" Месяц ", W::WeightOverCaption, 15, " Месяц "},
                              {"ПФР Страховая часть", W::WeightOverCaption, 25, " 000000.00 "},
                              {"ПФР Накопительная часть", W::WeightOverCaption, 25, " 000000.00 "},
                              {"ОМС", W::WeightOverCaption, 25, " 000000.00 "}});
  std::vector<TLxAlign> aligns;
  for (TLxColLiItem *c = f.List4->Master().ColLi->Columns.Next; c; c = c->Next)
    aligns.push_back(c->CellAlign);
  ASSERT_GE(aligns.size(), 6u);
  EXPECT_EQ(std::vector<TLxAlign>(aligns.begin() + 1, aligns.begin() + 6),
            (std::vector<TLxAlign>{TLxAlign::Center, TLxAlign::Center, TLxAlign::Right,
                                   TLxAlign::Right, TLxAlign::Right}));
}

// The 2012 section 5 lists' widths: the students' names by their weights over wide letters, the
// certificates as wide as the first words of their heads, the amounts by one weight; the
// register in two halves over its heads.
TEST_F(PfrCalc12aTest, TheSection5ListsOf2012WidthsAsTheFormGivesThem) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  using W = TLxWidthKind;
  ListWidthsExpect(*f.List5, {{" Фамилия ", W::WeightOverCaption, 15, " ШШШШШШШШШ "},
                              {" Имя ", W::WeightOverCaption, 10, " ШШШШШШШШШ "},
                              {" Отчество ", W::WeightOverCaption, 10, " ШШШШ "},
                              {"Номер (студ.отряд)", W::Caption, 0, " Номер (студ. "},
                              {"Дата (студ.отряд)", W::Caption, 0, " Дата (студ. "},
                              {"Номер (очное обучение)", W::Caption, 0, " Номер (очное "},
                              {"Дата (очное обучение)", W::Caption, 0, " Дата (очное "},
                              {"ВСЕГО", W::WeightOverCaption, 10, " 000000 "},
                              {"Предыдущий", W::WeightOverCaption, 10, " 00000 "},
                              {"1 месяц", W::WeightOverCaption, 10, " 00000 "},
                              {"2 месяц", W::WeightOverCaption, 10, " 00000 "},
                              {"3 месяц", W::WeightOverCaption, 10, " 00000 "}});
  ListWidthsExpect(
      *f.List501,
      {{"Дата записи в реестре", W::WeightOverCaption, 50, " Дата записи в реестре "},
       {"Номер записи в реестре", W::WeightOverCaption, 50, " Номер записи в реестре "}});
}

TEST_F(PfrCalc12aTest, Section1Sums) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  const struct {
    const char *Button;
    TCells Cells, Expected;
  } cases[] = {
      {"ButtonR1s114k2", {{"1_111_3", "100.5"}, {"1_112_3", "200"}}, {{"1_114_3", "300.5"}}},
      {"ButtonR1s114k2", {{"1_111_4", "1.005"}}, {{"1_114_4", "1.005"}}},
      // A cell reads by its digits alone: blanks and commas are skipped.
      {"ButtonR1s114k2", {{"1_111_5", "1 200"}, {"1_112_5", "1,5"}}, {{"1_114_5", "1215"}}},
      {"ButtonR1s150k2", {{"1_130_5", "100.00"}, {"1_140_5", "250.00"}}, {{"1_150_5", "-150.00"}}},
      // The buttons do not chain: 110 takes row 114 as it stands.
      {"ButtonR1s110k2",
       {{"1_11B_3", "1"}, {"1_114_3", "2"}, {"1_111_3", "9"}},
       {{"1_110_3", "3"}}},
  };
  for (const auto &c : cases) {
    for (const auto &[key, value] : c.Cells)
      f.CellSet(key, value);
    ASSERT_TRUE(pfr::RowButtonRun(f, CalcRows(), c.Button));
    for (const auto &[key, value] : c.Expected)
      EXPECT_EQ(f.Cell(key), value) << c.Button << " " << key;
  }
  EXPECT_FALSE(pfr::RowButtonRun(f, CalcRows(), "ButtonR1s145k2"));
}

// Leaving a 2012 cell writes the digits it holds on either side of the first point, with a
// minus sign whenever the value is below zero, also where no digit 1 to 9 remains.
TEST_F(PfrCalc12aTest, LeavingA2012CellReadsItsDigitsAndKeepsItsSign) {
  const struct {
    const char *Text, *Left;
  } cases[] = {{"1 200", "1200.00"}, {"1,5", "15.00"}, {"12a.3b4", "12.34"},
               {"-0.001", "-0.00"},  {"x", "0.00"},    {"-7", "-7.00"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Text);
    TFormMain f(CalcHost(), Ini, Values);
    f.CalcDefaultsSet();
    f.CellSet("1_111_3", c.Text);
    EditExitRun(f.Edit("Edit1_111_3"));
    EXPECT_EQ(f.Cell("1_111_3"), c.Left);
  }
}

// The lists write their rows in the order they show: the records by code, the persons by
// names and certificate dates, section 4 by year and month, the students by names, the
// register by date.
TEST_F(PfrCalc12aTest, TheListsOrder) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  f.List21->Store().Add({"03"});
  f.List21->Store().Add({"01"});
  EXPECT_EQ(f.List21->Store().Order(), (std::vector<int>{1, 0}));
  for (const TRowStore::TRow &r : std::vector<TRowStore::TRow>{{"ПЕТРОВ", "", "", "20120301"},
                                                               {"ИВАНОВ", "", "", "20120610"},
                                                               {"ИВАНОВ", "", "", "20120520"}})
    f.List31->Store().Add(r);
  EXPECT_EQ(f.List31->Store().Order(), (std::vector<int>{2, 1, 0}));
  f.List4->Store().Add({"2011", "05", "1.00"});
  f.List4->Store().Add({"2011", "03", "1.00"});
  f.List4->Store().Add({"2010", "12", "1.00"});
  EXPECT_EQ(f.List4->Store().Order(), (std::vector<int>{2, 1, 0}));
  // The students by surname, name and patronymic, the register by its date, oldest first; the
  // activities of 3.5 stay as added.
  for (const TRowStore::TRow &r : std::vector<TRowStore::TRow>{
           {"СИДОРОВ", "ИВАН", "", "2"}, {"ИВАНОВ", "ПЕТР", "", "1"}, {"ИВАНОВ", "ИВАН", "", "3"}})
    f.List5->Store().Add(r);
  EXPECT_EQ(f.List5->Store().Order(), (std::vector<int>{2, 1, 0}));
  for (const TRowStore::TRow &r :
       std::vector<TRowStore::TRow>{{"20120105", "7"}, {"20111231", "9"}, {"20120104", "1"}})
    f.List501->Store().Add(r);
  EXPECT_EQ(f.List501->Store().Order(), (std::vector<int>{1, 2, 0}));
  f.List34->Store().Add({"Я", "58.1", "1.00"});
  f.List34->Store().Add({"А", "22.1", "1.00"});
  EXPECT_EQ(f.List34->Store().Order(), (std::vector<int>{0, 1}));
  // The feet count the records, persons, rows and activities; the register has none.
  const auto foot = [](pfr::TSectionList &L) { return L.Master().ColLi->TotalGet(1); };
  EXPECT_EQ(foot(*f.List21), "2");
  EXPECT_EQ(foot(*f.List31), "3");
  EXPECT_EQ(foot(*f.List4), "3");
  EXPECT_EQ(foot(*f.List5), "3");
  EXPECT_EQ(foot(*f.List34), "2");
  EXPECT_EQ(foot(*f.List501), "");
  // Every list shows its feet.
  for (pfr::TSectionList *l : {f.List21.get(), f.List31.get(), f.List34.get(), f.List4.get(),
                               f.List5.get(), f.List501.get()})
    EXPECT_FALSE(l->Master().ColLi->HeaderDown->isHidden());
  TLxBase card;
  f.CalcValuesWrite(card);
  EXPECT_EQ(card.FieldGet("Kod", ""), "01");
  EXPECT_EQ(card.FieldGet("R4_М", ""), "12");
  EXPECT_EQ(card.FieldGet("R5_Ф", ""), "ИВАНОВ");
  EXPECT_EQ(card.FieldGet("R501_Д", ""), "20111231");
}

// A list row from its cells by key, the group's defaults for the others.
void ListRowAdd(pfr::TSectionList &L, const std::map<std::string, std::string> &Cells) {
  TRowStore::TRow row;
  for (const TRowKey &k : L.Store().Group().Keys)
    row.push_back(Cells.count(k.Key) ? Cells.at(k.Key) : k.Default);
  L.Store().Add(row);
}

// The 2012 lists' feet sum each amount column with the most decimals among its values: "100.5"
// and "200" make "300.5", the incomes of 3.5 in whole roubles "3000".
TEST_F(PfrCalc12aTest, TheFeetOf2012KeepTheDecimalsOfTheirValues) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  for (const char *paid : {"100.5", "200"}) {
    ListRowAdd(*f.List31, {{"R31_Ф", "ИВАНОВ"}, {"R31_У", paid}, {"R31_3", paid}});
    ListRowAdd(*f.List4, {{"R4_Г", "2012"}, {"R4_М", "1"}, {"R4_ПФс", paid}, {"R4_ОМС", paid}});
    ListRowAdd(*f.List5, {{"R5_Ф", "ИВАНОВ"}, {"R5_У", paid}, {"R5_3", paid}});
  }
  for (const char *income : {"1000", "2000"})
    ListRowAdd(*f.List34, {{"R35_Н", "Издание"}, {"R35_У", income}});
  // Column 0 is the picture.
  const std::tuple<pfr::TSectionList *, int, const char *> feet[] = {
      {f.List31.get(), 6, "300.5"}, {f.List31.get(), 10, "300.5"}, {f.List34.get(), 3, "3000"},
      {f.List4.get(), 3, "300.5"},  {f.List4.get(), 5, "300.5"},   {f.List5.get(), 8, "300.5"},
      {f.List5.get(), 12, "300.5"}};
  for (const auto &[list, column, total] : feet)
    EXPECT_EQ(list->Master().ColLi->TotalGet(column), total) << column;
}

// The 2012 feet and the 3.5 shares read a stored text by its digits alone, as the form's
// cells do: "1 200" and "1,5" make 1215, not 2.
TEST_F(PfrCalc12aTest, TheFeetOf2012ReadTheDigitsOfTheirValues) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  for (const char *paid : {"1 200", "1,5"}) {
    ListRowAdd(*f.List31, {{"R31_Ф", "ИВАНОВ"}, {"R31_У", paid}});
    ListRowAdd(*f.List4, {{"R4_Г", "2012"}, {"R4_М", "1"}, {"R4_ОМС", paid}});
    ListRowAdd(*f.List5, {{"R5_Ф", "ИВАНОВ"}, {"R5_1", paid}});
  }
  ListRowAdd(*f.List34, {{"R35_Н", "Издание"}, {"R35_У", "1 000"}});
  ListRowAdd(*f.List34, {{"R35_Н", "Вещание"}, {"R35_У", "300"}});
  pfr::test::FeetAndFirstShareExpect(f, {{f.List31.get(), 6, "1215"},
                                         {f.List4.get(), 5, "1215"},
                                         {f.List5.get(), 10, "1215"},
                                         {f.List34.get(), 3, "1300"}});
}

// The 2012 row dialogs read a stored amount by its digits and keep its sign: "1 200" is 1200,
// "-0.001" opens as "-0.00", which is a zero; the 3.5 income "1 000.6" keeps its kopecks, the
// students' "1 000" and "2" make 1002.
TEST_F(PfrCalc12aTest, TheRowDialogsOf2012ReadTheDigitsOfAnAmount) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  pfr::test::RowDialogsRead(f, {.Section4 = "1200.00",
                                .Negative = "-0.00",
                                .NegativeIsZero = true,
                                .Income = "1000.60",
                                .Students = "1002"});
}

// The 2012 section 3.8 takes the date of row 385 as a date, the count of 384 as digits.
TEST_F(PfrCalc12aTest, Section38KeysOf2012) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  pfr::test::Section38Typed(f);
}

// A new 2012 tariff record opens the editor empty with a record selected; a new section 4 row
// starts as a copy of the selected one.
TEST_F(PfrCalc12aTest, ANewRecordOf2012StartsEmptyAndANewRowAsACopy) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  pfr::test::NewBlockEmptyNewRowACopy(f, {"2011", "05", "1.00"}, "2011");
}

// The reduced tariff's shares of sections 3.3, 3.6 and 3.7 and the "<" of row 334.
TEST_F(PfrCalc12aTest, Section3Buttons) {
  const struct {
    const char *Title, *Button;
    TCells Cells, Expected;
  } cases[] = {
      {"333 of nothing",
       "ButtonR33s333k2",
       {{"R33s331k3", "0"}, {"R33s332k3", "0"}},
       {{"R33s333k3", "0.00000"}}},
      {"333 without a base",
       "ButtonR33s333k2",
       {{"R33s331k4", "0"}, {"R33s332k4", "3"}},
       {{"R33s333k4", "100.00000"}}},
      {"333 of 21 in 40",
       "ButtonR33s333k2",
       {{"R33s331k5", "40"}, {"R33s332k5", "21"}},
       {{"R33s333k5", "52.50000"}}},
      {"363 without 361 is empty",
       "ButtonR36s363k2",
       {{"R36s361k3", "0"}, {"R36s362k3", "5"}},
       {{"R36s363k3", ""}}},
      {"363 in whole roubles",
       "ButtonR36s363k2",
       {{"R36s361k3", "1234.56"}, {"R36s362k3", "617.28"}},
       {{"R36s361k3", "1235"}, {"R36s362k3", "617"}, {"R36s363k3", "49.95951"}}},
      {"363 of an income under half a rouble: its whole roubles are a zero income",
       "ButtonR36s363k2",
       {{"R36s361k3", "0.4"}, {"R36s362k3", "5"}},
       {{"R36s361k3", "0"}, {"R36s363k3", ""}}},
      // The whole roubles keep their sign; "-0" is still a zero income.
      {"375 of an income under half a rouble: the share of a zero income",
       "ButtonR37s375c2",
       {{"R37s371c3", "-0.4"}, {"R37s372c3", "5"}, {"R37s371c4", "0.4"}},
       {{"R37s371c3", "-0"}, {"R37s375c3", "100.00000"}, {"R37s375c4", "0.00000"}}},
      {"375 of the three incomes",
       "ButtonR37s375c2",
       {{"R37s371c3", "1000"}, {"R37s372c3", "500"}, {"R37s373c3", "200"}, {"R37s374c3", "0"}},
       {{"R37s375c3", "70.00000"}}},
      {"the total of row 334",
       "ButtonR33s334k3b",
       {{"R33s334k3b", "10.00"}, {"R33s334k4", "1.5"}},
       {{"R33s334k3", "11.50"}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Title);
    TFormMain f(CalcHost(), Ini, Values);
    f.CalcDefaultsSet();
    for (const auto &[key, value] : c.Cells)
      f.CellSet(key, value);
    ASSERT_TRUE(pfr::RowButtonRun(f, CalcRows(), c.Button));
    for (const auto &[key, value] : c.Expected)
      EXPECT_EQ(f.Cell(key), value) << key;
  }
}

TEST_F(PfrCalc12aTest, TheNextPeriodWithinTheYear) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  TextSet(f.EditYear, "2012");
  f.ComboBoxPeriod->setCurrentIndex(0);
  f.CellSet("1_110_3", "1500.00");
  f.CellSet("1_11B_3", "700.00");
  f.CellSet("1_140_5", "5.00");
  f.CellSet("R33s331k3", "4");
  f.List21->Store().Add({"01"});
  f.List21->Store().ValueSet(0, "R2S250K3", "300.00");
  f.List21->Store().ValueSet(0, "R2S260K3", "2");
  f.List21->Store().ValueSet(0, "R2S250K4", "10.00");
  f.List31->Store().Add({"ИВАНОВ", "", "", "", "", "90.00", "0.00", "30.00", "30.00", "30.00"});
  User().In("Внимание!").Answer(mrOK);
  EXPECT_TRUE(NextPeriodRun(f));
  EXPECT_EQ(f.PeriodCode(), "06");
  const TCells expected = {
      {"1_11B_3", "1500.00"}, {"1_110_3", "1500.00"}, {"1_14B_5", "5.00"}, {"R33s331k3b", "4"}};
  for (const auto &[key, value] : expected)
    EXPECT_EQ(f.Cell(key), value) << key;
  const TRowStore &r = f.List21->Store();
  EXPECT_EQ(r.Value(0, "R2S250K3b"), "300.00");
  EXPECT_EQ(r.Value(0, "R2S260K3b"), "2");
  EXPECT_EQ(r.Value(0, "R2S250K4"), "10.00");
  EXPECT_EQ(f.List31->Store().Value(0, "R31_у"), "90.00");
  EXPECT_FALSE(f.Modified);
  // The year field keeps its text as typed, not yet brought to four digits.
  TextSet(f.EditYear, "12");
  User().In("Внимание!").Answer(mrOK);
  EXPECT_TRUE(NextPeriodRun(f));
  EXPECT_EQ(f.PeriodCode(), "09");
  EXPECT_EQ(TextOf(f.EditYear), "12");
  // The year's last period has no successor.
  f.ComboBoxPeriod->setCurrentIndex(3);
  User().In("Сообщение").Answer(mrOK);
  EXPECT_FALSE(NextPeriodRun(f));
  EXPECT_EQ(f.PeriodCode(), "12");
}

TEST_F(PfrCalc12aTest, TheTitleNumbersTakeTheirWidthOnLeaving) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  const struct {
    QLineEdit *Edit;
    void (TFormMain::*Exit)();
    const char *Typed, *Left;
  } cases[] = {{f.EditYear, &TFormMain::EditYearExit, "12", "0012"},
               {f.EditYear, &TFormMain::EditYearExit, "20123", "0123"},
               {f.EditYear, &TFormMain::EditYearExit, "abc", "0000"},
               {f.EditList, &TFormMain::EditListExit, "1", "001"},
               {f.EditNumKorrect, &TFormMain::EditNumKorrectExit, "", "000"},
               {f.EditNumKorrect, &TFormMain::EditNumKorrectExit, "7x", "007"}};
  for (const auto &c : cases) {
    TextSet(c.Edit, c.Typed);
    (f.*c.Exit)();
    EXPECT_EQ(TextOf(c.Edit), c.Left) << c.Typed;
  }
}

TEST_F(PfrCalc12aTest, TheSection4RowOf2012) {
  TLxBInfo row;
  std::vector<std::string> texts;
  User().In("FormRazdel4").Then([](QDialog *d) {
    EXPECT_EQ(d->findChild<QComboBox *>(QStringLiteral("ComboBoxOsn")), nullptr);
    TypeInto(d, "EditYear", "2009");
    static_cast<QComboBox *>(ChildNamed(d, "ComboBoxMonth"))->setCurrentIndex(4);
    ClickButton(d, "BitBtnOK");
    ClickButton(d, "BitBtnOK");
    TypeInto(d, "EditMed", "1.5");
    ClickButton(d, "BitBtnOK");
  });
  for (int answer : {mrOK, mrCancel, mrCancel, mrCancel})
    User().In("Внимание").Then([&texts, answer](QDialog *d) {
      texts.push_back(StrCharReplace(BoxText(d), '\n', '\r'));
      d->done(answer);
    });
  TFormMain f(CalcHost(), Ini, Values);
  pfr::TFormRazdel4 dialog(f.Numbers(), false, pfr::Razdel4Edition2012, pfr::Razdel4Amounts2012);
  ASSERT_TRUE(dialog.Execute(row));
  EXPECT_EQ(User().Pending(), 0u);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_NE(texts[0].find("не может быть меньше 2010"), std::string::npos);
  EXPECT_NE(texts[2].find("\rНе указаны суммы!\r"), std::string::npos);
  for (const auto &[key, value] : TCells{{"R4_Г", "2009"},
                                         {"R4_М", "05"},
                                         {"R4_ПФс", "0.00"},
                                         {"R4_ОМС", "1.50"},
                                         {"R4_Осн", ""}})
    EXPECT_EQ(row.FieldGet(key, ""), value) << key;
}

TFundsPerson Person(const std::string &Code, const std::string &Tariff,
                    const std::vector<std::string> &Paid) {
  TFundsPerson p;
  p.Code = Code;
  p.Tariff = Tariff;
  p.Months["ИТ"] = Paid;
  return p;
}

class PfrCalc12aImportTest : public PfrCalc12aTest {
protected:
  PfrCalc12aImportTest() {
    HostGlobalsSet(CalcHost().Globals(), Job);
    Head.PathSystem = System;
    Head.PathVesk10Data = Tmp / "Vesk10/Data/";
    Head.PathOrdelData = Tmp / "Ordel/Data/";
    for (const std::string &f : {Tmp / "Vesk10", Head.PathVesk10Data, Head.PathVesk10Data + "2012",
                                 Tmp / "Ordel", Head.PathOrdelData, Head.PathOrdelData + "2012"})
      OsFolderCreate(f);
    ForeignFileMake(System + "VozPf.LXB", {{{"СТР", "2012"},
                                            {"КОН", "2012"},
                                            {"МИНС", "0"},
                                            {"МАКС", "0"},
                                            {"РНЧ", "1967"},
                                            {"РКН", "2100"},
                                            {"ПРД", "01"},
                                            {"НАК", "6"}}});
    auto &g = CalcHost().GlobalsAs<pfr::TCalcHeadVar>();
    g.PathSystem = System;
    g.PathVesk10Data = Head.PathVesk10Data;
    g.PathOrdelData = Head.PathOrdelData;
  }
  // The section 2 import of the 2012 first quarter at tariff 01, run by its button: the log it
  // wrote.
  std::string Section2ImportLogged(TFormRazdel2 &F) {
    LogFileDefine(Log, "", 0, 20);
    LogFileEnable();
    F.Year = "2012";
    F.Period = "03";
    F.ComboBoxR2KodTarif->setCurrentIndex(F.ComboBoxR2KodTarif->findText(QStringLiteral("01")));
    User().In("Сообщение").Answer(mrOK);
    F.BitBtnImportClick();
    EXPECT_EQ(User().Pending(), 0u);
    LogFileDisable();
    return LogText();
  }
  void Sources(const std::vector<TFundsPerson> &Persons, const std::vector<TFixtureItems> &Cards) {
    ASSERT_TRUE(DedUzavMake(Head.PathVesk10Data + "2012/DedUzav.LXB", Persons));
    ASSERT_TRUE(PersonnelMainMake(Head.PathOrdelData + "2012/Main.LXB", Cards));
  }
  pfr::TCalcHeadVar Head;
};

TEST_F(PfrCalc12aImportTest, Section2ByGroupForeignerAndLimit) {
  const std::vector<std::string> half(6, "100000.00");
  TFundsPerson exempt = Person("4", "01", {"10"});
  exempt.Groups = {{"ФОк", "9.3.", "ФО", {"5"}}};
  Sources({Person("1", "01", half), Person("2", "01И", {"300"}), Person("3", "01", {"50"}), exempt,
           Person("5", "03", {"7"})},
          {{{"К", "1"}, {"ФДр", "19600101"}}, {{"К", "3"}, {"ФДр", "19800101"}}});
  TFormRazdel2 f(&Head);
  f.Year = "2012";
  f.Period = "06";
  f.ComboBoxR2KodTarif->setCurrentIndex(f.ComboBoxR2KodTarif->findText(QStringLiteral("01")));
  int faults = 0;
  User().In("Ошибка").Then([&faults](QDialog *d) {
    ++faults;
    d->done(mrOK);
  });
  User().In("Сообщение").Answer(mrOK);
  f.BitBtnImportClick();
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(faults, 1);
  const TCells expected = {
      // The older person passes the limit of 512000 in the third month of the quarter.
      {"201k3", "600010.00"},
      {"201k3b", "300010.00"},
      {"231k3", "88000.00"},
      {"231k6", "88000.00"},
      {"260k3", "1"},
      {"260k3b", "0"},
      {"260k6", "1"},
      // The foreigner staying for a time, the younger person, the exempt kind "9.3." left out.
      {"203k3", "300.00"},
      {"202k3", "50.00"},
      {"241k3", "50.00"},
      {"240k3", "512310.00"},
      {"274k3", "88000.00"},
      {"272k3", "300.00"},
      {"275k3", "512060.00"},
      {"250k3", "112716.20"},
  };
  for (const auto &[cell, value] : expected)
    EXPECT_EQ(f.Cell(cell.substr(0, 3), cell.substr(3)), value) << cell;
}

// The category is taken as the funds program holds it: with a blank after it, it matches no rate
// line and ends in no foreigner's mark, so both persons count as older.
TEST_F(PfrCalc12aImportTest, Section2CategoryWithABlankAfterIt) {
  Sources({Person("1", "01 ", {"100"}), Person("2", "01И ", {"200"})},
          {{{"К", "1"}, {"ФДр", "19800101"}}, {{"К", "2"}, {"ФДр", "19800101"}}});
  TFormRazdel2 f(&Head);
  f.Year = "2012";
  f.Period = "03";
  f.ComboBoxR2KodTarif->setCurrentIndex(f.ComboBoxR2KodTarif->findText(QStringLiteral("01")));
  User().In("Сообщение").Answer(mrOK);
  f.BitBtnImportClick();
  EXPECT_EQ(User().Pending(), 0u);
  for (const auto &[cell, value] :
       TCells{{"201k3", "300.00"}, {"202k3", "0.00"}, {"203k3", "0.00"}})
    EXPECT_EQ(f.Cell(cell.substr(0, 3), cell.substr(3)), value) << cell;
}

// The card code is taken as the funds program holds it too: with a blank before it, it names no
// personnel card, so the person is imported without a birth date and logged as not found.
TEST_F(PfrCalc12aImportTest, Section2CardCodeWithABlankBeforeIt) {
  Sources({Person(" 2", "01", {"20"})}, {{{"К", "2"}, {"ФН", "7"}, {"ФДр", "19500101"}}});
  TFormRazdel2 f(&Head);
  const std::string log = Section2ImportLogged(f);
  EXPECT_NE(log.find(" Кода ( 2) нет в БД программы \"Сотрин\"!"), std::string::npos) << log;
  EXPECT_EQ(log.find("(7)"), std::string::npos) << log;
  EXPECT_EQ(f.Cell("201", "k3"), "20.00");
}

// The 2012 record's import logs its persons, one line each, and no line of its own.
TEST_F(PfrCalc12aImportTest, Section2LogsThePersonsOnly) {
  Sources({Person("", "01", {"10"}), Person("2", "01", {"20"}), Person("3", "03", {"30"})},
          {{{"К", "2"}, {"ФН", "7"}, {"ФФ", "ИВАНОВ"}, {"ФИ", "ИВАН"}, {"ФО", "ИВАНОВИЧ"}}});
  TFormRazdel2 f(&Head);
  const std::string log = Section2ImportLogged(f);
  for (const char *line : {" Нет кода карточки программы \"Сотрин\"!", " (7) ИВАНОВ ИВАН ИВАНОВИЧ",
                           " Кода (3) нет в БД программы \"Сотрин\"!"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  EXPECT_EQ(log.find("Импорт"), std::string::npos) << log;
  EXPECT_EQ(f.Cell("201", "k3"), "30.00");
}

// Another year imports nobody: refused before a cell is cleared; missing files are named.
TEST_F(PfrCalc12aImportTest, Section2Refusals) {
  TFormRazdel2 f(&Head);
  f.Year = "2013";
  f.CellSet("201", "k3", "7.00");
  std::vector<std::string> texts;
  for (int i = 0; i < 2; ++i)
    User().In("Внимание!").Then([&texts](QDialog *d) {
      texts.push_back(StrCharReplace(BoxText(d), '\n', '\r'));
      d->done(mrCancel);
    });
  f.BitBtnImportClick();
  f.Year = "2012";
  f.BitBtnImportClick();
  EXPECT_EQ(User().Pending(), 0u);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0],
            "\rИмпорт данных за 2013 год не выполняется:\rрасчет составляется за 2012 год.\r");
  EXPECT_NE(texts[1].find("Нет Баз Данных программ"), std::string::npos) << texts[1];
  EXPECT_EQ(f.Cell("201", "k3"), "7.00");
}

// The 2012 section 2 import takes the focus to its button, and the button has it again when the
// import ends, whether the sources are missing or the persons were read and the calculators ran.
TEST_F(PfrCalc12aImportTest, Section2ImportLeavesTheFocusOnItsButton) {
  TFormRazdel2 f(&Head);
  f.Year = "2012";
  f.Period = "03";
  EXPECT_EQ(pfr::ImportFocusOf(f, "Внимание!").After, "BitBtnImport");
  Sources({Person("1", "01", {"100"})}, {{{"К", "1"}, {"ФДр", "19600101"}}});
  const pfr::TImportFocus done = pfr::ImportFocusOf(f, "Сообщение");
  EXPECT_EQ(done.After, "BitBtnImport");
  EXPECT_TRUE(done.EnabledAfter);
  EXPECT_EQ(f.Cell("201", "k3"), "100.00");
}

TEST_F(PfrCalc12aImportTest, Section31ThePeriodsPersons) {
  Sources({Person("1", "03И", std::vector<std::string>(9, "100.50")), Person("2", "01", {"9"}),
           Person("3", "03", {"1", "2", "3", "4", "5", "6", "7", "", "9"})},
          {{{"К", "1"},
            {"ФФ", "ИВАНОВ"},
            {"ФИ", "ИВАН"},
            {"иДН", "20110101"},
            {"иДК", "20120630"},
            {"иДН", "20120701"},
            {"иДК", "20121231"}},
           {{"К", "3"}, {"ФФ", "ПЕТРОВ"}}});
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  TextSet(f.EditYear, "2012");
  f.ComboBoxPeriod->setCurrentIndex(2);
  f.List31->Store().Add({"СТАРЫЙ"});
  for (int pass = 0; pass < 2; ++pass) {
    User().In("Сообщение").Answer(mrOK);
    ClickButton(&f, "BitBtnR31Import");
    EXPECT_EQ(User().Pending(), 0u);
    const TRowStore &s = f.List31->Store();
    ASSERT_EQ(s.Count(), 2);
    EXPECT_EQ(s.Row(0), (TRowStore::TRow{"ИВАНОВ", "ИВАН", "", "20120701", "20121231", "904.50",
                                         "603.00", "100.50", "100.50", "100.50"}));
    EXPECT_EQ(s.Row(1), (TRowStore::TRow{"ПЕТРОВ", "", "", "", "", "37.00", "21.00", "7.00", "0.00",
                                         "9.00"}));
  }
  EXPECT_TRUE(f.Modified);
  // Another year is refused and the list kept.
  TextSet(f.EditYear, "2013");
  std::string text;
  User().In("Внимание!").Then([&text](QDialog *d) {
    text = StrCharReplace(BoxText(d), '\n', '\r');
    d->done(mrCancel);
  });
  ClickButton(&f, "BitBtnR31Import");
  EXPECT_EQ(text,
            "\rИмпорт данных за 2013 год не выполняется:\rрасчет составляется за 2012 год.\r");
  EXPECT_EQ(f.List31->Store().Count(), 2);
}

// The 3.1 total takes each month rounded to kopecks; the other cells round once.
TEST_F(PfrCalc12aImportTest, Section31TotalRoundedAtEveryMonth) {
  Sources({Person("1", "03", {"0.125", "0.125", "0.125"})}, {{{"К", "1"}, {"ФФ", "ИВАНОВ"}}});
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  TextSet(f.EditYear, "2012");
  f.ComboBoxPeriod->setCurrentIndex(0);
  User().In("Сообщение").Answer(mrOK);
  ClickButton(&f, "BitBtnR31Import");
  ASSERT_EQ(f.List31->Store().Count(), 1);
  EXPECT_EQ(f.List31->Store().Row(0),
            (TRowStore::TRow{"ИВАНОВ", "", "", "", "", "0.39", "0.00", "0.13", "0.13", "0.13"}));
}

// Every month of a 3.1 person is read as the total reads it, its digits alone.
TEST_F(PfrCalc12aImportTest, Section31MonthsReadAsTheTotal) {
  Sources({Person("1", "03", {"1 000.50", "2", "3", "4"})}, {{{"К", "1"}, {"ФФ", "ИВАНОВ"}}});
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  TextSet(f.EditYear, "2012");
  f.ComboBoxPeriod->setCurrentIndex(1);
  User().In("Сообщение").Answer(mrOK);
  ClickButton(&f, "BitBtnR31Import");
  ASSERT_EQ(f.List31->Store().Count(), 1);
  EXPECT_EQ(f.List31->Store().Row(0), (TRowStore::TRow{"ИВАНОВ", "", "", "", "", "1009.50",
                                                       "1005.50", "4.00", "0.00", "0.00"}));
}

// The 2012 3.1 import closes its log block however it ends: refilled, refused for another
// year, or told that the other programs' files are missing.
TEST_F(PfrCalc12aImportTest, Section31LogBlockClosedEveryWay) {
  LogFileDefine(Log, "", 0, 20);
  LogFileEnable();
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  TextSet(f.EditYear, "2012");
  User().In("Внимание!").Answer(mrCancel);
  ClickButton(&f, "BitBtnR31Import");
  TextSet(f.EditYear, "2013");
  User().In("Внимание!").Answer(mrCancel);
  ClickButton(&f, "BitBtnR31Import");
  Sources({Person("1", "03", {"5"})}, {{{"К", "1"}, {"ФФ", "ИВАНОВ"}}});
  TextSet(f.EditYear, "2012");
  User().In("Сообщение").Answer(mrOK);
  ClickButton(&f, "BitBtnR31Import");
  EXPECT_EQ(User().Pending(), 0u);
  LogFileDisable();
  const std::string log = LogText();
  const auto count = [&log](const std::string &Text) {
    size_t n = 0;
    for (size_t at = log.find(Text); at != std::string::npos; at = log.find(Text, at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(count("Импорт Раздела 3.1..."), 3u) << log;
  EXPECT_EQ(count("Импорт Раздела 3.1 завершен"), 3u) << log;
  EXPECT_EQ(f.List31->Store().Count(), 1);
}

// The 2012 record reads as the form: its heading, the group captions beside the rows' own, the
// single rows' captions and the codes, on the lines of their cells, and it fits the screen.
TEST_F(PfrCalc12aTest, TheRecordShowsTheFormsWording) {
  TFormRazdel2 f;
  QGridLayout *grid = f.Fields.Grid(0);
  const auto place = [grid](QWidget *W) {
    int row = -1, column = -1, rows = 0, columns = 0;
    if (W && grid->indexOf(W) >= 0)
      grid->getItemPosition(grid->indexOf(W), &row, &column, &rows, &columns);
    return std::pair{row, rows};
  };
  const auto label = [&f](const std::string &Name) {
    QLabel *l = f.findChild<QLabel *>(CpToQt(Name));
    return l ? QtToCp(l->text()) : "<" + Name + " missing>";
  };
  const auto lineOf = [&](const char *Row) {
    return place(f.findChild<QLineEdit *>(CpToQt(std::string("EditR2s") + Row + "k3"))).first;
  };
  EXPECT_EQ(label("LabelR2a"), "Раздел 2. Расчет страховых взносов по тарифу");
  // The heading stands in the scroll box over the code list and scrolls away with the rows.
  QWidget *scroll = f.findChild<QWidget *>(QStringLiteral("ScrollBox2"));
  ASSERT_NE(scroll, nullptr);
  EXPECT_TRUE(scroll->isAncestorOf(f.findChild<QLabel *>(QStringLiteral("LabelR2a"))));
  EXPECT_EQ(label("LabelR2b"), "На обязательное пенсионное страхование");
  EXPECT_EQ(label("LabelR2c"), "На обязательное медицинское страхование");
  EXPECT_EQ(label("LabelR2s240k1a"),
            "База для начисления страховых взносов на обязательное пенсионное страхование");
  EXPECT_EQ(place(f.findChild<QLabel *>(QStringLiteral("LabelR2s240k1a"))),
            (std::pair{lineOf("240"), 2}));
  EXPECT_EQ(label("LabelR2s250k1b"), "страховая часть (с.240*тариф+с.241*тариф)");
  EXPECT_EQ(place(f.findChild<QLabel *>(QStringLiteral("LabelR2s250k1b"))).first, lineOf("250"));
  EXPECT_NE(label("LabelR2s260k1").find("по которым величина базы превысила предел"),
            std::string::npos);
  EXPECT_EQ(place(f.findChild<QLabel *>(QStringLiteral("LabelR2s276k1"))).first, lineOf("276"));
  auto *b271 = f.findChild<QPushButton *>(QStringLiteral("ButtonR2s271k2"));
  ASSERT_NE(b271, nullptr);
  EXPECT_EQ(QtToCp(b271->toolTip()), "(с.201+с.202+с.203)");
  EXPECT_EQ(f.findChild<QPushButton *>(QStringLiteral("ButtonR2s273k2")), nullptr);
  const QSize least = f.minimumSizeHint().expandedTo(f.minimumSize());
  EXPECT_LE(least.width(), 1366);
  EXPECT_LE(least.height(), 768);
}

// The 2012 "Раздел &1" reads as the form: its heading, the pension head over columns 3 and 4,
// the medical one over 5, each row named as the print names it.
TEST_F(PfrCalc12aTest, Section1Of2012ReadsAsTheForm) {
  TFormMain f(CalcHost(), Ini, Values);
  pfr::test::Section1ReadsAsTheForm(
      f,
      {{"LabelR1sAk3", "3", 2, "Страховые взносы на обязательное пенсионное страхование"},
       {"LabelR1sAk5", "5", 1, "Страховые взносы на обязательное медицинское страхование"},
       {"LabelR1sBk3", "3", 1, "страховая часть"},
       {"LabelR1sBk4", "4", 1, "накопительная часть"}},
      {{"LabelR1s100k1", "100",
        "Остаток страховых взносов, подлежащих уплате на начало расчетного периода (+) "
        "задолженность, (-) переплата"},
       {"LabelR1s111k1b", "111", "1 месяц"},
       {"LabelR1s114k1", "114", "итого (с.111+с.112+с.113)"},
       {"LabelR1s144k1b", "144", "итого (с.141+с.142+с.143)"}});
}

// The line and column of a widget in a grid, {-1, -1} when it is not there.
std::pair<int, int> GridPlace(QGridLayout *Grid, QWidget *W) {
  int row = -1, column = -1, rows = 0, columns = 0;
  const int i = Grid->indexOf(W);
  if (i >= 0)
    Grid->getItemPosition(i, &row, &column, &rows, &columns);
  return {row, column};
}

// The 2012 section 1 names its earlier periods' rows among the rows' names, with no code beside.
TEST_F(PfrCalc12aTest, Section1Of2012NamesItsEarlierPeriodsWithNoCode) {
  TFormMain f(CalcHost(), Ini, Values);
  for (const char *row : {"11B", "14B"}) {
    SCOPED_TRACE(row);
    QLineEdit *cell = f.Edit(std::string("Edit1_") + row + "_3");
    ASSERT_NE(cell, nullptr);
    auto *grid = qobject_cast<QGridLayout *>(cell->parentWidget()->layout());
    ASSERT_NE(grid, nullptr);
    const int line = GridPlace(grid, cell).first;
    auto *name = f.findChild<QLabel *>(CpToQt(std::string("LabelR1s") + row + "k1"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(QtToCp(name->text()), "Предыдущий период");
    EXPECT_EQ(GridPlace(grid, name), std::make_pair(line, 0));
    QLayoutItem *code = grid->itemAtPosition(line, 1);
    EXPECT_TRUE(!code || !code->widget()) << QtToCp(code->widget()->objectName());
  }
}

// The 2012 section 1 numbers all five columns, the names and the codes too, on the line just
// above row 100.
TEST_F(PfrCalc12aTest, Section1Of2012NumbersItsFiveColumns) {
  TFormMain f(CalcHost(), Ini, Values);
  QWidget *at100 = f.Edit("Edit1_100_3");
  ASSERT_NE(at100, nullptr);
  auto *grid = qobject_cast<QGridLayout *>(at100->parentWidget()->layout());
  ASSERT_NE(grid, nullptr);
  const auto place = [&f, grid](const char *Name) { return GridPlace(grid, ChildNamed(&f, Name)); };
  const int line = place("Edit1_100_3").first - 1;
  for (const auto &[number, text, under] : {std::tuple{"LabelR1s_k1", "1", "LabelR1sAk1"},
                                            std::tuple{"LabelR1s_k2", "2", "LabelR1sAk2"}}) {
    SCOPED_TRACE(number);
    ASSERT_NE(ChildNamed(&f, number), nullptr);
    EXPECT_EQ(LabelText(&f, number), text);
    EXPECT_EQ(place(number), std::pair(line, place(under).second));
  }
}

// The name and code heads of the 2012 section 3 grids stand in their scroll boxes over the rows,
// so that they hide with the section.
TEST_F(PfrCalc12aTest, Section3HeadsStandOverTheirRows) {
  TFormMain f(CalcHost(), Ini, Values);
  for (const char *section : {"R32", "R33", "R34", "R37"}) {
    SCOPED_TRACE(section);
    QWidget *box = ChildNamed(&f, std::string("ScrollBox") + section);
    ASSERT_NE(box, nullptr);
    const std::string mid = std::string(section) == "R37" ? "c" : "k";
    for (const auto &[column, text] :
         {std::pair{"1", "Наименование показателя"}, std::pair{"2", "Код строки"}}) {
      const std::string name = "Label" + std::string(section) + "s_" + mid + column;
      QWidget *head = ChildNamed(&f, name);
      ASSERT_NE(head, nullptr) << name;
      EXPECT_EQ(LabelText(&f, name), text);
      EXPECT_TRUE(box->isAncestorOf(head)) << name;
    }
  }
}

// The section 5 dialogs open on a copy or a row whose stored dates are not valid with those
// dates empty, and a new student keeps his valid dates as YYYYMMDD.
TEST_F(PfrCalc12aTest, TheSection5DialogsShowAStoredDateOnlyWhenValid) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  f.List5->Store().Add({"ИВАНОВ", "ИВАН", "ИВАНОВИЧ", "1", "20121301", "2", "2012", "1.00"});
  f.List501->Store().Add({"20120230", "7"});
  f.List5->Master().ColLi->RowSelect(0);
  f.List501->Master().ColLi->RowSelect(0);
  User()
      .In("FormRazdel5")
      .Then([](QDialog *d) {
        EXPECT_EQ(TextOf(ChildNamed(d, "EditName0")), "ИВАНОВ");
        EXPECT_EQ(TextOf(ChildNamed(d, "EditSDate1")), "");
        EXPECT_EQ(TextOf(ChildNamed(d, "EditSDate2")), "");
        TypeInto(d, "EditSDate1", "01.09.2012");
        TypeInto(d, "EditSDate2", "02.09.2012");
        ClickButton(d, "BitBtnOK");
      })
      .In("FormRazd501")
      .Then([](QDialog *d) {
        EXPECT_EQ(TextOf(ChildNamed(d, "EditDMY")), "");
        EXPECT_EQ(TextOf(ChildNamed(d, "EditNum")), "7");
        d->done(mrCancel);
      });
  f.List5->RowAdd();
  f.List501->RowEdit();
  EXPECT_EQ(User().Pending(), 0u);
  ASSERT_EQ(f.List5->Store().Count(), 2);
  EXPECT_EQ(f.List5->Store().Value(1, "R5_Д1"), "20120901");
  EXPECT_EQ(f.List5->Store().Value(1, "R5_Д2"), "20120902");
}

// The 3.5 tab's footnotes under its list, read top to bottom as the form has them: "<*>", its four
// kinds of activity up to the journals of 22.13, then "<**>" of the register.
TEST_F(PfrCalc12aTest, TheFootnotesOf35InTheFormsOrder) {
  TFormMain f(CalcHost(), Ini, Values);
  f.Box("CheckBoxR35ok")->setChecked(true);
  f.CheckBoxR__okClick("CheckBoxR35ok");
  f.resize(1366, 768);
  f.show();
  QWidget *page = ChildNamed(&f, "TabSheetR35");
  f.PageControl1->setCurrentWidget(page);
  QApplication::processEvents();
  const auto top = [page](QWidget *W) { return W->mapTo(page, QPoint(0, 0)).y(); };
  QWidget *list = ChildNamed(&f, "PanelR35");
  int above = top(list) + list->height() - 1;
  for (const char *name : {"LabelR35down0", "LabelR35down1", "LabelR35down2", "LabelR35down3",
                           "LabelR35down4", "LabelR35down6"}) {
    QWidget *note = ChildNamed(&f, name);
    ASSERT_NE(note, nullptr) << name;
    EXPECT_GT(top(note), above) << name;
    above = top(note);
  }
  EXPECT_EQ(LabelText(&f, "LabelR35down0").rfind("<*> ", 0), 0u);
  EXPECT_EQ(LabelText(&f, "LabelR35down6").rfind("<**> ", 0), 0u);
}

// A calculated row's code is its button, standing where the entered rows show their codes, with
// no label of the code beside it.
TEST_F(PfrCalc12aTest, ACalculatedRowsCodeIsItsButton) {
  TFormMain f(CalcHost(), Ini, Values);
  for (const auto &[cell, entered, button, calculated] :
       {std::tuple{"Edit1_100_3", "100", "ButtonR1s110k2", "110"},
        std::tuple{"EditR33s331k3", "331", "ButtonR33s333k2", "333"},
        std::tuple{"EditR37s371c3", "371", "ButtonR37s375c2", "375"}}) {
    SCOPED_TRACE(button);
    QWidget *b = ChildNamed(&f, button), *at = f.Edit(cell);
    ASSERT_TRUE(b && at);
    auto *grid = qobject_cast<QGridLayout *>(at->parentWidget()->layout());
    ASSERT_NE(grid, nullptr);
    const auto place = [grid](QWidget *W) { return GridPlace(grid, W); };
    int codeColumn = -1, labels = 0;
    for (QLabel *l : at->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
      if (QtToCp(l->text()) == entered)
        codeColumn = place(l).second;
      if (QtToCp(l->text()) == calculated)
        ++labels;
    }
    EXPECT_EQ(place(b).second, codeColumn);
    EXPECT_EQ(labels, 0);
  }
}

// The 2012 "Взять начисления из Разделов 2" stands in section 1's grid on a line of its own under
// row 100, before row 110.
TEST_F(PfrCalc12aTest, TheAccrualsButtonOf2012StandsUnderRow100) {
  TFormMain f(CalcHost(), Ini, Values);
  QWidget *take = ChildNamed(&f, "ButtonR1_R2"), *at100 = f.Edit("Edit1_100_3");
  ASSERT_TRUE(take && at100);
  auto *grid = qobject_cast<QGridLayout *>(at100->parentWidget()->layout());
  ASSERT_NE(grid, nullptr);
  const auto line = [grid](QWidget *W) {
    int row = -1, column = -1, rows = 0, columns = 0;
    const int i = grid->indexOf(W);
    if (i >= 0)
      grid->getItemPosition(i, &row, &column, &rows, &columns);
    return row;
  };
  ASSERT_GE(line(take), 0);
  EXPECT_EQ(line(take), line(at100) + 1);
  EXPECT_EQ(line(f.Edit("Edit1_110_3")), line(take) + 1);
}

// The 2012 tariff editor opens maximised, its month cells wide enough for an amount.
TEST_F(PfrCalc12aTest, TheTariffEditorOf2012OpensMaximised) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  pfr::test::BlockDialogMaximisedAmountsWhole(f, "201");
}

// The 2012 tariff editor shows the rates in a memo 72 high in the button face, with its upright
// scroll bar, between the rows' scroll box and the buttons.
TEST_F(PfrCalc12aTest, TheTariffEditorOf2012ShowsItsRatesInAButtonFaceMemo) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  bool seen = false;
  User().In("FormRazdel2").Then([&seen](QDialog *d) {
    seen = true;
    auto *memo = qobject_cast<QPlainTextEdit *>(ChildNamed(d, "MemoKodTarifInfo"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->height(), 72);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->palette().color(QPalette::Base), d->palette().color(QPalette::Button));
    // The rows scroll in the form's "ScrollBox2".
    QWidget *rows = ChildNamed(d, "ScrollBox2");
    ASSERT_NE(qobject_cast<QScrollArea *>(rows), nullptr);
    EXPECT_GT(memo->geometry().top(), rows->geometry().bottom());
    EXPECT_LT(memo->geometry().bottom(), ChildNamed(d, "PanelDown")->geometry().top());
    d->done(mrCancel);
  });
  ClickButton(&f, "PanelR2LxMasterBitBtnAdd");
  EXPECT_TRUE(seen);
}

// The 2012 editor's rates are the document's year's: a year typed over on the title page does
// not turn them into another year's.
TEST_F(PfrCalc12aTest, TheEditorsRatesTakeTheDocumentsYear) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  TextSet(f.EditYear, "2013");
  bool seen = false;
  User().In("FormRazdel2").Then([&seen](QDialog *d) {
    seen = true;
    auto &r = *static_cast<TFormRazdel2 *>(d);
    EXPECT_EQ(r.Year, "2013");
    r.ComboBoxR2KodTarif->setCurrentIndex(r.ComboBoxR2KodTarif->findText(QStringLiteral("01")));
    r.CellSet("240", "k3", "1000.00");
    r.CellSet("241", "k3", "1000.00");
    ASSERT_TRUE(r.RowButtonRun("ButtonR2s250k2"));
    // 2012's rates, not the fallback of a later year.
    EXPECT_EQ(r.Cell("250", "k3"), "380.00");
    d->done(mrCancel);
  });
  ClickButton(&f, "PanelR2LxMasterBitBtnAdd");
  EXPECT_TRUE(seen);
  // No box tells of another year.
  EXPECT_EQ(User().Pending(), 0u);
}

// The 2012 payer kind's buttons have no handler.
TEST_F(PfrCalc12aTest, ThePayerKindOf2012HasNoHandler) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  pfr::test::PayerKindWithoutHandler(f);
}

// Every section list of the 2012 window draws the card picture in the first column of its rows,
// and its Добавить, Исправить and Удалить carry their pictures.
TEST_F(PfrCalc12aTest, SectionListsCarryTheirRowAndButtonPictures) {
  TFormMain f(CalcHost(), Ini, Values);
  std::vector<std::string> seen;
  for (pfr::TSectionList *l : {f.List21.get(), f.List24.get(), f.List31.get(), f.List34.get(),
                               f.List4.get(), f.List5.get(), f.List501.get()})
    if (l)
      seen.push_back(kit::MasterPicturesSeen(l->Master()));
  EXPECT_EQ(seen, std::vector<std::string>(seen.size(), "1111"));
  EXPECT_FALSE(seen.empty());
}

// The 2012 section 3.5 dialog places "Отменить" and "Сохранить" 4 pixels apart at the right.
TEST_F(PfrCalc12aTest, TheSection35DialogOf2012PlacesItsButtons) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  pfr::test::Section35ButtonsPlaced(f);
}

// The 2012 section 5 tab names line 501 over its register entries.
TEST_F(PfrCalc12aTest, Line501Of2012NamedOverItsEntries) {
  TFormMain f(CalcHost(), Ini, Values);
  pfr::test::Line501NameOverItsEntries(f);
}

// The 2012 title page stands in its form's order, top to bottom and along the tab key; its lists
// are yellow, the organisation's and address lines and the sheets' count in the button face, and
// the fund's number carries its hint.
TEST_F(PfrCalc12aTest, TheTitlePageOf2012InItsFormsOrder) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  f.show();
  const std::vector<std::string> order = {
      "EditFirmName", "EditNumPFR",   "RadioButtonUL",  "EditNumKorrect", "ComboBoxPeriod",
      "EditYear",     "EditPach",     "ComboBoxLikvid", "EditINN",        "EditKPP",
      "EditOGRN",     "EditTel",      "EditOKATO",      "EditOKVED",      "ButtonARus",
      "EditZ_Face",   "EditSr_Chisl", "EditPage",       "EditList",       "ComboBoxPlat",
      "EditFIO1",     "EditDate",     "EditUpolnUL",    "EditDoc"};
  QWidget *page = f.findChild<QWidget *>(QStringLiteral("ScrollBoxMain"));
  ASSERT_NE(page, nullptr);
  int above = -1;
  for (const std::string &name : order) {
    QWidget *w = page->findChild<QWidget *>(CpToQt(name));
    ASSERT_NE(w, nullptr) << name;
    const int y = w->mapTo(page, QPoint(0, 0)).y();
    EXPECT_GT(y, above) << name;
    above = y;
  }
  // The tab key from the name on meets the edits in the same order.
  std::vector<std::string> met;
  QWidget *w = f.Edit("EditFirmName");
  for (int i = 0; i < 200 && met.size() < 12; ++i, w = w->nextInFocusChain()) {
    const std::string name = QtToCp(w->objectName());
    if (name.rfind("Edit", 0) == 0 && std::find(met.begin(), met.end(), name) == met.end() &&
        std::find(order.begin(), order.end(), name) != order.end())
      met.push_back(name);
  }
  EXPECT_EQ(met, (std::vector<std::string>{"EditFirmName", "EditNumPFR", "EditNumKorrect",
                                           "EditYear", "EditPach", "EditINN", "EditKPP", "EditOGRN",
                                           "EditTel", "EditOKATO", "EditOKVED", "EditZ_Face"}));
  for (const char *name : {"ComboBoxPeriod", "ComboBoxLikvid", "ComboBoxPlat"})
    EXPECT_EQ(f.findChild<QComboBox *>(CpToQt(name))->palette().color(QPalette::Base),
              QColor(Qt::yellow))
        << name;
  const QColor face = LxStandardColour(&f, QPalette::Button);
  for (const char *name : {"EditFirm", "EditARus", "EditList"})
    EXPECT_EQ(f.Edit(name)->palette().color(QPalette::Base), face) << name;
  EXPECT_NE(f.Edit("EditNumKorrect")->palette().color(QPalette::Base), face);
  EXPECT_EQ(QtToCp(f.Edit("EditNumPFR")->toolTip()), "Регистрационный номер в ПФР");
}

// The 2012 activity keeps the kopecks of its income, and the shares follow the user's Add and
// Delete: 300.00 and 100.00 of 400.00 are 75 and 25 per cent, the one left after a delete 100.
TEST_F(PfrCalc12aTest, The35SharesFollowAddAndDelete) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  for (const char *sum : {"300.00", "100.00"})
    User().In("FormRazdel35").Then([sum](QDialog *d) {
      TypeInto(d, "EditName", "Радио");
      TypeInto(d, "EditOKVED", "92.20");
      TypeInto(d, "EditSum", sum);
      ClickButton(d, "BitBtnOK");
    });
  TLxColLi &l = *f.List34->Master().ColLi;
  const auto shares = [&f, &l] {
    std::vector<std::string> r;
    for (int row : f.List34->Store().Order()) {
      std::string share;
      l.CellGet(4, row, "", share);
      r.push_back(share);
    }
    return r;
  };
  for (int i = 0; i < 2; ++i) {
    l.LineSelect(-1);
    ClickButton(&f, "PanelR35MasterLxMasterBitBtnAdd");
  }
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(f.List34->Store().Values("R35_У"), (std::vector<std::string>{"300.00", "100.00"}));
  EXPECT_EQ(l.TotalGet(3), "400.00");
  EXPECT_EQ(shares(), (std::vector<std::string>{"75.00000", "25.00000"}));
  l.LineSelect(0);
  User().In("Внимание!").Then([](QDialog *d) { d->done(mrOK); });
  ClickButton(&f, "PanelR35MasterLxMasterBitBtnDel");
  EXPECT_EQ(shares(), (std::vector<std::string>{"100.00000"}));
}

// The 2012 cells take their keys and their forms as they are typed and left: an amount takes a
// comma as its point and two decimals at most, a share keeps five decimals, whole roubles round
// half away from zero; the presence boxes show or hide their sections.
TEST_F(PfrCalc12aTest, The2012CellsTakeTheirKeysAndFormsAsTheyAreTypedAndLeft) {
  const struct {
    const char *Cell, *Typed, *Shown, *Left;
  } cases[] = {
      {"Edit1_111_3", "1234,5", "1234.5", "1234.50"},
      {"Edit1_111_3", "1.2.345-", "1.23", "1.23"},
      {"EditR32s323k3", "2.123456", "2.123456", "2.12346"},
      {"EditR34s341k3", "10.5", "10.5", "11"},
      {"EditR34s341k4", "-10.5", "-10.5", "-11"},
      {"EditR32s321k3", "1a2.5", "125", "125"},
      {"EditR33s334k3b", "7,125", "7.12", "7.12"},
      {"EditR36s361k3", "12.345", "12.34", "12.34"},
      {"EditR35s351k4", "  N 5 ", "  N 5 ", "N 5"},
      {"EditKPP", "77G01AB0012", "7701AB001", "7701AB001"},
      {"EditR38s385c3", "01.03.2012", "01.03.2012", "01.03.2012"},
      {"EditR34s345k3", "0a1.02.2012", "01.02.2012", "01.02.2012"},
      {"EditYear", "2a12", "212", "0212"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Cell);
    TFormMain f(CalcHost(), Ini, Values);
    f.CalcDefaultsSet();
    QLineEdit *e = f.Edit(c.Cell);
    ASSERT_NE(e, nullptr);
    e->clear();
    QTest::keyClicks(e, CpToQt(c.Typed));
    EXPECT_EQ(QtToCp(e->text()), c.Shown);
    EditExitRun(e);
    EXPECT_EQ(QtToCp(e->text()), c.Left);
  }
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  f.show();
  for (const auto &[box, body] : {std::pair{"CheckBoxR32ok", "ScrollBoxR32"},
                                  {"CheckBoxR31ok", "PanelR31"},
                                  {"CheckBoxR4ok", "PanelR4"}}) {
    auto *tick = f.findChild<QCheckBox *>(QString::fromLatin1(box));
    QWidget *panel = f.findChild<QWidget *>(QString::fromLatin1(body));
    ASSERT_TRUE(tick && panel) << box;
    f.PageControl1->setCurrentWidget(tick->parentWidget());
    tick->setChecked(true);
    EXPECT_TRUE(panel->isVisible()) << body;
    tick->setChecked(false);
    EXPECT_FALSE(panel->isVisible()) << body;
  }
  // The import button stays above the hidden section 3.1.
  f.PageControl1->setCurrentWidget(f.findChild<QWidget *>(QStringLiteral("TabSheetR31")));
  EXPECT_TRUE(f.findChild<QWidget *>(QStringLiteral("BitBtnR31Import"))->isVisible());
}

// Section 4 absent, as a new calculation opens: its heading and its box stay at the top of the
// tab, not in its middle; ticked, the list stands right under the box.
TEST_F(PfrCalc12aTest, TheSection4TabKeepsItsHeadingAndBoxAtTheTop) {
  TFormMain f(CalcHost(), Ini, Values);
  f.CalcDefaultsSet();
  f.resize(1366, 740);
  f.show();
  auto *tabs = f.findChild<QTabWidget *>();
  ASSERT_NE(tabs, nullptr);
  QWidget *page = f.findChild<QWidget *>(QStringLiteral("TabSheetR4"));
  ASSERT_NE(page, nullptr);
  tabs->setCurrentWidget(page);
  QCoreApplication::processEvents();
  auto *head = f.findChild<QLabel *>(QStringLiteral("LabelR4a"));
  auto *tick = f.findChild<QCheckBox *>(QStringLiteral("CheckBoxR4ok"));
  ASSERT_NE(head, nullptr);
  ASSERT_NE(tick, nullptr);
  ASSERT_FALSE(tick->isChecked());
  const auto top = [page](QWidget *W) { return W->mapTo(page, QPoint(0, 0)).y(); };
  EXPECT_LT(top(head), 30);
  EXPECT_LT(top(tick) - (top(head) + head->height()), 20);
  tick->click();
  QCoreApplication::processEvents();
  QWidget *list = f.findChild<QWidget *>(QStringLiteral("PanelR4"));
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  EXPECT_LT(top(list) - (top(tick) + tick->height()), 20);
  EXPECT_GT(list->height(), page->height() / 2);
}

} // namespace
} // namespace pfrcalc12a

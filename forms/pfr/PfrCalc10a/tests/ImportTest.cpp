// The import of the 2010 calculation over a window that is not shown, from the funds and
// personnel products' files and a rate book made by the test: the period's columns, the
// excess over the year's limit, the exempt groups, the categories and the 4.1 list, the
// contributions on the bases the rows show, and the paths that stop before or during the walk.
#include "forms/pfr/PfrCalc10a/Import.h"
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/PfrCalc10a/Calc.h"
#include "forms/pfr/PfrCalc10a/Edition.h"
#include "forms/pfr/PfrCalc10a/FormMain.h"
#include "forms/pfr/common/CalcHeadVar.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/SectionList.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>

namespace pfrcalc10a {
namespace {

// The host outlives each test, and its globals hold the folders the import reads from. Whatever a
// test leaves in them is still there for the next one.
kit::THost &ImportHost() {
  static kit::THost host(Edition(ImportHost));
  return host;
}

using TCells = std::vector<std::pair<const char *, const char *>>;

// A person of the funds product paid Monthly in every month, with the exempt groups given.
TFundsPerson Paid(const std::string &Code, const std::string &Tariff, const std::string &Monthly,
                  std::vector<TFixtureGroup> Groups = {}) {
  // The same sum stands in all twelve months, so an expected total is the sum times the months of
  // the period: 1000 up to period 06 gives 6000.00, of which 3000.00 belong to column B.
  return {Code, Tariff, {{"ИТ", std::vector<std::string>(12, Monthly)}}, std::move(Groups), {}};
}

TFixtureGroup Exempt(const std::string &Kind, const std::string &Monthly) {
  // Kind goes into the file as given, blanks included, which is what the case on codes led or
  // ended by a blank relies on.
  return {"ПФРФк", Kind, "ПФРФ", std::vector<std::string>(12, Monthly)};
}

TFixtureItems Card(const std::string &Code, const std::string &Born) {
  // The code ties the card to the person of the funds file. The birth date is written year first,
  // and its year decides between the older and the younger rows. The patronymic is left out.
  return {{"К", Code}, {"ФН", Code}, {"ФФ", "ИВАНОВ"}, {"ФИ", "ИВАН"}, {"ФДр", Born}};
}

// The rate book of a year: tariffs 01 and 03, the older without a funded part.
std::vector<TFixtureItems> BookOf(const std::string &Year) {
  struct TRate {
    const char *Tariff, *From, *To, *Insurance, *Funded;
  };
  // Every year other than 2010 gets the second set of rates, so a book can be made for 2013 as
  // well and its absence is not what stops that import.
  const bool y2010 = Year == "2010";
  // The ranges of birth years meet without a gap, 1966 and 1967 being the border. No other tariff
  // has a line here.
  const TRate rates[] = {{"01", "1900", "1966", y2010 ? "20" : "26", "0"},
                         {"01", "1967", "2100", y2010 ? "14" : "20", "6"},
                         {"03", "1900", "1966", y2010 ? "14" : "16", "0"},
                         {"03", "1967", "2100", y2010 ? "8" : "10", "6"}};
  std::vector<TFixtureItems> book;
  for (const TRate &r : rates)
    book.push_back({{"СТР", Year},
                    {"КОН", Year},
                    {"МИНС", "0"},
                    {"МАКС", "0"},
                    {"РНЧ", r.From},
                    {"РКН", r.To},
                    {"ПРД", r.Tariff},
                    {"СХВ", r.Insurance},
                    {"НАК", r.Funded}});
  return book;
}

class PfrCalc10aImportTest : public TKitFixture {
protected:
  PfrCalc10aImportTest() {
    // The folders are written anew in each test, because the globals stay with the shared host
    // while Tmp belongs to this one fixture.
    pfr::TCalcHeadVar &g = ImportHost().GlobalsAs<pfr::TCalcHeadVar>();
    g.PathSystem = Tmp / "System/";
    g.PathVesk10Data = Tmp / "Vesk10/";
    g.PathOrdelData = Tmp / "Ordel/";
    // Takes the place of the message boxes: each call is recorded, then answered with the next of
    // Answers, or with mrOK once they run out. A test that scripts nothing thus agrees to every
    // such box.
    PromptHandlerSet([this](const TPromptCall &Call) {
      Calls.push_back(Call);
      return Answers.empty() ? mrOK : [this] {
        const int a = Answers.front();
        Answers.erase(Answers.begin());
        return a;
      }();
    });
  }
  // The handler holds this, so it has to go before the fixture does; left in place, a later box
  // would reach into a destroyed object.
  ~PfrCalc10aImportTest() override { PromptHandlerSet({}); }

  // Writes the rate book, the funds file and the personnel file of one year. An ASSERT in here
  // returns from Lay alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
  void Lay(const std::string &Year, const std::vector<TFundsPerson> &Persons,
           const std::vector<TFixtureItems> &Cards) {
    const pfr::TCalcHeadVar &g = ImportHost().GlobalsAs<pfr::TCalcHeadVar>();
    // The list runs from parent to child, so each year folder finds its parent already made.
    for (const std::string &f : {g.PathSystem, g.PathVesk10Data, g.PathVesk10Data + Year + "/",
                                 g.PathOrdelData, g.PathOrdelData + Year + "/"})
      OsFolderCreate(f);
    ASSERT_TRUE(ForeignFileMake(g.PathSystem + "VozPf.LXB", BookOf(Year)));
    ASSERT_TRUE(DedUzavMake(g.PathVesk10Data + Year + "/DedUzav.LXB", Persons));
    ASSERT_TRUE(PersonnelMainMake(g.PathOrdelData + Year + "/Main.LXB", Cards));
  }
  std::unique_ptr<TFormMain> Form(const std::string &Year, const std::string &Period) {
    auto f = std::make_unique<TFormMain>(ImportHost(), Ini, Values);
    f->CalcDefaultsSet();
    TextSet(f->EditYear, Year);
    f->ComboBoxPeriod->setCurrentIndex(ComboCodeFind(f->ComboBoxPeriod, Period));
    return f;
  }
  // The import through its button, the notice at its end closed when it comes.
  bool Import(TFormMain &F, bool Notice) {
    // The script is set up when the import is expected to reach its end. In the cases that stop
    // early, nothing is prepared for the notice.
    if (Notice)
      User().In("Прочитайте внимательно!").Then([this](QDialog *d) {
        // The lines are taken while the dialog is still open, as its memo is out of reach once the
        // import has returned.
        const QStringList lines =
            d->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"))->toPlainText().split(u'\n');
        NoticeLines = size_t(lines.size());
        NoticeTitle = QtToCp(lines.front());
        ClickButton(d, "BitBtnCancel");
      });
    // The result is true for an import that ran to its end, and false for a missing source, a year
    // without a limit or a walk ended by the user.
    return BitBtnImportClick(F);
  }
  // Counts the boxes that contain the text; a box that has it twice still counts once.
  size_t Boxes(const std::string &Text) const {
    size_t n = 0;
    for (const TPromptCall &c : Calls)
      n += c.Text.find(Text) != std::string::npos;
    return n;
  }

  TTempFolder Tmp;
  TLxIni Ini;
  TDocValues Values = {"РСВ-1", "\\ \\1", "2010", "12", "0", "20110115", "1"};
  std::vector<TPromptCall> Calls;
  // Used up from the front, so the order is that of the boxes as they come.
  std::vector<int> Answers;
  size_t NoticeLines = 0;
  std::string NoticeTitle;
};

// A whole import: the files to lay out, the period and the cells expected. An empty List is an
// expectation too, namely that the 4.1 list has no rows.
struct TImportCase {
  const char *Title, *Year, *Period;
  std::vector<TFundsPerson> Persons;
  std::vector<TFixtureItems> Cards;
  TCells After;
  std::vector<TRowStore::TRow> List = {};
  size_t Unknown = 0; // boxes of an unknown category
};

// Worked for 40000 a month against 415000: October ends at 400000 and November at 440000, so
// November has 25000 over the limit and 15000 in the base, and December is over it whole. The
// yearly base is 415000.00, and 14% of it 58100.00. With 50000 a month the nine months make
// 450000, so 35000 of excess already falls into column B and the last three months have bases of
// 0.00.
TEST_F(PfrCalc10aImportTest, PersonsIntoSectionsByPeriodLimitGroupAndCategory) {
  // Exempt sums for 06: groups A give 100 + 50 a month, 450.00 in column B, and group C gives
  // 30.00. The pension base is 3000 - 450 - 30 = 2520.00, while the medical base 2550.00 keeps
  // group C in. For the disabled person the second certificate counts, since the first ended in
  // 2010: 9000.00 at 10%, 6%, 1.1% and 1.2% gives 900.00, 540.00, 99.00 and 108.00.
  const TImportCase cases[] = {
      {"period 03: every column B 0.00, the period is the last three months",
       "2010",
       "03",
       {Paid("1", "01", "10000")},
       {Card("1", "19800101")},
       {{"2_202_B", "0.00"},     {"2_202_3", "30000.00"}, {"2_202_4", "10000.00"},
        {"2_202_6", "10000.00"}, {"2_201_3", ""},         {"2_200_3", "30000.00"},
        {"2_220_3", "0.00"},     {"2_221_3", "30000.00"}, {"2_230_3", "30000.00"},
        {"2_241_B", "0.00"},     {"2_241_3", "4200.00"},  {"2_241_4", "1400.00"},
        {"2_242_3", "1800.00"},  {"2_243_3", "330.00"},   {"2_244_3", "600.00"},
        {"2_244_5", "200.00"},   {"2_218_3", "0.00"},     {"2_218_B", ""},
        {"1_110_3", "4200.00"},  {"1_111_3", "1400.00"},  {"1_11B_3", "0.00"},
        {"1_114_3", "4200.00"},  {"1_130_3", "4200.00"},  {"1_110_6", "600.00"},
        {"3_301_3", ""}}},
      {"no period chosen: no month read",
       "2010",
       "",
       {Paid("1", "01", "10000")},
       {Card("1", "19800101")},
       {{"2_202_3", "0.00"}, {"2_202_B", "0.00"}, {"2_202_4", "0.00"}, {"2_241_3", "0.00"}}},
      {"an older person of 2010 with payments only: no funded part, row 202 empty",
       "2010",
       "06",
       {Paid("1", "01", "1000")},
       {Card("1", "19500101")},
       {{"2_201_3", "6000.00"},
        {"2_201_B", "3000.00"},
        {"2_202_3", ""},
        {"2_241_3", "1200.00"},
        {"2_241_B", "600.00"},
        {"2_241_4", "200.00"},
        {"2_242_3", "0.00"},
        {"2_242_4", "0.00"},
        {"2_243_3", "66.00"},
        {"2_244_3", "120.00"}}},
      {"over 415000 in November: the excess limited to that month, whole in December",
       "2010",
       "12",
       {Paid("1", "01", "40000")},
       {Card("1", "19800101")},
       {{"2_202_3", "480000.00"},
        {"2_202_B", "360000.00"},
        {"2_218_4", "0.00"},
        {"2_218_5", "25000.00"},
        {"2_218_6", "40000.00"},
        {"2_218_3", "65000.00"},
        {"2_216_B", "0.00"},
        {"2_221_3", "415000.00"},
        {"2_221_5", "15000.00"},
        {"2_230_3", "415000.00"},
        {"2_230_6", "0.00"},
        {"2_241_3", "58100.00"},
        {"2_241_B", "50400.00"},
        {"2_241_5", "2100.00"},
        {"2_241_6", "0.00"},
        {"2_242_3", "24900.00"},
        {"2_243_3", "4565.00"},
        {"2_243_5", "165.00"},
        {"2_244_3", "8300.00"}}},
      {"over the limit before the last three months: their bases and contributions 0",
       "2010",
       "12",
       {Paid("1", "01", "50000")},
       {Card("1", "19800101")},
       {{"2_218_B", "35000.00"},
        {"2_218_4", "50000.00"},
        {"2_218_3", "185000.00"},
        {"2_221_B", "415000.00"},
        {"2_221_4", "0.00"},
        {"2_221_3", "415000.00"},
        {"2_241_B", "58100.00"},
        {"2_241_4", "0.00"},
        {"2_241_3", "58100.00"}}},
      {"exemption codes as the funds product holds them: one led or ended by a blank is not read",
       "2010",
       "06",
       {Paid("1", "01", "1000", {Exempt(" 9.1.1", "100"), Exempt("9.3.1 ", "10")})},
       {Card("1", "19800101")},
       {{"2_212_3", "0.00"}, {"2_215_3", "0.00"}, {"2_221_3", "6000.00"}}},
      {"two groups A and a group C for 06: the months 1 to 3 of each before the last three",
       "2010",
       "06",
       {Paid("1", "01", "1000",
             {Exempt("9.1.1", "100"), Exempt("9.2.3", "50"), Exempt("9.3.1", "10"),
              Exempt("8.1", "999")})},
       {Card("1", "19800101")},
       {{"2_212_B", "450.00"},
        {"2_212_3", "900.00"},
        {"2_212_4", "150.00"},
        {"2_210_3", "900.00"},
        {"2_215_B", "30.00"},
        {"2_215_3", "60.00"},
        {"2_221_B", "2520.00"},
        {"2_221_3", "5040.00"},
        {"2_230_B", "2550.00"},
        {"2_241_B", "352.80"},
        {"2_242_B", "151.20"},
        {"2_243_B", "28.05"},
        {"2_244_B", "51.00"}}},
      {"category 7: told at each placing step, nothing placed",
       "2010",
       "03",
       {Paid("1", "07", "1000")},
       {Card("1", "19800101")},
       {{"2_200_3", "0.00"}, {"2_201_3", ""}, {"2_202_3", ""}, {"3_301_3", ""}, {"3_302_3", ""}},
       {},
       5},
      {"category 4 of 2010: section 2 without medical rates, told once",
       "2010",
       "03",
       {Paid("1", "04", "1000")},
       {Card("1", "19800101")},
       {{"2_201_3", "3000.00"}, {"2_243_3", "0.00"}, {"2_241_3", "0.00"}},
       {},
       1},
      {"a disabled person with the certificate that covers the period's end",
       "2011",
       "09",
       {Paid("7", "03", "1000")},
       {{{"К", "7"},
         {"ФН", "7"},
         {"ФФ", "ПЕТРОВ"},
         {"ФИ", "ПЕТР"},
         {"ФО", "ПЕТРОВИЧ"},
         {"ФДр", "19800101"},
         {"иДН", "20090101"},
         {"иДК", "20101231"},
         {"иДН", "20110101"},
         {"иДК", "20120101"}}},
       {{"3_302_3", "9000.00"},
        {"3_302_B", "6000.00"},
        {"3_300_3", "9000.00"},
        {"3_321_3", "9000.00"},
        {"3_330_3", "9000.00"},
        {"3_341_3", "900.00"},
        {"3_342_3", "540.00"},
        {"3_343_3", "99.00"},
        {"3_344_3", "108.00"},
        {"2_200_3", "0.00"},
        {"1_110_3", "900.00"}},
       {{"ПЕТРОВ", "ПЕТР", "ПЕТРОВИЧ", "20110101", "20120101", "9000.00", "6000.00", "1000.00",
         "1000.00", "1000.00"}}},
      {"category \"3\" without its zero: section 3 and a 4.1 row without names or dates",
       "2011",
       "03",
       {Paid("8", "3", "1000")},
       {Card("8", "19800101")},
       {{"3_301_3", "3000.00"}, {"3_341_3", "0.00"}, {"3_343_3", "33.00"}},
       {{"", "", "", "", "", "3000.00", "0.00", "1000.00", "1000.00", "1000.00"}}},
  };
  for (const TImportCase &c : cases) {
    SCOPED_TRACE(c.Title);
    // The handler goes on collecting over the whole loop, so the record is emptied to make the box
    // counts below those of one case.
    Calls.clear();
    ASSERT_NO_FATAL_FAILURE(Lay(c.Year, c.Persons, c.Cards));
    auto f = Form(c.Year, c.Period);
    EXPECT_TRUE(Import(*f, true));
    for (const auto &[key, text] : c.After)
      EXPECT_EQ(f->Cell(key), text) << key;
    TRowStore &list = f->List31->Store();
    // This has to be an ASSERT: the loop after it indexes the expected rows by the form's row
    // numbers and would run past their end if the form had more.
    ASSERT_EQ(list.Count(), int(c.List.size()));
    for (int r = 0; r < list.Count(); ++r)
      EXPECT_EQ(list.Row(r), c.List[size_t(r)]);
    EXPECT_EQ(Boxes("Неизвестная категория: \""), c.Unknown);
    EXPECT_EQ(Boxes("\rИмпорт данных завершен.\r"), 1u);
    EXPECT_EQ(Boxes("\rНЕОБХОДИМО:\rвыполнить округление,"), 1u);
    EXPECT_EQ(NoticeLines, 19u);
    EXPECT_EQ(NoticeTitle, "ВАЖНО! Прочитайте внимательно!");
    // A finished import marks the form as changed, unlike a press of the row buttons.
    EXPECT_TRUE(f->Modified);
  }
}

// A person with exempt sums of groups A and C above the 2011 limit: the pension contributions
// stand on rows 220 and 221, the medical ones on row 230, in every column, so that section 2's
// rate buttons give back the same rows; column 3 is column B and the months together.
TEST_F(PfrCalc10aImportTest, ContributionsStandOnTheRowsBases) {
  // The older person has 600000 in the year, less 6000 of group A and 12000 of group C, which is
  // 582000; 463000.00 is the base and 119000.00 the excess. The younger adds 120000 to the pension
  // bases, and row 230 takes the 12000 of group C back in: 463000 + 120000 + 12000 = 595000.00.
  // Row 241 is 463000 at 26% plus 120000 at 20%, that is 120380 + 24000 = 144380.00.
  ASSERT_NO_FATAL_FAILURE(
      Lay("2011",
          {Paid("1", "01", "50000", {Exempt("9.1.1", "500"), Exempt("9.3.1", "1000")}),
           Paid("2", "01", "10000")},
          {Card("1", "19600101"), Card("2", "19800101")}));
  auto f = Form("2011", "12");
  ASSERT_TRUE(Import(*f, true));
  EXPECT_EQ(f->Cell("2_217_3"), "119000.00");
  EXPECT_EQ(f->Cell("2_220_3"), "463000.00");
  EXPECT_EQ(f->Cell("2_230_3"), "595000.00");
  EXPECT_EQ(f->Cell("2_241_3"), "144380.00");
  const auto at = [&f](const std::string &Row, const char *Col) {
    return NumRulesDigits.FloatOfStr(f->Cell("2_" + Row + "_" + Col));
  };
  // A copy is kept because the buttons below write into these same cells.
  std::map<std::string, std::string> imported;
  for (const std::string row : {"241", "242", "243", "244"}) {
    for (const char *c : {"3", "B", "4", "5", "6"})
      imported["2_" + row + "_" + c] = f->Cell("2_" + row + "_" + c);
    // The sum is compared as text with two decimals, so the small errors of binary fractions do
    // not matter.
    EXPECT_EQ(
        NumRulesDigits.StrOfFloat(2, at(row, "B") + at(row, "4") + at(row, "5") + at(row, "6")),
        f->Cell("2_" + row + "_3"))
        << row;
  }
  // Together the three buttons recompute column 3, column B and the months 4 to 6. Their questions
  // are answered with mrOK by the fixture's handler, Answers being empty.
  for (const char *button : {"Button2_Calc3", "Button2_CalcB", "Button2_Calc"})
    EXPECT_TRUE(RowButtonRun(*f, button));
  for (const auto &[key, text] : imported)
    EXPECT_EQ(f->Cell(key), text) << key;
}

TEST_F(PfrCalc10aImportTest, MissingSourceNamedAndNothingCleared) {
  const pfr::TCalcHeadVar &g = ImportHost().GlobalsAs<pfr::TCalcHeadVar>();
  ASSERT_NO_FATAL_FAILURE(Lay("2010", {Paid("1", "01", "1000")}, {Card("1", "19800101")}));
  // One of the three sources is taken away after a complete layout, so the message can be about
  // this file and no other.
  ASSERT_TRUE(OsFileDelete(g.PathOrdelData + "2010/Main.LXB"));
  auto f = Form("2010", "12");
  // A cell and a list row are filled beforehand; both must survive, which shows that the sources
  // are looked for before the form is cleared.
  f->CellSet("2_201_3", "77");
  f->List31->Store().Add({"ИВАНОВ", "", "", "", "", "1", "", "", "", ""});
  EXPECT_FALSE(Import(*f, false));
  // One box in all: no second message follows the missing file, and none says the import is done.
  ASSERT_EQ(Calls.size(), 1u);
  EXPECT_EQ(Calls[0].Text, "\rНет БД программ \"ОРДЕЛ\" и \"Карточки ВЕСК10\"!\r\r" +
                               g.PathOrdelData + "2010/Main.LXB\r");
  EXPECT_EQ(f->Cell("2_201_3"), "77");
  EXPECT_EQ(f->List31->Store().Count(), 1);
  QPushButton *import = f->findChild<QPushButton *>(QStringLiteral("BitBtnImport"));
  // The button can be pressed again after the import that stopped.
  EXPECT_TRUE(import->isEnabled());
  EXPECT_EQ(QtToCp(import->toolTip()), "Импорт данных из программы \"Страхвес\"");
  // The bottom row with the import after the file button.
  std::vector<std::string> row;
  for (QHBoxLayout *l : f->findChildren<QHBoxLayout *>())
    if (l->indexOf(import) >= 0)
      for (int i = 0; i < l->count(); ++i)
        if (auto *b = qobject_cast<QPushButton *>(l->itemAt(i)->widget()))
          row.push_back(QtToCp(b->text()));
  // The captions are compared in layout order with their & marks, so a button moved, added or
  // given another access key shows up here.
  EXPECT_EQ(row, (std::vector<std::string>{"Пе&чать", "Ф&айл", "&Импорт", "Округление",
                                           "Сл. &период", "Сохранить", "Отменить"}));
}

// A year outside 2010 to 2012 has no base limit: the import says so and leaves the form as it
// was, instead of filling every contribution with zero.
TEST_F(PfrCalc10aImportTest, AYearWithoutALimitIsToldAndNothingCleared) {
  // All three files are there, the rate book of 2013 too, so the missing limit is the one thing
  // left to stop the import.
  ASSERT_NO_FATAL_FAILURE(Lay("2013", {Paid("1", "01", "1000")}, {Card("1", "19800101")}));
  auto f = Form("2013", "12");
  f->CellSet("2_201_3", "77");
  EXPECT_FALSE(Import(*f, false));
  ASSERT_EQ(Calls.size(), 1u);
  EXPECT_EQ(Calls[0].Text,
            "\rДля 2013 года не определена предельная величина базы!\rИмпорт не выполнен.\r");
  EXPECT_EQ(f->Cell("2_201_3"), "77");
  // Empty and not "0.00": the contributions were not computed at all.
  EXPECT_EQ(f->Cell("2_241_3"), "");
}

// No birth date: "Продолжить" passes the person over, "Завершить" ends the walk, and then the
// rows stand as far as it went but no box says the import was done.
TEST_F(PfrCalc10aImportTest, NoBirthDateGoesOnOrEnds) {
  // Person 5 has no card, person 6 has a card without a birth date; persons 1 and 2 are complete.
  // The odd sums 1 and 7 would be visible in the totals if either of the incomplete persons were
  // counted.
  ASSERT_NO_FATAL_FAILURE(Lay("2010",
                              {Paid("5", "01", "1"), Paid("1", "01", "1000"), Paid("6", "01", "7"),
                               Paid("2", "01", "2000")},
                              {Card("1", "19800101"),
                               {{"К", "6"}, {"ФН", "6"}, {"ФФ", "СИДОРОВ"}},
                               Card("2", "19800101")}));
  auto f = Form("2010", "03");
  // Goes on after person 5 and ends at person 6, so person 2 is not reached.
  Answers = {mrOK, mrCancel};
  EXPECT_FALSE(Import(*f, false));
  // Two questions and nothing after them: the box on the finished import must stay away.
  ASSERT_EQ(Calls.size(), 2u);
  EXPECT_EQ(Calls[0].Text, "\rДата рождения не указана!\rКода (5) нет в БД программы \"ОРДЕЛ\"!\r");
  EXPECT_EQ(Calls[0].Button1, "Продолжить");
  EXPECT_EQ(Calls[0].Button2, "Завершить");
  // The missing name and patronymic leave their blanks behind the surname.
  EXPECT_EQ(Calls[1].Text, "\rДата рождения не указана!\r(6) СИДОРОВ  \r");
  // Person 1 alone, 1000 over three months. The contributions and section 1 are still worked out
  // after the early end: 3000 at 14% is 420.00.
  EXPECT_EQ(f->Cell("2_202_3"), "3000.00");
  EXPECT_EQ(f->Cell("1_110_3"), "420.00");
}

TEST(PfrCalc10aRatesTest, MedicalRatesAndLimitsOfTheYears) {
  struct TCase {
    int Year, Category;
    const char *TF, *FF;
    bool Known;
  };
  // Known and zero are separate matters: category 4 of 2010 is unknown and gives "0" for both,
  // while category 5 of 2010 and category 1 of 2012 are known with rates of "0". An unknown
  // category gets no fallback rates here, unlike a year RatesOf does not know.
  const TCase cases[] = {
      {2010, 1, "2", "1.1", true}, {2010, 2, "1.2", "1.1", true}, {2010, 5, "0", "0", true},
      {2010, 4, "0", "0", false},  {2011, 6, "2", "3.1", true},   {2011, 3, "1.2", "1.1", true},
      {2011, 4, "2", "2", true},   {2011, 5, "2", "1.1", true},   {2011, 7, "0", "0", false},
      {2012, 1, "0", "0", true},
  };
  for (const TCase &c : cases) {
    TMedicalRates r;
    EXPECT_EQ(MedicalRatesOf(c.Year, c.Category, r), c.Known) << c.Year << " " << c.Category;
    EXPECT_EQ(r.TF, c.TF) << c.Year << " " << c.Category;
    EXPECT_EQ(r.FF, c.FF) << c.Year << " " << c.Category;
  }
  bool boxed = false;
  // This test has no fixture, so it sets its own handler, which notes whether a box came up while
  // the limits were looked up.
  PromptHandlerSet([&boxed](const TPromptCall &) {
    boxed = true;
    return mrOK;
  });
  // The limit comes back as text, and "0" stands for a year without one, an empty year included.
  // The lookup itself stays silent; telling the user is left to the import.
  for (const auto &[year, limit] : std::vector<std::pair<const char *, const char *>>{
           {"2010", "415000"}, {"2011", "463000"}, {"2012", "512000"}, {"2013", "0"}, {"", "0"}})
    EXPECT_EQ(pfr::PensionBaseLimitCalc2010(year), limit) << year;
  // The handler refers to the local boxed, so it is removed before the test returns.
  PromptHandlerSet({});
  EXPECT_FALSE(boxed);
}

} // namespace
} // namespace pfrcalc10a

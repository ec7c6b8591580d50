// The person import of a section-6 pack: from 2016 every payment record of a marked person,
// its category by the tariff book, the person's old card replaced only once its first record
// has passed; before 2016 the chosen category's first fitting record. Namesakes, persons
// without records, a stop in the middle, a missing or held DedUzav.LXB and a refused add.
#include "forms/pfr/PfrCalc15a/tests/CrimImportFixture.h"
#include "forms/pfr/common/PfrCodes.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>

namespace pfrcalc15a::test {
namespace {

class CrimImportTest : public TCrimImportFixture {};

const std::string Done = "\rИмпорт сведений завершен!\r\rПроверьте правильность заполнения "
                         "реквизита\r\"Уволен\" (в Разделе 6.1)!\r";
std::string Stopped(const std::string &Person) {
  return "\rПроизошла ошибка!\rИмпорт сведений ПРЕРВАН!\r\r" +
         (Person.empty() ? "" : Person + "\r\r") + "Сообщите обслуживающему персоналу.\r";
}

// A person with two records of different tariffs gets one new card with two category rows in
// place of the old one; a person without an insurance number replaces the card of the same
// names whatever its number; a namesake with another insurance number keeps its card, a marked
// person without records of the year loses it, a person not marked is not imported.
TEST_F(CrimImportTest, Calc2015TariffImportReplacesTheMarkedPersonsCards) {
  ASSERT_NO_FATAL_FAILURE(Pack(
      "2016",
      {Card("ПЕТРОВ", SnilsA, "9999.00"), Card("ИВАНОВ", SnilsC, "5.00"),
       Card("СИДОРОВ", SnilsB, "7.00"), Card("БЕЗНОМЕРОВ", SnilsC, "3.00")},
      {Person("1", "ПЕТРОВ", SnilsA), Person("2", "ИВАНОВ", SnilsB), Person("3", "СИДОРОВ", SnilsB),
       Person("4", "БЕЗНОМЕРОВ", ""), Person("5", "НЕОТМЕЧЕН", SnilsA)}));
  ASSERT_TRUE(DedUzavMake(DedUzav("2016"),
                          {Paid("1", "01", "1000"), Paid("2", "01", "500"), Paid("5", "01", "1"),
                           Paid("1", "02", "100"), Paid("4", "01", "200")}));
  const auto boxes = Boxes({"Сообщение"}, [&] {
    EXPECT_TRUE(pfr::CrimTariffImportRun(Import(), {"1", "2", "3", "4"}));
  });
  EXPECT_EQ(boxes, std::vector<std::string>{Done});
  // The months of the fourth quarter: October is the first.
  EXPECT_EQ(Seen(), (std::vector<TCardSeen>{
                        {"ИВАНОВ", SnilsC, "1.00", {"НР"}, {"5.00"}},
                        {"ПЕТРОВ", SnilsA, "726.00", {"НР", "ВЖНР"}, {"1000.00", "100.00"}},
                        {"ИВАНОВ", SnilsB, "330.00", {"НР"}, {"500.00"}},
                        {"БЕЗНОМЕРОВ", "", "132.00", {"НР"}, {"200.00"}},
                    }));
  EXPECT_TRUE(Progress.text().isEmpty());

  // The persons window closed with OK and nobody marked: the cards stay, the import is complete.
  const std::vector<TCardSeen> before = Seen();
  EXPECT_EQ(Boxes({"Сообщение"}, [&] { EXPECT_TRUE(pfr::CrimTariffImportRun(Import(), {})); }),
            std::vector<std::string>{Done});
  EXPECT_EQ(Seen(), before);
}

// The closing message comes once the list is reloaded with its first line selected and the
// progress cleared, with persons marked or none.
TEST_F(CrimImportTest, Calc2015TariffImportTellsItIsCompleteOverTheReloadedList) {
  ASSERT_NO_FATAL_FAILURE(Pack("2016", {Card("ПЕТРОВ", SnilsA, "1.00")},
                               {Person("1", "ПЕТРОВ", SnilsA), Person("2", "ИВАНОВ", SnilsB)}));
  ASSERT_TRUE(DedUzavMake(DedUzav("2016"), {Paid("1", "01", "1000"), Paid("2", "01", "500")}));
  for (const std::vector<std::string> &codes :
       {std::vector<std::string>{"1", "2"}, std::vector<std::string>{}}) {
    View->ListBox->Lines.Clear();
    Progress.setText(QStringLiteral("x"));
    int lines = -1, selected = -1;
    QString progress = QStringLiteral("-");
    User().In("Сообщение").Then([&](QDialog *d) {
      lines = View->ListBox->Lines.Count();
      selected = View->LineSelected();
      progress = Progress.text();
      d->done(mrOK);
    });
    EXPECT_TRUE(pfr::CrimTariffImportRun(Import(), codes));
    EXPECT_EQ(lines, 2) << codes.size();
    EXPECT_EQ(selected, 0) << codes.size();
    EXPECT_TRUE(progress.isEmpty()) << codes.size();
  }
}

// A pack of a year the base limit does not know (2017): the limit warns at every comparison
// of a card's running base with it and every excess taken from it, so a person paid every
// month hears it eight times, one paid nothing four; the whole base then counts as excess.
TEST_F(CrimImportTest, Calc2015ImportOfAYearWithoutABaseLimitWarnsAtEachUseOfTheLimit) {
  for (const char *product : {"Ordel", "Vesk10"})
    ASSERT_TRUE(OsFolderCreate(Root.YearFolder(product, "2017")));
  RecordsAppend(Base.Folder.Path() + "Ktrf.LXB",
                {{{"СТР", "2017"}, {"КОН", "2017"}, {"КОД", "01"}, {"КАТ", "НР"}}});
  ASSERT_NO_FATAL_FAILURE(
      Pack("2017", {}, {Person("1", "ПЕТРОВ", SnilsA), Person("2", "ИВАНОВ", SnilsB)}));
  ASSERT_TRUE(DedUzavMake(DedUzav("2017"), {Paid("1", "01", "1000"), Paid("2", "01", "0")}));
  std::vector<std::string> captions(8 + 4, "Внимание!");
  captions.push_back("Сообщение");
  const auto boxes = Boxes(captions, [&] {
    EXPECT_TRUE(pfr::CrimTariffImportRun(Import(), {"1", "2"}));
  });
  std::vector<std::string> want(8 + 4, pfr::PfrUpdateText);
  want.push_back(Done);
  EXPECT_EQ(boxes, want);
  // Months of the second quarter: April's 1000 is all excess.
  const std::vector<TCardSeen> seen = Seen();
  ASSERT_EQ(seen.size(), 2u);
  const size_t petrov = seen[0].Fam == "ПЕТРОВ" ? 0 : 1;
  EXPECT_EQ(FixtureCardItems(View->Use->FileName(), Codes[petrov], "УХ1"),
            std::vector<std::string>{"1000.00"});
}

// A record whose tariff has no category stops the walk at its person: the cards written so far
// stay, the person's old card is neither deleted nor changed, later persons are not imported,
// and the error box is the last word.
TEST_F(CrimImportTest, AStopInTheMiddleKeepsTheStoppedPersonsCard) {
  ASSERT_NO_FATAL_FAILURE(Pack("2016", {Card("ИВАНОВ", SnilsB, "5.00")},
                               {Person("1", "ПЕТРОВ", SnilsA), Person("2", "ИВАНОВ", SnilsB),
                                Person("3", "СИДОРОВ", SnilsC)}));
  ASSERT_TRUE(DedUzavMake(DedUzav("2016"),
                          {Paid("1", "01", "1000"), Paid("2", "77", "500"), Paid("3", "01", "1")}));
  const auto boxes = Boxes({"Внимание!"}, [&] {
    EXPECT_FALSE(pfr::CrimTariffImportRun(Import(), {"1", "2", "3"}));
  });
  // The walk's own box, in its words.
  EXPECT_EQ(boxes, std::vector<std::string>{Stopped("")});
  EXPECT_EQ(Seen(), (std::vector<TCardSeen>{{"ИВАНОВ", SnilsB, "1.00", {"НР"}, {"5.00"}},
                                            {"ПЕТРОВ", SnilsA, "660.00", {"НР"}, {"1000.00"}}}));
}

// The progress line counts every record read while the file is prepared, then each record of
// the walk against their total.
TEST_F(CrimImportTest, TheProgressLineCountsEveryRecordReadAndWalked) {
  ASSERT_NO_FATAL_FAILURE(
      Pack("2016", {}, {Person("1", "ПЕТРОВ", SnilsA), Person("2", "ИВАНОВ", SnilsB)}));
  ASSERT_TRUE(DedUzavMake(
      DedUzav("2016"), {Paid("1", "01", "1000"), Paid("2", "01", "500"), Paid("1", "02", "100")}));
  std::vector<std::string> shown;
  ProcessMessagesHandlerSet([&] { shown.push_back(QtToCp(Progress.text())); });
  Boxes({"Сообщение"}, [&] { EXPECT_TRUE(pfr::CrimTariffImportRun(Import(), {"1", "2"})); });
  ProcessMessagesHandlerSet([] { QCoreApplication::processEvents(); });
  const std::vector<std::string> expected = {"Подготовка: 1", "Подготовка: 2", "Подготовка: 3",
                                             "1 / 3",         "2 / 3",         "3 / 3"};
  ASSERT_GE(shown.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + long(expected.size())),
            expected);
}

// A person whose old card another user has open in the editor stops the walk before anything
// of that person changes; the persons before are imported.
TEST_F(CrimImportTest, ACardOpenElsewhereIsNeitherReplacedNorChanged) {
  TCardItems held = Card("ПЕТРОВ", SnilsA, "9999.00");
  held.push_back({"И", "1"});
  ASSERT_NO_FATAL_FAILURE(Pack("2016", {held, Card("ИВАНОВ", SnilsB, "5.00")},
                               {Person("1", "ПЕТРОВ", SnilsA), Person("2", "ИВАНОВ", SnilsB)}));
  ASSERT_TRUE(DedUzavMake(DedUzav("2016"), {Paid("2", "01", "500"), Paid("1", "01", "1000")}));
  const auto boxes = Boxes({"Внимание!"}, [&] {
    EXPECT_FALSE(pfr::CrimTariffImportRun(Import(), {"1", "2"}));
  });
  EXPECT_EQ(boxes, std::vector<std::string>{
                       Stopped("ПЕТРОВ ИВАН ИВАНОВИЧ (" + std::string(SnilsA) + ")")});
  EXPECT_EQ(Seen(), (std::vector<TCardSeen>{{"ПЕТРОВ", SnilsA, "1.00", {"НР"}, {"9999.00"}},
                                            {"ИВАНОВ", SnilsB, "330.00", {"НР"}, {"500.00"}}}));
}

// Without a DedUzav.LXB to read, or without the pack's own card file, both imports say so
// naming the file, and no card is deleted or made; the category import of a missing DedUzav.LXB
// still imports with empty payments.
TEST_F(CrimImportTest, AMissingOrHeldFileIsNamedAndNoCardChanges) {
  enum TFile { Funds, PackCards };
  struct {
    const char *Name, *Year;
    TFile File;
    bool Held;
    bool Imported;
    std::string Box;
  } const cases[] = {
      {"tariffs, missing", "2016", Funds, false, false, "\rНе найден файл\r"},
      {"tariffs, held elsewhere", "2016", Funds, true, false, "\rНе удалось открыть файл\r"},
      {"tariffs, pack held elsewhere", "2016", PackCards, true, false,
       "\rНе удалось открыть файл\r"},
      {"category, held elsewhere", "2015", Funds, true, false, "\rНе удалось открыть файл\r"},
      {"category, pack held elsewhere", "2015", PackCards, true, false,
       "\rНе удалось открыть файл\r"},
      {"category, missing", "2015", Funds, false, true, ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    OsFileDelete(DedUzav(c.Year));
    ASSERT_NO_FATAL_FAILURE(
        Pack(c.Year, {Card("ПЕТРОВ", SnilsA, "5.00")}, {Person("1", "ПЕТРОВ", SnilsA)}));
    if (c.File == PackCards || c.Held) {
      ASSERT_TRUE(DedUzavMake(DedUzav(c.Year), {Paid("1", "01", "1000")}));
    }
    const std::string named = c.File == Funds ? DedUzav(c.Year) : View->Use->FileName();
    TOsFile holder;
    if (c.Held) {
      ASSERT_TRUE(holder.OpenRead(named));
      // The record engine's own box on the held file first.
      User().In("LxBase - Сообщение").Answer(mrAbort);
    }
    std::vector<std::string> boxes;
    if (!c.Box.empty())
      boxes = Boxes({"Внимание!"}, [&] {
        EXPECT_FALSE(c.Year == std::string("2016")
                         ? pfr::CrimTariffImportRun(Import(), {"1"})
                         : pfr::CrimCategoryImportRun(Import(), {"1"}, "НР"));
      });
    else
      EXPECT_TRUE(pfr::CrimCategoryImportRun(Import(), {"1"}, "НР"));
    if (!c.Box.empty()) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0], c.Box + named + "\r\rИмпорт сведений не выполнен!\r");
    }
    holder.Close();
    const std::vector<TCardSeen> seen = Seen();
    ASSERT_EQ(seen.size(), 1u);
    // The category import's empty payments add nothing to the quarter.
    EXPECT_EQ(seen[0].Month1, std::vector<std::string>{"5.00"});
    EXPECT_EQ(seen[0].Accrued, c.Imported ? "1.10" : "1.00");
  }
}

// Before 2016: the first record of the chosen category in file order, one card a person by the
// search key, a namesake with another insurance number gets a card of its own, a person
// without records a card with its periods and no sums.
TEST_F(CrimImportTest, CategoryImportTakesTheFirstFittingRecordOfAPerson) {
  ASSERT_NO_FATAL_FAILURE(Pack("2015",
                               {Card("ПЕТРОВ", SnilsA, "5.00"), Card("ИВАНОВ", SnilsC, "7.00")},
                               {Person("1", "ПЕТРОВ", SnilsA), Person("2", "ИВАНОВ", SnilsB),
                                Person("3", "СИДОРОВ", SnilsC)}));
  ASSERT_TRUE(DedUzavMake(DedUzav("2015"), {Paid("1", "05", "1"), Paid("1", "01", "1000"),
                                            Paid("1", "01", "300"), Paid("2", "01", "500")}));
  EXPECT_TRUE(pfr::CrimCategoryImportRun(Import(), {"1", "2", "3"}, "НР"));
  // April is the quarter's first month; Petrov's card takes the sums on top of its own.
  EXPECT_EQ(Seen(), (std::vector<TCardSeen>{
                        {"ПЕТРОВ", SnilsA, "661.10", {"НР"}, {"1005.00"}},
                        {"ИВАНОВ", SnilsC, "1.00", {"НР"}, {"7.00"}},
                        {"ИВАНОВ", SnilsB, "330.00", {"НР"}, {"500.00"}},
                        {"СИДОРОВ", SnilsC, "0.00", {"НР"}, {"0.00"}},
                    }));
  EXPECT_EQ(FixtureCardItems(View->Use->FileName(), Codes.back(), "С1"),
            std::vector<std::string>{"20150101"});
}

// Of two cards of one search key only the first in file order is the person's: the category
// import changes it, the tariff import replaces it and its later record changes the new card;
// the second card stays as it was.
TEST_F(CrimImportTest, OfTwoCardsOfOneKeyOnlyTheFirstIsThePersons) {
  struct {
    const char *Year;
    std::vector<TFundsPerson> Records;
    std::vector<TCardSeen> Want;
  } const cases[] = {
      {"2015",
       {Paid("1", "01", "1000")},
       {{"ПЕТРОВ", SnilsA, "661.10", {"НР"}, {"1005.00"}},
        {"ПЕТРОВ", SnilsA, "1.00", {"НР"}, {"7.00"}}}},
      {"2016",
       {Paid("1", "01", "1000"), Paid("1", "02", "100")},
       {{"ПЕТРОВ", SnilsA, "1.00", {"НР"}, {"7.00"}},
        {"ПЕТРОВ", SnilsA, "726.00", {"НР", "ВЖНР"}, {"1000.00", "100.00"}}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Year);
    ASSERT_NO_FATAL_FAILURE(Pack(c.Year,
                                 {Card("ПЕТРОВ", SnilsA, "5.00"), Card("ПЕТРОВ", SnilsA, "7.00")},
                                 {Person("1", "ПЕТРОВ", SnilsA)}));
    ASSERT_TRUE(DedUzavMake(DedUzav(c.Year), c.Records));
    if (c.Year == std::string("2016")) {
      const auto boxes =
          Boxes({"Сообщение"}, [&] { EXPECT_TRUE(pfr::CrimTariffImportRun(Import(), {"1"})); });
      EXPECT_EQ(boxes, std::vector<std::string>{Done});
    } else
      EXPECT_TRUE(pfr::CrimCategoryImportRun(Import(), {"1"}, "НР"));
    EXPECT_EQ(Seen(), c.Want);
  }
}

// A refused automatic add stops the category import with the error box naming the person; the
// persons before stay imported.
TEST_F(CrimImportTest, ARefusedAddStopsTheCategoryImportNamingThePerson) {
  ASSERT_NO_FATAL_FAILURE(Pack("2015", {},
                               {Person("1", "ПЕТРОВ", SnilsA), Person("2", "ИВАНОВ", SnilsB),
                                Person("3", "СИДОРОВ", SnilsC)}));
  int adds = 0;
  View->CrimJob->OnFormAuto = [&adds](int32_t, TLxForm *, bool) {
    return ++adds == 2 ? mrCancel : mrOK;
  };
  const auto boxes = Boxes({"Внимание!"}, [&] {
    EXPECT_FALSE(pfr::CrimCategoryImportRun(Import(), {"1", "2", "3"}, "НР"));
  });
  EXPECT_EQ(boxes, std::vector<std::string>{
                       Stopped("ИВАНОВ ИВАН ИВАНОВИЧ (" + std::string(SnilsB) + ")")});
  const std::vector<TCardSeen> seen = Seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].Fam, "ПЕТРОВ");
}

// "Импорт" of the pack window before 2016: the category from the reference books' chooser, the
// persons from the picker; cancelling either changes nothing.
TEST_F(CrimImportTest, TheWindowsImportAsksForTheCategoryThenThePersons) {
  Base.BooksLoad(true);
  struct {
    const char *Name;
    bool Chosen, Marked;
  } const cases[] = {{"chooser cancelled", false, false},
                     {"picker cancelled", true, false},
                     {"imported", true, true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    OsFileDelete(Edition.FileIhod());
    pfr::TFormIhod ihod(Edition);
    const std::string code = pfr::test::RegisterPackAdd(*ihod.View->Use, "00001", 0, "2015", "06");
    ASSERT_NO_FATAL_FAILURE(Pack("2015", {Card("ПЕТРОВ", SnilsA, "5.00")},
                                 {Person("1", "ПЕТРОВ", SnilsA), Person("2", "ИВАНОВ", SnilsB)}));
    ASSERT_TRUE(DedUzavMake(DedUzav("2015"), {Paid("2", "01", "500")}));
    ASSERT_TRUE(ihod.ListReload());
    User().In("FormCrim").Then([&](QDialog *d) {
      User().In("Категории (2015 год)").Then([&](QDialog *k) {
        if (!c.Chosen)
          return k->done(mrCancel);
        static_cast<QTableWidget *>(ChildNamed(k, "GridCodes"))->selectRow(0);
        ClickButton(k, "BitBtnOK");
      });
      if (c.Chosen)
        User().In("FormPeop").Then([&](QDialog *p) {
          if (!c.Marked)
            return ClickButton(p, "BitBtnCancel");
          ClickButton(p, "BitBtnSelectAll");
          ClickButton(p, "BitBtnOK");
        });
      ClickButton(d, "BitBtnImport");
      ClickButton(d, "BitBtnCancel");
    });
    ihod.PackOpen(ihod.View->ItemCode.EntryFind(0, code), false);
    std::vector<TCardSeen> want = {{"ПЕТРОВ", SnilsA, "1.00", {"НР"}, {"5.00"}}};
    if (c.Marked) {
      want[0].Accrued = "1.10";
      want.push_back({"ИВАНОВ", SnilsB, "330.00", {"НР"}, {"500.00"}});
    }
    EXPECT_EQ(Seen(), want);
    // The register lists the pack's cards.
    ASSERT_TRUE(ihod.ListReload());
    const int row = ihod.View->RowOfLine(0);
    EXPECT_EQ(ihod.View->Cell(pfr::RegColCount, row), c.Marked ? "2" : "1");
  }
}

} // namespace
} // namespace pfrcalc15a::test

// The SZV-STAZH import: a personnel card as a person with the periods of the year, and the
// import through the picker of the year's cards into the person list.
#include "forms/pfr-records/common/szv/SzvsImport.h"
#include "forms/pfr-records/common/szv/SzvImport.h"
#include "framework/output/HeadVar.h"
#include "framework/output/Peop.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/tests/LxMsgTest.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"
#include "testkit/TestKit.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

using namespace pfrrecords;

// The same number is stored in the card file and expected back in the persons, so a change here
// keeps both sides of the comparison equal.
const std::string Snils = "112-233-445 95";
const TYearBounds Y2017 = YearBoundsOf("2017", false);

using TItems = std::vector<std::pair<std::string, std::string>>;

// The rehired-later card keeps its dismissal; the one going on into 1 January is open.
TEST(SzvsImportTest, ACardAsAPersonWithThePeriodsOfTheYear) {
  // Repeated С1 and С2 items pair up by position, whether grouped as here or interleaved as in the
  // flow test below: the second start belongs to the second finish. The item order is therefore
  // part of each case. In "going on" the 20180101 period falls outside 2017 and is dropped, but
  // its start on the day after 20171231 takes the finish off the first period.
  struct {
    const char *Name;
    TItems Items;
    // The expected person. Its last field packs the periods into one string: "\r\tStart\t" and a
    // date open a period, then come tab-separated name and value pairs. A period without Finish is
    // still open at the end of the year, as with Орлов, whose finish 20180102 lies past it.
    TPerson Person;
  } cases[] = {
      {"going on",
       {{"ФФ", " Петров "},
        {"ФИ", "Пётр"},
        {"ФПФН", Snils},
        {"С1", "20160101"},
        {"С1", "20180101"},
        {"С2", "20171231"},
        {"С2", ""},
        {"СС", "ВРНЕТРУД"},
        {"СДк", " "}},
       {"Петров", "Пётр", "", Snils, "\r\tStart\t20160101\tStav\tВРНЕТРУД"}},
      {"rehired later",
       {{"ФФ", "Сидорова"},
        {"ФИ", "Анна"},
        {"ФО", "Ивановна"},
        {"ФПФН", Snils},
        {"С1", "20170301"},
        {"С1", "20180305"},
        {"С2", "20171231"}},
       {"Сидорова", "Анна", "Ивановна", Snils, "\r\tStart\t20170301\tFinish\t20171231"}},
      {"past the year",
       {{"ФФ", "Орлов"}, {"С1", "20150712"}, {"С2", "20180102"}},
       {"Орлов", "", "", "", "\r\tStart\t20150712"}},
      {"nothing in the year",
       {{"ФФ", "Козлов"}, {"С1", "20150101"}, {"С2", "20151231"}},
       {"Козлов", "", "", "", ""}},
  };
  for (const auto &c : cases) {
    TLxBInfo card;
    for (const auto &[name, value] : c.Items)
      card.ItemAdd(name, value);
    // The case name is printed on a mismatch, since one loop serves all the cases.
    EXPECT_EQ(PersonWithPeriodsOfCard(card, Y2017), c.Person) << c.Name;
  }
}

// Gives a test a card file for 2017 on disk, an empty person list on a bare panel and a counter of
// reported changes. The import finds the cards through Globals, so the folder has to be in place
// before it runs.
class SzvsImportFlowTest : public TLxMsgTest {
protected:
  void SetUp() override {
    TLxMsgTest::SetUp();
    // The closing slash is needed: the year is appended straight to this path below.
    Globals.PathOrdelData = Temp / "Ordel/Data/";
    // Parents come before children. A failed assertion ends SetUp at once and the test body is not
    // run, so a folder problem shows here and not as a wrong person list.
    ASSERT_TRUE(OsFolderCreate(Temp / "Ordel"));
    ASSERT_TRUE(OsFolderCreate(Globals.PathOrdelData));
    ASSERT_TRUE(OsFolderCreate(Globals.PathOrdelData + "2017"));
    // The first record carries the word "Код" where the others have a number and is not offered as
    // a card: selecting everything in the picker gives two codes. Петров has two adjoining periods
    // inside the year, the second with no finish.
    RecordsAppend(Globals.PathOrdelData + "2017/Main.LXB", {{{"К", "Код"}},
                                                            {{"К", "1"},
                                                             {"ФН", "1"},
                                                             {"ФФ", "Петров"},
                                                             {"ФИ", "Пётр"},
                                                             {"ФПФН", Snils},
                                                             {"С1", "20170101"},
                                                             {"С2", "20170331"},
                                                             {"С1", "20170401"},
                                                             {"С2", ""}},
                                                            {{"К", "2"},
                                                             {"ФН", "2"},
                                                             {"ФФ", "Борисова"},
                                                             {"ФИ", "Анна"},
                                                             {"ФПФН", "123-456-789 64"},
                                                             {"С1", "20170301"},
                                                             {"С2", "20171231"}}});
    List = std::make_unique<TPersonList>(
        &Panel, PersonRules2017, [this] { ++Modified; }, [] { return std::string("2017"); });
  }
  void TearDown() override {
    // The list goes before the base class tears down and while the panel it was built on still
    // exists.
    List.reset();
    TLxMsgTest::TearDown();
  }
  TTempFolder Temp;
  THeadVarFss Globals;
  QWidget Panel;
  QLabel Progress;
  std::unique_ptr<TPersonList> List;
  // Raised by the list's own callback and by the import window's, so a test sees the sum of both.
  int Modified = 0;
};

TEST_F(SzvsImportFlowTest, TheMarkedCardsReplaceTheListedPersons) {
  // A person already in the list makes the import ask about deletion first. The cancel test starts
  // with an empty list and scripts no such question.
  List->RowsAppend({{"Яковлев", "Ян", "", "111-222-333 44", ""}});
  std::string notice;
  // The steps stand in the order the dialogs open. "Внимание" and "Внимание!" are different
  // captions, so the exclamation mark matters.
  TScriptedUser::Get()
      .In("Внимание")
      .Answer(mrOK) // "Удалить"
      .In("Внимание!")
      .Answer(mrOK) // the notice before the picker
      .In("FormPeop")
      .Then([](QDialog *d) {
        ClickButton(d, "BitBtnSelectAll");
        ClickButton(d, "BitBtnOK");
      })
      .In("Внимание!")
      .Then([&notice](QDialog *d) {
        // A missing memo leaves the notice empty, which fails the expectation at the end instead
        // of crashing inside the dialog.
        auto *memo = d->findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"));
        notice = memo ? QtToCp(memo->toPlainText()) : "";
        d->done(mrOK);
      });
  PersonsImportWithPeriods({&Panel, List.get(), &Progress, [this] { ++Modified; }}, Globals,
                           "2017");
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
  // Яковлев is gone, and Борисова with code 2 precedes Петров with code 1, so the expected order
  // is by surname and not by place in the card file. The finish 20170331 stays although the next
  // period starts a day later, because that period is listed too.
  EXPECT_EQ(PersonsShown(List->Store()),
            (std::vector<TPerson>{
                {"Борисова", "Анна", "", "123-456-789 64", "\r\tStart\t20170301\tFinish\t20171231"},
                {"Петров", "Пётр", "", Snils,
                 "\r\tStart\t20170101\tFinish\t20170331\r\tStart\t20170401"}}));
  // One report for the whole exchange: neither the seeding row nor the two added persons count
  // separately.
  EXPECT_EQ(Modified, 1);
  EXPECT_TRUE(Progress.text().isEmpty());
  EXPECT_NE(notice.find("будет отметка \"Уволен\""), std::string::npos);
}

TEST_F(SzvsImportFlowTest, APickerLeftWithoutOkChangesNothing) {
  TScriptedUser::Get().In("Внимание!").Answer(mrOK).In("FormPeop").Then([](QDialog *d) {
    ClickButton(d, "BitBtnCancel");
  });
  PersonsImportWithPeriods({&Panel, List.get(), &Progress, [this] { ++Modified; }}, Globals,
                           "2017");
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
  EXPECT_EQ(List->Count(), 0);
  EXPECT_EQ(Modified, 0);
}

// A card that the import cannot read is skipped without a message and without a progress step
// of its own, in the SZV-M import and in the SZV-STAZH one.
TEST_F(SzvsImportFlowTest, ACardThatCannotBeReadGivesNoPersonAndNoProgress) {
  const TSzvImportWindow window{&Panel, List.get(), &Progress, [this] { ++Modified; }};
  const struct {
    const char *Name;
    std::function<void()> Run;
    bool Notice;
  } imports[] = {
      {"SZV-M", [&] { PersonsImport(window, Globals, "2017", "03"); }, false},
      {"SZV-STAZH", [&] { PersonsImportWithPeriods(window, Globals, "2017"); }, true},
  };
  for (const auto &import : imports) {
    SCOPED_TRACE(import.Name);
    // The second import starts with the two persons left by the first, so the deletion question
    // comes up just on that pass.
    if (List->Count() > 0)
      TScriptedUser::Get().In("Внимание").Answer(mrOK); // "Удалить"
    TScriptedUser::Get().In("Внимание!").Answer(mrOK).In("FormPeop").Then([](QDialog *d) {
      ClickButton(d, "BitBtnSelectAll");
      ClickButton(d, "BitBtnOK");
      // Between the two marked cards, a code the card file no longer holds.
      auto &codes = static_cast<TFormPeop_ *>(d)->ImportCodes;
      // The click on OK has filled the codes by now. The unknown code goes in the middle, so the
      // import has to carry on past it to reach the second card.
      ASSERT_EQ(codes.size(), 2u);
      codes.insert(codes.begin() + 1, "9");
    });
    if (import.Notice)
      TScriptedUser::Get().In("Внимание!").Then([](QDialog *d) { d->done(mrOK); });
    std::vector<std::string> shown;
    QTimer watch;
    // A zero-interval timer fires whenever the event loop gets a turn, which samples the label
    // while the import is running. Empty texts and repeats are left out, so the result is the
    // sequence of distinct steps.
    QObject::connect(&watch, &QTimer::timeout, [&] {
      const std::string t = QtToCp(Progress.text());
      if (!t.empty() && (shown.empty() || shown.back() != t))
        shown.push_back(t);
    });
    watch.start(0);
    import.Run();
    watch.stop();
    EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
    // Three codes have the positions 0 to 2. The absent "1 / 2" is the card that could not be
    // read.
    EXPECT_EQ(shown, (std::vector<std::string>{"0 / 2", "2 / 2"}));
    // Two on the second pass as well, not four: the import replaces the earlier persons.
    EXPECT_EQ(List->Count(), 2);
    EXPECT_TRUE(Progress.text().isEmpty());
  }
}

} // namespace

// The import from the personnel product into the questionnaire list: the persons without a
// certificate number marked at once, one questionnaire each filled from the personal card and
// dated with the document date; without the personnel data the import says so.
#include "forms/pfr-records/PersQuestionnaire06a/FormKard.h"
#include "forms/pfr-records/PersQuestionnaire06a/tests/Adv1Fixture.h"
#include "framework/output/Peop.h"
#include "platform/ui/UiText.h"

#include <QPushButton>

namespace adv1 {
namespace {

// Runs the list's import command against a personnel base made under a temporary products root,
// then against a root without one. The base and its product folder are set up before the command
// runs, and the choosing window is scripted beforehand, since the command does not return until
// that window closes. The resulting cards are read back from Pachki.LXB, not from the list.
class ImportTest : public TAdvFixture {};

TEST_F(ImportTest, PersonsWithoutACertificateAreMarkedAndImportedOnTheDocumentDate) {
  TProductsRoot root(Tmp / "", {"2016"}, {"Ordel"});
  ASSERT_TRUE(root.Made);
  ASSERT_TRUE(
      PersonnelMainMake(root.YearFolder("Ordel", "2016") + "Main.LXB",
                        {{{"К", "1"}, {"ФН", "5"}, {"ФФ", "КУЗНЕЦОВ"}, {"ФПФН", "087-654-321 02"}},
                         {{"К", "2"},
                          {"ФН", " 7 "},
                          {"ФФ", "СИДОРОВА"},
                          {"ФИ", "АННА"},
                          {"ФП", "2"},
                          {"ФДр", "19900512"},
                          {"ФГ", "643"},
                          {"ФМ", "21"},
                          {"ФМс", "45 07"},
                          {"ФМд", "20100101"},
                          {"РГН", "ТУЛА"},
                          {"ПРУН", "МИРА"},
                          {"ПМПН", "ТУЛА"}},
                         {{"ФН", "9"}, {"ФФ", "БЕЗ КОДА"}},
                         {{"К", "4"}, {"ФН", "8"}, {"ФФ", "ОРЛОВ"}}}));
  TestHost().Globals().ProductFoldersSet({"Ordel/Data"});
  ASSERT_NO_FATAL_FAILURE(Open());
  std::vector<std::string> marks;
  std::vector<TLxSortOrder> orders;
  std::string caption;
  User().In("FormPeop").Then([&](QDialog *d) {
    auto *p = static_cast<TFormPeop_ *>(d);
    caption = QtToCp(p->windowTitle());
    for (int row = 0; row < p->List->ListBox->Lines.Count(); ++row) {
      std::string number, mark;
      p->List->CellGet(1, row, "", number);
      p->List->CellGet(0, row, "", mark);
      marks.push_back(number + ":" + mark);
    }
    // The columns start ascending; a header click goes on to descending, then unsorted.
    for (int column : {1, 2, 5})
      for (int click = 0; click < 3; ++click) {
        // The third click returns the column to ascending, so each column starts and ends in the
        // same state.
        p->List->HeaderSectionClick(column);
        orders.push_back(p->List->ColumnGet(column)->SortOrder);
      }
    ClickButton(p, "BitBtnOK");
  });
  {
    // The list lives only in this block, so it is destroyed before the card file is read.
    TFormKard list(Document());
    list.MenuEditOrdelClick();
  }
  // The caption names the file when the log level is not 0.
  EXPECT_EQ(caption.rfind("Импорт из программы ОРДЕЛ (Штатовед) - БД:\"", 0), 0u) << caption;
  // Number 5 has a certificate number and stays unmarked; 7 and 8 have none and are marked. Number
  // 9 has no К and is not listed at all. " 7 " is shown with its spaces, but its card is found
  // below under "7".
  EXPECT_EQ(marks, (std::vector<std::string>{"5:", " 7 :1", "8:1"}));
  std::vector<TLxSortOrder> cycles;
  for (int column = 0; column < 3; ++column)
    cycles.insert(cycles.end(),
                  {TLxSortOrder::Descending, TLxSortOrder::None, TLxSortOrder::Ascending});
  EXPECT_EQ(orders, cycles);
  const std::string file = Doc + "Pachki.LXB";
  const auto anna = FixtureCardRead(file, "7", "ТАБ");
  ASSERT_FALSE(anna.empty());
  // ФП "2" arrives as ПОЛ "1", female. ЗПЛ holds the document's date, unlike a card made by
  // RecordNew, which takes the current day.
  const std::map<std::string, std::string> expected = {
      {"ФАМ", "СИДОРОВА"}, {"ИМЯ", "АННА"}, {"ПОЛ", "1"},     {"ДРЖ", "19900512"},
      {"ГРЖ", "643"},      {"ДОК", "21"},   {"СЕР", "45 07"}, {"ДВД", "20100101"},
      {"ЗПЛ", "20160301"}, {"РГН", "ТУЛА"}, {"ПРУН", "МИРА"}, {"ПМПН", "ТУЛА"}};
  // A missing key is compared as "-", so it is reported by name instead of at() throwing and
  // ending the loop.
  for (const auto &[key, value] : expected)
    EXPECT_EQ(anna.count(key) ? anna.at(key) : "-", value) << key;
  const auto orlov = FixtureCardRead(file, "8", "ТАБ");
  ASSERT_FALSE(orlov.empty());
  EXPECT_EQ(orlov.at("ПОЛ"), "0"); // no ФП: male
  EXPECT_EQ(orlov.at("ЗПЛ"), "20160301");
  // Listed but unmarked, so no questionnaire may be written.
  EXPECT_TRUE(FixtureCardRead(file, "5", "ТАБ").empty());
}

TEST_F(ImportTest, WithoutThePersonnelDataTheImportSaysSo) {
  // The product folder is registered, but nothing is created on disk for it.
  TestHost().Globals().ProductFoldersSet({"Ordel/Data"});
  ASSERT_NO_FATAL_FAILURE(Open());
  User().In("Внимание!").Then([](QDialog *b) {
    EXPECT_EQ(LabelText(b, "Label1"), "\nНет базы данных ОРДЕЛ (Штатовед)!\n");
    ClickButton(b, "CancelButton");
  });
  TFormKard list(Document());
  list.MenuEditOrdelClick();
  // Looking for the base must not create the product's folder as a side effect.
  EXPECT_FALSE(OsFolderExists(Tmp / "Ordel"));
}

} // namespace
} // namespace adv1

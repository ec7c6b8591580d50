// The import of persons into a legacy pack as its "Импорт" button runs it: the person picker
// over 10,000 personal cards shown with every person marked, then each card read through the
// picker and added to an empty pack against a DedUzav.LXB of 10,000 records. Prints the
// import's time over the time of reading the personal cards, reading DedUzav.LXB and writing
// as many cards in one pass each; the same at 1,000 persons; and 10,000 over 1,000, which shows
// whether the time grows with the persons or with their square. Both sizes are timed by turns,
// each import into a pack file of its own. A first argument sets the persons in place of
// 10,000.
#include "forms/common/FundsReaders.h"
#include "forms/pfr/common/legacy/bench/BenchKit.h"
#include "testkit/BenchPicker.h"

#include <QApplication>

namespace pfrlegacy::bench {
namespace {

// The persons and the empty pack of one size, kept while both sizes are timed.
struct TFixture {
  int Persons;
  TTestEdition Ed;
  TProductsRoot Root{Ed.PathJob() + "Root", {"2012"}};
  TImportPersons People;
  TSpisUse Use, Written;
  std::unique_ptr<TImportList> List;
  int Files = 0;
  explicit TFixture(int Count) : Persons(Count) {
    Ed.Ordel = Root.DataOf("Ordel");
    Ed.Vesk10 = Root.DataOf("Vesk10");
    ForeignFileMake(Ed.PathSystem() + "VozPf.LXB", {{{"РНЧ", "1967"},
                                                     {"МИНС", "0"},
                                                     {"МАКС", "0"},
                                                     {"ПРД", "01"},
                                                     {"СХВ", "16"},
                                                     {"НАК", "6"}}});
    People = ImportPersonsMake(Root, "2012", Persons);
    List = std::make_unique<TImportList>(Use, Ed, "2012", "12");
  }
};

TSide Make(int Persons) {
  const auto f = std::make_shared<TFixture>(Persons);
  TSide side;
  // Each round imports into a new, empty pack file.
  side.Work = {
      [f] {
        PersonsImport({f->List->View, f->List->Job, "НР", "исходные", "", nullptr});
      },
      [f] { f->Use.FileNameSet(f->Ed.PathJob() + std::to_string(++f->Files) + "Spis.LXB"); }};
  side.Base = {
      [f] {
        f->People.Personnel->Load();
        TLxBInfo card;
        for (const std::string &code : f->People.Codes)
          f->People.CardGet(code, card);
        TDedUzavFile(f->People.DedUzav).ForEachPerson([](const TDedUzavPerson &) { return true; });
        CardsWrite(f->Written, f->Persons);
      },
      [f] {
        f->Written.FileNameSet(f->Ed.PathJob() + "w" + std::to_string(++f->Files) + "Spis.LXB");
      }};
  side.Right = [f] { return f->Use.CardCountGet() == f->Persons; };
  return side;
}

} // namespace
} // namespace pfrlegacy::bench

int main(int argc, char **argv) {
  using namespace pfrlegacy::bench;
  BenchWindowsStart(argc, argv);
  return BenchMain(argc, argv, 10000, "import", "its parts", "persons", Make);
}

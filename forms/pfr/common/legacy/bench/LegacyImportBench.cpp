// The import of persons into a legacy pack as its "Импорт" button runs it: the person picker
// over 10,000 personal cards shown with every person marked, then each card read through the
// picker and added to an empty pack against a DedUzav.LXB of 10,000 records. Prints the
// import's time over the time of reading the personal cards, reading DedUzav.LXB and writing
// as many cards in one pass each; the same at 1,000 persons; and 10,000 over 1,000, which shows
// whether the time grows with the persons or with their square. A first argument sets the
// persons in place of 10,000.
#include "forms/common/FundsReaders.h"
#include "forms/pfr/common/legacy/bench/BenchKit.h"
#include "testkit/BenchPicker.h"

#include <QApplication>

namespace pfrlegacy::bench {
namespace {

TTimes Run(int Persons) {
  TTestEdition ed;
  const TProductsRoot root(ed.PathJob() + "Root", {"2012"});
  ed.Ordel = root.DataOf("Ordel");
  ed.Vesk10 = root.DataOf("Vesk10");
  ForeignFileMake(ed.PathSystem() + "VozPf.LXB", {{{"РНЧ", "1967"},
                                                   {"МИНС", "0"},
                                                   {"МАКС", "0"},
                                                   {"ПРД", "01"},
                                                   {"СХВ", "16"},
                                                   {"НАК", "6"}}});
  const TImportPersons persons = ImportPersonsMake(root, "2012", Persons);
  const std::vector<std::string> &codes = persons.Codes;
  const std::string &dedUzav = persons.DedUzav;

  TSpisUse use;
  TImportList list(use, ed, "2012", "12");
  const auto cardGet = [&persons](const std::string &Code, TLxBInfo &Card) {
    return persons.CardGet(Code, Card);
  };
  int n = 0;
  TTimes t;
  t.Work = Seconds(
      [&] {
        PersonsImport({list.View, list.Job, "НР", "исходные", "", nullptr});
      },
      1, [&] { use.FileNameSet(ed.PathJob() + std::to_string(++n) + "Spis.LXB"); });
  TSpisUse written;
  t.Base = Seconds(
      [&] {
        persons.Personnel->Load();
        TLxBInfo card;
        for (const std::string &code : codes)
          cardGet(code, card);
        TDedUzavFile(dedUzav).ForEachPerson([](const TDedUzavPerson &) { return true; });
        CardsWrite(written, Persons);
      },
      3, [&] { written.FileNameSet(ed.PathJob() + "w" + std::to_string(++n) + "Spis.LXB"); });
  t.Failed = use.CardCountGet() != Persons;
  return t;
}

} // namespace
} // namespace pfrlegacy::bench

int main(int argc, char **argv) {
  using namespace pfrlegacy::bench;
  BenchWindowsStart(argc, argv);
  return BenchMain(argc, argv, 10000, "import", "its parts", "persons", Run);
}

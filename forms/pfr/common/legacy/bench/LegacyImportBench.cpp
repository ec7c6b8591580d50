// The import of persons into a legacy pack: 10,000 marked persons into an empty pack against a
// DedUzav.LXB of 10,000 records. DedUzav.LXB and the personal cards are each read once, so the
// import should cost a small multiple of what its parts cost alone. Prints the import's time
// over the time of reading the personal cards, reading DedUzav.LXB and writing as many cards in
// one pass each; the same at 5,000 persons; and 10,000 over 5,000, which shows
// whether the time grows with the persons or with their square. A first argument sets the
// persons in place of 10,000.
#include "forms/common/FundsReaders.h"
#include "forms/common/PersonnelReaders.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/common/legacy/PackImport.h"
#include "forms/pfr/common/legacy/bench/BenchKit.h"
#include "framework/ui/LxBVisIt.h"
#include "platform/ui/UiApp.h"

#include <QApplication>
#include <QWidget>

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
  std::vector<TFixtureItems> cards;
  std::vector<TFundsPerson> funds;
  std::vector<std::string> codes;
  for (int i = 0; i < Persons; ++i) {
    const std::string code = std::to_string(100000 + i);
    codes.push_back(code);
    cards.push_back({{"К", code},
                     {"ФН", std::to_string(i)},
                     {"ФФ", "ИВАНОВ" + code},
                     {"ФИ", "ИВАН"},
                     {"ФО", "ИВАНОВИЧ"},
                     {"ФПФН", "112-233-445 95"},
                     {"ФДр", "19800101"},
                     {"С1", "20120101"},
                     {"С2", " "}});
    funds.push_back({code, "01", {{"ИТ", std::vector<std::string>(12, "30000.00")}}, {}, {}});
  }
  const std::string main = root.YearFolder("Ordel", "2012") + "Main.LXB";
  const std::string dedUzav = root.YearFolder("Vesk10", "2012") + "DedUzav.LXB";
  PersonnelMainMake(main, cards);
  DedUzavMake(dedUzav, funds);

  TSpisUse use;
  use.PackCategory = "НР";
  use.PackKind = 0;
  use.PackYear = "2012";
  use.PackPeriod = "12";
  use.PeriodCode = "4";
  use.PeriodBegin = "20121001";
  use.PeriodEnd = "20121231";
  for (std::string &s : use.PackSums)
    s = "0.00";
  TSpisJob job;
  job.Use = &use;
  job.Place = {&ed, nullptr, nullptr};
  QWidget panel;
  TLxBVisIt view(&panel);
  view.Job = &job;
  job.VisIt = &view;
  // The personal cards as the command reads them: the file once, the marked cards by code.
  TPersonnelCards personnel(main);
  const auto cardGet = [&](const std::string &Code, TLxBInfo &Card) {
    const TForeignRecord *card = personnel.CardOf(Code);
    if (card)
      Card.ItemsCopyFrom(card->Items());
    return card != nullptr;
  };
  int n = 0;
  TTimes t;
  t.Work = Seconds(
      [&] {
        personnel.Load();
        PersonsImportRun({view, job, "НР", "исходные", dedUzav, nullptr}, codes, cardGet);
      },
      1, [&] { use.FileNameSet(ed.PathJob() + std::to_string(++n) + "Spis.LXB"); });
  TSpisUse written;
  t.Base = Seconds(
      [&] {
        personnel.Load();
        TLxBInfo card;
        for (const std::string &code : codes)
          cardGet(code, card);
        TDedUzavFile(dedUzav).ForEachPerson([](const TDedUzavPerson &) { return true; });
        CardsWrite(written, Persons);
      },
      3, [&] { written.FileNameSet(ed.PathJob() + "w" + std::to_string(++n) + "Spis.LXB"); });
  return t;
}

} // namespace
} // namespace pfrlegacy::bench

int main(int argc, char **argv) {
  using namespace pfrlegacy::bench;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  UiAppStart(argc, argv);
  return BenchMain(argc, argv, 10000, "import", "its parts", "persons", Run);
}

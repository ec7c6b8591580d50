// The 2010 records' next period: the register's "След. период" over 20 SZV-6-1 packs of 200
// persons, each person list asked by the scripted user, preparing its cards and gathering
// the debts of the same 200 persons in every pack; timed against reading the 20 person files
// once, and over the run of 2 packs (near 10 when it grows with the packs): the runs and
// readings of both registers by turns, nine rounds, each register laid anew with its window
// before its run. Then the person list's DebtsAccumulate over a pack of 10,000 persons, into
// empty lists and again into the filled ones, over the same at 1,000 persons: near 10 with
// indexed lists, near 100 when every person searched the lists; both by turns, fifteen
// rounds, the lists emptied before each. A first argument sets the packs in place of 20, a
// second the persons in place of 10,000.
#include "forms/common/ForeignBase.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/Kard.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/legacy/PackList.h"
#include "forms/pfr/common/legacy/bench/BenchKit.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"
#include "framework/ui/LxMsg.h"
#include "testkit/BenchGoal.h"

#include <QApplication>
#include <cstdio>
#include <memory>

namespace pfrlegacy::bench {
namespace {

// The 2010 edition's person lists carry the next period; the report's debt at the start is
// paid in part.
void EditionSet(test::TWindowEdition &Ed) {
  Ed.Values.ReportYearSet("2011");
  Ed.Values.ReportPeriodSet("12");
  Ed.Rules.PersonListNextPeriod = true;
  Ed.Sums = {{"СНд", "1000.00"}, {"СУд", "400.00"}, {"ННд", "100.00"}, {"НУд", "50.00"}};
}

// The register over Packs packs of 200, laid anew with its window before each run, as the
// run prepares every pack's cards for the next period.
struct TNextPeriod {
  int Packs = 0;
  std::unique_ptr<test::TWindowEdition> Ed;
  std::unique_ptr<TFormKard> Kard;
  bool All = false, Failed = false;

  explicit TNextPeriod(int InPacks) : Packs(InPacks) {}
  ~TNextPeriod() { Close(); }
  void Close() {
    Kard.reset();
    Ed.reset();
  }
  void Prepare() {
    Close();
    Ed = std::make_unique<test::TWindowEdition>();
    EditionSet(*Ed);
    Kard = std::make_unique<TFormKard>(*Ed);
    TKardUse &pachki = *Kard->View->Use;
    pachki.FileNameSet(Ed->PathJob() + "Pachki.LXB");
    for (int p = 1; p <= Packs; ++p) {
      const std::string number = pfr::PackNumberFormat(p);
      test::RegisterPackAdd(pachki, number);
      TSpisUse use;
      use.FileNameSet(PackFileName(*Ed, number));
      CardsWrite(use, 200);
    }
    if (!Kard->ListReload()) {
      std::fprintf(stderr, "the register of %d packs could not be read\n", Packs);
      Failed = true;
    }
    if (test::User().Pending() != 0)
      Failed = true;
    test::User().Reset();
    for (int p = 0; p < Packs; ++p)
      test::User().In("FormSpis").Wait().In("Внимание!").Press("OK2Button");
    test::User().In("Сообщение").Answer(mrOK);
  }
  void Run() { All = Kard->NextPeriodClick(); }
  // The person files read once, as the run left them.
  void Read() {
    for (int p = 1; p <= Packs; ++p)
      TForeignBase(PackFileName(*Ed, pfr::PackNumberFormat(p))).ForEach([](TLxBase &) {
        return true;
      });
  }
  // Each person owes 100.00 - 50.00 in every pack.
  bool Check() {
    const TDebtLists &debts = Kard->Debts;
    Failed = Failed || !All || test::User().Pending() != 0 || debts.Numbers().size() != 200 ||
             debts.Insurance()[0] != StrOfInt(50 * Packs) + ".00";
    if (Failed)
      std::fprintf(stderr, "%d packs: the run did not prepare every pack (%zu persons gathered)\n",
                   Packs, debts.Numbers().size());
    return !Failed;
  }
};

// A loaded list of Persons and the debts it gathers: DebtsAccumulate twice, the second time
// every number known, into lists emptied before each round.
struct TAccumulate {
  int Persons = 0;
  test::TWindowEdition Ed;
  TSpisUse Use;
  std::unique_ptr<TFormSpis> List;
  TDebtLists Debts;
  bool Failed = false;

  explicit TAccumulate(int InPersons) : Persons(InPersons) {
    EditionSet(Ed);
    Use.FileNameSet(PackFileName(Ed, "00001"));
    CardsWrite(Use, Persons);
    // Each person then owes 100.00 - 50.00.
    std::string failed;
    if (!PackNextPeriod(Use, {"0", "0", "0", "0"}, failed)) {
      std::fprintf(stderr, "%d persons: not prepared\n", Persons);
      Failed = true;
      return;
    }
    List = std::make_unique<TFormSpis>(Ed, Use);
    List->PackNumber = "00001";
    if (!List->ListPrepare()) {
      std::fprintf(stderr, "%d persons: the list could not be read\n", Persons);
      Failed = true;
    }
  }
  void Run() {
    if (Failed)
      return;
    List->DebtsAccumulate(Debts);
    List->DebtsAccumulate(Debts);
  }
  bool Check() {
    Failed =
        Failed || Debts.Numbers().size() != size_t(Persons) || Debts.Insurance().back() != "100.00";
    if (Failed)
      std::fprintf(stderr, "%d persons: %zu gathered\n", Persons, Debts.Numbers().size());
    return !Failed;
  }
};

} // namespace
} // namespace pfrlegacy::bench

int main(int argc, char **argv) {
  using namespace pfrlegacy::bench;
  BenchWindowsStart(argc, argv);
  LxMsgInstall();
  const int packs = argc > 1 ? std::atoi(argv[1]) : 20;
  const int persons = argc > 2 ? std::atoi(argv[2]) : 10000;
  TNextPeriod full(packs), tenth(packs / 10);
  // The run and the reading of each register's files, in that order in every round.
  const std::vector<benchgoal::TTime> next =
      benchgoal::MedianByTurns({{[&] { full.Run(); }, [&] { full.Prepare(); }},
                                {[&] { full.Read(); }},
                                {[&] { tenth.Run(); }, [&] { tenth.Prepare(); }},
                                {[&] { tenth.Read(); }}},
                               9);
  const bool nextOk = full.Check() && tenth.Check();
  TAccumulate many(persons), few(persons / 10);
  // A millisecond's work at a thousand persons: fifteen rounds, as a pause costs more.
  const std::vector<benchgoal::TTime> accumulate =
      benchgoal::MedianByTurns({{[&] { many.Run(); }, [&] { many.Debts.Clear(); }},
                                {[&] { few.Run(); }, [&] { few.Debts.Clear(); }}},
                               15);
  if (!nextOk || !many.Check() || !few.Check()) {
    std::printf("failed: no ratios\n");
    return 1;
  }
  std::printf("next period, %d packs: %.4f s, reading %.4f s; %d packs: %.4f s, reading %.4f s\n",
              packs, next[0].Median, next[1].Median, packs / 10, next[2].Median, next[3].Median);
  std::printf("DebtsAccumulate, %d persons: %.4f s; %d persons: %.4f s\n", persons,
              accumulate[0].Median, persons / 10, accumulate[1].Median);
  const std::string n = std::to_string(packs), tenthN = std::to_string(packs / 10);
  // Each pack of 200 opens, paints and closes its person list and a question box and rewrites
  // every card: some fifty readings of its file, which takes a sixth of a millisecond. A
  // walk of the file for each person would be two hundred.
  const double overReading = 100;
  benchgoal::Goal("next period over reading the files, " + n + " packs of 200",
                  Ratio(next[0], next[1]), overReading);
  benchgoal::Goal("next period over reading the files, " + tenthN + " packs of 200",
                  Ratio(next[2], next[3]), overReading);
  benchgoal::Linear("next period of " + n + " packs over " + tenthN, next[0], next[2], 10);
  benchgoal::Linear("DebtsAccumulate of " + std::to_string(persons) + " persons over " +
                        std::to_string(persons / 10),
                    accumulate[0], accumulate[1], 10);
  return 0;
}

// The 2010 records' next period: the register's "След. период" over 20 SZV-6-1 packs of 200
// persons, each person list asked by the scripted user, preparing its cards and gathering
// the debts of the same 200 persons in every pack; timed against reading the 20 person files
// once, and over the run of 2 packs (near 10 when it grows with the packs). Then the person
// list's DebtsAccumulate over a pack of 10,000 persons, into empty lists and again into the
// filled ones, over the same at 1,000 persons: near 10 with indexed lists, near 100 when every
// person searched the lists. A first argument sets the packs in place of 20, a second the
// persons in place of 10,000.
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
#include <algorithm>
#include <cstdio>

namespace pfrlegacy::bench {
namespace {

// The 2010 edition's person lists carry the next period; the report's debt at the start is
// paid in part.
void EditionSet(test::TWindowEdition &Ed) {
  Ed.Values.ReportYearSet("2011");
  Ed.Values.ReportPeriodSet("12");
  Ed.PersonListNextPeriod = true;
  Ed.Sums = {{"СНд", "1000.00"}, {"СУд", "400.00"}, {"ННд", "100.00"}, {"НУд", "50.00"}};
}

TTimes NextPeriodRun(int Packs) {
  test::TWindowEdition ed;
  EditionSet(ed);
  TFormKard kard(ed);
  TKardUse &pachki = *kard.View->Use;
  pachki.FileNameSet(ed.PathJob() + "Pachki.LXB");
  for (int p = 1; p <= Packs; ++p) {
    const std::string number = pfr::PackNumberFormat(p);
    test::RegisterPackAdd(pachki, number);
    TSpisUse use;
    use.FileNameSet(PackFileName(ed, number));
    CardsWrite(use, 200);
  }
  if (!kard.ListReload()) {
    std::fprintf(stderr, "the register of %d packs could not be read\n", Packs);
    return {.Failed = true};
  }
  for (int p = 0; p < Packs; ++p)
    test::User().In("FormSpis").Wait().In("Внимание!").Press("OK2Button");
  test::User().In("Сообщение").Answer(mrOK);
  TTimes t;
  bool all = false;
  t.Work = Seconds([&] { all = kard.NextPeriodClick(); }, 1);
  // Each person owes 100.00 - 50.00 in every pack.
  const TDebtLists &debts = kard.Debts;
  if (!all || test::User().Pending() != 0 || debts.Numbers().size() != 200 ||
      debts.Insurance()[0] != StrOfInt(50 * Packs) + ".00") {
    std::fprintf(stderr, "%d packs: the run did not prepare every pack (%zu persons gathered)\n",
                 Packs, debts.Numbers().size());
    return {.Failed = true};
  }
  t.Base = Seconds([&] {
    for (int p = 1; p <= Packs; ++p)
      TForeignBase(PackFileName(ed, pfr::PackNumberFormat(p))).ForEach([](TLxBase &) {
        return true;
      });
  });
  return t;
}

// DebtsAccumulate of a loaded list of Persons, twice: the second time every number is known.
// The time of the two.
double AccumulateRun(int Persons, bool &Failed) {
  test::TWindowEdition ed;
  EditionSet(ed);
  TSpisUse use;
  use.FileNameSet(PackFileName(ed, "00001"));
  CardsWrite(use, Persons);
  // Each person then owes 100.00 - 50.00.
  std::string failed;
  if (!PackNextPeriod(use, {"0", "0", "0", "0"}, failed)) {
    std::fprintf(stderr, "%d persons: not prepared\n", Persons);
    Failed = true;
    return 0;
  }
  TFormSpis list(ed, use);
  list.PackNumber = "00001";
  if (!list.ListPrepare()) {
    std::fprintf(stderr, "%d persons: the list could not be read\n", Persons);
    Failed = true;
    return 0;
  }
  TDebtLists debts;
  // A millisecond's work at a thousand persons: the best of many runs, as a pause costs more.
  const double seconds = Seconds(
      [&] {
        list.DebtsAccumulate(debts);
        list.DebtsAccumulate(debts);
      },
      15, [&] { debts.Clear(); });
  Failed = debts.Numbers().size() != size_t(Persons) || debts.Insurance().back() != "100.00";
  if (Failed)
    std::fprintf(stderr, "%d persons: %zu gathered\n", Persons, debts.Numbers().size());
  return seconds;
}

} // namespace
} // namespace pfrlegacy::bench

int main(int argc, char **argv) {
  using namespace pfrlegacy::bench;
  BenchWindowsStart(argc, argv);
  LxMsgInstall();
  const int packs = argc > 1 ? std::atoi(argv[1]) : 20;
  const int persons = argc > 2 ? std::atoi(argv[2]) : 10000;
  const TTimes full = NextPeriodRun(packs);
  // The run over a tenth of the packs takes a few tens of milliseconds: the best of three, so
  // that a pause of the machine does not decide its ratio.
  TTimes tenth = NextPeriodRun(packs / 10);
  for (int round = 1; round < 3 && !tenth.Failed; ++round) {
    const TTimes again = NextPeriodRun(packs / 10);
    tenth.Failed = again.Failed;
    tenth.Work = std::min(tenth.Work, again.Work);
    tenth.Base = std::min(tenth.Base, again.Base);
  }
  bool failedFull = false, failedTenth = false;
  const double many = AccumulateRun(persons, failedFull);
  const double few = AccumulateRun(persons / 10, failedTenth);
  if (full.Failed || tenth.Failed || failedFull || failedTenth) {
    std::printf("failed: no ratios\n");
    return 1;
  }
  const std::string n = std::to_string(packs), tenthN = std::to_string(packs / 10);
  benchgoal::Goal("next period over reading the files, " + n + " packs of 200",
                  Ratio(full.Work, full.Base), 20);
  benchgoal::Goal("next period over reading the files, " + tenthN + " packs of 200",
                  Ratio(tenth.Work, tenth.Base), 20);
  benchgoal::Linear("next period of " + n + " packs over " + tenthN, full.Work, tenth.Work, 10);
  benchgoal::Linear("DebtsAccumulate of " + std::to_string(persons) + " persons over " +
                        std::to_string(persons / 10),
                    many, few, 10);
  return 0;
}

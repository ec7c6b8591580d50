// The import of persons into a legacy pack, a click on the "Импорт" button of the pack's person
// list until the list is shown again: the list shown as the register opens it (its outside
// modules loaded, its progress label, the register's debts of the last period, whose persons
// the picker marks first), the person picker over 10,000 personal cards loaded and shown with
// every person marked, each card read through the picker and added to the empty pack against a
// DedUzav.LXB of 10,000 records, and the list read again. The edition is the window fixture's
// over the built outside modules, with the legacy rules of the 2015 calculation. Prints the
// click's time over the time of reading the personal cards, reading DedUzav.LXB and writing as
// many cards in one pass each; the same at 1,000 persons; and 10,000 over 1,000, which shows
// whether the time grows with the persons or with their square. Both sizes' lists are open, one
// over the other, while their steps are timed by turns, each import into its pack emptied again.
// A first argument sets the persons in place of 10,000.
#include "forms/common/FundsReaders.h"
#include "forms/pfr/PfrCalc15a/Legacy.h"
#include "forms/pfr/common/legacy/PackList.h"
#include "forms/pfr/common/legacy/PackService.h"
#include "forms/pfr/common/legacy/bench/BenchKit.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"
#include "framework/output/Peop.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "testkit/ScriptedUser.h"

#include <QApplication>
#include <QTimer>
#include <filesystem>

namespace pfrlegacy::bench {
namespace {

using test::User;

// The picker's user: once its list is loaded (a large list lets events run while it loads,
// and the user waits for it), every person marked and OK pressed.
void EveryPersonMarked(QDialog *Dialog) {
  auto *picker = static_cast<TFormPeop_ *>(Dialog);
  if (!picker->isVisible() || !picker->PanelMain->isEnabled()) {
    QTimer::singleShot(1, picker, [picker] { EveryPersonMarked(picker); });
    return;
  }
  picker->BitBtnSelectAllClick();
  picker->BitBtnOKClick();
}

// One size: the persons, the pack's person list and its debts, kept while both sizes are timed.
struct TFixture {
  int Persons;
  test::TWindowEdition Ed;
  TProductsRoot Root{Ed.PathJob() + "Root", {"2012"}};
  TImportPersons People;
  TSpisUse Use, Written;
  TDebtLists Debts;
  std::unique_ptr<TFormSpis> List;
  std::string Empty; // the pack's file as the list opened it
  int Files = 0;
  explicit TFixture(int Count) : Persons(Count) {
    Ed.Rules = pfrcalc15a::LegacyRules15a;
    Ed.Ordel = Root.DataOf("Ordel");
    Ed.Vesk10 = Root.DataOf("Vesk10");
    ForeignFileMake(Ed.PathSystem() + "VozPf.LXB", {{{"РНЧ", "1967"},
                                                     {"МИНС", "0"},
                                                     {"МАКС", "0"},
                                                     {"ПРД", "01"},
                                                     {"СХВ", "16"},
                                                     {"НАК", "6"}}});
    People = ImportPersonsMake(Root, "2012", Persons);
    // The persons' number owes from the last period: the picker marks them first.
    Debts.Add("112-233-445 95", "100.00", "50.00");
    Use.FileNameSet(Ed.PathJob() + "00001Spis.LXB");
    Use.PackCategory = "НР";
    Use.PackKind = 0;
    Use.FormFull = true;
    Use.ServiceRecordMax = -1;
    test::PackPeriodSet(Use, "2012", "12");
    for (std::string &s : Use.PackSums)
      s = "0.00";
    List = std::make_unique<TFormSpis>(Ed, Use);
    List->CategoryCode = "НР";
    List->InfoKind = "исходные";
    List->PackNumber = "00001";
    List->Debts = &Debts;
  }
  // The list shown as the register shows it; Inside runs at its modal point.
  void Open(const std::function<void(QDialog *)> &Inside) {
    User().In("FormSpis").Then([this, Inside](QDialog *D) {
      Empty = Use.FileName() + ".empty";
      std::filesystem::copy_file(OsNativePath(Use.FileName()), OsNativePath(Empty),
                                 std::filesystem::copy_options::overwrite_existing);
      Inside(D);
      ClickButton(D, "BitBtnCancel");
    });
    List->ExecuteEdit(true, true, true);
  }
  TSide Side() {
    TSide side;
    side.Work = {[this] {
                   ClickButton(List.get(), "BitBtnImport");
                   QApplication::processEvents();
                 },
                 [this] {
                   std::filesystem::copy_file(OsNativePath(Empty), OsNativePath(Use.FileName()),
                                              std::filesystem::copy_options::overwrite_existing);
                   List->ListPrepare();
                   User().In("FormPeop").Then(EveryPersonMarked);
                 }};
    side.Base = {
        [this] {
          People.Personnel->Load();
          TLxBInfo card;
          for (const std::string &code : People.Codes)
            People.CardGet(code, card);
          TDedUzavFile(People.DedUzav).ForEachPerson([](const TDedUzavPerson &) { return true; });
          CardsWrite(Written, Persons);
        },
        [this] { Written.FileNameSet(Ed.PathJob() + "w" + std::to_string(++Files) + "Spis.LXB"); }};
    side.Right = [this] { return Use.CardCountGet() == Persons; };
    return side;
  }
};

} // namespace
} // namespace pfrlegacy::bench

int main(int argc, char **argv) {
  using namespace pfrlegacy::bench;
  BenchWindowsStart(argc, argv);
  // A box that comes (a pack over 200 cards on closing) answers its giving-up result unshown.
  PromptHandlerSet([](const TPromptCall &Call) { return PromptGivingUpResult(Call); });
  // The lists stay open while the rounds run: no guard closes them as left open.
  User().GuardMs = 3600 * 1000;
  const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
  TFixture full(n), small(n / 10);
  std::vector<benchgoal::TTime> t;
  TSide sides[2];
  full.Open([&](QDialog *) {
    small.Open([&](QDialog *) {
      sides[0] = full.Side();
      sides[1] = small.Side();
      t = benchgoal::MedianByTurns({sides[0].Work, sides[0].Base, sides[1].Work, sides[1].Base});
    });
  });
  PromptHandlerSet({});
  if (t.size() != 4 || !sides[0].Right() || !sides[1].Right()) {
    std::printf("import failed: no ratios (%d and %d of %d and %d persons)\n",
                full.Use.CardCountGet(), small.Use.CardCountGet(), n, n / 10);
    return 1;
  }
  for (const auto &[count, work, base] :
       {std::tuple(n, t[0], t[1]), std::tuple(n / 10, t[2], t[3])})
    std::printf("import, %d persons: %.3f s, over its parts %.1fx\n", count, work.Median,
                benchgoal::Ratio(work, base).Value);
  benchgoal::Linear("import of " + std::to_string(n) + " persons over " + std::to_string(n / 10),
                    t[0], t[2], 10);
  return 0;
}

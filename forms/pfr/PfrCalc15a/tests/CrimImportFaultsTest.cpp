// The person import of a 2015 section-6 pack run while the disk fails at each step in turn, of
// both kinds, the category import of 2015 and the tariff import of 2016: persons are written one
// by one, so after each failed run every person's cards are as before the import or as the
// sound run leaves them, the pack file passes the engine's walk, and a run that left a person
// as before told so.
#include "forms/pfr/PfrCalc15a/tests/CrimImportFixture.h"
#include "framework/ui/LxCardTold.h"
#include "platform/os/Cp1251.h"
#include "platform/ui/UiText.h"
#include "testkit/DiskFault.h"

#include <algorithm>

namespace pfrcalc15a::test {
namespace {

class CrimImportFaultsTest : public TCrimImportFixture {
protected:
  static std::string Joined(const std::vector<std::string> &Cards) {
    std::string text;
    for (const std::string &c : Cards)
      text += "[" + c + "]";
    return text;
  }
  // Each person's cards (by surname and insurance number), their items but the code. An
  // edit lock that a failed write left raised is not a value: it goes to Locked, and the
  // card list's unlock takes it off.
  std::map<std::string, std::vector<std::string>> Persons(int *Locked = nullptr) {
    std::map<std::string, std::vector<std::string>> persons;
    const std::string file = View->Use->FileName();
    EXPECT_TRUE(RecordsReadTold(file, true)) << "the engine's walk";
    TForeignBase(file).ForEach([&](TLxBase &b) {
      std::string text;
      for (auto &item : b.Items())
        if (item.Name == "И" && item.Value != "0" && Locked)
          ++*Locked;
        else if (item.Name != "К")
          text += item.Name + "=" + item.Value + " ";
      persons[b.FieldGet("ФАМ", "") + " " + b.FieldGet("СНИЛС", "")].push_back(text);
      return true;
    });
    return persons;
  }
  // Every box of the run noted and answered with its first button, a retry given up.
  void Watch(std::vector<std::string> &Boxes) {
    User().Then([this, &Boxes](QDialog *d) {
      Watch(Boxes);
      Boxes.push_back(QtToCp(d->windowTitle()) + "|" + BoxText(d));
      d->done(mrOK);
    });
  }
  // Run, sound and then with the disk failing at each step, from the pack as it stands.
  void EveryFaultEachPersonBeforeOrAfter(const std::function<void()> &Run) {
    const std::string file = View->Use->FileName();
    std::map<std::string, std::string> files;
    for (const std::string &f : OsFolderList(Base.Folder.Path(), false, true))
      files[Base.Folder.Path() + f] = FileBytes(Base.Folder.Path() + f);
    const auto put = [&] {
      for (const auto &[name, bytes] : files)
        FileBytesWrite(name, bytes);
    };
    const auto before = Persons();
    std::vector<std::string> sound;
    Watch(sound);
    Run();
    User().Reset();
    const auto after = Persons();
    ASSERT_NE(before, after);
    int failed = 0;
    for (const TDiskFaultKind kind : {TDiskFaultKind::NoSpace, TDiskFaultKind::IoError}) {
      SCOPED_TRACE("kind " + std::to_string(int(kind)));
      put();
      std::vector<std::string> boxes;
      DiskFault::EveryStep(
          kind,
          [&] {
            boxes.clear();
            Watch(boxes);
            Run();
            User().Reset();
          },
          [&](int k) {
            SCOPED_TRACE(k);
            ++failed;
            const bool told = DiskFault::ToldApart(boxes, sound);
            int locked = 0;
            const auto now = Persons(&locked);
            std::set<std::string> names;
            for (const auto *m : {&before, &after, &now})
              for (const auto &[name, cards] : *m)
                names.insert(name);
            bool asAfter = true;
            for (const std::string &name : names) {
              const auto cardsOf =
                  [&name](const std::map<std::string, std::vector<std::string>> &m) {
                    const auto it = m.find(name);
                    return it == m.end() ? std::vector<std::string>() : it->second;
                  };
              const auto cards = cardsOf(now);
              // An old card whose removal failed stays beside the new one, with a warning.
              std::vector<std::string> both = cardsOf(before);
              for (const std::string &c : cardsOf(after))
                both.push_back(c);
              EXPECT_TRUE(cards == cardsOf(before) || cards == cardsOf(after) || cards == both)
                  << Utf8OfCp1251(name + "\nnow: " + Joined(cards) + "\nbefore: " +
                                  Joined(cardsOf(before)) + "\nafter: " + Joined(cardsOf(after)));
              asAfter = asAfter && cards == cardsOf(after);
            }
            if (!asAfter || locked) {
              EXPECT_TRUE(told) << "a person left as before without a word";
            }
            put();
          });
      EXPECT_EQ(Persons(), after);
    }
    put();
    EXPECT_GT(failed, 5);
  }
};

TEST_F(CrimImportFaultsTest, Calc2015CategoryImportOnAFailingDiskLeavesEachPersonBeforeOrAfter) {
  ASSERT_NO_FATAL_FAILURE(Pack("2015", {Card("ПЕТРОВ", SnilsA, "5.00")},
                               {Person("1", "ПЕТРОВ", SnilsA), Person("2", "ИВАНОВ", SnilsB),
                                Person("3", "СИДОРОВ", SnilsC)}));
  ASSERT_TRUE(DedUzavMake(
      DedUzav("2015"), {Paid("1", "01", "1000"), Paid("2", "01", "500"), Paid("3", "01", "300")}));
  EveryFaultEachPersonBeforeOrAfter([&] {
    pfr::CrimCategoryImportRun(Import(), {"1", "2", "3"}, "НР");
  });
}

TEST_F(CrimImportFaultsTest, Calc2015TariffImportOnAFailingDiskLeavesEachPersonBeforeOrAfter) {
  ASSERT_NO_FATAL_FAILURE(Pack("2016", {Card("ПЕТРОВ", SnilsA, "9999.00")},
                               {Person("1", "ПЕТРОВ", SnilsA), Person("2", "ИВАНОВ", SnilsB),
                                Person("3", "СИДОРОВ", SnilsC)}));
  ASSERT_TRUE(DedUzavMake(DedUzav("2016"), {Paid("1", "01", "1000"), Paid("2", "01", "500"),
                                            Paid("1", "02", "100"), Paid("3", "01", "300")}));
  EveryFaultEachPersonBeforeOrAfter([&] { pfr::CrimTariffImportRun(Import(), {"1", "2", "3"}); });
}

} // namespace
} // namespace pfrcalc15a::test

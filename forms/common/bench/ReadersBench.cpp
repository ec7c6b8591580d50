// The readers of other products' data over 10,000 persons, each beside a baseline that reads
// the same file's bytes once in the same run: "<name>: <ratio>x" is the reader's time over the
// baseline's (the median of nine groups of rounds or more each, the two timed by turns), with its
// goal where the reader has one.
#include "forms/common/Dbf.h"
#include "forms/common/DbfUse.h"
#include "forms/common/FundsReaders.h"
#include "forms/common/PayrollReaders.h"
#include "forms/common/PersonnelReaders.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/storage/LxFile.h"
#include "testkit/BenchGoal.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const int Persons = 10000;

// Six characters for each person, 100000 to 109999, which just fills the CODE field.
std::string Code(int i) { return std::to_string(100000 + i); }

// The file's bytes read once, as the least any reader of it must do.
size_t BytesRead(const std::string &name) {
  TLxFile file;
  file.FileNameSet(name);
  file.OpenRead();
  const size_t size = file.StrRead(int(file.Size())).size();
  file.Close();
  return size;
}

// A goal of 0 means none: the ratio is only printed. The baseline comes first in the list of
// works, so best[0] is the plain read of the file and best[1] the reader.
void Report(const char *name, const std::string &file, const std::function<void()> &work,
            double goal = 0) {
  // Sums the bytes of the baseline reads. It gives their result a use, and a sum of 0 shows that
  // the ratio was taken against a file with nothing in it.
  size_t sink = 0;
  const std::vector<benchgoal::TTime> best =
      benchgoal::MedianByTurns({{.Work = [&] { sink += BytesRead(file); }}, {.Work = work}}, 9);
  const benchgoal::TTime &baseline = best[0], &reader = best[1];
  if (goal > 0)
    benchgoal::Goal(name, benchgoal::Ratio(reader, baseline), goal);
  else
    std::printf("%s: %.1fx\n", name, benchgoal::Ratio(reader, baseline).Value);
  if (sink == 0)
    std::printf("  (%s is empty)\n", file.c_str());
}

} // namespace

int main() {
  // The process number keeps two runs at the same time apart. The closing slash is needed because
  // file names are appended to the folder as plain text.
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("readers_bench." + std::to_string(getpid())))
          .string() +
      "/";
  std::filesystem::create_directories(folder);

  std::vector<TFundsPerson> funds;
  std::vector<TFixtureItems> cards;
  std::vector<TPayTotal> totals;
  TDbfWriter tax;
  tax.FieldAdd("CODE", 'C', 6);
  tax.FieldAdd("NAME", 'C', 30);
  tax.FieldAdd("YEAR", 'C', 4);
  // Twelve income fields after the three text ones make 15, the length each row is brought to
  // below.
  for (int m = 1; m <= 12; ++m)
    tax.FieldAdd("INCOME" + std::to_string(m), 'N', 12, 2);
  for (int i = 0; i < Persons; ++i) {
    TFundsPerson &p = funds.emplace_back();
    p.Code = Code(i);
    // Persons 0, 5, 10 and so on get "03", 2,000 of the 10,000.
    p.Tariff = i % 5 ? "01" : "03";
    p.Months["ИТ"] = std::vector<std::string>(12, "30000.00");
    p.Groups = {{"ФССк", "9.1.01.1", "ФСС", std::vector<std::string>(12, "100.00")},
                {"ТРк", "1", "ТР", std::vector<std::string>(12, "50.00")}};
    cards.push_back({{"К", Code(i)},
                     {"ФН", std::to_string(i)},
                     {"ФФ", "Фамилия" + std::to_string(i)},
                     {"ФИ", "Имя"},
                     {"ФО", "Отчество"},
                     {"С1", "20170101"},
                     {"С2", ""}});
    totals.push_back({std::to_string(i % 40), Code(i), "21", "30000.00"});
    std::vector<std::string> row{Code(i), "Фамилия Имя Отчество", "2013"};
    // Keeps the three values already there and fills the places of the twelve months.
    row.resize(15, "30000.00");
    // The flag is set for rows 0, 100, 200 and so on, 100 in all.
    tax.RowAdd(row, i % 100 == 0);
  }
  const std::string dedUzav = folder + "DedUzav.LXB", main = folder + "Main.LXB",
                    payTotals = folder + "PayTotals03.LXB", table = folder + "Tax.dbf";
  if (!DedUzavMake(dedUzav, funds) || !PersonnelMainMake(main, cards) ||
      !PayTotalsMake(payTotals, totals) || !tax.Write(table)) {
    std::printf("fixtures could not be written in %s\n", folder.c_str());
    return 1;
  }

  // Opening the file is part of the timed work, here and in the readers below, as it is in the
  // baseline.
  Report("DedUzav persons with months and groups", dedUzav, [&] {
    size_t groups = 0;
    TDedUzavFile(dedUzav).ForEachPerson([&](const TDedUzavPerson &p) {
      groups += p.Groups("ФССк", "ФСС").size() + p.Groups("ТРк", "ТР").size();
      return !p.Month("ИТ", 12).empty();
    });
  });
  // Each round loads the cards anew, so the ratio covers the load and 10,000 lookups together.
  Report("Main.LXB cards loaded and every person looked up", main, [&] {
    TPersonnelCards personnel(main);
    personnel.Load();
    size_t found = 0;
    for (int i = 0; i < Persons; ++i)
      found += personnel.CardOf(Code(i)) != nullptr;
  });
  Report("PayTotals month read", payTotals, [&] {
    std::vector<TPayTotal> read;
    PayTotalsRead(payTotals, read);
  });
  // The one step with a goal: at most 20 times the plain read of the same table.
  Report(
      "DBF scan of every live record", table,
      [&] {
        TDBF_Use use;
        use.FileNameSet(table);
        size_t rows = 0;
        use.OnScanRecord = [&](TRERuve &t) { rows += !t.FieldValue("INCOME12").empty(); };
        use.Scan();
      },
      20);
  // Rows were added in rising order of code, so 109999 stands in the last one and a search from
  // the front has all the others to pass.
  Report("DBF key test of the last person", table, [&] {
    TDBF_Use use;
    use.FileNameSet(table);
    TRERuve t;
    use.KeyExists(t, Code(Persons - 1));
  });
  // Written under another name, so that Tax.dbf, which the baseline reads in turn with it, stays
  // as it was.
  Report("DBF table written", table, [&] { tax.Write(folder + "Copy.dbf"); });

  // Only after the last report, since the baselines read their files again in every round.
  std::filesystem::remove_all(folder);
  return 0;
}

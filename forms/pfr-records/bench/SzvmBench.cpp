// The SZV-M report of 10,000 persons with valid distinct SNILS: the persons loaded from the
// document's record, checked, and the fund's file built and saved; then once more with every
// SNILS empty, where each person repeats every other, to show that the check stays bounded.
// The records of 1,000 and 10,000 persons are written first; every step of both sizes then
// runs by turns, fifteen rounds. Prints each step's median time in seconds and per person, and
// the size of the check's report; then each step at 10,000 over 1,000 against its goal of
// linear growth.
#include "forms/pfr-records/common/szv/SzvCheck.h"
#include "forms/pfr-records/common/szv/SzvmFile.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxIni.h"
#include "platform/os/OsPath.h"
#include "testkit/BenchGoal.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace pfrrecords;

// A valid SNILS of number N (nine digits), as NNN-NNN-NNN CC.
std::string SnilsOf(int N) {
  std::string d = std::to_string(N);
  d = std::string(9 - d.size(), '0') + d;
  int sum = 0;
  for (int k = 0; k < 9; ++k)
    sum += (d[size_t(k)] - '0') * (9 - k);
  const int control = sum < 100 ? sum : sum % 101 == 100 ? 0 : sum % 101;
  const std::string c = (control < 10 ? "0" : "") + std::to_string(control);
  return d.substr(0, 3) + "-" + d.substr(3, 3) + "-" + d.substr(6, 3) + " " + c;
}

const char *const StepNames[] = {"load from the record", "check", "build and save the XML file"};

// One size's report over its record "Main.LXB" (valid distinct SNILS) or "Empty.LXB" (every
// SNILS empty), with one settings card holding the persons.
struct TFixture {
  int Persons = 0;
  bool Snils = true;
  std::string Folder, File, Saved;
  TSzvmReport Report;
  TPersonsReport Checked;

  TFixture(const std::string &InFolder, int InPersons, bool InSnils)
      : Persons(InPersons), Snils(InSnils), Folder(InFolder),
        File(Folder + (Snils ? "Main.LXB" : "Empty.LXB")) {
    TRowStore store(PersonGroup());
    std::vector<TPerson> rows;
    for (int i = 0; i < Persons; ++i)
      rows.push_back({"Фамилия" + std::to_string(i), "Имя", "Отчество",
                      Snils ? SnilsOf(100000 + i * 7) : "", ""});
    store.Append(rows);
    TLxIni ini;
    ini.FileNameSet(File);
    ini.CardCode = "Основные";
    ini.OnValuesWrite = [&store](TLxIni &, TLxBase &Card) { store.Save(Card); };
    if (!ini.CardSaveCall())
      std::fprintf(stderr, "the record could not be written\n");
    Report.RegNum = "087-001-123456";
    Report.PfrCode = "087001";
    Report.InsurerType = "1";
    Report.NameK = "ООО Ромашка";
    Report.Inn = "7707083893";
    Report.Kpp = "770701001";
    Report.Period = "01";
    Report.Year = "2018";
    Report.FormType = "1";
    Report.DateText = "01.02.2018";
    Report.Time = "09:05:00";
    Report.Guid = "0F8FAD5B-D9CB-469F-A165-70867728950E";
  }
  // The load and the check change nothing, and the build writes the same file anew.
  void Load() {
    TRowStore store(PersonGroup());
    TLxIni ini;
    ini.FileNameSet(File);
    ini.CardCode = "Основные";
    ini.OnValuesRead = [&store](TLxIni &, TLxBase &Card) { store.Load(Card); };
    ini.CardLoadCall();
    Report.Persons = PersonsShown(store);
  }
  void Check() { Checked = PersonsReport(Report.Persons); }
  void Build() {
    Saved.clear();
    pfr::TSpisXml window(nullptr, SzvmFileName(Report), Folder, Persons, [&](pfr::TSpisXml &W) {
      SzvmWrite(W, Report, "MonthlyRecords17a", "20180620");
    });
    window.FileBuild();
    window.SaveDialogInit();
    if (window.FileSaveQuiet())
      Saved = window.SaveDialog1.FileName;
  }
  int StepCount() const { return Snils ? 3 : 2; }

  // Prints the steps' times from Best, the report's size and the file's.
  void Print(const benchgoal::TTime *Best) const {
    std::printf("%d persons, %s\n", Persons,
                Snils ? "valid distinct SNILS:" : "every SNILS empty:");
    for (int step = 0; step < StepCount(); ++step)
      std::printf("%-34s %8.3f s %10.1f us/person\n", StepNames[step], Best[step].Median,
                  Best[step].Median * 1e6 / Persons);
    int valid = 0;
    for (const TPerson &p : Report.Persons)
      valid += SNILSCheck(p[pfSnils]) == 0 ? 1 : 0;
    size_t lines = 0;
    for (char c : Checked.Text)
      lines += c == '\r' ? 1 : 0;
    std::printf("  persons %zu, valid SNILS %d, report lines %zu\n", Report.Persons.size(), valid,
                lines);
    if (Snils)
      std::printf("  file %lld bytes\n", static_cast<long long>(OsFileSize(Saved)));
  }
};

} // namespace

int main(int argc, char **argv) {
  if (!std::getenv("QT_QPA_PLATFORM"))
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("SzvmBench." + std::to_string(::getpid()));
  // valid 1,000; empty 1,000; valid 10,000; empty 10,000.
  std::vector<std::unique_ptr<TFixture>> reports;
  std::vector<benchgoal::TStep> steps;
  for (int persons : {1000, 10000}) {
    std::filesystem::create_directories(folder / std::to_string(persons));
    const std::string path = OsSuitePath((folder / std::to_string(persons)).string()) + "/";
    for (bool snils : {true, false}) {
      TFixture &r = *reports.emplace_back(std::make_unique<TFixture>(path, persons, snils));
      steps.push_back({[&r] { r.Load(); }});
      steps.push_back({[&r] { r.Check(); }});
      if (snils)
        steps.push_back({[&r] { r.Build(); }});
    }
  }
  // The load and the check take milliseconds at 1,000 persons: fifteen rounds, as a pause of
  // the machine costs more than they do.
  const std::vector<benchgoal::TTime> best = benchgoal::MedianByTurns(steps, 15);
  std::vector<const benchgoal::TTime *> of;
  for (size_t i = 0, at = 0; i < reports.size(); at += size_t(reports[i++]->StepCount())) {
    of.push_back(&best[at]);
    reports[i]->Print(of.back());
  }
  for (int step = 0; step < reports[0]->StepCount(); ++step)
    benchgoal::Linear(std::string("SZV-M ") + StepNames[step] + ", 10000 persons over 1000",
                      of[2][step], of[0][step], 10);
  for (int step = 0; step < reports[1]->StepCount(); ++step)
    benchgoal::Linear(std::string("SZV-M ") + StepNames[step] +
                          ", every SNILS empty, 10000 persons over 1000",
                      of[3][step], of[1][step], 10);
  reports.clear();
  std::filesystem::remove_all(folder);
  return 0;
}

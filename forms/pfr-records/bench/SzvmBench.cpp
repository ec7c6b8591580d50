// The SZV-M report of 10,000 persons with valid distinct SNILS: the persons loaded from the
// document's record, checked, and the fund's file built and saved; then once more with every
// SNILS empty, where each person repeats every other, to show that the check stays bounded.
// Prints each step's time in seconds and per person, and the size of the check's report, at
// 1,000 and 10,000 persons; then each step at 10,000 over 1,000 against its goal of linear
// growth.
#include "forms/pfr-records/common/szv/SzvCheck.h"
#include "forms/pfr-records/common/szv/SzvmFile.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxIni.h"
#include "platform/os/OsPath.h"
#include "testkit/BenchGoal.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

using namespace pfrrecords;

int Persons = 10000;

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

double Seconds(const std::function<void()> &Step) {
  const auto start = std::chrono::steady_clock::now();
  Step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

const char *const StepNames[] = {"load from the record", "check", "build and save the XML file"};

// Prints a step's time and keeps it in Times.
void Print(std::vector<double> &Times, int Step, double Time) {
  std::printf("%-34s %8.3f s %10.1f us/person\n", StepNames[Step], Time, Time * 1e6 / Persons);
  Times.push_back(Time);
}

// The record "Main.LXB" with one settings card holding the persons.
void RecordMake(const std::string &File, bool Snils) {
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
}

std::vector<double> Run(const std::string &Folder, bool Snils) {
  std::vector<double> times;
  const std::string file = Folder + (Snils ? "Main.LXB" : "Empty.LXB");
  RecordMake(file, Snils);
  TSzvmReport report;
  report.RegNum = "087-001-123456";
  report.PfrCode = "087001";
  report.InsurerType = "1";
  report.NameK = "ООО Ромашка";
  report.Inn = "7707083893";
  report.Kpp = "770701001";
  report.Period = "01";
  report.Year = "2018";
  report.FormType = "1";
  report.DateText = "01.02.2018";
  report.Time = "09:05:00";
  report.Guid = "0F8FAD5B-D9CB-469F-A165-70867728950E";

  std::printf("%d persons, %s\n", Persons, Snils ? "valid distinct SNILS:" : "every SNILS empty:");
  // The load and the check change nothing: each takes its best of fifteen rounds.
  Print(times, 0,
        benchgoal::BestSeconds(
            [&] {
              TRowStore store(PersonGroup());
              TLxIni ini;
              ini.FileNameSet(file);
              ini.CardCode = "Основные";
              ini.OnValuesRead = [&store](TLxIni &, TLxBase &Card) { store.Load(Card); };
              ini.CardLoadCall();
              report.Persons = PersonsShown(store);
            },
            15));
  int valid = 0;
  for (const TPerson &p : report.Persons)
    valid += SNILSCheck(p[pfSnils]) == 0 ? 1 : 0;
  TPersonsReport checked;
  Print(times, 1, benchgoal::BestSeconds([&] { checked = PersonsReport(report.Persons); }, 15));
  size_t lines = 0;
  for (char c : checked.Text)
    lines += c == '\r' ? 1 : 0;
  std::printf("  persons %zu, valid SNILS %d, report lines %zu\n", report.Persons.size(), valid,
              lines);
  if (!Snils)
    return times;
  std::string saved;
  Print(times, 2, Seconds([&] {
          pfr::TSpisXml window(
              nullptr, SzvmFileName(report), Folder, Persons,
              [&](pfr::TSpisXml &W) { SzvmWrite(W, report, "MonthlyRecords17a", "20180620"); });
          window.FileBuild();
          window.SaveDialogInit();
          if (window.FileSaveQuiet())
            saved = window.SaveDialog1.FileName;
        }));
  std::printf("  file %lld bytes\n", static_cast<long long>(OsFileSize(saved)));
  return times;
}

} // namespace

int main(int argc, char **argv) {
  if (!std::getenv("QT_QPA_PLATFORM"))
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("SzvmBench." + std::to_string(::getpid()));
  std::vector<double> valid[2], empty[2];
  for (int i = 0; i < 2; ++i) {
    Persons = i ? 10000 : 1000;
    std::filesystem::create_directories(folder / std::to_string(Persons));
    const std::string path = OsSuitePath((folder / std::to_string(Persons)).string()) + "/";
    valid[i] = Run(path, true);
    empty[i] = Run(path, false);
  }
  for (size_t step = 0; step < valid[0].size(); ++step)
    benchgoal::Linear(std::string("SZV-M ") + StepNames[step] + ", 10000 persons over 1000",
                      valid[1][step], valid[0][step], 10);
  for (size_t step = 0; step < empty[0].size(); ++step)
    benchgoal::Linear(std::string("SZV-M ") + StepNames[step] +
                          ", every SNILS empty, 10000 persons over 1000",
                      empty[1][step], empty[0][step], 10);
  std::filesystem::remove_all(folder);
  return 0;
}

// The XML file over 1,000 and 10,000 certificates of two rates each: every certificate loaded
// into the edition's hidden editor and checked (its number looked up among the numbers of the
// file), then written, beside the plainest work on the same file, every record read once.
// Prints how many times the baseline's time the build takes at each count, and the build's
// time at 10,000 over its time at 1,000: near 10 when it grows with the count, near 100 when
// the check searched the whole file for every certificate.
#include "forms/ndfl2/IncomeCert17a/P050File.h"
#include "forms/ndfl2/IncomeCert17a/bench/BenchDocument.h"
#include "forms/ndfl2/common/bench/BenchCertificates.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiModal.h"
#include "testkit/BenchGoal.h"

#include <QDialog>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// What every certificate carries besides its number, surname and sums: the name, the
// correction number and an income line a rate, so that the check finds warnings at most.
const TBenchItems Person = {{"ФИ", "Имя"},  {"ФО", "Отчество"}, {"Nk", "00"},
                            {"ФГ", "643"},  {"ФС", "1"},        {"ФДр", "19800115"},
                            {"0_ДВМ", "1"}, {"0_ДВК", "2000"},  {"0_ДВУ", "1000.00"},
                            {"1_ДВМ", "1"}, {"1_ДВК", "2000"},  {"1_ДВУ", "1000.00"}};

struct TResult {
  double Build = 0, Read = 0;
  size_t Documents = 0;
  int32_t Errors = 0, Warnings = 0;
};

TResult Run(int Certificates, const std::string &Folder) {
  TResult r;
  TBenchDocument doc(Folder);
  const std::string file = BenchGlobals().FilePeople();
  std::filesystem::remove(file);
  if (!BenchCertificatesMake(file, Certificates, Person) || !doc.ListOpen())
    return r;
  incomecert17a::TFormP050File xml(BenchHost(), doc.Params, *doc.Window);
  xml.ProgressReset();
  r.Build = BenchSeconds([&] { xml.FileBuild(); });
  for (const std::string &line : xml.Lines)
    r.Documents += line.find("<Документ ") != std::string::npos ? 1 : 0;
  r.Errors = xml.Errors;
  r.Warnings = xml.Warnings;

  r.Read = BenchRecordsRead(file);
  return r;
}

} // namespace

// The boxes at the end of the build (the warnings and the list of findings) are answered at
// once, unshown.
extern "C" __attribute__((visibility("default"))) int TolmScriptedModal(void *Dialog) {
  static_cast<QDialog *>(Dialog)->setResult(mrOK);
  return mrOK;
}

int main(int argc, char **argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  UiAppStart(argc, argv);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("CertXmlBench." + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  double first = 0;
  for (int count : {1000, 10000}) {
    const TResult r = Run(count, folder.string());
    benchgoal::Goal("2-NDFL XML build, " + std::to_string(count) + " certificates / records read",
                    benchgoal::Ratio(r.Build, r.Read), 200);
    if (r.Documents != size_t(count) || r.Errors != 0)
      std::printf("  %zu certificates written, %d with errors, %d with warnings\n", r.Documents,
                  r.Errors, r.Warnings);
    if (first > 0)
      benchgoal::Linear("2-NDFL XML build, " + std::to_string(count) + " certificates over 1000",
                        r.Build, first, 10);
    first = r.Build;
  }
  std::filesystem::remove_all(folder);
  return 0;
}

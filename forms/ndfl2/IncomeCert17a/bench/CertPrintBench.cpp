// The list window's "Печать" over 1,000 and 10,000 certificates of two rates each: the command
// the user runs, each certificate loaded into the edition's hidden editor in the order shown
// and written as its pages, beside the plainest work on the same file, every record read once;
// both counts' prints and reads timed by turns, each the median of five groups of rounds or more.
// Prints how many times the baseline's time the print takes at each count, and the print at 10,000
// over the print at 1,000: near 10 when it grows with the count, near 100 when a certificate looked
// anything up in the whole file.
#include "forms/ndfl2/IncomeCert17a/bench/BenchDocument.h"
#include "testkit/BenchGoal.h"
#include "testkit/TestKit.h"

// The boxes of the run, should it show any, are answered at once, unshown.
extern "C" __attribute__((visibility("default"))) int TolmScriptedModal(void *Dialog) {
  static_cast<QDialog *>(Dialog)->setResult(mrOK);
  return mrOK;
}

namespace {

ndfl2::TBenchEdition PrintEdition() {
  ndfl2::TBenchEdition e = BenchEdition;
  e.Commands = incomecert17a::ListCommands;
  return e;
}

// The page breaks of the print: one between certificates, one between the rates of one.
size_t PageBreaks(const std::string &Rtf) {
  const std::string mark = "\\page";
  size_t n = 0;
  for (size_t at = Rtf.find(mark); at != std::string::npos; at = Rtf.find(mark, at + 1))
    ++n;
  return n;
}

} // namespace

int main(int argc, char **argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  UiAppStart(argc, argv);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("CertPrintBench." + std::to_string(::getpid()));
  const ndfl2::TBenchEdition edition = PrintEdition();
  const std::vector<int> counts = {1000, 10000};
  std::vector<std::unique_ptr<ndfl2::TBenchDocumentOf>> docs;
  std::vector<benchgoal::TStep> steps;
  for (int count : counts) {
    const std::filesystem::path run = folder / std::to_string(count);
    std::filesystem::create_directories(run);
    docs.push_back(std::make_unique<ndfl2::TBenchDocumentOf>(edition, run.string()));
    ndfl2::TBenchDocumentOf &doc = *docs.back();
    doc.Globals().Print = "/bin/true"; // the viewer opens nothing
    const std::string file = doc.Globals().FilePeople(), rtf = run.string() + "/NDFL2.rtf";
    if (!BenchCertificatesMake(file, count, ndfl2::BenchCardsOfSections.Person) || !doc.ListOpen())
      return 1;
    steps.push_back({.Work = [&doc] { doc.Window->BitBtnPrint->click(); },
                     .Setup =
                         [&doc, rtf] {
                           doc.Select();
                           std::filesystem::remove(rtf);
                         }});
    steps.push_back({.Work = [file] { BenchRecordsWalk(file); }});
  }
  const std::vector<benchgoal::TTime> t = benchgoal::MedianByTurns(steps);
  for (size_t i = 0; i < counts.size(); ++i) {
    const size_t breaks =
        PageBreaks(FileBytes((folder / std::to_string(counts[i])).string() + "/NDFL2.rtf"));
    if (breaks < size_t(2 * counts[i] - 1)) {
      std::printf("%d certificates: %zu page breaks printed\n", counts[i], breaks);
      return 1;
    }
    benchgoal::Goal("2-NDFL print of all, " + std::to_string(counts[i]) +
                        " certificates / records read",
                    benchgoal::Ratio(t[2 * i], t[2 * i + 1]), 200);
  }
  benchgoal::Linear("2-NDFL print of all, 10000 certificates over 1000", t[2], t[0], 10);
  docs.clear();
  std::filesystem::remove_all(folder);
  return 0;
}

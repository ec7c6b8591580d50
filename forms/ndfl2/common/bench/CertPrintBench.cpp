// The print of all certificates over 10,000 certificates of two rates: each card read in the
// order shown and written as its pages, beside the plainest work on the same file, every record
// read once. Prints how many times the baseline's time the print takes; a print that looked
// anything up in the whole file for every certificate would grow with the square of the count.
#include "forms/common/RtfPage.h"
#include "forms/ndfl2/common/CertRtf.h"
#include "forms/ndfl2/common/CertWalk.h"
#include "forms/ndfl2/common/P050View.h"
#include "forms/ndfl2/common/bench/BenchCertificates.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "platform/ui/UiApp.h"
#include "testkit/BenchGoal.h"

#include <QWidget>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

const ndfl2::TP050Dictionary Dictionary = {{"ФН", "Номер справки"}, {"ФФ", "Фамилия"}};

// A section of a rate with a line a month.
ndfl2::TSection SectionOf(TLxBInfo &Card, int Group) {
  const std::string p = std::to_string(Group) + "_";
  ndfl2::TSection s;
  s.RateCode = Card.FieldGet(p + "НСк", "");
  for (const char *key : {"НС%", "УУ", "НИ", "НУ"})
    s.ValueSet(key, Card.FieldGet(p + key, ""));
  for (int m = 1; m <= 12; ++m)
    s.Lines.push_back({std::to_string(m), "2000", Card.FieldGet(p + "УУ", ""), "", ""});
  return s;
}

double PrintTime(int Certificates, const std::string &Folder) {
  const std::string file = Folder + "/People.LXB";
  std::filesystem::remove(file);
  if (!BenchCertificatesMake(file, Certificates))
    return -1;
  QWidget panel;
  ndfl2::TP050View view(&panel, Dictionary, nullptr);
  view.Use().FileNameSet(file);
  view.ColumnsDefine();
  view.ListLoad(false, false, false, false);
  const ndfl2::TCertRtfReport report;
  return BenchSeconds([&] {
    RtfPrintRun({.FileName = Folder + "/NDFL2.rtf", .Viewer = "/bin/true"}, [&](TRtfPage &Page) {
      ndfl2::CertRtfHeadWrite(Page);
      const std::vector<std::string> codes = ndfl2::CertificatesInOrder(view);
      const auto cards = CardsOfCodes(view.Use(), codes);
      for (const std::string &code : codes) {
        const auto found = cards.find(code);
        if (found == cards.end())
          continue;
        TLxBInfo &card = *found->second;
        ndfl2::TCertRtfPerson person;
        person.Number = card.FieldGet("ФН", "");
        person.Surname = card.FieldGet("ФФ", "");
        ndfl2::CertRtfPageWrite(Page);
        ndfl2::CertRtfWrite(Page, report, person, {SectionOf(card, 0), SectionOf(card, 1)});
      }
      Page.EndWrite();
    });
  });
}

} // namespace

int main() {
  UiAppEnsure();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("CertPrintBench." + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The same work at a tenth of the count tells whether the time grows linearly.
  std::vector<double> prints;
  for (int count : {1000, 10000}) {
    prints.push_back(PrintTime(count, folder.string()));
    const double read = BenchRecordsRead(folder.string() + "/People.LXB");
    benchgoal::Goal("2-NDFL print of all, " + std::to_string(count) +
                        " certificates / records read",
                    benchgoal::Ratio(prints.back(), read), 200);
  }
  benchgoal::Linear("2-NDFL print of all, 10000 certificates over 1000", prints[1], prints[0], 10);
  std::filesystem::remove_all(folder);
  return 0;
}

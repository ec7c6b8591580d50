// The record books of the system folder that the pension and social insurance forms read: the
// tariff book Ktrf.LXB (a tariff's rates and codes by its code and date) and a contribution
// scale such as TaxFSS.LXB (the step of a base, read by record or once as a whole). The input
// is the two books; a step found is a row of the book, and nothing is written.
#include "framework/output/HeadVar.h"
#include "fuzz/FuzzKit.h"

#include <filesystem>

namespace {

using namespace fuzzkit;

// The dates the forms ask with, and the tariff codes that a small book may hold.
const char *const Dates[] = {"20100101", "20130615", "20171231", "2013", ""};
const char *const Codes[] = {"01", "03", "01ВЖ", ""};

bool MinOfSteps(const THeadVarFss::TTariffScale &Scale, const std::string &Min) {
  for (const auto &step : Scale.Steps)
    if (step.Min == Min)
      return true;
  return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  BoxesClear();
  const std::string folder = FreshName("books", "") + "/";
  std::filesystem::create_directories(folder);
  const std::vector<std::string> parts = Parts(Bytes(Data, Size), 2);
  const std::string tariffs = Put(folder + "Ktrf.LXB", parts[0]);
  const std::string scale = Put(folder + "TaxFSS.LXB", parts[1]);

  THeadVarFss g;
  g.PathSystem = folder;
  for (const char *date : Dates)
    for (const char *code : Codes) {
      std::string pfrf, foms, fss, rsv;
      g.FindRatesOfTariff(date, code, pfrf, foms, fss);
      g.FindFieldOfTariff(date, code, "РСВ", rsv);
    }

  THeadVarFss::TTariffScale steps;
  const bool read = g.TariffScaleRead("TaxFSS", steps);
  FUZZ_CHECK(read || steps.Steps.empty(), "steps were given of a scale that did not open");
  // Each of the first steps looked up by its own bounds, kind and start.
  for (size_t i = 0; i < steps.Steps.size() && i < 6; ++i) {
    const auto &s = steps.Steps[i];
    for (const std::string &base : {s.Min, s.Max, std::string("0")}) {
      for (const std::string &date : {s.Start + "0101", std::string("20130101")}) {
        const auto *found = steps.Find(base, date, s.Kind);
        FUZZ_CHECK(!found || (found >= steps.Steps.data() &&
                              found < steps.Steps.data() + steps.Steps.size()),
                   "a step was found outside the scale");
        std::string rate, fixed, min;
        if (g.FindRatesOfScale(base, "TaxFSS", date, s.Kind, rate, fixed, min))
          FUZZ_CHECK(read && MinOfSteps(steps, min), "a step was found that the scale lacks");
      }
    }
  }
  std::string rate, fixed, min;
  g.FindRatesOfScale("-1", "TaxFSS", "", "\x01", rate, fixed, min);

  Unchanged(tariffs, parts[0], "the tariff book's reader");
  Unchanged(scale, parts[1], "the scale's reader");
  std::filesystem::remove_all(folder);
  return 0;
}

// The outputs of an SZV-6-4 pack of 1,000 and of 10,000 persons, the builders called directly
// (past the person list's check of 200): the pack's XML file with its ADV-6-5 inventory, the
// _S64, RSV1 and Ved prints; and the ADV-6-2 file and print over 50 and 500 packs. Each is
// timed against reading its input; printed are those ratios and the time at the larger
// size over the smaller, near 10 when the time grows linearly (a first argument sets the
// larger number of persons, the smaller being a tenth). Both sizes' packs are written first;
// the reading and every output of both sizes then run by turns, each output writing its file
// anew: nine rounds for the pack, five for the ADV-6-2.
#include "forms/common/RtfPage.h"
#include "forms/pfr-records/common/packs/ADV62Rtf.h"
#include "forms/pfr-records/common/packs/ADV62Xml.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/PackXml.h"
#include "forms/pfr/common/legacy/PechLib13.h"
#include "forms/pfr/common/legacy/bench/BenchKit.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxFile.h"
#include "platform/ui/UiApp.h"
#include "testkit/BenchGoal.h"

#include <QApplication>
#include <cstdio>
#include <functional>
#include <map>

namespace {

using namespace pfrlegacy;
using namespace pfrlegacy::bench;

struct TRow {
  const char *Name;
  double Small, Large, SmallBase, LargeBase;
};

// A print written into a fresh file, its writes gathered as the print command writes them.
bool Print(const std::string &Name, const std::function<void(TRtfPage &)> &Write) {
  TLxFile file;
  file.FileNameSet(Name);
  file.Rewrite();
  if (!file.Error.Ok())
    return false;
  file.Open();
  file.WritesGather();
  TRtfPage page(file);
  Write(page);
  file.Close();
  return file.Error.Ok();
}

// The outputs of one pack of Persons cards, each a step: name and work.
struct TPackOutputs {
  TTestEdition Ed;
  TNovaUse Use;
  TPrintList List;
  std::vector<std::string> Codes;
  TCardTexts Cards;
  TReportMarks Marks;
  std::vector<int> Unread;
  int Persons = 0;
  bool Failed = false, Short = false;

  explicit TPackOutputs(int InPersons) : Persons(InPersons) {
    Ed.Values.ReportYearSet("2013");
    Ed.Values.ReportPeriodSet("3");
    Ed.XmlProgram = "ТОЛМ: PERSRECORDS64_13A";
    Ed.XmlVersion = "2014.03.31";
    Use.FileNameSet(Ed.PathJob() + "00001Spis.LXB");
    if (!CardsWrite(Use, Persons)) {
      Failed = true;
      return;
    }
    Use.PackKind = 0;
    Use.PackYear = "2013";
    Use.PackPeriod = "3";
    Use.PeriodCode = "1";
    Use.PeriodBegin = "20130101";
    Use.PeriodEnd = "20130331";
    List.Lines = Persons;
    List.Cell = [](int Line, int) { return std::to_string(Line + 1); };
    // As the person list reads them: every card of the list in one pass, anew for each
    // command (each starts at its first line).
    for (int line = 0; line < Persons; ++line)
      Codes.push_back(std::to_string(line + 1));
    List.CardRead = [this](int Line, TLxBInfo &Card) {
      if (Line == 0 || Cards.Empty())
        Cards.Load(Use, Codes);
      return Cards.Read(Codes[size_t(Line)], Card);
    };
    List.Total = [](int) { return std::string("0"); };
    Marks = ReportMarksOf(Ed, "исходные", Use, true);
  }
  TPackOutputs(const TPackOutputs &) = delete;

  void Read() {
    TLxBase card;
    for (int line = 0; line < Persons; ++line)
      List.CardRead(line, card);
  }
  // Each output writes the same file anew.
  void PackFile() {
    TNovaXml xml(Ed, Use);
    xml.IsSzv64 = true;
    xml.InfoKind = XmlInfoKindOf("исходные");
    xml.CategoryCode = "НР";
    xml.PackNumber = "1";
    xml.LineCount = Persons;
    xml.CardRead = List.CardRead;
    xml.Total = List.Total;
    xml.FileBuild();
    Short = Short || int(xml.Lines.size()) < Persons;
  }
  void S64() {
    Print(Ed.PathJob() + "00001_S64.rtf",
          [&](TRtfPage &Page) { SZV64CardsRtfWrite(Page, Ed, Use, List, "НР", Marks, Unread); });
  }
  void Rsv1() {
    Print(Ed.PathJob() + "00001RSV1.rtf",
          [&](TRtfPage &Page) { RsvSumsRtfWrite(Page, Ed, List, true); });
  }
  void Statement() {
    Print(Ed.PathJob() + "00001Ved.rtf", [&](TRtfPage &Page) {
      PackStatementRtfWrite(Page, Ed, Use, List, "00001", [](int, int) {});
    });
  }
  std::vector<std::pair<std::string, std::function<void()>>> Outputs() {
    return {{"pack file", [this] { PackFile(); }},
            {"_S64.rtf", [this] { S64(); }},
            {"RSV1.rtf", [this] { Rsv1(); }},
            {"Ved.rtf", [this] { Statement(); }}};
  }
  // Name to failed, once the outputs ran.
  std::map<std::string, bool> Failures() const {
    return {{"pack file", Failed || Short},
            {"_S64.rtf", Failed || !Unread.empty()},
            {"RSV1.rtf", Failed},
            {"Ved.rtf", Failed}};
  }
};

// The ADV-6-2 file and print over Packs packs of two categories.
struct TAdv62Outputs {
  std::vector<std::map<std::string, std::string>> Records;
  pfrpacks::TAdv62List List;
  pfrpacks::TAdv62Requisites Req;
  TTestEdition Ed;
  int Packs = 0;

  explicit TAdv62Outputs(int InPacks) : Packs(InPacks) {
    for (int p = 1; p <= Packs; ++p)
      Records.push_back({{"ПАЧ", pfr::PackNumberFormat(p)},
                         {"КАТ", p % 2 ? "НР" : "ВЖНР"},
                         {"СНЧ", "100.00"},
                         {"СУП", "100.00"},
                         {"ННЧ", "10.00"},
                         {"НУП", "10.00"},
                         {"КОЛ", "200"}});
    List.Lines = Packs;
    List.Pack = [this](int Line, int32_t &Kind, std::string &Debt) {
      Kind = Line % 5 == 4 ? 1 : 0;
      Debt.clear();
      return Line < int(Records.size());
    };
    List.Read = [this](int Line, TLxBInfo &Record) {
      for (const auto &[k, v] : Records[size_t(Line)])
        Record.FieldSet(k, v);
      return true;
    };
    List.InitialCount = std::to_string(Packs - Packs / 5);
    List.CorrCount = std::to_string(Packs / 5);
    Req.Year = "2013";
    Req.RegNumber = "087-001-000001";
    Req.Pack = "00099";
  }
  TAdv62Outputs(const TAdv62Outputs &) = delete;

  void Read() {
    TLxBInfo record;
    for (int line = 0; line < Packs; ++line)
      List.Read(line, record);
  }
  std::vector<std::pair<std::string, std::function<void()>>> Outputs() {
    return {{"ADV-6-2 file",
             [this] {
               pfrpacks::TADV62Xml xml(Ed);
               xml.Requisites = Req;
               xml.PackList = List;
               xml.FileBuild();
             }},
            {"ADV62.rtf", [this] {
               std::vector<int> unread;
               TLxFile file;
               file.FileNameSet(Ed.PathJob() + "ADV62.rtf");
               file.Rewrite();
               file.Open();
               pfrpacks::ADV62RtfWrite(Ed, List, file, Req, {}, unread);
               file.Close();
             }}};
  }
  std::map<std::string, bool> Failures() const { return {}; }
};

// The reading of the input and every output of the smaller and the larger size, by turns in
// Rounds rounds: name to (work, base) of each size.
template <class TOutputs>
std::pair<std::map<std::string, TTimes>, std::map<std::string, TTimes>>
OutputsRun(TOutputs &Small, TOutputs &Large, int Rounds) {
  std::vector<benchgoal::TStep> steps;
  std::vector<std::string> names;
  for (TOutputs *size : {&Small, &Large}) {
    steps.push_back({[size] { size->Read(); }});
    for (auto &[name, work] : size->Outputs()) {
      names.push_back(name);
      steps.push_back({work});
    }
  }
  const std::vector<benchgoal::TTime> best = benchgoal::MedianByTurns(steps, Rounds);
  const size_t per = names.size() / 2 + 1;
  std::pair<std::map<std::string, TTimes>, std::map<std::string, TTimes>> out;
  for (size_t size = 0; size < 2; ++size) {
    auto &times = size ? out.second : out.first;
    const auto failures = (size ? Large : Small).Failures();
    for (size_t i = 1; i < per; ++i) {
      TTimes &t = times[names[i - 1]];
      t.Base = best[size * per];
      t.Work = best[size * per + i];
      const auto failed = failures.find(names[i - 1]);
      t.Failed = failed != failures.end() && failed->second;
    }
  }
  return out;
}

bool Report(const std::map<std::string, TTimes> &Small, const std::map<std::string, TTimes> &Large,
            int N) {
  bool ok = true;
  for (const auto &[name, large] : Large) {
    const TTimes &small = Small.at(name);
    if (large.Failed || small.Failed) {
      std::printf("%s failed: no ratios\n", name.c_str());
      ok = false;
      continue;
    }
    std::printf("%-14s %8.3f s and %8.3f s; over reading its input, %6d: %6.1fx, %6d: %6.1fx; "
                "%d over %d: %5.1fx\n",
                name.c_str(), small.Work.Median, large.Work.Median, N / 10,
                Ratio(small.Work, small.Base).Value, N, Ratio(large.Work, large.Base).Value, N,
                N / 10, Ratio(large.Work, small.Work).Value);
    benchgoal::Linear(name + ", " + std::to_string(N) + " over " + std::to_string(N / 10),
                      large.Work, small.Work, 10);
  }
  return ok;
}

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  UiAppStart(argc, argv);
  const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
  // A round of the pack's outputs at 10,000 persons takes over a second, and the prints at
  // 1,000 persons take milliseconds, where a pause of the machine weighs most: nine rounds.
  TPackOutputs small(n / 10), large(n);
  const auto [packSmall, packLarge] = OutputsRun(small, large, 9);
  bool ok = Report(packSmall, packLarge, n);
  TAdv62Outputs few(50), many(500);
  const auto [adv62Few, adv62Many] = OutputsRun(few, many, 5);
  ok = Report(adv62Few, adv62Many, 500) && ok;
  return ok ? 0 : 1;
}

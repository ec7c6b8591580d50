// The outputs of an SZV-6-4 pack of 1,000 and of 10,000 persons, the builders called directly
// (past the person list's check of 200): the pack's XML file with its ADV-6-5 inventory, the
// _S64, RSV1 and Ved prints; and the ADV-6-2 file and print over 50 and 500 packs. Each is
// timed against reading its input once; printed are those ratios and the time at the larger
// size over the smaller, near 10 when the time grows linearly (a first argument sets the
// larger number of persons, the smaller being a tenth).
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
#include <map>

namespace {

using namespace pfrlegacy;
using namespace pfrlegacy::bench;

struct TRow {
  const char *Name;
  double Small, Large, SmallBase, LargeBase;
};

// A print written into a fresh file.
bool Print(const std::string &Name, const std::function<void(TRtfPage &)> &Write) {
  TLxFile file;
  file.FileNameSet(Name);
  file.Rewrite();
  if (!file.Error.Ok())
    return false;
  file.Open();
  TRtfPage page(file);
  Write(page);
  file.Close();
  return file.Error.Ok();
}

// The pack outputs over Persons cards: name to (work, base).
std::map<std::string, TTimes> PackRun(int Persons) {
  TTestEdition ed;
  ed.Values.ReportYearSet("2013");
  ed.Values.ReportPeriodSet("3");
  ed.XmlProgram = "ТОЛМ: PERSRECORDS64_13A";
  ed.XmlVersion = "2014.03.31";
  TNovaUse use;
  use.FileNameSet(ed.PathJob() + "00001Spis.LXB");
  std::map<std::string, TTimes> out;
  if (!CardsWrite(use, Persons)) {
    out["cards"].Failed = true;
    return out;
  }
  use.PackKind = 0;
  use.PackYear = "2013";
  use.PackPeriod = "3";
  use.PeriodCode = "1";
  use.PeriodBegin = "20130101";
  use.PeriodEnd = "20130331";
  TPrintList list;
  list.Lines = Persons;
  list.Cell = [](int Line, int) { return std::to_string(Line + 1); };
  // As the person list reads them: every card of the list in one pass, anew for each command
  // (each starts at its first line).
  std::vector<std::string> codes;
  for (int line = 0; line < Persons; ++line)
    codes.push_back(std::to_string(line + 1));
  TCardsOfCodes cards;
  list.CardRead = [&use, &codes, &cards](int Line, TLxBInfo &Card) {
    if (Line == 0 || cards.empty())
      cards = CardsOfCodes(use, codes);
    const auto card = cards.find(codes[size_t(Line)]);
    if (card == cards.end())
      return false;
    Card.ItemsCopyFrom(*card->second);
    return true;
  };
  list.Total = [](int) { return std::string("0"); };
  const double base = Seconds([&] {
    TLxBase card;
    for (int line = 0; line < Persons; ++line)
      list.CardRead(line, card);
  });
  out["pack file"].Base = out["_S64.rtf"].Base = out["RSV1.rtf"].Base = out["Ved.rtf"].Base = base;
  out["pack file"].Work = Seconds(
      [&] {
        TNovaXml xml(ed, use);
        xml.IsSzv64 = true;
        xml.InfoKind = XmlInfoKindOf("исходные");
        xml.CategoryCode = "НР";
        xml.PackNumber = "1";
        xml.LineCount = Persons;
        xml.CardRead = list.CardRead;
        xml.Total = list.Total;
        xml.FileBuild();
        if (int(xml.Lines.size()) < Persons)
          out["pack file"].Failed = true;
      },
      1);
  const TReportMarks marks = ReportMarksOf(ed, "исходные", use, true);
  std::vector<int> unread;
  out["_S64.rtf"].Work = Seconds(
      [&] {
        Print(ed.PathJob() + "00001_S64.rtf", [&](TRtfPage &Page) {
          SZV64CardsRtfWrite(Page, ed, use, list, "НР", marks, unread);
        });
      },
      1);
  out["RSV1.rtf"].Work = Seconds(
      [&] {
        Print(ed.PathJob() + "00001RSV1.rtf",
              [&](TRtfPage &Page) { RsvSumsRtfWrite(Page, list, true); });
      },
      1);
  out["Ved.rtf"].Work = Seconds(
      [&] {
        Print(ed.PathJob() + "00001Ved.rtf", [&](TRtfPage &Page) {
          PackStatementRtfWrite(Page, ed, use, list, "00001", [](int, int) {});
        });
      },
      1);
  if (!unread.empty())
    out["_S64.rtf"].Failed = true;
  return out;
}

// The ADV-6-2 file and print over Packs packs of two categories.
std::map<std::string, TTimes> Adv62Run(int Packs) {
  TTestEdition ed;
  std::vector<std::map<std::string, std::string>> records;
  for (int p = 1; p <= Packs; ++p)
    records.push_back({{"ПАЧ", pfr::PackNumberFormat(p)},
                       {"КАТ", p % 2 ? "НР" : "ВЖНР"},
                       {"СНЧ", "100.00"},
                       {"СУП", "100.00"},
                       {"ННЧ", "10.00"},
                       {"НУП", "10.00"},
                       {"КОЛ", "200"}});
  pfrpacks::TAdv62List list;
  list.Lines = Packs;
  list.Pack = [&records](int Line, int32_t &Kind, std::string &Debt) {
    Kind = Line % 5 == 4 ? 1 : 0;
    Debt.clear();
    return Line < int(records.size());
  };
  list.Read = [&records](int Line, TLxBInfo &Record) {
    for (const auto &[k, v] : records[size_t(Line)])
      Record.FieldSet(k, v);
    return true;
  };
  list.InitialCount = std::to_string(Packs - Packs / 5);
  list.CorrCount = std::to_string(Packs / 5);
  pfrpacks::TAdv62Requisites req;
  req.Year = "2013";
  req.RegNumber = "087-001-000001";
  req.Pack = "00099";
  std::map<std::string, TTimes> out;
  const double base = Seconds([&] {
    TLxBInfo record;
    for (int line = 0; line < Packs; ++line)
      list.Read(line, record);
  });
  out["ADV-6-2 file"].Base = out["ADV62.rtf"].Base = base;
  out["ADV-6-2 file"].Work = Seconds([&] {
    pfrpacks::TADV62Xml xml(ed);
    xml.Requisites = req;
    xml.PackList = list;
    xml.FileBuild();
  });
  out["ADV62.rtf"].Work = Seconds([&] {
    std::vector<int> unread;
    TLxFile file;
    file.FileNameSet(ed.PathJob() + "ADV62.rtf");
    file.Rewrite();
    file.Open();
    pfrpacks::ADV62RtfWrite(ed, list, file, req, {}, unread);
    file.Close();
  });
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
    std::printf("%-14s over reading its input, %6d: %6.1fx, %6d: %6.1fx; %d over %d: %5.1fx\n",
                name.c_str(), N / 10, Ratio(small.Work, small.Base), N,
                Ratio(large.Work, large.Base), N, N / 10, Ratio(large.Work, small.Work));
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
  bool ok = Report(PackRun(n / 10), PackRun(n), n);
  ok = Report(Adv62Run(50), Adv62Run(500), 500) && ok;
  return ok ? 0 : 1;
}

// The import of the questionnaire list over a personnel card file of 1,000 and 10,000 cards:
// the picker's load with every person without a certificate number marked, then 200 marked
// persons added as questionnaires, each from the second half of the file. Prints each step's
// time and its time per card (the load) or per questionnaire (the adds), then the goals: the
// load linear in the cards, the 200 adds flat in them. Both sizes' card files are laid first;
// the imports of both sizes then run by turns, five rounds, the questionnaire list opened
// anew over an empty file before each, and each part keeps its median time.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr-records/PersQuestionnaire06a/Edition.h"
#include "forms/pfr-records/PersQuestionnaire06a/FormKard.h"
#include "forms/pfr-records/PersQuestionnaire06a/Import.h"
#include "forms/pfr-records/PersQuestionnaire06a/Questionnaire.h"
#include "forms/pfr-records/common/older07/KardView07.h"
#include "forms/pfr-records/common/older07/Rekv07.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxIni.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiModal.h"
#include "testkit/BenchGoal.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using TClock = std::chrono::steady_clock;
TClock::time_point Start, Shown;
int Marked = 0;

double Between(TClock::time_point From, TClock::time_point To) {
  return std::chrono::duration<double>(To - From).count();
}

double Print(int Count, const char *Unit, const char *Name, double Time) {
  std::printf("%6d %-6s %-22s %8.3f s %10.1f us/%s\n", Count, Unit, Name, Time, Time * 1e6 / Count,
              Unit);
  return Time;
}

kit::THost &Host() {
  static kit::THost host(adv1::Edition(Host));
  return host;
}

// One size's folder: the personnel cards, and the questionnaire list opened anew over an
// empty questionnaire file before each import. The loads and adds of the imports run.
struct TFixture {
  int Cards = 0;
  std::string Folder;
  TProductsRoot Root;
  TDocValues Values{"", "", "2016", "", "", "20160301", "12"};
  std::unique_ptr<TLxBUse> Ini;
  std::unique_ptr<pfrrecords::TFormRekv> Rekv;
  std::unique_ptr<adv1::TAdvDoc> Doc;
  std::unique_ptr<adv1::TFormKard> List;
  std::vector<double> Loads, Adds;
  benchgoal::TTime Load, Add;
  int Added = 0, MarkedSeen = 0;

  TFixture(const std::string &InFolder, int InCards)
      : Cards(InCards), Folder(InFolder), Root(Folder + "/", {"2016"}, {"Ordel"}) {
    std::vector<TFixtureItems> cards;
    for (int i = 0; i < Cards; ++i) {
      const std::string code = std::to_string(i + 1);
      TFixtureItems card = {{"К", code}, {"ФН", code}, {"ФФ", "Фамилия" + code}, {"ФИ", "Имя"}};
      // The first half holds certificate numbers: the persons marked, and the 200 added,
      // stand in the second half of the file, where a search per person walks far.
      if (i < Cards / 2)
        card.push_back({"ФПФН", "087-654-321 02"});
      cards.push_back(card);
    }
    PersonnelMainMake(Root.YearFolder("Ordel", "2016") + "Main.LXB", cards);
  }
  ~TFixture() { Close(); }
  void Close() {
    List.reset();
    Doc.reset();
    Rekv.reset();
    Ini.reset();
  }
  void Prepare() {
    Close();
    THeadVar &g = Host().Globals();
    g.PathSystem = Root.System;
    g.PathJobSet(Folder + "/");
    g.ProductFoldersSet({"Ordel/Data"});
    Values = {"", "", "2016", "", "", "20160301", "12"};
    Ini = pfrrecords::RekvRecordMake();
    Rekv = std::make_unique<pfrrecords::TFormRekv>(Host(), static_cast<TLxIni &>(*Ini), Values,
                                                   pfrrecords::TRekvEdition{.Period = false});
    Doc.reset(new adv1::TAdvDoc{Host(), *Rekv, Values, {}, {}});
    std::filesystem::remove(g.PathJob + "Pachki.LXB");
    adv1::KardUse()->FileNameSet(g.PathJob + "Pachki.LXB");
    adv1::KardUse()->BaseControl(true, true, true);
    List = std::make_unique<adv1::TFormKard>(*Doc);
  }
  // The import's two parts are timed apart: up to the picker shown, and from there on.
  void Import() {
    Start = TClock::now();
    Added = adv1::OrdelImport(*Doc, *List->View, *List->Job);
    const TClock::time_point end = TClock::now();
    Loads.push_back(Between(Start, Shown));
    Adds.push_back(Between(Shown, end));
    MarkedSeen = Marked;
  }
};

} // namespace

// The picker answers itself: once shown (loaded and marked) it keeps the first 200 marks and
// imports them.
extern "C" __attribute__((visibility("default"))) int TolmScriptedModal(void *Dialog) {
  auto *picker = dynamic_cast<TFormPeop_ *>(static_cast<QDialog *>(Dialog));
  if (!picker)
    return UiModalNotScripted;
  picker->show();
  Shown = TClock::now();
  Marked = 0;
  for (int row = 0; row < picker->List->ListBox->Lines.Count(); ++row) {
    std::string mark;
    picker->List->CellGet(0, row, "", mark);
    Marked += mark == "1";
  }
  picker->BitBtnSelect200Click();
  picker->BitBtnOKClick();
  picker->hide();
  return picker->result();
}

int main(int argc, char **argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  UiAppStart(argc, argv);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("Adv1ImportBench." + std::to_string(::getpid()));
  adv1::KardUseAlarm();
  std::vector<std::unique_ptr<TFixture>> sizes;
  std::vector<benchgoal::TStep> steps;
  for (int cards : {1000, 10000}) {
    std::filesystem::create_directories(folder / std::to_string(cards));
    TFixture &f = *sizes.emplace_back(
        std::make_unique<TFixture>((folder / std::to_string(cards)).string(), cards));
    steps.push_back({[&f] { f.Import(); }, [&f] { f.Prepare(); }});
  }
  // The kit's median is of the whole import; each fixture keeps the times of its two parts.
  const std::vector<benchgoal::TTime> whole = benchgoal::MedianByTurns(steps);
  for (size_t i = 0; i < sizes.size(); ++i) {
    const auto &f = sizes[i];
    f->Load = benchgoal::PartOf(f->Loads, whole[i]);
    f->Add = benchgoal::PartOf(f->Adds, whole[i]);
    Print(f->Cards, "card", "load and pre-marking", f->Load);
    Print(f->Added, "add", "questionnaires added", f->Add);
    if (f->MarkedSeen != f->Cards / 2 || f->Added != 200)
      std::printf("  %d marked, %d added\n", f->MarkedSeen, f->Added);
  }
  benchgoal::Linear("ADV-1 load, 10000 cards over 1000", sizes[1]->Load, sizes[0]->Load, 10);
  benchgoal::Linear("ADV-1 200 adds, 10000 cards over 1000", sizes[1]->Add, sizes[0]->Add, 1);
  sizes.clear();
  adv1::KardUseRetreat();
  std::filesystem::remove_all(folder);
  return 0;
}

// The import of the questionnaire list over a personnel card file of 1,000 and 10,000 cards:
// the picker's load with every person without a certificate number marked, then 200 marked
// persons added as questionnaires, each from the second half of the file. Prints each step's
// time and its time per card (the load) or per questionnaire (the adds), then the goals: the
// load linear in the cards, the 200 adds flat in them.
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

struct TTimes {
  double Load = 0, Add = 0;
};

kit::THost &Host() {
  static kit::THost host(adv1::Edition(Host));
  return host;
}

TTimes Run(const std::string &Folder, int Cards) {
  TProductsRoot root(Folder + "/", {"2016"}, {"Ordel"});
  std::vector<TFixtureItems> cards;
  for (int i = 0; i < Cards; ++i) {
    const std::string code = std::to_string(i + 1);
    TFixtureItems card = {{"К", code}, {"ФН", code}, {"ФФ", "Фамилия" + code}, {"ФИ", "Имя"}};
    // The first half holds certificate numbers: the persons marked, and the 200 added, stand
    // in the second half of the file, where a search per person walks far.
    if (i < Cards / 2)
      card.push_back({"ФПФН", "087-654-321 02"});
    cards.push_back(card);
  }
  PersonnelMainMake(root.YearFolder("Ordel", "2016") + "Main.LXB", cards);

  THeadVar &g = Host().Globals();
  g.PathSystem = root.System;
  g.PathJobSet(Folder + "/");
  g.ProductFoldersSet({"Ordel/Data"});
  TDocValues values{"", "", "2016", "", "", "20160301", "12"};
  std::unique_ptr<TLxBUse> ini = pfrrecords::RekvRecordMake();
  pfrrecords::TFormRekv rekv(Host(), static_cast<TLxIni &>(*ini), values, {.Period = false});
  adv1::TAdvDoc doc{Host(), rekv, values, {}, {}};
  adv1::KardUseAlarm();
  adv1::KardUse()->FileNameSet(g.PathJob + "Pachki.LXB");
  adv1::KardUse()->BaseControl(true, true, true);
  TTimes times;
  {
    adv1::TFormKard list(doc);
    Start = TClock::now();
    const int added = adv1::OrdelImport(doc, *list.View, *list.Job);
    const TClock::time_point end = TClock::now();
    times.Load = Print(Cards, "card", "load and pre-marking", Between(Start, Shown));
    times.Add = Print(added, "add", "questionnaires added", Between(Shown, end));
    if (Marked != Cards / 2 || added != 200)
      std::printf("  %d marked, %d added\n", Marked, added);
  }
  adv1::KardUseRetreat();
  return times;
}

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
  std::vector<TTimes> times;
  for (int cards : {1000, 10000}) {
    std::filesystem::create_directories(folder / std::to_string(cards));
    times.push_back(Run((folder / std::to_string(cards)).string(), cards));
  }
  benchgoal::Linear("ADV-1 load, 10000 cards over 1000", times[1].Load, times[0].Load, 10);
  benchgoal::Linear("ADV-1 200 adds, 10000 cards over 1000", times[1].Add, times[0].Add, 1);
  std::filesystem::remove_all(folder);
  return 0;
}

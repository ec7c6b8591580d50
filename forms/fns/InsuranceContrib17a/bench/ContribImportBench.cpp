// The import of 500 and 5,000 persons into the contributions calculation: the funds product's
// DedUzav.LXB and the personnel product's Main.LXB of that many cards with their periods, run
// from the calculation window's "&Импорт"; then "Сохранить", the document opened again, the
// check and the XML file's build. Prints each stage's time at 5,000 over its time at 500
// (near 10 when it grows with the persons, near 100 when every person walks the others), and
// the import's time over the plainest reading of its two files. Both sizes' windows stand open
// at once and every stage of both is timed by turns, the median of nine groups of rounds or more
// each: each round imports, saves into the document as it was before its first save, opens the
// saved document in a window of its own, and checks and builds the file in a window opened on it
// beforehand.
#include "forms/common/CheckRunner.h"
#include "forms/common/Host.h"
#include "forms/common/PersonnelReaders.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fns/InsuranceContrib17a/Edition.h"
#include "forms/fns/InsuranceContrib17a/FormMain.h"
#include "forms/fns/InsuranceContrib17a/HeadVar.h"
#include "forms/fns/InsuranceContrib17a/ImpKKV.h"
#include "forms/fns/InsuranceContrib17a/MainFile.h"
#include "framework/storage/LxBUse.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"
#include "testkit/BenchGoal.h"
#include "testkit/FolderShot.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace insurancecontrib17a;
namespace fs = std::filesystem;

kit::THost &BenchHost() {
  static kit::THost host(Edition(BenchHost));
  return host;
}

insurancecontrib17a::THeadVar &Globals() {
  return BenchHost().GlobalsAs<insurancecontrib17a::THeadVar>();
}

// A SNILS with its check number, so that the check has nothing to say about it.
std::string Snils(int N) {
  std::string d = StrPadLeft(StrOfInt(100000000 + N), '0', 9).substr(0, 9);
  int sum = 0;
  for (int i = 0; i < 9; ++i)
    sum += (d[size_t(i)] - '0') * (9 - i);
  sum = sum % 101 % 100;
  return d.substr(0, 3) + "-" + d.substr(3, 3) + "-" + d.substr(6, 3) + " " +
         StrPadLeft(StrOfInt(sum), '0', 2);
}

const TDocValues DocValues = {"РСВ за 1 квартал", "", "2017", "21", "0", "20170420", "1"};

// What a calculation window does at its modal point, taken by the window that comes next.
std::function<int(TFormMain &)> AtModal;

// One size's folders and the windows over its document.
struct TSize {
  int Persons = 0;
  std::string Folder, System, Tolm, Funds, Staff;
  // The window of the import and the save, and the one opened on the saved document for the
  // check and the XML file, both at their modal points while the rounds run.
  TFormMain *Import = nullptr, *Again = nullptr;
  std::unique_ptr<TLxBUse> ImportRecord, AgainRecord, ReopenRecord;
  TDocValues ImportValues = DocValues, AgainValues = DocValues, ReopenValues = DocValues;
  std::unique_ptr<TFormMainFile> File;
  // The last round's opening of the saved document.
  std::unique_ptr<TFormMain> Reopened;
  // Section 3's persons after every import and in every reopened window, every save's window
  // result OK.
  bool Listed = true, Saved = true, Reopens = true;

  std::string Doc() const { return Folder + "/Doc/"; }
  std::string Shot() const { return Folder + "/Doc.shot/"; }

  // The host's globals on this size's folders.
  void Point() const {
    insurancecontrib17a::THeadVar &g = Globals();
    g.PathSystem = System;
    g.PathApplication = Tolm;
    g.PathJobSet(Doc());
  }

  bool Prepare() {
    TProductsRoot root(Folder + "/", {"2017"}, {"Ordel", "Vesk10"});
    System = root.System;
    Tolm = root.Tolm;
    Funds = root.YearFolder("Vesk10", "2017") + "DedUzav.LXB";
    Staff = root.YearFolder("Ordel", "2017") + "Main.LXB";
    if (!root.Made ||
        !ForeignFileMake(
            root.System + "Ktrf.LXB",
            {{{"СТР", "2017"}, {"КОН", "2018"}, {"КОД", "01"}, {"КАТ", "НР"}, {"СВЗ", "01"}}}))
      return false;
    std::vector<TFundsPerson> funds;
    std::vector<TFixtureItems> cards;
    for (int i = 0; i < Persons; ++i) {
      const std::string code = StrOfInt(i + 1);
      funds.push_back({code,
                       "01",
                       {{"ИТ", {"30000", "30000", "31000.50"}}},
                       {{"ФССк", "9.3.2", "ФСС", {"100"}}},
                       {}});
      cards.push_back({{"К", code},
                       {"ФФ", "Фамилия" + code},
                       {"ФИ", "Имя"},
                       {"ФО", "Отчество"},
                       {"ФПФН", Snils(i + 1)},
                       {"ФДр", "19800101"},
                       {"ФГ", "643"},
                       {"ФП", "1"},
                       {"ФМ", "21"},
                       {"ФМс", "45 03"},
                       {"ФМн", StrPadLeft(code, '0', 6)},
                       {"С1", "20160101"},
                       {"С2", ""},
                       {"фВк", "1"},
                       {"фВ1", "20170101"},
                       {"фВп", "1"},
                       {"фВм", "1"},
                       {"фВс", "1"}});
    }
    Point();
    fs::create_directories(Doc());
    return DedUzavMake(Funds, funds) && PersonnelMainMake(Staff, cards);
  }

  // A record over the document's file, as the register hands it to the window.
  std::unique_ptr<TLxBUse> RecordOpen() const {
    std::unique_ptr<TLxBUse> record = RecordMake();
    record->FileNameSet(Doc() + "Main.LXB");
    return record->BaseControl(true, true, true) ? std::move(record) : nullptr;
  }

  // The document's folder as the first save found it, and put back so.
  TFolderShot DocKept;
  void DocShot() { DocKept = TFolderShot(Doc(), Shot()); }
  void DocRestore() const { DocKept.Restore(); }

  // The import's window: the territory code entered, then the button.
  void ImportRun() const {
    Import->FieldTextSet("EditR1s010_OKTMO", "45382000");
    Import->BitBtnImportClick();
  }

  // The stages of this size, in the order the user goes: import, save, the document opened
  // again, its check and its file; then the two files read.
  std::vector<benchgoal::TStep> Steps() {
    return {
        {.Work =
             [this] {
               Import->BitBtnImportClick();
               Listed = Listed && Import->ListsR3->Count() == Persons;
             },
         .Setup =
             [this] {
               Point();
               Import->FieldTextSet("EditR1s010_OKTMO", "45382000");
             }},
        {.Work =
             [this] {
               Import->BitBtnOKClick();
               Saved = Saved && Import->result() == mrOK;
             },
         .Setup =
             [this] {
               Point();
               DocRestore();
               Import->setResult(mrCancel);
             }},
        {.Work =
             [this] {
               Reopened = std::make_unique<TFormMain>(
                   BenchHost(), static_cast<TLxIni &>(*ReopenRecord), ReopenValues);
               Reopened->RunReport();
               Reopens = Reopens && Reopened->ListsR3->Count() == Persons;
             },
         .Setup =
             [this] {
               Point();
               Reopened.reset();
               ReopenRecord = RecordOpen();
               Reopens = Reopens && ReopenRecord;
               if (!ReopenRecord)
                 ReopenRecord = RecordMake();
               ReopenValues = DocValues;
               AtModal = [](TFormMain &) { return int(mrCancel); };
             }},
        // The sections' part of the check: the title's part stops at the missing sender,
        // which the benchmark does not choose, and does not grow with the persons.
        {.Work =
             [this] {
               TCheckRun run(Again);
               Again->CheckSection1(run);
               if (run.Ok())
                 Again->CheckSections23(run);
             },
         .Setup = [this] { Point(); }},
        {.Work = [this] { File->FileBuild(); }, .Setup = [this] { Point(); }},
        // The plainest reading of the two files: each walked once.
        {.Work =
             [this] {
               TDedUzavFile(Funds).ForEachPerson([](const auto &) { return true; });
               TPersonnelCards(Staff).Load();
             }},
    };
  }
};

std::string BoxText(QDialog *Box) {
  auto *label = Box->findChild<QLabel *>(QStringLiteral("Label1"));
  return label ? QtToCp(label->text()) : std::string();
}

} // namespace

// The windows of the run answer themselves: a calculation does what the run left for it; the
// import dialog runs once; the save's question on findings saves; every other box says OK.
extern "C" __attribute__((visibility("default"))) int TolmScriptedModal(void *Dialog) {
  auto *dialog = static_cast<QDialog *>(Dialog);
  if (auto *main = dynamic_cast<TFormMain *>(dialog)) {
    if (!AtModal)
      return mrCancel;
    const std::function<int(TFormMain &)> then = std::move(AtModal);
    AtModal = nullptr;
    return then(*main);
  }
  if (auto *import = dynamic_cast<TFormImpKKV *>(dialog)) {
    import->BitBtnGoClick();
    return mrCancel;
  }
  if (dynamic_cast<TFormLxMsg *>(dialog)) {
    const std::string text = BoxText(dialog);
    if (QtToCp(dialog->windowTitle()) == "Вопрос")
      return mrNo; // no step-by-step view
    if (text.find("Обнаружены ОШИБКИ") != std::string::npos)
      return mrCancel; // "Сохранить" all the same
  }
  dialog->setResult(mrOK);
  return mrOK;
}

int main(int argc, char **argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  UiAppStart(argc, argv);
  LxMsgInstall();
  const fs::path folder =
      fs::temp_directory_path() / ("ContribImportBench." + std::to_string(::getpid()));
  TSize sizes[2];
  for (int i = 0; i < 2; ++i) {
    sizes[i].Persons = i == 0 ? 500 : 5000;
    sizes[i].Folder = (folder / std::to_string(sizes[i].Persons)).string();
    fs::create_directories(sizes[i].Folder);
    if (!sizes[i].Prepare()) {
      std::printf("%d persons: the files could not be made\n", sizes[i].Persons);
      fs::remove_all(folder);
      return 1;
    }
  }

  // The four windows open one inside the other: the import windows of both sizes, then a
  // window on each saved document; at the last one's modal point the rounds run. Before the
  // documents are opened again, each import window imports and saves once, untimed.
  std::vector<benchgoal::TTime> best;
  std::function<void(int)> openFrom = [&](int k) {
    if (k == 4) {
      std::vector<benchgoal::TStep> steps;
      for (TSize &s : sizes)
        for (benchgoal::TStep &step : s.Steps())
          steps.push_back(std::move(step));
      best = benchgoal::MedianByTurns(steps, 9);
      AtModal = nullptr;
      for (TSize &s : sizes)
        s.Reopened.reset();
      return;
    }
    TSize &s = sizes[k % 2];
    const bool importing = k < 2;
    s.Point();
    std::unique_ptr<TLxBUse> &record = importing ? s.ImportRecord : s.AgainRecord;
    record = s.RecordOpen();
    if (!record)
      return;
    AtModal = [&, k, importing](TFormMain &m) {
      if (importing) {
        s.Import = &m;
        s.DocShot();
      } else {
        s.Again = &m;
        s.File = std::make_unique<TFormMainFile>(
            &m, [&m] { return MainFileValues(m); }, m.FileGuid, Globals());
      }
      if (k == 1)
        for (TSize &each : sizes) {
          each.Point();
          each.ImportRun();
          each.Import->BitBtnOKClick();
        }
      openFrom(k + 1);
      s.File.reset();
      (importing ? s.Import : s.Again) = nullptr;
      return int(mrCancel);
    };
    RunWindow(BenchHost(), *record, importing ? s.ImportValues : s.AgainValues);
  };
  openFrom(0);
  fs::remove_all(folder);

  if (best.size() != 12) {
    std::printf("the windows did not all open: no ratios\n");
    return 1;
  }
  // Per size: import, save, reopen, check, XML, the two files read.
  const auto stage = [&](int Size, int Stage) { return best[size_t(6 * Size + Stage)]; };
  bool finished = true;
  for (int i = 0; i < 2; ++i) {
    const TSize &s = sizes[i];
    if (!s.Listed || !s.Saved || !s.Reopens) {
      std::printf("%d persons: the run did not finish (%s)\n", s.Persons,
                  !s.Listed  ? "section 3 is not every person"
                  : !s.Saved ? "a save did not close the window"
                             : "the document did not open again with every person");
      finished = false;
      continue;
    }
    std::printf("%d persons: import %.2fs, save %.2fs, reopen %.2fs, check %.2fs, XML %.2fs\n",
                s.Persons, stage(i, 0).Median, stage(i, 1).Median, stage(i, 2).Median,
                stage(i, 3).Median, stage(i, 4).Median);
    std::printf("import, %d persons / its two files read: %.2fx\n", s.Persons,
                benchgoal::Ratio(stage(i, 0), stage(i, 5)).Value);
  }
  if (!finished)
    return 1;
  const char *const names[5] = {"import", "save", "reopen", "check", "XML"};
  for (int k = 0; k < 5; ++k)
    benchgoal::Linear(std::string("contributions ") + names[k] + ", 5000 persons over 500",
                      stage(1, k), stage(0, k), 10);
  return 0;
}

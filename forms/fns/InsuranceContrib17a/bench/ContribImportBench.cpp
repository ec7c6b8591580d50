// The import of 500 and 5,000 persons into the contributions calculation: the funds product's
// DedUzav.LXB and the personnel product's Main.LXB of that many cards with their periods, run
// from the calculation window's "&Импорт"; then "Сохранить", the document opened again, the
// check and the XML file's build. Prints each stage's time at 5,000 over its time at 500
// (near 10 when it grows with the persons, near 100 when every person walks the others), and
// the import's time over the plainest reading of its two files.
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
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"
#include "testkit/BenchGoal.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <unistd.h>

namespace {

using namespace insurancecontrib17a;
using TClock = std::chrono::steady_clock;

double Seconds(const std::function<void()> &Step) {
  const auto start = TClock::now();
  Step();
  return std::chrono::duration<double>(TClock::now() - start).count();
}

kit::THost &BenchHost() {
  static kit::THost host(Edition(BenchHost));
  return host;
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

struct TStages {
  double Import = -1, Save = -1, Reopen = -1, Check = -1, Xml = -1, Read = -1;
  int Persons = 0;
};

// What the windows of a run do; the hook below plays the user.
enum class TPass { Import, Again };
TPass Pass = TPass::Import;
TStages *Stages = nullptr;
TClock::time_point Opened;

bool Prepare(int Persons, const std::string &Folder) {
  TProductsRoot root(Folder + "/", {"2017"}, {"Ordel", "Vesk10"});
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
  insurancecontrib17a::THeadVar &g = BenchHost().GlobalsAs<insurancecontrib17a::THeadVar>();
  g.PathSystem = root.System;
  g.PathApplication = root.Tolm;
  g.PathJobSet(Folder + "/Doc/");
  std::filesystem::create_directories(Folder + "/Doc");
  return DedUzavMake(root.YearFolder("Vesk10", "2017") + "DedUzav.LXB", funds) &&
         PersonnelMainMake(root.YearFolder("Ordel", "2017") + "Main.LXB", cards);
}

// The document opened in the calculation window as the register opens it.
bool Open(const std::string &Folder) {
  TDocValues values = {"РСВ за 1 квартал", "", "2017", "21", "0", "20170420", "1"};
  std::unique_ptr<TLxBUse> record = RecordMake();
  record->FileNameSet(Folder + "/Doc/Main.LXB");
  if (!record->BaseControl(true, true, true))
    return false;
  Opened = TClock::now();
  return RunWindow(BenchHost(), *record, values);
}

TStages Run(int Persons, const std::string &Folder) {
  TStages s;
  Stages = &s;
  if (!Prepare(Persons, Folder))
    return s;
  Pass = TPass::Import;
  Open(Folder);
  Pass = TPass::Again;
  Open(Folder);
  // The plainest reading of the two files: each walked once.
  const insurancecontrib17a::THeadVar &g = BenchHost().GlobalsAs<insurancecontrib17a::THeadVar>();
  s.Read = Seconds([&] {
    TDedUzavFile(g.PathVesk10Data + "2017/DedUzav.LXB").ForEachPerson([](const auto &) {
      return true;
    });
    TPersonnelCards(g.PathOrdelData + "2017/Main.LXB").Load();
  });
  Stages = nullptr;
  return s;
}

std::string BoxText(QDialog *Box) {
  auto *label = Box->findChild<QLabel *>(QStringLiteral("Label1"));
  return label ? QtToCp(label->text()) : std::string();
}

} // namespace

// The windows of the run answer themselves: the calculation imports and saves, or checks and
// builds its file; the import dialog runs once; the save's question on findings saves; every
// other box says OK.
extern "C" __attribute__((visibility("default"))) int TolmScriptedModal(void *Dialog) {
  auto *dialog = static_cast<QDialog *>(Dialog);
  if (auto *main = dynamic_cast<TFormMain *>(dialog)) {
    if (!Stages)
      return mrCancel;
    if (Pass == TPass::Import) {
      main->FieldTextSet("EditR1s010_OKTMO", "45382000");
      Stages->Import = Seconds([&] { main->BitBtnImportClick(); });
      Stages->Persons = main->ListsR3->Count();
      const auto start = TClock::now();
      main->BitBtnOKClick();
      if (main->result() != mrOK)
        return main->result();
      Stages->Save = std::chrono::duration<double>(TClock::now() - start).count();
      return mrOK;
    }
    Stages->Reopen = std::chrono::duration<double>(TClock::now() - Opened).count();
    // The sections' part of the check: the title's part stops at the missing sender, which
    // the benchmark does not choose, and does not grow with the persons.
    Stages->Check = Seconds([&] {
      TCheckRun run(main);
      main->CheckSection1(run);
      if (run.Ok())
        main->CheckSections23(run);
    });
    TFormMainFile file(
        main, [main] { return MainFileValues(*main); }, main->FileGuid,
        BenchHost().GlobalsAs<insurancecontrib17a::THeadVar>());
    Stages->Xml = Seconds([&] { file.FileBuild(); });
    return mrCancel;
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
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("ContribImportBench." + std::to_string(::getpid()));
  TStages first;
  for (int persons : {500, 5000}) {
    const std::filesystem::path run = folder / std::to_string(persons);
    std::filesystem::create_directories(run);
    const TStages s = Run(persons, run.string());
    if (s.Import < 0 || s.Save < 0 || s.Xml < 0 || s.Persons != persons) {
      std::printf("%d persons: the run did not finish (%d in section 3; import %.2fs, save "
                  "%.2fs, XML %.2fs)\n",
                  persons, s.Persons, s.Import, s.Save, s.Xml);
      continue;
    }
    std::printf("%d persons: import %.2fs, save %.2fs, reopen %.2fs, check %.2fs, XML %.2fs\n",
                persons, s.Import, s.Save, s.Reopen, s.Check, s.Xml);
    std::printf("import, %d persons / its two files read: %.2fx\n", persons,
                s.Read > 0 ? s.Import / s.Read : 0.0);
    if (first.Import > 0)
      for (const auto &[name, big, small] :
           {std::tuple("import", s.Import, first.Import), std::tuple("save", s.Save, first.Save),
            std::tuple("reopen", s.Reopen, first.Reopen), std::tuple("check", s.Check, first.Check),
            std::tuple("XML", s.Xml, first.Xml)})
        benchgoal::Linear(std::string("contributions ") + name + ", 5000 persons over 500", big,
                          small, 10);
    first = s;
  }
  std::filesystem::remove_all(folder);
  return 0;
}

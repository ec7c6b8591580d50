// The import from the payroll product of 200 and 2,000 persons: every person of the personnel
// product's cards chosen in the picker, computed by the payroll totals stand-in loaded from the
// payroll product's folder, and added as a certificate of two rates through the edition's
// hidden editor. Prints the protocol window's run over the plainest work on the same files (the
// personnel cards read once and as many certificate records appended in one hold), and the
// run's time at 2,000 over its time at 200: near 10 when it grows with the persons, near 100
// when every person searched the certificates already added.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/IncomeCert17a/bench/BenchDocument.h"
#include "forms/ndfl2/common/Imp16.h"
#include "forms/ndfl2/common/bench/BenchCertificates.h"
#include "framework/output/Peop.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiModal.h"
#include "testkit/BenchGoal.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using TClock = std::chrono::steady_clock;

const char *const OKTMO = "45382000", *const KPP = "770701001";

// What the protocol window took and how its run ended.
double ImportTime = -1;
int32_t Added = 0;

struct TResult {
  double Import = 0, Base = 0;
  int32_t Added = 0;
};

TResult Run(int Persons, const std::string &Folder) {
  TResult r;
  TProductsRoot root(Folder + "/", {"2017"}, {"Mirvan", "Ordel"});
  std::vector<TFixtureItems> cards;
  std::vector<std::vector<std::string>> payroll;
  for (int i = 0; i < Persons; ++i) {
    const std::string code = std::to_string(i + 1);
    cards.push_back({{"К", code},
                     {"ФН", code},
                     {"ФФ", "Фамилия" + code},
                     {"ФИ", "Имя"},
                     {"ФО", "Отчество"},
                     {"ФСк", "1"},
                     {"ФС1", "20170101"}});
    payroll.push_back({"ЛИЦО", code, OKTMO, KPP});
    payroll.push_back({"ДОХ", code, "13", "1", "2000", "50000.00"});
    payroll.push_back({"НАЛ", code, "13", "1", "6500", "0", "6500", "6500", "0", "0", "0"});
    payroll.push_back({"ДОХ", code, "13d", "3", "1010", "20000.00"});
    payroll.push_back({"НАЛ", code, "13d", "3", "2600", "0", "2600", "2600", "0", "0", "0"});
  }
  const std::string main = root.YearFolder("Ordel", "2017") + "Main.LXB";
  if (!root.Made || !root.PayrollModulesLay() || !root.PayTotalsDataMake("2017", payroll) ||
      !PersonnelMainMake(main, cards))
    return r;

  TBenchDocument doc(Folder);
  ndfl2::THeadVarNdfl2 &g = BenchGlobals();
  g.PathApplication = root.Tolm;
  g.PathSystem = root.System;
  g.ProductFoldersSet(ndfl2::ProductFolderNames);
  doc.Params.SetInt("НС", 1);
  doc.Params.Set("ПОКТМО", OKTMO);
  doc.Params.Set("ПКПП", KPP);
  if (!doc.ListOpen())
    return r;
  ImportTime = -1;
  Added = 0;
  ndfl2::P050ImportRun(*doc.Window, doc.Params, "2017");
  r.Import = ImportTime;
  r.Added = Added;

  // The baseline: the personnel cards read once, and as many certificates appended.
  r.Base = BenchRecordsRead(main) +
           BenchSeconds([&] { BenchCertificatesMake(Folder + "/Plain.LXB", Persons); });
  return r;
}

} // namespace

// The windows of the run answer themselves: the picker marks every person and imports them;
// the protocol window is shown until its run has ended, and timed; every box says OK.
extern "C" __attribute__((visibility("default"))) int TolmScriptedModal(void *Dialog) {
  auto *dialog = static_cast<QDialog *>(Dialog);
  if (auto *picker = dynamic_cast<TFormPeop_ *>(dialog)) {
    picker->show();
    picker->BitBtnSelectAll->click();
    picker->BitBtnOK->click();
    picker->hide();
    return picker->result();
  }
  if (auto *import = dynamic_cast<ndfl2::TFormImp16 *>(dialog)) {
    const auto start = TClock::now();
    import->show();
    while (import->BuildState() == TFormEFFile::TBuild::Pending)
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    ImportTime = std::chrono::duration<double>(TClock::now() - start).count();
    Added = import->Added;
    import->hide();
    return mrCancel;
  }
  dialog->setResult(mrOK);
  return mrOK;
}

int main(int argc, char **argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  UiAppStart(argc, argv);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("CertImportBench." + std::to_string(::getpid()));
  double first = 0;
  for (int persons : {200, 2000}) {
    const std::filesystem::path run = folder / std::to_string(persons);
    std::filesystem::create_directories(run);
    const TResult r = Run(persons, run.string());
    if (r.Import < 0 || r.Added != persons) {
      std::printf("import of %d persons: %d certificates added\n", persons, r.Added);
      continue;
    }
    std::printf("import, %d persons / cards read and certificates appended: %.2fx\n", persons,
                r.Base > 0 ? r.Import / r.Base : 0.0);
    if (first > 0)
      benchgoal::Linear("2-NDFL import, " + std::to_string(persons) + " persons over 200", r.Import,
                        first, 10);
    first = r.Import;
  }
  std::filesystem::remove_all(folder);
  return 0;
}

#pragma once
// The editions' benchmarks over one document of theirs: the XML file of 1,000 and 10,000
// certificates and the payroll import of 200 and 2,000 persons, each against the plainest work
// on the same files, and the larger run over the smaller. Both sizes' documents stand in folders
// of their own, and their steps are timed by turns over several rounds (benchgoal::MedianByTurns).
// An edition's program names its document, its file window and its import, and hands its
// windows to ImportModal.
#include "forms/common/Host.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/common/CertFile.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/FormP050Job.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/Imp16.h"
#include "forms/ndfl2/common/PeopleImport.h"
#include "forms/ndfl2/common/bench/BenchCertificates.h"
#include "framework/output/Peop.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiModal.h"
#include "testkit/BenchGoal.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace ndfl2 {

// An edition's document for the benchmarks: its host, tables and report year and date, and
// the list window's commands (none when Commands is not given), the tax cards' import on its
// own button where the edition's list has it, and that button hidden where the list keeps the
// import in its menu only.
struct TBenchEdition {
  kit::THost &(*Host)();
  const TI050Table *Params;
  const TP050Dictionary *Dictionary;
  const TP050JobEdition *Editor;
  std::string Year, Date;
  TP050Commands (*Commands)(kit::THost &Host, TI050Use &Params) = nullptr;
  bool ImportButtons = false, ImportButtonHidden = false;
};

class TBenchDocumentOf {
public:
  TBenchDocumentOf(const TBenchEdition &Edition, const std::string &Folder)
      : Params(*Edition.Params), FEdition(Edition), FFolder(Folder) {
    Select();
    Params.FileNameSet(Folder + "/Init.LXB");
    Params.ParamsLoad();
    Params.SetInt("ГО", IntOfStr(Edition.Year));
  }
  THeadVarNdfl2 &Globals() const { return FEdition.Host().GlobalsAs<THeadVarNdfl2>(); }
  // The host's globals are one for every document: a step makes them this document's again.
  void Select() const {
    THeadVarNdfl2 &g = Globals();
    g.PathJobSet(FFolder + "/");
    g.Year = FEdition.Year;
    g.Date = FEdition.Date;
  }
  // The list window loaded from the certificate file; false when the file could not be
  // prepared.
  bool ListOpen() {
    Window = std::make_unique<TFormP050>(FEdition.Host(), List, "Справки");
    return Window->ListPrepare();
  }
  // The list window shown, as its user has it.
  bool ListShow() {
    if (!ListOpen())
      return false;
    Window->show();
    QApplication::processEvents();
    return true;
  }

  TI050Use Params;
  std::unique_ptr<TFormP050> Window;

private:
  const TBenchEdition &FEdition;
  const std::string FFolder;
  const TP050Edition List{
      .Dictionary = FEdition.Dictionary,
      .EditorMake = [this]() -> TP050Editor * {
        return new TFormP050Job(FEdition.Host(), *FEdition.Editor, Params, Window->View->Use());
      },
      .Commands = FEdition.Commands ? FEdition.Commands(FEdition.Host(), Params) : TP050Commands{},
      .AddressPanel = false,
      .AddressPanelHides = false,
      .AddressPanelDisabled = false,
      .AddressItemSeparated = false,
      .BornMoved = false,
      .DbfAccessRequired = false,
      .CodeTables = false,
      .ModulesNone = false,
      .RefBooksNone = false,
      .ImportButtons = FEdition.ImportButtons,
      .ImportButtonHidden = FEdition.ImportButtonHidden,
      .Renumber = true,
      .RenumberQuoted = true,
      .RenumberByLine = false,
      .ListHints = false,
      .BoldBox = false,
      .RenumberStartShown = true,
      .RenumberBevel = false,
      .ZeroProgressCleared = false,
      .QuickSearch = true,
      .ResultButtonsPlaced = false,
      .ToolBarTexts = false,
      .Separators = true,
      .PopupNames = {},
  };
};

using TBenchFileMake =
    std::function<std::unique_ptr<TFormCertFile>(TI050Use &Params, TFormP050 &List)>;

// What a certificate of an edition carries besides its number, surname and sums, so that the
// check finds warnings at most, and how its file's lines begin a certificate.
struct TBenchCards {
  TBenchItems Person;
  const char *DocumentHead;
};
inline const TBenchCards BenchCardsOfSections = {{{"ФИ", "Имя"},
                                                  {"ФО", "Отчество"},
                                                  {"Nk", "00"},
                                                  {"ФГ", "643"},
                                                  {"ФС", "1"},
                                                  {"ФДр", "19800115"},
                                                  {"0_ДВМ", "1"},
                                                  {"0_ДВК", "2000"},
                                                  {"0_ДВУ", "1000.00"},
                                                  {"1_ДВМ", "1"},
                                                  {"1_ДВК", "2000"},
                                                  {"1_ДВУ", "1000.00"}},
                                                 "<Документ "};

// A resident's certificate of "П" at the card's own keys (the forms of one rate): a wage in
// January and its sums; DocumentHead leads a certificate's first line in the file.
inline TBenchCards BenchCardsOfOneRate(const char *DocumentHead) {
  return {{{"ФИ", "Имя"},
           {"ФО", "Отчество"},
           {"ФГ", "643"},
           {"ФС", "1"},
           {"ФДр", "19800115"},
           {"НСк", "П"},
           {"НС%", "13"},
           {"ДВМ", "1"},
           {"ДВК", "2000"},
           {"ДВУ", "1000.00"},
           {"УУ", "1000.00"},
           {"УО", "1000.00"},
           {"НИ", "130"},
           {"НУ", "130"}},
          DocumentHead};
}

// The XML file's build over 1,000 and 10,000 certificates against reading every record once
// (lines led by Name); the line Linear gives the build at 10,000 over the build at 1,000. Each
// round makes both sizes' file windows anew, builds their files and reads their records.
inline int XmlBenchMain(int argc, char **argv, const TBenchEdition &Edition,
                        const TBenchFileMake &FileMake, const std::string &Name,
                        const std::string &Linear,
                        const TBenchCards &Cards = BenchCardsOfSections) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  UiAppStart(argc, argv);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("XmlBench." + std::to_string(::getpid()));
  const std::vector<int> counts = {1000, 10000};
  std::vector<std::unique_ptr<TBenchDocumentOf>> docs;
  std::vector<std::unique_ptr<TFormCertFile>> xmls(counts.size());
  std::vector<benchgoal::TStep> steps;
  for (size_t i = 0; i < counts.size(); ++i) {
    const std::filesystem::path run = folder / std::to_string(counts[i]);
    std::filesystem::create_directories(run);
    docs.push_back(std::make_unique<TBenchDocumentOf>(Edition, run.string()));
    TBenchDocumentOf &doc = *docs.back();
    const std::string file = doc.Globals().FilePeople();
    if (!BenchCertificatesMake(file, counts[i], Cards.Person) || !doc.ListOpen())
      return 1;
    steps.push_back({.Work = [&xml = xmls[i]] { xml->FileBuild(); },
                     .Setup =
                         [&doc, &xml = xmls[i], &FileMake] {
                           doc.Select();
                           xml = FileMake(doc.Params, *doc.Window);
                           xml->ProgressReset();
                         }});
    steps.push_back({.Work = [file] { BenchRecordsWalk(file); }});
  }
  // A build of 10,000 certificates takes over two seconds: three rounds.
  const std::vector<benchgoal::TTime> t = benchgoal::MedianByTurns(steps, 3);
  for (size_t i = 0; i < counts.size(); ++i) {
    const TFormCertFile &xml = *xmls[i];
    size_t documents = 0;
    for (const std::string &line : xml.Lines)
      documents += line.find(Cards.DocumentHead) != std::string::npos ? 1 : 0;
    benchgoal::Goal(Name + ", " + std::to_string(counts[i]) + " certificates / records read",
                    benchgoal::Ratio(t[2 * i], t[2 * i + 1]), 200);
    if (documents != size_t(counts[i]) || xml.Errors != 0)
      std::printf("  %zu certificates written, %d with errors\n", documents, xml.Errors);
  }
  benchgoal::Linear(Linear, t[2], t[0], 10);
  xmls.clear();
  docs.clear();
  std::filesystem::remove_all(folder);
  return 0;
}

// What the import's protocol window took and how its run ended.
inline double BenchImportTime = -1;
inline int32_t BenchImportAdded = 0;
inline std::vector<std::string> BenchImportLines;

// The windows of an import answer themselves: the 2005 import's parameters are shown and
// accepted as they stand; the picker (the personnel product's or the payroll tables' persons)
// is shown, marks every person and imports them; the protocol window is shown until its run has
// ended, and timed; every box says OK.
inline int ImportModal(void *Dialog) {
  using TClock = std::chrono::steady_clock;
  auto *dialog = static_cast<QDialog *>(Dialog);
  if (auto *picker = dynamic_cast<TFormPeop_ *>(dialog)) {
    picker->show();
    picker->BitBtnSelectAll->click();
    picker->BitBtnOK->click();
    picker->hide();
    return picker->result();
  }
  if (auto *persons = dynamic_cast<TFormDPpl *>(dialog)) {
    persons->show();
    persons->BitBtnMarkAll->click();
    persons->BitBtnOK->click();
    persons->hide();
    return persons->result();
  }
  if (dynamic_cast<TFormI050Imp *>(dialog)) {
    dialog->show();
    QApplication::processEvents();
    dialog->hide();
    return mrOK;
  }
  if (auto *import = dynamic_cast<TFormImpProtocol *>(dialog)) {
    const auto start = TClock::now();
    import->show();
    while (import->BuildState() == TFormEFFile::TBuild::Pending)
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    BenchImportTime = std::chrono::duration<double>(TClock::now() - start).count();
    BenchImportAdded = import->Added;
    BenchImportLines = import->Lines;
    import->hide();
    return mrCancel;
  }
  dialog->setResult(mrOK);
  return mrOK;
}

// One size of an import benchmark: its document and how to make the host's globals its own
// again.
struct TBenchImportRun {
  int Persons = 0;
  std::unique_ptr<TBenchDocumentOf> Doc;
  std::function<void()> Select;
  // Whether every round's window ran and added a certificate a person, and showed Protocol
  // (when given) in a line or more a person.
  bool Right = true;
  const char *Protocol = nullptr;
  int32_t Added = 0;
};

// Protocol's lines among Lines.
inline int BenchProtocolCount(const std::vector<std::string> &Lines, const char *Protocol) {
  return int(std::count_if(Lines.begin(), Lines.end(), [Protocol](const std::string &Line) {
    return Line.find(Protocol) != std::string::npos;
  }));
}

// The import of Run as a step, from the click on the list window's import until the list is
// shown again: the tax cards' one (TaxCards: its button where the list shows it, else its menu
// item), else the payroll one's button, the tax cards' where the list shows it. The certificate
// file is emptied and the list window shown anew before each round, so that every round adds
// the same certificates to an empty file.
inline benchgoal::TStep BenchImportStep(TBenchImportRun &Run, bool TaxCards = false) {
  return {
      .Work =
          [&Run, TaxCards] {
            BenchImportTime = -1;
            BenchImportAdded = 0;
            BenchImportLines.clear();
            if (TFormP050 *list = Run.Doc->Window.get()) {
              const bool button = list->BitBtnImport && !list->BitBtnImport->isHidden();
              if (TaxCards && !button)
                list->CmdImp.Menu->trigger();
              else
                (button ? list->BitBtnImport : list->BitBtnImpRur)->click();
              QApplication::processEvents();
            }
            Run.Added = BenchImportAdded;
            if (BenchImportTime < 0 || BenchImportAdded != Run.Persons ||
                (Run.Protocol && BenchProtocolCount(BenchImportLines, Run.Protocol) < Run.Persons))
              Run.Right = false;
          },
      .Setup =
          [&Run] {
            Run.Select();
            Run.Doc->Window.reset();
            std::filesystem::remove(Run.Doc->Globals().FilePeople());
            // The list starts empty, or the round would add to the certificates of the last.
            if (!Run.Doc->ListShow() || Run.Doc->Window->View->ItemCode.Count() != 0) {
              Run.Doc->Window.reset();
              Run.Right = false;
            }
          }};
}

// The import of 200 and 2,000 persons of two rates through the payroll stand-ins, each against
// reading the personnel cards once and appending as many certificates; the line Linear gives
// the import of 2,000 over the import of 200, each the median of its groups of rounds. The
// edition's list commands (Edition.Commands) run the import.
inline int ImportBenchMain(int argc, char **argv, const TBenchEdition &Edition,
                           const std::string &Linear) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  UiAppStart(argc, argv);
  const char *const oktmo = "45382000", *const kpp = "770701001";
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("ImportBench." + std::to_string(::getpid()));
  std::vector<std::unique_ptr<TProductsRoot>> roots;
  std::vector<std::unique_ptr<TBenchImportRun>> runs;
  std::vector<benchgoal::TStep> steps;
  for (int persons : {200, 2000}) {
    const std::filesystem::path run = folder / std::to_string(persons);
    std::filesystem::create_directories(run);
    roots.push_back(std::make_unique<TProductsRoot>(run.string() + "/",
                                                    std::vector<std::string>{Edition.Year},
                                                    std::vector<std::string>{"Mirvan", "Ordel"}));
    const TProductsRoot &root = *roots.back();
    std::vector<TFixtureItems> cards;
    std::vector<std::vector<std::string>> payroll;
    for (int i = 0; i < persons; ++i) {
      const std::string code = std::to_string(i + 1);
      cards.push_back({{"К", code},
                       {"ФН", code},
                       {"ФФ", "Фамилия" + code},
                       {"ФИ", "Имя"},
                       {"ФО", "Отчество"},
                       {"ФСк", "1"},
                       {"ФС1", Edition.Year + "0101"}});
      payroll.push_back({"ЛИЦО", code, oktmo, kpp});
      payroll.push_back({"ДОХ", code, "13", "1", "2000", "50000.00"});
      payroll.push_back({"НАЛ", code, "13", "1", "6500", "0", "6500", "6500", "0", "0", "0"});
      payroll.push_back({"ДОХ", code, "13d", "3", "1010", "20000.00"});
      payroll.push_back({"НАЛ", code, "13d", "3", "2600", "0", "2600", "2600", "0", "0", "0"});
    }
    const std::string main = root.YearFolder("Ordel", Edition.Year) + "Main.LXB";
    if (!root.Made || !root.PayrollModulesLay() || !root.PayTotalsDataMake(Edition.Year, payroll) ||
        !PersonnelMainMake(main, cards))
      return 1;
    runs.push_back(std::make_unique<TBenchImportRun>());
    TBenchImportRun &r = *runs.back();
    r.Persons = persons;
    r.Doc = std::make_unique<TBenchDocumentOf>(Edition, run.string());
    r.Select = [&r, &root] {
      r.Doc->Select();
      THeadVarNdfl2 &g = r.Doc->Globals();
      g.PathApplication = root.Tolm;
      g.PathSystem = root.System;
      g.ProductFoldersSet(ProductFolderNames);
    };
    r.Select();
    r.Doc->Params.SetInt("НС", 1);
    r.Doc->Params.Set("ПОКТМО", oktmo);
    r.Doc->Params.Set("ПКПП", kpp);
    if (!r.Doc->ListOpen())
      return 1;
    steps.push_back(BenchImportStep(r));
    const std::string plain = run.string() + "/Plain.LXB";
    steps.push_back({.Work =
                         [main, plain, persons] {
                           BenchRecordsWalk(main);
                           BenchCertificatesMake(plain, persons);
                         },
                     .Setup = [plain] { std::filesystem::remove(plain); }});
  }
  // An import of 2,000 persons takes some seconds: three rounds.
  const std::vector<benchgoal::TTime> t = benchgoal::MedianByTurns(steps, 3);
  for (size_t i = 0; i < runs.size(); ++i) {
    const TBenchImportRun &r = *runs[i];
    if (!r.Right) {
      std::printf("import of %d persons: %d certificates added\n", r.Persons, r.Added);
      continue;
    }
    std::printf("import, %d persons / cards read and certificates appended: %.2fx\n", r.Persons,
                benchgoal::Ratio(t[2 * i].Median, t[2 * i + 1].Median));
  }
  if (runs[0]->Right && runs[1]->Right)
    benchgoal::Linear(Linear, t[2], t[0], 10);
  runs.clear();
  std::filesystem::remove_all(folder);
  return 0;
}

} // namespace ndfl2

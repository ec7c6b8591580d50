// Section 6 of the 2015 form's calculation of 2016 over one initial pack of 10,000 person
// cards: the persons imported into the empty pack from the personnel and funds products' files
// made here by the pack window's "Импорт" (the picker answered: every person marked), imported
// again (each card replaced), the pack's list loaded, the pack check run, the pack split by the
// register's "по 200" (50 packs, then every pack refreshed, as the button does), every pack
// refreshed from the register, every pack's XML file written from its window, and the
// calculation's file with the 50 packs in its 2.5.1 list. The packs of 10,000 cards and of 1,000
// are made up front and each stage is timed at both by turns, the stages that change their
// input (the import into the empty pack, the split) each round over their input put back;
// prints each stage's time at 10,000 over its time at 1,000: near 10 when it grows with the
// cards, near 100 with their square; and how much of each import the card store's search for a
// new card's code took. The 2014 calculation's run follows over its own packs of 2014 (see
// TRun2014), its lines headed "2014". A first argument sets the cards in place of 10,000.
#include "forms/common/Host.h"
#include "forms/common/PersonnelReaders.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/PfrCalc14a/Section6_14a.h"
#include "forms/pfr/PfrCalc15a/Edition.h"
#include "forms/pfr/PfrCalc15a/FormMain.h"
#include "forms/pfr/PfrCalc15a/MainXml.h"
#include "forms/pfr/PfrCalc15a/Run.h"
#include "forms/pfr/PfrCalc15a/section6/Section6_15a.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/legacy/bench/BenchKit.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"
#include "forms/pfr/common/section6/CardPasses.h"
#include "forms/pfr/common/section6/Crim.h"
#include "forms/pfr/common/section6/CrimImport.h"
#include "forms/pfr/common/section6/PackServices.h"
#include "forms/pfr/common/section6/Register.h"
#include "framework/output/Peop.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "testkit/BenchGoal.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

namespace pfrcalc15a::bench {

using namespace pfr;
namespace {

using pfrlegacy::bench::Ratio;
using pfrlegacy::test::User;

enum { sImport, sReimport, sLoad, sCheck, sSplit, sRefresh, sPackFiles, sCalcFile, sStages };
constexpr std::array<const char *, sStages> StageNames = {"import into the empty pack",
                                                          "import again, each card replaced",
                                                          "pack list load",
                                                          "pack check",
                                                          "split by 200",
                                                          "refresh of all packs",
                                                          "XML of every pack",
                                                          "calculation file"};

kit::THost &BenchHost() {
  static kit::THost host(Edition(BenchHost));
  return host;
}

// Every box is answered with its first button and noted with the size whose step runs, so
// that a stage can tell the boxes it expected from a run that stopped early.
struct TBoxes {
  std::vector<TPromptCall> Calls;
  void Listen() {
    Calls.clear();
    PromptHandlerSet([this](const TPromptCall &Call) {
      Calls.push_back(Call);
      return mrOK;
    });
  }
  bool Said(const std::string &Text) const {
    for (const TPromptCall &call : Calls)
      if (call.Text.find(Text) != std::string::npos)
        return true;
    return false;
  }
};

// A file kept aside and put back, to give a stage that changes it the same input each round.
void FileCopy(const std::string &From, const std::string &To) {
  std::filesystem::copy_file(OsNativePath(From), OsNativePath(To),
                             std::filesystem::copy_options::overwrite_existing);
}

// The persons the import reads, made in Root for Year: the personnel product's cards and the
// funds product's DedUzav.LXB with one record of tariff 01 a person and a second one for every
// twentieth, after all first records, so that the walk also changes cards it made. Distinct
// insurance numbers; every tenth person has no sums of the quarter, so that the check reads
// that card and lets it pass. The persons' codes in their order.
std::vector<std::string> PersonsMake(const TProductsRoot &Root, const std::string &Year,
                                     int Persons) {
  std::vector<std::string> codes;
  std::vector<TFixtureItems> cards;
  std::vector<TFundsPerson> funds, later;
  for (int i = 1; i <= Persons; ++i) {
    const std::string n = StrOfInt(i), code = StrOfInt(100000 + i);
    const std::string snils = StrPadLeft(n, '0', 9);
    codes.push_back(code);
    cards.push_back(
        {{"К", code},
         {"ФН", n},
         {"ФФ", "ИВАНОВ" + n},
         {"ФИ", "ИВАН"},
         {"ФО", "ИВАНОВИЧ"},
         {"ФПФН", snils.substr(0, 3) + "-" + snils.substr(3, 3) + "-" + snils.substr(6, 3) + " 00"},
         {"С1", "20120101"},
         {"С2", " "}});
    const std::string each = i % 10 == 0 ? "0" : "10000.00";
    funds.push_back({code, "01", {{"ИТ", std::vector<std::string>(12, each)}}, {}, {}});
    if (i % 20 == 5)
      later.push_back({code, "01", {{"ИТ", std::vector<std::string>(12, "100.00")}}, {}, {}});
  }
  funds.insert(funds.end(), later.begin(), later.end());
  if (!PersonnelMainMake(Root.YearFolder("Ordel", Year) + "Main.LXB", cards) ||
      !DedUzavMake(Root.YearFolder("Vesk10", Year) + "DedUzav.LXB", funds))
    codes.clear();
  return codes;
}

// The time the card store spends finding a free code for each new card, summed over the runs
// of its adds.
struct TCodeSearch {
  double Seconds = 0;
  explicit TCodeSearch(TLxBUseIt &Use) {
    Use.OnCodeNewGet = [this, &Use](int32_t Kind, TLxBase &Base) {
      const auto start = std::chrono::steady_clock::now();
      std::string code = Use.CodeNewGet(Kind, Base);
      Seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      return code;
    };
  }
};

// The pack of Number in a pack window as the initial register hands it over, not shown.
std::unique_ptr<TFormCrim> PackWindow(pfr::TSection6Edition &Edition, const std::string &Number) {
  auto w = std::make_unique<TFormCrim>(Edition);
  pfr::TCrimUse &use = *w->View->Use;
  use.InfoType = 0;
  use.PackNumber = Number;
  use.PackYear = Edition.Report().ReportYear;
  use.PackPeriod = Edition.Report().ReportPeriod;
  use.QuarterDatesSet();
  use.FileNameSet(Edition.PackFile(Number));
  w->View->ColumnsDefine();
  return w;
}

std::string Value(TLxBUseIt &Use, const std::string &Code, const char *Key) {
  std::string v;
  Use.CardValueDefGet(0, Code, Key, "", v);
  return v;
}

// Each pack of the register opened from it, its file built and saved from "XML-фа&йл"; the
// files saved.
size_t PackFilesWrite(pfr::TFormIhod &Ihod) {
  std::vector<std::string> saved;
  const auto xmlOfPack = [&saved](QDialog *d) {
    User().In("CrimXml").Then([&saved](QDialog *x) {
      auto *xml = static_cast<TFormEFFile *>(x);
      if (EFFileBuiltWait(xml) && xml->BuildState() == TFormEFFile::TBuild::Done) {
        xml->SaveDialogInit();
        if (xml->FileSaveQuiet() && OsFileExists(xml->SaveDialog1.FileName))
          saved.push_back(xml->SaveDialog1.FileName);
      }
      x->done(mrCancel);
    });
    static_cast<TFormCrim *>(d)->BitBtnXmlClick();
    d->done(mrCancel);
  };
  for (const std::string &c : Ihod.View->CodesShown()) {
    User().In("FormCrim").Then(xmlOfPack);
    Ihod.PackOpen(Ihod.View->ItemCode.EntryFind(0, c), false);
  }
  return saved.size();
}

// The picker's user: once its list is loaded (a large list lets events run while it loads,
// and the user waits for it), every person marked and OK pressed.
void EveryPersonMarked(QDialog *Dialog) {
  auto *picker = static_cast<TFormPeop_ *>(Dialog);
  if (!picker->isVisible() || !picker->PanelMain->isEnabled()) {
    QTimer::singleShot(10, picker, [picker] { EveryPersonMarked(picker); });
    return;
  }
  picker->BitBtnSelectAllClick();
  picker->BitBtnOKClick();
}

// The register read anew with the pack of Code selected, as the user leaves it before "по 200";
// false when the button is not offered.
bool PackSelect(pfr::TFormIhod &Ihod, const std::string &Code) {
  if (!Ihod.ListReload())
    return false;
  Ihod.View->RowSelect(Ihod.View->ItemCode.EntryFind(0, Code));
  return Ihod.BitBtnSplit200->isEnabled();
}

// The stages that take seconds at 10,000 cards run three rounds, the others five.
constexpr int LongRounds = 3, ShortRounds = 5;

// What one size's run of either year shares: its folder with the persons to import, its
// register with the one pack, its boxes, and its failure, printed once.
struct TSize {
  int Persons;
  std::string Head;
  bool Failed = false;
  TBoxes Boxes;
  pfrlegacy::test::TWindowEdition Base;
  std::unique_ptr<TProductsRoot> Root;
  std::unique_ptr<pfr::TFormIhod> Ihod;
  pfr::TIhodUse *Register = nullptr;
  std::string Code;
  std::unique_ptr<TFormCrim> Pack;
  TSize(int Count, const char *HeadOfLines) : Persons(Count), Head(HeadOfLines) {}
  bool Fail(const std::string &What) {
    if (!Failed)
      std::fprintf(stderr, "%s%d cards: %s\n", Head.c_str(), Persons, What.c_str());
    Failed = true;
    return false;
  }
  bool Over() const { return Persons > pfrlegacy::PackCardsMax; }
  // The persons of Year and the register of Edition with its one empty pack.
  bool Make(const std::string &Year, pfr::TSection6Edition &Edition, const std::string &Period) {
    Root = std::make_unique<TProductsRoot>(Base.Folder.Path() + "Root",
                                           std::vector<std::string>{Year});
    Base.Ordel = Root->DataOf("Ordel");
    Base.Vesk10 = Root->DataOf("Vesk10");
    Base.Head.PathSystem = Base.Folder.Path();
    if (PersonsMake(*Root, Year, Persons).empty())
      return Fail("the persons to import could not be made");
    Ihod = std::make_unique<pfr::TFormIhod>(Edition);
    Register = &static_cast<pfr::TIhodUse &>(*Ihod->View->Use);
    if (!Register->BaseControl(true, true, true))
      return Fail("the register could not be made");
    int32_t kind = -1;
    if (!pfr::IhodPackRecordAdd(*Register, kind, Code, Period, Year, 0, "00001"))
      return Fail("the pack card could not be added");
    Base.Values.PackNumberMax = "1";
    return true;
  }
};

// The registers of both sizes, each listing its one pack; false when one does not.
bool RegistersRead(TSize &Big, TSize &Small) {
  for (TSize *s : {&Big, &Small})
    if (!s->Ihod->ListReload() || s->Ihod->View->ItemCode.Count() != 1)
      return s->Fail("the register does not list the pack");
  return true;
}

// The runs of one size's import: the press of "Импорт" timed on each, the imports that ended
// with Closing in a box (every import when it is empty), and the card store's search for new
// codes on the last.
struct TImportRuns {
  std::string Closing;
  std::vector<double> Pressed;
  int Done = 0;
  std::string File;
  double CodeSearch = 0;
};

// The import's step of S as the user reaches it: each run opens the pack window from the
// register, presses "Импорт" there and closes the window; the press alone is timed, into Runs.
// Pick, before each run, queues the user's answers in the windows the import opens. With Empty
// the pack's file is put back as the window first opened it, so that each run imports into the
// empty pack.
benchgoal::TStep ImportStep(TSize &S, bool Empty, TImportRuns &Runs,
                            const std::function<void()> &Pick) {
  return {[&S] { S.Ihod->PackOpen(S.Ihod->View->ItemCode.EntryFind(0, S.Code), false); },
          [&S, Empty, &Runs, Pick] {
            if (Empty && !Runs.File.empty())
              FileCopy(Runs.File + ".empty", Runs.File);
            S.Boxes.Listen();
            User().In("FormCrim").Then([&S, Empty, &Runs](QDialog *d) {
              auto *w = static_cast<TFormCrim *>(d);
              if (Runs.File.empty()) {
                Runs.File = w->View->Use->FileName();
                if (Empty)
                  FileCopy(Runs.File, Runs.File + ".empty");
              }
              if (Empty && w->View->ItemCode.Count() != 0)
                S.Fail("the pack could not be emptied");
              TCodeSearch search(*w->View->Use);
              const auto start = std::chrono::steady_clock::now();
              ClickButton(d, "BitBtnImport");
              Runs.Pressed.push_back(
                  std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
              Runs.CodeSearch = search.Seconds;
              w->View->Use->OnCodeNewGet = nullptr;
              Runs.Done += Runs.Closing.empty() || S.Boxes.Said(Runs.Closing);
              ClickButton(d, "BitBtnCancel");
            });
            Pick();
          }};
}

// Both sizes' imports by turns; the press's time of each, and a failure where an import did not
// end as Runs expects.
std::array<benchgoal::TTime, 2> ImportsTimed(TSize *Sizes[2], bool Empty,
                                             std::array<TImportRuns, 2> &Runs,
                                             const std::function<void()> &Pick) {
  std::vector<benchgoal::TStep> steps;
  for (size_t i = 0; i < 2; ++i)
    steps.push_back(ImportStep(*Sizes[i], Empty, Runs[i], Pick));
  const std::vector<benchgoal::TTime> whole = benchgoal::MedianByTurns(steps, LongRounds);
  std::array<benchgoal::TTime, 2> pressed;
  for (size_t i = 0; i < 2; ++i) {
    pressed[i] = benchgoal::PartOf(Runs[i].Pressed, whole[i]);
    const int runs = int(Runs[i].Pressed.size());
    if (Runs[i].Done != runs || pressed[i].Groups.empty())
      Sizes[i]->Fail("the import stopped (" + StrOfInt(Runs[i].Done) + " of " + StrOfInt(runs) +
                     " ended)");
  }
  return pressed;
}

// The load of the pack's list into a window opened afresh before each round, and the check.
void LoadAndCheck(TSize &Big, TSize &Small, pfr::TSection6Edition &BigEd,
                  pfr::TSection6Edition &SmallEd, benchgoal::TTime *Load, benchgoal::TTime *Check) {
  std::array<bool, 2> loaded{}, checked{};
  TSize *sizes[2] = {&Big, &Small};
  pfr::TSection6Edition *editions[2] = {&BigEd, &SmallEd};
  std::vector<benchgoal::TStep> steps;
  for (size_t i = 0; i < 2; ++i)
    steps.push_back({[&loaded, s = sizes[i], i] { loaded[i] = s->Pack->ListPrepare(); },
                     [s = sizes[i], ed = editions[i]] {
                       s->Pack.reset();
                       s->Pack = PackWindow(*ed, "1");
                     }});
  std::vector<benchgoal::TTime> t = benchgoal::MedianByTurns(steps, ShortRounds);
  Load[0] = t[0];
  Load[1] = t[1];
  for (size_t i = 0; i < 2; ++i)
    if (!loaded[i] || sizes[i]->Pack->View->ItemCode.Count() != sizes[i]->Persons)
      sizes[i]->Fail("the pack's list holds " + StrOfInt(sizes[i]->Pack->View->ItemCode.Count()) +
                     " cards");
  // No duplicate and no empty section: the check passes, or ends at its limit of 200 cards with
  // its one box.
  steps.clear();
  for (size_t i = 0; i < 2; ++i)
    steps.push_back({[&checked, s = sizes[i], i] { checked[i] = s->Pack->PackCheck(); },
                     [s = sizes[i]] { s->Boxes.Listen(); }});
  t = benchgoal::MedianByTurns(steps, ShortRounds);
  Check[0] = t[0];
  Check[1] = t[1];
  for (size_t i = 0; i < 2; ++i) {
    TSize &s = *sizes[i];
    if (checked[i] == s.Over() || s.Boxes.Calls.size() != (s.Over() ? 1u : 0u) ||
        (s.Over() && s.Boxes.Calls[0].Text.find("Документов в пачке: " + StrOfInt(s.Persons)) ==
                         std::string::npos))
      s.Fail("the check found what the pack does not hold (" + StrOfInt(checked[i]) + ", " +
             StrOfInt(int32_t(s.Boxes.Calls.size())) + " boxes" +
             (s.Boxes.Calls.empty() ? std::string() : ": " + s.Boxes.Calls[0].Text) + ")");
    s.Pack.reset();
  }
}

// The 2016 run of one size: its edition over the size's own folder, and what its stages leave
// for the next.
struct TRun2016 : TSize {
  std::unique_ptr<TSection6_15a> Edition;
  size_t Packs, Saved = 0;
  double Searched[2] = {0, 0};
  TLxIni Ini;
  TDocValues Values = {"РСВ-1", "", "2016", "6", "0", "20160815", "1"};
  std::unique_ptr<TFormMain> Form;
  std::vector<std::string> Lines;
  bool Written = false;
  explicit TRun2016(int Count) : TSize(Count, ""), Packs(size_t(Count + 199) / 200) {
    // A pack of 2016: its import takes each payment record's category from its tariff.
    const std::string year = "2016";
    RecordsAppend(Base.Folder.Path() + "Ktrf.LXB",
                  {{{"КОД", "К"}}, {{"СТР", year}, {"КОН", year}, {"КОД", "01"}, {"КАТ", "НР"}}});
    Base.Values.ReportYearSet(year);
    Base.Values.ReportPeriodSet("6");
    Base.Values.ReportRegNumber = "087-001-000001";
    Base.Values.PackNumberBase = "0";
    Base.XmlProgram = "ТОЛМ: PFRCALC15A";
    Base.XmlVersion = "2017.02.15";
    Edition = std::make_unique<TSection6_15a>(Base);
    Make(year, *Edition, "06");
  }
  // The windows go before the edition they were made over.
  ~TRun2016() {
    Form.reset();
    Pack.reset();
    Ihod.reset();
  }
};

bool Run2016(int N, std::array<std::array<benchgoal::TTime, 2>, sStages> &T,
             std::array<std::array<double, 2>, 2> &CodeSearch) {
  TRun2016 big(N), small(N / 10);
  TRun2016 *sizes[2] = {&big, &small};
  if (big.Failed || small.Failed)
    return false;

  // "Импорт" of each pack window opened from its register: the picker shown and every person
  // marked, then every payment record of the persons. The button alone is timed.
  if (!RegistersRead(big, small))
    return false;
  TSize *both[2] = {&big, &small};
  for (const int stage : {sImport, sReimport}) {
    std::array<TImportRuns, 2> runs;
    for (TImportRuns &r : runs)
      r.Closing = "Импорт сведений завершен!";
    const auto t = ImportsTimed(both, stage == sImport, runs,
                                [] { User().In("FormPeop").Then(EveryPersonMarked); });
    for (size_t i = 0; i < 2; ++i) {
      T[size_t(stage)][i] = t[i];
      // The search of the last run.
      CodeSearch[size_t(stage - sImport)][i] = runs[i].CodeSearch;
    }
  }
  if (big.Failed || small.Failed)
    return false;

  LoadAndCheck(big, small, *big.Edition, *small.Edition, T[sLoad].data(), T[sCheck].data());
  if (big.Failed || small.Failed)
    return false;

  // "по 200" of the register on the pack: the split, then the register read anew and every
  // pack refreshed from its window, as the button does. Each round splits the one pack again:
  // the register and the pack's file put back, the packs made by the round before deleted.
  std::vector<benchgoal::TStep> steps;
  for (TRun2016 *s : sizes) {
    const std::string reg = s->Register->FileName(), pack = s->Edition->PackFile("1");
    FileCopy(reg, reg + ".before");
    FileCopy(pack, pack + ".before");
    steps.push_back({[s] { s->Ihod->BitBtnSplit200->click(); },
                     [s, reg, pack] {
                       FileCopy(reg + ".before", reg);
                       FileCopy(pack + ".before", pack);
                       for (size_t p = 2; p <= s->Packs; ++p)
                         OsFileDelete(s->Edition->PackFile(StrOfInt(int32_t(p))));
                       s->Base.Values.PackNumberMax = "1";
                       if (!PackSelect(*s->Ihod, s->Code))
                         s->Fail("the register does not offer the split");
                       for (size_t i = 0; i < s->Packs; ++i)
                         User().In("FormCrim").Wait();
                     }});
  }
  std::vector<benchgoal::TTime> t = benchgoal::MedianByTurns(steps, LongRounds);
  T[sSplit] = {t[0], t[1]};

  // Every pack refreshed from the register read anew: the same work each round.
  steps.clear();
  for (TRun2016 *s : sizes)
    steps.push_back({[s] { s->Ihod->PacksRefresh(); },
                     [s] {
                       if (!s->Ihod->ListReload() ||
                           size_t(s->Ihod->View->ItemCode.Count()) != s->Packs)
                         s->Fail("the register does not list every pack");
                       for (size_t i = 0; i < s->Packs; ++i)
                         User().In("FormCrim").Wait();
                     }});
  t = benchgoal::MedianByTurns(steps, LongRounds);
  T[sRefresh] = {t[0], t[1]};
  for (TRun2016 *s : sizes) {
    int32_t counted = 0;
    for (int row = 0; row < s->Ihod->View->ItemCode.Count(); ++row) {
      std::string c;
      s->Ihod->View->ItemCode.CodeGet(row, "", c);
      const int32_t kol = IntOfStr(Value(*s->Register, c, "КОЛ"));
      if (kol < 1 || kol > pfrlegacy::PackCardsMax)
        s->Fail("a pack counts " + StrOfInt(kol) + " persons after the refresh");
      counted += kol;
    }
    if (counted != s->Persons)
      s->Fail("the packs count " + StrOfInt(counted) + " persons after the refresh");
  }
  if (big.Failed || small.Failed)
    return false;

  // Each pack opened from the register, its file built and saved from "XML-фа&йл".
  steps.clear();
  for (TRun2016 *s : sizes)
    steps.push_back({[s] { s->Saved = PackFilesWrite(*s->Ihod); }});
  t = benchgoal::MedianByTurns(steps, LongRounds);
  T[sPackFiles] = {t[0], t[1]};
  for (TRun2016 *s : sizes)
    if (s->Saved != s->Packs)
      s->Fail(StrOfInt(int32_t(s->Saved)) + " pack files saved");

  // The calculation's file over the register as the calculation window reads it.
  THeadVar &head = BenchHost().GlobalsAs<THeadVar>();
  steps.clear();
  for (TRun2016 *s : sizes) {
    head.PathJobSet(s->Edition->PathJob());
    s->Form = std::make_unique<TFormMain>(BenchHost(), s->Ini, s->Values);
    TFormMain &form = *s->Form;
    form.CalcDefaultsSet();
    form.CellSet("NumPFR", "087-001-000001");
    form.CellSet("Year", "2016");
    form.CellSet("Pach", "00100");
    form.Box("CheckBoxR25ok")->setChecked(true);
    form.Registers = {PackRegisterOf("Ihod", *s->Ihod)};
    steps.push_back({[s] {
                       s->Form->Report.ReportYearSet("2016");
                       TMainXml xml(*s->Form, s->Edition->PathJob());
                       xml.FileBuild();
                       xml.SaveDialogInit();
                       s->Written = xml.FileSaveQuiet();
                       s->Lines = xml.Lines;
                     },
                     [s] { BenchHost().GlobalsAs<THeadVar>().PathJobSet(s->Edition->PathJob()); }});
  }
  t = benchgoal::MedianByTurns(steps, ShortRounds);
  T[sCalcFile] = {t[0], t[1]};
  for (TRun2016 *s : sizes) {
    const std::string count =
        "<КоличествоПачек>" + StrOfInt(int32_t(s->Packs)) + "</КоличествоПачек>";
    bool listed = false;
    for (const std::string &line : s->Lines)
      listed = listed || line.find(count) != std::string::npos;
    if (!s->Written || !listed)
      s->Fail("the calculation's file does not list the packs");
  }
  if (User().Pending() != 0)
    return big.Fail("windows the script waited for never came");
  return !big.Failed && !small.Failed;
}

// The 2014 calculation's section 6 of 2014 over one initial pack: the persons imported by
// category, the list loaded, the pack check, the pack split by 200 and every pack's file
// written, then each pass over the cards of every pack (the clean-up with the 2014 rows of a
// zero quarter).
enum {
  s14Import,
  s14Load,
  s14Check,
  s14ToPrevious,
  s14PreviousZero,
  s14StagErase,
  s14Clear,
  s14NextPeriod,
  s14PackFiles,
  s14Stages
};
constexpr std::array<const char *, s14Stages> StageNames2014 = {"import into the empty pack",
                                                                "pack list load",
                                                                "pack check",
                                                                "current into earlier",
                                                                "earlier sums zero",
                                                                "periods of service erased",
                                                                "clean-up",
                                                                "next period",
                                                                "XML of every pack"};

struct TRun2014 : TSize {
  std::unique_ptr<pfrcalc14a::TSection6_14a> Edition;
  std::vector<std::string> Made;
  std::vector<std::unique_ptr<pfr::TCrimUse>> Uses;
  size_t Saved = 0;
  explicit TRun2014(int Count) : TSize(Count, "2014: ") {
    const std::string year = "2014";
    Base.Values.ReportYearSet(year);
    Base.Values.ReportPeriodSet("12");
    Base.Values.ReportRegNumber = "087-001-000001";
    Base.Values.PackNumberBase = "0";
    Base.XmlProgram = "ТОЛМ: PFRCALC14A";
    Base.XmlVersion = "2015.07.10";
    Edition = std::make_unique<pfrcalc14a::TSection6_14a>(Base);
    if (Make(year, *Edition, "12"))
      Base.BooksLoad(true);
  }
  ~TRun2014() {
    Pack.reset();
    Ihod.reset();
  }
};

bool Run2014(int N, std::array<std::array<benchgoal::TTime, 2>, s14Stages> &T) {
  TRun2014 big(N), small(N / 10);
  TRun2014 *sizes[2] = {&big, &small};
  if (big.Failed || small.Failed)
    return false;

  // "Импорт" of the pack window opened from the register: the category chosen from the
  // reference books, then every person marked in the picker.
  if (!RegistersRead(big, small))
    return false;
  TSize *both[2] = {&big, &small};
  std::array<TImportRuns, 2> runs;
  const auto imported = ImportsTimed(both, true, runs, [] {
    User().In("Категории (2014 год)").Then([](QDialog *k) {
      static_cast<QTableWidget *>(ChildNamed(k, "GridCodes"))->selectRow(0);
      ClickButton(k, "BitBtnOK");
    });
    User().In("FormPeop").Then(EveryPersonMarked);
  });
  T[s14Import] = imported;
  if (big.Failed || small.Failed)
    return false;

  LoadAndCheck(big, small, *big.Edition, *small.Edition, T[s14Load].data(), T[s14Check].data());
  if (big.Failed || small.Failed)
    return false;

  for (TRun2014 *s : sizes) {
    pfr::TRegisterPack source;
    if (!pfr::RegisterPackOf(*s->Register, s->Code, source) ||
        !pfr::Section6PackSplit(*s->Edition, *s->Register, source, s->Made) ||
        !s->Ihod->ListReload())
      return s->Fail("the pack could not be split");
  }
  std::vector<benchgoal::TStep> steps;
  for (TRun2014 *s : sizes)
    steps.push_back({[s] { s->Saved = PackFilesWrite(*s->Ihod); }});
  std::vector<benchgoal::TTime> t = benchgoal::MedianByTurns(steps, LongRounds);
  T[s14PackFiles] = {t[0], t[1]};
  for (TRun2014 *s : sizes)
    if (s->Saved != s->Made.size() + 1)
      return s->Fail(StrOfInt(int32_t(s->Saved)) + " pack files saved");

  // Each pass over the cards of every pack, in their order each round; the first pass of a
  // round puts back every pack's file as the split left it, since the clean-up takes cards and
  // the passes move the sums.
  const std::array<std::pair<int, pfr::TCardPass>, 4> passes = {
      {{s14ToPrevious, pfr::TCardPass::ToPrevious},
       {s14PreviousZero, pfr::TCardPass::PreviousZero},
       {s14StagErase, pfr::TCardPass::StagErase},
       {s14NextPeriod, pfr::TCardPass::NextPeriod}}};
  for (TRun2014 *s : sizes) {
    s->Made.insert(s->Made.begin(), "1");
    for (const std::string &number : s->Made) {
      s->Uses.push_back(std::make_unique<pfr::TCrimUse>(s->Edition->Table.CrimFields));
      s->Uses.back()->FileNameSet(s->Edition->PackFile(number));
      FileCopy(s->Uses.back()->FileName(), s->Uses.back()->FileName() + ".split");
    }
  }
  // A pass over every pack of S; a pass that stops or finds a card locked fails the run.
  const auto overPacks =
      [](TRun2014 *S, const char *Name,
         const std::function<bool(pfr::TCrimUse &, std::vector<std::string> &)> &Step) {
        return [S, Name, Step] {
          std::vector<std::string> locked;
          bool ok = true;
          for (auto &u : S->Uses)
            ok = Step(*u, locked) && ok;
          if (!ok || !locked.empty())
            S->Fail(std::string(Name) + " stopped");
        };
      };
  // Each size's passes take what its pass before left: one chain a size, so that a short
  // pass runs no more often than the restore before its first.
  const auto chainOf = [&big](const TRun2014 *S) { return S == &big ? 0 : 1; };
  std::vector<int> order;
  steps.clear();
  for (const auto &[stage, pass] : passes) {
    if (stage == s14NextPeriod) {
      // Every tenth person has a zero quarter: the 2014 clean-up takes those cards.
      for (TRun2014 *s : sizes) {
        steps.push_back({overPacks(
            s, StageNames2014[s14Clear], [s](pfr::TCrimUse &U, std::vector<std::string> &Locked) {
              return pfr::CardsClear(U, Locked, {}, s->Edition->Table.QuarterZeroRows);
            }),
                         nullptr, chainOf(s)});
        order.push_back(s14Clear);
      }
    }
    for (TRun2014 *s : sizes) {
      steps.push_back({overPacks(s, StageNames2014[size_t(stage)],
                                 [pass](pfr::TCrimUse &U, std::vector<std::string> &Locked) {
                                   return pfr::CardPassRun(U, pass, Locked);
                                 }),
                       nullptr, chainOf(s)});
      if (stage == s14ToPrevious)
        steps.back().Setup = [s] {
          for (auto &u : s->Uses)
            FileCopy(u->FileName() + ".split", u->FileName());
        };
      order.push_back(stage);
    }
  }
  t = benchgoal::MedianByTurns(steps, LongRounds);
  for (size_t i = 0; i < t.size(); i += 2)
    T[size_t(order[i])] = {t[i], t[i + 1]};
  if (User().Pending() != 0)
    return big.Fail("windows the script waited for never came");
  return !big.Failed && !small.Failed;
}

} // namespace
} // namespace pfrcalc15a::bench

int main(int argc, char **argv) {
  using namespace pfrcalc15a::bench;
  pfrlegacy::bench::BenchWindowsStart(argc, argv);
  const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
  if (n / 10 <= pfrlegacy::PackCardsMax) {
    std::printf("at least %d cards, so that a tenth of them still splits\n",
                10 * (pfrlegacy::PackCardsMax + 1));
    return 1;
  }
  std::array<std::array<benchgoal::TTime, 2>, sStages> t{};
  std::array<std::array<double, 2>, 2> codeSearch{};
  std::array<std::array<benchgoal::TTime, 2>, s14Stages> t14{};
  const bool right = Run2016(n, t, codeSearch) && Run2014(n, t14);
  PromptHandlerSet({});
  if (!right) {
    std::printf("failed: no ratios\n");
    return 1;
  }
  for (int s = 0; s < sStages; ++s) {
    std::printf("%s: %.3f s, %.3f s\n", StageNames[size_t(s)], t[size_t(s)][0].Median,
                t[size_t(s)][1].Median);
    const std::string name = std::string(StageNames[size_t(s)]) + ", " + std::to_string(n) +
                             " cards over " + std::to_string(n / 10);
    benchgoal::Linear(name, t[size_t(s)][0], t[size_t(s)][1], 10);
  }
  for (int s = 0; s < s14Stages; ++s)
    benchgoal::Linear("2014 " + std::string(StageNames2014[size_t(s)]) + " " + std::to_string(n) +
                          " over " + std::to_string(n / 10),
                      t14[size_t(s)][0], t14[size_t(s)][1], 10);
  for (int s = sImport; s <= sReimport; ++s) {
    const size_t i = size_t(s - sImport);
    const double all = t[size_t(s)][0], part = t[size_t(s)][1];
    const double full = codeSearch[i][0], tenth = codeSearch[i][1];
    std::printf("%s: the new cards' codes %.3f s of %.3f s (%.0f%%) at %d cards, %.3f s of %.3f s "
                "(%.0f%%) at %d; without them %.1fx\n",
                StageNames[size_t(s)], full, all, 100 * Ratio(full, all), n, tenth, part,
                100 * Ratio(tenth, part), n / 10, Ratio(all - full, part - tenth));
  }
  return 0;
}

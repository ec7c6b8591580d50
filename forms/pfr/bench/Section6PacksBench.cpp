// Section 6 of the 2015 form's calculation of 2016 over one initial pack of 10,000 person
// cards: the persons imported into the empty pack from the personnel and funds products' files
// made here by the pack window's "Импорт" (the picker answered: every person marked), imported
// again (each card replaced), the pack's list loaded, the pack check run, the pack split by the
// register's "по 200" (50 packs, then every pack refreshed, as the button does), every pack
// refreshed from the register, every pack's XML
// file written from its window, and the calculation's file with the 50 packs in its 2.5.1
// list. Each stage runs at 10,000 cards and at 1,000; prints each stage's time at 10,000 over
// its time at 1,000: near 10 when it grows with the cards, near 100 with their square; and how
// much of each import the card store's search for a new card's code took. The 2014 calculation's
// run follows over its own pack of 2014 (see Run2014), its lines headed "2014". A first argument
// sets the cards in place of 10,000.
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
#include <functional>
#include <memory>

namespace pfrcalc15a::bench {

using namespace pfr;
namespace {

using pfrlegacy::bench::Ratio;
using pfrlegacy::bench::Seconds;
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
struct TStages {
  std::array<double, sStages> Seconds{};
  // Of the two imports' time, what the card store took to find the new cards' codes.
  std::array<double, 2> CodeSearch{};
  bool Failed = false;
};

kit::THost &BenchHost() {
  static kit::THost host(Edition(BenchHost));
  return host;
}

// Every box is answered with its first button and noted, so that a stage can tell the boxes
// it expected from a run that stopped early.
struct TBoxes {
  std::vector<TPromptCall> Calls;
  TBoxes() {
    PromptHandlerSet([this](const TPromptCall &Call) {
      Calls.push_back(Call);
      return mrOK;
    });
  }
  ~TBoxes() { PromptHandlerSet({}); }
};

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

TStages Run(int Persons) {
  TStages t;
  const auto failed = [&t](const std::string &What) {
    std::fprintf(stderr, "%s\n", What.c_str());
    t.Failed = true;
    return t;
  };
  pfrlegacy::test::TWindowEdition base;
  // A pack of 2016: its import takes each payment record's category from its tariff.
  const std::string year = "2016";
  const TProductsRoot root(base.Folder.Path() + "Root", {year});
  base.Ordel = root.DataOf("Ordel");
  base.Vesk10 = root.DataOf("Vesk10");
  base.Head.PathSystem = base.Folder.Path();
  RecordsAppend(base.Folder.Path() + "Ktrf.LXB",
                {{{"КОД", "К"}}, {{"СТР", year}, {"КОН", year}, {"КОД", "01"}, {"КАТ", "НР"}}});
  const std::vector<std::string> persons = PersonsMake(root, year, Persons);
  if (persons.empty())
    return failed("the persons to import could not be made");
  base.Values.ReportYearSet(year);
  base.Values.ReportPeriodSet("6");
  base.Values.ReportRegNumber = "087-001-000001";
  base.Values.PackNumberBase = "0";
  base.XmlProgram = "ТОЛМ: PFRCALC15A";
  base.XmlVersion = "2017.02.15";
  TSection6_15a edition(base);
  pfr::TFormIhod ihod(edition);
  pfr::TIhodUse &register_ = static_cast<pfr::TIhodUse &>(*ihod.View->Use);
  if (!register_.BaseControl(true, true, true))
    return failed("the register could not be made");
  int32_t kind = -1;
  std::string code;
  if (!pfr::IhodPackRecordAdd(register_, kind, code, "06", year, 0, "00001"))
    return failed("the pack card could not be added");
  base.Values.PackNumberMax = "1";
  TBoxes boxes;

  // "Импорт" of the pack window opened from the register: the picker shown and every person
  // marked, then every payment record of the persons. The button alone is timed.
  if (!ihod.ListReload() || ihod.View->ItemCode.Count() != 1)
    return failed("the register does not list the pack");
  for (const int stage : {sImport, sReimport}) {
    double searched = 0;
    bool pressed = false;
    User().In("FormCrim").Then([&](QDialog *d) {
      auto *w = static_cast<TFormCrim *>(d);
      TCodeSearch search(*w->View->Use);
      User().In("FormPeop").Then(EveryPersonMarked);
      t.Seconds[size_t(stage)] = Seconds([&] { ClickButton(d, "BitBtnImport"); }, 1);
      searched = search.Seconds;
      pressed = true;
      ClickButton(d, "BitBtnCancel");
    });
    ihod.PackOpen(ihod.View->ItemCode.EntryFind(0, code), false);
    t.CodeSearch[size_t(stage - sImport)] = searched;
    bool done = false;
    for (const TPromptCall &call : boxes.Calls)
      done = done || call.Text.find("Импорт сведений завершен!") != std::string::npos;
    if (!pressed || !done)
      return failed("the import stopped");
    boxes.Calls.clear();
  }
  std::unique_ptr<TFormCrim> pack;
  bool ok = false;

  // The list of a pack window opened afresh.
  pack = PackWindow(edition, "1");
  t.Seconds[sLoad] = Seconds([&] { ok = pack->ListPrepare(); }, 1);
  if (!ok || pack->View->ItemCode.Count() != Persons)
    return failed("the pack's list holds " + StrOfInt(pack->View->ItemCode.Count()) + " cards");

  // No duplicate and no empty section: the check passes, or ends at its limit of 200 cards.
  // A few milliseconds at a thousand cards: the best of three runs.
  t.Seconds[sCheck] = Seconds([&] { ok = pack->PackCheck(); }, 3);
  const bool over = Persons > pfrlegacy::PackCardsMax;
  if (ok == over || boxes.Calls.size() != (over ? 3u : 0u) ||
      (over &&
       boxes.Calls[0].Text.find("Документов в пачке: " + StrOfInt(Persons)) == std::string::npos))
    return failed("the check found what the pack does not hold");
  pack.reset();

  // "по 200" of the register on the pack: the split, then the register read anew and every
  // pack refreshed from its window, as the button does.
  const size_t packs = size_t(Persons + 199) / 200;
  if (!PackSelect(ihod, code))
    return failed("the register does not offer the split");
  for (size_t i = 0; i < packs; ++i)
    User().In("FormCrim").Wait();
  t.Seconds[sSplit] = Seconds([&] { ihod.BitBtnSplit200->click(); }, 1);

  if (!ihod.ListReload() || size_t(ihod.View->ItemCode.Count()) != packs)
    return failed("the register does not list every pack");
  for (size_t i = 0; i < packs; ++i)
    User().In("FormCrim").Wait();
  t.Seconds[sRefresh] = Seconds([&] { ihod.PacksRefresh(); }, 1);
  int32_t counted = 0;
  for (int row = 0; row < ihod.View->ItemCode.Count(); ++row) {
    std::string c;
    ihod.View->ItemCode.CodeGet(row, "", c);
    const int32_t kol = IntOfStr(Value(register_, c, "КОЛ"));
    if (kol < 1 || kol > pfrlegacy::PackCardsMax)
      return failed("a pack counts " + StrOfInt(kol) + " persons after the refresh");
    counted += kol;
  }
  if (counted != Persons)
    return failed("the packs count " + StrOfInt(counted) + " persons after the refresh");

  // Each pack opened from the register, its file built and saved from "XML-фа&йл".
  size_t saved = 0;
  t.Seconds[sPackFiles] = Seconds([&] { saved = PackFilesWrite(ihod); }, 1);
  if (saved != packs)
    return failed(StrOfInt(int32_t(saved)) + " pack files saved");

  // The calculation's file over the register as the calculation window reads it.
  TLxIni ini;
  TDocValues values = {"РСВ-1", "", year, "6", "0", "20160815", "1"};
  THeadVar &head = BenchHost().GlobalsAs<THeadVar>();
  head.PathJobSet(edition.PathJob());
  TFormMain form(BenchHost(), ini, values);
  form.CalcDefaultsSet();
  form.CellSet("NumPFR", "087-001-000001");
  form.CellSet("Year", year);
  form.CellSet("Pach", "00100");
  form.Box("CheckBoxR25ok")->setChecked(true);
  form.Registers = {PackRegisterOf("Ihod", ihod)};
  std::vector<std::string> lines;
  t.Seconds[sCalcFile] = Seconds(
      [&] {
        form.Report.ReportYearSet(year);
        TMainXml xml(form, edition.PathJob());
        xml.FileBuild();
        xml.SaveDialogInit();
        ok = xml.FileSaveQuiet();
        lines = xml.Lines;
      },
      3);
  const std::string count = "<КоличествоПачек>" + StrOfInt(int32_t(packs)) + "</КоличествоПачек>";
  bool listed = false;
  for (const std::string &line : lines)
    listed = listed || line.find(count) != std::string::npos;
  if (!ok || !listed)
    return failed("the calculation's file does not list the packs");
  if (User().Pending() != 0)
    return failed("windows the script waited for never came");
  return t;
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
struct TStages2014 {
  std::array<double, s14Stages> Seconds{};
  bool Failed = false;
};

TStages2014 Run2014(int Persons) {
  TStages2014 t;
  const auto failed = [&t](const std::string &What) {
    std::fprintf(stderr, "2014: %s\n", What.c_str());
    t.Failed = true;
    return t;
  };
  pfrlegacy::test::TWindowEdition base;
  const std::string year = "2014";
  const TProductsRoot root(base.Folder.Path() + "Root", {year});
  base.Ordel = root.DataOf("Ordel");
  base.Vesk10 = root.DataOf("Vesk10");
  base.Head.PathSystem = base.Folder.Path();
  const std::vector<std::string> persons = PersonsMake(root, year, Persons);
  if (persons.empty())
    return failed("the persons to import could not be made");
  base.Values.ReportYearSet(year);
  base.Values.ReportPeriodSet("12");
  base.Values.ReportRegNumber = "087-001-000001";
  base.Values.PackNumberBase = "0";
  base.XmlProgram = "ТОЛМ: PFRCALC14A";
  base.XmlVersion = "2015.07.10";
  pfrcalc14a::TSection6_14a edition(base);
  pfr::TFormIhod ihod(edition);
  pfr::TIhodUse &register_ = static_cast<pfr::TIhodUse &>(*ihod.View->Use);
  if (!register_.BaseControl(true, true, true))
    return failed("the register could not be made");
  int32_t kind = -1;
  std::string code;
  if (!pfr::IhodPackRecordAdd(register_, kind, code, "12", year, 0, "00001"))
    return failed("the pack card could not be added");
  base.Values.PackNumberMax = "1";
  TBoxes boxes;

  // "Импорт" of the pack window opened from the register: the category chosen from the
  // reference books, then every person marked in the picker.
  base.BooksLoad(true);
  if (!ihod.ListReload() || ihod.View->ItemCode.Count() != 1)
    return failed("the register does not list the pack");
  bool pressed = false;
  User().In("FormCrim").Then([&](QDialog *d) {
    User().In("Категории (2014 год)").Then([](QDialog *k) {
      static_cast<QTableWidget *>(ChildNamed(k, "GridCodes"))->selectRow(0);
      ClickButton(k, "BitBtnOK");
    });
    User().In("FormPeop").Then(EveryPersonMarked);
    t.Seconds[s14Import] = Seconds([&] { ClickButton(d, "BitBtnImport"); }, 1);
    pressed = true;
    ClickButton(d, "BitBtnCancel");
  });
  ihod.PackOpen(ihod.View->ItemCode.EntryFind(0, code), false);
  if (!pressed)
    return failed("the import stopped");
  boxes.Calls.clear();

  bool ok = false;
  std::unique_ptr<TFormCrim> pack;
  pack = PackWindow(edition, "1");
  t.Seconds[s14Load] = Seconds([&] { ok = pack->ListPrepare(); }, 1);
  if (!ok || pack->View->ItemCode.Count() != Persons)
    return failed("the pack's list holds " + StrOfInt(pack->View->ItemCode.Count()) + " cards");
  t.Seconds[s14Check] = Seconds([&] { ok = pack->PackCheck(); }, 3);
  const bool over = Persons > pfrlegacy::PackCardsMax;
  if (ok == over || boxes.Calls.size() != (over ? 3u : 0u))
    return failed("the check found what the pack does not hold");
  boxes.Calls.clear();

  pack.reset();

  pfr::TRegisterPack source;
  std::vector<std::string> made;
  if (!pfr::RegisterPackOf(register_, code, source) ||
      !pfr::Section6PackSplit(edition, register_, source, made) || !ihod.ListReload())
    return failed("the pack could not be split");
  size_t saved = 0;
  t.Seconds[s14PackFiles] = Seconds([&] { saved = PackFilesWrite(ihod); }, 1);
  if (saved != made.size() + 1)
    return failed(StrOfInt(int32_t(saved)) + " pack files saved");

  // Each pass over the cards of every pack.
  made.insert(made.begin(), "1");
  std::vector<std::unique_ptr<pfr::TCrimUse>> uses;
  for (const std::string &number : made) {
    uses.push_back(std::make_unique<pfr::TCrimUse>(edition.Table.CrimFields));
    uses.back()->FileNameSet(edition.PackFile(number));
  }
  const auto overPacks = [&](const std::function<bool(pfr::TCrimUse &)> &Step) {
    ok = true;
    for (auto &u : uses)
      ok = Step(*u) && ok;
  };
  std::vector<std::string> locked;
  const std::array<std::pair<int, pfr::TCardPass>, 4> passes = {
      {{s14ToPrevious, pfr::TCardPass::ToPrevious},
       {s14PreviousZero, pfr::TCardPass::PreviousZero},
       {s14StagErase, pfr::TCardPass::StagErase},
       {s14NextPeriod, pfr::TCardPass::NextPeriod}}};
  for (const auto &[stage, pass] : passes) {
    if (stage == s14NextPeriod) {
      // Every tenth person has a zero quarter: the 2014 clean-up takes those cards.
      t.Seconds[s14Clear] = Seconds(
          [&] {
            overPacks([&](pfr::TCrimUse &U) {
              return pfr::CardsClear(U, locked, {}, edition.Table.QuarterZeroRows);
            });
          },
          1);
      if (!ok)
        return failed("the clean-up stopped");
    }
    t.Seconds[size_t(stage)] = Seconds(
        [&] { overPacks([&](pfr::TCrimUse &U) { return pfr::CardPassRun(U, pass, locked); }); }, 1);
    if (!ok || !locked.empty())
      return failed(std::string(StageNames2014[size_t(stage)]) + " stopped");
  }
  if (User().Pending() != 0)
    return failed("windows the script waited for never came");
  return t;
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
  const TStages full = Run(n), tenth = Run(n / 10);
  const TStages2014 full14 = Run2014(n), tenth14 = Run2014(n / 10);
  if (full.Failed || tenth.Failed || full14.Failed || tenth14.Failed) {
    std::printf("failed: no ratios\n");
    return 1;
  }
  for (int s = 0; s < sStages; ++s) {
    std::printf("%s: %.3f s, %.3f s\n", StageNames[size_t(s)], full.Seconds[size_t(s)],
                tenth.Seconds[size_t(s)]);
    const std::string name = std::string(StageNames[size_t(s)]) + ", " + std::to_string(n) +
                             " cards over " + std::to_string(n / 10);
    benchgoal::Linear(name, full.Seconds[size_t(s)], tenth.Seconds[size_t(s)], 10);
  }
  for (int s = 0; s < s14Stages; ++s)
    benchgoal::Linear("2014 " + std::string(StageNames2014[size_t(s)]) + " " + std::to_string(n) +
                          " over " + std::to_string(n / 10),
                      full14.Seconds[size_t(s)], tenth14.Seconds[size_t(s)], 10);
  for (int s = sImport; s <= sReimport; ++s) {
    const size_t i = size_t(s - sImport);
    const double all = full.Seconds[size_t(s)], part = tenth.Seconds[size_t(s)];
    std::printf("%s: the new cards' codes %.3f s of %.3f s (%.0f%%) at %d cards, %.3f s of %.3f s "
                "(%.0f%%) at %d; without them %.1fx\n",
                StageNames[size_t(s)], full.CodeSearch[i], all,
                100 * Ratio(full.CodeSearch[i], all), n, tenth.CodeSearch[i], part,
                100 * Ratio(tenth.CodeSearch[i], part), n / 10,
                Ratio(all - full.CodeSearch[i], part - tenth.CodeSearch[i]));
  }
  return 0;
}

/*
 * Holds the folders, file names and firm library name that a report works with, and looks up
 * rates, scale steps and yearly coefficients for it. Folder fields have to be set first, because
 * file names are made by plain joining and the record files are opened under PathSystem. Single
 * lookups share one walk that stops at the first record their callback accepts, while
 * TariffScaleRead loads a scale into memory so that it can be searched repeatedly. The combo box
 * helpers take apart items written as a code, a hyphen and a text.
 */
#include "framework/output/HeadVar.h"

#include "framework/modules/LxExport.h"

#include "framework/storage/LxBase.h"
#include "framework/storage/LxDir.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <utility>

namespace {

std::string ComboItemText(const QComboBox *Combo, int ItemIndex) {
  return QtToCp(Combo->itemText(ItemIndex));
}

// Walks the records after the dictionary of a reference record file; the first one that
// Match accepts ends the walk with true. A missing file answers false without a box: a book
// that is not there is no file another program holds, and the timed open box would offer its
// retry every two seconds for nothing.
bool ReferenceRecordFind(const std::string &FileName, const std::function<bool(TLxBase &)> &Match) {
  TLxBase base;
  base.FileNameSet(FileName);
  if (!base.Exists() || !base.BaseOpen())
    return false;
  // Record 1 is the dictionary, so the walk starts on it and RecordNext moves to the first data
  // record. Records that View turns down never reach Match.
  bool found = false;
  if (base.RecordGo(1))
    while (!found && base.RecordNext())
      found = base.View() && Match(base);
  // The base closes before the caller goes on, so Match has to copy out the values it needs while
  // its record is current.
  base.BaseClose();
  return found;
}

// A record's period of validity, its start and end filled to 8 digits, holds Date.
bool PeriodHolds(TLxBase &Record, const std::string &Date) {
  // Padding makes short or empty bounds work: an end of "201901" becomes "20190199" and still
  // holds "20190115", an empty start becomes all zeros and an empty end all nines.
  return DateBoundCompare(Record.FieldGet("СТР", ""), Date, '0') <= 0 &&
         DateBoundCompare(Record.FieldGet("КОН", ""), Date, '9') >= 0;
}

} // namespace

// Returns a negative number, zero or a positive number as Bound sorts before, with or after Date.
// Both are padded to the longer of the two lengths, so a short Date is filled with Pad as well.
int DateBoundCompare(const std::string &Bound, const std::string &Date, char Pad) {
  const auto n = int32_t(std::max(Bound.size(), Date.size()));
  const std::string b = StrPadRight(Bound, Pad, n), d = StrPadRight(Date, Pad, n);
  // Character codes, not the signed chars of std::string: Cyrillic bytes sort after digits.
  for (size_t i = 0; i < b.size(); ++i)
    if (b[i] != d[i])
      return int((unsigned char)b[i]) - int((unsigned char)d[i]);
  return 0;
}

void ComboCodeOfItemGet(const QComboBox *Combo, int ItemIndex, const std::string &Default,
                        std::string &Code) {
  // An item "01 - Name" gives "01". Index -1 is Qt's "nothing selected" and gives Default
  // unchanged, without trimming.
  Code = ItemIndex == -1 ? Default : StrTrim(StrBefore(ComboItemText(Combo, ItemIndex), "-"));
}

void ComboTextOfItemGet(const QComboBox *Combo, int ItemIndex, const std::string &Default,
                        std::string &Text) {
  Text = ItemIndex == -1 ? Default : StrTrim(StrAfter(ComboItemText(Combo, ItemIndex), "-"));
}

void ComboCodeGet(const QComboBox *Combo, const std::string &Default, std::string &Code) {
  ComboCodeOfItemGet(Combo, Combo->currentIndex(), Default, Code);
}

void ComboTextGet(const QComboBox *Combo, const std::string &Default, std::string &Text) {
  ComboTextOfItemGet(Combo, Combo->currentIndex(), Default, Text);
}

// The item codes are trimmed before the comparison and Code is not, so pass it without outer
// blanks. The first of several equal codes wins, and -1 means none matched.
int ComboCodeFind(const QComboBox *Combo, const std::string &Code) {
  std::string itemCode;
  for (int i = 0; i < Combo->count(); ++i) {
    ComboCodeOfItemGet(Combo, i, "", itemCode);
    if (itemCode == Code)
      return i;
  }
  return -1;
}

// ---- THeadVar ---------------------------------------------------------------------------------

THeadVar::THeadVar(const std::string &PrintFileName, const std::string &DllFirmDefault)
    : DllFirm(DllFirmDefault), FPrintFileName(PrintFileName), FDllFirmDefault(DllFirmDefault) {}

THeadVar::~THeadVar() = default;

// Path must end with a separator, since the job file names are joined to it as they are. Setting
// PathJob directly leaves those names on the old folder until JobFileNamesSet runs.
void THeadVar::PathJobSet(const std::string &Path) {
  PathJob = Path;
  JobFileNamesSet();
}

bool THeadVar::JobFileNamesSet() {
  FileMain = PathJob + "Main.LXB";
  FileInit = PathJob + "Init.LXB";
  FilePrint = PathJob + FPrintFileName;
  return true;
}

// Gives at most the first 1023 characters; Param itself keeps its full length.
std::string THeadVar::ParamGet() const { return StrLeft(Param, 1023); }

void THeadVar::FirmRefSet(const std::string &Ref) {
  FirmRef = Ref;
  FirmCode = StrLastItem(Ref);
}

// Once the rule keeps the default, Name is ignored: after DllFirmRuleSet("Orgs08a.dll", true)
// every call here leaves "Orgs08a.dll".
void THeadVar::DllFirmSet(const std::string &Name) {
  DllFirm = FDllFirmKept ? FDllFirmDefault : Name;
}

// Takes effect at once: a name set earlier through DllFirmSet is replaced by Default.
void THeadVar::DllFirmRuleSet(const std::string &Default, bool Kept) {
  FDllFirmDefault = DllFirm = Default;
  FDllFirmKept = Kept;
}

// Looks for the folders beside PathSystem, under its parent. A folder that can't be entered is
// recorded as an empty string and the others are still tried, so false means at least one is
// missing, not that nothing was set.
bool THeadVar::ProductFoldersSet(const std::vector<std::string> &Folders) {
  ProductFolders.clear();
  PathProducts = PathSystem;
  const bool rooted = SubfolderEnter(PathProducts, "..");
  if (!rooted)
    PathProducts.clear();
  bool all = rooted;
  for (const std::string &name : Folders) {
    std::string folder = PathProducts;
    bool found = rooted;
    // A nested name is entered one level at a time, and the first part that fails stops further
    // attempts for that name.
    for (const std::string &part : LxSplit(name, OsPathSep))
      found = found && SubfolderEnter(folder, part);
    ProductFolders[name] = found ? folder : "";
    all = all && found;
  }
  return all;
}

// An empty result means either that the folder was not found or that the name was never passed to
// ProductFoldersSet.
std::string THeadVar::ProductFolder(const std::string &Name) const {
  auto it = ProductFolders.find(Name);
  return it == ProductFolders.end() ? std::string() : it->second;
}

bool THeadVar::FindOfTariff(
    const std::string &Date, const std::string &Code,
    std::initializer_list<std::pair<const char *, std::string *>> Fields) const {
  // The targets are written only from the matching record. Without a match they keep what the
  // caller had in them, so the result has to be checked.
  return ReferenceRecordFind(PathSystem + "Ktrf.LXB", [&](TLxBase &r) {
    if (!PeriodHolds(r, Date) || r.FieldGet("КОД", "") != Code)
      return false;
    for (const auto &[key, value] : Fields)
      *value = r.FieldGet(key, "");
    return true;
  });
}

// Path is changed in place, which lets a caller go down several levels by repeated calls.
bool SubfolderEnter(std::string &Path, const std::string &Name) {
  return FolderResolve(Path, Name, false, true);
}

// ---- THeadVarFss ------------------------------------------------------------------------------

THeadVarFss::THeadVarFss() : THeadVar("FSS4.RTF", "Orgs08a.dll") {
  // The base constructor has already set this name; the call is needed for its second argument,
  // which makes DllFirmSet keep it.
  DllFirmRuleSet("Orgs08a.dll", true);
}

namespace {

using TFssFileName = std::pair<std::string THeadVarFss::*, const char *>;

void FileNamesJoin(THeadVarFss &g, const std::string &Folder,
                   std::initializer_list<TFssFileName> Names) {
  for (const auto &[field, name] : Names)
    g.*field = Folder + name;
}

} // namespace

// The names are fixed at the moment of the call, so it must follow the setting of PathSystem and
// be repeated if that changes.
void THeadVarFss::SystemFileNamesSet() {
  FileNamesJoin(*this, PathSystem,
                {{&THeadVarFss::FileDocumentCod, "Document.cod"},
                 {&THeadVarFss::FileStatusCod, "Status.cod"},
                 {&THeadVarFss::FileCountryCod, "Country.cod"},
                 {&THeadVarFss::FileProfitMod, "Profit.mod"},
                 {&THeadVarFss::FileDeductMod, "Deduct.mod"},
                 {&THeadVarFss::FileIncomTaxMod, "IncomTax.mod"}});
}

void THeadVarFss::ARusFileNamesSet() {
  FileNamesJoin(*this, PathARus,
                {{&THeadVarFss::FileSocrBase, "SocrBase.dbf"},
                 {&THeadVarFss::FileARusRg, "Rg"},
                 {&THeadVarFss::FileARusDt, "Dt"},
                 {&THeadVarFss::FileARusCt, "Ct"},
                 {&THeadVarFss::FileARusTn, "Tn"},
                 {&THeadVarFss::FileARusSt, "St"}});
}

bool THeadVarFss::ProductFoldersSet() {
  struct TProduct {
    std::string THeadVarFss::*Folder;
    const char *Name;
  };
  // Each row ties a path field to the folder name that is also its key in ProductFolders. A new
  // row needs the array size raised too.
  static const std::array<TProduct, 10> Products{{
      {&THeadVarFss::PathMain, "Main"},
      {&THeadVarFss::PathPeople, "People"},
      {&THeadVarFss::PathTaxCard, "TaxCard"},
      {&THeadVarFss::PathMirv, "Mirv"},
      {&THeadVarFss::PathOrdel, "Ordel"},
      {&THeadVarFss::PathOrdelData, "Ordel/Data"},
      {&THeadVarFss::PathMirvan, "Mirvan"},
      {&THeadVarFss::PathMirvanData, "Mirvan/Data"},
      {&THeadVarFss::PathVesk10, "Vesk10"},
      {&THeadVarFss::PathVesk10Data, "Vesk10/Data"},
  }};
  std::vector<std::string> names;
  for (const TProduct &p : Products)
    names.push_back(p.Name);
  const bool all = ProductFoldersSet(names);
  // Every field is overwritten, so a folder that is missing now clears a path found earlier.
  for (const TProduct &p : Products)
    this->*p.Folder = ProductFolder(p.Name);
  return all;
}

bool THeadVarFss::FindRatesOfTariff(const std::string &Date, const std::string &Code,
                                    std::string &PFRF, std::string &FOMS, std::string &FSS) const {
  return FindOfTariff(Date, Code, {{"PFRF", &PFRF}, {"FOMS", &FOMS}, {"FSS", &FSS}});
}

bool THeadVarFss::FindRatesOfScale(const std::string &Value, const std::string &Book,
                                   const std::string &Date, const std::string &Kind,
                                   std::string &PFSt, std::string &SPFSt, std::string &MinS) const {
  return ReferenceRecordFind(PathSystem + Book + ".LXB", [&](TLxBase &r) {
    const std::string min = r.FieldGet("МИНС", "");
    const std::string max = r.FieldGet("МАКС", "");
    // Both limits are inclusive and a zero maximum means no upper limit. With steps 0 to 1000 and
    // 1000 to 0, the value 1000 takes whichever record comes first.
    if (!PeriodHolds(r, Date) || NumStrCompareSigned(min, Value) > 0 ||
        !(NumStrIsZero(max) || NumStrCompareSigned(Value, max) <= 0) ||
        StrTrim(r.FieldGet("ПРД", "")) != Kind)
      return false;
    PFSt = r.FieldGet("ПФСт", "");
    SPFSt = r.FieldGet("СПФСт", "");
    MinS = min;
    return true;
  });
}

bool THeadVarFss::TariffScaleRead(const std::string &Book, TTariffScale &Scale) const {
  const std::string name = PathSystem + Book + ".LXB";
  TLxBase base;
  base.FileNameSet(name);
  if (!base.Exists() || !base.BaseOpen())
    return false;
  // The steps gather in a local scale, so Scale stays untouched when the file is missing or won't
  // open. A file without usable records still gives true, with no steps.
  TTariffScale read;
  if (base.RecordGo(1))
    while (base.RecordNext())
      if (base.View())
        read.Steps.push_back({base.FieldGet("СТР", ""), base.FieldGet("КОН", ""),
                              base.FieldGet("МИНС", ""), base.FieldGet("МАКС", ""),
                              StrTrim(base.FieldGet("ПРД", "")), base.FieldGet("ФСС", ""),
                              base.FieldGet("СФСС", "")});
  base.BaseClose();
  Scale = std::move(read);
  return true;
}

const THeadVarFss::TTariffScale::TStep *
THeadVarFss::TTariffScale::Find(const std::string &Base, const std::string &Date,
                                const std::string &Kind) const {
  // Amounts are compared as strings, which padding to 15 characters makes agree with numeric
  // order: 900 becomes "000000000900.00" and sorts below "000000001000.00". This holds for amounts
  // that aren't negative.
  const auto amount = [](const std::string &T) {
    return StrPadLeft(StrOfFloat(2, FloatOfStr(T)), '0', 15);
  };
  const std::string b = amount(Base);
  // Here the minimum is inclusive and the maximum exclusive, so an amount on a shared border
  // belongs to the upper step; an empty maximum means no limit. Date is not padded and must have
  // all 8 digits.
  for (const TStep &s : Steps)
    if (StrPadRight(s.Start, '0', 8) <= Date && StrPadRight(s.End, '9', 8) >= Date &&
        amount(s.Min) <= b && (s.Max.empty() || amount(s.Max) > b) && s.Kind == Kind)
      return &s;
  return nullptr;
}

void THeadVarFss::InsuranceBaseLimit(const std::string &Year, std::string &Limit) {
  static const std::array<std::pair<int32_t, const char *>, 9> Limits{{
      {2010, "415000"},
      {2011, "463000"},
      {2012, "512000"},
      {2013, "568000"},
      {2014, "624000"},
      {2015, "670000"},
      {2016, "718000"},
      {2017, "755000"},
      {2018, "815000"},
  }};
  // Any year outside the table, those before 2010 included, leads to the box below and a limit of
  // "0".
  const int32_t year = IntOfStr(Year);
  for (const auto &[y, limit] : Limits)
    if (y == year) {
      Limit = limit;
      return;
    }
  MsgOKTextLast("Внимание!", "Продолжить",
                "\rДля 2019 и последующих годов\rТРЕБУЕТСЯ ОБНОВЛЕНИЕ!\r");
  Limit = "0";
}

// ---- THeadVarDecl -----------------------------------------------------------------------------

THeadVarDecl::THeadVarDecl(TK1Table K1)
    : THeadVar("Poyasn.rtf", "Orgs07a.dll"), FK1(std::move(K1)) {}

void THeadVarDecl::K1OfYearGet(const std::string &Year, std::string &K1) const {
  const int year = IntOfStr(Year);
  // With Other set, Years lists exceptions: only an exactly equal year replaces Other.
  if (!FK1.Other.empty()) {
    K1 = FK1.Other;
    for (const auto &[y, k1] : FK1.Years)
      if (year == y)
        K1 = k1;
    return;
  }
  if (FK1.Years.empty()) {
    K1 = year == 2017 ? "1.798" : "1.868";
    return;
  }
  // Here Years holds starting years and must be in ascending order, as the last entry not later
  // than the year wins. With entries for 2017 and 2019, 2018 takes the 2017 value, and 2016 takes
  // it too as the first entry.
  K1 = FK1.Years.front().second;
  for (const auto &[from, k1] : FK1.Years)
    if (year >= from)
      K1 = k1;
}

// ---- THeadVarIncome ---------------------------------------------------------------------------

THeadVarIncome::THeadVarIncome() : THeadVar("USN.rtf", "Orgs08a.dll") {
  DllFirmRuleSet("Orgs08a.dll", true);
}

// Each path is stored as soon as it resolves, so after false the earlier fields may be new while
// the later ones keep their old values. PathMirvanData is reached from PathSystem, the other two
// from PathApplication.
bool THeadVarIncome::PayrollFoldersSet() {
  std::string root = PathApplication, product, data = PathSystem;
  const std::string sep(1, OsPathSep);
  if (!FolderResolve(root, "..", false, false))
    return false;
  PathProducts = product = root;
  if (!FolderResolve(product, "Mirvan", false, false))
    return false;
  PathMirvan = product;
  if (!FolderResolve(data, ".." + sep + "Mirvan" + sep + "Data", false, false))
    return false;
  PathMirvanData = data;
  return true;
}

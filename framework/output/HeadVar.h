#pragma once
// The globals of a form plug-in: the values its entry points receive from the documents
// register and that all its windows read, and the small routines a plug-in family shares.
// THeadVar is what every family has; each family's plug-ins use one variant below, and each
// plug-in keeps one module-wide instance of it.
#include "framework/modules/DllAddrDir08a.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/modules/LxDllShared.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QComboBox;

// Combo boxes whose items read "code - text": the code is the part before the first "-",
// the text the part after it, both without their blanks. ItemIndex -1 gives the default.
void ComboCodeOfItemGet(const QComboBox *Combo, int ItemIndex, const std::string &Default,
                        std::string &Code);
void ComboTextOfItemGet(const QComboBox *Combo, int ItemIndex, const std::string &Default,
                        std::string &Text);
void ComboCodeGet(const QComboBox *Combo, const std::string &Default, std::string &Code);
void ComboTextGet(const QComboBox *Combo, const std::string &Default, std::string &Text);
// The first item whose code is exactly Code; -1 when none is.
int ComboCodeFind(const QComboBox *Combo, const std::string &Code);

// Compares a validity bound with a date as texts by character codes, the shorter of the two
// first filled on the right with Pad: a start bound "2017" is 20170000 with "0", an end bound
// 20179999 with "9". Negative when Bound sorts before Date, 0 when equal, positive after.
int DateBoundCompare(const std::string &Bound, const std::string &Date, char Pad);

// A module wrapper shared by the windows of a plug-in: the first Alarm creates it, the last
// Retreat frees it.
class THeadVar {
public:
  THeadVar(const std::string &PrintFileName, const std::string &DllFirmDefault);
  virtual ~THeadVar();
  THeadVar(const THeadVar &) = delete;
  THeadVar &operator=(const THeadVar &) = delete;

  // Folders and the organisations card file.
  std::string PathApplication, PathSystem, PathARus, PathSysDll;
  std::string FileFirmLxB;
  // The document's folder (ending with a separator) and the files derived from it.
  std::string PathJob, FileMain, FileInit, FilePrint;
  std::string Param;
  std::string FirmRef, FirmCode;
  // The document values given to Execute and given back when it ends.
  std::string Year, Period, Status, Date, Number;
  // The organisations module, its parameter, and its own parameter saved during Execute.
  std::string DllFirm, DllFirmParam, DllFirmParamSaved;
  std::string Print;     // viewer program
  std::string PathShabl; // templates folder of the barcode printer
  std::string PathLog;
  int32_t LogLevel = 0;
  // The caller's application icon as PNG bytes, handed on to every module Execute binds.
  std::string IconPng;

  // The document folder's print file name that JobFileNamesSet uses.
  void PrintFileNameSet(const std::string &Name) { FPrintFileName = Name; }
  // PathJob, then the file names derived from it.
  void PathJobSet(const std::string &Path);
  bool JobFileNamesSet();
  void ParamSet(const std::string &Value) { Param = Value; }
  // What the buffer of ParamGet holds: at most 1023 characters.
  std::string ParamGet() const;
  // FirmCode is the text after the last occurrence of the reference's first character.
  void FirmRefSet(const std::string &Ref);
  // Stores the organisations module's name, or keeps the default when the rule says so.
  void DllFirmSet(const std::string &Name);
  // The default name (DllFirm becomes it) and whether DllFirmSet keeps it whatever it is given.
  void DllFirmRuleSet(const std::string &Default, bool Kept);

  // The folders of the maker's other products below PathSystem's parent, each a name such as
  // "Ordel" or "Ordel/Data" (a data folder only inside its product's folder). Each is only
  // looked up (house decision 4): a missing one is never made and hides none of the others.
  // ProductFolders maps each name to its full path ending with a separator, or to an empty text
  // when it is not there; true only when every one was found.
  std::string PathProducts;
  std::map<std::string, std::string> ProductFolders;
  bool ProductFoldersSet(const std::vector<std::string> &Folders);
  // The folder found for Name; empty when it was not there or not looked up.
  std::string ProductFolder(const std::string &Name) const;

  // The first record of the tariff book "Ktrf.LXB" in PathSystem in force on Date (YYYYMMDD)
  // with that code gives each of Fields the value of its key (empty when the record lacks
  // it). False, the values unchanged, when no record is in force or the book cannot be read.
  bool FindOfTariff(const std::string &Date, const std::string &Code,
                    std::initializer_list<std::pair<const char *, std::string *>> Fields) const;
  bool FindFieldOfTariff(const std::string &Date, const std::string &Code, const std::string &Field,
                         std::string &Value) const {
    return FindOfTariff(Date, Code, {{Field.c_str(), &Value}});
  }

  void DllOrgs08aAlarm() { Orgs08a.Alarm(); }
  void DllOrgs08aRetreat() { Orgs08a.Retreat(); }
  TDllOrgs08a *DllOrgs08a() const { return Orgs08a.Dll(); }
  uint32_t DllOrgs08aCount() const { return Orgs08a.Count(); }

private:
  std::string FPrintFileName;
  std::string FDllFirmDefault;
  bool FDllFirmKept = false;
  TLxDllShared<TDllOrgs08a> Orgs08a;
};

// Path becomes the full path of its subfolder Name, ending with a separator. Path itself is
// entered with the retry box; Name is only looked up (house decision 4): the folders of other
// products are never made here, and a missing one answers false with Path unchanged.
bool SubfolderEnter(std::string &Path, const std::string &Name);

// The social insurance and pension plug-ins.
class THeadVarFss : public THeadVar {
public:
  // The organisations module is always Orgs08a.
  THeadVarFss();

  // Reference files of the system folder.
  std::string FileDocumentCod, FileStatusCod, FileCountryCod;
  std::string FileProfitMod, FileDeductMod, FileIncomTaxMod;
  void SystemFileNamesSet();
  // The address directory's abbreviations table and the name prefixes of its tables.
  std::string FileSocrBase, FileARusRg, FileARusDt, FileARusCt, FileARusTn, FileARusSt;
  void ARusFileNamesSet();

  // Folders of the maker's payroll and personnel products beside the suite, each a full path
  // ending with a separator, empty when the product is not there.
  std::string PathMain, PathPeople, PathTaxCard, PathMirv;
  std::string PathOrdel, PathOrdelData; // personnel product and its data
  std::string PathMirvan, PathMirvanData, PathVesk10, PathVesk10Data;
  // The folder list of this family, looked up as the base does; true only when every one was
  // found.
  bool ProductFoldersSet();
  using THeadVar::ProductFoldersSet;

  // The rates of the first tariff of "Ktrf.LXB" in force on Date with that code.
  bool FindRatesOfTariff(const std::string &Date, const std::string &Code, std::string &PFRF,
                         std::string &FOMS, std::string &FSS) const;
  // The first step of the scale PathSystem + Book + ".LXB" in force on Date, of the kind,
  // whose range holds Value (a decimal text).
  bool FindRatesOfScale(const std::string &Value, const std::string &Book, const std::string &Date,
                        const std::string &Kind, std::string &PFSt, std::string &SPFSt,
                        std::string &MinS) const;
  // A scale read by the person's tariff code (ПРД), as the 2011-2015 forms read it: the steps
  // of PathSystem + Book + ".LXB" from its second record on, read once.
  struct TTariffScale {
    struct TStep {
      std::string Start, End, Min, Max, Kind, Rate, Fixed; // СТР КОН МИНС МАКС ПРД ФСС СФСС
    };
    std::vector<TStep> Steps;
    // The first step in force on Date (YYYYMMDD: "СТР" filled with "0" not after it, "КОН"
    // filled with "9" not before it) of the tariff Kind (the trimmed "ПРД") whose range holds
    // Base: "МИНС" not above it, "МАКС" empty or above it, the amounts compared as texts of two
    // decimals filled with "0" to 15; none: nullptr.
    const TStep *Find(const std::string &Base, const std::string &Date,
                      const std::string &Kind) const;
  };
  // False when the book is missing or cannot be read.
  bool TariffScaleRead(const std::string &Book, TTariffScale &Scale) const;
  // The yearly limit of the insurance contribution base; "0" after a message for a year the
  // table does not know.
  static void InsuranceBaseLimit(const std::string &Year, std::string &Limit);
};

// The declaration plug-ins.
class THeadVarDecl : public THeadVar {
public:
  // K1 of the imputed income tax by year, as one edition's table: years in ascending order,
  // each with its coefficient text. Without Other a year takes the row of the last year not
  // after it (a year before the first takes the first); with Other a year the table does not
  // name takes Other.
  struct TK1Table {
    std::vector<std::pair<int, std::string>> Years;
    std::string Other;
    TK1Table() = default;
    TK1Table(std::initializer_list<std::pair<int, std::string>> YearsOf, std::string OtherOf = {})
        : Years(YearsOf), Other(std::move(OtherOf)) {}
  };
  explicit THeadVarDecl(TK1Table K1 = {});

  void DllAddrDir08aAlarm() { AddrDir08a.Alarm(); }
  void DllAddrDir08aRetreat() { AddrDir08a.Retreat(); }
  TDllAddrDir08a *DllAddrDir08a() const { return AddrDir08a.Dll(); }
  uint32_t DllAddrDir08aCount() const { return AddrDir08a.Count(); }

  // The deflator coefficient K1 of the imputed income tax for the year by the edition's table;
  // an empty table without Other gives "1.798" for 2017 and "1.868" for every other year.
  void K1OfYearGet(const std::string &Year, std::string &K1) const;
  std::string K1OfYear(const std::string &Year) const {
    std::string k1;
    K1OfYearGet(Year, k1);
    return k1;
  }

private:
  TK1Table FK1;
  TLxDllShared<TDllAddrDir08a> AddrDir08a;
};

// The income tax calculation plug-ins.
class THeadVarIncome : public THeadVar {
public:
  // The organisations module is always Orgs08a.
  THeadVarIncome();

  // The payroll product's folders: the products root beside the program folder, the product
  // folder in it and its data folder; each only looked up (house decision 4).
  std::string PathProducts, PathMirvan, PathMirvanData;
  bool PayrollFoldersSet();
};

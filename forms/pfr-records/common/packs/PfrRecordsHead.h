#pragma once
// The globals of the personal-records plug-ins that keep SZV-6 packs (2010 to 2013) beyond the
// kit host's: the self mode, the period and the sums that the parameters window sets, the
// open parameters window that the packs' windows read, the pack counters and the counted
// wrappers of the outside modules the packs' windows hold.
#include "forms/pfr/common/PfrReport.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/modules/DllRefBooks10a.h"
#include "framework/modules/DllServicePeriods08a.h"
#include "framework/modules/LxDllShared.h"
#include "framework/output/HeadVar.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace pfrpacks {

class TFormRekv;

// The Rekv.LXB keys of the report's 18 sums, in the order the parameters window hands them on.
inline constexpr std::array<const char *, 18> ReportSumKeys = {
    "СНд", "СУд", "ННд", "НУд", "СН",  "СУ",  "НН",  "НУ",  "СПп",
    "НПп", "СУп", "НУп", "УСп", "УНп", "ОСп", "ОНп", "дСп", "дНп"};

class TPfrRecordsHead : public THeadVarFss {
public:
  TPfrRecordsHead();

  bool SelfMode = false; // "ФЛ / ИП за себя"
  int32_t SumDecimals = 2;
  // The number of the reporting period and its first and last day (YYYYMMDD).
  std::string PeriodNumber, PeriodBegin, PeriodEnd;
  // The texts of the sums, by ReportSumKeys.
  std::array<std::string, 18> ReportSums;
  // The sum of a key; false for a key not among them.
  bool ReportSum(const std::string &Key, std::string &Value) const;
  // The parameters window while Execute shows it.
  TFormRekv *FormRekv = nullptr;

  // The pack counters live in the module's report holder, which the packs' units share:
  // the highest plain pack number (never below the document's number) and the highest
  // debt pack number.
  static pfr::TPfrReport &Report() { return pfr::PfrReport(); }
  static std::string LastPackNumber() { return Report().PackNumberMax; }
  static std::string LastDebtPackNumber() { return Report().DebtPackNumberMax; }

  // The counted wrappers: the first Alarm creates, the last Retreat frees.
  static void DllRefBooks10aAlarm() { LxDllSharedOf<TDllRefBooks10a>().Alarm(); }
  static void DllRefBooks10aRetreat() { LxDllSharedOf<TDllRefBooks10a>().Retreat(); }
  static TDllRefBooks10a *DllRefBooks10a() { return LxDllSharedOf<TDllRefBooks10a>().Dll(); }
  static void DllServicePeriods08aAlarm() { LxDllSharedOf<TDllServicePeriods08a>().Alarm(); }
  static void DllServicePeriods08aRetreat() { LxDllSharedOf<TDllServicePeriods08a>().Retreat(); }
  static TDllServicePeriods08a *DllServicePeriods08a() {
    return LxDllSharedOf<TDllServicePeriods08a>().Dll();
  }
  static void DllAddrDir08aAlarm() { LxDllSharedOf<TDllAddrDir08a>().Alarm(); }
  static void DllAddrDir08aRetreat() { LxDllSharedOf<TDllAddrDir08a>().Retreat(); }
  static TDllAddrDir08a *DllAddrDir08a() { return LxDllSharedOf<TDllAddrDir08a>().Dll(); }

  // The personnel and funds products' data folders as the host found them; empty when missing.
  std::string OrdelData() const { return ProductFolder("Ordel/Data"); }
  std::string Vesk10Data() const { return ProductFolder("Vesk10/Data"); }
};

// The other products' folders the host looks up for these plug-ins.
inline const std::vector<std::string> &PfrRecordsProductFolders() {
  static const std::vector<std::string> folders = {"Ordel/Data", "Vesk10/Data"};
  return folders;
}

std::unique_ptr<THeadVar> PfrRecordsHeadMake();

} // namespace pfrpacks

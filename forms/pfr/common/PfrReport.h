#pragma once
// The report values of an open calculation and its pack counters, one holder for the whole
// module: the calculation window sets them from its fields before it opens a pack register or
// a file writer, and the registers, the legacy packs and the writers read the same object.
#include <cstdint>
#include <string>

namespace pfr {

class TPfrReport {
public:
  std::string ReportYear;      // four digits, filled with "0"
  std::string ReportPeriod;    // "03", "06", "09" or "12"
  std::string ReportDate;      // YYYYMMDD
  std::string ReportRegNumber; // the registration number in the fund, as typed
  std::string ReportINN, ReportKPP;
  std::string ReportFirmName, ReportNameShort;
  std::string ReportForma;
  std::string ReportBossJob, ReportBossName0, ReportBossName1, ReportBossName2;

  // Pack numbering, integer texts: the base the highest number starts from, the highest pack
  // number in use and the highest number N of the debt packs "Dolg" + N.
  std::string PackNumberBase, PackNumberMax, DebtPackNumberMax;

  // The year as stored: blanks removed, filled on the left with "0" to four characters, a
  // longer text keeping its last four.
  void ReportYearSet(const std::string &Year);
  // The period as two digits (CodeTwoDigits).
  void ReportPeriodSet(const std::string &Period);
  // A valid YYYYMMDD date, else today's.
  void ReportDateSet(const std::string &YMD);
  // The next pack number: the highest in use raised by one, kept as the highest.
  int32_t PackNumberNext();
  // Every value empty.
  void Clear();
};

// The module's one holder.
TPfrReport &PfrReport();

} // namespace pfr

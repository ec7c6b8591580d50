#pragma once
// One person of the funds product's DedUzav.LXB added into the sums of a section 2.1 tariff
// block: the months into the previous period and the last three, the pension and medical
// exemptions, the running base against the limit. Whether a person belongs to the block is
// the edition's fit test.
#include "forms/common/FundsReaders.h"
#include "forms/common/PersonnelReaders.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class THeadVarFss;

namespace pfr {

// The persons of a year's DedUzav.LXB of the funds product and the cards of its Main.LXB of
// the personnel product (read once, found by К).
struct TImportSources {
  std::unique_ptr<TPersonnelCards> Cards;
  std::vector<TDedUzavPerson> Persons;
  std::string Funds, Personnel; // the two files
};
// How an edition names the two products when their files are missing: the box's head (the
// missing files follow it after an empty line) and the log line.
struct TImportSourcesTexts {
  std::string Missing = "\rНет Баз Данных программ\r\"Сотрин\" и \"Страхвес\"!\r";
  std::string Log = " Нет БД программ \"Сотрин\" и \"Страхвес\"";
};
// Both files are looked at and read before anything is cleared; false after the box that
// names what is missing or does not open.
bool ImportSourcesRead(const THeadVarFss *Head, const std::string &Year, TImportSources &Sources,
                       const TImportSourcesTexts &Texts = {});

// The columns of a section 2 row: the total, the previous period, months 1 to 3 of the last
// three.
inline constexpr int Import21Columns = 5;
using TImport21Row = std::array<std::string, Import21Columns>;

// The block's sums by row: "200", "201", "202", "203", "210", "211", "212", "213" amounts,
// "207", "208", "216" person counts.
using TImport21Sums = std::map<std::string, TImport21Row>;

struct TImport21 {
  int Months = 3;          // of the period: 3, 6, 9 or 12
  std::string Limit = "0"; // the pension base limit of the year
  int Year = 0;
  // Whether the person's tariff code of the funds product fits the block.
  std::function<bool(const std::string &Tariff)> Fits;
  // The medical excess over the limit into row 213 for a year up to 2014 (not counted); the
  // medical persons' count of row 216.
  bool MedicalExcess = false, Count216 = true;
  // A medical exemption code outside "8.", "9.1." and "9.2.": told, and the person's medical
  // exemptions read no further.
  std::function<void()> MedicalFault;
};

// Adds the person to Sums; false, Sums unchanged, when the fit test refuses the person.
bool Import21PersonAdd(const TDedUzavPerson &Person, const TImport21 &Import, TImport21Sums &Sums);

// The five columns of a person's monthly key (or of the monthly values of a group) over the
// period's months: the total, the months before the last three, the last three.
TImport21Row PeriodColumns(const std::function<std::string(int Month)> &MonthValue, int Months);

// The block of the forms of 2012 and 2013, whose rows go by the person's age and stay: rows
// 201 to 233 by group (born 1966 and older, 1967 and younger, foreigners staying for a time),
// the bases 240 and 241, the medical rows 271 to 276 and the counts 260 and 261.
struct TImportAge {
  int Months = 3;
  std::string Limit = "568000";
  // Whether the person's tariff code of the funds product fits the block.
  std::function<bool(const std::string &Tariff)> Fits;
  // Whether the tariff code marks a foreigner staying for a time (2013: "ВП" or "ВЖ" at its
  // end; 2012: "И").
  std::function<bool(const std::string &Tariff)> Foreign;
  // The funded-part rate of the person's birth date and tariff code: 0 for the older group,
  // above 0 for the younger; below 0 posts the person into no pension row.
  std::function<long double(const std::string &BirthDate, const std::string &Tariff)> FundedRate;
  // 2013: row 260 counts the persons paid, 261 those over the limit; 2012: 260 those over it.
  bool CountPaid = true;
  // A medical exemption code outside "8.", "9.1." and "9.2.": told, that group left out.
  std::function<void()> MedicalFault;
};
// Adds the person to Sums (rows "201" ... "276"); false, Sums unchanged, when the fit test
// refuses the person.
bool ImportAgePersonAdd(const TDedUzavPerson &Person, const std::string &BirthDate,
                        const TImportAge &Import, TImport21Sums &Sums);

// A person of the reduced tariff for the disabled: the names of the personnel card, the
// certificates that count at the period's end (issue and end date), the payments by column
// and the log text of the person.
struct TDisabledPerson {
  std::string Surname, Name, Patronymic;
  std::vector<std::pair<std::string, std::string>> Certificates;
  TImport21Row Paid;
  // The payments of months 1 to the period's last, as read.
  std::vector<std::string> Months;
  std::string Text;
};
// The certificates of a personnel card that count at End: those whose иДН is not after and
// whose иДК is not before it (compared as text), in the card's order.
std::vector<std::pair<std::string, std::string>> CertificatesAt(const TForeignRecord &Card,
                                                                const std::string &End);

// The persons of the funds product whose tariff code fits (Fits), in file order. A
// certificate counts when its иДН is not after and its иДК not before Year + Period + "31"
// (compared as text); a person without a card keeps empty names and no certificates.
std::vector<TDisabledPerson>
DisabledPersonsImport(const TImportSources &Sources, const std::string &Year,
                      const std::string &Period,
                      const std::function<bool(const std::string &Tariff)> &Fits);

} // namespace pfr

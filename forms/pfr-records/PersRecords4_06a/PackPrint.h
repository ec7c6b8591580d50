#pragma once
// The printed SZV-4 pack: one RTF document of the ADV-6-1 inventory, the list of insured
// persons and, for the first form, an SZV-4-1 form a person on its own page, for the second
// form SZV-4-2 sheets of ten persons; each part from a new page.
#include "forms/common/RtfPage.h"
#include "forms/pfr-records/PersRecords4_06a/SpisFiles.h"

#include <array>
#include <functional>
#include <string>

namespace persrecords4_06a {

struct TPackPrintInput {
  TSzv4Requisites Requisites;
  std::string BossJob, BookJob;
  std::array<std::string, 3> Boss, Book; // surname, first name, patronymic
  std::string PeriodBegin, PeriodEnd;    // YYYYMMDD; empty when not a date
  std::string PackNumber, CategoryCode, InfoKind;
  bool IsSzv41 = true;
  std::string InsuranceTotal, SavingsTotal; // the list's totals as shown
  std::string DateYMD;                      // the document date
  std::function<int32_t()> LineCount;
  // The card of list line Line (from 0); an unreadable one prints empty.
  std::function<TCardRead(int32_t Line, TLxBInfo &Card)> LineRead;
  // The surname, given name and patronymic list line Line shows (the list of insured persons
  // prints them as the list shows them, whether the card can be read or not).
  std::function<std::array<std::string, 3>(int32_t Line)> LineNames;
  std::function<void(const std::string &)> Progress; // "i / n", then empty
};

// The sheets of the second form: ten persons a sheet.
inline constexpr int32_t Szv42SheetPersons = 10;
int32_t Szv42Sheets(int32_t Persons);

// A YYYYMMDD date as the prints write it, DD/MM/YYYY without a check: a shorter text gives
// what it has.
std::string PackPrintDate(const std::string &YMD);
// Years, months and days as "1 год. 2 мес. 3 дн.", each part only when given.
std::string PackPrintDuration(const std::string &Years, const std::string &Months,
                              const std::string &Days);

void PackRtfWrite(TRtfPage &Page, const TPackPrintInput &Input);

} // namespace persrecords4_06a

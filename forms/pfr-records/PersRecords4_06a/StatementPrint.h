#pragma once
// The printed ADV-11 statement: the insurer's requisites, the counts, the statement's four
// tables with their totals and the signatures, one RTF document named by the pack.
#include "forms/common/RtfPage.h"
#include "forms/pfr-records/PersRecords4_06a/StatementFiles.h"

#include <array>
#include <string>

namespace persrecords4_06a {

struct TStatementPrint {
  std::string RegNumber, Inn, Kpp, Name, Year;
  std::string BookJob, BossJob;
  std::array<std::string, 3> Book, Boss; // surname, first name, patronymic
  std::string StatementDate;             // as entered, DD.MM.YYYY
  std::string Pack, PackCount, PersonCount, TariffCode;
  std::array<TAdvList, AdvTableCount> Lists;
  std::string DateYMD; // the document date
};

// "05 Июля 2004" for a valid entered date; the entry as it stands otherwise.
std::string StatementDateInWords(const std::string &Entered);
// A sum as printed: the text trimmed, nothing for a zero.
std::string StatementSumText(const std::string &Text);

void StatementRtfWrite(TRtfPage &Page, const TStatementPrint &Statement);

} // namespace persrecords4_06a

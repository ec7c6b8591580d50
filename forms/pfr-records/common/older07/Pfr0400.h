#pragma once
// Records of the pension fund's older flat exchange files, format 04.00: one line a record,
// fields joined by "," without blanks, text fields in double quotes, number fields bare, dates
// DD/MM/YYYY. The lines are built in windows-1251; the writer window saves them in code page
// 866 (TEFFileCodePage::Cp866). The head records that open every such file stand here too.
#include <cstdint>
#include <string>

namespace pfrrecords {

class TPfr0400Record {
public:
  // A record opens with its quoted name.
  explicit TPfr0400Record(const std::string &Name) { Text(Name); }

  // A quoted field. The format has no escape for a double quote: one inside a value would end
  // the field early and shift every field after it, so it is written as an apostrophe; a CR or
  // LF would end the record, so it is written as a blank.
  TPfr0400Record &Text(const std::string &Value);
  // A bare field, written as it is; a comma, CR or LF inside it is written as a blank and a
  // double quote as an apostrophe, so that it stays one field.
  TPfr0400Record &Bare(const std::string &Value);
  // A quoted date from YYYYMMDD; empty when the text is no valid date.
  TPfr0400Record &Date(const std::string &YMD);
  // Count quoted empty fields.
  TPfr0400Record &Empty(int Count);

  const std::string &Line() const { return FLine; }

private:
  void Separate();
  std::string FLine;
};

// A YYYYMMDD date as DD/MM/YYYY; empty when it is no valid date.
std::string Pfr0400Date(const std::string &YMD);

// The registration number trimmed and taken after its first "-" (whole without one), filled on
// the left with "0" to six characters or cut to its last six: 087-001-123456 gives 123456.
std::string Pfr0400Reg6(const std::string &RegNumber);
// The 8.3 name of a pack's file: Reg6, the first two characters of the pack number as five,
// "." and its last three (087-001-123456 and pack 12 give 12345600.012).
std::string Pfr0400FileName(const std::string &RegNumber, const std::string &Pack);

// The head records. The header names the preparing program and its version (YYMMDD).
std::string Pfr0400Header(const std::string &Program, const std::string &Version);
// The insurer: the name trimmed; the KPP bare.
std::string Pfr0400Insurer(const std::string &RegNumber, const std::string &Inn,
                           const std::string &Kpp, const std::string &Name);
// The pack with its inventory of kind Inventory ("ОП61"), dated; the pack number as typed.
std::string Pfr0400Pack(const std::string &Pack, const std::string &Inventory,
                        const std::string &DateYMD);
// The kind of the pack's documents and how many follow.
std::string Pfr0400DocKind(const std::string &Kind, int32_t Count);

} // namespace pfrrecords

#include "forms/pfr-records/common/older07/Pfr0400.h"

#include "forms/pfr/common/PfrCodes.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

namespace pfrrecords {

void TPfr0400Record::Separate() {
  if (!FLine.empty())
    FLine += ',';
}

TPfr0400Record &TPfr0400Record::Text(const std::string &Value) {
  Separate();
  // Fault mended: a line break would split the record and a double quote would end the field
  // early, so the fund read other fields than written. The break becomes a blank, the quote an
  // apostrophe.
  const std::string oneLine = StrCharReplace(StrCharReplace(Value, '\r', ' '), '\n', ' ');
  FLine += '"' + StrCharReplace(oneLine, '"', '\'') + '"';
  return *this;
}

TPfr0400Record &TPfr0400Record::Bare(const std::string &Value) {
  Separate();
  // Fault mended: a comma in a bare value (a document number typed "12,34") split the field in
  // two, and a double quote opened a field the reader closed elsewhere, so every field after it
  // shifted. The comma and the breaks become blanks, the quote an apostrophe.
  std::string oneField = Value;
  for (char &c : oneField)
    if (c == ',' || c == '\r' || c == '\n')
      c = ' ';
  FLine += StrCharReplace(oneField, '"', '\'');
  return *this;
}

TPfr0400Record &TPfr0400Record::Date(const std::string &YMD) { return Text(Pfr0400Date(YMD)); }

TPfr0400Record &TPfr0400Record::Empty(int Count) {
  for (int k = 0; k < Count; ++k)
    Text("");
  return *this;
}

std::string Pfr0400Date(const std::string &YMD) { return YMDToDateTextSep(YMD, "/", ""); }

std::string Pfr0400Reg6(const std::string &RegNumber) {
  const std::string trimmed = StrTrim(RegNumber);
  const std::string group = StrAfterOrAll(trimmed, "-");
  return StrRight(StrPadLeft(group, '0', 6), 6);
}

std::string Pfr0400FileName(const std::string &RegNumber, const std::string &Pack) {
  const std::string pack5 = pfr::PackNumberPad(StrTrim(Pack));
  return Pfr0400Reg6(RegNumber) + StrLeft(pack5, 2) + "." + StrRight(pack5, 3);
}

std::string Pfr0400Header(const std::string &Program, const std::string &Version) {
  return TPfr0400Record("ЗГЛВ").Text("04.00").Text(Program).Text(Version).Line();
}

std::string Pfr0400Insurer(const std::string &RegNumber, const std::string &Inn,
                           const std::string &Kpp, const std::string &Name) {
  return TPfr0400Record("РБТД")
      .Text("РБТД")
      .Text(RegNumber)
      .Text(Inn)
      .Bare(Kpp)
      .Text(StrTrim(StrCharReplace(Name, '"', '\'')))
      .Line();
}

std::string Pfr0400Pack(const std::string &Pack, const std::string &Inventory,
                        const std::string &DateYMD) {
  TPfr0400Record r("ПАЧК");
  r.Bare(Pack).Text("ОПИСЬ").Text(Inventory).Date(DateYMD).Bare("1").Bare("0").Empty(5);
  for (const char *constant : {"0", "0", "0", "0", "0.00", "0.00", "0.00", "0", "0"})
    r.Bare(constant);
  return r.Line();
}

std::string Pfr0400DocKind(const std::string &Kind, int32_t Count) {
  return TPfr0400Record("ТИПД").Text(Kind).Bare(StrOfInt(Count)).Line();
}

} // namespace pfrrecords

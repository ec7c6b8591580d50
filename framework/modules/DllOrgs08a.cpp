/*
 * Prefixes a bare card code with the blank group to form a reference, asks the module for one
 * field and shapes the answer. Text results end up empty on failure, while address parts are
 * handed over as the output buffers themselves. The two firm name calls share one routine and
 * differ only in its capitalising flag.
 */
#include "framework/modules/DllOrgs08a.h"

#include "framework/storage/LxStr.h"

namespace {
const std::string NoGroup = "\\ \\";
} // namespace

void TDllOrgs08a::CodeValueGet(const char *Entry, const std::string &Code, std::string &Value) {
  Value.clear();
  if (!FuncCloneStrBufCall(Entry, NoGroup + Code, Value, 1024))
    Value.clear();
}

void TDllOrgs08a::FirmNameGet(const std::string &Code, std::string &Name, bool Cap) {
  Name.clear();
  const std::string ref = NoGroup + Code;
  std::string type;
  if (!FindTypeOfCard(ref, type))
    return;
  if (IntOfStr(type) != 1) {
    if (!FuncCloneStrBufCall("FindUNameOfCard", ref, Name, 1024))
      Name.clear();
    return;
  }
  // Each part starts as a fresh string, so a missing one is skipped and adds no blank: "ABC", "",
  // "DEF" gives "ABC DEF", or "Abc Def" with Cap.
  for (const char *entry : {"FindFNameOfCard", "FindFName1OfCard", "FindFName2OfCard"}) {
    std::string part;
    FuncCloneStrBufCall(entry, ref, part, 1024);
    part = StrTrim(part);
    if (part.empty())
      continue;
    if (Cap)
      part = StrFirstUpper(StrToLower(part));
    if (!Name.empty())
      Name += ' ';
    Name += part;
  }
}

void TDllOrgs08a::FindFirmNameOfCard(const std::string &Code, std::string &Name) {
  FirmNameGet(Code, Name, false);
}

void TDllOrgs08a::FindFirmNameCapOfCard(const std::string &Code, std::string &Name) {
  FirmNameGet(Code, Name, true);
}

void TDllOrgs08a::FindBornYearOfCard(const std::string &Code, std::string &Year) {
  std::string text;
  // Trimming precedes the cut, so " 19800115" still yields "1980".
  if (FuncCloneStrBufCall("FindBornYMDOfCard", NoGroup + Code, text, 1024))
    Year = StrLeft(StrTrim(text), 4);
  else
    Year.clear();
}

bool TDllOrgs08a::FindARusOfG(const std::string &Code, TAddressParts &Parts) {
  std::array<std::string *, AddressPartCount> outs;
  std::array<int32_t, AddressPartCount> maxLens;
  for (int i = 0; i < AddressPartCount; ++i) {
    outs[i] = &Parts[i];
    maxLens[i] = 1023;
  }
  return LxCountedPairsCall<AddressPartCount>(Entry<TLxFuncARusOfG>("FindARusOfG"), Clone(),
                                              NoGroup + Code, outs, maxLens);
}

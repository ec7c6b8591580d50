#pragma once
// The address directory AddrDir08a and the one-line address built from the 21 address parts.
#include "framework/modules/LxDllFrm.h"

#include <array>
#include <string>
#include <vector>

// The 21 address parts, in this order everywhere: country code and name, postal index,
// region, district, city, settlement and street (each code, name, abbreviation), house,
// building, flat.
inline constexpr int AddressPartCount = 21;
using TAddressParts = std::array<std::string, AddressPartCount>;
// Their keys, which the organisation cards carry too.
extern const std::array<const char *, AddressPartCount> AddressPartKeys;

class TDllAddrDir08a : public TLxDllFrm {
public:
  LX_DLL_CLONE_STR_SETTER(PathAppSet)
  LX_DLL_CLONE_STR_SETTER(PathSystemSet)
  LX_DLL_CLONE_STR_SETTER(PathARusSet)
  LX_DLL_CLONE_STR_SETTER(PathSysDllSet)

  // The module's address window with the current parts; on true every part is taken back.
  bool Execute(const std::string &Caption, const std::string &Title, const std::string &Extra,
               TAddressParts &Parts);
  // The module's check of an address. Messages gets the lines of its text, whatever the
  // answer; false and no lines when the module or its entry is missing.
  bool Verify(std::vector<std::string> &Messages, const TAddressParts &Parts);
  // The country chooser, with the current code and name going in.
  bool CountryExecuteKod(const std::string &Caption, std::string &Code, std::string &Name) {
    return FuncCloneStrBuf2Call("CountryExecuteKod", Caption, Code, 1023, Name, 1023);
  }
  // The country's name for a code; Default when the module does not know it.
  void CountryNameOfKod(const std::string &Code, const std::string &Default, std::string &Name);
};

// One part of an address line.
struct TAddressLinePart {
  bool Show = false;
  int32_t Position = 0;  // slot 0..9
  int32_t Placement = 0; // 0: Whole as it is; else Value with Abbrev after (>0) or before (<0)
  std::string Whole, Value, Abbrev;
};

// Joins the ten parts into one line: parts of one slot concatenated, slots joined by
// Separator; KeepEmpty puts a separator before every slot after the first, empty or not. The
// second part contributes only its Value.
void AddressTextBuild(const std::string &Separator, bool KeepEmpty,
                      const std::array<TAddressLinePart, 10> &Parts, std::string &Result);
// How one of the ten parts of a line is taken from the 21 address parts: its slot and
// placement, the indices of its whole text, value and abbreviation in the 21 (-1: none) and
// the fixed abbreviation used when it has no abbreviation index. A part shows when its value
// is not empty.
struct TAddressLineRow {
  int32_t Position, Placement;
  int Whole, Value, Abbrev;
  const char *Fixed;
};
using TAddressLineRows = std::array<TAddressLineRow, 10>;
// The line of the 21 parts that the rows describe.
std::string AddressLineOf(const TAddressParts &Parts, const std::string &Separator, bool KeepEmpty,
                          const TAddressLineRows &Rows);
// The address line the suite shows for the 21 parts.
std::string AddressLine(const TAddressParts &Parts);

#pragma once
// The engine of the payroll product's stand-ins: each instance's folders, file name, year and
// months as the callers' TLordDll setters hand them over, and, for PayTotals16a and
// PayTotals08a, the income tax sets computed from the year's data file (PayTotalsData.h). Each
// module exports the sets its callers use (the macros at the end): both the NDFL215 set;
// PayTotals16a the NDFL616 set and four folders, the data folder being the "Mirvan/Data/" of its
// database folder; PayTotals08a the NDFL2 set, its program and data folders.
//
// Setters take any instance the module handed out; the sets answer only an activated one, and
// each answer only after its own calculation and until its Free. An unknown instance, person or
// rate answers false or 0; a text goes only into a buffer that holds all of it.
#include "framework/modules/LxExport.h"
#include "outside/common/OutsideModule.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace paytotals {

// The instance's texts and numbers that the setters store.
enum class TText {
  PathLxBase,
  PathBD,
  PathSys,
  PathExp,
  PathApp,
  PathData,
  FileName,
  PrnApp,
  OKTMO,
  KPP,
  Count
};
enum class TNumber { Year, Month, MonthMax, Count };
void TextSet(int32_t Index, TText Which, const char *Name, const char *Value);
void NumberSet(int32_t Index, TNumber Which, const char *Name, int32_t Value);
// What an activated instance was told; empty for any other.
std::string TextOf(int32_t Index, TText Which);
// The file Name in the year's folder of an activated instance's data folder; empty for any
// other instance, or without a data folder or a year.
std::string YearFileOf(int32_t Index, const std::string &Name);
// A text answer, only into a counted buffer that holds all of it.
TLxBool TextAnswer(char *Buf, int32_t *Len, const std::string &Text);

int32_t NDFL215Calculate(int32_t Index, const char *Persons);
int32_t NDFL215Select(int32_t Index);
TLxBool NDFL215Tax(int32_t Index, const char *Person, char *Buf, int32_t *Len);
TLxBool NDFL215Define(int32_t Index, const char *Person, const char *Rate);
int32_t NDFL215Memory(int32_t Index);
TLxBool NDFL215Get(int32_t Index, char *Buf, int32_t *Len);
void NDFL215Free(int32_t Index);

int32_t NDFL2CalculateOfOrdel(int32_t Index, const char *Separator, const char *Persons);
TLxBool NDFL2TaxOfKOrdel(int32_t Index, const char *Person, char *Buf, int32_t *Len);
int32_t NDFL2MemorySizeOfKOrdelTax(int32_t Index, const char *Person, const char *Rate);
TLxBool NDFL2OfKOrdelTax(int32_t Index, const char *Person, const char *Rate, char *Buf,
                         int32_t *Len);
void NDFL2Free(int32_t Index);

int32_t NDFL616Calculate(int32_t Index);
int32_t NDFL616Memory(int32_t Index);
TLxBool NDFL616Get(int32_t Index, char *Buf, int32_t *Len);
void NDFL616Free(int32_t Index);

} // namespace paytotals

#define PAYTOTALS_TEXT_SETTER(Name, Which)                                                         \
  LX_EXPORT void Name(int32_t Index, const char *S) {                                              \
    LxGuard([&] { paytotals::TextSet(Index, paytotals::TText::Which, #Name, S); });                \
  }
#define PAYTOTALS_NUMBER_SETTER(Name, Which)                                                       \
  LX_EXPORT void Name(int32_t Index, int32_t N) {                                                  \
    LxGuard([&] { paytotals::NumberSet(Index, paytotals::TNumber::Which, #Name, N); });            \
  }
#define PAYTOTALS_FREE(Name)                                                                       \
  LX_EXPORT void Name(int32_t Index) {                                                             \
    LxGuard([&] { paytotals::Name(Index); });                                                      \
  }

// What both modules export: the instance protocol, the log and icon, the viewer, year and
// month, and the NDFL215 set.
#define PAYTOTALS_EXPORTS(Prefix)                                                                  \
  OUTSIDE_MODULE_EXPORTS(Prefix)                                                                   \
  PAYTOTALS_TEXT_SETTER(PrnAppSet, PrnApp)                                                         \
  PAYTOTALS_NUMBER_SETTER(YearSet, Year)                                                           \
  PAYTOTALS_NUMBER_SETTER(MonthSet, Month)                                                         \
  PAYTOTALS_NUMBER_SETTER(NDFL215SetMonthMax, MonthMax)                                            \
  PAYTOTALS_TEXT_SETTER(NDFL215SetOKTMO, OKTMO)                                                    \
  PAYTOTALS_TEXT_SETTER(NDFL215SetKPP, KPP)                                                        \
  LX_EXPORT int32_t NDFL215Calculate(int32_t Index, const char *Persons) {                         \
    return LxGuard(int32_t(0), [&] { return paytotals::NDFL215Calculate(Index, Persons); });       \
  }                                                                                                \
  LX_EXPORT int32_t NDFL215Select(int32_t Index) {                                                 \
    return LxGuard(int32_t(0), [&] { return paytotals::NDFL215Select(Index); });                   \
  }                                                                                                \
  LX_EXPORT TLxBool NDFL215Tax(int32_t Index, const char *Person, char *Buf, int32_t *Len) {       \
    return LxGuard(TLxBool(0), [&] { return paytotals::NDFL215Tax(Index, Person, Buf, Len); });    \
  }                                                                                                \
  LX_EXPORT TLxBool NDFL215Define(int32_t Index, const char *Person, const char *Rate) {           \
    return LxGuard(TLxBool(0), [&] { return paytotals::NDFL215Define(Index, Person, Rate); });     \
  }                                                                                                \
  LX_EXPORT int32_t NDFL215Memory(int32_t Index) {                                                 \
    return LxGuard(int32_t(0), [&] { return paytotals::NDFL215Memory(Index); });                   \
  }                                                                                                \
  LX_EXPORT TLxBool NDFL215Get(int32_t Index, char *Buf, int32_t *Len) {                           \
    return LxGuard(TLxBool(0), [&] { return paytotals::NDFL215Get(Index, Buf, Len); });            \
  }                                                                                                \
  PAYTOTALS_FREE(NDFL215Free)                                                                      \
  static_assert(std::is_same_v<decltype(&NDFL215Tax), TLxFuncCloneStrBuf>);                        \
  static_assert(std::is_same_v<decltype(&NDFL215Define), TLxBoolCloneStr2>);                       \
  static_assert(std::is_same_v<decltype(&NDFL215Get), TLxFuncCloneBuf>)

// PayTotals16a's own: its four folders and the NDFL616 set.
#define PAYTOTALS_16A_EXPORTS                                                                      \
  PAYTOTALS_TEXT_SETTER(PathLxBaseSet, PathLxBase)                                                 \
  PAYTOTALS_TEXT_SETTER(PathBDSet, PathBD)                                                         \
  PAYTOTALS_TEXT_SETTER(PathSysSet, PathSys)                                                       \
  PAYTOTALS_TEXT_SETTER(PathExpSet, PathExp)                                                       \
  LX_EXPORT int32_t NDFL616Calculate(int32_t Index) {                                              \
    return LxGuard(int32_t(0), [&] { return paytotals::NDFL616Calculate(Index); });                \
  }                                                                                                \
  LX_EXPORT int32_t NDFL616Memory(int32_t Index) {                                                 \
    return LxGuard(int32_t(0), [&] { return paytotals::NDFL616Memory(Index); });                   \
  }                                                                                                \
  LX_EXPORT TLxBool NDFL616Get(int32_t Index, char *Buf, int32_t *Len) {                           \
    return LxGuard(TLxBool(0), [&] { return paytotals::NDFL616Get(Index, Buf, Len); });            \
  }                                                                                                \
  PAYTOTALS_FREE(NDFL616Free)                                                                      \
  static_assert(std::is_same_v<decltype(&NDFL616Get), TLxFuncCloneBuf>)

// PayTotals08a's own: its program and data folders and the NDFL2 set.
#define PAYTOTALS_08A_EXPORTS                                                                      \
  PAYTOTALS_TEXT_SETTER(PathAppSet, PathApp)                                                       \
  PAYTOTALS_TEXT_SETTER(PathDataSet, PathData)                                                     \
  LX_EXPORT int32_t NDFL2CalculateOfOrdel(int32_t Index, const char *Separator,                    \
                                          const char *Persons) {                                   \
    return LxGuard(int32_t(0),                                                                     \
                   [&] { return paytotals::NDFL2CalculateOfOrdel(Index, Separator, Persons); });   \
  }                                                                                                \
  LX_EXPORT TLxBool NDFL2TaxOfKOrdel(int32_t Index, const char *Person, char *Buf, int32_t *Len) { \
    return LxGuard(TLxBool(0),                                                                     \
                   [&] { return paytotals::NDFL2TaxOfKOrdel(Index, Person, Buf, Len); });          \
  }                                                                                                \
  LX_EXPORT int32_t NDFL2MemorySizeOfKOrdelTax(int32_t Index, const char *Person,                  \
                                               const char *Rate) {                                 \
    return LxGuard(int32_t(0),                                                                     \
                   [&] { return paytotals::NDFL2MemorySizeOfKOrdelTax(Index, Person, Rate); });    \
  }                                                                                                \
  LX_EXPORT TLxBool NDFL2OfKOrdelTax(int32_t Index, const char *Person, const char *Rate,          \
                                     char *Buf, int32_t *Len) {                                    \
    return LxGuard(TLxBool(0),                                                                     \
                   [&] { return paytotals::NDFL2OfKOrdelTax(Index, Person, Rate, Buf, Len); });    \
  }                                                                                                \
  PAYTOTALS_FREE(NDFL2Free)                                                                        \
  static_assert(std::is_same_v<decltype(&NDFL2CalculateOfOrdel), TLxFuncCloneStr2>);               \
  static_assert(std::is_same_v<decltype(&NDFL2TaxOfKOrdel), TLxFuncCloneStrBuf>);                  \
  static_assert(std::is_same_v<decltype(&NDFL2OfKOrdelTax), TLxFuncCloneStr2Buf>)

/*
 * Opens the three dated books on the files the globals name, each built for the first day of the
 * year.
 */
#include "forms/ndfl2/common/CodeTables.h"

#include "forms/ndfl2/common/HeadVar.h"
#include "framework/storage/LxStr.h"

namespace ndfl2 {

TDTaxUse::TDTaxUse(const std::string &Date) : TMOD_Use(Date) { KeyFieldSet("INFO"); }

namespace {

// Padding keeps the date at eight characters: 2024 gives 20240101, 987 gives 09870101.
std::string FirstDayOf(int32_t Year) { return StrPadLeft(StrOfInt(Year), '0', 4) + "0101"; }

} // namespace

TCodeTables::TCodeTables(const THeadVarNdfl2 &Globals, int32_t Year)
    : Profit(FirstDayOf(Year)), Deduct(FirstDayOf(Year)), Tax(FirstDayOf(Year)) {
  Profit.FileNameSet(Globals.FileProfitMod());
  Deduct.FileNameSet(Globals.FileDeductMod());
  Tax.FileNameSet(Globals.FileIncomTaxMod());
}

} // namespace ndfl2

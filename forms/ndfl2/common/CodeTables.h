#pragma once
// The dated code books of the System folder that the payroll tax-card import reads: the income
// codes, the deduction codes and the tax rates, each valid on 1 January of the report year.
#include "forms/common/DbfUse.h"

#include <cstdint>
#include <string>

namespace ndfl2 {

class THeadVarNdfl2;

class TDProUse : public TMOD_Use {
public:
  using TMOD_Use::TMOD_Use;
};

class TDDedUse : public TMOD_Use {
public:
  using TMOD_Use::TMOD_Use;
};

// The tax rates are keyed by their field INFO.
class TDTaxUse : public TMOD_Use {
public:
  explicit TDTaxUse(const std::string &Date = "");
};

// The three books of a document of Year, on the files the globals name.
struct TCodeTables {
  TCodeTables(const THeadVarNdfl2 &Globals, int32_t Year);
  TDProUse Profit;
  TDDedUse Deduct;
  TDTaxUse Tax;
};

} // namespace ndfl2

#pragma once
// The two section-6 pack registers of a document: Ihod.LXB holds the initial packs, Krkt.LXB
// the corrective and cancelling ones. One card a pack; both are one class over the register's
// key table (the corrective one ends with Ндо and кРНР).
#include "forms/pfr/common/legacy/KardUse.h"

#include <cstdint>
#include <span>
#include <string>

namespace pfr {

// What tells the two registers apart.
struct TRegisterTable {
  bool Corrective;
  std::span<const pfrlegacy::TPackField> Fields;
};
extern const TRegisterTable IhodTable, KrktTable;

// The information types as stored in СВД, by number; -1 for none of them.
std::string InfoTypeText(int32_t Type);

class TRegisterUse : public pfrlegacy::TPackTableUse {
public:
  explicit TRegisterUse(const TRegisterTable &Table)
      : TPackTableUse(Table.Fields), Corrective(Table.Corrective) {}
  const bool Corrective;

  // "пачка" by form number.
  std::string WordFormGet(int32_t kind, int32_t form) override;
  // "\"" + ПАЧ + "\" Год=" + ГОД + " Период=" + ПЕР.
  std::string CardTitleGet(int32_t kind, TLxBInfo &record) override;
};

class TIhodUse : public TRegisterUse {
public:
  TIhodUse() : TRegisterUse(IhodTable) {}
};
class TKrktUse : public TRegisterUse {
public:
  TKrktUse() : TRegisterUse(KrktTable) {}
};

// Adds a pack card without the editor: К, ПАЧ, СВД, ГОД, ПЕР (and кРНР in the corrective
// register, a blank for none). False, nothing written, for no file name, a type other than
// 0..2, an empty number, year or period, a file that cannot be opened, no free code or a failed
// append; false too for a card with the same values, Code then naming it.
bool IhodPackRecordAdd(TIhodUse &Use, int32_t &Kind, std::string &Code, const std::string &Period,
                       const std::string &Year, int32_t Type, const std::string &PackNumber);
bool KrktPackRecordAdd(TKrktUse &Use, int32_t &Kind, std::string &Code,
                       const std::string &CorrRegNumber, const std::string &Period,
                       const std::string &Year, int32_t Type, const std::string &PackNumber);

} // namespace pfr

#pragma once
// The person card files of a legacy pack, <pack number>Spis.LXB in the document folder: one
// card an insured person. TSpisUse keeps the SZV-6-1 and SZV-6-2 packs, TNovaUse the SZV-6-4
// packs; both are one engine over their key table. The register points the shared object at
// the pack being worked on and fills its pack context before the person list opens.
#include "forms/pfr/common/legacy/KardUse.h"
#include "forms/pfr/common/legacy/LegacyEdition.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace pfrlegacy {

// The pack keys of PackSums, in order: current accrued and paid by part, the debt, then the
// same as the corrected report stated them.
inline constexpr std::array<const char *, 16> PackSumKeys = {
    "СН",  "СУ",  "НН",  "НУ",  "СНд",  "СУд",  "ННд",  "НУд",
    "ыСН", "ыСУ", "ыНН", "ыНУ", "ыСНд", "ыСУд", "ыННд", "ыНУд"};

// What the register places into the person file object before a pack's person list runs.
struct TPackContext {
  std::string PackCategory;
  int32_t ServiceRecordMax = -1; // -1 any number of service periods a card, else at most this
  bool FormFull = true;          // the full service-period editor
  std::string PackContract;      // SZV-6-4 packs only
  int32_t PackKind = -1;         // -1 not set, 0 initial, 1 corrective, 2 cancelling
  std::array<std::string, 16> PackSums;
  std::string PackYear, PackPeriod, PeriodCode, PeriodBegin, PeriodEnd;
  std::string CorrRegNumber; // SZV-6-4 packs only
};

class TPackUse : public TPackTableUse, public TPackContext {
public:
  explicit TPackUse(std::span<const TPackField> Keys) : TPackTableUse(Keys) {}
  // Whether the pack form uses this class's full form (SZV-6-1 here, SZV-6-4 for TNovaUse).
  virtual bool FormFullOf(const std::string &Form) const = 0;
  // Whether the pack's contract type and corrected registration number belong to the context.
  virtual bool HasContract() const = 0;

  std::string WordFormGet(int32_t kind, int32_t form) override;
  // ТБН + " " + ФАМ + " " + ИМЯ + " " + ОТЧ.
  std::string CardTitleGet(int32_t kind, TLxBInfo &record) override;
};

class TSpisUse : public TPackUse {
public:
  TSpisUse();
  bool FormFullOf(const std::string &Form) const override { return Form == "СЗВ-6-1"; }
  bool HasContract() const override { return false; }
};

class TNovaUse : public TPackUse {
public:
  TNovaUse();
  bool FormFullOf(const std::string &Form) const override { return Form == "СЗВ-6-4"; }
  bool HasContract() const override { return true; }
};

std::span<const TPackField> SpisKeys(); // 79 keys
std::span<const TPackField> NovaKeys(); // 106 keys

// The shared objects of the two classes: the first Alarm creates, the last Retreat frees.
TSpisUse *SpisUseAlarm();
void SpisUseRetreat();
TSpisUse *SpisUseShared();
TNovaUse *NovaUseAlarm();
void NovaUseRetreat();
TNovaUse *NovaUseShared();
// The shared object of SZV-6-4 packs (Nova) or of the others.
TPackUse *PackUseAlarm(bool Nova);
void PackUseRetreat(bool Nova);

// Whether a pack of this form keeps SZV-6-4 cards.
inline bool PackIsNova(const std::string &Form) { return Form == "СЗВ-6-4"; }

// The cells of the register's row that the pack context takes.
struct TPackRow {
  std::string Form, Category, Contract, PackNumber;
};

// Points Use at the pack's person file and fills its context: the report's year and period
// first, then the pack record of Code: an initial pack keeps the report's period and zero old
// sums; a corrective or cancelling pack takes its sums, year, period and (SZV-6-4) corrected
// registration number. Both years get the quarter (2010: half-year) of their period.
void PackContextSet(TPackUse &Use, TLegacyEdition &Edition, const TPackRow &Row, TKardUse &Kard,
                    const std::string &Code);

// The total of a column of the person list's bottom header.
using TPackTotalOf = std::function<std::string(int Column)>;
// Writes the person list's totals into the pack record of Code: КОЛ, for SZV-6-4 packs ЧК,
// ЧдК, ЧхК, and СНЧ, СУП, ННЧ, НУП from the initial or the corrective columns. Nothing is
// written for a list that never loaded its file or a pack no longer in the register.
bool PackTotalsWrite(TKardUse &Kard, const std::string &Code, bool Nova, int32_t PackKind,
                     bool ListLoaded, const TPackTotalOf &Total);

} // namespace pfrlegacy

#pragma once
// The person card file of a section-6 pack (<pack number>s.LXB in the document folder): one
// card an insured person, its dictionary an edition table. TCrimUse is its record access and
// carries the context of the open pack that the register fills before it opens the cards.
#include "forms/pfr/common/legacy/KardUse.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace pfrlegacy {
class TFormKard;
}

namespace pfr {

class TFormKrkt;

// The 2015 person card dictionary after К and the counters, in stored order.
std::span<const pfrlegacy::TPackField> CrimFields2015();
// The 2014 calculation's card: the same without the dismissed mark Ъув.
std::span<const pfrlegacy::TPackField> CrimFields2014();

// The keys of the repeated groups of a card, in stored order.
inline constexpr std::array<const char *, 17> CategoryKeys = {
    "КАТ", "УВп", "УБп", "УДп", "УХп", "УВ1", "УБ1", "УД1", "УХ1",
    "УВ2", "УБ2", "УД2", "УХ2", "УВ3", "УБ3", "УД3", "УХ3"};
inline constexpr std::array<const char *, 9> DoptarKeys = {"Дк",  "Д1п", "Д2п", "Д11", "Д21",
                                                           "Д12", "Д22", "Д13", "Д23"};
inline constexpr std::array<const char *, 5> KorrKeys = {"коГ", "коП", "коУ", "коС", "коН"};
inline constexpr std::array<const char *, 13> StagKeys = {
    "С1", "С2", "СТ", "СО", "СС", "СС1", "СС2", "ССп", "СД", "СД1", "СД2", "СДс", "СДк"};

// The pack's context as the register gives it.
struct TCrimContext {
  int32_t InfoType = -1; // 0 initial, 1 corrective, 2 cancelling, -1 none
  std::string PackYear, PackPeriod, QuarterStart, QuarterEnd, PackNumber;
  int32_t FirstPageNumber = 0;
  std::string CorrRegNumber;
  // Borrowed; set only for packs opened from the initial register.
  pfrlegacy::TFormKard *VFormKard = nullptr;
  TFormKrkt *VFormKrkt = nullptr;
};

// The first and last day of the last quarter of a period (its number 3, 6, 9 or 12) of the
// year; both empty for another period.
void QuarterDatesOf(const std::string &Year, const std::string &Period, std::string &Start,
                    std::string &End);

class TCrimUse : public pfrlegacy::TPackTableUse, public TCrimContext {
public:
  explicit TCrimUse(std::span<const pfrlegacy::TPackField> Fields = CrimFields2015())
      : TPackTableUse(Fields) {}

  // "сведения" by form number.
  std::string WordFormGet(int32_t kind, int32_t form) override;
  // ТБН, ФАМ, ИМЯ and ОТЧ joined by single blanks, each as stored.
  std::string CardTitleGet(int32_t kind, TLxBInfo &record) override;

  // CR, then per card TAB СНИЛС TAB ФАМ TAB ИМЯ TAB ОТЧ TAB CR, the last CR taken off; false
  // without a file name or when the file had an error (Text then unchanged).
  bool PersonListGet(std::string &Text);
  // QuarterStart and QuarterEnd of PackYear and PackPeriod.
  void QuarterDatesSet() { QuarterDatesOf(PackYear, PackPeriod, QuarterStart, QuarterEnd); }
};

} // namespace pfr

#pragma once
// The two prints of an SZV-6-3 pack: the pack's document (the list of insured persons, then
// one SZV-6-3 form a person in the order shown) and its ADV-6-4 inventory, written as tables
// of blocks over the report's requisites, the pack's attributes and the cards or the
// inventory's boxes.
#include "forms/common/RtfPage.h"
#include "forms/pfr/common/legacy/LegacyEdition.h"
#include "forms/pfr/common/legacy/PechLib13.h"

#include <string>
#include <vector>

namespace persrecords63_11a {

class TSpisUse;

// The pack document's head: Arial by default, A4 portrait, Normal at 12 points; the inventory's
// head adds its styles and tab stop to it.
TRtfHeadEdition Szv63RtfHead();

// The pack's document: its list, then each readable card's form after a page break. Unread
// gets the numbers (from 1) of the lines whose card could not be read.
void Szv63RtfWrite(TRtfPage &Page, pfrlegacy::TLegacyEdition &Edition, const TSpisUse &Use,
                   const pfrlegacy::TPrintList &List, std::vector<int> &Unread);

// What the inventory prints, its boxes as they stand.
struct TAdv64Print {
  std::string Pack, Category, InfoKind, Year, Remark, Count, OtherName, OtherCount, SumAll,
      SumTaxed;
  int Contract = 0; // 0 labour, 1 civil-law
};
void Adv64RtfWrite(TRtfPage &Page, pfrlegacy::TLegacyEdition &Edition, const TAdv64Print &Adv);

// The print files in the document folder: "<pack>s63.rtf" and "<pack>a64.rtf".
std::string Szv63PrintFile(pfrlegacy::TLegacyEdition &Edition, const std::string &Pack);
std::string Adv64PrintFile(pfrlegacy::TLegacyEdition &Edition, const std::string &Pack);

} // namespace persrecords63_11a

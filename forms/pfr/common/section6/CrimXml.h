#pragma once
// A section-6 pack as the fund's exchange file of format 07.00: the pack's inventory with its
// totals, then one document a person card in the order the card list shows them, with the
// category, correction, additional-tariff and period-of-service rows of the card.
#include "forms/pfr/common/PfrPackXml.h"
#include "forms/pfr/common/section6/CrimUse.h"
#include "forms/pfr/common/section6/Section6Edition.h"

#include <functional>
#include <string>

namespace pfr {

// The element table of the file, inside the pack element.
const TXmlTable &CrimXmlTable();

class TCrimXml : public pfr::TFormPfrPackXml {
public:
  TCrimXml(pfr::TSection6Edition &Edition, const pfr::TCrimContext &Pack, QWidget *Owner = nullptr);

  pfr::TSection6Edition &Edition;
  const pfr::TCrimContext Pack;
  // The card list's foot totals of the base and of the accrued contributions.
  std::string TotalBase, TotalAccrued;

protected:
  void BodyBuild() override;
};

} // namespace pfr

#pragma once
// A section-6 pack as the fund's exchange file of format 07.00: the pack's inventory with its
// totals, then one document a person card in the order the card list shows them, with the
// category, correction, additional-tariff and period-of-service rows of the card.
#include "forms/pfr/common/PfrXml.h"
#include "forms/pfr/common/section6/CrimUse.h"
#include "forms/pfr/common/section6/Section6Edition.h"

#include <functional>
#include <string>

namespace pfrcalc15a {

// The element table of the file, inside the pack element.
const TXmlTable &CrimXmlTable();

class TCrimXml : public pfr::TFormPfrXml {
public:
  TCrimXml(pfr::TSection6Edition &Edition, const pfr::TCrimContext &Pack, QWidget *Owner = nullptr);

  pfr::TSection6Edition &Edition;
  const pfr::TCrimContext Pack;
  // The card list: its rows, the card of a row in the order shown (false when it cannot be
  // read), the foot totals of the base and of the accrued contributions.
  int LineCount = 0;
  std::function<bool(int Line, TLxBInfo &Card)> CardRead;
  std::string TotalBase, TotalAccrued;

  void ProgressReset() override;

protected:
  void BodyBuild() override;
};

} // namespace pfrcalc15a

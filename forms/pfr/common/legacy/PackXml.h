#pragma once
// A legacy pack as the fund's exchange file of format 07.00: the pack's inventory, then one
// document an insured person in the order the person list shows them. TSpisXml writes the
// SZV-6-1 and SZV-6-2 packs with the ADV-6-3 inventory, TNovaXml the SZV-6-4 packs with the
// ADV-6-5 inventory; both are one writer over their element table.
#include "forms/common/XmlStyles.h"
#include "forms/pfr/common/PfrXml.h"
#include "forms/pfr/common/legacy/LegacyEdition.h"
#include "forms/pfr/common/legacy/PackUse.h"

#include <functional>
#include <string>

namespace pfrlegacy {

// The information type of the file ("исходная" ...) for the pack's ("исходные" ...); empty
// for any other text.
std::string XmlInfoKindOf(const std::string &PackInfoKind);

// The element tables of the two files, inside the pack element.
const TXmlTable &SpisXmlTable();
const TXmlTable &NovaXmlTable();

class TPackXml : public pfr::TFormPfrXml {
public:
  TPackXml(TLegacyEdition &Edition, TPackUse &Use, bool Nova, QWidget *Owner = nullptr);

  TLegacyEdition &Edition;
  TPackUse &Use;
  const bool Nova;
  // SZV-6-1 (TSpisXml) or SZV-6-4 (TNovaXml); SZV-6-2 writes only the first period.
  bool FullForm = true;
  std::string InfoKind, CategoryCode, PackNumber;
  // The person list: its number of lines, the card of a line (from 0, in the order shown;
  // false when it cannot be read) and the bottom-header total of a column.
  int LineCount = 0;
  std::function<bool(int Line, TLxBInfo &Card)> CardRead;
  std::function<std::string(int Column)> Total;

  void ProgressReset() override;

protected:
  void BodyBuild() override;
};

class TSpisXml : public TPackXml {
public:
  TSpisXml(TLegacyEdition &Edition, TPackUse &Use, QWidget *Owner = nullptr)
      : TPackXml(Edition, Use, false, Owner) {}
  bool &IsSzv61 = FullForm;
};

class TNovaXml : public TPackXml {
public:
  TNovaXml(TLegacyEdition &Edition, TPackUse &Use, QWidget *Owner = nullptr)
      : TPackXml(Edition, Use, true, Owner) {}
  bool &IsSzv64 = FullForm;
};

} // namespace pfrlegacy

#pragma once
// A legacy pack as the fund's exchange file of format 07.00: the pack's inventory, then one
// document an insured person in the order the person list shows them. TSpisXml writes the
// SZV-6-1 and SZV-6-2 packs with the ADV-6-3 inventory, TNovaXml the SZV-6-4 packs with the
// ADV-6-5 inventory; both are one writer over their element table.
#include "forms/common/XmlStyles.h"
#include "forms/pfr/common/PfrPackXml.h"
#include "forms/pfr/common/legacy/LegacyEdition.h"
#include "forms/pfr/common/legacy/PackUse.h"

#include <functional>
#include <string>

namespace pfrlegacy {

// The information type of the file ("исходная" ...) for the pack's ("исходные" ...); empty
// for any other text.
std::string XmlInfoKindOf(const std::string &PackInfoKind);

// The element tables of the files, inside the pack element.
const TXmlTable &SpisXmlTable();
const TXmlTable &NovaXmlTable();
const TXmlTable &Szv63XmlTable();

// The envelope of the legacy packs' files and of their inventories: the edition's program, in
// a file, the header flush left.
pfr::TPfrEnvelope PackEnvelopeOf(const TLegacyEdition &Edition);

class TPackXml : public pfr::TFormPfrPackXml {
public:
  TPackXml(TLegacyEdition &Edition, TPackUse &Use, bool Nova, QWidget *Owner = nullptr);

  TLegacyEdition &Edition;
  TPackUse &Use;
  const bool Nova;
  // SZV-6-1 (TSpisXml) or SZV-6-4 (TNovaXml); SZV-6-2 writes only the first period.
  bool FullForm = true;
  std::string InfoKind, CategoryCode, PackNumber;
  // The bottom-header total of a column of the person list.
  std::function<std::string(int Column)> Total;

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

// The SZV-6-3 pack with the ADV-6-4 inventory: the inventory with the pack's totals, then one
// document a person with the months and the year where a sum is not zero; a cancelling pack
// writes no sums. Every card must be read: a card that is not fails the build.
class TSzv63Xml : public pfr::TFormPfrPackXml {
public:
  explicit TSzv63Xml(TLegacyEdition &Edition, QWidget *Owner = nullptr);

  TLegacyEdition &Edition;
  // "исходная" ...; the pack's number, the year, the category; a civil-law contract; a
  // cancelling pack.
  std::string InfoKind, PackNumber, Year, Category;
  bool CivilLaw = false, Cancelling = false;
  // The person list's totals of "Сумма всего" and "Сумма облагаемая".
  std::string TotalAll, TotalTaxable;

protected:
  void BodyBuild() override;
};

} // namespace pfrlegacy

#pragma once
// The ADV-6-2 inventory of a report's packs as the fund's exchange file of format 07.00: the
// initial packs grouped by category with a subtotal a group and the payer's total, then the
// corrective and cancelling packs in the same shape. The requisites come from the report
// parameters window, the packs from the register's list in the order it shows them.
#include "forms/common/XmlStyles.h"
#include "forms/pfr/common/PfrXml.h"
#include "forms/pfr/common/legacy/LegacyEdition.h"

#include <cstdint>
#include <functional>
#include <string>

class TLxBInfo;

namespace pfrlegacy {
class TKardView;
}

namespace pfrpacks {

class TFormRekv;

// The packs register's list as the inventory's file and print read it, in the order shown.
struct TAdv62List {
  int Lines = 0;
  // The information type code of a line (0, 1, 2; -1 none) and its debt mark; false for a
  // line that shows no pack.
  std::function<bool(int Line, int32_t &Kind, std::string &Debt)> Pack;
  // The pack record of a line; false when it cannot be read.
  std::function<bool(int Line, TLxBInfo &Record)> Read;
  // The bottom line's numbers of initial and of corrective and cancelling packs.
  std::string InitialCount, CorrCount;
};
TAdv62List Adv62ListOf(pfrlegacy::TKardView &View);
// Whether a pack of the information type Kind (0, 1, 2; -1 none) is one of the initial packs:
// an untyped pack is when the edition counts it so.
bool Adv62IsInitial(const pfrlegacy::TLegacyEdition &Edition, int32_t Kind);

// The report's requisites as the parameters window shows them, and its period as kept after
// OK: the quarter code ("1" to "4", "1" and "2" the half-years of 2010, "0" a person's year
// for himself) and the year.
struct TAdv62Requisites {
  std::string Year, RegNumber, Pack, INN, KPP, Forma, Name, ShortName, Date;
  std::string Quarter;
  std::string BossJob, BossName;
};
TAdv62Requisites Adv62RequisitesOf(const TFormRekv &Rekv);

// The prescribed name of a pack listed in the inventory and of the inventory itself.
std::string Adv62FileName(const TAdv62Requisites &Req, const std::string &Pack);

class TADV62Xml : public pfr::TFormPfrXml {
public:
  explicit TADV62Xml(pfrlegacy::TLegacyEdition &Edition, QWidget *Owner = nullptr);

  pfrlegacy::TLegacyEdition &Edition;
  TAdv62Requisites Requisites;
  TAdv62List PackList;
  // Corrective and cancelling packs; initial ones.
  std::string &CorrPackCount = PackList.CorrCount;
  std::string &InitialPackCount = PackList.InitialCount;

protected:
  void BodyBuild() override;

private:
  // One pass over the list, the initial packs or the others, into the group Group of Data.
  void Walk(bool Initial, TXmlData &Data, const char *Group);
};

// Builds the inventory file in its window, shown modally over Owner.
void Adv62FileRun(pfrlegacy::TLegacyEdition &Edition, const TAdv62Requisites &Requisites,
                  const TAdv62List &List, QWidget *Owner);

} // namespace pfrpacks

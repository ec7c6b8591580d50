#pragma once
// Where the 2010 form's packs register differs from the legacy packs': the pack record
// (neither contract nor income sums nor the corrected period's registration number), a pack
// added by its number, category, form, type and debt mark alone, the list of 14 columns in
// which a pack without type counts as initial, the pack editor and its checks, the type of
// the packs copied and split off, and the window that copies and splits initial packs only.
#include "forms/pfr/common/legacy/Kard.h"
#include "forms/pfr/common/legacy/KardJob.h"
#include "forms/pfr/common/legacy/PackCheck.h"

#include <span>
#include <string>

namespace persrecords6_10a {

// The pack record's fields in the order of the field catalogue.
std::span<const pfrlegacy::TPackField> PackFields2010();
// Five fields tell two packs apart: ПАЧ, КАТ, ФРМ, СВД and Долг; no year or period needed.
const pfrlegacy::TPackAddRule &PackAdd2010();

// The columns the other units read.
enum TKard2010Column : int {
  Kard2010ColInitial = 4,
  Kard2010ColCorrective = 5,
  Kard2010ColPack = 11,
  Kard2010ColDebt = 12,
};

// The checks of "Сохранить": number, year from 2010, category of the year, period, the self
// mode's year; then, for corrective and cancelling packs only, the year and period before the
// report's, the half-years of 2010 and the cancelling pack's form SZV-6-2.
pfrlegacy::TPackCheckFailure PackHeaderCheck2010(const pfrlegacy::TPackHeader &Header,
                                                 pfrlegacy::TLegacyEdition &Edition,
                                                 pfrlegacy::TKardUse &Kard,
                                                 const pfrlegacy::TCategoryValid &CategoryValid);

// The pack editor: the legacy one without "Тип договора", "РНР в корр.период", the income
// sums and the payments' debts, with the 2010 checks.
class TFormKardJob2010 : public pfrlegacy::TFormKardJob {
  Q_OBJECT
public:
  explicit TFormKardJob2010(pfrlegacy::TLegacyEdition &Edition, QWidget *Owner = nullptr);
  pfrlegacy::TPackCheckFailure HeaderCheck(const pfrlegacy::TPackHeader &Header) override;
  void FormToRecord(TLxBase &Record) override;
};

// The type of a pack split or copied off a pack of type Svd: initial from initial, corrective
// from corrective and cancelling, none from a pack without type.
std::string MadePackType2010(const std::string &Svd);

const pfrlegacy::TKardList &KardList2010();
const pfrlegacy::TPackKind &PackKind2010();
const pfrlegacy::TKardWindow &KardWindow2010();

} // namespace persrecords6_10a

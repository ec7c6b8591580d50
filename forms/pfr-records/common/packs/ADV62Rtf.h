#pragma once
// The printed ADV-6-2 inventory: the payer's requisites and period marks, the initial packs
// with their total, the corrective and cancelling packs with theirs when there are any, and
// the head's signature, on one landscape page in the list's order.
#include "forms/pfr-records/common/packs/ADV62Xml.h"

#include <string>
#include <vector>

class TLxFile;

namespace pfrpacks {

// The marks of the period boxes: "X" for the ticked box, a blank otherwise; the year 2010
// marks only its half-year row.
struct TAdv62Marks {
  std::string Q1 = " ", H1 = " ", M9 = " ", Y = " ", H1_2010 = " ", Y_2010 = " ";
};
TAdv62Marks Adv62MarksOf(const TFormRekv &Rekv);

// Appends the document to the open File. Unread gets the lines (from 1) whose pack record
// could not be read; they are left out of the tables and the totals. An untyped pack stands
// with the initial ones where the edition's file counts it so, else in neither table.
void ADV62RtfWrite(const pfrlegacy::TLegacyEdition &Edition, const TAdv62List &List, TLxFile &File,
                   const TAdv62Requisites &Req, const TAdv62Marks &Marks, std::vector<int> &Unread);

// "Доку&мент (АДВ-6-2)": ADV62.rtf in the document folder through the kit's print run, then
// one notice naming the lines left out.
void Adv62PrintRun(pfrlegacy::TLegacyEdition &Edition, const TAdv62Requisites &Req,
                   const TAdv62Marks &Marks, const TAdv62List &List);

} // namespace pfrpacks

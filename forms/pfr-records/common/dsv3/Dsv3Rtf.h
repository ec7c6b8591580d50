#pragma once
// The printed DSV-3 register in the layout of its edition: the title, the employer's and the
// payment order's requisites, the table of persons with their two sums and the totals, the
// total amount, the signatures and the date.
#include "forms/pfr-records/common/dsv3/Dsv3Edition.h"
#include "forms/pfr-records/common/dsv3/Dsv3Row.h"
#include "forms/pfr-records/common/dsv3/Dsv3Xml.h"

#include <string>
#include <vector>

class TRtfPage;

namespace pfrrecords {

// The print file of a pack: Folder + the pack number as five digits + "DSV3.rtf".
std::string Dsv3PrintFile(const std::string &Folder, const std::string &Pack);
// A signatory's short name: "ИВАНОВ И.И."; Names are surname, first name and patronymic.
std::string Dsv3ShortName(const std::string (&Names)[3]);
// The whole document, head to end; Rows in the order shown.
void Dsv3Rtf(TRtfPage &Page, TDsv3Print Layout, const TDsv3Requisites &Requisites,
             const std::vector<TDsv3Row> &Rows);

} // namespace pfrrecords

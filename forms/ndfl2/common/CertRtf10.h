#pragma once
// The printed 2-NDFL certificate of the order of 17.11.2010: the title with year, number, date
// and sign, the tax agent (1.1 to 1.4) and the person (2.1 to 2.9), then for each rate section
// a page of its incomes by month, the deductions of the resident rate with their notice, the
// totals and the sender's signature. What an edition of that order prints otherwise is its
// layout row.
#include "forms/ndfl2/common/CertRtf.h"

#include <string>
#include <vector>

namespace ndfl2 {

struct TCertRtf10Layout {
  // The appendix's lines above "Форма 2-НДФЛ".
  std::vector<std::string> Appendix;
  // The label of the agent's territory code, 1.3, and the code printed: the OKATO, else the
  // OKTMO.
  std::string TerritoryLabel;
  bool Okato;
  // The number printed counts from the parameters' first number (number + first - 1).
  bool NumberFromFirst;
  // The form of 2010 as first ordered: the form's name and code in the appendix's small plain
  // type, the sign on a line of its own under the title; the person's row and the tables at
  // the form's widths with a cell gap of 57 twips, the code heads on two lines and no month
  // head over the right half; the notice and the totals at the form's own tab stops, the
  // totals' heading without the rate, no line above the signature and the seal after an empty
  // line.
  bool FirstOrder;
  // Section 4 (the year's deductions and the notice) printed for every rate (else for "П").
  bool DeductionsEveryRate;
  // The taxes withheld, transferred and withheld in excess (5.4-5.6) printed under every sign
  // (else left empty under sign 2).
  bool WithheldEverySign;
  // The cells of the income and the deductions tables are the lines' values as held (else sums
  // with two decimals and a deduction shown only with a code or a sum).
  bool LinesAsStored;
};
// The 2013 form's layout.
extern const TCertRtf10Layout CertRtf10Layout2013;

void CertRtf10HeadWrite(TRtfPage &Page);
// One whole certificate; Sections in the order its editor shows them. Today is the date of the
// title, DD.MM.YYYY.
void CertRtf10Write(TRtfPage &Page, const TCertRtfReport &Report, const TCertRtfPerson &Person,
                    const std::vector<TSection> &Sections, const TCertRtf10Layout &Layout,
                    const std::string &Today);
// A sum of the tables: two decimals, "0.00" for nothing.
std::string CertAmount2(const std::string &Text);
// The writer of the layout, today's date in its title.
TCertRtfWriter CertRtf10Writer(const TCertRtf10Layout &Layout, bool EmptyWhenNone);

} // namespace ndfl2

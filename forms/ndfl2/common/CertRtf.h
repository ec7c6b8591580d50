#pragma once
// The printed 2-NDFL certificate, NDFL2.rtf in the document folder: one page a rate section,
// each with the title row, the tax agent and the person on the first, the income by month, the
// deductions, the totals and the notifications of its rate, and the signatory at the foot of
// every page. The print of all certificates fills a hidden editor from each card once, in the
// order the list shows, and prints what the editor holds.
#include "forms/common/RtfPage.h"
#include "forms/ndfl2/common/Sections.h"
#include "framework/modules/DllAddrDir08a.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace ndfl2 {

class TFormP050;
class TI050Use;

// What the document's parameters put on every certificate.
struct TCertRtfReport {
  std::string Year, Date, Office; // Date as printed, DD.MM.YYYY or empty
  std::string Oktmo, Okato, Phone, Inn, Kpp, Agent;
  std::string SenderJob, SenderName;
  std::string ReorgCode, ReorgInnKpp;
  std::string SignatorySign, SignatoryName, Authority;
  int32_t Barcode = 0;     // 1 "Code EAN13", 2 "EanGnivc", else none
  int32_t FirstNumber = 1; // the parameters' first certificate number
  // The chief accountant: surname and the initials of the others (the 2005 form).
  std::string Accountant = {};
  bool Entrepreneur = false;
  // The single tax office (ФНС) and the sender's first name and patronymic (the 2006 form).
  std::string OfficeFns = {}, SenderName1 = {}, SenderName2 = {};
};
TCertRtfReport CertRtfReportOf(const TI050Use &Params, const std::string &DocDate);

// The person and the certificate as the editor shows them.
struct TCertRtfPerson {
  std::string Number, Sign, Correction;
  std::string Inn, InnOther, Surname, Name, Patronymic, Status, Born, Citizen, DocCode, DocNumber;
  TAddressParts Address;
  std::string ResidenceCountry, AddressOther;
  // The 2005 form's: the sex (1 male, 2 female) and the tax transfers (OKATO, budget code,
  // sum) in the order shown.
  std::string Sex = {};
  std::vector<std::array<std::string, 3>> Transfers = {};
  // The one rate's notice date as the editor shows it, also when it is no date; empty for a
  // certificate printed from its card.
  std::string NoticeDateShown = {};
};

// What an edition's form prints otherwise.
struct TCertRtfLayout {
  // The appendix's lines above the title, and whether an empty line follows them.
  std::vector<std::string> Appendix;
  bool AppendixGap;
  // The barcode glyphs by the parameters' font choice.
  std::vector<TRtfBarcodeChoice> Barcodes;
  // The title's year, number and date underlined with a blank on either side; false: as they
  // stand (the date with its one blank after).
  bool TitleValuesPadded;
  // The words between them ("год №", " от ") and the sign line's labels ("Признак ",
  // " номер корректировки ", " в ИФНС (код) ") not bold; false: in the label's font and size
  // alone, so that they keep the heading's bold.
  bool TitleWordsPlain;
  // The agent's reorganisation under the agent; the person's address in Russia and abroad
  // under his document.
  bool Reorganisation, Address;
  std::string DeductionHeading;
  // The signatory at the foot of a page: the legal successor's form of 2017, or the agent's
  // and his representative's line of 2015.
  enum class TFooter { Successor, Agent } Footer;
  // The patronymic's caption on the person's name line and the width of its cell (the value's
  // cell gives up what the caption takes more).
  const char *PatronymicCaption;
  int PatronymicWidth;
  // The cells of a notice's row: caption, "N", number, "Дата", date, "Код ИФНС", office.
  int NoticeWidths[7];
  // The agent's and the person's lines as the 2015 form has them: labels and underlined values
  // on tab stops (the status a row of its own), the form's name and code in the title's cell;
  // false: rows of cells.
  bool TabLines;
  // A line's further deduction pairs printed in order of code, then sum; false: as entered.
  bool PairsSorted;
  // A print without certificates leaves the file empty (as TCertRtfWriter has it).
  bool EmptyWhenNone;
  TRtfPageSize Page;
};
// The head edition's layout.
extern const TCertRtfLayout CertRtfHeadLayout;

// How a form's certificate is printed: the document's head and one whole certificate.
struct TCertRtfWriter {
  std::function<void(TRtfPage &Page)> Head;
  std::function<void(TRtfPage &Page, const TCertRtfReport &Report, const TCertRtfPerson &Person,
                     const std::vector<TSection> &Sections)>
      Write;
  // A print without certificates leaves the file empty: the head comes before the first one
  // written and the end after the last; false: both are always written.
  bool EmptyWhenNone;
};

// The style "Table Grid" (\\ts15 unless numbered otherwise, single 10-twip lines outside and
// inside) of the heads.
std::string CertRtfTableGridStyle(int Number = 15);
// The document's head: the page of the layout, and the table style of its tab-stop lines.
void CertRtfHeadWrite(TRtfPage &Page, const TCertRtfLayout &Layout = CertRtfHeadLayout);
// The page break between two certificates.
void CertRtfPageWrite(TRtfPage &Page);
// One whole certificate; Sections in the order its list shows them.
void CertRtfWrite(TRtfPage &Page, const TCertRtfReport &Report, const TCertRtfPerson &Person,
                  const std::vector<TSection> &Sections,
                  const TCertRtfLayout &Layout = CertRtfHeadLayout);

// The rows of the income table: the lines of months 1 to 12, each deduction pair of a line a row
// (the further ones without month, code and income), sorted by month, income code and first
// deduction code; and the row where the right half begins, never between a line's pairs.
struct TCertIncomeRows {
  std::vector<TSectionLine> Rows;
  size_t Split = 0;
};
TCertIncomeRows CertIncomeRows(const std::vector<TSectionLine> &Lines, bool PairsSorted = false);

// Every certificate of the list window once, in the order shown, printed into NDFL2.rtf and
// shown. The progress label tells the line being printed.
bool P050PrintAll(TFormP050 &List, TI050Use &Params,
                  const TCertRtfLayout &Layout = CertRtfHeadLayout);
bool P050PrintAllWith(TFormP050 &List, TI050Use &Params, const TCertRtfWriter &Writer);
// The family's writer over a layout.
TCertRtfWriter CertRtfWriterOf(const TCertRtfLayout &Layout);

// The cell definitions of a table of the sections: bordered cells at the right Edges with their
// preferred Widths, the line after each cell of GroupEnds (0-based) 30 twips wide, the halves
// of the income table or the pairs of the deductions; Padded: the form's inner margins.
std::string CertTableCells(const std::vector<int> &Edges, const std::vector<int> &Widths,
                           const std::vector<size_t> &GroupEnds, bool Padded);

} // namespace ndfl2

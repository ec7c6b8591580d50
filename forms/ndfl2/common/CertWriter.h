#pragma once
// The parts of a certificate's "Документ" that the XML formats of the editions share: the
// signatory, the tax agent, the income recipient and the rate sections. What a format writes
// otherwise is its hook or its row of section rules.
#include "forms/ndfl2/common/CertFile.h"

#include <functional>
#include <string>
#include <vector>

class TLxBase;

namespace kit {
class THost;
}
namespace ndfl2 {

class TFormP050;
struct TP050JobEdition;
class TFormP050Job;
class TI050Use;
struct TCertCheck;
class TRefBooksCodes;
struct TSection;
struct TSectionTable;

// The card in the edition's hidden Editor, its line in the log and its check, the findings
// added to Messages.
TCertCheck CertCheckIn(TFormP050Job &Editor, TLxBase &Card, std::vector<std::string> &Messages);

// A format's file window over its document's parameters: the envelope of "СвРекв", each
// certificate checked in a hidden editor of the edition's row.
class TFormCertFileOf : public TFormCertFile {
public:
  TFormCertFileOf(kit::THost &Host, TI050Use &Params, TFormP050 &List,
                  const TP050JobEdition &Editor, std::string Program, std::string Format,
                  TCertFileOptions Options);

  int ModalShow() override;

protected:
  void EnvelopeWrite() override;
  TCertCheck CertificateCheck(TLxBase &Card) override;

  kit::THost &Host;
  TI050Use &Params;

private:
  const TP050JobEdition &Editor;
};

// The "Документ" line of the card (KND 1151078): the document's date, or today's when it is
// no date; the certificate's number and correction number, the year, sign and final office.
// Answers the correction number ("99" cancels: no sections follow).
std::string CertDocumentBegin(TFormCertFile &F, const TI050Use &P, TLxBase &Card,
                              const std::string &DocDate, int Level);
// The "Документ" line of the formats without a correction number (5.01 to 5.03), at level 2:
// KND 1151078, the document's date (today's when it is no date), the year as given, then the
// number, sign and office trimmed.
void CertDocumentBeginUncorrected(TFormCertFile &F, const std::string &DocDate,
                                  const std::string &Year, const std::string &Number,
                                  const std::string &Sign, const std::string &Office);
// The date of the book lookups of a report year: its 1 January.
std::string CertBooksDate(const TI050Use &P);

// "Подписант": the signatory's kind, his names unless the entrepreneur signs himself, the
// representative's document.
void CertSignerWrite(TFormCertFile &F, const TI050Use &P, int Level);
// The agent's territory code of a format: the OKTMO, or the OKATO of the older ones.
enum class TCertTerritory { Oktmo, Okato };
// "СвНА": the territory code and telephone, the entrepreneur or the organisation; Inner, when
// set, writes the organisation's children.
void CertAgentWrite(TFormCertFile &F, const TI050Use &P, int Level,
                    const std::function<void(int Level)> &Inner = {},
                    TCertTerritory Territory = TCertTerritory::Oktmo);
// "ПолучДох" of the card: the person, his document and, when set, what Address writes.
// Earlier formats have no foreign INN and no default status.
// Trimmed: the status, citizenship and document's code and number without their outer blanks;
// false: as the card holds them.
void CertRecipientWrite(TFormCertFile &F, TLxBase &Card, int Level, bool Trimmed,
                        const std::function<void(int Level)> &Address = {}, bool ForeignINN = true,
                        const char *StatusDefault = "1");
// "СвРекв" of the envelope: the territory, year and (SignShown) sign, the agent's numbers.
void CertEnvelopeWrite(TFormCertFile &F, const TI050Use &P,
                       TCertTerritory Territory = TCertTerritory::Oktmo, bool SignShown = true);
// "УведИмущВыч" of a section after its year's deductions, when one is a property deduction
// (311, 312, 318): the notice at the section's own keys.
void CertPropertyNoticeWrite(TFormCertFile &F, const TSection &S, int Level);
// "АдрМЖРФ" of the card, its parts upper-cased, the region always.
void CertAddressRusWrite(TFormCertFile &F, TLxBase &Card, int Level);
// "АдрИНО" of the card: the country and the address abroad.
void CertAddressOtherWrite(TFormCertFile &F, TLxBase &Card, int Level);
// "АдрМЖРФ" always, then "АдрИНО" when the card holds a country or an address abroad.
void CertAddressesWrite(TFormCertFile &F, TLxBase &Card, int Level);

// How a format writes the lines of a section.
struct TCertSectionRules {
  // A line's deductions are paired while both lists go on (else while either does, pairs
  // with neither a code nor a sum left out).
  bool PairsWhileBoth;
  // The block of the year's deductions shows whenever a line of month 13 is there, each such
  // line in it (else when one has a code or a sum, or the last line is one, and only those).
  bool EveryYearLine;
  // A line's deduction written whole, as one (else split into its pairs of codes and sums).
  bool OneDeduction;
  // The notices of the year's deductions after them; none: the section's list by the books.
  std::function<void(TFormCertFile &F, const TSection &S, int Level)> YearNotices = {};
  // The tax figures of the section; none: "СумИтНалПер" with the fixed payments' notices.
  std::function<void(TFormCertFile &F, const TSection &S, int Level)> Totals = {};
  // The card holds one rate at the keys themselves.
  bool OneRate;
  // The lines' sums written as the card holds them, trimmed, and a month of more than two
  // characters by its last two (else sums with two decimals and the month whole).
  bool LinesAsStored;
};

// "СведДох" of every section of the card.
void CertSectionsWrite(TFormCertFile &F, const TSectionTable &Table, TLxBase &Card,
                       const TRefBooksCodes &Books, const TCertSectionRules &Rules);

} // namespace ndfl2

#pragma once
// The register of a document's certificates, printed as Reestr.rtf in the document folder: the
// register of the tax service's form that goes with the electronic file, or the list of the
// sums of every rate for checking them. Each certificate stands once, at its first line in the
// order the list shows.
#include <functional>
#include <string>
#include <vector>

class THeadVar;
class TLxBInfo;
class TRtfPage;

namespace ndfl2 {

class TFormP050;
class TI050Use;

struct TReestrRate {
  std::string Rate, Income, Computed, Withheld;
};
struct TReestrCard {
  std::string Number, Name, Born; // Born as the card keeps it, YYYYMMDD
  std::vector<TReestrRate> Rates;
  // False for a certificate of the list whose card could not be read: counted, but no row.
  bool Read = true;
};
TReestrCard ReestrCardOf(TLxBInfo &Card);

// The document's particulars the register prints.
struct TReestrHead {
  std::string Year, Office, Reestr, Date, FileXml; // Date YYYYMMDD
  std::string AgentName, AgentInn, Oktmo, Priznak;
  std::string Okato = {};
  std::string SenderJob = {}, SenderName = {};
};

TReestrHead ReestrHeadOf(const TI050Use &Params, const std::string &Date,
                         const std::string &FileXml);

// What an edition's registers say otherwise: the menu item of the tax service's form, the
// hints of both items, the register's appendix note, the sender under the agent on the sums sheet
// and the sheet's signatures.
struct TReestrRow {
  std::string MenuCaption, MenuHint, SumsHint;
  // The lines of the register's appendix note.
  std::vector<const char *> Annex;
  bool Sender, SumsSignatures;
  // The agent's territory code under its OKATO; the table ends in an empty "Итого:" row
  // instead of the count of the certificates.
  bool Okato, TotalEmpty;
  // The agent's signature line, as the edition words it (the 2013 form's ends with a blank).
  const char *AgentSignature;
  // The sums check's lines of the date of taking and of the tax office's signature.
  const char *SumsTaken, *SumsOfficial;
  // The empty lines after the register's seal.
  int SealGap;
  // The register's year in "(реестр ... за YYYY год)" bold.
  bool YearBold;
  // The sums check names the file without its ".xml".
  bool SumsFileStem;
  // Both sheets keep the marks of the template they were laid out in: the head's information
  // group names an empty author, operator and company, the page head's paragraph and number
  // stand in the header and page number styles, and every table row names the table grid
  // style ts18.
  bool TemplateMarks;
};
// The menu item of the tax service's form under the order of 2011 with its amendment of 2014,
// and the appendix note of that order's text as amended; an edition's row names them.
extern const char *const ReestrMenuAmended;
extern const char *const ReestrAnnexAmended[7];
extern const TReestrRow ReestrRowAmended;

void ReestrNewWrite(TRtfPage &Page, const TReestrHead &Head, const std::vector<TReestrCard> &Cards,
                    const TReestrRow &Row);
void ReestrOldWrite(TRtfPage &Page, const TReestrHead &Head, const std::vector<TReestrCard> &Cards,
                    const TReestrRow &Row);

// The register of an electronic file from the lists its build fills, one entry a certificate
// of the file: number, name, rate, income, tax computed and withheld.
struct TReestrLists {
  std::vector<std::string> Numbers, Names, Rates, Incomes, TaxComputed, TaxWithheld;
};
// What an edition's register from lists says of the agent, the sender and the count.
struct TReestrListsRow {
  const char *AgentLabel;
  bool Sender;
  const char *CountLabel;
  // The signature lines of the agent and of the tax office, as the edition words them.
  const char *Agent, *Taken, *Official;
  // The fixed captions' letters written as hexadecimal escapes of their codes; the values stay
  // bytes.
  bool CaptionsHex;
};
// The register "РЕЕСТР сведений о доходах физических лиц" of Head's year and office, "Файл:"
// the saved file's name, the lists' rows and their totals (the income with two decimals, the
// taxes whole), and the signatures.
void ReestrListsWrite(TRtfPage &Page, const TReestrHead &Head, const TReestrLists &Lists,
                      const TReestrListsRow &Row);
// After an electronic file was saved at SavedPath: "Сформировать реестр сведений?" and, when
// answered yes, the register of its Lists (headed by the document's particulars and the saved
// file's bare name, which AdjustHead may mend for an edition) written as the document folder's
// Reestr.rtf and shown.
void ReestrListsOffer(const THeadVar &Globals, const TI050Use &Params, const std::string &SavedPath,
                      const TReestrLists &Lists, const TReestrListsRow &Row,
                      const std::function<void(TReestrHead &)> &AdjustHead = {});

// The cards of the list window's certificates, each once in the order shown; a card that
// cannot be read stands with its number and name empty and Read false.
std::vector<TReestrCard> ReestrCardsOf(TFormP050 &List);
// Writes the register of the list window's document and shows it.
bool P050ReestrPrint(TFormP050 &List, TI050Use &Params, bool Old, const TReestrRow &Row);
// The register button's menu of the two forms, under the button.
void P050ReestrMenu(TFormP050 &List, TI050Use &Params, const TReestrRow &Row);

} // namespace ndfl2

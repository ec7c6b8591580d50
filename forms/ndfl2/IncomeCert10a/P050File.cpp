/*
 * Writes the 5.01 XML file on top of the shared certificate writer, which does the saving and
 * calls back for the envelope and for each card. Each card written also leaves one entry in the
 * register's columns, held in Lists. FileSave relies on this order: the inherited save fills the
 * columns, and only then can the register be offered from them.
 */
#include "forms/ndfl2/IncomeCert10a/P050File.h"

#include "forms/common/Host.h"
#include "forms/common/XmlStyles.h"
#include "forms/ndfl2/IncomeCert10a/Tables.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/Recount.h"
#include "forms/ndfl2/common/SingleRate.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"

namespace incomecert10a {

namespace {

// "СГДНалПер" as stored; the tax transferred is a figure of the 2011 reports on.
void Totals(ndfl2::TFormCertFile &F, const ndfl2::TSection &S, int Level, int32_t Year) {
  // Attributes are written in the table's order. For 2010 the key "НП" is passed over and six are
  // written; from 2011 on all seven are.
  F.TagBegin(Level, "СГДНалПер");
  for (const auto &[name, key] : {std::pair{"СумДохОбщ", "УУ"},
                                  {"НалБаза", "УО"},
                                  {"НалИсчисл", "НИ"},
                                  {"НалУдерж", "НУ"},
                                  {"НалПеречисл", "НП"},
                                  {"НалУдержЛиш", "НД-"},
                                  {"НалНеУдерж", "НД+"}})
    if (std::string(key) != "НП" || Year >= 2011)
      F.AttrAddTrim(name, S.Value(key));
  F.TagEnd(Level, "/");
}

} // namespace

// ParamsWindow is handed over by address, which stays valid because it is a constant at namespace
// scope.
TFormP050File::TFormP050File(kit::THost &Host, ndfl2::TI050Use &Params, ndfl2::TFormP050 &List)
    : TFormCertFileOf(Host, Params, List, CertEditor, P050FileProgram, "5.01",
                      {.Declaration = XmlDeclPlain,
                       .ClosingBoxes = false,
                       .BoxWidth = 0,
                       .BoxHeight = 0,
                       .AttrLines = true,
                       .Root = "Файл",
                       .InvalidDatesAsStored = true,
                       // Each run of the window draws its GUID.
                       .NamedAnew = &ParamsWindow,
                       .CardsHeld = true}) {}

void TFormP050File::EnvelopeWrite() {
  ndfl2::CertEnvelopeWrite(*this, Params, ndfl2::TCertTerritory::Okato, false);
}

// The result is that of the inherited save alone: whatever comes of the register, the caller is
// still told that the file was saved.
bool TFormP050File::FileSave(const std::vector<std::string> &Strings, bool ShowDone) {
  const bool saved = TFormCertFileOf::FileSave(Strings, ShowDone);
  if (saved)
    ndfl2::ReestrListsOffer(Host.Globals(), Params, SaveDialog1.FileName, Lists, Register10);
  return saved;
}

// Every column gets exactly one entry a card, an empty one for a missing field, so that one index
// means one certificate in all six. The name is joined with fixed blanks: "ОРЛОВ", "ОЛЕГ" and no
// patronymic give "ОРЛОВ ОЛЕГ " with a blank at its end.
void TFormP050File::CertificateWrite(TLxBase &Card) {
  const auto value = [&Card](const char *Key) { return Card.FieldGet(Key, ""); };
  Lists.Numbers.push_back(StrTrim(value("ФН")));
  Lists.Names.push_back(value("ФФ") + " " + value("ФИ") + " " + value("ФО"));
  Lists.Rates.push_back(value("НС%"));
  Lists.Incomes.push_back(StrTrim(value("УУ")));
  Lists.TaxComputed.push_back(value("НИ"));
  Lists.TaxWithheld.push_back(value("НУ"));
  // The calls from here on follow the order of the parts in the file. The number goes in as
  // stored, while the register's copy is trimmed.
  ndfl2::CertDocumentBeginUncorrected(*this, Host.Globals().Date, Host.Globals().Year,
                                      Card.FieldGet("ФН", ""), Card.FieldGet("ФPr", ""),
                                      Params.Text("FNSK"));
  ndfl2::CertAgentWrite(*this, Params, 4, {}, ndfl2::TCertTerritory::Okato);
  ndfl2::CertRecipientWrite(
      *this, Card, 4, true,
      [this, &Card](int Level) { ndfl2::CertAddressesWrite(*this, Card, Level); }, false, "");
  // The format takes nothing from the reference books.
  const ndfl2::TRefBooksCodes books(nullptr, ndfl2::CertBooksDate(Params));
  // The totals callback receives no year, so the lambda below captures this one by value.
  const int32_t year = IntOfStr(Host.Globals().Year);
  // A sum or tax the card lacks is written empty, as stored: not as the editor's "0.00".
  static const ndfl2::TSectionTable stored = ndfl2::SectionTableAsStored(ndfl2::OneRateTable);
  // The static table is built at the first certificate and shared by all later ones.
  ndfl2::CertSectionsWrite(*this, stored, Card, books,
                           {.PairsWhileBoth = true,
                            .EveryYearLine = true,
                            .OneDeduction = true,
                            .YearNotices = ndfl2::CertPropertyNoticeWrite,
                            .Totals = [year](ndfl2::TFormCertFile &F, const ndfl2::TSection &S,
                                             int Level) { Totals(F, S, Level, year); },
                            .OneRate = true,
                            .LinesAsStored = true});
  // Ends the document begun above, so it has to stay after the agent, the recipient and the
  // sections.
  TagAdd(2, "Документ", true);
}

} // namespace incomecert10a

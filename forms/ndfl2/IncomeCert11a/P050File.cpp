#include "forms/ndfl2/IncomeCert11a/P050File.h"

#include "forms/common/Host.h"
#include "forms/common/XmlStyles.h"
#include "forms/ndfl2/IncomeCert11a/Tables.h"
#include "forms/ndfl2/IncomeCert13a/Tables.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/Recount.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"

namespace incomecert11a {

namespace {

// "СГДНалПер" as stored; under sign 2 the agent withheld and transferred nothing, otherwise
// the tax transferred stands whatever the year.
void Totals(ndfl2::TFormCertFile &F, const ndfl2::TSection &S, int Level, int32_t Sign) {
  const struct {
    const char *Name, *Key;
    bool Withheld;
  } rows[] = {{"СумДохОбщ", "УУ", false},  {"НалБаза", "УО", false},
              {"НалИсчисл", "НИ", false},  {"НалУдерж", "НУ", true},
              {"НалПеречисл", "НП", true}, {"НалУдержЛиш", "НД-", true},
              {"НалНеУдерж", "НД+", false}};
  F.TagBegin(Level, "СГДНалПер");
  for (const auto &r : rows)
    if (Sign != 2 || !r.Withheld)
      F.AttrAddTrim(r.Name, S.Value(r.Key));
  F.TagEnd(Level, "/");
}

} // namespace

TFormP050File::TFormP050File(kit::THost &Host, ndfl2::TI050Use &Params, ndfl2::TFormP050 &List)
    : TFormCertFileOf(Host, Params, List, CertEditor(), P050FileProgram, "5.02",
                      {.Declaration = XmlDeclPlain,
                       .ClosingBoxes = false,
                       .BoxWidth = 0,
                       .BoxHeight = 0,
                       .AttrLines = true,
                       .Root = "Файл",
                       // Unlike 5.01, a date that is no date has its characters moved.
                       .InvalidDatesAsStored = false,
                       // The file takes the GUID of the parameters as they were loaded.
                       .NamedAnew = nullptr,
                       .CardsHeld = true}) {}

void TFormP050File::EnvelopeWrite() {
  ndfl2::CertEnvelopeWrite(*this, Params, ndfl2::TCertTerritory::Okato, true);
}

void TFormP050File::CertificateWrite(TLxBase &Card) {
  const int32_t sign = Params.Int("Priznak");
  ndfl2::CertDocumentBeginUncorrected(*this, Host.Globals().Date, StrOfInt(Params.Int("ГО")),
                                      Card.FieldGet("ФН", ""), StrOfInt(sign), Params.Text("FNSK"));
  ndfl2::CertAgentWrite(*this, Params, 4, {}, ndfl2::TCertTerritory::Okato);
  ndfl2::CertRecipientWrite(
      *this, Card, 4, true,
      [this, &Card](int Level) { ndfl2::CertAddressesWrite(*this, Card, Level); }, false, "");
  // The format takes nothing from the reference books.
  const ndfl2::TRefBooksCodes books(nullptr, ndfl2::CertBooksDate(Params));
  // A sum or tax a section lacks is written empty, as stored: not as the editor's "0.00".
  static const ndfl2::TSectionTable stored =
      ndfl2::SectionTableAsStored(incomecert13a::SectionTable);
  ndfl2::CertSectionsWrite(*this, stored, Card, books,
                           {.PairsWhileBoth = true,
                            .EveryYearLine = true,
                            .OneDeduction = true,
                            .YearNotices = ndfl2::CertPropertyNoticeWrite,
                            .Totals = [sign](ndfl2::TFormCertFile &F, const ndfl2::TSection &S,
                                             int Level) { Totals(F, S, Level, sign); },
                            .OneRate = false,
                            .LinesAsStored = true});
  TagAdd(2, "Документ", true);
}

} // namespace incomecert11a

/*
 * Writes one certificate as a "Документ" element of the 5.03 file, using the shared certificate
 * writers with this form's options. CertificateWrite runs them in sequence on the same file
 * object: head, agent, recipient with addresses, then the rate sections, and last the closing tag.
 * That sequence is the order of the output, so the calls can't be swapped freely. Totals is handed
 * to the section writer as a callback and writes the sums of one section.
 */
#include "forms/ndfl2/IncomeCert13a/P050File.h"

#include "forms/common/Host.h"
#include "forms/common/XmlStyles.h"
#include "forms/ndfl2/IncomeCert13a/Tables.h"
#include "forms/ndfl2/common/CertWriter.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/Recount.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"

namespace incomecert13a {

namespace {

// "СГДНалПер": the sums with two decimals, the taxes as stored; under sign 2 the agent
// withheld and transferred nothing.
void Totals(ndfl2::TFormCertFile &F, const ndfl2::TSection &S, int Level, int32_t Sign) {
  F.TagBegin(Level, "СГДНалПер");
  F.AttrAddSum2("СумДохОбщ", S.Value("УУ"));
  F.AttrAddSum2("НалБаза", S.Value("УО"));
  F.AttrAddTrim("НалИсчисл", S.Value("НИ"));
  // Under sign 2 the three attributes are left out, not written as zero: four are added instead of
  // seven. Any other sign adds all seven, and "НалНеУдерж" is added in both cases.
  if (Sign != 2)
    for (const auto &[name, key] :
         {std::pair{"НалУдерж", "НУ"}, {"НалПеречисл", "НП"}, {"НалУдержЛиш", "НД-"}})
      F.AttrAddTrim(name, S.Value(key));
  F.AttrAddTrim("НалНеУдерж", S.Value("НД+"));
  F.TagEnd(Level, "/");
}

} // namespace

// What sets this format apart is passed to the base as options, so the class itself adds only
// CertificateWrite.
TFormP050File::TFormP050File(kit::THost &Host, ndfl2::TI050Use &Params, ndfl2::TFormP050 &List)
    : TFormCertFileOf(Host, Params, List, CertEditor, P050FileProgram, "5.03",
                      {.Declaration = XmlDeclPlain,
                       .ClosingBoxes = false,
                       .BoxWidth = 0,
                       .BoxHeight = 0,
                       .AttrLines = false,
                       .Root = "Файл",
                       .InvalidDatesAsStored = false,
                       .NamedAnew = nullptr,
                       .CardsHeld = true}) {}

void TFormP050File::CertificateWrite(TLxBase &Card) {
  ndfl2::CertDocumentBeginUncorrected(*this, Host.Globals().Date, StrOfInt(Params.Int("ГО")),
                                      Card.FieldGet("ФН", ""), StrOfInt(Params.Int("Priznak")),
                                      Params.Text("FNSK"));
  ndfl2::CertAgentWrite(*this, Params, 4);
  // The addresses come through a callback, so the recipient writer decides when they are written
  // and at which level.
  ndfl2::CertRecipientWrite(
      *this, Card, 4, true,
      [this, &Card](int Level) { ndfl2::CertAddressesWrite(*this, Card, Level); }, false, "");
  // The format takes nothing from the reference books.
  const ndfl2::TRefBooksCodes books(nullptr, ndfl2::CertBooksDate(Params));
  // Read from the same parameter as the sign in the head above, so the two agree. The callback
  // below captures this copy by value and needs neither Params nor the window.
  const int32_t sign = Params.Int("Priznak");
  ndfl2::CertSectionsWrite(*this, SectionTable, Card, books,
                           {.PairsWhileBoth = true,
                            .EveryYearLine = true,
                            .OneDeduction = true,
                            .YearNotices = ndfl2::CertPropertyNoticeWrite,
                            .Totals = [sign](ndfl2::TFormCertFile &F, const ndfl2::TSection &S,
                                             int Level) { Totals(F, S, Level, sign); },
                            .OneRate = false,
                            .LinesAsStored = false});
  // Closes the element at level 2, around the parts written at level 4; it has to stay last.
  TagAdd(2, "Документ", true);
}

} // namespace incomecert13a

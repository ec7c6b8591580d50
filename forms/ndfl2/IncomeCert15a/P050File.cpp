/*
 * Builds the part of the XML file that belongs to one certificate and leaves the envelope to the
 * base class. CertificateWrite runs the shared ndfl2 writers in the order in which the elements
 * stand in the file, and the recipient's writer calls back into AddressesWrite for the addresses.
 */
#include "forms/ndfl2/IncomeCert15a/P050File.h"

#include "forms/common/Host.h"
#include "forms/ndfl2/IncomeCert15a/Tables.h"
#include "forms/ndfl2/common/CertWriter.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/Recount.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"

namespace incomecert15a {

namespace {

// The Russian address's parts: the texts any of which calls for it, and the codes.
const char *const AddressTexts[] = {"РИ",  "РРН", "РРС", "РЙН", "РЙС", "РГН", "РГС",
                                    "РПН", "РПС", "РУН", "РУС", "РД",  "РО",  "РК"};
// These count only when non-zero as numbers, so a code of zeros does not call for a Russian
// address, while a "0" in one of the texts above does.
const char *const AddressCodes[] = {"РР", "РЙ", "РГ", "РП", "РУ"};

} // namespace

TFormP050File::TFormP050File(kit::THost &Host, ndfl2::TI050Use &Params, ndfl2::TFormP050 &List)
    : TFormCertFileOf(Host, Params, List, CertEditor, P050FileProgram, "5.04",
                      {.Declaration = nullptr,
                       .ClosingBoxes = true,
                       .BoxWidth = 640,
                       .BoxHeight = 400,
                       .AttrLines = false,
                       .Root = "Файл",
                       .InvalidDatesAsStored = false,
                       .NamedAnew = nullptr,
                       .CardsHeld = false}) {}

void TFormP050File::AddressesWrite(TLxBase &Card, int Level) {
  auto f = [&Card](const char *Key) { return StrTrim(Card.FieldGet(Key, "")); };
  bool russian = false;
  for (const char *key : AddressTexts)
    russian = russian || !f(key).empty();
  for (const char *key : AddressCodes)
    russian = russian || NumStrNonZero(f(key));
  // A resident, or a citizen of Russia, has an address in Russia, be it empty.
  russian = russian || StrTrim(Card.FieldGet("ФС", "1")) == "1" || f("ФГ") == "643";
  // A card without "ФС" counts as a resident. With "ФС" 2 and "ФГ" 643 the Russian address is
  // still written, even when all its parts are blank.
  if (russian)
    ndfl2::CertAddressRusWrite(*this, Card, Level);
  // Both addresses may be written. When nothing calls for the Russian one, the other is written
  // even if empty, so a recipient never goes without an address: "ФС" 2, "ФГ" 276 and no address
  // fields still give this one.
  if (!russian || !f("ЖС").empty() || !f("ЖА").empty())
    ndfl2::CertAddressOtherWrite(*this, Card, Level);
}

void TFormP050File::CertificateWrite(TLxBase &Card) {
  const std::string correction =
      ndfl2::CertDocumentBegin(*this, Params, Card, Host.Globals().Date, 2);
  ndfl2::CertSignerWrite(*this, Params, 4);
  ndfl2::CertAgentWrite(*this, Params, 4);
  ndfl2::CertRecipientWrite(*this, Card, 4, true,
                            [this, &Card](int Level) { AddressesWrite(Card, Level); });
  // A certificate with correction "99" ends after its recipient: it gets no sections, and the code
  // books are not set up for it.
  if (correction != "99") {
    const ndfl2::TRefBooksCodes books(List.Globals.DllRefBooks10a(), ndfl2::CertBooksDate(Params));
    ndfl2::CertSectionsWrite(*this, ndfl2::SectionTable, Card, books,
                             {.PairsWhileBoth = true,
                              .EveryYearLine = true,
                              .OneDeduction = false,
                              .YearNotices = {},
                              .Totals = {},
                              .OneRate = false,
                              .LinesAsStored = false});
  }
  // Stands outside the condition because the element has to be closed for correction "99" too.
  TagAdd(2, "Документ", true);
}

} // namespace incomecert15a

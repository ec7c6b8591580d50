/*
 * Writes the 2-NDFL electronic file: an envelope with the tax agent and the signatory, and one
 * "Документ" for a certificate, checked through the 2017 editor. Agent values come from Params,
 * the person's from the card. The envelope and the certificates share ReorgWrite, so both describe
 * a reorganisation alike. An element opened with TagBegin must be closed on every path, either by
 * TagEnd with "/" or by a later TagAdd at the same level.
 */
#include "forms/ndfl2/IncomeCert17a/P050File.h"

#include "forms/common/Host.h"
#include "forms/ndfl2/IncomeCert17a/FormP050Job.h"
#include "forms/ndfl2/IncomeCert17a/Tables.h"
#include "forms/ndfl2/common/CertWriter.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/Recount.h"
#include "forms/ndfl2/common/Sections.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QLineEdit>
#include <functional>

namespace incomecert17a {

// Host and Params are kept as references, so both must outlive this object.
TFormP050File::TFormP050File(kit::THost &Host, ndfl2::TI050Use &Params, ndfl2::TFormP050 &List)
    : TFormCertFile(List, P050FileProgram, "5.05",
                    {.Declaration = nullptr,
                     .ClosingBoxes = true,
                     .BoxWidth = 640,
                     .BoxHeight = 400,
                     .AttrLines = false,
                     .Root = "Файл",
                     .InvalidDatesAsStored = false,
                     .NamedAnew = nullptr,
                     .CardsHeld = false}),
      Host(Host), Params(Params) {}

std::string TFormP050File::Text(const char *Key) const { return Params.Text(Key); }

void TFormP050File::ReorgWrite(int Level) {
  const std::string reorg = Text("Ф_Ре");
  TagBegin(Level, "СвРеоргЮЛ");
  AttrAdd(0, "ФормРеорг", reorg);
  // With "0" in Ф_Ре the element carries the form alone; with "1" it also names the reorganised
  // organisation's INN and KPP.
  if (NumStrNonZero(reorg)) {
    AttrAdd(0, "ИННЮЛ", Text("Ф_РеИНН"));
    AttrAdd(0, "КПП", Text("Ф_РеКПП"));
  }
  TagEnd(Level, "/");
}

// The agent's values come from the parameters as the window stored them, trimmed, not from its
// fields as typed: a blank around an OKTMO or INN would make the tax office refuse the file (a
// fault mended).
void TFormP050File::EnvelopeWrite() {
  const std::string sign = StrOfInt(Params.Int("Priznak"));
  // Any value of ПТ other than 1 takes the organisation's branch.
  const bool individual = Params.Int("ПТ") == 1;
  TagBegin(2, "СвРекв");
  AttrAdd(0, "ОКТМО", Text("ПОКТМО"));
  AttrAdd(0, "ОтчетГод", StrOfInt(Params.Int("ГО")));
  AttrAdd(0, "ПризнакФ", sign);
  TagEnd(2, "");
  if (individual) {
    TagBegin(4, "СвФЛ");
    AttrAdd(0, "ИННФЛ", Text("ПИНН"));
    TagEnd(4, "");
    FioAdd(6, "ФИО", Text("ПФ"), Text("ПИ"), Text("ПО"));
    TagAdd(4, "СвФЛ", true);
  } else {
    TagBegin(4, "СвЮЛ");
    AttrAdd(0, "ИННЮЛ", Text("ПИНН"));
    AttrAdd(0, "КПП", Text("ПКПП"));
    // With no reorganisation and sign 1 or 2 the element has no children and closes itself. Sign 3
    // with an empty Ф_Ре still takes the other branch. CertificateWrite tests the exact opposite
    // as reorg, so the two conditions must change together.
    if (Text("Ф_Ре").empty() && (sign == "1" || sign == "2")) {
      TagEnd(4, "/");
    } else {
      TagEnd(4, "");
      ReorgWrite(6);
      TagAdd(4, "СвЮЛ", true);
    }
  }
  // The signatory belongs inside СвРекв, so it is written before the closing tag.
  ndfl2::CertSignerWrite(*this, Params, 4);
  TagAdd(2, "СвРекв", true);
}

ndfl2::TCertCheck TFormP050File::CertificateCheck(TLxBase &Card) {
  // The factory builds the 2017 editor with its CertEditor row, so the file's check applies the
  // same correction and document rules as the window.
  ndfl2::TFormP050Job &editor =
      CheckEditor([&] { return std::make_unique<TFormP050Job>(Host, Params, List.View->Use()); });
  return ndfl2::CertCheckIn(editor, Card, Messages);
}

void TFormP050File::CertificateWrite(TLxBase &Card) {
  const std::string sign = StrOfInt(Params.Int("Priznak"));
  const std::string correction =
      ndfl2::CertDocumentBegin(*this, Params, Card, Host.Globals().Date, 2);

  // The organisation's reorganisation, or a legal successor's signs, name the reorganised one.
  const bool reorg = !Text("Ф_Ре").empty() || !(sign == "1" || sign == "2");
  // An empty function stands for no reorganisation. Both arms are spelled as std::function because
  // a lambda and an empty function have no type in common.
  ndfl2::CertAgentWrite(*this, Params, 4,
                        reorg ? std::function<void(int)>([this](int L) { ReorgWrite(L); })
                              : std::function<void(int)>());

  ndfl2::CertRecipientWrite(*this, Card, 4, false);

  // Number 99 annuls a certificate: the agent and the recipient are still written, but no rate
  // sections, and the reference books are not prepared.
  if (correction != "99") {
    const ndfl2::TRefBooksCodes books(List.Globals.DllRefBooks10a(), ndfl2::CertBooksDate(Params));
    ndfl2::CertSectionsWrite(*this, SectionTable, Card, books,
                             {.PairsWhileBoth = false,
                              .EveryYearLine = false,
                              .OneDeduction = false,
                              .YearNotices = {},
                              .Totals = {},
                              .OneRate = false,
                              .LinesAsStored = false});
  }
  // Stands outside the condition so that an annulling certificate is closed too.
  TagAdd(2, "Документ", true);
}

} // namespace incomecert17a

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
const char *const AddressCodes[] = {"РР", "РЙ", "РГ", "РП", "РУ"};

// The attributes of "АдрМЖРФ": a part's name and, after one blank, its abbreviation.
struct TAddressAttr {
  const char *Name, *Key, *Abbrev;
  bool Always = false;
};
const TAddressAttr AddressAttrs[] = {
    {"Индекс", "РИ", nullptr}, {"КодРегион", "РР", nullptr, true}, {"Район", "РЙН", "РЙС"},
    {"Город", "РГН", "РГС"},   {"НаселПункт", "РПН", "РПС"},       {"Улица", "РУН", "РУС"},
    {"Дом", "РД", nullptr},    {"Корпус", "РО", nullptr},          {"Кварт", "РК", nullptr},
};

} // namespace

TFormP050File::TFormP050File(kit::THost &Host, ndfl2::TI050Use &Params, ndfl2::TFormP050 &List)
    : TFormCertFile(List, P050FileProgram, "5.04"), Host(Host), Params(Params) {}

void TFormP050File::EnvelopeWrite() {
  TagBegin(2, "СвРекв");
  AttrAdd(0, "ОКТМО", Params.Text("ПОКТМО"));
  AttrAdd(0, "ОтчетГод", StrOfInt(Params.Int("ГО")));
  AttrAdd(0, "ПризнакФ", StrOfInt(Params.Int("Priznak")));
  TagEnd(2, "");
  if (Params.Int("ПТ") != 0) {
    TagBegin(4, "СвФЛ");
    AttrAdd(0, "ИННФЛ", Params.Text("ПИНН"));
  } else {
    TagBegin(4, "СвЮЛ");
    AttrAdd(0, "ИННЮЛ", Params.Text("ПИНН"));
    AttrAdd(0, "КПП", Params.Text("ПКПП"));
  }
  TagEnd(4, "/");
  TagAdd(2, "СвРекв", true);
}

ndfl2::TCertCheck TFormP050File::CertificateCheck(TLxBase &Card) {
  ndfl2::TFormP050Job editor(Host, CertEditor, Params, List.View->Use());
  return ndfl2::CertCheckIn(editor, Card, Messages);
}

void TFormP050File::AddressesWrite(TLxBase &Card, int Level) {
  auto f = [&Card](const char *Key) { return StrTrim(Card.FieldGet(Key, "")); };
  bool russian = false;
  for (const char *key : AddressTexts)
    russian = russian || !f(key).empty();
  for (const char *key : AddressCodes)
    russian = russian || NumStrNonZero(f(key));
  // A resident, or a citizen of Russia, has an address in Russia, be it empty.
  russian = russian || StrTrim(Card.FieldGet("ФС", "1")) == "1" || f("ФГ") == "643";
  if (russian) {
    TagBegin(Level, "АдрМЖРФ");
    for (const TAddressAttr &a : AddressAttrs) {
      std::string value = f(a.Key);
      if (a.Abbrev && !f(a.Abbrev).empty())
        value = StrTrim(value + " " + f(a.Abbrev));
      value = StrToUpper(value);
      if (a.Always)
        AttrAddTrim(a.Name, value);
      else
        AttrAddOpt(a.Name, value);
    }
    TagEnd(Level, "/");
  }
  if (!russian || !f("ЖС").empty() || !f("ЖА").empty()) {
    TagBegin(Level, "АдрИНО");
    AttrAddTrim("КодСтр", f("ЖС"));
    AttrAddTrim("АдрТекст", f("ЖА"));
    TagEnd(Level, "/");
  }
}

void TFormP050File::CertificateWrite(TLxBase &Card) {
  const std::string correction =
      ndfl2::CertDocumentBegin(*this, Params, Card, Host.Globals().Date, 2);
  ndfl2::CertSignerWrite(*this, Params, 4);
  ndfl2::CertAgentWrite(*this, Params, 4);
  ndfl2::CertRecipientWrite(*this, Card, 4,
                            [this, &Card](int Level) { AddressesWrite(Card, Level); });
  if (correction != "99") {
    const ndfl2::TRefBooksCodes books(List.Globals.DllRefBooks10a(), ndfl2::CertBooksDate(Params));
    ndfl2::CertSectionsWrite(*this, ndfl2::SectionTable, Card, books,
                             {.PairsWhileBoth = true, .EveryYearLine = true});
  }
  TagAdd(2, "Документ", true);
}

} // namespace incomecert15a

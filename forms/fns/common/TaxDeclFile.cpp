/*
 * Describes a declaration's XML file in two halves: a table of elements and attributes, and a map
 * of values that the attributes look up by key. Each form generation has its own pair of
 * functions, and the keys of a pair must agree. The file window asks for the id first, then joins
 * table and values into the written file.
 */
#include "forms/fns/common/TaxDeclFile.h"

#include "forms/common/XmlValueRules.h"
#include "forms/fns/common/TaxXmlParts.h"

namespace fns {

namespace {

// The period's and place's list texts.
const char PeriodText[] = "decl.Period", PlaceText[] = "decl.Place";

} // namespace

TXmlTable TaxDeclTable(std::vector<TXmlAttr> Payer, TTaxAgentOrg AgentOrg, bool PatronymicsTrimmed,
                       const TXmlTable &Body) {
  const TTaxEnvelope envelope = {
      .Kinds = TTaxKinds::OrganisationOrPerson,
      .Document = TaxDocumentAttrs(),
      .Payer = std::move(Payer),
      .Organisation = TaxReorgRows(),
      .SignerOpen = true,
      .AgentOrg = AgentOrg,
      .PatronymicsTrimmed = PatronymicsTrimmed,
  };
  return TaxEnvelopeTable(envelope, Body);
}

TXmlData TaxDeclData(const TTaxDeclHead &H, const std::string &FileId, const std::string &Program,
                     const std::string &Format, const std::string &Knd) {
  // The envelope fills the map first, so a title value set below replaces whatever it left under
  // the same key.
  TXmlData d = TaxEnvelopeData(H.Sender, FileId, Program, Format);
  auto &v = d.Values;
  v["КНД"] = Knd;
  v["ДатаДок"] = H.Date;
  v["Период"] = H.Period;
  v["ОтчетГод"] = H.Year;
  v["НомКорр"] = H.Num;
  v["ПоМесту"] = H.Place;
  return d;
}

// Period and place are looked up under PeriodText and PlaceText, which hold the whole list text; a
// text such as "34 год" gives the attribute "34". The values must therefore come from
// TaxDecl13Data, not TaxDeclData, which stores bare codes under other keys.
TXmlTable TaxDecl13Table(std::vector<TXmlAttr> Payer, bool Trimmed, const TXmlTable &Body) {
  const TTaxEnvelope envelope = {
      .Kinds = TTaxKinds::OrganisationOrPerson,
      .Document = {{"КНД", "КНД"},
                   {"ДатаДок", "ДатаДок"},
                   XmlFirstWord("Период", PeriodText, Trimmed),
                   {"ОтчетГод", "ОтчетГод"},
                   {"КодНО", envkey::OfficeK},
                   {"НомКорр", "НомКорр"},
                   XmlFirstWord("ПоМесту", PlaceText, Trimmed)},
      .Payer = std::move(Payer),
      .SignerOpen = true,
      .AgentOrg = TTaxAgentOrg::AsGiven,
      // The 2013 forms write a patronymic as the field holds it whenever it is not empty.
      .PatronymicsTrimmed = false,
  };
  return TaxEnvelopeTable(envelope, Body);
}

TXmlData TaxDecl13Data(const TTaxDecl13Head &H, const std::string &FileId,
                       const std::string &Program, const std::string &Format,
                       const std::string &Knd) {
  // The kind is cleared in a copy, before the envelope reads it, so the caller's head keeps its
  // own.
  TTaxSenderValues s = H.Sender;
  s.AgentType = "";
  TXmlData d = TaxEnvelopeData(s, FileId, Program, Format);
  auto &v = d.Values;
  v["КНД"] = Knd;
  v["ДатаДок"] = H.Date;
  v[PeriodText] = H.PeriodText;
  v["ОтчетГод"] = H.Year;
  v["НомКорр"] = H.Num;
  v[PlaceText] = H.PlaceText;
  return d;
}

TTaxDeclFile::TTaxDeclFile(QWidget *Owner, const THeadVar &Globals, std::string Declaration,
                           TTaxDeclWrite Write, TLineMode Mode)
    : TTaxFileWindow(Owner, Globals, std::string(), Mode), FDeclaration(std::move(Declaration)),
      FWrite(std::move(Write)) {}

// The id is made once, so the notice, the values and the returned name all agree. Table and Data
// are called anew at each write. All three functions must be set, since calling an empty
// std::function throws.
std::string TTaxDeclFile::FileWrite() {
  const TFileId made = FWrite.Id();
  FileIdNoticeShow(made);
  XmlFileWrite(*this, {FDeclaration}, FWrite.Table(), FWrite.Data(made.Id));
  return made.Id;
}

} // namespace fns

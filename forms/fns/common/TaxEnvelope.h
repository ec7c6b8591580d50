#pragma once
// The envelope of a tax service XML file: "Файл" with its identifier, "Документ" with the
// form's title attributes, the taxpayer "СвНП" (an organisation "НПЮЛ" or a natural person
// "НПФЛ" with "ФИО") and the signer "Подписант" with "ФИО" and the representative "СвПред".
// Every value comes from the sender tab (TTaxSenderValues); what a form adds (the document's
// attributes, the taxpayer's codes, a block inside "НПЮЛ") is one row of a TTaxEnvelope, and
// the form's own body follows the envelope in the same element table.
#include "forms/common/FileId.h"
#include "forms/common/XmlStyles.h"

#include <string>
#include <vector>

namespace fns {

// What the sender tab holds, as the file and its name read it. Kinds are list codes: Type
// "1" organisation, "2" natural person; Signer "1" the taxpayer, "2" his representative;
// AgentType "1" organisation, "2" natural person, empty for none.
struct TTaxSenderValues {
  std::string OfficeK, OfficeA;
  std::string Type;
  std::string NameUL, Name0, Name1, Name2;
  std::string INN, KPP, OKTMO, OKVED, Tel;
  std::string ReorgCode, ReorgINN, ReorgKPP; // "" no reorganisation
  std::string Signer;
  std::string SignerName0, SignerName1, SignerName2;
  std::string AgentDoc, AgentType, AgentUL;
  bool AgentInName = false;
  std::string AgentINN, AgentKPP;
};

// The keys under which TaxEnvelopeData puts the sender's values; a form's rows may read them.
namespace envkey {
inline constexpr char Type[] = "env.Type";
inline constexpr char NameUL[] = "env.NameUL";
inline constexpr char Name0[] = "env.Name0";
inline constexpr char Name1[] = "env.Name1";
inline constexpr char Name2[] = "env.Name2";
inline constexpr char INN[] = "env.INN";
inline constexpr char KPP[] = "env.KPP";
inline constexpr char OKTMO[] = "env.OKTMO";
inline constexpr char OKVED[] = "env.OKVED";
inline constexpr char Tel[] = "env.Tel";
inline constexpr char ReorgCode[] = "env.ReorgCode";
inline constexpr char ReorgINN[] = "env.ReorgINN";
inline constexpr char ReorgKPP[] = "env.ReorgKPP";
inline constexpr char OfficeK[] = "env.OfficeK";
inline constexpr char Signer[] = "env.Signer";
inline constexpr char SignerName0[] = "env.SignerName0";
inline constexpr char SignerName1[] = "env.SignerName1";
inline constexpr char SignerName2[] = "env.SignerName2";
inline constexpr char AgentDoc[] = "env.AgentDoc";
inline constexpr char AgentType[] = "env.AgentType";
inline constexpr char AgentUL[] = "env.AgentUL";
// Set ("1") where the signer's names are written: for an organisation, or by a representative.
inline constexpr char SignerNames[] = "env.SignerNames";
// The natural person's INN when it passes its check, else empty.
inline constexpr char PersonINN[] = "env.PersonINN";
} // namespace envkey

// "Документ" of the declarations whose values carry these keys under the attributes' own names
// (the tax office code under envkey::OfficeK).
std::vector<TXmlAttr> TaxDocumentAttrs();

// The taxpayer kinds a form tells apart: an organisation ("1") and a natural person (any other
// code); or an organisation ("1"), an entrepreneur or head of a farm ("2", "НПИП") and a natural
// person ("3", "НПФЛ" with the element "ИННФЛ"), no taxpayer element for any other code.
enum class TTaxKinds { OrganisationOrPerson, Three };

// "СвРеоргЮЛ" inside "НПЮЛ": the reorganisation's form when one is chosen, the successor's
// numbers only for a form other than 0 (liquidation).
TXmlRow TaxReorgRow();

// How "СвПред" names the representative organisation ("НаимОрг"): only for a representative
// organisation (kind "1"), trimmed, when that is not empty; only for kind "1", as the sender's
// value holds it, when not empty; for any kind, trimmed, when not empty; or for any kind as the
// sender's value holds it, when not empty.
enum class TTaxAgentOrg { OfOrganisation, OfOrganisationAsGiven, Trimmed, AsGiven };

// What one form's envelope differs in.
struct TTaxEnvelope {
  TTaxKinds Kinds;
  // "Документ" at level 2: its attributes, read from the form's own values.
  std::vector<TXmlAttr> Document;
  // "СвНП" at level 4: the taxpayer's codes ("ОКТМО", "ОКВЭД", "Тлф"), from envkey values.
  std::vector<TXmlAttr> Payer;
  // Rows inside "НПЮЛ" (level 8 and deeper), such as "СвРеоргЮЛ"; none leaves "НПЮЛ" empty.
  TXmlTable Organisation = {};
  // "Подписант" keeps its end tag on a line of its own also without children.
  bool SignerOpen;
  TTaxAgentOrg AgentOrg;
  // The patronymics ("Отчество" of both "ФИО") trimmed before they are looked at, or written
  // as the sender's values hold them whenever not empty.
  bool PatronymicsTrimmed;
};

// The sender's values under the envkey keys, with the file identifier and the two version
// texts of the frame.
TXmlData TaxEnvelopeData(const TTaxSenderValues &Sender, const std::string &FileId,
                         const std::string &Program, const std::string &Format);

// The element table: the envelope, then Body (the form's rows at level 4 and deeper, inside
// "Документ").
TXmlTable TaxEnvelopeTable(const TTaxEnvelope &Envelope, const TXmlTable &Body);

// The file's identifier from the sender, by the form's rules; Date as the rules take it.
TFileId TaxFileId(const TFileIdRules &Rules, const TTaxSenderValues &Sender,
                  const std::string &Date, const std::string &Guid,
                  TTaxKinds Kinds = TTaxKinds::OrganisationOrPerson);

} // namespace fns

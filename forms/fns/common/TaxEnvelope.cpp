/*
 * Turns the sender's values into the common part of a tax XML file. TaxEnvelopeData stores them
 * under envkey keys, and TaxEnvelopeTable lists the elements whose attributes and conditions look
 * those keys up, so a key renamed or dropped on one side breaks the other. Rows nest by level,
 * which makes their order part of the result. TaxFileId works apart from both and reads the sender
 * directly.
 */
#include "forms/fns/common/TaxEnvelope.h"

#include "framework/storage/LxCheck.h"
#include "framework/storage/LxStr.h"

namespace fns {

namespace {

using R = TXmlRule;

// With two kinds, any code but "2" counts as an organisation, an empty one included. With three,
// only "1" does, so "2" and "3" are both persons.
bool Organisation(const TTaxSenderValues &S, TTaxKinds Kinds) {
  return Kinds == TTaxKinds::Three ? S.Type == "1" : S.Type != "2";
}

// The successor's number only for a reorganisation, not for a liquidation.
TXmlAttr ReorgAttr(const char *Name, const char *Key) {
  return {Name, Key, R::Text, [Key](const TXmlScope &S, std::string &Value) {
            Value = S.Value(Key);
            return IntOfStr(S.Value(envkey::ReorgCode)) != 0;
          }};
}

// The first two rules never look at the representative's kind. The other two demand kind "1" and
// differ on blanks: a name of spaces only is trimmed to nothing and dropped under OfOrganisation,
// but kept under OfOrganisationAsGiven.
TXmlAttr AgentOrgAttr(TTaxAgentOrg Rule) {
  if (Rule == TTaxAgentOrg::AsGiven)
    return {"НаимОрг", envkey::AgentUL, R::IfText};
  if (Rule == TTaxAgentOrg::Trimmed)
    return {"НаимОрг", envkey::AgentUL, R::TrimmedIfText};
  const bool trimmed = Rule == TTaxAgentOrg::OfOrganisation;
  return {"НаимОрг", envkey::AgentUL, R::Text, [trimmed](const TXmlScope &S, std::string &Value) {
            Value = S.Value(envkey::AgentUL);
            if (trimmed)
              Value = StrTrim(Value);
            return S.Value(envkey::AgentType) == "1" && !Value.empty();
          }};
}

} // namespace

// OfficeA and the representative's INN, KPP and AgentInName are not stored here; only TaxFileId
// uses them.
TXmlData TaxEnvelopeData(const TTaxSenderValues &S, const std::string &FileId,
                         const std::string &Program, const std::string &Format) {
  TXmlData d;
  auto &v = d.Values;
  v[XmlKeyFileId] = FileId;
  v[XmlKeyProgram] = Program;
  v[XmlKeyFormat] = Format;
  v[envkey::Type] = S.Type;
  v[envkey::NameUL] = S.NameUL;
  v[envkey::Name0] = S.Name0;
  v[envkey::Name1] = S.Name1;
  v[envkey::Name2] = S.Name2;
  v[envkey::INN] = S.INN;
  v[envkey::KPP] = S.KPP;
  v[envkey::OKTMO] = S.OKTMO;
  v[envkey::OKVED] = S.OKVED;
  v[envkey::Tel] = S.Tel;
  v[envkey::ReorgCode] = S.ReorgCode;
  v[envkey::ReorgINN] = S.ReorgINN;
  v[envkey::ReorgKPP] = S.ReorgKPP;
  v[envkey::OfficeK] = S.OfficeK;
  v[envkey::Signer] = S.Signer;
  v[envkey::SignerName0] = S.SignerName0;
  v[envkey::SignerName1] = S.SignerName1;
  v[envkey::SignerName2] = S.SignerName2;
  v[envkey::AgentDoc] = S.AgentDoc;
  v[envkey::AgentType] = S.AgentType;
  v[envkey::AgentUL] = S.AgentUL;
  // Worked out here so that a row can test one key. A person (Type "2") signing for himself
  // (Signer "1") gets an empty value, and "Подписант" then has no "ФИО".
  v[envkey::SignerNames] = S.Type == "1" || S.Signer == "2" ? "1" : "";
  // The unchecked number stays under envkey::INN; only this copy is emptied when the check fails.
  v[envkey::PersonINN] = INN12Check(S.INN) == 0 ? S.INN : "";
  return d;
}

// TaxEnvelopeData supplies only the office code of these; the form has to add the other values
// itself.
std::vector<TXmlAttr> TaxDocumentAttrs() {
  return {{"КНД", "КНД"},           {"ДатаДок", "ДатаДок"},     {"Период", "Период"},
          {"ОтчетГод", "ОтчетГод"}, {"КодНО", envkey::OfficeK}, {"НомКорр", "НомКорр"},
          {"ПоМесту", "ПоМесту"}};
}

// An empty code leaves the whole element out, while "0" keeps it with "ФормРеорг" alone.
TXmlRow TaxReorgRow() {
  return {8,
          "СвРеоргЮЛ",
          {{"ФормРеорг", envkey::ReorgCode},
           ReorgAttr("ИННЮЛ", envkey::ReorgINN),
           ReorgAttr("КПП", envkey::ReorgKPP)},
          XmlIfText(envkey::ReorgCode)};
}

TXmlTable TaxEnvelopeTable(const TTaxEnvelope &E, const TXmlTable &Body) {
  const R patronymic = E.PatronymicsTrimmed ? R::TrimmedIfText : R::IfText;
  const std::vector<TXmlAttr> fio = {{"Фамилия", envkey::SignerName0},
                                     {"Имя", envkey::SignerName1},
                                     {"Отчество", envkey::SignerName2, patronymic}};
  // clang-format off
  TXmlTable t = {
      XmlTaxFrame(),
      {2, "Документ", E.Document},
      {.Level = 4, .Name = "СвНП", .Attrs = E.Payer, .KeepOpen = true},
      {6, "НПЮЛ", {{"НаимОрг", envkey::NameUL}, {"ИННЮЛ", envkey::INN}, {"КПП", envkey::KPP}},
       XmlIfEquals(envkey::Type, "1")},
  };
  // Must come straight after "НПЮЛ": these deeper rows belong to the level 6 row before them.
  t.insert(t.end(), E.Organisation.begin(), E.Organisation.end());
  const std::vector<TXmlAttr> names = {{"Фамилия", envkey::Name0}, {"Имя", envkey::Name1},
                                       {"Отчество", envkey::Name2, patronymic}};
  if (E.Kinds == TTaxKinds::Three) {
    t.push_back({.Level = 6, .Name = "НПИП", .Attrs = {{"ИННФЛ", envkey::INN}},
                 .When = XmlIfEquals(envkey::Type, "2"), .KeepOpen = true});
    // The name rows have no condition of their own; the level 6 row above them chooses by Type.
    t.push_back({8, "ФИОИП", names});
    t.push_back({.Level = 6, .Name = "НПФЛ", .When = XmlIfEquals(envkey::Type, "3"),
                 .KeepOpen = true});
    t.push_back({8, "ФИО", names});
    t.push_back({.Level = 8, .Name = "ИННФЛ", .When = XmlIfText(envkey::PersonINN),
                 .Text = envkey::PersonINN});
  } else {
    t.push_back({.Level = 6, .Name = "НПФЛ", .Attrs = {{"ИННФЛ", envkey::INN}},
                 .When = XmlIfEquals(envkey::Type, "2"), .KeepOpen = true});
    t.push_back({8, "ФИО", names});
  }
  for (TXmlRow &row : TXmlTable{
      {.Level = 4, .Name = "Подписант", .Attrs = {{"ПрПодп", envkey::Signer}}, .KeepOpen = E.SignerOpen},
      {6, "ФИО", fio, XmlIfText(envkey::SignerNames)},
      {6, "СвПред", {{"НаимДок", envkey::AgentDoc}, AgentOrgAttr(E.AgentOrg)},
       XmlIfEquals(envkey::Signer, "2")}})
    t.push_back(std::move(row));
  // clang-format on
  t.insert(t.end(), Body.begin(), Body.end());
  return t;
}

TFileId TaxFileId(const TFileIdRules &Rules, const TTaxSenderValues &S, const std::string &Date,
                  const std::string &Guid, TTaxKinds Kinds) {
  TFileIdValues v;
  v.OfficeA = S.OfficeA;
  v.OfficeK = S.OfficeK;
  // Kinds must match the one in the form's TTaxEnvelope, or the name and the content could treat
  // the same taxpayer differently.
  v.Organisation = Organisation(S, Kinds);
  v.INN = S.INN;
  v.KPP = S.KPP;
  v.AgentSigns = S.Signer == "2";
  v.AgentInName = S.AgentInName;
  v.AgentOrganisation = S.AgentType == "1";
  v.AgentINN = S.AgentINN;
  v.AgentKPP = S.AgentKPP;
  v.Date = Date;
  v.Guid = Guid;
  return FileIdMake(Rules, v);
}

} // namespace fns

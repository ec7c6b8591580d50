#include "forms/eskhn/common/EshnXml.h"

#include "forms/fns/common/TaxEnvelope.h"
#include "forms/fns/common/TaxXmlParts.h"
#include "framework/storage/LxStr.h"

namespace eskhn {

namespace {

using R = TXmlRule;

// The loss lines written: only those whose year and amount are both non-zero.
const char LossesIn[] = "eshn.In", LossesOut[] = "eshn.Out";

TXmlWhen AnyNonZero(std::vector<std::string> Keys) {
  return [Keys](const TXmlScope &S) {
    for (const std::string &k : Keys)
      if (NumStrNonZero(S.Value(k)))
        return true;
    return false;
  };
}

TXmlTable Body(bool Rate) {
  std::vector<TXmlAttr> tax = {{"СумДоход", "П2_010", R::IfNotZero},
                               {"СумРасход", "П2_020", R::IfNotZero},
                               {"НалБаза", "П2_030"},
                               {"СумУбытУмен", "П2_040", R::IfNotZero},
                               {"Ставка", EshnRateKey, R::Number},
                               {"СумНалИсчисл", "П2_050"}};
  if (!Rate)
    tax.erase(tax.begin() + 4);
  const std::vector<TXmlAttr> year = {{"ГодУбыт", "Год"}, {"СумУбыт", "Сум"}};
  // clang-format off
  TXmlTable t = {
      {.Level = 4, .Name = "ЕСХН",
       .Attrs = {{"ОКТМО", "П1_001"},
                 {"АвПУ", "П1_002", R::IfNotZero},
                 {"ОКТМО_Пер", "П1_003", R::Text, [](const TXmlScope &S, std::string &Value) {
                    Value = S.Value("П1_003");
                    return !Value.empty() && Value != S.Value("П1_001");
                  }},
                 {"НалПУ", "eshn.НалПУ"}},
       .KeepOpen = true},
      {.Level = 6, .Name = "РасчНал", .Attrs = tax},
      {.Level = 6, .Name = "РасчУбытУмНБ", .Attrs = {{"СумУбытПер", "П2.1_120", R::IfNotZero}},
       .When = AnyNonZero({"П2.1_010", "П2.1_120", "П2.1_130"}), .KeepOpen = true},
      {.Level = 8, .Name = "УбытПред", .Attrs = {{"УбытПредВс", "П2.1_010"}}, .When = XmlIfNotZero("П2.1_010"), .KeepOpen = true},
      {.Level = 10, .Name = "УбытПредГод", .Attrs = year, .Each = LossesIn},
      {.Level = 8, .Name = "УбытСлед", .Attrs = {{"УбытСледВс", "П2.1_130"}}, .When = XmlIfText("П2.1_130"), .KeepOpen = true},
      {.Level = 10, .Name = "УбытСледГод", .Attrs = year, .Each = LossesOut},
  };
  // clang-format on
  for (TXmlRow &r : fns::TaxTargetUseRows(EshnSection3Presence, true))
    t.push_back(std::move(r));
  return t;
}

std::string Value(const TEshnValues &V, const std::string &Key) {
  const auto it = V.find(Key);
  return it == V.end() ? std::string() : it->second;
}

} // namespace

const TFileIdRules EshnFileId = {.Prefix = "NO_ESHN"};

TXmlTable EshnBody504() { return Body(true); }
TXmlTable EshnBody503() { return Body(false); }

TXmlTable EshnTable(const TEshnEdition &Edition) {
  const fns::TTaxEnvelope envelope = {
      .Document = fns::TaxDocumentAttrs(),
      .Payer = {{"ОКВЭД", fns::envkey::OKVED}, {"Тлф", fns::envkey::Tel}},
      .Organisation = fns::TaxReorgRows(),
      .SignerOpen = true,
  };
  return fns::TaxEnvelopeTable(envelope, Edition.Body);
}

TFileId EshnFileIdOf(const TEshnDecl &D, const std::string &Guid) {
  return fns::TaxFileId(EshnFileId, D.Sender, D.Date, Guid);
}

TXmlData EshnData(const TEshnEdition &Edition, const TEshnDecl &D, const std::string &FileId) {
  TXmlData d = fns::TaxEnvelopeData(D.Sender, FileId, Edition.Program, Edition.Format);
  auto &v = d.Values;
  v["КНД"] = EshnKnd;
  v["ДатаДок"] = D.Date;
  v["Период"] = D.Period;
  v["ОтчетГод"] = D.Year;
  v["НомКорр"] = D.Num;
  v["ПоМесту"] = D.Place;
  for (const auto &[key, value] : D.Lines)
    v[key] = value;
  const std::string pay = Value(D.Lines, "П1_004"), reduce = Value(D.Lines, "П1_005");
  v["eshn.НалПУ"] = NumStrNonZero(pay) ? pay : NumStrNonZero(reduce) ? "-" + reduce : "0";
  for (const auto &[group, first] : {std::pair{LossesIn, 20}, {LossesOut, 140}})
    for (const std::string &k : EshnLossKeys(first)) {
      const std::string year = Value(D.Lines, EshnYearKey(k)), sum = Value(D.Lines, k);
      if (NumStrNonZero(year) && NumStrNonZero(sum)) {
        TXmlData item;
        item.Values = {{"Год", year}, {"Сум", sum}};
        d.Groups[group].push_back(std::move(item));
      }
    }
  fns::TaxTargetUseData(D.R3, d);
  return d;
}

TFormD060File::TFormD060File(QWidget *Owner, const TEshnEdition &EditionOf, TEshnDecl DeclOf,
                             std::string GuidOf, const THeadVar &Globals)
    : TTaxFileWindow(Owner, Globals, std::string()), Edition(EditionOf), Decl(std::move(DeclOf)),
      Guid(std::move(GuidOf)) {}

std::string TFormD060File::FileWrite() {
  const TFileId made = EshnFileIdOf(Decl, Guid);
  FileIdNoticeShow(made);
  const std::string &id = made.Id;
  XmlFileWrite(*this, {XmlDeclBlankBefore}, EshnTable(Edition), EshnData(Edition, Decl, id));
  return id;
}

} // namespace eskhn

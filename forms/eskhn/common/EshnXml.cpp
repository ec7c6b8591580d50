/*
 * Turns a declaration's values into the element table and the data from which its XML file is
 * written. Body builds the table for a format, with conditions that look values up by key, and
 * LinesData fills in those keys, the derived tax to pay and the groups of loss years. Table and
 * data meet only through key and group names, so a name changed on one side must change on the
 * other. Both sides must also use the same non-zero test for a form. The file windows pass the two
 * builders and the file name to their base class as callbacks.
 */
#include "forms/eskhn/common/EshnXml.h"

#include "forms/common/XmlValueRules.h"
#include "forms/fns/common/TaxEnvelope.h"
#include "forms/fns/common/TaxSender13.h"
#include "forms/fns/common/TaxXmlParts.h"
#include "framework/storage/LxStr.h"

namespace eskhn {

namespace {

using R = TXmlRule;

// The loss lines written: only those whose year and amount are both non-zero.
const char LossesIn[] = "eshn.In", LossesOut[] = "eshn.Out";

// What "non-zero" is to a format's writer: the 5.03 and 5.04 files compare the text with "0";
// the 5.02 file compares the value written with the text's own decimals with zero written so
// (as the 2013 form's lines are reckoned), so "-0" and "-0.00" are zero there.
using TNonZero = bool (*)(const std::string &);
bool NonZero13(const std::string &T) { return NumRulesDigitsSigned.NumStrNonZeroRounded(T); }
// Both the table and the data of an edition get their test here, so an amount counts as zero in
// both or in neither.
TNonZero NonZeroOf(TEshnForms Form) { return Form == ef2013 ? NonZero13 : NumStrNonZero; }

// An attribute whose rule returns false when the amount is zero. The closure keeps the bare Key
// pointer, so Key must be a string literal or otherwise outlive the table.
TXmlAttr IfNotZero(const char *Name, const char *Key, TNonZero NonZero) {
  return {Name, Key, R::Text, [Key, NonZero](const TXmlScope &S, std::string &Value) {
            Value = S.Value(Key);
            return NonZero(Value);
          }};
}

// The keys are copied into the closure because the condition is used after this call has returned.
// One non-zero line is enough; an empty list gives false.
TXmlWhen AnyNonZero(std::vector<std::string> Keys, TNonZero NonZero) {
  return [Keys, NonZero](const TXmlScope &S) {
    for (const std::string &k : Keys)
      if (NonZero(S.Value(k)))
        return true;
    return false;
  };
}

TXmlTable Body(TEshnForms Form) {
  const bool rate = Form == ef2015, form2013 = Form == ef2013;
  const TNonZero nonZero = NonZeroOf(Form);
  std::vector<TXmlAttr> tax = {IfNotZero("СумДоход", "П2_010", nonZero),
                               IfNotZero("СумРасход", "П2_020", nonZero),
                               {"НалБаза", "П2_030"},
                               IfNotZero("СумУбытУмен", "П2_040", nonZero),
                               {"Ставка", EshnRateKey, R::Number},
                               {"СумНалИсчисл", "П2_050"}};
  if (!rate)
    tax.erase(tax.begin() + 4);
  // The 2013 form names the budget code and the OKATO code, its advance in line 003.
  std::vector<TXmlAttr> head;
  if (form2013) {
    head.push_back(XmlKbkDigits("КБК", "П1_001"));
    head.push_back(XmlFirstWord("ОКАТО", "П1_002"));
    head.push_back(IfNotZero("АвПУ", "П1_003", nonZero));
  } else {
    head.push_back({"ОКТМО", "П1_001"});
    head.push_back(IfNotZero("АвПУ", "П1_002", nonZero));
    head.push_back({"ОКТМО_Пер", "П1_003", R::Text, [](const TXmlScope &S, std::string &Value) {
                      Value = S.Value("П1_003");
                      return !Value.empty() && Value != S.Value("П1_001");
                    }});
  }
  head.push_back({"НалПУ", "eshn.НалПУ"});
  // These short keys belong to the items of the loss groups, where LinesData puts one year and one
  // amount in each.
  const std::vector<TXmlAttr> year = {{"ГодУбыт", "Год"}, {"СумУбыт", "Сум"}};
  // clang-format off
  TXmlTable t = {
      {.Level = 4, .Name = "ЕСХН", .Attrs = head,
       .KeepOpen = true},
      {.Level = 6, .Name = "РасчНал", .Attrs = tax},
      {.Level = 6, .Name = "РасчУбытУмНБ", .Attrs = {IfNotZero("СумУбытПер", "П2.1_120", nonZero)},
       .When = AnyNonZero({"П2.1_010", "П2.1_120", "П2.1_130"}, nonZero), .KeepOpen = true},
      {.Level = 8, .Name = "УбытПред", .Attrs = {{"УбытПредВс", "П2.1_010"}}, .When = AnyNonZero({"П2.1_010"}, nonZero), .KeepOpen = true},
      {.Level = 10, .Name = "УбытПредГод", .Attrs = year, .Each = LossesIn},
      {.Level = 8, .Name = "УбытСлед", .Attrs = {{"УбытСледВс", "П2.1_130"}}, .When = XmlIfText("П2.1_130"), .KeepOpen = true},
      {.Level = 10, .Name = "УбытСледГод", .Attrs = year, .Each = LossesOut},
  };
  // clang-format on
  if (!form2013)
    for (TXmlRow &r : fns::TaxTargetUseRows(EshnSection3Presence, true))
      t.push_back(std::move(r));
  // For the 2014 and 2015 forms the Section 3 rows have been added after the loss rows, under the
  // presence key; the 2013 table ends with the losses.
  return t;
}

std::string Value(const TEshnValues &V, const std::string &Key) {
  const auto it = V.find(Key);
  return it == V.end() ? std::string() : it->second;
}

// The lines, the tax to pay or minus the tax to reduce, and the loss years written: those
// whose year and amount are both non-zero.
void LinesData(const TEshnValues &Lines, TNonZero NonZero, TXmlData &d) {
  auto &v = d.Values;
  // Copies every line under its own key, since the table's attributes look the lines up by those
  // keys.
  for (const auto &[key, value] : Lines)
    v[key] = value;
  const std::string pay = Value(Lines, "П1_004"), reduce = Value(Lines, "П1_005");
  v["eshn.НалПУ"] = NonZero(pay) ? pay : NonZero(reduce) ? "-" + reduce : "0";
  for (const auto &[group, first] : {std::pair{LossesIn, 20}, {LossesOut, 140}})
    for (const std::string &k : EshnLossKeys(first)) {
      const std::string year = Value(Lines, EshnYearKey(k)), sum = Value(Lines, k);
      // A year without an amount, or an amount without a year, is passed over. The group is
      // created by its first item, so a list with no complete line leaves no group at all; items
      // keep the order of the form's lines.
      if (NonZero(year) && NonZero(sum)) {
        TXmlData item;
        item.Values = {{"Год", year}, {"Сум", sum}};
        d.Groups[group].push_back(std::move(item));
      }
    }
}

} // namespace

TXmlTable EshnBody504() { return Body(ef2015); }
TXmlTable EshnBody503() { return Body(ef2014); }
TXmlTable EshnBody502() { return Body(ef2013); }

TXmlTable EshnTable(const TEshnEdition &Edition) {
  return fns::TaxDeclTable({{"ОКВЭД", fns::envkey::OKVED}, {"Тлф", fns::envkey::Tel}},
                           Edition.AgentOrg, true, Edition.Body);
}

TFileId EshnFileIdOf(const TEshnEdition &Edition, const TEshnDecl &D, const std::string &Guid) {
  return fns::TaxFileId(Edition.FileId, D.Sender, D.Date, Guid);
}

// The common head makes the data first, then the lines and Section 3 are added to the same object.
// Edition.Form picks the non-zero test, so it must belong to the same form as Edition.Body.
TXmlData EshnData(const TEshnEdition &Edition, const TEshnDecl &D, const std::string &FileId) {
  TXmlData d = fns::TaxDeclData(D, FileId, Edition.Program, Edition.Format, EshnKnd);
  LinesData(D.Lines, NonZeroOf(Edition.Form), d);
  fns::TaxTargetUseData(D.R3, d);
  return d;
}

// The callbacks own copies of Decl and Guid, so later edits in the editor do not reach this window
// and each call sees the same GUID. Edition is held by reference and must outlive the window.
TFormD060File::TFormD060File(QWidget *Owner, const TEshnEdition &Edition, TEshnDecl Decl,
                             std::string Guid, const THeadVar &Globals)
    : TTaxDeclFile(Owner, Globals, XmlDeclBlankBefore,
                   {.Id = [&Edition, Decl, Guid] { return EshnFileIdOf(Edition, Decl, Guid); },
                    .Table = [&Edition] { return EshnTable(Edition); },
                    .Data = [&Edition, Decl](
                                const std::string &Id) { return EshnData(Edition, Decl, Id); }}) {}

// The names' parts of the 2013 form: the representative's numbers by the two ticks, the legal
// entity's first; a KPP checked without the rule against a leading "00".
const TFileIdRules EshnFileId13 = {.Prefix = "NO_ESHN",
                                   .Office = TFileIdOffice::ZerosWhenEmpty,
                                   .Payer = TFileIdPayer::Padded,
                                   .Agent = TFileIdAgent::CheckedKppChars,
                                   .Date = TFileIdDate::FromText};

TXmlTable EshnTable13() {
  return fns::TaxDecl13Table({{"ОКВЭД", fns::envkey::OKVED}, {"Тлф", fns::envkey::Tel}}, false,
                             EshnBody502());
}

TFileId EshnFileId13Of(const TEshnDecl13 &D, const std::string &Guid) {
  return fns::TaxDecl13FileId(EshnFileId13, D, Guid);
}

// The test is named outright because there is no edition here; it is the one Body picks for the
// 2013 form. Section 3 data is not added, as the table has no rows for it.
TXmlData EshnData13(const TEshnDecl13 &D, const std::string &FileId) {
  TXmlData d = fns::TaxDecl13Data(D, FileId, EshnProgram13, EshnFormat13, EshnKnd);
  LinesData(D.Lines, NonZero13, d);
  return d;
}

// With no edition to refer to, the callbacks hold copies of all they need from the caller.
TFormD060File13::TFormD060File13(QWidget *Owner, TEshnDecl13 Decl, std::string Guid,
                                 const THeadVar &Globals)
    : TTaxDeclFile(Owner, Globals, XmlDeclSpaced,
                   {.Id = [Decl, Guid] { return EshnFileId13Of(Decl, Guid); },
                    .Table = [] { return EshnTable13(); },
                    .Data = [Decl](const std::string &Id) { return EshnData13(Decl, Id); }}) {}

} // namespace eskhn

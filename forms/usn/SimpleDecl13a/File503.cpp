/*
 * Turns the window's texts into the three things a tax file window asks for: the file's name, the
 * table of elements and the values that fill them. File503Data merges the shared header values
 * with the form's lines and adds derived "usn." keys. The table refers to both kinds of key, so a
 * derived key renamed in one place must be renamed in the other. TFormD060File hands all three to
 * its base class as callbacks.
 */
#include "forms/usn/SimpleDecl13a/File503.h"

#include "forms/common/XmlValueRules.h"
#include "forms/usn/common/UsnFamily.h"
#include "framework/storage/LxStr.h"
#include "framework/storage/LxStr64.h"

namespace simpledecl13a {

namespace {

using R = TXmlRule;

// Looks a line up without adding it, which the const map requires; an absent line reads the same
// as an empty one.
std::string Of(const usn::TUsnValues &V, const std::string &Key) {
  const auto it = V.find(Key);
  return it == V.end() ? std::string() : it->second;
}

// A value that falls back on the negated whole number of another line: line 060 or minus line
// 070, line 240 or minus line 250.
std::string OrMinus(const std::string &Value, const std::string &Other) {
  // Only an empty text falls back, so a "0" is kept as it stands. With an empty value and "1250"
  // in the other line the result is "-1250".
  return Value.empty() ? StrOfInt64(-Int64OfStr(Other)) : Value;
}

} // namespace

// The names' parts: the taxpayer's representative numbers by the two ticks, the legal
// entity's first; a KPP checked without the rule against a leading "00".
const TFileIdRules FileId503 = {.Prefix = "NO_USN",
                                .Office = TFileIdOffice::ZerosWhenEmpty,
                                .Payer = TFileIdPayer::Padded,
                                .Agent = TFileIdAgent::CheckedKppChars,
                                .Date = TFileIdDate::FromText};

TXmlTable File503Table() {
  // clang-format off
  const TXmlTable body = {
      {.Level = 4, .Name = "УСН",
       .Attrs = {XmlFirstWord("ОбНал", "П1_001"), {"ОКАТО", "П1_010"}, XmlKbkDigits("КБК", "П1_020"),
                 {"АвПУКв", "П1_030", R::IfText}, {"АвПУПг", "П1_040", R::IfText},
                 {"АвПУ9м", "П1_050", R::IfText}, {"НалПУ", "usn.060"}},
       .KeepOpen = true},
      {.Level = 6, .Name = "НалМинРасч2", .When = XmlIfNotEquals("usn.Object", "1"), .KeepOpen = true},
      {.Level = 8, .Name = "РасчНал2",
       .Attrs = {{"Ставка", "П2_201"}, XmlInteger("Доход", "П2_210"), XmlInteger("Расход", "П2_220"),
                 XmlInteger("УбытПред", "П2_230", true), XmlInteger("НалБазаУбыт", "usn.240"),
                 XmlInteger("Исчисл", "П2_260", true), {"ИсчислМин", "П2_270"}}},
      {.Level = 8, .Name = "НалМин", .Attrs = {XmlKbkDigits("КБК", "П1_080"), XmlInteger("НалПУМин", "П1_090")},
       .When = [](const TXmlScope &S) { return Int64OfStr(S.Value("П1_090")) != 0; }},
      {.Level = 6, .Name = "РасчНал1",
       .Attrs = {{"Ставка", "П2_201"}, XmlInteger("Доход", "П2_210"), XmlInteger("НалБаза", "П2_240"),
                 XmlInteger("Исчисл", "П2_260"), XmlInteger("УменНал", "П2_280")},
       .When = XmlIfEquals("usn.Object", "1")},
  };
  // clang-format on
  return fns::TaxDecl13Table({{"ОКВЭД", fns::envkey::OKVED}, {"Тлф", "usn.Tel", R::IfText}}, true,
                             body);
}

TFileId File503IdOf(const TDecl13 &D, const std::string &Guid) {
  return fns::TaxDecl13FileId(FileId503, D, Guid);
}

TXmlData File503Data(const TDecl13 &D, const std::string &FileId) {
  TXmlData d = fns::TaxDecl13Data(D, FileId, Program, Format, usn::UsnKnd);
  auto &v = d.Values;
  v["usn.Tel"] = D.Tel;
  // The lines are copied over the header's values, so a line with the same key would win; the
  // derived keys are set afterwards for the same reason.
  for (const auto &[key, value] : D.Lines)
    v[key] = value;
  // The list's text "2 - Доходы, ..." gives "2", the form in which the table's conditions compare
  // it.
  v["usn.Object"] = StrBeforeChar(Of(D.Lines, "П1_001"), ' ');
  v["usn.060"] = OrMinus(Of(D.Lines, "П1_060"), Of(D.Lines, "П1_070"));
  v["usn.240"] = OrMinus(Int64OfStr(Of(D.Lines, "П2_240")) != 0 ? Of(D.Lines, "П2_240") : "",
                         Of(D.Lines, "П2_250"));
  return d;
}

// The callbacks hold their own copies of the declaration and the identifier, so they can run after
// the caller's objects are gone, and later edits in the form do not reach the file.
TFormD060File::TFormD060File(QWidget *Owner, TDecl13 Decl, std::string Guid,
                             const THeadVar &Globals)
    : TTaxDeclFile(Owner, Globals, XmlDeclSpaced,
                   {.Id = [Decl, Guid] { return File503IdOf(Decl, Guid); },
                    .Table = [] { return File503Table(); },
                    .Data = [Decl](const std::string &Id) { return File503Data(Decl, Id); }},
                   TLineMode::Own) {}

} // namespace simpledecl13a

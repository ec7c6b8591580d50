/*
 * Turns a simplified tax declaration into the element table and the value map from which its XML
 * file is made. UsnData flattens the declaration into string keys such as "R11s010k3" (section,
 * line, column), and the rows of UsnBody505 and UsnBody504 name the same keys, so the two sides
 * meet only through their spelling. Conditions read a TXmlScope, so a table can be built without
 * looking at a declaration. UsnTable puts the edition's body into the common envelope, and
 * TFormD060File passes id, table and data to its base window as callbacks.
 */
#include "forms/usn/common/UsnXml.h"

#include "forms/common/XmlValueRules.h"
#include "forms/fns/common/TaxXmlParts.h"
#include "forms/usn/common/UsnFamily.h"
#include "framework/storage/LxStr.h"

namespace usn {

namespace {

using R = TXmlRule;

// A group of four periods from lines First .. First + 3 of a section: the first three left
// out when zero, the fourth always a number.
std::vector<TXmlAttr> Periods(const std::vector<std::string> &Names, const std::string &Prefix,
                              int First) {
  std::vector<TXmlAttr> a;
  // Periods(Sum, "R21s", 110) reads R21s110k3 to R21s113k3. Names is indexed unchecked, so it must
  // hold at least four entries, in period order.
  for (int i = 0; i < 4; ++i)
    a.push_back(
        {Names[size_t(i)], Prefix + StrOfInt(First + i) + "k3", i < 3 ? R::IfNotZero : R::Number});
  return a;
}
// Sum names the periods in format 5.05 and Sum4 in 5.04; Now serves the single row "ТоргСборФакт"
// of 5.05.
const std::vector<std::string> Sum = {"СумЗаКв", "СумЗаПг", "СумЗа9м", "СумЗаНалПер"};
const std::vector<std::string> Sum4 = {"СумКв", "СумПг", "Сум9м", "СумНалПер"};
const std::vector<std::string> Now = {"СумТечКв", "СумТечПг", "СумТеч9м", "СумТечНалПер"};

// The base less the loss of each period.
std::vector<TXmlAttr> BaseLoss(const std::vector<std::string> &Names) {
  std::vector<TXmlAttr> a;
  // The first period is R22s240k3 less R22s250k3, the fourth R22s243k3 less R22s253k3.
  for (int i = 0; i < 4; ++i)
    a.push_back(XmlDifference(Names[size_t(i)], "R22s" + StrOfInt(240 + i) + "k3",
                              "R22s" + StrOfInt(250 + i) + "k3", i < 3 ? R::IfNotZero : R::Number));
  return a;
}

// The OKTMO code and the advances of Section 1.1 or 1.2; the codes of the later terms only
// when one of them is given.
std::vector<TXmlAttr> Advances(const std::string &S) {
  const std::string f = "F" + S;
  // The flag "F11" or "F12", set by UsnData, decides for the three later codes together: once it
  // is set, each one returns true, even one that is itself empty. The inner lambda holds copies of
  // its strings because it runs after Advances has returned.
  const auto oktmo = [f](const char *Name, const std::string &Key) {
    return TXmlAttr{Name, Key, R::Text, [f, Key](const TXmlScope &Sc, std::string &Value) {
                      if (Sc.Value(f).empty())
                        return false;
                      Value = Sc.Value(Key);
                      return true;
                    }};
  };
  const std::string p = "R" + S + "s";
  return {{"ОКТМО", p + "010k3"},
          {"АвПУКв", p + "020k3", R::IfNotZero},
          oktmo("ОКТМО_Пг", p + "030k3"),
          XmlDifference("АвПУУменПг", p + "040k3", p + "050k3", R::IfNotZero),
          oktmo("ОКТМО_9м", p + "060k3"),
          XmlDifference("АвПУУмен9м", p + "070k3", p + "080k3", R::IfNotZero),
          oktmo("ОКТМО_Пер", p + "090k3")};
}

std::vector<TXmlAttr> Rates(const std::string &Prefix, int First) {
  std::vector<TXmlAttr> a;
  const char *names[] = {"СтавкаКв", "СтавкаПг", "Ставка9м", "СтавкаНалПер"};
  for (int i = 0; i < 4; ++i)
    a.push_back(XmlRate(names[i], Prefix + StrOfInt(First + i) + "k3", i < 3));
  return a;
}

// Section "11" is present when "R11ok" equals "1".
TXmlWhen Present(const std::string &Section) { return XmlIfEquals("R" + Section + "ok", "1"); }

// The condition is true as soon as one of the four lines from First on is not zero. Prefix and
// First are captured by value, since the condition outlives this call.
TXmlWhen AnyNonZero(const std::string &Prefix, int First) {
  return [Prefix, First](const TXmlScope &S) {
    for (int i = 0; i < 4; ++i)
      if (NumStrNonZero(S.Value(Prefix + StrOfInt(First + i) + "k3")))
        return true;
    return false;
  };
}

// "usn.Tel" is filled by UsnData; Trimmed only changes the rule applied to it.
std::vector<TXmlAttr> Payer(bool Trimmed) {
  return {{"ОКВЭД", fns::envkey::OKVED},
          {"Тлф", "usn.Tel", Trimmed ? R::TrimmedIfText : R::IfText}};
}

} // namespace

const TFileIdRules UsnFileId = {.Prefix = "NO_USN",
                                .Office = TFileIdOffice::ZerosWhenEmpty,
                                .Payer = TFileIdPayer::Padded,
                                .Agent = TFileIdAgent::Checked,
                                .Date = TFileIdDate::FromText};

TXmlTable UsnBody505() {
  std::vector<TXmlAttr> r11 = Advances("11");
  // Only Section 1.1 gets the year's difference as an attribute. Section 1.2 writes it as the
  // element "НалПУУменПер".
  r11.push_back(XmlDifference("НалПУУменПер", "R11s100k3", "R11s110k3", R::Number));
  std::vector<TXmlAttr> r12 = Advances("12");
  // clang-format off
  TXmlTable t = {
      {.Level = 4, .Name = "УСН", .KeepOpen = true},
      {.Level = 6, .Name = "СумНалПУ_НП", .Attrs = r11, .When = Present("11"), .KeepOpen = true},
      // Inside the tax of Section 1.1, at its indentation.
      {.Level = 7, .Name = "РасчНал1", .Attrs = {{"ПризНП", "R21s102k3"}}, .When = Present("21"), .KeepOpen = true, .Indent = 6},
      {.Level = 8, .Name = "Доход", .Attrs = Periods(Sum, "R21s", 110)},
      {.Level = 8, .Name = "Ставка", .Attrs = Rates("R21s", 120)},
      {.Level = 8, .Name = "Исчисл", .Attrs = Periods(Sum, "R21s", 130)},
      {.Level = 8, .Name = "УменНал", .Attrs = Periods(Sum, "R21s", 140)},
      {.Level = 8, .Name = "РасчТоргСбор", .When = Present("212"), .KeepOpen = true},
      {.Level = 10, .Name = "Доход", .Attrs = Periods(Sum, "R212s", 110)},
      {.Level = 10, .Name = "Исчисл", .Attrs = Periods(Sum, "R212s", 130)},
      {.Level = 10, .Name = "УменНал", .Attrs = Periods(Sum, "R212s", 140)},
      {.Level = 10, .Name = "ТоргСборФакт", .Attrs = Periods(Now, "R212s", 150)},
      {.Level = 10, .Name = "ТоргСборУмен", .Attrs = Periods(Sum, "R212s", 160)},
      {.Level = 6, .Name = "СумНалПУ_СмНП", .Attrs = r12, .When = Present("12"), .KeepOpen = true},
      {.Level = 8, .Name = "НалПУМин", .When = XmlIfNotZero("R12s120k3"), .Text = "R12s120k3", .TextRule = R::Number},
      {.Level = 8, .Name = "НалПУУменПер", .When = [](const TXmlScope &S) { return !NumStrNonZero(S.Value("R12s120k3")); }, .Text = "R12.Diff100"},
      {.Level = 8, .Name = "РасчНал2", .Attrs = {{"УбытПред", "R22s230k3", R::IfNotZero}, {"ИсчислМин", "R22s280k3", R::Number}}, .When = Present("22"), .KeepOpen = true},
      {.Level = 10, .Name = "Доход", .Attrs = Periods(Sum, "R22s", 210)},
      {.Level = 10, .Name = "Расход", .Attrs = Periods(Sum, "R22s", 220)},
      {.Level = 10, .Name = "НалБазаУбыт", .Attrs = BaseLoss(Sum)},
      {.Level = 10, .Name = "Ставка", .Attrs = Rates("R22s", 260)},
      {.Level = 10, .Name = "Исчисл", .Attrs = Periods(Sum, "R22s", 270), .When = AnyNonZero("R22s", 270)},
  };
  // clang-format on
  for (TXmlRow &r : fns::TaxTargetUseRows("R3ok", false))
    t.push_back(std::move(r));
  return t;
}

TXmlTable UsnBody504() {
  std::vector<TXmlAttr> r11 = Advances("11");
  // Inserted at the front so that "ОбНал" comes before "ОКТМО", which Advances puts first.
  r11.insert(r11.begin(), {"ОбНал", "1", R::Fixed});
  r11.push_back(XmlDifference("НалПУУменПер", "R11s100k3", "R11s110k3", R::Number));
  std::vector<TXmlAttr> r12 = Advances("12");
  r12.insert(r12.begin(), {"ОбНал", "2", R::Fixed});
  // These rates go through the plain number rules of Periods, not through XmlRate as in 5.05.
  std::vector<TXmlAttr> rates22 =
      Periods({"СтавкаКв", "СтавкаПг", "Ставка9м", "СтавкаНалПер"}, "R22s", 260);
  // clang-format off
  TXmlTable t = {
      {.Level = 4, .Name = "УСН", .KeepOpen = true},
      {.Level = 6, .Name = "СумНалПУ_НП", .Attrs = r11, .When = Present("11")},
      {.Level = 6, .Name = "СумНалПУ_СмНП", .Attrs = r12, .When = Present("12"), .KeepOpen = true},
      {.Level = 8, .Name = "НалПУМин", .When = XmlIfNotZero("R12s120k3"), .Text = "R12s120k3", .TextRule = R::Number},
      {.Level = 8, .Name = "НалПУУменПер", .When = [](const TXmlScope &S) { return !NumStrNonZero(S.Value("R12s120k3")); }, .Text = "R12.Diff100"},
      {.Level = 6, .Name = "РасчНал1", .Attrs = {{"ОбНал", "1", R::Fixed}, {"ПризНП", "R21s102k3"}, {"Ставка", "R21s120k3", R::Number}}, .When = Present("21"), .KeepOpen = true},
      {.Level = 8, .Name = "Доход", .Attrs = Periods(Sum4, "R21s", 110)},
      {.Level = 8, .Name = "Исчисл", .Attrs = Periods(Sum4, "R21s", 130)},
      {.Level = 8, .Name = "УменНал", .Attrs = Periods(Sum4, "R21s", 140)},
      {.Level = 6, .Name = "РасчНал2", .Attrs = {{"ОбНал", "2", R::Fixed}, {"УбытПред", "R22s230k3", R::IfNotZero}, {"ИсчислМин", "R22s280k3", R::Number}}, .When = Present("22"), .KeepOpen = true},
      {.Level = 8, .Name = "Доход", .Attrs = Periods(Sum4, "R22s", 210)},
      {.Level = 8, .Name = "Расход", .Attrs = Periods(Sum4, "R22s", 220)},
      {.Level = 8, .Name = "НалБазаУбыт", .Attrs = BaseLoss(Sum4)},
      {.Level = 8, .Name = "Ставка", .Attrs = rates22},
      {.Level = 8, .Name = "Исчисл", .Attrs = Periods(Sum4, "R22s", 270), .When = AnyNonZero("R22s", 270)},
  };
  // clang-format on
  for (TXmlRow &r : fns::TaxTargetUseRows("R3ok", true))
    t.push_back(std::move(r));
  return t;
}

TXmlTable UsnTable(const TUsnEdition &Edition) {
  // One edition flag governs trimming in both the taxpayer's attributes and the envelope.
  return fns::TaxDeclTable(Payer(Edition.EnvelopeTrimmed), Edition.AgentOrg,
                           Edition.EnvelopeTrimmed, Edition.Body);
}

TFileId UsnFileIdOf(const TUsnDecl &D, const std::string &Guid) {
  return fns::TaxFileId(UsnFileId, D.Sender, D.Date, Guid);
}

// The envelope's values go in first, then the lines, then the derived keys, so a later step
// overwrites an equal key of an earlier one.
TXmlData UsnData(const TUsnEdition &Edition, const TUsnDecl &D, const std::string &FileId) {
  TXmlData d = fns::TaxDeclData(D, FileId, Edition.Program, Edition.Format, UsnKnd);
  auto &v = d.Values;
  v["usn.Tel"] = D.Tel;
  for (const auto &[key, value] : D.Lines)
    v[key] = value;
  // Reads the declaration's own lines, not the map being filled; a line that is not there counts
  // as empty.
  const auto text = [&D](const std::string &Key) {
    const auto it = D.Lines.find(Key);
    return it == D.Lines.end() ? std::string() : it->second;
  };
  for (const char *s : {"11", "12"}) {
    const std::string p = std::string("R") + s + "s";
    v[std::string("F") + s] =
        text(p + "030k3").empty() && text(p + "060k3").empty() && text(p + "090k3").empty() ? ""
                                                                                            : "1";
  }
  v["R12.Diff100"] = NumStrSub(text("R12s100k3"), text("R12s110k3"));
  fns::TaxTargetUseData(D.R3, d);
  return d;
}

// The callbacks keep a reference to Edition, which must therefore outlive the window, but own
// copies of Decl and Guid, so later changes to the caller's declaration don't reach the file. Data
// receives the id as an argument, which keeps the contents in step with the file's name.
TFormD060File::TFormD060File(QWidget *Owner, const TUsnEdition &Edition, TUsnDecl Decl,
                             std::string Guid, const THeadVar &Globals)
    : TTaxDeclFile(Owner, Globals, XmlDeclBlankBefore,
                   {.Id = [Decl, Guid] { return UsnFileIdOf(Decl, Guid); },
                    .Table = [&Edition] { return UsnTable(Edition); },
                    .Data = [&Edition,
                             Decl](const std::string &Id) { return UsnData(Edition, Decl, Id); }}) {
}

} // namespace usn

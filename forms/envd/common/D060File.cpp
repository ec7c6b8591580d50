/*
 * Turns a declaration's values into its XML file, along one path for the 2012 and 2013 forms and
 * another for the later ones. On each path a table lays out the elements and attributes, and a
 * data tree holds the values and the repeated groups. The two meet only through key names such as
 * "R1", "Pages" or "П1", so a key must be changed on both sides together. A file window fetches
 * the values, forms the file's identifier from them, and then hands table and data to the writer.
 */
#include "forms/envd/common/D060File.h"

#include "forms/common/BarcodeHandOff.h"
#include "forms/common/XmlValueRules.h"
#include "forms/fns/common/TaxDeclFile.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

namespace envd {

namespace {

using R = TXmlRule;

// The comparison is exact, so an empty code or any other code, such as "0", counts as no
// successor.
bool Reorganised(const std::string &Code) {
  return Code == "1" || Code == "2" || Code == "3" || Code == "5" || Code == "6";
}

// An attribute written only for a reorganisation that has a successor's numbers.
TXmlAttr ReorgAttr(const char *Name, const char *Key) {
  // The rule fills Value itself and returns false to leave the attribute out. With code "0" the
  // element "СвРеоргЮЛ" still stands, since its own condition asks only for a text, but it carries
  // no successor's numbers. The lambda keeps the Key pointer, so Key must outlive the table, as a
  // string literal does.
  return {Name, Key, R::Text, [Key](const TXmlScope &S, std::string &Value) {
            if (!Reorganised(S.Value(fns::envkey::ReorgCode)))
              return false;
            Value = S.Value(Key);
            return true;
          }};
}

// Every form's envelope: the title's codes, OKVED and the telephone, the reorganisation inside
// "НПЮЛ" with the successor's numbers only where there is a successor.
fns::TTaxEnvelope Envelope(const TD060Edition &Edition) {
  // OKVED has to stay the first payer attribute: TableMake removes it by position for the form
  // with Section 4.
  return {
      .Kinds = fns::TTaxKinds::OrganisationOrPerson,
      .Document = fns::TaxDocumentAttrs(),
      .Payer = {{"ОКВЭД", fns::envkey::OKVED}, {"Тлф", fns::envkey::Tel, R::IfText}},
      .Organisation = {{8,
                        "СвРеоргЮЛ",
                        {{"ФормРеорг", fns::envkey::ReorgCode},
                         ReorgAttr("ИННЮЛ", fns::envkey::ReorgINN),
                         ReorgAttr("КПП", fns::envkey::ReorgKPP)},
                        XmlIfText(fns::envkey::ReorgCode)}},
      .SignerOpen = false,
      .AgentOrg = Edition.AgentOrg,
      .PatronymicsTrimmed = Edition.PatronymicsTrimmed,
  };
}

// Format 5.09 has no OKVED code, takes the cash-register expenses on line 040 and pays line
// 050, and lists the registers used in "СумККТУм"; format 5.05 has no rate of a page.
TXmlTable TableMake(const TD060Edition &Edition) {
  const bool Section4 = Edition.Section4, Rate = Edition.Page.RateLine;
  fns::TTaxEnvelope envelope = Envelope(Edition);
  if (Section4)
    envelope.Payer.erase(envelope.Payer.begin());
  // clang-format off
  TXmlTable body = {
      {.Level = 4, .Name = "ЕНВД", .KeepOpen = true},
      {.Level = 6, .Name = "СумНалПУВД", .KeepOpen = true},
      {.Level = 8, .Name = "СумПУВД",
       .Attrs = {{"ОКТМО", "ОКТМО", R::Trimmed}, {"НалПУ", "НалПУ", R::Trimmed}}, .Each = "R1"},
      {.Level = 10, .Name = "РасчНалВД", .Attrs = {{"КодВД", "КодВД", R::Trimmed}}, .Each = "Pages"},
      {.Level = 12, .Name = "АдрПредДеят",
       .Attrs = D060AddressAttrs()},
      {.Level = 12, .Name = "РасчНалВДАдр",
       .Attrs = {{"БазДоход", "БазДоход"}, {"К1", "К1"}, {"К2", "К2"},
                 {"ФизПокМес1", "П1", R::IfNotZero}, {"КолДнейМес1", "Д1", R::IfText},
                 {"НалБазаМес1", "Б1", R::IfNotZero},
                 {"ФизПокМес2", "П2", R::IfNotZero}, {"КолДнейМес2", "Д2", R::IfText},
                 {"НалБазаМес2", "Б2", R::IfNotZero},
                 {"ФизПокМес3", "П3", R::IfNotZero}, {"КолДнейМес3", "Д3", R::IfText},
                 {"НалБазаМес3", "Б3", R::IfNotZero},
                 {"НалБаза", "НалБаза", R::Number}, {"Ставка", "Ставка", R::Number},
                 {"СумНалИсчисл", "СумНалИсчисл", R::Number}}},
  };
  // Holds a reference to the row just added. Every change through it must come before the next
  // push_back on body, which may move the rows and leave the reference dangling.
  TXmlRow &tax = body.emplace_back(TXmlRow{.Level = 6, .Name = "СумНалПУ",
       .Attrs = {{"ПризнакНП", "ПризнакНП"}, {"СумНалИсчислОбщ", "010", R::Number},
                 {"СумСВУм346.32.2", "020", R::IfNotZero}, {"СумСВ_ИП", "030", R::IfNotZero},
                 {"НалПУРасч", "040", R::Number}}});
  if (Section4) {
    tax.Attrs.back() = {"НалПУРасч", "050", R::Number};
    tax.Attrs.insert(tax.Attrs.end() - 1, {"СумРасхККТ", "040", R::IfNotZero});
    // D060Data sets the key "ККТ" to "1" only when it goes on to list registers; otherwise this
    // element has no value to match.
    body.push_back({.Level = 6, .Name = "СумККТУм", .When = XmlIfEquals("ККТ", "1")});
    body.push_back({.Level = 8, .Name = "СумККТУмМод",
       .Attrs = {{"НаимККТ", "НаимККТ"}, {"НомККТ", "НомККТ"}, {"РегНомККТ", "РегНомККТ"},
                 {"ДатаРегККТ", "ДатаРегККТ"}, {"СумРасхККТ", "СумРасхККТ"}},
       .Each = "Kkt"});
  }
  // clang-format on
  if (!Rate) {
    // The row and its rate are found by name, so other rows may be added or moved freely. Neither
    // search tests for a miss: renaming "РасчНалВДАдр" or "Ставка" in the table above means
    // renaming it here too.
    std::vector<TXmlAttr> &page = std::find_if(body.begin(), body.end(), [](const TXmlRow &Row) {
                                    return Row.Name == "РасчНалВДАдр";
                                  })->Attrs;
    page.erase(std::find_if(page.begin(), page.end(),
                            [](const TXmlAttr &A) { return A.Name == std::string("Ставка"); }));
  }
  return fns::TaxEnvelopeTable(envelope, body);
}

// A named part of the address: the name, and the abbreviation after a blank when there is one.
std::string Named(const std::string &Name, const std::string &Abbrev) {
  return Abbrev.empty() ? Name : Name + " " + Abbrev;
}

// The address of the place of activity, all upper case.
std::map<std::string, std::string> AddressValues(const TPage &P) {
  TAddressParts a = PageAddress(P);
  // The parts are raised before Named joins them, so the abbreviations become upper case as well:
  // "Садовая" and "ул" give "САДОВАЯ УЛ".
  for (std::string &part : a)
    part = StrToUpper(part);
  // The parts go by position: from 7 to 17 each name is followed by its abbreviation, and the
  // slots between the pairs (9, 12, 15) are not taken. The keys are those D060AddressAttrs reads.
  return {{"Индекс", a[2]},
          {"КодРегион", a[3]},
          {"Район", Named(a[7], a[8])},
          {"Город", Named(a[10], a[11])},
          {"НаселПункт", Named(a[13], a[14])},
          {"Улица", Named(a[16], a[17])},
          {"Дом", a[18]},
          {"Корпус", a[19]},
          {"Кварт", a[20]}};
}

// Gathers one page's values under the keys of TableMake's rows. The rate is put in for every
// edition; a table without the rate attribute simply does not ask for it.
TXmlData PageData(const TPage &P, bool DaysSigned) {
  // The days of activity are written only when some month was not worked in full.
  bool partial = false;
  // One short month is enough for all three: days 31, 28 and 15 against lengths 31, 28 and 31
  // write all three counts, while 31, 28 and 31 write none.
  for (int m = 0; m < 3; ++m) {
    const std::string &days = P[size_t(pvDays1 + m)], &length = P[size_t(pvLen1 + m)];
    partial = partial ||
              (DaysSigned ? NumStrCompareSigned(days, length) : NumStrCompare(days, length)) != 0;
  }
  TXmlData d;
  d.Values = AddressValues(P);
  d.Values.insert({{"КодВД", P[pvCode]},
                   {"БазДоход", P[pvBaseYield]},
                   {"К1", P[pvK1]},
                   {"К2", P[pvK2]},
                   {"НалБаза", P[pvBase]},
                   {"Ставка", P[pvRate]},
                   {"СумНалИсчисл", P[pvTax]}});
  // Builds the keys "П1" to "П3", "Д1" to "Д3" and "Б1" to "Б3". The index arithmetic needs each
  // value's three months to stand next to each other in the page's enumeration. Empty days fall to
  // the table's IfText rule.
  for (int m = 0; m < 3; ++m) {
    const std::string n = StrOfInt(m + 1);
    d.Values["П" + n] = P[size_t(pvInd1 + m)];
    d.Values["Д" + n] = partial ? P[size_t(pvDays1 + m)] : "";
    d.Values["Б" + n] = P[size_t(pvBase1 + m)];
  }
  return d;
}

// The 2013 body: the budget code, the pages with their service codes and without monthly days
// or bases, values as shown.
TXmlTable Table13Make(const TD060Edition &Edition) {
  // Only the attribute's name depends on the edition; its value comes under the key "Код" in both
  // cases, so D060Data13 need not know which code it is.
  const char *Municipal = Edition.Okato ? "ОКАТО" : "ОКТМО";
  // clang-format off
  const TXmlTable body = {
      {.Level = 4, .Name = "ЕНВД", .KeepOpen = true},
      {.Level = 6, .Name = "СумНалПУВД", .Attrs = {XmlKbkDigits("КБК", "КБК")}, .KeepOpen = true},
      {.Level = 8, .Name = "СумПУВД",
       .Attrs = {{Municipal, "Код", R::Trimmed}, {"НалПУ", "НалПУ", R::Trimmed}}, .Each = "R1"},
      {.Level = 10, .Name = "РасчНалВД", .Attrs = {{"КодВД", "КодВД", R::Trimmed}}, .Each = "Pages"},
      {.Level = 12, .Name = "ОКУН", .Each = "Okun", .Text = "ОКУН"},
      {.Level = 12, .Name = "АдрПредДеят",
       .Attrs = D060AddressAttrs()},
      {.Level = 12, .Name = "РасчНалВДАдр",
       .Attrs = {{"БазДоход", "БазДоход"}, {"ФизПокМес1", "П1", R::IfNotZero},
                 {"ФизПокМес2", "П2", R::IfNotZero}, {"ФизПокМес3", "П3", R::IfNotZero},
                 {"К1", "К1"}, {"К2", "К2"}, {"НалБаза", "НалБаза"},
                 {"СумНалИсчисл", "СумНалИсчисл"}}},
      {.Level = 6, .Name = "СумНалПУ",
       .Attrs = {{"НалБазаОбщ", "010"}, {"СумНалИсчислОбщ", "020"},
                 {"СумУплСВ", "030", R::IfNotZero}, {"СумВыплПВН", "040", R::IfNotZero},
                 {"СумУменОбщ", "050", R::IfNotZero}, {"НалПУ", "060"}}},
  };
  // clang-format on
  return fns::TaxEnvelopeTable(Envelope(Edition), body);
}

// The counterpart of PageData for Table13Make, whose rows ask for no days, monthly bases or rate.
TXmlData Page13Data(const TPage13 &Page) {
  const TPage &p = Page.Page;
  TXmlData d;
  d.Values = AddressValues(p);
  d.Values.insert({{"КодВД", p[pvCode]},
                   {"БазДоход", p[pvBaseYield]},
                   {"П1", p[pvInd1]},
                   {"П2", p[pvInd2]},
                   {"П3", p[pvInd3]},
                   {"К1", p[pvK1]},
                   {"К2", p[pvK2]},
                   {"НалБаза", p[pvBase]},
                   {"СумНалИсчисл", p[pvTax]}});
  // Service codes still stored on a page whose activity does not call for them stay out of the
  // file. Each code becomes an entry of its own, since the table repeats the "ОКУН" element for
  // every member of the group.
  if (OkunActivity(p[pvCode]))
    for (const std::string &code : OkunCodes(Page.Okun))
      d.Groups["Okun"].push_back(TXmlData{.Values = {{"ОКУН", code}}, .Groups = {}});
  return d;
}

// The code of a list's item text: what stands before its first "-", trimmed.
std::string ItemCode(const std::string &Text) { return StrTrim(StrBeforeChar(Text, '-')); }

} // namespace

// Both tables take the address from here. The region code alone has no IfText rule, unlike the
// other parts, which are left out when empty.
std::vector<TXmlAttr> D060AddressAttrs() {
  using R = TXmlRule;
  return {{"Индекс", "Индекс", R::IfText},
          {"КодРегион", "КодРегион"},
          {"Район", "Район", R::IfText},
          {"Город", "Город", R::IfText},
          {"НаселПункт", "НаселПункт", R::IfText},
          {"Улица", "Улица", R::IfText},
          {"Дом", "Дом", R::IfText},
          {"Корпус", "Корпус", R::IfText},
          {"Кварт", "Кварт", R::IfText}};
}

const TFileIdRules D060FileId = {.Prefix = "NO_ENVD",
                                 .Office = TFileIdOffice::ZerosWhenEmpty,
                                 .Payer = TFileIdPayer::Padded,
                                 .Agent = TFileIdAgent::Checked,
                                 .Date = TFileIdDate::FromText};
// Differs from D060FileId only in how the agent's part is checked.
const TFileIdRules D060FileId13 = {.Prefix = "NO_ENVD",
                                   .Office = TFileIdOffice::ZerosWhenEmpty,
                                   .Payer = TFileIdPayer::Padded,
                                   .Agent = TFileIdAgent::CheckedKppChars,
                                   .Date = TFileIdDate::FromText};
TXmlTable D060Table13Of(const TD060Edition &Edition) { return Table13Make(Edition); }

TFileId D060FileId13Of(const TDecl13Values &V, const std::string &Guid) {
  return fns::TaxDecl13FileId(D060FileId13, V.Head, Guid);
}

// Fills the keys of Table13Make: the title from V.Head, then the Section 1 lines with their pages,
// then Section 3.
TXmlData D060Data13(const TD060Edition &Edition, const TDecl13Values &V,
                    const std::string &FileId) {
  TXmlData d = fns::TaxDecl13Data(V.Head, FileId, Edition.Program, Edition.Format, Edition.Knd);
  auto &v = d.Values;
  // The head carries the lists' full item texts, and only the code is filed: "21 - 1 квартал"
  // gives "21".
  v["Период"] = ItemCode(V.Head.PeriodText);
  v["ПоМесту"] = ItemCode(V.Head.PlaceText);
  v["КБК"] = V.Kbk;
  for (const TSection1Line &l : V.Section1) {
    TXmlData line;
    line.Values = {{"Код", l.Oktmo}, {"НалПУ", l.Sum}};
    const std::string code = StrTrim(l.Oktmo);
    // A page enters the file only under a Section 1 line with the same municipal code. Both codes
    // are trimmed for the comparison, so stray blanks do not part a page from its line. A line
    // without pages is still written.
    for (const TPage13 &p : V.Pages)
      if (StrTrim(p.Page[pvOktmo]) == code)
        line.Groups["Pages"].push_back(Page13Data(p));
    d.Groups["R1"].push_back(std::move(line));
  }
  // The keys follow from the position: index 0 gives "010" and index 5 gives "060", so R3 must
  // hold the lines in the form's order.
  for (size_t i = 0; i < V.R3.size(); ++i)
    v["0" + StrOfInt(int32_t(i + 1)) + "0"] = V.R3[i];
  return d;
}
TXmlTable D060TableOf(const TD060Edition &Edition) { return TableMake(Edition); }

TFileId D060FileIdOf(const TDeclValues &V, const std::string &Guid) {
  return fns::TaxFileId(D060FileId, V.Sender, V.Date, Guid);
}

// Fills the keys of TableMake's table for the same edition. Forms without Section 4 are complete
// at the first return after Section 3; the rest adds the cash-register expenses.
TXmlData D060Data(const TD060Edition &Edition, const TDeclValues &V, const std::string &FileId) {
  TXmlData d = fns::TaxEnvelopeData(V.Sender, FileId, Edition.Program, Edition.Format);
  auto &v = d.Values;
  v["КНД"] = Edition.Knd;
  v["ДатаДок"] = V.Date;
  v["Период"] = V.Period;
  v["ОтчетГод"] = V.Year;
  v["НомКорр"] = V.Num;
  v["ПоМесту"] = V.Place;
  for (const TSection1Line &l : V.Section1) {
    TXmlData line;
    line.Values = {{"ОКТМО", l.Oktmo}, {"НалПУ", l.Sum}};
    // Trimmed once for the comparison with every page, while the line keeps its text as given and
    // the table's Trimmed rule deals with it on writing.
    const std::string oktmo = StrTrim(l.Oktmo);
    for (const TPage &p : V.Pages)
      if (StrTrim(p[pvOktmo]) == oktmo)
        line.Groups["Pages"].push_back(PageData(p, Edition.FileDaysSigned));
    d.Groups["R1"].push_back(std::move(line));
  }
  const TSection3 &r3 = V.R3;
  v["ПризнакНП"] = r3.Feature;
  v["010"] = r3.L010;
  v["020"] = r3.Feature == "1" ? r3.L020 : "";
  v["030"] = (r3.Feature == "1" && V.Sender.Type == "2") || r3.Feature == "2" ? r3.L030 : "";
  v["040"] = r3.L040;
  if (!Edition.Section4)
    return d;
  // The cash-register expenses are an entrepreneur's.
  const bool person = V.Sender.Type == "2";
  v["040"] = person ? r3.L040 : "";
  v["050"] = r3.L050;
  // Leaves before "ККТ" is set, so the table's condition drops the whole register element. With
  // KktNonZeroOnly, a list whose total is zero counts as no list.
  if (!person || V.Kkt.empty() || (V.KktNonZeroOnly && !NumStrNonZero(r3.KktTotal)))
    return d;
  v["ККТ"] = "1";
  for (const TKktRow &r : V.Kkt) {
    // The total above may be non-zero while single registers took nothing now; those rows are
    // passed over one by one.
    if (V.KktNonZeroOnly && !NumStrNonZero(r.Now))
      continue;
    TXmlData row;
    row.Values = {{"НаимККТ", StrTrim(r.Model)},
                  {"НомККТ", StrTrim(r.NumZ)},
                  {"РегНомККТ", StrTrim(r.NumR)},
                  {"ДатаРегККТ", YMDToDateText(StrTrim(r.Date), "")},
                  {"СумРасхККТ", StrTrim(r.Now)}};
    d.Groups["Kkt"].push_back(std::move(row));
  }
  return d;
}

// Takes a function instead of the values themselves, so each writing fetches them anew.
TFormD060File::TFormD060File(QWidget *Owner, const TD060Edition &Edition,
                             std::function<TDeclValues()> Values, std::string Guid,
                             const THeadVar &Globals)
    : TTaxFileWindow(Owner, Globals, std::string()), Edition(Edition), Values(std::move(Values)),
      Guid(std::move(Guid)) {}

// The values are fetched once, so the identifier and the contents come from the same state of the
// declaration. The identifier comes first because the data carries it too. Guid is kept by the
// window, so repeated writings use the same one.
std::string TFormD060File::FileWrite() {
  const TDeclValues values = Values();
  const std::string id = D060FileIdOf(values, Guid).Id;
  XmlFileWrite(*this, {XmlDeclSpaced}, D060TableOf(Edition), D060Data(Edition, values, id));
  return id;
}

TFormD060File13::TFormD060File13(QWidget *Owner, const TD060Edition &Edition,
                                 std::function<TDecl13Values()> Values, std::string Guid,
                                 const THeadVar &Globals)
    : TTaxFileWindow(Owner, Globals, std::string()), Edition(Edition), Values(std::move(Values)),
      Guid(std::move(Guid)) {}

// Table and data must come from the same pair of functions: the 2013 data files a municipal code
// under "Код", where the later table looks for "ОКТМО".
std::string TFormD060File13::FileWrite() {
  const TDecl13Values values = Values();
  const std::string id = D060FileId13Of(values, Guid).Id;
  XmlFileWrite(*this, {XmlDeclSpaced}, D060Table13Of(Edition), D060Data13(Edition, values, id));
  return id;
}

} // namespace envd

/*
 * Turns a certificate card into XML in two halves that meet by key text alone: a fixed table of
 * elements and a set of string values. CertificateWrite builds the values, hands both halves to
 * XmlTableWrite and then adds the same card to the register's columns. HeadWrite empties those
 * columns, so it has to run before the first certificate, and FileSave offers them as a register
 * once the file is saved. A key renamed in the table has to be renamed in CertificateData too, and
 * the other way round.
 */
#include "forms/ndfl2/IncomeCert06a/P050File.h"

#include "forms/common/Host.h"
#include "forms/ndfl2/IncomeCert06a/Tables.h"
#include "forms/ndfl2/common/CodeTables.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/I050Use.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"

namespace incomecert06a {

namespace {

// A date of the file: DD.MM.YYYY of a stored YYYYMMDD, empty for one that is no date.
std::string Shown(const std::string &Ymd) {
  // YMDSet tells whether the text is a date, so "20110305" becomes "05.03.2011" and a blank or
  // malformed field becomes an empty string.
  TLxDate d;
  return d.YMDSet(Ymd) ? d.TextGet() : std::string();
}

// The items of Name in card order, trimmed.
std::vector<std::string> ItemsOf(const TLxBInfo &Card, const char *Name) {
  // A position in the result is a line of the card, and it ties this list to the lists of the
  // other names. Empty items are therefore kept: dropping one would shift every later item against
  // its neighbours.
  std::vector<std::string> v;
  for (const auto &item : Card.Items())
    if (item.Name == Name)
      v.push_back(StrTrim(item.Value));
  return v;
}

// Lets a loop driven by one list read a shorter one beside it; an item past the end counts as
// empty.
std::string At(const std::vector<std::string> &V, size_t I) { return I < V.size() ? V[I] : ""; }

// A name and its abbreviation after a blank when there is one.
std::string Named(const std::string &Name, const std::string &Abbrev) {
  return Abbrev.empty() ? Name : Name + " " + Abbrev;
}

// Rows stand in the order of the elements, and Level makes the nesting: a row belongs to the
// nearest row above it with a smaller level. Text is the key of a value, Each the name of a group
// that repeats the row, When a condition on the values. Moving a row or changing its level can
// therefore give it another parent.
TXmlTable TableMake() {
  using R = TXmlRule;
  // Shorthand for an element whose value is kept under the element's own name.
  const auto text = [](int Level, const char *Name, TXmlRule Rule = TXmlRule::Text) {
    TXmlRow r{.Level = Level, .Name = Name, .Text = Name, .TextRule = Rule};
    return r;
  };
  // Both conditions test the same key, which CertificateData sets to "1" when ПТ is 0 and to empty
  // otherwise, so exactly one of the blocks СвНАЮЛ and СвНАФЛ applies.
  const auto legal = XmlIfEquals("ПТ0", "1"), person = XmlIfNotEquals("ПТ0", "1");
  // АдрМЖРФ, АдрИНО, СтандВыч and ИмущВыч in the conditions are flags set by CertificateData, not
  // fields of the card; the last two are also the names of groups. КодВычет and СумВычет of an
  // income line both hang on the code, so an amount without a code is not written.
  TXmlTable t = {
      {.Level = 0, .Name = "Справка"},
      {.Level = 2, .Name = "ОбщСвИЧ"},
      text(4, "ГодДох"),
      text(4, "НомСпр"),
      text(4, "ДатаСпр"),
      text(4, "ИФНСНА"),
      {.Level = 2, .Name = "ИстДох", .KeepOpen = true},
      {.Level = 4, .Name = "СвНАЮЛ", .When = legal},
      {.Level = 6, .Name = "ИННЮЛ", .Text = "ПИНН"},
      {.Level = 6, .Name = "КПП", .Text = "ПКПП"},
      {.Level = 6, .Name = "НаимОрг", .Text = "ПН"},
      {.Level = 6, .Name = "ОКАТО", .Text = "ПОКАТО"},
      {.Level = 6, .Name = "Телефон", .Text = "Пт", .TextRule = R::IfText},
      {.Level = 4, .Name = "СвНАФЛ", .When = person},
      {.Level = 6, .Name = "ИННФЛ", .Text = "ПИНН"},
      {.Level = 6, .Name = "ФИОФЛ"},
      {.Level = 8, .Name = "Фамилия", .Text = "ПФ"},
      {.Level = 8, .Name = "Имя", .Text = "ПИ"},
      {.Level = 8, .Name = "Отчество", .Text = "ПО", .TextRule = R::IfText},
      {.Level = 6, .Name = "ОКАТО", .Text = "ПОКАТО"},
      {.Level = 6, .Name = "Телефон", .Text = "Пт", .TextRule = R::IfText},
      {.Level = 2, .Name = "ПолучДох", .KeepOpen = true},
      {.Level = 4, .Name = "ИННФЛ", .Text = "ФИНН", .TextRule = R::IfText},
      {.Level = 4, .Name = "ФИО"},
      {.Level = 6, .Name = "Фамилия", .Text = "ФФ"},
      {.Level = 6, .Name = "Имя", .Text = "ФИ"},
      {.Level = 6, .Name = "Отчество", .Text = "ФО", .TextRule = R::IfText},
      {.Level = 4, .Name = "Статус", .Text = "ФС"},
      {.Level = 4, .Name = "ДатаРожд", .Text = "ФДр"},
      {.Level = 4, .Name = "Гражданство", .Text = "ФГ"},
      {.Level = 4, .Name = "УдЛичн"},
      {.Level = 6, .Name = "КодУдЛичн", .Text = "ФМ"},
      {.Level = 6, .Name = "СерНомДок", .Text = "ФМн"},
      {.Level = 4, .Name = "АдрМЖРФ", .When = XmlIfText("АдрМЖРФ")},
      {.Level = 6, .Name = "Индекс", .Text = "РИ", .TextRule = R::IfText},
      {.Level = 6, .Name = "КодРегион", .Text = "РР"},
      {.Level = 6, .Name = "Район", .Text = "Район", .TextRule = R::IfText},
      {.Level = 6, .Name = "Город", .Text = "Город", .TextRule = R::IfText},
      {.Level = 6, .Name = "НасПункт", .Text = "НасПункт", .TextRule = R::IfText},
      {.Level = 6, .Name = "Улица", .Text = "Улица", .TextRule = R::IfText},
      {.Level = 6, .Name = "Дом", .Text = "РД", .TextRule = R::IfText},
      {.Level = 6, .Name = "Корпус", .Text = "РО", .TextRule = R::IfText},
      {.Level = 6, .Name = "Кварт", .Text = "РК", .TextRule = R::IfText},
      {.Level = 4, .Name = "АдрИНО", .When = XmlIfText("АдрИНО")},
      {.Level = 6, .Name = "КодСтр", .Text = "ЖС"},
      {.Level = 6, .Name = "АдрТекст", .Text = "ЖА"},
      {.Level = 2, .Name = "СвДохСтав", .KeepOpen = true},
      {.Level = 4, .Name = "Ставка", .Text = "НС%"},
      {.Level = 4, .Name = "ДохВыч", .Each = "ДохВыч"},
      text(6, "НомМес"),
      text(6, "КодДоход"),
      text(6, "СумДоход"),
      {.Level = 6, .Name = "КодВычет", .When = XmlIfText("КодВычет"), .Text = "КодВычет"},
      {.Level = 6, .Name = "СумВычет", .When = XmlIfText("КодВычет"), .Text = "СумВычет"},
      {.Level = 4, .Name = "СтандВыч", .When = XmlIfText("СтандВыч")},
      {.Level = 6, .Name = "ПравоВыч", .Each = "СтандВыч"},
      text(8, "КодВычет"),
      text(8, "СумВычет"),
      {.Level = 6, .Name = "СумСтНалВыч", .Text = "СИУс"},
      {.Level = 4, .Name = "ИмущВыч", .When = XmlIfText("ИмущВыч")},
      {.Level = 6, .Name = "ПравоВыч", .Each = "ИмущВыч"},
      text(8, "КодВычет"),
      text(8, "СумВычет"),
      {.Level = 6, .Name = "НомерУвед", .Text = "СИн"},
      {.Level = 6, .Name = "ДатаУвед", .Text = "СИд"},
      {.Level = 6, .Name = "ИФНСУвед", .Text = "СИфнс"},
      {.Level = 6, .Name = "СумИмуВыч", .Text = "СИУи"},
      // The totals stand at the level of their section's own tag.
      {.Level = 4, .Name = "СГДНалПер", .KeepOpen = true, .Indent = 2},
  };
  // The first four totals have the plain rule, while the other six are optional and rely on
  // CertificateData turning their zero into an empty string. Only the first entry spells out
  // std::tuple, since that is enough to give the whole list its type.
  for (const auto &[name, key, rule] : {std::tuple{"СГДСумм", "УУ", R::Text},
                                        {"ОблСумм", "УО", R::Text},
                                        {"НИОблСумм", "НИ", R::Text},
                                        {"НУОблСумм", "НУ", R::Text},
                                        {"ВозврСуммПЛ", "НПв", R::IfText},
                                        {"ЗачСуммПЛ", "НПз", R::IfText},
                                        {"УдСуммПЛ", "НПу", R::IfText},
                                        {"ДолгНП", "НД+", R::IfText},
                                        {"ДолгНА", "НД-", R::IfText},
                                        {"ВзыскИФНС", "Нфнс", R::IfText}})
    t.push_back({.Level = 6, .Name = name, .Text = key, .TextRule = rule, .Indent = 4});
  return t;
}

} // namespace

// The table does not depend on any card, so it is built at the first call and shared by the later
// ones.
const TXmlTable &CertificateTable() {
  static const TXmlTable table = TableMake();
  return table;
}

// Works in three steps: single values, with the agent's from P and the person's from Card; then
// the flags that switch blocks of the table; last the repeated lines, gathered into groups.
TXmlData CertificateData(TLxBase &Card, const ndfl2::TI050Use &P, const std::string &Number,
                         const std::string &FileDate,
                         const std::function<std::string(const std::string &)> &DeductionKind) {
  // A field the card lacks reads as empty, so the tests below need no separate check for a missing
  // one.
  const auto v = [&Card](const char *Key) { return Card.FieldGet(Key, ""); };
  const auto up = [&v](const char *Key) { return StrToUpper(v(Key)); };
  const auto t = [&P](const char *Key) { return P.Text(Key); };
  TXmlData d;
  // A reference into the result: whatever is put into x below is already part of d.
  auto &x = d.Values;
  x = {{"ГодДох", StrOfInt(P.Int("ГО"))},
       {"НомСпр", Number},
       {"ДатаСпр", FileDate},
       {"ИФНСНА", t("ФНС")},
       {"ПТ0", P.Int("ПТ") == 0 ? "1" : ""},
       {"ПИНН", t("ПИНН")},
       {"ПКПП", t("ПКПП")},
       {"ПН", StrToUpper(t("ПН"))},
       {"ПОКАТО", t("ПОКАТО")},
       {"Пт", StrToUpper(t("Пт"))},
       {"ПФ", StrToUpper(t("ПФ"))},
       {"ПИ", StrToUpper(t("ПИ"))},
       {"ПО", StrToUpper(t("ПО"))},
       {"ФИНН", v("ФИНН")},
       {"ФФ", up("ФФ")},
       {"ФИ", up("ФИ")},
       {"ФО", up("ФО")},
       {"ФС", up("ФС")},
       {"ФДр", Shown(v("ФДр"))},
       {"ФГ", up("ФГ")},
       {"ФМ", up("ФМ")},
       {"ФМн", up("ФМн")},
       {"ЖС", up("ЖС")},
       {"ЖА", up("ЖА")},
       {"НС%", up("НС%")},
       {"СИн", v("СИн")},
       {"СИд", Shown(v("СИд"))},
       {"СИфнс", v("СИфнс")},
       {"СИУс", v("СИУс")},
       {"СИУи", v("СИУи")}};
  for (const char *key : {"РИ", "РР", "РД", "РО", "РК"})
    x[key] = up(key);
  // Name and abbreviation are joined before the capitals are applied, so both are raised: "Тверь"
  // and "г" give "ТВЕРЬ Г".
  x["Район"] = StrToUpper(Named(v("РЙН"), v("РЙС")));
  x["Город"] = StrToUpper(Named(v("РГН"), v("РГС")));
  x["НасПункт"] = StrToUpper(Named(v("РПН"), v("РПС")));
  x["Улица"] = StrToUpper(Named(v("РУН"), v("РУС")));
  // A resident citizen lives in Russia; anyone else with a country or an address abroad has
  // the foreign address, and the Russian one too when it lies in Russia.
  const bool citizen = v("ФС") == "1" && v("ФГ") == "643";
  const bool abroad = !citizen && (!v("ЖС").empty() || !v("ЖА").empty());
  x["АдрИНО"] = abroad ? "1" : "";
  // At least one address block is always switched on. A person with ФС "2" and ЖС "804" gets
  // АдрИНО alone; РС "643" adds the Russian block; with ЖС and ЖА both empty, only the Russian
  // block is left.
  x["АдрМЖРФ"] = citizen || v("РС") == "643" || !abroad ? "1" : "";
  // Copied as stored, so a missing total stays an empty string and does not turn into 0.
  for (const auto &[key, shown] : {std::pair{"УУ", "УУ"}, {"УО", "УО"}, {"НИ", "НИ"}, {"НУ", "НУ"}})
    x[shown] = v(key);
  for (const char *key : {"НПв", "НПз", "НПу", "НД+", "НД-", "Нфнс"}) {
    // Passing through an integer leaves a single spelling of zero to test: "000" becomes "0" and
    // then empty, which drops the optional row, while "0125" becomes "125".
    const std::string whole = StrOfInt(IntOfStr(v(key)));
    x[key] = whole == "0" ? "" : whole;
  }

  // Five parallel lists, where index i is one line of the card. The keys differ by letter case
  // alone: ДВК and ДВУ are the income's code and sum, ДВк and ДВу the deduction's.
  const auto months = ItemsOf(Card, "ДВМ"), incomes = ItemsOf(Card, "ДВК"),
             incomeSums = ItemsOf(Card, "ДВУ"), deductions = ItemsOf(Card, "ДВк"),
             deductionSums = ItemsOf(Card, "ДВу");
  bool yearLines = false;
  for (size_t i = 0; i < months.size(); ++i) {
    // Month 13 marks a deduction of the whole year, not an income. Such a line is only noted here
    // and is taken up by the second loop, so months 1, 2 and 13 give two lines of ДохВыч.
    if (months[i] == "13") {
      yearLines = true;
      continue;
    }
    TXmlData line;
    // These keys are the ones the rows under ДохВыч look up. Months get two digits, "3" becoming
    // "03".
    line.Values = {{"НомМес", StrPadLeft(months[i], '0', 2)},
                   {"КодДоход", At(incomes, i)},
                   {"СумДоход", At(incomeSums, i)},
                   {"КодВычет", At(deductions, i)},
                   {"СумВычет", At(deductionSums, i)}};
    d.Groups["ДохВыч"].push_back(std::move(line));
  }
  // The deductions of the whole year are a figure of the 13 % rate only.
  if (StrTrim(v("НСк")) == "П" && yearLines)
    for (size_t i = 0; i < months.size(); ++i) {
      if (months[i] != "13")
        continue;
      // The card holds only the code, so the caller's book decides the block: "С" goes to
      // СтандВыч, "И" to ИмущВыч, and a line of another or empty kind is left out.
      const std::string kind = DeductionKind(At(deductions, i));
      if (kind != "С" && kind != "И")
        continue;
      const char *group = kind == "С" ? "СтандВыч" : "ИмущВыч";
      TXmlData right;
      right.Values = {{"КодВычет", At(deductions, i)}, {"СумВычет", At(deductionSums, i)}};
      d.Groups[group].push_back(std::move(right));
      // The group's name doubles as the flag that opens its block. The block's totals, such as
      // СИУс, stand under the same flag, so without a line of that kind they are not written even
      // if the card holds them.
      x[group] = "1";
    }
  return d;
}

// The root's name is given here and again in HeadWrite, which writes the opening tag by hand; the
// two have to agree.
TFormP050File::TFormP050File(kit::THost &Host, ndfl2::TI050Use &Params, ndfl2::TFormP050 &List)
    : TFormCertFileOf(Host, Params, List, CertEditor, P050FileProgram, "4.00001",
                      {.Declaration = XmlDeclPlain,
                       .ClosingBoxes = false,
                       .BoxWidth = 0,
                       .BoxHeight = 0,
                       .AttrLines = false,
                       .Root = "НДФЛ2",
                       // The format's own dates: one that is no date is written empty.
                       .InvalidDatesAsStored = false,
                       // Each run of the window draws its GUID.
                       .NamedAnew = &ParamsWindow,
                       .CardsHeld = true}) {}

void TFormP050File::HeadWrite() {
  // Without this a second run from the same window would add its certificates to those of the
  // first in the register.
  Lists = {};
  LineAdd(XmlDeclPlain);
  // The opening tag is spread over four lines, and only the last one closes it, so a new attribute
  // has to go in before ВерсФорм.
  LineAdd("<НДФЛ2 xmlns:xsi=\"" + std::string(XmlSchemaInstance) + "\"");
  // The identifier escaped as every value of the file is (house decision 5).
  LineAdd("ИдФайл=\"" + XmlEscape(List.Globals.FileXmlStem, true) + "\"");
  LineAdd("ВерсПрог=\"" + Program + "\"");
  LineAdd("ВерсФорм=\"" + Format + "\">");
}

void TFormP050File::CertificateWrite(TLxBase &Card) {
  // Numbers run on from НС in writing order: with НС 5, CertIndex 0 gives 5 and CertIndex 2 gives
  // 7.
  const std::string number = StrOfInt(Params.Int("НС") + int32_t(CertIndex));
  TLxDate date;
  // The certificates are dated by the host's date, not by the clock at the time of writing.
  date.YMDSet(Host.Globals().Date);
  // The code books may be absent; the lambda then returns an empty kind, and the card's deductions
  // of the whole year stay out of the file.
  ndfl2::TDDedUse *deduct = List.CodeBooks ? &List.CodeBooks->Deduct : nullptr;
  const TXmlData data =
      CertificateData(Card, Params, number, date.TextGet(), [deduct](const std::string &Code) {
        std::string kind;
        if (deduct)
          deduct->FindFieldOfKey(Code, "NDFL2DED", kind, "");
        // Trimmed because CertificateData compares the kind with a single letter exactly.
        return StrTrim(kind);
      });
  XmlTableWrite(*this, CertificateTable(), data);
  const auto value = [&Card](const char *Key) { return Card.FieldGet(Key, ""); };
  // The six columns grow together, so entry i is the same certificate in each. Leaving the method
  // between two of these lines would put the register's rows out of step. The values come straight
  // from the card, so names are not in capitals as they are in the file.
  Lists.Numbers.push_back(number);
  Lists.Names.push_back(value("ФФ") + " " + value("ФИ") + " " + value("ФО"));
  Lists.Rates.push_back(value("НС%"));
  Lists.Incomes.push_back(value("УУ"));
  Lists.TaxComputed.push_back(value("НИ"));
  Lists.TaxWithheld.push_back(value("НУ"));
}

std::string TFormP050File::FileNameShown(const std::string &Name) const {
  std::string shown;
  FileNameWrap(Name, 40, '_', shown, "\r");
  return shown;
}

std::string TFormP050File::RestoredNameShown(const std::string &,
                                             const std::string &Prescribed) const {
  return FileNameShown(Prescribed);
}

namespace {

// The 2006 register: the sender, and signature lines with a blank after their words but the
// date of handing over.
const ndfl2::TReestrListsRow Register06 = {
    .AgentLabel = "Налоговый агент: ",
    .Sender = true,
    .CountLabel = "Количество представленных документов (Справок о доходах): ",
    .Agent = "Подпись налогового агента ",
    .Taken = "Дата принятия в налоговый орган ",
    .Official = "Подпись работника налогового органа ",
    .CaptionsHex = false};

} // namespace

// The inherited save goes first, and a failed one offers no register. What happens with the
// register does not change the result, which speaks for the file alone.
bool TFormP050File::FileSave(const std::vector<std::string> &Strings, bool ShowDone) {
  const bool saved = TFormCertFileOf::FileSave(Strings, ShowDone);
  // One tax office, and the sender with his three names.
  if (saved)
    ndfl2::ReestrListsOffer(Host.Globals(), Params, SaveDialog1.FileName, Lists, Register06,
                            [this](ndfl2::TReestrHead &H) {
                              H.Office = Params.Text("ФНС");
                              H.SenderName = Params.Text("ПОФ") + " " + Params.Text("ПОИ") + " " +
                                             Params.Text("ПОО");
                            });
  return saved;
}

} // namespace incomecert06a

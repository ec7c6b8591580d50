/*
 * Turns the editor's lists into one XML declaration from two halves: a table of rows built once,
 * and the values and groups that its rows look up by key. When the window builds the file, it
 * copies the editor's values, D060Data10 sorts them into keys and groups, and XmlFileWrite writes
 * them by the table. A key named in TableMake therefore has to match one filled by D060Data10 or
 * the envelope. The table's step rows drive the window's gauge, so their number and its maximum
 * belong together.
 */
#include "forms/envd/common/D060File10.h"

#include "forms/envd/common/D060File.h"
#include "forms/fns/common/TaxEnvelope.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

namespace envd {

namespace {

using R = TXmlRule;

// Set where the signer's representative is written: a representative signs, or a document or
// an organisation is named.
constexpr char AgentKey[] = "d060.Agent";

// A row the list does not have reads as empty, so a short list leaves values blank instead of
// reading past its end.
std::string Row(const std::vector<std::string> &Rows, size_t Index) {
  return Index < Rows.size() ? Rows[Index] : std::string();
}

TXmlTable TableMake() {
  // clang-format off
  const TXmlTable body = {
      {.Level = 4, .Name = "ЕНВД", .KeepOpen = true},
      {.Level = 6, .Name = "СумНалПУВД", .Attrs = {{"КБК", "КБК"}}, .KeepOpen = true},
      {.Level = 8, .Name = "СумПУВД", .Attrs = {{"ОКАТО", "ОКАТО"}, {"НалПУ", "НалПУ"}},
       .Each = "Tax", .KeepOpen = true},
      {.Level = 10, .Name = "РасчНалВД", .Attrs = {{"КодВД", "КодВД"}}, .Each = "Sheets",
       .KeepOpen = true},
      {.Level = 12, .Name = "РасчНалВДАдр",
       .Attrs = {{"БазДоход", "БазДоход"}, {"ФизПокМес1", "П1", R::IfText},
                 {"ФизПокМес2", "П2", R::IfText}, {"ФизПокМес3", "П3", R::IfText},
                 {"К1", "К1"}, {"К2", "К2"}, {"НалБаза", "НалБаза"},
                 {"СумНалИсчисл", "СумНалИсчисл"}},
       .KeepOpen = true},
      {.Level = 14, .Name = "АдрПредДеят",
       .Attrs = D060AddressAttrs()},
      {.Level = 6, .Name = "СумНалПУ",
       .Attrs = {{"НалБазаОбщ", "R3.0"}, {"СумНалИсчислОбщ", "R3.1"},
                 {"СумУплСВ", "R3.2", R::IfText}, {"СумВыплПВН", "R3.3", R::IfText},
                 {"СумУменОбщ", "R3.4", R::IfText}, {"НалПУ", "R3.5"}}},
  };
  // clang-format on
  TXmlTable t = fns::TaxEnvelopeTable(
      {.Kinds = fns::TTaxKinds::OrganisationOrPerson,
       .Document = fns::TaxDocumentAttrs(),
       .Payer = {{"ОКВЭД", fns::envkey::OKVED}, {"Тлф", fns::envkey::Tel, R::IfText}},
       .SignerOpen = true,
       .AgentOrg = fns::TTaxAgentOrg::AsGiven,
       .PatronymicsTrimmed = false},
      body);
  // These forms write the representative whenever one is named, and his organisation's name
  // whenever it is given.
  const auto agent =
      std::find_if(t.begin(), t.end(), [](const TXmlRow &Row) { return Row.Name == "СвПред"; });
  // The envelope has to contain a "СвПред" row for this. The condition is set before the inserts
  // below, which can invalidate the iterator.
  agent->When = XmlIfText(AgentKey);
  // The gauge moves on after the heads of "Файл" and "Документ", after "СвНП", "Подписант" and
  // "ЕНВД", and at the end.
  const auto step = [](int Level) {
    return TXmlRow{.Level = Level, .Step = [](TFormEFFile &W, const TXmlScope &) {
                     W.GaugeProgress->setValue(W.GaugeProgress->value() + 1);
                     // Lets the window repaint during the write. The values were copied before it
                     // began, so an edit handled here does not reach the file.
                     QCoreApplication::processEvents();
                   }};
  };
  const auto before = [&t](const char *Name) {
    return std::find_if(t.begin(), t.end(), [Name](const TXmlRow &R) { return R.Name == Name; });
  };
  // The row is looked up anew for each insert, because the previous insert can invalidate
  // iterators and moves the rows behind it.
  t.insert(before("Документ"), step(2));
  t.insert(before("Документ") + 1, step(4));
  t.insert(before("Подписант"), step(4));
  t.insert(before("ЕНВД"), step(4));
  t.push_back(step(4));
  t.push_back(step(0));
  return t;
}

} // namespace

const TXmlTable D060Table10 = TableMake();

TXmlData D060Data10(const TD060Of2010Edition &Edition, const TD060Of2010Values &V) {
  const auto s = [&V](int R) { return Row(V.Sender, size_t(R)); };
  const auto d = [&V](int R) { return Row(V.Desc, size_t(R)); };
  fns::TTaxSenderValues sender;
  // Any type but an organisation's is a natural person's.
  sender.Type = s(sType) == "1" ? "1" : "2";
  sender.OfficeK = s(sOffice);
  sender.NameUL = s(sOrgName);
  sender.Name0 = s(sSurname);
  sender.Name1 = s(sName);
  sender.Name2 = s(sPatronymic);
  sender.INN = s(sINN);
  sender.KPP = s(sKPP);
  sender.OKVED = s(sOKVED);
  sender.Tel = s(sTel);
  sender.Signer = s(sSigner);
  sender.SignerName0 = s(sSignerSurname);
  sender.SignerName1 = s(sSignerName);
  sender.SignerName2 = s(sSignerPatronymic);
  sender.AgentDoc = s(sAgentDoc);
  TXmlData data = fns::TaxEnvelopeData(sender, d(d0FileId), d(d0Program), d(d0Format));
  auto &v = data.Values;
  v[fns::envkey::AgentUL] = s(sAgentFirm);
  v[fns::envkey::SignerNames] =
      s(sSignerSurname).empty() && s(sSignerName).empty() && s(sSignerPatronymic).empty() ? ""
                                                                                          : "1";
  v[AgentKey] = s(sSigner) == "2" || !s(sAgentDoc).empty() || !s(sAgentFirm).empty() ? "1" : "";
  v["КНД"] = d(d0Knd);
  v["ДатаДок"] = d(d0Date);
  v["Период"] = d(d0Period);
  v["ОтчетГод"] = d(d0Year);
  v["НомКорр"] = d(d0Correction);
  v["ПоМесту"] = d(d0Place);
  v["КБК"] = V.Kbk;
  for (const TD060Of2010Values::TTax &tax : V.Tax) {
    TXmlData okato{.Values = {{"ОКАТО", tax.Okato}, {"НалПУ", tax.Sum}}, .Groups = {}};
    for (const std::vector<std::string> &sheet : V.Sheets) {
      const auto r = [&sheet](int R) { return Row(sheet, size_t(R)); };
      // Sheets are matched by the exact OKATO text and keep their order. A tax row that matches no
      // sheet still becomes an entry of "Tax", without "Sheets".
      if (r(s2Okato) != tax.Okato)
        continue;
      // One month's value is enough to count the sheet. With all three empty and BaseZeroUncounted
      // set, "НалБаза" is "0" whatever the sheet's base row holds; with the flag off, that row
      // goes out as it is.
      const bool counted = !r(s2Value1).empty() || !r(s2Value2).empty() || !r(s2Value3).empty();
      TXmlData page;
      page.Values = {{"КодВД", r(s2Activity)},
                     {"БазДоход", r(s2Base)},
                     {"П1", r(s2Value1)},
                     {"П2", r(s2Value2)},
                     {"П3", r(s2Value3)},
                     {"К1", r(s2K1)},
                     {"К2", r(s2K2)},
                     {"НалБаза", counted || !Edition.BaseZeroUncounted ? r(s2TaxBase) : "0"},
                     {"СумНалИсчисл", r(s2Tax)}};
      // The order follows the sheet's rows: i = 0 puts row 3 under "Индекс" and i = 8 puts row 11
      // under "Кварт".
      const char *address[] = {"Индекс", "КодРегион", "Район",  "Город", "НаселПункт",
                               "Улица",  "Дом",       "Корпус", "Кварт"};
      for (int i = 0; i < 9; ++i)
        page.Values[address[i]] = r(3 + i);
      okato.Groups["Sheets"].push_back(std::move(page));
    }
    data.Groups["Tax"].push_back(std::move(okato));
  }
  // Gives the keys "R3.0" to "R3.5" that "СумНалПУ" reads.
  for (size_t i = 0; i < V.R3.size(); ++i)
    v["R3." + std::to_string(i)] = V.R3[i];
  return data;
}

// Edition is kept by reference and has to outlive the window. Values is kept as a function, so the
// lists are read when the file is written, not when the window opens.
TFormD060File10::TFormD060File10(QWidget *Owner, const TD060Of2010Edition &Edition,
                                 std::function<TD060Of2010Values()> Values, const THeadVar &Globals)
    : TTaxFileWindow(Owner, Globals, std::string(), TLineMode::Own), Edition(Edition),
      Values(std::move(Values)) {}

void TFormD060File10::FileBuild() {
  LabelProgress->clear();
  // The name is known only from the lists, so it is taken from what FileWrite returns.
  FileId = FileWrite();
}

void TFormD060File10::ProgressReset() {
  TTaxFileWindow::ProgressReset();
  // Equals the six step rows that TableMake inserts; adding or removing one there changes this
  // number too. It is set after the base's reset so that this maximum stands.
  GaugeProgress->setMaximum(6);
}

std::string TFormD060File10::FileWrite() {
  // Read once, so the office, the contents and the returned name come from the same state of the
  // editor.
  const TD060Of2010Values values = Values();
  TaxOfficeName = Row(values.Sender, sOfficeTo);
  XmlFileWrite(*this, {XmlDeclSpaced}, D060Table10, D060Data10(Edition, values));
  // The same row that D060Data10 gives the envelope as the file's identifier.
  return Row(values.Desc, d0FileId);
}

} // namespace envd

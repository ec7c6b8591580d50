/*
 * Turns the values of the calculation window into the 6-NDFL XML file. A constant table describes
 * the elements and names the key behind an attribute, and D060Data fills those keys from one
 * TCalcValues, so both sides must spell keys and group names alike. FileWrite takes the values,
 * derives the file identifier from them, builds the data around that identifier and writes it
 * through the table.
 */
#include "forms/fns/IncomeCalc16a/D060File.h"

#include "forms/common/BarcodeHandOff.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxDate.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace incomecalc16a {

namespace {

using R = TXmlRule;

// Attrs pair an attribute's name with the key that D060Data fills; an element with Each is
// repeated for the rows of that group, "R1" or "R2".
TXmlTable TableMake() {
  const fns::TTaxEnvelope envelope = {
      .Kinds = fns::TTaxKinds::OrganisationOrPerson,
      .Document = fns::TaxDocumentAttrs(),
      .Payer = {{"ОКТМО", fns::envkey::OKTMO}, {"Тлф", fns::envkey::Tel, R::TrimmedIfText}},
      .Organisation = {}, // "НПЮЛ" has no children
      .SignerOpen = false,
      .AgentOrg = fns::TTaxAgentOrg::OfOrganisation,
      .PatronymicsTrimmed = true,
  };
  // clang-format off
  const TXmlTable body = {
      {.Level = 4, .Name = "НДФЛ6", .KeepOpen = true},
      {.Level = 6, .Name = "ОбобщПоказ",
       .Attrs = {{"КолФЛДоход", "060", R::Number}, {"УдержНалИт", "070", R::Number},
                 {"НеУдержНалИт", "080", R::Number}, {"ВозврНалИт", "090", R::Number}},
       .KeepOpen = true},
      {.Level = 8, .Name = "СумСтавка",
       .Attrs = {{"Ставка", "010", R::Number}, {"НачислДох", "020", R::Number},
                 {"НачислДохДив", "025", R::Number}, {"ВычетНал", "030", R::Number},
                 {"ИсчислНал", "040", R::Number}, {"ИсчислНалДив", "045", R::Number},
                 {"АвансПлат", "050", R::Number}},
       .Each = "R1"},
      {.Level = 6, .Name = "ДохНал", .When = XmlIfText("R2Lines")},
      {.Level = 8, .Name = "СумДата",
       .Attrs = {{"ДатаФактДох", "100"}, {"ДатаУдержНал", "110"}, {"СрокПрчслНал", "120"},
                 {"ФактДоход", "130", R::Number}, {"УдержНал", "140", R::Number}},
       .Each = "R2"},
  };
  // clang-format on
  return fns::TaxEnvelopeTable(envelope, body);
}

// "00.00.0000" for an empty or invalid date.
std::string FileDate(const std::string &ymd) { return YMDToDateText(ymd, "00.00.0000"); }

} // namespace

const TFileIdRules D060FileId = {.Prefix = "NO_NDFL6",
                                 .Office = TFileIdOffice::ZerosWhenEmpty,
                                 .Payer = TFileIdPayer::Padded,
                                 .Agent = TFileIdAgent::Checked,
                                 .Date = TFileIdDate::FromText};
const TXmlTable D060Table = TableMake();

// The taxpayer kinds must stay the same as in the envelope of TableMake, or the file's name and
// its content would treat the payer differently.
TFileId D060FileIdOf(const TCalcValues &V, const std::string &Guid) {
  return fns::TaxFileId(D060FileId, V.Sender, V.Date, Guid, fns::TTaxKinds::OrganisationOrPerson);
}

TXmlData D060Data(const TCalcValues &V, const std::string &FileId) {
  // The envelope's values come first; the form's own keys are then added to the same map and would
  // replace an equal key.
  TXmlData d = fns::TaxEnvelopeData(V.Sender, FileId, ProgramVersion, FormatVersion);
  auto &v = d.Values;
  v["КНД"] = FormCode;
  v["ДатаДок"] = V.Date;
  v["Период"] = V.Period;
  v["ОтчетГод"] = V.Year;
  v["НомКорр"] = V.Correction;
  v["ПоМесту"] = V.Place;
  v["060"] = V.L060;
  v["070"] = V.L070;
  v["080"] = V.L080;
  v["090"] = V.L090;
  for (const TRateBlock &b : V.Section1)
    d.Groups["R1"].push_back({{{"010", b.Rate},
                               {"020", b.A},
                               {"025", b.D},
                               {"030", b.V},
                               {"040", b.TaxA},
                               {"045", b.TaxD},
                               {"050", b.TaxP}},
                              {}});
  // A missing date goes out as zeros, not as an empty attribute: D110 = "" gives "00.00.0000",
  // while "20160315" gives "15.03.2016".
  for (const TDateLine &l : V.Section2)
    d.Groups["R2"].push_back({{{"100", FileDate(l.D100)},
                               {"110", FileDate(l.D110)},
                               {"120", FileDate(l.D120)},
                               {"130", l.Sum},
                               {"140", l.Tax}},
                              {}});
  // The table tests this flag as text: with no lines in Section 2 it is empty and "ДохНал" is left
  // out.
  v["R2Lines"] = V.Section2.empty() ? "" : "1";
  return d;
}

// Values is kept and called at write time, so whatever it refers to must live as long as this
// window.
TFormD060File::TFormD060File(QWidget *Owner, std::function<TCalcValues()> Values, std::string Guid,
                             const THeadVar &Globals)
    : TTaxFileWindow(Owner, Globals, std::nullopt, TLineMode::Current), Values(std::move(Values)),
      Guid(std::move(Guid)) {}

std::string TFormD060File::FileWrite() {
  // Values is called once, so that the identifier and the content come from the same state of the
  // calculation window.
  const TCalcValues values = Values();
  const std::string id = D060FileIdOf(values, Guid).Id;
  XmlFileWrite(*this, {XmlDeclBlankBefore}, D060Table, D060Data(values, id));
  return id;
}

} // namespace incomecalc16a

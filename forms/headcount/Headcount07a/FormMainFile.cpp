/*
 * Turns the three lists into the XML report file and offers it for saving and for the barcode
 * print. SrchisData flattens the lists into keyed texts and adds four flags; SrchisTable names
 * those keys in its attributes and conditions, and XmlFileWrite brings the two together when
 * FileBuild runs. Table and data are tied by the text of the keys alone, so a change in one has to
 * be matched in the other.
 */
#include "forms/headcount/Headcount07a/FormMainFile.h"

#include "forms/common/BarcodeHandOff.h"
#include "forms/headcount/Headcount07a/Lists.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace headcount07a {

namespace {

using R = TXmlRule;

// The representative's block at level L.
std::vector<TXmlRow> AgentBlock(int L) {
  // With L = 8 the head row stands at level 8 and its two alternatives at 10. AgentPerson chooses
  // between them: "1" gives the person's name, an empty text the firm's.
  return {
      {L, "СвПред", {{"НаимДокПред", "F23"}}, XmlIfText("Agent")},
      {L + 2,
       "ФИОПред",
       {{"Фамилия", "F20"}, {"Имя", "F21"}, {"Отчество", "F22", R::IfText}},
       XmlIfText("AgentPerson")},
      {.Level = L + 2,
       .Name = "НаимОргПред",
       .When = XmlIfEquals("AgentPerson", ""),
       .Text = "F19"},
  };
}

TXmlTable TableMake() {
  // clang-format off
  TXmlTable t = {
      {0, "Файл", {{"xmlns:xsi", XmlSchemaInstance, R::Fixed},
                   {"xsi:noNamespaceSchemaLocation", "NO_SRCHIS_1_082_00_04_01_01.XSD", R::Fixed},
                   {"ИдФайл", "S1"}, {"ВерсФорм", "S4"}, {"ТипИнф", "S3"}, {"ВерсПрог", "S0"},
                   {"КолДок", "S7"}}},
      {.Level = 2, .Name = "ИдОтпр",
       .Attrs = {{"ДолжОтв", "F12", R::IfText}, {"Тлф", "F13", R::IfText},
                 {"E-mail", "F14", R::IfText}},
       .TagSplit = true},
      {4, "ФИООтв", {{"Фамилия", "F9"}, {"Имя", "F10"}, {"Отчество", "F11", R::IfText}}},
      {2, "Документ", {{"ИдДок", "S2"}}},
      {.Level = 4, .Name = "СвНП", .KeepOpen = true},
      {6, "НПИП", {{"ИННИП", "F7"}}, XmlIfText("Entrepreneur")},
      {8, "ФИОИП", {{"Фамилия", "F4"}, {"Имя", "F5"}, {"Отчество", "F6", R::IfText}}},
  };
  // The block is added once after each kind of taxpayer, whose rows have opposite conditions on
  // Entrepreneur.
  for (TXmlRow &row : AgentBlock(8))
    t.push_back(std::move(row));
  for (TXmlRow &row : TXmlTable{
      {6, "НПЮЛ", {{"НаимОрг", "F3"}, {"ИННЮЛ", "F7"}, {"КПП", "F8"}},
       XmlIfEquals("Entrepreneur", "")},
      {8, "СвРукОрг", {{"Фамилия", "F15"}, {"Имя", "F16"}, {"Отчество", "F17", R::IfText}},
       XmlIfText("Head")}})
    t.push_back(std::move(row));
  for (TXmlRow &row : AgentBlock(8))
    t.push_back(std::move(row));
  for (TXmlRow &row : TXmlTable{
      {4, "ОписПерСвед", {{"КНД", "S5"}, {"ДатаДок", "S8"}}},
      {4, "СодПерСвед", {{"ДатаСредСпЧисл", "I0"}, {"КолЧел", "I1"}}}})
    t.push_back(std::move(row));
  // clang-format on
  return t;
}

std::string Or(const std::string &Value, const char *Default) {
  return Value.empty() ? Default : Value;
}

} // namespace

const TXmlTable SrchisTable = TableMake();

TXmlData SrchisData(const TLists &Lists, const std::function<bool()> &AskAgent) {
  const TReportValues v = Lists.Values();
  TXmlData d;
  // A key is the list's letter and the row's index: row 7 of the sender list becomes "F7", which
  // the table uses as the INN of both kinds of taxpayer. Moving a row in a list therefore means
  // renumbering the table.
  for (const auto &[prefix, values] : {std::pair{"S", &v.S}, {"F", &v.F}, {"I", &v.I}})
    for (size_t r = 0; r < values->size(); ++r)
      d.Values[prefix + StrOfInt(int(r))] = (*values)[r];
  const auto &f = v.F;
  const bool person = Or(f[fAgentType], "1") != "1";
  // The representative's document is proof enough of one; failing that, a person needs some part
  // of the name and an organisation its firm name.
  bool agent = !f[fAgentDoc].empty();
  if (person)
    agent = agent ||
            !(f[fAgentSurname].empty() && f[fAgentName].empty() && f[fAgentPatronymic].empty());
  else
    agent = agent || !f[fAgentFirm].empty();
  const bool entrepreneur = Or(f[fType], "1") != "1";
  bool head = !entrepreneur &&
              !(f[fHeadSurname].empty() && f[fHeadName].empty() && f[fHeadPatronymic].empty());
  // The file names the head or the representative, not both. With no callback, or when it returns
  // false, the head stays.
  if (head && agent) {
    if (AskAgent && AskAgent())
      head = false;
    else
      agent = false;
  }
  // An unset flag is an empty text and not "0", because the table's conditions test for text or
  // compare with "".
  const auto flag = [&d](const char *Key, bool On) { d.Values[Key] = On ? "1" : ""; };
  flag("Entrepreneur", entrepreneur);
  flag("Head", head);
  flag("Agent", agent);
  flag("AgentPerson", person);
  return d;
}

TFormMainFile::TFormMainFile(QWidget *Owner, const TLists &Lists, const THeadVar &Globals)
    : TFormEFFileOwnLines(Owner), Lists(Lists), Globals(Globals) {
  MemoFile->setReadOnly(true);
  // Enabled with the saves once the file is built: before that it would hand an empty file on.
  BitBtnFNTaxDoc->show();
}

void TFormMainFile::SaveDialogInit() {
  // The base goes first, so that its own settings cannot replace those made below.
  TFormEFFileOwnLines::SaveDialogInit();
  SaveDialog1.Filter = "(*.xml) Файлы отчетности|*.xml|(*.*) Все файлы|*.*";
  SaveDialog1.InitialDir = Globals.PathJob;
  SaveDialog1.FileName = Lists.S->Value(sFileId) + ".xml";
}

void TFormMainFile::ProgressReset() {
  TFormEFFileOwnLines::ProgressReset();
  // One step is enough: FileBuild sets the gauge to 1 when the whole file is written.
  GaugeProgress->setMaximum(1);
}

void TFormMainFile::FileBuild() {
  LabelProgress->setText(CpToQt("Общие сведения служебной части"));
  // The question comes up only if both persons are filled in, and before any writing starts; mrOK
  // keeps the representative.
  const TXmlData data = SrchisData(Lists, [] {
    return MsgOKCancelTextLast("Внимание", "Представителя", "Руководителя",
                               "\rВ сведениях о налогоплательщике указаны\rданные и руководителя "
                               "и представителя.\rКакие данные указывать в отчетном файле?\r") ==
           mrOK;
  });
  XmlFileWrite(*this, {XmlDeclSpaced}, SrchisTable, data);
  GaugeProgress->setValue(1);
  QCoreApplication::processEvents();
}

void TFormMainFile::BitBtnFNTaxDocClick() {
  BarcodePrint(*this, {Globals.PathApplication, Globals.PathShabl, Lists.F->Value(fOfficeName)});
}

} // namespace headcount07a

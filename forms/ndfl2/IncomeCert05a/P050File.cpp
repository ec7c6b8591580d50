/*
 * Builds the XML file of income certificates from the document's parameters and the people's
 * cards, saves it and then offers the register that goes with it. ModalShow opens the card file
 * and keeps it open while the window is up, because FileBuild reads the cards from it. FileBuild
 * writes the service part, gathers one card for a code and hands each found card to
 * CertificateWrite. That method adds the certificate's XML and also its row in Lists, which
 * FileSave passes on to the register, so the file has to be built before it is saved.
 */
#include "forms/ndfl2/IncomeCert05a/P050File.h"

#include "forms/common/FileId.h"
#include "forms/common/Host.h"
#include "forms/common/XmlStyles.h"
#include "forms/ndfl2/common/CertWalk.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/I050Use.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

namespace incomecert05a {

namespace {

// A date of the file: DD.MM.YYYY of a stored YYYYMMDD, empty for one that is no date.
std::string Shown(const std::string &Ymd) {
  TLxDate d;
  return d.YMDSet(Ymd) ? d.TextGet() : std::string();
}

// The document date as the file gives it, read as the name reads it (FileIdMake): 1 January
// 2001 for one not eight characters long, so the name and the dates agree.
std::string FileDateOf(const std::string &DocDate) {
  // The answer of YMDSet is left untested, unlike in Shown: a text that is no date still gives the
  // date the object then holds, not an empty string.
  TLxDate d;
  d.YMDSet(DocDate);
  return d.TextGet();
}

// The items of Name in card order, trimmed.
std::vector<std::string> ItemsOf(TLxBInfo &Card, const char *Name) {
  std::vector<std::string> v;
  for (const auto &item : Card.Items())
    if (item.Name == Name)
      v.push_back(StrTrim(item.Value));
  return v;
}

// A list shorter than its neighbours reads as empty past its end instead of being indexed out of
// range.
std::string At(const std::vector<std::string> &V, size_t I) { return I < V.size() ? V[I] : ""; }

} // namespace

// Gives the prescribed name of the file. The rules are fixed for the form, while the values are
// taken from the parameters at each call, so the name follows a change of inspectorate, payer or
// Guid.
std::string P050FileName(const ndfl2::TI050Use &P, const std::string &DocDate) {
  static const TFileIdRules rules = {.Prefix = "ДОХОД_2НДФЛ",
                                     .Office = TFileIdOffice::Raw,
                                     .Payer = TFileIdPayer::Raw,
                                     .Agent = TFileIdAgent::None,
                                     .Date = TFileIdDate::DmyOr01012001};
  TFileIdValues v;
  v.OfficeK = P.Text("ФНС");
  v.NoOfficeA = true;
  // Type 0 is an organisation and any other value a person, the same test that AgentWrite and
  // CertificateWrite make; the three have to agree.
  v.Organisation = P.Int("ПТ") == 0;
  v.INN = P.Text("ПИНН");
  v.KPP = P.Text("ПКПП");
  v.Date = DocDate;
  v.Guid = P.Guid;
  return FileIdMake(rules, v).Id + ".xml";
}

// The host, the parameters and the list are kept by reference, so they must outlive the window.
TFormP050File::TFormP050File(kit::THost &Host, ndfl2::TI050Use &Params, ndfl2::TFormP050 &List)
    : TFormEFFile(&List), Host(Host), Params(Params), List(List) {
  setObjectName(QStringLiteral("FormP050File"));
  // The file is saved from its built lines: the memo only shows them.
  MemoFile->setReadOnly(true);
  EFFileFloppyButtonSet(*this);
  setMinimumSize(400, 300);
}

// Defined here, where TLxBase is a complete type, as deleting through the unique_ptr People
// requires.
TFormP050File::~TFormP050File() = default;

// Answers mrCancel without showing the window when the card file does not open. The list's timer
// is stopped for the whole stay and started again on both paths.
int TFormP050File::ModalShow() {
  List.View->TimerDisable();
  int result = mrCancel;
  // Set before the window runs, since FileBuild walks this object; after the reset below it is
  // null again, which FileBuild takes as having no cards.
  People = std::make_unique<TLxBase>();
  People->FileNameSet(List.View->Use().FileName());
  if (People->BaseOpen()) {
    result = UiModalShow(this);
    People->BaseClose();
  }
  People.reset();
  List.View->TimerEnable();
  return result;
}

void TFormP050File::BitBtnSaveAClick() { EFFileFloppySave(*this); }

// The base class goes first, so that the values set here replace its own.
void TFormP050File::SaveDialogInit() {
  TFormEFFile::SaveDialogInit();
  SaveDialog1.Filter = "(*.xml) Файлы отчетности|*.xml|(*.*) Все файлы|*.*";
  SaveDialog1.InitialDir = List.Globals.PathJob;
  SaveDialog1.DefaultExt = "xml";
  // Made from the same host date that FileBuild turns into Date, so the name and the contents
  // carry one date.
  SaveDialog1.FileName = P050FileName(Params, Host.Globals().Date);
}

std::string TFormP050File::FileNameShown(const std::string &Name) const {
  std::string shown;
  FileNameWrap(Name, 40, '_', shown, "\r");
  return shown;
}

// The first name is ignored: the prescribed one is shown whatever was restored.
std::string TFormP050File::RestoredNameShown(const std::string &,
                                             const std::string &Prescribed) const {
  return FileNameShown(Prescribed);
}

// Writes the tax agent as a person (three names and the INN) or as an organisation (name, INN and
// KPP). The sender's block and each certificate both use it, so a change here alters both places.
// Level is that of the outer tag: with 6, ФИО stands at 8 and the names in it at 10.
void TFormP050File::AgentWrite(int Level) {
  const auto t = [this](const char *Key) { return Params.Text(Key); };
  if (Params.Int("ПТ") != 0) {
    TagAdd(Level, "ФЛ", false);
    TagAdd(Level + 2, "ФИО", false);
    ElementAdd(Level + 4, "Фамилия", t("ПФ"));
    ElementAdd(Level + 4, "Имя", t("ПИ"));
    ElementAdd(Level + 4, "Отчество", t("ПО"));
    TagAdd(Level + 2, "ФИО", true);
    ElementAdd(Level + 2, "ИННФЛ", t("ПИНН"));
    TagAdd(Level, "ФЛ", true);
    return;
  }
  TagAdd(Level, "ЮЛ", false);
  ElementAdd(Level + 2, "НаимОрг", t("ПН"));
  ElementAdd(Level + 2, "ИННЮЛ", t("ПИНН"));
  ElementAdd(Level + 2, "КПП", t("ПКПП"));
  TagAdd(Level, "ЮЛ", true);
}

// Adds the lines from the XML declaration to the closing root tag. The third argument of TagAdd
// tells a closing tag from an opening one, so each pair must be kept by hand, in order and at the
// same level.
void TFormP050File::FileBuild() {
  // Loaded first, because everything below, Guid included, is read from the parameters.
  Params.ParamsLoad();
  // Kept in the member, as CertificateWrite puts the same date into each certificate.
  Date = FileDateOf(Host.Globals().Date);
  // Emptied at each build: CertificateWrite only appends, and a second build would otherwise
  // double the register's rows.
  Lists = {};
  const auto t = [this](const char *Key) { return Params.Text(Key); };
  // This order decides the numbers, since a certificate's number comes from its place here.
  const std::vector<std::string> codes = ndfl2::CertificatesInOrder(*List.View);
  // The service part's three steps, then one a certificate.
  GaugeProgress->setMaximum(int(codes.size()) + 3);
  GaugeProgress->setValue(0);
  // With a label it only changes the text, with null it only moves the bar by one. Events are
  // processed each time, as the build runs in the window's own thread and nothing would be redrawn
  // until its end.
  const auto step = [this](const char *Label) {
    if (Label)
      LabelProgress->setText(CpToQt(Label));
    else
      GaugeProgress->setValue(GaugeProgress->value() + 1);
    QCoreApplication::processEvents();
  };
  step("Служебная часть");
  LineAdd(XmlDeclPlain);
  LineAdd("<НДФЛ2 xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"");
  LineAdd("xsi:noNamespaceSchemaLocation=\"ДОХОД_2НДФЛ_01.xsd\">");
  TagAdd(0, "СлЧаст", false);
  step(nullptr);
  step("Общие сведения служебной части");
  TagAdd(2, "ОбщСвСЧ", false);
  TagAdd(4, "ИдФайл", false);
  // The file gives the identifier without its curly braces.
  ElementAdd(6, "GUID", StrCharsRemove(Params.Guid, "{}"));
  ElementAdd(6, "Дата", Date);
  TagAdd(4, "ИдФайл", true);
  ElementAdd(4, "ТипИнф", "ДОХОД");
  ElementAdd(4, "ВерсФорм", "4.00");
  ElementAdd(4, "ИдПол", t("ФНС"));
  ElementAdd(4, "ВерсПрог", P050FileProgram);
  TagAdd(2, "ОбщСвСЧ", true);
  step(nullptr);
  step("Сведения об отправителе");
  TagAdd(2, "СвОтпр", false);
  TagAdd(4, "Отправитель", false);
  AgentWrite(6);
  TagAdd(4, "Отправитель", true);
  // The phone is optional: when the parameter is empty the element is left out altogether.
  if (!t("Пт").empty())
    ElementAdd(4, "ТелОтпр", t("Пт"));
  ElementAdd(4, "ДолжнОтпр", t("ПОД"));
  TagAdd(4, "ФИООтпр", false);
  ElementAdd(6, "Фамилия", t("ПОФ"));
  ElementAdd(6, "Имя", t("ПОИ"));
  ElementAdd(6, "Отчество", t("ПОО"));
  TagAdd(4, "ФИООтпр", true);
  TagAdd(2, "СвОтпр", true);
  step(nullptr);
  TagAdd(0, "СлЧаст", true);
  // The first card of each code, read from the file the window holds.
  TCardsOfCodes cards;
  const std::string key = List.View->Use().CodeKeyGetCall(KindCard);
  std::string text;
  // The walk starts from the position SysRecordCount. Without People, or when going there fails,
  // more is false at once and the file gets no certificates.
  for (bool more =
           People && People->RecordGo(List.View->Use().SysRecordCount) && People->RecordNext();
       more; more = People->RecordNext()) {
    // A record that gives no text is passed over, and the walk goes on.
    if (!People->ViewText(text))
      continue;
    // The index makes a null entry for a new code; an entry already filled means an earlier record
    // of that code was kept, so later ones are skipped.
    auto &card = cards[TLxBase::FieldOfText(text, key)];
    if (card)
      continue;
    card = std::make_unique<TLxBInfo>();
    TLxBase::ItemsOfText(text, *card);
  }
  for (size_t i = 0; i < codes.size(); ++i) {
    LabelProgress->setText(
        CpToQt(StrOfInt(int32_t(i + 1)) + "/" + StrOfInt(int32_t(codes.size()))));
    QCoreApplication::processEvents();
    // A code without a card writes nothing but keeps its place: with a first number of 10 and the
    // second of three cards absent, the file holds 10 and 12. The bar still moves, so it reaches
    // its maximum.
    if (const auto found = cards.find(codes[i]); found != cards.end())
      CertificateWrite(*found->second, int(i));
    step(nullptr);
  }
  // Closes the root element, which was opened above as plain lines because of its attributes.
  TagAdd(0, "НДФЛ2", true);
}

// Writes one certificate from Card; Index is its place among the codes, from 0. Date and Lists
// must have been set by FileBuild. A field that the card lacks reads as an empty string.
void TFormP050File::CertificateWrite(TLxBInfo &Card, int Index) {
  const auto v = [&Card](const char *Key) { return Card.FieldGet(Key, ""); };
  const auto trimmed = [&v](const char *Key) { return StrTrim(v(Key)); };
  const auto t = [this](const char *Key) { return Params.Text(Key); };
  // The first number plus the place: 10 and index 2 give 12. The register gets the same text.
  const std::string number = StrOfInt(Params.Int("НС") + Index);
  // The six lists grow together, one entry a certificate, so that the register can read a row by
  // one index.
  Lists.Numbers.push_back(number);
  Lists.Names.push_back(v("ФФ") + " " + v("ФИ") + " " + v("ФО"));
  Lists.Rates.push_back(v("НС%"));
  Lists.Incomes.push_back(v("УУ"));
  Lists.TaxComputed.push_back(v("НИ"));
  Lists.TaxWithheld.push_back(v("НУ"));

  TagAdd(0, "ИнфЧаст", false);
  TagAdd(2, "ОбщСвИЧ", false);
  TagAdd(4, "ИдДок", false);
  TagAdd(6, "ИдОтпр", false);
  if (Params.Int("ПТ") == 0) {
    TagAdd(8, "ИдОтпрЮЛ", false);
    ElementAdd(10, "ИННЮЛ", t("ПИНН"));
    ElementAdd(10, "КПП", t("ПКПП"));
    TagAdd(8, "ИдОтпрЮЛ", true);
  } else
    ElementAdd(8, "ИННФЛ", t("ПИНН"));
  TagAdd(6, "ИдОтпр", true);
  ElementAdd(6, "ГодДох", StrOfInt(Params.Int("ГО")));
  ElementAdd(6, "НомДок", number);
  TagAdd(4, "ИдДок", true);
  ElementAdd(4, "ДатаДок", Date);
  TagAdd(2, "ОбщСвИЧ", true);
  TagAdd(2, "ИстДох", false);
  AgentWrite(6);
  if (!t("Пт").empty())
    ElementAdd(4, "Телефон", t("Пт"));
  TagAdd(2, "ИстДох", true);

  TagAdd(2, "ФизЛицо", false);
  // Trimming serves the test alone, so a number of blanks is left out; a real one is written as
  // stored.
  if (!trimmed("ФИНН").empty())
    ElementAdd(4, "ИННФЛ", v("ФИНН"));
  TagAdd(4, "ФИО", false);
  ElementAdd(6, "Фамилия", v("ФФ"));
  ElementAdd(6, "Имя", v("ФИ"));
  ElementAdd(6, "Отчество", v("ФО"));
  TagAdd(4, "ФИО", true);
  ElementAdd(4, "Статус", v("ФС"));
  ElementAdd(4, "Пол", v("ФП"));
  TagAdd(4, "УдЛичн", false);
  ElementAdd(6, "КодУдЛичн", v("ФМ"));
  ElementAdd(6, "СерНом", v("ФМн"));
  TagAdd(4, "УдЛичн", true);
  ElementAdd(4, "ДатаРожд", Shown(v("ФДр")));
  ElementAdd(4, "Гражданство", v("ФГ"));
  TagAdd(4, "АдрРФ", false);
  ElementAdd(6, "Индекс", v("РИ"));
  ElementAdd(6, "КодРегион", v("РР"));
  // Joins a name and its abbreviation with a space: "Тверь" and "г" give "Тверь г". Without an
  // abbreviation no space is left at the end.
  const auto named = [&v](const char *Name, const char *Abbr) {
    return v(Name) + (v(Abbr).empty() ? "" : " " + v(Abbr));
  };
  ElementAdd(6, "Район", named("РЙН", "РЙС"));
  ElementAdd(6, "Город", named("РГН", "РГС"));
  ElementAdd(6, "НасПункт", named("РПН", "РПС"));
  ElementAdd(6, "Улица", named("РУН", "РУС"));
  ElementAdd(6, "Дом", v("РД"));
  ElementAdd(6, "Корп", v("РО"));
  ElementAdd(6, "Квартира", v("РК"));
  TagAdd(4, "АдрРФ", true);
  // The foreign address is written for any status other than 1.
  if (v("ФС") != "1") {
    TagAdd(4, "АдрИно", false);
    ElementAdd(6, "КодСтр", v("ЖС"));
    ElementAdd(6, "АдрТекст", v("ЖА"));
    TagAdd(4, "АдрИно", true);
  }
  TagAdd(2, "ФизЛицо", true);

  // Five columns of one table, matched by position. The loops run over the months, so a row
  // without a month entry would not be written.
  const auto months = ItemsOf(Card, "ДВМ"), incomes = ItemsOf(Card, "ДВК"),
             incomeSums = ItemsOf(Card, "ДВУ"), deductions = ItemsOf(Card, "ДВк"),
             deductionSums = ItemsOf(Card, "ДВу");
  TagAdd(2, "Доходы", false);
  ElementAdd(4, "Ставка", v("НС%"));
  bool yearLines = false;
  for (size_t i = 0; i < months.size(); ++i) {
    // Month 13 marks a deduction of the whole year: it is no monthly line, so it is only noted
    // here and written in its own block below.
    if (months[i] == "13") {
      yearLines = true;
      continue;
    }
    TagAdd(4, "ДохВыч", false);
    // Two digits are wanted, so "5" becomes "05".
    ElementAdd(6, "НомМес", StrPadLeft(months[i], '0', 2));
    ElementAdd(6, "КодДоход", At(incomes, i));
    ElementAdd(6, "СумДоход", At(incomeSums, i));
    // Code and sum of a deduction go together; without a code neither is written, even if a sum is
    // there.
    if (!At(deductions, i).empty()) {
      ElementAdd(6, "КодВычет", At(deductions, i));
      ElementAdd(6, "СумВычет", At(deductionSums, i));
    }
    TagAdd(4, "ДохВыч", true);
  }
  TagAdd(2, "Доходы", true);
  // The deductions of the whole year are a figure of the 13 % rate only.
  if (StrTrim(v("НСк")) == "П" && yearLines) {
    TagAdd(2, "СтандИмущВычет", false);
    // A second pass over the same rows, now taking just those of month 13 that have a deduction
    // code. Their income columns are not written.
    for (size_t i = 0; i < months.size(); ++i)
      if (months[i] == "13" && !At(deductions, i).empty()) {
        TagAdd(4, "ПравоВыч", false);
        ElementAdd(6, "КодВыч", At(deductions, i));
        ElementAdd(6, "СумВычет", At(deductionSums, i));
        TagAdd(4, "ПравоВыч", true);
      }
    ElementAdd(4, "НомерУвед", v("СИн"));
    ElementAdd(4, "ДатаУвед", Shown(v("СИд")));
    ElementAdd(4, "ИФНС", v("СИфнс"));
    // These totals, like those of the next block, are the card's stored fields; nothing is added
    // up from the rows here.
    ElementAdd(4, "СумСтНалВыч", v("СИУс"));
    ElementAdd(4, "СумИмуВыч", v("СИУи"));
    TagAdd(2, "СтандИмущВычет", true);
  }
  TagAdd(2, "СГДНалПер", false);
  ElementAdd(4, "СГДСумм", v("УУ"));
  ElementAdd(4, "ОблСумм", v("УО"));
  ElementAdd(4, "НИОблСумм", v("НИ"));
  ElementAdd(4, "НУОблСумм", v("НУ"));
  // Pairs of element and card field, written in this order and only when the field is filled.
  for (const auto &[name, key] : {std::pair{"ВозврИФНСПЛ", "НПв"},
                                  {"ЗачСуммПЛ", "НПз"},
                                  {"УдСуммПЛ", "НПу"},
                                  {"ДолгНП", "НД+"},
                                  {"ДолгНА", "НД-"},
                                  {"ВзыскИФНС", "Нфнс"}})
    if (!v(key).empty())
      ElementAdd(4, name, v(key));
  TagAdd(2, "СГДНалПер", true);
  const auto okato = ItemsOf(Card, "ПБО"), kbk = ItemsOf(Card, "ПБК"), sums = ItemsOf(Card, "ПБУ");
  // The ОКАТО entries set the number of transfers; a КБК or sum missing at the same place is
  // passed on as empty.
  for (size_t i = 0; i < okato.size(); ++i) {
    TagAdd(2, "ПерНалБюдж", false);
    ElementAdd(4, "ОКАТО", okato[i]);
    ElementAdd(4, "КБК", At(kbk, i));
    ElementAdd(4, "СумПерНал", At(sums, i));
    TagAdd(2, "ПерНалБюдж", true);
  }
  TagAdd(0, "ИнфЧаст", true);
}

namespace {

// The 2005 register: the sender, and signature lines that end at their words.
const ndfl2::TReestrListsRow Register05 = {
    .AgentLabel = "Налоговый агент: ",
    .Sender = true,
    .CountLabel = "Количество представленных документов (Справок о доходах): ",
    .Agent = "Подпись налогового агента",
    .Taken = "Дата принятия в налоговый орган",
    .Official = "Подпись работника налогового органа",
    .CaptionsHex = false};

} // namespace

// The register is offered only after the base class has saved the file, under the name chosen in
// the dialog. The answer tells of the file alone, whatever comes of the register.
bool TFormP050File::FileSave(const std::vector<std::string> &Strings, bool ShowDone) {
  const bool saved = TFormEFFile::FileSave(Strings, ShowDone);
  // The 2005 parameters keep one tax office, and the sender with his three names.
  if (saved)
    ndfl2::ReestrListsOffer(Host.Globals(), Params, SaveDialog1.FileName, Lists, Register05,
                            [this](ndfl2::TReestrHead &H) {
                              // Fills the parts of the register's head that come from this form's
                              // parameters: the office, and the sender as surname, name and
                              // patronymic parted by spaces.
                              H.Office = Params.Text("ФНС");
                              H.SenderName = Params.Text("ПОФ") + " " + Params.Text("ПОИ") + " " +
                                             Params.Text("ПОО");
                            });
  return saved;
}

} // namespace incomecert05a

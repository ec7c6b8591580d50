/*
 * Runs the dialog where the report's organisation, year, pack number and insurer details are set
 * before the list of packs is worked on. One table of rows drives the building, loading and saving
 * of the edits, and a second table tells which catalogue getters fill them. Execute loads the card
 * through the callbacks the constructor puts on Ini, fills gaps from the organisation's card,
 * shows the window, and after OK copies the answers to Values, runs OnListRun and saves the card.
 * The edits hold the working state, so the checks and the saving read them and not Values.
 */
#include "forms/pfr-records/common/Rekv07.h"

#include "forms/pfr-records/common/Dsv3Rekv.h"
#include "framework/modules/DllOrgs07a.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pfrrecords {

namespace {

const char *const CardCode = "Реквизиты и параметры";

// The rule of the period's fields.
enum : TLxFieldRule { RulePeriod = 1 };

// The INN's label: no error when either length passes, else the first bad character, a wrong
// check sum, or a wrong length.
void InnShow(TLxField &Field) {
  // The text is tested both as a 10-digit and as a 12-digit number, and the code of the test that
  // does not fit its length must not hide the useful one. With c12 at -2 and c10 at some other
  // negative code, -2 is shown. A positive code from either test goes before -2.
  const std::string text = Field.Text();
  const int32_t c10 = INN10Check(text), c12 = INN12Check(text);
  int32_t code = c10;
  if (c10 == 0 || c12 == 0)
    code = 0;
  else if (c10 > 0)
    code = c10;
  else if (c12 > 0)
    code = c12;
  else if (c10 == -2 || c12 == -2)
    code = -2;
  Field.Info->setText(CpToQt(INNCheckMessage(text, code)));
}

// Every field of the card in the order of its dictionary: the key, its caption, the edit.
// clang-format off
const TLxFieldRow Rows[] = {
    {.Name = "EditYear", .Label = "LabelYear", .Caption = "Год", .Line = 0, .Keys = EditKeyDigits,
     .Key = "ГОД"},
    {.Name = "EditPeriod", .Label = "LabelPeriod", .Caption = "Период", .Line = 0, .Column = 3,
     .Key = "ПЕР", .Shown = RulePeriod},
    {.Name = "EditPach", .Label = "LabelPach", .Caption = "Номер пачки", .Line = 0, .Column = 5,
     .Keys = EditKeyDigits, .Key = "ПАЧ"},
    {.Name = "EditStag1", .Label = "LabelStag1", .Caption = "Стаж: начало", .Line = 1,
     .Keys = DateKeyFilter, .Key = "СТ1", .Shown = RulePeriod},
    {.Name = "EditStag2", .Label = "LabelStag2", .Caption = "Конец", .Line = 1, .Column = 3,
     .Keys = DateKeyFilter, .Key = "СТ2", .Shown = RulePeriod},
    {.Name = "EditName", .Label = "LabelName",
     .Caption = "Наименование организации / Ф.И.О. индивидуального предпринимателя", .Host = 1,
     .Line = 1, .Span = 3, .Key = "Н"},
    {.Name = "EditRNR", .Label = "LabelRNR", .Caption = "Регистрационный номер",
     .Info = "LabelRNRInfo", .Host = 1, .Line = 4, .Check = LxFieldLength, .Key = "РНР"},
    {.Name = "EditINN", .Label = "LabelINN", .Caption = "ИНН", .Info = "LabelINNInfo", .Host = 1,
     .Line = 5, .Keys = EditKeyDigits, .Check = InnShow, .Key = "ИНН"},
    {.Name = "EditKPP", .Label = "LabelKPP", .Caption = "КПП", .Info = "LabelKPPInfo", .Host = 1,
     .Line = 6, .Keys = EditKeyDigits, .Check = LxFieldLength, .Key = "КПП"},
    {.Name = "EditShortName", .Label = "LabelShortName",
     .Caption = "Краткое наименование предприятия", .Host = 1, .Line = 2, .Span = 3, .Key = "Нс"},
    {.Name = "EditForma", .Label = "LabelForma", .Caption = "Форма собственности", .Host = 1,
     .Line = 3, .Span = 3, .Key = "Фс"},
    {.Name = "EditEGRN", .Label = "LabelEGRN", .Caption = "ЕГРЮЛ / ЕГРИП", .Info = "LabelEGRNInfo",
     .Host = 1, .Line = 7, .Keys = EditKeyDigits, .Check = LxFieldLength, .Key = "ОГРН"},
    {.Name = "EditBossJob", .Label = "LabelBossJob", .Caption = "Руководитель: должность",
     .Host = 1, .Line = 8, .Span = 3, .Key = "РД"},
    {.Name = "EditBossName0", .Label = "LabelBossName", .Caption = "ФИО", .Host = 1, .Line = 9,
     .Key = "РФ"},
    {.Name = "EditBossName1", .Host = 1, .Line = 9, .Column = 2, .Key = "РИ"},
    {.Name = "EditBossName2", .Host = 1, .Line = 9, .Column = 3, .Key = "РО"},
    {.Name = "EditBookJob", .Label = "LabelBookJob", .Caption = "Гл. бухгалтер: должность",
     .Host = 1, .Line = 10, .Span = 3, .Key = "БД"},
    {.Name = "EditBookName0", .Label = "LabelBookName", .Caption = "ФИО", .Host = 1, .Line = 11,
     .Key = "БФ"},
    {.Name = "EditBookName1", .Host = 1, .Line = 11, .Column = 2, .Key = "БИ"},
    {.Name = "EditBookName2", .Host = 1, .Line = 11, .Column = 3, .Key = "БО"},
};
// clang-format on

const std::vector<std::pair<std::string, std::string>> Dictionary = {
    {"ГОД", "Год"},
    {"ПЕР", "Период"},
    {"ПАЧ", "Номер пачки"},
    {"СТ1", "Стаж (начало)"},
    {"СТ2", "Стаж (конец)"},
    {"Н", "Наименование"},
    {"РНР", "Регистрационный номер работодателя"},
    {"ИНН", "ИНН"},
    {"КПП", "КПП"},
    {"Нс", "Наименование (сокращенное)"},
    {"Фс", "Форма собственности"},
    {"ОГРН", "ОГРН"},
    {"РД", "Руководитель (должность)"},
    {"РФ", "Руководитель (фамилия)"},
    {"РИ", "Руководитель (имя)"},
    {"РО", "Руководитель (отчетство)"},
    {"БД", "Бухгалтер (должность)"},
    {"БФ", "Бухгалтер (фамилия)"},
    {"БИ", "Бухгалтер (имя)"},
    {"БО", "Бухгалтер (отчетство)"},
};

// What a field takes from the organisation's card, by the card's type: a legal entity (0) or
// a person (1); other types leave the fields marked Kept.
using TGetter = void (TDllOrgs07a::*)(const std::string &, std::string &);
// Each getter gives one part of the field's text, and the parts are joined with a space. An empty
// list makes the text empty.
struct TFirmField {
  const char *Name;
  std::vector<TGetter> Legal, Person;
  bool Kept; // unchanged for a card of another type
};
// Names must match those in Rows, since the edits are looked up by them. A person has no getter
// for EditKPP, so that field is filled with empty text, and both the head and the bookkeeper are
// taken from the same sender getters.
const TFirmField FirmFields[] = {
    {"EditName",
     {&TDllOrgs07a::FindUNameOfCard},
     {&TDllOrgs07a::FindFNameOfCard, &TDllOrgs07a::FindFName1OfCard,
      &TDllOrgs07a::FindFName2OfCard},
     true},
    {"EditRNR", {&TDllOrgs07a::FindRNROfCard}, {&TDllOrgs07a::FindRNROfCard}, false},
    {"EditINN", {&TDllOrgs07a::FindINNOfCard}, {&TDllOrgs07a::FindINNOfCard}, false},
    {"EditKPP", {&TDllOrgs07a::FindKPPOfCard}, {}, false},
    {"EditEGRN", {&TDllOrgs07a::FindOGRNOfCard}, {&TDllOrgs07a::FindOGRNOfCard}, false},
    {"EditBossJob", {&TDllOrgs07a::FindBossJobOfCard}, {&TDllOrgs07a::FindSenderJobOfCard}, true},
    {"EditBossName0",
     {&TDllOrgs07a::FindBossNameOfCard},
     {&TDllOrgs07a::FindSenderNameOfCard},
     true},
    {"EditBossName1",
     {&TDllOrgs07a::FindBossName1OfCard},
     {&TDllOrgs07a::FindSenderName1OfCard},
     true},
    {"EditBossName2",
     {&TDllOrgs07a::FindBossName2OfCard},
     {&TDllOrgs07a::FindSenderName2OfCard},
     true},
    {"EditBookJob", {&TDllOrgs07a::FindBookJobOfCard}, {&TDllOrgs07a::FindSenderJobOfCard}, true},
    {"EditBookName0",
     {&TDllOrgs07a::FindBookNameOfCard},
     {&TDllOrgs07a::FindSenderNameOfCard},
     true},
    {"EditBookName1",
     {&TDllOrgs07a::FindBookName1OfCard},
     {&TDllOrgs07a::FindSenderName1OfCard},
     true},
    {"EditBookName2",
     {&TDllOrgs07a::FindBookName2OfCard},
     {&TDllOrgs07a::FindSenderName2OfCard},
     true},
};

} // namespace

// The record is made from the same keys that Rows loads and saves, so a key added to one table
// belongs in the other too.
std::unique_ptr<TLxBUse> RekvRecordMake() { return kit::SettingsRecordMake(CardCode, Dictionary); }

// Builds the whole window but loads nothing: the values arrive when Execute calls Ini. Host, Ini
// and Values are used until the form is destroyed, so they must outlive it.
TFormRekv::TFormRekv(kit::THost &Host, TLxIni &Ini, TDocValues &Values, TRekvEdition Edition)
    : Host(Host), Ini(Ini), Values(Values), Edition(Edition),
      Firm(Host.Globals().FileFirmLxB, kit::TOrgCounter::Busy, Values[dvFirm]),
      Fields(std::make_unique<TLxFieldRows>(this)) {
  setObjectName(QStringLiteral("FormRekv"));
  setWindowTitle(CpToQt("Параметры отчета"));
  setMinimumSize(520, 520);
  resize(720, 560);
  auto *layout = new QVBoxLayout(this);
  const kit::TOrgBar bar = kit::OrgBarMake(this, layout, "Организаци&я");
  EditFirm = bar.Edit;
  auto *params = new QGroupBox(CpToQt("Параметры отчета"), this);
  params->setObjectName(QStringLiteral("PanelParams"));
  layout->addWidget(params);
  auto *requisites = new QGroupBox(this);
  requisites->setObjectName(QStringLiteral("PanelRequisites"));
  layout->addWidget(requisites);
  // The constructor's parameter Edition hides the member of the same name, so the member is
  // reached through this, which stays valid after the constructor returns.
  Fields->RuleHolds = [this](TLxFieldRule Rule) {
    return Rule != RulePeriod || this->Edition.Period;
  };
  Fields->InfoText = "___";
  // A row's Host is an index into this list: 0 puts the field in the parameters box, 1 in the
  // requisites box.
  Fields->Build(Rows, {params, requisites});
  // Both radio buttons have the same parent, so Qt lets only one be checked. That is why Legal
  // needs to ask just this one.
  RadioButtonU = new QRadioButton(CpToQt("Юридическое лицо"), requisites);
  RadioButtonU->setObjectName(QStringLiteral("RadioButtonU"));
  RadioButtonF =
      new QRadioButton(CpToQt("Физическое лицо / Индивидуальный предприниматель"), requisites);
  RadioButtonF->setObjectName(QStringLiteral("RadioButtonF"));
  RadioButtonU->setChecked(true);
  Fields->Place(RadioButtonU, 1, 0, 0, 2);
  Fields->Place(RadioButtonF, 1, 0, 2, 2);
  Fields->TabOrderSet();
  // The numbers and the surnames take a column of their own width.
  for (int column = 1; column <= 3; ++column)
    Fields->Grid(1)->setColumnMinimumWidth(column, 150);
  Fields->RulesApply();
  // The number cannot be typed here; it comes from the organisation's card or from the stored one.
  Edit("EditINN")->setReadOnly(true);
  // Every edit shows and keeps its text in capitals, whether typed or set.
  for (TLxField &f : Fields->Fields())
    if (auto *e = qobject_cast<QLineEdit *>(f.Control))
      connect(e, &QLineEdit::textChanged, e, [e](const QString &Text) {
        // setText fires textChanged again, and the second call ends at the comparison because the
        // text is already in capitals. Without that test the handler would call itself without
        // end.
        const QString upper = Text.toUpper();
        if (upper == Text)
          return;
        // setText moves the cursor to the end, so its place is kept and put back; otherwise a
        // letter typed in the middle of a word would throw the cursor past the rest.
        const int at = e->cursorPosition();
        e->setText(upper);
        e->setCursorPosition(at);
      });

  auto *buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  buttons->addStretch();
  auto *ok = LxButtonAdd(this, buttons, "BitBtnOK", "Открыть отчет",
                         "Сохранить указанные параметры и начать работу с отчетом");
  ok->setDefault(true);
  auto *cancel =
      LxButtonAdd(this, buttons, "BitBtnCancel", "Отменить",
                  "Отменить внесенные в параметры отчета изменения и отказаться от работы с "
                  "отчетом");

  // Ini holds these callbacks with a captured this, so the destructor has to take them off again.
  Ini.OnDefaultsSet = [this](TLxIni &) { DefaultsSet(); };
  Ini.OnValuesRead = [this](TLxIni &, TLxBase &Card) { ValuesRead(Card); };
  Ini.OnValuesWrite = [this](TLxIni &, TLxBase &Card) { ValuesWrite(Card); };
  // YearChange writes the two dates of service, which belong to the period rule like EditPeriod
  // itself, so it is connected only in an edition with a period.
  if (Edition.Period) {
    connect(Edit("EditYear"), &QLineEdit::textChanged, this, [this] { YearChange(); });
    connect(Edit("EditPeriod"), &QLineEdit::textChanged, this, [this] { YearChange(); });
  }
  connect(bar.Choose, &QPushButton::clicked, this, [this] { FirmChoose(); });
  connect(bar.Clear, &QPushButton::clicked, this, [this] {
    // With UpdateAll off, only empty fields are refilled, so details already entered stay after
    // the organisation is cleared.
    if (Firm.Clear())
      FirmFieldsFill(false, false);
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    // A refused check leaves the window open with the focus on the field at fault.
    if (ParamsCheck())
      done(mrOK);
  });
  connect(cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// Ini is a reference and can live longer than the form; a load or save after this point would
// otherwise call into a destroyed object.
TFormRekv::~TFormRekv() {
  Ini.OnDefaultsSet = nullptr;
  Ini.OnValuesRead = nullptr;
  Ini.OnValuesWrite = nullptr;
}

QLineEdit *TFormRekv::Edit(const char *Name) const { return Fields->Edit(Name); }
std::string TFormRekv::Text(const char *Name) const { return TextOf(Edit(Name)); }
void TFormRekv::TextPut(const char *Name, const std::string &Value) { TextSet(Edit(Name), Value); }
bool TFormRekv::Legal() const { return RadioButtonU->isChecked(); }

// Returns true only when the user pressed OK and the card was then saved; a cancelled window
// changes neither Values nor the card.
bool TFormRekv::Execute() {
  kit::DocValuesLog("Отчет...", Firm.Ref(), Firm.Code(), Values);
  const bool read = Ini.CardLoadCall();
  // A card that was not there yet takes every requisite from the organisation's card.
  FirmFieldsFill(!read, false);
  // Hold and Release enclose just the time the window is shown, and both ways of closing it pass
  // through Release.
  Firm.Hold();
  const int result = UiModalShow(this);
  Firm.Release();
  bool saved = false;
  if (result == mrOK) {
    // Values must be filled before OnListRun, so that its handler can work with the chosen
    // organisation, year and pack number.
    Values[dvFirm] = Firm.Ref();
    Values[dvYear] = Text("EditYear");
    if (Edition.Period)
      Values[dvPeriod] = Text("EditPeriod");
    Values[dvNumber] = Text("EditPach");
    LogWrite(0, "Работа со списком пачек...");
    if (OnListRun)
      OnListRun(*this);
    LogWrite(0, "Работа со списком пачек завершена");
    // The handler may have changed the pack number in Values. The save below reads the edits, so
    // the number goes back into its field first, or the old one would be stored.
    TextPut("EditPach", Values[dvNumber]);
    LogWrite(0, "Сохранение параметров...");
    saved = Ini.CardSaveCall();
    LogWrite(0, "Сохранение параметров завершено");
  }
  kit::DocValuesLog("Отчет закрыт", Firm.Ref(), Firm.Code(), Values);
  return saved;
}

// Putting the year fires YearChange in an edition with a period, so the dates of service get their
// defaults here too.
void TFormRekv::DefaultsSet() {
  TextPut("EditYear", Values[dvYear]);
  if (Edition.Period)
    TextPut("EditPeriod", Values[dvPeriod]);
  TextPut("EditPach", Values[dvNumber]);
}

// Setting the year or the period fires YearChange, which overwrites both dates. Rows lists ГОД and
// ПЕР before СТ1 and СТ2, so stored dates are put last and survive, as long as Fields keeps the
// order of Rows.
void TFormRekv::ValuesRead(TLxBase &Card) {
  // A stored value wins; a key the card lacks keeps what the field shows.
  for (TLxField &f : Fields->Fields())
    if (f.Row->Key && f.Control && Fields->Holds(f.Row->Shown) && Card.ItemFind(f.Row->Key))
      f.TextSet(StrTrim(Card.FieldGet(f.Row->Key, "")));
}

// In an edition without a period, ПЕР, СТ1 and СТ2 are left out, just as they are when reading, so
// this form does not touch those keys in the card.
void TFormRekv::ValuesWrite(TLxBase &Card) {
  for (TLxField &f : Fields->Fields())
    if (f.Row->Key && Fields->Holds(f.Row->Shown))
      Card.FieldSet(f.Row->Key, f.Text());
}

// Sets the dates to the whole year whichever of the two fields changed: 2013 gives 01.01.2013 and
// 31.12.2013. Dates typed by hand are replaced. A year that reads as zero or less leaves them
// alone.
void TFormRekv::YearChange() {
  const int32_t year = IntOfStr(Text("EditYear"));
  if (year <= 0)
    return;
  const std::string y = StrPadLeft(StrOfInt(year), '0', 4);
  TextPut("EditStag1", "01.01." + y);
  TextPut("EditStag2", "31.12." + y);
}

// UpdateAll replaces every field the tables allow, otherwise only empty ones are filled;
// RefillPack does the same for the pack number alone. The names, the type and the number are asked
// by the card's reference, the other details by its code.
void TFormRekv::FirmFieldsFill(bool UpdateAll, bool RefillPack) {
  TDllOrgs07a *orgs = Host.Orgs07a();
  const std::string ref = Firm.Ref(), code = Firm.Code();
  // No card chosen ("\ \"): nothing to ask the catalogue.
  if (code.empty())
    orgs = nullptr;
  std::string group, name;
  if (orgs)
    orgs->FindNamesOfCard(ref, group, name, 1024);
  TextSet(EditFirm, name);
  LogWrite(0, "Организация: " + name);
  std::string typeText;
  if (orgs)
    orgs->FindTypeOfCard(ref, typeText);
  // Type 0 checks the legal entity's button and every other value the person's. Type 2, for
  // instance, also uses the person's getters below, but leaves the fields marked Kept as they are.
  const int32_t type = IntOfStr(typeText);
  (type == 0 ? RadioButtonU : RadioButtonF)->setChecked(true);
  for (const TFirmField &f : FirmFields) {
    if (!UpdateAll && !Text(f.Name).empty())
      continue;
    if (type != 0 && type != 1 && f.Kept)
      continue;
    std::string value;
    bool first = true;
    for (TGetter getter : type == 0 ? f.Legal : f.Person) {
      // A new part for each getter, so without a catalogue it stays empty and does not repeat the
      // one before.
      std::string part;
      if (orgs)
        (orgs->*getter)(code, part);
      value += (first ? "" : " ") + part;
      first = false;
    }
    TextPut(f.Name, value);
  }
  Fields->ChecksRun();
  // An empty pack number is filled even when no refill was asked for. With no catalogue or no card
  // chosen, a refill empties the field.
  if (RefillPack || Text("EditPach").empty()) {
    std::string number;
    if (orgs)
      orgs->FindNumberOfCard(ref, number);
    TextPut("EditPach", number);
  }
}

// A full refresh overwrites the details and the pack number with those of the chosen card, while a
// partial one only fills what is empty.
void TFormRekv::FirmChoose() {
  switch (Firm.ChooseRefresh(Host.OrgsChooser())) {
  case kit::TOrgRefresh::None:
    break;
  case kit::TOrgRefresh::Full:
    FirmFieldsFill(true, true);
    break;
  case kit::TOrgRefresh::Partial:
    FirmFieldsFill(false, false);
    break;
  }
}

// The checks run in order and stop at the first failure, so the user sees one message at a time.
// Some of them also correct the field, and the next press of OK then checks the corrected text.
bool TFormRekv::ParamsCheck() {
  // The result is false on every call, so a check can show its message and leave in one return
  // statement. Focus may be null, as the button below is looked up by name.
  auto refuse = [this](const std::string &Text, QWidget *Focus) {
    MsgOK("Внимание!", "\r" + Text + "\r", "Вернуться");
    if (Focus)
      Focus->setFocus();
    return false;
  };
  QLineEdit *rnr = Edit("EditRNR"), *inn = Edit("EditINN"), *kpp = Edit("EditKPP");
  const bool firm = !Firm.Code().empty();
  const std::string r = TextTrim(rnr), i = TextTrim(inn), k = TextTrim(kpp);
  if (!firm)
    return refuse("Не указана организация (или ИП)!\r\rВоспользуйтесь справочником.",
                  findChild<QPushButton *>(QStringLiteral("BitBtnFirm")));
  if (r.empty())
    return refuse("Не указан регистрационный номер работодателя!", rnr);
  // The question is asked only when the number differs from its formatted form. Going back puts
  // the formatted number in the field and keeps the window open; the other answer accepts the
  // number as typed and goes on to the next checks.
  if (r != RegNumberFormat(r) &&
      MsgOKCancel("Внимание!",
                  "\rРегистрационный номер работодателя\rуказан некорректно!\r\rПравильный "
                  "формат: \"999-999-999999\"\r",
                  "Вернуться", "Оставить так") == mrOK) {
    TextSet(rnr, RegNumberFormat(r));
    rnr->setFocus();
    return false;
  }
  if (i.empty() || IntOfStr(i) == 0)
    return refuse("Не указан ИНН работодателя!", inn);
  if (k.empty()) {
    // "0" is the accepted mark for no KPP, so the field is prepared with it and pressing OK again
    // passes this check.
    TextSet(kpp, "0");
    return refuse("Не указан КПП работодателя!", kpp);
  }
  // Text that reads as zero but is not exactly "0", such as "000", is replaced by the single
  // digit.
  if (k != "0" && IntOfStr(k) == 0) {
    TextSet(kpp, "0");
    return refuse("Если КПП работодателю не присвоен,\rнужно указать \"0\"!", kpp);
  }
  // Here the value is not zero, so its length must be nine: "7707" becomes "770700000", and
  // "1234567890" is cut to "123456789". The user still has to confirm the result with OK.
  if (IntOfStr(k) != 0 && k.size() != 9) {
    TextSet(kpp, StrLeft(StrPadRight(k, '0', 9), 9));
    return refuse("Если КПП должен состоять из 9 цифр!", kpp);
  }
  return true;
}

} // namespace pfrrecords

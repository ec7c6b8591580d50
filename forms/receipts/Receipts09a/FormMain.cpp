/*
 * Builds and runs the modal receipt window and holds the rules that derive a receipt's status, tax
 * period and amount text. RunReport makes the window, whose constructor hangs callbacks on the
 * settings record, so that FieldsLoad and FieldsSave carry values between the record and the
 * controls. One table of rows ties the edit fields to their record keys, and the smaller tables
 * address the same controls by name. A change of payer or payment kind rewrites whole groups of
 * fields; the flag KindChangeOn keeps that from happening while the kind list is filled or a
 * record is loaded.
 */
#include "forms/receipts/Receipts09a/FormMain.h"

#include "forms/common/Host.h"
#include "forms/common/OrgChoice.h"
#include "forms/common/RtfPage.h"
#include "forms/receipts/Receipts09a/FormShabl.h"
#include "forms/receipts/Receipts09a/KvitRtf.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxCardTold.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace receipts09a {

namespace {

const char *const CardCode = "Основные";
// The kind is a combo box and not one of the Rows, so FieldsLoad and FieldsSave handle this key
// themselves. Its value is the position in the list, -1 for no choice.
const char *const KeyKind = "ДТ";
// FieldsLoad looks this key up to tell a record that has no form yet, which gets FormDefault, from
// one whose form was saved empty, which stays empty.
const char *const KeyForm = "ДФ";
const char *const FormDefault = "ПД (налог)";

// The date shown as ДД.ММ.ГГГГ and stored as YYYYMMDD; a date that is not valid is shown and
// stored empty.
void DateLoad(TLxField &Field, TLxBInfo &Record) {
  // 20150120 in the record is shown as 20.01.2015, and DateSave turns it back.
  Field.TextSet(YMDToDateText(Field.Value(Record), ""));
}
void DateSave(TLxField &Field, TLxBInfo &Record) {
  Record.FieldSet(Field.Key(), DateTextToYMD(Field.Text(), ""));
}

// The receipt's fields, in the order the record keeps them.
// clang-format off
const TLxFieldRow Rows[] = {
    {.Name = "EditInd", .Label = "LabelInd", .Caption = "Индекс документа", .Line = 1, .Key = "ДИ"},
    {.Name = "EditStatus", .Label = "LabelStatus", .Caption = "Статус ", .Line = 1, .Column = 3,
     .Key = "ДС"},
    {.Name = "EditForm", .Label = "LabelForm", .Caption = "Форма №", .Line = 1, .Column = 5,
     .Key = KeyForm},
    {.Name = "EditName0", .Label = "LabelName0", .Caption = "ФИО", .Line = 2, .Span = 5,
     .Key = "ДФИО"},
    {.Name = "EditAdress", .Label = "LabelAdress", .Caption = "Адрес", .Line = 3, .Span = 5,
     .Key = "ДАдр"},
    {.Name = "EditINN0", .Label = "LabelINN0", .Caption = "ИНН", .Line = 4, .Key = "ДИНН"},
    {.Name = "EditSum", .Label = "LabelSum", .Caption = "&4. Сумма", .Line = 4, .Column = 3,
     .Keys = EditKeyAmount, .Key = "ДСум"},
    {.Name = "EditBank", .Label = "LabelBank", .Caption = "Банк получателя", .Line = 5, .Span = 5,
     .Key = "ДБ"},
    {.Name = "EditBIK", .Label = "LabelBIK", .Caption = "БИК", .Line = 6, .Key = "ДБИК"},
    {.Name = "EditBankAcc", .Label = "LabelBankAcc", .Caption = "Сч. № ", .Line = 6, .Column = 3,
     .Span = 3, .Key = "ДБС"},
    {.Name = "EditPrin", .Label = "LabelPrin", .Caption = "Получатель ", .Line = 7, .Span = 5,
     .Key = "ДП"},
    {.Name = "EditPrinAcc", .Label = "LabelPrinAcc", .Caption = "Сч. № ", .Line = 8, .Span = 5,
     .Key = "ДПС"},
    {.Name = "EditPrinINN", .Label = "LabelPrinINN", .Caption = "ИНН", .Line = 9, .Key = "ДПИНН"},
    {.Name = "EditPrinKPP", .Label = "LabelPrinKPP", .Caption = "КПП", .Line = 9, .Column = 3,
     .Key = "ДПКПП"},
    {.Name = "EditKBK", .Label = "LabelKBK", .Caption = "КБК", .Line = 10, .Key = "ДКБК"},
    {.Name = "EditOKTMO", .Label = "LabelOKTMO", .Caption = "&5. ОКМТО", .Line = 10, .Column = 3,
     .Key = "ДОКТМО"},
    {.Name = "EditKOD", .Label = "LabelKOD", .Caption = "Штрих-код", .Line = 11, .Span = 3,
     .Key = "ДШтрих"},
    {.Name = "Edit107", .Label = "Label107", .Caption = "(10&7)", .Line = 11, .Column = 5,
     .Key = "Д107"},
    {.Name = "Edit106", .Label = "Label106", .Caption = "(106) ", .Line = 12, .Key = "Д106"},
    {.Name = "Edit110", .Label = "Label110", .Caption = "(110)", .Line = 12, .Column = 3,
     .Key = "Д110"},
    {.Name = "EditDate", .Label = "LabelDate", .Caption = "&8. Дата", .Info = "LabelDateInfo",
     .Line = 13, .Keys = DateKeyFilter, .Check = LxFieldWeekday, .Key = "ДД", .Load = DateLoad,
     .Save = DateSave},
    {.Name = "EditName1", .Label = "LabelName1", .Caption = "Подпись", .Line = 14, .Span = 5,
     .Key = "ДПодп"},
};
// clang-format on

// The longest value of the fields that a narrow column would cut: codes, accounts, the
// amount, the form's name and the tax period.
const std::pair<const char *, const char *> Widest[] = {{"EditStatus", "00"},
                                                        {"EditForm", "ПД (налог)"},
                                                        {"EditSum", "0000000.00"},
                                                        {"EditBankAcc", "00000000000000000000"},
                                                        {"EditPrinKPP", "000000000"},
                                                        {"EditKBK", "00000000000000000000"},
                                                        {"EditOKTMO", "00000000000"},
                                                        {"Edit107", "КВ.00.0000"},
                                                        {"Edit110", "НС"}};

// The controls of a template's values, in the template's order.
const std::array<const char *, TemplateSize> TemplateControls = {
    "EditInd",     "EditStatus", "EditForm",    "EditSum",     "EditBank",    "EditBIK",
    "EditBankAcc", "EditPrin",   "EditPrinAcc", "EditPrinINN", "EditPrinKPP", "EditKBK",
    "EditKOD",     "Edit107",    "Edit106",     "Edit110"};
// What the kinds of the built-in list set besides their code and sum.
const std::pair<const char *, const char *> BuiltInFixed[] = {
    {"EditForm", FormDefault}, {"EditBank", ""},    {"EditBIK", ""},     {"EditPrin", ""},
    {"EditPrinAcc", ""},       {"EditPrinINN", ""}, {"EditPrinKPP", ""}, {"EditBankAcc", ""},
    {"Edit106", "ТП"},         {"Edit110", "НС"}};
// The payer's fields that a refresh takes from the card.
using TCardGetter = void (TDllOrgs08a::*)(const std::string &, std::string &);
// EditOKTMO comes from the payer here, so it is neither a template value nor reset by
// BuiltInFixed, and a change of kind leaves it alone.
const std::pair<const char *, TCardGetter> PayerFields[] = {
    {"EditName0", &TDllOrgs08a::FindFirmNameCapOfCard},
    {"EditAdress", &TDllOrgs08a::FindAddressOfCard},
    {"EditINN0", &TDllOrgs08a::FindINNOfCard},
    {"EditOKTMO", &TDllOrgs08a::FindOKTMOOfCard}};

// The built-in kinds whose person pays as "14".
const int PersonPensionKinds[] = {3, 4};

// Field 107's quarter by the month of the document, and whether it is the year before.
struct TQuarterOfMonths {
  // Both ends belong to the range.
  int From, To;
  const char *Quarter;
  bool YearBefore;
};
// A document of May falls in 4 to 6 and gets "01", the quarter just over; January to March get
// "04" of the year before.
const TQuarterOfMonths Quarters[] = {
    {1, 3, "04", true}, {4, 6, "01", false}, {7, 9, "02", false}, {10, 12, "03", false}};
// Stands in when the month is outside 1 to 12; its From and To are not looked at.
const TQuarterOfMonths QuarterOtherwise{0, 0, "04", false};

// The position chosen in the combo box is an index into Shabl->Templates() when there are
// templates and into BuiltInKinds otherwise, so the list has to be rebuilt with KindsOfTemplates
// after the templates are read again. Host, record and values are held by reference and must
// outlive the window.
class TFormMain : public QDialog {
public:
  TFormMain(kit::THost &Host, TLxIni &Ini, TDocValues &Values)
      : Host(Host), Ini(Ini), Values(Values),
        Firm(Host.Globals().FileFirmLxB, kit::TOrgCounter::Busy, Values[dvFirm]), Fields(this) {
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(CpToQt("Квитанция"));
    auto *layout = new QVBoxLayout(this);
    const kit::TOrgBar firm = kit::OrgBarMake(this, layout, "&2. Плательщик");
    EditFirm = firm.Edit;
    auto *card = new QWidget(this);
    layout->addWidget(card);
    Fields.Build(Rows, {card});
    // Each field shows the longest value it takes whole.
    for (const auto &[name, widest] : Widest)
      EditWidthFit(Fields.Edit(name), widest);
    auto *kindLabel = new QLabel(CpToQt("&3. Вид налога / платежа"), card);
    kindLabel->setObjectName(QStringLiteral("LabelType"));
    ComboBoxType = new QComboBox(card);
    ComboBoxType->setObjectName(QStringLiteral("ComboBoxType"));
    ComboBoxType->setToolTip(CpToQt("Вид налога / сбора"));
    kindLabel->setBuddy(ComboBoxType);
    Fields.Place(kindLabel, 0, 0, 0);
    Fields.Place(ComboBoxType, 0, 0, 1, 5);
    Fields.TabOrderSet();
    auto *bottom = new QHBoxLayout;
    layout->addLayout(bottom);
    auto *shabl = LxButtonAdd(this, bottom, "BitBtnShabl", "&0. Шаблон",
                              "Сохранение реквизитов платежного документа");
    BitBtnPrint =
        LxButtonAdd(this, bottom, "BitBtnPrint", "Пе&чать", "Формирование и просмотр документа");
    auto *ok = LxButtonAdd(this, bottom, "BitBtnOK", "Сохранить");
    ok->setDefault(true);
    auto *cancel = LxButtonAdd(this, bottom, "BitBtnCancel", "Отменить");

    // A child of the window, so Qt deletes it with the window. DefaultsLoad reads the templates
    // through it, hence it is made before the callbacks are set.
    Shabl = new TFormShabl(this, TemplatesFileOf(Host.Globals().PathJob));
    // Filled before the signal below is connected; these names stand until the templates have been
    // read.
    KindsShow(BuiltInNames());
    Ini.OnDefaultsSet = [this](TLxIni &) { DefaultsLoad(); };
    Ini.OnValuesRead = [this](TLxIni &, TLxBase &Card) { FieldsLoad(Card); };
    Ini.OnValuesWrite = [this](TLxIni &, TLxBase &Card) { FieldsSave(Card); };

    connect(ComboBoxType, &QComboBox::currentIndexChanged, this, [this] { KindChange(); });
    connect(Fields.Edit("EditSum"), &QLineEdit::editingFinished, this, [this] { SumExit(); });
    // House decision 11: a date the calendar does not have (31.02.2015) is refused as the field
    // is left, told and cleared, so that it reaches neither the card nor the print.
    EditExitSet(Fields.Edit("EditDate"), [](QWidget *Edit) {
      const std::string text = TextTrimmedOf(Edit);
      // An empty date is allowed; only text that does not convert to a date is cleared.
      if (text.empty() || !DateTextToYMD(text, "").empty())
        return;
      TextSet(Edit, "");
      MsgOK("Внимание!", "\r\"Дата\" указана неверно!\r", "OK");
    });
    connect(firm.Choose, &QPushButton::clicked, this, [this] { FirmChoose(); });
    connect(firm.Clear, &QPushButton::clicked, this, [this] {
      // Only the shown name follows a clear; the payer's fields keep their text.
      if (Firm.Clear())
        FirmRefresh(false);
    });
    connect(shabl, &QPushButton::clicked, this, [this] { ShablRun(); });
    connect(BitBtnPrint, &QPushButton::clicked, this, [this] { Print(); });
    connect(ok, &QPushButton::clicked, this, [this, ok] {
      // Enter can press this default button while the caret is still in a field. Moving the focus
      // makes that field lose it, so its exit check, such as the one of the date, runs before the
      // values are saved.
      ok->setFocus();
      SumExit();
      // After a failed save the window stays open with what was typed.
      if (Save())
        done(mrOK);
    });
    connect(cancel, &QPushButton::clicked, this, [this, cancel] {
      cancel->setFocus();
      done(mrCancel);
    });
  }

  // The callbacks capture this window, but the record belongs to the caller and lives on, so they
  // are taken off before the window is gone.
  ~TFormMain() override {
    Ini.OnDefaultsSet = nullptr;
    Ini.OnValuesRead = nullptr;
    Ini.OnValuesWrite = nullptr;
  }

  // Returns true only when the window was closed by a successful save; a cancel and a record that
  // could not be loaded both give false.
  bool Run() {
    ValuesLog("Отчет...");
    // A card that was not there yet gets everything from the organisation's card; one that is
    // there but cannot be read is told, never opened as a new document.
    bool read = false;
    if (!CardLoadKnown(Ini, read))
      return false;
    // A record that was read keeps its stored fields and gets only the payer's name refreshed. A
    // new one also gets the payer's details and the defaults of the kind.
    FirmRefresh(!read);
    // Hold and Release are a pair around the modal run, so no return may be put between them.
    Firm.Hold();
    const bool saved = UiModalShow(this) == mrOK;
    Firm.Release();
    ValuesLog("Отчет закрыт");
    return saved;
  }

private:
  void ValuesLog(const std::string &Head) {
    LogWrite(0, Head);
    LogWrite(1, "- Организация (G-код): " + Firm.Ref());
    LogWrite(1, "- Организация (K-код): " + Firm.Code());
    LogWrite(0, "- Дата (ГМД):" + Values[dvDate]);
  }

  QLineEdit *Edit(const char *Name) { return Fields.Edit(Name); }
  std::string Text(const char *Name) { return TextTrimmedOf(Edit(Name)); }
  void TextPut(const char *Name, const std::string &Value) { TextSet(Edit(Name), Value); }

  static std::vector<std::string> BuiltInNames() {
    std::vector<std::string> names;
    for (const TBuiltInKind &k : BuiltInKinds)
      names.emplace_back(k.Name);
    return names;
  }
  // Decides which list the combo box positions refer to; KindChange and KindsOfTemplates follow
  // the same test.
  bool Templated() const { return !Shabl->Templates().empty(); }

  // The kind list without running a change of kind; the selection follows the name chosen.
  void KindsShow(const std::vector<std::string> &Names) {
    // The name is taken before clear() drops it. Positions shift when templates are added or
    // deleted, so the old index could point at another kind.
    const std::string chosen =
        ComboBoxType->currentIndex() >= 0 ? QtToCp(ComboBoxType->currentText()) : std::string();
    KindChangeOn = false;
    ComboBoxType->clear();
    int at = -1;
    for (size_t i = 0; i < Names.size(); ++i) {
      ComboBoxType->addItem(CpToQt(Names[i]));
      // Of several equal names the first is selected; a name no longer in the list leaves nothing
      // selected.
      if (!chosen.empty() && Names[i] == chosen && at < 0)
        at = int(i);
    }
    ComboBoxType->setCurrentIndex(at);
    KindChangeOn = true;
  }
  // With no templates, whether the file holds none or could not be read, the built-in kinds are
  // offered.
  void KindsOfTemplates() {
    std::vector<std::string> names;
    for (const TTemplate &t : Shabl->Templates())
      names.push_back(t.Name);
    KindsShow(names.empty() ? BuiltInNames() : names);
  }

  // The list is filled first, because FieldsLoad checks the kind's position against its length.
  // The temporary record holds just the date, so the other fields come up empty, the form gets its
  // default and no kind is selected.
  void DefaultsLoad() {
    Shabl->TemplatesLoad();
    KindsOfTemplates();
    TLxBInfo defaults;
    defaults.FieldSet("ДД", Values[dvDate]);
    FieldsLoad(defaults);
  }

  void FieldsLoad(TLxBInfo &Record) {
    // Selecting the stored kind must not run KindChange, which would put the kind's defaults over
    // values loaded from the record.
    KindChangeOn = false;
    const int kind = IntOfStr(StrTrim(Record.FieldGet(KeyKind, "-1")));
    // With five kinds in the list a stored 4 selects the last one, while 5 or the default -1
    // selects nothing.
    ComboBoxType->setCurrentIndex(kind >= 0 && kind < ComboBoxType->count() ? kind : -1);
    KindChangeOn = true;
    Fields.Load(Record);
    if (!Record.ItemFind(KeyForm))
      TextPut("EditForm", FormDefault);
  }

  void FieldsSave(TLxBInfo &Record) {
    // With nothing selected this writes -1, which FieldsLoad reads back as no choice.
    Record.FieldSet(KeyKind, StrOfInt(ComboBoxType->currentIndex()));
    Fields.Save(Record);
  }

  // Without Full only the payer's name is shown anew. With Full the payer's fields are overwritten
  // and the kind's defaults are applied again, since the status depends on the payer's type.
  void FirmRefresh(bool Full) {
    TextSet(EditFirm, Firm.Ref().empty() ? "" : Host.OrgsCardName(Firm.Ref()));
    if (!Full)
      return;
    PayerFill(false);
    KindChange();
  }
  // The payer's fields from the card; OnlyEmpty: the filled ones stay.
  void PayerFill(bool OnlyEmpty) {
    TDllOrgs08a *orgs = Host.Orgs08a();
    for (const auto &[name, getter] : PayerFields) {
      if (OnlyEmpty && !Text(name).empty())
        continue;
      std::string value;
      // With no catalogue or no payer chosen the value stays empty, and the field is cleared.
      if (orgs != nullptr && !Firm.Ref().empty())
        (orgs->*getter)(Firm.Code(), value);
      TextPut(name, StrTrim(value));
    }
  }

  void FirmChoose() {
    // A full refresh overwrites what was typed. A partial one updates the name and fills just the
    // empty payer's fields, leaving the kind and its values alone.
    switch (Firm.ChooseRefresh(Host.OrgsChooser())) {
    case kit::TOrgRefresh::None:
      break;
    case kit::TOrgRefresh::Full:
      FirmRefresh(true);
      break;
    case kit::TOrgRefresh::Partial:
      FirmRefresh(false);
      PayerFill(true);
      break;
    }
  }

  // The type stays unset when there is no catalogue or it gives no answer, and StatusOf then
  // returns nothing, so the status in the window is kept.
  void StatusRule(bool BuiltIn) {
    std::optional<std::string> type;
    std::string answer;
    if (TDllOrgs08a *orgs = Host.Orgs08a();
        orgs != nullptr && orgs->FindTypeOfCard(Firm.Ref(), answer))
      type = answer;
    if (const auto status = StatusOf(type, BuiltIn, ComboBoxType->currentIndex()))
      TextPut("EditStatus", *status);
  }
  void PeriodRule() { TextPut("Edit107", PeriodOf(Values[dvDate])); }

  // The payment kind's defaults, never while the kind list is being filled or loaded.
  void KindChange() {
    // With the flag off the index is moving because of the program and not the user.
    if (!KindChangeOn)
      return;
    KindChangeOn = false;
    // The destructor turns the flag on again on both ways out, the return of the template branch
    // and the end of the method.
    struct TOn {
      bool &Flag;
      ~TOn() { Flag = true; }
    } on{KindChangeOn};
    const int item = ComboBoxType->currentIndex();
    if (Templated()) {
      const TTemplates &t = Shabl->Templates();
      // With no selection the item is -1; it is tested before the cast, which would turn it into a
      // huge index.
      const bool chosen = item >= 0 && size_t(item) < t.size();
      // Without a chosen template the 16 fields are emptied, not left with the values of the
      // previous one.
      for (size_t k = 0; k < TemplateSize; ++k)
        TextPut(TemplateControls[k], chosen ? t[size_t(item)].Values[k] : "");
      // A status or period saved in the template wins; the rule fills them only when they are
      // empty.
      if (!chosen || Text("EditStatus").empty())
        StatusRule(false);
      if (!chosen || Text("Edit107").empty())
        PeriodRule();
      return;
    }
    // The built-in kinds carry just a code and perhaps a sum, so the status, the fixed values and
    // the period are set even when nothing is selected.
    StatusRule(true);
    for (const auto &[name, value] : BuiltInFixed)
      TextPut(name, value);
    PeriodRule();
    if (item >= 0 && size_t(item) < BuiltInKinds.size()) {
      TextPut("EditKBK", BuiltInKinds[size_t(item)].KBK);
      // Position 3 puts in 1212.40; position 0 has no sum, so the amount already typed stays.
      if (*BuiltInKinds[size_t(item)].Sum != 0)
        TextPut("EditSum", BuiltInKinds[size_t(item)].Sum);
    }
  }

  // Brings the amount to two decimals. Besides the field's own exit it is called before printing
  // and saving, so both get the rewritten text.
  void SumExit() {
    const std::string sum = Text("EditSum");
    if (!sum.empty())
      TextPut("EditSum", AmountRewrite(sum));
  }

  // The name and the values are handed over before the dialog opens, since its save reads Pending.
  // The list is rebuilt afterwards without running a change of kind, so the fields keep what the
  // user had.
  void ShablRun() {
    Shabl->NameSet(ComboBoxType->currentIndex() >= 0 ? QtToCp(ComboBoxType->currentText()) : "");
    for (size_t k = 0; k < TemplateSize; ++k)
      Shabl->Pending[k] = Text(TemplateControls[k]);
    Shabl->TemplatesShow();
    KindsOfTemplates();
  }

  void Print() {
    // Takes the focus from the field being edited, so that its exit handling is done before the
    // values are printed.
    BitBtnPrint->setFocus();
    SumExit();
    // Disabled for the length of the print, so a second click cannot start another one.
    BitBtnPrint->setEnabled(false);
    // The page asks for values by control name and gets the window's current text, so what is
    // printed need not have been saved.
    RtfPrintRun({Host.Globals().FilePrint, Host.Globals().Print}, [this](TRtfPage &Page) {
      KvitRtf(Page, [this](const std::string &Name) { return Text(Name.c_str()); });
    });
    // Enabled before the focus is set, because a disabled button cannot take it.
    BitBtnPrint->setEnabled(true);
    BitBtnPrint->setFocus();
  }

  // The card written while the window is open; a failed write keeps it with the values
  // (house decision 8).
  bool Save() {
    if (!Ini.CardSaveCall())
      return false;
    // The caller's values learn the new payer only once the record is written.
    Values[dvFirm] = Firm.Ref();
    return true;
  }

  kit::THost &Host;
  TLxIni &Ini;
  TDocValues &Values;
  kit::TOrgChoice Firm;
  TLxFieldRows Fields;
  QLineEdit *EditFirm;
  QComboBox *ComboBoxType;
  QPushButton *BitBtnPrint;
  TFormShabl *Shabl;
  // Off while the list is filled, a record is loaded or KindChange itself is at work. Whoever
  // turns it off must turn it on again, or choosing a kind does nothing.
  bool KindChangeOn = true;
};

} // namespace

std::unique_ptr<TLxBUse> RecordMake() {
  return kit::SettingsRecordMake(CardCode,
                                 {{"Ф_*", "Информация об отправителе"}, {"Д_*", "Документ"}});
}

// Record must be the one made by RecordMake, as the cast to TLxIni is not checked. The application
// object is ensured first because Qt widgets cannot be created without it.
bool RunReport(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  UiAppEnsure();
  TFormMain form(Host, static_cast<TLxIni &>(Record), Values);
  return form.Run();
}

// The parameter BuiltInKinds hides the array of that name here; it says whether Item is a position
// in the built-in list.
std::optional<std::string> StatusOf(const std::optional<std::string> &Type, bool BuiltInKinds,
                                    int Item) {
  if (!Type)
    return std::nullopt;
  // Any type but 1 counts as an organisation.
  if (IntOfStr(*Type) != 1)
    return "02";
  // For type "1", item 3 of the built-in list gives "14" and item 0 gives "09". With templates
  // item 3 is just the fourth template, so it gives "09". PersonPensionKinds holds positions, so
  // reordering BuiltInKinds means changing it too.
  if (BuiltInKinds && std::find(std::begin(PersonPensionKinds), std::end(PersonPensionKinds),
                                Item) != std::end(PersonPensionKinds))
    return "14";
  return "09";
}

// For 20150515 the month is 5, the row 4 to 6 applies and the result is "КВ.01.2015".
std::string PeriodOf(const std::string &Date) {
  const std::string year = StrLeft(Date, 4);
  const int month = IntOfStr(Date.size() >= 6 ? Date.substr(4, 2) : "");
  const TQuarterOfMonths *q = &QuarterOtherwise;
  for (const TQuarterOfMonths &m : Quarters)
    if (month >= m.From && month <= m.To)
      q = &m;
  std::string y = year;
  if (q->YearBefore) {
    // 20150120 gives 2014 here. The padding keeps four digits when the number gets shorter, as
    // 1000 becoming "0999".
    y = StrOfInt(IntOfStr(year) - 1);
    if (y.size() < 4)
      y = StrPadLeft(y, '0', 4);
  }
  return std::string("КВ.") + q->Quarter + "." + y;
}

std::string AmountRewrite(const std::string &Sum) {
  if (Sum.empty())
    return Sum;
  // "1500" becomes "1500.00"; text already in this form comes out the same, so repeated calls do
  // no harm.
  return NumRulesDigitsSigned.StrOfFloat(2, NumRulesDigitsSigned.FloatOfStr(Sum));
}

} // namespace receipts09a

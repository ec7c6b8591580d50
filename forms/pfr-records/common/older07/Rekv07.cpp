/*
 * Builds and runs the parameters window in which the user sets the employer's requisites, year and
 * pack number before working with a list of packs. Field tables describe the edits, their captions
 * and the card keys behind them. The base window connects those edits to the settings card through
 * hooks on Ini, and TFormRekv adds the year, pack and period fields. Execute loads the card, fills
 * gaps from the organisation catalogue, shows the window, copies the result into Values, runs the
 * list and then saves the card from the edits. The order matters, because the save reads what the
 * edits hold at that moment.
 */
#include "forms/pfr-records/common/older07/Rekv07.h"

#include "forms/pfr/common/EdPfr.h"
#include "framework/modules/DllOrgs07a.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxCardTold.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxScroll.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

namespace pfrrecords {

namespace {

// A part filled on the left with "0" to Width, or its last Width characters.
std::string PartOf(const std::string &Text, int Width) {
  // Padding comes first so that a short text reaches Width, then the cut drops the leading surplus
  // of a long one: with Width 3, "12" gives "012" and "1234" gives "234".
  return StrRight(StrPadLeft(Text, '0', Width), Width);
}

// The name under which RekvRecordMake creates the settings record.
const char *const CardCode = "Реквизиты и параметры";

// The rule of the period's fields.
enum : TLxFieldRule { RulePeriod = 1 };

// Live check of the taxpayer number: the verdict appears only as text in the label beside the
// field. It refuses nothing; InnCheck decides whether the window may close.
void InnShow(TLxField &Field) {
  const std::string text = Field.Text();
  Field.Info->setText(CpToQt(INNCheckMessage(text, RekvInnCode(text))));
}

// The report's parameters, before the requisites.
// clang-format off
const TLxFieldRow Rows[] = {
    {.Name = "EditYear", .Label = "LabelYear", .Caption = "Год", .Line = 0, .Key = "ГОД",
     .Flags = LxUpper},
    {.Name = "EditPeriod", .Label = "LabelPeriod", .Caption = "Период", .Line = 0, .Column = 3,
     .Key = "ПЕР", .Shown = RulePeriod, .Flags = LxUpper},
    {.Name = "EditPach", .Label = "LabelPach", .Caption = "Номер пачки", .Line = 0, .Column = 5,
     .Key = "ПАЧ", .Flags = LxUpper},
    // The period of service: "Начало" and "Конец" under "Стаж".
    {.Label = "LabelStag", .Caption = "Стаж", .Line = 1, .Column = 0, .Span = 2,
     .Shown = RulePeriod},
    {.Name = "EditStag1", .Label = "LabelStag1", .Caption = "Начало", .Line = 2,
     .Keys = DateKeyFilter, .Key = "СТ1", .Shown = RulePeriod, .Flags = LxUpper},
    {.Name = "EditStag2", .Label = "LabelStag2", .Caption = "Конец", .Line = 2, .Column = 3,
     .Keys = DateKeyFilter, .Key = "СТ2", .Shown = RulePeriod, .Flags = LxUpper},
};
// clang-format on

const std::vector<std::pair<std::string, std::string>> Parameters = {
    {"ГОД", "Год"},           {"ПЕР", "Период"},       {"ПАЧ", "Номер пачки"},
    {"СТ1", "Стаж (начало)"}, {"СТ2", "Стаж (конец)"},
};

} // namespace

// ValuesRead and ValuesWrite reach the card by the Key of each row, so a key changed here must
// change in RekvRequisiteRows too.
const std::vector<std::pair<std::string, std::string>> RekvRequisiteKeys = {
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

// The suffix tells the groups apart: bare keys are the current sums, "д" marks the debt and "п"
// the payments.
const std::vector<std::pair<std::string, std::string>> RekvSumKeys = {
    {"СН", "Стр.нач"},
    {"СУ", "Стр.упл"},
    {"НН", "Нак.нач"},
    {"НУ", "Нак.упл"},
    {"ПС", "% стр"},
    {"ПН", "% нак"},
    {"СНд", "Стр.нач (долг)"},
    {"СУд", "Стр.упл (долг)"},
    {"ННд", "Нак.нач (долг)"},
    {"НУд", "Нак.упл (долг)"},
    {"ПСд", "% стр (долг)"},
    {"ПНд", "% нак (долг)"},
    {"СПп", "Стр. переплата (платеж)"},
    {"СУп", "Стр. уплачено (платеж)"},
    {"НПп", "Нак. переплата (платеж)"},
    {"НУп", "Нак. уплачено (платеж)"},
    {"УСп", "Сумма стр. (платеж)"},
    {"УНп", "Сумма нак. (платеж)"},
    {"ОСп", "Остаток стр. (платеж)"},
    {"ОНп", "Остаток нак. (платеж)"},
};

std::vector<TLxFieldRow> RekvRequisiteRows(const TRekvRequisiteEdition &Edition) {
  // clang-format off
  const TLxFieldRow rows[] = {
    {.Name = "EditName", .Label = "LabelName", .Caption = Edition.NameCaption, .Host = 1,
     .Line = 1, .Span = 3, .Key = "Н"},
    {.Name = "EditRNR", .Label = "LabelRNR", .Caption = Edition.RnrCaption,
     .Info = "LabelRNRInfo", .Hint = Edition.RnrHint, .Host = 1, .Line = 4,
     .Check = LxFieldLength, .Key = "РНР"},
    {.Name = "EditINN", .Label = "LabelINN", .Caption = "ИНН", .Info = "LabelINNInfo", .Host = 1,
     .Line = 5, .Keys = EditKeyDigits, .Check = InnShow, .Key = "ИНН"},
    {.Name = "EditKPP", .Label = "LabelKPP", .Caption = "КПП", .Info = "LabelKPPInfo", .Host = 1,
     .Line = 6, .Keys = Edition.KppKeys, .Check = Edition.KppCheck, .Key = "КПП"},
    {.Name = "EditShortName", .Label = "LabelShortName", .Caption = Edition.ShortNameCaption,
     .Host = 1, .Line = 2, .Span = 3, .Key = "Нс"},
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
  return RekvCapitalsApply(rows, Edition.Capitals);
}

// Works on a copy, so a table shared by several windows keeps its own flags.
std::vector<TLxFieldRow> RekvCapitalsApply(std::span<const TLxFieldRow> Rows,
                                           std::span<const char *const> Capitals) {
  std::vector<TLxFieldRow> rows(Rows.begin(), Rows.end());
  for (TLxFieldRow &row : rows) {
    // A row that is only a label has no Name, and the test for it must come first, since a null
    // pointer cannot be compared as text. Names are compared by their characters because equal
    // literals need not share an address.
    const bool upper = row.Name && std::ranges::any_of(Capitals, [&row](const char *Name) {
                         return std::string_view(Name) == row.Name;
                       });
    // The flag is also taken away from rows not named, so Capitals alone decides and a flag preset
    // in a table does not survive.
    row.Flags = upper ? row.Flags | LxUpper : row.Flags & ~unsigned(LxUpper);
  }
  return rows;
}

namespace {

// What an edit takes from the organisation's card, by the card's type: a legal entity (0) or
// a person (1); other types leave the edits marked Kept.
template <class TDll> struct TFirmField {
  const char *Name;
  // The getters' results are joined in this order. An empty list gives an empty value, as for the
  // KPP of a person.
  std::vector<void (TDll::*)(const std::string &, std::string &)> Legal, Person;
  bool Kept; // unchanged for a card of another type
};
// The same table serves both generations of the catalogue: their getters share the names.
template <class TDll> const std::vector<TFirmField<TDll>> &FirmFields() {
  // One table per catalogue type, built on the first call and then kept, which is why a reference
  // to it can be returned.
  static const std::vector<TFirmField<TDll>> Fields = {
      {"EditName",
       {&TDll::FindUNameOfCard},
       {&TDll::FindFNameOfCard, &TDll::FindFName1OfCard, &TDll::FindFName2OfCard},
       true},
      {"EditRNR", {&TDll::FindRNROfCard}, {&TDll::FindRNROfCard}, false},
      {"EditINN", {&TDll::FindINNOfCard}, {&TDll::FindINNOfCard}, false},
      {"EditKPP", {&TDll::FindKPPOfCard}, {}, false},
      {"EditEGRN", {&TDll::FindOGRNOfCard}, {&TDll::FindOGRNOfCard}, false},
      {"EditBossJob", {&TDll::FindBossJobOfCard}, {&TDll::FindSenderJobOfCard}, true},
      {"EditBossName0", {&TDll::FindBossNameOfCard}, {&TDll::FindSenderNameOfCard}, true},
      {"EditBossName1", {&TDll::FindBossName1OfCard}, {&TDll::FindSenderName1OfCard}, true},
      {"EditBossName2", {&TDll::FindBossName2OfCard}, {&TDll::FindSenderName2OfCard}, true},
      {"EditBookJob", {&TDll::FindBookJobOfCard}, {&TDll::FindSenderJobOfCard}, true},
      {"EditBookName0", {&TDll::FindBookNameOfCard}, {&TDll::FindSenderNameOfCard}, true},
      {"EditBookName1", {&TDll::FindBookName1OfCard}, {&TDll::FindSenderName1OfCard}, true},
      {"EditBookName2", {&TDll::FindBookName2OfCard}, {&TDll::FindSenderName2OfCard}, true},
  };
  return Fields;
}

} // namespace

// "87-12-345" becomes "087-012-000345". A missing part counts as empty and turns into zeros, so
// "12" gives "012-000-000000". Only the first two dashes divide the text; a further one stays in
// the third part.
std::string RegNumberFormat(const std::string &Text) {
  const size_t first = Text.find('-');
  const std::string a = Text.substr(0, first);
  std::string b, c;
  if (first != std::string::npos) {
    const size_t second = Text.find('-', first + 1);
    b = Text.substr(first + 1,
                    second == std::string::npos ? std::string::npos : second - first - 1);
    if (second != std::string::npos)
      c = Text.substr(second + 1);
  }
  return PartOf(a, 3) + "-" + PartOf(b, 3) + "-" + PartOf(c, 6);
}

// Both lengths are tried because the number alone does not say which was meant. The order of the
// tests is the order of preference: a pass in either length, then a positive code, the ten-digit
// one first, then -2 from either, and last whatever the ten-digit check gave.
int32_t RekvInnCode(const std::string &Inn) {
  const int32_t c10 = INN10Check(Inn), c12 = INN12Check(Inn);
  if (c10 == 0 || c12 == 0)
    return 0;
  if (c10 > 0)
    return c10;
  if (c12 > 0)
    return c12;
  if (c10 == -2 || c12 == -2)
    return -2;
  return c10;
}

template <class TDll>
std::vector<std::pair<const char *, std::string>>
RekvFirmValues(TDll *Orgs, const std::string &Code, int32_t Type) {
  std::vector<std::pair<const char *, std::string>> values;
  for (const TFirmField<TDll> &f : FirmFields<TDll>()) {
    // Skipping the entry, rather than giving an empty value, is what leaves the edit unchanged
    // even when RequisitesPut overwrites everything.
    if (Type != 0 && Type != 1 && f.Kept)
      continue;
    std::string value;
    bool first = true;
    // Any type but 0 reads the Person getters, so a card of type 2 still gives its registration
    // number, INN and OGRN through them, and an empty KPP.
    for (auto getter : Type == 0 ? f.Legal : f.Person) {
      std::string part;
      // Without a catalogue or a code nothing is asked and the part stays empty, but the entry is
      // still returned, so a full refill empties that edit.
      if (Orgs && !Code.empty())
        (Orgs->*getter)(Code, part);
      // The blank goes before each part after the first, even if that part is empty; ValuesWrite
      // trims the ends when the card is written.
      value += (first ? "" : " ") + part;
      first = false;
    }
    // The fund's number in its dashed form, also when the card holds the bare digits (house
    // decision 10).
    if (std::string_view(f.Name) == "EditRNR")
      value = pfr::PfrRegNumDashed(value);
    values.emplace_back(f.Name, value);
  }
  return values;
}
// The template's body stands in this source file, so other sources can link only to the
// instantiations named here. A further catalogue type needs its own line, and getters of the same
// names.
template std::vector<std::pair<const char *, std::string>>
RekvFirmValues(TDllOrgs07a *, const std::string &, int32_t);
template std::vector<std::pair<const char *, std::string>>
RekvFirmValues(TDllOrgs08a *, const std::string &, int32_t);

// The organisation bar is put into Layout first, so it stays above whatever a derived window adds.
// The two hooks call pure virtual methods, so the card must not be read or written until the
// derived window is built.
TFormRekvBase::TFormRekvBase(kit::THost &Host, TLxIni &Ini, TDocValues &Values,
                             kit::TOrgCounter Counter, const char *FirmCaption)
    : Host(Host), Ini(Ini), Values(Values),
      Firm(Host.Globals().FileFirmLxB, Counter, Values[dvFirm]), Fields(this),
      Layout(new QVBoxLayout(this)) {
  setObjectName(QStringLiteral("FormRekv"));
  setWindowTitle(CpToQt("Параметры отчета"));
  setMinimumSize(520, 520);
  const kit::TOrgBar bar = kit::OrgBarMake(this, Layout, FirmCaption);
  BitBtnFirm = bar.Choose;
  BitBtnFirmClear = bar.Clear;
  EditFirm = bar.Edit;
  Fields.InfoText = "___";
  Ini.OnValuesRead = [this](TLxIni &, TLxBase &Card) { ValuesRead(Card); };
  Ini.OnValuesWrite = [this](TLxIni &, TLxBase &Card) { ValuesWrite(Card); };
}

// Ini is held by reference and may outlive the window; a hook left in place would call into a
// destroyed object.
TFormRekvBase::~TFormRekvBase() {
  Ini.OnValuesRead = nullptr;
  Ini.OnValuesWrite = nullptr;
}

// The lookup in Fields is not const, and the cast lets const callers such as Text use it without
// changing the rows.
QLineEdit *TFormRekvBase::Edit(const char *Name) const {
  return const_cast<TLxFieldRows &>(Fields).Edit(Name);
}

// Call it after the fields are in Layout: the row goes to the end, and BodyScroll relies on
// finding it last.
void TFormRekvBase::ButtonsAdd(bool Hinted) {
  auto *buttons = new QHBoxLayout;
  Layout->addLayout(buttons);
  buttons->addStretch();
  const auto hint = [Hinted](const char *Text) { return std::string(Hinted ? Text : ""); };
  BitBtnOK = LxButtonAdd(this, buttons, "BitBtnOK", "Открыть отчет",
                         hint("Сохранить указанные параметры и начать работу с отчетом"));
  BitBtnOK->setDefault(true);
  BitBtnCancel =
      LxButtonAdd(this, buttons, "BitBtnCancel", "Отменить",
                  hint("Отменить внесенные в параметры отчета изменения и отказаться от работы "
                       "с отчетом"));
  // A refused check leaves the window open with the focus where Refuse put it; done is reached
  // only when Accepted gives true.
  connect(BitBtnOK, &QPushButton::clicked, this, [this] {
    if (Accepted())
      done(mrOK);
  });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// A fixed width, measured in each label's own font, keeps the columns from shifting as the check
// text changes while the user types.
void TFormRekvBase::InfoLabelsFit() {
  for (TLxField &f : Fields.Fields())
    if (f.Info)
      f.Info->setFixedWidth(
          f.Info->fontMetrics().horizontalAdvance(CpToQt("Неверная контрольная сумма")) + 8);
}

// Call it after ButtonsAdd. Items are moved from the top until one is left, and that last one must
// be the button row; otherwise the last group of fields would stay outside the scroll area.
void TFormRekvBase::BodyScroll(int Height) {
  auto *body = new QWidget;
  body->setObjectName(QStringLiteral("PanelBody"));
  auto *bodyLayout = new QVBoxLayout(body);
  bodyLayout->setContentsMargins(0, 0, 0, 0);
  while (Layout->count() > 1) {
    QLayoutItem *item = Layout->takeAt(0);
    if (QWidget *w = item->widget()) {
      // Adding the widget makes a new layout item for it, and takeAt handed the old item over, so
      // it is deleted here. The widget itself lives on.
      bodyLayout->addWidget(w);
      delete item;
    } else if (QLayout *l = item->layout()) {
      // A nested layout still has its old parent after takeAt, and Qt refuses to add a layout that
      // already has one.
      l->setParent(nullptr);
      bodyLayout->addLayout(l);
    } else
      bodyLayout->addItem(item);
  }
  auto *scroll = LxFieldsScroll(this);
  scroll->setObjectName(QStringLiteral("ScrollBody"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(body);
  // The stretch of 1 gives the spare height to the scroll area, so the buttons keep their own
  // height at the bottom.
  Layout->insertWidget(0, scroll, 1);
  // The width never shrinks and includes the vertical bar, as horizontal scrolling is off. The
  // height stops at Height: with 600 allowed and a body of 700 the window is 600 high and the body
  // scrolls.
  const QSize natural = body->sizeHint();
  const int bar = scroll->verticalScrollBar()->sizeHint().width();
  const QMargins m = Layout->contentsMargins();
  resize(std::max(width(), natural.width() + bar + m.left() + m.right()),
         std::min(Height, natural.height() + m.top() + m.bottom() + 60));
}

// The area is found by the object name that BodyScroll gives it; a window that never called
// BodyScroll has none, and nothing is flushed.
void TFormRekvBase::showEvent(QShowEvent *Event) {
  TLxFormMain::showEvent(Event);
  // The body's scroll bar, shown while the body was built in a window not yet laid out, is
  // hidden before the window reaches the screen when the body fits: Qt hides it only on the
  // next turn of the loop, and till then the bar covers the body's right edge.
  if (auto *scroll = findChild<QScrollArea *>(QStringLiteral("ScrollBody")))
    QCoreApplication::sendPostedEvents(scroll, QEvent::MetaCall);
}

// With All, empty values are written too and clear what the edit held. Without it, a text that is
// already there stays, whatever the organisation's card says.
void TFormRekvBase::RequisitesPut(
    const std::vector<std::pair<const char *, std::string>> &Requisites, bool All) {
  for (const auto &[name, value] : Requisites)
    if (All || TextOf(Edit(name)).empty())
      TextSet(Edit(name), value);
}

bool TFormRekvBase::Refuse(QWidget *Focus, const std::string &Text) {
  MsgOK("Внимание!", Text, "Вернуться");
  if (Focus)
    Focus->setFocus();
  // The constant result lets a check end with "return Refuse(...)" or join it to its condition
  // with ||.
  return false;
}

bool TFormRekvBase::FirmCheck() {
  return !Firm.Code().empty() ||
         Refuse(BitBtnFirm, "\rНе указана организация (или ИП)!\r\rВоспользуйтесь справочником.\r");
}

bool TFormRekvBase::RegNumberCheck() {
  QLineEdit *rnr = Edit("EditRNR");
  // Twelve bare digits take their dashes, as the fund requires (house decision 10).
  const std::string r = pfr::PfrRegNumDashed(TextTrim(rnr));
  TextSet(rnr, r);
  if (r.empty())
    return Refuse(rnr, "\rНе указан регистрационный номер работодателя!\r");
  // A number that formatting would not change passes without a question. Otherwise the first
  // button means going back: "87-12-345" is replaced by "087-012-000345" and the check refuses
  // once, so that the user sees the new text before accepting. The second button keeps the text as
  // typed.
  if (r == RegNumberFormat(r) ||
      MsgOKCancel("Внимание!",
                  "\rРегистрационный номер работодателя\rуказан некорректно!\r\rПравильный "
                  "формат: \"999-999-999999\"\r",
                  "Вернуться", "Оставить так") != mrOK)
    return true;
  TextSet(rnr, RegNumberFormat(r));
  rnr->setFocus();
  return false;
}

bool TFormRekvBase::InnCheck() {
  QLineEdit *inn = Edit("EditINN");
  const std::string i = TextTrim(inn);
  // A text of zeros counts as missing. The check sum is not tested here, only shown beside the
  // field.
  return (!i.empty() && IntOfStr(i) != 0) || Refuse(inn, "\rНе указан ИНН работодателя!\r");
}

bool RekvRunLogged(TDocValues &Values, const kit::THostRun &Run) {
  // Values is captured by reference and read at each call, so the closing block shows what Run
  // left there.
  const auto logged = [&Values](const char *Head) {
    kit::DocValuesLog(Head, Values[dvFirm], StrLastItem(Values[dvFirm]), Values);
  };
  logged("Отчет...");
  const bool ok = Run(Values);
  logged("Отчет закрыт");
  return ok;
}

std::unique_ptr<TLxBUse> RekvRecordMake() {
  // A copy, since the requisites are appended to it and the shared list must stay as it is for the
  // next call.
  auto dictionary = Parameters;
  dictionary.insert(dictionary.end(), RekvRequisiteKeys.begin(), RekvRequisiteKeys.end());
  return kit::SettingsRecordMake(CardCode, dictionary);
}

TFormRekv::TFormRekv(kit::THost &Host, TLxIni &Ini, TDocValues &Values, TRekvEdition Edition)
    : TFormRekvBase(Host, Ini, Values, kit::TOrgCounter::Busy, "Организаци&я"), Edition(Edition) {
  resize(720, 560);
  auto *params = new QGroupBox(CpToQt("Параметры отчета"), this);
  params->setObjectName(QStringLiteral("PanelParams"));
  Layout->addWidget(params);
  auto *requisites = new QGroupBox(this);
  requisites->setObjectName(QStringLiteral("PanelRequisites"));
  Layout->addWidget(requisites);
  // Set before the rows are built and the rules applied. The lambda needs this->Edition, because
  // the plain name is the constructor's parameter, which is gone by the time a later call such as
  // ValuesRead asks for the rule.
  Fields.RuleHolds = [this](TLxFieldRule Rule) {
    return Rule != RulePeriod || this->Edition.Period;
  };
  // Static, so the rows remain valid for as long as a window's fields refer to them. Every
  // requisite edit is named in Capitals, so all of them keep capitals in this window.
  static const std::vector<TLxFieldRow> requisiteRows = RekvRequisiteRows(
      {.NameCaption = "Наименование организации / Ф.И.О. индивидуального предпринимателя",
       .ShortNameCaption = "Краткое наименование предприятия",
       .RnrCaption = "Регистрационный номер",
       .RnrHint = nullptr,
       .KppKeys = EditKeyDigits,
       .KppCheck = LxFieldLength,
       .Capitals = RekvRequisiteEdits});
  // The position in the second list is the Host number of a row: 0 is the parameters group, 1 the
  // requisites.
  Fields.Build({Rows, requisiteRows}, {params, requisites});
  RadioButtonU = new QRadioButton(CpToQt("Юридическое лицо"), requisites);
  RadioButtonU->setObjectName(QStringLiteral("RadioButtonU"));
  RadioButtonF =
      new QRadioButton(CpToQt("Физическое лицо / Индивидуальный предприниматель"), requisites);
  RadioButtonF->setObjectName(QStringLiteral("RadioButtonF"));
  RadioButtonU->setChecked(true);
  Fields.Place(RadioButtonU, 1, 0, 0, 2);
  Fields.Place(RadioButtonF, 1, 0, 2, 2);
  Fields.TabOrderSet();
  // The numbers and the surnames take a column of their own width.
  for (int column = 1; column <= 3; ++column)
    Fields.Grid(1)->setColumnMinimumWidth(column, 150);
  Fields.RulesApply();
  // The user cannot type this number; it comes from the settings card or from the organisation's
  // card.
  Edit("EditINN")->setReadOnly(true);
  EditColourSet(EditFirm, TLxFieldColour::ButtonFace);
  ButtonsAdd();
  InfoLabelsFit();
  // Wide enough for the long captions and the check texts beside their fields.
  resize(std::max(width(), sizeHint().width()), height());

  Ini.OnDefaultsSet = [this](TLxIni &) { DefaultsSet(); };
  // Without a period the service dates are not shown, so nothing has to follow the year.
  if (Edition.Period) {
    connect(Edit("EditYear"), &QLineEdit::textChanged, this, [this] { YearChange(); });
    connect(Edit("EditPeriod"), &QLineEdit::textChanged, this, [this] { YearChange(); });
  }
  connect(BitBtnFirm, &QPushButton::clicked, this, [this] { FirmChoose(); });
  // After clearing, no requisite that is already filled is lost: only the organisation's name and
  // type are reset and the empty edits looked at.
  connect(BitBtnFirmClear, &QPushButton::clicked, this, [this] {
    if (Firm.Clear())
      FirmFieldsFill(false, false);
  });
}

// The hook belongs to this class, so it is dropped here, before the base destructor drops the
// other two.
TFormRekv::~TFormRekv() { Ini.OnDefaultsSet = nullptr; }

std::string TFormRekv::Text(const char *Name) const { return TextOf(Edit(Name)); }
void TFormRekv::TextPut(const char *Name, const std::string &Value) { TextSet(Edit(Name), Value); }
bool TFormRekv::Legal() const { return RadioButtonU->isChecked(); }

bool TFormRekv::Execute() {
  // A card that was not there yet takes every requisite from the organisation's card; one that
  // is there but cannot be read is told, never opened as a new document.
  bool read = false;
  if (!CardLoadKnown(Ini, read))
    return false;
  // A card that was read keeps its values, and the catalogue only fills the edits left empty.
  FirmFieldsFill(!read, false);
  // Held for as long as the window is shown and released straight after, whichever button closed
  // it.
  Firm.Hold();
  Edit("EditYear")->setFocus();
  const int result = UiModalShow(this);
  Firm.Release();
  bool saved = false;
  if (result == mrOK) {
    // The document's values are set before the list runs, so the list works with what was just
    // accepted.
    Values[dvFirm] = Firm.Ref();
    Values[dvYear] = Text("EditYear");
    if (Edition.Period)
      Values[dvPeriod] = Text("EditPeriod");
    Values[dvNumber] = Text("EditPach");
    LogWrite(0, "Работа со списком пачек...");
    if (OnListRun)
      OnListRun(*this);
    LogWrite(0, "Работа со списком пачек завершена");
    // The list may have changed the pack number. It returns to the edit before the save, because
    // ValuesWrite takes the number from there.
    TextPut("EditPach", Values[dvNumber]);
    LogWrite(0, "Сохранение параметров...");
    saved = Ini.CardSaveCall();
    LogWrite(0, "Сохранение параметров завершено");
  }
  // The organisation as the window left it, chosen or cleared, for the report's closing block.
  Values[dvFirm] = Firm.Ref();
  return saved;
}

void TFormRekv::DefaultsSet() {
  TextPut("EditYear", Values[dvYear]);
  if (Edition.Period)
    TextPut("EditPeriod", Values[dvPeriod]);
  TextPut("EditPach", Values[dvNumber]);
}

// Setting the year or the period fires YearChange, which overwrites both service dates. Rows has
// those two ahead of the dates, so stored dates are put in afterwards and win, while a card
// without them keeps the whole year just derived. Moving the dates up in Rows would lose the
// stored ones.
void TFormRekv::ValuesRead(TLxBInfo &Card) {
  // A stored value wins; a key the card lacks keeps what the field shows, trimmed.
  for (TLxField &f : Fields.Fields())
    if (f.Row->Key && f.Control && Fields.Holds(f.Row->Shown))
      f.TextSet(StrTrim(Card.ItemFind(f.Row->Key) ? Card.FieldGet(f.Row->Key, "") : f.Text()));
}

// Rows whose rule does not hold are passed over, so an edition without a period leaves ПЕР, СТ1
// and СТ2 in the card as they were.
void TFormRekv::ValuesWrite(TLxBInfo &Card) {
  for (TLxField &f : Fields.Fields())
    if (f.Row->Key && Fields.Holds(f.Row->Shown))
      Card.FieldSet(f.Row->Key, StrTrim(f.Text()));
}

// Runs on each change of the year or the period and sets the service to the whole year, replacing
// dates typed by hand. Typing 2007 passes through 0002, 0020 and 0200 before the dates become
// 01.01.2007 and 31.12.2007. An empty or zero year leaves them alone.
void TFormRekv::YearChange() {
  const int32_t year = IntOfStr(Text("EditYear"));
  if (year <= 0)
    return;
  const std::string y = StrPadLeft(StrOfInt(year), '0', 4);
  TextPut("EditStag1", "01.01." + y);
  TextPut("EditStag2", "31.12." + y);
}

// The catalogue gives the name, type and pack number by the reference, but the requisites by the
// code.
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
  const int32_t type = IntOfStr(typeText);
  (type == 0 ? RadioButtonU : RadioButtonF)->setChecked(true);
  RequisitesPut(RekvFirmValues(orgs, code, type), UpdateAll);
  // The values have just changed, so the texts beside the fields are worked out again.
  Fields.ChecksRun();
  if (RefillPack || Text("EditPach").empty()) {
    std::string number;
    if (orgs)
      orgs->FindNumberOfCard(ref, number);
    TextPut("EditPach", number);
  }
}

// A full refresh replaces the requisites and the pack number; a partial one fills only what is
// empty.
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

bool TFormRekv::ParamsCheck() {
  // The three numbers are trimmed whichever check refuses.
  TextTrim(Edit("EditRNR"));
  TextTrim(Edit("EditINN"));
  QLineEdit *kpp = Edit("EditKPP");
  const std::string k = TextTrim(kpp);
  // The checks stop at the first refusal, so the user gets one box at a time and the focus stays
  // on the field it speaks of.
  if (!FirmCheck() || !RegNumberCheck() || !InnCheck())
    return false;
  if (k.empty()) {
    TextSet(kpp, "0");
    return Refuse(kpp, "\rНе указан КПП работодателя!\r");
  }
  // A text that is not a number, or a row of zeros such as "000", is replaced by the single "0"
  // that stands for no KPP; that "0" itself passes this test and the next.
  if (k != "0" && IntOfStr(k) == 0) {
    TextSet(kpp, "0");
    return Refuse(kpp, "\rЕсли КПП работодателю не присвоен,\rнужно указать \"0\"!\r");
  }
  if (IntOfStr(k) != 0 && k.size() != 9) {
    // A wrong length is brought to nine by zeros on the right or by a cut, "7701" giving
    // "770100000". The check still refuses, so the user must correct or confirm the result.
    TextSet(kpp, StrLeft(StrPadRight(k, '0', 9), 9));
    return Refuse(kpp, "\rЕсли КПП должен состоять из 9 цифр!\r");
  }
  return true;
}

} // namespace pfrrecords

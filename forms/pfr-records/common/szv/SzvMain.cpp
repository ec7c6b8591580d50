/*
 * Runs the SZV-M report window: a title page, a page of insured persons and a bottom bar for
 * printing, the file, the next period and saving. SzvReportFramed prepares the globals and logs
 * around a run, and SzvWindowRun makes, builds and runs the form. The form takes its values from
 * the insurer's card, the register's values and the stored card, in that order, and moves them
 * between controls and card by the Keys table. Printing and the file work from a snapshot made by
 * Report. Edits set Modified, which makes closing without a save ask first.
 */
#include "forms/pfr-records/common/szv/SzvMain.h"
#include "forms/pfr-records/common/szv/SzvMainForm.h"

#include "forms/common/Host.h"
#include "forms/common/OrgChoice.h"
#include "forms/common/ReportClose.h"
#include "forms/common/RtfPage.h"
#include "forms/pfr-records/common/szv/SzvCheck.h"
#include "forms/pfr-records/common/szv/SzvGlobals.h"
#include "forms/pfr-records/common/szv/SzvImport.h"
#include "forms/pfr-records/common/szv/SzvmRtf.h"
#include "forms/pfr/common/EdPfr.h"
#include "forms/pfr/common/PfrButtons.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxCardTold.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxScroll.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsSystem.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>

namespace pfrrecords {

namespace {

// The part before the dash is the code that is stored and compared, such as "1" for an
// organisation; the rest is for the user to read. A changed code must be followed in InnRule,
// KppRule, KppEnable and TypeChange.
const char *const TypeItems[] = {"1 - Юридическое лицо", "2 - Физическое лицо"};
const char *const PeriodItems[] = {"01 - январь",   "02 - февраль", "03 - март",   "04 - апрель",
                                   "05 - май",      "06 - июнь",    "07 - июль",   "08 - август",
                                   "09 - сентябрь", "10 - октябрь", "11 - ноябрь", "12 - декабрь"};
const char *const FormItems[] = {"1 - Исходная", "2 - Дополняющая", "3 - Отменяющая"};

// The rules below are plain functions named in the rows table and have no form at hand, so they
// reach the type list through the field's own set of rows.
std::string TypeCode(TLxField &Field) {
  std::string code;
  ComboCodeGet(Field.Rows->Combo("ComboBoxType"), "", code);
  return code;
}

// The INN by the insurer's type: ten digits for an organisation, twelve for a person.
void InnRule(TLxField &Field) {
  if (!Field.Control->isEnabled())
    return;
  const std::string type = TypeCode(Field), inn = Field.Text();
  // With neither type chosen no digit check is run and the code stays 0.
  const int32_t code = type == "1" ? INN10Check(inn) : type == "2" ? INN12Check(inn) : 0;
  Field.Shown(code, INNCheckMessage(inn, code));
}

// The KPP is checked for an organisation only.
void KppRule(TLxField &Field) {
  // The earlier result is cleared, so that a message from the time the insurer was an organisation
  // does not stay beside the field.
  if (TypeCode(Field) != "1") {
    Field.Cleared();
    return;
  }
  const std::string kpp = Field.Text();
  const int32_t code = KPPCheck(kpp);
  Field.Shown(code, KPPCheckMessage(kpp, code));
}

// clang-format off
const TLxFieldRow SzvmTitleRows[] = {
    {.Name = "EditNumPFR", .Label = "LabelNumPFR", .Caption = "Регистрационный номер в ПФР",
     .Hint = "Регистрационный номер в ПФР", .Line = 0},
    {.Name = "EditPFR", .Label = "LabelPFR", .Caption = "Код ПФР",
     .Hint = "Регистрационный номер в ПФР", .Line = 1},
    {.Name = "ComboBoxType", .Label = "LabelType", .Caption = "Тип страхователя", .Line = 2,
     .Kind = TLxFieldKind::Combo, .Items = TypeItems},
    {.Name = "EditNameK", .Label = "LabelNameK", .Caption = "Наименование (краткое)", .Line = 3,
     .Span = 2},
    {.Name = "EditINN", .Label = "LabelINN", .Caption = "ИНН", .Info = "LabelINNInfo",
     .Hint = "Индивидуальный номер налогоплательщика", .Line = 4, .Keys = EditKeyDigits,
     .Check = InnRule},
    {.Name = "EditKPP", .Label = "LabelKPP", .Caption = "КПП", .Info = "LabelKPPInfo",
     .Hint = "Код причины постановки на учет", .Line = 5, .Keys = EditKeyKPP, .Check = KppRule},
    {.Name = "ComboBoxPeriod", .Label = "LabelPeriod", .Caption = "Отчетный период", .Line = 6,
     .Kind = TLxFieldKind::Combo, .Items = PeriodItems},
    {.Name = "EditYear", .Label = "LabelYear", .Caption = "Календарный год", .Line = 7,
     .Keys = EditKeyDigits},
    {.Name = "ComboBoxTipForm", .Label = "LabelTipForm", .Caption = "Тип формы", .Line = 8,
     .Kind = TLxFieldKind::Combo, .Items = FormItems},
    // In the captions' column: the refresh button takes the control's cell of its line.
    {.Label = "LabelService", .Caption = "Служебная информация:", .Line = 9, .Column = 0},
    {.Name = "EditDate", .Label = "LabelDate", .Caption = "Дата", .Info = "LabelDateInfo",
     .Line = 10, .Check = LxFieldWeekday},
    {.Name = "EditTime", .Label = "LabelTime", .Caption = "Время", .Info = "LabelTimeInfo",
     .Line = 11},
    {.Name = "EditGUID", .Label = "LabelGUID", .Caption = "GUID", .Line = 12, .Span = 2},
};
// clang-format on

// How a stored key is read and written.
enum class TKeyKind { Text, Code, Date, Time, Guid };
// Key is the name in the stored card, Control the name of the control on the title page, and Kind
// selects the conversion in ValuesRead and ValuesWrite.
struct TKey {
  const char *Key;
  const char *Control;
  TKeyKind Kind = TKeyKind::Text;
};
// The order is the order of reading and matters: ValuesRead calls KppEnable on reaching "TipForm",
// and that needs the type, the INN and the KPP already in their controls.
const TKey Keys[] = {{"NumPFR", "EditNumPFR"},
                     {"PFR", "EditPFR"},
                     {"Type", "ComboBoxType", TKeyKind::Code},
                     {"NameK", "EditNameK"},
                     {"INN", "EditINN"},
                     {"KPP", "EditKPP"},
                     {"Year", "EditYear"},
                     {"Period", "ComboBoxPeriod", TKeyKind::Code},
                     {"TipForm", "ComboBoxTipForm", TKeyKind::Code},
                     {"Date", "EditDate", TKeyKind::Date},
                     {"Time", "EditTime", TKeyKind::Time},
                     {"GUID", "EditGUID", TKeyKind::Guid}};

// The service moment is written with the fund's fixed offset, so it is read on that clock (fault
// mended: the machine's own clock beside "+03:00" stated a wrong moment outside that zone).
std::string TimeNow() { return pfr::EdPfrNow().Time; }

// Empty when the system gives no GUID; the field is then left empty too.
std::string GuidNew() {
  TOsGuid guid;
  return OsGuidCreate(guid) ? OsGuidText(guid) : std::string();
}

} // namespace

TSzvFormMain::TSzvFormMain(kit::THost &Host, TLxIni &Ini, TDocValues &Values,
                           const TSzvEdition &Edition)
    : Host(Host), G(Host.GlobalsAs<TSzvGlobals>()), Ini(Ini), Values(Values), Edition(Edition),
      Firm(G.FileFirmLxB, kit::TOrgCounter::Claim, Values[dvFirm]), Fields(this) {
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(CpToQt("СЗВ-М"));
  resize(800, 580);
  setMinimumSize(600, 400);
  FLayout = new QVBoxLayout(this);
  // The bottom bar runs to the window's edges, so that "Отменить" can stand 4 pixels from the
  // right one; the pages keep the window's margins.
  const QMargins margins = FLayout->contentsMargins();
  FLayout->setContentsMargins(0, margins.top(), 0, margins.bottom());
  PageControl = new QTabWidget(this);
  PageControl->setObjectName(QStringLiteral("PageControl1"));
  auto *pages = new QHBoxLayout;
  pages->setContentsMargins(margins.left(), 0, margins.right(), 0);
  pages->addWidget(PageControl);
  FLayout->addLayout(pages, 1);
  // Ini reads and writes the card through these hooks, which capture this form. They use the
  // controls and Persons, so no load or save may run before Build.
  Ini.OnDefaultsSet = [this](TLxIni &) { DefaultsSet(); };
  Ini.OnValuesRead = [this](TLxIni &, TLxBase &Card) { ValuesRead(Card); };
  Ini.OnValuesWrite = [this](TLxIni &, TLxBase &Card) { ValuesWrite(Card); };
}

// Ini belongs to the caller and outlives the form, so hooks left in place would point at a
// destroyed object.
TSzvFormMain::~TSzvFormMain() {
  Ini.OnDefaultsSet = nullptr;
  Ini.OnValuesRead = nullptr;
  Ini.OnValuesWrite = nullptr;
}

// Must be called once on the constructed form and before Run, which relies on the fields, the
// buttons and the person list made here.
void TSzvFormMain::Build() {
  TitleBuild();
  PagesBuild();
  PersonsBuild();
  BottomBuild(FLayout);
  BuildDone();
}

bool TSzvFormMain::Run() {
  // Insurer, register values and date go into the controls before the card is loaded, because
  // ValuesRead falls back on what a control shows for a key the card lacks. A new report thus
  // starts from them.
  InsurerFill(true);
  // The hold is given back by Release on both ways out of this method, the failed load and the
  // closed window.
  Firm.Hold();
  RegisterValuesSet();
  DateSet(Values[dvDate]);
  // A stored card that cannot be read is named in a box and the report is not opened (fault
  // mended: the window opened on the defaults, and its save wrote them over the card).
  if (!CardLoadTold(Ini)) {
    Firm.Release();
    return false;
  }
  // The load may have replaced year, period and form type by the card's; the register's values are
  // put back over them.
  RegisterValuesSet();
  // The card's date is noted before the register's date takes its place. If a card says 5 March
  // and the register 10 March, the user is told, and ServiceRefresh then sets date, time and GUID
  // anew, the date being today's. Both sides pass through the same conversion, so a mere
  // difference in writing does not count.
  const std::string stored = DateTextToYMD(Text("EditDate"), "");
  DateSet(Values[dvDate]);
  if (stored != DateTextToYMD(Text("EditDate"), "")) {
    MsgOKTextLast("Внимание!", "Продолжить",
                  "\rДата документа изменилась.\r\rБудет обновлена \"Служебная информация\"!\r");
    ServiceRefresh();
  }
  YearNormalise();
  Fields.ChecksRun();
  PageControl->setCurrentIndex(0);
  Fields.Edit("EditNumPFR")->setFocus();
  // A screen no higher than the window shows it maximised; on any other it is 580 high.
  if (const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
      screen && screen->geometry().height() <= 580)
    setWindowState(windowState() | Qt::WindowMaximized);
  else
    resize(width(), 580);
  // Showing the window clears the mark once, here; a later show (after a minimise) keeps it.
  Modified = false;
  const bool saved = UiModalShow(this) == mrOK;
  Firm.Release();
  return saved;
}

// With unsaved changes and an answer to go back, the method returns without calling the base
// class, so the window stays open. A result of mrOK passes without the question.
void TSzvFormMain::done(int Result) {
  if (Result != mrOK && Modified && kit::ReportChangesBack()) {
    BitBtnOK->setFocus();
    return;
  }
  TLxFormMain::done(Result);
}

// Builds the title rows for a form with its own periods and form types, and puts More directly
// after the form type. More's rows are inserted as they are and must carry their own line numbers,
// beginning with the one after the form type.
std::vector<TLxFieldRow> SzvTitleRows(std::span<const char *const> Periods,
                                      std::span<const char *const> Forms,
                                      std::span<const TLxFieldRow> More) {
  std::vector<TLxFieldRow> rows;
  int after = 0;
  // Each row is taken as a copy, so the shared table keeps its own lines and lists.
  for (TLxFieldRow r : SzvmTitleRows) {
    if (r.Name && std::string(r.Name) == "ComboBoxPeriod")
      r.Items = Periods;
    if (r.Name && std::string(r.Name) == "ComboBoxTipForm") {
      r.Items = Forms;
      after = r.Line + 1;
    }
    if (after && r.Line >= after)
      r.Line += int(More.size());
    rows.push_back(r);
    if (r.Name && std::string(r.Name) == "ComboBoxTipForm")
      rows.insert(rows.end(), More.begin(), More.end());
  }
  return rows;
}

std::span<const TLxFieldRow> TSzvFormMain::TitleRows() const {
  // Static, because the returned span does not own the rows; a local vector would be gone when the
  // caller reads them.
  static const std::vector<TLxFieldRow> rows = SzvTitleRows(PeriodItems, FormItems);
  return rows;
}
const char *TSzvFormMain::PersonsPageName() const { return PagePersons; }

// Typing marks the report changed too, so that closing without a save asks before the typed
// values go (house decision 8).
void TSzvFormMain::MarkOnEdit(QLineEdit *Edit) {
  // Qt emits textEdited for the user's typing and not for setText, so values filled in by the code
  // do not mark the report through this connection.
  connect(Edit, &QLineEdit::textEdited, this, [this] { Modified = true; });
}

void TSzvFormMain::TitleBuild() {
  auto *page = new QWidget(PageControl);
  page->setObjectName(QString::fromLatin1(PageTitle));
  PageControl->addTab(page, CpToQt("&1.Титульный"));
  auto *layout = new QVBoxLayout(page);
  const kit::TOrgBar bar = kit::OrgBarMake(page, layout, "Страхо&ватель");
  EditFirm = bar.Edit;
  HintSet(bar.Choose, "-");
  // The fields scroll under the insurer: with the manager's rows of SZV-STAZH they are taller
  // than the page, and the window would otherwise open taller than 580 and not shrink to 400.
  auto *scroll = LxFieldsScroll(page);
  scroll->setObjectName(QStringLiteral("ScrollBoxTitle"));
  scroll->setFrameShape(QFrame::NoFrame);
  layout->addWidget(scroll, 1);
  auto *holder = new QWidget(scroll);
  scroll->setWidget(holder);
  auto *column = new QVBoxLayout(holder);
  column->setContentsMargins(0, 0, 0, 0);
  auto *card = new QWidget(holder);
  column->addWidget(card);
  column->addStretch(1);
  const std::span<const TLxFieldRow> rows = TitleRows();
  Fields.Build(rows, {card});
  for (TLxField &f : Fields.Fields()) {
    if (f.Label)
      f.Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (auto *edit = qobject_cast<QLineEdit *>(f.Control))
      MarkOnEdit(edit);
    if (auto *combo = qobject_cast<QComboBox *>(f.Control)) {
      LxFieldEnable(combo, true); // the title's lists are yellow
      // A choice in a list is the user's edit as typing is (house decision 8).
      connect(combo, &QComboBox::activated, this, [this] { Modified = true; });
    }
  }
  auto lineOf = [rows](const char *Label) {
    for (const TLxFieldRow &r : rows)
      if (r.Label && std::string(r.Label) == Label)
        return r.Line;
    return 0;
  };
  BitBtnRefresh = LxButtonMake(card, "BitBtnRefresh", "Обновит&ь",
                               "Установить текущую дату и время, изменить GUID");
  Fields.Place(BitBtnRefresh, 0, lineOf("LabelService"), 1);
  auto *zone = new QLabel(CpToQt(pfr::EdPfrOffset), card);
  zone->setObjectName(QStringLiteral("LabelZone"));
  Fields.Place(zone, 0, lineOf("LabelTime"), 2);
  Fields.TabOrderSet();
  // The weekday beside the date has the room of the widest name, Monday's in this font.
  QLabel *weekday = Fields.Find("EditDate")->Info;
  weekday->setFixedWidth(std::max(
      weekday->width(), weekday->fontMetrics().horizontalAdvance(CpToQt("Понедельник")) + 4));
  // Date and time are set by the code, from the register, the card or the refresh button, and not
  // typed.
  Fields.Edit("EditDate")->setReadOnly(true);
  Fields.Edit("EditTime")->setReadOnly(true);

  connect(bar.Choose, &QPushButton::clicked, this, [this] { FirmChoose(); });
  connect(bar.Clear, &QPushButton::clicked, this, [this] {
    // If Clear reports no change, nothing is touched. Otherwise the mark is set here, since
    // InsurerFill(false) renews the insurer's name and leaves both the mark and the title fields
    // alone.
    if (!Firm.Clear())
      return;
    Modified = true;
    InsurerFill(false);
  });
  connect(Fields.Combo("ComboBoxType"), &QComboBox::activated, this, [this] { TypeChange(); });
  connect(Fields.Edit("EditYear"), &QLineEdit::editingFinished, this, [this] { YearNormalise(); });
  // Fault mended: a number typed or retyped here kept the code of the old one, so the file was
  // named and checked by a code that was not the number's. The code follows the number's digits
  // as it is typed, and leaving the number gives it the fund's dashed form (house decision 10).
  connect(Fields.Edit("EditNumPFR"), &QLineEdit::textEdited, this, [this] {
    // While the number is still incomplete or invalid, the code field keeps its value; it changes
    // once the typed number is valid.
    if (pfr::PfrRegNumValid(Text("EditNumPFR")))
      TextSet(Edit("EditPFR"), StrCharsKeep(PfrCodeOfRegNum(Text("EditNumPFR")), "0123456789"));
  });
  connect(Fields.Edit("EditNumPFR"), &QLineEdit::editingFinished, this,
          [this] { TextSet(Edit("EditNumPFR"), pfr::PfrRegNumDashed(Text("EditNumPFR"))); });
  // Leaving the field drops all but the digits, so "087-123" becomes "087123".
  connect(Fields.Edit("EditPFR"), &QLineEdit::editingFinished, this,
          [this] { TextSet(Edit("EditPFR"), StrCharsKeep(Text("EditPFR"), "0123456789")); });
  // New service data the user asked for are an edit too: closing without a save asks
  // (house decision 8).
  connect(BitBtnRefresh, &QPushButton::clicked, this, [this] {
    ServiceRefresh();
    Modified = true;
  });
}

void TSzvFormMain::PersonsBuild() {
  auto *page = new QWidget(PageControl);
  page->setObjectName(QString::fromLatin1(PersonsPageName()));
  PageControl->addTab(page, CpToQt(PersonsPageCaption()));
  auto *layout = new QVBoxLayout(page);
  auto *heading = new QLabel(CpToQt("4. Сведения о застрахованных лицах"), page);
  heading->setObjectName(QStringLiteral("LabelHeading"));
  heading->setAlignment(Qt::AlignCenter);
  auto *text = new QLabel(
      CpToQt("(указываются данные о застрахованных лицах – работниках, с которыми в отчетном "
             "периоде заключены, продолжают действовать или прекращены трудовые договоры, "
             "гражданско-правовые договоры, предметом которых является выполнение работ, "
             "оказание услуг, договоры авторского заказа, договоры об отчуждении "
             "исключительного права на произведения науки, литературы, искусства, "
             "издательские лицензионные договоры, лицензионные договоры о предоставлении "
             "права использования произведения науки, литературы, искусства)"),
      page);
  text->setObjectName(QStringLiteral("LabelExplain"));
  text->setAlignment(Qt::AlignCenter);
  text->setWordWrap(true);
  layout->addWidget(heading);
  layout->addWidget(text);
  auto *bar = new QHBoxLayout;
  layout->addLayout(bar);
  PersonsBarBuild(page, bar);
  BitBtnImport = LxButtonAdd(page, bar, "BitBtnImport", "И&мпорт");
  BitBtnLoad = LxButtonAdd(page, bar, "BitBtnLoad", "З&агрузка из текстового файла");
  LabelProgress = new QLabel(page);
  LabelProgress->setObjectName(QStringLiteral("LabelProgress"));
  bar->addWidget(LabelProgress, 1);
  auto *panel = new QWidget(page);
  panel->setObjectName(QStringLiteral("PanelPersons"));
  layout->addWidget(panel, 1);
  // The year is passed as a function, so the list gets what the field holds at the moment it asks,
  // not the year at building time. Edition.Rules is dereferenced here and must not be null.
  Persons = std::make_unique<TPersonList>(
      panel, *Edition.Rules, [this] { Modified = true; }, [this] { return Text("EditYear"); },
      PersonKind());
  connect(BitBtnImport, &QPushButton::clicked, this, [this] { ImportRun(); });
  connect(BitBtnLoad, &QPushButton::clicked, this,
          [this] { PersonsTextLoad(ImportWindow(), BitBtnLoad, G.PathLog); });
}

void TSzvFormMain::BottomBuild(QVBoxLayout *Layout) {
  auto *bottom = new QHBoxLayout;
  // "Отменить" 4 pixels from the right edge, "Сохранить" 4 pixels left of it.
  bottom->setContentsMargins(style()->pixelMetric(QStyle::PM_LayoutLeftMargin), 0, 4, 0);
  bottom->setSpacing(4);
  Layout->addLayout(bottom);
  const pfr::TPfrBottomButtons buttons =
      pfr::PfrBottomButtonsAdd(this, bottom, "BitBtnNext", "След. &период");
  BitBtnPrint = buttons.Print;
  BitBtnFile = buttons.File;
  BitBtnNext = buttons.Next;
  BitBtnOK = buttons.OK;
  BitBtnCancel = buttons.Cancel;
  BitBtnOK->setDefault(true);
  connect(BitBtnPrint, &QPushButton::clicked, this, [this] { Print(); });
  connect(BitBtnFile, &QPushButton::clicked, this, [this] { FileRun(); });
  connect(BitBtnNext, &QPushButton::clicked, this, [this] { NextPeriod(); });
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { Save(); });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] {
    // Moving the focus first ends the editing of a line edit that still has it, so its
    // editingFinished handler runs before the window closes.
    BitBtnCancel->setFocus();
    done(mrCancel);
  });
}

std::string TSzvFormMain::Text(const char *Name) { return TextTrimmedOf(Edit(Name)); }

std::string TSzvFormMain::Code(const char *Name) {
  std::string code;
  ComboCodeGet(Combo(Name), "", code);
  return code;
}

void TSzvFormMain::CodeSet(const char *Name, const std::string &Value) {
  Combo(Name)->setCurrentIndex(ComboCodeFind(Combo(Name), Value));
}

// Gives the import functions the window's parts together with a way to mark the report changed.
// The pointers are not owned, and the result is meant to be used while the form lives.
TSzvImportWindow TSzvFormMain::ImportWindow() {
  return {this, Persons.get(), LabelProgress, [this] { Modified = true; }};
}

// The field and G.Year are changed together, so code that reads the globals sees the year shown on
// the title page.
void TSzvFormMain::YearNormalise() {
  TextSet(Edit("EditYear"), YearNormalised(Text("EditYear")));
  G.Year = Text("EditYear");
}

void TSzvFormMain::KppEnable() {
  // Whatever is not "2" counts as an organisation here, so with no type chosen the KPP can be
  // filled in, though KppRule checks it for type "1" alone.
  const bool organisation = Code("ComboBoxType") != "2";
  TLxField *kpp = Fields.Find("EditKPP");
  LxFieldEnable(kpp->Control, organisation);
  kpp->Control->setEnabled(organisation);
  kpp->Label->setEnabled(organisation);
  kpp->Info->setEnabled(organisation);
  // The type decides how INN and KPP are judged, so the results beside them are renewed whenever
  // the type may have changed.
  Fields.ChecksRun();
}

// The KPP is emptied before KppEnable reruns the checks. ValuesRead calls KppEnable directly
// instead, so loading a card does not wipe a stored KPP.
void TSzvFormMain::TypeChange() {
  if (Code("ComboBoxType") == "2")
    TextSet(Edit("EditKPP"), "");
  KppEnable();
}

void TSzvFormMain::DateSet(const std::string &Ymd) {
  TextSet(Edit("EditDate"), YMDToDateText(Ymd, DateTextToday("")));
}

// Renews date, time and GUID together from one reading of the clock, so date and time cannot fall
// on either side of midnight. The mark is left to the callers: the button and NextPeriod set it.
void TSzvFormMain::ServiceRefresh() {
  // Today and now on the clock of the fixed offset, as TimeNow.
  const pfr::TEdPfrMoment now = pfr::EdPfrNow();
  TextSet(Edit("EditDate"), now.DateText);
  TextSet(Edit("EditTime"), now.Time);
  TextSet(Edit("EditGUID"), GuidNew());
}

void TSzvFormMain::RegisterValuesSet() {
  TextSet(Edit("EditYear"), Values[dvYear]);
  CodeSet("ComboBoxPeriod", Values[dvPeriod]);
  CodeSet("ComboBoxTipForm", Values[dvStatus]);
}

// Full takes the insurer's data into the title fields and marks the report changed; otherwise the
// displayed name alone is renewed. For a full fill without an insurer or without the organisations
// module the texts stay empty, and the fields are emptied with them.
void TSzvFormMain::InsurerFill(bool Full) {
  if (Full)
    Modified = true;
  TextSet(EditFirm, Firm.Ref().empty() ? "" : Host.OrgsCardName(Firm.Ref()));
  if (!Full) {
    InsurerFilled(false);
    return;
  }
  std::string type, rnr, name, inn, kpp;
  if (TDllOrgs08a *o = Host.Orgs08a(); o && !Firm.Ref().empty()) {
    // The type getter takes a card reference, not the bare code the other getters take (fault
    // mended: the code handed as a reference is split at its own first character, so code
    // "123" would name card "23").
    o->FindTypeOfCard(Firm.Ref(), type);
    o->FindRNROfCard(Firm.Code(), rnr);
    o->FindFirmNameCapOfCard(Firm.Code(), name);
    o->FindINNOfCard(Firm.Code(), inn);
    o->FindKPPOfCard(Firm.Code(), kpp);
  }
  // The organisations module counts types from 0 and the list from 1, so "0" selects "1 -
  // Юридическое лицо" and "1" selects "2 - Физическое лицо".
  CodeSet("ComboBoxType", StrOfInt(IntOfStr(type) + 1));
  TextSet(Edit("EditNumPFR"), pfr::PfrRegNumDashed(rnr)); // trimmed, dashed: house decision 10
  TextSet(Edit("EditPFR"), StrCharsKeep(PfrCodeOfRegNum(rnr), "0123456789"));
  TextSet(Edit("EditNameK"), StrTrim(name));
  TextSet(Edit("EditINN"), inn);
  TextSet(Edit("EditKPP"), kpp);
  InsurerFilled(true);
  // Comes last because for a natural person it empties the KPP just written and disables its
  // field.
  TypeChange();
}

// Any outcome other than None refills the title, overwriting numbers and names typed there by
// hand.
void TSzvFormMain::FirmChoose() {
  if (Firm.Choose(Host.OrgsChooser()) != kit::TOrgChosen::None)
    InsurerFill(true);
}

// The record made here holds none of the names in Keys, so ValuesRead keeps what the controls
// already show from Run and makes a time and a GUID where those fields are empty.
void TSzvFormMain::DefaultsSet() {
  TLxBInfo defaults;
  defaults.FieldSet("ДД", Values[dvDate]);
  ValuesRead(defaults);
}

// Puts a card into the controls. A key the card lacks keeps the control's present value, while
// date, time and GUID get a fresh value if the result is still empty. The derived values and the
// persons are read after the title fields.
void TSzvFormMain::ValuesRead(TLxBInfo &Record) {
  for (const TKey &k : Keys) {
    switch (k.Kind) {
    case TKeyKind::Text:
      TextSet(Edit(k.Control), StrTrim(Record.FieldGet(k.Key, Text(k.Control))));
      if (std::string(k.Key) == "Year")
        YearNormalise();
      break;
    case TKeyKind::Code:
      CodeSet(k.Control, StrTrim(Record.FieldGet(k.Key, Code(k.Control))));
      if (std::string(k.Key) == "TipForm")
        KppEnable();
      break;
    case TKeyKind::Date: {
      const std::string shown = Text(k.Control);
      // A card holds the date as year, month and day, the field shows it as text. A missing key
      // falls back on the shown date, then on the register's; a value that gives no text falls
      // back on the shown one and at last on today.
      const std::string ymd = StrTrim(Record.FieldGet(k.Key, DateTextToYMD(shown, Values[dvDate])));
      std::string date = YMDToDateText(ymd, shown);
      TextSet(Edit(k.Control), date.empty() ? DateTextToday("") : date);
      break;
    }
    case TKeyKind::Time: {
      const std::string time = StrTrim(Record.FieldGet(k.Key, Text(k.Control)));
      TextSet(Edit(k.Control), time.empty() ? TimeNow() : time);
      break;
    }
    case TKeyKind::Guid: {
      const std::string guid = StrTrim(Record.FieldGet(k.Key, Text(k.Control)));
      TextSet(Edit(k.Control), guid.empty() ? GuidNew() : guid);
      break;
    }
    }
  }
  ValuesReadMore(Record);
  Persons->Store().Load(Record);
}

// The counterpart of ValuesRead and driven by the same table, so a key added to Keys is both
// stored and read back. Lists are stored by their code, not by the item's text.
void TSzvFormMain::ValuesWrite(TLxBInfo &Record) {
  for (const TKey &k : Keys) {
    if (k.Kind == TKeyKind::Code)
      Record.FieldSet(k.Key, Code(k.Control));
    else if (k.Kind == TKeyKind::Date)
      Record.FieldSet(k.Key, DateTextToYMD(Text(k.Control), DateTextToYMDRaw(Text(k.Control))));
    else
      Record.FieldSet(k.Key, Text(k.Control));
  }
  ValuesWriteMore(Record);
  Persons->Store().Save(Record);
}

// Collects the values as they stand in the controls, unsaved edits included, so print and file
// show what the user sees and not the stored card.
TSzvmReport TSzvFormMain::Report() {
  TSzvmReport r;
  // Dashed here too, because the field itself takes that form when it is left, and a report can be
  // made while it still has the focus.
  r.RegNum = pfr::PfrRegNumDashed(Text("EditNumPFR"));
  r.PfrCode = Text("EditPFR");
  r.InsurerType = Code("ComboBoxType");
  r.NameK = Text("EditNameK");
  r.Inn = Text("EditINN");
  r.Kpp = Text("EditKPP");
  r.Period = Code("ComboBoxPeriod");
  r.Year = Text("EditYear");
  r.FormType = Code("ComboBoxTipForm");
  r.DateText = Text("EditDate");
  r.Time = TextOf(Edit("EditTime"));
  r.Guid = Text("EditGUID");
  r.Persons = PersonsShown(Persons->Store());
  return r;
}

// The persons and the year are handed over as functions, so the checks work on the state at the
// time of the call. They capture this form and must not be kept beyond its life.
TSzvCheckWindow TSzvFormMain::CheckWindow() {
  TSzvCheckWindow w;
  w.Window = this;
  w.YearNormalise = [this] { YearNormalise(); };
  w.List = Persons->Master().ColLi;
  w.Persons = [this] { return PersonsShown(Persons->Store()); };
  w.PersonsPage = PersonsPageName();
  return w;
}

// For Print and FileRun a false result ends the action; Save merely asks whether to store the
// report with its errors.
bool TSzvFormMain::ReportCheck() {
  const TSzvCheckWindow w = CheckWindow();
  return SzvReportCheck(w, SzvTitleChecks(w), true);
}

void TSzvFormMain::PrintWrite(TRtfPage &Page) { SzvmRtf(Page, Report()); }

void TSzvFormMain::Print() {
  if (!ReportCheck())
    return;
  BitBtnPrint->setFocus();
  // Disabled while printing runs, so a second print cannot be started from it; the focus is given
  // back afterwards because disabling took it away.
  BitBtnPrint->setEnabled(false);
  RtfPrintRun({G.FilePrint, G.Print, 0, TRtfPrintLog::Always},
              [this](TRtfPage &Page) { PrintWrite(Page); });
  BitBtnPrint->setEnabled(true);
  BitBtnPrint->setFocus();
}

void TSzvFormMain::FileRun() {
  if (!ReportCheck())
    return;
  // One snapshot serves the file's name, the number of persons and the content, so the three
  // agree. The window's callback holds it by reference, which works because it is declared before
  // the window and the window is modal.
  const TSzvmReport report = Report();
  pfr::TSpisXml window(
      this, SzvmFileName(report), G.PathJob, int(report.Persons.size()),
      [this, &report](pfr::TSpisXml &W) { SzvmWrite(W, report, Edition.Name, Edition.Version); });
  window.ModalShow();
}

void TSzvFormMain::ImportRun() {
  // The picker works on the year and period now on the title page, whether saved or not.
  PersonsImport(ImportWindow(), G, Text("EditYear"), Code("ComboBoxPeriod"));
}

void TSzvFormMain::NextPeriod() {
  QComboBox *period = Combo("ComboBoxPeriod");
  // An index of -1 means that nothing is chosen in the list, and there is then no period to step
  // from.
  const int at = period->currentIndex();
  if (at < 0) {
    MsgOKTextLast("Сообщение", "Вернуться", "\rНе указан текущий отчетный период!\r");
    return;
  }
  const std::string current = QtToCp(period->itemText(at));
  const std::string year = Text("EditYear");
  std::string question, nextYear = year;
  int next = at + 1;
  // The list's own length is used, not a fixed 12, so a form with other periods passed to
  // SzvTitleRows rolls over at its own last item.
  if (at + 1 < period->count()) {
    question = "\rУстановленный период: \"" + current + "\"\r" + "Следующий возможный: \"" +
               QtToCp(period->itemText(next)) + "\"\r";
  } else {
    nextYear = StrOfInt(IntOfStr(year) + 1);
    // Tested when the step leaves the year: from the last period of 2014 the next year would be
    // 2015 and is refused, from that of 2015 it is 2016 and allowed.
    if (NumStrCompareSigned(nextYear, "2016") < 0) {
      MsgOKTextLast("Сообщение", "Вернуться", "\rНет следующего отчетного периода!\r");
      return;
    }
    next = 0;
    question = "\rУстановленный период: \"" + current + "\" - \"" + year + "\"\r" +
               "Следующий возможный: \"" + QtToCp(period->itemText(0)) + "\" - \"" + nextYear +
               "\"\r";
  }
  if (MsgOKCancelTextLast("Внимание!", "Установить", "Отменить",
                          question + "Установить следущий период?\r") != mrOK)
    return;
  // Only the step into January sets the year; a month of the same year leaves the field as
  // it stands.
  if (next == 0) {
    TextSet(Edit("EditYear"), nextYear);
    YearNormalise();
  }
  // Setting the index from code does not emit activated, so the list's own connection does not
  // mark the change; that is done at the end of this method.
  period->setCurrentIndex(next);
  // The new period starts as an original report, whatever type the previous one had.
  CodeSet("ComboBoxTipForm", "1");
  ServiceRefresh();
  // The user's step changed the report: closing without a save asks, as for any edit
  // (house decision 8).
  Modified = true;
}

// Checked, then written while the window is open: a save that fails keeps the window
// (house decision 8).
void TSzvFormMain::Save() {
  // Taking the focus ends an edit still in progress, so the year, number and code handlers have
  // run before the checks read the fields.
  BitBtnOK->setFocus();
  // Here mrOK belongs to "Вернуться" and keeps the window open; the other answer goes on to save
  // in spite of the errors. Swapping the captions would reverse the meaning.
  if (!ReportCheck() &&
      MsgOKCancelTextLast("Внимание", "Вернуться", "Сохранить",
                          "\rОбнаружены ОШИБКИ!\r\rВернуться к реботе с документом\rили "
                          "сохранить документ в таком виде?\r") == mrOK)
    return;
  if (!CardSaveTold(Ini))
    return;
  // The register's values follow after the card has been saved, so a failed save leaves them as
  // they were. The insurer goes in as the full reference, not the bare code.
  Values[dvFirm] = Firm.Ref();
  Values[dvYear] = Text("EditYear");
  Values[dvPeriod] = Code("ComboBoxPeriod");
  Values[dvStatus] = Code("ComboBoxTipForm");
  Values[dvDate] = DateTextToYMD(Text("EditDate"), YMDToday(""));
  Values[dvNumber].clear();
  Modified = false;
  done(mrOK);
}

namespace {

// The kit's log block of the document under Head, its organisation named by the organisations
// module and its status at level 0.
void ValuesLog(kit::THost &Host, const std::string &Head, const TDocValues &Values) {
  // The code comes from the globals and the reference from Values, so the caller has to bring the
  // two into line before logging. Without the organisations module the name stays empty.
  THeadVar &g = Host.Globals();
  std::string name;
  if (TDllOrgs08a *o = Host.Orgs08a())
    o->FindFirmNameOfCard(g.FirmCode, name);
  kit::DocValuesLog(Head, Values[dvFirm], g.FirmCode, Values, &name, 0);
}

} // namespace

// Leading zeros are first lost in the number and then padded to four digits: "02024" becomes
// "2024" and "24" becomes "0024", with no century guessed.
std::string YearNormalised(const std::string &Text) {
  return StrPadLeft(StrOfInt(IntOfStr(Text)), '0', 4);
}

// The host's globals must be the TSzvGlobals that SzvGlobalsMake provides. The folders are set and
// looked up before PathsLog writes them and before Run opens the window that uses them.
bool SzvReportFramed(kit::THost &Host, TDocValues &Values, const kit::THostRun &Run) {
  auto &g = Host.GlobalsAs<TSzvGlobals>();
  g.SystemFileNamesSet();
  g.ARusFileNamesSet();
  g.ProductFoldersFind();
  ValuesLog(Host, "Отчет...", Values);
  g.PathsLog();
  const bool saved = Run(Values);
  if (saved) {
    // The user may have chosen another insurer, so the globals take the saved one before ValuesLog
    // reads the firm's code from them. Without a save neither the globals nor the log get the
    // values.
    g.FirmRefSet(Values[dvFirm]);
    ValuesLog(Host, "Отчет закрыт", Values);
  } else
    LogWrite(0, "Отчет закрыт");
  return saved;
}

bool SzvWindowRun(kit::THost &Host, TLxBUse &Record, TDocValues &Values, const TSzvEdition &Edition,
                  const TSzvFormMake &Make) {
  // Qt needs its application object before the first widget is constructed, so this comes before
  // Make.
  UiAppEnsure();
  // The cast is not checked at run time: Record must really be a TLxIni. Make decides the form's
  // class, which lets a related form share this sequence.
  std::unique_ptr<TSzvFormMain> form = Make(Host, static_cast<TLxIni &>(Record), Values, Edition);
  form->Build();
  // Replaces the title set in the constructor with the edition's own caption.
  form->setWindowTitle(CpToQt(Edition.Caption));
  return form->Run();
}

// The plain SZV-M window: the base form itself, with no rows or pages of a derived one.
bool SzvmWindowRun(kit::THost &Host, TLxBUse &Record, TDocValues &Values,
                   const TSzvEdition &Edition) {
  return SzvWindowRun(Host, Record, Values, Edition,
                      [](kit::THost &H, TLxIni &I, TDocValues &V, const TSzvEdition &E) {
                        return std::make_unique<TSzvFormMain>(H, I, V, E);
                      });
}

} // namespace pfrrecords

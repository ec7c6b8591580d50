/*
 * Runs the calculation's modal window. RunReport probes the stored card, puts in the register's
 * values, has the card read and returns true when the user saved. PagesBuild makes the controls
 * and enters the window's own fields in FStored, the table that LoadFields, SaveFields and the
 * change marking walk over, so the order of building is also the order of the card's keys. The
 * title page belongs to Sender and the four lists to row stores, which load and save themselves.
 * While code fills the fields, a lock counter keeps that from counting as an edit, and closing
 * passes through done.
 */
#include "forms/fns/InsuranceContrib17a/FormMain.h"

#include "forms/fns/InsuranceContrib17a/ListPanel.h"
#include "forms/fns/InsuranceContrib17a/MainFile.h"
#include "forms/fns/common/ListWait.h"
#include "forms/fns/common/TaxCardClose.h"

#include "forms/common/DateKeys.h"
#include "forms/common/Host.h"
#include "forms/common/Stamps.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxInfo.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxPictures.h"
#include "framework/ui/LxScroll.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <tuple>

namespace insurancecontrib17a {

namespace {

const char ProgramVersion[] = "ТОЛМ: InsuranceContrib17a (2018.07.26)";

const std::vector<const char *> Periods = {
    "21 - 1 квартал",
    "31 - полугодие",
    "33 - девять месяцев",
    "34 - год",
    "51 - 1 квартал при реорганизации (ликвидации) организации",
    "52 - полугодие при реорганизации (ликвидации) организации",
    "53 - 9 месяцев при реорганизации (ликвидации) организации",
    "90 - год при реорганизации (ликвидации) организации",
    "83 - 1 квартал при снятии с учета, в качестве индивидуального предпринимателя (главы "
    "крестьянского (фермерского) хозяйства)",
    "84 - полугодие при снятии с учета, в качестве индивидуального предпринимателя (главы "
    "крестьянского (фермерского) хозяйства)",
    "85 - 9 месяцев при снятии с учета, в качестве индивидуального предпринимателя (главы "
    "крестьянского (фермерского) хозяйства)",
    "86 - год при снятии с учета, в качестве индивидуального предпринимателя (главы "
    "крестьянского (фермерского) хозяйства)"};
// The number at the head of an item is its code. ComboBoxKodPlaceEnter and ComboBoxKodPlaceChange
// compare it with "124", so changing the start of that item would switch off the rules that tie
// sections 1 and 2 to the place.
const std::vector<const char *> Places = {
    "112 - по месту жительства физического лица, не признаваемого индивидуальным "
    "предпринимателем",
    "120 - по месту жительства индивидуального предпринимателя",
    "121 - по месту жительства адвоката, учредившего адвокатский кабинет",
    "122 - по месту жительства нотариуса, занимающегося частной практикой",
    "124 - по месту жительства члена (главы) крестьянского (фермерского) хозяйства",
    "214 - по месту нахождения российской организации",
    "217 - по месту учета правопреемника российской организации",
    "222 - по месту учета российской организации по месту нахождения обособленного "
    "подразделения",
    "335 - по месту нахождения обособленного подразделения иностранной организации в "
    "Российской Федерации",
    "350 - по месту учета международной организации в Российской Федерации",
    "240 - по месту нахождения юридического лица - (главы) крестьянского (фермерского) "
    "хозяйства"};
const std::vector<const char *> Kinds = {"1 - Юридическое лицо", "2 - ИП / Глава КФХ",
                                         "3 - Физическое лицо"};
const std::vector<const char *> Signers = {"1 - Плательщик страховых взносов",
                                           "2 - Представитель плательщика страховых взносов"};
const std::vector<const char *> Reorgs = {" - - - Нет реорганизации (ликвидации) - - -",
                                          "0 - Ликвидация",
                                          "1 - Преобразование",
                                          "2 - Слияние",
                                          "3 - Разделение",
                                          "4 - Выделение",
                                          "5 - Присоединение",
                                          "6 - Разделение с одновременным присоединением",
                                          "7 - Выделение с одновременным присоединением"};
const char *const BefOKItems[] = {
    "0 - Не выполнять (поля \"предыдущий период\" не изменяются)",
    "1 - Выполнять (производится расчет полей \"предыдущий период\")"};
const char *const PriznakItems[] = {"1 - прямые выплаты", "2 - зачетная система"};
const char *const SignItems[] = {"1", "2"};

// A section 1 page of one kind of contribution: its budget code row with the form's default
// and its rows of a period and its three months.
struct TCodePage {
  // The tail of Name after "TabSheetR1_" becomes the stem of the page's other control names and
  // picks the handler of its take button: "TabSheetR1_OPS" gives "OPS".
  const char *Name, *Caption;
  // A null CodeKey makes a page without fields: a disabled presence mark over a hidden panel, with
  // nothing entered in FStored. CodeDefault goes into the budget code box as its one item.
  const char *CodeKey, *CodeDefault;
  // A prefix is joined with the four MonthSuffixes: "R1s03" becomes the keys R1s030, R1s031,
  // R1s032 and R1s033.
  std::vector<std::pair<const char *, const char *>> Rows; // row key prefix, caption
};

// The order of pages and rows is also the order of their keys in the card. The last key made from
// here is R1s123, and SaveFields writes the appendix 1 group right after it, so a row added behind
// R1s12 would land after that group.
const std::vector<TCodePage> Section1Pages = {
    {"TabSheetR1_OPS",
     "О&ПС",
     "R1s020",
     "182 1 02 02010 06 1010 160",
     {{"R1s03", "030 Сумма страховых взносов на обязательное пенсионное страхование"}}},
    {"TabSheetR1_OMS",
     "О&МС",
     "R1s040",
     "182 1 02 02101 08 1013 160",
     {{"R1s05", "050 Сумма страховых взносов на обязательное медицинское страхование"}}},
    {"TabSheetR1_DOP", "&Доп.тариф", nullptr, nullptr, {}},
    {"TabSheetR1_DSO", "ДС&О", nullptr, nullptr, {}},
    {"TabSheetR1_OSS",
     "О&СС",
     "R1s100",
     "182 1 02 02090 07 1010 160",
     {{"R1s11", "110 Сумма страховых взносов на обязательное социальное страхование"},
      {"R1s12", "120 Сумма превышения произведенных расходов над исчисленными взносами"}}},
};

const char *const MonthSuffixes[] = {"0", "1", "2", "3"};
const char *const MonthCaptions[] = {"Всего за расчетный (отчетный) период", "1 месяц", "2 месяц",
                                     "3 месяц"};

// Appendix 2: rows by columns.
struct TAppendix2Row {
  const char *Code, *Caption;
};
const TAppendix2Row Appendix2Rows[] = {
    {"010", "Количество застрахованных лиц, всего (чел.)"},
    {"020", "Сумма выплат и иных вознаграждений, исчисленных в пользу физических лиц"},
    {"030", "Сумма, не подлежащая обложению страховыми взносами"},
    {"040", "Сумма, превышающая предельную величину базы для исчисления страховых взносов"},
    {"050", "База для исчисления страховых взносов"},
    {"051", "из них: сумма выплат и иных вознаграждений, производимых аптечными организациями и "
            "индивидуальными предпринимателями, имеющими лицензию на фармацевтическую "
            "деятельность, в пользу физических лиц, имеющих право на занятие фармацевтической "
            "деятельностью"},
    {"052", "сумма выплат и иных вознаграждений членам экипажей судов, зарегистрированных в "
            "Российском международном реестре судов, за исполнение трудовых обязанностей члена "
            "экипажа судна"},
    {"053", "сумма выплат и иных вознаграждений, начисленных в пользу физических лиц, занятых в "
            "виде экономической деятельности, указанном в патенте, индивидуальными "
            "предпринимателями, применяющими патентную систему налогообложения"},
    {"054", "сумма выплат и иных вознаграждений, начисленных в пользу иностранных граждан и лиц "
            "без гражданства, временно пребывающих в Российской Федерации, кроме лиц, являющихся "
            "гражданами государств - членов Евразийского экономического союза"},
    {"060", "Исчислено страховых взносов"},
    {"070", "Произведено расходов на выплату страхового обеспечения"},
    {"080", "Возмещено ФСС расходов на выплату страхового обеспечения"},
    {"090", "Сумма страховых взносов, подлежащая уплате (сумма превышения произведенных расходов "
            "над исчисленными страховыми взносами)"},
};
// These names end the keys of appendix 2, as in R1P2s020y for row 020. Appendix2Headers and
// Appendix2Numbers are read with the same index, so the three arrays keep one length and one
// order; the loops of Appendix2Build count on six.
const char *const Appendix2Columns[] = {"y", "b", "q", "m1", "m2", "m3"};
// The heads of the columns and the form's column numbers under them (the previous period has
// none).
const char *const Appendix2Headers[] = {"Всего с начала расчетного периода",
                                        "Предыдущий период",
                                        "Всего",
                                        "1 месяц",
                                        "2 месяц",
                                        "3 месяц"};
const char *const Appendix2Numbers[] = {"1", "", "2", "3", "4", "5"};

// The appendices of section 1 with their pages, in the order of the inner tabs.
struct TAppendixPage {
  int Number;
  bool Built; // false: its mark is disabled and its panel holds no fields
};
// Numbers 1 and 2 are built by branches that come before Built is looked at. For the others Built
// also decides whether the presence mark is entered in FStored. Number 9 needs that, as SaveFields
// hangs its list's group on the key R1P9ok.
const TAppendixPage Appendices[] = {{1, true}, {2, true},  {3, false}, {4, false}, {5, true},
                                    {6, true}, {7, false}, {8, false}, {9, true},  {10, false}};

// Latin-1 reads ASCII names unchanged but would garble Cyrillic, so captions go through CpToQt and
// not through this overload.
QString Q(const char *Name) { return QString::fromLatin1(Name); }
QString Q(const std::string &Name) { return CpToQt(Name); }

// The caption of an inner tab of appendix N: "Прил. &1" ... "Прил. 1&0".
std::string AppendixCaption(int N) {
  return N < 10 ? "Прил. &" + StrOfInt(N) : std::string("Прил. 1&0");
}

// The heads of the title page's two columns above its rows, at the place At of the page.
void ColumnHeadsAdd(QWidget *Page, const char *Stem, int At) {
  // The page must already have a box layout, since the cast checks nothing. At counts the items
  // that stand in it: on the sender's page the raised organisation bar is item 0, so the heads go
  // in at 1, above the scroll area.
  auto *layout = static_cast<QBoxLayout *>(Page->layout());
  auto *heads = new QHBoxLayout;
  for (const auto &[suffix, text, stretch] :
       {std::tuple{"HeadName", "Показатели", 1}, {"HeadValue", "Значения показателей", 2}}) {
    auto *l = new QLabel(CpToQt(text), Page);
    l->setObjectName(CpToQt(std::string("Label") + Stem + suffix));
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::StyledPanel);
    heads->addWidget(l, stretch);
  }
  layout->insertLayout(At, heads);
}

// The organisation's bar stands above the sender's rows and their heads, and does not scroll
// with them: its controls leave the rows for a panel at the top of the page.
void FirmPanelRaise(QWidget *Page, QWidget *Rows, fns::TTaxSender &Sender) {
  auto *panel = new QWidget(Page);
  panel->setObjectName(QStringLiteral("PanelFirmExt"));
  auto *line = new QHBoxLayout(panel);
  line->setContentsMargins(0, 0, 0, 0);
  // Adding a widget to a new layout takes it out of the one that held it and gives it the new
  // parent. That is what empties the old line, so that the test below finds a sub-layout with a
  // count of 0 and may delete it.
  for (QWidget *w :
       std::initializer_list<QWidget *>{Sender.BitBtnFirm, Sender.EditFirm, Sender.BitBtnFirmClear})
    line->addWidget(w);
  // The bar's line, now empty, leaves the rows.
  if (QLayout *rows = Rows->layout())
    if (QLayoutItem *first = rows->itemAt(0); first && first->layout() && !first->layout()->count())
      delete rows->takeAt(0);
  static_cast<QBoxLayout *>(Page->layout())->insertWidget(0, panel);
  // A call links one pair, so the chain is set from its first control to its last. It ends at
  // EditFNSK, which leads Tab from the bar into the scrolling rows.
  QWidget::setTabOrder(Sender.BitBtnFirm, Sender.EditFirm);
  QWidget::setTabOrder(Sender.EditFirm, Sender.BitBtnFirmClear);
  QWidget::setTabOrder(Sender.BitBtnFirmClear, Sender.Fields.Edit("EditFNSK"));
}

// Gives Page a layout with a scroll area and returns that area, while Inner comes back as the
// empty widget inside it. Inner gets no layout here: the caller, or the object it is handed to,
// lays the fields out in it. Page must not have a layout yet.
QWidget *ScrollPage(QWidget *Page, QWidget *&Inner) {
  auto *layout = new QVBoxLayout(Page);
  auto *scroll = LxFieldsScroll(Page);
  Inner = new QWidget(scroll);
  scroll->setWidget(Inner);
  layout->addWidget(scroll, 1);
  return scroll;
}

// The title page's own captions and hints over the sender tabs' rows.
std::vector<fns::TTaxSenderForm::TWording> TitleWording() {
  return {
      {.Name = "EditFNSK", .Hint = "Налоговый орган, для которого предназначена информация"},
      {.Name = "EditFNSA", .Hint = "Налоговый орган-получатель на промежуточном этапе"},
      {.Name = "ComboBoxType", .Hint = "Выбрать налогоплательщика"},
      {.Name = "ComboBoxReorg", .Caption = "Форма реорганизации (ликвидация) (код)"},
      {.Name = "ComboBoxAgentType", .Hint = "Тип представителя"},
      {.Name = "ComboBoxPeriod",
       .Caption = "Расчетный (отчетный) период (код)",
       .Hint = "Выбрать налоговый период"},
      {.Name = "ComboBoxKodPlace",
       .Caption = "По месту нахождения (учета) (код)",
       .Hint = "Выбрать код места, по которому представляется документ",
       .LabelHint = "Код места, по которому представляется документ"},
  };
}

// Enabled concerns the user alone: a disabled mark can still be set by code, as
// ComboBoxKodPlaceChange does with the mark of section 2.
QCheckBox *PresenceMake(QWidget *Parent, const char *Name, const char *Caption, bool Enabled) {
  auto *box = new QCheckBox(CpToQt(Caption), Parent);
  box->setObjectName(Q(Name));
  box->setEnabled(Enabled);
  return box;
}

// The panel that a presence mark shows and hides. Hidden, it keeps its room, so the mark and
// its message stay at the top of their page instead of sinking to its middle.
QWidget *PresencePanel(QWidget *Parent, const std::string &Name, bool Visible) {
  auto *panel = new QWidget(Parent);
  // The name has to be "Panel" plus what stands between "CheckBox" and "ok" in the name of its
  // mark, because CheckBoxR_okClick finds the panel that way.
  panel->setObjectName(Q(Name));
  QSizePolicy policy = panel->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  panel->setSizePolicy(policy);
  if (!Visible)
    panel->hide();
  return panel;
}

} // namespace

// Qt needs its application object before the first widget, so UiAppEnsure comes before the form.
// Record has to be a TLxIni in fact, since the static_cast does not check it. The form lives on
// the stack for the length of the modal run.
bool RunWindow(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  UiAppEnsure();
  TFormMain form(Host, static_cast<TLxIni &>(Record), Values);
  return form.RunReport();
}

// FileGuid is taken once for the window, so repeated presses of the file button pass on the same
// one. PagesBuild comes before CardBind because LoadFields and SaveFields work on the sender,
// FStored and the lists that it makes.
TFormMain::TFormMain(kit::THost &Host, TLxIni &Ini, TDocValues &Values)
    : FileGuid(StampGuid()), Host(Host), Ini(Ini), Values(Values) {
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(CpToQt("Расчет: " + Values[dvName]));
  // The buttons that resizeEvent uses do not exist yet. Qt holds back the resize event of a hidden
  // window until it is shown, and by then PagesBuild has made them.
  resize(1000, 760);
  setWindowState(windowState() | Qt::WindowMaximized);
  PagesBuild();

  CardBind = std::make_unique<fns::TTaxCardBind>(
      Ini, [this](TLxBase &Card) { LoadFields(Card); }, [this](TLxBase &Card) { SaveFields(Card); },
      [this](bool Changed) { Changed ? ChangedMark() : ChangedClear(); });
}

TFormMain::~TFormMain() = default;

// ---- building -----------------------------------------------------------------------------------

void TFormMain::PagesBuild() {
  // The steps lean on one another. The sender needs the sections, the previous-period option needs
  // the sender's memo, ListsBuild needs the panels it finds by name, and the change marking is
  // wired last because it goes through the finished FStored. The default items chosen on the way
  // therefore mark nothing through that wiring.
  auto *layout = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  layout->addWidget(PageControl1, 1);
  const auto page = [this](const char *Name, const char *Caption) {
    auto *sheet = new QWidget(PageControl1);
    sheet->setObjectName(Q(Name));
    PageControl1->addTab(sheet, CpToQt(Caption));
    return sheet;
  };
  QWidget *firm = page("TabSheetFirm", "О&тправитель");
  QWidget *form = page("TabSheetForm", "Описание &формы");
  QWidget *r1 = page("TabSheetR1", "Р&аздел 1");
  QWidget *r2 = page("TabSheetR2", "Разд&ел 2 [&крестьянские (ферм.) хозяйства]");
  QWidget *r3 = page("TabSheetR3", "Раздел 3 [п&ерс.сведения]");

  // Section 1 and 2 are built first: the sender hands the organisation's territory code to
  // their row 010 edits.
  Section1Build(r1);
  Section2Build(r2);
  auto *r3Layout = new QVBoxLayout(r3);
  auto *r3Head =
      new QLabel(CpToQt("Раздел 3. Персонифицированные сведения о застрахованных лицах"), r3);
  r3Head->setObjectName(QStringLiteral("LabelR3"));
  r3Layout->addWidget(r3Head);
  auto *panelR3 = new QWidget(r3);
  panelR3->setObjectName(QStringLiteral("PanelR3"));
  r3Layout->addWidget(panelR3, 1);

  // The sender's rows are taller than a small screen: they scroll inside their tab.
  QWidget *firmRows = nullptr;
  ScrollPage(firm, firmRows);
  // Sender is still null while its constructor runs and is set when make_unique returns. PlaceRule
  // reads Sender->Code, so it may be called from then on but not from inside the constructor. The
  // rule also touches the marks and messages of sections 1 and 2, another reason for building them
  // first.
  Sender = std::make_unique<fns::TTaxSender>(
      Host, this, firmRows, form,
      fns::TTaxSenderForm{.Program = ProgramVersion,
                          .Format = "5.01",
                          .Knd = "1151111",
                          .Periods = Periods,
                          .Places = Places,
                          // No place is chosen until the card or the user chooses one.
                          .PlaceDefault = "",
                          // The card is counted busy while the window is open.
                          .Counter = kit::TOrgCounter::Busy,
                          // The territory code lives in sections 1 and 2 (OktmoEdits), not on
                          // the title page.
                          .Oktmo = false,
                          .Okved = true,
                          .OkvedHidden = false,
                          // The activity code takes its keys as typed.
                          .OkvedCommaPoint = false,
                          .Reorganisation = true,
                          .KppEnvdFirst = false,
                          // "*" puts today's date, "+" and "-" step it.
                          .DateSteps = true,
                          // The kinds are stored by their codes.
                          .KindsByIndex = false,
                          .AfterFill = {},
                          .Kinds = Kinds,
                          .Signers = Signers,
                          .Reorgs = Reorgs,
                          .SignerNamesApart = true,
                          // The window's controls, top to bottom: the kind, then the name.
                          .AgentKindFirst = true,
                          .OktmoEdits = {"EditR1s010_OKTMO", "EditR2OKTMO"},
                          .PlaceRule = [this] { ComboBoxKodPlaceChange(); },
                          .Wording = TitleWording(),
                          .InfoStart = "___",
                          .FirmCaption = {},
                          // The heads stand above the scrolling rows (ColumnHeadsAdd), not in
                          // them.
                          .ColumnHeads = false,
                          // The representative's tick is stored as "1" or "0".
                          .UntickedRemoved = false,
                          .NumbersCheckedOnEntering = true,
                          .CodesAsStored = false,
                          // With no kind chosen the INN is a person's twelve digits: only an
                          // organisation's has ten.
                          .NoKindInnOfPerson = true,
                          .NoKindSignerNames = false},
      Values[dvFirm]);
  // Hooked up after the construction, so filling the boxes with their first items does not reach
  // ChangedMark by this way.
  Sender->OnChanged = [this] { ChangedMark(); };
  // The bar must be raised before the heads are added: it becomes item 0 of the page, the heads go
  // in at 1 and the scrolling rows stay below both.
  FirmPanelRaise(firm, firmRows, *Sender);
  ColumnHeadsAdd(firm, "Firm", 1);
  ColumnHeadsAdd(form, "Form", 0);
  // The year is four digits, the correction number an integer.
  QLineEdit *year = Sender->Fields.Edit("EditYear");
  EditKeyPressSet(year, EditKeyDigits);
  // Leaving the field rewrites it from the number read out of it: 18 becomes 0018, while 2018
  // stays as it is.
  EditExitSet(year, [year](QWidget *) {
    TextSet(year, StrPadLeft(StrOfInt(IntOfStr(TextOf(year))), '0', 4));
  });
  QLineEdit *num = Sender->Fields.Edit("EditNum");
  EditKeyPressSet(num, EditKeyDigits);
  EditExitSet(num, [](QWidget *Edit) { EditIntegerNormalize(Edit); });
  BitBtnHelp = LxButtonMake(form, "BitBtnHelp", "&?", "");
  // The button takes its line from the row of EditNum instead of a fixed number, so it stays
  // beside that field when rows are added above it.
  Sender->Fields.Place(BitBtnHelp, 1, Sender->Fields.Find("EditNum")->Row->Line, 3);
  HelpBlink = std::make_unique<THelpBlink>(BitBtnHelp, this);
  TimerHelpBlink = HelpBlink->Timer;
  // Qt sends textChanged for text set by code as well, so a nonzero correction number put in by
  // ExecuteValuesPut makes the help button blink as the window opens, just as typing one does.
  connect(num, &QLineEdit::textChanged, this, [this] { EditNumChange(); });
  connect(BitBtnHelp, &QPushButton::clicked, this, [this] { BitBtnHelpClick(); });

  // Whether the calculation buttons also fill the previous-period column.
  auto *befHost = new QWidget(form);
  auto *bef = new QFormLayout(befHost);
  ComboBoxBefOK = new QComboBox(befHost);
  ComboBoxBefOK->setObjectName(QStringLiteral("ComboBoxBefOK"));
  for (const char *item : BefOKItems)
    ComboBoxBefOK->addItem(CpToQt(item));
  // Item 1, which carries out the calculation, is the default. It holds for a card without the key
  // BefOK, because LoadFields leaves a code box alone when its key is missing.
  ComboBoxBefOK->setCurrentIndex(1);
  bef->addRow(CpToQt("Выполнять расчет полей \"предыдущий период\""), ComboBoxBefOK);
  bef->addRow(new QLabel(CpToQt("ВНИМАНИЕ! При \"Импорте\" расчет всегда ВЫПОЛНЯЕТСЯ!"), befHost));
  // The option is the last row of the description, its note beneath it, both above the memo.
  auto *formLayout = static_cast<QBoxLayout *>(form->layout());
  // The place is looked up from the memo, so the option lands directly above it however many rows
  // the sender has put on the page.
  formLayout->insertWidget(formLayout->indexOf(Sender->MemoForm), befHost);
  QWidget::setTabOrder(Sender->Fields.Combo("ComboBoxKodPlace"), ComboBoxBefOK);
  QWidget::setTabOrder(ComboBoxBefOK, Sender->MemoForm);
  Sender->MemoForm->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The option is built after the sections but is to be the first of the window's own keys in the
  // card, hence the insertion at the beginning instead of push_back.
  FStored.insert(FStored.begin(), {"BefOK", ComboBoxBefOK, TFieldKind::Code});
  // The long period and place items read whole in their drop-downs, as in the memo.
  for (QWidget *page : {firm, form})
    for (QComboBox *c : page->findChildren<QComboBox *>())
      ComboDropWhole(c);
  // Leaving the option empties the memo, as leaving the page's other fields does.
  new TLxEventHook(ComboBoxBefOK, [this](QEvent *Event) {
    if (Event->type() == QEvent::FocusOut)
      Sender->MemoForm->clear();
    return false;
  });

  ListsBuild();
  connect(PageControl1, &QTabWidget::currentChanged, PageControl1,
          [this] { PageControl1->setFocus(); });

  // The bar's ends stand 8 pixels from the window's edges and the paired end buttons 4 apart.
  QMargins margins = layout->contentsMargins();
  margins.setLeft(8);
  margins.setRight(8);
  layout->setContentsMargins(margins);
  auto *bottom = new QHBoxLayout;
  bottom->setObjectName(QStringLiteral("PanelDown"));
  bottom->setSpacing(4);
  layout->addLayout(bottom);
  BitBtnFile = LxButtonAdd(this, bottom, "BitBtnFile", "Фа&йл",
                           "Формирование и запись файла на магнитный носитель");
  BitBtnImport = LxButtonAdd(this, bottom, "BitBtnImport", "&Импорт",
                             "Импорт данных из пакета программ \"Мирван\"");
  BitBtnZero =
      LxButtonAdd(this, bottom, "BitBtnZero", "Нулев&ой", "Формирование \"нулевой\" отчетности");
  BitBtnZero->setEnabled(false);
  BitBtnPeriod =
      LxButtonAdd(this, bottom, "BitBtnPeriod", "След. &период", "Установить следующий период");
  bottom->addStretch(1);
  BitBtnOK =
      LxButtonAdd(this, bottom, "BitBtnOK", "Сохранить", "Закрыть и сохранить все изменения");
  BitBtnCancel =
      LxButtonAdd(this, bottom, "BitBtnCancel", "Отменить", "Закрыть с отменой всех изменений");
  connect(BitBtnImport, &QPushButton::clicked, this, [this] { BitBtnImportClick(); });
  connect(BitBtnFile, &QPushButton::clicked, this, [this] { BitBtnFileClick(); });
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { BitBtnOKClick(); });
  connect(BitBtnPeriod, &QPushButton::clicked, this, [this] { BitBtnPeriodClick(); });
  // Focus moves to the button first, so the field being edited is left before the closing starts.
  // The closing itself may still be refused in done when there are unsaved changes.
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] {
    BitBtnCancel->setFocus();
    done(mrCancel);
  });

  // By now FStored holds the window's whole set of own fields; one entered after this loop would
  // be loaded and saved but would not mark the calculation changed. The title page's fields are
  // not here, they report through Sender->OnChanged. Edits and combo boxes also signal when code
  // sets them, which is why loading runs under the change lock.
  for (const TStoredField &f : FStored) {
    if (auto *edit = qobject_cast<QLineEdit *>(f.Control))
      connect(edit, &QLineEdit::textChanged, this, [this] { ChangedMark(); });
    else if (auto *combo = qobject_cast<QComboBox *>(f.Control)) {
      // The previous-period option and the signs of row 090 leave the mark as it is.
      if (combo != ComboBoxBefOK && f.Key.rfind("R1P2s09A", 0) != 0)
        connect(combo, &QComboBox::currentTextChanged, this, [this] { ChangedMark(); });
    } else if (auto *box = qobject_cast<QCheckBox *>(f.Control))
      connect(box, &QCheckBox::clicked, this, [this, box] {
        // The signal is clicked, which setChecked does not send. Code that sets a mark therefore
        // calls CheckBoxR_okClick itself to show or hide the panel, as LoadFields and
        // ComboBoxKodPlaceChange do.
        ChangedMark();
        CheckBoxR_okClick(box);
      });
  }
}

// Makes an edit, fits it to its kind and enters it in FStored, so the order of calls fixes the
// order of keys in the card. The object name is "Edit" plus the key, as in EditR1s030, which is
// how Field finds it. Amounts and integers get a key filter and a normaliser for leaving the
// field, plain text gets neither. Placing the edit in a layout is left to the caller.
QLineEdit *TFormMain::StoredEdit(QWidget *Parent, const std::string &Key, TFieldKind Kind) {
  auto *e = new QLineEdit(Parent);
  e->setObjectName(Q("Edit" + Key));
  if (Kind == TFieldKind::Amount) {
    EditKeyPressSet(e, EditKeyAmount);
    EditExitSet(e, [](QWidget *Edit) { EditAmountNormalize(Edit); });
    e->setAlignment(Qt::AlignRight);
  } else if (Kind == TFieldKind::Integer) {
    EditKeyPressSet(e, EditKeyDigits);
    EditExitSet(e, [](QWidget *Edit) { EditIntegerNormalize(Edit); });
    e->setAlignment(Qt::AlignRight);
  }
  FStored.push_back({Key, e, Kind});
  return e;
}

// Builds the presence mark, the tabs of Section1Pages followed by those of Appendices, and the
// territory code below them. The calls that enter fields in FStored are spread through the method,
// and moving one moves its key in the card. The panels for the lists of appendices 1 and 9 are
// left empty for ListsBuild.
void TFormMain::Section1Build(QWidget *Page) {
  auto *layout = new QVBoxLayout(Page);
  auto *head = new QHBoxLayout;
  layout->addLayout(head);
  // Enabled here for a start; ComboBoxKodPlaceEnter later leaves the mark to the user for place
  // 124 alone.
  CheckBoxR1ok = PresenceMake(Page, "CheckBoxR1ok", "Пр&исутствует в расчете", true);
  head->addWidget(CheckBoxR1ok);
  LabelR1okMsg = new QLabel(Page);
  LabelR1okMsg->setObjectName(QStringLiteral("LabelR1okMsg"));
  head->addWidget(LabelR1okMsg, 1);
  FStored.push_back({"R1ok", CheckBoxR1ok, TFieldKind::Flag});

  QWidget *panel = PresencePanel(Page, "PanelR1", true);
  layout->addWidget(panel, 1);
  auto *panelLayout = new QVBoxLayout(panel);
  PageControlR1 = new QTabWidget(panel);
  PageControlR1->setObjectName(QStringLiteral("PageControlR1"));
  panelLayout->addWidget(PageControlR1, 1);
  auto *panel010 = new QWidget(panel);
  panel010->setObjectName(QStringLiteral("PanelR1s010"));
  auto *row010 = new QFormLayout(panel010);
  auto *oktmo = new QLineEdit(panel010);
  oktmo->setObjectName(QStringLiteral("EditR1s010_OKTMO"));
  row010->addRow(CpToQt("010 Код по ОКТМО"), oktmo);
  panelLayout->addWidget(panel010);
  FStored.push_back({"R1_OKTMO", oktmo, TFieldKind::Text});

  const auto inner = [this](const char *Name, const std::string &Caption) {
    auto *sheet = new QWidget(PageControlR1);
    sheet->setObjectName(Q(Name));
    PageControlR1->addTab(sheet, CpToQt(Caption));
    return sheet;
  };
  for (const TCodePage &p : Section1Pages) {
    QWidget *sheet = inner(p.Name, p.Caption);
    if (!p.CodeKey) {
      // The additional tariff and the additional social security: never present here.
      auto *l = new QVBoxLayout(sheet);
      // For "TabSheetR1_DOP" the stem is DOP, which gives CheckBoxR1_DOPok and PanelR1_DOP.
      // Neither goes into FStored, so SaveFields writes no key for them.
      const std::string stem = std::string(p.Name).substr(std::string("TabSheetR1_").size());
      l->addWidget(PresenceMake(sheet, ("CheckBoxR1_" + stem + "ok").c_str(),
                                "Присутствует &в расчете", false));
      l->addWidget(PresencePanel(sheet, "PanelR1_" + stem, false), 1);
      continue;
    }
    QWidget *fields = nullptr;
    ScrollPage(sheet, fields);
    auto *form = new QFormLayout(fields);
    auto *code = new QComboBox(fields);
    code->setObjectName(Q(std::string("ComboBox") + p.CodeKey));
    // The box is editable because its one item is just the default. What counts is the text, so it
    // is stored as TextBox: loaded with setEditText and saved from currentText, with no search
    // among the items.
    code->setEditable(true);
    code->addItem(CpToQt(p.CodeDefault));
    code->setCurrentIndex(0);
    // Dropping the first three characters of the key leaves the row number: R1s020 gives "020".
    form->addRow(CpToQt(std::string(p.CodeKey).substr(3) + " Код бюджетной классификации"), code);
    FStored.push_back({p.CodeKey, code, TFieldKind::TextBox});
    // The sums from the appendices.
    const std::string stem = std::string(p.Name).substr(std::string("TabSheetR1_").size());
    // None of the window's own buttons is a default one: Qt would make the first the dialog's
    // default, and Enter in a sum would take the appendix's sums over it.
    QPushButton *take =
        LxButtonMake(fields, ("BitBtnR1_" + stem).c_str(),
                     stem == "OSS" ? "Вз&ять из Приложения 2" : "Вз&ять из Приложения 1", {});
    // The stem is captured by value, as the click comes long after the loop. Whatever is neither
    // OPS nor OMS goes to the social insurance handler, so a new page with a budget code needs a
    // branch of its own.
    connect(take, &QPushButton::clicked, this, [this, stem] {
      if (stem == "OPS")
        BitBtnR1_OPSClick();
      else if (stem == "OMS")
        BitBtnR1_OMSClick();
      else
        BitBtnR1_OSSClick();
    });
    form->addRow(take);
    for (const auto &[prefix, caption] : p.Rows) {
      form->addRow(new QLabel(CpToQt(caption), fields));
      for (size_t m = 0; m < 4; ++m)
        form->addRow(
            CpToQt(MonthCaptions[m]),
            StoredEdit(fields, std::string(prefix) + MonthSuffixes[m], TFieldKind::Amount));
    }
  }
  for (const TAppendixPage &a : Appendices) {
    const std::string n = StrOfInt(a.Number);
    QWidget *sheet = inner(("TabSheetR1P" + n).c_str(), AppendixCaption(a.Number));
    sheet->setObjectName(Q("TabSheetR1P" + n));
    // Appendices 1 and 2 have no presence mark of their own; they are shown and hidden together
    // with the whole section. Here an empty host is enough, as ListsBuild finds PanelR1P1 by its
    // name and puts the list on it.
    if (a.Number == 1) {
      auto *l = new QVBoxLayout(sheet);
      auto *host = new QWidget(sheet);
      host->setObjectName(QStringLiteral("PanelR1P1"));
      l->addWidget(host, 1);
      continue;
    }
    if (a.Number == 2) {
      Appendix2Build(sheet);
      continue;
    }
    auto *l = new QVBoxLayout(sheet);
    QCheckBox *mark =
        PresenceMake(sheet, ("CheckBoxR1P" + n + "ok").c_str(), "Присутствует &в расчете", a.Built);
    l->addWidget(mark);
    // Hidden like its mark is unticked. LoadFields shows it when the card holds the mark, a click
    // when the user sets it.
    QWidget *panelP = PresencePanel(sheet, "PanelR1P" + n, false);
    l->addWidget(panelP, 1);
    if (!a.Built)
      continue;
    // The mark is entered before the fields of its appendix, so in the card its key comes first.
    // For appendix 9 this key is also the point at which SaveFields writes the list.
    FStored.push_back({"R1P" + n + "ok", mark, TFieldKind::Flag});
    // The appendix 9 list stands on the panel that its mark shows and hides.
    if (a.Number == 9)
      continue;
    auto *grid = new QGridLayout(panelP);
    if (a.Number == 5) {
      grid->addWidget(new QLabel(CpToQt("По итогам 9-ти месяцев года, предшествующего текущему "
                                        "расчетному периоду"),
                                 panelP),
                      0, 1);
      grid->addWidget(
          new QLabel(CpToQt("По итогам текущего отчетного (расчетного) периода"), panelP), 0, 2);
      const std::pair<const char *, TFieldKind> rows[] = {{"010", TFieldKind::Integer},
                                                          {"020", TFieldKind::Integer},
                                                          {"030", TFieldKind::Integer},
                                                          {"040", TFieldKind::Amount},
                                                          {"050", TFieldKind::Text}};
      // Column k2 first, then k3, in the stored order.
      for (const char *col : {"k2", "k3"})
        for (size_t r = 0; r < std::size(rows); ++r) {
          const std::string key = std::string("R1P5s") + rows[r].first + col;
          grid->addWidget(new QLabel(CpToQt(rows[r].first), panelP), int(r) + 1, 0);
          QLineEdit *e = StoredEdit(panelP, key, rows[r].second);
          // The register date of the current period steps like the document date.
          if (key == "R1P5s050k2")
            EditKeyPressSet(e, kit::DateStepKeys);
          grid->addWidget(e, int(r) + 1, std::string(col) == "k2" ? 1 : 2);
        }
      QPushButton *share = LxButtonMake(panelP, "ButtonR1P5s040k1", "040", {});
      connect(share, &QPushButton::clicked, this, [this] { R1P5Share(); });
      grid->addWidget(share, 4, 3);
    } else {
      const std::pair<const char *, TFieldKind> rows[] = {
          {"060", TFieldKind::Integer}, {"070", TFieldKind::Integer}, {"080", TFieldKind::Amount}};
      for (size_t r = 0; r < std::size(rows); ++r) {
        grid->addWidget(new QLabel(CpToQt(rows[r].first), panelP), int(r), 0);
        grid->addWidget(
            StoredEdit(panelP, std::string("R1P6s") + rows[r].first + "k2", rows[r].second), int(r),
            1);
      }
      QPushButton *share = LxButtonMake(panelP, "ButtonR1P6s080k1", "080", {});
      connect(share, &QPushButton::clicked, this, [this] { R1P6Share(); });
      grid->addWidget(share, 2, 2);
    }
  }
  PageControlR1->setCurrentIndex(0);
  // A page chosen leaves the focus on its page control.
  connect(PageControlR1, &QTabWidget::currentChanged, PageControlR1,
          [this] { PageControlR1->setFocus(); });
}

// Lays out appendix 2 on a grid where column c has its cells in grid column 2c + 1 and its "<"
// buttons in 2c + 2, after the captions in column 0. For q, with c = 2, that is 5 and 6. The last
// pair is 11 and 12, so the grid is 13 columns wide, which is the span given to the bar of row
// buttons.
void TFormMain::Appendix2Build(QWidget *Page) {
  QWidget *fields = nullptr;
  ScrollPage(Page, fields)->setObjectName(QStringLiteral("ScrollBoxR1P2"));
  auto *grid = new QGridLayout(fields);
  auto *priznak = new QComboBox(fields);
  priznak->setObjectName(QStringLiteral("ComboBoxR1P2Priznak"));
  for (const char *item : PriznakItems)
    priznak->addItem(CpToQt(item));
  priznak->setCurrentIndex(0);
  grid->addWidget(new QLabel(CpToQt("Признак выплат"), fields), 0, 0);
  grid->addWidget(priznak, 0, 1, 1, 3);
  FStored.push_back({"R1P2Priznak", priznak, TFieldKind::Code});
  for (int c = 0; c < 6; ++c) {
    auto *head = new QLabel(CpToQt(Appendix2Headers[c]), fields);
    head->setObjectName(Q(std::string("LabelR1P2Head") + Appendix2Columns[c]));
    head->setWordWrap(true);
    head->setAlignment(Qt::AlignCenter);
    grid->addWidget(head, 1, 2 * c + 1);
    auto *number = new QLabel(CpToQt(Appendix2Numbers[c]), fields);
    number->setObjectName(Q(std::string("LabelR1P2Col") + Appendix2Columns[c]));
    number->setAlignment(Qt::AlignCenter);
    grid->addWidget(number, 2, 2 * c + 1);
  }
  // The captions take the free width and wrap; the cells keep a width for their amounts.
  grid->setColumnStretch(0, 1);
  grid->setColumnMinimumWidth(0, 260);
  int line = 3;
  for (const TAppendix2Row &r : Appendix2Rows) {
    auto *caption = new QLabel(CpToQt(std::string(r.Code) + " " + r.Caption), fields);
    caption->setObjectName(Q(std::string("LabelR1P2s") + r.Code));
    caption->setWordWrap(true);
    grid->addWidget(caption, line, 0);
    // Row 010 counts people, so it takes integers and gets no calculation buttons.
    const bool count = std::string(r.Code) == "010";
    const TFieldKind kind = count ? TFieldKind::Integer : TFieldKind::Amount;
    for (int c = 0; c < 6; ++c) {
      const std::string col = Appendix2Columns[c];
      grid->addWidget(StoredEdit(fields, std::string("R1P2s") + r.Code + col, kind), line,
                      2 * c + 1);
      // The "<" buttons belong to the columns y and q, whose handlers are R1P2ColumnY and
      // R1P2ColumnQ. The other four columns have cells alone.
      if (count || (col != "y" && col != "q"))
        continue;
      QPushButton *b =
          LxButtonMake(fields, (std::string("ButtonR1P2s") + r.Code + col).c_str(), "<", {});
      b->setMaximumWidth(24);
      // The handler keeps its own copies of row and column, because it runs on a click, when the
      // loop variables are gone.
      const std::string row = r.Code;
      connect(b, &QPushButton::clicked, this, [this, row, col] {
        if (col == "y")
          R1P2ColumnY(row);
        else
          R1P2ColumnQ(row);
      });
      grid->addWidget(b, line, 2 * c + 2);
    }
    ++line;
  }
  grid->addWidget(new QLabel(CpToQt("Признак <***>"), fields), line, 0);
  for (int c = 0; c < 6; ++c) {
    auto *sign = new QComboBox(fields);
    sign->setObjectName(Q(std::string("ComboBoxR1P2s09A") + Appendix2Columns[c]));
    for (const char *item : SignItems)
      sign->addItem(CpToQt(item));
    sign->setCurrentIndex(0);
    grid->addWidget(sign, line, 2 * c + 1);
    // The keys run from R1P2s09Ay to R1P2s09Am3. PagesBuild recognises them by the beginning
    // R1P2s09A and leaves these boxes out of the change marking, so another key with that
    // beginning would be left out too.
    FStored.push_back({std::string("R1P2s09A") + Appendix2Columns[c], sign, TFieldKind::Code});
  }
  // The rows that follow from other rows.
  const std::pair<const char *, void (TFormMain::*)()> rowButtons[] = {
      {"050", &TFormMain::R1P2Row050},
      {"060", &TFormMain::R1P2Row060},
      {"090", &TFormMain::R1P2Row090}};
  auto *rowBar = new QHBoxLayout;
  for (const auto &[code, handler] : rowButtons) {
    QPushButton *b =
        LxButtonMake(fields, (std::string("ButtonR1P2s") + code + "a2").c_str(), code, {});
    // The pointer to the method is copied into the handler and called on this window, so a further
    // row button takes just one more line in the table.
    connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    rowBar->addWidget(b);
  }
  rowBar->addStretch(1);
  grid->addLayout(rowBar, line + 1, 0, 1, 13);
}

// Builds section 2 hidden and with a mark the user cannot set, since the place code decides
// whether the section is there. Its mark is not entered in FStored: LoadFields does not read it,
// and SaveFields writes it as R2ok separately. The rest follows the pattern of section 1, with the
// list's host PanelR2P1 left for ListsBuild.
void TFormMain::Section2Build(QWidget *Page) {
  auto *layout = new QVBoxLayout(Page);
  auto *head = new QHBoxLayout;
  layout->addLayout(head);
  CheckBoxR2ok = PresenceMake(Page, "CheckBoxR2ok", "Пр&исутствует в расчете", false);
  head->addWidget(CheckBoxR2ok);
  LabelR2okMsg = new QLabel(Page);
  LabelR2okMsg->setObjectName(QStringLiteral("LabelR2okMsg"));
  head->addWidget(LabelR2okMsg, 1);
  QWidget *panel = PresencePanel(Page, "PanelR2", false);
  layout->addWidget(panel, 1);
  auto *pl = new QVBoxLayout(panel);
  auto *form = new QFormLayout;
  pl->addLayout(form);
  auto *oktmo = new QLineEdit(panel);
  oktmo->setObjectName(QStringLiteral("EditR2OKTMO"));
  form->addRow(CpToQt("010 Код по ОКТМО"), oktmo);
  FStored.push_back({"R2_OKTMO", oktmo, TFieldKind::Text});
  const std::tuple<const char *, const char *, const char *, const char *> rows[] = {
      {"R2s020", "182 1 02 02140 06 1110 160", "R2s030",
       "030 Сумма страховых взносов на обязательное пенсионное страхование"},
      {"R2s040", "182 1 02 02103 08 1013 160", "R2s050",
       "050 Сумма страховых взносов на обязательное медицинское страхование"}};
  for (const auto &[codeKey, codeDefault, sumKey, caption] : rows) {
    auto *code = new QComboBox(panel);
    code->setObjectName(Q(std::string("ComboBox") + codeKey));
    code->setEditable(true);
    code->addItem(CpToQt(codeDefault));
    code->setCurrentIndex(0);
    // As in section 1, the row number is cut from the key: R2s040 gives "040".
    form->addRow(CpToQt(std::string(codeKey).substr(3) + " Код бюджетной классификации"), code);
    FStored.push_back({codeKey, code, TFieldKind::TextBox});
    form->addRow(CpToQt(caption), StoredEdit(panel, sumKey, TFieldKind::Amount));
  }
  auto *heading = new QLabel(CpToQt("Приложение &1 Расчет сумм страховых взносов, подлежащих "
                                    "уплате за главу и членов крестьянского (фермерского) "
                                    "хозяйства к разделу 2"),
                             panel);
  heading->setObjectName(QStringLiteral("LabelR2P1a"));
  heading->setWordWrap(true);
  pl->addWidget(heading);
  auto *host = new QWidget(panel);
  host->setObjectName(QStringLiteral("PanelR2P1"));
  // A label's "&" works as a shortcut once the label has a buddy, and the shortcut leads to that
  // buddy. Without one the sign would be shown in the heading as it stands.
  heading->setBuddy(host);
  pl->addWidget(host, 1);
}

void TFormMain::ListsBuild() {
  // The lists stand on panels found by object name, so renaming one of the four panels in the
  // section builders would hand a null parent to its list. Columns, row stores and handlers are
  // all set before the Fill at the end, because filling calls OnFill, which sets the columns.
  MasterR1P1 = std::make_unique<TLxMaster>(findChild<QWidget *>(QStringLiteral("PanelR1P1")));
  MasterR1P9 = std::make_unique<TLxMaster>(findChild<QWidget *>(QStringLiteral("PanelR1P9")));
  MasterR2P1 = std::make_unique<TLxMaster>(findChild<QWidget *>(QStringLiteral("PanelR2P1")));
  MasterR3 = std::make_unique<TLxMaster>(findChild<QWidget *>(QStringLiteral("PanelR3")));
  const std::pair<TLxMaster *, const std::vector<TListColumn> *> tables[] = {
      {MasterR1P1.get(), &R1P1Columns()},
      {MasterR1P9.get(), &R1P9Columns()},
      {MasterR2P1.get(), &R2P1Columns()},
      {MasterR3.get(), &R3Columns()}};
  for (const auto &[master, table] : tables) {
    // The columns are worked out once and kept inside the handler, which runs again whenever the
    // list is filled.
    master->OnFill = fns::ListFillWaiting(
        [columns = ColumnsOf(*table)](TLxMaster *, TLxColLi *l) { l->ColumnsSet(columns); });
    // The sort marks and the entry picture; section 3 also marks the cards whose zero sums go
    // into the calculation.
    if (master == MasterR3.get())
      LxStandardPicturesFill(*master->ColLi, {QStyle::SP_ArrowUp, QStyle::SP_ArrowDown,
                                              QStyle::SP_FileIcon, QStyle::SP_DialogApplyButton});
    else
      LxCardPicturesFill(*master->ColLi);
  }
  ListsR1P1 = std::make_unique<TRowStore>(
      TRowGroup{.Keys = R1P1Keys(), .Cells = CellsOf(R1P1Columns())}, MasterR1P1.get());
  ListsR1P9 = std::make_unique<TRowStore>(
      TRowGroup{.Keys = R1P9Keys(), .Cells = CellsOf(R1P9Columns())}, MasterR1P9.get());
  ListsR2P1 = std::make_unique<TRowStore>(
      TRowGroup{.Keys = R2P1Keys(), .Cells = CellsOf(R2P1Columns())}, MasterR2P1.get());
  ListsR3 = std::make_unique<TRowStore>(TRowGroup{.Keys = R3Keys(), .Cells = CellsOf(R3Columns())},
                                        MasterR3.get());
  // Dates are stored as YYYYMMDD and shown as DD.MM.YYYY; a card without its own date shows
  // the title page's after "= ".
  MasterR2P1->OnCellText = [](TLxMaster *, TLxColLi *, int Col, int, std::string &Text) {
    // The numbers are positions in R2P1Columns, counted from 0. Moving a column there means
    // changing them here, and the same goes for the numbers used with section 3 below.
    if (Col == 7 || Col == 8)
      Text = YMDToDateText(Text, Text);
  };
  MasterR3->OnCellText = [this](TLxMaster *, TLxColLi *, int Col, int, std::string &Text) {
    // The date taken from the title page is read from its field when a cell is drawn, not copied
    // into the row. Column 11 loses its text because OnCellImage shows a picture in its place.
    if (Col == 12)
      Text = YMDToDateText(Text, "= " + TextOf(Sender->Fields.Edit("EditDate")));
    else if (Col == 0 || Col == 11)
      Text.clear();
  };
  MasterR3->ColLi->OnCellImage = [this](TLxColLi *, int Col, int Row, int &Image) {
    // Image 3 is the apply button's picture, the fourth in the set filled above when counting from
    // 0. The comparison is made by number, and a value that differs from 0 gets the picture.
    if (Col == 11 && NumStrCompareSigned(ListsR3->Value(Row, "R3_QZeroOK"), "0") != 0)
      Image = 3;
  };
  // The renumbering of section 3 on the list's own button panel.
  EditRenumR3 = new QLineEdit(MasterR3->PanelButton);
  EditRenumR3->setObjectName(QStringLiteral("PanelR3LxMasterEditRenum"));
  // The list's button panel is used with fixed places: the edit stands at 92 pixels from its top
  // and the button at 116, both 100 wide.
  EditRenumR3->setGeometry(4, 92, 100, EditRenumR3->sizeHint().height());
  TextSet(EditRenumR3, "1");
  HintSet(EditRenumR3, "Начальный номер для перенумерации сведений");
  EditKeyPressSet(EditRenumR3, EditKeyDigits);
  BitBtnRenumR3 = LxButtonMake(MasterR3->PanelButton, "PanelR3LxMasterBitBtnRenum", "Нумерация",
                               "Перенумеровать сведения");
  BitBtnRenumR3->setGeometry(4, 116, 100, BitBtnRenumR3->sizeHint().height());
  BitBtnRenumR3->setIcon(LxStandardIcon(style(), QStyle::SP_BrowserReload));
  connect(BitBtnRenumR3, &QPushButton::clicked, this, [this] { R3Renumber(); });
  MasterR1P1->OnAdd = [this](TLxMaster *) { R1P1Add(); };
  MasterR1P1->OnEdit = [this](TLxMaster *) { R1P1Edit(); };
  // Deleting is the same for the four lists, so they share ListDelete and differ in the store they
  // give it; adding and editing go to a method per list.
  MasterR1P1->OnDelete = [this](TLxMaster *) { ListDelete(*ListsR1P1); };
  MasterR1P9->OnAdd = [this](TLxMaster *) { R1P9Add(); };
  MasterR1P9->OnEdit = [this](TLxMaster *) { R1P9Edit(); };
  MasterR1P9->OnDelete = [this](TLxMaster *) { ListDelete(*ListsR1P9); };
  MasterR2P1->OnAdd = [this](TLxMaster *) { R2P1Add(); };
  MasterR2P1->OnEdit = [this](TLxMaster *) { R2P1Edit(); };
  MasterR2P1->OnDelete = [this](TLxMaster *) { ListDelete(*ListsR2P1); };
  MasterR3->OnAdd = [this](TLxMaster *) { R3Add(); };
  MasterR3->OnEdit = [this](TLxMaster *) { R3Edit(); };
  MasterR3->OnDelete = [this](TLxMaster *) { ListDelete(*ListsR3); };
  for (TLxMaster *m : {MasterR1P1.get(), MasterR1P9.get(), MasterR2P1.get(), MasterR3.get()}) {
    ListPanelDress(*m);
    m->Fill();
    // The totals row under the list: the count of entries and the sums.
    m->ColLi->HeaderDown->show();
    m->ColLi->HeaderDown->setEnabled(true);
    m->ColLi->OnSelectionChange(m->ColLi);
  }
}

// ---- change marking -----------------------------------------------------------------------------

void TFormMain::ChangeLockUp() {
  // The lock is a counter and not a flag, because locked stretches nest: RunReport holds one while
  // ExecuteValuesPut takes another. It stops at its maximum, since wrapping round to 0 would
  // unlock the marking.
  if (ChangeLockCount < std::numeric_limits<uint32_t>::max())
    ++ChangeLockCount;
}

void TFormMain::ChangeLockDown() {
  // At 0 the counter stays where it is. An unsigned step below it would give 4294967295 and leave
  // the marking locked.
  if (ChangeLockCount > 0)
    --ChangeLockCount;
}

void TFormMain::ChangedMark() {
  // Under the lock the call is dropped, not put off: a change made then is not marked later when
  // the lock goes.
  if (ChangeLockCount == 0)
    Changed = true;
}

void TFormMain::ChangedClear() {
  // The lock works in both directions. While it is held, a mark that was set earlier cannot be
  // taken away either.
  if (ChangeLockCount == 0)
    Changed = false;
}

void TFormMain::EditsExitRun() {
  // Runs the leaving rules of the edits without moving the focus, for values that code has just
  // set and for a field the user is still in. findChildren goes through the whole tree, so the
  // sender's edits and those inside the editable combo boxes are passed as well.
  for (QLineEdit *e : findChildren<QLineEdit *>())
    EditExitRun(e);
}

// ---- fields -------------------------------------------------------------------------------------

QWidget *TFormMain::Field(const std::string &Name) const {
  // Looks through the whole tree of children and gives null for an unknown name. The names
  // therefore have to be unique within the window, the lists and the title page included.
  return findChild<QWidget *>(CpToQt(Name));
}

// An unknown name gives an empty string, the same as an empty field, so a misspelt name raises no
// error here.
std::string TFormMain::FieldText(const std::string &Name) const {
  QWidget *w = Field(Name);
  // Combo boxes are tried first, as their text is the current text. The cast accepts null and
  // gives null back, so a control that was not found needs no test before it.
  if (auto *combo = qobject_cast<QComboBox *>(w))
    return StrTrim(QtToCp(combo->currentText()));
  return w ? TextTrimmedOf(w) : std::string();
}

void TFormMain::FieldTextSet(const std::string &Name, const std::string &Text) {
  if (QWidget *w = Field(Name))
    TextSet(w, Text);
}

void TFormMain::BitBtnFileClick() {
  BitBtnFile->setFocus();
  // Errors stop the making of a file without a choice, while BitBtnOKClick lets the user save the
  // calculation with them.
  if (!CheckReport())
    return;
  BitBtnFile->setEnabled(false);
  {
    // The values are handed over as a call and not as a finished set, so they are read from the
    // fields when the file window asks for them. The braces end the life of that window before the
    // button is enabled again.
    TFormMainFile file(
        this, [this] { return MainFileValues(*this); }, FileGuid, Host.Globals());
    file.ModalShow();
  }
  BitBtnFile->setEnabled(true);
  BitBtnFile->setFocus();
}

// Gets the panel from the mark's name: "CheckBoxR1P5ok" loses "CheckBoxR" and everything from "ok"
// on, which leaves "1P5" and leads to PanelR1P5. A mark without such a panel does nothing. The
// change mark is not touched here, so code may call this after setting a mark by itself.
void TFormMain::CheckBoxR_okClick(QCheckBox *Box) {
  std::string s = QtToCp(Box->objectName());
  s = StrBefore(s.substr(std::string("CheckBoxR").size()), "ok");
  if (QWidget *panel = Field("PanelR" + s))
    panel->setVisible(Box->isChecked());
}

// Sets what follows from the place code without touching the marks: whether the user may change
// the mark of section 1, and both messages. LoadFields ends with this call and not with
// ComboBoxKodPlaceChange, which for a place other than 124 would set the mark of section 1 over
// the one just read.
void TFormMain::ComboBoxKodPlaceEnter() {
  const bool farm = Sender->Code("ComboBoxKodPlace") == "124";
  CheckBoxR1ok->setEnabled(farm);
  TextSet(LabelR1okMsg, farm ? "Раздел 1 может отсутствовать (\"Код места\" = \"124\")."
                             : "Раздел 1 должен быть (\"Код места\" НЕ \"124\").");
  TextSet(LabelR2okMsg, farm ? "Раздел 2 должен быть (\"Код места\" = \"124\")."
                             : "Раздел 2 отсутствует (\"Код места\" НЕ \"124\").");
}

// Carries out the rule when the place changes. Any code but 124, an empty one included, forces
// section 1 in and section 2 out. For 124 section 2 is forced in, while section 1 keeps the mark
// it had, because there the user may choose. With 214 changed to 124, for example, both sections
// end up present.
void TFormMain::ComboBoxKodPlaceChange() {
  ChangedMark();
  ComboBoxKodPlaceEnter();
  if (Sender->Code("ComboBoxKodPlace") != "124") {
    CheckBoxR1ok->setChecked(true);
    CheckBoxR_okClick(CheckBoxR1ok);
    CheckBoxR2ok->setChecked(false);
  } else
    CheckBoxR2ok->setChecked(true);
  // Serves both branches, which have just set the mark of section 2 by code and so sent no click.
  CheckBoxR_okClick(CheckBoxR2ok);
}

// ---- the card -----------------------------------------------------------------------------------

void TFormMain::LoadFields(TLxBase &Record) {
  // The title page is read first and the lists last, under the lock, so that filling the fields is
  // not taken for the user's edits. What happens to a missing key depends on the kind: a flag is
  // cleared, while boxes and edits keep the defaults they were built with.
  ChangeLockUp();
  Sender->Load(Record);
  // A key the card lacks leaves the field's own text, trimmed as every value read is.
  for (TLxField &f : Sender->Fields.Fields())
    if (f.Row->Key && qobject_cast<QLineEdit *>(f.Control) && !Record.ItemFind(f.Row->Key))
      TextSet(f.Control, TextTrimmedOf(f.Control));
  for (const TStoredField &f : FStored) {
    const bool present = Record.ItemFind(f.Key);
    const std::string value = StrTrim(Record.FieldGet(f.Key, ""));
    switch (f.Kind) {
    case TFieldKind::Flag: {
      auto *box = static_cast<QCheckBox *>(f.Control);
      // Whatever text is stored, the mark is set by its not being empty. SaveFields keeps to this
      // by writing "1" or an empty string.
      box->setChecked(!value.empty());
      CheckBoxR_okClick(box);
      break;
    }
    case TFieldKind::Code:
      if (present) {
        auto *combo = static_cast<QComboBox *>(f.Control);
        combo->setCurrentIndex(ComboCodeFind(combo, value));
      }
      break;
    case TFieldKind::TextBox:
      if (present)
        static_cast<QComboBox *>(f.Control)->setEditText(CpToQt(value));
      break;
    default:
      // The stored text goes through the same rule as a typed one, so amounts and integers look
      // alike however the card holds them. The cast below relies on the remaining kinds, Text,
      // Integer and Amount, being used with line edits.
      TextSet(f.Control, present ? value : TextTrimmedOf(f.Control));
      EditExitRun(static_cast<QLineEdit *>(f.Control));
    }
  }
  for (TRowStore *s : {ListsR1P1.get(), ListsR1P9.get(), ListsR2P1.get(), ListsR3.get()})
    s->Load(Record);
  // The lock is given back before the rules run. When RunReport is opening the window its own lock
  // is still held, the counter having gone from 1 to 2 and back to 1, so what the rules set is not
  // marked then either.
  ChangeLockDown();
  Sender->RulesApply();
  ComboBoxKodPlaceEnter();
}

// Writes the title page, then the fields in the order of FStored with the groups of the lists set
// in between. For a full card the sequence is the sender, BefOK, section 1 up to R1s123, the
// appendix 1 list, the other appendices up to R1P9ok, the appendix 9 list with R2ok, section 2 and
// the two remaining lists.
void TFormMain::SaveFields(TLxBase &Record) {
  Sender->Save(Record);
  // The two flags see to it that a group is written once, whether its key came up in the loop or
  // the closing call with an empty name had to write it.
  bool r1p1 = false, r1p9 = false;
  // The field after which a group stands, or "" for those not written yet.
  const auto groups = [&](const std::string &After) {
    if (!r1p1 && (After.empty() || After == "R1s123")) {
      ListsR1P1->Save(Record);
      r1p1 = true;
    }
    if (!r1p9 && (After.empty() || After == "R1P9ok")) {
      ListsR1P9->Save(Record);
      // Section 2's mark follows the place code and is written for the file's readers only.
      Record.FieldSet("R2ok", CheckBoxR2ok->isChecked() ? "1" : "");
      r1p9 = true;
    }
  };
  for (const TStoredField &f : FStored) {
    std::string value;
    switch (f.Kind) {
    case TFieldKind::Flag:
      value = static_cast<QCheckBox *>(f.Control)->isChecked() ? "1" : "";
      break;
    case TFieldKind::Code:
      ComboCodeGet(static_cast<QComboBox *>(f.Control), "", value);
      break;
    case TFieldKind::TextBox:
      value = StrTrim(QtToCp(static_cast<QComboBox *>(f.Control)->currentText()));
      break;
    default:
      value = TextTrimmedOf(f.Control);
    }
    // Done for an empty value too, so that clearing a field reaches the card instead of leaving
    // the earlier value there.
    Record.FieldSet(f.Key, value);
    // Each list's group follows the fields it belongs to, so the card's names stand in the
    // window's order: appendix 1 after section 1, appendix 9 and section 2's mark after its
    // presence, section 2's list and section 3 last.
    if (f.Key == "R1s123" || f.Key == "R1P9ok")
      groups(f.Key);
  }
  // Picks up the groups whose key did not come up in the loop. If R1s123 were renamed, say, the
  // appendix 1 list would still be written, though after the fields of section 2.
  groups("");
  ListsR2P1->Save(Record);
  ListsR3->Save(Record);
}

// ---- running ------------------------------------------------------------------------------------

void TFormMain::ExecuteValuesPut() {
  // Puts the register's values on the title page. The period alone is set under the lock; the
  // year, number and date are set in the open, so a difference from the field marks the
  // calculation changed. Text equal to what is there sends no signal: a stored year of 2018 met by
  // 2018 leaves the mark alone.
  TextSet(Sender->Fields.Edit("EditYear"), Values[dvYear]);
  // Choosing the period item is no change of the user's.
  ChangeLockUp();
  Sender->CodeSet("ComboBoxPeriod", Values[dvPeriod]);
  ChangeLockDown();
  // The register keeps the correction number in its status slot, so dvStatus is right here.
  TextSet(Sender->Fields.Edit("EditNum"), Values[dvStatus]);
  Sender->DateSet(Values[dvDate]);
}

// Opens the window on the card and returns true when it was closed by saving. The register's
// values are put in twice: before the reading, under the lock, to serve a new card, and after it,
// unlocked, to override what the card held. The organisation is held for the whole time, and both
// ways out after that release it.
bool TFormMain::RunReport() {
  // A missing card starts from the defaults; one that is there but cannot be read would
  // show defaults that a save then writes over it: such a document does not open.
  bool found = false;
  {
    TLxBase base;
    // The probe tells three cases apart. An opened base without the card leaves found false, and
    // the window starts from its defaults. An opened base with the card gives true. A base that
    // does not open counts as found, so that a failed reading below ends in the message. The base
    // is closed again before the real reading.
    const bool opened = Ini.OpenAndFind(base, "К", "Основные", found);
    if (opened)
      base.BaseClose();
    else
      found = true;
  }
  ChangeLockUp();
  Sender->Firm.Hold();
  Sender->FirmDataShow(true);
  ExecuteValuesPut();
  const bool read = Ini.CardLoadCall();
  // A failed reading matters only for a card that is there; a new one goes on. The lock and the
  // hold on the organisation are given back before the message.
  if (found && !read) {
    ChangeLockDown();
    Sender->Firm.Release();
    MsgCancelTextLast("Внимание!", "Отмена",
                      "\rОшибка чтения файла:\r" + Ini.FileName() +
                          "\rПовторите попытку после устранения причин.\r");
    return false;
  }
  // Brings the fields into their normal form while the lock is still held, so that rewriting an
  // amount on opening does not count as a change.
  EditsExitRun();
  ChangeLockDown();
  // The register's year, period, correction number and date win over the stored ones; a
  // different year, number or date marks the calculation changed.
  ExecuteValuesPut();
  // The memo explains the period as the window opens.
  Sender->MemoForm->setPlainText(Sender->Fields.Combo("ComboBoxPeriod")->currentText());
  PageControl1->setCurrentIndex(0);
  PageControl1->setFocus();
  const bool saved = UiModalShow(this) == mrOK;
  Sender->Firm.Release();
  return saved;
}

void TFormMain::BitBtnOKClick() {
  BitBtnOK->setFocus();
  // Pressing the button by its shortcut or by code need not have run the leaving rules, so they
  // are run here, before the check and the writing read the fields.
  EditsExitRun();
  // The message comes up only when the check has failed. Its mrOK stands for "Вернуться", so that
  // answer goes back to the window, and the other one carries on to the saving in spite of the
  // errors.
  if (!CheckReport() &&
      MsgOKCancelTextLast("Внимание", "Вернуться", "Сохранить",
                          "\rОбнаружены ОШИБКИ!\r\rВернуться к реботе с документом\rили "
                          "сохранить документ в таком виде?\r") == mrOK)
    return;
  // The card is written while the window is open: a failed write keeps it with the values
  // (house decision 8).
  if (!fns::TaxCardWrite(Ini, *Sender, Values))
    return;
  // Cleared before the closing, because done looks at Changed and would otherwise treat the
  // calculation just written as having unsaved changes.
  ChangedClear();
  done(mrOK);
}

// Saving, cancelling and reject come together here. TaxCloseKept is given the result and the
// change flag; when it returns true the window stays open, otherwise the base class closes it.
void TFormMain::done(int Result) {
  if (!fns::TaxCloseKept(Result, Changed, BitBtnOK))
    TLxFormMain::done(Result);
}

// Esc and the window's close box reach a Qt dialog as reject. Passing them on as a click gives
// them the path of the cancel button, with its change of focus and the question in done.
void TFormMain::reject() { BitBtnCancel->click(); }

// The four buttons at the panel's ends share one width: a quarter of the free width, at most
// 100 pixels.
void TFormMain::resizeEvent(QResizeEvent *Event) {
  TLxFormMain::resizeEvent(Event);
  // The 16 pixels are the two margins of 8 set in PagesBuild. A window 1000 wide gives 246, cut to
  // 100; one 300 wide gives 71. The lower bound keeps a very narrow window from asking for a
  // negative width.
  const int s = std::clamp((width() - 16) / 4, 0, 100);
  // Fixing a width makes the layout work again, so nothing is done when the width already fits.
  // The minimum width is compared too, since the layout may have given the button this width
  // before it was fixed. One button stands for the four, as they are set together.
  if (BitBtnFile->width() == s && BitBtnFile->minimumWidth() == s)
    return;
  for (QPushButton *b : {BitBtnFile, BitBtnImport, BitBtnOK, BitBtnCancel})
    b->setFixedWidth(s);
  // Placed at once, so that the bar never shows the buttons over each other.
  layout()->activate();
}

// The timer is a child of Owner, which deletes it, while its handler holds a pointer to this
// object. The object therefore has to be there as long as the timer can fire, which the window
// ensures by keeping it as a member.
THelpBlink::THelpBlink(QPushButton *ButtonOf, QObject *Owner)
    : Button(ButtonOf), Timer(new QTimer(Owner)) {
  Timer->setObjectName(QStringLiteral("TimerHelpBlink"));
  Timer->setInterval(100);
  QObject::connect(Timer, &QTimer::timeout, Owner, [this] { Tick(); });
}

// May be called in the middle of a blink: the count and the timer start over, so typing a further
// digit prolongs the blinking instead of adding a second one.
void THelpBlink::Start() {
  Count = 0;
  Timer->setInterval(100);
  Timer->start();
}

// Even counts paint the button red and odd ones restore it, which makes ten flashes in 20 ticks.
// The 21st tick stops the timer and clears the style, about 2.3 seconds after the start: ten waits
// of 100 and ten of 120 milliseconds, then one more of 100.
void THelpBlink::Tick() {
  if (Count >= 20) {
    Timer->stop();
    Button->setStyleSheet(QString());
    Count = 0;
    return;
  }
  const bool red = Count % 2 == 0;
  Button->setStyleSheet(red ? QStringLiteral("color: red") : QString());
  ++Count;
  // Changing the interval of a running timer starts it again with the new one, so red lasts 120
  // milliseconds and the plain colour 100.
  Timer->setInterval(Timer->interval() == 100 ? 120 : 100);
}

// A zero number does not start the blinking, but neither does it stop one that is running; that
// ends by its own count.
void TFormMain::EditNumChange() {
  if (!NumStrIsZero(TextOf(Sender->Fields.Edit("EditNum"))))
    HelpBlink->Start();
}

void TFormMain::BitBtnHelpClick() {
  InfoSizedTextShow(
      "Разъяснения", "Закрыть", 600, 340, "",
      "\rОбобщенные рекомендации о порядке представления первичных и корректирующих "
      "сведений\rв Расчете (по состоянию на 26.07.2018).\r\r1. Для первичного Расчета в "
      "реквизите \"Номер корректировки\" указывается \"0\".\r\r2. Для уточненного Расчета в "
      "реквизите \"Номер корректировки\" указывается требуемый\rномер корректировки.\r  "
      "Уточненный Расчет может не содержать Разделы 3, если корректировка не затрагивает\rэти "
      "сведения (не исправляются и не дополняются) (пункт 1.2 Порядка заполнения \rРасчета), но "
      "на практике некоторые ФНС настаивают на том, чтобы в уточненный \rрасчет включались все "
      "Разделы 3, которые были представлены в первоначальном Расчете.\r  Таким образом, прежде "
      "чем формировать уточненный Расчет, лучше согласовать\rтребуемые корректировки с ФНС.\r\r  "
      "См. дополнительно обобщенные рекомендации заполнения Разделов 3 (кнопка \"?\"\rу "
      "реквизита \"Номер корректировки\" в окне добавления/исправления Раздела 3).");
}

// Numbers the entries of section 3 in the order that the store gives, from the number typed beside
// the button. With the order 2, 0, 1 and the start 5, row 2 gets 5, row 0 gets 6 and row 1 gets 7.
// An empty list changes nothing and leaves the change mark alone.
void TFormMain::R3Renumber() {
  int n = IntOfStr(TextOf(EditRenumR3));
  if (MsgOKCancelTextLast("Внимание!", "Выполнить", "Отменить",
                          "\rВыпонить перенумерацию сведений\rс номера \"" + StrOfInt(n) +
                              "\"?\r") != mrOK)
    return;
  // The order is copied before the first number is set, so the walk does not depend on what the
  // list does with its rows while R3_Number is being rewritten.
  const std::vector<int> order = ListsR3->Order();
  for (int row : order)
    ListsR3->ValueSet(row, "R3_Number", StrOfInt(n++));
  // Marked changed: the new numbers are the user's edit, and closing without the question
  // would drop them without a word (house decision 8).
  if (!order.empty())
    ChangedMark();
}

} // namespace insurancecontrib17a

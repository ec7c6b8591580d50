#include "forms/ndfl2/common/FormI050Job.h"

#include "forms/common/Host.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/PropertyImport.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxCardTold.h"
#include "framework/ui/LxInfo.h"
#include "framework/ui/LxScroll.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace ndfl2 {

namespace {

const char *const FontItems[] = {"0 - не печатать штрих-код", "1 - Code EAN13", "2 - EanGnivc"};
const char *const FaceItems[] = {"Юриди&ческое лицо", "Физическое ли&цо"};
const char *const FaceNames[] = {"RadioButtonUL", "RadioButtonFL"};
const char *const AgentTypeItems[] = {"1 - Юридическое лицо", "2 - Физическое лицо"};

const char *const HintINN = "Индивидуальный номер налогоплательщика";
const char *const HintKPP = "Код причины постановки на учет";

TFormI050Job &FormOf(TLxField &F) { return F.Rows->Form<TFormI050Job>(); }

// An untested field's note is empty, on its label and in the status line alike.
void NoteEmpty(TLxField &F) {
  F.Cleared();
  StatusLineShow(F.Control, "");
}

// An INN of Digits digits (10 or 12) shown on its information label.
void INNShow(TLxField &F, int Digits, bool Active) {
  if (!Active || Digits == 0) {
    NoteEmpty(F);
    return;
  }
  const std::string text = F.Text();
  const int32_t code = FormOf(F).INNCheck(text, Digits);
  F.Shown(code, INNCheckMessage(text, code));
}
void KPPShow(TLxField &F) {
  if (!F.Enabled()) {
    NoteEmpty(F);
    return;
  }
  const std::string text = F.Text();
  const int32_t code = KPPCheck(text);
  F.Shown(code, KPPCheckMessage(text, code));
}
// The agent's INN comes from the card and is always tested.
void AgentINNOwnShow(TLxField &F) { INNShow(F, FormOf(F).LegalEntity() ? 10 : 12, true); }
// An entrepreneur's KPP is not tested: its note is emptied, and the status line keeps what
// the INN's check told in it.
void AgentKPPOwnShow(TLxField &F) {
  if (FormOf(F).LegalEntity())
    FormOf(F).PayerKPPShow(F);
  else
    F.Cleared();
}
void AgentINNShow(TLxField &F) {
  const int type = FormOf(F).Combo("ComboBoxAgentType")->currentIndex();
  INNShow(F, type == 0 ? 10 : type == 1 ? 12 : 0, F.Enabled());
}
void LengthShow(TLxField &F) { F.Info->setText(CpToQt(StrOfInt(int32_t(F.Text().size())))); }

// The hints of the fields that the head edition leaves without one.
constexpr std::pair<const char *, const char *> FieldHintRows[] = {
    {"EditYear", "Год, за который предоставляется отчет"},
    {"EditSprav", "Номер, с которого начнется нумерация справок о доходах в отчете"},
    {"EditGUID", "Уникальный идентификатор файла (GUID)"},
    {"EditReestr", "Номер реестра"},
    {"RadioGroupFace", "Тип плательщика"},
    {"EditFirmName", "Полное наименование организации"},
    {"EditBusymanName", "Фамилия предпринимателя"},
    {"EditBusymanName1", "Имя предпринимателя"},
    {"EditBusymanName2", "Отчество предпринимателя"},
    {"EditTel", "Телефон плательщика"}};

// The rows of both pages: the family's with the edition's items and captions, and the
// edition's own rows on the agent's page before the signatory.
std::vector<TLxFieldRow> RowsOf(const TI050JobEdition &E) {
  // clang-format off
  std::vector<TLxFieldRow> rows = {
    // A fixed year is only shown: the edit is closed and grey, its label stays as the others.
    {.Name = "EditYear", .Label = "LabelYear", .Caption = "Отчетный год", .Line = 0, .Keys = EditKeyDigits,
     .Enable = E.YearFixed ? i5Never : 0, .Flags = E.YearFixed ? unsigned(LxLabelKept) : 0u},
    {.Name = "EditFNSA", .Label = "LabelFNSA", .Caption = "&1. Код инспекции ФНС (промежуточная)",
     .Hint = "Код инспекции ФНС, в которую предоставляется файл", .Line = 1, .Keys = EditKeyDigits},
    {.Name = "EditFNSK", .Label = "LabelFNSK", .Caption = "Код инспекции ФНС",
     .Hint = "Код инспекции ФНС, в которой агент состоит на учете", .Line = 2, .Keys = EditKeyDigits},
    {.Name = "EditSprav", .Label = "LabelSprav", .Caption = "&2. Начальный номер справок", .Line = 3,
     .Keys = EditKeyDigits},
    // Only shown: the edit is closed and grey, its label stays as the others.
    {.Name = "EditGUID", .Label = "LabelGUID", .Caption = "Уникальный идентификатор файла", .Line = 4,
     .Enable = i5Never, .Flags = LxLabelKept},
    {.Name = "ComboBoxPriznak", .Label = "LabelPriznak", .Caption = "&3. Признак справок", .Line = 5,
     .Kind = TLxFieldKind::Combo, .Items = E.SignItems},
    {.Name = "EditReestr", .Label = "LabelReestr", .Caption = "&4. Номер реестра", .Line = 6},

    {.Name = "RadioGroupFace", .Caption = " &1. ", .Host = 1, .Line = 0, .Span = 3,
     .Kind = TLxFieldKind::Radios, .Items = FaceItems, .ItemNames = FaceNames},
    {.Name = "EditFirmName", .Label = "LabelFirmName", .Caption = "Наименование организации",
     .Host = 1, .Line = 1, .Span = 3, .Enable = i5Legal},
    {.Name = "EditBusymanName", .Label = "LabelBusymanName", .Caption = "ФИО предпринимателя",
     .Host = 1, .Line = 2, .Enable = i5Person},
    {.Name = "EditBusymanName1", .Host = 1, .Line = 2, .Column = 2, .Enable = i5Person},
    {.Name = "EditBusymanName2", .Host = 1, .Line = 2, .Column = 3, .Enable = i5Person},
    // The card's INN is only read here: its edit is read-only in the window's colour (no
    // rule greys it), its label and note stay as the check colours them.
    {.Name = "EditINN", .Label = "LabelINN", .Caption = "&2. ИНН", .Info = "LabelINNInfo",
     .Hint = HintINN, .Host = 1, .Line = 3, .Keys = EditKeyDigits, .Check = AgentINNOwnShow},
    {.Name = "EditKPP", .Label = "LabelKPP", .Caption = "КПП", .Info = "LabelKPPInfo",
     .Hint = HintKPP, .Host = 1, .Line = 4, .Keys = EditKeyKPP, .Check = AgentKPPOwnShow,
     .Enable = i5Legal},
    {.Name = "EditTel", .Label = "LabelTel", .Caption = "&3. Телефон", .Host = 1, .Line = 5},
    {.Name = "EditOKTMO", .Label = "LabelOKTMO", .Caption = "ОКТМО", .Info = "LabelOKTMOinfo",
     .Host = 1, .Line = 6, .Keys = EditKeyDigits, .Check = LengthShow},
  };
  for (TLxFieldRow &row : rows) {
    const std::string name = row.Name ? row.Name : "";
    // Disabled, the other payer type's edits are out of the tab order as well.
    if ((row.Enable == i5Legal || row.Enable == i5Person) &&
        E.PayerEdits != TI050JobEdition::TPayerEdits::Open)
      row.Flags |= LxOffDisabled;
    // The numbers' hint is their check's: a label that only counts leaves the edit without one.
    if ((name == "EditINN" || name == "EditKPP") && E.AgentLengthInfo) {
      row.Check = LengthShow;
      row.Hint = nullptr;
    }
    if (name == "EditKPP" && E.KPPDigits)
      row.Keys = EditKeyDigits;
  }
  if (E.FieldHints)
    for (TLxFieldRow &row : rows)
      for (const auto &[name, hint] : FieldHintRows)
        if (row.Name && !row.Hint && std::string(row.Name) == name)
          row.Hint = hint;
  if (E.OfficeFNS) {
    rows[2] = {.Name = "EditFNS", .Label = "LabelFNS", .Caption = "&1. Код инспекции ФНС",
               .Hint = "Код инспекции ФНС, в которую предоставляются сведения", .Line = 2,
               .Keys = EditKeyDigits};
    rows.erase(rows.begin() + 1);
  } else if (E.OfficeOne) {
    // Only shown, as the year above it: its label stays as the others.
    rows[1] = {.Name = "EditFormat", .Label = "LabelFormat", .Caption = "Формат отчета", .Line = 1,
               .Keys = EditKeyDigits, .Enable = i5Never, .Flags = LxLabelKept};
    rows[2] = {.Name = "EditFNS", .Label = "LabelFNS", .Caption = "&1. Код инспекции ФНС", .Line = 2,
               .Keys = EditKeyDigits};
  }
  if (E.Territory == TI050JobEdition::TTerritory::Okato)
    rows.back() = {.Name = "EditOKATO", .Label = "LabelOKATO", .Caption = "ОКАТО", .Host = 1, .Line = 6};
  else if (E.Territory == TI050JobEdition::TTerritory::None)
    rows.pop_back();
  if (!E.RegisterRows)
    std::erase_if(rows, [](const TLxFieldRow &R) {
      const std::string name = R.Name;
      return name == "EditGUID" || name == "ComboBoxPriznak" || name == "EditReestr";
    });
  if (E.ScanFont)
    rows.insert(rows.begin() + (E.RegisterRows ? 7 : 4),
                {.Name = "ComboBoxScanFont", .Label = "LabelScanFont", .Caption = "&5. Шрифт для штрих-кода",
                 .Line = 7, .Kind = TLxFieldKind::Combo, .Items = FontItems});
  rows.insert(rows.end(), E.MoreRows.begin(), E.MoreRows.end());
  if (!E.Signatory)
    return rows;
  const int at = 7 + int(E.MoreRows.size());
  // The signers' edits that the signatory's kind rules out are disabled, out of the tab order,
  // not only read-only as the payer's are.
  constexpr unsigned SignerOff = LxOffDisabled;
  const std::vector<TLxFieldRow> signers = {
    {.Name = "ComboBoxPodpisant", .Label = "LabelPodpisant", .Caption = "Признак лица, подписавшего документ",
     .Host = 1, .Line = at, .Span = 3, .Kind = TLxFieldKind::Combo, .Items = E.SignerItems},
    {.Name = "EditPodpisant1Name0", .Label = "LabelPodpisant1Name0", .Caption = "Фамилия руководителя",
     .Host = 1, .Line = at + 1, .Enable = i5Head, .Flags = SignerOff},
    {.Name = "EditPodpisant1Name1", .Label = "LabelPodpisant1Name1", .Caption = "Имя руководителя",
     .Host = 1, .Line = at + 2, .Enable = i5Head, .Flags = SignerOff},
    {.Name = "EditPodpisant1Name2", .Label = "LabelPodpisant1Name2", .Caption = "Отчество руководителя",
     .Host = 1, .Line = at + 3, .Enable = i5Head, .Flags = SignerOff},
    {.Name = "EditPodpisant2Name0", .Label = "LabelPodpisant2Name0", .Caption = "Фамилия представителя",
     .Host = 1, .Line = at + 4, .Enable = i5Agent, .Flags = SignerOff},
    {.Name = "EditPodpisant2Name1", .Label = "LabelPodpisant2Name1", .Caption = "Имя представителя",
     .Host = 1, .Line = at + 5, .Enable = i5Agent, .Flags = SignerOff},
    {.Name = "EditPodpisant2Name2", .Label = "LabelPodpisant2Name2", .Caption = "Отчество представителя",
     .Host = 1, .Line = at + 6, .Enable = i5Agent, .Flags = SignerOff},
    {.Name = "EditAgentDoc", .Label = "LabelAgentDoc", .Caption = E.AgentDocCaption,
     .Host = 1, .Line = at + 7, .Span = 3, .Enable = i5Agent, .Flags = SignerOff},
    {.Name = "ComboBoxAgentType", .Label = "LabelAgentType", .Caption = "Представитель", .Host = 1,
     .Line = at + 8, .Kind = TLxFieldKind::Combo, .Items = AgentTypeItems, .Enable = i5Agent},
    {.Name = "EditAgentUL", .Label = "LabelAgentUL", .Caption = "Наименование организации-представителя",
     .Host = 1, .Line = at + 9, .Span = 3, .Enable = i5AgentFirm, .Flags = SignerOff},
    {.Name = "CheckBoxAgentINNKPP", .Caption = "В имени файла ИНН/КПП представителя", .Host = 1,
     .Line = at + 10, .Span = 3, .Kind = TLxFieldKind::Check, .Enable = i5Agent},
    {.Name = "EditAgentINN", .Label = "LabelAgentINN", .Caption = "ИНН представителя",
     .Info = "LabelAgentINNinfo", .Hint = HintINN, .Host = 1, .Line = at + 11, .Keys = EditKeyDigits,
     .Check = AgentINNShow, .Enable = i5AgentINN, .Flags = SignerOff},
    {.Name = "EditAgentKPP", .Label = "LabelAgentKPP", .Caption = "КПП представителя",
     .Info = "LabelAgentKPPinfo", .Hint = HintKPP, .Host = 1, .Line = at + 12, .Keys = EditKeyKPP,
     .Check = KPPShow, .Enable = i5AgentKPP, .Flags = SignerOff},
  };
  // clang-format on
  rows.insert(rows.end(), signers.begin(), signers.end());
  return rows;
}

// The edits and the parameters they hold as trimmed texts.
const TI050ControlKey TextKeys[] = {
    {"EditFirmName", "ПН"},     {"EditBusymanName", "ПФ"}, {"EditBusymanName1", "ПИ"},
    {"EditBusymanName2", "ПО"}, {"EditINN", "ПИНН"},       {"EditKPP", "ПКПП"},
    {"EditTel", "Пт"},
};
const TI050ControlKey OfficeTwoKeys[] = {{"EditFNSA", "FNSA"}, {"EditFNSK", "FNSK"}};
const TI050ControlKey OfficeOneKeys[] = {{"EditFNS", "ФНС"}};
const TI050ControlKey RegisterKeys[] = {{"EditReestr", "Reestr"}};
const TI050ControlKey OktmoKeys[] = {{"EditOKTMO", "ПОКТМО"}};
const TI050ControlKey OkatoKeys[] = {{"EditOKATO", "ПОКАТО"}};
const TI050ControlKey SignatoryTextKeys[] = {
    {"EditPodpisant1Name0", "Ф_П1Ф"}, {"EditPodpisant1Name1", "Ф_П1И"},
    {"EditPodpisant1Name2", "Ф_П1О"}, {"EditPodpisant2Name0", "Ф_П2Ф"},
    {"EditPodpisant2Name1", "Ф_П2И"}, {"EditPodpisant2Name2", "Ф_П2О"},
    {"EditAgentDoc", "Ф_ПМ"},         {"EditAgentUL", "Ф_ПН"},
    {"EditAgentINN", "Ф_ПИНН"},       {"EditAgentKPP", "Ф_ПКПП"},
};
// The lists and the parameters they hold as the codes of their items.
const TI050ControlKey SignatoryCodeKeys[] = {{"ComboBoxPodpisant", "Ф_П"},
                                             {"ComboBoxAgentType", "Ф_Птип"}};

const char *const Caution = "Внимание!";

// The reason of an INN check as the question boxes give it.
std::string INNReason(const std::string &Text, int32_t Code, int Digits) {
  return Code == -1 ? "Неверная длина (должно быть " + StrOfInt(Digits) + " цифр)."
                    : INNCheckMessage(Text, Code);
}
std::string KPPReason(const std::string &Text, int32_t Code, bool OwnZeros) {
  if (Code == -1)
    return "Неверная длина (должно быть 9 знаков).";
  if (Code == -2 && OwnZeros)
    return "Не может начинаться с \"00\".";
  return KPPCheckMessage(Text, Code);
}
} // namespace

std::string I050INNReason(const std::string &Text, int32_t Code, int Digits) {
  return INNReason(Text, Code, Digits);
}
std::string I050KPPReason(const std::string &Text, int32_t Code) {
  return KPPReason(Text, Code, false);
}

void I050INN10Show(TLxField &Field) { INNShow(Field, 10, Field.Enabled()); }
void I050KPPShow(TLxField &Field) { KPPShow(Field); }

std::string BuildReportFileName(const TFileIdRules &Rules, const TI050Use &P,
                                const std::string &DocDate, bool OneOffice) {
  const std::string type = P.Text("Ф_Птип");
  // A representative of neither type leaves the agent's numbers in the name.
  const bool typed = type == "1" || type == "2";
  return FileIdMake(Rules, {.OfficeA = OneOffice ? std::string() : P.Text("FNSA"),
                            .OfficeK = P.Text(OneOffice ? "ФНС" : "FNSK"),
                            .NoOfficeA = OneOffice,
                            .Organisation = P.Int("ПТ") == 0,
                            .INN = P.Text("ПИНН"),
                            .KPP = P.Text("ПКПП"),
                            .AgentSigns = P.Text("Ф_П") == "2",
                            .AgentInName = typed && P.Text("Ф_ПЪ") == "1",
                            .AgentOrganisation = type == "1",
                            .AgentINN = P.Text("Ф_ПИНН"),
                            .AgentKPP = P.Text("Ф_ПКПП"),
                            .Date = DocDate,
                            .Guid = P.Guid})
      .Id;
}

TFormI050Job::TFormI050Job(kit::THost &Host, const TI050JobEdition &Edition, TI050Use &Params,
                           const std::string &Caption)
    : Fields(this), Edition(Edition), FRows(RowsOf(Edition)), Host(Host),
      Globals(Host.GlobalsAs<THeadVarNdfl2>()), Params(Params),
      Firm(Host.Globals().FileFirmLxB, Edition.Counter, Host.Globals().FirmRef) {
  setObjectName(QStringLiteral("FormI050Job"));
  KeyPreviewEnable();
  setWindowTitle(CpToQt(Caption));
  QFont bold = font();
  bold.setBold(true);
  bold.setPointSize(8);
  setFont(bold);
  // The bottom panel spans the window; what stands above it keeps the window's margins.
  // The status bar lies in the layout, so the base's room kept for it below would count its
  // height twice and take it from the pages (at the fixed height a payer's page cut short); the
  // bottom panel keeps its own margins, so no spacing stands above it or below it either.
  setContentsMargins(0, 0, 0, 0);
  auto *outer = new QVBoxLayout(this);
  const QMargins outerMargins = outer->contentsMargins();
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  auto *layout = new QVBoxLayout;
  layout->setContentsMargins(outerMargins.left(), outerMargins.top(), outerMargins.right(), 0);
  outer->addLayout(layout, 1);
  auto *top = new QWidget(this);
  top->setObjectName(QStringLiteral("PanelFirmExt"));
  auto *topLayout = new QHBoxLayout(top);
  topLayout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(top);
  top->setVisible(!Edition.OfficeOne);
  const kit::TOrgBar bar = kit::OrgBarMake(top, topLayout, "Организаци&я");
  BitBtnFirm = bar.Choose;
  if (Edition.FirmHint)
    HintSet(BitBtnFirm, Edition.FirmHint);
  EditFirm = bar.Edit;
  if (Edition.FirmGrey)
    EditColourSet(EditFirm, TLxFieldColour::ButtonFace);
  BitBtnFirmClear = bar.Clear;

  PageControlMain = new QTabWidget(this);
  PageControlMain->setObjectName(QStringLiteral("PageControlMain"));
  layout->addWidget(PageControlMain, 1);
  TabSheetMain = new QWidget;
  TabSheetMain->setObjectName(QStringLiteral("TabSheetMain"));
  auto *mainLayout = new QVBoxLayout(TabSheetMain);
  if (!Edition.Notice.empty()) {
    BitBtnRem =
        LxButtonMake(TabSheetMain, "BitBtnRem", ">>> Внимание! Нажмите для ознакомления! <<<", "");
    mainLayout->addWidget(BitBtnRem);
  }
  auto *mainRows = new QWidget(TabSheetMain);
  mainLayout->addWidget(mainRows);
  mainLayout->addStretch(1);
  PageControlMain->addTab(TabSheetMain, CpToQt("Параметр&ы отчета"));
  auto *scroll = LxFieldsScroll();
  scroll->setObjectName(QStringLiteral("TabSheetProperty"));
  TabSheetProperty = scroll;
  auto *agentRows = new QWidget;
  if (Edition.PropertyImport) {
    auto *agentPage = new QWidget;
    auto *agentLayout = new QVBoxLayout(agentPage);
    agentRows->setParent(agentPage);
    agentLayout->addWidget(agentRows);
    BitBtnPropertyImport = LxButtonMake(agentPage, "BitBtnPropertyImport", "&0. Импорт", "");
    BitBtnPropertyImport->setFocusPolicy(Qt::ClickFocus);
    agentLayout->addWidget(BitBtnPropertyImport, 0, Qt::AlignLeft);
    agentLayout->addStretch(1);
    scroll->setWidget(agentPage);
    connect(BitBtnPropertyImport, &QPushButton::clicked, this,
            [this] { BitBtnPropertyImportClick(); });
  } else
    scroll->setWidget(agentRows);
  PageControlMain->addTab(TabSheetProperty, CpToQt(Edition.AgentPageCaption));
  if (Edition.PageHints) {
    PageControlMain->setTabToolTip(0, CpToQt("Параметры отчета"));
    PageControlMain->setTabToolTip(1, CpToQt("Реквизиты плательщика"));
  }

  Fields.RuleHolds = [this](TLxFieldRule Rule) {
    const bool legal = LegalEntity();
    const int signer = this->Edition.Signatory ? Combo("ComboBoxPodpisant")->currentIndex() : 0;
    // With no signatory or representative type chosen their fields stay as they were.
    if (signer >= 0) {
      HeadOn = signer == 0 && legal;
      AgentOn = signer == 1;
    }
    const bool agent = AgentOn;
    if (const int type = agent ? Combo("ComboBoxAgentType")->currentIndex() : 1; type >= 0)
      AgentFirmOn = type == 0;
    const bool ticked = this->Edition.Signatory && Fields.Check("CheckBoxAgentINNKPP")->isChecked();
    const std::string reorg = Combo("ComboBoxReorg") ? CodeOf("ComboBoxReorg") : "";
    switch (Rule) {
    case i5Legal:
      return legal;
    case i5Person:
      return !legal;
    case i5ReorgParty:
      // Liquidation leaves no successor: its INN and KPP are not read.
      return legal && !reorg.empty() && reorg != "0";
    case i5Head:
      return HeadOn;
    case i5Agent:
      return agent;
    case i5AgentFirm:
      return AgentFirmOn;
    case i5AgentINN:
      return agent && ticked && Combo("ComboBoxAgentType")->currentIndex() >= 0;
    case i5AgentKPP:
      return agent && ticked && Combo("ComboBoxAgentType")->currentIndex() == 0;
    case i5Never:
      return false;
    }
    return true;
  };
  // Each field's note is told again when the field is entered, as when its text changes.
  for (TLxFieldRow &row : FRows)
    if (row.Check)
      row.Flags |= LxCheckOnEnter;
  Fields.Build(FRows, {mainRows, agentRows});
  // A window of fixed height keeps the payer's page whole within it, without scrolling: the
  // rows close up, and the requisites import stands beside the payer type, where a label would.
  if (Edition.FixedHeight != 0) {
    QGridLayout *grid = Fields.Grid(1);
    grid->setVerticalSpacing(4);
    const QMargins m = grid->contentsMargins();
    // Nothing under the last row and no frame round the page: a page that scrolled by a few
    // pixels showed a scroll bar beside rows that all fit.
    grid->setContentsMargins(m.left(), 4, m.right(), 0);
    if (auto *scroll = qobject_cast<QScrollArea *>(TabSheetProperty))
      scroll->setFrameShape(QFrame::NoFrame);
    if (BitBtnPropertyImport) {
      BitBtnPropertyImport->parentWidget()->layout()->setContentsMargins(0, 0, 0, 0);
      grid->addWidget(BitBtnPropertyImport, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
  }
  if (!Edition.INNTyped)
    Edit("EditINN")->setReadOnly(true);
  // Entering a choice refreshes what hangs on it, as choosing does: the notes end with the
  // representative's.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *Now) {
    for (const char *name : {"RadioButtonUL", "RadioButtonFL", "ComboBoxReorg", "ComboBoxPodpisant",
                             "ComboBoxAgentType", "CheckBoxAgentINNKPP"})
      if (Now && Now->objectName() == QLatin1String(name) && isAncestorOf(Now)) {
        RefreshAll();
        return;
      }
  });
  if (Edition.ListsYellow)
    for (QComboBox *combo : findChildren<QComboBox *>())
      LxFieldEnable(combo, combo->isEnabled());
  // The rules grey the other type's edits (and disable them, but where they stay open); the
  // editions that keep them open or in their colour take the grey back.
  if (Edition.PayerEdits != TI050JobEdition::TPayerEdits::DisabledGrey)
    Fields.OnRules = [this,
                      keepColour = Edition.PayerEdits == TI050JobEdition::TPayerEdits::Disabled] {
      for (const char *name :
           {"EditFirmName", "EditKPP", "EditBusymanName", "EditBusymanName1", "EditBusymanName2"})
        if (QLineEdit *edit = Edit(name)) {
          if (keepColour)
            EditColourSet(edit, TLxFieldColour::Window);
          edit->setReadOnly(false);
        }
    };
  for (const char *combo :
       {"ComboBoxReorg", "ComboBoxPodpisant", "ComboBoxAgentType", "ComboBoxPriznak"})
    if (Combo(combo))
      connect(Combo(combo), &QComboBox::currentIndexChanged, this, [this] { RefreshAll(); });
  // The reorganised organisation's and the representative's KPP take capitals too: their keys
  // let a small "a" to "f" through that the KPP's own check refuses, and kept so it would reach
  // the file (a fault mended).
  std::vector<const char *> upper = {"EditFirmName",     "EditBusymanName", "EditBusymanName1",
                                     "EditBusymanName2", "EditKPP",         "EditReorgKPP",
                                     "EditAgentKPP"};
  upper.insert(upper.end(), Edition.MoreUpper.begin(), Edition.MoreUpper.end());
  for (const char *name : upper)
    if (QLineEdit *edit = Edit(name)) {
      // Typed text turns to capitals; what the card or the document filled in is shown in
      // capitals too, and kept so where the edition turns the filled text itself.
      QFont f = edit->font();
      f.setCapitalization(QFont::AllUppercase);
      edit->setFont(f);
      const auto upper = [edit](const QString &Text) {
        if (Text == Text.toUpper())
          return;
        const int at = edit->cursorPosition();
        edit->setText(Text.toUpper());
        edit->setCursorPosition(at);
      };
      if (Edition.UpperFilledToo)
        connect(edit, &QLineEdit::textChanged, edit, upper);
      else
        connect(edit, &QLineEdit::textEdited, edit, upper);
    }
  EditExitSet(Edit("EditYear"),
              [](QWidget *E) { TextSet(E, StrPadLeft(StrOfInt(IntOfStr(TextOf(E))), '0', 4)); });
  EditExitSet(Edit("EditSprav"), [](QWidget *E) {
    const int32_t n = IntOfStr(TextOf(E));
    TextSet(E, StrOfInt(n == 0 ? 1 : n));
  });

  auto *down = new QWidget(this);
  down->setObjectName(QStringLiteral("PanelDown"));
  auto *downLayout = new QHBoxLayout(down);
  // "Отменить" 8 pixels from the right edge, "Далее" 4 pixels left of it.
  const QMargins margins = downLayout->contentsMargins();
  downLayout->setContentsMargins(margins.left(), margins.top(), 8, margins.bottom());
  downLayout->setSpacing(4);
  downLayout->addStretch(1);
  BitBtnOK = LxButtonAdd(down, downLayout, "BitBtnOK", Edition.OfficeOne ? "Сохранить" : "Далее");
  HintSet(BitBtnOK, "Принять изменения и перейти к работе с отчетом");
  BitBtnOK->setDefault(true);
  BitBtnCancel = LxButtonAdd(down, downLayout, "BitBtnCancel", "Отменить");
  HintSet(BitBtnCancel, "Отменить изменения и прекратить работу с отчетом");
  outer->addWidget(down);
  outer->addWidget(StatusBarLx);

  if (BitBtnRem) {
    TimerRem = new QTimer(this);
    TimerRem->setObjectName(QStringLiteral("TimerRem"));
    TimerRem->setInterval(200);
    connect(TimerRem, &QTimer::timeout, this, [this] { TimerRemTimer(); });
    connect(BitBtnRem, &QPushButton::clicked, this, [this] { BitBtnRemClick(); });
  }
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { BitBtnOKClick(); });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(2); });
  connect(BitBtnFirm, &QPushButton::clicked, this, [this] { BitBtnFirmClick(); });
  connect(BitBtnFirmClear, &QPushButton::clicked, this, [this] { BitBtnFirmClearClick(); });
  if (Edition.FixedWidth == 0 && Edition.FixedHeight == 0)
    if (auto *scroll = qobject_cast<QScrollArea *>(TabSheetProperty)) {
      // The agent's page scrolls down, never across: at the window's first size every row of
      // it reads whole, a list's arrow included.
      scroll->setMinimumWidth(scroll->widget()->minimumSizeHint().width() +
                              2 * scroll->frameWidth() +
                              style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll));
    }
  const QScreen *screen = QGuiApplication::primaryScreen();
  if (Edition.FixedHeight != 0) {
    setFixedHeight(Edition.FixedHeight);
    setMinimumWidth(480);
    resize(Edition.FixedWidth, Edition.FixedHeight);
  } else if (screen && screen->availableGeometry().height() < 641)
    // The screen's work area, not its whole height: a 640-high window on a screen of 650
    // under a task bar put its button bar off the screen (a fault mended).
    setWindowState(Qt::WindowMaximized);
  else
    resize(Edition.FixedWidth != 0 ? Edition.FixedWidth : width(), 640);
  if (Edition.MinWidth != 0)
    setMinimumSize(std::max(minimumWidth(), Edition.MinWidth),
                   std::max(minimumHeight(), Edition.MinHeight));
  if (Edition.DialogBorder) {
    outer->activate();
    setFixedSize(isMaximized() && screen ? screen->availableGeometry().size()
                                         : size().expandedTo(minimumSize()));
  }
}

TFormI050Job::~TFormI050Job() = default;

bool TFormI050Job::LegalEntity() { return Fields.Find("RadioGroupFace")->Index() != 1; }

int32_t TFormI050Job::INNCheck(const std::string &Text, int Digits) const {
  // A 12-digit number's first character that is no digit is named by its place, the check
  // digits' places too, as the certificates' taxpayer-number check answers it.
  if (Digits == 12)
    return INN12CheckEveryChar(Text);
  return Edition.INN10CheckDigitNamed ? INN10CheckEveryChar(Text) : INN10Check(Text);
}

void TFormI050Job::PayerKPPShow(TLxField &F) const {
  if (!Edition.KPPZerosAllowed) {
    KPPShow(F);
    return;
  }
  const std::string text = F.Text();
  const int32_t code = KPPCheckChars(text);
  F.Shown(code, KPPCheckCharsMessage(text, code));
}

std::string TFormI050Job::CodeOf(const char *Name) {
  std::string code;
  ComboCodeGet(Combo(Name), "", code);
  return code;
}

// The notes are told again with the rules: a change of the payer type tests the INN by the new
// type's length, where a form would only enable the fields and leave the note of the other
// type's check standing (a plainly wrong result).
void TFormI050Job::RefreshAll() { Fields.RulesApply(); }

std::vector<std::span<const TI050ControlKey>> TFormI050Job::TextKeysOf() const {
  std::vector<std::span<const TI050ControlKey>> keys = {
      OneOffice() ? std::span<const TI050ControlKey>(OfficeOneKeys)
                  : std::span<const TI050ControlKey>(OfficeTwoKeys),
      TextKeys, Edition.MoreTextKeys};
  if (Edition.Territory != TI050JobEdition::TTerritory::None)
    keys.emplace_back(Edition.Territory == TI050JobEdition::TTerritory::Okato
                          ? std::span<const TI050ControlKey>(OkatoKeys)
                          : std::span<const TI050ControlKey>(OktmoKeys));
  if (Edition.RegisterRows)
    keys.emplace_back(RegisterKeys);
  if (Edition.Signatory)
    keys.emplace_back(SignatoryTextKeys);
  return keys;
}

std::vector<std::span<const TI050ControlKey>> TFormI050Job::CodeKeysOf() const {
  std::vector<std::span<const TI050ControlKey>> keys = {Edition.MoreCodeKeys};
  if (Edition.Signatory)
    keys.emplace_back(SignatoryCodeKeys);
  return keys;
}

void TFormI050Job::ToControls() {
  const TI050Use &p = Params;
  TextSet(Edit("EditYear"), StrPadLeft(StrOfInt(p.Int("ГО")), '0', 4));
  TextSet(Edit("EditSprav"), StrOfInt(p.Int("НС")));
  if (Edition.OfficeOne)
    TextSet(Edit("EditFormat"), StrOfInt(p.Int("ФО")));
  if (Edition.RegisterRows) {
    TextSet(Edit("EditGUID"), p.Guid);
    Combo("ComboBoxPriznak")->setCurrentIndex(p.Int("Priznak") - 1);
  }
  for (auto keys : TextKeysOf())
    for (const auto &[edit, key] : keys)
      TextSet(Edit(edit), p.Text(key));
  for (auto keys : CodeKeysOf())
    for (const auto &[combo, key] : keys)
      Combo(combo)->setCurrentIndex(ComboCodeFind(Combo(combo), p.Text(key)));
  if (Edition.ScanFont)
    Combo("ComboBoxScanFont")
        ->setCurrentIndex(ComboCodeFind(Combo("ComboBoxScanFont"), StrOfInt(p.Int("ШКф"))));
  // A stored payer type that is neither button's chooses none (not the first button by
  // default), so that "Далее" asks for the payer type.
  const int32_t face = p.Int("ПТ");
  if (face == 0 || face == 1)
    Fields.Find("RadioGroupFace")->IndexSet(face);
  else
    for (QRadioButton *b : Fields.Find("RadioGroupFace")->Control->findChildren<QRadioButton *>()) {
      QButtonGroup *group = b->group();
      if (group)
        group->setExclusive(false);
      b->setChecked(false);
      if (group)
        group->setExclusive(true);
    }
  if (Edition.Signatory)
    Fields.Check("CheckBoxAgentINNKPP")->setChecked(p.Text("Ф_ПЪ") == "1");
  RefreshAll();
}

void TFormI050Job::FromControls() {
  TI050Use &p = Params;
  p.SetInt("ГО", IntOfStr(TextOf(Edit("EditYear"))));
  Host.Globals().Year = StrPadLeft(StrOfInt(p.Int("ГО")), '0', 4);
  for (auto keys : TextKeysOf())
    for (const auto &[edit, key] : keys)
      p.Set(key, TextTrimmedOf(Edit(edit)));
  for (auto keys : CodeKeysOf())
    for (const auto &[combo, key] : keys)
      p.Set(key, CodeOf(combo));
  p.SetInt("НС", IntOfStr(TextOf(Edit("EditSprav"))));
  if (Edition.RegisterRows)
    p.SetInt("Priznak", Combo("ComboBoxPriznak")->currentIndex() + 1);
  if (Edition.ScanFont)
    p.SetInt("ШКф", IntOfStr(CodeOf("ComboBoxScanFont")));
  p.SetInt("ПТ", Fields.Find("RadioGroupFace")->Index());
  if (Edition.Signatory)
    p.Set("Ф_ПЪ", Fields.Check("CheckBoxAgentINNKPP")->isChecked() ? "1" : "0");
}

bool TFormI050Job::ParamsExecute(bool IsNew) {
  // Parameters there but unreadable are told, never shown as defaults that a save would write
  // over them.
  if (!Params.ParamsLoad() && Params.ReadFailed()) {
    ReadFailedTell(Params);
    return false;
  }
  Params.SetInt("ГО", IntOfStr(Host.Globals().Year));
  if (Edition.OfficeOne)
    Params.SetInt("ФО", 0);
  ToControls();
  FirmFill(IsNew || Edition.OpenFillsEmpty, !IsNew && Edition.OpenFillsEmpty);
  Firm.Hold();
  PageControlMain->setCurrentWidget(TabSheetMain);
  PageControlMain->setFocus();
  RemTicks = 0;
  if (TimerRem)
    TimerRem->start();
  bool saved = false;
  // A save that fails keeps the window open with what the user typed, and says so (house
  // decision 8).
  while (!saved && UiModalShow(this) == 1) {
    FromControls();
    saved = Params.ParamsSave();
    Globals.FileXmlStem =
        BuildReportFileName(Edition.FileId, Params, Host.Globals().Date, Edition.OfficeFNS);
    Globals.FileXml = Globals.FileXmlStem + ".xml";
    if (!saved)
      MsgCancelTextLast(Caution, "Вернуться",
                        "\rПараметры отчета не сохранены!\r\rФайл:\r" + Params.FileName() + "\r");
  }
  if (TimerRem)
    TimerRem->stop();
  Firm.Release();
  Host.Globals().FirmRefSet(Firm.Ref());
  return saved;
}

bool TFormI050Job::Refuse(QWidget *Control, const std::string &Text, bool Ask) {
  if (Ask && MsgOKCancelTextLast(Caution, "Вернуться", "Оставить так", Text) != 1)
    return true;
  if (!Ask && Edition.RefusalOK)
    MsgOKTextLast(Caution, "Вернуться", Text);
  else if (!Ask)
    MsgCancelTextLast(Caution, "Вернуться", Text);
  PageControlMain->setCurrentWidget(TabSheetMain->isAncestorOf(Control) ? TabSheetMain
                                                                        : TabSheetProperty);
  Control->setFocus();
  return false;
}

std::string TFormI050Job::OwnINNReason(const std::string &Text, int32_t Code, int Digits) const {
  return Code == -2 && Edition.INNSumReason ? Edition.INNSumReason : INNReason(Text, Code, Digits);
}

bool TFormI050Job::ParamsCheck() {
  // Once a check has failed the later ones are skipped, but their trimming and rewriting still
  // run; the payer's own checks trim after a failure only where the edition says so.
  bool ok = true;
  const auto step = [&](bool Fails, QWidget *Control, const std::string &Text, bool Ask = false) {
    if (ok && Fails)
      ok = Refuse(Control, Text, Ask);
  };
  QLineEdit *year = Edit("EditYear");
  TextSet(year, StrPadLeft(StrOfInt(IntOfStr(TextOf(year))), '0', 4));
  const int32_t y = IntOfStr(TextOf(year));
  for (const TI050YearRule &r : Edition.Years) {
    const bool holds =
        (r.Compare == TI050YearRule::Below   ? y < r.Year
         : r.Compare == TI050YearRule::Above ? y > r.Year
                                             : y == r.Year) &&
        (r.DateYearBelow == 0 || IntOfStr(Host.Globals().Date.substr(0, 4)) < r.DateYearBelow) &&
        (r.DateYearFrom == 0 || IntOfStr(Host.Globals().Date.substr(0, 4)) >= r.DateYearFrom);
    step(holds, year, r.Text, r.Ask);
  }
  const std::string office = "\rНе указан или указан неверно\rномер инспекции ФНС";
  const std::string digits4 = "\r\rНомер (четырехзначное число)\rдолжен быть указан обязательно.\r";
  // A tax office code trimmed, as the edition trims it: always, or only while nothing failed.
  const auto office4 = [&](const char *Name, const std::string &Text) {
    if (ok || Edition.OfficeTrimsAfterFailure)
      step(TextTrim(Edit(Name)).size() != 4, Edit(Name), Text);
  };
  if (OneOffice())
    office4("EditFNS", office + ",\rв которую предоставляются сведения!" + digits4);
  else {
    office4("EditFNSA", office + " (промежуточной),\rв которую направляется файл!" + digits4);
    office4("EditFNSK", office + ", в которой\rагент состоит на учете!" + digits4);
  }
  const int32_t first = IntOfStr(TextOf(Edit("EditSprav")));
  TextSet(Edit("EditSprav"), StrOfInt(first == 0 ? 1 : first));
  if (Edition.RegisterRows)
    step(TextTrim(Edit("EditReestr")).empty(), Edit("EditReestr"),
         "\r\"Номер реестра\" не указан или указан неверно!\r\rНомер "
         "должен быть указан обязательно.\r");
  TLxField *face = Fields.Find("RadioGroupFace");
  step(face->Index() < 0, face->Control,
       "\rНе указан или указан неверно\rтип плательщика!\r\rТип "
       "плательщика\r(физическое или юридическое лицо)\rдолжен быть "
       "указан обязательно.\r");
  QLineEdit *inn = Edit("EditINN");
  const auto payerTrim = [&] {
    if (face->Index() < 0)
      return;
    const std::vector<const char *> trimmed =
        LegalEntity() ? std::vector<const char *>{"EditFirmName", "EditINN", "EditKPP"}
                      : std::vector<const char *>{"EditBusymanName", "EditBusymanName1",
                                                  "EditBusymanName2", "EditINN"};
    for (const char *name : trimmed)
      TextTrim(Edit(name));
  };
  if (ok && Edition.PayerTrimsAtOnce)
    payerTrim();
  if (ok && LegalEntity()) {
    step(TextTrim(Edit("EditFirmName")).empty(), Edit("EditFirmName"),
         "\rНе указано наименование организации!\r\rНаименование "
         "организации\rдолжно быть указано обязательно.\r");
    if (ok) {
      const std::string t = TextTrim(inn);
      if (const int32_t c = INNCheck(t, 10); c != 0)
        step(true, inn, Edition.OrgINNWrong + OwnINNReason(t, c, 10) + "\r", true);
    }
    if (ok) {
      const std::string k = TextTrim(Edit("EditKPP"));
      if (Edition.OrgKPPLengthOnly)
        step(k.size() != 9, Edit("EditKPP"), Edition.OrgKPPText);
      else if (const int32_t c = KPPCheck(k); c != 0)
        step(true, Edit("EditKPP"), Edition.OrgKPPText + KPPReason(k, c, false) + "\r", true);
    }
  } else if (ok) {
    const std::string surname = TextTrim(Edit("EditBusymanName"));
    const std::string name = TextTrim(Edit("EditBusymanName1"));
    TextTrim(Edit("EditBusymanName2"));
    step(surname.empty() || name.empty(), Edit("EditBusymanName"),
         "\rНе указаны фамилия, имя, отчество предпринимателя!\r\rФамилия, имя, "
         "отчество предпринимателя\rдолжны быть указано обязательно.\r");
    if (ok) {
      const std::string t = TextTrim(inn);
      if (const int32_t c = INNCheck(t, 12); c != 0)
        step(true, inn, Edition.PersonINNWrong + OwnINNReason(t, c, 12) + "\r", true);
    }
  }
  // A failure before the payer's checks or among them leaves the payer's later fields trimmed
  // all the same, where the edition has it so.
  if (!ok && Edition.PayerTrimsAfterFailure)
    payerTrim();
  // The OKATO of the older forms is taken as it stands.
  if (QLineEdit *oktmo = Edit("EditOKTMO")) {
    const std::string o = TextTrim(oktmo);
    step(o.empty(), oktmo,
         "\rНе указан код \"ОКТМО\"!\r\rКод \"ОКТМО\" (8 или 11 цифр)\rдолжен "
         "быть указан обязательно.\r");
    step(o.size() != 8 && o.size() != 11, oktmo,
         "\rКод \"ОКТМО\" указан неверно,\rдолжно быть 8 или 11 цифр!\r");
  }

  if (Edition.MoreChecks)
    ok = Edition.MoreChecks(*this, ok);
  if (Edition.Signatory)
    SignatoryCheck(ok);
  if (!ok)
    return false;
  if (LegalEntity())
    for (const char *e : {"EditBusymanName", "EditBusymanName1", "EditBusymanName2"})
      TextSet(Edit(e), "");
  else
    for (const char *e : {"EditFirmName", "EditKPP"})
      TextSet(Edit(e), "");
  return true;
}

void TFormI050Job::SignatoryCheck(bool &Ok) {
  const auto step = [&](bool Fails, QWidget *Control, const std::string &Text, bool Ask = false) {
    if (Ok && Fails)
      Ok = Refuse(Control, Text, Ask);
  };
  QComboBox *signer = Combo("ComboBoxPodpisant");
  step(signer->currentIndex() < 0, signer,
       "\rНе указан \"Признак лица, подписавшего документ\"!\r");
  struct TName {
    const char *Edit, *Caption;
    bool Ask;
  };
  const TName names[] = {{"EditPodpisant1Name0", "Фамилия руководителя", false},
                         {"EditPodpisant1Name1", "Имя руководителя", false},
                         {"EditPodpisant1Name2", "Отчество руководителя", true},
                         {"EditPodpisant2Name0", "Фамилия представителя", false},
                         {"EditPodpisant2Name1", "Имя представителя", false},
                         {"EditPodpisant2Name2", "Отчество представителя", true}};
  for (const TName &n : names) {
    QLineEdit *e = Edit(n.Edit);
    step(TextTrim(e).empty() && !e->isReadOnly(), e,
         std::string("\rНе указано поле \"") + n.Caption + "\"\rлица, подписавшего документ!\r",
         n.Ask);
  }
  const auto required = [&](const char *Name, const std::string &Text) {
    QLineEdit *e = Edit(Name);
    step(TextTrim(e).empty() && !e->isReadOnly(), e, Text);
  };
  required("EditAgentDoc", std::string("\rНе указано поле \"") + Edition.AgentDocCaption + "\"!\r");
  QComboBox *type = Combo("ComboBoxAgentType");
  step(type->isEnabled() && type->currentIndex() < 0, type, "\rНе указан \"Представитель\"!\r");
  required("EditAgentUL", "\rНе указано поле \"Наименование организации-представителя\"!\r");
  required("EditAgentINN", "\rНе указано поле \"ИНН представителя\"!\r");
  QLineEdit *agentINN = Edit("EditAgentINN");
  if (Ok && !agentINN->isReadOnly()) {
    const int digits = CodeOf("ComboBoxAgentType") == "1" ? 10 : 12;
    const std::string t = TextTrim(agentINN);
    if (const int32_t c = INNCheck(t, digits); c != 0)
      step(true, agentINN,
           "\rОшибка в поле \"ИНН представителя\"!\r\r" + OwnINNReason(t, c, digits) + "\r", true);
  }
  required("EditAgentKPP", "\rНе указано поле \"КПП представителя\"!\r");
  QLineEdit *agentKPP = Edit("EditAgentKPP");
  if (Ok && !agentKPP->isReadOnly()) {
    const std::string t = TextTrim(agentKPP);
    if (const int32_t c = KPPCheck(t); c != 0)
      step(true, agentKPP,
           "\rОшибка в поле \"КПП представителя\"!\r\r" + KPPReason(t, c, true) + "\r", true);
  }
}

void TFormI050Job::BitBtnOKClick() {
  BitBtnOK->setFocus();
  if (ParamsCheck())
    done(1);
}

void TFormI050Job::FirmFill(bool Fill, bool OnlyEmpty) {
  TextSet(EditFirm, Firm.Ref().empty() ? "" : Host.OrgsCardName(Firm.Ref()));
  if (Edition.FirmLogged)
    LogWrite(0, "Организация: " + TextOf(EditFirm));
  TDllOrgs08a *o = Host.Orgs08a();
  if (!o || (!Fill && !Edition.FirmTypeAlways))
    return;
  // Without a fill the card's type and names still apply; only empty fields take the rest.
  OnlyEmpty = OnlyEmpty || !Fill;
  const std::string code = Firm.Code();
  auto get = [&](void (TDllOrgs08a::*Getter)(const std::string &, std::string &)) {
    std::string v;
    (o->*Getter)(code, v);
    return v;
  };
  // A partial fill leaves what the document already holds, the choices included.
  // A field the edition's window lacks takes nothing.
  auto put = [this, OnlyEmpty](const char *Name, const std::string &Text) {
    QLineEdit *edit = Edit(Name);
    if (edit && (!OnlyEmpty || TextTrim(edit).empty()))
      TextSet(edit, Text);
  };
  if (const std::string fns = get(&TDllOrgs08a::FindFNSCodeOfCard);
      !fns.empty() || Edition.CardRules) {
    put("EditFNSK", fns);
    put("EditFNSA", fns);
    if (Edition.OfficeFNS)
      put("EditFNS", fns);
  }
  put("EditINN", get(&TDllOrgs08a::FindINNOfCard));
  std::string type = "0";
  o->FindTypeOfCard(Firm.Ref(), type);
  const int32_t kind = IntOfStr(type);
  const bool person = kind != 0;
  const bool names = kind == 0 || kind == 1 || !Edition.OtherTypeNamesKept;
  const std::string f = get(&TDllOrgs08a::FindFNameOfCard), i = get(&TDllOrgs08a::FindFName1OfCard),
                    ot = get(&TDllOrgs08a::FindFName2OfCard);
  // The other type's names are cleared whatever is filled, where the edition has it so.
  const auto name = [&](const char *Name, bool Own, const std::string &Text) {
    if ((Edition.FirmTypeAlways || Edition.FillClearsOtherNames) && !Own) {
      if (QLineEdit *edit = Edit(Name))
        TextSet(edit, "");
    } else
      put(Name, Own ? Text : "");
  };
  if (names) {
    name("EditFirmName", !person, get(&TDllOrgs08a::FindUNameOfCard));
    name("EditBusymanName", person, f);
    name("EditBusymanName1", person, i);
    name("EditBusymanName2", person, ot);
  }
  put("EditKPP", person ? "" : get(&TDllOrgs08a::FindKPPOfCard));
  if (!OnlyEmpty || Edition.CardRules || Edition.FirmTypeAlways)
    Fields.Find("RadioGroupFace")->IndexSet(person ? 1 : 0);
  put("EditTel", get(&TDllOrgs08a::FindSenderTelOfCard));
  if (Edition.Territory == TI050JobEdition::TTerritory::Okato)
    put("EditOKATO", get(&TDllOrgs08a::FindOKATOOfCard));
  else if (Edition.Territory == TI050JobEdition::TTerritory::Oktmo)
    put("EditOKTMO", get(&TDllOrgs08a::FindOKTMOOfCard));
  if (Edition.MoreFill)
    Edition.MoreFill(*o, code, put);
  if (Edition.MoreFillOfType)
    Edition.MoreFillOfType(*o, code, kind, put);
  if (Edition.Signatory)
    SignatoryFill(*o, code, person, OnlyEmpty, put);
  RefreshAll();
}

void TFormI050Job::SignatoryFill(
    TDllOrgs08a &Orgs, const std::string &Code, bool Person, bool OnlyEmpty,
    const std::function<void(const char *, const std::string &)> &put) {
  const bool person = Person;
  auto get = [&](void (TDllOrgs08a::*Getter)(const std::string &, std::string &)) {
    std::string v;
    (Orgs.*Getter)(Code, v);
    return v;
  };
  const std::string f = get(&TDllOrgs08a::FindFNameOfCard), i = get(&TDllOrgs08a::FindFName1OfCard),
                    ot = get(&TDllOrgs08a::FindFName2OfCard);
  if (!OnlyEmpty) {
    Fields.Check("CheckBoxAgentINNKPP")->setChecked(false);
    put("EditAgentINN", "");
    put("EditAgentKPP", "");
  }
  put("EditPodpisant1Name0", person ? f : get(&TDllOrgs08a::FindBossNameOfCard));
  put("EditPodpisant1Name1", person ? i : get(&TDllOrgs08a::FindBossName1OfCard));
  put("EditPodpisant1Name2", person ? ot : get(&TDllOrgs08a::FindBossName2OfCard));
  const std::string agent = get(&TDllOrgs08a::FindAgentTypeOfCard);
  const bool represented = !agent.empty();
  if (!OnlyEmpty)
    Combo("ComboBoxPodpisant")->setCurrentIndex(represented ? 1 : 0);
  put("EditPodpisant2Name0", represented ? get(&TDllOrgs08a::FindAgentNameOfCard) : "");
  put("EditPodpisant2Name1", represented ? get(&TDllOrgs08a::FindAgentName1OfCard) : "");
  put("EditPodpisant2Name2", represented ? get(&TDllOrgs08a::FindAgentName2OfCard) : "");
  put("EditAgentDoc", represented ? get(&TDllOrgs08a::FindAgentDocOfCard) : "");
  put("EditAgentUL", "");
  if (represented) {
    if (!OnlyEmpty)
      Combo("ComboBoxAgentType")->setCurrentIndex(IntOfStr(agent));
    if (!get(&TDllOrgs08a::FindAgentINNforFileOfCard).empty()) {
      if (!OnlyEmpty)
        Fields.Check("CheckBoxAgentINNKPP")->setChecked(true);
      put("EditAgentINN", get(&TDllOrgs08a::FindAgentINNOfCard));
      put("EditAgentKPP", get(&TDllOrgs08a::FindAgentKPPOfCard));
    }
    if (IntOfStr(agent) == 0)
      put("EditAgentUL", get(&TDllOrgs08a::FindAgentFirmOfCard));
  }
}

void TFormI050Job::BitBtnFirmClick() {
  const kit::TOrgRefresh r =
      Firm.ChooseRefresh([this](const std::string &Caption, std::string &Ref) {
        return Host.OrgsExecuteCard(Caption, Ref);
      });
  if (r == kit::TOrgRefresh::None)
    return;
  Host.Globals().FirmRefSet(Firm.Ref());
  FirmFill(r == kit::TOrgRefresh::Full ||
               (r == kit::TOrgRefresh::Partial && Edition.SameFillsEmpty),
           r == kit::TOrgRefresh::Partial);
}

void TFormI050Job::BitBtnFirmClearClick() {
  if (!Firm.Clear())
    return;
  Host.Globals().FirmRefSet(Firm.Ref());
  FirmFill(false);
}

void TFormI050Job::BitBtnPropertyImportClick() {
  Globals.ProductFoldersAgain();
  PropertyImportRun(
      Globals.PathMirvMain(),
      [this](int Face) {
        Fields.Find("RadioGroupFace")->IndexSet(Face);
        RefreshAll();
      },
      [this](const char *Name, const std::string &Text) {
        if (QLineEdit *edit = Edit(Name))
          TextSet(edit, Text);
      },
      Edition.OfficeOne || Edition.SenderNamesApart);
  Fields.ChecksRun();
}

void TFormI050Job::TimerRemTimer() {
  TimerRem->stop();
  ++RemTicks;
  const bool red = TimerRem->interval() == 200;
  BitBtnRem->setStyleSheet(red ? QStringLiteral("color: red") : QString());
  TimerRem->setInterval(red ? 160 : 200);
  if (RemTicks < 10)
    TimerRem->start();
}

void TFormI050Job::BitBtnRemClick() {
  TimerRem->stop();
  BitBtnRem->setStyleSheet(QString());
  InfoSizedShow("", "Закрыть", 500, 300, "",
                std::vector<std::string>(Edition.Notice.begin(), Edition.Notice.end()));
}

bool TFormI050Job::KeyPreview(QWidget *Control, QKeyEvent *Event) {
  // The move keys go on as Tab does, across the pages at their ends.
  if (Event->text().size() == 1 && CpToQt(Edition.MoveKeys).contains(Event->text())) {
    QWidget *focus = Control;
    if (focus == Edit(Edition.RegisterRows ? "EditReestr" : "EditSprav")) {
      PageControlMain->setCurrentWidget(TabSheetProperty);
      // The chosen type's button, or the group when none is chosen.
      QWidget *face = Fields.Find("RadioGroupFace")->Control;
      for (QRadioButton *b : face->findChildren<QRadioButton *>())
        if (b->isChecked())
          face = b;
      face->setFocus();
    } else if (focus == Edit(FRows.back().Name)) {
      PageControlMain->setCurrentWidget(TabSheetMain);
      Edit(OneOffice() ? "EditFNS" : "EditFNSA")->setFocus();
    } else
      FocusNext(Control);
    return true;
  }
  return false;
}

} // namespace ndfl2

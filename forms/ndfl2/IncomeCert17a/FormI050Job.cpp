#include "forms/ndfl2/IncomeCert17a/FormI050Job.h"

#include "forms/common/Host.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxInfo.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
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
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace incomecert17a {

namespace {

// The enabling rules of the fields.
enum TRule : int {
  rLegal = 1,  // a legal entity
  rPerson,     // an individual entrepreneur
  rReorgParty, // a reorganisation other than liquidation: its INN and KPP
  rHead,       // the tax agent signs: its head's names
  rAgent,      // a representative signs
  rAgentFirm,  // the representative is an organisation
  rAgentINN,   // the representative's INN in the file name
  rAgentKPP,   // and its KPP
  rNever,      // filled from the card only
};

const char *const PriznakItems[] = {"1 - представляется в соответствии с п.2 ст.230 НК РФ",
                                    "2 - представляется в соответствии с п.5 ст.226 НК РФ",
                                    "3 - правопреемником в соотв. с п.2 ст.230 НК РФ",
                                    "4 - правопреемником в соотв. с п.5 ст.226 НК РФ"};
const char *const FontItems[] = {"0 - не печатать штрих-код", "1 - Code EAN13", "2 - EanGnivc"};
const char *const FaceItems[] = {"Юриди&ческое лицо", "Физическое ли&цо"};
const char *const FaceNames[] = {"RadioButtonUL", "RadioButtonFL"};
const char *const ReorgItems[] = {" - - - Нет реорганизации (ликвидации) - - -",
                                  "0 - Ликвидация",
                                  "1 - Преобразование",
                                  "2 - Слияние",
                                  "3 - Разделение",
                                  "5 - Присоединение",
                                  "6 - Разделение с одновременным присоединением"};
const char *const SignerItems[] = {
    "1 - Налоговый агент (правопреемник налогового агента)",
    "2 - Представитель налогового агента (правопреемника налогового агента)"};
const char *const AgentTypeItems[] = {"1 - Юридическое лицо", "2 - Физическое лицо"};

const char *const HintINN = "Индивидуальный номер налогоплательщика";
const char *const HintKPP = "Код причины постановки на учет";

TFormI050Job &FormOf(TLxField &F) { return F.Rows->Form<TFormI050Job>(); }

// An INN of Digits digits (10 or 12) shown on its information label.
void INNShow(TLxField &F, int Digits, bool Active) {
  if (!Active || Digits == 0) {
    F.Cleared();
    return;
  }
  const std::string text = F.Text();
  const int32_t code = Digits == 10 ? INN10Check(text) : INN12Check(text);
  F.Shown(code, INNCheckMessage(text, code));
}
void KPPShow(TLxField &F) {
  if (!F.Enabled()) {
    F.Cleared();
    return;
  }
  const std::string text = F.Text();
  const int32_t code = KPPCheck(text);
  F.Shown(code, KPPCheckMessage(text, code));
}
// The agent's INN comes from the card and is always tested.
void AgentINNOwnShow(TLxField &F) { INNShow(F, FormOf(F).LegalEntity() ? 10 : 12, true); }
void AgentKPPOwnShow(TLxField &F) {
  if (FormOf(F).LegalEntity())
    KPPShow(F);
  else
    F.Cleared();
}
void ReorgINNShow(TLxField &F) { INNShow(F, 10, F.Enabled()); }
int AgentTypeIndex(TFormI050Job &Form) {
  QComboBox *type = Form.Combo("ComboBoxAgentType");
  return type->isEnabled() ? type->currentIndex() : 1;
}
void AgentINNShow(TLxField &F) {
  const int type = FormOf(F).Combo("ComboBoxAgentType")->currentIndex();
  INNShow(F, type == 0 ? 10 : type == 1 ? 12 : 0, F.Enabled());
}
void LengthShow(TLxField &F) { F.Info->setText(CpToQt(StrOfInt(int32_t(F.Text().size())))); }

// clang-format off
const TLxFieldRow Rows[] = {
    {.Name = "EditYear", .Label = "LabelYear", .Caption = "Отчетный год", .Line = 0, .Keys = EditKeyDigits},
    {.Name = "EditFNSA", .Label = "LabelFNSA", .Caption = "&1. Код инспекции ФНС (промежуточная)",
     .Hint = "Код инспекции ФНС, в которую предоставляется файл", .Line = 1, .Keys = EditKeyDigits},
    {.Name = "EditFNSK", .Label = "LabelFNSK", .Caption = "Код инспекции ФНС",
     .Hint = "Код инспекции ФНС, в которой агент состоит на учете", .Line = 2, .Keys = EditKeyDigits},
    {.Name = "EditSprav", .Label = "LabelSprav", .Caption = "&2. Начальный номер справок", .Line = 3,
     .Keys = EditKeyDigits},
    {.Name = "EditGUID", .Label = "LabelGUID", .Caption = "Уникальный идентификатор файла", .Line = 4,
     .Enable = rNever},
    {.Name = "ComboBoxPriznak", .Label = "LabelPriznak", .Caption = "&3. Признак справок", .Line = 5,
     .Kind = TLxFieldKind::Combo, .Items = PriznakItems},
    {.Name = "EditReestr", .Label = "LabelReestr", .Caption = "&4. Номер реестра", .Line = 6},
    {.Name = "ComboBoxScanFont", .Label = "LabelScanFont", .Caption = "&5. Шрифт для штрих-кода",
     .Line = 7, .Kind = TLxFieldKind::Combo, .Items = FontItems},

    {.Name = "RadioGroupFace", .Caption = " &1. ", .Host = 1, .Line = 0, .Span = 3,
     .Kind = TLxFieldKind::Radios, .Items = FaceItems, .ItemNames = FaceNames},
    {.Name = "EditFirmName", .Label = "LabelFirmName", .Caption = "Наименование организации",
     .Host = 1, .Line = 1, .Span = 3, .Enable = rLegal},
    {.Name = "EditBusymanName", .Label = "LabelBusymanName", .Caption = "ФИО предпринимателя",
     .Host = 1, .Line = 2, .Enable = rPerson},
    {.Name = "EditBusymanName1", .Host = 1, .Line = 2, .Column = 2, .Enable = rPerson},
    {.Name = "EditBusymanName2", .Host = 1, .Line = 2, .Column = 3, .Enable = rPerson},
    {.Name = "EditINN", .Label = "LabelINN", .Caption = "&2. ИНН", .Info = "LabelINNInfo",
     .Hint = HintINN, .Host = 1, .Line = 3, .Keys = EditKeyDigits, .Check = AgentINNOwnShow,
     .Enable = rNever, .Off = TLxFieldOff::Written},
    {.Name = "EditKPP", .Label = "LabelKPP", .Caption = "КПП", .Info = "LabelKPPInfo",
     .Hint = HintKPP, .Host = 1, .Line = 4, .Keys = EditKeyKPP, .Check = AgentKPPOwnShow,
     .Enable = rLegal},
    {.Name = "EditTel", .Label = "LabelTel", .Caption = "&3. Телефон", .Host = 1, .Line = 5},
    {.Name = "EditOKTMO", .Label = "LabelOKTMO", .Caption = "ОКТМО", .Info = "LabelOKTMOinfo",
     .Host = 1, .Line = 6, .Keys = EditKeyDigits, .Check = LengthShow},
    {.Name = "ComboBoxReorg", .Label = "LabelReorg", .Caption = "Форма реорганизации (ликвидация) (код)",
     .Host = 1, .Line = 7, .Span = 3, .Kind = TLxFieldKind::Combo, .Items = ReorgItems, .Enable = rLegal},
    {.Name = "EditReorgINN", .Label = "LabelReorgINN", .Caption = "ИНН реорганизованной организации",
     .Info = "LabelReorgINNinfo", .Hint = HintINN, .Host = 1, .Line = 8, .Keys = EditKeyDigits,
     .Check = ReorgINNShow, .Enable = rReorgParty},
    {.Name = "EditReorgKPP", .Label = "LabelReorgKPP", .Caption = "КПП реорганизованной организации",
     .Info = "LabelReorgKPPinfo", .Hint = HintKPP, .Host = 1, .Line = 9, .Keys = EditKeyKPP,
     .Check = KPPShow, .Enable = rReorgParty},
    {.Name = "ComboBoxPodpisant", .Label = "LabelPodpisant", .Caption = "Признак лица, подписавшего документ",
     .Host = 1, .Line = 10, .Span = 3, .Kind = TLxFieldKind::Combo, .Items = SignerItems},
    {.Name = "EditPodpisant1Name0", .Label = "LabelPodpisant1Name0", .Caption = "Фамилия руководителя",
     .Host = 1, .Line = 11, .Enable = rHead},
    {.Name = "EditPodpisant1Name1", .Label = "LabelPodpisant1Name1", .Caption = "Имя руководителя",
     .Host = 1, .Line = 12, .Enable = rHead},
    {.Name = "EditPodpisant1Name2", .Label = "LabelPodpisant1Name2", .Caption = "Отчество руководителя",
     .Host = 1, .Line = 13, .Enable = rHead},
    {.Name = "EditPodpisant2Name0", .Label = "LabelPodpisant2Name0", .Caption = "Фамилия представителя",
     .Host = 1, .Line = 14, .Enable = rAgent},
    {.Name = "EditPodpisant2Name1", .Label = "LabelPodpisant2Name1", .Caption = "Имя представителя",
     .Host = 1, .Line = 15, .Enable = rAgent},
    {.Name = "EditPodpisant2Name2", .Label = "LabelPodpisant2Name2", .Caption = "Отчество представителя",
     .Host = 1, .Line = 16, .Enable = rAgent},
    {.Name = "EditAgentDoc", .Label = "LabelAgentDoc", .Caption = "Документ полномочий представителя",
     .Host = 1, .Line = 17, .Span = 3, .Enable = rAgent},
    {.Name = "ComboBoxAgentType", .Label = "LabelAgentType", .Caption = "Представитель", .Host = 1,
     .Line = 18, .Kind = TLxFieldKind::Combo, .Items = AgentTypeItems, .Enable = rAgent},
    {.Name = "EditAgentUL", .Label = "LabelAgentUL", .Caption = "Наименование организации-представителя",
     .Host = 1, .Line = 19, .Span = 3, .Enable = rAgentFirm},
    {.Name = "CheckBoxAgentINNKPP", .Caption = "В имени файла ИНН/КПП представителя", .Host = 1,
     .Line = 20, .Span = 3, .Kind = TLxFieldKind::Check, .Enable = rAgent},
    {.Name = "EditAgentINN", .Label = "LabelAgentINN", .Caption = "ИНН представителя",
     .Info = "LabelAgentINNinfo", .Hint = HintINN, .Host = 1, .Line = 21, .Keys = EditKeyDigits,
     .Check = AgentINNShow, .Enable = rAgentINN},
    {.Name = "EditAgentKPP", .Label = "LabelAgentKPP", .Caption = "КПП представителя",
     .Info = "LabelAgentKPPinfo", .Hint = HintKPP, .Host = 1, .Line = 22, .Keys = EditKeyKPP,
     .Check = KPPShow, .Enable = rAgentKPP},
};
// clang-format on

// The edits and the parameters they hold as trimmed texts.
const std::pair<const char *, const char *> TextKeys[] = {
    {"EditFNSA", "FNSA"},
    {"EditFNSK", "FNSK"},
    {"EditReestr", "Reestr"},
    {"EditFirmName", "ПН"},
    {"EditBusymanName", "ПФ"},
    {"EditBusymanName1", "ПИ"},
    {"EditBusymanName2", "ПО"},
    {"EditINN", "ПИНН"},
    {"EditKPP", "ПКПП"},
    {"EditTel", "Пт"},
    {"EditOKTMO", "ПОКТМО"},
    {"EditReorgINN", "Ф_РеИНН"},
    {"EditReorgKPP", "Ф_РеКПП"},
    {"EditPodpisant1Name0", "Ф_П1Ф"},
    {"EditPodpisant1Name1", "Ф_П1И"},
    {"EditPodpisant1Name2", "Ф_П1О"},
    {"EditPodpisant2Name0", "Ф_П2Ф"},
    {"EditPodpisant2Name1", "Ф_П2И"},
    {"EditPodpisant2Name2", "Ф_П2О"},
    {"EditAgentDoc", "Ф_ПМ"},
    {"EditAgentUL", "Ф_ПН"},
    {"EditAgentINN", "Ф_ПИНН"},
    {"EditAgentKPP", "Ф_ПКПП"},
};
// The lists and the parameters they hold as the codes of their items.
const std::pair<const char *, const char *> CodeKeys[] = {
    {"ComboBoxReorg", "Ф_Ре"}, {"ComboBoxPodpisant", "Ф_П"}, {"ComboBoxAgentType", "Ф_Птип"}};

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
int32_t INNCheckOf(const std::string &Text, int Digits) {
  return Digits == 10 ? INN10Check(Text) : INN12Check(Text);
}
bool Valid10And9(const std::string &INN, const std::string &KPP) {
  return INN10Check(INN) == 0 && KPPCheck(KPP) == 0;
}

} // namespace

std::string BuildReportFileName(const ndfl2::TI050Use &P, const std::string &DocDate) {
  std::string id = P.Int("ПТ") == 0 ? StrPadRight(StrLeft(P.Text("ПИНН"), 10), '0', 10) +
                                          StrPadRight(StrLeft(P.Text("ПКПП"), 9), '0', 9)
                                    : StrPadRight(StrLeft(P.Text("ПИНН"), 12), '0', 12);
  if (P.Text("Ф_П") == "2" && P.Text("Ф_ПЪ") == "1") {
    const std::string inn = P.Text("Ф_ПИНН"), kpp = P.Text("Ф_ПКПП");
    if (P.Text("Ф_Птип") == "1" && Valid10And9(inn, kpp))
      id = inn + kpp;
    else if (P.Text("Ф_Птип") == "2" && INN12Check(inn) == 0)
      id = inn;
  }
  const std::string a = P.Text("FNSA").empty() ? "0000" : P.Text("FNSA");
  const std::string k = P.Text("FNSK").empty() ? "0000" : P.Text("FNSK");
  return "NO_NDFL2_" + a + "_" + k + "_" + id + "_" + DocDate + "_" + P.Guid;
}

TFormI050Job::TFormI050Job(kit::THost &Host, ndfl2::TI050Use &Params, const std::string &Caption)
    : Fields(this), Host(Host), Globals(Host.GlobalsAs<ndfl2::THeadVarNdfl2>()), Params(Params),
      Firm(Host.Globals().FileFirmLxB, kit::TOrgCounter::Claim, Host.Globals().FirmRef) {
  setObjectName(QStringLiteral("FormI050Job"));
  KeyPreviewEnable();
  setWindowTitle(CpToQt(Caption));
  QFont bold = font();
  bold.setBold(true);
  bold.setPointSize(8);
  setFont(bold);
  auto *layout = new QVBoxLayout(this);
  auto *top = new QWidget(this);
  top->setObjectName(QStringLiteral("PanelFirmExt"));
  auto *topLayout = new QHBoxLayout(top);
  topLayout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(top);
  const kit::TOrgBar bar = kit::OrgBarMake(top, topLayout, "Организаци&я");
  BitBtnFirm = bar.Choose;
  EditFirm = bar.Edit;
  BitBtnFirmClear = bar.Clear;

  PageControlMain = new QTabWidget(this);
  PageControlMain->setObjectName(QStringLiteral("PageControlMain"));
  layout->addWidget(PageControlMain, 1);
  TabSheetMain = new QWidget;
  TabSheetMain->setObjectName(QStringLiteral("TabSheetMain"));
  auto *mainLayout = new QVBoxLayout(TabSheetMain);
  BitBtnRem =
      LxButtonMake(TabSheetMain, "BitBtnRem", ">>> Внимание! Нажмите для ознакомления! <<<", "");
  mainLayout->addWidget(BitBtnRem);
  auto *mainRows = new QWidget(TabSheetMain);
  mainLayout->addWidget(mainRows);
  mainLayout->addStretch(1);
  PageControlMain->addTab(TabSheetMain, CpToQt("Параметр&ы отчета"));
  auto *scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("TabSheetProperty"));
  scroll->setWidgetResizable(true);
  TabSheetProperty = scroll;
  auto *agentRows = new QWidget;
  scroll->setWidget(agentRows);
  PageControlMain->addTab(TabSheetProperty, CpToQt("Данные о налого&вом агенте"));

  Fields.RuleHolds = [this](TLxFieldRule Rule) {
    const bool legal = LegalEntity();
    const int signer = Combo("ComboBoxPodpisant")->currentIndex();
    const bool agent = signer == 1;
    const bool ticked = Fields.Check("CheckBoxAgentINNKPP")->isChecked();
    const std::string reorg = CodeOf("ComboBoxReorg");
    switch (Rule) {
    case rLegal:
      return legal;
    case rPerson:
      return !legal;
    case rReorgParty:
      // Liquidation leaves no successor: its INN and KPP are not read.
      return legal && !reorg.empty() && reorg != "0";
    case rHead:
      return signer == 0 && legal;
    case rAgent:
      return agent;
    case rAgentFirm:
      return agent && AgentTypeIndex(*this) == 0;
    case rAgentINN:
      return agent && ticked && AgentTypeIndex(*this) >= 0;
    case rAgentKPP:
      return agent && ticked && AgentTypeIndex(*this) == 0;
    case rNever:
      return false;
    }
    return true;
  };
  Fields.Status = StatusBarLx;
  Fields.Build(Rows, {mainRows, agentRows});
  for (const char *combo :
       {"ComboBoxReorg", "ComboBoxPodpisant", "ComboBoxAgentType", "ComboBoxPriznak"})
    connect(Combo(combo), &QComboBox::currentIndexChanged, this, [this] { RefreshAll(); });
  for (QLineEdit *edit : {Edit("EditINN"), Edit("EditKPP"), Edit("EditOKTMO"), Edit("EditReorgINN"),
                          Edit("EditReorgKPP"), Edit("EditAgentINN"), Edit("EditAgentKPP")})
    connect(edit, &QLineEdit::textChanged, this, [this] { Fields.ChecksRun(); });
  for (QLineEdit *edit :
       {Edit("EditFirmName"), Edit("EditBusymanName"), Edit("EditBusymanName1"),
        Edit("EditBusymanName2"), Edit("EditKPP"), Edit("EditReorgKPP"), Edit("EditAgentKPP")})
    connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &Text) {
      const int at = edit->cursorPosition();
      edit->setText(Text.toUpper());
      edit->setCursorPosition(at);
    });
  EditExitSet(Edit("EditYear"),
              [](QWidget *E) { TextSet(E, StrPadLeft(StrOfInt(IntOfStr(TextOf(E))), '0', 4)); });
  EditExitSet(Edit("EditSprav"), [](QWidget *E) {
    const int32_t n = IntOfStr(TextOf(E));
    TextSet(E, StrOfInt(n == 0 ? 1 : n));
  });

  auto *down = new QWidget(this);
  down->setObjectName(QStringLiteral("PanelDown"));
  auto *downLayout = new QHBoxLayout(down);
  downLayout->addStretch(1);
  BitBtnOK = LxButtonAdd(down, downLayout, "BitBtnOK", "Далее");
  HintSet(BitBtnOK, "Принять изменения и перейти к работе с отчетом");
  BitBtnOK->setDefault(true);
  BitBtnCancel = LxButtonAdd(down, downLayout, "BitBtnCancel", "Отменить");
  HintSet(BitBtnCancel, "Отменить изменения и прекратить работу с отчетом");
  layout->addWidget(down);
  layout->addWidget(StatusBarLx);

  TimerRem = new QTimer(this);
  TimerRem->setObjectName(QStringLiteral("TimerRem"));
  TimerRem->setInterval(200);
  connect(TimerRem, &QTimer::timeout, this, [this] { TimerRemTimer(); });
  connect(BitBtnRem, &QPushButton::clicked, this, [this] { BitBtnRemClick(); });
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { BitBtnOKClick(); });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(2); });
  connect(BitBtnFirm, &QPushButton::clicked, this, [this] { BitBtnFirmClick(); });
  connect(BitBtnFirmClear, &QPushButton::clicked, this, [this] { BitBtnFirmClearClick(); });
  const QScreen *screen = QGuiApplication::primaryScreen();
  if (screen && screen->availableGeometry().height() < 641)
    setWindowState(Qt::WindowMaximized);
  else
    resize(width(), 640);
}

TFormI050Job::~TFormI050Job() = default;

bool TFormI050Job::LegalEntity() { return Fields.Find("RadioGroupFace")->Index() != 1; }

std::string TFormI050Job::CodeOf(const char *Name) {
  std::string code;
  ComboCodeGet(Combo(Name), "", code);
  return code;
}

void TFormI050Job::RefreshAll() { Fields.RulesApply(); }

void TFormI050Job::ToControls() {
  const ndfl2::TI050Use &p = Params;
  TextSet(Edit("EditYear"), StrPadLeft(StrOfInt(p.Int("ГО")), '0', 4));
  TextSet(Edit("EditSprav"), StrOfInt(p.Int("НС")));
  TextSet(Edit("EditGUID"), p.Guid);
  for (const auto &[edit, key] : TextKeys)
    TextSet(Edit(edit), p.Text(key));
  for (const auto &[combo, key] : CodeKeys)
    Combo(combo)->setCurrentIndex(ComboCodeFind(Combo(combo), p.Text(key)));
  Combo("ComboBoxPriznak")->setCurrentIndex(p.Int("Priznak") - 1);
  Combo("ComboBoxScanFont")
      ->setCurrentIndex(ComboCodeFind(Combo("ComboBoxScanFont"), StrOfInt(p.Int("ШКф"))));
  Fields.Find("RadioGroupFace")->IndexSet(p.Int("ПТ"));
  Fields.Check("CheckBoxAgentINNKPP")->setChecked(p.Text("Ф_ПЪ") == "1");
  RefreshAll();
}

void TFormI050Job::FromControls() {
  ndfl2::TI050Use &p = Params;
  p.SetInt("ГО", IntOfStr(TextOf(Edit("EditYear"))));
  Host.Globals().Year = StrPadLeft(StrOfInt(p.Int("ГО")), '0', 4);
  for (const auto &[edit, key] : TextKeys)
    p.Set(key, TextTrimmedOf(Edit(edit)));
  for (const auto &[combo, key] : CodeKeys)
    p.Set(key, CodeOf(combo));
  p.SetInt("НС", IntOfStr(TextOf(Edit("EditSprav"))));
  p.SetInt("Priznak", Combo("ComboBoxPriznak")->currentIndex() + 1);
  p.SetInt("ШКф", IntOfStr(CodeOf("ComboBoxScanFont")));
  p.SetInt("ПТ", Fields.Find("RadioGroupFace")->Index());
  p.Set("Ф_ПЪ", Fields.Check("CheckBoxAgentINNKPP")->isChecked() ? "1" : "0");
}

bool TFormI050Job::ParamsExecute(bool IsNew) {
  Params.ParamsLoad();
  Params.SetInt("ГО", IntOfStr(Host.Globals().Year));
  ToControls();
  FirmFill(IsNew);
  Firm.Hold();
  PageControlMain->setCurrentWidget(TabSheetMain);
  RemTicks = 0;
  TimerRem->start();
  bool saved = false;
  // A save that fails keeps the window open with what the user typed.
  while (!saved && UiModalShow(this) == 1) {
    FromControls();
    saved = Params.ParamsSave();
    Globals.FileXmlStem = BuildReportFileName(Params, Host.Globals().Date);
    Globals.FileXml = Globals.FileXmlStem + ".xml";
    if (!saved)
      MsgCancelTextLast(Caution, "Вернуться",
                        "\rПараметры отчета не сохранены!\r\rФайл:\r" + Params.FileName() + "\r");
  }
  TimerRem->stop();
  Firm.Release();
  Host.Globals().FirmRefSet(Firm.Ref());
  return saved;
}

bool TFormI050Job::Refuse(QWidget *Control, const std::string &Text, bool Ask) {
  if (Ask && MsgOKCancelTextLast(Caution, "Вернуться", "Оставить так", Text) != 1)
    return true;
  if (!Ask)
    MsgCancelTextLast(Caution, "Вернуться", Text);
  PageControlMain->setCurrentWidget(TabSheetMain->isAncestorOf(Control) ? TabSheetMain
                                                                        : TabSheetProperty);
  Control->setFocus();
  return false;
}

bool TFormI050Job::ParamsCheck() {
  // Each input is trimmed as its step comes; the later steps run only while all before passed.
  QLineEdit *year = Edit("EditYear");
  TextSet(year, StrPadLeft(StrOfInt(IntOfStr(TextOf(year))), '0', 4));
  if (IntOfStr(TextOf(year)) < 2017)
    return Refuse(year, "\r\"Отчетный год\" не может быть меньше \"2017\"!\r\rФорма применяется, "
                        "начиная с отчетности\rза налоговый период 2017 года!\r");
  const std::string office = "\rНе указан или указан неверно\rномер инспекции ФНС";
  const std::string digits4 = "\r\rНомер (четырехзначное число)\rдолжен быть указан обязательно.\r";
  if (TextTrim(Edit("EditFNSA")).size() != 4)
    return Refuse(Edit("EditFNSA"),
                  office + " (промежуточной),\rв которую направляется файл!" + digits4);
  if (TextTrim(Edit("EditFNSK")).size() != 4)
    return Refuse(Edit("EditFNSK"), office + ", в которой\rагент состоит на учете!" + digits4);
  const int32_t first = IntOfStr(TextOf(Edit("EditSprav")));
  TextSet(Edit("EditSprav"), StrOfInt(first == 0 ? 1 : first));
  if (TextTrim(Edit("EditReestr")).empty())
    return Refuse(Edit("EditReestr"), "\r\"Номер реестра\" не указан или указан неверно!\r\rНомер "
                                      "должен быть указан обязательно.\r");
  TLxField *face = Fields.Find("RadioGroupFace");
  if (face->Index() < 0)
    return Refuse(face->Control, "\rНе указан или указан неверно\rтип плательщика!\r\rТип "
                                 "плательщика\r(физическое или юридическое лицо)\rдолжен быть "
                                 "указан обязательно.\r");
  QLineEdit *inn = Edit("EditINN");
  const std::string innWrong = "\rРеквизит \"ИНН\" указан неверно!\r\r";
  if (LegalEntity()) {
    if (TextTrim(Edit("EditFirmName")).empty())
      return Refuse(Edit("EditFirmName"), "\rНе указано наименование организации!\r\rНаименование "
                                          "организации\rдолжно быть указано обязательно.\r");
    const std::string t = TextTrim(inn);
    if (const int32_t c = INN10Check(t);
        c != 0 && !Refuse(inn, innWrong + INNReason(t, c, 10) + "\r", true))
      return false;
    const std::string k = TextTrim(Edit("EditKPP"));
    if (const int32_t c = KPPCheck(k);
        c != 0 &&
        !Refuse(Edit("EditKPP"),
                "\rРеквизит \"КПП\" указан неверно!\r\r" + KPPReason(k, c, false) + "\r", true))
      return false;
  } else {
    const std::string surname = TextTrim(Edit("EditBusymanName"));
    const std::string name = TextTrim(Edit("EditBusymanName1"));
    TextTrim(Edit("EditBusymanName2"));
    if (surname.empty() || name.empty())
      return Refuse(Edit(surname.empty() ? "EditBusymanName" : "EditBusymanName1"),
                    "\rНе указаны фамилия, имя, отчество предпринимателя!\r\rФамилия, имя, "
                    "отчество предпринимателя\rдолжны быть указано обязательно.\r");
    const std::string t = TextTrim(inn);
    if (const int32_t c = INN12Check(t);
        c != 0 && !Refuse(inn, innWrong + INNReason(t, c, 12) + "\r", true))
      return false;
  }
  QLineEdit *oktmo = Edit("EditOKTMO");
  const std::string o = TextTrim(oktmo);
  if (o.empty())
    return Refuse(oktmo, "\rНе указан код \"ОКТМО\"!\r\rКод \"ОКТМО\" (8 или 11 цифр)\rдолжен быть "
                         "указан обязательно.\r");
  if (o.size() != 8 && o.size() != 11)
    return Refuse(oktmo, "\rКод \"ОКТМО\" указан неверно,\rдолжно быть 8 или 11 цифр!\r");

  const std::string s = StrOfInt(Combo("ComboBoxPriznak")->currentIndex() + 1);
  const std::string r = CodeOf("ComboBoxReorg");
  const std::string reorg = "Форма реорганизации (ликвидация) (код)";
  QComboBox *reorgCombo = Combo("ComboBoxReorg");
  if ((s == "3" || s == "4") && r.empty())
    return Refuse(reorgCombo, "\rЕсли \"Признак справок\" = \"" + s +
                                  "\",\rто должен быть указан реквизит\r\"" + reorg + "\"!\r");
  if ((s == "1" || s == "2") && !r.empty())
    return Refuse(reorgCombo, "\rЕсли указан реквизит\r\"" + reorg +
                                  "\",\rто реквизит \"Признак справок\"\rне может иметь значение "
                                  "\"1\" или \"2\".\r");
  QLineEdit *reorgINN = Edit("EditReorgINN"), *reorgKPP = Edit("EditReorgKPP");
  const std::string ri = TextTrim(reorgINN), rk = TextTrim(reorgKPP);
  // Only a reorganisation with a successor names the reorganised organisation.
  if (!reorgINN->isReadOnly()) {
    const std::string given = "\rЕсли указан реквизит\r\"" + reorg + "\",\rто реквизит ";
    if (ri.empty())
      return Refuse(reorgINN, given + "\"ИНН\" должен быть заполнен.\r");
    if (rk.empty())
      return Refuse(reorgKPP, given + "\"КПП\" должен быть заполнен.\r");
    const std::string wrong = "\rНе указан или указан неверно реквизит\r\"";
    if (const int32_t c = INN10Check(ri);
        c != 0 &&
        !Refuse(reorgINN,
                wrong + "ИНН реорганизованной организации\"!\r\r" + INNReason(ri, c, 10) + "\r",
                true))
      return false;
    if (const int32_t c = KPPCheck(rk);
        c != 0 &&
        !Refuse(reorgKPP,
                wrong + "КПП реорганизованной организации\"!\r\r" + KPPReason(rk, c, false) + "\r",
                true))
      return false;
  }
  QComboBox *signer = Combo("ComboBoxPodpisant");
  if (signer->currentIndex() < 0)
    return Refuse(signer, "\rНе указан \"Признак лица, подписавшего документ\"!\r");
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
    if (TextTrim(e).empty() && !e->isReadOnly() &&
        !Refuse(e,
                std::string("\rНе указано поле \"") + n.Caption +
                    "\"\rлица, подписавшего документ!\r",
                n.Ask))
      return false;
  }
  auto required = [this](const char *Name, const std::string &Text) {
    QLineEdit *e = Edit(Name);
    return !(TextTrim(e).empty() && !e->isReadOnly()) || Refuse(e, Text);
  };
  if (!required("EditAgentDoc", "\rНе указано поле \"Документ полномочий представителя\"!\r"))
    return false;
  QComboBox *type = Combo("ComboBoxAgentType");
  if (type->isEnabled() && type->currentIndex() < 0)
    return Refuse(type, "\rНе указан \"Представитель\"!\r");
  if (!required("EditAgentUL", "\rНе указано поле \"Наименование организации-представителя\"!\r") ||
      !required("EditAgentINN", "\rНе указано поле \"ИНН представителя\"!\r"))
    return false;
  QLineEdit *agentINN = Edit("EditAgentINN");
  if (!agentINN->isReadOnly()) {
    const int digits = CodeOf("ComboBoxAgentType") == "1" ? 10 : 12;
    const std::string t = TextTrim(agentINN);
    if (const int32_t c = INNCheckOf(t, digits);
        c != 0 &&
        !Refuse(agentINN,
                "\rОшибка в поле \"ИНН представителя\"!\r\r" + INNReason(t, c, digits) + "\r",
                true))
      return false;
  }
  if (!required("EditAgentKPP", "\rНе указано поле \"КПП представителя\"!\r"))
    return false;
  QLineEdit *agentKPP = Edit("EditAgentKPP");
  if (!agentKPP->isReadOnly()) {
    const std::string t = TextTrim(agentKPP);
    if (const int32_t c = KPPCheck(t);
        c != 0 &&
        !Refuse(agentKPP,
                "\rОшибка в поле \"КПП представителя\"!\r\r" + KPPReason(t, c, true) + "\r", true))
      return false;
  }
  if (LegalEntity())
    for (const char *e : {"EditBusymanName", "EditBusymanName1", "EditBusymanName2"})
      TextSet(Edit(e), "");
  else
    for (const char *e : {"EditFirmName", "EditKPP"})
      TextSet(Edit(e), "");
  return true;
}

void TFormI050Job::BitBtnOKClick() {
  BitBtnOK->setFocus();
  if (ParamsCheck())
    done(1);
}

void TFormI050Job::FirmFill(bool Fill) {
  TextSet(EditFirm, Firm.Ref().empty() ? "" : Host.OrgsCardName(Firm.Ref()));
  TDllOrgs08a *o = Host.Orgs08a();
  if (!Fill || !o)
    return;
  const std::string code = Firm.Code();
  auto get = [&](void (TDllOrgs08a::*Getter)(const std::string &, std::string &)) {
    std::string v;
    (o->*Getter)(code, v);
    return v;
  };
  auto put = [this](const char *Name, const std::string &Text) { TextSet(Edit(Name), Text); };
  if (const std::string fns = get(&TDllOrgs08a::FindFNSCodeOfCard); !fns.empty()) {
    put("EditFNSK", fns);
    put("EditFNSA", fns);
  }
  put("EditINN", get(&TDllOrgs08a::FindINNOfCard));
  std::string type = "0";
  o->FindTypeOfCard(Firm.Ref(), type);
  const bool person = IntOfStr(type) != 0;
  const std::string f = get(&TDllOrgs08a::FindFNameOfCard), i = get(&TDllOrgs08a::FindFName1OfCard),
                    ot = get(&TDllOrgs08a::FindFName2OfCard);
  put("EditFirmName", person ? "" : get(&TDllOrgs08a::FindUNameOfCard));
  put("EditBusymanName", person ? f : "");
  put("EditBusymanName1", person ? i : "");
  put("EditBusymanName2", person ? ot : "");
  put("EditKPP", person ? "" : get(&TDllOrgs08a::FindKPPOfCard));
  Fields.Find("RadioGroupFace")->IndexSet(person ? 1 : 0);
  put("EditTel", get(&TDllOrgs08a::FindSenderTelOfCard));
  put("EditOKTMO", get(&TDllOrgs08a::FindOKTMOOfCard));
  Fields.Check("CheckBoxAgentINNKPP")->setChecked(false);
  put("EditAgentINN", "");
  put("EditAgentKPP", "");
  put("EditPodpisant1Name0", person ? f : get(&TDllOrgs08a::FindBossNameOfCard));
  put("EditPodpisant1Name1", person ? i : get(&TDllOrgs08a::FindBossName1OfCard));
  put("EditPodpisant1Name2", person ? ot : get(&TDllOrgs08a::FindBossName2OfCard));
  const std::string agent = get(&TDllOrgs08a::FindAgentTypeOfCard);
  const bool represented = !agent.empty();
  Combo("ComboBoxPodpisant")->setCurrentIndex(represented ? 1 : 0);
  put("EditPodpisant2Name0", represented ? get(&TDllOrgs08a::FindAgentNameOfCard) : "");
  put("EditPodpisant2Name1", represented ? get(&TDllOrgs08a::FindAgentName1OfCard) : "");
  put("EditPodpisant2Name2", represented ? get(&TDllOrgs08a::FindAgentName2OfCard) : "");
  put("EditAgentDoc", represented ? get(&TDllOrgs08a::FindAgentDocOfCard) : "");
  put("EditAgentUL", "");
  if (represented) {
    Combo("ComboBoxAgentType")->setCurrentIndex(IntOfStr(agent));
    if (!get(&TDllOrgs08a::FindAgentINNforFileOfCard).empty()) {
      Fields.Check("CheckBoxAgentINNKPP")->setChecked(true);
      put("EditAgentINN", get(&TDllOrgs08a::FindAgentINNOfCard));
      put("EditAgentKPP", get(&TDllOrgs08a::FindAgentKPPOfCard));
    }
    if (IntOfStr(agent) == 0)
      put("EditAgentUL", get(&TDllOrgs08a::FindAgentFirmOfCard));
  }
  RefreshAll();
}

void TFormI050Job::BitBtnFirmClick() {
  const kit::TOrgRefresh r =
      Firm.ChooseRefresh([this](const std::string &Caption, std::string &Ref) {
        return Host.OrgsExecuteCard(Caption, Ref);
      });
  if (r == kit::TOrgRefresh::None)
    return;
  Host.Globals().FirmRefSet(Firm.Ref());
  FirmFill(r == kit::TOrgRefresh::Full);
}

void TFormI050Job::BitBtnFirmClearClick() {
  if (!Firm.Clear())
    return;
  Host.Globals().FirmRefSet(Firm.Ref());
  FirmFill(false);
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
                {"СУЩЕСТВЕННЫЕ ИЗМЕНЕНИЯ!",
                 "1. В \"Параметрах отчета\" реквизит \"Признак справок\" дополнен",
                 "   кодами \"3\" и \"4\" для представления справок за реорганизованное",
                 "   юридическое лицо.",
                 "2. В \"Данных о налоговом агенте\" добавлена информация о реорганизации",
                 "   юридического лица.",
                 "3. Из \"Данных о физическом лице - получателе дохода\" удалена",
                 "   информация об адресе."});
}

bool TFormI050Job::KeyPreview(QWidget *Control, QKeyEvent *Event) {
  // "+" moves on as Tab does, across the pages at their ends.
  if (KeyTyped(Event, '+')) {
    QWidget *focus = Control;
    if (focus == Edit("EditReestr")) {
      PageControlMain->setCurrentWidget(TabSheetProperty);
      Fields.Find("RadioGroupFace")->Control->setFocus();
    } else if (focus == Edit("EditAgentKPP")) {
      PageControlMain->setCurrentWidget(TabSheetMain);
      Edit("EditFNSA")->setFocus();
    } else
      FocusNext(Control);
    return true;
  }
  return false;
}

} // namespace incomecert17a

#include "catalogues/orgs/Orgs08a/CardEditor.h"

#include "catalogues/common/Groups.h"
#include "catalogues/orgs/Orgs08a/HeadVar.h"
#include "catalogues/orgs/common/Templates.h"
#include "framework/modules/DllRefBooks10a.h"
#include "framework/modules/LxDllUse.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orgs08a {

const std::array<const char *, 22> AgPFRDocKinds = {
    "ВИД НА ЖИТЕЛЬ", "ВОЕН БИЛЕТ 03",  "ВОЕННЫЙ БИЛЕТ",  "ВРЕМ БЕЗ ГРАЖД", "ВРЕМ УБЕЖ",
    "ВРЕМ УДОСТ",    "ДИППАСПОРТ РФ",  "ЗГПАСПОРТ",      "ЗГПАСПОРТ РФ",   "ИНПАСПОРТ",
    "ПАСПОРТ",       "ПАСПОРТ МОРФЛТ", "ПАСПОРТ МОРЯКА", "ПАСПОРТ РОССИИ", "ПРОЧЕЕ",
    "СВИД БЕЖЕНЦА",  "СВИД О РОЖД",    "СВИД О РОЖД ИН", "СПРАВКА ОБ ОСВ", "УДОС ОФИЦЕРА",
    "УДОСТ БЕЖЕНЦА", "УДОСТ ОФИЦЕРА"};

namespace {

const std::string CR = "\r";
const std::string Q = "\"";
const std::string NoErrors = "Ошибок нет";

std::string Capitalised(const std::string &Text) {
  return StrFirstUpper(StrToLower(StrTrim(Text)));
}

void ColourSet(QWidget *W, QPalette::ColorRole Role, const QColor &Colour) {
  QPalette p = W->palette();
  p.setColor(Role, Colour);
  W->setPalette(p);
}

void LabelColourSet(QLabel *Label, bool Error) {
  if (Label)
    ColourSet(Label, QPalette::WindowText,
              Error ? QColor(Qt::red)
                    : Label->style()->standardPalette().color(QPalette::WindowText));
}

// The parts of the typed address line: every value with a capital first letter but the
// postal index as it is, abbreviations in lower case.
TAddressParts AddressPlain(const TAddressParts &Parts) {
  TAddressParts out = Parts;
  static const int names[] = {1, 4, 7, 10, 13, 16, 18, 19, 20};
  static const int abbrevs[] = {5, 8, 11, 14, 17};
  for (int i : names)
    out[i] = Capitalised(out[i]);
  for (int i : abbrevs)
    out[i] = StrToLower(out[i]);
  return out;
}

} // namespace

void ComboEnable(QComboBox *Combo, bool Flag) {
  Combo->setEnabled(Flag);
  ColourSet(Combo, QPalette::Button,
            Flag ? QColor(Qt::yellow) : Combo->style()->standardPalette().color(QPalette::Button));
  ColourSet(Combo, QPalette::Base,
            Flag ? QColor(Qt::yellow) : Combo->style()->standardPalette().color(QPalette::Button));
}

// ---- Building the window ----------------------------------------------------------------------

namespace {

struct TBuild {
  TFormMainCard *Form;
  std::map<QWidget *, std::string> &Hints;

  QLineEdit *Edit(QWidget *Parent, const char *Name, const std::string &Hint = {}) {
    auto *e = new QLineEdit(Parent);
    e->setObjectName(QString::fromLatin1(Name));
    if (!Hint.empty())
      HintSet(e, Hint);
    Hints[e] = Hint;
    return e;
  }
  QLabel *Label(QWidget *Parent, const char *Name, const std::string &Caption) {
    auto *l = new QLabel(CpToQt(Caption), Parent);
    l->setObjectName(QString::fromLatin1(Name));
    return l;
  }
  QLabel *Info(QWidget *Parent, const char *Name) { return Label(Parent, Name, "___"); }
  QPushButton *Button(QWidget *Parent, const char *Name, const std::string &Caption,
                      const std::string &Hint = {}) {
    auto *b = new QPushButton(CpToQt(Caption), Parent);
    b->setObjectName(QString::fromLatin1(Name));
    b->setAutoDefault(false);
    if (!Hint.empty())
      HintSet(b, Hint);
    return b;
  }
  QRadioButton *Radio(QWidget *Parent, const char *Name, const std::string &Caption) {
    auto *r = new QRadioButton(CpToQt(Caption), Parent);
    r->setObjectName(QString::fromLatin1(Name));
    return r;
  }
  // The representative's box with its kinds (none, a legal entity, a person) and the firm.
  QGroupBox *AgentBox(QWidget *Parent, const std::string &Key, const std::string &Service,
                      QRadioButton *&No, QRadioButton *&U, QRadioButton *&F, QLabel *&FirmLabel,
                      QLineEdit *&FirmEdit) {
    auto *box = new QGroupBox(CpToQt(" &1. Представитель "), Parent);
    box->setObjectName(QString::fromStdString("GroupBox" + Key));
    HintSet(box, "Сведения о представителе в " + Service);
    const std::string r = "RadioButton" + Key;
    No = Radio(box, (r + "No").c_str(), "Нет представителя");
    U = Radio(box, (r + "U").c_str(), "Юридическое лицо");
    F = Radio(box, (r + "F").c_str(), "Физическое лицо");
    FirmLabel = Label(box, ("Label" + Key + "Firm").c_str(), "Организация");
    FirmEdit = Edit(box, ("Edit" + Key + "Firm").c_str());
    return box;
  }
  QWidget *Page(QTabWidget *Pages, const char *Name, const std::string &Caption) {
    auto *w = new QWidget(Pages);
    w->setObjectName(QString::fromLatin1(Name));
    Pages->addTab(w, CpToQt(Caption));
    return w;
  }
};

// A row of a grid: a label in column 0, then the widgets.
void Row(QGridLayout *Grid, int R, QWidget *Label, std::initializer_list<QWidget *> Widgets,
         int Column = 0) {
  if (Label)
    Grid->addWidget(Label, R, Column);
  int c = Column + 1;
  for (QWidget *w : Widgets)
    Grid->addWidget(w, R, c++);
}

// The kinds of representative in a row across the top of the box's grid.
void KindsRow(QGridLayout *Grid, std::initializer_list<QRadioButton *> Radios, int Span) {
  auto *kinds = new QHBoxLayout;
  for (QRadioButton *r : Radios)
    kinds->addWidget(r);
  Grid->addLayout(kinds, 0, 0, 1, Span);
}

} // namespace

TFormMainCard::TFormMainCard(QWidget *Owner) : TFormMainJob(Owner) {
  setObjectName(QStringLiteral("FormMainCard"));
  resize(640, 560);
  setMinimumSize(640, 560);
  TBuild b{this, FHints};

  PanelName = new QFrame(this);
  PanelName->setObjectName(QStringLiteral("PanelName"));
  LabelName = b.Label(PanelName, "LabelName", "На&именование");
  EditName = b.Edit(PanelName, "EditName");
  LabelName->setBuddy(EditName);
  auto *nameLay = new QHBoxLayout(PanelName);
  nameLay->setContentsMargins(8, 6, 8, 2);
  nameLay->addWidget(LabelName);
  nameLay->addWidget(EditName, 1);

  PageControlMain = new QTabWidget(this);
  PageControlMain->setObjectName(QStringLiteral("PageControlMain"));

  // Main page.
  TabSheetMain = b.Page(PageControlMain, "TabSheetMain", "Основн&ые");
  {
    QWidget *p = TabSheetMain;
    RadioGroupFace = new QGroupBox(p);
    RadioGroupFace->setObjectName(QStringLiteral("RadioGroupFace"));
    HintSet(RadioGroupFace, "Тип");
    FaceButtons = new QButtonGroup(RadioGroupFace);
    auto *faceLay = new QHBoxLayout(RadioGroupFace);
    faceLay->setContentsMargins(6, 2, 6, 2);
    const char *faces[] = {"&1. Юридическое лицо", "&2. Физическое лицо"};
    for (int i = 0; i < 2; ++i) {
      QRadioButton *r =
          b.Radio(RadioGroupFace, i == 0 ? "RadioGroupFace0" : "RadioGroupFace1", faces[i]);
      FaceButtons->addButton(r, i);
      faceLay->addWidget(r);
    }
    LabelUName = b.Label(p, "LabelUName", "Полное наименование");
    EditUName = b.Edit(p, "EditUName");
    LabelFIO = b.Label(p, "LabelFIO", "ФИО");
    EditFName = b.Edit(p, "EditFName");
    EditFName1 = b.Edit(p, "EditFName1");
    EditFName2 = b.Edit(p, "EditFName2");
    LabelAddress = b.Label(p, "LabelAddress", "Адрес");
    EditAddress = b.Edit(p, "EditAddress");
    ButtonARus =
        b.Button(p, "ButtonARus", "&3. Адрес по КЛАДР", "Адрес по Классификатору Адресов России");
    EditARus = b.Edit(p, "EditARus", "Адрес по КЛАДР");
    BitBtnARusClear = b.Button(p, "BitBtnARusClear", "X", "Стереть адрес по КЛАДР");
    LabelINN = b.Label(p, "LabelINN", "ИНН");
    EditINN = b.Edit(p, "EditINN");
    LabelINNInfo = b.Info(p, "LabelINNInfo");
    LabelKPP = b.Label(p, "LabelKPP", "КПП");
    EditKPP = b.Edit(p, "EditKPP");
    LabelKPPinfo = b.Info(p, "LabelKPPinfo");
    LabelOGRN = b.Label(p, "LabelOGRN", "ОГРН");
    EditOGRN = b.Edit(p, "EditOGRN");
    LabelOGRNInfo = b.Info(p, "LabelOGRNInfo");
    LabelOKATO = b.Label(p, "LabelOKATO", "ОКАТО");
    EditOKATO = b.Edit(p, "EditOKATO");
    LabelOKATOInfo = b.Info(p, "LabelOKATOInfo");
    LabelPFN = b.Label(p, "LabelPFN", "СНИЛС");
    EditPFN = b.Edit(p, "EditPFN");
    LabelPFNinfo = b.Info(p, "LabelPFNinfo");
    LabelRNIP = b.Label(p, "LabelRNIP", "РНИП");
    EditRNIP = b.Edit(p, "EditRNIP");
    LabelRNIPInfo = b.Info(p, "LabelRNIPInfo");
    LabelRNR = b.Label(p, "LabelRNR", "РНР");
    EditRNR = b.Edit(p, "EditRNR");
    LabelRNRInfo = b.Info(p, "LabelRNRInfo");
    LabelFOMS = b.Label(p, "LabelFOMS", "ФОМС");
    EditFOMS = b.Edit(p, "EditFOMS");
    LabelFOMSInfo = b.Info(p, "LabelFOMSInfo");
    LabelOKVED = b.Label(p, "LabelOKVED", "ОКВЭД");
    EditOKVED = b.Edit(p, "EditOKVED");
    LabelOKVEDInfo = b.Info(p, "LabelOKVEDInfo");
    LabelBorn = b.Label(p, "LabelBorn", "Дата рождения");
    EditBorn = b.Edit(p, "EditBorn");
    LabelBornInfo = b.Info(p, "LabelBornInfo");
    LabelDocDov = b.Label(p, "LabelDocDov", "Документ для доверенностей");
    EditDocDov = b.Edit(p, "EditDocDov");
    LabelFNS = b.Label(p, "LabelFNS", "ФНС-получатель");
    EditFNSCode = b.Edit(p, "EditFNSCode");
    EditFNSName = b.Edit(p, "EditFNSName");
    LabelNumber = b.Label(p, "LabelNumber", "Начальный номер");
    EditNumber = b.Edit(p, "EditNumber", "Номер, присваеваемый добавляемому документу");
    PanelGroup = new QFrame(p);
    PanelGroup->setObjectName(QStringLiteral("PanelGroup"));
    for (QLineEdit *e : {EditINN, EditKPP, EditOGRN, EditOKATO, EditPFN, EditRNIP, EditRNR,
                         EditFOMS, EditOKVED, EditBorn})
      e->setMinimumWidth(100);
    BitBtnARusClear->setFixedWidth(25);
    LabelDocDov->setWordWrap(true);

    auto *g = new QGridLayout(p);
    g->setContentsMargins(6, 6, 6, 6);
    g->addWidget(RadioGroupFace, 0, 0, 1, 6);
    g->addWidget(LabelUName, 1, 0);
    g->addWidget(EditUName, 1, 1, 1, 5);
    auto *fio = new QHBoxLayout;
    for (QLineEdit *e : {EditFName, EditFName1, EditFName2})
      fio->addWidget(e);
    g->addWidget(LabelFIO, 2, 0);
    g->addLayout(fio, 2, 1, 1, 5);
    g->addWidget(LabelAddress, 3, 0);
    g->addWidget(EditAddress, 3, 1, 1, 5);
    auto *arus = new QHBoxLayout;
    arus->addWidget(EditARus, 1);
    arus->addWidget(BitBtnARusClear);
    g->addWidget(ButtonARus, 4, 0);
    g->addLayout(arus, 4, 1, 1, 5);
    Row(g, 5, LabelINN, {EditINN, LabelINNInfo});
    Row(g, 6, LabelKPP, {EditKPP, LabelKPPinfo});
    Row(g, 7, LabelOGRN, {EditOGRN, LabelOGRNInfo});
    Row(g, 8, LabelOKATO, {EditOKATO, LabelOKATOInfo});
    Row(g, 9, LabelPFN, {EditPFN, LabelPFNinfo});
    Row(g, 5, LabelRNIP, {EditRNIP, LabelRNIPInfo}, 3);
    Row(g, 6, LabelRNR, {EditRNR, LabelRNRInfo}, 3);
    Row(g, 7, LabelFOMS, {EditFOMS, LabelFOMSInfo}, 3);
    Row(g, 8, LabelOKVED, {EditOKVED, LabelOKVEDInfo}, 3);
    Row(g, 9, LabelBorn, {EditBorn, LabelBornInfo}, 3);
    g->addWidget(LabelDocDov, 10, 0);
    g->addWidget(EditDocDov, 10, 1, 1, 5);
    auto *fns = new QHBoxLayout;
    fns->addWidget(EditFNSCode);
    fns->addWidget(EditFNSName, 3);
    g->addWidget(LabelFNS, 11, 0);
    g->addLayout(fns, 11, 1, 1, 5);
    Row(g, 12, LabelNumber, {EditNumber});
    g->addWidget(PanelGroup, 13, 0, 1, 6);
    g->setRowStretch(13, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(4, 1);
  }

  // Responsible persons.
  TabSheetResponsible = b.Page(PageControlMain, "TabSheetResponsible", "От&ветственные");
  {
    QWidget *p = TabSheetResponsible;
    ButtonSender = b.Button(p, "ButtonSender", "Отправитель");
    EditSenderJob = b.Edit(p, "EditSenderJob");
    EditSenderName = b.Edit(p, "EditSenderName");
    EditSenderName1 = b.Edit(p, "EditSenderName1");
    EditSenderName2 = b.Edit(p, "EditSenderName2");
    EditSenderTel = b.Edit(p, "EditSenderTel");
    LabelSenderTelInfo = b.Info(p, "LabelSenderTelInfo");
    EditBossJob = b.Edit(p, "EditBossJob");
    EditBossName = b.Edit(p, "EditBossName");
    EditBossName1 = b.Edit(p, "EditBossName1");
    EditBossName2 = b.Edit(p, "EditBossName2");
    EditBookJob = b.Edit(p, "EditBookJob");
    EditBookName = b.Edit(p, "EditBookName");
    EditBookName1 = b.Edit(p, "EditBookName1");
    EditBookName2 = b.Edit(p, "EditBookName2");
    GroupBoxRodp = new QGroupBox(CpToQt(" &1. Для документов в родительном падеже "), p);
    GroupBoxRodp->setObjectName(QStringLiteral("GroupBoxRodp"));
    ButtonRodp = b.Button(GroupBoxRodp, "ButtonRodp", "Подписант");
    EditRodpJob = b.Edit(GroupBoxRodp, "EditRodpJob");
    EditRodpName0 = b.Edit(GroupBoxRodp, "EditRodpName0");
    EditRodpName1 = b.Edit(GroupBoxRodp, "EditRodpName1");
    EditRodpName2 = b.Edit(GroupBoxRodp, "EditRodpName2");

    auto person = [&](QGridLayout *g, int r, QWidget *head, QLineEdit *job,
                      std::initializer_list<QLineEdit *> names, QWidget *parent) {
      g->addWidget(head, r, 0);
      g->addWidget(job, r, 1, 1, 3);
      g->addWidget(b.Label(parent, "", "Фамилия Имя Отчество"), r + 1, 0);
      int c = 1;
      for (QLineEdit *e : names)
        g->addWidget(e, r + 1, c++);
    };
    auto *g = new QGridLayout(p);
    person(g, 0, ButtonSender, EditSenderJob, {EditSenderName, EditSenderName1, EditSenderName2},
           p);
    g->addWidget(b.Label(p, "LabelSenderTel", "Телефон"), 2, 0);
    g->addWidget(EditSenderTel, 2, 1);
    g->addWidget(LabelSenderTelInfo, 2, 2);
    person(g, 3, b.Label(p, "LabelBoss", "Руководитель"), EditBossJob,
           {EditBossName, EditBossName1, EditBossName2}, p);
    person(g, 5, b.Label(p, "LabelBook", "Главный бухгалтер"), EditBookJob,
           {EditBookName, EditBookName1, EditBookName2}, p);
    auto *rg = new QGridLayout(GroupBoxRodp);
    person(rg, 0, ButtonRodp, EditRodpJob, {EditRodpName0, EditRodpName1, EditRodpName2},
           GroupBoxRodp);
    g->addWidget(GroupBoxRodp, 7, 0, 1, 4);
    g->setRowStretch(8, 1);

    auto menu = [&](const char *Name, QAction *&IP, QAction *&Boss, QAction *&Book) {
      auto *m = new QMenu(this);
      m->setObjectName(QString::fromLatin1(Name));
      IP = m->addAction(CpToQt("ФИО индивидуального предпринимателя"));
      Boss = m->addAction(CpToQt("Руководитель"));
      Book = m->addAction(CpToQt("Главный бухгалтер"));
      return m;
    };
    PopupMenuSender = menu("PopupMenuSender", FSenderIP, FSenderBoss, FSenderBook);
    PopupMenuRodp = menu("PopupMenuRodp", FRodpIP, FRodpBoss, FRodpBook);
  }

  // Statistics.
  TabSheetStat = b.Page(PageControlMain, "TabSheetStat", "Ст&ат.учет");
  {
    QWidget *p = TabSheetStat;
    EditOKPO = b.Edit(p, "EditOKPO");
    EditOKOPF = b.Edit(p, "EditOKOPF");
    EditOKFS = b.Edit(p, "EditOKFS");
    EditOKOGU = b.Edit(p, "EditOKOGU");
    EditOKONH = b.Edit(p, "EditOKONH");
    LabelOKPOInfo = b.Info(p, "LabelOKPOInfo");
    LabelOKOPFInfo = b.Info(p, "LabelOKOPFInfo");
    LabelOKFSInfo = b.Info(p, "LabelOKFSInfo");
    LabelOKOGUInfo = b.Info(p, "LabelOKOGUInfo");
    LabelOKONHInfo = b.Info(p, "LabelOKONHInfo");
    ButtonOKOPF = b.Button(p, "ButtonOKOPF", "ОКОПФ");
    ButtonOKFS = b.Button(p, "ButtonOKFS", "ОКФС");
    auto *g = new QGridLayout(p);
    Row(g, 0, b.Label(p, "LabelOKPO", "ОКПО"), {EditOKPO, LabelOKPOInfo});
    Row(g, 1, ButtonOKOPF, {EditOKOPF, LabelOKOPFInfo});
    Row(g, 2, ButtonOKFS, {EditOKFS, LabelOKFSInfo});
    Row(g, 3, b.Label(p, "LabelOKOGU", "ОКОГУ"), {EditOKOGU, LabelOKOGUInfo});
    Row(g, 4, b.Label(p, "LabelOKONH", "ОКОНХ"), {EditOKONH, LabelOKONHInfo});
    g->setRowStretch(5, 1);
    g->setColumnStretch(3, 1);
  }

  // Tax service.
  TabSheetFNS = b.Page(PageControlMain, "TabSheetFNS", "Для Ф&НС");
  {
    QWidget *p = TabSheetFNS;
    GroupBoxAgent = b.AgentBox(p, "Agent", "ФНС", RadioButtonAgentNo, RadioButtonAgentU,
                               RadioButtonAgentF, LabelAgentFirm, EditAgentFirm);
    QWidget *a = GroupBoxAgent;
    LabelAgentJob = b.Label(a, "LabelAgentJob", "Должность");
    EditAgentJob = b.Edit(a, "EditAgentJob");
    LabelAgentName = b.Label(a, "LabelAgentName", "Фамилия Имя Отчество");
    EditAgentName = b.Edit(a, "EditAgentName");
    EditAgentName1 = b.Edit(a, "EditAgentName1");
    EditAgentName2 = b.Edit(a, "EditAgentName2");
    LabelAgentDoc = b.Label(a, "LabelAgentDoc", "Документ");
    EditAgentDoc = b.Edit(a, "EditAgentDoc");
    CheckBoxAgentINNKPP =
        new QCheckBox(CpToQt("В отчетных файлах использовать особые ИНН / КПП"), a);
    CheckBoxAgentINNKPP->setObjectName(QStringLiteral("CheckBoxAgentINNKPP"));
    LabelAgentINN = b.Label(a, "LabelAgentINN", "ИНН");
    EditAgentINN = b.Edit(a, "EditAgentINN");
    LabelAgentINNInfo = b.Info(a, "LabelAgentINNInfo");
    LabelAgentKPP = b.Label(a, "LabelAgentKPP", "КПП");
    EditAgentKPP = b.Edit(a, "EditAgentKPP");
    LabelAgentKPPInfo = b.Info(a, "LabelAgentKPPInfo");
    ComboBoxAgentShabl = new QComboBox(a);
    ComboBoxAgentShabl->setObjectName(QStringLiteral("ComboBoxAgentShabl"));
    BitBtnAgentShabl =
        b.Button(a, "BitBtnAgentShabl", "&...", "Сохранение реквизитов представителя");
    auto *g = new QGridLayout(a);
    KindsRow(g, {RadioButtonAgentNo, RadioButtonAgentU, RadioButtonAgentF}, 4);
    g->addWidget(LabelAgentFirm, 1, 0);
    g->addWidget(EditAgentFirm, 1, 1, 1, 3);
    g->addWidget(LabelAgentJob, 2, 0);
    g->addWidget(EditAgentJob, 2, 1, 1, 3);
    Row(g, 3, LabelAgentName, {EditAgentName, EditAgentName1, EditAgentName2});
    g->addWidget(LabelAgentDoc, 4, 0);
    g->addWidget(EditAgentDoc, 4, 1, 1, 3);
    g->addWidget(CheckBoxAgentINNKPP, 5, 0, 1, 4);
    Row(g, 6, LabelAgentINN, {EditAgentINN, LabelAgentINNInfo});
    Row(g, 7, LabelAgentKPP, {EditAgentKPP, LabelAgentKPPInfo});
    auto *shabl = new QHBoxLayout;
    shabl->addWidget(ComboBoxAgentShabl, 1);
    shabl->addWidget(BitBtnAgentShabl);
    g->addWidget(b.Label(a, "LabelAgentShabl", "&2. Шаблон"), 8, 0);
    g->addLayout(shabl, 8, 1, 1, 3);

    PanelFNS = new QFrame(p);
    PanelFNS->setObjectName(QStringLiteral("PanelFNS"));
    LabelOKTMO = b.Label(PanelFNS, "LabelOKTMO", "&3. ОКТМО");
    EditOKTMO = b.Edit(PanelFNS, "EditOKTMO");
    LabelOKTMOinfo = b.Info(PanelFNS, "LabelOKTMOinfo");
    LabelENVDKPP = b.Label(PanelFNS, "LabelENVDKPP", "КПП для ЕНВД");
    EditENVDKPP = b.Edit(PanelFNS, "EditENVDKPP", "Код причины постановки на учет для ЕНВД");
    LabelENVDKPPinfo = b.Info(PanelFNS, "LabelENVDKPPinfo");
    auto *fg = new QGridLayout(PanelFNS);
    Row(fg, 0, LabelOKTMO, {EditOKTMO, LabelOKTMOinfo});
    Row(fg, 1, LabelENVDKPP, {EditENVDKPP, LabelENVDKPPinfo});
    auto *lay = new QVBoxLayout(p);
    lay->addWidget(GroupBoxAgent);
    lay->addWidget(PanelFNS);
    lay->addStretch(1);
  }

  // Pension fund.
  TabSheetPFR = b.Page(PageControlMain, "TabSheetPFR", "Для &ПФР");
  {
    QWidget *p = TabSheetPFR;
    GroupBoxAgPFR = b.AgentBox(p, "AgPFR", "ПФР", RadioButtonAgPFRNo, RadioButtonAgPFRU,
                               RadioButtonAgPFRF, LabelAgPFRFirm, EditAgPFRFirm);
    QWidget *a = GroupBoxAgPFR;
    LabelAgPFRName = b.Label(a, "LabelAgPFRName", "Фамилия Имя Отчество");
    EditAgPFRName0 = b.Edit(a, "EditAgPFRName0");
    EditAgPFRName1 = b.Edit(a, "EditAgPFRName1");
    EditAgPFRName2 = b.Edit(a, "EditAgPFRName2");
    LabelAgPFRDoc = b.Label(a, "LabelAgPFRDoc", "Документ");
    ComboBoxAgPFRDoc = new QComboBox(a);
    ComboBoxAgPFRDoc->setObjectName(QStringLiteral("ComboBoxAgPFRDoc"));
    for (const char *kind : AgPFRDocKinds)
      ComboBoxAgPFRDoc->addItem(CpToQt(kind));
    ComboBoxAgPFRDoc->setCurrentIndex(-1);
    LabelAgPFRDocS = b.Label(a, "LabelAgPFRDocS", "Серия, номер");
    EditAgPFRDoc1 = b.Edit(a, "EditAgPFRDoc1");
    EditAgPFRDoc2 = b.Edit(a, "EditAgPFRDoc2");
    EditAgPFRDocN = b.Edit(a, "EditAgPFRDocN");
    LabelAgPFRDocNInfo = b.Info(a, "LabelAgPFRDocNInfo");
    LabelAgPFRDocD = b.Label(a, "LabelAgPFRDocD", "Дата выдачи");
    EditAgPFRDocD = b.Edit(a, "EditAgPFRDocD");
    LabelAgPFRDocDInfo = b.Info(a, "LabelAgPFRDocDInfo");
    LabelAgPFRDocF = b.Label(a, "LabelAgPFRDocF", "Кем выдан");
    EditAgPFRDocF = b.Edit(a, "EditAgPFRDocF");
    auto *g = new QGridLayout(a);
    KindsRow(g, {RadioButtonAgPFRNo, RadioButtonAgPFRU, RadioButtonAgPFRF}, 5);
    g->addWidget(LabelAgPFRFirm, 1, 0);
    g->addWidget(EditAgPFRFirm, 1, 1, 1, 4);
    Row(g, 2, LabelAgPFRName, {EditAgPFRName0, EditAgPFRName1, EditAgPFRName2});
    g->addWidget(LabelAgPFRDoc, 3, 0);
    g->addWidget(ComboBoxAgPFRDoc, 3, 1, 1, 2);
    Row(g, 4, LabelAgPFRDocS, {EditAgPFRDoc1, EditAgPFRDoc2, EditAgPFRDocN, LabelAgPFRDocNInfo});
    Row(g, 5, LabelAgPFRDocD, {EditAgPFRDocD, LabelAgPFRDocDInfo});
    g->addWidget(LabelAgPFRDocF, 6, 0);
    g->addWidget(EditAgPFRDocF, 6, 1, 1, 4);
    auto *lay = new QVBoxLayout(p);
    lay->addWidget(GroupBoxAgPFR);
    lay->addStretch(1);
  }

  // Social insurance.
  TabSheetFSS = b.Page(PageControlMain, "TabSheetFSS", "Для Ф&СС");
  {
    QWidget *p = TabSheetFSS;
    EditFSSNum = b.Edit(p, "EditFSSNum");
    EditFSSDop = b.Edit(p, "EditFSSDop");
    EditFSSKod = b.Edit(p, "EditFSSKod");
    EditFSSshifr1 = b.Edit(p, "EditFSSshifr1");
    EditFSSshifr2 = b.Edit(p, "EditFSSshifr2");
    EditFSSshifr3 = b.Edit(p, "EditFSSshifr3");
    auto slash = [&] { return b.Label(p, "", "/"); };
    auto *g = new QGridLayout(p);
    Row(g, 0, b.Label(p, "LabelFSSNum", "Регистрационный номер"),
        {EditFSSNum, slash(), EditFSSDop});
    Row(g, 1, b.Label(p, "LabelFSSKod", "Код подчиненности"), {EditFSSKod});
    Row(g, 2, b.Label(p, "LabelFSSshifr", "Шифр страхователя"),
        {EditFSSshifr1, slash(), EditFSSshifr2, slash(), EditFSSshifr3});
    g->setRowStretch(3, 1);
    g->setColumnStretch(6, 1);
  }

  PanelDownCreate("Завершить и сохранить внесенные изменения",
                  "Завершить с отменой внесенных изменений");

  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  lay->addWidget(PanelName);
  lay->addWidget(PageControlMain, 1);
  lay->addWidget(PanelDown);

  EditEnable(EditARus, false);
  PanelCreate(PanelGroup);
  Shabl = new orgs::TFormShabl(this);

  // Key filters.
  for (QLineEdit *e : {EditINN, EditOGRN, EditNumber, EditOKATO, EditFOMS, EditOKPO, EditOKOPF,
                       EditOKFS, EditOKOGU, EditOKONH, EditAgentINN})
    EditKeyPressSet(e, EditKeyDigits);
  for (QLineEdit *e : {EditKPP, EditAgentKPP, EditENVDKPP})
    EditKeyPressSet(e, EditKeyKPP);
  for (QLineEdit *e : {EditBorn, EditAgPFRDocD})
    EditKeyPressSet(e, DateKeyFilter);
  EditKeyPressSet(EditOKVED, [](QWidget *, char &Key) {
    if (Key == ',')
      Key = '.';
  });

  // Handlers.
  struct TChange {
    QLineEdit *Edit;
    void (TFormMainCard::*Handler)();
  };
  const TChange changes[] = {
      {EditINN, &TFormMainCard::EditINNChange},
      {EditKPP, &TFormMainCard::EditKPPChange},
      {EditOGRN, &TFormMainCard::EditOGRNChange},
      {EditOKATO, &TFormMainCard::EditOKATOChange},
      {EditOKVED, &TFormMainCard::EditOKVEDChange},
      {EditSenderTel, &TFormMainCard::EditSenderTelChange},
      {EditRNR, &TFormMainCard::EditRNRChange},
      {EditRNIP, &TFormMainCard::EditRNIPChange},
      {EditFOMS, &TFormMainCard::EditFOMSChange},
      {EditOKPO, &TFormMainCard::EditOKPOChange},
      {EditOKOPF, &TFormMainCard::EditOKOPFChange},
      {EditOKFS, &TFormMainCard::EditOKFSChange},
      {EditOKOGU, &TFormMainCard::EditOKOGUChange},
      {EditOKONH, &TFormMainCard::EditOKONHChange},
      {EditOKTMO, &TFormMainCard::EditOKTMOChange},
      {EditPFN, &TFormMainCard::EditPFNChange},
      {EditBorn, &TFormMainCard::EditBornChange},
      {EditAgentINN, &TFormMainCard::EditAgentINNChange},
      {EditAgentKPP, &TFormMainCard::EditAgentKPPChange},
      {EditENVDKPP, &TFormMainCard::EditENVDKPPEnter},
      {EditAgPFRDoc1, &TFormMainCard::EditAgPFRDoc1Change},
      {EditAgPFRDoc2, &TFormMainCard::EditAgPFRDoc1Change},
      {EditAgPFRDocN, &TFormMainCard::EditAgPFRDoc1Change},
      {EditAgPFRDocD, &TFormMainCard::EditAgPFRDocDChange},
  };
  for (const TChange &c : changes)
    connect(c.Edit, &QLineEdit::textChanged, this, [this, h = c.Handler] { (this->*h)(); });
  new TLxEventHook(EditENVDKPP, [this](QEvent *e) {
    if (e->type() == QEvent::FocusIn)
      EditENVDKPPEnter();
    return false;
  });
  connect(FaceButtons, &QButtonGroup::idClicked, this, [this] { RadioGroupFaceClick(); });
  for (QRadioButton *r : {RadioButtonAgentNo, RadioButtonAgentU, RadioButtonAgentF})
    connect(r, &QRadioButton::clicked, this, [this] { RadioButtonAgentClick(); });
  for (QRadioButton *r : {RadioButtonAgPFRNo, RadioButtonAgPFRU, RadioButtonAgPFRF})
    connect(r, &QRadioButton::clicked, this, [this] { RadioButtonAgPFRClick(); });
  connect(CheckBoxAgentINNKPP, &QCheckBox::clicked, this, [this] { CheckBoxAgentINNKPPClick(); });
  connect(ButtonARus, &QPushButton::clicked, this, [this] { ButtonARusClick(); });
  connect(BitBtnARusClear, &QPushButton::clicked, this, [this] { BitBtnARusClearClick(); });
  connect(ButtonOKOPF, &QPushButton::clicked, this, [this] { ButtonOKOPFClick(); });
  connect(ButtonOKFS, &QPushButton::clicked, this, [this] { ButtonOKFSClick(); });
  connect(ButtonSender, &QPushButton::clicked, this,
          [this] { PopupShow(ButtonSender, PopupMenuSender); });
  connect(ButtonRodp, &QPushButton::clicked, this,
          [this] { PopupShow(ButtonRodp, PopupMenuRodp); });
  QLineEdit *const senderNames[3] = {EditSenderName, EditSenderName1, EditSenderName2};
  QLineEdit *const rodpNames[3] = {EditRodpName0, EditRodpName1, EditRodpName2};
  QLineEdit *const ipNames[3] = {EditFName, EditFName1, EditFName2};
  QLineEdit *const bossNames[3] = {EditBossName, EditBossName1, EditBossName2};
  QLineEdit *const bookNames[3] = {EditBookName, EditBookName1, EditBookName2};
  struct TFill {
    QAction *Action;
    QLineEdit *Job;
    QLineEdit *const *To;
    QLineEdit *JobFrom;
    std::string JobText;
    QLineEdit *const *From;
  };
  const TFill fills[] = {
      {FSenderIP, EditSenderJob, senderNames, nullptr, "Индивидуальный предприниматель", ipNames},
      {FSenderBoss, EditSenderJob, senderNames, EditBossJob, "", bossNames},
      {FSenderBook, EditSenderJob, senderNames, EditBookJob, "", bookNames},
      {FRodpIP, EditRodpJob, rodpNames, nullptr, "Индивидуального предпринимателя", ipNames},
      {FRodpBoss, EditRodpJob, rodpNames, EditBossJob, "", bossNames},
      {FRodpBook, EditRodpJob, rodpNames, EditBookJob, "", bookNames},
  };
  for (const TFill &f : fills)
    connect(f.Action, &QAction::triggered, this, [this, f] {
      PersonCopy(f.Job, f.JobFrom ? TextOf(f.JobFrom) : f.JobText, {f.To[0], f.To[1], f.To[2]},
                 {f.From[0], f.From[1], f.From[2]});
    });
  connect(ComboBoxAgentShabl, &QComboBox::activated, this, [this] { ComboBoxAgentShablChange(); });
  connect(BitBtnAgentShabl, &QPushButton::clicked, this, [this] { BitBtnAgentShablClick(); });

  FaceSet(0);
  AgentSet(0);
  AgPFRSet(0);
}

TFormMainCard::~TFormMainCard() = default;

void TFormMainCard::CloneBind(int32_t Index) {
  Clone = Index;
  Shabl->Clone = Index;
  if (THeadVarItem *slot = CloneSlot(Index)) {
    StoreSet(slot->Store.get());
    NumberSuffix = slot->NumberSuffix;
    AddrDir = slot->AddrDir.get();
    RefBooks = slot->RefBooks.get();
    Shabl->Folder = slot->MainFolder;
  }
}

void TFormMainCard::showEvent(QShowEvent *event) {
  TFormMainJob::showEvent(event);
  PageControlMain->setCurrentWidget(TabSheetMain);
  EditName->setFocus();
  TemplatesComboFill();
}

// ---- State of the choices ---------------------------------------------------------------------

int TFormMainCard::FaceIndex() const { return FaceButtons->checkedId() == 1 ? 1 : 0; }
void TFormMainCard::FaceSet(int Index) {
  FaceButtons->button(Index == 0 ? 0 : 1)->setChecked(true);
}

int TFormMainCard::AgentIndex() const {
  return orgs::AgentRadioIndex(RadioButtonAgentU, RadioButtonAgentF);
}
void TFormMainCard::AgentSet(int Index) {
  orgs::AgentRadioSet(RadioButtonAgentNo, RadioButtonAgentU, RadioButtonAgentF, Index);
}

int TFormMainCard::AgPFRIndex() const {
  return orgs::AgentRadioIndex(RadioButtonAgPFRU, RadioButtonAgPFRF);
}
void TFormMainCard::AgPFRSet(int Index) {
  orgs::AgentRadioSet(RadioButtonAgPFRNo, RadioButtonAgPFRU, RadioButtonAgPFRF, Index);
}

// ---- Live checks ------------------------------------------------------------------------------

void TFormMainCard::CheckShow(QLabel *Label, QLabel *Info, QLineEdit *Edit, int32_t Code,
                              const std::string &Message) {
  const bool error = Code != 0;
  HintSet(Info, Message);
  StatusBarLx->showMessage(CpToQt(Message));
  HintSet(Edit, error ? Message : FHints[Edit]);
  Info->setText(CpToQt(error ? "Ошибка" : Message));
  LabelColourSet(Label, error);
  LabelColourSet(Info, error);
}

void TFormMainCard::CheckClear(QLabel *Label, QLabel *Info, QLineEdit *Edit) {
  HintSet(Edit, FHints[Edit]);
  Info->clear();
  LabelColourSet(Label, false);
  LabelColourSet(Info, false);
}

void TFormMainCard::LengthShow(QLabel *Info, QLineEdit *Edit) {
  Info->setText(CpToQt(StrOfInt(int32_t(TextOf(Edit).size()))));
}

void TFormMainCard::WeekdayShow(QLabel *Info, QLineEdit *Edit) {
  Info->setText(CpToQt(WeekdayNameOfDate(TextOf(Edit), "ДД.ММ.ГГГГ")));
}

void TFormMainCard::EditINNChange() {
  const std::string inn = TextOf(EditINN);
  const int32_t code = FaceIndex() == 1 ? INN12Check(inn) : INN10Check(inn);
  CheckShow(LabelINN, LabelINNInfo, EditINN, code, INNCheckMessage(inn, code));
}

void TFormMainCard::EditKPPChange() {
  if (FaceIndex() != 0) {
    CheckClear(LabelKPP, LabelKPPinfo, EditKPP);
    return;
  }
  const std::string kpp = TextOf(EditKPP);
  const int32_t code = KPPCheck(kpp);
  CheckShow(LabelKPP, LabelKPPinfo, EditKPP, code, KPPCheckMessage(kpp, code));
}

void TFormMainCard::EditPFNChange() {
  if (FaceIndex() != 1) {
    CheckClear(LabelPFN, LabelPFNinfo, EditPFN);
    return;
  }
  const std::string pfn = TextOf(EditPFN);
  const int32_t code = SNILSCheck(pfn);
  std::string message = SNILSCheckMessage(pfn, code);
  if (code != 0)
    message += ". Формат: " + Q + "999-999-999 99" + Q;
  CheckShow(LabelPFN, LabelPFNinfo, EditPFN, code, message);
}

void TFormMainCard::EditENVDKPPEnter() {
  HintSet(LabelENVDKPP, FHints[EditENVDKPP]);
  if (FaceIndex() != 0) {
    CheckClear(LabelENVDKPP, LabelENVDKPPinfo, EditENVDKPP);
    return;
  }
  const std::string kpp = TextOf(EditENVDKPP);
  const int32_t code = KPPCheck(kpp);
  CheckShow(LabelENVDKPP, LabelENVDKPPinfo, EditENVDKPP, code, KPPCheckMessage(kpp, code));
}

void TFormMainCard::EditAgentINNChange() {
  const int agent = AgentIndex();
  if (agent == 0) {
    CheckClear(LabelAgentINN, LabelAgentINNInfo, EditAgentINN);
    return;
  }
  const std::string inn = TextOf(EditAgentINN);
  const int32_t code = !CheckBoxAgentINNKPP->isChecked() ? 0
                       : agent == 1                      ? INN10Check(inn)
                                                         : INN12Check(inn);
  CheckShow(LabelAgentINN, LabelAgentINNInfo, EditAgentINN, code,
            code == 0 ? NoErrors : INNCheckMessage(inn, code));
}

void TFormMainCard::EditAgentKPPChange() {
  if (AgentIndex() != 1) {
    CheckClear(LabelAgentKPP, LabelAgentKPPInfo, EditAgentKPP);
    return;
  }
  const std::string kpp = TextOf(EditAgentKPP);
  const int32_t code = CheckBoxAgentINNKPP->isChecked() ? KPPCheck(kpp) : 0;
  CheckShow(LabelAgentKPP, LabelAgentKPPInfo, EditAgentKPP, code,
            code == 0 ? NoErrors : KPPCheckMessage(kpp, code));
}

void TFormMainCard::EditOGRNChange() { LengthShow(LabelOGRNInfo, EditOGRN); }
void TFormMainCard::EditOKATOChange() { LengthShow(LabelOKATOInfo, EditOKATO); }
void TFormMainCard::EditOKVEDChange() { LengthShow(LabelOKVEDInfo, EditOKVED); }
void TFormMainCard::EditFOMSChange() { LengthShow(LabelFOMSInfo, EditFOMS); }
void TFormMainCard::EditSenderTelChange() { LengthShow(LabelSenderTelInfo, EditSenderTel); }
void TFormMainCard::EditOKTMOChange() { LengthShow(LabelOKTMOinfo, EditOKTMO); }
void TFormMainCard::EditOKPOChange() { LengthShow(LabelOKPOInfo, EditOKPO); }
void TFormMainCard::EditOKOPFChange() { LengthShow(LabelOKOPFInfo, EditOKOPF); }
void TFormMainCard::EditOKFSChange() { LengthShow(LabelOKFSInfo, EditOKFS); }
void TFormMainCard::EditOKOGUChange() { LengthShow(LabelOKOGUInfo, EditOKOGU); }
void TFormMainCard::EditOKONHChange() { LengthShow(LabelOKONHInfo, EditOKONH); }

void TFormMainCard::EditRNRChange() {
  LengthShow(LabelRNRInfo, EditRNR);
  HintSet(LabelRNRInfo, QtToCp(LabelRNRInfo->text()));
}

void TFormMainCard::EditRNIPChange() {
  LengthShow(LabelRNIPInfo, EditRNIP);
  HintSet(LabelRNIPInfo, QtToCp(LabelRNIPInfo->text()));
}

void TFormMainCard::EditAgPFRDoc1Change() {
  auto len = [](QLineEdit *e) { return StrOfInt(int32_t(TextOf(e).size())); };
  LabelAgPFRDocNInfo->setText(
      CpToQt(len(EditAgPFRDoc1) + ", " + len(EditAgPFRDoc2) + ", " + len(EditAgPFRDocN)));
}

void TFormMainCard::EditBornChange() { WeekdayShow(LabelBornInfo, EditBorn); }
void TFormMainCard::EditAgPFRDocDChange() { WeekdayShow(LabelAgPFRDocDInfo, EditAgPFRDocD); }

// ---- Choices ----------------------------------------------------------------------------------

void TFormMainCard::RadioGroupFaceClick() {
  const bool legal = FaceIndex() == 0;
  for (QLabel *l : {LabelUName, LabelKPP, LabelENVDKPP, LabelENVDKPPinfo})
    l->setEnabled(legal);
  for (QLineEdit *e : {EditUName, EditKPP, EditBossJob, EditBossName, EditBossName1, EditBossName2,
                       EditBookJob, EditBookName, EditBookName1, EditBookName2, EditENVDKPP})
    EditEnable(e, legal);
  for (QLabel *l : {LabelFIO, LabelRNIP, LabelRNIPInfo, LabelPFN, LabelPFNinfo, LabelBorn,
                    LabelBornInfo, LabelDocDov})
    l->setEnabled(!legal);
  for (QLineEdit *e : {EditFName, EditFName1, EditFName2, EditRNIP, EditPFN, EditBorn, EditDocDov})
    EditEnable(e, !legal);
  for (QAction *a : {FSenderIP, FRodpIP})
    a->setEnabled(!legal);
  for (QAction *a : {FSenderBoss, FSenderBook, FRodpBoss, FRodpBook})
    a->setEnabled(legal);
  EditINNChange();
  EditKPPChange();
  EditPFNChange();
  EditBornChange();
  EditENVDKPPEnter();
}

void TFormMainCard::RadioButtonAgentClick() {
  const int agent = AgentIndex();
  orgs::AgentFieldsEnable(
      agent, LabelAgentFirm, EditAgentFirm, {LabelAgentJob, LabelAgentName, LabelAgentDoc},
      {EditAgentJob, EditAgentName, EditAgentName1, EditAgentName2, EditAgentDoc});
  CheckBoxAgentINNKPP->setEnabled(agent != 0);
  CheckBoxAgentINNKPPClick();
}

void TFormMainCard::CheckBoxAgentINNKPPClick() {
  const int agent = AgentIndex();
  const bool ticked = CheckBoxAgentINNKPP->isChecked();
  const bool inn = ticked && agent != 0, kpp = ticked && agent == 1;
  LabelAgentINN->setEnabled(inn);
  LabelAgentINNInfo->setEnabled(inn);
  EditEnable(EditAgentINN, inn);
  LabelAgentKPP->setEnabled(kpp);
  LabelAgentKPPInfo->setEnabled(kpp);
  EditEnable(EditAgentKPP, kpp);
  EditAgentINNChange();
  EditAgentKPPChange();
}

void TFormMainCard::RadioButtonAgPFRClick() {
  const int agent = AgPFRIndex();
  orgs::AgentFieldsEnable(agent, LabelAgPFRFirm, EditAgPFRFirm,
                          {LabelAgPFRName, LabelAgPFRDoc, LabelAgPFRDocS, LabelAgPFRDocNInfo,
                           LabelAgPFRDocD, LabelAgPFRDocDInfo, LabelAgPFRDocF},
                          {EditAgPFRName0, EditAgPFRName1, EditAgPFRName2, EditAgPFRDoc1,
                           EditAgPFRDoc2, EditAgPFRDocN, EditAgPFRDocD, EditAgPFRDocF});
  ComboEnable(ComboBoxAgPFRDoc, agent != 0);
}

void TFormMainCard::PersonCopy(QLineEdit *Job, const std::string &JobText,
                               QLineEdit *const (&To)[3], QLineEdit *const (&From)[3]) {
  TextSet(Job, Capitalised(JobText));
  for (int i = 0; i < 3; ++i)
    TextSet(To[i], Capitalised(TextOf(From[i])));
}

void TFormMainCard::PopupShow(QPushButton *Button, QMenu *Menu) {
  Menu->popup(Button->mapToGlobal(QPoint(0, Button->height())));
}

// ---- Address and statistics codes -------------------------------------------------------------

void TFormMainCard::ButtonARusClick() {
  LxDllUse(AddrDir, [&] {
    if (AddrDir->Execute("Адрес в России", "Адрес в России", "", Address)) {
      AddressTextsBuild();
      EditINN->setFocus();
    }
  });
}

void TFormMainCard::BitBtnARusClearClick() {
  Address = TAddressParts();
  AddressTextsBuild();
}

void TFormMainCard::AddressTextsBuild() {
  TLxDllUse use(AddrDir);
  if (!use)
    return;
  TextSet(EditARus, StrToUpper(AddressLine(Address)));
  if (TextTrimmedOf(EditAddress).empty()) {
    // The typed line spells house, building and flat in lower case after the rest.
    TAddressParts plain = AddressPlain(Address);
    std::string line = AddressLine([&] {
      TAddressParts head = plain;
      head[18] = head[19] = head[20] = "";
      return head;
    }());
    const char *abbrevs[] = {"д.", "корп.", "кв."};
    for (int i = 0; i < 3; ++i) {
      const std::string value = StrTrim(plain[18 + i]);
      if (!value.empty())
        line += (line.empty() ? "" : ", ") + std::string(abbrevs[i]) + " " + value;
    }
    TextSet(EditAddress, line);
  }
}

bool TFormMainCard::StatCodeChoose(bool OKOPF) {
  QLineEdit *edit = OKOPF ? EditOKOPF : EditOKFS;
  std::string code = TextOf(edit);
  bool chosen = false;
  LxDllUse(RefBooks, [&] {
    chosen =
        OKOPF ? RefBooks->OKOPFExecuteKod(
                    "Общероссийский классификатор организационно-правовых форм", "20000101", code)
              : RefBooks->OKFSExecuteKod("Общероссийский классификатор форм собственности",
                                         "20000101", code);
  });
  if (chosen)
    TextSet(edit, code);
  return chosen;
}

void TFormMainCard::ButtonOKOPFClick() { StatCodeChoose(true); }
void TFormMainCard::ButtonOKFSClick() { StatCodeChoose(false); }

// ---- Templates --------------------------------------------------------------------------------

void TFormMainCard::TemplatesComboFill() {
  if (Shabl->Items.empty())
    return;
  ComboBoxAgentShabl->clear();
  for (const orgs::TShablItem &item : Shabl->Items)
    ComboBoxAgentShabl->addItem(CpToQt(item.Name));
}

void TFormMainCard::ComboBoxAgentShablChange() {
  const int i = ComboBoxAgentShabl->currentIndex();
  if (Shabl->Items.empty() || i < 0 || i >= int(Shabl->Items.size())) {
    MsgCancel("Внимание", CR + "Нет сохраненных шаблонов!" + CR, "Отмена");
    return;
  }
  const orgs::TShablValues &v = Shabl->Items[size_t(i)].Values;
  AgentSet(v[orgs::shType].empty() ? 0 : v[orgs::shType] == "0" ? 1 : 2);
  struct TPut {
    QLineEdit *Edit;
    int Value;
  };
  const TPut puts[] = {{EditAgentFirm, orgs::shFirm},   {EditAgentJob, orgs::shJob},
                       {EditAgentName, orgs::shName0},  {EditAgentName1, orgs::shName1},
                       {EditAgentName2, orgs::shName2}, {EditAgentDoc, orgs::shDoc},
                       {EditAgentINN, orgs::shINN},     {EditAgentKPP, orgs::shKPP}};
  for (const TPut &p : puts)
    TextSet(p.Edit, v[size_t(p.Value)]);
  CheckBoxAgentINNKPP->setChecked(!v[orgs::shINNKPP].empty());
  RadioButtonAgentClick();
}

void TFormMainCard::BitBtnAgentShablClick() {
  Shabl->EditName->setText(ComboBoxAgentShabl->currentText());
  orgs::TShablValues &v = Shabl->Pending;
  const int agent = AgentIndex();
  v[orgs::shType] = agent == 0 ? "" : agent == 1 ? "0" : "1";
  v[orgs::shFirm] = TextOf(EditAgentFirm);
  v[orgs::shJob] = TextOf(EditAgentJob);
  v[orgs::shName0] = TextOf(EditAgentName);
  v[orgs::shName1] = TextOf(EditAgentName1);
  v[orgs::shName2] = TextOf(EditAgentName2);
  v[orgs::shDoc] = TextOf(EditAgentDoc);
  v[orgs::shINNKPP] = CheckBoxAgentINNKPP->isChecked() ? "1" : "";
  v[orgs::shINN] = TextOf(EditAgentINN);
  v[orgs::shKPP] = TextOf(EditAgentKPP);
  Shabl->ModalShow();
  TemplatesComboFill();
}

// ---- The save checks --------------------------------------------------------------------------

bool TFormMainCard::Check() {
  const std::string card = Store ? Store->WordFormGetCall(0, 1) : "организации";
  const bool legal = FaceIndex() == 0;
  auto back = [&](QWidget *Page, QLineEdit *Edit) {
    PageControlMain->setCurrentWidget(Page);
    Edit->setFocus();
    return false;
  };
  auto main = [&]() {
    for (QLineEdit *e : {EditName, EditUName, EditFName, EditFName1, EditFName2, EditINN, EditKPP,
                         EditOGRN, EditOKATO, EditOKVED, EditNumber})
      EditTrim(e);
    TextSet(EditOKVED, StrCharReplace(TextOf(EditOKVED), ',', '.'));
    const std::string person =
        TextOf(EditFName) + " " + TextOf(EditFName1) + " " + TextOf(EditFName2);
    const bool holderMissing = legal ? TextOf(EditUName).empty()
                                     : TextOf(EditFName).empty() && TextOf(EditFName1).empty() &&
                                           TextOf(EditFName2).empty();
    if (holderMissing &&
        MsgOKCancel("Внимание!",
                    CR + "Не указан" +
                        (legal ? "о " + Q + "Юридическое наименование" + Q
                               : "ы значения полей" + CR + Q + "Фамилия" + Q + ", " + Q + "Имя" +
                                     Q + ", " + Q + "Отчество" + Q) +
                        "!" + CR,
                    "Вернуться", "Оставить так") == mrOK)
      return back(TabSheetMain, legal ? EditUName : EditFName);
    if (TextOf(EditName).empty()) {
      const std::string name = legal ? TextOf(EditUName) : person;
      TextSet(EditName, name);
      if (MsgOKCancel("Внимание!",
                      CR + "Не указано наименование " + card + "!" + CR + "Принимается " +
                          (legal ? "Юридическое наименование" : "Фамилия Имя Отчество") + CR + "(" +
                          name + ")." + CR,
                      "Вернуться", "Оставить так") == mrOK)
        return back(TabSheetMain, EditName);
    }
    const std::string name = TextOf(EditName);
    if (name.empty()) {
      MsgOK("Внимание!",
            CR + "Не указано наименование " + card + "!" + CR + CR +
                "Наименование должно быть указано обязательно." + CR,
            "Вернуться");
      return back(TabSheetMain, EditName);
    }
    std::string code;
    if (Store && Store->CodeOfValueDefFindCall(0, "Н", name, "", code) && code != Code) {
      orgs::NameTakenPropose(Store, name, card, EditName);
      return back(TabSheetMain, EditName);
    }
    return true;
  };
  const bool passed = main();
  struct TFss {
    QLineEdit *Edit;
    int Length;
    const char *Title;
  };
  const TFss fss[] = {{EditFSSNum, 10, "Регистрационный номер ФСС"},
                      {EditFSSDop, 10, "Регистрационный номер (дополнительный) ФСС"},
                      {EditFSSKod, 5, "Код подчиненности ФСС"},
                      {EditFSSshifr1, 3, "Шифр-1 ФСС"},
                      {EditFSSshifr2, 2, "Шифр-2 ФСС"},
                      {EditFSSshifr3, 2, "Шифр-3 ФСС"}};
  for (const TFss &f : fss)
    EditTrim(f.Edit);
  if (!passed)
    return false;
  for (const TFss &f : fss) {
    const std::string value = TextOf(f.Edit);
    if (!value.empty() && int(value.size()) != f.Length &&
        MsgOKCancel("Внимание!",
                    CR + f.Title + CR + "должен состоять из " + StrOfInt(f.Length) + " символов," +
                        CR + "а указан: " + Q + value + Q + CR,
                    "Вернуться", "Оставить так") == mrOK)
      return back(TabSheetFSS, f.Edit);
  }
  return true;
}

} // namespace orgs08a

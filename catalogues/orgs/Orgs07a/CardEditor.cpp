#include "catalogues/orgs/Orgs07a/CardEditor.h"

#include "catalogues/common/Groups.h"
#include "catalogues/orgs/common/CardEditorParts.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orgs07a {

using orgs::EditEnable;
using orgs::EditTrim;

namespace {

const std::string CR = "\r";
const std::string Q = "\"";

void LengthShow(QLabel *Info, const QLineEdit *Edit) {
  Info->setText(CpToQt(StrOfInt(int32_t(TextOf(Edit).size()))));
}

// A grid of rows: a label, then one or more boxes, an information label last when given.
class TRows {
public:
  explicit TRows(QWidget *Page) : Page(Page), Grid(new QGridLayout(Page)) {}
  QLabel *Label(const char *Name, const std::string &Caption) {
    auto *label = new QLabel(CpToQt(Caption), Page);
    label->setObjectName(QString::fromLatin1(Name));
    Grid->addWidget(label, Row, 0);
    return label;
  }
  QLineEdit *Edit(const char *Name, int Column, int Span = 1) {
    auto *edit = new QLineEdit(Page);
    edit->setObjectName(QString::fromLatin1(Name));
    Grid->addWidget(edit, Row, Column, 1, Span);
    return edit;
  }
  QLabel *Info(const char *Name) {
    auto *info = new QLabel(Page);
    info->setObjectName(QString::fromLatin1(Name));
    Grid->addWidget(info, Row, 4);
    return info;
  }
  // One box over the three name columns.
  QLineEdit *Line(QLabel *&Label_, const char *LabelName, const std::string &Caption,
                  const char *EditName) {
    Label_ = Label(LabelName, Caption);
    QLineEdit *edit = Edit(EditName, 1, 3);
    Label_->setBuddy(edit);
    ++Row;
    return edit;
  }
  // A box of its own width and its information label.
  QLineEdit *Counted(QLabel *&Label_, const char *LabelName, const std::string &Caption,
                     const char *EditName, QLabel *&Info_, const char *InfoName) {
    Label_ = Label(LabelName, Caption);
    QLineEdit *edit = Edit(EditName, 1, 2);
    Label_->setBuddy(edit);
    Info_ = Info(InfoName);
    ++Row;
    return edit;
  }
  // The three names of a person in one row.
  void Names(QLabel *&Label_, const char *LabelName, QLineEdit *&E0, QLineEdit *&E1, QLineEdit *&E2,
             const char *N0, const char *N1, const char *N2) {
    Label_ = Label(LabelName, "Фамилия Имя Отчество");
    E0 = Edit(N0, 1);
    E1 = Edit(N1, 2);
    E2 = Edit(N2, 3);
    Label_->setBuddy(E0);
    ++Row;
  }
  void Widget(QWidget *W) { Grid->addWidget(W, Row++, 0, 1, 5); }

  QWidget *Page;
  QGridLayout *Grid;
  int Row = 0;
};

QRadioButton *RadioMake(QWidget *Parent, const char *Name, const std::string &Caption) {
  auto *radio = new QRadioButton(CpToQt(Caption), Parent);
  radio->setObjectName(QString::fromLatin1(Name));
  return radio;
}

} // namespace

TFormMainCard::TFormMainCard(QWidget *Owner) : TFormMainJob(Owner) {
  setObjectName(QStringLiteral("FormMainCard"));
  setMinimumSize(640, 480);

  PanelName = new QFrame(this);
  PanelName->setObjectName(QStringLiteral("PanelName"));
  LabelName = new QLabel(CpToQt("Наименование"), PanelName);
  LabelName->setObjectName(QStringLiteral("LabelName"));
  EditName = new QLineEdit(PanelName);
  EditName->setObjectName(QStringLiteral("EditName"));
  LabelName->setBuddy(EditName);
  auto *name = new QHBoxLayout(PanelName);
  name->addWidget(LabelName);
  name->addWidget(EditName, 1);

  PageControlMain = new QTabWidget(this);
  PageControlMain->setObjectName(QStringLiteral("PageControlMain"));
  TabSheetMain = new QWidget;
  TabSheetMain->setObjectName(QStringLiteral("TabSheetMain"));
  TabSheetResponsible = new QWidget;
  TabSheetResponsible->setObjectName(QStringLiteral("TabSheetResponsible"));
  PageControlMain->addTab(TabSheetMain, CpToQt("О&сновные"));
  PageControlMain->addTab(TabSheetResponsible, CpToQt("От&ветственные"));

  TRows main(TabSheetMain);
  RadioGroupFace = new QGroupBox(TabSheetMain);
  RadioGroupFace->setObjectName(QStringLiteral("RadioGroupFace"));
  FaceButtons = new QButtonGroup(RadioGroupFace);
  auto *faces = new QHBoxLayout(RadioGroupFace);
  const char *const faceCaptions[] = {"Юриди&ческое лицо", "Физическое ли&цо"};
  for (int i = 0; i < 2; ++i) {
    auto *radio =
        RadioMake(RadioGroupFace, i == 0 ? "RadioGroupFaceU" : "RadioGroupFaceF", faceCaptions[i]);
    FaceButtons->addButton(radio, i);
    faces->addWidget(radio);
  }
  main.Widget(RadioGroupFace);
  EditUName = main.Line(LabelUName, "LabelUName", "Полное наименование", "EditUName");
  main.Names(LabelFIO, "LabelFIO", EditFName, EditFName1, EditFName2, "EditFName", "EditFName1",
             "EditFName2");
  EditAddress = main.Line(LabelAddress, "LabelAddress", "Адрес", "EditAddress");
  EditINN = main.Counted(LabelINN, "LabelINN", "ИНН", "EditINN", LabelINNInfo, "LabelINNInfo");
  EditKPP = main.Counted(LabelKPP, "LabelKPP", "КПП", "EditKPP", LabelKPPInfo, "LabelKPPInfo");
  EditOGRN =
      main.Counted(LabelOGRN, "LabelOGRN", "ОГРН", "EditOGRN", LabelOGRNInfo, "LabelOGRNInfo");
  EditRNR = main.Counted(LabelRNR, "LabelRNR", "РНР", "EditRNR", LabelRNRInfo, "LabelRNRInfo");
  HintSet(EditRNR, "Регистрационный номер работодателя, присвоенный ПФР");
  EditOKATO = main.Counted(LabelOKATO, "LabelOKATO", "ОКАТО", "EditOKATO", LabelOKATOInfo,
                           "LabelOKATOInfo");
  EditOKVED = main.Counted(LabelOKVED, "LabelOKVED", "ОКВЭД", "EditOKVED", LabelOKVEDInfo,
                           "LabelOKVEDInfo");
  LabelNumber = main.Label("LabelNumber", "Начальный номер");
  EditNumber = main.Edit("EditNumber", 1, 2);
  LabelNumber->setBuddy(EditNumber);
  HintSet(EditNumber, "Номер, присваеваемый добавляемому документу");
  ++main.Row;
  LabelFNS = main.Label("LabelFNS", "ФНС-получатель");
  EditFNSCode = main.Edit("EditFNSCode", 1);
  EditFNSName = main.Edit("EditFNSName", 2, 3);
  LabelFNS->setBuddy(EditFNSCode);
  ++main.Row;
  PanelGroup = new QFrame(TabSheetMain);
  PanelGroup->setObjectName(QStringLiteral("PanelGroup"));
  PanelGroup->setMinimumHeight(100);
  main.Widget(PanelGroup);
  main.Grid->setRowStretch(main.Row - 1, 1);

  TRows resp(TabSheetResponsible);
  EditSenderJob =
      resp.Line(LabelSenderJob, "LabelSenderJob", "Отправитель (должность)", "EditSenderJob");
  resp.Names(LabelSenderName, "LabelSenderName", EditSenderName, EditSenderName1, EditSenderName2,
             "EditSenderName", "EditSenderName1", "EditSenderName2");
  EditSenderTel = resp.Counted(LabelSenderTel, "LabelSenderTel", "Телефон", "EditSenderTel",
                               LabelSenderTelInfo, "LabelSenderTelInfo");
  EditBossJob = resp.Line(LabelBossJob, "LabelBossJob", "Руководитель", "EditBossJob");
  resp.Names(LabelBossName, "LabelBossName", EditBossName, EditBossName1, EditBossName2,
             "EditBossName", "EditBossName1", "EditBossName2");
  EditBookJob = resp.Line(LabelBookJob, "LabelBookJob", "Главный бухгалтер", "EditBookJob");
  resp.Names(LabelBookName, "LabelBookName", EditBookName, EditBookName1, EditBookName2,
             "EditBookName", "EditBookName1", "EditBookName2");

  GroupBoxAgent = new QGroupBox(CpToQt(" Представитель "), TabSheetResponsible);
  GroupBoxAgent->setObjectName(QStringLiteral("GroupBoxAgent"));
  TRows agent(GroupBoxAgent);
  RadioButtonAgentNo = RadioMake(GroupBoxAgent, "RadioButtonAgentNo", "Нет представителя");
  RadioButtonAgentU = RadioMake(GroupBoxAgent, "RadioButtonAgentU", "Юридическое лицо");
  RadioButtonAgentF = RadioMake(GroupBoxAgent, "RadioButtonAgentF", "Физическое лицо");
  auto *agents = new QWidget(GroupBoxAgent);
  auto *agentsRow = new QHBoxLayout(agents);
  for (QRadioButton *r : {RadioButtonAgentNo, RadioButtonAgentU, RadioButtonAgentF}) {
    r->setParent(agents);
    agentsRow->addWidget(r);
  }
  agent.Widget(agents);
  EditAgentFirm = agent.Line(LabelAgentFirm, "LabelAgentFirm", "Организация", "EditAgentFirm");
  EditAgentJob = agent.Line(LabelAgentJob, "LabelAgentJob", "Должность", "EditAgentJob");
  agent.Names(LabelAgentName, "LabelAgentName", EditAgentName, EditAgentName1, EditAgentName2,
              "EditAgentName", "EditAgentName1", "EditAgentName2");
  EditAgentDoc = agent.Line(LabelAgentDoc, "LabelAgentDoc", "Документ", "EditAgentDoc");
  resp.Widget(GroupBoxAgent);
  resp.Grid->setRowStretch(resp.Row, 1);

  PanelDownCreate("Завершить и сохранить внесенные изменения",
                  "Завершить с отменой внесенных изменений");

  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(PanelName);
  lay->addWidget(PageControlMain, 1);
  lay->addWidget(PanelDown);

  PanelCreate(PanelGroup);

  for (QLineEdit *e : {EditINN, EditKPP, EditOGRN, EditOKATO, EditNumber})
    EditKeyPressSet(e, EditKeyDigits);
  EditKeyPressSet(EditOKVED, [](QWidget *, char &Key) {
    if (Key == ',')
      Key = '.';
  });
  const struct {
    QLineEdit *Edit;
    void (TFormMainCard::*Handler)();
  } changes[] = {
      {EditINN, &TFormMainCard::EditINNChange},
      {EditKPP, &TFormMainCard::EditKPPChange},
      {EditOGRN, &TFormMainCard::EditOGRNChange},
      {EditRNR, &TFormMainCard::EditRNRChange},
      {EditOKATO, &TFormMainCard::EditOKATOChange},
      {EditOKVED, &TFormMainCard::EditOKVEDChange},
      {EditSenderTel, &TFormMainCard::EditSenderTelChange},
  };
  for (const auto &c : changes)
    connect(c.Edit, &QLineEdit::textChanged, this, [this, h = c.Handler] { (this->*h)(); });
  connect(FaceButtons, &QButtonGroup::idClicked, this, [this] { RadioGroupFaceClick(); });
  for (QRadioButton *r : {RadioButtonAgentNo, RadioButtonAgentU, RadioButtonAgentF})
    connect(r, &QRadioButton::clicked, this, [this] { RadioButtonAgentClick(); });
  FaceSet(0);
  AgentSet(0);
}

void TFormMainCard::showEvent(QShowEvent *event) {
  TFormMainJob::showEvent(event);
  PageControlMain->setCurrentWidget(TabSheetMain);
  EditName->setFocus();
}

int TFormMainCard::FaceIndex() const { return FaceButtons->checkedId() == 1 ? 1 : 0; }
void TFormMainCard::FaceSet(int Index) {
  FaceButtons->button(Index == 1 ? 1 : 0)->setChecked(true);
}

int TFormMainCard::AgentIndex() const {
  return orgs::AgentRadioIndex(RadioButtonAgentU, RadioButtonAgentF);
}
void TFormMainCard::AgentSet(int Index) {
  orgs::AgentRadioSet(RadioButtonAgentNo, RadioButtonAgentU, RadioButtonAgentF, Index);
}

void TFormMainCard::RadioGroupFaceClick() {
  const bool legal = FaceIndex() == 0;
  for (QLabel *l : {LabelUName, LabelKPP, LabelKPPInfo, LabelBossJob, LabelBossName, LabelBookJob,
                    LabelBookName})
    l->setEnabled(legal);
  for (QLineEdit *e : {EditUName, EditKPP, EditBossJob, EditBossName, EditBossName1, EditBossName2,
                       EditBookJob, EditBookName, EditBookName1, EditBookName2})
    EditEnable(e, legal);
  LabelFIO->setEnabled(!legal);
  for (QLineEdit *e : {EditFName, EditFName1, EditFName2})
    EditEnable(e, !legal);
  EditINNChange();
}

void TFormMainCard::EditINNChange() {
  const std::string inn = TextOf(EditINN);
  const int32_t code = FaceIndex() == 1 ? INN12Check(inn) : INN10Check(inn);
  LabelINNInfo->setText(CpToQt(INNCheckMessage(inn, code)));
}

void TFormMainCard::EditKPPChange() { LengthShow(LabelKPPInfo, EditKPP); }
void TFormMainCard::EditOGRNChange() { LengthShow(LabelOGRNInfo, EditOGRN); }
void TFormMainCard::EditRNRChange() { LengthShow(LabelRNRInfo, EditRNR); }
void TFormMainCard::EditOKATOChange() { LengthShow(LabelOKATOInfo, EditOKATO); }
void TFormMainCard::EditOKVEDChange() { LengthShow(LabelOKVEDInfo, EditOKVED); }
void TFormMainCard::EditSenderTelChange() { LengthShow(LabelSenderTelInfo, EditSenderTel); }

void TFormMainCard::RadioButtonAgentClick() {
  const int agent = AgentIndex();
  orgs::AgentFieldsEnable(
      agent, LabelAgentFirm, EditAgentFirm, {LabelAgentJob, LabelAgentName, LabelAgentDoc},
      {EditAgentJob, EditAgentName, EditAgentName1, EditAgentName2, EditAgentDoc});
}

bool TFormMainCard::Check() {
  const std::string card = Store ? Store->WordFormGetCall(0, 1) : "организации";
  const bool legal = FaceIndex() == 0;
  auto back = [&](QLineEdit *Edit) {
    PageControlMain->setCurrentWidget(TabSheetMain);
    Edit->setFocus();
    return false;
  };
  for (QLineEdit *e : {EditName, EditUName, EditFName, EditFName1, EditFName2, EditINN, EditKPP,
                       EditOGRN, EditOKATO, EditOKVED, EditNumber})
    EditTrim(e);
  TextSet(EditOKVED, StrCharReplace(TextOf(EditOKVED), ',', '.'));

  if (TextOf(EditName).empty()) {
    const std::string taken =
        legal ? TextOf(EditUName)
              : TextOf(EditFName) + " " + TextOf(EditFName1) + " " + TextOf(EditFName2);
    TextSet(EditName, taken);
    if (MsgOKCancel("Внимание!",
                    CR + "Не указано наименование " + card + "!" + CR + "Принимается " +
                        (legal ? "Юридическое наименование" : "Фамилия Имя Отчество") + CR + "(" +
                        taken + ")." + CR,
                    "Вернуться", "Оставить так") == mrOK)
      return back(EditName);
  }
  // The name is stored trimmed: a person's name made of blanks is no name, and a taken name
  // with blanks after it is still taken.
  const std::string name = TextTrimmedOf(EditName);
  if (name.empty()) {
    MsgOK("Внимание!",
          CR + "Не указано наименование " + card + "!" + CR + CR +
              "Наименование должно быть указано обязательно." + CR,
          "Вернуться");
    EditName->setFocus();
    return false;
  }
  std::string code;
  if (Store && Store->CodeOfValueFindCall(0, "Н", name, code) && code != Code) {
    orgs::NameTakenPropose(Store, name, card, EditName);
    EditName->setFocus();
    return false;
  }
  if (TextOf(EditNumber).empty()) {
    MsgOK("Внимание!",
          CR + "Не указан начальный номер документов " + card + "!" + CR + CR +
              "Номер должен быть указан обязательно." + CR,
          "Вернуться");
    return back(EditNumber);
  }
  return true;
}

} // namespace orgs07a

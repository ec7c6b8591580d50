/*
 * Builds a two-page card editor from constant field tables, moves a record into and out of it, and
 * checks the entries before a save. The constructor gives the tables and four host widgets to
 * Fields, and the other methods then reach the edits by name through Fields. NumberSuffix must be
 * set before CardLoad or CardSave, since both take the key of the numbering field from it. Check
 * may rewrite edits before it judges them. The focus it sets after a box is shared with
 * changeEvent through FFocusSet, so that the return of the window does not undo it.
 */
#include "catalogues/orgs/Orgs07a/CardEditor.h"

#include "catalogues/common/Groups.h"
#include "catalogues/orgs/common/CardEditorParts.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace orgs07a {

namespace {

// Line break inside the texts of the message boxes.
const std::string CR = "\r";
const std::string Q = "\"";

// The hosts of the fields, in the order of the tab stops.
enum THost { Top, Main, Responsible, Agent };

// The conditions that enable fields.
enum TRule {
  // The values are the shared ones because the rows' Enable goes unchanged through RuleHolds to
  // orgs::CardRuleHolds.
  Legal = orgs::RuleLegal,
  Person = orgs::RulePerson,
  AgentAny = orgs::RuleAgent,
  AgentU = orgs::RuleAgentU
};

// The message of the number check, without colours.
void INNShow(TLxField &F) {
  // The holder's type picks the check, not the length of the text: ten digits typed for a person
  // still go to INN12Check. The message is shown for whatever code comes back.
  const std::string inn = F.Text();
  const int32_t code = F.Rows->Holds(Person) ? INN12Check(inn) : INN10Check(inn);
  F.Info->setText(CpToQt(INNCheckMessage(inn, code)));
}

// The order is the value: index 0 is the legal entity and 1 the person, which FaceIndex and Check
// rely on. FaceNames below runs in the same order. The ampersand marks the shortcut letter.
const char *const Faces[] = {"Юриди&ческое лицо", "Физическое ли&цо"};
const char *const FaceNames[] = {"RadioGroupFaceU", "RadioGroupFaceF"};
const char *const FIO = "Фамилия Имя Отчество";

using O = TLxFieldOff;
constexpr unsigned TU = LxTrimmed | LxUnique;

// The card's fields in the order the record keeps them, the representative's between these.
// clang-format off
const TLxFieldRow CardHead[] = {
    {.Name = "EditName", .Label = "LabelName", .Caption = "Наименование", .Host = Top, .Key = "Н",
     .Flags = TU},
    {.Name = "RadioGroupFace", .Host = Main, .Column = 0, .Span = 5, .Kind = TLxFieldKind::Radios,
     .Items = Faces, .ItemNames = FaceNames, .Key = "Тип", .Flags = LxUnique},
    {.Name = "EditUName", .Label = "LabelUName", .Caption = "Полное наименование", .Host = Main,
     .Line = 1, .Span = 3, .Key = "ЮН", .Enable = Legal, .Flags = TU},
    {.Name = "EditFName", .Label = "LabelFIO", .Caption = FIO, .Host = Main, .Line = 2, .Key = "ФФ",
     .Enable = Person, .Flags = TU},
    {.Name = "EditFName1", .Host = Main, .Line = 2, .Column = 2, .Key = "ФИ", .Enable = Person,
     .Flags = TU},
    {.Name = "EditFName2", .Host = Main, .Line = 2, .Column = 3, .Key = "ФО", .Enable = Person,
     .Flags = TU},
    {.Name = "EditKPP", .Label = "LabelKPP", .Caption = "КПП", .Info = "LabelKPPInfo", .Host = Main,
     .Line = 5, .Span = 2, .Keys = EditKeyDigits, .Check = LxFieldLength, .Key = "КПП",
     .Enable = Legal, .Flags = TU},
    {.Name = "EditBossJob", .Label = "LabelBossJob", .Caption = "Руководитель", .Host = Responsible,
     .Line = 3, .Span = 3, .Key = "ДД", .Enable = Legal, .Off = O::Kept},
    {.Name = "EditBossName", .Label = "LabelBossName", .Caption = FIO, .Host = Responsible,
     .Line = 4, .Key = "ДФ", .Enable = Legal, .Off = O::Kept},
    {.Name = "EditBossName1", .Host = Responsible, .Line = 4, .Column = 2, .Key = "ДИ",
     .Enable = Legal, .Off = O::Kept},
    {.Name = "EditBossName2", .Host = Responsible, .Line = 4, .Column = 3, .Key = "ДО",
     .Enable = Legal, .Off = O::Kept},
    {.Name = "EditBookJob", .Label = "LabelBookJob", .Caption = "Главный бухгалтер",
     .Host = Responsible, .Line = 5, .Span = 3, .Key = "БД", .Enable = Legal, .Off = O::Kept},
    {.Name = "EditBookName", .Label = "LabelBookName", .Caption = FIO, .Host = Responsible,
     .Line = 6, .Key = "БФ", .Enable = Legal, .Off = O::Kept},
    {.Name = "EditBookName1", .Host = Responsible, .Line = 6, .Column = 2, .Key = "БИ",
     .Enable = Legal, .Off = O::Kept},
    {.Name = "EditBookName2", .Host = Responsible, .Line = 6, .Column = 3, .Key = "БО",
     .Enable = Legal, .Off = O::Kept},
    {.Name = "EditAddress", .Label = "LabelAddress", .Caption = "Адрес", .Host = Main, .Line = 3,
     .Span = 3, .Key = "Адр", .Flags = LxUnique},
    {.Name = "EditINN", .Label = "LabelINN", .Caption = "ИНН", .Info = "LabelINNInfo", .Host = Main,
     .Line = 4, .Span = 2, .Keys = EditKeyDigits, .Check = INNShow, .Key = "ИНН", .Flags = TU},
    {.Name = "EditOGRN", .Label = "LabelOGRN", .Caption = "ОГРН", .Info = "LabelOGRNInfo",
     .Host = Main, .Line = 6, .Span = 2, .Keys = EditKeyDigits, .Check = LxFieldLength,
     .Key = "ОГРН", .Flags = TU},
    {.Name = "EditRNR", .Label = "LabelRNR", .Caption = "РНР", .Info = "LabelRNRInfo",
     .Hint = "Регистрационный номер работодателя, присвоенный ПФР", .Host = Main, .Line = 7,
     .Span = 2, .Check = LxFieldLength, .Key = "РНР"},
    {.Name = "EditOKATO", .Label = "LabelOKATO", .Caption = "ОКАТО", .Info = "LabelOKATOInfo",
     .Host = Main, .Line = 8, .Span = 2, .Keys = EditKeyDigits, .Check = LxFieldLength,
     .Key = "ОКАТО", .Flags = LxTrimmed},
    {.Name = "EditOKVED", .Label = "LabelOKVED", .Caption = "ОКВЭД", .Info = "LabelOKVEDInfo",
     .Host = Main, .Line = 9, .Span = 2, .Keys = orgs::OKVEDKey, .Check = LxFieldLength,
     .Key = "ОКВЭД", .Flags = LxTrimmed},
    {.Name = "EditFNSCode", .Label = "LabelFNS", .Caption = "ФНС-получатель", .Host = Main,
     .Line = 11, .Key = "ФНС"},
    {.Name = "EditFNSName", .Host = Main, .Line = 11, .Column = 2, .Span = 3, .Key = "ФНСн"},
    {.Name = "EditSenderJob", .Label = "LabelSenderJob", .Caption = "Отправитель (должность)",
     .Host = Responsible, .Span = 3, .Key = "ОД"},
    {.Name = "EditSenderName", .Label = "LabelSenderName", .Caption = FIO, .Host = Responsible,
     .Line = 1, .Key = "ОФ"},
    {.Name = "EditSenderName1", .Host = Responsible, .Line = 1, .Column = 2, .Key = "ОИ"},
    {.Name = "EditSenderName2", .Host = Responsible, .Line = 1, .Column = 3, .Key = "ОО"},
    {.Name = "EditSenderTel", .Label = "LabelSenderTel", .Caption = "Телефон",
     .Info = "LabelSenderTelInfo", .Host = Responsible, .Line = 2, .Span = 2,
     .Check = LxFieldLength, .Key = "ОТ"},
};
// clang-format on

// The card's fields after the representative's.
// clang-format off
const TLxFieldRow CardTail[] = {
    {.Name = "EditNumber", .Label = "LabelNumber", .Caption = "Начальный номер",
     .Hint = "Номер, присваеваемый добавляемому документу", .Host = Main, .Line = 10, .Span = 2,
     .Keys = EditKeyDigits, .Key = "ДН", .Flags = LxTrimmed | LxSuffixed},
};
// clang-format on

const std::array<TLxFieldRow, 7> AgentRows = orgs::AgentRows(Agent);

} // namespace

TFormMainCard::TFormMainCard(QWidget *Owner) : TFormMainJob(Owner) {
  setObjectName(QStringLiteral("FormMainCard"));
  DesignSizeSet(640, 480);

  auto *panelName = new QFrame(this);
  panelName->setObjectName(QStringLiteral("PanelName"));
  PageControlMain = new QTabWidget(this);
  PageControlMain->setObjectName(QStringLiteral("PageControlMain"));
  // The pages are made without a parent; addTab below gives them to the tab widget, which then
  // owns them.
  TabSheetMain = new QWidget;
  TabSheetMain->setObjectName(QStringLiteral("TabSheetMain"));
  TabSheetResponsible = new QWidget;
  TabSheetResponsible->setObjectName(QStringLiteral("TabSheetResponsible"));
  PageControlMain->addTab(TabSheetMain, CpToQt("О&сновные"));
  PageControlMain->addTab(TabSheetResponsible, CpToQt("От&ветственные"));
  auto *agent = new QGroupBox(CpToQt(" Представитель "), TabSheetResponsible);
  agent->setObjectName(QStringLiteral("GroupBoxAgent"));

  // The lambda asks Fields at each call, so a rule is judged by the holder and representative as
  // they stand then, not as they stood when the editor was built.
  Fields.RuleHolds = [this](TLxFieldRule Rule) { return orgs::CardRuleHolds(Fields, Rule); };
  // Two orders matter here. The tables follow the record, with the representative's rows between
  // head and tail. The widgets follow THost, whose values index them: Top is 0 and means
  // panelName, Agent is 3 and means the group box. A new host needs its place in both lists.
  Fields.Build({CardHead, AgentRows, CardTail},
               {panelName, TabSheetMain, TabSheetResponsible, agent});
  EditName = Fields.Edit("EditName");
  // The label beside ИНН shows the check's message itself: its column takes the longest, so
  // that no message is cut to a few letters.
  QLabel *innInfo = Fields.Find("EditINN")->Info;
  // Starts from the present width, so the column can only grow. With a label of 100 and messages
  // of 150 and 210 pixels it goes from 100 to 154 and then to 214; the 4 is a margin on the text.
  int innWide = innInfo->width();
  for (const char *message : {"Неверная контрольная сумма", "Неверный символ \"Ш\" в позиции: 12"})
    innWide = std::max(innWide, innInfo->fontMetrics().horizontalAdvance(CpToQt(message)) + 4);
  innInfo->setFixedWidth(innWide);
  Fields.Grid(Top)->setColumnStretch(1, 1);
  auto *panelGroup = new QFrame(TabSheetMain);
  panelGroup->setObjectName(QStringLiteral("PanelGroup"));
  panelGroup->setMinimumHeight(100);
  Fields.Grid(Main)->addWidget(panelGroup, 12, 0, 1, 5);
  Fields.Grid(Main)->setRowStretch(12, 1);
  Fields.Grid(Responsible)->addWidget(agent, 7, 0, 1, 5);
  // The stretch goes to the empty row under the box: spare height gathers there and the box keeps
  // its own. On the first page the panel's own row takes it, so the groups panel grows with the
  // window.
  Fields.Grid(Responsible)->setRowStretch(8, 1);
  // Lays the whole chain first; the setTabOrder call below then puts the tab bar into it after the
  // name.
  Fields.TabOrderSet();
  // The pages' tabs stand under the name: Tab goes from the name to them, then into the page.
  QWidget::setTabOrder(EditName, PageControlMain);

  // The older editor's buttons carry their captions alone.
  PanelDownCreate("", "");
  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(panelName);
  // Stretch 1 against none for the other two: the pages take the extra height of a larger window.
  lay->addWidget(PageControlMain, 1);
  lay->addWidget(PanelDown);
  PanelCreate(panelGroup, Fields.Edit("EditFNSName"));
}

// The starting position, used when the editor is shown and when it becomes active again. The name
// lies outside the pages, so it can take the focus whichever page is open.
void TFormMainCard::FormActivate() {
  PageControlMain->setCurrentWidget(TabSheetMain);
  EditName->setFocus();
}

void TFormMainCard::showEvent(QShowEvent *event) {
  // The base handler goes first, so that a focus set there gives way to the name.
  TFormMainJob::showEvent(event);
  FormActivate();
}

// Widget must be on the first page or in the name panel. The page is switched before the focus is
// set, because an edit on a hidden page cannot take it at once. The flag makes the next activation
// skip FormActivate.
void TFormMainCard::FocusAfterBox(QWidget *Widget) {
  PageControlMain->setCurrentWidget(TabSheetMain);
  Widget->setFocus();
  FFocusSet = true;
}

// Each time the editor is active again (after a box of the groups panel) the name takes the
// focus on the first page: Qt would give it back to the button that opened the box, and Enter
// or Space would run that button again. The steps after a box (the check's, the groups panel's)
// set their focus after this, also when the activation reaches the editor only after the box has
// returned: then a focus they moved stands.
void TFormMainCard::changeEvent(QEvent *event) {
  TFormMainJob::changeEvent(event);
  if (event->type() != QEvent::ActivationChange)
    return;
  if (!isActiveWindow()) {
    // The activation may have come before FocusAfterBox, which leaves the flag set with nothing to
    // use it up. Clearing it on leaving keeps it from suppressing the return from the next,
    // unrelated box.
    FFocusSet = false;
    FFocusLeft = focusWidget();
    return;
  }
  // If a button opened the box, it is both the focus left and the focus found, and the name takes
  // over. If a later step has moved the focus to another edit, the two differ and that edit keeps
  // it. FFocusLeft turns null when its widget is destroyed meanwhile.
  if (isVisible() && !FFocusSet && focusWidget() == FFocusLeft)
    FormActivate();
  FFocusSet = false;
}

int TFormMainCard::FaceIndex() { return orgs::FaceOf(Fields); }
int TFormMainCard::AgentIndex() { return orgs::AgentOf(Fields); }

void TFormMainCard::CardLoad(TLxBInfo &Record) {
  // Set before Load, which needs the full key: with the suffix "2" the number is read from ДН2 and
  // the label ends in "(2)".
  Fields.KeySuffix = NumberSuffix;
  Fields.Find("EditNumber")->Label->setText(CpToQt("Начальный номер (" + NumberSuffix + ")"));
  Fields.Load(Record);
}

void TFormMainCard::CardSave(TLxBInfo &Record) {
  // Set again because a new card may be saved without a load, and NumberSuffix may have changed
  // since the last one.
  Fields.KeySuffix = NumberSuffix;
  Fields.Save(Record);
}

// The steps go from cleaning the entries to the name, its uniqueness and the number, and the first
// failure ends them. Changes made to the edits on the way stay even when the result is false.
bool TFormMainCard::Check() {
  // Store may be null; the fixed word then completes the messages, as in "Не указано наименование
  // организации!".
  const std::string card = Store ? Store->WordFormGetCall(0, 1) : "организации";
  const bool legal = FaceIndex() == 0;
  // Returns false so that one return statement both places the focus and refuses the save.
  auto back = [&](QLineEdit *Edit) {
    PageControlMain->setCurrentWidget(TabSheetMain);
    FocusAfterBox(Edit);
    return false;
  };
  auto text = [&](const char *Name) { return TextOf(Fields.Edit(Name)); };
  Fields.Trim();
  QLineEdit *okved = Fields.Edit("EditOKVED");
  // Written back into the edit, so that the save takes the corrected code: "62,01" becomes
  // "62.01".
  TextSet(okved, StrCharReplace(TextOf(okved), ',', '.'));

  if (TextOf(EditName).empty()) {
    // Joined with fixed blanks, so missing parts leave some behind: Иванов, Иван and no third part
    // give "Иванов Иван " with a blank at the end, and three empty parts give two blanks, which
    // the trimmed test below refuses.
    const std::string taken =
        legal ? text("EditUName")
              : text("EditFName") + " " + text("EditFName1") + " " + text("EditFName2");
    // Filled in before the question, so the proposal stays in the edit with either answer; going
    // back only stops the save for the user to change it.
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
    FocusAfterBox(EditName);
    return false;
  }
  // Without a Store there are no other names to compare with, and the step is skipped. The save
  // stops even when the proposal has changed the edit, so a new name is tested on the next run.
  if (Store && orgs::NameTakenElsewhere(*Store, name, Code)) {
    orgs::NameTakenPropose(Store, name, card, EditName);
    FocusAfterBox(EditName);
    return false;
  }
  // The field is marked LxTrimmed and Trim has run above, so a number made of blanks counts as
  // missing too.
  if (text("EditNumber").empty()) {
    MsgOK("Внимание!",
          CR + "Не указан начальный номер документов " + card + "!" + CR + CR +
              "Номер должен быть указан обязательно." + CR,
          "Вернуться");
    return back(Fields.Edit("EditNumber"));
  }
  return true;
}

} // namespace orgs07a

#include "catalogues/kinds/common/MainCard.h"

#include "catalogues/kinds/common/MainUse.h"
#include "framework/modules/LxDll.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <initializer_list>

namespace kinds {

namespace {

const std::string CR = "\r";
const std::string Q = "\"";
const std::string KeyCode = "К";

// The kind fields of the editor in the order they are written: a box or an attribute box.
struct TCardField {
  const char *Key;
  QLineEdit *TFormMainCard::*Edit;
  QCheckBox *TFormMainCard::*Check;
  // The older generation has no such field.
  bool CurrentOnly = false;
};
const TCardField CardFields[] = {
    {"Н", &TFormMainCard::EditName, nullptr},
    {"НО", &TFormMainCard::EditTitle, nullptr, true},
    {"МВ", &TFormMainCard::EditDllMain, nullptr},
    {"Мв", &TFormMainCard::EditDllMainParam, nullptr},
    {"МФ", &TFormMainCard::EditDllFirm, nullptr},
    {"Мф", &TFormMainCard::EditDllFirmParam, nullptr},
    {"МВи", &TFormMainCard::EditDllChange, nullptr},
    {"Мви", &TFormMainCard::EditDllChangeParam, nullptr},
    {"ШИП", &TFormMainCard::EditPMask, nullptr},
    {"Дг", nullptr, &TFormMainCard::CheckBoxYear},
    {"ДГ", &TFormMainCard::EditYear, nullptr},
    {"Дп", nullptr, &TFormMainCard::CheckBoxPeriod},
    {"ДП", &TFormMainCard::EditPeriod, nullptr},
    {"Дс", nullptr, &TFormMainCard::CheckBoxStatus},
    {"ДС", &TFormMainCard::EditStatus, nullptr},
    {"Дн", nullptr, &TFormMainCard::CheckBoxNumber},
    {"НК", &TFormMainCard::EditRem, nullptr},
    {"НД", &TFormMainCard::EditDocname, nullptr, true},
    {"П1", &TFormMainCard::EditPeriodValid1, nullptr, true},
    {"П2", &TFormMainCard::EditPeriodValid2, nullptr, true},
};

// The boxes that the check trims.
const std::initializer_list<QLineEdit *TFormMainCard::*> CheckTrimmed = {
    &TFormMainCard::EditCode,        &TFormMainCard::EditName,         &TFormMainCard::EditPMask,
    &TFormMainCard::EditYear,        &TFormMainCard::EditPeriod,       &TFormMainCard::EditStatus,
    &TFormMainCard::EditDllMain,     &TFormMainCard::EditDllMainParam, &TFormMainCard::EditDllFirm,
    &TFormMainCard::EditDllFirmParam};

// A folder-name pattern: Latin letters, digits, ':', '\' and '_'.
void PMaskKey(QWidget *, char &Key) {
  const unsigned char c = static_cast<unsigned char>(Key);
  const bool latin = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  if (Key != KeyBackspace && !latin && !(c >= '0' && c <= '9') && Key != ':' && Key != '\\' &&
      Key != '_')
    Key = 0;
}

QLabel *LabelMake(QWidget *Parent, const char *Name, const std::string &Caption, QWidget *Buddy) {
  auto *l = new QLabel(CpToQt(Caption), Parent);
  l->setObjectName(QString::fromLatin1(Name));
  if (Buddy)
    l->setBuddy(Buddy);
  return l;
}

QCheckBox *CheckMake(QWidget *Parent, const char *Name, const std::string &Caption) {
  auto *c = new QCheckBox(CpToQt(Caption), Parent);
  c->setObjectName(QString::fromLatin1(Name));
  c->setTristate(true);
  return c;
}

QString NativeQt(const std::string &name) { return QString::fromUtf8(OsNativePath(name).c_str()); }

} // namespace

QFrame *FrameMake(QWidget *Parent, const char *Name) {
  auto *f = new QFrame(Parent);
  f->setObjectName(QString::fromLatin1(Name));
  return f;
}

QLineEdit *EditMake(QWidget *Parent, const char *Name, const std::string &Hint) {
  auto *e = new QLineEdit(Parent);
  e->setObjectName(QString::fromLatin1(Name));
  HintSet(e, Hint);
  return e;
}

void AttrToCheckBox(const std::string &Value, QCheckBox *Box) {
  const std::string v = StrTrim(Value);
  if (v == "0")
    Box->setCheckState(Qt::Unchecked);
  else if (v == "1")
    Box->setCheckState(Qt::PartiallyChecked);
  else if (v == "2")
    Box->setCheckState(Qt::Checked);
}

std::string AttrOfCheckBox(const QCheckBox *Box) {
  switch (Box->checkState()) {
  case Qt::PartiallyChecked:
    return "1";
  case Qt::Checked:
    return "2";
  default:
    return "0";
  }
}

bool FileDialogRun(QWidget *Parent, bool Save, const std::string &Title, const std::string &Filter,
                   int FilterIndex, const std::string &Folder, std::string &FileName) {
  QFileDialog dialog(Parent);
  dialog.setObjectName(Save ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
  dialog.setWindowTitle(CpToQt(Title));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList filters = LxFileFilters(Filter);
  dialog.setNameFilters(filters);
  if (FilterIndex >= 1 && FilterIndex <= filters.size())
    dialog.selectNameFilter(filters[FilterIndex - 1]);
  const size_t sep = FileName.rfind(OsPathSep);
  dialog.setDirectory(NativeQt(sep == std::string::npos ? Folder : FileName.substr(0, sep + 1)));
  dialog.selectFile(CpToQt(sep == std::string::npos ? FileName : FileName.substr(sep + 1)));
  if (UiModalShow(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return false;
  FileName = OsSuitePath(dialog.selectedFiles().first().toUtf8().toStdString());
  return true;
}

TFormMainCard::TFormMainCard(QWidget *Owner, int32_t Clone_, TMainUse *Store, bool Older_)
    : TFormMainJob(Owner), Older(Older_) {
  Clone = Clone_;
  setObjectName(QStringLiteral("FormMainCard"));
  setMinimumSize(520, 520);
  resize(560, 600);

  auto *top = new QWidget(this);
  top->setObjectName(QStringLiteral("PanelMain"));
  auto *grid = new QGridLayout(top);
  grid->setContentsMargins(4, 4, 4, 4);
  int row = 0;
  auto line = [&](QLabel *&label, const char *labelName, const std::string &caption,
                  QLineEdit *&edit, const char *editName) {
    edit = EditMake(top, editName, caption);
    label = LabelMake(top, labelName, caption, edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1, 1, 4);
    ++row;
  };
  line(LabelName, "LabelName", "&1. Наименование", EditName, "EditName");
  line(LabelTitle, "LabelTitle", "... официальное", EditTitle, "EditTitle");
  line(LabelRem, "LabelRem", "Комментарий", EditRem, "EditRem");
  line(LabelPMask, "LabelPMask", "Шаблон имен папок", EditPMask, "EditPMask");
  line(LabelCode, "LabelCode", "Внутренний код", EditCode, "EditCode");
  line(LabelDocname, "LabelDocname", "Имя для документов", EditDocname, "EditDocname");
  const std::string ymdHint = "В формате " + Q + "ГГГГММДД" + Q;
  EditPeriodValid1 = EditMake(top, "EditPeriodValid1", ymdHint);
  EditPeriodValid2 = EditMake(top, "EditPeriodValid2", ymdHint);
  LabelPeriodValid = LabelMake(top, "LabelPeriodValid", "Период действия", EditPeriodValid1);
  LabelPeriodValid1 = LabelMake(top, "LabelPeriodValid1", "с", EditPeriodValid1);
  LabelPeriodValid2 = LabelMake(top, "LabelPeriodValid2", "по", EditPeriodValid2);
  grid->addWidget(LabelPeriodValid, row, 0);
  grid->addWidget(LabelPeriodValid1, row, 1);
  grid->addWidget(EditPeriodValid1, row, 2);
  grid->addWidget(LabelPeriodValid2, row, 3);
  grid->addWidget(EditPeriodValid2, row, 4);
  ++row;

  GroupBoxParams = new QGroupBox(CpToQt("Параметры документа " + Q + "по умолчанию" + Q), top);
  GroupBoxParams->setObjectName(QStringLiteral("GroupBoxParams"));
  auto *params = new QGridLayout(GroupBoxParams);
  CheckBoxYear = CheckMake(GroupBoxParams, "CheckBoxYear", "Год");
  CheckBoxPeriod = CheckMake(GroupBoxParams, "CheckBoxPeriod", "Период");
  CheckBoxStatus = CheckMake(GroupBoxParams, "CheckBoxStatus", "Статус");
  CheckBoxNumber = CheckMake(GroupBoxParams, "CheckBoxNumber", "Номер");
  EditYear = EditMake(GroupBoxParams, "EditYear", "Год документа");
  EditPeriod = EditMake(GroupBoxParams, "EditPeriod", "Период документа");
  EditStatus = EditMake(GroupBoxParams, "EditStatus", "Статус документа");
  params->addWidget(CheckBoxYear, 0, 0);
  params->addWidget(EditYear, 0, 1);
  params->addWidget(CheckBoxPeriod, 1, 0);
  params->addWidget(EditPeriod, 1, 1);
  params->addWidget(CheckBoxStatus, 2, 0);
  params->addWidget(EditStatus, 2, 1);
  params->addWidget(CheckBoxNumber, 3, 0);
  // The legend: each box shows one state and returns to it when clicked.
  const struct {
    QCheckBox *&Box;
    const char *Name, *Caption;
    Qt::CheckState State;
  } legend[] = {
      {CheckBoxAbsent, "CheckBoxAbsent", "Отсутствует", Qt::Unchecked},
      {CheckBoxView, "CheckBoxView", "Доступен для просмотра", Qt::PartiallyChecked},
      {CheckBoxEdit, "CheckBoxEdit", "Доступен для исправления", Qt::Checked},
  };
  int legendRow = 0;
  for (const auto &l : legend) {
    l.Box = CheckMake(GroupBoxParams, l.Name, l.Caption);
    l.Box->setCheckState(l.State);
    QCheckBox *box = l.Box;
    const Qt::CheckState state = l.State;
    connect(box, &QCheckBox::clicked, box, [box, state] { box->setCheckState(state); });
    params->addWidget(box, legendRow++, 2);
  }
  grid->addWidget(GroupBoxParams, row, 0, 1, 5);

  PageControlMain = new QTabWidget(this);
  PageControlMain->setObjectName(QStringLiteral("PageControlMain"));
  TabSheetGroup = new QWidget;
  TabSheetGroup->setObjectName(QStringLiteral("TabSheetGroup"));
  TabSheetDll = new QWidget;
  TabSheetDll->setObjectName(QStringLiteral("TabSheetDll"));
  PageControlMain->addTab(TabSheetGroup, CpToQt("&2. Группа"));
  PageControlMain->addTab(TabSheetDll, CpToQt("&3. Модули"));
  connect(PageControlMain, &QTabWidget::currentChanged, this,
          [this] { PageControlMain->setFocus(); });
  auto *panelGroup = new QFrame(TabSheetGroup);
  panelGroup->setObjectName(QStringLiteral("PanelGroup"));
  (new QVBoxLayout(TabSheetGroup))->addWidget(panelGroup);

  auto *dll = new QGridLayout(TabSheetDll);
  const struct {
    QLineEdit *&Edit;
    QLineEdit *&Param;
    QPushButton *&Button;
    const char *EditName, *ParamName, *ButtonName, *Caption, *Title;
  } modules[] = {
      {EditDllMain, EditDllMainParam, ButtonDllMain, "EditDllMain", "EditDllMainParam",
       "ButtonDllMain", "Для доку&мента", "Dll-модуль, предназначенный для данного вида документа"},
      {EditDllFirm, EditDllFirmParam, ButtonDllFirm, "EditDllFirm", "EditDllFirmParam",
       "ButtonDllFirm", "Для орг&анизации",
       "Модуль справочника организаций, необходимый для данного вида документа"},
      {EditDllChange, EditDllChangeParam, ButtonDllChange, "EditDllChange", "EditDllChangeParam",
       "ButtonDllChange", "Изменение &вида", "Модуль изменения данного вида документа"},
  };
  int dllRow = 0;
  for (const auto &m : modules) {
    m.Edit = EditMake(TabSheetDll, m.EditName, m.Title);
    m.Param = EditMake(TabSheetDll, m.ParamName, "Параметр");
    m.Button = LxButtonMake(TabSheetDll, m.ButtonName, "Обзор", m.Title);
    dll->addWidget(LabelMake(TabSheetDll, "", m.Caption, m.Edit), dllRow, 0);
    dll->addWidget(m.Edit, dllRow, 1);
    dll->addWidget(m.Button, dllRow, 2);
    dll->addWidget(LabelMake(TabSheetDll, "", "Параметр", m.Param), dllRow + 1, 0);
    dll->addWidget(m.Param, dllRow + 1, 1, 1, 2);
    QLineEdit *edit = m.Edit;
    const std::string title = m.Title;
    connect(m.Button, &QPushButton::clicked, this,
            [this, edit, title] { ButtonDllClick(edit, title); });
    dllRow += 2;
  }
  dll->setRowStretch(dllRow, 1);

  PanelDownCreate("Завершить и сохранить все изменения", "Завершить с отменой всех изменений");

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(top);
  lay->addWidget(PageControlMain, 1);
  lay->addWidget(PanelDown);

  if (Older)
    for (QWidget *w : std::initializer_list<QWidget *>{
             LabelTitle, EditTitle, LabelDocname, EditDocname, LabelPeriodValid, LabelPeriodValid1,
             EditPeriodValid1, LabelPeriodValid2, EditPeriodValid2})
      w->hide();
  EditKeyPressSet(EditPMask, PMaskKey);
  EditKeyPressSet(EditYear, EditKeyDigits);
  StoreSet(Store);
  PanelCreate(panelGroup);
}

TFormMainCard::~TFormMainCard() = default;

void TFormMainCard::showEvent(QShowEvent *event) {
  TFormMainJob::showEvent(event);
  PageControlMain->setCurrentWidget(TabSheetGroup);
  EditName->setFocus();
}

void TFormMainCard::CardLoad(TLxBInfo &Record) {
  EditCode->setText(CpToQt(Record.FieldGet(KeyCode, "")));
  for (const TCardField &f : CardFields) {
    if (Older && f.CurrentOnly)
      continue;
    const std::string value = Record.FieldGet(f.Key, "");
    if (f.Edit)
      (this->*f.Edit)->setText(CpToQt(StrTrim(value)));
    else
      AttrToCheckBox(value, this->*f.Check);
  }
  // A code that other data or another user holds cannot change.
  const bool codeFree = !CounterNotZero(Record, LxCardClaim) && !CounterNotZero(Record, LxCardBusy);
  EditCode->setEnabled(codeFree);
  LabelCode->setEnabled(codeFree);
}

void TFormMainCard::CardSave(TLxBInfo &Record) {
  Record.FieldUnique(KeyCode);
  for (const TCardField &f : CardFields)
    if (!(Older && f.CurrentOnly))
      Record.FieldUnique(f.Key);
  const std::string code = TextTrimmedOf(EditCode);
  if (!code.empty())
    Record.FieldSet(KeyCode, code);
  for (const TCardField &f : CardFields)
    if (!(Older && f.CurrentOnly))
      Record.FieldSet(f.Key,
                      f.Edit ? TextTrimmedOf(this->*f.Edit) : AttrOfCheckBox(this->*f.Check));
}

void TFormMainCard::BoxesTrim() {
  TextTrim(EditCode);
  TextTrim(EditClaim);
  for (const TCardField &f : CardFields)
    if (f.Edit && !(Older && f.CurrentOnly))
      TextTrim(this->*f.Edit);
}

bool TFormMainCard::Check() {
  for (QLineEdit *TFormMainCard::*edit : CheckTrimmed)
    TextTrim(this->*edit);
  const std::string nominative = StrFirstUpper(Store->WordFormGetCall(0, 0));
  const std::string genitive = Store->WordFormGetCall(0, 1);
  auto refuse = [&](const std::string &text, QWidget *focus) {
    MsgOK("Внимание!", text, "Вернуться");
    focus->setFocus();
    return false;
  };

  const std::string code = TextOf(EditCode);
  if (!code.empty()) {
    if (EditCode->isEnabled() && code != Code && Store->CardExistsCall(0, code))
      return refuse(CR + nominative + " с внутренним кодом" + CR + Q + code + Q + CR +
                        "уже существует!" + CR + CR + "Измените внутренний код " + genitive + "." +
                        CR,
                    EditCode);
  } else if (!Code.empty()) {
    return refuse(CR + "Не указан внутренний код " + genitive + "!" + CR + CR +
                      "Код должен быть указан обязательно!" + CR,
                  EditCode);
  } else {
    MsgOK("Внимание!",
          CR + "Не указан внутренний код " + genitive + "!" + CR + CR +
              "Код будет задан автоматически." + CR,
          "OK");
  }

  const std::string name = TextOf(EditName);
  std::string other;
  if (name.empty())
    return refuse(CR + "Не указано наименование " + genitive + "!" + CR + CR +
                      "Наименование должно быть указано обязательно." + CR,
                  EditName);
  if (Store->CodeOfValueFindCall(0, "Н", name, other) && other != Code)
    return refuse(CR + nominative + " с наименованием" + CR + Q + name + Q + CR +
                      "уже существует!" + CR + CR + "Измените наименование " + genitive + "." + CR,
                  EditName);
  if (TextOf(EditPMask).empty())
    return refuse(CR + "Шаблон имен папок " + genitive + CR + "должен быть определен!" + CR + CR +
                      "Укажите шаблон имен." + CR,
                  EditPMask);
  return true;
}

void TFormMainCard::ButtonDllClick(QLineEdit *Edit, const std::string &Title) {
  // A stored name that is not a bare file name names no module here either.
  std::string file = TextTrimmedOf(Edit);
  if (!LxDllNameBare(file))
    file.clear();
  if (!FileDialogRun(this, false, Title,
                     "Все файлы (*.*)|*.*|Приложения (*.com)|*.com|Приложения (*.exe)|*.exe|"
                     "Компоненты (*.dll)|*.dll|Исполняемые (*.bat)|*.bat|"
                     "Исполняемые все(*.bat, *.com, *.exe, *.dll)|*.bat; *.com; *.exe; *.dll",
                     4, PathApp, file))
    return;
  Edit->setText(CpToQt(StrAfterLastChar(OsPathSep + file, OsPathSep)));
}

} // namespace kinds

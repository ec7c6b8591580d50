#include "catalogues/kinds/common/MainCard.h"

#include "catalogues/common/Groups.h"
#include "catalogues/kinds/common/MainUse.h"
#include "framework/modules/LxDll.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsModule.h"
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

// A folder-name pattern: Latin letters, digits, ':', '\' and '_'.
void PMaskKey(QWidget *, char &Key) {
  const unsigned char c = static_cast<unsigned char>(Key);
  const bool latin = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  if (Key != KeyBackspace && !latin && !(c >= '0' && c <= '9') && Key != ':' && Key != '\\' &&
      Key != '_')
    Key = 0;
}

QString NativeQt(const std::string &name) { return QString::fromUtf8(OsNativePath(name).c_str()); }

// A module file of this platform under the name the system stores for it (the loader's
// mapping taken back): "Form17a.so" is kept as "Form17a.dll".
std::string ModuleStoredName(const std::string &File) {
  const std::string so = ".so";
  return File.size() > so.size() && File.compare(File.size() - so.size(), so.size(), so) == 0
             ? File.substr(0, File.size() - so.size()) + ".dll"
             : File;
}

// The older generation has none of these fields.
enum TRule { Current = 1 };
// The hosts of the fields.
enum THost { Top, Params, Dll };

// The code is shown as stored; one that other data or another user holds cannot change.
void CodeLoad(TLxField &F, TLxBInfo &Record) {
  TextSet(F.Control, Record.FieldGet(F.Key(), ""));
  const bool free = !CounterNotZero(Record, LxCardClaim) && !CounterNotZero(Record, LxCardBusy);
  F.Control->setEnabled(free);
  F.Label->setEnabled(free);
}

// An empty code is left for the store to give.
void CodeSave(TLxField &F, TLxBInfo &Record) {
  const std::string code = StrTrim(F.Text());
  if (!code.empty())
    Record.FieldSet(F.Key(), code);
}

const char *const DllMain = "Dll-модуль, предназначенный для данного вида документа";
const char *const DllFirm =
    "Модуль справочника организаций, необходимый для данного вида документа";
const char *const DllChange = "Модуль изменения данного вида документа";
const char *const YMD = "В формате \"ГГГГММДД\"";

using K = TLxFieldKind;
constexpr unsigned TU = LxTrimmed | LxUnique;

// The kind fields in the order they are written.
// clang-format off
const TLxFieldRow CardRows[] = {
    {.Name = "EditCode", .Label = "LabelCode", .Caption = "Внутренний код", .Host = Top, .Line = 4,
     .Span = 4, .Key = "К", .Flags = TU, .Load = CodeLoad, .Save = CodeSave},
    {.Name = "EditName", .Label = "LabelName", .Caption = "&1. Наименование", .Host = Top,
     .Span = 4, .Key = "Н", .Flags = TU},
    {.Name = "EditTitle", .Label = "LabelTitle", .Caption = "... официальное", .Host = Top,
     .Line = 1, .Span = 4, .Key = "НО", .Shown = Current, .Flags = LxUnique},
    {.Name = "EditDllMain", .Label = "", .Caption = "Для доку&мента", .Host = Dll, .Key = "МВ",
     .Flags = TU},
    {.Name = "EditDllMainParam", .Label = "", .Caption = "Параметр", .Host = Dll, .Line = 1,
     .Span = 2, .Key = "Мв", .Flags = TU},
    {.Name = "EditDllFirm", .Label = "", .Caption = "Для орг&анизации", .Host = Dll, .Line = 2,
     .Key = "МФ", .Flags = TU},
    {.Name = "EditDllFirmParam", .Label = "", .Caption = "Параметр", .Host = Dll, .Line = 3,
     .Span = 2, .Key = "Мф", .Flags = TU},
    {.Name = "EditDllChange", .Label = "", .Caption = "Изменение &вида", .Host = Dll, .Line = 4,
     .Key = "МВи", .Flags = LxUnique},
    {.Name = "EditDllChangeParam", .Label = "", .Caption = "Параметр", .Host = Dll, .Line = 5,
     .Span = 2, .Key = "Мви", .Flags = LxUnique},
    {.Name = "EditPMask", .Label = "LabelPMask", .Caption = "Шаблон имен папок", .Host = Top,
     .Line = 3, .Span = 4, .Keys = PMaskKey, .Key = "ШИП", .Flags = TU},
    {.Name = "CheckBoxYear", .Caption = "Год", .Host = Params, .Column = 0, .Kind = K::Tristate,
     .Key = "Дг", .Flags = LxUnique},
    {.Name = "EditYear", .Host = Params, .Keys = EditKeyDigits, .Key = "ДГ", .Flags = TU},
    {.Name = "CheckBoxPeriod", .Caption = "Период", .Host = Params, .Line = 1, .Column = 0,
     .Kind = K::Tristate, .Key = "Дп", .Flags = LxUnique},
    {.Name = "EditPeriod", .Host = Params, .Line = 1, .Key = "ДП", .Flags = TU},
    {.Name = "CheckBoxStatus", .Caption = "Статус", .Host = Params, .Line = 2, .Column = 0,
     .Kind = K::Tristate, .Key = "Дс", .Flags = LxUnique},
    {.Name = "EditStatus", .Host = Params, .Line = 2, .Key = "ДС", .Flags = TU},
    {.Name = "CheckBoxNumber", .Caption = "Номер", .Host = Params, .Line = 3, .Column = 0,
     .Kind = K::Tristate, .Key = "Дн", .Flags = LxUnique},
    {.Name = "EditRem", .Label = "LabelRem", .Caption = "Комментарий", .Host = Top, .Line = 2,
     .Span = 4, .Key = "НК", .Flags = LxUnique},
    {.Name = "EditDocname", .Label = "LabelDocname", .Caption = "Имя для документов", .Host = Top,
     .Line = 5, .Span = 4, .Key = "НД", .Shown = Current, .Flags = LxUnique},
    {.Label = "LabelPeriodValid", .Caption = "Период действия", .Host = Top, .Line = 6, .Column = 0,
     .Shown = Current},
    {.Name = "EditPeriodValid1", .Label = "LabelPeriodValid1", .Caption = "с", .Hint = YMD,
     .Host = Top, .Line = 6, .Column = 2, .Key = "П1", .Shown = Current, .Flags = LxUnique},
    {.Name = "EditPeriodValid2", .Label = "LabelPeriodValid2", .Caption = "по", .Hint = YMD,
     .Host = Top, .Line = 6, .Column = 4, .Key = "П2", .Shown = Current, .Flags = LxUnique},
};
// clang-format on

// The module pickers: button, the edit it fills, the file dialog's title.
const struct {
  const char *Button, *Edit, *Title;
  int Line;
} DllButtons[] = {{"ButtonDllMain", "EditDllMain", DllMain, 0},
                  {"ButtonDllFirm", "EditDllFirm", DllFirm, 2},
                  {"ButtonDllChange", "EditDllChange", DllChange, 4}};

} // namespace

QFrame *FrameMake(QWidget *Parent, const char *Name) {
  auto *f = new QFrame(Parent);
  f->setObjectName(QString::fromLatin1(Name));
  return f;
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
  DesignSizeSet(520, 520);

  auto *top = new QWidget(this);
  top->setObjectName(QStringLiteral("PanelMain"));
  auto *params = new QGroupBox(CpToQt("Параметры документа \"по умолчанию\""), top);
  params->setObjectName(QStringLiteral("GroupBoxParams"));
  PageControlMain = new QTabWidget(this);
  PageControlMain->setObjectName(QStringLiteral("PageControlMain"));
  auto *tabGroup = new QWidget;
  tabGroup->setObjectName(QStringLiteral("TabSheetGroup"));
  auto *tabDll = new QWidget;
  tabDll->setObjectName(QStringLiteral("TabSheetDll"));
  PageControlMain->addTab(tabGroup, CpToQt("&2. Группа"));
  PageControlMain->addTab(tabDll, CpToQt("&3. Модули"));
  connect(PageControlMain, &QTabWidget::currentChanged, this,
          [this] { PageControlMain->setFocus(); });

  Fields.RuleHolds = [this](TLxFieldRule) { return !Older; };
  Fields.Build(CardRows, {top, params, tabDll});
  Fields.Grid(Top)->setContentsMargins(4, 4, 4, 4);
  Fields.Grid(Top)->addWidget(params, 7, 0, 1, 5);

  // The legend, in a line beneath the attribute boxes: each box shows one state and returns
  // to it when clicked.
  const struct {
    const char *Name, *Caption;
    Qt::CheckState State;
  } legend[] = {
      {"CheckBoxAbsent", "Отсутствует", Qt::Unchecked},
      {"CheckBoxView", "Доступен для просмотра", Qt::PartiallyChecked},
      {"CheckBoxEdit", "Доступен для исправления", Qt::Checked},
  };
  const int legendLine = 4; // the line after CheckBoxNumber's
  int legendColumn = 0;
  QCheckBox *legendLast = nullptr;
  for (const auto &l : legend) {
    auto *box = new QCheckBox(CpToQt(l.Caption), params);
    box->setObjectName(QString::fromLatin1(l.Name));
    box->setTristate(true);
    box->setCheckState(l.State);
    const Qt::CheckState state = l.State;
    connect(box, &QCheckBox::clicked, box, [box, state] { box->setCheckState(state); });
    Fields.Place(box, Params, legendLine, legendColumn++);
    legendLast = box;
  }

  for (const auto &d : DllButtons) {
    QPushButton *button = LxButtonMake(tabDll, d.Button, "Обзор", "");
    Fields.Place(button, Dll, d.Line, 2);
    QLineEdit *edit = Fields.Edit(d.Edit);
    const std::string title = d.Title;
    connect(button, &QPushButton::clicked, this,
            [this, edit, title] { ButtonDllClick(edit, title); });
  }
  Fields.Grid(Dll)->setRowStretch(6, 1);
  Fields.TabOrderSet();
  auto *panelGroup = new QFrame(tabGroup);
  panelGroup->setObjectName(QStringLiteral("PanelGroup"));
  (new QVBoxLayout(tabGroup))->addWidget(panelGroup);

  PanelDownCreate("", "");

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(top);
  lay->addWidget(PageControlMain, 1);
  lay->addWidget(PanelDown);

  Fields.RulesApply();
  StoreSet(Store);
  // The pages come after the fields above them, the groups panel first on its page, then
  // the modules' fields; the bottom buttons last.
  QWidget::setTabOrder(legendLast, PageControlMain);
  PanelCreate(panelGroup, PageControlMain);
}

TFormMainCard::~TFormMainCard() = default;

void TFormMainCard::showEvent(QShowEvent *event) {
  TFormMainJob::showEvent(event);
  PageControlMain->setCurrentIndex(0);
  Fields.Edit("EditName")->setFocus();
}

void TFormMainCard::CardLoad(TLxBInfo &Record) { Fields.Load(Record); }

void TFormMainCard::CardSave(TLxBInfo &Record) { Fields.Save(Record); }

void TFormMainCard::BoxesTrim() {
  TextTrim(EditClaim);
  Fields.Trim(0);
}

void TFormMainCard::AutoReset() {
  // A load leaves a three-state box alone over a value it cannot show, and adds to the
  // membership rows.
  for (TLxField &f : Fields.Fields())
    if (f.Row->Kind == TLxFieldKind::Tristate)
      f.IndexSet(0);
  Panel->List->Clear();
}

bool TFormMainCard::Check() {
  Fields.Trim();
  QLineEdit *EditCode = Fields.Edit("EditCode"), *EditName = Fields.Edit("EditName");
  const std::string nominative = StrFirstUpper(Store->WordFormGetCall(0, 0));
  const std::string genitive = Store->WordFormGetCall(0, 1);
  // Only the pattern's refusal moves the focus; the others leave it where it was.
  auto refuse = [&](const std::string &text, QWidget *focus) {
    MsgOK("Внимание!", text, "Вернуться");
    if (focus)
      focus->setFocus();
    return false;
  };

  const std::string code = TextOf(EditCode);
  if (!code.empty()) {
    if (EditCode->isEnabled() && code != Code && Store->CardExistsCall(0, code))
      return refuse(CR + nominative + " с внутренним кодом" + CR + Q + code + Q + CR +
                        "уже существует!" + CR + CR + "Измените внутренний код " + genitive + "." +
                        CR,
                    nullptr);
  } else if (!Code.empty()) {
    return refuse(CR + "Не указан внутренний код " + genitive + "!" + CR + CR +
                      "Код должен быть указан обязательно!" + CR,
                  nullptr);
  } else {
    MsgOK("Внимание!",
          CR + "Не указан внутренний код " + genitive + "!" + CR + CR +
              "Код будет задан автоматически." + CR,
          "OK");
  }

  const std::string name = TextOf(EditName);
  if (name.empty())
    return refuse(CR + "Не указано наименование " + genitive + "!" + CR + CR +
                      "Наименование должно быть указано обязательно." + CR,
                  nullptr);
  // The automatic add keeps cards of one name: the edited card may be the first of them.
  if (Store->ValueHeldElsewhere(0, "Н", name, Code))
    return refuse(CR + nominative + " с наименованием" + CR + Q + name + Q + CR +
                      "уже существует!" + CR + CR + "Измените наименование " + genitive + "." + CR,
                  nullptr);
  if (TextOf(Fields.Edit("EditPMask")).empty())
    return refuse(CR + "Шаблон имен папок " + genitive + CR + "должен быть определен!" + CR + CR +
                      "Укажите шаблон имен." + CR,
                  Fields.Edit("EditPMask"));
  return true;
}

void TFormMainCard::ButtonDllClick(QLineEdit *Edit, const std::string &Title) {
  // A stored name that is not a bare file name names no module here either (house
  // decision 2), so the dialog does not start on it.
  std::string file = TextTrimmedOf(Edit);
  if (!LxDllNameBare(file))
    file.clear();
  // Modules are ".so" files here and are stored under their ".dll" names, as the loader maps
  // them: the ".dll" entries list the module files too, the dialog starts on the box's module
  // file, and a chosen one goes into the box under its stored name. With the ".dll" patterns
  // alone the preselected entry listed none of the modules, and a module chosen under "Все
  // файлы" was stored as "X.so", a name the system never writes (the fault this mends).
  file = OsModuleFileName(file);
  if (!FileDialogRun(this, false, Title,
                     "Все файлы (*.*)|*.*|Приложения (*.com)|*.com|Приложения (*.exe)|*.exe|"
                     "Компоненты (*.dll)|*.dll; *.so|Исполняемые (*.bat)|*.bat|"
                     "Исполняемые все(*.bat, *.com, *.exe, *.dll)|*.bat; *.com; *.exe; *.dll; *.so",
                     4, PathApp, file))
    return;
  Edit->setText(CpToQt(ModuleStoredName(StrAfterLastChar(OsPathSep + file, OsPathSep))));
}

} // namespace kinds

#include "catalogues/docs/Docs07a/MainCard.h"

#include "catalogues/docs/Docs07a/HeadVar.h"
#include "catalogues/docs/common/DocChange.h"
#include "catalogues/docs/common/DocFolder.h"
#include "catalogues/docs/common/MainUse.h"
#include "catalogues/docs/common/MyDll.h"
#include "catalogues/docs/common/NameSuffix.h"
#include "catalogues/orgs/common/CardRef.h"
#include "framework/storage/D_Class.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiIcon.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace docs07a {

namespace {

const std::string CR = "\r";
const std::string Q = "\"";
const char *const Attention = "Внимание!";

std::string TextOf(const QLineEdit *Edit) { return QtToCp(Edit->text()); }
void TextSet(QLineEdit *Edit, const std::string &Text) { Edit->setText(CpToQt(Text)); }
std::string Trimmed(QLineEdit *Edit) {
  TextSet(Edit, StrTrim(TextOf(Edit)));
  return TextOf(Edit);
}

QLineEdit *EditMake(QWidget *Parent, const char *Name, bool ReadOnly) {
  auto *edit = new QLineEdit(Parent);
  edit->setObjectName(QString::fromLatin1(Name));
  edit->setReadOnly(ReadOnly);
  return edit;
}

QPushButton *ButtonMake(QWidget *Parent, const char *Name, const char *Caption) {
  auto *button = new QPushButton(CpToQt(Caption), Parent);
  button->setObjectName(QString::fromLatin1(Name));
  button->setAutoDefault(false);
  return button;
}

QLabel *LabelMake(QWidget *Parent, const char *Name, const char *Caption, QWidget *Buddy) {
  auto *label = new QLabel(CpToQt(Caption), Parent);
  label->setObjectName(QString::fromLatin1(Name));
  label->setBuddy(Buddy);
  return label;
}

// The name without a trailing "(...)".
std::string NameBase(const std::string &Name) {
  const size_t open = Name.rfind('(');
  return !Name.empty() && Name.back() == ')' && open != std::string::npos ? Name.substr(0, open)
                                                                          : Name;
}

} // namespace

TFormMainCard::TFormMainCard(QWidget *Owner, TLxBUseIt *Use)
    : TFormMainJob(Owner), FOrgs(std::make_unique<TDllOrgs07a>()) {
  setObjectName(QStringLiteral("FormMainCard"));
  StoreSet(Use);
  setMinimumSize(640, 420);
  const std::string &icon = HeadVar().IconPng;
  if (!icon.empty())
    setWindowIcon(UiIconOfPng(icon.data(), int32_t(icon.size())));

  auto *main = new QVBoxLayout(this);
  auto *grid = new QGridLayout();
  main->addLayout(grid);

  EditName = EditMake(this, "EditName", false);
  grid->addWidget(LabelMake(this, "LabelName", "&1. Наименование", EditName), 0, 0);
  grid->addWidget(EditName, 0, 1, 1, 3);

  ButtonVeve = ButtonMake(this, "ButtonVeve", "&2. Вид документа");
  EditVeve = EditMake(this, "EditVeve", true);
  BitBtnVeveChange = ButtonMake(this, "BitBtnVeveChange", "Изменить вид");
  grid->addWidget(ButtonVeve, 1, 0);
  grid->addWidget(EditVeve, 1, 1, 1, 2);
  grid->addWidget(BitBtnVeveChange, 1, 3);

  ButtonFirm = ButtonMake(this, "ButtonFirm", "&3. Организация");
  EditFirm = EditMake(this, "EditFirm", true);
  grid->addWidget(ButtonFirm, 2, 0);
  grid->addWidget(EditFirm, 2, 1, 1, 3);

  auto *values = new QHBoxLayout();
  main->addLayout(values);
  const struct {
    QLabel *&Label;
    QLineEdit *&Edit;
    const char *LabelName, *EditName, *Caption;
  } fields[] = {
      {LabelYear, EditYear, "LabelYear", "EditYear", "&4. Год"},
      {LabelPeriod, EditPeriod, "LabelPeriod", "EditPeriod", "Период"},
      {LabelStatus, EditStatus, "LabelStatus", "EditStatus", "Статус"},
      {LabelNumber, EditNumber, "LabelNumber", "EditNumber", "Номер"},
      {LabelDate, EditDate, "LabelDate", "EditDate", "Дата"},
  };
  for (const auto &f : fields) {
    f.Edit = EditMake(this, f.EditName, false);
    f.Label = LabelMake(this, f.LabelName, f.Caption, f.Edit);
    values->addWidget(f.Label);
    values->addWidget(f.Edit);
  }

  PanelGroup = new QWidget(this);
  PanelGroup->setObjectName(QStringLiteral("PanelGroup"));
  main->addWidget(PanelGroup, 1);
  PanelCreate(PanelGroup);

  auto *info = new QGridLayout();
  main->addLayout(info);
  ButtonInfoPName = ButtonMake(this, "ButtonInfoPName", "Папка (каталог)");
  EditInfoPName = EditMake(this, "EditInfoPName", true);
  info->addWidget(ButtonInfoPName, 0, 0);
  info->addWidget(EditInfoPName, 0, 1, 1, 5);
  EditInfoCreate = EditMake(this, "EditInfoCreate", true);
  EditInfoModify = EditMake(this, "EditInfoModify", true);
  EditInfoModifyCount = EditMake(this, "EditInfoModifyCount", true);
  info->addWidget(LabelMake(this, "LabelInfoCreate", "Добавлен (создан)", EditInfoCreate), 1, 0);
  info->addWidget(EditInfoCreate, 1, 1);
  info->addWidget(LabelMake(this, "LabelInfoModify", "Изменен", EditInfoModify), 1, 2);
  info->addWidget(EditInfoModify, 1, 3);
  info->addWidget(LabelMake(this, "LabelInfoModifyCount", "Номер изменения", EditInfoModifyCount),
                  1, 4);
  info->addWidget(EditInfoModifyCount, 1, 5);

  PanelDownCreate("Завершить и сохранить все изменения", "Завершить с отменой всех изменений");
  main->addWidget(PanelDown);
  BitBtnOpen = ButtonMake(PanelDown, "BitBtnOpen", "Открыть");
  static_cast<QBoxLayout *>(PanelDown->layout())->insertWidget(0, BitBtnOpen);

  BitBtnOpen->setEnabled(false);
  BitBtnVeveChange->setEnabled(false);
  connect(ButtonVeve, &QPushButton::clicked, this, [this] { ButtonVeveClick(); });
  connect(ButtonFirm, &QPushButton::clicked, this, [this] { ButtonFirmClick(); });
  connect(ButtonInfoPName, &QPushButton::clicked, this, [this] { ButtonInfoPNameClick(); });
  connect(BitBtnOpen, &QPushButton::clicked, this, [this] { BitBtnOpenClick(); });
  connect(BitBtnVeveChange, &QPushButton::clicked, this, [this] { BitBtnVeveChangeClick(); });
  EditKeyPressSet(EditYear, EditKeyDigits);
  EditKeyPressSet(EditNumber, EditKeyDigits);
  EditKeyPressSet(EditDate, [this](QWidget *, char &Key) { EditDateKeyPress(Key); });
}

TFormMainCard::~TFormMainCard() { FirmModuleRelease(); }

TDllKinds07a &TFormMainCard::Kinds() { return docs07a::Kinds(); }

std::string TFormMainCard::Word(int32_t Form) {
  return Store ? Store->WordFormGetCall(docs::KindCard, Form) : "";
}

// ---- Access guard -------------------------------------------------------------------------------

bool TFormMainCard::AccessEnabled(const std::string &Caption) {
  LogWrite(10, std::string("_AccessEnabled=") + (FAccess ? "True" : "False"));
  if (!FAccess)
    LogWrite(0, "Запуск незавершенного действия (" + Caption + ") отменен");
  return FAccess;
}

void TFormMainCard::AccessDisable() {
  LogWrite(10, "_AccessDisable");
  FAccess = false;
}

void TFormMainCard::AccessEnable() {
  LogWrite(10, "_AccessEnable");
  FAccess = true;
}

// ---- Window life --------------------------------------------------------------------------------

void TFormMainCard::showEvent(QShowEvent *event) {
  TFormMainJob::showEvent(event);
  if (FActivated)
    return;
  FActivated = true;
  if (const QScreen *screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  FormActivate();
}

void TFormMainCard::FormActivate() {
  AccessDisable();
  KindApply(false, false);
  AccessEnable();
  EditName->setFocus();
}

void TFormMainCard::done(int Result) {
  if (!FAccess)
    return;
  if (Result != mrOK && !BitBtnCancel->isEnabled() &&
      MsgOKCancel(Attention,
                  CR + "В документе произведены изменения," + CR + "которые невозможно отменить!" +
                      CR + CR + "Чтобы сохранить изменения, нажмите" + CR + Q + "Вернуться" + Q +
                      ", а затем " + Q + "Сохранить" + Q + "." + CR +
                      "Если уверены, что необходимо выйти" + CR + "без сохранения, нажмите " + Q +
                      "Выйти" + Q + "." + CR,
                  "Вернуться", "Выйти") == mrOK)
    return;
  TFormMainJob::done(Result);
}

// ---- Loading and saving -------------------------------------------------------------------------

void TFormMainCard::CardLoad(TLxBInfo &Record) {
  auto field = [&](const std::string &Key) { return StrTrim(Record.FieldGet(Key, "")); };
  TextSet(EditClaim, field(LxCardClaim));
  const struct {
    QLineEdit *Edit;
    const std::string &Key;
  } boxes[] = {{EditName, docs::KeyName},     {EditYear, docs::KeyYear},
               {EditPeriod, docs::KeyPeriod}, {EditStatus, docs::KeyStatus},
               {EditNumber, docs::KeyNumber}, {EditInfoPName, docs::KeyFolder}};
  for (const auto &box : boxes)
    TextSet(box.Edit, field(box.Key));
  TextSet(EditDate, YMDToDateText(Record.FieldGet(docs::KeyDate, ""), DateTextToday("")));
  VeveRef = field(docs::KeyVeve);
  VeveCode = CardRefCode(VeveRef);
  KindApply(false, false);
  FirmModuleDefine();
  FirmRef = field(docs::KeyFirm);
  FirmCode = CardRefCode(FirmRef);
  FirmApply(false);
  TextSet(EditInfoCreate, Record.FieldGet(docs::KeyAdded, ""));
  TextSet(EditInfoModify, Record.FieldGet(docs::KeyModified, ""));
  TextSet(EditInfoModifyCount, Record.FieldGet(docs::KeyModifyCount, ""));
}

void TFormMainCard::CardSave(TLxBInfo &Record) {
  for (const std::string &key :
       {LxCardClaim, docs::KeyName, docs::KeyVeve, docs::KeyFirm, docs::KeyYear, docs::KeyPeriod,
        docs::KeyStatus, docs::KeyFolder, docs::KeyDate, docs::KeyAdded, docs::KeyModified,
        docs::KeyModifyCount})
    Record.FieldUnique(key);
  Record.FieldSet(LxCardClaim, StrTrim(TextOf(EditClaim)));
  const struct {
    const std::string &Key;
    std::string Value;
  } fields[] = {
      {docs::KeyName, StrTrim(TextOf(EditName))},
      {docs::KeyVeve, StrTrim(VeveRef)},
      {docs::KeyFirm, StrTrim(FirmRef)},
      {docs::KeyYear, StrTrim(TextOf(EditYear))},
      {docs::KeyPeriod, StrTrim(TextOf(EditPeriod))},
      {docs::KeyStatus, StrTrim(TextOf(EditStatus))},
      {docs::KeyDate, DateTextToYMD(StrTrim(TextOf(EditDate)), "")},
      {docs::KeyNumber, TextOf(EditNumber)},
      {docs::KeyFolder, TextOf(EditInfoPName)},
      {docs::KeyAdded, TextOf(EditInfoCreate)},
      {docs::KeyModified, TextOf(EditInfoModify)},
      {docs::KeyModifyCount, TextOf(EditInfoModifyCount)},
  };
  for (const auto &f : fields)
    Record.FieldSet(f.Key, f.Value);

  // Every saved card keeps the organisation's next number above its own (none counts 0).
  const int32_t n = IntOfStr(StrTrim(TextOf(EditNumber)));
  std::string next;
  Orgs().FindNumberOfCard(FirmRef, next);
  if (IntOfStr(next) < n + 1)
    Orgs().UpdateNumberOfCard(FirmRef, StrOfInt(n + 1));
}

// ---- Kind and organisation ----------------------------------------------------------------------

void TFormMainCard::FieldShow(QLabel *Label, QLineEdit *Edit, const std::string &Attr) {
  const int32_t attr = IntOfStr(Attr);
  if (attr != 0 && attr != 1 && attr != 2)
    return;
  for (QWidget *w : {static_cast<QWidget *>(Label), static_cast<QWidget *>(Edit)}) {
    w->setVisible(attr != 0);
    w->setEnabled(attr != 0);
  }
  if (attr == 0)
    return;
  Edit->setReadOnly(attr == 1);
  QPalette palette = Edit->palette();
  palette.setColor(QPalette::Base,
                   QApplication::palette().color(attr == 1 ? QPalette::Button : QPalette::Base));
  Edit->setPalette(palette);
}

void TFormMainCard::KindApply(bool Changed, bool Reset) {
  TDllKinds07a &kinds = Kinds();
  std::string group, name;
  kinds.FindNamesOfCard(VeveRef, group, name, 1024);
  TextSet(EditVeve, name);
  if (Changed || Trimmed(EditInfoPName).empty()) {
    std::string pattern;
    kinds.FindPMaskOfCard(VeveRef, pattern);
    TextSet(EditInfoPName, pattern.empty()
                               ? std::string()
                               : docs::DocFolderPropose(HeadVar().PathData, pattern, ""));
  }

  std::string attr;
  if (kinds.FindYearAttrOfCard(VeveRef, attr))
    FieldShow(LabelYear, EditYear, attr);
  std::string year = TextOf(EditYear), kindYear;
  if (Changed || Reset || year.empty()) {
    if (kinds.FindYearOfCard(VeveRef, year))
      TextSet(EditYear, year);
  } else if (kinds.FindYearOfCard(VeveRef, kindYear) && IntOfStr(year) < IntOfStr(kindYear)) {
    // The year is never left below the kind's.
    TextSet(EditYear, kindYear);
  }

  const struct {
    QLabel *Label;
    QLineEdit *Edit;
    bool (TDllKinds07a::*Attr)(const std::string &, std::string &);
    bool (TDllKinds07a::*Value)(const std::string &, std::string &);
  } values[] = {
      {LabelPeriod, EditPeriod, &TDllKinds07a::FindPeriodAttrOfCard,
       &TDllKinds07a::FindPeriodOfCard},
      {LabelStatus, EditStatus, &TDllKinds07a::FindStatusAttrOfCard,
       &TDllKinds07a::FindStatusOfCard},
      // A kind has no default number.
      {LabelNumber, EditNumber, &TDllKinds07a::FindNumberAttrOfCard, nullptr},
  };
  for (const auto &v : values) {
    attr.clear();
    if ((kinds.*v.Attr)(VeveRef, attr))
      FieldShow(v.Label, v.Edit, attr);
    std::string value = TextOf(v.Edit);
    if (v.Value && (Changed || Reset || value.empty()) && (kinds.*v.Value)(VeveRef, value))
      TextSet(v.Edit, value);
  }

  std::string change;
  kinds.FindDllChangeOfCard(VeveRef, change);
  BitBtnVeveChange->setEnabled(!change.empty() && !ButtonVeve->isEnabled() &&
                               BitBtnOpen->isEnabled());
  if (Changed && !VeveCode.empty()) {
    FirmModuleDefine();
    FirmApply(true);
  }
}

void TFormMainCard::FirmModuleRelease() {
  TDllOrgs07a &orgs = Orgs();
  orgs.ParamSet(HeadVar().DllFirmParamSaved);
  orgs.MainLxBFree();
  orgs.LogDisable();
  orgs.Unload();
}

void TFormMainCard::FirmModuleDefine() {
  THeadVar &state = HeadVar();
  state.DllFirm.clear();
  Kinds().FindDllFirmOfCard(VeveRef, state.DllFirm);
  if (state.DllFirm.empty())
    state.DllFirm = "Orgs07a.dll";
  state.DllFirmParam.clear();
  Kinds().FindDllFirmParamOfCard(VeveRef, state.DllFirmParam);

  FirmModuleRelease();
  TDllOrgs07a &orgs = Orgs();
  const std::string &module = state.DllFirm;
  orgs.Candidates.clear();
  orgs.MsgText = LxDllMissingText(module);
  // A module named by data must be a bare file name; any other names none.
  if (LxDllNameBare(module)) {
    const std::string sub = module.substr(0, module.find('.'));
    for (const std::string &folder :
         {std::string(), std::string("Dll") + OsPathSep, sub + OsPathSep})
      orgs.Candidates.push_back(state.PathApp + folder + module);
  }
  if (!orgs.LoadWarn())
    return;
  state.DllFirmParamSaved.clear();
  orgs.ParamGet(state.DllFirmParamSaved, 1024);
  orgs.ParamSet(state.DllFirmParam);
  orgs.LogPathSet(state.LogPath);
  orgs.LogLevelSet(state.LogLevel);
  orgs.LogDefine();
  orgs.LogEnable();
  orgs.AppIconDefine(state.IconPng);
  orgs.FileMainLxBSet(state.FileFirm);
  orgs.MainLxBCreate();
}

void TFormMainCard::FirmApply(bool Changed) {
  std::string group, name;
  Orgs().FindNamesOfCard(FirmRef, group, name, 1024);
  TextSet(EditFirm, name);
  if (Changed || TextOf(EditNumber).empty()) {
    std::string next;
    Orgs().FindNumberOfCard(FirmRef, next);
    TextSet(EditNumber, next);
  }
}

// ---- The check ----------------------------------------------------------------------------------

bool TFormMainCard::Warn(const std::string &Text, QWidget *Focus) {
  MsgOK(Attention, Text, "Вернуться");
  if (Focus)
    Focus->setFocus();
  return false;
}

bool TFormMainCard::NameCheck() {
  std::string name = TextOf(EditName);
  std::string code;
  if (!Store->CodeOfValueFindCall(docs::KindCard, docs::KeyName, name, code) || code == this->Code)
    return true;
  Warn(CR + StrFirstUpper(Word(0)) + " с наименованием" + CR + Q + name + Q + CR +
           "уже существует!" + CR + CR + "Измените наименование " + Word(1) + "." + CR +
           "Вариант наименования будет предложен." + CR,
       EditName);
  do {
    const std::string base = NameBase(name);
    name = base + "(" +
           StrOfInt(Store->SuffixNumberMax(docs::KindCard, docs::KeyName, base, '(', ')') + 1) +
           ")";
    code.clear();
  } while (Store->CodeOfValueFindCall(docs::KindCard, docs::KeyName, name, code) &&
           code != this->Code);
  TextSet(EditName, name);
  return false;
}

bool TFormMainCard::FolderCheck() {
  std::string folder = TextOf(EditInfoPName);
  bool failed = false;
  for (;;) {
    std::string code, path;
    const bool found = Store->CodeOfValueFindCall(docs::KindCard, docs::KeyFolder, folder, code);
    if (found && code == this->Code)
      break;
    const bool taken = !found && DocFolderExists(folder, path);
    if (!found && !taken)
      break;
    if (!failed)
      Warn(found
               ? CR + StrFirstUpper(Word(0)) + " с папкой (каталогом)" + CR + Q + folder + Q + CR +
                     "уже существует!" + CR + CR + "Измените папку (каталог) " + Word(1) + "." + CR
               : CR + "Папка (каталог)" + CR + Q + folder + Q + CR + "занята!" + CR + CR +
                     "Измените папку (каталог) " + Word(1) + "." + CR,
           ButtonInfoPName);
    failed = true;
    folder = docs::SuffixNext(folder);
  }
  TextSet(EditInfoPName, folder);
  return !failed;
}

bool TFormMainCard::CardCheck() {
  const std::string name = Trimmed(EditName);
  Trimmed(EditNumber);
  const std::string folder = Trimmed(EditInfoPName);
  if (name.empty())
    return Warn(CR + "Не указано наименование " + Word(1) + "!" + CR + CR +
                    "Наименование должно быть указано обязательно." + CR,
                EditName);
  if (!NameCheck())
    return false;
  if (folder.empty())
    return Warn(CR + "Не указано наименование папки (каталога)!" + CR + CR +
                    "Наименование должно быть указано обязательно." + CR,
                EditInfoPName);
  // A document's folder lies inside the data folder; a name from data may say otherwise.
  std::string relative;
  if (!docs::DocFolderRelative(folder, relative) || relative.empty())
    return Warn(CR + "Папка (каталог)" + CR + Q + folder + Q + CR + "находится вне папки данных!" +
                    CR + CR + "Измените папку (каталог) " + Word(1) + "." + CR,
                ButtonInfoPName);
  if (!FolderCheck())
    return false;
  std::string path;
  if (DocFolderCreate(TextOf(EditInfoPName), path, false))
    return true;
  ButtonInfoPName->setFocus();
  return false;
}

// ---- Handlers -----------------------------------------------------------------------------------

bool TFormMainCard::Check() {
  if (!AccessEnabled("Сохранить"))
    return false;
  AccessDisable();
  // A date that is not one is refused rather than stored as some other day.
  const std::string date = Trimmed(EditDate);
  bool ok = date.empty() || TLxDate().TextSet(date) ||
            Warn(CR + "Неверно указана дата " + Word(1) + ":" + CR + Q + date + Q + CR + CR +
                     "Укажите дату в виде ДД.ММ.ГГГГ." + CR,
                 EditDate);
  ok = ok && CardCheck();
  if (ok) {
    TD_Class now;
    now.NowSet();
    const std::string stamp = now.TextGet('.', " ", ':', '.');
    if (TextOf(EditInfoCreate).empty())
      TextSet(EditInfoCreate, stamp);
    else {
      TextSet(EditInfoModify, stamp);
      TextSet(EditInfoModifyCount, StrOfInt(IntOfStr(TextOf(EditInfoModifyCount)) + 1));
    }
  }
  AccessEnable();
  return ok;
}

void TFormMainCard::BusyMove(const std::string &File, const std::string &OldCode,
                             const std::string &NewCode) {
  TLxBCnt counter;
  counter.ChangeAdd(File, docs::KeyCode, OldCode, 0, -1);
  counter.ChangeAdd(File, docs::KeyCode, NewCode, 0, 1);
  counter.Run();
}

void TFormMainCard::VeveChoose() {
  std::string ref = VeveRef.empty() ? CardRefNone : VeveRef;
  if (!Kinds().ExecuteCard("Справочник видов документов", ref))
    return;
  const std::string code = CardRefCode(ref);
  BusyMove(HeadVar().FileVeve, VeveCode, code);
  const bool changed = code != VeveCode;
  VeveRef = ref;
  VeveCode = code;
  KindApply(changed, changed);
}

void TFormMainCard::ButtonVeveClick() {
  if (!AccessEnabled("Вид документа"))
    return;
  AccessDisable();
  VeveChoose();
  AccessEnable();
  EditVeve->setFocus();
}

void TFormMainCard::ButtonFirmClick() {
  if (!AccessEnabled("Организация"))
    return;
  AccessDisable();
  if (VeveCode.empty()) {
    MsgOK(Attention,
          CR + "Прежде нужно определиться с видом документа!" + CR +
              "Выберите вид документа из справочника." + CR,
          "Вернуться");
    AccessEnable();
    ButtonVeveClick();
    ButtonFirm->setFocus();
    return;
  }
  std::string ref = FirmRef.empty() ? CardRefNone : FirmRef;
  if (Orgs().ExecuteCard("Справочник организаций", ref)) {
    const std::string code = CardRefCode(ref);
    BusyMove(HeadVar().FileFirm, FirmCode, code);
    const bool changed = code != FirmCode;
    FirmRef = ref;
    FirmCode = code;
    FirmApply(changed);
  }
  AccessEnable();
  EditFirm->setFocus();
}

void TFormMainCard::ButtonInfoPNameClick() {
  EditInfoPName->clear();
  KindApply(false, false);
}

void TFormMainCard::EditDateKeyPress(char &Key) { DateKeyFilter(EditDate, Key); }

// ---- Opening and change of kind -----------------------------------------------------------------

void TFormMainCard::CardCopiesWrite() {
  const THeadVar &state = HeadVar();
  // Their results are not checked: the plug-in works on without them.
  Kinds().CardCopyToFile(VeveRef, state.VeveFile);
  docs07a::Orgs().CardCopyToFile(FirmRef, state.FirmFile);
}

namespace {

// What a plug-in of the card is handed, with its parameter.
docs::TFormSettings FormSettings(const std::string &Param) {
  const THeadVar &state = HeadVar();
  return docs::FormSettingsOf(state, Param, state.LogPath, state.LogLevel, state.IconPng);
}

// The access flag off while a handler runs, on again whatever happened.
struct TAccessHold {
  TFormMainCard &Card;
  explicit TAccessHold(TFormMainCard &C) : Card(C) { Card.AccessDisable(); }
  ~TAccessHold() { Card.AccessEnable(); }
};

} // namespace

bool TFormMainCard::DocumentPrepare(TKindGetter Module, TKindGetter Param, std::string &M,
                                    std::string &P) {
  if (!CardCheck() || !DocFolderDefine(TextOf(EditInfoPName)))
    return false;
  CardCopiesWrite();
  return (Kinds().*Module)(VeveRef, M) && (Kinds().*Param)(VeveRef, P);
}

void TFormMainCard::BitBtnOpenClick() {
  if (!AccessEnabled("Открыть"))
    return;
  TAccessHold hold{*this};
  std::string module, param;
  if (!DocumentPrepare(&TDllKinds07a::FindDllMainOfCard, &TDllKinds07a::FindDllMainParamOfCard,
                       module, param))
    return;
  docs::TMyDll dll;
  dll.CandidatesFormAdd(HeadVar().PathApp, module, VeveCode);
  if (!dll.LoadWarn())
    return;
  TDllLetGo unload{dll};
  dll.SettingsHand(FormSettings(param));
  docs::TDocValues values = {TextOf(EditName),   FirmRef,
                             TextOf(EditYear),   TextOf(EditPeriod),
                             TextOf(EditStatus), DateTextToYMD(TextOf(EditDate), ""),
                             TextOf(EditNumber)};
  if (!dll.Execute(values))
    return;
  TextSet(EditName, values[docs::dvName]);
  const std::string &firm = values[docs::dvFirm];
  if (docs::FirmTakeable(HeadVar().FileFirm, FirmRef, firm)) {
    BusyMove(HeadVar().FileFirm, FirmCode, CardRefCode(firm));
    FirmRef = firm;
    FirmCode = CardRefCode(firm);
  }
  // The name only: the number comes back with the other values.
  std::string group, name;
  Orgs().FindNamesOfCard(FirmRef, group, name, 1024);
  TextSet(EditFirm, name);
  TextSet(EditYear, values[docs::dvYear]);
  TextSet(EditPeriod, values[docs::dvPeriod]);
  TextSet(EditStatus, values[docs::dvStatus]);
  TextSet(EditDate, YMDToDateText(values[docs::dvDate], ""));
  TextSet(EditNumber, values[docs::dvNumber]);
  CardCopiesWrite();
  BitBtnCancel->setEnabled(false);
  BitBtnOK->setFocus();
}

void TFormMainCard::BitBtnVeveChangeClick() {
  if (!AccessEnabled("Изменить вид"))
    return;
  TAccessHold hold{*this};
  std::string module, param;
  if (!DocumentPrepare(&TDllKinds07a::FindDllChangeOfCard, &TDllKinds07a::FindDllChangeParamOfCard,
                       module, param))
    return;

  bool possible = false;
  if (!module.empty()) {
    docs::TMyDll dll;
    dll.CandidatesChangeAdd(HeadVar().PathApp, module);
    if (dll.LoadWarn()) {
      TDllLetGo unload{dll};
      dll.SettingsHand(FormSettings(param));
      docs::TKindOffer offer;
      offer.Current = VeveCode;
      offer.FileVeve = HeadVar().FileVeve;
      offer.NoCaption = "Отменить";
      offer.Question = [this](const std::string &Code) {
        return CR + "Заменить вид документа " + Q + VeveCode + Q + " на " + Q + Code + Q + "?" + CR;
      };
      offer.Changed = [this](const std::string &Code) {
        const std::string oldCode = VeveCode;
        if (docs::KindWrite(Store, this->Code, HeadVar().FileVeve, oldCode, Code)) {
          if (VeveCodeMoved.empty())
            VeveCodeMoved = oldCode;
          HeadVar().Use->CardCopyToFile(CardRefNone + this->Code, HeadVar().DocaFile);
        }
        VeveRef = CardRefNone + Code;
        VeveCode = Code;
        KindApply(false, true);
        CardCopiesWrite();
        BitBtnVeveChange->setEnabled(false);
        BitBtnCancel->setEnabled(false);
        BitBtnOpen->setFocus();
      };
      possible = docs::KindsOffer(dll, offer);
    }
  }
  if (!possible)
    MsgOK("Сообщение", CR + "Изменить вид документа невозможно!" + CR, "OK");
}

} // namespace docs07a

#include "catalogues/docs/Docs10a/MainCard.h"

#include "catalogues/docs/Docs10a/HeadVar.h"
#include "catalogues/docs/common/DocFolder.h"
#include "catalogues/docs/common/MainUse.h"
#include "catalogues/docs/common/NameSuffix.h"
#include "catalogues/orgs/common/CardRef.h"
#include "framework/storage/D_Class.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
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
#include <algorithm>

namespace docs10a {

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

// The name without a trailing "[...]".
std::string NameBase(const std::string &Name) {
  const size_t open = Name.rfind('[');
  return !Name.empty() && Name.back() == ']' && open != std::string::npos ? Name.substr(0, open)
                                                                          : Name;
}

} // namespace

TFormMainCard::TFormMainCard(QWidget *Owner, int32_t Clone, TLxBUseIt *Use) : TFormMainJob(Owner) {
  setObjectName(QStringLiteral("FormMainCard"));
  this->Clone = Clone;
  StoreSet(Use);
  setMinimumSize(640, 420);
  if (!HeadVar().IconPng.empty())
    setWindowIcon(UiIconOfPng(HeadVar().IconPng.data(), int32_t(HeadVar().IconPng.size())));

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
      {LabelDate, EditDate, "LabelDate", "EditDate", "&5. Дата"},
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
  connect(BitBtnOpen, &QPushButton::clicked, this, [this] { BitBtnOpenClick(); });
  connect(BitBtnVeveChange, &QPushButton::clicked, this, [this] { BitBtnVeveChangeClick(); });
  connect(ButtonVeve, &QPushButton::clicked, this, [this] { ButtonVeveClick(); });
  connect(ButtonFirm, &QPushButton::clicked, this, [this] { ButtonFirmClick(); });
  connect(ButtonInfoPName, &QPushButton::clicked, this, [this] { ButtonInfoPNameClick(); });
  EditKeyPressSet(EditYear, EditKeyDigits);
  EditKeyPressSet(EditNumber, EditKeyDigits);
  EditKeyPressSet(EditDate, [this](QWidget *, char &Key) { EditDateKeyPress(Key); });
}

TFormMainCard::~TFormMainCard() = default;

THeadVarItem *TFormMainCard::Slot() { return CloneSlot(Clone); }

TDllKinds10a &TFormMainCard::Kinds() {
  static TDllKinds10a none;
  THeadVarItem *slot = Slot();
  return slot && slot->KindsModule ? *slot->KindsModule : none;
}

TDllOrgs08a &TFormMainCard::Orgs() {
  static TDllOrgs08a none;
  THeadVarItem *slot = Slot();
  return slot && slot->OrgsModule ? *slot->OrgsModule : none;
}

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
  for (const std::string &key : {docs::KeyName, docs::KeyVeve, docs::KeyFirm, docs::KeyYear,
                                 docs::KeyPeriod, docs::KeyStatus, docs::KeyFolder, docs::KeyDate,
                                 docs::KeyAdded, docs::KeyModified, docs::KeyModifyCount})
    Record.FieldUnique(key);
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
      // The save refused a date that is not one; an empty box stores none.
      {docs::KeyDate, DateTextToYMD(StrTrim(TextOf(EditDate)), "")},
      {docs::KeyNumber, TextOf(EditNumber)},
      {docs::KeyFolder, TextOf(EditInfoPName)},
      {docs::KeyAdded, TextOf(EditInfoCreate)},
      {docs::KeyModified, TextOf(EditInfoModify)},
      {docs::KeyModifyCount, TextOf(EditInfoModifyCount)},
  };
  for (const auto &f : fields)
    Record.FieldSet(f.Key, f.Value);

  // A document numbered n moves the organisation's next number to n + 1 at least.
  const std::string number = StrTrim(TextOf(EditNumber));
  if (number.empty() || StrCharsKeep(number, "0123456789") != number)
    return;
  const int32_t n = IntOfStr(number);
  std::string next;
  if (THeadVarItem *slot = Slot())
    Orgs().CloneParamSet(slot->DllFirmParam);
  Orgs().FindNumberOfCard(FirmCode, next);
  if (IntOfStr(next) < n + 1)
    Orgs().UpdateNumberOfCard(FirmRef, StrOfInt(n + 1));
}

// ---- Kind and organisation ----------------------------------------------------------------------

void TFormMainCard::FieldShow(QLabel *Label, QLineEdit *Edit, const std::string &Attr) {
  const int32_t attr = IntOfStr(Attr);
  if (attr == 0) {
    for (QWidget *w : {static_cast<QWidget *>(Label), static_cast<QWidget *>(Edit)}) {
      w->setVisible(false);
      w->setEnabled(false);
    }
  } else if (attr == 1 || attr == 2) {
    for (QWidget *w : {static_cast<QWidget *>(Label), static_cast<QWidget *>(Edit)}) {
      w->setVisible(true);
      w->setEnabled(true);
    }
    Edit->setReadOnly(attr == 1);
    QPalette palette = Edit->palette();
    palette.setColor(QPalette::Base,
                     QApplication::palette().color(attr == 1 ? QPalette::Button : QPalette::Base));
    Edit->setPalette(palette);
  }
}

void TFormMainCard::KindApply(bool Changed, bool Reset) {
  TDllKinds10a &kinds = Kinds();
  THeadVarItem *slot = Slot();
  std::string group, name;
  kinds.FindNamesOfCard(VeveRef, group, 1024, name);
  TextSet(EditVeve, name);
  if (Trimmed(EditName).empty()) {
    std::string docName;
    kinds.CardDocNameGet(VeveRef, "", docName);
    if (docName.empty())
      kinds.CardNameGet(VeveRef, "", docName);
    TextSet(EditName, docName);
  }
  if (Changed || Trimmed(EditInfoPName).empty()) {
    std::string pattern;
    kinds.FindPMaskOfCard(VeveRef, pattern);
    TextSet(EditInfoPName, pattern.empty() || !slot
                               ? std::string()
                               : docs::DocFolderPropose(slot->PathData, pattern, ""));
  }

  std::string attr;
  if (kinds.FindYearAttrOfCard(VeveRef, attr))
    FieldShow(LabelYear, EditYear, attr);
  std::string year = TextOf(EditYear);
  if (Changed || Reset || year.empty()) {
    kinds.FindYearOfCard(VeveRef, year);
    TextSet(EditYear, year);
  } else {
    // The year is never left below the kind's.
    std::string kindYear;
    if (kinds.FindYearOfCard(VeveRef, kindYear) && IntOfStr(year) < IntOfStr(kindYear))
      TextSet(EditYear, kindYear);
  }

  const struct {
    QLabel *Label;
    QLineEdit *Edit;
    bool (TDllKinds10a::*Attr)(const std::string &, std::string &);
    bool (TDllKinds10a::*Value)(const std::string &, std::string &);
  } values[] = {
      {LabelPeriod, EditPeriod, &TDllKinds10a::FindPeriodAttrOfCard,
       &TDllKinds10a::FindPeriodOfCard},
      {LabelStatus, EditStatus, &TDllKinds10a::FindStatusAttrOfCard,
       &TDllKinds10a::FindStatusOfCard},
      // A kind has no default number.
      {LabelNumber, EditNumber, &TDllKinds10a::FindNumberAttrOfCard, nullptr},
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

void TFormMainCard::FirmModuleDefine() {
  THeadVarItem *slot = Slot();
  if (!slot)
    return;
  slot->DllFirm.clear();
  Kinds().FindDllFirmOfCard(VeveRef, slot->DllFirm);
  if (slot->DllFirm.empty())
    slot->DllFirm = "Orgs08a.dll";
  slot->DllFirmParam.clear();
  Kinds().FindDllFirmParamOfCard(VeveRef, slot->DllFirmParam);
}

void TFormMainCard::FirmApply(bool Changed) {
  std::string group, name;
  Orgs().FindNamesOfCard(FirmRef, group, name, 1024);
  TextSet(EditFirm, name);
  if (EditNumber->isVisibleTo(this) && (Changed || TextOf(EditNumber).empty())) {
    if (THeadVarItem *slot = Slot())
      Orgs().CloneParamSet(slot->DllFirmParam);
    std::string next;
    Orgs().FindNumberOfCard(FirmCode, next);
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
    name = base + "[" +
           StrOfInt(Store->SuffixNumberMax(docs::KindCard, docs::KeyName, base, '[', ']') + 1) +
           "]";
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
    const bool taken = !found && DocFolderExists(Clone, folder, path);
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
  if (DocFolderCreate(Clone, TextOf(EditInfoPName), path, false))
    return true;
  ButtonInfoPName->setFocus();
  return false;
}

// ---- Handlers -----------------------------------------------------------------------------------

bool TFormMainCard::Check() {
  if (!AccessEnabled("Сохранить"))
    return false;
  AccessDisable();
  // A date that is not one is refused rather than stored as some other day; before the
  // check, which may make the folder of a card that is not saved then.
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
  THeadVarItem *slot = Slot();
  std::string ref = VeveRef.empty() ? CardRefNone : VeveRef;
  if (!slot || !Kinds().ExecuteCard("Справочник видов документов", ref))
    return;
  const std::string code = CardRefCode(ref);
  BusyMove(slot->FileVeve, VeveCode, code);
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
  THeadVarItem *slot = Slot();
  if (VeveCode.empty()) {
    MsgOK(Attention,
          CR + "Прежде нужно определиться с видом документа!" + CR +
              "Выберите вид документа из справочника." + CR,
          "Вернуться");
    VeveChoose();
    AccessEnable();
    ButtonFirm->setFocus();
    return;
  }
  std::string ref = FirmRef.empty() ? CardRefNone : FirmRef;
  if (slot) {
    Orgs().CloneParamSet(slot->DllFirmParam);
    if (Orgs().ExecuteCard("Справочник организаций", ref))
      FirmTake(ref, true);
  }
  AccessEnable();
  EditFirm->setFocus();
}

void TFormMainCard::FirmTake(const std::string &Ref, bool NumberPropose) {
  if (THeadVarItem *slot = Slot())
    BusyMove(slot->FileFirm, FirmCode, CardRefCode(Ref));
  FirmRef = Ref;
  FirmCode = CardRefCode(Ref);
  FirmApply(NumberPropose);
}

void TFormMainCard::ButtonInfoPNameClick() {
  EditInfoPName->clear();
  KindApply(false, false);
}

void TFormMainCard::EditDateKeyPress(char &Key) {
  if (Key != '*' && Key != '+' && Key != '-') {
    DateKeyFilter(EditDate, Key);
    return;
  }
  TLxDate date;
  if (Key == '*')
    TextSet(EditDate, DateTextToday(TextOf(EditDate)));
  else if (date.TextSet(TextOf(EditDate)) &&
           (Key == '+' || date.Year != 1 || date.Month != 1 || date.Day != 1)) {
    Key == '+' ? date.DayNext() : date.DayPrior();
    TextSet(EditDate, date.TextGet());
  }
  Key = 0;
}

} // namespace docs10a

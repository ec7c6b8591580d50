#include "catalogues/docs/common/DocCard.h"

#include "catalogues/common/CardRef.h"
#include "catalogues/docs/common/DocFolder.h"
#include "catalogues/docs/common/MainUse.h"
#include "catalogues/docs/common/NameSuffix.h"
#include "framework/storage/D_Class.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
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

namespace docs {

namespace {

const std::string CR = "\r";
const std::string Q = "\"";
const char *const Attention = "Внимание!";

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
  // Enter on a focused button presses it, not the window's default Сохранить or Открыть.
  LxButtonTakesEnter(button);
  return button;
}

QLabel *LabelMake(QWidget *Parent, const char *Name, const char *Caption, QWidget *Buddy) {
  auto *label = new QLabel(CpToQt(Caption), Parent);
  label->setObjectName(QString::fromLatin1(Name));
  label->setBuddy(Buddy);
  return label;
}

// The name without its final numbering suffix between Open and Close.
std::string NameBase(const std::string &Name, char Open, char Close) {
  const size_t open = Name.rfind(Open);
  return !Name.empty() && Name.back() == Close && open != std::string::npos ? Name.substr(0, open)
                                                                            : Name;
}

} // namespace

TDocCard::TDocCard(QWidget *Owner, TLxBUseIt *Use, const std::string &IconPng, const TRules &Rules)
    : TFormMainJob(Owner), Rules(Rules) {
  setObjectName(QStringLiteral("FormMainCard"));
  StoreSet(Use);
  DesignSizeSet(640, 420);
  if (!IconPng.empty())
    setWindowIcon(UiIconOfPng(IconPng.data(), int32_t(IconPng.size())));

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
      {LabelDate, EditDate, "LabelDate", "EditDate", Rules.DateCaption},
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
  // The groups panel follows the date box, the last of the values above it.
  PanelCreate(PanelGroup, EditDate);

  auto *info = new QGridLayout();
  main->addLayout(info);
  ButtonInfoPName = ButtonMake(this, "ButtonInfoPName", "Папка (каталог)");
  EditInfoPName = EditMake(this, "EditInfoPName", true);
  info->addWidget(ButtonInfoPName, 0, 0);
  info->addWidget(EditInfoPName, 0, 1, 1, 5);
  EditInfoCreate = EditMake(this, "EditInfoCreate", true);
  EditInfoModify = EditMake(this, "EditInfoModify", true);
  EditInfoModifyCount = EditMake(this, "EditInfoModifyCount", true);
  // The stamps are shown whole.
  for (QLineEdit *e : {EditInfoCreate, EditInfoModify})
    EditWidthFit(e, "0000.00.00 00:00:00.000");
  info->addWidget(LabelMake(this, "LabelInfoCreate", "Добавлен (создан)", EditInfoCreate), 1, 0);
  info->addWidget(EditInfoCreate, 1, 1);
  info->addWidget(LabelMake(this, "LabelInfoModify", "Изменен", EditInfoModify), 1, 2);
  info->addWidget(EditInfoModify, 1, 3);
  info->addWidget(LabelMake(this, "LabelInfoModifyCount", "Номер изменения", EditInfoModifyCount),
                  1, 4);
  info->addWidget(EditInfoModifyCount, 1, 5);

  // The card window's buttons carry their captions alone.
  PanelDownCreate("", "");
  main->addWidget(PanelDown);
  BitBtnOpen = ButtonMake(PanelDown, "BitBtnOpen", "Открыть");
  static_cast<QBoxLayout *>(PanelDown->layout())->insertWidget(0, BitBtnOpen);
  // Открыть is reached before Сохранить, as it stands.
  QWidget::setTabOrder(EditInfoModifyCount, BitBtnOpen);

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

TDocCard::~TDocCard() = default;

std::string TDocCard::Word(int32_t Form) {
  return Store ? Store->WordFormGetCall(KindCard, Form) : "";
}

bool TDocCard::AccessEnabled(const std::string &Caption) {
  LogWrite(10, std::string("_AccessEnabled=") + (FAccess ? "True" : "False"));
  if (!FAccess)
    LogWrite(0, "Запуск незавершенного действия (" + Caption + ") отменен");
  return FAccess;
}

void TDocCard::AccessDisable() {
  LogWrite(10, "_AccessDisable");
  FAccess = false;
}

void TDocCard::AccessEnable() {
  LogWrite(10, "_AccessEnable");
  FAccess = true;
}

void TDocCard::showEvent(QShowEvent *event) {
  TFormMainJob::showEvent(event);
  if (FActivated)
    return;
  FActivated = true;
  if (const QScreen *screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  FormActivate();
}

void TDocCard::FormActivate() {
  if (FActivating)
    return;
  FActivating = true;
  // Inside a running handler the guard stays off: switched on here, it would let a second
  // click run while the first still waits (fault mended). Inside the kind's own steps the
  // kind is not applied again: their question would be asked twice (fault mended).
  const bool access = FAccess;
  if (access)
    AccessDisable();
  if (!FApplying)
    KindApply(false, false);
  if (access)
    AccessEnable();
  EditName->setFocus();
  FActivating = false;
}

void TDocCard::done(int Result) {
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

void TDocCard::FieldShow(QLabel *Label, QLineEdit *Edit, const std::string &Attr) {
  // Read as an integer, blanks aside: a text that is none ("x", "2x") is another value and
  // leaves the field as it is; taken as 0 it hid a field the kind never hid (the fault this
  // mends).
  const std::string text = StrTrim(Attr);
  if (text.empty() || StrCharsKeep(text, "0123456789") != text)
    return;
  const int32_t attr = IntOfStr(text);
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

bool TDocCard::Warn(const std::string &Text, QWidget *Focus) {
  MsgOK(Attention, Text, "Вернуться");
  if (Focus)
    Focus->setFocus();
  return false;
}

bool TDocCard::NameCheck() {
  std::string name = TextOf(EditName);
  std::string code;
  if (!Store->CodeOfValueFindCall(KindCard, KeyName, name, code) || code == this->Code)
    return true;
  Warn(CR + StrFirstUpper(Word(0)) + " с наименованием" + CR + Q + name + Q + CR +
           "уже существует!" + CR + CR + "Измените наименование " + Word(1) + "." + CR +
           "Вариант наименования будет предложен." + CR,
       EditName);
  const std::string base = NameBase(name, Rules.NameOpen, Rules.NameClose);
  name = base + Rules.NameOpen +
         StrOfInt(Store->SuffixNumberMax(KindCard, KeyName, base, Rules.NameOpen, Rules.NameClose) +
                  1) +
         Rules.NameClose;
  TextSet(EditName, name);
  return false;
}

bool TDocCard::FolderCheck() {
  std::string folder = TextOf(EditInfoPName);
  bool failed = false;
  for (;;) {
    std::string code, path;
    const bool found = Store->CodeOfValueFindCall(KindCard, KeyFolder, folder, code);
    if (found && code == this->Code)
      break;
    const bool taken = !found && FolderExists(folder, path);
    if (!found && !taken)
      break;
    if (!failed)
      Warn(found
               ? CR + StrFirstUpper(Word(0)) + " с папкой (каталогом)" + CR + Q + folder + Q + CR +
                     "уже существует!" + CR + CR + "Измените папку (каталог) " + Word(1) + "." + CR
               : CR + "Папка (каталог)" + CR + Q + folder + Q + CR + "занята!" + CR + CR +
                     "Измените папку (каталог) " + Word(1) + "." + CR,
           found ? ButtonInfoPName : nullptr);
    failed = true;
    folder = SuffixNext(folder);
  }
  TextSet(EditInfoPName, folder);
  return !failed;
}

bool TDocCard::CardCheck() {
  const std::string name = TextTrim(EditName);
  TextTrim(EditNumber);
  const std::string folder = TextTrim(EditInfoPName);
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
  // A document's folder lies inside the data folder; a name from data may say otherwise
  // (house decision 3).
  std::string relative;
  if (!DocFolderRelative(folder, relative) || relative.empty())
    return Warn(CR + "Папка (каталог)" + CR + Q + folder + Q + CR + "находится вне папки данных!" +
                    CR + CR + "Измените папку (каталог) " + Word(1) + "." + CR,
                ButtonInfoPName);
  if (!FolderCheck())
    return false;
  std::string path;
  if (FolderCreate(TextOf(EditInfoPName), path, false))
    return true;
  ButtonInfoPName->setFocus();
  return false;
}

bool TDocCard::Check() {
  if (!AccessEnabled("Сохранить"))
    return false;
  AccessDisable();
  // House decision 11: a date the calendar does not have (31.02.2020, 00.00.0000) is refused
  // here with the field's name, rather than stored as some other day; before the check, which
  // may make the folder of a card that is not saved then.
  const std::string date = TextTrim(EditDate);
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

void TDocCard::VeveChoose() {
  std::string ref = VeveRef.empty() ? CardRefNone : VeveRef;
  if (!KindChoose(ref))
    return;
  const std::string code = CardRefCode(ref);
  // A move that cannot be written keeps the kind it had, as an organisation is kept (house
  // decision 13): the busy marks stay with the card the window holds.
  if (!BusyMove(FileVeve(), VeveCode, code))
    return;
  const bool changed = code != VeveCode;
  VeveRef = ref;
  VeveCode = code;
  KindApply(changed, changed);
}

void TDocCard::ButtonVeveClick() {
  if (!AccessEnabled("Вид документа"))
    return;
  AccessDisable();
  VeveChoose();
  AccessEnable();
  EditVeve->setFocus();
}

void TDocCard::ButtonFirmClick() {
  if (!AccessEnabled("Организация"))
    return;
  AccessDisable();
  if (VeveCode.empty()) {
    MsgOK(Attention,
          CR + "Прежде нужно определиться с видом документа!" + CR +
              "Выберите вид документа из справочника." + CR,
          "Вернуться");
    FirmKindFirst();
    ButtonFirm->setFocus();
    return;
  }
  std::string ref = FirmRef.empty() ? CardRefNone : FirmRef;
  FirmChoose(ref);
  AccessEnable();
  EditFirm->setFocus();
}

void TDocCard::ButtonInfoPNameClick() {
  EditInfoPName->clear();
  KindApply(false, false);
}

void TDocCard::EditDateKeyPress(char &Key) {
  if (!Rules.DateSteps || (Key != '*' && Key != '+' && Key != '-')) {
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

bool TDocCard::BusyMove(const std::string &File, const std::string &OldCode,
                        const std::string &NewCode) {
  TLxBCnt counter;
  counter.ChangeAdd(File, KeyCode, OldCode, 0, -1);
  counter.ChangeAdd(File, KeyCode, NewCode, 0, 1);
  return counter.RunWhole();
}

void TDocCard::KindApply(bool Changed, bool Reset) {
  // A box of these steps (the folder proposal asks before it makes a subfolder) leaves the
  // window active again, whose activation then does not apply the kind once more.
  const bool applying = FApplying;
  FApplying = true;
  struct TDone {
    bool &Flag;
    const bool Was;
    ~TDone() { Flag = Was; }
  } done{FApplying, applying};
  TextSet(EditVeve, KindName());
  // A name the card proposed for the kind left follows the kind picked: kept, a new document
  // would bear the name of a kind it no longer is (the fault this mends). One typed is kept as
  // typed; the check trims it.
  const std::string name = TextOf(EditName);
  if (name.empty() || (Changed && name == NameProposed)) {
    TextSet(EditName, KindDocName());
    NameProposed = TextOf(EditName);
  }
  if (Changed || TextTrim(EditInfoPName).empty()) {
    std::string pattern, data;
    KindGet(kkPMask, pattern);
    TextSet(EditInfoPName, pattern.empty() || !DataFolder(data)
                               ? std::string()
                               : DocFolderPropose(data, pattern, ""));
  }

  std::string attr;
  if (KindGet(kkYearAttr, attr))
    FieldShow(LabelYear, EditYear, attr);
  std::string year = TextOf(EditYear), kindYear;
  if (Changed || Reset || year.empty()) {
    if (KindGet(kkYear, year))
      TextSet(EditYear, year);
  } else if (KindGet(kkYear, kindYear) && IntOfStr(year) < IntOfStr(kindYear)) {
    // The year is never left below the kind's.
    TextSet(EditYear, kindYear);
  }

  const struct {
    QLabel *Label;
    QLineEdit *Edit;
    TKindKey Attr;
    int Value; // a key, or -1: a kind has no default number
  } values[] = {
      {LabelPeriod, EditPeriod, kkPeriodAttr, kkPeriod},
      {LabelStatus, EditStatus, kkStatusAttr, kkStatus},
      {LabelNumber, EditNumber, kkNumberAttr, -1},
  };
  for (const auto &v : values) {
    attr.clear();
    if (KindGet(v.Attr, attr))
      FieldShow(v.Label, v.Edit, attr);
    std::string value = TextOf(v.Edit);
    if (v.Value >= 0 && (Changed || Reset || value.empty()) && KindGet(TKindKey(v.Value), value))
      TextSet(v.Edit, value);
  }

  std::string change;
  KindGet(kkChange, change);
  BitBtnVeveChange->setEnabled(!change.empty() && !ButtonVeve->isEnabled() &&
                               BitBtnOpen->isEnabled());
  if (Changed && !VeveCode.empty()) {
    FirmModuleDefine();
    FirmApply(true);
  }
}

// A converted document keeps its own year, period and status; the rest follows the new kind.
// The new kind's defaults would put the converted files under another year and period: a report
// changed back and forth reopened on another quarter and a converted declaration was recalculated
// in the kind's year, not its own (the fault this mends).
void TDocCard::KindChangedApply() {
  const std::string year = TextOf(EditYear), period = TextOf(EditPeriod),
                    status = TextOf(EditStatus);
  KindApply(false, true);
  TextSet(EditYear, year);
  TextSet(EditPeriod, period);
  TextSet(EditStatus, status);
}

void TDocCard::CardLoad(TLxBInfo &Record) {
  auto field = [&](const std::string &Key) { return StrTrim(Record.FieldGet(Key, "")); };
  const struct {
    QLineEdit *Edit;
    const std::string &Key;
  } boxes[] = {{EditName, KeyName},     {EditYear, KeyYear},     {EditPeriod, KeyPeriod},
               {EditStatus, KeyStatus}, {EditNumber, KeyNumber}, {EditInfoPName, KeyFolder}};
  for (const auto &box : boxes)
    TextSet(box.Edit, field(box.Key));
  TextSet(EditDate, YMDToDateText(Record.FieldGet(KeyDate, ""), DateTextToday("")));
  VeveRef = field(KeyVeve);
  VeveCode = CardRefCode(VeveRef);
  KindApply(false, false);
  FirmModuleDefine();
  FirmRef = field(KeyFirm);
  FirmCode = CardRefCode(FirmRef);
  FirmApply(false);
  TextSet(EditInfoCreate, Record.FieldGet(KeyAdded, ""));
  TextSet(EditInfoModify, Record.FieldGet(KeyModified, ""));
  TextSet(EditInfoModifyCount, Record.FieldGet(KeyModifyCount, ""));
}

void TDocCard::CardSave(TLxBInfo &Record) {
  for (const std::string &key : {KeyName, KeyVeve, KeyFirm, KeyYear, KeyPeriod, KeyStatus,
                                 KeyFolder, KeyDate, KeyAdded, KeyModified, KeyModifyCount})
    Record.FieldUnique(key);
  const struct {
    const std::string &Key;
    std::string Value;
  } fields[] = {
      {KeyName, TextTrimmedOf(EditName)},
      {KeyVeve, StrTrim(VeveRef)},
      {KeyFirm, StrTrim(FirmRef)},
      {KeyYear, TextTrimmedOf(EditYear)},
      {KeyPeriod, TextTrimmedOf(EditPeriod)},
      {KeyStatus, TextTrimmedOf(EditStatus)},
      // The save refused a date that is not one (house decision 11); an empty box stores
      // none, not a day nobody typed.
      {KeyDate, DateTextToYMD(TextTrimmedOf(EditDate), "")},
      {KeyNumber, TextOf(EditNumber)},
      {KeyFolder, TextOf(EditInfoPName)},
      {KeyAdded, TextOf(EditInfoCreate)},
      {KeyModified, TextOf(EditInfoModify)},
      {KeyModifyCount, TextOf(EditInfoModifyCount)},
  };
  for (const auto &f : fields)
    Record.FieldSet(f.Key, f.Value);
  NumberAdvance();
}

} // namespace docs

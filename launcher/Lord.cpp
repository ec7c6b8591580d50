#include "launcher/Lord.h"

#include "framework/modules/DllDocs10a.h"
#include "framework/modules/DllKinds10a.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/modules/LxDllShared.h"
#include "framework/modules/LxDllUse.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxStep.h"
#include "framework/ui/LxText.h"
#include "launcher/HeadVar.h"
#include "launcher/IniMUse.h"
#include "launcher/Ini_Job.h"
#include "launcher/StarterKinds.h"
#include "launcher/Titul.h"
#include "launcher/Update.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiIcon.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <tuple>

namespace tolm {

std::string OrgsParam;

namespace {

const char *const Version = "20181005";
const char *const VersionLabel = " Версия 2018.10.05 ";
const char *const AnyGroup = "---=== Любая ===---";
const char *const AnyKind = "---=== Любой из группы ===---";
const char *const AnyFirm = "---=== Любая из группы ===---";
const char *const NoCard = "\\ \\";

// The application's icon: a green sheet of a report.
QIcon LordIcon() {
  QPixmap pix(32, 32);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(30, 90, 40), 2));
  p.setBrush(QColor(230, 245, 230));
  p.drawRect(6, 2, 20, 28);
  p.setPen(QPen(QColor(0, 128, 0), 2));
  for (int y = 9; y <= 23; y += 5)
    p.drawLine(10, y, 22, y);
  return QIcon(pix);
}

QPushButton *ButtonMake(QWidget *owner, const char *name, const char *caption,
                        QStyle::StandardPixmap glyph) {
  auto *b = new QPushButton(CpToQt(caption), owner);
  b->setObjectName(QString::fromLatin1(name));
  b->setIcon(owner->style()->standardIcon(glyph));
  b->setAutoDefault(false);
  return b;
}

QLineEdit *EditMake(QWidget *owner, const char *name, bool readOnly) {
  auto *e = new QLineEdit(owner);
  e->setObjectName(QString::fromLatin1(name));
  e->setReadOnly(readOnly);
  return e;
}

void EditColour(QLineEdit *edit, bool window) {
  QPalette pal = edit->palette();
  pal.setColor(QPalette::Base, window ? QColor(Qt::white) : pal.color(QPalette::Button));
  edit->setPalette(pal);
}

std::string Quoted(const std::string &text) { return "\"" + text + "\""; }

// Loads one catalogue module from the program folder, its Dll folder or a folder named like
// it, reporting a missing one, and hands it the log settings, an empty parameter and the icon.
void ModuleLoad(TLxDllFrm &dll, const std::string &name) {
  dll.CandidatesAppAdd(PathApplication, name + ".dll");
  dll.LoadWarn();
  dll.LogPathSet(PathLog);
  dll.LogLevelSet(LogLevel);
  dll.LogDefine();
  dll.LogEnable();
  dll.CloneParamSet("");
  dll.AppIconDefine(UiIconPng(QApplication::windowIcon()));
}

// The setters the kinds and organisations modules share.
template <class W> void CatalogueFoldersSet(W &dll, const std::string &file) {
  dll.PathAppSet(PathApplication);
  dll.PathSystemSet(PathSystem);
  dll.PathARusSet(PathARus);
  dll.PathSysDllSet(PathSysDll);
  dll.FileMainLxBSet(file);
}

} // namespace

TDllKinds10a *DllKinds10a() { return LxDllSharedOf<TDllKinds10a>().Dll(); }
TDllOrgs08a *DllOrgs08a() { return LxDllSharedOf<TDllOrgs08a>().Dll(); }
TDllDocs10a *DllDocs10a() { return LxDllSharedOf<TDllDocs10a>().Dll(); }
void DllKinds10aAlarm() { LxDllSharedOf<TDllKinds10a>().Alarm(); }
void DllKinds10aRetreat() { LxDllSharedOf<TDllKinds10a>().Retreat(); }
void DllOrgs08aAlarm() { LxDllSharedOf<TDllOrgs08a>().Alarm(); }
void DllOrgs08aRetreat() { LxDllSharedOf<TDllOrgs08a>().Retreat(); }
void DllDocs10aAlarm() { LxDllSharedOf<TDllDocs10a>().Alarm(); }
void DllDocs10aRetreat() { LxDllSharedOf<TDllDocs10a>().Retreat(); }

std::string CardRefClear(const std::string &Ref) {
  if (Ref.empty())
    return Ref;
  return StrBeforeLastChar(Ref, Ref[0]) + Ref[0];
}

std::string CardRefGroupOf(const std::string &Ref, const std::string &Chosen) {
  if (Chosen.empty() || Chosen.back() == Chosen.front())
    return Ref;
  return StrBeforeLastChar(Chosen, Chosen[0]) + Chosen[0];
}

TFormLord::TFormLord(std::function<bool()> CommandLineRead, QWidget *Owner)
    : TLxFormMain(Owner), FCommandLineRead(std::move(CommandLineRead)) {
  setObjectName(QStringLiteral("FormLord"));
  setWindowTitle(CpToQt("ТОЛМ"));
  setWindowFlags(Qt::Window);
  if (QApplication::windowIcon().isNull())
    QApplication::setWindowIcon(LordIcon());
  FormLayout();
  FormCreate();
}

TFormLord::~TFormLord() { FormDestroy(); }

void TFormLord::FormLayout() {
  resize(600, 420);
  setMinimumSize(600, 420);
  UiScreenCentre(this);

  struct TChoiceRow {
    QPushButton *&Choose;
    QLineEdit *&Shown;
    QPushButton *&Clear;
    const char *ChooseName, *ShownName, *ClearName, *Caption;
    QStyle::StandardPixmap Glyph;
  };
  const TChoiceRow rows[] = {
      {BitBtnVeveGroup, EditVeveGroup, BitBtnVeveGroupClear, "BitBtnVeveGroup", "EditVeveGroup",
       "BitBtnVeveGroupClear", "Группа доку&ментов", QStyle::SP_DirClosedIcon},
      {BitBtnVeve, EditVeve, BitBtnVeveClear, "BitBtnVeve", "EditVeve", "BitBtnVeveClear",
       "&1. Вид документа", QStyle::SP_FileIcon},
      {BitBtnFirmGroup, EditFirmGroup, BitBtnFirmGroupClear, "BitBtnFirmGroup", "EditFirmGroup",
       "BitBtnFirmGroupClear", "Группа организаци&й", QStyle::SP_DirClosedIcon},
      {BitBtnFirm, EditFirm, BitBtnFirmClear, "BitBtnFirm", "EditFirm", "BitBtnFirmClear",
       "&2. Организация", QStyle::SP_ComputerIcon},
  };
  auto *choice = new QGridLayout;
  int line = 0;
  for (const TChoiceRow &r : rows) {
    r.Choose = ButtonMake(this, r.ChooseName, r.Caption, r.Glyph);
    r.Choose->setStyleSheet(QStringLiteral("text-align: left"));
    r.Shown = EditMake(this, r.ShownName, true);
    r.Clear = ButtonMake(this, r.ClearName, "", QStyle::SP_LineEditClearButton);
    r.Clear->setFixedWidth(r.Clear->sizeHint().height());
    choice->addWidget(r.Choose, line, 0);
    choice->addWidget(r.Shown, line, 1);
    choice->addWidget(r.Clear, line, 2);
    ++line;
  }
  choice->setColumnStretch(1, 1);
  EditColour(EditVeveGroup, false);

  struct TFilterRow {
    QLabel *&Label;
    QLineEdit *&Edit;
    const char *LabelName, *EditName, *Caption;
  };
  const TFilterRow filters[] = {
      {LabelNameLeft, EditNameLeft, "LabelNameLeft", "EditNameLeft", "&Наименование начинается"},
      {LabelNameMiddle, EditNameMiddle, "LabelNameMiddle", "EditNameMiddle",
       "На&именование содержит"},
      {LabelYearMiddle, EditYearMiddle, "LabelYearMiddle", "EditYearMiddle", "&Год содержит"},
      {LabelPeriodMiddle, EditPeriodMiddle, "LabelPeriodMiddle", "EditPeriodMiddle",
       "&Период содержит"},
      {LabelStatusMiddle, EditStatusMiddle, "LabelStatusMiddle", "EditStatusMiddle",
       "&Статус содержит"},
      {LabelPNameMiddle, EditPNameMiddle, "LabelPNameMiddle", "EditPNameMiddle",
       "Имя пап&ки содержит"},
      {LabelDateMiddle, EditDateMiddle, "LabelDateMiddle", "EditDateMiddle",
       "&Дата документа содержит"},
  };
  auto *filterGrid = new QGridLayout;
  int row = 0;
  for (const TFilterRow &f : filters) {
    f.Edit = EditMake(this, f.EditName, false);
    f.Label = new QLabel(CpToQt(f.Caption), this);
    f.Label->setObjectName(QString::fromLatin1(f.LabelName));
    f.Label->setBuddy(f.Edit);
    filterGrid->addWidget(f.Label, row, 0);
    if (f.Edit != EditDateMiddle)
      filterGrid->addWidget(f.Edit, row, 1);
    ++row;
  }
  EditDateMiddle->setFixedWidth(60);
  LabelDMY = new QLabel(CpToQt("или в интервале"), this);
  LabelDMY->setObjectName(QStringLiteral("LabelDMY"));
  CheckBoxDMYStart = new QCheckBox(CpToQt("от"), this);
  CheckBoxDMYStart->setObjectName(QStringLiteral("CheckBoxDMYStart"));
  EditDMYStart = EditMake(this, "EditDMYStart", false);
  CheckBoxDMYFinish = new QCheckBox(CpToQt("по"), this);
  CheckBoxDMYFinish->setObjectName(QStringLiteral("CheckBoxDMYFinish"));
  EditDMYFinish = EditMake(this, "EditDMYFinish", false);
  for (QLineEdit *e : {EditDMYStart, EditDMYFinish}) {
    e->setMaxLength(10);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 12);
    e->setText(CpToQt(DateTextToday("")));
    EditKeyPressSet(e, DateKeyFilter);
  }
  EditKeyPressSet(EditYearMiddle, EditKeyDigits);
  filterGrid->addWidget(EditDateMiddle, row - 1, 1, Qt::AlignLeft);
  auto *range = new QHBoxLayout;
  for (QWidget *w : std::initializer_list<QWidget *>{CheckBoxDMYStart, EditDMYStart,
                                                     CheckBoxDMYFinish, EditDMYFinish})
    range->addWidget(w);
  range->addStretch(1);
  LabelDMY->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  filterGrid->addWidget(LabelDMY, row, 0);
  filterGrid->addLayout(range, row, 1);
  filterGrid->setColumnStretch(1, 1);
  auto *filterBox = new QGroupBox(this);
  filterBox->setObjectName(QStringLiteral("GroupBoxFilter"));
  filterBox->setLayout(filterGrid);

  BitBtnDoc = ButtonMake(this, "BitBtnDoc", "Открыть", QStyle::SP_DialogOpenButton);
  BitBtnDoc->setDefault(true);
  BitBtnDoc->setAutoDefault(true);
  BitBtnOptions =
      ButtonMake(this, "BitBtnOptions", "Настро&йка", QStyle::SP_FileDialogDetailedView);
  BitBtnClose = ButtonMake(this, "BitBtnClose", "Выход", QStyle::SP_DialogCloseButton);
  auto *bottom = new QHBoxLayout;
  bottom->addWidget(BitBtnDoc);
  bottom->addStretch(1);
  bottom->addWidget(BitBtnOptions);
  bottom->addWidget(BitBtnClose);

  auto *lay = new QVBoxLayout(this);
  lay->addLayout(choice);
  lay->addWidget(filterBox, 1);
  lay->addLayout(bottom);

  const std::pair<QPushButton *, void (TFormLord::*)()> clicks[] = {
      {BitBtnVeve, &TFormLord::BitBtnVeveClick},
      {BitBtnVeveGroup, &TFormLord::BitBtnVeveGroupClick},
      {BitBtnVeveClear, &TFormLord::BitBtnVeveClearClick},
      {BitBtnVeveGroupClear, &TFormLord::BitBtnVeveGroupClearClick},
      {BitBtnFirm, &TFormLord::BitBtnFirmClick},
      {BitBtnFirmGroup, &TFormLord::BitBtnFirmGroupClick},
      {BitBtnFirmClear, &TFormLord::BitBtnFirmClearClick},
      {BitBtnFirmGroupClear, &TFormLord::BitBtnFirmGroupClearClick},
      {BitBtnDoc, &TFormLord::BitBtnDocClick},
      {BitBtnOptions, &TFormLord::BitBtnOptionsClick},
      {BitBtnClose, &TFormLord::BitBtnCloseClick},
  };
  for (const auto &[button, handler] : clicks)
    connect(button, &QPushButton::clicked, this, [this, h = handler] { (this->*h)(); });
  connect(CheckBoxDMYStart, &QCheckBox::clicked, this, [this] { CheckBoxDMYStartClick(); });
  connect(CheckBoxDMYFinish, &QCheckBox::clicked, this, [this] { CheckBoxDMYFinishClick(); });
}

// ---- Start-up --------------------------------------------------------------------------------

void TFormLord::FormCreate() {
  NotReady = true;
  Titul = new TFormTitul(this);
  Titul->LabelVersion->setText(CpToQt(VersionLabel));
  Titul->LabelVersion->adjustSize();
  Titul->show();
  Titul->BlendStart();
  while (Titul && Titul->IsWaiting())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  if (Titul)
    Titul->Settle();

  CardVeve.clear();
  CardFirm.clear();
  DllKinds10aAlarm();
  DllOrgs08aAlarm();
  DllDocs10aAlarm();
  IniMUse = new TIniMUse;

  if (FCommandLineRead ? FCommandLineRead() : CommandLineRead()) {
    LogFileDefine(PathLog, "Tolm: ", 0, LogLevel);
    LogFileEnable();
    LogWrite(0, std::string(30, '-') + " Версия=" + Version);
    LogWrite(10, "FormLord: FormCreate...");
    const std::pair<const char *, const std::string *> values[] = {
        {"PathApplication=", &PathApplication},
        {"PathDefault=", &PathDefault},
        {"PathData=", &PathData},
        {"PathIniA=", &PathIniA},
        {"PathIniM=", &PathIniM},
        {"PathIniD=", &PathIniD},
        {"PathIniT=", &PathIniT},
        {"PathIniU=", &PathIniU},
        {"PathFirmLxB=", &PathFirmLxB},
        {"PathVeveLxB=", &PathVeveLxB},
        {"PathSystem=", &PathSystem},
        {"PathARus=", &PathARus},
        {"PathSysDll=", &PathSysDll},
        {"PathUpdate=", &PathUpdate},
        {"PathUpdateLog=", &PathUpdateLog},
        {"PathUpdateDll=", &PathUpdateDll},
        {"PathLog=", &PathLog},
        {"FileIniA=", &FileIniA},
        {"FileIniM=", &FileIniM},
        {"FileIniD=", &FileIniD},
        {"FileIniT=", &FileIniT},
        {"FileIniU=", &FileIniU},
        {"FileMainLxB=", &FileMainLxB},
        {"FileFirmLxB=", &FileFirmLxB},
        {"FileVeveLxB=", &FileVeveLxB},
    };
    for (const auto &[label, value] : values)
      LogWrite(1, label + *value);
    LogWrite(1, "LogLevel=" + StrOfInt(LogLevel));

    UpdateMarkersRead();
    const std::string title =
        "ТОЛМ (" + StrTrim(Titul ? QtToCp(Titul->LabelVersion->text()) : std::string()) + ")";
    // The application title names the program, not every window: the display name would be
    // added to each caption.
    QGuiApplication::setApplicationName(CpToQt(title));
    setWindowTitle(CpToQt(title));

    ModulesSetUp();

    TLordUpdate update;
    update.Form = this;
    update.Kinds = DllKinds10a();
    update.OnStatus = [this](const std::string &text) {
      if (Titul)
        Titul->StatusBarTitul->showMessage(CpToQt(text));
    };
    if (update.RenamePasses()) {
      if (update.UpdatesInstall())
        NotReady = false;
      else
        NotReady = MsgOKCancel("Внимание!",
                               "\rОбновления не установлены полностью!\rРекомендуется "
                               "перезапустить программу\rдля их повторной установки!\r\rЕсли "
                               "уверены, что перезапускать программу\rне нужно, нажмите "
                               "\"Продолжить\",\rдля завершения программы нажмите "
                               "\"Завершить\".\r",
                               "Продолжить", "Завершить") != mrOK;
    }
    // A rename pass not done leaves NotReady set: the program ends without a word, the log
    // tells which pass and which file.
    // A data folder without a kinds catalogue gets the kinds of the plug-ins built.
    if (!NotReady && DllKinds10a() && !OsFileExists(FileVeveLxB))
      StarterKindsAdd(*DllKinds10a(), StarterKinds);
  }
  if (Titul)
    Titul->Finish();
  LogWrite(10, "FormLord: FormCreate Done");
}

void TFormLord::UpdateMarkersRead() {
  TLxFile f;
  std::string last, highest;
  auto read = [&f](const std::string &name, std::string &date) {
    f.FileNameSet(PathUpdateDll + name);
    if (f.Exists()) {
      f.OpenRead();
      date = f.StrRead(8);
      f.Close();
    }
  };
  read("_Ver_._OK", last);
  read("_VerMax_._OK", highest);
  if (last > highest) {
    highest = last;
    // Written beside it and renamed: a failure leaves the highest version read before.
    f.RewriteAside();
    f.StrWrite(highest);
    f.CloseReplace();
  }
  if (f.Error.Ok() && OsFileExists(PathUpdateDll + "_Ver_._OK"))
    OsFileDelete(PathUpdateDll + "_Ver_._OK");
  if (!highest.empty() && highest > Version) {
    LogWrite(0, "Версия обновления=" + highest);
    if (Titul) {
      Titul->LabelVersion->setText(Titul->LabelVersion->text() +
                                   CpToQt("- " + YMDDelimit(highest, ".") + " "));
      Titul->LabelVersion->adjustSize();
    }
  }
}

void TFormLord::ModulesSetUp() {
  LogWrite(0, "Загрузка основных модулей...");
  TDllKinds10a &kinds = *DllKinds10a();
  ModuleLoad(kinds, "Kinds10a");
  CatalogueFoldersSet(kinds, FileVeveLxB);
  LogWrite(0, "- виды документов");
  TDllOrgs08a &orgs = *DllOrgs08a();
  ModuleLoad(orgs, "Orgs08a");
  CatalogueFoldersSet(orgs, FileFirmLxB);
  LogWrite(0, "- организации");
  TDllDocs10a &docs = *DllDocs10a();
  ModuleLoad(docs, "Docs10a");
  docs.PathAppSet(PathApplication);
  docs.PathDataSet(PathData);
  docs.PathSystemSet(PathSystem);
  docs.PathARusSet(PathARus);
  docs.PathSysDllSet(PathSysDll);
  docs.FileMainLxBSet(FileMainLxB);
  docs.FileFirmLxBSet(FileFirmLxB);
  docs.FileVeveLxBSet(FileVeveLxB);
  LogWrite(0, "- документы");
  LogWrite(0, "Загрузка основных модулей завершена");
}

// ---- Window life -----------------------------------------------------------------------------

void TFormLord::FormShow() {
  LogWrite(10, "FormLord: FormShow...");
  if (!NotReady) {
    IniMUse->FileNameSet(FileIniM);
    if (IniMUse->BaseControl(true, true, true)) {
      IniMUse->CardLoadCall();
      LogWrite(0, "Настройки (параметры) загружены");
      KindShow();
      OrgShow();
      CheckBoxDMYStartClick();
      CheckBoxDMYFinishClick();
      BitBtnDoc->setFocus();
    }
  }
  LogWrite(10, "FormLord: FormShow Done");
}

void TFormLord::FormActivate() {
  LogWrite(10, "FormLord: FormActivate...");
  if (NotReady)
    close();
  LogWrite(10, "FormLord: FormActivate Done");
}

void TFormLord::FormHide() {
  LogWrite(10, "FormLord: FormHide...");
  LogWrite(10, "FormLord: FormHide Done");
}

void TFormLord::FormDeactivate() {
  LogWrite(10, "FormLord: FormDeactivate...");
  LogWrite(10, "FormLord: FormDeactivate Done");
}

void TFormLord::FormClose() {
  if (FClosed)
    return;
  FClosed = true;
  LogWrite(0, "Выгрузка основных модулей...");
  const std::pair<TLxDll *, const char *> modules[] = {
      {DllDocs10a(), "- документы"},
      {DllOrgs08a(), "- организации"},
      {DllKinds10a(), "- виды документов"},
  };
  for (const auto &[dll, line] : modules) {
    if (dll) {
      dll->LogDisable();
      dll->Unload();
    }
    LogWrite(0, line);
  }
  LogWrite(0, "Выгрузка основных модулей завершена");
}

void TFormLord::FormDestroy() {
  if (FDestroyed)
    return;
  FDestroyed = true;
  FormClose();
  LogWrite(10, "FormLord: FormDestroy...");
  LogWrite(0, "Освобождение ресурсов...");
  delete IniMUse;
  IniMUse = nullptr;
  DllDocs10aRetreat();
  DllOrgs08aRetreat();
  DllKinds10aRetreat();
  delete Titul.data();
  LogWrite(0, "Освобождение ресурсов завершено");
  LogWrite(10, "FormLord: FormDestroy Done");
  LogWrite(0, std::string(30, '='));
  LogFileDisable();
}

void TFormLord::showEvent(QShowEvent *event) {
  TLxFormMain::showEvent(event);
  FormShow();
  // A window that never becomes active closes all the same.
  if (NotReady)
    QTimer::singleShot(0, this, [this] { close(); });
}

void TFormLord::hideEvent(QHideEvent *event) {
  TLxFormMain::hideEvent(event);
  FormHide();
}

void TFormLord::changeEvent(QEvent *event) {
  TLxFormMain::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isVisible()) {
    if (isActiveWindow())
      FormActivate();
    else
      FormDeactivate();
  }
}

void TFormLord::closeEvent(QCloseEvent *event) {
  FormClose();
  event->accept();
}

void TFormLord::reject() { close(); }

// ---- Choices ---------------------------------------------------------------------------------

namespace {

// A chooser run on Card ("\ \" for none): a card chooser takes the chosen card, a group
// chooser the chosen card's group. Show refreshes the display after a choice, and after every
// run of a group chooser.
void CardChoose(const std::function<bool(std::string &)> &execute, std::string &card, bool group,
                const std::function<void()> &show) {
  std::string ref = card.empty() ? NoCard : card;
  const bool chosen = execute(ref);
  if (chosen)
    card = group ? CardRefGroupOf(card, ref) : ref;
  if (chosen || group)
    show();
}

} // namespace

void TFormLord::KindShow() {
  std::string group = AnyGroup, kind = AnyKind;
  TDllKinds10a *kinds = DllKinds10a();
  LxDllUse(kinds, [&] {
    kinds->FindNamesOfCard(CardVeve, group, 1024, kind);
    OrgsParam.clear();
    kinds->FindDllFirmParamOfCard(CardVeve, OrgsParam);
    OrgShow();
  });
  EditVeveGroup->setText(CpToQt(group));
  EditVeve->setText(CpToQt(kind));
}

void TFormLord::OrgShow() {
  std::string group = AnyGroup, firm = AnyFirm;
  TDllOrgs08a *orgs = DllOrgs08a();
  LxDllUse(orgs, [&] { orgs->FindNamesOfCard(CardFirm, group, firm, 1024); });
  EditFirmGroup->setText(CpToQt(group));
  EditFirm->setText(CpToQt(firm));
}

void TFormLord::KindChoose(bool Group) {
  ControlsDisable();
  LxStepRun("Выбор вида документа", [&] {
    TDllKinds10a *kinds = DllKinds10a();
    LxDllUse(kinds, [&] {
      CardChoose(
          [kinds](std::string &ref) {
            return kinds->ExecuteCard("ТОЛМ-Справочник видов документов", ref);
          },
          CardVeve, Group, [this] { KindShow(); });
    });
  });
  ControlsEnable();
}

void TFormLord::FirmChoose(bool Group) {
  ControlsDisable();
  LxStepRun("Выбор организации", [&] {
    TDllOrgs08a *orgs = DllOrgs08a();
    LxDllUse(orgs, [&] {
      orgs->CloneParamSet(OrgsParam);
      CardChoose(
          [orgs](std::string &ref) {
            return orgs->ExecuteCard("ТОЛМ-Справочник организаций", ref);
          },
          CardFirm, Group, [this] { OrgShow(); });
    });
  });
  ControlsEnable();
}

void TFormLord::BitBtnVeveClick() { KindChoose(false); }
void TFormLord::BitBtnVeveGroupClick() { KindChoose(true); }
void TFormLord::BitBtnFirmClick() { FirmChoose(false); }
void TFormLord::BitBtnFirmGroupClick() { FirmChoose(true); }

void TFormLord::BitBtnVeveClearClick() {
  CardVeve = CardRefClear(CardVeve);
  KindShow();
}

void TFormLord::BitBtnVeveGroupClearClick() {
  CardVeve.clear();
  BitBtnVeveClearClick();
}

void TFormLord::BitBtnFirmClearClick() {
  CardFirm = CardRefClear(CardFirm);
  OrgShow();
}

void TFormLord::BitBtnFirmGroupClearClick() {
  CardFirm.clear();
  BitBtnFirmClearClick();
}

void TFormLord::RangeEditSet(QCheckBox *Box, QLineEdit *Edit) {
  Edit->setEnabled(Box->isChecked());
  EditColour(Edit, Box->isChecked());
}

void TFormLord::CheckBoxDMYStartClick() { RangeEditSet(CheckBoxDMYStart, EditDMYStart); }
void TFormLord::CheckBoxDMYFinishClick() { RangeEditSet(CheckBoxDMYFinish, EditDMYFinish); }

// ---- Locking ---------------------------------------------------------------------------------

std::vector<QWidget *> TFormLord::LockedControls() const {
  return {LabelNameLeft,     LabelNameMiddle,
          LabelYearMiddle,   LabelPeriodMiddle,
          LabelStatusMiddle, LabelPNameMiddle,
          EditNameLeft,      EditNameMiddle,
          EditYearMiddle,    EditPeriodMiddle,
          EditStatusMiddle,  EditPNameMiddle,
          EditVeveGroup,     EditVeve,
          EditFirmGroup,     EditFirm,
          BitBtnVeveGroup,   BitBtnVeveGroupClear,
          BitBtnVeve,        BitBtnVeveClear,
          BitBtnFirmGroup,   BitBtnFirmGroupClear,
          BitBtnFirm,        BitBtnFirmClear,
          BitBtnDoc,         BitBtnClose,
          BitBtnOptions,     LabelDateMiddle,
          LabelDMY,          EditDateMiddle,
          CheckBoxDMYStart,  CheckBoxDMYFinish};
}

void TFormLord::ControlsLock(bool Enabled) {
  for (QWidget *w : LockedControls())
    w->setEnabled(Enabled);
  for (QLineEdit *e : {EditNameLeft, EditNameMiddle, EditYearMiddle, EditPeriodMiddle,
                       EditStatusMiddle, EditPNameMiddle, EditDateMiddle})
    EditColour(e, Enabled);
  CheckBoxDMYStartClick();
  CheckBoxDMYFinishClick();
}

void TFormLord::ControlsDisable() {
  SavedFocus = focusWidget();
  ControlsLock(false);
  EditDMYStart->setEnabled(false);
  EditDMYFinish->setEnabled(false);
}

void TFormLord::ControlsEnable() {
  ControlsLock(true);
  if (SavedFocus && SavedFocus->isEnabled())
    SavedFocus->setFocus();
  else
    BitBtnDoc->setFocus();
}

// ---- Buttons ---------------------------------------------------------------------------------

void TFormLord::BitBtnDocClick() {
  LogWrite(0, "Работа со списком документов (Docs10a)...");
  ControlsDisable();
  struct TFilter {
    QLineEdit *Edit;
    void (TDllDocs10a::*Set)(const std::string &);
    const char *Label;
  };
  const TFilter filters[] = {
      {EditNameLeft, &TDllDocs10a::NameLeftSet, "- Наименование начинается с: "},
      {EditNameMiddle, &TDllDocs10a::NameMiddleSet, "- Наименование содержит: "},
      {EditYearMiddle, &TDllDocs10a::YearMiddleSet, "- Год содержит: "},
      {EditPeriodMiddle, &TDllDocs10a::PeriodMiddleSet, "- Период содержит: "},
      {EditStatusMiddle, &TDllDocs10a::StatusMiddleSet, "- Статус содержит: "},
      {EditPNameMiddle, &TDllDocs10a::PNameMiddleSet, "- Имя папки содержит: "},
      {EditDateMiddle, &TDllDocs10a::DateMiddleSet, "- Дата содержит: "},
  };
  for (const TFilter &f : filters)
    if (f.Edit != EditDateMiddle)
      TextTrim(f.Edit);
  // The register gets its values before it is activated for its window; the log tells what
  // was asked for, whether the register is there or not.
  TDllDocs10a *docs = DllDocs10a();
  const bool ready = LxDllReady(docs);
  if (ready) {
    docs->PrintSet(IniMUse->ViewerProgram);
    docs->PathShablSet(IniMUse->TemplatesFolder);
    docs->CardFirmSet(CardFirm);
    docs->CardVeveSet(CardVeve);
    for (const TFilter &f : filters)
      (docs->*f.Set)(TextOf(f.Edit));
  }
  LogWrite(1, "- Код организации (" + CardFirm + ")");
  LogWrite(1, "- Вид документа (" + CardVeve + ")");
  for (const TFilter &f : filters)
    LogWrite(1, f.Label + Quoted(TextOf(f.Edit)));
  const std::tuple<QCheckBox *, QLineEdit *, void (TDllDocs10a::*)(const std::string &),
                   const char *>
      bounds[] = {
          {CheckBoxDMYStart, EditDMYStart, &TDllDocs10a::YMDStartSet, "- Дата от: "},
          {CheckBoxDMYFinish, EditDMYFinish, &TDllDocs10a::YMDFinishSet, "- Дата по: "},
      };
  for (const auto &[box, edit, set, label] : bounds) {
    const bool ticked = box->isChecked();
    if (ready)
      (docs->*set)(ticked ? DateTextToYMDRaw(TextOf(edit)) : std::string());
    if (ticked)
      LogWrite(1, label + Quoted(TextOf(edit)));
  }
  LogWrite(1, "- Приложение просмотра и печати: " + Quoted(IniMUse->ViewerProgram));
  LogWrite(0, "- Папка шаблонов для TaxDocPrt: " + Quoted(IniMUse->TemplatesFolder));
  if (ready)
    LxStepRun("Работа со списком документов",
              [&] { LxDllUse(docs, [&] { docs->Execute("ТОЛМ-Документы"); }); });
  ControlsEnable();
  LogWrite(0, "Работа со списком документов (Docs10a) завершена");
}

void TFormLord::BitBtnOptionsClick() {
  ControlsDisable();
  LxStepRun("Настройка", [&] {
    TFormIni_Job dialog(*IniMUse, this);
    dialog.Execute();
  });
  ControlsEnable();
}

void TFormLord::BitBtnCloseClick() { close(); }

} // namespace tolm

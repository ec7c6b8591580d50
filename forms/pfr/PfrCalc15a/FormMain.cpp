#include "forms/pfr/PfrCalc15a/FormMain.h"

#include "forms/common/Host.h"
#include "forms/common/ReportClose.h"
#include "forms/pfr/PfrCalc15a/Calc.h"
#include "forms/pfr/PfrCalc15a/FormRazdel2.h"
#include "forms/pfr/PfrCalc15a/Tables.h"
#include "forms/pfr/PfrCalc15a/Tariffs.h"
#include "forms/pfr/common/EdPfr.h"
#include "forms/pfr/common/FormRazd501.h"
#include "forms/pfr/common/FormRazdel24.h"
#include "forms/pfr/common/FormRazdel4.h"
#include "forms/pfr/common/FormRazdel5.h"
#include "forms/pfr/common/PfrButtons.h"
#include "forms/pfr/common/PfrCodes.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace pfrcalc15a {

namespace {

QString Q(const std::string &Text) { return CpToQt(Text); }

// The letter of the section 1 cells that do not apply.
const char *const CellX = "Х";

const char *const InnHint = "Индивидуальный номер налогоплательщика";
const char *const KppHint = "Код причины постановки на учет";

void RedIf(QWidget *W, bool Red) {
  if (W)
    W->setStyleSheet(Red ? QStringLiteral("color: red") : QString());
}

void EditEnable(QLineEdit *E, bool On) {
  E->setEnabled(On);
  EditColourSet(E, On ? TLxFieldColour::Window : TLxFieldColour::ButtonFace);
}

std::string NameCase(const std::string &Text) { return StrFirstUpper(StrToLower(StrTrim(Text))); }

// The page's fixed captions as the approved form words them.
const char *const MemoR36Text =
    "К плательщикам страховых взносов согласно пункту 8 части 1 статьи 58 Федерального "
    "закона от 24 июля 2009 г. N 212-ФЗ относятся организации и индивидуальные "
    "предприниматели, применяющие упрощенную систему налогообложения, основной вид "
    "экономической деятельности которых предусмотрен указанным пунктом.";

} // namespace

std::string PaddedNumber(const std::string &Text, size_t Width) {
  std::string s = StrOfInt(IntOfStr(StrTrim(Text)));
  if (s.size() > Width)
    return s.substr(s.size() - Width);
  return std::string(Width - s.size(), '0') + s;
}

TFormMain::TFormMain(kit::THost &Host, TLxIni &Ini, TDocValues &Values)
    : Host(Host), Values(Values), Report(pfr::PfrReport()),
      Firm(Host.Globals().FileFirmLxB, kit::TOrgCounter::Busy, Values[dvFirm]), Ini(Ini) {
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(Q("РСВ-1"));
  auto *layout = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  layout->addWidget(PageControl1, 1);

  std::vector<QWidget *> p21, p24, p4, p5;
  PageControl1->addTab(TitlePageMake(), Q("Ти&тульный"));
  PageControl1->addTab(Section1PageMake(), Q("Раздел &1"));
  PageControl1->addTab(ListPageMake("R2", "", p21, 1), Q("Раздел &2.1"));
  PageControl1->addTab(GridPageMake("R22", {"220", "221", "223", "224", "225"},
                                    {"3", "3b", "4", "5", "6"}, "k", true),
                       Q("Раздел 2.2"));
  PageControl1->addTab(GridPageMake("R23", {"230", "231", "233", "234", "235"},
                                    {"3", "3b", "4", "5", "6"}, "k", true),
                       Q("Раздел 2.3"));
  PageControl1->addTab(ListPageMake("R24", "", p24, 1), Q("Раздел 2.4"));
  PageControl1->addTab(Section25PageMake(), Q("Раздел 2.5 (+&6)"));
  PageControl1->addTab(
      GridPageMake("R34", {"341", "342", "343", "344", "345"}, {"3", "4"}, "k", true),
      Q("Раздел &3.1"));
  PageControl1->addTab(GridPageMake("R36", {"361", "362", "363"}, {"3"}, "k", true),
                       Q("Раздел 3.2"));
  PageControl1->addTab(
      GridPageMake("R37", {"371", "372", "373", "374", "375"}, {"3", "4"}, "c", true),
      Q("Раздел 3.3"));
  PageControl1->addTab(ListPageMake("R4", "R4ok", p4, 1), Q("Раздел &4"));
  PageControl1->addTab(ListPageMake("R5", "R5ok", p5, 2), Q("Раздел &5"));
  {
    auto *page = new QWidget(PageControl1);
    page->setObjectName(QStringLiteral("TabSheetR6"));
    auto *lay = new QVBoxLayout(page);
    lay->addWidget(new QLabel(Q("Раздел 6 заполняется в списках пачек Раздела 2.5"), page));
    QPushButton *go = LxButtonAdd(page, lay, "ButtonR6goR25", "Перейти &в Раздел 2.5 >>>");
    connect(go, &QPushButton::clicked, this, [this] {
      PageControl1->setCurrentWidget(
          PageControl1->findChild<QWidget *>(QStringLiteral("TabSheetR25")));
    });
    lay->addStretch(1);
    PageControl1->addTab(page, Q("Раздел 6"));
  }
  ListsMake(p21[0], p24[0], p4[0], p5[0], p5[1]);
  if (auto *memo = findChild<QPlainTextEdit *>(QStringLiteral("MemoR36")))
    memo->setPlainText(Q(MemoR36Text));

  auto *bottom = new QHBoxLayout;
  layout->addLayout(bottom);
  const pfr::TPfrBottomButtons buttons =
      pfr::PfrBottomButtonsAdd(this, bottom, "BitBtnNextPeriod", "Сл. &период");
  BitBtnPrint = buttons.Print;
  BitBtnFile = buttons.File;
  BitBtnNextPeriod = buttons.Next;
  BitBtnOK = buttons.OK;
  BitBtnCancel = buttons.Cancel;
  bottom->setSpacing(4);
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { BitBtnOKClick(); });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] {
    BitBtnCancel->setFocus();
    done(mrCancel);
  });
  const auto hook = [this](QPushButton *B, std::function<void(TFormMain &)> TFormMain::*Run) {
    connect(B, &QPushButton::clicked, this, [this, B, Run] {
      if (!(this->*Run))
        return;
      B->setEnabled(false);
      (this->*Run)(*this);
      B->setEnabled(true);
      B->setFocus();
    });
  };
  hook(BitBtnPrint, &TFormMain::OnPrint);
  hook(BitBtnFile, &TFormMain::OnFile);
  hook(BitBtnNextPeriod, &TFormMain::OnNextPeriod);

  for (QWidget *w : findChildren<QWidget *>())
    if (!w->objectName().isEmpty())
      FControls[QtToCp(w->objectName())] = w;

  // Every user change marks the calculation; what the program fills does not.
  for (QLineEdit *e : findChildren<QLineEdit *>())
    connect(e, &QLineEdit::textEdited, this, [this] { MarkModified(); });
  for (QComboBox *c : findChildren<QComboBox *>())
    connect(c, &QComboBox::activated, this, [this] { MarkModified(); });
  for (QCheckBox *c : findChildren<QCheckBox *>())
    connect(c, &QCheckBox::clicked, this, [this] { MarkModified(); });
  for (QRadioButton *r : findChildren<QRadioButton *>())
    connect(r, &QRadioButton::clicked, this, [this] { MarkModified(); });

  Ini.OnDefaultsSet = [this](TLxIni &) { CalcDefaultsSet(); };
  Ini.OnValuesRead = [this](TLxIni &, TLxBase &Card) { CalcValuesRead(Card); };
  Ini.OnValuesWrite = [this](TLxIni &, TLxBase &Card) { CalcValuesWrite(Card); };
  PageControl1->setCurrentIndex(0);
}

TFormMain::~TFormMain() {
  Ini.OnDefaultsSet = nullptr;
  Ini.OnValuesRead = nullptr;
  Ini.OnValuesWrite = nullptr;
}

QWidget *TFormMain::TitlePageMake() {
  auto *page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheetMain"));
  auto *lay = new QVBoxLayout(page);
  const kit::TOrgBar bar = kit::OrgBarMake(page, lay, "Организаци&я");
  EditFirm = bar.Edit;
  EditFirm->setToolTip(Q("Наименование организации"));
  connect(bar.Choose, &QPushButton::clicked, this, [this] { BitBtnFirmClick(); });
  connect(bar.Clear, &QPushButton::clicked, this, [this] { BitBtnFirmClearClick(); });

  auto *grid = new QGridLayout;
  lay->addLayout(grid);
  lay->addStretch(1);
  int line = 0;
  const auto label = [&](const char *Name, const std::string &Caption, int Col = 0) {
    auto *l = new QLabel(Q(Caption), page);
    if (Name)
      l->setObjectName(QString::fromLatin1(Name));
    grid->addWidget(l, line, Col);
    return l;
  };
  const auto edit = [&](const char *Name, const std::string &Caption,
                        const char *LabelName = nullptr) {
    label(LabelName, Caption);
    auto *e = new QLineEdit(page);
    e->setObjectName(QString::fromLatin1(Name));
    grid->addWidget(e, line, 1);
    return e;
  };
  const auto info = [&](const char *Name) {
    auto *l = label(Name, "___", 2);
    return l;
  };
  const auto combo = [&](const char *Name, const std::string &Caption,
                         const std::vector<std::string> &Items) {
    label(nullptr, Caption);
    auto *c = new QComboBox(page);
    c->setObjectName(QString::fromLatin1(Name));
    for (const std::string &i : Items)
      c->addItem(Q(i));
    grid->addWidget(c, line, 1);
    return c;
  };

  RadioButtonUL = new QRadioButton(Q("Юридическое лицо"), page);
  RadioButtonUL->setObjectName(QStringLiteral("RadioButtonUL"));
  RadioButtonFL = new QRadioButton(Q("Физическое лицо"), page);
  RadioButtonFL->setObjectName(QStringLiteral("RadioButtonFL"));
  RadioButtonUL->setChecked(true);
  grid->addWidget(RadioButtonUL, line, 0);
  grid->addWidget(RadioButtonFL, line++, 1);
  for (QRadioButton *r : {RadioButtonUL, RadioButtonFL})
    connect(r, &QRadioButton::clicked, this, [this] { RadioButtonULEnter(); });
  edit("EditFirmName", "Наименование / Ф.И.О.");
  ++line;
  {
    auto *b = LxButtonMake(page, "ButtonARus", "Адрес по КЛАДР", "");
    EditARus = new QLineEdit(page);
    EditARus->setObjectName(QStringLiteral("EditARus"));
    EditARus->setReadOnly(true);
    auto *clear = LxButtonMake(page, "BitBtnARusClear", "X", "Стереть адрес по КЛАДР");
    // The address row stays disabled: the calculation keeps no address.
    for (QWidget *w : {static_cast<QWidget *>(b), static_cast<QWidget *>(EditARus),
                       static_cast<QWidget *>(clear)})
      w->setEnabled(false);
    grid->addWidget(b, line, 0);
    grid->addWidget(EditARus, line, 1);
    grid->addWidget(clear, line++, 2);
  }
  // The fund's number takes its dashed form when the user leaves it.
  EditExitSet(edit("EditNumPFR", "Регистрационный номер в ПФР"), [](QWidget *w) {
    auto *e = static_cast<QLineEdit *>(w);
    TextSet(e, pfr::PfrRegNumDashed(TextOf(e)));
  });
  ++line;
  EditNumKorrect = edit("EditNumKorrect", "Номер уточнения");
  EditKeyPressSet(EditNumKorrect, EditKeyDigits);
  EditExitSet(EditNumKorrect, [this](QWidget *) { EditNumKorrectExit(); });
  ++line;
  ComboBoxKorrTip = combo("ComboBoxKorrTip", "Причина уточнения", KorrTipItems());
  ++line;
  ComboBoxPeriod = combo("ComboBoxPeriod", "Отчетный период", PeriodItems());
  ++line;
  EditYear = edit("EditYear", "Календарный год");
  EditKeyPressSet(EditYear, EditKeyDigits);
  EditExitSet(EditYear, [this](QWidget *) { EditYearExit(); });
  ++line;
  ComboBoxLikvid = combo("ComboBoxLikvid", "Прекращение деятельности", LikvidItems());
  ++line;
  EditPach = edit("EditPach", "Пачка");
  EditKeyPressSet(EditPach, EditKeyDigits);
  EditExitSet(EditPach, [this](QWidget *) { EditPachExit(); });
  ++line;
  QLineEdit *okved = edit("EditOKVED", "Код по ОКВЭД");
  QLabel *okvedInfo = info("LabelOKVEDInfo");
  connect(okved, &QLineEdit::textChanged, this,
          [okved, okvedInfo] { okvedInfo->setText(QString::number(TextOf(okved).size())); });
  ++line;
  EditINN = edit("EditINN", "ИНН", "LabelINN");
  LabelINN = page->findChild<QLabel *>(QStringLiteral("LabelINN"));
  LabelINNInfo = info("LabelINNInfo");
  EditKeyPressSet(EditINN, EditKeyDigits);
  connect(EditINN, &QLineEdit::textChanged, this, [this] { EditINNChange(); });
  ++line;
  EditKPP = edit("EditKPP", "КПП", "LabelKPP");
  LabelKPP = page->findChild<QLabel *>(QStringLiteral("LabelKPP"));
  LabelKPPInfo = info("LabelKPPInfo");
  EditKeyPressSet(EditKPP, EditKeyKPP);
  connect(EditKPP, &QLineEdit::textChanged, this, [this] { EditKPPChange(); });
  ++line;
  QLineEdit *tel = edit("EditTel", "Номер контактного телефона");
  QLabel *telInfo = info("LabelTelInfo");
  connect(tel, &QLineEdit::textChanged, this,
          [tel, telInfo] { telInfo->setText(QString::number(TextOf(tel).size())); });
  ++line;
  edit("EditZ_Face", "Количество застрахованных лиц");
  ++line;
  edit("EditSr_Chisl", "Среднесписочная численность");
  ++line;
  EditPage = edit("EditPage", "На страницах");
  TextSet(EditPage, "008");
  EditExitSet(EditPage, [this](QWidget *) { EditPageExit(); });
  ++line;
  EditList = edit("EditList", "с приложением подтверждающих документов или их копий на листах");
  TextSet(EditList, "000");
  EditExitSet(EditList, [this](QWidget *) { EditListExit(); });
  ++line;
  ComboBoxPlat = combo("ComboBoxPlat", "Достоверность и полноту сведений подтверждаю", PlatItems());
  connect(ComboBoxPlat, &QComboBox::currentIndexChanged, this, [this] { ComboBoxPlatChange(); });
  ++line;
  QLineEdit *fio = edit("EditFIO1", "Фамилия, имя, отчество");
  TextSet(fio, " ");
  ++line;
  EditDate = edit("EditDate", "Дата");
  LabelDateInfo = info("LabelDateInfo");
  EditKeyPressSet(EditDate, DateKeyFilter);
  connect(EditDate, &QLineEdit::textChanged, this, [this] {
    LabelDateInfo->setText(Q(WeekdayNameOfDate(TextTrimmedOf(EditDate), "ДД.ММ.ГГГГ")));
  });
  ++line;
  edit("EditUpolnUL", "Организация-представитель");
  ++line;
  edit("EditDoc", "Документ, подтверждающий полномочия представителя");
  ++line;
  return page;
}

QWidget *TFormMain::Section1PageMake() {
  auto *page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheetR1"));
  auto *lay = new QVBoxLayout(page);
  auto *scroll = new QScrollArea(page);
  scroll->setWidgetResizable(true);
  lay->addWidget(scroll, 1);
  auto *body = new QWidget;
  auto *grid = new QGridLayout(body);
  scroll->setWidget(body);
  std::map<std::string, TRowButton> buttons;
  for (const TRowButton &b : RowButtonsOf("1"))
    buttons[b.Row] = b;
  const std::vector<std::string> &columns = Section1Columns();
  for (size_t c = 0; c < columns.size(); ++c)
    grid->addWidget(new QLabel(QString::number(int(c) + 3), body), 0, int(c) + 2);
  int line = 1;
  for (const std::string &row : Section1Rows()) {
    grid->addWidget(new QLabel(Q(row.back() == 'B' ? "Предыдущий период" : row), body), line, 0);
    if (auto it = buttons.find(row); it != buttons.end()) {
      QPushButton *b = LxButtonMake(body, it->second.Name, it->second.Caption, "");
      if (row == "120" || row == "121")
        b->setToolTip(Q("Из Раздела 4"));
      const std::string name = it->second.Name;
      connect(b, &QPushButton::clicked, this, [this, name] { RowButtonRun(*this, name); });
      grid->addWidget(b, line, 1);
    }
    for (size_t c = 0; c < columns.size(); ++c) {
      auto *e = new QLineEdit(body);
      e->setObjectName(Q("Edit" + Section1Key(row, columns[c])));
      if (Section1Fixed(row, columns[c])) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        TextSet(e, CellX);
        EditColourSet(e, TLxFieldColour::ButtonFace);
      } else {
        EditKeyPressSet(e, EditKeyAmount);
        EditExitSet(e, EditAmountNormalize);
      }
      grid->addWidget(e, line, int(c) + 2);
    }
    ++line;
  }
  QPushButton *take = LxButtonAdd(page, lay, "ButtonR1_R2", "Вз&ять начисления из Разделов 2");
  connect(take, &QPushButton::clicked, this, [this] { ButtonR1_R2Click(*this); });
  return page;
}

QWidget *TFormMain::GridPageMake(const std::string &Section, const std::vector<std::string> &Rows,
                                 const std::vector<std::string> &Columns, const std::string &Mid,
                                 bool) {
  auto *page = new QWidget;
  page->setObjectName(Q("TabSheet" + Section));
  auto *lay = new QVBoxLayout(page);
  auto *tick = new QCheckBox(Q("Присутствует &в отчете"), page);
  tick->setObjectName(Q("CheckBox" + Section + "ok"));
  lay->addWidget(tick);
  const std::string boxName = "CheckBox" + Section + "ok";
  connect(tick, &QCheckBox::toggled, this, [this, boxName] { CheckBoxR__okClick(boxName); });
  auto *scroll = new QScrollArea(page);
  scroll->setObjectName(Q("ScrollBox" + Section));
  scroll->setWidgetResizable(true);
  lay->addWidget(scroll, 1);
  scroll->hide();
  if (Section == "R36") {
    auto *memo = new QPlainTextEdit(page);
    memo->setObjectName(QStringLiteral("MemoR36"));
    memo->setReadOnly(true);
    lay->addWidget(memo);
  }
  auto *body = new QWidget;
  auto *grid = new QGridLayout(body);
  scroll->setWidget(body);
  std::map<std::string, std::vector<TRowButton>> buttons;
  for (const TRowButton &b : RowButtonsOf(Section))
    buttons[b.Row].push_back(b);
  const bool two = Section == "R22" || Section == "R23";
  int line = 0;
  for (const std::string &row : Rows) {
    grid->addWidget(new QLabel(Q(row), body), line, 0);
    int col = 2;
    for (const std::string &column : Columns) {
      const std::string key = Section + "s" + row + Mid + column;
      auto *e = new QLineEdit(body);
      e->setObjectName(Q("Edit" + key));
      grid->addWidget(e, line, col++);
      const char last = row.back();
      if (two) {
        if (last == '5') {
          EditKeyPressSet(e, EditKeyDigits);
          EditExitSet(e, EditIntegerNormalize);
        } else {
          EditKeyPressSet(e, EditKeyAmount);
          EditExitSet(e, EditAmountNormalize);
        }
      } else if (Section == "R34") {
        if (row == "341" || row == "342") {
          EditKeyPressSet(e, EditKeyAmount);
          EditExitSet(e,
                      [](QWidget *W) { TextSet(W, StrOfFloat(0, FloatOfStr(TextTrimmedOf(W)))); });
        } else if (row == "343") {
          EditKeyPressSet(e, EditKeyDecimal);
          EditExitSet(e,
                      [](QWidget *W) { TextSet(W, StrOfFloat(5, FloatOfStr(TextTrimmedOf(W)))); });
        } else if (row == "344") {
          EditKeyPressSet(e, EditKeyDigits);
          EditExitSet(e, EditIntegerNormalize);
        } else if (column == "3")
          EditKeyPressSet(e, DateKeyFilter);
      } else
        EditKeyPressSet(e, EditKeyAmount);
      if (two && column == "3")
        if (auto it = buttons.find(row); it != buttons.end())
          for (const TRowButton &b : it->second)
            if (std::string(b.Caption) == "<") {
              QPushButton *btn = LxButtonMake(body, b.Name, b.Caption, "");
              const std::string name = b.Name;
              connect(btn, &QPushButton::clicked, this,
                      [this, name] { RowButtonRun(*this, name); });
              grid->addWidget(btn, line, col++);
            }
    }
    if (auto it = buttons.find(row); it != buttons.end())
      for (const TRowButton &b : it->second)
        if (std::string(b.Caption) != "<") {
          QPushButton *btn = LxButtonMake(body, b.Name, b.Caption, "");
          const std::string name = b.Name;
          connect(btn, &QPushButton::clicked, this, [this, name] { RowButtonRun(*this, name); });
          grid->addWidget(btn, line, 1);
        }
    ++line;
  }
  return page;
}

QWidget *TFormMain::ListPageMake(const std::string &Name, const std::string &Ok,
                                 std::vector<QWidget *> &Panels, int Count) {
  auto *page = new QWidget;
  page->setObjectName(Q("TabSheet" + Name));
  auto *lay = new QVBoxLayout(page);
  QWidget *holder = page;
  if (!Ok.empty()) {
    auto *tick = new QCheckBox(Q("Присутствует &в отчете"), page);
    tick->setObjectName(Q("CheckBox" + Ok));
    lay->addWidget(tick);
    const std::string boxName = "CheckBox" + Ok;
    connect(tick, &QCheckBox::toggled, this, [this, boxName] { CheckBoxR__okClick(boxName); });
    holder = new QWidget(page);
    holder->setObjectName(Q("Panel" + Name));
    holder->hide();
    lay->addWidget(holder, 1);
    lay = new QVBoxLayout(holder);
  }
  for (int i = 0; i < Count; ++i) {
    auto *panel = new QWidget(holder);
    panel->setObjectName(Q("Panel" + Name + (Count > 1 ? "Master" + StrOfInt(i) : "")));
    lay->addWidget(panel, 1);
    Panels.push_back(panel);
  }
  return page;
}

QWidget *TFormMain::Section25PageMake() {
  auto *page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheetR25"));
  auto *lay = new QVBoxLayout(page);
  auto *tick = new QCheckBox(Q("Присутствует &в отчете"), page);
  tick->setObjectName(QStringLiteral("CheckBoxR25ok"));
  lay->addWidget(tick);
  connect(tick, &QCheckBox::toggled, this, [this] { CheckBoxR__okClick("CheckBoxR25ok"); });
  auto *panel = new QWidget(page);
  panel->setObjectName(QStringLiteral("PanelR25"));
  panel->hide();
  lay->addWidget(panel, 1);
  auto *grid = new QGridLayout(panel);
  struct TPackButton {
    const char *Name, *Caption, *Register;
  };
  const TPackButton packs[] = {
      {"BitBtnR251", "2.5.1. Перечень пачек исходных сведений ПУ", "Ihod"},
      {"BitBtnR252_2014", "2.5.2. Перечень пачек корректирующих сведений (с 2014 г.)", "Krkt"},
      {"BitBtnR252_2013", "2.5.2. Перечень пачек корректирующих сведений (2010-2013 гг.)", "Kard"},
  };
  int line = 0;
  for (const TPackButton &p : packs) {
    QPushButton *b = LxButtonMake(panel, p.Name, p.Caption, "");
    const std::string reg = p.Register;
    connect(b, &QPushButton::clicked, this, [this, reg] {
      TPackRegister *r = RegisterOf(reg);
      if (!r || !r->Show)
        return;
      if (Check && !Check(*this, false))
        return;
      Report.ReportYearSet(TextTrimmedOf(EditYear));
      Report.ReportPeriodSet(PeriodCode());
      Report.ReportRegNumber = TextOf(Edit("EditNumPFR"));
      Report.ReportINN = TextTrimmedOf(EditINN);
      Report.ReportKPP = TextTrimmedOf(EditKPP);
      Report.ReportFirmName = TextOf(Edit("EditFirmName"));
      Report.ReportNameShort = TextTrimmedOf(Edit("EditNameShort"));
      Report.ReportForma = TextTrimmedOf(Edit("EditForma"));
      Report.ReportBossJob = TextTrimmedOf(Edit("EditBossJob"));
      Report.ReportBossName0 = TextTrimmedOf(Edit("EditBossName0"));
      Report.ReportBossName1 = TextTrimmedOf(Edit("EditBossName1"));
      Report.ReportBossName2 = TextTrimmedOf(Edit("EditBossName2"));
      Report.ReportDateSet(DateTextToYMD(TextTrimmedOf(EditDate), ""));
      Values[dvYear] = Report.ReportYear;
      Values[dvPeriod] = Report.ReportPeriod;
      r->Show();
    });
    grid->addWidget(b, line++, 0, 1, 2);
  }
  const std::pair<const char *, const char *> edits[] = {{"EditNameShort", "Короткое наименование"},
                                                         {"EditForma", "Форма &собственности"},
                                                         {"EditBossJob", "Руководитель: должность"},
                                                         {"EditBossName0", "ФИО"},
                                                         {"EditBossName1", ""},
                                                         {"EditBossName2", ""}};
  for (const auto &[name, caption] : edits) {
    grid->addWidget(new QLabel(Q(caption), panel), line, 0);
    auto *e = new QLineEdit(panel);
    e->setObjectName(QString::fromLatin1(name));
    grid->addWidget(e, line++, 1);
  }
  lay->addStretch(0);
  return page;
}

void TFormMain::ListsMake(QWidget *Panel21, QWidget *Panel24, QWidget *Panel4, QWidget *Panel5,
                          QWidget *Panel501) {
  using C = TListColumn;
  std::vector<C> c21 = {{"Код тарифа", "Kod", C::Code}};
  for (const char *row : {"200", "205", "206", "215"})
    c21.push_back({row, nullptr, C::Amount});
  // Column keys must outlive the table: take them from the group itself.
  static const std::vector<std::string> keys21 = {"R2S200K3", "R2S205K3", "R2S206K3", "R2S215K3"};
  for (size_t i = 0; i < keys21.size(); ++i)
    c21[i + 1].Key = keys21[i].c_str();
  List21 = std::make_unique<TSectionList>(Panel21, Group21(), c21, [this](TLxBInfo &Row) {
    TFormRazdel2 editor(&Host.GlobalsAs<THeadVarFss>());
    editor.Year = TextTrimmedOf(EditYear);
    editor.Period = PeriodCode();
    return editor.Execute(Row);
  });

  const auto dialog = [](auto Make) {
    return [Make](TLxBInfo &Row) {
      auto form = Make();
      return form->Execute(Row);
    };
  };
  List24 =
      std::make_unique<TSectionList>(Panel24, Group24(),
                                     std::vector<C>{{"Код основания", "R24Osn", C::Code},
                                                    {"Основание", "R24Rez", C::Code},
                                                    {"240", "R24S240K3", C::Amount},
                                                    {"244", "R24S244K3", C::Amount}},
                                     dialog([] { return std::make_unique<pfr::TFormRazdel24>(); }));
  List4 = std::make_unique<TSectionList>(
      Panel4, Group4(),
      std::vector<C>{{" Основание ", "R4_Осн", C::Code},
                     {" Код ", "R4_Код", C::Code},
                     {" Год ", "R4_Г", C::Code},
                     {" Месяц ", "R4_М", C::Code},
                     {"ПФР(2014)", "R4_ПФ", C::Amount},
                     {"ПФР(2014) превышение", "R4_ПФп", C::Amount},
                     {"ПФР Страховая часть", "R4_ПФс", C::Amount},
                     {"ПФР превышение", "R4_ПФс568000", C::Amount},
                     {"ПФР Накопительная часть", "R4_ПФн", C::Amount},
                     {"ПФР ч.1 доп.тарифа", "R4_ПФч1", C::Amount},
                     {"ПФР ч.2 доп.тарифа", "R4_ПФч2", C::Amount},
                     {"ПФР ч.2.1 доп.тарифа", "R4_ПФч21", C::Amount},
                     {"ОМС", "R4_ОМС", C::Amount}},
      dialog([] { return std::make_unique<pfr::TFormRazdel4>(); }));
  List5 =
      std::make_unique<TSectionList>(Panel5, Group5(),
                                     std::vector<C>{{" Фамилия ", "R5_Ф"},
                                                    {" Имя ", "R5_И"},
                                                    {" Отчество ", "R5_О"},
                                                    {"Номер (студ.отряд)", "R5_М1"},
                                                    {"Дата (студ.отряд)", "R5_Д1", C::Date},
                                                    {"Номер (очное обучение)", "R5_М2"},
                                                    {"Дата (очное обучение)", "R5_Д2", C::Date},
                                                    {"ВСЕГО", "R5_У", C::Amount},
                                                    {"Предыдущий", "R5_у", C::Amount},
                                                    {"1 месяц", "R5_1", C::Amount},
                                                    {"2 месяц", "R5_2", C::Amount},
                                                    {"3 месяц", "R5_3", C::Amount}},
                                     dialog([] { return std::make_unique<pfr::TFormRazdel5>(); }));
  List501 =
      std::make_unique<TSectionList>(Panel501, Group501(),
                                     std::vector<C>{{"Дата записи в реестре", "R501_Д", C::Date},
                                                    {"Номер записи в реестре", "R501_М"}},
                                     dialog([] { return std::make_unique<pfr::TFormRazd501>(); }));
  // "Тарифы..." leads the tariff list's buttons.
  QPushButton *tariffs =
      LxButtonMake(List21->Master().PanelButton, "PanelR2LxMasterBitBtnCheck", "Тарифы...",
                   "Проверить какие тарифы должны быть указаны (из БД \"Страхвес\")");
  tariffs->setFixedWidth(100);
  tariffs->move(4, 88);
  QWidget::setTabOrder(tariffs, List21->Master().BitBtnAdd);
  connect(tariffs, &QPushButton::clicked, this, [this, tariffs] {
    QWidget *focus = QApplication::focusWidget();
    tariffs->setEnabled(false);
    Razdel2TariffsShow(*this);
    tariffs->setEnabled(true);
    if (focus && focus->isEnabled())
      focus->setFocus();
  });
  for (TSectionList *l : {List21.get(), List24.get(), List4.get(), List5.get(), List501.get()})
    l->OnModified = [this] { MarkModified(); };
}

QWidget *TFormMain::Control(const std::string &Name) const {
  const auto it = FControls.find(Name);
  return it == FControls.end() ? nullptr : it->second;
}

QLineEdit *TFormMain::Edit(const std::string &Name) const {
  return qobject_cast<QLineEdit *>(Control(Name));
}

QCheckBox *TFormMain::Box(const std::string &Name) const {
  return qobject_cast<QCheckBox *>(Control(Name));
}

QComboBox *TFormMain::Combo(const std::string &Name) const {
  return qobject_cast<QComboBox *>(Control(Name));
}

std::string TFormMain::Cell(const std::string &Key) const {
  return TextTrimmedOf(Edit("Edit" + Key));
}

void TFormMain::CellSet(const std::string &Key, const std::string &Text) {
  if (QLineEdit *e = Edit("Edit" + Key))
    TextSet(e, Text);
}

bool TFormMain::Ticked(const std::string &Ok) const {
  const QCheckBox *b = Box("CheckBox" + Ok);
  return b && b->isChecked();
}

std::string TFormMain::PeriodCode() const {
  std::string code;
  ComboCodeGet(ComboBoxPeriod, "03", code);
  return pfr::CodeTwoDigits(code);
}

void TFormMain::EditNumKorrectExit() {
  TextSet(EditNumKorrect, PaddedNumber(TextOf(EditNumKorrect), 3));
}

void TFormMain::EditYearExit() { TextSet(EditYear, PaddedNumber(TextOf(EditYear), 4)); }

void TFormMain::EditPachExit() { TextSet(EditPach, pfr::PackNumberTextFormat(TextOf(EditPach))); }

void TFormMain::EditPageExit() { TextSet(EditPage, PaddedNumber(TextOf(EditPage), 6)); }

void TFormMain::EditListExit() { TextSet(EditList, PaddedNumber(TextOf(EditList), 3)); }

void TFormMain::EditINNChange() {
  const std::string inn = TextOf(EditINN);
  const int32_t code = RadioButtonUL->isChecked() ? INN10Check(inn) : INN12Check(inn);
  const std::string message = INNCheckMessage(inn, code);
  LabelINNInfo->setToolTip(Q(message));
  EditINN->setToolTip(Q(code ? message : InnHint));
  LabelINNInfo->setText(Q(code ? "Ошибка" : message));
  RedIf(LabelINN, code != 0);
  RedIf(LabelINNInfo, code != 0);
}

void TFormMain::EditKPPChange() {
  if (RadioButtonFL->isChecked()) {
    EditKPP->setToolTip(Q(KppHint));
    LabelKPPInfo->setText(QString());
    RedIf(LabelKPP, false);
    RedIf(LabelKPPInfo, false);
    return;
  }
  const std::string kpp = TextOf(EditKPP);
  const int32_t code = KPPCheck(kpp);
  const std::string message = KPPCheckMessage(kpp, code);
  LabelKPPInfo->setToolTip(Q(message));
  EditKPP->setToolTip(Q(code ? message : KppHint));
  LabelKPPInfo->setText(Q(code ? "Ошибка" : message));
  RedIf(LabelKPP, code != 0);
  RedIf(LabelKPPInfo, code != 0);
}

void TFormMain::RadioButtonULEnter() {
  const bool ul = RadioButtonUL->isChecked(), fl = RadioButtonFL->isChecked();
  for (QWidget *w : {static_cast<QWidget *>(LabelINN), static_cast<QWidget *>(LabelINNInfo)})
    w->setEnabled(ul || fl);
  EditEnable(EditINN, ul || fl);
  for (QWidget *w : {static_cast<QWidget *>(LabelKPP), static_cast<QWidget *>(LabelKPPInfo)})
    w->setEnabled(ul);
  EditEnable(EditKPP, ul);
  EditINNChange();
  EditKPPChange();
}

void TFormMain::ComboBoxPlatChange() {
  std::string code;
  ComboCodeGet(ComboBoxPlat, "1", code);
  for (const char *name : {"EditUpolnUL", "EditDoc"}) {
    QLineEdit *e = Edit(name);
    if (!e)
      continue;
    if (code == "1") {
      TextSet(e, "");
      e->setReadOnly(true);
      EditColourSet(e, TLxFieldColour::ButtonFace);
    } else if (code == "2" || code == "3") {
      e->setReadOnly(false);
      EditColourSet(e, TLxFieldColour::Window);
    }
  }
}

void TFormMain::CheckBoxR__okClick(const std::string &BoxName) {
  const QCheckBox *box = Box(BoxName);
  if (!box)
    box = findChild<QCheckBox *>(Q(BoxName));
  const std::string part = BoxName.substr(9, BoxName.size() - 11);
  QWidget *body = findChild<QWidget *>(Q("PanelR" + part));
  if (!body)
    body = findChild<QWidget *>(Q("ScrollBoxR" + part));
  if (box && body)
    body->setVisible(box->isChecked());
}

void TFormMain::AddressClear() { TextSet(EditARus, ""); }

void TFormMain::FirmFieldsFill(bool Full) {
  if (Full)
    MarkModified();
  TextSet(EditFirm, Firm.Ref().empty() ? "" : Host.OrgsCardName(Firm.Ref()));
  if (!Full)
    return;
  TDllOrgs08a *orgs = Host.Orgs08a();
  if (!orgs || Firm.Ref().empty())
    return;
  const std::string code = Firm.Code();
  using TGetter = void (TDllOrgs08a::*)(const std::string &, std::string &);
  const auto get = [&](TGetter G) {
    std::string v;
    (orgs->*G)(code, v);
    return v;
  };
  std::string type;
  orgs->FindTypeOfCard(Firm.Ref(), type);
  const bool person = IntOfStr(type) != 0;
  (person ? RadioButtonFL : RadioButtonUL)->setChecked(true);
  // The catalogue keeps a legal entity's full name apart from a person's three name parts.
  const std::string name = person ? StrTrim(get(&TDllOrgs08a::FindFNameOfCard) + " " +
                                            get(&TDllOrgs08a::FindFName1OfCard) + " " +
                                            get(&TDllOrgs08a::FindFName2OfCard))
                                  : get(&TDllOrgs08a::FindUNameOfCard);
  std::string job, n0, n1, n2;
  if (person) {
    TextSet(Edit("EditFIO1"), name);
    job = get(&TDllOrgs08a::FindSenderJobOfCard);
    n0 = get(&TDllOrgs08a::FindSenderNameOfCard);
    n1 = get(&TDllOrgs08a::FindSenderName1OfCard);
    n2 = get(&TDllOrgs08a::FindSenderName2OfCard);
  } else {
    job = get(&TDllOrgs08a::FindBossJobOfCard);
    n0 = get(&TDllOrgs08a::FindBossNameOfCard);
    n1 = get(&TDllOrgs08a::FindBossName1OfCard);
    n2 = get(&TDllOrgs08a::FindBossName2OfCard);
    TextSet(Edit("EditFIO1"), StrTrim(NameCase(n0) + " " + NameCase(n1) + " " + NameCase(n2)));
  }
  TextSet(Edit("EditBossJob"), NameCase(job));
  TextSet(Edit("EditBossName0"), NameCase(n0));
  TextSet(Edit("EditBossName1"), NameCase(n1));
  TextSet(Edit("EditBossName2"), NameCase(n2));
  TextSet(Edit("EditFirmName"), name);
  TextSet(Edit("EditNameShort"), name);
  TextSet(Edit("EditNumPFR"), pfr::PfrRegNumDashed(get(&TDllOrgs08a::FindRNROfCard)));
  TextSet(EditINN, get(&TDllOrgs08a::FindINNOfCard));
  TextSet(EditKPP, get(&TDllOrgs08a::FindKPPOfCard));
  TextSet(Edit("EditTel"), get(&TDllOrgs08a::FindSenderTelOfCard));
  TextSet(Edit("EditOKVED"), get(&TDllOrgs08a::FindOKVEDOfCard));
  RadioButtonULEnter();
}

void TFormMain::BitBtnFirmClick() {
  if (Firm.Choose(Host.OrgsChooser()) == kit::TOrgChosen::None)
    return;
  MarkModified();
  FirmFieldsFill(true);
}

void TFormMain::BitBtnFirmClearClick() {
  if (!Firm.Clear())
    return;
  MarkModified();
  FirmFieldsFill(false);
}

void TFormMain::TitleRead(TLxBInfo &Record, const std::string &Key) {
  for (const TTitleKey &t : TitleKeys()) {
    if (Key != t.Key)
      continue;
    const std::string v = StrTrim(Record.FieldGet(t.Key, ""));
    const bool has = Record.FieldCount(t.Key) > 0;
    switch (t.Kind) {
    case TTitleKind::Text:
      if (has)
        TextSet(Edit(t.Control), v);
      break;
    case TTitleKind::TextClear:
      TextSet(Edit(t.Control), v);
      break;
    case TTitleKind::PayerUL:
      if (has)
        (IntOfStr(v) != 0 ? RadioButtonFL : RadioButtonUL)->setChecked(true);
      break;
    case TTitleKind::Period:
      if (has)
        ComboBoxPeriod->setCurrentIndex(ComboCodeFind(ComboBoxPeriod, v));
      break;
    case TTitleKind::Code:
      if (has)
        Combo(t.Control)->setCurrentIndex(std::max(0, ComboCodeFind(Combo(t.Control), v)));
      else
        Combo(t.Control)->setCurrentIndex(0);
      break;
    case TTitleKind::Index: {
      const int i = IntOfStr(v);
      Combo(t.Control)->setCurrentIndex(i >= 0 && i < Combo(t.Control)->count() ? i : 0);
      break;
    }
    }
  }
}

void TFormMain::TitleWrite(TLxBInfo &Record, const std::string &Key) {
  for (const TTitleKey &t : TitleKeys()) {
    if (Key != t.Key)
      continue;
    std::string v;
    switch (t.Kind) {
    case TTitleKind::Text:
    case TTitleKind::TextClear:
      v = TextTrimmedOf(Edit(t.Control));
      break;
    case TTitleKind::PayerUL:
      v = RadioButtonFL->isChecked() ? "1" : "0";
      break;
    case TTitleKind::Period:
      v = PeriodCode();
      break;
    case TTitleKind::Code:
      ComboCodeGet(Combo(t.Control), "", v);
      break;
    case TTitleKind::Index:
      v = StrOfInt(std::max(0, Combo(t.Control)->currentIndex()));
      break;
    }
    Record.FieldSet(t.Key, v);
  }
}

void TFormMain::CalcValuesRead(TLxBInfo &Record) {
  for (const TTitleKey &t : TitleKeys()) {
    TitleRead(Record, t.Key);
    const std::string key = t.Key;
    if (key == "ULFL")
      RadioButtonULEnter();
    else if (key == "Pach") {
      EditNumKorrectExit();
      EditYearExit();
      EditPachExit();
    } else if (key == "OKVED") {
      EditINNChange();
      EditKPPChange();
    } else if (key == "Doc")
      ComboBoxPlatChange();
  }
  for (const std::string &row : Section1Rows())
    for (const std::string &column : Section1Columns()) {
      const std::string key = Section1Key(row, column);
      CellSet(key, Section1Fixed(row, column) ? CellX : StrTrim(Record.FieldGet(key, "")));
    }
  List21->Store().Load(Record);
  const auto section = [&](const TCellSection &S) {
    QCheckBox *box = Box("CheckBox" + S.Ok);
    box->setChecked(!StrTrim(Record.FieldGet(S.Ok, "")).empty());
    CheckBoxR__okClick("CheckBox" + S.Ok);
    for (const std::string &key : S.Keys)
      CellSet(key, StrTrim(Record.FieldGet(key, "")));
  };
  for (const TCellSection &s : Sections2())
    section(s);
  List24->Store().Load(Record);
  section({"R25ok", {}});
  for (const std::string &key : Section25Keys())
    if (Record.FieldCount(key) > 0)
      CellSet(key, StrTrim(Record.FieldGet(key, "")));
  for (const TCellSection &s : Sections3())
    section(s);
  section({"R4ok", {}});
  List4->Store().Load(Record);
  section({"R5ok", {}});
  List5->Store().Load(Record);
  List501->Store().Load(Record);
}

void TFormMain::CalcValuesWrite(TLxBInfo &Record) {
  for (const std::string &key : TitleSaveOrder())
    TitleWrite(Record, key);
  for (const std::string &row : Section1Rows())
    for (const std::string &column : Section1Columns()) {
      const std::string key = Section1Key(row, column);
      Record.FieldSet(key, Section1Fixed(row, column) ? "" : Cell(key));
    }
  List21->Store().Save(Record);
  const auto section = [&](const TCellSection &S) {
    Record.FieldSet(S.Ok, Ticked(S.Ok) ? "1" : "");
    for (const std::string &key : S.Keys)
      Record.FieldSet(key, Cell(key));
  };
  for (const TCellSection &s : Sections2())
    section(s);
  List24->Store().Save(Record);
  section({"R25ok", {}});
  for (const std::string &key : Section25Keys())
    Record.FieldSet(key, Cell(key));
  for (const TCellSection &s : Sections3())
    section(s);
  section({"R4ok", {}});
  List4->Store().Save(Record);
  section({"R5ok", {}});
  List5->Store().Save(Record);
  List501->Store().Save(Record);
}

void TFormMain::CalcDefaultsSet() {
  TLxBase empty;
  CalcValuesRead(empty);
}

void TFormMain::DocumentValuesShow() {
  TextSet(EditNumKorrect, Values[dvStatus]);
  ComboBoxPeriod->setCurrentIndex(ComboCodeFind(ComboBoxPeriod, Values[dvPeriod]));
  TextSet(EditYear, Values[dvYear]);
  TextSet(EditPach, Values[dvNumber]);
}

TPackRegister *TFormMain::RegisterOf(const std::string &Name) {
  for (TPackRegister &r : Registers)
    if (r.Name == Name)
      return &r;
  return nullptr;
}

void TFormMain::PackNumbersChain() {
  std::string next = StrOfInt(IntOfStr(TextTrimmedOf(EditPach)));
  Report.PackNumberMax = next;
  for (TPackRegister &r : Registers) {
    Report.PackNumberBase = next;
    if (r.PackNumberMaxSet)
      r.PackNumberMaxSet();
    next = Report.PackNumberMax;
  }
  Report.PackNumberBase = next;
}

bool TFormMain::CalcRun() {
  Values[dvPeriod] = pfr::CodeTwoDigits(Values[dvPeriod]);
  AddressClear();
  FirmFieldsFill(true);
  Firm.Hold();
  DocumentValuesShow();
  const auto dateShow = [this] {
    TextSet(EditDate, YMDToDateText(Values[dvDate], DateTextToday("")));
  };
  dateShow();
  Ini.CardLoadCall();
  dateShow();
  EditNumKorrectExit();
  EditYearExit();
  EditPachExit();
  for (TPackRegister &r : Registers)
    if (r.ListReload && !r.ListReload()) {
      Firm.Release();
      return false;
    }
  PackNumbersChain();
  const int32_t number = IntOfStr(Values[dvNumber]);
  if (number > IntOfStr(Report.PackNumberMax)) {
    TextSet(EditPach, pfr::PackNumberFormat(number));
    Report.PackNumberBase = Report.PackNumberMax = StrOfInt(number);
  }
  setWindowState(Qt::WindowMaximized);
  PageControl1->setCurrentIndex(0);
  // What the load filled is no change of the user's.
  Modified = false;
  const bool saved = UiModalShow(this) == mrOK;
  Firm.Release();
  return saved;
}

void TFormMain::BitBtnOKClick() {
  // The field being left runs its exit rule.
  BitBtnOK->setFocus();
  EditNumKorrectExit();
  EditYearExit();
  EditPachExit();
  if (!CheckAll())
    return;
  TDocValues back = Values;
  back[dvFirm] = Firm.Ref();
  back[dvStatus] = StrOfInt(IntOfStr(TextTrimmedOf(EditNumKorrect)));
  back[dvPeriod] = PeriodCode();
  back[dvYear] = TextOf(EditYear);
  PackNumbersChain();
  back[dvNumber] = StrOfInt(IntOfStr(Report.PackNumberMax));
  back[dvDate] = DateTextToYMD(TextTrimmedOf(EditDate), YMDToday(""));
  // Written while the window is open: a failed write keeps it with the user's values.
  if (!Ini.CardSaveCall()) {
    MsgCancelTextLast("Внимание!", "Отмена",
                      "\rОшибка записи расчета!\r\rИзменения не сохранены.\r");
    return;
  }
  Values = back;
  Modified = false;
  done(mrOK);
}

void TFormMain::done(int Result) {
  if (Result != mrOK && Modified && kit::ReportChangesBack()) {
    BitBtnOK->setFocus();
    return;
  }
  TLxFormMain::done(Result);
}

} // namespace pfrcalc15a

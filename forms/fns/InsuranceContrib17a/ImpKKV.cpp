#include "forms/fns/InsuranceContrib17a/ImpKKV.h"

#include "forms/common/DataRoots.h"
#include "forms/common/Host.h"
#include "forms/common/PersonnelReaders.h"
#include "forms/fns/InsuranceContrib17a/FormMain.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxInfo.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace insurancecontrib17a {

namespace {

// The room between two month lists.
constexpr int MonthListSpacing = 2;

const char *const PeriodItems[] = {"1 квартал", "полугодие", "9 месяцев", "год"};

// Captions of the month lists in the order of TMonthList, with their object names.
const std::pair<const char *, const char *> MonthListNames[ListCount] = {
    {"ListBox1", "Выплаты"},
    {"ListBox2", "Льготы ОПС, ОМС"},
    {"ListBox3", "Договоры 9.3.2"},
    {"ListBox4", "ОПС до предела"},
    {"ListBox5", "...сверх предела"},
    {"ListBox6", "ФСС до предела"},
    {"ListBox7", "...сверх предела"},
    {"ListBoxOPS", "ОПС до предела"},
    {"ListBoxOPSext", "...сверх предела"},
    {"ListBoxOMS", "ОМС"},
    {"ListBoxOSS", "ОСС"},
};

// The rows of appendix 2 that a run clears.
const char *const Appendix2Rows[] = {"010", "020", "030", "040", "050", "051", "052",
                                     "053", "054", "060", "070", "080", "090"};

const char ClosingText[] =
    "\rВ Разделах 3 ОБЯЗАТЕЛЬНО проверьте правильность заполнения строк 160-180\r(признак "
    "застрахованного лица в ОПС, ОМС, ОСС).\r\r  Сейчас все признаки установлены в "
    "соответствии со сведениями, указанными\rв карточках программы \"Сотрин\" (вкладка "
    "\"Внебюджетные фонды\"). Если\rв карточках программы \"Сотрин\" таких сведений нет (не "
    "указаны), то\rвсе признаки устанавливаются в \"1\", но возможно(!) некоторые из них\rследует "
    "изменить на \"2\".\r\r  Для некоторых категорий временно пребывающих иностранцев признак "
    "ОМС\rможет быть \"2\" (НЕ застрахованы).\r  Иногда ФНС советует для сотрудников, "
    "находящихся в декретном отпуске или\rотпуске по уходу за ребенком, проставлять все "
    "признаки = \"2\" - это СПОРНО,\rведь сотрудник даже в отпуске остается застрахованным "
    "лицом.\r  Иногда ФНС советует для сотрудников работодателей, применяющих льготные\rтарифы "
    "страховых взносов (например категории \"ПНЭД\", \"АСБ\" и пр., где\rустановлены нулевые "
    "ставки по ОМС и ОСС), проставлять признак для ОМС и\rОСС = \"2\" - это СПОРНО, так как "
    "сотрудники являются застрахованнными\rлицами в этих фондах (ведь, например, они не лишены  "
    "больничных), только\rставки тарифа для работодателя нулевые.\r  Вполне возможно, что "
    "спорные советы ФНС - явление временное. Возможно\rбудет адаптирован Расчет или уточнен "
    "порядок его заполнения.\r";

QLineEdit *EditMake(QWidget *Parent, const char *Name, bool ReadOnly) {
  auto *e = new QLineEdit(Parent);
  e->setObjectName(QString::fromLatin1(Name));
  e->setReadOnly(ReadOnly);
  return e;
}

void LinesShow(QListWidget *List, const std::vector<std::string> &Lines) {
  List->clear();
  for (const std::string &l : Lines)
    List->addItem(CpToQt(l));
}

// The kept folders come back whatever ends the run.
class TFoldersKept {
public:
  explicit TFoldersKept(THeadVar &G) : FG(G), FVesk10(G.PathVesk10Data), FOrdel(G.PathOrdelData) {}
  ~TFoldersKept() {
    FG.PathVesk10Data = FVesk10;
    FG.PathOrdelData = FOrdel;
  }
  TFoldersKept(const TFoldersKept &) = delete;
  TFoldersKept &operator=(const TFoldersKept &) = delete;

private:
  THeadVar &FG;
  std::string FVesk10, FOrdel;
};

// Eleven month lists share the dialog's width: their font is made as small as it must be for a
// seven-digit sum with its cents to read whole at the width the dialog opens with. Each is as
// high as its twelve months, so that the room below goes to the personnel lines.
void MonthListsFit(const std::vector<QListWidget *> &Lists, int Room) {
  const QString widest = QStringLiteral("9999999.99");
  for (QListWidget *list : Lists) {
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int textRoom = Room - 2 * list->frameWidth() - 2 * margin;
    QFont font = list->font();
    while (QFontMetrics(font).horizontalAdvance(widest) > textRoom && font.pointSizeF() > 6)
      font.setPointSizeF(font.pointSizeF() - 0.5);
    list->setFont(font);
    list->addItem(widest);
    const int row = list->sizeHintForRow(0);
    list->clear();
    list->setFixedHeight(12 * row + 2 * list->frameWidth() + 2);
  }
}

// The gauge counts Steps from 0; with no step it stands at 0 rather than turning into Qt's
// busy bar, which a gauge of no range becomes.
void GaugeStepsSet(QProgressBar *Gauge, int Steps, int Done) {
  Gauge->setRange(0, Steps > 0 ? Steps : 1);
  Gauge->setValue(Done);
}

} // namespace

TFormImpKKV::TFormImpKKV(THeadVar &Globals_, QWidget *Owner) : TLxForm(Owner), Globals(Globals_) {
  setObjectName(QStringLiteral("FormImpKKV"));
  setWindowTitle(CpToQt("Импорт..."));
  resize(780, 613);
  setMinimumSize(780, 580);
  UiScreenCentre(this);
  auto *layout = new QVBoxLayout(this);

  PanelChDir = new QWidget(this);
  PanelChDir->setObjectName(QStringLiteral("PanelChDir"));
  auto *chDir = new QHBoxLayout(PanelChDir);
  auto *labelChDir = new QLabel(CpToQt(" Возможен Импорт из особой Базы Данных: "), PanelChDir);
  labelChDir->setObjectName(QStringLiteral("LabelChDir"));
  chDir->addWidget(labelChDir);
  ComboBoxChDir = new QComboBox(PanelChDir);
  ComboBoxChDir->setObjectName(QStringLiteral("ComboBoxChDir"));
  // A long root must not widen the dialog past its size: the drop-down shows it whole.
  ComboBoxChDir->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ComboBoxChDir->setMinimumContentsLength(20);
  // Its entries are folders found on this machine, as long as the machine makes them.
  ComboBoxChDir->setProperty("itemsOutside", true);
  chDir->addWidget(ComboBoxChDir, 1);
  PanelChDir->setVisible(false);
  PanelChDir->setEnabled(false);
  layout->addWidget(PanelChDir);

  auto *head = new QHBoxLayout;
  layout->addLayout(head);
  EditYear = EditMake(this, "EditYear", false);
  EditYear->setEnabled(false);
  head->addWidget(EditYear);
  head->addWidget(new QLabel(CpToQt("год"), this));
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  for (const char *item : PeriodItems)
    ComboBox1->addItem(CpToQt(item));
  ComboBox1->setCurrentIndex(0);
  ComboBox1->setEnabled(false);
  head->addWidget(ComboBox1);
  head->addWidget(new QLabel(CpToQt("Предел базы для ОПС ="), this));
  LabelPFRF = new QLabel(CpToQt("876000"), this);
  LabelPFRF->setObjectName(QStringLiteral("LabelPFRF"));
  head->addWidget(LabelPFRF);
  head->addWidget(new QLabel(CpToQt("Предел базы для ОСС ="), this));
  LabelFSS = new QLabel(CpToQt("755000"), this);
  LabelFSS->setObjectName(QStringLiteral("LabelFSS"));
  head->addWidget(LabelFSS);
  head->addStretch(1);
  // Every run takes all cards: the choice of one card stays hidden.
  RadioButton1 = new QRadioButton(CpToQt("Выводить всех по списку"), this);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton1->setChecked(true);
  RadioButton2 = new QRadioButton(CpToQt("Выводить по запросу"), this);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  EditKod = EditMake(this, "EditKod", false);
  for (QWidget *w : std::initializer_list<QWidget *>{RadioButton1, RadioButton2, EditKod}) {
    w->setVisible(false);
    w->setEnabled(false);
  }
  // "All" shuts the card's code off, "on request" opens it; either way it starts empty.
  for (QRadioButton *radio : {RadioButton1, RadioButton2})
    connect(radio, &QRadioButton::clicked, this, [this, radio] {
      const bool open = radio == RadioButton2;
      EditKod->setEnabled(open);
      EditColourSet(EditKod, open ? TLxFieldColour::Window : TLxFieldColour::ScrollBar);
      TextSet(EditKod, "");
    });

  auto *codes = new QHBoxLayout;
  layout->addLayout(codes);
  EditVeskv = EditMake(this, "EditVeskv", true);
  EditKodTarif = EditMake(this, "EditKodTarif", true);
  EditCtgr = EditMake(this, "EditCtgr", true);
  for (const auto &[caption, edit] :
       {std::pair<const char *, QLineEdit *>{"Код взносов", EditVeskv},
        {"Код тарифа", EditKodTarif},
        {"Категория", EditCtgr}}) {
    codes->addWidget(new QLabel(CpToQt(caption), this));
    codes->addWidget(edit);
  }

  auto *grid = new QGridLayout;
  grid->setHorizontalSpacing(MonthListSpacing);
  layout->addLayout(grid);
  for (int l = 0; l < ListCount; ++l) {
    auto *list = new QListWidget(this);
    list->setObjectName(QString::fromLatin1(MonthListNames[l].first));
    list->setEnabled(false);
    // Eleven lists share the dialog's width: their headings wrap rather than widen it.
    list->setMinimumWidth(1);
    auto *label = new QLabel(CpToQt(MonthListNames[l].second), this);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(label, 0, l);
    grid->addWidget(list, 1, l);
    MonthLists.push_back(list);
  }
  {
    const QMargins m = layout->contentsMargins();
    MonthListsFit(MonthLists,
                  (width() - m.left() - m.right() - (ListCount - 1) * MonthListSpacing) /
                      ListCount);
  }
  layout->addWidget(new QLabel(CpToQt("Данные из \"Сотрина\""), this));
  ListBoxOrdel = new QListWidget(this);
  ListBoxOrdel->setObjectName(QStringLiteral("ListBoxOrdel"));
  ListBoxOrdel->setEnabled(false);
  // A disabled list cannot be scrolled: its fifteen lines run on in a next column rather than
  // below its bottom, where the insurance flags could not be seen.
  ListBoxOrdel->setFlow(QListView::TopToBottom);
  ListBoxOrdel->setWrapping(true);
  ListBoxOrdel->setResizeMode(QListView::Adjust);
  layout->addWidget(ListBoxOrdel, 1);

  Gauge1 = new QProgressBar(this);
  Gauge1->setObjectName(QStringLiteral("Gauge1"));
  GaugeStepsSet(Gauge1, 0, 0);
  layout->addWidget(Gauge1);

  auto *bottom = new QHBoxLayout;
  layout->addLayout(bottom);
  bottom->addStretch(1);
  BitBtnGo = LxButtonAdd(this, bottom, "BitBtnGo", "Выполнить");
  BitBtnGo->setDefault(true);
  BitBtnCancel = LxButtonAdd(this, bottom, "BitBtnCancel", "Закрыть");
  connect(BitBtnGo, &QPushButton::clicked, this, [this] { BitBtnGoClick(); });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
  connect(EditYear, &QLineEdit::editingFinished, this, [this] { EditYearExit(); });

  TextSet(EditYear, "2017");
  EditYearExit();
}

void TFormImpKKV::reject() {
  // Closed in the middle of a run, the dialog would vanish while the run went on showing its
  // boxes over the calculation window.
  if (BitBtnCancel->isEnabled())
    TLxForm::reject();
}

void TFormImpKKV::DialogShow() {
  FChoices = ChDirChoices(Globals.PathOrdelData.empty() ? "" : ChDirFileOf(Globals.PathOrdelData));
  ComboBoxChDir->clear();
  for (const std::string &c : FChoices)
    ComboBoxChDir->addItem(CpToQt(c));
  ComboDropWhole(ComboBoxChDir);
  const bool offered = !FChoices.empty();
  if (offered) {
    PanelChDir->setEnabled(true);
    PanelChDir->setVisible(true);
    ComboBoxChDir->setCurrentIndex(0);
  }
  UiModalShow(this);
  if (offered) {
    PanelChDir->setEnabled(false);
    PanelChDir->setVisible(false);
  }
}

void TFormImpKKV::EditYearExit() {
  TextSet(EditYear, StrPadLeft(StrOfInt(IntOfStr(TextOf(EditYear))), '0', 4));
  std::string pension, social;
  THeadVar::PensionBaseLimit(TextOf(EditYear), pension);
  THeadVar::SocialBaseLimit(TextOf(EditYear), social);
  LabelPFRF->setText(CpToQt(pension));
  LabelFSS->setText(CpToQt(social));
}

const std::pair<std::string, std::string> &TFormImpKKV::KtrfOf(const std::string &Year,
                                                               const std::string &Code) {
  auto [it, added] = FKtrf.emplace(Code, std::pair<std::string, std::string>{});
  if (added) {
    std::string category, tariff;
    if (Globals.FindCategoryOfTariff(Year + "0101", Code, category))
      it->second.first = category;
    if (Globals.FindSvzOfTariff(Year + "0101", Code, tariff))
      it->second.second = tariff;
  }
  return it->second;
}

void TFormImpKKV::EditVeskvChange() {
  const auto &[category, tariff] = KtrfOf(TextOf(EditYear), TextOf(EditVeskv));
  TextSet(EditCtgr, category);
  TextSet(EditKodTarif, tariff);
}

bool TFormImpKKV::YearServed() {
  EditYearExit();
  if (QtToCp(LabelPFRF->text()) == "0" || QtToCp(LabelFSS->text()) == "0")
    return false;
  TTariffRates rates;
  return THeadVar::TariffRatesOfCode(TextOf(EditYear), "01", rates, true);
}

void TFormImpKKV::BitBtnGoClick() {
  BitBtnCancel->setEnabled(false);
  BitBtnGo->setEnabled(false);
  bool finished = false;
  {
    TFoldersKept kept(Globals);
    const std::string root = PanelChDir->isVisible()
                                 ? ChDirChosenRoot(FChoices, ComboBoxChDir->currentIndex())
                                 : std::string();
    if (root.empty())
      LogWrite(0, " БД текущая");
    else {
      const TProductsData data = ProductsDataOfRoot(root);
      Globals.PathVesk10Data = data.Vesk10Data;
      Globals.PathOrdelData = data.OrdelData;
      LogWrite(0, " БД=\"" + root + "\"");
    }
    finished = Run();
  }
  BitBtnCancel->setEnabled(true);
  BitBtnGo->setEnabled(true);
  if (!finished)
    return;
  if (MsgOKCancelTextLast("Сообщение", "Закрыть", "Вернуться", FClosing) == mrOK) {
    InfoSizedTextShow("Внимание", "Закрыть", 600, 400, "", ClosingText);
    done(mrCancel);
  }
}

bool TFormImpKKV::Run() {
  // A year without limits or rates would move every base above the limit: refused before
  // anything changes, after the year's own notice (house decision 7).
  if (!YearServed())
    return false;
  const std::string year = TextOf(EditYear);
  const TImportPeriod period = TImportPeriod::Of(year, ComboBox1->currentIndex());

  // Both sources are read whole before the window's targets change; a missing one is named
  // and the window stays as it was (house decisions 4 and 12).
  const std::string funds = YearFile(Globals.PathVesk10Data, year, "DedUzav.lxb");
  const std::string personnel = YearFile(Globals.PathOrdelData, year, "Main.lxb");
  std::vector<TDedUzavPerson> persons;
  std::vector<int> unread;
  const bool fundsRead = TDedUzavFile(funds).ForEachPerson(
      [&](const TDedUzavPerson &P) {
        persons.push_back(P);
        return true;
      },
      [&](int Number) { unread.push_back(Number); });
  TPersonnelCards cards(personnel);
  const bool cardsRead = cards.Load();
  if (!fundsRead || !cardsRead) {
    std::string names;
    if (!fundsRead)
      names += (funds.empty() ? "Vesk10/Data/" + year + "/DedUzav.lxb" : funds) + "\r";
    if (!cardsRead)
      names += (personnel.empty() ? "Ordel/Data/" + year + "/Main.lxb" : personnel) + "\r";
    MsgCancelTextLast("Внимание!", "Отмена", "\rНе удалось открыть файлы:\r" + names);
    LogWrite(0, " Импорт не выполнен: файлы не открываются");
    return false;
  }
  // Records that do not load are logged and counted in the closing box, not passed over
  // unseen (house decision 7).
  for (int n : unread)
    LogWrite(0, " Не прочитана запись " + StrOfInt(n) + " файла " + funds);

  std::string notice = "\r";
  bool stepwise = true;
  FKtrf.clear();
  TImportTargets targets;
  GaugeStepsSet(Gauge1, int(persons.size() + unread.size()), int(unread.size()));
  TImportPerson person;
  for (const TDedUzavPerson &card : persons) {
    Gauge1->setValue(Gauge1->value() + 1);
    PersonFundsTake(card, period, person);
    PersonnelTake(cards.CardOf(person.Code), period, person, notice);
    if (!person.Found) {
      // The notice stands over the person's payments and his empty identity and bases; the
      // codes are still the last person's, his own are taken after the personnel card.
      PersonShow(person, false);
      MsgOKTextLast("Внимание!", "Продолжить",
                    "\rНет информации о сотруднике\rв программе \"Сотрин\"!\r");
    }
    const auto &[category, tariff] = KtrfOf(year, person.Veskv);
    person.Category = category;
    person.Tariff = tariff;
    TTariffRates rates;
    THeadVar::TariffRatesOfCode(StrOfInt(IntOfStr(year)), tariff, rates, false);
    PersonBasesCompute(person, QtToCp(LabelPFRF->text()), QtToCp(LabelFSS->text()), rates);
    PersonShow(person, true);
    targets.PersonAdd(person, period);
    if (stepwise && MsgYesNoTextLast("Вопрос", "Да", "Нет", "Пошаговый просмотр") != mrYes)
      stepwise = false;
    ProcessMessages();
  }
  TargetsPut(targets);

  notice.pop_back();
  if (!notice.empty())
    InfoSizedTextShow("Особые ФИО для ПФР...", "Закрыть", 520, 400, "", notice);
  FClosing = "\rИмпорт завершен\r";
  if (!unread.empty())
    FClosing += "\rНе прочитано записей: " + StrOfInt(int(unread.size())) + "\r";
  return true;
}

void TFormImpKKV::PersonShow(const TImportPerson &Person, bool Codes) {
  TextSet(EditKod, Person.Code);
  if (Codes) {
    TextSet(EditVeskv, Person.Veskv);
    TextSet(EditCtgr, Person.Category);
    TextSet(EditKodTarif, Person.Tariff);
  }
  for (int l = 0; l < ListCount; ++l)
    LinesShow(MonthLists[size_t(l)], Person.Months[size_t(l)]);
  LinesShow(ListBoxOrdel, {Person.Ordel.begin(), Person.Ordel.end()});
}

void TFormImpKKV::TargetsPut(const TImportTargets &Targets) {
  if (!MainForm)
    return;
  TFormMain &m = *MainForm;
  // The lists are filled and sorted once, their totals counted once.
  m.ListsR1P1->Clear();
  m.ListsR1P1->Append(Targets.R1P1);
  m.ListsR1P9->Clear();
  m.ListsR1P9->Append(Targets.R1P9);
  m.ListsR3->Clear();
  m.ListsR3->Append(Targets.R3);
  for (const char *row : Appendix2Rows)
    for (const char *suffix : Appendix2Suffixes) {
      const std::string name = std::string("EditR1P2s") + row + suffix;
      auto *edit = qobject_cast<QLineEdit *>(m.Field(name));
      if (!edit)
        continue;
      const auto it = Targets.R1P2.find(name);
      TextSet(edit, it == Targets.R1P2.end() ? std::string() : it->second);
      EditExitRun(edit);
    }
  for (const char *suffix : Appendix2Suffixes)
    if (auto *combo = qobject_cast<QComboBox *>(m.Field(std::string("ComboBoxR1P2s09A") + suffix)))
      combo->setCurrentIndex(-1);
  if (auto *box = qobject_cast<QCheckBox *>(m.Field("CheckBoxR1P9ok"))) {
    box->setChecked(!Targets.R1P9.empty());
    m.CheckBoxR_okClick(box);
  }
  m.R1P2Row090();
  m.BitBtnR1_OPSClick();
  m.BitBtnR1_OMSClick();
  m.BitBtnR1_OSSClick();
  m.ChangedMark();
}

void TFormMain::BitBtnImportClick() {
  LogWrite(0, "Импорт...");
  // No second import from this window while one runs; the focus comes back afterwards.
  const QPointer<QWidget> active = focusWidget();
  BitBtnImport->setEnabled(false);
  {
    auto &g = Host.GlobalsAs<THeadVar>();
    g.ProductFoldersSet();
    TFormImpKKV dialog(g, this);
    dialog.MainForm = this;
    TextSet(dialog.EditYear, TextOf(Sender->Fields.Edit("EditYear")));
    dialog.EditYearExit();
    const int index = THeadVar::PeriodIndexOf(Sender->Code("ComboBoxPeriod"));
    dialog.ComboBox1->setCurrentIndex(index < 0 ? 0 : index);
    dialog.ComboBox1->setEnabled(index < 0);
    dialog.DialogShow();
  }
  BitBtnImport->setEnabled(true);
  if (active && active->isEnabled() && active->isVisible() && active->focusPolicy() != Qt::NoFocus)
    active->setFocus();
  LogWrite(0, "Импорт завершен");
}

} // namespace insurancecontrib17a

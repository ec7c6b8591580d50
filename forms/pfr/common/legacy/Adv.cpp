/*
 * Builds and runs the window for the ADV-6-3 inventory or, with Nova set, ADV-6-5, and prints it
 * as RTF. Execute loads the card through Ini's callbacks into the widgets and shows the window
 * modally; the document button then takes the ticks through Marks and passes them, with the form
 * itself, to the writer for that form. The widgets hold the state between these steps. Ticks made
 * by code fire the same toggled handlers as ticks made by hand, so the order in which values are
 * loaded affects the result.
 */
#include "forms/pfr/common/legacy/Adv.h"

#include "forms/common/RtfPage.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace pfrlegacy {

namespace {

// The index is shared: entry i here, PeriodCaptions[i], CheckBoxPeriod[i] and CheckBoxPeriodK[i]
// mean the same period. Index 1 is 6 months, "1 полугодие", so a change of order here has to be
// made in the captions too, and in the index tests of PeriodClick and Marks.
constexpr int32_t PeriodMonths[] = {3, 6, 9, 12};
const char *const PeriodCaptions[] = {"1 квартал", "1 полугодие", "9 месяцев", "год"};
const char *const CardCode = "Реквизиты и параметры";

// The dictionary of Adv63.LXB after К.
constexpr std::pair<const char *, const char *> AdvFields[] = {
    {"ГДИ", "Год Исходящий"}, {"ПРИ", "Период Исходящий"},
    {"ГДК", "Год Кор"},       {"ПРК", "Период Кор"},
    {"ТПС", "Тип сведений"},  {"ПРМ", "Примечание"},
    {"КДК", "Кол. 6-1"},      {"СПВ", "Кол СПВ"},
    {"СТН", "Наименование"},  {"СТУ", "Регистрационный номер работодателя"},
    {"НКН", "ИНН"},           {"НКУ", "КПП"}};
constexpr std::pair<const char *, const char *> AdvNovaFields[] = {
    {"ЧК", "Сумма дохода (квартал)"},
    {"ЧдК", "Сумма дохода до предела (квартал)"},
    {"ЧхК", "Сумма дохода сверх предела (квартал)"}};

// The object name goes through fromLatin1 and the caption through CpToQt, so a name must stay
// plain Latin while a caption may be Cyrillic. Owner becomes the Qt parent and deletes the box.
QCheckBox *Box(QWidget *Owner, const char *Name, const std::string &Caption) {
  auto *b = new QCheckBox(CpToQt(Caption), Owner);
  b->setObjectName(QString::fromLatin1(Name));
  return b;
}

QLineEdit *Edit(QWidget *Owner, const char *Name, bool ReadOnly) {
  auto *e = new QLineEdit(Owner);
  e->setObjectName(QString::fromLatin1(Name));
  e->setReadOnly(ReadOnly);
  return e;
}

QLabel *Label(QWidget *Owner, const std::string &Caption) {
  return new QLabel(CpToQt(Caption), Owner);
}

std::string Text(const QLineEdit *Edit) { return QtToCp(Edit->text()); }
// An unticked box gives one space, not an empty string.
std::string Mark(const QCheckBox *Box) { return Box->isChecked() ? "X" : " "; }

} // namespace

// Nova decides the object name, the title, the opening height and the extra rows. ComboBoxDg and
// the three EditPach fields are created for Nova alone, so code that touches them must test Nova
// first.
TFormAdv::TFormAdv(TLegacyEdition &Edition, bool Nova, QWidget *Owner)
    : TLxFormMain(Owner), Edition(Edition), Nova(Nova), Ini(std::make_unique<TLxIni>()) {
  setObjectName(Nova ? QStringLiteral("FormAdv65") : QStringLiteral("FormAdv63"));
  setWindowTitle(CpToQt(Nova ? "Опись документов, передваемых страхователем в ПФР (АДВ-6-5)"
                             : "Опись сведений, передваемых страхователем в ПФР (АДВ-6-3)"));
  setMinimumSize(540, 440);
  resize(540, Nova ? 480 : 440);
  Ini->CardCode = CardCode;
  Ini->OnFieldsDefine = [this](TLxIni &, TLxBase &Record) { IniFieldsDefine(Record); };
  Ini->OnValuesRead = [this](TLxIni &, TLxBase &Record) { IniValuesRead(Record); };

  auto *grid = new QGridLayout(this);
  grid->setVerticalSpacing(3); // ADV-6-5's rows within its smallest 440 pixels
  auto *panel1 = new QWidget(this);
  panel1->setObjectName(QStringLiteral("Panel1"));
  // Disabling the panel also disables the correction group inside it. It stops the user's input
  // but not setChecked from code, so toggled still fires and the handlers still keep the ticks
  // consistent while a card is loaded.
  panel1->setEnabled(false); // shown, never edited
  auto *top = new QGridLayout(panel1);
  // The correction group, framed inside the panel.
  auto *panel3 = new QFrame(panel1);
  panel3->setObjectName(QStringLiteral("Panel3"));
  panel3->setFrameShape(QFrame::Box);
  auto *corr = new QGridLayout(panel3);
  const auto named = [](QWidget *Owner, const char *Name, const std::string &Caption) {
    QLabel *l = Label(Owner, Caption);
    l->setObjectName(QString::fromLatin1(Name));
    return l;
  };
  top->addWidget(named(panel1, "Label1", "Отчетный период:"), 0, 0);
  // One pass makes both boxes of a period: for i = 1 they are "CheckBox6" in the panel and
  // "CheckBox6k" in the correction group. The lambdas take i by value because they run long after
  // the loop has ended.
  for (int i = 0; i < 4; ++i) {
    const std::string n = StrOfInt(PeriodMonths[i]);
    CheckBoxPeriod[size_t(i)] = Box(panel1, ("CheckBox" + n).c_str(), PeriodCaptions[i]);
    CheckBoxPeriodK[size_t(i)] = Box(panel3, ("CheckBox" + n + "k").c_str(), PeriodCaptions[i]);
    top->addWidget(CheckBoxPeriod[size_t(i)], 0, i + 1);
    corr->addWidget(CheckBoxPeriodK[size_t(i)], 1, i);
    connect(CheckBoxPeriod[size_t(i)], &QCheckBox::toggled, this,
            [this, i](bool On) { PeriodClick(false, i, On); });
    connect(CheckBoxPeriodK[size_t(i)], &QCheckBox::toggled, this,
            [this, i](bool On) { PeriodClick(true, i, On); });
  }
  // Each year under its period, so that the window keeps its 540 pixels.
  top->addWidget(named(panel1, "Label3", "Календарного года"), 1, 0);
  EditYear = Edit(panel1, "EditYear", false);
  top->addWidget(EditYear, 1, 1);
  top->addWidget(named(panel1, "Label2", "Тип сведений:"), 2, 0);
  CheckBoxIs = Box(panel1, "CheckBoxIs", "- исходная");
  CheckBoxKr = Box(panel3, "CheckBoxKr", "- корректирующая");
  CheckBoxOt = Box(panel3, "CheckBoxOt", "- отменяющая");
  top->addWidget(CheckBoxIs, 2, 1);
  corr->addWidget(CheckBoxKr, 0, 0, 1, 2);
  corr->addWidget(CheckBoxOt, 0, 2, 1, 2);
  // TypeClick can reach LabelYearK and EditYearK, which are created just below. That holds because
  // no box is ticked during construction and so no toggled signal fires; a box ticked here by
  // default would have to come after them.
  for (QCheckBox *b : {CheckBoxIs, CheckBoxKr, CheckBoxOt})
    connect(b, &QCheckBox::toggled, this, [this, b](bool On) { TypeClick(b, On); });
  LabelYearK = named(panel3, "LabelYearK", "Календарного года");
  EditYearK = Edit(panel3, "EditYearK", false);
  corr->addWidget(LabelYearK, 2, 0);
  corr->addWidget(EditYearK, 2, 1);
  top->addWidget(panel3, 3, 1, 1, 4);
  for (QLineEdit *e : {EditYear, EditYearK})
    EditUpperCaseSet(e);
  if (Nova) {
    top->addWidget(named(panel1, "LabelDg", "Тип договора"), 1, 2);
    ComboBoxDg = new QComboBox(panel1);
    ComboBoxDg->setObjectName(QStringLiteral("ComboBoxDg"));
    ComboBoxDg->setToolTip(CpToQt("Тип договора"));
    ComboBoxDg->addItems({CpToQt("трудовой"), CpToQt("гражданско-правовой")});
    // Adding items to an empty combo box selects the first one, so the index is cleared afterwards
    // to open with no contract type chosen.
    ComboBoxDg->setCurrentIndex(-1);
    top->addWidget(ComboBoxDg, 1, 3, 1, 2);
  }
  grid->addWidget(panel1, 0, 0, 1, 5);

  // row is advanced by the last widget placed on each line. The lines below the Nova block
  // therefore move by themselves: the headings of the sums stand on row 5 for ADV-6-3 and on row 7
  // for ADV-6-5.
  int row = 1;
  grid->addWidget(named(this, "Label5", "Примечание "), row, 0);
  Edit2 = Edit(this, "Edit2", false);
  grid->addWidget(Edit2, row++, 1, 1, 4);
  grid->addWidget(named(this, "Label6", "Наименование входящих документов"), row, 0, 1, 3);
  grid->addWidget(named(this, "Label7", "Количество документов в пачке"), row++, 3, 1, 2);
  QLabel *label8 = named(this, "Label8",
                         std::string("Сведения о начисленных и улаченных страховых взносах ") +
                             (Nova ? "СЗВ-6-4" : "СЗВ-6-1"));
  label8->setWordWrap(true); // on two lines within the window's width
  grid->addWidget(label8, row, 0, 1, 3);
  Edit3 = Edit(this, "Edit3", true);
  grid->addWidget(Edit3, row++, 3, 1, 2);
  grid->addWidget(named(this, "Label10", "Иные входящие докуметны:"), row, 0);
  Edit5 = Edit(this, "Edit5", false);
  Edit4 = Edit(this, "Edit4", false);
  grid->addWidget(Edit5, row, 1, 1, 2);
  grid->addWidget(Edit4, row++, 3, 1, 2);
  if (Nova) {
    grid->addWidget(named(this, "Label9", "Суммы доходов"), row, 0);
    grid->addWidget(named(this, "Label17", "всего"), row, 1);
    grid->addWidget(named(this, "Label18", "до предела"), row, 2);
    grid->addWidget(named(this, "Label19", "сверх"), row++, 3);
    EditPachSum = Edit(this, "EditPachSum", false);
    EditPachStd = Edit(this, "EditPachStd", false);
    EditPachUxx = Edit(this, "EditPachUxx", false);
    grid->addWidget(EditPachSum, row, 1);
    grid->addWidget(EditPachStd, row, 2);
    grid->addWidget(EditPachUxx, row++, 3);
  }
  grid->addWidget(named(this, "Label11", "Суммы страховой части "), row, 1, 1, 2);
  grid->addWidget(named(this, "Label12", "Суммы накопительной части "), row++, 3, 1, 2);
  grid->addWidget(named(this, "Label13", "Начислено"), row, 1);
  grid->addWidget(named(this, "Label4", "Уплачено"), row, 2);
  grid->addWidget(named(this, "Label14", "Начислено"), row, 3);
  grid->addWidget(named(this, "Label16", "Уплачено"), row++, 4);
  grid->addWidget(named(this, "Label15", "ВСЕГО"), row, 0);
  // The four totals are read-only, and IniValuesRead does not touch them, so the card brings no
  // values for them.
  EditSN = Edit(this, "EditSN", true);
  EditSU = Edit(this, "EditSU", true);
  EditNN = Edit(this, "EditNN", true);
  EditNU = Edit(this, "EditNU", true);
  grid->addWidget(EditSN, row, 1);
  grid->addWidget(EditSU, row, 2);
  grid->addWidget(EditNN, row, 3);
  grid->addWidget(EditNU, row++, 4);
  BButtonRTF =
      LxButtonMake(this, "BButtonRTF", "Доку&мент", "Формирование, просмотр и печать документа");
  BitBtnCancel = LxButtonMake(this, "BitBtnCancel", "Отменить",
                              "Отменить внесенные в параметры отчета изменения и отказаться от "
                              "работы с отчетом");
  grid->addWidget(BButtonRTF, row, 3);
  grid->addWidget(BitBtnCancel, row, 4);
  connect(BButtonRTF, &QPushButton::clicked, this, [this] { BButtonRTFClick(); });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
  // Nothing is cut at the opening size: the columns give way to the captions, and the years
  // show their four digits.
  for (QLabel *l : findChildren<QLabel *>())
    if (!l->wordWrap())
      l->setMinimumWidth(l->sizeHint().width());
  for (QCheckBox *b : findChildren<QCheckBox *>())
    b->setMinimumWidth(b->sizeHint().width());
  for (QLineEdit *e : {EditYear, EditYearK})
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
  // Measured after the minimum widths above are set, since the layout counts them in. If the
  // layout needs 500x400, the Nova window may shrink to 540x440 and opens at 540x480; if it needs
  // 600x500, both sizes become 600x500.
  const QSize need = grid->totalMinimumSize();
  setMinimumSize(std::max(540, need.width()), std::max(440, need.height()));
  resize(std::max(540, need.width()), std::max(Nova ? 480 : 440, need.height()));
  UiScreenCentre(this);
  // The correction group opens enabled; only the initial type's box turns it off.
  EditColourSet(EditYearK, TLxFieldColour::Window);
}

TFormAdv::~TFormAdv() = default;

// Makes the four boxes of a group exclusive. Clearing and ticking them fires toggled again, and
// FBusy makes those nested calls return at once. An untick is ignored, so a group may be left with
// no period.
void TFormAdv::PeriodClick(bool Corrected, int Index, bool Checked) {
  if (FBusy || !Checked)
    return;
  FBusy = true;
  std::array<QCheckBox *, 4> &boxes = Corrected ? CheckBoxPeriodK : CheckBoxPeriod;
  int chosen = Index;
  // Up to 2010 the reports were half-years: a quarter becomes its half-year's end.
  const int32_t year = IntOfStr(Text(Corrected ? EditYearK : EditYear));
  // For ADV-6-3 with the year 2010, ticking index 0 (3 months) ends with index 1 (6 months)
  // ticked, and index 2 (9 months) ends with index 3 (12 months). The year is read at the moment
  // of the tick, so it must be in its field before a period is ticked.
  if (!Nova && year <= 2010 && (Index == 0 || Index == 2))
    chosen = Index + 1;
  for (int i = 0; i < 4; ++i)
    boxes[size_t(i)]->setChecked(i == chosen);
  FBusy = false;
}

// Ticking one type clears the other two. Each cleared box re-enters here with Checked false, which
// skips the loop, so the recursion ends without a guard. When CheckBoxKr is ticked over
// CheckBoxIs, the nested call for CheckBoxIs finds CheckBoxKr already ticked and turns the
// correction group on.
void TFormAdv::TypeClick(QCheckBox *Box, bool Checked) {
  if (Checked)
    for (QCheckBox *b : {CheckBoxIs, CheckBoxKr, CheckBoxOt})
      if (b != Box)
        b->setChecked(false);
  if (Box == CheckBoxIs)
    CorrPeriodEnable();
}

// Turning the group off also clears its periods, so a corrected period has to be ticked after the
// type is settled. The year's text is kept.
void TFormAdv::CorrPeriodEnable() {
  const bool on = CheckBoxKr->isChecked() || CheckBoxOt->isChecked();
  for (QCheckBox *b : CheckBoxPeriodK) {
    b->setEnabled(on);
    if (!on)
      b->setChecked(false);
  }
  LabelYearK->setEnabled(on);
  EditYearK->setEnabled(on);
  EditColourSet(EditYearK, on ? TLxFieldColour::Window : TLxFieldColour::ButtonFace);
}

// Works through the toggled signal, so PeriodClick clears the other boxes and may move the tick: 3
// months with the year 2010 on ADV-6-3 ends on the half-year box. A number that is not in
// PeriodMonths ticks nothing.
void TFormAdv::PeriodTick(bool Corrected, int32_t Months) {
  for (int i = 0; i < 4; ++i)
    if (PeriodMonths[i] == Months)
      (Corrected ? CheckBoxPeriodK : CheckBoxPeriod)[size_t(i)]->setChecked(true);
}

void TFormAdv::KindTick(const std::string &Kind) {
  // All are cleared first, so a Kind that matches none of the texts leaves no type ticked.
  for (QCheckBox *b : {CheckBoxIs, CheckBoxKr, CheckBoxOt})
    b->setChecked(false);
  const std::pair<const char *, QCheckBox *> kinds[] = {
      {"исходные", CheckBoxIs}, {"корректирующие", CheckBoxKr}, {"отменяющие", CheckBoxOt}};
  for (const auto &[text, box] : kinds)
    if (Kind == text)
      box->setChecked(true);
}

void TFormAdv::IniFieldsDefine(TLxBase &Record) {
  for (const auto &[key, caption] : AdvFields)
    Record.FieldSet(key, caption);
  if (Nova)
    for (const auto &[key, caption] : AdvNovaFields)
      Record.FieldSet(key, caption);
}

// The order matters. The type comes first, because ticking CheckBoxIs clears the corrected
// periods; the years come before the periods, because PeriodClick reads them. An unknown type code
// leaves the type boxes as they were.
void TFormAdv::IniValuesRead(TLxBase &Record) {
  const auto value = [&Record](const char *Key, const char *Default) {
    return StrTrim(Record.FieldGet(Key, Default));
  };
  Edit2->setText(CpToQt(value("ПРМ", "")));
  const std::string type = value("ТПС", "И");
  if (type == "И")
    CheckBoxIs->setChecked(true);
  else if (type == "К")
    CheckBoxKr->setChecked(true);
  else if (type == "О")
    CheckBoxOt->setChecked(true);
  EditYear->setText(CpToQt(value("ГДИ", "")));
  EditYearK->setText(CpToQt(value("ГДК", "")));
  PeriodTick(false, IntOfStr(value("ПРИ", "3")));
  PeriodTick(true, IntOfStr(value("ПРК", "3")));
}

void TFormAdv::Execute() {
  // Both forms read the same file, whatever Nova is. When BaseControl returns false, no window is
  // shown.
  Ini->FileNameSet(Edition.PathJob() + "Adv63.LXB");
  if (!Ini->BaseControl(true, true, true))
    return;
  // The card is only read, never written back: one that cannot be read leaves the opener's
  // values.
  Ini->CardLoadCall();
  setWindowTitle(CpToQt("Параметры отчета"));
  BButtonRTF->setFocus();
  UiModalShow(this);
}

TAdvMarks TFormAdv::Marks() const {
  TAdvMarks m;
  m.Initial = Mark(CheckBoxIs);
  m.Corrective = Mark(CheckBoxKr);
  m.Cancelling = Mark(CheckBoxOt);
  // In this one year ADV-6-3 reports the half-year and the year through fields of their own, and
  // m.Period keeps its initial values. With the "1 полугодие" box ticked, Half2010 is "X" and
  // Year2010 is a space.
  if (!Nova && Text(EditYear) == Edition.HalfYearsYear) {
    m.Half2010 = Mark(CheckBoxPeriod[1]);
    m.Year2010 = Mark(CheckBoxPeriod[3]);
  } else {
    for (size_t i = 0; i < 4; ++i)
      m.Period[i] = Mark(CheckBoxPeriod[i]);
  }
  // IniValuesRead ticks a corrected period whatever the type is, so this test keeps it out of an
  // initial document.
  if (CheckBoxKr->isChecked() || CheckBoxOt->isChecked()) {
    m.CorrYear = Text(EditYearK);
    for (size_t i = 0; i < 4; ++i)
      m.CorrPeriod[i] = Mark(CheckBoxPeriodK[i]);
  }
  return m;
}

// ADV-6-3 has one fixed name, so a new print goes to the same file. ADV-6-5 is named by its pack:
// " 7 " becomes "0007_A65.rtf", and StrRight holds the number to four characters.
std::string TFormAdv::PrintFileName() const {
  if (!Nova)
    return Edition.PathJob() + "ADV63.rtf";
  return Edition.PathJob() +
         StrRight(StrPadLeft(StrOfInt(IntOfStr(StrTrim(PackNumber))), '0', 4), 4) + "_A65.rtf";
}

// The marks are taken once, before printing starts. The lambda borrows them and the form by
// reference, so it must not be kept beyond this call.
void TFormAdv::BButtonRTFClick() {
  const TAdvMarks marks = Marks();
  setEnabled(false);
  // The button is disabled in its own right as well as through the form, so enabling the form
  // alone would not bring it back; both calls at the end are needed.
  BButtonRTF->setEnabled(false);
  RtfPrintRun({.FileName = PrintFileName(), .Viewer = Edition.Print()}, [&](TRtfPage &Page) {
    if (Nova)
      ADV65RtfWrite(*this, Page.File, marks);
    else
      ADV63RtfWrite(*this, Page.File, marks);
  });
  BButtonRTF->setEnabled(true);
  setEnabled(true);
}

} // namespace pfrlegacy

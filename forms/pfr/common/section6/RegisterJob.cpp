/*
 * Edits the register card of one pack. RecordToForm fills the form, RegisterCheck decides whether
 * it may be saved, and FormToRecord writes the fields back and moves the pack's card file when the
 * number has changed. That file is named from the pack number, so number and file must change
 * together; PachOld carries the stored number from the filling to the check. One form class serves
 * both registers: the corrective form has a period list and a registration number field, the
 * initial one has four check boxes, and code touching them must test Corrective first.
 */
#include "forms/pfr/common/section6/RegisterJob.h"

#include "forms/pfr/common/EdPfr.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/WrappedCaptions.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace pfr {

namespace {

const std::string CR = "\r";
// This array, PeriodBoxes and PeriodItems go in step: index 1 is 6, "1 полугодие" and "06 -
// полугодие". Reordering one of them would tie a caption to the wrong period.
constexpr int32_t PeriodMonths[] = {3, 6, 9, 12};
constexpr const char *PeriodBoxes[] = {"1 квартал", "1 полугодие", "9 месяцев", "год"};
constexpr const char *PeriodItems[] = {"03 - квартал", "06 - полугодие", "09 - 9 месяцев",
                                       "12 - год"};
// The type list of each editor; the corrective one names the initial type only to refuse it.
constexpr const char *IhodTypes[] = {"исходные"};
// The position in the list is the type number: the combo's index goes to InfoTypeText, and the
// result of PackKindOfText is set as the index. The order must therefore stay as it is.
constexpr const char *KrktTypes[] = {"исходные - Нет!!!", "корректирующие", "отменяющие"};
// Indexed by the type less one, so type 2 takes the second caption.
constexpr const char *GroupCaptions[] = {" Корректирующие", " Отменяющие"};

QLineEdit *EditMake(QWidget *Parent, const char *Name, const std::string &Hint = {}) {
  auto *e = new QLineEdit(Parent);
  e->setObjectName(QString::fromLatin1(Name));
  if (!Hint.empty())
    HintSet(e, Hint);
  return e;
}

// " 2015 " gives "2015"; "14" gives "0014", which RegisterCheck then refuses as a year before
// 2014.
std::string YearPadded(const std::string &Text) {
  return StrPadLeft(StrOfInt(IntOfStr(StrTrim(Text))), '0', 4);
}

// Brings the field's text to two decimals, so "12.5" is stored as "12.50".
std::string Amount(const QLineEdit *Edit) {
  return StrTrim(StrOfFloat(2, FloatOfStr(TextOf(Edit))));
}

// An empty style sheet restores the normal background; the button colour marks a field that takes
// no input.
void Colour(QWidget *W, bool Window) {
  W->setStyleSheet(Window ? QString() : QStringLiteral("background-color: palette(button);"));
}

} // namespace

// The function passed in turns a candidate number into its card file name, which lets the search
// take the files into account as well as the registers. The number left in n is dropped; callers
// get the text.
std::string Section6PackNumberNew(TSection6Edition &Edition) {
  int32_t n = 0;
  return pfrlegacy::PackNumberFreeOf(Edition, false, n, [&Edition](const std::string &Number) {
    return Edition.PackFile(Number);
  });
}

TFormRegisterJob::TFormRegisterJob(TSection6Edition &Edition, bool Corrective, QWidget *Owner)
    : TLxFormMain(Owner), Edition(Edition), Corrective(Corrective) {
  setObjectName(Corrective ? QStringLiteral("FormKrktJob") : QStringLiteral("FormIhodJob"));
  setMinimumSize(540, Corrective ? 340 : 300);
  resize(Corrective ? 600 : 620, Corrective ? 340 : 300);
  auto *layout = new QVBoxLayout(this);
  auto *top = new QGridLayout;
  layout->addLayout(top);
  EditPach = EditMake(this, "EditPach", "Номер пачки");
  top->addWidget(new QLabel(CpToQt("Номер пачки(файл)"), this), 0, 0);
  top->addWidget(EditPach, 0, 1);
  ComboBoxSv = new QComboBox(this);
  ComboBoxSv->setObjectName(QStringLiteral("ComboBoxSv"));
  if (Corrective)
    for (const char *t : KrktTypes)
      ComboBoxSv->addItem(CpToQt(t));
  else
    for (const char *t : IhodTypes)
      ComboBoxSv->addItem(CpToQt(t));
  // Locked at first; ticking CheckBoxEn unlocks it, and FormShow does so for a new pack.
  ComboBoxSv->setEnabled(false);
  top->addWidget(new QLabel(CpToQt("Тип сведений"), this), 1, 0);
  top->addWidget(ComboBoxSv, 1, 1);

  GroupBoxPeriod = new QGroupBox(this);
  GroupBoxPeriod->setObjectName(QStringLiteral("GroupBoxPeriod"));
  auto *period = new QHBoxLayout(GroupBoxPeriod);
  EditYear = EditMake(GroupBoxPeriod, "EditYear");
  EditUpperCaseSet(EditYear);
  if (Corrective) {
    period->addWidget(new QLabel(CpToQt("Год"), GroupBoxPeriod));
    period->addWidget(EditYear);
    period->addWidget(new QLabel(CpToQt("Период"), GroupBoxPeriod));
    ComboBoxPeriod = new QComboBox(GroupBoxPeriod);
    ComboBoxPeriod->setObjectName(QStringLiteral("ComboBoxPeriod"));
    for (const char *i : PeriodItems)
      ComboBoxPeriod->addItem(CpToQt(i));
    // Adding items to an empty combo box selects the first one, so the choice is cleared here;
    // otherwise 03 would look chosen before RecordToForm sets the period.
    ComboBoxPeriod->setCurrentIndex(-1);
    period->addWidget(ComboBoxPeriod);
    LabelKorrRNR = new QLabel(CpToQt("РНР в корректируемый период"), GroupBoxPeriod);
    LabelKorrRNR->setObjectName(QStringLiteral("LabelKorrRNR"));
    period->addWidget(LabelKorrRNR);
    EditKorrRNR = EditMake(GroupBoxPeriod, "EditKorrRNR",
                           "Регистрационный номер работодателя в корректируемый период (Формат "
                           "\"999-999-999999\")");
    EditUpperCaseSet(EditKorrRNR);
    // Twelve bare digits take their dashes when the user leaves the field (house decision 10).
    EditExitSet(EditKorrRNR,
                [this](QWidget *) { TextSet(EditKorrRNR, PfrRegNumDashed(TextOf(EditKorrRNR))); });
    period->addWidget(EditKorrRNR);
    LabelKorrRNRinfo = new QLabel(QStringLiteral("0"), GroupBoxPeriod);
    LabelKorrRNRinfo->setObjectName(QStringLiteral("LabelKorrRNRinfo"));
    period->addWidget(LabelKorrRNRinfo);
    // Shows the length of the text as it is typed; a complete number in the form "999-999-999999"
    // has 14 characters.
    connect(EditKorrRNR, &QLineEdit::textChanged, this, [this] {
      LabelKorrRNRinfo->setText(CpToQt(StrOfInt(int32_t(TextOf(EditKorrRNR).size()))));
    });
  } else {
    for (int i = 0; i < 4; ++i) {
      auto *box = new QCheckBox(CpToQt(PeriodBoxes[i]), GroupBoxPeriod);
      box->setObjectName(CpToQt("CheckBox" + StrOfInt(PeriodMonths[i])));
      CheckBoxPeriod[size_t(i)] = box;
      period->addWidget(box);
      // At most one ticked.
      connect(box, &QCheckBox::toggled, this, [this, i](bool On) {
        // Clearing the others fires their toggled signals with On false, which stop at this test,
        // so the handlers do not chase one another. Unticking the ticked box leaves none, and
        // PeriodCode then answers with an empty text.
        if (On)
          for (int j = 0; j < 4; ++j)
            if (j != i)
              CheckBoxPeriod[size_t(j)]->setChecked(false);
      });
    }
    period->addWidget(new QLabel(CpToQt("Календарного года"), GroupBoxPeriod));
    period->addWidget(EditYear);
  }
  layout->addWidget(GroupBoxPeriod);

  auto *sums = new QGridLayout;
  layout->addLayout(sums);
  // Edit is a reference to the form's own pointer, so the assignment to row.Edit in the loop sets
  // the member itself.
  struct {
    QLineEdit *&Edit;
    const char *Name, *Caption;
  } rows[] = {
      {EditPachSum, "EditPachSum",
       "Сведения о базе для начисления страховых взносов на обязательное пенсионное страхование "
       "с сумм выплат и иных вознаграждений, не превышающих предельную величину базы для "
       "начисления страховых взносов, содержащиеся в пачке документов (руб. коп.)"},
      {EditPachNach, "EditPachNach",
       "Сведения о начисленных страховых взносах с сумм, не превышающих предельную величину базы "
       "для начисления страховых взносов, содержащихся в пачке документов (руб. коп.)"},
      {EditKol, "EditKol", "Сведения о количестве застрахованных лиц в пачке документов"},
      {EditPachDon, "EditPachDon",
       "Сумма доначисленных страховых взносов на обязательное пенсионное страхование (руб. "
       "коп.)"},
  };
  int r = 0;
  for (auto &row : rows) {
    // The addresses of the members are compared, not the widgets, which are yet to be made at this
    // point. The initial form gets no field for additional contributions, so other methods touch
    // EditPachDon under Corrective alone.
    if (!Corrective && &row.Edit == &EditPachDon)
      continue;
    row.Edit = EditMake(this, row.Name);
    auto *label = new QLabel(CpToQt(row.Caption), this);
    label->setWordWrap(true);
    sums->addWidget(label, r, 0);
    sums->addWidget(row.Edit, r++, 1);
    // The head count takes whole numbers; the other rows are amounts and get the amount filter and
    // format.
    if (row.Edit == EditKol) {
      EditKeyPressSet(EditKol, EditKeyDigits);
      EditExitSet(EditKol, EditIntegerNormalize);
    } else {
      EditKeyPressSet(row.Edit, EditKeyAmount);
      EditExitSet(row.Edit, EditAmountNormalize);
    }
  }
  EditKeyPressSet(EditYear, EditKeyDigits);
  EditExitSet(EditYear, [this](QWidget *) { EditYearExit(); });

  CheckBoxEn = new QCheckBox(CpToQt("Разрешить исправление"), this);
  CheckBoxEn->setObjectName(QStringLiteral("CheckBoxEn"));
  layout->addWidget(CheckBoxEn);
  connect(CheckBoxEn, &QCheckBox::toggled, this, [this] { CheckBoxEnClick(); });
  // Connected after the items were added, so filling the list does not call the handler.
  // RecordToForm calls it explicitly.
  connect(ComboBoxSv, &QComboBox::currentIndexChanged, this, [this] { ComboBoxSvChange(); });
  layout->addWidget(LxSaveCancelPanel(this, [this] { return RegisterCheck(); }));
  layout->addWidget(StatusBarLx);
  // The two buttons are made by LxSaveCancelPanel, so they can be found by name once it has run;
  // showEvent needs BitBtnCancel.
  BitBtnOK = findChild<QPushButton *>(QStringLiteral("BitBtnOK"));
  BitBtnCancel = findChild<QPushButton *>(QStringLiteral("BitBtnCancel"));
}

void TFormRegisterJob::showEvent(QShowEvent *event) {
  TLxFormMain::showEvent(event);
  // The sums' captions wrap, and the window grows past its designed height to show them whole
  // (fault mended: at that height each was cut, hiding which sum its field takes).
  WrappedCaptionsFit(this);
  // A disabled field cannot take the focus, so the cancel button gets it instead.
  if (EditPach->isEnabled())
    EditPach->setFocus();
  else
    BitBtnCancel->setFocus();
}

void TFormRegisterJob::CheckBoxEnClick() { ComboBoxSv->setEnabled(CheckBoxEn->isChecked()); }

void TFormRegisterJob::EditYearExit() { TextSet(EditYear, YearPadded(TextOf(EditYear))); }

// Answers the period as text, "06" for the box at index 1. An empty text means that none is
// chosen, and RegisterCheck refuses to save it.
std::string TFormRegisterJob::PeriodCode() const {
  if (Corrective) {
    std::string code;
    ComboCodeGet(ComboBoxPeriod, "", code);
    return code;
  }
  for (int i = 0; i < 4; ++i)
    if (CheckBoxPeriod[size_t(i)]->isChecked())
      return CodeTwoDigits(StrOfInt(PeriodMonths[i]));
  return "";
}

void TFormRegisterJob::PeriodShow(const std::string &Period) {
  const std::string code = CodeTwoDigits(Period);
  if (Corrective) {
    ComboBoxPeriod->setCurrentIndex(ComboCodeFind(ComboBoxPeriod, code));
    return;
  }
  // All boxes are cleared first, so a code that matches none of the four periods leaves none
  // ticked rather than the previous one.
  for (int i = 0; i < 4; ++i)
    CheckBoxPeriod[size_t(i)]->setChecked(false);
  // Compared as numbers, so "06" finds 6.
  for (int i = 0; i < 4; ++i)
    if (IntOfStr(code) == PeriodMonths[i])
      CheckBoxPeriod[size_t(i)]->setChecked(true);
}

// Types 1 and 2 open the period controls for input. Type 0, and equally an index of -1 when
// nothing is chosen, locks them and puts the report's own year and period in place of what was
// entered.
void TFormRegisterJob::ComboBoxSvChange() {
  const int index = ComboBoxSv->currentIndex();
  const bool other = index >= 1;
  GroupBoxPeriod->setTitle(CpToQt(
      other ? std::string(index <= 2 ? GroupCaptions[index - 1] : " ИНЫЕ") + " сведения за период "
            : std::string(" Исходные сведения за период ")));
  std::vector<QWidget *> period = {EditYear};
  if (Corrective)
    period.insert(period.end(), {ComboBoxPeriod, LabelKorrRNR, LabelKorrRNRinfo, EditKorrRNR});
  else
    period.insert(period.end(), CheckBoxPeriod.begin(), CheckBoxPeriod.end());
  // The list holds just the controls this form has built, which is why it is put together by
  // Corrective above.
  for (QWidget *w : period)
    w->setEnabled(other);
  Colour(EditYear, other);
  if (Corrective)
    Colour(EditKorrRNR, other);
  if (!other) {
    const TPfrReport &report = Edition.Report();
    TextSet(EditYear, report.ReportYear);
    PeriodShow(report.ReportPeriod);
  }
}

// Answers false so that a check can return the call itself. With a null or disabled widget the
// focus stays where it was.
bool TFormRegisterJob::Refuse(const std::string &Text, QWidget *Focus) {
  MsgOK("Внимание!", Text, "Вернуться");
  if (Focus && Focus->isEnabled())
    Focus->setFocus();
  return false;
}

// Looks for another pack with this number in a register file; a file that does not exist holds
// none. OwnCode is the card being edited, which must not clash with itself. With an empty OwnCode
// any card found counts as a clash.
bool TFormRegisterJob::NumberTaken(const std::string &File, const TRegisterTable &Table,
                                   const std::string &Number, const std::string &OwnCode) {
  if (!OsFileExists(File))
    return false;
  TRegisterUse other(Table);
  other.FileNameSet(File);
  std::string code;
  return other.CodeOfValueDefFind(0, "ПАЧ", Number, "", code) && !code.empty() && code != OwnCode;
}

bool TFormRegisterJob::RegisterCheck() {
  // The fields are normalised before they are checked, so the checks see the text in the form it
  // will be stored in. They then run from the number to the period and stop at the first refusal.
  EditYearExit();
  TextSet(EditPach, PackNumberTextFormat(TextTrimmedOf(EditPach)));
  for (QLineEdit *e : {EditPachSum, EditPachNach})
    EditAmountNormalize(e);
  EditIntegerNormalize(EditKol);
  const std::string number = TextOf(EditPach);
  const TPfrReport &report = Edition.Report();
  if (IntOfStr(number) == 0)
    return Refuse(CR + "Номер пачки должен быть указан обязательно!" + CR, EditPach);
  // The card file's name depends on the number alone: no pack of either register may share it.
  const std::string own = Use ? Use->FileName() : std::string();
  const bool inOwn = Use && NumberTaken(own, Corrective ? KrktTable : IhodTable, number, Code);
  const std::string otherFile = Corrective ? Edition.FileIhod() : Edition.FileKrkt();
  // If both names lead to one file, the second search is skipped: it passes no own code and would
  // report the edited pack as its own double.
  const bool inOther =
      !OsSameFile(otherFile, own) &&
      NumberTaken(otherFile, Corrective ? IhodTable : KrktTable, number, std::string());
  if (inOwn || inOther)
    return Refuse(CR + "Пачка с номером " + number + " уже существует!" + CR + CR +
                      "Номера пачек не должны совпадать!" + CR,
                  EditPach);
  // A renumbered pack never takes over the card file another number left behind: deleting it
  // to make room would lose the persons it holds.
  if (!PachOld.empty() && IntOfStr(PachOld) != 0 && PackNumberTextFormat(PachOld) != number &&
      OsFileExists(Edition.PackFile(number)))
    return Refuse(CR + "Файл сведений пачки " + number + " уже существует:" + CR + "\"" + number +
                      "s.LXB\"" + CR + CR + "Укажите другой номер пачки!" + CR,
                  EditPach);
  if (ComboBoxSv->currentIndex() < 0)
    return Refuse(CR + "\"Тип сведений\" не указан!" + CR + CR +
                      "Нужно выбрать \"Тип сведений\" из списка!" + CR,
                  ComboBoxSv);
  // The initial type stands in the corrective list to keep the type numbers in step, so it can be
  // picked and has to be turned away here.
  if (Corrective && ComboBoxSv->currentIndex() == 0)
    return Refuse(CR + "\"Тип сведений\" не может быть \"Исходные\"!" + CR + CR +
                      "Только \"Корректирующие\" или \"Отменяющие\"!" + CR,
                  ComboBoxSv);
  const std::string year = TextOf(EditYear);
  if (IntOfStr(year) < 2014)
    return Refuse(CR + "Год указан неверно: " + year + "!" + CR + CR +
                      "Год не может быть меньше 2014!" + CR,
                  EditYear);
  const std::string period = PeriodCode();
  if (period.empty())
    return Refuse(CR + "Период не указан!" + CR,
                  Corrective ? static_cast<QWidget *>(ComboBoxPeriod) : CheckBoxPeriod[0]);
  // What follows compares the pack with the report's period, which an initial pack shares by
  // definition, so its check ends here.
  if (!Corrective)
    return true;
  const int32_t y = IntOfStr(year), ry = IntOfStr(report.ReportYear);
  // In a report for 2015, period 06, the entries 2015/03 and 2014/12 pass, while 2015/06 and
  // 2015/09 are refused. When the first period is chosen no earlier one is left in that year, so
  // the focus goes to the year instead of the period.
  if (y > ry || (y == ry && IntOfStr(period) >= IntOfStr(report.ReportPeriod)))
    return Refuse(CR + "Для \"корректирующих\" / \"отменяющих\" сведений" + CR +
                      "можно указать только ПРЕДЫДУЩИЕ периоды!" + CR,
                  y > ry || ComboBoxPeriod->currentIndex() == 0
                      ? static_cast<QWidget *>(EditYear)
                      : static_cast<QWidget *>(ComboBoxPeriod));
  // The number as the pack keeps it (house decision 10).
  const std::string rnr = PfrRegNumDashed(TextOf(EditKorrRNR));
  // A question rather than a refusal: mrOK stands for "Вернуться" and stops the save, while
  // "Оставить так" lets the number through. An empty field or a number different from the report's
  // raises no question.
  if (!rnr.empty() && rnr == report.ReportRegNumber &&
      MsgOKCancel(
          "Внимание!",
          CR + "Поле \"РНР в корректируемый период\"" + CR +
              "заполняется только в том случае, если" + CR + "в период, за который подаются" + CR +
              "корректирующие / отменяющие сведения," + CR +
              "РНР (Регистрационный номер страхователя)" + CR + "отличался от текущего \"" +
              report.ReportRegNumber + "\"!" + CR + CR + "Очистите это поле или укажите РНР," + CR +
              "действовавший в период \"" + period + " - " + year + "\"." + CR,
          "Вернуться", "Оставить так") == mrOK) {
    EditKorrRNR->setFocus();
    return false;
  }
  return true;
}

// Hands the base job the question about the card file of a deleted pack; Name is put between the
// quotation marks.
TRegisterJob::TRegisterJob(TSection6Edition &Edition)
    : TPackFileJob([](const std::string &Name) {
        return CR + "Пачка удалена из списка." + CR +
               "Удалить файл, содержащий сведения пачки:" + CR + "\"" + Name + "\"?" + CR + CR +
               "Рекомендуется удалить ненужный файл." + CR;
      }),
      Edition(Edition) {}

// Runs before the form is shown. A new pack may choose its type at once, while for an existing one
// CheckBoxEn has to be ticked first. The signals are blocked because ComboBoxSv has already been
// set to the matching state.
int TRegisterJob::FormShow(int32_t Kind, TLxForm *Form, bool IsNew) {
  if (auto *f = dynamic_cast<TFormRegisterJob *>(Form)) {
    f->ComboBoxSv->setEnabled(IsNew);
    f->CheckBoxEn->blockSignals(true);
    f->CheckBoxEn->setChecked(IsNew);
    f->CheckBoxEn->blockSignals(false);
  }
  return TLxBVisItJobIt::FormShow(Kind, Form, IsNew);
}

// The base class fills the form first, then the pack's own fields are set over it. A form of
// another class is left to the base.
void TRegisterJob::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::RecordToForm(Kind, Record, Form, Auto);
  auto *f = dynamic_cast<TFormRegisterJob *>(Form);
  if (!f)
    return;
  const auto value = [&](const char *Key) { return StrTrim(Record.FieldGet(Key, "")); };
  const TPfrReport &report = Edition.Report();
  // Kept as stored, and empty for a new pack; RegisterCheck compares it with the entered number to
  // notice a renumbering.
  f->PachOld = value("ПАЧ");
  // A new pack is offered a number from Section6PackNumberNew; a stored one is shown in the common
  // number format.
  TextSet(f->EditPach,
          f->PachOld.empty() ? Section6PackNumberNew(Edition) : PackNumberTextFormat(f->PachOld));
  if (f->Corrective) {
    // FieldCount tells a missing field from an empty one. A missing type becomes "корректирующие",
    // and a missing year or period is taken from the report, while a field that is present is used
    // even if it is empty.
    const std::string svd = (Record.FieldCount("СВД") > 0) ? value("СВД") : "корректирующие";
    const int32_t type = pfrlegacy::PackKindOfText(svd);
    f->ComboBoxSv->setCurrentIndex(type);
    TextSet(f->EditYear, (Record.FieldCount("ГОД") > 0) ? value("ГОД") : report.ReportYear);
    f->PeriodShow((Record.FieldCount("ПЕР") > 0) ? StrPadLeft(value("ПЕР"), '0', 2)
                                                 : report.ReportPeriod);
    TextSet(f->EditKorrRNR, value("кРНР"));
    TextSet(f->EditPachDon, value("Ндо"));
  } else
    f->ComboBoxSv->setCurrentIndex(0);
  TextSet(f->EditPachSum, value("СУМ"));
  TextSet(f->EditPachNach, value("НАЧ"));
  TextSet(f->EditKol, value("КОЛ"));
  // Called explicitly because setting an index that is already current sends no signal: in the
  // initial form it is 0 from the start, and the title, locks and period would not be set. For
  // type 0 this also replaces the year and period filled in above.
  f->ComboBoxSvChange();
}

void TRegisterJob::FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::FormToRecord(Kind, Record, Form, Auto);
  auto *f = dynamic_cast<TFormRegisterJob *>(Form);
  if (!f)
    return;
  // The old number must be read before "ПАЧ" is overwritten, or the name of the file to move could
  // no longer be derived.
  const std::string oldPach = StrTrim(Record.FieldGet("ПАЧ", ""));
  // A pack without a number, or with number 0, has no old file; the empty name ends the method
  // before the move.
  const std::string oldFile = IntOfStr(oldPach) != 0 ? Edition.PackFile(oldPach) : "";
  const std::string pach = PackNumberTextFormat(TextTrimmedOf(f->EditPach));
  Record.FieldSet("ПАЧ", pach);
  // The index is stored as its type text, which RecordToForm turns back into an index with
  // PackKindOfText.
  Record.FieldSet("СВД", InfoTypeText(f->ComboBoxSv->currentIndex()));
  Record.FieldSet("ГОД", TextTrimmedOf(f->EditYear));
  Record.FieldSet("ПЕР", f->PeriodCode());
  if (f->Corrective) {
    // Kept with its dashes, as the pack's file gives it to the fund (house decision 10).
    Record.FieldSet("кРНР", PfrRegNumDashed(TextTrimmedOf(f->EditKorrRNR)));
    Record.FieldSet("Ндо", Amount(f->EditPachDon));
  }
  Record.FieldSet("СУМ", Amount(f->EditPachSum));
  Record.FieldSet("НАЧ", Amount(f->EditPachNach));
  Record.FieldSet("КОЛ", TextTrimmedOf(f->EditKol));
  const std::string newFile = Edition.PackFile(pach);
  // A new pack, or one whose file name stays the same, needs no move.
  if (oldFile.empty() || oldFile == newFile)
    return;
  LogWrite(0, "- новый номер пачки: " + pach);
  // The record already holds the new number at this point. When the move fails or the target
  // exists, the number is put back; after any other result the new one stays.
  const pfrlegacy::TPackRename renamed = pfrlegacy::PackFileMove(oldFile, newFile);
  if (renamed == pfrlegacy::TPackRename::Failed ||
      renamed == pfrlegacy::TPackRename::TargetExists) {
    // The cards stay under the old name, so the pack keeps its old number: under the new one
    // it would lose sight of every card it holds.
    Record.FieldSet("ПАЧ", PackNumberTextFormat(oldPach));
    // The message names both files. The sums, type and period keep the values just entered,
    // because the number is the one field put back.
    MsgOK("Внимание",
          CR + "Ошибка переименования файла:" + CR + "\"" + PackNumberTextFormat(oldPach) +
              "s.LXB\" в \"" + pach + "s.LXB\"!" + CR,
          "Продолжить");
  }
}

// Derives the file from the number in the record, not from the form, so it needs no open editor.
std::string TRegisterJob::PackFileOf(TLxBase &Record) {
  return Edition.PackFile(StrTrim(Record.FieldGet("ПАЧ", "")));
}

} // namespace pfr

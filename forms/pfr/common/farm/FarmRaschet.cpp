#include "forms/pfr/common/farm/FarmRaschet.h"

#include "forms/pfr/common/farm/FarmMain.h"

#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

namespace pfrfarm {

void FarmRowDateLoad(TLxField &Field, TLxBInfo &Record) {
  const std::string ymd = Field.Value(Record);
  Field.TextSet(YMDToDateText(ymd, ""));
}

void FarmRowDateSave(TLxField &Field, TLxBInfo &Record) {
  Record.FieldSet(Field.Key(), DateTextToYMD(StrTrim(Field.Text()), ""));
}

namespace {

const char *const SnilsPattern = "999-999-999 99";
// A note's text until its field's change handler first runs.
const char *const NoteUnset = "___";

// The SNILS note shows the pattern for a number of the wrong length: the notes' column is as
// wide as it.
pfr::TPfrRowEdition PatternWide(pfr::TPfrRowEdition Rows) {
  Rows.InfoLongest = SnilsPattern;
  return Rows;
}

} // namespace

void FarmRowSnils(TLxField &Field) {
  const int32_t code = SNILSCheck(Field.Text());
  if (Field.Info)
    Field.Info->setText(CpToQt(code == -1 ? SnilsPattern : SNILSCheckMessage(Field.Text(), code)));
}

TFormSmallRaschet::TFormSmallRaschet(const char *Name, const TFarmRaschetEdition &Edition)
    : TFormPfrRow(Name, PatternWide(Edition.Rows)), Edition(Edition) {
  BitBtnCalc = LxButtonMake(PanelMain, "BitBtnCalc", "Рас&чет", "");
  Fields.Place(BitBtnCalc, 0, Edition.CalcLine, 1);
  Fields.TabOrderSet();
  connect(BitBtnCalc, &QPushButton::clicked, this, [this] { BitBtnCalcClick(); });
  if (auto *snils = findChild<QLabel *>(QStringLiteral("LabelSNILSInfo")))
    snils->setText(CpToQt(NoteUnset));
  // The sums' long headings break into lines: unbroken they held the dialog wider than its
  // minimum width, and a smaller screen cut the fields off. The rows scroll: together they
  // stand higher than the dialog's minimum, which squeezed the edits and cut the headings
  // (fault mended).
  RowsScroll("ScrollBoxMain", 0);
  // Up and down only: the rows keep their whole width beside the bar.
  findChild<QScrollArea *>(QStringLiteral("ScrollBoxMain"))
      ->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  if (Edition.OKAtLeft)
    if (auto *buttons = qobject_cast<QHBoxLayout *>(BitBtnOK->parentWidget()->layout())) {
      buttons->removeWidget(BitBtnOK);
      buttons->insertWidget(0, BitBtnOK);
      buttons->setContentsMargins(4, 4, 4, 4);
    }
  if (Edition.SumsNormalized)
    ExitsSet(Edition.Sums, EditAmountNormalize);
  for (const std::string &s : Edition.Sums)
    EditKeyPressSet(Edit(s), EditKeyAmount);
  for (const auto &[edit, note] : Edition.Dates) {
    QLineEdit *e = Edit(edit);
    auto *label = findChild<QLabel *>(CpToQt(note));
    EditKeyPressSet(e, DateKeyFilter);
    connect(e, &QLineEdit::textChanged, this, [e, label] {
      if (label)
        label->setText(CpToQt(WeekdayNameOfDate(TextOf(e), "ДД.ММ.ГГГГ")));
    });
  }
}

void TFormSmallRaschet::Prepare() {
  // The dialog opens with every row in view, the broken headings at their lines' height for
  // the width it opens with; only a smaller dialog scrolls its rows.
  if (auto *scroll = findChild<QScrollArea *>(QStringLiteral("ScrollBoxMain"))) {
    ensurePolished();
    const QMargins m = layout()->contentsMargins();
    const QSize panel = PanelMain->sizeHint();
    const int width = std::max(sizeHint().width(), panel.width() + m.left() + m.right());
    // The area scrolls while it is lower than the rows' least height; the headings' lines are
    // counted beside a scroll bar, so that a bar the area might show does not break them again.
    const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    int rows = std::max(panel.height(), PanelMain->minimumSizeHint().height());
    if (PanelMain->hasHeightForWidth())
      rows = std::max(rows, PanelMain->heightForWidth(width - m.left() - m.right() - bar));
    resize(width, sizeHint().height() - scroll->sizeHint().height() + rows);
  }
  // The insurance number's note changes only with its text: a dialog opened without a number
  // keeps the unset note, as loading checked every field.
  if (auto *snils = findChild<QLabel *>(QStringLiteral("LabelSNILSInfo")))
    if (QLineEdit *e = Edit("EditSNILS"); e && e->text().isEmpty())
      snils->setText(CpToQt(NoteUnset));
  // Both notes are shown for the dates loaded.
  for (const auto &[edit, note] : Edition.Dates)
    if (auto *label = findChild<QLabel *>(CpToQt(note)))
      label->setText(CpToQt(WeekdayNameOfDate(TextOf(Edit(edit)), "ДД.ММ.ГГГГ")));
}

bool TFormSmallRaschet::ValuesCheck() { return !Edition.Check || Edition.Check(*this); }

void TFormSmallRaschet::BitBtnCalcClick() {
  if (Edition.Calc)
    Edition.Calc(*this);
}

std::string TFormSmallRaschet::Ymd(const std::string &Name, const std::string &Default) {
  return DateTextToYMD(Text(Name), Default);
}

std::vector<TLxFieldRow> FarmMemberRows(std::initializer_list<TLxFieldRow> Sums) {
  // clang-format off
  std::vector<TLxFieldRow> rows = {
    {.Name = "EditName0", .Label = "LabelName0", .Caption = "Фамилия",
     .Hint = "Фамилия члена крестьянского (фермерского) хозяйства", .Line = 0, .Key = "П22_И0"},
    {.Name = "EditName1", .Label = "LabelName1", .Caption = "Имя",
     .Hint = "Имя члена крестьянского (фермерского) хозяйства", .Line = 1, .Key = "П22_И1"},
    {.Name = "EditName2", .Label = "LabelName2", .Caption = "Отчество",
     .Hint = "Отчество члена крестьянского (фермерского) хозяйства", .Line = 2, .Key = "П22_И2"},
    {.Name = "EditSNILS", .Label = "LabelSNILS", .Caption = "СНИЛС", .Info = "LabelSNILSInfo",
     .Line = 3, .Check = FarmRowSnils, .Key = "П22_НС"},
    {.Name = "EditYearBorn", .Label = "LabelYearBorn", .Caption = "Год рождения", .Line = 4,
     .Keys = EditKeyDigits, .Key = "П22_ГР"},
    {.Name = "EditDateBegin", .Label = "LabelDateBegin", .Caption = "Дата начала периода",
     .Info = "LabelDateBeginInfo", .Line = 6, .Key = "П22_Д1", .Load = FarmRowDateLoad,
     .Save = FarmRowDateSave},
    {.Name = "EditDateEnd", .Label = "LabelDateEnd", .Caption = "Дата окончания периода",
     .Info = "LabelDateEndInfo", .Line = 7, .Key = "П22_Д2", .Load = FarmRowDateLoad,
     .Save = FarmRowDateSave},
  };
  // clang-format on
  rows.insert(rows.end(), Sums.begin(), Sums.end());
  return rows;
}

std::vector<TFarmColumn> FarmMemberColumns(int YearWeight,
                                           std::initializer_list<TFarmColumn> Sums) {
  using L = TLxTotalMode;
  std::vector<TFarmColumn> c = {
      {" Фамилия ", "П22_И0", " ШШШШШШШШШ ", 15, TFarmSort::Text, L::Rows},
      {" Имя ", "П22_И1", " ШШШШШШ "},
      {" Отчество ", "П22_И2", " ШШШШШШШШШ "},
      {" СНИЛС ", "П22_НС", " 000-000-000 00 "},
      {" Год рождения ", "П22_ГР", " 9999 ", YearWeight},
      {"Дата начала периода ", "П22_Д1", " 00.00.0000 ", 0, TFarmSort::Text, L::None,
       TLxAlign::Left, true},
      {"Дата окончания периода", "П22_Д2", " 00.00.0000 ", 0, TFarmSort::Text, L::None,
       TLxAlign::Left, true},
  };
  c.insert(c.end(), Sums.begin(), Sums.end());
  return c;
}

bool FarmMemberNeeded(TFormSmallRaschet &D, bool InYear, const std::vector<std::string> &Sums,
                      const std::vector<std::pair<std::string, std::string>> &Needed) {
  std::vector<std::string> trimmed = {"EditName0",    "EditName1",     "EditName2",  "EditSNILS",
                                      "EditYearBorn", "EditDateBegin", "EditDateEnd"};
  trimmed.insert(trimmed.end(), Sums.begin(), Sums.end());
  D.Trimmed(trimmed);
  const auto need = [&D](const std::string &Name, const std::string &Text) {
    return D.Text(Name).empty() ? D.RefusedOK("Внимание", Text, D.Edit(Name)) : true;
  };
  const auto inYear = [&D, InYear](const std::string &Name, const std::string &What) {
    if (!InYear || StrLeft(D.Ymd(Name, ""), 4) == D.ReportYear)
      return true;
    return D.RefusedOK("Внимание",
                       "\r\"" + What + "\" указана неверно!\r\rГод должен быть: " + D.ReportYear +
                           "!\r",
                       D.Edit(Name));
  };
  if (!need("EditName0", "\rНе указана \"Фамилия\"!\r") ||
      !need("EditName1", "\rНе указано \"Имя\"!\r") ||
      !need("EditName2", "\rНе указано \"Отчество\"!\r") ||
      !need("EditSNILS", "\rНе указан \"Страховой номер индивидуального лицевого счета\"!\r") ||
      !need("EditYearBorn", "\rНе указан \"Год рождения\"!\r") ||
      !need("EditDateBegin", "\rНе указана \"Дата начала периода\"!\r") ||
      !inYear("EditDateBegin", "Дата начала периода") ||
      !need("EditDateEnd", "\rНе указана \"Дата окончания периода\"!\r") ||
      !inYear("EditDateEnd", "Дата окончания периода"))
    return false;
  for (const auto &[name, text] : Needed)
    if (!need(name, text))
      return false;
  return true;
}

std::function<bool(TFarmMain &, TLxBInfo &)> FarmMemberEditor(const TFarmRaschetEdition &Dialog) {
  return [&Dialog](TFarmMain &F, TLxBInfo &Row) {
    TFormSmallRaschet d("FormSmallRaschet", Dialog);
    d.ReportYear = FarmPadded(F.Text("EditYear"), 4);
    return d.Execute(Row);
  };
}

} // namespace pfrfarm

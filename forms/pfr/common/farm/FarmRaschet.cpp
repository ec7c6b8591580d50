#include "forms/pfr/common/farm/FarmRaschet.h"

#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxCheck.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pfrfarm {

void FarmRowDateLoad(TLxField &Field, TLxBInfo &Record) {
  const std::string ymd = Field.Value(Record);
  Field.TextSet(YMDToDateText(ymd, ""));
}

void FarmRowDateSave(TLxField &Field, TLxBInfo &Record) {
  Record.FieldSet(Field.Key(), DateTextToYMD(StrTrim(Field.Text()), ""));
}

void FarmRowSnils(TLxField &Field) {
  const int32_t code = SNILSCheck(Field.Text());
  if (Field.Info)
    Field.Info->setText(
        CpToQt(code == -1 ? "999-999-999 99" : SNILSCheckMessage(Field.Text(), code)));
}

TFormSmallRaschet::TFormSmallRaschet(const char *Name, const TFarmRaschetEdition &Edition)
    : TFormPfrRow(Name, Edition.Rows), Edition(Edition) {
  BitBtnCalc = LxButtonMake(PanelMain, "BitBtnCalc", "Рас&чет", "");
  Fields.Place(BitBtnCalc, 0, Edition.CalcLine, 1);
  Fields.TabOrderSet();
  connect(BitBtnCalc, &QPushButton::clicked, this, [this] { BitBtnCalcClick(); });
  ExitsSet(Edition.Sums, EditAmountNormalize);
  for (const std::string &s : Edition.Sums)
    EditKeyPressSet(Edit(s), EditKeyAmount);
  for (const auto &[edit, note] : Edition.Dates) {
    QLineEdit *e = Edit(edit);
    auto *label = findChild<QLabel *>(CpToQt(note));
    EditKeyPressSet(e, DateKeyFilter);
    connect(e, &QLineEdit::textChanged, this, [e, label] {
      if (label)
        label->setText(CpToQt(WeekdayNameOfDate(TextTrimmedOf(e), "ДД.ММ.ГГГГ")));
    });
  }
}

void TFormSmallRaschet::Prepare() {
  // Both notes are shown for the dates loaded.
  for (const auto &[edit, note] : Edition.Dates)
    if (auto *label = findChild<QLabel *>(CpToQt(note)))
      label->setText(CpToQt(WeekdayNameOfDate(TextTrimmedOf(Edit(edit)), "ДД.ММ.ГГГГ")));
}

bool TFormSmallRaschet::ValuesCheck() { return !Edition.Check || Edition.Check(*this); }

void TFormSmallRaschet::BitBtnCalcClick() {
  if (Edition.Calc)
    Edition.Calc(*this);
}

std::string TFormSmallRaschet::Ymd(const std::string &Name, const std::string &Default) {
  return DateTextToYMD(StrTrim(Text(Name)), Default);
}

} // namespace pfrfarm

#pragma once
// The Section 2 page editor "Раздел 2" of the 2012 and 2013 forms: one activity with its service
// codes by OKUN at one place for one quarter, the month buttons filling whole months, "080" K1
// of the year, "100" and "110" the tax base and tax with those forms' number rules. "Сохранить"
// closes only when the page check passes or the user keeps what it found. The window stores
// nothing: the page list fills it and takes the page back.
#include "forms/envd/common/Page13.h"
#include "forms/envd/common/PageEditor.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class THeadVar;

namespace envd {

class TFormStranicaOf2013 : public TPageEditor {
public:
  // Okato: the 2012 form, its code named OKATO and not asked about its length.
  TFormStranicaOf2013(QWidget *Owner, bool Okato);

  // The templates folder and the viewer the OKUN help is found and shown with.
  const THeadVar *Globals = nullptr;

  void PageSet(const TPage13 &Page);
  TPage13 Page() const;
  bool Execute() override;

  void ActivityChange() override;
  void MonthClick(int Month);
  void K1Click();
  void Line100Click();
  void Line110Click();
  void CalcClick() override;
  void OkunHelpClick();
  bool PageCheck();

  QPlainTextEdit *MemoR2s015k3;
  QLabel *LabelRem, *LabelRem2;
  QLineEdit *EditR2s040k3, *EditR2s080k3, *EditR2s090k3, *EditR2s100k3, *EditR2s110k3;
  std::array<QLineEdit *, 3> EditInd, EditDay, EditLen;
  std::array<QPushButton *, 3> ButtonMonth;
  QPushButton *ButtonOKUN, *ButtonR2s080k2, *ButtonR2s100k2, *ButtonR2s110k2;

private:
  const bool FOkato;
};

} // namespace envd

#pragma once
// The ADV-6-4 inventory of an SZV-6-3 pack: the pack's header as its card holds it, the count
// and the sums of the person list, and what the user adds for the inventory (a remark, other
// enclosed documents and their count). Its settings card is the pack card of Pachki.LXB:
// saving writes the inventory's fields and the list's figures into it, cancelling nothing.
#include "forms/pfr/common/legacy/LegacyEdition.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxForm.h"

#include <memory>
#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace persrecords63_11a {

class TFormAdv64 : public TLxFormMain {
  Q_OBJECT
public:
  // Code: the pack card's; the person list's count and two totals (two decimals).
  TFormAdv64(pfrlegacy::TLegacyEdition &Edition, const std::string &Code, const std::string &Count,
             const std::string &SumAll, const std::string &SumTaxed, QWidget *Owner = nullptr);
  ~TFormAdv64() override;

  pfrlegacy::TLegacyEdition &Edition;
  const std::string Count, SumAll, SumTaxed;
  std::unique_ptr<TLxIni> Ini;

  QLineEdit *EditPach, *EditKt, *EditFr, *EditSv, *EditYear, *EditPrim, *EditKol, *EditDocNam,
      *EditDocKol, *EditSumAll, *EditSumObl;
  QComboBox *ComboBoxDg;
  QPushButton *BButtonRTF, *BitBtnOK, *BitBtnCancel;

  // The pack card loaded and the window shown; on OK the card saved. Whether it was saved;
  // false too when Pachki.LXB cannot be made ready.
  bool Execute();
  // "<pack>a64.rtf" from the boxes as they stand, saved or not, shown by the viewer.
  void BButtonRTFClick();

protected:
  void showEvent(QShowEvent *event) override;

private:
  void DefaultsSet();
  void ValuesRead(TLxBase &Card);
  void ValuesWrite(TLxBase &Card);
};

} // namespace persrecords63_11a

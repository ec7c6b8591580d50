#pragma once
// The print dialog of the questionnaire list: the inventory ADV-6-1 of the pack, or the
// questionnaires on form ADV-1 (all, or those of the personnel numbers given), each written
// into the document folder as pack number + "ADV6.rtf" / "ADV1.rtf" and shown by the viewer.
#include "forms/pfr-records/PersQuestionnaire06a/Questionnaire.h"
#include "forms/pfr-records/common/older07/Inventory61.h"
#include "framework/ui/LxForm.h"

#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QRadioButton;

namespace adv1 {

class TFormOut : public TLxFormMain {
  Q_OBJECT
public:
  explicit TFormOut(QWidget *Owner = nullptr);

  QLineEdit *EditPach, *EditDFor, *EditSp;
  QRadioButton *RadioButtonF4, *RadioButtonF7, *RadioButtonA6, *RadioButtonA1, *RadioButtonAll,
      *RadioButtonSp;
  QPushButton *BitBtnOK, *BitBtnCancel;

  int32_t DocumentCount = 0;
  // The document folder and the viewer program; the requisites of the inventory; the
  // questionnaires of the list in the order shown, or in the order of its data rows.
  std::string Folder, Viewer;
  std::function<pfrrecords::TInventory()> InventoryOf;
  std::function<std::vector<TQuestionnaire>(bool InRowOrder)> Questionnaires;

  void RadioButtonA1Click();
  void RadioButtonA6Click();
  void RadioButtonAllClick();
  void RadioButtonSpClick();
  void BitBtnOKClick();
  bool InventoryPrint();
  bool QuestionnairesPrint();
};

} // namespace adv1

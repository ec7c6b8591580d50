#pragma once
// The organisation card editor of the older generation: two pages, the holder's names and
// registration numbers with their live checks on the first, the sender, head, chief
// accountant and representative on the second, and the checks run when the card is saved.
// The fields are the rows of its field table.
#include "catalogues/common/GroupEditor.h"
#include "framework/ui/LxFieldRows.h"

#include <QPointer>
#include <string>

class QTabWidget;
class QWidget;

namespace orgs07a {

class TFormMainCard : public TFormMainJob {
public:
  explicit TFormMainCard(QWidget *Owner = nullptr);

  // The numbering field of the card is ДН followed by it.
  std::string NumberSuffix;

  TLxFieldRows Fields{this};
  QLineEdit *EditName;
  QTabWidget *PageControlMain;
  QWidget *TabSheetMain, *TabSheetResponsible;

  // The card's fields from the record and back (the job moves the membership). Keys this
  // generation does not know stay on the card as they are.
  void CardLoad(TLxBInfo &Record);
  void CardSave(TLxBInfo &Record);

  // The holder: 0 legal entity, 1 person.
  int FaceIndex();
  // The representative: 0 none, 1 legal entity, 2 person.
  int AgentIndex();

  bool Check() override;

protected:
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;

private:
  void FormActivate();
  // The check's own focus after its box, which the next activation leaves as it is.
  void FocusAfterBox(QWidget *Widget);
  bool FFocusSet = false;
  // The focus when the editor was left, to tell whether a step after the box moved it.
  QPointer<QWidget> FFocusLeft;
};

} // namespace orgs07a

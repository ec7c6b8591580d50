#pragma once
// The dialog of the saved payment templates ("Сохраненные реквизиты документа"): the receipt
// window's details saved under a name, templates deleted. It lives for one run of the receipt
// window, which reads the templates from it by position.
#include "forms/receipts/Receipts09a/Templates.h"

#include <QDialog>

class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace receipts09a {

class TFormShabl : public QDialog {
public:
  TFormShabl(QWidget *Owner, std::string FileName);

  // What the file holds now; false (no templates) when it could not be read or made.
  bool TemplatesLoad();
  // TemplatesLoad, then the dialog modally.
  void TemplatesShow();
  // The name to save under, and the values to save, as the receipt window hands them over.
  void NameSet(const std::string &Name);
  TTemplateValues Pending;

  const TTemplates &Templates() const { return FTemplates; }
  const std::string &FileName() const { return FFileName; }

private:
  void NamesShow();
  void NameClick();
  void SaveClick();
  void DeleteClick();

  std::string FFileName;
  TTemplates FTemplates;
  QLineEdit *EditName;
  QListWidget *ListBoxName;
  QPushButton *BitBtnOK, *BitBtnDel, *BitBtnCancel;
};

} // namespace receipts09a

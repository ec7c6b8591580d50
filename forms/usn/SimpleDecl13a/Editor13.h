#pragma once
// The editor of the 2013 simplified tax declaration, TFormD060: the older sender and form
// description tabs, Section 1 with the budget codes by year and object, Section 2 with its
// line buttons, over the tax declaration edit cycle. Every list is stored as its position.
#include "forms/fns/common/TaxDeclForm.h"
#include "forms/usn/SimpleDecl13a/File503.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class TLxBUse;

namespace simpledecl13a {

bool Run13(kit::THost &Host, TLxBUse &Record, TDocValues &Values);

class TFormD060 : public fns::TTaxDeclForm {
public:
  TFormD060(kit::THost &Host, TD060Use &Use, TDocValues &Values);

  void Load(TLxBase &Record) override;
  bool CheckDeclaration() override;
  // The object's budget code and rate for the year (a user's choice of the object).
  void ObjectChoose();
  // The fields the object opens.
  void ObjectApply();
  void ButtonClick(const usn::TUsnButton &Button);
  // The lines by their keys; the object as its code.
  usn::TUsnValues LineValues() const;
  TDecl13 Decl() const;

  QComboBox *ComboBox001, *ComboBox010, *ComboBox020;
  QLineEdit *Edit080;
  QPlainTextEdit *Memo1;

protected:
  std::unique_ptr<fns::TTaxDeclFile> FileWindow() override;
  void OktmoFill(const std::string &Oktmo) override;
  void LinesSave(TLxBase &Record) override;

private:
  void Recalculate();
  void MemosWire();
};

} // namespace simpledecl13a

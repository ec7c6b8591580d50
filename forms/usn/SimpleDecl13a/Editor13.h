#pragma once
// The editor of the 2013 simplified tax declaration, TFormD060: the older sender and form
// description tabs, Section 1 with the budget codes by year and object, Section 2 with its
// line buttons, over the tax declaration edit cycle. Every list is stored as its position.
#include "forms/common/HostEdition.h"
#include "forms/fns/common/TaxDeclEdit.h"
#include "forms/fns/common/TaxSender13.h"
#include "forms/usn/SimpleDecl13a/File503.h"

#include <map>
#include <memory>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TD060Use;
class TLxBUse;
class TLxBase;

namespace kit {
class THost;
}

namespace simpledecl13a {

bool Run13(kit::THost &Host, TLxBUse &Record, TDocValues &Values);

class TFormD060 : public fns::TTaxDeclEdit {
public:
  TFormD060(kit::THost &Host, TD060Use &Use, TDocValues &Values);
  ~TFormD060() override;

  bool EditCycle();
  void Load(TLxBase &Record);
  void Save(TLxBase &Record);
  bool CheckDeclaration();
  void BitBtnFileClick();
  // The object's budget code and rate for the year (a user's choice of the object).
  void ObjectChoose();
  // The fields the object opens.
  void ObjectApply();
  void ButtonClick(const usn::TUsnButton &Button);
  // The lines by their keys; the object as its code.
  usn::TUsnValues LineValues() const;
  TDecl13 Decl() const;
  QWidget *Line(const std::string &Key) const;

  kit::THost &Host;
  const std::string FileGuid;
  std::unique_ptr<fns::TTaxSender13> Sender;
  QComboBox *ComboBox001, *ComboBox010, *ComboBox020;
  QLineEdit *Edit080;
  QPlainTextEdit *Memo1;
  QPushButton *BitBtnPrint, *BitBtnFile;

private:
  void Recalculate();
  void MemosWire();
  std::map<std::string, QWidget *> FLines;
  TD060Use &Use;
  TDocValues &Values;
};

} // namespace simpledecl13a

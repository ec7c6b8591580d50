#pragma once
// The editor of the 2013 agricultural tax declaration, TFormD060: the older sender and form
// description tabs, Section 1 with the budget code and the OKATO code, Sections 2 and 2.1 with
// their line buttons, over the tax declaration edit cycle. Every list is stored as its
// position. The organisation's card fills the sender before the record is loaded, so stored
// sender values win over the card's.
#include "forms/eskhn/common/EshnLines.h"
#include "forms/eskhn/common/EshnXml.h"
#include "forms/fns/common/TaxDeclForm.h"

#include <optional>

class QComboBox;
class QPlainTextEdit;
class TLxBUse;

namespace agridecl13a {

bool Run13(kit::THost &Host, TLxBUse &Record, TDocValues &Values);

// The control of a line's key: "П1_001" -> "ComboBox001", "П2_030" -> "Edit2_030",
// "П2.1_020" -> "Edit020", its year "EditYear020".
std::string ControlName13(const std::string &Key);

class TFormD060 : public fns::TTaxDeclForm {
public:
  TFormD060(kit::THost &Host, TD060Use &Use, TDocValues &Values);

  void Load(TLxBase &Record) override;
  bool CheckDeclaration() override;
  void RuleClick(std::optional<eskhn::TEshnRule> Rule); // none: "Рассчитать все"
  // The lines by their keys as the fields show them; line 001 as its position.
  eskhn::TEshnValues LineValues() const;
  eskhn::TEshnDecl13 Decl() const;

  QComboBox *ComboBox001, *ComboBox002;
  QPlainTextEdit *Memo1;
  QPushButton *ButtonAll;

protected:
  std::unique_ptr<fns::TTaxDeclFile> FileWindow() override;
  void OktmoFill(const std::string &Oktmo) override;
  void LinesSave(TLxBase &Record) override;
};

} // namespace agridecl13a

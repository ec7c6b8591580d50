#pragma once
// The editor of an imputed income tax declaration of the 2012 and 2013 forms, TFormD060 of
// those plug-ins: the older sender with its lists kept by code and the reorganisation block,
// the form description, Section 1 with the budget code and the spread by tax base, the Section
// 2 pages with their service codes, Section 3 lines 010 to 060, over the tax declaration edit
// cycle. The 2012 form names the municipal code OKATO and keeps its own year checks and next
// periods (the edition's table).
#include "forms/common/HostEdition.h"
#include "forms/common/RowStore.h"
#include "forms/envd/common/D060Editor.h"
#include "forms/envd/common/D060File.h"
#include "forms/envd/common/Section3Of2013.h"
#include "forms/fns/common/TaxDeclEdit.h"
#include "forms/fns/common/TaxSender13.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TD060Use;
class TLxBUse;
class TLxBase;
class TLxMaster;

namespace kit {
class THost;
}

namespace envd {

class TSection2ListOf2013;

// The host's window hook of the 2012 and 2013 editions: true when the declaration was saved.
bool D060Run13(kit::THost &Host, const TD060Edition &Edition, TLxBUse &Record, TDocValues &Values);

// The budget code of Section 1, its one item.
extern const char D060Kbk13[];

class TFormD060Of2013 : public TD060Editor {
public:
  TFormD060Of2013(kit::THost &Host, const TD060Edition &Edition, TD060Use &Use, TDocValues &Values);
  ~TFormD060Of2013() override;

  void Load(TLxBase &Record) override;
  void Save(TLxBase &Record) override;
  TDecl13Values DeclValues() const;
  TSection3Of2013 R3Values() const;
  bool CheckDeclaration();

  void ButtonR1CalcClick();
  void ButtonR3s010k2Click();
  void ButtonR3s020k2Click();
  void ButtonR3s050k2Click();
  void ButtonR3s050k2_100Click();
  void ButtonR3s060k2Click();
  void ButtonR3CalcClick();
  void BitBtnPeriodClick() override;
  void RecalculateAll() override;

  std::unique_ptr<fns::TTaxSender13> Sender;
  std::unique_ptr<TSection2ListOf2013> R2;
  QComboBox *ComboBoxR1s010k3;
  QPlainTextEdit *Memo1;
  QLineEdit *EditR3s010k3, *EditR3s020k3, *EditR3s030k3, *EditR3s040k3, *EditR3s050k3,
      *EditR3s060k3;
  QPushButton *ButtonR1Calc, *BitBtnR2Calc, *ButtonR3Calc, *ButtonR3s010k2, *ButtonR3s020k2,
      *ButtonR3s050k2, *ButtonR3s050k2_100, *ButtonR3s060k2;

protected:
  fns::TTaxSender &TaxSender() const override { return *Sender; }

private:
  // Sets a Section 3 line; a changed value marks the declaration.
  void LineSet(QLineEdit *Edit, const std::string &Text);
};

} // namespace envd

#pragma once
// The editor of one section 2.1 tariff block: the tariff code, five columns of the rows 200 to
// 216, the buttons that compute the base and contribution rows at the tariff's rates, the
// block's check and the import of the year's payments from the funds and personnel products.
#include "forms/pfr/common/PfrRowDialog.h"

#include <string>

class QComboBox;
class QPlainTextEdit;
class THeadVarFss;

namespace pfrcalc15a {

// The category and rates of a tariff code in a year; false, with the table's text as the
// category, for a year the table does not cover.
struct TTariffRates {
  std::string Category, Pension, Pension2, Above, Above2, Medical;
};
bool TariffRatesOf(const std::string &Year, const std::string &Code, TTariffRates &Rates);
// Whether Code is one of the tariff list's codes.
bool TariffCodeKnown(const std::string &Code);

class TFormRazdel2 : public pfr::TFormPfrRow {
public:
  // Head: the folders of the products the import reads.
  explicit TFormRazdel2(const THeadVarFss *Head = nullptr);

  std::string Year, Period = "03";
  QComboBox *ComboBoxR2KodTarif;
  QPlainTextEdit *MemoKodTarifInfo;
  QPushButton *BitBtnImport;

  std::string Cell(const std::string &Row, const std::string &Column);
  void CellSet(const std::string &Row, const std::string &Column, const std::string &Value);
  // Every cell empty and left: amounts "0.00", counts "0".
  void CellsClear();
  void CellsNormalize();
  bool TariffRatesGet(TTariffRates &Rates, bool Ask);
  void ComboBoxR2KodTarifChange();
  // The row buttons by name ("ButtonR2s205k2", "ButtonR2s200" ...); false for no such button.
  bool RowButtonRun(const std::string &Name);
  void BitBtnImportClick();
  bool ValuesCheck() override;

protected:
  void Prepare() override;

private:
  void ImportRun();
  const THeadVarFss *Head;
};

} // namespace pfrcalc15a

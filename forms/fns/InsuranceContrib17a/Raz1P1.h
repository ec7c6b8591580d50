#pragma once
// The editor of one appendix 1 to section 1: the pension (subsection 1.1) and medical (1.2)
// figures of one tariff code, the rates of the code, the buttons that sum columns and compute
// rows 050 and 060, and the control ratios checked before it closes.
#include "framework/ui/LxForm.h"

#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace insurancecontrib17a {

// The rows of the two subsections with their stored key parts; counts or amounts.
struct TP1Row {
  int Sub;
  const char *Code, *Part, *Caption;
  bool Count;
};
extern const std::vector<TP1Row> P1Rows;
// The editor's columns ("y", "b", "q", "m1", "m2", "m3") by the stored suffixes ("Y", "B",
// "Q", "1", "2", "3"), in the stored order.
extern const char *const P1Columns[6];

class TFormRaz1P1 : public TLxFormMain {
public:
  explicit TFormRaz1P1(QWidget *Owner = nullptr);

  // The report year and whether the buttons also fill the previous period.
  std::string Year;
  bool PrevComputed = true;

  // With ChooseTariff (a new appendix) the tariff list is unlocked first; true on OK.
  bool Run(bool ChooseTariff);
  // The control ratios: the findings' lines, each after Indent blanks and followed by a line
  // break, are appended to Text, the first one's position (subsection x 1000 + row x 10 +
  // column) into Position; -1 when there was a finding, 1 when there was none.
  int EntryCheck(int &Position, std::string &Text, int Indent);

  // The entry in the stored key order: the tariff code, then the 96 figures.
  void ValuesSet(const std::vector<std::string> &Row);
  std::vector<std::string> Values() const;
  std::string TariffCode() const;

  QLineEdit *Edit(int Sub, const std::string &Row, const std::string &Column) const;
  void ComboBoxKodTarifChange();
  void ButtonKodTarifClick();
  void ColumnSum(int Sub, const std::string &Row, char Column);
  void Row050(int Sub);
  void Row060(int Sub);
  // The control ratios of "Сохранить"; true when the editor may close.
  bool BitBtnOKClick();
  // Shows the tab and the field of a position.
  void PositionFocus(int Position);

  QComboBox *ComboBoxKodTarif;
  QPushButton *ButtonKodTarif;
  QPlainTextEdit *MemoKodTarifInfo;
  QTabWidget *PageControl1;

private:
  std::string Text(int Sub, const std::string &Row, const std::string &Column) const;
  void TextSet(int Sub, const std::string &Row, const std::string &Column,
               const std::string &Value);
};

} // namespace insurancecontrib17a

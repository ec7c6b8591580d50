#pragma once
// The editor of a DSV-3 row: the number, the insurance number with its check, the names and
// the two sums in whole roubles; saving asks about a wrong or repeated insurance number.
#include "forms/pfr-records/common/dsv3/Dsv3Row.h"
#include "framework/ui/LxForm.h"

#include <functional>
#include <memory>
#include <string>

class QLineEdit;
class TLxFieldRows;

namespace pfrrecords {

class TFormSpisJob : public TLxFormMain {
public:
  explicit TFormSpisJob(QWidget *Owner = nullptr);
  ~TFormSpisJob() override;

  // The code of the row edited; empty for a new one.
  std::string Code;
  // The code and the row of the first row of the register whose insurance number is Snils;
  // false when there is none.
  std::function<bool(const std::string &Snils, std::string &Code, TDsv3Row &Row)> SnilsFind;

  // A new row takes the defaults as given, the employer's sum empty; an existing one its
  // values with both sums as whole roubles.
  void RowSet(const TDsv3Row &Row, bool IsNew);
  TDsv3Row Row() const;
  // The check of "Сохранить": true lets the editor close with OK. Both sums leave it as
  // whole roubles whatever the answer.
  bool SaveCheck();
  // A sum as the editor keeps it: an optional sign and the leading digits, "0" for none.
  static std::string CashOf(const std::string &Text);

  QLineEdit *Edit(TDsv3Field Field) const;
  // The focus to the control after Control in tab order, as the step keys move it.
  void StepOn(QWidget *Control) { FocusNext(Control); }

protected:
  // "+", "`", "~", "Ё" and "ё" step on to the next control like Tab.
  bool KeyPreview(QWidget *Control, QKeyEvent *Event) override;
  // The height stays fixed at what the page needs once shown.
  void showEvent(QShowEvent *Event) override;

private:
  void PfnInfoUpdate();
  std::unique_ptr<TLxFieldRows> Fields;
};

} // namespace pfrrecords

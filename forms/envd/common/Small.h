#pragma once
// The Section 1 line dialog "Раздел 1": a place's code and the tax payable there.
#include "forms/envd/common/Section1.h"
#include "framework/ui/LxForm.h"

class QComboBox;
class QLineEdit;
class TRowStore;

namespace envd {

// What a form's line dialog names its code and whether "Сохранить" checks it.
struct TSmallEdition {
  const char *Code;
  bool Check;
  // The sum is shown in upper case as it is typed.
  bool Upper;
  // The line code "030" beside the sum is a button that does nothing, not a label.
  bool SumButton;
  // The bottom bar and its buttons carry their hints.
  bool BarHints;
  // The header row "Показатели", "Код строки", "Значения показателей" over the two lines.
  bool Heads;
};
// The 2015-2018 forms: "Код ОКТМО", checked.
extern const TSmallEdition SmallOktmo;
// The 2012 and 2013 forms: "Код ОКАТО", saved as typed.
extern const TSmallEdition SmallOf2013;

class TFormSmall : public TLxFormMain {
public:
  explicit TFormSmall(QWidget *Owner, const TSmallEdition &Edition = SmallOktmo);
  void LineSet(const TSection1Line &Line);
  TSection1Line Line() const;
  bool Execute();
  // An OKTMO is needed; one of neither 8 nor 11 characters may be kept. Always true where the
  // edition checks nothing.
  bool Validate();

  const TSmallEdition &Edition;
  QComboBox *ComboBoxR1s020k3;
  QLineEdit *EditR1s030k3;

protected:
  void showEvent(QShowEvent *Event) override;
};

// The Section 1 list's commands over its store of "П1_020" and "П1_030": a new row, starting as
// a copy of the selected one, or the selected row edited in the line dialog; the selected row
// deleted after the question. True when the rows changed.
bool Section1RowAdd(QWidget *Owner, const TSmallEdition &Edition, TRowStore &Rows, int Selected);
bool Section1RowEdit(QWidget *Owner, const TSmallEdition &Edition, TRowStore &Rows, int Selected);
bool Section1RowDelete(TRowStore &Rows, int Selected);
// Section 1 computed anew: true when Lines differ from the rows, which then become them.
bool Section1Put(TRowStore &Rows, const std::vector<TSection1Line> &Lines);
// The rows as lines, in store order.
std::vector<TSection1Line> Section1Lines(const TRowStore &Rows);

} // namespace envd

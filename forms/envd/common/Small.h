#pragma once
// The Section 1 line dialog "Раздел 1": a place's code and the tax payable there.
#include "forms/envd/common/Section1.h"
#include "framework/ui/LxForm.h"

class QComboBox;
class QLineEdit;

namespace envd {

// What a form's line dialog names its code and whether "Сохранить" checks it.
struct TSmallEdition {
  const char *Code;
  bool Check;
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
};

} // namespace envd

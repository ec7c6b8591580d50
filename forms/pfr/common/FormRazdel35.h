#pragma once
// One activity of the reduced tariff's section 3.4 (of the 2012 to 2014 forms): the kind of
// economic activity from the mass-media register, its OKVED code and its income in roubles.
#include "forms/pfr/common/PfrRowDialog.h"

namespace pfr {

// The stored names are the list's (R35_Н, R35_Э, R35_У).
extern const TPfrRowEdition Razdel35Edition;
// The 2013 form numbers the section 3.5.
extern const TPfrRowEdition Razdel35Edition2013;

class TFormRazdel35 : public TFormPfrRow {
public:
  // Numbers: the plug-in's reading and writing of the income; Decimals: the income's as it
  // leaves its edit (0: whole roubles).
  TFormRazdel35(const TPfrNumbers &Numbers, const TPfrRowEdition &Edition, int Decimals);
  const TPfrNumbers Numbers;
  const int Decimals;
  bool ValuesCheck() override;

protected:
  void showEvent(QShowEvent *Event) override;

private:
  bool WidthsKept = false;
  // The income with its edition's decimals, "0" (or "0.00") for an empty or non-numeric text.
  void Roubles();
};

} // namespace pfr

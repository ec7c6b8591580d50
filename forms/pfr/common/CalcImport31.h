#pragma once
// The import of section 3.1 of the 2012 and 2013 forms: the disabled persons of tariff 03 from
// the funds and personnel products in the form's year (another year refused first, nothing
// cleared); the list is replaced once both products' files were read.
#include "forms/common/RowStore.h"
#include "forms/pfr/common/PfrImport21.h"

#include <functional>
#include <string>

class QWidget;
class THeadVar;

namespace pfr {

class TCalcForm;

struct TImport31Edition {
  int Year;
  bool (*Fits)(const THeadVar &Head, const std::string &Year, const std::string &Code,
               const std::string &Rsv);
  // The list row of a person: names, certificate dates, the five payments.
  std::function<TRowStore::TRow(const TDisabledPerson &Person)> RowOf;
};

// Where the import button stands.
struct TImport31Button {
  // Above the list inside the section's panel, hidden with it when the section is absent;
  // false: on its own panel "PanelR31Import" above the section's, shown whatever the box says.
  bool WithSection;
};

void CalcImport31Run(TCalcForm &Form, const TImport31Edition &Edition);
// "&Импорт" above the 3.1 list's panel Master, disabled while Run runs.
void CalcImport31ButtonMake(TCalcForm &Form, QWidget *Master, const TImport31Button &Place,
                            std::function<void()> Run);

} // namespace pfr

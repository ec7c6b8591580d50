#pragma once
// The next reporting period of a Form-4 window, on the kit's next-period command: the edition
// gives its successor and carry tables; the window's period list, year and correction number
// are moved, the cells carried by their keys, and every cell normalised afterwards so
// that an emptied amount shows "0.00".
#include "forms/common/NextPeriod.h"
#include "forms/fss/common/FssCells.h"

#include <functional>
#include <string>

class QComboBox;
class QWidget;

namespace fss {

// A next period that a newer form serves: a year above Year, or Year and a code above Period;
// refused with Text under "Внимание!", before the question. Year 0: none.
struct TFssNewerForm {
  int Year = 0, Period = 0;
  std::string Text = {};
};

struct TFssPeriodWindow {
  QWidget *Window = nullptr;
  QComboBox *Period = nullptr;
  QWidget *Year = nullptr;
  QWidget *Correction = nullptr;
  const TCellTable *Cells = nullptr;
  // The edition's own carries (lists, stores) after the cells'.
  std::function<void(const TPeriodMove &Move)> After = {};
  TFssNewerForm Newer = {};
};

// Whether the report was moved.
bool FssNextPeriodRun(const TNextPeriodEdition &Edition, const TFssPeriodWindow &Window,
                      bool Automatic);

} // namespace fss

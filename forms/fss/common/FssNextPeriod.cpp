#include "forms/fss/common/FssNextPeriod.h"

#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"

namespace fss {

bool FssNextPeriodRun(const TNextPeriodEdition &Edition, const TFssPeriodWindow &Window,
                      bool Automatic) {
  TNextPeriodHost host = NextPeriodHostOf(Window.Period, Window.Year);
  TPeriodPoint from, to;
  if (Window.Newer.Year != 0 && host.Current && host.Current(from) &&
      PeriodNextFind(Edition.Steps, from, to) &&
      (to.Year > Window.Newer.Year ||
       (to.Year == Window.Newer.Year && IntOfStr(to.Code) > Window.Newer.Period))) {
    MsgCancelTextLast("Внимание!", "Отмена", Window.Newer.Text);
    return false;
  }
  // A step within the year leaves the year field as typed (an empty one stays empty).
  host.Apply = [apply = host.Apply, &Window](const TPeriodMove &Move) {
    const std::string typed = TextOf(Window.Year);
    apply(Move);
    if (!Move.NewYear)
      TextSet(Window.Year, typed);
  };
  QWidget *w = Window.Window;
  host.Values = {.Get = [w](const std::string &Key) { return TextOf(CellEdit(w, Key)); },
                 .Set = [w](const std::string &Key,
                            const std::string &Value) { TextSet(CellEdit(w, Key), Value); }};
  host.After = [&Window](const TPeriodMove &Move) {
    // A step into the next year writes that year with four digits; the correction number is
    // reset without its padding.
    if (Move.NewYear)
      TextSet(Window.Year, StrPadLeft(StrOfInt(Move.To.Year), '0', 4));
    TextSet(Window.Correction, "0");
    if (Window.After)
      Window.After(Move);
    if (Window.Cells)
      EditsNormalize(Window.Window, *Window.Cells);
  };
  return NextPeriodRun(Edition, host, Automatic);
}

} // namespace fss

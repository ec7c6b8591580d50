/*
 * Writes a load's progress as "done / total" on a label and processes pending messages after each
 * step so that the window repaints.
 */
#include "forms/pfr/common/ImportProgress.h"

#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QLabel>

namespace pfrrecords {

namespace {

void Shown(QLabel *Label, int From, int To) {
  // A null label makes the call do nothing, so a load can run without a progress line.
  if (!Label)
    return;
  Label->setText(CpToQt(StrOfInt(From) + " / " + StrOfInt(To)));
  ProcessMessages();
}

} // namespace

std::function<void(int32_t, int32_t)> WalkProgressOf(QLabel *Label) {
  if (Label)
    Label->setText(CpToQt("Ожидайте..."));
  ProcessMessages();
  // The returned function keeps the bare pointer; the label must outlive it.
  return [Label](int32_t Done, int32_t Total) { Shown(Label, Done, Total); };
}

// For 25 items the first call shows "0 / 24".
void ProgressShow(QLabel *Label, size_t I, size_t Count) { Shown(Label, int(I), int(Count) - 1); }

void ProgressPositionShow(QLabel *Label, size_t I, size_t Count) {
  Shown(Label, int(I) + 1, int(Count));
}

} // namespace pfrrecords

#include "forms/pfr/common/ImportProgress.h"

#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QLabel>

namespace pfrrecords {

void ProgressShow(QLabel *Label, size_t I, size_t Count) {
  if (!Label)
    return;
  Label->setText(CpToQt(StrOfInt(int(I)) + " / " + StrOfInt(int(Count) - 1)));
  ProcessMessages();
}

} // namespace pfrrecords

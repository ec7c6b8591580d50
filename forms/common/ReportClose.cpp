/*
 * Shows a two-button question about unsaved changes; any answer but mrOK counts as dropping them.
 */
#include "forms/common/ReportClose.h"

#include "platform/prompt/Prompt.h"

namespace kit {

bool ReportChangesBack() {
  return MsgOKCancel("Внимание!",
                     "\rВ декларацию были внесены изменения!\rОтменить их или вернуться для "
                     "сохранения?\r",
                     "Вернуться", "Отменить") == mrOK;
}

} // namespace kit

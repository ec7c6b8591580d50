#pragma once
// The question of a report window closed with changes that were not saved.

namespace kit {

// True when the user goes back to save ("Вернуться"), false when the changes are dropped
// ("Отменить").
bool ReportChangesBack();

} // namespace kit

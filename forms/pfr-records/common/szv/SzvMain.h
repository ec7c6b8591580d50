#pragma once
// The window of the SZV-M report: the title page (insurer from the organisations catalogue,
// reporting month and year, form type, service information), the persons page and the
// commands check, print, file, next period, save and cancel. Its values are the settings card
// "Основные" of the document's Main.LXB; it is saved from "Сохранить" while the window is
// open, so a save that fails keeps the window with the user's values.
#include "forms/pfr-records/common/szv/SzvExports.h"

#include <string>

namespace pfrrecords {

// The host's window hook of the SZV-M plug-ins.
bool SzvmWindowRun(kit::THost &Host, TLxBUse &Record, TDocValues &Values,
                   const TSzvEdition &Edition);

// The year field's rule: the number the text starts with, in four digits ("16" "0016").
std::string YearNormalised(const std::string &Text);

} // namespace pfrrecords

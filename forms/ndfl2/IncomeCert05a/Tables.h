#pragma once
// What the 2005 form keeps and shows: its report and import parameters, the rows of its
// parameters window, its certificate card and editor, and its list.
#include "forms/ndfl2/common/FormI050Job.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/FormP050Job.h"
#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/P050View.h"

#include <span>

namespace incomecert05a {

extern const ndfl2::TI050Table ParamsTable;
extern const ndfl2::TI050JobEdition ParamsWindow;
extern const ndfl2::TP050Dictionary PeopleDictionary;
extern const ndfl2::TP050JobEdition CertEditor;
extern const ndfl2::TP050Columns ListColumns;
// The list window's own captions and hints of its commands.
extern const std::span<const ndfl2::TP050FormText> ListTexts;

} // namespace incomecert05a

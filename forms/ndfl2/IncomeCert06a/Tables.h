#pragma once
// What the 2006 form keeps and shows: its report parameters, the rows of its parameters
// window, of its certificate editor and of its list.
#include "forms/ndfl2/common/CertRtf.h"
#include "forms/ndfl2/common/FormI050Job.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/FormP050Job.h"
#include "forms/ndfl2/common/I050Use.h"
#include "forms/ndfl2/common/P050View.h"

namespace incomecert06a {

extern const ndfl2::TI050Table ParamsTable;
extern const ndfl2::TI050JobEdition ParamsWindow;
extern const ndfl2::TP050Dictionary PeopleDictionary;
extern const ndfl2::TP050JobEdition CertEditor;
extern const ndfl2::TP050Columns ListColumns;
// The list window's captions and hints as its definition gives them.
extern const std::span<const ndfl2::TP050FormText> ListTexts;

} // namespace incomecert06a

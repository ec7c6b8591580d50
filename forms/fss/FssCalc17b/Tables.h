#pragma once
// What the 2017.07 edition of Form-4 consists of, as tables: the cells of its tables, the
// title page keys, the row buttons, the XML file of format 0.93, the kind changes, the next
// period's carries and the table 1.1 group.
#include "forms/common/KindConverter.h"
#include "forms/common/NextPeriod.h"
#include "forms/fss/common/F4Report.h"
#include "forms/fss/common/FssCells.h"
#include "forms/fss/common/FssReport.h"
#include "forms/fss/common/FssRowCalc.h"

#include <string>
#include <vector>

namespace fsscalc17b {

// Every cell of tables 1 to 5, in record order.
const fss::TCellTable &Cells();

using fss::TTitleKey;
using fss::TTitleKind;
// The title page keys in record order (the year is written twice: ГОД and Year).
const std::vector<TTitleKey> &TitleKeys();
// The ticks of tables 1 and of presence.
const std::vector<TTitleKey> &TickKeys();
// The 21 parts of the address, in the catalogue's order.
const std::vector<std::string> &AddressKeys();

// The pages of tables 1 to 5.
std::vector<fss::TCellPage> Pages(const fss::TPageLayout &Layout);

// The heading labels of the pages, whose captions the print takes too.
const std::vector<fss::THeading> &Headings();

// The row buttons of tables 1 to 4, their captions.
const fss::TRowCalcTable &RowCalcs();
std::string RowCalcCaption(const std::string &Button);

// The kind changes.
const TKindTable &KindChanges();
// The next period.
const TNextPeriodEdition &NextPeriod();
// The XML file.
const fss::TF4Edition &F4Edition();

} // namespace fsscalc17b

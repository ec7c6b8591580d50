#pragma once
// The stored form of an RSV-1 calculation of the 2015 form: the title keys with their controls,
// the cell keys of sections 1 to 3 and the list groups of sections 2.1, 2.4, 4, 5 and line 501.
// The card "Основные" of Main.LXB holds them; the conversions of other years' kinds read the
// same keys, so these tables are the format.
#include "forms/common/RowStore.h"
#include "forms/pfr/common/CalcForm.h"

#include <string>
#include <vector>

namespace pfrcalc15a {

using pfr::Section1Key;
using pfr::TCellSection;
using pfr::TTitleKey;
using pfr::TTitleKind;

// The title keys in load order; the save writes them in SaveOrder.
const std::vector<TTitleKey> &TitleKeys();
const std::vector<std::string> &TitleSaveOrder();
// The organisation's short name, form and head of the section 2.5 page, absent keeping the
// control's text.
const std::vector<std::string> &Section25Keys();

// Section 1: rows top to bottom, column suffixes left to right; the sixteen cells that do not
// apply show "Х" and are never stored.
const std::vector<std::string> &Section1Rows();
const std::vector<std::string> &Section1Columns();
bool Section1Fixed(const std::string &Row, const std::string &Column);

// 2.2 and 2.3, the ones stored before the 2.4 group; 3.1, 3.2, 3.3 after section 2.5.
const std::vector<TCellSection> &Sections2();
const std::vector<TCellSection> &Sections3();

// The list groups.
const TRowGroup &Group21();
const TRowGroup &Group24();
const TRowGroup &Group4();
const TRowGroup &Group5();
const TRowGroup &Group501();
// The section 2.1 rows and column suffixes ("K3", "K3b", "K4", "K5", "K6").
const std::vector<std::string> &Rows21();
const std::vector<std::string> &Columns2();
// The section 2.4 rows.
const std::vector<std::string> &Rows24();

// The items of the title page's lists.
const std::vector<std::string> &PeriodItems();
const std::vector<std::string> &KorrTipItems();
const std::vector<std::string> &LikvidItems();
const std::vector<std::string> &PlatItems();

} // namespace pfrcalc15a

#pragma once
// The Form-4 of the order of 28.02.2011 No. 156n (the 2011 and 2012 forms), row for row: the
// 2013 form's tables without table 3's row 8, the patents of table 4.5 and table 10; the title
// with the OKATO code, the ten presence marks, the disabled persons of table 3.1 and the row
// buttons. The import is the 2014 family's over the year's base limit.
#include "forms/fss/common/Fss2014.h"
#include "forms/fss/common/FssCells.h"
#include "forms/fss/common/FssReport.h"

#include <functional>
#include <string>
#include <vector>

namespace fss::f2012 {

// Every cell of both sections in record order.
const TCellTable &Cells();
// The place of a table key among a new card's items as these forms write them, tables in the
// form's order (-1: no table key): row by row, each row's amounts at the start of the period,
// for the quarter, the months' names, the orders' dates and numbers, the months, then the
// columns and the previous period; the previous periods of tables 3 and 7 after their last row;
// table 4.2 column 3 first.
int CellCardRank(const std::string &Key);
// The title page keys in the order they are written.
const std::vector<TTitleKey> &TitleKeys();
// The presence marks of the ten optional tables, in the order they are loaded.
const std::vector<TTitleKey> &TickKeys();
// The fields filled from the organisation card, the OKATO code among them.
const std::vector<TCardField> &CardFields();
std::vector<TCellPage> Pages(const TPageLayout &Layout);
const TRowCalcTable &RowCalcs();
// The window of the form, decided by the edition's switches: title, ticks, pages (laid out by
// the switches), the disabled persons' list, row buttons; the next period is not offered.
TFssEdition WindowEdition(const TFssSwitches &Switches);
// The tabs as the form of F words them (its print's texts beside the cells), the headings and
// notes above and below the tables (section I's title as Section1 words it), the title page's
// "/" parts and units; Own changes the tables before they meet the cells.
void FormWordingSet(TFssEdition &E, const f2014::TPrintFlags &F, const std::string &Section1,
                    const std::function<void(std::vector<f2016::TFormPage> &)> &Own = {});
// The 0.4 file of the form (and the older files of its layout): one attribute a line, every sum
// of section I written; Steps: the file window's gauge maximum; MinWidth: its least width.
TF4Edition F4EditionOf(const std::string &Version, int Steps, int MinWidth);
// The 0.3 file of the 2011 form in the same layout: the title adds the OKOPF, OKPO and OKFS
// codes, section I ends with table 4.1; amounts by the unsigned digit rules.
TF4Edition F4Edition2011(int Steps, int MinWidth);

} // namespace fss::f2012

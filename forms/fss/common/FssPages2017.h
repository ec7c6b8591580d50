#pragma once
// The pages of FSS4.RTF of the 2017 forms as layout tables: the title page, table 1, table 1.1
// on landscape pages of 15 rows, table 2 with its halves side by side, tables 3 and 4 on one
// page and table 5. The editions differ in the budget box of the title page and in rows 1.1 and
// 14.1 of table 2.
#include "forms/common/RtfPage.h"
#include "forms/fss/common/FssPrint.h"
#include "forms/fss/common/FssReport.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fss {

struct TFss2017Pages {
  bool Budget = true;             // the budget organisation box and its legend
  bool Rows11 = true;             // table 2 rows 1.1 and 14.1
  std::vector<THeading> Headings; // the pages' heading labels, whose captions head the tables
  // Table 1 as the 2016 forms' table 6 has it: the bands above its caption, the rows' names in
  // place of the 2017 form's, the caption over the months, and two empty paragraphs before the
  // foot in place of four.
  std::function<void(TFssPrint &, const std::map<std::string, std::string> &)> Table1Bands = {};
  std::vector<std::string> Table1Names = {};
  std::string Table1Months = "в том числе за последние три месяца отчетного периода";
  int Table1ClosePars = 4;
  // The order the form was given by, at the top right of the title page.
  std::vector<std::string> Order = {"Приложение 1", "к приказу Фонда социального страхования",
                                    "Российской Федерации от 26.09.2016 №381",
                                    "(в ред. приказа ФСС РФ от 07.06.2017 №275)"};
};

// The caption the form gives row Row ("1", "1.1", ...) of table Table (1 to 5) on one line;
// empty for a row it does not name.
std::string Fss2017RowCaption(int Table, const std::string &Row);

// Table 1's page and table 1.1's landscape pages of 15 rows (the landscape section is the
// caller's).
void Fss2017Table1Write(TFssPrint &P, const TFss2017Pages &Pages,
                        const std::map<std::string, std::string> &Values);
void Fss2017Table11Write(TFssPrint &P, const TFss2017Pages &Pages,
                         const std::vector<std::vector<std::string>> &Rows);

// The whole document over the values by key and the table 1.1 rows in key order.
void Fss2017Write(TRtfPage &Page, const TFss2017Pages &Pages,
                  const std::map<std::string, std::string> &Values,
                  const std::vector<std::vector<std::string>> &Rows11);

} // namespace fss

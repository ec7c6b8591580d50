#pragma once
// The control-ratio check of the 2014 Form-4: the title tidied, only a report of 2014 let
// through, then the title page's checks and the ratios of tables 1 to 10 (the optional tables'
// while present), written as the older forms' pseudographic report with "ИСТИНА" and "ОШИБКА".
#include "forms/fss/common/FssCheck.h"

#include <vector>

namespace fss {
class TFssReport;
}

namespace fss::f2014 {

// Where the 2013 form's check differs from the 2014 one's: the year it serves and the period
// it starts with, the refusals of an earlier and of a later report, table 3's row 8 (the base
// of code 171: its rate variant and its ratios), table 4.5 and the harmful-work ratios of
// table 10, the numbering of table 4.4.
struct TCheckEdition {
  int Year;
  std::string FirstPeriod; // a later one is checked by a title ratio of its own
  std::string Before, After;
  bool Table3Row8;
  bool Table45;
  bool Table10Harm;
  // The number of table 4.4's ratios of the year's column (the older form prints " 1" again).
  std::string Table44YearNo;
  // The least headcount share of table 4.2's row 1 in per cent (30 in the older form).
  std::string Table42Least;
  // Whether table 9's "<=" ratios print "< " over "= " on their two label lines.
  bool Table9Split;
};
const TCheckEdition &Check2014();
// The title page's checks and those of the tables, in the order they run.
const std::vector<TRatioSection> &Ratios();
// The sections of the edition, the ratios from table 3.1 on numbered flush left but table 7's.
std::vector<TRatioSection> RatiosOf(const TCheckEdition &E);
// The report of the 2012 and 2013 forms: each heading (the parts' too) in the lines those forms
// lay it out in, table 9's last one with or without its closing quote, the previous periods'
// rows "таблица 1 строка 10 (11) графа 3 за " one blank wider.
void OlderReportLay(std::vector<TRatioSection> &Sections, bool Table9Quoted);
// A part's heading (Section I or II) in the lines the older forms lay it out in; any other text
// as it is.
std::string OlderOuter(const std::string &Outer);
// How the report is written: "ИСТИНА" and "ОШИБКА", the errors in the 600x400 window, over-long
// values cut to their columns.
const TCheckLook &CheckLook();
// The title's fields in their forms before anything is compared; the year becomes the
// document's.
void TitleTidy(TFssReport &R);
// The sections over the window's values, cells, lists and number rules, written and shown in
// the 2014 form's look: true when nothing failed, or when the user went on past the errors.
bool RatiosRun(TFssReport &R, bool Show, const std::vector<TRatioSection> &Sections);
// The same written with Look.
bool RatiosRun(TFssReport &R, bool Show, const std::vector<TRatioSection> &Sections,
               const TCheckLook &Look);
// The check of the window: true when nothing failed, or when the user went on past the errors.
bool CheckRun(TFssReport &R, bool Show);
bool CheckRun(TFssReport &R, bool Show, const TCheckEdition &E,
              const std::vector<TRatioSection> &Sections);

} // namespace fss::f2014

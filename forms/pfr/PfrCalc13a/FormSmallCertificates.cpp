/*
 * Edits one disabled person's row of section 3.1: the name, up to five certificates and five
 * amounts. The certificates are stored as two parallel strings, issue dates and end dates, matched
 * by position and each led by its separator. ExtraLoad spreads them over the date fields and
 * ExtraSave joins them again. CertificatesShown and CertificateDatesValid read the same strings
 * without a dialog, for the list and for the report's check, so a change of the format touches
 * them all.
 */
#include "forms/pfr/PfrCalc13a/FormSmallCertificates.h"

#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QLabel>
#include <QPushButton>

#include <deque>
#include <iterator>

namespace pfrcalc13a {

namespace {

// The order must match sums and labels in Rows(), which share its index. It must also stay above
// Edition, whose initialisation calls Rows() and takes pointers into these strings.
const std::vector<std::string> Amounts = {"EditSumVsego", "EditBefore", "EditMonth1", "EditMonth2",
                                          "EditMonth3"};

// Column 1 is the issue date and column 2 the end date: DateName(2, 1) gives EditSDate2k1.
std::string DateName(int Pair, int Column) {
  return "EditSDate" + StrOfInt(Pair) + "k" + StrOfInt(Column);
}

// The dialog's rows: names, the five certificate pairs, the five amounts.
const std::vector<TLxFieldRow> &Rows() {
  // Owns the texts the rows point to. A deque leaves its elements in place on push_back; a vector
  // would move them and leave the earlier c_str() pointers dangling.
  static std::deque<std::string> names;
  static const std::vector<TLxFieldRow> rows = [] {
    std::vector<TLxFieldRow> r = {
        {.Name = "EditName0",
         .Label = "LabelName0",
         .Caption = "Фамилия",
         .Line = 0,
         .Key = "R31_Ф"},
        {.Name = "EditName1", .Label = "LabelName1", .Caption = "Имя", .Line = 1, .Key = "R31_И"},
        {.Name = "EditName2",
         .Label = "LabelName2",
         .Caption = "Отчество",
         .Line = 2,
         .Key = "R31_О"},
        {.Label = "LabelCertificates",
         .Caption = "Справка учреждения медико-социальной экспертизы, ВТЭК",
         .Line = 3,
         .Column = 0,
         .Span = 5},
    };
    // The date columns under their heads, each pair on the line of its certificate.
    r.push_back({.Label = "LabelSDateK1", .Caption = "Дата выдачи", .Line = 4, .Column = 1});
    r.push_back({.Label = "LabelSDateK2", .Caption = "Дата окончания", .Line = 4, .Column = 3});
    for (int pair = 1; pair <= 5; ++pair)
      for (int column = 1; column <= 2; ++column) {
        names.push_back(DateName(pair, column));
        const char *name = names.back().c_str();
        names.push_back("LabelSDate" + StrOfInt(pair) + "Info" + StrOfInt(column));
        const char *info = names.back().c_str();
        names.push_back("LabelSDate" + StrOfInt(pair));
        const char *label = names.back().c_str();
        names.push_back("Справка " + StrOfInt(pair));
        // The caption is read through names.back(), so it must be the last text pushed. The date
        // fields have no Key, because ExtraLoad and ExtraSave carry them.
        r.push_back({.Name = name,
                     .Label = column == 1 ? label : nullptr,
                     .Caption = column == 1 ? names.back().c_str() : nullptr,
                     .Info = info,
                     .Hint = column == 1 ? "Дата выдачи справки учреждения медико-социальной "
                                           "экспертизы"
                                         : "Дата окончания действия справки учреждения "
                                           "медико-социальной экспертизы",
                     .Line = 4 + pair,
                     .Column = column * 2 - 1,
                     .Keys = DateKeyFilter,
                     .Check = LxFieldWeekday});
      }
    r.push_back({.Label = "LabelSums",
                 .Caption = "Суммы выплат и иных вознаграждений по каждому физическому лицу - "
                            "инвалиду (руб. коп.)",
                 .Line = 10,
                 .Column = 0,
                 .Span = 5});
    r.push_back({.Label = "LabelMonths",
                 .Caption = "в том числе за последние три месяца отчетного периода:",
                 .Line = 13,
                 .Column = 0,
                 .Span = 5});
    const std::pair<const char *, const char *> sums[] = {
        {"Всего с начала расчетного периода", "R31_У"},
        {"Предыдущий период", "R31_у"},
        {"1 месяц", "R31_1"},
        {"2 месяц", "R31_2"},
        {"3 месяц", "R31_3"}};
    const char *const labels[] = {"LabelSumVsego", "LabelBefore", "LabelMonth1", "LabelMonth2",
                                  "LabelMonth3"};
    for (size_t i = 0; i < Amounts.size(); ++i)
      r.push_back({.Name = Amounts[i].c_str(),
                   .Label = labels[i],
                   .Caption = sums[i].first,
                   .Line = 11 + int(i) + (i >= 2),
                   .Keys = EditKeyDecimal,
                   .Key = sums[i].second});
    return r;
  }();
  return rows;
}

const pfr::TPfrRowEdition Edition{"Раздел 3.1", 600, 500, Rows()};

bool DateValid(const std::string &Ymd) { return !YMDToDateText(Ymd, "").empty(); }

} // namespace

// The first character is the separator, whatever it is: ";A;B" gives A and B, and ";A;;B" keeps
// the empty middle item, so positions still match the other list. An empty list gives no items.
std::vector<std::string> CertificateItems(const std::string &List) {
  std::vector<std::string> items;
  if (List.empty())
    return items;
  // A cell that begins with a digit is one date: its first digit taken as the separator would
  // drop the date when the row is edited and saved (lost data).
  if (List[0] >= '0' && List[0] <= '9')
    return {List};
  std::string rest = List.substr(1);
  while (!rest.empty()) {
    std::string head;
    StrSplitChar(head, rest, List[0]);
    items.push_back(head);
  }
  return items;
}

// One certificate shows as its date, several as their count: ";A;B" shows "Справок=2".
std::string CertificatesShown(const std::string &List) {
  if (List.empty())
    return "";
  const std::vector<std::string> items = CertificateItems(List);
  if (items.size() == 1)
    return YMDToDateTextRaw(items[0]);
  return "Справок=" + StrOfInt(int32_t(items.size()));
}

namespace {

// An amount left or loaded: its digits on either side of the first point, two decimals.
void AmountNormalize(QWidget *W) {
  // Passes the text through a number and back, so 12.5 becomes 12.50.
  TextSet(W, NumRulesDigits.StrOfFloat(2, NumRulesDigits.FloatOfStr(TextOf(W))));
}

} // namespace

TFormSmallCertificates::TFormSmallCertificates() : TFormPfrRow("FormSmall", Edition) {
  ExitsSet(Amounts, AmountNormalize);
  for (const char *name : {"EditName0", "EditName1", "EditName2"})
    EditUpperCaseSet(Edit(name));
  auto *calc = LxButtonMake(PanelMain, "ButtonCalc", "<", "");
  Fields.Grid(0)->addWidget(calc, 11, 2);
  // The total is written on the click, not while the parts are typed: 100 before and months of 10,
  // 20 and 30 put 160 in it, replacing what stood there.
  connect(calc, &QPushButton::clicked, this, [this] {
    TextSet(Edit("EditSumVsego"),
            NumRulesDigits.NumStrSum4(Text("EditBefore"), Text("EditMonth1"), Text("EditMonth2"),
                                      Text("EditMonth3")));
  });
}

void TFormSmallCertificates::Prepare() { Normalized(Amounts, AmountNormalize); }

void TFormSmallCertificates::CertificatesToFields(const std::string &Issues,
                                                  const std::string &Ends) {
  const std::vector<std::string> issues = CertificateItems(Issues), ends = CertificateItems(Ends);
  // All five pairs are written each time, with blanks past the end of a list. Two issue dates and
  // one end date leave the second end field empty.
  for (int pair = 1; pair <= 5; ++pair) {
    const size_t i = size_t(pair - 1);
    TextSet(Edit(DateName(pair, 1)), i < issues.size() ? YMDToDateText(issues[i], "") : "");
    TextSet(Edit(DateName(pair, 2)), i < ends.size() ? YMDToDateText(ends[i], "") : "");
  }
}

void TFormSmallCertificates::CertificatesFromFields(std::string &Issues, std::string &Ends,
                                                    char Separator) {
  Issues.clear();
  Ends.clear();
  for (int pair = 1; pair <= 5; ++pair) {
    const std::string issue = DateTextToYMD(Text(DateName(pair, 1)), ""),
                      end = DateTextToYMD(Text(DateName(pair, 2)), "");
    // A wholly blank pair is dropped and later ones move up: pairs 1 and 3 are saved as two items
    // and open again as pairs 1 and 2.
    if (issue.empty() && end.empty())
      continue;
    // Both lists get a separator even when one half is blank; otherwise later end dates would slip
    // to the wrong issue dates.
    Issues += Separator + issue;
    Ends += Separator + end;
  }
}

// Accepts a pair with both dates or neither, so a person with no certificates passes here, though
// CertificateDatesValid refuses an empty issue list.
bool TFormSmallCertificates::CertificatesCheck() {
  for (int pair = 1; pair <= 5; ++pair) {
    const bool issue = !DateTextToYMD(Text(DateName(pair, 1)), "").empty(),
               end = !DateTextToYMD(Text(DateName(pair, 2)), "").empty();
    // The field handed to Refused is the missing half: with an end date present it is column 1,
    // otherwise column 2.
    if (issue != end)
      return Refused("Внимание",
                     "\rОшибка заполнения полей\r\"Дата выдачи\" или \"Дата окончания\"!\r",
                     Edit(DateName(pair, end ? 1 : 2)));
  }
  return true;
}

bool TFormSmallCertificates::CertificateDatesValid(const std::string &Issues,
                                                   const std::string &Ends) {
  const std::string issues = Issues.empty() ? "" : Issues.substr(1),
                    ends = Ends.empty() ? "" : Ends.substr(1);
  if (issues.empty())
    return false;
  const char sep = Issues[0];
  std::string restI = issues, restE = ends;
  // The first pair is always tested, and the loop goes on while either list has items left. Issues
  // ";A;B" against ends ";X" therefore fail at pair 2, where the end date is empty.
  for (int pair = 1; pair <= 5 && (pair == 1 || !restI.empty() || !restE.empty()); ++pair) {
    std::string i, e;
    StrSplitChar(i, restI, sep);
    // Each list is cut by its own leading separator; an empty end list has none, so the issue
    // list's stands in.
    StrSplitChar(e, restE, Ends.empty() ? sep : Ends[0]);
    if (!DateValid(i) || !DateValid(e))
      return false;
  }
  return true;
}

void TFormSmallCertificates::ExtraLoad(TLxBInfo &Row) {
  // Trimmed first, because a leading blank would be taken for the separator.
  CertificatesToFields(StrTrim(Row.FieldGet("R31_Д1", "")), StrTrim(Row.FieldGet("R31_Д2", "")));
}

void TFormSmallCertificates::ExtraSave(TLxBInfo &Row) {
  std::string issues, ends;
  // Saved with ';' whatever separator was loaded; with no pair filled, both fields are written
  // empty.
  CertificatesFromFields(issues, ends, ';');
  Row.FieldSet("R31_Д1", issues);
  Row.FieldSet("R31_Д2", ends);
}

} // namespace pfrcalc13a

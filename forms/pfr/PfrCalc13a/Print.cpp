/*
 * Builds the description of the 2013 printout and hands it to the shared print code. EditionMake
 * takes the family's early edition and then overwrites the parts particular to this form, using
 * the helpers before it for rows, table heads and layouts. Many texts come from the window's
 * captions through CaptionOf, while the head of section 4 is spelled out here. PrintEdition keeps
 * the one finished description, and BitBtnPrintClick passes it on with the window. In the table
 * heads built here the cell widths of each row add up to 9667, so a changed width needs a matching
 * change in its neighbours.
 */
#include "forms/pfr/PfrCalc13a/Print.h"

#include "forms/pfr/PfrCalc13a/Captions.h"
#include "forms/pfr/PfrCalc13a/FormMain.h"
#include "forms/pfr/PfrCalc13a/FormRazdel2.h"
#include "forms/pfr/common/CalcPrintEarly.h"
#include "forms/pfr/common/FormRazdel2.h"
#include "framework/storage/LxStr.h"

namespace pfrcalc13a {

namespace {

using pfr::THeader;
using pfr::Under;

// ---------------------------------------------------------------------------------------------
// Section 1: the window's row names, seven columns, rows of the last three months beside their
// shared name.

std::vector<pfr::TCalcRow1> Rows1() {
  using R = pfr::TCalcRow1;
  std::vector<R> rows;
  // The order of the codes here is the order of the rows in the list returned.
  for (const char *code : {"100", "110", "111", "112", "113", "114", "120", "121", "130", "140",
                           "141", "142", "143", "144", "145", "150"}) {
    // A std::string makes the comparisons below compare text; on the const char pointers they
    // would compare addresses.
    const std::string c = code;
    // All codes have three characters, so text order equals number order: "112" falls within 111
    // to 113 and is a month row, "114" and "120" are not, and "145" lies just past the second
    // range.
    const bool month = (c >= "111" && c <= "113") || (c >= "141" && c <= "144");
    // Month rows take their own caption beside the shared name: "112" reads "LabelR1s112k1b",
    // while "114" reads "LabelR1s114k1".
    const char *name = CaptionOf("LabelR1s" + c + (month ? "k1b" : "k1"));
    // Row 121 gets a different pattern because its columns 4 to 7 hold "Х" instead of amounts, as
    // the conversion from the 2012 form sets them.
    rows.push_back(
        {code, name, month ? R::Month : R::Plain, "MMMMM", c == "121" ? "RCCCC" : "RRRRR"});
  }
  return rows;
}

THeader Header1() {
  // Size is in half points, so 16 is 8 pt. A cell marked 1 goes on into the next rows, where Under
  // with the same width takes its place. A group cell is as wide as the columns below it: 4990 is
  // 1247 + 1248 + 1247 + 1248, and 2495 is the last two of them.
  return {.Size = 16,
          .Rows = {{{2863, CaptionOf("LabelR1sAk1"), 1},
                    {567, CaptionOf("LabelR1sAk2"), 1},
                    {4990, CaptionOf("LabelR1sAk3")},
                    {1247, CaptionOf("LabelR1sAk7"), 1}},
                   {Under(2863),
                    Under(567),
                    {1247, CaptionOf("LabelR1sBk3"), 1},
                    {1248, CaptionOf("LabelR1sBk4"), 1},
                    {2495, CaptionOf("LabelR1sBk5")},
                    Under(1247)},
                   {Under(2863),
                    Under(567),
                    Under(1247),
                    Under(1248),
                    {1247, CaptionOf("LabelR1sCk5")},
                    {1248, CaptionOf("LabelR1sCk6")},
                    Under(1247)}},
          .Columns = {2863, 567, 1247, 1248, 1247, 1248, 1247}};
}

// Binds the shared lookup to this form's own section 2 edition, giving the one-argument function
// that the print edition takes.
bool TariffKnown(const std::string &Code) { return pfr::TariffCodeKnownIn(Razdel2Edition(), Code); }

// Sections 2.2 and 2.3: six rows by the window's captions, the last a count.
pfr::TCalcSection22 Section22(const char *Ok, const char *Prefix, const std::string &Section,
                              std::vector<const char *> Rows) {
  pfr::TCalcSection22 t{.Ok = Ok,
                        .Prefix = Prefix,
                        .Caption = CaptionOf("Label" + Section + "a1"),
                        .Footnote = CaptionOf("Label" + Section + "down0"),
                        .Rows = std::move(Rows)};
  // Walks t.Rows, since the parameter Rows has been moved from by now. Names gets one caption per
  // row in the same order, so the two lists match by index; row "280" of "R22" reads
  // "LabelR22s280k1".
  for (const char *row : t.Rows)
    t.Names.push_back(CaptionOf("Label" + Section + "s" + row + "k1"));
  // The digit added next is the head row and the k number the column: for "R22" the first cell
  // reads "LabelR22s000k1" and the first one under the group "LabelR22s001k4". The group's 3402 is
  // three columns of 1134.
  const std::string head = "Label" + Section + "s00";
  t.Head = {{{4281, CaptionOf(head + "0k1"), 1},
             {850, CaptionOf(head + "0k2"), 1},
             {1134, CaptionOf(head + "0k3"), 1},
             {3402, CaptionOf(head + "0k4")}},
            {Under(4281),
             Under(850),
             Under(1134),
             {1134, CaptionOf(head + "1k4")},
             {1134, CaptionOf(head + "1k5")},
             {1134, CaptionOf(head + "1k6")}}};
  return t;
}

// ---------------------------------------------------------------------------------------------
// Section 4 of 2013: ten columns, the pension contributions of the insurance part with those
// above the base limit, the funded part, the two additional tariffs, the medical ones.

const char *const Part58 = "в соответствии с частью %1 статьи 58.3 Федерального закона от 24 "
                           "июля 2009 г. №212-ФЗ";
// Puts the part number in place of the two characters "%1", so "2" gives "частью 2 статьи 58.3".
// The mark must stay in the text: without it find returns npos and replace throws.
std::string PartOf(const char *Part) {
  std::string t = Part58;
  t.replace(t.find("%1"), 2, Part);
  return t;
}

THeader Header4() {
  // Static, so that the c_str() pointers put into the cells below remain valid after the function
  // returns.
  static const std::string part1 = PartOf("1"), part2 = PartOf("2");
  // Four head rows over ten columns. The widths split downwards: 6804 into 5670 and 1134, then
  // 5670 into 2268, 1134 and 2268, and each 2268 into two columns of 1134. The period cell of 1134
  // spans two rows and then divides into year and month of 567 each.
  return {.Size = 16,
          .Rows = {{{595, "№ п/п", 1},
                    {1134, "Основание для доначисления страховых взносов<*>", 1},
                    {1134, "Период, за который выявлены и доначислены страховые взносы", 1},
                    {6804, "Сумма доначисленных страховых взносов (руб. коп.)"}},
                   {Under(595),
                    Under(1134),
                    Under(1134),
                    {5670, "страховые взносы на обязательное пенсионное страхование"},
                    {1134, "страховые взносы на обязательное медицинское страхование", 1}},
                   {Under(595),
                    Under(1134),
                    {567, "год", 1},
                    {567, "месяц", 1},
                    {2268, "страховая часть"},
                    {1134, "накопительная часть", 1},
                    {2268, "по дополнительному тарифу для отдельных категорий плательщиков "
                           "страховых взносов"},
                    Under(1134)},
                   {Under(595),
                    Under(1134),
                    Under(567),
                    Under(567),
                    {1134, "всего"},
                    {1134, "в том числе с сумм, превышающих предельную величину базы для "
                           "начисления страховых взносов"},
                    Under(1134),
                    {1134, part1.c_str()},
                    {1134, part2.c_str()},
                    Under(1134)}},
          .Columns = {595, 1134, 567, 567, 1134, 1134, 1134, 1134, 1134, 1134}};
}

// The heads and the register's captions 7 pt, the certificates left-aligned; the first cells of
// the total and the register open on the left.
pfr::TCalcLayout5 Layout5() {
  return {.HeadSize = 14,
          .CertificateAlign = RtfAlignLeft,
          .RegisterSize = 14,
          .Name501 = CaptionOf("LabelR5s501k1"),
          .Name501Size = 14,
          .RegisterLeadSides = RtfRight | RtfBottom,
          .TotalLeadSides = RtfTop | RtfRight};
}

// The 2.1 page's unit line 6 pt, names and codes 7 pt, values 8 pt, the foot right after the
// table; the title in the form's 7966 from the margin, the code's label on to 9072.
const pfr::TCalcLayout21 Layout21 = {
    .UnitSize = 12,
    .NameSize = 14,
    .CodeSize = 14,
    .ValueSize = 16,
    .FootGap = 0,
    .NameLine = 0,
    .Title = "Раздел 2. Расчет страховых взносов по тарифу и по дополнительному тарифу",
    .TitleLead = 0,
    .TitleWidth = 7966,
    .CodeLabelWidth = 1134};

pfr::TCalcPrintEdition EditionMake() {
  pfr::TCalcPrintEdition r = pfr::CalcPrintEditionEarly({.Unit24 = true,
                                                         .Lead4Trimmed = false,
                                                         .PackName251Size = 18,
                                                         // The 2013 form has no section 2.5 (no
                                                         // tab, no pack registers): its writer
                                                         // prints nothing here.
                                                         .Persons252 = pfr::TForm::Count,
                                                         .Basis24FormEdges = false,
                                                         .Table36FormEdges = true,
                                                         .Code21FormEdges = true,
                                                         .Layout5 = Layout5(),
                                                         .Layout21 = Layout21,
                                                         .Rows4Bold = true,
                                                         .Size4 = 18,
                                                         .FootSpaced = true,
                                                         .ListFootGap = 1,
                                                         .RegisterSpaced = true,
                                                         .Counts21Normalized = false},
                                                        {.SubmittedBoxes = 2,
                                                         .TelSize = 12,
                                                         .PointsApart = true,
                                                         .NamesUnderlined = false,
                                                         .Head = &pfr::PfrRtfPortrait2013,
                                                         .Rows57 = true,
                                                         .AddressSize = 16,
                                                         .OwnBreak = true});
  // From here on the assignments replace what the early edition brought, so they have to come
  // after the call above.
  r.Rows1 = Rows1();
  r.Header1 = Header1();
  // Common and Month together make up Name, 1445 + 1418 = 2863, so month rows split the name
  // column without shifting the values. Values repeats the last five column widths of Header1 and
  // has to change with them.
  r.Layout1 = {.Name = 2863,
               .Common = 1445,
               .Month = 1418,
               .Code = 567,
               .Values = {1247, 1248, 1247, 1248, 1247},
               .NameSize = 16,
               .UnitSize = 16,
               .MonthAlign = RtfAlignCentre,
               .FootGap = 0,
               .TitleSpaced = true};
  // Must follow the assignment of Header1, which would otherwise overwrite it.
  r.Header1.NumbersHeight = 0;
  r.TariffKnown = TariffKnown;
  r.Groups21 = Groups21();
  // The same two rows that the exchange file marks as counts of persons.
  r.CountRows21 = {"260", "261"};
  r.Caption21 = "2.1. Расчет страховых взносов по тарифу";
  // The shared head is copied first and the height changed in the copy, which leaves the common
  // one as it is for other users.
  r.Header21 = pfr::CalcHeader21Early;
  r.Header21.FirstHeight = 0;
  r.Footnotes21 = {};
  // Each entry joins the key of the section, the prefix of its value keys and its rows; the
  // caption prefix "R22" or "R23" is given separately because it has no trailing "s".
  r.Sections22 = {Section22("R22ok", "R22s", "R22", {"280", "281", "282", "283", "284", "285"}),
                  Section22("R23ok", "R23s", "R23", {"290", "291", "292", "293", "294", "295"})};
  // Certificates a person, one a line, under 7 pt heads; a gap before 3.5's second footnote, the
  // register under the income and share columns; the 3.6 table from the row's left value 0, its
  // values bold 9 pt; 3.5's totals row in 10 pt.
  r.Section3 = [](pfr::TCalcPrint &p) {
    pfr::CalcSection3Early(p, {.Certificates31 = true,
                               .HeadSize31 = 14,
                               .Gap35 = true,
                               .Register35Halves = false,
                               .Left36 = 0,
                               .ValueSize36 = 18,
                               .TotalLabel35Size = 20,
                               .IndicatorGaps = true});
  };
  r.Title4 = CaptionOf("LabelR4a");
  r.Header4 = Header4();
  r.Lead4 = {"R4_Осн"};
  // Six keys for the last six columns of Header4, left to right: the pension total, the part above
  // the base limit, the funded part, the two additional tariffs and the medical contributions. A
  // column added to the head needs its key at the same place here.
  r.Amounts4 = {"R4_ПФс", "R4_ПФс568000", "R4_ПФн", "R4_ПФч1", "R4_ПФч2", "R4_ОМС"};
  r.Total4 = "Итого доначислено";
  r.TotalLeadSides = RtfTop | RtfRight;
  r.Footnotes4 = {CaptionOf("LabelR4down0"), CaptionOf("LabelR4down1")};
  r.Title5 = CaptionOf("LabelR5a");
  r.Footnotes5 = {CaptionOf("LabelR5down0"), "", CaptionOf("LabelR5down1")};
  return r;
}

} // namespace

const pfr::TCalcPrintEdition &PrintEdition() {
  // Built on the first call and kept until the program ends, so later prints reuse the same
  // description and callers may hold the reference.
  static const pfr::TCalcPrintEdition e = EditionMake();
  return e;
}

void BitBtnPrintClick(TFormMain &F) { pfr::CalcPrintRun(F, PrintEdition()); }

} // namespace pfrcalc13a

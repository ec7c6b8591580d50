/*
 * Prints the eight subsections of Section 3 as RTF pages, in the order in which CalcSection3Early
 * calls them. Each subsection goes through Page3, which tests its box, opens the page, writes the
 * headings, runs the table body handed to it and closes the page with the footnotes. Five of them
 * are indicator tables, described by a TIndicators value and printed by Indicators; 3.1, 3.5 and
 * 3.6 have bodies of their own. Captions come from the edition and values from the form behind
 * TCalcPrint, while TCalcSection3Early carries the sizes and gaps that vary.
 */
#include "forms/pfr/common/CalcPrintEarly.h"

#include "forms/pfr/common/CalcForm.h"
#include "forms/pfr/common/CalcTables.h"
#include "forms/pfr/common/SectionList.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

#include <array>

namespace pfr {

namespace {

// ---------------------------------------------------------------------------------------------
// Section 3: eight subsections, each on a page of its own when its box is ticked.

// The caption the window shows on a control of its section pages.
const char *Caption(const TCalcPrint &p, const std::string &Control) {
  return CalcCaptionIn(p.F.Edition.Captions, Control);
}

// An empty label writes neither text nor paragraph, so a page without a subtitle has no blank line
// in its place.
void Heading(TCalcPrint &p, const std::string &Label, int Size) {
  if (Label.empty())
    return;
  p.Par(Caption(p, Label), Size, true, RtfAlignCentre);
  RtfParWrite(p.P);
}

// The page of a subsection: its box, heading, title and subtitle labels (empty: none); the foot
// after the page's own empty paragraph unless Bare, then Gap empty paragraphs.
template <class TBody>
void Page3(TCalcPrint &p, const std::string &Section, const std::string &Heading0,
           const std::string &Title, const std::string &Subtitle,
           const std::vector<std::string> &Footnotes, int Gap, bool Bare, TBody Body) {
  // Tested before PageBegin, so an unticked subsection leaves no empty page. The box key is the
  // section name plus ok, such as R31ok.
  if (!p.F.Ticked(Section + "ok"))
    return;
  p.PageBegin();
  Heading(p, Heading0, 20);
  Heading(p, Title, 18);
  Heading(p, Subtitle, 18);
  Body();
  p.PageEnd(Gap, Footnotes, Bare);
}

// A table of indicator rows: the section, the column suffix ("k", "c"), the value columns,
// the rows' forms by row digit.
struct TIndicators {
  // Section must be one letter and two digits, as in R32, because the row codes are cut from its
  // second and third characters. The number of Forms is the number of rows, and a last form of TT
  // marks a register entry.
  const char *Section, *Mid;
  std::vector<std::string> Columns;
  std::vector<const char *> Forms;
};

// Prints the rows From up to but not including To, counted from zero. For section R32 with middle
// k and d = 0 the code is 321, the cell keys run from R32s321k3 to R32s321k6, and the name is the
// caption of LabelR32s321k1.
void IndicatorRows(TCalcPrint &p, const THeader &H, const TIndicators &T, size_t From, size_t To) {
  const std::string s = T.Section;
  const std::string line = s.substr(1, 2);
  for (size_t d = From; d < To; ++d) {
    const std::string code = line + StrOfInt(int32_t(d + 1));
    std::vector<std::string> keys;
    for (const std::string &c : T.Columns)
      keys.push_back(s + "s" + code + T.Mid + c);
    const std::string name = Caption(p, "Label" + s + "s" + code + T.Mid + "1");
    // The row is given pointers into code and name, so both strings must live until Row3 returns.
    const TCalcRow3 row{code.c_str(), name.c_str(), T.Forms[d]};
    p.Row3(H, row, keys, true, 340);
  }
}

// Six columns: the total and the last three months.
THeader HeaderA(const TCalcPrint &p, const std::string &Section) {
  // Cells with a trailing 1 are continued by an Under cell of the same width in the next row. The
  // cell of 3402 is split below into three of 1134, so both rows end at the same edge.
  const std::string l = "Label" + Section + "s_k";
  return {.Size = 16,
          .Rows = {{{4281, Caption(p, l + "1"), 1},
                    {850, Caption(p, l + "2"), 1},
                    {1134, Caption(p, l + "3"), 1},
                    {3402, Caption(p, l + "456")}},
                   {Under(4281),
                    Under(850),
                    Under(1134),
                    {1134, Caption(p, l + "4")},
                    {1134, Caption(p, l + "5")},
                    {1134, Caption(p, l + "6")}}},
          .Columns = {4281, 850, 1134, 1134, 1134, 1134}};
}
// Four columns: two periods; the head labels by their names without the column number.
THeader HeaderB(const TCalcPrint &p, const std::string &Head) {
  return {.Size = 16,
          .Rows = {{{4281, Caption(p, Head + "1")},
                    {850, Caption(p, Head + "2")},
                    {2268, Caption(p, Head + "3")},
                    {2268, Caption(p, Head + "4")}}},
          .Columns = {4281, 850, 2268, 2268}};
}

// The indicator pages under their heading, title and subtitle labels; a register entry (rows
// 345, 385) closes 3.4 and 3.8.
void Indicators(TCalcPrint &p, const TIndicators &T, const THeader &H,
                const std::array<const char *, 3> &Labels, bool Gaps) {
  const std::string s = T.Section;
  Page3(p, s, Labels[0], Labels[1], Labels[2], {Caption(p, "Label" + s + "down0")}, Gaps ? 1 : 0,
        !Gaps, [&] {
          HeaderWrite(p.P, H);
          // With a last form of TT the main table stops one row early: 3.4 has five forms, so rows
          // 341 to 344 go under the main head and 345 follows under a small head of its own.
          const bool entry = T.Forms.back() == std::string("TT");
          IndicatorRows(p, H, T, 0, T.Forms.size() - (entry ? 1 : 0));
          if (!entry)
            return;
          if (Gaps)
            RtfParWrite(p.P);
          const std::string last =
              "Label" + s + "s" + s.substr(1, 2) + StrOfInt(int32_t(T.Forms.size())) + T.Mid;
          // The blank first cell is 4281 + 850 = 5131 wide, covering the name and code columns, so
          // the two captions stand over the value columns.
          RowWrite(p.P, 284,
                   {{.Width = 5131, .Sides = RtfRight | RtfBottom},
                    {.Width = 2268, .Text = Caption(p, last + "3")},
                    {.Width = 2268, .Text = Caption(p, last + "4")}});
          IndicatorRows(p, H, T, T.Forms.size() - 1, T.Forms.size());
        });
}

// The pieces of Text between the separators.
std::vector<std::string> Pieces(std::string Text, char Separator) {
  std::vector<std::string> r;
  std::string head;
  // The piece is stored before the result of the split is tested, so the last piece is kept and
  // even an empty Text gives one piece.
  bool more = true;
  while (more) {
    more = StrSplitChar(head, Text, Separator);
    r.push_back(head);
  }
  return r;
}

// A 3.1 list of dates: the first character separates the YYYYMMDD dates after it; a piece that
// is no date prints as held.
std::string DateLines(const std::string &Text) {
  // One character is a separator with no date after it, and an empty text has no separator to
  // read.
  if (Text.size() < 2)
    return "";
  std::string r;
  // With ;20140115;20150115 the separator is the semicolon, and the two dates come out joined by a
  // newline.
  for (const std::string &d : Pieces(Text.substr(1), Text[0]))
    r += (r.empty() ? "" : "\n") + YMDToDateText(d, d);
  return r;
}

// A merged width must stay the sum of those below it: 2330 = 1198 + 1132, 4772 = 1408 + 3364, and
// 3364 = 1123 + 1107 + 1134. Columns repeats the lowest row, and Page31 takes the widths of its
// data cells from it.
const THeader Header31{
    .Size = 14,
    .Rows = {{{271, "№ п/п", 1},
              {2375, "Фамилия, имя, отчество", 1},
              {2330, "Справка учреждения медико-социальной экспертизы, ВТЭК"},
              {4772, "Суммы выплат и иных вознаграждений по каждому физическому лицу - инвалиду "
                     "(руб.)"}},
             {Under(271),
              Under(2375),
              {1198, "Дата выдачи", 1},
              {1132, "Дата окончания действия", 1},
              {1408, "Всего с начала расчетного периода", 1},
              {3364, "В том числе за последние три месяца отчетного периода"}},
             {Under(271),
              Under(2375),
              Under(1198),
              Under(1132),
              Under(1408),
              {1123, "1 месяц"},
              {1107, "2 месяц"},
              {1134, "3 месяц"}}},
    .Columns = {271, 2375, 1198, 1132, 1408, 1123, 1107, 1134},
    .Height = 0};
const char *const Payments31[] = {"R31_У", "R31_1", "R31_2", "R31_3"};

void Page31(TCalcPrint &p, bool Certificates, int HeadSize) {
  // One certificate a person: its date as stored when it is no date.
  const auto dates = [Certificates](const std::string &Text) {
    return Certificates ? DateLines(Text) : YMDToDateText(Text, Text);
  };
  Page3(p, "R31", "LabelR31a", "LabelR31b", "", {Caption(p, "LabelR31c")}, p.ListFootGap, false,
        [&p, &dates, HeadSize] {
          THeader head = Header31;
          head.Size = HeadSize;
          HeaderWrite(p.P, head);
          const TRowStore &s = p.F.List31->Store();
          const std::vector<int> &w = Header31.Columns;
          int n = 0;
          for (int row : s.Order()) {
            // Trimming from the inside out keeps single blanks when a part is missing: without a
            // first name, surname and patronymic still stand one blank apart.
            const std::string name =
                StrTrim(s.Value(row, "R31_Ф") + " " +
                        StrTrim(s.Value(row, "R31_И") + " " + StrTrim(s.Value(row, "R31_О"))));
            TCells cells = {{.Width = w[0], .Text = StrOfInt(++n)},
                            {.Width = w[1], .Text = name, .Align = RtfAlignLeft},
                            {.Width = w[2], .Text = dates(s.Value(row, "R31_Д1")), .Lines = true},
                            {.Width = w[3], .Text = dates(s.Value(row, "R31_Д2")), .Lines = true}};
            for (size_t a = 0; a < std::size(Payments31); ++a)
              cells.push_back({.Width = w[a + 4],
                               .Text = Formed(p.F, TForm::Money, s.Value(row, Payments31[a])),
                               .Align = RtfAlignRight});
            for (TCell &c : cells)
              c.Bold = true;
            RowWrite(p.P, 0, cells);
          }
          // 4976 is the sum of the first four columns, 271 + 2375 + 1198 + 1132, so the totals
          // fall under their payments.
          TCells total = {{.Width = 4976, .Text = "Итого выплат", .Align = RtfAlignRight}};
          for (size_t a = 0; a < std::size(Payments31); ++a)
            total.push_back({.Width = w[a + 4],
                             .Text = Formed(p.F, TForm::Money,
                                            p.F.List31->Total(Payments31[a], p.F.Edition.Numbers)),
                             .Align = RtfAlignRight});
          for (TCell &c : total)
            c.Bold = true;
          RowWrite(p.P, 0, total, 16, -28, true, "\\lastrow");
        });
}

void Page35(TCalcPrint &p, bool Gap, bool RegisterHalves, int TotalLabelSize) {
  // Five captions, LabelR35down0 to LabelR35down4, then an empty one if Gap is set, then
  // LabelR35down6; Gap thus sets the last note apart.
  std::vector<std::string> notes;
  for (const char *d : {"0", "1", "2", "3", "4"})
    notes.push_back(Caption(p, std::string("LabelR35down") + d));
  if (Gap)
    notes.push_back("");
  notes.push_back(Caption(p, "LabelR35down6"));
  Page3(p, "R35", "LabelR35a0", "LabelR35a1", "LabelR35a3", notes, p.ListFootGap, false,
        [&p, RegisterHalves, TotalLabelSize] {
          // The register's values as typed.
          p.Activities({.HeadSize = 16,
                        .Register = Caption(p, "LabelR35s351k1"),
                        .Date = Caption(p, "LabelR35s351k3"),
                        .Number = Caption(p, "LabelR35s351k4"),
                        .Ticked = true,
                        .Trimmed = false,
                        .RegisterHalves = RegisterHalves,
                        .TotalLabelSize = TotalLabelSize});
        });
}

// 3.6: three rows of texts as typed, only trimmed, under the memo's lines; the columns end at
// 5670, 6804 and 9639 wherever the row starts.
void Page36(TCalcPrint &p, const TCalcSection3Early &E) {
  // The memo's lines become separate footnotes. Some end in a blank before the line break, which
  // the trim takes off.
  std::vector<std::string> memo;
  for (const std::string &line : Pieces(CalcMemoR36Text, '\n'))
    memo.push_back(StrTrim(line));
  // The column edges are counted from here and not from Left36: -28 + 5698 = 5670, then 6804 after
  // 1134 and 9639 after 2835. The head and the three rows must get the same value to line up.
  const int edgesFrom = -28;
  Page3(p, "R36", "LabelR36a", "LabelR36b", "", memo, E.IndicatorGaps ? 1 : 0, !E.IndicatorGaps,
        [&p, &E, edgesFrom] {
          HeaderWrite(p.P, {.Size = 16,
                            .Rows = {{{5698, Caption(p, "LabelR36sAk1")},
                                      {1134, Caption(p, "LabelR36sAk2")},
                                      {2835, Caption(p, "LabelR36sAk3")}}},
                            .Columns = {5698, 1134, 2835},
                            .Left = E.Left36,
                            .EdgesFrom = edgesFrom});
          for (const char *code : {"361", "362", "363"})
            RowWrite(p.P, 284,
                     {{.Width = 5698,
                       .Text = Caption(p, std::string("LabelR36s") + code + "k1"),
                       .Align = RtfAlignLeft},
                      {.Width = 1134, .Text = code},
                      {.Width = 2835,
                       .Text = p.F.Cell(std::string("R36s") + code + "k3"),
                       .Align = RtfAlignRight,
                       .Size = E.ValueSize36,
                       .Bold = true}},
                     16, E.Left36, true, {}, edgesFrom);
        });
}

} // namespace

const THeader &CalcHeader31Early() { return Header31; }

// The calls fix the page order 3.1 to 3.8. A subsection whose box is not ticked drops out inside
// Page3 without disturbing the others.
void CalcSection3Early(TCalcPrint &p, const TCalcSection3Early &E) {
  Page31(p, E.Certificates31, E.HeadSize31);
  Indicators(p, {"R32", "k", {"3", "4", "5", "6"}, {"CCCC", "CCCC", "SSSS"}}, HeaderA(p, "R32"),
             {"LabelR32a0", "LabelR32a1", ""}, E.IndicatorGaps);
  Indicators(p,
             {"R33", "k", {"3", "4", "5", "6"}, {"CCCC", "CCCC", "SSSS", "MMMM", "MMMM", "SSSS"}},
             HeaderA(p, "R33"), {"LabelR33a0", "LabelR33a1", "LabelR33a3"}, E.IndicatorGaps);
  // TT in the last place makes row 345 a register entry, as it does for 385 in 3.8; 3.7 ends in SS
  // and prints its five rows in one table.
  Indicators(p, {"R34", "k", {"3", "4"}, {"CC", "CC", "SS", "CC", "TT"}}, HeaderB(p, "LabelR34s_k"),
             {"LabelR34a0", "LabelR34a1", "LabelR34a3"}, E.IndicatorGaps);
  Page35(p, E.Gap35, E.Register35Halves, E.TotalLabel35Size);
  Page36(p, E);
  Indicators(p, {"R37", "c", {"3", "4"}, {"CC", "CC", "CC", "CC", "SS"}}, HeaderB(p, "LabelR37s_c"),
             {"LabelR37a", "LabelR37b", "LabelR37d"}, E.IndicatorGaps);
  Indicators(p, {"R38", "c", {"3", "4"}, {"CC", "CC", "SS", "CC", "TT"}}, HeaderB(p, "LabelR38sAc"),
             {"LabelR38a0", "LabelR38a1", "LabelR38a3"}, E.IndicatorGaps);
}

} // namespace pfr

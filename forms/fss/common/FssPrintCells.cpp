/*
 * Builds the cells and values from which the Form-4 pages are printed. TitleCommonValues turns the
 * window's values by key into a list ordered by TTitleCommon; the title page's writers then lay
 * out runs that name a value by its place in that list, and the page fills the boxes from it.
 * TitleTopWrite, TitleAddressWrite and TitleSignWrite write the title page's parts in their
 * printed order. The table pages use the cell helpers at the end, whose rows TFssPrint writes.
 * Widths are in twips, and the rows of a block are made to add up to nearly the same total, so a
 * changed width needs its neighbour changed too.
 */
#include "forms/fss/common/FssPrintCells.h"

#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

#include <iterator>

namespace fss::cells {

// A missing key reads as empty, so the callers need no check of their own.
std::string V(const TValues &Values, const std::string &Key) {
  auto it = Values.find(Key);
  return it == Values.end() ? std::string() : it->second;
}

std::string Trim(const TValues &Values, const std::string &Key) { return StrTrim(V(Values, Key)); }
// Trimmed before it is read (fault mended: a number held with a blank before it, as a card
// written elsewhere may hold it, printed as 0 where the window shows it).
std::string Int(const TValues &Values, const std::string &Key) {
  // Leading zeros are lost here ("007" gives "7"), so callers that need a fixed width fill the
  // result again.
  return StrOfInt(IntOfStr(Trim(Values, Key)));
}
// Only B is trimmed, and the blank stands even when B is empty: "A" and "" give "A ".
std::string Joined(const std::string &A, const std::string &B) { return A + " " + StrTrim(B); }

std::string NameJoined(std::initializer_list<std::string> Parts) {
  std::string s;
  // Runs from the last part to the first. For "A", "", "C" the text grows as "C", "C", "A C":
  // trimming at each step removes the blank the empty part would add.
  for (auto p = std::rbegin(Parts); p != std::rend(Parts); ++p)
    s = StrTrim(*p + " " + s);
  return s;
}

// A number of an organisation or a person: a shorter one than the organisation's filled with
// blanks on the right to Short, then with "0" on the left to Long.
std::string LongNumber(std::string Number, size_t Short, int Long) {
  // With 10 and 12, ten digits get "00" before them and twelve stay as they are; eight digits
  // first get two blanks behind them, then "00" in front, which makes 12 again.
  if (Number.size() < Short)
    Number += std::string(Short - Number.size(), ' ');
  return StrPadLeft(Number, '0', Long);
}

std::vector<std::string> TitleCommonValues(const TValues &Values) {
  // Sized to the whole enumeration, so each place can be set by its name and a form's own values
  // may be appended behind.
  std::vector<std::string> v(tcCommon);
  const std::string request = Trim(Values, "МЕЖ");
  v[tcCorrection] = StrPadLeft(Int(Values, "НКР"), '0', 3);
  // Five characters for the five boxes of the period: "9" without a request gives "09/" and two
  // blanks, with request "1" it gives "09/01".
  v[tcPeriod] = StrPadLeft(Int(Values, "ПЕР"), '0', 2) + "/" +
                (request.empty() ? "  " : StrPadLeft(Int(Values, "МЕЖ"), '0', 2));
  v[tcYear] = StrPadLeft(Int(Values, "Year"), '0', 4);
  v[tcLiquidation] = V(Values, "LIKV").empty() ? "" : "Л";
  v[tcName] = Trim(Values, "NAME");
  v[tcINN] = LongNumber(Trim(Values, "INN"), 10, 12);
  // Appending nine blanks before the cut makes the text exactly nine long, even from an empty
  // value; the phone and the date are brought to their 15 and 10 boxes the same way.
  v[tcKPP] = (Trim(Values, "KPP") + std::string(9, ' ')).substr(0, 9);
  v[tcOGRN] = LongNumber(Trim(Values, "OGRN"), 13, 15);
  v[tcPhone] = (Trim(Values, "TelIsp") + std::string(15, ' ')).substr(0, 15);
  v[tcPostal] = Trim(Values, "РИ");
  v[tcRegion] = Joined(V(Values, "РРН"), V(Values, "РРС"));
  v[tcDistrict] = Joined(V(Values, "РЙН"), V(Values, "РЙС"));
  // Two pairs on one line: the second pair is trimmed as a whole, while of the first only its
  // second part is.
  v[tcCity] = Joined(Joined(V(Values, "РГН"), V(Values, "РГС")),
                     Joined(V(Values, "РПН"), V(Values, "РПС")));
  v[tcStreet] = Joined(V(Values, "РУН"), V(Values, "РУС"));
  v[tcHouse] = Trim(Values, "РД");
  v[tcBuilding] = Trim(Values, "РО");
  v[tcFlat] = Trim(Values, "РК");
  v[tcPages] = StrPadLeft(Int(Values, "СТЦ"), '0', 3);
  v[tcSheets] = StrPadLeft(Int(Values, "ДКУ"), '0', 3);
  v[tcSigner] = Trim(Values, "Upoln");
  v[tcBoss] = Trim(Values, "БОСС");
  v[tcDate] = (YMDToDateText(V(Values, "DocDate"), "") + std::string(10, ' ')).substr(0, 10);
  // Reads the signer's code set above, so it must come after it. The authority document is printed
  // only for a representative, code 2.
  v[tcAuthority] = v[tcSigner] == "2" ? Trim(Values, "УЛЧ") : "";
  return v;
}

// The parts "71", "5" and an empty one give "071/05/00", one character for each of the nine boxes.
std::string CipherOf(const TValues &Values) {
  const auto part = [&Values](const char *Key, int Width) {
    return StrPadLeft(Int(Values, Key), '0', Width);
  };
  return part("Шифр1", 3) + "/" + part("Шифр2", 2) + "/" + part("Шифр3", 2);
}

// Runs of the title page's rows.
TRtfRun Lab(int Width, const std::string &Text, int Sides, int Align, int Size) {
  return {.Width = Width,
          .Sides = Sides,
          .Text = Text,
          .Align = Align,
          .Size = Size,
          .Bold = false,
          .Lines = true};
}
TRtfRun Gap(int Width, int Sides) { return {.Width = Width, .Sides = Sides}; }
// Without Styled the alignment, size and boldness stay at the run's defaults, so the other
// editions' rows are not changed by the arguments passed here.
TRtfRun GapAs(bool Styled, int Width, int Sides, int Align, int Size) {
  TRtfRun g = Gap(Width, Sides);
  if (Styled) {
    g.Align = Align;
    g.Size = Size;
    g.Bold = false;
  }
  return g;
}
// Value is a place in the list handed to the row; -1 leaves the boxes empty.
TRtfRun Box(int Count, int Value, int Width, int Sides) {
  return {.Count = Count, .Width = Width, .Sides = Sides, .Value = Value};
}
// A boxed cell that shows its value whole.
TRtfRun Field(int Width, int Value) {
  return {.Width = Width, .Sides = RtfSides, .Value = Value, .Whole = true};
}
// Ten cells of a date "DD.MM.YYYY": its points fall into the two open cells; with Pairs the
// cells are 284 and 283 wide by turns, two of them a centimetre.
std::vector<TRtfRun> DateCells(int Value, bool Pairs) {
  if (!Pairs) {
    // All five runs name one value, whose characters are dealt over them in turn: 2 + 1 + 2 + 1 +
    // 4 = 10. The open cells are the third and sixth, where a date has its points.
    const TRtfRun open{.Sides = RtfSideLines, .Value = Value};
    return {Box(2, Value), open, Box(2, Value), open, Box(4, Value)};
  }
  std::vector<TRtfRun> cells;
  for (int c = 0; c < 10; ++c)
    cells.push_back(Box(1, Value, c % 2 ? 283 : 284, c == 2 || c == 5 ? RtfSideLines : RtfSides));
  return cells;
}
// Joins single cells with a ready-made group such as DateCells, so that both can stand in one
// row's list.
std::vector<TRtfRun> Runs(std::initializer_list<std::vector<TRtfRun>> Parts) {
  std::vector<TRtfRun> all;
  for (const auto &p : Parts)
    all.insert(all.end(), p.begin(), p.end());
  return all;
}

namespace {
const int L = RtfLeft, R = RtfRight, T = RtfTop, Bt = RtfBottom, LR = RtfSideLines;
} // namespace

// The list is taken by copy because the fund's fixed texts are appended to it; the row helper
// holds it by reference, so a text must be appended before the row that names it. Each row has a
// left half of 5131 twips for the insurer and a right one of 4536 for the fund, 9667 together (the
// date's row with DatePairs). A cell changed in one half must be made up for in the same half, or
// the line between them breaks.
void TitleSignWrite(TRtfPage &page, std::vector<std::string> v, int SheetsAlign, bool FundBlanks,
                    bool DatePairs, bool TwoSigners, int SheetBoxesAlign, bool EmptiesStyled) {
  const int C = RtfAlignCentre, Rt = RtfAlignRight;
  const auto gap = [EmptiesStyled](int Width, int Sides, int Align, int Size) {
    return GapAs(EmptiesStyled, Width, Sides, Align, Size);
  };
  const auto row = [&](int Height, std::vector<TRtfRun> R, int ParAfter = 0) {
    page.BoxRowWrite({Height, std::move(R), ParAfter}, v);
  };
  row(0, {{.Width = 5131,
           .Sides = T | R,
           .Text = "Достоверность и полноту сведений, указанных в настоящем расчете, подтверждаю",
           .Size = 16},
          {.Width = 4536,
           .Sides = T | L,
           .Text = "Заполняется работником фонда\nСведения о представлении расчета",
           .Size = 16,
           .Lines = true}});
  page.SpacerRowWrite();
  if (TwoSigners) {
    v.push_back("  /  ");
    TRtfRun lead = gap(595, R, C, 16);
    // Set by hand, since GapAs makes a styled cell not bold.
    lead.Bold = true;
    // The left half is 595 + 284 + 4252 = 5131. On the right, five boxes of 284 and 283 by turns
    // take 1418 beside the caption's 3118.
    row(0, {lead,
            Box(1, tcSigner),
            Lab(4252, "1 - страхователь,\n2 - уполномоченный представитель страхователя", LR,
                RtfAlignLeft, 16),
            Lab(3118, "Данный расчет представлен (код)", LR),
            {.Count = 5, .Pairs = true, .Value = int(v.size()) - 1}});
  } else {
    // One character a box: a blank for each of the two.
    v.push_back("  ");
    // The place is counted from the list's end because a form may have added values of its own
    // after the common ones.
    const int fund = FundBlanks ? int(v.size()) - 1 : -1;
    row(0, {Gap(595, R), Box(1, tcSigner),
            Lab(4252,
                "1 - страхователь,\n2 - уполномоченный представитель страхователя\n3 - "
                "правопреемник",
                LR, RtfAlignLeft, 12),
            Lab(3118, "Данный расчет представлен (код)", LR), Box(1, fund), Box(1, fund, 283),
            Gap(851, L)});
  }
  page.SpacerRowWrite();
  row(0,
      {gap(5131, R, Rt, 16), Lab(3118, "с приложением подтверждающих", L), gap(1418, 0, Rt, 16)});
  // The boxes name no value and stay empty for the fund to fill in; only their alignment differs
  // between editions.
  const auto sheet = [&](int Width) {
    TRtfRun box = Box(1, -1, Width);
    box.Align = SheetBoxesAlign;
    return box;
  };
  row(0, {Gap(312, R),
          {.Width = 4536, .Sides = RtfSides, .Text = v[tcBoss]},
          gap(283, LR, Rt, 16),
          Lab(3118, "документов или их копий на", LR),
          sheet(284),
          sheet(283),
          sheet(284),
          Lab(567, "листах", L, SheetsAlign)});
  row(0, {Lab(5131,
              "(Ф.И.О. руководителя организации, индивидуального предпринимателя, физического "
              "лица, представителя страхователя)",
              R, RtfAlignCentre, 12),
          gap(4536, L, C, 12)});
  page.SpacerRowWrite();
  // With DatePairs the ten date cells take 5 * 567 = 2835, so the left half is 737 + 851 + 567 +
  // 2835 + 141 = 5131.
  row(0, Runs({{Lab(737, "Подпись", RtfNoSides, RtfAlignCentre), gap(851, Bt, C, 16),
                Lab(567, "Дата", R, RtfAlignCentre)},
               DateCells(tcDate, DatePairs),
               {gap(141, LR, Rt, 16), gap(4536, L, Rt, 16)}}));
  row(0, {gap(737, 0, C, 16), Lab(851, "М.П.", T, RtfAlignCentre), gap(3543, R, C, 16),
          Lab(1701, "Дата представления", L), gap(2835, 0, Rt, 16)});
  // Ten characters laid out like a date, so that only the two points show, in the open cells.
  v.push_back("  .  .    ");
  const int fixedDate = int(v.size()) - 1;
  row(0, Runs({{gap(170, 0, C, 16),
                Lab(4820, "Документ, подтверждающий полномочия представителя", RtfNoSides,
                    RtfAlignCentre),
                gap(141, R, C, 16), Lab(1701, "расчета", LR)},
               DateCells(fixedDate, DatePairs)}));
  row(0, {Gap(170, R),
          {.Width = 4820, .Sides = RtfSides, .Text = v[tcAuthority]},
          Gap(141, LR),
          gap(284, L, Rt, 16),
          gap(1701, Bt, Rt, 16),
          gap(567, 0, Rt, 16),
          gap(1701, Bt, Rt, 16),
          gap(283, 0, Rt, 16)});
  row(0, {gap(5131, R, C, 12), gap(284, L, C, 12), Lab(1701, "(Ф.И.О.)", T, RtfAlignCentre, 12),
          gap(567, 0, C, 12), Lab(1701, "(Подпись)", T, RtfAlignCentre, 12), gap(283, 0, C, 12)});
}

std::vector<std::string> Notice20th() {
  return {"Представляется на бумажном носителе не позднее 20-го числа календарного",
          "месяца, следующего за отчетным периодом, в территориальный орган",
          "Фонда социального страхования Российской Федерации"};
}

// The order of the calls is the order on paper. The page head comes after the form's caption and
// is written as the first, which sets the page counter to 1; the heads of later pages count on
// from it.
void TitleTopWrite(TFssPrint &P, const std::vector<std::string> &v,
                   const std::vector<std::string> &Order, const std::string &Top0,
                   const std::string &Top1, const std::string &PeriodNote, bool TopGap,
                   const TTitleTop &Top) {
  TRtfPage &page = P.Page;
  const auto row = [&](int Height, std::vector<TRtfRun> R, int ParAfter = 0) {
    page.BoxRowWrite({Height, std::move(R), ParAfter}, v);
  };
  for (const std::string &line : Order)
    page.TextParWrite(line, {.Size = 12, .Align = RtfAlignRight});
  for (const std::string &line : Top.Notice)
    page.TextParWrite(line, {.Size = 12});
  page.TextParWrite("Форма-4 ФСС", {.Size = 18, .Bold = true, .Align = RtfAlignRight});
  P.HeadWrite(true, true);
  page.TextParWrite(Top0, {.Size = 20, .Bold = true, .Align = RtfAlignCentre});
  page.TextParWrite(Top1, {.Size = 16, .Bold = true, .Align = RtfAlignCentre});
  if (TopGap)
    page.ParWrite();
  // Height 0 lets a row be as high as its text.
  const int boxes = Top.AutoRows ? 0 : 340;
  row(boxes, {Lab(1729, "Номер корректировки", R), Box(3, tcCorrection),
              Lab(2835, "Отчетный период (код)", LR), Box(5, tcPeriod),
              Lab(1701, "Календарный год", LR), Box(4, tcYear)});
  // Without the termination row an empty paragraph parts the legends from the name's box.
  row(0,
      {Lab(2580, "(000-исходная, 001 и т.д.-номер корректировки)", RtfNoSides, RtfAlignCentre, 12),
       GapAs(Top.EmptiesStyled, 283, RtfNoSides, RtfAlignCentre, 12),
       Lab(4536, PeriodNote, RtfNoSides, RtfAlignCentre, 12),
       // An empty cell to the boxes' right edge: LibreOffice stretches a row that ends short
       // across the table, and the period's note would stand under the year.
       Lab(2274, "", RtfNoSides, RtfAlignCentre, 12)},
      Top.Termination ? 0 : page.ParSize);
  // The empty paragraph before the name's box follows whichever row is last: this one, or the
  // legends when there is no termination mark.
  if (Top.Termination) {
    TRtfRun termination = Lab(9384, "Прекращение деятельности", R);
    termination.Underline = Top.Underlined;
    row(Top.AutoRows ? 0 : 284, {termination, Box(1, tcLiquidation, 283)}, page.ParSize);
  }
  row(boxes, {{.Width = 9667, .Sides = RtfSides, .Text = v[tcName]}});
  page.TextParWrite("(полное наименование организации, обособленного подразделения / Ф.И.О. "
                    "индивидуального предпринимателя, физического лица)",
                    {.Size = 12, .Align = RtfAlignCentre});
  page.ParWrite();
}

void TitleAddressWrite(TRtfPage &page, const std::vector<std::string> &v,
                       const TTitleAddress &Address) {
  const auto row = [&](int Height, std::vector<TRtfRun> R, int ParAfter = 0) {
    page.BoxRowWrite({Height, std::move(R), ParAfter}, v);
  };
  // The first pair is spelled out because the list's type is deduced from it; the other entries
  // take that type. Each row is 1162 + 8505 = 9667 wide, like the name's box.
  for (const auto &[label, value] : {std::pair{"субъект", tcRegion},
                                     {"район", tcDistrict},
                                     {"город", tcCity},
                                     {"улица", tcStreet}})
    row(Address.LineHeight, {Lab(1162, label, R, RtfAlignCentre, 20), Field(8505, value)},
        page.ParSize);
  // Here the house has no caption, only an empty cell before its box, and the row is complete, so
  // the captioned one below is not written.
  if (Address.HouseLed) {
    row(0,
        {Gap(595, R), Field(1701, tcHouse), Lab(1984, "корпус (строение)", LR, RtfAlignRight, 16),
         Field(1701, tcBuilding), Lab(1984, "квартира (офис)", LR, RtfAlignRight, 16),
         Field(1701, tcFlat)},
        page.ParSize);
    return;
  }
  row(283,
      {Lab(1162, "дом", R, RtfAlignCentre, 20), Field(1701, tcHouse),
       Lab(1984, "корпус (строение)", LR, RtfAlignRight, 20), Field(1701, tcBuilding),
       Lab(1701, "квартира (офис)", LR, RtfAlignRight, 20), Field(1418, tcFlat)},
      page.ParSize);
}

// The row gets a list of one value, so each box names place 0 and takes the next character. A
// value "12" in five boxes is filled up with three blanks, a longer one is cut at Count. With
// Points a code such as "12.34.5" has its points in the open boxes 2 and 5, counted from 0.
void BandWrite(TRtfPage &Page, int LabelWidth, const std::string &Label, const std::string &Value,
               int Count, bool Points, int LabelAlign) {
  std::vector<TRtfRun> band = {Lab(LabelWidth, Label, R, LabelAlign)};
  for (int b = 0; b < Count; ++b)
    band.push_back(Box(1, 0, b % 2 ? 283 : 284, Points && (b == 2 || b == 5) ? LR : RtfSides));
  Page.BoxRowWrite({340, band, 0},
                   {(Value + std::string(size_t(Count), ' ')).substr(0, size_t(Count))});
}

// For portrait pages only, as the foot is asked for in that width.
void PageClose(TFssPrint &P) {
  P.Page.ParWrite();
  P.Page.ParWrite();
  P.FootWrite(true);
}

// Edges must ascend, or a width turns negative. Edges 2268 and 3969 give 2268 + 28 = 2296 and 3969
// - 2268 = 1701; no edges give no widths.
std::vector<int> Spans(const std::vector<int> &Edges) {
  std::vector<int> widths;
  int from = -28;
  for (int edge : Edges) {
    widths.push_back(edge - from);
    from = edge;
  }
  return widths;
}

// Cells of the table pages: a name left-aligned, a code or value centred.
TPrintCell Name(int Width, const std::string &Text, int Size, int Indent) {
  // The values are placed by TPrintCell's order of fields, so a field added or moved there must be
  // followed here and in Mid. The 2 before Indent centres the text vertically.
  return {Width, Text, RtfAlignLeft, Size, false, RtfSides, 0, 2, Indent};
}
TPrintCell Mid(int Width, const std::string &Text, int Size, int Merge) {
  return {Width, Text, RtfAlignCentre, Size, false, RtfSides, Merge};
}
// A head cell in Size of a column that merges down: first, or continuing with no text.
TPrintCell Down(int Width, const std::string &Text, int Size) { return Mid(Width, Text, Size, 1); }
TPrintCell On(int Width) { return Mid(Width, "", 16, 2); }
// The size matters although the cell is empty: its paragraph mark still counts towards the row's
// height.
TPrintCell OnAt(int Width, int Size) { return Mid(Width, "", Size, 2); }
TPrintCell OnFoot(int Width) {
  TPrintCell c = On(Width);
  c.VAlign = 5;
  return c;
}
// One cell for each width, numbered from 1, so the numbers follow the columns when one is added.
TPrintRow Numbers(int Height, const std::vector<int> &Widths, int Size) {
  TPrintRow row{Height, {}};
  for (size_t c = 0; c < Widths.size(); ++c)
    row.Cells.push_back(Mid(Widths[c], StrOfInt(int(c + 1)), Size));
  return row;
}

} // namespace fss::cells

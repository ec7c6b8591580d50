#include "forms/pfr/common/CalcPrint.h"

#include "framework/storage/LxStr.h"

namespace pfr {

void RowWrite(TRtfPage &P, int Height, const TCells &Cells, int Size, int Left, bool Define) {
  if (Define) {
    std::vector<TRtfCell> defs;
    for (const TCell &c : Cells)
      defs.push_back({.Width = c.Width, .Sides = c.Sides, .Merge = c.Merge});
    P.RowDefWrite(Height, defs, Left);
  }
  std::vector<TRtfCellText> texts;
  for (const TCell &c : Cells)
    texts.push_back({c.Align, c.Size ? c.Size : Size, c.Bold, c.Text});
  P.TextCellsWrite(texts);
}

void HeaderWrite(TRtfPage &P, const THeader &H) {
  for (const TCells &row : H.Rows)
    RowWrite(P, H.Height, row, H.Size, H.Left);
  TCells numbers;
  for (size_t c = 0; c < H.Columns.size(); ++c)
    numbers.push_back({.Width = H.Columns[c], .Text = StrOfInt(int32_t(c + 1))});
  RowWrite(P, H.Height, numbers, H.NumberSize ? H.NumberSize : H.Size, H.Left);
}

std::string Formed(TForm Form, const std::string &Text) {
  switch (Form) {
  case TForm::Money:
    return StrOfFloat(2, FloatOfStr(Text));
  case TForm::Count:
    return StrOfFloat(0, FloatOfStr(Text));
  case TForm::Share:
    return StrOfFloat(5, FloatOfStr(Text));
  case TForm::Text:
    break;
  }
  return StrTrim(Text);
}

TForm FormOf(char Letter) {
  return Letter == 'M'   ? TForm::Money
         : Letter == 'C' ? TForm::Count
         : Letter == 'S' ? TForm::Share
                         : TForm::Text;
}

int AlignOf(char Letter) {
  return Letter == 'L' ? RtfAlignLeft : Letter == 'C' ? RtfAlignCentre : RtfAlignRight;
}

TRtfRun Label(int Width, const char *Text, int Size, int Align, int Sides, bool Bold) {
  return {.Width = Width,
          .Sides = Sides,
          .Text = Text,
          .Align = Align,
          .Size = Size,
          .Bold = Bold,
          .Lines = true};
}

} // namespace pfr

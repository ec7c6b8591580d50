#include "forms/pfr/common/CalcPrint.h"

#include "forms/common/Host.h"
#include "forms/pfr/common/CalcForm.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/PfrRtf.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"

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

std::string CalcPrintFileName(const std::string &Pach) {
  return PackNumberTextFormat(Pach) + "_R0.rtf";
}

void CalcPrintRun(TCalcForm &F, const std::function<void(TRtfPage &, TCalcForm &)> &Write) {
  if (!F.CheckAll())
    return;
  const THeadVar &g = F.Host.Globals();
  RtfPrintRun({.FileName = g.PathJob + CalcPrintFileName(TextOf(F.EditPach)),
               .Viewer = g.Print,
               .Log = true},
              [&F, &Write](TRtfPage &Page) { Write(Page, F); });
}

std::string TCalcPrint::Text(const std::string &Name) const { return TextTrimmedOf(F.Edit(Name)); }

void TCalcPrint::Par(const std::string &Text, int Size, bool Bold, int Align) {
  P.TextParWrite(Text, {.Size = Size, .Bold = Bold, .Align = Align});
}

void TCalcPrint::Gaps(int Count) {
  for (int i = 0; i < Count; ++i)
    RtfParWrite(P);
}

void TCalcPrint::PageBegin() {
  RtfPageWrite(P);
  ++P.PageCounter;
  RtfPageHeadWrite(P, TextOf(F.Edit("EditNumPFR")), P.PageCounter);
  RtfParWrite(P);
}

void TCalcPrint::FootWrite(int Gap) {
  RtfParWrite(P);
  RtfPageFootWrite(P);
  Gaps(Gap);
}

void TCalcPrint::Title(const std::vector<TBlock> &Blocks, const std::vector<std::string> &Values) {
  RtfHeadWrite(P);
  for (const TBlock &b : Blocks)
    switch (b.Kind) {
    case TBlock::Row:
      P.BoxRowWrite(b.Boxes, Values);
      break;
    case TBlock::Par:
      P.TextParWrite(b.Text, b.Format);
      break;
    case TBlock::Gap:
      RtfParWrite(P);
      break;
    case TBlock::Divider:
      RtfDividerRowWrite(P);
      break;
    case TBlock::Head:
      P.PageCounter = 1;
      RtfPageHeadWrite(P, TextOf(F.Edit("EditNumPFR")), 1);
      break;
    }
}

std::vector<TPackLine> TCalcPrint::Packs(const char *Name) const {
  TPackRegister *r = F.RegisterOf(Name);
  return r && r->Packs ? r->Packs() : std::vector<TPackLine>{};
}

} // namespace pfr

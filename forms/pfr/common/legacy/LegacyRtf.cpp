#include "forms/pfr/common/legacy/LegacyRtf.h"

namespace pfrlegacy {

TRtfHeadEdition LegacyRtfHead(int MarginTop, const std::string &Title) {
  TRtfHeadEdition h;
  h.DefaultFont = 0;
  h.Fonts = RtfFontsTimesArial({RtfFontCourierNew});
  h.Page = {11906, 16838, 1134, 1134, MarginTop, 1134};
  h.NormalSize = 24;
  h.Title = Title;
  return h;
}

TRtfHeadEdition LegacyPacksRtfHead(int MarginTop, const std::string &Title) {
  TRtfHeadEdition h = LegacyRtfHead(MarginTop, Title);
  h.TextFont = 1;
  return h;
}

void RtfBlocksWrite(TRtfPage &Page, const std::vector<TRtfBlock> &Blocks,
                    const std::vector<std::string> &Values, int Left, int Font) {
  for (const TRtfBlock &b : Blocks) {
    if (b.Gap > 0) {
      Page.ParWrite(b.Gap);
    } else if (b.Par) {
      Page.TextParWrite(b.Par, {.Size = b.Size,
                                .Bold = b.Bold,
                                .Align = b.Align,
                                .Font = Font,
                                .Spacing = b.Spacing});
    } else {
      TRtfBoxRow row{.Height = b.Height, .Runs = {}, .ParAfter = 0, .Left = Left, .Extra = b.Extra};
      int edge = -28;
      for (const TRtfCellOf &c : b.Cells) {
        row.Runs.push_back({.Width = c.Edge - edge,
                            .Sides = c.Sides,
                            .Value = c.Value,
                            .Whole = true,
                            .Text = c.Text,
                            .Align = c.Align,
                            .Size = c.Size,
                            .Bold = c.Bold,
                            .Font = Font,
                            .Merge = c.Merge,
                            .VAlign = c.VAlign,
                            .Lead = c.Lead});
        // A value of several lines stands in the cell as paragraphs of their own.
        const size_t v = size_t(c.Value);
        if (c.Value >= 0 && v < Values.size() && Values[v].find('\n') != std::string::npos) {
          row.Runs.back().Value = -1;
          row.Runs.back().Text = Values[v];
          row.Runs.back().Lines = true;
        }
        edge = c.Edge;
      }
      Page.BoxRowWrite(row, Values);
    }
  }
}

} // namespace pfrlegacy

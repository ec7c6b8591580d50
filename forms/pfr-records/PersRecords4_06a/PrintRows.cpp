/*
 * Builds the RTF words that open one table row. The row's own properties come first, then each
 * cell's merge, alignment and border words, closed by the \cellx that gives its right edge: in RTF
 * the words before a \cellx belong to that cell, so the order must stay.
 */
#include "forms/pfr-records/PersRecords4_06a/PrintRows.h"

#include "framework/storage/LxStr.h"

namespace persrecords4_06a {

std::string PrintRowDef(const TPrintRow &Row, const std::vector<TPrintCell> &Cells) {
  const auto line = [](int Width) { return "\\brdrs\\brdrw" + StrOfInt(Width); };
  std::string r = "\\trowd\\trgaph" + StrOfInt(Row.Gap) + "\\trleft" + StrOfInt(Row.Left);
  if (Row.Height)
    r += "\\trrh" + StrOfInt(Row.Height);
  if (Row.Keep)
    r += "\\trkeep";
  if (Row.Header)
    r += "\\trhdr";
  if (Row.Line)
    for (const char *side : {"t", "l", "b", "r", "h", "v"})
      r += "\\trbrdr" + std::string(side) + line(Row.Line);
  r += "\\trpaddl" + StrOfInt(Row.Gap) + "\\trpaddr" + StrOfInt(Row.Gap) + "\\trpaddfl3\\trpaddfr3";
  if (Row.Width)
    r += "\\trftsWidth3\\trwWidth" + StrOfInt(Row.Width);
  for (const TPrintCell &c : Cells) {
    if (c.Merge == 1)
      r += "\\clvmgf";
    else if (c.Merge == 2)
      r += "\\clvmrg";
    if (c.VAlign == 't')
      r += "\\clvertalt";
    else if (c.VAlign == 'c')
      r += "\\clvertalc";
    const struct {
      int Side;
      const char *Word;
    } sides[] = {{RtfTop, "\\clbrdrt"},
                 {RtfLeft, "\\clbrdrl"},
                 {RtfBottom, "\\clbrdrb"},
                 {RtfRight, "\\clbrdrr"}};
    if (Row.Line)
      for (const auto &s : sides)
        r += s.Word + ((c.Open & s.Side)
                           ? std::string("\\brdrnone")
                           : line(s.Side == RtfBottom && c.Bottom ? c.Bottom : Row.Line));
    r += "\\cellx" + StrOfInt(c.Edge);
  }
  return r;
}

} // namespace persrecords4_06a

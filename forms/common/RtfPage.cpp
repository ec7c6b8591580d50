/*
 * Builds an RTF document as text pieces, from the head's tables to the closing brace, and runs a
 * print from file creation to the viewer. RtfPrintRun opens the file, hands a TRtfPage to the
 * caller's writer, and puts the new file in place only after that writer returns and the file
 * closes well. Within the page, HeadWrite comes first, because it opens the document group and
 * keeps the header and footer distances and the text font that later methods read; EndWrite comes
 * last. Table rows are a definition followed by cells: RowDefText builds the definition, and the
 * cell writers must then supply as many cells as it declares. All output goes through Put.
 */
#include "forms/common/RtfPage.h"

#include "framework/output/LxRtf.h"
#include "framework/output/LxRun.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"

#include <map>

namespace {

// The script variants a word processor lists after the two faces.
const TRtfFont ScriptVariants[] = {{182, "froman", 0, 2, "", "Times New Roman"},
                                   {180, "froman", 238, 2, "", "Times New Roman CE"},
                                   {183, "froman", 161, 2, "", "Times New Roman Greek"},
                                   {184, "froman", 162, 2, "", "Times New Roman Tur"},
                                   {185, "froman", 177, 2, "", "Times New Roman (Hebrew)"},
                                   {186, "froman", 178, 2, "", "Times New Roman (Arabic)"},
                                   {187, "froman", 186, 2, "", "Times New Roman Baltic"},
                                   {188, "froman", 163, 2, "", "Times New Roman (Vietnamese)"},
                                   {192, "fswiss", 0, 2, "", "Arial"},
                                   {190, "fswiss", 238, 2, "", "Arial CE"},
                                   {193, "fswiss", 161, 2, "", "Arial Greek"},
                                   {194, "fswiss", 162, 2, "", "Arial Tur"},
                                   {195, "fswiss", 177, 2, "", "Arial (Hebrew)"},
                                   {196, "fswiss", 178, 2, "", "Arial (Arabic)"},
                                   {197, "fswiss", 186, 2, "", "Arial Baltic"},
                                   {198, "fswiss", 163, 2, "", "Arial (Vietnamese)"}};

// The order is the colour's number: HeadWrite leaves the entry before these empty, so black is 1,
// white 8 and the last grey 16. An insertion would shift every colour a keyword names by number.
const int Colours[][3] = {{0, 0, 0},     {0, 0, 255},   {0, 255, 255},   {0, 255, 0},
                          {255, 0, 255}, {255, 0, 0},   {255, 255, 0},   {255, 255, 255},
                          {0, 0, 128},   {0, 128, 128}, {0, 128, 0},     {128, 0, 128},
                          {128, 0, 0},   {128, 128, 0}, {128, 128, 128}, {192, 192, 192}};

// The nine outline numbering levels of a word-processor template.
const struct {
  // Kind is the keyword of the numeral style; an empty Before writes no group of its own. The
  // fifth level, "pndec" between brackets, numbers its items (1), (2) and so on.
  const char *Kind, *Before, *After;
} NumberingLevels[] = {{"pnucrm", "", "."},  {"pnucltr", "", "."},  {"pndec", "", "."},
                       {"pnlcltr", "", ")"}, {"pndec", "(", ")"},   {"pnlcltr", "(", ")"},
                       {"pnlcrm", "(", ")"}, {"pnlcltr", "(", ")"}, {"pnlcrm", "(", ")"}};

// The document flags up to the drawing grid's spacing; its origin follows, then the rest.
const char *const GridFlags[] = {
    "\\widowctrl\\ftnbj\\aenddoc\\noxlattoyen\\expshrtn\\noultrlspc\\dntblnsbdb",
    "\\nospaceforul\\formshade\\horzdoc\\dgmargin\\dghspace187\\dgvspace180"};

// HeadWrite puts the view scale in place of the percent sign, so a scale of 100 gives
// \viewscale100. Only the first percent sign of a string is replaced.
const char *const DocumentFlags[] = {
    "\\jexpand\\viewkind1\\viewscale%\\pgbrdrhead\\pgbrdrfoot\\splytwnine\\ftnlytwnine",
    "\\htmautsp\\nolnhtadjtbl\\useltbaln\\alntblind\\lytcalctblwd\\lyttblrtgr\\lnbrkrule",
    "\\nobrkwrptbl\\snaptogridincell\\allowfieldendsel\\wrppunct\\asianbrkrule",
    "\\newtblstyruls\\nogrowautofit \\fet0"};

const char *const NormalParagraph =
    "\\ql \\li0\\ri0\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0\\itap0 ";

std::string Escaped(const std::string &text) {
  std::string r;
  RtfTextEscape(text, r);
  return r;
}

// Fixed text, each "\n" starting a new paragraph of its cell when Lines is set.
std::string FixedEscaped(const std::string &text, bool hex, bool lines) {
  // Without hex the line breaks are left to RtfLinesEscaped. With hex they are turned into \par
  // only after the escaping, so that the keyword's own backslash is not taken for text.
  if (!hex)
    return lines ? RtfLinesEscaped(text) : Escaped(text);
  std::string r;
  RtfTextHexEscape(text, r);
  if (!lines)
    return r;
  std::string s;
  for (char c : r)
    s += c == '\n' ? std::string("\\par ") : std::string(1, c);
  return s;
}

// Fixed text of several lines, each a paragraph of its cell taking its own alignment.
std::string LinesAligned(const std::string &text, bool hex, const std::vector<int> &aligns,
                         int otherwise) {
  // Indexed by the alignment number: 0 left, 1 right, 2 centre, 3 justified. A number outside 1 to
  // 3 reads as left.
  static const char *const words[] = {"\\ql ", "\\qr ", "\\qc ", "\\qj "};
  std::string r;
  size_t from = 0;
  for (size_t line = 0;; ++line) {
    const size_t end = text.find('\n', from);
    // The first line gets no \par and no alignment, because the caller has already opened its
    // paragraph with them. With aligns {2, 0} and otherwise 1, "A\nB\nC" leaves A to the caller,
    // sets B left and C right.
    if (line > 0) {
      const int align = line < aligns.size() ? aligns[line] : otherwise;
      r += std::string("\\par ") + words[align >= 1 && align <= 3 ? align : 0];
    }
    r += FixedEscaped(text.substr(from, end == std::string::npos ? end : end - from), hex, false);
    // The end is tested after the line is added, so a text ending in a line break still gives a
    // last, empty paragraph, and an empty text gives one empty line.
    if (end == std::string::npos)
      return r;
    from = end + 1;
  }
}

// The text leaves a group open: whoever writes it must close it with a brace after the \par,
// \cell, \row or \sect that ends the paragraph.
std::string ParBegin(int align, bool inTable) {
  std::string r;
  RtfParBegin(true, align, 0, 0, inTable, r);
  return r;
}

// Size is in half-points, so 16 is 8 pt. A negative font writes no font keyword, and the text
// keeps the font in force.
std::string CharFormat(bool bold, int font, int size) {
  std::string r;
  RtfCharFormat(bold, bold, font >= 0, font, true, size, r);
  return r;
}

// Panose and AltName are read through their pointers, so they must point at a text, empty for
// none, and never be null. Number 183 of the variants comes out as {\f183\froman\fcharset161\fprq2
// Times New Roman Greek;}.
std::string FontEntry(const TRtfFont &f) {
  std::string r = "{\\f" + StrOfInt(f.Number) + "\\" + f.Family + "\\fcharset" +
                  StrOfInt(f.Charset) + "\\fprq" + StrOfInt(f.Pitch);
  r += *f.Panose ? "{\\*\\panose " + std::string(f.Panose) + "}" : std::string(" ");
  r += f.Name;
  if (*f.AltName)
    r += "{\\*\\falt " + std::string(f.AltName) + "}";
  return r + ";}";
}

// ExtraStyles goes in unescaped before the closing brace, so it must be whole style groups, with
// style numbers other than the 0, 10 and 11 used here.
std::string StyleSheet(const TRtfHeadEdition &e) {
  const std::string lang = "\\lang1049\\langfe1049\\cgrid\\langnp1049\\langfenp1049 ";
  return std::string("{\\stylesheet{") + NormalParagraph + "\\fs" + StrOfInt(e.NormalSize) + lang +
         "\\snext0 Normal;}{\\*\\cs10 \\additive \\ssemihidden Default Paragraph Font;}" +
         "{\\*\\ts11\\tsrowd\\trftsWidthB3\\trpaddl108\\trpaddr108\\trpaddfl3\\trpaddft3" +
         "\\trpaddfb3\\trpaddfr3\\trcbpat1\\trcfpat1\\tscellwidthfts0\\tsvertalt\\tsbrdrt" +
         "\\tsbrdrl\\tsbrdrb\\tsbrdrr\\tsbrdrdgl\\tsbrdrdgr\\tsbrdrh\\tsbrdrv " + NormalParagraph +
         "\\fs20\\lang1024\\langfe1024\\cgrid\\langnp1024\\langfenp1024 \\snext11 \\ssemihidden " +
         "Normal Table;}" + e.ExtraStyles + "}";
}

std::string SectionPage(int headerY, int footerY, int columnGap = 708) {
  return "\\linex0\\headery" + StrOfInt(headerY) + "\\footery" + StrOfInt(footerY) + "\\colsx" +
         StrOfInt(columnGap) + "\\endnhere";
}

} // namespace

// Text refers to a font by the number in its entry, not by its place in the list. Extra fonts must
// therefore keep clear of 0 and 1 and of the numbers in ScriptVariants, which follow them.
std::vector<TRtfFont> RtfFontsTimesArial(const std::vector<TRtfFont> &Extra) {
  std::vector<TRtfFont> r = {{0, "froman", 204, 2, "02020603050405020304", "Times New Roman"},
                             {1, "fswiss", 204, 2, "020b0604020202020204", "Arial"}};
  r.insert(r.end(), Extra.begin(), Extra.end());
  r.insert(r.end(), std::begin(ScriptVariants), std::end(ScriptVariants));
  return r;
}

std::string RtfPackFileName(const std::string &Folder, const std::string &PackNumber,
                            const std::string &Ending) {
  // Exactly four characters are kept, the last ones: "12" gives "0012", "123456" gives "3456", and
  // an empty number gives "0000". Numbers that agree in their last four characters share one file
  // name.
  std::string part = StrRight(StrPadLeft(StrTrim(PackNumber), '0', 4), 4);
  // A slash inside the number would name a folder, so "12/7" becomes "12_7". Folder is joined as
  // it stands and must bring its own separator at the end.
  for (char &c : part)
    if (c == '/' || c == '\\')
      c = '_';
  return Folder + part + Ending;
}

// Gives a value the width of its row of boxes before it is dealt out one character per cell: "12"
// filled on the left with zeros to length 5 becomes "00012" and ends in the last box. A length of
// zero or less leaves the value alone.
std::string RtfFilled(const std::string &Value, const TRtfFill &Fill) {
  if (Fill.Length <= 0)
    return Value;
  return Fill.Left ? StrPadLeft(Value, Fill.Fill, Fill.Length)
                   : StrPadRight(Value, Fill.Fill, Fill.Length);
}

// The first entry with the choice wins. The answer is a reference into Table or to Otherwise, so
// both must outlive its use; a temporary passed for either would leave it dangling.
const TRtfBarcode &RtfBarcodeOf(const std::vector<TRtfBarcodeChoice> &Table, int Choice,
                                const TRtfBarcode &Otherwise) {
  for (const auto &entry : Table)
    if (entry.Choice == Choice)
      return entry.Barcode;
  return Otherwise;
}

// Takes finished RTF, not plain text, which needs TextPut. Readers skip line breaks between pieces
// and let them end a keyword, so a piece may stop right after one.
void TRtfPage::Put(const std::string &Text) { File.StrLineWrite(Text); }

void TRtfPage::TextPut(const std::string &Value) { Put(Escaped(Value)); }

// The group opened by "{\rtf1" stays open until EndWrite. The two distances are kept for
// LandscapeEndWrite, which restores them after a section of another size, and the font for cells
// that name none of their own.
void TRtfPage::HeadWrite(const TRtfHeadEdition &Edition) {
  const TRtfPageSize &p = Edition.Page;
  const bool landscape = p.Width > p.Height;
  FHeaderY = p.HeaderY;
  FFooterY = p.FooterY;
  FTextFont = Edition.TextFont;
  Put(std::string("{\\rtf1") + (Edition.Associated ? "\\adeflang1025" : "") +
      "\\ansi\\ansicpg1251\\uc1" + (Edition.Associated ? "\\adeff0" : "") + "\\deff" +
      StrOfInt(Edition.DefaultFont) + "\\stshfdbch0");
  Put("\\stshfloch0\\stshfhich0\\stshfbi0\\deflang1049");
  Put("\\deflangfe1049{\\fonttbl");
  for (const TRtfFont &font : Edition.Fonts)
    Put(FontEntry(font));
  Put("}");
  // The semicolon straight after the keyword is colour 0, the automatic one. WhiteOnly leaves a
  // table whose number 1 is white; WhiteAgain adds white once more as number 17 behind the
  // sixteen. With both set, white is still written once.
  std::string colours = "{\\colortbl;";
  if (!Edition.WhiteOnly)
    for (const auto &c : Colours)
      colours +=
          "\\red" + StrOfInt(c[0]) + "\\green" + StrOfInt(c[1]) + "\\blue" + StrOfInt(c[2]) + ";";
  if (Edition.WhiteAgain || Edition.WhiteOnly)
    colours += "\\red255\\green255\\blue255;";
  Put(colours + "}");
  Put(StyleSheet(Edition));
  Put("{\\*\\latentstyles\\lsdstimax156\\lsdlockeddef0}");
  Put(std::string("{\\*\\generator Microsoft Word ") + Edition.GeneratorVersion + ";}");
  // The title follows its own TitleHex switch rather than the page's HexText. InfoStats is ready
  // RTF and goes in as given, and a version of 0 leaves \vern out.
  std::string info = "{\\info";
  if (!Edition.Title.empty())
    info += "{\\title " + FixedEscaped(Edition.Title, Edition.TitleHex, false) + "}";
  const std::string version =
      Edition.InfoVersion != 0 ? "{\\vern" + StrOfInt(Edition.InfoVersion) + "}" : std::string();
  Put(info + Edition.InfoStats + version + "}");
  if (!Edition.XmlNamespaces.empty())
    Put("{\\*\\xmlnstbl " + Edition.XmlNamespaces + "}");
  Put("\\paperw" + StrOfInt(p.Width) + "\\paperh" + StrOfInt(p.Height) + "\\margl" +
      StrOfInt(p.MarginLeft) + "\\margr" + StrOfInt(p.MarginRight) + "\\margt" +
      StrOfInt(p.MarginTop) + "\\margb" + StrOfInt(p.MarginBottom) +
      (landscape ? "\\landscape" : "") + " \\deftab" + StrOfInt(Edition.DefaultTab));
  for (const char *flags : GridFlags)
    Put(flags);
  // The drawing grid starts at the corner of the margins, so it moves with the page's left and top
  // margin.
  Put("\\dghorigin" + StrOfInt(p.MarginLeft) + "\\dgvorigin" + StrOfInt(p.MarginTop) +
      "\\dghshow1\\dgvshow2");
  // Each string is copied by the loop, so the replacement changes the copy and the shared table
  // keeps its placeholder for the next document.
  for (std::string flags : DocumentFlags) {
    if (const size_t at = flags.find('%'); at != std::string::npos)
      flags.replace(at, 1, StrOfInt(Edition.ViewScale));
    Put(flags);
  }
  Put(std::string("\\sectd ") + (landscape ? "\\lndscpsxn" : "") +
      SectionPage(FHeaderY, FFooterY, Edition.ColumnGap) + "\\sectlinegrid360\\sectdefaultcl" +
      "\\sectrsid991324\\sftnbj ");
  // Levels count from 1 in table order. The fifth is written as
  // {\*\pnseclvl5\pndec\pnstart1\pnindent720\pnhang {\pntxtb (}{\pntxta )}}.
  int level = 1;
  for (const auto &l : NumberingLevels) {
    std::string text;
    if (*l.Before)
      text += "{\\pntxtb " + std::string(l.Before) + "}";
    text += "{\\pntxta " + std::string(l.After) + "}";
    Put("{\\*\\pnseclvl" + StrOfInt(level++) + "\\" + l.Kind + "\\pnstart1\\pnindent720\\pnhang " +
        text + "}");
  }
  // A size of 0 gives a document without page numbers. The two braces at the end close the
  // paragraph's group and then the header's; with one missing, the whole body would fall into the
  // header.
  if (Edition.PageNumberSize > 0) {
    std::string field;
    RtfPageField(field);
    Put("{\\header " + ParBegin(RtfAlignCentre, false) + "\\fs" + StrOfInt(Edition.PageNumberSize) +
        " " + field + "\\par }}");
  }
}

// Closes the document group opened by HeadWrite, so nothing may be written after it.
void TRtfPage::EndWrite() { Put("}"); }

// An empty paragraph used as a vertical gap; a size of 0 or less takes the page's ParSize. Line
// spacing is in twips, 20 to the point, and a negative \sl is an exact height: size 16 is 8 pt and
// gives \sl-160.
void TRtfPage::ParWrite(int Size, bool Exact) {
  const int size = Size > 0 ? Size : ParSize;
  Put(ParBegin(RtfAlignLeft, false));
  Put((Exact ? "\\sl-" + StrOfInt(size * 10) + "\\slmult0" : std::string()) + "\\fs" +
      StrOfInt(size) + " \\par }");
}

void TRtfPage::TextParWrite(const std::string &Text, const TRtfText &Format) {
  std::string par;
  RtfParTabsBegin(true, Format.Align, Format.Left, Format.Right, Format.First, "", false, par);
  if (Format.Style >= 0) {
    // The style stands first after the reset, before the paragraph's own properties.
    const std::string reset = "\\pard \\plain ";
    // The style goes in only where the paragraph opens with exactly this reset; if RtfParTabsBegin
    // worded it otherwise, the style would be left out without a sign.
    if (par.rfind(reset, 0) == 0)
      par.insert(reset.size(), "\\s" + StrOfInt(Format.Style));
  }
  Put(par);
  std::string fixed;
  size_t from = 0;
  // With LineBreaks the lines stay in one paragraph, parted by \line. Each line is escaped by
  // itself, so the keyword between them is not. Without it the first pass finds no end and takes
  // the whole text.
  for (;;) {
    const size_t end = Format.LineBreaks ? Text.find('\n', from) : std::string::npos;
    fixed += FixedEscaped(Text.substr(from, end == std::string::npos ? end : end - from), HexText,
                          false);
    if (end == std::string::npos)
      break;
    fixed += "\\line ";
    from = end + 1;
  }
  // Underlining ends before the \par, so it covers the text and not the paragraph mark. The
  // character spacing stands in front and covers both.
  const std::string text = Format.Underline ? "\\ul " + fixed + "\\ulnone " : fixed;
  const std::string spaced = Format.Spacing ? "\\expndtw" + StrOfInt(Format.Spacing) + " " : "";
  Put(CharFormat(Format.Bold, TextFont(Format.Font), Format.Size) + spaced + text + "\\par }");
}

// Unlike ParWrite, the size is used as given, with no fall back to ParSize. The first \par ends an
// empty paragraph, and the break stands in a second one.
void TRtfPage::PageWrite(int Size, bool Exact) {
  Put(ParBegin(RtfAlignLeft, false));
  Put((Exact ? "\\sl-" + StrOfInt(Size * 10) + "\\slmult0" : std::string()) + "\\fs" +
      StrOfInt(Size) + " ");
  Put("\\par \\page \\par}");
}

void TRtfPage::LandscapeBeginWrite(const TRtfPageSize &Page) {
  // Each piece on its line (unless joined), as the other empty paragraphs of the kit are written.
  Put(ParBegin(RtfAlignLeft, false));
  // \sect ends the section so far, and \sectd resets the next one to defaults, which is why the
  // size, margins and distances are all stated again. The page is turned only when it is wider
  // than high; an upright page may be passed too.
  const std::string section = std::string("\\par \\sect }\\sectd ") +
                              (Page.Width > Page.Height ? "\\lndscpsxn" : "") + "\\pgwsxn" +
                              StrOfInt(Page.Width) + "\\pghsxn" + StrOfInt(Page.Height);
  // Both ways write the same keywords and differ only in where the lines of the file break.
  if (LandscapeBreakJoined) {
    Put("\\fs2 " + section);
  } else {
    Put("\\fs2 ");
    Put(section);
  }
  Put("\\marglsxn" + StrOfInt(Page.MarginLeft) + "\\margrsxn" + StrOfInt(Page.MarginRight) +
      "\\margtsxn" + StrOfInt(Page.MarginTop) + "\\margbsxn" + StrOfInt(Page.MarginBottom));
  Put(SectionPage(Page.HeaderY, Page.FooterY));
  Put("\\sectlinegrid360\\sectdefaultcl\\sftnbj");
  // The new section opens with an empty paragraph of 1 pt, small enough to take hardly any room
  // from what follows.
  Put(ParBegin(RtfAlignLeft, false));
  Put("\\fs2 ");
  Put("\\par }");
}

// Ends the section begun by LandscapeBeginWrite. It relies on HeadWrite having run, since the
// header and footer distances come from there.
void TRtfPage::LandscapeEndWrite() {
  Put(ParBegin(RtfAlignLeft, false));
  // A section without a page of its own takes the head's page again.
  const std::string section = "\\sect }\\sectd \\linex0\\headery" + StrOfInt(FHeaderY) +
                              "\\footery" + StrOfInt(FFooterY) + "\\colsx708";
  if (LandscapeEndSplit) {
    Put("\\fs2 ");
    Put(section);
  } else {
    Put("\\fs2 " + section);
  }
  Put("\\endnhere\\sectlinegrid360\\sectdefaultcl\\sectrsid991324\\sftnbj ");
  Put(ParBegin(RtfAlignLeft, false));
  if (LandscapeEndSplit) {
    Put("\\fs2 ");
    Put("\\par }");
  } else {
    Put("\\fs2 \\par }");
  }
}

// Both cells rule the border they share, which draws one vertical line across the gap. Their
// widths add up to Right + 28: Split 5000 and Right 10000 give cells of 5028 and 5000. Right must
// be greater than Split.
void TRtfPage::SpacerRowWrite(int Split, int Right) {
  RowDefWrite(0, {{Split + 28, RtfRight}, {Right - Split, RtfLeft}});
  Put(ParBegin(RtfAlignCentre, true));
  // Bold 8 pt and no font of its own: the row holds no text.
  Put(CharFormat(true, -1, 16));
  Put("\\cell \\cell \\row }");
}

void TRtfPage::RowDefWrite(int Height, const std::vector<TRtfCell> &Cells, int Left,
                           const std::string &Extra, bool RowBorders, std::optional<int> EdgesFrom,
                           int Gap) {
  Put(RowDefText(Height, Cells, Left, Extra, RowBorders, EdgesFrom, Gap));
}

// Returns the definition instead of writing it, because BoxRowWrite needs it after the cells when
// a row is nested. Row properties, Extra and row borders must all come before the first cell.
std::string TRtfPage::RowDefText(int Height, const std::vector<TRtfCell> &Cells, int Left,
                                 const std::string &Extra, bool RowBorders,
                                 std::optional<int> EdgesFrom, int Gap) const {
  std::string def, text;
  // RowsAtLeft moves only the row's own left edge by 28; the cell edges below still count from
  // Left. With Left -28 the row starts at 0, while cells of 1000 and 500 still end at 972 and
  // 1472.
  RtfRowDef(Height, RowsAtLeft ? Left + 28 : Left, text, Gap, RowWidthKind);
  if (RowWidth > 0)
    text += "\\trwWidth" + StrOfInt(RowWidth) + " ";
  def = text + Extra;
  if (RowBorders) {
    RtfRowBorders(text);
    def += "\r\n" + text;
  }
  // Each cell's right edge runs on from the row's own left edge, unless told otherwise.
  int edge = EdgesFrom.value_or(Left);
  for (const TRtfCell &c : Cells) {
    edge += c.Width;
    // Sides and Dashed are bit masks, and a side named in either gets a line of width 10; Dashed
    // is passed on as well, to tell the two kinds apart.
    const auto side = [&c](int s) { return ((c.Sides | c.Dashed) & s) != 0 ? 10 : 0; };
    text.assign(c.Shaded ? "\\clcbpat1" : "");
    // Declared changes only the width the cell states. Its right edge still runs on by Width, so
    // the cells after it do not move.
    RtfCellDefAppend(c.Merge, c.VAlign, side(RtfTop), side(RtfLeft), side(RtfBottom),
                     side(RtfRight), c.Declared > 0 ? c.Declared : c.Width, edge, text, c.Dashed);
    def += "\r\n" + text;
  }
  return def;
}

// Fills the row defined just before by RowDefWrite and ends it, so there must be one text per
// defined cell. Line is an exact height in twips, not half-points: 200 is 10 pt, and 0 leaves the
// spacing alone.
void TRtfPage::TextCellsWrite(const std::vector<TRtfCellText> &Cells, bool BoldEnd) {
  for (const TRtfCellText &c : Cells)
    Put(ParBegin(c.Align, true) + (c.Line ? "\\sl-" + StrOfInt(c.Line) + "\\slmult0 " : "") +
        CharFormat(c.Bold, TextFont(c.Font), c.Size) + Escaped(c.Text) + "\\cell }");
  Put(ParBegin(RtfAlignLeft, true) + (BoldEnd ? "\\b " : "") + "\\row }");
}

// Writes one cell and does not end the row; the caller goes on with the other cells and the \row.
void TRtfPage::LinesCellWrite(const TRtfCellText &Cell, const std::string &Tabs) {
  std::string par, format;
  RtfParTabsBegin(true, Cell.Align, 0, 0, 0, Tabs, true, par);
  RtfCharFormat(Cell.Bold, Cell.Bold, FTextFont >= 0, FTextFont, true, Cell.Size, format);
  std::string text;
  // Tabs are replaced after the escaping, for the same reason as line breaks: the backslash of
  // \tab must reach the file as a keyword.
  for (char c : Cell.Hex ? FixedEscaped(Cell.Text, true, true) : RtfLinesEscaped(Cell.Text))
    text += c == '\t' ? std::string("\\tab ") : std::string(1, c);
  Put(par + format + text + "\\cell }");
}

// The row's definition normally goes first. A Reused row writes none and stands on the one before
// it, so its cells must match that one in number. Each run supplies the cells it was counted for,
// and Values are the texts that runs refer to by index.
void TRtfPage::BoxRowWrite(const TRtfBoxRow &Row, const std::vector<std::string> &Values) {
  std::vector<TRtfCell> cells;
  // In a paired run every second cell takes Second or, without it, what is left of 567 twips,
  // which is 1 cm. A width of 280 gives 280, 287, 280, 287, so each pair of boxes is exactly 1 cm
  // wide.
  for (const TRtfRun &run : Row.Runs)
    for (int i = 0; i < run.Count; ++i)
      cells.push_back(
          {run.Pairs && i % 2 == 1 ? (run.Second > 0 ? run.Second : 567 - run.Width) : run.Width,
           run.Sides, run.Merge, run.VAlign, run.Shaded, run.Dashed, run.Declared});
  std::string place;
  // A place on the page wins over one at the paragraph, and 0 counts as a place; only a negative
  // PageX means none.
  if (Row.PageX >= 0)
    place = "\\tphpg\\tposx" + StrOfInt(Row.PageX) + "\\tpvpg\\tposy" + StrOfInt(Row.PageY);
  else if (Row.AtParagraph)
    place = "\\tdfrmtxtLeft" + StrOfInt(Row.TextGap) + "\\tdfrmtxtRight" + StrOfInt(Row.TextGap) +
            "\\tphmrg\\tposx0\\tpvpara" + (Row.ParaY < 0 ? "\\tposnegy" : "\\tposy") +
            StrOfInt(Row.ParaY);
  // A nested row's definition follows its cells.
  const std::string def = Row.Reused ? std::string()
                                     : RowDefText(Row.Height, cells, Row.Left, place + Row.Extra,
                                                  Row.RowBorders, Row.EdgesFrom, Row.Gap);
  if (!Row.Reused && !Row.Nested)
    Put(def);
  const std::string cellEnd = Row.Nested ? "\\nestcell " : "\\cell ";
  // A cell of a nested row must state table level 2. The keyword goes directly behind \intbl,
  // whose six characters are the offset added; a paragraph without \intbl is left as it is.
  const auto inNest = [&Row](std::string Par) {
    if (Row.Nested)
      if (const size_t at = Par.find("\\intbl"); at != std::string::npos)
        Par.insert(at + 6, "\\itap2");
    return Par;
  };
  // Runs of one value take its characters one after another.
  std::map<int, size_t> taken;
  // For one value "123456", a run of 2 cells takes "12" and a later run of 4 takes "3456", even
  // with labels between them. The count starts anew with each row.
  for (const TRtfRun &run : Row.Runs) {
    std::string par;
    const bool aligned = run.Lines && !run.LineAligns.empty();
    const int align = aligned ? run.LineAligns.front() : run.Align;
    if (run.Tabs.empty())
      RtfParBegin(true, align, run.Indent, 0, true, par);
    else
      RtfParTabsBegin(true, align, run.Indent, 0, 0, run.Tabs, true, par);
    Put(inNest(par));
    if (Row.ExactLines)
      Put("\\sl-" + StrOfInt(run.Size * 10) + "\\slmult0");
    // With a lead text the underline waits until the lead has been written, so that only the value
    // is underlined.
    Put(CharFormat(run.Bold, TextFont(run.Font), run.Size) +
        (run.Underline && run.Lead.empty() ? "\\ul " : ""));
    std::string content;
    // A negative index marks a run of fixed text. The label's cell is written whatever Count says,
    // so Count must be at least 1 to match the definition.
    if (run.Value < 0) {
      // The label stands in the first cell of its run.
      const bool hex = HexText && !run.FromForm;
      content = (aligned ? LinesAligned(run.Text, hex, run.LineAligns, run.Align)
                         : FixedEscaped(run.Text, hex, run.Lines)) +
                cellEnd;
      for (int i = 1; i < run.Count; ++i)
        content += cellEnd;
    } else {
      // An index past the end reads as an empty value: the cells are still written, as the row
      // needs them, and the boxes stay blank.
      const std::string value =
          static_cast<size_t>(run.Value) < Values.size() ? Values[run.Value] : std::string();
      // The whole value goes into a single cell, so such a run should count one cell. It closes
      // its own group and does not advance the characters taken by other runs of the value.
      if (run.Whole) {
        if (!run.Lead.empty())
          Put(FixedEscaped(run.Lead, HexText, false) + "\\ul ");
        Put(Escaped(value) + cellEnd + "}");
        continue;
      }
      size_t &next = taken[run.Value];
      // One byte per box, which fits the single-byte code page the head declares. "012" over five
      // cells fills three and leaves two empty; characters beyond the last box are not written.
      for (int i = 0; i < run.Count; ++i, ++next)
        content += (next < value.size() ? Escaped(value.substr(next, 1)) : std::string()) + cellEnd;
    }
    Put(content + "}");
  }
  // Nested rows carry their properties behind the cells, and \nonesttables gives readers without
  // nested tables a plain paragraph instead. The outer row is still open here, so ParAfter does
  // not apply.
  if (Row.Nested) {
    Put("{\\*\\nesttableprops" + def + "\\nestrow}{\\nonesttables\\par}");
    return;
  }
  Put(ParBegin(RtfAlignCentre, true) + "\\row}");
  if (Row.ParAfter > 0)
    ParWrite(Row.ParAfter);
}

// The page number is inserted among the values, so run indexes and Fills count it too. With
// PageValue 1 and page 3, {A, B} becomes {A, 3, B} and Fills[1] pads the 3. A place past the end
// puts it last.
void TRtfPage::PageHeadWrite(const TRtfPageHead &Head, std::vector<std::string> Values) {
  const size_t at = std::min(static_cast<size_t>(Head.PageValue), Values.size());
  Values.insert(Values.begin() + static_cast<std::ptrdiff_t>(at), StrOfInt(PageCounter));
  for (size_t i = 0; i < Head.Fills.size() && i < Values.size(); ++i)
    Values[i] = RtfFilled(Values[i], Head.Fills[i]);
  for (const TRtfBoxRow &row : Head.Rows)
    BoxRowWrite(row, Values);
}

// The counter goes up before the head is written, so it must hold the number of the page before. A
// first page calls PageHeadWrite directly.
void TRtfPage::PageNextWrite(const TRtfPageHead &Head, const std::vector<std::string> &Values) {
  ++PageCounter;
  PageHeadWrite(Head, Values);
}

void TRtfPage::PageFootWrite(const TRtfPageFoot &Foot, const std::string &Date) {
  if (Foot.ParBefore > 0)
    ParWrite(Foot.ParBefore);
  Put(ParBegin(Foot.HeadingAlign, false));
  Put(CharFormat(Foot.HeadingBold, TextFont(-1), Foot.HeadingSize));
  Put(Escaped(Foot.Heading) + "\\par }");
  if (Foot.ParAfter > 0)
    ParWrite(Foot.ParAfter);
  // Writes one row over the foot's widths. The line side goes only to the signature and date
  // cells; the cells between them stay without borders and text.
  const auto row = [this, &Foot](int height, int lineSide, int align, bool bold, int size,
                                 const std::string &sign, const std::string &date) {
    std::vector<TRtfCell> cells;
    const int count = static_cast<int>(Foot.Widths.size());
    for (int i = 0; i < count; ++i)
      cells.push_back(
          {Foot.Widths[i], i == Foot.SignCell || i == Foot.DateCell ? lineSide : RtfNoSides});
    RowDefWrite(height, cells, Foot.Left, Foot.Extra, true, Foot.EdgesFrom);
    Put(ParBegin(align, true));
    Put(CharFormat(bold, TextFont(-1), size));
    std::string content;
    for (int i = 0; i < count; ++i)
      content += Escaped(i == Foot.SignCell ? sign : i == Foot.DateCell ? date : "") + "\\cell ";
    Put(content + "\\row }");
  };
  // The line is ruled as the bottom of the first row and again as the top of the second. The
  // signature cell above it stays empty for signing by hand, with the date beside it and the
  // captions underneath.
  row(Foot.LineHeight, RtfBottom, Foot.LineAlign, Foot.LineBold, Foot.LineSize, {}, Date);
  row(0, RtfTop, RtfAlignCentre, false, Foot.CaptionSize, Foot.SignCaption, Foot.DateCaption);
}

// The barcode's own font number is used, not the page's text font, so that font must be among
// those given to HeadWrite. The cell leaves the row open.
void TRtfPage::BarcodeCellWrite(const TRtfBarcode &Barcode) {
  Put(ParBegin(Barcode.Align, true));
  std::string format;
  RtfCharFormat(false, false, true, Barcode.Font, true, Barcode.Size, format);
  Put(format + Escaped(Barcode.Text) + "\\cell }");
}

// Answers whether the viewer opened the document, so false can also mean a print that was written
// well but not shown.
bool RtfPrintRun(const TRtfPrint &Print, const std::function<void(TRtfPage &)> &Write) {
  if (Print.Log != TRtfPrintLog::None && Print.Log != TRtfPrintLog::ClosingTold)
    LogWrite(0, "Печать...");
  bool written = false, stopped = false;
  std::string why; // the system's reason of a failed write, where it gave one
  {
    // The file lives only inside this block, so it is closed and gone before the viewer is asked
    // to open the same name.
    TLxFile file;
    file.FileNameSet(Print.FileName);
    // Written beside the old print and put in its place only when whole (fault mended: a
    // failed or stopped print left the user without the old one).
    file.RewriteAside();
    // Gathered, not one call into the system per piece (fault mended: a print of 10,000
    // persons took 8 s); a failed piece fails the file as a direct write would.
    file.WritesGather();
    if (file.Error.Ok()) {
      TRtfPage page(file);
      // A document that stopped half-way is as unwritten as one that failed to write, and its
      // box says so (house decision 7; let through, the exception would end the program).
      try {
        Write(page);
        written = true;
      } catch (...) {
        stopped = true;
      }
      // Gathered pieces may fail as late as the closing, so the answer of CloseReplace decides
      // whether the print counts as written. After an exception it is not called, and the old
      // print stays.
      if (written)
        written = file.CloseReplace();
      file.Close();
    }
    // A reason is asked for only when the file failed. After an exception from the writer the file
    // has none to give, and the box ends with an empty line.
    if (!written && !stopped)
      why = file.ReasonLine();
  }
  bool shown = false;
  if (!written) {
    // Only the name in the box is wrapped; the file itself keeps Print.FileName.
    std::string name = Print.FileName;
    if (Print.NameWrap > 0)
      TextWrap(Print.FileName, Print.NameWrap, std::string(1, OsPathSep) + "_", name, "\r");
    // The box's own text, then on a line of its own what the system gave as the reason (the
    // disk full, the folder read-only, the file held), so the user can mend the cause (fault
    // mended: the box alone could not tell a full disk from a held file).
    MsgCancelTextLast("Внимание!", "Отмена", "\rОшибка создания файла:\r" + name + "\r" + why);
  } else {
    if (Print.BeforeShow)
      Print.BeforeShow();
    shown = FileOpenInViewer(Print.Viewer, Print.FileName);
  }
  // Closed logs the end even after a failed write, but not after an exception. Written logs only a
  // success, and ClosingTold logs either outcome, though it logged no start. The line comes after
  // the box or the viewer call.
  if (Print.Log == TRtfPrintLog::Always || (Print.Log == TRtfPrintLog::Closed && !stopped) ||
      ((Print.Log == TRtfPrintLog::Written || Print.Log == TRtfPrintLog::ClosingTold) && written))
    LogWrite(0, "Печать завершена");
  else if (Print.Log == TRtfPrintLog::ClosingTold)
    LogWrite(0, "Печать не выполнена");
  return shown;
}

#pragma once
// The RTF page kit of the form plug-ins' prints: the document head from an edition table, the
// frame pieces every printed form shares (end, empty paragraph, page break, landscape section,
// spacer row), the page head and foot around a page counter, rows of boxed characters, the
// barcode cell written in a barcode font, and the print run that writes a document and shows
// it. Every piece is cp1251 RTF text written into an open file, followed by CR LF; a write
// error stays in the file's bits, which the print run looks at once the document is written.
#include "framework/storage/LxFile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// One entry of a document's font table; constant, so that editions declared anywhere may
// name the fonts below.
struct TRtfFont {
  int Number;
  const char *Family; // "froman", "fswiss", "fmodern", "fnil"
  int Charset;
  int Pitch;          // \fprq
  const char *Panose; // empty: none
  const char *Name;
  const char *AltName = ""; // empty: none
};

// Times New Roman as font 0 and Arial as font 1, both Cyrillic, then Extra, then the script
// variants of both (182, 180, 183 to 188 and 192, 190, 193 to 198).
std::vector<TRtfFont> RtfFontsTimesArial(const std::vector<TRtfFont> &Extra = {});
// Fonts that several prints add to the table.
inline constexpr TRtfFont RtfFontCourierNew{
    2, "fmodern", 204, 1, "02070309020205020404", "Courier New"};
inline constexpr TRtfFont RtfFontCodeEan13{36, "fnil", 2, 2, "00000000000000000000", "Code EAN13"};
inline constexpr TRtfFont RtfFontEanGnivc{37, "fnil", 0, 2, "00000000000000000000", "EanGnivc"};

// The page of a document or of one of its sections, in twips. Every page names its header and
// footer distances: they differ from print to print.
struct TRtfPageSize {
  int Width, Height;
  int MarginLeft, MarginRight, MarginTop, MarginBottom;
  int HeaderY, FooterY;
};
inline constexpr TRtfPageSize RtfA4Portrait{11906, 16838, 1134, 1134, 567, 567, 709, 709};
inline constexpr TRtfPageSize RtfA4Landscape{16838, 11906, 567, 567, 1134, 1134, 709, 709};

// What one print's document head declares. Every head names every field (designated
// initializers), so a print's head stands beside its print and no rule falls to a kit value.
struct TRtfHeadEdition {
  int DefaultFont;
  std::vector<TRtfFont> Fonts;
  TRtfPageSize Page;       // wider than high: the document lies on its side
  int NormalSize;          // half-points of the style "Normal"
  std::string ExtraStyles; // style groups that the edition's pages refer to, as RTF; may be empty
  bool WhiteAgain;         // a 17th colour, white once more
  std::string Title;       // of the information group; empty: none
  bool TitleHex;           // the title's letters as hexadecimal escapes
  // The information group's times and counts after the title, as RTF groups; empty: none.
  std::string InfoStats;
  // The colour table holds white alone in place of the 16 colours: shaded cells print white.
  bool WhiteOnly;
  // A running page head with the page number field, centred, of this size; 0: none.
  int PageNumberSize;
  // Document options after the page set-up: the default tab stop and the zoom of the page
  // layout view in per cent.
  int DefaultTab;
  int ViewScale;
  // The space between columns of the first section.
  int ColumnGap;
  // The font of the pages' text where a piece names none; -1: the default font.
  int TextFont;
  // The associated default language 1025 and font 0 beside the document's own.
  bool Associated;
  // The version the generator group names and the one of the information group (0: none, the
  // group holds only what is given above it).
  const char *GeneratorVersion;
  int InfoVersion;
  // The XML namespace table's entries, as RTF groups; empty: no table.
  std::string XmlNamespaces;
};

// Sides of a cell that are drawn as single 10-twip lines.
enum : int { RtfTop = 1, RtfLeft = 2, RtfBottom = 4, RtfRight = 8 };
inline constexpr int RtfNoSides = 0;
inline constexpr int RtfSides = RtfTop | RtfLeft | RtfBottom | RtfRight;
inline constexpr int RtfSideLines = RtfLeft | RtfRight;

// Alignment as RtfParBegin takes it.
enum : int { RtfAlignLeft = 0, RtfAlignRight = 1, RtfAlignCentre = 2, RtfAlignJustified = 3 };

// One cell of a row definition. The first cell of a row is declared with its width and its
// right edge at width - 28, every later one at the previous edge + its width.
struct TRtfCell {
  int Width;
  int Sides = RtfNoSides;
  int Merge = 0;           // 1 first of a vertical merge, 2 merged with the cell above
  int VAlign = 2;          // 4 top, 5 bottom, other centre
  bool Shaded = false;     // filled with colour 1, the black marker square of machine-read forms
  int Dashed = RtfNoSides; // sides drawn as dashed 10-twip lines, whether Sides names them or not
  // The width the cell declares where a form gives one apart from its distance from the edge
  // before; 0: Width.
  int Declared = 0;
};

// A run of cells in a row of boxes: one cell holding a label, or Count cells each holding the
// next character of a value.
struct TRtfRun {
  int Count = 1;
  int Width = 284;
  // Widths alternate Width and Second (567 - Width when 0, so that two boxes take one
  // centimetre).
  bool Pairs = false;
  int Second = 0;
  int Sides = RtfSides;
  int Value = -1;     // index of the value whose characters fill the run; -1: Text
  bool Whole = false; // the value stands whole in the run's one cell
  std::string Text{}; // label of a run without a value
  int Align = RtfAlignCentre;
  int Size = 20;
  bool Bold = true;
  int Font = -1; // -1: the document's default font
  // Of every cell of the run, as TRtfCell has them.
  int Merge = 0;
  bool Shaded = false;
  int VAlign = 2;
  // Of a label: the left indent of its paragraph, and whether each "\n" of it starts a new
  // paragraph of the cell.
  int Indent = 0;
  bool Lines = false;
  int Dashed = RtfNoSides; // of every cell of the run, as TRtfCell has it
  bool Underline = false;  // of a label's text
  // Of a whole value: a plain text before it in its cell; the value then stands underlined.
  std::string Lead{};
  // Of a label: its paragraph's tab stops, as RtfParTabsBegin takes them (";R2977").
  std::string Tabs{};
  // Of a label of Lines: the alignment of each line where a form sets its lines apart (a line
  // past the last one given at Align); empty: every line at Align.
  std::vector<int> LineAligns{};
  // Of every cell of the run, as TRtfCell has it.
  int Declared = 0;
  // Of a label taken from the form (a control's item texts): a value, so its letters stay bytes
  // also where the page writes its own texts as escapes.
  bool FromForm = false;
};
struct TRtfBoxRow {
  int Height = 340;
  std::vector<TRtfRun> Runs;
  int ParAfter = 0; // size of an empty paragraph after the row; 0: none
  int Left = -28;   // the row's left edge, as RowDefWrite takes it
  // Placed on the page, its left edge PageX and its top PageY twips from the page's edges;
  // -1: where the text stands.
  int PageX = -1, PageY = -1;
  // Further properties of the row definition, as RowDefWrite takes them.
  std::string Extra{};
  // The table's outer and inner row lines; false: a row without them (a form's legal header).
  bool RowBorders = true;
  // Placed beside the text: at the left margin, ParaY twips below the paragraph it stands at
  // (above it when negative), the text kept TextGap twips off on the left and the right.
  bool AtParagraph = false;
  int ParaY = 0, TextGap = 0;
  // Each cell's lines exactly their size tall, not the font's line: a tall table head that must
  // leave its page room.
  bool ExactLines = false;
  // Where the cells' right edges run on from (a form whose edges are the sums of its widths
  // from 0, its first cell then reaching back to the row's left edge); none: the left edge.
  std::optional<int> EdgesFrom{};
  // The space kept inside the cells' sides, as RtfRowDef takes it.
  int Gap = 28;
  // No definition of its own: the row takes the one before it, whose cells it must match.
  bool Reused = false;
  // A row of a table nested in the cell of an outer row: its cells at the second level, its
  // definition after them; edges, left and place are counted within that cell.
  bool Nested = false;
};
// A black marker square of a machine-read form, Width wide.
inline TRtfRun RtfMarker(int Width) {
  return {.Width = Width, .Sides = RtfNoSides, .Shaded = true};
}

// How a value is brought to its boxes: filled with Fill to Length characters, a longer one
// cut; on the left it keeps its last characters, on the right its first. Length 0: as given.
struct TRtfFill {
  int Length = 0;
  char Fill = '0';
  bool Left = false;
};
std::string RtfFilled(const std::string &Value, const TRtfFill &Fill);

// The name of a pack's printed file: Folder + the pack number trimmed, filled on the left with
// "0" to four characters (a longer one keeps its last four) + Ending. A path separator in the
// number is written as "_" (fault mended: a card holding "../1" put the print outside the
// document folder; a number typed in its field holds digits only).
std::string RtfPackFileName(const std::string &Folder, const std::string &PackNumber,
                            const std::string &Ending);

// The rows that head every page of a form, the page number among their values.
struct TRtfPageHead {
  std::vector<TRtfBoxRow> Rows;
  std::vector<TRtfFill> Fills; // one a value
  int PageValue = 0;           // the value that takes the page number
};

// The attestation under every page: a heading, a row of lines to sign and date on with the
// date in its line, and a row of captions under the lines.
struct TRtfPageFoot {
  int ParBefore = 0; // size of an empty paragraph before the heading; 0: none
  std::string Heading =
      "Достоверность и полноту сведений, указанных на данной странице, подтверждаю";
  int HeadingSize = 20;
  int HeadingAlign = RtfAlignCentre;
  bool HeadingBold = true;
  int ParAfter = 0;        // size of an empty paragraph after the heading; 0: none
  std::vector<int> Widths; // of the cells of both rows
  int SignCell = 1, DateCell = 3;
  int LineHeight = 284;
  int LineSize = 20;
  bool LineBold = true;
  int LineAlign; // of the row of lines, where the date stands
  int CaptionSize = 12;
  std::string SignCaption = "(Подпись)", DateCaption = "(Дата)";
  // The rows' left edge, further properties and where their cells' edges run on from, as
  // RowDefWrite takes them.
  int Left = -28;
  std::string Extra{};
  std::optional<int> EdgesFrom{};
};

// Fixed glyph text in a barcode font, chosen by a setting of the report.
struct TRtfBarcode {
  int Font = 1;
  int Size = 18;
  std::string Text; // empty: an empty cell
  int Align = RtfAlignLeft;
};
struct TRtfBarcodeChoice {
  int Choice;
  TRtfBarcode Barcode;
};
// The barcode of the choice, Otherwise when the table has none.
const TRtfBarcode &RtfBarcodeOf(const std::vector<TRtfBarcodeChoice> &Table, int Choice,
                                const TRtfBarcode &Otherwise);

// A paragraph of text: size in half-points, indents in twips.
struct TRtfText {
  int Size = 20;
  bool Bold = false;
  int Align = RtfAlignLeft;
  int Left = 0, Right = 0, First = 0;
  bool Underline = false;
  int Font = -1;   // -1: the document's default font
  int Spacing = 0; // between the letters, in twips
  // Each "\n" of the text breaks its line inside the one paragraph.
  bool LineBreaks = false;
  // The paragraph style of the head's style sheet ("\s15"); -1: none.
  int Style = -1;
};

// The text of one table cell: its paragraph's alignment, size in half-points and weight.
struct TRtfCellText {
  int Align = RtfAlignLeft;
  int Size = 18;
  bool Bold = false;
  std::string Text{};
  int Font = -1; // -1: the document's default font
  // Exact line spacing in twips, where a tall page must keep to its sheet; 0: the font's own.
  int Line = 0;
  // Every character above 127 as a hexadecimal escape of its code (a fixed text).
  bool Hex = false;
};

class TRtfPage {
public:
  explicit TRtfPage(TLxFile &File) : File(File) {}

  TLxFile &File;
  // The number of the page being written: the first page sets it, each later one counts on.
  int32_t PageCounter = 0;

  // Text followed by CR LF.
  void Put(const std::string &Text);
  // A value escaped, followed by CR LF.
  void TextPut(const std::string &Value);

  void HeadWrite(const TRtfHeadEdition &Edition);
  void EndWrite();
  // An empty plain paragraph of Size half-points (0: the page's size of one, 12 unless set).
  // Exact: the paragraph exactly its size tall, not the font's line.
  void ParWrite(int Size = 0, bool Exact = false);
  int ParSize = 12;
  // A plain paragraph holding Text, escaped.
  void TextParWrite(const std::string &Text, const TRtfText &Format);
  // Whether the fixed texts of paragraphs and of box rows' labels hold every character above
  // 127 as a hexadecimal escape of its code; values stay single bytes.
  bool HexText = false;
  // A page break between two empty paragraphs of Size half-points. Exact: both exactly their
  // size tall, so that a page filled to its foot leaves no sheet blank before the next.
  void PageWrite(int Size = 2, bool Exact = false);
  // Ends the section and starts one on a page of its own size, landscape A4 unless told;
  // LandscapeEndWrite returns to the page of the head.
  void LandscapeBeginWrite(const TRtfPageSize &Page = RtfA4Landscape);
  void LandscapeEndWrite();
  // Whether LandscapeBeginWrite ends its 1-pt paragraph's size and the section break on one line
  // ("\fs2 \par \sect }"), or each on its own.
  bool LandscapeBreakJoined = false;
  // Whether LandscapeEndWrite puts the 1-pt size of its two paragraphs on a line of its own,
  // before the section break and before the paragraph's end, or on the line of what follows.
  bool LandscapeEndSplit = false;
  // An empty row whose two cells show only the line between them at Split.
  void SpacerRowWrite(int Split = 5103, int Right = 9639);

  // A row definition: RtfRowDef at Left, the row's Extra properties, RtfRowBorders (unless
  // RowBorders is false), then the cells, their right edges running on from EdgesFrom (none:
  // from Left); Gap as RtfRowDef takes it.
  void RowDefWrite(int Height, const std::vector<TRtfCell> &Cells, int Left = -28,
                   const std::string &Extra = {}, bool RowBorders = true,
                   std::optional<int> EdgesFrom = {}, int Gap = 28);
  // The same definition as text, its pieces on lines of their own.
  std::string RowDefText(int Height, const std::vector<TRtfCell> &Cells, int Left = -28,
                         const std::string &Extra = {}, bool RowBorders = true,
                         std::optional<int> EdgesFrom = {}, int Gap = 28) const;
  // The rows' left edge stands at Left itself, where their cells' edges start; false: one
  // cell gap further left, as RtfRowDef places it.
  bool RowsAtLeft = false;
  // The rows' preferred width kind (\trftsWidth): 3 in twips, 1 automatic, 2 in fiftieths of
  // a per cent; and its width (\trwWidth), 0: none written.
  int RowWidthKind = 3;
  int RowWidth = 0;
  // The cells of a defined row, each text escaped, then the row end (bold when asked).
  void TextCellsWrite(const std::vector<TRtfCellText> &Cells, bool BoldEnd = false);
  // One cell whose text may run over several lines ("\n" starts the next) and hold tab stops
  // ("\t"), escaped; Tabs as RtfParTabsBegin takes them. The row's end is the caller's.
  void LinesCellWrite(const TRtfCellText &Cell, const std::string &Tabs = "");
  // A row of boxes; Values are spread one character a box and escaped.
  void BoxRowWrite(const TRtfBoxRow &Row, const std::vector<std::string> &Values);
  // The page head with PageCounter; Values holds every value but the page number.
  void PageHeadWrite(const TRtfPageHead &Head, std::vector<std::string> Values);
  // PageCounter counts on, then the page head.
  void PageNextWrite(const TRtfPageHead &Head, const std::vector<std::string> &Values);
  // Date is printed in the date line as given.
  void PageFootWrite(const TRtfPageFoot &Foot, const std::string &Date);
  // The content of a cell that holds the barcode; the row defines the cell.
  void BarcodeCellWrite(const TRtfBarcode &Barcode);

private:
  int TextFont(int Font) const { return Font >= 0 ? Font : FTextFont; }

  int FHeaderY = 709, FFooterY = 709;
  int FTextFont = -1;
};

// The log lines of a print run.
enum class TRtfPrintLog {
  None, // no lines
  // "Печать..." first; "Печать завершена" once the file was written whole (shown or not).
  Written,
  // "Печать завершена" also after the box of a file that could not be made, but not after a
  // document that stopped half-way by an error of its own.
  Closed,
  // "Печать завершена" however the print ended.
  Always,
  // No opening line (the caller wrote it); "Печать завершена" once the file was written whole
  // (shown or not), "Печать не выполнена" after the box of a file that could not be made.
  ClosingTold,
};

// One print: the file, rewritten on every print, and the viewer program PrintSet gave (empty:
// the desktop's default program).
struct TRtfPrint {
  std::string FileName;
  std::string Viewer;
  // The file name in the failure box is cut into pieces of at most this many characters,
  // broken after a separator or "_"; 0: whole.
  int NameWrap = 0;
  // "Печать..." before and "Печать завершена" after the print, at level 0, as the Parts word
  // the closing line apart.
  TRtfPrintLog Log = TRtfPrintLog::None;
  // Run once the file is written whole, just before its viewer starts; empty: nothing.
  std::function<void()> BeforeShow = {};
};

// Writes the document through Write into a rewritten file, then shows it. A file that could
// not be made, opened or written whole (Write ending by an exception included) is reported
// with "Ошибка создания файла:" and the file name and not shown; a viewer that cannot start
// says so too. Answers true only when the written file was handed to its viewer.
bool RtfPrintRun(const TRtfPrint &Print, const std::function<void(TRtfPage &)> &Write);

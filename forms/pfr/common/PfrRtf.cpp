/*
 * Builds the fixed layout data of the prints (document heads, page heads, page feet, font and
 * style lists) and the thin writers that hand it to a TRtfPage. The builder functions run while
 * the constants are initialised at program start; the writers later pass these constants, or a few
 * plain sizes, to the page. What changes from page to page lives in the caller's TRtfPage: the
 * page head writers set its PageCounter first and then write the row. Constants in one source file
 * are initialised from top to bottom, so one that uses another has to stand below it. Widths and
 * edges are in twips, font sizes in half-points.
 */
#include "forms/pfr/common/PfrRtf.h"

#include <set>

#include <iterator>

namespace pfr {

namespace {

// The first cell of a row ends 28 twips before its width, the row starting at -28.
constexpr int FirstCell(int RightEdge) { return RightEdge + 28; }
// The 2010 pages' rows start 57 left of the margin, and their first cell is as wide as from
// there to its right edge.
constexpr int Left2010 = -57;
// Subtracting the negative start adds 57: a right edge of 4109 needs a first cell 4166 wide, since
// -57 + 4166 = 4109.
constexpr int FirstCell2010(int RightEdge) { return RightEdge - Left2010; }

// 16838 by 11906 twips is A4 on its side, and each 567 is 1 cm. The Plain Text style names its
// font by number (\f2), so the extra Courier New entry and that style have to change together.
TRtfHeadEdition Landscape() {
  return {.DefaultFont = 1,
          .Fonts = RtfFontsTimesArial({RtfFontCourierNew}),
          .Page = {16838, 11906, 567, 567, 567, 567, 709, 709},
          .NormalSize = 24,
          .ExtraStyles =
              "{\\s1\\ql \\li0\\ri0\\keepn\\widctlpar\\outlinelevel0\\b\\fs24 "
              "\\sbasedon0 \\snext0 heading 1;}"
              "{\\s15\\ql \\li0\\ri0\\widctlpar\\f2\\fs20 \\sbasedon0 \\snext15 Plain Text;}",
          .WhiteAgain = false,
          .Title = "",
          .TitleHex = false,
          .InfoStats = "",
          .WhiteOnly = false,
          .PageNumberSize = 0,
          .DefaultTab = 708,
          .ViewScale = 100,
          .ColumnGap = 708,
          .TextFont = -1,
          .Associated = false,
          .GeneratorVersion = "11.0.5604",
          .InfoVersion = 24689,
          .XmlNamespaces = ""};
}

// Runs of boxes 283 and 284 twips wide in turn; a run that starts on an even box starts wide.
TRtfRun Boxes(int Count, int Sides, bool Wide) {
  // Three boxes starting narrow take 283 + 284 + 283 = 850, starting wide 851; six take 1701
  // either way. So Wide shifts the row's right edge only for an odd Count, while for an even one
  // it moves just the lines inside the run. Value 0 ties the boxes to the first text given to the
  // page head.
  return {.Count = Count, .Width = Wide ? 284 : 283, .Pairs = true, .Sides = Sides, .Value = 0};
}

// A single cell with fixed text in 8 pt regular, set to the right so that it stands against the
// boxes after it. A caller that wants it otherwise changes the returned copy, as PageHead2010 does
// with Align.
TRtfRun Label(int Width, int Sides, const char *Text) {
  return {.Width = Width,
          .Sides = Sides,
          .Text = Text,
          .Align = RtfAlignRight,
          .Size = 16,
          .Bold = false};
}

// The five cells alternate between gaps and lines: from -28 the right edges fall at 1701, 3969,
// 5670, 7938 and 9639. The last is also the right edge of the rows made by PfrRtfPageHeadOf, so
// head and foot line up.
TRtfPageFoot PageFoot() {
  TRtfPageFoot foot;
  foot.ParBefore = 12;
  foot.HeadingSize = 16;
  foot.Widths = {FirstCell(1701), 2268, 1701, 2268, 1701};
  // SignCell and DateCell are zero-based positions in Widths: the signature takes the second cell
  // and the date the fourth. Adding or removing a width before them means moving both.
  foot.SignCell = 1;
  foot.DateCell = 3;
  foot.LineHeight = 284;
  // The empty lines to sign and date on: left, 8 pt regular.
  foot.LineSize = 16;
  foot.LineBold = false;
  foot.LineAlign = RtfAlignLeft;
  foot.CaptionSize = 12;
  return foot;
}

// The number 36 is what \f36 in the Balloon Text style of PfrRtfStyles2013 refers to, so the two
// must stay equal.
constexpr TRtfFont Tahoma{36, "fswiss", 204, 2, "020b0604030504040204", "Tahoma"};

// The script variants of Courier New and Tahoma that the 2013 head lists after those of the two
// faces, Thai for Tahoma besides.
const TRtfFont Variants2013[] = {{202, "fmodern", 0, 1, "", "Courier New"},
                                 {200, "fmodern", 238, 1, "", "Courier New CE"},
                                 {203, "fmodern", 161, 1, "", "Courier New Greek"},
                                 {204, "fmodern", 162, 1, "", "Courier New Tur"},
                                 {205, "fmodern", 177, 1, "", "Courier New (Hebrew)"},
                                 {206, "fmodern", 178, 1, "", "Courier New (Arabic)"},
                                 {207, "fmodern", 186, 1, "", "Courier New Baltic"},
                                 {208, "fmodern", 163, 1, "", "Courier New (Vietnamese)"},
                                 {562, "fswiss", 0, 2, "", "Tahoma"},
                                 {560, "fswiss", 238, 2, "", "Tahoma CE"},
                                 {563, "fswiss", 161, 2, "", "Tahoma Greek"},
                                 {564, "fswiss", 162, 2, "", "Tahoma Tur"},
                                 {565, "fswiss", 177, 2, "", "Tahoma (Hebrew)"},
                                 {566, "fswiss", 178, 2, "", "Tahoma (Arabic)"},
                                 {567, "fswiss", 186, 2, "", "Tahoma Baltic"},
                                 {568, "fswiss", 163, 2, "", "Tahoma (Vietnamese)"},
                                 {569, "fswiss", 222, 2, "", "Tahoma (Thai)"}};

// The 2010 page head: boxes 236 wide, the separators 337.
TRtfPageHead PageHead2010() {
  // Unlike Boxes, which alternates two widths, each box of a run has the same width here, and the
  // text is bold. Value picks the text spread over the boxes: 0 the registration number, 1 the
  // page number.
  const auto boxes = [](int Count, int Width, int Sides, int Value) {
    return TRtfRun{
        .Count = Count, .Width = Width, .Sides = Sides, .Value = Value, .Size = 16, .Bold = true};
  };
  // The first cell is measured from -57, so its right edge comes out at 4109.
  TRtfRun label = Label(FirstCell2010(4109), RtfRight, "Регистрационный номер в ПФР");
  label.Align = RtfAlignLeft;
  TRtfRun page = Label(1390, RtfLeft, "Стр.");
  // The right edges run 4109, 4817, 5154, 5862, 6199, 7615, 9005 and 9713. The five runs with
  // Value 0 make 3 + 1 + 3 + 1 + 6 = 14 boxes, and the separators share that value because the
  // hyphens are characters of the number itself.
  TRtfBoxRow row{.Height = 454,
                 .Runs = {label, boxes(3, 236, RtfSides, 0), boxes(1, 337, RtfSideLines, 0),
                          boxes(3, 236, RtfSides, 0), boxes(1, 337, RtfSideLines, 0),
                          boxes(6, 236, RtfSides, 0), page, boxes(3, 236, RtfSides, 1)},
                 .Left = Left2010,
                 .Extra = "\\trgaph57",
                 .EdgesFrom = Left2010};
  // Fills goes by the same index as Value: the registration number has no filling, and the page
  // number is filled on the left to its three boxes, so page 7 prints as 007. PageValue has to
  // name the same index as the Value of the last run.
  return {.Rows = {row}, .Fills = {{}, {.Length = 3, .Fill = '0', .Left = true}}, .PageValue = 1};
}

// Three cells with right edges at 3227, 6459 and 9744: the signature in the first, a gap, and the
// date in the third. The line is centred here because it can carry a printed date, which
// RtfPageSignWrite passes in.
TRtfPageFoot PageSign2010() {
  TRtfPageFoot foot;
  foot.ParBefore = 12;
  foot.HeadingSize = 14;
  foot.HeadingAlign = RtfAlignLeft;
  foot.HeadingBold = false;
  foot.ParAfter = 12;
  foot.Widths = {FirstCell2010(3227), 3232, 3285};
  foot.SignCell = 0;
  foot.DateCell = 2;
  foot.LineHeight = 0;
  foot.LineSize = 16;
  foot.LineAlign = RtfAlignCentre;
  foot.CaptionSize = 14;
  foot.Left = Left2010;
  foot.Extra = "\\trgaph57";
  foot.EdgesFrom = Left2010;
  return foot;
}

} // namespace

// The faces with their own numbers come first and the script variants of Courier New and Tahoma
// are appended, so the order of the list is the order of the font table. Each call returns a new
// list, and each head built from it keeps its own copy.
std::vector<TRtfFont> PfrRtfFonts2013() {
  std::vector<TRtfFont> fonts = RtfFontsTimesArial({RtfFontCourierNew, Tahoma});
  fonts.insert(fonts.end(), std::begin(Variants2013), std::end(Variants2013));
  return fonts;
}

// The styles use fonts 1, 2 and 36 by number and therefore fit only a font list that gives these
// numbers to the intended faces, as PfrRtfFonts2013 does. PfrRtfFontsMincho has another face at
// 36.
std::string PfrRtfStyles2013() {
  const std::string line = "\\brdrs\\brdrw10 ";
  return "{\\s3\\ql \\li0\\ri0\\sb240\\sa60\\keepn\\widctlpar\\outlinelevel2\\b\\f1"
         "\\fs26 \\sbasedon0 \\snext0 heading 3;}"
         "{\\s15\\ql \\li0\\ri0\\nowidctlpar\\f2\\fs16 \\snext15 ConsPlusNonformat;}"
         "{\\*\\ts16\\tsrowd\\trbrdrt" +
         line + "\\trbrdrl" + line + "\\trbrdrb" + line + "\\trbrdrr" + line + "\\trbrdrh" + line +
         "\\trbrdrv" + line +
         "\\sbasedon11 \\snext16 Table Grid;}"
         "{\\s17\\ql \\li0\\ri0\\widctlpar\\f36\\fs16 \\sbasedon0 \\snext17 "
         "Balloon Text;}";
}

// A const at namespace scope is private to its source file unless an extern declaration comes
// first; the header's declaration is what lets other files link to this object and the ones below.
// Normal is 10 pt here, against 8 pt in the 2010 to 2013 heads, and no extra styles are added, so
// the two basic faces suffice.
const TRtfHeadEdition PfrRtfPortrait{.DefaultFont = 1,
                                     .Fonts = RtfFontsTimesArial(),
                                     .Page = RtfA4Portrait,
                                     .NormalSize = 20,
                                     .ExtraStyles = "",
                                     .WhiteAgain = false,
                                     .Title = "",
                                     .TitleHex = false,
                                     .InfoStats = "",
                                     .WhiteOnly = false,
                                     .PageNumberSize = 0,
                                     .DefaultTab = 708,
                                     .ViewScale = 100,
                                     .ColumnGap = 708,
                                     .TextFont = -1,
                                     .Associated = false,
                                     .GeneratorVersion = "11.0.5604",
                                     .InfoVersion = 24689,
                                     .XmlNamespaces = ""};
// The 2010 head also names the right-to-left language and font, and a second white.
const TRtfHeadEdition PfrRtfPortrait2010{.DefaultFont = 0,
                                         .Fonts = PfrRtfFonts2013(),
                                         .Page = RtfA4Portrait,
                                         .NormalSize = 16,
                                         .ExtraStyles = PfrRtfStyles2013(),
                                         .WhiteAgain = true,
                                         .Title = "",
                                         .TitleHex = false,
                                         .InfoStats = "",
                                         .WhiteOnly = false,
                                         .PageNumberSize = 0,
                                         .DefaultTab = 708,
                                         .ViewScale = 100,
                                         .ColumnGap = 708,
                                         // The pages are written in Arial.
                                         .TextFont = 1,
                                         .Associated = true,
                                         .GeneratorVersion = "11.0.5604",
                                         .InfoVersion = 24689,
                                         .XmlNamespaces = ""};
const TRtfPageHead PfrRtfPageHead2010 = PageHead2010();
const TRtfPageFoot PfrRtfPageSign2010 = PageSign2010();
// Differs from the 2010 head in two switches, WhiteAgain and Associated, both off here. The other
// settings are repeated in each head, so a change meant for all of them has to be made in each.
const TRtfHeadEdition PfrRtfPortrait2013{.DefaultFont = 0,
                                         .Fonts = PfrRtfFonts2013(),
                                         .Page = RtfA4Portrait,
                                         .NormalSize = 16,
                                         .ExtraStyles = PfrRtfStyles2013(),
                                         .WhiteAgain = false,
                                         .Title = "",
                                         .TitleHex = false,
                                         .InfoStats = "",
                                         .WhiteOnly = false,
                                         .PageNumberSize = 0,
                                         .DefaultTab = 708,
                                         .ViewScale = 100,
                                         .ColumnGap = 708,
                                         // The pages are written in Arial.
                                         .TextFont = 1,
                                         .Associated = false,
                                         .GeneratorVersion = "11.0.5604",
                                         .InfoVersion = 24689,
                                         .XmlNamespaces = ""};
// Stands between its neighbours: Associated is on as in 2010, WhiteAgain is off as in 2013.
const TRtfHeadEdition PfrRtfPortrait2012{.DefaultFont = 0,
                                         .Fonts = PfrRtfFonts2013(),
                                         .Page = RtfA4Portrait,
                                         .NormalSize = 16,
                                         .ExtraStyles = PfrRtfStyles2013(),
                                         .WhiteAgain = false,
                                         .Title = "",
                                         .TitleHex = false,
                                         .InfoStats = "",
                                         .WhiteOnly = false,
                                         .PageNumberSize = 0,
                                         .DefaultTab = 708,
                                         .ViewScale = 100,
                                         .ColumnGap = 708,
                                         // The pages are written in Arial.
                                         .TextFont = 1,
                                         .Associated = true,
                                         .GeneratorVersion = "11.0.5604",
                                         .InfoVersion = 24689,
                                         .XmlNamespaces = ""};
const TRtfHeadEdition PfrRtfLandscape = Landscape();
// LabelWidth has to include the 28 twips left of the margin, which is why callers pass it through
// FirstCell. For 2835, 1134 and six page boxes the right edges run 2835, 3685, 3969, 4819, 5103,
// 6804, 7938 and 9639. PageBoxes sets both the number of boxes and the length the page number is
// filled to with zeros, so the two cannot drift apart.
TRtfPageHead PfrRtfPageHeadOf(int LabelWidth, int PageLabelWidth, int PageBoxes,
                              bool PageFirstWide) {
  TRtfRun page = Boxes(PageBoxes, RtfSides, PageFirstWide);
  // Boxes ties a run to text 0, the registration number; without this line the page boxes would
  // show that instead of the page number.
  page.Value = 1;
  return {.Rows = {{.Height = 340,
                    .Runs = {Label(LabelWidth, RtfRight, "Регистрационный номер ПФР"),
                             Boxes(3, RtfSides, false), Boxes(1, RtfSideLines, true),
                             Boxes(3, RtfSides, false), Boxes(1, RtfSideLines, true),
                             Boxes(6, RtfSides, false), Label(PageLabelWidth, RtfSideLines, "Стр."),
                             page}}},
          .Fills = {{}, {.Length = PageBoxes, .Fill = '0', .Left = true}},
          .PageValue = 1};
}

// The page number's six boxes from 7938: 284 wide first, to 8222.
const TRtfPageHead PfrRtfPageHead = PfrRtfPageHeadOf(FirstCell(2835), 1134, 6, true);
// "Стр." ends at 8789, and three boxes starting narrow add 850, which gives 9639, the edge of the
// other rows. Starting wide would end the row one twip further right.
const TRtfPageHead PfrRtfPageHead2013 = PfrRtfPageHeadOf(FirstCell(3402), 1418, 3, false);
const TRtfPageFoot PfrRtfPageFoot = PageFoot();

// Returns the variants face by face in the order given, eight for each and nine where Thai is set.
// Charset 204 is not among them, so a caller that needs the Cyrillic faces lists them itself, as
// PfrRtfFontsMincho does.
std::vector<TRtfFont> PfrRtfScriptVariants(const std::vector<TRtfFace> &Faces) {
  // Charsets 0, 238, 161 ... 163 in this order, each face's numbers from its base (238 two below
  // it), Thai after the last.
  static const struct {
    // A face takes numbers from Base - 2 to Base + 7 at most. Base 562 gives 560 for CE, 563 for
    // Greek and 569 for Thai, the numbers Tahoma has in Variants2013.
    int Charset, Offset;
    const char *Suffix;
  } Variants[] = {{0, 0, ""},          {238, -2, " CE"},          {161, 1, " Greek"},
                  {162, 2, " Tur"},    {177, 3, " (Hebrew)"},     {178, 4, " (Arabic)"},
                  {186, 5, " Baltic"}, {163, 6, " (Vietnamese)"}, {222, 7, " (Thai)"}};
  // The names live as long as the fonts that point at them.
  static std::set<std::string> names;
  // A std::set never moves its elements when others are added, so the c_str() pointers handed out
  // earlier stay valid; a vector of strings could move them as it grows. A name met again yields
  // the element already stored, so repeated calls do not make the set grow.
  std::vector<TRtfFont> fonts;
  for (const TRtfFace &f : Faces)
    for (const auto &v : Variants)
      if (v.Charset != 222 || f.Thai)
        fonts.push_back({f.Base + v.Offset, f.Family, v.Charset, f.Pitch, "",
                         names.insert(std::string(f.Name) + v.Suffix).first->c_str()});
  return fonts;
}

// Fonts 11 and 36 carry charset 128, Shift-JIS. The "@" before a face name is the Windows mark for
// its form turned for vertical writing.
std::vector<TRtfFont> PfrRtfFontsMincho() {
  std::vector<TRtfFont> fonts = {{0, "froman", 204, 2, "02020603050405020304", "Times New Roman"},
                                 {1, "fswiss", 204, 2, "020b0604020202020204", "Arial"},
                                 {2, "fmodern", 204, 1, "02070309020205020404", "Courier New"},
                                 // Its alternative name in the face's own Shift-JIS bytes, which
                                 // a cp1251 reader shows as "MS ??".
                                 {11, "froman", 128, 1, "02020609040205080304", "MS Mincho",
                                  "\\'82\\'6c\\'82\\'72 \\'96\\'be\\'92\\'a9"},
                                 {36, "fmodern", 128, 1, "02020609040205080304", "@MS Mincho"}};
  // Bases ten apart are just enough: the faces take 49 to 57, 59 to 67 and 69 to 77, clear of each
  // other and of 0, 1, 2, 11 and 36 above.
  const std::vector<TRtfFont> variants =
      PfrRtfScriptVariants({{.Base = 51, .Family = "froman", .Name = "Times New Roman", .Pitch = 2},
                            {.Base = 61, .Family = "fswiss", .Name = "Arial", .Pitch = 2},
                            {.Base = 71, .Family = "fmodern", .Name = "Courier New", .Pitch = 1}});
  fonts.insert(fonts.end(), variants.begin(), variants.end());
  return fonts;
}

void RtfHeadWrite(TRtfPage &Page) { Page.HeadWrite(PfrRtfPortrait); }

void RtfLandscapeHeadWrite(TRtfPage &Page) { Page.HeadWrite(PfrRtfLandscape); }

void RtfEndWrite(TRtfPage &Page) { Page.EndWrite(); }

// The size is in half-points, so 12 makes the paragraph 6 pt high.
void RtfParWrite(TRtfPage &Page) { Page.ParWrite(12); }

// The break's empty paragraphs exactly their 1 pt: at the font's own line the one after a page
// filled to its foot took a sheet of its own, printed blank (a plainly wrong result mended).
void RtfPageWrite(TRtfPage &Page) { Page.PageWrite(2, true); }

// 5103 is also where the last six number boxes begin in PfrRtfPageHead, and 9639 is where that row
// ends.
void RtfDividerRowWrite(TRtfPage &Page) { Page.SpacerRowWrite(5103, 9639); }

// Only RegNum goes into the list of texts, as text 0. The page number, text 1, comes by way of
// PageCounter, so the counter has to be set before the row is written.
void RtfPageHeadWrite(TRtfPage &Page, const std::string &RegNum, int32_t PageNumber) {
  Page.PageCounter = PageNumber;
  Page.PageHeadWrite(PfrRtfPageHead, {RegNum});
}

void RtfPageHeadWrite2013(TRtfPage &Page, const std::string &RegNum, int32_t PageNumber) {
  Page.PageCounter = PageNumber;
  Page.PageHeadWrite(PfrRtfPageHead2013, {RegNum});
}

void RtfPageHeadWrite2010(TRtfPage &Page, const std::string &RegNum, int32_t PageNumber) {
  Page.PageCounter = PageNumber;
  Page.PageHeadWrite(PfrRtfPageHead2010, {RegNum});
}

// This foot is printed without a date, hence the empty text; RtfPageSignWrite is the one that
// passes one.
void RtfPageFootWrite(TRtfPage &Page) { Page.PageFootWrite(PfrRtfPageFoot, ""); }

void RtfPageSignWrite(TRtfPage &Page, const std::string &Date) {
  Page.PageFootWrite(PfrRtfPageSign2010, Date);
}

// Works byte by byte, so Text must already be in cp1251: a letter of two bytes in another encoding
// would come out as two characters. Bytes up to 127 other than the three special ones, line breaks
// included, pass unchanged. Text that is already escaped must not be passed again, as its
// backslashes would be doubled.
std::string RtfHexEscaped(const std::string &Text) {
  static const char digits[] = "0123456789abcdef";
  std::string r;
  for (const char c : Text) {
    // Where char is signed, a Cyrillic letter is negative: it would fail the test against 127 and
    // give a wrong index into digits. As unsigned, "П" is 0xCF, its halves are 12 and 15, and the
    // result is \'cf.
    const auto b = static_cast<unsigned char>(c);
    if (b > 127)
      r += std::string("\\'") + digits[b >> 4] + digits[b & 15];
    else if (c == '\\' || c == '{' || c == '}')
      r += std::string("\\") + c;
    else
      r += c;
  }
  return r;
}

} // namespace pfr

/*
 * Writes small RTF documents through TRtfPage into a temporary folder and checks them twice: as
 * raw bytes, and as LibreOffice reads them back in text and flat XML. Written opens the file,
 * hands the page to a lambda and returns the closed file's bytes; the page constants above the
 * tests are the shared input. The later tests drive RtfPrintRun as a whole, with scripted answers
 * to its message boxes, a shell script as the viewer, a log folder and injected disk faults. A
 * document needs HeadWrite first and EndWrite last for LibreOffice to open it; tests that look at
 * raw fragments leave both out.
 */
#include "forms/common/RtfPage.h"
#include "framework/output/LxRtf.h"
#include "framework/output/LxRun.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/Cp1251.h"
#include "platform/os/OsPath.h"
#include "testkit/DiskFault.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <regex>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Blank lines are kept, because an empty table cell comes out as one and the tests count them:
// "a\r\n\r\nb" gives "a", "", "b". A last line without a line break is added after the loop, but
// an empty rest is not, so text that ends in "\n" gets no extra line.
std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\r')
      continue;
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty())
    lines.push_back(line);
  return lines;
}

// Whether Wanted stand in Lines one after another, from the line after From; From moves past
// them, so a test can follow the document in its order.
::testing::AssertionResult LinesFollow(const std::vector<std::string> &lines, size_t &from,
                                       const std::vector<std::string> &wanted) {
  // The sum stands on the left because the sizes are unsigned: lines.size() - wanted.size() would
  // wrap to a huge number when the wanted run is the longer one. On failure From stays where it
  // was, so the next check still searches from the last match.
  for (size_t at = from; at + wanted.size() <= lines.size(); ++at)
    if (std::equal(wanted.begin(), wanted.end(), lines.begin() + static_cast<long>(at))) {
      from = at + wanted.size();
      return ::testing::AssertionSuccess();
    }
  std::string text;
  for (const auto &w : wanted)
    text += "[" + Utf8OfCp1251(w) + "]";
  return ::testing::AssertionFailure() << "not found after line " << from << ": " << text;
}

// The margins stand in the order left, right, top, bottom. PageLayouts and the expected values
// both fill the struct by position, so reordering the fields would swap margins without a compile
// error.
struct TLayout {
  int Width, Height;
  std::string Orientation;
  int Left, Right, Top, Bottom;
};

// The page layouts LibreOffice made of the document, in twips.
std::vector<TLayout> PageLayouts(const std::string &flat) {
  // Turns an attribute such as fo:page-width="21.001cm" into twips: 1440 / 2.54 is about 566.93
  // per cm, so 21.001 cm gives 11906.08, and adding 0.5 before the cut rounds it to 11906. An
  // attribute that is missing or in another unit gives -1, which matches none of the expected
  // sizes.
  const auto twips = [](const std::string &attrs, const std::string &name) {
    std::smatch m;
    if (!std::regex_search(attrs, m, std::regex(name + "=\"([0-9.]+)(cm|in|mm)\"")))
      return -1;
    const double perUnit = m[2] == "in" ? 1440.0 : m[2] == "cm" ? 1440.0 / 2.54 : 144.0 / 2.54;
    return static_cast<int>(std::stod(m[1]) * perUnit + 0.5);
  };
  std::vector<TLayout> layouts;
  const std::regex props("<style:page-layout-properties ([^>]*)>");
  // The iterator points into flat and at props, so both must outlive the loop; that is why the
  // pattern is a named variable and not a temporary.
  for (auto it = std::sregex_iterator(flat.begin(), flat.end(), props);
       it != std::sregex_iterator(); ++it) {
    const std::string attrs = (*it)[1];
    std::smatch o;
    // The result of the search is not tested: without the attribute o[1] is an unmatched group,
    // which reads as an empty orientation and so equals neither "portrait" nor "landscape".
    std::regex_search(attrs, o, std::regex("style:print-orientation=\"([a-z]+)\""));
    layouts.push_back({twips(attrs, "fo:page-width"), twips(attrs, "fo:page-height"), o[1],
                       twips(attrs, "fo:margin-left"), twips(attrs, "fo:margin-right"),
                       twips(attrs, "fo:margin-top"), twips(attrs, "fo:margin-bottom")});
  }
  return layouts;
}

// Whether a layout of that size and orientation is among them (a twip either way for the
// rounding of LibreOffice's units).
bool HasLayout(const std::vector<TLayout> &layouts, int width, int height,
               const std::string &orientation) {
  // Margins are left out of the comparison; a test that needs them compares the fields of TLayout
  // itself.
  return std::any_of(layouts.begin(), layouts.end(), [&](const TLayout &l) {
    return std::abs(l.Width - width) <= 2 && std::abs(l.Height - height) <= 2 &&
           l.Orientation == orientation;
  });
}

// Gives -1 when the document carries no page count, so a failed conversion can't pass for a
// document of some pages.
int PageCount(const std::string &flat) {
  std::smatch m;
  return std::regex_search(flat, m, std::regex("meta:page-count=\"([0-9]+)\"")) ? std::stoi(m[1])
                                                                                : -1;
}

// The page frames of two fund families, as their editions give them.
const TRtfPageHead FssHead{{{340,
                             {{.Width = 2296,
                               .Sides = RtfRight,
                               .Text = "Регистрационный номер страхователя",
                               .Align = RtfAlignRight,
                               .Size = 16,
                               .Bold = false},
                              {.Count = 10, .Value = 0},
                              {.Sides = RtfSideLines, .Text = "/", .Bold = false},
                              {.Count = 10, .Value = 1},
                              {.Width = 567,
                               .Sides = RtfSideLines,
                               .Text = "Стр.",
                               .Align = RtfAlignRight,
                               .Size = 16,
                               .Bold = false},
                              {.Count = 3, .Value = 2}},
                             12},
                            {340,
                             {{.Width = 2296,
                               .Sides = RtfRight,
                               .Text = "Код подчиненности",
                               .Align = RtfAlignRight,
                               .Size = 16,
                               .Bold = false},
                              {.Count = 5, .Value = 3}},
                             12}},
                           {{10, '0', false}, {10, '0', false}, {3, '0', true}, {5, '0', false}},
                           2};

// Five runs share value 0 and take its characters one after another: 3 + 1 + 3 + 1 + 6 = 14 boxes,
// so "087-001-123456" puts its hyphens into the two single boxes. Value 1 is the page number,
// filled with zeros on the left to six digits: page 2 reads 0 0 0 0 0 2.
const TRtfPageHead PfrHead{{{340,
                             {{.Width = 2863,
                               .Sides = RtfRight,
                               .Text = "Регистрационный номер ПФР",
                               .Align = RtfAlignRight,
                               .Size = 16,
                               .Bold = false},
                              {.Count = 3, .Width = 283, .Pairs = true, .Value = 0},
                              {.Sides = RtfSideLines, .Value = 0},
                              {.Count = 3, .Width = 283, .Pairs = true, .Value = 0},
                              {.Sides = RtfSideLines, .Value = 0},
                              {.Count = 6, .Width = 283, .Pairs = true, .Value = 0},
                              {.Width = 1134,
                               .Sides = RtfSideLines,
                               .Text = "Стр.",
                               .Align = RtfAlignRight,
                               .Size = 16,
                               .Bold = false},
                              {.Count = 6, .Pairs = true, .Value = 1}}}},
                           {{}, {6, '0', true}},
                           1};

// Sets the widths and the alignment of the lines; the other fields keep the defaults of
// TRtfPageFoot.
TRtfPageFoot FootOf(std::vector<int> widths) {
  TRtfPageFoot foot;
  foot.Widths = std::move(widths);
  foot.LineAlign = RtfAlignCentre;
  return foot;
}
// The cells' right edges are running sums that start at -28: 2296 - 28 = 2268, and with the three
// cells of 1701 and the last of 2268 the row ends at 9639. The landscape foot ends at 5131 + 3 *
// 1701 + 5500 - 28 = 15706. The geometry checks below look for these edges, so a changed width
// changes them too.
const TRtfPageFoot FootPortrait = FootOf({2296, 1701, 1701, 1701, 2268});
const TRtfPageFoot FootLandscape = FootOf({5131, 1701, 1701, 1701, 5500});

// The first number of an entry is the key RtfBarcodeOf looks for; the inner braces hold the font
// number, the size and the text, which come out as "\f37\fs72" before the text.
const std::vector<TRtfBarcodeChoice> Barcodes = {{1, {36, 72, ":DJJA*jabf:"}},
                                                 {2, {37, 72, "!3990-jabf!"}}};
// The fallback for a key the table doesn't hold: its text is empty, so the cell is written without
// a barcode.
const TRtfBarcode NoBarcode{1, 18, {}};

// The file is closed before its bytes are read back, so that output still held in memory is on the
// disk by then. The error is checked with EXPECT because gtest's ASSERT macros can't be used in a
// function that returns a value.
std::string Written(const std::function<void(TRtfPage &)> &write, const std::string &name) {
  TLxFile file;
  file.FileNameSet(name);
  file.Rewrite();
  file.Open();
  TRtfPage page(file);
  write(page);
  file.Close();
  EXPECT_TRUE(file.Error.Ok());
  return FileBytes(name);
}

// RtfParBegin leaves a group open, and the "\par }" at the end closes it; the two must stay paired
// or the braces of the whole document no longer balance. The text is escaped first, so braces in
// it are printed and not taken as groups.
void Paragraph(TRtfPage &page, const std::string &text) {
  std::string begin, escaped;
  RtfParBegin(true, RtfAlignLeft, 0, 0, false, begin);
  RtfTextEscape(text, escaped);
  page.Put(begin);
  page.Put("\\fs20 " + escaped + "\\par }");
}

// The head most prints use: A4 portrait, margins 1134 and 567, Arial by default, Normal at
// 10 pt.
const TRtfHeadEdition Standard{.DefaultFont = 1,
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

// Two twips either way allow for sizes that LibreOffice gives in rounded cm or inches.
bool Near(int a, int b) { return std::abs(a - b) <= 2; }

TEST(RtfPage, TheHeadGivesTheEditionsPage) {
  TTempFolder dir;
  // Head and end alone are a valid document without text.
  const std::string empty = dir / "empty.rtf";
  const std::string rtf = Written(
      [](TRtfPage &page) {
        page.HeadWrite(Standard);
        page.EndWrite();
      },
      empty);
  // rfind with position 0 looks at the start of the text alone, so this asks whether the file
  // begins with these words.
  EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1251\\uc1\\deff1", 0), 0u);
  EXPECT_EQ(StrRight(rtf, 3), "}\r\n");
  // npos here means that the text holds nothing but line breaks.
  EXPECT_EQ(TOffice::Text(empty).find_first_not_of("\r\n"), std::string::npos);
  EXPECT_EQ(PageCount(TOffice::Flat(empty)), 1);

  TRtfHeadEdition landscape = Standard;
  // Width, height, then the left, right, top and bottom margins, as the expected layout below
  // repeats them. The top margin differs from the other three, so a swap of top and bottom would
  // show.
  landscape.Page = {16838, 11906, 567, 567, 850, 567, 709, 709};
  landscape.Fonts = RtfFontsTimesArial({RtfFontCourierNew});
  landscape.NormalSize = 24;
  landscape.ExtraStyles = "{\\s15\\qj \\fi567\\f2\\fs20 \\sbasedon0 \\snext15 Plain Text;}";
  landscape.Title = "Приложение 1";
  const struct {
    const char *Name;
    const TRtfHeadEdition &Edition;
    TLayout Expected;
  } cases[] = {
      {"standard", Standard, {11906, 16838, "portrait", 1134, 1134, 567, 567}},
      {"landscape", landscape, {16838, 11906, "landscape", 567, 567, 850, 567}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string name = dir / (std::string(c.Name) + ".rtf");
    Written(
        [&c](TRtfPage &page) {
          page.HeadWrite(c.Edition);
          page.ParWrite();
          page.EndWrite();
        },
        name);
    const std::string flat = TOffice::Flat(name);
    EXPECT_EQ(PageCount(flat), 1);
    const auto layouts = PageLayouts(flat);
    const TLayout &e = c.Expected;
    // It is enough that one layout fits, since the flat document may hold further page styles
    // besides the one the text uses.
    EXPECT_TRUE(std::any_of(layouts.begin(), layouts.end(), [&e](const TLayout &l) {
      return Near(l.Width, e.Width) && Near(l.Height, e.Height) && l.Orientation == e.Orientation &&
             Near(l.Left, e.Left) && Near(l.Right, e.Right) && Near(l.Top, e.Top) &&
             Near(l.Bottom, e.Bottom);
    })) << flat.substr(flat.find("<style:page-layout-properties fo:"), 600);
    // Edition is a reference, so comparing addresses tells which edition this case uses. If the
    // field became a copy, the condition would be false for both cases and the style and title
    // would go unchecked.
    if (&c.Edition == &landscape) {
      EXPECT_NE(flat.find("style:display-name=\"Plain Text\""), std::string::npos);
      EXPECT_NE(flat.find(Utf8OfCp1251("<dc:title>Приложение 1</dc:title>")), std::string::npos);
    }
  }
}

TEST(RtfPage, PiecesAsLibreOfficeReadsThem) {
  TTempFolder dir;
  const std::string name = dir / "pieces.rtf";
  TRtfHeadEdition edition = Standard;
  // The barcode fonts must be in the head's font table, since the barcode cell names its font by
  // number alone; one of the raw checks below looks for the table's entry of f37.
  edition.Fonts = RtfFontsTimesArial({RtfFontCodeEan13, RtfFontEanGnivc});
  edition.PageNumberSize = 16;
  const std::string rtf = Written(
      [&edition](TRtfPage &page) {
        page.HeadWrite(edition);
        Paragraph(page, "Начало {печати}");
        page.ParWrite();
        page.ParWrite(20);
        // PageHeadWrite prints the counter as it stands, hence "001" in the first head.
        // PageNextWrite raises it before printing, so the second head shows 2.
        page.PageCounter = 1;
        // The caller gives three values for four box groups, as the page number takes the place of
        // value 2 and the third text goes to value 3. "12345" is filled on the right to
        // 1234500000, the empty text becomes ten zeros, and "987" becomes 98700.
        page.PageHeadWrite(FssHead, {"12345", "", "987"});
        // The machine-read head: marker squares around the barcode.
        page.RowDefWrite(
            284, {{.Width = 340, .Shaded = true}, {.Width = 1985}, {.Width = 284, .Shaded = true}});
        // RowDefWrite only declares the cells, so the caller must write as many "\cell" marks as
        // it gave widths, here three: this one, the barcode's, and the one before "\row". A
        // missing mark would shift the barcode or break the row.
        page.Put("\\pard \\plain \\intbl {\\cell }");
        page.BarcodeCellWrite(RtfBarcodeOf(Barcodes, 2, NoBarcode));
        page.Put("\\pard \\plain \\intbl {\\cell \\row }");
        // The value holds the three characters RTF gives a meaning to, so each must be escaped in
        // its own box. Its six characters fill the first six of the twelve boxes and the rest stay
        // empty.
        page.BoxRowWrite({284,
                          {{.Width = 1134, .Sides = RtfRight, .Text = "ИНН", .Bold = false},
                           {.Count = 12, .Width = 283, .Pairs = true, .Value = 0}},
                          12},
                         {"77{0}\\"});
        page.PageFootWrite(FootPortrait, "15.04.2014");
        // PageWrite makes the page break, and PageNextWrite then raises the counter and writes the
        // head of the new page. Together they add one page, which the count of four below depends
        // on.
        page.PageWrite();
        page.PageNextWrite(PfrHead, {"087-001-123456"});
        Paragraph(page, "Вторая страница");
        page.PageFootWrite(FootPortrait, "");
        page.LandscapeBeginWrite();
        Paragraph(page, "Альбомная страница");
        page.PageFootWrite(FootLandscape, "");
        page.LandscapeEndWrite();
        Paragraph(page, "Снова книжная");
        page.SpacerRowWrite();
        page.EndWrite();
      },
      name);
  const auto lines = Lines(TOffice::Text(name));
  const std::vector<std::string> zeros(10, "0");
  std::vector<std::string> fssHead = {
      "Регистрационный номер страхователя", "1", "2", "3", "4", "5"};
  // Five zeros fill up "12345"; the ten after the slash are the whole second number, which was
  // given empty.
  fssHead.insert(fssHead.end(), zeros.begin(), zeros.begin() + 5);
  fssHead.push_back("/");
  fssHead.insert(fssHead.end(), zeros.begin(), zeros.end());
  fssHead.insert(fssHead.end(),
                 {"Стр.", "0", "0", "1", "", "Код подчиненности", "9", "8", "7", "0", "0"});
  const std::string heading =
      "Достоверность и полноту сведений, указанных на данной странице, подтверждаю";
  // Each successful check moves this position on, so the checks must stand in the order of the
  // document; a text found too early or too late fails.
  size_t at = 0;
  EXPECT_TRUE(LinesFollow(lines, at, {"Начало {печати}"}));
  EXPECT_TRUE(LinesFollow(lines, at, fssHead));
  EXPECT_TRUE(LinesFollow(lines, at, {"!3990-jabf!"}));
  EXPECT_TRUE(LinesFollow(lines, at, {"ИНН", "7", "7", "{", "0", "}", "\\", ""}));
  // The date stands in the fourth cell of the lines, the captions under the second and fourth.
  EXPECT_TRUE(LinesFollow(lines, at,
                          {heading, "", "", "", "15.04.2014", "", "", "(Подпись)", "", "(Дата)"}));
  EXPECT_TRUE(LinesFollow(lines, at,
                          {"Регистрационный номер ПФР",
                           "0",
                           "8",
                           "7",
                           "-",
                           "0",
                           "0",
                           "1",
                           "-",
                           "1",
                           "2",
                           "3",
                           "4",
                           "5",
                           "6",
                           "Стр.",
                           "0",
                           "0",
                           "0",
                           "0",
                           "0",
                           "2"}));
  EXPECT_TRUE(LinesFollow(lines, at, {"Вторая страница", heading}));
  EXPECT_TRUE(LinesFollow(lines, at, {"Альбомная страница", heading}));
  EXPECT_TRUE(LinesFollow(lines, at, {"Снова книжная"}));

  // Page breaks and sections as laid out: four pages, the third landscape, each with the
  // running page number.
  const std::string flat = TOffice::Flat(name);
  // The pages are the first, the one after PageWrite, the landscape one, and the portrait one that
  // LandscapeEndWrite starts.
  EXPECT_EQ(PageCount(flat), 4);
  const auto layouts = PageLayouts(flat);
  EXPECT_TRUE(HasLayout(layouts, 11906, 16838, "portrait"));
  EXPECT_TRUE(HasLayout(layouts, 16838, 11906, "landscape"));
  const std::regex header("<style:header>\\s*<text:p[^>]*>(<text:span[^>]*>)?<text:page-number");
  // Three headers for four pages, because a header belongs to a section: the first two pages share
  // one, the landscape page and the last page have their own.
  EXPECT_EQ(
      std::distance(std::sregex_iterator(flat.begin(), flat.end(), header), std::sregex_iterator()),
      3);

  // The geometry the forms are drawn to.
  for (const char *word :
       {"\\sectd \\lndscpsxn\\pgwsxn16838\\pghsxn11906\r\n"
        "\\marglsxn567\\margrsxn567\\margtsxn1134\\margbsxn1134\r\n",
        "\\clwWidth2296\\cellx2268 ", "\\clwWidth284\\cellx5392 ", "\\clwWidth284\\cellx9651 ",
        "\\clwWidth283\\cellx3118 ", "\\clwWidth284\\cellx3969 ", "\\clwWidth283\\cellx9639 ",
        "\\clwWidth1701\\cellx7371 ", "\\clwWidth5500\\cellx15706 ",
        "\\trowd \\trgaph28\\trrh0\\trleft-56", "\\clcbpat1\\clvertalc ",
        "\\f37\\fs72 !3990-jabf!\\cell }", "{\\f37\\fnil\\fcharset0\\fprq2"})
    EXPECT_NE(rtf.find(word), std::string::npos) << word;
  // The landscape section's start, piece by piece, each on its own line.
  const std::string empty =
      "\\pard \\plain \\ql \\li0\\ri0\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright"
      "\\rin0\\lin0{\r\n\\fs2 \r\n";
  // The order matters to a reader of RTF: "\sect" ends the portrait section, and only then may
  // "\sectd" and the landscape sizes follow, or they would apply to the pages before. The same
  // empty paragraph stands on both sides, once to carry the break and once to open the new
  // section.
  EXPECT_NE(rtf.find(empty +
                     "\\par \\sect }\\sectd \\lndscpsxn\\pgwsxn16838\\pghsxn11906\r\n"
                     "\\marglsxn567\\margrsxn567\\margtsxn1134\\margbsxn1134\r\n"
                     "\\linex0\\headery709\\footery709\\colsx708\\endnhere\r\n"
                     "\\sectlinegrid360\\sectdefaultcl\\sftnbj\r\n" +
                     empty + "\\par }\r\n"),
            std::string::npos);
}

TEST(RtfPage, PageHeadValuesAreBroughtToTheirBoxes) {
  TTempFolder dir;
  const std::string rtf = Written(
      [](TRtfPage &page) {
        // PageNextWrite raises this to 1234, and the three boxes of the page number keep the last
        // digits: 2, 3, 4.
        page.PageCounter = 1233;
        // Twelve letters for ten boxes lose K and L, "12" gets eight zeros behind it, and the
        // empty third value becomes five zeros. The expected pieces end in "\cell }", so a box too
        // many fails as well.
        page.PageNextWrite(FssHead, {"ABCDEFGHIJKL", "12", ""});
      },
      dir / "head.rtf");
  // Cut to its first ten, filled on the right with "0", the page to its last three digits.
  for (const char *boxes :
       {"A\\cell B\\cell C\\cell D\\cell E\\cell F\\cell G\\cell H\\cell I"
        "\\cell J\\cell }",
        "1\\cell 2\\cell 0\\cell 0\\cell 0\\cell 0\\cell 0\\cell 0\\cell 0"
        "\\cell 0\\cell }",
        "\\b\\fs20 \r\n2\\cell 3\\cell 4\\cell }", "0\\cell 0\\cell 0\\cell 0\\cell 0\\cell }"})
    EXPECT_NE(rtf.find(boxes), std::string::npos) << boxes;

  EXPECT_EQ(RtfBarcodeOf(Barcodes, 1, NoBarcode).Text, ":DJJA*jabf:");
  // No entry has the key 0, so the fallback comes back.
  EXPECT_EQ(RtfBarcodeOf(Barcodes, 0, NoBarcode).Text, "");
}

// Marker squares, a merged barcode cell, boxes of two widths, a label over several empty cells,
// an indented label of two lines and a row placed on the page, as the row definition and its
// cells hold them.
TEST(RtfPage, BoxRowsOfMachineReadForms) {
  TTempFolder dir;
  const std::string rtf = Written(
      [](TRtfPage &page) {
        // The four boxes name both widths of their pairs, 198 and 199, and get the two characters
        // of "12", leaving two empty. A run with a fixed text and a count of three writes it in
        // the first cell alone. Lines turns a line break into "\par"; without it the break goes
        // into the file as it is, as the last run shows.
        TRtfBoxRow row{284,
                       {RtfMarker(312),
                        {.Width = 1985, .Sides = RtfNoSides, .Text = "!1110!", .Merge = 1},
                        {.Count = 4, .Width = 198, .Pairs = true, .Second = 199, .Value = 0},
                        {.Count = 3, .Width = 227, .Text = "{x}"},
                        {.Width = 567, .Text = "из них:\nв т.ч.", .Indent = 284, .Lines = true},
                        {.Width = 567, .Text = "a\nb"}},
                       0,
                       539};
        // With these set the row is anchored to the page instead of the text, which the file says
        // with "\tphpg" and "\tpvpg" before the two distances.
        row.PageX = 567;
        row.PageY = 15989;
        page.BoxRowWrite(row, {"12"});
        page.TextParWrite("Сноска", {.Size = 14, .Bold = true, .Left = 567, .First = 283});
      },
      dir / "rows.rtf");
  // The row starts 28 before its left edge, 539 - 28 = 511, while the cells run on from 539
  // itself: 539 + 312 = 851, + 1985 = 2836, then 3034, 3233, 3431 and 3630 for the pairs of 198
  // and 199.
  for (const char *part :
       {"\\trleft511\\trftsWidth3\\trpaddl28\\trpaddr28\\trpaddfl3\\trpaddfr3 \\tphpg\\tposx567"
        "\\tpvpg\\tposy15989",
        // The cells' right edges run on from the row's left edge (539), not from the margin.
        "\\clcbpat1\\clvertalc", "\\clwWidth312\\cellx851 ", "\\clvmgf \\clvertalc",
        "\\clwWidth1985\\cellx2836 ", "\\clwWidth198\\cellx3034 ", "\\clwWidth199\\cellx3233 ",
        "\\clwWidth198\\cellx3431 ", "\\clwWidth199\\cellx3630 ", "1\\cell 2\\cell \\cell \\cell }",
        "\\{x\\}\\cell \\cell \\cell }", "\\li284\\ri0", "из них:\\par в т.ч.\\cell }",
        "a\nb\\cell }", "\\li567\\ri0\\fi283", "\\b\\fs14 Сноска\\par }"})
    EXPECT_NE(rtf.find(part), std::string::npos) << part << "\n" << rtf;
}

// A text paragraph in a style of the head's sheet names it first after the reset, before its
// alignment; without one no style is written.
TEST(RtfPage, ATextParagraphInAStyleOfTheSheet) {
  TTempFolder dir;
  const std::string rtf = Written(
      [](TRtfPage &page) {
        page.TextParWrite("Стиль", {.Size = 12, .Align = RtfAlignCentre, .Style = 15});
        page.TextParWrite("Без стиля", {.Size = 12, .Align = RtfAlignCentre});
      },
      dir / "style.rtf");
  const size_t styled = rtf.find("Стиль\\par }"), plain = rtf.find("Без стиля\\par }");
  ASSERT_NE(styled, std::string::npos);
  ASSERT_NE(plain, std::string::npos);
  // Searching backwards from a paragraph's text finds the reset that opens that very paragraph,
  // not one further up.
  const size_t first = rtf.rfind("\\pard", styled), second = rtf.rfind("\\pard", plain);
  // 21 is the length of the expected text and 17 that of the one without a style; both numbers
  // must follow if the expected words change.
  EXPECT_EQ(rtf.substr(first, 21), "\\pard \\plain \\s15\\qc ") << rtf;
  EXPECT_EQ(rtf.substr(second, 17), "\\pard \\plain \\qc ") << rtf;
  // "\s15" begins 13 characters after the reset, so a search from 14 passes over it and finds any
  // second one, including one in the paragraph without a style.
  EXPECT_EQ(rtf.find("\\s15", first + 14), std::string::npos);
}

// Dashed sides beside solid ones, a row's own properties, a row placed beside the text at the
// margin, a cell text in a font of its own and the head's document options, as the RTF holds
// them and LibreOffice draws them.
TEST(RtfPage, DashedSidesRowPropertiesAndAPlaceBesideTheText) {
  TTempFolder dir;
  TRtfHeadEdition head = Standard;
  head.DefaultTab = 709;
  head.ViewScale = 90;
  const std::string file = dir / "dashed.rtf";
  const std::string rtf = Written(
      [&head](TRtfPage &page) {
        page.HeadWrite(head);
        // Sides gives the solid lines and Dashed the dashed ones, side by side: the last run has a
        // solid top and a dashed left, and its other two sides are written as none.
        TRtfBoxRow row{
            .Height = 284,
            .Runs =
                {{.Width = 1191, .Sides = RtfNoSides, .Text = "ИНН", .Dashed = RtfRight},
                 {.Count = 2, .Width = 284, .Sides = RtfNoSides, .Value = 0, .Dashed = RtfSides},
                 {.Width = 567, .Sides = RtfTop, .Dashed = RtfLeft}},
            .Extra = "\\ts15"};
        // Places the row relative to the paragraph. The negative offset is written with a control
        // word of its own, "\tposnegy-97", and the text gap of 180 goes to the left and the right
        // alike. The row's extra words follow after the placement.
        row.AtParagraph = true;
        row.ParaY = -97;
        row.TextGap = 180;
        page.BoxRowWrite(row, {"77"});
        page.RowDefWrite(0, {{.Width = 1134, .Sides = RtfBottom, .Dashed = RtfTop}});
        // Fills the one cell the row definition above declared. Font 1 is given explicitly; the
        // size is not, and comes out as "\fs18".
        page.TextCellsWrite({{.Text = "Arial", .Font = 1}});
        page.EndWrite();
      },
      file);
  for (const char *part :
       {" \\deftab709", "\\viewkind1\\viewscale90\\pgbrdrhead",
        "\\tdfrmtxtLeft180\\tdfrmtxtRight180\\tphmrg\\tposx0\\tpvpara\\tposnegy-97\\ts15\r\n",
        "\\clbrdrt\\brdrnone \\clbrdrl\\brdrnone \\clbrdrb\\brdrnone "
        "\\clbrdrr\\brdrdash\\brdrw10 \\cltxlrtb\\clwWidth1191",
        "\\clbrdrt\\brdrdash\\brdrw10 \\clbrdrl\\brdrdash\\brdrw10 "
        "\\clbrdrb\\brdrdash\\brdrw10 \\clbrdrr\\brdrdash\\brdrw10 \\cltxlrtb\\clwWidth284",
        "\\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrdash\\brdrw10 \\clbrdrb\\brdrnone "
        "\\clbrdrr\\brdrnone \\cltxlrtb\\clwWidth567",
        "\\clbrdrt\\brdrdash\\brdrw10 \\clbrdrl\\brdrnone \\clbrdrb\\brdrs\\brdrw10 ",
        "7\\cell 7\\cell }", "\\f1\\fs18 Arial\\cell }"})
    EXPECT_NE(rtf.find(part), std::string::npos) << part << "\n" << rtf;
  // The defaults keep the head every other print writes.
  EXPECT_NE(Written(
                [](TRtfPage &page) {
                  page.HeadWrite(Standard);
                  page.EndWrite();
                },
                dir / "standard.rtf")
                .find(" \\deftab708\r\n"),
            std::string::npos);
  const std::string flat = TOffice::Flat(file);
  EXPECT_NE(flat.find("dashed"), std::string::npos);
  // An empty result means that all the texts were found, in this order.
  EXPECT_EQ(TextsMissingInOrder(TOffice::Text(file), {"ИНН", "7", "7", "Arial"}), "");
}

// A viewer that writes the arguments it was given beside itself, in a folder with blanks.
std::string ViewerScript(const TTempFolder &dir) {
  const std::string folder = dir / "Просмотр RTF";
  EXPECT_TRUE(OsFolderCreate(folder));
  const std::string viewer = folder + "/view rtf";
  // Each argument goes on a line of its own, so a file name split at its blanks would show as
  // several lines. The file appears beside the script, which lets a test wait for the viewer and
  // also see that it was not started.
  FileBytesWrite(viewer, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n");
  ::chmod(OsNativePath(viewer).c_str(), 0755);
  return viewer;
}

// The closing log line of a print that failed: after the box of a file that could not be made
// in either variant; after a document that stopped half-way only where the print says so.
TEST(RtfPage, ThePrintRunsClosingLogLineFollowsAFailureAsTheVariantSays) {
  TTempFolder dir;
  ASSERT_TRUE(OsFolderCreate(dir / "log"));
  // Throws chooses the kind of failure, Closed whether the closing line is expected. Written has
  // it after neither failure, Closed after a file that could not be made but not after a stopped
  // document, Always after both.
  const struct {
    const char *Name;
    TRtfPrintLog Log;
    bool Throws;
    bool Closed;
  } cases[] = {
      {"file not made, written only", TRtfPrintLog::Written, false, false},
      {"document stopped, written only", TRtfPrintLog::Written, true, false},
      {"file not made, closed variant", TRtfPrintLog::Closed, false, true},
      {"file not made, always", TRtfPrintLog::Always, false, true},
      {"document stopped, closed variant", TRtfPrintLog::Closed, true, false},
      {"document stopped, always", TRtfPrintLog::Always, true, true},
      {"no log", TRtfPrintLog::None, false, false},
  };
  int run = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    // A log folder for each case keeps the lines of an earlier case out of the text searched
    // below.
    const std::string log = dir / ("log/" + StrOfInt(++run) + "/");
    ASSERT_TRUE(OsFolderCreate(log));
    TScriptedPrompt prompt;
    // The answer must be queued before the run, which asks for it from inside RtfPrintRun.
    prompt.Answer(mrCancel);
    LogFileDefine(log, "", 0, 0);
    LogFileEnable();
    // The folder in the second name is not created, so making the file fails before any of the
    // document is on the disk.
    const std::string file = c.Throws ? dir / "stopped.rtf" : dir / "Нет папки/SZVM.RTF";
    const bool shown = RtfPrintRun({file, "", 0, c.Log}, [&c](TRtfPage &page) {
      page.ParWrite();
      if (c.Throws)
        throw std::runtime_error("stopped");
    });
    LogFileDisable();
    EXPECT_FALSE(shown);
    ASSERT_EQ(prompt.Calls.size(), 1u);
    // A stopped document has no disk error to name, so its box ends after the file name; the
    // exception itself does not leave RtfPrintRun.
    EXPECT_EQ(prompt.Calls[0].Text, "\rОшибка создания файла:\r" + file + "\r" +
                                        (c.Throws ? "" : "Файл или папка не найдены.\r"));
    std::string text;
    for (const auto &f : OsFolderList(log, false, true))
      text += FileBytes(log + f);
    const size_t opened = text.find("Печать..."), closed = text.find("Печать завершена");
    EXPECT_EQ(opened != std::string::npos, c.Log != TRtfPrintLog::None) << text;
    EXPECT_EQ(closed != std::string::npos, c.Closed) << text;
    if (c.Closed) {
      EXPECT_LT(opened, closed) << text;
    }
  }
}

TEST(RtfPage, ThePrintRunShowsAWrittenFileAndSaysWhenItCannot) {
  const auto write = [](TRtfPage &page) {
    page.HeadWrite(Standard);
    page.ParWrite();
    page.EndWrite();
  };
  TTempFolder dir;
  const std::string viewer = ViewerScript(dir);
  {
    TScriptedPrompt prompt;
    const std::string name = dir / "Печать формы.rtf";
    ASSERT_TRUE(OsFolderCreate(dir / "log"));
    LogFileDefine(dir / "log/", "", 0, 0);
    LogFileEnable();
    const bool shown = RtfPrintRun({name, viewer, 0, TRtfPrintLog::Always}, write);
    LogFileDisable();
    ASSERT_TRUE(shown);
    std::string log;
    for (const auto &file : OsFolderList(dir / "log", false, true))
      log += FileBytes(dir / "log/" + file);
    // This comparison alone would also pass with the closing line missing, because npos is greater
    // than any position; the check after it rules that out.
    EXPECT_LT(log.find("Печать..."), log.find("Печать завершена")) << log;
    EXPECT_NE(log.find("Печать завершена"), std::string::npos) << log;
    // The viewer gets the file's name as one argument, after the file is complete.
    ASSERT_TRUE(QTest::qWaitFor([&viewer] { return OsFileSize(viewer + ".args") > 0; }, 5000));
    EXPECT_EQ(FileBytes(viewer + ".args"), Utf8OfCp1251(name) + "\n");
    EXPECT_EQ(StrRight(FileBytes(name), 3), "}\r\n");
    EXPECT_TRUE(prompt.Calls.empty());
    // Removed so that the last check of this test can tell whether a failed print started the
    // viewer.
    OsFileDelete(viewer + ".args");
  }

  const std::string folder = dir.Path();
  const std::string held = dir / "held_by_another_program_FSS4.RTF";
  TLxFile holder;
  // Keeps the file open through all the cases below, which makes the print to the same name fail
  // as held by another program.
  holder.FileNameSet(held);
  holder.Rewrite();
  holder.Open();
  ASSERT_TRUE(holder.Error.Ok());
  // An empty folder, later the whole PATH, so that no program to open the file can be found on
  // whatever machine runs the test.
  const std::string noPath = dir / "no programs";
  ASSERT_TRUE(OsFolderCreate(noPath));
  const std::string missingViewer = dir / "Нет/viewer";
  // The button defaults to the text most cases expect; only the missing viewer, reported after the
  // file was written, shows "OK".
  const struct {
    const char *Name;
    TRtfPrint Print;
    bool Throws;
    std::string Box;
    std::string Button = "Отмена";
  } cases[] = {
      {"folder missing",
       {dir / "Нет папки/FSS4.RTF", viewer},
       false,
       "\rОшибка создания файла:\r" + dir / "Нет папки/FSS4.RTF" +
           "\rФайл или папка не найдены.\r"},
      {"file held, name cut after separators and _",
       {held, viewer, 40},
       false,
       "\rОшибка создания файла:\r" +
           [&held] {
             std::string wrapped;
             // The expected text is computed and not written out, since the temporary folder's
             // path, and with it the places of the cuts, differs from run to run.
             TextWrap(held, 40, "/_", wrapped, "\r");
             return wrapped;
           }() +
           "\rФайл занят другой программой.\r"},
      {"the document stopped by an exception",
       {dir / "stopped.rtf", viewer},
       true,
       "\rОшибка создания файла:\r" + dir / "stopped.rtf" + "\r"},
      {"viewer missing",
       {dir / "shown.rtf", missingViewer},
       false,
       "\rОшибка выполнения команды:\r" + missingViewer + " \"" + dir / "shown.rtf" + "\"\r\r(3)\r",
       "OK"},
      {"no viewer and no desktop opener",
       {dir / "opened.rtf", ""},
       false,
       "\rОшибка открытия файла:\r" + dir / "opened.rtf" + "\r" + ViewerWhereSet},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    TScriptedPrompt prompt;
    prompt.Answer(mrCancel);
    // The value is copied into a string before setenv, which may invalidate the pointer getenv
    // returned. PATH is put back right after the run, ahead of the checks, so a failing ASSERT
    // can't leave it changed for later tests.
    const std::string path = std::getenv("PATH");
    if (c.Print.Viewer.empty())
      ::setenv("PATH", OsNativePath(noPath).c_str(), 1);
    const bool shown = RtfPrintRun(c.Print, [&c, &write](TRtfPage &page) {
      write(page);
      if (c.Throws)
        throw std::runtime_error("stopped");
    });
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_FALSE(shown);
    ASSERT_EQ(prompt.Calls.size(), 1u);
    EXPECT_EQ(prompt.Calls[0].Caption, "Внимание!");
    EXPECT_EQ(prompt.Calls[0].Text, c.Box);
    EXPECT_EQ(prompt.Calls[0].Button1, c.Button);
  }
  EXPECT_TRUE(holder.Error.Ok());
  // The viewer runs as a process of its own, so one started by mistake needs a moment to write its
  // file before its absence means anything.
  QTest::qWait(200);
  EXPECT_FALSE(OsFileExists(viewer + ".args")) << "no failed print reached the viewer";
}

// A print written while the disk fails at each of its steps in turn: each failure is told and
// never shown, and the print under its name is the earlier one, whole, until the new one is.
TEST(RtfPage, APrintOnAFailingDiskIsToldAndLeavesTheEarlierPrintWhole) {
  TTempFolder dir;
  const std::string viewer = ViewerScript(dir);
  const std::string name = dir / "FSS4.RTF";
  const std::string earlier = "{\\rtf1 earlier print}\r\n";
  const auto write = [](TRtfPage &page) {
    page.HeadWrite(Standard);
    for (int i = 0; i < 3000; ++i) // several pieces of gathered writes
      page.ParWrite();
    page.EndWrite();
  };
  std::string whole;
  for (const auto kind :
       {TDiskFaultKind::NoSpace, TDiskFaultKind::IoError, TDiskFaultKind::ShortWrite}) {
    SCOPED_TRACE(int(kind));
    // The earlier print is put back for each kind of fault, since the last run of the kind before
    // replaced it.
    FileBytesWrite(name, earlier);
    TScriptedPrompt prompt;
    bool shown = false;
    int faults = 0;
    // Repeats the print with the fault moved on a step at a time and calls the second function
    // after each failed run. The last run meets no fault, so after the call shown holds the result
    // of a good print.
    DiskFault::EveryStep(
        kind,
        [&] {
          prompt.Answer(mrCancel);
          shown = RtfPrintRun({name, viewer, 0, TRtfPrintLog::None}, write);
        },
        [&](int k) {
          SCOPED_TRACE(k);
          ++faults;
          EXPECT_FALSE(shown);
          // The prompt lives through all the runs of one kind, so its calls add up: after the
          // third fault there are three, one box for each failure.
          ASSERT_EQ(prompt.Calls.size(), size_t(faults));
          EXPECT_EQ(prompt.Calls.back().Text,
                    "\rОшибка создания файла:\r" + name + "\r" +
                        (kind == TDiskFaultKind::IoError
                             ? "Ошибка ввода-вывода: возможно, диск неисправен.\r"
                             : "На диске нет свободного места.\r"));
          EXPECT_EQ(FileBytes(name), earlier);
          // Nothing else may be left in the folder, such as a half-written file under another
          // name. The viewer script doesn't count here, as it lies in a folder of its own.
          EXPECT_EQ(OsFolderList(dir.Path(), false, true), std::vector<std::string>{"FSS4.RTF"});
        });
    EXPECT_TRUE(shown);
    // Guards the test itself: if no faults were injected, the checks above would not run and
    // everything would seem to pass.
    EXPECT_GE(faults, 5);
    // Each run queues one answer and each failure uses one up, so the single answer left over
    // belongs to the good run.
    EXPECT_EQ(prompt.Pending(), 1u); // the last run told nothing
    ASSERT_TRUE(QTest::qWaitFor([&viewer] { return OsFileSize(viewer + ".args") > 0; }, 5000));
    // Without this the wait for the next kind of fault would be met by the file of this one.
    OsFileDelete(viewer + ".args");
    EXPECT_EQ(StrRight(FileBytes(name), 3), "}\r\n");
    // The first kind's good print becomes the measure for the others: failed attempts before it
    // must not change a byte of the result.
    if (whole.empty())
      whole = FileBytes(name);
    EXPECT_EQ(FileBytes(name), whole);
  }
}

} // namespace

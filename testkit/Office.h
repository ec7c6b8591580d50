#pragma once
// LibreOffice in headless mode, the reader nobody here wrote that checks our RTF prints and
// DBF tables: as plain text, and as its own flat XML for what text cannot show (page sizes,
// orientation, the page count of its layout). Each test program has its own profile, so tests
// running side by side never share one. A missing LibreOffice fails the test, never skips it:
// scripts/setup.sh installs it.
#include <string>
#include <vector>

// Converts File into Folder to Format (e.g. "txt:Text", "fodt", "csv:..."), with Args before
// the file (an input filter). Answers the converted file's name (File's name with Ending in
// Folder), or "" after a test failure.
std::string OfficeConvert(const std::string &File, const std::string &Format,
                          const std::string &Ending, const std::string &Folder,
                          const std::vector<std::string> &Args = {});

// One sheet of a printed document: its text (cp1251) as pdftotext lays out its lines, the cells
// of a table row side by side on one line, and the room in twips between the bottom of its
// lowest word and the sheet's bottom edge (the sheet's height when it holds no text).
struct TOfficeSheet {
  std::string Text;
  int Room = 0;
};

// A document read through an "office/" folder beside it.
class TOffice {
public:
  // The document's text (cp1251).
  static std::string Text(const std::string &Document);
  static std::string Flat(const std::string &Document);
  // The sheets the document comes out on, as LibreOffice lays it out for print (its PDF's
  // pages, counted by pdfinfo); -1 after a test failure.
  static int Sheets(const std::string &Document);
  // Each of those sheets: its text and how far its lowest text stands off its bottom edge.
  static std::vector<TOfficeSheet> SheetsRead(const std::string &Document);
};

// The rows of a list that runs over several sheets, counted per sheet: each row is the texts
// of its cells, each standing exactly once in the document, all on one sheet, the rows in this
// order. Empty after a test failure (a text missing or twice, a row split over two sheets, or
// out of order); otherwise one count a sheet, sheets without a row as 0.
std::vector<int> OfficeRowsPerSheet(const std::vector<TOfficeSheet> &Sheets,
                                    const std::vector<std::vector<std::string>> &Rows);
// Whether a list that flows over its sheets without breaks of its own fills them: every sheet
// holds at least one of its rows, and every sheet but the last is filled to within Row twips
// (its tallest row, kept whole on the next sheet) of its bottom margin Margin. Empty when so,
// otherwise the rows and the room of each sheet.
std::string OfficeFlowFault(const std::vector<TOfficeSheet> &Sheets, const std::vector<int> &Rows,
                            int Margin, int Row);

// Whether the text run that holds exactly Text (cp1251) in a document's flat XML is set in bold
// by its paragraph's or its own automatic style; false also when no run holds it.
bool OfficeRunBold(const std::string &Flat, const std::string &Text);
// The same for any property of those styles, as the flat XML writes it
// ("style:text-underline-style=\"solid\"").
bool OfficeRunStyled(const std::string &Flat, const std::string &Text, const std::string &Property);
// The same for the table cell whose run holds exactly Text, by the cell's own style
// ("style:vertical-align=\"middle\"").
bool OfficeCellStyled(const std::string &Flat, const std::string &Text,
                      const std::string &Property);

// The sections of a document's flat XML that stand on a landscape page layout (the reader
// gives each section a master page of its own).
size_t OfficeLandscapeSections(const std::string &Flat);

// The lines of a text that LibreOffice gives, blanks around each line removed and empty ones
// left out: the cells of a table come one a line, a box row one character a line.
std::vector<std::string> OfficeLines(const std::string &Text);
// The characters of the Count lines after each line Label, joined: after "Стр." the page
// numbers in the order of the pages.
std::vector<std::string> OfficeBoxesAfter(const std::vector<std::string> &Lines,
                                          const std::string &Label, size_t Count);
// Each run of lines found one after another, the runs in order; an item of 20 or more
// characters matches a line it begins. The first run missing joined by " | ", or empty when
// all are there.
std::string OfficeRunsMissing(const std::vector<std::string> &Lines,
                              const std::vector<std::vector<std::string>> &Runs);

// Each row definition of an RTF print as "left gap: edge edge ...", from its \trleft, \trgaph
// and \cellx words, in the order written: where a print places its tables and cells.
std::vector<std::string> RtfRowPlaces(const std::string &Rtf);
// The rows (Rows) or columns the table cell of a document's flat XML spans whose paragraph
// holds exactly Text (cp1251, as the flat XML escapes it), its Nth such cell: "1" when it
// spans one, "missing" when there is none.
std::string OfficeCellSpan(const std::string &Flat, const std::string &Text, bool Rows,
                           int Nth = 1);

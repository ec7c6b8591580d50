/*
 * Runs soffice on a document and answers questions about what comes out: its text, its flat XML,
 * or the sheets of its PDF. OfficeConvert does every conversion; a failure becomes a gtest failure
 * plus an empty name, which the readers pass on as an empty or -1 result. The other functions
 * search strings already read: flat XML is UTF-8, so cp1251 arguments are converted before the
 * search, while sheet texts are brought to cp1251. The searches are plain text matching, not XML
 * or RTF parsing, so they rely on how the tags are spelled.
 */
#include "testkit/Office.h"

#include "platform/os/Cp1251.h"
#include "platform/os/OsPath.h"
#include "platform/os/OsProcess.h"
#include "testkit/TestKit.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

std::string Profile() {
  // Made on the first call and shared by the whole process; the pid in the name keeps parallel
  // test programs apart, and the destructor removes the folder when the program ends.
  static const struct TProfile {
    std::string Folder = "/tmp/tolm-office-" + std::to_string(::getpid());
    ~TProfile() { std::filesystem::remove_all(Folder); }
  } profile;
  return profile.Folder;
}

// Keeps the trailing separator: "a/b.rtf" gives "a/". Without a separator rfind gives npos, npos +
// 1 is 0, and the folder is the empty string.
std::string FolderOf(const std::string &name) { return name.substr(0, name.rfind(OsPathSep) + 1); }

std::string Converted(const std::string &Document, const std::string &Format,
                      const std::string &Ending) {
  const std::string out = OfficeConvert(Document, Format, Ending, FolderOf(Document) + "office/");
  return out.empty() ? std::string() : FileBytes(out);
}

// The mark is dropped while the text is still UTF-8, before Text converts it to cp1251.
std::string WithoutBom(const std::string &text) {
  return text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text;
}

} // namespace

std::string OfficeConvert(const std::string &File, const std::string &Format,
                          const std::string &Ending, const std::string &Folder,
                          const std::vector<std::string> &Args) {
  std::vector<std::string> args = {"soffice", "-env:UserInstallation=file://" + Profile(),
                                   "--headless"};
  args.insert(args.end(), Args.begin(), Args.end());
  // Args go in before these, and the document comes last, so an input filter is read ahead of the
  // file it applies to.
  args.insert(args.end(), {"--convert-to", Format, "--outdir", Folder, File});
  const int rc = OsProcessRun(args);
  EXPECT_EQ(rc, 0) << "LibreOffice (soffice) is needed; scripts/setup.sh installs it";
  const std::string base = File.substr(FolderOf(File).size());
  // soffice picks the output name itself, so it is worked out here from the document's:
  // "/tmp/a/list.rtf" with Ending ".txt" and Folder "/tmp/a/office/" gives
  // "/tmp/a/office/list.txt". Only the last dot's ending is replaced, and Ending must agree with
  // the one Format produces.
  const std::string out = Folder + (Folder.empty() || Folder.back() == OsPathSep ? "" : "/") +
                          base.substr(0, base.rfind('.')) + Ending;
  // Checked apart from the exit code, since callers go on to read the file; the empty answer tells
  // them to stop.
  EXPECT_TRUE(OsFileExists(out)) << out;
  return OsFileExists(out) ? out : std::string();
}

std::string TOffice::Text(const std::string &Document) {
  return Cp1251OfUtf8(WithoutBom(Converted(Document, "txt:Text", ".txt")));
}

std::string TOffice::Flat(const std::string &Document) {
  return Converted(Document, "fodt", ".fodt");
}

int TOffice::Sheets(const std::string &Document) {
  const std::string pdf = OfficeConvert(Document, "pdf", ".pdf", FolderOf(Document) + "office/");
  if (pdf.empty())
    return -1;
  std::string info;
  EXPECT_EQ(ToolRun({"pdfinfo", pdf}, info), 0)
      << "pdfinfo is needed; scripts/setup.sh installs it";
  // The newline in the mark ties it to the start of a line, so a title holding "Pages:" is not
  // taken for the count. The 8 steps over the mark's seven characters and one blank; atoi skips
  // the remaining padding.
  const size_t at = info.find("\nPages:");
  return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 8);
}

// One PDF is read twice: the -layout run gives the texts, the -bbox run gives the word positions,
// and the two are matched by page order.
std::vector<TOfficeSheet> TOffice::SheetsRead(const std::string &Document) {
  const std::string pdf = OfficeConvert(Document, "pdf", ".pdf", FolderOf(Document) + "office/");
  if (pdf.empty())
    return {};
  std::string text, boxes;
  EXPECT_EQ(ToolRun({"pdftotext", "-layout", "-enc", "UTF-8", pdf, "-"}, text), 0)
      << "pdftotext is needed; scripts/setup.sh installs it";
  EXPECT_EQ(ToolRun({"pdftotext", "-bbox", "-enc", "UTF-8", pdf, "-"}, boxes), 0);
  // Each sheet's text ends with a form feed.
  std::vector<TOfficeSheet> sheets;
  for (size_t from = 0; from < text.size();) {
    const size_t end = text.find('\f', from);
    // Without a form feed end is npos, and substr takes the rest as the last sheet. A form feed at
    // the very end leaves from at the size of the text, so no empty sheet is added after it.
    sheets.push_back({Cp1251OfUtf8(text.substr(from, end - from))});
    if (end == std::string::npos)
      break;
    from = end + 1;
  }
  // The boxes in points from the top: the room is the page's height less the lowest word's
  // bottom.
  const auto number = [&boxes](const std::string &Key, size_t From, size_t To) {
    // To bounds the search, so an attribute missing here is not taken from a later page; a missing
    // one gives -1.
    const size_t at = boxes.find(Key + "=\"", From);
    return at == std::string::npos || at > To ? -1.0
                                              : std::atof(boxes.c_str() + at + Key.size() + 2);
  };
  size_t sheet = 0;
  for (size_t page = boxes.find("<page "); page != std::string::npos && sheet < sheets.size();
       page = boxes.find("<page ", page + 1), ++sheet) {
    // Held to the size of the text so that the word loop's w < end also fails when find gives
    // npos.
    const size_t end = std::min(boxes.find("</page>", page), boxes.size());
    const double height = number("height", page, end);
    double lowest = 0;
    for (size_t w = boxes.find("<word ", page); w < end; w = boxes.find("<word ", w + 1))
      lowest = std::max(lowest, number("yMax", w, end));
    // A point is 20 twips, and 0.5 rounds to the nearest: a height of 842 with the lowest word at
    // 785.2 leaves 56.8 points, 1136 twips. On a sheet without words lowest stays 0 and the room
    // is the full height.
    sheets[sheet].Room = int((height - lowest) * 20 + 0.5);
  }
  // Fewer pages with boxes than texts would leave the remaining sheets with a room of 0.
  EXPECT_EQ(sheet, sheets.size()) << "the sheets' boxes";
  return sheets;
}

std::vector<int> OfficeRowsPerSheet(const std::vector<TOfficeSheet> &Sheets,
                                    const std::vector<std::vector<std::string>> &Rows) {
  std::vector<int> counts(Sheets.size(), 0);
  size_t last = 0;
  for (const std::vector<std::string> &row : Rows) {
    size_t sheet = 0;
    for (size_t t = 0; t < row.size(); ++t) {
      // Takes the sheet's index once per appearance, so a size of 1 means once in the whole
      // document: twice on one sheet fails just as once on each of two does.
      std::vector<size_t> on;
      for (size_t s = 0; s < Sheets.size(); ++s)
        for (size_t n = 0; n < TextCount(Sheets[s].Text, row[t]); ++n)
          on.push_back(s);
      if (on.size() != 1) {
        ADD_FAILURE() << "\"" << Utf8OfCp1251(row[t]) << "\" stands " << on.size() << " times";
        return {};
      }
      // The first cell sets the row's sheet, and the later cells must agree with it.
      if (t > 0 && on[0] != sheet) {
        ADD_FAILURE() << "the row of \"" << Utf8OfCp1251(row[0]) << "\" split over sheets "
                      << sheet + 1 << " and " << on[0] + 1;
        return {};
      }
      sheet = on[0];
    }
    // Staying on the same sheet or moving forward is in order; only a step back is a fault.
    if (sheet < last) {
      ADD_FAILURE() << "the row of \"" << Utf8OfCp1251(row.front()) << "\" on sheet " << sheet + 1
                    << " after a row on sheet " << last + 1;
      return {};
    }
    last = sheet;
    ++counts[sheet];
  }
  return counts;
}

std::string OfficeFlowFault(const std::vector<TOfficeSheet> &Sheets, const std::vector<int> &Rows,
                            int Margin, int Row) {
  bool fault = Rows.size() != Sheets.size() || Sheets.empty();
  // The size check above comes first, so Rows[s] is in range here. With Margin 1000 and Row 400, a
  // room of 1400 passes and 1401 is a fault, as another row would have fitted. The last sheet may
  // end anywhere but still needs a row.
  for (size_t s = 0; !fault && s < Sheets.size(); ++s)
    fault = Rows[s] < 1 || (s + 1 < Sheets.size() && Sheets[s].Room > Margin + Row);
  if (!fault)
    return {};
  std::string text = "rows and room (twips) of each sheet:";
  // The counts may be fewer than the sheets, so a sheet without one is shown as "?".
  for (size_t s = 0; s < Sheets.size(); ++s)
    text += " " + (s < Rows.size() ? std::to_string(Rows[s]) : "?") + "/" +
            std::to_string(Sheets[s].Room);
  return text;
}

size_t OfficeLandscapeSections(const std::string &Flat) {
  // The page layouts printed landscape, by name.
  std::vector<std::string> layouts;
  // The tag ends inside the name attribute, so the layout's name starts right after it and runs to
  // the next quote.
  const std::string layoutTag = "<style:page-layout style:name=\"";
  for (size_t at = Flat.find(layoutTag); at != std::string::npos;
       at = Flat.find(layoutTag, at + 1)) {
    const size_t name = at + layoutTag.size();
    const size_t end = Flat.find("</style:page-layout>", name);
    if (Flat.substr(name, end - name).find("style:print-orientation=\"landscape\"") !=
        std::string::npos)
      layouts.push_back(Flat.substr(name, Flat.find('"', name) - name));
  }
  size_t count = 0;
  const std::string masterTag = "<style:master-page ";
  for (size_t at = Flat.find(masterTag); at != std::string::npos;
       at = Flat.find(masterTag, at + 1)) {
    // Only the opening tag is searched, and the closing quote in the pattern below keeps layout
    // "pm1" from matching "pm10".
    const std::string head = Flat.substr(at, Flat.find('>', at) - at);
    for (const std::string &l : layouts)
      if (head.find("style:page-layout-name=\"" + l + "\"") != std::string::npos)
        ++count;
  }
  return count;
}

bool OfficeRunBold(const std::string &Flat, const std::string &Text) {
  return OfficeRunStyled(Flat, Text, "fo:font-weight=\"bold\"");
}

bool OfficeRunStyled(const std::string &Flat, const std::string &Text,
                     const std::string &Property) {
  // The brackets on both sides make the match exact: the text must fill everything between two
  // tags. The first such run in the document is the one examined.
  const size_t at = Flat.find(">" + Utf8OfCp1251(Text) + "<");
  if (at == std::string::npos)
    return false;
  const size_t par = Flat.rfind("<text:p ", at);
  if (par == std::string::npos)
    return false;
  // The styles that hold the run: the paragraph's own and those of the spans still open at the
  // run (a span closed before it styles another run, not this one).
  const std::string open = Flat.substr(par, at - par);
  const std::string key = "text:style-name=\"";
  // The name must lie within the tag itself, or an unstyled tag would take the name of the next
  // one. The tag right before the run has its ">" cut off, since open stops there; end is then
  // npos and the name is still accepted.
  const auto nameAt = [&open, &key](size_t Tag) {
    const size_t end = open.find('>', Tag);
    const size_t n = open.find(key, Tag);
    if (n == std::string::npos || n > end)
      return std::string();
    const size_t from = n + key.size();
    return open.substr(from, open.find('"', from) - from);
  };
  // A stack with the paragraph's style at the bottom. For a paragraph P1 holding a closed span T1
  // and then an open span T2 around the run, it ends as P1, T2.
  std::vector<std::string> names = {nameAt(0)};
  for (size_t t = open.find('<', 1); t != std::string::npos; t = open.find('<', t + 1)) {
    // The character after the name is checked so that a longer tag name beginning with "text:span"
    // is not pushed. A span without a style still pushes an empty name, which its closing tag
    // needs to pop.
    if (open.compare(t, 10, "<text:span") == 0 && (open[t + 10] == ' ' || open[t + 10] == '>'))
      names.push_back(nameAt(t));
    else if (open.compare(t, 12, "</text:span>") == 0 && names.size() > 1)
      names.pop_back();
  }
  // A property counts only where the named style's own definition writes it; parent styles are not
  // followed.
  for (const std::string &name : names) {
    if (name.empty())
      continue;
    const size_t style = Flat.find("<style:style style:name=\"" + name + "\"");
    if (style == std::string::npos)
      continue;
    const size_t end = Flat.find("</style:style>", style);
    if (Flat.substr(style, end - style).find(Property) != std::string::npos)
      return true;
  }
  return false;
}

bool OfficeCellStyled(const std::string &Flat, const std::string &Text,
                      const std::string &Property) {
  const size_t at = Flat.find(">" + Utf8OfCp1251(Text) + "<");
  // The nearest cell tag before the text is the one holding it; when the text was not found, npos
  // is passed on and the answer is false.
  const size_t cell = at == std::string::npos ? at : Flat.rfind("<table:table-cell ", at);
  if (cell == std::string::npos)
    return false;
  const std::string key = "table:style-name=\"";
  const size_t from = Flat.find(key, cell) + key.size();
  const std::string name = Flat.substr(from, Flat.find('"', from) - from);
  const size_t style = Flat.find("<style:style style:name=\"" + name + "\"");
  return style != std::string::npos &&
         Flat.substr(style, Flat.find("</style:style>", style) - style).find(Property) !=
             std::string::npos;
}

std::vector<std::string> OfficeLines(const std::string &Text) {
  std::vector<std::string> lines;
  size_t at = 0;
  // The bound includes the size so that a last line without a newline is read; at then becomes
  // size + 1 and the loop ends.
  while (at <= Text.size()) {
    size_t end = Text.find('\n', at);
    if (end == std::string::npos)
      end = Text.size();
    std::string line = Text.substr(at, end - at);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
      line.pop_back();
    while (!line.empty() && line.front() == ' ')
      line.erase(0, 1);
    if (!line.empty())
      lines.push_back(line);
    at = end + 1;
  }
  return lines;
}

std::vector<std::string> OfficeBoxesAfter(const std::vector<std::string> &Lines,
                                          const std::string &Label, size_t Count) {
  std::vector<std::string> found;
  for (size_t i = 0; i < Lines.size(); ++i)
    if (Lines[i] == Label) {
      std::string joined;
      // Near the end of the text fewer than Count lines are joined. With Count 2, the lines
      // "Стр.", "1", "2" give "12".
      for (size_t k = 1; k <= Count && i + k < Lines.size(); ++k)
        joined += Lines[i + k];
      found.push_back(joined);
    }
  return found;
}

std::string OfficeRunsMissing(const std::vector<std::string> &Lines,
                              const std::vector<std::vector<std::string>> &Runs) {
  // A long item may be wrapped in the document, so its line may carry on past it; a shorter item
  // must equal the whole line, or "1" would match "12".
  const auto matches = [](const std::string &Line, const std::string &Item) {
    return Line == Item || (Item.size() >= 20 && Line.rfind(Item, 0) == 0);
  };
  size_t from = 0;
  for (const std::vector<std::string> &run : Runs) {
    bool found = false;
    for (size_t at = from; !found && at + run.size() <= Lines.size(); ++at) {
      size_t k = 0;
      while (k < run.size() && matches(Lines[at + k], run[k]))
        ++k;
      if (k == run.size()) {
        found = true;
        // The next run is sought only after this one, which keeps the runs in order and stops two
        // equal runs from matching the same lines.
        from = at + k;
      }
    }
    if (!found) {
      std::string joined;
      for (const std::string &item : run)
        joined += item + " | ";
      return joined;
    }
  }
  return {};
}

std::vector<std::string> RtfRowPlaces(const std::string &Rtf) {
  std::vector<std::string> rows;
  // Reads the number straight from the whole print, so offsets found in def are shifted by at
  // before they are passed in.
  auto number = [&Rtf](size_t At) {
    const size_t end = Rtf.find_first_not_of("-0123456789", At);
    return Rtf.substr(At, end - At);
  };
  for (size_t at = Rtf.find("\\trowd"); at != std::string::npos; at = Rtf.find("\\trowd", at + 1)) {
    // A definition ends at its \pard or at the next \trowd, whichever comes first, so edges of the
    // next row are not counted here. npos is the largest size_t, so min picks the mark that
    // exists.
    const size_t end = std::min(Rtf.find("\\pard", at), Rtf.find("\\trowd", at + 1));
    const std::string def = Rtf.substr(at, end == std::string::npos ? end : end - at);
    const size_t left = def.find("\\trleft"), gap = def.find("\\trgaph");
    // "?" stands for a word the row leaves out. A row of \trgaph108, \trleft-108, \cellx2000 and
    // \cellx4000 gives "-108 108: 2000 4000".
    std::string row = (left == std::string::npos ? "?" : number(at + left + 7)) + " " +
                      (gap == std::string::npos ? "?" : number(at + gap + 7)) + ":";
    for (size_t x = def.find("\\cellx"); x != std::string::npos; x = def.find("\\cellx", x + 1))
      row += " " + number(at + x + 6);
    rows.push_back(row);
  }
  return rows;
}

std::string OfficeCellSpan(const std::string &Flat, const std::string &Text, bool Rows, int Nth) {
  size_t at = std::string::npos;
  for (int n = 0; n < Nth; ++n) {
    // at starts as npos, and npos + 1 wraps to 0, so the first search begins at the start of the
    // document and later ones just past the previous match.
    at = Flat.find(">" + Utf8OfCp1251(Text) + "<", at + 1);
    if (at == std::string::npos)
      return "missing";
  }
  const size_t cell = Flat.rfind("<table:table-cell", at);
  if (cell == std::string::npos)
    return "missing";
  // Cut to the cell's opening tag, so that the span of a later cell is not read as this one's.
  const std::string head = Flat.substr(cell, Flat.find('>', cell) - cell);
  const std::string attr =
      Rows ? "table:number-rows-spanned=\"" : "table:number-columns-spanned=\"";
  const size_t n = head.find(attr);
  // A cell that spans one row or column need not carry the attribute, so its absence reads as "1".
  if (n == std::string::npos)
    return "1";
  return head.substr(n + attr.size(), head.find('"', n + attr.size()) - n - attr.size());
}

/*
 * Supplies what the printed forms share: the RTF head with its Times font tables, an empty box to
 * write in, and a signer's short name. The font tables build on one another, from the script
 * variants through the full head table to its renumbered form.
 */
#include "forms/pfr-records/common/older07/Print07.h"

#include "framework/output/LxRtf.h"
#include "forms/common/RtfPage.h"
#include "framework/storage/LxStr.h"

namespace pfrrecords {

std::string PackPrintFileName(const std::string &Folder, const std::string &Pack,
                              const std::string &NamePart) {
  return RtfPackFileName(Folder, Pack, NamePart);
}

// These are the same typeface for other character sets, numbered from 300 up, apart from the main
// fonts.
std::vector<TRtfFont> TimesScriptFonts() {
  return {{300, "froman", 238, 2, "", "Times New Roman CE"},
          {301, "froman", 204, 2, "", "Times New Roman Cyr"},
          {303, "froman", 161, 2, "", "Times New Roman Greek"},
          {304, "froman", 162, 2, "", "Times New Roman Tur"},
          {305, "froman", 177, 2, "", "Times New Roman (Hebrew)"},
          {306, "froman", 178, 2, "", "Times New Roman (Arabic)"},
          {307, "froman", 186, 2, "", "Times New Roman Baltic"}};
}

std::vector<TRtfFont> TimesHeadFonts() {
  std::vector<TRtfFont> fonts = {{0, "froman", 0, 2, TimesPanose, "Times New Roman"},
                                 {28, "froman", 204, 2, "", "TimesET"},
                                 {29, "froman", 204, 2, "", "Baltica"},
                                 {30, "froman", 204, 2, TimesPanose, "Times New Roman CYR"}};
  for (const TRtfFont &f : TimesScriptFonts())
    fonts.push_back(f);
  return fonts;
}

TRtfHeadEdition TimesHead(const TRtfPageSize &Page) {
  return {.DefaultFont = 0,
          .Fonts = TimesHeadFonts(),
          .Page = Page,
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
}

std::vector<TRtfFont> TimesHeadFontsFrom68() {
  std::vector<TRtfFont> fonts = TimesHeadFonts();
  // Moves the script variants down by 232, so 300 becomes 68 and 307 becomes 75, while fonts 0 and
  // 28 to 30 keep their numbers.
  for (TRtfFont &f : fonts)
    if (f.Number >= 300)
      f.Number -= 300 - 68;
  return fonts;
}

std::string RtfEmptyBox(int Blanks) {
  // An EQ field whose \x switch draws a border around the blanks, so their count sets the width of
  // the box. The backslash is doubled in the RTF itself, where a single one would start a control
  // word.
  return "{\\field{\\*\\fldinst EQ \\\\x(" + StrRepeat(" ", Blanks) + ")}}";
}

// "Иванов", "Иван", "Иванович" gives "Иванов И.И."; the result is plain text, which
// RtfSignShortName escapes for use in a document.
std::string SignShortName(const std::array<std::string, 3> &Person) {
  auto initial = [](const std::string &Part) { return StrLeft(Part, 1) + "."; };
  return StrTrim(Person[0]) + " " + initial(Person[1]) + initial(Person[2]);
}

std::string RtfSignShortName(const std::array<std::string, 3> &Person) {
  std::string r;
  RtfTextEscape(SignShortName(Person), r);
  return r;
}

} // namespace pfrrecords

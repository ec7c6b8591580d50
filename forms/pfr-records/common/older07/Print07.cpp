#include "forms/pfr-records/common/older07/Print07.h"

#include "framework/output/LxRtf.h"
#include "framework/storage/LxStr.h"

namespace pfrrecords {

std::string PackPrintFileName(const std::string &Folder, const std::string &Pack,
                              const std::string &NamePart) {
  return Folder + StrRight(StrPadLeft(StrTrim(Pack), '0', 4), 4) + NamePart;
}

std::vector<TRtfFont> TimesScriptFonts() {
  return {{300, "froman", 238, 2, "", "Times New Roman CE"},
          {301, "froman", 204, 2, "", "Times New Roman Cyr"},
          {303, "froman", 161, 2, "", "Times New Roman Greek"},
          {304, "froman", 162, 2, "", "Times New Roman Tur"},
          {305, "froman", 177, 2, "", "Times New Roman (Hebrew)"},
          {306, "froman", 178, 2, "", "Times New Roman (Arabic)"},
          {307, "froman", 186, 2, "", "Times New Roman Baltic"}};
}

TRtfHeadEdition TimesHead(const TRtfPageSize &Page) {
  TRtfHeadEdition h;
  h.DefaultFont = 0;
  h.Fonts = {{0, "froman", 0, 2, TimesPanose, "Times New Roman"},
             {28, "froman", 204, 2, "", "TimesET"},
             {29, "froman", 204, 2, "", "Baltica"},
             {30, "froman", 204, 2, TimesPanose, "Times New Roman CYR"}};
  for (const TRtfFont &f : TimesScriptFonts())
    h.Fonts.push_back(f);
  h.Page = Page;
  h.NormalSize = 20;
  return h;
}

void TimesScriptFontsFrom68(TRtfHeadEdition &Head) {
  for (TRtfFont &f : Head.Fonts)
    if (f.Number >= 300)
      f.Number -= 300 - 68;
}

std::string RtfEmptyBox(int Blanks) {
  return "{\\field{\\*\\fldinst EQ \\\\x(" + StrRepeat(" ", Blanks) + ")}}";
}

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

#include "framework/output/LxRtf.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

std::string Of(const std::function<void(std::string &)> &routine) {
  std::string r = "old";
  routine(r);
  return r;
}

TEST(LxRtf, Pieces) {
  const struct {
    const char *Name;
    std::string Got, Expected;
  } cases[] = {
      {"escape", Of([](auto &r) { RtfTextEscape("a\\b{c}", r); }), "a\\\\b\\{c\\}"},
      {"escape keeps cp1251 and line breaks", Of([](auto &r) { RtfTextEscape("Итог:\r\n№ 5", r); }),
       "Итог:\r\n№ 5"},
      {"lines: each line feed a paragraph break", RtfLinesEscaped("a{\n\nб}\n"),
       "a\\{\\par \\par б\\}\\par "},
      {"hex escape: letters above 127 as codes, the specials as in text",
       Of([](auto &r) { RtfTextHexEscape("год № {a}\\", r); }),
       "\\'e3\\'ee\\'e4 \\'b9 \\{a\\}\\\\"},
      {"page field", Of([](auto &r) { RtfPageField(r); }),
       "{\\field{\\*\\fldinst {PAGE }}{\\fldrslt {1}}}"},
      {"cell borders", Of([](auto &r) { RtfCellBorders(10, 0, 10, 0, r); }),
       "\\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrnone \\clbrdrb\\brdrs\\brdrw10 "
       "\\clbrdrr\\brdrnone "},
      {"cell centred without merge",
       Of([](auto &r) { RtfCellDef(0, 0, 0, 0, 0, 0, 1500, 3000, r); }),
       "\\clvertalc \\clbrdrt\\brdrnone \\clbrdrl\\brdrnone \\clbrdrb\\brdrnone "
       "\\clbrdrr\\brdrnone \\cltxlrtb\\clwWidth1500\\cellx3000 "},
      {"cell first of a merge, top",
       Of([](auto &r) { RtfCellDef(1, 4, 10, 10, 10, 10, 700, 700, r); }),
       "\\clvmgf \\clvertalt \\clbrdrt\\brdrs\\brdrw10 \\clbrdrl\\brdrs\\brdrw10 "
       "\\clbrdrb\\brdrs\\brdrw10 \\clbrdrr\\brdrs\\brdrw10 \\cltxlrtb\\clwWidth700\\cellx700 "},
      {"cell merged, bottom", Of([](auto &r) { RtfCellDef(2, 5, 0, 0, 0, 20, 1, 2, r); }),
       "\\clvmrg \\clvertalb \\clbrdrt\\brdrnone \\clbrdrl\\brdrnone \\clbrdrb\\brdrnone "
       "\\clbrdrr\\brdrs\\brdrw20 \\cltxlrtb\\clwWidth1\\cellx2 "},
      {"row at 0 starts at -28", Of([](auto &r) { RtfRowDef(300, 0, r); }),
       "\\trowd \\trgaph28\\trrh300\\trleft-28\\trftsWidth3\\trpaddl28\\trpaddr28"
       "\\trpaddfl3\\trpaddfr3 "},
      {"row borders", Of([](auto &r) { RtfRowBorders(r); }),
       "\\trbrdrt\\brdrs\\brdrw10 \\trbrdrl\\brdrs\\brdrw10 \\trbrdrb\\brdrs\\brdrw10 "
       "\\trbrdrr\\brdrs\\brdrw10 \\trbrdrh\\brdrs\\brdrw10 \\trbrdrv\\brdrs\\brdrw10 "},
      {"paragraph plain centred in table",
       Of([](auto &r) { RtfParBegin(true, 2, 10, 20, true, r); }),
       "\\pard \\plain \\qc \\li10\\ri20\\intbl\\widctlpar\\aspalpha\\aspnum\\faauto"
       "\\adjustright\\rin20\\lin10{"},
      {"paragraph left", Of([](auto &r) { RtfParBegin(false, 7, 0, 0, false, r); }),
       "\\pard \\ql \\li0\\ri0\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0{"},
      {"paragraph right, justified", Of([](auto &r) {
         std::string a, b;
         RtfParBegin(false, 1, 0, 0, false, a);
         RtfParBegin(false, 3, 0, 0, false, b);
         r = a.substr(6, 4) + b.substr(6, 4);
       }),
       "\\qr \\qj "},
      {"tabs in their order, empty items skipped",
       Of([](auto &r) { RtfParTabsBegin(false, 0, 0, 0, 0, ";C4000;;R9000;1440", false, r); }),
       "\\pard \\ql \\li0\\ri0\\tqc\\tx4000\\tqr\\tx9000\\tx1440\\widctlpar\\aspalpha\\aspnum"
       "\\faauto\\adjustright\\rin0\\lin0{"},
      {"tabs: first indent, decimal and lower-case kinds",
       Of([](auto &r) { RtfParTabsBegin(true, 3, 5, 6, -200, "|d500|c600|r700", true, r); }),
       "\\pard \\plain \\qj \\li5\\ri6\\fi-200\\tqdec\\tx500\\tqc\\tx600\\tqr\\tx700\\intbl"
       "\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright\\rin6\\lin5{"},
      {"char format nothing",
       Of([](auto &r) { RtfCharFormat(false, true, false, 1, false, 20, r); }), ""},
      {"char format all", Of([](auto &r) { RtfCharFormat(true, true, true, 1, true, 20, r); }),
       "\\b\\f1\\fs20 "},
      {"char format not bold",
       Of([](auto &r) { RtfCharFormat(true, false, false, 0, false, 0, r); }), "\\b0 "},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.Got, c.Expected) << c.Name;
}

} // namespace

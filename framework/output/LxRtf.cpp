/*
 * Builds fragments of RTF control text as strings, with no document object and no state other than
 * one constant table of paragraph starts. Text passes through one escaping loop, cell borders
 * through one appender and paragraph starts through one builder, so the public routines differ
 * mainly in whether they replace Result, append to it or return a value. The caller joins the
 * fragments in RTF order: row definition, its cell definitions, then paragraphs, whose opened
 * group it must close itself.
 */
#include "framework/output/LxRtf.h"

#include "framework/storage/LxStr.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

// The longest 32-bit value, "-2147483648", takes 11 characters, so the buffer always suffices;
// to_chars writes no terminating zero, hence the append by range.
void IntAppend(std::string &r, int n) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  r.append(digits, end);
}

// The paragraph start shared by RtfParBegin and RtfParTabsBegin; Extra follows "\ri".
std::string ParBegin(bool plain, int align, int left, int right, const std::string &extra,
                     bool inTable) {
  std::string r;
  r.reserve(120 + extra.size());
  r += "\\pard ";
  if (plain)
    r += "\\plain ";
  switch (align) {
  case 1:
    r += "\\qr ";
    break;
  case 2:
    r += "\\qc ";
    break;
  case 3:
    r += "\\qj ";
    break;
  default:
    r += "\\ql ";
  }
  r += "\\li";
  IntAppend(r, left);
  r += "\\ri";
  IntAppend(r, right);
  r += extra;
  if (inTable)
    r += "\\intbl";
  r += "\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright";
  r += "\\rin";
  IntAppend(r, right);
  r += "\\lin";
  IntAppend(r, left);
  // The brace also ends the number of the last control word; it stays open here, so text and
  // formatting added next are confined to this paragraph's group.
  r += '{';
  return r;
}

} // namespace

// The paragraph starts without indents, made once: the prints begin most paragraphs so.
const std::string &RtfParBeginOf(bool plain, int align, bool inTable) {
  // Built on the first call, and the references handed out stay valid afterwards. The index packs
  // plain as 8, inTable as 4 and the alignment in the low two bits: plain, centred, in a table is
  // 8 + 4 + 2 = 14. The return below must pack it the same way.
  static const auto table = [] {
    std::array<std::string, 16> t;
    for (int k = 0; k < 16; ++k)
      t[size_t(k)] = ParBegin((k & 8) != 0, k & 3, 0, 0, {}, (k & 4) != 0);
    return t;
  }();
  // Alignments other than 1..3 are left, as 0 is.
  const int a = align >= 1 && align <= 3 ? align : 0;
  return table[size_t((plain ? 8 : 0) | (inTable ? 4 : 0) | a)];
}

namespace {

// The text appended to r, backslashes and braces escaped and, when hex, bytes above 127 as \'hh.
void EscapedAppend(const std::string &text, bool hex, std::string &r) {
  static const char digits[] = "0123456789abcdef";
  for (char c : text) {
    // Where char is signed, a letter above 127 is negative and would fail the comparison and index
    // digits wrongly. As unsigned, byte 207 gives 12 and 15, written \'cf.
    const auto byte = static_cast<unsigned char>(c);
    if (hex && byte > 127) {
      r += "\\'";
      r += digits[byte >> 4];
      r += digits[byte & 15];
      continue;
    }
    if (c == '\\' || c == '{' || c == '}')
      r += '\\';
    r += c;
  }
}

// Most of the work is avoided for text without special characters, which is returned as a plain
// copy; the test must name the same characters as EscapedAppend.
std::string Escaped(const std::string &text, bool hex) {
  const auto special = [hex](char c) {
    return c == '\\' || c == '{' || c == '}' || (hex && static_cast<unsigned char>(c) > 127);
  };
  if (std::none_of(text.begin(), text.end(), special))
    return text;
  std::string r;
  // The worst case: four characters for a byte in hex form, two for an escaped one.
  r.reserve(text.size() * (hex ? 4 : 2));
  EscapedAppend(text, hex, r);
  return r;
}

// The bit moves on with the sides, so their order must match the bits of Dashed: 5 dashes top and
// bottom. A dashed bit on a side of width 0 has no effect.
void BordersAppend(int Top, int Left, int Bottom, int Right, std::string &r, int Dashed) {
  const std::pair<char, int> sides[] = {{'t', Top}, {'l', Left}, {'b', Bottom}, {'r', Right}};
  int bit = 1;
  for (const auto &[side, width] : sides) {
    r += "\\clbrdr";
    r += side;
    if (width != 0) {
      r += (Dashed & bit) != 0 ? "\\brdrdash" : "\\brdrs";
      r += "\\brdrw";
      IntAppend(r, width);
      r += ' ';
    } else
      r += "\\brdrnone ";
    bit <<= 1;
  }
}
} // namespace

void RtfTextEscape(const std::string &Text, std::string &Result) { Result = Escaped(Text, false); }

// Text must not be the same string as Result, which grows while Text is being read.
void RtfTextEscapeAppend(const std::string &Text, std::string &Result) {
  EscapedAppend(Text, false, Result);
}

std::string RtfEscaped(const std::string &Text) { return Escaped(Text, false); }

std::string RtfLinesEscaped(const std::string &Text) {
  std::string r;
  size_t from = 0;
  for (;;) {
    const size_t end = Text.find('\n', from);
    // Each line is escaped before "\par " is added, so that backslash survives. A final "\n"
    // leaves a closing "\par ", and empty text gives an empty result.
    r += Escaped(Text.substr(from, end == std::string::npos ? end : end - from), false);
    if (end == std::string::npos)
      return r;
    r += "\\par ";
    from = end + 1;
  }
}

void RtfTextHexEscape(const std::string &Text, std::string &Result) {
  Result = Escaped(Text, true);
}

void RtfCellBorders(int Top, int Left, int Bottom, int Right, std::string &Result, int Dashed) {
  std::string r;
  r.reserve(96);
  BordersAppend(Top, Left, Bottom, Right, r, Dashed);
  Result = std::move(r);
}

void RtfCellDef(int Merge, int VAlign, int Top, int Left, int Bottom, int Right, int Width,
                int CellX, std::string &Result, int Dashed) {
  std::string r;
  r.reserve(160);
  RtfCellDefAppend(Merge, VAlign, Top, Left, Bottom, Right, Width, CellX, r, Dashed);
  Result = std::move(r);
}

void RtfCellDefAppend(int Merge, int VAlign, int Top, int Left, int Bottom, int Right, int Width,
                      int CellX, std::string &r, int Dashed) {
  if (Merge == 1)
    r += "\\clvmgf ";
  else if (Merge == 2)
    r += "\\clvmrg ";
  r += VAlign == 4 ? "\\clvertalt " : VAlign == 5 ? "\\clvertalb " : "\\clvertalc ";
  BordersAppend(Top, Left, Bottom, Right, r, Dashed);
  r += "\\cltxlrtb\\clwWidth";
  IntAppend(r, Width);
  r += "\\cellx";
  // \cellx ends the cell's definition, so the borders and width must come before it.
  IntAppend(r, CellX);
  r += ' ';
}

// The shift of the left edge stays 28 whatever Gap is: Left 100 gives \trleft72.
void RtfRowDef(int Height, int Left, std::string &Result, int Gap, int WidthKind) {
  const std::string gap = StrOfInt(Gap);
  Result = "\\trowd \\trgaph" + gap + "\\trrh" + StrOfInt(Height) + "\\trleft" +
           StrOfInt(Left - 28) + "\\trftsWidth" + StrOfInt(WidthKind) + "\\trpaddl" + gap +
           "\\trpaddr" + gap + "\\trpaddfl3\\trpaddfr3 ";
}

void RtfRowBorders(std::string &Result) {
  Result = "\\trbrdrt\\brdrs\\brdrw10 \\trbrdrl\\brdrs\\brdrw10 \\trbrdrb\\brdrs\\brdrw10 "
           "\\trbrdrr\\brdrs\\brdrw10 \\trbrdrh\\brdrs\\brdrw10 \\trbrdrv\\brdrs\\brdrw10 ";
}

void RtfParBegin(bool Plain, int Align, int LeftIndent, int RightIndent, bool InTable,
                 std::string &Result) {
  if (LeftIndent == 0 && RightIndent == 0)
    Result = RtfParBeginOf(Plain, Align, InTable);
  else
    Result = ParBegin(Plain, Align, LeftIndent, RightIndent, {}, InTable);
}

void RtfParTabsBegin(bool Plain, int Align, int LeftIndent, int RightIndent, int FirstIndent,
                     const std::string &Tabs, bool InTable, std::string &Result) {
  std::string extra;
  if (FirstIndent != 0)
    extra += "\\fi" + StrOfInt(FirstIndent);
  if (!Tabs.empty()) {
    // The first character is the separator: ";C4000;;R9000" gives "\tqc\tx4000\tqr\tx9000".
    // Positions are copied as text, unchecked.
    std::string rest = Tabs.substr(1), item;
    while (!rest.empty()) {
      StrSplitChar(item, rest, Tabs[0]);
      // An empty item would otherwise fall to the default case and write \tx without a position.
      if (item.empty())
        continue;
      switch (item[0]) {
      case 'C':
      case 'c':
        extra += "\\tqc\\tx" + item.substr(1);
        break;
      case 'D':
      case 'd':
        extra += "\\tqdec\\tx" + item.substr(1);
        break;
      case 'R':
      case 'r':
        extra += "\\tqr\\tx" + item.substr(1);
        break;
      default:
        extra += "\\tx" + item;
      }
    }
  }
  Result = ParBegin(Plain, Align, LeftIndent, RightIndent, extra, InTable);
}

void RtfCharFormat(bool SetBold, bool Bold, bool SetFont, int Font, bool SetSize, int Size,
                   std::string &Result) {
  std::string r;
  if (SetBold)
    r += Bold ? "\\b" : "\\b0";
  if (SetFont)
    r += "\\f" + StrOfInt(Font);
  if (SetSize)
    r += "\\fs" + StrOfInt(Size);
  // The blank ends the last control word, so that following text is not read as part of it: bold
  // with size 24 gives "\b\fs24 ".
  if (!r.empty())
    r += ' ';
  Result = std::move(r);
}

void RtfPageField(std::string &Result) {
  // The 1 is only the stored result, shown until the reading program works out the field.
  Result = "{\\field{\\*\\fldinst {PAGE }}{\\fldrslt {1}}}";
}

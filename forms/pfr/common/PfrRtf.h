#pragma once
// The page pieces of the pension fund calculations' prints on the kit's RTF page kit: the
// portrait head of the calculation and its forms, the landscape head of the pack statement,
// the end, an empty paragraph, a page break, the divider row, and the head and foot of every
// form page. Each piece is appended to the page's open file; the caller makes, closes and
// shows the file.
#include "forms/common/RtfPage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pfr {

// The two document heads and the page head and foot, as the prints declare them.
extern const TRtfHeadEdition PfrRtfPortrait;
// A face whose script variants a word processor lists, from its number for charset 0; Thai:
// Tahoma's eighth variant besides.
struct TRtfFace {
  int Base;
  const char *Family, *Name;
  int Pitch;
  bool Thai = false;
};
std::vector<TRtfFont> PfrRtfScriptVariants(const std::vector<TRtfFace> &Faces);
// Times New Roman, Arial and Courier New (fonts 0 to 2), MS Mincho upright and vertical (11, 36),
// and the script variants of the three Latin faces from 51, 61 and 71.
std::vector<TRtfFont> PfrRtfFontsMincho();
extern const TRtfHeadEdition PfrRtfLandscape;
// "Регистрационный номер ПФР" with the number in 14 one-character boxes (the hyphens at 4 and
// 8 between side lines only), then "Стр." with the page number in 6 boxes.
extern const TRtfPageHead PfrRtfPageHead;
// The same row with its label LabelWidth wide (the first cell's width as RowDefWrite takes it),
// "Стр." PageLabelWidth wide and PageBoxes boxes of the page number.
TRtfPageHead PfrRtfPageHeadOf(int LabelWidth, int PageLabelWidth, int PageBoxes,
                              bool PageFirstWide);
extern const TRtfPageFoot PfrRtfPageFoot;
// The 2013 head's fonts: the two faces, Courier New and Tahoma, with the script variants of all
// four; and its styles "heading 3", "ConsPlusNonformat", "Table Grid" and "Balloon Text".
std::vector<TRtfFont> PfrRtfFonts2013();
std::string PfrRtfStyles2013();
// The head of the 2012 and 2013 calculations: Times New Roman by default, Normal at 8 pt, the
// styles "heading 3", "ConsPlusNonformat", "Table Grid" and "Balloon Text" (Tahoma).
extern const TRtfHeadEdition PfrRtfPortrait2013;
// The same naming the right-to-left default language 1025 as well (the 2012 calculation).
extern const TRtfHeadEdition PfrRtfPortrait2012;
// Their page head: the label to 3402, the number's 14 boxes, "Стр." to 8789, 3 page boxes.
extern const TRtfPageHead PfrRtfPageHead2013;
// The head of the 2010 calculation: the 2013 head with a second white in its colours.
extern const TRtfHeadEdition PfrRtfPortrait2010;
// Its page head: "Регистрационный номер в ПФР" to 4109, the number's 14 boxes 236 wide with the
// separators 337 wide at 4 and 8, "Стр." to 9005, 3 page boxes; at least 454 high.
extern const TRtfPageHead PfrRtfPageHead2010;
// Its confirmation under a page: the line in 7 pt, the signature and the date's line.
extern const TRtfPageFoot PfrRtfPageSign2010;

void RtfHeadWrite(TRtfPage &Page);
void RtfLandscapeHeadWrite(TRtfPage &Page);
void RtfEndWrite(TRtfPage &Page);
// An empty 6-point paragraph.
void RtfParWrite(TRtfPage &Page);
// A page break in 1-point paragraphs.
void RtfPageWrite(TRtfPage &Page);
// An empty two-cell row that draws one vertical line.
void RtfDividerRowWrite(TRtfPage &Page);
// The head row of a form page with its registration number and page number.
void RtfPageHeadWrite(TRtfPage &Page, const std::string &RegNum, int32_t PageNumber);
void RtfPageHeadWrite2013(TRtfPage &Page, const std::string &RegNum, int32_t PageNumber);
void RtfPageHeadWrite2010(TRtfPage &Page, const std::string &RegNum, int32_t PageNumber);
// The confirmation text and the signature and date boxes of a form page.
void RtfPageFootWrite(TRtfPage &Page);
// The 2010 confirmation with the title page's date.
void RtfPageSignWrite(TRtfPage &Page, const std::string &Date);
// Fixed text held as RTF: every character above 127 as a hexadecimal escape of its cp1251
// code, "\", "{" and "}" escaped.
std::string RtfHexEscaped(const std::string &Text);

} // namespace pfr

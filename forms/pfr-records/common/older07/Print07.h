#pragma once
// What the older plug-ins' prints of a pack share: the file name in the document folder, the
// document head with the Times fonts the forms refer to, the empty box of a form and the short
// name under a signature.
#include "forms/common/RtfPage.h"

#include <array>
#include <string>
#include <vector>

namespace pfrrecords {

// The name of a print of the pack in the document folder: the pack number trimmed as four
// characters (filled with "0" or its last four) and the name part ("ADV1.rtf", "AD11.rtf").
std::string PackPrintFileName(const std::string &Folder, const std::string &Pack,
                              const std::string &NamePart);

// The panose of Times New Roman, and its script variants (CE, Cyr, Greek, Tur, Hebrew,
// Arabic, Baltic as fonts 300 to 307).
inline constexpr char TimesPanose[] = "02020603050405020304";
std::vector<TRtfFont> TimesScriptFonts();
// Times New Roman as font 0, TimesET 28, Baltica 29, Times New Roman CYR 30 (the forms' text
// font), then the script variants.
std::vector<TRtfFont> TimesHeadFonts();
// The head of those fonts, font 0 by default, Normal at 10 pt, on Page.
TRtfHeadEdition TimesHead(const TRtfPageSize &Page);
// The same table with the script variants numbered from 68 (CE 68, Cyr 69, Greek 71 to Baltic
// 75), as the SZV-4 prints' heads number them.
std::vector<TRtfFont> TimesHeadFontsFrom68();

// An empty box of the form: an equation field with the box switch around Blanks blanks.
std::string RtfEmptyBox(int Blanks);

// The name under a signature: the surname trimmed, a blank, the initials each with its point
// (an empty part gives the point alone).
std::string SignShortName(const std::array<std::string, 3> &Person);
// The same escaped for RTF and not trimmed again: without a surname it begins with its blank.
std::string RtfSignShortName(const std::array<std::string, 3> &Person);

} // namespace pfrrecords

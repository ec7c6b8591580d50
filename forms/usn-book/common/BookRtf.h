#pragma once
// The book's seven prints, written on the kit's RTF page kit: the title page ("_T"), Section
// 1 ("_R1"), the reference to Section 1 ("_R1s"), Section 2 ("_R2"), Section 3 ("_R3"),
// Section 4 ("_R4") and Section 5 ("_R5"), each after the working year in the document folder.
// The list prints write the list's lines in display order, so a print shows the order and the
// sums of the window; the card prints write the window's current values, saved or not.
#include <functional>
#include <string>

class TRtfPage;

namespace usnbook {

class TFormPeriod;
class TRashView;

// The trimmed text of a field of the window being printed, by its name.
using TFieldText = std::function<std::string(const std::string &Name)>;

// The head of the list prints: font 41 "Arial Cyr" the default, A4 portrait with margins 1134
// and 567, or A4 landscape with 567 at the sides, 1134 at the top and 567 at the bottom.
void BookListHeadWrite(TRtfPage &Page, bool Landscape);

void BookR1Write(TRtfPage &Page, TFormPeriod &Window);
void BookR5Write(TRtfPage &Page, TFormPeriod &Window);
void BookR4Write(TRtfPage &Page, TFormPeriod &Window);
void BookR2Write(TRtfPage &Page, TRashView &View, const std::string &Year);
void BookSpravWrite(TRtfPage &Page, const TFieldText &Field);
void BookUbbItkiWrite(TRtfPage &Page, const TFieldText &Field);
// The title page; Year the working year, the date cells from the date field (today for a
// date that is not valid).
void BookTitulWrite(TRtfPage &Page, const TFieldText &Field, const std::string &Year);

} // namespace usnbook

#pragma once
// The book's seven prints, written on the kit's RTF page kit: the title page ("_T"), Section
// 1 ("_R1"), the reference to Section 1 ("_R1s"), Section 2 ("_R2"), Section 3 ("_R3"),
// Section 4 ("_R4") and Section 5 ("_R5"), each after the working year in the document folder.
// The list prints write the list's lines in display order, so a print shows the order and the
// sums of the window; the card prints write the window's current values, saved or not.
#include <functional>
#include <string>
#include <vector>

class QPushButton;
class TRtfPage;

namespace usnbook {

class TFormPeriod;
class TRashView;

// A print run with its button off. The button keeps the focus it had (fault mended: Qt handed
// it on to the next control, and Enter or Space after a card's print pressed "Сохранить").
void PrintButtonRun(QPushButton *Button, const std::function<void()> &Print);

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

// A line of Section 3 as the form words it, for its window and its print: a line with its
// caption, a by-year line (year, "год", code, amount; no caption) or a caption of its own.
struct TBookLossRow {
  int Code;            // 0: a caption of its own
  const char *Caption; // none: a by-year line
};
// The lines in the order the form shows them: 010, its years 020 to 110, 120 to 150 and the
// years 160 to 250 of line 150, each group of years after its caption.
const std::vector<TBookLossRow> &BookLossRows();
// The column heads of the Section 3 table.
extern const char *const BookLossHeads[3];
// The title page; Year the working year, the date cells from the date field (today for a
// date that is not valid).
void BookTitulWrite(TRtfPage &Page, const TFieldText &Field, const std::string &Year);

} // namespace usnbook

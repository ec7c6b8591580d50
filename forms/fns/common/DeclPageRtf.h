#pragma once
// The page frame of the older declarations' prints (the 2004-2008 forms) on the kit's RTF page:
// every page opens with a head table (a black marker square, the page's barcode line in
// EanGnivc, the INN, KPP and page number in boxes, the form's texts) and closes with a foot row
// of two marker squares. Rows are laid out by the right edges of their cells, in twips, as the
// forms give them; an empty value cell prints "---".
#include "forms/common/RtfPage.h"

#include <array>
#include <string>
#include <vector>

namespace fns {

// One cell of a row, by its right edge.
struct TDeclCell {
  int Edge;
  std::string Text = {};
  int Align = RtfAlignLeft;
  int Size = 14; // half-points
  bool Bold = false;
  int Sides = RtfNoSides;
  bool Shaded = false;
  int Merge = 0; // 1 first of a vertical merge, 2 merged with the cell above
  int Font = -1; // -1: the document's default font
};

// Count boxes appended to Row, right edges First, First + Step, ...; each holds the next
// character of Value (already brought to its length), bold 10 pt, centred.
void DeclBoxesAdd(std::vector<TDeclCell> &Row, int First, int Step, int Count,
                  const std::string &Value);
// The same over given right edges.
void DeclBoxesAt(std::vector<TDeclCell> &Row, const std::vector<int> &Edges,
                 const std::string &Value);
// A value as a value cell prints it: "---" when empty.
std::string DeclValue(const std::string &Value);
// The name of a month code "01".."12" in capitals; empty for any other code.
std::string DeclMonthName(const std::string &Code);

// The document head of these prints: Times New Roman, Arial, the barcode font and the script
// variants of both faces (Arial Cyr the default), A4 with the forms' margins, the "Title" style.
const TRtfHeadEdition &DeclRtfHead();

// The cells a print lays its rows out with; a print's writer derives from it.
struct TDeclCells {
  // A text cell, 7 pt unless sized.
  static TDeclCell Text(int Edge, const std::string &Text, int Size = 14, int Align = RtfAlignLeft,
                        bool Bold = false, int Sides = RtfNoSides);
  // A framed box holding a character, bold 10 pt, centred.
  static TDeclCell Box(int Edge, const std::string &Text);
  // Boxes over Edges of which the third and sixth are separators (the points of "DD.MM.YYYY",
  // of "NN.NN.NN"), holding Text as it is.
  static void SeparatedBoxes(std::vector<TDeclCell> &Row, const std::vector<int> &Edges,
                             const std::string &Text);
};

// What one print's frame is laid out by: the edges of the head's first row, the foot's cells
// and the barcode font's number.
struct TDeclPageFrame {
  std::vector<int> Head = {264, 1965, 2249, 7636, 9621};
  // The foot's three cells: the marker squares and the empty cell between them.
  std::vector<int> Foot;
  int BarcodeFont = 87;
  // The black squares at the head's and the foot's corners; without them those cells stay empty.
  bool Markers;
  // With Markers, the head's third cell a square as well (the simplified tax forms, the 2006
  // imputed-tax form).
  bool SecondMarker;
  // An empty row between the INN row and the KPP row (none in the 2004 imputed-tax and the 2006
  // simplified tax heads).
  bool KppSpacer;
  // The head's rows the barcode cell runs down, from the first (1: its own row only).
  int BarcodeRows;
  // The barcode line in the wide fourth cell of the head's first row alone, the narrow second
  // cell left empty (the 2005 simplified tax form).
  bool BarcodeWide;
  // The head's labels "ИНН", "КПП" and "Стр.", in half-points (10 pt; 7 pt, the size of every
  // label, in the 2004 imputed-tax form).
  int HeadLabelSize;
  // The form text under the head in bold, as the section text.
  bool FormTextBold;
  // The right edges of the two cells of the form and section texts' rows.
  std::array<int, 2> FormRow;
  // A spacer paragraph between the KPP row and the form text's row (none in the 2006 simplified
  // tax and imputed-tax heads, whose form text follows the KPP row directly).
  bool FormSpacer;
  // The empty spacer paragraph, in half-points (5 pt; 7 pt in the 2007 simplified tax form).
  int SpacerSize;
  // The notes under and beside the values ("(наименование налогового органа)"), in half-points
  // (5 pt; 7 pt in the 2005 simplified tax form).
  int NoteSize;
  // Empty paragraphs exactly their size tall: a page whose Part fills it to the foot keeps to its
  // sheet with the page break's paragraph at the next one's top.
  bool ExactEmpty;
  // The head's rows kept together on one sheet, each row unbroken and kept with the next (the
  // 2007 and 2008 imputed-tax forms).
  bool HeadKept;
};

// The page head's values.
struct TDeclPageHead {
  std::string Barcode; // "!5201!6011!"
  std::string INN, KPP;
  int Page = 1;
  std::string FormText, SectionText, OrderText;
};

class TDeclPageRtf {
  // While the head is written with Frame.HeadKept: its rows unbroken, and kept with the next row
  // until its last.
  bool FRowKept = false, FRowKeptNext = false;

public:
  TDeclPageRtf(TRtfPage &Page, const TDeclPageFrame &Frame);
  TRtfPage &Page;
  const TDeclPageFrame &Frame;

  // A row of Cells at least Height twips high (0: as its text makes it), its edges counted from
  // Left; the row's own left edge lies 28 twips further left.
  void RowWrite(const std::vector<TDeclCell> &Cells, int Height = 0, bool Centred = false,
                int Left = -28);
  // A paragraph of Text (escaped) at Size half-points.
  void TextWrite(int Align, bool Bold, int Size, const std::string &Text);
  void HeadWrite(const TDeclPageHead &Head);
  void FootWrite();
  // A 5-pt paragraph with a page break.
  void BreakWrite();
  // An empty spacer paragraph of the frame's size.
  void SpacerWrite();
  // Count empty 10-pt paragraphs (Size for other ones).
  void EmptyWrite(int Count, int Size = 20);

  // The heads over Section 1's lines: "Показатели", "Код строки", "Значения показателей".
  void BoxLineHeadWrite();
  // A Section 1 line: its caption, its line code and Count boxes of Value filled with "-" on
  // the right (or cut).
  void BoxLineWrite(int Count, const std::string &Caption, const std::string &Code,
                    const std::string &Value);
  // A signer's block: the caption, Empty empty lines and the row of "Подпись", the line to sign
  // on, "Дата" and ten boxes of Date filled with Fill on the right.
  void SignBlockWrite(const std::string &Caption, const std::string &Date, char Fill, int Empty);
  // The bordered table of indicators: its head and numbering row, and one row of it (caption,
  // code centred, the value bold and centred, "---" when empty).
  void IndicatorHeadWrite();
  void IndicatorRowWrite(const std::string &Caption, const std::string &Code,
                         const std::string &Value);
};

} // namespace fns

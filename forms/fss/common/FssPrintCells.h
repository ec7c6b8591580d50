#pragma once
// The pieces the Form-4 print pages are made of: the title page's runs and its values by the
// rules both forms share, the signed lower half of the title page, and the cells of the table
// pages.
#include "forms/common/RtfPage.h"
#include "forms/fss/common/FssPrint.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace fss::cells {

using TValues = std::map<std::string, std::string>;

std::string V(const TValues &Values, const std::string &Key);
std::string Trim(const TValues &Values, const std::string &Key);
// The value as a whole number: empty or not a number gives "0". Read past blanks: a cipher typed
// " 71" would print "000" while the file and the check take it as 71.
std::string Int(const TValues &Values, const std::string &Key);
std::string Joined(const std::string &A, const std::string &B);
// A person's name from its parts (surname, first name, patronymic), each joined to what follows
// it and trimmed in turn from the last: a missing first name leaves one blank between the
// surname and the patronymic, a blank typed inside the surname stays.
std::string NameJoined(std::initializer_list<std::string> Parts);
// A number of an organisation or a person: a shorter one than the organisation's filled with
// blanks on the right to Short, then with "0" on the left to Long.
std::string LongNumber(std::string Number, size_t Short, int Long);

// The title values every form prints, first in its list of values; a form adds its own after
// tcCommon.
enum TTitleCommon : int {
  tcCorrection,
  tcPeriod, // period code, "/", request number
  tcYear,
  tcLiquidation,
  tcName,
  tcINN,
  tcKPP,
  tcOGRN,
  tcPhone,
  tcPostal,
  tcRegion,
  tcDistrict,
  tcCity,
  tcStreet,
  tcHouse,
  tcBuilding,
  tcFlat,
  tcPages,
  tcSheets,
  tcSigner,
  tcBoss,
  tcDate,
  tcAuthority,
  tcCommon
};
std::vector<std::string> TitleCommonValues(const TValues &Values);
// The insurer's cipher in nine boxes: its three parts as whole numbers of 3, 2 and 2 digits
// filled with "0", "/" between them.
std::string CipherOf(const TValues &Values);

// Runs of the title page's rows.
TRtfRun Lab(int Width, const std::string &Text, int Sides = RtfNoSides, int Align = RtfAlignRight,
            int Size = 16);
TRtfRun Gap(int Width, int Sides = RtfNoSides);
// An empty cell in its row's group style (not bold) where Styled, else as Gap: an empty
// paragraph's mark sets the height of a row of small text.
TRtfRun GapAs(bool Styled, int Width, int Sides, int Align, int Size);
TRtfRun Box(int Count, int Value, int Width = 284, int Sides = RtfSides);
// A boxed cell that shows its value whole.
TRtfRun Field(int Width, int Value);
// Ten cells of a date "DD.MM.YYYY": its points fall into the two open cells; with Pairs they are
// 284 and 283 wide by turns.
std::vector<TRtfRun> DateCells(int Value, bool Pairs = false);
std::vector<TRtfRun> Runs(std::initializer_list<std::vector<TRtfRun>> Parts);

// Where a form's top of the title page differs: the lines of its notice, and the caption of the
// termination underlined (the 2014 form's).
struct TTitleTop {
  std::vector<std::string> Notice;
  // Whether the termination mark's caption is underlined.
  bool Underlined;
  // Every row as high as its text (the 2011 form).
  bool AutoRows;
  // Whether the termination mark ("Прекращение деятельности") has its row (none on the 2011
  // form).
  bool Termination;
  // Every empty cell in its row's group style (the 2011 form).
  bool EmptiesStyled;
};
// The notice of the forms to be handed in by the 20th.
std::vector<std::string> Notice20th();
// The top of the title page down to the name: the order lines, the notice, the page head of
// page 1, the form's caption (an empty paragraph after it with TopGap), correction, period
// (its legend PeriodNote), year, liquidation and the name.
void TitleTopWrite(TFssPrint &P, const std::vector<std::string> &Values,
                   const std::vector<std::string> &Order, const std::string &Top0,
                   const std::string &Top1, const std::string &PeriodNote, bool TopGap,
                   const TTitleTop &Top);
// How a title page lays out its address: the height of the four address lines (0: as high as
// their text), and whether the house row opens with an empty cell and captions its building and
// flat at 8 pt in cells 1984 wide (the 2016 form), or captions the house "дом" at 10 pt.
struct TTitleAddress {
  int LineHeight;
  bool HouseLed;
};
// The address lines and the house, building and flat.
void TitleAddressWrite(TRtfPage &Page, const std::vector<std::string> &Values,
                       const TTitleAddress &Address);
// The lower half of the title page from the attestation on: the signer's code, the head, the
// signature and date, the representative's document and the fund's empty half. SheetsAlign
// places the caption "листах" of the fund's half; DatePairs lays the date boxes 284 and 283
// wide by turns; TwoSigners gives the 2011 form's legend of two signers in 8 pt and the fund's
// code in five boxes "  /  "; SheetBoxesAlign aligns the fund's three empty sheet boxes;
// EmptiesStyled gives every other empty cell its row's group style. FundBlanks puts a blank in
// each of the fund's two boxes beside "Данный расчет представлен (код)" (else they stay empty).
void TitleSignWrite(TRtfPage &Page, std::vector<std::string> Values, int SheetsAlign,
                    bool FundBlanks, bool DatePairs = false, bool TwoSigners = false,
                    int SheetBoxesAlign = RtfAlignCentre, bool EmptiesStyled = false);

// A band of Count boxes after its label, holding the value filled with blanks or cut to them;
// with Points the third and sixth boxes take the points of a code.
void BandWrite(TRtfPage &Page, int LabelWidth, const std::string &Label, const std::string &Value,
               int Count, bool Points, int LabelAlign = RtfAlignRight);
// Two empty paragraphs and the attestation close a portrait table page.
void PageClose(TFssPrint &P);

// The widths of cells given by their right edges from the margin, as the rows take them: the
// first from the row's start 28 twips left of the margin.
std::vector<int> Spans(const std::vector<int> &Edges);

// Cells of the table pages: a name left-aligned, a code or value centred.
TPrintCell Name(int Width, const std::string &Text, int Size = 16, int Indent = 0);
TPrintCell Mid(int Width, const std::string &Text, int Size = 16, int Merge = 0);
// A head cell in Size of a column that merges down: first, or continuing with no text.
TPrintCell Down(int Width, const std::string &Text, int Size);
TPrintCell On(int Width);
// A head cell continuing a merge in the size of its row's run.
TPrintCell OnAt(int Width, int Size);
// A code, sum or value cell continuing a merge, at the foot like the cell it continues.
TPrintCell OnFoot(int Width);
// The row of the columns' numbers 1, 2, ...
TPrintRow Numbers(int Height, const std::vector<int> &Widths, int Size);

} // namespace fss::cells

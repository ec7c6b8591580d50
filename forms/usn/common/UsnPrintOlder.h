#pragma once
// The printed 2005 to 2007 simplified tax declarations ("USN.rtf", form KND 1152017): the title
// page, Section 1, Section 2 (on two pages in 2005) and, in 2005, Section 2.1, each on the
// older prints' page frame with its fixed barcode line. The editions differ in a table.
#include "forms/fns/common/DeclPageRtf.h"

#include <string>
#include <vector>

class TLxBInfo;
class THeadVar;
namespace kit {
class TEFColLi_Rows;
}

namespace usn {

// How a value column of a Section 2 line prints: the line's value in the chosen object's
// column ("---" in the other), "Х" where the line does not exist, or a fixed rate.
struct TPrint2Cell {
  enum TKind { Object, None, Fixed } Kind = Object;
  const char *Text = "";
};
// A line by its list row; its caption and sub-caption the form's own where given, else the
// list's.
struct TPrint2Line {
  int Row;
  TPrint2Cell Income, Spent; // columns 3 and 4
  const char *Caption = nullptr;
  const char *SubCaption = nullptr;
};
// A line of Section 2.1 (2005) by its list row, the form's own caption.
struct TPrint21Line {
  int Row;
  const char *Caption;
  const char *SubCaption = nullptr;
};

// Where a title page puts the captions "Фамилия И.О." and "Подпись": in a row of their own last
// in the tax office's column, last in the taxpayer's under a line, or in the tax office's column
// beside the note under the representative's authority (with the representative signing).
enum class TNameSignPlace { OfficeLast, TaxpayerUnderLine, BesideAuthority };

struct TOlderPrintEdition {
  // The document head; none: the older prints' own (16 colours, black marker squares).
  const TRtfHeadEdition *Head;
  // The page frame: the head's squares and where its barcode stands, the spacers' size.
  fns::TDeclPageFrame Frame;
  std::vector<std::string> Barcodes; // one a page, in order
  std::string OrderText;
  std::string Title; // the title's second line, 9 pt
  bool TitleBold;
  std::string PeriodLegend;
  // The title page: the place of submission (2005); OGRN and OGRNIP (2005, 2006) or OKVED
  // (2007); the taxpayer's telephone (2006, 2007); the chief accountant (2005, 2006) or the
  // representative (2007).
  bool Place;
  bool Ogrn;
  bool Telephone;
  bool Agent;
  // The object of taxation after the registration numbers (2005) instead of before them.
  bool ObjectAfterNumbers;
  // The object's labels under its two boxes (2006, 2007), else each beside its box.
  bool ObjectLabelsUnder;
  // "С приложением подтверждающих документов или их копий на" on two lines (2007), else one.
  bool CopiesBroken;
  // The chief accountant's caption on the title page (none where the representative signs).
  std::string AccountantTitle;
  // "Фамилия, Имя, Отчество (полностью)" under the chief accountant's name too (2006), else under
  // the head's alone (2005).
  bool AccountantNote;
  // The caption over the entrepreneur's signature on the title page.
  std::string EntrepreneurTitle;
  // The title's "Фамилия И.О." and "Подпись" (2005 the tax office's last row, 2006 the taxpayer's
  // under a line, 2007 beside the authority).
  TNameSignPlace NameSignPlace;
  std::string Section1Title;
  // A spacer under Section 1's title (2005, 2007); none in 2006, whose table head follows it.
  bool Section1TitleSpacer;
  // What fills Section 1's date boxes after the date ("-" in 2007, where no date is ten "-").
  char DateFill;
  // Section 1: an empty paragraph after the confirmation and after each signer's block (2006,
  // 2007; none in 2005).
  bool Section1Gaps;
  // The Section 2 lines, and the row after which its page breaks (-1: none).
  std::vector<TPrint2Line> Section2;
  int Section2Break;
  // Section 2.1's lines 010 .. 070 (2005): none, no page.
  std::vector<TPrint21Line> Section21;
};

// The lines of 2006 and 2007 (sixteen, one page).
std::vector<TPrint2Line> Print2LinesOf2006();

struct TOlderPrintInput {
  TLxBInfo &Record;
  std::string Year;
  const kit::TEFColLi_Rows &Section1, &Section2;
  const kit::TEFColLi_Rows *Section21 = nullptr;
};

void OlderDeclarationPrint(TRtfPage &Page, const TOlderPrintEdition &Edition,
                           const TOlderPrintInput &Input);
// Written into the document folder's print file and handed to the viewer.
bool OlderPrintRun(const THeadVar &Globals, const TOlderPrintEdition &Edition,
                   const TOlderPrintInput &Input);

} // namespace usn

#pragma once
// The printed 2007 and 2008 declarations ("ENVD.rtf"): the title page, Section 1 pages of four
// tax-calculation sheets each, a Section 2 page a sheet, Section 3 and a Section 3.1 page a
// tax-calculation sheet, each on the older prints' page frame with its barcode line.
#include "forms/fns/common/DeclTitleRtf.h"

#include <string>
#include <vector>

class TLxBInfo;
namespace kit {
class TEFColLi_Rows;
}

namespace envd {

// Where the 2006 form and the 2007 and 2008 forms lay their pages out apart.
struct TD060RtfLayout {
  // The empty paragraph under the Section 3 title: a 10-pt line (2006) or a 5-pt spacer (2007 and
  // 2008).
  bool Section3TitleLine;
  // The 2006 form: OGRN and OGRNIP on the title page in place of OKVED, the chief accountant
  // signing in place of a representative, and every Section 1 signer dated.
  bool AccountantSigns;
  // A Section 1 signer's block: the empty lines under its caption, and what fills its date to
  // ten cells (2006: one line, blanks; 2007 and 2008: two, "-").
  int SignCaptionEmpty;
  char SignDateFill;
  // The page head's second marker square after the barcode cell (2006).
  bool HeadSecondMarker;
  // The left edge of the head's cell of the form's text, which ends at 9611 (2006: 6775, a cell of
  // 2836 twips; 2007 and 2008: 6778).
  int FormTextLeft;
  // The width of the page foot's cell between its two squares of 284 twips (2006: 9072; 2007 and
  // 2008: 9071, the foot's edges 256, 9327 and 9611).
  int FootMiddle;
  // The OKATO code of a Section 3.1 page: its tax sheet's Section 1 part's (2006) or its
  // Section 3.1 part's own (2007 and 2008).
  bool Section31OkatoOfPart1;
  // The title's captions "Фамилия И.О." and "Подпись": last in the taxpayer's column (2006), or
  // in the tax office's beside its last rows (2007 and 2008).
  bool CaptionsLeft;
  // The size of the page head's labels "ИНН", "КПП" and "Стр." in half points: 7 pt as every
  // label of the 2006 form, 10 pt as the 2007 and 2008 forms give them.
  int HeadLabelSize;
  // A 5-pt spacer between the page head's KPP row and its form text (2007 and 2008); the 2006
  // form sets the form text right under the KPP row.
  bool HeadFormSpacer;
  // The width of the two boxes of a Section 2 sheet's activity code, which end at 9639: 284 as
  // every box of the 2006 form, 567 as the 2007 and 2008 forms lay them (edges 8505, 9072).
  int ActivityBoxWidth;
  // The page head's four rows kept together on one sheet (2007 and 2008; the 2006 form does not
  // keep them).
  bool HeadKept;
};

// What the two years' prints differ in.
struct TD060RtfEdition {
  // The colour table's 17th colour, white once more after the sixteen standard ones (2006).
  bool ColoursWhiteAgain;
  std::string OrderText; // the form's order, on the title page
  std::string Section1Title;
  std::string Section1Line030;
  int Section1Empty;       // empty paragraphs after a Section 1 page
  int MonthBaseCaptionRow; // the sheet row whose caption follows a month of line 110-130
  std::string Section31Title;
  // How the form lays its pages out: the 2006 form's own, or the 2007 and 2008 forms' one layout.
  TD060RtfLayout Layout;
};

// The 2007 and 2008 forms' layout, which both editions' print follows.
inline constexpr TD060RtfLayout D060Layout0708 = {.Section3TitleLine = false,
                                                  .AccountantSigns = false,
                                                  .SignCaptionEmpty = 2,
                                                  .SignDateFill = '-',
                                                  .HeadSecondMarker = false,
                                                  .FormTextLeft = 6778,
                                                  .FootMiddle = 9071,
                                                  .Section31OkatoOfPart1 = false,
                                                  .CaptionsLeft = false,
                                                  .HeadLabelSize = 20,
                                                  .HeadFormSpacer = true,
                                                  .ActivityBoxWidth = 567,
                                                  .HeadKept = true};

// What the print reads: the record the editor's lists were saved into, the year, and the
// lists of the sheets and of Section 3 (caption, code and value columns).
struct TD060RtfInput {
  TLxBInfo &Record;
  std::string Year;
  const kit::TEFColLi_Rows &Section3;
  std::vector<const kit::TEFColLi_Rows *> Sheets2 = {};  // Section 2 sheets
  std::vector<const kit::TEFColLi_Rows *> Sheets31 = {}; // the tax sheets' Section 3.1 parts
  std::vector<const kit::TEFColLi_Rows *> Sheets1 = {};  // the tax sheets' Section 1 parts
};

// What the signers' part of the 2004 and 2006 title pages lays out each its own way.
struct TD060Signers {
  // "Фамилия И.О." and "Подпись" last in the taxpayer's column (2006), else the tax officer's on
  // the right (2004).
  bool CaptionsLeft;
  // The chief accountant's caption ("Главный\nбухгалтер" in 2006).
  std::string AccountantTitle;
  // "Фамилия, Имя, Отчество (полностью)" under the chief accountant's name as under the head's
  // (2006; the 2004 form has it under the head's alone).
  bool AccountantNote;
  // The tax office's "с приложением подтверждающих документов или их копий на" as one text
  // beside its boxes (2004), else its two lines on two rows.
  bool CopiesOneText;
  // The head's and the chief accountant's names, bold, in half points: values, 10 pt (2004, 2006).
  int NameSize;
};

// The title page's pieces the 2004 and 2006-2008 prints share, read from the record's keys.
class TD060Title : protected fns::TDeclTitle {
public:
  TD060Title(TRtfPage &Page, const fns::TDeclPageFrame &Frame, TLxBInfo &Record)
      : TDeclTitle(Page, Frame, Record) {}

  // The titles and notes, the kind, period (the quarter QuarterDefault when none is stored) and
  // Year row, and the receiving office with its note.
  void Heading(const std::string &QuarterDefault, const std::string &Year);
  // The taxpayer's name across the page and its note.
  void Taxpayer();
  // OGRN and OGRNIP in boxes.
  void Numbers();
  // The head and the chief accountant named and dated for an organisation, the entrepreneur's
  // date otherwise, beside the tax office's part.
  void Signers(const TD060Signers &How);
};

// The text of a list's cell (column 1 the caption, 2 the code, 3 the value).
std::string D060Cell(const kit::TEFColLi_Rows &List, int Col, int Row);

// A sheet's Row as "caption (код строки code)" with its value in two boxes of BoxWidth twips,
// ending at 9639, filled with "0" on the left.
void D060CodeRowWrite(fns::TDeclPageRtf &P, const kit::TEFColLi_Rows &Sheet, int Row, int BoxWidth);
// A Section 2 sheet's address under its framed Heading: the index (row Index) in six boxes filled
// with "0" on the right, the region's code (Index + 1) in two, the seven rows from the district to
// the flat ("---" when empty); only the heading and the boxes are framed.
void D060AddressWrite(fns::TDeclPageRtf &P, const kit::TEFColLi_Rows &Sheet, int Index,
                      const std::string &Heading, int HeadingSize);
// The indicator table's Label line and its three months (050 to 070): the month of row
// Row + 2m in capitals and the indicator of the row after it.
void D060IndicatorMonthsWrite(fns::TDeclPageRtf &P, const kit::TEFColLi_Rows &Sheet,
                              const std::string &Label, int Row);
// A list's Row as a line of the indicator table: caption, code and value.
void D060ListRowWrite(fns::TDeclPageRtf &P, const kit::TEFColLi_Rows &List, int Row);

// The barcode line of each page in order for S Section 2 sheets and T tax-calculation sheets.
std::vector<std::string> D060PageBarcodes(int S, int T);
void D060DeclarationPrint(TRtfPage &Page, const TD060RtfEdition &Edition,
                          const TD060RtfInput &Input);

} // namespace envd

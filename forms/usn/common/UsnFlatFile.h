#pragma once
// The 2005 to 2007 simplified tax declarations as the tax service's flat files 3.00002 to
// 3.00004: the blocks their line tables share, the values read from the open editor's lists,
// and the window over them.
#include "forms/fns/common/TaxFlatFile.h"

#include <string>
#include <vector>

namespace kit {
class TEFColLi_Rows;
}

namespace usn {

// The lists' values as the editor holds them, rows by number.
struct TOlderFileValues {
  std::vector<std::string> Sender, Desc, Section1, Section2, Section21;
  int Object = 1; // the description's object of taxation
  std::string Year;
};

// What the three years' files differ in.
struct TOlderFlatEdition {
  fns::TFlatFileEdition Window;
  const fns::TFlatTable &Table;
  // The sender row of the office the declaration is submitted to ("Ф_ФНС1").
  int OfficeToRow;
  // An organisation's "ДолжнОтпр:" and "ФИООтпр:" only when given (2007); else always.
  bool SenderPartsWhenGiven;
  // The edition's own values beyond the shared ones.
  void (*ValuesAdd)(fns::TFlatData &Data, const TOlderFileValues &Values);
};

fns::TFlatContent OlderFlatContent(const TOlderFlatEdition &Edition,
                                   const TOlderFileValues &Values);

// The blocks of the tables, in the order they are written: the service part, the sender, the
// document's identification (up to the "###" before the taxpayer); the form description with
// Extra after the year; Section 1; Section 2 by object, the rows (0 .. 19, lines 010 .. 190)
// each object writes.
fns::TFlatTable FlatServiceAndSender(const std::string &SenderName);
fns::TFlatTable FlatDescription(const fns::TFlatTable &Extra = {});
fns::TFlatTable FlatSection1();
fns::TFlatTable FlatSection2(const std::vector<int> &Object1, const std::vector<int> &Object2);
// The file's closing lines.
fns::TFlatTable FlatEnd();
fns::TFlatTable FlatJoin(std::initializer_list<fns::TFlatTable> Parts);

// The line code of a Section 2 row: 010 .. 040, 041, then 050 ..
int Section2Line(int Row);

// The Section 2 of the 2006 and 2007 files: 010, 060 .. 080, 110 .. 140 in column 003;
// 010 .. 100 and 120 .. 150 in column 004.
fns::TFlatTable FlatSection2Of2006();

// Every row of the lists, in order.
std::vector<std::string> RowsOf(const kit::TEFColLi_Rows &List);

// The window over an edition's content, the receiving office's name for the barcode.
void OlderFlatFileRun(QWidget *Owner, const THeadVar &Globals, const TOlderFlatEdition &Edition,
                      std::function<TOlderFileValues()> Values);

} // namespace usn

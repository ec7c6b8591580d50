#pragma once
// The 2004 to 2008 declarations as the tax service's flat files 3.00003 (2004), 3.00004 (2006)
// and 3.00005 (2007, 2008): each format's line table in its order, over the values read from the
// open editor's lists.
#include "forms/fns/common/TaxFlatFile.h"

#include <array>
#include <string>
#include <vector>

namespace envd {

// What the two years' files differ in.
struct TD060File0708Edition {
  fns::TFlatFileEdition Window;
  // An empty representative: "УпПред:" ",," and no "ДокУпПред:" (2008), or an empty value and
  // the document line only when both are given (2007).
  bool AgentCommasKept;
  // "НомерПериодОтч:" as a number without leading zeros (2008), or as the list holds it.
  bool QuarterAsNumber;
};

// The lists' values as the editor holds them, rows by number.
struct TD060Of2008Values {
  std::vector<std::string> Sender;              // rows 0 .. 28
  std::vector<std::string> Desc;                // rows 0 .. 20
  std::string Kbk;                              // Section 1 row 0
  std::vector<std::vector<std::string>> Sheets; // Section 2 rows 0 .. 29
  std::array<std::string, 5> R3;                // Section 3 rows 0 .. 4
  struct TTax {
    std::array<std::string, 2> T1; // OKATO, tax payable
    std::array<std::string, 4> T3; // OKATO, lines 020 to 040
  };
  std::vector<TTax> Tax;
  std::string Year;
};

extern const fns::TFlatTable D060FlatTable0708;
fns::TFlatContent D060FlatContent0708(const TD060File0708Edition &Edition,
                                      const TD060Of2008Values &Values);
// 3.00004: the values as held; an organisation's sender post and name always written, its OGRN,
// head and chief accountant; an entrepreneur's OGRNIP; no representative.
extern const fns::TFlatTable D060FlatTable06;
fns::TFlatContent D060FlatContent06(const TD060Of2008Values &Values);

// The 2004 declaration's lists as held, rows by number: sender, description, Sections 1, 2, 2.1
// and 3.
struct TD043Values {
  std::vector<std::string> Sender, Desc, S1, S2, S21, S3;
  std::string Year;
};
// 3.00003: the 2006 sender and payer without the taxpayer's telephone, the place of submission,
// one Section 2 and its Section 2.1.
extern const fns::TFlatTable D043FlatTable;
fns::TFlatContent D043FlatContent(const TD043Values &Values);

} // namespace envd

#pragma once
// The reference books of the module. A row holds a code and its name for a period (from a
// date, and to a date unless it is still in force), and what the books of the income tax give
// besides: a remark, a tax attribute (the letters of the rates the code is taxed at; "Д" marks
// dividends) and a reduction attribute (the letters that pair income codes with the deduction
// codes allowed against them and sort deductions into their classes). A row's key is its code
// and the start of its period, so a code that was reissued has one row a period.
//
// The books are built into the module. Their file names (in the system folder) only name them:
// a book is known by the last part of the name, letter case ignored.
//
// A date selects the rows in force on it. The classifiers of the organisations' cards select
// the rows still in force on it or later instead: the catalogue asks with an early date to be
// offered every code a card may hold.
#include <string>
#include <utility>
#include <vector>

namespace refbooks10a {

struct TBookRow {
  TBookRow(std::string Code, std::string Name, std::string From, std::string To,
           std::string Tax = "", std::string Red = "", std::string Rem = "")
      : Code(std::move(Code)), Name(std::move(Name)), From(std::move(From)), To(std::move(To)),
        Tax(std::move(Tax)), Red(std::move(Red)), Rem(std::move(Rem)) {}
  std::string Code, Name, From, To; // To empty: still in force
  std::string Tax, Red, Rem;
};

struct TBook {
  std::string FileName;
  std::vector<TBookRow> Rows;
  bool RemShown = false;  // the chooser shows the remark beside the name
  bool LaterRows = false; // a date selects the rows in force on it or later
};

extern const TBook BookOKOPF, BookOKFS;
extern const TBook BookNDFLTax, BookNDFLPro, BookNDFLDed;
extern const TBook BookDocumFNS, BookCategory;

// What of a row a look-up reads.
enum class TRowField { Code, Name, Rem, Tax, Red };

// A chooser's selection of the rows at its date: each non-empty filter passes the rows whose
// attribute holds one of its letters.
struct TRowFilter {
  std::string Tax, Red;
};

// How a chooser lists the rows: with their periods, or as the pension fund's classifier lists
// them (code and name).
enum class TChooserLook { Periods, PensionFund };

// The book's file name in the system folder (a bare name when no folder was given).
std::string BookFileName(const TBook &Book, const std::string &SystemFolder);
// The book a file name names; null for none.
const TBook *BookOfFile(const std::string &File);
// The key of the row that holds Code at Date; false for none.
bool BookKeyOfCode(const TBook &Book, const std::string &Date, const std::string &Code,
                   std::string &Key);
// A field of a row; false for a key the book does not hold.
bool BookFieldOfKey(const TBook &Book, const std::string &Key, TRowField Field, std::string &Value);
// The chooser of the rows at Date that pass Filter, opening on Key; on true Key is the chosen
// row's.
bool BookChoose(const TBook &Book, const std::string &Caption, const std::string &Date,
                const TRowFilter &Filter, TChooserLook Look, std::string &Key);

} // namespace refbooks10a

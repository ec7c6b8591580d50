/*
 * Loads the rate rows into memory and picks the first one that fits a person. The reader keeps a
 * marker row for a record that did not load, in its place among the others, so the matcher can
 * stop there or pass over it as the caller chooses, without reading the book again.
 */
#include "forms/pfr/common/VozPfBook.h"

#include "forms/common/ForeignBase.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"

namespace pfr {

bool VozPfRowsRead(const std::string &File, std::vector<TVozPfBookRow> &Rows) {
  const TForeignBase book(File);
  if (!book.Available())
    return false;
  // A book whose walk broke off gives the rows read up to there.
  book.ForEach(
      [&Rows](TLxBase &Base) {
        const auto v = [&Base](const char *Key) { return Base.FieldGet(Key, ""); };
        // The values fill the row by position and are all strings, so this order must follow the
        // field order of TVozPfBookRow.
        Rows.push_back({v("СТР"), v("КОН"), v("МИНС"), v("МАКС"), v("РНЧ"), v("РКН"), v("ПРД"),
                        v("СХВ"), v("НАК"), v("ССХВ"), v("СНАК")});
        return true;
      },
      [&Rows](int) { Rows.emplace_back().Loaded = false; });
  return true;
}

bool VozPfRowMatch(const std::vector<TVozPfBookRow> &Rows, const std::string &Base,
                   const std::string &BirthYear, const std::string &Date, const std::string &Tariff,
                   TVozPfRow &Row, TVozPfUnloaded Unloaded) {
  for (const TVozPfBookRow &r : Rows) {
    if (!r.Loaded) {
      if (Unloaded == TVozPfUnloaded::Ends)
        break;
      continue;
    }
    // Padding lets a partial date cover its whole span: "2010" becomes 20100000 as a start and
    // 20109999 as an end. A zero Max sets no upper limit.
    if (StrPadRight(r.Start, '0', 8) <= Date && Date <= StrPadRight(r.End, '9', 8) &&
        NumStrCompare(r.Mins, Base) <= 0 &&
        (!NumStrNonZero(r.Max) || NumStrCompare(Base, r.Max) <= 0) &&
        StrPadRight(r.BornFrom, '0', 4) <= BirthYear &&
        BirthYear <= StrPadRight(r.BornTo, '9', 4) && r.Tariff == Tariff) {
      Row = {r.Mins, r.Shv, r.Nak, r.Sshv, r.Snak};
      return true;
    }
  }
  return false;
}

// FRows must stay declared before FAvailable, whose initialiser fills it.
TVozPfBook::TVozPfBook(const std::string &File) : FAvailable(VozPfRowsRead(File, FRows)) {}

bool TVozPfBook::Find(const std::string &Base, const std::string &BirthYear,
                      const std::string &Date, const std::string &Tariff, TVozPfRow &Row,
                      TVozPfUnloaded Unloaded) const {
  return FAvailable && VozPfRowMatch(FRows, Base, BirthYear, Date, Tariff, Row, Unloaded);
}

} // namespace pfr

// The pension rate book VozPf.LXB of the system folder, a record file another program delivers:
// its rows in file order, the lookups of a rate by date, base, year of birth and tariff, and the
// book a hold keeps for a command. A row found is a loaded row of the book; nothing is written.
#include "forms/pfr/common/VozPfBook.h"
#include "forms/pfr/common/legacy/Rates.h"
#include "fuzz/FuzzKit.h"

namespace {

using namespace fuzzkit;

bool SameRow(const pfr::TVozPfBookRow &A, const pfr::TVozPfBookRow &B) {
  return A.Loaded == B.Loaded && A.Start == B.Start && A.End == B.End && A.Mins == B.Mins &&
         A.Max == B.Max && A.BornFrom == B.BornFrom && A.BornTo == B.BornTo &&
         A.Tariff == B.Tariff && A.Shv == B.Shv && A.Nak == B.Nak && A.Sshv == B.Sshv &&
         A.Snak == B.Snak;
}

bool SameRows(const std::vector<pfr::TVozPfBookRow> &A, const std::vector<pfr::TVozPfBookRow> &B) {
  if (A.size() != B.size())
    return false;
  for (size_t i = 0; i < A.size(); ++i)
    if (!SameRow(A[i], B[i]))
      return false;
  return true;
}

// The row a lookup gave is one of the book's loaded rows.
bool RowOfBook(const std::vector<pfr::TVozPfBookRow> &Rows, const pfr::TVozPfRow &Row) {
  for (const pfr::TVozPfBookRow &r : Rows)
    if (r.Loaded && r.Mins == Row.Mins && r.Shv == Row.Shv && r.Nak == Row.Nak &&
        r.Sshv == Row.Sshv && r.Snak == Row.Snak)
      return true;
  return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  const TInputFile input(Bytes(Data, Size), "VozPf", ".LXB");
  const std::string &bytes = input.Bytes, &name = input.Name;

  std::vector<pfr::TVozPfBookRow> rows;
  const bool read = pfr::VozPfRowsRead(name, rows);
  FUZZ_CHECK(read || rows.empty(), "rows were given of a book that did not open");
  Unchanged(name, bytes, "the rate book reader");

  const pfr::TVozPfBook book(name);
  FUZZ_CHECK(book.Available() == read, "the book and the row reader disagree on the file");
  FUZZ_CHECK(SameRows(book.Rows(), rows), "the book read other rows than the row reader");

  // Lookups of the first rows' own values, and of values no row may hold.
  for (size_t i = 0; i < rows.size() && i < 4; ++i) {
    const pfr::TVozPfBookRow &r = rows[i];
    for (pfr::TVozPfUnloaded unloaded : {pfr::TVozPfUnloaded::Ends, pfr::TVozPfUnloaded::Skipped}) {
      pfr::TVozPfRow found;
      if (book.Find(r.Mins, r.BornFrom, r.Start, r.Tariff, found, unloaded))
        FUZZ_CHECK(RowOfBook(rows, found), "a lookup gave a row the book does not hold");
    }
  }
  pfr::TVozPfRow none;
  book.Find("-1", "", "", "\x01", none);

  {
    const pfrlegacy::TVozPfHold hold(name);
    const auto held = pfrlegacy::VozPfBook(name);
    FUZZ_CHECK(bool(held) == read, "the held book and the row reader disagree on the file");
    if (held)
      FUZZ_CHECK(SameRows(*held, rows), "the held book holds other rows");
    std::string insurance, funded;
    pfrlegacy::VozPfContrib(name, rows.empty() ? "20100101" : rows[0].Start, "1970",
                            rows.empty() ? "1000" : rows[0].Mins, rows.empty() ? "01" : rows[0].Tariff,
                            insurance, funded);
    FUZZ_CHECK(!insurance.empty() && !funded.empty(), "a contribution came out without a sum");
  }
  Unchanged(name, bytes, "the held rate book");
  return 0;
}

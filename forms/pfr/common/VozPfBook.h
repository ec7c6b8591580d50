#pragma once
// The pension rate book VozPf.LXB of the system folder: rows of validity dates, a base range,
// birth years and a tariff code with the rates of the insurance and funded parts. TVozPfBook
// reads the book once and answers every lookup of a command (an import asks for each person)
// from the rows it read.
#include <memory>
#include <string>
#include <vector>

namespace pfr {

// What a lookup gives of the row found.
struct TVozPfRow {
  std::string Mins, Shv, Nak, Sshv, Snak;
};
// A row of the book with the fields the lookups read; a record that does not load is a row
// not Loaded.
struct TVozPfBookRow {
  std::string Start, End, Mins, Max, BornFrom, BornTo, Tariff, Shv, Nak, Sshv, Snak;
  bool Loaded = true;
};
// The book's rows in file order; false when the book is missing or does not open.
bool VozPfRowsRead(const std::string &File, std::vector<TVozPfBookRow> &Rows);

// How a lookup meets a record that did not load: the walk ends there, or passes over it.
enum class TVozPfUnloaded { Ends, Skipped };

// The first row valid on Date (YYYYMMDD, the dates filled with "0" and "9") for the base, the
// year of birth (filled the same way) and the tariff code.
bool VozPfRowMatch(const std::vector<TVozPfBookRow> &Rows, const std::string &Base,
                   const std::string &BirthYear, const std::string &Date, const std::string &Tariff,
                   TVozPfRow &Row, TVozPfUnloaded Unloaded = TVozPfUnloaded::Ends);

class TVozPfBook {
public:
  explicit TVozPfBook(const std::string &File);
  // Whether the book was there and opened.
  bool Available() const { return FAvailable; }
  bool Find(const std::string &Base, const std::string &BirthYear, const std::string &Date,
            const std::string &Tariff, TVozPfRow &Row,
            TVozPfUnloaded Unloaded = TVozPfUnloaded::Ends) const;
  const std::vector<TVozPfBookRow> &Rows() const { return FRows; }

private:
  std::vector<TVozPfBookRow> FRows;
  bool FAvailable = false;
};

} // namespace pfr

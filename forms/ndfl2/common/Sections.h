#pragma once
// The rate sections of a certificate card: each under the prefix of its number and "_", with
// its lines and notifications as repeated groups. What an edition reads and writes of a
// section is its table of single keys; the removal list names every key a section may have
// held, this edition's and the earlier ones', so a section cut away leaves nothing behind.
#include <cstdint>
#include <string>
#include <vector>

class TLxBInfo;

namespace ndfl2 {

// One income or deduction line: month "1" to "12", or "13" for a deduction of no month.
struct TSectionLine {
  std::string Month, IncomeCode, IncomeSum, DeductionCode, DeductionSum;
  friend bool operator==(const TSectionLine &, const TSectionLine &) = default;
};

// A notification of the tax office: kind "1" property, "2" social deduction, "3" reduction
// by fixed advance payments; the date YYYYMMDD.
struct TSectionNotice {
  std::string Kind, Office, Number, Date;
  friend bool operator==(const TSectionNotice &, const TSectionNotice &) = default;
};

// A single key of a section and its value when the card lacks it.
struct TSectionKey {
  const char *Key;
  const char *Default;
};

struct TSectionTable {
  std::vector<TSectionKey> Singles;
  // The names of the repeated groups of lines and notifications, in their order in a group.
  std::vector<const char *> LineKeys, NoticeKeys;
  // Every key a section may hold, removed before the sections are written.
  std::vector<const char *> Removed;
  // The earlier rate codes "д" and "п" read as this edition's "Ы" and "Н"; off where they are
  // the edition's own letters.
  bool OldRateCodes = true;
  // The removed keys that earlier layouts wrote and this edition deletes at the first save;
  // what a section holds at any other removed key it does not keep (a card of a sister form's
  // kind) is written back as it came, for the way back.
  std::vector<const char *> Retired;
};

struct TSection {
  std::string RateCode;
  // The single values by key (the rate's name and remark, the sums and the taxes).
  std::vector<std::pair<std::string, std::string>> Values;
  // The lines in the order their list shows them (the card, the print and the files take
  // them so).
  std::vector<TSectionLine> Lines;
  // Where each line the section holds stands in Lines, in the order the section holds them:
  // as the card brought them, lines added after. The check and the remembered lines walk
  // them so. Empty when that is the order shown.
  std::vector<size_t> LinesStored;
  std::vector<TSectionNotice> Notices;
  // What the card held at the section's keys this edition does not keep (a section of another
  // form's kind): written back with the section as it came.
  std::vector<std::pair<std::string, std::string>> Foreign;

  std::string Value(const std::string &Key) const;
  void ValueSet(const std::string &Key, const std::string &Text);
};

// The rate code as the head edition keeps it: the earlier "д" is "Ы" and "п" is "Н".
std::string RateCodeOf(const std::string &Stored);

// The card's sections (СтавКол of them).
std::vector<TSection> SectionsLoad(const TSectionTable &Table, TLxBInfo &Card);
// Table without the values it gives a key the card lacks: read through it, a section holds
// only what the card stores, as the files that write a certificate as stored take it.
TSectionTable SectionTableAsStored(const TSectionTable &Table);
// The lines in the order their list shows them at first: by month, a line of no month (13)
// last, lines of one month as they came; the section keeps the order they came in beside it.
// A card keeps its lines in the order shown.
void LinesListOrder(TSection &S);
// The section's lines in the order it holds them (Lines when that order is not known).
std::vector<TSectionLine> LinesStoredOrder(const TSection &S);
// The notices in the order their list shows them at first: by date, notices of one date as
// they came. A card keeps its notices in that order.
void NoticesListOrder(std::vector<TSectionNotice> &Notices);
// Removes what the first Cleared section indices held (and whatever the indices Sections take
// held before), then writes Sections with their count.
void SectionsSave(const TSectionTable &Table, TLxBInfo &Card, int32_t Cleared,
                  const std::vector<TSection> &Sections);
// The one section of a card of one rate, at the keys themselves (no prefix, no count): read,
// and written after every key of the removal list is taken away.
TSection SectionLoadUnprefixed(const TSectionTable &Table, TLxBInfo &Card);
void SectionSaveUnprefixed(const TSectionTable &Table, TLxBInfo &Card, const TSection &Section);

} // namespace ndfl2

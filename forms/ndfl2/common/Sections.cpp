/*
 * Moves rate sections between a card's flat list of keys and TSection values, as the edition's
 * TSectionTable directs. SectionRead and SectionWrite take a function that turns a bare key into
 * the stored one, so numbered sections and the card of one rate share the same code. A save first
 * clears the table's Removed keys and only then writes, because lines and notices are added as
 * repeated items. Whatever must survive that clearing has to be in the TSection already, which is
 * why a load gathers foreign values too.
 */
#include "forms/ndfl2/common/Sections.h"

#include "forms/ndfl2/common/P050Use.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <string_view>

namespace ndfl2 {

namespace {

using TKeyOf = std::function<std::string(const char *)>;

// The values of each key of a group, in record order; groups are read by position.
std::vector<std::vector<std::string>> GroupsOf(TLxBInfo &Card, const TKeyOf &KeyOf,
                                               const std::vector<const char *> &Keys) {
  // Collects one column per key and then turns the columns into rows: the nth item of each key
  // belongs to group n. Months 1 and 2 with a single income code 2000 give two rows, the second
  // with an empty code. Without keys there are no rows, so a table with no notice keys reads no
  // notices.
  std::vector<std::vector<std::string>> columns;
  size_t rows = 0;
  for (const char *key : Keys) {
    const std::string name = KeyOf(key);
    std::vector<std::string> values;
    for (const auto &item : Card.Items())
      if (item.Name == name)
        values.push_back(StrTrim(item.Value));
    rows = std::max(rows, values.size());
    columns.push_back(std::move(values));
  }
  std::vector<std::vector<std::string>> out(rows, std::vector<std::string>(Keys.size()));
  for (size_t k = 0; k < columns.size(); ++k)
    for (size_t r = 0; r < columns[k].size(); ++r)
      out[r][k] = columns[k][r];
  return out;
}

// One section's values at the keys KeyOf gives.
TSection SectionRead(const TSectionTable &Table, TLxBInfo &Card, const TKeyOf &KeyOf) {
  TSection s;
  const std::string code = StrTrim(Card.FieldGet(KeyOf("НСк"), ""));
  s.RateCode = Table.OldRateCodes ? RateCodeOf(code) : code;
  for (const TSectionKey &k : Table.Singles)
    s.Values.emplace_back(k.Key, StrTrim(Card.FieldGet(KeyOf(k.Key), k.Default)));
  for (const auto &g : GroupsOf(Card, KeyOf, Table.LineKeys))
    s.Lines.push_back({g[0], g[1], g[2], g[3], g[4]});
  for (const auto &g : GroupsOf(Card, KeyOf, Table.NoticeKeys))
    s.Notices.push_back({g[0], g[1], g[2], g[3]});
  // Keys already read into the section's own fields; in Foreign as well they would be written
  // twice.
  const auto kept = [&Table](const std::string &Key) {
    const auto named = [&Key](const char *K) { return Key == K; };
    return Key == "НСк" ||
           std::any_of(Table.Singles.begin(), Table.Singles.end(),
                       [&Key](const TSectionKey &K) { return Key == K.Key; }) ||
           std::any_of(Table.LineKeys.begin(), Table.LineKeys.end(), named) ||
           std::any_of(Table.NoticeKeys.begin(), Table.NoticeKeys.end(), named);
  };
  // Compared as text, since two const char pointers would compare by address.
  const auto retired = [&Table](const char *Key) {
    return std::any_of(Table.Retired.begin(), Table.Retired.end(),
                       [Key](const char *K) { return std::string_view(K) == Key; });
  };
  // ItemFind tells a key the card lacks from one stored empty, so only keys that were present are
  // written back.
  for (const char *key : Table.Removed)
    if (!kept(key) && !retired(key) && Card.ItemFind(KeyOf(key)))
      s.Foreign.emplace_back(key, Card.FieldGet(KeyOf(key), ""));
  return s;
}

void SectionWrite(const TSectionTable &Table, TLxBInfo &Card, const TKeyOf &KeyOf,
                  const TSection &S) {
  Card.FieldSet(KeyOf("НСк"), S.RateCode);
  for (const TSectionKey &k : Table.Singles)
    Card.FieldSet(KeyOf(k.Key), StrTrim(S.Value(k.Key)));
  for (const auto &[key, value] : S.Foreign)
    Card.FieldSet(KeyOf(key.c_str()), value);
  for (const TSectionLine &l : S.Lines) {
    const std::string *values[] = {&l.Month, &l.IncomeCode, &l.IncomeSum, &l.DeductionCode,
                                   &l.DeductionSum};
    // Empty values are added too: groups are matched by position, so skipping one would let a
    // later line's value move up into this line.
    for (size_t k = 0; k < Table.LineKeys.size() && k < 5; ++k)
      Card.ItemAdd(KeyOf(Table.LineKeys[k]), StrTrim(*values[k]));
  }
  for (const TSectionNotice &t : S.Notices) {
    const std::string *values[] = {&t.Kind, &t.Office, &t.Number, &t.Date};
    for (size_t k = 0; k < Table.NoticeKeys.size() && k < 4; ++k)
      Card.ItemAdd(KeyOf(Table.NoticeKeys[k]), StrTrim(*values[k]));
  }
}

TKeyOf Prefixed(int32_t Section) {
  return [Section](const char *Key) { return SectionKey(Section, Key); };
}

std::string Unprefixed(const char *Key) { return Key; }

} // namespace

std::string TSection::Value(const std::string &Key) const {
  for (const auto &[k, v] : Values)
    if (k == Key)
      return v;
  return "";
}

void TSection::ValueSet(const std::string &Key, const std::string &Text) {
  for (auto &[k, v] : Values)
    if (k == Key) {
      v = Text;
      return;
    }
  Values.emplace_back(Key, Text);
}

std::string RateCodeOf(const std::string &Stored) {
  return Stored == "д" ? "Ы" : Stored == "п" ? "Н" : Stored;
}

// An index list of another length than Lines, or one pointing past its end, is not trusted, and
// the shown order is returned instead.
std::vector<TSectionLine> LinesStoredOrder(const TSection &S) {
  if (S.LinesStored.size() != S.Lines.size())
    return S.Lines;
  std::vector<TSectionLine> stored;
  for (const size_t at : S.LinesStored) {
    if (at >= S.Lines.size())
      return S.Lines;
    stored.push_back(S.Lines[at]);
  }
  return stored;
}

// Sorts from the stored order, not from the one shown, so a repeated call keeps the order the card
// brought. Months compare as numbers; as text "10" would come before "2".
void LinesListOrder(TSection &S) {
  std::vector<TSectionLine> stored = LinesStoredOrder(S);
  std::vector<size_t> order(stored.size());
  std::iota(order.begin(), order.end(), size_t(0));
  std::stable_sort(order.begin(), order.end(), [&stored](size_t A, size_t B) {
    return IntOfStr(stored[A].Month) < IntOfStr(stored[B].Month);
  });
  S.Lines.clear();
  S.LinesStored.assign(stored.size(), 0);
  // LinesStored is the inverse of the sort. Stored months 3, 13, 1 give order {2, 0, 1}, so Lines
  // becomes 1, 3, 13 and LinesStored {1, 2, 0}: the first stored line now stands at index 1.
  for (size_t shown = 0; shown < order.size(); ++shown) {
    S.Lines.push_back(stored[order[shown]]);
    S.LinesStored[order[shown]] = shown;
  }
}

// Text comparison is enough for YYYYMMDD dates; a notice without a date comes first.
void NoticesListOrder(std::vector<TSectionNotice> &Notices) {
  std::stable_sort(
      Notices.begin(), Notices.end(),
      [](const TSectionNotice &A, const TSectionNotice &B) { return A.Date < B.Date; });
}

std::vector<TSection> SectionsLoad(const TSectionTable &Table, TLxBInfo &Card) {
  const int32_t count = IntOfStr(Card.FieldGet("СтавКол", ""));
  std::vector<TSection> sections;
  for (int32_t n = 0; n < count; ++n)
    sections.push_back(SectionRead(Table, Card, Prefixed(n)));
  return sections;
}

void SectionsSave(const TSectionTable &Table, TLxBInfo &Card, int32_t Cleared,
                  const std::vector<TSection> &Sections) {
  // Clears up to the larger of both counts: with Cleared 3 and two sections left, indices 0 to 2
  // are emptied and 0 and 1 written again. A line key absent from Removed would keep its old items
  // beside the new ones.
  for (int32_t n = 0; n < std::max<int32_t>(Cleared, int32_t(Sections.size())); ++n)
    for (const char *key : Table.Removed)
      Card.FieldLimit(SectionKey(n, key), 0);
  Card.FieldSet("СтавКол", StrOfInt(int32_t(Sections.size())));
  for (int32_t n = 0; n < int32_t(Sections.size()); ++n)
    SectionWrite(Table, Card, Prefixed(n), Sections[size_t(n)]);
}

TSectionTable SectionTableAsStored(const TSectionTable &Table) {
  TSectionTable stored = Table;
  for (TSectionKey &k : stored.Singles)
    k.Default = "";
  return stored;
}

TSection SectionLoadUnprefixed(const TSectionTable &Table, TLxBInfo &Card) {
  return SectionRead(Table, Card, Unprefixed);
}

void SectionSaveUnprefixed(const TSectionTable &Table, TLxBInfo &Card, const TSection &Section) {
  for (const char *key : Table.Removed)
    Card.FieldLimit(key, 0);
  SectionWrite(Table, Card, Unprefixed, Section);
}

} // namespace ndfl2

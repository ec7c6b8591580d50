/*
 * Writes XML from a flat table of rows, where a row's children are the rows after it with a
 * greater Level. The writer walks the table recursively, testing conditions and fetching values
 * through a chain of scopes, one more for each item of a repeated group. Before a start tag goes
 * out, a dry run over the same rows finds whether anything will stand inside, which decides
 * between an open and a self-closed tag. That dry run must therefore agree with the real one on
 * when a row is written. The sorted key-value store behind the scopes and the ready-made
 * conditions are here too.
 */
#include "forms/common/XmlStyles.h"

#include "framework/storage/LxStr.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The end of the subtree of row At: the next row of its level or less.
size_t SubtreeEnd(const TXmlTable &table, size_t at, size_t end) {
  // With levels 0, 1, 2, 1 the subtree of row 0 ends at 4 and that of row 1 at 3. The result is at
  // least at + 1, so loops that step by it always move on.
  size_t k = at + 1;
  while (k < end && table[k].Level > table[at].Level)
    ++k;
  return k;
}

class TXmlWriter {
public:
  TXmlWriter(TFormEFFile &window, const TXmlTable &table) : Window(window), Table(table) {}

  void RowsWrite(size_t begin, size_t end, const TXmlScope &scope) {
    for (size_t at = begin; at < end;) {
      const size_t next = SubtreeEnd(Table, at, end);
      const TXmlRow &row = Table[at];
      // A step row writes through its own function; its Each and any deeper rows under it are
      // passed over.
      if (row.Step) {
        if (!row.When || row.When(scope))
          row.Step(Window, scope);
      } else if (row.Each.empty()) {
        ElementWrite(at, next, scope);
      } else {
        // Each item gets a scope of its own whose outer one is the current scope, so When is
        // tested once per item and may look at the item's values. An empty group writes nothing.
        for (const TXmlData &item : scope.Group(row.Each))
          ElementWrite(at, next, TXmlScope(item, &scope));
      }
      at = next;
    }
  }

private:
  // Whether the rows of [begin, end) write at least one element in this scope.
  bool AnyWritten(size_t begin, size_t end, const TXmlScope &scope) const {
    for (size_t at = begin; at < end; at = SubtreeEnd(Table, at, end)) {
      const TXmlRow &row = Table[at];
      // Steps don't count as content: an element with nothing but steps below it needs KeepOpen,
      // or it is self-closed and its steps never run.
      if (row.Step)
        continue;
      const size_t next = SubtreeEnd(Table, at, end);
      if (row.Each.empty()) {
        if (Written(at, next, scope))
          return true;
        continue;
      }
      for (const TXmlData &item : scope.Group(row.Each))
        if (Written(at, next, TXmlScope(item, &scope)))
          return true;
    }
    return false;
  }

  bool Written(size_t at, size_t next, const TXmlScope &scope) const {
    const TXmlRow &row = Table[at];
    if (row.When && !row.When(scope))
      return false;
    // A nameless row puts out no tag itself, so it counts only if something below it does.
    if (row.Name.empty())
      return AnyWritten(at + 1, next, scope);
    // An element without Text counts even when it has no content, since ElementWrite then still
    // puts out its self-closed tag.
    std::string value;
    return row.Text.empty() || XmlValueOf(scope, row.Text, row.TextRule, value);
  }

  void ElementWrite(size_t at, size_t next, const TXmlScope &scope) {
    const TXmlRow &row = Table[at];
    if (row.When && !row.When(scope))
      return;
    if (row.Name.empty()) {
      RowsWrite(at + 1, next, scope);
      return;
    }
    // Indent changes only the indentation passed on; nesting still follows Level.
    const int level = row.Indent >= 0 ? row.Indent : row.Level;
    // A row with Text is a leaf: its attributes and deeper rows are not looked at, and a value its
    // rule turns down drops the whole element.
    if (!row.Text.empty()) {
      std::string value;
      if (XmlValueOf(scope, row.Text, row.TextRule, value))
        Window.ElementAdd(level, row.Name, value);
      return;
    }
    std::vector<std::pair<std::string, std::string>> attrs;
    for (const TXmlAttr &a : row.Attrs) {
      std::string value;
      if (a.Of ? a.Of(scope, value) : XmlValueOf(scope, a.Key, a.Rule, value))
        attrs.emplace_back(a.Name, value);
    }
    // Must be known before the start tag is written, as the slash of a self-closed tag belongs to
    // it.
    const bool open = row.KeepOpen || AnyWritten(at + 1, next, scope);
    // TagSplit sends even an element without attributes through TagBegin and TagEnd.
    if (attrs.empty() && !row.TagSplit) {
      Window.TagAdd(level, open ? row.Name : row.Name + "/", false);
    } else {
      // On the start line, or each on a line of its own two blanks further in.
      Window.TagBegin(level, row.Name);
      for (const auto &[name, value] : attrs)
        Window.AttrAdd(level + 2, name, value);
      Window.TagEnd(level, open ? "" : "/");
    }
    if (!open)
      return;
    RowsWrite(at + 1, next, scope);
    Window.TagAdd(level, row.Name, true);
  }

  // Both are borrowed; XmlTableWrite uses the writer as a temporary, so they outlive it.
  TFormEFFile &Window;
  const TXmlTable &Table;
};

} // namespace

// Of a key given twice the first value stays, because insert doesn't overwrite.
TXmlValues &TXmlValues::operator=(std::initializer_list<value_type> Values) {
  Items.clear();
  insert(Values);
  return *this;
}

// Where Key stands or would stand, and whether it is there. Values mostly come in the order of
// their names: the end is tried first.
std::pair<size_t, bool> TXmlValues::Locate(const std::string &Key) const {
  // Past this test the last key is not less than Key, so the search below finds an element and may
  // read it without comparing with the end. In "a", "c" the key "b" gives position 1 and false.
  if (Items.empty() || Items.back().first < Key)
    return {Items.size(), false};
  const auto it =
      std::lower_bound(Items.begin(), Items.end(), Key,
                       [](const value_type &Item, const std::string &K) { return Item.first < K; });
  return {size_t(it - Items.begin()), it->first == Key};
}

// A missing key is added with an empty text at its sorted place, so even a mere read through here
// changes the store; find and at leave it alone.
std::string &TXmlValues::operator[](const std::string &Key) {
  const auto [at, found] = Locate(Key);
  if (!found)
    Items.emplace(Items.begin() + ptrdiff_t(at), Key, std::string());
  return Items[at].second;
}

const std::string &TXmlValues::at(const std::string &Key) const {
  const const_iterator it = find(Key);
  if (it == end())
    throw std::out_of_range("TXmlValues::at: " + Key);
  return it->second;
}

TXmlValues::iterator TXmlValues::find(const std::string &Key) {
  const auto [at, found] = Locate(Key);
  return found ? begin() + ptrdiff_t(at) : end();
}

TXmlValues::const_iterator TXmlValues::find(const std::string &Key) const {
  const auto [at, found] = Locate(Key);
  return found ? begin() + ptrdiff_t(at) : end();
}

std::pair<TXmlValues::iterator, bool> TXmlValues::insert(value_type Value) {
  const auto [at, found] = Locate(Value.first);
  const iterator it = begin() + ptrdiff_t(at);
  if (found)
    return {it, false};
  return {Items.insert(it, std::move(Value)), true};
}

void TXmlValues::insert(std::initializer_list<value_type> Values) {
  for (const value_type &value : Values)
    insert(value);
}

// Unlike insert, replaces the value of a key already there; the flag is true only when the key is
// new.
std::pair<TXmlValues::iterator, bool> TXmlValues::insert_or_assign(const std::string &Key,
                                                                   std::string Value) {
  const auto [at, found] = Locate(Key);
  if (!found)
    return {Items.emplace(begin() + ptrdiff_t(at), Key, std::move(Value)), true};
  Items[at].second = std::move(Value);
  return {begin() + ptrdiff_t(at), false};
}

const std::string &TXmlScope::Value(const std::string &Key) const {
  static const std::string none;
  // The innermost scope holding the key wins, even with an empty value, which thus hides an outer
  // one. A key found nowhere reads as empty text.
  for (const TXmlScope *s = this; s; s = s->Outer) {
    auto it = s->Data.Values.find(Key);
    if (it != s->Data.Values.end())
      return it->second;
  }
  return none;
}

const std::vector<TXmlData> &TXmlScope::Group(const std::string &Key) const {
  static const std::vector<TXmlData> none;
  // Looked up as Value does: an empty inner group hides a filled outer one of the same name.
  for (const TXmlScope *s = this; s; s = s->Outer) {
    auto it = s->Data.Groups.find(Key);
    if (it != s->Data.Groups.end())
      return it->second;
  }
  return none;
}

// The texts are captured by copy, so the condition may outlive the arguments. A missing key reads
// as empty and so equals an empty Value.
TXmlWhen XmlIfEquals(const std::string &Key, const std::string &Value) {
  return [Key, Value](const TXmlScope &s) { return s.Value(Key) == Value; };
}

TXmlWhen XmlIfNotEquals(const std::string &Key, const std::string &Value) {
  return [Key, Value](const TXmlScope &s) { return s.Value(Key) != Value; };
}

TXmlWhen XmlIfText(const std::string &Key) {
  return [Key](const TXmlScope &s) { return !s.Value(Key).empty(); };
}

TXmlWhen XmlIfNotZero(const std::string &Key) {
  return [Key](const TXmlScope &s) { return NumStrNonZero(s.Value(Key)); };
}

// Answers whether the value is to be written. Value is overwritten even when the answer is false,
// so callers must look at the answer first.
bool XmlValueOf(const TXmlScope &Scope, const std::string &Key, TXmlRule Rule, std::string &Value) {
  // Here Key is itself the text to write, not a name to look up.
  if (Rule == TXmlRule::Fixed) {
    Value = Key;
    return true;
  }
  Value = Scope.Value(Key);
  switch (Rule) {
  case TXmlRule::IfText:
    return !Value.empty();
  case TXmlRule::Trimmed:
    Value = StrTrim(Value);
    return true;
  case TXmlRule::TrimmedIfText:
    Value = StrTrim(Value);
    return !Value.empty();
  case TXmlRule::IfNotZero:
    return NumStrNonZero(Value);
  case TXmlRule::Number:
    // Adding zero passes the text through the number arithmetic, so what is written is its result,
    // not the text as given.
    Value = NumStrAdd(Value, "0");
    return true;
  case TXmlRule::Text:
  case TXmlRule::Fixed:
    // Fixed has already returned above; Text takes the value as found, so an empty or missing one
    // is still written.
    break;
  }
  return true;
}

void XmlTableWrite(TFormEFFile &Window, const TXmlTable &Table, const TXmlData &Data) {
  TXmlWriter(Window, Table).RowsWrite(0, Table.size(), TXmlScope(Data));
}

void XmlFileWrite(TFormEFFile &Window, const TXmlStyle &Style, const TXmlTable &Table,
                  const TXmlData &Data) {
  Window.FileCodePage = Style.CodePage;
  Window.LineAdd(Style.Declaration);
  XmlTableWrite(Window, Table, Data);
}

// At level 0, so rows placed after it with a level of 1 or more become its content.
TXmlRow XmlTaxFrame() {
  return {0,
          "Файл",
          {{"ИдФайл", XmlKeyFileId}, {"ВерсПрог", XmlKeyProgram}, {"ВерсФорм", XmlKeyFormat}}};
}

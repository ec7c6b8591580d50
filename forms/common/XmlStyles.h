#pragma once
// The XML writer of the report files: a document is a table of element rows, each with its
// level, name, attributes (name, value key, rule) and the condition under which it is
// written, in the order and with the levels the format's description gives them. One engine
// writes every table through the electronic file window's line writers, so the window's line
// mode gives the style: attributes on the start line (tax, Form-4), values as elements (the
// funds' files), or every attribute and tag end on a line of its own. Values are escaped by
// the window's writers (& < > in text and attributes; attribute values lose their quotes).
#include "framework/output/EFFile.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Named texts in the order of their names, held side by side: the few dozen values of an item
// are one block to build, look through and free, where a tree would be a node for each.
// Inserting keeps a name's first value, as a map does.
class TXmlValues {
public:
  using value_type = std::pair<std::string, std::string>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;

  TXmlValues() = default;
  TXmlValues(std::initializer_list<value_type> Values) { insert(Values); }
  TXmlValues(const std::map<std::string, std::string> &Values)
      : Items(Values.begin(), Values.end()) {}
  TXmlValues &operator=(std::initializer_list<value_type> Values);

  std::string &operator[](const std::string &Key);
  // The value of Key; std::out_of_range when it has none.
  const std::string &at(const std::string &Key) const;
  iterator find(const std::string &Key);
  const_iterator find(const std::string &Key) const;
  size_t count(const std::string &Key) const { return find(Key) != end() ? 1 : 0; }
  std::pair<iterator, bool> insert(value_type Value);
  void insert(std::initializer_list<value_type> Values);
  template <class TIt> void insert(TIt First, TIt Last) {
    for (; First != Last; ++First)
      insert(value_type(*First));
  }
  std::pair<iterator, bool> insert_or_assign(const std::string &Key, std::string Value);
  void reserve(size_t Count) { Items.reserve(Count); }

  iterator begin() { return Items.begin(); }
  iterator end() { return Items.end(); }
  const_iterator begin() const { return Items.begin(); }
  const_iterator end() const { return Items.end(); }
  size_t size() const { return Items.size(); }
  bool empty() const { return Items.empty(); }
  bool operator==(const TXmlValues &Other) const = default;

private:
  std::pair<size_t, bool> Locate(const std::string &Key) const;
  std::vector<value_type> Items;
};

// The values an element table reads: named texts and named groups of items, each item
// with values of its own. An item's keys hide those of the data it belongs to.
class TXmlData {
public:
  TXmlValues Values;
  std::map<std::string, std::vector<TXmlData>> Groups;
};

// Where a row's value keys are looked up: the current item, then the items around it.
class TXmlScope {
public:
  TXmlScope(const TXmlData &Data, const TXmlScope *Outer = nullptr) : Data(Data), Outer(Outer) {}
  // The value of Key; empty when no level has it.
  const std::string &Value(const std::string &Key) const;
  const std::vector<TXmlData> &Group(const std::string &Key) const;

private:
  const TXmlData &Data;
  const TXmlScope *Outer;
};

// How an attribute's (or a text element's) value is written, and when it is left out.
enum class TXmlRule {
  Text,          // the value unchanged, also when empty
  IfText,        // left out when empty
  Trimmed,       // without leading and trailing blanks
  TrimmedIfText, // trimmed; left out when that is empty
  IfNotZero,     // unchanged; left out when it reads as the number 0 or is empty
  Number,        // the value plus "0": empty gives "0", the decimals stay
  Fixed,         // the key itself is the text
};

// A family's own rule: the value of the attribute in the scope; false leaves it out. When set,
// it decides in place of Key and Rule.
using TXmlAttrOf = std::function<bool(const TXmlScope &, std::string &Value)>;
struct TXmlAttr {
  std::string Name{};
  std::string Key{};
  TXmlRule Rule = TXmlRule::Text;
  TXmlAttrOf Of{};
};

using TXmlWhen = std::function<bool(const TXmlScope &)>;
// A step of the writer's own among the rows (a progress step, a line of its own).
using TXmlStep = std::function<void(TFormEFFile &, const TXmlScope &)>;

// One element of a table. The rows that follow with a greater level, up to the next row of
// this level or less, are its children. A row without a name writes only its children: the
// items of a group of which each gives more than one element, in item order.
struct TXmlRow {
  int Level = 0;
  std::string Name{};
  std::vector<TXmlAttr> Attrs{};
  TXmlWhen When{};    // written only when it answers true; always without one
  std::string Each{}; // written once for each item of this group, none for an empty one
  std::string Text{}; // key of a text element "<Name>value</Name>"; its rule is TextRule
  TXmlRule TextRule = TXmlRule::Text;
  bool KeepOpen = false; // start and end tag even without written children
  // The start tag through TagBegin and TagEnd even without attributes: the own-lines files
  // write "<Name" and ">" on lines of their own whatever follows.
  bool TagSplit = false;
  TXmlStep Step{}; // in place of an element: runs the step
  // The blanks before its lines when they differ from the level: a child that a format writes
  // at its parent's indentation.
  int Indent = -1;
};

using TXmlTable = std::vector<TXmlRow>;

// The declaration lines of the formats, each exactly as the format's files have it.
inline constexpr char XmlDeclSpaced[] = "<?xml  version=\"1.0\"  encoding = \"windows-1251\"?>";
inline constexpr char XmlDeclBlankBefore[] = "<?xml version =\"1.0\" encoding =\"windows-1251\"?>";
inline constexpr char XmlDeclPlain[] = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>";
inline constexpr char XmlDeclFunds[] = "<?xml version=\"1.0\" encoding=\"Windows-1251\" ?>";
inline constexpr char XmlDeclFundsTight[] = "<?xml version=\"1.0\" encoding=\"Windows-1251\"?>";
inline constexpr char XmlDeclUtf8[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// The namespace name of XML Schema, as the XML Schema standard publishes it.
inline constexpr char XmlSchema[] = "http://www.w3.org/2001/XMLSchema";
// The namespace name of XML Schema instances, as the XML Schema standard publishes it.
inline constexpr char XmlSchemaInstance[] = "http://www.w3.org/2001/XMLSchema-instance";

// A file's style: its declaration line and the code page it is saved in. The window's line
// mode decides where attributes stand.
struct TXmlStyle {
  std::string Declaration;
  TEFFileCodePage CodePage = TEFFileCodePage::Cp1251;
};

// Conditions that tables use again and again.
TXmlWhen XmlIfEquals(const std::string &Key, const std::string &Value);
TXmlWhen XmlIfNotEquals(const std::string &Key, const std::string &Value);
TXmlWhen XmlIfText(const std::string &Key);
TXmlWhen XmlIfNotZero(const std::string &Key);

// The value of an attribute by its rule; false when the rule leaves it out.
bool XmlValueOf(const TXmlScope &Scope, const std::string &Key, TXmlRule Rule, std::string &Value);

// Writes the rows of Table through the window's line writers.
void XmlTableWrite(TFormEFFile &Window, const TXmlTable &Table, const TXmlData &Data);
// The whole file: the declaration line, then the table; the window saves in the style's
// code page.
void XmlFileWrite(TFormEFFile &Window, const TXmlStyle &Style, const TXmlTable &Table,
                  const TXmlData &Data);

// The tax service's frame: "Файл" at level 0 with "ИдФайл", "ВерсПрог" and "ВерсФорм", each
// written always, from the values of these keys.
inline constexpr char XmlKeyFileId[] = "ИдФайл";
inline constexpr char XmlKeyProgram[] = "ВерсПрог";
inline constexpr char XmlKeyFormat[] = "ВерсФорм";
TXmlRow XmlTaxFrame();

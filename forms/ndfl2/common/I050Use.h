#pragma once
// The report parameters of a 2-NDFL document: the one card "Основные" of Init.LXB in its
// folder. Every edition keeps the same kinds of values; what differs is its key table: the
// field dictionary of the system record and the parameters in the order they are written.
// Windows load, change their own keys and save, so the values other windows keep are not lost.
#include "framework/storage/LxBUse.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class TLxBase;

namespace ndfl2 {

// How a parameter is read from its item and written back.
enum class TI050Kind {
  Text,     // trimmed both ways
  Int,      // the integer of the text (no digits: 0), written as its decimal text
  Sign,     // stored as the sign minus one
  Raw,      // read as stored, written trimmed
  Flag,     // on while its item is not empty, written "1" or removed
  Lines,    // the remembered income and deduction lines: one item per line
  Items,    // a list: one item per entry, as it stands
  Repeated, // a list of its own key (Repeats): one item per entry, trimmed
  Gone,     // an earlier edition's key: read by a fallback, removed on writing
};

struct TI050Param {
  const char *Key;
  TI050Kind Kind;
  const char *Default; // also the value of a new document
};

// Three keys that take the values of three others when all three are empty.
struct TI050Fallback {
  std::vector<std::string> Keys, From;
};

// What a load makes of a remembered line (ХЫ) that is empty once trimmed.
enum class TI050BlankLine {
  Skipped, // no entry: such an item holds no line
  Kept,    // an entry of six empty fields, so every item has its entry
};

// The rules the editions word apart; set in each edition's own file.
struct TI050Rules {
  TI050BlankLine BlankLine;
};

struct TI050Table {
  // The field dictionary of the system record: key and caption, in order.
  std::vector<std::pair<const char *, const char *>> Dictionary;
  // The parameters in the order they are written.
  std::vector<TI050Param> Params;
  std::vector<TI050Fallback> Fallbacks;
  TI050Rules Rules;
};

// One remembered line of a rate section.
struct TI050Line {
  std::string Rate, Month, IncomeCode, IncomeSum, DeductionCode, DeductionSum;
  friend bool operator==(const TI050Line &, const TI050Line &) = default;
};

// A line as ХЫ stores it: "\" before each of its six fields.
std::string I050LineText(const TI050Line &Line);
// A stored line: the first character of the trimmed text separates six fields; fields
// that are not there are empty.
TI050Line I050LineOf(const std::string &Text);

class TI050Use : public TLxBUse {
public:
  explicit TI050Use(const TI050Table &Table);

  void SysRecordDefine(TLxBase &Base, int32_t N) override;

  // Every parameter to its default and a new GUID, then the values of the card; true when
  // the card was found and read. Otherwise the values stay as they were (a new document's
  // are the defaults).
  bool ParamsLoad();
  // Writes every parameter into the card, making it when it is missing.
  bool ParamsSave();
  // What a window remembers: the parameters read again, Change applied to them, and saved;
  // false when either failed. A file that could not be read is not written over.
  bool ParamsChange(const std::function<void()> &Change);
  // What the editors and their line windows remember: the parameters read again where the
  // card can be read, Change applied to the values in memory all the same, and saved; false
  // when the save failed (the file then keeps its bytes).
  bool ParamsRemember(const std::function<void()> &Change);

  std::string Text(const std::string &Key) const;
  int32_t Int(const std::string &Key) const;
  bool Flag(const std::string &Key) const { return !Text(Key).empty(); }
  void Set(const std::string &Key, const std::string &Value) { FValues[Key] = Value; }
  void SetInt(const std::string &Key, int32_t Value);
  void SetFlag(const std::string &Key, bool On) { FValues[Key] = On ? "1" : ""; }

  // The ХЫ lines and the Х12 grids.
  std::vector<TI050Line> Lines;
  std::vector<std::string> Grids;
  // The lists of the Repeated keys, by key.
  std::map<std::string, std::vector<std::string>> Repeats;
  // The identifier of the electronic file: new at every load, never stored.
  std::string Guid;

  const TI050Table &Table() const { return FTable; }

private:
  void Defaults();
  void Read(TLxBase &Card);
  void Write(TLxBase &Card) const;

  const TI050Table &FTable;
  std::map<std::string, std::string> FValues;
};

} // namespace ndfl2

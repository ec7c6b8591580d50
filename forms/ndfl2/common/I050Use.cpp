/*
 * Moves a document's report parameters between one card of its file and memory, with the edition's
 * table deciding how each key is converted. Scalars live as text in one map, while remembered
 * lines, grids and repeated lists have their own containers. A load resets everything before
 * reading, because reading appends to the lists. A save walks the same table and replaces what the
 * card holds under each key. The change helpers load first, apply the caller's edit and then save.
 */
#include "forms/ndfl2/common/I050Use.h"

#include "forms/common/Stamps.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"

namespace ndfl2 {

namespace {

const char *const CardCode = "Основные";

} // namespace

// The leading "\" is what I050LineOf later takes as its separator. Rate 13, month 01, code 2000,
// sum 100 and no deduction give "\13\01\2000\100\\"; even six empty fields give six separators, so
// such a line is not blank on reading.
std::string I050LineText(const TI050Line &L) {
  std::string text;
  for (const std::string *f :
       {&L.Rate, &L.Month, &L.IncomeCode, &L.IncomeSum, &L.DeductionCode, &L.DeductionSum})
    text += "\\" + *f;
  return text;
}

TI050Line I050LineOf(const std::string &Text) {
  std::string rest = StrTrim(Text);
  TI050Line line;
  if (rest.empty())
    return line;
  const char separator = rest[0];
  rest.erase(0, 1);
  for (std::string *f : {&line.Rate, &line.Month, &line.IncomeCode, &line.IncomeSum,
                         &line.DeductionCode, &line.DeductionSum})
    StrSplitChar(*f, rest, separator);
  return line;
}

// The table is held by reference and must outlive this object.
TI050Use::TI050Use(const TI050Table &Table) : FTable(Table) {
  KeyInEveryRecord = true; // the file holds the parameters' card alone
  Defaults();
  // The file's identifier is drawn by each load, none before the first.
  Guid.clear();
}

void TI050Use::SysRecordDefine(TLxBase &Base, int32_t N) {
  TLxBUse::SysRecordDefine(Base, N);
  // Only record 1 receives the dictionary; other numbers keep just what the base class defines.
  if (N != 1)
    return;
  for (const auto &[key, caption] : FTable.Dictionary)
    Base.FieldSet(key, caption);
}

// An unknown key reads as empty and, unlike with operator[], adds no entry to the map.
std::string TI050Use::Text(const std::string &Key) const {
  const auto it = FValues.find(Key);
  return it == FValues.end() ? std::string() : it->second;
}

int32_t TI050Use::Int(const std::string &Key) const { return IntOfStr(Text(Key)); }

void TI050Use::SetInt(const std::string &Key, int32_t Value) { FValues[Key] = StrOfInt(Value); }

void TI050Use::Defaults() {
  FValues.clear();
  for (const TI050Param &p : FTable.Params)
    FValues[p.Key] = p.Default;
  Lines.clear();
  Grids.clear();
  Repeats.clear();
  Guid = StampGuid();
}

// Appends to Lines, Grids and Repeats without clearing them, so Defaults has to run before it or
// entries would double.
void TI050Use::Read(TLxBase &Card) {
  for (const TI050Param &p : FTable.Params) {
    std::string &v = FValues[p.Key];
    switch (p.Kind) {
    case TI050Kind::Text:
    case TI050Kind::Gone:
      v = StrTrim(Card.FieldGet(p.Key, p.Default));
      break;
    case TI050Kind::Raw:
      v = Card.FieldGet(p.Key, p.Default);
      break;
    case TI050Kind::Int:
      // A card without the item takes the default, as a new document has it.
      v = StrOfInt(IntOfStr(Card.FieldGet(p.Key, p.Default)));
      break;
    case TI050Kind::Sign:
      // Stored 0 becomes 1 in memory and stored 1 becomes 2. A missing item counts as 0, whatever
      // default the table gives.
      v = StrOfInt(IntOfStr(Card.FieldGet(p.Key, "0")) + 1);
      break;
    case TI050Kind::Flag:
      v = Card.FieldGet(p.Key, "").empty() ? "" : "1";
      break;
    case TI050Kind::Lines:
    case TI050Kind::Items:
    case TI050Kind::Repeated:
      break;
    }
  }
  // Runs after the scalars are read, since it tests their values. One filled key is enough to
  // block the whole group, so old and new values are not mixed.
  for (const TI050Fallback &f : FTable.Fallbacks) {
    bool empty = true;
    for (const std::string &k : f.Keys)
      empty = empty && Text(k).empty();
    if (empty)
      for (size_t i = 0; i < f.Keys.size() && i < f.From.size(); ++i)
        FValues[f.Keys[i]] = StrTrim(Card.FieldGet(f.From[i], ""));
  }
  for (const TI050Param &p : FTable.Params) {
    if (p.Kind != TI050Kind::Lines && p.Kind != TI050Kind::Items && p.Kind != TI050Kind::Repeated)
      continue;
    for (const auto &item : Card.Items())
      if (item.Name == p.Key) {
        const std::string v = StrTrim(item.Value);
        if (p.Kind == TI050Kind::Items)
          Grids.push_back(v);
        else if (p.Kind == TI050Kind::Repeated)
          Repeats[p.Key].push_back(v);
        else if (!v.empty() || FTable.Rules.BlankLine == TI050BlankLine::Kept)
          Lines.push_back(I050LineOf(v));
      }
  }
}

void TI050Use::Write(TLxBase &Card) const {
  Card.FieldSet("К", CardCode);
  for (const TI050Param &p : FTable.Params) {
    const std::string v = Text(p.Key);
    switch (p.Kind) {
    case TI050Kind::Text:
    case TI050Kind::Raw:
      Card.FieldSet(p.Key, StrTrim(v));
      break;
    case TI050Kind::Int:
      Card.FieldSet(p.Key, StrOfInt(IntOfStr(v)));
      break;
    case TI050Kind::Sign:
      Card.FieldSet(p.Key, StrOfInt(IntOfStr(v) - 1));
      break;
    case TI050Kind::Flag:
      Card.FieldSet(p.Key, v.empty() ? "" : "1");
      break;
    case TI050Kind::Gone:
      Card.FieldLimit(p.Key, 0);
      break;
    case TI050Kind::Lines:
      // The old items go first; otherwise each save would add the lines once more.
      Card.FieldLimit(p.Key, 0);
      for (const TI050Line &line : Lines)
        Card.ItemAdd(p.Key, I050LineText(line));
      break;
    case TI050Kind::Items:
      Card.FieldLimit(p.Key, 0);
      for (const std::string &grid : Grids)
        Card.ItemAdd(p.Key, grid);
      break;
    case TI050Kind::Repeated:
      Card.FieldLimit(p.Key, 0);
      if (const auto it = Repeats.find(p.Key); it != Repeats.end())
        for (const std::string &v : it->second)
          Card.ItemAdd(p.Key, v);
      break;
    }
  }
}

bool TI050Use::ParamsLoad() {
  // Guid is not among the copies, so a failed load also leaves a newly drawn one.
  auto values = FValues;
  auto lines = Lines;
  auto grids = Grids;
  auto repeats = Repeats;
  Defaults();
  if (!FileName().empty() &&
      RecordRead("К", CardCode, false, [this](TLxBase &Card) { Read(Card); }))
    return true;
  // A reload that fails (the file held elsewhere or unreadable) keeps the document's values:
  // the reset ones would put year 2006 and empty requisites into the list, its prints and its
  // electronic file.
  FValues = std::move(values);
  Lines = std::move(lines);
  Grids = std::move(grids);
  Repeats = std::move(repeats);
  return false;
}

bool TI050Use::ParamsSave() {
  if (FileName().empty())
    return false;
  return RecordWrite("К", CardCode, false, [this](TLxBase &Card) { Write(Card); });
}

bool TI050Use::ParamsChange(const std::function<void()> &Change) {
  if (!ParamsLoad())
    return false;
  // Comes after the load, which would otherwise overwrite the change with the card's values.
  Change();
  return ParamsSave();
}

bool TI050Use::ParamsRemember(const std::function<void()> &Change) {
  // The result is ignored: after a failed load the earlier values are back in memory, and Change
  // works on those.
  ParamsLoad();
  Change();
  return ParamsSave();
}

} // namespace ndfl2

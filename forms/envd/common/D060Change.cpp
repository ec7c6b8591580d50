/*
 * Describes how a saved declaration record of one form edition becomes that of another. The
 * functions here only build TKindPair and TKindStep values; the record is touched later, when a
 * step's callback receives it. Steps depend on their order: keys of the target edition are
 * cleared, pages are copied to them, and only then are the source keys removed. The 2013 and 2015
 * editions keep pages as repeated items of the same keys, while the 2010 edition numbers its
 * sheets inside the key, so the two layouts have separate converters.
 */
#include "forms/envd/common/D060Change.h"

#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"

#include <map>

namespace envd {

// An empty Notice leaves the pair without notices. D060Change15To13 and D060Change10To12 assign
// their own list over whatever is set here.
TKindPair D060ChangePair(std::string From, std::string To, std::vector<TKindStep> Steps,
                         std::string Notice) {
  TKindPair p{
      .From = std::move(From), .To = std::move(To), .Steps = std::move(Steps), .Recalc = true};
  if (!Notice.empty())
    p.Notices = {{"Внимание!", "Продолжить", std::move(Notice)}};
  return p;
}

TKindStep D060RatesRemove() { return KindRemove({"П2_%"}); }

TKindStep D060KktRemove() { return KindRemoveFirst({"П3_ККТ", "П3_ККТ1", "П3_ККТ2", "П3_ККТ3"}); }

namespace {

const std::vector<std::string> AddressKeys = {
    "П2_РС",  "П2_РСН", "П2_РИ",  "П2_РР",  "П2_РРН", "П2_РРС", "П2_РЙ",
    "П2_РЙН", "П2_РЙС", "П2_РГ",  "П2_РГН", "П2_РГС", "П2_РП",  "П2_РПН",
    "П2_РПС", "П2_РУ",  "П2_РУН", "П2_РУС", "П2_РД",  "П2_РО",  "П2_РК"};

// Takes the list by value, so the caller's list stays without the address keys.
std::vector<std::string> WithAddress(std::vector<std::string> Keys) {
  Keys.insert(Keys.end(), AddressKeys.begin(), AddressKeys.end());
  return Keys;
}

// Ends each name with a zero byte, the form handed to TabsDefine: "A" and "B" become four bytes.
// The zero must be added as a character, since an empty C string would add nothing.
std::string Names(const std::vector<std::string> &Keys) {
  std::string names;
  for (const std::string &k : Keys)
    names += k + '\0';
  return names;
}

// A code of one form's list mapped to the other's; an absent or empty code, or one the map
// does not hold, leaves the new key out (an absent code read as 0 would turn a declaration
// without a reorganisation into a liquidation).
TKindStep CodeMap(std::string From, std::string To, std::map<int, std::string> Map) {
  // The names and the map are captured by value because the step runs after this function has
  // returned.
  return KindEdit([From, To, Map](TLxBInfo &R) {
    const std::string code = StrTrim(R.FieldGet(From, ""));
    const auto it = code.empty() ? Map.end() : Map.find(IntOfStr(code));
    R.FieldSet(To, it == Map.end() ? std::string() : it->second);
    return true;
  });
}

} // namespace

// П2_015 has no partner in PageKeys13To15, nor have П2_Б1 to П2_Б3 of the 2015 list, so their
// values are dropped in a change of edition.
const std::vector<std::string> PageOwn13 = {
    "П2_010",  "П2_015",  "П2_030",  "П2_040",  "П2_050", "П2_060", "П2_070", "П2_050д", "П2_060д",
    "П2_070д", "П2_050м", "П2_060м", "П2_070м", "П2_080", "П2_090", "П2_100", "П2_110"};
const std::vector<std::string> PageOwn15 = {
    "П2_КВ", "П2_ОКТМО", "П2_БД", "П2_К1", "П2_К2", "П2_П1", "П2_П2", "П2_П3", "П2_Д1", "П2_Д2",
    "П2_Д3", "П2_М1",    "П2_М2", "П2_М3", "П2_Б1", "П2_Б2", "П2_Б3", "П2_БУ", "П2_ЕН"};
// Built from lists defined above it: objects at this level are initialised from top to bottom, so
// AddressKeys and both PageOwn lists must stay before these lines.
const std::vector<std::string> PageKeys13 = WithAddress(PageOwn13);
const std::vector<std::string> PageKeys15 = WithAddress(PageOwn15);
const std::vector<std::pair<std::string, std::string>> PageKeys13To15 = {
    {"П2_010", "П2_КВ"},  {"П2_030", "П2_ОКТМО"}, {"П2_040", "П2_БД"},  {"П2_080", "П2_К1"},
    {"П2_090", "П2_К2"},  {"П2_050", "П2_П1"},    {"П2_060", "П2_П2"},  {"П2_070", "П2_П3"},
    {"П2_050д", "П2_Д1"}, {"П2_060д", "П2_Д2"},   {"П2_070д", "П2_Д3"}, {"П2_050м", "П2_М1"},
    {"П2_060м", "П2_М2"}, {"П2_070м", "П2_М3"},   {"П2_100", "П2_БУ"},  {"П2_110", "П2_ЕН"}};

// Copies the values of each page to new keys and leaves the old items in place, so the caller must
// remove those afterwards. Target keys must be cleared beforehand, or leftover items would stand
// before the copied pages. Address keys are in Walk but not in OldNew: they belong to the page yet
// keep their names. A record without pages gets no items.
TKindStep D060PagesRename(std::vector<std::string> Walk,
                          std::vector<std::pair<std::string, std::string>> OldNew) {
  return KindEdit([Walk, OldNew](TLxBInfo &R) {
    // Every page read first: the items appended must not join the walk.
    std::vector<std::vector<std::string>> pages;
    R.TabsClear();
    R.TabsDefine(Names(Walk));
    if (R.TabsLink())
      do {
        std::vector<std::string> page;
        for (const auto &[from, to] : OldNew)
          page.push_back(StrTrim(R.TabFieldGet(from, "")));
        pages.push_back(std::move(page));
      } while (R.TabsLinkNext());
    R.TabsClear();
    // Each page adds an item for every pair, even an empty one, so the n-th item of each key
    // belongs to the n-th page. Two pages with the 16 pairs of PageKeys13To15 add 32 items.
    for (const std::vector<std::string> &page : pages)
      for (size_t k = 0; k < OldNew.size(); ++k)
        R.ItemAdd(OldNew[k].second, page[k]);
    return true;
  });
}

TKindStep D060RateDefault() {
  return KindEdit([](TLxBInfo &R) {
    std::vector<std::string> keys = PageOwn15;
    // Position 18 is just before П2_ЕН, the last of the 19 keys. A key added to or taken from
    // PageOwn15 shifts this place.
    keys.insert(keys.begin() + 18, "П2_%");
    R.TabsClear();
    R.TabsDefine(Names(WithAddress(keys)));
    if (R.TabsLink())
      do {
        const std::string rate = StrTrim(R.TabFieldGet("П2_%", ""));
        // A rate already present is kept, only trimmed; an absent or blank one becomes 15.0.
        R.TabFieldSet("П2_%", rate.empty() ? std::string("15.0") : rate);
      } while (R.TabsLinkNext());
    R.TabsClear();
    return true;
  });
}

TKindStep D060Section3Remove() {
  return KindRemove({"П3_10", "П3_20", "П3_30", "П3_40", "П3_50", "П3_60", "П3_Пр", "П3_ЕН",
                     "П3_Рб", "П3_ИП", "П3_У", "П1_010"});
}

TKindStep D060SignerTo15() {
  return KindEdit([](TLxBInfo &R) {
    // The signer type follows from the name alone: 2 without Ф_ПН, 1 with it. The two 2013 marks
    // are then dropped.
    R.FieldSet("Ф_Птип", R.FieldGet("Ф_ПН", "").empty() ? "2" : "1");
    R.FieldLimit("Ф_ПЮЛ", 0);
    R.FieldLimit("Ф_ПФЛ", 0);
    R.FieldSet("Ф_ПЪ", R.FieldGet("Ф_ПИНН", "").empty() ? "" : "1");
    return true;
  });
}

TKindStep D060SignerTo13() {
  return KindEdit([](TLxBInfo &R) {
    for (const char *k : {"Ф_Птип", "Ф_ПЮЛ", "Ф_ПФЛ"})
      R.FieldLimit(k, 0);
    // Both marks were cleared above, so at most one is set: ИНН with КПП gives Ф_ПЮЛ, ИНН alone
    // gives Ф_ПФЛ, and without ИНН neither is set. Ф_Птип is not consulted.
    if (!R.FieldGet("Ф_ПИНН", "").empty())
      R.FieldSet(R.FieldGet("Ф_ПКПП", "").empty() ? "Ф_ПФЛ" : "Ф_ПЮЛ", "1");
    R.FieldLimit("Ф_ПЪ", 0);
    return true;
  });
}

// The reorganisation codes both forms' lists hold and store as they are: liquidation 0 and the
// forms 1, 2, 3, 5 and 6. A code carries over unchanged (read as a position in the 2013 list it
// would turn "5 - Присоединение" into 6 and lose 6, and back give a 4 the 2013 list has not).
const std::map<int, std::string> ReorgCodes = {{0, "0"}, {1, "1"}, {2, "2"},
                                               {3, "3"}, {5, "5"}, {6, "6"}};

// PageOwn15 is cleared before the pages are copied and PageOwn13 after it; swapping these would
// delete the fresh copies or the pages still to be read.
std::vector<TKindStep> D060Steps13To15() {
  return {D060SignerTo15(),
          CodeMap("Ф_Рео", "Ф_Ре", ReorgCodes),
          KindMove({{"Ф_РеИНН", "Ф_РеоИНН"}, {"Ф_РеКПП", "Ф_РеоКПП"}}),
          KindRemove(PageOwn15),
          D060PagesRename(PageKeys13, PageKeys13To15),
          KindRemove(PageOwn13),
          D060Section3Remove()};
}

std::vector<TKindStep> D060Steps15To13() {
  std::vector<std::pair<std::string, std::string>> back;
  // The same table turned round, {П2_010, П2_КВ} becoming {П2_КВ, П2_010}, so both directions stay
  // in step when a pair is added.
  for (const auto &[old13, new15] : PageKeys13To15)
    back.push_back({new15, old13});
  return {D060SignerTo13(),
          CodeMap("Ф_Ре", "Ф_Рео", ReorgCodes),
          KindMove({{"Ф_РеоИНН", "Ф_РеИНН"}, {"Ф_РеоКПП", "Ф_РеКПП"}}),
          KindRemove(PageOwn13),
          D060PagesRename(PageKeys15, back),
          KindRemove(PageOwn15),
          D060Section3Remove()};
}

TKindPair D060Change15To13() {
  TKindPair p = D060ChangePair("ImputedDecl15a", "ImputedDecl13a", D060Steps15To13());
  p.Notices = {{"Внимание!", "Продолжить", NoticeNoKbk}, {"Внимание!", "Да", NoticeSave}};
  return p;
}

namespace {

// A record without П2Ч counts as one sheet.
int SheetCount(TLxBInfo &R) { return IntOfStr(R.FieldGet("П2Ч", "1")); }

std::string SheetKey(int Sheet, const std::string &Line) {
  return "П2_" + StrOfInt(Sheet) + "_" + Line;
}

// A name and its abbreviation stored as one value: split at the last blank; without one the
// whole value is the name.
std::pair<std::string, std::string> NameAbbrSplit(const std::string &Value) {
  // "Нижний Новгород г" gives "Нижний Новгород" and "г". A value ending in a blank gives an empty
  // abbreviation, and an empty value gives two empty halves.
  const size_t blank = Value.rfind(' ');
  if (blank == std::string::npos)
    return {Value, {}};
  return {Value.substr(0, blank), Value.substr(blank + 1)};
}

// What each 2012 page key takes from a 2010 page: the line suffix of its old key, nothing (an
// empty item) or K1 of 2012; a split pair takes one half of the old value.
struct TSheetTo12 {
  const char *Key;
  const char *Old; // empty: no old value
  enum { Whole, Name, Abbr, K1 } Part = Whole;
};
const TSheetTo12 SheetTo12[] = {{"П2_010", "10"},
                                {"П2_015", ""},
                                {"П2_030", "30"},
                                {"П2_040", "40"},
                                {"П2_050", "503"},
                                {"П2_060", "603"},
                                {"П2_070", "703"},
                                {"П2_080", "", TSheetTo12::K1},
                                {"П2_090", "90"},
                                {"П2_100", "100"},
                                {"П2_110", "110"},
                                {"П2_РС", "200"},
                                {"П2_РСН", ""},
                                {"П2_РИ", "201"},
                                {"П2_РР", "202"},
                                {"П2_РРН", ""},
                                {"П2_РРС", ""},
                                {"П2_РЙ", ""},
                                {"П2_РЙН", "203", TSheetTo12::Name},
                                {"П2_РЙС", "203", TSheetTo12::Abbr},
                                {"П2_РГ", ""},
                                {"П2_РГН", "204", TSheetTo12::Name},
                                {"П2_РГС", "204", TSheetTo12::Abbr},
                                {"П2_РП", ""},
                                {"П2_РПН", "205", TSheetTo12::Name},
                                {"П2_РПС", "205", TSheetTo12::Abbr},
                                {"П2_РУ", ""},
                                {"П2_РУН", "206", TSheetTo12::Name},
                                {"П2_РУС", "206", TSheetTo12::Abbr},
                                {"П2_РД", "207"},
                                {"П2_РО", "208"},
                                {"П2_РК", "209"}};

// The old lines of a 2010 page, the dropped days of the months among them.
const char *const SheetLines10[] = {"10",  "200", "201", "202", "203", "204", "205", "206",
                                    "207", "208", "209", "30",  "40",  "501", "503", "601",
                                    "603", "701", "703", "80",  "90",  "100", "110"};

// Rewrites numbered sheets as repeated items. Each sheet adds one item for each of the 32 rows of
// SheetTo12, empty ones included, so that items of different keys stay aligned by page: two sheets
// give 64 items.
bool SheetsTo12(TLxBInfo &R) {
  R.FieldSet("Ф_Тип", R.FieldGet("Ф_Л", ""));
  R.FieldLimit("Ф_Л", 0);
  // Clears items already under the new keys, so that the first sheet becomes the first page.
  for (const TSheetTo12 &k : SheetTo12)
    R.FieldLimit(k.Key, 0);
  const int sheets = SheetCount(R);
  for (int i = 0; i < sheets; ++i) {
    for (const TSheetTo12 &k : SheetTo12) {
      // Old values as stored, untrimmed.
      const std::string old = *k.Old ? R.FieldGet(SheetKey(i, k.Old), "") : std::string();
      switch (k.Part) {
      case TSheetTo12::Whole:
        R.ItemAdd(k.Key, old);
        break;
      case TSheetTo12::Name:
        R.ItemAdd(k.Key, NameAbbrSplit(old).first);
        break;
      case TSheetTo12::Abbr:
        R.ItemAdd(k.Key, NameAbbrSplit(old).second);
        break;
      case TSheetTo12::K1:
        R.ItemAdd(k.Key, "1.4942");
        break;
      }
    }
    // Removed only once the whole sheet has been read, because a split line is read twice.
    for (const char *line : SheetLines10)
      R.FieldLimit(SheetKey(i, line), 0);
  }
  // Must come last: without the count SheetCount answers 1, and further sheets would be missed.
  R.FieldLimit("П2Ч", 0);
  return true;
}

} // namespace

// Works on the numbered 2010 layout, so in a list of steps it belongs before SheetsTo12; after
// that the count is gone and it would write a stray П2_0_80.
TKindStep D060SheetsK1Set(std::string K1) {
  return KindEdit([K1](TLxBInfo &R) {
    const int sheets = SheetCount(R);
    for (int i = 0; i < sheets; ++i)
      R.FieldSet(SheetKey(i, "80"), K1);
    return true;
  });
}

TKindStep D060Section3Of10Remove() {
  return KindRemoveFirst({"П3_10", "П3_20", "П3_30", "П3_40", "П3_50", "П3_60"});
}

TKindPair D060Change10To12() {
  TKindPair p = D060ChangePair("ImputedDecl10a", "ImputedDecl12a",
                               {KindEdit(SheetsTo12), D060Section3Of10Remove()});
  p.Notices = {{"Внимание!", "Да", NoticeSave}};
  return p;
}

TKindPair D060Refuse12To10() {
  return {.From = "ImputedDecl12a",
          .To = "ImputedDecl10a",
          .Work = TKindWork::Refuse,
          .Notices = {{"Сообщение", "Отмена", "\rОтключено.\r"}}};
}

// No steps are needed for the pages: every page key that SheetsTo12 writes for 2012 is also in
// PageKeys13.
TKindPair D060Change13To12() {
  return {.From = "ImputedDecl13a", .To = "ImputedDecl12a", .Work = TKindWork::KindOnly};
}

} // namespace envd

#include "forms/envd/common/D060Change.h"

#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"

#include <map>

namespace envd {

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

std::vector<std::string> WithAddress(std::vector<std::string> Keys) {
  Keys.insert(Keys.end(), AddressKeys.begin(), AddressKeys.end());
  return Keys;
}

std::string Names(const std::vector<std::string> &Keys) {
  std::string names;
  for (const std::string &k : Keys)
    names += k + '\0';
  return names;
}

// A code of one form's list mapped to the other's; an absent or empty code, or one the map
// does not hold, leaves the new key out.
TKindStep CodeMap(std::string From, std::string To, std::map<int, std::string> Map) {
  return KindEdit([From, To, Map](TLxBInfo &R) {
    const std::string code = StrTrim(R.FieldGet(From, ""));
    const auto it = code.empty() ? Map.end() : Map.find(IntOfStr(code));
    R.FieldSet(To, it == Map.end() ? std::string() : it->second);
    return true;
  });
}

} // namespace

const std::vector<std::string> PageOwn13 = {
    "П2_010",  "П2_015",  "П2_030",  "П2_040",  "П2_050", "П2_060", "П2_070", "П2_050д", "П2_060д",
    "П2_070д", "П2_050м", "П2_060м", "П2_070м", "П2_080", "П2_090", "П2_100", "П2_110"};
const std::vector<std::string> PageOwn15 = {
    "П2_КВ", "П2_ОКТМО", "П2_БД", "П2_К1", "П2_К2", "П2_П1", "П2_П2", "П2_П3", "П2_Д1", "П2_Д2",
    "П2_Д3", "П2_М1",    "П2_М2", "П2_М3", "П2_Б1", "П2_Б2", "П2_Б3", "П2_БУ", "П2_ЕН"};
const std::vector<std::string> PageKeys13 = WithAddress(PageOwn13);
const std::vector<std::string> PageKeys15 = WithAddress(PageOwn15);
const std::vector<std::pair<std::string, std::string>> PageKeys13To15 = {
    {"П2_010", "П2_КВ"},  {"П2_030", "П2_ОКТМО"}, {"П2_040", "П2_БД"},  {"П2_080", "П2_К1"},
    {"П2_090", "П2_К2"},  {"П2_050", "П2_П1"},    {"П2_060", "П2_П2"},  {"П2_070", "П2_П3"},
    {"П2_050д", "П2_Д1"}, {"П2_060д", "П2_Д2"},   {"П2_070д", "П2_Д3"}, {"П2_050м", "П2_М1"},
    {"П2_060м", "П2_М2"}, {"П2_070м", "П2_М3"},   {"П2_100", "П2_БУ"},  {"П2_110", "П2_ЕН"}};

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
    for (const std::vector<std::string> &page : pages)
      for (size_t k = 0; k < OldNew.size(); ++k)
        R.ItemAdd(OldNew[k].second, page[k]);
    return true;
  });
}

TKindStep D060RateDefault() {
  return KindEdit([](TLxBInfo &R) {
    std::vector<std::string> keys = PageOwn15;
    keys.insert(keys.begin() + 18, "П2_%");
    R.TabsClear();
    R.TabsDefine(Names(WithAddress(keys)));
    if (R.TabsLink())
      do {
        const std::string rate = StrTrim(R.TabFieldGet("П2_%", ""));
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
    if (!R.FieldGet("Ф_ПИНН", "").empty())
      R.FieldSet(R.FieldGet("Ф_ПКПП", "").empty() ? "Ф_ПФЛ" : "Ф_ПЮЛ", "1");
    R.FieldLimit("Ф_ПЪ", 0);
    return true;
  });
}

std::vector<TKindStep> D060Steps13To15() {
  return {D060SignerTo15(),
          CodeMap("Ф_Рео", "Ф_Ре", {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "5"}, {5, "6"}}),
          KindMove({{"Ф_РеИНН", "Ф_РеоИНН"}, {"Ф_РеКПП", "Ф_РеоКПП"}}),
          KindRemove(PageOwn15),
          D060PagesRename(PageKeys13, PageKeys13To15),
          KindRemove(PageOwn13),
          D060Section3Remove()};
}

std::vector<TKindStep> D060Steps15To13() {
  std::vector<std::pair<std::string, std::string>> back;
  for (const auto &[old13, new15] : PageKeys13To15)
    back.push_back({new15, old13});
  return {D060SignerTo13(),
          CodeMap("Ф_Ре", "Ф_Рео", {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {5, "4"}, {6, "5"}}),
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

TKindPair D060Change13To12() {
  return {.From = "ImputedDecl13a", .To = "ImputedDecl12a", .Work = TKindWork::KindOnly};
}

} // namespace envd

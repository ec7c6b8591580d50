#include "forms/eskhn/common/EshnKinds.h"

#include "forms/eskhn/common/EshnKeys.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"

#include <map>

namespace eskhn {

namespace {

std::string Get(TLxBInfo &R, const std::string &Key) { return R.FieldGet(Key, ""); }

// The place code read as an integer and mapped; any other value deletes it.
void PlaceMap(TLxBInfo &R, const std::map<int, std::string> &Map) {
  const auto it = Map.find(IntOfStr(Get(R, "Д_М")));
  R.FieldSet("Д_М", it == Map.end() ? std::string() : it->second);
}

// The 2014 and 2015 forms store the place code, the 2013 form the position of its list:
// 0 "120", 1 "210", 2 "213", 3 "331".
const std::map<int, std::string> PlaceTo2013 = {{120, "0"}, {213, "2"}, {214, "1"}, {331, "3"}};
const std::map<int, std::string> PlaceFrom2013 = {{0, "120"}, {1, "214"}, {2, "213"}, {3, "331"}};

// A document folder without its record file gets the file, made empty as opening the
// declaration makes it, and the change fails for want of a declaration.
void RecordMake(const std::string &File) {
  TD060Use use(EshnDictionary());
  use.FileNameSet(File);
  use.BaseControl(true, true, true);
}

TKindPair Values(std::string From, std::string To, std::vector<TKindStep> Steps) {
  return {.From = std::move(From),
          .To = std::move(To),
          .Steps = std::move(Steps),
          .Recalc = true,
          .NoFileMade = RecordMake};
}

TKindPair KindOnly(std::string From, std::string To) {
  return {.From = std::move(From), .To = std::move(To), .Work = TKindWork::KindOnly};
}

} // namespace

std::vector<TKindStep> EshnRule14To13() {
  // 2014: 001 the OKTMO, 002 the advance; 2013: 001 the budget code, 002 the OKATO, 003 the
  // advance.
  return {KindMove({{"П1_003", "П1_002"}, {"П1_002", "П1_001"}}),
          KindRemove({"П1_001", "Ф_Птип", "Ф_ПЪ", EshnSection3Presence}), KindEdit([](TLxBInfo &R) {
            if (!Get(R, "Ф_ПИНН").empty()) {
              const bool organisation = !Get(R, "Ф_ПКПП").empty();
              R.FieldSet("Ф_ПЮЛ", organisation ? "1" : "");
              R.FieldSet("Ф_ПФЛ", organisation ? "" : "1");
            }
            PlaceMap(R, PlaceTo2013);
            return true;
          })};
}

std::vector<TKindStep> EshnRule13To14() {
  return {KindMove({{"П1_001", "П1_002"}, {"П1_002", "П1_003"}}),
          KindRemove({"П1_003", "Ф_ПЮЛ", "Ф_ПФЛ", EshnSection3Presence}), KindEdit([](TLxBInfo &R) {
            R.FieldSet("Ф_Птип", Get(R, "Ф_ПН").empty() ? "1" : "0");
            R.FieldSet("Ф_ПЪ", Get(R, "Ф_ПИНН").empty() ? "" : "1");
            PlaceMap(R, PlaceFrom2013);
            return true;
          })};
}

TKindTable EshnKinds15() {
  // The 2014 list is the larger: this module changes documents of both kinds.
  return {
      .Lists = {{"AgriDecl14a", {"AgriDecl15a", "AgriDecl13a"}}, {"AgriDecl15a", {"AgriDecl14a"}}},
      .Pairs = {Values("AgriDecl15a", "AgriDecl14a", {KindRemove({EshnRateKey})}),
                Values("AgriDecl14a", "AgriDecl15a", {KindSet({EshnRateKey}, EshnRateDefault)}),
                Values("AgriDecl14a", "AgriDecl13a", EshnRule14To13())}};
}

TKindTable EshnKinds14() {
  return {
      .Lists = {{"AgriDecl13a", {"AgriDecl14a", "AgriDecl09a"}}, {"AgriDecl14a", {"AgriDecl13a"}}},
      .Pairs = {Values("AgriDecl14a", "AgriDecl13a", EshnRule14To13()),
                Values("AgriDecl13a", "AgriDecl14a", EshnRule13To14()),
                KindOnly("AgriDecl13a", "AgriDecl09a")}};
}

TKindTable EshnKinds13() {
  return {
      .Lists = {{"AgriDecl09a", {"AgriDecl13a"}}, {"AgriDecl13a", {"AgriDecl09a"}}},
      .Pairs = {KindOnly("AgriDecl13a", "AgriDecl09a"), KindOnly("AgriDecl09a", "AgriDecl13a")}};
}

} // namespace eskhn

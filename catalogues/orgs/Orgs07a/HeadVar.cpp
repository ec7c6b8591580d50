/*
 * Picks the older card's field captions out of the current dictionary by key and holds the one
 * catalogue state object, which makes its store with those captions and takes the numbering suffix
 * from the parameter line.
 */
#include "catalogues/orgs/Orgs07a/HeadVar.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace orgs07a {

namespace {

// The keys of the older dictionary; their captions are those of the current one.
const std::string_view Keys07a[] = {
    "Тип",   "ЮН", "ФФ", "ФИ", "ФО", "Адр", "ИНН", "КПП", "ОГРН", "РНР", "ДН*", "ОКАТО",
    "ОКВЭД", "ОД", "ОФ", "ОИ", "ОО", "ОТ",  "ДД",  "ДФ",  "ДИ",   "ДО",  "БД",  "БФ",
    "БИ",    "БО", "ПТ", "ПЮ", "ПД", "ПФ",  "ПИ",  "ПО",  "ПМ",   "ФНС", "ФНСн"};

} // namespace

std::span<const orgs::TMainCaption> MainCaptions07a() {
  // Built once, on the first call, and static because the returned span only points into the
  // vector.
  static const std::vector<orgs::TMainCaption> captions = [] {
    std::vector<orgs::TMainCaption> out;
    for (std::string_view key : Keys07a) {
      auto it = std::find_if(orgs::MainCaptions08a.begin(), orgs::MainCaptions08a.end(),
                             [&](const orgs::TMainCaption &c) { return key == c.Key; });
      // A key the current dictionary lacks is left out, so the result may be shorter than Keys07a.
      if (it != orgs::MainCaptions08a.end())
        out.push_back(*it);
    }
    return out;
  }();
  return captions;
}

TCatalogue::TCatalogue() : TOlderCatalogue("Orgs07a: ", "Firm.LXB") {}

std::unique_ptr<TLxBUseIt> TCatalogue::StoreMake() {
  return std::make_unique<orgs::TMainUse>(MainCaptions07a());
}

void TCatalogue::ParamSet(const std::string &Line) {
  Param = Line;
  orgs::MainNumberSuffixTake(Line, NumberSuffix);
}

TCatalogue &Catalogue() {
  static TCatalogue state;
  return state;
}

} // namespace orgs07a

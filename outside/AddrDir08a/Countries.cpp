/*
 * Looks countries up and offers them for choice over one sorted copy of the shared list. The copy
 * is built on first use and stays unchanged, so an index found in it remains valid between calls.
 * The chooser's rows are filled in the same order, which lets its answer index the list directly.
 */
#include "outside/AddrDir08a/Countries.h"

#include "outside/codes/Codes.h"
#include "outside/common/CodeChoose.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace addrdir08a {

namespace {

// The shared list as the chooser shows it: Russia first, then by name.
const std::vector<codes::TCodeName> &Countries() {
  static const std::vector<codes::TCodeName> list = [] {
    std::vector<codes::TCodeName> l(codes::Countries().begin(), codes::Countries().end());
    // False sorts before true, so the pair puts 643 ahead of the rest; the others compare by the
    // bytes of their names.
    const auto key = [](const codes::TCodeName &c) {
      return std::pair(std::string_view(c.Code) != "643", std::string_view(c.Name));
    };
    std::sort(l.begin(), l.end(), [&key](const auto &a, const auto &b) { return key(a) < key(b); });
    return l;
  }();
  return list;
}

// A code match returns at once while a name match is only remembered, so the code wins even when
// the name fits an earlier row. Of equal names the first counts; -1 means neither was found.
int CountryIndexOf(const std::string &Code, const std::string &Name) {
  int byName = -1;
  const std::vector<codes::TCodeName> &countries = Countries();
  for (int i = 0; i < int(countries.size()); ++i) {
    if (Code == countries[i].Code)
      return i;
    if (byName < 0 && !Name.empty() && Name == countries[i].Name)
      byName = i;
  }
  return byName;
}

} // namespace

bool CountryNameOf(const std::string &Code, std::string &Name) {
  // The empty name switches off the search by name. The code is compared exactly, without
  // trimming.
  const int i = CountryIndexOf(Code, "");
  if (i < 0)
    return false;
  Name = Countries()[size_t(i)].Name;
  return true;
}

bool CountryChoose(const std::string &Caption, std::string &Code, std::string &Name) {
  outside::TCodeRows rows;
  for (const auto &c : Countries())
    rows.push_back({c.Code, c.Name});
  const int chosen =
      outside::CodeChoose(Caption, {"Код", "Наименование"}, rows, CountryIndexOf(Code, Name));
  // A negative answer leaves Code and Name as they came.
  if (chosen < 0)
    return false;
  Code = Countries()[size_t(chosen)].Code;
  Name = Countries()[size_t(chosen)].Name;
  return true;
}

} // namespace addrdir08a

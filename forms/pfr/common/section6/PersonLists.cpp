/*
 * Builds TAB-framed text lines from persons and, in the other direction, takes apart lists with
 * nested separators to name the persons a pack lacks.
 */
#include "forms/pfr/common/section6/PersonLists.h"

#include "framework/storage/LxLog.h"

namespace pfr {

namespace {

// The parts of a text led by its first character.
std::vector<std::string> PartsOf(const std::string &Text) {
  std::vector<std::string> parts;
  if (Text.empty())
    return parts;
  // The text brings its own separator, so a list and the entries inside it can use different ones:
  // ",a,b" gives "a" and "b", ",a," gives "a" and an empty part.
  const char sep = Text[0];
  size_t from = 1;
  for (;;) {
    const size_t at = Text.find(sep, from);
    parts.push_back(Text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos)
      break;
    from = at + 1;
  }
  return parts;
}

} // namespace

std::vector<std::string> PersonTextLines(const std::vector<std::array<std::string, 4>> &Persons) {
  std::vector<std::string> lines;
  for (const auto &p : Persons)
    lines.push_back("\t" + p[0] + "\t" + p[1] + "\t" + p[2] + "\t" + p[3] + "\t");
  return lines;
}

std::string MissingNamesOf(const std::vector<std::string> &PersonLists,
                           const std::set<std::string> &Present) {
  std::string r = "\r";
  for (const std::string &list : PersonLists)
    for (const std::string &entry : PartsOf(list)) {
      std::vector<std::string> v = PartsOf(entry);
      // Pads a short entry with empty texts so that v[0] to v[3] exist.
      v.resize(4);
      if (Present.contains(v[0]))
        continue;
      const std::string e = "(" + v[0] + ") \"" + v[1] + " " + v[2] + " " + v[3] + "\"" + "\r";
      // The CR before e ties the match to the start of an entry; r opens with a CR so that the
      // first entry matches too.
      if (r.find("\r" + e) != std::string::npos)
        continue;
      r += e;
      LogWrite(0, "  " + e);
    }
  r.pop_back();
  return r;
}

} // namespace pfr

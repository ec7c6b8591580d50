#include "catalogues/docs/common/NameSuffix.h"

#include "framework/storage/LxStr.h"

namespace docs {

std::string SuffixNext(const std::string &Text) {
  // A text ending in ")" with no "(" takes "(1)" too: cutting at a "(" that is not there
  // would lose the whole name.
  const size_t open = Text.rfind('(');
  if (Text.empty() || Text.back() != ')' || open == std::string::npos)
    return Text + "(1)";
  const std::string number = Text.substr(open + 1, Text.size() - open - 2);
  return Text.substr(0, open) + "(" + StrOfInt(IntOfStr(number) + 1) + ")";
}

} // namespace docs

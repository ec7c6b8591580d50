#pragma once
// The numbering suffix that makes a document's name or folder name free.
#include <string>

namespace docs {

// "(1)" appended, or the number in the text's final parentheses raised.
std::string SuffixNext(const std::string &Text);

} // namespace docs

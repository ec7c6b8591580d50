#pragma once
// The card reference of the catalogues: a separator (the catalogues write "\"), the codes of
// the groups from the root down to the group a card was chosen in, each after the separator,
// then the separator and the card code. Only the code names the card; the path tells which
// group a chooser opens on. "\ \" names no card in the root group.
#include <string>
#include <vector>

inline const std::string CardRefNone = "\\ \\";

// The text after the last occurrence of the reference's first character.
std::string CardRefCode(const std::string &Ref);
// The text before it: the separator and the group codes.
std::string CardRefPath(const std::string &Ref);
// The last element of the group path: the group the card was chosen in.
std::string CardRefGroup(const std::string &Ref);
// The non-empty elements of a group path, split at its first character.
std::vector<std::string> CardRefPathElements(const std::string &Path);
// The path, its first character and the code.
std::string CardRefMake(const std::string &Path, const std::string &Code);

#pragma once
// The person lists of a pack's card list: the lines of the text file for the monthly report
// (surname, name, patronymic and insurance number between TABs), and the persons of the
// corrective packs that the pack lacks.
#include <array>
#include <set>
#include <string>
#include <vector>

namespace pfr {

// One line a person in list order: TAB surname TAB name TAB patronymic TAB number TAB; the file
// ends each with CR LF.
std::vector<std::string> PersonTextLines(const std::vector<std::array<std::string, 4>> &Persons);

// The persons of the corrective packs' lists (TCrimUse::PersonListGet texts) whose insurance
// number Present lacks, each once: CR, then "(" number ") \"" names "\"" CR a person, the last
// CR taken off; empty when every one is present.
std::string MissingNamesOf(const std::vector<std::string> &PersonLists,
                           const std::set<std::string> &Present);

} // namespace pfr

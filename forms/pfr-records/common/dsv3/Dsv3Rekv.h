#pragma once
// The DSV-3 register's parameters: the rules of its checks that the parameters window runs,
// and the move of the register's person file along with a changed pack number.
#include <string>

namespace pfrrecords {

// The form of this register is valid up to August 2016: later periods are refused, August is
// asked about, earlier ones pass.
enum class TDsv3Period { Valid, Asked, Refused };
// MonthIndex counts from 0 (January).
TDsv3Period Dsv3PeriodOf(int Year, int MonthIndex);
// The check of the period with its boxes; true when the period may be kept.
bool Dsv3PeriodCheck(int Year, int MonthIndex);

// The person file of a pack: Folder + the pack number + "Spis.LXB".
std::string Dsv3PersonFile(const std::string &Folder, const std::string &Pack);
// Whether the pack number may become New: a number that changes onto an existing person
// file is refused with a box, since the rename never replaces a file.
bool PersonFileFree(const std::string &Folder, const std::string &Old, const std::string &New);
// Gives the person file of Old the name of New when the number changed. False, with a box,
// when the rename failed or would replace a file: the register keeps the old number.
bool PersonFileRename(const std::string &Folder, const std::string &Old, const std::string &New);

} // namespace pfrrecords

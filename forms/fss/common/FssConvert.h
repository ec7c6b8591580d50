#pragma once
// The kind change of the Form-4 editions on the kit's converter: a change removes the keys of
// the parts that the two editions do not share and tells the user what to look at; the
// editions give their pairs and the line that names what to check.
#include "forms/common/KindConverter.h"

#include <string>
#include <vector>

namespace fss {

struct TFssChange {
  std::string From, To;
  std::vector<std::string> Keys;     // removed, every item of each
  std::string SeeLine;               // "(см. ...)." of the notice; empty: the plain success text
  std::vector<TKindStep> Steps = {}; // before the removal
  std::string Notice = {};           // the success text in full, in place of the see line's
};

// Every change between two Form-4 kinds, once for the family.
const std::vector<TFssChange> &FssKindPairs();

// The table of the pairs that the lists offer, the lists as given. A document folder without
// Main.LXB has nothing to convert and changes its kind; a conversion that failed keeps the kind and
// says so (house decision 7). NothingNotice, when given, is said for a document without the file or
// its card (the kind changes), in place of the success text.
TKindTable FssChangeTable(std::vector<TKindList> Lists, const std::vector<TFssChange> &Changes,
                          const std::string &NothingNotice = {});

// The notices of a change whose values were not converted (the kind changes all the same): the
// 2015 and 2016 forms' words, and the 2017 forms'.
inline constexpr const char *FssNotConverted =
    "\rДанные не были преобразованы,\rно \"Вид документа\" изменен.\r\r"
    "Проверьте правильность заполнения документа!\r";
inline constexpr const char *FssNothingConverted =
    "\rДанные НЕ БЫЛИ преобразованы,\rно \"Вид документа\" изменен.\r\r"
    "Проверьте правильность заполнения документа!\r";

} // namespace fss

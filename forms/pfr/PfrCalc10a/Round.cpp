/*
 * Rounds the form's amounts in place once the user has agreed. ButtonRoundClick builds cell keys
 * from section, row and column and rounds the window's cells first, then the sums in the rows of
 * the 4.1 list; both go through WholeRoublesText. A cancelled question returns before the first
 * log line, with nothing changed.
 */
#include "forms/pfr/PfrCalc10a/Round.h"

#include "forms/pfr/PfrCalc10a/FormMain.h"
#include "forms/pfr/PfrCalc10a/Tables.h"
#include "forms/pfr/common/SectionList.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

namespace pfrcalc10a {

namespace {

// Rows of section 4.2 in roubles or heads; 423, 426 and 429 are shares.
const std::vector<std::string> Rows42Counted = {"421", "422", "424", "425", "427", "428"};

// These sections have no months or column B, so their cells are named in full and go straight to
// CellRound.
const char *const Singles[] = {"4_3_430_3", "4_3_431_3", "4_3_433_3", "4_4_435_3",
                               "4_4_436_3", "5_510_3",   "5_510_4",   "5_520_3",
                               "5_520_4",   "5_530_3",   "5_530_4"};

// The 4.1 list's sums: ВСЕГО, Предыдущий and the three months.
const char *const Sums41[] = {"П4_У", "П4_у", "П4_1", "П4_2", "П4_3"};

void CellRound(TFormMain &F, const std::string &Key) {
  if (F.Edit("Edit" + Key))
    F.CellSet(Key, WholeRoublesText(F.Cell(Key)));
}

// The five columns are tried for each row, and CellRound passes over a key without an edit box:
// row "4_421" with "_B" asks for "Edit4_421_B".
void RowCellsRound(TFormMain &F, const std::string &Row) {
  for (const char *column : {"_3", "_B", "_4", "_5", "_6"})
    CellRound(F, Row + column);
}

} // namespace

std::string WholeRoublesText(const std::string &Text) {
  return NumRulesDigits.StrOfFloat(0, NumRulesDigits.FloatOfStr(Text));
}

bool ButtonRoundClick(TFormMain &F) {
  if (MsgOKCancelTextLast("Внимание!", "Выполнить", "Отменить",
                          "\rВыполнить округление значений до целых рублей?\r") != mrOK)
    return false;
  LogWrite(0, "\"Округление\"...");
  for (const auto &[section, rows] :
       {std::pair{"1_", &Section1Rows()}, std::pair{"2_", &Rows2()}, std::pair{"3_", &Rows3()}})
    for (const std::string &row : *rows)
      RowCellsRound(F, section + row);
  // Row values are changed in a copy, so Replace is what puts them into the list; the other
  // columns return as they were.
  TRowStore &persons = F.List31->Store();
  for (int row = 0; row < persons.Count(); ++row) {
    TRowStore::TRow values = persons.Row(row);
    for (const char *key : Sums41) {
      std::string &v = values[size_t(persons.KeyIndex(key))];
      v = WholeRoublesText(v);
    }
    persons.Replace(row, values);
  }
  for (const std::string &row : Rows42Counted)
    RowCellsRound(F, "4_" + row);
  for (const char *key : Singles)
    CellRound(F, key);
  LogWrite(0, "\"Округление\" завершено");
  return true;
}

} // namespace pfrcalc10a

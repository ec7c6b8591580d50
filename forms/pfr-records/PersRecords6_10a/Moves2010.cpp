/*
 * A constant table for the register's two card moves, each row tying a button and its texts to the
 * test that picks the cards.
 */
#include "forms/pfr-records/PersRecords6_10a/Moves2010.h"

namespace persrecords6_10a {

using namespace pfrpacks;

// Built once, on the first call. Values are matched to fields by position, so keep their order;
// the tests also take the debt move as row 1.
const std::vector<TPackMoveRow> &PackMoveRows2010() {
  // clang-format off
  static const std::vector<TPackMoveRow> rows = {
      {TPackMove::Form62, "BitBtnMove", "СЗВ-6-2", "СЗВ-6-2", " СЗВ-6-1=", " СЗВ-6-2=",
       "\rВыполнить перемещение подходящих карточек\rв новую пачку СЗВ-6-2?\r",
       " Пачка СЗВ-6-2 (", CardFitsForm62, "СЗВ-6-2", {"СЗВ-6-1"},
       "", "\r", true, true, true},
      {TPackMove::Debt, "BitBtnDolg", "Неоплаченные долги", "\"Неоплаченные долги\"", " ОСТАВИТЬ=",
       " ПЕРЕМЕЩАТЬ=",
       "\rВыполнить перемещение подходящих карточек\rв новую пачку \"Неоплаченные долги\"?\r",
       " Пачка \"Неоплаченные долги\" (Dolg", CardIsUnpaidDebt2010, "СЗВ-6-1", {"СЗВ-6-1", "СЗВ-6-2"},
       "", " ", true, true, true},
  };
  // clang-format on
  return rows;
}

} // namespace persrecords6_10a

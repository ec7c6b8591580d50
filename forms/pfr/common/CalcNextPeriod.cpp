/*
 * Moves a calculation's window to its next period by filling a TNextPeriodHost and handing it to
 * NextPeriodRun. Apply sets the period, and in the full run also the year and the correction
 * fields; Values reads and writes the edits; After carries the totals held in the row stores,
 * which the edits' carry does not reach. The in-year run uses the same parts with an edition whose
 * steps stay inside one year.
 */
#include "forms/pfr/common/CalcNextPeriod.h"

#include "forms/common/NextPeriod.h"
#include "forms/pfr/common/CalcForm.h"
#include "framework/output/HeadVar.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"

#include <QComboBox>
#include <QLineEdit>

namespace pfr {

namespace {

// The section 1 columns whose opening balance, row 100, is normalised at a new year.
const std::vector<std::string> All = {"2a", "3", "4", "5", "6", "7"};

} // namespace

// With Prefix "R2S" and row "200" the key R2S200K3b takes the value of R2S200K3. Each such key has
// to exist in the store, as its index is used directly. The row is edited as a copy and put back
// once by Replace.
void StoreCarry(TRowStore &Store, const std::string &Prefix, const std::vector<std::string> &Rows,
                bool NewYear) {
  for (int row = 0; row < Store.Count(); ++row) {
    TRowStore::TRow values = Store.Row(row);
    for (const std::string &r : Rows) {
      const int prev = Store.KeyIndex(Prefix + r + "K3b");
      values[size_t(prev)] = NewYear ? "0.00" : Store.Value(row, Prefix + r + "K3");
    }
    Store.Replace(row, values);
  }
}

void PersonsCarry(TRowStore &Store, const std::string &Total, const std::string &Previous) {
  for (int row = 0; row < Store.Count(); ++row) {
    TRowStore::TRow values = Store.Row(row);
    values[size_t(Store.KeyIndex(Previous))] = Store.Value(row, Total);
    Store.Replace(row, values);
  }
}

static void PeriodSelect(TCalcForm &F, const TPeriodMove &Move) {
  F.ComboBoxPeriod->setCurrentIndex(ComboCodeFind(F.ComboBoxPeriod, Move.To.Code));
}

bool CalcNextPeriodRun(const TNextPeriodEdition &Edition, TCalcForm &F,
                       const std::vector<std::string> &Rows21,
                       const std::vector<std::string> &Rows24) {
  TNextPeriodHost host = NextPeriodHostOf(F.ComboBoxPeriod, F.EditYear);
  // Kept by value, because the lambda that replaces host.Apply still calls it for a new year.
  const auto apply = host.Apply;
  host.Apply = [&F, apply](const TPeriodMove &Move) {
    // Within the year the year field stays as typed; the new year takes the field's rule.
    if (Move.NewYear) {
      apply(Move);
      F.EditYearExit();
    } else
      PeriodSelect(F, Move);
    TextSet(F.EditNumKorrect, "");
    F.EditNumKorrectExit();
    F.ComboBoxKorrTip->setCurrentIndex(ComboCodeFind(F.ComboBoxKorrTip, ""));
  };
  host.Values = CarryValuesOfEdits(&F, "Edit");
  // Rows21 and Rows24 are held by reference, so this hook must not outlive the call; the in-year
  // run copies its rows instead.
  host.After = [&F, &Rows21, &Rows24](const TPeriodMove &Move) {
    if (Move.NewYear)
      for (const std::string &c : All)
        CellMoneyNormalize(F.Edit("Edit" + Section1Key("100", c)));
    StoreCarry(F.List21->Store(), "R2S", Rows21, Move.NewYear);
    StoreCarry(F.List24->Store(), "R24S", Rows24, Move.NewYear);
    TRowStore &students = F.List5->Store();
    for (int row = 0; row < students.Count(); ++row) {
      TRowStore::TRow values = students.Row(row);
      // The two keys differ only in the case of the last letter: "R5_у" is the previous period,
      // "R5_У" the total.
      values[size_t(students.KeyIndex("R5_у"))] =
          Move.NewYear ? "0.00" : students.Value(row, "R5_У");
      students.Replace(row, values);
    }
    const auto lines = [&F](const char *Name) {
      TPackRegister *r = F.RegisterOf(Name);
      // An absent register, or one without a Lines callback, counts as empty and brings up no
      // message.
      return r && r->Lines ? r->Lines() : 0;
    };
    if (lines("Ihod") > 0)
      MsgOKTextLast("Внимание!", "Да",
                    "\rВ разделе 2.5.1 сохранены старые пачки!\r\rЕсли пачки НУЖНЫ,\rне "
                    "забудьте изменить их нумерацию.\r\rЕсли пачки НЕ НУЖНЫ, удалите их "
                    "самостоятельно.\r");
    if (lines("Kard") > 0 || lines("Krkt") > 0)
      MsgOKTextLast("Внимание!", "Да",
                    "\rВ разделе 2.5.2 сохранены старые\r\"Корректирующие\" / \"Отменяющие\" "
                    "пачки!\r\rУдалите их самостоятельно.\r");
  };
  return ::NextPeriodRun(Edition, host);
}

TNextPeriodEdition CalcNextPeriodInYear(TNextPeriodEdition Wording,
                                        const std::vector<std::string> &Columns) {
  using W = TCarryWhen;
  using A = TCarryAct;
  TNextPeriodEdition e = std::move(Wording);
  // The year's last period has no successor: the next year is the next edition's.
  for (const auto &[from, to] : {std::pair{"03", "06"}, {"06", "09"}, {"09", "12"}})
    e.Steps.push_back({from, 0, 0, to, 0});
  e.Carry = {
      {W::InYear, "1_11B_*", A::Copy, {"1_110_*"}, "", Columns},
      {W::InYear, "1_14B_*", A::Copy, {"1_140_*"}, "", Columns},
      {W::InYear, "R33s*k3b", A::Copy, {"R33s*k3"}, "", {"331", "332", "333", "334", "335", "336"}},
  };
  return e;
}

bool CalcNextPeriodInYearRun(const TNextPeriodEdition &Edition, TCalcForm &F,
                             const std::vector<std::string> &Rows2) {
  TNextPeriodHost host = NextPeriodHostOf(F.ComboBoxPeriod, F.EditYear);
  // The move stays within the year: the year field keeps its text as typed.
  host.Apply = [&F](const TPeriodMove &Move) { PeriodSelect(F, Move); };
  host.Values = CarryValuesOfEdits(&F, "Edit");
  host.After = [&F, Rows2](const TPeriodMove &) {
    // The last argument is false because no step of this edition leaves the year, so the totals
    // are copied and not reset.
    StoreCarry(F.List21->Store(), "R2S", Rows2, false);
    PersonsCarry(F.List31->Store(), "R31_У", "R31_у");
  };
  return ::NextPeriodRun(Edition, host);
}

} // namespace pfr

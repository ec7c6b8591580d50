#include "forms/pfr/PfrCalc15a/NextPeriod.h"

#include "forms/common/NextPeriod.h"
#include "forms/pfr/PfrCalc15a/FormMain.h"
#include "forms/pfr/PfrCalc15a/Tables.h"
#include "framework/output/HeadVar.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"

#include <QComboBox>
#include <QLineEdit>

namespace pfrcalc15a {

namespace {

using W = TCarryWhen;
using A = TCarryAct;

const std::vector<std::string> Accrual = {"2a", "5", "6", "7"};
const std::vector<std::string> All = {"2a", "3", "4", "5", "6", "7"};
const std::vector<std::string> Rows22 = {"220", "221", "223", "224", "225"};
const std::vector<std::string> Rows23 = {"230", "231", "233", "234", "235"};

// The window's fields: the previous-period rows of section 1 and of sections 2.2 and 2.3.
const TNextPeriodEdition &Edition() {
  static const TNextPeriodEdition e = [] {
    TNextPeriodEdition e;
    e.Steps = {{"03", 0, 0, "06", 0},
               {"06", 0, 0, "09", 0},
               {"09", 0, 0, "12", 0},
               {"12", 2014, 2015, "03", 1}};
    e.Carry = {
        {W::InYear, "1_11B_*", A::Copy, {"1_110_*"}, "", Accrual},
        {W::InYear, "1_14B_*", A::Copy, {"1_140_*"}, "", All},
        {W::InYear, "R22s*k3b", A::Copy, {"R22s*k3"}, "", Rows22},
        {W::InYear, "R23s*k3b", A::Copy, {"R23s*k3"}, "", Rows23},
        {W::NewYear, "1_100_*", A::Copy, {"1_150_*"}, "", All},
        {W::NewYear, "1_11B_*", A::Set, {}, "0.00", Accrual},
        {W::NewYear, "1_14B_*", A::Set, {}, "0.00", All},
        {W::NewYear, "R22s*k3b", A::Set, {}, "0.00", Rows22},
        {W::NewYear, "R23s*k3b", A::Set, {}, "0.00", Rows23},
    };
    return e;
  }();
  return e;
}

// Every row of a store: the previous-period key of each row takes its total, or "0.00".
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

} // namespace

bool NextPeriodRun(TFormMain &F) {
  TNextPeriodHost host = NextPeriodHostOf(F.ComboBoxPeriod, F.EditYear);
  const auto apply = host.Apply;
  host.Apply = [&F, apply](const TPeriodMove &Move) {
    apply(Move);
    F.EditYearExit();
    TextSet(F.EditNumKorrect, "");
    F.EditNumKorrectExit();
    F.ComboBoxKorrTip->setCurrentIndex(ComboCodeFind(F.ComboBoxKorrTip, ""));
  };
  host.Values = CarryValuesOfEdits(&F, "Edit");
  host.After = [&F](const TPeriodMove &Move) {
    if (Move.NewYear)
      for (const std::string &c : All)
        EditAmountNormalize(F.Edit("Edit" + Section1Key("100", c)));
    StoreCarry(F.List21->Store(), "R2S", Rows21(), Move.NewYear);
    StoreCarry(F.List24->Store(), "R24S", Rows24(), Move.NewYear);
    TRowStore &students = F.List5->Store();
    for (int row = 0; row < students.Count(); ++row) {
      TRowStore::TRow values = students.Row(row);
      values[size_t(students.KeyIndex("R5_у"))] =
          Move.NewYear ? "0.00" : students.Value(row, "R5_У");
      students.Replace(row, values);
    }
    const auto lines = [&F](const char *Name) {
      TPackRegister *r = F.RegisterOf(Name);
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
  return ::NextPeriodRun(Edition(), host);
}

} // namespace pfrcalc15a

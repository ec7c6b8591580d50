// The calculation's next reporting period: the year-to-date columns become the previous
// period's, the year-to-date ones previous period plus quarter, the quarter's figures stay as
// the new quarter's start; at the turn of the year the previous period starts from zero.
#include "forms/common/NextPeriod.h"
#include "forms/fns/InsuranceContrib17a/FormMain.h"
#include "forms/fns/InsuranceContrib17a/HeadVar.h"
#include "forms/fns/InsuranceContrib17a/Raz1P1.h"
#include "forms/fns/InsuranceContrib17a/Raz3.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace insurancecontrib17a {

namespace {

const char *const Appendix2Rows[] = {"010", "020", "030", "040", "050", "051", "052",
                                     "053", "054", "060", "070", "080", "090"};

// Column b of every appendix 2 row takes column y, or its zero in a new year.
TCarryTable Appendix2Carry() {
  std::vector<std::string> rows(std::begin(Appendix2Rows), std::end(Appendix2Rows));
  return {{.When = TCarryWhen::InYear,
           .Target = "*b",
           .Act = TCarryAct::Copy,
           .Sources = {"*y"},
           .Rows = rows},
          {.When = TCarryWhen::NewYear,
           .Target = "*b",
           .Act = TCarryAct::ZeroOf,
           .Sources = {"*y"},
           .Rows = rows}};
}

// Appendix 1 entries: B from Y (its zero in a new year); then the amounts' Y := B + Q, the
// counts keeping theirs.
TCarryTable Appendix1Carry() {
  std::vector<std::string> all, amounts;
  for (const TP1Row &r : P1Rows) {
    const std::string prefix = "R1P1" + StrOfInt(r.Sub) + r.Part;
    all.push_back(prefix);
    if (!r.Count)
      amounts.push_back(prefix);
  }
  return {{.When = TCarryWhen::InYear,
           .Target = "*B",
           .Act = TCarryAct::Copy,
           .Sources = {"*Y"},
           .Rows = all},
          {.When = TCarryWhen::NewYear,
           .Target = "*B",
           .Act = TCarryAct::ZeroOf,
           .Sources = {"*Y"},
           .Rows = all},
          {.Target = "*Y", .Act = TCarryAct::Add, .Sources = {"*B", "*Q"}, .Rows = amounts}};
}

const TCarryTable Appendix9Carry = {
    {.When = TCarryWhen::InYear, .Target = "R1P9sB", .Act = TCarryAct::Copy, .Sources = {"R1P9sY"}},
    {.When = TCarryWhen::NewYear,
     .Target = "R1P9sB",
     .Act = TCarryAct::ZeroOf,
     .Sources = {"R1P9sY"}},
    {.Target = "R1P9sY", .Act = TCarryAct::Add, .Sources = {"R1P9sB", "R1P9sQ"}}};

TCarryValues EntryValues(TRowStore &Store, int Row) {
  return {[&Store, Row](const std::string &Key) { return Store.Value(Row, Key); },
          [&Store, Row](const std::string &Key, const std::string &Value) {
            Store.ValueSet(Row, Key, Value);
          }};
}

const TNextPeriodEdition NextPeriod = {
    .Steps = {{"21", 0, 2018, "31", 0},
              {"31", 0, 2018, "33", 0},
              {"33", 0, 2018, "34", 0},
              {"34", 0, 2017, "21", 1}},
    .Wording = TPeriodWording::Named,
    .NoPeriodText = "",
    .MessageCaption = "Сообщение",
    .MessageButton = "OK",
    .Rules = NumRulesStandard,
};

} // namespace

void TFormMain::BitBtnPeriodClick() {
  QComboBox *period = Sender->Fields.Combo("ComboBoxPeriod");
  TNextPeriodHost host = NextPeriodHostOf(period, Sender->Fields.Edit("EditYear"));
  int end = 0;
  const auto apply = host.Apply;
  host.Apply = [this, apply, &end](const TPeriodMove &Move) {
    std::string month;
    THeadVar::PeriodEndMonth(Move.From.Code, month);
    end = IntOfStr(month);
    TextSet(Sender->Fields.Edit("EditNum"), "0");
    ChangedMark();
    apply(Move);
    // Appendix 1 goes first, before appendix 2 and the notices of appendices 5 and 6.
    const TCarryTable appendix1 = Appendix1Carry();
    for (int row = 0; row < ListsR1P1->Count(); ++row)
      CarryApply(appendix1, Move.NewYear, EntryValues(*ListsR1P1, row));
  };
  host.Values = CarryValuesOfEdits(this, "EditR1P2s");
  const TCarryTable appendix2 = Appendix2Carry();
  const TNextPeriodEdition edition = [&] {
    TNextPeriodEdition e = NextPeriod;
    e.Carry = appendix2;
    return e;
  }();
  host.After = [this, &end](const TPeriodMove &Move) {
    for (const char *row :
         {"020", "030", "040", "050", "051", "052", "053", "054", "060", "070", "080"})
      R1P2ColumnY(row);
    R1P2Row090();
    for (const char *n : {"5", "6"})
      if (static_cast<QCheckBox *>(Field(std::string("CheckBoxR1P") + n + "ok"))->isChecked())
        MsgOKTextLast("Внимание!", "Продолжить",
                      std::string("\rРаздел 1. Приложение ") + n + "\rНЕ ИЗМЕНЕНО! Проверьте!\r");
    for (int row = 0; row < ListsR1P9->Count(); ++row)
      CarryApply(Appendix9Carry, Move.NewYear, EntryValues(*ListsR1P9, row));
    std::string next;
    THeadVar::PeriodEndMonth(Move.To.Code, next);
    const int endNext = IntOfStr(next);
    const std::string endText = StrOfInt(end);
    for (int row = 0; row < ListsR3->Count(); ++row) {
      if (NumStrIsZero(ListsR3->Value(row, "R3_Korr")))
        ListsR3->ValueSet(row, "R3_YMD", "");
      // Every row counts here, those of months outside the old quarter too: their category
      // goes on with the card.
      TRowGroup all = MonthGroup(&endText);
      all.Shown = {};
      TRowStore months(std::move(all));
      std::vector<std::string> texts;
      for (const char *key :
           {"R3_Q_Month", "R3_Q_Ctgr", "R3_Q_Sum", "R3_Q_OPS", "R3_Q_Dgp", "R3_Q_Vzn"})
        texts.push_back(ListsR3->Value(row, key));
      months.LoadTexts(texts);
      std::vector<TCategorySums> categories = MonthCategories(months, end);
      for (TCategorySums &c : categories)
        for (size_t k = 0; k < 4; ++k)
          c.Amounts[k] = Move.NewYear ? NumStrSub(c.Amounts[k], c.Amounts[k])
                                      : NumStrSum4(c.Amounts[k], c.Amounts[4 + k], c.Amounts[8 + k],
                                                   c.Amounts[12 + k]);
      // Months outside the old quarter are dropped: they belong to no period of the new one.
      const std::string nextText = StrOfInt(endNext);
      TRowStore next(MonthGroup(&nextText));
      MonthRowsPut(next, categories, endNext);
      const std::vector<std::string> out = next.SaveTexts('\t');
      const char *const keys[] = {"R3_Q_Month", "R3_Q_Ctgr", "R3_Q_Sum",
                                  "R3_Q_OPS",   "R3_Q_Dgp",  "R3_Q_Vzn"};
      for (size_t k = 0; k < 6; ++k)
        ListsR3->ValueSet(row, keys[k], out[k]);
    }
  };
  NextPeriodRun(edition, host);
}

} // namespace insurancecontrib17a

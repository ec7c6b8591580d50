/*
 * Supplies the tariff page of the 2012 order: its table head and its two groups of rows, pension
 * and medical. CalcGroups21Early makes the twelve pension rows 201 to 233 by crossing four names
 * with three person groups through ByAge, then appends the caller's rows from 240 on. The medical
 * group is a fixed list closed by the caller's last row. Texts that both groups word alike are
 * kept once, as constants.
 */
#include "forms/pfr/common/CalcPrintEarly.h"

namespace pfr {

namespace {

const char *const Older = "1966 г.р. и старше";
const char *const Younger = "1967 г.р. и моложе";
const char *const Foreign = "иностранные граждане и лица без гражданства, временно "
                            "проживающие/пребывающие на территории РФ";
// Names rows 201 to 203 and row 271 alike, so a change of wording here shows in both groups;
// Deducted and Above are shared in the same way.
const char *const Paid = "Сумма выплат и иных вознаграждений, начисленных в пользу физических "
                         "лиц, в соответствии со статьей 7 Федерального закона от 24.07.2009 "
                         "№212-ФЗ и в соответствии с межгосударственными соглашениями";
const char *const Deducted = "Сумма расходов, принимаемых к вычету, в соответствии с частью 7 "
                             "статьи 8 Федерального закона от 24.07.2009 №212-ФЗ";
const char *const Above = "Суммы, превышающие предельную величину базы для начисления "
                          "страховых взносов, установленную статьей 8 Федерального закона от "
                          "24.07.2009 №212-ФЗ";

// Three rows of one name by person group: the Group-th of the four groups of rows 201 to 233.
std::vector<TCalcRow21> ByAge(int Group, const char *Name) {
  // Three codes to a group, in the order of parts below. Group must be 0 to 3: group 2 with i = 1
  // is entry 7, "222", for the younger persons.
  static const char *const rows[] = {"201", "202", "203", "211", "212", "213",
                                     "221", "222", "223", "231", "232", "233"};
  const char *const parts[] = {Older, Younger, Foreign};
  std::vector<TCalcRow21> r;
  for (int i = 0; i < 3; ++i) {
    const char *c = rows[Group * 3 + i];
    r.push_back({c, c, Name, false, parts[i]});
  }
  return r;
}

} // namespace

// Not used by CalcGroups21Early itself: callers put these names into the rows they pass. The
// header's extern declaration must stay visible here, because a const at namespace scope is
// otherwise private to its file.
const char *const CalcBase240Early = "База для начисления страховых взносов на обязательное "
                                     "пенсионное страхование";
const char *const CalcCharged250Early = "Начислено страховых взносов на обязательное пенсионное "
                                        "страхование";

TCalcGroups21 CalcGroups21Early(const std::vector<TCalcRow21> &Pension240,
                                const TCalcRow21 &Medical276) {
  std::vector<TCalcRow21> pension;
  // The index is the Group passed to ByAge, so the order must match the codes: 201, 211, 221, 231.
  // The second name is written out here because row 272 words its own differently, citing parts 1
  // and 2 of the article.
  const char *const names[] = {Paid,
                               "Суммы, не подлежащие обложению страховыми взносами в "
                               "соответствии со статьей 9 Федерального закона от 24.07.2009 "
                               "№212-ФЗ и в соответствии с межгосударственными соглашениями",
                               Deducted, Above};
  for (int g = 0; g < 4; ++g) {
    const std::vector<TCalcRow21> rows = ByAge(g, names[g]);
    pension.insert(pension.end(), rows.begin(), rows.end());
  }
  pension.insert(pension.end(), Pension240.begin(), Pension240.end());
  return {{"На обязательное пенсионное страхование", pension},
          {"На обязательное медицинское страхование",
           {{"271", "271", Paid},
            {"272", "272",
             "Суммы, не подлежащие обложению страховыми взносами в соответствии с частями 1, 2 "
             "статьи 9 Федерального закона от 24.07.2009 №212-ФЗ и в соответствии с "
             "межгосударственными соглашениями"},
            {"273", "273", Deducted},
            {"274", "274", Above},
            {"275", "275",
             "База для начисления страховых взносов на обязательное медицинское страхование "
             "(с.271-с.272-с.273-с.274)"},
            Medical276}}};
}

// Both head rows and Columns must add up to the same width, 9667: the 3402 cell of the first row
// spans the three months of 1134 below it. The first three cells are continued in the second row
// by Under with the same widths.
const THeader CalcHeader21Early{
    .Size = 12,
    .Rows = {{{4564, "Наименование показателя", 1},
              {567, "Код строки", 1},
              {1134, "Всего с начала расчетного периода", 1},
              {3402, "В том числе за последние три месяца отчетного периода"}},
             {Under(4564),
              Under(567),
              Under(1134),
              {1134, "1 месяц"},
              {1134, "2 месяц"},
              {1134, "3 месяц"}}},
    .Columns = {4564, 567, 1134, 1134, 1134, 1134}};

} // namespace pfr

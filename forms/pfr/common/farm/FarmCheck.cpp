/*
 * Makes the rules that an edition's report check is built from, and runs the finished table. The
 * makers mostly just describe: fields, ticks, list counts and totals are read inside the lambdas,
 * when the table runs. A rule with a single test uses Fails, while one that gathers several lines
 * or writes a field uses Walk and calls Report itself. The lambdas hold the form by reference and
 * their other arguments by value, so a table must not outlive its form. Order counts, because some
 * rules tidy the text that later ones compare.
 */
#include "forms/pfr/common/farm/FarmCheck.h"

#include "forms/common/Host.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "framework/ui/LxText.h"

#include <QLineEdit>

#include <algorithm>

namespace pfrfarm {

namespace {

using K = TCheckKind;

const char *const TitlePage = "TabSheetMain";
const char *const GridPage = "TabSheetR1";

// The break stands in front, so lines can be appended straight after a heading; the caller adds
// the closing break.
std::string ColumnLine(const std::string &Column) { return "\rстолбец " + Column + ":  "; }

} // namespace

// The trim in Before is what makes a field of blanks count as empty in Fails.
TCheckRule FarmNeed(const std::string &Page, const std::string &Field, const std::string &Text,
                    const std::string &Caption) {
  return {.Kind = K::Refusal,
          .Text = Text,
          .Fails = CheckEmpty(Field),
          .Target = CheckAt(Page, Field),
          .Before = CheckTrim(Field),
          .Caption = Caption};
}

TCheckTable FarmHeadNamesNeeded(const std::string &Page) {
  return {FarmNeed(Page, "EditNamePlatF", "\rНе указана \"Фамилия\"!\r"),
          FarmNeed(Page, "EditNamePlatI", "\rНе указано \"Имя\"!\r"),
          FarmNeed(Page, "EditNamePlatO", "\rНе указано \"Отчество\"!\r")};
}

TCheckTable FarmSignerNeeded(const std::string &Page) {
  return {FarmNeed(Page, "EditNamePlat0", "\rНе указана \"Фамилия плательщика\"!\r"),
          FarmNeed(Page, "EditNamePlat1", "\rНе указано \"Имя плательщика\"!\r"),
          FarmNeed(Page, "EditNamePlat2", "\rНе указано \"Отчество плательщика\"!\r"),
          FarmNeed(Page, "EditDatePlat", "\rНе указана \"Дата заполнения\"!\r")};
}

// The telephone rule is written out because FarmNeed makes refusals only, and a missing number is
// just a warning. The count comparison stands last, after the rule that the count is filled in at
// all.
TCheckTable FarmPayerCodesNeeded07(TFarmMain &F, const std::string &Page, size_t Members) {
  return {FarmNeed(Page, "EditOGRNIP", "\rНе указан \"ОГРН\"!\r"),
          FarmNeed(Page, "EditSNILS",
                   "\rНе указан \"Страховой номер индивидуального лицевого счета\"!\r"),
          {.Kind = TCheckKind::Warning,
           .Text = "\rНе указан \"Номер телефона\"!\r",
           .Fails = CheckEmpty("EditNumTel"),
           .Target = CheckAt(Page, "EditNumTel"),
           .Before = CheckTrim("EditNumTel")},
          FarmNeed(Page, "EditINN", "\rНе указан \"ИНН\"!\r"),
          FarmNeed(Page, "EditOKATO", "\rНе указан \"Код по ОКАТО\"!\r"),
          FarmNeed(Page, "EditOKVED", "\rНе указан \"Код по ОКВЭД\"!\r"),
          FarmNeed(Page, "EditYearBorn", "\rНе указан \"Год рождения\"!\r"),
          FarmNeed(Page, "EditNumber",
                   "\rНе указано \"Количество членов крестьянского (фермерского) хозяйства\"!\r"),
          FarmMemberCount(F, "EditNumber", Members)};
}

TCheckRule FarmSignerKindNeeded(const std::string &Page) {
  return {.Kind = TCheckKind::Refusal,
          .Text = "\rНе указан \"Категория плательщика\"\r",
          .Fails = CheckNoSelection("ComboBoxPlat"),
          .Target = CheckAt(Page, "ComboBoxPlat"),
          .Caption = "Внимание!"};
}

// Copies the rules part by part, so the order of the arguments becomes the order of the table.
TCheckTable FarmRulesJoin(std::initializer_list<TCheckTable> Parts) {
  TCheckTable all;
  for (const TCheckTable &p : Parts)
    all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The text comes from TextOf because both numbers are known only when the check runs. The user is
// sent to the title page, so Field has to be on that page.
TCheckRule FarmMemberCount(TFarmMain &F, const std::string &Field, size_t List) {
  return {.Kind = K::Refusal,
          .Fails =
              [&F, Field, List](TCheckRun &R) {
                return IntOfStr(R.Text(Field)) != F.List(List).Store().Count();
              },
          .Target = CheckAt(TitlePage, Field),
          .TextOf =
              [&F, Field, List](TCheckRun &R) {
                return "\rЗначение \"Количество членов КФХ\" = \"" +
                       StrOfInt(IntOfStr(R.Text(Field))) + "\",\rа записей в Разделе 2.2 = \"" +
                       StrOfInt(F.List(List).Store().Count()) +
                       "\"\r\rЗначения должны совпадать!\r";
              }};
}

// Adding PerPage - 1 before the integer division rounds up: with 20 lines to a page, 40 lines give
// 59 / 20 = 2 pages, 41 give 60 / 20 = 3, and an empty list gives 19 / 20 = 0. With Fixed 3, a
// ticked list of 41 lines and one ticked Single list the result is 3 + 3 + 1 = 7. PerPage must be
// above zero.
int FarmPageCount(TFarmMain &F, int Fixed, const std::vector<size_t> &Lists, int PerPage,
                  const std::vector<size_t> &Single) {
  int pages = Fixed;
  for (size_t l : Lists)
    if (F.Ticked(l))
      pages += (F.List(l).Store().Count() + PerPage - 1) / PerPage;
  for (size_t l : Single)
    pages += F.Ticked(l) ? 1 : 0;
  return pages;
}

TCheckRule FarmPageRecount(TFarmMain &F, const std::string &Field, int Fixed,
                           std::vector<size_t> Lists, int PerPage, int Width,
                           std::vector<size_t> Single) {
  return {.Before = CheckTrim(Field),
          .Walk = [&F, Field, Fixed, Lists, PerPage, Width, Single](TCheckRun &R) {
            const int pages = FarmPageCount(F, Fixed, Lists, PerPage, Single);
            // The counts are compared as numbers, so a typed "7" is left alone even where Width
            // would write "007".
            if (pages == IntOfStr(R.Text(Field)))
              return;
            const std::string text = StrPadLeft(StrOfInt(pages), '0', Width);
            // Quietly is an optional hook of the run; without one the field is written directly.
            // The text is put before the notice, which tells of a change already made.
            R.Quietly ? R.Quietly([&] { F.TextPut(Field, text); }) : F.TextPut(Field, text);
            R.Report({.Kind = K::Notice,
                      .Text = "\rКоличество страниц установлено в \"" + text + "\"\r",
                      .Caption = "Внимание"});
          }};
}

// The pairs that differ are gathered into one text, so the user gets a single warning however many
// columns are wrong. No difference means no report.
TCheckRule FarmRowAgainstTotals(TFarmMain &F, const std::string &Row, size_t List,
                                std::vector<TFarmTotalCell> Cells) {
  return {.Walk = [&F, Row, List, Cells](TCheckRun &R) {
    std::string text;
    for (const TFarmTotalCell &c : Cells) {
      const std::string value = F.Cell(Row, c.Column);
      const std::string total = F.List(List).Total(c.ListColumn);
      if (NumStrCompare(value, total) != 0)
        text += c.Title + "\r" + value + " <> " + total + "\r";
    }
    if (text.empty())
      return;
    // The way back is the row's button, whose name is built from column "2" whichever column
    // differs.
    TCheckTarget back{.Pages = {GridPage}, .Focus = {"Button" + F.CellKey(Row, "2")}};
    R.Report(
        {.Kind = K::Warning, .Text = text, .Target = back, .List = true, .Caption = "Внимание"});
  }};
}

// Recomputes the row from the cells as they are now and only compares; nothing is written back. An
// empty result means that the row agrees or that its rule is of a kind not checked here, and
// FarmRuleCheck then reports nothing.
std::string FarmRuleLines(TFarmMain &F, const std::string &Row, bool Bare) {
  const TFarmRowRule *rule = F.RuleOf(Row);
  if (!rule || rule->Op == TFarmRowOp::ListTotals || rule->Op == TFarmRowOp::Copy ||
      rule->Op == TFarmRowOp::Compute)
    return {};
  const TLxNumRules &n = F.Edition.Rules;
  std::string lines;
  for (const std::string &c : F.Edition.Grid.Columns) {
    // A fixed cell of the row has nothing to compare; fixed operand cells are likewise left out of
    // a sum below.
    if (F.Fixed(Row, c))
      continue;
    std::string computed, operands;
    // A difference takes exactly the first two rows of From, so such a rule must name at least
    // two.
    if (rule->Op == TFarmRowOp::Diff) {
      const std::string a = F.Cell(rule->From[0], c), b = F.Cell(rule->From[1], c);
      computed = n.NumStrSub(a, b);
      operands = a + "-" + b;
    } else
      for (const std::string &from : rule->From) {
        if (F.Fixed(from, c))
          continue;
        const std::string v = F.Cell(from, c);
        // The first operand is taken as it stands and later ones are added to it. Operands 100 and
        // 50 give 150 and "100+50", so a cell holding 140 in column 3 yields "столбец 3:  140 <>
        // 150 (100+50)".
        computed = computed.empty() && operands.empty() ? v : n.NumStrAdd(computed, v);
        operands += (operands.empty() ? "" : "+") + v;
      }
    const std::string value = F.Cell(Row, c);
    if (NumStrCompare(value, computed) != 0)
      lines += ColumnLine(c) + value + " <> " + computed + (Bare ? "" : " (" + operands + ")");
  }
  return lines;
}

// The lines are worked out when the rule runs, so they reflect changes made by earlier rules.
// InfoList also decides whether a caption is passed.
TCheckRule FarmRuleCheck(TFarmMain &F, const std::string &Row, const std::string &Head,
                         bool InfoList) {
  return {.Walk = [&F, Row, Head, InfoList](TCheckRun &R) {
    const std::string lines = FarmRuleLines(F, Row);
    if (lines.empty())
      return;
    TCheckTarget back{.Pages = {GridPage}, .Focus = {"Button" + F.CellKey(Row, "2")}};
    R.Report({.Kind = K::Warning,
              .Text = Head + lines + "\r",
              .Target = back,
              .List = InfoList,
              .Caption = InfoList ? "Внимание" : ""});
  }};
}

// Without the padding "950" would rank above "1200", since texts compare from the left; as "0950"
// it ranks below. This matches the numeric order only for unsigned amounts with the same number of
// decimals. Equal texts, two empty ones included, are not above.
bool FarmAccruedAbovePaid(const std::string &Accrued, const std::string &Paid) {
  const size_t width = std::max(Accrued.size(), Paid.size());
  return StrPadLeft(Accrued, '0', int(width)) > StrPadLeft(Paid, '0', int(width));
}

TCheckRule FarmAccruedOverPaid(const std::string &Page, const std::string &Accrued,
                               const std::string &Paid, const std::string &Text) {
  return {
      .Kind = K::Warning,
      .Text = Text,
      .Fails = [Accrued,
                Paid](TCheckRun &R) { return FarmAccruedAbovePaid(R.Text(Accrued), R.Text(Paid)); },
      .Target = CheckAt(Page, Accrued),
      .Caption = "Внимание"};
}

// The first rule has no test, only the tidying, and must stay ahead of the two comparisons: they
// compare texts, so the four amounts have to be in one form by then.
TCheckTable FarmSzv6SumsChecked(TFarmMain &F, const std::string &Page) {
  return {
      {.Before =
           [&F](TCheckRun &R) {
             for (const char *name : {"EditSN", "EditNN", "EditSU", "EditNU"}) {
               R.Trim(name);
               EditAmountNormalize(F.Edit(name));
             }
           }},
      FarmAccruedOverPaid(Page, "EditSN", "EditSU",
                          "\r\"Начислено\" больше, чем \"Уплачено\"\rпо страховой части!\r"),
      FarmAccruedOverPaid(Page, "EditNN", "EditNU",
                          "\r\"Начислено\" больше, чем \"Уплачено\"\rпо накопительной части!\r")};
}

// Walks the list as displayed, since the message and the way back name the displayed line, while
// the dates are read by the row behind it. A line with no row is skipped. The start is tested
// before the end, and an empty date fails because its first four characters cannot equal the year.
TCheckRule FarmMemberYears(TFarmMain &F, size_t List, const std::string &Page,
                           const std::string &StartKey, const std::string &EndKey) {
  return {.Walk = [&F, List, Page, StartKey, EndKey](TCheckRun &R) {
    TFarmList &list = F.List(List);
    TLxColLi &l = list.List();
    // The document's year as the check took it, not the field as it has been padded since.
    const std::string year = F.Host.Globals().Year;
    for (int line = 0; line < l.ListBox->Lines.Count(); ++line) {
      const int row = l.RowOfLine(line);
      if (row < 0)
        continue;
      std::string what;
      if (StrLeft(list.Value(row, StartKey), 4) != year)
        what = "\r\"Дата начала периода\" указана неверно!";
      else if (StrLeft(list.Value(row, EndKey), 4) != year)
        what = "\r\"Дата окончания периода\" указана неверно!";
      if (what.empty())
        continue;
      R.Report({.Kind = K::Refusal,
                .Text = "\rРаздел 2. Строка " + StrOfInt(line + 1) + what +
                        "\rГод должен быть: " + year + "!\r",
                .Target = {.Pages = {Page}, .List = &l, .Line = line},
                .Caption = "Внимание!"});
      // One refusal is enough: the walk ends at the first wrong line, and a further one shows up
      // on the next check.
      return;
    }
  }};
}

// With an empty list and Filled110 true both rules fail, so two questions can follow each other.
// Filled110 is called only when the list is empty. The list's address is taken while the table is
// built, so the list must already exist then.
TCheckTable FarmMembersNeeded(TFarmMain &F, size_t List, const std::string &Page,
                              const std::string &Text110, std::function<bool()> Filled110) {
  const TCheckTarget back{.Pages = {Page}, .List = &F.List(List).List()};
  const auto empty = [&F, List] { return F.List(List).Store().Count() == 0; };
  return {{.Kind = K::Warning,
           .Text = Text110,
           .Fails = [empty, Filled110](TCheckRun &) { return empty() && Filled110(); },
           .Target = back},
          {.Kind = K::Warning,
           .Text = "\rДолжен быть заполнен Раздел 2!\r",
           .Fails = [empty](TCheckRun &) { return empty(); },
           .Target = back,
           .Caption = "Внимание!"}};
}

// The first two rules apply while the section is ticked and the third while it is not. Columns and
// totals run in parallel: with FirstTotal 5, the first column is compared with total 5 and the
// second with total 6, so Columns must follow the order of the list's totals.
TCheckTable FarmRecalcAgainstRow120(TFarmMain &F, const TFarmRecalcCheck &C) {
  // The first row-120 edit that differs from its total, or that holds an amount.
  const auto firstOf120 = [&F, C](bool Unequal) {
    for (size_t i = 0; i < C.Columns.size(); ++i) {
      const std::string v = F.Cell("120", C.Columns[i]);
      // This must stay the same comparison as in the second rule below; otherwise that rule could
      // find a difference and get no field name to send the user to.
      const bool hit = Unequal ? NumStrCompare(v, F.List(C.List).Total(C.FirstTotal + int(i))) != 0
                               : NumStrNonZero(v);
      if (hit)
        return "Edit" + F.CellKey("120", C.Columns[i]);
    }
    return std::string();
  };
  // The lambdas capture s by value, which copies the string itself, so they do not depend on the
  // caller's C after the return.
  const std::string &s = C.Section;
  return {
      {.Kind = K::Refusal,
       .Text = "\rУказано, что \"Раздел 3\" присутствует\rв отчете, но он не заполнен!\r\rЛибо "
               "заполните его, либо снимите отметку\rв поле \"Присутствует в отчете\".\r",
       .Fails =
           [&F, C](TCheckRun &) { return F.Ticked(C.List) && F.List(C.List).Store().Count() == 0; },
       .Target = CheckAt(C.Page, C.Tick)},
      {.Walk =
           [&F, C, firstOf120, s](TCheckRun &R) {
             if (!F.Ticked(C.List))
               return;
             std::string lines;
             for (size_t i = 0; i < C.Columns.size(); ++i) {
               const std::string v = F.Cell("120", C.Columns[i]);
               const std::string total = F.List(C.List).Total(C.FirstTotal + int(i));
               if (NumStrCompare(v, total) != 0)
                 lines += ColumnLine(C.Columns[i]) + v + " <> " + total;
             }
             // All differing columns go into one warning, and the focus goes to the first of them.
             if (lines.empty())
               return;
             R.Report({.Kind = K::Warning,
                       .Text = "\rСуммы \"строки 120\" \"Раздела 1\" отличаются\rот итоговых "
                               "значений \"" +
                               s + "\"!\r" + lines + "\r",
                       .Target = CheckAt(GridPage, firstOf120(true)),
                       .Caption = "Внимание"});
           }},
      {.Walk = [&F, C, firstOf120, s](TCheckRun &R) {
        // Only non-zero amounts count here, so a row 120 filled with zeros raises no question when
        // the section is absent.
        const std::string first = firstOf120(false);
        if (F.Ticked(C.List) || first.empty())
          return;
        const std::string &section = C.SectionName;
        R.Report({.Kind = K::Warning,
                  .Text = "\rСуммы в строке \"120\" \"Раздела 1\" указаны,\rа \"" + s +
                          "\" нет в расчете!\r\rЕсли есть суммы в строке \"120\", "
                          "то\rдолжен быть заполнен \"" +
                          section + "\".\r\rЕсли нет сумм в строке \"120\", то\r\"" + section +
                          "\" должен отсутствовать.\r",
                  .Target = CheckAt(GridPage, first),
                  .Caption = "Внимание"});
      }}};
}

// Quietly has to be set before Area, because FarmPageRecount looks for it while the table runs;
// here it simply carries out the change. The result is the run's own verdict after the whole call.
bool FarmCheckRun(TFarmMain &F, const TCheckTable &Table) {
  TCheckRun run(&F, {.Caption = "Внимание", .OuterBreaks = false});
  run.Quietly = [](const std::function<void()> &Change) { Change(); };
  run.Area(Table);
  return run.Ok();
}

} // namespace pfrfarm

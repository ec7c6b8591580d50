/*
 * Checks the contributions calculation on its form: the title page, the sums that tie Section 1 to
 * Sections 2 and 4, and whether optional sections agree with their ticks and tariff codes. The
 * title functions only build rules, whose lambdas look at the form when the rules are run; the
 * CalcCheck functions read the cells and row stores at once and report to the TCheckRun they are
 * given. That run is the shared state: many checks do nothing once R.Ok() is false, so the order
 * of calls decides which findings appear. Several checks also write to the form, trimming, padding
 * or rounding cells, and whatever runs later sees the changed values.
 */
#include "forms/pfr/common/CalcCheck.h"

#include "forms/common/Host.h"
#include "forms/pfr/common/CalcForm.h"
#include "forms/pfr/common/CalcRows.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <array>
#include <set>
#include <tuple>

namespace pfr {

namespace {

using K = TCheckKind;

const char *const Page1 = "TabSheetR1";

} // namespace

// Gathers all differing pairs into one warning, so the user gets a single list instead of a
// message per cell. A pair is a Section 1 cell key and the sum expected there; First and Second
// together are the heading of its entry. When all pairs agree nothing is reported.
void CalcCompareList(TCheckRun &R, TCalcForm &F, const std::vector<TCalcCompare> &Pairs) {
  std::string text;
  for (const TCalcCompare &p : Pairs) {
    const std::string value = F.Cell(p.Cell);
    if (NumStrCompare(value, p.Sum) != 0)
      text += p.First + p.Second + "\r" + value + " <> " + p.Sum + "\r";
  }
  if (!text.empty())
    R.Report({.Kind = K::Warning,
              .Text = text,
              .Target = CheckAt(Page1, "ButtonR1_R2"),
              .List = true,
              .Caption = "Внимание"});
}

namespace {

// These three arrays are read by one index: Section 1 row i is checked against Section 2 column i,
// and ColumnTexts[i] names that column in messages. Index 2, for example, ties row 111 to K4 and
// prints "4". Adding or moving an entry in one array means doing the same in the others.
const char *const Columns2Of1[] = {"K3", "K3b", "K4", "K5", "K6"};
const char *const AccrualRows1[] = {"110", "11B", "111", "112", "113"};
const char *const ColumnTexts[] = {"3", "Предыдущий период", "4", "5", "6"};

} // namespace

namespace {

const char *const Title = "TabSheetMain";

} // namespace

// One required title field: the field that Before trims is the one Fails tests for emptiness and
// Target points to, so a single name drives the whole rule.
TCheckRule CalcNeed(const char *Field, const char *Text) {
  return {.Kind = K::Refusal,
          .Text = Text,
          .Fails = CheckEmpty(Field),
          .Target = CheckAt(Title, Field),
          .Before = CheckTrim(Field)};
}

// The lambdas hold F by reference, so the table must not outlive the form. The state of the radio
// buttons is read when a rule runs, not when the table is built.
TCheckTable CalcTitleHead(TCalcForm &F) {
  return {
      {.Kind = K::Refusal,
       .Text = "\rНажмите кнопку \"Организация\" ивыберите организацию из справочника.\r",
       .Fails = [&F](TCheckRun &) { return F.Firm.Code().empty(); },
       .Target = CheckAt(Title, "BitBtnFirm")},
      {.Kind = K::Refusal,
       .Text = "\r\"Юридическое лицо\" или \"Физическое лицо\"?\r",
       .Fails =
           [&F](TCheckRun &) {
             return !F.RadioButtonUL->isChecked() && !F.RadioButtonFL->isChecked();
           },
       .Target = CheckAt(Title, "RadioButtonUL")},
      {.Kind = K::Refusal,
       .Fails = CheckEmpty("EditFirmName"),
       .Target = CheckAt(Title, "EditFirmName"),
       .Before = CheckTrim("EditFirmName"),
       .TextOf = [&F](TCheckRun &) -> std::string {
         // The text can't be fixed in .Text because the same field holds a firm's name or a
         // person's, depending on the radio button at the moment of the check.
         return F.RadioButtonUL->isChecked() ? "\rНе указано \"Название фирмы\"!\r"
                                             : "\rНе указаны \"Фамилия Имя Отчество\"!\r";
       }},
      CalcNeed("EditNumPFR", "\rНе указан \"Регистрационный номер в ПФР\"!\r"),
      CalcNeed("EditNumKorrect", "\rНе указан \"Номер корректировки\"!\r"),
  };
}

// Only a legal entity needs this code. The radio button is tested first, so for a person the
// field's emptiness is not even asked about and a blank field passes.
TCheckRule CalcNeedKpp(TCalcForm &F) {
  return {
      .Kind = K::Refusal,
      .Text = "\rНе указан \"КПП\"!\r",
      .Fails =
          [&F](TCheckRun &R) { return F.RadioButtonUL->isChecked() && CheckEmpty("EditKPP")(R); },
      .Target = CheckAt(Title, "EditKPP"),
      .Before = CheckTrim("EditKPP")};
}

// Corrects the page count rather than refusing it: the rule has no Fails, and Walk does the work.
// Pages is copied into the lambda and called when the rule runs, so it counts the form as it is
// then; F is held by reference.
TCheckRule CalcPageCount(TCalcForm &F, std::function<int()> Pages, int Width) {
  return {.Before = CheckTrim("EditPage"), .Walk = [&F, Pages, Width](TCheckRun &R) {
            const int pages = Pages();
            // Compared as numbers, so a field of "012" already agrees with 12 pages and keeps its
            // text.
            if (pages == IntOfStr(TextTrimmedOf(F.EditPage)))
              return;
            // With 12 pages and a Width of 3 the field becomes "012". It is set before the notice,
            // which tells of a change already made.
            const std::string text = StrPadLeft(StrOfInt(pages), '0', Width);
            TextSet(F.EditPage, text);
            R.Report({.Kind = K::Notice,
                      .Text = "\rКоличество страниц установлено в \"" + text + "\"\r",
                      .Caption = "Внимание"});
          }};
}

TCheckRule CalcTitleYear(TCalcForm &F) {
  return {.Kind = K::Refusal,
          .Text = "\rНе указан \"Календарный год\"!\r",
          .Fails = CheckEmpty("EditYear"),
          .Target = CheckAt(Title, "EditYear"),
          .Before = [&F](TCheckRun &R) {
            R.Trim("EditYear");
            // Must stand between the trim and the read below, so that the handler works on the
            // trimmed text and Values takes the year as the handler leaves it.
            F.EditYearExit();
            // The run's year value: what Execute gives back and logs as the window closes.
            F.Values[dvYear] = TextOf(F.EditYear);
          }};
}

TCheckTable CalcTitleTail(TCalcForm &F) {
  return {
      {.Before =
           [&F](TCheckRun &R) {
             R.Trim("EditList");
             F.EditListExit();
           },
       .Walk =
           [&F](TCheckRun &R) {
             // An exact comparison of texts: "0" or an empty field is not "000" and goes on to the
             // warning.
             if (TextOf(F.EditList) == "000")
               return;
             // "Исправить" puts the right value in and sends the user back all the same.
             const std::string back = R.Style.Back;
             // The button's caption is borrowed for this one report and put back straight after
             // it, before the result is looked at; otherwise later findings would offer the same
             // caption.
             R.Style.Back = "Исправить";
             const bool on = R.Report({.Kind = K::Warning,
                                       .Text = "\r\"Число листов\" должно быть \"000\"!\r",
                                       .Target = CheckAt(Title, "EditList")});
             R.Style.Back = back;
             // A false result means the user took the "Исправить" button, so the value is put in
             // for them. If they chose to go on, their own number stays.
             if (!on)
               TextSet(F.EditList, "000");
           }},
      {.Kind = K::Refusal,
       .Text = "\rНе указан \"Категория плательщика\"\r",
       .Fails = CheckNoSelection("ComboBoxPlat"),
       .Target = CheckAt(Title, "ComboBoxPlat")},
      CalcNeed("EditFIO1", "\rНе указаны \"Ф.И.О. лица, подписавшего документ\"!\r"),
      CalcNeed("EditDate", "\rНе указана \"Дата\"!\r"),
      {.Kind = K::Refusal,
       .Text = "\rНе указан \"Отчетный период\"!\r",
       .Fails =
           [&F](TCheckRun &) {
             // Both tests are needed: a selected item whose text is blank counts as no period too.
             // The Before of this rule trims EditDoc, which has no rule of its own in this table.
             return F.ComboBoxPeriod->currentIndex() < 0 ||
                    F.ComboBoxPeriod->currentText().trimmed().isEmpty();
           },
       .Target = CheckAt(Title, "ComboBoxPeriod"),
       .Before = CheckTrim("EditDoc")},
  };
}

// Line is a position in the list as ordered by the store's Order(), not a store row number;
// callers pass their loop index, not order[line].
TCheckTarget CalcListAt(const char *Page, TSectionList &List, int Line) {
  return {.Pages = {Page}, .List = List.Master().ColLi, .Line = Line};
}

// Repeat carries the result out besides the report: -2 when the section has no rows, -1 when all
// tariff codes differ, otherwise the line of the first repeated code. For the codes 01, 02, 01, 02
// it is 2 and the message names 01. R.Ok() is not consulted, so Repeat is set whatever was found
// before.
void CalcCheck21(TCheckRun &R, TCalcForm &F, int &Repeat) {
  Repeat = -1;
  const TRowStore &t = F.List21->Store();
  const std::vector<int> order = t.Order();
  if (order.empty()) {
    R.Report({.Text = "\r\"Раздел 2.1\" должен быть заполнен!\r",
              .Target = CalcListAt("TabSheetR2", *F.List21)});
    Repeat = -2;
    return;
  }
  std::set<std::string> seen;
  std::string repeated;
  for (size_t line = 0; line < order.size(); ++line) {
    const std::string code = t.Value(order[line], "Kod");
    // The insert stands first so that it runs for every line; the test of Repeat then keeps the
    // first repetition and ignores later ones.
    if (!seen.insert(code).second && Repeat < 0) {
      Repeat = int(line);
      repeated = code;
    }
  }
  if (Repeat >= 0)
    R.Report({.Text = "\rДублируется \"Раздел 2.1\"\rс кодом тарифа \"" + repeated + "\"!\r",
              .Target = CalcListAt("TabSheetR2", *F.List21, Repeat)});
}

// Sections 2.2 and 2.3 have the same layout, so one loop serves both. A column is wrong when its
// payments row (220 or 230) holds a sum while its persons row (225 or 235) is zero; persons
// without payments are accepted.
void CalcCheck22And23(TCheckRun &R, TCalcForm &F) {
  for (const auto &[section, payments, persons, focus, page] :
       {std::tuple{"R22", "220", "225", "EditR22s225k4", "TabSheetR22"},
        std::tuple{"R23", "230", "235", "EditR23s235k4", "TabSheetR23"}}) {
    // Section 2.3 is looked at only if the finding on 2.2, if there was one, left the run going.
    if (!R.Ok())
      return;
    std::string parts;
    for (const char *c : {"4", "5", "6", "3"}) {
      const std::string s = std::string(section) + "s";
      if (F.IsZero(F.Cell(s + persons + "k" + c)) && !F.IsZero(F.Cell(s + payments + "k" + c)))
        parts += std::string(";\r") + "ошибка в графе " + c;
    }
    // Each part begins with ";\r" and substr(1) drops the first semicolon, so the list starts on a
    // new line right after the colon and later entries keep their separator. The emptiness test
    // also guards substr, which would throw on an empty string.
    if (!parts.empty())
      R.Report({.Kind = K::Warning,
                .Text = "\rЕсли в строке \"" + std::string(payments) +
                        "\" есть значение,\rто строка \"" + persons +
                        "\" должна быть заполнена:" + parts.substr(1) + "!\r",
                .Target = CheckAt(page, focus)});
  }
}

// Only a repeated basis code is an error here. Unlike Section 2.1, an empty list passes, and the
// check ends at the first repetition, pointing to the later of the two lines.
void CalcCheck24(TCheckRun &R, TCalcForm &F) {
  if (!R.Ok())
    return;
  const TRowStore &b = F.List24->Store();
  const std::vector<int> order24 = b.Order();
  std::set<std::string> codes;
  for (size_t line = 0; line < order24.size(); ++line) {
    const std::string code = b.Value(order24[line], "R24Osn");
    if (!codes.insert(code).second) {
      R.Report({.Text = "\rДублируется \"Раздел 2.4\"\rс кодом основания \"" + code + "\"!\r",
                .Target = CalcListAt("TabSheetR24", *F.List24, int(line))});
      return;
    }
  }
}

// A register that is not found, or one that has no Persons function set, counts as 0, so callers
// need no null test. CalcRegisterLines follows the same rule.
int CalcRegisterPersons(TCalcForm &F, const char *Register) {
  TPackRegister *r = F.RegisterOf(Register);
  return r && r->Persons ? r->Persons() : 0;
}

int CalcRegisterLines(TCalcForm &F, const char *Register) {
  TPackRegister *r = F.RegisterOf(Register);
  return r && r->Lines ? r->Lines() : 0;
}

// Nothing is checked, and the short name is not trimmed, unless the section is ticked as present.
// Full switches on the two checks that look into the registers; the short name is checked either
// way.
void CalcCheck25(TCheckRun &R, TCalcForm &F, bool Full, TPersons251 Persons) {
  if (!F.Ticked("R25ok"))
    return;
  const char *page = "TabSheetR25";
  // The section counts as empty only when all three registers together have no lines; a line in
  // any one of them is enough.
  if (Full &&
      CalcRegisterLines(F, "Ihod") + CalcRegisterLines(F, "Kard") + CalcRegisterLines(F, "Krkt") ==
          0)
    R.Report({.Kind = K::Warning,
              .Text = "\rУказано, что \"Раздел 2.5\" присутствует\rв отчете, но он не "
                      "заполнен!\r\rЛибо заполните его, либо снимите отметку\rв поле "
                      "\"Присутствует в отчете\".\r",
              .Target = CheckAt(page, "CheckBoxR25ok"),
              .Caption = "Внимание"});
  if (Full && R.Ok()) {
    const std::string field = TextTrimmedOf(F.Edit("EditZ_Face"));
    const int persons = CalcRegisterPersons(F, "Ihod");
    std::string total = StrOfInt(persons);
    // Changes only the number shown in the message. Whether the message appears is decided below
    // by the persons count, so the printed total may come from a different source than the one
    // compared.
    if (TPackRegister *r = F.RegisterOf("Ihod"); Persons == TPersons251::Shown && r && r->Totals)
      total = r->Totals().Kol;
    if (IntOfStr(field) != persons)
      R.Report({.Kind = K::Warning,
                .Text = "\rКоличество застрахованных на Титульном листе\rне равно количеству "
                        "сведений в Разделе 2.5.1!\r\r" +
                        field + " <> " + total + "\r",
                .Target = CheckAt("TabSheetMain", "EditZ_Face"),
                .Caption = "Внимание"});
  }
  // The short name is trimmed in its field whatever the findings before.
  const std::string name = TextTrimmedOf(F.Edit("EditNameShort"));
  TextSet(F.Edit("EditNameShort"), name);
  if (!R.Ok())
    return;
  if (name.empty())
    R.Report({.Text = "\rНе указано \"Короткое наименование\"!\r",
              .Target = CheckAt(page, "EditNameShort")});
  else if (name.size() > 50)
    R.Report({.Text = "\r\"Короткое наименование\"\rдолжно быть менее 50 символов!\r\rУказано "
                      "символов: " +
                      StrOfInt(int32_t(name.size())) + ".\r",
              .Target = CheckAt(page, "EditNameShort")});
}

// Adds up Section 2 and compares it with Section 1 in two stages. First, rows 205 and 206 of all
// tariff blocks go against column 2a, and row 215 against column 7. Then, for basis codes 1 and 2,
// Section 2.2 or 2.3 plus the matching Section 2.4 totals go against columns 5 and 6. Each stage
// gives at most one warning per comparison list.
void CalcCheck1Against2(TCheckRun &R, TCalcForm &F) {
  const TRowStore &t = F.List21->Store();
  std::vector<TCalcCompare> pairs;
  // Months only: the previous period has no pair of its own here.
  for (int i : {0, 2, 3, 4}) {
    const std::string c = Columns2Of1[i];
    std::string pension = "0", medical = "0";
    for (int row = 0; row < t.Count(); ++row) {
      // Both sums run over all rows of the store, one per tariff block, and start at "0", so a
      // calculation without blocks expects zero in Section 1.
      pension = F.Edition.Numbers.NumStrSum3(pension, t.Value(row, "R2S205" + c),
                                             t.Value(row, "R2S206" + c));
      medical = F.Edition.Numbers.NumStrAdd(medical, t.Value(row, "R2S215" + c));
    }
    // Column keys are not the printed numbers: 2a is shown to the user as column 3 and 7 as column
    // 8, and below 5 and 6 are shown as 6 and 7. A change to one must be carried into the texts by
    // hand.
    const std::string row = AccrualRows1[i], column = ColumnTexts[i];
    pairs.push_back({Section1Key(row, "2a"), pension,
                     "\r\"Раздел 1 строка " + row + " графа 3\" не равно сумме",
                     " \"Разделы 2 строки 205,206 графа " + column + "\""});
    pairs.push_back({Section1Key(row, "7"), medical,
                     "\r\"Раздел 1 строка " + row + " графа 8\" не равно сумме",
                     " \"Разделы 2 строка 215 графа " + column + "\""});
  }
  CalcCompareList(R, F, pairs);
  for (const auto &[code, section, ok, row24, column, graph] :
       {std::tuple{1, "2.2", "R22ok", "R22s224", "5", "6"},
        std::tuple{2, "2.3", "R23ok", "R23s234", "6", "7"}}) {
    if (!R.Ok())
      return;
    const std::array<std::string, 5> sums24 = Razdel24Totals(F, code);
    // The vector is reused by each stage. Without clearing it, pairs already reported would be
    // compared and listed again.
    pairs.clear();
    for (size_t i = 0; i < 5; ++i) {
      std::string sum = sums24[i];
      if (F.Ticked(ok)) {
        // The stores of Section 2.1 name their columns with a capital K, the form's cells with a
        // small one. Only the first letter is changed: "K3b" becomes "k3b", which gives the cell
        // R22s224k3b.
        std::string suffix = Columns2Of1[i];
        suffix[0] = 'k';
        sum = F.Edition.Numbers.NumStrAdd(sum, F.Cell(row24 + suffix));
      }
      // Only the wording differs for index 1: the message says "Предыдущий период", while the cell
      // key is still built from 11B.
      const std::string row = i == 1 ? "Предыдущий период" : AccrualRows1[i];
      // Cuts the printed row number out of the cell prefix: "R22s224" without its first four
      // characters is "224".
      const std::string part = std::string(row24).substr(4);
      // With neither section 2.2/2.3 nor a 2.4 block of the code the sum stays empty, and so
      // does its place in the line.
      pairs.push_back({Section1Key(AccrualRows1[i], column), sum,
                       "\r\"Раздел 1 строка " + row + " графа " + graph + "\" не равно сумме",
                       std::string(" \"Раздел ") + section + " строкa " + part + " графа " +
                           ColumnTexts[i] + "\"" +
                           " и \"Раздел 2.4 с кодом основания=" + StrOfInt(code) +
                           " строки 244, 250, 256, 262, 268 графа " + ColumnTexts[i] + "\""});
    }
    CalcCompareList(R, F, pairs);
  }
}

// Recomputes the total rows of Section 1 by the rules in Rows.Sums. The differing columns of one
// row go into one warning that points to that row's button, and the walk stops at the first
// finding after which R.Ok() is false.
void CalcCheck1Sums(TCheckRun &R, TCalcForm &F, const TCalcRows &Rows) {
  for (const TSumRule &rule : Rows.Sums) {
    if (!R.Ok())
      return;
    std::string lines;
    for (const char *c : rule.Columns) {
      const std::string stated = F.Cell(Section1Key(rule.Row, c));
      const std::string computed = SumRuleValue(F, rule, c);
      if (NumStrCompare(stated, computed) == 0)
        continue;
      // Spells out the sum for the user from the cells as they stand, such as "100+50-20" for two
      // added rows and one subtracted. It is text only; the compared value comes from
      // SumRuleValue.
      std::string operands;
      for (size_t i = 0; i < rule.Plus.size(); ++i)
        operands += (i ? "+" : "") + F.Cell(Section1Key(rule.Plus[i], c));
      if (rule.Minus)
        operands += "-" + F.Cell(Section1Key(rule.Minus, c));
      lines += "\rстолбец " + StrOfInt(Section1ColumnNumber(F, c)) + ":  " + stated + " <> " +
               computed + " (" + operands + ")";
    }
    if (!lines.empty())
      R.Report({.Kind = K::Warning,
                .Text = "\rУказанное значение отличается от расчетного\rв Разделе 1, строке " +
                        std::string(rule.Row) + ":\r" + lines + "\r",
                .Target = CheckAt(Page1, rule.Button),
                .Caption = "Внимание"});
  }
}

// Looks the other way from CalcCheck1Against2: sums stand in Section 1, but nothing explains them.
// A warning needs all three at once: the section not ticked, its five Section 2.4 totals zero, and
// a value that is not zero in one of the rows 110 to 114 or 11B.
void CalcCheck1Explained(TCheckRun &R, TCalcForm &F) {
  const auto allZero = [&F](const std::array<std::string, 5> &S) {
    for (const std::string &s : S)
      if (!F.IsZero(s))
        return false;
    return true;
  };
  for (const auto &[ok, code, column, page, text] :
       {std::tuple{"R22ok", 1, "5", "TabSheetR22",
                   "\rЕсли указаны значения\rв Разделе 1, строках 110..114, столбце 6,\rто "
                   "должен быть заполнен \"Раздел 2.2\"\r\rили \"Раздел 2.4\" с кодом основания "
                   "\"1\"!\r"},
        std::tuple{"R23ok", 2, "6", "TabSheetR23",
                   "\rЕсли указаны значения в полях\rв Разделе 1, строках 110..114, столбце "
                   "7,\rто должен быть заполнен \"Раздел 2.3\"\r\rили \"Раздел 2.4\" с кодом "
                   "основания \"2\"!\r"}}) {
    if (!R.Ok() || F.Ticked(ok) || !allZero(Razdel24Totals(F, code)))
      continue;
    bool any = false;
    for (const char *row : {"110", "11B", "111", "112", "113", "114"})
      any = any || !F.IsZero(F.Cell(Section1Key(row, column)));
    if (any)
      R.Report({.Kind = K::Warning,
                .Text = text,
                .Target = CheckAt(page, "PageControl1"),
                .Caption = "Внимание"});
  }
}

// Codes are compared as exact text, so "6" would not be found when "06" is asked for.
bool CalcHasTariff(TCalcForm &F, const char *Code) {
  for (const std::string &k : F.List21->Store().Values("Kod"))
    if (k == Code)
      return true;
  return false;
}

namespace {

// A reduced tariff's code without its section, or the section without the code.
std::string WithoutCode(const std::string &Section, const char *Code) {
  return "\rУказано, что \"Раздел " + Section +
         "\" присутствует в отчете,\rно нет \"Раздела 2\" с кодом тарифа \"" + Code +
         "\"!\r\rЛибо заполните его, либо снимите отметку\rв поле \"Присутствует в отчете\".\r";
}
std::string WithoutSection(const std::string &Section, const char *Code) {
  return "\rЕсли есть \"Раздел 2\" с кодом тарифа \"" + std::string(Code) +
         "\",\rто должен быть заполнен \"Раздел " + Section + "\"!\r";
}

} // namespace

// The tick and the tariff code must go together. A tick without the code and a code without the
// tick each give their own warning; both present or both absent pass in silence. The first warning
// points to the tick box, the second to the page, since there the section has yet to be filled in.
void CalcCheck3Presence(TCheckRun &R, TCalcForm &F, const char *Ok, const std::string &Section,
                        const char *Code, const char *Page) {
  if (F.Ticked(Ok)) {
    if (!CalcHasTariff(F, Code))
      R.Report({.Kind = K::Warning,
                .Text = WithoutCode(Section, Code),
                .Target = CheckAt(Page, "CheckBox" + std::string(Ok)),
                .Caption = "Внимание"});
  } else if (CalcHasTariff(F, Code))
    R.Report({.Kind = K::Warning,
              .Text = WithoutSection(Section, Code),
              .Target = CheckAt(Page, "PageControl1"),
              .Caption = "Внимание"});
}

// Rewrites the section's cells into their standard number form before checking anything, and does
// so whatever was found earlier, so a run that ends in a refusal still leaves the cells changed.
void CalcCheck3Of06(TCheckRun &R, TCalcForm &F, const std::string &Section) {
  const char *page = "TabSheetR34";
  if (F.Ticked("R34ok")) {
    for (const char *k : {"R34s341k3", "R34s341k4", "R34s342k3", "R34s342k4"})
      F.CellSet(k, F.Edition.Numbers.StrOfFloat(0, F.Edition.Numbers.FloatOfStr(F.Cell(k))));
    for (const char *k : {"R34s343k3", "R34s343k4"})
      F.CellSet(k, F.Edition.Numbers.StrOfFloat(5, F.Edition.Numbers.FloatOfStr(F.Cell(k))));
    for (const char *k : {"R34s344k3", "R34s344k4"})
      F.CellSet(k, StrOfInt(IntOfStr(F.Cell(k))));
  }
  // Runs with the tick on or off, so both of its warnings can arise here. The checks of the
  // figures below need the section to be present.
  CalcCheck3Presence(R, F, "R34ok", Section, "06", page);
  if (!F.Ticked("R34ok"))
    return;
  std::string lines, low;
  for (const auto &[c, label] : {std::pair{"k3", "3"}, std::pair{"k4", "4"}}) {
    const std::string stated = F.Cell(std::string("R34s343") + c);
    const std::string expected = IncomeShare(F.Edition.Numbers, F.Cell(std::string("R34s341") + c),
                                             F.Cell(std::string("R34s342") + c));
    // This compares texts, not numbers, so the rewriting of row 343 above matters: the same share
    // written with another number of decimals would be listed as different.
    if (stated != expected)
      lines += std::string("\rстолбец ") + label + ":  " + stated + " <> " + expected;
    // The limit is applied to the share as entered, not to the computed one. Exactly 90 passes.
    if (NumStrCompare(stated, "90") < 0)
      low += std::string("\rСтолбец ") + label + ":  " + stated + " < 90";
  }
  if (R.Ok() && !lines.empty())
    R.Report({.Kind = K::Warning,
              .Text = "\rУказанное значение отличается от расчетного\rв Разделе 3.3, строке "
                      "343:\r" +
                      lines + "\r",
              .Target = CheckAt(page, "ButtonR34s343k2"),
              .Caption = "Внимание"});
  // A separate report, asked again for R.Ok(): if the user went back on the differing shares, the
  // limit is not mentioned as well.
  if (R.Ok() && !low.empty())
    R.Report(
        {.Kind = K::Warning,
         .Text = "\rВ Разделе 3.3, строке 343\rзначения должны быть не меньше 90%!\r" + low + "\r",
         .Target = CheckAt(page, "ButtonR34s343k2"),
         .Caption = "Внимание"});
}

// The presence check is called only with the tick off, so from here it can only report tariff 07
// without its section. With the tick on, the figures are checked directly.
void CalcCheck3Of07(TCheckRun &R, TCalcForm &F, const TCalcRows &Rows, const std::string &Section) {
  if (!R.Ok())
    return;
  if (!F.Ticked("R36ok")) {
    CalcCheck3Presence(R, F, "R36ok", Section, "07", "TabSheetR36");
    return;
  }
  // One value with kopecks in either row is enough to run the row's button. It must run before the
  // notice is built, because the text quotes the cells as they are after rounding.
  if (!F.CellWhole("R36s361k3") || !F.CellWhole("R36s362k3")) {
    RowButtonRun(F, Rows, "ButtonR36s363k2");
    R.Report({.Kind = K::Notice,
              .Text = "\rВ строках 361, 362 значение округлено до целых рублей \"" +
                      F.Cell("R36s361k3") + "\", \"" + F.Cell("R36s362k3") +
                      "\",\rа в строке 363 произведен перерасчет соотношения \"" +
                      F.Cell("R36s363k3") + "\"!\r",
              .Caption = "Внимание"});
  }
  // Reads the cell after any recalculation above, so the limit is applied to the new share. A
  // value of exactly 70 passes.
  if (NumStrCompare(F.Cell("R36s363k3"), "70") < 0)
    R.Report({.Kind = K::Warning,
              .Text = "\rВ Разделе 3.5, строке 363\rзначения должны быть не меньше 70%!\r" +
                      std::string("\rСтолбец 3:  ") + F.Cell("R36s363k3") + " < 70" + "\r",
              .Target = CheckAt("TabSheetR36", "ButtonR36s363k2"),
              .Caption = "Внимание"});
}

// Follows the steps of CalcCheck3Of07 for a section with two columns, c3 and c4, and four rounded
// rows.
void CalcCheck3Of12(TCheckRun &R, TCalcForm &F, const TCalcRows &Rows, const std::string &Section) {
  if (!R.Ok())
    return;
  if (!F.Ticked("R37ok")) {
    CalcCheck3Presence(R, F, "R37ok", Section, "12", "TabSheetR37");
    return;
  }
  bool round = false;
  for (const char *row : {"371", "372", "373", "374"})
    for (const char *c : {"c3", "c4"})
      round = round || !F.CellWhole(std::string("R37s") + row + c);
  // A single value that is not whole among the eight cells recalculates the section, and the
  // notice then lists all eight, changed or not.
  if (round) {
    RowButtonRun(F, Rows, "ButtonR37s375c2");
    // The joined text has no outer quotes, as the message adds them. Two rows of 100, 200 and 300,
    // 400 give 100", "200"\r"300", "400, which is one quoted pair per line once wrapped.
    std::string rows;
    for (const char *row : {"371", "372", "373", "374"})
      rows += (rows.empty() ? "" : "\"\r\"") + F.Cell(std::string("R37s") + row + "c3") + "\", \"" +
              F.Cell(std::string("R37s") + row + "c4");
    R.Report({.Kind = K::Notice,
              .Text = "\rВ строках 371-374 значения округлены до целых рублей\r\"" + rows +
                      "\",\r" + "а в строке 375 произведен перерасчет соотношения\r" + "\"" +
                      F.Cell("R37s375c3") + "\", \"" + F.Cell("R37s375c4") + "\"!\r",
              .Caption = "Внимание"});
  }
  // Each column has its own warning and its own target field. The second column is reported only
  // if the user went on after the first.
  for (const auto &[c, column] : {std::pair{"c3", "3"}, std::pair{"c4", "4"}}) {
    const std::string key = std::string("R37s375") + c;
    if (R.Ok() && NumStrCompare(F.Cell(key), "70") < 0)
      R.Report({.Kind = K::Warning,
                .Text = std::string("\rВ Разделе 3.6, строке 375, столбце ") + column +
                        "\rзначение \"" + F.Cell(key) + "\" меньше 70%!\r" +
                        "\rДолжно быть не меньше 70%.\r",
                .Target = CheckAt("TabSheetR37", "Edit" + key),
                .Caption = "Внимание"});
  }
}

// Pairs a Section 1 column with the Section 4 total expected in it. The optional third value, 1 or
// 2, picks the rows of that code whose R4_ПФч21 sum is added to the total; without it the total
// stands alone. Row 121 is checked in two columns only. No absent text or target is given, so the
// defaults in CalcCheck4And5 apply.
const TCheck4Edition Check4Edition2014 = {
    .Row120 = {{"2a", "R4_ПФ"},
               {"3", "R4_ПФс"},
               {"4", "R4_ПФн"},
               {"5", "R4_ПФч1", 1},
               {"6", "R4_ПФч2", 2},
               {"7", "R4_ОМС"}},
    .Row121 = {{"2a", "R4_ПФп"}, {"3", "R4_ПФс568000"}},
    .Parts21 = true,
};

// With Section 4 ticked, rows 120 and 121 must equal its totals; without the tick they must hold
// no sums. A ticked but empty Section 4 ends the function at once, so Section 5 is not looked at
// in that case.
void CalcCheck4And5(TCheckRun &R, TCalcForm &F, const TCheck4Edition &Edition) {
  const TRowStore &s = F.List4->Store();
  if (F.Ticked("R4ok")) {
    if (s.Count() == 0) {
      R.Report({.Text = "\rУказано, что \"Раздел 4\" присутствует\rв отчете, но он не "
                        "заполнен!\r\rЛибо заполните его, либо снимите отметку\rв поле "
                        "\"Присутствует в отчете\".\r",
                .Target = CheckAt("TabSheetR4", "CheckBoxR4ok"),
                .Caption = "Внимание"});
      return;
    }
    // Indexed by the row's code, so slots 1 and 2 are filled and slot 0 is never added to. When
    // the edition has no Parts21, codes are taken as 0 and both sums stay "0".
    std::string base[3] = {"0", "0", "0"};
    for (int row = 0; row < s.Count(); ++row) {
      const int32_t code = Edition.Parts21 ? IntOfStr(s.Value(row, "R4_Код")) : 0;
      if (code == 1 || code == 2)
        base[code] = F.Edition.Numbers.NumStrAdd(base[code], s.Value(row, "R4_ПФч21"));
    }
    for (const auto &[row, expected] :
         {std::pair{"120", &Edition.Row120}, std::pair{"121", &Edition.Row121}}) {
      if (!R.Ok())
        return;
      std::string lines, first;
      for (const TCheck4Cell &e : *expected) {
        const std::string total = F.List4->Total(e.Key, F.Edition.Numbers);
        // An empty extra means the column has no added part, and the message then shows the total
        // alone. With a total of 1000 and a part of 200 the cell must hold 1200, and the message
        // adds "(1000 + 200)".
        const std::string extra = e.Part21 ? base[e.Part21] : "";
        const std::string want = extra.empty() ? total : F.Edition.Numbers.NumStrAdd(total, extra);
        const std::string key = Section1Key(row, e.Column);
        if (NumStrCompare(F.Cell(key), want) == 0)
          continue;
        // The warning can point to one field only, so it takes the first differing cell of the
        // row.
        if (first.empty())
          first = "Edit" + key;
        lines += "\rстолбец " + StrOfInt(Section1ColumnNumber(F, e.Column)) + ":  " + F.Cell(key) +
                 " <> " + want + (extra.empty() ? "" : " (" + total + " + " + extra + ")");
      }
      if (!lines.empty())
        R.Report({.Kind = K::Warning,
                  .Text = "\rСуммы \"строки " + std::string(row) +
                          "\" \"Раздела 1\" отличаются\rот итоговых значений \"Раздела 4\"!\r" +
                          lines + "\r",
                  .Target = CheckAt(Page1, first),
                  .Caption = "Внимание"});
    }
  } else {
    // A cell with a sum is one that is not zero by the edition's zero test. Read so, a
    // "-0.00" or a text without digits holds no sum, where a plain comparison of texts with
    // "0" would report one (a plainly wrong result).
    std::string first;
    // Searches row 120 before row 121 and keeps the first cell with a sum; this decides whether to
    // warn and, unless the edition names its own AbsentAt, where to send the user.
    for (const auto &[row, cells] :
         {std::pair{"120", &Edition.Row120}, std::pair{"121", &Edition.Row121}})
      for (const TCheck4Cell &e : *cells)
        if (first.empty() && !F.IsZero(F.Cell(Section1Key(row, e.Column))))
          first = "Edit" + Section1Key(row, e.Column);
    if (!first.empty())
      R.Report({.Kind = K::Warning,
                .Text = Edition.AbsentText
                            ? Edition.AbsentText
                            : "\rСуммы строк \"120\", \"121\" \"Раздела 1\" указаны,\rа \"Раздела "
                              "4\" нет в расчете!\r\rЕсли есть суммы в строках \"120\", \"121\" "
                              "то\rдолжен быть заполнен \"Раздел 4\".\r\rЕсли нет сумм в "
                              "строках \"120\", \"121\", то\r\"Раздел 4\" должен "
                              "отсутствовать.\r",
                .Target = CheckAt(Page1, Edition.AbsentAt ? Edition.AbsentAt : first),
                .Caption = "Внимание"});
  }
  // Section 5 consists of two tables, and a tick requires rows in both: one empty table is
  // reported just like two.
  if (R.Ok() && F.Ticked("R5ok") &&
      (F.List5->Store().Count() == 0 || F.List501->Store().Count() == 0))
    R.Report({.Text = "\rУказано, что \"Раздел 5\" присутствует\rв отчете, но он не "
                      "заполнен!\r\rЛибо заполните обе таблицы раздела,\rлибо снимите "
                      "отметку\rв поле \"Присутствует в отчете\".\r",
              .Target = CheckAt("TabSheetR5", "CheckBoxR5ok"),
              .Caption = "Внимание"});
}
} // namespace pfr

#include "forms/pfr/common/CalcCheck.h"

#include "forms/pfr/common/CalcForm.h"
#include "forms/pfr/common/CalcRows.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"

#include <QLineEdit>

#include <array>
#include <set>
#include <tuple>

namespace pfr {

namespace {

using K = TCheckKind;

const char *const Page1 = "TabSheetR1";

// Section 1 against the sums of the sections 2: one line per differing cell.
struct TCompare {
  std::string Cell, Sum, First, Second;
};
void CompareList(TCheckRun &R, const std::vector<TCompare> &Pairs, TCalcForm &F) {
  std::string text;
  for (const TCompare &p : Pairs) {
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

const char *const Columns2Of1[] = {"K3", "K3b", "K4", "K5", "K6"};
const char *const AccrualRows1[] = {"110", "11B", "111", "112", "113"};
const char *const ColumnTexts[] = {"3", "Предыдущий период", "4", "5", "6"};

} // namespace

TCheckTarget CalcListAt(const char *Page, TSectionList &List, int Line) {
  return {.Pages = {Page}, .List = List.Master().ColLi, .Line = Line};
}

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
    if (!seen.insert(code).second && Repeat < 0) {
      Repeat = int(line);
      repeated = code;
    }
  }
  if (Repeat >= 0)
    R.Report({.Text = "\rДублируется \"Раздел 2.1\"\rс кодом тарифа \"" + repeated + "\"!\r",
              .Target = CalcListAt("TabSheetR2", *F.List21, Repeat)});
}

void CalcCheck22And23(TCheckRun &R, TCalcForm &F) {
  for (const auto &[section, payments, persons, focus, page] :
       {std::tuple{"R22", "220", "225", "EditR22s225k4", "TabSheetR22"},
        std::tuple{"R23", "230", "235", "EditR23s235k4", "TabSheetR23"}}) {
    if (!R.Ok())
      return;
    std::string parts;
    for (const char *c : {"4", "5", "6", "3"}) {
      const std::string s = std::string(section) + "s";
      if (NumStrIsZero(F.Cell(s + persons + "k" + c)) &&
          NumStrNonZero(F.Cell(s + payments + "k" + c)))
        parts += std::string(";\r") + "ошибка в графе " + c;
    }
    if (!parts.empty())
      R.Report({.Kind = K::Warning,
                .Text = "\rЕсли в строке \"" + std::string(payments) +
                        "\" есть значение,\rто строка \"" + persons +
                        "\" должна быть заполнена:" + parts.substr(1) + "!\r",
                .Target = CheckAt(page, focus)});
  }
}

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

int CalcRegisterPersons(TCalcForm &F, const char *Register) {
  TPackRegister *r = F.RegisterOf(Register);
  return r && r->Persons ? r->Persons() : 0;
}

int CalcRegisterLines(TCalcForm &F, const char *Register) {
  TPackRegister *r = F.RegisterOf(Register);
  return r && r->Lines ? r->Lines() : 0;
}

void CalcCheck25(TCheckRun &R, TCalcForm &F, bool Full) {
  if (!F.Ticked("R25ok"))
    return;
  const char *page = "TabSheetR25";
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
    if (IntOfStr(field) != persons)
      R.Report({.Kind = K::Warning,
                .Text = "\rКоличество застрахованных на Титульном листе\rне равно количеству "
                        "сведений в Разделе 2.5.1!\r\r" +
                        field + " <> " + StrOfInt(persons) + "\r",
                .Target = CheckAt("TabSheetMain", "EditZ_Face"),
                .Caption = "Внимание"});
  }
  if (!R.Ok())
    return;
  const std::string name = TextTrimmedOf(F.Edit("EditNameShort"));
  if (name.empty())
    R.Report({.Text = "\rНе указано \"Короткое наименование\"!\r",
              .Target = CheckAt(page, "EditNameShort")});
  else if (name.size() > 50)
    R.Report({.Text = "\r\"Короткое наименование\"\rдолжно быть менее 50 символов!\r\rУказано "
                      "символов: " +
                      StrOfInt(int32_t(name.size())) + ".\r",
              .Target = CheckAt(page, "EditNameShort")});
}

void CalcCheck1Against2(TCheckRun &R, TCalcForm &F) {
  const TRowStore &t = F.List21->Store();
  std::vector<TCompare> pairs;
  // Months only: the previous period has no pair of its own here.
  for (int i : {0, 2, 3, 4}) {
    const std::string c = Columns2Of1[i];
    std::string pension = "0", medical = "0";
    for (int row = 0; row < t.Count(); ++row) {
      pension = NumStrSum3(pension, t.Value(row, "R2S205" + c), t.Value(row, "R2S206" + c));
      medical = NumStrAdd(medical, t.Value(row, "R2S215" + c));
    }
    const std::string row = AccrualRows1[i], column = ColumnTexts[i];
    pairs.push_back({Section1Key(row, "2a"), pension,
                     "\r\"Раздел 1 строка " + row + " графа 3\" не равно сумме",
                     " \"Разделы 2 строки 205,206 графа " + column + "\""});
    pairs.push_back({Section1Key(row, "7"), medical,
                     "\r\"Раздел 1 строка " + row + " графа 8\" не равно сумме",
                     " \"Разделы 2 строка 215 графа " + column + "\""});
  }
  CompareList(R, pairs, F);
  for (const auto &[code, section, ok, row24, column, graph] :
       {std::tuple{1, "2.2", "R22ok", "R22s224", "5", "6"},
        std::tuple{2, "2.3", "R23ok", "R23s234", "6", "7"}}) {
    if (!R.Ok())
      return;
    const std::array<std::string, 5> sums24 = Razdel24Totals(F, code);
    pairs.clear();
    for (size_t i = 0; i < 5; ++i) {
      std::string sum = sums24[i];
      if (F.Ticked(ok)) {
        std::string suffix = Columns2Of1[i];
        suffix[0] = 'k';
        sum = NumStrAdd(sum, F.Cell(row24 + suffix));
      }
      const std::string row = i == 1 ? "Предыдущий период" : AccrualRows1[i];
      const std::string part = std::string(row24).substr(5);
      pairs.push_back({Section1Key(AccrualRows1[i], column), sum.empty() ? "0" : sum,
                       "\r\"Раздел 1 строка " + row + " графа " + graph + "\" не равно сумме",
                       std::string(" \"Раздел ") + section + " строкa " + part + " графа " +
                           ColumnTexts[i] + "\"" +
                           " и \"Раздел 2.4 с кодом основания=" + StrOfInt(code) +
                           " строки 244, 250, 256, 262, 268 графа " + ColumnTexts[i] + "\""});
    }
    CompareList(R, pairs, F);
  }
}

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

} // namespace pfr

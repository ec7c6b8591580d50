/*
 * Turns a tariff code and a year into seven contribution rates and fills the form's rows that
 * depend on them. BlockRowRun is driven by a button's name: it either adds and subtracts whole
 * rows or passes base rows with their rates to ContributionRun. BlockImportRun sums the persons of
 * two sources into the cells, then runs the four contribution buttons by name, so the base rows
 * have to be in place first. Rates travel as an array whose positions are fixed, and the form's
 * cells are the state that all steps share.
 */
#include "forms/pfr/common/Razdel2Block.h"

#include "forms/pfr/common/PfrImport21.h"
#include "forms/pfr/common/VozPfBook.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QWidget>

namespace pfr {

namespace {

// Finds the widget by its object name; a missing or disabled one leaves the focus where it was.
void Focus(TFormRazdel2 &F, const std::string &Name) {
  QWidget *w = F.findChild<QWidget *>(QString::fromLatin1(Name.c_str()));
  if (w && w->isEnabled())
    w->setFocus();
}

} // namespace

// Rates is written on both paths, so a caller that goes on after false still has the fallback set.
bool BlockRatesOf(const TBlockRateTable &T, const std::string &Year, const std::string &Code,
                  TBlockRates &Rates) {
  Rates = T.Fallback;
  if (IntOfStr(Year) != T.Year)
    return false;
  const int32_t code = IntOfStr(Code);
  // The first row serves as the default, so Rows must not be empty. The scan does not stop at a
  // match: if two rows named the same code, the later one would win.
  Rates = T.Rows.front().Rates;
  for (const TBlockRateRow &r : T.Rows)
    for (int c : r.Codes)
      if (c == code)
        Rates = r.Rates;
  return true;
}

TBlockRates BlockRatesAsked(const TBlockRateTable &T, TFormRazdel2 &F) {
  std::string code;
  ComboCodeGet(F.ComboBoxR2KodTarif, "01", code);
  TBlockRates r;
  const std::string &year = F.YearOfRates();
  // The box does not stop the calculation: the fallback rates are returned after it.
  if (!BlockRatesOf(T, year, code, r))
    MsgCancelTextLast("Сообщение", "Отменить", T.Other(IntOfStr(year), year));
  return r;
}

// The text shows the order of the array: BlockRowRun takes positions 0 and 2 for row 250, 3 for
// row 251, 4 for row 252 and 6 for row 276.
std::string BlockRatesMemo(const TBlockRates &R) {
  return "ПФР для 1966 и старше: " + R[0] + "%, " + R[1] + "%\nПФР для 1967 и моложе: " + R[2] +
         "%, " + R[3] + "%\nПФР при превышении базы: " + R[4] + "%, " + R[5] + "%\nФФОМС: " + R[6] +
         "%";
}

// Sum rows are tried first: Row "240" answers to "ButtonR2s240k2". Plus needs at least one entry,
// since its first one starts the sum; Minus may be empty.
bool BlockRowRun(TFormRazdel2 &F, const std::string &Name, std::span<const TBlockSumRow> Sums,
                 const std::function<TBlockRates(TFormRazdel2 &)> &Rates) {
  for (const TBlockSumRow &s : Sums)
    if (Name == std::string("ButtonR2s") + s.Row + "k2") {
      for (const char *c : {"k3", "k3b", "k4", "k5", "k6"}) {
        std::string v = F.Cell(s.Plus[0], c);
        for (size_t i = 1; i < s.Plus.size(); ++i)
          v = F.Edition.Numbers.NumStrAdd(v, F.Cell(s.Plus[i], c));
        for (const char *m : s.Minus)
          v = F.Edition.Numbers.NumStrSub(v, F.Cell(m, c));
        F.CellSet(s.Row, c, v);
      }
      Focus(F, s.Focus);
      return true;
    }
  const auto row = [&F](const char *R) {
    return [&F, R](const std::string &C) { return F.Cell(R, C); };
  };
  if (Name == "ButtonR2s250k2") {
    // The rates are taken inside each contribution branch, so a sum row or an unknown name brings
    // up no box about the year.
    const TBlockRates r = Rates(F);
    ContributionRun(F, {{row("240"), r[0]}, {row("241"), r[2]}}, "250");
    Focus(F, "ButtonR2s251k2");
  } else if (Name == "ButtonR2s251k2") {
    const TBlockRates r = Rates(F);
    ContributionRun(F, {{row("241"), r[3]}}, "251");
    Focus(F, "ButtonR2s252k2");
  } else if (Name == "ButtonR2s252k2") {
    const TBlockRates r = Rates(F);
    // The base above the limit has no row of its own here; it is the sum of rows 231, 232 and 233
    // in the same column.
    const auto above = [&F](const std::string &C) {
      return F.Edition.Numbers.NumStrSum3(F.Cell("231", C), F.Cell("232", C), F.Cell("233", C));
    };
    ContributionRun(F, {{above, r[4]}}, "252");
    Focus(F, "EditR2s260k3b");
  } else if (Name == "ButtonR2s276k2") {
    const TBlockRates r = Rates(F);
    ContributionRun(F, {{row("275"), r[6]}}, "276");
  } else
    return false;
  return true;
}

void BlockImportRun(TFormRazdel2 &F, const THeadVarFss *Head, const TBlockImport &Import) {
  // The log names the persons only, no lines of the import's own.
  // The fit test knows the form's year only: another year would import nobody and still
  // report success.
  if (IntOfStr(F.Year) != Import.Year) {
    MsgCancelTextLast("Внимание!", "Отмена",
                      "\rИмпорт данных за " + StrTrim(F.Year) +
                          " год не выполняется:\rрасчет составляется за " + StrOfInt(Import.Year) +
                          " год.\r");
    LogWrite(0, " Импорт не выполнен: год " + StrTrim(F.Year));
    return;
  }
  // Both sources read before a cell is cleared (house decision 12).
  TImportSources sources;
  // A failed read returns here with the form's cells still as they were.
  if (!ImportSourcesRead(Head, F.Year, sources))
    return;
  F.CellsClear();
  std::string code;
  ComboCodeGet(F.ComboBoxR2KodTarif, "01", code);
  // The rate book is read once for the whole import.
  const TVozPfBook book(Head ? Head->PathSystem + "VozPf.LXB" : std::string());
  // The first day of the form's year as text: "2012" gives "20120101".
  const std::string reference = StrPadRight(StrLeft(StrTrim(F.Year), 4), '0', 4) + "0101";
  TImportAge rules;
  rules.Months = IntOfStr(F.Period);
  rules.Limit = Import.Limit(F.Year);
  // These rules hold references to locals of this function and must not outlive it. Without Head
  // no person fits.
  rules.Fits = [&F, Head, &code, &Import](const std::string &Tariff) {
    return Head && Import.Fits(*Head, F.Year, Tariff, code);
  };
  rules.Foreign = Import.Foreign;
  rules.CountPaid = Import.CountPaid;
  // The book is searched by the first four characters of the birth date. An unknown birth date or
  // a missing row counts as a rate of zero.
  rules.FundedRate = [&book, &reference](const std::string &Born, const std::string &Tariff) {
    TVozPfRow row;
    if (Born.empty() ||
        !book.Find("1", StrLeft(Born, 4), reference, Tariff, row, TVozPfUnloaded::Skipped))
      return 0.0L;
    return FloatOfStr(row.Nak);
  };
  rules.MedicalFault = [] { MsgOKTextLast("Ошибка", "OK", "Льгота п.3 статьи 9"); };
  TImport21Sums sums;
  for (const TDedUzavPerson &p : sources.Persons) {
    // The card code as the funds program holds it: only an empty one has no card.
    const std::string card = p.Code();
    std::string born, text;
    if (card.empty())
      LogWrite(0, " Нет кода карточки программы \"Сотрин\"!");
    else if (const TForeignRecord *c = sources.Cards->CardOf(card)) {
      born = c->Field("ФДр");
      text = PersonnelCardText(*c);
    } else
      text = "Кода (" + card + ") нет в БД программы \"Сотрин\"!";
    // The call stands first in the condition on purpose: with LogRefused in front, the short
    // circuit would skip adding the person. One without a card is passed on too, with an empty
    // birth date.
    if (ImportAgePersonAdd(p, born, rules, sums) || Import.LogRefused)
      LogWrite(0, " " + text);
  }
  const char *const columns[] = {"k3", "k3b", "k4", "k5", "k6"};
  for (const auto &[row, values] : sums)
    for (int c = 0; c < Import21Columns; ++c)
      F.CellSet(row, columns[c], values[size_t(c)]);
  F.CellsNormalize();
  // The contributions come last because they are worked out from the cells just written.
  for (const char *b : {"ButtonR2s250k2", "ButtonR2s251k2", "ButtonR2s252k2", "ButtonR2s276k2"})
    F.RowButtonRun(b);
  MsgOKTextLast("Сообщение", "OK", "\rИмпорт данных завершен.\r");
}

} // namespace pfr

/*
 * Runs pack-wide commands over the person cards and carries end-of-period debts between packs
 * through small text files. The whole-file commands hand a step to CardsWalk, which holds the card
 * file open, calls the step on card after card and stops when one returns false; cards already
 * written stay changed. PackRenumber instead goes by a list of codes through the Use object. A
 * recalculation spreads the sums in PackSums as PackKind directs, so the pack's context must be
 * set on Use beforehand. Debts go out through DebtsLinesBuild and DebtsFileWrite, and come back
 * through DebtsFileRead and then DebtsApply.
 */
#include "forms/pfr/common/legacy/PackService.h"

#include "forms/pfr/common/legacy/PersonCard.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"

#include <algorithm>
#include <map>
#include <span>
#include <unordered_map>

namespace pfrlegacy {

namespace {} // namespace

// Locked cards count towards Done like the others. Without Locked the edit lock is not looked at
// here, so a step that cares must test it itself, as PackNextPeriod does.
bool CardsWalk(TPackTableUse &Use, const TCardStep &Step, const TWalkProgress &Progress,
               std::vector<std::string> *Locked) {
  if (!OsFileExists(Use.FileName()))
    return false;
  // Counted before the file is held: the count opens it too.
  const int32_t total = Use.CardCountGet();
  TLxBase base;
  base.FileNameSet(Use.FileName());
  if (!base.BaseOpen())
    return false;
  int32_t done = 0;
  bool ok = base.RecordGo(Use.SysRecordCount);
  while (ok && base.RecordNext()) {
    // A card open in another user's editor is left to that editor, whose save would undo us.
    if (Locked && base.View() && CardEditLocked(base))
      Locked->push_back(Use.CardTitleGet(0, base));
    else
      ok = Step(base);
    if (Progress)
      Progress(++done, total);
  }
  // BaseClose stands first so that && cannot skip it: the file is closed after a failed step too.
  return base.BaseClose() && ok && base.Error.Ok();
}

namespace {

std::string Trimmed(TLxBase &Base, const char *Key) { return StrTrim(Base.FieldGet(Key, "")); }

// The share of a pack sum: Value x Paid / Accrued by the pack's sum keys.
struct TShareRule {
  // One row sets Target from Value: {"дСЧ", "ДСЧ", 5, 4} with a debt of 200, PackSums[5] = 30 and
  // PackSums[4] = 40 gives 150 by that formula.
  const char *Target, *Value;
  int Paid, Accrued; // indices into PackSums
};
// Current report: the debt paid, the current charges paid; the "ы" twins from the old sums.
// clang-format off
constexpr TShareRule CurrentShares[] = {
    {"дСЧ", "ДСЧ", 5, 4}, {"дНЧ", "ДНЧ", 7, 6},
    {"уСЧ", "ССЧ", 1, 0}, {"уНЧ", "СНЧ", 3, 2},
};
// These rows read PackSums 8 to 15, which PackContextSet fills from the header for a corrective
// pack and sets to 0.00 for an initial one.
constexpr TShareRule PreviousShares[] = {
    {"ыдСЧ", "ыДСЧ", 13, 12}, {"ыдНЧ", "ыДНЧ", 15, 14},
    {"ыуСЧ", "ыССЧ", 9, 8},   {"ыуНЧ", "ыСНЧ", 11, 10},
};
// Sums of two keys and differences of two keys.
constexpr const char *CurrentTotals[][3] = {{"УСЧ", "дСЧ", "уСЧ"}, {"УНЧ", "дНЧ", "уНЧ"}};
constexpr const char *PreviousTotals[][3] = {{"ыУСЧ", "ыдСЧ", "ыуСЧ"}, {"ыУНЧ", "ыдНЧ", "ыуНЧ"}};
constexpr const char *AdditionalCharges[][3] = {{"донС", "ССЧ", "ыССЧ"}, {"донН", "СНЧ", "ыСНЧ"}};
constexpr const char *Additional[][3] = {
    {"донС", "ССЧ", "ыССЧ"}, {"донН", "СНЧ", "ыСНЧ"},
    {"доуС", "УСЧ", "ыУСЧ"}, {"доуН", "УНЧ", "ыУНЧ"},
};
constexpr const char *CopiedToPrevious[][2] = {
    {"ыССЧ", "ССЧ"}, {"ыСНЧ", "СНЧ"}, {"ыДСЧ", "ДСЧ"}, {"ыДНЧ", "ДНЧ"},
};
// The sums and the service-period keys whose absence makes a card empty.
constexpr const char *EmptySums[] = {"ДСЧ", "ССЧ", "УСЧ", "уСЧ", "дСЧ",
                                     "ДНЧ", "СНЧ", "УНЧ", "уНЧ", "дНЧ"};
constexpr const char *PeriodKeys[] = {"С1", "С2", "СТ", "СО", "СС", "СС1", "СС2",
                                      "ССп", "СД", "СД1", "СД2", "СДс", "СДк"};
constexpr const char *NovaPayments[] = {
    "Ч1",  "Ч2",  "Ч3",  "ЧК",  "Чд1", "Чд2", "Чд3", "ЧдК", "Чх1", "Чх2",
    "Чх3", "ЧхК", "Ч11", "Ч12", "Ч13", "Ч1К", "Ч21", "Ч22", "Ч23", "Ч2К"};
// clang-format on

void SharesSet(TLxBase &Base, const TPackUse &Use, std::span<const TShareRule> Rules) {
  for (const TShareRule &r : Rules)
    Base.FieldSet(r.Target, PaidShare(Base.FieldGet(r.Value, ""), Use.PackSums[size_t(r.Paid)],
                                      Use.PackSums[size_t(r.Accrued)]));
}

template <size_t N> void SumsSet(TLxBase &Base, const char *const (&Rows)[N][3]) {
  for (const auto &r : Rows)
    Base.FieldSet(r[0], NumStrAdd(Base.FieldGet(r[1], ""), Base.FieldGet(r[2], "")));
}

void DifferencesSet(TLxBase &Base) {
  for (const auto &r : Additional)
    Base.FieldSet(r[0], NumStrSub(Trimmed(Base, r[1]), Trimmed(Base, r[2])));
}

bool IsZeroMoney(const std::string &Text) {
  // Compared as text after rounding to two decimals, so 0.004 counts as zero.
  return StrOfFloat(2, FloatOfStr(Text)) == StrOfFloat(2, 0);
}

// True needs all of it: zero sums, no service-period field and, with Nova, zero payments.
// PackClear deletes a card on this answer, so a new sum key left out of the lists could cost its
// data.
bool CardEmpty(TLxBase &Base, bool Nova) {
  for (const char *k : EmptySums)
    if (!IsZeroMoney(Base.FieldGet(k, "")))
      return false;
  for (const char *k : PeriodKeys)
    if (Base.FieldCount(k) > 0)
      return false;
  // The payments are held against zero as they stand, not at two decimals as the sums are.
  if (Nova)
    for (const char *k : NovaPayments)
      if (FloatOfStr(Base.FieldGet(k, "")) != 0)
        return false;
  return true;
}

// Optional sign, digits, an optional point with digits; the empty text too.
bool DecimalText(const std::string &Text) {
  // The sign takes one position; with nothing after it no digit is seen and the text is refused.
  // "5." and ".5" pass, while "-", ".", "1,5" and a text with blanks fail.
  size_t i = !Text.empty() && (Text[0] == '-' || Text[0] == '+') ? 1 : 0;
  if (Text.empty())
    return true;
  bool digits = false, point = false;
  for (; i < Text.size(); ++i) {
    if (Text[i] >= '0' && Text[i] <= '9')
      digits = true;
    else if (Text[i] == '.' && !point)
      point = true;
    else
      return false;
  }
  return digits;
}

// The end-of-period debt of a part, and that of the previous report.
std::string DebtOf(TLxBInfo &Base, const char *Debt, const char *Accrued, const char *Paid) {
  return NumStrSub(NumStrAdd(Base.FieldGet(Debt, ""), Base.FieldGet(Accrued, "")),
                   Base.FieldGet(Paid, ""));
}

std::string CardNames(TLxBase &Base) {
  return Base.FieldGet("ФАМ", "") + " " + Base.FieldGet("ИМЯ", "") + " " + Base.FieldGet("ОТЧ", "");
}

} // namespace

bool PackRecalc(TPackUse &Use, const TWalkProgress &Progress) {
  const bool corrective = Use.PackKind == 1 || Use.PackKind == 2;
  return CardsWalk(
      Use,
      [&](TLxBase &Base) {
        // A card that cannot be taken does not end the walk; PackCopyToPrevious does the same,
        // while DebtsApply stops there.
        if (!Base.Edit())
          return true;
        // The order matters: the totals read the shares just written, and the differences read the
        // totals of both reports, as in доуС = УСЧ - ыУСЧ.
        SharesSet(Base, Use, CurrentShares);
        SumsSet(Base, CurrentTotals);
        if (corrective) {
          SharesSet(Base, Use, PreviousShares);
          SumsSet(Base, PreviousTotals);
          DifferencesSet(Base);
        }
        return Base.Update();
      },
      Progress);
}

void NextPeriodCardPrepare(TLxBInfo &Card, const TNextPeriodDebt &Debt) {
  const auto share = [](const std::string &Sum, const std::string &Paid,
                        const std::string &Accrued) {
    // Rounded before the test, so an accrued sum of 0.004 counts as zero and is not divided by.
    const long double accrued = FloatOfStr(StrTrim(StrOfFloat(2, FloatOfStr(Accrued))));
    if (accrued == 0)
      return std::string("0.00");
    // A debt of 120.00 with 30.00 paid of 40.00 accrued gives 90.00.
    return StrTrim(StrOfFloat(2, FloatOfStr(Sum) * FloatOfStr(Paid) / accrued));
  };
  // All four values are worked out before the first FieldSet, because ДСЧ and УСЧ are both read
  // here and overwritten below.
  const std::string ds = DebtOf(Card, "ДСЧ", "ССЧ", "УСЧ");
  const std::string dn = DebtOf(Card, "ДНЧ", "СНЧ", "УНЧ");
  const std::string ps = share(ds, Debt.PaidS, Debt.AccruedS);
  const std::string pn = share(dn, Debt.PaidN, Debt.AccruedN);
  // The share goes into УСЧ and дСЧ alike while уСЧ is zero, which keeps УСЧ = дСЧ + уСЧ, the
  // relation PackRecalc sets up; the accumulation part follows the same pattern.
  for (const auto &[key, v] :
       std::initializer_list<std::pair<const char *, std::string>>{{"ДСЧ", ds},
                                                                   {"ДНЧ", dn},
                                                                   {"ССЧ", "0.00"},
                                                                   {"СНЧ", "0.00"},
                                                                   {"УСЧ", ps},
                                                                   {"УНЧ", pn},
                                                                   {"уСЧ", "0.00"},
                                                                   {"уНЧ", "0.00"},
                                                                   {"дСЧ", ps},
                                                                   {"дНЧ", pn}})
    Card.FieldSet(key, v);
  // Repeated until the key is no longer found, since a card can hold the period group several
  // times.
  for (const char *key :
       {"С1", "С2", "СТ", "СО", "СС", "СС1", "СС2", "ССп", "СД", "СД1", "СД2", "СДс", "СДк"})
    while (Card.ItemFind(key))
      Card.ItemDelete();
}

bool PackNextPeriod(TPackUse &Use, const TNextPeriodDebt &Debt, std::string &Failed,
                    const TWalkProgress &Progress) {
  Failed.clear();
  return CardsWalk(
      Use,
      [&](TLxBase &Base) {
        // A card open in another user's editor would be written over by that editor's save; it,
        // or a card that cannot be read, stops the pass, which says so (house decision 7): one
        // passed over would go into the next period with the last one's sums and periods.
        if (!Base.View() || CardEditLocked(Base) || !Base.Edit()) {
          Failed = Base.View() ? CardNames(Base) + " (" + Base.FieldGet("СРН", "") + ")" : "?";
          return false;
        }
        NextPeriodCardPrepare(Base, Debt);
        if (Base.Update())
          return true;
        Failed = CardNames(Base) + " (" + Base.FieldGet("СРН", "") + ")";
        return false;
      },
      Progress);
}

bool PackCopyToPrevious(TPackUse &Use, const TWalkProgress &Progress) {
  return CardsWalk(
      Use,
      [](TLxBase &Base) {
        if (!Base.Edit())
          return true;
        // The copies come first: the additional charges below subtract the previous sums from the
        // current ones, and right after the copy the two are equal, so they come out zero.
        for (const auto &c : CopiedToPrevious)
          Base.FieldSet(c[0], Trimmed(Base, c[1]));
        for (const auto &r : AdditionalCharges)
          Base.FieldSet(r[0], NumStrSub(Trimmed(Base, r[1]), Trimmed(Base, r[2])));
        return Base.Update();
      },
      Progress);
}

int32_t RenumberStartOf(const std::string &Text) { return IntOfStr(Text); }

bool PackRenumber(TPackTableUse &Use, const std::vector<std::string> &Codes, int32_t Start,
                  const TWalkProgress &Progress, std::vector<std::string> *Locked) {
  bool ok = true;
  int32_t number = Start, done = 0;
  for (const std::string &code : Codes) {
    TLxBase card;
    // Without Locked a locked card is not singled out and its update is simply tried. After the
    // update the card is read again, so the log shows the number as stored.
    if (Locked && Use.CardGet(0, code, card) && CardEditLocked(card))
      Locked->push_back(Use.CardTitleGet(0, card));
    else if (Use.CardValueUpdate(0, code, "ТБН", StrOfInt(number)) && Use.CardGet(0, code, card))
      LogWrite(1, " (" + card.FieldGet("ТБН", "") + ") " + card.FieldGet("ФАМ", "") + " " +
                      card.FieldGet("ИМЯ", "") + " " + card.FieldGet("ОТЧ", ""));
    else
      ok = false;
    // From 5, with the second of three cards locked, the others get 5 and 7, the numbers of their
    // places in the list.
    ++number;
    if (Progress)
      Progress(++done, int32_t(Codes.size()));
  }
  return ok;
}

// Reports progress itself and gives CardsWalk an empty callback, because the total shrinks with
// the deletions: 10 readable cards of which 3 are empty end at 7 of 7.
bool PackClear(TPackUse &Use, bool Nova, const TWalkProgress &Progress) {
  int32_t kept = 0, total = Use.CardCountGet();
  return CardsWalk(Use,
                   [&](TLxBase &Base) {
                     if (!Base.View())
                       return true;
                     if (!CardEmpty(Base, Nova)) {
                       if (Progress)
                         Progress(++kept, total);
                       return true;
                     }
                     --total;
                     const bool deleted = Base.Delete();
                     if (Progress)
                       Progress(kept, total);
                     return deleted;
                   },
                   {});
}

const TDebtsFileForm &DebtsFileFormOf(TDebtsKind Kind) {
  static const TDebtsFileForm forms[] = {
      {"_dg", "(*._dg) Файлы долгов|*._dg"},
      {"_di", "(*._di) Файлы изменения долгов|*._di"},
  };
  return forms[Kind == TDebtsKind::Debts ? 0 : 1];
}

TDebtLine DebtLineSplit(const std::string &Line) {
  // "123=10.50;-3" gives "123", "10.50" and "-3"; a line without "=" becomes a number with two
  // empty values. The first ";" alone splits, so a further one stays in Second, where DecimalText
  // refuses it on reading.
  const size_t eq = Line.find('=');
  if (eq == std::string::npos)
    return {Line, "", ""};
  const std::string rest = Line.substr(eq + 1);
  const size_t semi = rest.find(';');
  if (semi == std::string::npos)
    return {Line.substr(0, eq), rest, ""};
  return {Line.substr(0, eq), rest.substr(0, semi), rest.substr(semi + 1)};
}

std::string DebtLineOf(const TDebtLine &Line) {
  return Line.Number + "=" + Line.First + ";" + Line.Second;
}

bool DebtsLinesBuild(TPackUse &Use, TDebtsKind Kind, std::vector<std::string> &Lines,
                     const TWalkProgress &Progress) {
  Lines.clear();
  return CardsWalk(
      Use,
      [&](TLxBase &Base) {
        // An unreadable card ends the walk with false and leaves in Lines the cards before it, so
        // the result must be tested before the lines are written.
        if (!Base.View())
          return false;
        std::string insurance = DebtOf(Base, "ДСЧ", "ССЧ", "УСЧ");
        std::string funded = DebtOf(Base, "ДНЧ", "СНЧ", "УНЧ");
        if (Kind == TDebtsKind::Changes) {
          // The change is the current end debt less the previous report's: 120 against 100 gives
          // 20, the amount DebtsApply adds to a card's debt.
          insurance = NumStrSub(insurance, DebtOf(Base, "ыДСЧ", "ыССЧ", "ыУСЧ"));
          funded = NumStrSub(funded, DebtOf(Base, "ыДНЧ", "ыСНЧ", "ыУНЧ"));
        }
        Lines.push_back(DebtLineOf({Base.FieldGet("СРН", ""), insurance, funded}));
        return true;
      },
      Progress);
}

bool DebtsFileWrite(const std::string &File, const std::vector<std::string> &Lines) {
  TLxFile file;
  file.FileNameSet(File);
  // Written beside it and renamed: a failure leaves the old list or the new one whole.
  file.RewriteAside();
  for (const std::string &line : Lines)
    file.StrWrite(line + "\r\n");
  return file.CloseReplace();
}

// A value that is no decimal fails the whole read (fault mended: loaded, it would stand in the
// card's debt as text no sum can take); the file is read and checked whole before any card
// changes, and a failure is named in the one read-error box (house decision 12).
bool DebtsFileRead(const std::string &File, std::vector<TDebtLine> &Lines, int32_t &Bad) {
  Lines.clear();
  Bad = 0;
  std::vector<std::string> text;
  if (!FileLinesRead(File, text))
    return false;
  for (size_t i = 0; i < text.size(); ++i) {
    TDebtLine line = DebtLineSplit(text[i]);
    if (!DecimalText(line.First) || !DecimalText(line.Second)) {
      Bad = int32_t(i) + 1;
      Lines.clear();
      return false;
    }
    Lines.push_back(std::move(line));
  }
  return true;
}

bool DebtsApply(TPackUse &Use, TDebtsKind Kind, const std::vector<TDebtLine> &Lines,
                const TWalkProgress &Progress) {
  // Holds pointers into Lines, which must stay unchanged until the walk ends; emplace ignores a
  // number already there, so the first line of a repeated number wins.
  std::map<std::string, const TDebtLine *> first;
  for (const TDebtLine &line : Lines)
    first.emplace(line.Number, &line);
  // Serves the log text: a negative value brings its own minus, so the line reads 120=100+20 or
  // 80=100-20.
  const auto sign = [](const std::string &Value) {
    return Value.starts_with("-") ? std::string() : std::string("+");
  };
  return CardsWalk(
      Use,
      [&](TLxBase &Base) {
        if (!Base.Edit())
          return false;
        const auto it = first.find(Base.FieldGet("СРН", ""));
        if (it != first.end()) {
          const TDebtLine &d = *it->second;
          const std::string head = "  (" + Base.FieldGet("ТБН", "") + ") \"" +
                                   Base.FieldGet("СРН", "") + "\" " + CardNames(Base) + ": Стр.=";
          if (Kind == TDebtsKind::Debts) {
            LogWrite(0, head + d.First + "; Нак.=" + d.Second);
            Base.FieldSet("ДСЧ", d.First);
            Base.FieldSet("ДНЧ", d.Second);
          } else {
            const std::string oldIns = Base.FieldGet("ДСЧ", ""), oldFund = Base.FieldGet("ДНЧ", "");
            const std::string newIns = NumStrAdd(oldIns, d.First);
            const std::string newFund = NumStrAdd(oldFund, d.Second);
            LogWrite(0, head + newIns + "=" + oldIns + sign(d.First) + d.First +
                            "; Нак.=" + newFund + "=" + oldFund + sign(d.Second) + d.Second);
            Base.FieldSet("ДСЧ", newIns);
            Base.FieldSet("ДНЧ", newFund);
          }
        }
        // Reached by cards without a line too, as Edit has been called on them; their debts stay
        // as they were.
        return Base.Update();
      },
      Progress);
}

void TDebtLists::Add(const std::string &Number, const std::string &Insurance,
                     const std::string &Funded) {
  // The size before the push is the position the new number is about to take, so the index and the
  // three lists stay in step.
  const auto [it, added] = FIndex.try_emplace(Number, FNumbers.size());
  if (added) {
    FNumbers.push_back(Number);
    FInsurance.push_back(Insurance);
    FFunded.push_back(Funded);
    return;
  }
  const size_t i = it->second;
  FInsurance[i] = NumStrAdd(FInsurance[i], Insurance);
  FFunded[i] = NumStrAdd(FFunded[i], Funded);
}

int TDebtLists::Find(const std::string &Number) const {
  const auto it = FIndex.find(Number);
  return it == FIndex.end() ? -1 : int(it->second);
}

// The index goes with the lists; left behind, it would send Add and Find to positions that no
// longer exist.
void TDebtLists::Clear() {
  FNumbers.clear();
  FInsurance.clear();
  FFunded.clear();
  FIndex.clear();
}

} // namespace pfrlegacy

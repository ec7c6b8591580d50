#pragma once
// The commands of a pack's person list that work on every card at once: the payments of the
// pack spread over the cards, the current charges copied into the previous report's, the
// cards renumbered in list order, the empty cards removed, and the debts at the end of the
// period written to and read from the small debts files that carry them to the next pack.
// Each walk holds the card file for its whole run; the window around it asks and reports.
#include "forms/pfr/common/legacy/PackUse.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class TLxBase;
class TLxBInfo;

namespace pfrlegacy {

// The running count and the number of cards of a walk, for the window's progress label.
using TWalkProgress = std::function<void(int32_t Done, int32_t Total)>;

// дСЧ, уСЧ, УСЧ and their funded twins from the pack sums, for a corrective or cancelling
// pack also the previous report's and the additional charges and payments; a card that cannot
// be taken is passed over. False when a card could not be written or the file failed.
bool PackRecalc(TPackUse &Use, const TWalkProgress &Progress = {});
// The current charges and debts into the previous report's; the additional charges zero.
bool PackCopyToPrevious(TPackUse &Use, const TWalkProgress &Progress = {});
// What a walk does with the card it stands on; false ends the walk with an error.
using TCardStep = std::function<bool(TLxBase &Base)>;
// Every card of Use's file after its system records, the file held for the walk. With Locked,
// a card with an edit lock is passed over and its title noted there. False when a step failed
// or the file did.
bool CardsWalk(TPackTableUse &Use, const TCardStep &Step, const TWalkProgress &Progress = {},
               std::vector<std::string> *Locked = nullptr);

// The debt at the start of the period as the report's inventory gives it, accrued and paid,
// insurance then accumulation part.
struct TNextPeriodDebt {
  std::string AccruedS, PaidS, AccruedN, PaidN;
};
// A person card made ready for the next period: the outgoing debt (debt + accrued - paid)
// becomes the incoming one, its share paid as the inventory's debt was paid, the current sums
// zero and the periods of service removed.
void NextPeriodCardPrepare(TLxBInfo &Card, const TNextPeriodDebt &Debt);
// Every card of the pack so, written back one by one. A card that cannot be taken or written,
// or that another user's editor holds, stops the pass there: false, Failed naming the person
// (empty when the file itself failed); the cards before it stay prepared.
bool PackNextPeriod(TPackUse &Use, const TNextPeriodDebt &Debt, std::string &Failed,
                    const TWalkProgress &Progress = {});
// ТБН of the cards Codes (in list order) from Start, one more for every line, also after a
// card that failed; false when any failed. With Locked, a card with an edit lock keeps its
// number and its title is noted there.
bool PackRenumber(TPackTableUse &Use, const std::vector<std::string> &Codes, int32_t Start,
                  const TWalkProgress &Progress = {}, std::vector<std::string> *Locked = nullptr);
// The start number of "Нач. номер:": its integer, an optional sign and the leading digits, 0
// without any digit.
int32_t RenumberStartOf(const std::string &Text);
// Removes the cards without sums and without a service period (on SZV-6-4 cards also without
// a payment); false when a removal failed.
bool PackClear(TPackUse &Use, bool Nova, const TWalkProgress &Progress = {});

// The two debts files: the debts at the end of the period, and their changes against the
// previous report.
enum class TDebtsKind { Debts, Changes };
struct TDebtsFileForm {
  const char *Ext, *Filter;
};
const TDebtsFileForm &DebtsFileFormOf(TDebtsKind Kind);

// One line of a debts file: СНИЛС "=" insurance part ";" funded part.
struct TDebtLine {
  std::string Number, First, Second;
};
TDebtLine DebtLineSplit(const std::string &Line);
std::string DebtLineOf(const TDebtLine &Line);

// The lines of every card in file order; false when a card could not be read.
bool DebtsLinesBuild(TPackUse &Use, TDebtsKind Kind, std::vector<std::string> &Lines,
                     const TWalkProgress &Progress = {});
// The lines ended by CR LF into a rewritten file.
bool DebtsFileWrite(const std::string &File, const std::vector<std::string> &Lines);
// Every line of the file, read and checked before any card changes: false when the file
// cannot be read or a value is not a decimal number (Bad then names the line from 1).
bool DebtsFileRead(const std::string &File, std::vector<TDebtLine> &Lines, int32_t &Bad);
// The lines into the cards of equal СНИЛС (the first line of a number counts): the debts set
// (an empty value removes the field) or the changes added. False when a card could not be
// taken or written.
bool DebtsApply(TPackUse &Use, TDebtsKind Kind, const std::vector<TDebtLine> &Lines,
                const TWalkProgress &Progress = {});

// The debts of the person lists' rows gathered across packs: the insurance numbers in the
// order first seen, and beside each the sums of its two debts. The lists belong to the
// register window that runs the collection; the numbers are indexed, so gathering the
// thousands of persons of a report does not search the list for each one.
class TDebtLists {
public:
  // A new number appends its two debts, a known one adds them to its sums.
  void Add(const std::string &Number, const std::string &Insurance, const std::string &Funded);
  // The position of the number, -1 when it is not listed.
  int Find(const std::string &Number) const;
  void Clear();
  const std::vector<std::string> &Numbers() const { return FNumbers; }
  const std::vector<std::string> &Insurance() const { return FInsurance; }
  const std::vector<std::string> &Funded() const { return FFunded; }

private:
  std::vector<std::string> FNumbers, FInsurance, FFunded;
  std::unordered_map<std::string, size_t> FIndex;
};

} // namespace pfrlegacy

#pragma once
// The pack operations of the personal records that gather person cards: the four moves of
// the matching SZV-6-4 cards of a pack into a pack of their own (unpaid debts, civil
// contracts, preferential service, insurance-only service) and the merge of every SZV-6 pack
// of a category into its first pack. A card leaves its file only after its copy was
// appended; new packs take the next number without a person file.
#include "forms/pfr/common/legacy/PackFiles.h"

#include <functional>
#include <string>
#include <vector>

class QLabel;
class TLxBInfo;

namespace pfrpacks {

// The card tests of an SZV-6-4 person card.
bool CardIsUnpaidDebt(TLxBInfo &Card);
// The 2010 form's debt card: no monthly pay to look at, only the four sums and the period.
bool CardIsUnpaidDebt2010(TLxBInfo &Card);
bool CardIsCivilContract(TLxBInfo &Card);
bool CardHasSpecialService(TLxBInfo &Card);
bool CardHasInsuranceServiceOnly(TLxBInfo &Card);
// An SZV-6-1 card fit for the SZV-6-2 register: no period of service, or one without any
// special condition.
bool CardFitsForm62(TLxBInfo &Card);

enum class TPackMove { Debt, Contract, Special, Insurance, Form62 };

// One move: its button, its target as the texts name it, its test and its texts.
struct TPackMoveRow {
  TPackMove Move;
  const char *Button, *Caption;
  const char *Target;    // how the log lines name the target pack
  const char *Keep, *Go; // the count log's keys of the cards kept and moved
  const char *Question;
  const char *Created; // the log of the created pack before its number
  bool (*Test)(TLxBInfo &Card);
  // Each edition's row states the rest itself. The form of the new pack, and of a pack turned
  // whole.
  const char *Form;
  // The forms of the packs the move takes cards from.
  std::vector<std::string> Sources;
  const char *Hint;
  // What stands between "Изменить тип формы пачки на" and the target in the question of a
  // debt pack turned whole.
  const char *TurnJoin;
  // A pack without cards is offered whole; off, it has no card to move.
  bool EmptyWhole;
  // The no-card log line written after its box, not before it.
  bool NoCardsLogAfterBox;
  // The move's end logged once every pack is recounted; off, as the move's last step, before
  // that recount.
  bool EndLogAfterRecount;
};
// The log line that ends the move of Row.
std::string PackMoveEndText(const TPackMoveRow &Row);
// The moves of the 2013 records, on SZV-6-4 packs.
const TPackMoveRow &PackMoveRowOf(TPackMove Move);
const std::vector<TPackMoveRow> &PackMoveRows();

// What a move came to.
enum class TPackMoved { Nothing, NoCards, Moved, WholePack, Refused, Failed };

// Runs the move on the selected SZV-6-4 pack (no debt pack): the analysis, then the cards
// moved into a new pack after the user's consent, or the whole pack changed when every card
// matches (debt: renamed first, never onto an existing file, then its four fields; contract:
// its ДГВ). NewNumber receives the new pack's number.
TPackMoved PackMoveRun(pfrlegacy::TKardUse &Kard, pfrlegacy::TLegacyEdition &Edition,
                       const pfrlegacy::TPackSource &Source, const TPackMoveRow &Row,
                       QLabel *Progress, std::string &NewNumber);
TPackMoved PackMoveRun(pfrlegacy::TKardUse &Kard, pfrlegacy::TLegacyEdition &Edition,
                       const pfrlegacy::TPackSource &Source, TPackMove Move, QLabel *Progress,
                       std::string &NewNumber);

// A listed pack as the merge reads it: its code, number, form, category and information type.
struct TMergeRow {
  std::string Code, PackNumber, Form, Category;
  int32_t Kind = -1;
};
// The packs grouped by category in list order, only those of the Forms the edition's packs
// take.
struct TMergeGroup {
  std::string Category;
  std::vector<std::string> Packs;
  std::vector<std::string> Codes;
};
std::vector<TMergeGroup> MergeGroupsOf(const std::vector<TMergeRow> &Rows,
                                       const std::vector<std::string> &Forms);
// What an edition's merge makes: the form of a merged pack, and the box's text when no pack
// of the edition's forms is listed.
struct TPackMerge {
  std::string Form;
  std::string NoPacks;
  // The refusal for corrective or cancelling packs still logs the merge's end.
  bool RefusalEndLogged;
};
// The merge of the SZV-6-1, 6-2 and 6-4 packs into an SZV-6-4 one.
extern const TPackMerge PackMergeSzv64;
// Merges each category's packs of the edition's forms into its first, which becomes a pack of
// Merge.Form; each merged pack is offered for deletion through Delete (its register code).
// False when corrective or cancelling packs refused it: the packs' totals are then not
// recounted.
bool PacksMerge(pfrlegacy::TKardUse &Kard, pfrlegacy::TLegacyEdition &Edition,
                const std::vector<TMergeRow> &Rows,
                const std::function<void(const std::string &Code)> &Delete,
                const TPackMerge &Merge);

} // namespace pfrpacks

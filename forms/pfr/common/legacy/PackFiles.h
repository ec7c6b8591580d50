#pragma once
// The file operations of the legacy packs register that work on a pack's person file: new
// pack numbers that never land on an existing person file, and the split of a pack into
// packs of at most 200 cards. None replaces or deletes a file it did not make.
#include "forms/pfr/common/legacy/KardUse.h"
#include "forms/pfr/common/legacy/LegacyEdition.h"
#include "forms/pfr/common/legacy/PackUse.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QWidget;
class TLxBFollow;
class TLxKey;

namespace pfrlegacy {

inline constexpr int32_t PackCardsMax = 200;

// The person file of a pack number in the document folder.
std::string PackFileName(const TLegacyEdition &Edition, const std::string &PackNumber);
// The first number above the plain (or debt) counter whose person file does not exist, as
// its pack name; the counter itself is left for the caller to raise once the pack exists.
// (Fault mended: the counter + 1 of the packs' operations took over a person file left at
// that number, the cards of another pack.)
std::string PackNumberFree(TLegacyEdition &Edition, bool Debt, int32_t &Number);
// The same over the pack files that FileOf names for a pack number.
std::string PackNumberFreeOf(TLegacyEdition &Edition, bool Debt, int32_t &Number,
                             const std::function<std::string(const std::string &)> &FileOf);
// What became of a pack's person file when its number changed.
enum class TPackRename { Same, NoFile, Renamed, TargetExists, Failed };
// Renames the person file of OldNumber to that of NewNumber. It never replaces a file (a
// person file at the new number refuses the new number) and never moves a file another user
// holds; Failed and TargetExists leave both files as they were, so the pack keeps its old
// number. Logs what it did.
// OldQuoted: the log line quotes the old name too. MoveLogged off: the move itself is not
// logged (its caller logs its outcome in its own words); the refusals are.
TPackRename PackFileMove(const std::string &From, const std::string &To, bool OldQuoted = true,
                         bool MoveLogged = true);
TPackRename PackFileRename(const TLegacyEdition &Edition, const std::string &OldNumber,
                           const std::string &NewNumber);
// Deletes a pack's card file, held while it goes: a file another user has open stays.
void PackFileDeleteHeld(const std::string &File);

// Moves the cards after the current record of Source that Fits (every card without a test)
// into Target, at most Max of them (0: no limit). A card is removed only after its copy was
// appended; false when a card could not be taken, appended or removed. The source ends on
// the last card it kept.
bool CardsMoveIf(TLxBase &Source, TLxBase &Target, int32_t Max,
                 const std::function<bool(TLxBInfo &Card)> &Fits, int32_t &Moved);

// A person file object of the class that keeps packs of the form.
std::unique_ptr<TPackUse> PackUseMake(const std::string &Form);

// The register row of the pack an operation starts from.
struct TPackSource {
  std::string Code, PackNumber, Form, Category, KindCell;
  bool Debt = false;
};
// The information type of a new pack made from a listed one: by column 1 of the list.
std::string PackKindTextOfCell(const std::string &KindCell);
// A new pack record made from the listed pack: its category, form and type from the list,
// its year, period and contract from the pack record.
TPackRecordNew PackRecordOf(TKardUse &Kard, const TPackSource &Source, const std::string &Pack,
                            bool Debt);
// The box of a pack record that could not be made, naming what stopped.
void PackNotCreatedShow(const char *Stopped);

// What the split and the copy need of a register's packs: whether the form's packs have person
// files (else Refusal is shown), the person file object of a form, and the card of a new pack
// made from a listed one (false: not made), and the copy's question. The legacy packs' by
// default.
struct TPackKind {
  std::function<bool(const std::string &Form)> Known;
  std::function<std::unique_ptr<TPackUse>(const std::string &Form)> UseOf;
  std::function<bool(TKardUse &Kard, const TPackSource &Source, const std::string &Pack, bool Debt,
                     std::string &Code)>
      CardAdd;
  std::string Refusal;
  // What stands between the pack's number and "в новую пачку?" in the copy's question (each
  // register decides).
  std::string CopyJoin;
  // Whether the split logs each new pack as " Пачка (N) создана" (each register decides).
  bool SplitLogsNewPack;
};
const TPackKind &LegacyPackKind();

// Splits the pack into packs of at most 200 cards: the first 200 stay, each further 200 go
// to a new pack with the next free plain number, in their order. A box says why it did
// not split or where it stopped. New receives the numbers of the packs made; one whose person
// file could not be made or filled stays, for the refresh to give it its file.
bool PackSplit(TKardUse &Kard, TLegacyEdition &Edition, const TPackSource &Source,
               std::vector<std::string> &New, const TPackKind &Kind = LegacyPackKind());

// The split shared by the pack registers: the cards of File after its system records and the
// first PackCardsMax stay; each further PackCardsMax, in file order, go to a new pack that Make
// adds, giving its card file (made with its system record) and a Drop that takes the pack back
// when no card reached it (without one the pack stays, its file made by the refresh); Make answers
// false, after its own box, to stop. Made counts the packs that got cards; false when none did or a
// card could not be moved.
using TSplitPackMake = std::function<bool(std::string &File, std::function<void()> &Drop)>;
bool CardsSplit(const std::string &File, int32_t SysRecords, const std::string &PackNumber,
                const TSplitPackMake &Make, int32_t &Made);

// Appends the cards of the Source card file to Target under codes from Codes that no card of
// Target has (marked used as they are taken); Source is not changed. Out of codes: the box, and
// the cards taken so far stay. False on a file that cannot be read or written. Over several
// sources appended to one Target with the same Codes, Seen keeps what was marked of Target, so
// its cards are read once (again when Target was changed otherwise between the calls).
bool CardsAppendRecoded(const std::string &Target, const std::string &Source, int32_t SysRecords,
                        TLxKey &Codes, TLxBFollow &Seen);

// Copies File to a new file Target; false, nothing written, when Target exists already.
bool FileCopyNew(const std::string &File, const std::string &Target);

// The texts of a "save as" copy of a pack's file: the refusal of the file itself, and the
// start of the result line before the quoted name.
struct TCopyAsTexts {
  const char *Itself, *Done;
};
// Copies a pack's file From to a name chosen in the save dialog (with Filter and DefaultExt),
// never onto itself or over another file; the boxes say what became of it. False when
// cancelled, refused or failed.
bool PackFileCopyAs(QWidget *Owner, const std::string &From, const TCopyAsTexts &Texts,
                    const std::string &Filter = "", const std::string &DefaultExt = "");

// Copies the pack's person file into a new pack (a debt pack into the next debt number) after
// the user's consent, under the next number of its kind. A person file already at that number is
// never replaced: the copy says so and makes nothing. A copy that fails keeps its new pack
// record (NewNumber), whose person file the refresh makes; true only when the file was copied.
// The copy's start and end are logged by the command around it, the end after the recount.
bool PackCopy(TKardUse &Kard, TLegacyEdition &Edition, const TPackSource &Source,
              std::string &NewNumber, const TPackKind &Kind = LegacyPackKind());

// The folder saved packs go to: Temp beside the log folder, made when missing; empty when it
// cannot be made.
std::string PackSaveFolder(const TLegacyEdition &Edition);
// One file of a saved pack: the document's file and its name in the save folder.
struct TSavedCopy {
  std::string From, To;
};
// Writes a saved pack's files into Folder. A saved pack of that number (of any document) is
// replaced only when the user agrees; every file is first copied under a passing name and
// Stamp (when set) then changes the last copy. The copies made take their names even when a
// later one failed (false then), and the files of an earlier save they did not replace are
// removed; a save whose first copy failed leaves the earlier saved pack as it was.
bool SavedFilesWrite(const std::string &Folder, const std::string &PackNumber,
                     std::span<const TSavedCopy> Copies,
                     const std::function<bool(const std::string &Copy)> &Stamp);
// Saves the pack's person file, the register and Rekv.LXB into the save folder, named by the
// pack number; a saved pack of that number (of any document) is replaced only when the user
// agrees. The box says whether all three were saved.
bool PackSave(TLegacyEdition &Edition, const std::string &PackNumber);

// The saved pack a chosen file belongs to: the file's folder and the pack number before
// "Spis.LXB", "Rekv.LXB" or "Pachki.LXB"; false for another file.
bool SavedPackOf(const std::string &Chosen, std::string &Folder, std::string &Prefix);

// Restores the saved pack of the chosen file as a corrective or cancelling pack (the user
// picks which) under the next free plain number: its values from the saved Rekv and Pachki
// files, its cards with their sums carried into the previous-report fields. True when
// restored; NewNumber names the pack added, which stays in the register after a failed copy
// or sums pass too. The saved files are deleted on request, and only when they lie in the
// save folder.
bool PackRestore(TKardUse &Kard, TLegacyEdition &Edition, const std::string &Chosen,
                 std::string &NewNumber);

} // namespace pfrlegacy

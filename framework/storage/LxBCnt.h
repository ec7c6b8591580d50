#pragma once
// Card counters and their batched change. A card carries its claim counter В (how many other
// records use it), its busy counter З and its edit lock И as decimal fields that are stored
// only while they are above 0. TLxBCnt collects claim and busy changes of cards that may lie
// in several record files and applies them file by file: through the file's index while it
// matches, then by reading the files for what is left.
#include "framework/storage/LxBInfo.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

class TLxBase;
class TLxIndx;

// The counter fields of a card.
inline const std::string LxCardClaim = "В";
inline const std::string LxCardEditLock = "И";
inline const std::string LxCardBusy = "З";

// The first value of a field of the current record of a held file, read straight from its
// slots; false when the record has no such field.
bool FieldFirstRead(TLxBase &base, const std::string &field, std::string &value);

// The first value of the field, read as an integer, is not 0.
bool CounterNotZero(TLxBInfo &card, const std::string &field);
// Adds delta to the first value (0 when absent); the field keeps one item, or none when the
// result is not above 0.
void CounterAdd(TLxBInfo &card, const std::string &field, int32_t delta);
bool CardClaimed(TLxBInfo &card);
bool CardBusy(TLxBInfo &card);
void CardBusyDown(TLxBInfo &card);
bool CardEditLocked(TLxBInfo &card);
void CardEditLockUp(TLxBInfo &card);
void CardEditLockDown(TLxBInfo &card);

// One pending change: numbers into the lists of TLxBCnt.
struct TLxBCntChange {
  int32_t File = -1;
  int32_t Kind = -1;
  int32_t Code = -1;
  int32_t ClaimDelta = 0;
  int32_t BusyDelta = 0;
  bool Zero() const { return ClaimDelta == 0 && BusyDelta == 0; }
};

class TLxBCnt {
public:
  TLxBCnt();
  virtual ~TLxBCnt();
  TLxBCnt(const TLxBCnt &) = delete;
  TLxBCnt &operator=(const TLxBCnt &) = delete;

  // Drops every pending change.
  void Clear();
  // Kind is the name of the card's key field (К a card, Г a group). Adds the deltas to the
  // change of (file, kind, code); one that comes to nothing is dropped.
  void ChangeAdd(const std::string &file, const std::string &kind, const std::string &code,
                 int32_t claimDelta, int32_t busyDelta);
  // Applies the pending changes; true when none remains. Afterwards a change with a delta
  // failed on a file error, one without deltas names a card its file does not hold.
  bool Execute();
  // Execute, showing what is left and offering to try again.
  bool ExecuteAsk(const std::string &errorText, const std::string &missingText);
  bool Run();
  // Run, all or nothing: when a change could not be applied, those that were are taken back,
  // so that every card keeps its counters. True when all were applied.
  bool RunWhole();
  // Run; Left gets, with their whole deltas, the changes that were not applied.
  bool RunLeaving(TLxBCnt &Left);
  // One box a change that failed (with a delta) or a card that was missing; their number.
  int32_t RestShow();
  int32_t MissingShow();

  const std::list<TLxBCntChange> &Changes() const { return Pending; }
  const std::string &FileOf(const TLxBCntChange &c) const { return Files[size_t(c.File)]; }
  const std::string &KindOf(const TLxBCntChange &c) const { return Kinds[size_t(c.Kind)]; }
  const std::string &CodeOf(const TLxBCntChange &c) const { return Codes[size_t(c.Code)]; }

private:
  using TChanges = std::list<TLxBCntChange>;
  // Adds every pending change to To, its deltas times Sign.
  void CopyTo(TLxBCnt &To, int32_t Sign) const;
  // Adds to Left those changes of Wanted that are still pending here.
  void Unapplied(const TLxBCnt &Wanted, TLxBCnt &Left) const;
  // What became of the changes a pass leaves: left for the next pass, names a missing card,
  // or kept as they were after the file could not be read.
  enum class TRest { Left, Missing, Kept };

  void PassIndex(TChanges &aside);
  void PassScan(TChanges &aside);
  // Moves every pending change of the file aside, logged as left over.
  void RestAside(int32_t file, TChanges &aside, TRest how);
  bool FilePending(int32_t file) const;
  // Sets the change aside when a delta is left, drops it otherwise.
  void Settle(TChanges::iterator change, TChanges &aside, const std::string &where);
  bool FileOpen(int32_t file, TLxBase &base, TLxIndx &index);
  static void FileClose(TLxBase &base);
  bool Apply(TLxBase &base, TLxBCntChange &change, const std::string &where);
  std::string ChangeText(const TLxBCntChange &c) const;
  std::string DeltaText(const TLxBCntChange &c) const;
  int32_t Show(bool zero, const std::string &caption);

  std::vector<std::string> Files, Kinds, Codes;
  TChanges Pending;
  // The moves written since RunWhole began, each by what it changed the counters.
  std::vector<TLxBCntChange> Applied;
};

#pragma once
// The record file (.LXB), the one storage format of the suite. A 48-byte header (signature,
// slot size, stamp, lock byte) is followed by fixed-size slots; each slot has four links and
// a data part. Records are chains of slots linked into one list from the system slot at
// position 0, whose NextSlot starts the chain of free slots. A record's data is a run of
// groups: name NUL, values each followed by NUL, NUL; a NUL in place of a name ends it.
//
// A program works on the file between BaseOpen and BaseClose, holding it with exclusive
// sharing and the lock byte set, so no other program can change it meanwhile. While held,
// slot reads go through a read-ahead window of the region being walked, and the first slot
// of the last record is kept once a walk has found it; every write goes to the file at once
// and into the window. Nothing read survives BaseClose but the trail: the state the close
// left the file in (its identity, size, times and stamp), the first slot of its last record,
// its free chain (of the file closed last), and the records that a run of this thread's holds
// appended. A hold that finds the file exactly so continues the run and knows its last record
// and free chain without a walk; any other write, here or by another program, ends the run.
#include "framework/storage/D_Class.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxFile.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

inline constexpr char LxBaseSignature[] = "LxBase  19990225";
inline constexpr int32_t LxBaseHeaderSize = 48;
inline constexpr int32_t LxBaseLinkSize = 16;
inline constexpr int32_t LxBaseRecordSizeMin = 32;
inline constexpr int32_t LxBaseRecordSizeMax = 256;

// A slot: its four links and its data part.
struct TLxBRec {
  int32_t PrevSlot = 0;
  int32_t PrevRecord = 0;
  int32_t NextRecord = 0;
  int32_t NextSlot = 0;
  std::string Data;
};

// A walk along links in one direction (1 on, -1 back) and the steps it took so far.
struct TLxBWalk {
  int Dir = 0;
  int32_t Steps = 0;
};

// A saved position, with the steps of the walks that reached it: a walk that goes back there
// goes on counting, so that a walk which saves and restores at every step still ends on a
// cycle.
struct TLxBSavedList {
  int32_t Pos = 0;
  TLxBRec Rec;
  TLxBWalk RecordWalk, SlotWalk;
};

// A slot of a chain being read or written.
struct TLxBRecList {
  int32_t Pos = 0;
  TLxBRec Rec;
  bool HeaderDirty = false;
  bool DataDirty = false;
};

class TLxBase : public TLxFile, public TLxBInfo {
public:
  TLxBase();
  ~TLxBase() override;

  // Settings.
  void SignatureSet(const std::string &signature);
  void RecordSizeSet(int32_t n); // clamped to 32..256
  void EndPosSet(int32_t position) { EndPos = position; }

  // Whole-file operations.
  bool BaseCreate();
  bool BaseOpen();
  bool BaseClose();
  bool BaseCheckHeader();
  bool BaseStampRead();
  bool BaseHoldCheck();
  bool BaseHoldFree();

  // Slot steps on the current position and the current slot (the file must be held).
  bool SlotGo(int32_t position);
  bool SlotHeaderRead();
  bool SlotDataRead();
  bool SlotRead();
  bool SlotHeaderWrite();
  bool SlotDataWrite();
  bool SlotWrite();

  // Walks. Each step reads the current header (from the read-ahead window). A link that leads out
  // of the file, or more steps in one direction than the file has slots (a cycle), stops the walk
  // with the read bit set.
  bool SystemSlotGo();
  bool SlotNext();
  bool SlotPrior();
  bool SlotFirst();
  bool RecordNext();
  bool RecordPrior();
  bool RecordFirst();
  bool RecordLast();
  bool RecordGo(int32_t n); // n-th record from 1; 0 is the system slot

  // Position stack.
  void PosSave();
  bool PosRestore();
  bool PosPeek();
  void PosDrop();
  void PosClear();

  // Direct readers: read slot by slot from the current slot and stop as soon as they know.
  // Names is a run of names each followed by NUL; values come back joined by NUL.
  bool RecordFind(const std::string &name, const std::string &value);
  // Whether the current record is one RecordFind stops at for Name and Value: its first group
  // of Name holds Value alone.
  bool RecordIs(const std::string &name, const std::string &value);
  bool FieldRead(const std::string &name, std::string &text);
  bool FieldLook(const std::string &name, std::string &text) { return FieldRead(name, text); }
  bool FieldReadFirstOf(const std::string &names, std::string &name, std::string &text);

  // Record operations; the item list is the record's content in memory. View, ViewFields
  // and Edit refuse the system slot and end on the record's first slot.
  bool View();
  bool ViewFields(const std::string &names, bool firstOnly);
  // The record's data as View reads it (its groups and their end, the slots of its chain in
  // turn), without taking it into the item list: a reader that keeps many records keeps
  // these texts and takes one into items when it needs it.
  bool ViewText(std::string &text);
  // The items of such a text, as View makes them; the cursor on the first.
  static void ItemsOfText(std::string_view text, TLxBInfo &items);
  // The first value of the text's first group of the name; empty when it has none.
  static std::string FieldOfText(std::string_view text, const std::string &name);
  // Writes the items as a new record after the last one, which becomes current; an empty
  // list gives a record that holds only the end marker.
  bool Append();
  // Edit loads the record for Update, which writes the items back into it keeping its first
  // slot, or removes it like Delete when the list is empty. Edit refuses a record whose
  // neighbours do not link back to it (a freed slot, a damaged list).
  bool Edit();
  bool Update();
  // Delete makes the previous record (or the system slot) current, DeleteForward the next
  // one, else the previous.
  bool Delete();
  bool DeleteForward();
  // A new file of the same signature and slot size with every record, without free slots.
  bool CopyToFile(const std::string &fileName);

  // Appends like Append behind the record whose first slot is last (0: the system slot of
  // an empty list), for a caller that knows the last record and need not walk the list to
  // find it; refused, writing nothing, when that record is not the last one.
  bool AppendBehind(int32_t last);
  // The positions of the free slots in chain order, the system slot not among them.
  bool FreeSlotsRead(std::vector<int32_t> &positions);

  // The run of appends this hold belongs to (0 while not held): its records, in the order
  // they were appended, the first TrailCount of them, TrailAt the first slot of each (-1 out
  // of range). A reader that gathered the records of the file at a count of an epoch has to
  // read only the later ones while the epoch stays the same; a new epoch means the file was
  // changed otherwise and is to be read again.
  // An entry may also be a change in place of a record already in the list (an Update, which
  // keeps the record's first slot and its place): TrailEdited tells which.
  uint64_t TrailEpoch() const;
  size_t TrailCount() const;
  int32_t TrailAt(size_t i) const;
  bool TrailEdited(size_t i) const;

  // Reads through the read-ahead window and keeps the last record while held; off, every
  // read goes to the file (the engine as it was, for tests that compare the two). Kept only
  // while held: no one else can change the file then (exclusive sharing), so the window and
  // the last record are what the file holds, and a read the window cannot serve goes to the
  // file under its own box.
  bool ReadAhead = true;

  // State.
  uint8_t Held = 0;
  int32_t EndPos = 0;
  std::string Signature;
  int32_t HeaderSize = LxBaseHeaderSize;
  int32_t RecordSize = 128;
  int32_t DataSize = 112;
  TD_Class Stamp;
  int32_t Pos = 0;
  TLxBRec Rec;

private:
  struct THeader;
  using TWalk = TLxBWalk;

  void TrailJoin(const TOsFileStat *stat, const std::string &stamp);
  void TrailBreak();
  int32_t TrailEntry(size_t i) const;
  // Records the trail the close leaves; the number naming that close, 0 when none is left.
  uint64_t TrailLeave(const TOsFileStat *stat, int32_t last);
  bool LinkValid(int32_t link);
  void Damaged();
  bool EndSound(bool rest, int32_t after);
  bool WalkStep(TWalk &walk, int32_t link, int dir = 1);
  void WalkReset();
  bool RecordStep(bool forward);
  bool SlotStep(bool forward);

  bool HeaderGood(const THeader &h) const;
  bool HeaderRead(THeader &h, int mode, bool full);
  bool HeaderTake(THeader &h, int mode);
  void HeaderAdopt(const THeader &h);
  bool Ask(const std::string &text);
  bool AskTimed(const std::string &head, const char *attempt, int seconds);
  bool LockWrite(uint8_t value);
  template <class TStep> bool Retried(const char *text, TStep &&step);
  // Retried with the box's text chosen after each failure.
  template <class TText, class TStep> bool RetriedTold(TText &&text, TStep &&step);
  bool SlotReadAt(int32_t position, TLxBRec &rec, bool withData);
  // The link header at Position, straight from the window when it holds it (a walk step),
  // else as SlotReadAt reads it.
  bool LinksRead(int32_t position, TLxBRec &rec);
  // The window's bytes from file offset At on, Got of the Want asked (fewer only at the end
  // of the file); null when it cannot serve them and the file must be read.
  const char *AheadRead(int64_t at, int64_t want, int64_t &got);
  bool AheadFill(int64_t at, int64_t want);
  bool AheadExtend(int64_t until);
  void AheadPut(int64_t at, const char *data, int64_t n);
  void AheadWrote(int64_t at, const std::string &bytes);
  void AheadDrop();
  // Prior becomes the last record at Last when it is one: a record's first slot (or the
  // system slot) that ends the list and is not free.
  bool LastTake(int32_t last);
  bool SlotWriteAt(int32_t position, const TLxBRec &rec, bool header, bool data);
  bool NodeSave(TLxBRecList &node, bool freeRole);
  void SlotBytesAdd(std::string &Bytes, const TLxBRec &rec, bool header, bool data) const;
  bool SlotsRunSave(size_t from, size_t to);
  // Message null: the bytes are whole slots, and the box names the part the failure met.
  bool BytesWrite(int64_t at, const std::string &bytes, const char *message,
                  const std::function<void()> &Kept);
  bool NeighbourKeep(std::optional<TLxBRecList> &node, int32_t position);
  bool FirstSlotGo();

  // Lower steps of the record operations: each works on the chains that the steps before
  // it loaded.
  bool FreeChainLoad();
  bool FreeChainSave();
  void FreeChainClear();
  // Moves the last free slot to the end of the record chain; false when there is none.
  bool FreeSlotTake();
  // Gives a slot to the end of the free chain.
  void FreeSlotPut(const TLxBRecList &node);
  bool ChainLoadFrom(const TLxBRec &first, int32_t position);
  bool RecordChainSave();
  void RecordChainClear() { RecordChain.clear(); }
  void RecordUnlink();
  void ItemsToSlots();
  void ItemsFromSlots();
  bool PriorKeep(int32_t position);
  bool PriorSave();
  void PriorClear() { Prior.reset(); }
  bool NextKeep(int32_t position);
  bool NextSave();
  void NextClear() { Next.reset(); }
  bool Prepare();
  bool PriorRepair();
  bool Store(bool forward);
  bool AppendStart();
  bool AppendAfter();
  bool Remove(bool forward);
  bool ScanFirstOf(const std::string &names, std::string &name, std::string &text);
  // The match of RecordFind over the record whose first slot Rec holds.
  bool FirstGroupMatches(const std::string &name, const std::string &value, std::string &piece);
  auto SlotFetch(int32_t next, int32_t *after = nullptr);
  bool ViewRead(const std::string *filter, bool firstOnly);
  void Pop();

  // The chains of the record operations.
  std::vector<TLxBRecList> RecordChain;
  std::vector<TLxBRecList> FreeChain; // the system slot first
  bool FreeTaken = false;
  // The slots after the first of a record an update moves to new slots: freed only once the
  // record stands whole in its new ones.
  std::vector<TLxBRecList> Retired;
  // The positions of the free chain, built when first asked and then kept with it, so that
  // telling a free slot costs no walk of a chain that a split left long.
  std::unordered_set<int32_t> FreeAt;
  bool FreeIndexed = false;
  bool FreeHas(int32_t position);
  std::optional<TLxBRecList> Prior, Next;

  std::vector<TLxBSavedList> Saved;
  // The system slot's links as last read or written: the free chain owns its NextSlot, the
  // record list its NextRecord, and each write keeps the other's as it stands on disk.
  TLxBRec SystemOnDisk;
  bool Edited = false;
  TWalk RecordWalk, SlotWalk;

  // The read-ahead window of a hold: file bytes from AheadStart on, kept in chunks; AheadEof
  // when they reach the end of the file. A walk on from its end extends it, in blocks that
  // grow while it goes on, up to a limit of two chunks, past which it moves on; a jump
  // elsewhere starts a new one. So a hold that walks a small file again reads it once, and a
  // walk over a large one reuses memory still in the processor's cache.
  std::vector<std::unique_ptr<char[]>> AheadChunks;
  int64_t AheadStart = 0;
  int64_t AheadLen = 0;
  int64_t AheadBlock = 0;
  bool AheadEof = false;
  char AheadJoin[LxBaseRecordSizeMax] = {}; // a slot that lies across two chunks
  // The links this hold wrote last, the latest at the back: a change often starts from a
  // neighbour the one before it wrote (a split removes card after card behind the last that
  // stays), which may lie far from the window a walk reads through.
  struct TLinksKept {
    int32_t At = -1; // -1: none
    uint32_t Age = 0;
    char Bytes[LxBaseLinkSize] = {};
  };
  std::array<TLinksKept, 16> LinksKept;
  uint32_t LinksAge = 0;
  void LinksKeptClear();
  void LinksKeep(int32_t position, const char *bytes);
  bool LinksFromKept(int32_t position, TLxBRec &rec);
  // The first slot of the last record (0: the list is empty) as a walk found it in this
  // hold, -1 when unknown; FromSystem while the current slot was reached along NextRecord
  // from the system slot, so that the end of such a walk is the end of the list.
  int32_t LastKnown = -1;
  bool FromSystem = false;
  // The slot the last step along the record list reached (-1: none since the walk began), so
  // that the next step can tell that it was no record's first slot.
  int32_t ListReached = -1;
  // The record that step came from (0: the system slot, or a step back).
  int32_t ListFrom = 0;
  // Whether the slot a step along the record list reached from another record is a slot of
  // zeros (its data read here, unless DataRead, when its links are all 0), which no writer
  // leaves there.
  bool ZeroedBehindRecord(int32_t from, int32_t position, const TLxBRec &rec, bool dataRead);

  // The trail of the hold: held through BaseOpen, the run's epoch, how many of its records
  // earlier holds appended, and the first slots of those this hold appended. Appending while
  // an append or an update writes its slots, which then do not end the run. An entry of an
  // update is kept as the negative of the record's first slot.
  bool TrailHeld = false;
  bool Appending = false;
  uint64_t TrailRun = 0;
  size_t TrailBefore = 0;
  std::vector<int32_t> TrailOwn;
};

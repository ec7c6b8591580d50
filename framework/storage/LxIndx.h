#pragma once
// The index file beside a record file (extension ".LXi"): entries of two short keys and the
// position of a record's first slot. It is valid only while its stamp equals the record
// file's header stamp; users compare the two and read the record file when they differ.
#include "framework/storage/D_Class.h"
#include "framework/storage/LxFile.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TLxBase;

inline constexpr const char *LxIndxSignature = "LxIndx  20071112";
inline constexpr int32_t LxIndxHeaderSize = 32;
// The key widths of a new index, widened as keys need.
inline constexpr int32_t LxIndxKeyWidth1Start = 2;
inline constexpr int32_t LxIndxKeyWidth2Start = 14;

class TLxIndx : public TLxFile {
public:
  TLxIndx();
  ~TLxIndx() override;

  // The index of a record file: its name with the extension replaced by ".LXi".
  void BaseNameSet(const std::string &baseName);

  // Makes the file empty with the current widths and IndexStamp = BaseStamp; leaves it closed.
  bool IndxCreate();
  // Creates the file when it does not exist.
  bool IndxEnsure();
  // Opens and holds the index: exclusive sharing and the lock byte set.
  bool IndxOpen();
  // IndxEnsure and IndxOpen in one: an index that opens at once needs no look whether it
  // exists.
  bool IndxEnsureOpen();
  // Releases it, writing IndexStamp into the header.
  bool IndxClose();
  bool IndxHeaderCheck();
  // Reads the stamp into IndexStamp without holding the file.
  bool IndxStampRead();
  // Gives the stamp to an index that matched BaseStamp; a stale index stays stale.
  bool IndxStampUpdate(const TD_Class &stamp);
  // Entries of the held index into the lists, and back. An index without entries takes the
  // start widths again: nothing written with its widths remains to be read, and widths that a
  // damaged header gives must not size the entries added next.
  bool IndxLoad();
  bool IndxSave();
  // Adds an entry of Value 0 to the held index, the other values 0, as IndxLoad, KeyAdd and
  // IndxSave would: at the end of the file while the keys fit the widths, so that an add does
  // not read and write every entry. False when the entries could not be read.
  bool IndxAppend(const std::string &key1, const std::string &key2, int32_t value);
  // Makes sure the index exists, is an index, can be held and matches the record file,
  // creating and rebuilding it when needed.
  bool IndxControl(bool checkHeader, bool testHold, bool checkStamp, bool rebuild,
                   TLxBase &recordFile);
  // Fills the index from the records that follow the current one of a held record file.
  virtual bool IndxBuild(TLxBase &recordFile);

  bool StampMatch() const { return IndexStamp.Compare(BaseStamp) == 0; }
  void Clear();
  int32_t Count() const { return int32_t(KeyList.size()); }
  // Appends an entry with the four values 0, widening the keys first when one does not fit.
  int32_t KeyAdd(const std::string &key1, const std::string &key2);
  // The first entry with these keys, case ignored; -1 when there is none.
  int32_t KeyFind(const std::string &key1, const std::string &key2) const;
  // Value 0 of the first entry of the held index file with these keys, as KeyFind would
  // find it after IndxLoad. The entries are loaded (IndxLoad) and hashed once and used again
  // while the file stays as this object last left it; false when there is no such entry or
  // the entries cannot be read.
  bool ValueFind(const std::string &key1, const std::string &key2, int32_t &value);
  // The same with the entry's number, as KeyFind answers it.
  bool EntryFind(const std::string &key1, const std::string &key2, int32_t &entry, int32_t &value);
  // The entries of the held index hashed for ValueFind; read only when the program holds no
  // hash of them as the file now is, and logged as a load once a hold. False when they could
  // not be read.
  bool IndxHash();
  // Needs are key lengths plus one (a key keeps at least one NUL).
  void KeyWidthsFit(int32_t need1, int32_t need2);
  int32_t EntrySize() const { return KeyWidth1 + KeyWidth2 + 16; }

  int32_t KeyWidth1 = LxIndxKeyWidth1Start;
  int32_t KeyWidth2 = LxIndxKeyWidth2Start;
  uint8_t Held = 0;
  // Each entry's two key fields filled with NUL to their widths and joined.
  std::vector<std::string> KeyList;
  std::vector<std::string> Key1, Key2;
  // Value 0 is the position of the record's first slot; 1 to 3 are reserved.
  std::array<std::vector<int32_t>, 4> Values;
  TD_Class IndexStamp; // the index's own stamp
  TD_Class BaseStamp;  // the record file's stamp as the caller saw it

  // The entries hashed by ValueFind (its own file's).
  struct TLookup;

private:
  struct TFileState {
    TOsFileStat File;
    std::string Header; // widths and stamp
    bool operator==(const TFileState &) const = default;
  };
  // The state of the open file.
  bool StateRead(TFileState &state);

  std::string KeyJoin(const std::string &key1, const std::string &key2) const;
  bool HeaderRead(std::string &signature, int32_t &width1, int32_t &width2, std::string &stamp,
                  uint8_t &lock);

  // The entries hashed by ValueFind, with the state the file had when this program last
  // released it: every index object of the program on that file shares them, so that a run of
  // short holds (an add, a claim, a change) reads the entries once. OpenedState is the file's
  // state when it was last opened, before the lock byte was set.
  std::shared_ptr<TLookup> Lookup;
  // The lookup matches the file as this object opened it.
  bool LookupFresh() const;
  // Forgets the lookup, also for the other objects of the program.
  void LookupDrop();
  TFileState OpenedState;
  // The file was opened by IndxEnsureOpen, and IndxOpen reads its header without opening it
  // again.
  bool OpenedFresh = false;
  // The entries were loaded in this hold: a lookup after the first finds in them as KeyFind
  // does in the loaded lists, with no load of its own to log.
  bool EntriesLoaded = false;
  std::string Probe; // folded keys, kept so that a lookup takes no memory
};

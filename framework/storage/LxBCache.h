#pragma once
// Snapshots of records read from one record file, so that a card asked for again is answered
// from memory. The snapshots stand in order of use: hit counts never increase from the front;
// among equal counts above one the node that reached its count first stands first, and the
// nodes never hit stand last, the newest first.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class TLxBase;

struct TLxBCacheNode {
  int32_t Counter = 1; // hits plus one
  // The record's items, and its position as the current position.
  std::unique_ptr<TLxBase> Base;
};

class TLxBCache {
public:
  TLxBCache();
  virtual ~TLxBCache();
  TLxBCache(const TLxBCache &) = delete;
  TLxBCache &operator=(const TLxBCache &) = delete;

  void Clear();
  // A snapshot of Base's items (moved out of it, or copied) and position.
  TLxBCacheNode *Add(int32_t counter, TLxBase &base, bool move);
  // The cursor to the first, next or previous snapshot; false at the end of the ring.
  bool First(TLxBase *&base);
  bool Next(TLxBase *&base);
  bool Prev(TLxBase *&base);
  // One more hit on the snapshot under the cursor.
  void MoveUp();
  void CounterChange(TLxBCacheNode *node, int32_t delta);
  // Replaces the snapshot under the cursor.
  void Update(TLxBase &base, bool move);
  // Drops the snapshot under the cursor; the cursor goes on to the one that followed it.
  void Delete();
  bool Empty() const { return Nodes.empty(); }
  // The first snapshot in order whose value of Key (its first item of that name, empty when
  // none) is Value, with the cursor on it; false, cursor kept, when none is. Answers as a visit
  // from First comparing each snapshot would, from an index of the key's values kept from the
  // first call on.
  bool Find(const std::string &Key, const std::string &Value, TLxBase *&base);
  TLxBCacheNode *CursorNode();

  // Of the file the snapshots were taken from; 0 in an empty cache.
  int32_t HeaderSize = 0;
  int32_t RecordSize = 0;

private:
  using TNodes = std::list<TLxBCacheNode>;
  using TIter = TNodes::iterator;

  bool FindAt(const std::string &Key, const std::string &Value, TLxBase *&base);
  void VisitLog(TIter reached);
  void CounterChangeAt(TIter node, int32_t delta);
  void Indexed(TIter node, bool add);
  void Take(TLxBase &snapshot, TLxBase &base, bool move);
  bool CursorTo(TIter node, TLxBase *&base);

  // The end of the list is the ring's sentinel.
  TNodes Nodes;
  TIter Boundary = Nodes.end(); // the first node of Counter 1
  TIter Cursor = Nodes.end();
  bool CursorSet = false;
  // Per key asked by Find: the nodes by their value of it.
  std::unordered_map<std::string, std::unordered_map<std::string, std::vector<TIter>>> Keys;
};

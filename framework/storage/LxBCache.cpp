/*
 * Keeps record snapshots in a list ordered by hit count and finds them by the value of a field.
 * Boundary marks where the snapshots of Counter 1 begin, so a new one goes in there without a
 * walk. Keys holds iterators into the list, which stay valid when nodes are moved; only a change
 * of a snapshot's items, or its removal, has to go through Indexed. Find and the walking methods
 * set the one shared Cursor, and MoveUp, Update and Delete act on the snapshot it stands on.
 */
#include "framework/storage/LxBCache.h"

#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"

#include <algorithm>
#include <iterator>

namespace {

void Log(const std::string &text) { LogWrite(20, text); }

std::string KeyFields(TLxBase &snapshot) {
  std::string text;
  for (const char *name : {"К", "Г", "Н", "ДК"})
    text += std::string(text.empty() ? "" : " ") + name + " (" + snapshot.FieldGet(name, "") + ")";
  return text;
}

} // namespace

TLxBCache::TLxBCache() { Log("LxBCache.Create HeaderSize:=0; RecordSize:=0"); }

TLxBCache::~TLxBCache() { Clear(); }

// Keys goes together with Nodes, since its iterators point into that list.
void TLxBCache::Clear() {
  Log("LxBCache.Clear");
  Nodes.clear();
  Keys.clear();
  Boundary = Nodes.end();
  Cursor = Nodes.end();
  CursorSet = false;
  HeaderSize = 0;
  RecordSize = 0;
}

// The cache's own sizes follow the base taken last. The position is set apart from the items, in
// both the moving and the copying case.
void TLxBCache::Take(TLxBase &snapshot, TLxBase &base, bool move) {
  if (move)
    snapshot.ItemsMoveFrom(base);
  else
    snapshot.ItemsCopyFrom(base);
  snapshot.Pos = base.Pos;
  HeaderSize = base.HeaderSize;
  RecordSize = base.RecordSize;
}

// Counter 1 goes in at Boundary and becomes the new Boundary. The cursor is not moved, and the
// returned pointer holds until the node is deleted or the cache cleared.
TLxBCacheNode *TLxBCache::Add(int32_t counter, TLxBase &base, bool move) {
  Log("LxBCache.Add");
  TIter at = Boundary;
  if (counter != 1) {
    at = Nodes.begin();
    while (at != Nodes.end() && at->Counter > counter)
      ++at;
  }
  TIter node = Nodes.insert(at, TLxBCacheNode{counter, std::make_unique<TLxBase>()});
  if (counter == 1)
    Boundary = node;
  Take(*node->Base, base, move);
  // Indexed reads the snapshot's values, so it has to follow Take.
  Indexed(node, true);
  if (LogLevelCheck(20)) {
    Log("LxBCache._Insert HeaderSize:=" + std::to_string(HeaderSize) +
        "; RecordSize:=" + std::to_string(RecordSize));
    Log("LxBCache._Insert (" + std::to_string(counter) + "): " + KeyFields(*node->Base));
  }
  return &*node;
}

// The end of the list is a valid cursor place: base is then null and the result false.
bool TLxBCache::CursorTo(TIter node, TLxBase *&base) {
  Cursor = node;
  CursorSet = true;
  base = node == Nodes.end() ? nullptr : node->Base.get();
  return base != nullptr;
}

bool TLxBCache::First(TLxBase *&base) {
  Log("LxBCache.First");
  return CursorTo(Nodes.begin(), base);
}

bool TLxBCache::Next(TLxBase *&base) {
  Log("LxBCache.Next");
  // The ring: the node after the sentinel is the first one.
  if (!CursorSet || Cursor == Nodes.end())
    return CursorTo(Nodes.begin(), base);
  // From the last snapshot this reaches the end and returns false; one more Next starts again at
  // the front.
  return CursorTo(std::next(Cursor), base);
}

bool TLxBCache::Prev(TLxBase *&base) {
  Log("LxBCache.Prev");
  base = nullptr;
  if (!CursorSet)
    return false;
  // Going back from the first snapshot stops at the end of the list with false, and the next Prev
  // gives the last snapshot.
  return CursorTo(Cursor == Nodes.begin() ? Nodes.end() : std::prev(Cursor), base);
}

TLxBCacheNode *TLxBCache::CursorNode() {
  return CursorSet && Cursor != Nodes.end() ? &*Cursor : nullptr;
}

void TLxBCache::MoveUp() {
  Log("LxBCache.MoveUp");
  if (CursorSet)
    CounterChangeAt(Cursor, 1);
}

// Looks the node up by address to get its iterator; a pointer that is not in the list changes
// nothing.
void TLxBCache::CounterChange(TLxBCacheNode *node, int32_t delta) {
  for (TIter it = Nodes.begin(); it != Nodes.end(); ++it)
    if (&*it == node) {
      CounterChangeAt(it, delta);
      return;
    }
}

void TLxBCache::CounterChangeAt(TIter node, int32_t delta) {
  if (node == Nodes.end() || delta == 0)
    return;
  // Boundary must leave the node before it moves, or it would travel along and no longer mark the
  // first node of Counter 1.
  if (node == Boundary)
    Boundary = std::next(node);
  node->Counter += delta;
  const int32_t counter = node->Counter;
  TIter to;
  if (delta > 0) {
    // Behind the nearest node before it whose Counter is not lower, or to the front. A first
    // hit on a node of Counter 1 passes the nodes of Counter 1 before it: it goes in front of
    // Boundary, the first of them, without a walk over the newest snapshots.
    to = node;
    // With counts 3, 2, 1, 1 a hit on the last node puts it in front of the third: 3, 2, 2, 1.
    if (delta == 1 && counter == 2 && Boundary != Nodes.end() &&
        Boundary->Counter == 1 && (Boundary == Nodes.begin() || std::prev(Boundary)->Counter >= 2))
      to = Boundary;
    else
      while (to != Nodes.begin() && std::prev(to)->Counter < counter)
        --to;
  } else {
    // In front of the nearest node after it whose Counter is not higher, or to the end.
    to = std::next(node);
    while (to != Nodes.end() && to->Counter > counter)
      ++to;
  }
  // Splicing relinks the node without copying it, so Cursor, Boundary and the iterators in Keys
  // still point to it.
  if (to != node)
    Nodes.splice(to, Nodes, node);
  if (counter == 1) {
    TIter first = node;
    while (first != Nodes.begin() && std::prev(first)->Counter == 1)
      --first;
    Boundary = first;
  }
  if (LogLevelCheck(20))
    Log("LxBCache.CounterChange (" + std::to_string(counter) + "<=" + std::to_string(delta) +
        "): " + KeyFields(*node->Base));
}

void TLxBCache::Update(TLxBase &base, bool move) {
  TLxBCacheNode *node = CursorNode();
  if (!node)
    return;
  // The old values must leave the index before Take replaces them, because Indexed finds the entry
  // by the snapshot's current value. Counter and place in the order stay as they were.
  Indexed(Cursor, false);
  Take(*node->Base, base, move);
  Indexed(Cursor, true);
  if (LogLevelCheck(20)) {
    Log("LxBCache.Update HeaderSize:=" + std::to_string(HeaderSize) +
        "; RecordSize:=" + std::to_string(RecordSize));
    Log("LxBCache.Update (" + std::to_string(node->Counter) + "): " + KeyFields(*node->Base));
  }
}

void TLxBCache::Delete() {
  TLxBCacheNode *node = CursorNode();
  if (!node)
    return;
  if (LogLevelCheck(20))
    Log("LxBCache.Delete (" + std::to_string(node->Counter) + "): " + KeyFields(*node->Base));
  bool boundary = Boundary == Cursor;
  // Done before the erase, while the snapshot can still be read and its iterator compared.
  Indexed(Cursor, false);
  // The cursor already stands on the following snapshot, so a Next straight after this passes over
  // it.
  Cursor = Nodes.erase(Cursor);
  if (boundary)
    Boundary = Cursor;
}

// Only keys that Find has asked for are kept up. A value whose last node goes is removed, so the
// map does not grow with values no snapshot holds.
void TLxBCache::Indexed(TIter node, bool add) {
  for (auto &[key, values] : Keys) {
    const std::string value = node->Base->FieldGet(key, "");
    std::vector<TIter> &nodes = values[value];
    if (add)
      nodes.push_back(node);
    else {
      std::erase(nodes, node);
      if (nodes.empty())
        values.erase(value);
    }
  }
}

// The log tells the steps of the visit it stands for: the first snapshot, then one more for
// each passed (all of them when none holds the value).
void TLxBCache::VisitLog(TIter reached) {
  if (!LogLevelCheck(20))
    return;
  Log("LxBCache.First");
  for (TIter it = Nodes.begin(); it != Nodes.end() && it != reached; ++it)
    Log("LxBCache.Next");
}

bool TLxBCache::Find(const std::string &Key, const std::string &Value, TLxBase *&base) {
  const bool found = FindAt(Key, Value, base);
  VisitLog(found ? Cursor : Nodes.end());
  return found;
}

bool TLxBCache::FindAt(const std::string &Key, const std::string &Value, TLxBase *&base) {
  auto key = Keys.find(Key);
  // The first question about a key indexes all snapshots by it; from then on Add, Update and
  // Delete keep that index current.
  if (key == Keys.end()) {
    key = Keys.emplace(Key, std::unordered_map<std::string, std::vector<TIter>>()).first;
    for (TIter it = Nodes.begin(); it != Nodes.end(); ++it)
      key->second[it->Base->FieldGet(Key, "")].push_back(it);
  }
  const auto found = key->second.find(Value);
  if (found == key->second.end() || found->second.empty())
    return false;
  // The lists are in order of indexing, not of use, so only a single holder can be answered
  // without a walk.
  if (found->second.size() == 1)
    return CursorTo(found->second.front(), base);
  // Several hold it: the first of them in order.
  for (TIter it = Nodes.begin(); it != Nodes.end(); ++it)
    if (std::find(found->second.begin(), found->second.end(), it) != found->second.end())
      return CursorTo(it, base);
  return false;
}

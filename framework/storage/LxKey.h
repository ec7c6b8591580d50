#pragma once
// The generator of free card codes. Used codes are kept as a tree of character ranges: the
// root list holds code lengths, each list below holds the values of the next position. A node
// without a child list is full (every code through it is used); a node with one covers a
// single value and is partly used. Touching full nodes merge, and a list that one full node
// would cover whole is dropped, so a run of used codes costs one node per distinct prefix.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TLxKey {
public:
  // Each pair is put in order; a minimum length of 0 becomes 1.
  TLxKey(uint8_t lenMin, uint8_t lenMax, char charFirst, char charLast);
  ~TLxKey();
  TLxKey(const TLxKey &) = delete;
  TLxKey &operator=(const TLxKey &) = delete;

  // Forgets every used code; the rules stay.
  void Clear();
  // Marks the code as used; false, and nothing changes, when the rules do not allow it.
  bool CodeUsedAdd(const std::string &code);
  // Marks the code as free again, leaving the tree as if it had never been marked; false, and
  // nothing changes, when the rules do not allow it.
  bool CodeUsedRemove(const std::string &code);
  // The smallest free code: a partly used length or prefix is filled before any free value
  // above it. Empty when every code the rules allow is used.
  std::string CodeFreeGet() const;
  // Counts every Clear and every code marked, so that a caller can tell whether someone it
  // handed the generator to changed it.
  uint64_t Changes() const { return FChanges; }

  uint8_t LenMin() const { return FLenMin; }
  uint8_t LenMax() const { return FLenMax; }
  char CharFirst() const { return char(FCharFirst); }
  char CharLast() const { return char(FCharLast); }

  struct TRange;
  using TList = std::vector<TRange>;
  struct TRange {
    uint8_t Lo = 0;
    uint8_t Hi = 0;
    std::unique_ptr<TList> Child; // none: full
    bool Full() const { return !Child; }
  };
  // The root list, for tests that look at the shape of the tree.
  const TList &Root() const { return FRoot; }

private:
  // Inserts values[k..] into list at level k; true when the list came to cover its whole
  // level range with one full node (the caller then drops it).
  bool Insert(TList &list, const std::vector<uint8_t> &values, size_t k);
  // Frees values[k..] in list at level k.
  void Remove(TList &list, const std::vector<uint8_t> &values, size_t k);
  // The values lo..hi of level k, full but for the codes through values[k..].
  TList Without(const std::vector<uint8_t> &values, size_t k, uint8_t lo, uint8_t hi) const;
  // The index of the first node of list that ends at v or later.
  static size_t At(const TList &list, uint8_t v);
  // The code's values: its length, then its characters; false outside the rules.
  bool ValuesOf(const std::string &code, std::vector<uint8_t> &values) const;
  // A new partly used chain for values[k..] below a node of level k - 1.
  std::unique_ptr<TList> Chain(const std::vector<uint8_t> &values, size_t k) const;
  // Merges the full node at i with touching full neighbours; the index of the merged node.
  static size_t Merge(TList &list, size_t i);
  bool Whole(const TList &list, size_t level) const;

  uint8_t FLenMin, FLenMax;
  uint8_t FCharFirst, FCharLast;
  TList FRoot;
  uint64_t FChanges = 0;
};

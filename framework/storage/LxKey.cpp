#include "framework/storage/LxKey.h"

#include <algorithm>
#include <iterator>
#include <utility>

TLxKey::TLxKey(uint8_t lenMin, uint8_t lenMax, char charFirst, char charLast)
    : FLenMin(std::min(lenMin, lenMax)), FLenMax(std::max(lenMin, lenMax)),
      FCharFirst(std::min(uint8_t(charFirst), uint8_t(charLast))),
      FCharLast(std::max(uint8_t(charFirst), uint8_t(charLast))) {
  if (FLenMin == 0)
    FLenMin = 1;
  // Both lengths 0 would refuse to mark any code while the free code is one character long:
  // every card would be given the same code. A maximum of 1 lets the code given be marked.
  if (FLenMax == 0)
    FLenMax = 1;
}

TLxKey::~TLxKey() = default;

void TLxKey::Clear() {
  FRoot.clear();
  ++FChanges;
}

bool TLxKey::Whole(const TList &list, size_t level) const {
  uint8_t lo = level == 0 ? FLenMin : FCharFirst;
  uint8_t hi = level == 0 ? FLenMax : FCharLast;
  return list.size() == 1 && list[0].Full() && list[0].Lo == lo && list[0].Hi == hi;
}

size_t TLxKey::Merge(TList &list, size_t i) {
  if (i + 1 < list.size() && list[i + 1].Full() && list[i].Hi + 1 == list[i + 1].Lo) {
    list[i].Hi = list[i + 1].Hi;
    list.erase(list.begin() + std::ptrdiff_t(i) + 1);
  }
  if (i > 0 && list[i - 1].Full() && list[i - 1].Hi + 1 == list[i].Lo) {
    list[i - 1].Hi = list[i].Hi;
    list.erase(list.begin() + std::ptrdiff_t(i));
    --i;
  }
  return i;
}

std::unique_ptr<TLxKey::TList> TLxKey::Chain(const std::vector<uint8_t> &values, size_t k) const {
  auto list = std::make_unique<TList>();
  list->push_back(TRange{values[k], values[k], nullptr});
  if (k + 1 < values.size())
    list->back().Child = Chain(values, k + 1);
  // With a range of one character a single value already fills its level.
  if (Whole(*list, k))
    return nullptr;
  return list;
}

size_t TLxKey::At(const TList &list, uint8_t v) {
  size_t i = 0;
  while (i < list.size() && list[i].Hi < v)
    ++i;
  return i;
}

bool TLxKey::Insert(TList &list, const std::vector<uint8_t> &values, size_t k) {
  const uint8_t v = values[k];
  const bool last = k + 1 == values.size();
  const size_t i = At(list, v);
  if (i < list.size() && list[i].Lo <= v) {
    TRange &node = list[i];
    if (!node.Full() && !last && Insert(*node.Child, values, k + 1))
      node.Child.reset();
    if (!node.Full())
      return false;
  } else {
    list.insert(list.begin() + std::ptrdiff_t(i),
                TRange{v, v, last ? nullptr : Chain(values, k + 1)});
    if (!list[i].Full())
      return false;
  }
  Merge(list, i);
  return k > 0 && Whole(list, k);
}

bool TLxKey::ValuesOf(const std::string &code, std::vector<uint8_t> &values) const {
  if (code.size() < FLenMin || code.size() > FLenMax)
    return false;
  values.assign(1, uint8_t(code.size()));
  for (char ch : code) {
    uint8_t c = uint8_t(ch);
    if (c < FCharFirst || c > FCharLast)
      return false;
    values.push_back(c);
  }
  return true;
}

bool TLxKey::CodeUsedAdd(const std::string &code) {
  // Kept from mark to mark, so that marking every card of a file takes no memory for it.
  thread_local std::vector<uint8_t> values;
  if (!ValuesOf(code, values))
    return false;
  Insert(FRoot, values, 0);
  ++FChanges;
  return true;
}

TLxKey::TList TLxKey::Without(const std::vector<uint8_t> &values, size_t k, uint8_t lo,
                              uint8_t hi) const {
  const uint8_t v = values[k];
  TList list;
  if (lo < v)
    list.push_back(TRange{lo, uint8_t(v - 1), nullptr});
  if (k + 1 < values.size()) {
    TList below = Without(values, k + 1, FCharFirst, FCharLast);
    if (!below.empty())
      list.push_back(TRange{v, v, std::make_unique<TList>(std::move(below))});
  }
  if (v < hi)
    list.push_back(TRange{uint8_t(v + 1), hi, nullptr});
  return list;
}

void TLxKey::Remove(TList &list, const std::vector<uint8_t> &values, size_t k) {
  const uint8_t v = values[k];
  const size_t i = At(list, v);
  if (i == list.size() || list[i].Lo > v)
    return; // not marked
  TRange &node = list[i];
  if (!node.Full()) {
    Remove(*node.Child, values, k + 1);
    if (node.Child->empty())
      list.erase(list.begin() + std::ptrdiff_t(i));
    return;
  }
  // A full range: the values around v stay full, v keeps the rest of its codes.
  TList pieces = Without(values, k, node.Lo, node.Hi);
  list.erase(list.begin() + std::ptrdiff_t(i));
  list.insert(list.begin() + std::ptrdiff_t(i), std::make_move_iterator(pieces.begin()),
              std::make_move_iterator(pieces.end()));
}

bool TLxKey::CodeUsedRemove(const std::string &code) {
  std::vector<uint8_t> values;
  if (!ValuesOf(code, values))
    return false;
  Remove(FRoot, values, 0);
  ++FChanges;
  return true;
}

std::string TLxKey::CodeFreeGet() const {
  const TList *list = &FRoot;
  unsigned candidate = FLenMin, maximum = FLenMax;
  size_t length = 0;
  std::string code;
  for (bool root = true;; root = false) {
    const TList *child = nullptr;
    for (const TRange &node : *list) {
      if (!node.Full()) {
        // Entered even when a smaller value before it is free.
        if (root)
          length = node.Lo;
        else
          code += char(node.Lo);
        child = node.Child.get();
        break;
      }
      if (candidate < node.Lo)
        break;
      if (node.Hi == maximum)
        return std::string();
      candidate = node.Hi + 1u;
    }
    if (!child)
      break;
    list = child;
    candidate = FCharFirst;
    maximum = FCharLast;
  }
  if (length == 0) // free at the root: a length without any used code
    return std::string(candidate, char(FCharFirst));
  code += char(candidate);
  return code + std::string(length - code.size(), char(FCharFirst));
}

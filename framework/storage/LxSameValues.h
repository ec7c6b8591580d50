#pragma once
// The rows of a list by value, gathered once, so that a search for rows sharing a value (the
// duplicate checks) costs the matches it finds rather than a walk over every pair of rows.
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

class TLxSameValues {
public:
  // Rows are added in increasing order.
  void Add(const std::string &Value, size_t Row) { FRows[Value].push_back(Row); }
  // The rows after Row that hold Value, in increasing order.
  std::span<const size_t> Later(const std::string &Value, size_t Row) const;
  // Later's rows appended to To.
  void Append(const std::string &Value, size_t Row, std::vector<size_t> &To) const;

private:
  std::unordered_map<std::string, std::vector<size_t>> FRows;
};

// Every pair of rows I < J whose Values are equal, in the order a walk over all pairs finds
// them (by I, then by J); Pair answers false to stop the walk. False when it was stopped.
bool SameValuePairsWalk(const std::vector<std::string> &Values,
                        const std::function<bool(size_t I, size_t J)> &Pair);

#pragma once
// Where the card a search by code stops at starts (the first record after the system records
// whose code group holds the code alone), for every code of a record file, read in one walk
// and then kept in step with the cards this thread's holds append and change in place
// (TLxBFollow), so that thousands of searches by code while cards are added and changed read
// the file once, not once a search.
#include "framework/storage/LxBFollow.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

class TLxBase;

class TLxBPlaces {
public:
  enum class TAt { Unknown, Found, Absent };

  explicit TLxBPlaces(std::string CodeKey = std::string()) : Key(std::move(CodeKey)) {}
  const std::string &CodeKey() const { return Key; }

  // Whether Follow on Base, which is held, would take in only what its holds did since.
  bool Follows(const TLxBase &Base, int32_t SysRecords) const {
    return Trail.Follows(Base, SysRecords);
  }
  // Brings the places in line with Base, which is held: the cards appended and changed since,
  // or a walk of the file. False on a file error (the places are then read anew next time).
  bool Follow(TLxBase &Base, int32_t SysRecords);
  // After Follow: Base at the card of Code (Found), or at the system records (Absent);
  // Unknown when the place no longer holds that card, the places to be read anew.
  TAt Find(TLxBase &Base, int32_t SysRecords, const std::string &Code);
  // After Follow and then Base's removal of the card of Code that started at First: the places
  // go on from the file as it is now; a code that another card holds too is read anew, as the
  // removal cannot tell where the next card of it is.
  void Removed(const TLxBase &Base, const std::string &Code, int32_t First);

private:
  bool CodeRead(TLxBase &Card, std::string &Code) const;

  std::string Key;
  TLxBFollow Trail;
  // A card changed in place left the place of its code: the places are read anew.
  bool Stale = false;
  std::unordered_map<std::string, int32_t> Positions;
  std::unordered_set<std::string> Repeated;
};

#pragma once
// Where the card a search by code stops at starts (the first record after the system records
// whose code group holds the code alone), for every code of a record file, read in one walk
// and then kept in step with the appends and changes in place of this thread's holds (the
// trail, see LxBase.h), so that thousands of searches by code while cards are added and
// changed read the file once, not once a search.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

class TLxBase;

class TLxBPlaces {
public:
  enum class TAt { Unknown, Found, Absent };

  explicit TLxBPlaces(std::string CodeKey = std::string()) : Key(std::move(CodeKey)) {}
  const std::string &CodeKey() const { return Key; }

  // Whether the places follow Base, which is held: it only added and changed cards in place
  // since they were read, so Follow takes in the trail's new entries instead of a walk.
  bool Follows(const TLxBase &Base) const;
  // Brings the places in line with Base, which is held: only the records of the trail not
  // taken in yet when it goes on, else a walk of the file. False on a file error, or when the
  // places cannot follow the held file (they are then read anew by the next call).
  bool Follow(TLxBase &Base, int32_t SysRecords);
  // After Follow: Base at the card of Code (Found), or at the system records (Absent);
  // Unknown when the place no longer holds that card, the places to be read anew.
  TAt Find(TLxBase &Base, int32_t SysRecords, const std::string &Code);
  // Whether the places took in every entry of Base's trail: a removal through Base can then be
  // followed by Removed.
  bool InStep(const TLxBase &Base) const;
  // After Base removed the card of Code that started at First, the places having been in step
  // with Base before: they go on from the file as it is now; a code that another card holds
  // too is read anew, as the removal cannot tell where the next card of it is.
  void Removed(const TLxBase &Base, const std::string &Code, int32_t First);

private:
  bool Read(TLxBase &Base, int32_t SysRecords);
  void Take(const std::string &Code, int32_t At);

  std::string Key;
  // The trail's run the places follow and how many of its entries they took in; Epoch 0: they
  // may lack a record.
  uint64_t Epoch = 0;
  size_t Count = 0;
  std::unordered_map<std::string, int32_t> Positions;
  std::unordered_set<std::string> Repeated;
};

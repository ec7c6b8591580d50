#pragma once
// The Russian address classifier of the 2005 certificates: DBF tables of the address folder,
// the abbreviations of all levels in SocrBase.dbf and, per country and region, the regions,
// districts, cities, localities and streets sorted by code. A code is looked up by bisection,
// a level is listed within a code prefix, and a code is found by name and abbreviation.
#include "forms/common/DbfUse.h"

#include <cstdint>
#include <string>

namespace ndfl2 {

// The abbreviations of the address element types (key KOD_T_ST).
class TDShtUse : public TDBF_Use {
public:
  TDShtUse() { KeyField = "KOD_T_ST"; }
  // Both the field's value and Value upper-cased before they are compared.
  void FindKeyOfField(const std::string &Field, const std::string &Value, std::string &Key,
                      const std::string &Default) override;
  // KOD_T_ST of the first live record of that LEVEL whose SCNAME, upper-cased, equals Abbr.
  virtual void AbbrCodeFind(const std::string &Level, const std::string &Abbr, std::string &Code,
                            const std::string &Default);
};

// What one level adds to the codes it is given and takes of the codes it finds.
struct TAdrLevel {
  const char *KeyFill; // completes the key given to FindFieldOfKey to 11 (streets 15) digits
  int32_t CutFrom;     // the level's own digits of a found code: from (1-based) ...
  int32_t CutLength;   // ... so many; 0 keeps the whole code
};

// The element tables of one level (key CODE: 13 digits, streets 17, the last two the
// actuality, "00" for the current version).
class TADR_Use : public TDBF_Use {
public:
  explicit TADR_Use(const TAdrLevel &Level = {"", 1, 0}) : FLevel(Level) {}

  // The setter, and the one-record cache emptied.
  void FileNameSet(const std::string &Name) override;
  // Listing and the range of Scan restricted to codes that begin with Prefix; empty: none.
  void PrefixSet(const std::string &Prefix) { FPrefix = Prefix; }
  const std::string &Prefix() const { return FPrefix; }

  // The record of Code + "00" by bisection over the sorted codes; on true its code, name,
  // abbreviation, postal index and the value of FieldName (empty when none). Nothing is
  // written without a match.
  virtual bool Lookup(const std::string &Code, const std::string &FieldName, std::string &FoundCode,
                      std::string &Name, std::string &Abbr, std::string &Index,
                      std::string &FieldValue);
  // CODE, NAME, SOCR and INDEX of a key through the cache (empty when the key is not in the
  // table); any other field by a lookup of its own, Default when the key is not there. The
  // key is completed by the level first.
  void FindFieldOfKey(const std::string &Key, const std::string &Field, std::string &Text,
                      const std::string &Default) override;
  void FindKeyOfField(const std::string &Field, const std::string &Value, std::string &Key,
                      const std::string &Default) override;
  // The first live code (in table order) that begins with Prefix, whose NAME and SOCR,
  // upper-cased, equal Name and Abbr; cut to the level's own digits. Default when none.
  virtual void CodeOfName(const std::string &Prefix, const std::string &Name, std::string &Code,
                          const std::string &Default, const std::string &Abbr);
  // The live records within the prefix's range, found by bisection, through ScanRecord.
  void Scan() override;

  // Records read by the last operation: what the bisection costs, for the bench.
  int32_t Probes = 0;

private:
  // What record N is; a live one's code into Code.
  TRecord Live(TRERuve &Table, int32_t N, int32_t CodeField, std::string &Code);
  // The live record nearest to Mid strictly between Low and High, 0 when there is none, -1
  // when a record that cannot be read comes first.
  int32_t LiveNear(TRERuve &Table, int32_t Low, int32_t High, int32_t Mid, int32_t CodeField,
                   std::string &Code);
  // The first record (from 1) whose code's beginning compares not below (Above: above)
  // Prefix; the record count + 1 when none, 0 when a record that cannot be read ends the search.
  int32_t Bound(TRERuve &Table, int32_t CodeField, const std::string &Prefix, bool Above);

  const TAdrLevel FLevel;
  std::string FPrefix;
  std::string FCacheCode, FCacheName, FCacheAbbr, FCacheIndex;
};

// The five levels over the file of their prefix (Rg, Dt, Ct, Tn, St + country + region).
extern const TAdrLevel AdrRegion, AdrDistrict, AdrCity, AdrTown, AdrStreet;

class TDRegUse : public TADR_Use {
public:
  TDRegUse() : TADR_Use(AdrRegion) {}
};
class TDDstUse : public TADR_Use {
public:
  TDDstUse() : TADR_Use(AdrDistrict) {}
};
class TDCtyUse : public TADR_Use {
public:
  TDCtyUse() : TADR_Use(AdrCity) {}
};
class TDTwnUse : public TADR_Use {
public:
  TDTwnUse() : TADR_Use(AdrTown) {}
};
class TDSttUse : public TADR_Use {
public:
  TDSttUse() : TADR_Use(AdrStreet) {}
};

} // namespace ndfl2

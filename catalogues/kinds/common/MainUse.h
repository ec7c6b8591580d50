#pragma once
// The card store of a document kinds catalogue: groups (kind 1, code in Г) and kind cards
// (kind 0, code in К) in one card file, the dictionary of the kind fields in its header card
// and the root group as its first record.
#include "framework/storage/LxBUseIt.h"

#include <cstdint>
#include <string>

namespace kinds {

class TMainUse : public TLxBUseIt {
public:
  TMainUse();

  // К, Г, Н, П; the card store adds В, И, З after them, and the kind fields follow.
  void SysFieldsDefine(TLxBase &base, int32_t n) override;
  void SysRecordDefine(TLxBase &base, int32_t n) override;
  void FirstRecordDefine(TLxBase &base, int32_t n) override;
  std::string WordFormGet(int32_t kind, int32_t form) override;
  std::string CodeKeyGet(int32_t kind) override;
  std::string CardTitleGet(int32_t kind, TLxBInfo &record) override;

  // Writes the kind card that the reference names into a new card file of its own: the
  // dictionary, the root group and the card at the root without its counters. False for an
  // empty argument, a store without a file, a card it does not hold, a target that
  // CopyTargetAllowed refuses, or a target file that another program holds. A card it does
  // not hold gives no copy, and the old one stays: an empty card answered as copied would be a
  // failure reported as success (house decision 7).
  bool CardCopyToFile(const std::string &Ref, const std::string &FileName);
  // A single-card copy may replace the file: it is not this store's file, and when it is a
  // record file at all, it is a kinds card file (never the file of another catalogue, of the
  // settings or of a document, which the copy would wipe whole).
  bool CopyTargetAllowed(const std::string &FileName);
  // One of the П values of the kind card that the reference names is Group.
  bool IsCardInGroup(const std::string &Ref, const std::string &Group);

  // The instance slot the store serves; -1 until it is activated.
  int32_t CloneIndex = -1;

protected:
  // What a single-card copy holds: the card moved to the root without its counters, under a
  // root that it claims (a generation with other copy rules overrides these).
  virtual void CopyCardPrepare(TLxBInfo &Card);
  virtual std::string CopyRootClaim() { return "2"; }
};

} // namespace kinds

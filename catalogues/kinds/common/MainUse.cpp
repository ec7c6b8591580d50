#include "catalogues/kinds/common/MainUse.h"

#include "catalogues/kinds/common/MainFields.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"

#include <algorithm>
#include <utility>

namespace kinds {

namespace {

const std::string KeyCode = "К", KeyGroup = "Г", KeyName = "Н", KeyMember = "П";

void RootRecordPut(TLxBInfo &record, const std::string &claim) {
  record.ItemAdd(KeyGroup, " ");
  record.ItemAdd(KeyName, KindsRootName);
  record.ItemAdd(KeyMember, " ");
  record.ItemAdd(LxCardClaim, claim);
}

// The file of a single-card copy: the root record and the card.
class TMainUse4Copy : public TMainUse {
public:
  TMainUse4Copy(const TLxBInfo &card, std::string rootClaim) : RootClaim(std::move(rootClaim)) {
    FirstRecordCount = 2;
    IndexUse = false;
    Card.ItemsCopyFrom(card);
  }

  void FirstRecordDefine(TLxBase &base, int32_t n) override {
    if (n == 1)
      RootRecordPut(base, RootClaim);
    else if (n == 2)
      base.ItemsCopyFrom(Card);
  }

private:
  TLxBInfo Card;
  const std::string RootClaim;
};

} // namespace

TMainUse::TMainUse() {
  FirstRecordCount = 1;
  IndexUse = true;
}

void TMainUse::SysFieldsDefine(TLxBase &base, int32_t n) {
  TLxBUseIt::SysFieldsDefine(base, n);
  if (n != 1)
    return;
  for (const TKindCaption &field : KindCaptions.first(KindCardCaptions))
    base.FieldSet(field.Key, field.Caption);
}

void TMainUse::SysRecordDefine(TLxBase &base, int32_t n) {
  TLxBUseIt::SysRecordDefine(base, n);
  if (n != 1)
    return;
  for (const TKindCaption &field : KindCaptions.subspan(KindCardCaptions))
    base.FieldSet(field.Key, field.Caption);
}

void TMainUse::FirstRecordDefine(TLxBase &base, int32_t n) {
  if (n == 1)
    RootRecordPut(base, "1");
}

std::string TMainUse::WordFormGet(int32_t kind, int32_t form) { return KindWordForm(kind, form); }

std::string TMainUse::CodeKeyGet(int32_t kind) { return kind == 1 ? KeyGroup : KeyCode; }

std::string TMainUse::CardTitleGet(int32_t /*kind*/, TLxBInfo &record) {
  return record.FieldGet(KeyName, "");
}

bool TMainUse::CardCopyToFile(const std::string &Ref, const std::string &FileName) {
  LogWrite(10, "CardCopyToFile...");
  bool done = false;
  TLxBInfo card;
  const std::string code = StrLastItem(Ref);
  // A card that is not there gives no copy, and the old copy stays: an empty card answered as
  // copied would be a failure reported as success (house decision 7).
  if (!Ref.empty() && !FileName.empty() && !this->FileName().empty() && !code.empty() &&
      CopyTargetAllowed(FileName) && CardGetCall(KindCard, code, card)) {
    CopyCardPrepare(card);
    TMainUse4Copy copy(card, CopyRootClaim());
    // The copy carries this store's dictionary.
    copy.OnSysRecordDefine = [this](TLxBase &base, int32_t n) { SysRecordDefineCall(base, n); };
    copy.FileNameSet(FileName);
    done = LxFileRemoveFree(FileName) && copy.BaseControl(true, true, true);
  }
  LogWrite(10, std::string("CardCopyToFile=") + (done ? "True" : "False"));
  LogWrite(10, "CardCopyToFile Done");
  return done;
}

void TMainUse::CopyCardPrepare(TLxBInfo &Card) {
  // The copy's card lies at the root and nothing refers to it or holds it.
  Card.FieldSet(KeyMember, " ");
  Card.FieldUnique(KeyMember);
  for (const std::string &counter : {LxCardClaim, LxCardEditLock, LxCardBusy})
    while (Card.FieldCount(counter) > 0)
      Card.FieldSet(counter, "");
}

bool TMainUse::CopyTargetAllowed(const std::string &FileName) {
  // The copy replaces its target whole: the store's own file would lose every other card, and
  // so would another catalogue's record file (the organisations' Firm.LXB, a document's own
  // files): only a kinds card file, or a file that is no record file, is replaced.
  if (OsSameFile(FileName, this->FileName()))
    return false;
  TLxBase base;
  base.FileNameSet(FileName);
  if (!base.Exists() || !base.BaseCheckHeader())
    return true;
  if (!base.BaseOpen())
    return false;
  const bool kinds = base.RecordGo(1) && base.View() && base.FieldCount("МВ") > 0;
  base.BaseClose();
  return kinds;
}

bool TMainUse::IsCardInGroup(const std::string &Ref, const std::string &Group) {
  const std::string code = StrLastItem(Ref);
  if (FileName().empty() || Ref.empty() || Group.empty() || code.empty())
    return false;
  TLxBInfo card;
  if (!CardGetCall(KindCard, code, card))
    return false;
  return std::any_of(card.Items().begin(), card.Items().end(), [&](const TLxBInfoList &item) {
    return item.Name == KeyMember && item.Value == Group;
  });
}

} // namespace kinds

#include "catalogues/kinds/Kinds07a/HeadVar.h"

#include "catalogues/common/CardRef.h"
#include "catalogues/kinds/common/MainFields.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxLog.h"
#include "platform/os/OsPath.h"

namespace kinds07a {

namespace {

class TMainUse4Copy : public TMainUse {
public:
  explicit TMainUse4Copy(TLxBInfo &Card) {
    FirstRecordCount = 2;
    IndexUse = false;
    Held.ItemsCopyFrom(Card);
  }
  void FirstRecordDefine(TLxBase &base, int32_t n) override {
    if (n == 2)
      base.ItemsCopyFrom(Held);
    else
      TMainUse::FirstRecordDefine(base, n);
  }

private:
  TLxBInfo Held;
};

} // namespace

void TMainUse::SysRecordDefine(TLxBase &base, int32_t n) {
  TLxBUseIt::SysRecordDefine(base, n);
  if (n != 1)
    return;
  for (const kinds::TKindCaption &field :
       kinds::KindCaptions.first(kinds::KindCaptionsOlder).subspan(kinds::KindCardCaptions))
    base.FieldSet(field.Key, field.Caption);
}

bool TMainUse::CardCopy(const std::string &Ref, const std::string &FileName) {
  LogWrite(10, "CardCopyToFile...");
  bool done = false;
  TLxBInfo card;
  const std::string code = CardRefCode(Ref);
  // A card that is not there gives no copy, and the old copy stays: an empty card answered as
  // copied would be a failure reported as success (house decision 7).
  if (!Ref.empty() && !FileName.empty() && !this->FileName().empty() && !code.empty() &&
      CopyTargetAllowed(FileName) && CardGetCall(KindCard, code, card)) {
    TMainUse4Copy copy(card);
    copy.FileNameSet(FileName);
    done = LxFileRemoveFree(FileName) && copy.BaseControl(true, true, true);
  }
  LogWrite(10, std::string("CardCopyToFile=") + (done ? "True" : "False"));
  LogWrite(10, "CardCopyToFile Done");
  return done;
}

TCatalogue::TCatalogue() : TOlderCatalogue("Kinds07a: ", "Veve.LXB") {}

std::unique_ptr<TLxBUseIt> TCatalogue::StoreMake() { return std::make_unique<TMainUse>(); }

TCatalogue &Catalogue() {
  static TCatalogue state;
  return state;
}

} // namespace kinds07a

#include "catalogues/docs/common/MainUse.h"

#include "catalogues/kinds/common/MainUse.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsPath.h"

namespace docs {

namespace {

struct TCaption {
  const std::string &Key;
  const char *Caption;
};

// The card fields of the header card, before the counters that the card store adds.
const TCaption CardCaptions[] = {
    {KeyCode, "Код"},
    {KeyGroup, "Группа"},
    {KeyName, "Наименование"},
    {KeyMember, "Принадлежность группам"},
};

// The register's own fields, after the counters.
const TCaption MainCaptions[] = {
    {KeyVeve, "Вид документа"},
    {KeyFirm, "Код организации"},
    {KeyYear, "Год"},
    {KeyPeriod, "Период"},
    {KeyStatus, "Статус"},
    {KeyFolder, "Папка документа"},
    {KeyDate, "Дата документа"},
    {KeyNumber, "Номер документа"},
    {KeyAdded, "Дата/Время добавления"},
    {KeyModified, "Дата/Время изменения"},
    {KeyModifyCount, "Номер изменения"},
};

// The nouns of the register's messages: a document and a group, in six cases and the plural.
const struct {
  int32_t Form;
  const char *Card;
  const char *Group;
} MainWords[] = {
    {0, "документ", "группа"},    {1, "документа", "группы"},       {2, "документу", "группе"},
    {3, "документ", "группу"},    {4, "документом", "группой"},     {5, "документе", "группе"},
    {256, "документы", "группы"}, {257, "документов", "групп"},     {258, "документам", "группам"},
    {259, "документы", "группы"}, {260, "документами", "группами"}, {261, "документах", "группах"},
};

// The root record of a new card file.
void RootRecordDefine(TLxBase &base) {
  base.FieldSet(KeyGroup, " ");
  base.FieldSet(KeyName, "Документы");
  base.FieldSet(KeyMember, " ");
  base.FieldSet(LxCardClaim, "1");
}

} // namespace

TMainUse::TMainUse() {
  FirstRecordCount = 1;
  IndexUse = true;
}

void TMainUse::SysFieldsDefine(TLxBase &base, int32_t n) {
  if (n != 1)
    return;
  for (const TCaption &field : CardCaptions)
    base.FieldSet(field.Key, field.Caption);
}

void TMainUse::SysRecordDefine(TLxBase &base, int32_t n) {
  TLxBUseIt::SysRecordDefine(base, n);
  if (n != 1)
    return;
  for (const TCaption &field : MainCaptions)
    base.FieldSet(field.Key, field.Caption);
}

void TMainUse::FirstRecordDefine(TLxBase &base, int32_t n) {
  if (n == 1)
    RootRecordDefine(base);
}

std::string TMainUse::WordFormGet(int32_t kind, int32_t form) {
  for (const auto &word : MainWords)
    if (word.Form == form)
      return kind == KindGroup ? word.Group : word.Card;
  return "";
}

std::string TMainUse::CodeKeyGet(int32_t kind) { return kind == KindGroup ? KeyGroup : KeyCode; }

std::string TMainUse::CardTitleGet(int32_t /*kind*/, TLxBInfo &record) {
  return record.FieldGet(KeyName, "");
}

bool TMainUse::CardCopyToFile(const std::string &Ref, const std::string &FileName) {
  LogWrite(10, "CardCopyToFile...");
  bool ok = false;
  // Writing into the store's own file would wipe every other card of it.
  if (!Ref.empty() && !FileName.empty() && !this->FileName().empty() &&
      !OsSameFile(FileName, this->FileName())) {
    TMainUse4Copy copy;
    copy.FileNameSet(FileName);
    // A card that is not there gives no copy and the old copy stays: an empty card answered as
    // copied would be a failure reported as success (house decision 7).
    ok = CardGetCall(KindCard, StrLastItem(Ref), copy.Held) && LxFileRemoveFree(FileName) &&
         copy.BaseControl(true, true, true);
  }
  LogWrite(10, std::string("CardCopyToFile=") + (ok ? "True" : "False"));
  LogWrite(10, "CardCopyToFile Done");
  return ok;
}

TMainUse4Copy::TMainUse4Copy() {
  FirstRecordCount = 2;
  IndexUse = false;
}

void TMainUse4Copy::FirstRecordDefine(TLxBase &base, int32_t n) {
  if (n == 1)
    TMainUse::FirstRecordDefine(base, n);
  else if (n == 2)
    base.ItemsCopyFrom(Held);
}

} // namespace docs

/*
 * Offers to delete a pack's card file once its record is deleted: the code and file path are read
 * while the record still exists, and used after the delete.
 */
#include "forms/pfr/common/legacy/PackFileJob.h"

#include "forms/pfr/common/legacy/PackFiles.h"
#include "framework/storage/LxBase.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"

namespace pfrlegacy {

void TPackFileJob::RecordDeleteBefore(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) {
  TLxBVisItJobIt::RecordDeleteBefore(Kind, Record, Counter);
  FDeletedCode = Record.FieldGet("К", "");
  DeletedFile = PackFileOf(Record);
}

void TPackFileJob::RecordDeleteAfter(int32_t Kind, TLxBase &Record, TLxBCnt *Counter) {
  TLxBVisItJobIt::RecordDeleteAfter(Kind, Record, Counter);
  // Taken into locals and cleared first, so that no early return leaves this pack's values for a
  // later delete.
  const std::string code = FDeletedCode, file = DeletedFile;
  FDeletedCode.clear();
  DeletedFile.clear();
  if (code.empty() || !Use || Use->CardExists(Kind, code))
    return;
  const std::string name = file.substr(file.find_last_of(OsPathSep) + 1);
  if (MsgOKCancel("Внимание", FQuestionOf(name), "Удалить", "Нет") != mrOK || !OsFileExists(file))
    return;
  PackFileDeleteHeld(file);
}

} // namespace pfrlegacy

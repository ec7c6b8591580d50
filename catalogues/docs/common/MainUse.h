#pragma once
// The card file of the documents register (Main.LXB): one card a document, groups beside
// them under the root "Документы". Its field dictionary, root record and word forms, and the
// single-card copy that each document folder holds as Doca.LXB.
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxBUseIt.h"

#include <cstdint>
#include <string>

namespace docs {

// Fields of a document card.
inline const std::string KeyCode = "К";
inline const std::string KeyGroup = "Г";
inline const std::string KeyName = "Н";
inline const std::string KeyMember = "П";
inline const std::string KeyVeve = "КВ"; // kind reference
inline const std::string KeyFirm = "КФ"; // organisation reference
inline const std::string KeyYear = "ДГ";
inline const std::string KeyPeriod = "ДП";
inline const std::string KeyStatus = "ДС";
inline const std::string KeyFolder = "ДК"; // folder name below the data folder, "\" between levels
inline const std::string KeyDate = "ДД";   // YYYYMMDD
inline const std::string KeyNumber = "ДН";
inline const std::string KeyAdded = "+ДВ";
inline const std::string KeyModified = "=ДВ";
inline const std::string KeyModifyCount = "=Ч";

class TMainUse : public TLxBUseIt {
public:
  TMainUse();

  // К, Г, Н, П; the card store adds В, И, З after them, and the register's fields follow.
  void SysFieldsDefine(TLxBase &base, int32_t n) override;
  void SysRecordDefine(TLxBase &base, int32_t n) override;
  void FirstRecordDefine(TLxBase &base, int32_t n) override;
  std::string WordFormGet(int32_t kind, int32_t form) override;
  std::string CodeKeyGet(int32_t kind) override;
  std::string CardTitleGet(int32_t kind, TLxBInfo &record) override;

  // Writes the document card of the reference, with the root record, into a card file of
  // its own, replacing whatever the file held. False, and nothing written, for an empty
  // argument, a store without a file, a card that is not there, the store's own file or a
  // file held elsewhere.
  bool CardCopyToFile(const std::string &Ref, const std::string &FileName);

  // The slot of the module instance this store serves.
  int32_t CloneIndex = -1;
};

// The store of a single-card copy: the root record and the held card as its first records,
// no index.
class TMainUse4Copy : public TMainUse {
public:
  TMainUse4Copy();
  void FirstRecordDefine(TLxBase &base, int32_t n) override;

  TLxBInfo Held;
};

} // namespace docs

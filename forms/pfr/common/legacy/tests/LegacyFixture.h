#pragma once
// An edition of the legacy packs over a fresh document folder and a report of its own, as a
// plug-in's edition hands them over.
#include "forms/pfr/common/legacy/KardUse.h"
#include "forms/pfr/common/legacy/LegacyEdition.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

namespace pfrlegacy::test {

class TTestEdition : public TLegacyEdition {
public:
  TTempFolder Folder;
  TTestEdition() { OsFolderCreate(PathLog()); }
  pfr::TPfrReport Values;
  pfr::TPfrReport &Report() override { return Values; }
  std::string PathJob() const override { return Folder.Path(); }
  std::string PathSystem() const override { return Folder.Path(); }
  // The log folder lies below the document folder, so the save folder does too.
  std::string PathLog() const override { return Folder.Path() + "Log/"; }
  std::string Print() const override { return ""; }
  // The other products' data folders; none unless a test lays them.
  std::string Ordel, Vesk10;
  std::string OrdelData() const override { return Ordel; }
  std::string Vesk10Data() const override { return Vesk10; }
};

// A plain SZV-6-1 pack of category НР for 2012 in the register of Use; its code, empty when
// it could not be added.
inline std::string RegisterPackAdd(TKardUse &Use, const std::string &Number) {
  int32_t kind = -1;
  std::string code;
  if (!PackRecordAdd(Use, kind, code,
                     {.Pach = Number, .Kat = "НР", .Frm = "СЗВ-6-1", .God = "2012", .Per = "12"}))
    code.clear();
  return code;
}

} // namespace pfrlegacy::test

#pragma once
// An installation for the SZV-4 plug-in: the kit's fixture with both outside modules of the
// older generation in SysDll, an organisation, and the host of this test program. An open
// document without Execute: the parameters window over a fresh Rekv.LXB (the period of
// service the whole of 2009) and the shared packs file of the document folder.
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr-records/PersRecords4_06a/Edition.h"
#include "forms/pfr-records/PersRecords4_06a/Packs.h"
#include "forms/pfr-records/PersRecords4_06a/Persons.h"
#include "forms/pfr-records/common/older07/Rekv07.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"

#include <memory>

namespace persrecords4_06a {

// A person file of cards: each the items given, plus a К.
inline void PersonFileMake(TSpisUse &Use, const std::vector<TFixtureItems> &Cards) {
  ASSERT_TRUE(Use.BaseControl(true, true, true));
  TLxBase base;
  base.FileNameSet(Use.FileName());
  ASSERT_TRUE(base.BaseOpen());
  int n = 0;
  for (const TFixtureItems &c : Cards) {
    base.ItemsClear();
    base.FieldSet("К", StrOfInt(++n));
    for (const auto &[k, v] : c)
      base.ItemAdd(k, v);
    ASSERT_TRUE(base.Append());
  }
  base.BaseClose();
}

inline kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

class TSzv4Fixture : public TKitFixture {
protected:
  TSzv4Fixture() {
    LxMsgInstall();
    OsFolderCreate(Data + "PFR/");
    OsFolderCreate(Doc);
    HostGlobalsSet(TestHost().Globals(), Doc);
    for (const char *module : {"AddrDir07a.so", "ServicePeriods07a.so"})
      ModuleCopy(std::string("SysDll/") + module, SysDll + module);
  }
  ~TSzv4Fixture() override { Close(); }

  std::string Organisation() {
    const std::string ref = CardAdd("Ромашка");
    CardFieldsSet(ref, {{"РНР", "087-001-123456"}, {"ДД", "Директор"}, {"ДФ", "Петров"}});
    return ref;
  }
  TDocValues NewValues(const std::string &Ref) const {
    return {"СЗВ-4", Ref, "2009", "4", "1", "20100115", ""};
  }

  void Open(const std::string &Ref = "") {
    Values = NewValues(Ref);
    Ini = pfrrecords::RekvRecordMake();
    Ini->FileNameSet(Doc + "Rekv.LXB");
    ASSERT_TRUE(Ini->BaseControl(true, true, true));
    Rekv = std::make_unique<pfrrecords::TFormRekv>(TestHost(), static_cast<TLxIni &>(*Ini), Values,
                                                   pfrrecords::TRekvEdition{true});
    Szv4.reset(new TSzv4Doc{TestHost(), *Rekv, Values, "20090101", "20091231"});
    KardUseAlarm();
    KardUse()->FileNameSet(Doc + "Pachki.LXB");
    ASSERT_TRUE(KardUse()->BaseControl(true, true, true));
  }
  void Close() {
    if (!Szv4)
      return;
    Szv4.reset();
    Rekv.reset();
    KardUseRetreat();
  }
  TSzv4Doc &Document() { return *Szv4; }
  std::string PackAdd(const char *Number, const char *Category, const char *Form,
                      const char *Type) {
    int32_t kind = -1;
    std::string code;
    EXPECT_TRUE(PackRecordAdd(*KardUse(), kind, code, Number, Category, Form, Type));
    return code;
  }

  const std::string Doc = Data + "PFR/SZV4_1/";
  TDocValues Values;
  std::unique_ptr<TLxBUse> Ini;
  std::unique_ptr<pfrrecords::TFormRekv> Rekv;

private:
  std::unique_ptr<TSzv4Doc> Szv4;
};

} // namespace persrecords4_06a

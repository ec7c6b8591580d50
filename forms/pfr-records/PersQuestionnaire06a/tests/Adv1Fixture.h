#pragma once
// An installation for the questionnaire plug-in: the kit's fixture with both outside modules
// of the older generation in SysDll, the code tables Country.cod and Document.cod in the system
// folder, an organisation with its registration number, and the host of this test program.
// An open document without Execute: the parameters window over a fresh Rekv.LXB and the
// shared questionnaire file of the document folder.
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr-records/PersQuestionnaire06a/Edition.h"
#include "forms/pfr-records/PersQuestionnaire06a/Questionnaire.h"
#include "forms/pfr-records/common/older07/Rekv07.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxMsg.h"

#include <memory>

namespace adv1 {

inline kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

class TAdvFixture : public TKitFixture {
protected:
  TAdvFixture() {
    LxMsgInstall();
    OsFolderCreate(Data + "PFR/");
    OsFolderCreate(Doc);
    HostGlobalsSet(TestHost().Globals(), Doc);
    for (const char *module : {"AddrDir07a.so", "DbfAccess07a.so"})
      ModuleCopy(std::string("SysDll/") + module, SysDll + module);
    DbfTableMake(System + "Country.cod", {{"CODE", 'C', 3}, {"NAME", 'C', 40}},
                 {{{"643", "РОССИЯ"}}, {{"804", "УКРАИНА"}}});
    DbfTableMake(System + "Document.cod", {{"CODE", 'C', 2}, {"NAME", 'C', 60}},
                 {{{"21", "ПАСПОРТ ГРАЖДАНИНА РФ"}}, {{"03", "СВИДЕТЕЛЬСТВО О РОЖДЕНИИ"}}});
  }
  ~TAdvFixture() override { Close(); }

  // A legal entity with its requisites for the fund.
  std::string Organisation() {
    const std::string ref = CardAdd("Ромашка");
    CardFieldsSet(ref, {{"РНР", "087-001-123456"}, {"ДД", "Директор"}, {"ДФ", "Петров"}});
    return ref;
  }
  TDocValues NewValues(const std::string &Ref) const {
    return {"Анкеты", Ref, "2016", "", "1", "20160301", "12"};
  }

  // The document opened as Execute opens it, the window not shown.
  void Open(const std::string &Ref = "") {
    Values = NewValues(Ref);
    Ini = pfrrecords::RekvRecordMake();
    Ini->FileNameSet(Doc + "Rekv.LXB");
    ASSERT_TRUE(Ini->BaseControl(true, true, true));
    Rekv = std::make_unique<pfrrecords::TFormRekv>(TestHost(), static_cast<TLxIni &>(*Ini), Values,
                                                   pfrrecords::TRekvEdition{false});
    Open_.reset(new TAdvDoc{TestHost(), *Rekv, Values, {}, {}});
    Open_->Countries.FileNameSet(FileCountryCod(TestHost().Globals()));
    Open_->Documents.FileNameSet(FileDocumentCod(TestHost().Globals()));
    KardUseAlarm();
    KardUse()->FileNameSet(Doc + "Pachki.LXB");
    ASSERT_TRUE(KardUse()->BaseControl(true, true, true));
  }
  void Close() {
    if (!Open_)
      return;
    Open_.reset();
    Rekv.reset();
    KardUseRetreat();
  }
  TAdvDoc &Document() { return *Open_; }

  const std::string Doc = Data + "PFR/ADV1_1/";
  TDocValues Values;
  std::unique_ptr<TLxBUse> Ini;
  std::unique_ptr<pfrrecords::TFormRekv> Rekv;

private:
  std::unique_ptr<TAdvDoc> Open_;
};

} // namespace adv1

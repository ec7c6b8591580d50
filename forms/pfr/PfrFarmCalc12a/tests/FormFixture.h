#pragma once
// A calculation window of PfrFarmCalc12a through the kit's host of the test program, loaded
// from an empty card with the register's values of a 2013 calculation, for the tests of its
// print and files.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrFarmCalc12a/Edition.h"
#include "forms/pfr/PfrFarmCalc12a/Tables.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxMsg.h"

#include <memory>

namespace pfrfarmcalc12a::test {

inline kit::THost &FormHost() {
  static kit::THost host(Edition(FormHost));
  return host;
}

class TFormFixture : public TKitFixture {
protected:
  explicit TFormFixture(const std::string &Pack = "1") {
    HostGlobalsSet(FormHost().Globals(), Job);
    LxMsgInstall();
    Values = {"РСВ-2", "", "2013", "", "0", "20140210", Pack};
    Form = std::make_unique<pfrfarm::TFarmMain>(FormHost(), Edition12a(), Ini, Values);
    TLxBase empty;
    Form->ValuesLoad(empty);
  }
  void Put(const std::vector<std::pair<const char *, const char *>> &Fields) {
    for (const auto &[name, text] : Fields)
      Form->TextPut(name, text);
  }
  // The address by the indexes of its parts; the others empty.
  void AddressPut(const std::vector<std::pair<size_t, const char *>> &Parts) {
    Form->Address = {};
    for (const auto &[part, text] : Parts)
      Form->Address[part] = text;
  }
  // The head's address in Khimki.
  void KhimkiPut() {
    AddressPut({{2, "141400"},
                {4, "Московская"},
                {5, "обл"},
                {10, "Химки"},
                {11, "г"},
                {16, "Мира"},
                {17, "ул"},
                {18, "3"},
                {20, "15"}});
  }

  TLxIni Ini;
  TDocValues Values;
  std::unique_ptr<pfrfarm::TFarmMain> Form;
};

} // namespace pfrfarmcalc12a::test

#pragma once
// The address directory and the reference books of a test document's host, loaded from its
// SysDll folder for the life of the object, and the sound address in Russia its certificates
// carry (Khimki, with the card keys of its parts).
#include "forms/ndfl2/common/HeadVar.h"
#include "framework/storage/tests/StoreFiles.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace ndfl2 {

class TOutsideModules {
public:
  TOutsideModules(THeadVarNdfl2 &Globals, const std::string &SysDll, const std::string &App)
      : G(Globals) {
    G.DllAddrDir08aAlarm();
    G.DllRefBooks10aAlarm();
    for (TLxDllFrm *m : Modules()) {
      m->CandidatesSysAdd(SysDll, App,
                          m == G.DllAddrDir08a() ? "AddrDir08a.dll" : "RefBooks10a.dll");
      EXPECT_TRUE(m->LoadQuiet());
      m->CloneParamSet("");
      EXPECT_NE(m->Alarm(), 0);
    }
  }
  ~TOutsideModules() {
    for (TLxDllFrm *m : Modules()) {
      m->Retreat();
      m->Unload();
    }
    G.DllAddrDir08aRetreat();
    G.DllRefBooks10aRetreat();
  }
  TOutsideModules(const TOutsideModules &) = delete;
  TOutsideModules &operator=(const TOutsideModules &) = delete;

private:
  std::array<TLxDllFrm *, 2> Modules() { return {G.DllAddrDir08a(), G.DllRefBooks10a()}; }
  THeadVarNdfl2 &G;
};

// Items with the address appended.
inline TItems WithKhimkiAddress(TItems Items) {
  for (const auto &[key, value] : TItems{{"РС", "643"},
                                         {"РСН", "РОССИЯ"},
                                         {"РИ", "141400"},
                                         {"РР", "50"},
                                         {"РРН", "Московская"},
                                         {"РРС", "обл"},
                                         {"РГН", "Химки"},
                                         {"РГС", "г"},
                                         {"РУН", "Тверская"},
                                         {"РУС", "ул"},
                                         {"РД", "1"},
                                         {"РК", "5"}})
    Items.emplace_back(key, value);
  return Items;
}

} // namespace ndfl2

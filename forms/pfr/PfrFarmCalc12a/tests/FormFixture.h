/*
 * Gives this form's tests a window to work on and the data to fill it. TFormFixture builds the
 * window on FormHost's host from the register's values and loads it; a test then changes it
 * through Put, AddressPut and KhimkiPut and fills the lists itself. Member, Tick and Passing take
 * no fixture, so the check's test uses them on a window opened by a host of its own. Member's sums
 * and those Passing writes into section 1 are the same figures and have to change together.
 */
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

#include <QCheckBox>
#include <QComboBox>

#include <memory>

namespace pfrfarmcalc12a::test {

// Being inline, the function has one static host for all the test files of a program that include
// this header.
inline kit::THost &FormHost() {
  static kit::THost host(Edition(FormHost));
  return host;
}

// The sums are those of the whole of 2013 for someone born after 1966: 24984.00 at 20 per cent and
// 7495.20 at 6, together the 32479.20 that 26 per cent gives an older member. Start changes the
// date alone; the end and the sums stay.
inline TRowStore::TRow Member(const std::string &Start = "20130101") {
  return {"Иванов", "Иван",     "Иванович", "112-233-445 95", "1970",
          Start,    "20131231", "24984.00", "7495.20",        "3185.46"};
}

inline void Tick(pfrfarm::TFarmMain &F, bool On) {
  static_cast<QCheckBox *>(F.Control("CheckBoxR3ok"))->setChecked(On);
}

// Everything the check asks for, one member of the whole year and section 1 balanced.
inline void Passing(pfrfarm::TFarmMain &F) {
  // Holds every text field the check's cases change, so that calling Passing again restores them.
  // EditNumber and EditPage follow from the data below: one member, and 003 pages for the title,
  // section 1 and section 2.
  const std::pair<const char *, const char *> title[] = {{"EditNumPFR", "087-001-000123"},
                                                         {"EditPach", "00001"},
                                                         {"EditNumKorrect", "000"},
                                                         {"EditYear", "2013"},
                                                         {"EditNamePlatF", "Иванов"},
                                                         {"EditNamePlatI", "Иван"},
                                                         {"EditNamePlatO", "Иванович"},
                                                         {"EditOGRNIP", "304500116000157"},
                                                         {"EditSNILS", "112-233-445 95"},
                                                         {"EditNumTel", "495-1234567"},
                                                         {"EditINN", "500100732259"},
                                                         {"EditOKATO", "46228501000"},
                                                         {"EditOKVED", "01.11"},
                                                         {"EditYearBorn", "1960"},
                                                         {"EditNumber", "1"},
                                                         {"EditPage", "003"},
                                                         {"EditList", "0"},
                                                         {"EditNamePlat0", "Иванов"},
                                                         {"EditNamePlat1", "Иван"},
                                                         {"EditNamePlat2", "Иванович"},
                                                         {"EditDatePlat", "10.02.2014"},
                                                         {"EditSN", ""},
                                                         {"EditNN", ""},
                                                         {"EditSU", ""},
                                                         {"EditNU", ""}};
  for (const auto &[name, text] : title)
    F.TextPut(name, text);
  static_cast<QComboBox *>(F.Control("ComboBoxPlat"))->setCurrentIndex(0);
  Tick(F, false);
  // Both lists are emptied before the member is added, or repeated calls would pile up rows.
  for (pfrfarm::TFarmList *l : {&F.List(ListMembers), &F.List(ListRazdel3)})
    l->Store().Clear();
  F.List(ListMembers).Store().Add(Member());
  // Zeros go into every row of the grid first; the balanced rows must be written after them.
  for (const auto &row : F.Edition.Grid.Rows)
    for (const char *c : {"3", "4", "5"})
      F.CellPut(row.first, c, "0.00");
  // With rows 100 and 120 at zero, row 130 equals row 110, and row 140 pays it in full.
  for (const char *row : {"110", "130", "140"}) {
    F.CellPut(row, "3", "24984.00");
    F.CellPut(row, "4", "7495.20");
    F.CellPut(row, "5", "3185.46");
  }
}

class TFormFixture : public TKitFixture {
protected:
  explicit TFormFixture(const std::string &Pack = "1") {
    HostGlobalsSet(FormHost().Globals(), Job);
    LxMsgInstall();
    Values = {"РСВ-2", "", "2013", "", "0", "20140210", Pack};
    Form = std::make_unique<pfrfarm::TFarmMain>(FormHost(), Edition12a(), Ini, Values);
    // Loading from an empty base happens here, before a derived class or a test puts its own
    // values.
    TLxBase empty;
    Form->ValuesLoad(empty);
  }
  void Put(const std::vector<std::pair<const char *, const char *>> &Fields) {
    for (const auto &[name, text] : Fields)
      Form->TextPut(name, text);
  }
  // The address by the indexes of its parts; the others empty.
  void AddressPut(const std::vector<std::pair<size_t, const char *>> &Parts) {
    // Cleared first, so that nothing remains of an earlier address, such as one a derived
    // constructor has put.
    Form->Address = {};
    for (const auto &[part, text] : Parts)
      Form->Address[part] = text;
  }
  // The head's address in Khimki.
  void KhimkiPut() {
    // Region, town and street take two indexes each, the name and then its kind: 4 and 5 print as
    // "Московская обл". The house is 18 and the flat 20; the district and the block are left
    // empty.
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

  // Ini and Values are declared before Form, which is built from them, and so are destroyed after
  // it.
  TLxIni Ini;
  TDocValues Values;
  std::unique_ptr<pfrfarm::TFarmMain> Form;
};

} // namespace pfrfarmcalc12a::test

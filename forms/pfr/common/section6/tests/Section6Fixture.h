#pragma once
// Section 6 under the scripted user: an edition over the legacy packs' test edition (a fresh
// document folder, the built stand-ins of the outside modules), its registers' files and the
// card files of its packs.
#include "forms/pfr/common/legacy/tests/WindowFixture.h"
#include "forms/pfr/common/section6/CrimUse.h"
#include "forms/pfr/common/section6/RegisterUse.h"
#include "forms/pfr/common/section6/Section6Edition.h"
#include "framework/storage/LxBase.h"

#include <string>
#include <vector>

namespace pfr::test {

using pfrlegacy::test::BoxText;
using pfrlegacy::test::TCardItems;
using pfrlegacy::test::User;

// The rows as the 2015 calculation decides them.
inline const TSection6Table Table2015 = {.CrimFields = CrimFields2015(),
                                         .Dismissed = true,
                                         .CountRight = false,
                                         .RateYearLast = 2016,
                                         .PersonMenus = true,
                                         .FileSeparator = true,
                                         .CorrectionsSplit = true,
                                         .TariffsParAfter = false,
                                         .TypeRowsApart = false,
                                         .AddressRequired = true,
                                         .PassTexts = PackPassTexts2015,
                                         .QuarterZeroRows = false,
                                         .UnreadPersonPassed = false,
                                         .XmlNamespace = true,
                                         .RestoreFilter = "(*s.LXB) Пачки|*s.LXB",
                                         .PrintTexts = Section6PrintTexts2015,
                                         .PrintRows = Section6PrintRows2015,
                                         .Statement = &PackStatement2015};
// An edition as the 2014 calculation has it: no dismissed mark, no rate for 2016.
inline const TSection6Table Table2014 = [] {
  TSection6Table t = Table2015;
  t.Dismissed = false;
  t.FileSeparator = false;
  t.CountRight = true;
  t.TypeRowsApart = true;
  t.RateYearLast = 2015;
  return t;
}();

// Person cards, each a list of items (a key may repeat), into a card file made anew.
inline void CardsWrite(const std::string &File, const std::vector<TCardItems> &C) {
  TCrimUse use;
  use.FileNameSet(File);
  ASSERT_TRUE(use.BaseControl(true, true, true));
  TLxBase base;
  base.FileNameSet(use.FileName());
  ASSERT_TRUE(base.BaseOpen());
  int code = 0;
  for (const TCardItems &card : C) {
    base.ItemsClear();
    base.FieldSet("К", StrOfInt(++code));
    for (const auto &[key, value] : card)
      base.ItemAdd(key, value);
    ASSERT_TRUE(base.Append());
  }
  base.BaseClose();
}

// A pack card of a register (made when missing); its code.
inline std::string RegisterPackAdd(TRegisterUse &Use, const std::string &Number, int32_t Type,
                                   const std::string &Year, const std::string &Period,
                                   const std::string &Corr = "") {
  EXPECT_TRUE(Use.BaseControl(true, true, true));
  int32_t kind = -1;
  std::string code;
  if (Use.Corrective) {
    EXPECT_TRUE(KrktPackRecordAdd(static_cast<TKrktUse &>(Use), kind, code, Corr, Period, Year,
                                  Type, Number));
  } else {
    EXPECT_TRUE(
        IhodPackRecordAdd(static_cast<TIhodUse &>(Use), kind, code, Period, Year, Type, Number));
  }
  return code;
}

class TSection6Test : public pfrlegacy::test::WindowTest {
protected:
  pfrlegacy::test::TWindowEdition Base;
  TSection6Edition Edition{Base, Table2015};

  TSection6Test() {
    Base.Values.ReportYearSet("2015");
    Base.Values.ReportPeriodSet("6");
    Base.Values.ReportRegNumber = "087-001-000001";
    Base.Values.PackNumberBase = "0";
  }
  // The value of a key of the card Code in File, "<none>" when it has none.
  static std::string Value(TLxBUseIt &Use, const std::string &Code, const char *Key) {
    std::string v;
    Use.CardValueDefGet(0, Code, Key, "<none>", v);
    return v;
  }
  // Person cards written into a pack's card file.
  void Cards(const std::string &Number, const std::vector<TCardItems> &C) {
    CardsWrite(Edition.PackFile(Number), C);
  }
};

} // namespace pfr::test

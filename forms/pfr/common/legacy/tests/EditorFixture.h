#pragma once
// A pack's person file with its context and card job, as the person list hands them to the
// card editors, the real message box and the scripted user; the outside modules bound on
// request from the built tree.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/common/legacy/FormSpisJob.h"
#include "forms/pfr/common/legacy/tests/LegacyFixture.h"
#include "framework/storage/LxBase.h"
#include "framework/ui/LxMsg.h"
#include "testkit/ScriptedUser.h"

#include <gtest/gtest.h>

namespace pfrlegacy::test {

class TEditorFixture : public ::testing::Test {
protected:
  void SetUp() override {
    LxMsgInstall();
    TScriptedUser::Get().Reset();
  }
  void TearDown() override {
    EXPECT_EQ(TScriptedUser::Get().Pending(), 0u) << "steps left for windows not shown";
    TScriptedUser::Get().Reset();
  }

  TTestEdition Ed;
  TSpisUse Spis;
  TNovaUse Nova;
  TSpisJob Job;
  TDllServicePeriods08a ServicePeriods;
  TDllAddrDir08a AddrDir;

  // A pack (00001 unless named) of 2012's fourth quarter, category НР: accrued 1000.00 and paid
  // 500.00 of the insurance part (debt 200.00, paid 100.00), 400.00 and 100.00 of the funded part.
  TPackUse &Pack(bool IsNova, int32_t Kind, int32_t ServiceRecordMax = -1,
                 const std::string &Number = "00001") {
    TPackUse &use = IsNova ? static_cast<TPackUse &>(Nova) : Spis;
    use.FileNameSet(Ed.PathJob() + Number + "Spis.LXB");
    EXPECT_TRUE(use.BaseControl(false, false, false));
    use.PackCategory = "НР";
    use.PackKind = Kind;
    use.ServiceRecordMax = ServiceRecordMax;
    use.FormFull = ServiceRecordMax == -1;
    use.PackContract = IsNova ? "трудовой" : "";
    use.PackYear = "2012";
    use.PackPeriod = "12";
    use.PeriodCode = "4";
    use.PeriodBegin = "20121001";
    use.PeriodEnd = "20121231";
    const char *sums[16] = {"1000.00", "500.00", "400.00", "100.00", "200.00", "100.00",
                            "0.00",    "0.00",   "800.00", "400.00", "0.00",   "0.00",
                            "0.00",    "0.00",   "0.00",   "0.00"};
    for (size_t i = 0; i < 16; ++i)
      use.PackSums[i] = sums[i];
    Job.Use = &use;
    Job.Place = {&Ed, nullptr, nullptr};
    return use;
  }

  // Appends a card with the code and items to the pack's file.
  void CardPut(const std::string &Code, const TFixtureItems &Items) {
    TLxBase base;
    base.FileNameSet(Job.Use->FileName());
    ASSERT_TRUE(base.BaseOpen());
    base.ItemsClear();
    base.FieldSet("К", Code);
    for (const auto &[key, value] : Items)
      base.ItemAdd(key, value);
    ASSERT_TRUE(base.Append());
    base.BaseClose();
  }
  std::map<std::string, std::string> Card(const std::string &Code) {
    return FixtureCardRead(Job.Use->FileName(), Code);
  }
  std::vector<std::string> Items(const std::string &Code, const std::string &Key) {
    return FixtureCardItems(Job.Use->FileName(), Code, Key);
  }

  // The service-period stand-in working in the pack's period.
  void PeriodsBind() {
    ServicePeriods.CandidatesSysAdd(TreeFolder() + "SysDll/", TreeFolder() + "Tolm/",
                                    "ServicePeriods08a.dll");
    ASSERT_TRUE(ServicePeriods.LoadQuiet());
    ServicePeriods.PeriodSet("20121001");
    ASSERT_EQ(ServicePeriods.Alarm(), 1);
    Job.Place.ServicePeriods = &ServicePeriods;
  }
  void AddrDirBind() {
    AddrDir.CandidatesSysAdd(TreeFolder() + "SysDll/", TreeFolder() + "Tolm/", "AddrDir08a.dll");
    ASSERT_TRUE(AddrDir.LoadQuiet());
    ASSERT_EQ(AddrDir.Alarm(), 1);
    Job.Place.AddrDir = &AddrDir;
  }
};

// Tula: region, city, street, house and flat, as the address directory gives them.
inline const TFixtureItems TulaItems = {{"РС", "643"},   {"РСН", "РОССИЯ"},   {"РИ", "300041"},
                                        {"РР", "71"},    {"РРН", "ТУЛЬСКАЯ"}, {"РРС", "ОБЛ"},
                                        {"РГН", "ТУЛА"}, {"РГС", "Г"},        {"РУН", "ЛЕНИНА"},
                                        {"РУС", "УЛ"},   {"РД", "5"},         {"РК", "12"}};

} // namespace pfrlegacy::test

#include "forms/envd/ImputedDecl17a/Edition.h"

#include "forms/common/Host.h"
#include "forms/envd/common/D060Change.h"
#include "forms/envd/common/D060Form.h"
#include "forms/envd/common/K1Table.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBUse.h"

namespace imputeddecl17a {

const envd::TD060Edition Declaration = {
    .Module = "ImputedDecl17a",
    .Program = "ТОЛМ: ImputedDecl17a (2018.10.05)",
    .Format = "5.07",
    .Knd = "1152016",
    .K1 = envd::K1Table1718(),
    .Page = {.RateLine = true},
    // The quarters follow each other and the fourth opens the next year; 2018 ends with its
    // third quarter, which the next form takes.
    .NextPeriods = {{"21", 2016, 2017, "22", 0},
                    {"22", 2016, 2017, "23", 0},
                    {"23", 2016, 2017, "24", 0},
                    {"24", 2016, 2017, "21", 1},
                    {"21", 2018, 2018, "22", 0},
                    {"22", 2018, 2018, "23", 0}},
    .YearFrom = 2017,
    .YearFromText = "\r\"Отчетный год\" не может быть меньше \"2017\"!\r\rДанная форма "
                    "применяется,\rначиная с отчетности за 1 квартал 2017 года!\r",
};

TKindTable KindChanges() {
  using envd::D060ChangePair;
  return {.Lists = {{"ImputedDecl16a", {"ImputedDecl17a", "ImputedDecl15a"}},
                    {"ImputedDecl17a", {"ImputedDecl16a"}}},
          .Pairs = {D060ChangePair("ImputedDecl16a", "ImputedDecl15a", {envd::D060RatesRemove()}),
                    D060ChangePair("ImputedDecl16a", "ImputedDecl17a", {}, envd::NoticeOkved2),
                    D060ChangePair("ImputedDecl17a", "ImputedDecl16a", {}, envd::NoticeOkved)}};
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  kit::THostEdition e;
  e.Version = "20181005";
  e.LogPrefix = "ImputedDecl17a: ";
  e.VersionLine = kit::TVersionLine::Quoted;
  e.PrintFile = "Poyasn.rtf";
  // The register names the organisations module; without it the older name stands.
  e.DllFirmDefault = "Orgs07a.dll";
  e.DllFirmKept = false;
  // The address directory is needed: the pages' addresses are entered in it.
  e.Modules = {kit::HostAddrDir08a(false, true)};
  e.GlobalsMake = [] { return std::make_unique<THeadVarDecl>(Declaration.K1); };
  // The correction number travels in the status slot; the number goes back as it came.
  e.SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate};
  e.Window = [HostOf](TLxBUse &Record, TDocValues &Values) {
    return envd::D060Run(HostOf(), Declaration, Record, Values);
  };
  const TKindHooks hooks =
      KindHooks(KindChanges(), [HostOf] { return HostOf().Globals().FileMain; });
  e.ChangeList = hooks.VeveChangePossible;
  e.Change = hooks.VeveChange;
  return e;
}

} // namespace imputeddecl17a

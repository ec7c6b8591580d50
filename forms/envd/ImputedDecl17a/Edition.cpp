#include "forms/envd/ImputedDecl17a/Edition.h"

#include "forms/envd/common/D060Change.h"
#include "forms/envd/common/D060Host.h"
#include "forms/envd/common/K1Table.h"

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
    .AgentKindFirst = false,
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
  return envd::D060HostEdition(Declaration, KindChanges(), HostOf);
}

} // namespace imputeddecl17a

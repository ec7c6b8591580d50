#include "forms/envd/ImputedDecl12a/Edition.h"

#include "forms/envd/common/D060Change.h"
#include "forms/envd/common/D060Host.h"

namespace imputeddecl12a {

// The 2012 form: its log lines name the build, no version line; the quarters follow each other
// from 2012 on without an end.
const envd::TD060Edition Declaration = {
    .Module = "ImputedDecl12a",
    .Version = "20140111",
    .LogPrefix = "ImputedDecl12a (20140111): ",
    .VersionLine = kit::TVersionLine::None,
    .PrintFile = "ENVD.rtf",
    .Program = "ТОЛМ: ImputedDecl12a (2014.01.11)",
    .Format = "5.03",
    .Knd = "1152016",
    .K1 = THeadVarDecl::TK1Table({{2012, "1.4942"}, {2013, "1.569"}}, "1.672"),
    .NextPeriods = {{"21", 2012, 0, "22", 0},
                    {"22", 2012, 0, "23", 0},
                    {"23", 2012, 0, "24", 0},
                    {"24", 2012, 0, "21", 1}},
};

TKindTable KindChanges() {
  using envd::D060ChangePair;
  return {
      .Lists = {{"ImputedDecl10a", {"ImputedDecl12a", "ImputedDecl09a"}},
                {"ImputedDecl12a", {"ImputedDecl10a"}}},
      .Pairs = {D060ChangePair("ImputedDecl10a", "ImputedDecl09a",
                               {envd::D060SheetsK1Set("1.148"), envd::D060Section3Of10Remove()}),
                envd::D060Change10To12(), envd::D060Refuse12To10()}};
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  // The 2012 editor is not part of this build: the module converts, its window opens none.
  return envd::D060HostEdition(Declaration, KindChanges(), HostOf, {});
}

} // namespace imputeddecl12a

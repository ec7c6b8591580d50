#include "forms/envd/ImputedDecl13a/Edition.h"

#include "forms/envd/common/D060Change.h"
#include "forms/envd/common/D060Host.h"

namespace imputeddecl13a {

// The 2013 form: its log lines name the build, no version line; a next period only in 2013 and
// 2014, the year turning only after 2013.
const envd::TD060Edition Declaration = {
    .Module = "ImputedDecl13a",
    .Version = "20150206",
    .LogPrefix = "ImputedDecl13a (20150206): ",
    .VersionLine = kit::TVersionLine::None,
    .PrintFile = "ENVD.rtf",
    .Program = "ТОЛМ: ImputedDecl13a (2015.02.06)",
    .Format = "5.04",
    .Knd = "1152016",
    .K1 = THeadVarDecl::TK1Table({{2013, "1.569"}}, "1.672"),
    .NextPeriods = {{"21", 2013, 2014, "22", 0},
                    {"22", 2013, 2014, "23", 0},
                    {"23", 2013, 2014, "24", 0},
                    {"24", 2013, 2013, "21", 1}},
};

TKindTable KindChanges() {
  const auto kindOnly = [](const char *From, const char *To) {
    return TKindPair{.From = From, .To = To, .Work = TKindWork::KindOnly};
  };
  return {.Lists = {{"ImputedDecl12a", {"ImputedDecl13a", "ImputedDecl10a"}},
                    {"ImputedDecl13a", {"ImputedDecl12a"}}},
          .Pairs = {kindOnly("ImputedDecl12a", "ImputedDecl13a"), envd::D060Change13To12(),
                    envd::D060Refuse12To10()}};
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  // The 2013 editor is not part of this build: the module converts, its window opens none.
  return envd::D060HostEdition(Declaration, KindChanges(), HostOf, {});
}

} // namespace imputeddecl13a

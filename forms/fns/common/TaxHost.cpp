/*
 * Assembles the host's edition row for tax declarations from the parts its caller gives. Both
 * builders move in the texts, rules and window and share ChangesSet for the kind conversions; they
 * differ in that one sets RecordMake with a dictionary and the other sets GlobalsMake.
 */
#include "forms/fns/common/TaxHost.h"

#include "forms/common/Host.h"

namespace fns {

namespace {

// The kind conversions over the globals of the host that runs them.
void ChangesSet(kit::THostEdition &E, TKindTable Changes, kit::THost &(*HostOf)()) {
  // The lambda calls HostOf each time it is asked for the file and keeps no host, so the answer
  // follows the host of that moment.
  const TKindHooks hooks =
      KindHooks(std::move(Changes), [HostOf] { return HostOf().Globals().FileMain; });
  E.ChangeList = hooks.VeveChangePossible;
  E.Change = hooks.VeveChange;
}

} // namespace

kit::THostEdition TaxHostRow(std::string Version, std::string LogPrefix, kit::THostRules Rules,
                             std::string PrintFile, TD060Dictionary Dictionary,
                             kit::THostWindow Window, TKindTable Changes, kit::THost &(*HostOf)()) {
  kit::THostEdition e{.Version = std::move(Version),
                      .LogPrefix = std::move(LogPrefix),
                      .PrintFile = std::move(PrintFile),
                      .Rules = std::move(Rules)};
  // The row keeps the dictionary inside the lambda, and each call makes a new record on it.
  e.RecordMake = [Dictionary = std::move(Dictionary)] {
    return std::make_unique<TD060Use>(Dictionary);
  };
  e.Window = std::move(Window);
  ChangesSet(e, std::move(Changes), HostOf);
  return e;
}

kit::THostEdition TaxHostRowOlder(std::string Version, std::string LogPrefix, kit::THostRules Rules,
                                  std::string PrintFile,
                                  std::function<std::unique_ptr<THeadVar>()> GlobalsMake,
                                  kit::THostWindow Window, TKindTable Changes,
                                  kit::THost &(*HostOf)()) {
  kit::THostEdition e{.Version = std::move(Version),
                      .LogPrefix = std::move(LogPrefix),
                      .PrintFile = std::move(PrintFile),
                      .Rules = std::move(Rules)};
  e.GlobalsMake = std::move(GlobalsMake);
  e.Window = std::move(Window);
  ChangesSet(e, std::move(Changes), HostOf);
  return e;
}

} // namespace fns

#include "forms/envd/common/D060Host.h"

#include "forms/common/Host.h"
#include "forms/envd/common/D060Form.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBUse.h"

namespace envd {

kit::THostEdition D060HostEdition(const TD060Edition &Edition, TKindTable Changes,
                                  kit::THost &(*HostOf)()) {
  return D060HostEdition(Edition, std::move(Changes), HostOf,
                         [HostOf, &Edition](TLxBUse &Record, TDocValues &Values) {
                           return D060Run(HostOf(), Edition, Record, Values);
                         });
}

kit::THostEdition D060HostEdition(const TD060Edition &Edition, TKindTable Changes,
                                  kit::THost &(*HostOf)(), kit::THostWindow Window) {
  kit::THostEdition e{.Version = Edition.Version,
                      .LogPrefix =
                          Edition.LogPrefix.empty() ? Edition.Module + ": " : Edition.LogPrefix,
                      .PrintFile = Edition.PrintFile,
                      .Rules = Edition.Host};
  // The address directory is needed: the pages' addresses are entered in it.
  e.Modules = {kit::HostAddrDir08a(false, true)};
  e.GlobalsMake = [&Edition] { return std::make_unique<THeadVarDecl>(Edition.K1); };
  e.Window = std::move(Window);
  const TKindHooks hooks =
      KindHooks(std::move(Changes), [HostOf] { return HostOf().Globals().FileMain; });
  e.ChangeList = hooks.VeveChangePossible;
  e.Change = hooks.VeveChange;
  return e;
}

} // namespace envd

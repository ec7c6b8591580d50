#pragma once
// A plug-in table for the packs' tests: the legacy packs' rules throughout, over the given
// parameters; a test changes what its case is about.
#include "forms/pfr-records/common/packs/PacksHost.h"

namespace pfrpacks {

inline TPacksPlugin LegacyPlugin(const TRekvPacksEdition &Rekv) {
  return {.Version = "1",
          .LogPrefix = "Packs: ",
          .ExecuteLogged = false,
          .XmlProgram = "",
          .XmlVersion = "",
          .XmlNamespace = false,
          .Adv62DebtStartsGroup = false,
          .Adv62UntypedInitial = false,
          .PersonListNextPeriod = false,
          .UntypedPackSumsEmpty = false,
          .RegisterTitleBold = true,
          .OwnPackRules = false,
          .Adv65DocumentsRow = "",
          .Rekv = Rekv,
          .Kinds = {},
          .TariffCheck = {},
          .Rates = {},
          .PreviousFromJanuary = false,
          .ListRun = nullptr,
          .Moves = PackMoveRows,
          .Merge = {},
          .PackForms = {"СЗВ-6-4", "СЗВ-6-2", "СЗВ-6-1"},
          .Adv62PrintCaption = "Доку&мент (АДВ-6-2)",
          .EditPanelTops = {},
          .Window = nullptr};
}

} // namespace pfrpacks

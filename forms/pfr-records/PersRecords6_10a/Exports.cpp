// PersRecords6_10a: the pension fund's SZV-6-1 and SZV-6-2 records of the 2010 form, reporting
// years 2010 to 2012, in packs with the ADV-6-2 inventory. No document of this kind is
// converted by this plug-in (the 2013 records take it over by its code).
#include "forms/pfr-records/PersRecords6_10a/Kard2010.h"
#include "forms/pfr-records/common/packs/PacksHost.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/Rates.h"

namespace persrecords6_10a {

kit::THost &Host();

namespace {

const pfrpacks::TPacksPlugin &Plugin() {
  static const pfrpacks::TPacksPlugin plugin{
      .Version = "20130329",
      .LogPrefix = "PersRecords6_10a: ",
      .XmlProgram = "ТОЛМ: PERSRECORDS6_10A",
      .XmlVersion = "2013.03.29",
      .Adv62DebtStartsGroup = true,
      .Adv62UntypedInitial = true,
      .PersonListNextPeriod = true,
      .RegisterTitleBold = false,
      .Rekv = pfrpacks::RekvPacks2010,
      .TariffCheck = pfr::TariffOfCategoryCheck2012,
      .Rates = pfrlegacy::RatesOfCategory2012,
      .ListRun = pfrpacks::PacksRegisterRun,
      .Moves = pfrpacks::PackMoveRows2010,
      .Merge = {.Form = "СЗВ-6-1", .NoPacks = "\rНет пачек \"СЗВ-6-1\" или \"СЗВ-6-2\"!\r"},
      .PackForms = {"СЗВ-6-2", "СЗВ-6-1"},
      .Window = [] { return &KardWindow2010(); },
  };
  return plugin;
}

} // namespace

kit::THost &Host() {
  static kit::THost host(pfrpacks::PacksHostEdition(Plugin(), Host));
  return host;
}

} // namespace persrecords6_10a

KIT_HOST_EXPORTS(persrecords6_10a::Host());

// PersRecords64_13a: the pension fund's personal records of 2013, packs of SZV-6-1, SZV-6-2 and
// SZV-6-4 forms with the ADV-6-2 inventory. A document of the 2010 edition may take this kind
// (both keep the same files, nothing is converted); the way back is switched off.
#include "forms/pfr-records/common/packs/PacksHost.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/Rates.h"

namespace persrecords64_13a {

kit::THost &Host();

namespace {

const char *const Kind = "PersRecords64_13a";
const char *const Kind2010 = "PersRecords6_10a";

const pfrpacks::TPacksPlugin &Plugin() {
  static const pfrpacks::TPacksPlugin plugin{
      .Version = "20140331",
      .LogPrefix = "PersRecords64_13a: ",
      .ExecuteLogged = true,
      .XmlProgram = "ТОЛМ: PERSRECORDS64_13A",
      .XmlVersion = "2014.03.31",
      .PersonListNextPeriod = true,
      .RegisterTitleBold = false,
      .OwnPackRules = true,
      .Adv65DocumentsRow = "Сведения о начисленных и уплаченных страховых взносах на "
                           "обязательное пенсионное страхование и страховом стаже "
                           "застрахованного лица СЗВ-6-4",
      .RestorePeriodRefusals = false,
      .Rekv = pfrpacks::RekvPacks2013,
      .Kinds = {.Lists = {{Kind2010, {Kind}}, {Kind, {Kind2010}}},
                .Pairs = {{.From = Kind,
                           .To = Kind2010,
                           .Work = TKindWork::Refuse,
                           .Notices = {{"Сообщение", "Отмена", "\rОтключено.\r"}}},
                          {.From = Kind2010,
                           .To = Kind,
                           .Work = TKindWork::KindOnly,
                           .Notices = {{"Сообщение", "Продолжить",
                                        "\rДанные не были преобразованы,\rно \"Вид документа\" "
                                        "изменен.\r\rПроверьте правильность заполнения "
                                        "документа!\r"}}}}},
      .TariffCheck = pfr::TariffOfCategoryCheck2013,
      .Rates = pfrlegacy::FindRatesOfCategory,
      .PreviousFromJanuary = true,
      .ListRun = pfrpacks::PacksRegisterRun,
  };
  return plugin;
}

} // namespace

kit::THost &Host() {
  static kit::THost host(pfrpacks::PacksHostEdition(Plugin(), Host));
  return host;
}

} // namespace persrecords64_13a

KIT_HOST_EXPORTS(persrecords64_13a::Host());

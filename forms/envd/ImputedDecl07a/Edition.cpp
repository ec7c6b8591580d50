#include "forms/envd/ImputedDecl07a/Edition.h"

#include "forms/envd/common/D060ChangeOlder.h"
#include "forms/envd/common/D060Lists0708.h"
#include "forms/envd/common/D060Sheet0708.h"
#include "forms/envd/common/FormD060Of2008.h"
#include "forms/fns/common/TaxHost.h"
#include "framework/output/HeadVar.h"

namespace imputeddecl07a {

// The Section 2 sheet of the 2007 form: the activities it shares with 2006, and K1.
const envd::TD060Sheet0708Edition Sheet2 = {
    .Activities = envd::D060Activities0607(),
    .K1 = "1.096",
    .K1Refilled = true,
    .CalculatorKept = true,
};

const fns::TDesc0708Edition Description = {.FormatFrom = "19.12.2006",
                                           .Program = "ТОЛМ: ЕНВД ДЕКЛАРАЦИЯ (2007) (2008.09.03)",
                                           .Format = "3.00005",
                                           .FormatTo = nullptr,
                                           .FormatToTyped = true,
                                           .Quarter = "01",
                                           .Count = "",
                                           .Place = nullptr,
                                           .SeparatorKey = nullptr};
const int SenderKppKind = rkDigits;

// The 2007 editor checks nothing; a card chosen again asks whether the sender is refreshed.
// Its flat file keeps the values as typed, an empty representative and the quarter as held, and
// saves "&На дискету".
const envd::TD060Of2008Edition Declaration = {
    .Sheet2 = Sheet2,
    .Description = Description,
    .SenderKppKind = SenderKppKind,
    .Lists = envd::D060ListsOf2008(envd::D060Kbk0607()),
    .KbkChecked = false,
    .ButtonsHeld = false,
    .FirmRefreshAsked = true,
    .File = {.Window = {.Save = fns::TFlatFileEdition::TSave::Floppy,
                        .UpperCase = false,
                        .NameBroken = false,
                        .GaugeSteps = 9},
             .AgentCommasKept = false,
             .QuarterAsNumber = false},
    .Print = {.ColoursWhiteAgain = false,
              .OrderText = "Приложение № 1 к приказу Минфина России от 17.01.2006 г. №8н (в ред. "
                           "приказа Минфина России от 19.12.2006 г. №177н)",
              .Section1Title = "Раздел 1. Сумма единого налога на вмененный доход для отдельных "
                               "видов деятельности, подлежащая уплате в бюджет.",
              .Section1Line030 = "Сумма единого (минимального) налога, подлежащая уплате (руб.)",
              .Section1Empty = 3,
              .MonthBaseCaptionRow = 23,
              .Section31Title = "Раздел 3.1 Расчет суммы единого налога на вмененный доход, "
                                "подлежащей уплате в бюджет за налоговый период (код строки 030 "
                                "раздела 1 декларации).",
              .Layout = envd::D060Layout0708},
    .SenderList = envd::D060Sender0708,
    .MarkIgnored = false,
    .FileContent = envd::D060FlatContent0708,
};

TKindTable KindChanges() {
  using namespace envd;
  return {.Lists = {{"ImputedDecl06a", {"ImputedDecl07a"}}, {"ImputedDecl07a", {"ImputedDecl06a"}}},
          .Pairs = {D060OlderK1("ImputedDecl06a", "ImputedDecl07a", "1.096"),
                    D060OlderUnchanged("ImputedDecl07a", "ImputedDecl06a")}};
}

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  // The organisation, period, status, date and number go back; the year never does.
  return fns::TaxHostRowOlder(
      "20080903", "ImputedDecl07a: ",
      {.VersionLine = kit::TVersionLine::None,
       .LogClosing = '~',
       .LogOwn = false,
       .Orgs = kit::TOrgsGeneration::Older,
       .DllFirmDefault = "Orgs07a.dll",
       .DllFirmKept = false,
       .OrgsLoadLogged = false,
       .ModulesBeforeOrgs = false,
       .RecordFile = "Main.LXB",
       .SlotsBack = {dvFirm, dvPeriod, dvStatus, dvDate, dvNumber}},
      "ENVD.rtf", [] { return std::make_unique<THeadVarDecl>(); },
      [HostOf](TLxBUse &Record, TDocValues &Values) {
        return envd::D060Of2008Run(HostOf(), Record, Values, Declaration);
      },
      KindChanges(), HostOf);
}

} // namespace imputeddecl07a

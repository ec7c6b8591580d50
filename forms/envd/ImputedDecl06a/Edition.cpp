/*
 * Supplies the 2006 form's settings as constants and hands them to shared code that does the work.
 * Sheet2, Description, File and Sender are gathered into Declaration, and Edition returns a host
 * row whose run callback passes Declaration to D060Of2008Run. Initialisers in one source file run
 * from top to bottom, so the four parts must stay above Declaration, which is initialised from
 * them.
 */
#include "forms/envd/ImputedDecl06a/Edition.h"

#include "forms/fns/common/SenderList06.h"
#include "forms/fns/common/TaxHost.h"
#include "framework/output/HeadVar.h"

namespace imputeddecl06a {

// K1 is the value for a record that stores none: a base yield of 50, K1 1, K2 0.25 and an
// indicator of 3 give 37.5, shown as 38. With K1Refilled false an emptied K1 is not filled with
// that default again.
const envd::TD060Sheet0708Edition Sheet2 = {
    .Activities = envd::D060Activities0607(),
    .K1 = "1",
    .K1Refilled = false,
    .CalculatorKept = false,
};

// GaugeSteps becomes the maximum of the file window's progress bar.
const fns::TFlatFileEdition File = {.Save = fns::TFlatFileEdition::TSave::Floppy,
                                    .UpperCase = false,
                                    .NameBroken = false,
                                    .GaugeSteps = 9};

// With FormatToTyped false the end date comes from here and not from the record: one that stores
// 01.01.2007 opens with 19.12.2006 and is saved with it.
const fns::TDesc0708Edition Description = {.FormatFrom = "17.01.2006",
                                           .Program = "ТОЛМ: ЕНВД ДЕКЛАРАЦИЯ (2006) (2008.09.03)",
                                           .Format = "3.00004",
                                           .FormatTo = "19.12.2006",
                                           .FormatToTyped = false,
                                           .Quarter = "01",
                                           .Count = "",
                                           .Place = nullptr,
                                           .SeparatorKey = "Д_М"};

// Rows is a count, one past the last row's index: f6OfficeTo is 24, which gives 25 rows.
const envd::TD060SenderEdition Sender = {
    .Make = [](QWidget *Panel, fns::TD060Form &Owner,
               int) -> std::unique_ptr<fns::TEFColLi_OlderSender> {
      // The caller owns the list returned; the unnamed int has no effect on it.
      return std::make_unique<fns::TEFColLi_Sender06>(Panel, Owner);
    },
    .FirmSet =
        [](envd::TFormD060Of2008 &Form) {
          // List0 is dereferenced here, so the form must have built it before FirmSet runs. The
          // card's document number goes to its d7Number row, outside the sender list.
          Form.FirmTable = {.Rows = fns::Sender05FirmRows(*Form.List0, fns::d7Number)};
        },
    .Rows = fns::f6OfficeTo + 1,
};

// The 2006 editor checks nothing, asks as the later ones whether a card chosen again refreshes
// the sender, leaves the conversion mark as it is and writes 3.00004.
const envd::TD060Of2008Edition Declaration = {
    .Sheet2 = Sheet2,
    .Description = Description,
    .SenderKppKind = rkDigits,
    .Lists = envd::D060ListsOf2008(envd::D060Kbk0607()),
    .KbkChecked = false,
    .ButtonsHeld = false,
    .FirmRefreshAsked = true,
    .File = {.Window = File, .AgentCommasKept = false, .QuarterAsNumber = false},
    .Print = {.ColoursWhiteAgain = true,
              .OrderText = "Приложение № 1 к приказу Министерства финансов Российской Федерации "
                           "от 17.01.2006 г. № 8н",
              .Section1Title = "Раздел 1. Сумма единого налога на вмененный доход для отдельных "
                               "видов деятельности, подлежащая уплате в бюджет.",
              .Section1Line030 = "Сумма единого (минимального) налога, подлежащая уплате (руб.)",
              .Section1Empty = 3,
              .MonthBaseCaptionRow = 23,
              .Section31Title = "Раздел 3.1 Расчет суммы единого налога на вмененный доход, "
                                "подлежащей уплате в бюджет за налоговый период (код строки 030 "
                                "раздела 1 декларации).",
              .Layout = {.Section3TitleLine = true,
                         .AccountantSigns = true,
                         .SignCaptionEmpty = 1,
                         .SignDateFill = ' ',
                         .HeadSecondMarker = true,
                         .FormTextLeft = 6775,
                         .FootMiddle = 9072,
                         .Section31OkatoOfPart1 = true,
                         .CaptionsLeft = true,
                         .HeadLabelSize = 14,
                         .HeadFormSpacer = false,
                         .ActivityBoxWidth = 284,
                         .HeadKept = false}},
    .SenderList = Sender,
    .MarkIgnored = true,
    .FileContent = [](const envd::TD060File0708Edition &,
                      const envd::TD060Of2008Values &V) { return envd::D060FlatContent06(V); },
};

// Must not call HostOf itself: Host() builds its static host from Edition(Host), so a call here
// would re-enter that initialisation before it has finished. The pointer is just passed on.
kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  // The organisation, period, status, date and number go back; the year never does.
  return fns::TaxHostRowOlder(
      "20080903", "ImputedDecl06a: ",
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
      "USN.rtf", [] { return std::make_unique<THeadVarDecl>(); },
      [HostOf](TLxBUse &Record, TDocValues &Values) {
        // HostOf is called when a document is run, by which time the host exists. It is captured
        // by value because the callback outlives this call.
        return envd::D060Of2008Run(HostOf(), Record, Values, Declaration);
      },
      {}, HostOf);
}

} // namespace imputeddecl06a

#include "forms/usn/SimpleDecl07a/Edition.h"

#include "forms/usn/SimpleDecl07a/FlatFile.h"
#include "forms/usn/SimpleDecl07a/Print.h"

#include "forms/fns/common/TaxHost.h"
#include "forms/usn/common/UsnChangeOlder.h"
#include "forms/usn/common/UsnFamily.h"
#include "framework/output/HeadVar.h"

namespace simpledecl07a {

// Format 3.00004 from 19.12.2006, its end date typed; the rate kept under "П2_70".
const usn::TOlderListsEdition Lists = {.Format = "3.00004",
                                       .FormatFrom = "19.12.2006",
                                       .FormatTo = nullptr,
                                       .Program = "ТОЛМ: SimpleDecl07a (2011.02.16)",
                                       .RateStored = true,
                                       .FormName = usn::FormNameOf2006,
                                       .FormatToStored = true,
                                       .PlaceOfSubmission = false,
                                       .CountOfObject1 = "14",
                                       .CountOfObject2 = "21"};

// The 2007 window asks for the budget code by object and steps to the next period.
const usn::TFormD060Of2007Edition Declaration = {
    .Lists = Lists,
    .Section1 = usn::Section1Of2007,
    .Sender = usn::SenderOf2007,
    .FirmRows = usn::FirmRowsOf2007,
    // At the first showing the selection changes of Sections 1, 2, the sender and the
    // description, in this order.
    .Rules = {.FirmRefreshAsked = true,
              .ExtraAfterFile = true,
              .Maximised = false,
              .FirmTypeExact = false,
              .ActivateOrder = {2, 3, 0, 1}},
    .KbkChecked = true,
    .NextPeriod = true,
    .Narrow = false,
    .File = &File,
    .Print = &Print};

TKindTable KindChanges() { return usn::KindChanges0607(); }

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  // The organisation, period, status, date and number go back; the year never does.
  return fns::TaxHostRowOlder(
      "20110216", "SimpleDecl07a: ",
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
      usn::UsnPrintFile, [] { return std::make_unique<THeadVarDecl>(); },
      [HostOf](TLxBUse &Record, TDocValues &Values) {
        return usn::D060Of2007Run(HostOf(), Record, Values, Declaration);
      },
      KindChanges(), HostOf);
}

} // namespace simpledecl07a

#include "forms/usn/SimpleDecl06a/Edition.h"

#include "forms/usn/SimpleDecl06a/FlatFile.h"
#include "forms/usn/SimpleDecl06a/Print.h"

#include "forms/fns/common/TaxHost.h"
#include "forms/usn/common/UsnFamily.h"
#include "framework/output/HeadVar.h"

namespace simpledecl06a {

// Format 3.00003 of 17.01.2006 to 19.12.2006, the end date shown and stored as it is; the rate
// follows the object and is never stored.
const usn::TOlderListsEdition Lists = {.Format = "3.00003",
                                       .FormatFrom = "17.01.2006",
                                       .FormatTo = "19.12.2006",
                                       .Program = "ТОЛМ: УСН ДЕКЛАРАЦИЯ (2006) (2008.09.03)",
                                       .RateStored = false,
                                       .FormName = usn::FormNameOf2006,
                                       .FormatToStored = true,
                                       .PlaceOfSubmission = false,
                                       .CountOfObject1 = "14",
                                       .CountOfObject2 = "21"};

// The 2006 sender with the taxpayer's telephone, the 2005 card rows, the older budget codes;
// nothing is checked before saving, and there is no next period.
const usn::TFormD060Of2007Edition Declaration = {
    .Lists = Lists,
    .Section1 = usn::Section1Of2006,
    .Sender = usn::SenderOf2006,
    .FirmRows = usn::FirmRowsOf2005,
    // At the first showing the selection changes of Sections 1, 2, the sender and the
    // description, in this order.
    .Rules = {.FirmRefreshAsked = true,
              .ExtraAfterFile = true,
              .Maximised = false,
              .FirmTypeExact = false,
              .ActivateOrder = {2, 3, 0, 1}},
    .KbkChecked = false,
    .NextPeriod = false,
    .Narrow = true,
    .File = &File,
    .Print = &Print};

kit::THostEdition Edition(kit::THost &(*HostOf)()) {
  // The organisation, period, status, date and number go back; the year never does. The 2007
  // module changes the kind of these documents.
  return fns::TaxHostRowOlder(
      "20080903", "SimpleDecl06a: ",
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
      {}, HostOf);
}

} // namespace simpledecl06a

/*
 * Holds the constant tables of the two DSV-3 editions, which differ in names, versions, namespace,
 * print layout and conversions. Their host rules are equal value for value, so a change to one
 * usually belongs in the other as well. Both tables live as long as the program, and
 * Dsv3HostEdition relies on that because its window function keeps a pointer to the table.
 */
#include "forms/pfr-records/common/dsv3/Dsv3Edition.h"

namespace pfrrecords {

// The program names end in the Cyrillic capital "А".
const TDsv3Edition Dsv3Edition16a{
    .Name = "ExtraContrib16a",
    .Version = "20161028",
    // The log is the register's to define and enable; Execute logs the organisations module.
    .Host = {.VersionLine = kit::TVersionLine::Plain,
             .LogClosing = '~',
             .LogOwn = false,
             .Orgs = kit::TOrgsGeneration::Current,
             .DllFirmDefault = "Orgs08a.dll",
             .DllFirmKept = true,
             .OrgsLoadLogged = true,
             .ModulesBeforeOrgs = false,
             .RecordFile = "Rekv.LXB",
             .SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate, dvNumber}},
    .ProgramName = "ТОЛМ: ExtraContrib16А",
    .ProgramVersion = "2016.10.28",
    .Xmlns = true,
    .Print = TDsv3Print::Layout2016,
    .Changes = {{"ExtraContrib16a", "ExtraContrib13a"}, {"ExtraContrib13a", "ExtraContrib16a"}}};

// The empty Changes makes Dsv3HostEdition skip HostChangesSet. Designated fields must keep the
// order of the struct's declaration.
const TDsv3Edition Dsv3Edition13a{
    .Name = "ExtraContrib13a",
    .Version = "20161010",
    .Host = {.VersionLine = kit::TVersionLine::Plain,
             .LogClosing = '~',
             .LogOwn = false,
             .Orgs = kit::TOrgsGeneration::Current,
             .DllFirmDefault = "Orgs08a.dll",
             .DllFirmKept = true,
             .OrgsLoadLogged = true,
             .ModulesBeforeOrgs = false,
             .RecordFile = "Rekv.LXB",
             .SlotsBack = {dvFirm, dvYear, dvPeriod, dvStatus, dvDate, dvNumber}},
    .ProgramName = "ТОЛМ: ExtraContrib13А",
    .ProgramVersion = "2016.10.10",
    .Xmlns = false,
    .Print = TDsv3Print::Layout2011,
    .Changes = {}};

} // namespace pfrrecords

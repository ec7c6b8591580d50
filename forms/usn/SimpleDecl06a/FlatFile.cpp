/*
 * Describes the declaration's text file as one table of lines and pairs it with the settings of
 * the window that saves it. Only the taxpayer's rows are spelled out; the other blocks come from
 * shared builders. Rows marked with a kind of taxpayer appear for that kind alone, so an
 * entrepreneur gets four lines and one "###", an organisation seven lines and two.
 */
#include "forms/usn/SimpleDecl06a/FlatFile.h"

namespace simpledecl06a {

namespace {

// The taxpayer: as in 2005, with the taxpayer's telephone for both kinds.
const fns::TFlatTable Payer = {
    {.Name = "ФИО:", .Key = "FIO", .When = "Person", .Step = "Сведения о налогоплательщике"},
    {.Name = "ИННФЛ:", .Key = "F7", .When = "Person"},
    {.Name = "ОГРНИП:", .Key = "F10", .When = "Person"},
    {.Name = "ТелНП:", .Key = "F23", .When = "Person"},
    {.Name = "НаимЮЛПол:", .Key = "F3", .When = "Organisation"},
    {.Name = "ИННЮЛ:", .Key = "F7", .When = "Organisation"},
    {.Name = "КППЮЛ:", .Key = "F8", .When = "Organisation"},
    {.Name = "ОГРН:", .Key = "F9", .When = "Organisation"},
    {.Name = "ТелНП:", .Key = "F23", .When = "Organisation"},
    {.Name = "###", .When = "Organisation"},
    {.Name = "ФИОРук:", .Key = "HeadFIO", .When = "Organisation"},
    {.Name = "ФИОБух:", .Key = "AccountantFIO", .When = "Organisation"},
    {.Name = "###"},
};

} // namespace

// The order of the parts is the order of the blocks in the written file. Payer stands above and
// File below because objects of one source file are initialised from top to bottom.
const fns::TFlatTable FlatTable = usn::FlatJoin({
    usn::FlatServiceAndSender("НаимОтпрЮЛ:"),
    Payer,
    usn::FlatDescription(),
    usn::FlatSection1(),
    usn::FlatSection2Of2006(),
    usn::FlatEnd(),
});

// Values as held, the floppy button; seven parts; the submission office in sender row 24.
const usn::TOlderFlatEdition File = {
    .Window = {.Save = fns::TFlatFileEdition::TSave::Floppy,
               .UpperCase = false,
               .NameBroken = false,
               .GaugeSteps = 7},
    .Table = FlatTable,
    .OfficeToRow = 24,
    .SenderPartsWhenGiven = false,
    .ValuesAdd = nullptr,
};

} // namespace simpledecl06a

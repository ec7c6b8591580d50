#include "forms/usn/SimpleDecl07a/FlatFile.h"

#include "framework/storage/LxStr.h"

namespace simpledecl07a {

namespace {

// The taxpayer: the OKVED code and telephone for both kinds, the head for an organisation,
// then the representative, ",," when none is given.
const fns::TFlatTable Payer = {
    {.Name = "НаимЮЛПол:",
     .Key = "F3",
     .When = "Organisation",
     .Upper = true,
     .Step = "Сведения о налогоплательщике"},
    {.Name = "ИННЮЛ:", .Key = "F7", .When = "Organisation"},
    {.Name = "КППЮЛ:", .Key = "F8", .When = "Organisation"},
    {.Name = "ОКВЭД:", .Key = "F10", .When = "Organisation", .Upper = true},
    {.Name = "ТелНП:", .Key = "F23", .When = "Organisation", .Upper = true},
    {.Name = "###", .When = "Organisation"},
    {.Name = "ФИОРук:", .Key = "HeadFIO", .When = "Organisation", .Upper = true},
    {.Name = "ФИО:", .Key = "FIO", .When = "Person", .Upper = true},
    {.Name = "ИННФЛ:", .Key = "F7", .When = "Person"},
    {.Name = "ОКВЭД:", .Key = "F10", .When = "Person", .Upper = true},
    {.Name = "ТелНП:", .Key = "F23", .When = "Person", .Upper = true},
    {.Name = "УпПред:", .Key = "Agent", .Upper = true},
    {.Name = "ДокУпПред:", .Key = "F27", .When = "AgentDoc", .Upper = true},
    {.Name = "###"},
};

void ValuesAdd(fns::TFlatData &Data, const usn::TOlderFileValues &V) {
  std::vector<std::string> parts;
  for (size_t r = 24; r <= 26; ++r)
    parts.push_back(r < V.Sender.size() ? StrTrim(V.Sender[r]) : std::string());
  const std::string agent = fns::FlatJoined(parts);
  Data.Values["Agent"] = agent;
  Data.Values.insert_or_assign("AgentDoc", std::string(agent != ",," ? 1 : 0, '1'));
}

} // namespace

// The sending organisation under "НаимОтпрЮл:", as this writer names it.
const fns::TFlatTable FlatTable = usn::FlatJoin({
    usn::FlatServiceAndSender("НаимОтпрЮл:"),
    Payer,
    usn::FlatDescription(),
    usn::FlatSection1(),
    usn::FlatSection2Of2006(),
    usn::FlatEnd(),
});

// Text values upper-cased, the sender's post and name only when given; the floppy button;
// seven parts; the submission office in sender row 28.
const usn::TOlderFlatEdition File = {
    .Window = {.Save = fns::TFlatFileEdition::TSave::Floppy,
               .UpperCase = true,
               .NameBroken = false,
               .GaugeSteps = 7},
    .Table = FlatTable,
    .OfficeToRow = 28,
    .SenderPartsWhenGiven = true,
    .ValuesAdd = ValuesAdd,
};

} // namespace simpledecl07a

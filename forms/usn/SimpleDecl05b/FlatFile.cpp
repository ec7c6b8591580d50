#include "forms/usn/SimpleDecl05b/FlatFile.h"

#include "framework/storage/LxStr.h"

namespace simpledecl05b {

namespace {

using fns::FlatKey;

// The taxpayer: an organisation with its OGRN, head and chief accountant, an entrepreneur
// with his OGRNIP; no telephone.
const fns::TFlatTable Payer = {
    {.Name = "НаимЮЛПол:",
     .Key = "F3",
     .When = "Organisation",
     .Step = "Сведения о налогоплательщике"},
    {.Name = "ИННЮЛ:", .Key = "F7", .When = "Organisation"},
    {.Name = "КППЮЛ:", .Key = "F8", .When = "Organisation"},
    {.Name = "ОГРН:", .Key = "F9", .When = "Organisation"},
    {.Name = "###", .When = "Organisation"},
    {.Name = "ФИОРук:", .Key = "HeadFIO", .When = "Organisation"},
    {.Name = "ФИОБух:", .Key = "AccountantFIO", .When = "Organisation"},
    {.Name = "ФИО:", .Key = "FIO", .When = "Person"},
    {.Name = "ИННФЛ:", .Key = "F7", .When = "Person"},
    {.Name = "ОГРНИП:", .Key = "F10", .When = "Person"},
    {.Name = "###"},
};

// Section 2.1: lines 010 .. 070, then the year and the amount of each of lines 080 .. 170.
fns::TFlatTable Section21() {
  fns::TFlatTable t = {{.Name = {}, .Step = "Раздел 21"}};
  for (int r = 0; r < 7; ++r)
    t.push_back({.Name = FlatKey(21, 10 * (r + 1), 3), .Key = "P21." + StrOfInt(r)});
  for (int n = 8; n <= 17; ++n) {
    t.push_back({.Name = FlatKey(21, 10 * n, 1), .Key = "P21." + StrOfInt(2 * n - 9)});
    t.push_back({.Name = FlatKey(21, 10 * n, 3), .Key = "P21." + StrOfInt(2 * n - 8)});
  }
  t.push_back({.Name = "###"});
  return t;
}

void ValuesAdd(fns::TFlatData &Data, const usn::TOlderFileValues &) {
  if (Data.Get("D5").empty())
    Data.Values.insert_or_assign("D5", std::string("210"));
}

} // namespace

// Section 2: 13 lines in column 003 (010, 040, 060 .. 080, 110 .. 180), 16 in column 004
// (010 .. 100, 150 .. 190); the place of submission after the year.
const fns::TFlatTable FlatTable = usn::FlatJoin({
    usn::FlatServiceAndSender("НаимОтпрЮЛ:"),
    Payer,
    usn::FlatDescription({{.Name = "ДокПредст:", .Key = "D5"}}),
    usn::FlatSection1(),
    usn::FlatSection2({0, 3, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18},
                      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 17, 18, 19}),
    Section21(),
    usn::FlatEnd(),
});

// Values as held, the floppy button, the saved name broken into lines of 40; eight parts.
const usn::TOlderFlatEdition File = {
    .Window = {.Save = fns::TFlatFileEdition::TSave::Floppy,
               .UpperCase = false,
               .NameBroken = true,
               .GaugeSteps = 8},
    .Table = FlatTable,
    .OfficeToRow = 23,
    .SenderPartsWhenGiven = false,
    .ValuesAdd = ValuesAdd,
};

} // namespace simpledecl05b

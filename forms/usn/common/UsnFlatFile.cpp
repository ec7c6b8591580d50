/*
 * Turns the rows of an older declaration's lists into a flat file's content: a table of lines and
 * a map of values. The table is joined from blocks, where a line names its value by key and, if
 * conditional, a flag; OlderFlatContent fills the map under the same keys, so a key changed on one
 * side must be changed on the other. OlderFlatFileRun opens the window with a callback that reads
 * the editor's values again whenever the content is asked for.
 */
#include "forms/usn/common/UsnFlatFile.h"

#include "forms/common/RowList.h"
#include "framework/storage/LxStr.h"

namespace usn {

namespace {

using fns::FlatKey;

// An index outside the list gives an empty string, so a list shorter than expected reads as rows
// left blank.
std::string Row(const std::vector<std::string> &Rows, int Index) {
  return Index >= 0 && size_t(Index) < Rows.size() ? Rows[size_t(Index)] : std::string();
}

std::string Flag(bool On) { return On ? "1" : ""; }

// A value read with its default when empty.
std::string Or(const std::string &Value, const char *Default) {
  return Value.empty() ? Default : Value;
}

// A key is the prefix and the row number: sender row 7 is "F7". The dot in "P2." and "P21." keeps
// the two sections apart; without it row 10 of the one and row 0 of the other would both be
// "P210".
void RowsPut(fns::TFlatData &Data, const char *Prefix, const std::vector<std::string> &Rows) {
  for (size_t r = 0; r < Rows.size(); ++r)
    Data.Values[Prefix + StrOfInt(int(r))] = Rows[r];
}

} // namespace

std::vector<std::string> RowsOf(const kit::TEFColLi_Rows &List) {
  std::vector<std::string> rows;
  for (size_t r = 0; r < List.RowInfos.size(); ++r)
    rows.push_back(List.Value(int(r)));
  return rows;
}

// Row 3 gives 40, row 4 the inserted 41, and row 5 goes on with 50, so row 19 gives 190.
int Section2Line(int Row) {
  if (Row <= 3)
    return 10 * (Row + 1);
  return Row == 4 ? 41 : 10 * Row;
}

// The phone, mail and full name lines stand twice, once for each kind of payer. OlderFlatContent
// sets either the organisation's flags or the person's, so the two sets are never in force
// together.
fns::TFlatTable FlatServiceAndSender(const std::string &SenderName) {
  // clang-format off
  return {
      {.Name = "ИдФайл:", .Key = "D13", .Upper = true, .Step = "Общие сведения служебной части"},
      {.Name = "ТипИнф:", .Key = "D15", .Upper = true},
      {.Name = "ВерсФорм:", .Key = "D17", .Upper = true},
      {.Name = "ИдПол:", .Key = "F1", .Upper = true},
      {.Name = "ВерсПрог:", .Key = "D20", .Upper = true},
      {.Name = "КолДок:", .Key = "D18", .Upper = true},
      {.Name = SenderName, .Key = "F3", .When = "Organisation", .Upper = true,
       .Step = "Сведения об отправителе"},
      {.Name = "ТелОтпр:", .Key = "F15", .When = "Organisation", .Upper = true},
      {.Name = "EmailОтпр:", .Key = "F16", .When = "OrganisationMail", .Upper = true},
      {.Name = "ДолжнОтпр:", .Key = "F14", .When = "OrganisationJob", .Upper = true},
      {.Name = "ФИООтпр:", .Key = "SenderFIO", .When = "OrganisationSender", .Upper = true},
      {.Name = "ФИООтпрФЛ:", .Key = "SenderFIO", .When = "Person", .Upper = true},
      {.Name = "ТелОтпр:", .Key = "F15", .When = "Person", .Upper = true},
      {.Name = "EmailОтпр:", .Key = "F16", .When = "PersonMail", .Upper = true},
      {.Name = "@@@"},
      {.Name = "ИдДок:", .Key = "D14", .Upper = true, .Step = "Общие сведения информационной части"},
      {.Name = "ДатаДок:", .Key = "D1", .Upper = true},
      {.Name = "###"},
  };
  // clang-format on
}

fns::TFlatTable FlatDescription(const fns::TFlatTable &Extra) {
  // clang-format off
  fns::TFlatTable t = {
      {.Name = "ПризФОтч:", .Key = "D7", .Step = "Описание формы отчетности"},
      {.Name = "КНД:", .Key = "D8"},
      {.Name = "НаимФОтч:", .Key = "D9", .Upper = true},
      {.Name = "ВерФОтч:", .Key = "D10", .Upper = true},
      {.Name = "ПериодВерОтч:", .Key = "FormatPeriod"},
      {.Name = "ПризВидДок:", .Key = "D2"},
      {.Name = "НомерКорр:", .Key = "D3", .When = "Corrective"},
      {.Name = "ПризПериодОтч:", .Key = "D4"},
      {.Name = "ГодПериодОтч:", .Key = "Year"},
  };
  // clang-format on
  t.insert(t.end(), Extra.begin(), Extra.end());
  t.push_back({.Name = "ОКЕИ:", .Key = "D16"});
  t.push_back({.Name = "ОбъектНО:", .Key = "D6"});
  t.push_back({.Name = "КолПокФОтч:", .Key = "D19"});
  t.push_back({.Name = "###"});
  return t;
}

// Rows 0 .. 5 become line codes 10 .. 60 in column 0.
fns::TFlatTable FlatSection1() {
  fns::TFlatTable t = {{.Name = {}, .Step = "Раздел 1"}};
  for (int r = 0; r < 6; ++r)
    t.push_back({.Name = FlatKey(1, 10 * (r + 1), 0), .Key = "P1." + StrOfInt(r)});
  t.push_back({.Name = "###"});
  return t;
}

fns::TFlatTable FlatSection2(const std::vector<int> &Object1, const std::vector<int> &Object2) {
  fns::TFlatTable t = {{.Name = {}, .Step = "Раздел 2"}};
  for (int r : Object1)
    t.push_back(
        {.Name = FlatKey(2, Section2Line(r), 3), .Key = "P2." + StrOfInt(r), .When = "Object1"});
  // Line 041 stands in column 104.
  for (int r : Object2)
    t.push_back({.Name = FlatKey(2, Section2Line(r), r == 4 ? 104 : 4),
                 .Key = "P2." + StrOfInt(r),
                 .When = "Object2"});
  t.push_back({.Name = "###"});
  return t;
}

fns::TFlatTable FlatSection2Of2006() {
  return FlatSection2({0, 6, 7, 8, 11, 12, 13, 14},
                      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15});
}

fns::TFlatTable FlatEnd() { return {{.Name = "@@@"}, {.Name = "==="}}; }

fns::TFlatTable FlatJoin(std::initializer_list<fns::TFlatTable> Parts) {
  fns::TFlatTable t;
  for (const fns::TFlatTable &part : Parts)
    t.insert(t.end(), part.begin(), part.end());
  return t;
}

// Raw rows go in first and derived values after, because "D2", "D4" and "D6" replace their raw
// rows with defaulted ones. The content keeps a pointer to the edition's table, which must outlive
// it.
fns::TFlatContent OlderFlatContent(const TOlderFlatEdition &Edition, const TOlderFileValues &V) {
  fns::TFlatContent c;
  c.Table = &Edition.Table;
  fns::TFlatData &d = c.Data;
  auto &v = d.Values;
  RowsPut(d, "F", V.Sender);
  RowsPut(d, "D", V.Desc);
  RowsPut(d, "P1.", V.Section1);
  RowsPut(d, "P2.", V.Section2);
  RowsPut(d, "P21.", V.Section21);
  const auto f = [&V](int R) { return Row(V.Sender, R); };
  // An empty payer kind counts as an organisation; a filled one other than "1" is a person.
  const bool organisation = Or(f(0), "1") == "1";
  const bool mail = !f(16).empty();
  // One of the three name parts is enough.
  const bool senderGiven = !(f(11) + f(12) + f(13)).empty();
  v["Organisation"] = Flag(organisation);
  v["Person"] = Flag(!organisation);
  v["OrganisationMail"] = Flag(organisation && mail);
  v["PersonMail"] = Flag(!organisation && mail);
  // Without SenderPartsWhenGiven an organisation's flag is on even when row 14 is empty; with it
  // an empty row 14 turns the flag off.
  v["OrganisationJob"] = Flag(organisation && (!Edition.SenderPartsWhenGiven || !f(14).empty()));
  v["OrganisationSender"] = Flag(organisation && (!Edition.SenderPartsWhenGiven || senderGiven));
  v["SenderFIO"] = fns::FlatJoined({f(11), f(12), f(13)});
  v["FIO"] = fns::FlatJoined({f(4), f(5), f(6)});
  v["HeadFIO"] = fns::FlatJoined({f(17), f(18), f(19)});
  v["AccountantFIO"] = fns::FlatJoined({f(20), f(21), f(22)});

  const auto desc = [&V](int R) { return Row(V.Desc, R); };
  v["D2"] = Or(desc(2), "1");
  v["D4"] = Or(desc(4), "3");
  v["D6"] = Or(desc(6), "1");
  v["FormatPeriod"] = desc(11) + "," + desc(12);
  // Tests the defaulted kind, not the raw row: an empty kind has become "1" and is not corrective.
  v["Corrective"] = Flag(v["D2"] != "1");
  v["Year"] = V.Year;
  v["Object1"] = Flag(V.Object == 1);
  // Any object but 1 counts as the second, so exactly one of the two flags is set.
  v["Object2"] = Flag(V.Object != 1);
  // Runs after the shared values, so an edition can replace them as well as add its own; null
  // means it has none.
  if (Edition.ValuesAdd)
    Edition.ValuesAdd(d, V);

  c.Names = {.Organisation = organisation,
             .INN = f(7),
             .KPP = f(8),
             .OfficeTo = f(Edition.OfficeToRow),
             .Office = f(1),
             .Year = V.Year,
             .Number = desc(0)};
  return c;
}

void OlderFlatFileRun(QWidget *Owner, const THeadVar &Globals, const TOlderFlatEdition &Edition,
                      std::function<TOlderFileValues()> Values) {
  // This reading serves only the office name from sender row 2, which stays as it was at opening.
  // Edition is captured by reference and must live until the window is done.
  const TOlderFileValues now = Values();
  fns::TTaxFlatFile file(
      Owner, Globals, Edition.Window,
      [&Edition, Values] { return OlderFlatContent(Edition, Values()); }, Row(now.Sender, 2));
  file.ModalShow();
}

} // namespace usn

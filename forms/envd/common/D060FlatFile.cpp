/*
 * Describes the flat text declarations as tables of lines and fills the values those lines name.
 * The tables are put together once from shared pieces: the service part, the payer, the form
 * description and the sections. For each file a content function fills a map with the raw list
 * rows under a letter and row number, such as "F7", and adds joined names, addresses and
 * conditions under words. A line finds its value by Key and its condition by When, so table and
 * content function have to agree on the spelling. The later formats repeat blocks through the
 * groups "Tax", "Sheets" and "Section3"; the earliest keeps everything in one flat map.
 */
#include "forms/envd/common/D060FlatFile.h"

#include "framework/storage/LxStr.h"

namespace envd {

namespace {

using fns::FlatKey;
using fns::TFlatRow;

std::string Row(const std::vector<std::string> &Rows, size_t Index) {
  // A row beyond the list's end reads as empty, which lets the callers use fixed row numbers on
  // lists of any length.
  return Index < Rows.size() ? Rows[Index] : std::string();
}

// The place of activity: a comma before a part once the text is not empty.
std::string Address(const std::vector<std::string> &Sheet) {
  // Empty parts at the start leave no comma, later ones do. With row 2 empty, row 3 "a", row 4 "b"
  // and the rest empty, the text is "a,b" followed by seven commas.
  std::string text;
  for (size_t r = 2; r <= 11; ++r)
    text += (text.empty() ? "" : ",") + Row(Sheet, r);
  return text;
}

// A Section 2 line's key and the sheet row it writes.
TFlatRow Line2(int Line, int Column, int SheetRow) {
  return {FlatKey(2, Line, Column), "S" + StrOfInt(SheetRow), {}, true};
}

// The form description of every format; Place: the place of submission (3.00003).
fns::TFlatTable Description(bool Place) {
  // clang-format off
  fns::TFlatTable t = {
      {.Name = "ПризФОтч:", .Key = "D7", .Upper = true, .Step = "Описание формы отчетности"},
      {.Name = "КНД:", .Key = "D8", .Upper = true},
      {.Name = "НаимФОтч:", .Key = "D9", .Upper = true},
      {.Name = "ВерФОтч:", .Key = "D10", .Upper = true},
      {.Name = "ПериодВерОтч:", .Key = "FormatPeriod", .Upper = true},
      {.Name = "ПризВидДок:", .Key = "D2"},
      {.Name = "НомерКорр:", .Key = "D3", .When = "Corrective"},
      {.Name = "ПризПериодОтч:", .Key = "D4"},
      {.Name = "НомерПериодОтч:", .Key = "Quarter"},
      {.Name = "ГодПериодОтч:", .Key = "Year"},
  };
  // Added here rather than at the end because the line stands between the year and "ОКЕИ:".
  if (Place)
    t.push_back({.Name = "ДокПредст:", .Key = "D6"});
  t.insert(t.end(), {{.Name = "ОКЕИ:", .Key = "D16"},
                     {.Name = "КолПокФОтч:", .Key = "D19"},
                     {.Name = "###"}});
  // clang-format on
  return t;
}

// From the form description to the end: the same lines in 3.00004 and 3.00005.
fns::TFlatTable DescriptionAndSections() {
  // Sheet rows 2 to 11 go out together as the "Address" line, so the numbering goes on with row
  // 12. Row 1 is not written.
  fns::TFlatTable section2 = {Line2(10, 0, 0),
                              {FlatKey(2, 20, 0), "Address", {}, true},
                              Line2(30, 0, 12),
                              Line2(40, 3, 13)};
  // Lines 050-070 (month, value), 080-100, 110-130 (month, base), 140.
  for (int k = 0; k < 3; ++k) {
    section2.push_back(Line2(50 + 10 * k, 1, 14 + 2 * k));
    section2.push_back(Line2(50 + 10 * k, 3, 15 + 2 * k));
  }
  for (int k = 0; k < 3; ++k)
    section2.push_back(Line2(80 + 10 * k, 3, 20 + k));
  for (int k = 0; k < 3; ++k) {
    section2.push_back(Line2(110 + 10 * k, 1, 23 + 2 * k));
    section2.push_back(Line2(110 + 10 * k, 3, 24 + 2 * k));
  }
  section2.push_back(Line2(140, 3, 29));
  section2.push_back({"###"});
  fns::TFlatTable section3;
  for (int k = 0; k < 5; ++k)
    section3.push_back({FlatKey(3, 10 + 10 * k, 3), "R" + StrOfInt(k), {}, true});
  section3.push_back({"###"});
  // The closing "###" is part of the block's own rows, so it is repeated with each entry of the
  // group.
  const fns::TFlatTable section1 = {
      {FlatKey(1, 20, 0), "T1.0", {}, true}, {FlatKey(1, 30, 0), "T1.1", {}, true}, {"###"}};
  // Section 3.1 goes through the same "Tax" group as Section 1 but reads the "T3." keys, so one
  // entry serves two places far apart in the file.
  fns::TFlatTable section31 = {{FlatKey(31, 10, 0), "T3.0", {}, true}};
  for (int k = 1; k <= 3; ++k)
    section31.push_back({FlatKey(31, 10 + 10 * k, 3), "T3." + StrOfInt(k), {}, true});
  section31.push_back({"###"});

  fns::TFlatTable t = Description(false);
  // clang-format off
  const fns::TFlatTable sections = {
      {.Name = FlatKey(1, 10, 0), .Key = "Kbk", .Upper = true, .Step = "Раздел 1"},
      {.Name = "###"},
      {.Name = {}, .Each = "Tax", .Rows = section1},
      {.Name = {}, .Step = "Раздел 2", .Each = "Sheets", .Rows = section2},
      {.Name = {}, .Step = "Раздел 3", .Each = "Section3", .Rows = section3},
      {.Name = {}, .Step = "Раздел 3.1", .Each = "Tax", .Rows = section31},
      {.Name = "@@@"},
      {.Name = "==="},
  };
  // clang-format on
  t.insert(t.end(), sections.begin(), sections.end());
  return t;
}

// The service part and the document's identification, the same lines in both formats (an
// organisation's sender post and name are conditions of the data).
fns::TFlatTable ServiceAndIdentification() {
  // clang-format off
  return {
      {.Name = "ИдФайл:", .Key = "D13", .Upper = true, .Step = "Общие сведения служебной части"},
      {.Name = "ТипИнф:", .Key = "D15", .Upper = true},
      {.Name = "ВерсФорм:", .Key = "D17", .Upper = true},
      {.Name = "ИдПол:", .Key = "F1", .Upper = true},
      {.Name = "ВерсПрог:", .Key = "D20", .Upper = true},
      {.Name = "КолДок:", .Key = "D18", .Upper = true},
      {.Name = "ФИООтпрФЛ:", .Key = "SenderFIO", .When = "Person", .Upper = true,
       .Step = "Сведения об отправителе"},
      {.Name = "ТелОтпр:", .Key = "F15", .When = "Person", .Upper = true},
      {.Name = "EmailОтпр:", .Key = "F16", .When = "PersonMail", .Upper = true},
      {.Name = "НаимОтпрЮЛ:", .Key = "F3", .When = "Organisation", .Upper = true},
      {.Name = "ТелОтпр:", .Key = "F15", .When = "Organisation", .Upper = true},
      {.Name = "EmailОтпр:", .Key = "F16", .When = "OrganisationMail", .Upper = true},
      {.Name = "ДолжнОтпр:", .Key = "F14", .When = "OrganisationJob", .Upper = true},
      {.Name = "ФИООтпр:", .Key = "SenderFIO", .When = "OrganisationSender", .Upper = true},
      {.Name = "@@@"},
      {.Name = "ИдДок:", .Key = "D14", .Upper = true, .Step = "Общие сведения информационной части"},
      {.Name = "ДатаДок:", .Key = "D1", .Upper = true},
      {.Name = "###"},
  };
  // clang-format on
}

// Differs from Table06 only in the payer's lines. Sender row 10 goes out here as "ОКВЭД:", while
// PayerOgrn writes the same row as "ОГРНИП:", so the meaning of a row depends on the format.
fns::TFlatTable Table0708() {
  fns::TFlatTable t = ServiceAndIdentification();
  // clang-format off
  const fns::TFlatTable payer = {
      {.Name = "ФИО:", .Key = "FIO", .When = "Person", .Upper = true,
       .Step = "Сведения о налогоплательщике"},
      {.Name = "ИННФЛ:", .Key = "F7", .When = "Person"},
      {.Name = "ОКВЭД:", .Key = "F10", .When = "Person", .Upper = true},
      {.Name = "ТелНП:", .Key = "F23", .When = "Person", .Upper = true},
      {.Name = "НаимЮЛПол:", .Key = "F3", .When = "Organisation", .Upper = true},
      {.Name = "ИННЮЛ:", .Key = "F7", .When = "Organisation", .Upper = true},
      {.Name = "КППЮЛ:", .Key = "F8", .When = "Organisation", .Upper = true},
      {.Name = "ОКВЭД:", .Key = "F10", .When = "Organisation", .Upper = true},
      {.Name = "ТелНП:", .Key = "F23", .When = "Organisation", .Upper = true},
      {.Name = "###", .When = "Organisation"},
      {.Name = "ФИОРук:", .Key = "HeadFIO", .When = "Organisation", .Upper = true},
      {.Name = "УпПред:", .Key = "Agent", .Upper = true},
      {.Name = "ДокУпПред:", .Key = "F27", .When = "AgentDoc", .Upper = true},
      {.Name = "###"},
  };
  // clang-format on
  t.insert(t.end(), payer.begin(), payer.end());
  const fns::TFlatTable rest = DescriptionAndSections();
  t.insert(t.end(), rest.begin(), rest.end());
  return t;
}

// The payer of 3.00003 and 3.00004: an entrepreneur's OGRNIP, an organisation's OGRN, head and
// chief accountant; the taxpayer's telephone in 3.00004 (Tel).
fns::TFlatTable PayerOgrn(bool Tel) {
  // clang-format off
  fns::TFlatTable t = {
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
  // clang-format on
  if (!Tel)
    std::erase_if(t, [](const TFlatRow &R) { return R.Name == "ТелНП:"; });
  return t;
}

// Takes the same service part, description and sections as Table0708, so a change in those pieces
// alters both formats.
fns::TFlatTable Table06() {
  fns::TFlatTable t = ServiceAndIdentification();
  const fns::TFlatTable payer = PayerOgrn(true);
  t.insert(t.end(), payer.begin(), payer.end());
  const fns::TFlatTable rest = DescriptionAndSections();
  t.insert(t.end(), rest.begin(), rest.end());
  return t;
}

// 3.00003: the 2006 payer without the taxpayer's telephone, the place of submission, one
// Section 2 of lines 010-150 with its address in one line, Section 2.1, a Section 3 of six lines.
fns::TFlatTable Table04() {
  fns::TFlatTable t = ServiceAndIdentification();
  // Without the telephone both "ТелНП:" lines go, the person's and the organisation's.
  const fns::TFlatTable payer = PayerOgrn(false);
  t.insert(t.end(), payer.begin(), payer.end());
  const fns::TFlatTable description = Description(true);
  t.insert(t.end(), description.begin(), description.end());
  const auto line = [](int Section, int Line, int Column, const std::string &Key) {
    return TFlatRow{FlatKey(Section, Line, Column), Key};
  };
  for (int k = 0; k < 3; ++k)
    t.push_back(line(1, 10 + 10 * k, 0, "A" + StrOfInt(k)));
  // The first of the three lines just added carries the step's name. The index counts back from
  // the end, so this has to come before the "###" is pushed.
  t[t.size() - 3].Step = "Раздел 1";
  t.push_back({"###"});
  // Section 2: lines 010-040, the months' value pairs 050-070, K1-K3 and the total 080-110, the
  // months' base pairs 120-140, the tax 150.
  t.push_back(line(2, 10, 0, "B0"));
  t.back().Step = "Раздел 2";
  t.push_back(line(2, 20, 0, "B1"));
  // Stands for rows 3 to 12 of the section, joined in D043FlatContent; the next line goes on with
  // row 13.
  t.push_back(line(2, 30, 0, "Address"));
  t.push_back(line(2, 40, 3, "B13"));
  for (int k = 0; k < 3; ++k) {
    t.push_back(line(2, 50 + 10 * k, 1, "B" + StrOfInt(14 + 2 * k)));
    t.push_back(line(2, 50 + 10 * k, 3, "B" + StrOfInt(15 + 2 * k)));
  }
  for (int k = 0; k < 4; ++k)
    t.push_back(line(2, 80 + 10 * k, 3, "B" + StrOfInt(20 + k)));
  for (int k = 0; k < 3; ++k) {
    t.push_back(line(2, 120 + 10 * k, 1, "B" + StrOfInt(24 + 2 * k)));
    t.push_back(line(2, 120 + 10 * k, 3, "B" + StrOfInt(25 + 2 * k)));
  }
  t.push_back(line(2, 150, 3, "B30"));
  t.push_back({"###"});
  for (int k = 0; k < 5; ++k)
    t.push_back(line(21, 10 + 10 * k, k < 2 ? 0 : 3, "L" + StrOfInt(k)));
  t[t.size() - 5].Step = "Раздел 21";
  t.push_back({"###"});
  for (int k = 0; k < 6; ++k)
    t.push_back(line(3, 10 + 10 * k, 3, "R" + StrOfInt(k)));
  t[t.size() - 6].Step = "Раздел 3";
  t.insert(t.end(), {{"###"}, {"@@@"}, {"==="}});
  return t;
}

// Conditions are kept as text in the same map as the values: "1" for on, empty for off.
std::string Flag(bool On) { return On ? "1" : ""; }

// The sender's and the payer's kinds and joined names.
void SenderValues(std::map<std::string, std::string> &V, const std::vector<std::string> &Sender) {
  const auto f = [&Sender](size_t R) { return Row(Sender, R); };
  // Any type but "1", a missing row included, counts as a person. The two flags are opposites, so
  // just one of the payer's two sets of lines applies.
  const bool organisation = f(0) == "1";
  V["Organisation"] = Flag(organisation);
  V["Person"] = Flag(!organisation);
  V["PersonMail"] = Flag(!organisation && !f(16).empty());
  V["OrganisationMail"] = Flag(organisation && !f(16).empty());
  // Used for both kinds of sender. Three empty parts still give ",,", so a joined name cannot be
  // tested for being empty.
  V["SenderFIO"] = fns::FlatJoined({f(11), f(12), f(13)});
  V["FIO"] = fns::FlatJoined({f(4), f(5), f(6)});
  V["HeadFIO"] = fns::FlatJoined({f(17), f(18), f(19)});
}

} // namespace

const fns::TFlatTable D043FlatTable = Table04();

fns::TFlatContent D043FlatContent(const TD043Values &V) {
  fns::TFlatContent c;
  // The content holds only a pointer; the table is a namespace-level constant and outlives it.
  c.Table = &D043FlatTable;
  auto &v = c.Data.Values;
  // Puts in all rows of a list, also those no line asks for: sender row 7 becomes "F7". The word
  // keys set later do not clash with these, as they do not end in a number.
  const auto put = [&v](const char *Prefix, const std::vector<std::string> &Rows) {
    for (size_t r = 0; r < Rows.size(); ++r)
      v[Prefix + StrOfInt(int(r))] = Rows[r];
  };
  put("F", V.Sender);
  put("D", V.Desc);
  put("A", V.S1);
  put("B", V.S2);
  put("L", V.S21);
  put("R", V.S3);
  const auto f = [&V](size_t R) { return Row(V.Sender, R); };
  const auto d = [&V](size_t R) { return Row(V.Desc, R); };
  const bool organisation = f(0) == "1";
  SenderValues(v, V.Sender);
  // Set for any organisation, even with the post and the names empty; D060FlatContent0708 asks for
  // a value first.
  v["OrganisationJob"] = v["OrganisationSender"] = Flag(organisation);
  v["AccountantFIO"] = fns::FlatJoined({f(20), f(21), f(22)});
  v["FormatPeriod"] = d(11) + "," + d(12);
  // Anything but "1" in row 2, an empty row too, brings in the "НомерКорр:" line.
  v["Corrective"] = Flag(d(2) != "1");
  v["Quarter"] = d(5);
  v["Year"] = V.Year;
  // The address from the country on, rows 3 to 12 of the section.
  std::string address;
  // Starts and ends one row later than Address() but follows the same comma rule.
  for (size_t r = 3; r <= 12; ++r)
    address += (address.empty() ? "" : ",") + Row(V.S2, r);
  v["Address"] = address;
  c.Names = {.Organisation = organisation,
             .INN = f(7),
             .KPP = f(8),
             .OfficeTo = f(23),
             .Office = f(1),
             .Year = V.Year,
             .Number = d(0)};
  return c;
}

// Built once and shared by all files of their formats; the content functions point to them and
// change only their own data.
const fns::TFlatTable D060FlatTable0708 = Table0708();
const fns::TFlatTable D060FlatTable06 = Table06();

namespace {

// The values both formats write alike: the lists' rows, the taxpayer's kind, the names joined,
// the form description and the sections; the names' parts with the given offices.
fns::TFlatContent CommonContent(const fns::TFlatTable &Table, const TD060Of2008Values &V,
                                bool QuarterAsNumber, int OfficeToRow) {
  fns::TFlatContent c;
  // Keeps the address of the caller's table, so a temporary must not be passed.
  c.Table = &Table;
  auto &v = c.Data.Values;
  for (size_t r = 0; r < V.Sender.size(); ++r)
    v["F" + StrOfInt(int(r))] = V.Sender[r];
  for (size_t r = 0; r < V.Desc.size(); ++r)
    v["D" + StrOfInt(int(r))] = V.Desc[r];
  const auto f = [&V](size_t R) { return Row(V.Sender, R); };
  const auto d = [&V](size_t R) { return Row(V.Desc, R); };
  const bool organisation = f(0) == "1";
  SenderValues(v, V.Sender);
  v["FormatPeriod"] = d(11) + "," + d(12);
  v["Corrective"] = Flag(d(2) != "1");
  // As a number the quarter loses a leading zero: "03" becomes "3". Otherwise the row's text is
  // written unchanged.
  v["Quarter"] = QuarterAsNumber ? StrOfInt(IntOfStr(d(5))) : d(5);
  v["Year"] = V.Year;
  v["Kbk"] = V.Kbk;

  // Each entry carries the "T1." and "T3." values together, since Section 1 and Section 3.1 both
  // go through this group.
  for (const TD060Of2008Values::TTax &t : V.Tax) {
    fns::TFlatData block;
    for (size_t k = 0; k < t.T1.size(); ++k)
      block.Values["T1." + StrOfInt(int(k))] = t.T1[k];
    for (size_t k = 0; k < t.T3.size(); ++k)
      block.Values["T3." + StrOfInt(int(k))] = t.T3[k];
    c.Data.Groups["Tax"].push_back(std::move(block));
  }
  for (const std::vector<std::string> &sheet : V.Sheets) {
    fns::TFlatData block;
    for (size_t r = 0; r < sheet.size(); ++r)
      block.Values["S" + StrOfInt(int(r))] = sheet[r];
    // Joined for each sheet by itself: the key is the same in all blocks, and each block has its
    // own map.
    block.Values["Address"] = Address(sheet);
    c.Data.Groups["Sheets"].push_back(std::move(block));
  }
  // A group with a single entry, because the table reads Section 3 through Each like the repeated
  // blocks.
  fns::TFlatData section3;
  for (size_t k = 0; k < V.R3.size(); ++k)
    section3.Values["R" + StrOfInt(int(k))] = V.R3[k];
  c.Data.Groups["Section3"].push_back(std::move(section3));

  c.Names = {.Organisation = organisation,
             .INN = f(7),
             .KPP = f(8),
             .OfficeTo = f(size_t(OfficeToRow)),
             .Office = f(1),
             .Year = V.Year,
             .Number = d(0)};
  return c;
}

} // namespace

fns::TFlatContent D060FlatContent0708(const TD060File0708Edition &Edition,
                                      const TD060Of2008Values &V) {
  // Row 28 holds the receiving office here. In the 2006 list that is row 24, which in this one is
  // the first part of the agent's name.
  fns::TFlatContent c = CommonContent(D060FlatTable0708, V, Edition.QuarterAsNumber, 28);
  auto &v = c.Data.Values;
  const auto f = [&V](size_t R) { return Row(V.Sender, R); };
  const bool organisation = f(0) == "1";
  v["OrganisationJob"] = Flag(organisation && !f(14).empty());
  // Joining the raw parts without commas makes one filled name enough; the joined form would never
  // be empty.
  v["OrganisationSender"] = Flag(organisation && !(f(11) + f(12) + f(13)).empty());
  // Trimmed first, so an agent whose names are only spaces also comes out as ",,", the form
  // compared below.
  std::string agent = fns::FlatJoined({StrTrim(f(24)), StrTrim(f(25)), StrTrim(f(26))});
  if (Edition.AgentCommasKept) {
    // Here "Agent" keeps ",," when nobody is named, and the document line depends on the name
    // alone, even with row 27 empty.
    v["AgentDoc"] = Flag(agent != ",,");
  } else {
    if (agent == ",,")
      agent.clear();
    // With the commas dropped, the document line needs both a name and a document in row 27.
    v["AgentDoc"] = Flag(!agent.empty() && !f(27).empty());
  }
  v["Agent"] = agent;
  return c;
}

// Writes the quarter as the list holds it. CommonContent leaves the conditions for the sender's
// post and name and the accountant's name to its callers, so they are added here.
fns::TFlatContent D060FlatContent06(const TD060Of2008Values &V) {
  fns::TFlatContent c = CommonContent(D060FlatTable06, V, false, 24);
  // An organisation writes its sender's post and name whatever they hold.
  c.Data.Values["OrganisationJob"] = c.Data.Values["Organisation"];
  c.Data.Values["OrganisationSender"] = c.Data.Values["Organisation"];
  c.Data.Values["AccountantFIO"] =
      fns::FlatJoined({Row(V.Sender, 20), Row(V.Sender, 21), Row(V.Sender, 22)});
  return c;
}

} // namespace envd

// The F4REPORT file of the 2012 form (0.4): every attribute on a line of its own; the title with
// OKATO, OKVED and the subordination code's leading part; section I with every sum written, the
// payment orders of table 1 and the disabled persons of table 3.1 whatever its switch; then
// table 5 and section II with the orders of table 7.
#include "forms/fss/common/Fss2012.h"
#include "forms/fss/common/Fss2016.h"

namespace fss::f2012 {

namespace {

// How a value is written ("not empty": the field holds any character, a blank too): text, text
// only when not empty, integer, integer only when not zero,
// integer only when not empty, sum, one decimal, a DD.MM.YYYY date only when not empty, a
// YYYYMMDD date, the integer of the first four characters.
enum class TAs { Text, TextIf, Int, IntIfNonZero, IntIf, Sum, Dec1, DateDMYIf, DateYMD, Int4 };
struct TAttrRow {
  std::string Name;
  std::string Key;
  TAs As;
};

TXmlAttr AttrOf(const TAttrRow &R) {
  switch (R.As) {
  case TAs::Text:
    return F4Text(R.Name, R.Key);
  case TAs::TextIf:
    return F4TextIfTyped(R.Name, R.Key);
  case TAs::Int:
    return F4Int(R.Name, R.Key);
  case TAs::IntIfNonZero:
    return F4IntNonZero(R.Name, R.Key);
  case TAs::IntIf:
    return F4IntIfTyped(R.Name, R.Key);
  case TAs::Sum:
    return F4SumAlways(R.Name, R.Key);
  case TAs::Dec1:
    return F4Dec(R.Name, R.Key, 1);
  case TAs::DateDMYIf:
    return F4DateDMYIfTyped(R.Name, R.Key);
  case TAs::DateYMD:
    return F4DateYMD(R.Name, R.Key);
  case TAs::Int4:
    return F4IntLeft(R.Name, R.Key, 4);
  }
  return {};
}

void Append(std::vector<TXmlAttr> &To, const std::vector<TAttrRow> &Rows) {
  for (const TAttrRow &r : Rows)
    To.push_back(AttrOf(r));
}

using enum TAs;

// The 0.3 file: the title with the OKOPF, OKPO and OKFS codes, section I without tables 4.2 to
// 4.4 and with table 4 of nine rows and table 4.1 of five lines.
struct TColumn {
  bool Codes = false;
  bool Table4Of2011 = false;
};

std::vector<TXmlAttr> Title(const TColumn &C) {
  std::vector<TXmlAttr> a;
  Append(a, {{"REG_NUM", "StrNum", Text},
             {"KPS_NUM", "Kod_Podch", TextIf},
             {"DOP_NUM", "ОБСП", Text},
             {"INN", "INN", Text},
             {"KPP", "KPP", TextIf},
             {"OGRN", "OGRN", TextIf}});
  if (C.Codes)
    Append(a, {{"OKOPF", "OKOPF", IntIf},
               {"OKATO", "OKATO", TextIf},
               {"OKPO", "OKPO", TextIf},
               {"OKFS", "OKFS", IntIf}});
  else
    Append(a, {{"OKATO", "OKATO", TextIf}});
  Append(a, {{"OKVED", "OKVED", TextIf},
             {"QUART_NUM", "ПЕР", Int},
             {"YEAR_NUM", "Year", Int},
             {"NAME", "NAME", Text},
             {"CRE_DATE", "DocDate", DateYMD},
             {"WRO", "Kod_Podch", Int4},
             {"CEO", "БОСС", Text},
             {"PHONE", "TelIsp", TextIf},
             {"CADDR", "CADDR", TextIf},
             {"NumCorr", "НКР", IntIfNonZero},
             {"NumDot", "МЕЖ", IntIf},
             {"TaxType", "Шифр1", Text},
             {"TaxType2", "Шифр2", TextIf},
             {"TaxType3", "Шифр3", TextIf},
             {"T1R1C2", "ЧСЛ", IntIfNonZero},
             {"T1R2C2", "ЖЕН", IntIfNonZero},
             {"T1R4C2", "ИНВ", IntIfNonZero},
             {"T1R6C2", "ВРУС", IntIfNonZero}});
  return a;
}

// Four values of a row over columns 3 to 6, named Name, then Name + Sep + 1 to 3.
void RowOfFour(std::vector<TXmlAttr> &To, const std::string &Name, const std::string &Row, TAs As,
               const std::string &Sep = {}) {
  for (int c = 3; c <= 6; ++c)
    To.push_back(
        AttrOf({c == 3 ? Name : Name + Sep + StrOfInt(c - 3), Row + "c" + StrOfInt(c), As}));
}

// Every sum and count written, also when zero.
const f2016::TF4Writers Always{.Sum = F4SumAlways, .Count = F4Int};

std::vector<TXmlAttr> Section1(const TColumn &C) {
  std::vector<TXmlAttr> a = f2016::Table1Attrs(Always);
  // Table 2 by row: the count of cases (column 1), days or payments (3) and the two sums.
  const std::vector<f2016::TTable2Attrs> t2 = {{"1", "S3QCase", "S3R1C1", "S3R1C2", "S3R1C3"},
                                               {"2", "S3QCase2", "S3R2C1", "S3R2C2", "S3R2C3"},
                                               {"3", "", "S3R4C1", "S3R4C2", "S3R4C3"},
                                               {"4", "S3QCase3", "S3R41C1", "S3R41C2", "S3R41C3"},
                                               {"5", "", "S3R5C1", "S3R5C2", ""},
                                               {"6", "", "S3R6C1", "S3R6C2", ""},
                                               {"7", "S3RCP7", "", "", ""},
                                               {"8", "S3RCP71", "S3R71C1", "S3R71C2", "S3R71C3"},
                                               {"9", "S3RCP72", "S3R72C1", "S3R72C2", "S3R72C3"},
                                               {"10", "", "S3R3C1", "S3R3C2", "S3R3C3"},
                                               {"11", "", "S3R8C1", "S3R8C2", "S3R8C3"}};
  for (TXmlAttr &t : f2016::Table2Attrs(t2, Always))
    a.push_back(std::move(t));
  for (TXmlAttr &t :
       f2016::Table3Attrs({{"1", "S1"}, {"2", "S2"}, {"3", "S4"}, {"5", "S3"}}, Always))
    a.push_back(std::move(t));
  // The 2011 form keeps the organisations of disabled persons and their average headcount in
  // one table 4, the accredited organisations in table 4.1.
  const std::string own = C.Table4Of2011 ? "T4s" : "T41s", it = C.Table4Of2011 ? "T41" : "T42";
  RowOfFour(a, "IOO_C", "T4s1", Int);
  RowOfFour(a, "IOO_CI", "T4s2", Int);
  RowOfFour(a, "IUK_C", own + (C.Table4Of2011 ? "4" : "1"), Int);
  RowOfFour(a, "IUK_CI", own + (C.Table4Of2011 ? "5" : "2"), Int);
  RowOfFour(a, "IUK_S", own + (C.Table4Of2011 ? "7" : "4"), Sum);
  RowOfFour(a, "IUK_SI", own + (C.Table4Of2011 ? "8" : "5"), Sum);
  Append(a, {{"IT_WRK_CNT", it + "s1c3", Int},
             {"IT_PRF_ALL", it + "s2c3", Sum},
             {"IT_PRF_SPC", it + "s3c3", Sum},
             {"IT_ACC_DT", it + "s5c3", DateDMYIf},
             {"IT_ACC_NM", it + "s5c4", Text}});
  if (C.Table4Of2011)
    return a;
  Append(a, {{"OKV_S1", "T43s1c3", Sum}, {"OKV_S2", "T43s2c3", Sum}});
  for (const std::string row : {"1", "2", "3", "4"})
    Append(a,
           {{"CUL_SP" + row, "T44s" + row + "c3", Sum}, {"CUL_S" + row, "T44s" + row + "c4", Sum}});
  return a;
}

std::vector<TXmlAttr> Section2() {
  // Table 5: rows 1 to 6 in the fund's numbers, counts and sums always written.
  std::vector<TXmlAttr> a = f2016::Table5Attrs(true, false, Always);
  Append(a, {{"T1R3C2", "T6s1c3", Sum},
             {"T1R5C2", "T6s1c4", Sum},
             {"NC", "T6s1c5", Sum},
             {"C1", "T6s3c3", Sum},
             {"I1", "T6s3c4", Sum},
             {"NC1", "T6s3c5", Sum},
             {"C2", "T6s4c3", Sum},
             {"I2", "T6s4c4", Sum},
             {"NC2", "T6s4c5", Sum},
             {"C3", "T6s5c3", Sum},
             {"I3", "T6s5c4", Sum},
             {"NC3", "T6s5c5", Sum},
             {"RATE_MIS", "T6s1c6", Dec1},
             {"RATE_DEC", "T6s1c7", Int},
             {"INC_DATE", "T6s1c8", DateDMYIf},
             {"RATE_INC", "T6s1c9", Int}});
  Append(a, {{"T7R1C1", "T7s1c3", Sum},       {"T7R3C1", "T7s2c1d1", Sum},
             {"T7R5C1", "T7s2c1Sym1", Sum},   {"T7R6C1", "T7s2c1Sym2", Sum},
             {"T7R7C1", "T7s2c1Sym3", Sum},   {"T7R9C1", "T7s3c3", Sum},
             {"T7R13C1", "T7s4c3", Sum},      {"T7R11C1", "T7s5c3", Sum},
             {"T7R16C1", "T7s6c3", Sum},      {"T7R17C61", "T7s7c3", Sum},
             {"T7R18C1", "T7s9c3", Sum},      {"T7R19C1", "T7s10c3", Sum},
             {"T7R21C1", "T7s11c1d1", Sum},   {"T7R23C1", "T7s11c1Sym1", Sum},
             {"T7R24C1", "T7s11c1Sym2", Sum}, {"T7R25C1", "T7s11c1Sym3", Sum},
             {"T7R27C1", "T7s12c1d1", Sum},   {"T7R29C1", "T7s12c1Sym1", Sum},
             {"T7R30C1", "T7s12c1Sym2", Sum}, {"T7R31C1", "T7s12c1Sym3", Sum},
             {"T7R38C1", "T7s13c3", Sum},     {"T7R34C1", "T7s15c3", Sum},
             {"T7R35C1", "T7s16c3", Sum}});
  const std::pair<const char *, const char *> t8[] = {{"T6R3", "1"}, {"T6R13", "2"}, {"T6R4", "3"},
                                                      {"T6R8", "4"}, {"T6R14", "5"}, {"T6R9", "6"},
                                                      {"T6R5", "7"}, {"T6R6", "8"}};
  for (const auto &[name, row] : t8) {
    const std::string k = std::string("T8s") + row;
    a.push_back(F4Int(std::string(name) + "C1", k + "c3"));
    a.push_back(F4SumAlways(std::string(name) + "C2", k + "c4"));
  }
  Append(a, {{"T6R10C2", "T8s9c4", Sum},
             {"M1", "T9s1c3", Int},
             {"M2", "T9s2c3", Int},
             {"M3", "T9s3c3", Int},
             {"M5", "T9s5c3", Int}});
  return a;
}

TF4Edition EditionOf(const std::string &Version, int Steps, int MinWidth, const TColumn &C,
                     const TLxNumRules &Rules) {
  TXmlTable t = {
      F4RootPlain(),
      F4Label("Титул", 2),
      {.Level = 2, .Name = "TITLE", .Attrs = Title(C), .TagSplit = true},
      F4Step(2),
      F4Label("Раздел I", 2),
      {.Level = 2, .Name = "F4INF1", .Attrs = Section1(C), .TagSplit = true},
  };
  f2016::PaymentOrders(t, "T1s16c1");
  // One person a line of the list, whatever the switch of table 3.1.
  t.push_back({.Level = 4,
               .Name = "F4INVAL",
               .Attrs = {F4Text("LNAME", "П3_1_Ф"), F4Text("FNAME", "П3_1_И"),
                         F4Text("MNAME", "П3_1_О"), F4DateYMD("MSEDATE", "П3_1_Д1"),
                         F4DateYMDNonEmpty("MSEDATEF", "П3_1_Д2"), F4Sum("S", "П3_1_У"),
                         F4Sum("S1", "П3_1_1"), F4Sum("S2", "П3_1_2"), F4Sum("S3", "П3_1_3")},
               .Each = "R1T31",
               .TagSplit = true});
  t.push_back(F4Step(2));
  t.push_back(F4Label("Раздел II и таблица 5", 2));
  t.push_back({.Level = 2, .Name = "F4INFO", .Attrs = Section2(), .TagSplit = true});
  f2016::PaymentOrders(t, "T7s12c1");
  t.push_back(F4Step(2));
  t.push_back(F4Label("Самостоятельные классификационные единицы", 2));
  t.push_back(F4Step(2, true));
  return {.Version = Version,
          .Table = std::move(t),
          .Steps = Steps,
          .NumRules = &Rules,
          .LineMode = TFormEFFile::TLineMode::Own,
          .FirstStepShown = true,
          .MinWidth = MinWidth};
}

} // namespace

TF4Edition F4EditionOf(const std::string &Version, int Steps, int MinWidth) {
  return EditionOf(Version, Steps, MinWidth, {}, NumRulesDigitsSigned);
}

TF4Edition F4Edition2011(int Steps, int MinWidth) {
  return EditionOf("0.3", Steps, MinWidth, {.Codes = true, .Table4Of2011 = true}, NumRulesDigits);
}

} // namespace fss::f2012

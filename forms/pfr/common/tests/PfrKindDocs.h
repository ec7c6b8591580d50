#pragma once
// RSV-1 and RSV-2 documents for the kind pair tests, each kind's with a distinct value in every
// key its form stores, and what each change of kind should leave of them.
#include "forms/common/tests/fixtures/KindPairChecks.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace pfrkinddocs {

using TValues = TKindValues;

inline const char *const Columns[] = {"K3", "K3b", "K4", "K5", "K6"};

inline std::vector<std::string> Section21Rows() {
  std::vector<std::string> rows;
  for (int r = 200; r <= 216; ++r)
    if (r != 209)
      rows.push_back(std::to_string(r));
  return rows;
}

inline std::vector<std::string> Section3Names() {
  std::vector<std::string> names = {"R32ok"};
  for (const char *c : {"k3", "k4", "k5", "k6"})
    for (const char *r : {"321", "322", "323"})
      names.push_back(std::string("R32s") + r + c);
  names.push_back("R33ok");
  for (int r = 331; r <= 336; ++r)
    for (const char *c : {"k3", "k3b", "k4", "k5", "k6"})
      names.push_back("R33s" + std::to_string(r) + c);
  for (const char *n : {"R35ok", "R35_Н", "R35_Э", "R35_У"})
    names.push_back(n);
  return names;
}

// Two tariffs with every row of section 2.1, section 3 of the 2014 form, and the title.
inline TValues Report() {
  TValues v = {{"NumKorrect", {"2"}},
               {"Year", {"2015"}},
               {"Period", {"06"}},
               {"Pach", {"00017"}},
               {"RegNum", {"087-101-012345"}},
               {"R34ok", {"1"}},
               {"1_100_3", {"1500.00"}},
               {"Kod", {"01", "03"}}};
  int n = 0;
  for (const std::string &row : Section21Rows())
    for (const char *c : Columns) {
      ++n;
      v["R2S" + row + c] = {" " + std::to_string(n) + ".00", std::to_string(n) + ".50 "};
    }
  n = 0;
  for (const std::string &name : Section3Names())
    v[name] = {std::to_string(++n)};
  return v;
}

// An amount as the record's sum writes it: two decimals.
inline std::string NumText(double V) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", V);
  return text;
}

inline std::string Trimmed(const std::string &S) {
  const size_t b = S.find_first_not_of(' '), e = S.find_last_not_of(' ');
  return b == std::string::npos ? "" : S.substr(b, e - b + 1);
}

// Both ways: the correction number "0" and section 3 gone; row 213 emptied (one blank), and
// row 216 takes row 207 trimmed (to 2015) or is emptied (to 2014).
inline TValues Converted(TValues V, bool To2015) {
  V["NumKorrect"] = {"0"};
  for (const char *c : Columns) {
    V[std::string("R2S213") + c] = {" ", " "};
    std::vector<std::string> moved = {" ", " "};
    if (To2015)
      for (size_t t = 0; t < 2; ++t)
        moved[t] = Trimmed(V[std::string("R2S207") + c][t]);
    V[std::string("R2S216") + c] = moved;
  }
  for (const std::string &name : Section3Names())
    V.erase(name);
  return V;
}

// A 2013 report: the title, section 1 with its balance row 150, sections 2.1 to 2.5, 3.1 and 4.
inline TValues Report2013() {
  TValues v = Report();
  v.insert({{"Year", {"2013"}},       {"Period", {"06"}},        {"Firm", {"ПАО Ромашка"}},
            {"INN", {"7707083893"}},  {"1_150_3", {"-1500.00"}}, {"1_150_4", {"1.00"}},
            {"1_150_5", {"2.00"}},    {"1_150_6", {"3.00"}},     {"1_150_7", {"4.00"}},
            {"1_100_2a", {"9.00"}},   {"1_110_2a", {"5.00"}},    {"1_110_3", {"6.00"}},
            {"1_11B_5", {"7.00"}},    {"1_121_4", {"8.00"}},     {"1_130_3", {"10.00"}},
            {"1_145_7", {"11.00"}},   {"1_160_3", {"12.00"}},    {"R22S220K3", {"13.00"}},
            {"R23S235K6", {"14.00"}}, {"R24Osn", {"1"}},         {"R24Rez", {"2"}},
            {"R24S240K3", {"15.00"}}, {"R25s251k3", {"16.00"}},  {"R31ok", {"1"}},
            {"R31_Ф", {"ОРЛОВ"}},     {"R31_у", {"17.00"}},      {"R4ok", {"1"}},
            {"R4_ОМС", {"18.00"}}});
  v["Year"] = {"2013"};
  v["Period"] = {"06"};
  return v;
}

// 2013 to 2014: the first quarter of 2014, correction "0", no pack; section 1 anew from row
// 150's balance with "Х" in its closed cells; sections 2.1 to 2.4 (tariff codes with their
// rows), 3.1 and 4 gone; the title, section 2.5 and section 3 kept.
inline TValues To2014(TValues V) {
  V["NumKorrect"] = {"0"};
  V["Period"] = {"03"};
  V["Year"] = {"2014"};
  V.erase("Pach");
  const TValues source = V;
  for (const char *row : {"00", "10", "1B", "11", "12", "13", "14", "20", "21", "30", "40", "4B",
                          "41", "42", "43", "44", "45", "50"})
    for (const char *c : {"2a", "3", "4", "5", "6", "7"})
      V.erase(std::string("1_1") + row + "_" + c);
  V["1_100_2a"] = source.at("1_150_3");
  for (const char *c : {"4", "5", "6", "7"})
    V[std::string("1_100_") + c] = source.at(std::string("1_150_") + c);
  for (const char *row : {"110", "11B", "111", "112", "113", "114"})
    for (const char *c : {"3", "4"})
      V[std::string("1_") + row + "_" + c] = {"Х"};
  for (const char *c : {"4", "5", "6", "7"})
    V[std::string("1_121_") + c] = {"Х"};
  std::erase_if(V, [](const auto &I) {
    const std::string &k = I.first;
    return k == "Kod" || k.starts_with("R2S") || k.starts_with("R22S") || k.starts_with("R23S") ||
           k.starts_with("R24") || k.starts_with("R31") || k.starts_with("R4");
  });
  return V;
}

// The 21 address parts of a title page.
inline const char *const Address[] = {"РС",  "РСН", "РИ",  "РР",  "РРН", "РРС", "РЙ",
                                      "РЙН", "РЙС", "РГ",  "РГН", "РГС", "РП",  "РПН",
                                      "РПС", "РУ",  "РУН", "РУС", "РД",  "РО",  "РК"};

inline void AddressFill(TValues &V) {
  int n = 0;
  for (const char *k : Address)
    V[k] = {"адрес " + std::to_string(++n)};
}

// Cells Prefix + row + Middle + column, each a distinct amount from First on.
inline void CellsFill(TValues &V, const std::string &Prefix, const std::vector<std::string> &Rows,
                      const std::string &Middle, const std::vector<std::string> &Cols, int First,
                      int Items = 1) {
  int n = First;
  for (const std::string &r : Rows)
    for (const std::string &c : Cols) {
      std::vector<std::string> items;
      for (int i = 0; i < Items; ++i)
        items.push_back(std::to_string(++n) + ".0" + std::to_string(i));
      V[Prefix + r + Middle + c] = items;
    }
}

inline const std::vector<std::string> Rows1Of2012 = {"100", "110", "11B", "111", "112", "113",
                                                     "114", "120", "130", "140", "14B", "141",
                                                     "142", "143", "144", "145", "150"};
inline const std::vector<std::string> Rows2Of2012 = {
    "201", "202", "203", "211", "212", "213", "221", "222", "223", "231", "232", "233",
    "240", "241", "250", "251", "252", "260", "271", "272", "273", "274", "275", "276"};

// A 2012 calculation: the title, section 1 in columns 3 to 5, two tariffs of section 2, two 3.1
// persons, sections 3.2 to 3.8, section 4 of two rows and the two lists of section 5.
inline TValues Report2012() {
  TValues v = {{"Firm", {"ПАО Ромашка"}},
               {"FirmName", {"Ромашка"}},
               {"ULFL", {"1"}},
               {"NumPFR", {"087-101-012345"}},
               {"NumKorrect", {"2"}},
               {"Period", {"09"}},
               {"Year", {"2012"}},
               {"Pach", {"00017"}},
               {"Likvid", {"Л"}},
               {"INN", {"7707083893"}},
               {"KPP", {"773601001"}},
               {"OGRN", {"1027700132195"}},
               {"Tel", {"4951234567"}},
               {"OKATO", {"45293554000"}},
               {"OKVED", {"65.12"}},
               {"Z_Face", {"12"}},
               {"Sr_Chisl", {"11"}},
               {"Page", {"009"}},
               {"List", {"001"}},
               {"Plat", {"1"}},
               {"FIO1", {"Орлов О.О."}},
               {"UpolnUL", {"ООО Учёт"}},
               {"Doc", {"доверенность 5"}},
               {"Date", {"15.10.2012"}},
               {"Kod", {"01", "03"}},
               {"R31ok", {"1"}},
               {"R31_Ф", {"Иванов", "Петров"}},
               {"R31_И", {"Иван", "Пётр"}},
               {"R31_О", {"Ильич", "Петрович"}},
               {"R31_Д1", {"20120101", "20120301"}},
               {"R31_Д2", {"20121231", "20130228"}},
               {"R31_У", {"100.00", "200.00"}},
               {"R31_у", {"50.00", "60.00"}},
               {"R31_1", {"10.00", "20.00"}},
               {"R31_2", {"11.00", "21.00"}},
               {"R31_3", {"12.00", "22.00"}},
               {"R32ok", {"1"}},
               {"R33ok", {"1"}},
               {"R34ok", {"1"}},
               {"R35ok", {"1"}},
               {"R35_Н", {"Наука", "Связь"}},
               {"R35_Э", {"72.1", "64.2"}},
               {"R35_У", {"300.00", "400.00"}},
               {"R35s351k3", {"70.00"}},
               {"R35s351k4", {"71.00"}},
               {"R36ok", {"1"}},
               {"R37ok", {"1"}},
               {"R38ok", {"1"}},
               {"R4ok", {"1"}},
               {"R4_Г", {"2011", "2010"}},
               {"R4_М", {"12", "11"}},
               {"R4_ПФс", {"1.00", "2.00"}},
               {"R4_ПФн", {"3.00", "4.00"}},
               {"R4_ОМС", {"5.00", "6.00"}},
               {"R5ok", {"1"}},
               {"R5_Ф", {"Сидоров"}},
               {"R5_И", {"Семён"}},
               {"R5_О", {"Сидорович"}},
               {"R5_М1", {"17"}},
               {"R5_Д1", {"20120110"}},
               {"R5_М2", {"18"}},
               {"R5_Д2", {"20120111"}},
               {"R5_У", {"80.00"}},
               {"R5_у", {"81.00"}},
               {"R5_1", {"82.00"}},
               {"R5_2", {"83.00"}},
               {"R5_3", {"84.00"}},
               {"R501_Д", {"20111201"}},
               {"R501_М", {"77"}}};
  AddressFill(v);
  CellsFill(v, "1_", Rows1Of2012, "_", {"3", "4", "5"}, 100);
  CellsFill(v, "R2S", Rows2Of2012, "", {"K3", "K3b", "K4", "K5", "K6"}, 200, 2);
  CellsFill(v, "R32s", {"321", "322", "323"}, "k", {"3", "4", "5", "6"}, 400);
  CellsFill(v, "R33s", {"331", "332", "333", "334", "335", "336"}, "k", {"3", "3b", "4", "5", "6"},
            420);
  CellsFill(v, "R34s", {"341", "342", "343", "344", "345"}, "k", {"3", "4"}, 460);
  CellsFill(v, "R36s", {"361", "362", "363"}, "k", {"3"}, 480);
  CellsFill(v, "R37s", {"371", "372", "373", "374", "375"}, "c", {"3", "4"}, 490);
  CellsFill(v, "R38s", {"381", "382", "383", "384", "385"}, "c", {"3", "4"}, 510);
  return v;
}

// 2012 to 2013: the first quarter of 2013 with pack 1 and correction "0"; the 2012 closing
// balance opens section 1 (its column 5 in column 7), the rest of section 1 and section 2.1
// gone but "Х" in the closed cells of row 121, the 3.1 persons' dates as lists and their sums
// at zero, section 4 gone; the rest, sections 3.2 to 3.8 and 5 among it, kept.
inline TValues To2013(TValues V) {
  const TValues source = V;
  V["NumKorrect"] = {"0"};
  V["Period"] = {"03"};
  V["Year"] = {"2013"};
  V["Pach"] = {"1"};
  std::erase_if(V, [](const auto &I) {
    return I.first.starts_with("1_") || I.first.starts_with("R2S") || I.first == "Kod" ||
           (I.first.starts_with("R4_"));
  });
  V["1_100_3"] = source.at("1_150_3");
  V["1_100_4"] = source.at("1_150_4");
  V["1_100_7"] = source.at("1_150_5");
  for (const char *c : {"4", "5", "6", "7"})
    V[std::string("1_121_") + c] = {"Х"};
  for (const char *k : {"R31_Д1", "R31_Д2"})
    for (std::string &d : V[k])
      d = ";" + d;
  for (const char *k : {"R31_У", "R31_у", "R31_1", "R31_2", "R31_3"})
    V[k] = {"0.00", "0.00"};
  return V;
}

// A 2010 calculation: the title with the fund's marks, sections 1 to 5 under the 2010 keys with
// their previous-period cells, the tariff, and three rows of the list of disabled employees (the
// second without a patronymic).
inline TValues Report2010() {
  TValues v = {{"Firm", {"ПАО Ромашка"}},
               {"FirmName", {"Ромашка"}},
               {"ULFL", {"0"}},
               {"NumPFR", {"087-101-012345"}},
               {"NumKorrect", {"001"}},
               {"Period", {"12"}},
               {"Year", {"2010"}},
               {"Pach", {"00004"}},
               {"NumTFOMS", {"4500123"}},
               {"INN", {"7707083893"}},
               {"KPP", {"773601001"}},
               {"OGRN", {"1027700132195"}},
               {"Tel", {"4951234567"}},
               {"OKATO", {"45293554000"}},
               {"OKVED", {"65.12"}},
               {"OKPO", {"00032537"}},
               {"OKOPF", {"47"}},
               {"OKFS", {"16"}},
               {"Z_Face", {"12"}},
               {"Sr_Chisl", {"11"}},
               {"Tarif", {"03"}},
               {"Page", {"009"}},
               {"List", {"001"}},
               {"Plat", {"1"}},
               {"FIO1", {"Орлов О.О."}},
               {"Date", {"20.01.2011"}},
               {"Doc", {"доверенность"}},
               {"RaschKod", {"7"}},
               {"RaschPage", {"9"}},
               {"DocList", {"1"}},
               {"DateRasch", {"21.01.2011"}},
               {"FIO2", {"Лисина"}},
               {"Kod", {"03"}},
               {"П4_Ф", {"Иванов", "Петров", "Сидоров"}},
               {"П4_И", {"Иван", "Пётр", "Семён"}},
               {"П4_О", {"Ильич", " ", "Сидорович"}},
               {"П4_Д1", {"20100101", "20100201", "20100301"}},
               {"П4_Д2", {"20101231", "20110131", "20110228"}},
               {"П4_У", {"1.00", "2.00", "3.00"}},
               {"П4_у", {"4.00", "5.00", "6.00"}},
               {"П4_1", {"7.00", "8.00", "9.00"}},
               {"П4_2", {"10.00", "11.00", "12.00"}},
               {"П4_3", {"13.00", "14.00", "15.00"}}};
  AddressFill(v);
  const std::vector<std::string> c36 = {"3", "4", "5", "6"};
  CellsFill(v, "1_",
            {"100", "110", "11B", "111", "112", "113", "114", "120", "130", "140", "14B", "141",
             "142", "143", "144", "150"},
            "_", c36, 100);
  CellsFill(v, "2_", {"200", "201", "202", "210", "244"}, "_", c36, 200);
  CellsFill(v, "3_", {"300", "394"}, "_", c36, 300);
  CellsFill(v, "4_", {"421", "429"}, "_", c36, 400);
  CellsFill(v, "4_", {"430", "433"}, "_", {"3"}, 450);
  CellsFill(v, "4_", {"434"}, "_", {"3", "4"}, 460);
  CellsFill(v, "5_", {"510", "530"}, "_", {"3", "4"}, 470);
  CellsFill(v, "", {"2_200", "2_244", "3_300", "3_394", "4_421", "4_429"}, "_", {"B"}, 490);
  return v;
}

// 2010 to 2012: section 1 opens with the 2010 closing balance (column 5 the sum of the two
// medical columns), its other rows but 100 gone (column 6 of row 100 stays unread); the list of
// disabled employees moves to section 3.1 under its keys, trimmed, ticked; the rest kept.
inline TValues From2010(TValues V) {
  const TValues source = V;
  const auto first = [&source](const char *k) { return source.at(k).front(); };
  std::erase_if(
      V, [](const auto &I) { return I.first.starts_with("1_") && !I.first.starts_with("1_100_"); });
  V["1_100_3"] = {first("1_150_3")};
  V["1_100_4"] = {first("1_150_4")};
  V["1_100_5"] = {NumText(std::stod(first("1_150_5")) + std::stod(first("1_150_6")))};
  const char *const moved[][2] = {{"П4_Ф", "R31_Ф"},   {"П4_И", "R31_И"},   {"П4_О", "R31_О"},
                                  {"П4_Д1", "R31_Д1"}, {"П4_Д2", "R31_Д2"}, {"П4_У", "R31_У"},
                                  {"П4_у", "R31_у"},   {"П4_1", "R31_1"},   {"П4_2", "R31_2"},
                                  {"П4_3", "R31_3"}};
  for (const auto &[from, to] : moved) {
    V[to] = V[from];
    V.erase(from);
  }
  V["R31ok"] = {"1"};
  return V;
}

// An RSV-2 document of the 2012 kind: the title with the 2012 form's registration and address,
// section 1 with row 145, two members (one stayed to the year's end) and the personal-record
// page. Year and the sign of the closing balance as given.
inline TValues Farm2012(const std::string &Year, const std::string &Closing) {
  TValues v = {{"NumPFR", {"087-101-012345"}},
               {"Pach", {"00003"}},
               {"DatePlat", {"20.01.2015"}},
               {"NumKorrect", {"2"}},
               {"Year", {Year}},
               {"Likvid", {"Л"}},
               {"NamePlatF", {"Фермеров"}},
               {"NamePlatI", {"Фёдор"}},
               {"NamePlatO", {"Фомич"}},
               {"INN", {"500100732259"}},
               {"OGRNIP", {"304500116000157"}},
               {"OKATO", {"46401000000"}},
               {"OKVED", {"01.11"}},
               {"SNILS", {"11223344595"}},
               {"NumTel", {"4961234567"}},
               {"YearBorn", {"1960"}},
               {"Number", {"2"}},
               {"Page", {"4"}},
               {"List", {"1"}},
               {"Plat", {"1"}},
               {"NamePlat0", {"Орлов"}},
               {"NamePlat1", {"Олег"}},
               {"NamePlat2", {"Олегович"}},
               {"Doc", {"доверенность"}},
               {"D_Ser1", {"45 01"}},
               {"D_Ser2", {"II"}},
               {"D_Num", {"123456"}},
               {"D_Date", {"20010304"}},
               {"D_Vidan", {"ОВД Тверского района"}},
               {"UpolnUL", {"ООО Учёт"}},
               {"UpolnDoc", {"доверенность 5"}},
               {"П22_И0", {"Иванов", "Петров"}},
               {"П22_И1", {"Иван", "Пётр"}},
               {"П22_И2", {"Ильич", "Петрович"}},
               {"П22_НС", {"11223344595", "11223344696"}},
               {"П22_ГР", {"1970", "1980"}},
               {"П22_Д1", {"20140101", "20140101"}},
               {"П22_Д2", {"20141231", "20140615"}},
               {"П22_СЧ", {"1.00", "5.00"}},
               {"П22_НЧ", {"2.00", "6.00"}},
               {"П22_Ф", {"3.00", "7.00"}},
               {"П22_Т", {"4.00", "8.00"}},
               {"SN", {"1.00"}},
               {"SU", {"2.00"}},
               {"NN", {"3.00"}},
               {"NU", {"4.00"}},
               {"PachADV62", {"00001"}},
               {"PachSZV61", {"00002"}}};
  AddressFill(v);
  CellsFill(v, "R1s", {"100", "110", "120", "130", "140", "145", "150"}, "k", {"3", "4", "5", "6"},
            100);
  v["R1s150k3"] = {Closing};
  return v;
}

// An RSV-2 document of the 2015 kind: the 2015 title, section 1 without row 145, the members
// and two rows of section 3.
inline TValues Farm2015() {
  TValues v = Farm2012("2015", "500.00");
  for (const char *k : {"OGRNIP", "OKATO", "SN", "SU", "NN", "NU", "PachADV62", "PachSZV61",
                        "П22_НЧ", "П22_Т", "R1s145k3", "R1s145k4", "R1s145k5", "R1s145k6"})
    v.erase(k);
  for (const char *k : Address)
    v.erase(k);
  v.insert({{"R3ok", {"1"}},
            {"R3_Осн", {"1", "2"}},
            {"R3_И0", {"Иванов", "Петров"}},
            {"R3_И1", {"Иван", "Пётр"}},
            {"R3_И2", {"Ильич", "Петрович"}},
            {"R3_НС", {"11223344595", "11223344696"}},
            {"R3_ГР", {"1970", "1980"}},
            {"R3_Д1", {"20140101", "20140101"}},
            {"R3_Д2", {"20141231", "20140615"}},
            {"R3_ПФР", {"10.00", "20.00"}},
            {"R3_ПФс", {"11.00", "21.00"}},
            {"R3_ПФн", {"12.00", "22.00"}},
            {"R3_ОМС", {"13.00", "23.00"}},
            {"R3_Г", {"2014", "2013"}}});
  return v;
}

// What both farm directions drop: the pack, the 2012 form's registration, address and
// personal-record page, row 145, the territorial fund's member contributions and section 3.
inline void FarmCommon(TValues &V) {
  V.erase("Pach");
  V["NumKorrect"] = {"0"};
  std::erase_if(V, [](const auto &I) {
    const std::string &k = I.first;
    return k == "OGRNIP" || k == "OKATO" || k == "SN" || k == "SU" || k == "NN" || k == "NU" ||
           k == "PachADV62" || k == "PachSZV61" || k == "П22_Т" || k.starts_with("R3") ||
           k.starts_with("R1s145") ||
           std::find(std::begin(Address), std::end(Address), k) != std::end(Address);
  });
}

// 2012 to 2015: the closing balance opens 2015 (column 3 in 2014 or for an overpayment, else
// column 4; the old columns 4 and 5 in 5 and 6), the other rows gone; a member who stayed to
// the year's end gets the whole of 2015, the other loses his dates and contributions.
inline TValues FarmTo2015(TValues V) {
  const TValues source = V;
  FarmCommon(V);
  V["Year"] = {"2015"};
  std::erase_if(V, [](const auto &I) { return I.first.starts_with("R1s"); });
  const std::string closing = source.at("R1s150k3").front();
  V[source.at("Year").front() == "2014" || closing.starts_with("-") ? "R1s100k3" : "R1s100k4"] = {
      closing};
  V["R1s100k5"] = source.at("R1s150k4");
  V["R1s100k6"] = source.at("R1s150k5");
  V.erase("П22_НЧ");
  V["П22_Д1"] = {"20150101", " "};
  V["П22_Д2"] = {"20151231", " "};
  V["П22_СЧ"] = {"18610.80", " "};
  V["П22_Ф"] = {"3650.58", " "};
  return V;
}

// 2015 to 2012: the year 2014; the balance (columns 3 and 4 summed) closes rows 100, 130 and
// 150 alike, the other rows and column 6 gone; every member's dates and contributions emptied.
inline TValues FarmTo2012(TValues V) {
  const TValues source = V;
  FarmCommon(V);
  V["Year"] = {"2014"};
  std::erase_if(V, [](const auto &I) { return I.first.starts_with("R1s"); });
  const auto first = [&source](const char *k) { return source.at(k).front(); };
  const std::string b3 = NumText(std::stod(first("R1s100k3")) + std::stod(first("R1s100k4")));
  for (const char *row : {"100", "130", "150"}) {
    V[std::string("R1s") + row + "k3"] = {b3};
    V[std::string("R1s") + row + "k4"] = source.at("R1s100k5");
    V[std::string("R1s") + row + "k5"] = source.at("R1s100k6");
  }
  for (const char *k : {"П22_Д1", "П22_Д2", "П22_СЧ", "П22_НЧ", "П22_Ф"})
    V[k] = {" ", " "};
  return V;
}

} // namespace pfrkinddocs

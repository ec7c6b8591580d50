#pragma once
// Declarations of the 2010 to 2018 forms for the kind pair tests, each with a distinct value in
// every key its form keeps, and what the changes between them should leave.
#include "forms/common/tests/fixtures/KindPairChecks.h"

#include <string>
#include <utility>
#include <vector>

namespace envdkinddecls {

using TValues = TKindValues;

inline const char *const Address[] = {"П2_РС", "П2_РСН", "П2_РИ",  "П2_РР", "П2_РРН", "П2_РРС",
                                      "П2_РЙ", "П2_РЙН", "П2_РЙС", "П2_РГ", "П2_РГН", "П2_РГС",
                                      "П2_РП", "П2_РПН", "П2_РПС", "П2_РУ", "П2_РУН", "П2_РУС",
                                      "П2_РД", "П2_РО",  "П2_РК"};
// The page keys of the 2013 form and their 2015 names; "П2_015" (OKUN) has none.
inline const std::pair<const char *, const char *> Page13To15[] = {
    {"П2_010", "П2_КВ"},  {"П2_030", "П2_ОКТМО"}, {"П2_040", "П2_БД"},  {"П2_080", "П2_К1"},
    {"П2_090", "П2_К2"},  {"П2_050", "П2_П1"},    {"П2_060", "П2_П2"},  {"П2_070", "П2_П3"},
    {"П2_050д", "П2_Д1"}, {"П2_060д", "П2_Д2"},   {"П2_070д", "П2_Д3"}, {"П2_050м", "П2_М1"},
    {"П2_060м", "П2_М2"}, {"П2_070м", "П2_М3"},   {"П2_100", "П2_БУ"},  {"П2_110", "П2_ЕН"}};
inline const char *const Monthly15[] = {"П2_Б1", "П2_Б2", "П2_Б3"};
inline const char *const Section3Dropped[] = {"П3_10", "П3_20", "П3_30", "П3_40",
                                              "П3_50", "П3_60", "П3_Пр", "П3_ЕН",
                                              "П3_Рб", "П3_ИП", "П3_У",  "П1_010"};

// What every form keeps: the sender, the document's year, period, date and correction number,
// Section 1's lines.
inline TValues Common() {
  return {{"Ф_ИНН", {"7707083893"}},
          {"Ф_КПП", {"770701001"}},
          {"Ф_ЮН", {"ПАО Ромашка"}},
          {"Ф_ПФ", {"Сидорова"}},
          {"Ф_ПН", {"Доверенность 7"}},
          {"Ф_ПИНН", {"500100732259"}},
          {"Ф_ПКПП", {"500101001"}},
          {"Д_Г", {"2015"}},
          {"Д_П", {"21"}},
          {"Д_Д", {"20150420"}},
          {"Д_Н", {"2"}},
          {"П1_010", {"0"}},
          {"П1_020", {"18210502010021000110", "18210502010021000111"}},
          {"П1_030", {"45382000", "46783000"}},
          {"П1_040", {"6068", "5490"}},
          {"П3_10", {"1"}},
          {"П3_20", {"2"}},
          {"П3_30", {"3"}},
          {"П3_40", {"4"}},
          {"П3_50", {"5"}},
          {"П3_60", {"6"}},
          {"П3_Пр", {"1"}},
          {"П3_ЕН", {"11558"}},
          {"П3_Рб", {"900"}},
          {"П3_ИП", {"0"}},
          {"П3_У", {"10558"}}};
}

// Two pages, each key of the form with values of its own; an address in each.
inline TValues Pages(bool Of2013) {
  TValues v;
  int n = 0;
  for (const auto &[k13, k15] : Page13To15) {
    ++n;
    v[Of2013 ? k13 : k15] = {" " + std::to_string(n) + "1", std::to_string(n) + "2 "};
  }
  if (Of2013)
    v["П2_015"] = {"01001", "01002"};
  else
    for (const char *k : Monthly15)
      v[k] = {std::string(k) + "-1", std::string(k) + "-2"};
  for (const char *k : Address)
    v[k] = {std::string("а") + k, std::string("б") + k};
  return v;
}

inline TValues Joined(TValues A, const TValues &B) {
  A.insert(B.begin(), B.end());
  return A;
}

inline TValues Declaration13() {
  TValues v = Joined(Common(), Pages(true));
  v.insert({{"Ф_Рео", {"5"}},
            {"Ф_РеоИНН", {"7701234567"}},
            {"Ф_РеоКПП", {"770101001"}},
            {"Ф_ПЮЛ", {"1"}}});
  return v;
}
inline TValues Declaration15() {
  TValues v = Joined(Common(), Pages(false));
  v.insert({{"Ф_Ре", {"6"}},
            {"Ф_РеИНН", {"7701234567"}},
            {"Ф_РеКПП", {"770101001"}},
            {"Ф_Птип", {"1"}},
            {"Ф_ПЪ", {"1"}}});
  return v;
}
inline TValues Declaration16() {
  TValues v = Declaration15();
  v["П2_%"] = {"7.5", " "};
  return v;
}

// The 2017 and 2018 forms: the 2016 keys and the cash registers of Section 3, two of them.
inline TValues Declaration17() {
  TValues v = Declaration16();
  for (const char *k : {"П3_ККТ", "П3_ККТ1", "П3_ККТ2", "П3_ККТ3"})
    v[k] = {std::string(k) + "-1", std::string(k) + "-2"};
  return v;
}

inline TValues Flagged(TValues V) {
  V["~ПЕРЕРАСЧЕТ!"] = {"1"};
  return V;
}

// 2017 to 2018 and back: the first cash register's line goes.
inline TValues KktFirstDropped(TValues V) {
  for (const char *k : {"П3_ККТ", "П3_ККТ1", "П3_ККТ2", "П3_ККТ3"})
    V[k].erase(V[k].begin());
  return Flagged(V);
}

// A 2010 declaration of one page, its keys numbered by page, and Section 3 of the 2010 form.
inline TValues Declaration10() {
  TValues v = {{"Ф_ИНН", {"7707083893"}},
               {"Ф_Л", {"1"}},
               {"Д_Г", {"2010"}},
               {"Д_П", {"21"}},
               {"Д_Д", {"20100420"}},
               {"Д_Н", {"0"}},
               {"П2Ч", {"1"}},
               {"П1_020", {"18210502010021000110"}}};
  const std::pair<const char *, const char *> page[] = {{"10", "01"},
                                                        {"30", "45382000"},
                                                        {"40", "7500"},
                                                        {"501", "10"},
                                                        {"503", "2"},
                                                        {"601", "11"},
                                                        {"603", "3"},
                                                        {"701", "12"},
                                                        {"703", "4"},
                                                        {"80", "1.295"},
                                                        {"90", "0.8"},
                                                        {"100", "60000"},
                                                        {"110", "9000"},
                                                        {"200", "643"},
                                                        {"201", "141400"},
                                                        {"202", "50"},
                                                        {"203", "Красногорский район"},
                                                        {"204", "Химки г"},
                                                        {"205", "Ромашково п"},
                                                        {"206", "Лесная ул"},
                                                        {"207", "5"},
                                                        {"208", "2"},
                                                        {"209", "7"}};
  for (const auto &[suffix, value] : page)
    v[std::string("П2_0_") + suffix] = {value};
  for (const char *k : {"П3_10", "П3_20", "П3_30", "П3_40", "П3_50", "П3_60"})
    v[k] = {std::string(k) + "-0"};
  return v;
}

// 2010 to 2009: K1 of 2009 on every page, Section 3 of 2010 gone.
inline TValues To2009(TValues V) {
  V["П2_0_80"] = {"1.148"};
  for (const char *k : {"П3_10", "П3_20", "П3_30", "П3_40", "П3_50", "П3_60"})
    V.erase(k);
  V["~ПЕРЕРАСЧЕТ!"] = {"1"};
  return V;
}

// 2010 to 2012: the payer's kind under its 2012 name, the page under the 2012 keys (the
// months' physical indicators, K1 of 2012, the address parts split into name and kind, empty
// ones as a blank), the page count and Section 3 of 2010 gone.
inline TValues To2012(TValues V) {
  V["Ф_Тип"] = V["Ф_Л"];
  V.erase("Ф_Л");
  const auto old = [&V](const char *Suffix) { return V.at(std::string("П2_0_") + Suffix)[0]; };
  const TValues page = {{"П2_010", {old("10")}},
                        {"П2_015", {" "}},
                        {"П2_030", {old("30")}},
                        {"П2_040", {old("40")}},
                        {"П2_050", {old("503")}},
                        {"П2_060", {old("603")}},
                        {"П2_070", {old("703")}},
                        {"П2_080", {"1.4942"}},
                        {"П2_090", {old("90")}},
                        {"П2_100", {old("100")}},
                        {"П2_110", {old("110")}},
                        {"П2_РС", {old("200")}},
                        {"П2_РСН", {" "}},
                        {"П2_РИ", {old("201")}},
                        {"П2_РР", {old("202")}},
                        {"П2_РРН", {" "}},
                        {"П2_РРС", {" "}},
                        {"П2_РЙ", {" "}},
                        {"П2_РЙН", {"Красногорский"}},
                        {"П2_РЙС", {"район"}},
                        {"П2_РГ", {" "}},
                        {"П2_РГН", {"Химки"}},
                        {"П2_РГС", {"г"}},
                        {"П2_РП", {" "}},
                        {"П2_РПН", {"Ромашково"}},
                        {"П2_РПС", {"п"}},
                        {"П2_РУ", {" "}},
                        {"П2_РУН", {"Лесная"}},
                        {"П2_РУС", {"ул"}},
                        {"П2_РД", {old("207")}},
                        {"П2_РО", {old("208")}},
                        {"П2_РК", {old("209")}}};
  std::erase_if(V, [](const auto &I) { return I.first.starts_with("П2_0_"); });
  V.insert(page.begin(), page.end());
  for (const char *k : {"П2Ч", "П3_10", "П3_20", "П3_30", "П3_40", "П3_50", "П3_60"})
    V.erase(k);
  V["~ПЕРЕРАСЧЕТ!"] = {"1"};
  return V;
}

inline std::string Trimmed(const std::string &S) {
  const size_t b = S.find_first_not_of(' '), e = S.find_last_not_of(' ');
  return b == std::string::npos ? "" : S.substr(b, e - b + 1);
}

inline void Drop(TValues &V, std::initializer_list<const char *> Keys) {
  for (const char *k : Keys)
    V.erase(k);
}

// 2013 to 2015: the signer's codes of the 2015 form, the reorganisation's code and numbers under
// the 2015 keys, the pages under their 2015 names (trimmed), the OKUN codes, Section 3 and line
// 010 of Section 1 dropped.
inline TValues To2015(TValues V) {
  V["Ф_Птип"] = {"1"};
  V["Ф_ПЪ"] = {"1"};
  Drop(V, {"Ф_ПЮЛ", "Ф_ПФЛ"});
  V["Ф_Ре"] = V["Ф_Рео"];
  V["Ф_РеИНН"] = V["Ф_РеоИНН"];
  V["Ф_РеКПП"] = V["Ф_РеоКПП"];
  for (const auto &[k13, k15] : Page13To15) {
    for (const std::string &item : V[k13])
      V[k15].push_back(Trimmed(item));
    V.erase(k13);
  }
  V.erase("П2_015");
  for (const char *k : Section3Dropped)
    V.erase(k);
  V["~ПЕРЕРАСЧЕТ!"] = {"1"};
  return V;
}

// 2015 to 2013: back again; the monthly bases dropped.
inline TValues To2013(TValues V) {
  Drop(V, {"Ф_Птип", "Ф_ПЪ", "Ф_ПФЛ"});
  V["Ф_ПЮЛ"] = {"1"};
  V["Ф_Рео"] = V["Ф_Ре"];
  V["Ф_РеоИНН"] = V["Ф_РеИНН"];
  V["Ф_РеоКПП"] = V["Ф_РеКПП"];
  for (const auto &[k13, k15] : Page13To15) {
    for (const std::string &item : V[k15])
      V[k13].push_back(Trimmed(item));
    V.erase(k15);
  }
  for (const char *k : Monthly15)
    V.erase(k);
  for (const char *k : Section3Dropped)
    V.erase(k);
  V["~ПЕРЕРАСЧЕТ!"] = {"1"};
  return V;
}

} // namespace envdkinddecls

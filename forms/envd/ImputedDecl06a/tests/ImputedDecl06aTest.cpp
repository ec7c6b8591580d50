// The 2006 form's tables over the family's units: its Section 2 sheet against the 2007 one, and
// its flat file 3.00004's lines.
#include "forms/envd/ImputedDecl06a/Edition.h"
#include "forms/envd/ImputedDecl07a/Edition.h"
#include "forms/envd/common/D060Sheets.h"
#include "framework/storage/LxBase.h"

#include <gtest/gtest.h>

namespace {

using namespace envd;
using TList = std::vector<std::string>;

// Activities, base yields and indicators; the monthly bases and the tax to even; the quarter's
// months from any month row; OKATO to 11.
TEST(ImputedDecl06aSheet, Reactions) {
  TFormD060Sheet window(nullptr, "");
  TEFColLi_D060_2Of2008 s(window.PanelMain, window, imputeddecl06a::Sheet2);
  TLxBase record;
  record.FieldSet("П2_0_10", "1");
  record.FieldSet("П2_0_40", "999");
  s.RowsLoad(record, 0);
  EXPECT_EQ(s.Value(s8Activity) + " " + s.Value(s8Base), "01 7500");
  std::string comment;
  s.RowCommentGet(s8Value2, comment);
  EXPECT_EQ(comment, "Количество работников, включая индивидуального предпринимателя");
  s.RowSet(s8Activity, "16");
  s.RowCommentGet(s8Value1, comment);
  EXPECT_EQ(s.Value(s8Base) + " " + comment,
            "6000 Количество торговых мест, переданных во временное владение или пользование "
            "другим хозяйствующим субъектам");
  s.RowSet(s8Activity, "17");
  EXPECT_EQ(s.Value(s8Activity) + "|" + s.Value(s8Base), "17|");
  // Base yield 50, K1 1, K2 0.25: 12.5 goes to 12, 37.5 to 38.
  s.CellSet(3, s8Base, "50");
  s.RowSet(s8K2, "0.25");
  const struct { const char *Indicator, *Base; } bases[] = {{"1", "12"}, {"3", "38"}, {"", "0"}};
  for (const auto &b : bases) {
    s.RowSet(s8Value1, b.Indicator);
    EXPECT_EQ(s.Value(s8Base1), b.Base) << b.Indicator;
  }
  for (auto [base, tax] : {std::pair{"30", "4"}, {"10", "2"}, {"27000", "4050"}}) {
    s.RowSet(s8TaxBase, base);
    EXPECT_EQ(s.Value(s8Tax), tax) << base;
  }
  s.RowSet(s8BaseMonth3, "05");
  std::string months;
  for (int m : {s8Month1, s8Month2, s8Month3, s8BaseMonth1, s8BaseMonth2, s8BaseMonth3})
    months += s.Value(m);
  EXPECT_EQ(months, "040506040506");
  s.RowSet(s8Okato, "45");
  EXPECT_EQ(s.Value(s8Okato), "45000000000");
}

// What the 2006 sheet does otherwise than the 2007 one over the same activities: an emptied K1
// stays empty (the user's), and no K2 calculator's values are read or kept.
TEST(ImputedDecl06aSheet, K1AndCalculatorBy2006) {
  const struct {
    const char *Name;
    const TD060Sheet0708Edition &Edition;
    const char *K1Default, *K1Emptied, *Kept;
  } rows[] = {{"ImputedDecl06a", imputeddecl06a::Sheet2, "1", "", ""},
              {"ImputedDecl07a", imputeddecl07a::Sheet2, "1.096", "1.096", "12"}};
  for (const auto &r : rows) {
    SCOPED_TRACE(r.Name);
    TFormD060Sheet window(nullptr, "");
    TEFColLi_D060_2Of2008 s(window.PanelMain, window, r.Edition);
    TLxBase record;
    record.FieldSet("П2_0_Мес1", "12");
    s.RowsLoad(record, 0);
    EXPECT_EQ(s.Value(s8K1) + " " + s.Value(s8K2) + " " + s.Value(2),
              std::string(r.K1Default) + " 1 643");
    EXPECT_EQ(s.Value(s8Activity) + s.Value(s8Base) + "|" + s.Value(s8TaxBase) + s.Value(s8Tax),
              "|00");
    s.RowSet(s8K1, "");
    EXPECT_EQ(s.Value(s8K1), r.K1Emptied);
    TLxBase saved;
    s.RowsSave(saved, 0);
    EXPECT_EQ(saved.FieldGet("П2_0_Мес1", ""), r.Kept);
  }
}

// The values of an organisation's declaration with one sheet and one tax sheet, rows by number.
TD060Of2008Values Organisation() {
  TD060Of2008Values v;
  v.Sender = {"1",
              "7707",
              "ИФНС России № 7 по г. Москве",
              "ООО Ромашка",
              "",
              "",
              "",
              "7707083893",
              "770701001",
              "1027700132195",
              "",
              "",
              "",
              "",
              "",
              "495-1234567",
              "",
              "Петров",
              "Пётр",
              "Ильич",
              "Сидорова",
              "Анна",
              "Петровна",
              "495-1234567",
              "7701"};
  v.Desc = {"5",
            "20.04.2006",
            "1",
            "",
            "3",
            "01",
            "",
            "1",
            "1152016",
            "НАЛОГОВАЯ ДЕКЛАРАЦИЯ",
            "3.00004",
            "17.01.2006",
            "19.12.2006",
            "7707083893**77070100120060420101500",
            "7707083893**770701001200600000005",
            "ОТЧЕТНОСТЬНП",
            "383",
            "3.00",
            "1",
            "32",
            "ТОЛМ: ЕНВД ДЕКЛАРАЦИЯ (2006) (2008.09.03)"};
  v.Kbk = "18210502000021000110";
  std::vector<std::string> sheet(30);
  for (auto [row, value] : {std::pair<int, const char *>{0, "01"},
                            {2, "643"},
                            {6, "Москва"},
                            {12, "45286560000"},
                            {13, "7500"},
                            {22, "45000"},
                            {29, "6750"}})
    sheet[size_t(row)] = value;
  v.Sheets.push_back(sheet);
  v.R3 = {"6750", "1000", "0", "1000", "5750"};
  v.Tax.push_back({{"45286560000", "5750"}, {"45286560000", "45000", "45000", "5750"}});
  v.Year = "2006";
  return v;
}

std::string Text(const fns::TFlatContent &C) {
  std::string text;
  for (const std::string &line : fns::FlatLines(*C.Table, C.Data, false))
    text += line + "\n";
  return text;
}

// 3.00004's own lines: the sender's post and name always for an organisation, its OGRN, head and
// chief accountant after the block's end, no representative; an entrepreneur's OGRNIP and no
// head; the quarter as held; the names from the receiving and the administering office.
TEST(ImputedDecl06aFile, Lines) {
  const auto has = [](const std::string &Text, const std::string &Part) {
    return Text.find(Part) != std::string::npos;
  };
  TD060Of2008Values v = Organisation();
  fns::TFlatContent c = D060FlatContent06(v);
  std::string text = Text(c);
  EXPECT_TRUE(has(text, "\nКолДок:1\nНаимОтпрЮЛ:ООО Ромашка\nТелОтпр:495-1234567\n"
                        "ДолжнОтпр:\nФИООтпр:,,\n@@@\n"))
      << text;
  EXPECT_TRUE(has(text, "\n###\nНаимЮЛПол:ООО Ромашка\nИННЮЛ:7707083893\nКППЮЛ:770701001\n"
                        "ОГРН:1027700132195\nТелНП:495-1234567\n###\nФИОРук:Петров,Пётр,Ильич\n"
                        "ФИОБух:Сидорова,Анна,Петровна\n###\nПризФОтч:1\n"));
  EXPECT_TRUE(has(text, "\nПериодВерОтч:17.01.2006,19.12.2006\nПризВидДок:1\nПризПериодОтч:3\n"
                        "НомерПериодОтч:01\nГодПериодОтч:2006\n"));
  EXPECT_TRUE(has(text, "\nП000020002000:643,,,,Москва,,,,,\n"));
  EXPECT_TRUE(has(text, "\nП000310004003:5750\n###\n@@@\n===\n"));
  EXPECT_FALSE(has(text, "УпПред") || has(text, "ОКВЭД") || has(text, "EmailОтпр"));
  EXPECT_EQ(fns::FlatFullName(c.Names), "O7707083893_770701001_77017707_06_00000005.txt");
  EXPECT_EQ(fns::FlatShortName(c.Names), "O7707083893_770701001_06_000005.txt");

  v.Sender[0] = "2";
  for (auto [row, value] : {std::pair<size_t, const char *>{4, "Иванов"},
                            {5, "Иван"},
                            {7, "500100732259"},
                            {10, "304500135600231"},
                            {11, "Иванов"},
                            {16, "ivanov@mail.ru"}})
    v.Sender[row] = value;
  v.Tax.clear();
  c = D060FlatContent06(v);
  text = Text(c);
  EXPECT_TRUE(
      has(text, "\nФИООтпрФЛ:Иванов,,\nТелОтпр:495-1234567\nEmailОтпр:ivanov@mail.ru\n@@@\n"))
      << text;
  EXPECT_TRUE(has(text, "\n###\nФИО:Иванов,Иван,\nИННФЛ:500100732259\nОГРНИП:304500135600231\n"
                        "ТелНП:495-1234567\n###\nПризФОтч:1\n"));
  EXPECT_TRUE(has(text, ":18210502000021000110\n###\nП000020001000:01\n"));
  EXPECT_FALSE(has(text, "ФИОРук") || has(text, "ДолжнОтпр") || has(text, "П00031"));
  EXPECT_EQ(fns::FlatShortName(c.Names), "O500100732259_06_000005.txt");
}

} // namespace

// The pack's printed documents read back through LibreOffice: the SZV-6-1 and SZV-6-4 forms
// after the list of insured persons (a line without a readable card named, not printed), the
// SZV-6-2 register in its two layouts, the debt statement, the sums for the RSV-1 calculation
// and the pack statement; and the marks of the forms by the calculation's year and the pack.
#include "forms/pfr/common/legacy/PechLib13.h"
#include "forms/pfr/common/legacy/tests/LegacyFixture.h"
#include "forms/pfr/common/legacy/tests/PrintListFixture.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxLog.h"
#include "platform/os/OsPath.h"
#include "testkit/Office.h"

#include <gtest/gtest.h>
#include <map>

namespace pfrlegacy::test {
namespace {

// Lines of the list: columns 2 to 5, 9 and 13, and the card behind each (empty: none).
struct TLine {
  std::string Surname, Name, Patronymic, Snils, InsDebt, FundDebt;
  TCardItems Card;
};

TPrintList ListOf(const std::vector<TLine> &Lines) {
  TPrintList list;
  list.Lines = int(Lines.size());
  list.Cell = [&Lines](int Line, int Col) {
    const TLine &l = Lines[size_t(Line)];
    const std::map<int, std::string> cells = {{2, l.Surname}, {3, l.Name},    {4, l.Patronymic},
                                              {5, l.Snils},   {9, l.InsDebt}, {13, l.FundDebt}};
    const auto it = cells.find(Col);
    return it == cells.end() ? std::string() : it->second;
  };
  list.CardRead = [&Lines](int Line, TLxBInfo &Card) {
    const TCardItems &items = Lines[size_t(Line)].Card;
    for (const auto &[k, v] : items)
      Card.ItemAdd(k, v);
    return !items.empty();
  };
  list.Total = [](int Col) { return Col == 9 ? std::string("1500.00") : std::string("-5.00"); };
  return list;
}

using TRow = TPrintRow;

// How often Part stands in Text.
size_t Count(const std::string &Text, const std::string &Part) {
  size_t n = 0;
  for (size_t at = Text.find(Part); at != std::string::npos; at = Text.find(Part, at + 1))
    ++n;
  return n;
}
// The text from From up to To (both must stand in Text).
std::string Between(const std::string &Text, const std::string &From, const std::string &To,
                    size_t Start = 0) {
  const size_t a = Text.find(From, Start);
  const size_t b = a == std::string::npos ? a : Text.find(To, a);
  return b == std::string::npos ? "<missing>" : Text.substr(a + From.size(), b - a - From.size());
}

class PechLib13Test : public WindowTest {
protected:
  TTestEdition Edition;
  TSpisUse Use;
  PechLib13Test() {
    pfr::TPfrReport &r = Edition.Values;
    ReportFill(r);
    r.ReportFirmName = "ООО {Ромашка}";
    r.ReportBossJob = "Директор";
    r.ReportBossName0 = "Петров";
    r.ReportBossName1 = "Пётр";
    Use.PackKind = 1;
    PackPeriodSet(Use, "2012", "12");
  }
  std::string Printed(const std::function<void(TRtfPage &)> &Write) {
    return TOffice::Text(Written(Write));
  }
  // The file Write wrote.
  std::string Written(const std::function<void(TRtfPage &)> &Write) {
    const std::string file = Edition.PathJob() + "0007SZV6.rtf";
    TLxFile f;
    f.FileNameSet(file);
    f.Rewrite();
    f.Open();
    TRtfPage page(f);
    Write(page);
    f.Close();
    EXPECT_TRUE(f.Error.Ok());
    return file;
  }
};

TEST_F(PechLib13Test, TheFormsFollowTheListAndALineWithoutACardIsNamed) {
  const std::vector<TLine> lines = {
      {"Иванов",
       "Иван",
       "Иванович",
       "112-233-445 95",
       "",
       "",
       {{"ФАМ", "Иванов"},
        {"ИМЯ", "Иван"},
        {"ОТЧ", "Иванович"},
        {"СРН", "112-233-445 95"},
        {"ССЧ", " 1000.5 "},
        {"УСЧ", "500.00"},
        {"РИ", "123456"},
        {"РГН", "Москва"},
        {"РГС", "г"},
        {"РД", "5"},
        {"С1", "20120101"},
        {"С2", ""},
        {"СТ", "РКС"}}},
      {"Без", "Карточки", "", "000-000-000 00", "", "", {}},
  };
  std::vector<int> unread;
  const std::string text = Printed([&](TRtfPage &Page) {
    SZV6CardsRtfWrite(Page, Edition, Use, ListOf(lines), "НР",
                      ReportMarksOf(Edition, "корректирующие", Use), unread);
  });
  EXPECT_EQ(unread, std::vector<int>{2});
  for (const char *part : {"Список застрахованных лиц", "ООО {Ромашка}", "Иванов Иван Иванович",
                           "Без Карточки", "Форма СЗВ-6-1", "087-001-000001", "112-233-445 95",
                           "1000.5", "500.00", "123456, г Москва, Д. 5", "01.10.2012", "31.12.2012",
                           "РКС", "Петров П..", "Петров Пётр", "НР"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  // One form only: the line without a card has none.
  EXPECT_EQ(text.find("Форма СЗВ-6-1"), text.rfind("Форма СЗВ-6-1"));
  EXPECT_EQ(text.find("01.01.2012"), std::string::npos); // clipped to the pack's period
  // The list's sheet, then the one form on a sheet of its own.
  EXPECT_EQ(TOffice::Sheets(Edition.PathJob() + "0007SZV6.rtf"), 2);
  // The layout: Arial; the person's address at 8 pt, the sums at 9 pt right-aligned; the
  // periods' cells centred.
  const std::string flat = TOffice::Flat(Edition.PathJob() + "0007SZV6.rtf");
  EXPECT_TRUE(OfficeRunStyled(flat, "Форма СЗВ-6-1", "style:font-name=\"Arial\""));
  EXPECT_TRUE(OfficeRunStyled(flat, "123456, г Москва, Д. 5", "fo:font-size=\"8pt\""));
  EXPECT_TRUE(OfficeRunStyled(flat, "1000.5", "fo:font-size=\"9pt\""));
  EXPECT_TRUE(OfficeRunStyled(flat, "1000.5", "fo:text-align=\"end\""));
  EXPECT_TRUE(OfficeRunStyled(flat, "РКС", "fo:text-align=\"center\""));
  // The person table's first three heads and the period table's first five stand merged down
  // over their second head row; the period heads break where the form breaks them.
  EXPECT_EQ(Count(flat, "table:number-rows-spanned=\"2\""), 8u);
  for (const char *head : {"Начало периода с\n(дд.мм.гггг)", "Конец периода\nпо (дд.мм.гггг)",
                           "Территориальные условия\n(код)"})
    EXPECT_NE(text.find(head), std::string::npos) << head;
  // The person's name and the sums in 9 points, the insurance number and the address in 8, all
  // bold; the two head rows of the person table and of the period table kept together.
  const std::string rtf = FileBytes(Edition.PathJob() + "0007SZV6.rtf");
  const auto run = [&rtf](const std::string &Text) {
    const size_t at = rtf.find(Text, rtf.find("Фамилия, Имя, Отчество"));
    return at == std::string::npos ? "missing"
                                   : rtf.substr(rtf.rfind('{', at), at - rtf.rfind('{', at));
  };
  for (const auto &[value, format] : {std::pair{"Иванов Иван Иванович", "\\b\\f1\\fs18"},
                                      {"112-233-445 95", "\\b\\f1\\fs16"},
                                      {"123456, г Москва, Д. 5", "\\b\\f1\\fs16"},
                                      {"1000.5", "\\b\\f1\\fs18"}})
    EXPECT_NE(run(value).find(format), std::string::npos) << value << ": " << run(value);
  const auto row = [&rtf](const std::string &Text) {
    const size_t at = rtf.find(Text, rtf.find("Сведения о застрахованном лице:"));
    return at == std::string::npos
               ? "missing"
               : rtf.substr(rtf.rfind("\\trowd", at), at - rtf.rfind("\\trowd", at));
  };
  // The correction's frame opens with a row of 2 points.
  const size_t top = rtf.find("\\trowd", rtf.find("- исходная"));
  const std::string frameTop = rtf.substr(top, rtf.find("\\row", top) - top);
  EXPECT_EQ(Count(frameTop, "\\fs4 "), 2u) << frameTop;
  EXPECT_EQ(frameTop.find("\\fs20"), std::string::npos) << frameTop;
  for (const char *first : {"Фамилия, Имя, Отчество", "№ п/п"})
    EXPECT_NE(row(first).find("\\trkeep\\trkeepfollow"), std::string::npos) << first;
  for (const char *second : {"Начислено", "основание (код)"}) {
    EXPECT_NE(row(second).find("\\trkeep"), std::string::npos) << second;
    EXPECT_EQ(row(second).find("\\trkeepfollow"), std::string::npos) << second;
  }
}

// A list of persons longer than its sheet keeps its head row on every sheet; a name without
// its first name keeps the blanks on both sides of it.
TEST_F(PechLib13Test, TheListOfPersonsHeadsEverySheetAndJoinsTheNamesByTheirBlanks) {
  std::vector<TLine> lines;
  for (int k = 1; k <= 90; ++k)
    lines.push_back(
        {"Фамилия" + std::to_string(k), k == 1 ? "" : "Имя", "Отчество", "", "", "", {}});
  std::vector<int> unread;
  const std::string file = Written([&](TRtfPage &Page) {
    SZV6CardsRtfWrite(Page, Edition, Use, ListOf(lines), "НР",
                      ReportMarksOf(Edition, "исходные", Use), unread);
  });
  const std::vector<TOfficeSheet> sheets = TOffice::SheetsRead(file);
  ASSERT_GE(sheets.size(), 2u);
  for (const TOfficeSheet &sheet : sheets)
    EXPECT_NE(sheet.Text.find("Фамилия имя отчество"), std::string::npos) << sheet.Text;
  EXPECT_NE(TOffice::Text(file).find("Фамилия1  Отчество"), std::string::npos);
}

// The debt statement: each name trimmed on its own before they are joined by one blank.
TEST_F(PechLib13Test, TheDebtStatementNamesThePeriodAndItsTotals) {
  const std::vector<TLine> lines = {
      {"Иванов  ", " Иван ", "Иванович", "112-233-445 95", "1500.00", "-5.00", {}},
      {"Петров", "", "Петрович", "", "", "", {}},
  };
  const std::string text =
      Printed([&](TRtfPage &Page) { DebtRtfWrite(Page, Edition, Use, ListOf(lines)); });
  for (const char *part :
       {"Задолженности на конец отчетного периода: 2012.12", "(Корректирующие в периоде: 2015.06)",
        "112-233-445 95", "Иванов Иван Иванович", "Петров  Петрович", "ИТОГО", "1500.00", "-5.00",
        "Директор"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  // The head framed and repeated on every sheet, the persons' rows underlined only, the total
  // row without lines.
  const std::string rtf =
      FileBytes(Written([&](TRtfPage &Page) { DebtRtfWrite(Page, Edition, Use, ListOf(lines)); }));
  std::vector<std::string> rows;
  for (size_t at = rtf.find("\\trowd"); at != std::string::npos; at = rtf.find("\\trowd", at + 1))
    if (const std::string def = rtf.substr(at, rtf.find("\\pard", at) - at);
        def.find("\\cellx8947") != std::string::npos)
      rows.push_back(def);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_NE(rows[0].find("\\trhdr"), std::string::npos);
  for (const std::string side : {"t", "l", "b", "r"}) {
    const std::string line = "\\clbrdr" + side + "\\brdrs";
    EXPECT_EQ(Count(rows[0], line), 5u) << line;
    for (size_t row : {1u, 2u})
      EXPECT_EQ(Count(rows[row], line), side == "b" ? 5u : 0u) << line;
    EXPECT_EQ(Count(rows[3], line), 0u) << line;
  }
}

// Each print's rows where its form measures them: the row's left edge and its cells' right
// edges, in twips from the margin (the forms' and the register's tables 57 left of it, the
// SZV-6-4 form's own rows 56, the lists' 108).
TEST_F(PechLib13Test, ThePrintsRowsStandAtTheFormsEdgesAndTheirDateLinesAreJustified) {
  PackPeriodSet(Use, "2012", "12");
  const TCardItems card = {{"ФАМ", "Иванов"},
                           {"СРН", "112-233-445 95"},
                           {"С1", "20121001"},
                           {"С2", "20121231"},
                           {"СДк", "23200000-1753б"}};
  const std::vector<TLine> lines = {{"Иванов", "Иван", "", "112-233-445 95", "1", "2", card}};
  const std::vector<TRow> rows = {{{{2, "Иванов"}}, card}};
  const std::vector<std::string> period = {"-57 28: 340 1649 2953 3860 4711 5795 7203 8138 9634",
                                           "-57 28: 340 1649 2953 3860 7203 8138 9634"};
  struct TCase {
    const char *Print;
    std::function<void(TRtfPage &, std::vector<int> &)> Write;
    std::vector<std::string> Rows;
  };
  const TCase cases[] = {
      {"SZV-6-1",
       [&](TRtfPage &Page, std::vector<int> &Unread) {
         SZV6CardsRtfWrite(Page, Edition, Use, ListOf(lines), "НР",
                           ReportMarksOf(Edition, "корректирующие", Use), Unread);
       },
       {"-108 28: 426 10081", "-57 28: 3544 6521 10065", "-57 28: 4536 9639",
        "-57 28: 1808 4344 5457 8611 9695", "-57 28: 1644 2948 4649 7143 9637",
        "-57 28: 1644 2948 4649 5896 7143 8390 9637", period[0], period[1],
        "-57 28: 3114 3248 8408 8542 9676"}},
      {"SZV-6-4",
       [&](TRtfPage &Page, std::vector<int> &Unread) {
         SZV64CardsRtfWrite(Page, Edition, Use, PrintListOfRows(rows), "НР",
                            ReportMarksOf(Edition, "исходные", Use, true), Unread);
       },
       // Its own rows 56 twips left of the margin, those of the SZV-6-1 form and its tables 57.
       {"-57 28: 4536 9639", "-57 28: 1808 4344 5457 8611 9695", "-56 28: 3118 9639",
        "-57 28: 555 3179 3929 9537", "-57 28: 3929 9537", "-57 28: 2794 9537",
        "-56 28: 1134 1417 3118 3402 4536 4819 5386 5670 7938 9072 9639",
        "-57 28: 77 361 2346 5465 5749 6996 7280 8431 8715 9169 9453 9663",
        "-57 28: 77 361 6315 9434 9663", "-56 28: 283 1701 1984 5103", "-56 28: 1701 6237",
        "-57 28: 2268 3969 9639", "-57 28: 2268 3969 6804 9639", "-57 28: 2268 5953 9639",
        "-57 28: 4820 9639", "-57 28: 2410 4820 7229 9639", period[0], period[1],
        "-57 28: 3114 3248 8408 8542 9676"}},
      {"SZV-6-2",
       [&](TRtfPage &Page, std::vector<int> &Unread) {
         SZV6ListRtfWrite(Page, Edition, Use, ListOf(lines), "НР",
                          ReportMarksOf(Edition, "корректирующие", Use), Unread);
       },
       {"-57 28: 7371 14629", "-57 28: 1683 4301 5423 13418 14511", "-57 28: 7365 14692",
        "-57 28: 3177 7365 8509 8738 10112 10341 11486 11715 12402 12631 14692",
        "-57 28: 77 318 7365 9350 10659 14692",
        "-57 28: 561 2602 4098 6196 7614 9032 10450 11868 13286 14704",
        "-57 28: 6196 7614 9032 10450 11868 13286 14704",
        "-57 28: 3062 3196 8356 8490 9624 14727"}},
      {"debts",
       [&](TRtfPage &Page, std::vector<int> &) { DebtRtfWrite(Page, Edition, Use, ListOf(lines)); },
       {"-108 28: 426 2127 7813 8947 10081", "-57 28: 3544 6521 10065"}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Print);
    std::vector<int> unread;
    const std::string file = Written([&](TRtfPage &Page) { c.Write(Page, unread); });
    const std::vector<std::string> places = RtfRowPlaces(FileBytes(file));
    for (const std::string &row : c.Rows)
      EXPECT_NE(std::find(places.begin(), places.end(), row), places.end())
          << row << "\n"
          << ::testing::PrintToString(places);
    // The head: the sixteen colours and white once more, the styles of the packs' prints.
    const std::string rtf = FileBytes(file);
    EXPECT_EQ(Count(rtf.substr(0, rtf.find("{\\stylesheet")), "\\red255\\green255\\blue255;"), 2u);
    for (const char *style : {" heading 3;}", " Plain Text;}"})
      EXPECT_NE(rtf.find(style), std::string::npos) << style;
    // The service-period rows keep 57 twips inside their cells' sides, the others the kit's.
    for (size_t at = rtf.find("\\trowd"); at != std::string::npos;
         at = rtf.find("\\trowd", at + 1)) {
      const std::string def = rtf.substr(at, rtf.find("\\pard", at) - at);
      const bool period = def.find("\\cellx340 ") != std::string::npos;
      EXPECT_EQ(def.find("\\trpaddl57\\trpaddr57") != std::string::npos, period) << def;
    }
    // The forms' and the register's date line under the signature, justified.
    if (std::string(c.Print) != "debts") {
      const size_t date = rtf.find("Дата __________________");
      ASSERT_NE(date, std::string::npos);
      const size_t par = rtf.rfind("\\pard", date);
      EXPECT_NE(rtf.substr(par, date - par).find("\\qj "), std::string::npos)
          << rtf.substr(par, date - par);
    }
  }
}

TEST_F(PechLib13Test, MarksOfTheCalculationYearAndThePack) {
  struct TCase {
    const char *Year, *Period, *Kind;
    std::vector<std::string> Expected; // Q1, Half, Nine, Year, Half2010, Year2010, I, K, O
  };
  const TCase cases[] = {
      {"2010", "06", "исходные", {" ", " ", " ", " ", "X", " ", "X", " ", " "}},
      {"2010", "09", "отменяющие", {" ", " ", " ", " ", " ", " ", " ", " ", "X"}},
      {"2015", "09", "корректирующие", {" ", " ", "X", " ", " ", " ", " ", "X", " "}},
  };
  for (const TCase &c : cases) {
    Edition.Values.ReportYear = c.Year;
    Edition.Values.ReportPeriod = c.Period;
    const TReportMarks m = ReportMarksOf(Edition, c.Kind, Use);
    EXPECT_EQ((std::vector<std::string>{m.Q1, m.Half, m.NineMonths, m.Year, m.Half2010, m.Year2010,
                                        m.Initial, m.Corrective, m.Cancelling}),
              c.Expected)
        << c.Year << c.Period;
    EXPECT_EQ(m.Corr[3], "X"); // the pack's period 12 is its fourth quarter
    EXPECT_EQ(m.CorrYear, "2012");
  }
}

TEST_F(PechLib13Test, Szv64FormsTakeTheContractFromTheCardOrThePackAndPrintTwoDecimals) {
  PackPeriodSet(Use, "2013", "3");
  Use.PackKind = 0;
  Use.PackContract = "трудовой";
  Use.CorrRegNumber = "087-001-000009"; // not printed for initial information
  const std::vector<TRow> rows = {
      {{{2, "Иванов"}, {3, "Иван"}},
       {{"ФАМ", "Иванов"},
        {"ИМЯ", "Иван"},
        {"СРН", "112-233-445 95"},
        {"Ч1", "1200.5"},
        {"УНЧ", "7"},
        {"С1", "20121201"},
        {"С2", ""},
        {"СТ", "РКС"},
        {"СДк", "12345"}}},
      {{{2, "Петров"}}, {{"ФАМ", "Петров"}, {"СРН", "123-456-789 64"}, {"ДГВ", "подряд"}}},
  };
  std::vector<int> unread;
  const std::string text = Printed([&](TRtfPage &Page) {
    SZV64CardsRtfWrite(Page, Edition, Use, PrintListOfRows(rows), "НР",
                       ReportMarksOf(Edition, "исходные", Use, true), unread);
  });
  EXPECT_TRUE(unread.empty());
  EXPECT_EQ(Count(text, "Форма СЗВ-6-4"), 2u);
  EXPECT_EQ(TextsMissingInOrder(text, {"Список застрахованных лиц", "Иванов Иван", "Петров",
                                       "Форма СЗВ-6-4", "087-001-000001", "112-233-445 95", "0.00",
                                       "1200.50", "7.00", "01.01.2013", "31.03.2013", "РКС",
                                       "12345", "Петров Пётр", "Форма СЗВ-6-4", "123-456-789 64"}),
            "");
  EXPECT_EQ(text.find("087-001-000009"), std::string::npos);
  EXPECT_EQ(text.find("01.12.2012"), std::string::npos); // clipped to the pack's quarter
  // The first card has no contract of its own: the pack's labour box; the second names
  // another contract: neither box.
  const std::string first = Between(text, "Договор (тип договора)", "Сведения о застрахованном");
  const std::string second = Between(text, "Договор (тип договора)", "Сведения о застрахованном",
                                     text.rfind("Форма СЗВ-6-4"));
  EXPECT_EQ(TextsMissingInOrder(first, {"Х", "- трудовой;", "- гражданско-правовой"}), "");
  EXPECT_EQ(second.find("Х"), std::string::npos) << second;
  // The list's sheet, then a sheet a form.
  EXPECT_EQ(TOffice::Sheets(Edition.PathJob() + "0007SZV6.rtf"), 3);
}

// A corrective SZV-6-4 form sets "I квартал" of its corrected period off at a right tab stop of
// 2977 twips in the caption's cell, as LibreOffice reads it.
TEST_F(PechLib13Test, Szv64FormsCorrectedPeriodStandsAtItsRightTabStop) {
  PackPeriodSet(Use, "2012", "12");
  const std::vector<TRow> rows = {
      {{{2, "Иванов"}}, {{"ФАМ", "Иванов"}, {"СРН", "112-233-445 95"}}}};
  std::vector<int> unread;
  const std::string file = Written([&](TRtfPage &Page) {
    SZV64CardsRtfWrite(Page, Edition, Use, PrintListOfRows(rows), "НР",
                       ReportMarksOf(Edition, "корректирующие", Use, true), unread);
  });
  const std::string flat = TOffice::Flat(file);
  const std::string caption = CpToQt("За отчетный период:").toStdString();
  const std::string tabbed = caption + "<text:tab/>" + CpToQt("I квартал").toStdString() + "<";
  const size_t at = flat.find(tabbed);
  ASSERT_NE(at, std::string::npos) << flat.substr(flat.find(caption), 100);
  const std::string key = "<text:p text:style-name=\"";
  const size_t name = flat.rfind(key, at) + key.size();
  const std::string style =
      "<style:style style:name=\"" + flat.substr(name, flat.find('"', name) - name) + "\"";
  const size_t def = flat.find(style);
  ASSERT_NE(def, std::string::npos) << style;
  const std::string body = flat.substr(def, flat.find("</style:style>", def) - def);
  // 2977 twips, the only stop of the paragraph.
  EXPECT_EQ(Count(body, "<style:tab-stop "), 1u) << body;
  EXPECT_NE(body.find("<style:tab-stop style:position=\"2.0673in\" style:type=\"right\"/>"),
            std::string::npos)
      << body;
}

// Each SZV-6-4 form logs its person: the personnel number, the insurance number and the name,
// each trimmed.
TEST_F(PechLib13Test, Szv64FormsLogTheirPersonsTrimmed) {
  const std::string log = Edition.PathLog();
  LogFileDefine(log, "", 0, 0);
  LogFileEnable();
  const std::vector<TRow> rows = {{{{2, "Иванов"}}, PaddedPerson}};
  std::vector<int> unread;
  Written([&](TRtfPage &Page) {
    SZV64CardsRtfWrite(Page, Edition, Use, PrintListOfRows(rows), "НР",
                       ReportMarksOf(Edition, "исходные", Use, true), unread);
  });
  const std::string text = LogTextRead(log);
  EXPECT_NE(text.find(" (15) \"112-233-445 95\" Иванов Иван Иванович\r\n"), std::string::npos)
      << text;
}

// The personal records of 2013: the pack's period is held against the report's as stored
// ("6" is not "06"), and the SZV-6-4 forms read an amount by its digits.
TEST_F(PechLib13Test, TheRecordsOf2013ComparePeriodsAsStoredAndReadAmountsByTheirDigits) {
  PackPeriodSet(Use, "2015", "6"); // the report's own year and half-year, stored unpadded
  const std::vector<TLine> lines = {{"Иванов", "Иван", "", "112-233-445 95", "1.00", "2.00", {}}};
  const auto debts = [&] {
    return Printed([&](TRtfPage &Page) { DebtRtfWrite(Page, Edition, Use, ListOf(lines)); });
  };
  EXPECT_EQ(debts().find("(Корректирующие в периоде:"), std::string::npos);
  Edition.Rules.PeriodLinePadded = false;
  EXPECT_NE(debts().find("(Корректирующие в периоде: 2015.06)"), std::string::npos);

  Edition.Rules.FormsNumRules = NumRulesDigits;
  Use.PackKind = 0;
  const std::vector<TRow> rows = {{{{2, "Иванов"}},
                                   {{"ФАМ", "Иванов"},
                                    {"ЧК", "12 345.678"},
                                    {"Ч1", "1 500.5"},
                                    {"Ч2", "1234,56"},
                                    {"Ч3", "0.005"},
                                    {"ССЧ", ""}}}};
  std::vector<int> unread;
  const std::string text = Printed([&](TRtfPage &Page) {
    SZV64CardsRtfWrite(Page, Edition, Use, PrintListOfRows(rows), "НР",
                       ReportMarksOf(Edition, "исходные", Use, true), unread);
  });
  EXPECT_EQ(TextsMissingInOrder(text, {"12345.68", "1500.50", "123456.00", "0.01"}), "");
  EXPECT_EQ(text.find("12.00"), std::string::npos);
}

TEST_F(PechLib13Test, ReportMarksOfAnSzv64Pack) {
  Use.PackContract = "гражданско-правовой";
  Use.CorrRegNumber = "087-001-000009";
  const TReportMarks initial = ReportMarksOf(Edition, "исходные", Use, true);
  // Unset information-type and contract marks are empty.
  EXPECT_EQ(initial.Corr, (std::array<std::string, 4>{}));
  EXPECT_EQ(initial.CorrYear + initial.CorrRegNumber, "");
  EXPECT_EQ(initial.Labour + "|" + initial.CivilLaw, "|X");
  EXPECT_EQ(initial.Initial + "|" + initial.Corrective + "|" + initial.Cancelling, "X||");
  const TReportMarks cancelling = ReportMarksOf(Edition, "отменяющие", Use, true);
  EXPECT_EQ(cancelling.Corr[3], "X");
  EXPECT_EQ(cancelling.CorrYear, "2012");
  EXPECT_EQ(cancelling.CorrRegNumber, "087-001-000009");
  EXPECT_EQ(cancelling.Initial + "|" + cancelling.Corrective + "|" + cancelling.Cancelling, "||X");
}

// A register of Persons persons, the third without a card.
std::vector<TRow> RegisterRows(int Persons) {
  std::vector<TRow> rows;
  for (int i = 0; i < Persons; ++i) {
    TRow r;
    if (i != 2)
      r.Card = {{"ФАМ", "Фамилия" + StrOfInt(i + 1)},
                {"СРН", "000-000-000 " + StrPadLeft(StrOfInt(i + 1), '0', 2)},
                {"ССЧ", "10.00"},
                {"РГН", "ТУЛА"},
                {"С1", "20121101"}};
    rows.push_back(r);
  }
  return rows;
}

TEST_F(PechLib13Test, TheRegisterSheetsByLayout) {
  struct TCase {
    int Persons;
    int Answer; // of the layout question; mrNone: none asked
    size_t Heads, Sheets;
  };
  const TCase cases[] = {
      {0, mrNone, 1, 1}, {5, mrNone, 1, 1}, {12, mrOK, 3, 3}, {12, mrCancel, 1, 2}};
  for (const TCase &c : cases) {
    const std::vector<TRow> rows = RegisterRows(c.Persons);
    if (c.Answer != mrNone)
      User().In("Внимание").Answer(c.Answer);
    std::vector<int> unread;
    const std::string text = Printed([&](TRtfPage &Page) {
      SZV6ListRtfWrite(Page, Edition, Use,
                       PrintListOfRows(rows, {{1, StrOfInt(c.Persons)}, {7, "110.00"}}), "НР",
                       ReportMarksOf(Edition, "корректирующие", Use), unread);
    });
    const std::string name = StrOfInt(c.Persons) + " persons, answer " + StrOfInt(c.Answer);
    EXPECT_EQ(User().Pending(), 0u) << name;
    EXPECT_EQ(Count(text, "РЕЕСТР"), c.Heads) << name;
    EXPECT_EQ(Count(text, "Страховые взносы за последние три месяца"), c.Sheets) << name;
    EXPECT_EQ(Count(text, "(должность)"), c.Sheets) << name;
    EXPECT_EQ(Count(text, "Всего по реестру:"), 1u) << name;
    EXPECT_EQ(TOffice::Sheets(Edition.PathJob() + "0007SZV6.rtf"), int(c.Sheets)) << name;
    EXPECT_EQ(unread, c.Persons >= 3 ? std::vector<int>{3} : std::vector<int>{}) << name;
    if (c.Persons == 12) {
      // The last person's row keeps its line number; the total follows the last sheet's rows.
      EXPECT_EQ(TextsMissingInOrder(text, {"Форма СЗВ-6-2", "087-001-000001", "НР", "Фамилия4",
                                           "000-000-000 04", "10.00", ", ТУЛА ,", "01.11.2012",
                                           "31.12.2012", "12", "Фамилия12",
                                           "Всего по реестру:", "110.00", "Петров Пётр"}),
                "")
          << name;
    }
  }
}

// The register's raw print: its two head rows whose first heads merge down kept together on
// one sheet, the third free; the date line under the signature justified.
TEST_F(PechLib13Test, TheRegisterKeepsItsMergedHeadRowsTogetherAndJustifiesTheDateLine) {
  std::vector<int> unread;
  const std::string rtf = FileBytes(Written([&](TRtfPage &Page) {
    SZV6ListRtfWrite(Page, Edition, Use, PrintListOfRows(RegisterRows(1), {{1, "1"}}), "НР",
                     ReportMarksOf(Edition, "исходные", Use), unread);
  }));
  std::vector<std::string> heads;
  for (size_t at = rtf.find("\\trowd"); at != std::string::npos; at = rtf.find("\\trowd", at + 1))
    if (const std::string def = rtf.substr(at, rtf.find("\\pard", at) - at);
        def.find("\\cellx14704") != std::string::npos)
      heads.push_back(def);
  ASSERT_GE(heads.size(), 3u);
  EXPECT_NE(heads[0].find("\\trkeepfollow"), std::string::npos) << heads[0];
  EXPECT_NE(heads[0].find("\\trkeep\\"), std::string::npos) << heads[0];
  EXPECT_NE(heads[1].find("\\trkeep"), std::string::npos) << heads[1];
  EXPECT_EQ(heads[1].find("\\trkeepfollow"), std::string::npos) << heads[1];
  EXPECT_EQ(heads[2].find("\\trkeep"), std::string::npos) << heads[2];
  const size_t tabs = rtf.find(std::string(9, '\t'));
  ASSERT_NE(tabs, std::string::npos);
  const size_t par = rtf.rfind("\\pard", tabs);
  const std::string start = rtf.substr(par, tabs - par);
  EXPECT_NE(start.find("\\qj"), std::string::npos) << start;
}

// The register's title is bold unless the edition sets it plain (the 2010 form); the
// requisites' captions stay plain either way.
TEST_F(PechLib13Test, TheRegisterTitleIsBoldByTheEdition) {
  for (const bool bold : {true, false}) {
    Edition.Rules.RegisterTitleBold = bold;
    std::vector<int> unread;
    const std::string file = Edition.PathJob() + "0007SZV6.rtf";
    Printed([&](TRtfPage &Page) {
      SZV6ListRtfWrite(Page, Edition, Use, PrintListOfRows(RegisterRows(1), {{1, "1"}}), "НР",
                       ReportMarksOf(Edition, "исходные", Use), unread);
    });
    const std::string flat = TOffice::Flat(file);
    EXPECT_EQ(OfficeRunBold(flat, "РЕЕСТР"), bold);
    EXPECT_EQ(OfficeRunBold(flat, "СВЕДЕНИЙ О НАЧИСЛЕННЫХ И УПЛАЧЕННЫХ СТРАХОВЫХ ВЗНОСАХ НА "
                                  "ОБЯЗАТЕЛЬНОЕ ПЕНСИОННОЕ СТРАХОВАНИЕ И СТРАХОВОМ СТАЖЕ "
                                  "ЗАСТРАХОВАННЫХ ЛИЦ"),
              bold);
    EXPECT_FALSE(OfficeRunBold(flat, "Регистрационный номер в ПФР"));
  }
}

TEST_F(PechLib13Test, RegisterAddressAndPeriod) {
  const struct {
    const char *Name;
    TCardItems Card;
    int32_t Kind;
    const char *Line;
  } cases[] = {
      {"all ten positions",
       {{"РСН", "РОССИЯ"},
        {"РИ", "301000"},
        {"РГН", "ТУЛА"},
        {"РГС", "Г"},
        {"РД", "5"},
        {"РК", "12"}},
       1,
       "РОССИЯ, 301000, , , ТУЛА Г, , , ДОМ 5, , КВ. 12"},
      {"a code alone still gives the separators", {{"РР", "71"}}, 0, ", , , , , , , , , "},
      {"a place without its abbreviation keeps its blank",
       {{"РГН", "ТУЛА"}},
       0,
       ", , , , ТУЛА , , , , , "},
      {"a cancelling pack prints none", {{"РСН", "РОССИЯ"}}, 2, ""},
      {"no address", {{"ФАМ", "Иванов"}}, 0, ""},
  };
  for (const auto &c : cases) {
    TLxBase card;
    for (const auto &[k, v] : c.Card)
      card.ItemAdd(k, v);
    EXPECT_EQ(RegisterAddressLine(card, c.Kind, true), c.Line) << c.Name;
  }
  // A period wholly outside the pack's period leaves both cells empty, the amounts printed.
  const std::vector<TRow> rows = {
      {{}, {{"ФАМ", "Раньше"}, {"ССЧ", "77.00"}, {"С1", "20120101"}, {"С2", "20120331"}}}};
  std::vector<int> unread;
  const std::string text = Printed([&](TRtfPage &Page) {
    SZV6ListRtfWrite(Page, Edition, Use, PrintListOfRows(rows), "НР",
                     ReportMarksOf(Edition, "корректирующие", Use), unread);
  });
  EXPECT_EQ(TextsMissingInOrder(text, {"Раньше", "77.00", "Всего по реестру:"}), "");
  for (const char *date : {"01.01.2012", "31.03.2012", "01.10.2012", "31.12.2012"})
    EXPECT_EQ(text.find(date), std::string::npos) << date;
  // A start held as blanks is a start all the same: clipped to the pack's beginning.
  const std::string blank = Printed([&](TRtfPage &Page) {
    SZV6ListRtfWrite(Page, Edition, Use,
                     PrintListOfRows({{{}, {{"ФАМ", "Пробел"}, {"С1", "  "}, {"С2", "20121130"}}}}),
                     "НР", ReportMarksOf(Edition, "корректирующие", Use), unread);
  });
  EXPECT_EQ(TextsMissingInOrder(blank, {"Пробел", "01.10.2012", "30.11.2012"}), "") << blank;
}

TEST_F(PechLib13Test, RsvSumsByBirthYearGroup) {
  const std::vector<TRow> rows = {
      {{}, {{"СНЧ", ""}, {"Ч1", "100.00"}, {"Ч2", "200.00"}, {"Ч3", "300.00"}}},
      {{}, {{"СНЧ", "0.00"}, {"ЧП", "5"}, {"Ч1", "50.00"}, {"Ч2", "0"}, {"Ч3", "1"}}},
      {{}, {}}, // no card: counts nowhere
  };
  for (const bool nova : {false, true}) {
    const std::string file = Written(
        [&](TRtfPage &Page) { RsvSumsRtfWrite(Page, Edition, PrintListOfRows(rows), nova); });
    const std::string text = TOffice::Text(file);
    // The SZV-6-1/6-2 lines centred; the SZV-6-4 warning justified with its first word bold
    // and its lines left; all Arial 12 pt.
    const std::string flat = TOffice::Flat(file);
    const char *const line = "1966 г.р. и старше (1 месяц): 150.00";
    EXPECT_EQ(OfficeRunStyled(flat, line, "fo:text-align=\"center\""), !nova);
    EXPECT_FALSE(OfficeRunStyled(flat, line, "fo:text-align=\"justify\""));
    EXPECT_FALSE(OfficeRunBold(flat, line));
    for (const char *run : {line, "Количество (3 месяц): 2", "ВНИМАНИЕ!"})
      if (nova || std::string_view(run) == line) {
        EXPECT_TRUE(OfficeRunStyled(flat, run, "style:font-name=\"Arial\"")) << run;
      }
    // 12 pt is the Normal style's size, which the reader does not repeat: read it in the RTF.
    const std::string rtf = FileBytes(file);
    EXPECT_NE(rtf.find("{\\f1\\fs24 1966 г.р. и старше (1 месяц): "), std::string::npos) << nova;
    EXPECT_EQ(rtf.find("{\\f1\\fs24 {\\b ВНИМАНИЕ!}") != std::string::npos, nova);
    if (nova) {
      EXPECT_TRUE(OfficeRunBold(flat, "ВНИМАНИЕ!"));
      EXPECT_TRUE(OfficeRunStyled(flat, "ВНИМАНИЕ!", "fo:text-align=\"justify\""));
      EXPECT_FALSE(OfficeRunStyled(flat, "Количество (3 месяц): 2", "fo:text-align=\"center\""));
      EXPECT_FALSE(OfficeRunBold(flat, "Количество (3 месяц): 2"));
    }
    EXPECT_EQ(TextsMissingInOrder(text, {"1966 г.р. и старше (1 месяц): 150.00",
                                         "1966 г.р. и старше (2 месяц): 200.00",
                                         "1966 г.р. и старше (3 месяц): 301.00"}),
              "")
        << nova;
    // Nobody of the younger group: nothing after its colons.
    EXPECT_EQ(StrTrim(Between(text, "1967 г.р. и моложе (1 месяц):", "\n")), "") << nova;
    EXPECT_EQ(text.find("ВНИМАНИЕ!") != std::string::npos, nova);
    EXPECT_EQ(TOffice::Sheets(Edition.PathJob() + "0007SZV6.rtf"), 1) << nova;
    if (nova) {
      EXPECT_EQ(TextsMissingInOrder(text, {"Количество (предыдущий): 1", "Количество (1 месяц): 2",
                                           "Количество (2 месяц): 1", "Количество (3 месяц): 2"}),
                "");
    }
  }
}

TEST_F(PechLib13Test, PackStatementTotalsReadableCardsAndPrintsPeriodsAsStored) {
  Edition.Values.ReportYearSet("2013");
  Edition.Values.ReportPeriodSet("3");
  Use.PackKind = 0;
  PackPeriodSet(Use, "2013", "3");
  const std::vector<TRow> rows = {
      {{{2, "Иванов"}, {3, "Иван"}, {5, "112-233-445 95"}, {7, "100.00"}, {14, "900.00"}},
       {{"ФАМ", "Иванов"}, {"С1", "20120101"}, {"С2", ""}, {"СТ", "РКС"}, {"СДк", "XYZ"}}},
      {{{2, "Безкарточки"}, {7, "50.00"}, {14, "1.00"}}, {}},
      // Every period is listed, a start after its end and one outside the pack's quarter too.
      {{{2, "Сидоров"}},
       {{"ФАМ", "Сидоров"}, {"С1", "20130301"}, {"С2", "20130201"}, {"СТ", "МКС"}}},
  };
  std::vector<std::string> told;
  const std::string text = Printed([&](TRtfPage &Page) {
    PackStatementRtfWrite(
        Page, Edition, Use, PrintListOfRows(rows), "00042",
        [&](int Line, int Lines) { told.push_back(StrOfInt(Line) + "/" + StrOfInt(Lines)); });
  });
  EXPECT_EQ(told, (std::vector<std::string>{"1/3", "2/3", "3/3", "0/0"}));
  EXPECT_EQ(TextsMissingInOrder(
                text, {"Ведомость отчетного периода: 2013.03 по пачке: 00042", "ООО {Ромашка}",
                       "N п/п", "Стаж", "Иванов Иван", "112-233-445 95", "900.00", "100.00",
                       "(01.01.2012-  .  .    )", "РКС", "XYZ", "Безкарточки", "50.00", "Сидоров",
                       "(01.03.2013-01.02.2013)", "МКС", "ИТОГО", "900.00", "100.00"}),
            "");
  EXPECT_EQ(text.find("в периоде:"), std::string::npos); // the calculation's own period
  EXPECT_EQ(text.find("901.00"), std::string::npos);     // the line without a card adds nothing
  EXPECT_EQ(text.find("150.00"), std::string::npos);
}

// The statement's cells of several lines: the sums of the payments left, centred and right;
// each part's accrued and paid in bold over its debt and balance, on the sides the form gives
// them; the total row in bold throughout; a period's codes at the cell's tab stop.
TEST_F(PechLib13Test, PackStatementLinesAlignedAndWeightedEachOnItsOwn) {
  Edition.Values.ReportYearSet("2013");
  Edition.Values.ReportPeriodSet("3");
  PackPeriodSet(Use, "2013", "3");
  const std::vector<std::pair<int, const char *>> sums = {
      {14, "1400.14"}, {15, "1500.15"}, {16, "1600.16"}, {6, "600.06"},
      {7, "700.07"},   {8, "800.08"},   {9, "900.09"},   {10, "1000.10"},
      {11, "1100.11"}, {12, "1200.12"}, {13, "1300.13"}};
  TRow one = {{{2, "Иванов"}, {5, "112-233-445 95"}},
              {{"ФАМ", "Иванов"}, {"С1", "20130101"}, {"С2", "20130331"}, {"СТ", "РКС"}}};
  TRow two = {{{2, "Петров"}}, {{"ФАМ", "Петров"}}};
  for (const auto &[column, value] : sums) {
    one.Cells[column] = value;
    two.Cells[column] = "1";
  }
  const std::string file = Written([&](TRtfPage &Page) {
    PackStatementRtfWrite(Page, Edition, Use, PrintListOfRows({one, two}), "7", {});
  });
  const std::string flat = TOffice::Flat(file);
  enum { L, C, R };
  struct TCase {
    const char *Text;
    int Align;
    bool Bold;
  };
  const TCase cases[] = {{"1400.14", L, false},
                         {"1500.15", C, false},
                         {"1600.16", R, false},
                         {"700.07", R, true},
                         {"600.06", L, false},
                         {"800.08", L, true},
                         {"900.09", R, false},
                         {"1100.11", R, true},
                         {"1000.10", L, false},
                         {"1200.12", L, true},
                         {"1300.13", R, false},
                         // The totals, one more by the second person.
                         {"1401.14", L, true},
                         {"1501.15", C, true},
                         {"1601.16", R, true},
                         {"701.07", R, true},
                         {"601.06", L, true},
                         {"801.08", L, true},
                         {"901.09", R, true},
                         {"1101.11", R, true},
                         {"1001.10", L, true},
                         {"1201.12", L, true},
                         {"1301.13", R, true},
                         {"ИТОГО", L, true},
                         {"Иванов", L, false}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(OfficeRunBold(flat, c.Text), c.Bold);
    EXPECT_EQ(OfficeRunStyled(flat, c.Text, "fo:text-align=\"center\""), c.Align == C);
    EXPECT_EQ(OfficeRunStyled(flat, c.Text, "fo:text-align=\"end\""), c.Align == R);
  }
  const std::string rtf = FileBytes(file);
  EXPECT_NE(rtf.find("\\tx1560"), std::string::npos);
  // The head, both persons and the total row: cells ending at the statement's column edges.
  for (const char *edge :
       {"\\cellx283 ", "\\cellx3402 ", "\\cellx4536 ", "\\cellx6804 ", "\\cellx7938 ",
        "\\cellx9072 ", "\\cellx10206 ", "\\cellx11340 ", "\\cellx15592 "})
    EXPECT_EQ(TextCount(rtf, edge), 4u) << edge;
  EXPECT_EQ(TextCount(rtf, "\\trleft-56"), 4u);
  EXPECT_NE(rtf.find("(01.01.2013-31.03.2013)\\tab РКС"), std::string::npos);
  // The names each trimmed and joined by blanks: a person without first name and patronymic
  // keeps both blanks.
  EXPECT_NE(rtf.find("Иванов  \\cell"), std::string::npos);
  EXPECT_EQ(TOffice::Sheets(file), 1);
}

// Long packs run over their sheets: the debt statement of 150 persons, every third with a name
// that takes two lines (its head at the top of every sheet, each sheet as many rows as it holds)
// and the pack statement of 100 persons with two periods each (its head once, its rows free to
// run on to the next sheet); the persons in the order shown, every sheet but the last filled,
// the total row after the last person.
TEST_F(PechLib13Test, LongStatementsFillTheirSheets) {
  std::vector<TLine> debts;
  std::vector<TRow> persons;
  std::vector<std::string> debtNames, personNames, periods;
  for (int n = 1; n <= 150; ++n) {
    const std::string three = StrPadLeft(StrOfInt(n), '0', 3);
    const std::string snils = "100-200-" + three + " 00";
    const std::string first = n % 3 ? "Имя" : "Имя-Длинноеимякотороенепомещаетсявстрокуодной";
    const std::string last = n % 3 ? "Отчество" : "Отчество-Длинноеотчествоещеоднострочное";
    debts.push_back({"Фамилия" + three, first, last, snils, "10.00", "1.00", {}});
    debtNames.push_back("Фамилия" + three);
    if (n > 100)
      continue;
    const std::string day = YMDPlusDays("20130101", n - 1, "");
    const std::string shown = YMDToDateText(day, "");
    persons.push_back({{{2, "Фамилия" + three},
                        {3, "Имя"},
                        {4, "Отчество"},
                        {5, snils},
                        {7, "100.00"},
                        {14, "900.00"}},
                       {{"ФАМ", "Фамилия" + three},
                        {"С1", "20130101"},
                        {"С2", day},
                        {"СТ", "РКС"},
                        {"С1", day},
                        {"С2", "20131231"},
                        {"СТ", "МКС"}}});
    personNames.push_back("Фамилия" + three + " Имя Отчество");
    periods.insert(periods.end(), {"(01.01.2013-" + shown + ")", "(" + shown + "-31.12.2013)"});
  }
  // The persons in order over the sheets, every sheet but the last filled to within a row of
  // its bottom margin, Head on each sheet or on the first only.
  const auto flowFault = [](const std::vector<TOfficeSheet> &Sheets,
                            const std::vector<std::string> &Names, const std::string &Head,
                            bool HeadOnEach, int Margin, int Row) {
    std::string all, fault;
    for (size_t s = 0; s < Sheets.size(); ++s) {
      all += Sheets[s].Text;
      if (TextCount(Sheets[s].Text, Head) != (HeadOnEach || s == 0 ? 1u : 0u))
        fault += " head on sheet " + StrOfInt(int32_t(s + 1));
      if (s + 1 < Sheets.size() && Sheets[s].Room > Margin + Row)
        fault += " sheet " + StrOfInt(int32_t(s + 1)) + " room " + StrOfInt(Sheets[s].Room);
    }
    return fault + TextsMissingInOrder(all, Names);
  };
  const std::string debt =
      Written([&](TRtfPage &Page) { DebtRtfWrite(Page, Edition, Use, ListOf(debts)); });
  std::vector<TOfficeSheet> sheets = TOffice::SheetsRead(debt);
  ASSERT_GE(sheets.size(), 3u);
  EXPECT_EQ(TextsMissingInOrder(sheets[0].Text, {"Задолженности на конец отчетного периода",
                                                 "Фамилия имя отчество", "Фамилия001"}),
            "");
  EXPECT_EQ(flowFault(sheets, debtNames, "Фамилия имя отчество", true, 1134, 700), "");
  EXPECT_EQ(TextsMissingInOrder(sheets.back().Text, {"ИТОГО", "1500.00", "Директор"}), "");

  const std::string statement = Written([&](TRtfPage &Page) {
    PackStatementRtfWrite(Page, Edition, Use, PrintListOfRows(persons), "00042", {});
  });
  EXPECT_EQ(statement.find("\\trkeep"), std::string::npos);
  sheets = TOffice::SheetsRead(statement);
  ASSERT_GE(sheets.size(), 3u);
  EXPECT_EQ(TextsMissingInOrder(sheets[0].Text,
                                {"Ведомость отчетного периода", "Накопительная", "Фамилия001"}),
            "");
  EXPECT_EQ(flowFault(sheets, personNames, "Накопительная", false, 567, 600), "");
  std::string all;
  for (const TOfficeSheet &sheet : sheets)
    all += sheet.Text;
  for (const std::string &period : periods)
    EXPECT_EQ(TextCount(all, period), 1u) << period;
  EXPECT_EQ(
      TextsMissingInOrder(sheets.back().Text, {"Фамилия100", "90000.00", "10000.00", "ИТОГО"}), "");
}

} // namespace
} // namespace pfrlegacy::test

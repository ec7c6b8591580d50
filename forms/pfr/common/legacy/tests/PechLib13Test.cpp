// The pack's printed documents read back through LibreOffice: the SZV-6-1 forms after the list
// of insured persons (a line without a readable card named, not printed) and the debt
// statement; and the marks of the forms by the calculation's year and the pack's kind.
#include "forms/pfr/common/legacy/PechLib13.h"
#include "forms/pfr/common/legacy/tests/LegacyFixture.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxFile.h"
#include "testkit/Office.h"

#include <gtest/gtest.h>
#include <map>

namespace pfrlegacy::test {
namespace {

using TCardItems = std::vector<std::pair<std::string, std::string>>;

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

class PechLib13Test : public ::testing::Test {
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
    const std::string file = Edition.PathJob() + "0007SZV6.rtf";
    TLxFile f;
    f.FileNameSet(file);
    f.Rewrite();
    f.Open();
    TRtfPage page(f);
    Write(page);
    f.Close();
    EXPECT_TRUE(f.Error.Ok());
    return TOffice::Text(file);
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
}

TEST_F(PechLib13Test, TheDebtStatementNamesThePeriodAndItsTotals) {
  const std::vector<TLine> lines = {
      {"Иванов", "Иван", "", "112-233-445 95", "1500.00", "-5.00", {}},
  };
  const std::string text =
      Printed([&](TRtfPage &Page) { DebtRtfWrite(Page, Edition, Use, ListOf(lines)); });
  for (const char *part :
       {"Задолженности на конец отчетного периода: 2012.12", "(Корректирующие в периоде: 2015.06)",
        "112-233-445 95", "Иванов Иван", "ИТОГО", "1500.00", "-5.00", "Директор"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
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

} // namespace
} // namespace pfrlegacy::test

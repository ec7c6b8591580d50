// The payroll product's stand-ins laid into a products root as its fixture lays them, found
// where their callers look and called through the suite's wrappers: every answer of the
// totals modules decoded back to the figures of their data file, the accrual chooser driven
// by the scripted user, and each module left out.
#include "forms/common/DataRoots.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/modules/DllPayTotals.h"
#include "framework/modules/LordDll.h"
#include "framework/storage/LxStr.h"
#include "outside/tests/OutsideFixture.h"

#include <cstring>

namespace {

using TLines = std::vector<std::vector<std::string>>;
using TList = std::vector<std::string>;

// The year's data file: person 7 of the head office with two rates and lines after June,
// person 10 of the head office without figures, person 8 of another office, person 9 without a
// person line (the figures of the NDFL2 form's own example), and the 6-NDFL headers of the
// half-year and the year, a comment among them holding the separators the modules like best.
const TLines Data = {
    {"# the head office"},
    {"ЛИЦО", "7", "45382000", "770101001"},
    {"ДОХ", "7", "13", "1", "2000", "50000.00"},
    {"ДОХ", "7", "13", "2", "2000", "50000.00", "126", "1400"},
    {"ДОХ", "7", "13", "7", "2000", "60000.00"},
    {"ДОХ", "7", "13d", "3", "1010", "20000.00"},
    {"ВЫЧ", "7", "13", "311", "120000.00"},
    {"УВЕ", "7", "13", "12", "20190115", "7701"},
    {"НАЛ", "7", "13", "2", "12818", "0", "12818", "12818", "0", "0", "0"},
    {"НАЛ", "7", "13", "7", "20618", "0", "20618", "20618", "1", "2", "3"},
    {"НАЛ", "7", "13d", "3", "2600", "0", "2600", "2600", "0", "0", "0"},
    {"ЛИЦО", "10", "45382000", "770101001"},
    {"ЛИЦО", "8", "45000000", "772201001"},
    {"ДОХ", "8", "30", "1", "2000", "30000.00"},
    {"ДОХ", "9", "13", "1", "2000", "50000.00"},
    {"ВЫЧ", "9", "13", "114", "16800"},
    {"НАЛ", "9", "13", "12", "6500", "0", "6500", "0", "0", "0", "0"},
    {"6ЗАГ", "6", "45382000", "770101001", "2", "25636", "0", "0"},
    {"6СТ", "13", "100000.00", "0.00", "1400.00", "12818", "0", "0"},
    {"6СТ", "13", "20000.00", "20000.00", "0.00", "2600", "2600", "0"},
    {"6ДАТ", "20190131", "20190205", "20190206", "50000.00", "6500", "зарплата #1; аванс"},
    {"6ЗАГ", "6", "", "", "3", "25636", "0", "0"},
    {"6СТ", "30", "30000.00", "0.00", "0.00", "9000", "0", "0"},
    {"6ЗАГ", "12", "45382000", "770101001", "2", "33436", "0", "0"},
};

// The NDFL2 form's own example: one income line of January, one deduction, the tax line.
const char *const Person9Figures = "#1;01;2000;50000.00;;#2;114;16800#4;6500;6500;0;0;0;0";

class TPayrollTest : public TOutsideFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(Root.Made);
    ASSERT_TRUE(Root.PayrollModulesLay());
    ASSERT_TRUE(Root.PayTotalsDataMake("2019", Data));
  }

  // Found as the callers find them: in the payroll product's folder of the products root.
  template <class T> void Bind(T &Dll, const std::string &File) {
    ProductModuleCandidatesAdd(Dll, Root.Product("Mirvan"), Root.Tolm, "Mirvan", File);
    ASSERT_TRUE(Dll.LoadQuiet()) << File;
  }
  // PayTotals16a is told the database folder, PayTotals08a the data folder, as their callers
  // do.
  void Activate(TDllPayTotals16a &Dll, int32_t Year = 2019, int32_t Month = 12) {
    Bind(Dll, "PayTotals16a.dll");
    Dll.PathLxBaseSet(Root.Tolm + "../");
    for (auto set : {&TLordDll::PathBDSet, &TLordDll::PathSysSet, &TLordDll::PathExpSet})
      (Dll.*set)(Root.Root);
    Dll.YearSet(Year);
    Dll.MonthSet(Month);
    ASSERT_EQ(Dll.Alarm(), 1);
  }
  void Activate(TDllPayTotals08a &Dll, int32_t Year = 2019) {
    Bind(Dll, "PayTotals08a.dll");
    Dll.PathAppSet(Root.Product("Mirvan"));
    Dll.PathDataSet(Root.DataOf("Mirvan"));
    Dll.YearSet(Year);
    Dll.MonthSet(12);
    ASSERT_EQ(Dll.Alarm(), 1);
  }

  // The NDFL215 set of either module, up to June at the head office.
  static void NDFL215Check(TDllPayTotalsNDFL215 &Dll) {
    Dll.NDFL215SetMonthMax(6);
    ASSERT_EQ(Dll.NDFL215Calculate({"7", "", "8", "9", "99", "10"}) & 0xFF, 1);
    EXPECT_EQ(Dll.NDFL215Select(), 4); // every known person: nothing told yet
    Dll.NDFL215SetOKTMO("45382000");
    Dll.NDFL215SetKPP("770101001");
    EXPECT_EQ(Dll.NDFL215Select(), 2);

    TList rates = {"старое"};
    EXPECT_FALSE(Dll.NDFL215TaxList("8", rates));  // another office
    EXPECT_FALSE(Dll.NDFL215TaxList("99", rates)); // not in the data
    EXPECT_EQ(rates, TList{"старое"});
    ASSERT_TRUE(Dll.NDFL215TaxList("10", rates)); // known, without income
    EXPECT_EQ(rates, TList{});
    ASSERT_TRUE(Dll.NDFL215TaxList("7", rates));
    EXPECT_EQ(rates, (TList{"13", "13d"}));

    TNDFL215Figures f;
    ASSERT_TRUE(Dll.NDFL215Load("7", "13", f));
    const std::array<TList, 7> lists = {
        TList{"01", "02"}, {"2000", "2000"}, {"50000.00", "50000.00"}, {"", "126"}, {"", "1400"},
        {"311"},           {"120000.00"}};
    EXPECT_EQ(f.Lists, lists); // July's line is after the last month
    EXPECT_EQ(f.Texts, (std::array<std::string, 5>{"12818", "0", "12818", "12818", "0"}));
    ASSERT_TRUE(Dll.NDFL215Load("7", "13d", f));
    EXPECT_EQ(f.Lists[0], TList{"03"});
    EXPECT_EQ(f.Lists[1], TList{"1010"});
    EXPECT_TRUE(f.Lists[5].empty());
    EXPECT_EQ(f.Texts[0], "2600");
    EXPECT_FALSE(Dll.NDFL215Load("7", "30", f));
    EXPECT_FALSE(Dll.NDFL215Load("8", "30", f));

    Dll.NDFL215SetOKTMO("");
    Dll.NDFL215SetKPP("");
    ASSERT_TRUE(Dll.NDFL215Load("8", "30", f));
    EXPECT_EQ(f.Lists[2], TList{"30000.00"});
    EXPECT_EQ(f.Texts, (std::array<std::string, 5>{})); // no tax line

    Dll.NDFL215Free();
    EXPECT_FALSE(Dll.NDFL215TaxList("7", rates));
    EXPECT_EQ(Dll.NDFL215Select(), 0);
  }

  TProductsRoot Root{Tmp / "Продукты", {"2019"}, {"Mirvan"}};
};

TEST_F(TPayrollTest, NDFL215SetOfBothModules) {
  {
    SCOPED_TRACE("PayTotals16a");
    TDllPayTotals16a dll;
    ASSERT_NO_FATAL_FAILURE(Activate(dll));
    NDFL215Check(dll);
  }
  {
    SCOPED_TRACE("PayTotals08a");
    TDllPayTotals08a dll;
    ASSERT_NO_FATAL_FAILURE(Activate(dll));
    NDFL215Check(dll);
  }
}

// Without its MonthMax the set takes the module's month: the July lines count.
TEST_F(TPayrollTest, NDFL215TakesTheModuleMonthWithoutItsOwn) {
  TDllPayTotals16a dll;
  ASSERT_NO_FATAL_FAILURE(Activate(dll, 2019, 12));
  ASSERT_EQ(dll.NDFL215Calculate({"7"}), 1);
  TNDFL215Figures f;
  ASSERT_TRUE(dll.NDFL215Load("7", "13", f));
  EXPECT_EQ(f.Lists[0], (TList{"01", "02", "07"}));
  EXPECT_EQ(f.Texts, (std::array<std::string, 5>{"20618", "0", "20618", "20618", "1"}));
}

TEST_F(TPayrollTest, NDFL2SetWithTheFormsOwnExample) {
  TDllPayTotals08a dll;
  ASSERT_NO_FATAL_FAILURE(Activate(dll));
  ASSERT_EQ(dll.NDFL2CalculateOfOrdel("\r", {"7", "", "9"}) & 0xFF, 1);

  // The module's own text for person 9, as the form's example writes it.
  auto figures = dll.Entry<TLxFuncCloneStr2Buf>("NDFL2OfKOrdelTax");
  ASSERT_TRUE(figures);
  std::vector<char> buf(1024, '\0');
  int32_t len = 1023;
  ASSERT_EQ(figures(dll.Clone(), "9", "13", buf.data(), &len), 1);
  EXPECT_EQ(std::string(buf.data(), size_t(len)), Person9Figures);
  EXPECT_EQ(dll.NDFL2MemorySizeOfKOrdelTax("9", "13"), int32_t(std::strlen(Person9Figures)));

  TNDFL2Figures f;
  ASSERT_TRUE(dll.NDFL2OfKOrdelTax("9", "13", f));
  const std::array<TList, 7> lists = {TList{"01"}, {"2000"}, {"50000.00"}, {""},
                                      {""},        {"114"},  {"16800"}};
  EXPECT_EQ(f.Lists, lists);
  EXPECT_EQ(f.Texts, (std::array<std::string, 9>{"", "", "", "6500", "6500", "0", "0", "0", "0"}));

  // Person 7 up to December: the notice and the tax line of July.
  TList rates;
  ASSERT_TRUE(dll.NDFL2TaxOfKOrdel("7", rates));
  EXPECT_EQ(rates, (TList{"13", "13d"}));
  ASSERT_TRUE(dll.NDFL2OfKOrdelTax("7", "13", f));
  EXPECT_EQ(f.Lists[0], (TList{"01", "02", "07"}));
  EXPECT_EQ(f.Texts, (std::array<std::string, 9>{"12", "20190115", "7701", "20618", "20618", "1",
                                                 "2", "3", "20618"}));

  // Persons and rates it was not asked for, or has no figures of.
  for (const auto &[person, rate] : {std::pair{"8", "30"}, {"99", "13"}, {"7", "35"}}) {
    EXPECT_FALSE(dll.NDFL2OfKOrdelTax(person, rate, f)) << person << " " << rate;
    EXPECT_EQ(dll.NDFL2MemorySizeOfKOrdelTax(person, rate), 0);
  }
  EXPECT_FALSE(dll.NDFL2TaxOfKOrdel("8", rates));
  dll.NDFL2Free();
  EXPECT_FALSE(dll.NDFL2TaxOfKOrdel("7", rates));
}

// The NDFL2 set's faults: a failed calculation; a size announced below 0 or beyond the bound
// fails the rate, one of 0 is no size and the text still comes.
TEST_F(TPayrollTest, NDFL2SetFaults) {
  struct TCase {
    TList Fault;
    bool Calculated, Figures;
  };
  const TCase cases[] = {{{"2СБОЙ", "Calculate"}, false, false},
                         {{"2СБОЙ", "Size", "-1"}, true, false},
                         {{"2СБОЙ", "Size", "2000000000"}, true, false},
                         {{"2СБОЙ", "Size", "0"}, true, true}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Fault[1] + (c.Fault.size() > 2 ? " " + c.Fault[2] : ""));
    TLines data = Data;
    data.push_back(c.Fault);
    ASSERT_TRUE(Root.PayTotalsDataMake("2019", data));
    TDllPayTotals08a dll;
    ASSERT_NO_FATAL_FAILURE(Activate(dll));
    EXPECT_EQ(dll.NDFL2CalculateOfOrdel("\r", {"9"}) & 0xFF, c.Calculated ? 1 : 0);
    TNDFL2Figures f;
    EXPECT_EQ(dll.NDFL2OfKOrdelTax("9", "13", f), c.Figures);
    EXPECT_EQ(f.Texts[3], c.Figures ? "6500" : "");
  }
}

TEST_F(TPayrollTest, NDFL616SetOfThePeriod) {
  TDllPayTotals16a dll;
  ASSERT_NO_FATAL_FAILURE(Activate(dll, 2019, 6));
  std::string text;
  dll.NDFL616Result(text);
  const TNDFL616Tables t = NDFL616Parse(text);
  ASSERT_EQ(t.Headers.size(), 2u) << text;
  EXPECT_EQ(t.Headers[0].OKTMO, "45382000");
  EXPECT_EQ(t.Headers[0].KPP, "770101001");
  EXPECT_EQ(t.Headers[0].L060, "2");
  EXPECT_EQ(t.Headers[0].L070, "25636");
  EXPECT_EQ(t.Headers[1].OKTMO, "");
  ASSERT_EQ(t.Rates.size(), 3u);
  EXPECT_EQ(t.Rates[1].Header, 0);
  EXPECT_EQ(t.Rates[1].L025, "20000.00");
  EXPECT_EQ(t.Rates[1].L045, "2600");
  EXPECT_EQ(t.Rates[2].Header, 1);
  EXPECT_EQ(t.Rates[2].Rate, "30");
  ASSERT_EQ(t.Dates.size(), 1u);
  EXPECT_EQ(t.Dates[0].D110, "20190205");
  EXPECT_EQ(t.Dates[0].Comment, "зарплата #1; аванс");

  TDllPayTotals16a march;
  ASSERT_NO_FATAL_FAILURE(Activate(march, 2019, 3));
  march.NDFL616Result(text);
  EXPECT_EQ(text, ""); // no header of the first quarter
}

// What no caller may get: answers of an instance not activated, of a year without data, of an
// index the module never handed out, and texts longer than the buffer.
TEST_F(TPayrollTest, RefusalsAndBuffers) {
  TDllPayTotals08a idle;
  Bind(idle, "PayTotals08a.dll");
  idle.PathDataSet(Root.DataOf("Mirvan"));
  idle.YearSet(2019);
  EXPECT_EQ(idle.NDFL215Calculate({"7"}), 0); // not activated
  EXPECT_EQ(idle.NDFL2CalculateOfOrdel("\r", {"7"}), 0);

  TDllPayTotals08a empty;
  ASSERT_NO_FATAL_FAILURE(Activate(empty, 2018));
  EXPECT_EQ(empty.NDFL215Calculate({"7"}), 0); // no data file that year
  EXPECT_EQ(empty.NDFL2CalculateOfOrdel("\r", {"7"}), 0);

  TDllPayTotals08a dll;
  ASSERT_NO_FATAL_FAILURE(Activate(dll));
  ASSERT_EQ(dll.NDFL215Calculate({"7"}), 1);
  ASSERT_TRUE(dll.BoolCloneStr2Call("NDFL215Define", "7", "13"));
  const int32_t size = dll.FuncCloneCall("NDFL215Memory");
  ASSERT_GT(size, 10);
  auto get = dll.Entry<TLxFuncCloneBuf>("NDFL215Get");
  auto tax = dll.Entry<TLxFuncCloneStrBuf>("NDFL215Tax");
  std::string buf(size_t(size) + 2, '*');
  int32_t len = size - 1;
  EXPECT_EQ(get(dll.Clone(), buf.data(), &len), 0); // one character short
  EXPECT_EQ(buf, std::string(size_t(size) + 2, '*'));
  len = size;
  ASSERT_EQ(get(dll.Clone(), buf.data(), &len), 1);
  EXPECT_EQ(len, size);
  EXPECT_EQ(buf.substr(size_t(size)), std::string(1, '\0') + "*");
  len = 1023;
  EXPECT_EQ(get(dll.Clone() + 7, buf.data(), &len), 0);
  EXPECT_EQ(tax(dll.Clone() + 7, "7", buf.data(), &len), 0);
  EXPECT_EQ(tax(-1, "7", buf.data(), &len), 0);
}

TEST(PayTotalsDecoding, RateListsAndFigures) {
  EXPECT_EQ(PayTotalsRatesOf("|13|9|"), (TList{"13", "9"}));
  EXPECT_EQ(PayTotalsRatesOf("|13||35"), (TList{"13", "35"}));
  EXPECT_EQ(PayTotalsRatesOf(""), TList{});

  // Kinds 4 and "x" are not of the NDFL215 form; the last kind-3 record wins.
  TNDFL215Figures f;
  NDFL215FiguresOf("#;1;03;2000;100.00;;#;3;1;2;3;4;5##;4;7#;x;1#:3:9", f);
  EXPECT_EQ(f.Lists[0], TList{"03"});
  EXPECT_EQ(f.Lists[3], TList{""});
  EXPECT_EQ(f.Texts, (std::array<std::string, 5>{"9", "", "", "", ""}));

  TNDFL2Figures g;
  NDFL2FiguresOf(Person9Figures, g);
  EXPECT_EQ(g.Lists[4], TList{""});
  EXPECT_EQ(g.Lists[5], TList{"114"});
  EXPECT_EQ(g.Texts[3], "6500");
  EXPECT_EQ(g.Texts[0], "");
}

TEST(PayTotalsDecoding, NDFL616PairsAroundTheirHeader) {
  // A rate pair before the header pair still belongs to it; a record without a header gives
  // nothing; a later header of the same OKTMO and KPP is a header of its own.
  const TNDFL616Tables t =
      NDFL616Parse("#|1|;13;100;0;0;13;0;0|0|;111;222;1;13;0;0|2|;20190131;;;100;13;з"
                   "#|1|;30;5;0;0;2;0;0"
                   "#|0|;111;222;9;9;9;9||x|7|5|1|;13;1;0;0;1;0;0");
  ASSERT_EQ(t.Headers.size(), 2u);
  EXPECT_EQ(t.Headers[0].OKTMO, "111");
  EXPECT_EQ(t.Headers[0].L070, "13");
  EXPECT_EQ(t.Headers[1].L060, "9");
  ASSERT_EQ(t.Rates.size(), 2u);
  EXPECT_EQ(t.Rates[0].Header, 0);
  EXPECT_EQ(t.Rates[0].L020, "100");
  EXPECT_EQ(t.Rates[1].Header, 1);
  ASSERT_EQ(t.Dates.size(), 1u);
  EXPECT_EQ(t.Dates[0].D110, "");
  EXPECT_EQ(t.Dates[0].Comment, "з");
}

TEST_F(TPayrollTest, AccrualChosenByTheUser) {
  ASSERT_TRUE(AccrualKindsMake(Root.YearFolder("Mirvan", "2019") + "AccrualsDed.LXB",
                               {{"5", "2.1"}, {"20", "9.1.01.1"}, {"44", "2.2"}},
                               {"Оклад", "Пособие по временной нетрудоспособности", "Отпуск"}));
  TDllAccrualsDed12a dll;
  Bind(dll, "AccrualsDed12a.dll");
  dll.PathAppSet(Root.Product("Mirvan"));
  dll.PathDataSet(Root.DataOf("Mirvan"));
  dll.FileNameSet("AccrualsDed");
  dll.YearSet(2019);
  dll.MonthSet(3);
  std::string code = "20";
  EXPECT_FALSE(dll.ExecuteNU(code)); // not activated: no window
  ASSERT_EQ(dll.Alarm(), 1);

  TList shown;
  std::string openedOn;
  User.In("Начисления и удержания").Then([&](QDialog *d) {
    shown = GridCodes(d);
    openedOn = SelectedCode(d);
    TypeInto(d, "EditSearch", "отп");
    ClickButton(d, "BitBtnOK");
  });
  ASSERT_TRUE(dll.ExecuteNU(code));
  EXPECT_EQ(shown, (TList{"5", "20", "44"}));
  EXPECT_EQ(openedOn, "20");
  EXPECT_EQ(code, "44");

  User.In("Начисления и удержания").Press("BitBtnCancel");
  EXPECT_FALSE(dll.ExecuteNU(code));
  EXPECT_EQ(code, "44");

  // A book of another year is not there; a name that would leave the year's folder names none.
  std::string box;
  User.In("Внимание!").Then([&](QDialog *d) {
    box = StrCharReplace(LabelText(d, "Label1"), '\n', '\r');
    d->done(1);
  });
  dll.YearSet(2018);
  EXPECT_FALSE(dll.ExecuteNU(code));
  EXPECT_NE(box.find("AccrualsDed.LXB"), std::string::npos) << box;
  dll.YearSet(2019);
  dll.FileNameSet("../2019/AccrualsDed");
  EXPECT_FALSE(dll.ExecuteNU(code));
  EXPECT_EQ(code, "44");
}

// Each module left out: its load shows the text that names it.
TEST_F(TPayrollTest, ModulesLeftOut) {
  const TProductsRoot bare(Tmp / "Пусто", {"2019"}, {"Mirvan"});
  for (const char *file : {"PayTotals16a.dll", "PayTotals08a.dll", "AccrualsDed12a.dll"}) {
    TDllPayTotals08a dll;
    ProductModuleCandidatesAdd(dll, bare.Product("Mirvan"), bare.Tolm, "Mirvan", file);
    std::string text;
    Prompt.Then([&text](const TPromptCall &c) {
      text = c.Text;
      return 2;
    });
    EXPECT_FALSE(dll.LoadWarn());
    EXPECT_EQ(text, std::string("\rВыполнение невозможно!\rНеобходим модуль \"") + file +
                        "\".\r\rОбратитесь к обслуживающему персоналу.\r");
  }
}

} // namespace

// The person card editors of the legacy packs: their sums and calculations, a card edited by
// the scripted user through the card job with a service period from the stand-in, and the
// save check's refusals and corrections.
#include "forms/pfr/common/legacy/PersonCard.h"
#include "forms/pfr/common/legacy/tests/EditorFixture.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMaster.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"
#include "testkit/ScrollFocus.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <tuple>

namespace pfrlegacy::test {
namespace {

std::string EditText(QWidget *Form, const char *Name) { return TextOf(ChildNamed(Form, Name)); }

TEST(PersonCard, SharesAndRunningContributions) {
  EXPECT_EQ(PaidShare("100.00", "500.00", "0"), "0.00"); // no division by a zero total
  EXPECT_EQ(PaidShare("100.00", "500.00", ""), "0.00");
  EXPECT_EQ(PaidShare("333.33", "1.00", "3.00"), "111.11");
  // The months are differences of the rounded running amounts, the quarter its own.
  EXPECT_EQ(MonthlyContrib({"100.03", "100.03", "0"}, "200.06", "16"),
            (std::array<std::string, 4>{"16.00", "16.01", "0.00", "32.01"}));
  EXPECT_EQ(YearlyContrib({"0.00", "100.03", "100.03", "0.00", "200.06", "200.06"}, "16"),
            (std::array<std::string, 6>{"0.00", "16.00", "16.01", "0.00", "32.01", "32.01"}));
  EXPECT_EQ(YearlyContrib({"100.03", "100.03", "0", "0", "100.03", "200.06"}, "16"),
            (std::array<std::string, 6>{"16.00", "16.01", "0.00", "0.00", "16.01", "32.01"}));
}

TEST(PersonCard, LimitSplitOfTheImportedMonths) {
  // The running base passes the limit in month 2: what is left of it, then the excess.
  TPayrollContrib c;
  c.P = {"300000.00", "250000.00", "10000.00"};
  c.E = {"0.00", "0.00", "0.00"};
  c.S = {"300000.00", "550000.00", "560000.00"};
  const TLimitSplit s = LimitSplit(c, "512000");
  EXPECT_EQ(s.Sum, (std::array<std::string, 3>{"300000.00", "250000.00", "10000.00"}));
  EXPECT_EQ(s.Std[0], "300000.00");
  EXPECT_EQ(s.Std[1], "212000.00");
  EXPECT_EQ(s.Uxx[0], "");
  EXPECT_EQ(s.Uxx[1], "38000.00");
  EXPECT_EQ(FloatOfStr(s.Std[2]), 0);
  EXPECT_EQ(s.Uxx[2], "10000.00");
}

// Counted from January, the year's months before the quarter are the previous row and the
// limit test takes them in: a third quarter whose limit is crossed in its second month, one
// whose previous months passed the limit already, and the first quarter (nothing before).
TEST(PersonCard, LimitSplitFromJanuary) {
  struct TCase {
    const char *Name;
    std::string BeforeP, BeforeS;
    std::vector<std::string> P, S;
    std::array<std::string, 3> Before, Std, Uxx;
  };
  const TCase cases[] = {
      {"crossed in month 2",
       "420000.00",
       "400000.00",
       {"60000.00", "60000.00", "10000.00"},
       {"60000.00", "120000.00", "130000.00"},
       {"420000.00", "400000.00", "0.00"},
       {"60000.00", "52000.00", "0.00"},
       {"", "8000.00", "10000.00"}},
      {"passed before the quarter",
       "600000.00",
       "600000.00",
       {"1000.00", "0.00", "0.00"},
       {"1000.00", "1000.00", "1000.00"},
       {"600000.00", "512000.00", "88000.00"},
       {"0.00", "0.00", "0.00"},
       {"1000.00", "0.00", "0.00"}},
      {"first quarter",
       "0.00",
       "0.00",
       {"100.00", "200.00", "300.00"},
       {"100.00", "300.00", "600.00"},
       {"0.00", "0.00", "0.00"},
       {"100.00", "200.00", "300.00"},
       {"", "", ""}},
  };
  for (const TCase &c : cases) {
    TPayrollContrib p;
    p.P = c.P;
    p.E = {"0.00", "0.00", "0.00"};
    p.S = c.S;
    p.BeforeP = c.BeforeP;
    p.BeforeS = c.BeforeS;
    const TLimitSplit s = LimitSplit(p, "512000", true);
    EXPECT_EQ((std::array<std::string, 3>{s.SumB, s.StdB, s.UxxB}), c.Before) << c.Name;
    for (size_t m = 0; m < 3; ++m) {
      EXPECT_EQ(FloatOfStr(s.Std[m]), FloatOfStr(c.Std[m])) << c.Name << " month " << m + 1;
      EXPECT_EQ(s.Uxx[m].empty() ? "" : AmountText(FloatOfStr(s.Uxx[m])), c.Uxx[m])
          << c.Name << " month " << m + 1;
    }
    // Off, the same months count from the quarter's first month and nothing is before.
    const TLimitSplit off = LimitSplit(p, "512000");
    EXPECT_EQ(off.SumB + off.StdB + off.UxxB, "") << c.Name;
    EXPECT_EQ(off.Std[0], c.P[0]) << c.Name;
  }
}

// The twelve months of the SZV-6-3 import: the excess is taken on the base (income less
// exempt), so the taxable sum never goes below zero where exempt sums meet the limit.
TEST(PersonCard, MonthsLimitSplitOnTheBase) {
  using TMonths = std::array<std::string, 12>;
  TMonths income, none, exempt;
  income.fill("50000.00");
  none.fill("");
  exempt.fill("0");
  exempt[0] = "10000.00";  // shifts the limit by a month's exempt part
  exempt[10] = "10000.00"; // November: the old way gave 50000 - 10000 - 50000
  struct TCase {
    const char *Name;
    const TMonths &Exempt;
    const char *Limit;
    bool Unlimited;
    std::vector<std::pair<size_t, std::pair<const char *, const char *>>> Months;
  };
  const TCase cases[] = {
      {"СХ 2011",
       none,
       "463000",
       false,
       {{0, {"50000.00", "0.00"}},
        {8, {"50000.00", "0.00"}},
        {9, {"13000.00", "37000.00"}},
        {10, {"0.00", "50000.00"}},
        {11, {"0.00", "50000.00"}}}},
      {"СХ 2011 with exempt sums",
       exempt,
       "463000",
       false,
       {{0, {"40000.00", "0.00"}},
        {9, {"23000.00", "27000.00"}},
        {10, {"0.00", "40000.00"}},
        {11, {"0.00", "50000.00"}}}},
      {"НР", exempt, "463000", true, {{0, {"40000.00", "0.00"}}, {11, {"50000.00", "0.00"}}}},
  };
  for (const TCase &c : cases) {
    const TMonthsSplit s = MonthsLimitSplit(income, c.Exempt, c.Limit, c.Unlimited);
    for (const auto &[m, expected] : c.Months) {
      EXPECT_EQ(s.Taxable[m], expected.first) << c.Name << " month " << m + 1;
      EXPECT_EQ(s.Excess[m], expected.second) << c.Name << " month " << m + 1;
    }
    for (const std::string &t : s.Taxable)
      EXPECT_FALSE(t.starts_with("-")) << c.Name;
  }
}

TEST(PersonCard, NewPeriodProposalAndAddressLine) {
  const TServicePeriod closed = {"20121001", "20121115", "РКС"};
  const TServicePeriod open = {"20120101", ""};
  const TServicePeriod later = {"20121105", "2012"};
  const struct {
    std::vector<TServicePeriod> Rows;
    const TServicePeriod *Selected;
    const char *Start, *Ter;
  } cases[] = {
      {{}, nullptr, "20121001", ""},
      {{closed}, &closed, "20121116", "РКС"},
      // An open period ends with the pack's period, so the next one starts after it.
      {{closed, open}, nullptr, "20130101", ""},
      // The open period ends the search: a later end listed after it does not count.
      {{open, {"20121001", "20130310"}}, nullptr, "20130101", ""},
      // An end that is no date leaves the proposed start as it was: the selected period's own.
      {{{"20121001", "2012"}}, &closed, "20121001", "РКС"},
      {{{"20121001", "2012"}, later}, &later, "20121105", ""},
  };
  for (const auto &c : cases) {
    const TServicePeriod p = PeriodProposal(c.Rows, c.Selected, "20121001", "20121231");
    EXPECT_EQ(p[spStart], c.Start) << c.Rows.size();
    EXPECT_EQ(p[spFinish], "20121231") << c.Rows.size();
    EXPECT_EQ(p[spTer], c.Ter) << c.Rows.size();
  }
  TAddressParts parts;
  for (const auto &[key, value] : TulaItems)
    for (size_t i = 0; i < parts.size(); ++i)
      if (key == AddressPartKeys[i])
        parts[i] = value;
  EXPECT_EQ(PersonAddressLine(parts),
            "РОССИЯ, 300041, Тульская обл, Тула г, Ленина ул, д. 5, кв. 12");
}

using PersonEditor = TEditorFixture;

TEST_F(PersonEditor, CardEditedWithAPeriodFromTheModule) {
  Pack(false, 0);
  PeriodsBind();
  TFixtureItems items = TulaItems;
  items.insert(items.end(), {{"ТБН", "7"},
                             {"ФАМ", "ПЕТРОВ"},
                             {"ИМЯ", "ПЁТР"},
                             {"СРН", "112-233-445 95"},
                             {"ДСЧ", "50.00"},
                             {"С1", "20121001"},
                             {"С2", "20121115"},
                             {"СТ", "РКС"}});
  for (const char *key : {"СО", "СС", "СС1", "СС2", "ССп", "СД", "СД1", "СД2", "СДс", "СДк"})
    items.push_back({key, " "});
  CardPut("1", items);
  TScriptedUser &user = TScriptedUser::Get();
  std::string address, proposed;
  bool groupsOfThePreviousReport = true;
  user.In("FormSpisJob").Then([&](QDialog *d) {
    dynamic_cast<TFormSpisJob *>(d)->Periods->ColLi->LineSelect(0);
    address = EditText(d, "EditAdr");
    groupsOfThePreviousReport = ChildNamed(d, "GroupBoxRan")->isEnabled();
    TypeInto(d, "EditSct", "1000");
    ClickButton(d, "ButtonUct"); // "&6. Страхов.": the shares of the pack's payments
    ClickButton(d, "PanelStagLxMasterBitBtnAdd");
    ClickButton(d, "BitBtnOK");
  });
  user.In("FormPeriod").Then([&](QDialog *d) {
    proposed = EditText(d, "EditStart");
    TypeInto(d, "EditFinish", "20.12.2012");
    ClickButton(d, "BitBtnOK");
  });
  std::string code = "1";
  ASSERT_TRUE(PersonCardRun(Job, code));
  EXPECT_EQ(address, "РОССИЯ, 300041, Тульская обл, Тула г, Ленина ул, д. 5, кв. 12");
  EXPECT_FALSE(groupsOfThePreviousReport); // an initial pack
  EXPECT_EQ(proposed, "16.11.2012");
  auto card = Card("1");
  EXPECT_EQ(card["ССЧ"], "1000.00");
  EXPECT_EQ(card["уСЧ"], "500.00");
  EXPECT_EQ(card["дСЧ"], "25.00");
  EXPECT_EQ(card["УСЧ"], "525.00");
  EXPECT_EQ(card["РРН"], "ТУЛЬСКАЯ");
  EXPECT_EQ(Items("1", "С1"), (std::vector<std::string>{"20121001", "20121116"}));
  EXPECT_EQ(Items("1", "С2"), (std::vector<std::string>{"20121115", "20121220"}));
  EXPECT_EQ(Items("1", "СТ"), (std::vector<std::string>{"РКС", "РКС"}));
  EXPECT_EQ(Items("1", "СДк"), (std::vector<std::string>{" ", " "}));
  ServicePeriods.Retreat();
}

TEST_F(PersonEditor, AddressFromTheDirectory) {
  Pack(false, 0);
  AddrDirBind();
  std::string extra, line;
  TScriptedUser &user = TScriptedUser::Get();
  user.In("FormSpisJob").Then([&line](QDialog *d) {
    TypeInto(d, "EditPFN", "123-456-789 64");
    ClickButton(d, "ButtonARus");
    line = EditText(d, "EditAdr");
    ClickButton(d, "BitBtnOK");
  });
  user.In("Адрес физического лица").Then([&extra](QDialog *d) {
    extra = LabelText(d, "LabelExtra");
    TypeInto(d, "EditRegionName", "ТУЛЬСКАЯ");
    TypeInto(d, "EditRegionAbbr", "ОБЛ");
    TypeInto(d, "EditHouse", "5");
    ClickButton(d, "BitBtnOK");
  });
  std::string code;
  ASSERT_TRUE(PersonCardRun(Job, code));
  EXPECT_EQ(extra, Ed.PathJob() + "Init.LXB");
  EXPECT_EQ(line, "Тульская обл, д. 5");
  auto card = Card(code);
  EXPECT_EQ(card["РРН"], "ТУЛЬСКАЯ");
  EXPECT_EQ(card["РРС"], "ОБЛ");
  EXPECT_EQ(card["РД"], "5");
  AddrDir.Retreat();
}

// A corrective card loaded and changed, then the address directory's return, by the edition's
// rule: the 2013 records run the whole activation again (the first tab, "Доначислено"
// recomputed); the calculations only enable.
TEST_F(PersonEditor, AModulesReturnAndTheAddressPartsByTheEditionsRule) {
  struct TCase {
    bool Rules;
    int Page;
    const char *Added;
  };
  const TCase cases[] = {{true, 0, "260.00"}, {false, 1, "60.00"}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Rules);
    Ed.Rules.AddressPartsAsStored = c.Rules;
    Ed.Rules.ModuleReturnActivates = c.Rules;
    Pack(false, 1);
    AddrDirBind();
    CardPut("1", {{"ФАМ", "ИВАНОВ"},
                  {"РРН", "ТУЛЬСКАЯ"},
                  {"РРС", "ОБЛ"},
                  {"РД", "5"},
                  {"ССЧ", "100.00"},
                  {"ыССЧ", "40.00"},
                  {"донС", "60.00"}});
    std::string added;
    int page = -1;
    TScriptedUser &user = TScriptedUser::Get();
    user.In("FormSpisJob").Then([&](QDialog *d) {
      auto &f = *dynamic_cast<TFormSpisJob *>(d);
      f.PageControl->setCurrentIndex(1);
      TypeInto(d, "EditSct", "300.00");
      ClickButton(d, "ButtonARus");
      page = f.PageControl->currentIndex();
      added = EditText(d, "EditDonS");
      ClickButton(d, "BitBtnCancel");
    });
    user.In("Адрес физического лица").Then([](QDialog *d) { ClickButton(d, "BitBtnOK"); });
    std::string code = "1";
    PersonCardRun(Job, code);
    EXPECT_EQ(user.Pending(), 0u);
    EXPECT_EQ(page, c.Page);
    EXPECT_EQ(added, c.Added);
    AddrDir.Retreat();
    OsFileDelete(Job.Use->FileName());
  }
}

TEST_F(PersonEditor, SaveCheckRefusesAndCorrects) {
  const std::string repeated = "\nДублирование номера свидетельства ПФ\n\"112-233-445 95\"\nЭтот "
                               "же номер указан у застрахованного лица:\n(4) ПЕТРОВ ПЁТР !\n";
  struct TCase {
    const char *Name;
    int32_t Kind;
    TFixtureItems Card;           // the edited card 2; card 1 carries 112-233-445 95
    const char *Caption, *Button; // the box and its answer, if any
    std::string Text;             // its text, when it matters
    bool Saved;
    std::vector<std::pair<const char *, const char *>> Stored;
  };
  const TFixtureItems named = {{"ФАМ", "ИВАНОВ"}, {"РРН", "ТУЛЬСКАЯ"}};
  auto with = [&named](TFixtureItems more) {
    more.insert(more.begin(), named.begin(), named.end());
    return more;
  };
  const TCase cases[] = {
      {"a repeated number: Вернуться",
       0,
       with({{"СРН", "112-233-445 95"}}),
       "Внимание!",
       "OK2Button",
       repeated,
       false,
       {}},
      {"a repeated number: Оставить так",
       0,
       with({{"СРН", "112-233-445 95"}}),
       "Внимание!",
       "Cancel2Button",
       repeated,
       true,
       {{"СРН", "112-233-445 95"}}},
      {"a wrong number: Вернуться",
       0,
       with({{"СРН", "112-233-445 00"}}),
       "Внимание!",
       "OK2Button",
       "",
       false,
       {}},
      {"no address in an initial pack",
       0,
       {{"СРН", "123-456-789 64"}},
       "Внимание!",
       "OKButton",
       "\nНе указан адрес застрахованного лица!\n",
       false,
       {}},
      {"a corrective pack's differences recomputed on showing",
       1,
       with({{"СРН", "123-456-789 64"}, {"ССЧ", "300.00"}, {"ыССЧ", "100.00"}, {"донС", "1"}}),
       nullptr,
       nullptr,
       "",
       true,
       {{"донС", "200.00"}, {"доуС", "0.00"}}},
      {"a cancelling pack: debts of the previous report, no address",
       2,
       {{"СРН", "123-456-789 64"}, {"ССЧ", "300.00"}, {"ДСЧ", "10.00"}, {"ыДСЧ", "70.00"}},
       "Сообщение",
       "OKButton",
       "\nСуммы долга не должны отличаться\nот указанных ранее (в предыдущем отчете)!\n\nСуммы "
       "скопированы автоматически.\n",
       true,
       {{"ССЧ", "0.00"}, {"ДСЧ", "70.00"}, {"донС", "0.00"}, {"УСЧ", "0.00"}}},
  };
  int n = 0;
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    Pack(false, c.Kind, -1, StrOfInt(++n));
    CardPut("1", {{"ТБН", "4"}, {"ФАМ", "ПЕТРОВ"}, {"ИМЯ", "ПЁТР"}, {"СРН", "112-233-445 95"}});
    CardPut("2", c.Card);
    TScriptedUser &user = TScriptedUser::Get();
    std::string text;
    user.In("FormSpisJob").Then([](QDialog *d) {
      ClickButton(d, "BitBtnOK");
      if (d->result() == 0) // refused: the window is still open
        ClickButton(d, "BitBtnCancel");
    });
    if (c.Caption)
      user.In(c.Caption).Then([&text, &c](QDialog *d) {
        text = LabelText(d, "Label1");
        ClickButton(d, c.Button);
      });
    std::string code = "2";
    EXPECT_EQ(PersonCardRun(Job, code), c.Saved);
    if (!c.Text.empty()) {
      EXPECT_EQ(text, c.Text);
    }
    auto card = Card("2");
    for (const auto &[key, value] : c.Stored)
      EXPECT_EQ(card[key], value) << key;
    EXPECT_EQ(user.Pending(), 0u);
    user.Reset();
  }
}

// A card saved without an insurance number, kept so after its warning, repeats another card
// of the pack that has none either.
TEST_F(PersonEditor, NoNumberRepeatsAnotherCardWithoutOne) {
  Pack(false, 0);
  CardPut("1", {{"ТБН", "4"}, {"ФАМ", "ПЕТРОВ"}, {"ИМЯ", "ПЁТР"}});
  CardPut("2", {{"ФАМ", "ИВАНОВ"}, {"РРН", "ТУЛЬСКАЯ"}});
  TScriptedUser &user = TScriptedUser::Get();
  std::string text;
  user.In("FormSpisJob").Then([](QDialog *d) {
    ClickButton(d, "BitBtnOK");
    if (d->result() == 0) // refused: the window is still open
      ClickButton(d, "BitBtnCancel");
  });
  user.In("Внимание!").Press("Cancel2Button"); // the number's own warning: Оставить так
  user.In("Внимание!").Then([&text](QDialog *d) {
    text = LabelText(d, "Label1");
    ClickButton(d, "OK2Button");
  });
  std::string code = "2";
  EXPECT_FALSE(PersonCardRun(Job, code));
  EXPECT_EQ(text, "\nДублирование номера свидетельства ПФ\n\"\"\nЭтот же номер указан у "
                  "застрахованного лица:\n(4) ПЕТРОВ ПЁТР !\n");
  EXPECT_EQ(user.Pending(), 0u);
  user.Reset();
}

TEST_F(PersonEditor, OwnNumberIsNoRepeat) {
  Pack(false, 2);
  CardPut("1", {{"СРН", "112-233-445 95"}});
  TScriptedUser::Get().In("FormSpisJob").Press("BitBtnOK");
  std::string code = "1";
  EXPECT_TRUE(PersonCardRun(Job, code));
}

// A new card is written as the editor's form lists its keys: number, names, the insurance
// number, the SZV-6-4 contract right after it, the sums, and the calculation last.
TEST_F(PersonEditor, ANewCardWritesTheContractRightAfterTheInsuranceNumber) {
  Pack(true, 0);
  TScriptedUser::Get().In("FormNovaJob").Then([](QDialog *d) {
    TypeInto(d, "EditTbn", "7");
    TypeInto(d, "EditFio", "ПЕТРОВ");
    TypeInto(d, "EditIm", "ПЁТР");
    TypeInto(d, "EditOt", "ПЕТРОВИЧ");
    TypeInto(d, "EditPFN", "112-233-445 95");
    TypeInto(d, "EditSct", "10");
    ClickButton(d, "BitBtnOK");
  });
  std::string code;
  ASSERT_TRUE(PersonCardRun(Job, code));
  std::vector<std::string> keys;
  TLxBUse base;
  base.FileNameSet(Job.Use->FileName());
  base.RecordRead("К", code, false, [&keys](TLxBase &r) {
    if (r.ItemFirst())
      do
        keys.push_back(r.ItemNameGet());
      while (r.ItemNext());
  });
  const std::vector<std::string> head = {
      "К",    "ТБН",  "ФАМ",  "ИМЯ",  "ОТЧ",  "СРН",  "ДГВ",  "ССЧ",  "СНЧ",  "ДСЧ",  "ДНЧ",
      "УСЧ",  "УНЧ",  "уСЧ",  "уНЧ",  "дСЧ",  "дНЧ",  "ыССЧ", "ыСНЧ", "ыДСЧ", "ыДНЧ", "ыУСЧ",
      "ыУНЧ", "ыуСЧ", "ыуНЧ", "ыдСЧ", "ыдНЧ", "донС", "донН", "доуС", "доуН", "ЧП"};
  ASSERT_GT(keys.size(), head.size());
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + long(head.size())), head);
  EXPECT_EQ(keys.back(), "ЧяК");
}

TEST_F(PersonEditor, ServicePeriodLimitOfAnSzv62Pack) {
  Pack(false, 0, 1);
  PeriodsBind();
  CardPut("1", {{"С1", "20121001"}, {"С2", "20121231"}});
  std::string text;
  TScriptedUser &user = TScriptedUser::Get();
  user.In("FormSpisJob").Then([](QDialog *d) {
    ClickButton(d, "PanelStagLxMasterBitBtnAdd");
    ClickButton(d, "BitBtnCancel");
  });
  user.In("Сообщение").Then([&text](QDialog *d) {
    text = LabelText(d, "Label1");
    ClickButton(d, "CancelButton");
  });
  std::string code = "1";
  EXPECT_FALSE(PersonCardRun(Job, code));
  EXPECT_EQ(text, "\nДобавление записи о стаже невозможно!\n\nРазрешенное для данной "
                  "пачки\nколичество записей о стаже: 1\n");
  ServicePeriods.Retreat();
}

TEST_F(PersonEditor, PeriodOutsideThePackAsksFirst) {
  Pack(false, 0);
  PeriodsBind();
  TScriptedUser &user = TScriptedUser::Get();
  user.In("FormSpisJob").Then([](QDialog *d) {
    ClickButton(d, "PanelStagLxMasterBitBtnAdd");
    ClickButton(d, "BitBtnCancel");
  });
  // A start before the period: "Вернуться" gives the module's window again.
  user.In("FormPeriod").Then([](QDialog *d) {
    TypeInto(d, "EditStart", "01.09.2012");
    ClickButton(d, "BitBtnOK");
  });
  std::string question;
  user.In("Внимание!").Then([&question](QDialog *d) {
    question = LabelText(d, "Label1");
    ClickButton(d, "OK2Button");
  });
  user.In("FormPeriod").Press("BitBtnCancel");
  std::string code;
  EXPECT_FALSE(PersonCardRun(Job, code));
  EXPECT_EQ(question, "\nНачальная дата стажа (01.09.2012)\nнаходится вне отчетного "
                      "периода\n(01.10.2012-31.12.2012)\n");
  ServicePeriods.Retreat();
}

// The save check of the periods: the second period starts within the first and ends after the
// reporting period. By the edition's rule its start's question comes before its end's, or, as a
// new period is asked, both outside questions first. Every question kept, the card is saved.
TEST_F(PersonEditor, SaveCheckAsksAPeriodsQuestionsByTheEditionsOrder) {
  const std::string endOut = "\nКонечная дата стажа (20.01.2013)\nнаходится вне отчетного "
                             "периода\n(01.10.2012-31.12.2012)\n",
                    startIn = "\nНачальная дата стажа (01.11.2012)\nпринадлежит периоду другого "
                              "стажа\n(01.10.2012-15.01.2013)\n";
  for (const bool byBound : {true, false}) {
    SCOPED_TRACE(byBound);
    Ed.Rules.PeriodSaveByBound = byBound;
    Pack(false, 0, -1, byBound ? "00001" : "00002");
    CardPut("1", {{"СРН", "123-456-789 64"},
                  {"РРН", "ТУЛЬСКАЯ"},
                  {"С1", "20121001"},
                  {"С2", "20130115"},
                  {"С1", "20121101"},
                  {"С2", "20130120"}});
    TScriptedUser &user = TScriptedUser::Get();
    user.In("FormSpisJob").Press("BitBtnOK");
    std::vector<std::string> asked;
    for (int i = 0; i < 4; ++i)
      user.In("Внимание!").Then([&asked](QDialog *d) {
        asked.push_back(LabelText(d, "Label1"));
        ClickButton(d, "Cancel2Button");
      });
    std::string code = "1";
    EXPECT_TRUE(PersonCardRun(Job, code));
    ASSERT_EQ(asked.size(), 4u);
    // The first period's two questions are on its end either way.
    EXPECT_EQ(asked[0].substr(0, 20), "\nКонечная дата стажа");
    EXPECT_EQ(asked[2], byBound ? startIn : endOut);
    EXPECT_EQ(asked[3], byBound ? endOut : startIn);
    EXPECT_EQ(user.Pending(), 0u);
    user.Reset();
  }
}

// The calculation tabs head their column groups as the form: the contributions by year of
// birth, and on the 6-4 tab the taxed sums and those of the additional tariff, each head over
// its columns.
TEST_F(PersonEditor, CalculationTabsHeadTheirColumnGroups) {
  const auto at = [](QWidget &W, const char *Name) {
    QWidget *w = W.findChild<QWidget *>(QString::fromLatin1(Name));
    int row = -1, column = -1, rows = 0, columns = 0;
    if (w)
      for (QGridLayout *g : w->parentWidget()->findChildren<QGridLayout *>())
        if (g->indexOf(w) >= 0)
          g->getItemPosition(g->indexOf(w), &row, &column, &rows, &columns);
    return std::tuple{row, column, columns};
  };
  const auto text = [](QWidget &W, const char *Name) {
    auto *l = W.findChild<QLabel *>(QString::fromLatin1(Name));
    return l ? QtToCp(l->text()) : std::string("(none)");
  };
  TFormSpisJob spis(Pack(false, 0), Job.Place);
  TFormNovaJob nova(Pack(true, 0), Job.Place);
  for (QWidget *w : std::initializer_list<QWidget *>{&spis, &nova}) {
    EXPECT_EQ(text(*w, "LabelYoung"), "Год рождения >= 1967");
    EXPECT_EQ(text(*w, "LabelOld"), "Г.р. <= 1966");
    const auto [youngRow, youngColumn, youngSpan] = at(*w, "LabelYoung");
    EXPECT_EQ(youngColumn, std::get<1>(at(*w, "EditS1")));
    EXPECT_EQ(youngSpan, 2);
    EXPECT_EQ(std::get<1>(at(*w, "EditN1")), youngColumn + 1);
    EXPECT_EQ(std::get<1>(at(*w, "LabelOld")), std::get<1>(at(*w, "EditA1")));
    EXPECT_LT(youngRow, std::get<0>(at(*w, "LabelS")));
    EXPECT_LT(std::get<0>(at(*w, "LabelS")), std::get<0>(at(*w, "EditS1")));
  }
  EXPECT_EQ(text(spis, "LabelCalcHead0"), "Сумма дохода");
  EXPECT_EQ(std::get<1>(at(spis, "LabelCalcHead0")), std::get<1>(at(spis, "EditCalc1")));
  EXPECT_EQ(text(nova, "LabelTaxed"), "Облагаемые суммы");
  EXPECT_EQ(text(nova, "LabelDopTarif"), "Суммы для расчета доп. тарифа");
  EXPECT_EQ(std::get<1>(at(nova, "LabelTaxed")), std::get<1>(at(nova, "EditCalcStd1")));
  EXPECT_EQ(std::get<1>(at(nova, "LabelDopTarif")), std::get<1>(at(nova, "EditCalcCh11")));
  // The two columns of the additional tariff are headed by their articles.
  EXPECT_EQ(text(nova, "LabelCalcHead3"), "ст.2&7 п.1 пп.1");
  EXPECT_EQ(text(nova, "LabelCalcHead4"), "пп.2-1&8");
  EXPECT_EQ(std::get<1>(at(nova, "LabelCalcHead4")), std::get<1>(at(nova, "EditCalcCh21")));
}

// The SZV-6-4 calculation tab's rows that are worked out, never typed: the before row of every
// column and the year row of the contributions, which is shown and not stored; the income's year
// row is typed.
TEST_F(PersonEditor, Szv64CalculationTabsShownRowsAreReadOnly) {
  TFormNovaJob form(Pack(true, 1), Job.Place);
  form.show(); // the rules are applied as the window opens
  const auto readOnly = [&form](const char *Name) {
    auto *e = form.findChild<QLineEdit *>(QString::fromLatin1(Name));
    return e && e->isReadOnly();
  };
  for (const char *shown :
       {"EditCalcSumB", "EditCalcStdB", "EditSB", "EditNB", "EditAB", "EditSY", "EditNY", "EditAY"})
    EXPECT_TRUE(readOnly(shown)) << shown;
  for (const char *typed : {"EditCalcSumY", "EditCalcStdY", "EditCalcCh2Y", "EditS1", "EditAQ"})
    EXPECT_FALSE(readOnly(typed)) << typed;
}

TEST_F(PersonEditor, CalculationTabs) {
  {
    TFormSpisJob form(Pack(false, 0), Job.Place);
    for (const auto &[edit, text] :
         {std::pair{"EditCalc1", "100.03"}, {"EditCalc2", "100.03"}, {"EditCalc3", ""}})
      form.TextPut(edit, text);
    form.ButtonCalcQClick();
    form.ButtonCalcClick();
    EXPECT_EQ(form.Text("EditCalcQ"), "200.06");
    EXPECT_EQ(form.Text("EditS1"), "16.00");
    EXPECT_EQ(form.Text("EditS2"), "16.01");
    EXPECT_EQ(form.Text("EditSQ"), "32.01");
    EXPECT_EQ(form.Text("EditN2"), "6.00");
    EXPECT_EQ(form.Text("EditA1"), "22.01");
    EXPECT_EQ(QtToCp(form.LabelS->text()), "Стр. 16%");
    EXPECT_EQ(QtToCp(form.MemoCalc->toPlainText()),
              "\"Категория\"=\"НР\"; соответствующий \"Код тарифа\"=(01)\nПФР для 1966 и "
              "старше: 22%, 0%\nПФР для 1967 и моложе: 16%, 6%");
    form.BitBtn2Click();
    EXPECT_EQ(form.Text("EditSct"), form.Text("EditAQ"));
    EXPECT_EQ(form.Text("EditSnk"), "0.00");
    // 2014 is refused with a box and nothing changes.
    form.Use.PackYear = "2014";
    form.TextPut("EditCalc1", "500.00");
    TScriptedUser::Get().In("Сообщение").Press("CancelButton");
    form.ButtonCalcClick();
    EXPECT_EQ(form.Text("EditS1"), "16.00");
  }
  TFormNovaJob form(Pack(true, 0), Job.Place);
  for (const auto &[edit, text] :
       {std::pair{"EditCalcSum1", "100.03"}, {"EditCalcSum2", "100.03"}, {"EditCalcUxx1", "7.00"}})
    form.TextPut(edit, text);
  form.BitBtnSumToStdUxxClick();
  EXPECT_EQ(form.Text("EditCalcStd1"), "100.03");
  EXPECT_EQ(form.Text("EditCalcUxx1"), "0.00");
  form.ButtonCalcQClick();
  form.ButtonCalcYClick();
  form.ButtonCalcClick();
  EXPECT_EQ(form.Text("EditCalcStdY"), "200.06");
  EXPECT_EQ(form.Text("EditS1"), "16.00");
  EXPECT_EQ(form.Text("EditS2"), "16.01");
  EXPECT_EQ(form.Text("EditSQ"), "32.01");
  EXPECT_EQ(form.Text("EditSY"), "32.01");
  form.BitBtn1Click();
  EXPECT_EQ(form.Text("EditSct"), "32.01");
  EXPECT_EQ(form.Text("EditSnk"), form.Text("EditNQ"));
}

// The personal records of 2013: the SZV-6-1/6-2 card counts its months and rates by the
// report's year and period, and the SZV-6-4 card's automatic fill ends with its calculation.
TEST_F(PersonEditor, TheRecordsOf2013CalculateByTheReportAndAfterTheAutomaticFill) {
  Ed.Rules.SpisCalcOfReport = Ed.Rules.NovaAutoCalc = true;
  Ed.Values.ReportYearSet("2012");
  Ed.Values.ReportPeriodSet("3");
  ASSERT_TRUE(
      VozPfMake(Ed.PathSystem() + "VozPf.LXB", {{{"ПРД", "01"}, {"СХВ", "10"}, {"НАК", "0"}}}));
  TLxBInfo person, payroll;
  person.FieldSet("ФДр", "19700101");
  payroll.FieldSet("ТРФ", "01");
  payroll.FieldSet("ИТ01", "1000.00"); // the report's first quarter
  payroll.FieldSet("ИТ10", "5000.00"); // the pack's fourth quarter
  {
    TFormSpisJob form(Pack(false, 0), Job.Place);
    form.ImportToForm(person, payroll);
    EXPECT_EQ(form.Text("EditSct"), "100.00");
    // A pack of a year without rates: the report's year gives them, no box.
    form.Use.PackYear = "2014";
    form.TextPut("EditCalc1", "100.00");
    form.ButtonCalcClick();
    EXPECT_EQ(form.Text("EditS1"), "16.00");
  }
  TFormNovaJob form(Pack(true, 0), Job.Place);
  form.ImportToForm(person, payroll);
  EXPECT_EQ(form.Text("EditCalcStd1"), "5000.00");
  EXPECT_EQ(form.Text("EditS1"), "800.00");
  EXPECT_EQ(form.Text("EditSQ"), "800.00");
  EXPECT_EQ(QtToCp(form.LabelS->text()), "Стр. 16%");
  Ed.Rules.NovaAutoCalc = false;
  TFormNovaJob plain(Pack(true, 0), Job.Place);
  plain.ImportToForm(person, payroll);
  EXPECT_EQ(plain.Text("EditS1"), "0.00"); // no calculation: its results shown as zeros
}

// A loaded SZV-6-4 card shows its amounts and contributions with two decimals, its previous
// income too; an imported card's previous income only where the edition shows it so (the 2013
// records).
TEST_F(PersonEditor, Szv64CardTakesThePacksContractAndNeedsNoAddress) {
  for (const bool previous : {false, true}) {
    Ed.Rules.CalcPreviousSumShown2 = previous;
    Pack(true, 0);
    CardPut("1", {{"СРН", "123-456-789 64"}, {"ЧК", "12.5"}, {"ЧП", "7"}, {"Чс1", "3.1"}});
    int contract = -2;
    bool address = true;
    std::string quarter, previousShown, month;
    TScriptedUser::Get().In("FormNovaJob").Then([&](QDialog *d) {
      contract = static_cast<QComboBox *>(ChildNamed(d, "ComboBoxDg"))->currentIndex();
      address = ChildNamed(d, "ButtonARus")->isEnabled();
      quarter = EditText(d, "EditCalcSumQ");
      previousShown = EditText(d, "EditCalcSumB");
      month = EditText(d, "EditS1");
      ClickButton(d, "BitBtnOK");
    });
    std::string code = "1";
    ASSERT_TRUE(PersonCardRun(Job, code));
    EXPECT_EQ(contract, 0);
    EXPECT_FALSE(address);
    EXPECT_EQ(quarter, "12.50");
    EXPECT_EQ(previousShown, "7.00") << previous;
    EXPECT_EQ(month, "3.10");
    auto card = Card("1");
    EXPECT_EQ(card["ДГВ"], "трудовой");
    EXPECT_EQ(card["ЧЯ"], "0.00");
    EXPECT_EQ(card["ЧП"], "7.00") << previous;
    TLxBInfo person, payroll;
    TFormNovaJob imported(Pack(true, 0), Job.Place);
    imported.ImportToForm(person, payroll);
    EXPECT_EQ(imported.Text("EditCalcSumB"), previous ? "0.00" : "") << previous;
    EXPECT_EQ(imported.Text("EditCalcStdB"), "0.00") << previous;
  }
}

// What the kind of the pack leaves open on the first tab: the address line is read-only, and
// enabled beside its button only where the address may change; Tab runs through group 5.1 row by
// row, past its "+" captions; the tabs and the SZV-6-4 tab's transfer buttons carry their names.
TEST_F(PersonEditor, FirstTabByThePacksKind) {
  struct TCase {
    bool Nova;
    int32_t Kind;
    bool Address;
  };
  for (const TCase &c : {TCase{false, -1, true}, TCase{false, 0, true}, TCase{false, 1, true},
                         TCase{false, 2, false}, TCase{true, 0, false}}) {
    SCOPED_TRACE(std::string(c.Nova ? "SZV-6-4 " : "SZV-6-1 ") + StrOfInt(c.Kind));
    Pack(c.Nova, c.Kind);
    bool button = !c.Address, line = !c.Address, readOnly = false, moves = false, under = !c.Nova;
    std::vector<std::string> chain;
    TScriptedUser::Get().In(c.Nova ? "FormNovaJob" : "FormSpisJob").Then([&](QDialog *d) {
      button = ChildNamed(d, "ButtonARus")->isEnabled();
      auto *adr = static_cast<QLineEdit *>(ChildNamed(d, "EditAdr"));
      line = adr->isEnabled();
      if (c.Nova)
        under = ChildNamed(d, "ComboBoxDg")->y() > adr->y();
      readOnly = adr->isReadOnly();
      for (QWidget *w = ChildNamed(d, "ButtonUct"); w && chain.size() < 7;
           w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus)
          chain.push_back(w->objectName().toStdString());
      const bool nova = d->findChild<QWidget *>(QStringLiteral("BitBtnMoveSN")) &&
                        d->findChild<QWidget *>(QStringLiteral("BitBtnMoveA"));
      const bool spis = d->findChild<QWidget *>(QStringLiteral("BitBtn1")) &&
                        d->findChild<QWidget *>(QStringLiteral("BitBtn2"));
      moves = (c.Nova ? nova && !spis : spis && !nova) &&
              d->findChild<QWidget *>(QStringLiteral("TabSheet1")) &&
              d->findChild<QWidget *>(QStringLiteral("TabSheet2"));
      d->done(mrCancel);
    });
    std::string code;
    PersonCardRun(Job, code);
    EXPECT_EQ(button, c.Address);
    EXPECT_EQ(line, c.Address);
    EXPECT_TRUE(readOnly);
    EXPECT_TRUE(moves);
    EXPECT_TRUE(under); // the contract type under the address line
    if (c.Kind != 2) {
      EXPECT_EQ(chain, (std::vector<std::string>{"ButtonUct", "EditUct", "ButtonSct", "EditTct",
                                                 "EditGct", "ButtonUnk", "EditUnk"}));
    }
  }
}

// The SZV-6-1/6-2 calculation tab's buttons keep the focus; the SZV-6-4 tab's move it on.
TEST_F(PersonEditor, CalculationButtonsFocus) {
  struct TStep {
    const char *Button, *Focus;
  };
  for (const bool nova : {false, true}) {
    SCOPED_TRACE(nova ? "SZV-6-4" : "SZV-6-1");
    Pack(nova, 0);
    const std::vector<TStep> steps = nova ? std::vector<TStep>{{"ButtonCalcQ", "ButtonCalcY"},
                                                               {"ButtonCalc", "BitBtnMoveSN"},
                                                               {"BitBtnMoveSN", "EditS1"},
                                                               {"BitBtnMoveA", "EditA1"}}
                                          : std::vector<TStep>{{"ButtonCalcQ", "ButtonCalcQ"},
                                                               {"ButtonCalc", "ButtonCalc"},
                                                               {"BitBtn1", "BitBtn1"},
                                                               {"BitBtn2", "BitBtn2"}};
    std::vector<std::string> focus;
    TScriptedUser::Get().In(nova ? "FormNovaJob" : "FormSpisJob").Then([&](QDialog *d) {
      static_cast<TFormSpisJob *>(d)->PageControl->setCurrentIndex(2);
      for (const TStep &s : steps) {
        auto *b = static_cast<QPushButton *>(ChildNamed(d, s.Button));
        b->setFocus();
        b->click();
        QWidget *f = d->focusWidget();
        focus.push_back(f ? f->objectName().toStdString() : "(none)");
      }
      d->done(mrCancel);
    });
    std::string code;
    PersonCardRun(Job, code);
    std::vector<std::string> expected;
    for (const TStep &s : steps)
      expected.push_back(s.Focus);
    EXPECT_EQ(focus, expected);
  }
}

// The card windows of both packs open in a control of their own, and Tab never stops on the
// scroll areas around their main and calculation tabs' fields.
TEST_F(PersonEditor, NoScrollAreaTakesTheFocus) {
  for (const bool nova : {false, true}) {
    const char *window = nova ? "FormNovaJob" : "FormSpisJob";
    Pack(nova, 0);
    std::vector<std::string> stops = {"not opened"};
    TScriptedUser::Get().In(window).Then([&stops](QDialog *d) {
      stops = ScrollFocusStops(d);
      d->done(mrCancel);
    });
    std::string code;
    PersonCardRun(Job, code);
    EXPECT_EQ(stops, std::vector<std::string>{}) << window;
  }
}

} // namespace
} // namespace pfrlegacy::test

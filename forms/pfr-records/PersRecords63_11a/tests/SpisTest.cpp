// The SZV-6-3 person cards: the calculator and totals, the months of an imported person at the
// year's base limit, and the editor under the scripted user (its keys, the category memo, the
// insurance number checks, the card written back, and the import's automatic add).
#include "forms/common/ForeignBase.h"
#include "forms/pfr-records/PersRecords63_11a/Spis63.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"
#include "framework/storage/LxBInfo.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "testkit/WindowDump.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace persrecords63_11a {
namespace {

using pfrlegacy::test::BoxText;
using pfrlegacy::test::TWindowEdition;
using pfrlegacy::test::User;
using TMonths = std::array<std::string, 12>;

// A year of one repeated sum. Each("0.00") gives twelve zero sums and Each("") twelve blank
// months; the tests below treat the two as different inputs.
TMonths Each(const std::string &Value) {
  TMonths m;
  m.fill(Value);
  return m;
}

// January holds 100.01, February is blank and the rest are 0.00, so every case meets a sum, a
// blank and a zero. A blank counts as zero: times 2 it becomes 0.00, plus 0.5 it becomes 0.50.
// Results are rounded to kopecks: 7.125 is set as 7.13, and 100.01 * 0.333 = 33.30333 gives 33.30.
TEST(SpisMonths, TheCalculatorAndTheTotals) {
  TMonths months = Each("0.00");
  months[0] = "100.01";
  months[1] = "";
  const struct {
    TMonthFun Fun;
    const char *F, *January, *February;
  } cases[] = {
      {TMonthFun::Mul, "2", "200.02", "0.00"},
      {TMonthFun::Add, "0.5", "100.51", "0.50"},
      {TMonthFun::Set, "7.125", "7.13", "7.13"},
      {TMonthFun::Mul, "0.333", "33.30", "0.00"},
  };
  for (const auto &c : cases) {
    const TMonths out = MonthsFun(months, c.Fun, c.F);
    EXPECT_EQ(out[0], c.January) << c.F;
    EXPECT_EQ(out[1], c.February) << c.F;
    // December starts at 0.00, so multiplying leaves 0.00, while adding or setting gives the same
    // result as blank February.
    EXPECT_EQ(out[11], c.Fun == TMonthFun::Mul ? "0.00" : c.February) << c.F;
  }
  // Twelve months of 0.10 are 1.20 to the kopeck; empty months count as nothing.
  EXPECT_EQ(MonthsTotal(Each("0.10")), "1.20");
  EXPECT_EQ(MonthsTotal(Each("")), "0.00");
  // 100.01 plus one blank and ten zeros: neither kind of month changes the total.
  EXPECT_EQ(MonthsTotal(months), "100.01");
}

// A payroll record: ИТ01..ИТ12 of Income, then one ПФРФ group a list of exempt months.
TDedUzavPerson Payroll(const TMonths &Income, const std::vector<TMonths> &Exempt = {}) {
  // Income is written for all twelve months, blank ones included. Keys are numbered from 1 and the
  // arrays from 0, hence the m - 1.
  TLxBInfo items;
  for (int m = 1; m <= 12; ++m)
    items.ItemAdd(MonthKey("ИТ", m, TMonthKey::TwoDigits), Income[size_t(m - 1)]);
  for (size_t g = 0; g < Exempt.size(); ++g) {
    // The group's code goes in ahead of its months, and since the month keys repeat from group to
    // group, only this order shows which group a sum belongs to. The codes run 9.1.01, 9.1.02 and
    // so on. Blank exempt months are left out altogether, so a group may hold a single month.
    items.ItemAdd("ПФРФк", "9.1.0" + StrOfInt(int32_t(g + 1)));
    for (int m = 1; m <= 12; ++m)
      if (!Exempt[g][size_t(m - 1)].empty())
        items.ItemAdd(MonthKey("ПФРФ", m, TMonthKey::TwoDigits), Exempt[g][size_t(m - 1)]);
  }
  TDedUzavPerson p;
  p.Take(items);
  return p;
}

TEST(SpisMonths, AnImportedPersonsTaxablePartAtTheBaseLimit) {
  const TDedUzavPerson even = Payroll(Each("50000.00"));
  TMonths first(Each("")), second(Each(""));
  first[9] = "4000.00";
  second[9] = "1000.00";
  second[10] = "10000.00";
  const TDedUzavPerson exempt = Payroll(Each("50000.00"), {first, second});
  const struct {
    const char *Name;
    const TDedUzavPerson *Person;
    const char *Category, *Year;
    TMonths Taxable;
  } cases[] = {
      // 463000 passed in October: 37000.00 of it is excess.
      {"СХ 2011",
       &even,
       "СХ",
       "2011",
       {"50000.00", "50000.00", "50000.00", "50000.00", "50000.00", "50000.00", "50000.00",
        "50000.00", "50000.00", "13000.00", "0.00", "0.00"}},
      // The exempt sums of both groups leave October's base at 45000.00: the limit is
      // passed by 32000.00 on the base, not on the income.
      {"СХ 2011 exempt",
       &exempt,
       "СХ",
       "2011",
       {"50000.00", "50000.00", "50000.00", "50000.00", "50000.00", "50000.00", "50000.00",
        "50000.00", "50000.00", "13000.00", "0.00", "0.00"}},
      {"НР",
       &exempt,
       "НР",
       "2011",
       {"50000.00", "50000.00", "50000.00", "50000.00", "50000.00", "50000.00", "50000.00",
        "50000.00", "50000.00", "45000.00", "40000.00", "50000.00"}},
      {"ВЖНР", &even, "ВЖНР", "2012", Each("50000.00")},
      {"none", nullptr, "СХ", "2011", Each("0.00")},
  };
  for (const auto &c : cases) {
    // The limit comes from the year and the exception from the category, each worked out
    // separately. "ВЖНР" in 2012 keeps all 600000.00 taxable, while the memo test below shows the
    // same category as limited for a 2011 pack.
    const TImportMonths m = ImportMonths(c.Person, pfr::PensionBaseLimit2012(c.Year),
                                         pfr::BaseUnlimitedCategory(c.Category));
    EXPECT_EQ(m.Taxable, c.Taxable) << c.Name;
    // Without a payroll record the taxable months are 0.00 but the income months stay blank, so a
    // caller can tell the two results apart.
    EXPECT_EQ(m.Income[0], c.Person ? "50000.00" : "") << c.Name;
  }
}

class SpisEditorTest : public pfrlegacy::test::WindowTest {
protected:
  // Declaration order matters here: Job is constructed from Edition, so Edition must come first.
  // Job then keeps the address of Use, which lives as long as the fixture does.
  TWindowEdition Edition;
  TSpisUse Use;
  TSpisJob Job{Edition};

  SpisEditorTest() {
    Edition.BaseLimit = pfr::PensionBaseLimit2012;
    Edition.Values.ReportYearSet("2012");
    Use.FileNameSet(Edition.PathJob() + "00001Spis.LXB");
    // The pack's year differs from the report year of 2012 on purpose: the 463000 expected in the
    // memos and cards is the limit for 2011, so it follows the pack.
    Use.PackYear = "2011";
    Use.PackCategory = "СХ";
    Job.Use = &Use;
  }
  // A fatal assertion needs a function returning void, so this check cannot stand in the
  // constructor.
  void SetUp() override { ASSERT_TRUE(Use.BaseControl(true, true, true)); }
  // Runs the editor on a new card (or Code's), Script acting in it.
  std::string Run(const std::function<void(TFormSpisJob &)> &Script, std::string Code = "",
                  bool Auto = false) {
    // Returns the code of the saved card, or an empty string when the editor was left without
    // saving. The script is queued before the job starts because the editor runs inside ItemAdd or
    // ItemEdit, and control comes back only once it has closed. With Auto nothing is queued, so
    // Script may be empty.
    TFormSpisJob form(Edition);
    form.Use = &Use;
    form.CategoryShow(Use.PackCategory);
    if (!Auto)
      User().In("FormSpisJob").Then([&](QDialog *d) { Script(*static_cast<TFormSpisJob *>(d)); });
    int32_t error = 0;
    // An empty Code means a new card, and ItemAdd fills Code in; otherwise the card with that code
    // is opened.
    const bool done = Code.empty() ? Job.ItemAdd(0, Code, error, &form, Auto)
                                   : Job.ItemEdit(0, Code, error, &form, Auto);
    return done ? Code : "";
  }
  std::string Value(const std::string &Code, const std::string &Key) {
    std::string v;
    Use.CardValueDefGet(0, Code, Key, "<none>", v);
    return v;
  }
  // Queues the answer to one coming message box, so it has to be called before the click that
  // opens the box. Result is captured by value because the handler runs after this call has
  // returned. The texts gather in Boxes in the order the boxes were answered.
  void Box(const char *Caption, int Result) {
    User().In(Caption).Then([this, Result](QDialog *b) {
      Boxes.push_back(BoxText(b));
      b->done(Result);
    });
  }
  std::vector<std::string> Boxes;
};

TEST_F(SpisEditorTest, KeysRepeatTheMonthsAndTheCardKeepsTheTotals) {
  struct {
    std::string JanuaryAfterStar, FebruaryAfterStar, TaxableAfterSlash, Memo, Legend;
    bool JanuaryMoved = false, PlusMoved = false;
  } seen;
  const std::string code = Run([&](TFormSpisJob &f) {
    // The keys' legend: each key's label on two lines, the key above what it does.
    for (QLabel *l : f.findChildren<QLabel *>()) {
      // A label too low for two lines of its font adds "!" to the legend, which makes the
      // comparison below fail. The expected text also relies on the "*" label being found before
      // the "/" one.
      const std::string text = QtToCp(l->text());
      if (text.rfind("* (", 0) == 0 || text.rfind("/ (", 0) == 0)
        seen.Legend +=
            text + (l->sizeHint().height() >= 2 * l->fontMetrics().height() ? "" : "!") + "|";
    }
    TextSet(f.EditFio, "иванов");
    TextSet(f.EditPFN, "112-233-445 95");
    TextSet(f.EditProSum[0], "1000.00");
    TextSet(f.EditProSum[2], "250"); // still being typed when "Сохранить" is clicked
    // "*" in January has no month before it: nothing changes, the focus moves on.
    f.EditProSum[0]->setFocus();
    QTest::keyClicks(f.EditProSum[0], QStringLiteral("*"));
    seen.JanuaryAfterStar = TextOf(f.EditProSum[0]);
    seen.JanuaryMoved = f.focusWidget() != f.EditProSum[0];
    f.EditProSum[1]->setFocus();
    QTest::keyClicks(f.EditProSum[1], QStringLiteral("*"));
    seen.FebruaryAfterStar = TextOf(f.EditProSum[1]);
    // "/" copies the month's payment into its taxable sum, so it has to come after "*" has filled
    // February with 1000.00.
    f.EditDedSum[1]->setFocus();
    QTest::keyClicks(f.EditDedSum[1], QStringLiteral("/"));
    seen.TaxableAfterSlash = TextOf(f.EditDedSum[1]);
    f.EditTbn->setFocus();
    QTest::keyClicks(f.EditTbn, QStringLiteral("+"));
    seen.PlusMoved = f.focusWidget() != f.EditTbn;
    seen.Memo = QtToCp(f.MemoCtgr->toPlainText());
    ClickButton(&f, "BitBtnOK");
  });
  ASSERT_FALSE(code.empty());
  EXPECT_EQ(seen.JanuaryAfterStar, "1000.00");
  EXPECT_TRUE(seen.JanuaryMoved);
  EXPECT_EQ(seen.FebruaryAfterStar, "1000.00");
  EXPECT_EQ(seen.TaxableAfterSlash, "1000.00");
  EXPECT_TRUE(seen.PlusMoved);
  EXPECT_EQ(seen.Legend, "* (знак \"умножить\")\nповтор суммы предыдущего месяца|/ (знак "
                         "\"разделить\") (только для \"облагаемой\")\nповтор суммы всего "
                         "этого же месяца|");
  EXPECT_EQ(seen.Memo,
            "Категория: \"СХ\"\nИтог по графе \"Облагаемая сумма\"\nОграничен суммой в 463000 р.");
  // Saving puts the surname in capitals and completes March's "250" to 250.00. The total is
  // 1000.00 + 1000.00 + 250.00 = 2250.00, while only February is taxable. "ТБН" is absent, so the
  // "+" typed in that field moved the focus without being stored as text.
  const std::pair<const char *, const char *> stored[] = {
      {"ФАМ", "ИВАНОВ"},  {"СРН", "112-233-445 95"}, {"У01", "1000.00"}, {"У02", "1000.00"},
      {"у01", "0.00"},    {"у02", "1000.00"},        {"У03", "250.00"},  {"У12", "0.00"},
      {"Сум", "2250.00"}, {"Соб", "1000.00"},        {"ТБН", "<none>"},
  };
  for (const auto &[key, value] : stored)
    EXPECT_EQ(Value(code, key), value) << key;

  // Opened again the card shows what it holds; "Умножить" doubles the payments only.
  std::string total, taxable;
  Run(
      [&](TFormSpisJob &f) {
        TextSet(f.EditFun, "2");
        ClickButton(&f, "BitBtnFunMul");
        total = TextOf(f.EditProSumResult);
        taxable = TextOf(f.EditDedSumResult);
        ClickButton(&f, "BitBtnCancel");
      },
      code);
  EXPECT_EQ(total, "4500.00");
  EXPECT_EQ(taxable, "1000.00");
  // The doubled sums were cancelled, so the card still holds the old total.
  EXPECT_EQ(Value(code, "Сум"), "2250.00");
}

// " &5. Функции " frames the number and its three buttons; the category memo and the keys' help
// stand on the page under it, in that order.
TEST_F(SpisEditorTest, TheFunctionsGroupHoldsTheNumberAndItsButtonsOnly) {
  // The dump is copied out while the editor is open and outlives it. The pointers collected below
  // point into its widget list, so it must not change after that.
  TWindowDump d;
  Run([&](TFormSpisJob &f) {
    d = WindowDump(&f);
    ClickButton(&f, "BitBtnCancel");
  });
  const TWidgetFacts *group = nullptr, *keys[2] = {};
  for (const TWidgetFacts &w : d.Widgets) {
    if (w.Class == "QGroupBox" && w.Text == " &5. Функции ")
      group = &w;
    for (int k = 0; k < 2; ++k)
      if (w.Class == "QLabel" && w.Text.rfind(k ? "/ (" : "* (", 0) == 0)
        keys[k] = &w;
  }
  ASSERT_TRUE(group && keys[0] && keys[1]);
  const TWidgetFacts *tbn = d.Find("EditTbn"), *memo = d.Find("MemoCtgr");
  ASSERT_TRUE(tbn && memo);
  // Depth is the nesting level: the frame is level with the page's other fields, its own controls
  // lie one deeper, and the memo and key labels are back on the frame's level.
  EXPECT_EQ(group->Depth, tbn->Depth);
  for (const char *name : {"EditFun", "BitBtnFunSet", "BitBtnFunAdd", "BitBtnFunMul"})
    EXPECT_EQ(d.Find(name)->Depth, group->Depth + 1) << name;
  for (const TWidgetFacts *w : {memo, keys[0], keys[1]})
    EXPECT_EQ(w->Depth, group->Depth) << w->Line;
  EXPECT_GT(memo->Geometry.top(), group->Geometry.bottom());
  EXPECT_GT(keys[0]->Geometry.top(), memo->Geometry.bottom());
  EXPECT_GT(keys[1]->Geometry.top(), keys[0]->Geometry.bottom());
  EXPECT_EQ(memo->Geometry.left(), group->Geometry.left());
}

TEST_F(SpisEditorTest, TheCategoryMemoOfAnUnlimitedBase) {
  for (const auto &[category, last] :
       {std::pair{"НР", "НЕ ограничен!"}, {"ВЖНР", "Ограничен суммой в 463000 р."}}) {
    TFormSpisJob form(Edition);
    form.Use = &Use;
    form.CategoryShow(category);
    const std::string memo = QtToCp(form.MemoCtgr->toPlainText());
    // Only the memo's last line is compared, as it states the limit. If there were no line break,
    // rfind would give npos, and adding 1 wraps to 0, so the whole text would be compared.
    EXPECT_EQ(memo.substr(memo.rfind('\n') + 1), last) << category;
  }
}

TEST_F(SpisEditorTest, AWrongOrRepeatedInsuranceNumberIsTheUsersChoice) {
  // The boxes answered in turn; "Вернуться" (mrOK) leaves the editor with the number.
  const auto person = [&](const char *Surname, const char *Number, std::vector<int> Answers) {
    // Answers must not be empty, since its last element decides the ending: after mrOK the editor
    // stays open and has to be cancelled for Run to return. All boxes are queued before the save
    // click because they open during it.
    return Run([&, Surname, Number, Answers](TFormSpisJob &f) {
      TextSet(f.EditTbn, "7");
      TextSet(f.EditFio, Surname);
      TextSet(f.EditPFN, Number);
      for (int answer : Answers)
        Box("Внимание!", answer);
      ClickButton(&f, "BitBtnOK");
      if (Answers.back() == mrOK)
        ClickButton(&f, "BitBtnCancel");
    });
  };
  // The check digits are the sum of the nine digits weighted from 9 down to 1:
  // 9+8+14+12+15+12+12+8+5 = 95. So 96 is wrong here, and 95 is used where a number has to pass.
  EXPECT_EQ(person("ПЕТРОВ", "112-233-445 96", {mrOK}), "");
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].rfind("\rОшибка в номере свидетельства ПФ:\r", 0), 0u) << Boxes[0];
  const std::string first = person("ПЕТРОВ", "112-233-445 96", {mrCancel});
  ASSERT_FALSE(first.empty());
  // The same number on a second card names the first; "Оставить так" saves both.
  Boxes.clear();
  const std::string second = person("СИДОРОВ", "112-233-445 96", {mrCancel, mrCancel});
  ASSERT_FALSE(second.empty());
  ASSERT_EQ(Boxes.size(), 2u);
  // The wrong number is reported first and the duplicate second. The two spaces before "!" are
  // left by the blank first name and patronymic.
  EXPECT_EQ(Boxes[1], "\rДублирование номера свидетельства ПФ\r\"112-233-445 96\"\rЭтот же номер "
                      "указан у застрахованного лица:\r(7) ПЕТРОВ  !\r");
  // The first attempt was cancelled and left no card, so there are two and not three.
  EXPECT_EQ(Use.CardCountGet(), 2);
}

// The first card holding the number may be the edited one itself: the box still names the
// other card that holds it.
TEST_F(SpisEditorTest, TheRepeatedNumberOfTheFirstCardNamesTheOther) {
  // Both cards carry a correct number, so the duplicate box is the only one expected. Card "1" is
  // edited, and a search that stopped at the first match would find that card itself.
  pfrlegacy::test::PersonCardsWrite(
      Use, {{{"ТБН", "1"}, {"ФАМ", "ПЕТРОВ"}, {"СРН", "112-233-445 95"}},
            {{"ТБН", "2"}, {"ФАМ", "СИДОРОВ"}, {"ИМЯ", "ИВАН"}, {"СРН", "112-233-445 95"}}});
  EXPECT_EQ(Run(
                [this](TFormSpisJob &f) {
                  Box("Внимание!", mrCancel); // "Оставить так"
                  ClickButton(&f, "BitBtnOK");
                },
                "1"),
            "1");
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0], "\rДублирование номера свидетельства ПФ\r\"112-233-445 95\"\rЭтот же номер "
                      "указан у застрахованного лица:\r(2) СИДОРОВ ИВАН !\r");
}

TEST_F(SpisEditorTest, TheImportAddsAPersonWithoutShowingTheEditor) {
  TLxBInfo items;
  for (const auto &[key, value] : {std::pair{"К", "12"},
                                   {"ФН", " 15 "},
                                   {"ФФ", "Кузнецова"},
                                   {"ФИ", "Анна"},
                                   {"ФО", "Петровна"},
                                   {"ФПФН", "112-233-445 95"}})
    items.ItemAdd(key, value);
  TForeignRecord card;
  card.Take(items);
  const TDedUzavPerson payroll = Payroll(Each("50000.00"));
  // Job keeps bare addresses of these two locals, so both must live until Run returns.
  Job.PersonCard = &card;
  Job.PersonnelRecord = &payroll;
  const std::string code = Run({}, "", true);
  ASSERT_FALSE(code.empty());
  // The staff number comes from "ФН" with its spaces trimmed, not from "К", and names are put in
  // capitals. Twelve months of 50000.00 total 600000.00, of which 463000.00 is taxable: October is
  // cut to 13000.00 and November to 0.00.
  const std::pair<const char *, const char *> stored[] = {
      {"ТБН", "15"},        {"ФАМ", "КУЗНЕЦОВА"}, {"ИМЯ", "АННА"}, {"СРН", "112-233-445 95"},
      {"У10", "50000.00"},  {"у10", "13000.00"},  {"у11", "0.00"}, {"Сум", "600000.00"},
      {"Соб", "463000.00"},
  };
  for (const auto &[key, value] : stored)
    EXPECT_EQ(Value(code, key), value) << key;
}

} // namespace
} // namespace persrecords63_11a

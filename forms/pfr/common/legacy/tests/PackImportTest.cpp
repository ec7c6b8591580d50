// The import of persons into a legacy pack: the persons marked in the personnel product's
// cards refresh their cards (debts kept) or get new ones, with the first fitting tariff record
// of DedUzav.LXB and the contributions over VozPf.LXB; the run stops at a card another user
// holds and passes over a card that can no longer be read.
#include "forms/pfr/common/legacy/PackImport.h"
#include "forms/pfr/common/legacy/tests/EditorFixture.h"
#include "framework/output/Peop.h"
#include "platform/os/OsPath.h"

#include <QLabel>

namespace pfrlegacy::test {
namespace {

std::vector<std::string> Months(int From, const std::vector<std::string> &Values) {
  std::vector<std::string> m(12, "0");
  for (size_t i = 0; i < Values.size(); ++i)
    m[size_t(From - 1) + i] = Values[i];
  return m;
}

class PackImport : public TEditorFixture {
protected:
  void SetUp() override {
    TEditorFixture::SetUp();
    ASSERT_TRUE(Root.Made);
    Ed.Ordel = Root.DataOf("Ordel");
    Ed.Vesk10 = Root.DataOf("Vesk10");
    // Persons born in 1967 or later pay 16% and 6% of any base under tariff 01.
    ASSERT_TRUE(ForeignFileMake(Ed.PathSystem() + "VozPf.LXB", {{{"РНЧ", "1967"},
                                                                 {"МИНС", "0"},
                                                                 {"МАКС", "0"},
                                                                 {"ПРД", "01"},
                                                                 {"СХВ", "16"},
                                                                 {"НАК", "6"}}}));
    const TFixtureItems periodInPack = {{"С1", "20110101"}, {"С2", " "}};
    auto person = [&](const char *Code, const char *Number, const char *Surname,
                      const char *Snils) {
      TFixtureItems p = {{"К", Code},        {"ФН", Number},  {"ФФ", Surname},    {"ФИ", "ИВАН"},
                         {"ФО", "ИВАНОВИЧ"}, {"ФПФН", Snils}, {"ФДр", "19700101"}};
      p.insert(p.end(), periodInPack.begin(), periodInPack.end());
      return p;
    };
    TFixtureItems first = person("10", "1", "АБРАМОВ", "112-233-445 95");
    first.insert(first.end(), TulaItems.begin(), TulaItems.end());
    // A period of the first quarter lies outside the pack's.
    first.insert(first.end(), {{"С1", "20120101"}, {"С2", "20120331"}, {"СТ", "РКС"}});
    ASSERT_TRUE(PersonnelMainMake(Root.YearFolder("Ordel", "2012") + "Main.LXB",
                                  {first, person("11", "2", "БОРИСОВ", "123-456-789 64"),
                                   person("12", "3", "ВАСИЛЬЕВ", "111-111-111 45")}));
    ASSERT_TRUE(
        DedUzavMake(Root.YearFolder("Vesk10", "2012") + "DedUzav.LXB",
                    {{.Code = "10",
                      .Tariff = "02",
                      .Months = {{"ИТ", Months(10, {"1", "1", "1"})}},
                      .Groups = {},
                      .Extra = {}},
                     {.Code = "10",
                      .Tariff = "01",
                      .Months = {{"ИТ", Months(10, {"50000.00", "50000.00"})}},
                      .Groups = {{"ПФРФк", "9.1.01.1", "ПФРФ", Months(10, {"10000.00"})}},
                      .Extra = {}},
                     {.Code = "", .Tariff = "01", .Months = {}, .Groups = {}, .Extra = {}}}));
  }

  void ViewMake() {
    View = std::make_unique<TLxBVisIt>(&Panel);
    View->Job = &Job;
    Job.VisIt = View.get();
  }
  TPersonsImport Import() {
    return {*View,
            Job,
            "НР",
            PackKindTexts[size_t(Job.PackUse().PackKind)],
            YearFile(Ed.Vesk10, "2012", "DedUzav.LXB"),
            &Progress};
  }
  // The personal cards as the picker's card file gives them.
  bool CardGet(const std::string &Code, TLxBInfo &Card) {
    TForeignRecord r;
    if (!TForeignBase(Root.YearFolder("Ordel", "2012") + "Main.LXB").Find("К", Code, r))
      return false;
    Card.ItemsCopyFrom(r.Items());
    return true;
  }
  // The code of the card with that surname (the last one) and how many have it.
  std::string CodeOf(const std::string &Surname, int *Count = nullptr) {
    std::string code;
    int n = 0;
    TForeignBase(Job.Use->FileName()).ForEach([&](TLxBase &b) {
      if (b.FieldGet("ФАМ", "") == Surname) {
        code = b.FieldGet("К", "");
        ++n;
      }
      return true;
    });
    if (Count)
      *Count = n;
    return code;
  }

  TProductsRoot Root{Ed.Folder.Path() + "Root", {"2012"}};
  QWidget Panel;
  QLabel Progress;
  std::unique_ptr<TLxBVisIt> View;
};

TEST_F(PackImport, MarkedPersonsRefreshTheirCardsOrGetNewOnes) {
  Pack(false, 0);
  // Borisov's card is his by all four fields; Vasiliev's number differs by one digit.
  CardPut("1", {{"ФАМ", "БОРИСОВ"},
                {"ИМЯ", "ИВАН"},
                {"ОТЧ", "ИВАНОВИЧ"},
                {"СРН", "123-456-789 64"},
                {"ДСЧ", "300.00"},
                {"ДНЧ", "30.00"},
                {"ыССЧ", "5.00"},
                {"Ч1", "7.00"}});
  CardPut("2",
          {{"ФАМ", "ВАСИЛЬЕВ"}, {"ИМЯ", "ИВАН"}, {"ОТЧ", "ИВАНОВИЧ"}, {"СРН", "111-111-111 46"}});
  ViewMake();
  std::vector<std::string> progress;
  TScriptedUser::Get().In("FormPeop").Then([&](QDialog *d) {
    ClickButton(d, "BitBtnSelectAll");
    ClickButton(d, "BitBtnOK");
  });
  TPersonsImport import = Import();
  import.DedUzavFile.clear(); // the edition's
  ASSERT_TRUE(PersonsImport(import));
  EXPECT_EQ(Job.PackUse().CardCountGet(), 4);
  EXPECT_TRUE(Progress.text().isEmpty());

  const std::string first = CodeOf("АБРАМОВ");
  ASSERT_FALSE(first.empty());
  auto card = Card(first);
  // The running base of the quarter: 100000.00 paid less 10000.00 listed under a code.
  EXPECT_EQ(card["ССЧ"], "14400.00");
  EXPECT_EQ(card["СНЧ"], "5400.00");
  EXPECT_EQ(card["уСЧ"], "7200.00"); // 500 of 1000 accrued were paid
  EXPECT_EQ(card["УСЧ"], "7200.00");
  EXPECT_EQ(card["ТБН"], "1");
  EXPECT_EQ(card["РРН"], "ТУЛЬСКАЯ");
  // Only the period that overlaps the pack's, its open end kept.
  EXPECT_EQ(Items(first, "С1"), std::vector<std::string>{"20110101"});
  EXPECT_EQ(Items(first, "С2"), std::vector<std::string>{" "});

  card = Card("1");
  EXPECT_EQ(card["ДСЧ"], "300.00");
  EXPECT_EQ(card["дСЧ"], "150.00"); // 100 of 200 of the debt were paid
  EXPECT_EQ(card["ДНЧ"], "30.00");
  EXPECT_EQ(card.count("ыССЧ"), 0u);
  EXPECT_EQ(card.count("Ч1"), 0u);
  EXPECT_EQ(card["ССЧ"], "0"); // no tariff record: no contributions
  int vasilievs = 0;
  CodeOf("ВАСИЛЬЕВ", &vasilievs);
  EXPECT_EQ(vasilievs, 2);
  EXPECT_EQ(Card("2")["СРН"], "111-111-111 46");
}

// The persons whose debts the register gathered come marked in the picker; OK as it shows
// imports just them.
TEST_F(PackImport, ThePersonsOfTheRegistersDebtListsComeMarked) {
  Pack(false, 0);
  ViewMake();
  TDebtLists debts;
  debts.Add("123-456-789 64", "10.00", "1.00");
  debts.Add("999-999-999 99", "5.00", "0.00");
  std::vector<std::string> marks;
  TScriptedUser::Get().In("FormPeop").Then([&](QDialog *d) {
    auto &list = *static_cast<TFormPeop *>(d)->List;
    for (int line = 0; line < list.ListBox->Lines.Count(); ++line) {
      std::string name, mark;
      list.CellGet(2, list.RowOfLine(line), "", name);
      list.CellGet(0, list.RowOfLine(line), "", mark);
      marks.push_back(name + "=" + mark);
    }
    ClickButton(d, "BitBtnOK");
  });
  TPersonsImport import = Import();
  import.Debts = &debts;
  ASSERT_TRUE(PersonsImport(import));
  EXPECT_EQ(marks, (std::vector<std::string>{"АБРАМОВ=0", "БОРИСОВ=1", "ВАСИЛЬЕВ=0"}));
  EXPECT_EQ(Job.PackUse().CardCountGet(), 1);
  EXPECT_FALSE(CodeOf("БОРИСОВ").empty());
}

TEST_F(PackImport, ACardHeldElsewhereStopsTheRunAndAnUnreadableOneIsPassedOver) {
  Pack(true, 1);
  CardPut("1", {{"ФАМ", "БОРИСОВ"},
                {"ИМЯ", "ИВАН"},
                {"ОТЧ", "ИВАНОВИЧ"},
                {"СРН", "123-456-789 64"},
                {"И", "1"}});
  ViewMake();
  std::string stop;
  TScriptedUser &user = TScriptedUser::Get();
  user.In("Внимание!").Press("OKButton"); // the job's own refusal
  user.In("Внимание!").Then([&stop](QDialog *d) {
    stop = LabelText(d, "Label1");
    ClickButton(d, "CancelButton");
  });
  EXPECT_FALSE(PersonsImportRun(
      Import(), {"99", "10", "11", "12"},
      [this](const std::string &Code, TLxBInfo &Card) { return CardGet(Code, Card); }));
  EXPECT_EQ(stop, "\nИмпорт остановлен: не записаны сведения\nо застрахованном лице\nБОРИСОВ "
                  "ИВАН ИВАНОВИЧ (123-456-789 64)!\n");
  // The first person was written before the stop, the third never.
  const std::string first = CodeOf("АБРАМОВ");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(Card(first)["ДГВ"], "трудовой");
  EXPECT_EQ(Card(first)["ЧдК"], "90000.00");
  EXPECT_TRUE(CodeOf("ВАСИЛЬЕВ").empty());
  EXPECT_EQ(Job.PackUse().CardCountGet(), 2);
}

// A pack whose person file is not there yet: the import no longer makes it before it starts;
// a run that reads no person writes no card, and the first card written makes the file.
TEST_F(PackImport, APackWithoutItsPersonFileGetsItWithItsFirstCard) {
  Pack(false, 0);
  const std::string file = Job.Use->FileName();
  ViewMake();
  const auto get = [this](const std::string &Code, TLxBInfo &Card) { return CardGet(Code, Card); };
  ASSERT_TRUE(OsFileDelete(file));
  EXPECT_TRUE(PersonsImportRun(Import(), {"99"}, get)); // no longer in the personnel file
  EXPECT_EQ(Job.PackUse().CardCountGet(), 0);
  ASSERT_TRUE(OsFileDelete(file)); // the list's reload made it
  ASSERT_TRUE(PersonsImportRun(Import(), {"99", "11"}, get));
  EXPECT_EQ(Job.PackUse().CardCountGet(), 1);
  EXPECT_FALSE(CodeOf("БОРИСОВ").empty());
  EXPECT_TRUE(Progress.text().isEmpty());
}

// An SZV-6-4 card of the fourth quarter whose income runs the whole year: where the edition
// says so, January to September are the previous row and the limit, counted from January, is
// crossed in November; else the row stays empty and the quarter alone stays under the limit.
// The contributions are those of the quarter's own base either way.
TEST_F(PackImport, AnSzv64CardCountsTheYearFromJanuaryWhereTheEditionSaysSo) {
  ASSERT_TRUE(DedUzavMake(Root.YearFolder("Vesk10", "2012") + "DedUzav.LXB",
                          {{.Code = "10",
                            .Tariff = "01",
                            .Months = {{"ИТ", std::vector<std::string>(12, "50000.00")}},
                            .Groups = {{"ПФРФк", "9.1.01.1", "ПФРФ", Months(1, {"10000.00"})}},
                            .Extra = {}}}));
  using TKeys = std::vector<std::pair<const char *, const char *>>;
  const struct {
    bool FromJanuary;
    const char *Number;
    TKeys Keys;
  } cases[] = {
      {true,
       "00001",
       {{"ЧП", "450000.00"},
        {"ЧдП", "440000.00"},
        {"ЧхП", "0.00"},
        {"Чд1", "50000.00"},
        {"Чд2", "22000.00"},
        {"Чх2", "28000.00"},
        {"Чд3", "0.00"},
        {"Чх3", "50000.00"},
        {"ЧК", "150000.00"},
        {"ЧдК", "72000.00"},
        {"ЧхК", "78000.00"},
        {"ЧдЯ", "512000.00"},
        {"ССЧ", "24000.00"}}},
      {false,
       "00002",
       {{"ЧдП", "0.00"},
        {"Чд1", "50000.00"},
        {"Чд2", "50000.00"},
        {"Чд3", "50000.00"},
        {"ЧдК", "150000.00"},
        {"ЧдЯ", "150000.00"},
        {"ССЧ", "24000.00"}}},
  };
  for (const auto &c : cases) {
    Ed.Rules.PreviousFromJanuary = c.FromJanuary;
    Pack(true, 0, -1, c.Number);
    ViewMake();
    ASSERT_TRUE(PersonsImportRun(Import(), {"10"}, [this](const std::string &Code, TLxBInfo &Card) {
      return CardGet(Code, Card);
    }));
    const auto card = Card(CodeOf("АБРАМОВ"));
    for (const auto &[key, value] : c.Keys)
      EXPECT_EQ(card.count(key) ? card.at(key) : "<none>", value) << c.Number << " " << key;
  }
}

TEST_F(PackImport, ACancellingPackTakesNeitherPeriodsNorContributions) {
  Pack(false, 2);
  ViewMake();
  ASSERT_TRUE(PersonsImportRun(Import(), {"10"}, [this](const std::string &Code, TLxBInfo &Card) {
    return CardGet(Code, Card);
  }));
  const auto card = Card(CodeOf("АБРАМОВ"));
  EXPECT_EQ(card.at("ТБН"), "1");
  EXPECT_EQ(card.at("РРН"), "ТУЛЬСКАЯ");
  for (const char *key : {"С1", "ССЧ", "уСЧ"})
    EXPECT_EQ(card.count(key), 0u) << key;
}

} // namespace
} // namespace pfrlegacy::test

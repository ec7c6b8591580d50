// The 2013 form's import from the payroll product's tax-card tables through the list's
// "Импорт данных": the child deductions' question, a resident with incomes of two rates, a
// non-resident, a resident without rows with and without the load at 13% (his name as his card
// holds it, a blank behind it too), the program's year missing, a table or book missing, and a
// cancel honoured after the current person.
#include "forms/common/Dbf.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/IncomeCert13a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/tests/TaxCardTables.h"
#include "framework/output/EFFile.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/tests/StoreFiles.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QProgressBar>
#include <algorithm>
#include <cstdio>

namespace incomecert13a {
namespace {

using Strings = std::vector<std::string>;

bool Write(const std::string &File, const Strings &Fields, const std::vector<Strings> &Rows) {
  TDbfWriter t;
  for (const std::string &f : Fields)
    t.FieldAdd(f, 'C', 10);
  for (Strings r : Rows) {
    r.resize(Fields.size());
    t.RowAdd(r);
  }
  return t.Write(File);
}

Strings Monthly(Strings Head, const std::string &Prefix) {
  for (int m = 1; m <= 12; ++m)
    Head.push_back(Prefix + std::to_string(m));
  return Head;
}

// Person 11's row of code Code with Amount in every month.
Strings Row(const char *Code, const char *Amount) {
  Strings r = {"11", Code};
  r.resize(14, Amount);
  return r;
}

class TaxCardWindowTest : public TDocumentFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(Root.Made);
    ASSERT_TRUE(
        PersonnelMainMake(Root.YearFolder("Ordel", "2014") + "Main.LXB",
                          {{{"К", "1"}, {"ФН", "11"}, {"ФФ", "Иванов"}, {"ФИ", "Иван"}},
                           {{"К", "2"}, {"ФН", "12"}, {"ФФ", "Шмидт"}, {"ФИ", "Ганс"}, {"ФС", "2"}},
                           {{"К", "3"}, {"ФН", "13"}, {"ФФ", "Петров"}, {"ФИ", "Петр "}}}));
    const Strings book = {"CODE", "NDFLRUS", "NDFLNOT", "NDFL2DED", "START", "FINISH"};
    ASSERT_TRUE(
        Write(System + "Profit.mod", book, {{"2000", "П", "Б", ""}, {"1010", "Д", "Д", ""}}));
    ASSERT_TRUE(Write(System + "Deduct.mod", book, {{"109", "П", "", "С"}}));
    const std::string card = Root.Product("TaxCard");
    Strings tax = {"11"};
    tax.resize(37, "130");
    ASSERT_TRUE(Write(card + "Tax.dbf",
                      Monthly(Monthly(Monthly({"CODE"}, "INCOME"), "INCINC"), "INCDEP"), {tax}));
    ASSERT_TRUE(Write(card + "Carry.dbf", {"CODE"}, {{"11"}}));
    ASSERT_TRUE(Write(card + "Profit.dbf", Monthly({"CODE", "PROFITC"}, "PROFIT"),
                      {Row("2000", "10000.00"), Row("1010", "500.00")}));
    ASSERT_TRUE(
        Write(card + "Deduct.dbf", Monthly({"CODE", "DEDUCTC"}, "DEDUCT"), {Row("109", "2000")}));
  }
  void YearWrite() {
    ASSERT_TRUE(Write(Root.Product("People") + "People.ini", {"YEAR"}, {{"2014"}}));
  }
  // The import over the three persons; Question answers the child deductions' question and
  // Protocol takes the window once it ran. The log of the day.
  std::string Import(bool NoDataLoad, const std::function<void(TScriptedUser &)> &Question,
                     const std::function<void(QDialog *)> &Protocol) {
    TestHost().LogDefine();
    TestHost().LogEnable();
    TDocValues values = NewValues();
    ImportChosen(
        [](QDialog *w) { w->findChild<QAction *>(QStringLiteral("MenuEditImport"))->trigger(); },
        NoDataLoad);
    // The question comes once the window shows.
    User().In("FormP050Imp").Then([Protocol](QDialog *w) {
      ASSERT_TRUE(EFFileBuiltWait(w));
      Protocol(w);
      ClickButton(w, "BitBtnCancel");
    });
    Question(User());
    EXPECT_TRUE(TestHost().Execute(values));
    TestHost().LogDisable();
    return LogText();
  }
  std::map<std::string, std::string> Certificate(const char *Number) {
    return FixtureCardRead(Job + "People.LXB", Number, "ФН");
  }
  static bool Has(const Strings &Lines, const std::string &Line) {
    return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
  }
  TProductsRoot Root{Tmp.Path(), {"2014"}, {"Ordel", "People", "TaxCard"}};
};

TEST_F(TaxCardWindowTest, PersonsAfterEachAnswer) {
  YearWrite();
  struct TCase {
    const char *Name;
    int Answer;
    bool NoDataLoad;
    Strings Lines, Absent;
    const char *Deduction;
  } cases[] = {
      {"change, no load without data",
       mrOK,
       false,
       {"(11) Иванов Иван  - Резидент", "     Месяц:1 Вычет: \"109=2000\"=>\"117=3000\" ПРОВЕРЬТЕ!",
        "   по ставке 13% (N=1)", "   по ставке 9% (N=1)", "(12) Шмидт Ганс  - Нерезидент",
        "   по ставке 30% (N=2)", "(13) Петров Петр   - Резидент", "   нет доходов и вычетов",
        "Импорт выполнен"},
       {"   по ставке 13% (N=3)"},
       "36000.00"},
      {"keep, load without data",
       mrCancel,
       true,
       {"     Вычет: \"109\"=>\"117\" ИСПРАВЬТЕ!", "(13) Петров Петр   - Резидент",
        "   нет доходов и вычетов: загрузим по ставке 13%", "   по ставке 13% (N=3)",
        "Импорт выполнен"},
       {"     Месяц:1 Вычет: \"109=2000\"=>\"117=3000\" ПРОВЕРЬТЕ!"},
       "24000.00"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    OsFileDelete(Job + "People.LXB");
    Strings protocol;
    const std::string log = Import(
        c.NoDataLoad, [&c](TScriptedUser &U) { U.In("Внимание!").Answer(c.Answer); },
        [&protocol](QDialog *w) { protocol = static_cast<TFormEFFile *>(w)->Lines; });
    for (const std::string &line : c.Lines)
      EXPECT_TRUE(Has(protocol, line)) << line;
    for (const std::string &line : c.Absent)
      EXPECT_FALSE(Has(protocol, line)) << line;
    EXPECT_NE(log.find("    - Текущая БД \"Тарнель\""), std::string::npos) << log;
    EXPECT_NE(log.find("    - по ставке 9% (N=1)"), std::string::npos) << log;

    const auto first = Certificate("1");
    // The 2013 editor writes the names in capitals.
    const std::pair<const char *, const char *> keys[] = {{"ФФ", "ИВАНОВ"}, {"ФTN", "11"},
                                                          {"СтавКол", "2"}, {"0_НСк", "П"},
                                                          {"1_НСк", "Д"},   {"0_НУ", "1560"}};
    for (const auto &[key, value] : keys)
      EXPECT_EQ(first.count(key) ? first.at(key) : "none", value) << key;
    EXPECT_EQ(Certificate("2")["0_НСк"], "Б");
    EXPECT_EQ(Certificate("2")["ФФ"], "ШМИДТ");
    EXPECT_EQ(Certificate("3").empty(), !c.NoDataLoad);
    // Twelve monthly lines of the 2000 income, then the year's 117 deduction of the 13% section.
    const auto items = [this, &first](const char *Key) {
      return FixtureCardItems(Job + "People.LXB", first.at("К"), Key);
    };
    ASSERT_EQ(items("0_ДВМ").size(), 13u);
    EXPECT_EQ(items("0_ДВК").front(), "2000");
    EXPECT_EQ(items("0_ДВк").back(), "117");
    EXPECT_EQ(items("0_ДВу").back(), c.Deduction);
  }
}

TEST_F(TaxCardWindowTest, TheProgramsYearMissing) {
  Strings protocol;
  std::string box;
  const std::string log = Import(
      false,
      [&box](TScriptedUser &U) {
        U.In("Внимание!").Answer(mrOK).In("Внимание!").Then([&box](QDialog *d) {
          box = BoxText(d);
          d->done(mrCancel);
        });
      },
      [&protocol](QDialog *w) { protocol = static_cast<TFormEFFile *>(w)->Lines; });
  EXPECT_EQ(box, "\rНе определен текущий год\rв программе \"Велдора\".\rИмпорт невозможен!\r");
  EXPECT_TRUE(protocol.empty());
  EXPECT_NE(log.find("    - Год в программе \"Велдора\": (?)"), std::string::npos) << log;
  EXPECT_NE(log.find("    - Импорт невозможен"), std::string::npos) << log;
  EXPECT_TRUE(Certificate("1").empty());
}

// A tax-card table or a code book missing: named in one box, and nobody imported from the rest
// of the sources.
TEST_F(TaxCardWindowTest, AMissingSourceImportsNothing) {
  YearWrite();
  for (const std::string &file : {Root.Product("TaxCard") + "Profit.dbf", System + "Deduct.mod"}) {
    SCOPED_TRACE(file);
    const std::string kept = file + ".kept";
    ASSERT_EQ(std::rename(file.c_str(), kept.c_str()), 0);
    Strings protocol;
    std::vector<std::string> boxes;
    const std::string log = Import(
        false,
        [&boxes](TScriptedUser &U) {
          U.In("Внимание!").Answer(mrOK).In("RERuve - Сообщение").Then([&boxes](QDialog *d) {
            boxes.push_back(BoxText(d));
            d->done(mrCancel);
          });
        },
        [&protocol](QDialog *w) { protocol = static_cast<TFormEFFile *>(w)->Lines; });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "\rОшибка открытия Базы Даных!\r" + file + "\r");
    EXPECT_TRUE(protocol.empty());
    EXPECT_NE(log.find("    - Импорт невозможен"), std::string::npos) << log;
    EXPECT_TRUE(Certificate("1").empty());
    EXPECT_TRUE(Certificate("2").empty());
    ASSERT_EQ(std::rename(kept.c_str(), file.c_str()), 0);
  }
}

// The personnel card's notices of the tax office stay out of the 2013 certificate: its sections
// keep the property notice in their own fields, so a notice list would be stored unseen.
TEST_F(TaxCardWindowTest, ThePersonnelCardsNoticesStayOut) {
  YearWrite();
  ASSERT_TRUE(PersonnelMainMake(Root.YearFolder("Ordel", "2014") + "Main.LXB",
                                {ndfl2::TaxCardPersonWithNotice("20140301")}));
  Import(
      false, [](TScriptedUser &U) { U.In("Внимание!").Answer(mrCancel); }, [](QDialog *) {});
  const auto first = Certificate("1");
  ASSERT_EQ(first.count("0_НСк") ? first.at("0_НСк") : "none", "П");
  for (const char *key : {"0_УВЕт", "0_УВЕф", "0_УВЕн", "0_УВЕд", "1_УВЕт"})
    EXPECT_EQ(first.count(key), 0u) << key;
}

// Cancel pressed while the first person runs: he keeps his certificate, nobody follows.
TEST_F(TaxCardWindowTest, CancelledAfterTheCurrentPerson) {
  YearWrite();
  Strings protocol;
  const std::string log = Import(
      false,
      [](TScriptedUser &U) {
        U.In("Внимание!").Then([](QDialog *d) {
          for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("FormP050Imp")) {
              auto *gauge = w->findChild<QProgressBar *>();
              QObject::connect(gauge, &QProgressBar::valueChanged, w, [w](int Value) {
                if (Value == 1)
                  ClickButton(w, "BitBtnCancel");
              });
            }
          d->done(mrOK);
        });
      },
      [&protocol](QDialog *w) { protocol = static_cast<TFormEFFile *>(w)->Lines; });
  EXPECT_TRUE(Has(protocol, "(11) Иванов Иван  - Резидент"));
  EXPECT_FALSE(Has(protocol, "(12) Шмидт Ганс  - Нерезидент"));
  EXPECT_EQ(Strings(protocol.end() - 3, protocol.end()),
            Strings({std::string(44, '='), "Импорт ОТМЕНЕН!", std::string(44, '=')}));
  EXPECT_NE(log.find("    Импорт ОТМЕНЕН"), std::string::npos) << log;
  EXPECT_EQ(Certificate("1")["ФФ"], "ИВАНОВ");
  EXPECT_TRUE(Certificate("2").empty());
}

} // namespace
} // namespace incomecert13a

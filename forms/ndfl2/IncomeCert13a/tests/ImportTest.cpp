// The payroll totals import of the 2013 form through the older module's NDFL2 set: the rates
// by their integers under the 2013 letters, an unknown rate loaded at 13%, the child codes put
// under the form's, the module's notice and taxes in the sections, each rate's size in the
// log, a rate whose size is refused, the module missing.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/IncomeCert13a/Tables.h"
#include "forms/ndfl2/IncomeCert13a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "framework/output/EFFile.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <algorithm>

namespace incomecert13a {
namespace {

using Strings = std::vector<std::string>;

TEST(ImportRates, RatesOfThe2013Import) {
  struct TCase {
    bool Resident;
    const char *Rate;
    bool NoIncomeLoad;
    const char *Code;
    Strings Lines;
  };
  const TCase cases[] = {
      {true, "9", false, "Д", {"   по ставке 9% (N=7)"}},
      {true, "13d", false, "П", {"   по ставке 13% (N=7)"}},
      {true, "35", false, "В", {"   по ставке 35% (N=7)"}},
      {false, "13", false, "п", {"   по ставке 13% (N=7)"}},
      {false, "15", false, "д", {"   по ставке 15% (N=7)"}},
      {false, "30", false, "Б", {"   по ставке 30% (N=7)"}},
      {true, "30", false, "", {"   неизвестная ставка: 30%"}},
      {true,
       "30",
       true,
       "П",
       {"   неизвестная ставка: 30%; загрузим по ставке 13%", "   по ставке 13% (N=7)"}},
      {false, "0", false, "", {"   неизвестная ставка: 0%"}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::string(c.Resident ? "resident " : "non-resident ") + c.Rate);
    const ndfl2::TRateMapped m = ndfl2::RateMap(c.Resident, c.Rate, 7, Import13, c.NoIncomeLoad);
    EXPECT_EQ(m.Code, c.Code);
    EXPECT_EQ(m.Lines, c.Lines);
  }
}

class ImportTest : public TDocumentFixture {
protected:
  // The personnel cards and the totals of 2014 with More lines; the protocol of the run and
  // the log of the day.
  Strings Import(const std::vector<std::vector<std::string>> &More, bool NoIncomeLoad,
                 const std::function<void(TScriptedUser &)> &Boxes = {}) {
    EXPECT_TRUE(Root.Made);
    EXPECT_TRUE(PersonnelMainMake(
        Root.YearFolder("Ordel", "2014") + "Main.LXB",
        {{{"К", "1"}, {"ФН", "11"}, {"ФФ", "Иванов"}, {"ФИ", "Иван"}, {"ФГ", "643"}},
         {{"К", "2"}, {"ФН", "12"}, {"ФФ", "Шмидт"}, {"ФИ", "Ганс"}, {"ФС", "2"}},
         {{"К", "3"}, {"ФН", "13"}, {"ФФ", "Петров"}, {"ФИ", "Петр"}, {"ФГ", "643"}}}));
    std::vector<std::vector<std::string>> data = {
        {"ДОХ", "1", "9", "3", "1010", "10000.00"},
        {"НАЛ", "1", "9", "3", "900", "0", "900", "900", "0", "0", "0"},
        {"ДОХ", "1", "13", "1", "2000", "36000.00"},
        {"ВЫЧ", "1", "13", "111", "10000"},
        {"ВЫЧ", "1", "13", "311", "5000.00"},
        {"УВЕ", "1", "13", "125", "20140203", "5047"},
        {"НАЛ", "1", "13", "1", "2730", "0", "2700", "2700", "0", "0", "0"},
        {"ДОХ", "2", "15", "2", "1010", "20000.00"},
        {"ДОХ", "3", "30", "4", "2000", "1000.00"}};
    data.insert(data.end(), More.begin(), More.end());
    EXPECT_TRUE(Root.PayTotalsDataMake("2014", data));
    Strings protocol;
    TDocValues values = NewValues();
    ImportChosen([](QDialog *w) { ClickButton(w, "BitBtnImpRur"); }, NoIncomeLoad);
    if (Boxes)
      Boxes(User());
    else
      User().In("FormImpNew").Then([&protocol](QDialog *w) {
        ASSERT_TRUE(EFFileBuiltWait(w));
        protocol = static_cast<TFormEFFile *>(w)->Lines;
        ClickButton(w, "BitBtnCancel");
      });
    EXPECT_TRUE(TestHost().Execute(values));
    return protocol;
  }
  static bool Has(const Strings &Lines, const std::string &Line) {
    return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
  }
  TProductsRoot Root{Tmp.Path(), {"2014"}, {"Mirvan", "Ordel"}};
};

TEST_F(ImportTest, RatesSectionsAndTheLog) {
  ASSERT_TRUE(Root.PayrollModulesLay());
  TestHost().LogDefine();
  TestHost().LogEnable();
  const Strings protocol = Import({}, true);
  TestHost().LogDisable();
  for (const char *line :
       {"(11) Иванов Иван  - Резидент", "   по ставке 9% (N=1)", "   по ставке 13% (N=1)",
        "     Вычет: \"111=10000\"=>\"122=10000\" ИСПРАВЬТЕ!", "(12) Шмидт Ганс  - Нерезидент",
        "   по ставке 15% (N=2)", "   неизвестная ставка: 30%; загрузим по ставке 13%",
        "   по ставке 13% (N=3)", "Импорт выполнен"})
    EXPECT_TRUE(Has(protocol, line)) << line;
  // The outcome between its two rules closes the protocol: no counts follow.
  ASSERT_GE(protocol.size(), 3u);
  EXPECT_EQ(Strings(protocol.end() - 3, protocol.end()),
            Strings({std::string(44, '='), "Импорт выполнен", std::string(44, '=')}));
  const std::string log = LogText();
  EXPECT_NE(log.find("    - по ставке 9% (N=1); объем памяти: "), std::string::npos) << log;
  EXPECT_NE(log.find("    - по ставке 13% (N=3); объем памяти: 0"), std::string::npos)
      << "the size of the rate it is loaded at\n"
      << log;
  // The outcome and its rules close the protocol, not the log.
  for (const std::string &line : {std::string(44, '='), std::string("Импорт выполнен")})
    EXPECT_EQ(log.find(line), std::string::npos) << line << "\n" << log;

  const auto first = FixtureCardRead(Job + "People.LXB", "1", "ФН");
  const std::pair<const char *, const char *> keys[] = {
      {"ФTN", "11"},    {"СтавКол", "2"}, {"0_НСк", "Д"},        {"0_НИ", "900"},
      {"1_НСк", "П"},   {"1_СИн", "125"}, {"1_СИд", "20140203"}, {"1_СИфнс", "5047"},
      {"1_НИ", "2730"}, {"1_НУ", "2700"}, {"1_НП", "2700"},
      // The 2013 section only derives its debt from the taxes computed and withheld.
      {"1_НД+", "30"},  {"1_НД-", "0"}};
  for (const auto &[key, value] : keys)
    EXPECT_EQ(first.count(key) ? first.at(key) : "none", value) << key;
  EXPECT_EQ(FixtureCardRead(Job + "People.LXB", "2", "ФН").at("0_НСк"), "д");
  EXPECT_EQ(FixtureCardRead(Job + "People.LXB", "2", "ФН").at("ФС"), "2");
  EXPECT_EQ(FixtureCardRead(Job + "People.LXB", "3", "ФН").at("0_НСк"), "П");
}

// Without loading the persons of no known rate the unknown rate gives no section; a size the
// module announces below 0 fails every rate with its lines.
TEST_F(ImportTest, UnknownRateAndARefusedSize) {
  ASSERT_TRUE(Root.PayrollModulesLay());
  const Strings protocol = Import({{"2СБОЙ", "Size", "-1"}}, false);
  for (const char *line :
       {"   Ставка 9% - НЕУДАЧНО", "   Ставка 13% - НЕУДАЧНО", "   Ставка 30% - НЕУДАЧНО"})
    EXPECT_TRUE(Has(protocol, line)) << line;
  EXPECT_EQ(FixtureCardRead(Job + "People.LXB", "1", "ФН").at("СтавКол"), "0");
}

TEST_F(ImportTest, TheModuleMissing) {
  Strings protocol;
  std::string box;
  Import({}, false, [&](TScriptedUser &U) {
    U.In("FormImpNew")
        .Then([&protocol](QDialog *w) {
          ASSERT_TRUE(EFFileBuiltWait(w));
          protocol = static_cast<TFormEFFile *>(w)->Lines;
          ClickButton(w, "BitBtnCancel");
        })
        .In("Внимание!")
        .Then([&box](QDialog *d) {
          box = BoxText(d);
          d->done(mrCancel);
        });
  });
  EXPECT_NE(box.find("Необходим модуль \"PayTotals08a.dll\""), std::string::npos) << box;
  EXPECT_TRUE(Has(protocol, "Невозможно, нет модуля \"PayTotals08a.dll\""));
}

} // namespace
} // namespace incomecert13a

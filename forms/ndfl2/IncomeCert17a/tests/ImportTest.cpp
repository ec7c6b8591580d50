// The import from the payroll product: persons chosen from the personnel product's cards of the
// year, computed by the payroll totals stand-in loaded from the payroll product's own folder,
// become new certificates numbered on from the start number; the protocol says what was done
// and what was not.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/IncomeCert17a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/tests/HeldAdd.h"
#include "framework/output/EFFile.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace incomecert17a {
namespace {

using Strings = std::vector<std::string>;
using TLines = std::vector<Strings>;

// The personnel cards of 2017: a resident with a series apart from his number and notices of
// two years, a foreign citizen, a person without a status and a resident whose only rate has no
// figures.
const std::vector<TFixtureItems> Persons = {
    {{"К", "1"},          {"ФН", "11"},        {"ФФ", "Иванов"},
     {"ФИ", "Иван"},      {"ФО", "Иванович"},  {"ФИНН", "500100732259"},
     {"ФДр", "19800115"}, {"ФМ", "21"},        {"ФМс", "45 01"},
     {"ФМн", "123456"},   {"ФГ", "643"},       {"ФСк", "2"},
     {"ФС1", "20160101"}, {"ФС2", "20170131"}, {"ФСк", "1"},
     {"ФС1", "20170201"}, {"ФС2", ""},         {"УВЕт", "1"},
     {"УВЕф", "7701"},    {"УВЕн", "5"},       {"УВЕд", "20170301"},
     {"УВЕт", "1"},       {"УВЕф", "7701"},    {"УВЕн", "6"},
     {"УВЕд", "20180301"}},
    {{"К", "2"},
     {"ФН", "12"},
     {"ФФ", "Шмидт"},
     {"ФИ", "Ганс"},
     {"ФГ", "276"},
     {"ЖИНН", "DE1234"},
     {"ФСк", "2"},
     {"ФС1", "20170101"}},
    {{"К", "3"}, {"ФН", "13"}, {"ФФ", "Беспалов"}, {"ФИ", "Олег"}},
    {{"К", "4"}, {"ФН", "14"}, {"ФФ", "Петров"}, {"ФИ", "Петр"}, {"ФСк", "1"}, {"ФС1", "20170101"}},
};

const char *const OKTMO = "45382000", *const KPP = "770701001";

const TLines Payroll = {
    {"ЛИЦО", "1", OKTMO, KPP},
    {"ДОХ", "1", "13", "1", "2000", "50000.00"},
    {"ДОХ", "1", "13", "2", "2000", "50000.00", "126", "1400"},
    {"НАЛ", "1", "13", "12", "12818", "0", "12818", "12818", "0", "0", "0"},
    {"ДОХ", "1", "13d", "3", "1010", "20000.00"},
    {"НАЛ", "1", "13d", "3", "2600", "0", "2600", "2600", "0", "0", "0"},
    {"ЛИЦО", "2", OKTMO, KPP},
    {"ДОХ", "2", "20", "1", "2000", "30000.00"},
    {"НАЛ", "2", "20", "1", "9000", "0", "9000", "9000", "0", "0", "0"},
    {"ДОХ", "2", "0", "1", "2000", "100.00"},
    {"ЛИЦО", "3", OKTMO, KPP},
    {"ДОХ", "3", "13", "1", "2000", "1000.00"},
    {"ЛИЦО", "4", OKTMO, KPP},
    {"УВЕ", "4", "35", "1", "20170101", "7701"},
};

class ImportTest : public TDocumentFixture {
protected:
  ImportTest() {
    EXPECT_TRUE(Root.Made);
    EXPECT_TRUE(PersonnelMainMake(Root.YearFolder("Ordel", "2017") + "Main.LXB", Persons));
  }
  // Opens the document with the start number Renum in the list window, imports every person
  // (the passport data box as NoIncome says) and gives the protocol; Boxes answers the boxes
  // of the run.
  Strings Import(const std::function<void(TScriptedUser &)> &Boxes, const std::string &Renum = "1",
                 bool NoIncome = false) {
    Strings protocol;
    TDocValues values = NewValues();
    ImportChosen(
        [Renum](QDialog *w) {
          static_cast<QLineEdit *>(ChildNamed(w, "EditRenum"))->setText(CpToQt(Renum));
          ClickButton(w, "BitBtnImpRur");
        },
        NoIncome);
    User().In("FormImp16").Then([&protocol](QDialog *w) {
      ASSERT_TRUE(EFFileBuiltWait(w));
      protocol = static_cast<TFormEFFile *>(w)->Lines;
      EXPECT_FALSE(ChildNamed(w, "BitBtnSave")->isVisible());
      ClickButton(w, "BitBtnCancel");
    });
    // The boxes come while the protocol window runs.
    Boxes(User());
    EXPECT_TRUE(TestHost().Execute(values));
    return protocol;
  }
  static bool Has(const Strings &Lines, const std::string &Line) {
    return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
  }
  // The protocol's last three lines: the outcome between two rules of 44 "=", nothing after.
  static bool EndsWithTheOutcome(const Strings &Lines, const std::string &Outcome) {
    const std::string rule(44, '=');
    return Lines.size() >= 3 && Lines.end()[-3] == rule && Lines.end()[-2] == Outcome &&
           Lines.back() == rule;
  }
  std::map<std::string, std::string> Certificate(const std::string &Number) {
    return FixtureCardRead(Job + "People.LXB", Number, "ФН");
  }
  TProductsRoot Root{Tmp.Path(), {"2017"}, {"Mirvan", "Ordel"}};
};

TEST_F(ImportTest, EveryPersonBecomesACertificateNumberedOnFromTheChosenStart) {
  ASSERT_TRUE(Root.PayrollModulesLay());
  ASSERT_TRUE(Root.PayTotalsDataMake("2017", Payroll));
  std::string question;
  const Strings protocol = Import(
      [&question](TScriptedUser &U) {
        U.In("Внимание")
            .Then([&question](QDialog *d) {
              for (QPushButton *b : d->findChildren<QPushButton *>())
                if (b->isVisible())
                  question += QtToCp(b->text()) + "|";
              d->done(mrOK);
            })
            .In("Внимание")
            .Answer(mrCancel); // the person without a status is passed over
      },
      "3");
  EXPECT_EQ(question, "Начать с 3|Начать с 1|");
  for (const char *line : {"(11) Иванов Иван Иванович - Резидент", "   по ставке 13% (N=3)",
                           "   по ставке 13% ДИВИДЕНДЫ (N=3)", "(12) Шмидт Ганс  - Нерезидент",
                           "   неизвестная ставка: 20%; загрузим по ставке 30%",
                           "   по ставке 30% (N=4)", "   по ставке 0% пропускаем",
                           "(13) Беспалов Олег  - НЕТ СТАТУСА!", "(14) Петров Петр  - Резидент",
                           "   Ставка 35% - НЕУДАЧНО", "Импорт выполнен"})
    EXPECT_TRUE(Has(protocol, line)) << line;
  EXPECT_TRUE(EndsWithTheOutcome(protocol, "Импорт выполнен"));

  auto first = Certificate("3");
  EXPECT_EQ(first["ФФ"], "Иванов");
  EXPECT_EQ(first["ФTN"], "11");
  EXPECT_EQ(first["ФС"], "1") << "the status at the end of the year";
  EXPECT_EQ(first["ФМн"], "45 01 123456") << "series and number as one text";
  EXPECT_EQ(first["СтавКол"], "2");
  EXPECT_EQ(first["0_НСк"], "П");
  EXPECT_EQ(first["0_УУ"], "100000.00");
  EXPECT_EQ(first["0_НИ"], "12818");
  EXPECT_EQ(first["0_НУ"], "12818");
  EXPECT_EQ(first["1_НСк"], "Д");
  EXPECT_EQ(first["1_НИ"], "2600");
  EXPECT_EQ(FixtureCardItems(Job + "People.LXB", first["К"], "0_УВЕн"), Strings{"5"})
      << "a property notice of a later year is not copied";
  EXPECT_EQ(FixtureCardItems(Job + "People.LXB", first["К"], "1_УВЕн"), Strings{})
      << "property notices belong to the resident rate only";
  auto second = Certificate("4");
  EXPECT_EQ(second["ФФ"], "Шмидт");
  EXPECT_EQ(second["ФС"], "2");
  EXPECT_EQ(second["ЖИНН"], "DE1234");
  EXPECT_EQ(second["СтавКол"], "1");
  EXPECT_EQ(second["0_НСк"], "Б");
  auto third = Certificate("5");
  EXPECT_EQ(third["ФФ"], "Петров") << "the person without a status used no number";
  EXPECT_EQ(third["СтавКол"], "0") << "a rate without figures gives no section";
  EXPECT_TRUE(Certificate("6").empty());
}

// The 2017 form takes any answer of the calculation but 0 for done: 256 imports as 1 does.
TEST_F(ImportTest, AnyCalculationsAnswerButZeroIsDone) {
  ASSERT_TRUE(Root.PayrollModulesLay());
  TLines data = Payroll;
  data.push_back({"215СБОЙ", "Calculate", "256"});
  ASSERT_TRUE(Root.PayTotalsDataMake("2017", data));
  const Strings protocol = Import([](TScriptedUser &U) {
    U.In("Внимание").Answer(mrCancel); // the person without a status is passed over
  });
  EXPECT_TRUE(Has(protocol, "   по ставке 13% (N=1)"));
  EXPECT_TRUE(EndsWithTheOutcome(protocol, "Импорт выполнен"));
  EXPECT_EQ(Certificate("1")["0_НСк"], "П");
}

// What stops the import before any certificate: each run says why, or, with nobody selected,
// ends without a line; none says it was done.
TEST_F(ImportTest, NothingImportedSaysSo) {
  struct TCase {
    const char *Name;
    bool Modules, InDataFolder, Data;
    const char *Oktmo;
    Strings Lines;
  };
  const TCase cases[] = {
      {"module missing",
       false,
       false,
       true,
       OKTMO,
       {std::string(36, '='), "Невозможно, нет модуля \"PayTotals16a.dll\""}},
      {"module only in the payroll data folder",
       false,
       true,
       true,
       OKTMO,
       {"Невозможно, нет модуля \"PayTotals16a.dll\""}},
      {"computation failed",
       true,
       false,
       false,
       OKTMO,
       {"ОШИБКА!", "Расчет справок о доходах 2-НДФЛ НЕ выполнен"}},
      {"no person under the document's OKTMO", true, false, true, "11111111", {}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    for (const char *module : {"PayTotals16a.so", "PayTotals08a.so", "AccrualsDed12a.so"}) {
      OsFileDelete(Root.Product("Mirvan") + module);
      OsFileDelete(Root.DataOf("Mirvan") + module);
    }
    if (c.Modules) {
      ASSERT_TRUE(Root.PayrollModulesLay());
    }
    if (c.InDataFolder)
      FileBytesWrite(Root.DataOf("Mirvan") + "PayTotals16a.so",
                     FileBytes(TestModuleFolder() + "PayTotals16a.so"));
    TLines data = Payroll;
    for (Strings &line : data)
      if (line[0] == "ЛИЦО")
        line[2] = c.Oktmo;
    OsFileDelete(Root.YearFolder("Mirvan", "2017") + "PayTotals.txt");
    if (c.Data) {
      ASSERT_TRUE(Root.PayTotalsDataMake("2017", data));
    }
    const Strings protocol = Import([&c](TScriptedUser &U) {
      if (!c.Modules) {
        U.In("Внимание!").Answer(mrCancel);
      }
    });
    for (const std::string &line : c.Lines)
      EXPECT_TRUE(Has(protocol, line)) << line;
    // Nobody selected by the module: the run ends without a line.
    if (c.Lines.empty()) {
      EXPECT_EQ(protocol, Strings{});
    }
    EXPECT_FALSE(Has(protocol, "Импорт выполнен"));
    EXPECT_TRUE(Certificate("1").empty());
  }
}

// With the passport data box on, a person without figures still gets his certificate at the
// standard rate of his status; the next person's rates do not carry over from him.
TEST_F(ImportTest, WithoutIncomeOnlyThePassportData) {
  ASSERT_TRUE(Root.PayrollModulesLay());
  TLines data = {{"ЛИЦО", "4", OKTMO, KPP}, {"ЛИЦО", "2", OKTMO, KPP}};
  data.push_back({"ДОХ", "2", "30", "1", "2000", "30000.00"});
  ASSERT_TRUE(Root.PayTotalsDataMake("2017", data));
  const Strings protocol =
      Import([](TScriptedUser &U) { U.In("Внимание").Answer(mrCancel); }, "1", true);
  EXPECT_TRUE(Has(protocol, "   нет доходов и вычетов: загрузим по ставке 13%"));
  EXPECT_TRUE(Has(protocol, "   Ставка 13% - НЕУДАЧНО"));
  EXPECT_TRUE(EndsWithTheOutcome(protocol, "Импорт выполнен"));
  // Persons 1 and 3 are not in the payroll data: 1 has no figures at all and gets the passport
  // data; 3 has no status and is passed over.
  auto first = Certificate("1");
  EXPECT_EQ(first["ФФ"], "Иванов");
  EXPECT_EQ(first["СтавКол"], "0");
  auto schmidt = Certificate("2");
  EXPECT_EQ(schmidt["ФФ"], "Шмидт");
  EXPECT_EQ(schmidt["0_НСк"], "Б");
  auto petrov = Certificate("3");
  EXPECT_EQ(petrov["ФФ"], "Петров");
  EXPECT_EQ(petrov["СтавКол"], "0");
}

// The module is asked for a person's rates again once his line is written: a list it then
// refuses is an empty one, loaded at the standard rate with the passport data box on.
TEST_F(ImportTest, ARateListRefusedAfterThePersonLineIsAnEmptyOne) {
  ASSERT_TRUE(Root.PayrollModulesLay());
  TLines data = Payroll;
  data.push_back({"215СБОЙ", "Rates"});
  ASSERT_TRUE(Root.PayTotalsDataMake("2017", data));
  const Strings protocol =
      Import([](TScriptedUser &U) { U.In("Внимание").Answer(mrCancel); }, "1", true);
  EXPECT_TRUE(Has(protocol, "   нет доходов и вычетов: загрузим по ставке 13%"));
  auto first = Certificate("1");
  EXPECT_EQ(first["ФФ"], "Иванов");
  EXPECT_EQ(first["СтавКол"], "1") << "not the 13 and 13d of the first answer";
  EXPECT_EQ(first["0_НСк"], "П");
}

// A certificate that cannot be written (another program holds the certificate file) is listed
// as not added, and the numbering moves on past it: the next person takes the number after it.
TEST_F(ImportTest, AFailedAddStillMovesTheNumberOn) {
  ASSERT_TRUE(Root.PayrollModulesLay());
  ASSERT_TRUE(Root.PayTotalsDataMake("2017", Payroll));
  const std::string people = Job + "People.LXB";
  std::string refusal;
  const Strings protocol = Import([&](TScriptedUser &U) {
    // The person without a status is loaded, while the file is held.
    ndfl2::AddRefusedWhileHeld(U, people, &refusal);
  });
  EXPECT_NE(refusal.find("Невозможно сформировать код"), std::string::npos) << refusal;
  EXPECT_TRUE(Has(protocol, "   справка НЕ добавлена"));
  EXPECT_TRUE(EndsWithTheOutcome(protocol, "Импорт выполнен")) << "no counts after the outcome";
  EXPECT_EQ(Certificate("4")["ФФ"], "Петров") << "the number after the failed add's";
  EXPECT_TRUE(Certificate("3").empty());
  for (const std::string &record : RecordsDump(people))
    EXPECT_EQ(record.find("Беспалов"), std::string::npos) << record;
}

// Cancel during the run stops after the current person; his certificate stays.
TEST_F(ImportTest, CancelledDuringTheRun) {
  ASSERT_TRUE(Root.PayrollModulesLay());
  ASSERT_TRUE(Root.PayTotalsDataMake("2017", Payroll));
  const Strings protocol = Import([](TScriptedUser &U) {
    // The question about the person without a status: Cancel of the protocol first.
    U.In("Внимание").Then([](QDialog *d) {
      for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("FormImp16"))
          ClickButton(w, "BitBtnCancel");
      d->done(mrOK);
    });
  });
  EXPECT_TRUE(Has(protocol, "Импорт ОТМЕНЕН!"));
  EXPECT_TRUE(EndsWithTheOutcome(protocol, "Импорт ОТМЕНЕН!"));
  EXPECT_EQ(Certificate("3")["ФФ"], "Беспалов") << "loaded as a resident";
  EXPECT_TRUE(Certificate("4").empty());
}

} // namespace
} // namespace incomecert17a

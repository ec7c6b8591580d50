// The payroll imports of the 2015 form: a 2016 document through PayTotals16a with the warning
// about the old child deduction codes, a 2015 one through the older PayTotals08a without it,
// each module found in the payroll product's own folder; the rates, the codes put under the
// form's and the protocol's lines as each edition row says; the module missing.
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/ndfl2/IncomeCert15a/Tables.h"
#include "forms/ndfl2/IncomeCert15a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/ChildCodes.h"
#include "forms/ndfl2/common/tests/HeldAdd.h"
#include "framework/output/EFFile.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace incomecert15a {
namespace {

using Strings = std::vector<std::string>;

TEST(ChildCodes, TheYearsChildDeductionsUnderTheFormsCodes) {
  using ndfl2::TChildCodeRows;
  struct TCase {
    ndfl2::TNoMonthDeductions Before;
    TChildCodeRows Rows;
    ndfl2::TNoMonthDeductions After;
    Strings Texts;
  };
  const TCase cases[] = {
      // Three children: the first two at 12000, the others' 36000 apart, then renumbered.
      {{{"108", "36000.00"}},
       TChildCodeRows::ChildrenRenumbered,
       {{"114", "12000"}, {"127", "12000"}, {"128", "36000"}},
       {"Вычет: \"108=36000.00\"=>Детей=\"3\"=>\"114=12000\", \"115=12000\", \"116=36000\" "
        "ПРОВЕРЬТЕ!",
        "Вычет: \"115=12000\"=>\"127=12000\" ПРОВЕРЬТЕ!",
        "Вычет: \"116=36000\"=>\"128=36000\" ПРОВЕРЬТЕ!"}},
      // No whole number of children: the code alone changes.
      {{{"108", "7000"}},
       TChildCodeRows::ChildrenRenumbered,
       {{"114", "7000"}},
       {"Вычет: \"108=7000\"=>\"114=7000\" ИСПРАВЬТЕ!"}},
      {{{"111", "10000"}},
       TChildCodeRows::Children,
       {{"122", "10000"}},
       {"Вычет: \"111=10000\"=>\"122=10000\" ИСПРАВЬТЕ!"}},
      {{{"109", "24000"}, {"118", "24000"}, {"311", "5000"}},
       TChildCodeRows::ChildrenRenumbered,
       {{"117", "36000"}, {"134", "24000"}, {"311", "5000"}},
       {"Вычет: \"109=24000\"=>\"117=36000\" ПРОВЕРЬТЕ!",
        "Вычет: \"118=24000\"=>\"134=24000\" ПРОВЕРЬТЕ!"}},
      // The older set keeps 114 to 125: two children and nothing renumbered.
      {{{"108", "24000"}, {"114", "1400"}},
       TChildCodeRows::Children,
       {{"114", "12000"}, {"114", "1400"}, {"115", "12000"}},
       {"Вычет: \"108=24000\"=>Детей=\"2\"=>\"114=12000\", \"115=12000\" ПРОВЕРЬТЕ!"}},
      {{{"108", "0"}},
       TChildCodeRows::ChildrenRenumbered,
       {{"108", "0"}},
       {"Вычет: \"108=0\"=>Детей=\"0\" ПРОВЕРЬТЕ!"}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Before[0].first + "=" + c.Before[0].second);
    ndfl2::TNoMonthDeductions d = c.Before;
    EXPECT_EQ(ndfl2::ChildCodesReplace(d, c.Rows), c.Texts);
    EXPECT_EQ(d, c.After);
  }
}

TEST(ImportRates, RatesOfThe2015Imports) {
  struct TCase {
    const ndfl2::TImpEdition *Edition;
    bool Resident;
    const char *Rate;
    bool NoIncomeLoad;
    const char *Code;
    Strings Lines;
  };
  const TCase cases[] = {
      {&Import16, true, "13d", false, "Д", {"   по ставке 13% ДИВИДЕНДЫ (N=7)"}},
      {&Import15, true, "13d", false, "П", {"   по ставке 13% (N=7)"}},
      {&Import16, true, "15", false, "", {"   неизвестная ставка: 15%"}},
      {&Import16,
       true,
       "15",
       true,
       "П",
       {"   неизвестная ставка: 15%; загрузим по ставке 13%", "   по ставке 13% (N=7)"}},
      {&Import15, false, "0", false, "", {"   неизвестная ставка: 0%"}},
      {&Import16, false, "15", false, "Ы", {"   по ставке 15% (N=7)"}},
      {&Import15, false, "30", false, "Б", {"   по ставке 30% (N=7)"}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::string(c.Edition->Module) + " " + c.Rate);
    const ndfl2::TRateMapped m = ndfl2::RateMap(c.Resident, c.Rate, 7, *c.Edition, c.NoIncomeLoad);
    EXPECT_EQ(m.Code, c.Code);
    EXPECT_EQ(m.Lines, c.Lines);
  }
}

const char *const OKTMO = "45382000", *const KPP = "770701001";

class ImportTest : public TDocumentFixture {
protected:
  // The document of Year with the payroll product's cards and totals of that year; Boxes
  // answers the boxes of the run; the protocol.
  Strings Import(const std::string &Year, const std::function<void(TScriptedUser &)> &Boxes,
                 bool NoIncomeLoad = false, const char *PayrollOktmo = OKTMO) {
    EXPECT_TRUE(Root.Made);
    std::vector<TFixtureItems> cards = {{{"К", "1"},
                                         {"ФН", "11"},
                                         {"ФФ", "Иванов"},
                                         {"ФИ", "Иван"},
                                         {"ФО", Patronymic},
                                         {"ФГ", "643"},
                                         {"ФСк", Status},
                                         {"ФС1", Year + "0101"}},
                                        {{"К", "2"},
                                         {"ФН", "12"},
                                         {"ФФ", "Петров"},
                                         {"ФИ", "Петр"},
                                         {"ФСк", "1"},
                                         {"ФС1", Year + "0101"}}};
    cards[0].insert(cards[0].end(), PersonMore.begin(), PersonMore.end());
    EXPECT_TRUE(PersonnelMainMake(Root.YearFolder("Ordel", Year) + "Main.LXB", cards));
    std::vector<std::vector<std::string>> payroll = {
        {"ЛИЦО", "1", PayrollOktmo, KPP},
        {"ДОХ", "1", "13", "1", "2000", "36000.00"},
        {"ВЫЧ", "1", "13", "108", "36000.00"},
        {"НАЛ", "1", "13", "1", "0", "0", "0", "0", "0", "0", "0"}};
    if (IncomeNone)
      payroll.resize(1);
    payroll.insert(payroll.end(), PayrollFaults.begin(), PayrollFaults.end());
    EXPECT_TRUE(Root.PayTotalsDataMake(Year, payroll));
    Strings protocol;
    TDocValues values = NewValues();
    values[dvYear] = Year;
    User()
        .In("FormI050Job")
        .Press("BitBtnOK")
        .In("FormP050")
        .Then([this](QDialog *w) {
          if (Renum)
            static_cast<QLineEdit *>(ChildNamed(w, "EditRenum"))
                ->setText(QString::fromLatin1(Renum));
          ClickButton(w, "BitBtnImpRur");
          ClickButton(w, "BitBtnCancel");
        })
        .In("FormPeop")
        .Then([NoIncomeLoad](QDialog *w) {
          static_cast<QCheckBox *>(ChildNamed(w, "CheckBox13"))->setChecked(NoIncomeLoad);
          ClickButton(w, "BitBtnSelectAll");
          ClickButton(w, "BitBtnOK");
        });
    Boxes(User());
    EXPECT_TRUE(TestHost().Execute(values));
    return protocol;
  }
  TScriptedUser::TStep Protocol(Strings &Lines) {
    return [&Lines](QDialog *w) {
      ASSERT_TRUE(EFFileBuiltWait(w));
      Lines = static_cast<TFormEFFile *>(w)->Lines;
      ClickButton(w, "BitBtnCancel");
    };
  }
  // The import of a document of Year, the 2016 module's warning confirmed; the protocol.
  Strings ImportOfYear(const std::string &Year, bool NoIncomeLoad,
                       const char *PayrollOktmo = OKTMO) {
    Strings protocol = {"unset"};
    Import(
        Year,
        [&](TScriptedUser &U) {
          U.In(Year < "2016" ? "FormImp15" : "FormImp16").Then(Protocol(protocol));
          if (Year == "2016")
            U.In("Внимание!").Answer(mrOK);
        },
        NoIncomeLoad, PayrollOktmo);
    return protocol;
  }
  static bool Has(const Strings &Lines, const std::string &Line) {
    return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
  }
  TProductsRoot Root{Tmp.Path(), {"2015", "2016"}, {"Mirvan", "Ordel"}};
  // Lines of the payroll data that make its module answer otherwise.
  std::vector<std::vector<std::string>> PayrollFaults;
  // The payroll names the person and holds no figure of his.
  bool IncomeNone = false;
  // More of the first person's personnel card.
  TItems PersonMore;
  // The list's start number, when not the parameters' own.
  const char *Renum = nullptr;
  // The first person's patronymic as his personnel card holds it.
  std::string Patronymic = "Иванович";
  // The first person's status code as his personnel card holds it.
  std::string Status = "1";
};

TEST_F(ImportTest, Through16aFrom2016) {
  ASSERT_TRUE(Root.PayrollModulesLay());
  Strings protocol;
  std::string warning;
  Import("2016", [&](TScriptedUser &U) {
    U.In("FormImp16").Then(Protocol(protocol)).In("Внимание!").Then([&warning](QDialog *d) {
      warning = BoxText(d);
      d->done(mrOK);
    });
  });
  EXPECT_NE(warning.find("ПРОВЕРЬТЕ И ИСПРАВЬТЕ, ЕСЛИ ТРЕБУЕТСЯ!"), std::string::npos) << warning;
  for (const char *line :
       {"(11) Иванов Иван Иванович - Резидент", "   по ставке 13% (N=1)",
        "     Вычет: \"108=36000.00\"=>Детей=\"3\"=>\"114=12000\", \"115=12000\", \"116=36000\" "
        "ПРОВЕРЬТЕ!",
        "     Вычет: \"116=36000\"=>\"128=36000\" ПРОВЕРЬТЕ!", "Импорт выполнен"})
    EXPECT_TRUE(Has(protocol, line)) << line;
  // The protocol closes with its rules and outcome alone.
  ASSERT_GE(protocol.size(), 3u);
  EXPECT_EQ(Strings(protocol.end() - 3, protocol.end()),
            (Strings{std::string(44, '='), "Импорт выполнен", std::string(44, '=')}));
  const auto card = FixtureCardRead(Job + "People.LXB", "1", "ФН");
  // The 2015 editor writes the names in capitals.
  EXPECT_EQ(card.at("ФФ"), "ИВАНОВ");
  EXPECT_EQ(card.at("0_НСк"), "П");
}

// A 2015 or 2016 document whose OKTMO the payroll does not hold: the module selects nobody, so
// the run ends without a line and adds no certificate.
// A stop asked while the run stands at its start number question: the button reads "Отменить"
// during the run, no person is loaded after the stop, the protocol and the log name the stop,
// and the button closes the window again.
TEST_F(ImportTest, AStopAskedDuringTheRun) {
  ASSERT_TRUE(Root.PayrollModulesLay());
  Renum = "10";
  Strings protocol;
  const auto button = [](QWidget *W) {
    auto *b = static_cast<QPushButton *>(ChildNamed(W, "BitBtnCancel"));
    return QtToCp(b->text()) + "|" + QtToCp(b->toolTip());
  };
  std::string during, after;
  TestHost().LogDefine();
  TestHost().LogEnable();
  Import("2016", [&](TScriptedUser &U) {
    U.In("FormImp16")
        .Then([&](QDialog *w) {
          ASSERT_TRUE(EFFileBuiltWait(w));
          protocol = static_cast<TFormEFFile *>(w)->Lines;
          after = button(w);
          ClickButton(w, "BitBtnCancel");
        })
        .In("Внимание!")
        .Answer(mrOK)
        .In("Внимание")
        .Then([&](QDialog *d) {
          QWidget *run = nullptr;
          for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("FormImp16"))
              run = w;
          ASSERT_NE(run, nullptr);
          during = button(run);
          ClickButton(run, "BitBtnCancel");
          d->done(mrCancel);
        });
  });
  TestHost().LogDisable();
  EXPECT_EQ(during, "Отменить|Отменить импорт");
  EXPECT_EQ(after, "&Закрыть|Закрыть протокол");
  EXPECT_EQ(protocol, (Strings{std::string(44, '='), "Импорт ОТМЕНЕН!", std::string(44, '=')}));
  EXPECT_NE(LogText().find("IncomeCert15a: (0)    Импорт ОТМЕНЕН"), std::string::npos);
  EXPECT_TRUE(FixtureCardRead(Job + "People.LXB", "1", "ФН").empty());
}

TEST_F(ImportTest, NobodySelectedLeavesTheProtocolEmpty) {
  ASSERT_TRUE(Root.PayrollModulesLay());
  for (const char *year : {"2015", "2016"}) {
    SCOPED_TRACE(year);
    const Strings protocol = ImportOfYear(year, false, "11111111");
    EXPECT_EQ(protocol, Strings{});
    EXPECT_TRUE(FixtureCardRead(Job + "People.LXB", "1", "ФН").empty());
    OsFileDelete(Job + "People.LXB");
  }
}

// The 2015 form: a select step that answers below 0 ends the run as one of 0 does.
TEST_F(ImportTest, ANegativeSelectEndsTheRun) {
  ASSERT_TRUE(Root.PayrollModulesLay());
  PayrollFaults = {{"215СБОЙ", "Select", "-1"}};
  const Strings protocol = ImportOfYear("2016", false);
  EXPECT_EQ(protocol, Strings{});
  EXPECT_TRUE(FixtureCardRead(Job + "People.LXB", "1", "ФН").empty());
}

// The module is asked for the person's tax, then, once his line is written, for his rates: a
// rate list it cannot give leaves the person line alone and no certificate, through either
// module.
TEST_F(ImportTest, ARateListNotGivenLeavesThePersonLineAlone) {
  ASSERT_TRUE(Root.PayrollModulesLay());
  PayrollFaults = {{"215СБОЙ", "Rates"}};
  for (const char *year : {"2015", "2016"}) {
    SCOPED_TRACE(year);
    const Strings protocol = ImportOfYear(year, true);
    EXPECT_EQ(protocol, (Strings{"(11) Иванов Иван Иванович - Резидент", std::string(44, '='),
                                 "Импорт выполнен", std::string(44, '=')}));
    EXPECT_TRUE(FixtureCardRead(Job + "People.LXB", "1", "ФН").empty());
    OsFileDelete(Job + "People.LXB");
  }
}

// The 2015 form reads the calculation's answer by its low byte: 256 is a failed calculation,
// through either module; nothing is imported.
TEST_F(ImportTest, TheCalculationsAnswerReadByItsLowByte) {
  ASSERT_TRUE(Root.PayrollModulesLay());
  PayrollFaults = {{"215СБОЙ", "Calculate", "256"}};
  for (const char *year : {"2015", "2016"}) {
    SCOPED_TRACE(year);
    const Strings protocol = ImportOfYear(year, false);
    EXPECT_EQ(protocol,
              (Strings{std::string(44, '='), "ОШИБКА!",
                       "Расчет справок о доходах 2-НДФЛ НЕ выполнен", std::string(44, '=')}));
    EXPECT_TRUE(FixtureCardRead(Job + "People.LXB", "1", "ФН").empty());
  }
}

// The payroll product's module is found also under the product's short folder name, "Mirv",
// in its Dll folder.
TEST_F(ImportTest, TheModuleFoundUnderTheShortFolder) {
  const std::string folder = Root.Root + "Mirv" + OsPathSep + "Dll" + OsPathSep;
  ASSERT_TRUE(OsFolderCreate(Root.Root + "Mirv") && OsFolderCreate(folder));
  const std::string bytes = FileBytes(TestModuleFolder() + "PayTotals16a.so");
  ASSERT_FALSE(bytes.empty());
  FileBytesWrite(folder + "PayTotals16a.so", bytes);
  ASSERT_FALSE(OsFileExists(Root.Product("Mirvan") + "PayTotals16a.so"));
  Strings protocol;
  Import("2016", [&](TScriptedUser &U) {
    U.In("FormImp16").Then(Protocol(protocol)).In("Внимание!").Then([](QDialog *d) {
      d->done(mrOK);
    });
  });
  EXPECT_TRUE(Has(protocol, "   по ставке 13% (N=1)"));
  EXPECT_TRUE(Has(protocol, "Импорт выполнен"));
}

TEST_F(ImportTest, Through08aBefore2016) {
  ASSERT_TRUE(Root.PayrollModulesLay());
  Strings protocol;
  Import("2015", [&](TScriptedUser &U) { U.In("FormImp15").Then(Protocol(protocol)); });
  for (const char *line :
       {"(11) Иванов Иван Иванович - Резидент", "   по ставке 13% (N=1)",
        "     Вычет: \"108=36000.00\"=>Детей=\"3\"=>\"114=12000\", \"115=12000\", \"116=36000\" "
        "ПРОВЕРЬТЕ!",
        "Импорт выполнен"})
    EXPECT_TRUE(Has(protocol, line)) << line;
  EXPECT_FALSE(Has(protocol, "     Вычет: \"116=36000\"=>\"128=36000\" ПРОВЕРЬТЕ!"));
  EXPECT_EQ(FixtureCardRead(Job + "People.LXB", "1", "ФН").at("0_НСк"), "П");
}

// A person the module has no rates for is passed over without a line, also when the persons
// without income are to be loaded.
TEST_F(ImportTest, APersonWithoutRatesPassedOver) {
  ASSERT_TRUE(Root.PayrollModulesLay());
  for (const char *year : {"2015", "2016"}) {
    const Strings protocol = ImportOfYear(year, true);
    EXPECT_TRUE(Has(protocol, "(11) Иванов Иван Иванович - Резидент")) << year;
    EXPECT_FALSE(std::any_of(protocol.begin(), protocol.end(), [](const std::string &L) {
      return L.find("Петров") != std::string::npos;
    })) << year;
    EXPECT_EQ(User().Pending(), 0u) << year;
  }
}

// The person's line names him with his personnel card's values as it holds them, a blank after
// the patronymic included; the certificate keeps the trimmed name.
TEST_F(ImportTest, ThePersonsLineAsHisCardHoldsHim) {
  ASSERT_TRUE(Root.PayrollModulesLay());
  Patronymic = "Иванович ";
  const Strings protocol = ImportOfYear("2015", false);
  EXPECT_TRUE(Has(protocol, "(11) Иванов Иван Иванович  - Резидент"));
  EXPECT_EQ(FixtureCardRead(Job + "People.LXB", "1", "ФН").at("ФО"), "ИВАНОВИЧ");
}

// A status code that names no item of the status list leaves the new card without a status;
// none is put in its place.
TEST_F(ImportTest, AStatusOutsideTheListStaysUnchosen) {
  ASSERT_TRUE(Root.PayrollModulesLay());
  for (const char *status : {"0", "7"}) {
    SCOPED_TRACE(status);
    Status = status;
    ImportOfYear("2016", false);
    const auto card = FixtureCardRead(Job + "People.LXB", "1", "ФН");
    ASSERT_FALSE(card.empty());
    EXPECT_EQ(card.count("ФС"), 0u) << card.at("ФС");
    EXPECT_EQ(card.at("ФPr"), "1");
    std::filesystem::remove(Job + "People.LXB");
  }
}

// A run that adds no certificate, its person without income, still ends as done.
TEST_F(ImportTest, ARunThatAddsNothingEndsAsDone) {
  ASSERT_TRUE(Root.PayrollModulesLay());
  IncomeNone = true;
  for (const char *year : {"2015", "2016"}) {
    SCOPED_TRACE(year);
    const Strings protocol = ImportOfYear(year, false);
    EXPECT_TRUE(Has(protocol, "(11) Иванов Иван Иванович - Резидент"));
    EXPECT_TRUE(Has(protocol, "   нет доходов и вычетов"));
    ASSERT_GE(protocol.size(), 3u);
    EXPECT_EQ(Strings(protocol.end() - 3, protocol.end()),
              (Strings{std::string(44, '='), "Импорт выполнен", std::string(44, '=')}));
    EXPECT_TRUE(FixtureCardRead(Job + "People.LXB", "1", "ФН").empty());
  }
}

// The personnel card's notices come into the section by their date, whatever their order on
// the card.
TEST_F(ImportTest, TheNoticesOfTheCardByTheirDates) {
  ASSERT_TRUE(Root.PayrollModulesLay());
  PersonMore = {{"УВЕт", "3"}, {"УВЕф", "7701"}, {"УВЕн", "2"}, {"УВЕд", "20160520"},
                {"УВЕт", "1"}, {"УВЕф", "7702"}, {"УВЕн", "1"}, {"УВЕд", "20160210"}};
  ImportOfYear("2016", false);
  const auto card = FixtureCardRead(Job + "People.LXB", "1", "ФН");
  ASSERT_FALSE(card.empty());
  EXPECT_EQ(FixtureCardItems(Job + "People.LXB", card.at("К"), "0_УВЕд"),
            (Strings{"20160210", "20160520"}));
  EXPECT_EQ(FixtureCardItems(Job + "People.LXB", card.at("К"), "0_УВЕн"), (Strings{"1", "2"}));
}

// A certificate that cannot be written (another program holds the certificate file) is listed
// as not added and still takes its number: the next person's certificate is numbered after it,
// through either module.
TEST_F(ImportTest, AFailedAddStillMovesTheNumberOn) {
  ASSERT_TRUE(Root.PayrollModulesLay());
  // The first person has no status, so the run asks about him: the file is held from then on
  // until his add has failed.
  Status = "";
  PayrollFaults = {{"ЛИЦО", "2", OKTMO, KPP}, {"ДОХ", "2", "13", "1", "2000", "1000.00"}};
  const std::string people = Job + "People.LXB";
  for (const char *year : {"2015", "2016"}) {
    SCOPED_TRACE(year);
    Strings protocol;
    Import(year, [&](TScriptedUser &U) {
      U.In(std::string(year) == "2016" ? "FormImp16" : "FormImp15").Then(Protocol(protocol));
      if (std::string(year) == "2016")
        U.In("Внимание!").Answer(mrOK);
      ndfl2::AddRefusedWhileHeld(U, people);
    });
    EXPECT_TRUE(Has(protocol, "   справка НЕ добавлена"));
    EXPECT_TRUE(Has(protocol, "   по ставке 13% (N=2)"));
    EXPECT_TRUE(FixtureCardRead(people, "1", "ФН").empty());
    EXPECT_EQ(FixtureCardRead(people, "2", "ФН")["ФФ"], "ПЕТРОВ");
    OsFileDelete(people);
  }
}

TEST_F(ImportTest, TheOlderModuleMissing) {
  Strings protocol;
  std::string box;
  Import("2015", [&](TScriptedUser &U) {
    U.In("FormImp15").Then(Protocol(protocol)).In("Внимание!").Then([&box](QDialog *d) {
      box = BoxText(d);
      d->done(mrCancel);
    });
  });
  EXPECT_NE(box.find("Необходим модуль \"PayTotals08a.dll\""), std::string::npos) << box;
  EXPECT_TRUE(Has(protocol, "Невозможно, нет модуля \"PayTotals08a.dll\""));
}

// The 2015 list, like its import, needs the reference books, the DBF access module and the
// address directory: each left out keeps the list shut with its message; the parameters stand.
TEST_F(ImportTest, TheListOfThe2015FormNeedsEachOfItsModules) {
  ListModulesRequiredExpect({"RefBooks10a", "DbfAccess08a", "AddrDir08a"}, NewValues());
}

} // namespace
} // namespace incomecert15a

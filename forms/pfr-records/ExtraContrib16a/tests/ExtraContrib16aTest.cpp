// The 2016 edition opened through Execute as the register opens it: its entry points, the
// parameters window saved and given back, the period gate, a pack number that would replace
// another register's rows, and the accrual chooser without the payroll product.
#include "forms/pfr-records/common/dsv3/tests/ExtraContribFixture.h"
#include "forms/pfr-records/common/older07/tests/RekvFit.h"

#include <QRadioButton>

namespace {

using namespace extracontribtest;

// Needs no window: the entry points are called directly on the loaded module. The three parts
// check its version, the kinds it offers to change to, and the change itself.
TEST_F(ExtraContribTest, TheModuleAsTheRegisterCallsIt) {
  // A fatal assertion inside a helper returns from that helper alone, so the wrapper is what ends
  // the test here. Without it the calls below would run on a form that failed to load.
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("ExtraContrib16a"));
  std::string version;
  Form.VersionYYYYMMDD(version);
  // The same version stands in the log line expected by the next test, so the two have to be
  // changed together.
  EXPECT_EQ(version, "20161028");
  const struct {
    const char *Kind;
    bool Offered;
    const char *List;
  } offers[] = {{"ExtraContrib16a", true, "ExtraContrib13a"},
                {"ExtraContrib13a", true, "ExtraContrib16a"},
                {"ExtraContrib16A", false, "kept"}};
  // The list starts as "kept" so that a refusal can be told from an empty answer: for
  // "ExtraContrib16A" the result is false and the text stays as it was. That row also shows that
  // the kind's name is compared with regard to case.
  for (const auto &o : offers) {
    std::string list = "kept";
    EXPECT_EQ(Form.VeveChangePossible(o.Kind, ";", list), o.Offered) << o.Kind;
    EXPECT_EQ(list, o.List) << o.Kind;
  }
  // Exactly the 21 entry points: no templates folder.
  EXPECT_EQ(EntriesDiffer(EntriesNoTemplates(), {"PathShablSet", "LogPathSet"}), "");
  // The content is plain text and not a card file, so the byte comparison at the end shows that
  // changing the kind in either direction leaves the rows file as it was.
  FileBytesWrite(Doc + "00001Spis.LXB", "rows");
  EXPECT_TRUE(Form.VeveChange("ExtraContrib13a", "ExtraContrib16a"));
  EXPECT_TRUE(Form.VeveChange("ExtraContrib16a", "ExtraContrib13a"));
  // A change from a kind to itself is refused, although that kind is a valid source for the other
  // direction.
  EXPECT_FALSE(Form.VeveChange("ExtraContrib16a", "ExtraContrib16a"));
  EXPECT_EQ(FileBytes(Doc + "00001Spis.LXB"), "rows");
}

// Follows one accepted run through both windows: the parameters window is confirmed, the list is
// closed, and then the returned values, the stored card, the rows file and the log are compared
// with what was entered.
TEST_F(ExtraContribTest, ParametersSavedTheListRunAndTheValuesGivenBack) {
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("ExtraContrib16a"));
  const std::string ref = Employer();
  // The values go by position. The last one, the number 7, is what the window shows as pack 00007,
  // while the caller gets it back as plain "7".
  TDocValues values = {"ДСВ-3", ref, "2016", "", "1", "20160715", "7"};
  std::map<std::string, std::string> shown;
  std::string held;
  User()
      .In("FormRekv")
      .Then([&](QDialog *f) {
        for (const char *name : {"EditFirm", "EditPach", "EditRNR", "EditKPP", "EditDate"})
          shown[name] = Text(f, name);
        // The counter has to be read while the window is open: it is "1" here and empty again once
        // Execute has returned, as the two checks below show.
        held = Counter(ref, "В");
        // The document's values carry no payment order, so its fields are filled in before OK. The
        // stored number 12 and date 11.07.2016 are checked further down.
        OrderType(f);
        ClickButton(f, "BitBtnOK");
      })
      .In("FormSpis")
      .Then([&](QDialog *l) {
        shown["list"] = QtToCp(l->windowTitle());
        // Cancel in the list does not undo the run: the parameters were already accepted with OK,
        // so Execute still returns true. Cancel in the parameters window makes it return false, as
        // the later tests expect.
        ClickButton(l, "BitBtnCancel");
      });
  ASSERT_TRUE(Form.Execute(values));
  EXPECT_EQ(shown["EditFirm"], "ООО \"Ромашка\"");
  EXPECT_EQ(shown["EditPach"], "00007");
  EXPECT_EQ(shown["EditRNR"], "087-001-123456");
  EXPECT_EQ(shown["EditKPP"], "770701001");
  EXPECT_EQ(shown["EditDate"], "15.07.2016");
  EXPECT_EQ(shown["list"], "Сведения");
  EXPECT_EQ(held, "1");
  EXPECT_EQ(Counter(ref, "В"), "");
  EXPECT_EQ(values[dvNumber], "7");
  EXPECT_EQ(values[dvYear], "2016");
  EXPECT_EQ(values[dvDate], "20160715");
  // The card is read after Execute has returned, so these are the values kept by the run and not
  // those held by the window. A field missing from the card makes at() throw, which also fails the
  // test.
  const auto card = Stored();
  EXPECT_EQ(card.at("ПЧК"), "00007");
  EXPECT_EQ(card.at("ПЕР"), "6");
  EXPECT_EQ(card.at("ПЛЖ"), "12");
  EXPECT_EQ(card.at("ИсПЛЖ"), "11.07.2016");
  // The rows file takes its name from the pack padded to five digits, so number 7 gives
  // 00007Spis.LXB.
  EXPECT_TRUE(OsFileExists(Doc + "00007Spis.LXB"));
  // The organisations module's loading and unloading around the report; the person list's
  // address directory is given the application folder among its folders.
  const std::string log = LogText();
  EXPECT_EQ(TextsMissingInOrder(
                log, {"ExtraContrib16a: (0) .................... Версия=20161028",
                      "ExtraContrib16a: (0) Загрузка модуля \"Организации\"...",
                      "ExtraContrib16a: (0) Загрузка модуля \"Организации\" завершена",
                      "ExtraContrib16a: (0) Отчет...", "ExtraContrib16a: (0) Отчет закрыт",
                      "ExtraContrib16a: (0) Выгрузка модуля \"Организации\"...",
                      "ExtraContrib16a: (0) Выгрузка модуля \"Организации\" завершена"}),
            "");
  EXPECT_NE(log.find("AddrDir08a: (10) PathAppSet"), std::string::npos) << log;
  // The periods module is activated before the address directory is set up.
  EXPECT_EQ(TextsMissingInOrder(log, {"ServicePeriods08a: (10) PeriodSet",
                                      "ServicePeriods08a: (11) Alarm",
                                      "AddrDir08a: (10) PathAppSet", "AddrDir08a: (11) Alarm"}),
            "")
      << log;
}

// The reason code's letters typed in small ones are shown and kept in capitals.
TEST_F(ExtraContribTest, TheReasonCodeTypedInSmallLettersIsShownAndKeptInCapitals) {
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("ExtraContrib16a"));
  TDocValues values = {"ДСВ-3", Employer(), "2016", "", "1", "20160715", "7"};
  std::string shown;
  User()
      .In("FormRekv")
      .Then([&](QDialog *f) {
        OrderType(f);
        TypeInto(f, "EditKPP", "7707ab001");
        // The field is read before OK is pressed, so the capitals seen here cannot come from
        // saving the card. The stored value is checked separately at the end.
        shown = Text(f, "EditKPP");
        ClickButton(f, "BitBtnOK");
      })
      .In("FormSpis")
      .Press("BitBtnCancel");
  ASSERT_TRUE(Form.Execute(values));
  EXPECT_EQ(shown, "7707AB001");
  // The code is kept although the list was closed with Cancel, because the parameters had been
  // accepted before it opened.
  EXPECT_EQ(Stored().at("КПП"), "7707AB001");
}

// The period and the payment order each have a caption of their own above their fields.
TEST_F(ExtraContribTest, ThePeriodAndThePaymentOrderHaveCaptionsOfTheirOwn) {
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("ExtraContrib16a"));
  TDocValues values = {"ДСВ-3", Employer(), "2016", "", "1", "20160715", "7"};
  std::map<std::string, std::string> shown;
  User().In("FormRekv").Then([&](QDialog *f) {
    for (const char *name : {"LabelParam", "LabelYear", "Label2", "LabelNPl"})
      shown[name] = LabelText(f, name);
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  // The ampersand is Qt's mark for the shortcut letter and belongs to the compared text, as does
  // the space at the end of the payment order's caption.
  const std::map<std::string, std::string> expected = {{"LabelParam", "&1. Отчетный период:"},
                                                       {"LabelYear", "Календарного года"},
                                                       {"Label2", "&2. Платежное поручение "},
                                                       {"LabelNPl", "Номер платежного поручения"}};
  EXPECT_EQ(shown, expected);
}

// The closing log block names the organisation as the window left it, though not kept.
TEST_F(ExtraContribTest, TheClosingLogBlockNamesTheOrganisationAsTheWindowLeftIt) {
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("ExtraContrib16a"));
  const std::string ref = Employer();
  TDocValues values = {"ДСВ-3", ref, "2016", "", "1", "20160715", "7"};
  User().In("FormRekv").Then([&](QDialog *f) {
    // Clearing the organisation changes the window's own copy. Cancel then keeps the document's
    // value, so the caller's reference and the closing log block are expected to differ.
    ClickButton(f, "BitBtnFirmClear");
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(values[dvFirm], ref);
  const std::string log = LogText();
  // If the opening line were absent, opened would be npos and a search from there finds nothing,
  // so the check that uses it would fail without an assertion of its own.
  const size_t opened = log.find("(0) Отчет...\r\n");
  const size_t closed = log.find("(0) Отчет закрыт\r\n");
  ASSERT_NE(closed, std::string::npos) << log;
  EXPECT_NE(log.find("(1) - Организация (G-код): " + ref + "\r\n", opened), std::string::npos);
  // The line break right after the colon and space is what proves the code empty. Without it the
  // text would also match a line that names an organisation.
  EXPECT_NE(log.find("(1) - Организация (G-код): \r\n", closed), std::string::npos) << log;
  EXPECT_NE(log.find("(1) - Организация (K-код): \r\n", closed), std::string::npos) << log;
}

// Choosing the document's organisation again refills every requisite from its card.
TEST_F(ExtraContribTest, The2016EditionRefillsTheRequisitesWhenTheSameCardIsChosenAgain) {
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("ExtraContrib16a"));
  TDocValues values = {"ДСВ-3", Employer(), "2016", "", "1", "20160715", "7"};
  std::string rnr, kpp;
  User()
      .In("FormRekv")
      .Then([&](QDialog *f) {
        // Both requisites are spoiled first, one with another number and one with nothing.
        // Otherwise the values from the card would already be there and a refill that did nothing
        // would pass.
        TypeInto(f, "EditRNR", "111-111-111111");
        TypeInto(f, "EditKPP", "");
        // The click opens the catalogue, which is answered by the script's next step while this
        // one is still waiting. When the click returns the choice has been made, so the fields can
        // be read at once.
        ClickButton(f, "BitBtnFirm");
        rnr = Text(f, "EditRNR");
        kpp = Text(f, "EditKPP");
        ClickButton(f, "BitBtnCancel");
      })
      .In("ТОЛМ-Справочник организаций")
      .Press("BitBtnOK");
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(rnr, "087-001-123456");
  EXPECT_EQ(kpp, "770701001");
}

// A refused organisation still leaves the year, the numbers and the pack in their forms.
TEST_F(ExtraContribTest, The2016EditionNormalisesTheParametersWhenTheOrganisationIsMissing) {
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("ExtraContrib16a"));
  Employer(); // the catalogue is there, the document names no card of it
  // In the source the backslashes are doubled; the reference itself is a backslash, a space and a
  // backslash.
  TDocValues values = {"ДСВ-3", "\\ \\", "2016", "", "1", "20160715", "7"};
  std::map<std::string, std::string> shown;
  std::string text;
  User()
      .In("FormRekv")
      .Then([&](QDialog *f) {
        OrderType(f);
        const std::pair<const char *, const char *> typed[] = {{"EditYear", "16"},
                                                               {"EditRNR", " 087-001-123456 "},
                                                               {"EditINN", " 7707083893 "},
                                                               {"EditPach", "7"},
                                                               {"EditDateUpl", "16"}};
        for (const auto &[name, value] : typed)
          TypeInto(f, name, value);
        // OK is refused with a message and the window stays open, so the fields can be read
        // afterwards. They show the normalised forms: the year "16" becomes "0016", the pack "7"
        // becomes "00007", and the spaces around the two numbers are gone.
        ClickButton(f, "BitBtnOK");
        for (const char *name : {"EditYear", "EditRNR", "EditINN", "EditPach", "EditDateUpl"})
          shown[name] = Text(f, name);
        ClickButton(f, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then(BoxKept(text));
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(text, "\nНе указана организация (или ИП)!\n\nВоспользуйтесь справочником.\n");
  const std::map<std::string, std::string> expected = {{"EditYear", "0016"},
                                                       {"EditRNR", "087-001-123456"},
                                                       {"EditINN", "7707083893"},
                                                       {"EditPach", "00007"},
                                                       {"EditDateUpl", "0016"}};
  EXPECT_EQ(shown, expected);
}

// A person's card: the name of three parts, no KPP, the sender signing for the head and the
// chief accountant both, the head's card fields ignored; the log block names the payer.
TEST_F(ExtraContribTest, APersonsCardFillsTheRequisitesAndTheLogNamesThePayer) {
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("ExtraContrib16a"));
  // The third part of the name is left empty, and the expected full name "ИВАНОВ ИВАН" has no
  // space left at its end.
  const std::string ref = CardAdd("", {"Иванов", "Иван", ""});
  // The two pairs of job and surname differ on purpose: "Предприниматель" and "Иванов" must appear
  // for both signatures, so a "Директор" or "Петров" in the window would show that the wrong pair
  // was used.
  CardFieldsSet(ref, {{"РНР", " 087-001-123456 "},
                      {"ОД", "Предприниматель"},
                      {"ОФ", "Иванов"},
                      {"ДД", "Директор"},
                      {"ДФ", "Петров"}});
  TDocValues values = {"ДСВ-3", ref, "2016", "", "1", "20160715", "7"};
  std::map<std::string, std::string> shown;
  bool person = false;
  User().In("FormRekv").Then([&](QDialog *f) {
    for (const char *name : {"EditName", "EditShortName", "EditRNR", "EditINN", "EditKPP",
                             "EditBossJob", "EditBossName0", "EditBookJob", "EditBookName0"})
      shown[name] = Text(f, name);
    person = static_cast<QRadioButton *>(ChildNamed(f, "RadioButtonF"))->isChecked();
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_TRUE(person);
  const std::map<std::string, std::string> expected = {{"EditName", "ИВАНОВ ИВАН"},
                                                       {"EditShortName", "ИВАНОВ ИВАН"},
                                                       {"EditRNR", "087-001-123456"},
                                                       {"EditINN", "7701234567"},
                                                       {"EditKPP", ""},
                                                       {"EditBossJob", "ПРЕДПРИНИМАТЕЛЬ"},
                                                       {"EditBossName0", "ИВАНОВ"},
                                                       {"EditBookJob", "ПРЕДПРИНИМАТЕЛЬ"},
                                                       {"EditBookName0", "ИВАНОВ"}};
  EXPECT_EQ(shown, expected);
  // Once on opening and once on closing.
  const std::string log = LogText(), line = "ExtraContrib16a: (0) - Организация: Иванов Иван";
  size_t count = 0;
  // Each search starts one character after the last match, so the loop ends when find returns
  // npos. The log keeps the name as it is on the card, while the window shows it in capitals.
  for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
    ++count;
  EXPECT_EQ(count, 2u) << log;
}

TEST_F(ExtraContribTest, PeriodsFromSeptember2016AreRefusedAndTheBuffersKept) {
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("ExtraContrib16a"));
  const std::string ref = Employer();
  TDocValues values = {"ДСВ-3", ref, "2016", "", "1", "20160915", "1"};
  // A copy of the whole set is taken so that the refusal can be checked on every value at once,
  // not just on the date or the number.
  const TDocValues before = values;
  std::string text;
  User()
      .In("FormRekv")
      .Then([](QDialog *f) {
        OrderType(f);
        // The index counts from zero, so 8 picks the ninth entry, September, the first month
        // refused for 2016.
        static_cast<QComboBox *>(ChildNamed(f, "ComboBox1"))->setCurrentIndex(8);
        ClickButton(f, "BitBtnOK");
        // The refused OK leaves the window open, so it has to be cancelled for Execute to return.
        ClickButton(f, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then(BoxKept(text));
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(values, before);
  EXPECT_NE(text.find("НОВАЯ форма отчетности!"), std::string::npos) << text;
  EXPECT_TRUE(Stored().empty());
}

TEST_F(ExtraContribTest, APackNumberOnAnotherRegistersRowsIsRefusedAndBothFilesStay) {
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("ExtraContrib16a"));
  const std::string ref = Employer();
  // Two foreign files are made: one under the document's own number 1 and one under number 2,
  // which is typed later. Their different surnames show afterwards that neither was overwritten or
  // mixed up with the other.
  ASSERT_TRUE(ForeignFileMake(Doc + "00001Spis.LXB", {{{"К", "1"}, {"ФАМ", "ПЕРВЫЙ"}}}));
  ASSERT_TRUE(ForeignFileMake(Doc + "00002Spis.LXB", {{{"К", "1"}, {"ФАМ", "ВТОРОЙ"}}}));
  TDocValues values = {"ДСВ-3", ref, "2016", "", "1", "20160715", "1"};
  std::string text, pack;
  User()
      .In("FormRekv")
      .Then([&pack](QDialog *f) {
        OrderType(f);
        TypeInto(f, "EditPach", "2");
        ClickButton(f, "BitBtnOK");
        // The pack is read after the refusal and is already padded: the typed "2" has become
        // "00002", the same number that the message names in the file.
        pack = Text(f, "EditPach");
        ClickButton(f, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then(BoxKept(text));
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_NE(text.find("00002Spis.LXB"), std::string::npos) << text;
  EXPECT_EQ(pack, "00002");
  EXPECT_EQ(FixtureCardRead(Doc + "00001Spis.LXB", "1")["ФАМ"], "ПЕРВЫЙ");
  EXPECT_EQ(FixtureCardRead(Doc + "00002Spis.LXB", "1")["ФАМ"], "ВТОРОЙ");
}

TEST_F(ExtraContribTest, TheAccrualChooserWithoutThePayrollProductNamesItsModule) {
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("ExtraContrib16a"));
  TDocValues values = {"ДСВ-3", Employer(), "2016", "", "1", "20160715", "1"};
  // The code starts as "-" so that the final check fails if the window's step never ran.
  std::string text, code = "-";
  User()
      .In("FormRekv")
      .Then([&code](QDialog *f) {
        // A code is typed before the button is pressed to show that a chooser that cannot open
        // leaves the field's value alone.
        TypeInto(f, "EditNU", "5");
        ClickButton(f, "ButtonNU");
        code = Text(f, "EditNU");
        ClickButton(f, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then(BoxKept(text));
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(text, "\nВыполнение невозможно!\nНеобходим модуль \"AccrualsDed12a.dll\".\n\n"
                  "Обратитесь к обслуживающему персоналу.\n");
  EXPECT_EQ(code, "5");
}

// The payroll product there without the module: the four places of its folder are tried in
// their order, and nothing elsewhere.
TEST_F(ExtraContribTest, The2016EditionLooksForTheAccrualModuleInThePayrollFolderInItsOrder) {
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("ExtraContrib16a"));
  const TProductsRoot root(Tmp / "", {"2016"}, {"Mirvan"});
  ASSERT_TRUE(root.Made);
  TDocValues values = {"ДСВ-3", Employer(), "2016", "", "1", "20160715", "1"};
  std::string text;
  User()
      .In("FormRekv")
      .Then([](QDialog *f) {
        ClickButton(f, "ButtonNU");
        ClickButton(f, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then(BoxKept(text));
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_NE(text.find("AccrualsDed12a.dll"), std::string::npos) << text;
  // The product's path ends with its separator, since the module's name is appended to it directly
  // below.
  const std::string mirvan = root.Product("Mirvan"), log = LogText();
  EXPECT_EQ(
      TextsMissingInOrder(log, {"LxDll: " + mirvan + "AccrualsDed12a.dll",
                                "LxDll: " + mirvan + "AccrualsDed12a/AccrualsDed12a.dll",
                                "LxDll: " + mirvan + "Dll/AccrualsDed12a.dll",
                                "LxDll: " + mirvan + "Dll/AccrualsDed12a/AccrualsDed12a.dll"}),
      "");
  // The ordered check above would not notice extra attempts between or after the four, so a search
  // by the path relative to the application folder is ruled out separately.
  EXPECT_EQ(log.find("LxDll: " + App + "../Mirvan"), std::string::npos) << log;
}

// The payroll product's accrual chooser is handed the icon and its folders, never the register's
// log: the line it writes when its book is missing stays out of the log folder.
TEST_F(ExtraContribTest, TheAccrualChooserIsNotGivenTheLog) {
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("ExtraContrib16a"));
  const TProductsRoot root(Tmp / "", {"2016"}, {"Mirvan"});
  ASSERT_TRUE(root.Made);
  // Unlike the test before, the payroll modules are put in place here, so the chooser does load
  // and it is its own message about the missing book that appears.
  ASSERT_TRUE(root.PayrollModulesLay());
  TDocValues values = {"ДСВ-3", Employer(), "2016", "", "1", "20160715", "1"};
  std::string text;
  User()
      .In("FormRekv")
      .Then([](QDialog *f) {
        ClickButton(f, "ButtonNU");
        ClickButton(f, "BitBtnCancel");
      })
      .In("Внимание!")
      .Then(BoxKept(text));
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_NE(text.find("Нет справочника начислений и удержаний"), std::string::npos) << text;
  const std::string log = LogText();
  // This check shows that the log does mention the module's file, so the absence tested next is
  // not due to an empty log. The colon and space make the difference: they follow a module's name
  // in lines written under that name.
  EXPECT_NE(log.find("AccrualsDed12a.dll"), std::string::npos) << log;
  EXPECT_EQ(log.find("AccrualsDed12a: "), std::string::npos) << log;
}

} // namespace

namespace {

// The parameters window as Execute shows it fits a 1366 x 768 screen: its rows scroll above
// the buttons, every edit at its own height.
TEST_F(ExtraContribTest, TheParametersWindowFitsTheScreenAndItsBodyScrolls) {
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("ExtraContrib16a"));
  TDocValues values = {"ДСВ-3", Employer(), "2016", "", "1", "20160715", "7"};
  // The starting text is not empty, so the test also fails when the window never opens and nothing
  // is measured.
  std::string faults = "not shown";
  User().In("FormRekv").Then([&faults](QDialog *f) {
    faults = RekvWindowFaults(f);
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(faults, "");
}

// A settings file that cannot be used is still logged as a report opened and closed.
TEST_F(ExtraContribTest, AnUnusableSettingsFileIsLoggedAsAReportOpenedAndClosed) {
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("ExtraContrib16a"));
  // The steps are in the shared fixture; the 2011 edition's test runs the same ones under its own
  // name, so a change there affects both.
  UnusableSettingsLogged("ExtraContrib16a");
}

} // namespace

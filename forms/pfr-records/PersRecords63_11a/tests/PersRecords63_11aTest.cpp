// The SZV-6-3 records through the built module as the register loads it: the entry points'
// edition rows, no kind changes, and Execute's parameters window of the calendar year up to
// 2012 with its checks, the next year and the saved Rekv.LXB, its OK opening the pack list.
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr-records/common/packs/tests/PacksPluginFixture.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxDate.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"
#include "testkit/TestKit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <map>

namespace {

const char *const TooLate =
    "\r\"Календарный год\" не может быть больше \"2012\"!\r\rПостановлением Правления ПФР\r"
    "от 28.01.2013 №17п\rутверждена новая форма отчетности!\r";

class PersRecords63Test : public TPacksPluginFixture {
protected:
  PersRecords63Test() : TPacksPluginFixture("PersRecords63_11a", "SZV63_1", false) {}
  std::string Employer() {
    return TPacksPluginFixture::Employer(
        {{"РНР", "87-1-12345"}, {"ИНН", "7707083893"}, {"КПП", "770101001"}});
  }
};

TEST_F(PersRecords63Test, EntryRowsAndNoKindChanges) {
  std::string version;
  Form.VersionYYYYMMDD(version);
  EXPECT_EQ(version, "20130329");
  // Exactly the 21 entry points of the project unit: no templates folder.
  EXPECT_EQ(EntriesDiffer(EntriesNoTemplates(), {"PathShablSet", "LogPathSet"}), "");
  for (const char *kind : {"PersRecords63_11a", "PersRecords64_13a", "PersRecords6_10a"}) {
    std::string list = "kept";
    EXPECT_FALSE(Form.VeveChangePossible(kind, ";", list)) << kind;
    EXPECT_EQ(list, "kept");
  }
  EXPECT_FALSE(Form.VeveChange("PersRecords63_11a", "PersRecords64_13a"));
  EXPECT_FALSE(Form.VeveChange("PersRecords6_10a", "PersRecords63_11a"));
  EXPECT_TRUE(OsFolderList(Doc, false, true).empty());
}

TEST_F(PersRecords63Test, TheYearsParametersCheckedAndSaved) {
  const std::string ref = Employer();
  TDocValues values = {"СЗВ-6-3", ref, "2011", "12", "1", "", "5"};
  std::map<std::string, std::string> shown;
  bool shownPach = true, shownSums = true, yearTicked = false, yearEnabled = true;
  User().In("FormRekv").Then([&](QDialog *f) {
    shown["title"] = QtToCp(f->windowTitle());
    shown["fit"] = RekvWindowFaults(f);
    for (const char *label : {"LabelName", "LabelShortName", "LabelRNR"})
      shown[label] = LabelText(f, label);
    shown["period"] = QtToCp(static_cast<QGroupBox *>(ChildNamed(f, "GroupBoxPeriod"))->title());
    shown["rnr hint"] = QtToCp(ChildNamed(f, "EditRNR")->toolTip());
    // The window's three buttons carry no hint, neither as a tip nor on the status line.
    for (const char *button : {"BitBtnOK", "BitBtnCancel", "BitBtnNext"})
      shown["hints"] +=
          QtToCp(ChildNamed(f, button)->toolTip()) + QtToCp(ChildNamed(f, button)->statusTip());
    shown["EditYear"] = Text(f, "EditYear");
    shown["EditDate"] = Text(f, "EditDate");
    // The names, the form of ownership and the signers' lines keep capitals; the numbers, the
    // KPP and the year stay as typed.
    shown["capitals"] = Capitalised(
        f, {"EditName", "EditShortName", "EditForma", "EditRNR", "EditINN", "EditKPP", "EditEGRN",
            "EditBossJob", "EditBossName0", "EditBossName1", "EditBossName2", "EditBookJob",
            "EditBookName0", "EditBookName1", "EditBookName2", "EditYear", "EditDate"});
    shownPach = ChildNamed(f, "EditPach")->isVisibleTo(f);
    shownSums = ChildNamed(f, "GroupBoxSums")->isVisibleTo(f);
    auto *year = static_cast<QCheckBox *>(ChildNamed(f, "CheckBox12"));
    yearTicked = year->isChecked();
    yearEnabled = year->isEnabled();
    // 2013 is refused; "13" is the year 0013 and passes to the registration number.
    TypeInto(f, "EditYear", "2013");
    Box("Внимание!", mrOK);
    ClickButton(f, "BitBtnOK");
    TypeInto(f, "EditYear", "13");
    Box("Внимание!", mrOK); // the number's format: "Вернуться" writes it
    ClickButton(f, "BitBtnOK");
    shown["year 13"] = Text(f, "EditYear");
    shown["formatted"] = Text(f, "EditRNR");
    // The next year up to 2012, then the box.
    TypeInto(f, "EditYear", "2011");
    ClickButton(f, "BitBtnNext");
    shown["next"] = Text(f, "EditYear");
    Box("Внимание!", mrOK);
    ClickButton(f, "BitBtnNext");
    shown["after 2012"] = Text(f, "EditYear");
    // A date the calendar does not have is refused, the focus on it.
    const std::string today = Text(f, "EditDate");
    TypeInto(f, "EditDate", "31.02.2012");
    Box("Внимание!", mrOK);
    ClickButton(f, "BitBtnOK");
    shown["date focus"] = QtToCp(f->focusWidget() ? f->focusWidget()->objectName() : QString());
    TypeInto(f, "EditDate", today);
    // Twelve bare digits take their dashes without a question (house decision 10).
    TypeInto(f, "EditRNR", "087001012345");
    // OK opens the pack list.
    User().In("FormKard").Then([&](QDialog *d) {
      shown["packs"] = QtToCp(d->windowTitle());
      ClickButton(d, "BitBtnCancel");
    });
    ClickButton(f, "BitBtnOK");
  });
  ASSERT_TRUE(Form.Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(shown["capitals"], "EditName EditShortName EditForma EditBossJob EditBossName0 "
                               "EditBossName1 EditBossName2 EditBookJob EditBookName0 "
                               "EditBookName1 EditBookName2");
  EXPECT_EQ(shown["title"], "Параметры отчета");
  EXPECT_EQ(shown["fit"], "") << "the window fits a 1366 x 768 screen";
  // The SZV-6-3 window's own captions of the period and the requisites.
  EXPECT_EQ(shown["period"], "&1. Отчетный период:");
  EXPECT_EQ(shown["LabelName"],
            "Наименование организации / Ф.И.О. индивидуального предпринимателя");
  EXPECT_EQ(shown["LabelShortName"], "Краткое наименование предприятия");
  EXPECT_EQ(shown["LabelRNR"], "РНР");
  EXPECT_EQ(shown["rnr hint"], "Регистрационный номер работодателя (Формат \"999-999-999999\")");
  EXPECT_EQ(shown["hints"], "");
  EXPECT_EQ(shown["EditYear"], "2011");
  EXPECT_EQ(shown["EditDate"], DateTextToday("")); // the document has no date
  EXPECT_FALSE(shownPach);
  EXPECT_FALSE(shownSums);
  EXPECT_TRUE(yearTicked);
  EXPECT_FALSE(yearEnabled);
  EXPECT_EQ(shown["year 13"], "0013");
  EXPECT_EQ(shown["formatted"], "087-001-012345");
  EXPECT_EQ(shown["next"], "2012");
  EXPECT_EQ(shown["after 2012"], "2012");
  EXPECT_EQ(shown["packs"], "Пачки");
  // No limit warning on opening: the boxes are the three of the checks and the next year.
  ASSERT_EQ(Boxes.size(), 4u);
  EXPECT_EQ(Boxes[0], TooLate);
  EXPECT_EQ(Boxes[2], TooLate);
  EXPECT_EQ(Boxes[3], "\r\"Дата заполнения\"\rуказана неверно!\r");
  EXPECT_EQ(shown["date focus"], "EditDate");

  EXPECT_EQ(values[dvYear], "2012");
  EXPECT_EQ(values[dvPeriod], "12");
  EXPECT_EQ(values[dvNumber], "5"); // no pack yet: the numbering still starts there
  const auto card = FixtureCardRead(Doc + "Rekv.LXB", "Реквизиты и параметры");
  for (const auto &[key, value] : std::map<std::string, std::string>{
           {"ГОД", "2012"}, {"ПЕР", "12"}, {"РНР", "087-001-012345"}, {"КПП", "770101001"}})
    EXPECT_EQ(card.count(key) ? card.at(key) : "<none>", value) << key;
  // The inventory's number and sums are the 2013 records', not kept here.
  for (const char *key : {"ПАЧ", "СН", "СУп", "ЪФЛИП"})
    EXPECT_EQ(card.count(key), 0u) << key;
  // The field list names the inventory's sums of the sibling plug-in but not the 2013 debts.
  TLxBase base;
  base.FileNameSet(Doc + "Rekv.LXB");
  ASSERT_TRUE(base.BaseOpen());
  ASSERT_TRUE(base.RecordGo(1) && base.View());
  EXPECT_EQ(base.FieldGet("ОНп", ""), "Остаток нак. (платеж)");
  EXPECT_EQ(base.FieldCount("дСп"), 0);
  EXPECT_EQ(base.FieldCount("дНп"), 0);
  base.BaseClose();
}

// Without the reference books the pack list does not open: the module's box, the parameters
// saved all the same, and the document keeps the number its packs start from.
TEST_F(PersRecords63Test, WithoutTheReferenceBooksNoPackListTheParametersSaved) {
  ASSERT_TRUE(OsFileDelete(SysDll + "RefBooks10a.so"));
  const std::string ref = Employer();
  TDocValues values = {"СЗВ-6-3", ref, "2012", "12", "1", "20130115", "5"};
  User().In("FormRekv").Then([this](QDialog *f) {
    TypeInto(f, "EditRNR", "087-001-012345");
    Box("Внимание!", mrCancel);
    ClickButton(f, "BitBtnOK");
  });
  EXPECT_TRUE(Form.Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_NE(Boxes[0].find("RefBooks10a.dll"), std::string::npos) << Boxes[0];
  EXPECT_EQ(values[dvNumber], "5");
  EXPECT_EQ(FixtureCardRead(Doc + "Rekv.LXB", "Реквизиты и параметры").at("ГОД"), "2012");
}

// A KPP of five digits is refused with the box while it still stands as typed; only then is
// it filled on the right with "0" to nine, the focus on it.
TEST_F(PersRecords63Test, AShortKppIsRefusedFirstThenFilledToNine) {
  const std::string ref = Employer();
  TDocValues values = {"СЗВ-6-3", ref, "2012", "12", "1", "20130115", "5"};
  std::string box, duringBox, after, focus;
  User().In("FormRekv").Then([&](QDialog *f) {
    TypeInto(f, "EditRNR", "087-001-012345");
    TypeInto(f, "EditKPP", "77010");
    User().In("Внимание!").Then([&](QDialog *b) {
      box = BoxText(b);
      duringBox = Text(f, "EditKPP");
      b->done(mrOK);
    });
    ClickButton(f, "BitBtnOK");
    after = Text(f, "EditKPP");
    focus = QtToCp(f->focusWidget() ? f->focusWidget()->objectName() : QString());
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(box, "\rЕсли КПП должен состоять из 9 цифр!\r");
  EXPECT_EQ(duringBox, "77010");
  EXPECT_EQ(after, "770100000");
  EXPECT_EQ(focus, "EditKPP");
}

// Clearing the organisation fills only the empty requisites, and the short name takes the
// name only when the name box was empty and so was filled: a short name the user emptied
// stays empty beside a kept name, and one kept beside an emptied name is emptied with it.
TEST_F(PersRecords63Test, ClearingTheOrganisationGivesTheShortNameOnlyAFilledName) {
  const std::string ref = Employer();
  TDocValues values = {"СЗВ-6-3", ref, "2012", "12", "1", "20130115", "5"};
  std::vector<std::string> shown;
  User().In("FormRekv").Then([&](QDialog *f) {
    shown = ShortNamesOfClearing(f);
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(shown,
            (std::vector<std::string>{"ООО \"РОМАШКА\"|ООО \"РОМАШКА\"", "ООО \"РОМАШКА\"|", "|"}));
}

TEST_F(PersRecords63Test, CancelledKeepsTheDocumentAndSavesNothing) {
  const std::string ref = Employer();
  TDocValues values = {"СЗВ-6-3", ref, "2012", "12", "1", "20130115", "5"};
  const TDocValues before = values;
  User().In("FormRekv").Then([](QDialog *f) {
    TypeInto(f, "EditYear", "2010");
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(values, before);
  EXPECT_EQ(Counter(ref, "З"), "");
  EXPECT_EQ(FixtureCardRead(Doc + "Rekv.LXB", "Реквизиты и параметры").count("ГОД"), 0u);
  // The organisations module's loading and unloading are logged around the report.
  EXPECT_EQ(
      TextsMissingInOrder(LogText(),
                          {"PersRecords63_11a: (0) Загрузка модуля \"Организации\"...",
                           "PersRecords63_11a: (0) Загрузка модуля \"Организации\" завершена",
                           "PersRecords63_11a: (0) Отчет...", "PersRecords63_11a: (0) Отчет закрыт",
                           "PersRecords63_11a: (0) Выгрузка модуля \"Организации\"...",
                           "PersRecords63_11a: (0) Выгрузка модуля \"Организации\" завершена"}),
      "");
}

} // namespace

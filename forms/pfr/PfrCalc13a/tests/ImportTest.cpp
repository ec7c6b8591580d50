// The imports of the 2013 form from fixtures of the funds and personnel products and a rate
// book made by the test: the section 2.1 block by age group, stay and limit, the section 3.1
// list with the certificates that count, and the refusals that leave the window as it was.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/pfr/PfrCalc13a/Edition.h"
#include "forms/pfr/PfrCalc13a/FormMain.h"
#include "forms/pfr/PfrCalc13a/FormRazdel2.h"
#include "forms/pfr/PfrCalc13a/Import31.h"
#include "forms/pfr/common/CalcHeadVar.h"
#include "forms/pfr/common/PfrImport21.h"
#include "forms/pfr/common/tests/ImportFocus.h"
#include "framework/storage/LxIni.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"

#include <QComboBox>
#include <QLineEdit>

namespace pfrcalc13a {
namespace {

kit::THost &ImportHost() {
  static kit::THost host(Edition(ImportHost));
  return host;
}

using TCells = std::map<std::string, std::string>;

TFundsPerson Person(const std::string &Code, const std::string &Tariff,
                    const std::vector<std::string> &Paid) {
  TFundsPerson p;
  p.Code = Code;
  p.Tariff = Tariff;
  p.Months["ИТ"] = Paid;
  return p;
}

class PfrCalc13aImportTest : public TKitFixture {
protected:
  PfrCalc13aImportTest() {
    LxMsgInstall();
    Head.PathSystem = System;
    Head.PathVesk10Data = Tmp / "Vesk10/Data/";
    Head.PathOrdelData = Tmp / "Ordel/Data/";
    for (const std::string &f : {Tmp / "Vesk10", Head.PathVesk10Data, Head.PathVesk10Data + "2013",
                                 Tmp / "Ordel", Head.PathOrdelData, Head.PathOrdelData + "2013"})
      OsFolderCreate(f);
    // The funded part for persons born from 1967 on, tariff 01 only.
    ForeignFileMake(System + "VozPf.LXB", {{{"СТР", "2013"},
                                            {"КОН", "2013"},
                                            {"МИНС", "0"},
                                            {"МАКС", "0"},
                                            {"РНЧ", "1967"},
                                            {"РКН", "2100"},
                                            {"ПРД", "01"},
                                            {"НАК", "6"}}});
  }
  void Sources(const std::vector<TFundsPerson> &Persons, const std::vector<TFixtureItems> &Cards) {
    ASSERT_TRUE(DedUzavMake(Head.PathVesk10Data + "2013/DedUzav.LXB", Persons));
    ASSERT_TRUE(PersonnelMainMake(Head.PathOrdelData + "2013/Main.LXB", Cards));
  }
  // The block of Code after the import of the period.
  void Expect21(const std::string &Code, const std::string &Period, const TCells &Expected) {
    TFormRazdel2 f(&Head);
    f.Year = "2013";
    f.Period = Period;
    f.ComboBoxR2KodTarif->setCurrentIndex(
        f.ComboBoxR2KodTarif->findText(QString::fromLatin1(Code.c_str())));
    User().In("Сообщение").Then([](QDialog *d) {
      EXPECT_NE(BoxText(d).find("Импорт данных завершен."), std::string::npos) << BoxText(d);
      d->done(mrOK);
    });
    f.BitBtnImportClick();
    EXPECT_EQ(User().Pending(), 0u);
    User().Reset();
    for (const auto &[cell, value] : Expected)
      EXPECT_EQ(f.Cell(cell.substr(0, 3), cell.substr(3)), value) << cell;
  }
  pfr::TCalcHeadVar Head;
};

TEST_F(PfrCalc13aImportTest, Section21ByGroupStayAndLimit) {
  const std::vector<std::string> year(12, "100000");
  Sources({Person("1", "01", {"1000"}), Person("2", "01", {"2000"}), Person("3", "01ВП", {"3000"}),
           Person("4", "03", {"4000"}), Person("5", "01", year), Person("6", "01", {"500"})},
          {{{"К", "1"}, {"ФДр", "19600101"}, {"ФФ", "СТАРШИЙ"}},
           {{"К", "2"}, {"ФДр", "19800101"}, {"ФФ", "МЛАДШИЙ"}},
           {{"К", "3"}, {"ФДр", "19800101"}},
           {{"К", "5"}, {"ФДр", "19500101"}}});
  const struct {
    const char *Title, *Code, *Period;
    TCells Expected;
  } cases[] = {
      {"the older, the younger, the foreigner and one without a card in the first quarter",
       "01",
       "03",
       {{"201k3", "301500.00"},
        {"201k4", "101500.00"},
        {"202k3", "2000.00"},
        {"241k3", "2000.00"},
        {"203k3", "3000.00"},
        {"271k3", "306500.00"},
        // The foreigner's medical base is none: the payments less deductions are exempt.
        {"272k3", "3000.00"},
        {"275k3", "303500.00"},
        {"260k3", "5"},
        {"260k4", "5"},
        {"260k5", "1"},
        {"261k3", "0"}}},
      {"the limit passed in the year's 6th month: the excess and the count by month",
       "01",
       "12",
       {{"201k3", "1201500.00"},
        {"231k3", "632000.00"},
        {"231k3b", "332000.00"},
        {"231k4", "100000.00"},
        // The older persons' and the foreigner's bases, the limit's excess left out.
        {"240k3", "572500.00"},
        {"274k3", "632000.00"},
        {"261k3", "1"},
        {"261k3b", "1"},
        {"261k6", "1"},
        {"260k3b", "5"}}},
      {"tariff 03 takes its own persons only", "03", "03", {{"201k3", "4000.00"}, {"260k3", "1"}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Title);
    Expect21(c.Code, c.Period, c.Expected);
  }
}

// The category is taken as the funds program holds it: a blank after it matches no rate line
// and no stay mark, so the person counts as older and resident.
TEST_F(PfrCalc13aImportTest, Section21CategoryWithABlankAfterIt) {
  Sources({Person("1", "01 ", {"1000"}), Person("2", "01ВП ", {"2000"})},
          {{{"К", "1"}, {"ФДр", "19800101"}}, {{"К", "2"}, {"ФДр", "19800101"}}});
  Expect21("01", "03",
           {{"201k3", "3000.00"}, {"202k3", "0.00"}, {"203k3", "0.00"}, {"275k3", "3000.00"}});
}

// Another year imports nobody: refused before a cell is cleared; missing files are named.
TEST_F(PfrCalc13aImportTest, Section21Refusals) {
  TFormRazdel2 f(&Head);
  f.Year = "2014";
  f.CellSet("201", "k3", "7.00");
  std::string text;
  User().In("Внимание!").Then([&text](QDialog *d) {
    text = BoxText(d);
    d->done(mrCancel);
  });
  f.BitBtnImportClick();
  EXPECT_NE(text.find("2014"), std::string::npos) << text;
  EXPECT_EQ(f.Cell("201", "k3"), "7.00");
  f.Year = "2013";
  User().In("Внимание!").Then([&text](QDialog *d) {
    text = BoxText(d);
    d->done(mrCancel);
  });
  f.BitBtnImportClick();
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_NE(text.find("Нет Баз Данных программ"), std::string::npos) << text;
  EXPECT_EQ(f.Cell("201", "k3"), "7.00");
}

// The 2013 block import ends with the focus on its button, wherever the focus stood before.
TEST_F(PfrCalc13aImportTest, Section21ImportLeavesTheFocusOnItsButton) {
  Sources({Person("1", "01", {"10"})}, {});
  TFormRazdel2 f(&Head);
  f.Year = "2013";
  f.Period = "03";
  const pfr::TImportFocus r = pfr::ImportFocusOf(f, "Сообщение");
  EXPECT_EQ(r.After, "BitBtnImport");
  EXPECT_TRUE(r.EnabledAfter);
  EXPECT_EQ(f.Cell("201", "k3"), "10.00");
}

// The block import's log: a line for a person without a card code, then one for each person of
// the block's code by its card's description; no opening or closing line of its own.
TEST_F(PfrCalc13aImportTest, Section21LogsThePersonsOnly) {
  Sources({Person("", "01", {"10"}), Person("9", "01", {"20"}), Person("1", "01", {"30"}),
           Person("2", "03", {"40"})},
          {{{"К", "1"}, {"ФН", "77"}, {"ФФ", "ИВАНОВ"}, {"ФИ", "ИВАН"}, {"ФО", "ИВАНОВИЧ"}},
           {{"К", "2"}, {"ФН", "78"}, {"ФФ", "ПЕТРОВ"}}});
  LogFileDefine(Log, "PfrCalc13a: ", 0, 20);
  LogFileEnable();
  Expect21("01", "03", {{"201k3", "60.00"}, {"260k3", "3"}});
  LogFileDisable();
  std::vector<std::string> lines;
  const std::string log = LogText();
  for (size_t at = log.find("(0) "); at != std::string::npos; at = log.find("(0) ", at)) {
    at += 4;
    lines.push_back(log.substr(at, log.find_first_of("\r\n", at) - at));
  }
  EXPECT_EQ(lines, (std::vector<std::string>{" Нет кода карточки программы \"Сотрин\"!", " ",
                                             " Кода (9) нет в БД программы \"Сотрин\"!",
                                             " (77) ИВАНОВ ИВАН ИВАНОВИЧ"}))
      << log;
}

class PfrCalc13aImport31Test : public PfrCalc13aImportTest {
protected:
  PfrCalc13aImport31Test() { HostGlobalsSet(ImportHost().Globals(), Job); }
};

TEST_F(PfrCalc13aImport31Test, Section31TheCertificatesThatCountAtThePeriodsEnd) {
  auto &g = ImportHost().GlobalsAs<pfr::TCalcHeadVar>();
  g.PathVesk10Data = Head.PathVesk10Data;
  g.PathOrdelData = Head.PathOrdelData;
  TFundsPerson card = Person("1", "03", {"100", "200", "300", "400", "500", "600"});
  Sources({card, Person("2", "01", {"9"}), Person("7", "03", {"5"})}, {{{"К", "1"},
                                                                        {"ФФ", "ИВАНОВ"},
                                                                        {"ФИ", "ИВАН"},
                                                                        {"иДН", "20120101"},
                                                                        {"иДК", "20130630"},
                                                                        {"иДН", "20130101"},
                                                                        {"иДК", "20130731"},
                                                                        {"иДН", "20130201"},
                                                                        {"иДК", ""},
                                                                        {"иДН", "20130301"},
                                                                        {"иДК", "20140101"}}});
  TLxIni ini;
  TDocValues values = {"РСВ-1", "", "2013", "06", "0", "20130715", "1"};
  TFormMain f(ImportHost(), ini, values);
  f.CalcDefaultsSet();
  TextSet(f.EditYear, "2013");
  f.ComboBoxPeriod->setCurrentIndex(1);
  f.List31->Store().Add({"СТАРЫЙ"});
  User().In("Сообщение").Answer(mrOK);
  Section31Import(f);
  EXPECT_EQ(User().Pending(), 0u);
  const TRowStore &s = f.List31->Store();
  ASSERT_EQ(s.Count(), 2);
  const TRowStore::TRow first = {
      "ИВАНОВ", "ИВАН",   "",      ";20130101;20130301", ";20130731;20140101", "2100.00", "600.00",
      "400.00", "500.00", "600.00"};
  EXPECT_EQ(s.Row(0), first);
  // A code the personnel product does not know: a row without names and certificates.
  EXPECT_EQ(s.Row(1),
            (TRowStore::TRow{"", "", "", "", "", "5.00", "5.00", "0.00", "0.00", "0.00"}));
  EXPECT_TRUE(f.Modified);

  // Another year: refused, the list kept.
  TextSet(f.EditYear, "2014");
  User().In("Внимание!").Answer(mrCancel);
  Section31Import(f);
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(f.List31->Store().Count(), 2);
}

} // namespace
} // namespace pfrcalc13a

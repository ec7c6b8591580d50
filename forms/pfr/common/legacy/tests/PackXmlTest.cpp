// The packs' XML files through their windows: an SZV-6-1 corrective pack and an SZV-6-4 pack,
// read by xmllint and held byte for byte against golden files; a cancelling pack's documents;
// a card that cannot be read fails the build.
#include "forms/pfr/common/legacy/PackXml.h"
#include "forms/pfr/common/legacy/PackList.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <QDialog>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace pfrlegacy::test {
namespace {

// The two persons, the first's service starting before the pack's period, and a third.
const std::vector<TCardItems> SpisCards = [] {
  std::vector<TCardItems> cards = Szv61PersonCards("1000.00", "20120101");
  cards.push_back({{"ТБН", "3"}, {"ФАМ", "Сидорова"}, {"ИМЯ", "Анна"}, {"СРН", "987-654-321 83"}});
  return cards;
}();

const std::vector<TCardItems> NovaCards = {
    {{"ТБН", "7"},
     {"ФАМ", "Кузнецов"},
     {"ИМЯ", "Олег"},
     {"ОТЧ", "Ильич"},
     {"СРН", "111-222-333 72"},
     {"ДГВ", "трудовой"},
     {"Ч1", "10000"},
     {"Чд1", "10000"},
     {"Ч3", "5000.5"},
     {"Чх3", "5000.5"},
     {"ЧК", "15000.5"},
     {"ЧдК", "10000"},
     {"ЧхК", "5000.5"},
     {"Ч12", "700"},
     {"Ч1К", "700"},
     {"ССЧ", "1600"},
     {"УСЧ", "1600"},
     {"С1", "20130115"},
     {"С2", ""},
     {"СО", "27-1"},
     {"СДк", "1010100а"}},
    {{"ТБН", "8"},
     {"ФАМ", "Орлова"},
     {"ИМЯ", "Вера"},
     {"СРН", "555-666-777 50"},
     {"ДГВ", "трудовой"}},
};

class PackXmlTest : public WindowTest {
protected:
  TTestEdition Edition;
  PackXmlTest() {
    Edition.XmlProgram = "ТОЛМ: PFRCALC15A";
    Edition.XmlVersion = "2017.02.15";
    pfr::TPfrReport &r = Edition.Values;
    ReportFill(r);
    r.ReportForma = "ооо";
    r.ReportFirmName = "Ромашка & партнёры";
    r.ReportDate = "20150720";
  }
  // Shows the window over the cards of Use in file order and hands it to Check once built;
  // Unread: the line whose card cannot be read.
  static void WindowRun(TPackXml &Window, TPackUse &Use, int Lines,
                        const std::function<void(TPackXml &)> &Check, int Unread = -1,
                        const std::function<void()> &Boxes = {}) {
    Window.LineCount = Lines;
    Window.CardRead = [&Use, Unread](int Line, TLxBInfo &Card) {
      return Line != Unread && Use.CardGet(0, StrOfInt(Line + 1), Card);
    };
    Window.Total = [](int Column) {
      const std::map<int, std::string> totals = {
          {PackColInsAccrued, "1300"},       {PackColInsPaid, "800.00"},
          {PackColFundAccrued, "260.00"},    {PackColFundPaid, "60"},
          {PackColNovaIncome, "15000.5"},    {PackColNovaIncome + 1, "10000"},
          {PackColNovaIncome + 2, "5000.50"}};
      const auto it = totals.find(Column);
      return it == totals.end() ? std::string() : it->second;
    };
    User().In(Window.objectName().toStdString()).Then([&Check](QDialog *d) {
      auto *w = static_cast<TPackXml *>(d);
      ASSERT_TRUE(EFFileBuiltWait(w));
      Check(*w);
      ClickButton(d, "BitBtnCancel");
    });
    if (Boxes)
      Boxes();
    EXPECT_EQ(Window.ModalShow(), mrCancel);
  }
  // The saved file: well-formed in its declared encoding and equal to its golden file.
  void FileCheck(TPackXml &Window, const char *Golden) {
    EXPECT_EQ(Window.BuildState(), TFormEFFile::TBuild::Done);
    Window.SaveDialogInit();
    EXPECT_EQ(Window.SaveDialog1.InitialDir, Edition.PathJob());
    EXPECT_EQ(Window.SaveDialog1.FileName, Golden);
    ASSERT_TRUE(Window.FileSaveQuiet());
    const std::string file = Edition.PathJob() + Golden;
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", file}, out), 0) << out;
    EXPECT_EQ(FileBytes(file),
              FileBytes(SourceFolder() + "/forms/pfr/common/legacy/tests/data/" + Golden));
  }
};

TEST_F(PackXmlTest, CorrectiveSzv61PackEqualsItsGoldenFile) {
  TSpisUse use;
  use.FileNameSet(Edition.PathJob() + "00007Spis.LXB");
  PersonCardsWrite(use, SpisCards, true);
  use.PackKind = 1;
  PackPeriodSet(use, "2012", "12");
  TSpisXml window(Edition, use);
  window.IsSzv61 = true;
  window.InfoKind = XmlInfoKindOf("корректирующие");
  window.CategoryCode = " нр ";
  window.PackNumber = " 7";
  WindowRun(window, use, 3, [&](TPackXml &w) {
    FileCheck(w, "PFR-700-Y-2015-ORG-087-001-000001-DCK-00007-DPT-000000-DCK-00000.XML");
    std::string out;
    // The escaped name reads back as typed, in upper case.
    const std::string file = Edition.PathJob() + w.FileName;
    EXPECT_EQ(ToolRun({"xmllint", "--xpath",
                       "string(//*[local-name()='СВЕДЕНИЯ_О_СТРАХОВЫХ_ВЗНОСАХ_И_СТРАХОВОМ_СТАЖЕ_"
                       "ЗЛ'][2]//*[local-name()='Фамилия'])",
                       file},
                      out),
              0);
    EXPECT_EQ(QString::fromStdString(out).trimmed(), CpToQt("ПЕТРОВ&СИДОРОВ"));
  });
}

TEST_F(PackXmlTest, Szv64PackWithItsCorrectedRegistrationNumberEqualsItsGoldenFile) {
  TNovaUse use;
  use.FileNameSet(Edition.PathJob() + "00012Spis.LXB");
  PersonCardsWrite(use, NovaCards, true);
  use.PackKind = 1;
  use.PackContract = "трудовой";
  use.CorrRegNumber = "087-002-000002";
  PackPeriodSet(use, "2013", "3");
  TNovaXml window(Edition, use);
  window.IsSzv64 = true;
  window.InfoKind = XmlInfoKindOf("корректирующие");
  window.CategoryCode = "НР";
  window.PackNumber = "123456"; // the saved name and "ИмяФайла" both keep its last five
  WindowRun(window, use, 2, [&](TPackXml &w) {
    FileCheck(w, "PFR-700-Y-2015-ORG-087-001-000001-DCK-23456-DPT-000000-DCK-00000.XML");
    EXPECT_EQ(w.Lines[2],
              "<ИмяФайла>PFR-700-Y-2015-ORG-087-001-000001-DCK-23456-DPT-000000-DCK-00000.XML"
              "</ИмяФайла>");
  });
}

TEST_F(PackXmlTest, ACancellingPackNamesItsPersonsOnly) {
  TSpisUse spis;
  spis.FileNameSet(Edition.PathJob() + "00007Spis.LXB");
  PersonCardsWrite(spis, SpisCards, true);
  spis.PackKind = 2;
  PackPeriodSet(spis, "2012", "12");
  TSpisXml window(Edition, spis);
  window.IsSzv61 = false;
  window.InfoKind = XmlInfoKindOf("отменяющие");
  window.PackNumber = "7";
  WindowRun(window, spis, 3, [](TPackXml &w) {
    const auto has = [&w](const std::string &Text) {
      for (const std::string &line : w.Lines)
        if (line.find(Text) != std::string::npos)
          return true;
      return false;
    };
    EXPECT_TRUE(has("<КорректируемыйОтчетныйПериод>"));
    EXPECT_TRUE(has("<ВидФормы>СЗВ-6-2</ВидФормы>"));
    EXPECT_TRUE(has("<ТипСведений>ОТМЕНЯЮЩАЯ</ТипСведений>"));
    for (const char *absent : {"СуммаВзносовНаСтраховую", "АдресЗЛ", "СтажевыйПериод"})
      EXPECT_FALSE(has(absent)) << absent;
  });
}

// A cancelling SZV-6-4 pack: no payments or contributions in its persons, nor in its inventory
// where the edition leaves them out; both still name the contract.
TEST_F(PackXmlTest, ACancellingSzv64PackWritesNoSums) {
  for (const bool inventoryNoSums : {true, false}) {
    SCOPED_TRACE(inventoryNoSums);
    Edition.Rules.CancelInventoryNoSums = inventoryNoSums;
    TNovaUse use;
    use.FileNameSet(Edition.PathJob() + "00012Spis.LXB");
    PersonCardsWrite(use, NovaCards, true);
    use.PackKind = 2;
    use.PackContract = "трудовой";
    use.CorrRegNumber = "087-002-000002";
    PackPeriodSet(use, "2013", "3");
    TNovaXml window(Edition, use);
    window.IsSzv64 = true;
    window.InfoKind = XmlInfoKindOf("отменяющие");
    window.CategoryCode = "НР";
    window.PackNumber = "12";
    WindowRun(window, use, 2, [inventoryNoSums](TPackXml &w) {
      const auto count = [&w](const std::string &Text) {
        return std::count_if(w.Lines.begin(), w.Lines.end(), [&Text](const std::string &Line) {
          return Line.find(Text) != std::string::npos;
        });
      };
      // The inventory and its two persons.
      EXPECT_EQ(count("<ТипДоговора>ТРУДОВОЙ</ТипДоговора>"), 3);
      EXPECT_EQ(count("<ТипСведений>ОТМЕНЯЮЩАЯ</ТипСведений>"), 3);
      // The inventory's open and close lines only, or nothing.
      for (const char *sums : {"СуммаВыплатИвознагражденийВпользуЗЛ", "СуммаВзносовНаСтраховую",
                               "СуммаВзносовНаНакопительную"})
        EXPECT_EQ(count(sums), inventoryNoSums ? 0 : 2) << sums;
      EXPECT_EQ(count("СтажевыйПериод"), 0);
    });
  }
}

TEST_F(PackXmlTest, ACardThatCannotBeReadFailsTheBuild) {
  TSpisUse use;
  use.FileNameSet(Edition.PathJob() + "00007Spis.LXB");
  PersonCardsWrite(use, SpisCards, true);
  use.PackKind = 0;
  PackPeriodSet(use, "2012", "12");
  TSpisXml window(Edition, use);
  window.PackNumber = "7";
  bool saved = true;
  WindowRun(
      window, use, 3,
      [&saved](TPackXml &w) {
        EXPECT_EQ(w.BuildState(), TFormEFFile::TBuild::Failed);
        w.SaveDialogInit();
        saved = w.FileSaveQuiet();
      },
      1,
      [] {
        User().In("Внимание!").Then([](QDialog *d) {
          EXPECT_NE(BoxText(d).find("Карточка строки 2 не прочитана"), std::string::npos);
          ClickButton(d, "OKButton");
        });
        User().In("Внимание!").Press("CancelButton");
      });
  EXPECT_FALSE(saved);
}

// The month rows name the months the card's amounts belong to: the quarter's, or for a year
// reported whole by a person for himself (code "0") the last quarter's, never -2 to 0.
TEST_F(PackXmlTest, MonthRowsNameTheMonthsOfThePeriod) {
  const struct {
    const char *Name, *Year, *Months;
    bool Self;
    std::vector<std::string> Shown; // income months 1 and 3, the extra tariff's month 2
  } cases[] = {{"first quarter", "2013", "3", false, {"1", "3", "2"}},
               {"second quarter", "2013", "6", false, {"4", "6", "5"}},
               {"the year for himself", "2013", "12", true, {"10", "12", "11"}},
               // 2010 reported by half-years: the year's pack covers July to December.
               {"2010's first half-year corrected", "2010", "6", false, {"1", "3", "2"}},
               {"2010's year corrected", "2010", "12", false, {"7", "9", "8"}}};
  for (const auto &c : cases) {
    TNovaUse use;
    use.FileNameSet(Edition.PathJob() + "00012Spis.LXB");
    PersonCardsWrite(use, NovaCards, true);
    use.PackKind = std::string(c.Year) == "2010" ? 1 : 0;
    PackPeriodSet(use, c.Year, c.Months);
    if (c.Self) { // as the pack context sets it
      use.PeriodCode = "0";
      use.PeriodBegin = "20130101";
      use.PeriodEnd = "20131231";
    }
    TNovaXml window(Edition, use);
    window.PackNumber = "12";
    std::vector<std::string> months;
    WindowRun(window, use, 2, [&months](TPackXml &w) {
      for (const std::string &l : w.Lines)
        if (StrTrim(l).rfind("<Месяц>", 0) == 0)
          months.push_back(
              StrTrim(l).substr(std::string("<Месяц>").size(),
                                StrTrim(l).find("</") - std::string("<Месяц>").size()));
    });
    EXPECT_EQ(months, c.Shown) << c.Name;
  }
}

// An edition that keeps the report's own period: a person's whole year is period "0" in the
// report's quarter of the file, as in the inventory.
TEST_F(PackXmlTest, TheReportsQuarterIsTheOneTheEditionKeeps) {
  struct TYearEdition : TTestEdition {
    bool ReportPeriodOf(std::string &Number, std::string &Begin, std::string &End) const override {
      Number = "0", Begin = "20130101", End = "20131231";
      return true;
    }
  } year;
  year.Values = Edition.Values;
  year.Values.ReportYearSet("2013");
  year.Values.ReportPeriodSet("12");
  const auto quarter = [](TLegacyEdition &Ed) {
    TNovaUse use;
    use.FileNameSet(Ed.PathJob() + "00012Spis.LXB");
    PersonCardsWrite(use, NovaCards, true);
    use.PackKind = 0;
    PackPeriodSet(use, "2013", "12");
    TNovaXml window(Ed, use);
    window.PackNumber = "12";
    std::vector<std::string> quarters;
    WindowRun(window, use, 2, [&quarters](TPackXml &w) {
      for (const std::string &l : w.Lines)
        if (StrTrim(l).rfind("<Квартал>", 0) == 0)
          quarters.push_back(StrTrim(l));
    });
    return quarters;
  };
  const std::vector<std::string> own = quarter(year);
  ASSERT_FALSE(own.empty());
  for (const std::string &q : own)
    EXPECT_EQ(q, "<Квартал>0</Квартал>");
  year.Values = Edition.Values;
  EXPECT_EQ(quarter(Edition).front(), "<Квартал>6</Квартал>"); // the calculation's half-year code
}

// "&Закрыть" while the persons are walked: the build stops after the current card, says so
// and closes the window before anything can be saved.
TEST_F(PackXmlTest, ACloseDuringTheWalkStopsAfterTheCurrentCard) {
  TNovaUse use;
  use.FileNameSet(Edition.PathJob() + "00012Spis.LXB");
  PersonCardsWrite(use, NovaCards, true);
  use.PackKind = 0;
  PackPeriodSet(use, "2013", "3");
  TNovaXml window(Edition, use);
  window.InfoKind = XmlInfoKindOf("исходные");
  window.CategoryCode = "НР";
  window.PackNumber = "12";
  window.LineCount = 2;
  std::vector<int> asked;
  window.CardRead = [&](int Line, TLxBInfo &Card) {
    asked.push_back(Line);
    if (Line == 0)
      ClickButton(&window, "BitBtnCancel");
    return use.CardGet(0, StrOfInt(Line + 1), Card);
  };
  std::string box;
  User().In("NovaXml").Wait();
  User().In("Внимание").Then([&box](QDialog *d) {
    box = BoxText(d);
    ClickButton(d, "CancelButton");
  });
  EXPECT_EQ(window.ModalShow(), mrCancel);
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(box, "\rФормирование сведений ОТМЕНЕНО!\r");
  EXPECT_EQ(asked, std::vector<int>{0});
  int persons = 0;
  for (const std::string &l : window.Lines)
    persons += StrTrim(l) == "<СВЕДЕНИЯ_О_СУММЕ_ВЫПЛАТ_О_СТРАХОВЫХ_ВЗНОСАХ_И_СТРАХОВОМ_СТАЖЕ_ЗЛ>";
  EXPECT_EQ(persons, 1);
  EXPECT_FALSE(window.isVisible());
}

// The SZV-6-3 persons: payments in March only; all zero; lower-case names with a year's months.
const std::vector<TCardItems> Szv63Cards = {
    {{"ТБН", "1"},
     {"ФАМ", "ИВАНОВ"},
     {"ИМЯ", "ИВАН"},
     {"ОТЧ", "ИВАНОВИЧ"},
     {"СРН", "112-233-445 95"},
     {"У03", "15000"},
     {"у03", "15000.00"},
     {"Сум", "15000.00"},
     {"Соб", "15000.00"}},
    {{"ТБН", "2"},
     {"ФАМ", "ОРЛОВА"},
     {"ИМЯ", "ВЕРА"},
     {"СРН", "555-666-777 50"},
     {"У01", "0.00"},
     {"Сум", "0.00"},
     {"Соб", "0.00"}},
    {{"ТБН", "3"},
     {"ФАМ", "петров&сидоров"},
     {"ИМЯ", "пётр"},
     {"ОТЧ", "петрович"},
     {"СРН", "123-456-789 64"},
     {"У01", "1000.5"},
     {"у01", "1000.5"},
     {"У02", "200"},
     {"Сум", "1200.50"},
     {"Соб", "1000.50"}},
};

class Szv63XmlTest : public PackXmlTest {
protected:
  Szv63XmlTest() {
    Edition.XmlProgram = "ТОЛМ: PERSRECORDS63_11A";
    Edition.XmlVersion = "2013.03.29";
    Edition.Values.ReportRegNumber = "087-001-000123";
    Edition.Values.ReportDate = "20130115";
    Use.FileNameSet(Edition.PathJob() + "00007Spis.LXB");
    PersonCardsWrite(Use, Szv63Cards);
  }
  // The window built over the cards in file order (Unread: a line whose card is not read),
  // handed to Check.
  void Run(TSzv63Xml &Window, const std::function<void(TSzv63Xml &)> &Check, int Unread = -1) {
    Window.PackNumber = "7";
    Window.Year = "2012";
    Window.Category = " нр ";
    Window.InfoKind = "исходная";
    Window.LineCount = 3;
    Window.TotalAll = "16200.5";
    Window.TotalTaxable = "16000.50";
    Window.CardRead = [this, Unread](int Line, TLxBInfo &Card) {
      return Line != Unread && Use.CardGet(0, StrOfInt(Line + 1), Card);
    };
    User().In("SpisXml").Then([Check](QDialog *d) {
      auto *w = static_cast<TSzv63Xml *>(d);
      ASSERT_TRUE(EFFileBuiltWait(w));
      Check(*w);
      ClickButton(d, "BitBtnCancel");
    });
  }
  TSpisUse Use;
};

TEST_F(Szv63XmlTest, PackEqualsItsGoldenFile) {
  const char *const golden = "PFR-700-Y-2012-ORG-087-001-000123-DCK-00007-DPT-000000-DCK-00000.XML";
  TSzv63Xml window(Edition);
  Run(window, [&](TSzv63Xml &w) {
    EXPECT_EQ(w.BuildState(), TFormEFFile::TBuild::Done);
    w.SaveDialogInit();
    EXPECT_EQ(w.SaveDialog1.FileName, golden);
    ASSERT_TRUE(w.FileSaveQuiet());
  });
  EXPECT_EQ(window.ModalShow(), mrCancel);
  const std::string file = Edition.PathJob() + golden;
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--noout", file}, out), 0) << out;
  EXPECT_EQ(FileBytes(file),
            FileBytes(SourceFolder() + "/forms/pfr/common/legacy/tests/data/" + golden));
}

// Cancelling and civil-law variants: no sums at all, the contract in every document.
TEST_F(Szv63XmlTest, CancellingCivilLawPackWritesNoSums) {
  TSzv63Xml window(Edition);
  window.Cancelling = true;
  window.CivilLaw = true;
  std::vector<std::string> lines;
  Run(window, [&lines](TSzv63Xml &w) { lines = w.Lines; });
  EXPECT_EQ(window.ModalShow(), mrCancel);
  int contracts = 0, sums = 0;
  for (const std::string &l : lines) {
    contracts += l.find("<ТипДоговора>ГРАЖДАНСКО-ПРАВОВОЙ</ТипДоговора>") != std::string::npos;
    sums += l.find("СуммаВыплат") != std::string::npos;
  }
  EXPECT_EQ(contracts, 4); // the inventory and the three persons
  EXPECT_EQ(sums, 0);
}

// A card that is not read fails the build: no document number goes missing in a saved file.
TEST_F(Szv63XmlTest, AnUnreadCardFailsTheBuild) {
  TSzv63Xml window(Edition);
  bool saved = true;
  Run(
      window,
      [&saved](TSzv63Xml &w) {
        EXPECT_EQ(w.BuildState(), TFormEFFile::TBuild::Failed);
        w.SaveDialogInit();
        saved = w.FileSaveQuiet();
      },
      1);
  User().In("Внимание!").Then([](QDialog *d) {
    EXPECT_NE(BoxText(d).find("Карточка строки 2 не прочитана"), std::string::npos);
    ClickButton(d, "OKButton");
  });
  User().In("Внимание!").Press("CancelButton");
  EXPECT_EQ(window.ModalShow(), mrCancel);
  EXPECT_FALSE(saved);
}

} // namespace
} // namespace pfrlegacy::test

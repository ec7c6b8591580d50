// A section-6 pack's XML file through its window: an initial, a corrective and a cancelling
// pack read by xmllint and held byte for byte against golden files; the log of the clipped
// periods of service; a card that cannot be read stops the build.
#include "forms/pfr/common/section6/CrimXml.h"
#include "forms/pfr/PfrCalc15a/section6/Section6_15a.h"
#include "forms/pfr/common/section6/Crim.h"
#include "forms/pfr/common/section6/tests/Section6Fixture.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace pfrcalc15a::test {

using namespace pfr;
namespace {

using pfrlegacy::test::TCardItems;
using pfrlegacy::test::User;

// Two persons: the first with two categories (sums in month 2 of the first, month 1 of the
// second), a period of service over the whole year and one wholly before the quarter, a
// correction row and an additional-tariff row; the second with a period without its end and
// insured-length hours left empty.
const std::vector<TCardItems> Cards = {
    {{"ТБН", " 7 "},
     {"ФАМ", "Иванов"},
     {"ИМЯ", "Иван"},
     {"ОТЧ", "Иванович"},
     {"СНИЛС", "112-233-445 95"},
     {"Ъув", "1"},
     {"НАЧ", "4620"},
     {"КАТ", "НР"},
     {"КАТ", "ПНЭД"},
     {"УВп", "30000"},
     {"УБп", "30000"},
     {"УВ1", "0"},
     {"УВ1", "1000"},
     {"УБ1", "0"},
     {"УБ1", "1000"},
     {"УД1", "0"},
     {"УД1", "1000"},
     {"УВ2", "20000.5"},
     {"УБ2", "20000.5"},
     {"С1", "20150101"},
     {"С1", "20140101"},
     {"С2", "20151231"},
     {"С2", "20141231"},
     {"СТ", "ркс"},
     {"СДк", "1.5"},
     {"коГ", "2014"},
     {"коП", "4"},
     {"коУ", "100"},
     {"коС", "60"},
     {"коН", "40"},
     {"Дк", " 1 "},
     {"Д12", "500"}},
    {{"ТБН", "8"},
     {"ФАМ", "Орлова"},
     {"ИМЯ", "Вера"},
     {"СНИЛС", "555-666-777 50"},
     {"НАЧ", "1100"},
     {"КАТ", "НР"},
     {"УВ3", "5000"},
     {"УБ3", "5000"},
     {"С1", "20150415"},
     {"СС", "ивлп"},
     {"ССп", "дет"}},
};

class CrimXmlTest : public pfrlegacy::test::WindowTest {
protected:
  pfrlegacy::test::TWindowEdition Base;
  TSection6_15a Edition{Base};

  CrimXmlTest() {
    Base.XmlProgram = "ТОЛМ: PFRCALC15A";
    Base.XmlVersion = "2017.02.15";
    Base.Values.ReportYearSet("2015");
    Base.Values.ReportPeriodSet("6");
    Base.Values.ReportRegNumber = "087-001-000123";
    Base.Values.ReportINN = "7701234560";
    Base.Values.ReportKPP = "770101001";
    Base.Values.ReportFirmName = "ООО \"Рога & Копыта\"";
    Base.Values.ReportNameShort = " Рога & Копыта ";
    Base.Values.ReportDate = "20150720";
    pfr::test::CardsWrite(Edition.PackFile("17"), Cards);
    Use.FileNameSet(Edition.PackFile("17"));
  }
  pfr::TCrimContext Context(int32_t Type, const std::string &Year, const std::string &Period) {
    pfr::TCrimContext c;
    c.InfoType = Type;
    c.PackYear = Year;
    c.PackPeriod = Period;
    c.PackNumber = "17";
    pfr::QuarterDatesOf(Year, Period, c.QuarterStart, c.QuarterEnd);
    if (Type == 1 || Type == 2)
      c.CorrRegNumber = "087-002-000456";
    return c;
  }
  // The window over the two cards in file order (Unread: a line whose card is not read),
  // handed to Check once built.
  void Run(TCrimXml &Window, const std::function<void(TCrimXml &)> &Check, int Unread = -1,
           const std::function<void()> &Boxes = {}) {
    Window.LineCount = 2;
    Window.TotalBase = "56000.5";
    Window.TotalAccrued = "5720";
    Window.CardRead = [this, Unread](int Line, TLxBInfo &Card) {
      return Line != Unread && Use.CardGet(0, StrOfInt(Line + 1), Card);
    };
    User().In("CrimXml").Then([Check](QDialog *d) {
      auto *w = static_cast<TCrimXml *>(d);
      ASSERT_TRUE(EFFileBuiltWait(w));
      Check(*w);
      ClickButton(d, "BitBtnCancel");
    });
    if (Boxes)
      Boxes();
    EXPECT_EQ(Window.ModalShow(), mrCancel);
  }
  // The file saved under its prescribed name: well-formed in its declared encoding and equal
  // to its golden file of that name in the folder Golden.
  void Saved(TCrimXml &Window, const std::string &Golden) {
    EXPECT_EQ(Window.BuildState(), TFormEFFile::TBuild::Done);
    Window.SaveDialogInit();
    EXPECT_EQ(Window.SaveDialog1.FileName, FileName);
    ASSERT_TRUE(Window.FileSaveQuiet());
    const std::string file = Edition.PathJob() + FileName;
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", file}, out), 0) << out;
    EXPECT_EQ(FileBytes(file),
              FileBytes(SourceFolder() + "/forms/pfr/PfrCalc15a/tests/data/" + Golden + FileName));
  }
  const std::string FileName =
      "PFR-700-Y-2015-ORG-087-001-000123-DCK-00017-DPT-000000-DCK-00000.XML";
  pfr::TCrimUse Use;
};

TEST_F(CrimXmlTest, PacksEqualTheirGoldenFiles) {
  const struct {
    int32_t Type;
    const char *Year, *Period, *Golden;
  } cases[] = {
      {0, "2015", "06", "initial/"},
      {1, "2014", "06", "corrective/"},
      {2, "2015", "03", "cancelling/"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Golden);
    TCrimXml window(Edition, Context(c.Type, c.Year, c.Period));
    Run(window, [&](TCrimXml &w) { Saved(w, c.Golden); });
  }
}

// A correction row writes its period as stored (an empty one is one blank); the total row has
// none.
TEST_F(CrimXmlTest, ACorrectionWritesItsPeriodAsStored) {
  pfr::test::CardsWrite(Edition.PackFile("18"),
                        {{{"ФАМ", "Иванов"}, {"коГ", "2014"}, {"коП", ""}, {"коУ", "5"}},
                         {{"ФАМ", "Орлова"}}});
  Use.FileNameSet(Edition.PackFile("18"));
  TCrimXml window(Edition, Context(0, "2015", "06"));
  std::string text;
  Run(window, [&text](TCrimXml &w) {
    for (const std::string &line : w.Lines)
      text += StrTrim(line) + "\n";
  });
  EXPECT_NE(text.find("<ТипСтроки>МЕСЦ</ТипСтроки>\n<Квартал> </Квартал>\n<Год>2014</Год>\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("<ТипСтроки>ИТОГ</ТипСтроки>\n<СуммаДоначисленныхВзносовОПС>5.00<"),
            std::string::npos)
      << text;
}

TEST_F(CrimXmlTest, ThePeriodsClippedToTheQuarterAreLogged) {
  TCrimXml window(Edition, Context(0, "2015", "06"));
  const std::string folder = Base.Folder.Path() + "Log/";
  OsFolderCreate(folder);
  LogFileDefine(folder, "T: ", 0, 0);
  LogFileEnable();
  Run(window, [](TCrimXml &) {});
  LogFileDisable();
  std::string log;
  for (const std::string &name : OsFolderList(folder, false, true))
    log += FileBytes(folder + name);
  for (const char *line :
       {"  001 (7) \"112-233-445 95\" ИВАНОВ ИВАН ИВАНОВИЧ",
        "   Начало стажа \"20150101\" заменено на \"20150401\"",
        "   Конец стажа \"20151231\" заменен на \"20150630\"",
        "  002 (8) \"555-666-777 50\" ОРЛОВА ВЕРА", "   Конец стажа \"\" заменен на \"20150630\"",
        " Формирование сведений завершено"})
    EXPECT_NE(log.find(line), std::string::npos) << line;
  EXPECT_EQ(log.find("20140101"), std::string::npos) << "a period before the quarter is left out";
}

TEST_F(CrimXmlTest, ACardThatCannotBeReadStopsTheBuildNamingItsRow) {
  TCrimXml window(Edition, Context(0, "2015", "06"));
  bool saved = true;
  Run(
      window,
      [&saved](TCrimXml &w) {
        EXPECT_EQ(w.BuildState(), TFormEFFile::TBuild::Failed);
        w.SaveDialogInit();
        saved = w.FileSaveQuiet();
      },
      1,
      [] {
        User().In("Внимание!").Then([](QDialog *d) {
          EXPECT_NE(pfrlegacy::test::BoxText(d).find("Карточка строки 2 не прочитана"),
                    std::string::npos);
          ClickButton(d, "OKButton");
        });
        User().In("Внимание!").Press("CancelButton");
      });
  EXPECT_FALSE(saved);
}

// The pack window hands the file the cards of its list as it shows them: read in one pass,
// the file is the one the cards read one by one give; a card gone since the list was read
// stops the build naming its line.
class CrimWindowXmlTest : public CrimXmlTest {
protected:
  std::unique_ptr<TFormCrim> Window() {
    auto w = std::make_unique<TFormCrim>(Edition);
    static_cast<pfr::TCrimContext &>(*w->View->Use) = Context(0, "2015", "06");
    w->View->Use->FileNameSet(Edition.PackFile("17"));
    w->View->ColumnsDefine();
    EXPECT_TRUE(w->ListPrepare());
    return w;
  }
  // The file's lines once built, and whether it was built whole.
  static void Built(std::vector<std::string> &Lines, bool &Done) {
    User().In("CrimXml").Then([&Lines, &Done](QDialog *d) {
      auto *x = static_cast<TFormEFFile *>(d);
      ASSERT_TRUE(EFFileBuiltWait(x));
      Lines = x->Lines;
      Done = x->BuildState() == TFormEFFile::TBuild::Done;
      ClickButton(d, "BitBtnCancel");
    });
  }
};

TEST_F(CrimWindowXmlTest, TheCardsReadInOnePassGiveTheFileOfTheCardsReadOneByOne) {
  // The file holds the cards in the other order than the list shows them.
  ASSERT_TRUE(OsFileDelete(Edition.PackFile("17")));
  pfr::test::CardsWrite(Edition.PackFile("17"), {Cards[1], Cards[0]});
  auto w = Window();
  TCrimView &view = *w->View;
  std::vector<std::string> shown, read;
  bool done = false, doneByOne = false;
  Built(shown, done);
  w->BitBtnXmlClick();
  ASSERT_TRUE(done);
  TCrimXml byOne(Edition, *view.Use);
  byOne.LineCount = view.ListBox->Lines.Count();
  byOne.TotalBase = w->Total(CrimColBase);
  byOne.TotalAccrued = w->Total(CrimColAccrued);
  byOne.CardRead = [&view](int Line, TLxBInfo &Card) {
    std::string code;
    view.ItemCode.CodeGet(view.RowOfLine(Line), "", code);
    return view.Use->CardGet(0, code, Card);
  };
  Built(read, doneByOne);
  byOne.ModalShow();
  ASSERT_TRUE(doneByOne);
  EXPECT_EQ(shown, read);
  std::string text;
  for (const std::string &line : shown)
    text += line + "\n";
  EXPECT_LT(text.find("<Фамилия>ИВАНОВ</Фамилия>"), text.find("<Фамилия>ОРЛОВА</Фамилия>"));
}

TEST_F(CrimWindowXmlTest, ACardGoneSinceTheListWasReadStopsTheBuild) {
  auto w = Window();
  ASSERT_TRUE(Use.CardDelete(0, "2"));
  std::vector<std::string> lines;
  bool done = true;
  Built(lines, done);
  User().In("Внимание!").Then([](QDialog *d) {
    EXPECT_NE(pfrlegacy::test::BoxText(d).find("Карточка строки 2 не прочитана"),
              std::string::npos);
    ClickButton(d, "OKButton");
  });
  w->BitBtnXmlClick();
  EXPECT_FALSE(done);
}

} // namespace
} // namespace pfrcalc15a::test

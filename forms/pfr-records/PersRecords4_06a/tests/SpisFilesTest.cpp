// The XML and flat files of an SZV-4-1 pack of three persons against golden files written from
// the formats: two periods with special conditions and a third wholly before the period of
// service, "&" in a street; a surname with "Ё" and a name with a double quote, no address, a
// start and an end outside the period clipped; a person without periods. Then the cancelling
// and second-form variants, the trimmed registration number, and an unreadable card failing
// the build.
#include "forms/pfr-records/PersRecords4_06a/SpisFiles.h"
#include "forms/pfr-records/PersRecords4_06a/Persons.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxLog.h"
#include "framework/ui/tests/LxMsgTest.h"
#include "platform/os/Cp1251.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QPushButton>

#include <algorithm>
#include <memory>

namespace {

using namespace persrecords4_06a;

struct TPerson {
  std::vector<std::pair<const char *, const char *>> Fields;
  std::vector<TServicePeriod> Periods;
};

const std::vector<TPerson> Pack = {
    {{{"СРН", "112-233-445 95"},
      {"ФАМ", "Иванов"},
      {"ИМЯ", "Иван"},
      {"ОТЧ", "Иванович"},
      {"РИ", "101000"},
      {"РРН", "Москва"},
      {"РРС", "г"},
      {"РУН", "Б & В"},
      {"РУС", "ул"},
      {"РД", "1"},
      {"РК", "5"},
      {"ССЧ", "1200.50"},
      {"СНЧ", "300.25"},
      {"МБЛ", "1"},
      {"ДБЛ", "5"}},
     {{"20090101", "20090630", "РКС", "", "", "", "", "", "", "", "", "", "1.70"},
      {"20090701", "", "", "", "ВОДОЛАЗ", "120", "30", "", "ВЫСЛУГА", "5", "", "0.756", ""},
      {"20080101", "20081231", "", "", "", "", "", "", "", "", "", "", ""}}},
    {{{"СРН", "112-233-446 96"},
      {"ФАМ", "Семёнов"},
      {"ИМЯ", "Пётр \"мл\""},
      {"ОТЧ", "Ильич"},
      {"ССЧ", "100.00"},
      {"СНЧ", "0.00"},
      {"ГОТ", ""},
      {"ДОТ", "3"}},
     {{"20081201", "20090315", "", "", "", "", "", "", "", "", "", "", ""},
      {"20091101", "20100228", "", "", "", "", "", "ДЕТИ", "", "", "", "", ""}}},
    {{{"СРН", "112-233-447 97"}, {"ФАМ", "Кузнецова"}, {"ИМЯ", "Анна"}, {"ССЧ", "50"}}, {}},
};

class SpisFilesTest : public TLxMsgTest {
protected:
  TSpisFileInput Input(int32_t Rows, int32_t Unreadable = -1) {
    TSpisFileInput in;
    in.Requisites = {"2009", "087-001-123456",  "7707083893", "770701001", "1027700132195",
                     "ооо",  "ООО \"Ромашка\"", "Ромашка",    "4"};
    in.PeriodBegin = "20090101";
    in.PeriodEnd = "20091231";
    in.DocumentFolder = Dir / "";
    in.InsuranceTotal = "1350.50";
    in.SavingsTotal = "300.25";
    in.LineCount = [Rows] { return Rows; };
    in.LineRead = [Unreadable](int32_t Line, TLxBInfo &Card) {
      if (Line == Unreadable)
        return TCardRead::Unreadable;
      const TPerson &p = Pack[size_t(Line) % Pack.size()];
      for (const auto &[key, value] : p.Fields)
        Card.FieldSet(key, value);
      CardPeriodsWrite(Card, p.Periods);
      return TCardRead::Card;
    };
    return in;
  }
  template <class TWindow> std::unique_ptr<TWindow> Window(int32_t Rows, const char *Type) {
    auto w = std::make_unique<TWindow>();
    w->Input = Input(Rows);
    w->DateYMD = "20100115";
    w->DateText = std::is_same_v<TWindow, TSpisXml> ? "15.01.2010" : "15/01/2010";
    w->PackType = Type;
    w->CategoryCode = "нр";
    w->PackNumber = "12";
    return w;
  }
  std::string Saved(TSpisFileWindow &Window) {
    Window.FileBuild();
    Window.SaveDialogInit();
    EXPECT_TRUE(Window.FileSaveQuiet());
    return Window.SaveDialog1.FileName;
  }
  static std::string Golden(const char *Name) {
    return FileBytes(SourceFolder() + "/forms/pfr-records/PersRecords4_06a/tests/data/" + Name);
  }
  static bool Has(const std::vector<std::string> &Lines, const std::string &Line) {
    return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
  }
  TTempFolder Dir;
};

TEST_F(SpisFilesTest, XmlFileOfThreePersons) {
  auto window = Window<TSpisXml>(3, "ИСХД");
  const std::string file = Saved(*window);
  EXPECT_EQ(file, Dir / "PFR-700-Y-2009-ORG-087-001-123456-DCK-00012-DPT-000000-DCK-00000.XML");
  EXPECT_EQ(FileBytes(file),
            Golden("PFR-700-Y-2009-ORG-087-001-123456-DCK-00012-DPT-000000-DCK-00000.XML"));
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--noout", file}, out), 0) << out;
  EXPECT_EQ(
      ToolRun({"xmllint", "--xpath", "string(//ИС_СЗВ-4-1[1]//Улица/ГеографическоеНазвание)", file},
              out),
      0);
  EXPECT_EQ(out, Utf8OfCp1251("Б & В") + "\n");
}

TEST_F(SpisFilesTest, FlatFileOfThreePersons) {
  auto window = Window<TSpisDisk>(3, "ИСХД");
  EXPECT_EQ(Saved(*window), Dir / "12345600.012");
  EXPECT_EQ(FileBytes(Dir / "12345600.012"), Golden("12345600.012"));
}

// Both files log a person's line, an end replaced only when it lies before the period of
// service (an empty one), never one cut at the period's last day, and a period left out.
TEST_F(SpisFilesTest, TheLogOfThePeriodsWritten) {
  for (bool xml : {true, false}) {
    SCOPED_TRACE(xml);
    const std::string folder = Dir / (xml ? "LogXml/" : "LogFlat/");
    OsFolderCreate(folder);
    LogFileDefine(folder, "T: ", 0, 0);
    LogFileEnable();
    std::unique_ptr<TSpisFileWindow> window;
    if (xml)
      window = Window<TSpisXml>(3, "ИСХД");
    else
      window = Window<TSpisDisk>(3, "ИСХД");
    window->FileBuild();
    LogFileDisable();
    std::string log;
    for (const std::string &name : OsFolderList(folder, false, true))
      log += FileBytes(folder + name);
    for (const char *line :
         {"  001 112-233-445 95 ИВАНОВ ИВАН ИВАНОВИЧ\r", "   Конец стажа  заменен на 20091231\r",
          "   Период стажа 20080101 - 20081231 вне периода отчета, не записан\r",
          "  002 112-233-446 96 СЕМЁНОВ ПЁТР \"МЛ\" ИЛЬИЧ\r"})
      EXPECT_NE(log.find(line), std::string::npos) << line << log;
    // 20100228 is cut at 31 December without a line.
    EXPECT_EQ(log.find("Конец стажа 20100228"), std::string::npos) << log;
    EXPECT_EQ(log.find("Конец стажа 20090630"), std::string::npos) << log;
  }
}

// A cancelling pack has no address and fixed zero sums; the second form writes only the
// card's first period, none when it lies outside the period of service, and no special data.
TEST_F(SpisFilesTest, CancellingPackAndSecondForm) {
  auto cancel = Window<TSpisXml>(1, "ИСХД-ОТМН");
  cancel->FileBuild();
  EXPECT_FALSE(Has(cancel->Lines, "<АдресЗЛ>"));
  EXPECT_TRUE(Has(cancel->Lines, "<Страховые>0.00</Страховые>"));
  EXPECT_TRUE(Has(cancel->Lines, "<Накопительные>0.00</Накопительные>"));
  EXPECT_TRUE(Has(cancel->Lines, "<ВидКорректировки>ОТМЕНЯЮЩАЯ</ВидКорректировки>"));
  EXPECT_TRUE(Has(cancel->Lines, "<ТипСведений>ИСХОДНАЯ</ТипСведений>"));

  auto flat = Window<TSpisDisk>(1, "ПЕНС-ОТМН");
  flat->FileBuild();
  EXPECT_EQ(flat->Lines[2], "\"ПАЧК\",12,\"ОПИСЬ\",\"ОП61\",\"15/01/2010\",1,2009,\"нр\",\"\",\"\","
                            "\"ПЕНС\",\"ОТМН\",4,0,0,0,1350.50,300.25,0.00,0,0");

  for (bool xml : {true, false}) {
    std::unique_ptr<TSpisFileWindow> second;
    if (xml)
      second = Window<TSpisXml>(3, "-КОРР");
    else
      second = Window<TSpisDisk>(3, "-КОРР");
    second->IsSzv41 = false;
    second->Input.PeriodBegin = "20090401"; // the second person's first period ends before
    second->FileBuild();
    const std::vector<std::string> &l = second->Lines;
    if (xml) {
      EXPECT_TRUE(Has(l, "<ДатаНачалаПериода>01.04.2009</ДатаНачалаПериода>"));
      EXPECT_TRUE(Has(l, "<ДатаКонцаПериода>30.06.2009</ДатаКонцаПериода>"));
      EXPECT_EQ(std::count(l.begin(), l.end(), "<ПериодРаботы>"), 1);
      EXPECT_EQ(std::count(l.begin(), l.end(), "<ВсеПериодыРаботы>"), 3);
      EXPECT_FALSE(Has(l, "<ОсобенностиУчета>"));
      EXPECT_TRUE(Has(l, "<ВидФормы>СЗВ-4-2</ВидФормы>"));
      EXPECT_TRUE(Has(l, "<ВидКорректировки>КОРРЕКТИРУЮЩАЯ</ВидКорректировки>"));
    } else {
      EXPECT_EQ(l[3], "\"ТИПД\",\"ИН42\",3");
      EXPECT_NE(l[4].find(",0.00,\"01/04/2009\",\"30/06/2009\",1,5,0,0,\"15/01/2010\""),
                std::string::npos)
          << l[4];
      EXPECT_NE(l[5].find(",0.00,\"\",\"\",0,0,0,3,\"15/01/2010\""), std::string::npos) << l[5];
      EXPECT_EQ(l.size(), 7u); // no service-period records
    }
  }
}

// The name inside the file is the saved one: the registration number trimmed; one that would
// name a folder is refused.
TEST_F(SpisFilesTest, RegistrationNumberInTheName) {
  auto window = Window<TSpisXml>(1, "ИСХД");
  window->Input.Requisites.RegNumber = " 087-001-123456 ";
  const std::string file = Saved(*window);
  const std::string name = "PFR-700-Y-2009-ORG-087-001-123456-DCK-00012-DPT-000000-DCK-00000.XML";
  EXPECT_EQ(file, Dir / name);
  EXPECT_TRUE(Has(window->Lines, "<ИмяФайла>" + name + "</ИмяФайла>"));

  auto bad = Window<TSpisXml>(1, "ИСХД");
  bad->Input.Requisites.RegNumber = "087/001";
  EXPECT_THROW(bad->FileBuild(), std::runtime_error);
}

// The clip of a period to the period of service; one without overlap is left out.
TEST(SpisPeriodTest, PeriodClip) {
  struct TCase {
    const char *Start, *End;
    bool Kept;
    const char *From, *To;
  } cases[] = {
      {"20090301", "20090630", true, "20090301", "20090630"},
      {"", "20090630", true, "20090101", "20090630"},         // an empty start is the first day
      {"20081201", "20100228", true, "20090101", "20091231"}, // both clipped
      {"20090301", "", true, "20090301", "20091231"},         // an empty end is the last day
      {"20080101", "20081231", false, "", ""},                // wholly before
      {"20100101", "20100331", false, "", ""},                // wholly after
  };
  for (const TCase &c : cases) {
    std::string from, to;
    EXPECT_EQ(PeriodClip(c.Start, c.End, "20090101", "20091231", from, to), c.Kept) << c.Start;
    if (c.Kept) {
      EXPECT_EQ(from, c.From) << c.Start;
      EXPECT_EQ(to, c.To) << c.Start;
    }
  }
  std::string from, to; // without a period of service the start stays, the end is empty
  EXPECT_TRUE(PeriodClip("20080101", "20081231", "", "", from, to));
  EXPECT_EQ(from + "|" + to, "20080101|");
}

// A stop asked for while the XML file is built: the person being written is the last, the
// closing tags follow, one box tells of the stop (no failure box after it) and the window
// closes itself unsaved.
TEST_F(SpisFilesTest, AStopDuringTheXmlBuildEndsTheFileAndClosesTheWindow) {
  auto window = Window<TSpisXml>(5, "ИСХД");
  TSpisXml *w = window.get();
  window->Input.LineRead = [w, read = window->Input.LineRead](int32_t Line, TLxBInfo &Card) {
    if (Line == 1)
      w->BitBtnCancelClick();
    return read(Line, Card);
  };
  TScriptedUser::Get().In("FormEFFile").Wait();
  BoxExpect("Внимание", "\nФормирование сведений ОТМЕНЕНО!\n", {"Отмена"}, "CancelButton");
  EXPECT_EQ(window->ModalShow(), mrCancel);
  const std::vector<std::string> &l = window->Lines;
  EXPECT_EQ(std::count(l.begin(), l.end(), "<ИС_СЗВ-4-1>"), 2);
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(l[l.size() - 2], "</ПачкаВходящихДокументов>");
  EXPECT_EQ(l.back(), "</ФайлПФР>");
  EXPECT_FALSE(window->isVisible());
}

// An unreadable card would still be counted in the inventory: the build fails, naming the
// line, and the file cannot be saved.
TEST_F(SpisFilesTest, AnUnreadableCardFailsTheBuild) {
  for (bool xml : {true, false}) {
    std::unique_ptr<TSpisFileWindow> window;
    if (xml)
      window = Window<TSpisXml>(3, "ИСХД");
    else
      window = Window<TSpisDisk>(3, "ИСХД");
    window->Input = Input(3, 1);
    auto &user = TScriptedUser::Get();
    bool saved = true;
    user.Then([&](QDialog *d) {
      EXPECT_TRUE(EFFileBuiltWait(window.get()));
      EXPECT_EQ(window->BuildState(), TFormEFFile::TBuild::Failed);
      EXPECT_FALSE(window->BitBtnSave->isEnabled());
      window->SaveDialogInit();
      saved = window->FileSaveQuiet();
      ClickButton(d, "BitBtnCancel");
    });
    user.Then([](QDialog *d) {
      EXPECT_EQ(LabelText(d, "Label1"), "\nОшибка формирования файла!\nКарточка строки 2 списка "
                                        "не прочитана. Файл не сформирован.\n");
      ClickButton(d, "OKButton");
    });
    user.Press("CancelButton");
    EXPECT_EQ(window->ModalShow(), mrCancel);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(OsFileExists(window->SaveDialog1.FileName));
  }
}

} // namespace

// The SZV-STAZH file against its golden file written from the format: a legal entity with its
// manager and persons with an open period, a period clipped to the year and ending on
// 31 December, the special conditions of every block, and none. xmllint reads it as UTF-8.
#include "forms/pfr-records/ServiceRecords17a/SzvsFile.h"
#include "forms/pfr/common/ServicePeriodText.h"
#include "framework/ui/tests/LxMsgTest.h"
#include "platform/os/Cp1251.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"
#include "testkit/TestKit.h"

#include <QLabel>
#include <QProgressBar>

namespace {

using namespace servicerecords17a;

const char *const Guid = "0F8FAD5B-D9CB-469F-A165-70867728950E";

// Fields left out of the list keep the empty default from value-initialisation; a field listed
// twice keeps its last value.
TServicePeriod Period(std::initializer_list<std::pair<int, const char *>> Values) {
  TServicePeriod p{};
  for (const auto &[i, v] : Values)
    p[i] = v;
  return p;
}

std::string Periods(std::vector<TServicePeriod> List) {
  return pfrrecords::ServicePeriodsText(List);
}

// The golden file is compared byte for byte, so a value changed here may need the same change
// there. The ampersand in NameK must come out escaped, or xmllint would refuse the file.
TSzvsReport Legal() {
  TSzvsReport r;
  r.RegNum = "087-001-123456";
  r.PfrCode = "087001";
  r.InsurerType = "1";
  r.NameK = "ООО Ромашка & К";
  r.Inn = "7707083893";
  r.Kpp = "770701001";
  r.Period = "0";
  r.Year = "2017";
  r.FormType = "0";
  r.SzvsFormType = "0";
  r.DateText = "15.01.2018";
  r.Time = "10:20:30";
  r.Guid = Guid;
  r.Manager[mgPosition] = "Генеральный директор";
  r.Manager[mgSurname] = "Сидоров";
  r.Manager[mgName] = "Петр";
  r.Manager[mgPatronymic] = "Ильич";
  // Set by hand to match the five persons below; it does not follow when a test resizes Persons.
  r.Odv[KeySzvsCount] = "5";
  // Козлов's first period ends on 20180102, two days past Year, and his second, with no spFinish,
  // starts inside the first. Орлова has an empty periods text.
  r.Persons = {
      {"Иванов", "Иван", "Иванович", "112-233-445 95", Periods({Period({{spStart, "20170315"}})})},
      {"-Петров", "Павел", "", "123-456-789 64",
       Periods({Period({{spStart, "20150712"}, {spFinish, "20171231"}})})},
      {"Смирнова", "Анна", "Олеговна", "087-654-321 02",
       Periods(
           {Period({{spStart, "20170101"},
                    {spFinish, "20170331"},
                    {spTer, "РКС"},
                    {spWork, "27-1"},
                    {spVysKod, "1010100а"}}),
            Period({{spStart, "20170401"}, {spFinish, "20170630"}, {spVysKod, "23200000-1754б"}}),
            Period({{spStart, "20170701"},
                    {spFinish, "20171231"},
                    {spStav, "ВОДОЛАЗ"},
                    {spStM, "120"},
                    {spStD, "030"},
                    {spStPr, "доп"}})})},
      {"Козлов", "Олег", "Ильич", "111-222-333 72",
       Periods({Period({{spStart, "20170105"},
                        {spFinish, "20180102"},
                        {spVys, "27-ПД"},
                        {spVysM, "12"},
                        {spVysSt, "0.5"}}),
                Period({{spStart, "20170601"}, {spVys, "ЛЕЧ"}, {spVysM, "3"}, {spVysD, "x"}})})},
      {"Орлова", "Мария", "", "222-333-444 16", ""},
  };
  return r;
}

class SzvsFileTest : public TLxMsgTest {
protected:
  // Builds and saves the report through the window and returns the saved file's path. The EXPECT
  // checks don't stop the run, so a caller gets a name even after one fails. The writing callback
  // holds Report by reference and runs inside FileBuild, while Report is still alive.
  std::string Saved(const TSzvsReport &Report) {
    pfr::TSpisXml window(
        nullptr, SzvsFileName(Report), Dir / "", int(Report.Persons.size()),
        [&](pfr::TSpisXml &W) { SzvsWrite(W, Report, "ServiceRecords17a", "20180214"); },
        SzvsFileParts);
    window.ProgressReset();
    window.FileBuild();
    // The service information, ODV-1, the report's head and every person moved the gauge on.
    EXPECT_EQ(window.GaugeProgress->maximum(), int(Report.Persons.size()) + SzvsFileParts);
    EXPECT_EQ(window.GaugeProgress->value(), window.GaugeProgress->maximum());
    EXPECT_TRUE(window.LabelProgress->text().isEmpty());
    window.SaveDialogInit();
    EXPECT_TRUE(window.FileSaveQuiet());
    return window.SaveDialog1.FileName;
  }
  TTempFolder Dir;
};

TEST_F(SzvsFileTest, ALegalEntityWithItsManagerAndFivePersons) {
  const std::string file = Saved(Legal());
  // The name joins RegNum, PfrCode, DateText turned round (15.01.2018 gives 20180115) and Guid.
  EXPECT_EQ(file, Dir / "ПФР_087-001-123456_087001_СЗВ-СТАЖ_20180115_" + Guid + ".XML");
  const std::string bytes = FileBytes(file);
  EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
  // The golden file bears the same name as the written one, so a change to any part of the name
  // means renaming it too.
  EXPECT_EQ(bytes, FileBytes(SourceFolder() + "/forms/pfr-records/ServiceRecords17a/tests/data/" +
                             file.substr(file.rfind('/') + 1)));
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--noout", file}, out), 0) << out;
}

// A person insurer writes no KPP in either part, also when one is filled in.
TEST_F(SzvsFileTest, APersonInsurerWritesNoKpp) {
  TSzvsReport r = Legal();
  r.InsurerType = "2";
  // The literals here are in code page 1251 while the file is UTF-8. Without the conversion the
  // search for "КПП" would find nothing in any file and the check would pass for nothing.
  const std::string text = Cp1251OfUtf8(FileBytes(Saved(r)));
  EXPECT_EQ(text.find("КПП"), std::string::npos);
  // Finding the INN also proves that Cyrillic tags can be found in the converted text.
  EXPECT_NE(text.find("<УТ:ИНН>7707083893</УТ:ИНН>"), std::string::npos);
}

// The progress names each part and person while it is written; the gauge moves on after it.
TEST_F(SzvsFileTest, TheProgressNamesThePersonBeingWritten) {
  TSzvsReport r = Legal();
  r.Persons.resize(2);
  // Built here and not through Saved, because the handler has to be in place before FileBuild
  // starts.
  pfr::TSpisXml window(
      nullptr, SzvsFileName(r), Dir / "", int(r.Persons.size()),
      [&](pfr::TSpisXml &W) { SzvsWrite(W, r, "ServiceRecords17a", "20180214"); }, SzvsFileParts);
  window.ProgressReset();
  std::vector<std::pair<std::string, int>> seen;
  // Notes the label and gauge whenever messages are processed, skipping a pair equal to the last
  // one, so extra processing without a change adds nothing.
  ProcessMessagesHandlerSet([&] {
    const std::pair<std::string, int> now{QtToCp(window.LabelProgress->text()),
                                          window.GaugeProgress->value()};
    if (seen.empty() || seen.back() != now)
      seen.push_back(now);
  });
  window.FileBuild();
  // The handler refers to the local window and seen, so it must be gone before they are destroyed.
  ProcessMessagesHandlerSet(nullptr);
  // A person shows twice, before and after the gauge moves: "1 / 2" at 3, then at 4. The last
  // value, 5, is three parts plus two persons.
  const std::vector<std::pair<std::string, int>> expected = {
      {"Заголовок файла", 0}, {"ОДВ-1", 1}, {"СЗВ-СТАЖ", 2}, {"СЗВ-СТАЖ", 3},
      {"1 / 2", 3},           {"1 / 2", 4}, {"2 / 2", 4},    {"2 / 2", 5}};
  EXPECT_EQ(seen, expected);
}

} // namespace

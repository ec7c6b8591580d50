// The 2013 form's line buttons and its file of format 5.03: every piece on a line of its own,
// the list texts' first words, the whole numbers, the budget code's digits and the file name
// by the two ticks.
#include "forms/common/Stamps.h"
#include "forms/usn/SimpleDecl13a/File503.h"
#include "forms/usn/SimpleDecl13a/Lines13.h"
#include "framework/output/HeadVar.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace simpledecl13a {
namespace {

using usn::TUsnValues;

// Goes both to the stamp source and to the windows, so file names and contents can be compared
// exactly.
const char Guid[] = "0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0";

// Finds a button by its name, so the cases below do not depend on the table's order.
const usn::TUsnButton &ButtonOf(const std::string &Name) {
  for (const usn::TUsnButton &b : Buttons2013())
    if (b.Name == Name)
      return b;
  // A misspelt or removed button fails the test here, as there is no entry to return a reference
  // to.
  throw std::runtime_error("no button " + Name);
}

TEST(SimpleDecl13aLinesTest, ButtonsComputeTheirLines) {
  // In holds the lines before the press, Out only the lines to compare afterwards; a change to any
  // other line goes unnoticed.
  struct TCase {
    const char *Name, *Button;
    TUsnValues In, Out;
  };
  // clang-format off
  const std::vector<TCase> cases = {
      {"advances cumulate", "Button040", {{"П1_030", "100"}, {"П1_040_", "50.5"}}, {{"П1_040", "150.5"}}},
      {"the first advance from nothing", "Button030", {}, {{"П1_030", "0"}}},
      {"object 2: a loss", "Button240",
       {{"П1_001", "2"}, {"П2_210", "1000000"}, {"П2_220", "1200000"}, {"П2_201", "15"}},
       {{"П2_240", ""}, {"П2_250", "200000"}, {"П2_270", "10000"}, {"П2_260", "0"}}},
      {"object 2: the earlier loss eats the base", "Button240",
       {{"П1_001", "2"}, {"П2_210", "1000000"}, {"П2_220", "900000"}, {"П2_230", "100000"}},
       {{"П2_240", ""}, {"П2_250", ""}, {"П2_260", "0"}}},
      {"object 1 at 6 %", "Button240", {{"П1_001", "1"}, {"П2_210", "1234567"}, {"П2_201", "6"}},
       {{"П2_240", "1234567"}, {"П2_260", "74074"}, {"П2_270", ""}}},
      {"a rate with decimals", "Button240", {{"П1_001", "1"}, {"П2_210", "1000"}, {"П2_201", "6.5"}},
       {{"П2_260", "65"}}},
      {"50 % of an odd tax", "Button280a50", {{"П2_260", "101"}, {"П2_280а", "70"}}, {{"П2_280", "50"}}},
      {"50 %: less paid", "Button280a50", {{"П2_260", "101"}, {"П2_280а", "40"}}, {{"П2_280", "40"}}},
      {"50 %: nothing paid", "Button280a50", {{"П2_260", "101"}, {"П2_280", "9"}}, {{"П2_280", ""}}},
      {"object 1: to reduce", "Button060", {{"П1_001", "1"}, {"П2_260", "500"}, {"П2_280", "300"}, {"П1_050", "400"}},
       {{"П1_060", ""}, {"П1_070", "200"}, {"П1_090", ""}}},
      {"object 2: the minimum tax", "Button060",
       {{"П1_001", "2"}, {"П2_260", "0"}, {"П2_270", "10000"}, {"П1_050", "5000"}},
       {{"П1_060", ""}, {"П1_070", "5000"}, {"П1_090", "10000"}}},
  };
  // clang-format on
  for (const TCase &c : cases) {
    // The rule rewrites its map, so each case works on a copy of its constant input.
    TUsnValues v = c.In;
    ButtonOf(c.Button).Rule(v);
    // Indexing turns an absent line into an empty one, so an expected "" accepts both a cleared
    // line and one never written.
    for (const auto &[key, expected] : c.Out)
      EXPECT_EQ(v[key], expected) << c.Name << ": " << key;
  }
  EXPECT_TRUE(FullReductionAllowed("2", "1", "2012"));
  // Each refusal breaks one condition alone: the taxpayer's type, then the object, then the year.
  EXPECT_FALSE(FullReductionAllowed("1", "1", "2013"));
  EXPECT_FALSE(FullReductionAllowed("2", "2", "2013"));
  EXPECT_FALSE(FullReductionAllowed("2", "1", "2011"));
}

// An entrepreneur of object 2 with the minimum tax, signed by his representative whose INN
// names the file.
TDecl13 Entrepreneur() {
  // The lines are chosen for the file's rules, not to agree with one another as computed lines
  // would. Other tests start from this declaration and change a few fields, so an edit here
  // reaches them and the stored file.
  TDecl13 d;
  // A reference into the declaration, so what is set through it lands in the result.
  fns::TTaxSenderValues &s = d.Sender;
  s.OfficeK = "5001";
  s.OfficeA = "5001";
  s.Type = "2";
  s.Name0 = "Иванов";
  s.Name1 = "Иван";
  s.Name2 = "";
  s.INN = "500100732259";
  s.OKVED = "52.11";
  s.Signer = "2";
  s.SignerName0 = "Сидоров";
  s.SignerName1 = "Семен";
  s.SignerName2 = "Семенович";
  s.AgentDoc = "Доверенность № 7";
  // The quotes, ampersand and angle brackets have to be escaped in an XML attribute, or the file
  // would not parse.
  s.AgentUL = "ООО \"Право & <Дело>\"";
  d.Tel = "495-1234567";
  // The day appears as 20150201 in the file's name, the same as the fixed today, so this date
  // alone cannot show which of the two was used.
  d.Date = "01.02.2015";
  d.PeriodText = "34 - Год";
  d.Year = "2013";
  d.Num = "0";
  d.PlaceText = "120 - По месту жительства индивидуального предпринимателя";
  d.FileFL = true;
  // Differs from the taxpayer's own INN above, so the file's name shows which of the two was
  // taken.
  d.FileINN = "772345678901";
  d.Lines = {
      {"П1_001", "2 - Доходы, уменьшенные на величину расходов"},
      {"П1_010", "46000000"},
      {"П1_020", "182 1 05 01021 01 1000 110 - Единый налог, взимаемый с налогоплательщиков"},
      {"П1_030", "100"},
      {"П1_040", ""},
      {"П1_050", "300"},
      {"П1_060", ""},
      {"П1_070", "1250"},
      {"П1_080", "182 1 05 01050 01 1000 110"},
      {"П1_090", "10000"},
      {"П2_201", "15"},
      {"П2_210", "1000000.50"},
      {"П2_220", "1200000"},
      {"П2_230", "0"},
      {"П2_240", "0"},
      {"П2_250", "300"},
      {"П2_260", ""},
      {"П2_270", "10000"}};
  return d;
}

// Gives each test a folder of its own and fixed stamps, so a saved file depends only on the
// declaration passed in.
class SimpleDecl13aFileTest : public testing::Test {
protected:
  SimpleDecl13aFileTest() {
    LxMsgInstall();
    OsFolderCreate(Doc);
    // The generated identifier and today's date would otherwise change from run to run, and with
    // them the names the tests expect.
    StampSourcesFix([] { return std::string(Guid); }, [] { return std::string("20150201"); });
    Globals.PathJobSet(Doc);
  }
  // The stamp sources are shared beyond this object, so the fixed ones are replaced with empty
  // ones before other tests run.
  ~SimpleDecl13aFileTest() override { StampSourcesFix({}, {}); }

  // Must stay above Doc, whose initial value is made from it; members are initialised in the order
  // they are declared.
  TTempFolder Tmp;
  const std::string Doc = Tmp / "D1/";
  THeadVar Globals{"USN.rtf", "Orgs08a.dll"};
};

TEST_F(SimpleDecl13aFileTest, EntrepreneurOfObject2) {
  TFormD060File w(nullptr, Entrepreneur(), Guid, Globals);
  w.FileBuild();
  w.SaveDialogInit();
  // Stops the test at a failed save, since the checks after it read the saved file.
  ASSERT_TRUE(w.FileSaveQuiet());
  EXPECT_EQ(w.FileId, std::string("NO_USN_5001_5001_772345678901_20150201_") + Guid);
  const std::string file = Doc + w.FileId + ".xml";
  // A byte comparison covers line ends and indents too. The stored file is found by the computed
  // name, so a change of the identifier, the date or the naming rules means renaming it as well.
  EXPECT_EQ(FileBytes(file),
            FileBytes(SourceFolder() + "/forms/usn/SimpleDecl13a/tests/data/" + w.FileId + ".xml"));
  std::string out;
  // Checks that the file is well-formed XML, apart from its match with the stored one; xmllint has
  // to be installed where the test runs.
  EXPECT_EQ(ToolRun({"xmllint", "--noout", file}, out), 0) << out;
}

// A date field that holds no valid date: the name takes today, ДатаДок the field's text; a
// patronymic of blanks is written as the field holds it.
TEST_F(SimpleDecl13aFileTest, DateThatIsNoDate) {
  TDecl13 d = Entrepreneur();
  // February has no 31st day, so the name's 20150201 can only come from the fixed today.
  d.Date = "31.02.2014";
  d.Sender.Name2 = "  ";
  TFormD060File w(nullptr, d, Guid, Globals);
  w.FileBuild();
  w.SaveDialogInit();
  ASSERT_TRUE(w.FileSaveQuiet());
  EXPECT_EQ(w.FileId, std::string("NO_USN_5001_5001_772345678901_20150201_") + Guid);
  const std::string file = FileBytes(Doc + w.FileId + ".xml");
  EXPECT_NE(file.find("ДатаДок=\"31.02.2014\""), std::string::npos);
  // The leading blanks and the closing CR LF in the pattern show that the attribute ends its own
  // line with its two blanks kept.
  EXPECT_NE(file.find("          Отчество=\"  \"\r\n"), std::string::npos);
}

// Amounts beyond 32 bits are written whole: neither the integer rule nor the negated line
// wraps.
TEST_F(SimpleDecl13aFileTest, WideAmountsWrittenWhole) {
  TDecl13 d = Entrepreneur();
  d.Lines["П2_210"] = "3000000000";
  d.Lines["П2_250"] = "2500000000";
  d.Lines["П1_070"] = "2200000000";
  TFormD060File w(nullptr, d, Guid, Globals);
  w.FileBuild();
  w.SaveDialogInit();
  ASSERT_TRUE(w.FileSaveQuiet());
  const std::string text = FileBytes(Doc + w.FileId + ".xml");
  for (const char *attr :
       {"Доход=\"3000000000\"", "НалБазаУбыт=\"-2500000000\"", "НалПУ=\"-2200000000\""})
    EXPECT_NE(text.find(attr), std::string::npos) << attr;
}

// The legal entity's tick wins over the person's; its numbers failing their check leave the
// taxpayer's in the name.
TEST_F(SimpleDecl13aFileTest, NamesByTheTwoTicks) {
  TDecl13 d = Entrepreneur();
  // The person's tick set by Entrepreneur stays on, so both ticks compete from here on.
  d.FileUL = true;
  d.FileINN = "7707083893";
  d.FileKPP = "770701001";
  // The entity's part of the name is its ten-digit INN followed directly by its nine-digit KPP.
  EXPECT_EQ(File503IdOf(d, Guid).Id,
            std::string("NO_USN_5001_5001_7707083893770701001_20150201_") + Guid);
  // Eight characters are too short for a KPP. The name then falls back on the taxpayer's own INN,
  // although the person's tick is still set.
  d.FileKPP = "77070100";
  EXPECT_EQ(File503IdOf(d, Guid).Id, std::string("NO_USN_5001_5001_500100732259_20150201_") + Guid);
  // With this signer code the representative's numbers are passed over, even though the KPP is
  // whole again.
  d.Sender.Signer = "1";
  d.FileKPP = "770701001";
  EXPECT_EQ(File503IdOf(d, Guid).Id, std::string("NO_USN_5001_5001_500100732259_20150201_") + Guid);
}

} // namespace
} // namespace simpledecl13a

// The calculation's exchange file against golden files written from the format: a legal
// entity with every section and an individual, byte for byte, checked by xmllint.
#include "forms/pfr/PfrCalc15a/MainXml.h"
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrCalc15a/Edition.h"
#include "forms/pfr/PfrCalc15a/FormMain.h"
#include "forms/pfr/PfrCalc15a/tests/CalcRows.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <map>

namespace pfrcalc15a {
namespace {

// Fills a main form that is not shown with cells, tick boxes, list rows and pack registers, has
// TMainXml turn it into lines, and checks either the saved bytes or the lines themselves. The host
// is a function-local static made on first use and shared by all the tests, while each test gets
// its own form from the fixture's constructor. The form must be filled and the report year set
// before FileBuild, because the build reads both. Saving comes after it, in the order
// SaveDialogInit, then FileSaveQuiet.
kit::THost &XmlHost() {
  static kit::THost host(Edition(XmlHost));
  return host;
}

using TCells = std::map<std::string, std::string>;

class MainXmlTest : public TKitFixture {
protected:
  // The defaults go in here, before a test's own cells, so whatever a test sets later replaces a
  // default and not the other way round.
  MainXmlTest() {
    HostGlobalsSet(XmlHost().Globals(), Job);
    Form = std::make_unique<TFormMain>(XmlHost(), Ini, Values);
    Form->CalcDefaultsSet();
  }
  // TCells is a sorted map, so cells are written in key order, not in the order a test lists them,
  // and a key listed twice keeps its first value. A cell that must be set after another needs its
  // own CellSet call.
  void Set(const TCells &Cells) {
    for (const auto &[key, value] : Cells)
      Form->CellSet(key, value);
  }
  // Takes the box names without their CheckBox prefix, so R22ok ticks CheckBoxR22ok. It only ticks
  // and never clears.
  void Tick(const std::vector<std::string> &Boxes) {
    for (const std::string &b : Boxes)
      Form->Box("CheckBox" + b)->setChecked(true);
  }
  // The file built under its name, the golden file of that name and xmllint on the saved file.
  void Compare(const std::string &Name) {
    // The report's year is copied by hand from the edit, here and in each test that builds without
    // Compare, so the Year cell has to be set before this point.
    Form->Report.ReportYearSet(TextOf(Form->EditYear));
    TMainXml xml(*Form, Job);
    xml.FileBuild();
    EXPECT_EQ(xml.FileName, Name);
    xml.SaveDialogInit();
    // A fatal assertion leaves Compare alone, not the test that called it. It stands here because
    // the checks below read the saved file.
    ASSERT_TRUE(xml.FileSaveQuiet());
    // Name picks both files, so a golden file has to carry exactly the name the build is expected
    // to give. Raw bytes are compared, so encoding, indentation and line ends count as well.
    EXPECT_EQ(FileBytes(Job + Name),
              FileBytes(SourceFolder() + "/forms/pfr/PfrCalc15a/tests/data/" + Name));
    std::string out;
    // Equal bytes would not reveal a golden file that is itself malformed; xmllint's exit code
    // does, and its output is shown on failure.
    EXPECT_EQ(ToolRun({"xmllint", "--noout", Job + Name}, out), 0) << out;
  }

  // Members are destroyed in reverse order, so Form goes first, while the Ini and Values it was
  // constructed with still exist.
  TLxIni Ini;
  TDocValues Values = {"РСВ-1", "", "2015", "12", "0", "20160210", "12"};
  std::unique_ptr<TFormMain> Form;
};

TEST_F(MainXmlTest, ALegalEntityWithEverySection) {
  TFormMain &f = *Form;
  // The values are deliberately uneven: an ampersand that XML needs escaped, amounts with two
  // decimals beside -5 and 1.5, and a 42 with blanks around it. The golden file settles how each
  // is written.
  Set({{"FirmName", "Рога & Копыта"},
       {"NumPFR", "087-001-000123"},
       {"NumKorrect", "001"},
       {"Year", "2015"},
       {"Pach", "00012"},
       {"INN", "7701234560"},
       {"KPP", "770101001"},
       {"OKVED", "74.84"},
       {"Tel", "495-1234567"},
       {"Z_Face", "3"},
       {"Sr_Chisl", "2"},
       {"Page", "000012"},
       {"List", "000"},
       {"FIO1", "Петров Петр Петрович"},
       {"Date", "10.02.2016"},
       {"1_100_2a", "10.00"},
       {"1_100_7", "0.00"},
       {"1_110_2a", "1100.00"},
       {"1_111_2a", "-5"},
       {"1_120_2a", "1.5"},
       {"1_121_3", "2.00"},
       {"1_150_7", "3.00"},
       {"R22s220k3", "1000.00"},
       {"R22s224k3", "90.00"},
       {"R22s225k3", "1"},
       {"R34s341k3", "1000"},
       {"R34s342k3", "950"},
       {"R34s343k3", "95.00000"},
       {"R34s344k3", "12"},
       {"R34s345k3", "01.02.2015"},
       {"R34s345k4", "  42 "}});
  f.ComboBoxPeriod->setCurrentIndex(3);
  f.ComboBoxKorrTip->setCurrentIndex(2);
  // R23ok is not in this list; the progress label test below is the one that ticks it.
  Tick({"R22ok", "R25ok", "R34ok", "R4ok", "R5ok"});
  RowAdd(*f.List21, {{"Kod", "01"},
                     {"R2S200K3", "1000.00"},
                     {"R2S200K4", "300.00"},
                     {"R2S205K3", "220.00"},
                     {"R2S206K3", "10.00"},
                     {"R2S207K3", "2"},
                     {"R2S214K3", "1000.00"},
                     {"R2S215K3", "51.00"},
                     {"R2S216K3", "2"}});
  RowAdd(*f.List24, {{"R24Osn", "2"}, {"R24Rez", "3"}, {"R24S244K3", "4.00"}, {"R24S245K3", "1"}});
  RowAdd(*f.List4, {{"R4_Осн", "3"}, {"R4_Г", "2015"}, {"R4_М", "03"}, {"R4_ПФ", "7.00"}});
  // R5_У and R5_у differ only in case and hold 100 and 40, so keys must be compared
  // case-sensitively. Dates in list rows are digits with the year first, unlike the dotted dates
  // in the cells above, and R5_Д2 holds a bare year.
  RowAdd(*f.List5, {{"R5_Ф", "Сидоров"},
                    {"R5_И", "Иван"},
                    {"R5_О", "Ильич"},
                    {"R5_М1", "ст-1"},
                    {"R5_Д1", "20150301"},
                    {"R5_Д2", "2015"},
                    {"R5_У", "100"},
                    {"R5_у", "40"},
                    {"R5_3", "60"}});
  RowAdd(*f.List501, {{"R501_Д", "20140101"}, {"R501_М", "м-7"}});
  // One initial, one corrective and one legacy pack.
  f.Registers = {
      {.Name = "Ihod",
       .Packs =
           [] {
             // This pack and Totals give the same amounts, so this test cannot tell which of them
             // the total comes from. InitialPacksTotalAsTheRegistersFootShowsIt makes them differ
             // for that purpose.
             return std::vector<TPackLine>{
                 {.Pach = "00013", .Sum = "1000", .Nach = "220", .Kol = "2"}};
           },
       .Totals = [] { return TPackLine{.Sum = "1000.00", .Nach = "220.00", .Kol = "2"}; }},
      {.Name = "Kard",
       .Packs =
           [] {
             return std::vector<TPackLine>{{.Pach = "00014",
                                            .Kol = "1",
                                            .Snch = "5.5",
                                            .Nnch = "1",
                                            .God = "2013",
                                            .Per = "6"}};
           }},
      {.Name = "Krkt",
       .Packs =
           [] {
             // Pack 15 and period 09 stand against 00014 and 6 above, so both padded and unpadded
             // numbers go through the build.
             return std::vector<TPackLine>{
                 {.Pach = "15", .Kol = "1", .Ndo = "3", .God = "2014", .Per = "09"}};
           }},
  };
  // The name is put together from the cells: year 2015, NumPFR 087-001-000123 and pack 00012.
  Compare("PFR-700-Y-2015-ORG-087-001-000123-DCK-00012-DPT-000000-DCK-00000.XML");
}

TEST_F(MainXmlTest, AnIndividualWithNoSections) {
  TFormMain &f = *Form;
  f.RadioButtonFL->setChecked(true);
  // Here the awkward input is a name of four words, a signatory with blanks at both ends, and
  // angle brackets and quotes in the representative's cells.
  Set({{"FirmName", "Иванова Мария Ивановна Оглы"},
       {"NumPFR", "087-001-000124"},
       {"NumKorrect", "000"},
       {"Year", "2015"},
       {"Pach", "00007"},
       {"INN", "500100732259"},
       {"KPP", "770101001"},
       {"OKVED", "96.02"},
       {"FIO1", "  Сидоров Семен Семенович  "},
       {"UpolnUL", "ООО <Представитель>"},
       {"Doc", "Доверенность \"1\""},
       {"Date", "10.02.2016"}});
  f.ComboBoxPeriod->setCurrentIndex(2);
  f.ComboBoxLikvid->setCurrentIndex(1);
  f.ComboBoxPlat->setCurrentIndex(1);
  // Both cells are set again after ComboBoxPlat has moved, so the file is built from these values
  // whatever the index change did to them.
  Form->CellSet("UpolnUL", "ООО <Представитель>");
  Form->CellSet("Doc", "Доверенность \"1\"");
  Tick({"R25ok"});
  Compare("PFR-700-Y-2015-ORG-087-001-000124-DCK-00007-DPT-000000-DCK-00000.XML");
}

// Each part is written after its label shows: the progress names the part being built, the
// file's header first, 2.2 and 2.3 apart, in the order of the file.
TEST_F(MainXmlTest, EachPartIsBuiltUnderItsOwnProgressLabel) {
  Set({{"NumPFR", "087-001-000123"}, {"Year", "2015"}, {"Pach", "1"}});
  Tick({"R22ok", "R23ok"});
  Form->Report.ReportYearSet(TextOf(Form->EditYear));
  TMainXml xml(*Form, Job);
  std::vector<std::pair<std::string, size_t>> seen; // label, lines built when it changed
  // A zero-interval timer fires only when events are processed, so the probe sees a label only if
  // FileBuild lets the event loop run after setting it. A build that never did so would leave seen
  // empty.
  QTimer probe;
  QObject::connect(&probe, &QTimer::timeout, [&] {
    const std::string label = QtToCp(xml.LabelProgress->text());
    // Only a change of label is recorded, with the number of lines built so far. That number is
    // also the index of the next line to be written.
    if (seen.empty() || seen.back().first != label)
      seen.emplace_back(label, xml.Lines.size());
  });
  probe.start(0);
  xml.FileBuild();
  probe.stop();
  std::vector<std::string> labels;
  for (const auto &[label, lines] : seen)
    labels.push_back(label);
  // The closing empty string means the label is cleared while FileBuild is still processing
  // events.
  EXPECT_EQ(labels,
            (std::vector<std::string>{"Заголовок файла", "Титульный", "Раздел 1", "Раздел 2",
                                      "Раздел 2.2", "Раздел 2.3", "Раздел 2.4", "Раздел 2.5",
                                      "Раздел 3", "Раздел 4", "Раздел 5", ""}));
  // Matches a whole line, indentation included, and returns Lines.size() when there is none, which
  // is what the ASSERT_LT below catches.
  const auto lineOf = [&xml](const std::string &Text) {
    return size_t(std::find(xml.Lines.begin(), xml.Lines.end(), Text) - xml.Lines.begin());
  };
  // Fatal, because the checks below index seen directly: 4 is section 2.2, 5 is 2.3 and 6 is 2.4.
  ASSERT_EQ(seen.size(), 12u);
  EXPECT_EQ(seen[0].second, 0u); // the header is written under its label
  const size_t open22 = lineOf("      <Раздел_2_2>"), open23 = lineOf("      <Раздел_2_3>");
  ASSERT_LT(open23, xml.Lines.size());
  EXPECT_GE(open22, seen[4].second); // 2.2 begins under its own label
  EXPECT_LT(open22, seen[5].second); // and is done before 2.3's
  EXPECT_GE(open23, seen[5].second);
  EXPECT_LT(open23, seen[6].second);
}

// The 2015 file totals its initial packs as the register's bottom header shows them, not by
// adding up the lines written above.
TEST_F(MainXmlTest, InitialPacksTotalAsTheRegistersFootShowsIt) {
  Tick({"R25ok"});
  // Adding up the packs would give 10.00 and 1 person; the register's own totals give 12.50, 3.00
  // and 2, so the expected lines can come only from Totals.
  Form->Registers = {
      {.Name = "Ihod",
       .Packs = [] { return std::vector<TPackLine>{{.Pach = "5", .Sum = "10", .Kol = "1"}}; },
       .Totals = [] { return TPackLine{.Sum = "12.5", .Nach = "3", .Kol = "2"}; }}};
  Form->Report.ReportYearSet(TextOf(Form->EditYear));
  TMainXml xml(*Form, Job);
  xml.FileBuild();
  const auto at = std::find(xml.Lines.begin(), xml.Lines.end(), "        <ИтогоСведенияПоПачкам>");
  ASSERT_NE(at, xml.Lines.end());
  const std::string base = "БазаДляНачисленияСтраховыхВзносовНеПревышающаяПредельную";
  EXPECT_EQ(std::vector<std::string>(at + 1, at + 4),
            (std::vector<std::string>{"          <" + base + ">12.50</" + base + ">",
                                      "          <СтраховыхВзносовОПС>3.00</СтраховыхВзносовОПС>",
                                      "          <КоличествоЗЛвПачке>2</КоличествоЗЛвПачке>"}));
}

// A representative's name set with a control character into its edit loses it there: the file
// goes out with the name without it, and readable.
TEST_F(MainXmlTest, AControlCharacterSetIntoAnEditNeverReachesTheFile) {
  TFormMain &f = *Form;
  f.RadioButtonFL->setChecked(true);
  Set({{"NumPFR", "087-001-000124"},
       {"Year", "2015"},
       {"Pach", "00007"},
       {"INN", "500100732259"},
       {"FIO1", "Сидоров Семен Семенович"},
       {"Date", "10.02.2016"}});
  f.ComboBoxPeriod->setCurrentIndex(2);
  f.ComboBoxPlat->setCurrentIndex(1);
  // The characters 02 and 1B are not allowed in XML 1.0 even as references, so escaping could not
  // save them. A hex escape runs on through any hex digit, so a Latin A to F must not follow it
  // directly.
  Form->CellSet("UpolnUL", "ООО \x02Представитель\x1b");
  Form->Report.ReportYearSet(TextOf(Form->EditYear));
  TMainXml xml(*Form, Job);
  xml.FileBuild();
  xml.SaveDialogInit();
  ASSERT_TRUE(xml.FileSaveQuiet());
  const std::string file = Job + xml.FileName;
  // The ordinary blank after ООО has to survive; only the two control characters go.
  EXPECT_NE(FileBytes(file).find("<НаименованиеОрганизацииПредставителя>ООО "
                                 "Представитель</НаименованиеОрганизацииПредставителя>"),
            std::string::npos);
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--noout", file}, out), 0) << out;
}

} // namespace
} // namespace pfrcalc15a

// The F4REPORT 0.6 file of the 2014 edition: its golden file, the children of section I, the
// signer's number and the period; the 0.5 column of the 2013 form over the same values.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "forms/fss/FssCalc14a/Edition.h"
#include "forms/fss/FssCalc14a/Xml.h"
#include "forms/fss/common/F4Report.h"
#include "forms/fss/common/Fss2014.h"
#include "forms/fss/common/FssRun.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiText.h"
#include "testkit/TestKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <gtest/gtest.h>

namespace fsscalc14a {
namespace {

kit::THost &OutputHost() {
  static kit::THost host(Edition(OutputHost));
  return host;
}

using TPairs = std::vector<std::pair<const char *, const char *>>;

class FssCalc14aOutput : public TKitFixture {
protected:
  FssCalc14aOutput() : Record(OutputHost().Edition().RecordMake()) {
    HostGlobalsSet(OutputHost().Globals(), Job, "Orgs08a.dll");
    UiAppEnsure();
    LxMsgInstall();
    Record->FileNameSet(Job + "Main.LXB");
    Renew();
  }
  void Renew() {
    Form = std::make_unique<fss::TFssReport>(OutputHost(), ReportEdition(),
                                             static_cast<TLxIni &>(*Record), Values);
  }
  void Tick(const char *Name) { static_cast<QCheckBox *>(Form->Control(Name))->setChecked(true); }
  void Titles(const TPairs &Pairs) {
    for (const auto &[key, value] : Pairs)
      Form->TitleSet(key, value);
  }
  void Cells(const TPairs &Pairs) {
    for (const auto &[key, value] : Pairs)
      Form->CellPut(key, value);
  }
  std::vector<std::string> Built(const fss::TF4Edition &E = F4Edition()) {
    fss::TSpisXml file(nullptr, E, fss::FssXmlDataOf(*Form), "f.xml", Job);
    file.FileBuild();
    std::vector<std::string> lines;
    file.LinesGet(lines);
    return lines;
  }
  std::string LineOf(const std::string &Tag) {
    for (const std::string &line : Built())
      if (line.find("<" + Tag + " ") != std::string::npos ||
          line.find("<" + Tag + "/") != std::string::npos ||
          line.find("<" + Tag + ">") != std::string::npos)
        return line;
    return {};
  }
  TDocValues Values = {"4-ФСС", "", "2014", "06 / ", "0", "20140715", "1"};
  std::unique_ptr<TLxBUse> Record;
  std::unique_ptr<fss::TFssReport> Form;
};

// The 0.6 file of the half-year of 2014: "&" and "<" in the name, two disabled persons (one
// without an end date), one patent, table 1's orders (one with a number only), table 5, table 6
// by column, tables 8 and 9, table 7's order; saved under its prescribed name, as xmllint reads
// it.
TEST_F(FssCalc14aOutput, XmlFileMatchesItsGoldenFile) {
  Titles({{"StrNum", "1234567890"},
          {"ОБСП", "0000000000"},
          {"Kod_Podch", "12011"},
          {"ГОД", "2014"},
          {"ПЕР", "06"},
          {"INN", "7707083893"},
          {"KPP", "773601001"},
          {"OGRN", "1027700132195"},
          {"TelIsp", "4951234567"},
          {"OKVED", "85.11.1"},
          {"Шифр1", "071"},
          {"Шифр2", "01"},
          {"Шифр3", "00"},
          {"ЧСЛ", "12"},
          {"ЖЕН", "5"},
          {"ИНВ", "2"},
          {"УЧН", "0"},
          {"БОСС", "Петров Петр Петрович"},
          {"R2OKVED", "85.11.1"}});
  Form->EditName->setText(CpToQt("ООО Ромашка & <Сын>"));
  Cells({{"T1s1c3", "1234.5"},      {"T1s2c1d1", "580.00"},
         {"T1s2c1Sym1", "290.00"},  {"T1s16c1d1", "580.00"},
         {"T1s16c1Sym1", "290.00"}, {"T1s16c1pd1", "15.05.2014"},
         {"T1s16c1pn1", "117"},     {"T1s16c1pn2", "118"},
         {"T2s1c1", "2"},           {"T2s1c3", "14"},
         {"T2s1c4", "7000.00"},     {"T2s7c1", "1"},
         {"T3s1c3", "30000"},       {"T3s1c4", "10000"},
         {"T3s5c3", "2000"},        {"T3s8c3", "600"},
         {"T4s1c3", "3"},           {"T5s1c6", "1"},
         {"T5s1c8", "5000"},        {"T6s1c3", "30000"},
         {"T6s1c6", "0.2"},         {"T6s1c8", "01.01.2014"},
         {"T6s3c3", "10000"},       {"T7s2c1Sym1", "20.00"},
         {"T7s12c1Sym1", "20.00"},  {"T7s12c1pd1", "14.05.2014"},
         {"T7s12c1pn1", "120"},     {"T8s1c3", "1"},
         {"T8s1c4", "150.00"},      {"T9s1c3", "4"}});
  for (const char *tick :
       {"CheckBoxR1T2ok", "CheckBoxR1T4ok", "CheckBoxR1T5ok", "CheckBoxR2T8ok", "CheckBoxR2T9ok"})
    Tick(tick);
  Form->RowList("R1T31")->Store.Add({"ИВАНОВ", "ИВАН", "ИВАНОВИЧ", "20130315", "20150315",
                                     "1000.00", "", "500.00", "500.00", ""});
  Form->RowList("R1T31")->Store.Add(
      {"СИДОРОВА", "АННА", "", "20120101", "", "1000.00", "", "", "500.00", "500.00"});
  Form->RowList("R1T45")->Store.Add({"7700123", "Няня", "12", "20140101", "20141231", "750.00", "",
                                     "250.00", "250.00", "250.00"});
  fss::TSpisXml file(nullptr, F4Edition(), fss::FssXmlDataOf(*Form),
                     fss::F4FileName(Form->Title("StrNum"), Form->Title("ГОД"), Form->PeriodCode()),
                     Job);
  file.FileBuild();
  file.SaveDialogInit();
  const std::string name = file.SaveDialog1.FileName;
  EXPECT_EQ(name, "1234567890_2014_06.xml");
  ASSERT_TRUE(file.FileSaveQuiet());
  EXPECT_EQ(FileBytes(Job + name),
            FileBytes(SourceFolder() + "/forms/fss/FssCalc14a/tests/data/" + name));
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--noout", Job + name}, out), 0) << out;
}

// F4INF1 has children for an order with only a number and for list rows whatever their
// switches; with neither it ends with "/>". F4INFO's children are table 7's orders.
TEST_F(FssCalc14aOutput, SectionOneChildrenWhateverTheSwitches) {
  const struct {
    const char *Order;
    bool Disabled, Patents, Children;
  } cases[] = {
      {"117", false, false, true},
      {"", true, false, true},
      {"", false, true, true},
      {"", false, false, false},
  };
  for (const auto &c : cases) {
    Renew();
    Cells({{"T1s16c1pn1", c.Order}});
    if (c.Disabled)
      Form->RowList("R1T31")->Store.Add({"ИВАНОВ", "ИВАН", "", "", "", "", "", "", "", ""});
    if (c.Patents)
      Form->RowList("R1T45")->Store.Add({"7700123", "", "12", "", "", "", "", "", "", ""});
    const std::vector<std::string> lines = Built();
    const auto line = [&lines](const std::string &Tag) {
      auto it = std::find_if(lines.begin(), lines.end(), [&Tag](const std::string &L) {
        return L.find("<" + Tag) != std::string::npos;
      });
      return it == lines.end() ? std::string() : *it;
    };
    EXPECT_EQ(line("F4INF1"), c.Children ? "  <F4INF1>" : "  <F4INF1/>") << c.Order;
    EXPECT_EQ(line("PAYM_ORDER"),
              *c.Order ? "    <PAYM_ORDER NUM=\"117\" DT=\"--\" SUM=\"0.00\"/>" : "");
    EXPECT_EQ(line("F4INVAL"),
              c.Disabled
                  ? "    <F4INVAL LNAME=\"ИВАНОВ\" FNAME=\"ИВАН\" MNAME=\"\" MSEDATE=\"--\"/>"
                  : "");
    EXPECT_EQ(line("F4PAT"),
              c.Patents
                  ? "    <F4PAT NUM=\"7700123\" ID_WPAT=\"12\" MSEDATE=\"--\" MSEDATEF=\"--\"/>"
                  : "");
    EXPECT_EQ(line("F4INFO"), "  <F4INFO/>");
  }
  Cells({{"T7s12c1pd2", "14.08.2014"}});
  EXPECT_EQ(LineOf("F4INFO"), "  <F4INFO>");
  EXPECT_EQ(LineOf("PAYM_ORDER"), "    <PAYM_ORDER NUM=\"\" DT=\"2014-08-14\" SUM=\"0.00\"/>");
}

// The title's always-written values of an empty card; the signer's number by its place ("0"
// without a choice), the representative's document only when typed; the period as an integer.
TEST_F(FssCalc14aOutput, TitleSignerAndPeriod) {
  const std::vector<std::string> lines = Built();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], "<?F4FORM version=\"0.6\"?>");
  EXPECT_EQ(lines[2], "<F4REPORT>");
  const struct {
    int Signer;
    const char *Doc, *Expected;
  } cases[] = {
      {-1, "", " Upoln=\"0\" CEO=\"\" CRE_DATE=\"2014-07-15\"/>"},
      {0, "", " Upoln=\"1\" CEO=\"\" CRE_DATE=\"2014-07-15\"/>"},
      {1, "доверенность № 5",
       " Upoln=\"2\" CEO=\"\" CRE_DATE=\"2014-07-15\" UpolnDoc=\"доверенность № 5\"/>"},
      {2, "", " Upoln=\"3\" CEO=\"\" CRE_DATE=\"2014-07-15\"/>"},
  };
  for (const auto &c : cases) {
    Renew();
    static_cast<QComboBox *>(Form->Control("ComboBoxUpoln"))->setCurrentIndex(c.Signer);
    Form->TitleSet("УЛЧ", c.Doc);
    Form->TitleSet("ПЕР", "09");
    Form->TitleSet("ГОД", "2014");
    Form->TitleSet("НКР", "001");
    const std::string title = LineOf("TITLE");
    EXPECT_TRUE(title.ends_with(c.Expected)) << title;
    EXPECT_TRUE(title.starts_with("  <TITLE REG_NUM=\"\" DOP_NUM=\"\" KPS_NUM=\"\" "
                                  "YEAR_NUM=\"2014\" QUART_NUM=\"9\" NumCorr=\"1\" NAME=\"\" "
                                  "INN=\"\" TaxType=\"\""))
        << title;
  }
}

// The same values written in the 2013 form's 0.5 column differ only in the version, OKATO
// after OGRN (the 2014 window has none to write), table 3's row 8 and the patents.
TEST_F(FssCalc14aOutput, TheOlderColumnDiffersInItsFourPoints) {
  Form->TitleSet("OGRN", "1027700132195");
  Cells({{"T3s8c3", "600"}, {"T3s1c3", "1000"}, {"T1s16c1pn1", "117"}});
  Form->RowList("R1T45")->Store.Add({"7700123", "", "12", "", "", "", "", "", "", ""});
  const std::vector<std::string> newer = Built();
  static const fss::TF4Edition older = fss::f2014::F4EditionOf(
      {.Version = "0.5", .Okato = true, .Table3Row8 = false, .Patents = false});
  std::vector<std::string> old = Built(older);
  ASSERT_EQ(old.size() + 1, newer.size());
  EXPECT_EQ(old[1], "<?F4FORM version=\"0.5\"?>");
  old[1] = newer[1];
  std::vector<std::string> expected = newer;
  std::erase_if(expected,
                [](const std::string &L) { return L.find("<F4PAT") != std::string::npos; });
  for (std::string &l : expected) {
    const size_t s8 = l.find(" S8=\"600.00\"");
    if (s8 != std::string::npos)
      l.erase(s8, std::string(" S8=\"600.00\"").size());
  }
  EXPECT_EQ(old, expected);
}

} // namespace
} // namespace fsscalc14a

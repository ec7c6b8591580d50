// The 2014 calculation's exchange file against golden files written from the format: a legal
// entity with every section and an individual, byte for byte, checked by xmllint; and the
// 2014 rules the 2015 file states otherwise (zeros written, medical row codes, section 3).
#include "forms/pfr/PfrCalc14a/MainXml.h"
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrCalc14a/Edition.h"
#include "forms/pfr/PfrCalc14a/FormMain.h"
#include "forms/pfr/PfrCalc14a/Print.h"
#include "forms/pfr/PfrCalc14a/tests/Rows.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsFile.h"
#include "platform/ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>

#include <map>

namespace pfrcalc14a {
namespace {

kit::THost &XmlHost() {
  static kit::THost host(Edition(XmlHost));
  return host;
}

using TCells = std::map<std::string, std::string>;

class MainXml14Test : public TKitFixture {
protected:
  MainXml14Test() {
    HostGlobalsSet(XmlHost().Globals(), Job);
    Form = std::make_unique<TFormMain>(XmlHost(), Ini, Values);
    Form->CalcDefaultsSet();
  }
  void Set(const TCells &Cells) {
    for (const auto &[key, value] : Cells)
      Form->CellSet(key, value);
  }
  void Tick(const std::vector<std::string> &Boxes) {
    for (const std::string &b : Boxes)
      Form->Box("CheckBox" + b)->setChecked(true);
  }
  // The lines of the file built now.
  std::vector<std::string> Built() {
    Form->Report.ReportYearSet(TextOf(Form->EditYear));
    pfr::TCalcXml xml(*Form, XmlEdition(), Job);
    xml.FileBuild();
    return xml.Lines;
  }
  // The file built under its name, the golden file of that name and xmllint on the saved file.
  void Compare(const std::string &Name) {
    Form->Report.ReportYearSet(TextOf(Form->EditYear));
    pfr::TCalcXml xml(*Form, XmlEdition(), Job);
    xml.FileBuild();
    EXPECT_EQ(xml.FileName, Name);
    xml.SaveDialogInit();
    ASSERT_TRUE(xml.FileSaveQuiet());
    EXPECT_EQ(FileBytes(Job + Name),
              FileBytes(SourceFolder() + "/forms/pfr/PfrCalc14a/tests/data/" + Name));
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", Job + Name}, out), 0) << out;
  }
  static bool Has(const std::vector<std::string> &Lines, const std::string &Line) {
    return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
  }

  TLxIni Ini;
  TDocValues Values = {"РСВ-1", "", "2014", "12", "0", "20150210", "12"};
  std::unique_ptr<TFormMain> Form;
};

TEST_F(MainXml14Test, ALegalEntityWithEverySection) {
  TFormMain &f = *Form;
  Set({{"FirmName", "Рога & Копыта"},
       {"NumPFR", "087-001-000123"},
       {"NumKorrect", "000"},
       {"Year", "2014"},
       {"Pach", "00012"},
       {"INN", "7701234560"},
       {"KPP", "770101001"},
       {"OKVED", "74.84"},
       {"Tel", "495-1234567"},
       {"Z_Face", "3"},
       {"Sr_Chisl", "2"},
       {"Page", "000014"},
       {"List", "000"},
       {"FIO1", "Петров Петр Петрович"},
       {"Date", "10.02.2015"},
       {"1_100_2a", "10.00"},
       {"1_110_2a", "220.00"},
       {"1_110_5", "90.00"},
       {"1_110_6", "8.00"},
       {"1_110_7", "51.00"},
       {"1_111_2a", "220.00"},
       {"1_114_2a", "220.00"},
       {"1_120_2a", "1.50"},
       {"1_120_3", "2.00"},
       {"1_121_3", "2.00"},
       {"1_130_2a", "231.50"},
       {"1_130_3", "2.00"},
       {"1_130_5", "90.00"},
       {"1_130_6", "8.00"},
       {"1_130_7", "51.00"},
       {"1_140_2a", "200.00"},
       {"1_140_5", "90.00"},
       {"1_140_6", "8.00"},
       {"1_140_7", "51.00"},
       {"1_150_2a", "31.50"},
       {"1_150_3", "2.00"},
       {"R22s220k3", "1000.00"},
       {"R22s223k3", "1000.00"},
       {"R22s224k3", "90.00"},
       {"R22s225k3", "1"},
       {"R33s331k3", "20"},
       {"R33s333k3", "55.00000"},
       {"R33s334k3", "300000"},
       {"R33s334k6", "100000.5"},
       {"R35s351k3", "01.03.2010"},
       {"R35s351k4", "ПИ-77"}});
  f.ComboBoxPeriod->setCurrentIndex(3);
  Tick({"R22ok", "R25ok", "R33ok", "R35ok", "R4ok", "R5ok"});
  RowAdd(*f.List21, {{"Kod", "01"},
                     {"R2S200K3", "1000.00"},
                     {"R2S200K4", "300.00"},
                     {"R2S204K3", "1000.00"},
                     {"R2S205K3", "220.00"},
                     {"R2S207K3", "2"},
                     {"R2S210K3", "1000.00"},
                     {"R2S214K3", "1000.00"},
                     {"R2S215K3", "51.00"}});
  RowAdd(*f.List24, {{"R24Osn", "2"},
                     {"R24Rez", "3"},
                     {"R24S240K3", "100.00"},
                     {"R24S243K3", "100.00"},
                     {"R24S244K3", "8.00"},
                     {"R24S245K3", "1"}});
  RowAdd(*f.List34, {{"R35_Н", "Издание газет"}, {"R35_Э", "22.12"}, {"R35_У", "5000"}});
  RowAdd(*f.List4, {{"R4_Осн", "3"}, {"R4_Г", "2014"}, {"R4_М", "03"}, {"R4_ПФ", "7.00"}});
  RowAdd(*f.List5, {{"R5_Ф", "Сидоров"},
                    {"R5_И", "Иван"},
                    {"R5_О", "Ильич"},
                    {"R5_М1", "ст-1"},
                    {"R5_Д1", "20140301"},
                    {"R5_М2", "оч-2"},
                    {"R5_Д2", "20140901"},
                    {"R5_У", "100"},
                    {"R5_у", "40"},
                    {"R5_3", "60"}});
  RowAdd(*f.List501, {{"R501_Д", "20140101"}, {"R501_М", "м-7"}});
  // One initial, one 2014 corrective and one legacy pack.
  f.Registers = {
      {.Name = "Ihod",
       .Packs =
           [] {
             return std::vector<pfr::TPackLine>{
                 {.Pach = "00013", .Sum = "1000", .Nach = "220", .Kol = "2"}};
           },
       .Totals = [] { return pfr::TPackLine{.Sum = "1000.00", .Nach = "220.00", .Kol = "2"}; }},
      {.Name = "Kard",
       .Packs =
           [] {
             return std::vector<pfr::TPackLine>{{.Pach = "00014",
                                                 .Kol = "1",
                                                 .Snch = "5.5",
                                                 .Nnch = "1",
                                                 .God = "2013",
                                                 .Per = "6"}};
           }},
      {.Name = "Krkt",
       .Packs =
           [] {
             return std::vector<pfr::TPackLine>{
                 {.Pach = "15", .Kol = "1", .Ndo = "3", .God = "2014", .Per = "3"}};
           }},
  };
  Compare("PFR-700-Y-2014-ORG-087-001-000123-DCK-00012-DPT-000000-DCK-00000.XML");
}

TEST_F(MainXml14Test, AnIndividualWithNoSections) {
  TFormMain &f = *Form;
  f.RadioButtonFL->setChecked(true);
  Set({{"FirmName", "Иванова Мария Ивановна"},
       {"NumPFR", "087-001-000124"},
       {"NumKorrect", "1"},
       {"Year", "2014"},
       {"Pach", "00007"},
       {"INN", "500100732259"},
       {"KPP", "770101001"},
       {"OKVED", "96.02"},
       {"FIO1", "  Иванова Мария Ивановна  "},
       {"Date", "14.11.2014"}});
  f.ComboBoxPeriod->setCurrentIndex(2);
  f.ComboBoxKorrTip->setCurrentIndex(2);
  Compare("PFR-700-Y-2014-ORG-087-001-000124-DCK-00007-DPT-000000-DCK-00000.XML");
}

// The fund's number reaches the file dashed however it came into the field (typed, pasted or
// loaded without dashes); what is not twelve digits stays as it is.
TEST_F(MainXml14Test, TheRegistrationNumberIsWrittenDashed) {
  Form->CellSet("Pach", "00012");
  Form->CellSet("Year", "2014");
  const struct {
    const char *Typed, *Written;
  } cases[] = {{"087001000123", "087-001-000123"},
               {" 087-001-000123 ", "087-001-000123"},
               {"08700100012", "08700100012"}};
  for (const auto &c : cases) {
    Form->CellSet("NumPFR", c.Typed);
    Form->Report.ReportYearSet(TextOf(Form->EditYear));
    pfr::TCalcXml xml(*Form, XmlEdition(), Job);
    xml.FileBuild();
    EXPECT_EQ(xml.FileName, "PFR-700-Y-2014-ORG-" + std::string(c.Written) +
                                "-DCK-00012-DPT-000000-DCK-00000.XML")
        << c.Typed;
    EXPECT_TRUE(Has(xml.Lines, "    <РегистрационныйНомерПФР>" + std::string(c.Written) +
                                   "</РегистрационныйНомерПФР>"))
        << c.Typed;
  }
}

// The build lets the window repaint at each of its parts, the file's header first.
TEST_F(MainXml14Test, TheProgressShowsTheFileHeaderFirst) {
  Form->Report.ReportYearSet(TextOf(Form->EditYear));
  pfr::TCalcXml xml(*Form, XmlEdition(), Job);
  std::vector<std::string> seen;
  QTimer::singleShot(0, &xml, [&] {
    seen.push_back(QtToCp(xml.LabelProgress->text()) + " " + StrOfInt(xml.GaugeProgress->value()));
  });
  xml.FileBuild();
  EXPECT_EQ(seen, std::vector<std::string>{"Заголовок файла 0"});
  EXPECT_TRUE(xml.LabelProgress->text().isEmpty());
}

// 2014 writes every amount of sections 1 and 4, a zero too, where 2015 leaves them out.
TEST_F(MainXml14Test, ZeroAmountsAreWritten) {
  Tick({"R4ok"});
  RowAdd(*Form->List4, {{"R4_Осн", "1"}, {"R4_Г", "2014"}, {"R4_М", "06"}});
  const std::vector<std::string> lines = Built();
  for (const char *line : {"          <ОПСнакопительнаяЧасть>0.00</ОПСнакопительнаяЧасть>",
                           "          <ОПСстраховаяЧасть>0.00</ОПСстраховаяЧасть>",
                           "        <СтраховыхДоначисленныхВзносовПоДопТарифуЧ2_1>0.00"
                           "</СтраховыхДоначисленныхВзносовПоДопТарифуЧ2_1>",
                           "        <СтраховыеВзносыОМС>0.00</СтраховыеВзносыОМС>"})
    EXPECT_TRUE(Has(lines, line)) << line;
}

// A subsection whose box is not ticked is left out; none ticked: no section 3 at all. The 3.4
// shares follow a zero income total.
TEST_F(MainXml14Test, Section3SubsectionsFollowTheirBoxes) {
  const std::string section = "    <Раздел3РасчетНаПравоПримененияПониженногоТарифа2014>";
  EXPECT_FALSE(Has(Built(), section));
  Tick({"R35ok"});
  RowAdd(*Form->List34, {{"R35_Н", "Радио"}, {"R35_Э", "60.10"}, {"R35_У", ""}});
  RowAdd(*Form->List34, {{"R35_Н", "Печать"}, {"R35_Э", "18.11"}, {"R35_У", "0"}});
  std::vector<std::string> lines = Built();
  EXPECT_TRUE(Has(lines, section));
  EXPECT_TRUE(Has(lines, "      <Раздел3_4_ДляОрганизацийСМИ>"));
  EXPECT_FALSE(Has(lines, "      <Раздел3_1_ДляОбщественныхОрганизацийИнвалидов>"));
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "          <ДоляДоходовПоВидуЭД>0.00000</ДоляДоходовПоВидуЭД>"),
            2);
  EXPECT_TRUE(Has(lines, "          <ИтогоПоВсемВидамДеятельности>0.00"
                         "</ИтогоПоВсемВидамДеятельности>"));
}

// The total of the initial packs is what the register's bottom header shows (here it counts a
// pack the list does not show), written as money and as a count; a register without totals
// writes zeros.
TEST_F(MainXml14Test, InitialPacksTotalAsTheRegistersFootShowsIt) {
  Tick({"R25ok"});
  const std::vector<pfr::TPackLine> packs = {
      {.Pach = "5", .Sum = "1500", .Nach = "330", .Kol = "1"},
      {.Pach = "6", .Sum = "200.5", .Nach = "44.11", .Kol = "2"}};
  pfr::TPackLine foot = {.Sum = "1900.5", .Nach = "374.11", .Kol = "4"};
  const auto totals = [this] {
    const std::vector<std::string> lines = Built();
    auto at = std::find(lines.begin(), lines.end(), "        <ИтогоСведенияПоПачкам>");
    EXPECT_NE(at, lines.end());
    return at == lines.end() ? std::vector<std::string>{}
                             : std::vector<std::string>(at + 1, at + 4);
  };
  Form->Registers = {
      {.Name = "Ihod", .Packs = [&packs] { return packs; }, .Totals = [&foot] { return foot; }}};
  const std::string base = "БазаДляНачисленияСтраховыхВзносовНеПревышающаяПредельную";
  EXPECT_EQ(totals(),
            (std::vector<std::string>{"          <" + base + ">1900.50</" + base + ">",
                                      "          <СтраховыхВзносовОПС>374.11</СтраховыхВзносовОПС>",
                                      "          <КоличествоЗЛвПачке>4</КоличествоЗЛвПачке>"}));
  Form->Registers[0].Totals = nullptr;
  EXPECT_EQ(totals(),
            (std::vector<std::string>{"          <" + base + ">0.00</" + base + ">",
                                      "          <СтраховыхВзносовОПС>0.00</СтраховыхВзносовОПС>",
                                      "          <КоличествоЗЛвПачке>0</КоличествоЗЛвПачке>"}));
}

// A representative or legal successor signs with the representative's organisation, trimmed and
// only when given, and the document block with its five empty elements; the payer signs without.
TEST_F(MainXml14Test, ARepresentativeSignsWithItsDocument) {
  const std::vector<std::string> block = {
      "    <НаименованиеОрганизацииПредставителя>ООО Агент</НаименованиеОрганизацииПредставителя>",
      "    <ДокументПодтверждающийПолномочияПредставителя>",
      "      <НаименованиеУдостоверяюшего>Доверенность 5</НаименованиеУдостоверяюшего>",
      "      <СерияРимскиеЦифры></СерияРимскиеЦифры>",
      "      <СерияРусскиеБуквы></СерияРусскиеБуквы>",
      "      <НомерУдостоверяющего></НомерУдостоверяющего>",
      "      <ДатаВыдачи></ДатаВыдачи>",
      "      <КемВыдан></КемВыдан>",
      "    </ДокументПодтверждающийПолномочияПредставителя>",
      "    <ДатаЗаполнения>10.02.2015</ДатаЗаполнения>"};
  Set({{"UpolnUL", "  ООО Агент "}, {"Doc", "Доверенность 5"}, {"Date", "10.02.2015"}});
  const auto tail = [this](size_t Lines) {
    const std::vector<std::string> lines = Built();
    // The closing lines of the document, the pack and the root follow the confirmation.
    return std::vector<std::string>(lines.end() - 3 - std::ptrdiff_t(Lines), lines.end() - 3);
  };
  for (int signer : {1, 2}) {
    Form->ComboBoxPlat->setCurrentIndex(signer);
    EXPECT_EQ(tail(block.size()), block) << signer + 1;
  }
  Form->ComboBoxPlat->setCurrentIndex(0);
  EXPECT_EQ(tail(2),
            (std::vector<std::string>{"    </ФИОлицаПодтверждающегоСведения>", block.back()}));
  // The payer's choice emptied both fields.
  Form->ComboBoxPlat->setCurrentIndex(1);
  Set({{"UpolnUL", "   "}, {"Doc", "Доверенность 5"}});
  EXPECT_EQ(tail(block.size() - 1), std::vector<std::string>(block.begin() + 1, block.end()));
}

// A refused check stops "Фа&йл" and "Пе&чать" before any window or file: none is scripted, so
// one shown would fail the test.
TEST_F(MainXml14Test, ARefusedCheckWritesNothing) {
  Form->CellSet("Pach", "00012");
  Form->Check = [](TFormMain &, bool Full) { return !Full; };
  BitBtnFileClick(*Form);
  BitBtnPrintClick(*Form);
  EXPECT_FALSE(OsFileExists(Job + "00012_R0.rtf"));
}

} // namespace
} // namespace pfrcalc14a

// The calculation file of PfrFarmCalc10a, two whole files byte for byte against their golden
// files, saved under the prescribed name and read by xmllint: the head's two periods and no
// members, no 2009 debt; three members, the 2009 block for one sum of "0.01", telephone "-",
// a representative with an empty second series and "&" in a name.
#include "forms/pfr/PfrFarmCalc10a/MainXml.h"
#include "forms/pfr/PfrFarmCalc10a/tests/FormFixture.h"
#include "forms/pfr/common/farm/tests/XmlBuilt.h"

#include <QComboBox>

namespace pfrfarmcalc10a {
namespace {

using namespace pfrfarm;

class PfrFarm10aXmlTest : public test::TFormFixture {
protected:
  void Title() {
    Put({{"EditNumPFR", "087-001-000123"},
         {"EditPach", "00001"},
         {"EditNumKorrect", "000"},
         {"EditYear", "2010"},
         {"EditNamePlatF", "Сидоров"},
         {"EditNamePlatI", "Семен"},
         {"EditNamePlatO", "Семенович"},
         {"EditNumTFOMS", "45000123"},
         {"EditINN", "500100732259"},
         {"EditOGRNIP", "304500116000157"},
         {"EditOKATO", "46228501000"},
         {"EditOKVED", "01.11"},
         {"EditSNILS", "112-233-445 95"},
         {"EditNumTel", "8-495-1234567"},
         {"EditYearBorn", "1962"},
         {"EditNumber", "0"},
         {"EditPage", "4"},
         {"EditList", "0"},
         {"EditNamePlat0", "Сидоров"},
         {"EditNamePlat1", "Семен"},
         {"EditNamePlat2", "Семенович"},
         {"EditDatePlat", "14.02.2011"}});
    KhimkiPut();
  }
  void Compare(const std::string &Golden, const std::vector<std::string> &Asked = {}) {
    std::vector<std::string> boxes;
    for (size_t i = 0; i < Asked.size(); ++i)
      Shown(boxes, mrCancel);
    EXPECT_TRUE(CheckReport(*Form));
    EXPECT_EQ(boxes, Asked);
    const std::string name = "PFR-700-Y-2010-ORG-087-001-000123-DCK-00001-DPT-000000-DCK-00000.XML";
    TSpisXml xml(*Form, MainXmlTable(), &MainXmlEnvelope);
    xml.FileBuild();
    EXPECT_EQ(xml.FileName, name);
    xml.SaveDialogInit();
    ASSERT_TRUE(xml.FileSaveQuiet());
    EXPECT_EQ(
        FileBytes(Job + name),
        FileBytes(SourceFolder() + "/forms/pfr/PfrFarmCalc10a/tests/data/" + Golden + "/" + name));
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", Job + name}, out), 0) << out;
  }
};

TEST_F(PfrFarm10aXmlTest, TheHeadsTwoPeriodsAndNoMembers) {
  Title();
  Form->List(ListPeriods).Store().Add({"20100101", "20100630"});
  Form->List(ListPeriods).Store().Add({"20100901", "20101231"});
  // Ten whole months of 2010 for a head born before 1967.
  for (const auto &[column, sum] : {std::pair{"3", "8660.00"}, std::pair{"4", "0.00"},
                                    std::pair{"5", "476.30"}, std::pair{"6", "866.00"}}) {
    Form->CellPut("110", column, sum);
    Form->CellPut("140", column, sum);
  }
  for (const char *row : {"130", "150"})
    Form->RowButtonRun(row);
  Compare("periods");
}

TEST_F(PfrFarm10aXmlTest, ThreeMembersTheDebtOf2009AndARepresentative) {
  Title();
  Put({{"EditNumTel", "-"},
       {"EditNumber", "3"},
       {"EditNamePlat0", "Ковалев"},
       {"EditNamePlat1", "Петр"},
       {"EditNamePlat2", "Ильич"},
       {"EditDoc", "ДОВЕРЕННОСТЬ"},
       {"EditD_Ser1", "IV"},
       {"EditD_Ser2", ""},
       {"EditD_Num", "123456"},
       {"EditD_Date", "11.01.2011"},
       {"EditD_Vidan", "Нотариус Смирнова & Ко"}});
  static_cast<QComboBox *>(Form->Control("ComboBoxPlat"))->setCurrentIndex(1);
  TRowStore &m = Form->List(ListMembers).Store();
  m.Add({"Сидоров", "Семен", "Семенович", "112-233-445 95", "1962", "20100101", "20101231",
         "10392.00", "0.00", "571.56", "1039.20"});
  m.Add({"Сидорова", "Анна", "Петровна", "123-456-789 64", "1970", "20100101", "20101231",
         "7274.40", "3117.60", "571.56", "1039.20"});
  m.Add({"Сидоров", "Илья", "Семенович", "134-567-890 90", "1990", "20100315", "20101120",
         "4979.97", "2134.27", "391.28", "711.42"});
  Form->RowButtonRun("110");
  for (const char *row : {"130", "140", "150"})
    Form->RowButtonRun(row);
  Form->CellPut("510", "4", "0.01");
  Compare("members");
}

// The 2010 file writes the representative's document as typed: the blanks around a series, a
// number, a date and the issuer stay, where the check has trimmed the document's name.
TEST_F(PfrFarm10aXmlTest, TheRepresentativesDocumentOf2010AsTyped) {
  Title();
  Put({{"EditDoc", " ДОВЕРЕННОСТЬ "},
       {"EditD_Ser1", " IV"},
       {"EditD_Ser2", "АБ "},
       {"EditD_Num", " 123456 "},
       {"EditD_Date", "11.01.2011 "},
       {"EditD_Vidan", " Нотариус"}});
  static_cast<QComboBox *>(Form->Control("ComboBoxPlat"))->setCurrentIndex(1);
  Form->List(ListPeriods).Store().Add({"20100101", "20101231"});
  EXPECT_TRUE(CheckReport(*Form));
  TSpisXml xml(*Form, MainXmlTable(), &MainXmlEnvelope);
  xml.FileBuild();
  xml.SaveDialogInit();
  ASSERT_TRUE(xml.FileSaveQuiet());
  const std::string file = FileBytes(Job + xml.FileName);
  for (const char *element :
       {"<НаименованиеУдостоверяющего>ДОВЕРЕННОСТЬ</НаименованиеУдостоверяющего>",
        "<СерияРимскиеЦифры> IV</СерияРимскиеЦифры>", "<СерияРусскиеБуквы>АБ </СерияРусскиеБуквы>",
        "<НомерУдостоверяющего> 123456 </НомерУдостоверяющего>",
        "<ДатаВыдачи>11.01.2011 </ДатаВыдачи>", "<КемВыдан> Нотариус</КемВыдан>"})
    EXPECT_NE(file.find(element), std::string::npos) << element;
}

// The numbers as the file writes them: the correction number filled to three digits, the pack
// number of the name cut to its last five, the household's count as typed at the head and as an
// integer over the members, and a telephone that only starts with a minus kept.
TEST_F(PfrFarm10aXmlTest, TheNumbersOfThe2010FileEachInItsOwnForm) {
  Title();
  Put({{"EditNumKorrect", "12"},
       {"EditPach", "1234567"},
       {"EditNumber", "02"},
       {"EditNumTel", "-5"}});
  Form->List(ListMembers).Store().Add(test::Member);
  Form->List(ListMembers).Store().Add(test::Member);
  EXPECT_TRUE(CheckReport(*Form));
  const TFarmXmlBuilt xml = FarmXmlBuilt(*Form, MainXmlTable(), &MainXmlEnvelope);
  const std::string name = "PFR-700-Y-2010-ORG-087-001-000123-DCK-34567-DPT-000000-DCK-00000.XML";
  EXPECT_EQ(xml.FileName, name);
  EXPECT_TRUE(xml.Holds("<ИмяФайла>" + name + "</ИмяФайла>"));
  EXPECT_TRUE(xml.Holds("<НомерКорректировки>012</НомерКорректировки>"));
  EXPECT_TRUE(xml.Holds("<Телефон>-5</Телефон>"));
  const auto at = [&xml](const std::string &Line) {
    return std::find(xml.Lines.begin(), xml.Lines.end(), Line) - xml.Lines.begin();
  };
  const auto typed = at("<КоличествоЧленовФХ>02</КоличествоЧленовФХ>");
  const auto counted = at("<КоличествоЧленовФХ>2</КоличествоЧленовФХ>");
  EXPECT_EQ(typed, at("<ГодРождения>1962</ГодРождения>") + 1);
  EXPECT_GT(counted, at("<ДанныеДляРасчетаСуммНачисленныхСтраховыхВзносов>"));
  EXPECT_LT(counted, std::ssize(xml.Lines));
}

// Twelve bare digits typed as the registration number: the file's name and its element take
// the dashed form (house decision 10).
TEST_F(PfrFarm10aXmlTest, PfrFarmCalc10aBareRegistrationNumberIsWrittenWithItsDashes) {
  Title();
  Put({{"EditNumPFR", "087001000123"}});
  const TFarmXmlBuilt xml = FarmXmlBuilt(*Form, MainXmlTable(), &MainXmlEnvelope);
  EXPECT_NE(xml.FileName.find("-ORG-087-001-000123-DCK-"), std::string::npos) << xml.FileName;
  EXPECT_TRUE(xml.Holds("<РегистрационныйНомерПФР>087-001-000123</РегистрационныйНомерПФР>"));
}

} // namespace
} // namespace pfrfarmcalc10a

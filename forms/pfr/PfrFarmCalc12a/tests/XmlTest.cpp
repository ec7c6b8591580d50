// The calculation file of PfrFarmCalc12a: the address rows' place rule of this form, and two
// whole files byte for byte against their golden files, saved under the prescribed name and
// read by xmllint: a representative of kind "0" with a document, an address without district
// and block and section 3 of two years; the head signing, with section 3 rows kept unticked and
// a telephone "-".
#include "forms/pfr/PfrFarmCalc12a/MainXml.h"
#include "forms/pfr/PfrFarmCalc12a/tests/FormFixture.h"
#include "forms/pfr/common/farm/tests/XmlBuilt.h"

#include <QCheckBox>
#include <QComboBox>

namespace pfrfarmcalc12a {
namespace {

using namespace pfrfarm;

class PfrFarm12aXmlTest : public test::TFormFixture {
protected:
  // The address by the parts' keys; the others empty.
  void Address(const std::map<std::string, std::string> &Parts) {
    Form->Address = {};
    for (size_t i = 0; i < Form->Address.size(); ++i)
      if (const auto p = Parts.find(AddressPartKeys[i]); p != Parts.end())
        Form->Address[i] = p->second;
  }
  void Title() {
    Put({{"EditNumPFR", "087-001-000123"},
         {"EditPach", "00001"},
         {"EditNumKorrect", "000"},
         {"EditYear", "2013"},
         {"EditNamePlatF", "Иванов"},
         {"EditNamePlatI", "Иван"},
         {"EditNamePlatO", "Иванович"},
         {"EditINN", "500100732259"},
         {"EditOGRNIP", "304500116000157"},
         {"EditOKATO", "46228501000"},
         {"EditOKVED", "01.11"},
         {"EditSNILS", "112-233-445 95"},
         {"EditYearBorn", "1960"},
         {"EditNumber", "2"},
         {"EditPage", "004"},
         {"EditList", "0"},
         {"EditNamePlat0", "Иванов"},
         {"EditNamePlat1", "Иван"},
         {"EditNamePlat2", "Иванович"},
         {"EditDatePlat", "10.02.2014"}});
    // The head born before 1967 and his wife, both members for the whole of 2013.
    TRowStore &m = Form->List(ListMembers).Store();
    m.Add({"Иванов", "Иван", "Иванович", "112-233-445 95", "1960", "20130101", "20131231",
           "32479.20", "0.00", "3185.46"});
    m.Add({"Иванова", "Мария", "Петровна", "123-456-789 64", "1970", "20130101", "20131231",
           "24984.00", "7495.20", "3185.46"});
    // A debt at the year's start, so that row 145 takes part of the payments.
    for (const auto &[column, sum] :
         {std::pair{"3", "1000.00"}, std::pair{"4", "300.00"}, std::pair{"5", "200.00"}})
      Form->CellPut("100", column, sum);
  }
  void RowsCompute(std::initializer_list<const char *> Rows) {
    for (const char *row : Rows)
      EXPECT_TRUE(Form->RowButtonRun(row)) << row;
  }
  // The check passes (its questions answered "go on", Asked their texts), then the file is
  // built and saved; it is compared with the golden file of its name in folder Golden and read
  // by xmllint.
  void Compare(const std::string &Golden, const std::vector<std::string> &Asked = {}) {
    std::vector<std::string> boxes;
    for (size_t i = 0; i < Asked.size(); ++i)
      User().Then([&boxes](QDialog *b) {
        boxes.push_back(BoxText(b));
        b->done(mrCancel);
      });
    EXPECT_TRUE(CheckReport(*Form));
    EXPECT_EQ(boxes, Asked);
    const std::string name = "PFR-700-Y-2013-ORG-087-001-000123-DCK-00001-DPT-000000-DCK-00000.XML";
    TSpisXml xml(*Form, MainXmlTable(), &MainXmlEnvelope);
    xml.FileBuild();
    EXPECT_EQ(xml.FileName, name);
    xml.SaveDialogInit();
    ASSERT_TRUE(xml.FileSaveQuiet());
    EXPECT_EQ(
        FileBytes(Job + name),
        FileBytes(SourceFolder() + "/forms/pfr/PfrFarmCalc12a/tests/data/" + Golden + "/" + name));
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", Job + name}, out), 0) << out;
  }
  // The address rows as this form writes them.
  std::vector<std::string> AddressLines() {
    TSpisXml xml(*Form, MainXmlTable(), &MainXmlEnvelope);
    xml.FileBuild();
    const auto from = std::find(xml.Lines.begin(), xml.Lines.end(), "<АдресРегистрации>");
    const auto to = std::find(from, xml.Lines.end(), "</АдресРегистрации>");
    return to == xml.Lines.end() ? std::vector<std::string>{}
                                 : std::vector<std::string>(from + 1, to);
  }
};

TEST_F(PfrFarm12aXmlTest, APlaceIsWrittenWhenItsNameOrAbbreviationIsAndValuesAsStored) {
  Address({{"РИ", "141400"},
           {"РРН", "Московская"},
           {"РРС", "обл"},
           {"РЙН", "  "},
           {"РГС", "г"},
           {"РПН", "Ильинское"},
           {"РД", " "},
           {"РО", "2"}});
  EXPECT_EQ(AddressLines(), (std::vector<std::string>{"<ТипАдреса>РОССИЙСКИЙ</ТипАдреса>",
                                                      "<Индекс>141400</Индекс>",
                                                      "<РоссийскийАдрес>",
                                                      "<Регион>",
                                                      "<ГеографическоеНазвание>Московская</"
                                                      "ГеографическоеНазвание>",
                                                      "<Сокращение>обл</Сокращение>",
                                                      "</Регион>",
                                                      "<Район />",
                                                      "<Город>",
                                                      "<ГеографическоеНазвание></"
                                                      "ГеографическоеНазвание>",
                                                      "<Сокращение>г</Сокращение>",
                                                      "</Город>",
                                                      "<НаселенныйПункт>",
                                                      "<ГеографическоеНазвание>Ильинское</"
                                                      "ГеографическоеНазвание>",
                                                      "<Сокращение></Сокращение>",
                                                      "</НаселенныйПункт>",
                                                      "<Улица />",
                                                      "<Дом />",
                                                      "<Корпус>",
                                                      "<Сокращение>КОРПУС</Сокращение>",
                                                      "<Номер>2</Номер>",
                                                      "</Корпус>",
                                                      "<Квартира />",
                                                      "</РоссийскийАдрес>"}));
}

TEST_F(PfrFarm12aXmlTest, ARepresentativeWithADocumentAndSection3OfTwoYears) {
  Title();
  Put({{"EditNumTel", "8-495-1234567"},
       {"EditNamePlat0", "Сидоров"},
       {"EditNamePlat1", "Семен"},
       {"EditNamePlat2", "Семенович"},
       {"EditUpolnUL", "ООО \"Рога & Копыта\""},
       {"EditUpolnDoc", "Доверенность"},
       {"EditDoc", "ПАСПОРТ РОССИИ"},
       {"EditD_Ser1", "45"},
       {"EditD_Ser2", "01"},
       {"EditD_Num", "123456"},
       {"EditD_Date", "01.03.2005"},
       {"EditD_Vidan", "ОВД Химки <Московская обл>"}});
  Address({{"РИ", "141400"},
           {"РРН", "Московская"},
           {"РРС", "обл"},
           {"РГН", "Химки"},
           {"РГС", "г"},
           {"РУН", "Мира"},
           {"РУС", "ул"},
           {"РД", "3"},
           {"РК", "15"}});
  static_cast<QComboBox *>(Form->Control("ComboBoxPlat"))->setCurrentIndex(1);
  static_cast<QCheckBox *>(Form->Control("CheckBoxR3ok"))->setChecked(true);
  TRowStore &r3 = Form->List(ListRazdel3).Store();
  r3.Add({"2012", "1200.00", "300.00", "150.50"});
  r3.Add({"2011", "800.00", "0.00", "100.00"});
  RowsCompute({"110", "120", "130", "140", "145", "150"});
  Compare("representative");
}

TEST_F(PfrFarm12aXmlTest, TheHeadSigningWithSection3RowsKeptUnticked) {
  Title();
  Put({{"EditNumTel", "-"}, {"EditPage", "003"}});
  Address({{"РИ", "143420"},
           {"РРН", "Московская"},
           {"РРС", "обл"},
           {"РЙН", "Красногорский"},
           {"РЙС", "р-н"},
           {"РПН", "Ильинское"},
           {"РПС", "с"},
           {"РУН", "Центральная"},
           {"РУС", "ул"},
           {"РД", "10"},
           {"РО", "2"}});
  Form->List(ListRazdel3).Store().Add({"2012", "1200.00", "300.00", "150.50"});
  RowsCompute({"110", "130", "140", "145", "150"});
  Compare("head");
}

// The 2012 file writes the representative's document as typed, as the 2010 one does: the
// blanks around a series, a number, a date and the issuer stay, where the check has trimmed the
// document's name; the representative organisation, which the check leaves alone, as well.
TEST_F(PfrFarm12aXmlTest, PfrFarmCalc12aTheRepresentativesDocumentAsTyped) {
  Title();
  Put({{"EditNumTel", "8-495-1234567"},
       {"EditPage", "003"},
       {"EditUpolnDoc", "Доверенность"},
       {"EditDoc", " ПАСПОРТ РОССИИ "},
       {"EditD_Ser1", " 45"},
       {"EditD_Ser2", "01 "},
       {"EditD_Num", " 123456 "},
       {"EditD_Date", "01.03.2005 "},
       {"EditD_Vidan", " ОВД Химки"},
       {"EditUpolnUL", " ООО Нива "}});
  static_cast<QComboBox *>(Form->Control("ComboBoxPlat"))->setCurrentIndex(1);
  RowsCompute({"110", "130", "140", "145", "150"});
  ASSERT_TRUE(CheckReport(*Form));
  const TFarmXmlBuilt xml = FarmXmlBuilt(*Form, MainXmlTable(), &MainXmlEnvelope);
  for (const char *line :
       {"<НаименованиеУдостоверяющего>ПАСПОРТ РОССИИ</НаименованиеУдостоверяющего>",
        "<СерияРимскиеЦифры> 45</СерияРимскиеЦифры>", "<СерияРусскиеБуквы>01 </СерияРусскиеБуквы>",
        "<НомерУдостоверяющего> 123456 </НомерУдостоверяющего>",
        "<ДатаВыдачи>01.03.2005 </ДатаВыдачи>", "<КемВыдан> ОВД Химки</КемВыдан>",
        "<НаименованиеОрганизацииПредставителя> ООО Нива </НаименованиеОрганизацииПредставителя>"})
    EXPECT_TRUE(xml.Holds(line)) << line;
}

// Twelve bare digits typed as the registration number: the file's name and its element take
// the dashed form (house decision 10).
TEST_F(PfrFarm12aXmlTest, PfrFarmCalc12aBareRegistrationNumberIsWrittenWithItsDashes) {
  Title();
  Put({{"EditNumPFR", "087001000123"}});
  const TFarmXmlBuilt xml = FarmXmlBuilt(*Form, MainXmlTable(), &MainXmlEnvelope);
  EXPECT_NE(xml.FileName.find("-ORG-087-001-000123-DCK-"), std::string::npos) << xml.FileName;
  EXPECT_TRUE(xml.Holds("<РегистрационныйНомерПФР>087-001-000123</РегистрационныйНомерПФР>"));
}

} // namespace
} // namespace pfrfarmcalc12a

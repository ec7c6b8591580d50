// The calculation file of PfrFarmCalc15a: the value forms of its elements, and two whole
// files byte for byte against their golden files, saved under the prescribed name and read by
// xmllint: the head signing with members of whole and part years and section 3 left out, and
// a representative with a power of attorney and section 3.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/pfr/PfrFarmCalc15a/Edition.h"
#include "forms/pfr/PfrFarmCalc15a/MainXml.h"
#include "forms/pfr/PfrFarmCalc15a/Tables.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "forms/pfr/common/farm/tests/CardOrder.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxMsg.h"

#include <QCheckBox>
#include <QComboBox>

namespace pfrfarmcalc15a {
namespace {

using namespace pfrfarm;

kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

TEST(PfrFarmCalc15aXmlForms, EachFormAsTheFileWritesIt) {
  using F = TFarmXmlForm;
  const struct {
    F Form;
    const char *Text;
    std::optional<std::string> Written;
  } cases[] = {
      {F::Integer, "007", "7"},
      {F::Integer, "", "0"},
      {F::IntegerIfAny, "", std::nullopt},
      {F::IntegerIfAny, "0", "0"},
      {F::TextIfAny, " ", std::nullopt},
      {F::Text, "", ""},
      {F::Name, "Иванов", "ИВАНОВ"},
      {F::Name, "", std::nullopt},
      {F::Upper, "", ""},
      {F::Sum, "", "0.00"},
      {F::Sum, "12.5", "12.50"},
      {F::DateDmy, "15.03.2015", "2015-03-15"},
      {F::DateDmy, "", ""},
      // No date: its characters by position.
      {F::DateDmy, "31.02.2015", "2015-02-31"},
      // Too short for its year: the dashes still part the three places.
      {F::DateDmy, "1.1.16", "-.1-1."},
      {F::DateYmd, "20150315", "2015-03-15"},
      {F::DateYmd, "2015031", "2015-03-1"},
      {F::DateYmd, "", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(FarmXmlValue(c.Form, c.Text), c.Written) << c.Text;
}

class PfrFarmXmlTest : public TKitFixture {
protected:
  PfrFarmXmlTest() {
    HostGlobalsSet(TestHost().Globals(), Job);
    LxMsgInstall();
    Form = std::make_unique<TFarmMain>(TestHost(), Edition15a(), Ini, Values);
    TLxBase empty;
    Form->ValuesLoad(empty);
  }
  void Put(const std::vector<std::pair<const char *, const char *>> &Fields) {
    for (const auto &[name, text] : Fields)
      Form->TextPut(name, text);
  }
  void Title() {
    Put({{"EditNumPFR", "087-001-000123"},
         {"EditPach", "00001"},
         {"EditNumKorrect", "000"},
         {"EditYear", "2015"},
         {"EditNamePlatF", "Иванов"},
         {"EditNamePlatI", "Иван"},
         {"EditNamePlatO", "Иванович"},
         {"EditINN", "500100732259"},
         {"EditSNILS", "112-233-445 95"},
         {"EditOKVED", "01.11"},
         {"EditYearBorn", "1960"},
         {"EditNamePlat0", "Иванов"},
         {"EditNamePlat1", "Иван"},
         {"EditNamePlat2", "Иванович"},
         {"EditDatePlat", "10.02.2016"}});
  }
  void RowsCompute() {
    for (const char *row : {"110", "120", "130", "140", "150"})
      Form->RowButtonRun(row);
  }
  // The file built, its name, the golden file and xmllint on the saved file.
  // Golden is the folder of the golden file, which has the name the program gives it.
  // The check passes over the window (its questions kept as they are, Asked their texts), then
  // the file is built.
  void Compare(const std::string &Golden, const std::vector<std::string> &Asked = {}) {
    std::vector<std::string> boxes;
    for (size_t i = 0; i < Asked.size(); ++i)
      User().Then([&boxes](QDialog *b) {
        boxes.push_back(BoxText(b));
        b->done(mrCancel);
      });
    EXPECT_TRUE(CheckReport(*Form));
    EXPECT_EQ(boxes, Asked);
    const std::string name = "PFR-700-Y-2015-ORG-087-001-000123-DCK-00001-DPT-000000-DCK-00000.XML";
    TSpisXml xml(*Form, MainXmlTable());
    xml.FileBuild();
    EXPECT_EQ(xml.FileName, name);
    xml.SaveDialogInit();
    ASSERT_TRUE(xml.FileSaveQuiet());
    EXPECT_EQ(
        FileBytes(Job + name),
        FileBytes(SourceFolder() + "/forms/pfr/PfrFarmCalc15a/tests/data/" + Golden + "/" + name));
    std::string out;
    EXPECT_EQ(ToolRun({"xmllint", "--noout", Job + name}, out), 0) << out;
  }

  TLxIni Ini;
  TDocValues Values = {"РСВ-2", "", "2015", "", "0", "20160210", "1"};
  std::unique_ptr<TFarmMain> Form;
};

// A new card holds the title's keys in the order the 2015 form writes them, not in the order
// the title shows its fields.
TEST_F(PfrFarmXmlTest, PfrFarmCalc15aANewCardHoldsTheTitleKeysInTheFormsOrder) {
  Title();
  static_cast<QComboBox *>(Form->Control("ComboBoxPlat"))->setCurrentIndex(1);
  static_cast<QComboBox *>(Form->Control("ComboBoxLikvid"))->setCurrentIndex(1);
  Put({{"EditTel", "495-1234567"},
       {"EditNumber", "1"},
       {"EditPage", "4"},
       {"EditList", "0"},
       {"EditD_Ser1", "45 01"},
       {"EditD_Num", "123456"},
       {"EditD_Date", "01.03.2005"},
       {"EditD_Vidan", "ОВД Химки"},
       {"EditUpolnUL", "ООО Нива"},
       {"EditUpolnDoc", "Доверенность 1"},
       {"EditD_DMY1", "01.01.2015"},
       {"EditD_DMY2", "31.12.2015"}});
  const std::vector<std::string> order = {
      "Pach",      "NumPFR",    "NumKorrect", "Year",   "Likvid",    "NamePlatF",
      "NamePlatI", "NamePlatO", "NumTel",     "INN",    "SNILS",     "OKVED",
      "Number",    "Page",      "List",       "Plat",   "NamePlat0", "NamePlat1",
      "NamePlat2", "DatePlat",  "D_Ser1",     "D_Num",  "D_Date",    "D_Vidan",
      "UpolnUL",   "UpolnDoc",  "D_DMY1",     "D_DMY2", "R1s100k3"};
  TLxBase card;
  Form->ValuesSave(card);
  EXPECT_EQ(pfrfarm::test::KeysInOrder(card, order), order);
}

TEST_F(PfrFarmXmlTest, TheHeadSigningWithMembersOfWholeAndPartYears) {
  Title();
  Put({{"EditTel", "-"}, {"EditNumber", "3"}, {"EditPage", "003"}, {"EditList", "0"}});
  TRowStore &m = Form->List(ListMembers).Store();
  m.Add({"Иванов", "Иван", "Иванович", "112-233-445 95", "1960", "20150101", "20151231", "18610.80",
         "3650.58"});
  m.Add({"Иванова", "Мария", "Петровна", "123-456-789 64", "1962", "20150315", "20151231",
         "14808.59", "2904.76"});
  m.Add({"Иванов", "Петр", "Иванович", "111-222-333 72", "1990", "20150701", "20150720", "1000.58",
         "196.27"});
  RowsCompute();
  // Rows of section 3 kept while it is not ticked are not written.
  Form->List(ListRazd3).Store().Add({"1", "Иванов", "Иван", "Иванович", "112-233-445 95", "1960",
                                     "20140101", "20141231", "17328.48", "0.00", "0.00",
                                     "3399.05"});
  Compare("head", {"\rНе указан \"Номер контактного телефона\"!\r"});
}

TEST_F(PfrFarmXmlTest, ARepresentativeWithSection3) {
  Title();
  Put({{"EditTel", "8-495-1234567"},
       {"EditNumber", "1"},
       {"EditPage", "004"},
       {"EditList", "2"},
       {"EditNamePlat0", "Сидоров"},
       {"EditNamePlat1", "Семен"},
       {"EditNamePlat2", "Семенович"},
       {"EditUpolnUL", "ООО \"Рога & Копыта\""},
       {"EditUpolnDoc", "Доверенность"},
       {"EditD_Ser1", "77АБ"},
       {"EditD_Num", "123456"},
       {"EditD_Vidan", "нотариус <Петров>"},
       {"EditD_DMY1", "01.01.2016"},
       {"EditD_DMY2", "31.12.2016"}});
  static_cast<QComboBox *>(Form->Control("ComboBoxPlat"))->setCurrentIndex(1);
  static_cast<QComboBox *>(Form->Control("ComboBoxLikvid"))->setCurrentIndex(1);
  Form->List(ListMembers)
      .Store()
      .Add({"Иванов", "Иван", "Иванович", "112-233-445 95", "1960", "20150101", "20151231",
            "18610.80", "3650.58"});
  static_cast<QCheckBox *>(Form->Control("CheckBoxR3ok"))->setChecked(true);
  TRowStore &r3 = Form->List(ListRazd3).Store();
  r3.Add({"1", "Иванов", "Иван", "Иванович", "112-233-445 95", "1960", "20140101", "20141231",
          "17328.48", "0.00", "0.00", "3399.05"});
  r3.Add({"2", "Иванова", "Мария", "Петровна", "123-456-789 64", "1970", "20130101", "20131231",
          "0.00", "24984.00", "7495.20", "3185.46"});
  RowsCompute();
  Compare("representative");
}

// Twelve bare digits typed as the registration number: the fund takes only the dashed form, in
// the file's name and in its element (house decision 10).
TEST_F(PfrFarmXmlTest, PfrFarmCalc15aBareRegistrationNumberIsWrittenWithItsDashes) {
  Title();
  Put({{"EditNumPFR", " 087001000123 "},
       {"EditTel", "8-495-1234567"},
       {"EditNumber", "1"},
       {"EditPage", "003"}});
  Form->List(ListMembers)
      .Store()
      .Add({"Иванов", "Иван", "Иванович", "112-233-445 95", "1960", "20150101", "20151231",
            "18610.80", "3650.58"});
  RowsCompute();
  ASSERT_TRUE(CheckReport(*Form));
  TSpisXml xml(*Form, MainXmlTable());
  xml.FileBuild();
  const std::string name = "PFR-700-Y-2015-ORG-087-001-000123-DCK-00001-DPT-000000-DCK-00000.XML";
  EXPECT_EQ(xml.FileName, name);
  xml.SaveDialogInit();
  ASSERT_TRUE(xml.FileSaveQuiet());
  const std::string file = FileBytes(Job + name);
  EXPECT_NE(file.find("  <ИмяФайла>" + name + "</ИмяФайла>\r\n"), std::string::npos);
  EXPECT_NE(file.find("    <РегНомерПФР>087-001-000123</РегНомерПФР>\r\n"), std::string::npos);
  // Typed with its dashes, the number stays as typed, trimmed.
  Put({{"EditNumPFR", " 087-001-00012 "}});
  EXPECT_EQ(FarmXmlFileName(*Form),
            "PFR-700-Y-2015-ORG-087-001-00012-DCK-00001-DPT-000000-DCK-00000.XML");
}

} // namespace
} // namespace pfrfarmcalc15a

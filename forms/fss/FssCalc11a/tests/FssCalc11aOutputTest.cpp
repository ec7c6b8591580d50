// The 2011 edition's 0.3 file: the title with its classifier codes, table 4 of nine rows and
// table 4.1 of five lines, one attribute a line, checked against its golden file.
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/fss/FssCalc11a/Edition.h"
#include "forms/fss/FssCalc11a/Xml.h"
#include "forms/fss/common/F4Report.h"
#include "forms/fss/common/tests/F4GoldenFile.h"
#include "forms/fss/common/tests/FssOutputFixture.h"
#include "platform/ui/UiText.h"
#include "testkit/TestKit.h"

#include <QLineEdit>

#include <algorithm>
#include <gtest/gtest.h>

namespace fsscalc11a {
namespace {

kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

class FssCalc11aOutput : public fss::TFssOutputFixture {
protected:
  FssCalc11aOutput()
      : TFssOutputFixture(TestHost(), ReportEdition(),
                          {"4-ФСС", "", "2011", "12 / ", "0", "20120115", "1"}, F4Edition()) {}
};

// The value forms of the 0.3 file, a case a row: the codes the 2011 title adds, the
// subordination code's first four characters, the unsigned digit rules of the amounts and
// table 4 and 4.1 by the 2011 rows.
TEST_F(FssCalc11aOutput, ValueFormats) {
  ValueCasesCheck({
      {"OKOPF", "", "TITLE", "OKOPF", "-", true},
      {"OKOPF", "065", "TITLE", "OKOPF", "65", true},
      {"OKFS", "16", "TITLE", "OKFS", "16", true},
      {"OKPO", "", "TITLE", "OKPO", "-", true},
      {"OKPO", "00032537", "TITLE", "OKPO", "00032537", true},
      {"ПЕР", "03", "TITLE", "QUART_NUM", "3", true},
      {"Kod_Podch", "12345", "TITLE", "WRO", "1234", true},
      {"Kod_Podch", "12345", "TITLE", "KPS_NUM", "12345", true},
      {"Kod_Podch", "", "TITLE", "WRO", "0", true},
      {"ЧСЛ", "0", "TITLE", "T1R1C2", "-", true},
      {"ЧСЛ", "", "TITLE", "T1R1C2", "-", true},
      // The window's values are trimmed: a field of blanks is an empty one.
      {"OKVED", "  ", "TITLE", "OKVED", "-", true},
      {"OKVED", "", "TITLE", "OKVED", "-", true},
      {"НКР", "000", "TITLE", "NumCorr", "-", true},
      {"НКР", "002", "TITLE", "NumCorr", "2", true},
      {"T1s1c3", "1 234,5", "F4INF1", "S2R1", "12345.00", false},
      {"T1s1c3", "-12.345", "F4INF1", "S2R1", "-12.35", false},
      {"T1s1c3", "0.995", "F4INF1", "S2R1", "1.00", false},
      {"T1s1c3", "-0.001", "F4INF1", "S2R1", "0.00", false},
      {"T1s1c3", "", "F4INF1", "S2R1", "0.00", false},
      {"T2s1c1", "0", "F4INF1", "S3QCase", "0", false},
      {"T4s4c3", "17", "F4INF1", "IUK_C", "17", false},
      {"T4s8c6", "250", "F4INF1", "IUK_SI3", "250.00", false},
      {"T41s1c3", "9", "F4INF1", "IT_WRK_CNT", "9", false},
      {"T41s5c3", "", "F4INF1", "IT_ACC_DT", "-", false},
      {"T41s5c3", "05.03.2011", "F4INF1", "IT_ACC_DT", "2011-03-05", false},
      {"T6s1c6", "1.25", "F4INFO", "RATE_MIS", "1.3", false},
  });
  // The 2012 form's tables 4.2 to 4.4 have no attributes here.
  Renew();
  const std::vector<std::string> lines = Built();
  EXPECT_EQ(lines[1], "<?F4FORM version=\"0.3\"?>");
  for (const char *later : {"OKV_S1", "CUL_SP1"})
    EXPECT_EQ(Attr(lines, "F4INF1", later), "-") << later;
}

// F4INF1's children: only an order, only list rows, or neither; a person with zero sums and no
// end date written without S, S1 to S3 and MSEDATEF.
TEST_F(FssCalc11aOutput, SectionOneChildren) {
  SectionOneChildrenCheck({"ИВАНОВ", "ИВАН", "", "20100101", "", "0", "", "0", "", ""},
                          {"    <F4INVAL", "      LNAME=\"ИВАНОВ\"", "      FNAME=\"ИВАН\"",
                           "      MNAME=\"\"", "      MSEDATE=\"2010-01-01\"", "    />"});
}

// The file of 2011's year: OKPO and OKOPF, one disabled person, table 1's order, "&", "<" and a
// double quote in the name; saved as the prescribed name, as xmllint reads it.
TEST_F(FssCalc11aOutput, XmlFileMatchesItsGoldenFile) {
  Titles({{"StrNum", "1234567890"},
          {"ОБСП", "0000000000"},
          {"Kod_Podch", "12011"},
          {"ГОД", "2011"},
          {"ПЕР", "12"},
          {"INN", "7707083893"},
          {"KPP", "773601001"},
          {"OGRN", "1027700132195"},
          {"OKOPF", "47"},
          {"OKATO", "45286555000"},
          {"OKPO", "00032537"},
          {"TelIsp", "4951234567"},
          {"OKVED", "85.11.1"},
          {"Шифр1", "071"},
          {"Шифр2", "01"},
          {"Шифр3", "00"},
          {"ЧСЛ", "12"},
          {"ЖЕН", "5"},
          {"ИНВ", "1"},
          {"БОСС", "Петров Петр Петрович"}});
  Form->EditName->setText(CpToQt("ООО \"Ромашка\" & <Сын>"));
  Cells({{"T1s1c3", "1 234,5"},
         {"T1s2c1d1", "580.00"},
         {"T1s2c1Sym1", "290.00"},
         {"T1s16c1d1", "580.00"},
         {"T1s16c1Sym1", "290.00"},
         {"T1s16c1pn1", "117"},
         {"T1s16c1pd1", "15.11.2011"},
         {"T2s1c1", "2"},
         {"T2s1c3", "14"},
         {"T2s1c4", "7000.00"},
         {"T3s1c3", "30000"},
         {"T3s1c4", "10000"},
         {"T3s5c3", "1000"},
         {"T4s1c3", "3"},
         {"T4s4c3", "12"},
         {"T41s5c3", "05.03.2011"},
         {"T41s5c4", "77-1"},
         {"T5s1c6", "1"},
         {"T5s1c8", "5000"},
         {"T6s1c3", "30000"},
         {"T6s1c6", "0.2"},
         {"T6s3c3", "10000"},
         {"T7s2c1Sym1", "20.00"},
         {"T8s1c3", "1"},
         {"T8s1c4", "150.00"},
         {"T9s1c3", "4"}});
  Form->RowList("R1T31")->Store.Add({"ИВАНОВ", "ИВАН", "ИВАНОВИЧ", "20100315", "20120315",
                                     "1000.00", "", "500.00", "500.00", ""});
  fss::F4GoldenFileCheck(*Form, F4Edition(), Job, "1234567890_2011_12.xml",
                         "forms/fss/FssCalc11a/tests/data/");
}

} // namespace
} // namespace fsscalc11a

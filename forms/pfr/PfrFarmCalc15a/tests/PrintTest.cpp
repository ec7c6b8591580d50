// RSV2.RTF of the 2015 form: the box values of the title page, and whole documents as
// LibreOffice reads them: the page heads with the registration number and the page numbers in
// order, section 2 over two pages from the 21st member with its header repeated and "Итого"
// after the last, section 3 only when it is ticked.
#include "forms/pfr/PfrFarmCalc15a/Print.h"
#include "forms/common/Host.h"
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/pfr/PfrFarmCalc15a/Edition.h"
#include "forms/pfr/PfrFarmCalc15a/Tables.h"
#include "forms/pfr/common/PfrRtf.h"
#include "forms/pfr/common/farm/FarmMain.h"
#include "forms/pfr/common/farm/FarmRtf.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIni.h"
#include "testkit/Office.h"

#include <QCheckBox>

#include <regex>

namespace pfrfarmcalc15a {
namespace {

using namespace pfrfarm;

kit::THost &TestHost() {
  static kit::THost host(Edition(TestHost));
  return host;
}

TEST(PfrFarmCalc15aPrintBoxes, EachValueAsItsBoxesTakeIt) {
  const struct {
    TFarmBox Box;
    const char *Value, *Printed;
  } cases[] = {
      {TFarmBox::RegNumber, "087-001-000123", "087-001-000123"},
      {TFarmBox::RegNumber, "1234567890123456", "12345678901234"},
      {TFarmBox::RegNumber, "087", "087           "},
      {TFarmBox::Dashes12, "7701234567", "7701234567--"},
      {TFarmBox::Dashes15, " 495-1234567 ", "495-1234567----"},
      {TFarmBox::Dashes6, "3", "3-----"},
      {TFarmBox::Blanks9, "01.11", "01.11    "},
      {TFarmBox::Padded3, "7", "007"},
      {TFarmBox::Padded4, "15", "0015"},
      {TFarmBox::Padded3OrNot, "", "   "},
      {TFarmBox::Padded3OrNot, "0", "000"},
      {TFarmBox::Date10, "20160210", "10.02.2016"},
      {TFarmBox::Date10, "20160231", "          "},
  };
  for (const auto &c : cases)
    EXPECT_EQ(FarmBoxText(c.Box, c.Value), c.Printed) << c.Value;
}

class PfrFarmPrintTest : public TKitFixture {
protected:
  PfrFarmPrintTest() {
    HostGlobalsSet(TestHost().Globals(), Job);
    Form = std::make_unique<TFarmMain>(TestHost(), Edition15a(), Ini, Values);
    TLxBase empty;
    Form->ValuesLoad(empty);
    for (const auto &[name, text] :
         std::vector<std::pair<const char *, const char *>>{{"EditNumPFR", "087-001-000123"},
                                                            {"EditYear", "2016"},
                                                            {"EditNamePlatF", "Иванов"},
                                                            {"EditNamePlatI", "Иван"},
                                                            {"EditNamePlatO", "Иванович"},
                                                            {"EditINN", "7701234567"},
                                                            {"EditList", ""}})
      Form->TextPut(name, text);
  }
  void Members(int Count) {
    for (int i = 0; i < Count; ++i)
      Form->List(ListMembers)
          .Store()
          .Add({"Член" + StrOfInt(i + 1), "Иван", "Иванович", "112-233-445 95", "1960", "20160101",
                "20161231", "19356.48", "3796.85"});
  }
  // The document's lines as LibreOffice reads them.
  std::vector<std::string> Printed() {
    const std::string rtf = Job + "RSV2.RTF";
    EXPECT_TRUE(
        RtfFileWrite(rtf, [this](TRtfPage &Page) { FarmPrintWrite(*Form, Page, CalcPrintWrite); }));
    return OfficeLines(TOffice::Text(rtf));
  }
  static size_t Count(const std::vector<std::string> &Lines, const std::string &Line) {
    return size_t(std::count(Lines.begin(), Lines.end(), Line));
  }

  TLxIni Ini;
  TDocValues Values = {"РСВ-2", "", "2016", "", "0", "20170210", "1"};
  std::unique_ptr<TFarmMain> Form;
};

TEST_F(PfrFarmPrintTest, TwentyOneMembersTakeTwoPagesAndSection3StaysOutUnticked) {
  Members(21);
  // The title page's date is the one the window opened with, not the one typed since.
  Form->TextPut("EditDatePlat", "01.03.2017");
  Form->List(ListRazd3).Store().Add(
      {"1", "Сидоров", "", "", "", "", "20140101", "20141231", "5", "0", "0", "1"});
  const std::vector<std::string> lines = Printed();
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3),
            (std::vector<std::string>{"001", "002", "003", "004"}));
  EXPECT_EQ(TOffice::Sheets(Job + "RSV2.RTF"), 4);
  EXPECT_EQ(OfficeBoxesAfter(lines, "Регистрационный номер ПФР", 14).front(), "087-001-000123");
  // A ten-digit INN with two "-" boxes, empty sheets as three blanks.
  EXPECT_EQ(OfficeBoxesAfter(lines, "ИНН", 12).front(), "7701234567--");
  EXPECT_EQ(OfficeBoxesAfter(lines, "Дата", 10).front(), "10.02.2017");
  EXPECT_EQ(Count(lines, "№ п/п"), 2u);
  EXPECT_EQ(Count(lines, "Итого"), 1u);
  EXPECT_EQ(Count(lines, "Член21"), 1u);
  EXPECT_EQ(OfficeRunsMissing(lines, {{"Член20"}, {"№ п/п"}, {"Член21"}, {"Итого"}}), "");
  EXPECT_EQ(Count(lines, "Сидоров"), 0u);
}

// The payer's half of the title page names the signer, the representative organisation and
// the document of its powers in their framed cells.
TEST_F(PfrFarmPrintTest, TheTitlePageNamesTheSignerAndTheRepresentativesDocument) {
  for (const auto &[name, text] :
       std::vector<std::pair<const char *, const char *>>{{"EditNamePlat0", "Сидоров"},
                                                          {"EditNamePlat1", "Семен"},
                                                          {"EditNamePlat2", "Семенович"},
                                                          {"EditUpolnUL", "ООО Помощь"},
                                                          {"EditUpolnDoc", "Доверенность"}})
    Form->TextPut(name, text);
  const std::vector<std::string> lines = Printed();
  EXPECT_EQ(
      OfficeRunsMissing(lines, {{"Сидоров Семен Семенович"}, {"ООО Помощь"}, {"Доверенность"}}),
      "");
  // Section 1's page carries the heads the window shows over its grid, in the form's order.
  EXPECT_EQ(
      OfficeRunsMissing(lines, {{"Наименование показателя", "Код строки",
                                 "Страховые взносы на обязательное пенсионное страхование",
                                 "Страховые взносы на обязательное медицинское страхование",
                                 "за периоды, начиная с 2014 г.", "за периоды 2010 - 2013 гг. <*>",
                                 "на страховую пенсию", "на накопительную пенсию"}}),
      "");
  // The form's notes at the top stand on three lines each.
  EXPECT_EQ(OfficeRunsMissing(
                lines,
                {{"Составляется и представляется ежегодно, до 1 марта календарного года,",
                  "следующего за истекшим расчетным периодом, в территориальный орган "
                  "Пенсионного",
                  "фонда Российской Федерации (далее - ПФР) по месту регистрации", "Приложение № 1",
                  "Утверждена постановлением Правления ПФР", "от 17 сентября 2015 г. N 347п"}}),
            "");
}

TEST_F(PfrFarmPrintTest, TwentyMembersAndATickedSection3) {
  Members(20);
  static_cast<QCheckBox *>(Form->Control("CheckBoxR3ok"))->setChecked(true);
  Form->List(ListRazd3).Store().Add({"1", "Сидоров", "Семен", "Семенович", "123-456-789 64", "1970",
                                     "20140101", "20141231", "5", "0", "0", "1"});
  const std::vector<std::string> lines = Printed();
  EXPECT_EQ(OfficeBoxesAfter(lines, "Стр.", 3),
            (std::vector<std::string>{"001", "002", "003", "004"}));
  EXPECT_EQ(TOffice::Sheets(Job + "RSV2.RTF"), 4);
  EXPECT_EQ(Count(lines, "Итого"), 2u);
  // A sum typed as 5 prints with two decimals; the dates by their characters.
  EXPECT_EQ(OfficeRunsMissing(lines, {{"Сидоров", "Семен", "Семенович", "123-456-789 64", "1970",
                                       "01.01.2014", "31.12.2014", "5.00"}}),
            "");
}

// The print as its form sets it: every text in Arial, each at its size, weight and
// alignment; the correction number's note right-aligned under its boxes, the fund's heading on
// two lines.
TEST_F(PfrFarmPrintTest, PfrFarmCalc15aPrintFontsSizesAndAlignments) {
  Members(1);
  const std::vector<std::string> lines = Printed();
  // Each run names its font itself: a reader that takes \\plain back to font 0 (Times New
  // Roman) still finds Arial.
  EXPECT_FALSE(
      std::regex_search(FileBytes(Job + "RSV2.RTF"), std::regex(R"(\{(\\b)?\\fs[0-9]+ )")));
  const std::string flat = TOffice::Flat(Job + "RSV2.RTF");
  const std::string arial = "style:font-name=\"Arial\"";
  const struct {
    const char *Text, *Size;
    bool Bold;
    const char *Align;
  } cases[] = {
      {"Форма РСВ-2 ПФР", "8pt", true, "end"},
      {"РАСЧЕТ", "10pt", true, "center"},
      {"Регистрационный номер ПФР", "8pt", false, "end"},
      {"Номер уточнения", "8pt", false, "start"},
      {"(000 - исходная форма, уточнение 001 и т.д.)", "6pt", false, "end"},
      {"Иванов Иван Иванович", "10pt", true, "center"},
      {"(фамилия, имя, отчество главы крестьянского (фермерского) хозяйства)", "6pt", false,
       "center"},
      {"Заполняется работником ПФР", "8pt", true, "center"},
      {"Сведения о представлении расчета", "8pt", true, "center"},
      {"Приложение № 1", "7pt", false, "end"},
      // The section pages: captions, the member's row and the totals.
      {"Раздел 1. Расчет по начисленным и уплаченным страховым взносам", "10pt", true, "center"},
      {"(руб. коп.)", "8pt", false, "end"},
      {"Член1", "8pt", true, "start"},
      {"112-233-445 95", "8pt", true, "center"},
      {"19356.48", "8pt", true, "end"},
      {"Итого", "8pt", true, "end"},
  };
  for (const auto &c : cases) {
    EXPECT_TRUE(OfficeRunStyled(flat, c.Text, arial)) << c.Text;
    // 10 points is the size of the style "Normal": a run of it states no size of its own.
    const std::string size = std::string(c.Size) == "10pt"
                                 ? "fo:font-size=\""
                                 : std::string("fo:font-size=\"") + c.Size + "\"";
    EXPECT_EQ(OfficeRunStyled(flat, c.Text, size), std::string(c.Size) != "10pt") << c.Text;
    EXPECT_EQ(OfficeRunBold(flat, c.Text), c.Bold) << c.Text;
    if (std::string(c.Align) != "start") {
      EXPECT_TRUE(OfficeRunStyled(flat, c.Text, std::string("fo:text-align=\"") + c.Align + "\""))
          << c.Text;
    }
  }
  EXPECT_EQ(OfficeRunsMissing(lines,
                              {{"Заполняется работником ПФР", "Сведения о представлении расчета"}}),
            "");
}

// The 2015 confirmation block's halves, 5131 and 4536 wide from the row's start 28 twips left of
// the margin: the row of its headings and the divider under it part at 5103 and end at the right
// margin, so the rule between the halves runs straight.
TEST_F(PfrFarmPrintTest, PfrFarmCalc15aConfirmationHalvesPartAtOneEdge) {
  Printed();
  const std::string rtf = FileBytes(Job + "RSV2.RTF");
  const size_t at = rtf.find(
      "Достоверность и полноту сведений, указанных в настоящем расчете, подтверждаю\\cell");
  ASSERT_NE(at, std::string::npos);
  const auto edges = [&rtf](size_t Row) {
    std::vector<int> e;
    const size_t end = rtf.find("\\pard", Row);
    for (size_t c = rtf.find("\\cellx", Row); c < end; c = rtf.find("\\cellx", c + 1))
      e.push_back(std::atoi(rtf.c_str() + c + 6));
    return e;
  };
  const size_t halves = rtf.rfind("\\trowd", at);
  EXPECT_EQ(edges(halves), (std::vector<int>{5103, 9639}));
  EXPECT_EQ(edges(rtf.find("\\trowd", at)), (std::vector<int>{5103, 9639}));
  // No cell of the print reaches past the table's width.
  for (size_t c = rtf.find("\\cellx"); c != std::string::npos; c = rtf.find("\\cellx", c + 1))
    EXPECT_LE(std::atoi(rtf.c_str() + c + 6), 9639) << rtf.substr(rtf.rfind("\\trowd", c), 80);
}

// A registration number of twelve bare digits heads every page with its dashes (house
// decision 10).
TEST_F(PfrFarmPrintTest, PfrFarmCalc15aBareRegistrationNumberHeadsEachPageDashed) {
  Members(1);
  Form->TextPut("EditNumPFR", "087001000123");
  EXPECT_EQ(OfficeBoxesAfter(Printed(), "Регистрационный номер ПФР", 14),
            std::vector<std::string>(3, "087-001-000123"));
}

} // namespace
} // namespace pfrfarmcalc15a

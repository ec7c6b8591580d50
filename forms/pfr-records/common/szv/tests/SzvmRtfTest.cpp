// The printed SZV-M form as LibreOffice reads it, and its pages: 15 persons on the first page,
// 27 on each later one, every page closed by the signature block.
#include "forms/pfr-records/common/szv/SzvmRtf.h"
#include "forms/common/RtfPage.h"
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "platform/os/OsPath.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace {

using namespace pfrrecords;

class SzvmRtfTest : public testing::Test {
protected:
  std::string Written(const TSzvmReport &Report, const std::string &Name) {
    const std::string file = Dir / Name;
    EXPECT_TRUE(RtfFileWrite(file, [&Report](TRtfPage &Page) { SzvmRtf(Page, Report); }));
    return file;
  }
  TTempFolder Dir;
};

TEST_F(SzvmRtfTest, TheFormReadsBackWithItsValues) {
  TSzvmReport r;
  r.RegNum = "087-001-123456";
  r.InsurerType = "2";
  r.NameK = "Иванов {ИП}";
  r.Inn = "500100732259";
  r.Kpp = "770701001";
  r.Period = "05";
  r.Year = "2017";
  r.FormType = "2";
  r.DateText = "01.06.2017";
  r.Persons = {{"-Петров", "Пётр", "Петрович", "112-233-445 95", "500100732259"},
               {"Сидорова\\", "Анна", "", "123-456-789 64", ""}};
  const std::string file = Written(r, "SZVM.RTF");
  const std::string text = TOffice::Text(file);
  for (const char *value : {"087-001-123456", "Иванов {ИП}", "05", "2017", "доп",
                            "Петров Пётр Петрович", "112-233-445 95", "Сидорова\\ Анна",
                            "123-456-789 64", "01.06.2017", "Сведения о застрахованных лицах"})
    EXPECT_NE(text.find(value), std::string::npos) << value;
  EXPECT_EQ(text.find("-Петров"), std::string::npos) << "the list mark stays in the list";
  EXPECT_EQ(text.find("770701001"), std::string::npos) << "a person insurer prints no KPP";
  EXPECT_EQ(TextCount(FileBytes(file), "\\page "), 0u);
  EXPECT_EQ(TOffice::Sheets(file), 1);
}

TEST_F(SzvmRtfTest, PagesOf15ThenOf27Persons) {
  for (const auto &[persons, breaks] :
       std::vector<std::pair<int, size_t>>{{0, 0}, {15, 0}, {16, 1}, {42, 1}, {43, 2}}) {
    TSzvmReport r;
    r.InsurerType = "1";
    for (int i = 0; i < persons; ++i)
      r.Persons.push_back({"Лицо" + std::to_string(i), "Имя", "", "", ""});
    const std::string file = Written(r, "P" + std::to_string(persons) + ".RTF");
    const std::string bytes = FileBytes(file);
    EXPECT_EQ(TextCount(bytes, "\\page "), breaks) << persons;
    // A sheet a page: a full page of persons keeps its signature block.
    EXPECT_EQ(TOffice::Sheets(file), int(breaks + 1)) << persons;
    // A head row on each page, a signature block at the foot of each.
    EXPECT_EQ(TextCount(bytes, "№ п/п"), breaks + 1) << persons;
    EXPECT_EQ(TextCount(bytes, "(Подпись)"), breaks + 1) << persons;
  }
}

} // namespace

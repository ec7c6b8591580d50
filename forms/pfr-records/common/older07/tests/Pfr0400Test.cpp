// The 04.00 records: field forms, the 8.3 name and the head records as the format lays them
// out, and a record saved through the writer window's code page 866.
#include "forms/pfr-records/common/older07/Pfr0400.h"
#include "framework/output/EFFile.h"

#include <gtest/gtest.h>

namespace {

using namespace pfrrecords;

TEST(Pfr0400Test, FieldsAreQuotedOrBareAndADoubleQuoteCannotEndAField) {
  const std::string line = TPfr0400Record("АНКТ")
                               .Bare("7")
                               .Text("ООО \"Ромашка\"")
                               .Date("20090915")
                               .Date("20090231")
                               .Date("")
                               .Empty(2)
                               .Text(" с блан ком ")
                               .Text("две\r\nстроки")
                               .Line();
  EXPECT_EQ(line,
            "\"АНКТ\",7,\"ООО 'Ромашка'\",\"15/09/2009\",\"\",\"\",\"\",\"\",\" с блан ком \","
            "\"две  строки\"");
}

TEST(Pfr0400Test, FileNameIsRegSixAndPackFiveAsEightThree) {
  struct TCase {
    const char *Reg, *Pack, *Name;
  } cases[] = {
      {"087-001-123456", "12", "12345600.012"},
      {"087-001-123456", "123456", "12345623.456"}, // the pack's last five
      {" 087-001-123456 ", " 7 ", "12345600.007"},
      {"087-001-45", "12", "00004500.012"},     // the group after the first "-", filled
      {"1234567", "00012", "23456700.012"},     // no "-": the whole number, its last six
      {"087-001-1234567", "1", "23456700.001"}, // "001-1234567" cut to its last six
  };
  for (const TCase &c : cases)
    EXPECT_EQ(Pfr0400FileName(c.Reg, c.Pack), c.Name) << c.Reg << " " << c.Pack;
}

TEST(Pfr0400Test, HeadRecordsAsTheFormatLaysThemOut) {
  EXPECT_EQ(Pfr0400Header("ТОЛМ: PersQuestionnaire06A", "090915"),
            "\"ЗГЛВ\",\"04.00\",\"ТОЛМ: PersQuestionnaire06A\",\"090915\"");
  EXPECT_EQ(Pfr0400Insurer("087-001-123456", "7707083893", "770701001", "  ООО \"Ромашка\" "),
            "\"РБТД\",\"РБТД\",\"087-001-123456\",\"7707083893\",770701001,\"ООО 'Ромашка'\"");
  EXPECT_EQ(Pfr0400Pack("12", "ОП61", "20091001"),
            "\"ПАЧК\",12,\"ОПИСЬ\",\"ОП61\",\"01/10/2009\",1,0,\"\",\"\",\"\",\"\",\"\","
            "0,0,0,0,0.00,0.00,0.00,0,0");
  EXPECT_EQ(Pfr0400Pack(" 12", "ОП61", "2009"), // the number as typed; a bad date empty
            "\"ПАЧК\", 12,\"ОПИСЬ\",\"ОП61\",\"\",1,0,\"\",\"\",\"\",\"\",\"\","
            "0,0,0,0,0.00,0.00,0.00,0,0");
  EXPECT_EQ(Pfr0400DocKind("АНКТ", 200), "\"ТИПД\",\"АНКТ\",200");
}

// Ё, ё and № have their own places in 866 (not where the blocks of 16 would put them).
TEST(Pfr0400Test, SavedInCodePage866) {
  const std::string line = TPfr0400Record("Аа").Text("рЁё№").Line();
  EXPECT_EQ(EFFileLineCoded(line, TEFFileCodePage::Cp866, true),
            "\"\x80\xA0\",\"\xE0\xF0\xF1\xFC\"");
}

} // namespace

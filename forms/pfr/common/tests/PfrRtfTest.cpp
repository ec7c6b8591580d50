// The print pieces in a test document read back by LibreOffice, and the page geometry the
// pieces declare.
#include "forms/pfr/common/PfrRtf.h"
#include "framework/storage/LxFile.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace {

using namespace pfr;

std::string Written(const std::string &Name, const std::function<void(TRtfPage &)> &Write) {
  TLxFile file;
  file.FileNameSet(Name);
  file.Rewrite();
  file.Open();
  TRtfPage page(file);
  Write(page);
  file.Close();
  EXPECT_TRUE(file.Error.Ok());
  return FileBytes(Name);
}

// The text without blanks, tabs and line breaks: cells come one a line.
std::string Packed(const std::string &Text) {
  std::string packed;
  for (char c : Text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
      packed += c;
  return packed;
}

TEST(PfrRtfTest, FormPageAsLibreOfficeReadsIt) {
  TTempFolder dir;
  const std::string name = dir / "page.rtf";
  const std::string rtf = Written(name, [](TRtfPage &page) {
    RtfHeadWrite(page);
    RtfPageHeadWrite(page, "087-001-000123", 7);
    RtfParWrite(page);
    RtfDividerRowWrite(page);
    RtfPageFootWrite(page);
    RtfPageWrite(page);
    RtfPageHeadWrite(page, "087-01", 12);
    RtfEndWrite(page);
  });
  const std::string text = TOffice::Text(name);
  const std::string packed = Packed(text);
  EXPECT_NE(packed.find("РегистрационныйномерПФР087-001-000123Стр.000007"), std::string::npos)
      << text;
  // A shorter number leaves its last boxes empty.
  EXPECT_NE(packed.find("РегистрационныйномерПФР087-01Стр.000012"), std::string::npos) << text;
  EXPECT_NE(packed.find("Достоверностьиполнотусведений,указанныхнаданнойстранице,подтверждаю"),
            std::string::npos);
  EXPECT_NE(packed.find("(Подпись)(Дата)"), std::string::npos);
  // The head row's cells end where the form's boxes do.
  for (const char *edge : {"\\cellx2835", "\\cellx3118", "\\cellx3402", "\\cellx6804",
                           "\\cellx7938", "\\cellx9639", "\\cellx5103"})
    EXPECT_NE(rtf.find(edge), std::string::npos) << edge;
  EXPECT_NE(rtf.find("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt567\\margb567"),
            std::string::npos);
  EXPECT_NE(rtf.find("\\page"), std::string::npos);
}

TEST(PfrRtfTest, TheStatementHeadLiesOnItsSide) {
  TTempFolder dir;
  const std::string name = dir / "statement.rtf";
  const std::string rtf = Written(name, [](TRtfPage &page) {
    RtfLandscapeHeadWrite(page);
    RtfParWrite(page);
    RtfEndWrite(page);
  });
  EXPECT_NE(rtf.find("\\paperw16838\\paperh11906\\margl567\\margr567\\margt567\\margb567"
                     "\\landscape"),
            std::string::npos);
  EXPECT_NE(rtf.find("Courier New"), std::string::npos);
  const std::string flat = TOffice::Flat(name);
  EXPECT_NE(flat.find("style:print-orientation=\"landscape\""), std::string::npos);
  EXPECT_NE(flat.find("style:display-name=\"Plain Text\""), std::string::npos);
}

// The 2013 head and page head: numbers of every length, the page in three boxes, braces kept
// as text, and the fonts and styles the head declares.
TEST(PfrRtfTest, The2013PageHeadAsLibreOfficeReadsIt) {
  TTempFolder dir;
  const std::string name = dir / "page2013.rtf";
  const std::string rtf = Written(name, [](TRtfPage &page) {
    page.HeadWrite(PfrRtfPortrait2013);
    RtfPageHeadWrite2013(page, "087-001-000123", 7);
    RtfPageWrite(page);
    RtfPageHeadWrite2013(page, "087-001-{00}", 12);
    RtfPageWrite(page);
    RtfPageHeadWrite2013(page, "087-001-000123456", 345);
    RtfEndWrite(page);
  });
  const std::string text = TOffice::Text(name);
  const std::string packed = Packed(text);
  for (const char *head : {"РегистрационныйномерПФР087-001-000123Стр.007",
                           "РегистрационныйномерПФР087-001-{00}Стр.012",
                           // characters beyond the 14th are not printed
                           "РегистрационныйномерПФР087-001-000123Стр.345"})
    EXPECT_NE(packed.find(head), std::string::npos) << head << "\n" << text;
  for (const char *edge : {"\\cellx3402", "\\cellx3685", "\\cellx4536", "\\cellx5670",
                           "\\cellx7371", "\\cellx8789", "\\cellx9072", "\\cellx9639"})
    EXPECT_NE(rtf.find(edge), std::string::npos) << edge;
  EXPECT_NE(rtf.find("\\deff0"), std::string::npos);
  // The script variants of all four faces, Thai for Tahoma.
  for (const char *font : {"Times New Roman CE;", "Arial Baltic;", "Courier New Greek;",
                           "Tahoma (Vietnamese);", "Tahoma (Thai);"})
    EXPECT_NE(rtf.find(font), std::string::npos) << font;
  EXPECT_NE(rtf.find("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt567\\margb567"),
            std::string::npos);
  const std::string flat = TOffice::Flat(name);
  for (const char *style :
       {"Heading_20_3", "ConsPlusNonformat", "Table_20_Grid", "Balloon_20_Text"})
    EXPECT_NE(flat.find(std::string("style:name=\"") + style + "\""), std::string::npos) << style;
  EXPECT_NE(flat.find("Tahoma"), std::string::npos);
}

} // namespace

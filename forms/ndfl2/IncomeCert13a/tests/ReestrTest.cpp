// The 2013 registers opened from the list window and read back through LibreOffice: the menu
// and hints of the 2013 texts, the sums sheet naming the sender and the file without ".xml" and
// signed as the register, the register's year bold.
#include "forms/ndfl2/IncomeCert13a/Tables.h"
#include "forms/ndfl2/IncomeCert13a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/tests/ReestrMenuRead.h"
#include "framework/storage/tests/StoreFiles.h"

namespace incomecert13a {
namespace {

class ReestrTest : public TDocumentFixture {};

bool Has(const std::string &Text, const std::string &Part) {
  return Text.find(Part) != std::string::npos;
}

TEST_F(ReestrTest, TheRegistersOfThe2013Form) {
  RecordsAppend(Job + "People.LXB", {{{"К", "Код"}},
                                     {{"К", "1"},
                                      {"ФН", "1"},
                                      {"ФФ", "Аксенов"},
                                      {"ФИ", "Иван"},
                                      {"ФДр", "19800115"},
                                      {"СтавКол", "1"},
                                      {"0_НС%", "13"},
                                      {"0_УУ", "1000.00"},
                                      {"0_НИ", "130"},
                                      {"0_НУ", "130"}}});
  TOpenerStandIn opener;
  ndfl2::TReestrMenuRead read;
  TDocValues values = NewValues();
  User()
      .In("FormI050Job")
      .Then([](QDialog *w) {
        TypeInto(w, "EditSenderJob", "Бухгалтер");
        TypeInto(w, "EditSenderName", "СИДОРОВА А.И.");
        ClickButton(w, "BitBtnOK");
      })
      .In("FormP050")
      .Then([&](QDialog *w) {
        ndfl2::ReestrMenuRead(w, Job, read);
        ClickButton(w, "BitBtnCancel");
      });
  ASSERT_TRUE(TestHost().Execute(values));
  const std::string &fns = read.Fns, &sums = read.Sums;
  EXPECT_EQ(read.Caption, "Реестр к файлу для ФНС (по приказу от 16.09.2011 №ММВ-7-3/576@ "
                          "[изменения: приказ от 08.12.2014 №ММВ-7-11/617@])");
  const std::string hint = "Реестр к файлу для ФНС (по приказу от 16.09.2011 №ММВ-7-3/576@)";
  EXPECT_EQ(read.Hints, hint + "|" + hint);
  for (const char *part :
       {"утвержденному приказом ФНС России\nот 16.09.2011 №ММВ-7-3/576@\n",
        "к файлу NO_NDFL2_7701_7701_7707083893770701001_20150210_", "Аксенов Иван", "15.01.1980",
        "Должностное лицо налогового органа", "Подпись налогового агента \t",
        // Two empty lines after the seal.
        "\tМ.П. (при наличии)\n\n\nДата представления"})
    EXPECT_TRUE(Has(fns, part)) << part << "\n" << fns;
  EXPECT_FALSE(Has(fns, "в редакции")) << fns;
  for (const char *part :
       {"Отправитель: Должность Бухгалтер ФИО СИДОРОВА А.И.", "Подпись налогового агента",
        "Дата принятия в налоговый орган", "Подпись работника налогового органа", "1000.00"})
    EXPECT_TRUE(Has(sums, part)) << part << "\n" << sums;
  // The sums sheet names the file without ".xml"; the register's year stands bold.
  EXPECT_TRUE(Has(sums, "Файл: NO_NDFL2_7701_7701_7707083893770701001_20150210_")) << sums;
  EXPECT_FALSE(Has(sums, ".xml")) << sums;
  EXPECT_TRUE(Has(read.FnsRtf, "{\\b 2014}")) << read.FnsRtf;
}

// Both registers open with the head of the form's template: Normal at 12 pt, the header and
// footer styles with their tabs, the page number and table grid styles, header and footer 397
// from the edge, the default tab 709, and the margins of each (right 567 in the register, 1134
// on the sums sheet).
TEST_F(ReestrTest, TheHeadOfThe2013Registers) {
  TOpenerStandIn opener;
  ndfl2::TReestrMenuRead read;
  TDocValues values = NewValues();
  User().In("FormI050Job").Press("BitBtnOK").In("FormP050").Then([&](QDialog *w) {
    ndfl2::ReestrMenuRead(w, Job, read);
    ClickButton(w, "BitBtnCancel");
  });
  ASSERT_TRUE(TestHost().Execute(values));
  const struct {
    const std::string &Rtf;
    const char *Margins;
  } files[] = {{read.FnsRtf, "\\margl1134\\margr567\\margt567\\margb1134"},
               {read.SumsRtf, "\\margl1134\\margr1134\\margt567\\margb1134"}};
  for (const auto &f : files) {
    for (const char *part :
         {"{\\rtf1\\ansi\\ansicpg1251\\uc1\\deff1", "\\fs24\\lang1049", f.Margins, "\\deftab709",
          "\\headery397\\footery397",
          "{\\s15\\ql \\li0\\ri0\\widctlpar\\tqc\\tx4677\\tqr\\tx9355", "\\snext15 header;}",
          "{\\s16\\ql \\li0\\ri0\\widctlpar\\tqc\\tx4677\\tqr\\tx9355", "\\snext16 footer;}",
          "\\cs17 \\additive \\sbasedon10 page number;}", "\\snext18 Table Grid;}",
          "{\\header \\pard \\plain \\qc", "{\\fs16 {\\field{\\*\\fldinst {PAGE }}"})
      EXPECT_TRUE(Has(f.Rtf, part)) << part << "\n" << f.Rtf.substr(0, 3000);
    EXPECT_TRUE(Has(f.Rtf.substr(0, f.Rtf.find("Normal;}")), "\\fs24")) << "Normal at 12 pt";
  }
}

} // namespace
} // namespace incomecert13a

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

} // namespace
} // namespace incomecert13a

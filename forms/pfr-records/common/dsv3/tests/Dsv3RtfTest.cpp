// The printed DSV-3 register in both layouts as LibreOffice reads it: the requisites, the rows,
// the 2016 layout's whole roubles against the 2011 layout's kopecks, and the totals.
#include "forms/pfr-records/common/dsv3/Dsv3Rtf.h"
#include "forms/common/RtfPage.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace {

using namespace pfrrecords;

std::string Printed(TDsv3Print Layout, const std::string &File) {
  TDsv3Requisites q;
  q.RegNumber = "087-001-000123";
  q.Inn = "7701234567";
  q.Kpp = "770101001";
  q.ShortName = "ООО {Ромашка}";
  q.OrderNumber = "12";
  q.OrderDate = "10.03.2016";
  q.OrderDone = "11.03.2016";
  q.PaymentYear = "2016";
  q.Date = "15.03.2016";
  q.BookJob = "Главный бухгалтер";
  q.BookName[0] = "СИДОРОВА", q.BookName[1] = "АННА", q.BookName[2] = "ПЕТРОВНА";
  q.BossJob = "Директор";
  q.BossName[0] = "ИВАНОВ", q.BossName[1] = "ИВАН", q.BossName[2] = "ИВАНОВИЧ";
  const std::vector<TDsv3Row> rows = {
      {"7", "ПЕТРОВ", "ПЁТР", "ПЕТРОВИЧ", "112-233-445 95", "1499.60", ""},
      {"3", "КУЗНЕЦОВ", "ОЛЕГ", "", "123-456-789 64", "200.70", "50.25"},
  };
  TLxFile f;
  f.FileNameSet(File);
  f.Rewrite();
  f.Open();
  TRtfPage page(f);
  Dsv3Rtf(page, Layout, q, rows);
  f.CloseOk();
  EXPECT_TRUE(f.Error.Ok());
  f.Close();
  return TOffice::Text(File);
}

TEST(Dsv3RtfTest, BothLayoutsReadBackWithTheirSumsAndTotals) {
  TTempFolder tmp;
  EXPECT_EQ(Dsv3PrintFile(tmp / "", " 7"), tmp / "00007DSV3.rtf");
  struct TCase {
    TDsv3Print Layout;
    std::vector<const char *> Shown, Absent;
  };
  const TCase cases[] = {
      {TDsv3Print::Layout2016,
       {"Реестр", "Реквизиты работодателя", "1500", "201", "1701", "50", "1751 рублей",
        "(наименование должности руководителя)"},
       {"1499.60", "200.70", "50.25"}},
      {TDsv3Print::Layout2011,
       {"РЕЕСТР", "Реквизиты страхователя", "Дата исполнения платежного поручения: 11.03.2016",
        "1499.60", "200.70", "1700.30", "50.25", "1750.55", "Должность главного бухгалтера"},
       {"1701", "рублей"}},
  };
  for (const TCase &c : cases) {
    const bool y2016 = c.Layout == TDsv3Print::Layout2016;
    SCOPED_TRACE(y2016 ? "2016" : "2011");
    const std::string text = Printed(c.Layout, Dsv3PrintFile(tmp / "", y2016 ? "1" : "2"));
    for (const char *value :
         {"Форма ДСВ-3", "087-001-000123", "7701234567", "770101001", "ООО {Ромашка}",
          "Платежное поручение № 12 от 10.03.2016", "Период уплаты 2016", "ПЕТРОВ ПЁТР ПЕТРОВИЧ",
          "КУЗНЕЦОВ ОЛЕГ", "112-233-445 95", "В С Е Г О", "Главный бухгалтер", "СИДОРОВА А.П.",
          "Директор", "ИВАНОВ И.И.", "15.03.2016", "М.П."})
      EXPECT_NE(text.find(value), std::string::npos) << value;
    for (const char *value : c.Shown)
      EXPECT_NE(text.find(value), std::string::npos) << value;
    for (const char *value : c.Absent)
      EXPECT_EQ(text.find(value), std::string::npos) << value;
    // The first column counts the lines shown, not the stored numbers.
    EXPECT_EQ(text.find("\n7\n"), std::string::npos);
    // Two persons' register on one sheet.
    EXPECT_EQ(TOffice::Sheets(Dsv3PrintFile(tmp / "", y2016 ? "1" : "2")), 1);
  }
}

} // namespace

// The title page of FSS4.RTF as the 2016.07 edition prints it, read back by LibreOffice: the
// order lines of this form and the window's caption of the headcount.
#include "forms/fss/FssCalc16b/Print.h"
#include "framework/storage/LxFile.h"
#include "testkit/Office.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace fsscalc16b {
namespace {

TEST(FssCalc16bPrint, TitlePageNamesTheOrdersOfThe2016Form) {
  TTempFolder folder;
  const std::string rtf = folder / "FSS4.RTF";
  TLxFile file;
  file.FileAssign(rtf);
  file.Rewrite();
  file.Open();
  ASSERT_TRUE(file.Error.Ok());
  TRtfPage page(file);
  const fss::f2016::TPrintValues values = {{"StrNum", "7701234567"}, {"ЧСЛ", "3"}};
  fss::TFssPrint print(page, fss::f2016::PageValuesOf(values));
  page.HeadWrite({});
  fss::f2016::TitlePageWrite(print, PrintPages(), values);
  page.EndWrite();
  file.Close();
  const std::string text = TOffice::Text(rtf);
  EXPECT_EQ(TextsMissingInOrder(text, {"Приложение 1", "к приказу Фонда социального страхования",
                                       "Российской Федерации от 26.02.2015 №59",
                                       "(в ред. приказа Фонда от 04.07.2016 №260)", "Форма-4 ФСС",
                                       "Среднесписочная численность работников", "3"}),
            "");
  EXPECT_EQ(text.find("26.09.2016"), std::string::npos);
}

} // namespace
} // namespace fsscalc16b

// The disabled person's row dialog over a record: capitals typed, dates in and out, "<" adding
// up the total, "Сохранить" taking the fields as they are and "Отменить" giving nothing back.
#include "forms/common/FormSmallDisabled.h"
#include "forms/common/tests/KitFixture.h"
#include "framework/storage/LxBInfo.h"
#include "framework/ui/LxText.h"

#include <QLabel>
#include <QLineEdit>

namespace kit {
namespace {

// The keys of the pension calculation's section 3.1.
const TSmallDisabledEdition Edition = {
    "Раздел 3.1",
    420,
    400,
    {"R31_Ф", "R31_И", "R31_О", "R31_Д1", "R31_Д2", "R31_У", "R31_у", "R31_1", "R31_2", "R31_3"},
    false,
    false};

std::string Text(QDialog *D, const char *Name) {
  return TextOf(D->findChild<QLineEdit *>(QString::fromLatin1(Name)));
}

class FormSmallDisabledTest : public TKitFixture {};

TEST_F(FormSmallDisabledTest, TypedRowIsStoredAsTheDialogShowsIt) {
  TLxBInfo row;
  // The script is queued before Execute, because Execute runs the dialog and returns only once it
  // is closed.
  User().In("FormSmall").Then([](QDialog *d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Раздел 3.1"));
    TypeInto(d, "EditName0", "иванов");
    TypeInto(d, "EditName1", "Пётр");
    TypeInto(d, "EditSDate1", "15.03.2011");
    // The info label shows the format hint while the text is not a date: 15.03.2011 is one, so the
    // hint is gone, while 31 February below is none and has it.
    EXPECT_NE(LabelText(d, "LabelSDate1Info"), "ДД.ММ.ГГГГ");
    TypeInto(d, "EditSDate2", "31.02.2012");
    EXPECT_EQ(LabelText(d, "LabelSDate2Info"), "ДД.ММ.ГГГГ");
    // EditMonth2 stays empty and counts as zero in the total: 100.5 + 10 + 2.25 = 112.75.
    TypeInto(d, "EditBefore", "100.5");
    TypeInto(d, "EditMonth1", "10");
    TypeInto(d, "EditMonth3", "2.25");
    ClickButton(d, "ButtonCalc");
    EXPECT_EQ(Text(d, "EditSumVsego"), "112.75");
    ClickButton(d, "BitBtnOK");
  });
  TFormSmallDisabled dialog(Edition);
  ASSERT_TRUE(dialog.Execute(row));
  // Dates are stored year first and amounts with two decimals; the impossible date becomes empty
  // and the untouched month 0.00. R31_У (the total) and R31_у (the amount before) differ only in
  // letter case, so keys must be matched with their case.
  const std::pair<const char *, const char *> stored[] = {
      {"R31_Ф", "ИВАНОВ"}, {"R31_И", "ПЁТР"},   {"R31_О", ""},       {"R31_Д1", "20110315"},
      {"R31_Д2", ""},      {"R31_У", "112.75"}, {"R31_у", "100.50"}, {"R31_1", "10.00"},
      {"R31_2", "0.00"},   {"R31_3", "2.25"},
  };
  for (const auto &[key, value] : stored)
    EXPECT_EQ(row.FieldGet(key, ""), value) << key;
}

TEST_F(FormSmallDisabledTest, StoredRowShowsAndCancelKeepsIt) {
  TLxBInfo row;
  row.FieldSet("R31_Ф", "ПЕТРОВ");
  row.FieldSet("R31_Д1", "20120110");
  row.FieldSet("R31_Д2", "2012011");
  row.FieldSet("R31_У", "5");
  User().In("FormSmall").Then([](QDialog *d) {
    EXPECT_EQ(Text(d, "EditName0"), "ПЕТРОВ");
    EXPECT_EQ(Text(d, "EditSDate1"), "10.01.2012");
    EXPECT_EQ(Text(d, "EditSDate2"), ""); // not a valid stored date
    TypeInto(d, "EditName0", "x");
    ClickButton(d, "BitBtnCancel");
  });
  TFormSmallDisabled dialog(Edition);
  EXPECT_FALSE(dialog.Execute(row));
  EXPECT_EQ(row.FieldGet("R31_Ф", ""), "ПЕТРОВ");
  // The seven-digit date was shown as an empty field, so writing the fields back on Cancel would
  // have erased it. Its survival shows that the record was not touched.
  EXPECT_EQ(row.FieldGet("R31_Д2", ""), "2012011");
}

} // namespace
} // namespace kit

// The 2016 edition opened through Execute as the register opens it: its own validation of
// the persons and its program line.
#include "forms/pfr-records/common/szv/tests/MonthlyRecordsFixture.h"

namespace {

using namespace monthlyrecordstest;

TEST_F(MonthlyRecordsWindowTest, The2016EditionRefusesAPersonWithoutPatronymic) {
  ASSERT_NO_FATAL_FAILURE(Load("MonthlyRecords16a"));
  TDocValues values = {"СЗВ-М", Insurer(), "2016", "04", "1", "20160510", ""};
  int persons = -1;
  User().In(Window).Then([&](QDialog *f) {
    TScriptedUser::Get()
        .In("FormSmallRaschet")
        .Then([](QDialog *e) {
          TypeInto(e, "EditF", "Петров");
          TypeInto(e, "EditI", "Пётр");
          ClickButton(e, "BitBtnOK");
          ClickButton(e, "BitBtnCancel");
        })
        .In("Внимание")
        .Answer(mrOK);
    ClickButton(f, "PanelPersonsLxMasterBitBtnAdd");
    persons = 0;
    ClickButton(f, "BitBtnCancel");
  });
  EXPECT_FALSE(Form.Execute(values));
  EXPECT_EQ(persons, 0);
  EXPECT_NE(LogText().find("MonthlyRecords16a: (0) Отчет..."), std::string::npos);
}

} // namespace

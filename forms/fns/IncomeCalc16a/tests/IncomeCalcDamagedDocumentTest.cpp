// The 2016 6-NDFL plug-in of the installed tree opened through Execute over cut and
// overwritten copies of its Main.LXB: each copy is told and the window stays closed, or the
// window shows what was saved; never an empty new document.
#include "forms/common/tests/DamagedDocumentFixture.h"
#include "forms/fns/IncomeCalc16a/FormD060.h"

namespace {

class IncomeCalcDamagedDocumentTest : public TDamagedDocumentFixture {
protected:
  TDamagedDocCase Case();
};

TDamagedDocCase IncomeCalcDamagedDocumentTest::Case() {
  const std::string ref = CardAdd("Ромашка");
  CardFieldsSet(ref, {{"ЮН", "ООО Ромашка"},
                      {"ИНН", "7701234560"},
                      {"ФНС", "7702"},
                      {"ОКТМО", "45382000"},
                      {"ОТ", "495-1234567"},
                      {"ДФ", "Сидоров"},
                      {"ДИ", "Сидор"},
                      {"ДО", "Сидорович"}});
  const TDamagedDocCase c = {
      .Module = "IncomeCalc16a",
      .Values = {"6-НДФЛ за полугодие", ref, "2016", "31", "0", "20160720", "7"},
      .Window = "FormD060",
      .Field = "Edit060",
      .Typed = "5",
      .File = "Main.LXB",
      .Fill =
          [](QDialog *f) {
            auto &calc = *static_cast<incomecalc16a::TFormD060 *>(f);
            calc.Section1Put({{"13", "100000.00", "0.00", "1400.00", "12818", "0", "0"}}, false);
            calc.Section2Put({{"20160131", "20160131", "20160201", "1000.00", "130", ""}}, false);
          },
      .Lists = {},
      .SaveAnswer = mrOK};
  return c;
}

TEST_F(IncomeCalcDamagedDocumentTest, SixNdfl2016DamagedDocumentsAreToldNeverEmpty) {
  const TDamagedDocCase c = Case();
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad(c.Module));
  EveryDamageTold(c);
}

// "Сохранить" while the disk fails at each step: told, and the document reopens as before or
// as after.
TEST_F(IncomeCalcDamagedDocumentTest, SixNdfl2016ASaveOnAFailingDiskIsToldAndLosesNothing) {
  const TDamagedDocCase c = Case();
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad(c.Module));
  FaultedSavesTold(c, "5", "7");
}

} // namespace

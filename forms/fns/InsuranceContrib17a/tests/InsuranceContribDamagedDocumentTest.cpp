// The 2017 insurance contributions calculation of the installed tree opened through Execute
// over cut and overwritten copies of its Main.LXB: each copy is told and the window stays
// closed, or the window shows what was saved; never an empty new calculation.
#include "forms/common/tests/DamagedDocumentFixture.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

class InsuranceContribDamagedDocumentTest : public TDamagedDocumentFixture {};

TEST_F(InsuranceContribDamagedDocumentTest, Rsv2017DamagedDocumentsAreToldNeverEmpty) {
  const std::string ref = CardAdd("Ромашка");
  CardFieldsSet(ref, {{"ЮН", "ООО Ромашка"},
                      {"ИНН", "7701234560"},
                      {"КПП", "770101001"},
                      {"ФНС", "7702"},
                      {"ОКТМО", "45382000"},
                      {"ОКВЭД", "62.01"},
                      {"ОТ", "495-1234567"},
                      {"ДФ", "Сидоров"},
                      {"ДИ", "Сидор"},
                      {"ДО", "Сидорович"}});
  const TDamagedDocCase c = {
      .Module = "InsuranceContrib17a",
      .Values = {"РСВ за 1 квартал", ref, "2017", "21", "0", "20170420", "7"},
      .Window = "FormMain",
      .Field = "EditTel",
      .Typed = "495-1111111",
      .File = "Main.LXB",
      .Fill =
          [](QDialog *d) {
            DamagedPlacePick(d, "124");
            d->findChild<QCheckBox *>(QStringLiteral("CheckBoxR1ok"))->setChecked(false);
          },
      .Lists = {},
      .SaveAnswer = mrCancel}; // the check's warnings passed over
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad(c.Module));
  EveryDamageTold(c);
}

} // namespace

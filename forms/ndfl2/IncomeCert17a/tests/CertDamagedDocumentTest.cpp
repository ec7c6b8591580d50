// The 2017 2-NDFL certificates of the installed tree opened through Execute over cut and
// overwritten copies of their Init.LXB: each copy is told and the parameters' window stays
// closed, or it shows what was saved; never empty new parameters.
#include "forms/common/tests/DamagedDocumentFixture.h"

namespace {

class CertDamagedDocumentTest : public TDamagedDocumentFixture {};

TEST_F(CertDamagedDocumentTest, Ndfl2_2017DamagedDocumentsAreToldNeverEmpty) {
  ModuleCopy("SysDll/DbfAccess08a.so", SysDll + "DbfAccess08a.so");
  for (const char *m : {"PayTotals16a", "PayTotals08a", "AccrualsDed12a"})
    ModuleCopy(std::string("SysDll/") + m + ".so", SysDll + m + ".so");
  const std::string ref = CardAdd("Ромашка");
  CardFieldsSet(ref, {{"ЮН", "ООО Ромашка"},
                      {"ИНН", "7707083893"},
                      {"КПП", "770701001"},
                      {"ФНС", "7701"},
                      {"ОКТМО", "45382000"},
                      {"ДФ", "Петров"},
                      {"ДИ", "Петр"},
                      {"ДО", "Петрович"}});
  const TDamagedDocCase c = {.Module = "IncomeCert17a",
                             .Values = {"Справки за 2017", ref, "2017", "", "", "20180215", "1"},
                             .Window = "FormI050Job",
                             .Field = "EditTel",
                             .Typed = "4951111111",
                             .File = "Init.LXB",
                             .Fill = {},
                             .Lists = {"FormP050"},
                             .SaveAnswer = mrOK};
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad(c.Module));
  EveryDamageTold(c);
}

} // namespace

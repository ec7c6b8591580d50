// The pension fund's farm calculation of the installed tree (RSV-2 2015) opened
// through Execute over cut and overwritten copies of their Main.LXB: each copy is told and
// the window stays closed, or the window shows what was saved; never an empty new document.
#include "forms/common/tests/DamagedDocumentFixture.h"

namespace {

class PfrDamagedDocumentsTest : public TDamagedDocumentFixture {};

TEST_F(PfrDamagedDocumentsTest, Rsv2_2015DamagedDocumentsAreToldNeverEmpty) {
  ModuleCopy("SysDll/ServicePeriods08a.so", SysDll + "ServicePeriods08a.so");
  const std::vector<TDamagedDocCase> cases = {
      {.Module = "PfrFarmCalc15a",
       .Values = {"РСВ-2", "", "2016", "4", "7", "20170210", "1"},
       .Window = "FormMain",
       .Field = "EditTel",
       .Typed = "4951234567",
       .File = "Main.LXB",
       .Fill = [](QDialog *d) { TypeInto(d, "EditOKVED", "01.11"); },
       .Lists = {},
       .SaveAnswer = mrCancel},
  };
  for (TDamagedDocCase c : cases) {
    SCOPED_TRACE(c.Module);
    c.Values[dvFirm] = CardAdd("Ромашка", {"Иванов", "Иван", "Иванович"});
    CardFieldsSet(c.Values[dvFirm],
                  {{"РНР", "087-001-123456"}, {"ИНН", "7707083893"}, {"КПП", "770101001"}});
    for (const std::string &f : OsFolderList(Job, false, true))
      OsFileDelete(Job + f);
    ASSERT_NO_FATAL_FAILURE(TreeFormLoad(c.Module));
    EveryDamageTold(c);
    Form.Unload();
  }
}

} // namespace

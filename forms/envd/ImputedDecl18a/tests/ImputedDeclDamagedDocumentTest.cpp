// The 2018 imputed income tax declaration of the installed tree opened through Execute over cut
// and overwritten copies of its Main.LXB: each copy is told and the window stays closed, or
// the window shows what was saved; never an empty new declaration.
#include "forms/common/tests/DamagedDocumentFixture.h"
#include "framework/storage/D060Use.h"

#include <QComboBox>

namespace {

class ImputedDeclDamagedDocumentTest : public TDamagedDocumentFixture {};

TEST_F(ImputedDeclDamagedDocumentTest, Envd2018DamagedDocumentsAreToldNeverEmpty) {
  const std::string ref = CardAdd("Иванов", {"Иванов", "Иван", "Иванович"});
  CardFieldsSet(ref, {{"ИНН", "500100732259"},
                      {"ФНС", "7702"},
                      {"ОКВЭД", "47.11"},
                      {"ОТ", "495-1234567"},
                      {"ОКТМО", "45382000"}});
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad("ImputedDecl18a"));
  // One page of activity 01 at 45382000, two units each month, as a sound session saved it.
  {
    TD060Use use;
    use.FileNameSet(Job + "Main.LXB");
    ASSERT_TRUE(use.BaseControl(true, true, true));
    for (const auto &[k, v] :
         std::vector<std::pair<std::string, std::string>>{{"П2_КВ", "01"},
                                                          {"П2_ОКТМО", "45382000"},
                                                          {"П2_К2", "1"},
                                                          {"П2_П1", "2"},
                                                          {"П2_П2", "2"},
                                                          {"П2_П3", "2"},
                                                          {"П3_Пр", "1"}})
      use.MainRecord->ItemAdd(k, v);
    ASSERT_TRUE(use.MainSave());
  }
  const TDamagedDocCase c = DamagedDeclCase(
      "ImputedDecl18a", {"ЕНВД за 3 квартал", ref, "2018", "23", "0", "20180705", "7"}, "120");
  EveryDamageTold(c);
}

} // namespace

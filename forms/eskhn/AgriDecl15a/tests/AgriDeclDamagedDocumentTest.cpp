// The 2015 agricultural tax declaration of the installed tree opened through Execute over cut
// and overwritten copies of its Main.LXB: each copy is told and the window stays closed, or
// the window shows what was saved; never an empty new declaration.
#include "forms/common/tests/DamagedDocumentFixture.h"

#include <QComboBox>

namespace {

class AgriDeclDamagedDocumentTest : public TDamagedDocumentFixture {};

TEST_F(AgriDeclDamagedDocumentTest, Eskhn2015DamagedDocumentsAreToldNeverEmpty) {
  const std::string ref = CardAdd("Агрохолдинг");
  CardFieldsSet(ref, {{"ЮН", "ООО \"Поле\""},
                      {"ИНН", "7707083893"},
                      {"КПП", "770701001"},
                      {"ФНС", "7707"},
                      {"ОКВЭД", "01.11"},
                      {"ОКТМО", "45382000"},
                      {"ОТ", "495-1234567"},
                      {"ДФ", "Петров"},
                      {"ДИ", "Петр"},
                      {"ДО", "Петрович"}});
  const TDamagedDocCase c =
      DamagedDeclCase("AgriDecl15a", {"ЕСХН за 2015", ref, "2015", "34", "0", "20160320", "7"},
                      "213", [](QDialog *d) {
                        Type(d, "EditR2s010k3", "300000");
                        ClickButton(d, "BitBtnCalcAll");
                      });
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad(c.Module));
  EveryDamageTold(c);
}

} // namespace

// The 2015 simplified-tax declaration of the installed tree opened through Execute over cut
// and overwritten copies of its Main.LXB: each copy is told and the window stays closed, or
// the window shows what was saved; never an empty new declaration. Its card keeps its key
// group last, so a search reads the whole card before it knows.
#include "forms/common/tests/DamagedDocumentFixture.h"

#include <QComboBox>

namespace {

class SimpleDeclDamagedDocumentTest : public TDamagedDocumentFixture {
protected:
  TDamagedDocCase Case() {
    const std::string ref = CardAdd("Иванов", {"Иванов", "Иван", "Иванович"});
    CardFieldsSet(ref, {{"ИНН", "500100732259"},
                        {"ФНС", "5001"},
                        {"ОКВЭД", "52.11"},
                        {"ОКТМО", "46000000"},
                        {"ОТ", "495-7654321"}});
    return DamagedDeclCase(
        "SimpleDecl15a", {"УСН за 2015", ref, "2015", "34", "0", "20160320", "7"}, "120",
        [](QDialog *d) {
          d->findChild<QComboBox *>(QStringLiteral("ComboBoxR21s102k3"))->setCurrentIndex(1);
        });
  }
};

TEST_F(SimpleDeclDamagedDocumentTest, Usn2015DamagedDocumentsAreToldNeverEmpty) {
  const TDamagedDocCase c = Case();
  ASSERT_NO_FATAL_FAILURE(TreeFormLoad(c.Module));
  EveryDamageTold(c);
}

} // namespace

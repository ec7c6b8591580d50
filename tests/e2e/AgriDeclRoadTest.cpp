// The road of the 2015 agricultural tax declaration: a fresh data folder, the starter kind, an
// organisation, a new document from the register in AgriDecl15a, the sender and Section 2
// filled and the tax computed by "Рассчитать все", saved; opened again and written as its 5.04 XML
// file, which xmllint reads.
#include "tests/e2e/TaxDeclRoadSteps.h"

#include <QComboBox>

namespace {

using namespace tolm;
using namespace tolm::e2e;

class AgriDeclRoadTest : public TTaxDeclRoadTest {};

TEST_F(AgriDeclRoadTest, DeclarationOpenedFromTheRegisterSavedAndWritten) {
  OlderRoad(
      "AgriDecl15a", "ESHN15/", "ЕСХН за 2015 год",
      [](QDialog *f) {
        for (const auto &[name, value] : Sender)
          TypeInto(f, name, value);
        static_cast<QComboBox *>(ChildNamed(f, "ComboBoxR1s001k3"))
            ->setEditText(CpToQt("45382000"));
        TypeInto(f, "EditR2s010k3", "300000");
        TypeInto(f, "EditR2s020k3", "100000");
        TypeInto(f, "EditR1s002k3", "4000");
        ClickButton(f, "BitBtnCalcAll");
      },
      "5.04");
}

} // namespace

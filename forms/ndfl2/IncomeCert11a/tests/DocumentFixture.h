#pragma once
// A 2011 document of the organisation "Ромашка" opened through the kit's host of this test
// program, over the real organisations catalogue and the outside stand-ins.
#include "forms/ndfl2/IncomeCert11a/tests/TestHost.h"
#include "forms/ndfl2/common/tests/DocumentFixture.h"

#include <QCheckBox>
#include <functional>

namespace incomecert11a {

class TDocumentFixture : public ndfl2::TDocumentFixtureOf<TestHost> {
protected:
  TDocumentFixture() {
    CardFieldsSet(
        Ref,
        {{"ОД", "Главный бухгалтер"}, {"ОФ", "Сидорова"}, {"ОИ", "Анна"}, {"ОО", " Ивановна"}});
    TestHost().Globals().FirmRefSet(Ref);
    TestHost().Globals().Date = "20120210";
  }
  // The parameters accepted, Command run in the list (then closed), and every person of the
  // picker chosen with its check box of passport data set to NoIncomeLoad.
  void ImportChosen(const std::function<void(QDialog *)> &Command, bool NoIncomeLoad) {
    User()
        .In("FormI050Job")
        .Press("BitBtnOK")
        .In("FormP050")
        .Then([Command](QDialog *w) {
          Command(w);
          ClickButton(w, "BitBtnCancel");
        })
        .In("Прочитайте ВНИМАТЕЛЬНО!")
        .Answer(mrOK)
        .In("FormPeop")
        .Then([NoIncomeLoad](QDialog *w) {
          static_cast<QCheckBox *>(ChildNamed(w, "CheckBox13"))->setChecked(NoIncomeLoad);
          ClickButton(w, "BitBtnSelectAll");
          ClickButton(w, "BitBtnOK");
        });
  }
  TDocValues NewValues() const { return {"Справки за 2011", Ref, "2011", "", "", "20120210", "1"}; }
};

} // namespace incomecert11a

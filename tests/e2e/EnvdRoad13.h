#pragma once
// The road of the 2012 and 2013 imputed income tax declarations: the fresh installation's kind,
// an organisation, a new document from the register in the kind's plug-in. The user fills the
// sender, adds two pages through the 2013 page editor (an activity 01 with two OKUN codes and a
// Moscow address through the address directory stand-in, an activity 04 in Khimki), computes
// Sections 3 and 1 and saves; then the steps of the later forms' road: opened again, filed,
// printed, checked against the golden file, the kind changed forward.
#include "tests/e2e/EnvdOlderRoad.h"

#include <QPlainTextEdit>

namespace tolm::e2e {

// The 2013 page editor: the activity Code at Place with the OKUN lines Okun, Indicator each
// month, every month worked in full, computed and saved after the address.
inline TScriptedUser::TStep EnvdPage13(const std::string &Code, const std::string &Okun,
                                       const std::string &Place, const std::string &Indicator) {
  return [=](QDialog *d) {
    auto *code = static_cast<QComboBox *>(ChildNamed(d, "ComboBoxR2s010k3"));
    code->setCurrentIndex(code->findText(CpToQt(Code)));
    static_cast<QPlainTextEdit *>(ChildNamed(d, "MemoR2s015k3"))->setPlainText(CpToQt(Okun));
    static_cast<QComboBox *>(ChildNamed(d, "ComboBoxR2s030k3"))->setEditText(CpToQt(Place));
    TypeInto(d, "EditR2s090k3", "1");
    for (const char *month : {"050", "060", "070"}) {
      TypeInto(d, std::string("EditR2s") + month + "k3", Indicator);
      ClickButton(d, std::string("ButtonR2s") + month + "k1");
    }
    ClickButton(d, "ButtonARus");
    for (const char *button : {"BitBtnCalc", "BitBtnOK"})
      ClickButton(d, button);
  };
}

class TEnvdRoad13 : public TEnvdOlderRoad {
protected:
  // Year: the declaration's, typed over the kind's when they differ.
  TEnvdRoad13(std::string ModuleOf, std::string FolderOf, std::string YearOf)
      : TEnvdOlderRoad(std::move(ModuleOf), std::move(FolderOf), std::move(YearOf), false) {}

  void Filled13() {
    ASSERT_NO_FATAL_FAILURE(StartFresh());
    ASSERT_NO_FATAL_FAILURE(StarterKindChoose(Module));
    ASSERT_NO_FATAL_FAILURE(FirmChoose());
    ASSERT_NO_FATAL_FAILURE(DocumentOpen(DocName, [&](TScriptedUser &User) {
      User.In(Window)
          .Then([&](QDialog *f) {
            for (const auto &[name, value] : Sender)
              TypeInto(f, name, value);
            TypeInto(f, "EditKPP", "770735001");
            TypeInto(f, "EditYear", Year);
            EnvdChoose(f, "ComboBoxPeriod", 0);
            TypeInto(f, "EditDate", "20.04." + Year);
            TypeInto(f, "EditNum", "0");
            EnvdChoose(f, "ComboBoxKodPlace", 1); // 214
            for (int k = 0; k < 2; ++k)
              ClickButton(f, "PanelR2LxMasterBitBtnAdd");
            TypeInto(f, "EditR3s030k3", "1000");
            for (const char *button : {"ButtonR3Calc", "ButtonR1Calc", "BitBtnOK"})
              ClickButton(f, button);
          })
          .In("FormStranica")
          .Then(EnvdPage13("01", "012345\n\n016000", "45382000", "1"))
          .In("Адрес в России")
          .Then(EnvdAddress)
          .In("FormStranica")
          .Then(EnvdPage13("04", "", "46783000", "100"))
          .In("Адрес в России")
          .Then([](QDialog *a) {
            TypeInto(a, "EditRegionCode", "50");
            TypeInto(a, "EditCityName", "Химки");
            TypeInto(a, "EditCityAbbr", "г");
            ClickButton(a, "BitBtnOK");
          });
    }));
    ASSERT_FALSE(DocFolder().empty());
    EXPECT_EQ(DocCardField(DocName, "ДД"), Year + "0420");
  }
};

} // namespace tolm::e2e

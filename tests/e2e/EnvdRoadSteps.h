#pragma once
// The steps the imputed income tax declarations' roads share: a field's text, a combo's
// choice and the Section 2 page editor filled.
#include "tests/e2e/RoadFixture.h"

#include <QComboBox>
#include <QLineEdit>

namespace tolm::e2e {

inline std::string EnvdText(QWidget *w, const char *Name) {
  return QtToCp(static_cast<QLineEdit *>(ChildNamed(w, Name))->text());
}

inline void EnvdChoose(QWidget *w, const char *Combo, int Index) {
  static_cast<QComboBox *>(ChildNamed(w, Combo))->setCurrentIndex(Index);
}

// The page editor: activity 01 at OKTMO, one worker a month, Days2 days of activity in the
// second month (empty: the whole month), computed and saved; without Rate the page has no line
// 105 (the 2015 form).
inline TScriptedUser::TStep EnvdPage(const std::string &Oktmo, const std::string &Days2,
                                     bool Address, bool Rate = true) {
  return [=](QDialog *d) {
    EnvdChoose(d, "ComboBoxR2s010k3", 0);
    static_cast<QComboBox *>(ChildNamed(d, "ComboBoxR2s030k3"))->setEditText(CpToQt(Oktmo));
    TypeInto(d, "EditR2s060k3", "1");
    for (const char *name : {"EditR2s070k2", "EditR2s080k2", "EditR2s090k2"})
      TypeInto(d, name, "1");
    TypeInto(d, "EditR2s080day", Days2);
    if (Address)
      ClickButton(d, "ButtonARus");
    for (const char *button : {"BitBtnCalc", "ButtonR2s105k2", "ButtonR2s110k2", "BitBtnOK"})
      if (Rate || std::string(button) != "ButtonR2s105k2")
        ClickButton(d, button);
  };
}

// The address directory stand-in's window: a Moscow street address, taken.
inline void EnvdAddress(QDialog *a) {
  TypeInto(a, "EditIndex", "101000");
  TypeInto(a, "EditRegionCode", "77");
  TypeInto(a, "EditStreetName", "Тверская");
  TypeInto(a, "EditStreetAbbr", "ул");
  TypeInto(a, "EditHouse", "7");
  ClickButton(a, "BitBtnOK");
}

} // namespace tolm::e2e

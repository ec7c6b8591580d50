// The Section 2 page editor of the 2015-2018 forms, as the 2017 form builds it: its check
// counts the OKTMO code as typed, blanks included, and the page keeps the code so.
#include "forms/envd/common/Stranica.h"
#include "forms/envd/ImputedDecl17a/Edition.h"
#include "forms/envd/common/LineDialog.h"
#include "framework/ui/LxMsg.h"
#include "testkit/ScriptedUser.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace envd {
namespace {

TEST(FormStranica, OktmoCountedAsTyped) {
  LxMsgInstall();
  TScriptedUser &user = TScriptedUser::Get();
  const struct {
    const char *Typed;
    const char *Asked; // the box's text; empty: none
    bool Saved;        // "Оставить так" wherever the box offers it
  } rows[] = {
      {"45382000", "", true},
      {"45382000 ",
       "\r\"Код ОКТМО\" должен состоять из 8 или 11 знаков,\rа указано: \"45382000 \"!\r", true},
      {"   ", "\r\"Код ОКТМО\" должен состоять из 8 или 11 знаков,\rа указано: \"   \"!\r", true},
      {"", "\rНе указан \"Код ОКТМО\"\r", false},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(std::string("\"") + r.Typed + "\"");
    user.Reset();
    TFormStranica page(nullptr, imputeddecl17a::Declaration.Page);
    page.ComboBoxR2s010k3->setCurrentIndex(0);
    ComboTextSet(page.ComboBoxR2s030k3, r.Typed);
    std::string asked;
    user.In("FormStranica").Then([](QDialog *D) {
      ClickButton(D, "BitBtnOK");
      // A page the check keeps open is left with "Отменить".
      if (D->result() == 0)
        ClickButton(D, "BitBtnCancel");
    });
    if (*r.Asked)
      user.In("Внимание!").Then([&asked](QDialog *B) {
        asked = BoxText(B);
        B->done(mrCancel); // "Оставить так", or the single "Вернуться"
      });
    EXPECT_EQ(page.Execute(), r.Saved);
    EXPECT_EQ(asked, r.Asked);
    EXPECT_EQ(user.Pending(), 0u);
    EXPECT_EQ(page.Page()[pvOktmo], r.Typed);
  }
  user.Reset();
}

} // namespace
} // namespace envd

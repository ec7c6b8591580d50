// The Section 1 line dialog of both generations: the 2015-2018 forms check their OKTMO code and
// show the sum in upper case, the 2012 and 2013 forms name the code OKATO and save the line as
// typed.
#include "forms/envd/common/Small.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace envd {
namespace {

TEST(FormSmall, TheCodeByEdition) {
  LxMsgInstall();
  TScriptedUser &user = TScriptedUser::Get();
  const struct {
    const TSmallEdition &Edition;
    const char *Label;
    bool EmptySaved, ShortSaved;
    const char *Typed;
  } rows[] = {{SmallOktmo, "Код ОКТМО", false, false, "1E"},
              {SmallOf2013, "Код ОКАТО", true, true, "1e"}};
  for (const auto &r : rows) {
    SCOPED_TRACE(r.Label);
    user.Reset();
    user.Captions.clear();
    TFormSmall d(nullptr, r.Edition);
    EXPECT_EQ(QtToCp(d.findChild<QLabel *>(QStringLiteral("LabelR1s020k3"))->text()), r.Label);
    // The later forms show the sum in upper case as it is typed.
    QTest::keyClicks(d.EditR1s030k3, QStringLiteral("1e"));
    EXPECT_EQ(QtToCp(d.EditR1s030k3->text()), r.Typed);
    if (!r.EmptySaved)
      user.In("Внимание!").Answer(mrOK);
    EXPECT_EQ(d.Validate(), r.EmptySaved);
    // Seven characters: the later forms ask, "Вернуться" keeps the dialog.
    d.LineSet({"4570100", "12"});
    if (!r.ShortSaved)
      user.In("Внимание!").Answer(mrOK);
    EXPECT_EQ(d.Validate(), r.ShortSaved);
    EXPECT_EQ(user.Pending(), 0u);
    EXPECT_EQ(user.Captions.size(), r.EmptySaved ? 0u : 2u);
    user.In("FormSmall").Press("BitBtnOK");
    if (!r.ShortSaved)
      user.In("Внимание!").Answer(mrCancel); // "Оставить так"
    EXPECT_TRUE(d.Execute());
    EXPECT_EQ(d.Line(), (TSection1Line{"4570100", "12"}));
  }
  user.Reset();
}

// The check counts the code as typed, blanks included, and the list gets both texts so: eight
// characters with a blank pass, a code of blanks alone is asked about, not missing.
TEST(FormSmall, TextsAsTyped) {
  LxMsgInstall();
  TScriptedUser &user = TScriptedUser::Get();
  user.Reset();
  user.Captions.clear();
  TFormSmall d(nullptr, SmallOktmo);
  d.LineSet({" 4570100", " 12 "});
  EXPECT_TRUE(d.Validate());
  EXPECT_TRUE(user.Captions.empty());
  EXPECT_EQ(d.Line(), (TSection1Line{" 4570100", " 12 "}));
  std::string asked;
  d.LineSet({"   ", ""});
  user.In("Внимание!").Then([&asked](QDialog *B) {
    asked = BoxText(B);
    B->done(mrCancel); // "Оставить так"
  });
  EXPECT_TRUE(d.Validate());
  EXPECT_EQ(asked, "\r\"Код ОКТМО\" должен состоять из 8 или 11 знаков,\rа указано: \"   \"!\r");
  EXPECT_EQ(user.Pending(), 0u);
  user.Reset();
}

// The line dialog opens centred on the screen, wherever the declaration that owns it stands.
TEST(FormSmall, OpensCentredOnTheScreen) {
  TScriptedUser &user = TScriptedUser::Get();
  user.Reset();
  QWidget owner;
  owner.setGeometry(0, 0, 320, 200);
  owner.show();
  TFormSmall d(&owner);
  QPoint centre, screen = QGuiApplication::primaryScreen()->geometry().center();
  user.In("FormSmall").Then([&](QDialog *D) {
    centre = D->frameGeometry().center();
    D->reject();
  });
  EXPECT_FALSE(d.Execute());
  EXPECT_LE((centre - screen).manhattanLength(), 8);
  user.Reset();
}

} // namespace
} // namespace envd

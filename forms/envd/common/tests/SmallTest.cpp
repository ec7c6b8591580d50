// The Section 1 line dialog of both generations: the 2015-2018 forms check their OKTMO code, the
// 2012 and 2013 forms name the code OKATO and save the line as typed.
#include "forms/envd/common/Small.h"
#include "framework/ui/LxMsg.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QComboBox>
#include <QLabel>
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
  } rows[] = {{SmallOktmo, "Код ОКТМО", false, false}, {SmallOf2013, "Код ОКАТО", true, true}};
  for (const auto &r : rows) {
    SCOPED_TRACE(r.Label);
    user.Reset();
    user.Captions.clear();
    TFormSmall d(nullptr, r.Edition);
    EXPECT_EQ(QtToCp(d.findChild<QLabel *>(QStringLiteral("LabelR1s020k3"))->text()), r.Label);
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

} // namespace
} // namespace envd

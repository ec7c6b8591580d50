// The SZV-6-3 packs register over the legacy one: every pack button on the edit panel with its
// hint where the legacy register keeps the copy and the split at the bottom beside its ADV-6-2
// labels, and "Корр. / Отм." that only says it is not available.
#include "forms/pfr-records/PersRecords63_11a/Lists63.h"
#include "forms/pfr/common/legacy/tests/WindowFixture.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QFrame>
#include <QPushButton>

namespace persrecords63_11a {
namespace {

using pfrlegacy::test::BoxText;
using pfrlegacy::test::TWindowEdition;
using pfrlegacy::test::User;

class RegisterTest : public pfrlegacy::test::WindowTest {
protected:
  TWindowEdition Edition;

  void SetUp() override {
    Edition.Values.ReportYearSet("2012");
    Edition.BooksLoad(true);
  }
};

TEST_F(RegisterTest, ThePackButtonsStandOnTheEditPanelWithTheirHints) {
  TFormKard window(Edition);
  pfrlegacy::TFormKard legacy(Edition);
  const struct {
    QPushButton *Button, *Legacy;
    const char *Hint;
  } buttons[] = {
      {window.BitBtnSave, legacy.BitBtnSave,
       "Сохранить пачку для последующего восстановления в качестве \"корректирующей\" или "
       "\"отменяющей\""},
      {window.BitBtnCopy, legacy.BitBtnCopy, "Копировать в новую пачку"},
      {window.BitBtnSplit200, legacy.BitBtnSplit200,
       "Разделить пачку на несколько. Максимальное количество документов в пачке: 200"},
      {window.BitBtnOpen, legacy.BitBtnOpen, "Открыть папку базы данных"},
  };
  for (const auto &b : buttons) {
    EXPECT_EQ(b.Button->parentWidget(), window.PanelEdit) << b.Hint;
    EXPECT_EQ(QtToCp(b.Button->toolTip()), b.Hint);
    EXPECT_EQ(QtToCp(b.Button->text()), QtToCp(b.Legacy->text())) << b.Hint;
  }
  EXPECT_EQ(legacy.BitBtnCopy->parentWidget(), legacy.PanelResult);
  EXPECT_EQ(legacy.BitBtnSplit200->parentWidget(), legacy.PanelResult);
  EXPECT_EQ(window.LabelPach, nullptr);
  EXPECT_NE(legacy.LabelPach, nullptr);
}

TEST_F(RegisterTest, RestoringASavedPackIsNotAvailable) {
  TFormKard window(Edition);
  window.View->Use->FileNameSet(Edition.PathJob() + "Pachki.LXB");
  std::string box;
  User().In("FormKard").Then([&](QDialog *d) {
    User().In("Сообщение").Then([&](QDialog *b) {
      box = BoxText(b);
      b->done(mrCancel);
    });
    ClickButton(d, "BitBtnRest");
    ClickButton(d, "BitBtnCancel");
  });
  window.ExecuteChoose(true, true, true);
  EXPECT_EQ(box, "\rВременно недоступно!\r");
}

} // namespace
} // namespace persrecords63_11a

// The organisation of an open document and its card's counter, over an organisations card
// file of three cards and a chooser that answers as the catalogue would.
#include "forms/common/OrgChoice.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using kit::TOrgChoice;
using kit::TOrgChosen;
using kit::TOrgCounter;

class TOrgChoiceTest : public testing::TestWithParam<TOrgCounter> {
protected:
  void SetUp() override {
    RecordsAppend(File, {{{"К", "Код"}},
                         {{"К", "0001"}, {"Н", "Ромашка"}},
                         {{"К", "0002"}, {"Н", "Лютик"}, {"В", "3"}, {"З", "3"}},
                         {{"К", "0003"}, {"Н", "Василек"}}});
  }
  // The counter of the parameter on a card; "" when 0.
  std::string Count(const std::string &Code) const {
    TLxBase base;
    base.FileNameSet(File);
    std::string value = "?";
    if (base.BaseOpen()) {
      if (base.RecordGo(1) && base.RecordFind("К", Code) && base.View())
        value = base.FieldGet(Field(), "");
      base.BaseClose();
    }
    return value;
  }
  std::string Field() const { return GetParam() == TOrgCounter::Claim ? "В" : "З"; }
  std::string Other() const { return GetParam() == TOrgCounter::Claim ? "З" : "В"; }
  // A chooser that picks Code (none for an empty one) and tells what it was shown.
  kit::TOrgChooser Picks(const std::string &Code) {
    return [this, Code](const std::string &Caption, std::string &Ref) {
      Shown.push_back(Caption + "|" + Ref);
      if (Code.empty())
        return false;
      Ref = "\\Группа\\" + Code;
      return true;
    };
  }

  TTempFolder Tmp;
  const std::string File = Tmp / "Firm.LXB";
  std::vector<std::string> Shown;
};

TEST_P(TOrgChoiceTest, CountFollowsTheOrganisationWhileOpen) {
  {
    TOrgChoice choice(File, GetParam(), "\\ \\0001");
    EXPECT_EQ(Count("0001"), "");
    choice.Hold();
    EXPECT_EQ(Count("0001"), "1");
    EXPECT_EQ(choice.Choose(Picks("0003")), TOrgChosen::Other);
    EXPECT_EQ(Shown, (std::vector<std::string>{"ТОЛМ-Справочник организаций|\\ \\0001"}));
    EXPECT_EQ(choice.Ref(), "\\Группа\\0003");
    EXPECT_EQ(choice.Code(), "0003");
    EXPECT_EQ(Count("0001"), "");
    EXPECT_EQ(Count("0003"), "1");
    // The same card again and a cancelled chooser change nothing.
    EXPECT_EQ(choice.Choose(Picks("0003")), TOrgChosen::Same);
    EXPECT_EQ(choice.Choose(Picks("")), TOrgChosen::None);
    EXPECT_EQ(Count("0003"), "1");
    // A card that others count too: one more and one less.
    EXPECT_EQ(choice.Choose(Picks("0002")), TOrgChosen::Other);
    EXPECT_EQ(Count("0002"), "4");
    EXPECT_EQ(Count("0003"), "");
    choice.Release();
    EXPECT_EQ(Count("0002"), "3");
  }
  // The other counter is never touched.
  TLxBase base;
  base.FileNameSet(File);
  ASSERT_TRUE(base.BaseOpen());
  ASSERT_TRUE(base.RecordGo(1) && base.RecordFind("К", "0002") && base.View());
  EXPECT_EQ(base.FieldGet(Other(), ""), "3");
  base.BaseClose();
}

TEST_P(TOrgChoiceTest, ClearedAndNewDocuments) {
  TOrgChoice choice(File, GetParam(), "");
  choice.Hold();
  EXPECT_FALSE(choice.Counted());
  EXPECT_EQ(choice.Choose(Picks("0001")), TOrgChosen::Other);
  EXPECT_EQ(Shown, (std::vector<std::string>{"ТОЛМ-Справочник организаций|\\ \\"}));
  EXPECT_EQ(Count("0001"), "1");
  EXPECT_TRUE(choice.Clear());
  EXPECT_EQ(choice.Ref(), "");
  EXPECT_EQ(Count("0001"), "");
  // Before the window opens a choice moves nothing; the destructor releases what is held.
  {
    TOrgChoice closed(File, GetParam(), "\\ \\0001");
    EXPECT_EQ(closed.Choose(Picks("0003")), TOrgChosen::Other);
    EXPECT_EQ(Count("0003"), "");
    closed.Hold();
    EXPECT_EQ(Count("0003"), "1");
  }
  EXPECT_EQ(Count("0003"), "");
}

// A move that cannot be written keeps the organisation and the counts as they were.
TEST_P(TOrgChoiceTest, FailedMoveLeavesTheOrganisation) {
  TOrgChoice choice(File, GetParam(), "\\ \\0001");
  choice.Hold();
  {
    TScriptedPrompt prompt;
    for (int i = 0; i < 12; ++i)
      prompt.Then([](const TPromptCall &) { return mrAbort; });
    TLxBase holder; // another user holds the card file
    holder.FileNameSet(File);
    ASSERT_TRUE(holder.BaseOpen());
    EXPECT_EQ(choice.Choose(Picks("0003")), TOrgChosen::None);
    EXPECT_FALSE(choice.Clear());
    holder.BaseClose();
    EXPECT_NE(prompt.Seen().find("Ошибка изменения счетчиков!"), std::string::npos);
  }
  EXPECT_EQ(choice.Ref(), "\\ \\0001");
  EXPECT_EQ(Count("0001"), "1");
  EXPECT_EQ(Count("0003"), "");
  // A card the file lacks: the count stays on the old card.
  {
    TScriptedPrompt prompt;
    for (int i = 0; i < 4; ++i)
      prompt.Then([](const TPromptCall &) { return mrAbort; });
    EXPECT_EQ(choice.Choose(Picks("0099")), TOrgChosen::None);
    EXPECT_NE(prompt.Seen().find("Нет карточки!"), std::string::npos);
  }
  EXPECT_EQ(choice.Ref(), "\\ \\0001");
  EXPECT_EQ(Count("0001"), "1");
  choice.Release();
  EXPECT_EQ(Count("0001"), "");
}

// The refresh question comes only for the organisation already chosen.
TEST_P(TOrgChoiceTest, RefreshQuestionForTheSameOrganisation) {
  TOrgChoice choice(File, GetParam(), "\\ \\0001");
  choice.Hold();
  TScriptedPrompt prompt;
  prompt.Answer(mrOK).Answer(mrCancel);
  EXPECT_EQ(choice.ChooseRefresh(Picks("0001")), kit::TOrgRefresh::Full);
  EXPECT_EQ(choice.ChooseRefresh(Picks("0001")), kit::TOrgRefresh::Partial);
  ASSERT_EQ(prompt.Calls.size(), 2u);
  EXPECT_EQ(prompt.Calls[0].Caption, "Внимание");
  EXPECT_EQ(prompt.Calls[0].Button1, "Обновить");
  EXPECT_EQ(prompt.Calls[0].Button2, "Не обновлять");
  EXPECT_EQ(prompt.Calls[0].Text.rfind("\rОбновить информацию об организации в документе?\r", 0),
            0u);
  // Another organisation and a cancelled chooser ask nothing.
  EXPECT_EQ(choice.ChooseRefresh(Picks("0003")), kit::TOrgRefresh::Full);
  EXPECT_EQ(choice.ChooseRefresh(Picks("")), kit::TOrgRefresh::None);
  EXPECT_EQ(prompt.Calls.size(), 2u);
  EXPECT_EQ(Count("0001"), "");
  EXPECT_EQ(Count("0003"), "1");
}

INSTANTIATE_TEST_SUITE_P(Counters, TOrgChoiceTest,
                         testing::Values(TOrgCounter::Claim, TOrgCounter::Busy));

} // namespace

namespace {

// The organisation's line: the chooser with its caption, the read-only name, and the small
// clear button beside it, a picture without a caption.
TEST(OrgBarTest, TheClearButtonIsASmallPictureWithoutACaption) {
  QWidget window;
  auto *layout = new QVBoxLayout(&window);
  const kit::TOrgBar bar = kit::OrgBarMake(&window, layout, "Организаци&я");
  window.show();
  EXPECT_EQ(QtToCp(bar.Choose->text()), "Организаци&я");
  EXPECT_TRUE(bar.Edit->isReadOnly());
  EXPECT_EQ(bar.Clear->objectName(), QStringLiteral("BitBtnFirmClear"));
  EXPECT_TRUE(bar.Clear->text().isEmpty());
  EXPECT_FALSE(bar.Clear->icon().isNull());
  EXPECT_EQ(bar.Clear->width(), bar.Clear->height());
  EXPECT_LT(bar.Clear->width(), bar.Choose->width() / 2);
}

} // namespace

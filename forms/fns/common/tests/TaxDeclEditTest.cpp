// The edit cycle of a declaration window: a save writes while the window is open and a
// failed one keeps it with its values; changes are not dropped without the question; the
// activation actions run once, not again when a dialog the window opened closes.
#include "forms/fns/common/TaxDeclEdit.h"
#include "forms/common/OrgChoice.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxMsg.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "testkit/ScriptedUser.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class TDeclWindow : public fns::TTaxDeclEdit {
public:
  TDeclWindow() {
    setObjectName(QStringLiteral("FormDecl"));
    auto *bar = new QHBoxLayout(this);
    Edit = new QLineEdit(this);
    Edit->setObjectName(QStringLiteral("EditValue"));
    bar->addWidget(Edit);
    BitBtnOK = LxButtonAdd(this, bar, "BitBtnOK", "Сохранить");
    BitBtnCancel = LxButtonAdd(this, bar, "BitBtnCancel", "Отменить");
    connect(BitBtnOK, &QPushButton::clicked, this, [this] { SaveClick(); });
    connect(BitBtnCancel, &QPushButton::clicked, this, [this] { CancelClick(); });
    connect(Edit, &QLineEdit::textChanged, this, [this] { ModifiedSet(); });
    OnCheck = [this] { return Checks++ >= CheckFails; };
    OnSave = [this] {
      Saves.push_back(TextOf(Edit) + (isVisible() ? " open" : " closed"));
      return Saves.size() > SaveFails;
    };
    OnFirstActivate = [this] {
      ++Activations;
      LoadingBegin();
      TextSet(Edit, "loaded");
      LoadingEnd();
    };
  }
  QLineEdit *Edit;
  int Checks = 0, CheckFails = 0, Activations = 0;
  size_t SaveFails = 0;
  std::vector<std::string> Saves;
};

struct TaxDeclEditTest : ::testing::Test {
  // The questions are the real message boxes.
  TaxDeclEditTest() { LxMsgInstall(); }
  kit::TOrgChoice Firm{"", kit::TOrgCounter::Claim, ""};
  TDeclWindow W;
  TScriptedUser &User = TScriptedUser::Get();
};

TEST_F(TaxDeclEditTest, SaveWritesWhileOpenAndAFailedWriteKeepsTheWindow) {
  W.SaveFails = 1;
  User.In("FormDecl").Then([](QDialog *D) {
    TypeInto(D, "EditValue", "first");
    ClickButton(D, "BitBtnOK"); // the write fails: the window stays with its value
    EXPECT_TRUE(D->isVisible());
    ClickButton(D, "BitBtnOK");
  });
  EXPECT_TRUE(W.EditRun(Firm));
  EXPECT_EQ(W.Saves, (std::vector<std::string>{"first open", "first open"}));
  EXPECT_FALSE(W.Modified);
  EXPECT_EQ(User.Pending(), 0u);
}

TEST_F(TaxDeclEditTest, AFailedCheckNeitherWritesNorCloses) {
  W.CheckFails = 1;
  User.In("FormDecl").Then([](QDialog *D) {
    ClickButton(D, "BitBtnOK");
    EXPECT_TRUE(D->isVisible());
    ClickButton(D, "BitBtnCancel");
  });
  EXPECT_FALSE(W.EditRun(Firm));
  EXPECT_TRUE(W.Saves.empty());
}

// A dialog opened by the window and closed again activates it anew: the mark of an edit made
// before stays, and Cancel asks.
TEST_F(TaxDeclEditTest, ChangesSurviveAChildDialogAndCancelAsks) {
  User.In("FormDecl").Then([](QDialog *D) {
    EXPECT_EQ(TextOf(static_cast<QLineEdit *>(ChildNamed(D, "EditValue"))), "loaded");
    TypeInto(D, "EditValue", "typed");
    QDialog child(D);
    child.setObjectName(QStringLiteral("FormChild"));
    UiModalShow(&child);
    ClickButton(D, "BitBtnCancel"); // asks: back to the window
    EXPECT_TRUE(D->isVisible());
    ClickButton(D, "BitBtnCancel"); // asks again: drop the changes
  });
  User.In("FormChild").Answer(mrOK).In("Внимание!").Answer(mrOK).In("Внимание!").Answer(mrCancel);
  EXPECT_FALSE(W.EditRun(Firm));
  EXPECT_EQ(W.Activations, 1);
  EXPECT_TRUE(W.Saves.empty());
  EXPECT_EQ(User.Pending(), 0u);
}

TEST_F(TaxDeclEditTest, NoQuestionWithoutChanges) {
  User.In("FormDecl").Press("BitBtnCancel");
  EXPECT_FALSE(W.EditRun(Firm));
  EXPECT_EQ(User.Pending(), 0u);
}

} // namespace

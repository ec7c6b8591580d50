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

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <functional>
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

// The usual bar: "Ф&айл" at the left, "Сохранить" and "Отменить" where the place rule puts them
// at the right edge, placed again when the window is resized.
class TBarWindow : public fns::TTaxDeclEdit {
public:
  TBarWindow() {
    setObjectName(QStringLiteral("FormBar"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLineEdit(this));
    Bar = new QHBoxLayout;
    layout->addLayout(Bar);
    DeclBarMake(Bar, [] {});
  }
  QHBoxLayout *Bar;
};

TEST_F(TaxDeclEditTest, SaveAndCancelStandAtTheRightEdgeByTheirRule) {
  struct TCase {
    const fns::TDeclButtonsPlace *Place;
    const char *Name;
    // The width of the two and the left edges of "Сохранить" and "Отменить" from the bar's.
    std::function<std::array<int, 3>(int Bar, int File)> Expected;
  };
  const TCase cases[] = {
      {&fns::DeclButtonsByFile, "by the file button",
       [](int Bar, int File) {
         const int w = std::min(100, (Bar - File - 28) / 3);
         return std::array{w, Bar - 8 - w - 4 - w, Bar - 8 - w};
       }},
      {&fns::DeclButtonsHalves, "halves",
       [](int Bar, int) {
         const int w = std::min((Bar - 24) / 2, 110);
         return std::array{w, Bar - 2 * w - 16, Bar - w - 8};
       }},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TBarWindow w;
    w.ButtonsPlaceSet(*c.Place);
    std::vector<std::array<int, 3>> seen, expected;
    User.In("FormBar").Then([&](QDialog *D) {
      for (int width : {800, 260}) {
        D->resize(width, D->height());
        QApplication::processEvents();
        const QRect bar = w.Bar->geometry();
        const QRect file = D->findChild<QPushButton *>(QStringLiteral("BitBtnFile"))->geometry();
        const QRect ok = w.BitBtnOK->geometry(), cancel = w.BitBtnCancel->geometry();
        EXPECT_EQ(ok.width(), cancel.width());
        EXPECT_EQ(ok.top(), file.top());
        EXPECT_EQ(cancel.height(), file.height());
        seen.push_back({cancel.width(), ok.left() - bar.left(), cancel.left() - bar.left()});
        expected.push_back(c.Expected(bar.width(), file.width()));
      }
      ClickButton(D, "BitBtnCancel");
    });
    EXPECT_FALSE(w.EditRun(Firm));
    EXPECT_EQ(seen, expected);
    ASSERT_EQ(seen.size(), 2u);
    // The narrow window gives them less than their widest.
    EXPECT_LT(seen[1][0], seen[0][0]);
  }
}

} // namespace

#include "platform/os/Cp1251.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

TEST(UiText, RoundTripsEveryByte) {
  std::string all;
  for (int b = 0; b < 256; ++b)
    all += static_cast<char>(b);
  QString q = CpToQt(all);
  ASSERT_EQ(q.size(), 256);
  EXPECT_EQ(QtToCp(q), all);
  EXPECT_EQ(q.toUtf8().toStdString(), Utf8OfCp1251(all));
  EXPECT_EQ(CpToQt("Внимание!"), QString::fromUtf8(u8"Внимание!"));
  EXPECT_EQ(QtToCp(QString::fromUtf8(u8"Ёлка №5 ") + QChar(0x4E2D)), "Ёлка №5 ?");
}

// A small card dialog as the suite's windows are built: named controls, modal results.
class TCardDialog : public QDialog {
public:
  TCardDialog() {
    setWindowTitle(CpToQt("Организация"));
    auto *lay = new QVBoxLayout(this);
    Edit = new QLineEdit(this);
    Edit->setObjectName(QStringLiteral("EditINN"));
    auto *ok = new QPushButton(CpToQt("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtnOK"));
    auto *cancel = new QPushButton(CpToQt("Отмена"), this);
    cancel->setObjectName(QStringLiteral("BitBtnCancel"));
    lay->addWidget(Edit);
    lay->addWidget(ok);
    lay->addWidget(cancel);
    connect(ok, &QPushButton::clicked, this, [this] { done(mrOK); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
  }
  QLineEdit *Edit;
};

TEST(UiModal, ScriptedUserTypesAndPresses) {
  auto &user = TScriptedUser::Get();
  user.Reset();
  user.Then([](QDialog *d) {
    EXPECT_TRUE(d->isVisible());
    TypeInto(d, "EditINN", "7707083893");
    ClickButton(d, "BitBtnOK");
  });
  TCardDialog dlg;
  EXPECT_EQ(UiModalShow(&dlg), mrOK);
  EXPECT_EQ(QtToCp(dlg.Edit->text()), "7707083893");
  user.Press("BitBtnCancel");
  EXPECT_EQ(UiModalShow(&dlg), mrCancel);
  EXPECT_EQ(user.Captions, (std::vector<std::string>{"Организация", "Организация"}));
  EXPECT_EQ(user.Pending(), 0u);
}

TEST(UiModal, AWindowLeftToItsTimerClosesByItself) {
  auto &user = TScriptedUser::Get();
  user.Reset();
  user.Wait();
  TCardDialog dlg;
  QTimer::singleShot(50, &dlg, [&dlg] { dlg.done(mrRetry); });
  EXPECT_EQ(UiModalShow(&dlg), mrRetry);
}

TEST(UiApp, ModulesShareTheHostApplication) {
  QApplication *app = UiAppEnsure();
  EXPECT_EQ(app, QCoreApplication::instance());
  // The prompt seam's message pump is the application's.
  bool ran = false;
  QTimer::singleShot(0, [&ran] { ran = true; });
  ProcessMessages();
  EXPECT_TRUE(ran);
}

} // namespace

#include "platform/os/Cp1251.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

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

// A box without an owner gives the window that asked its activation back as it closes, with the
// focus where that window left it, whether the scripted user or the box's own loop closes it and
// whether the box deletes itself on closing.
TEST(UiModal, TheWindowThatAskedIsActiveAgainAfterABoxWithoutOwner) {
  auto &user = TScriptedUser::Get();
  QWidget window;
  auto *rows = new QVBoxLayout(&window);
  auto *first = new QLineEdit;
  auto *second = new QLineEdit;
  rows->addWidget(first);
  rows->addWidget(second);
  window.show();
  window.activateWindow();
  second->setFocus();
  QCoreApplication::processEvents();
  ASSERT_TRUE(window.isActiveWindow());
  const std::function<int()> roads[] = {
      [&] {
        user.Reset();
        user.Press("BitBtnOK");
        TCardDialog box;
        return UiModalShow(&box);
      },
      [&] {
        user.Reset();
        user.Wait();
        TCardDialog box;
        QTimer::singleShot(50, &box, [&box] { box.done(mrOK); });
        return UiModalShow(&box);
      },
      [&] {
        user.Reset();
        user.Wait();
        auto *box = new TCardDialog;
        box->setAttribute(Qt::WA_DeleteOnClose);
        QTimer::singleShot(50, box, [box] { box->done(mrOK); });
        return UiModalShow(box);
      },
  };
  for (size_t road = 0; road < std::size(roads); ++road) {
    EXPECT_EQ(roads[road](), mrOK) << road;
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isActiveWindow()) << road;
    EXPECT_EQ(QApplication::focusWidget(), second) << road;
  }
}

// A window that asks to be maximised covers the screen before it shows, so that it does so
// where no window manager maximises it; one that does not ask keeps its size.
TEST(UiModal, AMaximisedWindowCoversTheScreenBeforeItShows) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  TCardDialog maximised;
  maximised.resize(300, 200);
  maximised.setWindowState(Qt::WindowMaximized);
  UiMaximisedFit(&maximised);
  EXPECT_FALSE(maximised.isVisible());
  EXPECT_EQ(maximised.geometry(), screen);
  EXPECT_TRUE(maximised.isMaximized()); // a window manager still maximises it
  TCardDialog plain;
  plain.resize(300, 200);
  UiMaximisedFit(&plain);
  EXPECT_EQ(plain.size(), QSize(300, 200));
  // On the screen already: left where it stands.
  plain.show();
  plain.setWindowState(Qt::WindowMaximized);
  const QRect shown = plain.geometry();
  UiMaximisedFit(&plain);
  EXPECT_EQ(plain.geometry(), shown);
  TCardDialog modeless;
  modeless.resize(300, 200);
  UiShowMaximised(&modeless);
  EXPECT_TRUE(modeless.isVisible());
  EXPECT_TRUE(modeless.isMaximized());
  EXPECT_EQ(modeless.normalGeometry(), screen); // what shows where nothing maximises it
}

// A wheel turned over a list, number or date control that has no focus leaves the value and
// passes the wheel on (unaccepted) to the window beneath: the 4-FSS period "03" must not become
// "12" under a scroll.
TEST(UiApp, WheelChangesListNumberAndDateOnlyWithFocus) {
  QWidget window;
  auto *rows = new QVBoxLayout(&window);
  // The field the window opens with in focus.
  rows->addWidget(new QLineEdit);
  auto *period = new QComboBox;
  for (int m = 1; m <= 12; ++m)
    period->addItem(QString::asprintf("%02d", m));
  period->setCurrentIndex(2);
  auto *number = new QSpinBox;
  number->setValue(5);
  auto *date = new QDateEdit(QDate(2011, 3, 15));
  const std::initializer_list<QWidget *> controls{period, number, date};
  for (QWidget *w : controls)
    rows->addWidget(w);
  window.show();
  window.activateWindow();
  QCoreApplication::processEvents();
  const auto wheel = [](QWidget *w, int delta) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent event(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &event);
    return event.isAccepted();
  };
  const auto values = [&] {
    return std::make_tuple(period->currentText(), number->value(), date->date());
  };
  const auto before = values();
  for (QWidget *w : controls) {
    ASSERT_FALSE(w->hasFocus()) << w->metaObject()->className();
    EXPECT_FALSE(wheel(w, -120)) << w->metaObject()->className();
    EXPECT_EQ(values(), before) << w->metaObject()->className();
  }
  // With the focus each takes the wheel as before.
  for (QWidget *w : controls) {
    w->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->hasFocus()) << w->metaObject()->className();
    EXPECT_TRUE(wheel(w, 120)) << w->metaObject()->className();
  }
  EXPECT_EQ(period->currentText(), QStringLiteral("02"));
  EXPECT_EQ(number->value(), 6);
  EXPECT_NE(date->date(), QDate(2011, 3, 15));
}

// The wheel as the window system delivers it: on this road the application gives the focus
// by the wheel before any filter sees the event.
TEST(UiApp, AWheelFromTheWindowSystemScrollsThePagePastListNumberAndDateControls) {
  QWidget window;
  window.resize(320, 200);
  auto *outer = new QVBoxLayout(&window);
  auto *first = new QLineEdit; // the field the window opens with in focus
  outer->addWidget(first);
  auto *area = new QScrollArea;
  outer->addWidget(area);
  auto *page = new QWidget;
  auto *rows = new QVBoxLayout(page);
  auto *place = new QComboBox;
  for (int code = 210; code <= 220; ++code)
    place->addItem(QString::number(code));
  place->setCurrentIndex(4);
  auto *status = new QComboBox;
  status->setEditable(true);
  status->addItems({QStringLiteral("1"), QStringLiteral("2")});
  auto *number = new QSpinBox;
  number->setValue(5);
  auto *date = new QDateEdit(QDate(2011, 3, 15));
  const std::initializer_list<QWidget *> controls{place, status, number, date};
  for (QWidget *w : controls)
    rows->addWidget(w);
  rows->addSpacing(800); // a page longer than its area
  area->setWidget(page);
  window.show();
  first->setFocus();
  QCoreApplication::processEvents();
  ASSERT_TRUE(first->hasFocus());
  QScrollBar *bar = area->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  const auto values = [&] {
    return std::make_tuple(place->currentText(), status->currentText(), number->value(),
                           date->date());
  };
  const auto before = values();
  for (QWidget *w : controls) {
    const int top = bar->value();
    WheelTurn(w, -120);
    QCoreApplication::processEvents();
    EXPECT_EQ(values(), before) << w->metaObject()->className();
    EXPECT_TRUE(first->hasFocus()) << w->metaObject()->className();
    EXPECT_GT(bar->value(), top) << w->metaObject()->className(); // the page scrolled instead
    bar->setValue(0);
    QCoreApplication::processEvents();
  }
  // A control the user is in takes the wheel.
  place->setFocus();
  QCoreApplication::processEvents();
  WheelTurn(place, -120);
  EXPECT_EQ(place->currentText(), QStringLiteral("215"));
  number->setFocus();
  QCoreApplication::processEvents();
  WheelTurn(number, 120);
  EXPECT_EQ(number->value(), 6);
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

// Qt's own file dialog, as a module shows it for "Сохранить как", speaks Russian.
TEST(UiApp, QtsOwnDialogsSpeakRussian) {
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  const auto russian = [](const QString &text) {
    return !text.isEmpty() && text.at(0).script() == QChar::Script_Cyrillic;
  };
  auto *buttons = dialog.findChild<QDialogButtonBox *>();
  ASSERT_NE(buttons, nullptr);
  for (auto button : {QDialogButtonBox::Save, QDialogButtonBox::Cancel}) {
    ASSERT_NE(buttons->button(button), nullptr);
    const QString text = buttons->button(button)->text().remove(QLatin1Char('&'));
    EXPECT_TRUE(russian(text)) << text.toStdString();
  }
  for (const char *name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
    auto *label = dialog.findChild<QLabel *>(QString::fromLatin1(name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_TRUE(russian(label->text().remove(QLatin1Char('&')))) << label->text().toStdString();
  }
}

// A caption's "&" letter shows underlined and takes the focus to the control the label stands
// before: beside it in a grid, next in a row, or the field of a form row.
TEST(UiApp, LabelsWithAMnemonicGetTheControlTheyLabel) {
  QDialog dialog;
  auto *grid = new QGridLayout;
  auto *month = new QLabel(CpToQt("&6. Месяц"), &dialog);
  auto *combo = new QComboBox(&dialog);
  grid->addWidget(month, 0, 0);
  grid->addWidget(combo, 0, 1);
  auto *sum = new QLabel(CpToQt("&3. Сумма"), &dialog);
  auto *sumEdit = new QLineEdit(&dialog);
  grid->addWidget(sum, 1, 0);
  grid->addWidget(sumEdit, 2, 0); // below it, the cell beside it empty
  auto *row = new QHBoxLayout;
  auto *name = new QLabel(CpToQt("&Имя"), &dialog);
  auto *nameEdit = new QLineEdit(&dialog);
  row->addWidget(name);
  row->addWidget(nameEdit);
  auto *form = new QFormLayout;
  auto *code = new QLabel(CpToQt("К&од"), &dialog);
  auto *codeEdit = new QLineEdit(&dialog);
  form->addRow(code, codeEdit);
  // No mnemonic: a doubled "&", a blank after it; none before a plain label.
  auto *plain = new QLabel(CpToQt("Рога && Копыта"), &dialog);
  auto *blank = new QLabel(CpToQt("A & B"), &dialog);
  auto *plainEdit = new QLineEdit(&dialog);
  auto *tail = new QHBoxLayout;
  tail->addWidget(plain);
  tail->addWidget(blank);
  tail->addWidget(plainEdit);
  auto *lay = new QVBoxLayout(&dialog);
  for (QLayout *l : {static_cast<QLayout *>(grid), static_cast<QLayout *>(row),
                     static_cast<QLayout *>(form), static_cast<QLayout *>(tail)})
    lay->addLayout(l);
  dialog.show();
  EXPECT_EQ(month->buddy(), combo);
  EXPECT_EQ(sum->buddy(), sumEdit);
  EXPECT_EQ(name->buddy(), nameEdit);
  EXPECT_EQ(code->buddy(), codeEdit);
  EXPECT_EQ(plain->buddy(), nullptr);
  EXPECT_EQ(blank->buddy(), nullptr);
  // The letter is drawn underlined, not as "&": the picture differs from the text shown plain.
  QLabel shownPlain(CpToQt("&6. Месяц"));
  shownPlain.setTextFormat(Qt::PlainText);
  shownPlain.resize(month->size());
  QLabel withoutMark(CpToQt("6. Месяц"));
  withoutMark.resize(month->size());
  EXPECT_NE(month->grab().toImage(), shownPlain.grab().toImage());
  EXPECT_NE(month->grab().toImage(), withoutMark.grab().toImage());

  // A label placed by its position takes the control made after it.
  QWidget panel;
  auto *placed = new QLabel(CpToQt("&Поиск"), &panel);
  new QLabel(CpToQt("подсказка"), &panel);
  auto *search = new QLineEdit(&panel);
  search->move(0, 20);
  panel.show();
  EXPECT_EQ(placed->buddy(), search);
}

} // namespace

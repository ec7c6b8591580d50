#include "platform/ui/UiApp.h"

#include "platform/prompt/Prompt.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>
#include <vector>

namespace {
void HookPump() {
  ProcessMessagesHandlerSet([] { QCoreApplication::processEvents(); });
}

// Qt's own dialogs (file dialogs, standard buttons) speak the program's language. Only the
// texts: the locale stays as it is, so numbers are read and written as before.
void QtTextsRussian(QApplication *app) {
  auto *translator = new QTranslator(app);
  if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

// A label shows its "&" letter underlined only when it has a buddy. Labels made without one get
// the control they stand before in their layout (beside them, else below), when it takes focus.
QWidget *FocusTaker(QWidget *w) {
  if (!w || w->isWindow())
    return nullptr;
  if (w->focusPolicy() != Qt::NoFocus)
    return w;
  for (QWidget *child : w->findChildren<QWidget *>())
    if (child->focusPolicy() != Qt::NoFocus)
      return child;
  return nullptr;
}

QWidget *WidgetOf(QLayoutItem *item) { return item ? item->widget() : nullptr; }

QWidget *LabelledBy(QLabel *label) {
  QWidget *parent = label->parentWidget();
  QLayout *layout = parent ? parent->layout() : nullptr;
  // The label may sit in a layout nested in the parent's.
  std::vector<QLayout *> open{layout};
  while (!open.empty()) {
    QLayout *l = open.back();
    open.pop_back();
    if (!l)
      continue;
    const int at = l->indexOf(label);
    if (at >= 0) {
      if (auto *grid = qobject_cast<QGridLayout *>(l)) {
        int row, col, rows, cols;
        grid->getItemPosition(at, &row, &col, &rows, &cols);
        if (QWidget *w = FocusTaker(WidgetOf(grid->itemAtPosition(row, col + cols))))
          return w;
        return FocusTaker(WidgetOf(grid->itemAtPosition(row + rows, col)));
      }
      if (auto *form = qobject_cast<QFormLayout *>(l)) {
        int row;
        QFormLayout::ItemRole role;
        form->getItemPosition(at, &row, &role);
        return FocusTaker(WidgetOf(form->itemAt(row, QFormLayout::FieldRole)));
      }
      return FocusTaker(WidgetOf(l->itemAt(at + 1)));
    }
    for (int k = 0; k < l->count(); ++k)
      if (QLayout *inner = l->itemAt(k)->layout())
        open.push_back(inner);
  }
  // A label placed by its position: the control made after it beside it.
  if (!parent || layout)
    return nullptr;
  const QObjectList &siblings = parent->children();
  for (qsizetype k = siblings.indexOf(label) + 1; k < siblings.size(); ++k)
    if (QWidget *w = FocusTaker(qobject_cast<QWidget *>(siblings.at(k))))
      return w;
  return nullptr;
}

bool HasMnemonic(const QString &text) {
  for (qsizetype k = 0; k + 1 < text.size(); ++k)
    if (text.at(k) == QLatin1Char('&')) {
      if (text.at(k + 1) != QLatin1Char('&'))
        return !text.at(k + 1).isSpace();
      ++k;
    }
  return false;
}

class TMnemonicBuddies : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Show)
      if (auto *label = qobject_cast<QLabel *>(watched))
        if (!label->buddy() && label->textFormat() != Qt::RichText && HasMnemonic(label->text()))
          if (QWidget *buddy = LabelledBy(label))
            label->setBuddy(buddy);
    return false;
  }
};

// A list, number or date control takes the wheel only when it has the focus: a wheel turned to
// scroll the window past it must not change its value. The wheel goes on to the control's
// parents, so the window beneath still scrolls. Such controls come with the wheel-focus policy,
// and the application gives a wheel from the window system to such a control as focus before
// any filter sees the wheel: as they are polished they take the focus by click and Tab only.
class TWheelNeedsFocus : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::Wheel && event->type() != QEvent::Polish)
      return false;
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || !(qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w)))
      return false;
    if (event->type() == QEvent::Polish) {
      if (w->focusPolicy() == Qt::WheelFocus)
        w->setFocusPolicy(Qt::StrongFocus);
      return false;
    }
    if (w->hasFocus())
      return false;
    event->ignore();
    return true;
  }
};

void Started(QApplication *app) {
  QtTextsRussian(app);
  app->installEventFilter(new TMnemonicBuddies(app));
  app->installEventFilter(new TWheelNeedsFocus(app));
  HookPump();
}
} // namespace

QApplication *UiAppStart(int &argc, char **argv) {
  if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance())) {
    HookPump();
    return app;
  }
  auto *app = new QApplication(argc, argv);
  Started(app);
  return app;
}

QApplication *UiAppEnsure() {
  if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance())) {
    HookPump();
    return app;
  }
  // A caller without any window system gets windows that are never shown on a screen.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "Tolm";
  static char *argv[] = {name, nullptr};
  auto *app = new QApplication(argc, argv);
  Started(app);
  return app;
}

// Where a row dialog's result buttons stand once it is shown: the gap between "Отменить" and
// the bottom panel's right edge, and between "Сохранить" and "Отменить".
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPushButton>

#include <utility>

namespace pfr {

inline std::pair<int, int> ButtonGapsOf(QDialog &D) {
  D.resize(800, 600);
  D.show();
  QCoreApplication::processEvents();
  auto *ok = D.findChild<QPushButton *>(QStringLiteral("BitBtnOK"));
  auto *cancel = D.findChild<QPushButton *>(QStringLiteral("BitBtnCancel"));
  const std::pair<int, int> gaps = {cancel->parentWidget()->width() - cancel->geometry().right() -
                                        1,
                                    cancel->geometry().left() - ok->geometry().right() - 1};
  D.hide();
  return gaps;
}

} // namespace pfr

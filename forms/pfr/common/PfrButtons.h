#pragma once
// The bottom row of the pension fund's report windows: "Печать", "Файл" and the next-period
// button at the left, "Сохранить" and "Отменить" at the right, each with its hint. The window
// connects them.
class QBoxLayout;
class QPushButton;
class QWidget;

namespace pfr {

struct TPfrBottomButtons {
  QPushButton *Print = nullptr, *File = nullptr, *Next = nullptr, *OK = nullptr, *Cancel = nullptr;
};

// The windows name and caption their next-period button each in their own way.
TPfrBottomButtons PfrBottomButtonsAdd(QWidget *Owner, QBoxLayout *Row, const char *NextName,
                                      const char *NextCaption);

} // namespace pfr

/*
 * Creates the five bottom buttons in their order from left to right and returns pointers to them
 * for the window to connect.
 */
#include "forms/pfr/common/PfrButtons.h"

#include "framework/ui/LxForm.h"

#include <QBoxLayout>

namespace pfr {

TPfrBottomButtons PfrBottomButtonsAdd(QWidget *Owner, QBoxLayout *Row, const char *NextName,
                                      const char *NextCaption) {
  TPfrBottomButtons b;
  b.Print = LxButtonAdd(Owner, Row, "BitBtnPrint", "Пе&чать", "Формирование и просмотр документа");
  b.File = LxButtonAdd(Owner, Row, "BitBtnFile", "Фа&йл",
                       "Формирование и запись файла на магнитный носитель");
  b.Next = LxButtonAdd(Owner, Row, NextName, NextCaption, "Перевести расчет на следующий период");
  // The stretch takes the spare width, which holds the first three buttons at the left and pushes
  // the later two to the right.
  Row->addStretch(1);
  b.OK = LxButtonAdd(Owner, Row, "BitBtnOK", "Сохранить", "Завершить и сохранить все изменения");
  b.Cancel =
      LxButtonAdd(Owner, Row, "BitBtnCancel", "Отменить", "Завершить с отменой всех изменений");
  return b;
}

} // namespace pfr

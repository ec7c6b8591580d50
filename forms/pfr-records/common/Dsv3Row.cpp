/*
 * Pairs each row field with its stored key and caption, and joins three name fields with spaces.
 */
#include "forms/pfr-records/common/Dsv3Row.h"

namespace pfrrecords {

// У01 and у01 differ only in case.
const TDsv3Key Dsv3Keys[dfCount] = {
    {"ТБН", "Табельный номер"},
    {"ФАМ", "Фамилия"},
    {"ИМЯ", "Имя"},
    {"ОТЧ", "Отчество"},
    {"СРН", "Страховой номер"},
    {"У01", "Сумма (сотрудник)"},
    {"у01", "Сумма (работодатель)"},
};

std::string Dsv3Names(const TDsv3Row &Row) {
  return Row[dfSurname] + " " + Row[dfName] + " " + Row[dfPatronymic];
}

} // namespace pfrrecords

#include "forms/pfr-records/common/dsv3/Dsv3Row.h"

#include "framework/storage/LxStr.h"

namespace pfrrecords {

const TDsv3Key Dsv3Keys[dfCount] = {
    {"ТБН", "Табельный номер"},
    {"ФАМ", "Фамилия"},
    {"ИМЯ", "Имя"},
    {"ОТЧ", "Отчество"},
    {"СРН", "Страховой номер"},
    {"У01", "Сумма (сотрудник)"},
    {"у01", "Сумма (работодатель)"},
};

const TPersonListEdition Dsv3PersonList = [] {
  TPersonListEdition e{"ТБН", "ФАМ", "ИМЯ", "ОТЧ", "СРН", {"Сум", "Соб"}};
  // The sum keys of the person lists' cards; a DSV-3 card holds only У01 and у01.
  for (const char *prefix : {"У", "у"})
    for (int month = 1; month <= 12; ++month)
      e.SumKeys.push_back(prefix + StrPadLeft(StrOfInt(month), '0', 2));
  return e;
}();

std::string Dsv3Names(const TDsv3Row &Row) {
  return Row[dfSurname] + " " + Row[dfName] + " " + Row[dfPatronymic];
}

} // namespace pfrrecords

// The address classifier's tables of the folder System/ARus, as the classifier of addresses
// of Russia (KLADR) lays them out: element codes of 13 digits (17 for streets) whose last two
// digits "00" mark the current version, each element table sorted by CODE. The regions are
// the subjects of the Federation under their classifier codes (the subject's number followed
// by zeros), names and abbreviations. The abbreviation codes (KOD_T_ST) and the elements below
// the regions were not at hand for certain, so those tables are laid out without rows: the
// lookups find nothing in them and answer their defaults.
#include "outside/SystemBooks/SystemBooks.h"

namespace systembooks {

namespace {

const std::vector<TDbfColumn> ElementColumns{
    {"NAME", 'C', 40}, {"SOCR", 'C', 10}, {"CODE", 'C', 13}, {"INDEX", 'C', 6}};
const std::vector<TDbfColumn> StreetColumns{
    {"NAME", 'C', 40}, {"SOCR", 'C', 10}, {"CODE", 'C', 17}, {"INDEX", 'C', 6}};

const TDbfBook SocrBase{
    "SocrBase.dbf",
    {{"LEVEL", 'C', 5}, {"SCNAME", 'C', 10}, {"SOCRNAME", 'C', 29}, {"KOD_T_ST", 'C', 3}},
    {}};

const TDbfBook Rg643{"Rg643.dbf",
                     ElementColumns,
                     {
                         // NAME SOCR CODE INDEX
                         {"Адыгея", "Респ", "0100000000000", ""},
                         {"Башкортостан", "Респ", "0200000000000", ""},
                         {"Бурятия", "Респ", "0300000000000", ""},
                         {"Алтай", "Респ", "0400000000000", ""},
                         {"Дагестан", "Респ", "0500000000000", ""},
                         {"Карелия", "Респ", "1000000000000", ""},
                         {"Коми", "Респ", "1100000000000", ""},
                         {"Татарстан", "Респ", "1600000000000", ""},
                         {"Алтайский", "край", "2200000000000", ""},
                         {"Краснодарский", "край", "2300000000000", ""},
                         {"Красноярский", "край", "2400000000000", ""},
                         {"Приморский", "край", "2500000000000", ""},
                         {"Ставропольский", "край", "2600000000000", ""},
                         {"Хабаровский", "край", "2700000000000", ""},
                         {"Архангельская", "обл", "2900000000000", ""},
                         {"Владимирская", "обл", "3300000000000", ""},
                         {"Волгоградская", "обл", "3400000000000", ""},
                         {"Воронежская", "обл", "3600000000000", ""},
                         {"Калужская", "обл", "4000000000000", ""},
                         {"Ленинградская", "обл", "4700000000000", ""},
                         {"Московская", "обл", "5000000000000", ""},
                         {"Нижегородская", "обл", "5200000000000", ""},
                         {"Новосибирская", "обл", "5400000000000", ""},
                         {"Пермский", "край", "5900000000000", ""},
                         {"Ростовская", "обл", "6100000000000", ""},
                         {"Самарская", "обл", "6300000000000", ""},
                         {"Свердловская", "обл", "6600000000000", ""},
                         {"Тверская", "обл", "6900000000000", ""},
                         {"Тульская", "обл", "7100000000000", ""},
                         {"Челябинская", "обл", "7400000000000", ""},
                         {"Ярославская", "обл", "7600000000000", ""},
                         {"Москва", "г", "7700000000000", ""},
                         {"Санкт-Петербург", "г", "7800000000000", ""},
                         {"Еврейская", "Аобл", "7900000000000", ""},
                         {"Ненецкий", "АО", "8300000000000", ""},
                         {"Чукотский", "АО", "8700000000000", ""},
                         {"Ямало-Ненецкий", "АО", "8900000000000", ""},
                     }};

// The district, city, locality and street tables of Moscow (region 77).
const TDbfBook Dt64377{"Dt64377.dbf", ElementColumns, {}};
const TDbfBook Ct64377{"Ct64377.dbf", ElementColumns, {}};
const TDbfBook Tn64377{"Tn64377.dbf", ElementColumns, {}};
const TDbfBook St64377{"St64377.dbf", StreetColumns, {}};

} // namespace

const std::vector<TDbfBook> &AddressBooks() {
  static const std::vector<TDbfBook> Books{SocrBase, Rg643, Dt64377, Ct64377, Tn64377, St64377};
  return Books;
}

} // namespace systembooks

#pragma once
// The blocks of the person card dictionaries that the packs of several editions keep alike:
// the person's head, the address and one service-period group, each in stored order. An
// edition's dictionary joins them with its own keys.
#include "forms/pfr/common/legacy/KardUse.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace pfrlegacy {

// clang-format off
inline constexpr TPackField PersonHeadFields[] = {
    {"ТБН", "Табельный номер"}, {"ФАМ", "Фамилия"}, {"ИМЯ", "Имя"}, {"ОТЧ", "Отчество"},
    {"СРН", "Страховой номер"},
};
inline constexpr TPackField AddressFields[] = {
    {"РС", "Страна (код)"}, {"РСН", "Страна (Наименование)"}, {"РИ", "Почтовый индекс"},
    {"РР", "Регион (Код)"}, {"РРН", "Регион (Наименование)"}, {"РРС", "Регион (Сокращение)"},
    {"РЙ", "Район (Код)"}, {"РЙН", "Район (Наименование)"}, {"РЙС", "Район (Сокращение)"},
    {"РГ", "Город (Код)"}, {"РГН", "Город (Наименование)"}, {"РГС", "Город (Сокращение)"},
    {"РП", "Населенный пункт (Код)"}, {"РПН", "Населенный пункт (Наименование)"},
    {"РПС", "Населенный пункт (Сокращение)"},
    {"РУ", "Улица (Код)"}, {"РУН", "Улица (Наименование)"}, {"РУС", "Улица (Сокращение)"},
    {"РД", "Дом"}, {"РО", "Корпус"}, {"РК", "Квартира"},
};
// A card keeps any number of these groups, С1 leading each.
inline constexpr TPackField ServicePeriodFields[] = {
    {"С1", "Стаж (начало)(ГМД)"}, {"С2", "Стаж (конец)(ГМД)"},
    {"СТ", "Стаж (территориальные условия)"}, {"СО", "Стаж (особые условия)"},
    {"СС", "Стаж (страховой)"}, {"СС1", "Стаж (страховой)(дополнительно 1)"},
    {"СС2", "Стаж (страховой)(дополнительно 2)"}, {"ССп", "Стаж (страховой)(прочее)"},
    {"СД", "Стаж (досрочный)"}, {"СД1", "Стаж (досрочный)(дополнительно 1)"},
    {"СД2", "Стаж (досрочный)(дополнительно 2)"}, {"СДс", "Стаж (досрочный)(ставка)"},
    {"СДк", "Стаж (досрочный)(код позиции списка)"},
};
// clang-format on

// The blocks one after another, as one dictionary.
std::vector<TPackField> FieldsJoined(std::initializer_list<std::span<const TPackField>> Parts);

} // namespace pfrlegacy

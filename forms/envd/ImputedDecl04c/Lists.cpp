#include "forms/envd/ImputedDecl04c/Lists.h"

namespace imputeddecl04c {

namespace {

const fns::TDesc0708Edition Description = {
    .FormatFrom = "01.11.2004",
    .Program = "ТОЛМ: ЕНВД ДЕКЛАРАЦИЯ (2004 КВ.4) (2008.09.03)",
    .Format = "3.00003",
};

// clang-format off
const kit::TListRows DescRows = {
    {"Номер документа", "", "Д_Н", "", rkDigits, "Порядковый номер документа в году, за который предоставляются сведения"},
    {"Дата формирования документа", "", "Д_Д", "", rkDate},
    {"Признак вида документа", "", "Д_В", "1", rkChoice, nullptr, {{"1", "Первичный"}, {"3", "Корректирующий"}}},
    {"Номер корректировки", "", "Д_в", "", rkReadOnly},
    {"Налоговый (отчетный) период", "", "Д_П", "3", rkReadOnly, "Признак налогового (отчетного) периода", {{"3", "Квартал"}}},
    {"Номер квартала", "", "Д_п", "04", rkChoice, nullptr,
     {{"01", "1 квартал"}, {"02", "2 квартал"}, {"03", "3 квартал"}, {"04", "4 квартал"}}},
    {"Документ представляется", "", "Д_М", "310", rkChoice, nullptr,
     {{"310", "По месту осуществления деятельности российской организации"},
      {"320", "По месту осуществления деятельности индивидуального предпринимателя"},
      {"331", "По месту осуществления деятельности иностранной организации через отделение иностранной организации"}}},
    {"Признак отчетности", "", nullptr, "1", rkReadOnly, "Налоговая отчетность"},
    {"Код формы отчетности по классификатору КНД", "", nullptr, "1152016", rkReadOnly},
    {"Наименование формы отчетности", "", nullptr, "НАЛОГОВАЯ ДЕКЛАРАЦИЯ ПО ЕДИНОМУ НАЛОГУ НА ВМЕНЕННЫЙ ДОХОД ДЛЯ ОТДЕЛЬНЫХ ВИДОВ ДЕЯТЕЛЬНОСТИ", rkReadOnly},
    {"Версия формата отчетности", "", nullptr, Description.Format, rkReadOnly},
    {"Дата начала действия версии формата отчетности", "", nullptr, Description.FormatFrom, rkReadOnly},
    {"Дата окончания действия версии формата отчетности", "", "Д_ФК", "17.01.2006", rkDate},
    {"Идентификатор файла", "", nullptr, "", rkReadOnly},
    {"Идентификатор документа", "", nullptr, "", rkReadOnly},
    {"Тип информации", "", nullptr, "ОТЧЕТНОСТЬНП", rkReadOnly},
    {"Единица измерения по классификатору ОКЕИ", "", nullptr, "383", rkReadOnly},
    {"Версия формата", "", nullptr, "3.00", rkReadOnly},
    {"Количество документов", "", nullptr, "1", rkReadOnly, "Количество информационных частей в файле"},
    {"Количество показателей", "", nullptr, "35", rkReadOnly, "Количество показателей в файле"},
    {"Версия передающей программы", "", nullptr, Description.Program, rkReadOnly},
};

const kit::TListRows Section1Rows = {
    {"Код бюджетной классификации", "010", "П1_10", "", rkChoice, nullptr,
     {{"18210502000011000110", "Единый налог на вмененный доход для отдельных видов деятельности"},
      {"18210502000021000110", "Единый налог на вмененный доход для отдельных видов деятельности (новый)"}}},
    {"Код по ОКАТО", "020", "П1_20", "", rkDigits},
    {"Сумма единого налога, подлежащая уплате (руб.)", "030", "П1_30", "", rkInteger, "Сумма налога к уплате"},
};
// clang-format on

} // namespace

TEFColLi_D043_0::TEFColLi_D043_0(QWidget *Panel, fns::TD060Form &Owner,
                                 const kit::TEFColLi_Rows &Sender)
    : fns::TEFColLi_Desc0708(Panel, Owner, Description, Sender) {}

void TEFColLi_D043_0::RowsLoad(TLxBInfo &Record) {
  fns::RowsReload(*this, DescRows, Record);
  ValueEditEnd(3, fns::d7Number);
  ValueEditEnd(3, fns::d7Kind);
}

void TEFColLi_D043_0::RowsSave(TLxBInfo &Record) const { Save(DescRows, Record); }

void TEFColLi_D043_1::RowsLoad(TLxBInfo &Record) {
  fns::RowsReload(*this, Section1Rows, Record);
  ValueEditEnd(3, 0);
}

void TEFColLi_D043_1::RowsSave(TLxBInfo &Record) const { Save(Section1Rows, Record); }

void TEFColLi_D043_1::ValueEditEnd(int Col, int Row) {
  // An emptied code is chosen again from the two; a code given is typed.
  if (Row == 0)
    RowKindSet(0, Value(0).empty() ? rkChoice : rkDigits);
  fns::TEFColLi_D060::ValueEditEnd(Col, Row);
}

} // namespace imputeddecl04c

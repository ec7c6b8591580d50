/*
 * Builds the rows of the sender list and runs the reactions that tie them together. Loading and
 * saving build the same table, so an entry's place in it gives the row number used in
 * TSender05Row. After a load or an edit, ValueEditEnd opens, closes, empties or copies rows, and
 * calls itself where one row's change must carry on to another. TaxpayerTel shifts the last row by
 * one, which is why its number comes from OfficeToRow. A separate table lists what the window
 * takes from the organisation's card.
 */
#include "forms/fns/common/SenderList05.h"

#include "framework/modules/DllOrgs07a.h"
#include "framework/storage/LxStr.h"

namespace fns {

namespace {

// clang-format off
kit::TListRows SenderRows(bool TaxpayerTel) {
  // The order must match TSender05Row: these entries are rows 0 to 22, and ValueEditEnd addresses
  // them by number. An entry added or moved here without the enum would send kinds and copied
  // values to the wrong rows.
  kit::TListRows rows = {
      {"Отправитель", "", "Ф_Л", "1", rkChoice, "Отправителем может быть физическое или юридическое лицо",
       {{"1", "Юридическое лицо"}, {"2", "Физическое лицо"}}},
      {"Идентификатор получателя", "", "Ф_ФНС", "", rkDigits, "Код СОНО налогового органа, администрирующего данный налог"},
      {"Наименование получателя", "", "Ф_ФНСН", "", rkText, "Наименование налогового органа - получателя декларации"},
      {"Наименование организации", "", "Ф_ЮН", "", rkText, "Полное юридическое наименование организации"},
      {"Фамилия предпринимателя", "", "Ф_ФФ"},
      {"Имя предпринимателя", "", "Ф_ФИ"},
      {"Отчество предпринимателя", "", "Ф_ФО"},
      {"ИНН", "", "Ф_ИНН", "", rkINN, "Идентификационный номер налогоплательщика"},
      {"КПП", "", "Ф_КПП", "", rkDigits, "Код причины постановки на учет в налоговом органе"},
      {"ОГРНЮЛ", "", "Ф_ОГРНЮЛ", "", rkDigits, "Основной государственный регистрационный номер юридического лица"},
      {"ОГРНИП", "", "Ф_ОГРНИП", "", rkDigits, "Основной государственный регистрационный номер индивидуального предпринимателя"},
      {"Фамилия отправителя", "", "Ф_ОФ"},
      {"Имя отправителя", "", "Ф_ОИ"},
      {"Отчество отправителя", "", "Ф_ОО"},
      {"Должность отправителя", "", "Ф_ОД"},
      {"Телефон отправителя", "", "Ф_ОТ"},
      {"E-mail отправителя", "", "Ф_ОЕ"},
      {"Фамилия руководителя", "", "Ф_РФ"},
      {"Имя руководителя", "", "Ф_РИ"},
      {"Отчество руководителя", "", "Ф_РО"},
      {"Фамилия главного бухгалтера", "", "Ф_БФ"},
      {"Имя главного бухгалтера", "", "Ф_БИ"},
      {"Отчество главного бухгалтера", "", "Ф_БО"},
  };
  // With the telephone the receiving office becomes row 24, without it row 23; OfficeToRow repeats
  // this choice.
  if (TaxpayerTel)
    rows.push_back({"Телефон налогоплательщика", "", "Ф_Тел"});
  rows.push_back({"Код СОНО налогового органа-получателя", "", "Ф_ФНС1", "", rkDigits, "Код СОНО налогового органа, куда представлена декларация"});
  return rows;
}
// clang-format on

} // namespace

TEFColLi_Sender05::TEFColLi_Sender05(QWidget *Panel, TD060Form &Owner)
    : TEFColLi_Sender05(Panel, Owner, false) {}

TEFColLi_Sender05::TEFColLi_Sender05(QWidget *Panel, TD060Form &Owner, bool TaxpayerTel)
    : TEFColLi_OlderSender(Panel, Owner), TaxpayerTel(TaxpayerTel) {}

int TEFColLi_Sender05::OfficeToRow() const { return TaxpayerTel ? f5OfficeTo + 1 : f5OfficeTo; }

void TEFColLi_Sender05::RowsLoad(TLxBInfo &Record) {
  RowsReload(*this, SenderRows(TaxpayerTel), Record);
  // The table gives a row the same starting kind whichever sender is stored, so the kind's
  // reaction has to follow the load. The office reaction then fills a receiving office the record
  // left empty.
  ValueEditEnd(3, f5Type);
  ValueEditEnd(3, f5Office);
}

// The table must be built with the same flag as at loading, or the last rows would be saved under
// shifted keys.
void TEFColLi_Sender05::RowsSave(TLxBInfo &Record) const { Save(SenderRows(TaxpayerTel), Record); }

void TEFColLi_Sender05::ValueEditEnd(int Col, int Row) {
  {
    // The inner braces end this guard before the base class is told of the edit.
    kit::TListRepaint repaint(*this);
    const int officeTo = OfficeToRow();
    if (Row == f5Type) {
      // A number other than 1 or 2 leaves the kinds and values as they stand.
      const int type = IntOfStr(Value(f5Type));
      if (type == 1) {
        KindsSet({f5OrgName, f5SenderSurname, f5SenderName, f5SenderPatronymic, f5SenderJob,
                  f5SenderTel, f5SenderMail, f5HeadSurname, f5HeadName, f5HeadPatronymic,
                  f5AccountantSurname, f5AccountantName, f5AccountantPatronymic},
                 rkText);
        KindsSet({f5Surname, f5Name, f5Patronymic, f5OGRNIP}, rkReadOnly);
        KindsSet({f5INN}, rkINN);
        KindsSet({f5KPP, f5OGRN}, rkDigits);
        ValuesEmpty({f5Surname, f5Name, f5Patronymic, f5OGRNIP});
      } else if (type == 2) {
        KindsSet({f5OrgName, f5KPP, f5OGRN, f5SenderJob, f5HeadSurname, f5HeadName,
                  f5HeadPatronymic, f5AccountantSurname, f5AccountantName, f5AccountantPatronymic},
                 rkReadOnly);
        KindsSet({f5Surname, f5Name, f5Patronymic, f5SenderSurname, f5SenderName,
                  f5SenderPatronymic, f5SenderTel, f5SenderMail},
                 rkText);
        KindsSet({f5INN}, rkINN);
        KindsSet({f5OGRNIP}, rkDigits);
        // Closed rows lose their values, so going from 1 to 2 and back does not bring the
        // organisation's name, KPP or OGRN back. The INN row serves both kinds and is kept.
        ValuesEmpty({f5OrgName, f5KPP, f5OGRN, f5SenderJob, f5HeadSurname, f5HeadName,
                     f5HeadPatronymic, f5AccountantSurname, f5AccountantName,
                     f5AccountantPatronymic});
      }
    } else if (Row == f5Office) {
      ValueEditEnd(3, officeTo);
    } else if (Row == f5Surname || Row == f5Name || Row == f5Patronymic) {
      // The sender's name rows lie seven below the entrepreneur's: 4 goes to 11, 5 to 12, 6 to 13.
      // A sender's name already present is not overwritten.
      if (Value(Row + 7).empty())
        RowSet(Row + 7, Value(Row));
    } else if (Row == f5INN || Row == f5KPP) {
      if (OnPayerChanged)
        OnPayerChanged();
    } else if (Row == f5SenderTel && TaxpayerTel) {
      // The taxpayer's telephone follows the sender's, an empty one too.
      RowSet(officeTo - 1, Value(f5SenderTel));
    } else if (Row == officeTo) {
      // The first office is only a default here: once the receiving office has a value, later
      // changes of f5Office leave it alone.
      if (Value(officeTo).empty())
        CellSet(3, officeTo, Value(f5Office));
      SelectionChangeCall();
    }
  }
  TEFColLi_D060::ValueEditEnd(Col, Row);
}

std::vector<TFirmRow> Sender05FirmRows(kit::TEFColLi_Rows &Description, int NumberRow) {
  using O = TDllOrgs07a;
  // FindOGRNOfCard serves two rows, and the card's type picks OGRN or OGRNIP. The last entry keeps
  // a pointer to Description, so that list must outlive the table.
  return {{f5INN, &O::FindINNOfCard},
          {f5OrgName, &O::FindUNameOfCard, TFirmWhen::Organisation},
          {f5KPP, &O::FindKPPOfCard, TFirmWhen::Organisation},
          {f5OGRN, &O::FindOGRNOfCard, TFirmWhen::Organisation},
          {f5Type, nullptr, TFirmWhen::Organisation, "1"},
          {f5Surname, &O::FindFNameOfCard, TFirmWhen::Person},
          {f5Name, &O::FindFName1OfCard, TFirmWhen::Person},
          {f5Patronymic, &O::FindFName2OfCard, TFirmWhen::Person},
          {f5OGRNIP, &O::FindOGRNOfCard, TFirmWhen::Person},
          {f5Type, nullptr, TFirmWhen::Person, "2"},
          {NumberRow, &O::FindNumberOfCode, TFirmWhen::Always, "", &Description}};
}

} // namespace fns

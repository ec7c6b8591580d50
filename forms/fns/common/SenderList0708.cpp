/*
 * Holds the row tables of the sender and the form description and the reactions between their
 * rows. Each list is loaded from its table, after which chosen rows are passed through
 * ValueEditEnd as if just edited, so that kinds and derived values agree with the record. The
 * description reads the payer's INN and KPP straight from the sender list to compose the document
 * identifier, so the sender and Year have to be filled before the description is loaded. In the
 * other direction the sender only raises OnPayerChanged. What differs between editions comes in
 * through KppKind and TDesc0708Edition.
 */
#include "forms/fns/common/SenderList0708.h"

#include "framework/modules/DllOrgs07a.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"

namespace fns {

namespace {

// Gives exactly Width characters: longer text is cut at the end, shorter text is filled on the
// right. With '*' and 12, "7700000000" becomes "7700000000**", and an empty text becomes twelve
// asterisks.
std::string Fill(const std::string &Text, char Ch, size_t Width) {
  return Text.size() >= Width ? Text.substr(0, Width) : Text + std::string(Width - Text.size(), Ch);
}

// clang-format off
kit::TListRows SenderRows(int KppKind) {
  // Entries stand in the order of TSender0708Row, 0 to 28. The read-only OGRN and accountant rows
  // have no key but still hold numbers 9 and 20 to 22; dropping them would shift the telephone,
  // representative and office rows that the reactions and the card table address by number.
  return {
      {"Отправитель", "", "Ф_Л", "1", rkChoice, "Отправителем может быть физическое или юридическое лицо",
       {{"1", "Юридическое лицо"}, {"2", "Физическое лицо"}}},
      {"Идентификатор получателя", "", "Ф_ФНС", "", rkDigits, "Код СОНО налогового органа, администрирующего данный налог"},
      {"Наименование получателя", "", "Ф_ФНСН", "", rkText, "Наименование налогового органа - получателя декларации"},
      {"Наименование организации", "", "Ф_ЮН", "", rkText, "Полное юридическое наименование организации"},
      {"Фамилия предпринимателя", "", "Ф_ФФ"},
      {"Имя предпринимателя", "", "Ф_ФИ"},
      {"Отчество предпринимателя", "", "Ф_ФО"},
      {"ИНН", "", "Ф_ИНН", "", rkINN, "Идентификационный номер налогоплательщика"},
      {"КПП", "", "Ф_КПП", "", KppKind, "Код причины постановки на учет в налоговом органе"},
      {"ОГРН", "", nullptr, "", rkReadOnly, "Основной государственный регистрационный номер"},
      {"ОКВЭД", "", "Ф_ОКВЭД", "", rkText, "Код вида экономической деятельности согласно ОКВЭД"},
      {"Фамилия отправителя", "", "Ф_ОФ"},
      {"Имя отправителя", "", "Ф_ОИ"},
      {"Отчество отправителя", "", "Ф_ОО"},
      {"Должность отправителя", "", "Ф_ОД"},
      {"Телефон отправителя", "", "Ф_ОТ"},
      {"E-mail отправителя", "", "Ф_ОЕ"},
      {"Фамилия руководителя", "", "Ф_РФ"},
      {"Имя руководителя", "", "Ф_РИ"},
      {"Отчество руководителя", "", "Ф_РО"},
      {"Фамилия главного бухгалтера", "", nullptr, "", rkReadOnly},
      {"Имя главного бухгалтера", "", nullptr, "", rkReadOnly},
      {"Отчество главного бухгалтера", "", nullptr, "", rkReadOnly},
      {"Телефон налогоплательщика", "", "Ф_Тел"},
      {"Фамилия представителя", "", "Ф_ПФ"},
      {"Имя представителя", "", "Ф_ПИ"},
      {"Отчество представителя", "", "Ф_ПО"},
      {"Документ полномочий представителя", "", "Ф_ПМ", "", rkText, "Наименование документа, подтверждающего полномочия представителя"},
      {"Код СОНО налогового органа-получателя", "", "Ф_ФНС1", "", rkDigits, "Код СОНО налогового органа, куда представлена декларация"},
  };
}

kit::TListRows DescRows(const TDesc0708Edition &E) {
  // Entries stand in the order of TDesc0708Row. The edition's own row 6 is copied each time the
  // table is built, at saving too, so what Place points to must stay alive as long as the list is
  // used.
  return {
      {"Номер документа", "", "Д_Н", "", rkDigits, "Порядковый номер документа в году, за который предоставляются сведения"},
      {"Дата формирования документа", "", "Д_Д", "", rkDate},
      {"Признак вида документа", "", "Д_В", "1", rkChoice, nullptr, {{"1", "Первичный"}, {"3", "Корректирующий"}}},
      {"Номер корректировки", "", "Д_в", "", rkReadOnly},
      {"Налоговый (отчетный) период", "", "Д_П", "3", rkReadOnly, "Признак налогового (отчетного) периода", {{"3", "Квартал"}}},
      {"Номер квартала", "", "Д_п", E.Quarter, rkChoice, nullptr,
       {{"01", "1 квартал"}, {"02", "2 квартал"}, {"03", "3 квартал"}, {"04", "4 квартал"}}},
      E.Place ? *E.Place : kit::TListRow{"---=== ===---", "", nullptr, "", rkReadOnly},
      {"Признак отчетности", "", nullptr, "1", rkReadOnly, "Налоговая отчетность"},
      {"Код формы отчетности по классификатору КНД", "", nullptr, "1152016", rkReadOnly},
      {"Наименование формы отчетности", "", nullptr, "НАЛОГОВАЯ ДЕКЛАРАЦИЯ ПО ЕДИНОМУ НАЛОГУ НА ВМЕНЕННЫЙ ДОХОД ДЛЯ ОТДЕЛЬНЫХ ВИДОВ ДЕЯТЕЛЬНОСТИ", rkReadOnly},
      {"Версия формата отчетности", "", nullptr, E.Format, rkReadOnly},
      {"Дата начала действия версии формата отчетности", "", nullptr, E.FormatFrom, rkReadOnly},
      {"Дата окончания действия версии формата отчетности", "", "Д_ФК", "", rkDate},
      {"Идентификатор файла", "", nullptr, "", rkReadOnly},
      {"Идентификатор документа", "", nullptr, "", rkReadOnly},
      {"Тип информации", "", nullptr, "ОТЧЕТНОСТЬНП", rkReadOnly},
      {"Единица измерения по классификатору ОКЕИ", "", nullptr, "383", rkReadOnly},
      {"Версия формата", "", nullptr, "3.00", rkReadOnly},
      {"Количество документов", "", nullptr, "1", rkReadOnly, "Количество информационных частей в файле"},
      {"Количество показателей", "", nullptr, E.Count, rkReadOnly, "Количество показателей в файле"},
      {"Версия передающей программы", "", nullptr, E.Program, rkReadOnly},
  };
}
// clang-format on

} // namespace

TEFColLi_Sender0708::TEFColLi_Sender0708(QWidget *Panel, TD060Form &Owner, int KppKind)
    : TEFColLi_OlderSender(Panel, Owner), KppKind(KppKind) {}

void TEFColLi_Sender0708::RowsLoad(TLxBInfo &Record) {
  RowsReload(*this, SenderRows(KppKind), Record);
  // The table opens rows without regard to the stored sender kind; this call closes and empties
  // those of the other kind. The next one fills an empty receiving office from f7Office.
  ValueEditEnd(3, f7Type);
  ValueEditEnd(3, f7Office);
}

void TEFColLi_Sender0708::RowsSave(TLxBInfo &Record) const { Save(SenderRows(KppKind), Record); }

void TEFColLi_Sender0708::ValueEditEnd(int Col, int Row) {
  {
    kit::TListRepaint repaint(*this);
    switch (Row) {
    case f7Type: {
      const int type = IntOfStr(Value(f7Type));
      if (type == 1) {
        // Each branch sets the kinds of the rows the other one closed, so the sender can be
        // switched both ways. KPP returns to the edition's KppKind rather than to a fixed kind.
        KindsSet({f7OrgName}, rkText);
        KindsSet({f7Surname, f7Name, f7Patronymic}, rkReadOnly);
        KindsSet({f7INN}, rkINN);
        KindsSet({f7KPP}, KppKind);
        KindsSet({f7SenderSurname, f7SenderName, f7SenderPatronymic, f7SenderTel, f7SenderMail,
                  f7SenderJob, f7HeadSurname, f7HeadName, f7HeadPatronymic},
                 rkText);
        ValuesEmpty({f7Surname, f7Name, f7Patronymic});
      } else if (type == 2) {
        KindsSet({f7OrgName, f7KPP, f7SenderJob, f7HeadSurname, f7HeadName, f7HeadPatronymic},
                 rkReadOnly);
        KindsSet({f7Surname, f7Name, f7Patronymic, f7SenderSurname, f7SenderName,
                  f7SenderPatronymic, f7SenderTel, f7SenderMail},
                 rkText);
        KindsSet({f7INN}, rkINN);
        // The values of the closed rows are dropped and do not return when the kind goes back to
        // 1. INN stays, as both kinds use it.
        ValuesEmpty({f7OrgName, f7KPP, f7SenderJob, f7HeadSurname, f7HeadName, f7HeadPatronymic});
      }
      break;
    }
    case f7Office:
      // The nested call does the copying and the selection refresh, so an edit of either office
      // row ends in the same code.
      ValueEditEnd(3, f7OfficeTo);
      break;
    case f7Surname:
    case f7Name:
    case f7Patronymic:
      // Seven rows down is the sender's matching name: 4 to 11, 5 to 12, 6 to 13. It is filled
      // only while empty, so a different sender's name survives.
      if (Value(Row + 7).empty())
        RowSet(Row + 7, Value(Row));
      break;
    case f7INN:
    case f7KPP:
      // The hook may be unset, and calling an empty std::function throws. The document identifier
      // contains both numbers but is not rebuilt here; that is done by the d7Number reaction of
      // TEFColLi_Desc0708.
      if (OnPayerChanged)
        OnPayerChanged();
      break;
    case f7SenderTel:
      // Unlike the names and the office, this copy has no check for an empty target: a taxpayer's
      // telephone typed by hand is replaced at the next edit of the sender's, even by an empty
      // value.
      RowSet(f7Tel, Value(f7SenderTel));
      break;
    case f7OfficeTo:
      if (Value(f7OfficeTo).empty())
        CellSet(3, f7OfficeTo, Value(f7Office));
      SelectionChangeCall();
      break;
    default:
      break;
    }
  }
  TEFColLi_D060::ValueEditEnd(Col, Row);
}

// Edition and Sender are kept as references, so both must outlive this list.
TEFColLi_Desc0708::TEFColLi_Desc0708(QWidget *Panel, TD060Form &Owner,
                                     const TDesc0708Edition &Edition,
                                     const kit::TEFColLi_Rows &Sender)
    : TEFColLi_D060(Panel, Owner), Edition(Edition), Sender(Sender) {}

void TEFColLi_Desc0708::RowsLoad(TLxBInfo &Record) {
  RowsReload(*this, DescRows(Edition), Record);
  // The constant goes in after the load and so replaces whatever the record gave. A date typed
  // over it, where the edition allows that, lasts until the next load.
  if (Edition.FormatTo) {
    if (!Edition.FormatToTyped)
      RowKindSet(d7FormatTo, rkReadOnly);
    CellSet(3, d7FormatTo, Edition.FormatTo);
  }
  // Composes the identifier from what Sender and Year hold now; with the payer's rows still empty
  // it would begin with 21 asterisks. The quarter's reaction is not called here, so these calls do
  // not run OnQuarter.
  ValueEditEnd(3, d7Number);
  ValueEditEnd(3, d7Kind);
}

void TEFColLi_Desc0708::RowsSave(TLxBInfo &Record) const {
  Save(DescRows(Edition), Record);
  // The separator in row 6 has no key in the table, so saving the table does not cover this one
  // and it is written separately.
  if (Edition.SeparatorKey)
    Record.FieldSet(Edition.SeparatorKey, "");
}

void TEFColLi_Desc0708::ValueEditEnd(int Col, int Row) {
  {
    kit::TListRepaint repaint(*this);
    switch (Row) {
    case d7Number: {
      const std::string number = Value(d7Number);
      // The identifier takes eight characters of the number: "15" becomes "00000015", and
      // "123456789" keeps its last eight, "23456789". The size test also keeps the subtraction
      // from wrapping below zero.
      const std::string tail =
          number.size() >= 8 ? number.substr(number.size() - 8) : StrPadLeft(number, '0', 8);
      // Fixed widths keep each part in its place: 12 for INN, 9 for KPP, then the year and 8 for
      // the number, 33 characters with a four-digit year.
      CellSet(3, d7DocId,
              Fill(Sender.Value(f7INN), '*', 12) + Fill(Sender.Value(f7KPP), '*', 9) + Year + tail);
      ValueEditEnd(3, d7DocId);
      break;
    }
    case d7Kind:
      // A correction number belongs to kind 3 alone. With any other kind the row is closed and
      // emptied, also at loading, where RowsLoad calls this reaction.
      if (IntOfStr(Value(d7Kind)) == 3)
        RowKindSet(d7Correction, rkDigits);
      else {
        RowKindSet(d7Correction, rkReadOnly);
        CellSet(3, d7Correction, "");
      }
      break;
    case d7Quarter:
      if (OnQuarter)
        OnQuarter(Quarter());
      break;
    default:
      break;
    }
  }
  TEFColLi_D060::ValueEditEnd(Col, Row);
}

std::vector<TFirmRow> Sender0708FirmRows(kit::TEFColLi_Rows &Description, int NumberRow) {
  using O = TDllOrgs07a;
  // Answered keeps the present office when the card has none. The job and head rows are taken for
  // organisations only, matching the rows that kind 2 closes. The last entry points at
  // Description, which must outlive the table.
  return {{f7Office, &O::FindFNSCodeOfCard, TFirmWhen::Answered},
          {f7OfficeName, &O::FindFNSNameOfCard, TFirmWhen::Answered},
          {f7INN, &O::FindINNOfCard},
          {f7SenderSurname, &O::FindSenderNameOfCard},
          {f7SenderName, &O::FindSenderName1OfCard},
          {f7SenderPatronymic, &O::FindSenderName2OfCard},
          {f7SenderTel, &O::FindSenderTelOfCard},
          {f7AgentSurname, &O::FindAgentNameOfCard},
          {f7AgentName, &O::FindAgentName1OfCard},
          {f7AgentPatronymic, &O::FindAgentName2OfCard},
          {f7AgentDoc, &O::FindAgentJobOfCard},
          {f7OrgName, &O::FindUNameOfCard, TFirmWhen::Organisation},
          {f7KPP, &O::FindKPPOfCard, TFirmWhen::Organisation},
          {f7SenderJob, &O::FindSenderJobOfCard, TFirmWhen::Organisation},
          {f7HeadSurname, &O::FindBossNameOfCard, TFirmWhen::Organisation},
          {f7HeadName, &O::FindBossName1OfCard, TFirmWhen::Organisation},
          {f7HeadPatronymic, &O::FindBossName2OfCard, TFirmWhen::Organisation},
          {f7Type, nullptr, TFirmWhen::Organisation, "1"},
          {f7Surname, &O::FindFNameOfCard, TFirmWhen::Person},
          {f7Name, &O::FindFName1OfCard, TFirmWhen::Person},
          {f7Patronymic, &O::FindFName2OfCard, TFirmWhen::Person},
          {f7Type, nullptr, TFirmWhen::Person, "2"},
          {f7OKVED, &O::FindOKVEDOfCard},
          {NumberRow, &O::FindNumberOfCode, TFirmWhen::Always, "", &Description}};
}

int TEFColLi_Desc0708::Quarter() const {
  // The fallback is a fixed "01", not the edition's own Quarter, so an emptied row gives 1 in
  // every edition.
  return IntOfStr(Value(d7Quarter).empty() ? std::string("01") : Value(d7Quarter));
}

} // namespace fns

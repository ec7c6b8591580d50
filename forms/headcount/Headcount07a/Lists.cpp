/*
 * Fills, links, saves and reads out the three field lists of the return and builds its XML file
 * identifier from them. LoadFields puts a record into the lists, then runs the edit handlers of
 * the choice rows, so that row kinds and identifier fit the loaded values. An edit of certain
 * sender rows opens or closes other rows, passes on to dependent ones and has the service list
 * rebuild the identifier through TLists::FileIdMake. The lists share one TLists, which must
 * outlive them. The row enums index the row tables, so both must keep the same order.
 */
#include "forms/headcount/Headcount07a/Lists.h"

#include "forms/common/Stamps.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"

#include "framework/ui/LxPictures.h"
#include "platform/prompt/Prompt.h"

#include <QStyle>
#include <tuple>

namespace headcount07a {

namespace {

const std::pair<const char *, const char *> PersonKinds[] = {{"1", "Юридическое лицо"},
                                                             {"2", "Физическое лицо"}};

// The value of a choice row, its default when empty.
std::string Or(const std::string &Value, const char *Default) {
  // In FileIdMake an empty type row thus counts as "1", an organisation.
  return Value.empty() ? Default : Value;
}

using TRepaint = kit::TListRepaint;

} // namespace

// clang-format off
const std::vector<THeadRow> SenderRows = {
    {"Отправитель", "", "Ф_Л", "1", rkChoice,
     "Отправителем может быть физическое или юридическое лицо",
     {{"1", "Юридическое лицо"}, {"2", "Индивидуальный предприниматель"}}},
    {"Идентификатор получателя", "", "Ф_ФНС", "", rkDigits,
     "Код СОНО налогового органа, администрирующего данный налог"},
    {"Наименование получателя", "", "Ф_ФНСН", "", rkText,
     "Наименование налогового органа - получателя декларации"},
    {"Наименование организации", "", "Ф_ЮН", "", rkText,
     "Полное юридическое наименование организации"},
    {"Фамилия предпринимателя", "", "Ф_ФФ"},
    {"Имя предпринимателя", "", "Ф_ФИ"},
    {"Отчество предпринимателя", "", "Ф_ФО"},
    {"ИНН", "", "Ф_ИНН", "", rkINN, "Идентификационный номер налогоплательщика"},
    {"КПП", "", "Ф_КПП", "", rkDigits, "Код причины постановки на учет в налоговом органе"},
    {"Фамилия отправителя", "", "Ф_ОФ"},
    {"Имя отправителя", "", "Ф_ОИ"},
    {"Отчество отправителя", "", "Ф_ОО"},
    {"Должность отправителя", "", "Ф_ОД"},
    {"Телефон отправителя", "", "Ф_ОТ"},
    {"E-mail отправителя", "", "Ф_ОЕ"},
    {"Фамилия руководителя", "", "Ф_РФ"},
    {"Имя руководителя", "", "Ф_РИ"},
    {"Отчество руководителя", "", "Ф_РО"},
    {"Тип представителя", "", "Ф_ПТ", "1", rkChoice,
     "Представителем может быть физическое или юридическое лицо",
     {std::begin(PersonKinds), std::end(PersonKinds)}},
    {"Организация-представитель", "", "Ф_ПЮ"},
    {"Фамилия представителя", "", "Ф_ПФ"},
    {"Имя представителя", "", "Ф_ПИ"},
    {"Отчество представителя", "", "Ф_ПО"},
    {"Документ полномочий представителя", "", "Ф_ПМ", "", rkText,
     "Наименование документа, подтверждающего полномочия представителя"},
    {"Код СОНО налогового органа-получателя", "", "Ф_ФНС1", "", rkDigits,
     "Код СОНО налогового органа, куда представлена декларация"},
    {"ИНН (ИНН/КПП) представителя в имени файла", "", "Ф_пЪ", "0", rkChoice,
     "Использовать ИНН (или ИНН/КПП) представителя в имени файла",
     {{"0", "Нет"}, {"1", "Да, использовать"}}},
    {"ИНН", "", "Ф_пИНН", "", rkINN, "Идентификационный номер налогоплательщика"},
    {"КПП", "", "Ф_пКПП", "", rkDigits, "Код причины постановки на учет в налоговом органе"},
};

// Only the date is stored; the document identifier is a new GUID at each load and the file
// identifier is built from the lists.
const std::vector<THeadRow> ServiceRows = {
    {"Версия передающей программы", "", nullptr, "ТОЛМ: Headcount07a (2014.12.17)", rkReadOnly},
    {"Идентификатор файла", "", nullptr, "", rkReadOnly},
    {"Идентификатор документа", "", nullptr, "", rkReadOnly},
    {"Тип информации", "", nullptr, "СВЕДСРСПИСЧИСЛ", rkReadOnly},
    {"Версия формата", "", nullptr, "4.01", rkReadOnly},
    {"Код формы отчетности по классификатору КНД", "", nullptr, "1110018", rkReadOnly},
    {"Наименование формы отчетности", "", nullptr,
     "СВЕДЕНИЯ О СРЕДНЕСПИСОЧНОЙ ЧИСЛЕННОСТИ РАБОТНИКОВ ЗА ПРЕДШЕСТВУЮЩИЙ КАЛЕНДАРНЫЙ ГОД",
     rkReadOnly},
    {"Количество документов", "", nullptr, "1", rkReadOnly,
     "Количество информационных частей в файле"},
    {"Дата формирования документа", "", "Д_Д", "", rkDate},
};

// The date's default follows the document's year.
const std::vector<THeadRow> IndicatorRows = {
    {"Дата", "01", "П1_Д", "", rkDate, "Численность по состоянию на дату"},
    {"Среднесписочная численность", "02", "П1_Ч", "", rkDigits, "Среднесписочная численность"},
};
// clang-format on

const TFileIdRules SrchisRules{"NO_SRCHIS", TFileIdOffice::ZerosWhenEmpty, TFileIdPayer::Padded,
                               TFileIdAgent::Unchecked, TFileIdDate::FromText};

TEFColLi_Main::TEFColLi_Main(QWidget *Panel, TLists &Lists) : TEFColLi_Rows(Panel), Lists(Lists) {
  // The window's hooks are tested when an edit happens, not here, so they may be set after the
  // lists are built. The lambdas refer to the TLists object itself, not to the parameter, and stay
  // valid as long as it lives.
  OnEditBegun = [&Lists] {
    if (Lists.OnEditBegin)
      Lists.OnEditBegin();
  };
  OnEditEnded = [&Lists] {
    if (Lists.OnEditEnd)
      Lists.OnEditEnd();
  };
}

void TEFColLi_Main::ValueEditEnd(int Col, int Row) {
  // House decision 11: a date the calendar does not have (31.02.2016) is refused as its row is
  // left, told with the row's name and cleared, so that it reaches neither the card nor the file.
  if (Col == 3 && Row >= 0 && RowKindGet(Row) == rkDate) {
    std::string text, caption;
    CellGet(3, Row, "", text);
    // A blank cell passes without a message; text is refused when DateTextToYMD gives an empty
    // result for it.
    if (!StrTrim(text).empty() && DateTextToYMD(StrTrim(text), "").empty()) {
      CellSet(3, Row, "");
      CellGet(1, Row, "", caption);
      MsgOK("Внимание", "\r\"" + caption + "\"\rуказана неверно!\r", "Вернуться");
    }
  }
  kit::TEFColLi_Rows::ValueEditEnd(Col, Row);
}

// Applies what one edited row means for the others, then hands it to the common handler. Dependent
// rows are served by calling this method again with 3, the value column: fType goes on to
// fOfficeCode, that to fOfficeTo, and both of these rebuild the identifier. Calls must run only
// from a row to its dependents, as a call back would never end.
void TEFColLi_Main_F::ValueEditEnd(int Col, int Row) {
  TEFColLi_Main_0 &s = *Lists.S;
  {
    // The nested calls each make their own repaint object on the same list. The inner block ends
    // it before the common handler runs, which can open a message box.
    TRepaint repaint(*this);
    // The entry must be sDocId: the service list writes a new identifier in that branch, while a
    // call for sFileId would change nothing.
    const auto rebuild = [&s] { s.ValueEditEnd(3, sDocId); };
    switch (Row) {
    case fType:
      if (IntOfStr(Value(fType)) == 1) {
        KindsSet({fOrgName}, rkText);
        KindsSet({fSurname, fName, fPatronymic}, rkReadOnly);
        KindsSet({fINN}, rkINN);
        KindsSet({fKPP}, rkDigits);
        KindsSet({fHeadSurname, fHeadName, fHeadPatronymic}, rkText);
        ValuesEmpty({fSurname, fName, fPatronymic});
      } else if (IntOfStr(Value(fType)) == 2) {
        KindsSet({fOrgName}, rkReadOnly);
        KindsSet({fSurname, fName, fPatronymic}, rkText);
        KindsSet({fINN}, rkINN);
        KindsSet({fKPP, fHeadSurname, fHeadName, fHeadPatronymic}, rkReadOnly);
        // LoadFields runs this branch too, so organisation values stored with an entrepreneur's
        // record are dropped from the list at load.
        ValuesEmpty({fOrgName, fKPP, fHeadSurname, fHeadName, fHeadPatronymic});
      }
      ValueEditEnd(3, fOfficeCode);
      break;
    case fOfficeCode:
    case fINN:
    case fKPP:
      rebuild();
      ValueEditEnd(3, fOfficeTo);
      break;
    case fSurname:
    case fName:
    case fPatronymic:
      // The sender's name rows lie five below the taxpayer's: fSurname 4 fills fSenderSurname 9,
      // fPatronymic 6 fills fSenderPatronymic 11. Only an empty row is filled, so a sender typed
      // earlier stays. Moving rows in TSenderRow breaks this sum.
      if (Value(Row + 5).empty())
        RowSet(Row + 5, Value(Row));
      break;
    case fAgentType:
      if (IntOfStr(Value(fAgentType)) == 1) {
        KindsSet({fAgentFirm}, rkText);
        KindsSet({fAgentSurname, fAgentName, fAgentPatronymic}, rkReadOnly);
        ValuesEmpty({fAgentSurname, fAgentName, fAgentPatronymic});
      } else if (IntOfStr(Value(fAgentType)) == 2) {
        KindsSet({fAgentFirm}, rkReadOnly);
        ValuesEmpty({fAgentFirm});
        KindsSet({fAgentSurname, fAgentName, fAgentPatronymic}, rkText);
      }
      ValueEditEnd(3, fAgentInName);
      break;
    case fOfficeTo:
      // The receiving office defaults to the administering one. Once filled it no longer follows
      // later changes of fOfficeCode.
      if (Value(fOfficeTo).empty())
        CellSet(3, fOfficeTo, Value(fOfficeCode));
      SelectionChangeCall();
      rebuild();
      break;
    case fAgentInName:
      if (IntOfStr(Value(fAgentInName)) == 0) {
        // The numbers are closed but not emptied, so they are there again when the choice returns
        // to "1".
        KindsSet({fAgentINN, fAgentKPP}, rkReadOnly);
      } else if (IntOfStr(Value(fAgentInName)) == 1) {
        KindsSet({fAgentINN}, rkINN);
        const int agent = IntOfStr(Value(fAgentType));
        // A representative organisation may fill in its KPP, a person may not; for any other type
        // the row keeps its kind.
        if (agent == 1 || agent == 2)
          KindsSet({fAgentKPP}, agent == 1 ? rkDigits : rkReadOnly);
      }
      rebuild();
      break;
    case fAgentINN:
    case fAgentKPP:
      rebuild();
      break;
    default:
      break;
    }
  }
  TEFColLi_Main::ValueEditEnd(Col, Row);
}

// A date edit passes to sDocId, whose branch stores a fresh identifier and ends the edit of
// sFileId. That last call matches neither branch, which stops the chain. The common handler runs
// innermost first: sFileId, sDocId, sDate.
void TEFColLi_Main_0::ValueEditEnd(int Col, int Row) {
  {
    TRepaint repaint(*this);
    if (Row == sDate) {
      ValueEditEnd(3, sDocId);
    } else if (Row == sDocId) {
      CellSet(3, sFileId, Lists.FileIdMake().Id);
      ValueEditEnd(3, sFileId);
    }
  }
  TEFColLi_Main::ValueEditEnd(Col, Row);
}

TLists::TLists(QWidget *PanelFirm, QWidget *PanelForm, QWidget *PanelPart1)
    : F(std::make_unique<TEFColLi_Main_F>(PanelFirm, *this)),
      S(std::make_unique<TEFColLi_Main_0>(PanelForm, *this)),
      I(std::make_unique<TEFColLi_Main_1>(PanelPart1, *this)) {}

TLists::~TLists() {
  // The hooks of a list going away must not reach the others.
  OnEditBegin = OnEditEnd = nullptr;
  // The lists go here, while the hooks and strings of TLists still exist. Left to the members' own
  // destruction they would go after them, since those are declared later.
  I.reset();
  S.reset();
  F.reset();
}

void TLists::LoadFields(TLxBInfo *Record) {
  if (!Record)
    return;
  for (TEFColLi_Main *list :
       {static_cast<TEFColLi_Main *>(F.get()), static_cast<TEFColLi_Main *>(S.get()),
        static_cast<TEFColLi_Main *>(I.get())}) {
    list->TextShow("Ожидайте...");
    list->UpdateBegin();
    list->RowInfosClear();
    list->Clear();
    // The window's three pictures: the ascending and descending sort marks and a row's mark.
    list->Images.Clear();
    LxStandardPicturesFill(*list, {QStyle::SP_ArrowUp, QStyle::SP_ArrowDown, QStyle::SP_FileIcon});
    list->ColumnsDefine();
    list->UpdateEnd();
  }
  // Made before the handlers below run, because they build the identifier from it.
  FileGuid = StampGuid();
  std::vector<THeadRow> indicators = IndicatorRows;
  // The date is the first of January after the document's year: Year "2013" gives "01.01.2014".
  // The text stays in a named local so that a pointer into it holds through Load.
  const std::string date = "01.01." + StrOfInt(IntOfStr(Year) + 1);
  indicators[iDate].Default = date.c_str();
  I->Load(indicators, *Record);
  F->Load(SenderRows, *Record);
  std::vector<THeadRow> service = ServiceRows;
  const std::string doc = StampGuid();
  service[sDocId].Default = doc.c_str();
  S->Load(service, *Record);
  // All three lists must be loaded by now: these handlers read the service date and write the
  // identifier cell. fAgentType also brings in fAgentInName and so the kinds of the
  // representative's number rows.
  for (int row : {fType, fOfficeCode, fAgentType})
    F->ValueEditEnd(3, row);
}

void TLists::SaveFields(TLxBInfo *Record) const {
  if (!Record)
    return;
  // The shared tables are passed, not the copies LoadFields gave their defaults for the date and
  // the document GUID.
  I->Save(IndicatorRows, *Record);
  F->Save(SenderRows, *Record);
  S->Save(ServiceRows, *Record);
}

TFileId TLists::FileIdMake() const {
  TFileIdValues v;
  v.OfficeA = F->Value(fOfficeTo);
  v.OfficeK = F->Value(fOfficeCode);
  v.NoOfficeA = Old;
  v.Organisation = Or(F->Value(fType), "1") == "1";
  v.INN = F->Value(fINN);
  v.KPP = F->Value(fKPP);
  // Whoever signs, the choice of row 25 alone puts the representative's numbers into the name.
  v.AgentSigns = true;
  v.AgentInName = Or(F->Value(fAgentInName), "0") == "1";
  v.AgentOrganisation = Or(F->Value(fAgentType), "1") == "1";
  v.AgentINN = F->Value(fAgentINN);
  v.AgentKPP = F->Value(fAgentKPP);
  v.Date = S->Value(sDate);
  // The GUID stays the same through all rebuilds, so edits between two loads change only the other
  // parts of the name.
  v.Guid = FileGuid;
  // The leading colons are needed: the member of the same name hides the common function.
  return ::FileIdMake(SrchisRules, v);
}

TReportValues TLists::Values() const {
  TReportValues v;
  // The casts give the three tuples one type, without which the braced list would not compile.
  // Each vector gets one entry per table row, empty ones included, so readers can index it with
  // the row enums.
  for (const auto &[list, rows, to] :
       {std::tuple{static_cast<const TEFColLi_Main *>(S.get()), ServiceRows.size(), &v.S},
        std::tuple{static_cast<const TEFColLi_Main *>(F.get()), SenderRows.size(), &v.F},
        std::tuple{static_cast<const TEFColLi_Main *>(I.get()), IndicatorRows.size(), &v.I}})
    for (size_t r = 0; r < rows; ++r)
      to->push_back(list->Value(int(r)));
  return v;
}

} // namespace headcount07a

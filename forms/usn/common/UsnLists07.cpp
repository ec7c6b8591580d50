/*
 * Runs the description and Section 2 of the older forms as field lists that recalculate when a row
 * is left. The description passes a changed object of taxation or period on to its follower
 * sections. In Section 2 leaving a row computes the rows that depend on it, each of which does the
 * same in turn, until the result lands in the pay or reduce row of Section 1. Rows are addressed
 * by position, so the row tables and the row constants must stay in step. The same table serves
 * loading and saving, and so must be built for the same edition and object both times.
 */
#include "forms/usn/common/UsnLists07.h"

#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxDate.h"
#include "framework/storage/LxStr.h"
#include "framework/storage/LxStr64.h"
#include "platform/prompt/Prompt.h"

#include <cstdint>
#include <limits>

namespace usn {

namespace {

// Positions in the sender list that the document identifier is built from; they must follow that
// list's row order.
const int SenderINN = 7, SenderKPP = 8;

// Gives exactly Width characters: longer text is cut, shorter text padded on the right. "7701"
// with '*' and width 9 becomes "7701*****".
std::string Fill(const std::string &Text, char Ch, size_t Width) {
  return Text.size() >= Width ? Text.substr(0, Width) : Text + std::string(Width - Text.size(), Ch);
}

// clang-format off
kit::TListRows DescRows(const TOlderListsEdition &E) {
  // Without a fixed end date the row becomes a date the user types, and it then passes the date
  // check in ValueEditEnd.
  const bool toTyped = E.FormatTo == nullptr;
  const std::vector<std::pair<const char *, const char *>> places = {
      {"210", "По месту нахождения российской организации"},
      {"120", "По месту жительства индивидуального предпринимателя"},
      {"331", "По месту осуществления деятельности иностранной организации через отделение иностранной организации"}};
  // The place row and its separator take the same position, so the rows after them keep their
  // numbers in every edition.
  return {
      {"Номер документа", "", "Д_Н", "", rkDigits, "Порядковый номер документа в году, за который предоставляются сведения"},
      {"Дата формирования документа", "", "Д_Д", "", rkDate},
      {"Признак вида документа", "", "Д_В", "1", rkChoice, nullptr, {{"1", "Первичный"}, {"3", "Корректирующий"}}},
      {"Номер корректировки", "", "Д_в", "", rkReadOnly},
      {"Налоговый (отчетный) период", "", "Д_П", "3", rkChoice, "Признак налогового (отчетного) периода",
       {{"3", "Квартал"}, {"6", "Полугодие"}, {"9", "9 месяцев"}, {"0", "Год"}}},
      E.PlaceOfSubmission ? kit::TListRow{"Документ представляется", "", "Д_М", "210", rkChoice, nullptr, places}
                          : kit::TListRow{"---=== ===---", "", "Д_М", "", rkReadOnly},
      {"Объект налогообложения", "", "Д_О", "1", rkChoice, nullptr,
       {{"1", "Доходы"}, {"2", "Доходы, уменьшенные на величину расходов"}}},
      {"Признак отчетности", "", nullptr, "1", rkReadOnly, "Налоговая отчетность"},
      {"Код формы отчетности по классификатору КНД", "", nullptr, "1152017", rkReadOnly},
      {"Наименование формы отчетности", "", nullptr, E.FormName, rkReadOnly},
      {"Версия формата отчетности", "", nullptr, E.Format, rkReadOnly},
      {"Дата начала действия версии формата отчетности", "", nullptr, E.FormatFrom, rkReadOnly},
      {"Дата окончания действия версии формата отчетности", "", E.FormatToStored ? "Д_ФК" : nullptr, toTyped ? "" : E.FormatTo, toTyped ? rkDate : rkReadOnly},
      {"Идентификатор файла", "", nullptr, "", rkReadOnly},
      {"Идентификатор документа", "", nullptr, "", rkReadOnly},
      {"Тип информации", "", nullptr, "ОТЧЕТНОСТЬНП", rkReadOnly},
      {"Единица измерения по классификатору ОКЕИ", "", nullptr, "383", rkReadOnly},
      {"Версия формата", "", nullptr, "3.00", rkReadOnly},
      {"Количество документов", "", nullptr, "1", rkReadOnly, "Количество информационных частей в файле"},
      {"Количество показателей", "", nullptr, E.CountOfObject1, rkReadOnly, "Количество показателей в файле"},
      {"Версия передающей программы", "", nullptr, E.Program, rkReadOnly},
  };
}

kit::TListRows Section2Rows(const TOlderListsEdition &E, int Object) {
  // The object sets only the default rate here; which rows can be edited is settled afterwards in
  // ObjectApply.
  const bool one = Object == 1;
  return {
      {"Сумма полученных доходов", "010", "П2_10", "", rkInteger},
      {"Сумма произведенных расходов", "020", "П2_20", "", rkInteger},
      {"Сумма разницы между суммой уплаченного минимального налога и суммой исчисленного в общем порядке налога за предыдущий налоговый период", "030", "П2_30", "", rkInteger},
      {"Итого получено: - доходов (код стр.010 - код стр.020 - код стр.030)", "040", "П2_40", "", rkInteger},
      {"Итого получено: - убытков (код стр.020 + код стр.030 - код стр.010)", "041", "П2_41", "", rkInteger},
      {"Сумма убытка, полученного в предыдущем (предыдущих) налоговом (налоговых) периоде (периодах), уменьшающая (но не более чем на 30%)налоговую базу за налоговый период по коду стр.040", "050", "П2_50", "", rkInteger},
      {"Налоговая база для исчисления налога (по кр.3 код стр.040; по гр.4 код стр.040 - код стр.050)", "060", "П2_60", "", rkInteger},
      {"Ставка налога (%)", "070", E.RateStored ? "П2_70" : nullptr, one ? "6" : "15", rkDigits},
      {"Сумма исчисленного налога (код стр.060 х код стр.070)", "080", "П2_80", "", rkInteger},
      {"Ставка минимального налога (%)", "090", nullptr, "", rkReadOnly},
      {"Сумма исчисленного минимального налога за налоговый период (код стр.010 х код стр.090 декларации за налоговый период)", "100", "П2_100", "", rkInteger},
      {"Сумма уплачиваемых за налоговый (отчетный) период страховых взносов на обязательное пенсионное страхование, а также выплаченных работникам в течение налогового (отчетного) периода из средств налогоплательщика пособий по временной нетрудоспособности, уменьшающая (но не более чем на 50%) сумму исчисленного налога по коду стр.080", "110", "П2_110", "", rkInteger},
      {"Исчислено налога за предыдущие отчетные периоды (сумма кодов стр.130 - сумма кодов стр.140 деклараций за предыдущие отчетные периоды)", "120", "П2_120", "", rkInteger},
      {"Сумма налога, подлежащая уплате по итогам налогового (отчетного) периода (по гр.3 код стр.080 - код стр.110 - код стр.120; по гр.4 код стр.080 - код стр.120)(указывается по коду стр.030 раздела 1 декларации за налоговый (отчетный) период)", "130", "П2_130", "", rkInteger},
      {"Сумма налога к уменьшению за налоговый (отчетный) период (по гр.3 код стр.120 - (код стр.180 - код стр.110; по гр.4 код стр.120 - код стр.080)(указывается по коду стр.060 раздела 1 декларации за налоговый (отчетный) период", "140", "П2_140", "", rkInteger},
      {"Сумма минимального налога, подлежащая уплате за налоговый период (код стр.100 декларации за налоговый период)(уплачивается при условии превышения значения по коду стр.100 над значением по коду стр.080)(указывается по коду стр.030 раздела 1 декларации за налоговый период)", "150", "П2_150", "", rkInteger},
  };
}
// clang-format on

} // namespace

int64_t AmountPercent(int64_t Amount, int64_t Percent) {
  // Widened before the multiplication, so that a large amount times a percentage does not overflow
  // 64 bits.
  const __int128 product = static_cast<__int128>(Amount) * Percent;
  const __int128 magnitude = product < 0 ? -product : product;
  __int128 whole = magnitude / 100;
  const __int128 rest = magnitude % 100;
  // An exact half goes to the even rouble: 50% of 25 is 12.5 and gives 12, 50% of 27 is 13.5 and
  // gives 14. Working on the magnitude makes negative amounts round the same way.
  if (rest > 50 || (rest == 50 && whole % 2 == 1))
    ++whole;
  // A result beyond 64 bits is held at the largest value, or at its negative.
  const __int128 bound = std::numeric_limits<int64_t>::max();
  if (whole > bound)
    whole = bound;
  return static_cast<int64_t>(product < 0 ? -whole : whole);
}

// Writes the value column and then leaves the row as a user would, which is what carries the
// calculation on to the dependent rows.
void StepSet(kit::TEFColLi_Rows &List, int Row, const std::string &Value) {
  List.CellSet(3, Row, Value);
  List.ValueEditEnd(3, Row);
}

// Both cells are written before either row is left, so the steps that follow never meet the new
// amount beside the old opposite one. A difference of -300 empties Plus and puts 300 into Minus;
// zero goes to Plus.
void StepSplit(kit::TEFColLi_Rows &List, int64_t Difference, int Plus, int Minus) {
  List.CellSet(3, Plus, Difference >= 0 ? StrOfInt64(Difference) : "");
  List.CellSet(3, Minus, Difference >= 0 ? "" : StrOfInt64(-Difference));
  List.ValueEditEnd(3, Plus);
  List.ValueEditEnd(3, Minus);
}

TEFColLi_D060_2::TEFColLi_D060_2(QWidget *Panel, fns::TD060Form &Owner,
                                 const TOlderListsEdition &Edition, TEFColLi_D060_1 &Section1)
    : TEFColLi_D060(Panel, Owner), Edition(Edition), Section1(Section1) {}

int64_t TEFColLi_D060_2::IntOf(int Row) const { return Int64OfStr(Value(Row)); }

void TEFColLi_D060_2::RowsLoad(TLxBInfo &Record) {
  // The object comes straight from the record, under the key of the description's own row, because
  // the table built next already depends on it. An absent key means object 1.
  TaxObject = IntOfStr(Record.FieldGet("Д_О", "1"));
  fns::RowsReload(*this, Section2Rows(Edition, TaxObject), Record);
  // Where the edition stores the rate, the loaded one is kept; otherwise the object's default is
  // set.
  ObjectApply(TaxObject, !Edition.RateStored);
}

void TEFColLi_D060_2::RowsSave(TLxBInfo &Record) const {
  Save(Section2Rows(Edition, TaxObject), Record);
}

void TEFColLi_D060_2::ObjectSet(int Object) {
  // The description reports its object on every load too, not only on a change. Resetting the rate
  // just for a real change keeps a stored rate through that call.
  const bool changed = Object != TaxObject;
  UpdateBegin();
  ObjectApply(Object, changed || !Edition.RateStored);
  UpdateEnd();
}

// Object 1 closes and empties the rows for expenses, losses and minimum tax; the other object does
// so for the contributions of row 110. Nothing is recalculated here: the remaining results change
// when a row is next left.
void TEFColLi_D060_2::ObjectApply(int Object, bool RateReset) {
  TaxObject = Object;
  const bool one = Object == 1;
  KindsSet({u2_020, u2_030, u2_040, u2_041, u2_050, u2_100, u2_150}, one ? rkReadOnly : rkInteger);
  KindsSet({u2_090}, one ? rkReadOnly : rkDigits);
  KindsSet({u2_110}, one ? rkInteger : rkReadOnly);
  // An empty rate takes the default even when no reset was asked for.
  if (RateReset || Value(u2_070).empty())
    CellSet(3, u2_070, one ? "6" : "15");
  CellSet(3, u2_090, one ? "" : "1");
  if (one)
    ValuesEmpty({u2_020, u2_030, u2_040, u2_041, u2_050, u2_090, u2_100, u2_150});
  else
    ValuesEmpty({u2_110});
}

// For object 1, income of 1000 goes to row 060, at 6% gives 60 in row 080, and contributions of 50
// are cut to 30. Row 130 then gets 60 - 30 = 30, which is copied to Section 1.
void TEFColLi_D060_2::ValueEditEnd(int Col, int Row) {
  {
    kit::TListRepaint repaint(*this);
    const auto set = [this](int R, const std::string &V) { StepSet(*this, R, V); };
    const auto split = [this](int64_t D, int Plus, int Minus) { StepSplit(*this, D, Plus, Minus); };
    switch (Row) {
    case u2_010:
    case u2_020:
    case u2_030:
      if (TaxObject == 1)
        set(u2_060, Value(u2_010));
      else {
        // For object 2, income 1000 less expenses 600 puts 400 into row 040, and the steps started
        // from there bring the tax at 15%, 60, to row 080.
        split(IntOf(u2_010) - (IntOf(u2_020) + IntOf(u2_030)), u2_040, u2_041);
        // The minimum tax must come after the split: it is compared with the row 080 just
        // computed, and row 150 has to overwrite the pay amount that row 130 has put into Section
        // 1.
        ValueEditEnd(3, u2_090);
      }
      break;
    case u2_040:
      // Goes through row 050 and not straight to the base, because the 30% limit moves with row
      // 040.
      ValueEditEnd(3, u2_050);
      break;
    case u2_050: {
      const int64_t cap = AmountPercent(IntOf(u2_040), 30);
      // Writing the cap enters this case again with row 050 equal to it, so the second pass goes
      // on to row 060. With 400 in row 040 and 200 typed, row 050 becomes 120 and the base 280.
      if (cap < IntOf(u2_050))
        set(u2_050, StrOfInt64(cap));
      else
        set(u2_060, StrOfInt64(IntOf(u2_040) - IntOf(u2_050)));
      break;
    }
    case u2_060:
    case u2_070:
      set(u2_080, StrOfInt64(AmountPercent(IntOf(u2_060), IntOf(u2_070))));
      break;
    case u2_080:
      // Only object 1 has contributions, and their limit depends on the new tax; the other object
      // goes directly to the earlier payments.
      ValueEditEnd(3, TaxObject == 1 ? u2_110 : u2_120);
      break;
    // The minimum tax exists only for a full year, when the description's period is 0; for other
    // periods, or before a description is attached, row 100 is emptied.
    case u2_090:
      set(u2_100, Description && Description->MinTaxPeriod == 0
                      ? StrOfInt64(AmountPercent(IntOf(u2_010), IntOf(u2_090)))
                      : "");
      break;
    case u2_100:
      set(u2_150, IntOf(u2_080) < IntOf(u2_100) ? StrOfInt64(IntOf(u2_100)) : "");
      break;
    case u2_110: {
      // The same two passes as in row 050, with half the tax as the limit.
      const int64_t cap = AmountPercent(IntOf(u2_080), 50);
      if (cap < IntOf(u2_110))
        set(u2_110, StrOfInt64(cap));
      else
        ValueEditEnd(3, u2_120);
      break;
    }
    case u2_120:
      // A tax of 60 with 30 in row 110 and 50 in row 120 gives -20, so row 130 is emptied and row
      // 140 gets 20.
      split(IntOf(u2_080) - (IntOf(u2_110) + IntOf(u2_120)), u2_130, u2_140);
      break;
    case u2_130:
      // An empty value is copied too, which removes the amount of an earlier calculation from
      // Section 1.
      Section1.CellSet(3, u1Pay, Value(u2_130));
      break;
    case u2_140:
      Section1.CellSet(3, u1Reduce, Value(u2_140));
      break;
    case u2_150:
      // An empty or zero row 150 leaves the pay amount from row 130 in place.
      if (IntOf(u2_150) > 0)
        Section1.CellSet(3, u1Pay, StrOfInt64(IntOf(u2_150)));
      break;
    default:
      break;
    }
  }
  // Each nested step runs this whole method, so the base class is told of every row left along the
  // way, after that row's own repaint scope has ended.
  TEFColLi_D060::ValueEditEnd(Col, Row);
}

TEFColLi_D060_0::TEFColLi_D060_0(QWidget *Panel, fns::TD060Form &Owner,
                                 const TOlderListsEdition &Edition,
                                 const kit::TEFColLi_Rows &Sender, TDescFollower &Section2)
    : TEFColLi_D060(Panel, Owner), Edition(Edition), Sender(Sender) {
  FollowerAdd(Section2);
}

// The section gets a pointer back to this list and is itself kept as a plain pointer, so both must
// live as long as either may call the other. The current object and period are not passed on here;
// the section learns them at the next report.
void TEFColLi_D060_0::FollowerAdd(TDescFollower &Section) {
  Section.Description = this;
  FFollowers.push_back(&Section);
}

void TEFColLi_D060_0::RowsLoad(TLxBInfo &Record) {
  fns::RowsReload(*this, DescRows(Edition), Record);
  // The separator holds no value: its key goes at every save.
  if (!Edition.PlaceOfSubmission)
    CellSet(3, u0Separator, "");
  // The edition's own end date replaces whatever the record held in that row.
  if (Edition.FormatTo)
    CellSet(3, u0FormatTo, Edition.FormatTo);
  // These calls rebuild what is derived and not loaded: the document identifier, the state of the
  // correction row, then the followers' object and period. The identifier reads the sender list,
  // so that list must be filled earlier.
  ValueEditEnd(3, u0Number);
  ValueEditEnd(3, u0Kind);
  ValueEditEnd(3, u0Object);
}

void TEFColLi_D060_0::RowsSave(TLxBInfo &Record) const { Save(DescRows(Edition), Record); }

void TEFColLi_D060_0::ValueEditEnd(int Col, int Row) {
  // House decision 11: a date the calendar does not have (31.02.2007) is refused as its row is
  // left, told with the row's name and cleared, so that it reaches neither the record nor the file;
  // a button whose press left the row stops at the box's "Вернуться" (it saved or wrote on).
  if (RowKindGet(Row) == rkDate) {
    const std::string date = Value(Row);
    // An empty date is accepted; only a text that gives no calendar date is refused.
    if (!date.empty() && DateTextToYMD(date, "").empty()) {
      CellSet(3, Row, "");
      std::string caption;
      CellGet(1, Row, "", caption);
      MsgOK("Внимание!", "\r\"" + caption + "\"\rуказана неверно!\r", "Вернуться");
      OwnerForm.ValueRefused(ListBox);
    }
  }
  {
    kit::TListRepaint repaint(*this);
    switch (Row) {
    case u0Number: {
      const std::string number = Value(u0Number);
      // Eight digits in every case: "123" becomes "00000123", and of "123456789" the last eight
      // remain, "23456789".
      const std::string tail =
          number.size() >= 8 ? number.substr(number.size() - 8) : StrPadLeft(number, '0', 8);
      CellSet(3, u0DocId,
              Fill(Sender.Value(SenderINN), '*', 12) + Fill(Sender.Value(SenderKPP), '*', 9) +
                  Year + tail);
      ValueEditEnd(3, u0DocId);
      break;
    }
    case u0Kind:
      // Only a correcting document, kind 3, has a correction number; for another kind the row is
      // closed and emptied, so no old number is saved.
      if (IntOfStr(Value(u0Kind)) == 3)
        RowKindSet(u0Correction, rkDigits);
      else {
        RowKindSet(u0Correction, rkReadOnly);
        CellSet(3, u0Correction, "");
      }
      break;
    case u0Period:
      // Object 1 has no minimum tax, so -1 stands in and never equals 0, the code of the year. The
      // field is set before the followers are told, since they can read it through their pointer
      // to this list.
      MinTaxPeriod = TaxObject == 1 ? -1 : IntOfStr(Value(u0Period));
      for (TDescFollower *f : FFollowers)
        f->PeriodSet(MinTaxPeriod);
      break;
    case u0Object:
      TaxObject = IntOfStr(Value(u0Object));
      for (TDescFollower *f : FFollowers)
        f->ObjectSet(TaxObject);
      CellSet(3, u0Count, TaxObject == 1 ? Edition.CountOfObject1 : Edition.CountOfObject2);
      // The period value depends on the object, so it is worked out again after the followers have
      // switched to the new object.
      ValueEditEnd(3, u0Period);
      break;
    default:
      break;
    }
  }
  TEFColLi_D060::ValueEditEnd(Col, Row);
}

} // namespace usn

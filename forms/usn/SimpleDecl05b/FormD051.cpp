/*
 * Builds the declaration's window from a sender list and four section lists, and connects it to
 * loading, saving, flat-file export and printing. D051Run creates the form over the opened record.
 * The constructor links the lists to one another and sets callbacks that lead to the methods
 * below. ListsSave serves both saving and printing, so a list left out of it would be missing from
 * both.
 */
#include "forms/usn/SimpleDecl05b/FormD051.h"

#include "forms/usn/SimpleDecl05b/FlatFile.h"
#include "forms/usn/SimpleDecl05b/Print.h"

#include "forms/common/Host.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"

namespace simpledecl05b {

// Format 3.00002 of 03.03.2005 to 17.01.2006, its end date only shown; the place of submission
// in row 5; 46 or 49 indicators.
const usn::TOlderListsEdition Lists = {
    .Format = "3.00002",
    .FormatFrom = "03.03.2005",
    .FormatTo = "17.01.2006",
    .Program = "ТОЛМ: УСН ДЕКЛАРАЦИЯ (2005) (2008.09.03)",
    .RateStored = false,
    .FormName = "НАЛОГОВАЯ ДЕКЛАРАЦИЯ ПО ЕДИНОМУ НАЛОГУ, УПЛАЧИВАЕМОМУ В СВЯЗИ С ПРИМЕНЕНИЕМ "
                "УПРОЩЕННОЙ СИСТЕМЫ НАЛОГООБЛОЖЕНИЯ",
    .FormatToStored = false,
    .PlaceOfSubmission = true,
    .CountOfObject1 = "46",
    .CountOfObject2 = "49"};

TFormD051::TFormD051(kit::THost &Host, TD060Use &Use, TDocValues &Values)
    // A card chosen again asks whether the sender is refreshed.
    : TFormOlderUsn(Host, Use, Values, usn::SenderOf2005,
                    {.FirmRefreshAsked = true, .ExtraAfterFile = true, .Maximised = false}) {
  setObjectName(QStringLiteral("FormD051"));
  // The 2005 window shrinks to 480 x 400.
  setMinimumSize(480, 400);
  // Pages are made in tab order, but the lists below in order of dependence: List2 needs List1,
  // List21 needs List2, and List0 needs List2, so List0 comes last though its page is first.
  QWidget *panel0 = ListPageAdd("TabSheetForm", "Описание &формы");
  QWidget *panel1 = ListPageAdd("TabSheetPart1", "Раздел &1");
  QWidget *panel2 = ListPageAdd("TabSheetPart2", "Раздел &2");
  QWidget *panel21 = ListPageAdd("TabSheetPart21", "Раздел 2.1 (&3)");
  List1 = std::make_unique<usn::TEFColLi_D060_1>(panel1, *this, usn::Section1Of2005);
  List2 = std::make_unique<TEFColLi_D051_2>(panel2, *this, *List1);
  List21 = std::make_unique<TEFColLi_D051_21>(panel21, *this, *List2);
  List0 = std::make_unique<usn::TEFColLi_D060_0>(panel0, *this, Lists, *ListF, *List2);
  List0->FollowerAdd(*List21);
  DescriptionSet(*List0, usn::FirmRowsOf2005(*List0, *List1));
  // Both arrays hold plain pointers to the same five lists in different orders, so a new list has
  // to be entered in each.
  PageLists = {ListF.get(), List0.get(), List1.get(), List2.get(), List21.get()};
  ActivationLists = {List1.get(), List2.get(), List21.get(), ListF.get(), List0.get()};
  OnListsLoad = [this](TLxBInfo &R) { ListsLoad(R); };
  OnListsSave = [this](TLxBInfo &R) { ListsSave(R); };
  // The values are gathered when the callback runs, so later edits are included. Inside it,
  // this->Host means the member, because the constructor's parameter of that name hides it and is
  // not captured.
  OnFile = [this] {
    usn::OlderFlatFileRun(this, this->Host.Globals(), File, [this] { return FileValues(); });
  };
  OnDocument = [this] { DocumentPrint(); };
  BarBuild();
  ButtonsPlaceSet(fns::DeclButtonsHalves);
}

TFormD051::~TFormD051() = default;

void TFormD051::ListsLoad(TLxBInfo &R) {
  // The year is set before any rows load, so List0 already has it when its hooks run.
  List0->Year = Values[dvYear];
  // The description last: its hooks reach the other lists.
  List1->RowsLoad(R);
  List2->RowsLoad(R);
  List21->RowsLoad(R);
  ListF->RowsLoad(R);
  List0->RowsLoad(R);
}

void TFormD051::ListsSave(TLxBInfo &R) {
  List1->RowsSave(R);
  List2->RowsSave(R);
  List21->RowsSave(R);
  ListF->RowsSave(R);
  List0->RowsSave(R);
}

usn::TOlderFileValues TFormD051::FileValues() const {
  return {.Sender = usn::RowsOf(*ListF),
          .Desc = usn::RowsOf(*List0),
          .Section1 = usn::RowsOf(*List1),
          .Section2 = usn::RowsOf(*List2),
          .Section21 = usn::RowsOf(*List21),
          .Object = List0->TaxObject,
          .Year = Values[dvYear]};
}

bool TFormD051::DocumentPrint() {
  TLxBase record;
  // A temporary record takes the rows as they stand on screen, so unsaved edits are printed
  // without first being written to the opened record.
  ListsSave(record);
  return usn::OlderPrintRun(Host.Globals(), Print,
                            {.Record = record,
                             .Year = Values[dvYear],
                             .Section1 = *List1,
                             .Section2 = *List2,
                             .Section21 = List21.get()});
}

bool D051Run(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  // The cast holds because Edition's RecordMake creates a TD060Use; a record of another type here
  // would be undefined behaviour.
  TFormD051 form(Host, static_cast<TD060Use &>(Record), Values);
  return form.Run(Host.RecordWasNew());
}

} // namespace simpledecl05b

/*
 * Runs the declaration window. The constructor builds a tab and a list for each part, links the
 * sections so that a tax worked out in Section 2 travels on to Sections 3 and 1, and hands the
 * base window its callbacks for loading, saving, printing and the flat file. Printing and the flat
 * file both work from the lists as they stand, so the lists are the window's working copy and the
 * record is touched by loading and saving.
 */
#include "forms/envd/ImputedDecl04c/FormD043.h"

#include "forms/common/Host.h"
#include "forms/common/RtfPage.h"
#include "forms/envd/ImputedDecl04c/D043Rtf.h"
#include "forms/envd/common/FormD060Of2008.h"
#include "forms/fns/common/TaxFlatFile.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"

#include <QPushButton>

namespace imputeddecl04c {

TFormD043::TFormD043(kit::THost &Host, TD060Use &Use, TDocValues &Values)
    : fns::TOlderDeclEdit(
          Host, Use, Values, kit::TOrgCounter::Busy,
          {.FirmRefreshAsked = true, .ExtraAfterFile = false, .Maximised = false}) {
  setObjectName(QStringLiteral("FormD043"));
  setMinimumSize(480, 400);
  QWidget *panelF = ListPageAdd("TabSheetFirm", "Отпра&витель", true);
  QWidget *panel0 = ListPageAdd("TabSheetForm", "Описание &формы");
  QWidget *panel1 = ListPageAdd("TabSheetPart1", "Раздел &1");
  QWidget *panel2 = ListPageAdd("TabSheetPart2", "Раздел &2");
  QWidget *panel21 = ListPageAdd("TabSheetPart21", "Раздел 2.1 (&3)");
  QWidget *panel3 = ListPageAdd("TabSheetPart3", "Раздел 3 (&4)");
  ListF = std::make_unique<fns::TEFColLi_Sender05>(panelF, *this);
  // The description list takes a reference to the sender list, so ListF has to exist before it.
  List0 = std::make_unique<fns::TEFColLi_Desc0708>(panel0, *this, Description, *ListF);
  List1 = std::make_unique<TEFColLi_D043_1>(panel1, *this);
  List2 = std::make_unique<TEFColLi_D043_2>(panel2, *this);
  List21 = std::make_unique<TEFColLi_D043_21>(panel21, *this);
  List3 = std::make_unique<TEFColLi_D043_3>(panel3, *this);
  // Sections 2 and 2.1 point at each other, so the links can be set only once both lists exist.
  // They are plain pointers; the unique_ptr members keep the ownership.
  List2->Section21 = List21.get();
  List21->Section2 = List2.get();
  List3->Section1 = List1.get();
  // The tax of Section 2 enters Section 3 at t4Tax, the row from which its contributions limit and
  // payable are worked out.
  List2->OnTax = [this](const std::string &Tax) { List3->RowSet(t4Tax, Tax); };
  // PageLists keeps the order in which the tabs were added; ActivationLists starts with the
  // sections and ends with the sender and the description.
  PageLists = {ListF.get(), List0.get(), List1.get(), List2.get(), List21.get(), List3.get()};
  ActivationLists = {List1.get(), List2.get(), List21.get(), List3.get(), ListF.get(), List0.get()};
  // The payer's numbers head both identifiers.
  ListF->OnPayerChanged = [this] {
    // The number row's edit end is run first, and the file identifier is then rebuilt by OnIdTick
    // from both lists.
    List0->ValueEditEnd(3, fns::d7Number);
    OnIdTick();
  };

  Sender = ListF.get();
  FirmTable = {.Rows = fns::Sender05FirmRows(*List0, fns::d7Number),
               .Type = fns::TFirmType::Integer};
  OnListsLoad = [this](TLxBInfo &R) { ListsLoad(R); };
  OnListsSave = [this](TLxBInfo &R) { ListsSave(R); };
  OnValuesIn = [this](const TDocValues &V) { envd::D060DescValuesIn(*List0, V); };
  OnValuesOut = [this](TDocValues &V) { envd::D060DescValuesOut(*List0, V); };
  OnFile = [this] { FileRun(); };
  OnDocument = [this] { DocumentPrint(); };
  OnIdTick = [this] { FileIdSet(*List0, fns::d7FileId, *ListF); };
  OnFirstActivate = [this] {
    OnIdTick();
    PageControl1->setCurrentIndex(0);
  };
  BarMake();
  BitBtnRtf->setObjectName(QStringLiteral("BitBtnPrint"));
  ButtonsPlaceSet(fns::DeclButtonsHalves);
}

TFormD043::~TFormD043() = default;

// The description list gets its year before any rows load, and its own rows come last, after the
// sender's.
void TFormD043::ListsLoad(TLxBInfo &R) {
  List0->Year = Values[dvYear];
  List1->RowsLoad(R);
  List2->RowsLoad(R);
  List21->RowsLoad(R);
  List3->RowsLoad(R);
  ListF->RowsLoad(R);
  List0->RowsLoad(R);
}

void TFormD043::ListsSave(TLxBInfo &R) {
  List1->RowsSave(R);
  List2->RowsSave(R);
  List21->RowsSave(R);
  List3->RowsSave(R);
  ListF->RowsSave(R);
  List0->RowsSave(R);
}

// Each vector is indexed by row number from 0, and its length is the last wanted row plus one:
// t4Payable is 5, so S3 holds six values. A row inserted in a list shifts the positions the flat
// file reads.
envd::TD043Values TFormD043::FileValues() const {
  envd::TD043Values v;
  const auto rows = [](const kit::TEFColLi_Rows &List, int Count) {
    std::vector<std::string> values;
    for (int r = 0; r < Count; ++r)
      values.push_back(List.Value(r));
    return values;
  };
  v.Sender = rows(*ListF, fns::f5OfficeTo + 1);
  v.Desc = rows(*List0, fns::d7Program + 1);
  v.S1 = rows(*List1, 3);
  v.S2 = rows(*List2, s2Tax + 1);
  v.S21 = rows(*List21, s21K1 + 1);
  v.S3 = rows(*List3, t4Payable + 1);
  v.Year = Values[dvYear];
  return v;
}

// The lists are saved into a temporary record, so printing leaves the host's record alone. The
// input keeps references to that record and to the lists, which is why record is declared first
// and lives until the print run returns.
bool TFormD043::DocumentPrint() {
  TLxBase record;
  ListsSave(record);
  const TD043RtfInput input{.Record = record,
                            .Year = Values[dvYear],
                            .Section2 = *List2,
                            .Section21 = *List21,
                            .Section3 = *List3};
  const THeadVar &g = Host.Globals();
  return RtfPrintRun({.FileName = g.FilePrint, .Viewer = g.Print},
                     [&](TRtfPage &Page) { D043DeclarationPrint(Page, input); });
}

// Values as typed, "&На дискету", nine parts.
const fns::TFlatFileEdition FileWindow = {.Save = fns::TFlatFileEdition::TSave::Floppy,
                                          .UpperCase = false,
                                          .NameBroken = false,
                                          .GaugeSteps = 9};

void TFormD043::FileRun() {
  // The content is passed as a function, so the lists are read when it is called and not when the
  // window is built.
  fns::TTaxFlatFile file(
      this, Host.Globals(), FileWindow, [this] { return envd::D043FlatContent(FileValues()); },
      ListF->Value(fns::f5OfficeName));
  file.ModalShow();
}

bool D043Run(kit::THost &Host, TLxBUse &Record, TDocValues &Values) {
  // The cast is unchecked and holds because the edition's RecordMake creates a TD060Use.
  TFormD043 form(Host, static_cast<TD060Use &>(Record), Values);
  return form.Run(Host.RecordWasNew());
}

} // namespace imputeddecl04c

/*
 * Adapts three pack register windows to one table of callbacks, TPackRegister, through which a
 * calculation window reloads, shows and reads them. Packs are read from the forms' current list,
 * not from the files, so ListReload has to run before the packs, totals or persons reflect a
 * changed file. The section 6 registers share one adapter, while the legacy one has its own
 * columns and fewer callbacks. The callbacks hold references to the forms, so the forms must
 * outlive them.
 */
#include "forms/pfr/common/section6/CalcRegisters.h"

#include "forms/pfr/common/legacy/KardUse.h"
#include "forms/pfr/common/legacy/KardView.h"
#include "forms/pfr/common/section6/RegisterUse.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxColLi.h"
#include "platform/ui/UiText.h"

#include <QLabel>

namespace pfr {

namespace {

// A pack field of the calculation file and the register's list column it is read from.
using TPackColumns = std::vector<std::pair<std::string TPackLine::*, int>>;

// A register's packs in the list's order, the corrected period from each pack's card.
template <class TView> std::vector<TPackLine> ListPacks(TView &View, const TPackColumns &Columns) {
  // Works on whatever the view lists now, so the result follows the list's sorting. Each column is
  // copied as text through a pointer to a TPackLine field, which lets registers with different
  // columns share this loop.
  std::vector<TPackLine> packs;
  for (int line = 0; line < View.ListBox->Lines.Count(); ++line) {
    const int row = View.RowOfLine(line);
    // A negative row marks a line without a pack behind it; passing it on to Cell or EntryGet
    // would read outside the rows.
    if (row < 0)
      continue;
    TPackLine p;
    for (const auto &[field, column] : Columns)
      p.*field = View.Cell(column, row);
    int32_t kind = 0;
    std::string code;
    // If the row has no entry, the pack is still returned, with God and Per left empty.
    if (View.ItemCode.EntryGet(row, kind, code)) {
      View.Use->CardValueDefGet(kind, code, "ГОД", "", p.God);
      View.Use->CardValueDefGet(kind, code, "ПЕР", "", p.Per);
    }
    packs.push_back(p);
  }
  return packs;
}

// Sum, Nach and Ndo are not mapped for the legacy register, so they keep their defaults in its
// packs.
const TPackColumns LegacyColumns = {{&TPackLine::Pach, pfrlegacy::KardColPack},
                                    {&TPackLine::Kol, pfrlegacy::KardColCount},
                                    {&TPackLine::Snch, pfrlegacy::KardColInsAccrued},
                                    {&TPackLine::Nnch, pfrlegacy::KardColFundAccrued}};

// Built on each call because the additional column is read only when the form is corrective. Packs
// and totals both take their columns from here, so a total always has its counterpart in the pack
// lines.
TPackColumns RegisterColumns(TFormRegister &Form) {
  TPackColumns columns = {{&TPackLine::Pach, RegColPack},
                          {&TPackLine::Sum, RegColSum},
                          {&TPackLine::Nach, RegColAccrued},
                          {&TPackLine::Kol, RegColCount}};
  if (Form.Corrective())
    columns.push_back({&TPackLine::Ndo, RegColAdditional});
  return columns;
}

std::vector<TPackLine> RegisterPacks(TFormRegister &Form) {
  return ListPacks(*Form.View, RegisterColumns(Form));
}

// Takes the totals the view holds and adds nothing up itself; God and Per stay empty, since a
// total has no single period.
TPackLine RegisterTotals(TFormRegister &Form) {
  TPackLine totals;
  for (const auto &[field, column] : RegisterColumns(Form))
    totals.*field = Form.View->TotalGet(column);
  return totals;
}

} // namespace

// The lambdas capture Form by reference, so the returned register must not be used after the form
// is gone. PackLabelClear is not set here.
TPackRegister PackRegisterOf(const std::string &Name, TFormRegister &Form) {
  return {.Name = Name,
          .ListReload = [&Form] { return Form.ListReload(); },
          .PackNumberMaxSet = [&Form] { Form.View->PackNumberMaxSet(); },
          .Lines = [&Form] { return Form.View->ItemCode.Count(); },
          .Show = [&Form] { Form.PackSelect(true, true, true); },
          .Persons =
              [&Form] {
                // Persons are the sum of the packs' Kol column, so packs of 3, 1 and 2 give 6, and
                // an empty list gives 0.
                int32_t persons = 0;
                for (const TPackLine &p : RegisterPacks(Form))
                  persons += IntOfStr(p.Kol);
                return int(persons);
              },
          .PagesBeforeSet = [&Form](int Pages) { Form.PagesBefore = Pages; },
          .Packs = [&Form] { return RegisterPacks(Form); },
          .Totals = [&Form] { return RegisterTotals(Form); },
          .CaptionSet = [&Form](const std::string &C) { Form.setWindowTitle(CpToQt(C)); }};
}

// The files are named only after all three forms are built; nothing is loaded here, the lists wait
// for ListReload.
TCalcRegisters::TCalcRegisters(TSection6Edition &Section6, pfrlegacy::TLegacyEdition &Legacy,
                               const TCalcHeadVar &Head)
    : Ihod(Section6), Kard(Legacy, nullptr, pfrlegacy::CalcKardWindow()), Krkt(Section6) {
  Ihod.View->Use->FileNameSet(Head.FileIhod);
  Kard.View->Use->FileNameSet(Head.FilePachki);
  Krkt.View->Use->FileNameSet(Head.FileKrkt);
}

// The callbacks capture this, so the TCalcRegisters object must stay at its address for as long as
// the registers are in use.
std::vector<TPackRegister> TCalcRegisters::Registers() {
  TPackRegister ihod = PackRegisterOf("Ihod", Ihod);
  // The person lists of an initial pack consult the two other registers while it is open.
  ihod.Show = [this] {
    // The destructor takes the borrowed pointers back on every way out of PackSelect, an exception
    // included, so Ihod holds them only while it is shown from here.
    struct TLent {
      TFormIhod &Form;
      ~TLent() {
        Form.KardForm = nullptr;
        Form.KrktForm = nullptr;
      }
    } lent{Ihod};
    Ihod.KardForm = &Kard;
    Ihod.KrktForm = &Krkt;
    Ihod.PackSelect(true, true, true);
  };
  return {std::move(ihod),
          {.Name = "Kard",
           .ListReload = [this] { return Kard.ListReload(); },
           .PackNumberMaxSet = [this] { Kard.View->PackNumberMaxSet(); },
           .Lines = [this] { return Kard.View->ItemCode.Count(); },
           .Show = [this] { Kard.ExecuteChoose(true, true, true); },
           .Packs = [this] { return ListPacks(*Kard.View, LegacyColumns); },
           .CaptionSet = [this](const std::string &C) { Kard.setWindowTitle(CpToQt(C)); },
           .PackLabelClear =
               [this] {
                 // The label may be absent, hence the check before clearing it.
                 if (Kard.LabelPach)
                   Kard.LabelPach->clear();
               }},
          PackRegisterOf("Krkt", Krkt)};
}

} // namespace pfr

/*
 * Fills a column list from a card file, keeps it in step with that file and starts card jobs on
 * its rows. ListLoad reads the file in one walk and hands each record to RecordLoad; the text
 * stored in ItemCode under a row's number leads from the row back to its card. A timer tick
 * reloads when the file's stamp differs from the one last read. Jobs run inside Framed, which
 * stops the timer and disables the owner form through counters, so every disable needs its enable
 * and frames may nest.
 */
#include "framework/ui/LxBVisIt.h"

#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxIndUs.h"
#include "framework/storage/LxStr.h"

#include <QTimer>
#include <algorithm>

// ---- TLxBVisItItemCode ------------------------------------------------------------------------

std::string TLxBVisItItemCode::EntryText(int32_t Kind, const std::string &Code) const {
  // The fixed width takes the place of a separator: with KindWidth 2, kind 3 and code AB give
  // 03AB, which EntryGet cuts after two characters. Changing KindWidth while entries are stored
  // makes them unreadable.
  return StrPadLeft(StrOfInt(Kind), '0', KindWidth) + Code;
}

// To be called once per row and in the order of RowAdd, since the index answered here must equal
// the row number RowAdd gives.
int32_t TLxBVisItItemCode::EntryAdd(int32_t Kind, const std::string &Code) {
  Strings.push_back(EntryText(Kind, Code));
  return Count() - 1;
}

// The outputs are reset before the test because ItemRaise passes them on without looking at the
// answer. An entry holding a kind and no code still answers true.
bool TLxBVisItItemCode::EntryGet(int32_t Index, int32_t &Kind, std::string &Code) const {
  Kind = -1;
  Code.clear();
  if (Index < 0 || Index >= Count() || Strings[size_t(Index)].empty())
    return false;
  const std::string &entry = Strings[size_t(Index)];
  Kind = IntOfStr(StrLeft(entry, KindWidth));
  Code = StrDelLeft(entry, KindWidth);
  return true;
}

int32_t TLxBVisItItemCode::EntryFind(int32_t Kind, const std::string &Code) const {
  auto it = std::find(Strings.begin(), Strings.end(), EntryText(Kind, Code));
  return it == Strings.end() ? -1 : int32_t(it - Strings.begin());
}

// EntryGet clears its outputs even when it fails, so it works on locals here and the default
// survives.
void TLxBVisItItemCode::CodeGet(int32_t Index, const std::string &Default,
                                std::string &Code) const {
  Code = Default;
  int32_t kind;
  std::string code;
  if (EntryGet(Index, kind, code))
    Code = code;
}

// ---- TLxBVisIt --------------------------------------------------------------------------------

TLxBVisIt::TLxBVisIt(QWidget *Panel)
    : TLxColLi(Panel), Form(qobject_cast<TLxForm *>(Panel->window())) {
  // The window owns the timer and may delete it first; Timer is a QPointer, so it then reads null.
  // Nothing starts it here, as TimerStopCount begins at 1.
  Timer = new QTimer(Panel->window());
  Timer->setObjectName(Panel->objectName() + QStringLiteral("LxBVisItTimer"));
  Timer->setInterval(1000);
  QObject::connect(Timer, &QTimer::timeout, Timer, [this] { TimerTickCall(Timer); });
}

TLxBVisIt::~TLxBVisIt() {
  delete Timer;
  Job = nullptr;
  Form = nullptr;
}

void TLxBVisIt::ListLoad(bool ShowWait, bool CheckHeader, bool TestHold, bool RewriteSysRecords) {
  if (ShowWait)
    TextShow("Ожидайте...");
  UpdateBegin();
  // Entries and rows are emptied together, as they are matched by number alone. If the control or
  // the opening below fails, the list stays empty and StampSeen keeps its former value.
  ItemCode.Clear();
  Clear();
  TLxBUseIt *use = Job ? Job->Use : nullptr;
  if (use && use->BaseControl(CheckHeader, TestHold, RewriteSysRecords)) {
    TLxBase base;
    base.FileNameSet(use->FileName());
    if (base.BaseOpen()) {
      LoadBegin(base);
      if (base.RecordGo(use->SysRecordCount))
        while (base.RecordNext() && base.View())
          RecordLoad(base);
      LoadEnd(base);
      base.BaseClose();
      // The stamp belongs to the very opening that was read, so a change made by someone else
      // after it shows up at the next tick.
      use->StampSeen.Assign(base.Stamp);
    }
  }
  Sort();
  UpdateEnd();
}

// Ticks also come straight from ChangesCheck and Framed, not just from the timer; the test turns
// them away while a job or another tick holds the counter. The counter is raised for the reload as
// well, because sorting may let the main loop run and a second tick come in.
void TLxBVisIt::TimerTick(QTimer *Sender) {
  if (TimerStopCount != 0 || !Timer || !Timer->isActive() || !Job || !Job->Use)
    return;
  TimerDisable();
  TimerTickBeforeCall(Sender);
  if (Job->Use->StampChanged()) {
    FormDisable();
    // The entry's text is remembered, not the row number, because a reload numbers the rows
    // afresh.
    const int top = ListBox->TopIndex();
    const int row = RowSelected();
    const std::string selected =
        row >= 0 && row < ItemCode.Count() ? ItemCode.Strings[size_t(row)] : "";
    UpdateBegin();
    ListLoad(false, false, false, false);
    auto it = selected.empty()
                  ? ItemCode.Strings.end()
                  : std::find(ItemCode.Strings.begin(), ItemCode.Strings.end(), selected);
    RowSelect(it == ItemCode.Strings.end() ? -1 : int(it - ItemCode.Strings.begin()));
    // Selecting may have scrolled the list, so the old top line is put back last. The scroll range
    // is still the old one here; UpdateEnd sets the new range, which pulls the value in if the
    // list got shorter.
    ListBox->TopIndexSet(top);
    UpdateEnd();
    FormEnable();
  }
  TimerEnable();
}

void TLxBVisIt::ItemChosen(TLxBVisIt *, int, int32_t, const std::string &) {
  if (Form)
    Form->done(QDialog::Accepted);
}

// The editor's parent is the parent of the list's window, not that window itself, which is
// disabled while the job runs.
void TLxBVisIt::EditFormCreate(int32_t, TLxForm *&EditForm) {
  EditForm = new TLxForm(Form ? Form->parentWidget() : nullptr);
}

void TLxBVisIt::FormItemSet(int32_t Kind, const std::string &Code) {
  if (Form) {
    Form->Kind = Kind;
    Form->Code = Code;
  }
}

void TLxBVisIt::EditFormFree(int32_t, TLxForm *&EditForm) {
  delete EditForm;
  EditForm = nullptr;
}

void TLxBVisIt::TimerDisable() {
  if (TimerStopCount++ == 0 && Timer)
    Timer->stop();
}

// A surplus call at 0 is ignored. Starting the timer begins a full interval, so no tick follows at
// once.
void TLxBVisIt::TimerEnable() {
  if (TimerStopCount > 0 && --TimerStopCount == 0 && Timer)
    Timer->start();
}

// The outermost call alone acts. The focus is noted before disabling, since Qt takes it away from
// a disabled widget, and the selected line is told that it is being left.
void TLxBVisIt::FormDisable() {
  if (FormOffCount == 0) {
    if (Form) {
      if (!FocusSaved)
        FocusSaved = Form->focusWidget();
      Form->setEnabled(false);
    }
    LineExitCall(LineSelected());
  }
  ++FormOffCount;
}

void TLxBVisIt::FormEnable() {
  if (FormOffCount == 0 || --FormOffCount != 0)
    return;
  if (Form)
    Form->setEnabled(true);
  // The saved widget may have been deleted meanwhile, which leaves the pointer null; the list box
  // then takes its place, as it does for a widget that cannot take focus now.
  QWidget *control = FocusSaved ? FocusSaved.data() : ListBox;
  FocusSaved = nullptr;
  if (control == ListBox)
    LineEnterCall(LineSelected());
  else
    LineExitCall(LineSelected());
  if (Form) {
    if (control->isEnabled() && control->isVisible() && control->focusPolicy() != Qt::NoFocus)
      control->setFocus();
    else
      ListBox->setFocus();
  }
}

// An assigned event replaces the virtual method; one that wants the usual behaviour as well must
// call it itself. The five callers below work alike.
void TLxBVisIt::TimerTickCall(QTimer *Sender) {
  OnTimerTick ? OnTimerTick(Sender) : TimerTick(Sender);
}

void TLxBVisIt::TimerTickBeforeCall(QTimer *Sender) {
  OnTimerTickBefore ? OnTimerTickBefore(Sender) : TimerTickBefore(Sender);
}

void TLxBVisIt::ItemChangeCall(int Row, int32_t Kind, const std::string &Code) {
  OnItemChange ? OnItemChange(this, Row, Kind, Code) : ItemChange(this, Row, Kind, Code);
}

void TLxBVisIt::ItemEnterCall(int Row, int32_t Kind, const std::string &Code) {
  OnItemEnter ? OnItemEnter(this, Row, Kind, Code) : ItemEnter(this, Row, Kind, Code);
}

void TLxBVisIt::ItemExitCall(int Row, int32_t Kind, const std::string &Code) {
  OnItemExit ? OnItemExit(this, Row, Kind, Code) : ItemExit(this, Row, Kind, Code);
}

void TLxBVisIt::ItemChosenCall(int Row, int32_t Kind, const std::string &Code) {
  OnItemChosen ? OnItemChosen(this, Row, Kind, Code) : ItemChosen(this, Row, Kind, Code);
}

void TLxBVisIt::SelectionChange(TLxColLi *Sender) {
  TLxColLi::SelectionChange(Sender);
  if (Form)
    Form->ButtonsUpdate(ListTag);
}

void TLxBVisIt::ItemRaise(int Row, TItemCall Call) {
  int32_t kind;
  std::string code;
  ItemCode.EntryGet(Row, kind, code);
  (this->*Call)(Row, kind, code);
}

// Last link of the chain from selection to line to row: here the row number becomes the kind and
// code of its card.
void TLxBVisIt::RowChange(TLxColLi *Sender, int Row) {
  TLxColLi::RowChange(Sender, Row);
  ItemRaise(Row, &TLxBVisIt::ItemChangeCall);
}

void TLxBVisIt::RowEnter(TLxColLi *Sender, int Row) {
  TLxColLi::RowEnter(Sender, Row);
  ItemRaise(Row, &TLxBVisIt::ItemEnterCall);
}

void TLxBVisIt::RowExit(TLxColLi *Sender, int Row) {
  TLxColLi::RowExit(Sender, Row);
  ItemRaise(Row, &TLxBVisIt::ItemExitCall);
}

// ---- Jobs -------------------------------------------------------------------------------------

template <class TWork> bool TLxBVisIt::Framed(bool Tick, TWork &&Work) {
  // The search goes first, as closing it moves the focus to the list; FormDisable then saves that
  // focus and not the search edit.
  SearchClose();
  TimerDisable();
  FormDisable();
  bool answer = false;
  {
    // Released in a destructor so that the form and the timer come back even when the work throws.
    struct TRelease {
      TLxBVisIt &List;
      ~TRelease() {
        List.FormEnable();
        List.TimerEnable();
      }
    } release{*this};
    answer = Work();
  }
  // Must follow the release: while TimerStopCount is above 0 TimerTick returns at once, as it
  // still does here inside an outer frame.
  if (Tick)
    TimerTickCall(Timer);
  return answer;
}

bool TLxBVisIt::ItemRemembered(TRowJob RowJob) {
  int32_t kind = -1, error = 0;
  std::string code;
  const bool answer = (this->*RowJob)(kind, code, error);
  // Remembered whatever the job answered; without a selected row that is kind -1 and no code.
  FormItemSet(kind, code);
  return answer;
}

void TLxBVisIt::CommandRun(const std::function<void()> &Work) {
  Framed(false, [&] {
    Work();
    return true;
  });
  // Framed is asked for no tick above because the stamp has to be cleared before the tick compares
  // it.
  if (Job && Job->Use)
    Job->Use->StampSeen.Clear();
  ChangesCheck();
}

// Walks the lines as sorted and goes through the row number, as ItemCode is kept in row order.
// Lines without an entry are left out.
std::vector<std::string> TLxBVisIt::CodesShown() {
  std::vector<std::string> codes;
  for (int line = 0; line < ListBox->Lines.Count(); ++line) {
    int32_t kind = -1;
    std::string code;
    if (ItemCode.EntryGet(RowOfLine(line), kind, code))
      codes.push_back(code);
  }
  return codes;
}

bool TLxBVisIt::Selected(int32_t &Kind, std::string &Code) {
  return ItemCode.EntryGet(RowSelected(), Kind, Code);
}

// The outer bracket holds back painting until the row is selected. A card that is no longer in the
// list leaves nothing selected.
void TLxBVisIt::Reload(int32_t Kind, const std::string &Code) {
  UpdateBegin();
  ListLoad(false, false, false, false);
  RowSelect(ItemCode.EntryFind(Kind, Code));
  UpdateEnd();
}

bool TLxBVisIt::ItemChoose(int32_t &Kind, std::string &Code) {
  return Framed(false, [&] {
    const int row = RowSelected();
    if (!Selected(Kind, Code) || !ChooseAllowed(Kind))
      return false;
    ItemChosenCall(row, Kind, Code);
    return true;
  });
}

bool TLxBVisIt::ItemAdd(int32_t Kind, std::string &Code, bool Auto, int32_t &Error) {
  Error = -1;
  return Framed(true, [&] {
    if (!Job || !AddAllowed(Kind))
      return false;
    TLxForm *editForm = nullptr;
    EditFormCreate(Kind, editForm);
    const bool answer = Job->ItemAdd(Kind, Code, Error, editForm, Auto);
    // Reloaded whether or not the card was added, and while the edit form still exists.
    Reload(Kind, Code);
    EditFormFree(Kind, editForm);
    return answer;
  });
}

bool TLxBVisIt::ItemEdit(int32_t &Kind, std::string &Code, int32_t &Error) {
  Error = -1;
  return Framed(true, [&] {
    if (!Selected(Kind, Code) || !Job || !EditAllowed(Kind))
      return false;
    TLxForm *editForm = nullptr;
    EditFormCreate(Kind, editForm);
    const bool answer = Job->ItemEditForm(Kind, Code, Error, editForm);
    Reload(Kind, Code);
    EditFormFree(Kind, editForm);
    return answer;
  });
}

bool TLxBVisIt::ItemDelete(int32_t &Kind, std::string &Code, int32_t &Error) {
  Error = -1;
  return Framed(true, [&] {
    const int line = LineSelected();
    if (line < 0 || !ItemCode.EntryGet(RowOfLine(line), Kind, Code) || !Job || !DeleteAllowed(Kind))
      return false;
    const bool answer = Job->ItemDelete(Kind, Code, Error);
    UpdateBegin();
    ListLoad(false, false, false, false);
    LineSelectInRange(line);
    UpdateEnd();
    return answer;
  });
}

bool TLxBVisIt::ItemUnlock(int32_t &Kind, std::string &Code, int32_t &Error) {
  Error = -1;
  return Framed(true, [&] {
    if (!Selected(Kind, Code) || !Job || !UnlockAllowed(Kind))
      return false;
    const bool answer = Job->ItemUnlock(Kind, Code, Error);
    Reload(Kind, Code);
    return answer;
  });
}

void TLxBVisIt::IndxControl(bool Rebuild) {
  TLxBUseIt *use = Job ? Job->Use : nullptr;
  if (!use || !use->IndexUse)
    return;
  Framed(true, [&] {
    TLxBase base;
    TLxIndUs index;
    use->IndexDefineCall(index);
    base.FileNameSet(use->FileName());
    index.BaseNameSet(use->FileName());
    if (use->BaseControl(false, false, false) && base.BaseOpen()) {
      // The index is given the stamp of the opening it is checked against, and the card file stays
      // open until the index work is done.
      index.BaseStamp = base.Stamp;
      if (base.RecordGo(use->SysRecordCount))
        index.IndxControl(true, true, true, Rebuild, base);
      base.BaseClose();
    }
    return true;
  });
}

// ---- TLxBVisItJobIt ---------------------------------------------------------------------------

int TLxBVisItJobIt::FormShow(int32_t Kind, TLxForm *Form, bool IsNew) {
  // Framed has raised the counter to 1; this brings it to 0 for the time the editor is shown, and
  // the call after it restores the balance that the frame's release counts on. A tick meanwhile
  // raises FormOffCount from 1 to 2 and back, so the owner form stays disabled.
  if (VisIt)
    VisIt->TimerEnable();
  const int result = TLxBJobIt::FormShow(Kind, Form, IsNew);
  if (VisIt)
    VisIt->TimerDisable();
  return result;
}

#pragma once
// The card list view: the cards of one card file in a column list, read through hooks, kept
// current while other users change the file (a one-second timer compares the file's stamp
// with the one last read) and changed through a card job, each job in the same frame: the
// quick search closed, the timer stopped and the owner form disabled while it runs, the list
// reloaded and the item selected again afterwards.
#include "framework/ui/LxBJobIt.h"
#include "framework/ui/LxColLi.h"

#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TLxBase;

// The kind and code behind each row: entry n belongs to row n.
class TLxBVisItItemCode {
public:
  // Kinds are written as KindWidth digits (a longer number keeps its last digits).
  int32_t KindWidth = 1;
  std::vector<std::string> Strings;

  int32_t EntryAdd(int32_t Kind, const std::string &Code);
  // False, with Kind -1 and Code empty, for an index out of range or an empty entry.
  bool EntryGet(int32_t Index, int32_t &Kind, std::string &Code) const;
  // The entry with exactly that text; -1 when absent.
  int32_t EntryFind(int32_t Kind, const std::string &Code) const;
  void CodeGet(int32_t Index, const std::string &Default, std::string &Code) const;
  int32_t Count() const { return int32_t(Strings.size()); }
  void Clear() { Strings.clear(); }

private:
  std::string EntryText(int32_t Kind, const std::string &Code) const;
};

class TLxBVisIt : public TLxColLi {
public:
  using TItemEvent =
      std::function<void(TLxBVisIt *Sender, int Row, int32_t Kind, const std::string &Code)>;

  explicit TLxBVisIt(QWidget *Panel);
  ~TLxBVisIt() override;

  TLxForm *Form = nullptr; // the host panel's window when it is a TLxForm
  int FormOffCount = 0;
  QPointer<QWidget> FocusSaved;
  int ListTag = 0;
  TItemEvent OnItemChange, OnItemEnter, OnItemExit, OnItemChosen;
  TLxBJobIt *Job = nullptr; // set and freed by the owner
  TLxBVisItItemCode ItemCode;
  QPointer<QTimer> Timer;
  // The timer runs only at 0; a new list starts stopped until its owner enables it once.
  int TimerStopCount = 1;
  std::function<void(QTimer *Sender)> OnTimerTick, OnTimerTickBefore;

  // Hooks of the load.
  virtual void LoadBegin(TLxBase & /*Record*/) {}
  // One live record; descendants add one row: EntryAdd, a cell per stored column, RowAdd.
  virtual void RecordLoad(TLxBase & /*Record*/) {}
  // After reading, also when reading broke off.
  virtual void LoadEnd(TLxBase & /*Record*/) {}
  virtual void TimerTick(QTimer *Sender);
  virtual void TimerTickBefore(QTimer * /*Sender*/) {}
  virtual void ItemChange(TLxBVisIt * /*Sender*/, int /*Row*/, int32_t /*Kind*/,
                          const std::string & /*Code*/) {}
  virtual void ItemEnter(TLxBVisIt * /*Sender*/, int /*Row*/, int32_t /*Kind*/,
                         const std::string & /*Code*/) {}
  virtual void ItemExit(TLxBVisIt * /*Sender*/, int /*Row*/, int32_t /*Kind*/,
                        const std::string & /*Code*/) {}
  // A picker closes with OK.
  virtual void ItemChosen(TLxBVisIt *Sender, int Row, int32_t Kind, const std::string &Code);
  // Descendants define their columns; the owner calls it once after creating the list.
  virtual void ColumnsDefine() {}
  // Reloads every row; the three options go to TLxBUse::BaseControl.
  virtual void ListLoad(bool ShowWait, bool CheckHeader, bool TestHold, bool RewriteSysRecords);
  virtual bool ChooseAllowed(int32_t /*Kind*/) { return true; }
  virtual bool AddAllowed(int32_t /*Kind*/) { return true; }
  virtual bool EditAllowed(int32_t /*Kind*/) { return true; }
  virtual bool DeleteAllowed(int32_t /*Kind*/) { return true; }
  virtual bool UnlockAllowed(int32_t /*Kind*/) { return true; }
  virtual void EditFormCreate(int32_t Kind, TLxForm *&EditForm);
  virtual void EditFormFree(int32_t Kind, TLxForm *&EditForm);

  // The owning window remembers the item a job worked on, to select it again.
  void FormItemSet(int32_t Kind, const std::string &Code);

  // Jobs on the selected row; each answers its row's kind and code.
  virtual bool ItemChoose(int32_t &Kind, std::string &Code);
  virtual bool ItemAdd(int32_t Kind, std::string &Code, bool Auto, int32_t &Error);
  bool ItemAddForm(int32_t Kind, std::string &Code, int32_t &Error) {
    return ItemAdd(Kind, Code, false, Error);
  }
  bool ItemAddAuto(int32_t Kind, std::string &Code, int32_t &Error) {
    return ItemAdd(Kind, Code, true, Error);
  }
  virtual bool ItemEdit(int32_t &Kind, std::string &Code, int32_t &Error);
  virtual bool ItemDelete(int32_t &Kind, std::string &Code, int32_t &Error);
  virtual bool ItemUnlock(int32_t &Kind, std::string &Code, int32_t &Error);

  // A job on the selected row whose kind and code the owning form remembers, to select the
  // item again after the next load.
  using TRowJob = bool (TLxBVisIt::*)(int32_t &Kind, std::string &Code, int32_t &Error);
  bool ItemRemembered(TRowJob Job);
  // A command of the owner in the frame of a job (search closed, timer stopped, owner
  // disabled); afterwards, also after an error, all undone, the file's remembered stamp
  // cleared and the list read again.
  void CommandRun(const std::function<void()> &Work);

  // Checks, and when asked rebuilds, the card file's index.
  void IndxControl(bool Rebuild);
  void IndxCheck() { IndxControl(false); }
  // A tick at once; callers that changed the file clear the use object's stamp first.
  void ChangesCheck() { TimerTickCall(Timer); }
  void TimerDisable();
  void TimerEnable();
  void FormDisable();
  void FormEnable();

  void TimerTickCall(QTimer *Sender);
  void TimerTickBeforeCall(QTimer *Sender);
  void ItemChangeCall(int Row, int32_t Kind, const std::string &Code);
  void ItemEnterCall(int Row, int32_t Kind, const std::string &Code);
  void ItemExitCall(int Row, int32_t Kind, const std::string &Code);
  void ItemChosenCall(int Row, int32_t Kind, const std::string &Code);

  void SelectionChange(TLxColLi *Sender) override;
  void RowChange(TLxColLi *Sender, int Row) override;
  void RowEnter(TLxColLi *Sender, int Row) override;
  void RowExit(TLxColLi *Sender, int Row) override;

  // The codes of the rows in the order the list shows them.
  std::vector<std::string> CodesShown();

private:
  using TItemCall = void (TLxBVisIt::*)(int, int32_t, const std::string &);
  // The row's entry to one of the item callers (kind -1 and no code without one).
  void ItemRaise(int Row, TItemCall Call);
  // The frame of every job; Tick: a tick follows the job.
  template <class TWork> bool Framed(bool Tick, TWork &&Work);
  // The selected row's kind and code; false when no row is selected.
  bool Selected(int32_t &Kind, std::string &Code);
  // Reloads the list and selects the row of that entry.
  void Reload(int32_t Kind, const std::string &Code);
};

// The card job of list views: while it shows its editor the list goes on refreshing behind.
class TLxBVisItJobIt : public TLxBJobIt {
public:
  TLxBVisIt *VisIt = nullptr; // not owned
  int FormShow(int32_t Kind, TLxForm *Form, bool IsNew) override;
};

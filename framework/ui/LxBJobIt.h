#pragma once
// A card job: one user action on one card of a card file (add, edit, delete, unlock) under the
// multi-user rules of the card's counters. The file is held only for short steps, never while
// a form is on the screen; between them the card's edit lock И, claim counter В and busy
// counter З protect it. Descendants fill in the form-related steps through the hooks; each
// hook has an event that, when assigned, runs in place of the virtual operation.
#include <cstdint>
#include <functional>
#include <string>

class TLxBase;
class TLxBCnt;
class TD_Class;
class TLxBUseIt;
class TLxForm;
class TLxIndUs;

class TLxBJobIt {
public:
  TLxBJobIt();
  virtual ~TLxBJobIt();
  TLxBJobIt(const TLxBJobIt &) = delete;
  TLxBJobIt &operator=(const TLxBJobIt &) = delete;

  std::function<void(int32_t Kind, TLxForm *Form, const std::string &Caption)> OnFormCaptionSet;
  std::function<int(int32_t Kind, TLxForm *Form, bool IsNew)> OnFormShow;
  std::function<int(int32_t Kind, TLxForm *Form, bool IsNew)> OnFormAuto;
  std::function<void(TLxBJobIt *Sender, int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto)>
      OnRecordNew, OnRecordToForm, OnFormToRecord;
  std::function<void(int32_t Kind, TLxBCnt *&Counter)> OnCounterCreate;
  std::function<void(int32_t Kind, TLxBase &Record, TLxBCnt *Counter)> OnRecordDeleteBefore,
      OnRecordDeleteAfter;
  std::function<void(int32_t Kind, TLxBCnt *&Counter)> OnCounterFree;
  // The card file; not owned.
  TLxBUseIt *Use = nullptr;
  std::function<void(TLxBJobIt *Sender, int32_t Kind, TLxForm *Form, TLxBCnt &CounterLater,
                     TLxBCnt &CounterNow, bool Auto, bool IsNew)>
      OnClaimsBefore;
  std::function<void(TLxBJobIt *Sender, int32_t Kind, TLxForm *Form, int ModalResult,
                     TLxBCnt &CounterLater, bool Auto, bool IsNew)>
      OnClaimsAfter;

  // Hooks.
  virtual void FormCaptionSet(int32_t Kind, TLxForm *Form, const std::string &Caption);
  virtual int FormShow(int32_t Kind, TLxForm *Form, bool IsNew);
  virtual int FormAuto(int32_t Kind, TLxForm *Form, bool IsNew);
  virtual void RecordNew(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto);
  virtual void RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto);
  virtual void FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto);
  virtual void CounterCreate(int32_t Kind, TLxBCnt *&Counter);
  virtual void CounterFree(int32_t Kind, TLxBCnt *&Counter);
  virtual void RecordDeleteBefore(int32_t Kind, TLxBase &Record, TLxBCnt *Counter);
  virtual void RecordDeleteAfter(int32_t Kind, TLxBase &Record, TLxBCnt *Counter);

  // The actions. Error is -1 when the job stopped before it reached the file, else the record
  // file's error bits.
  virtual bool ItemAdd(int32_t Kind, std::string &Code, int32_t &Error, TLxForm *Form, bool Auto);
  bool ItemAddForm(int32_t Kind, std::string &Code, int32_t &Error, TLxForm *Form) {
    return ItemAdd(Kind, Code, Error, Form, false);
  }
  bool ItemAddAuto(int32_t Kind, std::string &Code, int32_t &Error, TLxForm *Form) {
    return ItemAdd(Kind, Code, Error, Form, true);
  }
  virtual bool ItemEdit(int32_t Kind, std::string &Code, int32_t &Error, TLxForm *Form, bool Auto);
  bool ItemEditForm(int32_t Kind, std::string &Code, int32_t &Error, TLxForm *Form) {
    return ItemEdit(Kind, Code, Error, Form, false);
  }
  bool ItemEditAuto(int32_t Kind, std::string &Code, int32_t &Error, TLxForm *Form) {
    return ItemEdit(Kind, Code, Error, Form, true);
  }
  virtual bool ItemDelete(int32_t Kind, const std::string &Code, int32_t &Error);
  virtual bool ItemUnlock(int32_t Kind, const std::string &Code, int32_t &Error);

  virtual void ClaimsBefore(int32_t Kind, TLxForm *Form, TLxBCnt &CounterLater, TLxBCnt &CounterNow,
                            bool Auto, bool IsNew);
  virtual void ClaimsAfter(int32_t Kind, TLxForm *Form, int ModalResult, TLxBCnt &CounterLater,
                           bool Auto, bool IsNew);

  // Makes the card with that code the current record of a held record file.
  bool RecordFind(TLxBase &Record, TLxIndUs &Index, const std::string &Code,
                  const std::string &CodeKey);

  void FormCaptionSetCall(int32_t Kind, TLxForm *Form, const std::string &Caption);
  int FormShowCall(int32_t Kind, TLxForm *Form, bool IsNew);
  int FormAutoCall(int32_t Kind, TLxForm *Form, bool IsNew);
  void RecordNewCall(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto);
  void RecordToFormCall(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto);
  void FormToRecordCall(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto);
  void CounterCreateCall(int32_t Kind, TLxBCnt *&Counter);
  void CounterFreeCall(int32_t Kind, TLxBCnt *&Counter);
  void RecordDeleteBeforeCall(int32_t Kind, TLxBase &Record, TLxBCnt *Counter);
  void RecordDeleteAfterCall(int32_t Kind, TLxBase &Record, TLxBCnt *Counter);
  void ClaimsBeforeCall(int32_t Kind, TLxForm *Form, TLxBCnt &CounterLater, TLxBCnt &CounterNow,
                        bool Auto, bool IsNew);
  void ClaimsAfterCall(int32_t Kind, TLxForm *Form, int ModalResult, TLxBCnt &CounterLater,
                       bool Auto, bool IsNew);

private:
  // Claims before, the form, claims after; the claim changes meant for after the form are
  // left in Claims, to move only when the card is written.
  int FormRun(int32_t Kind, TLxForm *Form, bool Auto, bool IsNew, TLxBCnt &Claims);
  bool AccessAllowed(int32_t Kind, const std::string &Code, int Action);
  std::string Word(int32_t Kind, int Form);
  void IndexStampGive(TLxIndUs &Index, TLxBase &Record);
  void UseFollow(const TD_Class &Opened, TLxBase &Record, const std::string &Key,
                 const std::string &Code);
};

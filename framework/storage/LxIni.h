#pragma once
// Settings kept as cards of a record file in place of an initialisation text file: record 1
// is the field dictionary, and each further record is the card of one code (a machine, a
// user, a form), found by its field К. A descendant names its fields and moves its values
// between its members and the card through four hooks.
#include "framework/storage/LxBUse.h"

#include <functional>
#include <string>

class TLxIni : public TLxBUse {
public:
  // StampSeenKept false: the build whose card load and save leave StampSeen alone.
  explicit TLxIni(bool stampSeenKept = true);

  // Record 1: К "Код", then what FieldsDefine adds.
  void SysRecordDefine(TLxBase &base, int32_t n) override;

  // The defaults, then the card's values when the card exists; true only when it was read.
  virtual bool CardLoad();
  // Writes the values into the card, creating it when missing.
  virtual bool CardSave();
  // Hooks; Sender is this object, Record the record whose item list is filled or read.
  virtual void FieldsDefine(TLxIni & /*sender*/, TLxBase & /*record*/) {}
  virtual void DefaultsSet(TLxIni & /*sender*/) {}
  virtual void ValuesRead(TLxIni & /*sender*/, TLxBase & /*record*/) {}
  virtual void ValuesWrite(TLxIni & /*sender*/, TLxBase & /*record*/) {}

  std::function<bool()> OnCardLoad;
  std::function<bool()> OnCardSave;
  std::function<void(TLxIni &, TLxBase &)> OnFieldsDefine;
  std::function<void(TLxIni &)> OnDefaultsSet;
  std::function<void(TLxIni &, TLxBase &)> OnValuesRead;
  std::function<void(TLxIni &, TLxBase &)> OnValuesWrite;

  bool CardLoadCall();
  bool CardSaveCall();
  void FieldsDefineCall(TLxBase &record);
  void DefaultsSetCall();
  void ValuesReadCall(TLxBase &record);
  void ValuesWriteCall(TLxBase &record);

  // The value of field К that names the settings card.
  std::string CardCode;

private:
  bool StampSeenKept;
};

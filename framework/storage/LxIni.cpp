/*
 * Routes each hook of a settings card to its assigned handler or else to the virtual method;
 * loading and saving run the value hooks through these routes.
 */
#include "framework/storage/LxIni.h"

#include "framework/storage/LxBase.h"

TLxIni::TLxIni(bool stampSeenKept) : StampSeenKept(stampSeenKept) { KeyInEveryRecord = true; }

void TLxIni::SysRecordDefine(TLxBase &base, int32_t n) {
  if (n != 1)
    return;
  base.FieldSet("К", "Код");
  FieldsDefineCall(base);
}

// A handler that wants the standard load calls CardLoad; calling CardLoadCall from it would enter
// the handler again.
bool TLxIni::CardLoadCall() { return OnCardLoad ? OnCardLoad() : CardLoad(); }
bool TLxIni::CardSaveCall() { return OnCardSave ? OnCardSave() : CardSave(); }

void TLxIni::FieldsDefineCall(TLxBase &record) {
  if (OnFieldsDefine)
    OnFieldsDefine(*this, record);
  else
    FieldsDefine(*this, record);
}

void TLxIni::DefaultsSetCall() {
  if (OnDefaultsSet)
    OnDefaultsSet(*this);
  else
    DefaultsSet(*this);
}

void TLxIni::ValuesReadCall(TLxBase &record) {
  if (OnValuesRead)
    OnValuesRead(*this, record);
  else
    ValuesRead(*this, record);
}

void TLxIni::ValuesWriteCall(TLxBase &record) {
  if (OnValuesWrite)
    OnValuesWrite(*this, record);
  else
    ValuesWrite(*this, record);
}

bool TLxIni::CardLoad() {
  // The defaults go first, so that values read from the card replace them and a missing card
  // leaves them standing.
  DefaultsSetCall();
  return RecordRead("К", CardCode, StampSeenKept, [this](TLxBase &card) { ValuesReadCall(card); });
}

bool TLxIni::CardSave() {
  return RecordWrite("К", CardCode, StampSeenKept, [this](TLxBase &card) {
    card.FieldSet("К", CardCode);
    ValuesWriteCall(card);
  });
}

/*
 * Loads and saves a declaration as one record found by its К, with MainRecord as the item list
 * that both directions go through. Both loads empty MainRecord first, so items of an earlier
 * declaration do not mix with the new ones. The constructors settle which key families
 * SysRecordDefine writes into record 1.
 */
#include "framework/storage/D060Use.h"

#include "framework/storage/LxBase.h"

namespace {

struct TDictionaryItem {
  const char *Key;
  const char *Caption;
};

const TDictionaryItem Dictionary[] = {
    {"К", "Код"},
    {"Ф_*", "Информация об отправителе"},
    {"Д_*", "Описание декларации"},
    {"П1_*", "Показатели Раздела 1"},
    {"П2_*", "Показатели Раздела 2"},
    {"П3_*", "Показатели Раздела 3"},
    {D060RecalcKey, "Необходимость перерасчета"},
};

} // namespace

TD060Use::TD060Use() : MainRecord(std::make_unique<TLxBase>()) { KeyInEveryRecord = true; }

TD060Use::TD060Use(TD060Dictionary Dictionary)
    : MainRecord(std::make_unique<TLxBase>()), FDictionary(std::move(Dictionary)) {
  KeyInEveryRecord = true;
}

TD060Use::~TD060Use() = default;

void TD060Use::SysRecordDefine(TLxBase &base, int32_t n) {
  TLxBUse::SysRecordDefine(base, n);
  if (n != 1)
    return;
  // An empty dictionary, as the default constructor leaves it, falls back to the built-in table.
  if (!FDictionary.empty()) {
    base.FieldSet("К", "Код");
    for (const auto &[key, caption] : FDictionary)
      base.FieldSet(key, caption);
    return;
  }
  for (const TDictionaryItem &item : Dictionary)
    base.FieldSet(item.Key, item.Caption);
}

bool TD060Use::MainLoad() {
  MainRecord->ItemsClear();
  MainRecord->ItemsSpareFree();
  return RecordRead("К", D060MainCode, false,
                    [this](TLxBase &main) { main.ItemsMoveTo(*MainRecord); });
}

TD060Use::TLoad TD060Use::MainLoadState() {
  MainRecord->ItemsClear();
  MainRecord->ItemsSpareFree();
  TLxBase base;
  bool found = false;
  if (!OpenAndFind(base, "К", D060MainCode, found))
    return TLoad::Failed;
  // A file without the record counts as read here, so it ends as Missing and not as Failed.
  bool read = !found || base.View();
  if (found && read)
    base.ItemsMoveTo(*MainRecord);
  WorkClose(base);
  if (!read || !base.Error.Ok())
    return TLoad::Failed;
  return found ? TLoad::Read : TLoad::Missing;
}

bool TD060Use::MainSave() {
  // К is set after the copy, so the record stays findable by MainLoad whatever К MainRecord held.
  return RecordWrite("К", D060MainCode, false, [this](TLxBase &main) {
    main.ItemsCopyFrom(*MainRecord);
    main.FieldSet("К", D060MainCode);
  });
}

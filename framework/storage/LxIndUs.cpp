#include "framework/storage/LxIndUs.h"

#include "framework/storage/LxBase.h"
#include "framework/storage/LxLog.h"

namespace {

void Log(const std::string &text) { LogWrite(20, text); }

} // namespace

bool RecordHeadAt(TLxBase &file, int32_t position) {
  if (position <= 0 || position % file.RecordSize != 0 ||
      int64_t(position) + file.RecordSize > file.EndPos)
    return false;
  if (!file.SlotGo(position) || !file.SlotHeaderRead() || file.Rec.PrevSlot != 0)
    return false;
  int32_t prior = file.Rec.PrevRecord;
  if (prior < 0 || prior % file.RecordSize != 0 || int64_t(prior) + file.RecordSize > file.EndPos)
    return false;
  bool linked = file.SlotGo(prior) && file.SlotHeaderRead() && file.Rec.NextRecord == position;
  return file.SlotGo(position) && file.SlotHeaderRead() && linked;
}

TLxIndUs::TLxIndUs() : FieldList(std::string("К") + '\0' + "Г" + '\0') {}

bool TLxIndUs::IndxBuild(TLxBase &recordFile) {
  Log("LxIndUs: IndxBuild...");
  bool saved = false;
  if (IndxEnsureOpen()) {
    // Every entry is made anew: the widths grow from the start ones as the keys need, never
    // from those of the file being replaced, which may be damaged.
    Clear();
    KeyWidth1 = LxIndxKeyWidth1Start;
    KeyWidth2 = LxIndxKeyWidth2Start;
    std::string name, text;
    while (recordFile.RecordNext()) {
      if (recordFile.FieldReadFirstOf(FieldList, name, text))
        Values[0][size_t(KeyAdd(name, text.substr(0, text.find('\0'))))] = recordFile.Pos;
      else if (recordFile.Error.Failed())
        break; // a damaged record: the next step's seek would clear the bit the save looks at
    }
    IndexStamp = recordFile.Stamp;
    saved = recordFile.Error.Ok() && IndxSave();
    // Entries not saved whole must not pass for the record file's: the index stays stale
    // and is built again before it is used.
    if (!saved)
      IndexStamp.Clear();
    Log("LxIndUs: IndxBuild: Stamp:=" + IndexStamp.TextGet('.', " ", ':', '.'));
    IndxClose();
  }
  Log("LxIndUs: IndxBuild Done");
  return saved;
}

bool TLxIndUs::RecordLocate(TLxBase &recordFile, const std::string &key, const std::string &code,
                            int32_t afterRecord) {
  BaseStamp = recordFile.Stamp;
  bool found = false;
  if (IndxEnsureOpen()) {
    int32_t position = 0;
    std::string value;
    found = StampMatch() && ValueFind(key, code, position) && RecordHeadAt(recordFile, position) &&
            recordFile.FieldRead(key, value) && value == code;
    IndxClose();
  }
  return found || (recordFile.RecordGo(afterRecord) && recordFile.RecordFind(key, code));
}

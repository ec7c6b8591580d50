#include "catalogues/common/OlderCatalogue.h"

#include "framework/storage/LxLog.h"
#include "framework/ui/LxMsg.h"

#include <cstring>
#include <utility>

namespace older {

std::string OlderBufText(const char *Buf) {
  return Buf ? std::string(Buf, strnlen(Buf, OlderBufCapacity)) : std::string();
}

void OlderBufPut(char *Buf, const std::string &Value) {
  LxBufPutPlain(Buf, OlderBufCapacity, Value);
}

TOlderCatalogue::TOlderCatalogue(std::string LogPrefix, std::string MainFile)
    : LogPrefix(std::move(LogPrefix)), MainFile(std::move(MainFile)) {
  LogWithoutFolder = true;
}

TOlderCatalogue::~TOlderCatalogue() = default;

void TOlderCatalogue::MainLxBCreate() {
  LogDefine();
  LogEnable();
  if (StoreCount == 0) {
    // The store may ask the user things from here on (the retries of a card file another
    // program holds, the counters' failures): without the module's own boxes a getter or an
    // automatic add would wait on such a file for ever, and a window's questions would answer
    // themselves unseen.
    static bool boxes = false;
    if (!std::exchange(boxes, true))
      LxMsgInstall();
    LogWrite(10, "MainUse: MainLxB.Create...");
    if (StoreKept && StoreKept->FileName() == MainFile)
      Store = std::move(StoreKept);
    else {
      StoreKept.reset();
      Store = StoreMake();
      Store->FileNameSet(MainFile);
    }
    LogWrite(10, "MainUse: MainLxB.Create Done");
  }
  ++StoreCount;
  LogDisable();
}

void TOlderCatalogue::MainLxBFree() {
  LogDefine();
  LogEnable();
  if (StoreCount != 0 && --StoreCount == 0) {
    LogWrite(10, "MainUse: MainLxB.Free...");
    StoreKept = std::move(Store);
    LogWrite(10, "MainUse: MainLxB.Free Done");
  }
  LogDisable();
}

TOlderWork::TOlderWork(TOlderCatalogue &Catalogue) : FCatalogue(Catalogue) {
  FCatalogue.LogDefine();
  FCatalogue.LogEnable();
  FCatalogue.MainLxBCreate();
}

TOlderWork::~TOlderWork() {
  FCatalogue.MainLxBFree();
  FCatalogue.LogDisable();
}

} // namespace older

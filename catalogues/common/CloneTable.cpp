/*
 * Splits and rejoins the name of a slot's card file, and counts activations for the clone table's
 * templates, which pass in the slot's counter and a callback for the first or last one.
 */
#include "catalogues/common/CloneTable.h"

#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"

namespace catalogue {

std::string TCloneSlot::MainFile() const {
  // Windows drops a trailing point of a file name: a name set without an extension names the
  // file without the lone point.
  return MainFolder + MainName + (MainExt == "." ? std::string() : MainExt);
}

void TCloneSlot::MainFileSet(const std::string &Full) {
  const size_t sep = Full.rfind(OsPathSep);
  MainFolder = sep == std::string::npos ? std::string() : Full.substr(0, sep + 1);
  const std::string file = Full.substr(MainFolder.size());
  // Searched in the file name alone, so a point in a folder name is not taken: "a.b.LXB" gives
  // "a.b" and ".LXB", while "a" gives the lone point that MainFile drops.
  const size_t dot = file.rfind('.');
  MainName = file.substr(0, dot);
  MainExt = "." + (dot == std::string::npos ? std::string() : file.substr(dot + 1));
}

namespace {

std::string CountText(int32_t Index, bool Ok, int32_t Count) {
  const std::string index = StrOfInt(Index);
  return "(" + index + ")=" + (Ok ? "True" : "False") + " AlarmCount(" + index +
         ")=" + StrOfInt(Count);
}

} // namespace

int32_t CloneAlarmCount(int32_t Index, int32_t *Count, const std::function<void()> &First) {
  LogWrite(11, "Alarm(" + StrOfInt(Index) + ")...");
  if (Count && ++*Count == 1) {
    static bool boxes = false;
    if (!boxes) {
      LxMsgInstall();
      boxes = true;
    }
    First();
  }
  LogWrite(10, "Alarm" + CountText(Index, Count != nullptr, Count ? *Count : 0));
  return Count ? 1 : 0;
}

int32_t CloneRetreatCount(int32_t Index, int32_t *Count, const std::function<void()> &Last) {
  LogWrite(11, "Retreat(" + StrOfInt(Index) + ")...");
  // The test above zero keeps a stray Retreat from taking the count to -1, from where the next
  // Alarm would only reach 0 and skip First.
  if (Count && *Count > 0 && --*Count == 0)
    Last();
  LogWrite(10, "Retreat" + CountText(Index, true, Count ? *Count : 0));
  return 1;
}

} // namespace catalogue

/*
 * Hands out GUID and date texts through replaceable sources: each getter first asks its source and
 * falls back to the system when that is empty. The sources are function-local statics, built at
 * first use and shared by every caller in the program.
 */
#include "forms/common/Stamps.h"

#include "framework/storage/LxDate.h"
#include "platform/os/OsSystem.h"

#include <QDateTime>

#include <cstdlib>

#include <utility>

namespace {

std::function<std::string()> &GuidSource() {
  static std::function<std::string()> source;
  return source;
}
std::function<std::string()> &TodaySource() {
  static std::function<std::string()> source;
  return source;
}

std::function<std::string()> &NowSource() {
  static std::function<std::string()> source;
  return source;
}

} // namespace

std::string StampGuid() {
  // A fixed source wins over the environment variable, and a variable set to an empty text counts
  // as unset.
  if (GuidSource())
    return GuidSource()();
  // A road test runs the built modules, out of reach of StampSourcesFix: it names their GUID
  // here.
  if (const char *fixed = std::getenv("TOLM_STAMP_GUID"); fixed && *fixed)
    return fixed;
  TOsGuid guid;
  return OsGuidCreate(guid) ? OsGuidText(guid) : std::string();
}

std::string StampToday() { return TodaySource() ? TodaySource()() : YMDToday(""); }

// Replaces both sources together, so fixing one alone resets the other; the source of StampNow
// stays untouched.
void StampSourcesFix(std::function<std::string()> Guid, std::function<std::string()> Today) {
  GuidSource() = std::move(Guid);
  TodaySource() = std::move(Today);
}

std::string StampNow() {
  if (NowSource())
    return NowSource()();
  return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")).toStdString();
}

void StampNowFix(std::function<std::string()> Now) { NowSource() = std::move(Now); }

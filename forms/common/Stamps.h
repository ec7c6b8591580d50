#pragma once
// The GUIDs and today's date that the kit and its plug-ins put into files and file names:
// from the system, unless a test fixed them, so that such files can be compared byte for byte.
#include <functional>
#include <string>

// A new GUID as text without braces: "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX"; empty when the
// system could not make one. The environment's TOLM_STAMP_GUID, when set, stands in for the
// system's (a road test's fixed GUID).
std::string StampGuid();
// Today as YYYYMMDD.
std::string StampToday();

// Now as YYYYMMDDhhmmss.
std::string StampNow();

// Fixes the sources of this module; an empty function gives the system's source back.
void StampSourcesFix(std::function<std::string()> Guid, std::function<std::string()> Today);
// Fixes the source of StampNow; an empty function gives the system's clock back.
void StampNowFix(std::function<std::string()> Now);

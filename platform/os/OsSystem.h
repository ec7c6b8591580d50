#pragma once
// GUIDs, writable mount points and the system folder.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A GUID in the platform's memory layout: Data1 (4 bytes), Data2, Data3 (2 bytes each, little
// endian) and Data4 (8 bytes); version 4, from the system's random source.
struct TOsGuid {
  uint32_t Data1 = 0;
  uint16_t Data2 = 0, Data3 = 0;
  std::array<uint8_t, 8> Data4{};
};
bool OsGuidCreate(TOsGuid &guid);
// "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", upper-case hex digits.
std::string OsGuidText(const TOsGuid &guid);

// Mount points a user can write to (in place of the logical drives), each with a trailing
// separator, sorted; the root folder first when it is writable.
std::vector<std::string> OsWritableMounts();
// Those of them where removable media are mounted (under /media, /run/media or /mnt), in
// place of the diskette and flash drives.
std::vector<std::string> OsRemovableMounts();
// In place of the Windows system folder: the root folder.
std::string OsSystemFolder();

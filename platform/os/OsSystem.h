#pragma once
// GUIDs, the volumes a file is saved to and the system folder.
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

// The places a file is saved to in place of the logical drives: the user's home folder, then
// each mounted removable medium (under /media, /run/media or /mnt) and network volume the user
// can write to, in the order of their folders. Folder has a trailing separator; Name is the
// volume's (its mount point's last component), empty for the home folder.
struct TOsVolume {
  std::string Folder;
  std::string Name;
  bool Home = false;
  bool Removable = false;
};
std::vector<TOsVolume> OsVolumes();
// The folders of those that are removable media, in place of the diskette and flash drives.
std::vector<std::string> OsRemovableMounts();
// The user's home folder with a trailing separator.
std::string OsHomeFolder();
// For tests: the mount table read (empty: the process's own) and the folder its mount points
// lie under (empty: the root).
void OsMountTableSet(const std::string &Table, const std::string &Root);
// In place of the Windows system folder: the root folder.
std::string OsSystemFolder();

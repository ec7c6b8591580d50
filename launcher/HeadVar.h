#pragma once
// The launcher's process-wide folders and file names, worked out once from its command line
// and only read afterwards. Every folder ends with a separator.
#include <cstdint>
#include <string>
#include <vector>

namespace tolm {

extern std::string PathApplication; // folder of the launcher's program file
extern std::string PathDefault;     // working folder: the current one, or PathApplication
extern std::string PathData;        // catalogue card files and document folders
extern std::string PathIniA, PathIniM, PathIniD, PathIniT, PathIniU; // settings folders
extern std::string PathVeveLxB, PathFirmLxB; // folders of the kinds and organisations files
extern std::string PathSystem;               // reference files
extern std::string PathARus;                 // address directory data
extern std::string PathSysDll;               // outside system modules
extern std::string PathUpdate, PathUpdateLog, PathUpdateDll; // updates, protocols, modules
extern std::string PathShabl; // default templates folder of the barcode printer
extern std::string PathLog;

extern std::string FileIniA, FileIniM, FileIniD, FileIniT, FileIniU;
extern std::string FileMainLxB, FileVeveLxB, FileFirmLxB;
extern std::string FileVeveOldLxB, FileVeveAppLxB, FileFirmAppLxB; // older names and places

// The highest log level of the launcher and of every module it sets up.
extern int32_t LogLevel;

// Reads the program's own command line and derives every value above, entering or creating
// each folder (asking before a creation). False after "/?" (the list of keys is shown) and
// when a folder was refused or could not be made; the later folders are then left untested.
bool CommandLineRead();
// The same for given arguments (without the program's name) and program folder.
bool CommandLineRead(const std::vector<std::string> &Args, const std::string &AppFolder);

} // namespace tolm

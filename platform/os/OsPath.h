#pragma once
// Names of files and folders. Every name given here is cp1251 text, as the suite holds it;
// it is converted to the file system's UTF-8 on the way out.
#include <cstdint>
#include <string>
#include <vector>

// The separator of paths worked out at run time.
inline constexpr char OsPathSep = '/';

// The UTF-8 name to hand to the operating system. Like Windows, an existing file is found
// whatever the case of its name: a component that does not exist as written is replaced by
// the one entry of its folder whose name differs only in case.
std::string OsNativePath(const std::string &name);
// A name from the file system back as cp1251 (characters the page lacks become '?').
std::string OsSuitePath(const std::string &native);

bool OsFileExists(const std::string &name);   // an existing file (not a folder)
bool OsFolderExists(const std::string &name); // an existing folder
bool OsFolderCreate(const std::string &name); // one level
bool OsFileDelete(const std::string &name);
bool OsFolderDelete(const std::string &name);                      // an empty folder
bool OsFileRename(const std::string &from, const std::string &to); // replaces an existing target
// Entries of a folder (names only, without "." and ".."), sorted.
std::vector<std::string> OsFolderList(const std::string &name, bool folders, bool files);
// Modification time of a file in milliseconds since 1970, or -1.
int64_t OsFileTimeGet(const std::string &name);
bool OsFileTimeSet(const std::string &name, int64_t unixMs);
int64_t OsFileSize(const std::string &name); // -1 when missing

// The process's current folder, with a trailing separator.
std::string OsCurrentFolder();
// Full path of the running program file, and its folder with a trailing separator.
std::string OsProgramFile();
std::string OsProgramFolder();
// The folder holding the module (or program) that contains the given address, with a
// trailing separator.
std::string OsModuleFolderOf(const void *address);
// Whether two names lead to the same file, however each is spelt (case, "..", relative).
bool OsSameFile(const std::string &a, const std::string &b);
// An absolute, normalised form of a name ("." and ".." removed), relative names taken from
// the current folder. Does not touch the disk.
std::string OsFullPath(const std::string &name);

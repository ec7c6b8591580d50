#pragma once
// The module's log writer: one set of values per module (each module links its own copy).
// Every line is appended to a daily file by opening, writing and closing it, so the modules
// and programs given one folder share that file.
#include "framework/storage/D_Class.h"

#include <cstdint>
#include <functional>
#include <string>

// Folder is joined to the file name as it is (callers end it with a separator); Mode 1 gives
// the short name "LogYMMDD.txt", any other the daily name "YYYYMMDD.txt".
void LogFileDefine(const std::string &folder, const std::string &prefix, int32_t mode,
                   int32_t level);
void LogFileEnable();
void LogFileDisable();
bool LogLevelCheck(int32_t level);
void LogWrite(int32_t level, const std::string &message);
// A fixed text, made a string only when the level is logged.
void LogWrite(int32_t level, const char *message);

// How long one attempt waits for a file that another writer holds.
inline constexpr int LogLockWaitMs = 400;

// The moment of each line; an empty clock restores the local time (tests set their own).
using TLogClock = std::function<TD_Class()>;
void LogClockSet(TLogClock clock);
// The file a line written at that moment goes to.
std::string LogFileName(const TD_Class &moment);

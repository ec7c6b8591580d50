// A module the wrapper tests load. Built in three forms: ProbeFull (the instance protocol and
// the current entry points), ProbeOld (the older generation without instance index) and
// ProbeBare (no entry point at all) and ProbeThrow (an instance protocol that breaks the
// rules and throws when the instance is given back). Each writes what reached it into a journal
// file that the test names.
#include "framework/modules/LxExport.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {
// The journal file is named by the environment, so even the first call of a load is seen.
std::string JournalPath() {
  const char *path = std::getenv("PROBE_JOURNAL");
  return path ? path : "";
}

void Journal(const std::string &line) {
  if (FILE *f = std::fopen(JournalPath().c_str(), "ab")) {
    std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
  }
}

__attribute__((destructor)) void ProbeUnloaded() { Journal("unloaded"); }
} // namespace

#if defined(PROBE_FULL) || defined(PROBE_OLD)
LX_EXPORT void PathLogSet(const char *Path) { Journal("PathLogSet " + LxText(Path)); }
LX_EXPORT void LogLevelSet(int32_t Level) { Journal("LogLevelSet " + std::to_string(Level)); }
LX_EXPORT void VersionYYYYMMDD(char *Buf) { LxBufPutPlain(Buf, 8, "20240131-and-more"); }

// The icon's bytes go into a file beside the journal.
void IconSave(const char *Png, int32_t Size) {
  Journal("icon " + std::to_string(Size));
  if (FILE *f = std::fopen((JournalPath() + ".png").c_str(), "wb")) {
    std::fwrite(Png, 1, size_t(Size), f);
    std::fclose(f);
  }
}
#endif

#ifdef PROBE_FULL
namespace {
int32_t NextClone = 7;
std::string Param;
} // namespace

LX_EXPORT void CloneCreate(int32_t *Index) {
  *Index = NextClone++;
  Journal("CloneCreate " + std::to_string(*Index));
}
LX_EXPORT void CloneFree(int32_t Clone) { Journal("CloneFree " + std::to_string(Clone)); }
LX_EXPORT void LogPathSet(const char *Path) { Journal("LogPathSet " + LxText(Path)); }
LX_EXPORT void AppIconDefine(const char *Png, int32_t Size) { IconSave(Png, Size); }
LX_EXPORT int32_t Alarm(int32_t Clone) { return Clone + 100; }
LX_EXPORT void ParamSet(int32_t /*Clone*/, const char *S) { Param = LxText(S); }
LX_EXPORT void ParamGet(int32_t /*Clone*/, char *Buf, int32_t *Len) { LxBufPut(Buf, Len, Param); }

// Answers true with what reached it: the input text, the buffer's incoming text, the index.
// It scribbles over its input to show that the caller handed a private copy.
LX_EXPORT TLxBool Echo(int32_t Clone, char *Src, char *Buf, int32_t *Len) {
  std::string value =
      (Src ? std::string(Src) : "(null)") + "|" + LxText(Buf) + "|" + std::to_string(Clone);
  if (Src && *Src)
    Src[0] = '#';
  LxBufPut(Buf, Len, value);
  return 1;
}

// A list crossing as one text led by its separator.
LX_EXPORT TLxBool ListGet(int32_t /*Clone*/, char *Buf, int32_t *Len) {
  LxBufPut(Buf, Len, LxListText({"первый", "", "третий"}, ';'));
  return 1;
}

// Writes a full buffer but claims far more than its capacity.
LX_EXPORT TLxBool CountedLie(int32_t /*Clone*/, char *Buf, int32_t *Len) {
  std::memset(Buf, 'x', size_t(*Len));
  Buf[*Len] = '\0';
  *Len += 976;
  return 1;
}

// Answers false after scribbling into the buffer.
LX_EXPORT TLxBool FindNothing(int32_t /*Clone*/, const char * /*Src*/, char *Buf, int32_t *Len) {
  LxBufPut(Buf, Len, "scribble");
  return 0;
}

// Throws inside; the guard turns that into a false answer.
LX_EXPORT TLxBool Thrower(int32_t /*Clone*/, const char * /*Src*/, char *Buf, int32_t *Len) {
  return LxGuard(TLxBool(0), [&]() -> TLxBool {
    LxBufPut(Buf, Len, "half done");
    throw std::runtime_error("inside the module");
  });
}
#endif

#ifdef PROBE_OLD
LX_EXPORT void ApplicationDefineIcon(const char *Png, int32_t Size) { IconSave(Png, Size); }
LX_EXPORT int32_t Alarm() { return 1; }
// Booleans whose one byte is false and true, with garbage in the rest of the register, as a
// module may leave it.
LX_EXPORT int32_t UpdateNumberOfCard(const char *Ref, const char *Number) {
  Journal("UpdateNumberOfCard " + LxText(Ref) + " " + LxText(Number));
  return 0x100;
}
LX_EXPORT int32_t IsCardInGroup(const char * /*Ref*/, const char * /*Group*/) { return 0x7701; }
LX_EXPORT TLxBool FindINNOfCard(const char *Ref, char *Buf) {
  LxBufPutPlain(Buf, 1023, "ИНН of " + LxText(Ref));
  return 1;
}
LX_EXPORT TLxBool FindNamesOfCard(const char * /*Ref*/, char *Group, char *Card) {
  LxBufPutPlain(Group, 1023, std::string("Группа+") + Group);
  LxBufPutPlain(Card, 1023, std::string("Карточка+") + Card);
  return 1;
}
#endif

#ifdef PROBE_THROW
LX_EXPORT void CloneCreate(int32_t *Index) { *Index = 3; }
LX_EXPORT void CloneFree(int32_t /*Clone*/) { throw std::runtime_error("CloneFree"); }
#endif

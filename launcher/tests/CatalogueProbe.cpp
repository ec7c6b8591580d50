// A module the launcher's tests load in place of its three catalogue modules. Built in three
// forms by the generation of its kind card entry point: CatalogueProbe (UpdateCard131206 and
// the older two), CatalogueProbe110920 (UpdateCard110920 and UpdateCard) and CatalogueProbeOld
// (UpdateCard only), and as the modules of an update that answer their version
// (VersionProbe2018, VersionProbe2019). Each writes what reached it into the journal file the
// test names; PROBE_NO_ALARM makes it refuse activations.
#include "framework/modules/LxExport.h"

#include <cstdio>
#include <cstdlib>

namespace {
void Journal(const std::string &line) {
  const char *path = std::getenv("PROBE_JOURNAL");
  if (FILE *f = path ? std::fopen(path, "ab") : nullptr) {
    std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
  }
}

std::string Clone(int32_t clone) { return std::to_string(clone); }
} // namespace

LX_EXPORT void CloneCreate(int32_t *Index) { *Index = 42; }
LX_EXPORT void CloneFree(int32_t) {}
LX_EXPORT int32_t Alarm(int32_t C) {
  Journal("Alarm " + Clone(C));
  return std::getenv("PROBE_NO_ALARM") ? 0 : 1;
}
LX_EXPORT int32_t Retreat(int32_t C) {
  Journal("Retreat " + Clone(C));
  return 1;
}
LX_EXPORT void LogPathSet(const char *S) { Journal("LogPathSet " + LxText(S)); }
LX_EXPORT void LogLevelSet(int32_t N) { Journal("LogLevelSet " + std::to_string(N)); }
LX_EXPORT void ParamSet(int32_t C, const char *S) {
  Journal("ParamSet " + Clone(C) + " " + LxText(S));
}

#ifdef PROBE_VERSION
LX_EXPORT void VersionYYYYMMDD(char *Buf) { LxBufPutPlain(Buf, 8, PROBE_VERSION); }
#endif

#define PROBE_SETTER(Name)                                                                         \
  LX_EXPORT void Name(int32_t C, const char *S) { Journal(#Name " " + Clone(C) + " " + LxText(S)); }
PROBE_SETTER(PathAppSet)
PROBE_SETTER(PathSystemSet)
PROBE_SETTER(PathARusSet)
PROBE_SETTER(PathSysDllSet)
PROBE_SETTER(PathDataSet)
PROBE_SETTER(FileMainLxBSet)
PROBE_SETTER(FileFirmLxBSet)
PROBE_SETTER(FileVeveLxBSet)
PROBE_SETTER(CardFirmSet)
PROBE_SETTER(CardVeveSet)
PROBE_SETTER(NameLeftSet)
PROBE_SETTER(NameMiddleSet)
PROBE_SETTER(YearMiddleSet)
PROBE_SETTER(PeriodMiddleSet)
PROBE_SETTER(StatusMiddleSet)
PROBE_SETTER(PNameMiddleSet)
PROBE_SETTER(DateMiddleSet)
PROBE_SETTER(YMDStartSet)
PROBE_SETTER(YMDFinishSet)
PROBE_SETTER(PrintSet)
PROBE_SETTER(PathShablSet)

LX_EXPORT int32_t Execute(int32_t C, const char *Caption) {
  Journal("Execute " + Clone(C) + " " + LxText(Caption));
  return 5;
}

// Answers false for the caption "нет", after scribbling over the buffer.
LX_EXPORT TLxBool ExecuteCard(int32_t C, const char *Caption, char *Buf, int32_t *Len) {
  Journal("ExecuteCard " + Clone(C) + " " + LxText(Caption) + " " + LxText(Buf));
  const bool yes = LxText(Caption) != "нет";
  LxBufPut(Buf, Len, yes ? "\\01\\7" : "garbage");
  return LxBool(yes);
}

// Knows only references that end with a code; reports the lengths it was given.
LX_EXPORT TLxBool FindNamesOfCard(int32_t C, const char *Ref, char *Group, int32_t *GroupLen,
                                  char *Card, int32_t *CardLen) {
  const std::string ref = LxText(Ref);
  Journal("FindNamesOfCard " + Clone(C) + " " + ref + " " + LxText(Group) + " " +
          std::to_string(*GroupLen) + " " + LxText(Card) + " " + std::to_string(*CardLen));
  if (ref.empty() || ref.back() == '\\')
    return 0;
  LxBufPut(Group, GroupLen, "Группа " + ref);
  LxBufPut(Card, CardLen, "Вид " + ref);
  return 1;
}

LX_EXPORT TLxBool FindDllFirmParamOfCard(int32_t /*C*/, const char *Ref, char *Buf, int32_t *Len) {
  if (LxText(Ref) != "\\01\\7")
    return 0;
  LxBufPut(Buf, Len, "Orgs08a.dll");
  return 1;
}

namespace {
// Journals the values and the incoming new code; answers a new code unless the group is
// "fail".
TLxBool UpdateCardAnswer(const char *Entry, const char *Group, const char *Code,
                         std::initializer_list<const char *> Values, char *Buf, int32_t *Len) {
  std::string line = std::string(Entry) + " " + LxText(Group) + " " + LxText(Code) + " " +
                     std::to_string(Values.size()) + ":";
  for (const char *v : Values)
    line += LxText(v) + "|";
  Journal(line + " " + std::to_string(LxText(Buf).size()) + "/" + std::to_string(*Len));
  if (LxText(Group) == "fail")
    return 0;
  LxBufPut(Buf, Len, "K" + LxText(Code));
  return 1;
}
} // namespace

#define PROBE_V16                                                                                  \
  const char *a, const char *b, const char *c, const char *d, const char *e, const char *f,        \
      const char *g, const char *h, const char *i, const char *j, const char *k, const char *l,    \
      const char *m, const char *n, const char *o, const char *p
#define PROBE_A16 a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p

LX_EXPORT TLxBool UpdateCard(int32_t, const char *G, const char *K, PROBE_V16, char *Buf,
                             int32_t *Len) {
  return UpdateCardAnswer("UpdateCard", G, K, {PROBE_A16}, Buf, Len);
}

#if defined(PROBE_110920) || defined(PROBE_131206)
LX_EXPORT TLxBool UpdateCard110920(int32_t, const char *G, const char *K, PROBE_V16, const char *q,
                                   const char *r, const char *s, char *Buf, int32_t *Len) {
  return UpdateCardAnswer("UpdateCard110920", G, K, {PROBE_A16, q, r, s}, Buf, Len);
}
#endif

#ifdef PROBE_131206
LX_EXPORT TLxBool UpdateCard131206(int32_t, const char *G, const char *K, PROBE_V16, const char *q,
                                   const char *r, const char *s, const char *t, char *Buf,
                                   int32_t *Len) {
  return UpdateCardAnswer("UpdateCard131206", G, K, {PROBE_A16, q, r, s, t}, Buf, Len);
}
#endif

// Modules that answer as the outside modules do, for the tests of their wrappers: with
// PROBE_PERIODS the periods module (instance index, Execute over 13 values), otherwise the
// older address directory (no index, Execute over 21 parts and Verify).
#include "framework/modules/LxExport.h"

#include <string>

namespace {
// Every value marked, or, when Cancel, scribbled over; the answer is !Cancel.
template <size_t N> TLxBool Edit(char *const (&Bufs)[N], bool Cancel) {
  for (char *buf : Bufs)
    LxBufPutPlain(buf, 1023, Cancel ? std::string("scribble") : LxText(buf) + "*");
  return LxBool(!Cancel);
}
} // namespace

#ifdef PROBE_PERIODS

LX_EXPORT void CloneCreate(int32_t *Index) { *Index = 7; }

// The third value says "cancel"; else the finish is emptied (an open period) and the start
// gives the index back.
LX_EXPORT TLxBool Execute(int32_t Clone, LX_PERIOD13_PARAMS(char *, B)) {
  char *const bufs[] = {LX_PERIOD13_LIST(B)};
  if (!Edit(bufs, LxText(B2) == "cancel"))
    return 0;
  B1[0] = '\0';
  LxBufPutPlain(B0, 1023, std::to_string(Clone));
  return 1;
}

#else

// The settings file says "cancel"; else the first part gives the three texts back.
LX_EXPORT TLxBool Execute(const char *Caption, const char *Title, const char *SettingsFile,
                          LX_ADDR21_PARAMS(char *, B)) {
  char *const bufs[] = {LX_ADDR21_LIST(B)};
  if (!Edit(bufs, LxText(SettingsFile) == "cancel"))
    return 0;
  LxBufPutPlain(B0, 1023, LxText(Caption) + "/" + LxText(Title) + "/" + LxText(SettingsFile));
  return 1;
}

// The house part is the text to give back ("|" for the separator, "long" for 20000 letters),
// the flat part the answer.
LX_EXPORT TLxBool Verify(char *Buf, int32_t MaxLen, const char *Separator,
                         LX_ADDR21_PARAMS(const char *, P)) {
  const char *const parts[] = {LX_ADDR21_LIST(P)};
  std::string text = LxText(parts[18]);
  if (text == "long")
    text = std::string(20000, 'x');
  for (char &c : text)
    if (c == '|')
      c = LxText(Separator)[0];
  LxBufPutPlain(Buf, MaxLen, text);
  return LxBool(LxText(parts[20]) == "ok");
}

#endif

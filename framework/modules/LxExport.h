#pragma once
// The module boundary as both sides see it: the macro that exports an entry point, the C
// shapes of the entry points (the caller's wrappers look them up by name and call them through
// these types; a module's Exports.cpp defines its entry points with the same argument lists),
// and the few helpers an entry point needs to keep the rules of the boundary.
//
// What crosses: int32, one-byte Booleans (0 false, anything else true), pointers to
// NUL-terminated cp1251 texts (an empty text is a pointer to a NUL byte), and caller-owned
// buffers. A buffer has capacity + 1 bytes and arrives holding the caller's current value. A
// counted buffer comes with a pointer to an int32 holding the capacity; the module writes at
// most that many characters and a NUL and sets the int32 to the number it wrote. A plain
// buffer has no length: the module writes a NUL-terminated text that fits the agreed capacity.
// A list crosses as one text whose first character separates its items.
//
// The application icon crosses as the bytes of a PNG image: the caller passes a pointer to
// them and their count (TLxIconDefine); the module loads its own icon from them inside the
// call and keeps neither the pointer nor anything of the caller's (platform/ui/UiIcon.h
// converts between an icon and these bytes).
//
// The instance protocol of the catalogue modules: CloneCreate(int32_t *Index) writes a new
// index (called as TLxProcPtr), CloneFree(int32_t Index) gives it back (TLxProcInt), and every
// further entry takes the index first; Alarm and Retreat are TLxFuncClone.
//
// No exception may leave an entry point: wrap each body in LxGuard, which answers the given
// fallback (false, 0 or nothing) when anything was thrown.
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

// Exports an entry point under its plain name.
#define LX_EXPORT extern "C" __attribute__((visibility("default")))

using TLxBool = uint8_t;

// The 21 address parts as parameters: N0 .. N20 of type T, or the pairs B0, L0 .. B20, L20 of
// counted buffers; LX_ADDR21_LIST(N) names them again, e.g. to put them into an array.
#define LX_ADDR21_PARAMS(T, N)                                                                     \
  T N##0, T N##1, T N##2, T N##3, T N##4, T N##5, T N##6, T N##7, T N##8, T N##9, T N##10,         \
      T N##11, T N##12, T N##13, T N##14, T N##15, T N##16, T N##17, T N##18, T N##19, T N##20
#define LX_ADDR21_COUNTED_PARAMS(B, L)                                                             \
  char *B##0, int32_t *L##0, char *B##1, int32_t *L##1, char *B##2, int32_t *L##2, char *B##3,     \
      int32_t *L##3, char *B##4, int32_t *L##4, char *B##5, int32_t *L##5, char *B##6,             \
      int32_t *L##6, char *B##7, int32_t *L##7, char *B##8, int32_t *L##8, char *B##9,             \
      int32_t *L##9, char *B##10, int32_t *L##10, char *B##11, int32_t *L##11, char *B##12,        \
      int32_t *L##12, char *B##13, int32_t *L##13, char *B##14, int32_t *L##14, char *B##15,       \
      int32_t *L##15, char *B##16, int32_t *L##16, char *B##17, int32_t *L##17, char *B##18,       \
      int32_t *L##18, char *B##19, int32_t *L##19, char *B##20, int32_t *L##20
// The 13 values of a period of service as parameters N0 .. N12 of type T; LX_PERIOD13_LIST(N)
// names them again.
#define LX_PERIOD13_PARAMS(T, N)                                                                   \
  T N##0, T N##1, T N##2, T N##3, T N##4, T N##5, T N##6, T N##7, T N##8, T N##9, T N##10,         \
      T N##11, T N##12
#define LX_PERIOD13_LIST(N)                                                                        \
  N##0, N##1, N##2, N##3, N##4, N##5, N##6, N##7, N##8, N##9, N##10, N##11, N##12
#define LX_ADDR21_LIST(N)                                                                          \
  N##0, N##1, N##2, N##3, N##4, N##5, N##6, N##7, N##8, N##9, N##10, N##11, N##12, N##13, N##14,   \
      N##15, N##16, N##17, N##18, N##19, N##20

extern "C" {
// Procedures.
typedef void (*TLxProc)();
typedef void (*TLxProcClone)(int32_t Clone);
typedef void (*TLxProcStr)(const char *S);
typedef void (*TLxProcStr2)(const char *S1, const char *S2);
typedef void (*TLxProcCloneStr)(int32_t Clone, const char *S);
typedef void (*TLxProcCloneStr3)(int32_t Clone, const char *S1, const char *S2, const char *S3);
typedef void (*TLxProcCloneInt)(int32_t Clone, int32_t N);
typedef void (*TLxProcInt)(int32_t N);
typedef void (*TLxProcPtr)(void *P);
typedef void (*TLxProcBuf)(char *Buf);
typedef void (*TLxProcCloneBuf)(int32_t Clone, char *Buf, int32_t *Len);

// Integer functions.
typedef int32_t (*TLxFunc)();
typedef int32_t (*TLxFuncClone)(int32_t Clone);
typedef int32_t (*TLxFuncCloneStr)(int32_t Clone, const char *S);
typedef int32_t (*TLxFuncCloneStr2)(int32_t Clone, const char *S1, const char *S2);
typedef int32_t (*TLxFuncCloneStr3)(int32_t Clone, const char *S1, const char *S2, const char *S3);
typedef int32_t (*TLxFuncCloneStr2Int)(int32_t Clone, const char *S1, const char *S2, int32_t N);
typedef int32_t (*TLxFuncStr)(const char *S);
typedef int32_t (*TLxFuncStr2)(const char *S1, const char *S2);

// Boolean functions without buffers.
typedef TLxBool (*TLxBoolStr2)(const char *S1, const char *S2);
typedef TLxBool (*TLxBoolCloneStr2)(int32_t Clone, const char *S1, const char *S2);

// Boolean functions with counted buffers.
typedef TLxBool (*TLxFuncCloneBuf)(int32_t Clone, char *Buf, int32_t *Len);
typedef TLxBool (*TLxFuncCloneStrBuf)(int32_t Clone, const char *S, char *Buf, int32_t *Len);
typedef TLxBool (*TLxFuncCloneStr2Buf)(int32_t Clone, const char *S1, const char *S2, char *Buf,
                                       int32_t *Len);
typedef TLxBool (*TLxFuncCloneStr3Buf)(int32_t Clone, const char *S1, const char *S2,
                                       const char *S3, char *Buf, int32_t *Len);
typedef TLxBool (*TLxFuncCloneStr4Buf)(int32_t Clone, const char *S1, const char *S2,
                                       const char *S3, const char *S4, char *Buf, int32_t *Len);
typedef TLxBool (*TLxFuncCloneStr5Buf)(int32_t Clone, const char *S1, const char *S2,
                                       const char *S3, const char *S4, const char *S5, char *Buf,
                                       int32_t *Len);
typedef TLxBool (*TLxFuncCloneStrBuf2)(int32_t Clone, const char *S, char *Buf1, int32_t *Len1,
                                       char *Buf2, int32_t *Len2);
typedef TLxBool (*TLxFuncCloneStrBuf4)(int32_t Clone, const char *S, char *Buf1, int32_t *Len1,
                                       char *Buf2, int32_t *Len2, char *Buf3, int32_t *Len3,
                                       char *Buf4, int32_t *Len4);
typedef TLxBool (*TLxFuncCloneStrBuf5)(int32_t Clone, const char *S, char *Buf1, int32_t *Len1,
                                       char *Buf2, int32_t *Len2, char *Buf3, int32_t *Len3,
                                       char *Buf4, int32_t *Len4, char *Buf5, int32_t *Len5);

// Boolean functions with plain buffers.
typedef TLxBool (*TLxFuncStrBuf)(const char *S, char *Buf);
typedef TLxBool (*TLxFuncStr2Buf)(const char *S1, const char *S2, char *Buf);
typedef TLxBool (*TLxFuncStrBuf2)(const char *S, char *Buf1, char *Buf2);

// The application icon: Size bytes of a PNG image.
typedef void (*TLxIconDefine)(const char *Png, int32_t Size);

// A form plug-in's Execute: the seven document values, each in a buffer of 1024 bytes (name,
// organisation reference, year, period, status, date YYYYMMDD, number); true when its editor
// was closed with acceptance, the buffers then holding the values it gives back. Its change
// of kind is VeveChangePossible (TLxFuncStr2Buf, a plain buffer of 1025 bytes) and VeveChange
// (TLxFuncStr2, the low byte of the answer).
typedef TLxBool (*TLxFormExecute)(char *Name, char *Firm, char *Year, char *Period, char *Status,
                                  char *Date, char *Number);

// Calls with the 21 address parts: the catalogue's FindARusOfG (counted buffers), the address
// directory's Execute (three texts, then plain buffers of 1024 bytes) and Verify (a counted
// message buffer, the separator, then the parts as texts).
typedef TLxBool (*TLxFuncARusOfG)(int32_t Clone, const char *Ref,
                                  LX_ADDR21_COUNTED_PARAMS(Buf, Len));
typedef TLxBool (*TLxAddrExecute)(int32_t Clone, const char *Caption, const char *Title,
                                  const char *Extra, LX_ADDR21_PARAMS(char *, Buf));
typedef TLxBool (*TLxAddrVerify)(int32_t Clone, char *Buf, int32_t *Len, const char *Separator,
                                 LX_ADDR21_PARAMS(const char *, Part));
// The periods module's Execute and ExecuteSimple: the 13 values of one period of service in
// plain buffers of 1024 bytes, with the instance index first or (older generation) without.
typedef TLxBool (*TLxPeriodExecute)(int32_t Clone, LX_PERIOD13_PARAMS(char *, Buf));
typedef TLxBool (*TLxPeriodExecuteOlder)(LX_PERIOD13_PARAMS(char *, Buf));
// The older generation's two, without an instance index: Execute with the caller's settings
// file as its third text; Verify with a plain buffer of MaxLen characters and a NUL.
typedef TLxBool (*TLxAddrExecuteOlder)(const char *Caption, const char *Title,
                                       const char *SettingsFile, LX_ADDR21_PARAMS(char *, Buf));
typedef TLxBool (*TLxAddrVerifyOlder)(char *Buf, int32_t MaxLen, const char *Separator,
                                      LX_ADDR21_PARAMS(const char *, Part));
}

// Writes an error that an entry point stopped to the module's log (What null: not a standard
// exception).
void LxGuardLog(const char *What) noexcept;

// Runs the body of an entry point; anything thrown is logged and becomes the fallback answer.
template <class R, class F> R LxGuard(R Fallback, F &&Body) noexcept {
  try {
    return Body();
  } catch (const std::exception &e) {
    LxGuardLog(e.what());
  } catch (...) {
    LxGuardLog(nullptr);
  }
  return Fallback;
}
template <class F> void LxGuard(F &&Body) noexcept {
  try {
    Body();
  } catch (const std::exception &e) {
    LxGuardLog(e.what());
  } catch (...) {
    LxGuardLog(nullptr);
  }
}

inline TLxBool LxBool(bool Value) { return Value ? 1 : 0; }

// An incoming text; a null pointer counts as an empty text.
inline std::string LxText(const char *S) { return S ? std::string(S) : std::string(); }

// The buffer rule of a counted buffer: at most *Len characters of Value and a NUL, then *Len
// := the number written. A null or negative length writes nothing.
inline void LxBufPut(char *Buf, int32_t *Len, const std::string &Value) {
  if (!Buf || !Len || *Len < 0)
    return;
  size_t n = Value.size() < size_t(*Len) ? Value.size() : size_t(*Len);
  std::memcpy(Buf, Value.data(), n);
  Buf[n] = '\0';
  *Len = int32_t(n);
}
// The same for a plain buffer of the agreed capacity.
inline void LxBufPutPlain(char *Buf, int32_t Capacity, const std::string &Value) {
  int32_t len = Capacity;
  LxBufPut(Buf, &len, Value);
}

// A text answer into a counted buffer: Call gets the buffer's text as the default and may
// change it; the buffer gets the result only when Call answers true, so a failed call leaves
// it as it came.
template <class F> TLxBool LxBufResult(char *Buf, int32_t *Len, F &&Call) {
  std::string value = LxText(Buf);
  if (!Call(value))
    return 0;
  LxBufPut(Buf, Len, value);
  return 1;
}

// Splits Text at each Separator: the piece before the first, those between, and the rest; an
// empty piece between two separators is kept, a separator at the very end adds nothing.
std::vector<std::string> LxSplit(const std::string &Text, char Separator);
// A list that crossed the boundary as one text led by its separator.
std::vector<std::string> LxListOfText(const std::string &Text);
// Items joined into such a text.
std::string LxListText(const std::vector<std::string> &Items, char Separator);

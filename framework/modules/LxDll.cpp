/*
 * Loads one module from a list of candidate files, counts the loads and calls its entry points by
 * name. Load keeps the first candidate that opens and passes Fits, then CloneCreate lets the
 * module fill FClone, the index that the instance shapes pass first. The Unload that ends the last
 * load gives that index back and frees the module. The call methods get a typed pointer from Entry
 * and move written-back texts through TLxBuf. Entry only casts, so the type named there must match
 * the module's real signature.
 */
#include "framework/modules/LxDll.h"

#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"

#include <cstring>

namespace {

void DllLog(const std::string &text) { LogWrite(20, "LxDll: " + text); }

// The text after the last separator: "Dll/X.dll" gives "X.dll" where the separator is "/", and a
// path without one comes back whole.
std::string FilePart(const std::string &path) {
  size_t sep = path.rfind(OsPathSep);
  return sep == std::string::npos ? path : path.substr(sep + 1);
}

// A folder set without its closing separator gets one: put straight before the file name, it
// would name a file beside the folder ("SysDll" and "X.dll" giving "SysDllX.dll").
std::string FolderJoin(const std::string &folder, const std::string &name) {
  // An empty folder adds no separator, so the name stays relative instead of pointing at the root.
  if (folder.empty() || folder.back() == OsPathSep)
    return folder + name;
  return folder + OsPathSep + name;
}

// One counted buffer after the instance index and the texts.
template <class F, class... T>
bool CountedCall(F f, int32_t clone, std::string &S, int32_t MaxLen, const T &...texts) {
  if (!f)
    return false;
  TLxBuf buf(S, MaxLen);
  // The temporary copies of the texts live until the end of this whole condition, so their
  // pointers hold during the call but not after it. A module must not keep them.
  if (!f(clone, std::string(texts).c_str()..., buf.Data(), buf.Len()))
    return false;
  // Reached only on true, so a refused call leaves S uncut and unchanged even if the module wrote
  // into the buffer.
  S = buf.Counted();
  return true;
}

} // namespace

// A negative MaxLen counts as 0, which still leaves one byte for the NUL. FLen starts at the
// capacity, not at the length of Value, so the module learns from it how much it may write.
TLxBuf::TLxBuf(const std::string &Value, int32_t MaxLen)
    : FMax(MaxLen < 0 ? 0 : MaxLen), FLen(FMax) {
  FBytes.assign(size_t(FMax) + 1, '\0');
  // Copies at most FMax bytes into the zeroed buffer, so a NUL always follows the value: with
  // MaxLen 8 a text of 10 characters keeps its first 8, and the ninth byte stays 0.
  std::memcpy(FBytes.data(), Value.data(), Value.size() < size_t(FMax) ? Value.size() : FMax);
}

std::string TLxBuf::Text() const {
  // strnlen stops at the capacity, so a module that overwrote the closing NUL still yields at most
  // FMax characters.
  return std::string(FBytes.data(), strnlen(FBytes.data(), FMax));
}

std::string TLxBuf::Counted() const {
  // With FMax 10 a returned length of 12 is taken as 10 and -1 as 0. NUL bytes within the length
  // stay in the text, unlike in Text().
  int32_t n = FLen < 0 ? 0 : (FLen > FMax ? FMax : FLen);
  return std::string(FBytes.data(), size_t(n));
}

bool LxDllNameBare(const std::string &FileName) {
  // Both slash kinds are refused on every platform, so a name is judged the same way wherever the
  // setting was written.
  return !FileName.empty() && FileName != "." && FileName != ".." &&
         FileName.find_first_of("/\\") == std::string::npos;
}

std::string LxDllMissingText(const std::string &FileName) {
  return "\rВыполнение невозможно!\rНеобходим модуль \"" + FileName +
         "\".\r\rОбратитесь к обслуживающему персоналу.\r";
}

TLxDll::TLxDll()
    : MsgCaption("Внимание!"),
      MsgText("\rВыполнение невозможно!\r\rНеобходим соответствующий Dll-модуль.\r"),
      MsgButton("Отмена") {}

TLxDll::~TLxDll() {
  // Any count above 1 becomes 1, so that the single Unload below is the one that frees: after
  // three loads, 3 turns into 1 and then 0. In a destructor virtual calls stop at this class, so
  // overrides of Unload or CloneFree in a derived wrapper don't run here.
  FLoadCount = FLoadCount > 1 ? 1 : (FLoadCount < 0 ? 0 : FLoadCount);
  Unload();
}

void TLxDll::CandidatesAppAdd(const std::string &AppFolder, const std::string &FileName) {
  // Set before the name is checked, so the box names the file even when it gets no candidate. A
  // later call adds candidates to the list but replaces this text.
  MsgText = LxDllMissingText(FileName);
  // A name from a setting must be bare (house decision 2): one with a separator or ".." gets
  // no candidate, so it is missing.
  if (!LxDllNameBare(FileName))
    return;
  // The module's own folder is named by the file name up to its first point.
  const std::string name = StrBeforeChar(FileName, '.');
  Candidates.push_back(FolderJoin(AppFolder, FileName));
  Candidates.push_back(FolderJoin(AppFolder, std::string("Dll") + OsPathSep + FileName));
  Candidates.push_back(FolderJoin(AppFolder, name + OsPathSep + FileName));
}

void TLxDll::CandidatesSysAdd(const std::string &SysDllFolder, const std::string &AppFolder,
                              const std::string &FileName) {
  MsgText = LxDllMissingText(FileName);
  if (!LxDllNameBare(FileName))
    return;
  // The folder name is cut at the last point here, but at the first one in CandidatesAppAdd:
  // "A.b.dll" is looked for in "A.b" here and in "A" there.
  const std::string name = StrBeforeLastChar(FileName, '.');
  const std::string sub = name + OsPathSep + FileName;
  Candidates.push_back(FolderJoin(SysDllFolder, FileName));
  Candidates.push_back(FolderJoin(SysDllFolder, sub));
  Candidates.push_back(
      FolderJoin(AppFolder, std::string("..") + OsPathSep + "SysDll" + OsPathSep + sub));
}

bool TLxDll::Load(bool ShowMessage) {
  std::string failName = "?";
  ++FLoadCount;
  // Only the step from 0 to 1 searches. With the module already open, a further load falls through
  // to the success branch and just raises the count.
  if (FLoadCount == 1 && !FHandle) {
    for (size_t i = 0; i < Candidates.size(); ++i) {
      const std::string &candidate = Candidates[i];
      DllLog(candidate);
      // A failed load is logged under the first candidate's file name; with no candidates it stays
      // "?".
      if (i == 0)
        failName = FilePart(candidate);
      FHandle = OsModuleLoad(candidate);
      // FHandle must be set before Fits is asked, because an override looks up exports through
      // ProcExists, which answers false without a handle.
      if (FHandle && !Fits()) {
        OsModuleFree(FHandle);
        FHandle = nullptr;
      }
      if (FHandle) {
        // CloneCreate comes last, when the module is accepted and its path is known, so a
        // candidate that doesn't fit is never asked for an instance.
        FPath = candidate;
        FFileName = FilePart(candidate);
        CloneCreate();
        break;
      }
    }
  }
  if (FHandle) {
    DllLog(FPath + " загружен (" + std::to_string(FLoadCount) + ")");
    return true;
  }
  // Takes back the count raised above. Back at 0, the next Load searches the candidates again, so
  // a module that appears later can still be found.
  --FLoadCount;
  if (ShowMessage)
    MissingMessageShow();
  DllLog(failName + " НЕ загружен");
  return false;
}

void TLxDll::Unload() {
  // The count before the call decides everything below: 2 only drops to 1 and keeps the module, 1
  // frees it, and 0 stays 0 and leaves just a log line. Load logs the count after raising it, so a
  // load and its matching unload show the same number.
  const int32_t before = FLoadCount;
  if (before != 0)
    FLoadCount = before - 1;
  std::string name = "?";
  // The name is taken now because FPath is cleared further down.
  if (before > 0)
    name = FPath;
  else if (!Candidates.empty())
    name = FilePart(Candidates.front());
  if (before == 1 && FHandle) {
    // A module that fails to take its instance back is freed all the same; the log tells the
    // unload alone, as for any module.
    try {
      // Must run before the module is freed, since the entry it calls lives in that module.
      CloneFree();
    } catch (...) {
    }
    OsModuleFree(FHandle);
    FHandle = nullptr;
    FPath.clear();
    FFileName.clear();
  }
  DllLog(name + " выгружен (" + std::to_string(before) + ")");
}

void TLxDll::MissingMessageShow() { MsgCancelTextLast(MsgCaption, MsgButton, MsgText); }

bool TLxDll::ProcExists(const std::string &Name) const {
  return FHandle && OsModuleSymbol(FHandle, Name.c_str());
}

// Procedures.

void TLxDll::ProcCall(const std::string &Name) {
  if (auto f = Entry<TLxProc>(Name))
    f();
}

void TLxDll::ProcCloneCall(const std::string &Name) {
  if (auto f = Entry<TLxProcClone>(Name))
    f(FClone);
}

void TLxDll::ProcStrCall(const std::string &Name, const std::string &S) {
  if (auto f = Entry<TLxProcStr>(Name))
    f(S.c_str());
}

void TLxDll::ProcStr2Call(const std::string &Name, const std::string &S1, const std::string &S2) {
  if (auto f = Entry<TLxProcStr2>(Name))
    f(S1.c_str(), S2.c_str());
}

void TLxDll::ProcCloneStrCall(const std::string &Name, const std::string &S) {
  if (auto f = Entry<TLxProcCloneStr>(Name))
    f(FClone, S.c_str());
}

void TLxDll::ProcCloneStr3Call(const std::string &Name, const std::string &S1,
                               const std::string &S2, const std::string &S3) {
  if (auto f = Entry<TLxProcCloneStr3>(Name))
    f(FClone, S1.c_str(), S2.c_str(), S3.c_str());
}

void TLxDll::ProcCloneIntCall(const std::string &Name, int32_t N) {
  if (auto f = Entry<TLxProcCloneInt>(Name))
    f(FClone, N);
}

void TLxDll::ProcIntCall(const std::string &Name, int32_t N) {
  if (auto f = Entry<TLxProcInt>(Name))
    f(N);
}

void TLxDll::ProcPtrCall(const std::string &Name, void *P) {
  if (auto f = Entry<TLxProcPtr>(Name))
    f(P);
}

void TLxDll::ProcBufCall(const std::string &Name, std::string &S, int32_t MaxLen) {
  // The plain shape doesn't tell the module the capacity, so MaxLen must cover what the entry
  // writes; only one byte for the NUL is added to it.
  if (auto f = Entry<TLxProcBuf>(Name)) {
    TLxBuf buf(S, MaxLen);
    f(buf.Data());
    // Taken back whatever the entry did: if it writes nothing, S still comes back cut to MaxLen.
    S = buf.Text();
  }
}

void TLxDll::ProcCloneBufCall(const std::string &Name, std::string &S, int32_t MaxLen) {
  if (auto f = Entry<TLxProcCloneBuf>(Name)) {
    TLxBuf buf(S, MaxLen);
    // The entry is expected to set the length. Left alone it still holds MaxLen, and S would come
    // back filled up to that size with NULs.
    f(FClone, buf.Data(), buf.Len());
    S = buf.Counted();
  }
}

// Integer functions.

int32_t TLxDll::FuncCall(const std::string &Name) {
  auto f = Entry<TLxFunc>(Name);
  // A missing entry and an entry that answers 0 look the same to the caller; ProcExists tells them
  // apart. This holds for the integer functions below too.
  return f ? f() : 0;
}

int32_t TLxDll::FuncCloneCall(const std::string &Name) {
  auto f = Entry<TLxFuncClone>(Name);
  return f ? f(FClone) : 0;
}

int32_t TLxDll::FuncCloneStrCall(const std::string &Name, const std::string &S) {
  auto f = Entry<TLxFuncCloneStr>(Name);
  return f ? f(FClone, S.c_str()) : 0;
}

int32_t TLxDll::FuncCloneStr2Call(const std::string &Name, const std::string &S1,
                                  const std::string &S2) {
  auto f = Entry<TLxFuncCloneStr2>(Name);
  return f ? f(FClone, S1.c_str(), S2.c_str()) : 0;
}

int32_t TLxDll::FuncCloneStr3Call(const std::string &Name, const std::string &S1,
                                  const std::string &S2, const std::string &S3) {
  auto f = Entry<TLxFuncCloneStr3>(Name);
  return f ? f(FClone, S1.c_str(), S2.c_str(), S3.c_str()) : 0;
}

int32_t TLxDll::FuncCloneStr2IntCall(const std::string &Name, const std::string &S1,
                                     const std::string &S2, int32_t N) {
  auto f = Entry<TLxFuncCloneStr2Int>(Name);
  return f ? f(FClone, S1.c_str(), S2.c_str(), N) : 0;
}

int32_t TLxDll::FuncStrCall(const std::string &Name, const std::string &S) {
  auto f = Entry<TLxFuncStr>(Name);
  return f ? f(S.c_str()) : 0;
}

int32_t TLxDll::FuncStr2Call(const std::string &Name, const std::string &S1,
                             const std::string &S2) {
  auto f = Entry<TLxFuncStr2>(Name);
  return f ? f(S1.c_str(), S2.c_str()) : 0;
}

bool TLxDll::BoolStr2Call(const std::string &Name, const std::string &S1, const std::string &S2) {
  auto f = Entry<TLxBoolStr2>(Name);
  // Any non-zero byte counts as true, so a module may answer with a value other than 1.
  return f && f(S1.c_str(), S2.c_str()) != 0;
}

bool TLxDll::BoolCloneStr2Call(const std::string &Name, const std::string &S1,
                               const std::string &S2) {
  auto f = Entry<TLxBoolCloneStr2>(Name);
  return f && f(FClone, S1.c_str(), S2.c_str()) != 0;
}

// Boolean functions with buffers. Input texts of the instance shapes go as private copies,
// which live until the call returns.

bool TLxDll::FuncCloneBufCall(const std::string &Name, std::string &S, int32_t MaxLen) {
  // The counted shapes differ only in the number of texts between the index and the buffer.
  // CountedCall expands them in the order given, so their order here must be the module's argument
  // order.
  return CountedCall(Entry<TLxFuncCloneBuf>(Name), FClone, S, MaxLen);
}

bool TLxDll::FuncCloneStrBufCall(const std::string &Name, const std::string &Src, std::string &S,
                                 int32_t MaxLen) {
  return CountedCall(Entry<TLxFuncCloneStrBuf>(Name), FClone, S, MaxLen, Src);
}

bool TLxDll::FuncCloneStr2BufCall(const std::string &Name, const std::string &S1,
                                  const std::string &S2, std::string &S, int32_t MaxLen) {
  return CountedCall(Entry<TLxFuncCloneStr2Buf>(Name), FClone, S, MaxLen, S1, S2);
}

bool TLxDll::FuncCloneStr3BufCall(const std::string &Name, const std::string &S1,
                                  const std::string &S2, const std::string &S3, std::string &S,
                                  int32_t MaxLen) {
  return CountedCall(Entry<TLxFuncCloneStr3Buf>(Name), FClone, S, MaxLen, S1, S2, S3);
}

bool TLxDll::FuncCloneStr4BufCall(const std::string &Name, const std::string &S1,
                                  const std::string &S2, const std::string &S3,
                                  const std::string &S4, std::string &S, int32_t MaxLen) {
  return CountedCall(Entry<TLxFuncCloneStr4Buf>(Name), FClone, S, MaxLen, S1, S2, S3, S4);
}

bool TLxDll::FuncCloneStr5BufCall(const std::string &Name, const std::string &S1,
                                  const std::string &S2, const std::string &S3,
                                  const std::string &S4, const std::string &S5, std::string &S,
                                  int32_t MaxLen) {
  return CountedCall(Entry<TLxFuncCloneStr5Buf>(Name), FClone, S, MaxLen, S1, S2, S3, S4, S5);
}

bool TLxDll::FuncCloneStrBuf2Call(const std::string &Name, const std::string &Src, std::string &S1,
                                  int32_t MaxLen1, std::string &S2, int32_t MaxLen2) {
  // Pairs go out as buffer 1, length 1, buffer 2, length 2. The two lists are matched by position,
  // so each MaxLen must stand where its text stands. The texts change together on true or not at
  // all.
  return LxCountedPairsCall<2>(Entry<TLxFuncCloneStrBuf2>(Name), FClone, Src, {&S1, &S2},
                               {MaxLen1, MaxLen2});
}

bool TLxDll::FuncCloneStrBuf4Call(const std::string &Name, const std::string &Src, std::string &S1,
                                  int32_t MaxLen1, std::string &S2, int32_t MaxLen2,
                                  std::string &S3, int32_t MaxLen3, std::string &S4,
                                  int32_t MaxLen4) {
  return LxCountedPairsCall<4>(Entry<TLxFuncCloneStrBuf4>(Name), FClone, Src, {&S1, &S2, &S3, &S4},
                               {MaxLen1, MaxLen2, MaxLen3, MaxLen4});
}

bool TLxDll::FuncCloneStrBuf5Call(const std::string &Name, const std::string &Src, std::string &S1,
                                  int32_t MaxLen1, std::string &S2, int32_t MaxLen2,
                                  std::string &S3, int32_t MaxLen3, std::string &S4,
                                  int32_t MaxLen4, std::string &S5, int32_t MaxLen5) {
  return LxCountedPairsCall<5>(Entry<TLxFuncCloneStrBuf5>(Name), FClone, Src,
                               {&S1, &S2, &S3, &S4, &S5},
                               {MaxLen1, MaxLen2, MaxLen3, MaxLen4, MaxLen5});
}

bool TLxDll::FuncStrBufCall(const std::string &Name, const std::string &S, std::string &R,
                            int32_t MaxLen) {
  auto f = Entry<TLxFuncStrBuf>(Name);
  if (!f)
    return false;
  // The buffer is separate from both texts and R is assigned only after the call, so S and R may
  // be the same string.
  TLxBuf buf(R, MaxLen);
  if (!f(S.c_str(), buf.Data()))
    return false;
  R = buf.Text();
  return true;
}

bool TLxDll::FuncStr2BufCall(const std::string &Name, const std::string &S1, const std::string &S2,
                             std::string &R, int32_t MaxLen) {
  auto f = Entry<TLxFuncStr2Buf>(Name);
  if (!f)
    return false;
  TLxBuf buf(R, MaxLen);
  if (!f(S1.c_str(), S2.c_str(), buf.Data()))
    return false;
  R = buf.Text();
  return true;
}

// Named entry points.

void TLxDll::CloneCreate() {
  // The module writes its index straight into FClone through this pointer, as a 32-bit integer.
  // Without such an entry FClone keeps the value it had, at first -1, and the instance shapes pass
  // that.
  if (FCloneUsed)
    ProcPtrCall("CloneCreate", &FClone);
}

void TLxDll::CloneFree() {
  if (FCloneUsed)
    ProcIntCall("CloneFree", FClone);
}

// Eight characters hold a date such as 20240131; the buffer has a ninth byte for the NUL.
void TLxDll::VersionYYYYMMDD(std::string &S) { ProcBufCall("VersionYYYYMMDD", S, 8); }

std::string TLxDll::VersionGet() {
  // Stays empty when no module is loaded or the entry is missing.
  std::string s;
  VersionYYYYMMDD(s);
  return s;
}

void TLxDll::LogPathSet(const std::string &Path) {
  // The export is checked first because ProcStrCall doesn't report whether it called anything.
  // With neither name exported nothing happens.
  ProcStrCall(ProcExists("LogPathSet") ? "LogPathSet" : "PathLogSet", Path);
}

void TLxDll::LogLevelSet(int32_t Level) { ProcIntCall("LogLevelSet", Level); }
void TLxDll::LogDefine() { ProcCall("LogDefine"); }
void TLxDll::LogEnable() { ProcCall("LogEnable"); }
void TLxDll::LogDisable() { ProcCall("LogDisable"); }
// Calls the same entry name as ParamSet below but with the index in front. The caller must pick
// the one that suits the module's generation, because the lookup goes by name alone; the same goes
// for CloneParamGet and ParamGet.
void TLxDll::CloneParamSet(const std::string &S) { ProcCloneStrCall("ParamSet", S); }

void TLxDll::CloneParamGet(std::string &S, int32_t MaxLen) {
  ProcCloneBufCall("ParamGet", S, MaxLen);
}

// One entry name has two shapes, so FCloneUsed has to be right before the call: it decides whether
// the index is passed.
int32_t TLxDll::Alarm() { return FCloneUsed ? FuncCloneCall("Alarm") : FuncCall("Alarm"); }
int32_t TLxDll::Retreat() { return FCloneUsed ? FuncCloneCall("Retreat") : FuncCall("Retreat"); }
void TLxDll::ParamSet(const std::string &S) { ProcStrCall("ParamSet", S); }
void TLxDll::ParamGet(std::string &S, int32_t MaxLen) { ProcBufCall("ParamGet", S, MaxLen); }

#pragma once
// One module file that this module loads and calls: the candidate files tried in order, the
// counted load, the instance index handed out by the loaded module, and the calls of its entry
// points by name in the fixed shapes of the boundary (framework/modules/LxExport.h).
//
// Every call looks its entry point up anew. When no module is loaded or it does not export the
// name, nothing is called: procedures do nothing, functions answer 0 or false, and out texts
// keep their values. Procedures with a buffer always take the text back; Boolean functions only
// when they answer true.
#include "framework/modules/LxExport.h"
#include "platform/os/OsModule.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The buffer of one call: MaxLen + 1 bytes holding the caller's value cut to MaxLen
// characters, and a length of MaxLen for the counted form.
class TLxBuf {
public:
  TLxBuf(const std::string &Value, int32_t MaxLen);
  char *Data() { return FBytes.data(); }
  int32_t *Len() { return &FLen; }
  // A plain buffer's text: up to its NUL, never beyond the capacity.
  std::string Text() const;
  // A counted buffer's text: exactly Len characters, Len taken within 0..MaxLen (a module's Len
  // outside it would read before or past the buffer).
  std::string Counted() const;
  // The length given back lies outside 0..MaxLen: the callee claims more than it was given.
  bool Overrun() const { return FLen < 0 || FLen > FMax; }

private:
  std::vector<char> FBytes;
  int32_t FMax;
  int32_t FLen;
};

namespace LxDllDetail {
template <size_t K> auto PairArg(std::vector<TLxBuf> &bufs) {
  if constexpr (K % 2 == 0)
    return bufs[K / 2].Data();
  else
    return bufs[K / 2].Len();
}
template <class F, size_t... K>
TLxBool PairsCall(F f, int32_t clone, const char *src, std::vector<TLxBuf> &bufs,
                  std::index_sequence<K...>) {
  return f(clone, src, PairArg<K>(bufs)...);
}
} // namespace LxDllDetail

// Calls F(Clone, Src, Buf1, Len1, .. BufN, LenN) with counted buffers of Outs[i] and
// MaxLens[i], Src as a private copy; on true each Outs[i] := its Len characters. False
// without F.
template <size_t N, class F>
bool LxCountedPairsCall(F f, int32_t Clone, const std::string &Src,
                        const std::array<std::string *, N> &Outs,
                        const std::array<int32_t, N> &MaxLens) {
  if (!f)
    return false;
  std::vector<TLxBuf> bufs;
  bufs.reserve(N);
  for (size_t i = 0; i < N; ++i)
    bufs.emplace_back(*Outs[i], MaxLens[i]);
  std::string src = Src;
  if (!LxDllDetail::PairsCall(f, Clone, src.c_str(), bufs, std::make_index_sequence<2 * N>()))
    return false;
  for (size_t i = 0; i < N; ++i)
    *Outs[i] = bufs[i].Counted();
  return true;
}

namespace LxDllDetail {
template <class F, class P, size_t... I, class... L>
auto IndexedCall(F f, P &part, std::index_sequence<I...>, L... lead) {
  return f(lead..., part(I)...);
}
} // namespace LxDllDetail

// Calls F with the Lead arguments and then Part(0) .. Part(N - 1).
template <size_t N, class F, class P, class... L> auto LxIndexedCall(F f, P &&Part, L... Lead) {
  return LxDllDetail::IndexedCall(f, Part, std::make_index_sequence<N>(), Lead...);
}

// The N values in plain buffers of 1024 bytes for Call, which gets a function giving each
// buffer by its index; when Call answers true every value is taken back, else none.
template <size_t N, class C> bool LxBufsExchange(std::array<std::string, N> &Values, C &&Call) {
  std::vector<TLxBuf> bufs;
  bufs.reserve(N);
  for (const auto &value : Values)
    bufs.emplace_back(value, 1023);
  if (!Call([&](size_t i) { return bufs[i].Data(); }))
    return false;
  for (size_t i = 0; i < N; ++i)
    Values[i] = bufs[i].Text();
  return true;
}

// A module file name from data: only a bare file name may name a module; one with a
// separator, "." or ".." names none (house decision 2).
bool LxDllNameBare(const std::string &FileName);
// The missing-module text naming a file (or a family of files).
std::string LxDllMissingText(const std::string &FileName);

class TLxDll {
public:
  TLxDll();
  // Frees a loaded module once, however many loads are outstanding.
  virtual ~TLxDll();
  TLxDll(const TLxDll &) = delete;
  TLxDll &operator=(const TLxDll &) = delete;

  // Candidate files in the order of trial; filled before the first load.
  std::vector<std::string> Candidates;
  std::string MsgCaption;
  std::string MsgText;
  std::string MsgButton;

  // A module of the application: AppFolder + FileName, AppFolder + "Dll/" + FileName,
  // AppFolder + name + "/" + FileName; MsgText names the file. A name that is not bare adds no
  // candidate, so the module counts as missing.
  void CandidatesAppAdd(const std::string &AppFolder, const std::string &FileName);
  // A system module: SysDllFolder + FileName, SysDllFolder + name + "/" + FileName,
  // AppFolder + "../SysDll/" + name + "/" + FileName; MsgText names the file.
  void CandidatesSysAdd(const std::string &SysDllFolder, const std::string &AppFolder,
                        const std::string &FileName);

  TOsModule Handle() const { return FHandle; }
  int32_t LoadCount() const { return FLoadCount; }
  const std::string &Path() const { return FPath; }
  const std::string &FileName() const { return FFileName; }
  int32_t Clone() const { return FClone; }

  // The first load tries the candidates; later loads only count. ShowMessage: a missing
  // module is reported in the missing-module box. A candidate that does not fit this
  // wrapper (Fits) is freed again and counts as missing.
  virtual bool Load(bool ShowMessage);
  bool LoadWarn() { return Load(true); }
  bool LoadQuiet() { return Load(false); }
  // The last unload gives the instance back and frees the module.
  virtual void Unload();
  bool NotLoaded() const { return FLoadCount == 0; }
  void MissingMessageShow();
  bool ProcExists(const std::string &Name) const;

  // Call shapes.
  void ProcCall(const std::string &Name);
  void ProcCloneCall(const std::string &Name);
  void ProcStrCall(const std::string &Name, const std::string &S);
  void ProcStr2Call(const std::string &Name, const std::string &S1, const std::string &S2);
  void ProcCloneStrCall(const std::string &Name, const std::string &S);
  void ProcCloneStr3Call(const std::string &Name, const std::string &S1, const std::string &S2,
                         const std::string &S3);
  void ProcCloneIntCall(const std::string &Name, int32_t N);
  void ProcIntCall(const std::string &Name, int32_t N);
  void ProcPtrCall(const std::string &Name, void *P);
  void ProcBufCall(const std::string &Name, std::string &S, int32_t MaxLen);
  void ProcCloneBufCall(const std::string &Name, std::string &S, int32_t MaxLen);

  int32_t FuncCall(const std::string &Name);
  int32_t FuncCall2(const std::string &Name) { return FuncCall(Name); }
  int32_t FuncCloneCall(const std::string &Name);
  int32_t FuncCloneCall2(const std::string &Name) { return FuncCloneCall(Name); }
  int32_t FuncCloneStrCall(const std::string &Name, const std::string &S);
  int32_t FuncCloneStr2Call(const std::string &Name, const std::string &S1, const std::string &S2);
  int32_t FuncCloneStr3Call(const std::string &Name, const std::string &S1, const std::string &S2,
                            const std::string &S3);
  int32_t FuncCloneStr2IntCall(const std::string &Name, const std::string &S1,
                               const std::string &S2, int32_t N);
  int32_t FuncStrCall(const std::string &Name, const std::string &S);
  int32_t FuncStr2Call(const std::string &Name, const std::string &S1, const std::string &S2);

  // Entry points that answer a one-byte Boolean to two texts.
  bool BoolStr2Call(const std::string &Name, const std::string &S1, const std::string &S2);
  bool BoolCloneStr2Call(const std::string &Name, const std::string &S1, const std::string &S2);

  bool FuncCloneBufCall(const std::string &Name, std::string &S, int32_t MaxLen);
  bool FuncCloneStrBufCall(const std::string &Name, const std::string &Src, std::string &S,
                           int32_t MaxLen);
  bool FuncCloneStr2BufCall(const std::string &Name, const std::string &S1, const std::string &S2,
                            std::string &S, int32_t MaxLen);
  bool FuncCloneStr3BufCall(const std::string &Name, const std::string &S1, const std::string &S2,
                            const std::string &S3, std::string &S, int32_t MaxLen);
  bool FuncCloneStr4BufCall(const std::string &Name, const std::string &S1, const std::string &S2,
                            const std::string &S3, const std::string &S4, std::string &S,
                            int32_t MaxLen);
  bool FuncCloneStr5BufCall(const std::string &Name, const std::string &S1, const std::string &S2,
                            const std::string &S3, const std::string &S4, const std::string &S5,
                            std::string &S, int32_t MaxLen);
  bool FuncCloneStrBuf2Call(const std::string &Name, const std::string &Src, std::string &S1,
                            int32_t MaxLen1, std::string &S2, int32_t MaxLen2);
  bool FuncCloneStrBuf4Call(const std::string &Name, const std::string &Src, std::string &S1,
                            int32_t MaxLen1, std::string &S2, int32_t MaxLen2, std::string &S3,
                            int32_t MaxLen3, std::string &S4, int32_t MaxLen4);
  bool FuncCloneStrBuf5Call(const std::string &Name, const std::string &Src, std::string &S1,
                            int32_t MaxLen1, std::string &S2, int32_t MaxLen2, std::string &S3,
                            int32_t MaxLen3, std::string &S4, int32_t MaxLen4, std::string &S5,
                            int32_t MaxLen5);
  bool FuncStrBufCall(const std::string &Name, const std::string &S, std::string &R,
                      int32_t MaxLen);
  bool FuncStr2BufCall(const std::string &Name, const std::string &S1, const std::string &S2,
                       std::string &R, int32_t MaxLen);

  // Named entry points.
  virtual void CloneCreate();
  virtual void CloneFree();
  virtual void VersionYYYYMMDD(std::string &S);
  virtual std::string VersionGet();
  // "LogPathSet", or "PathLogSet" in modules that export only that name.
  virtual void LogPathSet(const std::string &Path);
  void PathLogSet(const std::string &Path) { LogPathSet(Path); }
  virtual void LogLevelSet(int32_t Level);
  virtual void LogDefine();
  virtual void LogEnable();
  virtual void LogDisable();
  virtual void CloneParamSet(const std::string &S);
  virtual void CloneParamGet(std::string &S, int32_t MaxLen);
  virtual int32_t Alarm();
  virtual int32_t Retreat();
  virtual void ParamSet(const std::string &S);
  virtual void ParamGet(std::string &S, int32_t MaxLen);

  // The entry point of a shape not in the list above, typed; null when there is none. Callers
  // use it for calls of their own form under the same rules.
  template <class F> F Entry(const std::string &Name) const {
    return reinterpret_cast<F>(OsModuleSymbol(FHandle, Name.c_str()));
  }

protected:
  // Whether the module just opened is one this wrapper can call; every module by default. A
  // module of the other generation under the same name would take this one's calls with the
  // instance index missing or extra, and read its arguments off by one: it is passed over.
  virtual bool Fits() const { return true; }
  // False for the older generation, which has no instance index: no CloneCreate and CloneFree,
  // and Alarm and Retreat without arguments.
  bool FCloneUsed = true;

private:
  TOsModule FHandle = nullptr;
  int32_t FLoadCount = 0;
  std::string FPath;
  std::string FFileName;
  int32_t FClone = -1;
};

// A setter method that passes one text with the instance index to the entry of its own name.
#define LX_DLL_CLONE_STR_SETTER(Name)                                                              \
  void Name(const std::string &S) { ProcCloneStrCall(#Name, S); }
// The same for the older generation, without the index.
#define LX_DLL_STR_SETTER(Name)                                                                    \
  void Name(const std::string &S) { ProcStrCall(#Name, S); }

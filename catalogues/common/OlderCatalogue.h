#pragma once
// The module-wide state of an older catalogue module (Orgs07a, Kinds07a): one state per loaded
// copy, no instance index. It holds the card file name as given, the parameter line, the log
// values, the caller's icon and the card store, which exists while its use count is above 0;
// every entry point that touches cards brackets its work with the log and the store, so a
// caller needs MainLxBCreate and MainLxBFree only to keep the store over several calls.
//
// Results go into plain caller buffers of at least 1024 bytes: a buffer is read up to its NUL
// (1023 characters at most) and written with 1023 characters at most and the NUL.
#include "framework/modules/LxExport.h"
#include "framework/modules/LxModuleLog.h"
#include "framework/storage/LxBUseIt.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

namespace older {

inline constexpr int32_t OlderBufCapacity = 1023;

// The incoming text of a caller's buffer, cut to the capacity; null reads as empty.
std::string OlderBufText(const char *Buf);
// Writes at most the capacity and a NUL.
void OlderBufPut(char *Buf, const std::string &Value);

class TOlderCatalogue : public TLxModuleLog {
public:
  TOlderCatalogue(std::string LogPrefix, std::string MainFile);
  virtual ~TOlderCatalogue();
  TOlderCatalogue(const TOlderCatalogue &) = delete;
  TOlderCatalogue &operator=(const TOlderCatalogue &) = delete;

  const std::string LogPrefix;
  std::string MainFile;
  std::string Param;
  std::unique_ptr<TLxBUseIt> Store;
  int32_t StoreCount = 0;
  // The store the last free let go, taken up again by the next create on the same card file,
  // in place of a new one: the codes its last add read stay known, so a run of automatic adds,
  // one entry call each, reads only what changed in the file. Made anew at every call, each add
  // of an import read the whole card file again, and the import slowed with every card the
  // file already held (the fault this mends). A file another program changed is still read
  // again where it changed: the store brings what it knows in line with it.
  std::unique_ptr<TLxBUseIt> StoreKept;

  // A new card store of the catalogue, not yet named.
  virtual std::unique_ptr<TLxBUseIt> StoreMake() = 0;
  // Keeps the parameter line; a catalogue may read more from it.
  virtual void ParamSet(const std::string &Line) { Param = Line; }

  // The shared log entry points call the base one with the prefix.
  using TLxModuleLog::LogDefine;
  // The module's log with its prefix.
  void LogDefine() const { TLxModuleLog::LogDefine(LogPrefix); }
  // Counted: the first creates the store on the card file name, the last frees it.
  void MainLxBCreate();
  void MainLxBFree();
};

// The log and the store around one entry point's work.
class TOlderWork {
public:
  explicit TOlderWork(TOlderCatalogue &Catalogue);
  ~TOlderWork();
  TOlderWork(const TOlderWork &) = delete;
  TOlderWork &operator=(const TOlderWork &) = delete;
  TLxBUseIt &Store() { return *FCatalogue.Store; }

private:
  TOlderCatalogue &FCatalogue;
};

// A Boolean entry point on the store, as Work answers; false when anything was thrown.
template <class TStore, class F> TLxBool OlderDo(TOlderCatalogue &Catalogue, F &&Work) {
  return LxGuard<TLxBool>(0, [&] {
    TOlderWork work(Catalogue);
    return LxBool(Work(static_cast<TStore &>(work.Store())));
  });
}

// A getter on the store with one or more buffers: Work gets their texts as the defaults and
// may change them; every buffer is written back whatever it answers.
template <class TStore, class F, class... TBufs>
TLxBool OlderGet(TOlderCatalogue &Catalogue, F &&Work, TBufs *...Bufs) {
  return LxGuard<TLxBool>(0, [&] {
    std::array<std::string, sizeof...(Bufs)> values = {OlderBufText(Bufs)...};
    bool found = false;
    {
      TOlderWork work(Catalogue);
      auto &store = static_cast<TStore &>(work.Store());
      found = std::apply([&](auto &...Values) { return Work(store, Values...); }, values);
    }
    size_t i = 0;
    (OlderBufPut(Bufs, values[i++]), ...);
    return LxBool(found);
  });
}

} // namespace older

// The module-wide entry points that every older catalogue exports the same way; Catalogue()
// answers the module's state.
#define OLDER_CATALOGUE_EXPORTS(Catalogue, VersionText)                                            \
  LX_EXPORT void VersionYYYYMMDD(char *Buf) {                                                      \
    LxGuard([&] { LxBufPutPlain(Buf, 8, VersionText); });                                          \
  }                                                                                                \
  LX_EXPORT void ParamSet(const char *Line) {                                                      \
    LxGuard([&] { Catalogue().ParamSet(LxText(Line)); });                                          \
  }                                                                                                \
  LX_EXPORT void ParamGet(char *Buf) {                                                             \
    LxGuard([&] { older::OlderBufPut(Buf, Catalogue().Param); });                                  \
  }                                                                                                \
  LX_MODULE_LOG_EXPORTS_AS(Catalogue(), Catalogue().LogPrefix, PathLogSet, ApplicationDefineIcon)  \
  LX_EXPORT void FileMainLxBSet(const char *File) {                                                \
    LxGuard([&] { Catalogue().MainFile = LxText(File); });                                         \
  }                                                                                                \
  LX_EXPORT void MainLxBCreate() {                                                                 \
    LxGuard([&] { Catalogue().MainLxBCreate(); });                                                 \
  }                                                                                                \
  LX_EXPORT void MainLxBFree() {                                                                   \
    LxGuard([&] { Catalogue().MainLxBFree(); });                                                   \
  }

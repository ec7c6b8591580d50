/*
 * Passes a kind card's texts to the update entry point the module exports, as C strings followed
 * by a buffer for the new code. The generations differ in how many leading values they take, so
 * one template builds each call from an index sequence.
 */
#include "launcher/DllKinds10a.h"

#include <utility>

namespace tolm {

namespace {

// Ignores its index: expanded over N indices, it gives the function type N text parameters.
template <size_t> using TText = const char *;

// Calls an UpdateCard entry point with the first N values.
template <size_t... I>
bool UpdateCardCall(void *entry, int32_t clone, const std::string &group, const std::string &code,
                    const TKindCardValues &values, TLxBuf &buf, std::index_sequence<I...>) {
  using TEntry = TLxBool (*)(int32_t, const char *, const char *, TText<I>..., char *, int32_t *);
  return reinterpret_cast<TEntry>(entry)(clone, group.c_str(), code.c_str(), values[I].c_str()...,
                                         buf.Data(), buf.Len()) != 0;
}

} // namespace

bool TDllKinds10a::UpdateCardAny(const std::string &Group, const std::string &Code,
                                 const TKindCardValues &Values, std::string &NewCode) {
  // The module gets private copies of the texts and the new code cut to 1023 characters.
  const std::string group = Group, code = Code;
  const TKindCardValues values = Values;
  TLxBuf buf(NewCode, 1023);
  // Newest first, and the first entry point found decides: if it returns false, no older one is
  // tried.
  bool ok = false;
  if (void *e = Entry<void *>("UpdateCard131206"))
    ok = UpdateCardCall(e, Clone(), group, code, values, buf, std::make_index_sequence<20>());
  else if (void *e = Entry<void *>("UpdateCard110920"))
    ok = UpdateCardCall(e, Clone(), group, code, values, buf, std::make_index_sequence<19>());
  else if (void *e = Entry<void *>("UpdateCard"))
    ok = UpdateCardCall(e, Clone(), group, code, values, buf, std::make_index_sequence<16>());
  if (ok)
    NewCode = buf.Counted();
  return ok;
}

} // namespace tolm

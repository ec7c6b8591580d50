#include "framework/modules/DllKinds10a.h"

#include <utility>

namespace {

template <size_t> using TText = const char *;

// Calls an add or update entry point with the first N values.
template <size_t... I>
bool EntryCall(void *entry, int32_t clone, const std::string &group, const std::string &code,
               const TKindCardValues &values, TLxBuf &buf, std::index_sequence<I...>) {
  using TEntry = TLxBool (*)(int32_t, const char *, const char *, TText<I>..., char *, int32_t *);
  return reinterpret_cast<TEntry>(entry)(clone, group.c_str(), code.c_str(), values[I].c_str()...,
                                         buf.Data(), buf.Len()) != 0;
}

} // namespace

bool TDllKinds10a::UpdateCardAny(const std::string &Group, const std::string &Code,
                                 const TKindCardValues &Values, std::string &NewCode) {
  for (const char *entry : {"UpdateCard131206", "UpdateCard110920", "UpdateCard"})
    if (ProcExists(entry))
      return UpdateCardCall(entry, Group, Code, Values, NewCode);
  return false;
}

bool TDllKinds10a::UpdateCardCall(const std::string &EntryName, const std::string &Group,
                                  const std::string &Code, const TKindCardValues &Values,
                                  std::string &NewCode) {
  void *e = Entry<void *>(EntryName);
  if (!e)
    return false;
  // The module gets private copies of the texts and the new code cut to 1023 characters.
  const std::string group = Group, code = Code;
  const TKindCardValues values = Values;
  TLxBuf buf(NewCode, 1023);
  bool ok = false;
  if (EntryName == "UpdateCard131206")
    ok = EntryCall(e, Clone(), group, code, values, buf,
                   std::make_index_sequence<KindCardValueCount>());
  else if (EntryName == "UpdateCard110920")
    ok = EntryCall(e, Clone(), group, code, values, buf,
                   std::make_index_sequence<KindCardValues19>());
  else
    ok = EntryCall(e, Clone(), group, code, values, buf,
                   std::make_index_sequence<KindCardValues16>());
  if (ok)
    NewCode = buf.Counted();
  return ok;
}

void TDllKinds10a::CardFieldGet(const std::string &Ref, const std::string &Key,
                                const std::string &Default, std::string &Value) {
  Value = Default;
  if (!FuncCloneStr2BufCall("FindValueOfCardField", Ref, Key, Value, 1023))
    Value = Default;
}

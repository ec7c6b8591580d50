#include "framework/modules/DllAddrDir07a.h"

bool TDllAddrDir07a::Execute(const std::string &Caption, const std::string &Title,
                             const std::string &SettingsFile, TAddressParts &Parts) {
  auto f = Entry<TLxAddrExecuteOlder>("Execute");
  if (!f)
    return false;
  return LxBufsExchange(Parts, [&](auto buf) {
    return LxIndexedCall<AddressPartCount>(f, buf, Caption.c_str(), Title.c_str(),
                                           SettingsFile.c_str()) != 0;
  });
}

bool TDllAddrDir07a::Verify(std::vector<std::string> &List, const TAddressParts &Parts) {
  List.clear();
  auto f = Entry<TLxAddrVerifyOlder>("Verify");
  if (!f)
    return false;
  const int32_t capacity = 16383;
  TLxBuf text("", capacity);
  const bool ok =
      LxIndexedCall<AddressPartCount>(
          f, [&](size_t i) { return Parts[i].c_str(); }, text.Data(), capacity, "\r") != 0;
  List = LxSplit(text.Text(), '\r');
  return ok;
}

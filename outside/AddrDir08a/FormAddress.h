#pragma once
// The address window: the 21 parts of an address in one edit each, the country chosen from
// the list of countries.
#include "framework/modules/DllAddrDir08a.h"
#include "framework/ui/LxForm.h"

#include <array>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace addrdir08a {

class TFormAddress : public TLxFormMain {
public:
  TFormAddress(const std::string &Caption, const std::string &Title, const std::string &Extra);

  void PartsSet(const TAddressParts &Parts);
  TAddressParts PartsGet() const;

  QLabel *LabelTitle, *LabelExtra;
  std::array<QLineEdit *, AddressPartCount> Edits;
  QPushButton *ButtonCountry, *BitBtnOK, *BitBtnCancel;

private:
  void ButtonCountryClick();
};

// The window with Parts; on true (the user confirmed) Parts are the edited ones.
bool AddressEdit(const std::string &Caption, const std::string &Title, const std::string &Extra,
                 TAddressParts &Parts);
// The same over the plain buffers of the Execute entries, 1024 bytes each: the parts are
// written back only on true.
bool AddressExecute(const std::string &Caption, const std::string &Title, const std::string &Extra,
                    const std::array<char *, AddressPartCount> &Bufs);

} // namespace addrdir08a

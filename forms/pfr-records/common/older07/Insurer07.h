#pragma once
// The insurer's block of the older plug-ins' 07.00 files ("СоставительПачки", "Страхователь"):
// one line an element, values escaped, the names in capitals, the state registration number
// as the legal person's thirteen or the entrepreneur's fifteen characters.
#include <string>

class TFormEFFile;

namespace pfrrecords {

struct TInsurer07 {
  std::string Inn, Kpp, Egrn, Forma, Name, ShortName, RegNumber;
  bool Legal = true; // "Юридическое лицо", else "Физическое лицо / ..."
};

// The block's lines inside the tag the caller writes around them.
void Insurer07Write(TFormEFFile &Window, const TInsurer07 &Insurer);

// One element on one line, its value escaped (house decision 5).
void Element07(TFormEFFile &Window, const std::string &Tag, const std::string &Value);

// The pack's inventory from "<ВХОДЯЩАЯ_ОПИСЬ>" to its "ДатаСоставления": the insurer, the pack
// number and Count documents of DocType. The caller closes it, after what its form adds.
void Inventory07Begin(TFormEFFile &Window, const TInsurer07 &Insurer, const std::string &Pack,
                      const std::string &DocType, int Count, const std::string &Date);

} // namespace pfrrecords

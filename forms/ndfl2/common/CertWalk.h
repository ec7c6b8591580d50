#pragma once
// The certificates of a list in the order the user sees them, each once, at its first line:
// a certificate shows one line a tax rate, and a sort may separate them.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TLxBInfo;
class TLxBVisIt;
class TLxBUseIt;

namespace ndfl2 {

std::vector<std::string> CertificatesInOrder(TLxBVisIt &List);
// The card code of every line of the list as shown, empty for a line without one.
std::vector<std::string> CertificateLineCodes(TLxBVisIt &List);

// Numbers the certificates Start, Start + 1, ... in the order of Codes (field ФН), each at its
// first entry (an empty one names none); ByLine gives each the number Start + the place of that
// entry, so that an empty entry leaves its number unused. Progress hears each entry done and
// their count. False when a card could not be written.
bool CertificatesRenumber(TLxBUseIt &Use, const std::vector<std::string> &Codes, int32_t Start,
                          bool ByLine,
                          const std::function<void(size_t Done, size_t Count)> &Progress);

} // namespace ndfl2

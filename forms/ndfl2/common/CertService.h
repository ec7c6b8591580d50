#pragma once
// The commands that work on a document's certificate file as a whole: zeroing every
// certificate's sums and taxes, clearing the tax transferred or copying the tax withheld into
// it, and the exchange file (a copy of the certificate file) unloaded and loaded into another
// document. The file is held while they work; the three changes refuse while any certificate
// is open in an editor, so that its save cannot bring back what they changed.
#include <functional>
#include <span>
#include <string>
#include <vector>

class TLxBInfo;

namespace ndfl2 {

class TFormP050;

// A certificate as the commands name it: "(" number ") " full name " (TN=" person's number ")".
std::string CertLabel(TLxBInfo &Card);

// The changes of one certificate card.
void CertZero(TLxBInfo &Card);
// What zeroing removes: the keys, each under every section's prefix or (a card of one rate)
// at the key itself.
struct TCertZeroTable {
  std::span<const char *const> Keys;
  bool Prefixed;
};
// A card of one rate: its lines, sums and taxes; the rate and the property notice stay.
extern const TCertZeroTable CertZeroOneRate;
void CertZeroWith(TLxBInfo &Card, const TCertZeroTable &Table);
void CertTaxPerech(TLxBInfo &Card, bool Copy);

// What a change of the whole file did.
struct TCertFileChange {
  bool Ok = false;
  // The certificates that carry an edit lock; when there is one, nothing was changed.
  std::vector<std::string> Locked;
  // A line a certificate: its label, with Failed appended to the one whose write failed.
  std::vector<std::string> Lines;
};
// How a walk over the certificates goes. Zeroing takes every record, passes over one it
// cannot prepare and hears each record's ordinal before it is taken; the tax commands stop at
// a record they cannot prepare, pass over one without a code with the line "    K=\"\"" and
// hear each certificate's label.
struct TCertWalk {
  bool Zeroing;
  std::function<void(size_t Done, const std::string &Label)> Progress;
};
// Every certificate record of File through Change, as Walk goes.
TCertFileChange CertFileChange(const std::string &File,
                               const std::function<void(TLxBInfo &)> &Change,
                               const std::string &Failed, const TCertWalk &Walk);

// Appends every certificate of the exchange file Source to the certificate file Target under
// new codes, free of the counters. Lines tell each certificate; false when the exchange file
// is no certificate file or a certificate could not be added (those before it stay).
bool CertFileLoad(const std::string &Source, const std::string &Target,
                  std::vector<std::string> &Lines);

// The list window's commands.
void P050ZeroRun(TFormP050 &List);
// The same with the edition's zeroing of a card.
void P050ZeroRunWith(TFormP050 &List, const std::function<void(TLxBInfo &)> &Zero);
void P050TaxPerechRun(TFormP050 &List, bool Copy);
void P050ServiceSaveRun(TFormP050 &List);
void P050ServiceLoadRun(TFormP050 &List);

} // namespace ndfl2

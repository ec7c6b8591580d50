#pragma once
// The changes of a certificate document between the editions' kinds: rows of the kit's kind
// converter over People.LXB, which each edition joins into its own table.
#include "forms/common/KindConverter.h"

namespace ndfl2 {

// 2015 to 2013: the correction number and the foreign INN go; a document without
// certificates is not converted.
TKindPair Kind15aTo13a();
// 2013 to 2015: every certificate gets the correction number "00" and loses the foreign INN;
// a document without certificates is not converted.
TKindPair Kind13aTo15a();
// 2013 to 2011: the kind alone, with a reminder of the territory code.
TKindPair Kind13aTo11a();
// 2011 to 2010 and back: the kind alone, once the user accepts that the sums are lost.
TKindPair Kind11aTo10a();
TKindPair Kind10aTo11a();
// 2015 to 2017, asked first: the address parts stay behind; the correction number becomes
// "00".
TKindPair Kind15aTo17a();
// 2017 to 2015: the correction number "00", the legal successor's signs 3 and 4 become the
// tax agent's 1 and 2, and a sign the 2015 form does not know is dropped.
TKindPair Kind17aTo15a();

// The 2017 sign as the 2015 form reads it: 3 gives 1, 4 gives 2, 5 and above nothing; other
// texts stay.
std::string Sign17aTo15a(const std::string &Sign);

} // namespace ndfl2

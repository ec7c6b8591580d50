#pragma once
// Value rules of the report files beyond the writer's own, each one named attribute maker:
// a rate written with one decimal, the difference of two values, a stored YYYYMMDD date
// written as DD.MM.YYYY; and those of the older files that keep list texts: a list item's
// first word, a whole number read up to its first other character, the digits of a budget
// classification code.
#include "forms/common/XmlStyles.h"

#include <string>

// StrOfFloat with one decimal of the value ("6" gives "6.0", empty "0.0"); with IfNotZero left
// out when the value reads as zero.
TXmlAttr XmlRate(const std::string &Name, const std::string &Key, bool IfNotZero = false);
// NumStrSub(A, B), then written by Then (Text, IfNotZero or Number).
TXmlAttr XmlDifference(const std::string &Name, const std::string &A, const std::string &B,
                       TXmlRule Then);
// A stored YYYYMMDD as DD.MM.YYYY (empty when not valid); left out when nothing is stored.
TXmlAttr XmlDateOfYmd(const std::string &Name, const std::string &Key);

// The text up to its first blank; with Trimmed without blanks at its ends.
TXmlAttr XmlFirstWord(const std::string &Name, const std::string &Key, bool Trimmed = false);
// StrOfInt64(Int64OfStr(value)): "" gives "0", a large amount does not wrap; with IfNotZero
// left out when that is "0".
TXmlAttr XmlInteger(const std::string &Name, const std::string &Key, bool IfNotZero = false);
// The digits of the value before its first "-": "182 1 05 01011 01 1000 110 - ..." gives
// "18210501011011000110".
TXmlAttr XmlKbkDigits(const std::string &Name, const std::string &Key);

#pragma once
// Value rules of the report files beyond the writer's own, each one named attribute maker:
// a rate written with one decimal, the difference of two values, a stored YYYYMMDD date
// written as DD.MM.YYYY.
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

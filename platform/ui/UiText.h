#pragma once
// The one pair of conversions between the suite's cp1251 text and Qt's UTF-16.
#include <QString>
#include <string>

QString CpToQt(const std::string &text);
// Characters that cp1251 lacks become '?'.
std::string QtToCp(const QString &text);

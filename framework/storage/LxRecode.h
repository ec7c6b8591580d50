#pragma once
// Recoding between the DOS page 866 and the Windows page 1251, by blocks of 16 characters.
#include <string>

char CharRecode(char ch, int TargetPage, int SourcePage);
std::string StrRecode(const std::string &text, int TargetPage, int SourcePage);

#pragma once
// The stepping keys of a date field (DD.MM.YYYY): "+" moves a non-empty field's date one day
// on, "-" one day back (a text that is no valid date becomes empty), and, where the form has
// it, "*" puts today's date; every key then goes through the date key filter.
#include <string>

class QWidget;

// The date a stepping key makes of Text; false for any other key.
bool DateKeyStep(const std::string &Text, char Key, bool Today, std::string &Date);
// Key filters: "+" and "-"; "*", "+" and "-".
void DateKeysPlusMinus(QWidget *Edit, char &Key);
void DateKeysStarPlusMinus(QWidget *Edit, char &Key);

#pragma once
// The stored values of the agricultural tax declarations beyond the sender's: the record's
// dictionary, the lines of Sections 1, 2 and 2.1 with the forms that have them, the loss lists
// of Section 2.1 and the Section 3 keys. Every value is a text under its key in the record
// whose К is "Основные"; an absent key reads as empty.
#include "framework/storage/D060Use.h"

#include <string>
#include <vector>

namespace eskhn {

// The forms a row belongs to.
enum TEshnForms : unsigned { ef2015 = 1, ef2014 = 2, ef2013 = 4, ef1415 = 3, efAll = 7 };

enum class TEshnKind {
  Text,   // free text, not rewritten
  Whole,  // an amount in whole roubles, rewritten when left
  Rate,   // per cent with one decimal, "6.0" when absent
  Amount, // a decimal text, not rewritten
  Calc,   // a calculated line with its button
  Year,   // the year of a loss line
};

struct TEshnRow {
  std::string Key;
  std::string Line; // the line's number on the form
  TEshnKind Kind;
  unsigned Forms = efAll;
};

// Sections 1, 2 and 2.1 in the order of the form. The 2013 form numbers Section 1 from the
// budget classification code: its П1_001 is a list position, П1_002 the OKATO code, П1_003 the
// advance payment.
const std::vector<TEshnRow> &EshnLineRows();

// The caption the 2014 and 2015 editors show beside a line of Sections 1, 2 and 2.1 (the line
// number stands apart); "" for a line without one.
std::string EshnLineCaption(const std::string &Key, TEshnForms Form);

// The record's families beyond К, for TD060Use; the 2013 form has no Section 3.
const TD060Dictionary &EshnDictionary();
const TD060Dictionary &EshnDictionary13();

// The loss lines of Section 2.1: 020 .. 110 carried in, 140 .. 230 carried out; ten each.
std::vector<std::string> EshnLossKeys(int FirstLine);
// A loss line's year key: П2.1_020 -> П2.1_020Г.
std::string EshnYearKey(const std::string &LossKey);

// One value a row of the Section 3 list, in the order of storing.
extern const std::vector<std::string> EshnSection3Keys;
inline constexpr char EshnSection3Presence[] = "R3ok";
inline constexpr char EshnRateKey[] = "П2_045";
inline constexpr char EshnRateDefault[] = "6.0";

} // namespace eskhn

#pragma once
// The stored values of the simplified tax declarations of 2014 and 2015 beyond the sender's:
// the sections with their presence keys and the line rows of each section. A line key is
// "R" + section + "s" + line + "k" + column ("k3" the line's value, "k1" a quarter's figure);
// "R" + section + "t" + quarter + "k1"/"k3" are the contributions paid, "R" + section + "ok"
// marks a section present. A row names the form that has it; keys that an edition does not
// know stay in the record as they are.
#include <string>
#include <vector>

namespace usn {

// The forms a row belongs to.
enum TUsnForms : unsigned { uf2015 = 1, uf2014 = 2, ufBoth = 3 };

enum class TUsnKind {
  Quarter, // a quarter's figure: an amount of at most two decimals
  Value,   // a line's value in whole roubles
  Rate,    // a rate in per cent with one decimal, its default when absent
  Oktmo,   // an OKTMO code, an editable list sharing its entries within the section
  Sign,    // line 102's list, stored by code
  Fixed,   // shown, never stored (the 2014 rate of line 120)
};

struct TUsnSection {
  const char *Code;    // "11", "12", "21", "212", "22", "3"
  const char *Tab;     // the tab's object name
  const char *Caption; // of the 2015 form; the 2014 form names 2.1.1 "Раздел 2.1"
  int Object;          // the object of taxation it belongs to; 0 for Section 3
  unsigned Forms;
  std::string Presence() const { return std::string("R") + Code + "ok"; }
};
const std::vector<TUsnSection> &UsnSections();

struct TUsnRow {
  const char *Section;
  const char *Caption;
  const char *Formula;           // how the line is made of others; "" for a typed line
  std::vector<std::string> Keys; // one or one per quarter
  TUsnKind Kind;
  unsigned Forms = ufBoth;
  const char *Default = "";        // shown when the record has no item
  const char *Button = "";         // the object name of the button beside the row
  const char *Formula14 = nullptr; // the 2014 form's formula where it differs
};
const std::vector<TUsnRow> &UsnRows();

// The caption a form shows beside a row: the line's text, its formula on a line below.
std::string UsnRowCaption(const TUsnRow &Row, TUsnForms Form);

// "R21s" 110 "k3" -> R21s110k3 .. R21s113k3; "R21t" 0 "k1" -> R21t0k1 .. R21t3k1.
std::vector<std::string> UsnKeys4(const std::string &Prefix, int First, const char *Column);

// The object name of a row's control: "ComboBox" for the lists, else "Edit", then the key.
std::string UsnControlName(const TUsnRow &Row, const std::string &Key);

// The Section 3 keys of a row in the order of storing, and the document's own keys beyond the
// sender's and the lines': the object of taxation.
extern const std::vector<std::string> UsnSection3Keys;
inline constexpr char UsnObjectKey[] = "KodObj";

// The 37 keys of 2015 that a conversion between the 2014 and 2015 kinds removes: lines 120 to
// 123 of 2.1.1 and Section 2.1.2 but its trade fee paid per quarter.
std::vector<std::string> UsnChangeRemovedKeys();

} // namespace usn

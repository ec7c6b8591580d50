#pragma once
// The line buttons of the simplified tax declarations: each computes its lines from other
// lines of the window, by rules over one set of helpers; an edition lists its buttons with the
// rule and where the focus goes afterwards. The values are the fields' texts by their keys
// (an absent key reads as an empty field); a rule writes its lines into the same map and may
// answer a notice for the user.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace usn {

using TUsnValues = std::map<std::string, std::string>;
using TUsnRule = std::function<std::string(TUsnValues &V)>;

struct TUsnButton {
  const char *Name;    // the button's object name: "ButtonR21s110"
  const char *Caption; // "110"
  TUsnRule Rule;
  // The controls the focus goes to afterwards, the first that can take it.
  std::vector<std::string> Focus;
};

// The buttons of the 2015 form (with the trade fee of Section 2.1.2) and of the 2014 form.
const std::vector<TUsnButton> &UsnButtons2015();
const std::vector<TUsnButton> &UsnButtons2014();

// The helpers the rules are made of.
// To[i] := the whole-rouble sum of the first i + 1 quarter figures From.
void UsnCumulate(TUsnValues &V, const std::vector<std::string> &From,
                 const std::vector<std::string> &To);
// To[i] := Base[i] * Rate[i] / 100 in whole roubles.
void UsnTimesRate(TUsnValues &V, const std::vector<std::string> &Base,
                  const std::vector<std::string> &Rate, const std::vector<std::string> &To);
// The contributions that reduce the tax, by the sign of line 102: "1" at most half the tax,
// "2" at most the tax, none chosen leaves the lines.
void UsnContribCap(TUsnValues &V, const std::vector<std::string> &Tax,
                   const std::vector<std::string> &Paid, const std::vector<std::string> &To);
// A difference split into the line to pay and the line to reduce (without its sign).
void UsnSplit(TUsnValues &V, const std::string &D, const std::string &Pay,
              const std::string &Reduce);

} // namespace usn

#pragma once
// The countries the address directory offers: the shared list of the classifier of the
// countries of the world, their three-digit codes and short names.
#include <string>

namespace addrdir08a {

// The country's name; false for a code the list does not hold.
bool CountryNameOf(const std::string &Code, std::string &Name);
// The country chooser, opening on the country of Code (or else of Name); on true Code and Name
// are the chosen country's.
bool CountryChoose(const std::string &Caption, std::string &Code, std::string &Name);

} // namespace addrdir08a

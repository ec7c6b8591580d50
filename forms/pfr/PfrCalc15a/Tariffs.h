#pragma once
// "Тарифы...": which tariff codes the section 2.1 blocks should have by the year's cards of
// the funds product, each card's code translated by the tariff book on 1 January.
#include <functional>
#include <string>

namespace pfrcalc15a {

class TFormMain;

// A lookup answered once per code and kept for the command: the tariff book is read for each
// distinct code, not for each card.
std::function<bool(const std::string &Code, std::string &Value)>
LookupKept(std::function<bool(const std::string &Code, std::string &Value)> Lookup);

void Razdel2TariffsShow(TFormMain &Form);

} // namespace pfrcalc15a

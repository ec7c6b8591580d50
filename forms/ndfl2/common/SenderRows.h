#pragma once
// The sender of the editions whose parameters window names the tax agent's sender instead of a
// signatory (2010 and 2013 forms): his position and name on the payer's page, kept at ПОД and
// ПОФ, filled from the organisation's card.
#include "forms/ndfl2/common/FormI050Job.h"

#include <span>
#include <string>

class TDllOrgs08a;

namespace ndfl2 {

extern const std::span<const TLxFieldRow> SenderRows;
extern const std::span<const TI050ControlKey> SenderKeys;
extern const std::span<const char *const> SenderUpper;

// The sender's position and name from the organisation card Code.
void SenderFill(TDllOrgs08a &Orgs, const std::string &Code,
                const std::function<void(const char *, const std::string &)> &Put);

// The sender's name as the parameters keep it: the surname and the initials of the others,
// each with its full stop.
std::string SenderName(const std::string &Surname, const std::string &Name,
                       const std::string &Patronymic);

} // namespace ndfl2

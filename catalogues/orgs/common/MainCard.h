#pragma once
// What the entry points of both generations of the organisations catalogue do with a card
// named by a reference: read a field, the names, the display name with its numbers, the
// address parts, update a field, and add a card from given values.
#include "catalogues/common/CardRef.h"
#include "catalogues/orgs/common/MainUse.h"
#include "framework/modules/DllAddrDir08a.h"

#include <array>
#include <string>

namespace orgs {

// The field of the card; Value comes in as the default. False for an empty reference or key,
// or when there is no such card.
bool MainFieldFind(TMainUse &Use, const std::string &Ref, const std::string &Key,
                   std::string &Value);
// Stores one field; an empty value removes it. False for an empty reference or key.
bool MainFieldUpdate(TMainUse &Use, const std::string &Ref, const std::string &Key,
                     const std::string &Value);
// The names of the card's group and of the card, each with its incoming text as the default;
// true when either was found.
bool MainNamesFind(TMainUse &Use, const std::string &Ref, std::string &GroupName,
                   std::string &CardName);
// The name the holder is known by (the legal name, or a person's names joined by blanks) and
// the text "ИНН / КПП"; both come in as defaults. True when the card was found.
bool MainNameINNFind(TMainUse &Use, const std::string &Ref, std::string &Name, std::string &INN);
// The 21 address parts of the card, an absent part empty.
bool MainAddressFind(TMainUse &Use, const std::string &Ref, TAddressParts &Parts);

// The values of a card added without its editor: Тип, ЮН, ФФ, ФИ, ФО, ИНН, КПП, ОГРН.
using TMainAutoValues = std::array<std::string, 8>;
// Where a legal entity's КПП stands on a card its generation's editor writes: after ИНН
// (the current editor, with the other registration numbers) or before it (the older one,
// with the holder's legal fields).
enum class TMainKppPlace { AfterINN, BeforeINN };
// Adds a card in the group (an empty code stands for the root group) as the automatic add of
// the catalogue writes it: trimmed values, a name made from them when none is given, the
// number field NumberKey starting at "1", and one claim more on the group; the fields in the
// order the generation's editor writes them. Code gets the new card's code.
bool MainCardAddAuto(TMainUse &Use, const std::string &Group, const TMainAutoValues &Values,
                     const std::string &NumberKey, TMainKppPlace KppPlace, std::string &Code);

} // namespace orgs

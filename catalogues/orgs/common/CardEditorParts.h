#pragma once
// Pieces both organisation card editors share.
#include "framework/ui/LxFieldRows.h"

#include <array>
#include <string>

class QLineEdit;
class QWidget;
class TLxBUseIt;

namespace orgs {

// The rules both editors answer; an editor numbers its own from RuleNext on.
enum TCardRule { RuleLegal = 1, RulePerson, RuleAgent, RuleAgentU, RuleNext };

// The holder's kind from RadioGroupFace: 0 legal entity, 1 person; the representative's from
// RadioGroupAgent: 0 none, 1 legal entity, 2 person.
int FaceOf(TLxFieldRows &Fields);
int AgentOf(TLxFieldRows &Fields);
// Whether a shared rule holds for the editor's fields; false for any other rule.
bool CardRuleHolds(TLxFieldRows &Fields, TLxFieldRule Rule);

// The representative's kinds as radio captions: none, a legal entity, a person.
extern const std::array<const char *, 3> AgentKinds;
// The tax representative's kind, organisation, position, names and document, in the order the
// record keeps them, on the host's grid from its first line.
std::array<TLxFieldRow, 7> AgentRows(int Host);

// The representative's kind between its radio row and the record: stored empty for none,
// "0" for a legal entity, "1" for a person; on load an empty value is none, 1 a person and
// any other a legal entity. The indexes are 0 none, 1 legal entity, 2 person.
void AgentLoad(TLxField &Field, TLxBInfo &Record);
void AgentSave(TLxField &Field, TLxBInfo &Record);

// The key filter of ОКВЭД: a typed comma becomes a point.
void OKVEDKey(QWidget *Edit, char &Key);

// Whether a card other than Code carries the name; any of them, not only the first: the
// automatic add keeps duplicates, and the first of them would otherwise pass unrenamed.
bool NameTakenElsewhere(TLxBUseIt &Store, const std::string &Name, const std::string &Code);

// Says another card has the name and puts the next free "(n)" variant in the field.
void NameTakenPropose(TLxBUseIt *Store, const std::string &Name, const std::string &Card,
                      QLineEdit *Edit);

} // namespace orgs

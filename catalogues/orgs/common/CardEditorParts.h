#pragma once
// Pieces both organisation card editors share.
#include <string>

class QLineEdit;
class QWidget;
class TLxBInfo;
class TLxBUseIt;
struct TLxField;

namespace orgs {

// The representative's kind between its radio row and the record: stored empty for none,
// "0" for a legal entity, "1" for a person; on load an empty value is none, 1 a person and
// any other a legal entity. The indexes are 0 none, 1 legal entity, 2 person.
void AgentLoad(TLxField &Field, TLxBInfo &Record);
void AgentSave(TLxField &Field, TLxBInfo &Record);

// The key filter of ОКВЭД: a typed comma becomes a point.
void OKVEDKey(QWidget *Edit, char &Key);

// Says another card has the name and puts the next free "(n)" variant in the field.
void NameTakenPropose(TLxBUseIt *Store, const std::string &Name, const std::string &Card,
                      QLineEdit *Edit);

} // namespace orgs

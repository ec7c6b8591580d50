#pragma once
// Pieces both organisation card editors share.
#include <initializer_list>
#include <string>

class QLabel;
class QLineEdit;
class QRadioButton;
class TLxBUseIt;

namespace orgs {

// The control's text trimmed in place.
void EditTrim(QLineEdit *Edit);
// Editable with the window colour, or read-only with the button face colour.
void EditEnable(QLineEdit *Edit, bool Flag);

// 0 for no representative, 1 for a legal entity, 2 for a person.
int AgentRadioIndex(const QRadioButton *U, const QRadioButton *F);
void AgentRadioSet(QRadioButton *No, QRadioButton *U, QRadioButton *F, int Index);

// The firm's field for a legal entity, the others for any representative.
void AgentFieldsEnable(int Agent, QLabel *FirmLabel, QLineEdit *FirmEdit,
                       std::initializer_list<QLabel *> Labels,
                       std::initializer_list<QLineEdit *> Edits);

// Says another card has the name and puts the next free "(n)" variant in the field.
void NameTakenPropose(TLxBUseIt *Store, const std::string &Name, const std::string &Card,
                      QLineEdit *Edit);

} // namespace orgs

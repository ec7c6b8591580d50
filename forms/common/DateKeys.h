#pragma once
// The keys of a date field (DD.MM.YYYY) in the editors that step dates: "*" puts today's date
// (the kit's today, which tests fix),
// "+" the next day and "-" the day before; a text that is no valid date stays as it is. The
// three keys are consumed; every other key goes through the date filter. The weekday label
// beside such a field shows the weekday of a valid date, else "ДД.ММ.ГГГГ".
#include <string>

class QLabel;
class QLineEdit;
class QWidget;

namespace kit {

// The text after one of the three keys; any other key leaves it.
std::string DateStepped(const std::string &Text, char Key);
// A key filter (LxKeys' shape) for such a field.
void DateStepKeys(QWidget *Edit, char &Key);
// The label's text for the field's text.
std::string DateWeekdayOf(const std::string &Text);
// Hangs the keys on the field and keeps Info (when given) showing the weekday.
void DateFieldSet(QLineEdit *Edit, QLabel *Info);

// The other variant, of the editors whose date fields take only "+" and "-": a valid date moves
// one day on or back, any other text (an empty one too) becomes empty; "*" is no stepping key.
std::string DateSteppedOrEmpty(const std::string &Text, char Key);
// Its key filter: the two keys are consumed, every other key goes through the date filter.
void DatePlusMinusKeys(QWidget *Edit, char &Key);

// House decision 11: a date the calendar does not have (31.02.2014) is refused as the field is
// left: told in a box with the field's name and cleared, so that it reaches neither the card
// nor a file. An empty field passes.
void DateRefusedOnExit(QLineEdit *Edit, const std::string &Field);

} // namespace kit

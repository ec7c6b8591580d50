/*
 * Steps the date in a field by one day per key and shows its weekday. The key filters read the
 * field's text, have a function without widgets compute the new one, write it back only if it
 * differs, and zero the key. DateFieldSet hangs the first filter on a field; DateRefusedOnExit
 * tests the text as the field is left.
 */
#include "forms/common/DateKeys.h"

#include "forms/common/Stamps.h"
#include "framework/storage/LxDate.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QLabel>
#include <QLineEdit>

namespace kit {

std::string DateStepped(const std::string &Text, char Key) {
  switch (Key) {
  case '*':
    return YMDToDateText(StampToday(), Text);
  case '+':
  case '-': {
    // An invalid text gives an empty ymd, which is its own fallback in the step, so YMDToDateText
    // falls back to Text. With "+", 31.12.2013 goes through 20131231 and 20140101 to 01.01.2014.
    const std::string ymd = DateTextToYMD(Text, "");
    const std::string next = Key == '+' ? YMDPlusDays(ymd, 1, ymd) : YMDMinusDays(ymd, 1, ymd);
    return YMDToDateText(next, Text);
  }
  default:
    return Text;
  }
}

void DateStepKeys(QWidget *Edit, char &Key) {
  if (Key != '*' && Key != '+' && Key != '-') {
    DateKeyFilter(Edit, Key);
    return;
  }
  const std::string text = TextOf(Edit);
  const std::string stepped = DateStepped(text, Key);
  if (stepped != text)
    TextSet(Edit, stepped);
  Key = 0;
}

std::string DateWeekdayOf(const std::string &Text) { return WeekdayNameOfDate(Text, "ДД.ММ.ГГГГ"); }

std::string DateSteppedOrEmpty(const std::string &Text, char Key) {
  if (Key != '+' && Key != '-')
    return Text;
  const std::string ymd = DateTextToYMD(Text, "");
  if (ymd.empty())
    return "";
  return YMDToDateText(Key == '+' ? YMDPlusDays(ymd, 1, "") : YMDMinusDays(ymd, 1, ""), "");
}

void DatePlusMinusKeys(QWidget *Edit, char &Key) {
  if (Key != '+' && Key != '-') {
    DateKeyFilter(Edit, Key);
    return;
  }
  const std::string text = TextOf(Edit);
  const std::string stepped = DateSteppedOrEmpty(text, Key);
  if (stepped != text)
    TextSet(Edit, stepped);
  Key = 0;
}

void DateFieldSet(QLineEdit *Edit, QLabel *Info) {
  EditKeyPressSet(Edit, DateStepKeys);
  if (!Info)
    return;
  auto show = [Edit, Info] { Info->setText(CpToQt(DateWeekdayOf(TextOf(Edit)))); };
  QObject::connect(Edit, &QLineEdit::textChanged, Info, show);
  // textChanged reports later changes only, so the text already in the field is shown here.
  show();
}

void DateRefusedOnExit(QLineEdit *Edit, const std::string &Field) {
  EditExitSet(Edit, [Field](QWidget *E) {
    const std::string text = TextTrimmedOf(E);
    if (text.empty() || !DateTextToYMD(text, "").empty())
      return;
    // Cleared before the box: if the field is left again meanwhile, its text is empty and passes.
    TextSet(E, "");
    MsgOK("Внимание!", "\rДата указана неверно!\r\"" + Field + "\"\r", "OK");
  });
}

} // namespace kit

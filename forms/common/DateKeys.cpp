#include "forms/common/DateKeys.h"

#include "forms/common/Stamps.h"
#include "framework/storage/LxDate.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"

namespace {

void Stepped(QWidget *Edit, char &Key, bool Today) {
  std::string date;
  if (DateKeyStep(TextOf(Edit), Key, Today, date)) {
    TextSet(Edit, date);
    Key = 0;
    return;
  }
  DateKeyFilter(Edit, Key);
}

} // namespace

bool DateKeyStep(const std::string &Text, char Key, bool Today, std::string &Date) {
  if (Key == '*' && Today) {
    Date = YMDToDateText(StampToday(), "");
    return true;
  }
  if (Key != '+' && Key != '-')
    return false;
  const std::string ymd = DateTextToYMD(Text, "");
  if (ymd.empty())
    Date.clear();
  else
    Date = YMDToDateText(Key == '+' ? YMDPlusDays(ymd, 1, "") : YMDMinusDays(ymd, 1, ""), "");
  return true;
}

void DateKeysPlusMinus(QWidget *Edit, char &Key) { Stepped(Edit, Key, false); }

void DateKeysStarPlusMinus(QWidget *Edit, char &Key) { Stepped(Edit, Key, true); }

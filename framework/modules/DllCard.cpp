#include "framework/modules/DllCard.h"

bool TDllCard::FindNamesOfCard(const std::string &Ref, std::string &GroupName,
                               std::string &CardName, int32_t MaxLen) {
  auto f = Entry<TLxFuncStrBuf2>("FindNamesOfCard");
  if (!f)
    return false;
  TLxBuf group(GroupName, MaxLen), card(CardName, MaxLen);
  if (!f(Ref.c_str(), group.Data(), card.Data()))
    return false;
  GroupName = group.Text();
  CardName = card.Text();
  return true;
}

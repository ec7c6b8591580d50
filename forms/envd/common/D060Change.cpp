#include "forms/envd/common/D060Change.h"

namespace envd {

TKindPair D060ChangePair(std::string From, std::string To, std::vector<TKindStep> Steps,
                         std::string Notice) {
  TKindPair p{
      .From = std::move(From), .To = std::move(To), .Steps = std::move(Steps), .Recalc = true};
  if (!Notice.empty())
    p.Notices = {{"Внимание!", "Продолжить", std::move(Notice)}};
  return p;
}

TKindStep D060RatesRemove() { return KindRemove({"П2_%"}); }

TKindStep D060KktRemove() { return KindRemoveFirst({"П3_ККТ", "П3_ККТ1", "П3_ККТ2", "П3_ККТ3"}); }

} // namespace envd

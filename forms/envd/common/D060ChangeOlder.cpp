#include "forms/envd/common/D060ChangeOlder.h"

#include "forms/envd/common/D060Change.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"

#include <memory>

namespace envd {

// clang-format off
const TActivityRenumber Activities07To08 = {
    {{1, {1, false}}, {2, {2, false}}, {3, {3, false}}, {4, {4, false}}, {5, {5, true}},
     {6, {7, false}}, {7, {8, true}}, {8, {10, false}}, {9, {11, false}}, {10, {12, false}},
     {11, {13, false}}, {12, {14, false}}, {13, {15, false}}, {14, {16, false}},
     {15, {17, false}}, {16, {18, true}}},
    "\"Код вида деятельности\", \"Величина показателя\".\r"};
const TActivityRenumber Activities08To07 = {
    {{1, {1, false}}, {2, {2, false}}, {3, {3, false}}, {4, {4, false}}, {5, {5, true}},
     {6, {5, true}}, {7, {6, false}}, {8, {7, true}}, {9, {7, true}}, {10, {8, false}},
     {11, {9, false}}, {12, {10, false}}, {13, {11, false}}, {14, {12, false}},
     {15, {13, false}}, {16, {14, false}}, {17, {15, false}}, {18, {16, true}},
     {19, {16, true}}, {20, {16, true}}, {21, {16, true}}},
    "\"Величина показателя\".\r"};
// clang-format on

namespace {

// A document folder without its record file gets the file, made empty as opening the
// declaration makes it, and the change fails for want of a declaration.
TKindPair Made(TKindPair Pair) {
  Pair.NoFileMade = KindRecordMake;
  return Pair;
}

} // namespace

TKindPair D060OlderChange(std::string From, std::string To, std::string K1) {
  return Made(D060ChangePair(std::move(From), std::move(To),
                             {D060SheetsK1Set(std::move(K1)), D060Section3Of10Remove()}));
}

TKindPair D060OlderK1(std::string From, std::string To, std::string K1) {
  return Made(D060ChangePair(std::move(From), std::move(To), {D060SheetsK1Set(std::move(K1))}));
}

TKindPair D060OlderRenumber(std::string From, std::string To, std::string K1,
                            const TActivityRenumber &Table) {
  // The review boxes wait until the converted record is written: shown during the change, a
  // write that then fails would have asked to review sheets left unconverted (house decision 7).
  auto boxes = std::make_shared<std::vector<TKindBox>>();
  TKindPair p = D060ChangePair(
      std::move(From), std::move(To),
      {KindEdit([&Table, boxes](TLxBInfo &R) {
         boxes->clear();
         const int sheets = IntOfStr(R.FieldGet("П2Ч", "1"));
         for (int i = 0; i < sheets; ++i) {
           const std::string key = "П2_" + StrOfInt(i) + "_10";
           const auto it = Table.Codes.find(IntOfStr(R.FieldGet(key, "")));
           const auto [code, review] = it == Table.Codes.end() ? std::pair{1, false} : it->second;
           R.FieldSet(key, StrPadLeft(StrOfInt(code), '0', 2));
           if (review)
             boxes->push_back({"Внимание!", "Продолжить",
                               "\rТребуется проверка (уточнение)!\rРаздел 2. Лист: " +
                                   StrOfInt(i + 1) + "\r" + Table.Review});
         }
         return true;
       }),
       D060SheetsK1Set(std::move(K1))});
  p.NoticesMade = [boxes] { return std::exchange(*boxes, {}); };
  return Made(std::move(p));
}

TKindPair D060OlderUnchanged(std::string From, std::string To) {
  return Made({.From = std::move(From), .To = std::move(To)});
}

} // namespace envd

/*
 * Describes the two sender fields of the parameters window and fills them from an organisation's
 * card. The constant arrays stay private to this source and are reached through the spans, while
 * SenderFill passes its values to the caller's Put under the same control names the arrays use.
 */
#include "forms/ndfl2/common/SenderRows.h"

#include "framework/modules/DllOrgs08a.h"
#include "framework/storage/LxStr.h"

namespace ndfl2 {

namespace {

// clang-format off
constexpr TLxFieldRow Rows[] = {
    {.Name = "EditSenderJob", .Label = "LabelSenderJob", .Caption = "Налогов. агент: должность",
     .Hint = "Должность отправителя", .Host = 1, .Line = 7, .Span = 3},
    {.Name = "EditSenderName", .Label = "LabelSenderName", .Caption = "ФИО",
     .Hint = "Фамилия отправителя", .Host = 1, .Line = 8, .Span = 3},
};
// clang-format on
constexpr TI050ControlKey Keys[] = {{"EditSenderJob", "ПОД"}, {"EditSenderName", "ПОФ"}};
constexpr const char *Upper[] = {"EditSenderName"};

} // namespace

// Constant initialisation lets static initialisers elsewhere read these spans whatever order the
// sources start in.
constinit const std::span<const TLxFieldRow> SenderRows = Rows;
constinit const std::span<const TI050ControlKey> SenderKeys = Keys;
constinit const std::span<const char *const> SenderUpper = Upper;

void SenderFill(TDllOrgs08a &Orgs, const std::string &Code,
                const std::function<void(const char *, const std::string &)> &Put) {
  // Each getter starts from an empty string, so one that leaves it untouched yields an empty
  // value.
  auto get = [&](void (TDllOrgs08a::*Getter)(const std::string &, std::string &)) {
    std::string v;
    (Orgs.*Getter)(Code, v);
    return v;
  };
  Put("EditSenderJob", get(&TDllOrgs08a::FindSenderJobOfCard));
  Put("EditSenderName",
      SenderName(get(&TDllOrgs08a::FindSenderNameOfCard), get(&TDllOrgs08a::FindSenderName1OfCard),
                 get(&TDllOrgs08a::FindSenderName2OfCard)));
}

std::string SenderName(const std::string &Surname, const std::string &Name,
                       const std::string &Patronymic) {
  auto initial = [](const std::string &Text) {
    const std::string t = StrTrim(Text);
    return t.empty() ? std::string() : t.substr(0, 1) + ".";
  };
  // The inner trims drop the blank of a missing part: "Иванов", "Пётр" and no patronymic give
  // "Иванов П.", and a patronymic alone also follows the surname after one blank.
  return StrTrim(Surname + " " + StrTrim(initial(Name) + " " + StrTrim(initial(Patronymic))));
}

} // namespace ndfl2

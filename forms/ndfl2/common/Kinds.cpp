/*
 * Builds the rows by which the kind converter takes a certificate document from one edition's kind
 * to another: the two kind names, the extent of the work, the field steps and the dialogs. The
 * Kind functions return a new row by value and touch no document themselves. The rows with field
 * steps cover every record of People.LXB, while the others change the kind alone. Sign17aTo15a
 * holds the per-record logic and is called from a step of the 2017 to 2015 row.
 */
#include "forms/ndfl2/common/Kinds.h"

#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxStr.h"

namespace ndfl2 {

namespace {

const char *const FileName = "People.LXB";
const char *const Check = "\rНекоторые поля требуют проверки и уточнения!\r";

TKindBox Notice(const std::string &Text) { return {"Внимание!", "Продолжить", Text}; }

// An empty text is no number here, and neither is one with a minus, a letter or an inner blank.
bool Digits(const std::string &Text) {
  return !Text.empty() && Text.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

// The test runs on the trimmed text, but the argument itself comes back when no case fits: " 3 "
// gives "1", while "2" or "1a" is returned exactly as it was passed.
std::string Sign17aTo15a(const std::string &Sign) {
  const std::string s = StrTrim(Sign);
  if (!Digits(s))
    return Sign;
  const int32_t n = IntOfStr(s);
  return n == 3 ? "1" : n == 4 ? "2" : n >= 5 ? "" : Sign;
}

TKindPair Kind15aTo13a() {
  return {.From = "IncomeCert15a",
          .To = "IncomeCert13a",
          .Scope = TKindScope::EveryRecord,
          .FileName = FileName,
          .Steps = {KindRemove({"Nk", "ЖИНН"})},
          .NeedsRecord = true,
          .Notices = {Notice(Check)}};
}

TKindPair Kind13aTo15a() {
  return {.From = "IncomeCert13a",
          .To = "IncomeCert15a",
          .Scope = TKindScope::EveryRecord,
          .FileName = FileName,
          .Steps = {KindSet({"Nk"}, "00"), KindRemove({"ЖИНН"})},
          .NeedsRecord = true,
          .Notices = {Notice(Check)}};
}

TKindPair Kind13aTo11a() {
  return {.From = "IncomeCert13a",
          .To = "IncomeCert11a",
          .Work = TKindWork::KindOnly,
          .Notices = {Notice("\rНе забудьте определить код \"ОКАТО\"!\r")}};
}

namespace {

// Both directions share this row, so their question and its buttons can't drift apart.
TKindPair SumsLost(const char *From, const char *To) {
  return {.From = From,
          .To = To,
          .Work = TKindWork::KindOnly,
          .Confirm = {{"Внимание!", "Выполнить", "Отменить",
                       "\rПреобразование будет выполнено\rс потерей сумм доходов, вычетов, "
                       "налогов!\r"}}};
}

} // namespace

TKindPair Kind11aTo10a() { return SumsLost("IncomeCert11a", "IncomeCert10a"); }
TKindPair Kind10aTo11a() { return SumsLost("IncomeCert10a", "IncomeCert11a"); }

TKindPair Kind15aTo17a() {
  return {.From = "IncomeCert15a",
          .To = "IncomeCert17a",
          .Scope = TKindScope::EveryRecord,
          .FileName = FileName,
          .Confirm = {{"Внимание!", "Выполнить", "Отменить",
                       "\rИзменение \"Вида документа\" НЕОБРАТИМО!\rПри попытке вернуть прежний "
                       "\"Вид документа\"\rадресная информация (\"Адрес в России\",\r\"Страна "
                       "проживания\", \"Адрес вне России\")\rбудет отсутствовать, так как\rв "
                       "новой форме эта информация отсуствует.\r\rВыполнить изменение \"Вида "
                       "документа\"?\r"}},
          .Steps = {KindSet({"Nk"}, "00")},
          .Notices = {Notice(Check)}};
}

TKindPair Kind17aTo15a() {
  return {.From = "IncomeCert17a",
          .To = "IncomeCert15a",
          .Scope = TKindScope::EveryRecord,
          .FileName = FileName,
          .Steps = {KindSet({"Nk"}, "00"), KindEdit([](TLxBInfo &Record) {
                      // A record without the sign is skipped, so the step gives it no empty field.
                      // A sign of 5 or more is present and does get the empty text.
                      const std::string sign = Record.FieldGet("ФPr", "");
                      if (!sign.empty())
                        Record.FieldSet("ФPr", Sign17aTo15a(sign));
                      return true;
                    })},
          .Notices = {Notice(std::string(Check) +
                             "\rАДРЕСНЫЕ поля ПУСТЫ\r(нет даных для восстановления)!\r")}};
}

} // namespace ndfl2

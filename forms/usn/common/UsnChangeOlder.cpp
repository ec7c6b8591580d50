#include "forms/usn/common/UsnChangeOlder.h"

#include "framework/storage/LxBInfo.h"

namespace usn {

TKindPair OlderOgrnJoin(std::string From, std::string To) {
  return {.From = std::move(From),
          .To = std::move(To),
          .Steps = {KindEdit([](TLxBInfo &R) {
            std::string ogrn = R.FieldGet("Ф_ОГРНЮЛ", "");
            if (ogrn.empty())
              ogrn = R.FieldGet("Ф_ОГРНИП", "");
            R.FieldSet("Ф_ОГРН", ogrn);
            return true;
          })},
          .NoFileMade = KindRecordMake};
}

TKindPair OlderUnchanged(std::string From, std::string To) {
  return {.From = std::move(From), .To = std::move(To), .NoFileMade = KindRecordMake};
}

// A document folder without its record file gets the file, made empty as opening the
// declaration makes it, and either change fails for want of a declaration.
TKindTable KindChanges0607() {
  return {.Lists = {{"SimpleDecl06a", {"SimpleDecl07a"}}, {"SimpleDecl07a", {"SimpleDecl06a"}}},
          .Pairs = {OlderOgrnJoin("SimpleDecl06a", "SimpleDecl07a"),
                    OlderUnchanged("SimpleDecl07a", "SimpleDecl06a")}};
}

} // namespace usn

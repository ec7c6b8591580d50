/*
 * Offers the document kinds that a plug-in proposes, writes the chosen one, and checks references
 * against the catalogues' card files. KindsOffer takes the plug-in's list, has the user confirm a
 * kind, lets the plug-in convert the files and passes the new code to the Changed callback.
 * KindWrite stores a new kind in the card and moves the counters from the old kind to the new.
 * CardKnown is the lookup behind both KindsOffer and FirmTakeable.
 */
#include "catalogues/docs/common/DocChange.h"

#include "catalogues/common/CardRef.h"
#include "catalogues/docs/common/MainUse.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

namespace docs {

namespace {

const std::string CR = "\r";
const std::string Q = "\"";

} // namespace

bool CardKnown(const std::string &File, const std::string &Code) {
  if (File.empty() || StrTrim(Code).empty())
    return false;
  TLxBUseIt store;
  store.FileNameSet(File);
  return store.CardExistsCall(KindCard, Code);
}

bool FirmTakeable(const std::string &FileFirm, const std::string &Current,
                  const std::string &Offered) {
  // An unchanged reference passes without a lookup, so a document whose organisation is blank or
  // gone from the catalogue can still keep it.
  if (Offered == Current || CardKnown(FileFirm, CardRefCode(Offered)))
    return true;
  LogWrite(0, "Организация " + Q + Offered + Q + " не найдена, организация документа не изменена");
  MsgOK("Внимание!",
        CR + "Организация, указанная при работе с документом," + CR + Q + Offered + Q + CR +
            "в справочнике организаций не найдена!" + CR + CR +
            "Организация документа не изменена." + CR,
        "OK");
  return false;
}

bool KindsOffer(TMyDll &Dll, const TKindOffer &Offer) {
  LogWrite(10, "VeveChangePossible...");
  std::string list;
  Dll.VeveChangePossible(Offer.Current, CR, list);
  LogWrite(10, "VeveChangePossible=" + Q + list + Q);
  if (Offer.Listed)
    Offer.Listed();
  bool possible = false;
  // Empty items count in neither number. With A known and B unknown, asked and unknown both end at
  // 1 and the result is true even if the user refuses A; with B alone it is false.
  int asked = 0, unknown = 0;
  while (!list.empty()) {
    possible = true;
    std::string item;
    StrSplitChar(item, list, CR[0]);
    if (item.empty())
      continue;
    if (item.find('\\') != std::string::npos || !CardKnown(Offer.FileVeve, item)) {
      LogWrite(0, "Вид документа (" + item + ") не найден в справочнике видов документов");
      ++unknown;
      continue;
    }
    ++asked;
    if (MsgYesNo("Внимание", Offer.Question(item), "Заменить", Offer.NoCaption) != mrYes)
      continue;
    if (!Dll.VeveChange(Offer.Current, item)) {
      MsgOK("Сообщение", CR + "Вид документа НЕ изменен!" + CR, "OK");
      continue;
    }
    MsgOK("Сообщение", CR + "Вид документа изменен!" + CR, "OK");
    Offer.Changed(item);
    break;
  }
  // Kinds proposed that are none of the catalogue's leave nothing to change into.
  return possible && (asked > 0 || unknown == 0);
}

bool KindWrite(TLxBUseIt *Store, const std::string &CardCode, const std::string &FileVeve,
               const std::string &OldCode, const std::string &NewCode) {
  const bool written =
      !CardCode.empty() && Store &&
      Store->CardValueUpdateCall(KindCard, CardCode, KeyVeve, CardRefNone + NewCode);
  // As claim/busy pairs, a written card gives the old kind -1/-1 and the new one 1/1; an unwritten
  // card gives 0/-1 and 0/1.
  const int32_t claim = written ? 1 : 0;
  TLxBCnt counter;
  counter.ChangeAdd(FileVeve, KeyCode, OldCode, -claim, -1);
  counter.ChangeAdd(FileVeve, KeyCode, NewCode, claim, 1);
  counter.Run();
  if (!written)
    LogWrite(0, "Вид документа (" + NewCode + ") в карточку документа НЕ записан");
  return written;
}

} // namespace docs

/*
 * Decides whether a pack's cards may go on to output, putting what it finds to the user on the
 * way. CardsCheck runs the checks in a fixed order, duplicates, then contract types, then the card
 * count, and the first refusal ends it. Messages show a card's N in brackets before its names, so
 * the user can find the row.
 */
#include "forms/pfr/common/legacy/PackCheckCards.h"

#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/legacy/PackList.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxSameValues.h"
#include "forms/common/RtfPage.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

namespace pfrlegacy {

namespace {

const std::string CR = "\r";
const std::string GoOnOrStop = CR + "Для продолжения проверки нажмите \"Продолжить\"," + CR +
                               "Для прекращения - \"Остановить\"." + CR;

// "Продолжить" answers true.
bool GoOn(const std::string &Text) {
  return MsgOKCancel("Внимание!", Text, "Продолжить", "Остановить") == mrOK;
}

std::string Names(const TCheckRow &Row) {
  return Row.Surname + " " + Row.Name + " " + Row.Patronymic;
}

// False when the user stopped; Found tells whether a pair had one number. The rows sharing a
// number are looked up by it, in the order of a walk over every pair.
bool DuplicatesCheck(const std::vector<TCheckRow> &Rows, bool &Found) {
  Found = false;
  std::vector<std::string> numbers;
  numbers.reserve(Rows.size());
  for (const TCheckRow &row : Rows)
    numbers.push_back(row.Snils);
  return SameValuePairsWalk(numbers, [&](size_t I, size_t J) {
    const TCheckRow &a = Rows[I], &b = Rows[J];
    // Set before the question, so CardsCheck refuses the pack even when the user goes on through
    // every pair; going on only brings up the next one.
    Found = true;
    LogWrite(0, "Дублирование СНИЛС \"" + a.Snils + "\" (" + a.N + ") " + Names(a) + " = (" + b.N +
                    ") " + Names(b));
    return GoOn(CR + "Обнаружено совпадение страховых номеров!" + CR + "\"" + a.Snils + "\" " + CR +
                "(" + a.N + ") " + Names(a) + CR + "(" + b.N + ") " + Names(b) + CR + GoOnOrStop);
  });
}

bool ContractCheck(const std::vector<TCheckRow> &Rows, const std::string &PackContract) {
  // Going on without a pack type still leads to a question at each card until the user stops: no
  // contract equals an empty type, blank ones included.
  if (PackContract.empty() &&
      !GoOn(CR + "Не указан \"Тип договора\" в реквизитах пачки!" + CR + GoOnOrStop))
    return false;
  for (const TCheckRow &row : Rows) {
    // Only the card's side is trimmed, so PackContract has to come without outer blanks to match.
    std::string contract = StrTrim(row.Contract);
    if (contract.empty())
      contract = CR; // never equal to a pack's type
    if (contract == PackContract)
      continue;
    if (!GoOn(CR + "Обнаружено невоспадение \"Типа договора\"!" + CR + CR + "Для всей пачки: \"" +
              PackContract + "\"," + CR + "а для карточки" + CR + "(" + row.N + ") " + Names(row) +
              ":" + CR + "\"" + row.Contract + "\"" + CR + GoOnOrStop))
      return false;
  }
  return true;
}

} // namespace

bool CardsCheck(const std::vector<TCheckRow> &Rows, bool Nova, const std::string &PackContract) {
  bool found = false;
  if (!DuplicatesCheck(Rows, found) || found)
    return false;
  if (Nova && !ContractCheck(Rows, PackContract))
    return false;
  // A pack of exactly PackCardsMax cards passes and one more is refused; unlike the contract
  // questions, this box offers no way to go on.
  if (int32_t(Rows.size()) > PackCardsMax) {
    MsgOK("Внимание!", PackLimitText(int32_t(Rows.size())), "Да");
    LogWrite(0, "Документов в пачке больше, чем " + StrOfInt(PackCardsMax));
    return false;
  }
  return true;
}

std::string PackPrintFileName(const std::string &Folder, const std::string &PackNumber,
                              const std::string &Ending) {
  return RtfPackFileName(Folder, PackNumber, Ending);
}

} // namespace pfrlegacy

/*
 * Reads a card file once into FCards and answers look-ups through FByCode, which maps a code to a
 * position there; the free functions format and choose the name parts of one card. Load has to run
 * before CardOf can find anything. A pointer from CardOf holds only until the next Load or
 * FileNameSet, as both empty the cards.
 */
#include "forms/common/PersonnelReaders.h"

#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"

void TPersonnelCards::FileNameSet(const std::string &FileName) {
  FFile.FileNameSet(FileName);
  FLoaded = false;
  FCards.clear();
  FByCode.clear();
}

bool TPersonnelCards::Load() {
  FCards.clear();
  FByCode.clear();
  FLoaded = FFile.ReadAll(FCards);
  // Whatever a failed read left behind is dropped, so the index built below stays empty too.
  if (!FLoaded)
    FCards.clear();
  for (size_t i = 0; i < FCards.size(); ++i)
    if (FCards[i].Items().FieldCount("К") != 0)
      FByCode.emplace(FCards[i].Field("К"), i); // the first card of a code stays
  return FLoaded;
}

const TForeignRecord *TPersonnelCards::CardOf(const std::string &Code) const {
  // A record without a code is nobody's: matching it with a card that lacks "К" would give the
  // person another's identity and insurance flags.
  if (Code.empty())
    return nullptr;
  const auto it = FByCode.find(Code);
  return it == FByCode.end() ? nullptr : &FCards[it->second];
}

std::string PersonnelCardText(const TForeignRecord &Card) {
  return "(" + Card.Field("ФН") + ") " + Card.Field("ФФ") + " " + Card.Field("ФИ") + " " +
         Card.Field("ФО");
}

std::string PfrNamePartTake(const std::function<std::string(const std::string &)> &Field,
                            const TPfrNamePart &Part, std::string &Note) {
  Note.clear();
  const std::string special = StrTrim(Field(Part.Special));
  if (special.empty())
    return StrTrim(Field(Part.Ordinary));
  Note = std::string(Part.Caption) + "=\"" + special + "\"";
  return special;
}

std::array<std::string, 3>
PfrNamesTake(const std::function<std::string(const std::string &)> &Field,
             const std::string &LogPrefix, std::string &Notice) {
  // Trimming from the inside out leaves no double space for a missing part: "А", "" and "Б" give
  // "А Б".
  const std::string full =
      StrTrim(Field("ФФ") + " " + StrTrim(Field("ФИ") + " " + StrTrim(Field("ФО"))));
  std::array<std::string, 3> parts;
  for (size_t k = 0; k < parts.size(); ++k) {
    std::string note;
    parts[k] = PfrNamePartTake(Field, PfrNameParts[k], note);
    if (note.empty())
      continue;
    LogWrite(0, LogPrefix + full + ": " + note);
    Notice += full + ": " + note + "\r";
  }
  return parts;
}

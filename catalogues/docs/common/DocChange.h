#pragma once
// What the opening of a document and the change of its kind share in both generations: the
// check that a value a plug-in gives back names a card of its catalogue, the offer of the
// kinds a change module proposes, and the card following its converted files at once.
#include "framework/modules/MyDll.h"
#include "framework/storage/LxBUseIt.h"

#include <functional>
#include <string>

namespace docs {

// A card of that code in a catalogue's card file: what a plug-in gives back must name one.
bool CardKnown(const std::string &File, const std::string &Code);

// An organisation reference a plug-in gave back may replace the card's only when it is the
// card's own or the organisations catalogue holds it; otherwise the user is told and false,
// and the document keeps the organisation it had: the busy mark cannot move to a card that is
// not there (house decision 13).
bool FirmTakeable(const std::string &FileFirm, const std::string &Current,
                  const std::string &Offered);

// What a generation's card window gives the offer of kinds.
struct TKindOffer {
  std::string Current; // the card's kind code
  std::string FileVeve;
  std::string NoCaption; // the question's refusing button
  // Run once the module has given its list, before any question (may be empty).
  std::function<void()> Listed;
  std::function<std::string(const std::string &Code)> Question;
  // The files are converted into the kind: the card follows.
  std::function<void(const std::string &Code)> Changed;
};

// The kinds the module proposes, each asked about until one is converted into; kinds the
// catalogue does not hold are skipped, as they would leave the document without a form. True
// when the module proposed any that the catalogue holds (or only empty ones).
bool KindsOffer(TMyDll &Dll, const TKindOffer &Offer);

// The card's new kind written at once, with its claim and busy mark moved in the kinds card
// file, not left for Сохранить: the files are converted already, and a window closed without
// saving would leave a card of the old kind over them, opened by a plug-in that cannot read
// them. A card that cannot be written (a new one) moves only its busy mark. True when written.
bool KindWrite(TLxBUseIt *Store, const std::string &CardCode, const std::string &FileVeve,
               const std::string &OldCode, const std::string &NewCode);

} // namespace docs

#pragma once
// The organisation of an open document and the counter of its card: while a document is open
// its organisation's card in the organisations card file counts it, on the claim counter В or
// the busy counter З as the plug-in has it; choosing another organisation moves the count to
// the new card, dropping the organisation takes it off. A move that cannot be written leaves
// the organisation as it was, so the count always follows the organisation shown.
#include <functional>
#include <string>

class QBoxLayout;
class QLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kit {

enum class TOrgCounter { Claim, Busy };

// What a choice came to.
enum class TOrgChosen {
  None,  // cancelled, no module, or the counter could not be moved: nothing changed
  Same,  // the organisation already chosen
  Other, // another organisation, now the document's
};

// What the document's fields take from the card after a choice with the refresh question.
enum class TOrgRefresh {
  None, // nothing changed
  Full, // another organisation, or the same one with "Обновить": every field from the card
  Partial, // the same organisation with "Не обновлять": only the fields still empty
};

// The catalogue's card chooser: Caption, Ref going in ("\ \" for none); true when a card was
// chosen, Ref then being its reference.
using TOrgChooser = std::function<bool(const std::string &Caption, std::string &Ref)>;

class TOrgChoice {
public:
  // FirmFile: the organisations card file; Ref: the document's organisation reference.
  TOrgChoice(std::string FirmFile, TOrgCounter Counter, std::string Ref);
  // What is still held is given back.
  ~TOrgChoice();
  TOrgChoice(const TOrgChoice &) = delete;
  TOrgChoice &operator=(const TOrgChoice &) = delete;

  const std::string &Ref() const { return FRef; }
  // The bare card code: the text after the last occurrence of the reference's first character.
  std::string Code() const;

  // The document is open from Hold to Release (the time its window is shown): its card counts
  // it, and a choice moves the count. A count that could not be written is not taken back
  // (fault mended: lowering a count never raised took away another document's count).
  void Hold();
  void Release();
  // The current card carries the document's count.
  bool Counted() const { return FCounted; }

  // The chooser ("ТОЛМ-Справочник организаций") on the current reference.
  TOrgChosen Choose(const TOrgChooser &Chooser);
  // Choose; for the organisation already chosen the user is asked (caption "Внимание") whether
  // the document is to be refreshed from its card.
  TOrgRefresh ChooseRefresh(const TOrgChooser &Chooser);
  // Drops the organisation: the count comes off its card and the reference becomes empty;
  // false, nothing changed, when the count could not be moved.
  bool Clear();

private:
  // Moves the count from the current card to the card of NewRef while the document is open;
  // on success NewRef is the document's organisation.
  bool Move(const std::string &NewRef);
  bool Run(const std::string &OldCode, const std::string &NewCode);

  std::string FFirmFile;
  TOrgCounter FCounter;
  std::string FRef;
  bool FOpen = false;
  bool FCounted = false;
};

// The organisation's line of a document window, placed in Layout: the chooser button
// "BitBtnFirm" with Caption, the read-only name "EditFirm" and the small clear button
// "BitBtnFirmClear" (a picture only).
struct TOrgBar {
  QPushButton *Choose;
  QLineEdit *Edit;
  QPushButton *Clear;
};
TOrgBar OrgBarMake(QWidget *Parent, QBoxLayout *Layout, const std::string &Caption);

// A clear button of a line, "Name" with Hint placed next in Layout: a small square as high as
// Beside with a picture and no caption.
QPushButton *ClearButtonAdd(QWidget *Parent, QLayout *Layout, const char *Name,
                            const std::string &Hint, const QWidget *Beside);

} // namespace kit

#pragma once
// Record files and a document's settings card read and written with a word when they cannot
// be: a file or a card that is there but cannot be read must not open as an empty new
// document or list, and a write that failed must not pass for a save.
#include <string>

class TLxBUse;
class TLxIni;

// Loads the card (defaults first, as CardLoad does). False, after a box naming the file, when
// the card is in the file (or the file cannot be searched) but could not be read; a card not
// there yet is a new document and answers true with the defaults.
bool CardLoadTold(TLxIni &Ini);
// The same; Read tells whether the card was there and read (false for a new document).
bool CardLoadKnown(TLxIni &Ini, bool &Read);
// The box of a record of Use that is there but could not be read (Use.ReadFailed), naming the
// file and the reason.
void ReadFailedTell(const TLxBUse &Use);
// Writes the card; a failed write says so, naming the file, and answers false.
bool CardSaveTold(TLxIni &Ini);
// Every record of the file read along its chains (with Records), and the free chain walked: a
// file cut short or with its links or record ends overwritten fails here, where it would
// otherwise show as empty or short. Told with the engine's read box naming the file; Повтор
// reads again.
bool RecordsReadTold(const std::string &Name, bool Records);

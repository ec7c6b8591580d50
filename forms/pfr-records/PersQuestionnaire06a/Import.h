#pragma once
// The import from the personnel product: the personal cards of the document's year in the
// kit's persons picker, every person without a pension certificate number marked at once, and
// one questionnaire added for each marked person, filled from the card without the editor and
// dated with the document date.
#include "framework/output/Peop.h"

namespace pfrrecords {
class TKardView;
}

namespace adv1 {

class TFormKardJob;
class TKardJob;
struct TAdvDoc;

// The picker's columns: the mark (none for a person with a certificate number), the personnel
// number, the names and the certificate number.
TFormPeopDescriptor ImportDescriptor();

// The editor's values from the personal card Source.
void ImportFormFill(TFormKardJob &Form, TLxBInfo &Source);

// The picker, then the adds: each marked card read from the personnel file becomes the job's
// import source for one automatic add; a card that cannot be read is skipped, a failed add
// ends the import. The number of questionnaires added.
int OrdelImport(TAdvDoc &Doc, pfrrecords::TKardView &View, TKardJob &Job);

} // namespace adv1

#pragma once
// One 2-NDFL document as an edition opens it: the report parameters window and, once they are
// accepted, the list of certificates with the edition's editor and commands; and the row of
// the kit's host that runs it.
#include "forms/common/HostEdition.h"
#include "forms/common/KindConverter.h"
#include "forms/ndfl2/common/FormP050.h"

#include <functional>
#include <string>

namespace kit {
class THost;
}

namespace ndfl2 {

class TI050Use;
struct TI050JobEdition;
struct TI050Table;
struct TP050JobEdition;

struct TDocumentEdition {
  const char *Version;   // "20180207"
  const char *LogPrefix; // "IncomeCert15a: "
  kit::THostRules Host;
  const TI050Table *Params;
  const TI050JobEdition *ParamsWindow;
  const TP050JobEdition *Editor;
  const TP050Dictionary *Dictionary;
  // The card's word in the framework's messages.
  const TP050Words *Words;
  // The list's address panel.
  bool AddressPanel;
  // Unticking the panel's menu item hides the panel (else the panel stays, no longer filled).
  bool AddressPanelHides;
  // The panel is disabled, its texts greyed (else it is only read-only: its edits take no
  // typing, its texts stand as in any panel).
  bool AddressPanelDisabled;
  // The panel's menu item stands after a separator of its own, with no tax items before it.
  bool AddressItemSeparated;
  // The list shows a card without a birth date as "..".
  bool BornMoved;
  // The list opens only with the DBF access module.
  bool DbfAccessRequired;
  // The list holds the dated code books of the System folder.
  bool CodeTables;
  // The list's columns; the family's when none.
  const TP050Columns *Columns;
  // The list's commands over the document's parameters.
  std::function<TP050Commands(kit::THost &Host, TI050Use &Params)> Commands;
  // The kind changes this module runs.
  std::function<TKindTable()> Kinds;
  // The accepted report year goes back to the register; otherwise the year given stays.
  bool YearBack;
  // The register is answered true only on the document's first opening (its parameters file
  // made by this run), however the work went; otherwise whenever the parameters were accepted.
  bool AnswerNewOnly;
  // The list loads no outside module (the 2005 form: only the organisations module).
  bool ModulesNone;
  // The list's modules without the reference books, its imports on buttons, its renumbering.
  bool RefBooksNone, ImportButtons, Renumber;
  // The older import only in the menu, beside the captions of ImportButtons.
  bool ImportButtonHidden;
  // The list window's size and least size where the form gives them.
  QSize ListSize, ListMinSize;
  // The opening log names the product folders too (root, Main, People, TaxCard, Ordel, its
  // Data) after the document's own.
  bool ProductPathsLogged;
  // The period, status and number of the document are logged at level 0 like its year and date.
  bool ValuesAtLevel0;
  // The log line before the list is shown.
  const char *WorkLine;
  // The renumbering's question shows the start number between double quotes.
  bool RenumberQuoted;
  // The renumbering numbers by line place (TP050Edition).
  bool RenumberByLine;
  // The list's new import button beside the older one, its hints, its start number shown.
  const char *ImpRurCaption;
  bool ListHints, RenumberStartShown, BoldBox;
  // A bevel line over the start number, under the zeroing button.
  bool RenumberBevel;
  // Zeroing clears its progress label before it tells the outcome.
  bool ZeroProgressCleared;
  // The list's log line of the reference books module.
  const char *RefBooksLogName;
  // The list's commands with the window's own captions and hints (TP050Edition).
  std::span<const TP050FormText> ListFormTexts;
  // The list's quick search by surname; without it a key typed in the list opens nothing.
  bool QuickSearch;
  // The list's "Выход" 8 pixels from the right edge, "Да" 4 pixels left of it (TP050Edition).
  bool ResultButtonsPlaced;
  // The list's tool buttons show their captions under their pictures (TP050Edition).
  bool ToolBarTexts;
  // The list's menus and tool bar with their separators (TP050Edition).
  bool ListSeparators;
  // The list's own names of its pop-up items (TP050Edition).
  std::array<const char *, 3> ListPopupNames;
};

// The parameters file Init.LXB made usable in Record, the parameters window and, once they are
// accepted, the list of certificates; true when the parameters were accepted, whatever the
// list did (it may not open for a missing module).
bool DocumentRun(kit::THost &Host, const TDocumentEdition &Edition, TLxBUse &Record,
                 TDocValues &Values);

// The host's row of an edition; HostOf gives the host that runs the windows: the module's own
// one, or a test's.
kit::THostEdition DocumentHostEdition(const TDocumentEdition &Edition, kit::THost &(*HostOf)());

} // namespace ndfl2

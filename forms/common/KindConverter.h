#pragma once
// The kind converter of the form plug-ins: which kinds a document may become and the change of
// its stored values from one kind to a neighbouring one, both read from an edition's table.
//
// A conversion is all or nothing. The document's record file is held from the start to the
// end; the records are converted in a copy beside it in the document folder, and the copy
// replaces the file only when every record it had to convert was converted and written. Any
// failure answers false and leaves the file as it was, so the register keeps the old kind.
#include <functional>
#include <string>
#include <utility>
#include <vector>

class THeadVar;
class TLxBInfo;

// What one step does to a record's items.
enum class TKindOp {
  Remove,      // every item of each key
  RemoveFirst, // the first item of each key
  Set,         // each key := Value (an empty value removes its first item)
  Move,        // each pair (target, source): target := the first value of source
  Rename,      // each pair (old, new): the items of old become the items of new, in order
  Edit,        // the edition's own change; false fails the conversion
};

struct TKindStep {
  TKindOp Op = TKindOp::Remove;
  std::vector<std::string> Keys{};
  std::string Value{};
  std::vector<std::pair<std::string, std::string>> Pairs{};
  std::function<bool(TLxBInfo &Record)> Edit{};
};

TKindStep KindRemove(std::vector<std::string> Keys);
TKindStep KindRemoveFirst(std::vector<std::string> Keys);
TKindStep KindSet(std::vector<std::string> Keys, std::string Value);
TKindStep KindMove(std::vector<std::pair<std::string, std::string>> TargetSource);
TKindStep KindRename(std::vector<std::pair<std::string, std::string>> OldNew);
TKindStep KindEdit(std::function<bool(TLxBInfo &Record)> Edit);
// Prefix + FromRow + column moves to Prefix + ToRow + column, column by column.
TKindStep KindRowMove(const std::string &Prefix, const std::string &ToRow,
                      const std::string &FromRow, const std::vector<std::string> &Columns);

// The keys of a table stored cell by cell, row by row: Prefix + row + Middle + column, so
// KindKeyGrid("T4s", KindNumbers(1, 2), "c", {"3", "4"}) is T4s1c3, T4s1c4, T4s2c3, T4s2c4.
std::vector<std::string> KindKeyGrid(const std::string &Prefix,
                                     const std::vector<std::string> &Rows,
                                     const std::string &Middle,
                                     const std::vector<std::string> &Columns);
// The whole numbers From to To as texts.
std::vector<std::string> KindNumbers(int From, int To);

// A one-button box: MsgOKTextLast for notices, MsgCancelTextLast for refusals.
struct TKindBox {
  std::string Caption, Button, Text;
};

// The question asked before a change (MsgOKCancelTextLast); its second button answers false.
struct TKindAsk {
  std::string Caption, OKButton, CancelButton, Text;
};

enum class TKindWork {
  Convert,  // the records are converted
  KindOnly, // the kind changes, no stored value is touched
  Refuse,   // the change is refused with its boxes
};

enum class TKindScope {
  Card,        // the card whose К is "Основные"
  EveryRecord, // every record after the system record
};

// One change of the table: from kind, to kind, and how. Editions write their pairs with
// designated initializers, naming only what differs from these defaults.
struct TKindPair {
  std::string From{}, To{};
  TKindWork Work = TKindWork::Convert;
  TKindScope Scope = TKindScope::Card;
  // The record file: empty for the document's main file, else a file of the document folder.
  std::string FileName{};
  // Asked before anything else; its Cancel answers false.
  std::vector<TKindAsk> Confirm{};
  std::vector<TKindStep> Steps{};
  // Each converted record then says "~ПЕРЕРАСЧЕТ!" "1": the new kind's editor recalculates.
  bool Recalc = false;
  // EveryRecord: a file without data records is not converted.
  bool NeedsRecord = false;
  // Shown after a change that succeeded, in order; for Refuse, shown before the false.
  std::vector<TKindBox> Notices{};
  // Boxes the steps of this conversion made (reviews of what they changed), shown after the
  // Notices once the change succeeded.
  std::function<std::vector<TKindBox>()> NoticesMade{};
  // Shown when the conversion failed (the kind stays), in order.
  std::vector<TKindBox> Failures{};
  // A document folder without the record file has nothing to convert: the kind changes.
  bool NoFileKindOnly = false;
  // Card scope: a document without the file or without its card (never saved) has nothing to
  // convert: the kind changes, NoCardNotices shown in place of Notices.
  bool NoCardKindOnly = false;
  std::vector<TKindBox> NoCardNotices{};
  // A document folder without the record file gets it made, empty, as opening the document
  // makes it; there is still no card to convert, so the change fails. Null leaves none made.
  std::function<void(const std::string &File)> NoFileMade{};
};

// Makes File an empty declaration record file, as opening the declaration makes it: the
// `NoFileMade` of the declarations kept in a declaration record.
void KindRecordMake(const std::string &File);

// The kinds a document of Kind may become, offered in this order.
struct TKindList {
  std::string Kind{};
  std::vector<std::string> Targets{};
};

struct TKindTable {
  std::vector<TKindList> Lists{};
  std::vector<TKindPair> Pairs{};
};

// The two entry points in the shapes a plug-in host's edition table holds.
using TVeveChangePossibleHook =
    std::function<bool(const std::string &Kind, const std::string &Separator, std::string &List)>;
using TVeveChangeHook = std::function<bool(const std::string &OldKind, const std::string &NewKind)>;

struct TKindHooks {
  TVeveChangePossibleHook VeveChangePossible;
  TVeveChangeHook VeveChange;
};

class TKindConverter {
public:
  // FileMainGet answers the document's main record file when a conversion starts (the
  // plug-in globals' FileMain), so that the folder set last counts.
  TKindConverter(TKindTable Table, std::function<std::string()> FileMainGet);

  // The targets of Kind joined by Separator, no leading one; false, List untouched, for a kind
  // the table does not list. Kinds compare exactly, letter case included.
  bool VeveChangePossible(const std::string &Kind, const std::string &Separator,
                          std::string &List) const;
  // Changes the document from OldKind to NewKind as the table's pair says; false for a pair
  // the table does not hold, a refused or cancelled change and a failed conversion. Never
  // throws.
  bool VeveChange(const std::string &OldKind, const std::string &NewKind) const;

  // The name of the copy a conversion of File works on, beside it.
  static std::string CopyNameOf(const std::string &File);

private:
  enum class TDone { Converted, Nothing, Failed };
  TDone Convert(const TKindPair &Pair) const;
  std::string FileOf(const TKindPair &Pair) const;

  TKindTable FTable;
  std::function<std::string()> FFileMainGet;
};

// Hooks over one shared converter that lives as long as the hooks.
TKindHooks KindHooks(TKindTable Table, std::function<std::string()> FileMainGet);
// The same over a plug-in's globals, read at each call.
TKindHooks KindHooks(TKindTable Table, const THeadVar &Head);

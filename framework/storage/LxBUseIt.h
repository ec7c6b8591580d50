#pragma once
// The card store: a record file of cards, each a record with its code in a key field (К
// unless a descendant keys a kind otherwise). Record 1 is the header card, the field
// dictionary. Queries answer from the record cache when they can and read the file
// otherwise; changes find the card through the index while it matches the file. The store
// also hands out new codes and words the messages that name its cards. Catalogues and the
// form plug-ins derive their stores from it; every overridable operation has its event,
// which its caller runs in place of the operation when assigned.
#include "framework/storage/LxBPlaces.h"
#include "framework/storage/LxBUse.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class TLxBInfo;
class TLxIndUs;
class TLxKey;

// The kinds of the items of a catalogue's card file, as the store, its jobs and its lists
// number them: the cards and the groups they hang in; KindNone where no item is at hand.
enum TLxItemKind : int32_t { KindNone = -1, KindCard = 0, KindGroup = 1 };

class TLxBUseIt : public TLxBUse {
public:
  using TActionEvent = std::function<void(TLxBUseIt &, int32_t, const std::string &, int32_t)>;

  TLxBUseIt();
  ~TLxBUseIt() override;

  // Record 1: the descendant's fields (SysFieldsDefine), then the counters В, И, З.
  void SysRecordDefine(TLxBase &base, int32_t n) override;

  // Actions of the refusal: 0 any, 1 add, 2 edit, 3 delete, 4 unlock.
  virtual void ActionImpossibleShow(TLxBUseIt &sender, int32_t kind, const std::string &code,
                                    int32_t action);
  virtual void SysFieldsDefine(TLxBase &base, int32_t n);
  // The noun of the kind in a case (0..5), plus 256 for the plural; empty for other forms.
  virtual std::string WordFormGet(int32_t kind, int32_t form);
  // The field that holds the code of an item of the kind.
  virtual std::string CodeKeyGet(int32_t kind);
  // A free code for a new item over the record file the caller holds; empty when none is
  // free or the file reported an error. The codes an earlier search marked are kept: while the
  // file was only appended to since, only the new cards are read.
  virtual std::string CodeNewGet(int32_t kind, TLxBase &base);
  // Empties Record for a new card; whether it holds items afterwards.
  virtual bool CardNew(int32_t kind, TLxBInfo &record);
  // What names the record in messages such as the delete confirmation.
  virtual std::string CardTitleGet(int32_t kind, TLxBInfo &record);
  virtual bool CardExists(int32_t kind, const std::string &code);
  // Value is the default when the card lacks the field; false, Value unchanged, when the card
  // is not found.
  virtual bool CardValueGet(int32_t kind, const std::string &code, const std::string &key,
                            std::string &value);
  virtual bool CardValueDefGet(int32_t kind, const std::string &code, const std::string &key,
                               const std::string &deflt, std::string &value);
  // Record's items become copies of the card's.
  virtual bool CardGet(int32_t kind, const std::string &code, TLxBInfo &record);
  // Appends each value of the field followed by Separator to Text.
  virtual bool CardValuesGet(int32_t kind, const std::string &code, const std::string &key,
                             const std::string &separator, std::string &text);
  // The code of the first card whose first value of Key is Value; Code unchanged when none.
  virtual bool CodeOfValueFind(int32_t kind, const std::string &key, const std::string &value,
                               std::string &code);
  virtual bool CodeOfValueDefFind(int32_t kind, const std::string &key, const std::string &value,
                                  const std::string &deflt, std::string &code);
  // Pairs: the separator, then key, separator, value, separator, key ...; the first card in
  // which every key has its value among its items.
  virtual bool CodeOfValuesFind(int32_t kind, const std::string &pairs, std::string &code);
  // Sets the field (an empty value deletes it) and writes the card back.
  virtual bool CardValueUpdate(int32_t kind, const std::string &code, const std::string &key,
                               const std::string &value);
  // Called after the codes of the file were marked used, before the free one is taken.
  virtual void CodeGenPrepare(int32_t kind, TLxKey &key);

  TActionEvent OnActionImpossibleShow;
  std::function<void(TLxBase &, int32_t)> OnSysFieldsDefine;
  std::function<std::string(int32_t, int32_t)> OnWordFormGet;
  std::function<std::string(int32_t)> OnCodeKeyGet;
  std::function<std::string(int32_t, TLxBase &)> OnCodeNewGet;
  std::function<bool(int32_t, TLxBInfo &)> OnCardNew;
  std::function<std::string(int32_t, TLxBInfo &)> OnCardTitleGet;
  std::function<bool(int32_t, const std::string &)> OnCardExists;
  std::function<bool(int32_t, const std::string &, const std::string &, std::string &)>
      OnCardValueGet;
  std::function<bool(int32_t, const std::string &, const std::string &, const std::string &,
                     std::string &)>
      OnCardValueDefGet;
  std::function<bool(int32_t, const std::string &, TLxBInfo &)> OnCardGet;
  std::function<bool(int32_t, const std::string &, const std::string &, const std::string &,
                     std::string &)>
      OnCardValuesGet;
  std::function<bool(int32_t, const std::string &, const std::string &, std::string &)>
      OnCodeOfValueFind;
  std::function<bool(int32_t, const std::string &, const std::string &, const std::string &,
                     std::string &)>
      OnCodeOfValueDefFind;
  std::function<bool(int32_t, const std::string &, std::string &)> OnCodeOfValuesFind;
  std::function<bool(int32_t, const std::string &, const std::string &, const std::string &)>
      OnCardValueUpdate;
  std::function<void(int32_t, TLxKey &)> OnCodeGenPrepare;

  void ActionImpossibleShowCall(int32_t kind, const std::string &code, int32_t action);
  void SysFieldsDefineCall(TLxBase &base, int32_t n);
  std::string WordFormGetCall(int32_t kind, int32_t form);
  std::string CodeKeyGetCall(int32_t kind);
  std::string CodeNewGetCall(int32_t kind, TLxBase &base);
  bool CardNewCall(int32_t kind, TLxBInfo &record);
  std::string CardTitleGetCall(int32_t kind, TLxBInfo &record);
  bool CardExistsCall(int32_t kind, const std::string &code);
  bool CardValueGetCall(int32_t kind, const std::string &code, const std::string &key,
                        std::string &value);
  bool CardValueDefGetCall(int32_t kind, const std::string &code, const std::string &key,
                           const std::string &deflt, std::string &value);
  bool CardGetCall(int32_t kind, const std::string &code, TLxBInfo &record);
  bool CardValuesGetCall(int32_t kind, const std::string &code, const std::string &key,
                         const std::string &separator, std::string &text);
  bool CodeOfValueFindCall(int32_t kind, const std::string &key, const std::string &value,
                           std::string &code);
  bool CodeOfValueDefFindCall(int32_t kind, const std::string &key, const std::string &value,
                              const std::string &deflt, std::string &code);
  bool CodeOfValuesFindCall(int32_t kind, const std::string &pairs, std::string &code);
  bool CardValueUpdateCall(int32_t kind, const std::string &code, const std::string &key,
                           const std::string &value);
  void CodeGenPrepareCall(int32_t kind, TLxKey &key);

  // The highest n among the cards whose first value of Key reads BaseText, OpenChar, n,
  // CloseChar (BaseText alone counts 0); read from the file, not the cache.
  int32_t SuffixNumberMax(int32_t kind, const std::string &key, const std::string &baseText,
                          char openChar, char closeChar);
  // The records that hold the code field; -1 when the file cannot be read.
  int32_t ItemCount(int32_t kind);
  bool CardDelete(int32_t kind, const std::string &code);
  // Makes the card of Code in the open Base current: through the index while it matches,
  // else by reading the records.
  bool CardLocate(TLxBase &base, TLxIndUs &index, const std::string &code, const std::string &key);
  // The refusal: OnActionImpossible when assigned, else ActionImpossibleShow.
  void ActionImpossible(int32_t kind, const std::string &code, int32_t action);

  // The first item of the kind (a record that holds its code field), in cache order and then
  // in file order, that Match accepts; Answer reads it. Descendants' own queries use it.
  bool ItemSearch(int32_t kind, const std::function<bool(TLxBInfo &)> &match,
                  const std::function<void(TLxBInfo &)> &answer);
  // Whether a card other than Code has Value as its first value of Key: every card is
  // looked at, not only the first that has it.
  bool ValueHeldElsewhere(int32_t kind, const std::string &key, const std::string &value,
                          const std::string &code);
  // After a card was written through Base: its snapshot takes the record's items, or the
  // record is added to the cache. Base's item list is left empty (its record is written).
  void CacheRefresh(int32_t kind, const std::string &code, TLxBase &base);

  // Rules of the part of a new code that the store chooses.
  uint8_t CodeLenMin = 1;
  uint8_t CodeLenMax = 32;
  char CodeCharFirst = '0';
  char CodeCharLast = '9';
  // Prefix of the codes this user may create, edit and delete; empty: any.
  std::string AccessCode;
  int32_t AccessCodeLength = 0;
  bool AccessAny = false;
  TActionEvent OnActionImpossible;

private:
  struct TCodesSeen;
  std::unique_ptr<TCodesSeen> FCodesSeen;
  struct TCodesAt;
  std::unique_ptr<TCodesAt> FCodesAt;
  // Base at the card of Code by the places of the codes read in one walk of the file (made at
  // the second search since the file last changed otherwise) and followed along the cards this
  // thread's holds add and change since; Unknown when the walk is not made yet or the places no
  // longer fit, and the search goes on as a walk from the system records.
  TLxBPlaces::TAt CodeAtFind(TLxBase &Base, const std::string &Key, const std::string &Code);

  using TTest = std::function<bool(TLxBInfo &)>;
  using TAnswer = std::function<void(TLxBInfo &)>;
  // The common read: the first snapshot that Match accepts, else the first record after the
  // system records that Seek stops at and Match accepts; Answer reads it. With KeyValue,
  // Match is "the first item of Key is Value", and the snapshots are looked up by it.
  bool CardRead(const std::function<bool(TLxBase &)> &seek, const TTest &match,
                const TAnswer &answer,
                const std::pair<std::string, std::string> *KeyValue = nullptr);
  // A card by its code: its snapshot or its record.
  bool CardByCode(int32_t kind, const std::string &code, const TAnswer &answer);
  // Brings the cache in line with a file another program changed; false when that failed and
  // the cache was cleared.
  bool CacheCheck();
  // The snapshot of the card, as the cache cursor; false when it has none.
  bool CacheFind(const std::string &key, const std::string &code);
  // Locates the card, lets Change work on the located record, gives the index the file's new
  // stamp, lets Cached bring the cache in step (when it is active) and closes the file.
  bool CardChange(int32_t kind, const std::string &code,
                  const std::function<bool(TLxBase &, const std::string &)> &change,
                  const std::function<void(TLxBase &, const std::string &)> &cached);
};

// The lock letter of a card in the lists: "И" while it is being edited, else "З" while it is
// busy, else None.
std::string CardLockLetter(TLxBInfo &Record, const std::string &None);

// The cards of Codes read in one pass through the file, so that a run over every card of a
// list does not search the file for each; a code the file lacks has no card. Looked up by
// code only, so kept unordered: a list of ten thousand cards costs no tree of them.
using TCardsOfCodes = std::unordered_map<std::string, std::unique_ptr<TLxBInfo>>;
TCardsOfCodes CardsOfCodes(TLxBUseIt &Use, const std::vector<std::string> &Codes);

// The same cards kept as their record data and taken into items one at a time when asked
// for: a print or file of ten thousand persons holds a text per card, not a list of items.
class TCardTexts {
public:
  void Load(TLxBUseIt &Use, const std::vector<std::string> &Codes);
  // Card holds the card of Code; false when the file has none.
  bool Read(const std::string &Code, TLxBInfo &Card) const;
  bool Empty() const { return FTexts.empty(); }

private:
  std::unordered_map<std::string, std::string> FTexts;
};

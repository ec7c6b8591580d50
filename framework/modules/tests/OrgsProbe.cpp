// A module the organisations and address directory wrapper tests load in place of Orgs08a and
// AddrDir08a: a few fixed cards and a fixed answer of each address call.
#include "framework/modules/LxExport.h"

#include <map>

namespace {

using TCard = std::map<std::string, std::string>;
const std::map<std::string, TCard> Cards = {
    {"1", {{"Тип", "1"}, {"ФФ", "ИВАНОВ"}, {"ФИ", ""}, {"ФО", "ПЕТРОВИЧ "}, {"ФДр", " 19800115"}}},
    {"2", {{"Тип", "01"}, {"ФФ", " сидорова"}, {"ФИ", "аННа"}, {"ФО", ""}}},
    {"3", {{"Тип", "0"}, {"ЮН", "ООО \"Ромашка\"  "}, {"ФФ", "Не то"}}},
    {"4", {{"Тип", ""}, {"ЮН", "АО Альфа"}}},
    {"5", {{"Тип", "2"}, {"ЮН", "Бета"}, {"РИ", "101000"}, {"РГН", "Москва"}, {"РК", "7"}}},
};

// The card of a reference: the code after the last occurrence of its first character.
const TCard *CardOf(const char *Ref) {
  std::string ref = LxText(Ref);
  if (ref.empty())
    return nullptr;
  auto it = Cards.find(ref.substr(ref.rfind(ref[0]) + 1));
  return it == Cards.end() ? nullptr : &it->second;
}

TLxBool FieldGet(const char *Ref, const char *Key, char *Buf, int32_t *Len) {
  const TCard *card = CardOf(Ref);
  if (!card)
    return 0;
  auto it = card->find(Key);
  LxBufPut(Buf, Len, it == card->end() ? LxText(Buf) : it->second);
  return 1;
}

} // namespace

#define PROBE_GETTER(Name, Key)                                                                    \
  LX_EXPORT TLxBool Name(int32_t /*Clone*/, const char *Ref, char *Buf, int32_t *Len) {            \
    return FieldGet(Ref, Key, Buf, Len);                                                           \
  }
PROBE_GETTER(FindTypeOfCard, "Тип")
PROBE_GETTER(FindUNameOfCard, "ЮН")
PROBE_GETTER(FindFNameOfCard, "ФФ")
PROBE_GETTER(FindFName1OfCard, "ФИ")
PROBE_GETTER(FindFName2OfCard, "ФО")
PROBE_GETTER(FindBornYMDOfCard, "ФДр")
PROBE_GETTER(FindINNOfCard, "ИНН")

// An instance index, as the current generation hands out.
LX_EXPORT void CloneCreate(int32_t *Index) { *Index = 1; }

LX_EXPORT TLxBool FindARusOfG(int32_t /*Clone*/, const char *Ref, LX_ADDR21_COUNTED_PARAMS(B, L)) {
  const TCard *card = CardOf(Ref);
  if (!card)
    return 0;
  char *bufs[] = {LX_ADDR21_LIST(B)};
  int32_t *lens[] = {LX_ADDR21_LIST(L)};
  static const char *keys[] = {"РС",  "РСН", "РИ",  "РР",  "РРН", "РРС", "РЙ",
                               "РЙН", "РЙС", "РГ",  "РГН", "РГС", "РП",  "РПН",
                               "РПС", "РУ",  "РУН", "РУС", "РД",  "РО",  "РК"};
  for (int i = 0; i < 21; ++i) {
    auto it = card->find(keys[i]);
    LxBufPut(bufs[i], lens[i], it == card->end() ? std::string() : it->second);
  }
  return 1;
}

// The address window: confirms with each part upper-cased and marked, or cancels after
// scribbling when Extra asks for it.
LX_EXPORT TLxBool Execute(int32_t /*Clone*/, const char *Caption, const char *Title,
                          const char *Extra, LX_ADDR21_PARAMS(char *, B)) {
  char *bufs[] = {LX_ADDR21_LIST(B)};
  const bool cancel = LxText(Extra) == "cancel";
  for (int i = 0; i < 21; ++i)
    LxBufPutPlain(bufs[i], 1023, cancel ? std::string("scribble") : LxText(bufs[i]) + "*");
  if (!cancel)
    LxBufPutPlain(bufs[0], 1023, LxText(Caption) + "/" + LxText(Title));
  return LxBool(!cancel);
}

// The address check: the house part is the text to give back, the flat part the answer.
LX_EXPORT TLxBool Verify(int32_t /*Clone*/, char *Buf, int32_t *Len, const char *Separator,
                         LX_ADDR21_PARAMS(const char *, P)) {
  const char *parts[] = {LX_ADDR21_LIST(P)};
  std::string text = LxText(parts[18]);
  for (char &c : text)
    if (c == '|')
      c = LxText(Separator)[0];
  LxBufPut(Buf, Len, text);
  return LxBool(LxText(parts[20]) == "ok");
}

LX_EXPORT TLxBool CountryNameOfKod(int32_t /*Clone*/, const char *Code, char *Buf, int32_t *Len) {
  if (LxText(Code) != "643") {
    LxBufPut(Buf, Len, "scribble");
    return 0;
  }
  LxBufPut(Buf, Len, "РОССИЯ");
  return 1;
}

LX_EXPORT TLxBool CountryExecuteKod(int32_t /*Clone*/, const char * /*Caption*/, char *Code,
                                    int32_t *CodeLen, char *Name, int32_t *NameLen) {
  LxBufPut(Code, CodeLen, "643");
  LxBufPut(Name, NameLen, LxText(Name) + "->РОССИЯ");
  return 1;
}

LX_EXPORT TLxBool IsCardInGroup(int32_t /*Clone*/, const char *Ref, const char *Group) {
  return LxBool(CardOf(Ref) && LxText(Group) == "G");
}

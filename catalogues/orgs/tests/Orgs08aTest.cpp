// The built Orgs08a module, loaded through the wrapper the form plug-ins use and driven as
// they drive it: clones, activation, cards added and read back, numbering, updates, copies.
#include "catalogues/orgs/common/MainFields.h"
#include "catalogues/orgs/tests/OrgsFiles.h"
#include "framework/modules/DllOrgs08a.h"
#include "framework/storage/LxBase.h"
#include "platform/os/OsPath.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <chrono>
#include <cstring>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Entry points the wrapper does not name, in the shapes the module exports them with.
using TUpdateValue = TLxBool (*)(int32_t, const char *, const char *, const char *);
using TAddCard = TLxBool (*)(int32_t, const char *, const char *, const char *, const char *,
                             const char *, const char *, const char *, const char *, const char *,
                             char *, int32_t *);
using TUpdateU = TLxBool (*)(int32_t, const char *, const char *, const char *, const char *,
                             const char *);
using TUpdateF = TLxBool (*)(int32_t, const char *, const char *, const char *, const char *,
                             const char *, const char *);
using TCodeOfU = TLxBool (*)(int32_t, TLxBool, const char *, TLxBool, const char *, TLxBool,
                             const char *, TLxBool, const char *, char *, int32_t *);
using TCodeOfF = TLxBool (*)(int32_t, TLxBool, const char *, const char *, const char *, TLxBool,
                             const char *, TLxBool, const char *, char *, int32_t *);

std::string Ref(const std::string &code) { return "\\ \\" + code; }

// One card to add: group, then Тип, ЮН, ФФ, ФИ, ФО, ИНН, КПП, ОГРН.
struct TNewCard {
  // The order matters twice: the constants below fill the fields by position, and AddCard passes
  // them to the module in this same order.
  const char *Group, *Type, *UName, *FName, *FName1, *FName2, *INN, *KPP, *OGRN;
};
// The spaces around the name are there to be trimmed; the tests expect the stored ЮН and Н without
// them.
const TNewCard Legal = {"",           "0",         " ООО \"Ромашка\" ", "", "", "",
                        "7701234567", "770101001", "1027700000001"};
// A person who also carries an organisation name and a КПП, two values that must not reach the
// card while Type is a person's. Changing Type alone turns the same data into a legal entity's
// card.
const TNewCard Person = {
    "", "1", "Не то", "Иванов", "Иван", "Иванович", "500100732259", "12", "304500116000157"};

// Each test gets its own temporary folder and one activated clone, Orgs, on a card file that does
// not exist until the first card is added.
class TOrgs08aTest : public testing::Test {
protected:
  // The log folder has to exist before ActivationIsCounted points the module's log at it.
  TOrgs08aTest() { OsFolderCreate(Tmp / "log"); }

  // Loads the module for a wrapper and sets its clone up on File; no outside module is found.
  static void Bind(TDllOrgs08a &dll, const std::string &file) {
    // The candidates go in before LoadQuiet, which has to find the built module through them.
    dll.Candidates = {TreeFolder() + "Tolm/Dll/Orgs08a.dll"};
    // A failed assertion leaves only Bind, not the test that called it, so callers go on to check
    // Alarm or Clone themselves.
    ASSERT_TRUE(dll.LoadQuiet());
    // Bind stops short of activation: the file is named first and the caller then calls Alarm,
    // which works on that name.
    dll.FileMainLxBSet(file);
  }
  void SetUp() override {
    Bind(Orgs, Main);
    ASSERT_EQ(Orgs.Alarm(), 1);
  }
  void TearDown() override {
    // Nothing is retreated when the module did not load. A test that retreats Orgs itself may
    // still end here, since a Retreat without an Alarm does nothing and answers 1.
    if (Orgs.LoadCount())
      Orgs.Retreat();
  }

  // Gives the new card's code as text, or "не добавлена" when the module refuses, so one string
  // comparison checks both the answer and the code.
  static std::string AddCard(TDllOrgs08a &dll, const TNewCard &c) {
    auto add = dll.Entry<TAddCard>("AddCard");
    // ASSERT_TRUE cannot be used in a function that returns a value, hence the expectation here
    // and the separate return below it.
    EXPECT_TRUE(add);
    if (!add)
      return "";
    // The buffer comes in holding "нет", so a call that answers true without writing a code is
    // told apart from one that wrote it.
    TLxBuf buf("нет", 1024);
    if (!add(dll.Clone(), c.Group, c.Type, c.UName, c.FName, c.FName1, c.FName2, c.INN, c.KPP,
             c.OGRN, buf.Data(), buf.Len()))
      return "не добавлена";
    return buf.Counted();
  }
  static bool Update(TDllOrgs08a &dll, const std::string &code, const std::string &key,
                     const std::string &value) {
    // An empty value removes the field rather than storing it empty; an empty key or an absent
    // card makes the answer false.
    return dll.Entry<TUpdateValue>("UpdateValueOfCardField")(dll.Clone(), Ref(code).c_str(),
                                                             key.c_str(), value.c_str());
  }
  // A field by FindValueOfCardField; "нет" coming in, "ошибка" when the call answers false.
  static std::string Field(TDllOrgs08a &dll, const std::string &code, const std::string &key) {
    // Three results stay distinct: the field's value, "нет" when the card is found but lacks the
    // field, and "ошибка" when the call itself answers false.
    std::string value = "нет";
    if (!dll.FuncCloneStr2BufCall("FindValueOfCardField", Ref(code), key, value, 1024))
      return "ошибка";
    return value;
  }
  // Does for a getter named by its entry what Field does for a key, with the same "нет" and
  // "ошибка" results.
  static std::string Get(TDllOrgs08a &dll, const std::string &entry, const std::string &code) {
    std::string value = "нет";
    if (!dll.FuncCloneStrBufCall(entry, Ref(code), value, 1024))
      return "ошибка";
    return value;
  }

  // The order of these members counts: Main is built from Tmp, so Tmp is declared first, and Orgs,
  // declared last, is destroyed before the folder that holds its file.
  TTempFolder Tmp;
  const std::string Main = Tmp / "Firm.LXB";
  TDllOrgs08a Orgs;
};

TEST_F(TOrgs08aTest, VersionAndOlderEntries) {
  EXPECT_EQ(Orgs.VersionGet(), "20181005");
  for (const char *entry : {"MainLxBCreate", "MainLxBFree", "AppIconDefine", "LogPathSet"})
    EXPECT_TRUE(Orgs.ProcExists(entry)) << entry;
}

TEST_F(TOrgs08aTest, AddCardThenTheGettersGiveItBack) {
  ASSERT_EQ(AddCard(Orgs, Legal), "0");
  ASSERT_EQ(AddCard(Orgs, Person), "1");
  // With no names at all the card still gets a Н, the fixed text for cards added during import,
  // and no ЮН field.
  ASSERT_EQ(AddCard(Orgs, {"", "0", "", "", "", "", "", "", ""}), "2");

  // Trimmed values in the order of the card editor; the person loses the legal fields.
  EXPECT_THAT(FileRecords(Main),
              ElementsAre(DictionaryRecord(), "Г=  Н=Организации П=  В=4",
                          "К=0 Н=ООО \"Ромашка\" Тип=0 ЮН=ООО \"Ромашка\" ИНН=7701234567 "
                          "КПП=770101001 ОГРН=1027700000001 ДН=1 П= ",
                          "К=1 Н=Иванов Иван Иванович Тип=1 ФФ=Иванов ФИ=Иван ФО=Иванович "
                          "ИНН=500100732259 ОГРН=304500116000157 ДН=1 П= ",
                          "К=2 Н=Автодобавление при импорте документов Тип=0 ДН=1 П= "));

  // Each read starts from a buffer holding "нет", so the last two rows require a true answer with
  // the text untouched; a failed call would show "ошибка" instead.
  const struct {
    const char *Entry, *Code, *Value;
  } reads[] = {
      {"FindTypeOfCard", "0", "0"},
      {"FindUNameOfCard", "0", "ООО \"Ромашка\""},
      {"FindINNOfCard", "0", "7701234567"},
      {"FindKPPOfCard", "0", "770101001"},
      {"FindOGRNOfCard", "0", "1027700000001"},
      {"FindNumberOfCard", "0", "1"},
      {"FindTypeOfCard", "1", "1"},
      {"FindFNameOfCard", "1", "Иванов"},
      {"FindFName2OfCard", "1", "Иванович"},
      {"FindKPPOfCard", "1", "нет"}, // absent: the caller's text stays
      {"FindUNameOfCard", "1", "нет"},
  };
  for (const auto &r : reads)
    EXPECT_EQ(Get(Orgs, r.Entry, r.Code), r.Value) << r.Entry << " " << r.Code;

  // Both strings start non-empty and different from the expected names, so the checks below prove
  // that both were written.
  std::string group = "г", card = "к";
  ASSERT_TRUE(Orgs.FindNamesOfCard(Ref("1"), group, card, 1024));
  EXPECT_EQ(group, "Организации");
  EXPECT_EQ(card, "Иванов Иван Иванович");

  // The second text joins ИНН and КПП with " / " when the card has both; the person's card has no
  // КПП and gives the ИНН alone, without the separator.
  std::string name, inn;
  ASSERT_TRUE(Orgs.FuncCloneStrBuf2Call("FindNameINNOfCard", Ref("0"), name, 1024, inn, 1024));
  EXPECT_EQ(name, "ООО \"Ромашка\"");
  EXPECT_EQ(inn, "7701234567 / 770101001");
  ASSERT_TRUE(Orgs.FuncCloneStrBuf2Call("FindNameINNOfCard", Ref("1"), name, 1024, inn, 1024));
  EXPECT_EQ(name, "Иванов Иван Иванович");
  EXPECT_EQ(inn, "500100732259");

  // The wrapper's own composition over the getters.
  std::string firm;
  // This call takes the bare code "1", not a reference made by Ref.
  Orgs.FindFirmNameCapOfCard("1", firm);
  EXPECT_EQ(firm, "Иванов Иван Иванович");
}

// The type as the editor's face takes it: any whole number but 0 is a person, anything else
// a legal entity; the card keeps only its own holder's fields.
TEST_F(TOrgs08aTest, AddCardTakesEveryTypeButZeroAsAPerson) {
  // The source data is Person each time, so only Type decides which fields survive: "2" and "-1"
  // drop ЮН and КПП, while "" and "ФЛ" drop the three personal names and keep КПП=12.
  const struct {
    const char *Type;
    std::string Record;
  } cases[] = {
      {"2", "Н=Иванов Иван Иванович Тип=1 ФФ=Иванов ФИ=Иван ФО=Иванович ИНН=500100732259 "
            "ОГРН=304500116000157 ДН=1 П= "},
      {"-1", "Н=Иванов Иван Иванович Тип=1 ФФ=Иванов ФИ=Иван ФО=Иванович ИНН=500100732259 "
             "ОГРН=304500116000157 ДН=1 П= "},
      {"", "Н=Не то Тип=0 ЮН=Не то ИНН=500100732259 КПП=12 ОГРН=304500116000157 ДН=1 П= "},
      {"ФЛ", "Н=Не то Тип=0 ЮН=Не то ИНН=500100732259 КПП=12 ОГРН=304500116000157 ДН=1 П= "},
  };
  // Codes run on from 0 in one file, so the case's position in the table is also the code expected
  // for its card.
  int code = 0;
  for (const auto &c : cases) {
    TNewCard card = Person;
    card.Type = c.Type;
    ASSERT_EQ(AddCard(Orgs, card), std::to_string(code)) << c.Type;
    // A new card is appended, so the last record is the one just added.
    EXPECT_EQ(FileRecords(Main).back(), "К=" + std::to_string(code) + " " + c.Record) << c.Type;
    ++code;
  }
}

TEST_F(TOrgs08aTest, AddCardInAGroupRaisesItsClaim) {
  ASSERT_EQ(AddCard(Orgs, Legal), "0");
  // A group another program wrote.
  TLxBase base;
  // The group is written straight through the storage engine while Orgs is active, so the module
  // has to notice a record it did not write.
  base.FileNameSet(Main);
  ASSERT_TRUE(base.BaseOpen());
  base.ItemsClear();
  base.ItemAdd("Г", "5");
  base.ItemAdd("Н", "Филиалы");
  base.ItemAdd("П", " ");
  ASSERT_TRUE(base.Append());
  // The file is closed again before the module is asked to add a card to it.
  ASSERT_TRUE(base.BaseClose());

  TNewCard inGroup = Legal;
  inGroup.Group = "5";
  // Codes are shared by the whole file, not counted per group: the first card in group 5 gets 1
  // because card 0 already exists in the root.
  ASSERT_EQ(AddCard(Orgs, inGroup), "1");
  // Record 3 is the group: the dictionary, the root group and card 0 come before it. It was
  // written without В, and adding one card gave it В=1.
  EXPECT_EQ(FileRecords(Main)[3], "Г=5 Н=Филиалы П=  В=1");
  EXPECT_TRUE(Orgs.IsCardInGroup("\\ \\5\\1", "5"));
  EXPECT_FALSE(Orgs.IsCardInGroup(Ref("0"), "5"));
  // A single space names the root group, as it does in the references.
  EXPECT_TRUE(Orgs.IsCardInGroup(Ref("0"), " "));
  std::string group, card;
  ASSERT_TRUE(Orgs.FindNamesOfCard("\\ \\5\\1", group, card, 1024));
  EXPECT_EQ(group, "Филиалы");
}

TEST_F(TOrgs08aTest, GettersOfAnAbsentCardLeaveTheBuffer) {
  ASSERT_EQ(AddCard(Orgs, Legal), "0");
  // The macro turns each listed getter into its name followed by a comma, which is why
  // FindNumberOfCard can simply follow as the last element.
  std::vector<std::string> entries = {
#define ORGS_NAME(Name, Key) #Name,
      ORGS_KEY_GETTERS(ORGS_NAME)
#undef ORGS_NAME
          "FindNumberOfCard"};
  // This is 71 names from the list and FindNumberOfCard. A getter added to or dropped from the
  // list needs this number changed too.
  ASSERT_EQ(entries.size(), 72u);
  for (const std::string &entry : entries) {
    auto get = Orgs.Entry<TLxFuncCloneStrBuf>(entry);
    ASSERT_TRUE(get) << entry;
    // Three ways to name no card: a code that is not in the file, a reference without a code, and
    // an empty string.
    for (const char *ref : {"\\ \\99", "\\ \\", ""}) {
      // The literals rely on one byte for each Cyrillic letter: four letters and the terminator
      // take 5 of the 8 bytes. In UTF-8 the same text would need 9 and would not compile.
      char buf[8] = "было";
      // The length goes in as the capacity without the terminator, 7 of 8 bytes, and must come
      // back unchanged when the call fails.
      int32_t len = 7;
      EXPECT_FALSE(get(Orgs.Clone(), ref, buf, &len)) << entry << " " << ref;
      EXPECT_STREQ(buf, "было") << entry;
      EXPECT_EQ(len, 7) << entry;
    }
  }
  char group[8] = "г", card[8] = "к", parts[21][8] = {};
  int32_t groupLen = 7, cardLen = 7, lens[21];
  EXPECT_FALSE(Orgs.Entry<TLxFuncCloneStrBuf2>("FindNamesOfCard")(Orgs.Clone(), "", group,
                                                                  &groupLen, card, &cardLen));
  EXPECT_STREQ(group, "г");
  EXPECT_EQ(groupLen, 7);
  for (int i = 0; i < 21; ++i) {
    std::strcpy(parts[i], "было");
    lens[i] = 7;
  }
  auto addr = Orgs.Entry<TLxFuncARusOfG>("FindARusOfG");
// Each of the 21 address parts is passed as a pair, its text and its length, so the macro writes
// both arguments from one index.
#define ORGS_PART(i) parts[i], &lens[i]
  EXPECT_FALSE(addr(Orgs.Clone(), "\\ \\99", ORGS_PART(0), ORGS_PART(1), ORGS_PART(2), ORGS_PART(3),
                    ORGS_PART(4), ORGS_PART(5), ORGS_PART(6), ORGS_PART(7), ORGS_PART(8),
                    ORGS_PART(9), ORGS_PART(10), ORGS_PART(11), ORGS_PART(12), ORGS_PART(13),
                    ORGS_PART(14), ORGS_PART(15), ORGS_PART(16), ORGS_PART(17), ORGS_PART(18),
                    ORGS_PART(19), ORGS_PART(20)));
#undef ORGS_PART
  for (int i = 0; i < 21; ++i)
    EXPECT_STREQ(parts[i], "было");
  EXPECT_EQ(Field(Orgs, "99", "ЮН"), "ошибка");

  // A field the card lacks keeps the caller's text; a short capacity cuts the value.
  EXPECT_EQ(Get(Orgs, "FindRNIPOfCard", "0"), "нет");
  std::string cut = "";
  // Capacity 3 leaves room for three one-byte letters, so ООО "Ромашка" comes back as ООО and the
  // call still answers true.
  ASSERT_TRUE(Orgs.FuncCloneStrBufCall("FindUNameOfCard", Ref("0"), cut, 3));
  EXPECT_EQ(cut, "ООО");
}

TEST_F(TOrgs08aTest, EveryGetterReadsItsField) {
  ASSERT_EQ(AddCard(Orgs, Legal), "0");
  // Keys as another program writes them, spelled here once more.
  for (const auto &[key, value] :
       std::vector<std::pair<std::string, std::string>>{{"ПФН", "112-233-445 95"},
                                                        {"OKPO", "12345678"},
                                                        {"ПфDoc", "Паспорт"},
                                                        {"ПрпФ", "Иванова"},
                                                        {"ЕНВДКПП", "770201001"},
                                                        {"Фс3", "03"}})
    ASSERT_TRUE(Update(Orgs, "0", key, value));
  // Two entries read one key: this getter and FindPFNOfCard both return ПФН.
  EXPECT_EQ(Get(Orgs, "FindSNILSOfCard", "0"), "112-233-445 95");
  EXPECT_EQ(Get(Orgs, "FindPFNOfCard", "0"), "112-233-445 95");
  EXPECT_EQ(Get(Orgs, "FindOKPOOfCard", "0"), "12345678");
  EXPECT_EQ(Get(Orgs, "FindAgPFRDocOfG", "0"), "Паспорт");
  EXPECT_EQ(Get(Orgs, "FindRodpName0OfCard", "0"), "Иванова");
  EXPECT_EQ(Get(Orgs, "FindENVDKPPOfCard", "0"), "770201001");
  EXPECT_EQ(Get(Orgs, "FindFSSshifr3OfCard", "0"), "03");

  // Every getter of the dictionary, over a value of its own key.
#define ORGS_CHECK(Name, Key)                                                                      \
  ASSERT_TRUE(Update(Orgs, "0", Key, std::string("значение ") + Key));                             \
  EXPECT_EQ(Get(Orgs, #Name, "0"), std::string("значение ") + Key) << #Name;
  // The value written contains its own key, so a getter that read a different field would return a
  // text naming that field and fail the comparison.
  ORGS_KEY_GETTERS(ORGS_CHECK)
#undef ORGS_CHECK

  TAddressParts parts;
  // The part number is put in the value, so a part returned in the wrong place shows at once.
  for (size_t i = 0; i < parts.size(); ++i)
    ASSERT_TRUE(Update(Orgs, "0", AddressPartKeys[i], "часть " + std::to_string(i)));
  // The empty value removes the field of part 19, which the check below expects to come back empty
  // while its neighbours keep theirs.
  ASSERT_TRUE(Update(Orgs, "0", "РО", ""));
  ASSERT_TRUE(Orgs.FindARusOfG("0", parts));
  EXPECT_EQ(parts[0], "часть 0");
  EXPECT_EQ(parts[19], ""); // an absent part is empty, not the caller's text
  EXPECT_EQ(parts[20], "часть 20");
}

TEST_F(TOrgs08aTest, UpdateValueOfCardField) {
  ASSERT_EQ(AddCard(Orgs, Legal), "0");
  EXPECT_TRUE(Update(Orgs, "0", "ОКТМО", "45380000"));
  EXPECT_EQ(Field(Orgs, "0", "ОКТМО"), "45380000");
  EXPECT_TRUE(Update(Orgs, "0", "ОКТМО", "")); // removes the field
  EXPECT_EQ(Field(Orgs, "0", "ОКТМО"), "нет");
  EXPECT_FALSE(Update(Orgs, "99", "ОКТМО", "1"));
  EXPECT_FALSE(Orgs.Entry<TUpdateValue>("UpdateValueOfCardField")(Orgs.Clone(), "", "ЮН", "x"));
  // A field without a name is refused and the card keeps all of its fields.
  EXPECT_FALSE(Update(Orgs, "0", "", "x"));
  EXPECT_EQ(Field(Orgs, "0", "ОГРН"), "1027700000001");

  // Seen by another clone on the same file, through the file's stamp.
  TDllOrgs08a other;
  Bind(other, Main);
  ASSERT_EQ(other.Alarm(), 1);
  // Reading before the change makes the later check meaningful: the same clone has already seen
  // the old ИНН and must now give the new one.
  EXPECT_EQ(Field(other, "0", "ИНН"), "7701234567");
  // Without the pause both writes could fall in one millisecond and leave equal stamps, and the
  // other clone would have no sign of the change.
  std::this_thread::sleep_for(std::chrono::milliseconds(2)); // stamps count milliseconds
  EXPECT_TRUE(Update(Orgs, "0", "ИНН", "7701234568"));
  EXPECT_EQ(Field(other, "0", "ИНН"), "7701234568");
  // TearDown retreats only Orgs, so a second clone has to be retreated by the test that activated
  // it.
  other.Retreat();
}

TEST_F(TOrgs08aTest, ParamSetChoosesTheNumberingField) {
  ASSERT_EQ(AddCard(Orgs, Legal), "0");
  for (const char *key : {"ДН2", "ДН7", "ДН3"})
    ASSERT_TRUE(Update(Orgs, "0", key, std::string("номер ") + key));
  // The cases share one clone and must run in this order: "-N:" and "/X:1 a" expect ДН7 only
  // because the line before them chose 7.
  const struct {
    const char *Line, *Number;
  } cases[] = {
      {"-N:2", "номер ДН2"},
      {"/n:7 -X:1", "номер ДН7"},
      {"-N:", "номер ДН7"},       // three characters alone change nothing
      {"/X:1 a", "номер ДН7"},    // no numbering word: the suffix stays
      {"-N:1 /N:3", "номер ДН3"}, // the last word wins
      {"", "1"},                  // an empty line: ДН
      {"-N:5", "нет"},            // the card has no ДН5
  };
  for (const auto &c : cases) {
    Orgs.CloneParamSet(c.Line);
    std::string line;
    Orgs.CloneParamGet(line, 1024);
    // The line is given back exactly as set, even when nothing in it changed the numbering.
    EXPECT_EQ(line, c.Line);
    EXPECT_EQ(Get(Orgs, "FindNumberOfCard", "0"), c.Number) << c.Line;
  }
  // The last case left the suffix at 5, so the number goes to ДН5, a field the card did not have,
  // and ДН keeps its 1.
  ASSERT_TRUE(Orgs.UpdateNumberOfCard(Ref("0"), "17"));
  EXPECT_EQ(Field(Orgs, "0", "ДН5"), "17");
  EXPECT_EQ(Field(Orgs, "0", "ДН"), "1");
  // A new card starts its numbering in the clone's field.
  EXPECT_EQ(AddCard(Orgs, Person), "1");
  EXPECT_EQ(Field(Orgs, "1", "ДН5"), "1");
  EXPECT_EQ(Field(Orgs, "1", "ДН"), "нет");
}

TEST_F(TOrgs08aTest, CardCopyToFileWritesOneCard) {
  ASSERT_EQ(AddCard(Orgs, Legal), "0");
  ASSERT_EQ(AddCard(Orgs, Person), "1");
  ASSERT_TRUE(Update(Orgs, "1", "РГН", "Москва"));
  const std::string copy = Tmp / "Firm copy.LXB";
  // Card 1 lies in the root, yet a reference through group 5 still finds it: the copy is chosen by
  // the card's code.
  ASSERT_TRUE(Orgs.CardCopyToFile("\\ \\5\\1", copy));
  const std::vector<std::string> records = FileRecords(Main);
  // Record 3 of the catalogue is card 1, after the dictionary, the root group and card 0. The copy
  // holds that one card unchanged, under a root group of its own.
  EXPECT_THAT(FileRecords(copy), ElementsAre(DictionaryRecord(), RootGroup, records[3]));
  EXPECT_FALSE(OsFileExists(Tmp / "Firm copy.LXi"));

  // Another card replaces the copy.
  ASSERT_TRUE(Orgs.CardCopyToFile(Ref("0"), copy));
  EXPECT_THAT(FileRecords(copy), ElementsAre(DictionaryRecord(), RootGroup, records[2]));

  // Without the card, or onto the catalogue's own file, nothing is replaced.
  const std::string before = FileBytes(copy);
  EXPECT_FALSE(Orgs.CardCopyToFile(Ref("99"), copy));
  EXPECT_FALSE(Orgs.CardCopyToFile(Ref(""), copy));
  EXPECT_EQ(FileBytes(copy), before);
  // The target is the file the card is read from, so replacing it would leave one card of the two;
  // the call must refuse.
  EXPECT_FALSE(Orgs.CardCopyToFile(Ref("0"), Main));
  EXPECT_EQ(FileRecords(Main), records);
}

TEST_F(TOrgs08aTest, UpdatesAndFindersByValues) {
  ASSERT_EQ(AddCard(Orgs, Legal), "0");
  ASSERT_EQ(AddCard(Orgs, Person), "1");
  auto codeOfU = Orgs.Entry<TCodeOfU>("FindCodeOfUValues");
  auto codeOfF = Orgs.Entry<TCodeOfF>("FindCodeOfFValues");
  TLxBuf buf("было", 1024);
  // Each flag says whether the value after it takes part in the search. Here ИНН and ОГРН do, and
  // the name and КПП are left out.
  EXPECT_TRUE(codeOfU(Orgs.Clone(), 0, "", 1, "7701234567", 0, "", 1, "1027700000001", buf.Data(),
                      buf.Len()));
  EXPECT_EQ(buf.Counted(), "0");
  TLxBuf none("было", 1024);
  // The name must match as a whole: "ООО" only begins the stored one, so nothing is found, and the
  // text and length stay as they were.
  EXPECT_FALSE(codeOfU(Orgs.Clone(), 1, "ООО", 0, "", 0, "", 0, "", none.Data(), none.Len()));
  EXPECT_EQ(none.Text(), "было");
  EXPECT_EQ(*none.Len(), 1024);
  TLxBuf person("было", 1024);
  // One flag covers all three parts of the person's name, where the search for a legal entity has
  // a flag for each value.
  EXPECT_TRUE(codeOfF(Orgs.Clone(), 1, "Иванов", "Иван", "Иванович", 0, "", 0, "", person.Data(),
                      person.Len()));
  EXPECT_EQ(person.Counted(), "1");

  // The person becomes a legal entity and keeps the names; the legal entity a person.
  EXPECT_TRUE(Orgs.Entry<TUpdateU>("UpdateUValuesOfCard")(Orgs.Clone(), Ref("1").c_str(),
                                                          "ИП Иванов", "500100732259", "", ""));
  EXPECT_EQ(Field(Orgs, "1", "Тип"), "0");
  EXPECT_EQ(Field(Orgs, "1", "ЮН"), "ИП Иванов");
  // The empty ОГРН in the call removed the field, while ФФ, which this entry takes no value for,
  // was left alone.
  EXPECT_EQ(Field(Orgs, "1", "ОГРН"), "нет");
  EXPECT_EQ(Field(Orgs, "1", "ФФ"), "Иванов");
  EXPECT_TRUE(Orgs.Entry<TUpdateF>("UpdateFValuesOfCard")(Orgs.Clone(), Ref("0").c_str(), "Петров",
                                                          "Пётр", "", "7701234567", ""));
  EXPECT_EQ(Field(Orgs, "0", "Тип"), "1");
  EXPECT_EQ(Field(Orgs, "0", "ФИ"), "Пётр");
  // The person's update has no КПП argument, so the legal entity's КПП remains on the card.
  EXPECT_EQ(Field(Orgs, "0", "КПП"), "770101001");
  EXPECT_FALSE(Orgs.Entry<TUpdateU>("UpdateUValuesOfCard")(Orgs.Clone(), Ref("99").c_str(), "x", "",
                                                           "", ""));
}

TEST_F(TOrgs08aTest, TwoClonesAtOnce) {
  TDllOrgs08a other;
  Bind(other, Tmp / "Other.LXB");
  // Clone numbers are handed out from 0 in the order of binding; the fixture's clone came first.
  EXPECT_EQ(Orgs.Clone(), 0);
  EXPECT_EQ(other.Clone(), 1);
  ASSERT_EQ(other.Alarm(), 1);
  ASSERT_EQ(AddCard(Orgs, Legal), "0");
  // Each clone numbers the cards of its own file, so both first cards get code 0.
  ASSERT_EQ(AddCard(other, Person), "0");
  EXPECT_EQ(Get(Orgs, "FindTypeOfCard", "0"), "0");
  EXPECT_EQ(Get(other, "FindTypeOfCard", "0"), "1");

  // The parameter line belongs to one clone: other now numbers in ДН2, and Orgs goes on using ДН.
  other.CloneParamSet("-N:2");
  ASSERT_TRUE(other.UpdateNumberOfCard(Ref("0"), "5"));
  ASSERT_TRUE(Orgs.UpdateNumberOfCard(Ref("0"), "9"));
  EXPECT_EQ(Field(other, "0", "ДН2"), "5");
  EXPECT_EQ(Field(Orgs, "0", "ДН"), "9");

  // One clone's retreat leaves the other active.
  EXPECT_EQ(other.Retreat(), 1);
  EXPECT_EQ(Get(other, "FindTypeOfCard", "0"), "ошибка");
  EXPECT_EQ(Get(Orgs, "FindTypeOfCard", "0"), "0");
}

TEST_F(TOrgs08aTest, ActivationIsCounted) {
  // Undoes the fixture's activation, so that the log and the path for outside modules are set
  // before the first Alarm counted here.
  Orgs.Retreat();
  Orgs.LogPathSet(Tmp / "log/");
  Orgs.LogLevelSet(20);
  Orgs.LogDefine();
  Orgs.LogEnable();
  Orgs.PathSysDllSet(TreeFolder() + "SysDll/");
  ASSERT_EQ(AddCard(Orgs, Legal), "не добавлена"); // no store before the first Alarm

  EXPECT_EQ(Orgs.Alarm(), 1);
  EXPECT_EQ(Orgs.Alarm(), 1);
  ASSERT_EQ(AddCard(Orgs, Legal), "0");
  EXPECT_EQ(Orgs.Retreat(), 1);
  EXPECT_EQ(Get(Orgs, "FindTypeOfCard", "0"), "0"); // the store outlives the inner Retreat
  EXPECT_EQ(Orgs.Retreat(), 1);
  EXPECT_EQ(Get(Orgs, "FindTypeOfCard", "0"), "ошибка");
  EXPECT_EQ(Orgs.Retreat(), 1); // without an Alarm: nothing
  auto retreat = Orgs.Entry<TLxFuncClone>("Retreat");
  ASSERT_TRUE(retreat);
  EXPECT_EQ(retreat(99), 1);  // an instance never taken: nothing either
  // Brings the count back to 1, so that the Retreat in TearDown has an Alarm to answer.
  EXPECT_EQ(Orgs.Alarm(), 1); // for the fixture's Retreat
  Orgs.LogDisable();

  std::string log;
  // All files of the folder are joined, so the checks do not depend on how the log names its
  // files.
  for (const auto &name : OsFolderList(Tmp / "log", false, true))
    log += FileBytes(Tmp / "log/" + name);
  for (const char *line :
       {"Orgs08a: (11) Alarm(0)...", "Orgs08a: (10) Alarm(0)=True AlarmCount(0)=1",
        "Orgs08a: (10) Alarm(0)=True AlarmCount(0)=2",
        "Orgs08a: (10) Retreat(0)=True AlarmCount(0)=1",
        "Orgs08a: (10) Retreat(0)=True AlarmCount(0)=0",
        "Orgs08a: (10) Retreat(99)=True AlarmCount(99)=0"})
    EXPECT_THAT(log, HasSubstr(line));
  // The first Alarm binds the outside modules quietly, the last Retreat lets them go.
  for (const char *module : {"AddrDir08a", "RefBooks10a"}) {
    const std::string path = TreeFolder() + "SysDll/" + module + ".dll";
    // The outside modules are optional here. The log names them with .dll, but the file looked for
    // on disk is the .so, and a module without one is skipped.
    if (!OsFileExists(TreeFolder() + "SysDll/" + module + ".so"))
      continue;
    EXPECT_THAT(log, HasSubstr("LxDll: " + path + " загружен (1)"));
    EXPECT_THAT(log, HasSubstr("LxDll: " + path + " выгружен (1)"));
  }
}

TEST_F(TOrgs08aTest, CloneSlotsAreReusedAndUnknownOnesRefused) {
  // Set on slot 0 before the other clones come and go; the last check of the test expects it
  // untouched by them.
  Orgs.CloneParamSet("-N:4");
  {
    // The inner scope ends the life of third, which gives slot 1 back before the loop below tries
    // that index.
    TDllOrgs08a second, third;
    Bind(second, Main);
    EXPECT_EQ(second.Clone(), 1);
    second.Unload(); // frees slot 1
    Bind(third, Main);
    EXPECT_EQ(third.Clone(), 1);
    std::string line = "было";
    third.CloneParamGet(line, 1024);
    EXPECT_EQ(line, ""); // a taken slot starts afresh
  }
  // Index 1 was given back, 57 never handed out.
  for (int32_t clone : {1, 57, -1}) {
    // Activation answers 0 for an index that is not handed out, whether it was freed, never used
    // or negative.
    EXPECT_EQ(Orgs.Entry<TLxFuncClone>("Alarm")(clone), 0);
    // A Retreat without an Alarm does nothing and answers 1.
    EXPECT_EQ(Orgs.Entry<TLxFuncClone>("Retreat")(clone), 1);
    char buf[8] = "было";
    int32_t len = 7;
    EXPECT_FALSE(Orgs.Entry<TLxFuncCloneStrBuf>("FindTypeOfCard")(clone, "\\ \\0", buf, &len));
    EXPECT_FALSE(Orgs.Entry<TLxFuncCloneStrBuf>("ExecuteCard")(clone, "", buf, &len));
    Orgs.Entry<TLxProcCloneBuf>("ParamGet")(clone, buf, &len);
    EXPECT_STREQ(buf, "было");
    EXPECT_EQ(len, 7);
  }
  std::string line;
  Orgs.CloneParamGet(line, 1024);
  EXPECT_EQ(line, "-N:4");
}

TEST_F(TOrgs08aTest, ExecuteCardCancelledGivesTheReferenceBack) {
  // The module's own buffer rule: the reference goes back whatever the answer.
  TScriptedUser::Get().Reset();
  // One answer is queued for each of the two ExecuteCard calls below.
  TScriptedUser::Get().Answer(mrCancel).Answer(mrCancel);
  auto execute = Orgs.Entry<TLxFuncCloneStrBuf>("ExecuteCard");
  TLxBuf empty("", 1024);
  EXPECT_FALSE(execute(Orgs.Clone(), "", empty.Data(), empty.Len()));
  EXPECT_EQ(empty.Counted(), "\\ \\");
  TLxBuf chosen("\\ \\5\\12", 1024);
  EXPECT_FALSE(execute(Orgs.Clone(), "Организации", chosen.Data(), chosen.Len()));
  EXPECT_EQ(chosen.Counted(), "\\ \\5\\12");
}

TEST_F(TOrgs08aTest, CardFileNameSplit) {
  // The folder's name has a dot and the file's has none, so an extension must be looked for only
  // after the last slash.
  OsFolderCreate(Tmp / "a.b");
  // The clone is already active on Main; it is retreated so that the next Alarm takes the new file
  // name.
  Orgs.Retreat();
  Orgs.FileMainLxBSet(Tmp / "a.b/Base");
  ASSERT_EQ(Orgs.Alarm(), 1);
  ASSERT_EQ(AddCard(Orgs, Legal), "0");
  EXPECT_TRUE(OsFileExists(Tmp / "a.b/Base"));
  EXPECT_FALSE(OsFileExists(Tmp / "a.b/Base."));
  // SetUp activated the clone on Main, but activation alone creates no card file; the first added
  // card does.
  EXPECT_FALSE(OsFileExists(Main));
}

} // namespace

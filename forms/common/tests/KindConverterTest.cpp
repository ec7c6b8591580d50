/*
 * Converts documents from one kind to another over real record files in temporary folders, then
 * compares the records, the raw bytes, the boxes shown and any working copy left behind. The
 * tables built here say which kinds are offered and what belongs to a From/To pair: steps,
 * confirmations, notices and the recalculation mark. A typical test makes a file, queues the
 * user's answers, calls VeveChange and reads the file again. The answers must be queued first,
 * since the boxes come up during the call. The fixture holds the file paths and the scripted
 * prompt that the tests share.
 */
#include "forms/common/KindConverter.h"

#include "framework/output/HeadVar.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace {

const TKindBox OkvedNotice{"Внимание!", "Продолжить",
                           "\rПроверьте правильность заполнения ОКВЭД!\r"};
const TKindBox Section3Notice{"Внимание!", "Продолжить",
                              "\rПроверьте правильность заполнения Раздела 3!\r"};
const TKindBox CheckNotice{"Внимание!", "Продолжить",
                           "\rНекоторые поля требуют проверки и уточнения!\r"};
const TKindBox AddressNotice{"Внимание!", "Продолжить",
                             "\rНекоторые поля требуют проверки и уточнения!\r\rАДРЕСНЫЕ поля "
                             "ПУСТЫ\r(нет даных для восстановления)!\r"};
// A TKindAsk has two buttons and goes into a pair's Confirm list, where the answer decides whether
// the change goes on; a TKindBox has a single button and only informs.
const TKindAsk IrreversibleAsk{"Внимание!", "Выполнить", "Отменить",
                               "\rИзменение \"Вида документа\" НЕОБРАТИМО!\r"};

// A declaration edition: its card "Основные" is converted.
TKindTable DeclTable() {
  // KindRemoveFirst takes away one item per key, so a key stored twice keeps its second item.
  // KindRemove would take both.
  const TKindStep cashRegisters = KindRemoveFirst({"П3_ККТ", "П3_ККТ1", "П3_ККТ2", "П3_ККТ3"});
  TKindTable table;
  // Lists and Pairs are separate: Lists is what VeveChangePossible offers, in this order, and
  // Pairs is what VeveChange carries out. ImputedDecl16a is only a target here and has no list of
  // its own.
  table.Lists = {{"ImputedDecl17a", {"ImputedDecl18a", "ImputedDecl16a"}},
                 {"ImputedDecl18a", {"ImputedDecl17a"}}};
  // A pair without Scope and FileName works on the card "Основные" of the main file. The first
  // pair has no steps, so it only adds the recalculation mark and shows its notice.
  table.Pairs = {
      {.From = "ImputedDecl17a", .To = "ImputedDecl16a", .Recalc = true, .Notices = {OkvedNotice}},
      {.From = "ImputedDecl17a",
       .To = "ImputedDecl18a",
       .Steps = {cashRegisters},
       .Recalc = true,
       .Notices = {Section3Notice}},
      {.From = "ImputedDecl18a",
       .To = "ImputedDecl17a",
       .Steps = {cashRegisters},
       .Recalc = true,
       .Notices = {Section3Notice}},
  };
  return table;
}

// A certificates edition: every record of People.LXB is converted.
TKindTable CertTable() {
  TKindTable table;
  table.Lists = {{"IncomeCert15a", {"IncomeCert17a", "IncomeCert13a"}},
                 {"IncomeCert17a", {"IncomeCert15a"}}};
  // Brings the sign back to the values of the older kind: 3 becomes 1, 4 becomes 2, and 5 or more
  // is emptied, which removes the field; 1 and 2 stay. The value is trimmed first, so " 3" is also
  // taken as 3.
  auto signBack = KindEdit([](TLxBInfo &card) {
    std::string sign = StrTrim(card.FieldGet("ФPr", ""));
    if (sign == "3" || sign == "4")
      card.FieldSet("ФPr", sign == "3" ? "1" : "2");
    else if (IntOfStr(sign) >= 5)
      card.FieldSet("ФPr", "");
    return true;
  });
  // The pairs differ on purpose: the first fails when the file holds no data record (NeedsRecord),
  // the second asks before it changes anything, and the third runs two steps on each record, Nk
  // first and then the sign.
  table.Pairs = {
      {.From = "IncomeCert15a",
       .To = "IncomeCert13a",
       .Scope = TKindScope::EveryRecord,
       .FileName = "People.LXB",
       .Steps = {KindRemove({"Nk", "ЖИНН"})},
       .NeedsRecord = true,
       .Notices = {CheckNotice}},
      {.From = "IncomeCert15a",
       .To = "IncomeCert17a",
       .Scope = TKindScope::EveryRecord,
       .FileName = "People.LXB",
       .Confirm = {IrreversibleAsk},
       .Steps = {KindSet({"Nk"}, "00")},
       .Notices = {CheckNotice}},
      {.From = "IncomeCert17a",
       .To = "IncomeCert15a",
       .Scope = TKindScope::EveryRecord,
       .FileName = "People.LXB",
       .Steps = {KindSet({"Nk"}, "00"), signBack},
       .Notices = {AddressNotice}},
  };
  return table;
}

// An edition whose kinds change without conversion.
TKindTable KindOnlyTable() {
  TKindTable table;
  table.Lists = {{"FssCalc11a", {"FssCalc12a"}}, {"FssCalc12a", {"FssCalc11a"}}};
  // KindOnly answers true and leaves the file alone, Refuse shows its box and answers false, and
  // the last pair lets the confirmation decide. That last pair has no entry in Lists: VeveChange
  // looks at Pairs alone, so a change can be carried out without having been offered.
  table.Pairs = {
      {.From = "FssCalc11a",
       .To = "FssCalc12a",
       .Work = TKindWork::KindOnly,
       .Notices = {{"Сообщение", "Продолжить",
                    "\rДанные не были преобразованы,\rно \"Вид документа\" изменен.\r\rПроверьте "
                    "правильность заполнения документа!\r"}}},
      {.From = "FssCalc12a",
       .To = "FssCalc11a",
       .Work = TKindWork::Refuse,
       .Notices = {{"Сообщение", "Отмена", "\rВременно отключено.\r"}}},
      {.From = "IncomeCert11a",
       .To = "IncomeCert10a",
       .Work = TKindWork::KindOnly,
       .Confirm =
           {{"Внимание!", "Выполнить", "Отменить",
             "\rПреобразование будет выполнено\rс потерей сумм доходов, вычетов, налогов!\r"}}},
  };
  return table;
}

// Both Box overloads give "caption|button|text", so a box that was shown can be compared directly
// with one from a table. The second button of a confirmation is not part of it and has to be
// checked separately.
std::string Box(const TPromptCall &call) {
  return call.Caption + "|" + call.Button1 + "|" + call.Text;
}
std::string Box(const TKindBox &box) { return box.Caption + "|" + box.Button + "|" + box.Text; }

// Doc must be declared before Main and People, because members are initialised in order of
// declaration and both paths are built from it. The paths are not const: some tests point them at
// another folder or name.
struct TKindConverterTest : ::testing::Test {
  TTempFolder Doc;
  std::string Main = Doc / "Main.LXB";
  std::string People = Doc / "People.LXB";
  TScriptedPrompt User;

  // The lambda reads Main when the converter calls it, not when it is made, so the path in force
  // at the conversion counts. It captures this, so a converter must not outlive the fixture.
  TKindConverter Converter(TKindTable table) {
    return TKindConverter(std::move(table), [this] { return Main; });
  }
  // A record file: the dictionary record, then the records.
  void FileMake(const std::string &name, std::vector<TItems> records) {
    // The dictionary record goes in front of the data records. RecordsDump leaves it out unless
    // its second argument is true.
    records.insert(records.begin(), TItems{{"К", "Код"}, {"Nk", "Номер корректировки"}});
    RecordsAppend(name, records);
  }
  // The card "Другие" stands before the main one and shares the key П3_ККТ with it, so a step
  // applied to the wrong card shows up as a changed 100.
  void DeclMake(const TItems &main) {
    FileMake(Main, {{{"К", "Другие"}, {"П3_ККТ", "100"}}, main});
  }
  // Confirmations, notices and the engine's own retry boxes all land in User.Calls, so the result
  // gives them in the order they were shown.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> out;
    for (const TPromptCall &call : User.Calls)
      out.push_back(Box(call));
    return out;
  }
  // Asks the converter itself for the name of its working copy, so the check follows any change of
  // that naming.
  bool CopyLeft(const std::string &name) const {
    return OsFileExists(TKindConverter::CopyNameOf(name));
  }
};

TEST_F(TKindConverterTest, KindsOffered) {
  struct TCase {
    TKindTable Table;
    std::string Kind, Separator;
    std::optional<std::string> List;
  };
  // An empty optional means that nothing is offered and the caller's string is left as it was.
  // Kinds are matched with their letter case, so "imputeddecl17a" finds nothing, and the separator
  // stands only between kinds, never at the end.
  const TCase cases[] = {
      {DeclTable(), "ImputedDecl17a", "\r", "ImputedDecl18a\rImputedDecl16a"},
      {DeclTable(), "ImputedDecl18a", "\r", "ImputedDecl17a"},
      {DeclTable(), "ImputedDecl17a", "|", "ImputedDecl18a|ImputedDecl16a"},
      {DeclTable(), "ImputedDecl16a", "\r", std::nullopt},
      {DeclTable(), "imputeddecl17a", "\r", std::nullopt},
      {DeclTable(), "", "\r", std::nullopt},
      {CertTable(), "IncomeCert15a", "\r", "IncomeCert17a\rIncomeCert13a"},
      {KindOnlyTable(), "FssCalc12a", "\r", "FssCalc11a"},
      {TKindTable{}, "FssCalc12a", "\r", std::nullopt},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Kind);
    // Starting from a marker text tells a list left alone from one that was cleared.
    std::string list = "untouched";
    bool offered = Converter(c.Table).VeveChangePossible(c.Kind, c.Separator, list);
    EXPECT_EQ(offered, c.List.has_value());
    EXPECT_EQ(list, c.List.value_or("untouched"));
  }
  EXPECT_TRUE(User.Calls.empty());
}

TEST(KindKeys, GridRowByRow) {
  // A key is prefix, row number, middle part and column: "T4s" + 1 + "c" + "3" gives T4s1c3. The
  // columns run within a row before the next row starts.
  EXPECT_EQ(KindKeyGrid("T4s", KindNumbers(1, 2), "c", {"3", "4"}),
            (std::vector<std::string>{"T4s1c3", "T4s1c4", "T4s2c3", "T4s2c4"}));
  // Equal bounds give one row, while reversed bounds below give none instead of counting down.
  EXPECT_EQ(KindKeyGrid("R2S", KindNumbers(213, 213), "", {"K3", "K3b"}),
            (std::vector<std::string>{"R2S213K3", "R2S213K3b"}));
  EXPECT_TRUE(KindNumbers(3, 2).empty());
}

// Each step changes the card "Основные" only; the other card with the same keys stays.
TEST_F(TKindConverterTest, StepsChangeTheMainCard) {
  struct TCase {
    const char *Name;
    TKindStep Step;
    std::string After;
  };
  // Items of one name are stored together.
  const TItems card{{"К", "Основные"}, {"A", "1"}, {"A", "3"}, {"B", "2"}, {"C", " 4 "}};
  // KindMove takes {to, from} and copies without deleting the source: B gets " 4 " and C keeps it.
  // An absent source empties the target, so {"A", "Z"} drops the first A and leaves A=3.
  // KindRename takes the opposite order, {from, to}, moves every item (N=1 and N=3) and clears the
  // target first, so B vanishes though there is no Z. KindRowMove adds each suffix to both names;
  // AX is absent, so no NX appears. Setting a field to an empty text removes it, and a new field
  // goes to the end.
  const TCase cases[] = {
      {"remove every item", KindRemove({"A", "Z"}), "К=Основные B=2 C= 4 "},
      {"remove the first", KindRemoveFirst({"A"}), "К=Основные A=3 B=2 C= 4 "},
      {"set", KindSet({"B", "N"}, "7"), "К=Основные A=1 A=3 B=7 C= 4  N=7"},
      {"set empty", KindSet({"B"}, ""), "К=Основные A=1 A=3 C= 4 "},
      {"move", KindMove({{"B", "C"}, {"N", "A"}, {"A", "Z"}}), "К=Основные A=3 B= 4  C= 4  N=1"},
      {"rename", KindRename({{"A", "N"}, {"Z", "B"}}), "К=Основные C= 4  N=1 N=3"},
      {"row move", KindRowMove("", "N", "A", {"", "X"}), "К=Основные A=1 A=3 B=2 C= 4  N=1"},
      {"edit", KindEdit([](TLxBInfo &r) {
         r.FieldSet("C", StrTrim(r.FieldGet("C", "")));
         return true;
       }),
       "К=Основные A=1 A=3 B=2 C=4"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TTempFolder doc;
    // Main must point into the new folder before DeclMake writes the file and before the converter
    // asks for the path.
    Main = doc / "Main.LXB";
    DeclMake(card);
    TKindTable table;
    // No notice, confirmation or recalculation is set, so the dump shows the work of the step
    // alone and no answer has to be queued.
    table.Pairs = {{.From = "K1", .To = "K2", .Steps = {c.Step}}};
    EXPECT_TRUE(Converter(table).VeveChange("K1", "K2"));
    EXPECT_EQ(RecordsDump(Main), (std::vector<std::string>{"К=Другие П3_ККТ=100", c.After}));
    EXPECT_FALSE(CopyLeft(Main));
  }
  EXPECT_TRUE(User.Calls.empty());
}

TEST_F(TKindConverterTest, CardConvertedWithRecalculationAndNotice) {
  DeclMake(
      {{"К", "Основные"}, {"П3_ККТ", "10"}, {"П3_ККТ1", "11"}, {"П2_%", "15"}, {"П3_ККТ1", "12"}});
  User.Answer(mrOK);
  EXPECT_TRUE(Converter(DeclTable()).VeveChange("ImputedDecl17a", "ImputedDecl18a"));
  // Of the two П3_ККТ1 items the first, 11, is removed and 12 stays. The recalculation mark is
  // added after the remaining fields.
  EXPECT_EQ(RecordsDump(Main),
            (std::vector<std::string>{"К=Другие П3_ККТ=100",
                                      "К=Основные П2_%=15 П3_ККТ1=12 ~ПЕРЕРАСЧЕТ!=1"}));
  EXPECT_EQ(Boxes(), std::vector<std::string>{Box(Section3Notice)});
  EXPECT_FALSE(CopyLeft(Main));

  // The copy keeps the file's slot size, and the editor finds the card again.
  TLxBase base;
  base.FileNameSet(Main);
  ASSERT_TRUE(base.BaseOpen());
  EXPECT_EQ(base.RecordSize, 128);
  // The search needs a starting record, hence RecordGo first; && keeps the three calls in order
  // and stops at the first that fails.
  EXPECT_TRUE(base.RecordGo(1) && base.RecordFind("К", "Основные") && base.View());
  EXPECT_EQ(base.FieldGet("~ПЕРЕРАСЧЕТ!", ""), "1");
  EXPECT_TRUE(base.BaseClose());
}

TEST_F(TKindConverterTest, EveryRecordConverted) {
  FileMake(People, {{{"К", "1"}, {"ФPr", "1"}, {"Nk", "01"}},
                    {{"К", "2"}, {"ФPr", " 3"}},
                    {{"К", "3"}, {"ФPr", "4"}, {"ЖИНН", "X1"}},
                    {{"К", "4"}, {"ФPr", "7"}}});
  User.Answer(mrOK);
  EXPECT_TRUE(Converter(CertTable()).VeveChange("IncomeCert17a", "IncomeCert15a"));
  // The dictionary record also has the key Nk, yet keeps its description: only data records are
  // converted. Records 2 to 4 had no Nk and gain one, the sign 7 is dropped, and ЖИНН stays in
  // this direction.
  EXPECT_EQ(RecordsDump(People, true),
            (std::vector<std::string>{"К=Код Nk=Номер корректировки", "К=1 ФPr=1 Nk=00",
                                      "К=2 ФPr=1 Nk=00", "К=3 ФPr=2 ЖИНН=X1 Nk=00", "К=4 Nk=00"}));
  EXPECT_EQ(Boxes(), std::vector<std::string>{Box(AddressNotice)});

  User.Answer(mrOK);
  // Works on the result of the first conversion and takes out both Nk and ЖИНН.
  EXPECT_TRUE(Converter(CertTable()).VeveChange("IncomeCert15a", "IncomeCert13a"));
  EXPECT_EQ(RecordsDump(People),
            (std::vector<std::string>{"К=1 ФPr=1", "К=2 ФPr=1", "К=3 ФPr=2", "К=4"}));
  EXPECT_FALSE(CopyLeft(People));
  EXPECT_FALSE(OsFileExists(Main)); // the main file is not this edition's
}

TEST_F(TKindConverterTest, ConfirmationAsked) {
  FileMake(People, {{{"К", "1"}, {"Nk", "02"}}});
  const std::string before = FileBytes(People);
  User.Answer(mrCancel);
  EXPECT_FALSE(Converter(CertTable()).VeveChange("IncomeCert15a", "IncomeCert17a"));
  EXPECT_EQ(FileBytes(People), before);
  // One call means that the refused confirmation was the end of it: no notice followed.
  ASSERT_EQ(User.Calls.size(), 1u);
  EXPECT_EQ(User.Calls[0].Buttons, TPromptButtons::OKCancel);
  EXPECT_EQ(User.Calls[0].Button1 + "/" + User.Calls[0].Button2, "Выполнить/Отменить");

  // The first answer is for the confirmation, the second for the notice after the conversion; with
  // the cancelled attempt that makes three calls.
  User.Answer(mrOK).Answer(mrOK);
  EXPECT_TRUE(Converter(CertTable()).VeveChange("IncomeCert15a", "IncomeCert17a"));
  EXPECT_EQ(RecordsDump(People), std::vector<std::string>{"К=1 Nk=00"});
  EXPECT_EQ(User.Calls.size(), 3u);
}

// A file without data records: nothing to convert is success, except where the pair needs
// a record.
TEST_F(TKindConverterTest, FileWithoutRecords) {
  FileMake(People, {});
  const std::string before = FileBytes(People);
  // No answer is queued here because this failure shows no box. The single call counted at the end
  // belongs to the conversion below.
  EXPECT_FALSE(Converter(CertTable()).VeveChange("IncomeCert15a", "IncomeCert13a"));
  EXPECT_EQ(FileBytes(People), before);
  User.Answer(mrOK);
  EXPECT_TRUE(Converter(CertTable()).VeveChange("IncomeCert17a", "IncomeCert15a"));
  EXPECT_EQ(RecordsDump(People, true), std::vector<std::string>{"К=Код Nk=Номер корректировки"});
  EXPECT_EQ(User.Calls.size(), 1u);
}

// A conversion that fails anywhere leaves the file byte for byte as it was, leaves no copy,
// shows no notice and answers false.
TEST_F(TKindConverterTest, FailureLeavesTheFileAsItWas) {
  auto refuseThird = KindEdit([](TLxBInfo &card) {
    if (card.FieldGet("К", "") == "3")
      return false;
    card.FieldSet("Nk", "00");
    return true;
  });
  auto throwAtThird = KindEdit([](TLxBInfo &card) {
    if (card.FieldGet("К", "") == "3")
      throw std::runtime_error("edition fault");
    card.FieldSet("Nk", "00");
    return true;
  });
  struct TCase {
    const char *Name;
    TKindStep Step;
    bool Damage; // record 3's first slot links out of the file
  };
  const TCase cases[] = {
      {"record 3 of 5 not converted", refuseThird, false},
      {"record 3 of 5 throws", throwAtThird, false},
      {"record 3 of 5 damaged", KindSet({"Nk"}, "00"), true},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TTempFolder doc;
    People = doc / "People.LXB";
    FileMake(People, {{{"К", "1"}}, {{"К", "2"}}, {{"К", "3"}}, {{"К", "4"}}, {{"К", "5"}}});
    if (c.Damage) {
      TLxBase base;
      base.FileNameSet(People);
      // The dictionary record is number 1, so the record with К=3 is number 4.
      ASSERT_TRUE(base.BaseOpen() && base.RecordGo(4));
      int32_t pos = base.Pos;
      // The base is closed before its file is rewritten as plain bytes, and Pos has to be taken
      // while it is still open.
      ASSERT_TRUE(base.BaseClose());
      std::string bytes = FileBytes(People);
      bytes.replace(size_t(48 + pos + 12), 4, Int32Bytes(1 << 20));
      FileBytesWrite(People, bytes);
    }
    // Taken after the damage, so the comparison is with the damaged file.
    const std::string before = FileBytes(People);
    TKindTable table;
    table.Pairs = {{.From = "K1",
                    .To = "K2",
                    .Scope = TKindScope::EveryRecord,
                    .FileName = "People.LXB",
                    .Steps = {c.Step},
                    .Notices = {CheckNotice}}};
    EXPECT_FALSE(Converter(table).VeveChange("K1", "K2"));
    // Hex text keeps a mismatch readable, since the files hold binary data.
    EXPECT_EQ(HexOf(FileBytes(People)), HexOf(before));
    EXPECT_FALSE(CopyLeft(People));
  }
  EXPECT_TRUE(User.Calls.empty()) << User.Seen();
}

TEST_F(TKindConverterTest, CardMissingOrFileMissing) {
  // With no main file at all the change fails, and the attempt must not create one.
  EXPECT_FALSE(Converter(DeclTable()).VeveChange("ImputedDecl17a", "ImputedDecl16a"));
  EXPECT_FALSE(OsFileExists(Main));
  EXPECT_FALSE(CopyLeft(Main));

  // Now the file exists but has only the card "Другие". The pair's notice must not appear, as
  // nothing was converted.
  FileMake(Main, {{{"К", "Другие"}, {"П3_ККТ", "100"}}});
  const std::string before = FileBytes(Main);
  EXPECT_FALSE(Converter(DeclTable()).VeveChange("ImputedDecl17a", "ImputedDecl16a"));
  EXPECT_EQ(FileBytes(Main), before);
  EXPECT_FALSE(CopyLeft(Main));
  EXPECT_TRUE(User.Calls.empty()) << User.Seen();

  // An empty path stands for a document whose folder is not known yet; the change is refused.
  TKindConverter unset(DeclTable(), [] { return std::string(); });
  EXPECT_FALSE(unset.VeveChange("ImputedDecl17a", "ImputedDecl16a"));
}

TEST_F(TKindConverterTest, HeldFileFailsCleanly) {
  DeclMake({{"К", "Основные"}, {"П3_ККТ", "10"}});
  // Another opener holds the file for the whole attempt: the engine's retry box is given up.
  {
    // The holder lives only in this block, so the file is free again before the lock byte is set
    // below.
    TOsFile holder;
    ASSERT_TRUE(holder.OpenReadWrite(Main));
    const std::string before = FileBytes(Main);
    // One Abort is enough: the engine offers Retry or Abort, and Abort ends the attempt with the
    // file unchanged.
    User.Answer(mrAbort);
    EXPECT_FALSE(Converter(DeclTable()).VeveChange("ImputedDecl17a", "ImputedDecl18a"));
    EXPECT_EQ(HexOf(FileBytes(Main)), HexOf(before));
    ASSERT_EQ(User.Calls.size(), 1u);
    EXPECT_EQ(User.Calls[0].Buttons, TPromptButtons::RetryAbort);
    EXPECT_NE(User.Calls[0].Text.find("Ошибка открытия"), std::string::npos);
  }
  // A program holds it through its lock byte.
  LockByteSet(Main, char(255));
  // The bytes are read again because setting the lock byte has changed the file.
  const std::string before = FileBytes(Main);
  User.Answer(mrAbort);
  EXPECT_FALSE(Converter(DeclTable()).VeveChange("ImputedDecl17a", "ImputedDecl18a"));
  EXPECT_EQ(HexOf(FileBytes(Main)), HexOf(before));
  // The calls add up over both attempts, so the last one is examined. Its text differs from the
  // first: the file could be opened but is marked as in use.
  EXPECT_NE(User.Calls.back().Text.find("уже открыта"), std::string::npos);
  EXPECT_FALSE(CopyLeft(Main));
}

// The file is held while its copy is converted: another opener is refused meanwhile.
TEST_F(TKindConverterTest, FileHeldThroughout) {
  DeclMake({{"К", "Основные"}, {"A", "1"}});
  bool refused = false, copySeen = false;
  TKindTable table;
  // The step runs in the middle of the conversion, which makes it the place to look at the file
  // from outside. Both flags start as false, so a step that never ran would fail the test too.
  table.Pairs = {{.From = "K1", .To = "K2", .Steps = {KindEdit([&](TLxBInfo &card) {
                                              TOsFile other;
                                              refused = !other.OpenRead(Main);
                                              copySeen =
                                                  OsFileExists(TKindConverter::CopyNameOf(Main));
                                              card.FieldSet("A", "2");
                                              return true;
                                            })}}};
  EXPECT_TRUE(Converter(table).VeveChange("K1", "K2"));
  EXPECT_TRUE(refused);
  EXPECT_TRUE(copySeen);
  EXPECT_EQ(RecordsDump(Main).back(), "К=Основные A=2");
}

// A copy left by a conversion that was cut off is replaced, not taken for the new file.
TEST_F(TKindConverterTest, StaleCopyReplaced) {
  DeclMake({{"К", "Основные"}, {"П3_ККТ", "10"}, {"Ф_ИНН", "7701"}});
  // This text is not a record file, so the expected records can only come from a copy made anew
  // from Main.
  FileBytesWrite(TKindConverter::CopyNameOf(Main), "stale");
  User.Answer(mrOK);
  EXPECT_TRUE(Converter(DeclTable()).VeveChange("ImputedDecl18a", "ImputedDecl17a"));
  EXPECT_EQ(RecordsDump(Main).back(), "К=Основные Ф_ИНН=7701 ~ПЕРЕРАСЧЕТ!=1");
  EXPECT_FALSE(CopyLeft(Main));
}

TEST_F(TKindConverterTest, KindOnlyAndRefusedChanges) {
  DeclMake({{"К", "Основные"}, {"A", "1"}});
  const std::string before = FileBytes(Main);
  TKindConverter converter = Converter(KindOnlyTable());

  User.Answer(mrOK);
  EXPECT_TRUE(converter.VeveChange("FssCalc11a", "FssCalc12a"));
  // The pair is refused whatever the answer; its box has only a Cancel button, as the check of
  // Buttons below confirms.
  User.Answer(mrCancel);
  EXPECT_FALSE(converter.VeveChange("FssCalc12a", "FssCalc11a"));
  User.Answer(mrOK);
  EXPECT_TRUE(converter.VeveChange("IncomeCert11a", "IncomeCert10a"));
  User.Answer(mrCancel);
  EXPECT_FALSE(converter.VeveChange("IncomeCert11a", "IncomeCert10a"));
  // Neither a kind to itself nor a name in other letter case matches a pair. Both calls show
  // nothing, so six calls give four boxes.
  EXPECT_FALSE(converter.VeveChange("FssCalc12a", "FssCalc12a"));
  EXPECT_FALSE(converter.VeveChange("FssCalc11a", "fsscalc12a"));

  EXPECT_EQ(Boxes(),
            (std::vector<std::string>{
                "Сообщение|Продолжить|\rДанные не были преобразованы,\rно \"Вид документа\" "
                "изменен.\r\rПроверьте правильность заполнения документа!\r",
                "Сообщение|Отмена|\rВременно отключено.\r",
                "Внимание!|Выполнить|\rПреобразование будет выполнено\rс потерей сумм доходов, "
                "вычетов, налогов!\r",
                "Внимание!|Выполнить|\rПреобразование будет выполнено\rс потерей сумм доходов, "
                "вычетов, налогов!\r"}));
  EXPECT_EQ(User.Calls[1].Buttons, TPromptButtons::Cancel);
  EXPECT_EQ(FileBytes(Main), before);
}

// The hooks of a host's edition table read the document folder of the plug-in's globals at
// each call and keep their converter alive.
TEST_F(TKindConverterTest, HooksOverThePluginGlobals) {
  THeadVarDecl head;
  TKindHooks hooks = KindHooks(DeclTable(), head);
  std::string list;
  // The offer comes from the table alone, so it works before a document folder is set.
  EXPECT_TRUE(hooks.VeveChangePossible("ImputedDecl18a", "\r", list));
  EXPECT_EQ(list, "ImputedDecl17a");

  // The folder is set after the hooks were made and still takes effect. П3_ККТ stays below because
  // this pair has no steps.
  head.PathJobSet(Doc.Path());
  DeclMake({{"К", "Основные"}, {"П3_ККТ", "10"}});
  User.Answer(mrOK);
  EXPECT_TRUE(hooks.VeveChange("ImputedDecl17a", "ImputedDecl16a"));
  EXPECT_EQ(RecordsDump(Main).back(), "К=Основные П3_ККТ=10 ~ПЕРЕРАСЧЕТ!=1");
  EXPECT_EQ(Boxes().back(), Box(OkvedNotice));

  TTempFolder other;
  head.PathJobSet(other.Path());
  // The new folder is empty, so the same change now fails; a path remembered from the first call
  // would have found the old file.
  EXPECT_FALSE(hooks.VeveChange("ImputedDecl17a", "ImputedDecl16a"));
}

// A file whose name differs in case is the one converted and keeps its name.
TEST_F(TKindConverterTest, FileNameInAnotherCase) {
  std::string main = Main;
  // Main is switched only so that DeclMake writes MAIN.LXB, then switched back, so the converter
  // asks for Main.LXB.
  Main = Doc / "MAIN.LXB";
  DeclMake({{"К", "Основные"}, {"П3_ККТ", "10"}});
  Main = main;
  User.Answer(mrOK);
  EXPECT_TRUE(Converter(DeclTable()).VeveChange("ImputedDecl17a", "ImputedDecl18a"));
  // A single entry shows that neither a second file under the requested name nor a working copy
  // was left.
  EXPECT_EQ(OsFolderList(Doc.Path(), false, true), std::vector<std::string>{"MAIN.LXB"});
  EXPECT_EQ(RecordsDump(Doc / "MAIN.LXB").back(), "К=Основные ~ПЕРЕРАСЧЕТ!=1");
}

} // namespace

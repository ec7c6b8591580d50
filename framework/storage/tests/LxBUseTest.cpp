#include "framework/storage/LxBUse.h"
#include "framework/storage/LxIndUs.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/DiskFault.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

const std::string SystemError = "\r\rСообщите об этом обслуживающему персоналу.\r";

// A catalogue-like store: a dictionary, a root group as its first record, an index.
struct TBUseTest : ::testing::Test {
  TTempFolder Tmp;
  std::string Name = Tmp / "Veve.LXB";
  TLxBUse Use;
  TScriptedPrompt User;
  std::vector<std::string> Hooks;

  void SetUp() override {
    Use.FileNameSet(Name);
    Use.FirstRecordCount = 2;
    Use.IndexUse = true;
    Use.OnSysRecordDefine = [this](TLxBase &base, int32_t n) {
      Hooks.push_back("sys " + std::to_string(n) + ":" + std::to_string(base.Items().size()));
      base.FieldSet("К", "Код");
      base.FieldSet("Н", "Наименование");
    };
    Use.OnSysRecordsDefined = [this](TLxBase &) { Hooks.push_back("sys done"); };
    Use.OnFirstRecordDefine = [this](TLxBase &base, int32_t n) {
      Hooks.push_back("first " + std::to_string(n));
      base.ItemAdd("Г", std::to_string(n));
      base.ItemAdd("Н", "Группа");
      base.ItemAdd("Г", "x"); // grouped with the first Г before it is written
    };
    Use.OnFirstRecordsDefined = [this](TLxBase &) { Hooks.push_back("first done"); };
    Use.OnIndexDefine = [this](TLxIndUs &) { Hooks.push_back("index"); };
  }
};

TEST_F(TBUseTest, MissingFileIsCreatedWithItsRecordsAndIndex) {
  TLxBase seen;
  Use.Cache.Add(1, seen, false);
  ASSERT_TRUE(Use.BaseControl(false, false, false));
  EXPECT_EQ(
      RecordsDump(Name, true),
      (std::vector<std::string>{"К=Код Н=Наименование", "Г=1 Г=x Н=Группа", "Г=2 Г=x Н=Группа"}));
  EXPECT_EQ(Hooks, (std::vector<std::string>{"sys 1:0", "sys done", "index", "first 1", "first 2",
                                             "first done"}));
  EXPECT_TRUE(Use.Cache.Empty());
  EXPECT_FALSE(Use.StampChanged());
  EXPECT_TRUE(IndexMatches(Name));
  TLxIndx ix;
  ix.BaseNameSet(Name);
  ASSERT_TRUE(ix.IndxOpen() && ix.IndxLoad() && ix.IndxClose());
  EXPECT_EQ(ix.Key2, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(User.Calls.size(), 0u);

  // An existing file is left as it is.
  Hooks.clear();
  const std::string bytes = FileBytes(Name);
  ASSERT_TRUE(Use.BaseControl(false, false, false));
  ASSERT_TRUE(Use.BaseControl(true, true, false));
  EXPECT_EQ(FileBytes(Name), bytes);
  EXPECT_TRUE(Hooks.empty());
  EXPECT_EQ(User.Calls.size(), 0u);
}

TEST_F(TBUseTest, FileThatCannotBeCreated) {
  Use.FileNameSet(Tmp / "missing/Veve.LXB");
  User.Answer(mrAbort).Answer(mrCancel);
  EXPECT_FALSE(Use.BaseControl(false, false, false));
  ASSERT_EQ(User.Calls.size(), 2u);
  EXPECT_NE(User.Calls[0].Text.find("Ошибка создания Базы Данных!"), std::string::npos);
  EXPECT_EQ(User.Calls[1].Caption, "Системная ошибка");
  EXPECT_EQ(User.Calls[1].Button1, "Завершить");
  EXPECT_EQ(User.Calls[1].Text, "\rОшибка создания файла базы данных!\rВозможно на диске нет "
                                "свободного места\rили диск неисправен!\r" +
                                    Tmp / "missing/Veve.LXB" + "\rФайл или папка не найдены." +
                                    SystemError);
  EXPECT_TRUE(Hooks.empty());

  TLxBUse unnamed;
  EXPECT_FALSE(unnamed.BaseControl(true, true, true));
}

// A disk that fails at any step of the creation: the file answers as usable only with its
// dictionary and first records in place; otherwise the creation is told as failed and the
// file made anew by the next call, never one whose first card would be taken for its
// dictionary.
TEST_F(TBUseTest, ACreationWhoseRecordsFailedToBeWrittenIsToldAsFailed) {
  const std::vector<std::string> whole{"К=Код Н=Наименование", "Г=1 Г=x Н=Группа",
                                       "Г=2 Г=x Н=Группа"};
  int told = 0;
  DiskFault::EveryStep(
      TDiskFaultKind::NoSpace,
      [&] {
        std::remove(Name.c_str());
        TScriptedPrompt user;
        for (int i = 0; i < 20; ++i)
          user.Then([](const TPromptCall &c) {
            return c.Caption == "Системная ошибка" ? mrCancel : mrAbort;
          });
        TLxBUse use;
        use.FileNameSet(Name);
        use.FirstRecordCount = 2;
        use.OnSysRecordDefine = Use.OnSysRecordDefine;
        use.OnFirstRecordDefine = Use.OnFirstRecordDefine;
        const bool usable = use.BaseControl(false, false, false);
        DiskFault::Disarm();
        const std::vector<std::string> records =
            FileBytes(Name).size() > 0 ? RecordsDump(Name, true) : std::vector<std::string>{};
        if (usable)
          EXPECT_EQ(records, whole);
        else {
          ++told;
          ASSERT_FALSE(user.Calls.empty());
          EXPECT_EQ(user.Calls.back().Caption, "Системная ошибка");
          EXPECT_EQ(user.Calls.back().Text.rfind("\rОшибка создания файла базы данных!", 0), 0u);
          // Nothing half made is left to pass for the file: the next call creates it whole.
          EXPECT_TRUE(use.BaseControl(false, false, false));
          EXPECT_EQ(RecordsDump(Name, true), whole);
        }
      },
      [](int) {});
  EXPECT_GT(told, 0);
}

TEST_F(TBUseTest, ForeignFile) {
  FileBytesWrite(Name, " LxBase  19990225" + std::string(200, '\0'));
  User.Answer(mrCancel);
  EXPECT_FALSE(Use.BaseControl(true, false, false));
  ASSERT_EQ(User.Calls.size(), 1u);
  EXPECT_EQ(User.Calls[0].Caption, "Системная ошибка");
  EXPECT_EQ(User.Calls[0].Text, "\rФайл не является Базой Данных!\r" + Name + SystemError);
}

// A file left held by a program that ended: the timed box of the open, then the question;
// "Отменить" fails the check, "Разрешить" frees the file.
TEST_F(TBUseTest, FileLeftHeldIsFreedWhenAllowed) {
  ASSERT_TRUE(Use.BaseControl(false, false, false));
  LockByteSet(Name, char(255));

  User.Answer(mrAbort).Answer(mrCancel).Answer(mrCancel);
  EXPECT_FALSE(Use.BaseControl(true, true, false));
  ASSERT_EQ(User.Calls.size(), 3u);
  EXPECT_NE(User.Calls[0].Text.find("уже открыта и используется для работы!"), std::string::npos);
  EXPECT_EQ(User.Calls[0].IntervalMs, 2000);
  EXPECT_EQ(User.Calls[1].Caption, "Внимание!");
  EXPECT_EQ(User.Calls[1].Text,
            "\rЗакрыт доступ к Базе Данных!\r\rЕсли ошибка возникла после сбоя программы, "
            "то\rдля восстановления доступа нажмите \"Разрешить\".\r");
  EXPECT_EQ(User.Calls[1].Button1, "Разрешить");
  EXPECT_EQ(User.Calls[1].Button2, "Отменить");
  EXPECT_EQ(User.Calls[2].Text,
            "\rОшибка восстановления доступа к Базе Данных!\r" + Name + SystemError);
  EXPECT_EQ(FileBytes(Name)[47], char(255));

  User.Calls.clear();
  User.Answer(mrAbort).Answer(mrOK);
  EXPECT_TRUE(Use.BaseControl(true, true, false));
  EXPECT_EQ(User.Calls.size(), 2u);
  EXPECT_EQ(FileBytes(Name)[47], char(0));
  EXPECT_FALSE(Use.StampChanged());
}

// Another program holds the file and the user gives up waiting for it: the file cannot be
// used now, so the check fails, without a box of its own.
TEST_F(TBUseTest, FileInUseElsewhereFailsWhenTheUserGivesUp) {
  ASSERT_TRUE(Use.BaseControl(false, false, false));
  LockByteSet(Name, char(255));
  TOsFile other;
  User.Then([&](const TPromptCall & /*call*/) {
        // While the user looks at the box, the holder lets go of the lock byte and another
        // program opens the file.
        LockByteSet(Name, 0);
        EXPECT_TRUE(other.OpenReadWrite(Name));
        return mrAbort;
      })
      .Answer(mrAbort);
  EXPECT_FALSE(Use.BaseControl(true, true, true));
  ASSERT_EQ(User.Calls.size(), 2u);
  EXPECT_NE(User.Calls[1].Text.find("Ошибка открытия Базы Данных!"), std::string::npos);
}

// The header check meets a file another program has open: once the user gives up waiting,
// the one box tells an access failure and why, never a file that is no record file (a sound
// file taken for a foreign one).
TEST_F(TBUseTest, AHeaderTheUserGaveUpReadingIsAnAccessFailureNotAForeignFile) {
  ASSERT_TRUE(Use.BaseControl(false, false, false));
  TOsFile other;
  ASSERT_TRUE(other.OpenReadWrite(Name));
  User.Answer(mrAbort).Answer(mrCancel);
  EXPECT_FALSE(Use.BaseControl(true, true, true));
  ASSERT_EQ(User.Calls.size(), 2u);
  EXPECT_NE(User.Calls[0].Text.find("Ошибка открытия Базы Данных!"), std::string::npos);
  EXPECT_EQ(User.Calls[1].Caption, "Системная ошибка");
  EXPECT_EQ(User.Calls[1].Text, "\rОшибка доступа к файлу! Возможно диск неисправен!\r" + Name +
                                    "\rФайл занят другой программой." + SystemError);
  other.Close();
  User.Calls.clear();
  EXPECT_TRUE(Use.BaseControl(true, true, true));
  EXPECT_TRUE(User.Calls.empty());
}

TEST_F(TBUseTest, SystemRecordsRewrittenOnRequest) {
  ASSERT_TRUE(Use.BaseControl(false, false, false));
  TD_Class before = Use.StampSeen;
  ASSERT_TRUE(IndexMatches(Name));
  Hooks.clear();
  Use.OnSysRecordDefine = [this](TLxBase &base, int32_t n) {
    Hooks.push_back("sys " + std::to_string(n) + ":" + std::to_string(base.Items().size()));
    base.FieldSet("Н", "Название");
  };
  StampMoveOn();
  ASSERT_TRUE(Use.BaseControl(true, true, true));
  EXPECT_EQ(Hooks, (std::vector<std::string>{"sys 1:2", "sys done"}));
  EXPECT_EQ(RecordsDump(Name, true)[0], "К=Код Н=Название");
  EXPECT_NE(Use.StampSeen.Compare(before), 0);
  EXPECT_FALSE(Use.StampChanged());
  EXPECT_TRUE(IndexMatches(Name));

  // One more system record: the record at that place becomes one, and a file with fewer
  // records gets one appended.
  Hooks.clear();
  Use.SysRecordCount = 4;
  ASSERT_TRUE(Use.BaseControl(true, true, true));
  EXPECT_EQ(Hooks,
            (std::vector<std::string>{"sys 1:2", "sys 2:3", "sys 3:3", "sys 4:0", "sys done"}));
  EXPECT_EQ(RecordsDump(Name, true),
            (std::vector<std::string>{"К=Код Н=Название", "Г=1 Г=x Н=Название",
                                      "Г=2 Г=x Н=Название", "Н=Название"}));
  EXPECT_EQ(User.Calls.size(), 0u);
}

// A system record the walk could not reach because of a read error is not missing: it is not
// prepared, and nothing is appended in its place (a second one would follow it once the fault
// passes).
TEST_F(TBUseTest, SystemRecordsUpdateAppendsNothingForARecordItCouldNotReach) {
  ASSERT_TRUE(Use.BaseControl(false, false, false));
  std::string bytes = FileBytes(Name);
  bytes[size_t(LxBaseHeaderSize + 8)] = 3; // the system slot's link to record 1, damaged
  FileBytesWrite(Name, bytes);
  Hooks.clear();
  EXPECT_FALSE(Use.SysRecordsUpdate());
  EXPECT_EQ(Hooks, (std::vector<std::string>{"sys done"}));
  EXPECT_EQ(FileBytes(Name), bytes);
  EXPECT_TRUE(User.Calls.empty());
}

// A store whose dictionary hook adds nothing still gets its system record: the record is its
// end marker alone, and the first card written stays a card, found by its code.
TEST(LxBUseEmptyDictionary, TheSystemRecordIsWrittenEmptyAndCardsStayBehindIt) {
  TTempFolder tmp;
  const std::string name = tmp / "Data.LXB";
  TLxBUse use;
  use.FileNameSet(name);
  ASSERT_TRUE(use.BaseControl(false, false, false));
  const std::string bytes = FileBytes(name);
  ASSERT_EQ(bytes.size(), 48u + 2 * 128);
  // The system slot links the one record, whose data is the end marker and NUL to its end.
  EXPECT_EQ(bytes.substr(48 + 8, 4), std::string("\x80\0\0\0", 4));
  EXPECT_EQ(bytes.substr(48 + 128, 16), std::string(16, '\0'));
  EXPECT_EQ(bytes.substr(48 + 128 + 16), std::string(112, '\0'));

  ASSERT_TRUE(use.RecordWrite("К", "0012", true, [](TLxBase &card) {
    card.FieldSet("К", "0012");
    card.FieldSet("Н", "Карточка");
  }));
  std::string read;
  ASSERT_TRUE(
      use.RecordRead("К", "0012", true, [&](TLxBase &card) { read = card.FieldGet("Н", ""); }));
  EXPECT_EQ(read, "Карточка");
  EXPECT_EQ(RecordsDump(name, true), (std::vector<std::string>{"", "К=0012 Н=Карточка"}));
}

} // namespace

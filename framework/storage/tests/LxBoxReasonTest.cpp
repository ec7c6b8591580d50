// The boxes of the record engine and its use layer when a step fails: the failed step's own
// text, the file's name, and what the system gave as the reason (a full disk, a read-only
// folder, a damaged file), each on a line of its own.
#include "framework/storage/LxBUse.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/DiskFault.h"
#include "testkit/TestKit.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

const std::string Damage = "Файл поврежден: его данные обрываются или искажены.";
const std::string SystemError = "\r\rСообщите об этом обслуживающему персоналу.\r";

struct TBoxReasonTest : ::testing::Test {
  TTempFolder Tmp;
  std::string Name = Tmp / "Main.LXB";
  TScriptedPrompt User;
  void TearDown() override { TLxFile::OpenRefused = 0; }
};

// A slot read apart: a failed link header under its box, a failed data part under its own,
// each with the reason; the retry repeats the step, which then reads the slot whole.
TEST_F(TBoxReasonTest, SlotReadTellsWhichPartFailed) {
  const int32_t pos = RecordsAppend(Name, {{{"К", "1"}, {"Н", "Первая"}}})[0];
  const struct {
    int64_t From, To;
    std::string Box;
  } cases[] = {
      {48 + pos, 48 + pos + 4, "\rОшибка чтения заголовка записи!\r"},
      {48 + pos + 16, 48 + pos + 20, "\rОшибка чтения данных записи!\r"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Box);
    TLxBase base;
    base.FileNameSet(Name);
    ASSERT_TRUE(base.BaseOpen());
    base.ReadAhead = false;
    base.ReadBadFrom = c.From;
    base.ReadBadTo = c.To;
    User.Calls.clear();
    User.Then([&](const TPromptCall &) {
      base.ReadBadFrom = base.ReadBadTo = -1; // the sector reads again
      return mrRetry;
    });
    ASSERT_TRUE(base.SlotGo(pos));
    EXPECT_TRUE(base.SlotRead());
    ASSERT_EQ(User.Calls.size(), 1u);
    EXPECT_EQ(User.Calls[0].Caption, "LxBase - Сообщение");
    EXPECT_EQ(User.Calls[0].Text,
              c.Box + Name + "\rОшибка ввода-вывода: возможно, диск неисправен.\r");
    EXPECT_EQ(base.Rec.Data.substr(0, 7), std::string("К\0"
                                                      "1\0\0Н\0",
                                                      7));

    // Given up, the read fails and tells nothing more.
    base.ReadBadFrom = c.From;
    base.ReadBadTo = c.To;
    User.Answer(mrAbort);
    EXPECT_FALSE(base.SlotRead());
    EXPECT_EQ(User.Calls.size(), 2u);
    base.ReadBadFrom = base.ReadBadTo = -1;
    EXPECT_TRUE(base.BaseClose());
  }
}

// A whole slot, or a card's slots side by side, go to the file in one write; the box names the
// part the failure met: the link header when nothing of the slot reached the file, its data
// part when the header did.
TEST_F(TBoxReasonTest, SlotWriteTellsWhichPartFailed) {
  const int32_t pos = RecordsAppend(Name, {{{"К", "1"}, {"Н", "Первая"}}})[0];
  const std::string header = "\rОшибка сохранения заголовка записи!\r";
  const std::string data = "\rОшибка сохранения данных записи!\r";
  const struct {
    bool Append; // a card of three slots appended, else one slot written again
    TDiskFaultKind Kind;
    std::string Box;
  } cases[] = {
      {false, TDiskFaultKind::NoSpace, header},
      {false, TDiskFaultKind::ShortWrite, data}, // 64 bytes of 128 written
      {true, TDiskFaultKind::NoSpace, header},
      {true, TDiskFaultKind::ShortWrite, data}, // 192 of 384: inside the second slot's data
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Box + (c.Append ? " append" : " slot"));
    TLxBase base;
    base.FileNameSet(Name);
    ASSERT_TRUE(base.BaseOpen());
    User.Calls.clear();
    User.Answer(mrRetry); // the fault strikes once: the retry writes
    bool ok;
    if (c.Append) {
      base.ItemAdd("К", "2");
      base.ItemAdd("Н", std::string(300, 'x'));
      DiskFault::Arm(1, c.Kind);
      ok = base.Append();
    } else {
      ASSERT_TRUE(base.SlotGo(pos));
      ASSERT_TRUE(base.SlotRead());
      DiskFault::Arm(1, c.Kind);
      ok = base.SlotWrite();
    }
    const bool hit = DiskFault::Hit();
    DiskFault::Disarm();
    EXPECT_TRUE(hit);
    EXPECT_TRUE(ok);
    ASSERT_EQ(User.Calls.size(), 1u) << User.Seen();
    const TPromptCall &box = User.Calls[0];
    EXPECT_EQ(box.Buttons, TPromptButtons::RetryAbort);
    EXPECT_EQ(box.Caption, "LxBase - Сообщение");
    EXPECT_EQ(box.Button1 + "/" + box.Button2, "Повтор/Отмена");
    EXPECT_EQ(box.Text, c.Box + Name + "\rНа диске нет свободного места.\r");
    EXPECT_TRUE(base.BaseClose());
  }
}

// A close whose stamp write failed: the next attempt writes it (the file tells others of the
// change by it), and after the box the Retry closes without coming back to the lock's box.
TEST_F(TBoxReasonTest, ACloseWhoseStampWriteFailedWritesItAgain) {
  RecordsAppend(Name, {{{"К", "1"}}});
  for (const int run : {1, 3}) {
    SCOPED_TRACE(run);
    TLxBase base;
    base.FileNameSet(Name);
    ASSERT_TRUE(base.BaseOpen());
    StampMoveOn();
    base.ItemAdd("К", "2");
    ASSERT_TRUE(base.Append());
    const std::string stamp = base.Stamp.BytesGet();
    User.Calls.clear();
    if (run == 3)
      User.Answer(mrRetry);
    base.WriteFailing = 2; // the lock byte is written, then the stamp fails Run times
    base.WriteFailingRun = run;
    EXPECT_TRUE(base.BaseClose());
    EXPECT_FALSE(base.Held);
    EXPECT_FALSE(base.Opened());
    if (run == 1)
      EXPECT_TRUE(User.Calls.empty()) << User.Seen();
    else {
      ASSERT_EQ(User.Calls.size(), 1u) << User.Seen();
      EXPECT_EQ(User.Calls[0].Buttons, TPromptButtons::RetryAbort);
      EXPECT_EQ(User.Calls[0].Caption, "LxBase - Сообщение");
      EXPECT_EQ(User.Calls[0].Text,
                "\rОшибка закрытия Базы Данных!\r" + Name + "\rНа диске нет свободного места.\r");
    }
    const std::string bytes = FileBytes(Name);
    EXPECT_EQ(bytes.substr(40, 6), stamp);
    EXPECT_EQ(bytes[47], '\0');
  }
}

// A full disk: the write's box says so.
TEST_F(TBoxReasonTest, AFullDiskIsNamedInTheWritesBox) {
  RecordsAppend(Name, {{{"К", "1"}}});
  TLxBase base;
  base.FileNameSet(Name);
  ASSERT_TRUE(base.BaseOpen());
  base.ItemAdd("К", "2");
  User.Answer(mrAbort);
  DiskFault::Arm(1, TDiskFaultKind::NoSpace);
  EXPECT_FALSE(base.Append());
  DiskFault::Disarm();
  ASSERT_EQ(User.Calls.size(), 1u);
  EXPECT_EQ(User.Calls[0].Text.rfind("\rОшибка сохранения ", 0), 0u) << User.Seen();
  EXPECT_NE(User.Calls[0].Text.find(" записи!\r" + Name + "\rНа диске нет свободного места.\r"),
            std::string::npos)
      << User.Seen();
  EXPECT_TRUE(base.BaseClose());
}

// A data folder that cannot be written: the timed box of the open stays, and says why; the
// creation of a missing file says it in the engine's box and in the use layer's.
TEST_F(TBoxReasonTest, AReadOnlyFolderIsNamedInTheOpenAndCreateBoxes) {
  RecordsAppend(Name, {{{"К", "1"}}});
  const struct {
    int Errno;
    std::string Reason;
  } cases[] = {{EROFS, "Папка доступна только для чтения: запись в нее невозможна."},
               {EACCES, "Нет прав на запись: файл или папка доступны только для чтения."}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Errno);
    TLxFile::OpenRefused = c.Errno;
    User.Calls.clear();
    User.Answer(mrAbort);
    TLxBase base;
    base.FileNameSet(Name);
    EXPECT_FALSE(base.BaseOpen());
    ASSERT_EQ(User.Calls.size(), 1u);
    EXPECT_EQ(User.Calls[0].Text, "\rОшибка открытия Базы Данных!\r" + Name + "\r" + c.Reason +
                                      "\r\rЧерез 2 сек. будет осуществлена\rновая попытка "
                                      "открытия Базы Данных.\r");
    EXPECT_EQ(User.Calls[0].IntervalMs, 2000);
    EXPECT_EQ(User.Calls[0].AutoResult, mrRetry);

    User.Calls.clear();
    User.Answer(mrAbort).Answer(mrCancel);
    TLxBUse use;
    use.FileNameSet(Tmp / "New.LXB");
    EXPECT_FALSE(use.BaseControl(false, false, false));
    ASSERT_EQ(User.Calls.size(), 2u);
    EXPECT_EQ(User.Calls[0].Text, "\rОшибка создания Базы Данных!\r" + use.FileName() + "\r" +
                                      c.Reason +
                                      "\r\rЧерез 2 сек. будет осуществлена\rновая попытка "
                                      "создания Базы Данных.\r");
    EXPECT_EQ(User.Calls[1].Text, "\rОшибка создания файла базы данных!\rВозможно на диске нет "
                                  "свободного места\rили диск неисправен!\r" +
                                      use.FileName() + "\r" + c.Reason + SystemError);
  }
}

// A file cut inside its system records fails the structure check, one cut to nothing is no
// record file: both boxes name the file, the first the damage too.
TEST_F(TBoxReasonTest, ACutFileIsNamedInTheUseLayersBox) {
  TLxBUse use;
  use.FileNameSet(Name);
  use.OnSysRecordDefine = [](TLxBase &base, int32_t) {
    base.FieldSet("К", "Код");
    base.FieldSet("Н", std::string(300, 'н'));
  };
  ASSERT_TRUE(use.BaseControl(false, false, false));
  RecordsAppend(Name, {{{"К", "1"}}});
  const std::string whole = FileBytes(Name);
  const struct {
    size_t Size;
    std::string Box;
  } cases[] = {
      {48 + 128 * 3, "\rОшибка корректировки структуры Базы Данных!\r" + Name + "\r" + Damage},
      {0, "\rФайл не является Базой Данных!\r" + Name},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Size);
    FileBytesWrite(Name, whole.substr(0, c.Size));
    User.Calls.clear();
    User.Answer(mrCancel);
    EXPECT_FALSE(use.BaseControl(true, true, true));
    ASSERT_EQ(User.Calls.size(), 1u) << User.Seen();
    EXPECT_EQ(User.Calls[0].Caption, "Системная ошибка");
    EXPECT_EQ(User.Calls[0].Text, c.Box + SystemError);
    EXPECT_EQ(FileBytes(Name), whole.substr(0, c.Size));
  }
}

} // namespace

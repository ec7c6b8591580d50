/*
 * Checks TLxFile against real files: the error bits its steps leave, direct and gathered writes,
 * the stored form of values and text, rewriting and copying, along with the free functions
 * LxFileRemoveFree and FileLinesRead. The fixture gives a test a ten-byte file and an F that is
 * named but not yet open, so the test picks the way of opening. Failures collect in F.Error.Bits,
 * where a set bit makes later steps do nothing until a seek clears it. Results are therefore
 * judged twice, by the bits and by the bytes found on disk.
 */
#include "framework/storage/LxFile.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Each digit in the file equals its own offset, so an expected string shows at once which
// positions were read or overwritten.
struct TFileFixture : ::testing::Test {
  TTempFolder Tmp;
  std::string Name = Tmp / "data.bin";
  TLxFile F;
  void SetUp() override {
    FileBytesWrite(Name, "0123456789");
    F.FileNameSet(Name);
  }
};

using TFileErrors = TFileFixture;

// Each step that fails sets its own bit, and only that one.
TEST_F(TFileErrors, EachFailedStepSetsItsBit) {
  // Run receives a new TLxFile already named after the fixture's file; a case that needs another
  // file renames it first.
  struct TCase {
    const char *Step;
    std::function<void(TLxFile &, const TTempFolder &)> Run;
    int32_t Bits;
  };
  const TCase cases[] = {
      {"create in a missing folder",
       [](TLxFile &f, const TTempFolder &t) {
         f.FileNameSet(t / "missing/new.bin");
         f.Rewrite();
       },
       LxErrCreate},
      {"open a missing file",
       [](TLxFile &f, const TTempFolder &t) {
         f.FileNameSet(t / "none.bin");
         f.Open();
       },
       LxErrOpen},
      {"open a file held elsewhere",
       [](TLxFile &f, const TTempFolder &) {
         // Lives until the lambda returns, so its hold is still in force when f tries to open the
         // same file.
         TOsFile other;
         ASSERT_TRUE(other.OpenRead(f.FileName()));
         f.OpenRead();
       },
       LxErrOpen},
      {"close after a failed write",
       [](TLxFile &f, const TTempFolder &) {
         f.OpenRead();
         f.StrWrite("x");
         // CloseOk refuses to close over an earlier failure: it adds the close bit and leaves the
         // file open.
         f.CloseOk();
         EXPECT_TRUE(f.Opened());
       },
       LxErrWrite | LxErrClose},
      {"seek before the start",
       [](TLxFile &f, const TTempFolder &) {
         f.Open();
         f.Seek(-1);
       },
       LxErrSeek},
      {"fixed-size read at the end",
       [](TLxFile &f, const TTempFolder &) {
         f.Open();
         // Two of the ten bytes remain, while IntRead needs four.
         f.Seek(8);
         f.IntRead();
       },
       LxErrRead},
      {"write into a read-only open",
       [](TLxFile &f, const TTempFolder &) {
         f.OpenRead();
         f.IntWrite(1);
       },
       LxErrWrite},
      {"truncate a read-only open",
       [](TLxFile &f, const TTempFolder &) {
         f.OpenRead();
         f.Seek(4);
         f.Truncate();
       },
       LxErrTruncate},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Step);
    // A new object for each case, so bits from one step cannot show up in the next.
    TLxFile f;
    f.FileNameSet(Name);
    c.Run(f, Tmp);
    EXPECT_EQ(f.Error.Bits, c.Bits);
    EXPECT_TRUE(f.Error.Failed());
  }
  EXPECT_EQ(FileBytes(Name), "0123456789");
}

TEST_F(TFileErrors, StepsAreSkippedWhileABitIsSetUntilASeek) {
  F.Open();
  F.Seek(-1);
  ASSERT_EQ(F.Error.Bits, LxErrSeek);
  // From here to CloseOk the seek bit is set: the write and the cut change nothing, and Size and
  // the reads answer with zero or an empty string.
  F.StrWrite("abc");
  F.Truncate();
  EXPECT_EQ(F.Size(), 0);
  EXPECT_EQ(F.StrRead(4), "");
  EXPECT_EQ(F.IntRead(), 0);
  F.CloseOk();
  EXPECT_EQ(F.Error.Bits, LxErrSeek | LxErrClose);

  // A seek clears the seek, read and write bits but not the close bit.
  F.Seek(0);
  EXPECT_EQ(F.Error.Bits, LxErrClose);
  // Mask keeps the bits it is given, so this drops the close bit alone, the one a seek leaves
  // standing.
  F.Error.Mask(~LxErrClose);
  F.StrWrite("ab");
  // The two bytes overwrite 0 and 1 in place, so the size stays 10.
  EXPECT_EQ(F.Size(), 10);
  F.Close();
  EXPECT_EQ(FileBytes(Name), "ab23456789");
}

TEST_F(TFileErrors, AfterAFailedWriteASeekLetsTheNextWriteRun) {
  F.Open();
  F.Seek(2);
  F.StrRead(20); // to the end without an error
  F.IntRead();   // fails there
  ASSERT_EQ(F.Error.Bits, LxErrRead);
  // Clears the read bit and places the write at the end, so AB is appended.
  F.Seek(10);
  F.StrWrite("AB");
  EXPECT_TRUE(F.Error.Ok());
  F.Close();
  EXPECT_EQ(FileBytes(Name), "0123456789AB");
}

// IntRead at 7 finds three bytes where it needs four, and the position returns to 7 instead of
// staying at the end. The second seek is there to clear the read bit, so that StrRead can run and
// take those three bytes.
TEST_F(TFileErrors, AFailedTransferPutsThePositionBack) {
  F.Open();
  F.Seek(7);
  EXPECT_EQ(F.IntRead(), 0);
  EXPECT_EQ(F.Handle().Position(), 7);
  F.Seek(7);
  EXPECT_EQ(F.StrRead(5), "789");
  EXPECT_TRUE(F.Error.Ok());

  F.OpenRead();
  F.Seek(3);
  F.StrWrite("xyz");
  EXPECT_EQ(F.Error.Bits, LxErrWrite);
  EXPECT_EQ(F.Handle().Position(), 3);
}

// Gathered writes reach the file as direct ones do: every other step sees them first, and
// the n-th write failing keeps the writes before it and none after.
TEST_F(TFileFixture, GatheredWritesLeaveTheFileAsDirectOnesDo) {
  // The first three writes bring the size to 10 + 2 + 4 + 4 = 20. If the third fails, Size answers
  // 0 and Seek(4) clears the bit, so the run ends without one. The seventh falls among the lines
  // after the last seek, so its bit stays and the remaining lines are skipped.
  const std::function<void(TLxFile &, int)> steps = [](TLxFile &f, int failing) {
    f.Seek(10);
    f.StrWrite("AB");
    f.StrLineWrite("cd");
    f.IntWrite(0x41424344);
    // A failed write stops the steps up to the next seek, the size included.
    EXPECT_EQ(f.Size(), failing == 3 ? 0 : 20);
    f.Seek(4);
    f.CharWrite('x');
    EXPECT_EQ(f.StrRead(2), "56");
    f.Seek(18);
    for (int k = 0; k < 20000; ++k)
      f.StrLineWrite("line " + std::to_string(k));
  };
  std::string direct;
  for (int failing : {0, 3, 7}) {
    // The direct pass has to come first: its bytes are what the gathered pass is compared with.
    for (bool gather : {false, true}) {
      FileBytesWrite(Name, "0123456789");
      // Naming the file again clears the bits left by the previous pass.
      F.FileNameSet(Name);
      F.Open();
      if (gather)
        F.WritesGather();
      // The number of the write that is to fail; 0 lets them all through.
      F.WriteFailing = failing;
      steps(F, failing);
      // Taken before Close, so a gathered write that is made to fail has to show its bit by then.
      const int32_t bits = F.Error.Bits;
      F.Close();
      if (!gather)
        direct = FileBytes(Name);
      else
        EXPECT_EQ(FileBytes(Name), direct) << failing;
      EXPECT_EQ(bits, failing == 7 ? LxErrWrite : 0) << failing << gather;
    }
  }
  // A gathered write that the disk refuses is told at the close.
  F.FileNameSet(Name);
  // Opened for reading only, so the disk refuses the bytes once they leave memory; the bit is
  // looked at after Close for that reason.
  F.OpenRead();
  F.WritesGather();
  F.StrWrite("x");
  F.Close();
  EXPECT_EQ(F.Error.Bits, LxErrWrite);
  EXPECT_EQ(FileBytes(Name).size(), direct.size());
}

TEST_F(TFileErrors, OpeningClearsBitsAsTheStateTableSays) {
  // A write failure left on a closed file survives a new open of it.
  F.OpenRead();
  F.StrWrite("x");
  // Unlike CloseOk, Close does close the file after a failed write, and it leaves the write bit in
  // place.
  F.Close();
  F.Open();
  EXPECT_TRUE(F.Opened());
  EXPECT_EQ(F.Error.Bits, LxErrWrite);
  // Opening a file that is open starts afresh.
  F.Open();
  EXPECT_TRUE(F.Error.Ok());
  // A new name clears everything.
  F.Seek(-5);
  F.FileNameSet(Name);
  EXPECT_FALSE(F.Opened());
  EXPECT_TRUE(F.Error.Ok());
  // BitSet can be chained, and each call adds to the bits already set.
  EXPECT_EQ(F.Error.BitSet(LxErrOpen).BitSet(LxErrRead).Bits, LxErrOpen | LxErrRead);
}

// Running short is normal for StrRead, even when nothing is left. ByteRead has a fixed size, so at
// the same place it gives 0 and sets the read bit.
TEST_F(TFileErrors, StrReadAtTheEndGivesFewerBytesWithoutError) {
  F.OpenRead();
  EXPECT_EQ(F.StrRead(0), "");
  EXPECT_EQ(F.StrRead(4), "0123");
  EXPECT_EQ(F.StrRead(100), "456789");
  EXPECT_EQ(F.StrRead(1), "");
  EXPECT_TRUE(F.Error.Ok());
  EXPECT_EQ(F.ByteRead(), 0);
  EXPECT_EQ(F.Error.Bits, LxErrRead);
}

TEST_F(TFileFixture, ValuesAreWrittenLittleEndianAndReadBack) {
  F.Rewrite();
  // Needed because Rewrite leaves the file closed.
  F.Open();
  F.IntWrite(0x01020304);
  F.Int16Write(-2);
  F.ByteWrite(0xFF);
  F.CharWrite('Ж');
  F.StrPadWrite("ab", 4, '.');
  F.StrPadWrite("abcdef", 3, ' ');
  F.StrPadWrite("zz", 0, ' ');
  ASSERT_TRUE(F.Error.Ok());
  // 4 + 2 + 1 + 1 for the numbers and the character, then 4 + 3 + 0 for the padded strings:
  // StrPadWrite fills up, cuts off or writes nothing to meet the given width.
  EXPECT_EQ(F.Size(), 15);
  F.Seek(0);
  EXPECT_EQ(F.IntRead(), 0x01020304);
  EXPECT_EQ(F.Int16Read(), -2);
  EXPECT_EQ(F.ByteRead(), 0xFF);
  EXPECT_EQ(F.CharRead(), 'Ж');
  F.Close();
  // The low byte comes first, so -2 is stored as FE FF; Ж takes one byte, C6 in Windows-1251.
  EXPECT_EQ(HexOf(FileBytes(Name).substr(0, 8)), "04 03 02 01 FE FF FF C6");
  EXPECT_EQ(FileBytes(Name).substr(8), "ab..abc");
}

TEST_F(TFileFixture, TextLinesAreCutAt200Characters) {
  struct TCase {
    size_t Length;
    std::vector<size_t> Lines;
  };
  // An empty text still gives one empty line, while a text of exactly 200 or 400 characters gets
  // no empty line after it.
  const TCase cases[] = {{450, {200, 200, 50}}, {0, {0}}, {200, {200}}, {400, {200, 200}}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Length);
    std::string text;
    for (size_t i = 0; i < c.Length; ++i)
      text += char('a' + i % 26);
    F.Rewrite();
    F.Open();
    F.TextLinesWrite(text);
    F.Close();
    std::string expected;
    size_t pos = 0;
    for (size_t n : c.Lines) {
      expected += text.substr(pos, n) + "\r\n";
      pos += n;
    }
    EXPECT_EQ(FileBytes(Name), expected);
  }
}

TEST_F(TFileFixture, RewriteEmptiesButNeverWipesAFileHeldElsewhere) {
  ::chmod(OsNativePath(Name).c_str(), 0444);
  // The file has just been made read-only, yet Rewrite empties it and leaves it closed.
  F.Rewrite();
  EXPECT_TRUE(F.Error.Ok());
  EXPECT_FALSE(F.Opened());
  EXPECT_EQ(FileBytes(Name), "");

  FileBytesWrite(Name, "kept");
  TOsFile holder;
  ASSERT_TRUE(holder.OpenRead(Name));
  // The holder makes Rewrite fail before it touches the contents.
  F.Rewrite();
  EXPECT_EQ(F.Error.Bits, LxErrCreate);
  holder.Close();
  EXPECT_EQ(FileBytes(Name), "kept");
}

using TFileCopy = TFileFixture;

TEST_F(TFileCopy, CopiesEveryByteAndTheFileDate) {
  std::string bytes;
  for (int i = 0; i < 40000; ++i)
    bytes += char(i * 7);
  FileBytesWrite(Name, bytes);
  // In milliseconds; the odd 123 shows that the copy keeps more than whole seconds.
  const int64_t when = 1262217600123; // 31.12.2009
  ASSERT_TRUE(OsFileTimeSet(Name, when));
  std::string target = Tmp / "copy.bin";
  // The old target is longer than the source, so a tail left uncut would show in the comparison.
  FileBytesWrite(target, std::string(50000, 'x'));

  int32_t bits = 99;
  EXPECT_TRUE(F.CopyTo(target, bits));
  EXPECT_EQ(bits, 0);
  EXPECT_FALSE(F.Opened());
  EXPECT_EQ(FileBytes(target), bytes);
  EXPECT_EQ(OsFileTimeGet(target), when);
}

// A source that cannot be opened gives -1 and no target is made. A target that is held gives the
// create and open bits instead, and keeps its contents.
TEST_F(TFileCopy, FailuresOfEitherSideAnswerFalse) {
  int32_t bits = 0;
  TLxFile missing;
  missing.FileNameSet(Tmp / "none.bin");
  EXPECT_FALSE(missing.CopyTo(Tmp / "copy.bin", bits));
  EXPECT_EQ(bits, -1);
  EXPECT_FALSE(OsFileExists(Tmp / "copy.bin"));

  std::string target = Tmp / "held.bin";
  FileBytesWrite(target, "other");
  {
    TOsFile holder;
    ASSERT_TRUE(holder.OpenRead(target));
    EXPECT_FALSE(F.CopyTo(target, bits));
    EXPECT_EQ(bits, LxErrCreate | LxErrOpen);
  }
  EXPECT_EQ(FileBytes(target), "other");
  EXPECT_FALSE(F.Opened()); // the source was closed

  // Onto itself: the held source refuses to become the target.
  EXPECT_FALSE(F.CopyTo(Name, bits));
  EXPECT_EQ(FileBytes(Name), "0123456789");
}

} // namespace

TEST(LxFileRemoveFree, RemovesOnlyAFileNobodyHolds) {
  TTempFolder tmp;
  const std::string name = tmp / "Copy.LXB";
  EXPECT_TRUE(LxFileRemoveFree(name)); // missing counts as removed
  FileBytesWrite(name, "card");
  {
    TOsFile holder;
    ASSERT_TRUE(holder.OpenReadWrite(name));
    EXPECT_FALSE(LxFileRemoveFree(name));
    EXPECT_EQ(FileBytes(name), "card"); // neither emptied nor unlinked under its holder
  }
  EXPECT_TRUE(LxFileRemoveFree(name));
  EXPECT_FALSE(OsFileExists(name));
}

// A text file is read as the platform loads text: its lines, while another reader has it open
// too; a file held by a writer is refused.
TEST_F(TFileFixture, TextLinesReadBesideAnotherReader) {
  FileBytesWrite(Name, "\r\nа\r\nb\rc\n\r");
  TOsFile reader;
  // Sharing for reading has to be asked for: a plain OpenRead keeps other openers out, as the
  // tests above rely on.
  ASSERT_TRUE(reader.OpenRead(Name, TOsFile::TShare::Read));
  std::vector<std::string> lines;
  ASSERT_TRUE(FileLinesRead(Name, lines));
  // \r\n, a lone \r and a lone \n each end a line, so the closing \n\r ends two: c and an empty
  // one. Nothing follows the last end, so no further line is added.
  EXPECT_EQ(lines, (std::vector<std::string>{"", "а", "b", "c", ""}));
  reader.Close();
  TOsFile writer;
  ASSERT_TRUE(writer.OpenReadWrite(Name));
  // Emptied first, so the last check proves that a refused read adds no lines.
  lines.clear();
  EXPECT_FALSE(FileLinesRead(Name, lines));
  EXPECT_TRUE(lines.empty());
}

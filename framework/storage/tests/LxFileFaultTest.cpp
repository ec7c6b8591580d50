// A whole file written anew while the disk fails at each of its steps in turn: the file under
// its name is the old one or the new one, whole, and nothing is left beside it.
#include "framework/storage/LxFile.h"
#include "platform/os/OsPath.h"
#include "testkit/DiskFault.h"
#include "testkit/WholeWrite.h"
#include "testkit/TestKit.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(LxFileWholeWrite, AFailingDiskAtAnyStepLeavesTheOldFileOrTheNewOneAndSaysSo) {
  TTempFolder dir;
  const std::string name = dir / "Печать.rtf";
  const std::string text(3 * 70000, 'x');
  EveryFaultLeavesOldOrNew(dir, name, text + "}\r\n", {}, [&] {
    TLxFile file;
    file.FileNameSet(name);
    file.RewriteAside();
    file.WritesGather();
    file.StrWrite(text);
    file.StrLineWrite("}");
    return file.CloseReplace() && file.Error.Ok();
  });
}

TEST(LxFileWholeWrite, AFileLeftUnfinishedIsDroppedAndTheOldOneKept) {
  TTempFolder dir;
  const std::string name = dir / "FSS4.RTF";
  FileBytesWrite(name, "old");
  {
    TLxFile file;
    file.FileNameSet(name);
    file.RewriteAside();
    file.StrWrite("half of a new print");
    EXPECT_TRUE(file.Error.Ok());
    EXPECT_EQ(FileBytes(name), "old"); // readers see the old one while the new one is written
  } // gone without CloseReplace, as when the writer stops half-way
  EXPECT_EQ(FileBytes(name), "old");
  EXPECT_EQ(OsFolderList(dir.Path(), false, true), std::vector<std::string>{"FSS4.RTF"});
}

TEST(LxFileCopy, AFailingDiskAtAnyStepOfACopyLeavesTheOldTargetOrTheWholeCopy) {
  TTempFolder dir;
  const std::string source = dir / "People.LXB", target = dir / "Copy.LXB";
  std::string bytes;
  for (int i = 0; i < 40000; ++i)
    bytes += char('A' + i % 26);
  FileBytesWrite(source, bytes);
  EveryFaultLeavesOldOrNew(dir, target, bytes, {"People.LXB"}, [&] {
    TLxFile from;
    from.FileNameSet(source);
    int32_t bits = -2;
    const bool ok = from.CopyTo(target, bits);
    EXPECT_EQ(ok, bits == 0);
    return ok;
  });
}

} // namespace

#pragma once
// A writer of a whole file run while the disk fails at each of its steps in turn, of every
// kind, over an old file and onto a missing one: after each failed run the writer said so,
// the file under its name is the old one whole (or still missing), and nothing is left beside
// it; after the run with no fault it holds the new content.
#include "platform/os/OsPath.h"
#include "testkit/DiskFault.h"
#include "testkit/TestKit.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Write answers whether it reported success; the folder holds Others besides the file.
inline void EveryFaultLeavesOldOrNew(const TTempFolder &dir, const std::string &name,
                                     const std::string &New, const std::vector<std::string> &others,
                                     const std::function<bool()> &Write) {
  const TDiskFaultKind kinds[] = {TDiskFaultKind::NoSpace, TDiskFaultKind::IoError,
                                  TDiskFaultKind::ShortWrite};
  const std::string old = "the earlier content, whole";
  for (const bool before : {true, false})
    for (const auto kind : kinds) {
      SCOPED_TRACE(std::string(before ? "over an old file, kind " : "a new file, kind ") +
                   std::to_string(int(kind)));
      if (before)
        FileBytesWrite(name, old);
      else
        OsFileDelete(name);
      bool ok = false;
      int faults = 0;
      DiskFault::EveryStep(
          kind, [&] { ok = Write(); },
          [&](int k) {
            SCOPED_TRACE(k);
            ++faults;
            EXPECT_FALSE(ok);
            if (before)
              EXPECT_EQ(FileBytes(name), old);
            else
              EXPECT_FALSE(OsFileExists(name));
            EXPECT_EQ(OsFolderList(dir.Path(), false, true).size(),
                      others.size() + (before ? 1 : 0));
          });
      EXPECT_TRUE(ok);
      EXPECT_GE(faults, 4); // the writes themselves were reached
      EXPECT_EQ(FileBytes(name), New);
    }
}

// The same for a writer that tells each failure in a box: every failed run showed a box
// holding Told and the file's name.
inline void EveryFaultToldLeavesOldOrNew(const TTempFolder &dir, const std::string &name,
                                         const std::string &New, const std::string &Told,
                                         const std::function<bool()> &Write) {
  int told = 0, failed = 0;
  TScriptedPrompt boxes;
  std::function<int(const TPromptCall &)> note = [&](const TPromptCall &call) {
    boxes.Then(note);
    told += call.Text.find(Told) != std::string::npos && call.Text.find(name) != std::string::npos;
    return mrOK;
  };
  boxes.Then(note);
  EveryFaultLeavesOldOrNew(dir, name, New, {}, [&] {
    const bool saved = Write();
    failed += !saved;
    return saved;
  });
  EXPECT_GT(failed, 0);
  EXPECT_EQ(told, failed);
}

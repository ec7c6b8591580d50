#pragma once
// A file window builds its lines once it shows, as soon as its timer fires: tests wait for the
// build to end (done or refused) before they press its buttons. False when the time ran out.
#include "framework/output/EFFile.h"
#include "platform/os/OsPath.h"
#include "testkit/ScriptedUser.h"

#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

inline bool EFFileBuiltWait(QWidget *Window, int Milliseconds = 20000) {
  auto *w = static_cast<TFormEFFile *>(Window);
  return QTest::qWaitFor([w] { return w->BuildState() != TFormEFFile::TBuild::Pending; },
                         Milliseconds);
}

// A file window built from a value that holds a control character: the build names Field as
// the value holding it, and the save fails with its box, writes nothing and tells no success.
inline void EFFileControlCharRefusedExpect(TFormEFFile &W, const std::string &Field) {
  const std::string found = XmlForbiddenCharFind(W.Lines);
  EXPECT_EQ(found.rfind("Значение \"" + Field + "\" содержит управляющий символ (код ", 0), 0u)
      << found;
  std::vector<std::string> boxes;
  TScriptedUser::Get().Then([&boxes](QDialog *d) {
    boxes.push_back(BoxText(d));
    d->done(2);
  });
  W.SaveDialogInit();
  EXPECT_FALSE(W.FileSaveQuiet());
  EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rfind("\rФайл не может быть записан:\r", 0), 0u) << boxes[0];
  EXPECT_FALSE(OsFileExists(W.SaveDialog1.FileName)) << W.SaveDialog1.FileName;
}

#pragma once
// The kind change of the 2012 to 2014 forms over a document with nothing to convert.
#include "framework/storage/LxStr.h"
#include "framework/storage/tests/StoreFiles.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QDialog>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pfr::test {

// No Main.LXB, the file that opening the document leaves (its system record alone), then a
// file whose only card is not the calculation (of Year): Change answers true after the box that
// asks the user to check the document, and the file stays as it was.
inline void NothingToConvertChangesTheKindAfterTheBox(const std::function<bool()> &Change,
                                                      const std::string &MainFile,
                                                      const std::string &Year) {
  // None: no file; empty: the file alone, as opening the document makes it.
  const std::vector<TItems> system = {},
                            other = {{{"К", "Код"}}, {{"К", "Другое"}, {"Year", Year}}};
  for (const std::vector<TItems> *records :
       {(const std::vector<TItems> *)nullptr, &system, &other}) {
    SCOPED_TRACE(!records ? "no file" : records->empty() ? "system record only" : "another card");
    const bool file = records != nullptr;
    OsFileDelete(MainFile);
    if (file) {
      TLxBase base;
      base.FileNameSet(MainFile);
      ASSERT_TRUE(base.BaseCreate());
      RecordsAppend(MainFile, *records);
    }
    const std::string before = file ? FileBytes(MainFile) : "";
    std::string text;
    TScriptedUser::Get().In("Сообщение").Then([&text](QDialog *d) {
      text = StrCharReplace(LabelText(d, "Label1"), '\n', '\r');
      d->done(mrOK);
    });
    EXPECT_TRUE(Change());
    EXPECT_EQ(text, "\rДанные не были преобразованы,\rно \"Вид документа\" изменен.\r\r"
                    "Проверьте правильность заполнения документа!\r");
    EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
    EXPECT_EQ(OsFileExists(MainFile), file);
    if (file) {
      EXPECT_EQ(FileBytes(MainFile), before);
    }
  }
}

} // namespace pfr::test

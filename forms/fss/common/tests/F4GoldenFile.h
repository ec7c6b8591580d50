#pragma once
// The Form-4 file of a window built, saved under the name the program gives it and compared
// byte for byte with the golden file of that name in DataFolder; xmllint reads it.
#include "forms/fss/common/F4Report.h"
#include "forms/fss/common/FssReport.h"
#include "forms/fss/common/FssRun.h"
#include "framework/storage/LxFile.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace fss {

inline void F4GoldenFileCheck(const TFssReport &R, const TF4Edition &E, const std::string &Job,
                              const std::string &Name, const std::string &DataFolder) {
  TSpisXml file(nullptr, E, FssXmlDataOf(R),
                F4FileName(R.Title("StrNum"), R.Title("ГОД"), R.PeriodCode()), Job);
  file.FileBuild();
  file.SaveDialogInit();
  EXPECT_EQ(file.SaveDialog1.FileName, Name);
  ASSERT_TRUE(file.FileSaveQuiet());
  EXPECT_EQ(FileBytes(Job + Name), FileBytes(SourceFolder() + "/" + DataFolder + Name));
  std::string out;
  EXPECT_EQ(ToolRun({"xmllint", "--noout", Job + Name}, out), 0) << out;
}

} // namespace fss

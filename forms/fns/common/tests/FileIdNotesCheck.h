#pragma once
// The older declaration windows' file identifier as the user sees it on the description tab.
#include "forms/common/RowList.h"
#include "forms/common/Stamps.h"
#include "platform/ui/UiText.h"

#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace fns {

// With the identifier's row (13) selected on the description tab (the second), the notes under the
// list show the identifier as the payer's INN (sender row 7) is typed and as the clock moves on.
inline void FileIdNotesFollow(QTabWidget &Pages, kit::TEFColLi_Rows &Desc,
                              kit::TEFColLi_Rows &Sender) {
  std::string now = "20060720103000";
  StampNowFix([&now] { return now; });
  Pages.setCurrentIndex(1);
  Desc.LineSelect(13);
  Desc.SelectionChangeCall();
  const auto notes = [&Desc] { return QtToCp(Desc.CommentMemo->toPlainText()); };
  EXPECT_EQ(notes(), Desc.Value(13));
  Sender.RowSet(7, "500100732259");
  EXPECT_EQ(notes(), "500100732259*********20060720103000");
  now = "20060720103001";
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return notes() == "500100732259*********20060720103001"; }, 3000))
      << notes();
  StampNowFix({});
}

} // namespace fns

#pragma once
// What the stand-in tests share: the built modules bound through the suite's wrappers, the
// scripted user reset for each test, and a look into the code chooser's grid.
#include "framework/modules/DllAddrDir08a.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiIcon.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QDialog>
#include <QPixmap>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// An address of Tula: region, city, street, house and flat.
inline TAddressParts TulaAddress() {
  return {"643", "РОССИЯ", "300041", "71", "Тульская", "обл",    "",   "",  "", "",  "Тула",
          "г",   "",       "",       "",   "",         "Ленина", "ул", "5", "", "12"};
}

class TOutsideFixture : public testing::Test {
protected:
  TOutsideFixture() { User.Reset(); }
  ~TOutsideFixture() override {
    EXPECT_EQ(User.Pending(), 0u) << "steps left for windows that were not shown";
    User.Reset();
  }

  // Looks for a module where the suite does: the system-modules folder of the built tree.
  template <class T> static void Bind(T &dll, const std::string &file) {
    dll.CandidatesSysAdd(TreeFolder() + "SysDll/", TreeFolder() + "Tolm/", file);
    ASSERT_TRUE(dll.LoadQuiet()) << file;
  }

  // The log settings (level 10 into Tmp/log/) and a red icon, handed over as a caller does.
  template <class T> void LogAndIconHandOver(T &dll) {
    ASSERT_TRUE(OsFolderExists(Tmp / "log") || OsFolderCreate(Tmp / "log"));
    dll.LogPathSet(Tmp / "log/");
    dll.LogLevelSet(10);
    dll.LogDefine();
    dll.LogEnable();
    QPixmap red(16, 16);
    red.fill(Qt::red);
    dll.AppIconDefine(UiIconPng(QIcon(red)));
  }
  // The next window is cancelled; Colour gets the middle of its icon.
  void IconSeen(QColor &Colour) {
    User.Then([&Colour](QDialog *d) {
      Colour = d->windowIcon().pixmap(16, 16).toImage().pixelColor(8, 8);
      d->done(mrCancel);
    });
  }
  // What the module's log holds.
  std::string LogText() const {
    std::string log;
    for (const auto &name : OsFolderList(Tmp / "log", false, true))
      log += FileBytes(Tmp / "log/" + name);
    return log;
  }

  static QTableWidget *Grid(QDialog *d) {
    return qobject_cast<QTableWidget *>(ChildNamed(d, "GridCodes"));
  }
  // The chooser's codes (its first column), in the order shown.
  static std::vector<std::string> GridCodes(QDialog *d) {
    std::vector<std::string> codes;
    QTableWidget *grid = Grid(d);
    for (int r = 0; grid && r < grid->rowCount(); ++r)
      codes.push_back(QtToCp(grid->item(r, 0)->text()));
    return codes;
  }
  // The code of the selected row; empty for none.
  static std::string SelectedCode(QDialog *d) {
    QTableWidget *grid = Grid(d);
    const auto rows = grid ? grid->selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? std::string() : QtToCp(grid->item(rows.front().row(), 0)->text());
  }

  TScriptedUser &User = TScriptedUser::Get();
  TScriptedPrompt Prompt;
  TTempFolder Tmp;
};

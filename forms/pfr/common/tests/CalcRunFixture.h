#pragma once
// The register's road into an RSV-1 calculation module of the installed tree, with what several
// editions' window tests share.
#include "forms/common/tests/KitFixture.h"
#include "framework/storage/LxIni.h"
#include "framework/ui/LxText.h"
#include "platform/os/OsPath.h"
#include "platform/ui/UiText.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include <filesystem>
#include <fstream>

namespace pfr::test {

// What a title field holds once an edition's window has set its defaults over a card that
// lacks the field's key, the field holding Text before.
template <class TForm>
std::string FieldAfterDefaults(kit::THost &Host, TDocValues Values, const std::string &Field,
                               const std::string &Text) {
  TLxIni ini;
  TForm form(Host, ini, Values);
  TextSet(form.Edit(Field), Text);
  form.CalcDefaultsSet();
  return TextOf(form.Edit(Field));
}

class TCalcRunFixture : public TKitFixture {
protected:
  struct TAddressMissing {
    int Opened = 0;  // boxes before the window showed
    int Missing = 0; // boxes naming the address directory in all
    std::string Line = "-";
  };

  // Module's window opened on Values without the address directory: the address line as the
  // window opened, and the missing-module boxes of the loading and of the clear and address
  // buttons.
  TAddressMissing AddressMissingRun(const std::string &Module, const char *Window,
                                    TDocValues Values) {
    std::filesystem::remove(OsNativePath(SysDll + "AddrDir08a.so"));
    TreeFormLoad(Module);
    TAddressMissing seen;
    const auto box = [&seen](QDialog *b) {
      seen.Missing += BoxText(b).find("AddrDir08a") != std::string::npos;
      b->done(mrCancel);
    };
    User().In("Внимание!").Then(box).In("Внимание!").Then(box);
    User().In(Window).Then([&](QDialog *d) {
      seen.Opened = seen.Missing;
      seen.Line = QtToCp(qobject_cast<QLineEdit *>(ChildNamed(d, "EditARus"))->text());
      User().In("Внимание!").Then(box).In("Внимание!").Then(box).In("Внимание!").Answer(mrCancel);
      ClickButton(d, "BitBtnARusClear");
      ClickButton(d, "ButtonARus");
      ClickButton(d, "BitBtnCancel");
    });
    EXPECT_FALSE(Form.Execute(Values));
    EXPECT_EQ(User().Pending(), 0u);
    return seen;
  }

  // Module's run on a Main.LXB that is no record file: the engine's box, no window, and the
  // run's log block opened and closed all the same, the document's number in both, and the
  // period as Period (when given).
  void UnusableMainFileLogged(const std::string &Module, TDocValues Values,
                              const std::string &Period = "") {
    TreeFormLoad(Module);
    {
      std::ofstream bad(OsNativePath(Job + "Main.LXB"), std::ios::binary);
      bad << std::string(300, 'X');
    }
    User().In("Системная ошибка").Answer(mrCancel);
    EXPECT_FALSE(Form.Execute(Values));
    EXPECT_EQ(User().Pending(), 0u);
    const std::string log = LogText(), prefix = Module + ": (0) ";
    const size_t opened = log.rfind(prefix + "Отчет...");
    ASSERT_NE(opened, std::string::npos);
    const size_t closed = log.find(prefix + "Отчет закрыт", opened);
    ASSERT_NE(closed, std::string::npos);
    const std::string number = prefix + "- Номер: " + Values[dvNumber] + "\r\n";
    EXPECT_LT(log.find(number, opened), closed);
    EXPECT_NE(log.find(number, closed), std::string::npos);
    if (!Period.empty()) {
      const std::string period = prefix + "- Период: " + Period + "\r\n";
      EXPECT_LT(log.find(period, opened), closed) << log.substr(opened);
      EXPECT_NE(log.find(period, closed), std::string::npos) << log.substr(opened);
    }
  }
};

// A calculation window opens maximised over the screen; restored by the user, it takes the
// size its form was designed at, its least size kept.
inline void ExpectRestoredAt(QDialog *D, QSize Designed, QSize Least) {
  EXPECT_TRUE(D->isMaximized());
  EXPECT_EQ(D->size(), QGuiApplication::primaryScreen()->availableGeometry().size());
  D->setWindowState(Qt::WindowNoState);
  QApplication::processEvents();
  EXPECT_EQ(D->size(), Designed);
  EXPECT_EQ(D->minimumSize(), Least);
}

} // namespace pfr::test

#pragma once
// The SZV-M plug-ins opened through Execute as the register opens them, over the real
// organisations catalogue: the fixture both editions' tests share.
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "framework/storage/LxBUse.h"
#include "framework/storage/LxDate.h"
#include "platform/ui/UiText.h"
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <set>

namespace monthlyrecordstest {

const char *const Window = "FormMain";

class MonthlyRecordsWindowTest : public TKitFixture {
protected:
  MonthlyRecordsWindowTest() {
    OsFolderCreate(Data + "SZVM/");
    OsFolderCreate(Doc);
    Settings.PathJob = Doc;
  }
  void Load(const std::string &Module) { TreeFormLoad(Module); }
  // An organisation with its registration number in the fund.
  std::string Insurer(const std::string &RegNum = "087-001-123456") {
    const std::string ref = CardAdd("ООО \"Ромашка\"");
    TLxBUse base;
    base.FileNameSet(Settings.FileFirm);
    EXPECT_TRUE(base.RecordWrite("К", ref.substr(ref.rfind('\\') + 1), false, [&](TLxBase &r) {
      r.FieldSet("РНР", RegNum);
      r.FieldSet("ИНН", "7707083893");
    }));
    return ref;
  }
  std::map<std::string, std::string> MainCard() {
    return FixtureCardRead(Doc + "Main.LXB", "Основные");
  }
  // Every item of a key of the card "Основные".
  std::set<std::string> Items(const std::string &Key) {
    std::set<std::string> items;
    TLxBase base;
    base.FileNameSet(Doc + "Main.LXB");
    if (!base.BaseOpen())
      return items;
    if (base.RecordGo(1) && base.RecordFind("К", "Основные") && base.View() && base.ItemFind(Key))
      do
        items.insert(base.ItemValueGet());
      while (base.ItemFindNext(Key));
    base.BaseClose();
    return items;
  }
  // Execute of the loaded module over a Main.LXB that is no record file: its box names the
  // file, the window stays closed, and the log frames the refusal as a window closed unsaved
  // is, the report's opening block before "Отчет закрыт" and no block after it.
  void UnusableRecordFileLogged(const std::string &Module, TDocValues Values) {
    FileBytesWrite(Doc + "Main.LXB", "not a record file");
    std::string told;
    User().In("").Then([&told](QDialog *d) {
      told = LabelText(d, "Label1");
      d->done(mrCancel);
    });
    EXPECT_FALSE(Form.Execute(Values));
    EXPECT_EQ(User().Pending(), 0u) << Module;
    EXPECT_NE(told.find("Main.LXB"), std::string::npos) << Module << ": " << told;
    for (const TScriptedUser::TSeen &seen : User().Seen)
      EXPECT_NE(seen.Name, Window) << Module << ": the window stays closed";
    const std::string log = LogText(), prefix = Module + ": (0) ";
    const size_t opened = log.find(prefix + "Отчет...");
    ASSERT_NE(opened, std::string::npos) << Module;
    const size_t number = log.find(prefix + "- Номер: ", opened);
    const size_t closed = log.find(prefix + "Отчет закрыт", opened);
    ASSERT_NE(closed, std::string::npos) << Module;
    EXPECT_LT(number, closed) << Module << ": the opening block before the closing line";
    EXPECT_EQ(log.find(prefix + "- Номер: ", closed), std::string::npos)
        << Module << ": nothing saved, no closing block";
  }
  static std::string Text(QDialog *f, const char *Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(f, Name))->text());
  }
  static std::string Item(QDialog *f, const char *Name) {
    return QtToCp(static_cast<QComboBox *>(ChildNamed(f, Name))->currentText());
  }
  // A person added through the editor of the persons page.
  static void PersonAdd(QDialog *f, const std::vector<std::string> &Values) {
    TScriptedUser::Get().In("FormSmallRaschet").Then([Values](QDialog *e) {
      const char *names[] = {"EditF", "EditI", "EditO", "EditSNILS", "EditINN"};
      for (size_t k = 0; k < Values.size(); ++k)
        TypeInto(e, names[k], Values[k]);
      ClickButton(e, "BitBtnOK");
    });
    ClickButton(f, "PanelPersonsLxMasterBitBtnAdd");
  }

  // The title's "Служебная информация:" stands whole beside the refresh button, not under it.
  static void ServiceCaptionBesideRefresh(QDialog *f) {
    auto *label = static_cast<QWidget *>(ChildNamed(f, "LabelService"));
    auto *button = static_cast<QWidget *>(ChildNamed(f, "BitBtnRefresh"));
    ASSERT_TRUE(label->isVisible() && button->isVisible());
    const QRect l(label->mapTo(f, QPoint()), label->size());
    const QRect b(button->mapTo(f, QPoint()), button->size());
    EXPECT_FALSE(l.intersects(b)) << "label " << l.x() << "+" << l.width() << ", button " << b.x()
                                  << "+" << b.width();
    EXPECT_LE(label->sizeHint().width(), label->width());
    EXPECT_LT(l.right(), b.left());
  }

  // The window as it opened, with the room right of "Отменить" and between "Сохранить" and
  // "Отменить"; then as it is after the user makes it 600 x 400, and whether the title's last
  // field, reached by Tab, then stands inside the title's visible part.
  struct TOpenedSizes {
    QSize Opened, Least;
    int CancelFromRight = -1, OkToCancel = -1;
    bool LastFieldSeen = false;
  };
  static TOpenedSizes OpenedSizes(QDialog *f) {
    TOpenedSizes s;
    s.Opened = f->size();
    auto *ok = static_cast<QWidget *>(ChildNamed(f, "BitBtnOK"));
    auto *cancel = static_cast<QWidget *>(ChildNamed(f, "BitBtnCancel"));
    const QRect o(ok->mapTo(f, QPoint()), ok->size());
    const QRect c(cancel->mapTo(f, QPoint()), cancel->size());
    s.CancelFromRight = f->width() - (c.x() + c.width());
    s.OkToCancel = c.x() - (o.x() + o.width());
    f->resize(600, 400);
    QApplication::processEvents();
    s.Least = f->size();
    auto *guid = static_cast<QWidget *>(ChildNamed(f, "EditGUID"));
    ChildNamed(f, "EditTime")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    auto *view = static_cast<QAbstractScrollArea *>(ChildNamed(f, "ScrollBoxTitle"))->viewport();
    const QRect shown(guid->mapTo(view, QPoint(0, 0)), guid->size());
    s.LastFieldSeen = guid->hasFocus() && view->rect().contains(shown);
    return s;
  }

  const std::string Doc = Data + "SZVM/M0000001/";
};

} // namespace monthlyrecordstest

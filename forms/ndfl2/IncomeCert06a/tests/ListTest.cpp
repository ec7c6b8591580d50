// The list window of a 2006 document: both imports on buttons, no renumbering; the new import
// refused up to 2008 with the year named, while the tax cards' import opens its picker for any
// year; the picker names the personnel program as the form does.
#include "forms/ndfl2/IncomeCert06a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/FormP050.h"
#include "forms/ndfl2/common/tests/QuickSearch.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <functional>

namespace incomecert06a {
namespace {

class List06aTest : public TDocumentFixture {};

TEST_F(List06aTest, TheNewImportFrom2009TheTaxCardsAnyYear) {
  const struct {
    const char *Year;
    bool Refused;
  } years[] = {{"2008", true}, {"2009", false}};
  for (const auto &y : years) {
    TestHost().Globals().Year = y.Year;
    std::string refusal, picker, missing;
    std::map<std::string, bool> shown;
    User().In("FormI050Job").Press("BitBtnOK").In("FormP050").Then([&](QDialog *l) {
      for (const char *b : {"BitBtnImport", "BitBtnImpRur", "BitBtnRenum", "BitBtnZero"})
        shown[b] = ChildNamed(l, b)->isVisible();
      const auto caption = [l](const char *Button) {
        return QtToCp(static_cast<QPushButton *>(ChildNamed(l, Button))->text());
      };
      shown["caption"] = caption("BitBtnImpRur") == "И&мпорт новый" &&
                         caption("BitBtnFile") == "Сведени&я" && caption("BitBtnCancel") == "Выход";
      shown["least size"] = l->minimumWidth() == 600 && l->minimumHeight() == 400;
      ClickButton(l, "BitBtnImpRur");
      ClickButton(l, "BitBtnImport");
      ClickButton(l, "BitBtnCancel");
    });
    if (y.Refused)
      User().In("Внимание").Then([&](QDialog *b) {
        refusal = BoxText(b);
        b->done(mrCancel);
      });
    // Without the personnel product's cards each picker says so and closes.
    for (int i = y.Refused ? 1 : 0; i < 2; ++i)
      User().In("Внимание!").Then([&](QDialog *b) {
        missing = BoxText(b);
        b->done(mrCancel);
      });
    TDocValues values = NewValues();
    values[dvYear] = y.Year;
    EXPECT_TRUE(TestHost().Execute(values)) << y.Year;
    EXPECT_EQ(User().Pending(), 0u) << y.Year;
    EXPECT_TRUE(shown["BitBtnImport"] && shown["BitBtnImpRur"] && shown["caption"]) << y.Year;
    EXPECT_TRUE(shown["least size"]) << "the window at least 600 by 400";
    EXPECT_FALSE(shown["BitBtnRenum"] || shown["BitBtnZero"]) << y.Year;
    EXPECT_EQ(refusal, y.Refused ? "\rОтчетный год: 2008.\r\rНовый импорт предназначен\rтолько "
                                   "для 2009 и последующих годов!\r"
                                 : "")
        << y.Year;
    EXPECT_EQ(missing, "\rНет базы данных ОРДЕЛ (Varadiz ovezez urazad)!\r") << y.Year;
  }
}

// Either module of the list missing: its box, and the list does not open; the parameters were
// accepted all the same. The reference books are not needed.
TEST_F(List06aTest, TheListNeedsTheDbfAccessAndAddressModules) {
  ASSERT_TRUE(OsFileDelete(SysDll + "RefBooks10a.so"));
  for (const char *module : {"DbfAccess08a", "AddrDir08a"}) {
    const std::string file = SysDll + module + ".so", kept = Tmp / "kept.so";
    ASSERT_TRUE(OsFileRename(file, kept));
    std::string told;
    User().In("FormI050Job").Press("BitBtnOK").In("Внимание!").Then([&told](QDialog *b) {
      told = BoxText(b);
      b->done(mrOK);
    });
    TDocValues values = NewValues();
    EXPECT_TRUE(TestHost().Execute(values)) << module;
    EXPECT_EQ(User().Pending(), 0u) << module;
    EXPECT_EQ(told, "\rВыполнение невозможно!\rНеобходим модуль \"" + std::string(module) +
                        ".dll\".\r\rОбратитесь к обслуживающему персоналу.\r");
    ASSERT_TRUE(OsFileRename(kept, file));
  }
  // Both there: the list opens without the reference books.
  User().In("FormI050Job").Press("BitBtnOK").In("FormP050").Press("BitBtnCancel");
  TDocValues values = NewValues();
  EXPECT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
}

// The 2006 list keeps its window's own captions and hints, whatever row is entered: the
// commands are only enabled or disabled, the pop-up menu holds add, edit and delete under the
// window's own names, the panels carry their hints.
TEST_F(List06aTest, TheWindowsOwnCaptionsAndHints) {
  std::map<std::string, std::string> seen;
  std::string popup;
  User().In("FormI050Job").Press("BitBtnOK").In("FormP050").Then([&](QDialog *l) {
    ClickButton(l, "BitBtnAdd");
    const auto dump = [&seen, l] {
      for (const char *name :
           {"MenuFileOK", "MenuFileCancel", "ToolButtonCancel", "MenuFileFile", "MenuEditAdd",
            "MenuEditEdit", "MenuEditUnlock", "MenuEditImport", "ToolButtonImpRur"}) {
        const auto *a = l->findChild<QAction *>(QString::fromLatin1(name));
        seen[name] = QtToCp(a->text()) + "|" + QtToCp(a->statusTip()) + "|" +
                     (a->isVisible() ? "shown" : "hidden");
      }
      for (const char *name :
           {"BitBtnUnlock", "BitBtnEdit", "PanelEdit", "PanelMain", "PanelResult"})
        seen[name] = QtToCp(ChildNamed(l, name)->toolTip());
    };
    dump();
    seen["search"] = ndfl2::QuickSearchOpens(l) ? "opens" : "none";
    for (const QAction *a : l->findChild<QMenu *>(QStringLiteral("PopupMenu"))->actions())
      popup += QtToCp(a->objectName()) + " " + QtToCp(a->text()) + " " +
               QtToCp(a->shortcut().toString()) + "|";
    ClickButton(l, "BitBtnCancel");
  });
  // The certificate added by hand, then the list with its row entered.
  User().In("FormP050Job").Press("BitBtnCancel");
  TDocValues values = NewValues();
  EXPECT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
  const std::pair<const char *, const char *> expected[] = {
      {"MenuFileOK", "Да|Выбрать карточку|shown"},
      {"MenuFileCancel", "Выход|Закрыть отчет|shown"},
      {"ToolButtonCancel", "Выход||shown"},
      {"MenuFileFile", "Сведения|Формирование файла сведений|shown"},
      {"MenuEditAdd", "Добавить карточку||shown"},
      {"MenuEditEdit", "Исправить карточку||shown"},
      {"MenuEditUnlock", "Разблокировать карточку||shown"},
      {"MenuEditImport", "Импорт данных|Импорт данных из пакета программ \"Мирван\"|shown"},
      {"ToolButtonImpRur", "Импорт данных (Новый)||shown"},
      {"BitBtnUnlock", "Разрешить доступ к карточке"},
      {"BitBtnEdit", ""},
      {"PanelEdit", "Кнопки правки карточек"},
      {"PanelMain", "Список карточек"},
      {"PanelResult", "Кнопки завершения"},
      {"search", "none"}}; // the 2006 list has no quick search
  for (const auto &[name, value] : expected)
    EXPECT_EQ(seen[name], value) << name;
  EXPECT_EQ(popup, "N1 Добавить F2|N2 Исправить F4|N3 Удалить F8|");
}

// Each return to the list from a box or the editor over it selects the card last double-clicked,
// none when none was; the row entered by hand does not stay.
TEST_F(List06aTest, AReturnSelectsTheCardLastDoubleClicked) {
  RecordsAppend(Job + "People.LXB", {{{"К", "Код"}},
                                     {{"К", "1"}, {"ФН", "1"}, {"ФФ", "Андреев"}},
                                     {{"К", "2"}, {"ФН", "2"}, {"ФФ", "Борисов"}}});
  std::vector<std::string> selected;
  User().In("FormI050Job").Press("BitBtnOK").In("FormP050").Then([&](QDialog *l) {
    TLxBVisIt &list = *static_cast<ndfl2::TFormP050 *>(l)->ListView;
    // What is selected on the return from a window that Open shows over the list.
    const auto after = [&](const std::function<void()> &Open) {
      Open();
      QApplication::processEvents();
      int32_t kind = -1;
      std::string code;
      selected.push_back(list.ItemCode.EntryGet(list.RowSelected(), kind, code) ? code : "none");
    };
    const auto box = [] { MsgOK("Внимание!", "\rСообщение\r", "OK"); };
    list.RowSelect(list.ItemCode.EntryFind(0, "2"));
    after(box);
    list.RowSelect(list.ItemCode.EntryFind(0, "2"));
    list.ListBox->OnDblClick();
    list.RowSelect(list.ItemCode.EntryFind(0, "1"));
    after(box);
    // The first card's editor closed: the remembered card again.
    list.RowSelect(list.ItemCode.EntryFind(0, "1"));
    after([l] { ClickButton(l, "BitBtnEdit"); });
    ClickButton(l, "BitBtnCancel");
  });
  for (int i = 0; i < 2; ++i)
    User().In("Внимание!").Answer(mrOK);
  User().In("FormP050Job").Press("BitBtnCancel");
  TDocValues values = NewValues();
  EXPECT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_EQ(selected, (std::vector<std::string>{"none", "2", "2"}));
}

// The 2006 form writes the card's word with a capital, as the editor's caption shows.
TEST_F(List06aTest, TheCardsWordWithACapital) {
  std::string caption;
  User()
      .In("FormI050Job")
      .Press("BitBtnOK")
      .In("FormP050")
      .Then([](QDialog *l) {
        ClickButton(l, "BitBtnAdd");
        ClickButton(l, "BitBtnCancel");
      })
      .In("FormP050Job")
      .Then([&caption](QDialog *e) {
        caption = QtToCp(e->windowTitle());
        ClickButton(e, "BitBtnCancel");
      });
  TDocValues values = NewValues();
  EXPECT_TRUE(TestHost().Execute(values));
  EXPECT_EQ(caption, "Добавление Справки о доходах");
}

} // namespace
} // namespace incomecert06a

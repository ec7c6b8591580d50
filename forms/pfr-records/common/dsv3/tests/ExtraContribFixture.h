#pragma once
// The DSV-3 plug-ins opened through Execute as the register opens them, over the real
// organisations catalogue and the outside modules the person list loads: the fixture both
// editions' tests share.
#include "forms/common/tests/KitFixture.h"
#include "forms/common/tests/fixtures/ReaderFixtures.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QLineEdit>

namespace extracontribtest {

class ExtraContribTest : public TKitFixture {
protected:
  ExtraContribTest() {
    ModuleCopy("SysDll/ServicePeriods08a.so", SysDll + "ServicePeriods08a.so");
    OsFolderCreate(Data + "PFR/");
    OsFolderCreate(Doc);
    Settings.PathJob = Doc;
  }
  // A box whose text is kept, closed with OK.
  static TScriptedUser::TStep BoxKept(std::string &Text) {
    return [&Text](QDialog *d) {
      Text = LabelText(d, "Label1");
      d->done(mrOK);
    };
  }
  // A legal entity with its registration number in the fund.
  std::string Employer() {
    const std::string ref = CardAdd("ООО \"Ромашка\"");
    CardFieldsSet(ref, {{"РНР", "087-001-123456"}, {"ИНН", "7707083893"}, {"КПП", "770701001"}});
    return ref;
  }
  static std::string Text(QDialog *f, const char *Name) {
    return QtToCp(static_cast<QLineEdit *>(ChildNamed(f, Name))->text());
  }
  // The payment order and a period the form still serves.
  static void OrderType(QDialog *f) {
    static_cast<QComboBox *>(ChildNamed(f, "ComboBox1"))->setCurrentIndex(6);
    TypeInto(f, "EditNPl", "12");
    TypeInto(f, "EditDatePl", "10.07.2016");
    TypeInto(f, "EditIsplPl", "11.07.2016");
    TypeInto(f, "EditDateUpl", "2016");
  }
  // Execute of the loaded edition over a Rekv.LXB that cannot be used: refused with no window,
  // and the log frames it as a report left unsaved, its values block before and after.
  void UnusableSettingsLogged(const std::string &Module) {
    const TDocValues values = {"ДСВ-3", Employer(), "2016", "", "1", "20160715", "7"};
    ASSERT_NO_FATAL_FAILURE(UnusableRecordRefused("Rekv.LXB", values));
    const std::string own = Module + ": (0) ";
    EXPECT_EQ(TextsMissingInOrder(LogText(),
                                  {own + "Отчет...", own + "- Номер: 7", own + "Отчет закрыт",
                                   own + "- Номер: 7", own + "Выгрузка модуля \"Организации\"..."}),
              "")
        << LogText();
  }
  std::map<std::string, std::string> Stored() const {
    return FixtureCardRead(Doc + "Rekv.LXB", "Реквизиты и параметры");
  }

  const std::string Doc = Data + "PFR/DSV3_0000001/";
};

} // namespace extracontribtest

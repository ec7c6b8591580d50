#pragma once
// The certificate editor of a 2010 document over the outside stand-ins (reference books for the
// rates and documents, address directory) and the code books Profit.mod and Deduct.mod of the
// System folder.
#include "forms/ndfl2/IncomeCert10a/Tables.h"
#include "forms/ndfl2/IncomeCert10a/tests/DocumentFixture.h"
#include "forms/ndfl2/common/HeadVar.h"
#include "forms/ndfl2/common/OneRatePages.h"
#include "forms/ndfl2/common/P050Use.h"
#include "forms/ndfl2/common/tests/CodeBooksFixture.h"
#include "forms/ndfl2/common/tests/OutsideModules.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/tests/StoreFiles.h"
#include "platform/ui/UiText.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace incomecert10a {

class TEditorFixture : public TDocumentFixture {
protected:
  explicit TEditorFixture(const char *Year = "2010") {
    TestHost().Globals().Year = Year;
    Use.FileNameSet(Job + "People.LXB");
    EXPECT_TRUE(Use.BaseControl(false, false, false));
    Params.ParamsLoad();
    EXPECT_TRUE(ndfl2::ModBookWrite(System + "Profit.mod",
                                    {{"2000", "Заработная плата", "", "", "П", "Б", "С"},
                                     {"2760", "Материальная помощь", "", "", "П", "Б", "М"},
                                     {"1010", "Дивиденды", "", "", "Д", "Д", ""},
                                     {"2010", "Договоры", "", "", "П", "Б", ""},
                                     {"1530", "Ценные бумаги", "", "20091231", "П", "Б", "И"}}));
    EXPECT_TRUE(ndfl2::ModBookWrite(System + "Deduct.mod",
                                    {{"103", "Стандартный", "", "", "П", "", "С"},
                                     {"311", "Имущественный", "", "", "П", "", "И"},
                                     {"503", "Материальная помощь", "", "", "П", "", "М"},
                                     {"501", "Прочий", "", "", "П", "", "9"},
                                     {"601", "Дивидендный", "", "", "Д", "", ""}}));
  }
  ndfl2::THeadVarNdfl2 &Globals() { return TestHost().GlobalsAs<ndfl2::THeadVarNdfl2>(); }
  // The card Items with Changes (an empty value leaves the key out) in the editor.
  static void Load(ndfl2::TFormP050Job &Editor, const TItems &Items, const TItems &Changes = {}) {
    TLxBase card;
    for (const auto &[key, value] : Items)
      card.ItemAdd(key, value);
    for (const auto &[key, value] : Changes)
      card.FieldSet(key, value);
    Editor.RecordToForm(card);
  }
  static std::string Text(QLineEdit *Edit) { return QtToCp(Edit->text()); }

  ndfl2::TI050Use Params{ParamsTable};
  ndfl2::TP050Use Use{PeopleDictionary};
  ndfl2::TOutsideModules Outside{Globals(), SysDll, App};

  // A resident of Khimki: a wage in January, material aid in February less its deduction, a
  // standard and a property deduction of the year with the property notice; everything the
  // computed values.
  const TItems Person =
      ndfl2::WithKhimkiAddress({{"К", "3"},          {"ФН", "4"},         {"ФФ", "ОРЛОВ"},
                                {"ФИ", "ОЛЕГ"},      {"ФО", "ОЛЕГОВИЧ"},  {"ФИНН", "500100732259"},
                                {"ФДр", "19800115"}, {"ФМ", "21"},        {"ФМн", "45 01 123456"},
                                {"ФС", "1"},         {"ФГ", "643"},       {"НСк", "П"},
                                {"НС%", "13"},       {"ДВМ", "1"},        {"ДВК", "2000"},
                                {"ДВУ", "30000.00"}, {"ДВк", " "},        {"ДВу", " "},
                                {"ДВМ", "2"},        {"ДВК", "2760"},     {"ДВУ", "5000.00"},
                                {"ДВк", "503"},      {"ДВу", "4000.00"},  {"ДВМ", "13"},
                                {"ДВК", " "},        {"ДВУ", " "},        {"ДВк", "103"},
                                {"ДВу", "4800.00"},  {"ДВМ", "13"},       {"ДВК", " "},
                                {"ДВУ", " "},        {"ДВк", "311"},      {"ДВу", "20000.00"},
                                {"УУ", "35000.00"},  {"СИУс", "4800.00"}, {"СИУи", "20000.00"},
                                {"СИУп", "0.00"},    {"УО", "6200.00"},   {"СИн", "125"},
                                {"СИд", "20100203"}, {"СИфнс", "7701"},   {"НИ", "806"},
                                {"НУ", "806"},       {"НП", "806"}});
};

} // namespace incomecert10a
